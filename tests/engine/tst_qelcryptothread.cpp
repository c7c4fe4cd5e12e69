/*
 * Checks QELCryptoThread, which encrypts or decrypts a whole file from a source path to a
 * destination path, either on its own thread after start() or in the calling thread through
 * runHere(). A job is set up with setKey(), setMode() (0 encrypt, 1 decrypt), setSource() and
 * setDestination(). It reports progress and errors by signal and ends with result() 0 for success,
 * 1 for cancel or 2 for failure. Encrypted output is the input plus a 512-byte header and is
 * checked against FileCipher and a hex fixture. Other tests check that cancelled or failed jobs
 * leave no output or temporary file, and that kept output goes to the caller.
 */
#include <QtTest>

#include "engine/filecipher.h"
#include "engine/qelcrypto.h"
#include "engine/qelcryptothread.h"
#include "engine/qelkey.h"
#include "logcapture.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

#include <QDir>
#include <QSaveFile>
#include <QSemaphore>

#include <atomic>

namespace
{
int fixedRandom(unsigned char *buffer, int length)
{
    // Deterministic random bytes make encrypted output repeat exactly, for the golden fixture and
    // for comparing two runs.
    for (int i = 0; i < length; ++i)
        buffer[i] = uchar(i + 1);
    return 1;
}
QByteArray patterned(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    // i / 4093 shifts the pattern every 4093 bytes, so data placed at a wrong offset gives
    // different bytes.
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 13 + i / 4093) & 0xff);
    return b;
}
QStringList entries(const QString &dir)
{
    // Hidden files are listed too, so any file left behind by a job shows up.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
// Runs one job and collects its signals in the order they arrive here.
struct Job {
    QList<int> progress;
    QStringList writeErrors;
    QStringList readErrors;
    // Stays -1 if runHere() declines the job; otherwise it is worker.result() once the job has
    // ended.
    int result = -1;

    // here: the job runs in this thread (runHere()) instead of its own.
    Job(QELCryptoThread &worker, int mode, const QString &from, const QString &to,
        bool here = false)
    {
        // The connections use this local context object, so they end when the constructor returns
        // and no later signal can reach a finished Job.
        QObject context;
        // Signals emitted on the worker thread are queued to this thread and delivered by
        // processEvents(); signals emitted from runHere() arrive directly.
        QObject::connect(&worker, &QELCryptoThread::progress, &context,
                         [this](int p) { progress.append(p); });
        QObject::connect(&worker, &QELCryptoThread::QELCryptToError, &context,
                         [this](const QString &m) { writeErrors.append(m); });
        QObject::connect(&worker, &QELCryptoThread::QELFileAccessDeny, &context,
                         [this](const QString &m) { readErrors.append(m); });
        worker.setMode(mode);
        worker.setSource(from);
        worker.setDestination(to);
        // If runHere() reports false, the job is not waited for and result stays -1.
        if (here && !worker.runHere())
            return;
        if (!here)
            worker.start();
        // As the file item does: poll and process events.
        while (worker.isRunning()) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
        }
        // One more pass delivers signals queued just before the thread finished, such as the final
        // progress value.
        QCoreApplication::processEvents();
        result = worker.result();
    }
};
} // namespace

class TestQELCryptoThread : public QObject
{
    Q_OBJECT
private slots:
    // Resets the random source so a fixed source set by one test does not carry into the next.
    void cleanup() { QELCrypto::setRandomSource(nullptr); }
    void golden();
    void roundTrip_data();
    void roundTrip();
    void emptyFile();
    void runHereMatchesThread();
    void missingSource();
    void missingDestinationFolder();
    void cancel_data();
    void cancel();
    void sourceWithoutHeader_data();
    void sourceWithoutHeader();
    void unknownMode();
    void keptOutputWaitsForTheCaller();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
};

