// The packed-folder format: the exact bytes of a small tree, the record order,
// a round trip, and hostile or damaged packages that must fail without
// writing anything outside the destination.
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "update/foldercompressor.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace TestSupport;

namespace
{

// Writes a path and a contents field the way QDataStream does: each as a 4-byte big-endian length
// followed by the data, with the path stored as UTF-16. For "/a.txt" the path takes 4 + 12 = 16
// bytes.
QByteArray record(const QString &path, const QByteArray &contents)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << path << contents;
    return out;
}

// The contents are passed through qCompress, which puts the 4-byte big-endian uncompressed size in
// front of the zlib stream.
QByteArray packedRecord(const QString &path, const QByteArray &data)
{
    return record(path, qCompress(data));
}

// Reads records until readRecord returns anything other than 1, so the list stops at the end of
// the package or at the first unreadable record.
QStringList recordPaths(const QByteArray &package)
{
    QBuffer in;
    in.setData(package);
    in.open(QIODevice::ReadOnly);
    QStringList paths;
    QString path;
    QByteArray contents;
    while (FolderCompressor::readRecord(in, &path, &contents) == 1)
        paths << path;
    return paths;
}

} // namespace

class TestFolderCompressor : public QObject
{
    Q_OBJECT

private slots:
    void goldenBytes();
    void recordOrderAndRoundTrip();
    void emptyPackages();
    void hostileRecords_data();
    void hostileRecords();
    void damagedPackages_data();
    void damagedPackages();
    void destinationLinkIsNotFollowed();
    void writerEndsAtLinkLoops();
    void writerReportsFailures();
};

// Pins the exact package bytes for a two-file tree, then unpacks those same golden bytes, so that
// the writer and the reader are both checked against one fixed format.
void TestFolderCompressor::goldenBytes()
{
    TempDir dir;
    QVERIFY(makeFile(dir.file("src/a.txt"), "abc"));
    QVERIFY(makeFile(dir.file("src/sub/b.txt")));
    FolderCompressor fc;
    QVERIFY(fc.compressFolder(dir.file("src"), dir.file("pkg")));
    const QByteArray expected =
        fromHexText("00 00 00 14 00 2f 00 73 00 75 00 62 00 2f 00 62 00 2e 00 74 00 78 00 74"
                    "00 00 00 04 00 00 00 00"
                    "00 00 00 0c 00 2f 00 61 00 2e 00 74 00 78 00 74"
                    "00 00 00 0f 00 00 00 03 78 9c 4b 4c 4a 06 00 02 4d 01 27");
    // Checking the length catches a mistyped hex string before it is compared with the package.
    QCOMPARE(expected.size(), 67);
    QCOMPARE(readAll(dir.file("pkg")), expected);

    QVERIFY(writeAll(dir.file("golden"), expected));
    QVERIFY(fc.decompressFolder(dir.file("golden"), dir.file("out")));
    QCOMPARE(folderBytes(dir.file("out")), folderBytes(dir.file("src")));
    QCOMPARE(treeListing(dir.file("out")), QStringList({"a.txt", "sub/", "sub/b.txt"}));
}

// Mixes case, hidden entries, an empty folder, binary data with a NUL and a larger file, to pin
// the order records are written in and to check what a round trip keeps.
void TestFolderCompressor::recordOrderAndRoundTrip()
{
    TempDir dir;
    const QString src = dir.file("src");
    QVERIFY(makeFile(src + "/B.txt", "bee"));
    QVERIFY(makeFile(src + "/a.txt", "a"));
    QVERIFY(makeFile(src + "/Zeta/z.txt", QByteArray(100000, 'z')));
    QVERIFY(makeFile(src + "/alpha/x.txt", QByteArray("x\0y", 3)));
    QVERIFY(makeFile(src + "/.hidden", "h"));
    QVERIFY(makeFile(src + "/.hiddenDir/f", "h"));
    QVERIFY(QDir().mkpath(src + "/empty"));
    QVERIFY(makeMixedTree(src + "/mixed"));

    FolderCompressor fc;
    QVERIFY(fc.compressFolder(src, dir.file("pkg")));
    const QStringList paths = recordPaths(readAll(dir.file("pkg")));
    QCOMPARE(paths.first(), QStringLiteral("/alpha/x.txt"));
    QVERIFY(paths.at(1).startsWith("/mixed/"));
    QCOMPARE(paths.mid(paths.size() - 3), QStringList({"/Zeta/z.txt", "/a.txt", "/B.txt"}));

    QVERIFY(fc.decompressFolder(dir.file("pkg"), dir.file("out")));
    QMap<QString, QByteArray> expected = folderBytes(src);
    // Hidden files and folders are not packed, so they are dropped from the expected result.
    expected.remove(".hidden");
    expected.remove(".hiddenDir/f");
    QCOMPARE(folderBytes(dir.file("out")), expected);
    // Folders are not stored as records, so an empty folder does not come back.
    QVERIFY(!QFileInfo::exists(dir.file("out/empty")));
    // Nothing but the bytes travels: unpacked files are not executable.
    QVERIFY(!(QFileInfo(dir.file("out/a.txt")).permissions() & QFile::ExeOwner));
}

