/*
 * Tests vault item trees built under the process-wide root. Each test makes a fresh vault through
 * makeVault and adds folders and files whose disk paths need not exist, because file deletes go to
 * a recording remover hook and log lines go to a captured sink. Cases cover path lookup,
 * case-insensitive name uniqueness, renaming, delete versus unlink, the exact serialized record,
 * size and date roll-up, column sorting, name validation and the lock timeout. cleanup empties the
 * root and its entry list and clears both hooks so tests do not see each other's vaults.
 */
#include <QtTest>

#include <QDataStream>
#include <QThread>
#include <atomic>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelvault.h"
#include "support/testsupport.h"

// The item tree: lookups, names, removal, records, sorting, the guard.
class TestQELItemTree : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findItem_data();
    void findItem();
    void uniqueNames();
    void rename_data();
    void rename();
    void deleteAndRemove();
    void destructorFreesChildren();
    void recordBytes();
    void sizesAndDates();
    void sort_data();
    void sort();
    void validator_data();
    void validator();
    void guardTimesOut();
    void manyChildrenLookup();

private:
    QELVault *makeVault(const QString &name);
    QStringList names(QELItemContainer *c);

    TestSupport::TempDir m_dir;
    QStringList m_removed;
    QStringList m_log;
};

void TestQELItemTree::init()
{
    m_removed.clear();
    m_log.clear();
    QELItemContainer::setDelayedRemover([this](const QString &p) { m_removed << p; });
    // Log lines are captured so tests can count warnings such as the name-clash message.
    QELLogger::setConsoleSink(
        [this](const QByteArray &line) { m_log << QString::fromLatin1(line); });
}

void TestQELItemTree::cleanup()
{
    QELFileSystem::getInstance()->removeAll();
    QELFileSystem::getInstance()->vaultList.clear();
    QELItemContainer::setDelayedRemover({});
    QELLogger::setConsoleSink({});
}

QELVault *TestQELItemTree::makeVault(const QString &name)
{
    auto *v = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        name, m_dir.path() + "/" + name, QELCipherAES512, QELKey()));
    // Creates the vault's folder on disk and marks the vault loaded so items can be added straight
    // away.
    QDir().mkpath(v->getFullPhysicalVaultPath());
    v->setLoaded(true);
    return v;
}

QStringList TestQELItemTree::names(QELItemContainer *c)
{
    QStringList list;
    for (int i = 0; i < c->getItemCount(); ++i)
        list << c->getItemAt(i)->GetName();
    return list;
}

void TestQELItemTree::findItem_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // full path of the result, "-" for null
    // A vault's findItem treats "/" as the vault itself and skips the first part of a longer path
    // whatever it says. A lone name must match the vault ignoring case, and a leading slash starts
    // inside the vault.
    QTest::newRow("slash") << "/"
                           << "Private";
    QTest::newRow("vault ignoring case") << "private"
                                         << "Private";
    QTest::newRow("other vault name") << "Other"
                                      << "-";
    QTest::newRow("first part not examined") << "Other/Taxes"
                                             << "Private/Taxes";
    QTest::newRow("leading slash") << "/Taxes/2014.pdf"
                                   << "Private/Taxes/2014.pdf";
    QTest::newRow("full") << "Private/Taxes/2014.pdf"
                          << "Private/Taxes/2014.pdf";
    QTest::newRow("through a file") << "Private/Taxes/2014.pdf/x"
                                    << "-";
    QTest::newRow("trailing slash") << "Private/Taxes/"
                                    << "-";
    QTest::newRow("missing") << "Private/Nope"
                             << "-";
}

void TestQELItemTree::findItem()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QELVault *v = makeVault("Private");
    auto *taxes = static_cast<QELItemContainer *>(v->addFolder("Taxes"));
    // The disk path need not exist; only its last part names the item.
    taxes->addFile("/nonexistent/2014.pdf");
    QELItem *found = v->findItem(path);
    if (expected == "-")
        QVERIFY2(!found, qPrintable(found ? found->GetFullPath() : QString()));
    else {
        QVERIFY(found);
        QCOMPARE(found->GetFullPath(), expected);
    }
}

