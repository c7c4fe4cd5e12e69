// Faults of the window found by trying the program: one transfer at a time,
// the auto-lock while dialogs are open, what Lock closes, the lock during a
// first run, the temporary folder, the window's size on drive events and
// what start-up installs. Every test runs in a home of its own.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QSemaphore>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <sys/stat.h>

#include "browser/iconprovider.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilewatcher.h"
#include "core/fileutils.h"
#include "core/problemreport.h"
#include "core/qelexception.h"
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/utils.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/filecipher.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/vaultstatus.h"
#include "support/testsupport.h"
#include "wizards/qelregister.h"
#include "support/windowviews.h"

using WindowViews::selectItems;
using WindowViews::show;

using TestSupport::makeFile;
using TestSupport::readAll;

namespace
{
} // namespace

class tst_windowdefects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // start-up
    void startUpInstallsProviders();
    void vaultListAloneLeadsToLogin();
    void firstRunTakesTheLock();
    // lock and auto-lock
    void lockClosesEverythingAndForgetsCopies();
    void timerRunsWhileDialogsAreOpen();
    void onlyUserInputRestartsTheTimer();
    // transfers
    void secondTransferRefused();
    void escapeCancelsTheBatch();
    void workerNeverReKeyedWhileRunning();
    void addFilesKeepsItsTarget();
    void saveOutKeepsItsItems();
    // the window
    void windowKeepsItsSizeOnDriveEvents();
    void iconViewWrapsNames();
    void hoveredToolbarButtonStaysLight();
    void selectionKeepsVaultKeyAndPane();
    void texts_data();
    void texts();
    void dialogStartFolder();

private:
    QString settingsDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/Vantrel Settings");
    }
    void writeConfig()
    {
        QVERIFY(QDir().mkpath(settingsDir()));
        QELSettings s;
        s.setFileName(settingsDir() + QStringLiteral("/config.dat"));
        QCOMPARE(s.write(), 0);
    }
    void startUnlocked(MainWindow &w)
    {
        writeConfig();
        w.setArguments({QStringLiteral("vantrel")});
        QCOMPARE(w.init(), 0);
        w.setUnlocked(true);
        w.form()->centralStackedWidget->setCurrentIndex(1);
        w.startTimeOut();
    }
    QELVault *makeVault(const QString &name)
    {
        const QString folder = m_home->file("vaults/") + name;
        QDir().mkpath(folder);
        auto *v = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
            name, folder, QELCipherAES256,
            TestSupport::patternKey(char(name.size() + m_vaults++))));
        v->heartbeatTimer()->stop();
        v->fileSystemType = FileUtils::QELFileSystemType(1);
        v->setLoaded(true);
        return v;
    }
    // The plain bytes of a vault file, decrypted with its vault's key.
    static QByteArray plainOf(QELFile *file, const QString &scratch)
    {
        QFile::remove(scratch);
        file->decrypt(scratch);
        return readAll(scratch);
    }
    bool asked(const QString &part) const
    {
        for (const QString &t : m_asked) {
            if (t.contains(part))
                return true;
        }
        return false;
    }

    std::unique_ptr<TestSupport::TempDir> m_home;
    QStringList m_asked;
    std::function<int(const QString &, const QStringList &)> m_answer;
    int m_vaults = 0;
};