void TestQELCryptoThread::golden()
{
    TestSupport::TempDir dir;
    QByteArray content;
    for (int i = 0; i < 100; ++i)
        content.append(char((i * 7 + 3) & 0xff));
    QVERIFY(TestSupport::writeAll(dir.file("plain"), content));
    const QELKey key(QStringLiteral("password"));
    QELCryptoThread worker;
    // The name and creation time set here go into the header; readFileHeader() below reads them
    // back.
    worker.setKey(key, QELCipherAES256);
    worker.setName(QStringLiteral("/docs/report.txt"));
    worker.setCreated(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // With fixed random bytes the output is the same on every run and can match the fixture byte
    // for byte.
    QELCrypto::setRandomSource(fixedRandom);
    QCOMPARE(Job(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc")).result, 0);
    QCOMPARE(TestSupport::readAll(dir.file("enc")).toHex(),
             TestSupport::hexFixture("userfile_cipher2.hex").toHex());

    // The fixture decrypts through both readers.
    QVERIFY(TestSupport::writeAll(dir.file("fixture"),
                                  TestSupport::hexFixture("userfile_cipher2.hex")));
    QCOMPARE(Job(worker, QELCryptoThread::Decrypt, dir.file("fixture"), dir.file("out")).result, 0);
    QCOMPARE(TestSupport::readAll(dir.file("out")), content);
    // FileCipher decrypts the same fixture, so both readers agree on the format.
    QCOMPARE(FileCipher::decryptFile(dir.file("fixture"), dir.file("out2"), QELCipherAES256, key),
             0);
    QCOMPARE(TestSupport::readAll(dir.file("out2")), content);
    QString name;
    QDateTime created;
    QELCipher cipher;
    QCOMPARE(QELCrypto::readFileHeader(dir.file("fixture"), &created, &name, &cipher, key), 0);
    QCOMPARE(name, QStringLiteral("/docs/report.txt"));
    QCOMPARE(created, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
}

void TestQELCryptoThread::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("65536") << 65536;
    QTest::newRow("65537") << 65537;
    // From 8 MiB on, reading, the cipher and writing overlap on several
    // threads: the bytes must be those of the one-thread file cipher.
    QTest::newRow("8 MiB") << 8 * 1024 * 1024;
    QTest::newRow("10 MiB") << 10 * 1024 * 1024;
    QTest::newRow("10 MiB + 7") << 10 * 1024 * 1024 + 7;
}

void TestQELCryptoThread::roundTrip()
{
    QFETCH(int, size);
    TestSupport::TempDir dir;
    const QByteArray plain = patterned(size);
    QVERIFY(TestSupport::writeAll(dir.file("plain"), plain));
    const QELKey key;
    QELCryptoThread worker;
    worker.setKey(key, QELCipherAES512);
    const Job enc(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc"));
    QCOMPARE(enc.result, 0);
    // The output is the input plus the 512-byte header.
    QCOMPARE(QFileInfo(dir.file("enc")).size(), qint64(size) + 512);
    const Job dec(worker, QELCryptoThread::Decrypt, dir.file("enc"), dir.file("back"));
    QCOMPARE(dec.result, 0);
    QCOMPARE(TestSupport::readAll(dir.file("back")), plain);
    // Each way against the file cipher, which runs in one thread.
    QCOMPARE(FileCipher::decryptFile(dir.file("enc"), dir.file("back2"), QELCipherAES512, key), 0);
    QCOMPARE(TestSupport::readAll(dir.file("back2")), plain);
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("enc2"), QELCipherAES512, key), 0);
    const Job dec2(worker, QELCryptoThread::Decrypt, dir.file("enc2"), dir.file("back3"));
    QCOMPARE(dec2.result, 0);
    QCOMPARE(TestSupport::readAll(dir.file("back3")), plain);
    // Removes the cross-check files, so the final listing shows only the worker's files and no
    // leftovers.
    for (const char *name : {"back2", "enc2", "back3"})
        QVERIFY(QFile::remove(dir.file(name)));
    for (const Job *job : {&enc, &dec}) {
        // Progress starts at 0, ends at 100 and strictly rises, so no value is reported twice.
        QVERIFY(job->progress.size() >= 2);
        QCOMPARE(job->progress.first(), 0);
        QCOMPARE(job->progress.last(), 100);
        for (int i = 1; i < job->progress.size(); ++i)
            QVERIFY(job->progress[i] > job->progress[i - 1]);
    }
    QCOMPARE(entries(dir.path()), (QStringList{"back", "enc", "plain"}));
}

void TestQELCryptoThread::emptyFile()
{
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::writeAll(dir.file("plain"), QByteArray()));
    const QELKey key;
    QELCryptoThread worker;
    worker.setKey(key, QELCipherAES512);
    const Job enc(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc"));
    QCOMPARE(enc.result, 0);
    // An empty file still reports exactly 0 and 100 and yields a header-only file of 512 bytes.
    QCOMPARE(enc.progress, (QList<int>{0, 100}));
    QCOMPARE(QFileInfo(dir.file("enc")).size(), qint64(512));
    const Job dec(worker, QELCryptoThread::Decrypt, dir.file("enc"), dir.file("back"));
    QCOMPARE(dec.result, 0);
    QCOMPARE(dec.progress, (QList<int>{0, 100}));
    QCOMPARE(QFileInfo(dir.file("back")).size(), qint64(0));
}

void TestQELCryptoThread::runHereMatchesThread()
{
    // A job run in the calling thread writes the same bytes, reports the same
    // progress and errors and ends with the same result as on its thread.
    TestSupport::TempDir dir;
    // With fixed random bytes both runs must write identical files, so any difference comes from
    // how the job ran.
    QELCrypto::setRandomSource(fixedRandom);
    QELCryptoThread worker;
    worker.setKey(QELKey(), QELCipherAES512);
    for (int size : {0, 4096, 65537, 300000}) {
        QVERIFY(TestSupport::writeAll(dir.file("plain"), patterned(size)));
        // Mode 0 encrypts; mode 1 below decrypts the file made here.
        const Job threaded(worker, 0, dir.file("plain"), dir.file("enc-thread"));
        const Job here(worker, 0, dir.file("plain"), dir.file("enc-here"), true);
        QCOMPARE(here.result, 0);
        QCOMPARE(threaded.result, 0);
        QCOMPARE(TestSupport::readAll(dir.file("enc-here")),
                 TestSupport::readAll(dir.file("enc-thread")));
        QCOMPARE(here.progress.first(), 0);
        QCOMPARE(here.progress.last(), 100);
        const Job back(worker, 1, dir.file("enc-here"), dir.file("back"), true);
        QCOMPARE(back.result, 0);
        QCOMPARE(TestSupport::readAll(dir.file("back")), patterned(size));
    }
    // A missing source run here also fails with 2, one read error and no destination.
    const Job missing(worker, 0, dir.file("missing"), dir.file("out"), true);
    QCOMPARE(missing.result, 2);
    QCOMPARE(missing.readErrors.size(), 1);
    QVERIFY(!QFileInfo::exists(dir.file("out")));
}

void TestQELCryptoThread::missingSource()
{
    TestSupport::TempDir dir;
    QELCryptoThread worker;
    worker.setKey(QELKey(), QELCipherAES512);
    for (int mode : {0, 1}) {
        const Job job(worker, mode, dir.file("missing"), dir.file("out"));
        QCOMPARE(job.result, 2);
        QCOMPARE(job.readErrors.size(), 1);
        // The read error starts with fixed text and the source path; the system's error text
        // follows after it.
        QVERIFY(job.readErrors.first().startsWith(QStringLiteral("Cannot open file for read ") +
                                                  dir.file("missing") +
                                                  QStringLiteral("\nError: ")));
        QVERIFY(job.writeErrors.isEmpty());
        // Neither mode creates the destination or any temporary file when the source is missing.
        QVERIFY(entries(dir.path()).isEmpty());
    }
}

void TestQELCryptoThread::missingDestinationFolder()
{
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::writeAll(dir.file("plain"), "x"));
    QELCryptoThread worker;
    worker.setKey(QELKey(), QELCipherAES512);
    const Job job(worker, 0, dir.file("plain"), dir.file("nowhere/out"));
    // A missing destination folder gives one error through QELCryptToError.
    QCOMPARE(job.result, 2);
    QCOMPARE(job.writeErrors.size(), 1);
    QVERIFY(job.writeErrors.first().startsWith(QStringLiteral("Cannot open file for write ") +
                                               dir.file("nowhere/out")));
}

void TestQELCryptoThread::cancel_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("size");
    const int small = 4 * 1024 * 1024;
    const int large = 24 * 1024 * 1024; // through the pipeline
    QTest::newRow("encrypt") << 0 << false << small;
    QTest::newRow("decrypt") << 1 << false << small;
    QTest::newRow("decrypt over an existing file") << 1 << true << small;
    QTest::newRow("encrypt, large") << 0 << false << large;
    QTest::newRow("decrypt over an existing file, large") << 1 << true << large;
}

