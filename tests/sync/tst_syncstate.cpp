// The stored files of synchronisation: the peer list (synclist.dat) and the
// per-peer state files, their stream forms, atomic replacement and reading
// of damaged or foreign files.

#include <QtTest>

#include "core/qellogger.h"
#include "engine/logcapture.h"
#include "engine/qelcryptofile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "sync/qelsync.h"

using TestSupport::fromHexText;
using TestSupport::readAll;

class TestSyncState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateFileNames();
    void entryStreamForm();
    void damagedPeerListsKeepWholeEntries_data();
    void damagedPeerListsKeepWholeEntries();
    void peerListRoundTripAndDuplicates();
    void foreignKeyListIsLeftAlone();
    void deletingTheLastPeer();
    void failedWritesKeepTheOldFiles();
    void stateRoundTripAndOldPlainForm();
    void unreadableStates_data();
    void unreadableStates();
    void resetRemovesOnlyStateFiles();

private:
    QELVault *makeVault(const QString &folder, char keySeed = 3);
    TestSupport::TempDir *m_dir = nullptr;
};

void TestSyncState::init()
{
    MainWindowState::mountType = 0;
    // Each test gets a fresh temporary directory, which cleanup deletes.
    m_dir = new TestSupport::TempDir;
}

void TestSyncState::cleanup()
{
    // Work queued on the global thread pool, such as a state file removal, finishes before the
    // vaults and the directory go away.
    QThreadPool::globalInstance()->waitForDone();
    QELFileSystem::getInstance()->removeAll();
    delete m_dir;
}

QELVault *TestSyncState::makeVault(const QString &folder, char keySeed)
{
    QDir().mkpath(folder);
    // Numbering the vault names from the item count keeps two vaults on one folder distinct.
    // Different key seeds on the same folder stand for a vault opened with another key.
    auto *v = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        "V" + QString::number(QELFileSystem::getInstance()->getItemCount()), folder,
        QELCipherAES512, TestSupport::patternKey(keySeed)));
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    return v;
}

void TestSyncState::stateFileNames()
{
    // The file name is the UUID's 32 hex digits, without braces or dashes, followed by ".sync".
    // The null UUID gives 32 zeros.
    QCOMPARE(UuidToSyncFileName(QUuid()), QString(32, '0') + ".sync");
    QCOMPARE(UuidToSyncFileName(QUuid("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}")),
             QString("6ba7b8109dad11d180b400c04fd430c8.sync"));
}

void TestSyncState::entryStreamForm()
{
    // The host name is a null string and the disk folder is an empty but non-null string. The
    // stream form keeps the two apart, as the golden bytes' comments show.
    const QELSyncEntry e{QUuid("{01020304-0506-0708-090a-0b0c0d0e0f10}"), QString(),
                         QLatin1String(""), "/"};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << e;
    const QByteArray golden = fromHexText("01020304 0506 0708 090a0b0c0d0e0f10"
                                          "ffffffff  # null host name\n"
                                          "00000000  # empty disk folder\n"
                                          "00000002 002f");
    QCOMPARE(bytes, golden);
    // A list is a 32-bit count followed by the entries. Decoding keeps the null/empty distinction,
    // and encoding the decoded list gives back the same bytes.
    const QList<QELSyncEntry> list = QELSyncEntry::decodeList(fromHexText("00000001") + golden);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().id, e.id);
    QVERIFY(list.first().hostName.isNull());
    QVERIFY(!list.first().diskFolder.isNull() && list.first().diskFolder.isEmpty());
    QCOMPARE(list.first().vaultFolder, QString("/"));
    QCOMPARE(QELSyncEntry::encodeList(list), fromHexText("00000001") + golden);
}

void TestSyncState::damagedPeerListsKeepWholeEntries_data()
{
    // one holds a single complete entry. Each row checks that decodeList keeps only entries it
    // could read whole and drops a partial or inconsistent trailing one.
    const QByteArray one = fromHexText("01020304050607080910111213141516 00000002 0061"
                                       "00000000 00000002 002f");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("entries");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("count only") << fromHexText("00000000") << 0;
    QTest::newRow("count beyond the entries") << fromHexText("00000005") + one << 1;
    QTest::newRow("cut inside the second") << fromHexText("00000002") + one + one.left(20) << 1;
    QTest::newRow("string longer than the rest")
        << fromHexText("00000001 0102030405060708 0910111213141516 7fffffff 0061") << 0;
    QTest::newRow("odd string length")
        << fromHexText("00000001 0102030405060708 0910111213141516 00000003 006100") << 0;
}

void TestSyncState::damagedPeerListsKeepWholeEntries()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, entries);
    QCOMPARE(QELSyncEntry::decodeList(payload).size(), entries);
}

