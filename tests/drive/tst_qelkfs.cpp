/*
 * Each test gets a fresh vault file from init, attached with qelkfs_attach so that the kfs_*
 * callbacks, which take the vault as their last argument, will serve it; cleanup detaches every
 * vault the root file system holds and removes them all. The helpers build, writeAt, readAll and
 * list turn tree descriptions and paths into callback calls. Many tests reload the vault from disk
 * to check that a change was stored, not just made in memory. Data-driven rows state the expected
 * result as a Tree of relative paths and bytes, compared with what the vault holds.
 */
#include <QtTest>

#include <QRandomGenerator>
#include <QThread>
#include <cerrno>

#include "core/qelexception.h"
#include "drive/qelkfs.h"
#include "drive/qelmountnotifications.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"
#include "support/vaulttree.h"

using Tree = QMap<QString, QByteArray>;
// Lets Tree travel in QTest data columns; keys are paths below the root, a trailing "/" marks a
// folder, and values are file bytes.
Q_DECLARE_METATYPE(Tree)

// The drive callbacks called directly on a vault in a temporary folder.
class TestQelKfs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentRoundTrip();
    void sizeChanges_data();
    void sizeChanges();
    void rename_data();
    void rename();
    void changeStatus_data();
    void changeStatus();
    void readsStampNothingWritesStampAll();
    void utf8Names();
    void marker();
    void attributes();
    void utimesSetsTheItemDate();
    void detachedVaultAnswersEio();
    void windowAndDriveChangeOneVault();

private:
    // Builds items from a tree description: "d/" a folder, "f" a file with
    // the bytes.
    void build(const Tree &tree);
    // Clears *error first, so a success leaves it 0, and returns the count kfs_write reports.
    int32_t writeAt(const QString &path, qint64 offset, const QByteArray &data, int *error);
    QByteArray readAll(const QString &path, int *error = nullptr);
    QStringList list(const QString &path);

    TestSupport::TempDir m_dir;
    QELVault *m_vault = nullptr;
    // Counts tests so that each init creates a new vault file: v1, v2 and so on.
    int m_n = 0;
};

// The callbacks take paths as UTF-8 bytes.
static QByteArray u8(const QString &s)
{
    return s.toUtf8();
}

void TestQelKfs::initTestCase()
{
    MainWindowState::mountType = 0;
    QVERIFY(m_dir.isValid());
}

void TestQelKfs::init()
{
    m_vault = TestSupport::makeVault(m_dir.file(QString("v%1").arg(++m_n)),
                                     TestSupport::patternKey());
    // The callbacks serve only an attached vault; detachedVaultAnswersEio shows the EIO a detached
    // one gets.
    qelkfs_attach(m_vault);
}

void TestQelKfs::cleanup()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    // Detaches each vault the root holds, including ones a test attached after a reload, before
    // removeAll drops them.
    for (int i = 0; i < root->getItemCount(); ++i)
        qelkfs_detach(static_cast<QELVault *>(root->getItemAt(i)));
    root->removeAll();
    m_vault = nullptr;
}

void TestQelKfs::build(const Tree &tree)
{
    // QMap iterates keys in sorted order, so "d/" comes before "d/k" and each folder exists before
    // anything inside it.
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        int e = 0;
        const QByteArray path = u8("/" + it.key());
        if (it.key().endsWith('/')) {
            QByteArray p = path;
            // kfs_mkdir takes the path without its trailing slash.
            p.chop(1);
            QVERIFY2(kfs_mkdir(p.constData(), &e, m_vault), p.constData());
        } else {
            QVERIFY2(kfs_create(path.constData(), &e, m_vault), path.constData());
            // The whole content goes in one write at offset 0, and the returned count must equal
            // its size.
            QCOMPARE(writeAt("/" + it.key(), 0, it.value(), &e), int32_t(it.value().size()));
        }
    }
}

int32_t TestQelKfs::writeAt(const QString &path, qint64 offset, const QByteArray &data,
                            int *error)
{
    *error = 0;
    return kfs_write(u8(path).constData(), data.constData(), quint64(offset), quint64(data.size()),
                     error, m_vault);
}

