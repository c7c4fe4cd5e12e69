/*
 * Checks the dialog base classes and DialogSession. Each of the four dialog types has to report
 * user activity through userAction(). DialogSession::exec runs a dialog while a responder
 * installed with setResponder drives it from inside the run. A FakeWindow serves as owner: its
 * lock() is expected to reject wired dialogs, and its timeouts counter shows how many activity
 * reports reached it. The file-dialog cases use temporary directories to check how selections are
 * set up and accepted.
 */
#include <QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>
#include <memory>

#include "dialogs/dialogsession.h"
#include "dialogs/qeldialog.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/qelinputdialog.h"
#include "dialogs/qelmessagebox.h"
#include "support/fakewindow.h"
#include "support/testsupport.h"

using TestSupport::FakeWindow;

using DialogFactory = std::function<QDialog *()>;
// Registers the factory type with the meta-type system so QTest::addColumn and QFETCH can carry it
// in data rows.
Q_DECLARE_METATYPE(DialogFactory)

class TestDialogBases : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function. Clearing the responder stops a lambda that captured one
    // test's stack objects from being called by a later exec.
    void cleanup() { DialogSession::setResponder({}); }

    void activityEvents_data();
    void activityEvents();
    void escapeReportsBeforeRejecting();
    void lockClosesWiredDialog();
    void unwiredDialogStaysOpenOnLock();
    void ownerFoundThroughParents();
    void activityReachesOwnerOnlyWhileRunning();
    void lockOnlyWiring();
    void attachClosesShownDialogOnLock();
    void fileDialogSetup();
    void fileDialogEmptySelectionStaysOpen();
    void fileDialogAcceptsFilesAndFolders();
    void fileDialogAcceptButtonTakesSelection();
};

// Returns one factory per dialog base class, labelled with the class name for the data row. Each
// call builds a new dialog with no parent, so the caller owns it.
static QList<QPair<QString, DialogFactory>> factories()
{
    return {
        {QStringLiteral("QELDialog"), [] { return new QELDialog; }},
        {QStringLiteral("QELMessageBox"),
         [] {
             return new QELMessageBox(QMessageBox::Question, QStringLiteral("t"),
                                      QStringLiteral("x"), QMessageBox::Ok);
         }},
        {QStringLiteral("QELInputDialog"),
         [] { return new QELInputDialog(nullptr, QStringLiteral("t"), QStringLiteral("l")); }},
        {QStringLiteral("QELFileDialog"), [] { return new QELFileDialog(nullptr); }},
    };
}

void TestDialogBases::activityEvents_data()
{
    // One row per factory, so activityEvents runs once for each dialog type.
    QTest::addColumn<DialogFactory>("factory");
    for (const auto &f : factories())
        QTest::newRow(qPrintable(f.first)) << f.second;
}

