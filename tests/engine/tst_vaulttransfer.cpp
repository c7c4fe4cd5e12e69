// Adding local files and folders to a vault and saving vault items back out,
// against real vault folders and the real crypto worker.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/fileutils.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "engine/vaulttransfer.h"
#include "support/testsupport.h"

using TestSupport::makeFile;
using TestSupport::readAll;

namespace
{
// Answers questions from a script and records every box.
struct ScriptedUi : TransferPrompter {
    // One recorded box: its icon, its text, its button labels, and whether it came from
    // plainMessage, which has no buttons and expects no answer.
    struct Box {
        Icon icon;
        QString text;
        QStringList labels;
        bool plain;
    };
    // Every box in order of arrival. Tests clear it between phases so that count() sees only the
    // boxes of the phase being checked.
    QList<Box> boxes;
    // Script for questions with more than one button: it gets the text and labels and returns the
    // index of the chosen button. When it is unset, message() returns -1.
    std::function<int(const QString &text, const QStringList &labels)> answer;
    // Set by cancel() and reset by beginProgress(), so each new progress run starts uncancelled; a
    // cancel must therefore come while that run is going.
    bool cancelled = false;
    // Reported by isLocked(). Tests set it to stand for the login page, where the transfer is
    // expected to ask nothing.
    bool locked = false;
    // When set, cancel() also raises the worker's own cancel flag, so a running crypto job stops
    // and not only the prompter's state.
    QELCryptoThread *worker = nullptr;
    // Both are set to the batch total by beginProgress; remain then follows setRemainSize and is
    // read back through remainSize().
    quint64 remain = 0;
    quint64 total = 0;
    // The percent flag of each beginProgress call, in order; perItemPercent compares the whole
    // sequence.
    QList<bool> perItem;
    QStringList tasks;
    // Hook run on each setTask, after the file is recorded, so a test can act at the moment a
    // given file's job starts.
    std::function<void(const QString &file)> onTask;

    // Records the box first, then answers it. A box with a single label counts as acknowledged
    // with index 0 without consulting the script, so answer only ever sees real choices.
    int message(Icon icon, const QString &, const QString &text, const QStringList &labels) override
    {
        boxes.append({icon, text, labels, false});
        if (labels.size() == 1)
            return 0;
        return answer ? answer(text, labels) : -1;
    }
    // Recorded with empty labels and plain set to true; nothing is returned, so the script is
    // never consulted.
    void plainMessage(Icon icon, const QString &, const QString &text) override
    {
        boxes.append({icon, text, {}, true});
    }
    QString windowTitle() const override { return QStringLiteral("Vantrel"); }
    bool isLocked() const override { return locked; }
    // Besides recording the flag, this clears cancelled and sets both remain and total to t. A
    // cancel left over from an earlier run is therefore forgotten.
    void beginProgress(quint64 t, bool percent) override
    {
        perItem << percent;
        cancelled = false;
        total = remain = t;
    }
    // Only the file argument is kept; the first argument is ignored.
    void setTask(const QString &, const QString &file) override
    {
        tasks.append(file);
        if (onTask)
            onTask(file);
    }
    // The progress setters below are no-ops: these tests check outcomes, not bar values.
    void setCurItemSize(quint64) override {}
    void setItemValue(int) override {}
    void setMainValue(int) override {}
    quint64 remainSize() const override { return remain; }
    void setRemainSize(quint64 size) override { remain = size; }
    bool isCancelled() const override { return cancelled; }
    void cancel() override
    {
        cancelled = true;
        if (worker)
            worker->setCancel(true);
    }

    // Counts the boxes whose text contains part, case-sensitively. For example, "already contains
    // a file name" counts replace questions, and a box mentioning it twice still counts once.
    int count(const QString &part) const
    {
        int n = 0;
        for (const Box &b : boxes)
            n += b.text.contains(part) ? 1 : 0;
        return n;
    }
};

// A worker whose cancel arrives after its job's last check, before anyone
// looked at the outcome: the job itself is complete.
struct LateCancelWorker : QELCryptoThread {
    // Runs the whole job through the base class, then raises the cancel flag. The flag is thus set
    // after every check inside the job, but before the transfer looks at the outcome.
    void run() override
    {
        QELCryptoThread::run();
        setCancel(true);
    }
};

} // namespace

// Each test slot gets a fresh temp folder, worker, prompter and transfer from init(), and
// cleanup() drops every vault before freeing them.
class TestVaultTransfer : public QObject
{
    Q_OBJECT

private slots:
    // The prompter is given the worker before the transfer is built, so cancel() can reach the
    // running job. connectWorker() wires the worker's signals into the transfer.
    void init();
    void cleanup();

    void rules_data();
    void rules();
    void fsLimit_data();
    void fsLimit();

    void roundTripThroughReload();
    void hiddenAndLinkedSourcesAreNeverRemoved();
    void linkLoopEnds();
    void replaceByLetterCase();
    void yesToAllCoversTheBatch();
    void cancelLeavesConsistentVault();
    void sizeLimitAndFullDisk();
    void freeSpaceReadAgainNearTheLimit();
    void manySmallFilesAllInPlace();
    void copyNotPutInPlaceTakesItsItem();
    void colonNameSkipsOnlyThatFile();
    void sameNamedFolderIsNotFilled();
    void saveOutStaysInsideDestination();
    void damagedCopyKeepsLocalFileAndOffersDeletion();
    void localWriteFailureOffersNoDeletion();
    void fullDiskDuringSaveKeepsOldFile();
    void perItemPercent();
    void cancelDuringSave();
    void onlyRegularFilesAreRead();
    void saveOutNeverWritesThroughLinks();
    void deletionTakesTheExactItem();
    void lateCancelKeepsTheFinishedCopy();

private:
    // Vaults from makeVault are owned by the file system singleton and go away in cleanup().
    QELVault *makeVault(const QString &name);
    QELFile *addText(QELItemContainer *c, const QString &name, const QByteArray &data);