QByteArray TestQelKfs::readAll(const QString &path, int *error)
{
    int e = 0;
    QByteArray out;
    char buf[65536];
    // Each round reads at offset out.size(), so short reads just continue; 0 marks the end, and a
    // negative result returns empty with the error.
    for (;;) {
        const int32_t n =
            kfs_read(u8(path).constData(), buf, quint64(out.size()), sizeof buf, &e, m_vault);
        if (n < 0) {
            if (error)
                *error = e;
            return QByteArray();
        }
        if (n == 0)
            break;
        out.append(buf, n);
    }
    return out;
}

QStringList TestQelKfs::list(const QString &path)
{
    kfscontents *c = kfscontents_create();
    int e = 0;
    QStringList names;
    // A failed listing yields an empty list, and the contents object is destroyed either way; the
    // names include "." and "..".
    if (kfs_readdir(u8(path).constData(), c, &e, m_vault)) {
        for (uint64_t i = 0; i < kfscontents_count(c); ++i)
            names << QString::fromUtf8(kfscontents_at(c, i));
    }
    kfscontents_destroy(c);
    return names;
}

void TestQelKfs::contentRoundTrip()
{
    int e = 0;
    QVERIFY(kfs_create("/f.bin", &e, m_vault));
    QByteArray data(200000, 0);
    // A fixed seed gives the same data on every run.
    QRandomGenerator rng(7);
    for (char &c : data)
        c = char(rng.bounded(256));
    // Pieces whose edges straddle the 65536-byte request limit.
    const int cuts[] = {0, 1000, 65535, 65537, 131071, 140000, 196608, 200000};
    // Pieces of 1000, 64535, 2, 65534, 8929, 56608 and 3392 bytes; the 2-byte piece spans 65536
    // and the 8929-byte piece spans 131072.
    for (int i = 0; i + 1 < int(std::size(cuts)); ++i) {
        const QByteArray piece = data.mid(cuts[i], cuts[i + 1] - cuts[i]);
        QCOMPARE(writeAt("/f.bin", cuts[i], piece, &e), int32_t(piece.size()));
    }
    QCOMPARE(readAll("/f.bin"), data);
    // A read at and past the end gives 0.
    char b[16];
    QCOMPARE(kfs_read("/f.bin", b, 200000, 16, &e, m_vault), 0);
    QCOMPARE(kfs_read("/f.bin", b, 900000, 16, &e, m_vault), 0);

    // Reloading reads the vault from disk again, so this compares the stored copy, not memory.
    QELVault *again = TestSupport::reloadVault(m_vault);
    QVERIFY(again);
    QCOMPARE(TestSupport::vaultBytes(again).value("f.bin"), data);
}

void TestQelKfs::sizeChanges_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("op"); // "truncate" or "write"
    QTest::addColumn<qint64>("arg"); // size, or write offset
    QTest::addColumn<QByteArray>("expected");

    const QByteArray abc("abcdefghij");
    // 70000 crosses the 65536-byte request size, and the 69990 added bytes are zeros.
    QTest::newRow("grow by truncate") << abc << "truncate" << qint64(70000)
                                      << abc + QByteArray(70000 - 10, '\0');
    QTest::newRow("shrink keeps the prefix") << abc << "truncate" << qint64(4) << abc.left(4);
    QTest::newRow("to zero") << abc << "truncate" << qint64(0) << QByteArray();
    QTest::newRow("same size") << abc << "truncate" << qint64(10) << abc;
    // Writing "XYZ" at 100000 zero-fills bytes 10 to 99999, giving 100003 bytes.
    QTest::newRow("write past the end") << abc << "write" << qint64(100000)
                                        << abc + QByteArray(100000 - 10, '\0') + "XYZ";
    QTest::newRow("empty file grows") << QByteArray() << "truncate" << qint64(5)
                                      << QByteArray(5, '\0');
}

