// Adding files to a vault and saving them out through the same driver the
// Add File(s) and Save File(s) to commands use (VaultTransfer with the crypto
// worker), headless, with the default cipher, each figure beside the plain
// tool's on the same data in the same run (medians of several rounds).
//
//   bench_transfer [size of the large file in MiB, default 1024]
//                  [number of small files, default 10000] [folder]
//                  [rounds, default 3] [disk folder]
//
// Reports:
//   - N/10 and N small files of 4 KiB, added in one batch (and the index
//     written once, as the command commits), against `cp -r` of the tree;
//   - with a disk folder (an ext4 disk, not a RAM disk): the N/10 files added
//     there against `cp -r` followed by an fsync of each copied file;
//   - one large file added and saved out against `cp`;
//   - the peak resident memory of the whole run.
// BENCH_VERBOSE=1 prints the small-file rows round by round.

#include "core/localzone.h"
#include "engine/filecipher.h"
#include "engine/qelciphers.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfile.h"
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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace
{
double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long peakRssKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Seconds a command takes, or -1 when it failed.
double timed(const QString &program, const QStringList &args)
{
    QElapsedTimer clock;
    clock.start();
    const int code = QProcess::execute(program, args);
    return code == 0 ? seconds(clock) : -1;
}

// `cp -r` of a tree, optionally followed by an fsync of every copied file
// (`sync` with file operands fsyncs each of them).
double copyTree(const QString &from, const QString &to, bool syncEach)
{
    QDir(to).removeRecursively();
    if (!syncEach)
        return timed(QStringLiteral("cp"), {QStringLiteral("-r"), from, to});
    return timed(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("cp -r \"$1\" \"$2\" && find \"$2\" -type f -exec sync {} +"),
                  QStringLiteral("sh"), from, to});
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

QELCipher benchCipher()
{
    return QELCiphers::platform_preferred_cipher();
}

QELVault *newVault(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault(name, folder, benchCipher(), benchKey()));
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
    // As the program does: dates read without re-reading the zone file.
    LocalZone::pin();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 mib = args.size() > 1 ? args.at(1).toLongLong() : 1024;
    const int smallCount = args.size() > 2 ? args.at(2).toInt() : 10000;
    QTemporaryDir tmp(args.size() > 3 ? args.at(3) + "/bench_transfer-XXXXXX"
                                      : QDir::tempPath() + "/bench_transfer-XXXXXX");
    const int rounds = qMax(1, args.size() > 4 ? args.at(4).toInt() : 3);
    const QString diskFolder = args.size() > 5 ? args.at(5) : QString();
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString root = tmp.path();
    std::printf("cipher %d (the default), %d rounds, medians; in %s\n", int(benchCipher()), rounds,
                qPrintable(root));

    QELCryptoThread worker;
    SilentPrompter prompter;
    VaultTransfer transfer(&worker, &prompter);
    transfer.connectWorker();
    bool ok = true;
    int vaults = 0;

    // ---- many small files
    auto smallTree = [&](const QString &base, int count) {
        const QString dir = base + QString("/small-%1").arg(count);
        QDir().mkpath(dir);
        for (int i = 0; i < count; ++i)
            makeFile(dir + QString("/f%1.dat").arg(i, 6, 10, QLatin1Char('0')), 4096);
        return dir;
    };
    // One row: adding the tree to a new vault in `base` (index written at the
    // end) against copying it, alternately, round by round.
    auto smallRow = [&](const QString &base, const QString &tree, bool syncEach, const char *label,
                        const char *tool) {
        std::vector<double> adds, copies, ratios;
        // One round first goes uncounted, and the two go first in turn (see
        // the large file below).
        for (int round = -1; round < rounds; ++round) {
            const bool cpFirst = round % 2 != 0;
            ++vaults;
            double cp = 0;
            auto copy = [&] {
                dropCaches();
                cp = copyTree(tree, base + QString("/copy-%1").arg(vaults), syncEach);
                ok = ok && cp > 0;
            };
            if (cpFirst)
                copy();
            const QString folder = base + QString("/vault-%1").arg(vaults);
            dropCaches();
            const BatchTimes r =
                addBatch(transfer, newVault(folder, folder.section('/', -1)), tree);
            ok = ok && r.ok;
            // The vaults stay until the end: deleting thousands of files
            // between rounds slows the file system's next allocations.
            QELFileSystem::getInstance()->removeAll();
            if (!cpFirst)
                copy();
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::fprintf(stderr, "    round %d: add %.3f s, index %.3f s, cp %.3f s\n", round,
                             r.add, r.commit, cp);
            if (round < 0)
                continue;
            adds.push_back(r.add + r.commit);
            copies.push_back(cp);
            ratios.push_back((r.add + r.commit) / cp);
        }
        std::printf("  %-34s add %7.3f s   %-20s %7.3f s   %5.2f x\n", label, median(adds), tool,
                    median(copies), median(ratios));
    };
    const int tenth = qMax(1, smallCount / 10);
    const QString fewDir = smallTree(root, tenth);
    const QString manyDir = smallTree(root, smallCount);
    std::printf("\nsmall files of 4 KiB (target at most 5 x cp -r):\n");
    smallRow(root, fewDir, false, qPrintable(QString("%1 files").arg(tenth)), "cp -r");
    smallRow(root, manyDir, false, qPrintable(QString("%1 files").arg(smallCount)), "cp -r");
    if (!diskFolder.isEmpty()) {
        QTemporaryDir disk(diskFolder + "/bench_transfer-XXXXXX");
        if (disk.isValid()) {
            const QString diskTree = smallTree(disk.path(), tenth);
            std::printf("on disk, %s (target at most 1.5 x):\n", qPrintable(disk.path()));
            smallRow(disk.path(), diskTree, true, qPrintable(QString("%1 files").arg(tenth)),
                     "cp -r + fsync each");
        }
    }
    std::printf("  boxes shown: %d\n", prompter.boxes);

    // ---- one large file
    const QString big = root + "/large.bin";
    if (!makeFile(big, mib << 20)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(big));
        return 1;
    }
    const QString out = root + "/out";
    QDir().mkpath(out);
    // Each step is paired with `cp` of the same bytes into the same folder
    // (the source into the vault's folder; the vault's copy into the
    // destination folder), at the same amount of memory in use, the two in
    // turn first: on a virtual machine, memory the guest has not touched
    // before costs several times more to write than memory it has, so one
    // round first goes uncounted.
    std::vector<double> adds, saves, addCopies, saveCopies, addRatios, saveRatios;
    auto pairWithCp = [&](bool cpFirst, const QString &from, const QString &to,
                          const std::function<double()> &step, double &cp) {
        auto copy = [&] {
            dropCaches();
            cp = timed(QStringLiteral("cp"), {from, to});
            ok = ok && cp > 0;
            QFile::remove(to);
        };
        if (cpFirst)
            copy();
        dropCaches();
        const double t = step();
        if (!cpFirst)
            copy();
        return t;
    };
    for (int round = -1; round < rounds; ++round) {
        const bool cpFirst = round % 2 == 0;
        const QString folder = root + QString("/vault-large-%1").arg(round + 1);
        QELVault *vault = newVault(folder, QString("Large%1").arg(round + 1));
        double cpAdd = 0, cpSave = 0;
        const double add = pairWithCp(
            cpFirst, big, folder + "/plain.copy",
            [&] {
                const BatchTimes large = addBatch(transfer, vault, big);
                ok = ok && large.ok;
                return large.add;
            },
            cpAdd);
        QELItem *item = vault->getItem(QStringLiteral("/large.bin"));
        auto *file = qobject_cast<QELFile *>(item);
        ok = ok && file;
        const QString copyInVault = file ? file->getFullPhysicalFileName() : QString();
        const double save = pairWithCp(
            cpFirst, copyInVault, out + "/large.copy",
            [&] {
                QElapsedTimer clock;
                clock.start();
                ok = ok && transfer.saveItems({item}, out).complete;
                const double t = seconds(clock);
                QFile::remove(out + "/large.bin");
                return t;
            },
            cpSave);
        QELFileSystem::getInstance()->removeAll();
        QDir(folder).removeRecursively();
        if (round < 0)
            continue;
        adds.push_back(add);
        saves.push_back(save);
        addCopies.push_back(cpAdd);
        saveCopies.push_back(cpSave);
        addRatios.push_back(add / cpAdd);
        saveRatios.push_back(save / cpSave);
    }
    std::printf("\none file of %lld MiB (target at most 1.5 x cp):\n", static_cast<long long>(mib));
    std::printf("  %-34s add %7.3f s   %-20s %7.3f s   %5.2f x\n", "add", median(adds),
                "cp into the vault", median(addCopies), median(addRatios));
    std::printf("  %-34s     %7.3f s   %-20s %7.3f s   %5.2f x\n", "save out", median(saves),
                "cp out of the vault", median(saveCopies), median(saveRatios));
    std::printf("\npeak resident memory: %.1f MiB\n", double(peakRssKiB()) / 1024.0);
    if (!ok)
        std::printf("FAILED\n");
    QFile::remove(big);

    QELFileSystem::getInstance()->removeAll();
    return ok ? 0 : 1;
}