    // All four are created in init() and deleted in cleanup(), so none outlives a slot.
    TestSupport::TempDir *m_dir = nullptr;
    QELCryptoThread *m_worker = nullptr;
    ScriptedUi *m_ui = nullptr;
    VaultTransfer *m_transfer = nullptr;
    // Counter shared by makeVault and addText, so every vault folder and every source folder gets
    // its own path, e.g. vault1 and then src-2.
    int m_n = 0;
};

void TestVaultTransfer::init()
{
    m_dir = new TestSupport::TempDir;
    m_worker = new QELCryptoThread;
    m_ui = new ScriptedUi;
    m_ui->worker = m_worker;
    m_transfer = new VaultTransfer(m_worker, m_ui);
    m_transfer->connectWorker();
}

void TestVaultTransfer::cleanup()
{
    // Vaults are removed first, while the transfer and worker they were used with still exist; the
    // temp folder holding their files is deleted last.
    QELFileSystem::getInstance()->removeAll();
    delete m_transfer;
    delete m_ui;
    delete m_worker;
    delete m_dir;
}

// Creates the folder before addVault. The heartbeat timer is stopped so no timed work runs during
// the test. File system type 1 is the one the fsLimit rows never refuse for size, and
// setLoaded(true) lets items be added without a load.
QELVault *TestVaultTransfer::makeVault(const QString &name)
{
    const QString folder = m_dir->path() + "/vault" + QString::number(++m_n);
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        name, folder, QELCipherAES512, TestSupport::patternKey()));
    v->heartbeatTimer()->stop();
    v->fileSystemType = FileUtils::QELFileSystemType(1);
    v->setLoaded(true);
    return v;
}

// Writes data under a fresh src-N folder so the source's base name equals name, then encrypts it
// with ask false. Returns the item looked up by name, or nullptr when encryptFile reports failure.
QELFile *TestVaultTransfer::addText(QELItemContainer *c, const QString &name,
                                    const QByteArray &data)
{
    const QString src = m_dir->path() + "/src-" + QString::number(++m_n) + "/" + name;
    makeFile(src, data);
    bool ask = false;
    if (!m_transfer->encryptFile(c, src, ask, name))
        return nullptr;
    return static_cast<QELFile *>(c->getItem(name));
}

// Each row gives a destination and an item name, the joined target path, whether the name is safe,
// and whether the target lies inside the destination. The trailing-slash row shows no doubled
// slash: "/x/" and "a.txt" give "/x/a.txt".
void TestVaultTransfer::rules_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("safe");
    QTest::addColumn<bool>("inside");
    QTest::newRow("root") << "/"
                          << "a.txt"
                          << "/a.txt" << true << true;
    QTest::newRow("folder") << "/x"
                            << "a.txt"
                            << "/x/a.txt" << true << true;
    QTest::newRow("trailing slash") << "/x/"
                                    << "a.txt"
                                    << "/x/a.txt" << true << true;
    QTest::newRow("dot dot") << "/x/y"
                             << ".."
                             << "/x/y/.." << false << false;
    QTest::newRow("dot") << "/x/y"
                         << "."
                         << "/x/y/." << false << false;
    QTest::newRow("slash") << "/x"
                           << "../etc"
                           << "/x/../etc" << false << false;
    // An empty name yields "/x/", the destination itself, which counts neither as safe nor as
    // inside.
    QTest::newRow("empty") << "/x"
                           << ""
                           << "/x/" << false << false;
    // A name with an embedded NUL joins to a target that is inside, so only isSafeItemName rejects
    // it.
    QTest::newRow("nul") << "/x" << QString("a") + QChar(0) + "b"
                         << QString("/x/a") + QChar(0) + "b" << false << true;
}

// The three static helpers are checked independently on each row; none depends on a vault.
void TestVaultTransfer::rules()
{
    QFETCH(QString, destination);
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(bool, safe);
    QFETCH(bool, inside);
    QCOMPARE(VaultTransfer::targetPath(destination, name), target);
    QCOMPARE(VaultTransfer::isSafeItemName(name), safe);
    QCOMPARE(VaultTransfer::isInside(destination, target), inside);
}

// 4294967295 is 2^32-1. Only type 0 refuses 2^32, while type 1 accepts both sizes.
void TestVaultTransfer::fsLimit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<bool>("refused");
    QTest::newRow("fat at limit") << 0 << quint64(4294967295ull) << false;
    QTest::newRow("fat over limit") << 0 << quint64(4294967296ull) << true;
    QTest::newRow("other at limit") << 1 << quint64(4294967295ull) << false;
    QTest::newRow("other over limit") << 1 << quint64(4294967296ull) << false;
}

void TestVaultTransfer::fsLimit()
{
    QFETCH(int, type);
    QFETCH(quint64, size);
    QFETCH(bool, refused);
    QCOMPARE(VaultTransfer::exceedsFsLimit(FileUtils::QELFileSystemType(type), size), refused);
}

// A folder tree with nested folders, empty files and names with spaces and
// other scripts goes in, survives saving, unloading and loading the vault,
// and comes back out byte for byte.
void TestVaultTransfer::roundTripThroughReload()
{
    const QString src = m_dir->path() + "/Fotos und Bilder";
    QVERIFY(TestSupport::makeMixedTree(src));
    const QString single = m_dir->path() + "/loose file.txt";
    makeFile(single, "loose");

    // The count of 5 covers the tree from makeMixedTree plus the loose file. An empty box list
    // proves that no question or error was shown.
    QELVault *v = makeVault("V");
    const auto added = m_transfer->addPaths(v, {src, single});
    QVERIFY(added.complete);
    QVERIFY(!added.cancelled);
    QCOMPARE(v->getVaultItemCount(), 5);
    QCOMPARE(m_ui->boxes.size(), 0);
    QCOMPARE(v->save(), 0);

    // After unload the vault lists nothing, so the later count of 5 can only come from the saved
    // index read back by load().
    v->unload();
    QCOMPARE(v->getItemCount(), 0);
    QCOMPARE(v->load(), 0);
    v->setLoaded(true);
    QCOMPARE(v->getVaultItemCount(), 5);

    const QString out = m_dir->path() + "/out";
    QDir().mkpath(out);
    QList<QELItem *> items = {v->getItem(QStringLiteral("/Fotos und Bilder")),
                              v->getItem(QStringLiteral("/loose file.txt"))};
    QVERIFY(items[0] && items[1]);
    // Saves the reloaded items out; the listing and byte comparisons then cover names, nesting and
    // every file's content.
    const auto saved = m_transfer->saveItems(items, out);
    QVERIFY(saved.complete);

    QCOMPARE(TestSupport::treeListing(out + "/Fotos und Bilder"), TestSupport::treeListing(src));
    QCOMPARE(TestSupport::folderBytes(out + "/Fotos und Bilder"), TestSupport::folderBytes(src));
    QCOMPARE(readAll(out + "/loose file.txt"), QByteArray("loose"));
}

