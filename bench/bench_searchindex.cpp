// Search index: the time to build it from the item tree, and the time of one
// prefix query, for 10,000 and 100,000 items. The build should grow about
// linearly and a query should cost the same whatever the number of items that
// do not match.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "browser/qelsearchindex.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"

namespace
{

constexpr int Hits = 100;
constexpr int PerFolder = 1000;

// A vault of `count` items in folders of PerFolder, Hits of them named
// "Target..." and the rest with names that share no prefix with it.
QELVault *makeTree(int count)
{
    auto *root = QELFileSystem::getInstance();
    auto *vault = new QELVault(root, QStringLiteral("Bench"), QString(), QELCipherAES512, QELKey());
    root->addItem(vault);
    QELItemContainer *folder = nullptr;
    const int every = count / Hits;
    for (int i = 0; i < count; ++i) {
        if (i % PerFolder == 0) {
            folder = new QELFolder(vault, QStringLiteral("Folder %1").arg(i / PerFolder));
            vault->addItem(folder);
        }
        const QString name = i % every == 0 ? QStringLiteral("Target %1.txt").arg(i)
                                            : QStringLiteral("item %1 report.doc").arg(i);
        folder->addItem(new QELFolder(folder, name));
    }
    return vault;
}

struct Figures {
    double buildMs;
    double queryUs;
    int hits;
};

Figures measure(int count)
{
    QELVault *vault = makeTree(count);
    QELSearchIndex *index = QELSearchIndex::getInstance();
    Figures f{};
    // The median of seven builds.
    std::vector<double> builds;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer t;
        t.start();
        index->rebuild(QELFileSystem::getInstance());
        builds.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(builds.begin(), builds.end());
    f.buildMs = builds[builds.size() / 2];
    constexpr int Queries = 2000;
    QElapsedTimer t;
    t.start();
    for (int q = 0; q < Queries; ++q)
        f.hits = index->searchItems(QStringLiteral("TARGET")).size();
    f.queryUs = t.nsecsElapsed() / 1e3 / Queries;
    index->clear();
    QELFileSystem::getInstance()->removeAll();
    Q_UNUSED(vault);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MainWindowState::mountType = 0;
    QTextStream out(stdout);
    const Figures small = measure(10000);
    const Figures large = measure(100000);
    out << "items    build ms   query us   hits\n";
    out << QString("%1 %2 %3 %4\n")
               .arg(10000, 6)
               .arg(small.buildMs, 10, 'f', 1)
               .arg(small.queryUs, 10, 'f', 2)
               .arg(small.hits, 6);
    out << QString("%1 %2 %3 %4\n")
               .arg(100000, 6)
               .arg(large.buildMs, 10, 'f', 1)
               .arg(large.queryUs, 10, 'f', 2)
               .arg(large.hits, 6);
    const double buildRatio = large.buildMs / small.buildMs;
    const double queryRatio = large.queryUs / small.queryUs;
    out << QString("build ratio %1 (target <= 11), query ratio %2 (target <= 2)\n")
               .arg(buildRatio, 0, 'f', 2)
               .arg(queryRatio, 0, 'f', 2);
    const bool ok = buildRatio <= 11 && queryRatio <= 2 && small.hits == Hits && large.hits == Hits;
    out << (ok ? "PASS\n" : "FAIL\n");
    out.flush();
    return ok ? 0 : 1;
}
