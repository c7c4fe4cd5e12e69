// Item tree benchmarks, run by hand:
//   build/bench/bench_itemtree [folder]
// Prints the time to save and load the index of vaults of 10,000 and 100,000
// items (in 1,000 folders) against writing and reading the same data-stream
// payload to a plain file, and the time to add 10,000 and 20,000 items to one
// folder.

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

#include "core/qellogger.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"

namespace
{

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QELVault *makeVault(const QString &folder)
{
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("Bench", folder, QELCipherAES512, QELKey()));
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    return v;
}

void fill(QELVault *v, int items)
{
    const int folders = 1000;
    const int perFolder = items / folders - 1;
    for (int f = 0; f < folders; ++f) {
        auto *folder = static_cast<QELItemContainer *>(v->addFolder(QString("folder %1").arg(f)));
        for (int i = 0; i < perFolder; ++i) {
            QELItem *file = folder->addFile();
            file->SetName(QString("document number %1.pdf").arg(i));
            file->SetOriginalSize(quint64(i) * 1000);
            file->SetCurrentSize(quint64(i) * 1000 + 512);
        }
    }
}

struct Times {
    double save, load, rawWrite, rawRead, rawWriteSynced;
};

Times measureIndex(const QString &base, int items)
{
    QELVault *v = makeVault(base + QString("/v%1").arg(items));
    fill(v, items);
    Times t{};

    // Baseline: the same records through a data stream on a plain file.
    const QString raw = base + QString("/raw%1.dat").arg(items);
    {
        QElapsedTimer timer;
        timer.start();
        QFile f(raw);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QDataStream out(&f);
        out.setVersion(QDataStream::Qt_5_4);
        out << qint32(3) << v->GetName() << v->GetCreatedDate() << v->GetModifiedDate();
        for (int i = 0; i < v->getItemCount(); ++i)
            v->getItemAt(i)->serialize(out);
        f.flush();
        t.rawWrite = ms(timer);
        ::fsync(f.handle()); // what a durable save adds
        f.close();
        t.rawWriteSynced = ms(timer);
    }
    {
        QElapsedTimer timer;
        timer.start();
        QFile f(raw);
        f.open(QIODevice::ReadOnly);
        QDataStream in(&f);
        in.setVersion(QDataStream::Qt_5_4);
        qint32 type;
        QString name;
        QDateTime c, m;
        in >> type >> name >> c >> m;
        while (!in.atEnd()) {
            qint32 cls;
            QString parent, itemName;
            QUuid id;
            qint64 a, b;
            in >> cls >> parent >> itemName >> id >> a >> b >> c >> m;
        }
        t.rawRead = ms(timer);
    }

    QElapsedTimer timer;
    timer.start();
    if (v->save() != 0)
        fprintf(stderr, "save failed\n");
    t.save = ms(timer);
    v->unload();
    timer.restart();
    if (v->load() != 0)
        fprintf(stderr, "load failed\n");
    t.load = ms(timer);
    if (v->getVaultItemCount() != 1000 * (items / 1000 - 1))
        fprintf(stderr, "loaded %d files\n", v->getVaultItemCount());
    QELFileSystem::getInstance()->removeAll();
    return t;
}

double measureAdd(int items)
{
    auto *folder = new QELFolder(nullptr, "one");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < items; ++i)
        folder->addFolder(QString("item %1").arg(i));
    const double t = ms(timer);
    delete folder;
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QELLogger::setLogLevel(QELLogger::Error);
    QTemporaryDir tmp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/bench-XXXXXX"
                               : QDir::tempPath() + "/bench-XXXXXX");
    const QString base = tmp.path();

    const Times small = measureIndex(base, 10000);
    const Times large = measureIndex(base, 100000);
    for (const auto &row : {qMakePair(10000, small), qMakePair(100000, large)}) {
        const Times &t = row.second;
        printf("index of %6d items: save %7.1f ms (plain stream %6.1f ms: x%.2f; with fsync "
               "%6.1f ms: x%.2f), load %7.1f ms (plain stream %6.1f ms: x%.2f)\n",
               row.first, t.save, t.rawWrite, t.save / t.rawWrite, t.rawWriteSynced,
               t.save / t.rawWriteSynced, t.load, t.rawRead, t.load / t.rawRead);
    }
    printf("growth 10,000 -> 100,000 items: save x%.2f, load x%.2f (target at most 12)\n",
           large.save / small.save, large.load / small.load);

    const double add10 = measureAdd(10000);
    const double add20 = measureAdd(20000);
    printf("adding 10,000 items to one folder: %.1f ms; 20,000: %.1f ms (x%.2f, target at most "
           "2.5)\n",
           add10, add20, add20 / add10);
    return 0;
}
