/*
 * Runs a drive thread and the main thread against one vault at the same time. The drive thread
 * keeps creating, writing and sometimes resizing files in /d. For 600 ms the main thread advances
 * a fake clock, calls heartbeat, adds and renames folders, and reads the vault size. Afterwards it
 * checks that the only errors either side saw were QEL_ITEM_LOCKED. It then saves, unloads and
 * reloads the vault and checks every file's size, its decrypted content and the number of folders.
 */
#include <QtTest>

#include <QThread>
#include <atomic>

#include "core/qelexception.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "support/testsupport.h"

namespace
{
// Atomic because the vault's clock may be read on the drive thread while the main loop advances
// it.
std::atomic<qint64> fakeNow{0};
}

// The drive server thread creates, writes and resizes files while the GUI
// thread saves the index on its heartbeat and changes the tree: nothing is
// lost, and the only failure either side sees is a lock time-out (code 13).
class TestQELConcurrency : public QObject
{
    Q_OBJECT
private slots:
    void driveAndHeartbeat();
};

void TestQELConcurrency::driveAndHeartbeat()
{
    // The vault's time comes from fakeNow, which moves on by 1000 in each loop, so every heartbeat
    // sees time pass.
    QELVault::setClock([] { return fakeNow.load(); });
    TestSupport::TempDir dir;
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("V", dir.path(), QELCipherAES256, QELKey()));
    // With the timer stopped, heartbeat runs only when the loop calls it.
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    v->addFolder("d");

    std::atomic<bool> stop{false};
    std::atomic<int> timeouts{0}, otherErrors{0};
    // Read only after drive->wait(), so it needs no lock.
    QStringList made; // written by the drive thread only
    QThread *drive = QThread::create([&] {
        for (int i = 0; !stop; ++i) {
            const QString name = QString("n%1").arg(i);
            try {
                auto *f = static_cast<QELFile *>(v->createFile("/d", name));
                if (!f || !f->open(QIODevice::ReadWrite | QIODevice::Truncate)) {
                    ++otherErrors;
                    continue;
                }
                QByteArray data = name.toLatin1().repeated(10);
                f->seek(0);
                f->write(data.data(), uint(data.size()));
                // Every fifth file is lengthened by 7 bytes past its data; the checks after reload
                // expect 7 zero bytes there.
                if (i % 5 == 0)
                    f->resize(quint64(data.size() + 7));
                f->close();
                made << name;
                // Looking the file up by path must give back the very object that createFile
                // returned.
                if (v->getItem("/d/" + name) != f)
                    ++otherErrors;
            } catch (const QELException &e) {
                if (e.code() == QEL_ITEM_LOCKED)
                    ++timeouts;
                else
                    ++otherErrors;
            }
        }
    });
    drive->start();
    QElapsedTimer t;
    t.start();
    int folders = 0;
    int unexpectedCode = 0; // the first code other than a lock time-out here
    while (t.elapsed() < 600) {
        fakeNow += 1000;
        v->heartbeat();
        try {
            v->addFolder(QString("g%1").arg(folders));
            // folders is only incremented once both the add and the rename succeed, so it counts
            // the folders that now exist.
            v->renameItem(QString("g%1").arg(folders), QString("h%1").arg(folders));
            ++folders;
            (void)v->GetCurrentSize();
        } catch (const QELException &e) {
            if (e.code() != QEL_ITEM_LOCKED && unexpectedCode == 0)
                unexpectedCode = int(e.code());
        }
    }
    // The flag is set before the wait, so the drive loop ends after its current iteration.
    stop = true;
    drive->wait();
    delete drive;
    QCOMPARE(unexpectedCode, 0);
    QCOMPARE(otherErrors.load(), 0);
    QVERIFY(made.size() > 10);

    // Saving, unloading and loading again proves that every file written during the run reached
    // the index.
    QCOMPARE(v->save(), 0);
    v->unload();
    QCOMPARE(v->load(), 0);
    auto *d = static_cast<QELItemContainer *>(v->findItem("/d"));
    QVERIFY(d);
    QCOMPARE(d->getItemCount(), made.size());
    for (const QString &name : qAsConst(made)) {
        auto *f = static_cast<QELFile *>(d->QELItemContainer::getItem(name));
        QVERIFY(f);
        QByteArray expected = name.toLatin1().repeated(10);
        // mid(1) drops the leading 'n'. For example, "n15" gives 15, and 15 % 5 == 0, so 7 zero
        // bytes are expected.
        if (name.mid(1).toInt() % 5 == 0)
            expected.append(QByteArray(7, '\0'));
        QCOMPARE(f->GetOriginalSize(), quint64(expected.size()));
        const QString out = dir.file("out");
        f->decrypt(out);
        QCOMPARE(TestSupport::readAll(out), expected);
    }
    // Each h folder counts once, and "d" is the extra one.
    QCOMPARE(v->getContainerItemCount(), folders + 1);
    qInfo("files %d, folders %d, lock time-outs %d", int(made.size()), folders, timeouts.load());
    // Removes the vault and restores the default clock, so the global state does not reach later
    // tests.
    QELFileSystem::getInstance()->removeAll();
    QELVault::setClock({});
}

QTEST_GUILESS_MAIN(TestQELConcurrency)
#include "tst_qelconcurrency.moc"
