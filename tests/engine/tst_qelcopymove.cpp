/*
 * Tests QELFileSystem::copyItem and moveItem on vaults built in one temporary directory for the
 * whole run. init installs a file copier that counts its calls and can fail a chosen one, leaving
 * a partial file behind, and a remover that deletes files at once. Each test builds vaults with
 * makeVault, adds encrypted files with addFile, and then compares decrypted contents (plain), ids,
 * dates and the physical files on disk (files). Together these check that copies and moves carry
 * bytes unchanged, that failures roll back fully, and that invalid requests are refused without
 * changes.
 */
#include <QtTest>

#include "core/qelexception.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "support/testsupport.h"

// Copying and moving items: bytes carried unchanged, nothing lost on failure.
class TestQELCopyMove : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyInsideVault();
    void copyReplacesOnlyAfterSuccess();
    void copyFolderFailureRollsBack();
    void copyOverTheFolderHoldingTheSource();
    void moveInsideVault();
    void moveFolderBetweenVaults();
    void moveFailureChangesNothing();
    void refusals_data();
    void refusals();

private:
    QELVault *makeVault(const QString &name, const QELKey &key, QELCipher cipher = QELCipherAES512);
    QELFile *addFile(QELItemContainer *c, const QString &name, const QByteArray &content);
    QByteArray plain(QELItem *file);
    QStringList files(QELVault *v);
    QELFileSystem *root() { return QELFileSystem::getInstance(); }

    // Lives for the whole test run, so every vault and source path must be unique across tests.
    TestSupport::TempDir m_dir;
    QELKey m_key;
    // Incremented by each helper to make each path unique.
    int m_n = 0;
    // Number of copier calls since init.
    int m_copies = 0;
    int m_failAt = -1; // the copy of this number fails
};

void TestQELCopyMove::init()
{
    m_copies = 0;
    m_failAt = -1;
    QELFileSystem::setFileCopier([this](const QString &from, const QString &to) {
        // The comparison is made before the increment, so m_failAt 0 fails the first copy and 2
        // fails the third.
        if (m_copies++ == m_failAt) {
            // Writing "partial" lets the tests see whether a failed copy's leftover is cleaned up.
            TestSupport::writeAll(to, "partial"); // what a failing copy may leave
            return false;
        }
        // QFile::copy does not overwrite an existing file, so any previous target is removed
        // first.
        QFile::remove(to);
        return QFile::copy(from, to);
    });
    // Files are removed at once, so files() shows the final state right after each call.
    QELItemContainer::setDelayedRemover([](const QString &p) { QFile::remove(p); });
}

void TestQELCopyMove::cleanup()
{
    root()->removeAll();
    // Empty hooks restore the defaults for other tests.
    QELFileSystem::setFileCopier({});
    QELItemContainer::setDelayedRemover({});
}

QELVault *TestQELCopyMove::makeVault(const QString &name, const QELKey &key, QELCipher cipher)
{
    // ++m_n makes the folder name unique, for example "A1" and then "A2", because the temporary
    // directory outlives each test.
    const QString folder = m_dir.path() + "/" + name + QString::number(++m_n);
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(root()->addVault(name, folder, cipher, key));
    v->heartbeatTimer()->stop();
    // Marked loaded because copies and moves involving a vault that is not loaded are refused (see
    // the "vault not loaded" row).
    v->setLoaded(true);
    return v;
}

QELFile *TestQELCopyMove::addFile(QELItemContainer *c, const QString &name,
                                  const QByteArray &content)
{
    // Each source sits in its own numbered folder, so two files with the same name do not collide.
    const QString src = m_dir.path() + "/src/" + QString::number(++m_n) + "/" + name;
    TestSupport::makeFile(src, content);
    auto *f = static_cast<QELFile *>(c->addFile(src));
    // Writes the encrypted copy of the source into the vault.
    f->encrypt(src);
    return f;
}

