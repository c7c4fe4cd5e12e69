// The synchronisation progress dialog offscreen: its log and button, the
// per-list remembered answers of the deletion question, completion only
// after the run has finished, failures reported, a whole run driven through
// it with the question answered by the test, and repair mode.

#include <QCheckBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtConcurrent>
#include <QtTest>

#include "core/qellogger.h"
#include "fakefolder.h"
#include "support/modalwatchdog.h"
#include "sync/qelsyncprogressdialog.h"

using Answers = QList<QPair<bool, bool>>; // (delete, remember) per question

// Drives QELSyncProgressDialog directly, with no real sync behind most cases. The asker and
// messenger hooks stand in for the deletion question and the final message box, so each test
// controls the answers and records what the dialog reports.
class TestSyncProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    // Installs a console sink that ignores every byte array it receives, so log lines from the
    // code under test do not reach the console during the run.
    void initTestCase()
    {
        QELLogger::setConsoleSink([](const QByteArray &) {});
    }
    void logAndButton_data();
    void logAndButton();
    void rememberedAnswers_data();
    void rememberedAnswers();
    void completesOnlyAfterTheRunFinished();
    void failuresAreNotReportedAsSuccess();
    void destructorCancelsOnceInSyncModeOnly();
    void repairMode();
    void handOversNeverInterleave();
    void lockDropsPendingWorkAndCloses();
    void questionBoxDefaultsToKeep();
    void wholeRunThroughTheDialog();
};

// Each row gives one line fed to addSyncProgress, the log expected after it and the button caption
// expected after it. An empty line is logged as "No items is synced". Only the exact text "Done"
// turns the button to "Close": the lower-case "done" row keeps "Cancel".
void TestSyncProgressDialog::logAndButton_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("button");
    QTest::newRow("text") << "Copy a"
                          << "Copy a\n"
                          << "Cancel";
    QTest::newRow("empty") << ""
                           << "No items is synced\n"
                           << "Cancel";
    QTest::newRow("Done") << "Done"
                          << "Done\n"
                          << "Close";
    QTest::newRow("done in lower case") << "done"
                                        << "done\n"
                                        << "Cancel";
}

// A fresh dialog per row, so the log holds only the single added line plus its newline, and the
// title check runs before any line is added.
void TestSyncProgressDialog::logAndButton()
{
    QFETCH(QString, line);
    QFETCH(QString, log);
    QFETCH(QString, button);
    QELSyncProgressDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Vantrel\u2122 - Synchronization"));
    dialog.addSyncProgress(line);
    QCOMPARE(dialog.logText(), log);
    QCOMPARE(dialog.buttonText(), button);
}

// Answers are consumed in the order the questions are asked, as (delete, remember). In the first
// row, "keep and remember" on /v1 means /v2 and /v3 are never asked and are logged as kept. The
// disk list is still asked in full: /d1 deleted, /d2 kept. In the last row, remembering "delete"
// on /d1 deletes /d2 without a question, so a remembered answer lasts to the end of its own list
// only.
void TestSyncProgressDialog::rememberedAnswers_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("lines");
    const QStringList vaultPaths{"/v1", "/v2", "/v3"};
    QTest::newRow("keep and remember on the first vault path")
        << Answers{{false, true}, {true, false}, {false, false}} << QStringList{"/v1", "/d1", "/d2"}
        << QStringList{"Don't delete from vault /v1", "Don't delete from vault /v2",
                       "Don't delete from vault /v3", "Delete from disk /d1",
                       "Don't delete from disk /d2"};
    QTest::newRow("remember on the last vault path changes nothing for the disk")
        << Answers{{false, false}, {false, false}, {true, true}, {false, false}, {false, true}}
        << QStringList{"/v1", "/v2", "/v3", "/d1", "/d2"}
        << QStringList{"Don't delete from vault /v1", "Don't delete from vault /v2",
                       "Delete from vault /v3", "Don't delete from disk /d1",
                       "Don't delete from disk /d2"};
    QTest::newRow("delete and remember on the first disk path")
        << Answers{{false, false}, {false, false}, {false, false}, {true, true}}
        << QStringList{"/v1", "/v2", "/v3", "/d1"}
        << QStringList{"Don't delete from vault /v1", "Don't delete from vault /v2",
                       "Don't delete from vault /v3", "Delete from disk /d1",
                       "Delete from disk /d2"};
}