void TestQELItemTree::uniqueNames()
{
    QELVault *v = makeVault("Private");
    v->addFolder("docs");
    // Sibling names clash ignoring case, so Docs gets _1 and then _2, and each clash logs "Name
    // already exists" once.
    QCOMPARE(v->addFolder("Docs")->GetName(), QString("Docs_1"));
    QCOMPARE(v->addFolder("Docs")->GetName(), QString("Docs_2"));
    QCOMPARE(m_log.filter("Name already exists").size(), 2);

    auto *f = static_cast<QELItemContainer *>(v->addFolder("notes"));
    f->addFolder("notes.txt");
    f->addFolder("NOTES.TXT_1");
    // generateName skips every taken suffix ignoring case: notes.txt and NOTES.TXT_1 are both
    // taken, so the result is notes.txt_2.
    QCOMPARE(f->generateName("notes.txt"), QString("notes.txt_2"));
    QCOMPARE(f->generateName("free"), QString("free"));

    // A file item from a disk path takes the path's last part, made unique.
    f->addFolder("report.pdf");
    QCOMPARE(f->addFile("/Users/a/Report.PDF")->GetName(), QString("Report.PDF_1"));
    // A colon in the last part is an invalid name, so addFile throws and adds nothing; the folder
    // keeps its four items.
    QVERIFY_EXCEPTION_THROWN(f->addFile("/x/a:b"), QELException);
    QCOMPARE(f->getItemCount(), 4);
}

void TestQELItemTree::rename_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QStringList>("after");
    // A case-only rename of "a" to "A" keeps the name "a". Clashes and invalid names throw and
    // change nothing, and an unknown old name is ignored.
    QTest::newRow("case only") << "a"
                               << "A" << false << QStringList{"a", "B"};
    QTest::newRow("clash ignoring case") << "a"
                                         << "b" << true << QStringList{"a", "B"};
    QTest::newRow("unknown old name") << "zz"
                                      << "c" << false << QStringList{"a", "B"};
    QTest::newRow("plain") << "a"
                           << "c" << false << QStringList{"c", "B"};
    QTest::newRow("dot dot refused") << "a"
                                     << ".." << true << QStringList{"a", "B"};
    QTest::newRow("control char refused") << "a"
                                          << "x\ny" << true << QStringList{"a", "B"};
}

void TestQELItemTree::rename()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, throws);
    QFETCH(QStringList, after);
    QELVault *v = makeVault("Private");
    v->addFolder("a");
    v->addFolder("B");
    bool threw = false;
    try {
        v->renameItem(from, to);
    } catch (const QELException &) {
        threw = true;
    }
    QCOMPARE(threw, throws);
    QCOMPARE(names(v), after);
    // The name index follows the rename.
    for (const QString &n : after)
        QVERIFY(v->QELItemContainer::getItem(n.toUpper()));
}

void TestQELItemTree::deleteAndRemove()
{
    QELVault *v = makeVault("Private");
    auto *docs = static_cast<QELItemContainer *>(v->addFolder("Docs"));
    auto *f1 = static_cast<QELFile *>(docs->addFile("/x/one.txt"));
    auto *sub = static_cast<QELItemContainer *>(docs->addFolder("sub"));
    auto *f2 = static_cast<QELFile *>(sub->addFile("/x/two.txt"));
    auto *deeper = static_cast<QELItemContainer *>(sub->addFolder("deeper"));
    auto *f3 = static_cast<QELFile *>(deeper->addFile("/x/three.txt"));
    const QStringList expected = {f1->getFullPhysicalFileName(), f2->getFullPhysicalFileName(),
                                  f3->getFullPhysicalFileName()};

    // By exact name only, and in memory only.
    v->removeItem(QString("docs"));
    QCOMPARE(v->getItemCount(), 1);
    QVERIFY(m_removed.isEmpty());

    // deleteItem matches ignoring case and walks the whole subtree, passing the physical file of
    // every file at each depth to the remover; the order is not checked, hence the set comparison.
    v->deleteItem("docs");
    QCOMPARE(v->getItemCount(), 0);
    QCOMPARE(m_removed.size(), 3);
    QCOMPARE(QSet<QString>(m_removed.begin(), m_removed.end()),
             QSet<QString>(expected.begin(), expected.end()));

    // Removing by name hands nothing to the remover; unlinking keeps the item.
    m_removed.clear();
    auto *keep = static_cast<QELItemContainer *>(v->addFolder("Keep"));
    keep->addFile("/x/k.txt");
    v->removeItem(QString("Keep"));
    QVERIFY(m_removed.isEmpty());
    QELItem *loose = v->addFolder("Loose");
    // Unlinking by pointer takes the item out of the list but leaves its parent pointer set; the
    // test deletes the item itself afterwards.
    v->removeItem(loose);
    QCOMPARE(v->getItemCount(), 0);
    QCOMPARE(loose->parent, static_cast<QELItem *>(v));
    loose->SetName("renamed"); // must not reach the old parent's index
    QVERIFY(!v->exists("renamed"));
    delete loose;
}

