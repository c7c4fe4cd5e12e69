// The main window's clipboard as other programs see it, offscreen: Copy and
// Cut offer decrypted copies that are made only when another program reads
// the file list; the lock and the shutdown withdraw the offer and wipe the
// copies; a file list that another program put there is pasted into a
// vault, encrypted. The vaults are read again from disk after each paste.

#include <QtTest>

#include <QClipboard>
#include <QMimeData>
#include <QStackedWidget>
#include <QTreeView>
#include <sys/stat.h>

#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilewatcher.h"
#include "browser/qelview.h"
#include "browser/vaultfixture.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/testsupport.h"
#include "support/windowviews.h"

using WindowViews::selectItems;
using WindowViews::show;

using Contents = QMap<QString, QByteArray>;

namespace
{
QStringList stagingFolders()
{
    return QDir(QELFileWatcher::copiesFolder())
        .entryList({"exchange-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

const QMimeData *clipboardData()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}
} // namespace

class TestDesktopExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowState::key = TestSupport::patternKey(9); }

    void init()
    {
        m_fx = new VaultFixture;
        QELFileSystem::getInstance()->vaultList.clear();
        m_window = new MainWindow;
        m_window->form()->centralStackedWidget->setCurrentIndex(1);
        m_window->setUnlocked(true);
        m_settings = m_fx->path() + "/settings";
        QDir().mkpath(m_settings);
        m_window->setSettingsFolderPath(m_settings);
        m_boxes.clear();
        QGuiApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Clipboard);
        QELView::setProgressSink([](int, const QString &, double) {});
        MainWindow::setMessageResponder([this](QMessageBox::Icon, const QString &,
                                               const QString &text, const QStringList &labels) {
            m_boxes << text;
            return labels.size() == 1 ? 0 : -1;
        });
    }

    void cleanup()
    {
        MainWindow::setMessageResponder(nullptr);
        QELView::setProgressSink({});
        QGuiApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Clipboard);
        delete m_window;
        m_window = nullptr;
        QELFileWatcher::wipeCopiesFolder();
        delete m_fx;
    }

    void copyOffersDecryptedCopies_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("copy") << false;
        QTest::newRow("cut") << true;
    }
    // Another program reads the file list of copied or cut items: the bytes
    // of text/uri-list and of the file managers' list name owner-only
    // decrypted copies; the program's own checks before that decrypted
    // nothing, and cut items stay in the vault.
    void copyOffersDecryptedCopies()
    {
        QFETCH(bool, cut);
        QELVault *v = m_fx->vault("V");
        QELFile *x = m_fx->file(v, "x y.txt", "plain x");
        QELItemContainer *f = m_fx->folder(v, "F");
        m_fx->file(f, "inner.txt", "plain inner");
        QCOMPARE(v->save(), 0);
        show(m_window, v);
        selectItems(m_window, {x, f});
        if (cut)
            m_window->on_actionCutItem_triggered();
        else
            m_window->on_actionCopyItem_triggered();

        const QMimeData *data = clipboardData();
        QVERIFY(data->hasFormat("text/uri-list"));
        QVERIFY(data->hasFormat("x-special/gnome-copied-files"));
        QVERIFY(data->hasUrls());
        // The program's own checks (Paste's state here and in another
        // vault) read formats only.
        QVERIFY(!m_window->canPasteItems());
        QELVault *other = m_fx->vault("W");
        show(m_window, other);
        QVERIFY(m_window->canPasteItems());
        show(m_window, v);
        QVERIFY(stagingFolders().isEmpty());

        const QByteArray list = clipboardData()->data("text/uri-list");
        QCOMPARE(stagingFolders().size(), 1);
        const QString folder = QELFileWatcher::copiesFolder() + "/" + stagingFolders().first();
        const QByteArray a = QUrl::fromLocalFile(folder + "/x y.txt").toEncoded();
        const QByteArray b = QUrl::fromLocalFile(folder + "/F").toEncoded();
        QCOMPARE(list, a + "\r\n" + b + "\r\n");
        QCOMPARE(clipboardData()->data("x-special/gnome-copied-files"), "copy\n" + a + "\n" + b);
        QCOMPARE(TestSupport::readAll(folder + "/x y.txt"), QByteArray("plain x"));
        QCOMPARE(TestSupport::readAll(folder + "/F/inner.txt"), QByteArray("plain inner"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(folder + "/x y.txt").constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QVERIFY(VaultFixture::reload(v));
        QCOMPARE(
            m_fx->contents(v),
            Contents({{"x y.txt", "plain x"}, {"F", "<folder>"}, {"F/inner.txt", "plain inner"}}));
    }

    void lockWithdrawsTheOffer_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::newRow("copies made") << true;
        QTest::newRow("never read") << false;
    }
    // At lock the clipboard is emptied (other programs find not even the
    // items' names) and the copies are gone; Paste inside the program after
    // the next login still finds the items.
    void lockWithdrawsTheOffer()
    {
        QFETCH(bool, readBefore);
        QELVault *v = m_fx->vault("V");
        QELFile *x = m_fx->file(v, "x.txt", "secret");
        QCOMPARE(v->save(), 0);
        show(m_window, v);
        selectItems(m_window, {x});
        m_window->on_actionCopyItem_triggered();
        QString copy;
        if (readBefore) {
            const QList<QUrl> urls = clipboardData()->urls();
            QCOMPARE(urls.size(), 1);
            copy = urls.first().toLocalFile();
            QVERIFY(QFileInfo::exists(copy));
        }

        m_window->on_actionLock_triggered();
        m_window->onCrytoWorkerCompleted();
        const QMimeData *data = clipboardData();
        QVERIFY(!data || data->formats().isEmpty());
        QVERIFY(stagingFolders().isEmpty());
        if (readBefore)
            QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(MainWindow::clipboardItemPaths(), QStringList{"V/x.txt"});
    }

    // A clipboard manager reads every format when the program quits: the
    // offer is gone before that.
    void shutdownWithdrawsTheOffer()
    {
        QELVault *v = m_fx->vault("V");
        QELFile *x = m_fx->file(v, "x.txt", "secret");
        show(m_window, v);
        selectItems(m_window, {x});
        m_window->on_actionCopyItem_triggered();
        QVERIFY(clipboardData()->hasFormat("text/uri-list"));
        delete m_window;
        m_window = nullptr;
        const QMimeData *data = clipboardData();
        QVERIFY(!data || !data->hasFormat("text/uri-list"));
        QVERIFY(!data || data->formats().isEmpty());
        QVERIFY(stagingFolders().isEmpty());
    }

    // Files and a folder copied in another program, pasted into a vault
    // folder: encrypted in, the originals kept; what is not a local file is
    // left out.
    void pasteLocalFileList()
    {
        QELVault *v = m_fx->vault("V");
        QELItemContainer *dest = m_fx->folder(v, "dest");
        QCOMPARE(v->save(), 0);
        const QString local = m_fx->path() + "/local";
        TestSupport::makeFile(local + "/one.txt", "one");
        TestSupport::makeFile(local + "/dir/two.txt", "two");
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(local + "/one.txt"), QUrl::fromLocalFile(local + "/dir"),
                       QUrl("https://example.invalid/page.html"),
                       QUrl::fromLocalFile(local + "/missing.txt")});
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        QCOMPARE(MainWindow::clipboardLocalFiles(),
                 QStringList({local + "/one.txt", local + "/dir"}));

        show(m_window, dest);
        QVERIFY(m_window->canPasteItems());
        m_window->on_actionPasteItem_triggered();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join("|")));
        QVERIFY(!m_window->isTransferBusy());
        QVERIFY(VaultFixture::reload(v));
        QCOMPARE(m_fx->contents(v), Contents({{"dest", "<folder>"},
                                              {"dest/one.txt", "one"},
                                              {"dest/dir", "<folder>"},
                                              {"dest/dir/two.txt", "two"}}));
        QCOMPARE(TestSupport::treeListing(local), QStringList({"dir/", "dir/two.txt", "one.txt"}));
    }

    void nothingToPaste_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("vaultList");
        QTest::newRow("web address only")
            << QList<QUrl>{QUrl("https://example.invalid/a")} << false;
        QTest::newRow("missing file")
            << QList<QUrl>{QUrl::fromLocalFile("/nonexistent/x")} << false;
        QTest::newRow("vault list shown") << QList<QUrl>{QUrl::fromLocalFile("LOCAL")} << true;
    }
    // Paste stays off when the list holds no local file, or where no file
    // can go.
    void nothingToPaste()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, vaultList);
        QELVault *v = m_fx->vault("V");
        QCOMPARE(v->save(), 0);
        const QString local = m_fx->path() + "/local.txt";
        TestSupport::makeFile(local, "l");
        for (QUrl &url : urls) {
            if (url.toLocalFile() == "LOCAL")
                url = QUrl::fromLocalFile(local);
        }
        auto *data = new QMimeData;
        data->setUrls(urls);
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        show(m_window,
             vaultList ? static_cast<QELItemContainer *>(QELFileSystem::getInstance()) : v);
        QVERIFY(!m_window->canPasteItems());
        m_window->on_actionPasteItem_triggered();
        QVERIFY(VaultFixture::reload(v));
        QCOMPARE(v->getItemCount(), 0);
    }

private:
    VaultFixture *m_fx = nullptr;
    MainWindow *m_window = nullptr;
    QStringList m_boxes;
    QString m_settings;
};

QTEST_MAIN(TestDesktopExchange)
#include "tst_desktopexchange.moc"