void TestQELCryptoThread::cancel()
{
    // The test thread sets the flag while the worker waits inside its first
    // progress signal; the job stops after its next chunk.
    QFETCH(int, mode);
    QFETCH(bool, existing);
    QFETCH(int, size);
    TestSupport::TempDir dir;
    const QELKey key;
    QVERIFY(TestSupport::writeAll(dir.file("plain"), patterned(size)));
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("enc"), QELCipherAES512, key), 0);
    if (existing)
        QVERIFY(TestSupport::writeAll(dir.file("out"), "keep me"));
    QELCryptoThread worker;
    worker.setKey(key, QELCipherAES512);
    QSemaphore reached, go;
    std::atomic<bool> first{true};
    // DirectConnection runs the lambda on the worker thread, so the worker blocks in its first
    // progress signal until the test thread has set the cancel flag. exchange() lets only the
    // first signal block.
    connect(
        &worker, &QELCryptoThread::progress, &worker,
        [&](int) {
            if (first.exchange(false)) {
                reached.release();
                go.acquire();
            }
        },
        Qt::DirectConnection);
    worker.setMode(mode);
    worker.setSource(dir.file(mode == 0 ? "plain" : "enc"));
    worker.setDestination(dir.file("out"));
    worker.start();
    // Waits until the worker is held inside the signal, then cancels and lets it go on.
    reached.acquire();
    worker.setCancel(true);
    go.release();
    // The ten-second bound makes a job that ignores the flag fail the test instead of hanging it.
    QVERIFY(worker.wait(10000));
    QCOMPARE(worker.result(), 1);
    QVERIFY(worker.isCancelled());
    // A cancelled job leaves an existing destination as it was and never creates a new one.
    if (existing)
        QCOMPARE(TestSupport::readAll(dir.file("out")), QByteArray("keep me"));
    else
        QVERIFY(!QFile::exists(dir.file("out")));
    // plain and enc, plus out when it existed before; no temporary file remains.
    QCOMPARE(entries(dir.path()).size(), existing ? 3 : 2);
}