// Sends one event of each kind and counts userAction(): only presses, double
// clicks, key presses and releases and What's This mode count.
void TestDialogBases::activityEvents()
{
    QFETCH(DialogFactory, factory);
    // The dialog has no parent, so the unique_ptr is its only owner and deletes it when the test
    // ends.
    std::unique_ptr<QDialog> dlg(factory());
    // The string-based SIGNAL lookup finds userAction by name on whichever concrete type the
    // factory built, because the pointer is only a QDialog and QDialog declares no such signal.
    QSignalSpy spy(dlg.get(), SIGNAL(userAction()));
    // Fails when the built type has no userAction() signal, because the spy could not connect.
    QVERIFY(spy.isValid());

    const QPointF p(5, 5);
    struct Case {
        QEvent *event;
        int expected;
    };
    // Each event is allocated on the heap and deleted right after sending. The non-client rows
    // check that title-bar presses and double clicks count like client-area ones, while their
    // releases do not.
    const QList<Case> cases = {
        {new QMouseEvent(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, {}), 1},
        {new QMouseEvent(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, {}), 0},
        {new QMouseEvent(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, {}), 1},
        {new QMouseEvent(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, {}), 0},
        {new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")), 1},
        {new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")), 1},
        {new QWheelEvent(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false),
         0},
        {new QEvent(QEvent::EnterWhatsThisMode), 1},
        {new QMouseEvent(QEvent::NonClientAreaMouseButtonPress, p, Qt::LeftButton, Qt::LeftButton,
                         {}),
         1},
        {new QMouseEvent(QEvent::NonClientAreaMouseButtonRelease, p, Qt::LeftButton, Qt::NoButton,
                         {}),
         0},
        {new QMouseEvent(QEvent::NonClientAreaMouseButtonDblClick, p, Qt::LeftButton,
                         Qt::LeftButton, {}),
         1},
        {new QFocusEvent(QEvent::FocusIn), 0},
        {new QEvent(QEvent::HoverEnter), 0},
    };
    for (const Case &c : cases) {
        // Clearing the spy before each event makes the count reflect only that one event.
        spy.clear();
        // The type is read before the event is deleted, so the failure message can still name it.
        const int type = c.event->type();
        QApplication::sendEvent(dlg.get(), c.event);
        // sendEvent delivers synchronously and does not take ownership, so the case deletes its
        // own event.
        delete c.event;
        QVERIFY2(spy.count() == c.expected, qPrintable(QStringLiteral("event type %1").arg(type)));
    }
}

// The Escape key press must be reported as activity before the dialog finishes with Rejected (0).
void TestDialogBases::escapeReportsBeforeRejecting()
{
    QELDialog dlg;
    QStringList order;
    connect(&dlg, &QELDialog::userAction, this, [&] { order << QStringLiteral("action"); });
    connect(&dlg, &QDialog::finished, this,
            [&](int r) { order << QStringLiteral("finished %1").arg(r); });
    dlg.show();
    // keyClick sends a press and a release. Only the first two recorded entries are compared,
    // because the release may add further entries once the dialog is hidden.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(order.size() >= 2);
    QCOMPARE(order.at(0), QStringLiteral("action"));
    QCOMPARE(order.at(1), QStringLiteral("finished 0"));
}

// The dialog's parent is the window, so a plain exec with default flags wires it to close on lock.
void TestDialogBases::lockClosesWiredDialog()
{
    FakeWindow window;
    QELDialog dlg(&window);
    // The user accepts right after the lock: the lock wins, the caller sees
    // Rejected and must not act.
    DialogSession::setResponder([&](QDialog *d) {
        QCOMPARE(d, static_cast<QDialog *>(&dlg));
        // The timer fires inside exec's event loop. lock() and accept() run in the same callback,
        // and the expected Rejected result shows that an accept arriving after the lock does not
        // change the outcome.
        QTimer::singleShot(10, &window, [&] {
            window.lock();
            dlg.accept();
        });
    });
    QCOMPARE(DialogSession::exec(&dlg), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());
}

void TestDialogBases::unwiredDialogStaysOpenOnLock()
{
    FakeWindow window;
    // Without a parent or an explicit owner, findOwner has nothing to connect, so the lock leaves
    // the dialog running until the timer accepts it.
    QELDialog dlg; // no parent, no owner: nothing closes it
    bool openAfterLock = false;
    DialogSession::setResponder([&](QDialog *) {
        window.lock();
        // Visibility is recorded before accept() so the check sees the state the lock left behind.
        QTimer::singleShot(20, &dlg, [&] {
            openAfterLock = dlg.isVisible();
            dlg.accept();
        });
    });
    QCOMPARE(DialogSession::exec(&dlg), int(QDialog::Accepted));
    QVERIFY(openAfterLock);

    // Explicitly without the lock wiring, even with an owner.
    QELDialog dlg2(&window);
    DialogSession::setResponder([&](QDialog *) {
        window.lock();
        QTimer::singleShot(20, &dlg2, [&] {
            openAfterLock = dlg2.isVisible();
            dlg2.accept();
        });
    });
    // Passing only ReportActivity omits the lock wiring, so dlg2 stays open even though its parent
    // is the window. nullptr means no explicit owner is given.
    QCOMPARE(DialogSession::exec(&dlg2, nullptr, DialogSession::ReportActivity),
             int(QDialog::Accepted));
    QVERIFY(openAfterLock);
}

// findOwner climbs the parent chain: the prompt's parent is middle, whose parent is the window. A
// widget with no such ancestor yields nullptr.
void TestDialogBases::ownerFoundThroughParents()
{
    FakeWindow window;
    QWidget middle(&window);
    QELInputDialog prompt(&middle, QStringLiteral("Password"), QStringLiteral("Password:"));
    QCOMPARE(DialogSession::findOwner(&prompt), static_cast<QObject *>(&window));
    QCOMPARE(DialogSession::findOwner(&middle), static_cast<QObject *>(&window));
    QWidget stray;
    QCOMPARE(DialogSession::findOwner(&stray), static_cast<QObject *>(nullptr));

    // The lock in the responder rejects the prompt, which shows that an owner found two levels up
    // is also used for the lock wiring.
    DialogSession::setResponder([&](QDialog *) { window.lock(); });
    QCOMPARE(DialogSession::exec(&prompt), int(QDialog::Rejected));
}

// The box has no parent, so the owner is passed to exec directly as its second argument.
void TestDialogBases::activityReachesOwnerOnlyWhileRunning()
{
    FakeWindow window;
    QELMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                      QMessageBox::NoButton);
    box.addButton(QStringLiteral(" Yes "), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(QStringLiteral(" No "), QMessageBox::ActionRole);
    DialogSession::setResponder([&](QDialog *d) {
        // Shift press and release give the two timeouts counted below. Only those two reports are
        // expected to reach the owner.
        QTest::keyClick(d, Qt::Key_Shift); // press and release reach the box
        QTest::mouseClick(no, Qt::LeftButton);
    });
    DialogSession::exec(&box, &window);
    QCOMPARE(box.clickedButton(), static_cast<QAbstractButton *>(no));
    QCOMPARE(window.timeouts, 2);

    // After exec returns, a userAction emission must not reach the window, so the activity
    // connection lasts only for the run.
    emit box.userAction();
    QCOMPARE(window.timeouts, 2); // the connection ended with the run
}

// With CloseOnLock alone, the A key press and release are not forwarded (timeouts stays 0), but
// the lock still rejects the dialog.
void TestDialogBases::lockOnlyWiring()
{
    FakeWindow window;
    QELDialog dlg(&window);
    DialogSession::setResponder([&](QDialog *d) {
        QTest::keyClick(d, Qt::Key_A);
        window.lock();
    });
    QCOMPARE(DialogSession::exec(&dlg, nullptr, DialogSession::CloseOnLock),
             int(QDialog::Rejected));
    QCOMPARE(window.timeouts, 0);
}

void TestDialogBases::attachClosesShownDialogOnLock()
{
    FakeWindow window;
    QELDialog dlg(&window);
    // attach wires a dialog that is shown without exec. It returns true when an owner is found and
    // false when none is, as the orphan below shows.
    QVERIFY(DialogSession::attach(&dlg));
    QVERIFY(DialogSession::attach(&dlg)); // twice connects once
    QSignalSpy rejected(&dlg, &QDialog::rejected);
    dlg.show();
    // The A key press and release give 2 timeouts, so attach forwards activity as well as wiring
    // the lock.
    QTest::keyClick(&dlg, Qt::Key_A);
    QCOMPARE(window.timeouts, 2);
    window.lock();
    QVERIFY(!dlg.isVisible());
    // Exactly one rejected emission confirms that the second attach did not add a duplicate
    // connection.
    QCOMPARE(rejected.count(), 1);

    QELDialog orphan;
    QVERIFY(!DialogSession::attach(&orphan));
}

void TestDialogBases::fileDialogSetup()
{
    QELFileDialog dlg(nullptr, QStringLiteral("Add Files"), QDir::tempPath());
    // The non-native dialog is required, since the child lookups below depend on the widget-based
    // dialog's own list, tree, edit and button-box children.
    QVERIFY(dlg.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dlg.fileMode(), QFileDialog::ExistingFiles);
    auto *list = dlg.findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(list);
    // Extended selection on both views lets the user pick several entries at once, to match the
    // ExistingFiles mode.
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    auto *tree = dlg.findChild<QTreeView *>();
    QVERIFY(tree);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// Accepting with nothing selected must leave the dialog shown, without emitting filesSelected or
// finished.
void TestDialogBases::fileDialogEmptySelectionStaysOpen()
{
    TestSupport::TempDir dir;
    QELFileDialog dlg(nullptr, QStringLiteral("Add Files"), dir.path());
    QSignalSpy selected(&dlg, &QFileDialog::filesSelected);
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.show();
    QVERIFY(dlg.selectedFiles().isEmpty());
    dlg.accept();
    QVERIFY(dlg.isVisible());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(finished.count(), 0);
    // Closes the dialog so it is not left shown after the test.
    dlg.reject();
}

void TestDialogBases::fileDialogAcceptsFilesAndFolders()
{
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::makeFile(dir.file(QStringLiteral("a.txt")), "a"));
    QVERIFY(TestSupport::makeFile(dir.file(QStringLiteral("b.txt")), "b"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));

    FakeWindow window;
    QELFileDialog dlg(&window, QStringLiteral("Add Files"), dir.path());
    QSignalSpy selected(&dlg, &QFileDialog::filesSelected);
    DialogSession::setResponder([&](QDialog *) {
        auto *edit = dlg.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // Three quoted names in the name edit select two files and a folder in one accept.
        edit->setText(QStringLiteral("\"a.txt\" \"b.txt\" \"sub\""));
        // The Shift click sends activity through the owner found from the parent window, which the
        // timeouts check at the end relies on.
        QTest::keyClick(&dlg, Qt::Key_Shift);
        dlg.accept();
    });
    QCOMPARE(DialogSession::exec(&dlg), int(QDialog::Accepted));
    QCOMPARE(selected.count(), 1);
    // First emission, first argument: the QStringList of selected paths.
    QStringList got = selected.at(0).at(0).toStringList();
    got.sort();
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    QStringList want = {base + QStringLiteral("/a.txt"), base + QStringLiteral("/b.txt"),
                        base + QStringLiteral("/sub")};
    // Both sides are compared as canonical paths, so symlinks or other spellings of the temporary
    // path cannot make equal entries differ.
    for (QString &g : got)
        g = QFileInfo(g).canonicalFilePath();
    QCOMPARE(got, want);
    QVERIFY(window.timeouts > 0); // the key reached the owner
}

// The user selects a file and a folder in the list and presses the accept
// button: the dialog closes with both instead of opening the folder.
void TestDialogBases::fileDialogAcceptButtonTakesSelection()
{
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::makeFile(dir.file(QStringLiteral("a.txt")), "a"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));

    QELFileDialog dlg(nullptr, QStringLiteral("Add Files"), dir.path());
    // With a custom accept label, the button is looked up by its role rather than by its text.
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Encrypt"));
    DialogSession::setResponder([&](QDialog *) {
        auto *view = dlg.findChild<QListView *>(QStringLiteral("listView"));
        // QTRY waits because the directory model fills in asynchronously. The two rows are a.txt
        // and sub.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        const QModelIndex root = view->rootIndex();
        // Selects both rows so the selection holds a file and a folder together.
        for (int r = 0; r < 2; ++r)
            view->selectionModel()->select(view->model()->index(r, 0, root),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // The accept button can carry the Open or the Save role, so the Save role is the fallback.
        QPushButton *accept = box->button(QDialogButtonBox::Open);
        if (!accept)
            accept = box->button(QDialogButtonBox::Save);
        QVERIFY(accept);
        // The button's enabled state follows the selection and may update after it, so the check
        // retries.
        QTRY_VERIFY(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
    });
    const int result = DialogSession::exec(&dlg);
    // The dialog is rejected before the asserts, because a failed QCOMPARE returns early and would
    // otherwise leave it shown.
    if (dlg.isVisible())
        dlg.reject();
    QCOMPARE(result, int(QDialog::Accepted));
    QStringList got;
    for (const QString &f : dlg.selectedFiles())
        got << QFileInfo(f).fileName();
    got.sort();
    // Sorting makes the check independent of the order of the selection.
    QCOMPARE(got, (QStringList{QStringLiteral("a.txt"), QStringLiteral("sub")}));
}

QTEST_MAIN(TestDialogBases)
#include "tst_dialogbases.moc"