// Only what went into the vault is offered for removal: hidden files, and
// anything reached through a link, stay.
void TestVaultTransfer::hiddenAndLinkedSourcesAreNeverRemoved()
{
    const QString src = m_dir->path() + "/tree";
    makeFile(src + "/keep.txt", "k");
    makeFile(src + "/.hidden", "h");
    makeFile(src + "/sub/inner.txt", "i");
    const QString outside = m_dir->path() + "/outside";
    makeFile(outside + "/target.txt", "precious");
    makeFile(outside + "/dir/x.txt", "x");
    // One link to a file and one to a folder, both outside the tree, check that removal never
    // follows a link.
    QVERIFY(QFile::link(outside + "/target.txt", src + "/link.txt"));
    QVERIFY(QFile::link(outside + "/dir", src + "/linkdir"));

    QELVault *v = makeVault("V");
    // The hidden file is left out of the vault, but the linked folder's contents are read through
    // the link.
    QVERIFY(m_transfer->addPaths(v, {src}).complete);
    QVERIFY(!v->getItem(QStringLiteral("/tree/.hidden")));
    QVERIFY(v->getItem(QStringLiteral("/tree/linkdir/x.txt")));

    // Removes every path the plan offers. Afterwards the hidden file and both link targets
    // survive, while link.txt is no longer a link: the link entry itself went.
    const QStringList plan = m_transfer->removalPlan();
    for (const QString &p : plan)
        QVERIFY(VaultTransfer::removeSourceEntry(p));

    QCOMPARE(readAll(src + "/.hidden"), QByteArray("h"));
    QCOMPARE(readAll(outside + "/target.txt"), QByteArray("precious"));
    QCOMPARE(readAll(outside + "/dir/x.txt"), QByteArray("x"));
    QVERIFY(!QFileInfo::exists(src + "/keep.txt"));
    QVERIFY(!QFileInfo::exists(src + "/sub"));
    QVERIFY(!QFileInfo(src + "/link.txt").isSymLink());
    QVERIFY(QFileInfo::exists(src)); // still holds the hidden file
}

void TestVaultTransfer::linkLoopEnds()
{
    const QString src = m_dir->path() + "/loop";
    makeFile(src + "/a.txt", "a");
    // "again" points back at the folder itself and "up" at the temp folder that contains it;
    // following either without a stop would recurse forever.
    QVERIFY(QFile::link(src, src + "/again"));
    QVERIFY(QFile::link(m_dir->path(), src + "/up"));

    QELVault *v = makeVault("V");
    bool ask = true;
    // The add reports failure because of the loops, yet the regular file still goes in and "again"
    // never becomes a folder item.
    QVERIFY(!m_transfer->encryptDir(v, src, ask, "loop"));
    QVERIFY(v->getItem(QStringLiteral("/loop/a.txt")));
    QVERIFY(!v->getItem(QStringLiteral("/loop/again")));
}

void TestVaultTransfer::replaceByLetterCase()
{
    QELVault *v = makeVault("V");
    // The id and the physical copy path are kept so that the replace can be shown to reuse the
    // same item.
    QELFile *old = addText(v, "Report.PDF", "old content");
    QVERIFY(old);
    const QUuid id = old->GetId();
    const QString copy = old->getFullPhysicalFileName();

    const QString local = m_dir->path() + "/new/report.pdf";
    makeFile(local, "new content, longer");
    // Index 0 is the replace answer; "report.pdf" clashes with "Report.PDF" because names are
    // compared without letter case.
    m_ui->answer = [](const QString &, const QStringList &) { return 0; };
    bool ask = true;
    QVERIFY(m_transfer->encryptFile(v, local, ask, "report.pdf"));
    QCOMPARE(m_ui->count("already contains a file name"), 1);
    QCOMPARE(v->getItemCount(), 1);
    auto *item = static_cast<QELFile *>(v->getItemAt(0));
    // The item keeps its id and its original display case, and takes the new length: "new content,
    // longer" is 19 bytes.
    QCOMPARE(item->GetId(), id);
    QCOMPARE(item->GetDisplayName(), QStringLiteral("Report.PDF"));
    QCOMPARE(item->GetOriginalSize(), quint64(19));
    const QString out = m_dir->path() + "/o";
    QDir().mkpath(out);
    QVERIFY(m_transfer->saveItems({item}, out).complete);
    QCOMPARE(readAll(out + "/Report.PDF"), QByteArray("new content, longer"));

    // A replace that fails (the source cannot be read) keeps the old copy.
    const QByteArray before = readAll(copy);
    // A file is created and removed first, then replaced by a link to a missing target; the
    // dangling link makes the source unreadable.
    const QString gone = m_dir->path() + "/new/REPORT.pdf";
    makeFile(gone, "x");
    QFile::remove(gone);
    QVERIFY(QFile::link(m_dir->path() + "/nowhere", gone)); // dangling link
    ask = false;
    // With ask false no question is shown. The failed read leaves the old copy's bytes and the
    // recorded size of 19 untouched.
    QVERIFY(!m_transfer->encryptFile(v, gone, ask, "REPORT.pdf"));
    QCOMPARE(readAll(copy), before);
    QCOMPARE(item->GetOriginalSize(), quint64(19));
}

