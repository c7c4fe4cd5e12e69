// The desktop's bookmarks file as the favourites of vault drives read and
// rewrite it: whatever the file holds, our entry is added once at the top and
// removed again, and every other line stays.
#include "drive/sidebarfavourites.h"
#include "fuzzsupport.h"

namespace
{
QList<QByteArray> lines(const QString &path)
{
    QFile f(path);
    QList<QByteArray> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (!line.isEmpty())
            out.append(line);
    }
    return out;
}

bool isOurs(const QByteArray &line, const QByteArray &url)
{
    return line == url || line.startsWith(url + ' ');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    const QString path = FuzzSupport::writeInput("bookmarks", data, size);
    GtkBookmarkFavourites fav(path);
    const QUrl ours = QUrl::fromLocalFile(QStringLiteral("/run/vantrel-drives/Fuzz Vault"));
    const QByteArray url = ours.toEncoded();
    fav.list();
    QList<QByteArray> others;
    for (const QByteArray &line : lines(path)) {
        if (!isOurs(line, url))
            others.append(line);
    }
    if (!fav.add(ours, QStringLiteral("Fuzz Vault\nname")))
        return 0;
    const QList<QByteArray> added = lines(path);
    if (added.isEmpty() || !isOurs(added.first(), url) || added.mid(1) != others)
        __builtin_trap();
    if (!fav.removeUrl(ours) || lines(path) != others)
        __builtin_trap();
    return 0;
}