void TestQelKfs::sizeChanges()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, op);
    QFETCH(qint64, arg);
    QFETCH(QByteArray, expected);
    build({{"f", start}});
    // A fresh vault object: the file was never opened in this run.
    QELVault *again = TestSupport::reloadVault(m_vault);
    QVERIFY(again);
    // Attaches the reloaded vault so the callbacks serve it, and points m_vault at it for the
    // helpers.
    qelkfs_attach(again);
    m_vault = again;
    int e = 0;
    if (op == "truncate")
        QVERIFY(kfs_truncate("/f", quint64(arg), &e, m_vault));
    else
        QCOMPARE(writeAt("/f", arg, "XYZ", &e), 3);
    QCOMPARE(readAll("/f"), expected);
    kfsstat st{};
    QVERIFY(kfs_stat("/f", &st, &e, m_vault));
    // stat must agree with the bytes read, for example 4 after the shrink.
    QCOMPARE(st.size, quint64(expected.size()));
    // A second reload checks that the change was saved.
    QELVault *third = TestSupport::reloadVault(m_vault);
    QVERIFY(third);
    QCOMPARE(TestSupport::vaultBytes(third).value("f"), expected);
}

void TestQelKfs::rename_data()
{
    QTest::addColumn<Tree>("before");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("error"); // 0: succeeds
    QTest::addColumn<Tree>("after");

    const Tree ab{{"a.txt", "A"}, {"b.txt", "B"}};
    QTest::newRow("in place") << Tree{{"a.txt", "A"}} << "/a.txt"
                              << "/c.txt" << 0 << Tree{{"c.txt", "A"}};
    // Only the letter case differs, so both names find the same item, and the rename still changes
    // its case.
    QTest::newRow("letter case only") << Tree{{"a.txt", "A"}} << "/a.txt"
                                      << "/A.txt" << 0 << Tree{{"A.txt", "A"}};
    QTest::newRow("replaces a file") << ab << "/a.txt"
                                     << "/b.txt" << 0 << Tree{{"b.txt", "A"}};
    // Moving x/f to y/g leaves y/f, which shares the source's leaf name, untouched.
    QTest::newRow("same name in the destination stays")
        << Tree{{"x/", ""}, {"x/f", "XF"}, {"y/", ""}, {"y/f", "YF"}} << "/x/f"
        << "/y/g" << 0 << Tree{{"x/", ""}, {"y/", ""}, {"y/f", "YF"}, {"y/g", "XF"}};
    QTest::newRow("folder moves with its content")
        << Tree{{"d/", ""}, {"d/k", "K"}, {"e/", ""}} << "/d"
        << "/e/d2" << 0 << Tree{{"e/", ""}, {"e/d2/", ""}, {"e/d2/k", "K"}};
    // The empty folder e is replaced, and d's content ends up under /e.
    QTest::newRow("onto an empty folder") << Tree{{"d/", ""}, {"d/k", "K"}, {"e/", ""}} << "/d"
                                          << "/e" << 0 << Tree{{"e/", ""}, {"e/k", "K"}};
    QTest::newRow("onto a folder with items")
        << Tree{{"d/", ""}, {"e/", ""}, {"e/k", "K"}} << "/d"
        << "/e" << ENOTEMPTY << Tree{{"d/", ""}, {"e/", ""}, {"e/k", "K"}};
    QTest::newRow("file onto folder") << Tree{{"f", "F"}, {"e/", ""}} << "/f"
                                      << "/e" << EISDIR << Tree{{"f", "F"}, {"e/", ""}};
    QTest::newRow("folder onto file") << Tree{{"f", "F"}, {"e/", ""}} << "/e"
                                      << "/f" << ENOTDIR << Tree{{"f", "F"}, {"e/", ""}};
    const Tree nested{{"A/", ""}, {"A/B/", ""}, {"A/B/A/", ""}};
    // /A/B/A lies inside /A, so the move is refused with EINVAL.
    QTest::newRow("folder below itself") << nested << "/A"
                                         << "/A/B/A" << EINVAL << nested;
    // "/AB/A" starts with the text "/A" but is not inside folder /A, so this move succeeds.
    QTest::newRow("folder into a name that begins alike")
        << Tree{{"A/", ""}, {"AB/", ""}} << "/A"
        << "/AB/A" << 0 << Tree{{"AB/", ""}, {"AB/A/", ""}};
    QTest::newRow("missing source") << ab << "/nope"
                                    << "/c" << ENOENT << ab;
    QTest::newRow("missing destination folder") << ab << "/a.txt"
                                                << "/no/c" << ENOENT << ab;
    // The marker name at the root cannot be a destination.
    QTest::newRow("onto the marker") << ab << "/a.txt"
                                     << "/._qel_vault" << EACCES << ab;
    QTest::newRow("name the vault cannot hold") << ab << "/a.txt"
                                                << "/a:b" << EINVAL << ab;
}