void TestVaultTransfer::yesToAllCoversTheBatch()
{
    QELVault *v = makeVault("V");
    const QString src = m_dir->path() + "/d";
    makeFile(src + "/a.txt", "1");
    makeFile(src + "/sub/b.txt", "2");
    const QString loose = m_dir->path() + "/c.txt";
    makeFile(loose, "3");
    // The first pass adds three new items, so no question is shown.
    QVERIFY(m_transfer->addPaths(v, {src, loose}).complete);

    makeFile(src + "/a.txt", "1b");
    makeFile(src + "/sub/b.txt", "2b");
    makeFile(loose, "3b");
    m_ui->boxes.clear();
    // Index 1 answers the first clash for the whole batch: one question covers all three changed
    // files, and the item count stays 3.
    m_ui->answer = [](const QString &, const QStringList &) { return 1; };
    QVERIFY(m_transfer->addPaths(v, {src, loose}).complete);
    QCOMPARE(m_ui->count("already contains a file name"), 1);
    QCOMPARE(v->getVaultItemCount(), 3);

    // Over the login page nothing is asked: the clash is skipped.
    m_ui->boxes.clear();
    m_ui->locked = true;
    bool ask = true;
    // While locked the clash is not asked; the file is skipped and encryptFile returns false
    // without a box.
    QVERIFY(!m_transfer->encryptFile(v, loose, ask, "c.txt"));
    QCOMPARE(m_ui->boxes.size(), 0);
    m_ui->locked = false;

    // " No " for one file inside a folder: the rest goes in, the folder fails.
    makeFile(src + "/z.txt", "z");
    m_ui->boxes.clear();
    // Index 2 declines each clash. a.txt and sub/b.txt are asked about separately, giving two
    // questions, while the new z.txt still goes in and the folder reports incomplete.
    m_ui->answer = [](const QString &, const QStringList &) { return 2; };
    const auto r = m_transfer->addPaths(v, {src});
    QVERIFY(!r.complete);
    QVERIFY(v->getItem(QStringLiteral("/d/z.txt")));
    QCOMPARE(m_ui->count("already contains a file name"), 2);
}

// Cancel while the third of five files runs: files one and two stay, the
// third is taken out, four and five are never touched, and everything the
// vault lists still decrypts.
void TestVaultTransfer::cancelLeavesConsistentVault()
{
    // The 48 MiB third file makes its job long enough for a progress signal to arrive while it
    // runs.
    const QString src = m_dir->path() + "/five";
    for (int i = 1; i <= 5; ++i)
        makeFile(src + QString("/f%1.bin").arg(i),
                 QByteArray(i == 3 ? 48 * 1024 * 1024 : 1000, char('0' + i)));
    QELVault *v = makeVault("V");
    // Cancels from the worker's progress signal only once the job for f3.bin has started.
    connect(m_worker, &QELCryptoThread::progress, this, [this](int) {
        if (m_worker->source().endsWith("f3.bin"))
            m_ui->cancel();
    });

    bool ask = true;
    QVERIFY(!m_transfer->encryptDir(v, src, ask, "five"));
    QVERIFY(m_ui->cancelled);
    QCOMPARE(m_ui->count("cancelled by the user"), 1);
    auto *folder = static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/five")));
    QVERIFY(folder);
    QStringList names;
    // Only f1 and f2 remain: f3 was taken out and f4 and f5 were never started.
    for (int i = 0; i < folder->getItemCount(); ++i)
        names << folder->getItemAt(i)->GetDisplayName();
    QCOMPARE(names, QStringList({"f1.bin", "f2.bin"}));

    // Only the copies of listed items are in the vault folder.
    int copies = 0;
    // Counts the files with 32-character names under the vault folder; exactly two means f3's
    // partial copy left nothing behind.
    QDirIterator it(v->getFullPhysicalVaultPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        copies += it.fileName().size() == 32 ? 1 : 0;
    }
    QTRY_COMPARE(copies, 2);

    const QString out = m_dir->path() + "/o";
    QDir().mkpath(out);
    // cancel() raised the worker's flag as well, and beginProgress resets only the prompter's
    // flag, so the worker's is cleared by hand before saving.
    m_worker->setCancel(false);
    const auto saved = m_transfer->saveItems({folder}, out);
    QVERIFY(saved.complete);
    QCOMPARE(readAll(out + "/five/f2.bin"), QByteArray(1000, '2'));
}

// A file over the size limit costs only that file; a full disk ends the
// batch, but an empty file never counts against the space.
void TestVaultTransfer::sizeLimitAndFullDisk()
{
    QELVault *v = makeVault("V");
    // Type 0 with a limit of 10 bytes: the limit is inclusive, so 11 bytes are refused and 10
    // accepted, as in the fsLimit rows.
    v->fileSystemType = FileUtils::QELFileSystemType(0);
    m_transfer->setFatSizeLimit(10);
    const QString big = m_dir->path() + "/big.bin";
    const QString small = m_dir->path() + "/small.bin";
    makeFile(big, QByteArray(11, 'b'));
    makeFile(small, QByteArray(10, 's'));
    auto r = m_transfer->addPaths(v, {big, small});
    QVERIFY(!r.complete);
    QVERIFY(!r.cancelled);
    QCOMPARE(m_ui->count("not possible to encrypt"), 1);
    QVERIFY(!v->getItem(QStringLiteral("/big.bin")));
    QVERIFY(v->getItem(QStringLiteral("/small.bin")));

    // With zero free space the empty file still goes in, because zero bytes never count. The next
    // file ends the batch as cancelled, so small.bin, already in the vault, never raises a clash
    // question.
    m_transfer->setFreeSpace([](const QString &) { return qint64(0); });
    const QString empty = m_dir->path() + "/empty.bin";
    makeFile(empty);
    m_ui->boxes.clear();
    r = m_transfer->addPaths(v, {empty, big, small});
    QVERIFY(r.cancelled);
    QCOMPARE(m_ui->count("disk is full"), 1);
    QVERIFY(v->getItem(QStringLiteral("/empty.bin")));
    QCOMPARE(m_ui->count("already contains"), 0); // small.bin never reached
}

