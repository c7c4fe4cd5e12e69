// Desktop entries chosen as the program to open a document with: the entry's
// reader and the splitting of its Exec line into arguments.
#include "fuzzsupport.h"
#include "platform/documentlauncher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString path = QStringLiteral("/tmp/a \"b\" $c.txt");
    const QString exec = DocumentLauncher::desktopEntryExec(bytes);
    for (const QString &line : {exec, QString::fromUtf8(bytes)}) {
        const QStringList args = DocumentLauncher::execArguments(line, path);
        // Never a program taken from the document, never an empty program.
        if (!args.isEmpty() && (args.first().isEmpty() || args.first().contains(path)))
            __builtin_trap();
    }
    return 0;
}
