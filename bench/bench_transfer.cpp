// Adding files to a vault and saving them out through the same driver the
// Add File(s) and Save File(s) to commands use (VaultTransfer with the crypto
// worker), headless.
//
//   bench_transfer [size of the large file in MiB, default 1024]
//                  [number of small files, default 10000] [folder]
//
// Reports:
//   - one large file: adding and saving out against the whole-file cipher
//     alone (FileCipher) on the same file;
//   - N small files of 4 KiB in one batch against N/10 files, and against
//     `cp -r` of the same folder; the vault index is written once, after the
//     batch, as the command commits.

#include "engine/filecipher.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "engine/vaulttransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

QELKey benchKey()
{
    QByteArray b(128, 0);
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i * 29 + 7);
    return QELKey::fromBytes(b);
}

bool makeFile(const QString &path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(int(qMin<qint64>(bytes, 1 << 20)), Qt::Uninitialized);
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char((i * 131) ^ (i >> 9));
    for (qint64 done = 0; done < bytes; done += chunk.size()) {
        if (f.write(chunk.constData(), qMin<qint64>(chunk.size(), bytes - done)) < 0)
            return false;
    }
    return true;
}

void dropCaches()
{
    // Best effort, so that each run starts from the same cache state.
    QProcess::execute(QStringLiteral("sync"), {});
}

// A prompter that shows nothing: every question answered with the safe
// default, the counters kept.
struct SilentPrompter : TransferPrompter {
    quint64 remain = 0;
    bool cancelled = false;
    int boxes = 0;
    int message(Icon, const QString &, const QString &text, const QStringList &) override
    {
        ++boxes;
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return -1;
    }
    void plainMessage(Icon, const QString &, const QString &text) override
    {
        ++boxes;
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    }
    QString windowTitle() const override { return QStringLiteral("bench"); }
    bool isLocked() const override { return false; }
    void beginProgress(quint64 total, bool) override { remain = total; }
    void setTask(const QString &, const QString &) override {}
    void setCurItemSize(quint64) override {}
    void setItemValue(int) override {}
    void setMainValue(int) override {}
    quint64 remainSize() const override { return remain; }
    void setRemainSize(quint64 size) override { remain = size; }
    bool isCancelled() const override { return cancelled; }
    void cancel() override { cancelled = true; }
};

QELVault *newVault(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault(name, folder, QELCipherAES256, benchKey()));
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    return v;
}

struct BatchTimes {
    double add = 0;
    double commit = 0;
    bool indexBeforeCommit = false;
    bool ok = false;
};

