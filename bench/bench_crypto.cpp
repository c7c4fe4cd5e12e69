// Throughput of the engine's transforms and of whole-file encryption, against
// `cp` and `openssl enc -aes-128-ctr` on the same file in the same run.
//
//   bench_crypto [size in MiB, default 1024] [folder, default the temp folder]

#include "engine/filecipher.h"
#include "engine/qelaes.h"
#include "engine/qelcipherprops.h"
#include "engine/qelcrypto.h"
#include "engine/qelkey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace
{

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

long peakRssKiB()
{
    rusage u{};
    // ru_maxrss is the peak resident set of this process so far; on Linux it is counted in
    // kilobytes, which is why the caller divides by 1024 to print MiB.
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    // The child's standard error goes straight to this process's error output, so a failing cp,
    // sync or openssl is visible on the terminal.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    // waitForFinished(-1) waits with no timeout; success needs a normal exit and exit code 0, so a
    // crash and a non-zero code both count as failure.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeSource(const QString &path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // One 1 MiB chunk is filled once with a cheap fixed pattern and reused for every write, so
    // building the source costs little beyond the disk writes.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char((i * 131) ^ (i >> 9));
    for (qint64 done = 0; done < bytes; done += chunk.size()) {
        // Stamping the first byte with the MiB index makes consecutive chunks differ; at done = 3
        // MiB it becomes 3, and since it is a char it repeats every 256 MiB.
        chunk[0] = char(done >> 20);
        // The last write is cut to the bytes still missing: for 2.5 MiB the third pass writes 0.5
        // MiB.
        if (f.write(chunk.constData(), qMin<qint64>(chunk.size(), bytes - done)) < 0)
            return false;
    }
    return f.flush();
}

void inMemory(const QELKey &key)
{
    const int size = 64 << 20;
    QByteArray data(size, 'x');
    // The transforms work in place on this buffer, so its contents change from pass to pass; only
    // the speed is measured.
    unsigned char *p = reinterpret_cast<unsigned char *>(data.data());
    const unsigned char iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::printf("\nIn memory, 64 MiB in 64 KiB calls (MB/s):\n  cipher  block  layered\n");
    for (int c = 1; c <= 4; ++c) {
        QElapsedTimer t;
        t.start();
        for (int off = 0; off < size; off += 65536)
            QELCrypto::encryptBlock(p + off, 65536, quint64(off) + 512, iv, QELCipher(c), key);
        // Decimal MB/s: 67,108,864 bytes in 0.05 s prints about 1342.
        const double block = size / seconds(t) / 1e6;
        t.restart();
        for (int off = 0; off < size; off += 65536)
            QELCrypto::layeredTransform(p + off, 65536, quint64(off) + 24, iv, QELCipher(c), key);
        const double layered = size / seconds(t) / 1e6;
        std::printf("  %d       %6.0f  %6.0f\n", c, block, layered);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric size parses as 0 and is rejected below with the usage message.
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    const QString base = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    // QTemporaryDir fills in the XXXXXX and deletes the folder with everything in it when main
    // returns.
    QTemporaryDir dir(base + QStringLiteral("/bench-crypto-XXXXXX"));
    if (!dir.isValid() || mib <= 0) {
        std::fprintf(stderr, "usage: bench_crypto [MiB] [folder]\n");
        return 2;
    }
    const QString src = dir.filePath(QStringLiteral("source"));
    const QString enc = dir.filePath(QStringLiteral("encrypted"));
    const QString out = dir.filePath(QStringLiteral("decrypted"));
    const QString other = dir.filePath(QStringLiteral("other"));

    QElapsedTimer t;
    t.start();
    // Only the password derivation is timed; this key is not used again.
    const QELKey derived(QStringLiteral("correct horse battery staple"));
    std::printf("Key derivation from a password: %.3f ms\n", seconds(t) * 1e3);
    // Every whole-file and in-memory run uses this default-constructed key.
    const QELKey key;

    std::printf("Writing a %lld MiB source in %s ...\n", mib, qPrintable(dir.path()));
    // mib << 20 turns MiB into bytes: 1024 gives 1,073,741,824.
    if (!makeSource(src, mib << 20)) {
        std::fprintf(stderr, "cannot write the source\n");
        return 1;
    }
    const double bytes = double(mib << 20);

    t.restart();
    if (!run(QStringLiteral("cp"), {src, other}))
        return 1;
    const double cp = seconds(t);
    QFile::remove(other);
    t.restart();
    // The second copy is timed together with the sync of the copy, so it includes getting the data
    // to disk.
    run(QStringLiteral("cp"), {src, other});
    run(QStringLiteral("sync"), {other});
    const double cpSync = seconds(t);
    QFile::remove(other);
    t.restart();
    // openssl streams the same source through AES-128-CTR with a fixed key and IV as a reference;
    // its time includes starting the process.
    if (!run(QStringLiteral("openssl"),
             {QStringLiteral("enc"), QStringLiteral("-aes-128-ctr"), QStringLiteral("-K"),
              QStringLiteral("000102030405060708090a0b0c0d0e0f"), QStringLiteral("-iv"),
              QStringLiteral("0f0e0d0c0b0a09080706050403020100"), QStringLiteral("-in"), src,
              QStringLiteral("-out"), other}))
        return 1;
    const double ossl = seconds(t);
    QFile::remove(other);

    std::printf("\n  %-28s %8.3f s  %7.0f MB/s\n", "cp", cp, bytes / cp / 1e6);
    std::printf("  %-28s %8.3f s  %7.0f MB/s\n", "cp + sync", cpSync, bytes / cpSync / 1e6);
    std::printf("  %-28s %8.3f s  %7.0f MB/s\n", "openssl enc -aes-128-ctr", ossl,
                bytes / ossl / 1e6);
    std::printf("\nWhole-file cipher (includes fsync of the output):\n");
    std::printf("  cipher  encrypt s  MB/s   /cp   /cp+sync /openssl   decrypt s  /cp\n");
    for (int c = 1; c <= 4; ++c) {
        t.restart();
        const int e = FileCipher::encryptFile(src, enc, QELCipher(c), key);
        const double te = seconds(t);
        t.restart();
        const int d = FileCipher::decryptFile(enc, out, QELCipher(c), key);
        const double td = seconds(t);
        // A non-zero result from either direction, or a decrypted size other than the source's,
        // stops the run with exit code 1.
        if (e != 0 || d != 0 || QFileInfo(out).size() != (mib << 20)) {
            std::fprintf(stderr, "cipher %d failed (%d, %d)\n", c, e, d);
            return 1;
        }
        // The ratios are times over the reference times, so above 1 is slower: te = 3 s against cp
        // = 2 s prints 1.50. Cipher 3 gets the asterisk.
        std::printf("  %d%s   %8.3f  %6.0f  %5.2f  %6.2f   %6.2f    %8.3f  %5.2f\n", c,
                    c == 3 ? "*" : " ", te, bytes / te / 1e6, te / cp, te / cpSync, te / ossl, td,
                    td / cp);
        // Both outputs are removed so the next cipher writes fresh files.
        QFile::remove(enc);
        QFile::remove(out);
    }
    std::printf("  (* default cipher; targets: encrypt <= openssl, <= 1.5 x cp)\n");

    // Before the in-memory part, which holds a 64 MiB buffer of its own.
    std::printf("\nPeak resident memory of the whole-file runs: %.1f MiB\n",
                double(peakRssKiB()) / 1024.0);
    inMemory(key);
    Q_UNUSED(derived);
    return 0;
}