void TestQELCryptoThread::sourceWithoutHeader_data()
{
    QTest::addColumn<int>("size");
    // Every size is below the 512-byte header, so decryption fails with 2 and writes no output.
    QTest::newRow("empty") << 0;
    QTest::newRow("100 bytes") << 100;
    QTest::newRow("511 bytes") << 511;
}

void TestQELCryptoThread::sourceWithoutHeader()
{
    QFETCH(int, size);
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::writeAll(dir.file("enc"), patterned(size)));
    QELCryptoThread worker;
    worker.setKey(QELKey(), QELCipherAES512);
    const Job job(worker, QELCryptoThread::Decrypt, dir.file("enc"), dir.file("out"));
    QCOMPARE(job.result, 2);
    QVERIFY(!QFile::exists(dir.file("out")));
}

void TestQELCryptoThread::unknownMode()
{
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::writeAll(dir.file("plain"), "x"));
    QELCryptoThread worker;
    worker.setKey(QELKey(), QELCipherAES512);
    LogCapture log;
    // Mode 2 is neither encrypt nor decrypt: the result is 2, a line is logged and no output is
    // made.
    const Job job(worker, 2, dir.file("plain"), dir.file("out"));
    QCOMPARE(job.result, 2);
    QVERIFY(log.contains("unknown crypto function:"));
    QVERIFY(!QFile::exists(dir.file("out")));
}