// A tree of nothing but folders packs to a zero-byte file. Unpacking that file replaces the
// destination entirely, so old.txt must disappear.
void TestFolderCompressor::emptyPackages()
{
    TempDir dir;
    QVERIFY(QDir().mkpath(dir.file("src/only/empty/folders")));
    FolderCompressor fc;
    QVERIFY(fc.compressFolder(dir.file("src"), dir.file("pkg")));
    QCOMPARE(QFileInfo(dir.file("pkg")).size(), 0);
    QVERIFY(makeFile(dir.file("out/old.txt"), "old"));
    QVERIFY(fc.decompressFolder(dir.file("pkg"), dir.file("out")));
    QCOMPARE(treeListing(dir.file("out")), QStringList());
    // A missing package changes nothing.
    QVERIFY(makeFile(dir.file("keep/k"), "k"));
    // A missing package fails before the destination is touched, so keep/k survives.
    QVERIFY(!fc.decompressFolder(dir.file("missing"), dir.file("keep")));
    QCOMPARE(readAll(dir.file("keep/k")), QByteArray("k"));
}

// An empty landsAt means the record must be refused. Otherwise it names where the file must be
// written, relative to the destination.
void TestFolderCompressor::hostileRecords_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("landsAt"); // empty: refused

    QTest::newRow("parent") << "/../x"
                            << "";
    QTest::newRow("deep parent") << "/a/../../x"
                                 << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("trailing dot dot") << "a/.."
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("folder") << "/dir/"
                            << "";
    QTest::newRow("root") << "/"
                          << "";
    QTest::newRow("NUL") << QString("/a") + QChar(0) + "b"
                         << "";
    QTest::newRow("backslash") << "/..\\x"
                               << "";
    QTest::newRow("absolute") << "/top/x"
                              << "top/x";
    QTest::newRow("no slash") << "top/x"
                              << "top/x";
    QTest::newRow("doubled slashes") << "//top//./x"
                                     << "top/x";
}

// The hostile record comes second, so the test also checks that the good first record stays
// written after a later refusal. Nothing may appear in the sentinel folder, beside out, or at
// dir/x.
void TestFolderCompressor::hostileRecords()
{
    QFETCH(QString, path);
    QFETCH(QString, landsAt);
    TempDir dir;
    QVERIFY(makeFile(dir.file("sentinel/s"), "s"));
    const QByteArray package = packedRecord("/first.txt", "1") + packedRecord(path, "evil");
    QVERIFY(writeAll(dir.file("pkg"), package));

    FolderCompressor fc;
    const bool ok = fc.decompressFolder(dir.file("pkg"), dir.file("dest/out"));
    QCOMPARE(ok, !landsAt.isEmpty());
    QCOMPARE(readAll(dir.file("dest/out/first.txt")), QByteArray("1"));
    if (ok)
        QCOMPARE(readAll(dir.file("dest/out/" + landsAt)), QByteArray("evil"));
    else
        QVERIFY(!fc.errorString().isEmpty());
    QCOMPARE(treeListing(dir.file("sentinel")), QStringList({"s"}));
    // The negative lookahead keeps only entries whose path does not begin with "out", and that
    // list must be empty.
    QCOMPARE(treeListing(dir.file("dest")).filter(QRegularExpression("^(?!out)")), QStringList());
    QVERIFY(!QFileInfo::exists(dir.file("x")));
}

