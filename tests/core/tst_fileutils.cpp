/*
 * Exercises the file helpers on real files in temporary folders: wiping and removing trees without
 * following links into other places, copying and renaming that leave the old target whole when
 * they fail, name and size formatting, modification times on a volume that keeps only even
 * seconds, and mount points read from a test table. Files filled with 0xFF bytes let the wipe
 * tests see whether any original byte survived. Some tests replace the mount table path or the
 * time setter; cleanup runs after each test and puts both back, so later tests see the defaults.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/fileutils.h"
#include "platform/mounttable.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

using namespace TestSupport;

namespace {

// The default fill is what the wipe checks look for afterwards: any remaining 0xFF byte means part
// of the file was left unchanged.
QByteArray filled(int size, char c = char(0xFF))
{
    return QByteArray(size, c);
}

// Calls symlink directly, which also makes a link whose target does not exist, as the
// dangling-link case needs.
bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool exists(const QString &path) // without following a final link
{
    struct stat st;
    // lstat succeeds for a link whatever its target, so a dangling link or an unremoved link
    // counts as present.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Names in a folder, hidden ones included.
QStringList listing(const QString &dir)
{
    // Dot entries are dropped and the names sorted, so listings compare equal whatever order the
    // directory returns them in.
    QStringList l = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                        | QDir::NoDotAndDotDot);
    l.sort();
    return l;
}

} // namespace

class TestFileUtils : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls cleanup after every test function and data row, even after a failed check.
    void cleanup();

    // removal and wiping
    void wipeOverwritesWholeFile();
    void wipeLeavesEmptyFileAndLinks();
    void removeTree();
    void removeTreeSecureWipesEveryFile();
    void removeKeepsLinkTargets();
    void removeMissingPath();
    void removeDelayedRunsInBackground();

    // copying and renaming
    void copyOverTarget_data();
    void copyOverTarget();
    void copyWithEventsCodes();
    void renameOverTarget();
    void regularFilesOnly();
    void privateFolder();

    // names, sizes, dates
    void uuidFileNames_data();
    void uuidFileNames();
    void fileSizeToString_data();
    void fileSizeToString();
    void portableFileNames_data();
    void portableFileNames();
    void sizes();
    void writableProbe();
    void tempPaths();
    void modificationTimeCorrection();
    void modificationTimeOutside32Bits_data();
    void modificationTimeOutside32Bits();

    // volumes
    void mountPoints_data();
    void mountPoints();
    void unreadableMountTable();
};

// A FIFO (or a link to one) is refused at once, never waited on; a regular
// file opens, also through a link.
void TestFileUtils::regularFilesOnly()
{
    TempDir tmp;
    const QString plain = tmp.file(QStringLiteral("plain.txt"));
    QVERIFY(makeFile(plain, "content"));
    QVERIFY(QFile::link(plain, tmp.file(QStringLiteral("to-plain"))));
    const QString fifo = tmp.file(QStringLiteral("pipe"));
    // Opening a FIFO for reading blocks until a writer appears, so a helper that waited on it
    // would hang this test rather than fail it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, tmp.file(QStringLiteral("to-pipe"))));

    for (const QString &name : {QStringLiteral("plain.txt"), QStringLiteral("to-plain")}) {
        QFile f;
        // A link to a regular file is followed and accepted like the file itself.
        QVERIFY2(FileUtils::openRegularFile(f, tmp.file(name)), qPrintable(name));
        QCOMPARE(f.readAll(), QByteArray("content"));
        QVERIFY(FileUtils::isRegularFile(tmp.file(name)));
    }
    for (const QString &name :
         {QStringLiteral("pipe"), QStringLiteral("to-pipe"), QStringLiteral("missing")}) {
        QFile f;
        QString error;
        // Refusal comes with an error text and leaves the QFile closed, for a missing file as well
        // as a pipe.
        QVERIFY2(!FileUtils::openRegularFile(f, tmp.file(name), &error), qPrintable(name));
        QVERIFY(!error.isEmpty());
        QVERIFY(!f.isOpen());
        QVERIFY(!FileUtils::isRegularFile(tmp.file(name)));
    }
}

// The settings folder is the user's alone, whether it is made now or was
// there; never through a link standing in its place.
void TestFileUtils::privateFolder()
{
    TempDir tmp;
    const QString made = tmp.file(QStringLiteral("a/b/Vantrel Settings"));
    QVERIFY(FileUtils::makePrivatePath(made));
    // 0x0077 selects the group and other bits of QFile::Permissions, so the comparison with an
    // empty set means only the owner has access.
    QCOMPARE(QFileInfo(made).permissions() & 0x0077, QFile::Permissions());

    const QString existing = tmp.file(QStringLiteral("old"));
    QVERIFY(QDir().mkpath(existing));
    // The folder is opened up to 0755 first, so the call has to tighten a folder that was already
    // there.
    QCOMPARE(::chmod(QFile::encodeName(existing).constData(), 0755), 0);
    QVERIFY(FileUtils::makePrivatePath(existing));
    QCOMPARE(QFileInfo(existing).permissions() & 0x0077, QFile::Permissions());

    const QString shared = tmp.file(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    QVERIFY(QFile::link(shared, tmp.file(QStringLiteral("link"))));
    // The result is not checked here; only that the folder behind the link, read with stat through
    // the link, keeps its 0755 mode.
    FileUtils::makePrivatePath(tmp.file(QStringLiteral("link")));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(shared).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0755);
}

void TestFileUtils::cleanup()
{
    // An empty table path and a null time setter bring back the defaults that mountPoints and the
    // time tests replace.
    MountTable::setTablePath(QString());
    FileUtils::setTimeSetter(nullptr);
}

// ------------------------------------------------------------------ removal

void TestFileUtils::wipeOverwritesWholeFile()
{
    TempDir tmp;
    const QString f = tmp.file(QStringLiteral("secret.bin"));
    QVERIFY(makeFile(f, filled(10000)));
    QVERIFY(FileUtils::wipe(f));
    const QByteArray after = readAll(f);
    // The size is unchanged: wiping overwrites the bytes in place and neither removes nor
    // truncates the file.
    QCOMPARE(after.size(), 10000);
    QVERIFY(!after.contains(char(0xFF))); // every byte in 0..254: all were overwritten
}

void TestFileUtils::wipeLeavesEmptyFileAndLinks()
{
    TempDir tmp;
    const QString empty = tmp.file(QStringLiteral("empty"));
    QVERIFY(makeFile(empty));
    QVERIFY(FileUtils::wipe(empty));
    QCOMPARE(QFileInfo(empty).size(), qint64(0));

    // A link is never wiped through: the file it points to stays as it was.
    const QString target = tmp.file(QStringLiteral("target"));
    const QString link = tmp.file(QStringLiteral("link"));
    QVERIFY(makeFile(target, filled(100)));
    QVERIFY(makeLink(target, link));
    // Wiping a link succeeds, and a secure remove then deletes only the link, as the unchanged
    // target shows.
    QVERIFY(FileUtils::wipe(link));
    QVERIFY(FileUtils::remove(link, true));
    QVERIFY(!exists(link));
    QCOMPARE(readAll(target), filled(100));

    // A missing file is not created.
    QVERIFY(FileUtils::wipe(tmp.file(QStringLiteral("missing"))));
    QVERIFY(!exists(tmp.file(QStringLiteral("missing"))));
}

void TestFileUtils::removeTree()
{
    TempDir tmp;
    const QString root = tmp.file(QStringLiteral("tree"));
    // The tree mixes hidden files, a hidden folder, a name with a blank, an empty folder, a
    // dangling link and a FIFO, all of which must go.
    QVERIFY(makeFile(root + QStringLiteral("/a.txt"), "a"));
    QVERIFY(makeFile(root + QStringLiteral("/.hidden"), "h"));
    QVERIFY(makeFile(root + QStringLiteral("/sub/.deeper/b.txt"), "b"));
    QVERIFY(makeFile(root + QStringLiteral("/sub/c d.txt"), "c"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty")));
    QVERIFY(makeLink(root + QStringLiteral("/gone"), root + QStringLiteral("/sub/dangling")));
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/sub/pipe")).constData(), 0600), 0);

    // The trailing slash on the root is accepted, and the dangling link is removed, unlike links
    // to existing targets.
    QVERIFY(FileUtils::remove(root + QLatin1Char('/'), false));
    QVERIFY(!exists(root));
    QCOMPARE(listing(tmp.path()), QStringList());
}

void TestFileUtils::removeTreeSecureWipesEveryFile()
{
    // Hard links outside the tree share each file's data, so they show what
    // the removal did to the content before it unlinked the names.
    TempDir tmp;
    const QString root = tmp.file(QStringLiteral("tree"));
    const QStringList files = {QStringLiteral("/a"), QStringLiteral("/.h"),
                               QStringLiteral("/x/y/z"), QStringLiteral("/x/.q/r")};
    QVERIFY(QDir().mkpath(tmp.file(QStringLiteral("seen"))));
    for (int i = 0; i < files.size(); ++i) {
        // Sizes differ by file, 5000 + i, so each witness can only match the file it was linked
        // to.
        QVERIFY(makeFile(root + files.at(i), filled(5000 + i)));
        const QString witness = tmp.file(QStringLiteral("seen/%1").arg(i));
        // A hard link shares the file's data, so the witness shows what the secure removal wrote
        // before it unlinked the name.
        QCOMPARE(::link(QFile::encodeName(root + files.at(i)).constData(),
                        QFile::encodeName(witness).constData()),
                 0);
    }

    QVERIFY(FileUtils::remove(root, true));
    QVERIFY(!exists(root));
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray content = readAll(tmp.file(QStringLiteral("seen/%1").arg(i)));
        QCOMPARE(content.size(), 5000 + i);
        QVERIFY2(!content.contains(char(0xFF)), qPrintable(files.at(i)));
    }

    // Without the secure flag the content is left alone.
    QVERIFY(makeFile(root + QStringLiteral("/plain"), filled(300)));
    QCOMPARE(::link(QFile::encodeName(root + QStringLiteral("/plain")).constData(),
                    QFile::encodeName(tmp.file(QStringLiteral("seen/plain"))).constData()),
             0);
    // A plain removal only unlinks names, so the witness still reads the 300 original bytes.
    QVERIFY(FileUtils::remove(root, false));
    QCOMPARE(readAll(tmp.file(QStringLiteral("seen/plain"))), filled(300));
}

void TestFileUtils::removeKeepsLinkTargets()
{
    TempDir tmp;
    const QString outsideDir = tmp.file(QStringLiteral("outside"));
    const QString outsideFile = tmp.file(QStringLiteral("outside.txt"));
    QVERIFY(makeFile(outsideDir + QStringLiteral("/keep.txt"), "keep"));
    QVERIFY(makeFile(outsideFile, filled(64)));

    const QString root = tmp.file(QStringLiteral("tree"));
    QVERIFY(makeFile(root + QStringLiteral("/f.txt"), filled(64)));
    QVERIFY(makeFile(root + QStringLiteral("/other/g.txt"), "g"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/links")));
    QVERIFY(makeLink(outsideDir, root + QStringLiteral("/links/dir")));
    QVERIFY(makeLink(outsideFile, root + QStringLiteral("/links/file")));

    // Links to existing targets stay, so their folder and the root stay too.
    QVERIFY(!FileUtils::remove(root, true));
    QCOMPARE(listing(root), QStringList{QStringLiteral("links")});
    QCOMPARE(listing(root + QStringLiteral("/links")),
             (QStringList{QStringLiteral("dir"), QStringLiteral("file")}));
    QCOMPARE(readAll(outsideDir + QStringLiteral("/keep.txt")), QByteArray("keep"));
    QCOMPARE(readAll(outsideFile), filled(64));

    // A link handed over by itself is removed as a link, never followed,
    // even written with a trailing slash.
    QVERIFY(FileUtils::remove(root + QStringLiteral("/links/dir/"), true));
    QVERIFY(FileUtils::remove(root + QStringLiteral("/links/file"), true));
    // A path that was never made is reported as not removed.
    QVERIFY(!FileUtils::removeDir(outsideDir + QStringLiteral("-link"), false));
    QCOMPARE(readAll(outsideDir + QStringLiteral("/keep.txt")), QByteArray("keep"));
    QCOMPARE(readAll(outsideFile), filled(64));
    QVERIFY(FileUtils::remove(root, false));
    QVERIFY(!exists(root));
}

void TestFileUtils::removeMissingPath()
{
    TempDir tmp;
    // Each remover reports false for a path that does not exist.
    QVERIFY(!FileUtils::remove(tmp.file(QStringLiteral("nothing")), false));
    QVERIFY(!FileUtils::removeDir(tmp.file(QStringLiteral("nothing")), true));
    QVERIFY(!FileUtils::removeFile(tmp.file(QStringLiteral("no/thing")), true));
}

void TestFileUtils::removeDelayedRunsInBackground()
{
    TempDir tmp;
    const QString root = tmp.file(QStringLiteral("tree"));
    const QString single = tmp.file(QStringLiteral("single.txt"));
    QVERIFY(makeFile(root + QStringLiteral("/sub/a"), "a"));
    QVERIFY(makeFile(single, "s"));

    // Occupy every thread of the pool so the jobs cannot start yet.
    QThreadPool *pool = QThreadPool::globalInstance();
    // One blocker per pool thread; started counts the blockers running and go holds them until
    // released.
    const int threads = pool->maxThreadCount();
    QSemaphore started, go;
    for (int i = 0; i < threads; ++i)
        QtConcurrent::run(pool, [&] {
            started.release();
            go.acquire();
        });
    // Waiting for every blocker to start means no thread of the pool is free when the removals are
    // queued.
    started.acquire(threads);

    FileUtils::removeDelayed(root, false);
    FileUtils::removeDelayed(QStringList{single}, false);
    // Recorded while the pool is still held: both paths still exist, so removeDelayed returned
    // without removing them itself.
    const bool rootWaited = exists(root);
    const bool singleWaited = exists(single);

    // The pool is let go before anything is checked: a failed check must not
    // leave its threads waiting on a semaphore that goes away.
    go.release(threads);
    // Waits for the blockers and for the queued removals before the paths are checked.
    pool->waitForDone();
    QVERIFY(rootWaited);
    QVERIFY(singleWaited);
    QVERIFY(!exists(root));
    QVERIFY(!exists(single));
}

// ----------------------------------------------------- copying and renaming

void TestFileUtils::copyOverTarget_data()
{
    // The mode selects which failure, if any, is staged before the copy.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("ok");
    QTest::newRow("success") << "success" << true;
    QTest::newRow("missing source") << "missing" << false;
    QTest::newRow("source is a folder") << "folder" << false;
    QTest::newRow("disk full while writing") << "full" << false;
}

void TestFileUtils::copyOverTarget()
{
    QFETCH(QString, mode);
    QFETCH(bool, ok);

    TempDir tmp;
    const QString source = tmp.file(QStringLiteral("source.bin"));
    const QString target = tmp.file(QStringLiteral("target.bin"));
    QByteArray data(300 * 1024, Qt::Uninitialized);
    // Values depend on the position, and on i / 251 as well, so a block written twice or in the
    // wrong place would change the readback.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + i / 251);
    const QByteArray old("the old target");
    QVERIFY(makeFile(target, old));

    bool result;
    if (mode == QLatin1String("missing")) {
        result = FileUtils::copy(source, target);
    } else if (mode == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(source));
        result = FileUtils::copy(source, target);
    } else {
        QVERIFY(makeFile(source, data));
        // Owner read and write plus group read is not the usual default, so the copy must carry
        // the source's permissions for the check below.
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        if (mode == QLatin1String("full")) {
            // The limit lasts only for this block, so writes beyond 64 KiB fail during this one
            // copy, as on a full disk.
            FileSizeLimit limit(64 * 1024);
            result = FileUtils::copy(source, target);
        } else {
            result = FileUtils::copy(source, target);
        }
    }

    QCOMPARE(result, ok);
    if (ok) {
        QCOMPARE(readAll(target), data);
        // 0x0fff keeps the user, group and other bits and leaves out the owner bits of
        // QFile::Permissions.
        QCOMPARE(QFileInfo(target).permissions() & 0x0fff,
                 QFileInfo(source).permissions() & 0x0fff);
    } else {
        // On every failure the old target must still be whole.
        QCOMPARE(readAll(target), old);
    }
    // No temporary file is left beside the target.
    QStringList expected{QStringLiteral("target.bin")};
    // The source exists in every row but "missing source", where it was never made.
    if (exists(source))
        expected.prepend(QStringLiteral("source.bin"));
    QCOMPARE(listing(tmp.path()), expected);
}

void TestFileUtils::copyWithEventsCodes()
{
    TempDir tmp;
    const QString source = tmp.file(QStringLiteral("s"));
    const QString target = tmp.file(QStringLiteral("t"));
    QVERIFY(makeFile(target, "old"));

    // The codes traced here: 1 for a missing source, 2 for a missing target folder (which is not
    // created), 4 when writing fails, 0 on success.
    QCOMPARE(FileUtils::copyWithEvents(source, target), 1);
    QVERIFY(makeFile(source, QByteArray(200 * 1024, 'x')));
    QCOMPARE(FileUtils::copyWithEvents(source, tmp.file(QStringLiteral("missing/t"))), 2);
    QVERIFY(!exists(tmp.file(QStringLiteral("missing"))));
    {
        FileSizeLimit limit(100 * 1024);
        // 200 KiB of source against a 100 KiB limit makes the write fail partway through.
        QCOMPARE(FileUtils::copyWithEvents(source, target), 4);
    }
    QCOMPARE(readAll(target), QByteArray("old"));
    QCOMPARE(listing(tmp.path()), (QStringList{QStringLiteral("s"), QStringLiteral("t")}));

    QCOMPARE(FileUtils::copyWithEvents(source, target), 0);
    QCOMPARE(readAll(target), QByteArray(200 * 1024, 'x'));
}

void TestFileUtils::renameOverTarget()
{
    TempDir tmp;
    const QString a = tmp.file(QStringLiteral("index.tmp"));
    const QString b = tmp.file(QStringLiteral("index.dat"));
    QVERIFY(makeFile(b, "old index"));

    // A failed rename keeps the target.
    QVERIFY(!FileUtils::rename(a, b));
    QCOMPARE(readAll(b), QByteArray("old index"));
    const QString busyDir = tmp.file(QStringLiteral("busy"));
    QVERIFY(makeFile(busyDir + QStringLiteral("/inside"), "in"));
    QVERIFY(makeFile(a, "new index"));
    // A folder with content cannot be replaced by a file, and what is inside it stays.
    QVERIFY(!FileUtils::rename(a, busyDir));
    QCOMPARE(readAll(busyDir + QStringLiteral("/inside")), QByteArray("in"));

    QVERIFY(FileUtils::rename(a, b));
    QCOMPARE(readAll(b), QByteArray("new index"));
    QVERIFY(!exists(a));
    // Renaming a file onto itself keeps it.
    QVERIFY(FileUtils::rename(b, b));
    QCOMPARE(readAll(b), QByteArray("new index"));
}

// -------------------------------------------------- names, sizes and dates

void TestFileUtils::uuidFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QUuid>("uuid");
    // The file name is the UUID's 32 hex digits, without braces or dashes.
    QTest::newRow("known") << "6ba7b8109dad11d180b400c04fd430c8"
                           << QUuid(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));
    QTest::newRow("null") << "00000000000000000000000000000000" << QUuid();
}

void TestFileUtils::uuidFileNames()
{
    QFETCH(QString, fileName);
    QFETCH(QUuid, uuid);
    QCOMPARE(FileUtils::UuidToFileName(uuid), fileName);
    QCOMPARE(FileUtils::FileNameToUuid(fileName), uuid);
    // A name that is not 32 hex digits, here too short or empty, gives a null UUID.
    QVERIFY(FileUtils::FileNameToUuid(QStringLiteral("abc")).isNull());
    QVERIFY(FileUtils::FileNameToUuid(QString()).isNull());
    const QUuid fresh = QUuid::createUuid();
    // A fresh random UUID must survive the round trip, not only the fixed rows.
    QCOMPARE(FileUtils::FileNameToUuid(FileUtils::UuidToFileName(fresh)), fresh);
}

void TestFileUtils::fileSizeToString_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    // Up to 1024 bytes the text is a whole "1 KB" at least (0 gives "0 KB"); above that two
    // decimals are shown, e.g. 1536 / 1024 = "1.50 KB".
    QTest::newRow("0") << Q_UINT64_C(0) << "0 KB";
    QTest::newRow("1") << Q_UINT64_C(1) << "1 KB";
    QTest::newRow("1024") << Q_UINT64_C(1024) << "1 KB";
    QTest::newRow("1025") << Q_UINT64_C(1025) << "1.00 KB";
    QTest::newRow("1536") << Q_UINT64_C(1536) << "1.50 KB";
    // A unit changes only once the value passes 1024 of it: 1048576 is still "1024.00 KB", one
    // byte more is "1.00 MB".
    QTest::newRow("1048576") << Q_UINT64_C(1048576) << "1024.00 KB";
    QTest::newRow("1048577") << Q_UINT64_C(1048577) << "1.00 MB";
    QTest::newRow("1073741824") << Q_UINT64_C(1073741824) << "1024.00 MB";
    QTest::newRow("1610612736") << Q_UINT64_C(1610612736) << "1.50 GB";
    // GB is the largest unit, so 5 TiB is 5 × 1024 = "5120.00 GB".
    QTest::newRow("5 TiB") << Q_UINT64_C(5497558138880) << "5120.00 GB";
}

void TestFileUtils::fileSizeToString()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::FileSizeToString(bytes), text);
}

void TestFileUtils::portableFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("portable");
    QTest::newRow("plain") << "report.txt" << true;
    // Leading dots and blanks are allowed; the rows that follow refuse separators, reserved
    // characters, an empty name and a name over 255 characters.
    QTest::newRow("leading dot and blanks") << " .x. " << true;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("question") << "?" << false;
    QTest::newRow("bar") << "a|b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("star") << "*" << false;
    QTest::newRow("angles") << "<a>" << false;
    QTest::newRow("quote") << "\"" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("255") << QString(255, QLatin1Char('n')) << true;
    QTest::newRow("256") << QString(256, QLatin1Char('n')) << false;
}

void TestFileUtils::portableFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, portable);
    QCOMPARE(FileUtils::isPortableFileName(name), portable);
}

void TestFileUtils::sizes()
{
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("ten"));
    QVERIFY(makeFile(file, "0123456789"));
    QVERIFY(makeFile(tmp.file(QStringLiteral("d/a")), "abc"));
    QVERIFY(makeFile(tmp.file(QStringLiteral("d/e/b")), "abcd"));
    QVERIFY(makeFile(tmp.file(QStringLiteral("d/.hidden")), "hidden"));
    QVERIFY(makeFile(tmp.file(QStringLiteral("d/.hd/c")), "in hidden folder"));
    // The link points back at the temporary folder, so a size walk that followed it would never
    // end.
    QVERIFY(makeLink(tmp.path(), tmp.file(QStringLiteral("d/loop"))));

    // "." and ".." in the list are skipped, leaving only the ten bytes of file.
    QCOMPARE(FileUtils::getListFileSize({QStringLiteral("."), QStringLiteral(".."), file}), qint64(10));
    // Only a (3) and e/b (4) are counted: hidden files and the hidden folder are left out and the
    // loop link is not followed.
    QCOMPARE(FileUtils::getDirSize(tmp.file(QStringLiteral("d"))), qint64(7));
    // The file's 10 bytes plus the folder's 7 give 17; the missing path adds nothing.
    QCOMPARE(FileUtils::getListFileSize({file, tmp.file(QStringLiteral("d")),
                                         tmp.file(QStringLiteral("missing"))}),
             qint64(17));
    // Asked about a folder, getFileSize gives 0.
    QCOMPARE(FileUtils::getFileSize(tmp.file(QStringLiteral("d"))), qint64(0));
    QCOMPARE(FileUtils::size(tmp.file(QStringLiteral("missing"))), qint64(0));
    QVERIFY(!FileUtils::modified(tmp.file(QStringLiteral("missing"))).isValid());
    QVERIFY(!FileUtils::created(tmp.file(QStringLiteral("missing"))).isValid());
    QVERIFY(FileUtils::created(file).isValid());
    QVERIFY(FileUtils::created(file) <= FileUtils::modified(file));

    // The extension runs from the first dot of the file name, "tar.gz"; the dot in the folder name
    // "b.c" plays no part.
    QCOMPARE(FileUtils::getFileExtention(QStringLiteral("/a/b.c/x.tar.gz")), QStringLiteral("tar.gz"));
    QCOMPARE(FileUtils::getFileName(QStringLiteral("/a/b.c/x.tar.gz")), QStringLiteral("x.tar.gz"));
    QCOMPARE(FileUtils::getFilePath(QStringLiteral("/a/b.c/x.tar.gz")), QStringLiteral("/a/b.c"));
}

void TestFileUtils::writableProbe()
{
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("f"));
    QVERIFY(makeFile(file, "content"));
    // A file is not a writable folder; the probe leaves its content and, as the final listing
    // shows, leaves no probe file behind.
    QVERIFY(!FileUtils::isWritablePath(file));
    QCOMPARE(readAll(file), QByteArray("content"));
    QVERIFY(!FileUtils::isWritablePath(tmp.file(QStringLiteral("missing"))));
    QVERIFY(FileUtils::isWritablePath(tmp.path()));
    QCOMPARE(listing(tmp.path()), QStringList{QStringLiteral("f")});
}

void TestFileUtils::tempPaths()
{
    TempDir tmp;
    const QString base = tmp.file(QStringLiteral("a/b/Vantrel"));
    // Missing parent folders are created, and a second call on an existing folder still succeeds.
    QVERIFY(FileUtils::setTempPath(base));
    QVERIFY(QFileInfo(base).isDir());
    QVERIFY(FileUtils::setTempPath(base)); // exists already
    QCOMPARE(FileUtils::getTempPath(), base);

    const QString name = FileUtils::genTempFileName();
    QVERIFY(name.startsWith(base + QStringLiteral("/{")));
    QVERIFY(name.endsWith(QStringLiteral("}.tmp")));
    QVERIFY(!exists(name));
    // mid drops the base and its slash and chopped(4) drops ".tmp", leaving the braced UUID to
    // parse.
    QVERIFY(!QUuid(name.mid(base.size() + 1).chopped(4)).isNull());

    const QString unique = FileUtils::makeUniqueTempPath();
    QVERIFY(unique.startsWith(base + QStringLiteral("/{")));
    QVERIFY(QFileInfo(unique).isDir());
    QVERIFY(unique != FileUtils::makeUniqueTempPath());
    // Points back at the system temporary folder, since the one set here is deleted with TempDir.
    FileUtils::setTempPath(QDir::tempPath());
}

void TestFileUtils::modificationTimeCorrection()
{
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("f"));
    QVERIFY(makeFile(file, "x"));

    // A volume that keeps even seconds only, as FAT does.
    QList<qint64> asked;
    // Stores each time rounded down to an even second, as a FAT volume would, and records every
    // time asked for.
    FileUtils::setTimeSetter([&](const QByteArray &path, qint64 seconds) {
        asked << seconds;
        timespec t[2];
        t[0].tv_sec = time_t(seconds & ~qint64(1));
        t[0].tv_nsec = 0;
        t[1] = t[0];
        return ::utimensat(AT_FDCWD, path.constData(), t, 0) == 0 ? 0 : -1;
    });
    const QDateTime wanted(QDate(2024, 5, 6), QTime(12, 0, 1));
    const qint64 s = wanted.toSecsSinceEpoch();
    QCOMPARE(FileUtils::setModificationTime(file, wanted), 0);
    // 12:00:01 is an odd second s: the setter stores s - 1, the read-back differs, so the helper
    // asks again for s + 1, which is even and kept.
    QCOMPARE(asked, (QList<qint64>{s, s + 1}));
    QCOMPARE(QFileInfo(file).lastModified().toSecsSinceEpoch(), s + 1);

    // An even second needs no correction.
    asked.clear();
    QCOMPARE(FileUtils::setModificationTime(file, wanted.addSecs(1)), 0);
    // s + 1 is even, so it is stored as asked and needs only one call.
    QCOMPARE(asked, QList<qint64>{s + 1});

    FileUtils::setTimeSetter(nullptr);
    // A missing file gives -1.
    QCOMPARE(FileUtils::setModificationTime(tmp.file(QStringLiteral("missing")), wanted), -1);
    // A null date leaves the file's time alone.
    QCOMPARE(FileUtils::setModificationTime(file, QDateTime()), -1);
    QCOMPARE(QFileInfo(file).lastModified().toSecsSinceEpoch(), s + 1);
}

void TestFileUtils::modificationTimeOutside32Bits_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::newRow("2001") << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    QTest::newRow("before 1970") << QDateTime(QDate(1965, 7, 1), QTime(8, 0, 0), Qt::UTC);
    QTest::newRow("after 2106") << QDateTime(QDate(2200, 1, 1), QTime(0, 0, 0), Qt::UTC);
}

void TestFileUtils::modificationTimeOutside32Bits()
{
    QFETCH(QDateTime, time);
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("f"));
    QVERIFY(makeFile(file, "x"));
    // Dates before 1970 and after 2106 lie outside a 32-bit seconds count, so both the lower-level
    // setter and setModificationTime must pass the full value.
    QCOMPARE(set_file_modification_time(file, time, 0), 0);
    QCOMPARE(QFileInfo(file).lastModified().toSecsSinceEpoch(), time.toSecsSinceEpoch());
    QCOMPARE(FileUtils::setModificationTime(file, time.addSecs(3)), 0);
    QCOMPARE(FileUtils::modified(file).toSecsSinceEpoch(), time.toSecsSinceEpoch() + 3);
}

// ---------------------------------------------------------------- volumes

void TestFileUtils::mountPoints_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<int>("type");
    // The table comes from mounts_volumes.txt; returned mount points end in a slash, and -1 in the
    // type column marks a lookup that must fail.
    QTest::newRow("on the flash drive") << "/media/usb/docs/a.txt" << "/media/usb/" << int(FileUtils::FAT);
    QTest::newRow("the mount point itself") << "/media/usb" << "/media/usb/" << int(FileUtils::FAT);
    // "/media/usb2" shares only a text prefix with "/media/usb", so it falls back to the root.
    QTest::newRow("sibling name sharing a prefix") << "/media/usb2/x" << "/" << int(FileUtils::Other);
    QTest::newRow("escaped blank, msdos") << "/media/My Drive/f" << "/media/My Drive/" << int(FileUtils::FAT);
    QTest::newRow("longest match, exfat") << "/media/usb/inner/x" << "/media/usb/inner/"
                                          << int(FileUtils::Other);
    QTest::newRow("later mount on top wins") << "/mnt/stack/x" << "/mnt/stack/" << int(FileUtils::Other);
    QTest::newRow("root") << "/home/me" << "/" << int(FileUtils::Other);
    QTest::newRow("root itself") << "/" << "/" << int(FileUtils::Other);
    // A relative path has no mount point, so the lookup fails.
    QTest::newRow("relative") << "media/usb/a" << QString() << -1;
}

void TestFileUtils::mountPoints()
{
    QFETCH(QString, path);
    QFETCH(QString, mountPoint);
    QFETCH(int, type);
    MountTable::setTablePath(dataPath(QStringLiteral("mounts_volumes.txt")));

    QString mp = QStringLiteral("unchanged");
    const bool failed = type < 0;
    // getMountPoint and getFileSystemType return true when they fail, as the comparison with
    // failed shows.
    QCOMPARE(FileUtils::getMountPoint(path, mp), failed);
    QCOMPARE(mp, failed ? QStringLiteral("unchanged") : mountPoint);
    // On failure the result is left as it was, whatever it held.
    for (const auto before : {FileUtils::FAT, FileUtils::Other}) {
        // Starting from both types means a result that merely equals the starting value cannot
        // pass by chance.
        FileUtils::QELFileSystemType fs = before;
        QCOMPARE(FileUtils::getFileSystemType(path, &fs), failed);
        QCOMPARE(int(fs), failed ? int(before) : type);
    }
}

void TestFileUtils::unreadableMountTable()
{
    TempDir tmp;
    MountTable::setTablePath(tmp.file(QStringLiteral("no-such-table")));
    QString mp;
    FileUtils::QELFileSystemType fs = FileUtils::Other;
    // A table that cannot be read is reported as a failure by both helpers.
    QVERIFY(FileUtils::getMountPoint(QStringLiteral("/home"), mp));
    QVERIFY(FileUtils::getFileSystemType(QStringLiteral("/home"), &fs));
    QVERIFY(mp.isEmpty());

    // The kernel's own table knows the root, unless this runs in a chroot or
    // a container whose table does not list "/".
    MountTable::setTablePath(QString());
    bool rootListed = false;
    // Scans the kernel's table for a "/" entry so the test can skip where the root is not listed.
    for (const MountEntry &e : MountTable::entries())
        rootListed = rootListed || e.mountPoint == QLatin1String("/");
    if (!rootListed)
        QSKIP("the kernel's mount table does not list \"/\" here (a chroot)");
    // False means success here: "/" is its own mount point and comes back as just "/".
    QVERIFY(!FileUtils::getMountPoint(QStringLiteral("/"), mp));
    QCOMPARE(mp, QStringLiteral("/"));
}

QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