void tst_windowdefects::init()
{
    m_home.reset(new TestSupport::TempDir);
    for (const char *name : {"data", "runtime", "home", "config", "vaults"})
        QVERIFY(QDir().mkpath(m_home->file(QLatin1String(name))));
    ::chmod(QFile::encodeName(m_home->file("runtime")).constData(), 0700);
    qputenv("XDG_DATA_HOME", m_home->file("data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_home->file("runtime").toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home->file("config").toUtf8());
    qputenv("HOME", m_home->file("home").toUtf8());
    m_asked.clear();
    m_answer = nullptr;
    MainWindow::setMessageResponder(
        [this](QMessageBox::Icon, const QString &, const QString &text, const QStringList &labels) {
            m_asked << text;
            if (m_answer)
                return m_answer(text, labels);
            return labels.size() == 1 ? 0 : -1;
        });
    MainWindow::key = TestSupport::patternKey(1);
    MainWindow::curLanguage.clear();
    MainWindow::isRunOnUSB = false;
    isMount = false;
    isUnmount = false;
}

void tst_windowdefects::cleanup()
{
    MainWindow::setMessageResponder({});
    MainWindow::setFileChooser({});
    DialogSession::setResponder({});
    QELStickManager::update();
    QELFileSystem::getInstance()->removeAll();
    QELFileSystem::getInstance()->vaultList.clear();
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// ------------------------------------------------------------------ start-up

// Start-up tells the problem report the interface language and draws the
// toolbar's counts with the browser's icon provider.
void tst_windowdefects::startUpInstallsProviders()
{
    writeConfig();
    MainWindow w;
    w.setArguments({"vantrel", "-lang", "de_DE"});
    QCOMPARE(w.init(), 0);
    QCOMPARE(ProblemReport::language(), QStringLiteral("de_DE"));

    const QString image = QStringLiteral(":/res/refresh_32.png");
    const QImage installed = Utils::makeBadgeIcon(image, 7).pixmap(32).toImage();
    QVERIFY(!installed.isNull());
    QCOMPARE(installed, IconProvider::makeIcon(image, 7).pixmap(32).toImage());
    Utils::setBadgeIconMaker({});
    QVERIFY(Utils::makeBadgeIcon(image, 7).pixmap(32).toImage() != installed);
}

// A settings folder with a vault list but no settings file (what a set-up
// on a flash drive leaves) leads to the login page, not to a new set-up.
void tst_windowdefects::vaultListAloneLeadsToLogin()
{
    QVERIFY(makeFile(settingsDir() + "/filesystem.dat", "the vault list"));
    bool wizard = false;
    DialogSession::setResponder([&wizard](QDialog *d) {
        wizard = true;
        d->reject();
    });
    MainWindow w;
    w.setArguments({"vantrel"});
    QCOMPARE(w.init(), 0);
    QVERIFY(m_asked.isEmpty());
    QVERIFY(!wizard);
    QCOMPARE(w.form()->centralStackedWidget->currentIndex(), 0);
    QCOMPARE(readAll(settingsDir() + "/filesystem.dat"), QByteArray("the vault list"));
    QVERIFY(w.singleInstanceLock()->isLocked());
}

// The first run takes the single-instance lock as soon as the settings
// folder exists: a second copy started during the set-up is refused.
void tst_windowdefects::firstRunTakesTheLock()
{
    int lockedDuringWizard = -1;
    DialogSession::setResponder([&](QDialog *dialog) {
        if (auto *wizard = qobject_cast<QELRegister *>(dialog)) {
            QLockFile probe(settingsDir() + "/lock");
            lockedDuringWizard = probe.tryLock(0) ? 0 : 1;
            wizard->passwordHint = QStringLiteral("hint");
        }
        dialog->accept();
    });
    MainWindow w;
    w.setArguments({"vantrel"});
    m_answer = [](const QString &, const QStringList &labels) {
        return labels.size() == 2 ? 0 : -1;
    };
    QCOMPARE(w.init(), 0);
    QCOMPARE(lockedDuringWizard, 1);
    QVERIFY(w.singleInstanceLock()->isLocked());
    QLockFile after(settingsDir() + "/lock");
    QVERIFY(!after.tryLock(0));
}

// ------------------------------------------------------ lock and auto-lock

// Lock forgets the opened copies, wipes the vault key copy and closes every
// dialog and menu, also those the window does not own.
void tst_windowdefects::lockClosesEverythingAndForgetsCopies()
{
    MainWindow w;
    startUnlocked(w);
    QELFileWatcher *watcher = w.openedCopiesWatcher();
    QVERIFY(watcher);
    const QString copy = QELFileWatcher::copiesFolder() + "/opened.txt";
    QVERIFY(makeFile(copy, "decrypted"));
    watcher->addFile(copy, nullptr);
    QCOMPARE(watcher->watchedFiles().size(), 1);

    QELVault *v = makeVault("V");
    show(&w, QELFileSystem::getInstance());
    selectItems(&w, {v});
    w.on_treeView_clicked(QModelIndex());
    QCOMPARE(w.selectedVaultKeyCopy(), v->key);

    QDialog loose; // no parent, not tied to the lock
    loose.show();
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    menu.popup(QPoint(10, 10));
    QTRY_VERIFY(QApplication::activePopupWidget());

    w.on_actionLock_triggered();
    QVERIFY(w.isScreenLocked());
    QVERIFY(watcher->watchedFiles().isEmpty());
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!loose.isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(w.selectedVaultKeyCopy().size(), 0);
    QVERIFY(!w.inactivityTimer()->isActive());
}

// A dialog left open does not stop the inactivity timer; when it fires,
// Lock closes the dialog.
void tst_windowdefects::timerRunsWhileDialogsAreOpen()
{
    MainWindow w;
    startUnlocked(w);
    w.inactivityTimer()->setInterval(60000);
    w.startTimeOut();
    QStringList seen;
    DialogSession::setResponder([&](QDialog *dialog) {
        seen << QString::fromLatin1(dialog->metaObject()->className()) +
                    (w.inactivityTimer()->isActive() ? " running" : " stopped");
        if (qobject_cast<ChangePasswordDialog *>(dialog))
            w.timeout_timer(); // the time-out comes while the dialog is open
        else
            dialog->reject();
    });
    w.on_actionChange_Password_triggered();
    QCOMPARE(seen, QStringList{"ChangePasswordDialog running"});
    QVERIFY(w.isScreenLocked());

    // After a command that ended early the timer still runs.
    w.form()->centralStackedWidget->setCurrentIndex(1);
    w.startTimeOut();
    seen.clear();
    w.on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().endsWith(" running"));
    QVERIFY(w.inactivityTimer()->isActive());
}

// Input anywhere in the program restarts the timer while unlocked; behind
// the login page it starts nothing.
void tst_windowdefects::onlyUserInputRestartsTheTimer()
{
    MainWindow w;
    startUnlocked(w);
    QTimer *t = w.inactivityTimer();
    t->stop();
    QLineEdit elsewhere; // a window of its own, as a dialog's field
    elsewhere.show();
    QTest::keyClick(&elsewhere, Qt::Key_A);
    QVERIFY(t->isActive());

    t->stop();
    QTest::mouseClick(w.form()->treeView->viewport(), Qt::LeftButton);
    QVERIFY(t->isActive());

    w.on_actionLock_triggered();
    QTest::keyClick(&elsewhere, Qt::Key_B);
    QVERIFY(!t->isActive());
}

// ------------------------------------------------------------------ transfers

// While a batch runs, Add File(s) and Save File(s) to are refused with a
// message; the running batch finishes whole under its own vault's key.
void tst_windowdefects::secondTransferRefused()
{
    MainWindow w;
    w.form()->centralStackedWidget->setCurrentIndex(1);
    QELVault *v = makeVault("V");
    QELVault *other = makeVault("Other");
    const QByteArray bigBytes(6 * 1024 * 1024, 'b');
    const QString big = m_home->file("home/big.bin");
    const QString small = m_home->file("home/small.txt");
    QVERIFY(makeFile(big, bigBytes));
    QVERIFY(makeFile(small, "small"));
    QELFile *kept = static_cast<QELFile *>(other->addFile());
    kept->SetName(QStringLiteral("kept"));

    show(&w, v);
    int chooser = 0;
    MainWindow::setFileChooser([&](bool folders) {
        ++chooser;
        return folders ? QStringList{m_home->file("home")}
                       : QStringList{chooser == 1 ? big : small};
    });
    m_answer = [](const QString &, const QStringList &) { return 0; }; // " No " to wiping
    w.transfer();
    bool tried = false;
    connect(w.cryptoThread(), &QELCryptoThread::progress, this, [&](int) {
        if (tried)
            return;
        tried = true;
        show(&w, other);
        w.on_actionAdd_Files_triggered();
        selectItems(&w, {kept});
        w.on_actionDecrypt_File_triggered();
    });
    w.on_actionAdd_Files_triggered();
    QVERIFY(tried);
    QCOMPARE(m_asked.filter(QStringLiteral("Please wait until")).size(), 2);
    QCOMPARE(chooser, 1); // neither refused command asked for files
    QCOMPARE(v->getItemCount(), 1);
    QCOMPARE(other->getItemCount(), 1);
    auto *file = qobject_cast<QELFile *>(v->getItemAt(0));
    QVERIFY(file);
    QCOMPARE(file->GetName(), QStringLiteral("big.bin"));
    QCOMPARE(plainOf(file, m_home->file("out.bin")), bigBytes);
    QVERIFY(!w.isTransferBusy());

    // Once it has ended, the next one runs.
    show(&w, other);
    w.on_actionAdd_Files_triggered();
    QCOMPARE(other->getItemCount(), 2);
}

// Escape on the progress dialog is its Cancel: the batch stops after the
// current file, asks nothing about wiping, and the dialog stays in view
// until then.
void tst_windowdefects::escapeCancelsTheBatch()
{
    MainWindow w;
    w.form()->centralStackedWidget->setCurrentIndex(1);
    QELVault *v = makeVault("V");
    const QString big = m_home->file("home/big.bin");
    const QString small = m_home->file("home/small.txt");
    QVERIFY(makeFile(big, QByteArray(6 * 1024 * 1024, 'b')));
    QVERIFY(makeFile(small, "small"));
    show(&w, v);
    MainWindow::setFileChooser([&](bool) { return QStringList{big, small}; });
    m_answer = [](const QString &, const QStringList &) { return 1; };
    w.transfer();
    bool pressed = false;
    bool visibleAfter = false;
    connect(w.cryptoThread(), &QELCryptoThread::progress, this, [&](int) {
        QELProgressDialog *d = w.transferProgress();
        if (!pressed && d->isVisible()) {
            pressed = true;
            QTest::keyClick(d, Qt::Key_Escape);
            visibleAfter = d->isVisible();
        }
    });
    w.on_actionAdd_Files_triggered();
    QVERIFY(pressed);
    QVERIFY(visibleAfter);
    QVERIFY(w.transferProgress()->cancelRequested);
    QVERIFY(!asked(QStringLiteral("completely remove")));
    QVERIFY(!v->QELItemContainer::getItem(QStringLiteral("small.txt")));
    QVERIFY(QFileInfo::exists(big) && QFileInfo::exists(small));
    QVERIFY(!w.transferProgress()->isVisible());
}

// A job is never re-keyed, redirected or restarted while it runs: a second
// job is refused and the first one's output is made under its own key.
void tst_windowdefects::workerNeverReKeyedWhileRunning()
{
    QELVault *v = makeVault("V");
    QELVault *other = makeVault("Other");
    QVERIFY(!(v->key == other->key));
    const QByteArray bytes(300 * 1024, 'x');
    const QString source = m_home->file("home/source.bin");
    const QString second = m_home->file("home/second.bin");
    const QString out = m_home->file("home/job.enc");
    const QString stray = m_home->file("home/stray.enc");
    QVERIFY(makeFile(source, bytes));
    QVERIFY(makeFile(second, "second"));

    QELCryptoThread worker;
    worker.setKey(v->key, v->cipher);
    worker.setSource(source);
    worker.setDestination(out);
    worker.setName(QStringLiteral("/source.bin"));
    worker.setMode(QELCryptoThread::Encrypt);
    QSemaphore running, goOn;
    bool first = true;
    connect(
        &worker, &QELCryptoThread::progress, &worker,
        [&](int) {
            if (!first)
                return;
            first = false;
            running.release();
            goOn.acquire();
        },
        Qt::DirectConnection);
    worker.start();
    running.acquire(); // the job runs and waits

    auto *file = static_cast<QELFile *>(other->addFile());
    file->SetName(QStringLiteral("second.bin"));
    QVERIFY_EXCEPTION_THROWN(file->encrypt(second, &worker), QELException);
    worker.setKey(other->key, other->cipher);
    worker.setDestination(stray);
    worker.setSource(second);
    worker.setMode(QELCryptoThread::Decrypt);
    goOn.release();
    QVERIFY(worker.wait(60000));

    QCOMPARE(worker.result(), int(QELCryptoThread::Done));
    QCOMPARE(worker.destination(), out);
    QCOMPARE(worker.cipher(), v->cipher);
    QVERIFY(!QFileInfo::exists(stray));
    const QString back = m_home->file("home/back.bin");
    QCOMPARE(FileCipher::decryptFile(out, back, v->cipher, v->key), 0);
    QCOMPARE(readAll(back), bytes);
}

// Add File(s) adds to the folder chosen when it began, whatever the
// selection and the focus are when the file dialog has closed; a folder
// that went meanwhile is reported, not skipped in silence.
void tst_windowdefects::addFilesKeepsItsTarget()
{
    MainWindow w;
    w.form()->centralStackedWidget->setCurrentIndex(1);
    QELVault *v = makeVault("V");
    auto *folder = static_cast<QELFolder *>(v->addFolder(QStringLiteral("Sub")));
    const QString file = m_home->file("home/a.txt");
    QVERIFY(makeFile(file, "a"));
    show(&w, v);
    QCOMPARE(w.getParentItem(), static_cast<QELItemContainer *>(v));
    MainWindow::setFileChooser([&](bool) {
        selectItems(&w, {folder}); // the window gets another selection back
        return QStringList{file};
    });
    m_answer = [](const QString &, const QStringList &) { return 0; };
    w.on_actionAdd_Files_triggered();
    QVERIFY(v->QELItemContainer::getItem(QStringLiteral("a.txt")));
    QCOMPARE(folder->getItemCount(), 0);

    // The vault went while the dialog was open.
    show(&w, v);
    m_asked.clear();
    MainWindow::setFileChooser([&](bool) {
        v->setLoaded(false);
        return QStringList{file};
    });
    w.on_actionAdd_Files_triggered();
    QVERIFY(asked(QStringLiteral("no longer available")));
}

// Save File(s) to saves the items selected when it began.
void tst_windowdefects::saveOutKeepsItsItems()
{
    MainWindow w;
    w.form()->centralStackedWidget->setCurrentIndex(1);
    QELVault *v = makeVault("V");
    const QString file = m_home->file("home/a.txt");
    QVERIFY(makeFile(file, "content of a"));
    show(&w, v);
    MainWindow::setFileChooser([&](bool) { return QStringList{file}; });
    m_answer = [](const QString &, const QStringList &) { return 0; };
    w.on_actionAdd_Files_triggered();
    QELItem *added = v->QELItemContainer::getItem(QStringLiteral("a.txt"));
    QVERIFY(added);

    show(&w, v);
    selectItems(&w, {added});
    const QString out = m_home->file("out");
    QVERIFY(QDir().mkpath(out));
    MainWindow::setFileChooser([&](bool) {
        selectItems(&w, QList<QELItem *>()); // the selection is gone when the dialog closes
        return QStringList{out};
    });
    w.on_actionDecrypt_File_triggered();
    QCOMPARE(readAll(out + "/a.txt"), QByteArray("content of a"));
}

// ------------------------------------------------------------------ the window

// A drive event brings the window forward without changing its size state.
void tst_windowdefects::windowKeepsItsSizeOnDriveEvents()
{
    MainWindow w;
    startUnlocked(w);
    w.showMaximized();
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    isMount = true;
    w.MountUnmountUSB();
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    isUnmount = true;
    w.MountUnmountUSB();
    QVERIFY(w.windowState() & Qt::WindowMaximized);

    // Shown as an icon: restored, and maximised again.
    w.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    isMount = true;
    w.MountUnmountUSB();
    QVERIFY(!(w.windowState() & Qt::WindowMinimized));
    QVERIFY(w.windowState() & Qt::WindowMaximized);
}

// Names wrap under the icons and not in the details or list view.
void tst_windowdefects::iconViewWrapsNames()
{
    MainWindow w;
    startUnlocked(w);
    auto *model = qobject_cast<QELFileSystemModel *>(w.form()->listView->model());
    QVERIFY(model);
    w.form()->actionDetails->trigger();
    QVERIFY(!model->isNameWrapped());
    w.on_actionThumbnail_triggered();
    QVERIFY(model->isNameWrapped());
    w.form()->actionList->trigger();
    QVERIFY(!model->isNameWrapped());
    w.form()->actionThumbnail->trigger();
    QVERIFY(model->isNameWrapped());
    w.form()->actionDetails->trigger();
    QVERIFY(!model->isNameWrapped());
}

// A hovered or pressed toolbar button keeps a light background under its
// dark label (the style's own hover panel was black).
void tst_windowdefects::hoveredToolbarButtonStaysLight()
{
    MainWindow w;
    startUnlocked(w);
    w.setToolBarButtons(true);
    w.form()->actionLock->setEnabled(true);
    w.resize(900, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *button =
        qobject_cast<QToolButton *>(w.form()->main_ToolBar->widgetForAction(w.form()->actionLock));
    QVERIFY(button);
    QToolBar *bar = w.form()->main_ToolBar;
    auto lightness = [button, bar] {
        // The button over the toolbar's own background, as it shows.
        const QImage image = bar->grab(button->geometry()).toImage();
        // Inside the frame, left of the icon.
        return QColor(image.pixel(3, image.height() / 2)).lightness();
    };
    const int normal = lightness();
    button->setAttribute(Qt::WA_UnderMouse, true);
    const int hovered = lightness();
    button->setDown(true);
    const int pressed = lightness();
    button->setDown(false);
    button->setAttribute(Qt::WA_UnderMouse, false);
    QVERIFY2(normal > 150 && hovered > 150 && pressed > 120,
             qPrintable(QStringLiteral("%1 %2 %3").arg(normal).arg(hovered).arg(pressed)));
}

// Selecting one vault keeps a copy of its key; a click in the vault views
// makes the vault pane the active one.
void tst_windowdefects::selectionKeepsVaultKeyAndPane()
{
    MainWindow w;
    startUnlocked(w);
    QELVault *v = makeVault("V");
    QELVault *other = makeVault("Other");
    show(&w, QELFileSystem::getInstance());
    QVERIFY(!w.activePane());
    selectItems(&w, {v});
    w.on_treeView_clicked(QModelIndex());
    QCOMPARE(w.selectedVaultKeyCopy(), v->key);
    QCOMPARE(w.activePane(),
             static_cast<QAbstractItemModel *>(QELFileSystemModel::getInstance(nullptr)));
    // Two selected: the copy stays that of the last single vault.
    selectItems(&w, {v, other});
    w.on_treeView_clicked(QModelIndex());
    QCOMPARE(w.selectedVaultKeyCopy(), v->key);
    selectItems(&w, {other});
    w.on_treeView_clicked(QModelIndex());
    QCOMPARE(w.selectedVaultKeyCopy(), other->key);
}

void tst_windowdefects::texts_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("ending");
    QTest::newRow("none") << 0 << " (0 items)";
    QTest::newRow("one") << 1 << " (1 item)";
    QTest::newRow("two") << 2 << " (2 items)";
}

void tst_windowdefects::texts()
{
    QFETCH(int, items);
    QFETCH(QString, ending);
    QVERIFY(VaultStatus::text("V", "AES", 0, 0, items).endsWith(ending));
}

// File dialogs start in the folder last used, else in the home folder,
// never at "/".
void tst_windowdefects::dialogStartFolder()
{
    const QString home = m_home->file("home");
    QCOMPARE(MainWindow::dialogStartFolder(QString(), home), home);
    QCOMPARE(MainWindow::dialogStartFolder(m_home->file("vaults"), home), m_home->file("vaults"));
    QCOMPARE(MainWindow::dialogStartFolder(m_home->file("gone"), home), home);
}

QTEST_MAIN(tst_windowdefects)
#include "tst_windowdefects.moc"
