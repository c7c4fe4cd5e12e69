// Vault items offered to other programs: the lazy copies behind a clipboard
// offer or a drag, what a receiver reads, the withdrawal, and the move of a
// drag out of the program. Real vaults, real files; no real drop (a drag's
// data is read as the receiving program would read it).

#include <QtTest>

#include <QDrag>
#include <QWidget>
#include <sys/stat.h>

#include "browser/browserhost.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilewatcher.h"
#include "browser/qelitemmimedata.h"
#include "browser/qelview.h"
#include "vaultfixture.h"

namespace
{
const char *const CopyType = "application/x-qt-windows-mime;value='Copy'";

// Saves the vault of a changed container, as the window's commit does, and
// counts the busy flag's use.
class SavingHost : public BrowserHost
{
public:
    int busy = 0;
    int maxBusy = 0;
    int commits = 0;
    int completed = 0;

    bool canAddFile(const QFileInfo &folder) override { return folder.isDir(); }
    bool copyDir(const QString &, const QString &, bool &, const QString &) override
    {
        return false;
    }
    bool decryptItem(QELItem *, const QString &, bool &, const QString &) override { return false; }
    bool confirmFileDelete() override { return true; }
    void setBusy(bool value) override
    {
        busy += value ? 1 : -1;
        maxBusy = qMax(maxBusy, busy);
    }
    void clearCryptoStop() override {}
    QELProgressDialog *progressDialog() override { return nullptr; }
    void onCrytoWorkerCompleted() override { ++completed; }
    void onLocalFileSystemChanged(const QString &) override {}
    void onFileSystemChanged(QELItemContainer *c) override
    {
        ++commits;
        QELItem *v = nullptr;
        if (c->getVault(&v) == 0)
            static_cast<QELVault *>(v)->save();
    }
    void syncDirView() override {}
};

// The staging folders of offers in the private copies folder.
QStringList stagingFolders()
{
    return QDir(QELFileWatcher::copiesFolder())
        .entryList({"exchange-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

QByteArray uriList(const QList<QUrl> &urls)
{
    QByteArray out;
    for (const QUrl &url : urls)
        out += url.toEncoded() + "\r\n";
    return out;
}
} // namespace

class TestItemExchange : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QELView::setProgressSink([this](int event, const QString &label, double) {
            m_progress << QString::number(event) + label;
        });
        m_progress.clear();
    }
    void cleanup()
    {
        QELView::setProgressSink({});
        QELFileWatcher::wipeCopiesFolder();
    }

    // The clipboard offer: formats in order, nothing decrypted by looking;
    // the file list read as another program reads it gives private copies,
    // a folder whole, a missing item left out.
    void clipboardOfferIsLazy()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        fx.file(v, "a b.txt", "alpha");
        QELItemContainer *docs = fx.folder(v, "Docs");
        fx.file(docs, "inner.txt", "inner");
        QELFile *lost = fx.file(v, "lost.txt", "lost");
        QVERIFY(QFile::remove(lost->getFullPhysicalFileName()));
        SavingHost host;

        QELItemMimeData data({"V/a b.txt", "V/lost.txt", "V/Docs", "V/nothing"},
                             QELItemMimeData::Clipboard, CopyType, &host);
        QCOMPARE(data.formats(),
                 QStringList({"text/uri-list", "x-special/gnome-copied-files", CopyType}));
        QVERIFY(data.hasUrls());
        QVERIFY(data.hasFormat("x-special/gnome-copied-files"));
        QCOMPARE(QELView::decodeItemPaths(data.data(CopyType)),
                 QStringList({"V/a b.txt", "V/lost.txt", "V/Docs", "V/nothing"}));
        QVERIFY(!data.copiesMade());
        QVERIFY(stagingFolders().isEmpty());
        QVERIFY(m_progress.isEmpty());

        const QByteArray list = data.data("text/uri-list");
        QVERIFY(data.copiesMade());
        QCOMPARE(stagingFolders().size(), 1);
        const QString folder = QELFileWatcher::copiesFolder() + "/" + stagingFolders().first();
        const QList<QUrl> expected{QUrl::fromLocalFile(folder + "/a b.txt"),
                                   QUrl::fromLocalFile(folder + "/Docs")};
        QCOMPARE(list, uriList(expected));
        QVERIFY(list.contains("a%20b.txt"));
        QCOMPARE(data.urls(), expected);
        QCOMPARE(data.data("x-special/gnome-copied-files"),
                 "copy\n" + expected[0].toEncoded() + "\n" + expected[1].toEncoded());
        QCOMPARE(TestSupport::readAll(folder + "/a b.txt"), QByteArray("alpha"));
        QCOMPARE(TestSupport::readAll(folder + "/Docs/inner.txt"), QByteArray("inner"));
        QVERIFY(!QFileInfo::exists(folder + "/lost.txt"));
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(folder + "/a b.txt"), mode_t(0600));
        QCOMPARE(modeOf(folder + "/Docs/inner.txt"), mode_t(0600));
        // The extraction held the busy flag and released it.
        QCOMPARE(host.maxBusy, 1);
        QCOMPARE(host.busy, 0);
        QCOMPARE(host.completed, 1);
        // Several requests, one extraction.
        QCOMPARE(data.urls(), expected);
        QCOMPARE(stagingFolders().size(), 1);
        QCOMPARE(host.completed, 1);
    }

    // A copy that went away (the receiver moved it) is not offered again:
    // the next request makes every copy anew, from the vault, and the old
    // folder goes.
    void staleCopiesAreNeverOffered()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        fx.file(v, "one", "1");
        fx.file(v, "two", "2");
        QELItemMimeData data({"V/one", "V/two"}, QELItemMimeData::Clipboard, CopyType);
        const QList<QUrl> first = data.urls();
        QCOMPARE(first.size(), 2);
        QVERIFY(QFile::remove(first[0].toLocalFile()));
        TestSupport::makeFile(first[1].toLocalFile(), "changed by someone");
        const QList<QUrl> second = data.urls();
        QCOMPARE(second.size(), 2);
        QVERIFY(second[0] != first[0]);
        QCOMPARE(TestSupport::readAll(second[0].toLocalFile()), QByteArray("1"));
        QCOMPARE(TestSupport::readAll(second[1].toLocalFile()), QByteArray("2"));
        QVERIFY(!QFileInfo::exists(first[1].toLocalFile()));
        QCOMPARE(stagingFolders().size(), 1);
    }

    // After the withdrawal (lock) an offer gives nothing and decrypts
    // nothing, whether or not it had given copies before.
    void withdrawnOffersGiveNothing()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        fx.file(v, "f", "secret");
        QELItemMimeData used({"V/f"}, QELItemMimeData::Clipboard, CopyType);
        QELItemMimeData unused({"V/f"});
        QCOMPARE(used.urls().size(), 1);
        QELItemMimeData::withdrawAll();
        QELFileWatcher::wipeCopiesFolder();
        QVERIFY(used.urls().isEmpty());
        QVERIFY(used.data("text/uri-list").isEmpty());
        QCOMPARE(used.data("x-special/gnome-copied-files"), QByteArray("copy"));
        QVERIFY(unused.urls().isEmpty());
        QVERIFY(!unused.copiesMade());
        QVERIFY(stagingFolders().isEmpty());
        // The program's own format still names the items.
        QCOMPARE(QELView::decodeItemPaths(unused.data(QELView::ItemMimeType)), QStringList{"V/f"});
    }

    void moveDecision_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("move");
        QTest::newRow("none") << int(Qt::NoModifier) << false;
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << false;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << false;
        QTest::newRow("alt+shift") << int(Qt::AltModifier | Qt::ShiftModifier) << false;
        QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("ctrl+shift+alt")
            << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << true;
    }
    void moveDecision()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, move);
        QCOMPARE(QELView::isMoveDrag(Qt::KeyboardModifiers(modifiers)), move);
    }

    void dragOut_data()
    {
        QTest::addColumn<bool>("ctrlShift");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("lockAfterDrop");
        QTest::newRow("move, dropped") << true << true << false;
        QTest::newRow("copy, dropped") << false << true << false;
        QTest::newRow("move, cancelled") << true << false << false;
        QTest::newRow("move, locked before the drag ended") << true << true << true;
    }
    // A drag out of a vault view: the receiver reads the file list of the
    // drag's data. A move deletes exactly the items written out completely
    // and saves the vault's index; an item whose copy failed stays, and so
    // does everything after a copy, a cancelled drag or a lock that wiped
    // the copies before the drag ended.
    void dragOut()
    {
        QFETCH(bool, ctrlShift);
        QFETCH(bool, dropped);
        QFETCH(bool, lockAfterDrop);
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *a = fx.file(v, "a.txt", "A");
        QELFile *broken = fx.file(v, "broken.txt", "B");
        QELItemContainer *docs = fx.folder(v, "Docs");
        fx.file(docs, "d.txt", "D");
        fx.file(v, "stays.txt", "S");
        QCOMPARE(v->save(), 0);
        QVERIFY(QFile::remove(broken->getFullPhysicalFileName()));
        SavingHost host;
        QWidget source;
        // The vault's contents are shown (a drag from the vault list is
        // refused).
        QELFileSystemModel::getInstance(nullptr)->setRootItem(v);

        const Qt::KeyboardModifiers held =
            ctrlShift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyPress(&source, Qt::Key_A, held);
        QCOMPARE(QGuiApplication::keyboardModifiers(), held);

        QStringList formats;
        QList<QUrl> received;
        const bool made = QELView::startItemDrag(
            &source, nullptr, {a, broken, docs},
            [&](QDrag *drag) {
                // The receiver: formats first, then (on a drop) the list.
                formats = drag->mimeData()->formats();
                QVERIFY(drag->mimeData()->hasUrls());
                QVERIFY(stagingFolders().isEmpty());
                // Keys released before the drop do not count.
                QTest::keyRelease(&source, Qt::Key_A, Qt::NoModifier);
                if (dropped)
                    received = drag->mimeData()->urls();
                if (lockAfterDrop)
                    QELItemMimeData::withdrawAll();
                delete drag;
            },
            &host);
        QVERIFY(made);
        QCOMPARE(formats, QStringList({QELView::ItemMimeType, "text/uri-list"}));
        QCOMPARE(received.size(), dropped ? 2 : 0);
        if (dropped) {
            QCOMPARE(TestSupport::readAll(received[0].toLocalFile()), QByteArray("A"));
            QCOMPARE(TestSupport::readAll(received[1].toLocalFile() + "/d.txt"), QByteArray("D"));
        }

        const bool moved = ctrlShift && dropped && !lockAfterDrop;
        QCOMPARE(host.commits, moved ? 1 : 0);
        QVERIFY(VaultFixture::reload(v));
        QStringList names;
        for (int i = 0; i < v->getItemCount(); ++i)
            names << v->getItemAt(i)->GetName();
        names.sort();
        QCOMPARE(names, moved ? QStringList({"broken.txt", "stays.txt"})
                              : QStringList({"Docs", "a.txt", "broken.txt", "stays.txt"}));
        // The copy-progress window was fed while copies were made.
        if (dropped) {
            QCOMPARE(m_progress,
                     QStringList({"0", "1a.txt", "2", "1broken.txt", "2", "1Docs", "2", "3"}));
        } else {
            QVERIFY(m_progress.isEmpty());
        }
    }

private:
    QStringList m_progress;
};

QTEST_MAIN(TestItemExchange)
#include "tst_itemexchange.moc"