// The "/d" placeholders in the expected paths and log lines are rewritten to sit under the fake
// folder's disk root, so the disk deletions hit real paths. Vault paths such as "/v1" contain no
// "/d" and stay as they are. The asker indexes answers by how many questions came before.
// answers.value returns (false, false) past the end, which is a plain keep without remembering.
void TestSyncProgressDialog::rememberedAnswers()
{
    QFETCH(Answers, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, lines);
    FakeFolder f;
    const QString d1 = f.disk() + "/d1", d2 = f.disk() + "/d2";
    for (QString &a : asked)
        a.replace("/d", f.disk() + "/d");
    for (QString &l : lines)
        l.replace("/d", f.disk() + "/d");
    QELSyncProgressDialog dialog;
    connect(f.vault, &QELVault::itemSyncProgress, &dialog, &QELSyncProgressDialog::addSyncProgress);
    QStringList got;
    dialog.setAsker([&](const QString &path, bool) {
        const auto a = answers.value(got.size());
        got << path;
        SyncPrompter::Answer r;
        r.remove = a.first;
        r.remember = a.second;
        return r;
    });
    // A messenger that discards its arguments, so no modal message box can open and block the
    // test.
    dialog.setMessenger([](int, const QString &) {});
    dialog.syncRemoveItem(f.vault, 0, {"/v1", "/v2", "/v3"}, {d1, d2});
    QCOMPARE(got, asked);
    // The log ends with a newline, and SkipEmptyParts drops the empty piece after it, so the list
    // lines up with the expected entries.
    QCOMPARE(dialog.logText().split('\n', Qt::SkipEmptyParts), lines);
}

// Two hand-overs with empty lists must neither report nor hide the dialog. Only syncFinished with
// code 0 sends the success text, sets the bar to 100, hides the dialog and appends "Done".
void TestSyncProgressDialog::completesOnlyAfterTheRunFinished()
{
    FakeFolder f;
    QELSyncProgressDialog dialog;
    connect(f.vault, &QELVault::itemSyncProgress, &dialog, &QELSyncProgressDialog::addSyncProgress);
    QStringList messages;
    dialog.setMessenger([&](int, const QString &text) { messages << text; });
    dialog.show();
    dialog.syncRemoveItem(f.vault, 0, {}, {});
    dialog.syncRemoveItem(f.vault, 0, {}, {});
    QVERIFY(messages.isEmpty());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.buttonText(), QString("Cancel"));
    dialog.syncFinished(0, {});
    QCOMPARE(messages, QStringList({"Synchronization completed successfully."}));
    QCOMPARE(dialog.progressValue(), 100);
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.logText().endsWith("Done\n"));
}

// Every question is answered "delete, don't remember", so the disk removal is really attempted. A
// path below a plain file cannot exist, so its removal fails. syncFinished with code 1 and an
// error line must then give exactly one message: a warning that carries the error text and no
// success wording.
void TestSyncProgressDialog::failuresAreNotReportedAsSuccess()
{
    FakeFolder f({{"keep/", ""}, {"keep/x", "x"}});
    QELSyncProgressDialog dialog;
    QList<QPair<int, QString>> messages;
    dialog.setMessenger([&](int icon, const QString &text) { messages.append({icon, text}); });
    dialog.setAsker([](const QString &, bool) { return SyncPrompter::Answer{true, false}; });
    // A disk path that cannot be removed: a folder that is not empty is
    // kept, a path inside a file fails.
    TestSupport::makeFile(f.scratch() + "/plainfile", "x");
    dialog.syncRemoveItem(f.vault, 0, {}, {f.scratch() + "/plainfile/inside"});
    dialog.syncFinished(1, {"The disk folder /gone was not found; synchronization stopped."});
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first, int(QMessageBox::Warning));
    QVERIFY(!messages.first().second.contains("completed successfully"));
    QVERIFY(messages.first().second.contains("/gone"));
}

