// Item tree benchmarks, run by hand:
//   build/bench/bench_itemtree [folder]
//   build/bench/bench_itemtree --fixture <home> <items>   (see main)
// Prints the time to save and load the index of vaults of 10,000 and 100,000
// items (in 1,000 folders) against writing and reading the same data-stream
// payload to a plain file, and the time to add 10,000 and 20,000 items to one
// folder. Then, in a fresh process each round, the log-in of one vault of
// 100,000 items (its index read into the tree): the median time and the
// process's peak resident memory, against reading the same index file with
// `cat`; and the same vault's log-in as the user does it, through the main
// window (offscreen): the password typed, from Log In to the browser page,
// with the whole program's peak resident memory.

#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "core/localzone.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/mainwindowstate.h"

namespace
{

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QELKey benchKey()
{
    QByteArray b(QELKey::Size, 0);
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i * 29 + 7);
    return QELKey::fromBytes(b);
}

QELVault *makeVault(const QString &folder)
{
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("Bench", folder, QELCipherAES512, benchKey()));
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

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs this program again with `args`; its line "<ms> <peak KiB> <items>"
// adds a time and a peak (MiB). False when it failed.
bool runChild(const QStringList &args, const QProcessEnvironment &env, std::vector<double> &times,
              std::vector<double> &peaks)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(-1);
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 3 || f.at(2).toInt() < 0)
        return false;
    times.push_back(f.at(0).toDouble());
    peaks.push_back(f.at(1).toDouble() / 1024.0);
    return true;
}

// The child's part of the log-in row: loads the vault in `folder` and prints
// "<ms> <peak KiB> <items>".
int loginChild(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("Bench", folder, QELCipherAES512, benchKey()));
    v->heartbeatTimer()->stop();
    const int r = v->load();
    const double t = ms(timer);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    printf("%.1f %ld %d\n", t, long(u.ru_maxrss), r == 0 ? v->getVaultItemCount() : -1);
    fflush(stdout);
    // Freeing 100,000 items is no part of logging in.
    _exit(0);
}