void TestFolderCompressor::damagedPackages_data()
{
    QTest::addColumn<QByteArray>("package");
    const QByteArray good = packedRecord("/a.txt", "hello hello hello");
    const QByteArray empty = record("/e", QByteArray(4, 0));

    // Two bytes stop inside the 4-byte path length.
    QTest::newRow("cut in path length") << good.left(2);
    QTest::newRow("cut in path") << good.left(10);
    // The path of "/a.txt" ends at byte 16, so 4 + 12 + 2 stops halfway through the contents
    // length.
    QTest::newRow("cut in contents length") << good.left(4 + 12 + 2);
    QTest::newRow("cut in contents") << good.left(good.size() - 1);
    // A path length of 3 bytes is not a whole number of UTF-16 units. The rest of the good record
    // follows after it.
    QTest::newRow("odd path length") << fromHexText("00 00 00 03 00 2f 00") + good.mid(16);
    // ff ff ff ff is the length QDataStream uses to mark a null string.
    QTest::newRow("null path") << fromHexText("ff ff ff ff") + good.mid(16);
    QTest::newRow("huge path length") << fromHexText("7f ff ff fe 00 2f");
    QTest::newRow("null contents") << good.left(16) + fromHexText("ff ff ff ff");
    QTest::newRow("contents too short") << good.left(16) + fromHexText("00 00 00 02 00 00");
    QTest::newRow("huge contents length") << good.left(16) + fromHexText("7f ff ff ff 00 00 00 01");
    QByteArray badZlib = good;
    // Flips bits of a byte 3 bytes from the end, which lies inside the zlib data.
    badZlib[badZlib.size() - 3] = char(badZlib.at(badZlib.size() - 3) ^ 0x55);
    QTest::newRow("corrupt zlib stream") << badZlib;
    QByteArray wrongSize = good;
    // Byte 4 + 12 + 4 + 3 is the low byte of qCompress's size prefix. Adding 1 makes the declared
    // size one more than the data really gives.
    wrongSize[4 + 12 + 4 + 3] = char(wrongSize.at(4 + 12 + 4 + 3) + 1);
    QTest::newRow("declared size differs") << wrongSize;
    QTest::newRow("size zero with stream")
        << record("/z", QByteArray(4, 0) + qCompress("x").mid(4));
    QTest::newRow("declared size beyond zlib")
        << record("/z", fromHexText("3f ff ff ff 78 9c 03 00"));
    // A valid record with empty contents is followed by two stray bytes, which are too few for
    // another record.
    QTest::newRow("good then garbage") << empty + fromHexText("00 01");
}

void TestFolderCompressor::damagedPackages()
{
    QFETCH(QByteArray, package);
    TempDir dir;
    QVERIFY(writeAll(dir.file("pkg"), package));
    FolderCompressor fc;
    QVERIFY(!fc.decompressFolder(dir.file("pkg"), dir.file("out")));
    QVERIFY(!fc.errorString().isEmpty());
    // A cut or damaged file never appears as an empty or partial file.
    QVERIFY(!QFileInfo::exists(dir.file("out/a.txt")));
}

// Checks that a link at the destination is replaced rather than followed, and that unpacking never
// writes through a file left by an earlier record.
void TestFolderCompressor::destinationLinkIsNotFollowed()
{
    TempDir dir;
    QVERIFY(makeFile(dir.file("victim/keep.txt"), "keep"));
    // A link at the destination is replaced, not emptied through.
    QVERIFY(QFile::link(dir.file("victim"), dir.file("out")));
    QVERIFY(writeAll(dir.file("pkg"), packedRecord("/a/b.txt", "x")));
    FolderCompressor fc;
    QVERIFY(fc.decompressFolder(dir.file("pkg"), dir.file("out")));
    QCOMPARE(treeListing(dir.file("victim")), QStringList({"keep.txt"}));
    QVERIFY(!QFileInfo(dir.file("out")).isSymLink());

    // A record path whose folder part is a file written by an earlier record
    // fails instead of writing through it.
    QVERIFY(writeAll(dir.file("pkg2"), packedRecord("/a", "file") + packedRecord("/a/b", "x")));
    QVERIFY(!fc.decompressFolder(dir.file("pkg2"), dir.file("out2")));
}

// The expected list shows that the link back to src is not packed, which ends the loop. The link
// to a folder outside src is followed, and its file is packed under linked.
void TestFolderCompressor::writerEndsAtLinkLoops()
{
    TempDir dir;
    QVERIFY(makeFile(dir.file("src/sub/f.txt"), "f"));
    QVERIFY(QFile::link(dir.file("src"), dir.file("src/sub/loop")));
    QVERIFY(makeFile(dir.file("elsewhere/e.txt"), "e"));
    QVERIFY(QFile::link(dir.file("elsewhere"), dir.file("src/linked")));
    FolderCompressor fc;
    QVERIFY(fc.compressFolder(dir.file("src"), dir.file("pkg")));
    QCOMPARE(recordPaths(readAll(dir.file("pkg"))), QStringList({"/linked/e.txt", "/sub/f.txt"}));
}

void TestFolderCompressor::writerReportsFailures()
{
    TempDir dir;
    FolderCompressor fc;
    // A missing source fails without creating a package file.
    QVERIFY(!fc.compressFolder(dir.file("missing"), dir.file("pkg")));
    QVERIFY(!QFileInfo::exists(dir.file("pkg")));

    QVERIFY(makeFile(dir.file("src/big.bin"), QByteArray(1 << 20, 'r') + QByteArray::number(7)));
    QVERIFY(makeFile(dir.file("src/rand.bin"), QByteArray(200000, '\0')));
    QByteArray noise(300000, 0);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) ^ (i >> 3));
    QVERIFY(makeFile(dir.file("src/noise.bin"), noise));
    {
        // With the file size capped at 4096 bytes, writing the package of these files fails, and
        // compressFolder must return false.
        FileSizeLimit limit(4096);
        QVERIFY(!fc.compressFolder(dir.file("src"), dir.file("pkg")));
    }
}

QTEST_GUILESS_MAIN(TestFolderCompressor)
#include "tst_foldercompressor.moc"