// In the first scope, showing, closing and then destroying a sync-mode dialog emits on_Cancel
// exactly once in total. In the second scope, after setProgressName the dialog is destroyed
// without ever emitting on_Cancel.
void TestSyncProgressDialog::destructorCancelsOnceInSyncModeOnly()
{
    int cancels = 0;
    {
        QELSyncProgressDialog dialog;
        connect(&dialog, &QELSyncProgressDialog::on_Cancel, [&] { ++cancels; });
        dialog.show();
        dialog.close();
    }
    QCOMPARE(cancels, 1);
    cancels = 0;
    {
        QELSyncProgressDialog dialog;
        dialog.setProgressName("Repair");
        connect(&dialog, &QELSyncProgressDialog::on_Cancel, [&] { ++cancels; });
    }
    QCOMPARE(cancels, 0);
}

// After setProgressName the mode is 0, the title is the given name and the progress bar is hidden.
// The Cancel button then emits cancelRepair rather than finishing a sync, and hides the dialog.
// The completion text is the fixed "Repair completed successfully.", not built from the name.
void TestSyncProgressDialog::repairMode()
{
    QELSyncProgressDialog dialog;
    dialog.setProgressName("Vault repair");
    QCOMPARE(dialog.mode(), 0);
    QCOMPARE(dialog.windowTitle(), QString("Vault repair"));
    QVERIFY(dialog.findChild<QProgressBar *>()->isHidden());
    QSignalSpy cancelRepair(&dialog, &QELSyncProgressDialog::cancelRepair);
    dialog.show();
    dialog.findChild<QPushButton *>("btnCancel")->click();
    QCOMPARE(cancelRepair.count(), 1);
    QVERIFY(!dialog.isVisible());
    QStringList messages;
    dialog.setMessenger([&](int, const QString &text) { messages << text; });
    dialog.progressComplete();
    QCOMPARE(messages, QStringList({"Repair completed successfully."}));
}

// The asker starts a second hand-over from inside the first question. The expected order shows
// that the nested call is queued: it runs only after /p1b, the rest of the first list, has been
// asked.
void TestSyncProgressDialog::handOversNeverInterleave()
{
    FakeFolder f;
    QELSyncProgressDialog dialog;
    dialog.setMessenger([](int, const QString &) {});
    QStringList asked;
    dialog.setAsker([&](const QString &path, bool) {
        asked << path;
        // The next peer's hand-over arrives while the question is open.
        if (path == "/p1a")
            dialog.syncRemoveItem(f.vault, 0, {"/p2a", "/p2b"}, {});
        return SyncPrompter::Answer{};
    });
    dialog.syncRemoveItem(f.vault, 0, {"/p1a", "/p1b"}, {});
    QCOMPARE(asked, QStringList({"/p1a", "/p1b", "/p2a", "/p2b"}));
}

// The store holds only "x" and "second". While /first is being asked, a further hand-over for /x
// is queued and the application is locked, and the answer is "delete and remember". Checked
// afterwards: the remembered delete is not applied to /second, the queued /x is neither asked nor
// deleted, and the later syncFinished reports nothing. The dialog must also end hidden with
// on_Cancel emitted at least once.
void TestSyncProgressDialog::lockDropsPendingWorkAndCloses()
{
    FakeFolder f({{"x", "x"}, {"second", "2"}});
    QELSyncProgressDialog dialog;
    QStringList messages;
    dialog.setMessenger([&](int, const QString &text) { messages << text; });
    int cancels = 0;
    connect(&dialog, &QELSyncProgressDialog::on_Cancel, [&] { ++cancels; });
    QStringList asked;
    dialog.setAsker([&](const QString &path, bool) {
        asked << path;
        dialog.syncRemoveItem(f.vault, 0, {"/x"}, {}); // waits its turn
        dialog.applicationLocked();
        return SyncPrompter::Answer{true, true};
    });
    dialog.show();
    dialog.syncRemoveItem(f.vault, 0, {"/first", "/second"}, {});
    dialog.syncFinished(0, {});
    QCOMPARE(asked, QStringList({"/first"})); // nothing asked after the lock
    QVERIFY(f.vault->getItem("/second"));     // the remembered answer ends too
    QVERIFY(f.vault->getItem("/x"));
    QVERIFY(messages.isEmpty());
    QVERIFY(!dialog.isVisible());
    QVERIFY(cancels >= 1);
}