void TestQelKfs::rename()
{
    QFETCH(Tree, before);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, error);
    QFETCH(Tree, after);
    build(before);
    int e = 0;
    const bool ok = kfs_rename(u8(from).constData(), u8(to).constData(), &e, m_vault);
    // e is compared too, so a success must leave it 0 and a failure must set exactly the expected
    // code.
    QCOMPARE(ok, error == 0);
    QCOMPARE(e, error);
    QCOMPARE(TestSupport::vaultBytes(m_vault), after);
    // The encrypted copies still decrypt after a reload.
    QELVault *again = TestSupport::reloadVault(m_vault);
    QVERIFY(again);
    QCOMPARE(TestSupport::vaultBytes(again), after);
}

void TestQelKfs::changeStatus_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<Tree>("after");

    // Every row starts from the same tree.
    const Tree base{{"f", "F"}, {"e/", ""}, {"d/", ""}, {"d/k", "K"}};
    auto with = [&](const QString &k, const QByteArray &v) {
        Tree t = base;
        t.insert(k, v);
        return t;
    };
    auto without = [&](const QStringList &keys) {
        Tree t = base;
        for (const QString &k : keys)
            t.remove(k);
        return t;
    };
    QTest::newRow("remove a file") << "remove"
                                   << "/f" << 0 << without({"f"});
    // Lookups ignore case, so "/F" removes f.
    QTest::newRow("remove ignores case") << "remove"
                                         << "/F" << 0 << without({"f"});
    // remove refuses a folder with EISDIR; rmdir is the call for folders.
    QTest::newRow("remove a folder") << "remove"
                                     << "/d" << EISDIR << base;
    QTest::newRow("remove missing") << "remove"
                                    << "/zz" << ENOENT << base;
    QTest::newRow("rmdir an empty folder") << "rmdir"
                                           << "/e" << 0 << without({"e/"});
    QTest::newRow("rmdir a folder with items") << "rmdir"
                                               << "/d" << ENOTEMPTY << base;
    QTest::newRow("rmdir a file") << "rmdir"
                                  << "/f" << ENOTDIR << base;
    QTest::newRow("rmdir missing") << "rmdir"
                                   << "/zz" << ENOENT << base;
    QTest::newRow("mkdir") << "mkdir"
                           << "/n" << 0 << with("n/", "");
    // "/D" matches folder d regardless of case, so mkdir gives EEXIST.
    QTest::newRow("mkdir of a taken name") << "mkdir"
                                           << "/D" << EEXIST << base;
    QTest::newRow("mkdir in a missing folder") << "mkdir"
                                               << "/zz/n" << ENOENT << base;
    QTest::newRow("mkdir below a file") << "mkdir"
                                        << "/f/n" << ENOTDIR << base;
    QTest::newRow("mkdir with ?") << "mkdir"
                                  << "/a?b" << EINVAL << base;
    QTest::newRow("mkdir of the marker") << "mkdir"
                                         << "/._qel_vault" << EACCES << base;
    QTest::newRow("create") << "create"
                            << "/d/new" << 0 << with("d/new", "");
    // create of an existing name succeeds and keeps its content "F".
    QTest::newRow("create of an existing file keeps it") << "create"
                                                         << "/F" << 0 << base;
    QTest::newRow("create over a folder") << "create"
                                          << "/e" << EEXIST << base;
    QTest::newRow("create with :") << "create"
                                   << "/a:b" << EINVAL << base;
    QTest::newRow("create of the marker") << "create"
                                          << "/._qel_vault" << EACCES << base;
    QTest::newRow("create in a missing folder") << "create"
                                                << "/zz/f" << ENOENT << base;
    // A 256-byte name is over the limit.
    QTest::newRow("create with a long name") << "create" << "/" + QString(256, 'n')
                                             << ENAMETOOLONG << base;
}