void TestQELItemTree::destructorFreesChildren()
{
    QPointer<QELItem> child;
    {
        // QPointer clears itself when the child is destroyed, which shows the folder's destructor
        // deleted its child.
        auto *folder = new QELFolder(nullptr, "f");
        child = folder->addFolder("c");
        delete folder;
    }
    QVERIFY(child.isNull());
}

void TestQELItemTree::recordBytes()
{
    QELVault *v = makeVault("Private");
    QELItem *file = v->addFile("/x/a.txt");
    file->SetId(QUuid("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));
    file->SetOriginalSize(0x0102030405ULL);
    file->SetCurrentSize(7);
    const QDateTime d(QDate(2014, 1, 2), QTime(3, 4, 5, 6), Qt::LocalTime);
    file->SetCreatedDate(d);
    file->SetModifiedDate(d);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        // The record starts with a class tag and the parent's full path, followed by the name, id,
        // sizes and the two dates.
        file->serialize(out);
    }
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << qint32(1) << QString("Private") << QString("a.txt");
    }
    // The id is written as 16 raw bytes, then the original and current sizes as big-endian 64-bit
    // values.
    expected += QByteArray::fromHex("6ba7b8109dad11d180b400c04fd430c8"
                                    "0000000102030405"
                                    "0000000000000007");
    // QDateTime at 5.4: Julian day (qint64), ms of day (quint32), time spec (0 local).
    const QByteArray date = QByteArray::fromHex("0000000000257c54") // 2456660
                            + QByteArray::fromHex("00a8888e")       // 11045006 ms
                            + QByteArray::fromHex("00");
    expected += date + date;
    QCOMPARE(bytes.toHex(), expected.toHex());

    // Reading it back into a fresh item.
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_4);
    qint32 cls;
    QString parentPath;
    in >> cls >> parentPath;
    auto *copy = static_cast<QELFile *>(v->addFile());
    // The caller consumes the class tag and parent path itself; deserialize reads the rest as
    // record version 1.
    copy->deserialize(in, 1);
    QCOMPARE(copy->GetName(), QString("a.txt"));
    QCOMPARE(copy->GetId(), file->GetId());
    QCOMPARE(copy->GetOriginalSize(), 0x0102030405ULL);
    QCOMPARE(copy->GetModifiedDate(), d);
}

void TestQELItemTree::sizesAndDates()
{
    QELVault *v = makeVault("Private");
    auto *a = static_cast<QELItemContainer *>(v->addFolder("a"));
    QELItem *f1 = a->addFile("/x/1");
    QELItem *f2 = v->addFile("/x/2");
    // 5 << 32 does not fit in 32 bits, so the vault's total of (5 << 32) + 1 shows sizes add up as
    // 64-bit values through nested folders; current sizes give 10 + 2 = 12.
    f1->SetOriginalSize(5ULL << 32);
    f1->SetCurrentSize(10);
    f2->SetOriginalSize(1);
    f2->SetCurrentSize(2);
    QCOMPARE(v->GetOriginalSize(), (5ULL << 32) + 1);
    QCOMPARE(v->GetCurrentSize(), quint64(12));

    QELFileSystem *root = QELFileSystem::getInstance();
    const QDateTime past(QDate(2000, 1, 1), QTime(0, 0));
    // Setting a child's modified date sets it on every ancestor up to the root, even though the
    // date is older.
    f1->SetModifiedDate(past);
    QCOMPARE(a->GetModifiedDate(), past);
    QCOMPARE(root->GetModifiedDate(), past);

    const QDateTime early(QDate(1990, 1, 1), QTime(0, 0));
    const QDateTime aCreated = a->GetCreatedDate();
    // Created dates only move forward: an earlier child date leaves the folder unchanged, and a
    // later one reaches both the folder and the vault.
    f1->SetCreatedDate(early);
    QCOMPARE(a->GetCreatedDate(), aCreated);
    const QDateTime late = QDateTime::currentDateTime().addDays(1);
    f1->SetCreatedDate(late);
    QCOMPARE(a->GetCreatedDate(), late);
    QCOMPARE(v->GetCreatedDate(), late);
}