void TestSyncState::peerListRoundTripAndDuplicates()
{
    QELVault *v = makeVault(m_dir->file("v"));
    QList<QELSyncEntry> list;
    // A vault with no peer list reads as success with an empty list.
    QCOMPARE(QELSync::readSyncList(&list, v), 0);
    QVERIFY(list.isEmpty());
    // Deleting an absent peer and adding a duplicate both return 2. The duplicate leaves the
    // stored file byte for byte unchanged.
    QCOMPARE(QELSync::delSyncPeer(v, "h", "/d", "/"), 2);
    QCOMPARE(QELSync::addSyncPeer(v, "h", "/d", "/"), 0);
    const QByteArray stored = readAll(v->getVaultSyncFileName());
    QCOMPARE(QELSync::addSyncPeer(v, "h", "/d", "/"), 2);
    QCOMPARE(readAll(v->getVaultSyncFileName()), stored);
    // Letter case and a trailing "/" make distinct peers. The list keeps insertion order, so the
    // "/D" entry is second.
    QCOMPARE(QELSync::addSyncPeer(v, "h", "/D", "/"), 0);  // letter case
    QCOMPARE(QELSync::addSyncPeer(v, "h", "/d/", "/"), 0); // trailing "/"
    QCOMPARE(QELSync::readSyncList(&list, v), 0);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(1).diskFolder, QString("/D"));
    QVERIFY(list.at(0).id != list.at(1).id);
    // The file is a container under the vault's key.
    QELCryptoFile file(v->getVaultSyncFileName());
    QELCipher cipher;
    unsigned int version = 0;
    // The peer list opens as a container under the vault's key with version 1.
    QCOMPARE(file.open(QIODevice::ReadOnly, &cipher, v->key, &version), 0);
    QCOMPARE(version, 1u);
}

void TestSyncState::foreignKeyListIsLeftAlone()
{
    QELVault *mine = makeVault(m_dir->file("v"));
    QCOMPARE(QELSync::addSyncPeer(mine, "h", "/d", "/"), 0);
    const QByteArray stored = readAll(mine->getVaultSyncFileName());
    QELVault *other = makeVault(m_dir->file("v"), 9);
    QList<QELSyncEntry> list;
    // Under a different key the list reads as 1 with nothing in it. Adding and deleting also
    // return 1 and leave the file's bytes as they were.
    QCOMPARE(QELSync::readSyncList(&list, other), 1);
    QVERIFY(list.isEmpty());
    QCOMPARE(QELSync::delSyncPeer(other, "h", "/d", "/"), 1);
    QCOMPARE(QELSync::addSyncPeer(other, "h", "/e", "/"), 1);
    QCOMPARE(readAll(mine->getVaultSyncFileName()), stored);
}

void TestSyncState::deletingTheLastPeer()
{
    QELVault *v = makeVault(m_dir->file("v"));
    QCOMPARE(QELSync::addSyncPeer(v, "h", "/d", "/"), 0);
    QList<QELSyncEntry> list;
    QELSync::readSyncList(&list, v);
    const QString state = QELSync::stateFilePath(v, list.first().id);
    QCOMPARE(QELSync::writeSyncDBList(state, v, {{"a", 0}}), 0);
    QVERIFY(QFile::exists(state));
    QCOMPARE(QELSync::delSyncPeer(v, "h", "/d", "/"), 0);
    // The state file of the removed peer is deleted on the thread pool, so the test waits before
    // checking.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFile::exists(state));
    QELCryptoFile file(v->getVaultSyncFileName());
    QELCipher cipher;
    unsigned int version = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &cipher, v->key, &version), 0);
    // The rewritten list holds a count of zero entries.
    QCOMPARE(file.readAll(), fromHexText("00000000"));
}

void TestSyncState::failedWritesKeepTheOldFiles()
{
    QELVault *v = makeVault(m_dir->file("v"));
    QCOMPARE(QELSync::addSyncPeer(v, "h", "/d", "/"), 0);
    const QString state = m_dir->file("v/x.sync");
    QHash<QString, int> big;
    for (int i = 0; i < 2000; ++i)
        big.insert(QString("some/long/path/number/%1").arg(i), i);
    QCOMPARE(QELSync::writeSyncDBList(state, v, {{"kept", 7}}), 0);
    const QByteArray list = readAll(v->getVaultSyncFileName());
    const QByteArray stateBytes = readAll(state);
    {
        // Inside this scope, writes are capped at 64 bytes. addSyncPeer returns 3, and the state
        // write fails.
        TestSupport::FileSizeLimit limit(64);
        QCOMPARE(QELSync::addSyncPeer(v, "h", QString(200, 'x'), "/"), 3);
        QVERIFY(QELSync::writeSyncDBList(state, v, big) != 0);
    }
    QCOMPARE(readAll(v->getVaultSyncFileName()), list);
    QCOMPARE(readAll(state), stateBytes);
    // Only the peer list and x.sync remain, each byte-identical to its version before the failed
    // writes.
    QCOMPARE(QDir(m_dir->file("v")).entryList(QDir::Files).size(), 2); // no temporary left
}