QByteArray TestQELCopyMove::plain(QELItem *file)
{
    const QString out = m_dir.file(QString("out%1").arg(++m_n));
    static_cast<QELFile *>(file)->decrypt(out);
    return TestSupport::readAll(out);
}

// Every encrypted copy in a vault folder, relative to it.
QStringList TestQELCopyMove::files(QELVault *v)
{
    QStringList list;
    const QString base = v->getFullPhysicalVaultPath();
    QDirIterator it(base, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        list << it.next().mid(base.size() + 1);
    list.sort();
    return list;
}

void TestQELCopyMove::copyInsideVault()
{
    QELVault *v = makeVault("A", m_key);
    auto *docs = static_cast<QELItemContainer *>(v->addFolder("Docs"));
    auto *target = static_cast<QELItemContainer *>(v->addFolder("Target"));
    QELFile *f = addFile(docs, "a.txt", "alpha");
    const QDateTime created(QDate(2011, 2, 3), QTime(4, 5, 6));
    f->SetCreatedDate(created);
    target->SetCreatedDate(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    const QDateTime before = QDateTime::currentDateTime();
    // The copy gets a new id but the same encrypted bytes, original size and created date. Its
    // modified date is the time of the copy, and that date also reaches the target folder and the
    // root.
    QVERIFY(root()->copyItem("A/Docs/a.txt", "A/Target"));
    auto *copy = static_cast<QELFile *>(target->QELItemContainer::getItem("a.txt"));
    QVERIFY(copy);
    QVERIFY(copy->GetId() != f->GetId());
    QCOMPARE(TestSupport::readAll(copy->getFullPhysicalFileName()),
             TestSupport::readAll(f->getFullPhysicalFileName()));
    QCOMPARE(plain(copy), QByteArray("alpha"));
    QCOMPARE(copy->GetOriginalSize(), f->GetOriginalSize());
    QCOMPARE(copy->GetCreatedDate(), created);
    QVERIFY(copy->GetModifiedDate() >= before);
    QCOMPARE(target->GetModifiedDate(), copy->GetModifiedDate());
    QCOMPARE(root()->GetModifiedDate(), copy->GetModifiedDate());
    // The target's 2000 created date becomes the copy's 2011 one.
    QCOMPARE(target->GetCreatedDate(), created); // raised
}

void TestQELCopyMove::copyReplacesOnlyAfterSuccess()
{
    QELVault *v = makeVault("A", m_key);
    auto *target = static_cast<QELItemContainer *>(v->addFolder("Target"));
    QELFile *old = addFile(target, "A.TXT", "old");
    QELFile *src = addFile(v, "a.txt", "new");

    // The source's copy fails: the old child stays, nothing new remains.
    m_failAt = 0;
    const QStringList before = files(v);
    QVERIFY(!root()->copyItem("A/a.txt", "A/Target"));
    QCOMPARE(target->getItemCount(), 1);
    QCOMPARE(target->getItemAt(0), static_cast<QELItem *>(old));
    QCOMPARE(plain(old), QByteArray("old"));
    QCOMPARE(files(v), before);

    // A missing encrypted copy of the source is a failure too.
    m_failAt = -1;
    const QByteArray keep = TestSupport::readAll(src->getFullPhysicalFileName());
    // The source's encrypted file is removed so the copier has nothing to copy; it is restored
    // afterwards so the last step can succeed.
    QFile::remove(src->getFullPhysicalFileName());
    QVERIFY(!root()->copyItem("A/a.txt", "A/Target"));
    QCOMPARE(target->getItemAt(0), static_cast<QELItem *>(old));
    TestSupport::writeAll(src->getFullPhysicalFileName(), keep);

    // Success replaces the child (any letter case) and keeps the source's name.
    QVERIFY(root()->copyItem("A/a.txt", "A/Target"));
    QCOMPARE(target->getItemCount(), 1);
    QCOMPARE(target->getItemAt(0)->GetName(), QString("a.txt"));
    QCOMPARE(plain(target->getItemAt(0)), QByteArray("new"));
    // The old child's file was replaced, leaving the source's file and its copy.
    QCOMPARE(files(v).size(), 2);
}

// Replacing the same-named folder that holds the source: the copy takes the
// source's dates before the folder (and the source with it) goes.
void TestQELCopyMove::copyOverTheFolderHoldingTheSource()
{
    QELVault *v = makeVault("A", m_key);
    auto *folder = static_cast<QELItemContainer *>(v->addFolder("report"));
    QELFile *inner = addFile(folder, "report", "inner");
    const QDateTime created(QDate(2012, 3, 4), QTime(5, 6, 7));
    inner->SetCreatedDate(created);

    // The copy takes the name "report" in A, replacing the folder that held its own source.
    QVERIFY(root()->copyItem("A/report/report", "A"));
    QCOMPARE(v->getItemCount(), 1);
    QELItem *copy = v->getItemAt(0);
    QCOMPARE(copy->GetName(), QString("report"));
    // The remaining item has the same class id that every added file has.
    QCOMPARE(copy->GetClassID(), 1);
    QCOMPARE(copy->GetCreatedDate(), created);
    QCOMPARE(plain(copy), QByteArray("inner"));
    QCOMPARE(files(v).size(), 1);
}

void TestQELCopyMove::copyFolderFailureRollsBack()
{
    QELVault *v = makeVault("A", m_key);
    auto *docs = static_cast<QELItemContainer *>(v->addFolder("Docs"));
    addFile(docs, "1", "one");
    auto *sub = static_cast<QELItemContainer *>(docs->addFolder("sub"));
    addFile(sub, "2", "two");
    addFile(sub, "3", "three");
    sub->addFolder("empty");
    auto *target = static_cast<QELItemContainer *>(v->addFolder("Target"));
    const QDateTime stamp(QDate(2001, 1, 1), QTime(0, 0));
    target->SetModifiedDate(stamp);
    const QStringList before = files(v);

    // The files are 1, 2 and 3, so the third one's copy fails after two copies have succeeded;
    // both must be undone.
    m_failAt = 2; // the third file
    QVERIFY(!root()->copyItem("A/Docs", "A/Target"));
    QCOMPARE(target->getItemCount(), 0);
    QCOMPARE(files(v), before);
    // A rolled-back copy must also leave the target's modified date unchanged.
    QCOMPARE(target->GetModifiedDate(), stamp);

    m_failAt = -1;
    QVERIFY(root()->copyItem("A/Docs", "A/Target"));
    QVERIFY(v->findItem("/Target/Docs/sub/empty"));
    QCOMPARE(plain(v->findItem("/Target/Docs/sub/3")), QByteArray("three"));
    // Three files plus their three copies; the empty folder is copied too.
    QCOMPARE(files(v).size(), 6);
}

void TestQELCopyMove::moveInsideVault()
{
    QELVault *v = makeVault("A", m_key);
    auto *x = static_cast<QELItemContainer *>(v->addFolder("x"));
    auto *y = static_cast<QELItemContainer *>(v->addFolder("y"));
    QELFile *f = addFile(x, "f", "data");
    const QUuid id = f->GetId();
    const QStringList before = files(v);
    // A move within one vault changes only the parent: same object, same id, same physical files.
    QVERIFY(root()->moveItem("A/x/f", "A/y"));
    QCOMPARE(f->parent, static_cast<QELItem *>(y));
    QCOMPARE(f->GetId(), id);
    QCOMPARE(x->getItemCount(), 0);
    QCOMPARE(files(v), before);
    // The index must not be saved by this move.
    QVERIFY(!v->isVaultIdxExisting()); // nothing saved
}

void TestQELCopyMove::moveFolderBetweenVaults()
{
    QELVault *a = makeVault("A", m_key);
    QELVault *b = makeVault("B", m_key);
    auto *docs = static_cast<QELItemContainer *>(a->addFolder("Docs"));
    addFile(docs, "1", "one");
    addFile(docs, "2", "two");
    addFile(static_cast<QELItemContainer *>(docs->addFolder("s")), "3", "three");
    const QStringList names = files(a);
    QCOMPARE(names.size(), 3);
    QVERIFY(root()->moveItem("A/Docs", "B"));
    // After the move, A's folder holds only its index.
    QCOMPARE(files(a), QStringList{"index.dat"});
    // Relative paths in B match those in A, so the files kept their ids and folders.
    QCOMPARE(files(b), names); // same ids, same two-character folders
    QCOMPARE(plain(b->findItem("/Docs/s/3")), QByteArray("three"));
    // A's index was saved without the folder.
    a->unload();
    QCOMPARE(a->load(), 0);
    QCOMPARE(a->getItemCount(), 0);
}

void TestQELCopyMove::moveFailureChangesNothing()
{
    QELVault *a = makeVault("A", m_key);
    QELVault *b = makeVault("B", m_key);
    auto *docs = static_cast<QELItemContainer *>(a->addFolder("Docs"));
    for (int i = 0; i < 4; ++i)
        addFile(docs, QString::number(i), "x");
    // "docs" differs from "Docs" only in letter case; together with the third copy failing, the
    // move must leave both vaults as they were.
    QELItem *clash = b->addFolder("docs");
    const QStringList beforeA = files(a), beforeB = files(b);
    m_failAt = 2;
    QVERIFY(!root()->moveItem("A/Docs", "B"));
    QCOMPARE(docs->parent, static_cast<QELItem *>(a));
    QCOMPARE(docs->getItemCount(), 4);
    QCOMPARE(b->QELItemContainer::getItem("docs"), clash);
    QCOMPARE(files(a), beforeA);
    QCOMPARE(files(b), beforeB);
}

void TestQELCopyMove::refusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("into itself") << "A/Docs"
                                 << "A/Docs";
    QTest::newRow("into its own folder") << "A/Docs/f"
                                         << "A/Docs";
    QTest::newRow("below itself") << "A/Docs"
                                  << "A/Docs/sub";
    QTest::newRow("a vault") << "A"
                             << "B";
    QTest::newRow("other key") << "A/Docs/f"
                               << "C";
    QTest::newRow("other cipher") << "A/Docs/f"
                                  << "D";
    QTest::newRow("vault not loaded") << "A/Docs/f"
                                      << "E";
    QTest::newRow("into a file") << "A/Docs/sub"
                                 << "A/Docs/f";
    // An empty target names the root.
    QTest::newRow("into the root") << "A/Docs/f"
                                   << "";
    QTest::newRow("missing source") << "A/nope"
                                    << "B";
    // A trailing slash makes the source path invalid.
    QTest::newRow("trailing slash") << "A/Docs/"
                                    << "B";
}

void TestQELCopyMove::refusals()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QELVault *a = makeVault("A", m_key);
    makeVault("B", m_key);
    makeVault("C", QELKey());
    makeVault("D", m_key, QELCipherAES128);
    // E exists but is marked as not loaded.
    makeVault("E", m_key)->setLoaded(false);
    auto *docs = static_cast<QELItemContainer *>(a->addFolder("Docs"));
    addFile(docs, "f", "x");
    docs->addFolder("sub");
    const QStringList before = files(a);
    // Every row must be refused by both copyItem and moveItem, leaving Docs with f and sub and A
    // with Docs only.
    QVERIFY(!root()->copyItem(source, target));
    QVERIFY(!root()->moveItem(source, target));
    QCOMPARE(files(a), before);
    QCOMPARE(docs->getItemCount(), 2);
    QCOMPARE(a->getItemCount(), 1);
}

QTEST_GUILESS_MAIN(TestQELCopyMove)
#include "tst_qelcopymove.moc"