// A batch reads the free space once while there is plenty, but near the
// limit before every file: a disk that fills up during the batch still ends
// it with the full-disk message.
void TestVaultTransfer::freeSpaceReadAgainNearTheLimit()
{
    QELVault *v = makeVault("V");
    const QString src = m_dir->path() + "/many";
    for (int i = 0; i < 20; ++i)
        makeFile(src + QString("/f%1.bin").arg(i, 2, 10, QLatin1Char('0')), QByteArray(100, 'x'));
    int reads = 0;
    // 1 << 40 bytes (1 TiB) is plenty, so twenty 100-byte files need a single reading.
    m_transfer->setFreeSpace([&](const QString &) {
        ++reads;
        return qint64(1) << 40;
    });
    QVERIFY(m_transfer->addPaths(v, {src}).complete);
    QCOMPARE(reads, 1);

    // 64 MiB: every file asks again; the disk "fills" at the
    // fifth reading.
    reads = 0;
    // 64 << 20 is 64 MiB, treated as near the limit, so each file reads again. Readings one to
    // four return 64 MiB and the fifth returns 50 bytes, below a 100-byte file: four files go in
    // and the fifth ends the batch.
    m_transfer->setFreeSpace([&](const QString &) {
        ++reads;
        return reads < 5 ? qint64(64 << 20) : qint64(50);
    });
    const QString more = m_dir->path() + "/more";
    for (int i = 0; i < 8; ++i)
        makeFile(more + QString("/g%1.bin").arg(i), QByteArray(100, 'y'));
    const auto r = m_transfer->addPaths(v, {more});
    QVERIFY(r.cancelled);
    QCOMPARE(reads, 5);
    QCOMPARE(m_ui->count("disk is full"), 1);
    QCOMPARE(static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/more")))->getItemCount(),
             4);
}

// Small files' copies are put in place in groups: after the batch every item
// has its copy, of the size it records, and every source is listed as done.
void TestVaultTransfer::manySmallFilesAllInPlace()
{
    QELVault *v = makeVault("V");
    const QString src = m_dir->path() + "/many";
    // File sizes run from 0 to 149 bytes, so the empty-file case is covered too.
    const int count = 150; // more than one group
    for (int i = 0; i < count; ++i)
        makeFile(src + QString("/f%1.bin").arg(i, 3, 10, QLatin1Char('0')), QByteArray(i, 'z'));
    const auto r = m_transfer->addPaths(v, {src});
    QVERIFY(r.complete);
    auto *folder = static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/many")));
    QCOMPARE(folder->getItemCount(), count);
    for (int i = 0; i < count; ++i) {
        auto *file = qobject_cast<QELFile *>(folder->getItemAt(i));
        QVERIFY(file);
        const QFileInfo copy(file->getFullPhysicalFileName());
        QVERIFY2(copy.isFile(), qPrintable(file->GetName()));
        QCOMPARE(quint64(copy.size()), file->GetCurrentSize());
        // Each vault copy is 512 bytes longer than its plain content, e.g. 149 bytes become 661.
        QCOMPARE(file->GetCurrentSize(), file->GetOriginalSize() + 512);
    }
    // Sources are listed in the order they were done, from f000 to f149.
    QCOMPARE(m_transfer->encryptedFiles().size(), count);
    QCOMPARE(m_transfer->encryptedFiles().constFirst(), src + "/f000.bin");
    QCOMPARE(m_transfer->encryptedFiles().constLast(), src + "/f149.bin");
}

// A copy that cannot be put in place (its folder vanished meanwhile) takes
// its new item with it, is reported, and its source is not listed as done (a
// move must not remove it); the others of the batch stay.
void TestVaultTransfer::copyNotPutInPlaceTakesItsItem()
{
    QELVault *v = makeVault("V");
    const QString src = m_dir->path() + "/three";
    for (const char *name : {"a.bin", "b.bin", "c.bin"})
        makeFile(src + "/" + name, QByteArray(100, name[0]));
    QString gone;
    QStringList lost;
    // Runs when c.bin's job starts. By then a.bin's copy is still not at its final path, and the
    // folder that would hold it is deleted.
    m_ui->onTask = [&](const QString &file) {
        if (!file.endsWith("c.bin"))
            return;
        auto *folder = static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/three")));
        auto *a = qobject_cast<QELFile *>(folder->getItem(QStringLiteral("a.bin")));
        QVERIFY(a && !QFileInfo::exists(a->getFullPhysicalFileName())); // not in place yet
        gone = QFileInfo(a->getFullPhysicalFileName()).absolutePath();
        // b.bin may share the folder (one chance in 256).
        for (const char *name : {"a.bin", "b.bin"}) {
            auto *f = qobject_cast<QELFile *>(folder->getItem(QLatin1String(name)));
            if (QFileInfo(f->getFullPhysicalFileName()).absolutePath() == gone)
                lost << QLatin1String(name);
        }
        QVERIFY(QDir(gone).removeRecursively());
    };
    const auto r = m_transfer->addPaths(v, {src});
    QVERIFY(!r.complete);
    QVERIFY(!gone.isEmpty());
    QCOMPARE(m_ui->count("Encryption failed."), 1);
    auto *folder = static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/three")));
    // A lost file has no item and is not listed as done; every other file keeps its item and a
    // copy on disk.
    for (const char *name : {"a.bin", "b.bin", "c.bin"}) {
        const bool isLost = lost.contains(QLatin1String(name));
        auto *f = qobject_cast<QELFile *>(folder->getItem(QLatin1String(name)));
        QCOMPARE(f == nullptr, isLost);
        QCOMPARE(m_transfer->encryptedFiles().contains(src + "/" + name), !isLost);
        if (f)
            QVERIFY(QFileInfo::exists(f->getFullPhysicalFileName()));
    }
}