void measureLogin(const QString &base, int items, int rounds)
{
    const QString folder = base + QString("/login%1").arg(items);
    QELVault *v = makeVault(folder);
    fill(v, items);
    if (v->save() != 0)
        fprintf(stderr, "save failed\n");
    const QString indexFile = v->getVaultIdxFileName();
    QELFileSystem::getInstance()->removeAll();

    std::vector<double> times, peaks, cats;
    for (int round = 0; round < rounds; ++round) {
        if (!runChild({"--login", folder}, QProcessEnvironment::systemEnvironment(), times,
                      peaks)) {
            fprintf(stderr, "log-in failed\n");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        QProcess::execute("sh", {"-c", "cat \"$1\" > /dev/null", "sh", indexFile});
        cats.push_back(ms(timer));
    }
    printf("log-in with one vault of %d items (%d rounds, medians): %.0f ms, peak %.1f MiB "
           "(target at most 800 ms, 120 MiB); cat of its index %.1f ms\n",
           items, rounds, median(times), median(peaks), median(cats));
}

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

constexpr char kPassword[] = "Bench-Passw0rd";

// The child's part of the window log-in row: the main window started on the
// settings folder HOME leads to, the password typed and Log In pressed; prints
// "<ms to the browser page> <peak KiB> <items>".
int windowLoginChild()
{
    MainWindowState::mountType = 0;
    MainWindow::setMessageResponder(
        [](QMessageBox::Icon, const QString &, const QString &text, const QStringList &) {
            fprintf(stderr, "box: %s\n", qPrintable(text));
            return 0;
        });
    MainWindow window;
    if (window.init() != 0)
        return 1;
    window.show();
    QCoreApplication::processEvents();
    window.form()->ledPassword->setText(QString::fromLatin1(kPassword));
    QElapsedTimer timer;
    timer.start();
    window.form()->btnLogin->click();
    while (window.form()->centralStackedWidget->currentIndex() != 1 && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // The page drawn.
    QCoreApplication::processEvents();
    const double t = ms(timer);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto *v = qobject_cast<QELVault *>(QELFileSystem::getInstance()->getItem("Bench"));
    const bool shown = window.form()->centralStackedWidget->currentIndex() == 1;
    printf("%.1f %ld %d\n", t, long(u.ru_maxrss),
           shown && v && v->isLoaded() ? v->getVaultItemCount() : -1);
    fflush(stdout);
    _exit(0);
}

// A settings folder, as set-up leaves it, under `home`, listing one vault of
// `items` items under the benchmark's password.
bool makeLoginFixture(const QString &home, int items)
{
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Vantrel Settings";
    qputenv("XDG_DATA_HOME", oldData);
    QDir().mkpath(settings);
    const QELKey master(QString::fromLatin1(kPassword));
    QELFileSystem *root = QELFileSystem::getInstance();
    QELVault *v = makeVault(home + "/vaults/Bench");
    fill(v, items);
    bool ok = v->save() == 0;
    root->addVaultItem(v);
    ok = ok && v->saveVaultVersion() == 0;
    QELKey wrapped = QELKey::fromBytes(v->key.bytes());
    ok = ok && wrapped.encrypt(master) == 0 &&
         QELKeyChain(v->getKeyFileName()).setKey(QString(), wrapped) == 0;
    ok = ok && root->saveToFile(settings + "/filesystem.dat", master) == 0;
    root->removeAll();
    root->vaultList.clear();
    QELSettings *config = QELSettings::getInstance();
    config->setFileName(settings + "/config.dat");
    config->beginGroup(QStringLiteral("Settings"));
    config->setValue(QStringLiteral("doNotShowHowTo"), true);
    config->endGroup();
    return ok && config->write() == 0;
}

void measureWindowLogin(const QString &base, int items, int rounds)
{
    const QString home = base + "/home";
    if (!makeLoginFixture(home, items)) {
        fprintf(stderr, "window log-in: no fixture\n");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_RUNTIME_DIR", home + "/run");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home + "/run");
    QFile::setPermissions(home + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::vector<double> times, peaks;
    for (int round = 0; round < rounds; ++round) {
        if (!runChild({"--window-login"}, env, times, peaks)) {
            fprintf(stderr, "window log-in failed\n");
            return;
        }
    }
    printf("log-in through the window, one vault of %d items (%d rounds, medians): %.0f ms to "
           "the browser page, peak %.1f MiB (target at most 800 ms, 120 MiB)\n",
           items, rounds, median(times), median(peaks));
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does: dates read without re-reading the zone file.
    LocalZone::pin();
    QELLogger::setLogLevel(QELLogger::Error);
    if (argc > 1 && QByteArray(argv[1]) == "--window-login") {
        // As the program starts: its names make the settings folder's path.
        QCoreApplication::setOrganizationName(QStringLiteral("Dravik"));
        QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
        QApplication app(argc, argv);
        return windowLoginChild();
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Dravik"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--login")
        return loginChild(QString::fromLocal8Bit(argv[2]));
    // A home folder whose program settings list one vault of that many items
    // (password "Bench-Passw0rd"), to try the window on by hand:
    //   bench_itemtree --fixture <home> <items>; HOME=<home> vantrel
    if (argc > 3 && QByteArray(argv[1]) == "--fixture")
        return makeLoginFixture(QString::fromLocal8Bit(argv[2]), atoi(argv[3])) ? 0 : 1;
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
    measureLogin(base, 100000, 3);
    if (qEnvironmentVariableIsSet("BENCH_LOGIN_ITEMS"))
        measureWindowLogin(base, qEnvironmentVariableIntValue("BENCH_LOGIN_ITEMS"), 3);
    else
        measureWindowLogin(base, 100000, 3);
    return 0;
}