void TestQelKfs::changeStatus()
{
    QFETCH(QString, op);
    QFETCH(QString, path);
    QFETCH(int, error);
    QFETCH(Tree, after);
    // The same tree as base in changeStatus_data.
    build({{"f", "F"}, {"e/", ""}, {"d/", ""}, {"d/k", "K"}});
    int e = 0;
    const QByteArray p = u8(path);
    bool ok = false;
    if (op == "remove")
        ok = kfs_remove(p.constData(), &e, m_vault);
    else if (op == "rmdir")
        ok = kfs_rmdir(p.constData(), &e, m_vault);
    else if (op == "mkdir")
        ok = kfs_mkdir(p.constData(), &e, m_vault);
    else
        ok = kfs_create(p.constData(), &e, m_vault);
    QCOMPARE(ok, error == 0);
    QCOMPARE(e, error);
    QCOMPARE(TestSupport::vaultBytes(m_vault), after);
}

void TestQelKfs::readsStampNothingWritesStampAll()
{
    build({{"d/", ""}, {"d/f", "content"}});
    QELVault *v = TestSupport::reloadVault(m_vault);
    QVERIFY(v);
    qelkfs_attach(v);
    m_vault = v;
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    QELItem *folder = v->getItem("/d");
    QELItem *file = v->getItem("/d/f");
    file->SetModifiedDate(old); // the folder and the vault too
    // Setting the date alone leaves nothing to save.
    QVERIFY(!v->isSaveNeeded());

    int e = 0;
    kfsstat st{};
    QVERIFY(kfs_stat("/d/f", &st, &e, v));
    QCOMPARE(readAll("/d/f"), QByteArray("content"));
    // stat, a full read and a listing change no date and leave nothing to save.
    QCOMPARE(list("/d"), QStringList({".", "..", "f"}));
    for (QELItem *item : {file, folder, static_cast<QELItem *>(v)})
        QCOMPARE(item->GetModifiedDate(), old);
    QVERIFY(!v->isSaveNeeded());

    // Writing one byte raises the date of the file, its folder and the vault, and marks the vault
    // for saving.
    QCOMPARE(writeAt("/d/f", 0, "C", &e), 1);
    for (QELItem *item : {file, folder, static_cast<QELItem *>(v)})
        QVERIFY(item->GetModifiedDate() > old);
    QVERIFY(v->isSaveNeeded());
}

void TestQelKfs::utf8Names()
{
    const QString names[] = {QString::fromUtf8("é.txt"), QString::fromUtf8("日本語"),
                             QString::fromUtf8("Ωmega dir")};
    int e = 0;
    QVERIFY(kfs_create(u8("/" + names[0]).constData(), &e, m_vault));
    QVERIFY(kfs_create(u8("/" + names[1]).constData(), &e, m_vault));
    QVERIFY(kfs_mkdir(u8("/" + names[2]).constData(), &e, m_vault));
    QCOMPARE(list("/"), QStringList({".", "..", names[0], names[1], names[2]}));
    kfsstat st{};
    // Lookups ignore case beyond ASCII too.
    QVERIFY(kfs_stat(u8(QString::fromUtf8("/É.TXT")).constData(), &st, &e, m_vault));
    QVERIFY(kfs_stat(u8(QString::fromUtf8("/ωMEGA DIR")).constData(), &st, &e, m_vault));
    QCOMPARE(st.type, uint32_t(KFS_TYPE_DIRECTORY));
    // Bytes that are not UTF-8 name nothing and create nothing.
    QVERIFY(!kfs_create("/bad\xff", &e, m_vault));
    QVERIFY(!kfs_stat("/bad\xff", &st, &e, m_vault));
    // Still the same five names.
    QCOMPARE(list("/").size(), 5);
}

