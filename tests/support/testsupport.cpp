/*
 * Helpers for the unit tests: a temporary folder that removes itself, whole-file reads and writes,
 * hex fixtures with comments, and folder listings and byte maps for comparing trees. It also
 * builds a sample mixed tree and a repeatable key. makeFile, hexFixture and makeMixedTree are
 * built on readAll, writeAll and fromHexText, and no helper keeps state between calls.
 */
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace TestSupport {

// QTemporaryDir replaces the XXXXXX tail with a unique suffix, so tests that run in parallel get
// separate folders.
TempDir::TempDir()
    : m_dir(QDir::tempPath() + QStringLiteral("/vantrel-test-XXXXXX"))
{
}

QString TempDir::file(const QString &name) const
{
    return m_dir.filePath(name);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Truncate drops older, longer content. The result is true only when every byte was written
    // and the flush succeeded.
    return f.write(data) == data.size() && f.flush();
}

QByteArray fromHexText(const QString &text)
{
    QString clean;
    const auto lines = text.split(QLatin1Char('\n'));
    // For "0a 1b # note\nff", the first line keeps "0a 1b " and the second keeps "ff". Removing
    // whitespace gives "0a1bff", which becomes the bytes 0x0a 0x1b 0xff. A '#' cuts only its own
    // line.
    for (QString line : lines) {
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        clean += line;
    }
    clean.remove(QRegularExpression(QStringLiteral("\\s")));
    return QByteArray::fromHex(clean.toLatin1());
}

QString dataPath(const QString &name)
{
    return QStringLiteral(VANTREL_SOURCE_DIR "/tests/data/") + name;
}

QByteArray hexFixture(const QString &name)
{
    return fromHexText(QString::fromUtf8(readAll(dataPath(name))));
}

bool makeFile(const QString &path, const QByteArray &data)
{
    // The parent folders are made first, because writeAll alone fails when its folder is missing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeAll(path, data);
}

QStringList treeListing(const QString &root)
{
    QStringList list;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Folders get a trailing "/", so an empty folder and an empty file with the same name
        // differ. Sorting makes the list independent of iteration order, as in {"a/", "a/b"}.
        list << QDir(root).relativeFilePath(it.filePath()) +
                    (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    list.sort();
    return list;
}

QMap<QString, QByteArray> folderBytes(const QString &root)
{
    QMap<QString, QByteArray> files;
    // Only files are listed, so an empty folder leaves no key.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    return files;
}

bool makeMixedTree(const QString &root)
{
    // The && chain stops at the first failure and returns false. The explicit length 11 keeps the
    // zero byte and the bytes after it.
    return makeFile(root + QStringLiteral("/a file.txt"), "alpha") &&
           makeFile(root + QStringLiteral("/empty.bin")) &&
           makeFile(root + QString::fromUtf8("/Ünïcødé/日本語 ファイル.txt"),
                    QByteArray(200000, 'j')) &&
           makeFile(root + QString::fromUtf8("/Ünïcødé/deeper/Ελληνικά.dat"),
                    QByteArray("greek\0bytes", 11)) &&
           QDir().mkpath(root + QStringLiteral("/empty folder"));
}

QELKey patternKey(char seed)
{
    QByteArray b(QELKey::Size, 0);
    // Byte i is i * 7 + seed, wrapping past 255. With seed 3, byte 1 is 10 and byte 37 is 262 -
    // 256 = 6.
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i * 7 + seed);
    return QELKey::fromBytes(b);
}

} // namespace TestSupport