void TestQELItemTree::sort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Ascending name order puts the folder first and compares names ignoring case; descending
    // reverses the whole list, folder included.
    QTest::newRow("name asc") << 0 << int(Qt::AscendingOrder)
                              << QStringList{"Folder", "A.txt", "b.txt"};
    QTest::newRow("name desc") << 0 << int(Qt::DescendingOrder)
                               << QStringList{"b.txt", "A.txt", "Folder"};
    // Columns 4 and 5 order by current and original size, so b.txt at 5 GiB sorts above A.txt at
    // 1.
    QTest::newRow("size asc") << 4 << int(Qt::AscendingOrder)
                              << QStringList{"Folder", "A.txt", "b.txt"};
    QTest::newRow("original size desc")
        << 5 << int(Qt::DescendingOrder) << QStringList{"b.txt", "A.txt", "Folder"};
    QTest::newRow("type asc") << 1 << int(Qt::AscendingOrder)
                              << QStringList{"Folder", "A.txt", "b.txt"};
    // Column 6 keeps the order in which the items were added: b.txt, Folder, A.txt.
    QTest::newRow("column 6") << 6 << int(Qt::AscendingOrder)
                              << QStringList{"b.txt", "Folder", "A.txt"};
}

void TestQELItemTree::sort()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    QELVault *v = makeVault("Private");
    QELItem *b = v->addFile("/x/b.txt");
    v->addFolder("Folder");
    QELItem *a = v->addFile("/x/A.txt");
    b->SetCurrentSize(5ULL << 30); // beyond 4 GiB
    b->SetOriginalSize(5ULL << 30);
    a->SetCurrentSize(1);
    a->SetOriginalSize(1);
    v->sort(column, Qt::SortOrder(order));
    QCOMPARE(names(v), expected);
}

void TestQELItemTree::validator_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // Refused are the empty name, the reserved characters : / * ? " < > |, the names . and .., and
    // control characters; a backslash and three dots pass.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("plain") << "report.pdf" << true;
    QTest::newRow("accent") << QString::fromUtf8("r\xc3\xa9sum\xc3\xa9.doc") << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("star") << "a*" << false;
    QTest::newRow("question") << "a?" << false;
    QTest::newRow("quote") << "a\"" << false;
    QTest::newRow("lt gt pipe") << "<a>|" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("newline") << "a\nb" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("nul") << QString(QChar(0)) + "a" << false;
}

void TestQELItemTree::validator()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(QELItemNameValidator::validate(name), valid);
}

void TestQELItemTree::guardTimesOut()
{
    QELVault *v = makeVault("Private");
    v->addFolder("one");
    std::atomic<bool> held{false}, release{false};
    // The thread takes the vault's lock and holds it until release is set; the atomics order the
    // handoff so the main thread only tries once the lock is held.
    QThread *t = QThread::create([&] {
        v->isLocked(true, -1);
        held = true;
        while (!release)
            QThread::msleep(5);
        v->unlockItem();
    });
    t->start();
    while (!held)
        QThread::msleep(1);
    QElapsedTimer timer;
    timer.start();
    int code = -1;
    try {
        // addFolder waits for the lock and gives up with an exception, which the test expects to
        // carry code 13, after at least 150 ms and without adding anything.
        v->addFolder("two");
    } catch (const QELException &e) {
        code = e.code();
    }
    const qint64 waited = timer.elapsed();
    release = true;
    // Setting release first lets the thread unlock and finish before wait and delete.
    t->wait();
    delete t;
    QCOMPARE(code, 13);
    QVERIFY2(waited >= 150, qPrintable(QString::number(waited)));
    QCOMPARE(names(v), QStringList{"one"});
}

void TestQELItemTree::manyChildrenLookup()
{
    // Duplicate names ignoring case (possible through addItem) resolve to the
    // first in list order, and remain after the first is unlinked.
    QELVault *v = makeVault("Private");
    auto *x = new QELFolder(v, "Same");
    auto *y = new QELFolder(v, "SAME");
    v->addItem(x);
    // Adding both directly leaves two children whose names differ only in case.
    v->addItem(y);
    QCOMPARE(v->QELItemContainer::getItem("same"), static_cast<QELItem *>(x));
    v->removeItem(x);
    QCOMPARE(v->QELItemContainer::getItem("same"), static_cast<QELItem *>(y));
    // The test deletes the unlinked item itself.
    delete x;
}

QTEST_GUILESS_MAIN(TestQELItemTree)
#include "tst_qelitemtree.moc"