void TestQelKfs::marker()
{
    // iconPath gives a file path as a C string; the marker's content is read from that file.
    const char *icon = iconPath();
    QVERIFY(icon);
    QCOMPARE(iconPath(), icon); // the same pointer every time
    QFile resource(":/res/vault.icns");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray bytes = resource.readAll();
    // The file at that path holds the same bytes as the vault.icns resource.
    QCOMPARE(TestSupport::readAll(QFile::decodeName(icon)), bytes);
    // From another thread too.
    const char *fromThread = nullptr;
    // The thread writes fromThread, which is read only after wait().
    QThread *t = QThread::create([&] { fromThread = iconPath(); });
    t->start();
    t->wait();
    delete t;
    QCOMPARE(fromThread, icon);

    int e = 0;
    kfsstat st{};
    QVERIFY(kfs_stat("/._qel_vault", &st, &e, m_vault));
    QCOMPARE(st.type, uint32_t(KFS_TYPE_REGULAR));
    QCOMPARE(st.size, quint64(bytes.size()));
    // kfsmode_to_unix converts to Unix bits; & 077 keeps the group and other bits, which must all
    // be clear.
    QCOMPARE(kfsmode_to_unix(st.mode) & 077, 0u);
    QCOMPARE(readAll("/._qel_vault"), bytes);
    // Only the exact name at the root.
    QVERIFY(!kfs_stat("/._qel_vaultX", &st, &e, m_vault));
    QCOMPARE(e, ENOENT);
    build({{"sub/", ""}});
    // Inside a subfolder the name is ordinary: absent at first, then creatable as an empty file.
    QVERIFY(!kfs_stat("/sub/._qel_vault", &st, &e, m_vault));
    QVERIFY(kfs_create("/sub/._qel_vault", &e, m_vault));
    QCOMPARE(readAll("/sub/._qel_vault"), QByteArray());
    // The root listing never shows the marker, although stat finds it.
    QVERIFY(!list("/").contains("._qel_vault"));
}

void TestQelKfs::attributes()
{
    build({{"d/", ""}, {"d/f", "12345"}});
    int e = 0;
    kfsstat st{};
    QVERIFY(kfs_stat("/d/f", &st, &e, m_vault));
    QCOMPARE(st.type, uint32_t(KFS_TYPE_REGULAR));
    // Files report 0600 and folders 0700.
    QCOMPARE(kfsmode_to_unix(st.mode), 0600u);
    QCOMPARE(st.size, quint64(5));
    QVERIFY(kfs_stat("/d", &st, &e, m_vault));
    QCOMPARE(st.type, uint32_t(KFS_TYPE_DIRECTORY));
    QCOMPARE(kfsmode_to_unix(st.mode), 0700u);
    QVERIFY(kfs_stat("/", &st, &e, m_vault));
    QCOMPARE(st.type, uint32_t(KFS_TYPE_DIRECTORY));
    QCOMPARE(st.size, quint64(5));
    QVERIFY(!kfs_stat("/missing", &st, &e, m_vault));
    QCOMPARE(e, ENOENT);
    QVERIFY(!kfs_stat("/d/f/below", &st, &e, m_vault));
    QCOMPARE(e, ENOTDIR);
    // A read of a folder, links and a file outside: errors, never success.
    char b[4];
    // A read of a folder returns -1 with EISDIR.
    QCOMPARE(kfs_read("/d", b, 0, 4, &e, m_vault), -1);
    QCOMPARE(e, EISDIR);
    // Symbolic links are refused with EPERM.
    QVERIFY(!kfs_symlink("/l", "/d/f", &e, m_vault));
    QCOMPARE(e, EPERM);
    kfscontents *c = kfscontents_create();
    QVERIFY(!kfs_readdir("/d/f", c, &e, m_vault));
    QCOMPARE(e, ENOTDIR);
    kfscontents_destroy(c);
    QCOMPARE(list("/d"), QStringList({".", "..", "f"}));
    kfsstatfs fs{};
    // statfs must report a positive size.
    QVERIFY(kfs_statfs("/", &fs, &e, m_vault));
    QVERIFY(fs.size > 0);
}

void TestQelKfs::utimesSetsTheItemDate()
{
    build({{"d/", ""}, {"d/f", "x"}});
    QELItem *folder = m_vault->getItem("/d");
    const QDateTime folderDate = folder->GetModifiedDate();
    const kfstime when{981173106, 500000000}; // 2001-02-03 04:05:06.5 UTC
    int e = 0;
    // nullptr leaves the access time alone; only the modification time is given.
    QVERIFY(kfs_utimes("/d/f", nullptr, &when, &e, m_vault));
    // 981173106 seconds and 500000000 nanoseconds become 981173106500 ms.
    QCOMPARE(m_vault->getItem("/d/f")->GetModifiedDate().toMSecsSinceEpoch(),
             qint64(981173106500));
    // Unlike a write, setting the time leaves the parent folder's date as it was.
    QCOMPARE(folder->GetModifiedDate(), folderDate);
    kfsstat st{};
    QVERIFY(kfs_stat("/d/f", &st, &e, m_vault));
    QCOMPARE(st.mtime.seconds, quint64(981173106));
    // No time given: nothing changes. A missing path fails.
    QVERIFY(kfs_utimes("/d/f", nullptr, nullptr, &e, m_vault));
    QVERIFY(!kfs_utimes("/nope", nullptr, &when, &e, m_vault));
    QCOMPARE(e, ENOENT);
    QELVault *again = TestSupport::reloadVault(m_vault);
    // After a reload the whole seconds remain.
    QCOMPARE(again->getItem("/d/f")->GetModifiedDate().toSecsSinceEpoch(), qint64(981173106));
}