void TestVaultTransfer::colonNameSkipsOnlyThatFile()
{
    const QString src = m_dir->path() + "/c";
    makeFile(src + "/a.txt", "a");
    makeFile(src + "/b:c.txt", "b");
    makeFile(src + "/d.txt", "d");
    QELVault *v = makeVault("V");
    // The colon name is rejected with one message and only that file is skipped; the add reports
    // incomplete.
    const auto r = m_transfer->addPaths(v, {src});
    QVERIFY(!r.complete);
    QCOMPARE(m_ui->count("Invalid file name."), 1);
    QCOMPARE(v->getVaultItemCount(), 2);

    // Saving a folder whose second file has a colon: first and third written.
    auto *folder = static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/c")));
    // The item is added under a valid name, then renamed to hold a colon; sorting puts it between
    // a.txt and d.txt.
    QELFile *colon = addText(folder, "x.txt", "x");
    QVERIFY(colon);
    colon->SetName(QStringLiteral("b:c.txt"));
    folder->sort(0, Qt::AscendingOrder);
    const QString out = m_dir->path() + "/o";
    QDir().mkpath(out);
    bool ask = true;
    // Saving writes the first and third files, reports the colon name once, and returns false for
    // the folder.
    QVERIFY(!m_transfer->decryptItem(folder, out, ask, "c"));
    QCOMPARE(TestSupport::treeListing(out), QStringList({"c/", "c/a.txt", "c/d.txt"}));
    QCOMPARE(m_ui->count("not allowed on all platforms"), 1);
}

void TestVaultTransfer::sameNamedFolderIsNotFilled()
{
    QELVault *v = makeVault("V");
    v->addFolder(QStringLiteral("Thing"));
    const QString f = m_dir->path() + "/x/thing";
    makeFile(f, "file");
    bool ask = true;
    // The file "thing" clashes with the folder "Thing" regardless of case. The add fails, and the
    // folder keeps its class id and stays empty.
    QVERIFY(!m_transfer->encryptFile(v, f, ask, "thing"));
    QCOMPARE(v->getItem(QStringLiteral("/Thing"))->GetClassID(), 2);
    QVERIFY(static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/Thing")))->getItemCount() ==
            0);
}

// Names from an index are not trusted: ".." and names with "/" write
// nothing outside the chosen folder.
void TestVaultTransfer::saveOutStaysInsideDestination()
{
    QELVault *v = makeVault("V");
    // Items are built directly with unsafe names, bypassing the add checks, the way a tampered
    // index could list them.
    auto *up = new QELFolder(v, QStringLiteral(".."));
    v->addItem(up);
    QVERIFY(addText(up, "escaped.txt", "bad"));
    auto *slash = new QELFolder(v, QStringLiteral("a/../../b"));
    v->addItem(slash);
    QVERIFY(addText(slash, "escaped2.txt", "bad"));
    QELFile *ok = addText(v, "fine.txt", "good");
    QVERIFY(ok);
    QELFile *dotdot = addText(v, "dd.txt", "bad");
    // The rename comes after the add, so the file exists under a name that the save must refuse.
    dotdot->SetName(QStringLiteral(".."));

    const QString parent = m_dir->path() + "/p";
    const QString out = parent + "/dest";
    QDir().mkpath(out);
    const auto r = m_transfer->saveItems({up, slash, ok, dotdot}, out);
    QVERIFY(!r.complete);
    // Listing the parent, not the destination, proves that nothing was written beside or above
    // dest.
    QCOMPARE(TestSupport::treeListing(parent), QStringList({"dest/", "dest/fine.txt"}));
}

void TestVaultTransfer::damagedCopyKeepsLocalFileAndOffersDeletion()
{
    QELVault *v = makeVault("V");
    QELFile *f = addText(v, "doc.txt", "vault content");
    QVERIFY(f);
    QVERIFY(v->save() == 0);
    // Damage the header.
    QFile copy(f->getFullPhysicalFileName());
    QVERIFY(copy.open(QIODevice::ReadWrite));
    copy.write(QByteArray(64, '\xEE'));
    copy.close();

    const QString out = m_dir->path() + "/o";
    makeFile(out + "/doc.txt", "my local file");
    QStringList asked;
    // Answers 0 to both questions: replace the local file, then delete the undecryptable item.
    m_ui->answer = [&asked](const QString &text, const QStringList &) {
        asked << text;
        return 0; // " Yes " to replacing, " Yes " to deleting
    };
    const auto r = m_transfer->saveItems({f}, out);
    QVERIFY(!r.complete);
    QCOMPARE(readAll(out + "/doc.txt"), QByteArray("my local file"));
    // The local file keeps its content and no temporary file is left beside it. The second
    // question is the deletion offer, which removes the item.
    QCOMPARE(TestSupport::treeListing(out), QStringList({"doc.txt"}));
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked[1].contains("is invalid and cannot be opened"));
    QCOMPARE(v->getItemCount(), 0);
}

void TestVaultTransfer::localWriteFailureOffersNoDeletion()
{
    QELVault *v = makeVault("V");
    QELFile *f = addText(v, "doc.txt", "vault content");
    QVERIFY(f);
    const QString out = m_dir->path() + "/o";
    // A folder at the target makes the local write fail, which is not the vault copy's fault, so
    // no deletion is offered and the item stays.
    QDir().mkpath(out + "/doc.txt"); // a directory stands at the target
    m_ui->answer = [](const QString &, const QStringList &) { return 0; };
    const auto r = m_transfer->saveItems({f}, out);
    QVERIFY(!r.complete);
    QCOMPARE(m_ui->count("is invalid"), 0);
    QCOMPARE(v->getItemCount(), 1);

    // Also over the login page: no deletion question whatever the cause.
    QFile::remove(f->getFullPhysicalFileName());
    QDir().rmdir(out + "/doc.txt");
    m_ui->locked = true;
    QVERIFY(!m_transfer->saveItems({f}, out).complete);
    QCOMPARE(m_ui->count("is invalid"), 0);
    QCOMPARE(v->getItemCount(), 1);
}