BatchTimes addBatch(VaultTransfer &transfer, QELVault *vault, const QString &path)
{
    BatchTimes t;
    QElapsedTimer clock;
    clock.start();
    const auto r = transfer.addPaths(vault, {path});
    t.add = seconds(clock);
    t.ok = r.complete;
    t.indexBeforeCommit = QFileInfo::exists(vault->getVaultIdxFileName());
    clock.restart();
    t.ok = t.ok && vault->save() == 0;
    t.commit = seconds(clock);
    return t;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 mib = args.size() > 1 ? args.at(1).toLongLong() : 1024;
    const int smallCount = args.size() > 2 ? args.at(2).toInt() : 10000;
    QTemporaryDir tmp(args.size() > 3 ? args.at(3) + "/bench_transfer-XXXXXX"
                                      : QDir::tempPath() + "/bench_transfer-XXXXXX");
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString root = tmp.path();

    QELCryptoThread worker;
    SilentPrompter prompter;
    VaultTransfer transfer(&worker, &prompter);
    transfer.connectWorker();

    // ---- many small files
    auto smallTree = [&](int count) {
        const QString dir = root + QString("/small-%1").arg(count);
        QDir().mkpath(dir);
        for (int i = 0; i < count; ++i)
            makeFile(dir + QString("/f%1.dat").arg(i, 6, 10, QLatin1Char('0')), 4096);
        return dir;
    };
    const int tenth = qMax(1, smallCount / 10);
    const QString fewDir = smallTree(tenth);
    const QString manyDir = smallTree(smallCount);

    // Best of two rounds each, alternating.
    BatchTimes few, many;
    few.add = many.add = 1e9;
    for (int round = 0; round < 2; ++round) {
        for (BatchTimes *t : {&few, &many}) {
            const bool isFew = t == &few;
            const QString folder =
                root + QString("/vault-%1-%2").arg(isFew ? "few" : "many").arg(round);
            dropCaches();
            const BatchTimes r = addBatch(transfer, newVault(folder, folder.section('/', -1)),
                                          isFew ? fewDir : manyDir);
            if (r.add < t->add)
                *t = r;
            // The vaults stay until the end: deleting thousands of files
            // between rounds slows the file system's next allocations.
            QELFileSystem::getInstance()->removeAll();
        }
    }
    dropCaches();
    QElapsedTimer clock;
    clock.start();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), manyDir, root + "/copy"});
    const double cp = seconds(clock);

    std::printf("%d files of 4 KiB: add %.2f s + index %.3f s%s\n", tenth, few.add, few.commit,
                few.ok ? "" : "  FAILED");
    std::printf("%d files of 4 KiB: add %.2f s + index %.3f s%s\n", smallCount, many.add,
                many.commit, many.ok ? "" : "  FAILED");
    std::printf("  growth: %.2f x for %d x the files\n", many.add / few.add, smallCount / tenth);
    std::printf("  index written during the batch: %s (once, at the commit)\n",
                many.indexBeforeCommit ? "yes" : "no");
    std::printf("  cp -r of the same folder: %.2f s; add is %.1f x cp -r\n", cp,
                (many.add + many.commit) / cp);
    std::printf("  boxes shown: %d\n", prompter.boxes);
    // ---- one large file; each measurement is the best of two runs, taken
    // alternately, so that the page cache and write-back treat them alike.
    const QString big = root + "/large.bin";
    if (!makeFile(big, mib << 20)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(big));
        return 1;
    }
    const QString out = root + "/out";
    QDir().mkpath(out);
    double cipherEnc = 1e9, cipherDec = 1e9, workerEnc = 1e9, addTime = 1e9, saveOut = 1e9;
    bool ok = true;

    for (int round = 0; round < 2; ++round) {
        dropCaches();
        clock.restart();
        ok = ok &&
             FileCipher::encryptFile(big, root + "/large.enc", QELCipherAES256, benchKey()) == 0;
        cipherEnc = qMin(cipherEnc, seconds(clock));
        dropCaches();
        clock.restart();
        ok = ok && FileCipher::decryptFile(root + "/large.enc", root + "/large.dec",
                                           QELCipherAES256, benchKey()) == 0;
        cipherDec = qMin(cipherDec, seconds(clock));
        QFile::remove(root + "/large.dec");

        // The crypto worker's job alone, as the file item starts it.
        dropCaches();
        worker.setKey(benchKey(), QELCipherAES256);
        worker.setSource(big);
        worker.setDestination(root + "/large.enc");
        worker.setName(QStringLiteral("/large.bin"));
        worker.setMode(QELCryptoThread::Encrypt);
        clock.restart();
        worker.start();
        worker.wait();
        workerEnc = qMin(workerEnc, seconds(clock));
        ok = ok && worker.result() == QELCryptoThread::Done;
        QFile::remove(root + "/large.enc");

        const QString folder = root + QString("/vault-large-%1").arg(round);
        QELVault *vault = newVault(folder, QString("Large%1").arg(round));
        dropCaches();
        const BatchTimes large = addBatch(transfer, vault, big);
        addTime = qMin(addTime, large.add);
        ok = ok && large.ok;
        dropCaches();
        clock.restart();
        ok = ok && transfer.saveItems({vault->getItem(QStringLiteral("/large.bin"))}, out).complete;
        saveOut = qMin(saveOut, seconds(clock));
        QFile::remove(out + "/large.bin");
        QELFileSystem::getInstance()->removeAll();
        QDir(folder).removeRecursively();
    }
    std::printf("large file %lld MiB (best of 2)\n", static_cast<long long>(mib));
    std::printf("  cipher alone:  encrypt %.2f s, decrypt %.2f s\n", cipherEnc, cipherDec);
    std::printf("  worker job:    encrypt %.2f s\n", workerEnc);
    std::printf("  add:           %.2f s (%.2f x cipher, %.2f x worker job)\n", addTime,
                addTime / cipherEnc, addTime / workerEnc);
    std::printf("  save out:      %.2f s (%.2f x cipher)\n", saveOut, saveOut / cipherDec);
    if (!ok)
        std::printf("  FAILED\n");
    QFile::remove(big);

    QELFileSystem::getInstance()->removeAll();
    return 0;
}