void TestQelKfs::detachedVaultAnswersEio()
{
    build({{"f", "F"}});
    qelkfs_detach(m_vault);
    int e = 0;
    kfsstat st{};
    // After detaching, the callbacks refuse this vault with EIO.
    QVERIFY(!kfs_stat("/f", &st, &e, m_vault));
    QCOMPARE(e, EIO);
    char b[4];
    QCOMPARE(kfs_read("/f", b, 0, 4, &e, m_vault), -1);
    QCOMPARE(e, EIO);
    QVERIFY(!kfs_remove("/f", &e, m_vault));
    // A null vault is refused too.
    QVERIFY(!kfs_stat("/f", &st, &e, nullptr));
    qelkfs_attach(m_vault);
    // Attaching again restores service for the same vault object.
    QVERIFY(kfs_stat("/f", &st, &e, m_vault));
}

void TestQelKfs::windowAndDriveChangeOneVault()
{
    // The drive writes, lists and renames in one folder while the window's
    // engine adds, renames and deletes folders beside it: every change of
    // both ends up in the vault and nothing crashes.
    build({{"drive/", ""}});
    constexpr int rounds = 60;
    // In each round i the drive thread creates /drive/f<i>, writes 5000+i copies of one letter,
    // lists the root, and renames odd rounds to .odd. Its errors are ignored; only the final tree
    // is checked.
    QThread *drive = QThread::create([this] {
        for (int i = 0; i < rounds; ++i) {
            int e = 0;
            const QByteArray p = QByteArray("/drive/f") + QByteArray::number(i);
            kfs_create(p.constData(), &e, m_vault);
            const QByteArray data(5000 + i, char('a' + i % 26));
            kfs_write(p.constData(), data.constData(), 0, quint64(data.size()), &e, m_vault);
            kfscontents *c = kfscontents_create();
            kfs_readdir("/", c, &e, m_vault);
            kfscontents_destroy(c);
            if (i % 2)
                kfs_rename(p.constData(), (p + ".odd").constData(), &e, m_vault);
        }
    });
    drive->start();
    // The window's operations retry when the drive holds an item a moment.
    auto retry = [](const std::function<void()> &op) {
        for (;;) {
            try {
                op();
                return;
            } catch (const QELException &ex) {
                if (ex.code() != QEL_ITEM_LOCKED)
                    throw;
            }
        }
    };
    for (int i = 0; i < rounds; ++i) {
        const QString name = QString("w%1").arg(i);
        retry([&] { m_vault->addFolder(name); });
        if (i % 3 == 0)
            retry([&] { m_vault->renameItem(name, name + "r"); });
        if (i % 5 == 0)
            retry([&] { m_vault->deleteItem(i % 3 == 0 ? name + "r" : name); });
    }
    drive->wait();
    delete drive;

    const Tree tree = TestSupport::vaultBytes(m_vault);
    for (int i = 0; i < rounds; ++i) {
        // Expects f<i> for even i and f<i>.odd for odd i, for example f3.odd holding 5003 bytes of
        // 'd'.
        const QString f = QString("drive/f%1%2").arg(i).arg(i % 2 ? ".odd" : "");
        QCOMPARE(tree.value(f), QByteArray(5000 + i, char('a' + i % 26)));
        const QString w = QString("w%1%2/").arg(i).arg(i % 3 == 0 ? "r" : "");
        // A window folder remains only when i is not a multiple of 5, so w3r stays and w15r is
        // gone.
        QCOMPARE(tree.contains(w), i % 5 != 0);
    }
}

QTEST_GUILESS_MAIN(TestQelKfs)
#include "tst_qelkfs.moc"
