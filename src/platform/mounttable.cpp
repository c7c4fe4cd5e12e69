/*
 * Reads the kernel's mount table, or the file set through setTablePath, and turns each line into a
 * MountEntry with octal escapes decoded and trailing slashes removed. findMountFor reads the table
 * again on each call and picks the entry whose mount point covers a path on whole components. It
 * prefers the longest mount point and, among equal lengths, the later line. The replacement path
 * is one file-wide value shared by every caller in the process.
 */
#include "mounttable.h"

#include <QFile>

namespace {
// Empty means the kernel's table; tablePath reads this on each call.
QString g_tablePath;

QString defaultPath()
{
    return QStringLiteral("/proc/self/mounts");
}
} // namespace

void MountTable::setTablePath(const QString &path)
{
    g_tablePath = path;
}

QString MountTable::tablePath()
{
    return g_tablePath.isEmpty() ? defaultPath() : g_tablePath;
}

QString MountTable::decodeField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // An escape is a backslash plus three more characters, so index i + 3 must exist. A
        // backslash without three octal digits after it is copied as it stands.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = oct.size() == 3;
            for (char d : oct)
                ok = ok && d >= '0' && d <= '7';
            if (ok) {
                out.append(char(oct.toInt(nullptr, 8)));
                // Together with the loop's ++i this skips all four characters: in "a\040b" the
                // backslash at 1 yields a blank and the loop resumes at the 'b'.
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    // Decoded only after the bytes are assembled, so escaped bytes of a multi-byte name combine
    // into one character.
    return QString::fromLocal8Bit(out);
}

QList<MountEntry> MountTable::parse(const QByteArray &table)
{
    QList<MountEntry> result;
    const QList<QByteArray> lines = table.split('\n');
    for (const QByteArray &line : lines) {
        // simplified() trims the line and folds runs of blanks and tabs into one blank; escaped
        // blanks are still "\040" here, so they stay inside their field.
        const QList<QByteArray> f = line.simplified().split(' ');
        // Lines with fewer than three fields are skipped, including the empty piece after the
        // final newline.
        if (f.size() < 3 || f.at(0).isEmpty())
            continue;
        MountEntry e;
        e.device = decodeField(f.at(0));
        e.mountPoint = decodeField(f.at(1));
        e.fsType = decodeField(f.at(2));
        if (f.size() > 3)
            e.options = decodeField(f.at(3));
        // "/mnt/usb//" becomes "/mnt/usb", while "/" is kept.
        while (e.mountPoint.size() > 1 && e.mountPoint.endsWith(QLatin1Char('/')))
            e.mountPoint.chop(1);
        if (!e.mountPoint.startsWith(QLatin1Char('/')))
            continue;
        result.append(e);
    }
    return result;
}

QList<MountEntry> MountTable::entries()
{
    QFile f(tablePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // /proc files report size 0: read until the end.
    return parse(f.readAll());
}

bool MountTable::findMountFor(const QString &path, MountEntry *entry)
{
    // Only absolute paths can be matched against mount points.
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    const QList<MountEntry> all = entries();
    int best = -1;
    for (int i = 0; i < all.size(); ++i) {
        const QString &mp = all.at(i).mountPoint;
        bool contains;
        // The root covers every absolute path.
        if (mp == QLatin1String("/"))
            contains = true;
        else
            contains = path == mp
                       || (path.startsWith(mp) && path.at(mp.size()) == QLatin1Char('/'));
        // Later lines win on equal length: they are mounted on top.
        if (contains && (best < 0 || mp.size() >= all.at(best).mountPoint.size()))
            best = i;
    }
    if (best < 0)
        return false;
    if (entry)
        *entry = all.at(best);
    return true;
}