// A job run here may leave its finished output to the caller, who puts it in
// place (or drops it); a job on the thread, or the next job, never does.
void TestQELCryptoThread::keptOutputWaitsForTheCaller()
{
    TestSupport::TempDir dir;
    const QELKey key;
    const QByteArray plain = patterned(5000);
    QVERIFY(TestSupport::writeAll(dir.file("plain"), plain));
    QELCryptoThread worker;
    worker.setKey(key, QELCipherAES512);

    // The next job run here holds back its output: the destination does not exist yet, and
    // outputSize() reports 5000 + 512 bytes.
    worker.setKeepOutput(true);
    QCOMPARE(Job(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc"), true).result,
             0);
    QCOMPARE(worker.outputSize(), qint64(5000 + 512));
    QVERIFY(!QFile::exists(dir.file("enc")));
    // takeOutput() hands over the pending QSaveFile once; a second call gives null.
    std::unique_ptr<QSaveFile> kept = worker.takeOutput();
    QVERIFY(kept);
    QVERIFY(!worker.takeOutput());
    // Committing the QSaveFile puts the encrypted file at its destination, where FileCipher can
    // read it.
    QVERIFY(kept->commit());
    QCOMPARE(QFileInfo(dir.file("enc")).size(), qint64(5000 + 512));
    QCOMPARE(FileCipher::decryptFile(dir.file("enc"), dir.file("back"), QELCipherAES512, key), 0);
    QCOMPARE(TestSupport::readAll(dir.file("back")), plain);

    // Dropped: nothing left behind.
    worker.setKeepOutput(true);
    QCOMPARE(
        Job(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc2"), true).result, 0);
    // Destroying the uncommitted QSaveFile discards the output, so enc2 never appears.
    worker.takeOutput().reset();
    QVERIFY(!QFile::exists(dir.file("enc2")));

    // Asked once, kept once; and never by a job on the thread.
    QCOMPARE(
        Job(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc3"), true).result, 0);
    // Without a new setKeepOutput(true) the output goes straight into place, so the flag lasts for
    // one job only.
    QVERIFY(QFile::exists(dir.file("enc3")));
    worker.setKeepOutput(true);
    QCOMPARE(Job(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc4")).result, 0);
    // A job on the thread ignores the flag and writes enc4 itself, leaving nothing to take.
    QVERIFY(QFile::exists(dir.file("enc4")));
    QVERIFY(!worker.takeOutput());
    QCOMPARE(entries(dir.path()), (QStringList{"back", "enc", "enc3", "enc4", "plain"}));
}

void TestQELCryptoThread::failedWriteLeavesNothing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    QTest::newRow("small") << 300000 << 100000;
    // The large case passes the 8 MiB point where the pipeline takes over and fails only after
    // more than 9 MiB has been written.
    QTest::newRow("large, through the pipeline") << 12 * 1024 * 1024 << 9 * 1024 * 1024 + 100;
}

void TestQELCryptoThread::failedWriteLeavesNothing()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    TestSupport::TempDir dir;
    const QELKey key;
    QVERIFY(TestSupport::writeAll(dir.file("plain"), patterned(size)));
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("enc"), QELCipherAES512, key), 0);
    QELCryptoThread worker;
    worker.setKey(key, QELCipherAES512);
    // Under the limit both jobs fail with 2, and the listing shows that neither enc2, out nor any
    // temporary file is left.
    TestSupport::FileSizeLimit fileSizeLimit(limit);
    QCOMPARE(Job(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("enc2")).result, 2);
    QCOMPARE(Job(worker, QELCryptoThread::Decrypt, dir.file("enc"), dir.file("out")).result, 2);
    QCOMPARE(entries(dir.path()), (QStringList{"enc", "plain"}));
}

QTEST_GUILESS_MAIN(TestQELCryptoThread)
#include "tst_qelcryptothread.moc"