void TestSyncState::stateRoundTripAndOldPlainForm()
{
    QELVault *v = makeVault(m_dir->file("v"));
    const QString path = m_dir->file("v/s.sync");
    // The value int(4000000000u) wraps to a negative int. stateSeconds reads it back as the
    // unsigned 4000000000, so times past the signed range survive.
    const QHash<QString, int> state{{"A", 0}, {"A/b.txt", 1760000000}, {"c", int(4000000000u)}};
    QCOMPARE(QELSync::writeSyncDBList(path, v, state), 0);
    QHash<QString, int> read;
    QCOMPARE(QELSync::readSyncDBList(path, v, read), 0);
    QCOMPARE(read, state);
    QCOMPARE(QELSync::stateSeconds(read.value("c")), 4000000000u);

    // Files of early versions: the payload alone.
    QHash<QString, int> legacy{{"x", 0}, {"y/z", 0}, {"w", 0}};
    // An older state file is the bare encoded map without the container. It still reads, after a
    // debug log line about error 3 and a fallback to the old method.
    QVERIFY(TestSupport::writeAll(path, QELSync::encodeState(legacy)));
    LogCapture log;
    QELLogger::setLogLevel(QELLogger::Debug);
    QCOMPARE(QELSync::readSyncDBList(path, v, read), 0);
    QCOMPARE(read, legacy);
    QVERIFY(log.contains("failed with error 3"));
    QVERIFY(log.contains("trying old method"));
    // An empty map in the old form.
    QVERIFY(TestSupport::writeAll(path, fromHexText("00000000")));
    // A bare count of zero reads as success with an empty map.
    QCOMPARE(QELSync::readSyncDBList(path, v, read), 0);
    QVERIFY(read.isEmpty());
    // A missing file is the empty state.
    QCOMPARE(QELSync::readSyncDBList(m_dir->file("v/none.sync"), v, read), 0);
}

void TestSyncState::unreadableStates_data()
{
    QTest::addColumn<QByteArray>("payload"); // written in the container unless "raw:"
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("entries");
    const QByteArray pair = fromHexText("00000002 0061 00000005");
    // A zero-length file returns 2. Damaged payloads return 0 with an empty map rather than part
    // of one, and a duplicate key leaves a single entry.
    QTest::newRow("zero-length file") << QByteArray() << true << 2 << 0;
    QTest::newRow("truncated payload: empty, never partial")
        << fromHexText("00000003") + pair + pair.left(5) << false << 0 << 0;
    QTest::newRow("count beyond the bytes") << fromHexText("7fffffff") + pair << false << 0 << 0;
    QTest::newRow("duplicate key") << fromHexText("00000002") + pair + pair << false << 0 << 1;
    QTest::newRow("plain, damaged") << fromHexText("00000002") + pair << true << 0 << 0;
}

void TestSyncState::unreadableStates()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, raw);
    QFETCH(int, result);
    QFETCH(int, entries);
    QELVault *v = makeVault(m_dir->file("v"));
    const QString path = m_dir->file("v/s.sync");
    if (raw) {
        QVERIFY(TestSupport::writeAll(path, payload));
    } else {
        QELCryptoFile file(path);
        // The payload is wrapped in a container under the vault's own cipher and key, version 1,
        // before the read.
        QCOMPARE(file.open(QIODevice::WriteOnly, v->cipher, v->key, 1u), 0);
        file.write(payload);
        QVERIFY(file.commit());
    }
    // The map starts with a stale entry, so each row's expected size shows that readSyncDBList
    // replaces the map's contents rather than merging into them.
    QHash<QString, int> read{{"stale", 1}};
    QCOMPARE(QELSync::readSyncDBList(path, v, read), result);
    QCOMPARE(read.size(), entries);
}

void TestSyncState::resetRemovesOnlyStateFiles()
{
    QELVault *v = makeVault(m_dir->file("v"));
    QCOMPARE(QELSync::writeSyncDBList(m_dir->file("v/a.sync"), v, {{"x", 0}}), 0);
    QCOMPARE(QELSync::writeSyncDBList(m_dir->file("v/b.sync"), v, {{"y", 0}}), 0);
    QCOMPARE(QELSync::addSyncPeer(v, "h", "/d", "/"), 0);
    QVERIFY(QELSync::resetSyncState(m_dir->file("v")));
    // The reset deletes the .sync files and keeps synclist.dat.
    QCOMPARE(QDir(m_dir->file("v")).entryList(QDir::Files), QStringList({"synclist.dat"}));
    // Another key's state file reads as 4 and an empty state.
    QCOMPARE(QELSync::writeSyncDBList(m_dir->file("v/c.sync"), v, {{"y", 0}}), 0);
    QELVault *other = makeVault(m_dir->file("w"), 9);
    QHash<QString, int> read;
    // A state file read with another vault's key returns 4 and leaves the map empty.
    QCOMPARE(QELSync::readSyncDBList(m_dir->file("v/c.sync"), other, read), 4);
    QVERIFY(read.isEmpty());
}

QTEST_MAIN(TestSyncState)
#include "tst_syncstate.moc"
