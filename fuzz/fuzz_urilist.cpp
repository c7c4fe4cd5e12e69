// File lists handed over by other programs (text/uri-list): every path read
// is absolute and its URL form reads back as itself.
#include "fuzzsupport.h"
#include "platform/urilist.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    for (const QString &path : UriList::localFiles(bytes)) {
        if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
            __builtin_trap();
        const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        if (FixUrlEncoding(url) != url)
            __builtin_trap();
    }
    return 0;
}