// The zero-delay timer fires once the question box's own event loop runs, so the lambda inspects
// the live modal box. Escape must leave it open, the default button must be "Don't Delete", and
// clicking "Delete" must really remove /x from the vault. The watchdog not firing confirms that
// the test never stayed stuck in the modal loop.
void TestSyncProgressDialog::questionBoxDefaultsToKeep()
{
    FakeFolder f({{"x", "x"}});
    QELSyncProgressDialog dialog;
    dialog.setMessenger([](int, const QString &) {});
    TestSupport::ModalWatchdog watchdog;
    QString text;
    bool defaultIsKeep = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        defaultIsKeep = box->defaultButton() && box->defaultButton()->text() == "Don't Delete";
        QVERIFY(box->checkBox());
        box->checkBox()->setChecked(true);
        QTest::keyClick(box, Qt::Key_Escape); // does not close it
        QVERIFY(box->isVisible());
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == "Delete")
                b->click();
        }
    });
    dialog.syncRemoveItem(f.vault, 0, {"/x"}, {});
    QVERIFY(!watchdog.fired());
    QVERIFY(defaultIsKeep);
    QVERIFY(text.contains("/x"));
    QVERIFY(!f.vault->getItem("/x"));
}

// The vault starts with A/, A/a1 and b. Then b is removed from the disk and "new" is added there,
// so the run must ask once about deleting /b from the vault and must copy "new" to the vault. The
// sync runs on a pool thread, while the dialog lives in the main thread.
void TestSyncProgressDialog::wholeRunThroughTheDialog()
{
    FakeFolder f({{"A/", ""}, {"A/a1", "one"}, {"b", "bee"}});
    f.diskRemove("b");
    f.diskWrite("new", "n");
    QELSyncProgressDialog dialog;
    auto *sync = new QELSync;
    sync->setPause(0);
    connect(sync, &QELSync::syncProgress, &dialog, &QELSyncProgressDialog::updateProgress);
    connect(sync, &QELSync::syncItemRemove, &dialog, &QELSyncProgressDialog::syncRemoveItem);
    connect(sync, &QELSync::syncFinished, &dialog, &QELSyncProgressDialog::syncFinished);
    connect(f.vault, &QELVault::itemSyncProgress, &dialog, &QELSyncProgressDialog::addSyncProgress);
    // A direct connection makes QELSync::Cancel run in the thread that emits on_Cancel, instead of
    // waiting for the sync object's event loop.
    connect(&dialog, &QELSyncProgressDialog::on_Cancel, sync, &QELSync::Cancel,
            Qt::DirectConnection);
    QStringList asked;
    dialog.setAsker([&](const QString &path, bool fromVault) {
        asked << (fromVault ? "vault:" : "disk:") + path;
        return SyncPrompter::Answer{true, false};
    });
    QStringList messages;
    dialog.setMessenger([&](int, const QString &text) { messages << text; });
    dialog.show();
    // The worker captures the sync pointer and the fixture by reference. It must therefore finish,
    // which waitForFinished ensures, before the sync object is deleted or the fixture leaves
    // scope.
    QFuture<int> run = QtConcurrent::run([sync, &f] { return sync->syncFolders(f.vault); });
    // QTRY_VERIFY keeps processing events, so the cross-thread signals reach the dialog. The loop
    // ends once the final message has arrived.
    QTRY_VERIFY(!messages.isEmpty());
    run.waitForFinished();
    delete sync;
    QCOMPARE(run.result(), 0);
    QCOMPARE(asked, QStringList({"vault:/b"}));
    QCOMPARE(messages, QStringList({"Synchronization completed successfully."}));
    const Tree expected{{"A/", ""}, {"A/a1", "one"}, {"new", "n"}};
    QCOMPARE(f.vaultTree(), expected);
    QCOMPARE(f.diskTree(), expected);
    QVERIFY(dialog.logText().contains("Copy " + f.disk() + "/new from disk to vault /new"));
}

QTEST_MAIN(TestSyncProgressDialog)
#include "tst_qelsyncprogressdialog.moc"