// A disk that fills while a file is saved over an existing one: the old file
// stays whole, the failure is reported and nothing else is left behind.
void TestVaultTransfer::fullDiskDuringSaveKeepsOldFile()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root");
    const QString mnt = m_dir->path() + "/small";
    QDir().mkpath(mnt);
    // A 1 MiB tmpfs cannot hold the 3 MiB file, so the write fails partway.
    if (::mount("tmpfs", QFile::encodeName(mnt).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("tmpfs cannot be mounted here");
    // Detaches the mount on any exit from the test, including a failed check's early return.
    struct Unmount {
        QString path;
        ~Unmount() { ::umount2(QFile::encodeName(path).constData(), MNT_DETACH); }
    } unmount{mnt};

    QELVault *v = makeVault("V");
    QELFile *f = addText(v, "big.bin", QByteArray(3 * 1024 * 1024, 'B'));
    QVERIFY(f);
    makeFile(mnt + "/big.bin", "old and whole");
    m_ui->answer = [](const QString &, const QStringList &) { return 0; };
    const auto r = m_transfer->saveItems({f}, mnt);
    QVERIFY(!r.complete);
    QCOMPARE(readAll(mnt + "/big.bin"), QByteArray("old and whole"));
    // Only big.bin is listed, holding the old content: no partial file or temporary file remains.
    // Either failure message is accepted.
    QCOMPARE(TestSupport::treeListing(mnt), QStringList({"big.bin"}));
    QVERIFY(m_ui->count("Decryption failed.") + m_ui->count("Cannot open file for write") >= 1);
    QCOMPARE(m_ui->count("is invalid"), 0);
    QCOMPARE(v->getItemCount(), 1);
}

void TestVaultTransfer::perItemPercent()
{
    QELVault *v = makeVault("V");
    const QString a = m_dir->path() + "/a.txt";
    const QString b = m_dir->path() + "/b.txt";
    const QString d = m_dir->path() + "/d";
    makeFile(a, "a");
    makeFile(b, "b");
    makeFile(d + "/c.txt", "c");
    // Index 1 covers the a.txt clash in the third add.
    m_ui->answer = [](const QString &, const QStringList &) { return 1; };
    m_transfer->addPaths(v, {a});
    m_transfer->addPaths(v, {d});
    m_transfer->addPaths(v, {a, b});
    auto *file = v->getItem(QStringLiteral("/a.txt"));
    auto *folder = v->getItem(QStringLiteral("/d"));
    const QString out = m_dir->path() + "/o";
    QDir().mkpath(out);
    m_transfer->saveItems({file}, out);
    m_transfer->saveItems({folder}, out);
    // The five runs are: one file (false), a folder (true), two files (true), saving one file
    // (false), and saving a folder (true). A lone file reports no per-item percent.
    QCOMPARE(m_ui->perItem, QList<bool>({false, true, true, false, true}));
}

// Cancel while the second of three items is saved: the first stays, the
// second leaves nothing, the third is never started.
void TestVaultTransfer::cancelDuringSave()
{
    QELVault *v = makeVault("V");
    QELFile *one = addText(v, "one.bin", QByteArray(1000, '1'));
    QELFile *two = addText(v, "two.bin", QByteArray(48 * 1024 * 1024, '2'));
    QELFile *three = addText(v, "three.bin", QByteArray(1000, '3'));
    QVERIFY(one && two && three);
    // Cancels once the job writing two.bin has started; the 48 MiB size keeps that job running
    // long enough.
    connect(m_worker, &QELCryptoThread::progress, this, [this](int) {
        if (m_worker->destination().endsWith("two.bin"))
            m_ui->cancel();
    });
    const QString out = m_dir->path() + "/o";
    QDir().mkpath(out);
    const auto r = m_transfer->saveItems({one, two, three}, out);
    QVERIFY(r.cancelled);
    QVERIFY(!r.complete);
    // Only one.bin is listed: two.bin left nothing and three.bin was never started.
    QCOMPARE(TestSupport::treeListing(out), QStringList({"one.bin"}));
}

// A FIFO (in a tree, behind a link, or chosen itself) is skipped with a
// message, never opened: the add ends and the regular files go in.
void TestVaultTransfer::onlyRegularFilesAreRead()
{
    QELVault *v = makeVault("V");
    const QString tree = m_dir->path() + "/tree";
    makeFile(tree + "/a.txt", "a");
    // Three FIFOs are met: one in the tree, one reached through to-pipe, and one chosen directly.
    // That gives three "not a regular file" messages.
    QCOMPARE(::mkfifo(QFile::encodeName(tree + "/pipe").constData(), 0600), 0);
    QVERIFY(QFile::link(tree + "/pipe", tree + "/to-pipe"));
    const QString lone = m_dir->path() + "/lone-pipe";
    QCOMPARE(::mkfifo(QFile::encodeName(lone).constData(), 0600), 0);

    const auto r = m_transfer->addPaths(v, {tree, lone});
    QVERIFY(!r.complete);
    QCOMPARE(m_ui->count("is not a regular file"), 3);
    auto *folder = qobject_cast<QELItemContainer *>(v->getItem(QStringLiteral("/tree")));
    QVERIFY(folder);
    QCOMPARE(folder->getItemCount(), 1);
    QCOMPARE(folder->getItemAt(0)->GetName(), QString("a.txt"));
    QVERIFY(!v->getItem(QStringLiteral("/lone-pipe")));
    // Nothing that was skipped may be removed afterwards.
    QVERIFY(!m_transfer->removalPlan().contains(lone));
    QVERIFY(!m_transfer->removalPlan().contains(tree + "/pipe"));

    // The worker refuses one as well, should one take a file's place.
    QFile pipe;
    // The same check applies at open time: openRegularFile refuses the FIFO.
    QVERIFY(!FileUtils::openRegularFile(pipe, lone));
}

// A link at a target is an entry of its own: replacing it replaces the link,
// a dangling one creates nothing where it points, and a folder link is refused.
void TestVaultTransfer::saveOutNeverWritesThroughLinks()
{
    QELVault *v = makeVault("V");
    QELFile *doc = addText(v, "doc.txt", "from the vault");
    QELFile *fresh = addText(v, "new.txt", "new file");
    auto *folder = static_cast<QELItemContainer *>(v->addFolder("Folder"));
    QVERIFY(addText(folder, "inner.txt", "inner"));
    QVERIFY(doc && fresh);

    const QString outside = m_dir->path() + "/outside";
    makeFile(outside + "/victim.txt", "keep me");
    QDir().mkpath(outside + "/elsewhere");
    const QString out = m_dir->path() + "/out";
    QDir().mkpath(out);
    // doc.txt links to an existing file, new.txt to a missing one, and Folder to a folder outside.
    QVERIFY(QFile::link(outside + "/victim.txt", out + "/doc.txt"));
    QVERIFY(QFile::link(outside + "/ghost.txt", out + "/new.txt"));
    QVERIFY(QFile::link(outside + "/elsewhere", out + "/Folder"));

    // Index 0 answers each replace question.
    m_ui->answer = [](const QString &, const QStringList &) { return 0; }; // replace
    const auto r = m_transfer->saveItems({doc, fresh, folder}, out);
    QVERIFY(!r.complete);
    // The link targets are untouched and ghost.txt is never created. Both file links are replaced
    // by regular files holding vault content; the folder link stays, is reported once, and makes
    // the save incomplete.
    QCOMPARE(readAll(outside + "/victim.txt"), QByteArray("keep me"));
    QVERIFY(!QFileInfo::exists(outside + "/ghost.txt"));
    QCOMPARE(TestSupport::treeListing(outside + "/elsewhere"), QStringList());
    QVERIFY(!QFileInfo(out + "/doc.txt").isSymLink());
    QCOMPARE(readAll(out + "/doc.txt"), QByteArray("from the vault"));
    QVERIFY(!QFileInfo(out + "/new.txt").isSymLink());
    QCOMPARE(readAll(out + "/new.txt"), QByteArray("new file"));
    QVERIFY(QFileInfo(out + "/Folder").isSymLink());
    QCOMPARE(m_ui->count("is a link"), 1);
}

// "Delete it from your vault" after an undecryptable file removes that file,
// not a sibling whose name differs only in letter case.
void TestVaultTransfer::deletionTakesTheExactItem()
{
    QELVault *v = makeVault("V");
    QELFile *damaged = addText(v, "doc.txt", "damaged");
    QELFile *healthy = addText(v, "other.txt", "healthy");
    QVERIFY(damaged && healthy);
    // The healthy item is renamed to differ from the damaged one only in letter case.
    healthy->SetName(QStringLiteral("DOC.TXT"));
    QFile copy(damaged->getFullPhysicalFileName());
    QVERIFY(copy.open(QIODevice::ReadWrite));
    copy.write(QByteArray(64, '\xEE'));
    copy.close();

    const QString out = m_dir->path() + "/o";
    QDir().mkpath(out);
    // Index 0 accepts deleting the undecryptable item.
    m_ui->answer = [](const QString &, const QStringList &) { return 0; }; // delete it
    QVERIFY(!m_transfer->saveItems({damaged}, out).complete);
    QCOMPARE(m_ui->count("is invalid"), 1);
    QCOMPARE(v->getItemCount(), 1);
    // The remaining item is the healthy object itself, and its copy still exists.
    QCOMPARE(v->getItemAt(0), static_cast<QELItem *>(healthy));
    QVERIFY(QFileInfo::exists(healthy->getFullPhysicalFileName()));
}

// The job finished and replaced the copy; the cancel came after its last
// check. The item takes the new copy's sizes, and a new item stays listed.
void TestVaultTransfer::lateCancelKeepsTheFinishedCopy()
{
    QELVault *v = makeVault("V");
    QELFile *old = addText(v, "doc.txt", "old");
    QVERIFY(old);
    LateCancelWorker worker;
    // A separate transfer bound to the late-cancel worker, sharing the prompter; it needs its own
    // connectWorker() call.
    VaultTransfer transfer(&worker, m_ui);
    transfer.connectWorker();
    m_ui->answer = [](const QString &, const QStringList &) { return 0; }; // replace

    const QByteArray content(5000, 'n');
    const QString src = m_dir->path() + "/late/doc.txt";
    makeFile(src, content);
    bool ask = true;
    transfer.encryptFile(v, src, ask, "doc.txt");
    // Although the cancel flag was up when the outcome was read, the item takes the new copy's
    // sizes: 5000 bytes originally and the copy file's actual size now.
    QCOMPARE(old->GetOriginalSize(), quint64(content.size()));
    QCOMPARE(old->GetCurrentSize(), quint64(QFileInfo(old->getFullPhysicalFileName()).size()));

    const QString added = m_dir->path() + "/late/added.txt";
    makeFile(added, "added");
    // run() left the flag raised; clearing it keeps the second job from starting already
    // cancelled.
    worker.setCancel(false);
    transfer.encryptFile(v, added, ask, "added.txt");
    QELItem *item = v->getItem(QStringLiteral("/added.txt"));
    QVERIFY(item);
    // The new item stays listed with its copy present and its original size of 5 bytes, the length
    // of "added".
    QVERIFY(QFileInfo::exists(static_cast<QELFile *>(item)->getFullPhysicalFileName()));
    QCOMPARE(item->GetOriginalSize(), quint64(5));
}

// No GUI is needed; each slot runs between init() and cleanup().
QTEST_GUILESS_MAIN(TestVaultTransfer)
#include "tst_vaulttransfer.moc"
