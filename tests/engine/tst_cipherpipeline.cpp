/*
 * Tests CipherPipeline::run. The method reads a set number of bytes from an open source device,
 * applies the block transform to them and writes them to an open destination, reporting progress
 * through a callback that can stop it. Each case writes an input file to a temporary directory,
 * runs the pipeline and compares the output with onePass, which transforms the same bytes in a
 * single blockTransform call. The data-driven case varies the cipher, the start offset, the length
 * and the stream position. The other two cases cover a source shorter than announced, and the
 * Cancelled and WriteFailed results.
 */
#include <QtTest>

#include "engine/cipherpipeline.h"
#include "engine/qelaes.h"
#include "engine/qelcrypto.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

#include <memory>

// The pipeline's output must be, byte for byte, one pass of the block
// transform over the same stretch of the source, whatever the piece
// boundaries; it reads no further than it is told, stops where the source
// ends, and reports a refused write and a cancel.
class TestCipherPipeline : public QObject
{
    Q_OBJECT
private slots:
    void sameAsOnePass_data();
    void sameAsOnePass();
    void shorterSourceEndsTheBody();
    void cancelAndWriteFailure();
};

namespace
{
// The pipeline and onePass are both given this IV, so their outputs can be compared byte for byte.
const unsigned char kIv[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

// Fills the buffer with deterministic bytes. On its own, the i * 31 term repeats every 256 bytes,
// and the i / 1009 term shifts the pattern every 1009 bytes, so pieces at different offsets get
// different content.
QByteArray patterned(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 31 + i / 1009) & 0xff);
    return b;
}

// Builds the reference result: one AES context from aesFor, and one in-place transform of the
// whole buffer starting at position. On failure it returns an empty array, which the caller's
// isEmpty check catches before any comparison.
QByteArray onePass(QByteArray data, quint64 position, QELCipher cipher, const QELKey &key)
{
    const std::unique_ptr<QELAes> aes = QELCrypto::aesFor(key);
    if (!QELCrypto::blockTransform(aes.get(), reinterpret_cast<unsigned char *>(data.data()),
                                   size_t(data.size()), position, kIv, cipher, key))
        return QByteArray();
    return data;
}
} // namespace

void TestCipherPipeline::sameAsOnePass_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<int>("skip");   // source bytes before the stretch
    QTest::addColumn<int>("length"); // bytes of the stretch
    QTest::addColumn<qulonglong>("position");
    // Lengths are multiples of a piece, plus a remainder in some rows, so that some runs end
    // inside a piece.
    const int piece = int(CipherPipeline::PieceBytes);
    QTest::newRow("default cipher, whole pieces")
        << int(QELCipherAES512) << 0 << 8 * piece << qulonglong(512);
    QTest::newRow("odd length, odd start")
        << int(QELCipherAES512) << 512 << 5 * piece + 77 << qulonglong(512);
    QTest::newRow("one layer") << int(QELCipherAES128) << 0 << 3 * piece + 1 << qulonglong(512);
    // 700 = 43 * 16 + 12, so the stream starts 12 bytes into a block rather than on a block
    // boundary.
    QTest::newRow("position not on a block")
        << int(QELCipherAES256) << 3 << 2 * piece + 5 << qulonglong(700);
    QTest::newRow("less than a piece") << int(QELCipherAES512) << 0 << 1000 << qulonglong(512);
}

void TestCipherPipeline::sameAsOnePass()
{
    QFETCH(int, cipher);
    QFETCH(int, skip);
    QFETCH(int, length);
    QFETCH(qulonglong, position);
    TestSupport::TempDir dir;
    // The 4096 bytes past the stretch mean that a pipeline reading too far would show up in
    // in.pos().
    const QByteArray source = patterned(skip + length + 4096); // more than is asked for
    QVERIFY(TestSupport::writeAll(dir.file("in"), source));
    const QELKey key = TestSupport::patternKey();
    QFile in(dir.file("in"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    // The pipeline reads from the device's current position, so skipping is done by seeking here.
    QVERIFY(in.seek(skip));
    QFile out(dir.file("out"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QList<qint64> progress;
    CipherPipeline pipeline(key, QELCipher(cipher), kIv);
    QCOMPARE(pipeline.run(in, length, out, position,
                          [&](qint64 written) {
                              progress << written;
                              return true;
                          }),
             CipherPipeline::Done);
    out.close();
    // The source must stop exactly at the end of the stretch. For example, skip 512 with length 5
    // * piece + 77 must leave the position at 512 + 5 * piece + 77.
    QCOMPARE(in.pos(), qint64(skip + length));
    const QByteArray expected = onePass(source.mid(skip, length), position, QELCipher(cipher), key);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(TestSupport::readAll(dir.file("out")), expected);
    // The callback receives the running total of bytes written: it must rise strictly and end at
    // length.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.constLast(), qint64(length));
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress[i] > progress[i - 1]);
}

void TestCipherPipeline::shorterSourceEndsTheBody()
{
    TestSupport::TempDir dir;
    // Two whole pieces plus 300 bytes, so the source also ends inside a piece.
    const int size = int(CipherPipeline::PieceBytes) * 2 + 300;
    const QByteArray source = patterned(size);
    QVERIFY(TestSupport::writeAll(dir.file("in"), source));
    const QELKey key = TestSupport::patternKey();
    QFile in(dir.file("in"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QFile out(dir.file("out"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    CipherPipeline pipeline(key, QELCipherAES512, kIv);
    // Told of more than there is (the file shrank since its size was read).
    QCOMPARE(pipeline.run(in, qint64(size) * 3, out, 512, {}), CipherPipeline::Done);
    out.close();
    QCOMPARE(TestSupport::readAll(dir.file("out")), onePass(source, 512, QELCipherAES512, key));
}

void TestCipherPipeline::cancelAndWriteFailure()
{
    TestSupport::TempDir dir;
    const int size = int(CipherPipeline::PieceBytes) * 12;
    QVERIFY(TestSupport::writeAll(dir.file("in"), patterned(size)));
    const QELKey key = TestSupport::patternKey();
    CipherPipeline pipeline(key, QELCipherAES512, kIv);
    {
        QFile in(dir.file("in"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QFile out(dir.file("cancelled"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        int calls = 0;
        // ++calls < 3 returns true on calls 1 and 2 and false on call 3. Three reports therefore
        // mean three pieces were already written when the cancel came.
        QCOMPARE(pipeline.run(in, size, out, 512, [&](qint64) { return ++calls < 3; }),
                 CipherPipeline::Cancelled);
        QCOMPARE(calls, 3);
        QCOMPARE(out.size(), 3 * CipherPipeline::PieceBytes);
    }
    {
        QFile in(dir.file("in"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QFile out(dir.file("full"));
        // Unbuffered makes a refused write fail inside run itself, rather than later when the file
        // is flushed or closed.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // The limit allows five pieces plus 10 bytes, so the sixth piece cannot be written whole
        // and run must report WriteFailed.
        TestSupport::FileSizeLimit limit(5 * CipherPipeline::PieceBytes + 10);
        QCOMPARE(pipeline.run(in, size, out, 512, {}), CipherPipeline::WriteFailed);
    }
}

QTEST_GUILESS_MAIN(TestCipherPipeline)
#include "tst_cipherpipeline.moc"
