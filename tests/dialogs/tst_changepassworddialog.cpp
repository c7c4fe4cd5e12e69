/*
 * Drives ChangePasswordDialog through its child widgets, looked up by object name: it types into
 * the password fields, ticks the four rule boxes and checks whether OK is enabled, which box is
 * painted red and what the match label says. Dialogs opened from it, such as the virtual keypad
 * and message boxes, are answered by a responder installed through DialogSession, which cleanup
 * removes after each test. FakeWindow stands in for the parent window; it counts timeouts and can
 * lock itself, which must close open dialogs. Settings go to a temporary config.dat that
 * initTestCase sets once for the whole run.
 */
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "core/qelsettings.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelstrengthbar.h"
#include "dialogs/vir_keypad_dialog.h"
#include "support/fakewindow.h"
#include "support/testsupport.h"

using TestSupport::FakeWindow;

class TestChangePasswordDialog : public QObject
{
    Q_OBJECT
private slots:
    // dir is a member, so config.dat outlives every test function; hintIsStored reads that same
    // file back.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QELSettings::getInstance()->setFileName(dir.file(QStringLiteral("config.dat")));
    }
    // A responder captures locals of its test by reference, so it must be cleared before any later
    // dialog could call it.
    void cleanup() { DialogSession::setResponder({}); }

    void okFollowsRulesAndMatch_data();
    void okFollowsRulesAndMatch();
    void confirmationBeforeNewPassword();
    void emptyingNewPasswordPaintsEverythingBlack();
    void seventhCharacterMeetsTheLengthRule();
    void keypadReplacesOrKeepsTheField();
    void lockClosesTheKeypadAndTheDialog();
    void hintIsStored();
    void hintGivingThePasswordAwayIsRefused();
    void passwordOutsideLatin1IsRefused();
    void languageChangeKeepsFieldsAndTitle();

private:
    TestSupport::TempDir dir;

    // Searches the whole child tree of the dialog, so nested widgets are found by object name
    // alone.
    template <typename T> static T *child(ChangePasswordDialog &d, const char *name)
    {
        return d.findChild<T *>(QLatin1String(name));
    }
    static QPushButton *ok(ChangePasswordDialog &d)
    {
        return child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok);
    }
    // A rule box counts as failed when its active WindowText colour is pure red; black means the
    // rule is met or unticked.
    static bool isRed(QCheckBox *box)
    {
        return box->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::red);
    }
    // Clears first, then types key by key, so the dialog reacts to each edit as it would to a
    // user.
    static void type(ChangePasswordDialog &d, const char *field, const QString &text)
    {
        QLineEdit *edit = child<QLineEdit>(d, field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

void TestChangePasswordDialog::okFollowsRulesAndMatch_data()
{
    // Bit i of ticked sets box i of the boxes array below: 7 ticks length, case and digit; 15 also
    // ticks special.
    QTest::addColumn<int>("ticked"); // bit 0 length, 1 case, 2 digit, 3 special
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("redBox");
    QTest::addColumn<QString>("matchText");

    QTest::newRow("default rules met") << 7 << "Abcdef1"
                                       << "Abcdef1" << true << ""
                                       << "";
    QTest::newRow("six characters") << 7 << "Abcde1"
                                    << "Abcde1" << false << "chk6Character"
                                    << "";
    QTest::newRow("no capital") << 7 << "abcdef1"
                                << "abcdef1" << false << "chkUpperLower"
                                << "";
    QTest::newRow("no digit") << 7 << "Abcdefg"
                              << "Abcdefg" << false << "chkNumeric"
                              << "";
    QTest::newRow("no rule ticked") << 0 << "x"
                                    << "x" << true << ""
                                    << "";
    // A hyphen does not satisfy the special-character rule, while "#" in the next row does.
    QTest::newRow("hyphen is not special") << 15 << "Abc-def1"
                                           << "Abc-def1" << false << "chkSpecialCharacter"
                                           << "";
    QTest::newRow("special met") << 15 << "Abc#def1"
                                 << "Abc#def1" << true << ""
                                 << "";
    // The match check is case-sensitive: "Abcdef1" against "abcdef1" gives the mismatch text and
    // no red box.
    QTest::newRow("differ in case") << 7 << "Abcdef1"
                                    << "abcdef1" << false << ""
                                    << "Passwords do not match";
}

void TestChangePasswordDialog::okFollowsRulesAndMatch()
{
    QFETCH(int, ticked);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, enabled);
    QFETCH(QString, redBox);
    QFETCH(QString, matchText);

    ChangePasswordDialog d;
    // A fresh dialog starts with OK disabled, before anything is typed.
    QVERIFY(!ok(d)->isEnabled());
    const char *boxes[] = {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"};
    // Out of the box the first three rules are ticked and the special-character rule is not.
    const bool defaults[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i) {
        QCheckBox *box = child<QCheckBox>(d, boxes[i]);
        QCOMPARE(box->isChecked(), defaults[i]);
        box->setChecked(ticked & (1 << i));
    }
    type(d, "lnePassword", password);
    type(d, "lneRePassword", confirmation);

    QCOMPARE(ok(d)->isEnabled(), enabled);
    // isValid must agree with the OK button in every row.
    QCOMPARE(d.isValid(), enabled);
    for (const char *name : boxes)
        QCOMPARE(isRed(child<QCheckBox>(d, name)), redBox == QLatin1String(name));
    QCOMPARE(child<QLabel>(d, "lblPasswordMatch")->text(), matchText);
    // The typed text is returned even when the rules reject it.
    QCOMPARE(d.getNewPassword(), password);
}

void TestChangePasswordDialog::confirmationBeforeNewPassword()
{
    ChangePasswordDialog d;
    // Typing the confirmation first shows the mismatch; typing the matching new password
    // afterwards clears it, so both fields trigger the match check.
    type(d, "lneRePassword", QStringLiteral("Abcdef1"));
    QCOMPARE(child<QLabel>(d, "lblPasswordMatch")->text(),
             QStringLiteral("Passwords do not match"));
    type(d, "lnePassword", QStringLiteral("Abcdef1"));
    QCOMPARE(child<QLabel>(d, "lblPasswordMatch")->text(), QString());
    QVERIFY(ok(d)->isEnabled());
    QVERIFY(child<QELStrengthBar>(d, "strengthBar")->value() > 0);
}

void TestChangePasswordDialog::emptyingNewPasswordPaintsEverythingBlack()
{
    ChangePasswordDialog d;
    type(d, "lnePassword", QStringLiteral("ab"));
    type(d, "lneRePassword", QStringLiteral("abc"));
    QVERIFY(isRed(child<QCheckBox>(d, "chk6Character")));
    QCOMPARE(child<QLabel>(d, "lblPasswordMatch")->text(),
             QStringLiteral("Passwords do not match"));

    // Emptying the new password blacks out every box and clears the label even though the
    // confirmation still holds "abc", and OK stays disabled.
    child<QLineEdit>(d, "lnePassword")->clear();
    for (const char *name : {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"})
        QVERIFY2(!isRed(child<QCheckBox>(d, name)), name);
    QCOMPARE(child<QLabel>(d, "lblPasswordMatch")->text(), QString());
    QVERIFY(!ok(d)->isEnabled());
}

void TestChangePasswordDialog::seventhCharacterMeetsTheLengthRule()
{
    ChangePasswordDialog d;
    QCheckBox *length = child<QCheckBox>(d, "chk6Character");
    // Six characters still fail; the seventh typed character turns the box black, so the rule
    // needs at least seven.
    type(d, "lnePassword", QStringLiteral("Abcde1"));
    QVERIFY(isRed(length));
    QTest::keyClick(child<QLineEdit>(d, "lnePassword"), Qt::Key_X);
    QVERIFY(!isRed(length));

    // Unticking a rule makes it met and black, ticking it evaluates again.
    type(d, "lnePassword", QStringLiteral("abc"));
    QVERIFY(isRed(length));
    // An unticked rule counts as met and is painted black; ticking it again re-checks the current
    // text.
    length->setChecked(false);
    QVERIFY(!isRed(length));
    length->setChecked(true);
    QVERIFY(isRed(length));
}

void TestChangePasswordDialog::keypadReplacesOrKeepsTheField()
{
    FakeWindow window;
    ChangePasswordDialog d(&window);
    type(d, "lnePassword", QStringLiteral("Old1"));
    int opened = 0;
    bool acceptPad = true;
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *pad = qobject_cast<Vir_KeyPad_Dialog *>(dlg);
        QVERIFY(pad);
        ++opened;
        QVERIFY(pad->windowTitle().endsWith(QStringLiteral(" - Virtual Keyboard")));
        pad->findChild<QLineEdit *>(QStringLiteral("lineEdit"))
            ->setText(QStringLiteral("Abcdef12"));
        if (acceptPad)
            pad->accept();
        else
            pad->reject();
    });
    // btnVK2 opens the keypad for the new password; an accepted pad replaces the field with its
    // text, which here also meets the length rule.
    QTest::mouseClick(child<QPushButton>(d, "btnVK2"), Qt::LeftButton);
    QCOMPARE(opened, 1);
    QCOMPARE(d.getNewPassword(), QStringLiteral("Abcdef12"));
    QVERIFY(!isRed(child<QCheckBox>(d, "chk6Character")));

    // btnVK3 fills the confirmation the same way, so both fields hold "Abcdef12" and OK becomes
    // enabled.
    QTest::mouseClick(child<QPushButton>(d, "btnVK3"), Qt::LeftButton);
    QVERIFY(ok(d)->isEnabled());

    acceptPad = false;
    // btnVK1 serves the current password; the rejected pad leaves that field as it was, empty, not
    // with the pad's text.
    QTest::mouseClick(child<QPushButton>(d, "btnVK1"), Qt::LeftButton);
    QCOMPARE(opened, 3);
    QCOMPARE(d.getCurrentPassword(), QString());
}

void TestChangePasswordDialog::lockClosesTheKeypadAndTheDialog()
{
    FakeWindow window;
    // The dialog is on the heap and deleted only after the checks, because isVisible is read after
    // exec has returned.
    auto *d = new ChangePasswordDialog(&window);
    bool padSeen = false;
    // The responder runs twice, nested: first for the password dialog, where clicking btnVK2 opens
    // the keypad, then for the keypad, where the lock must close both.
    DialogSession::setResponder([&](QDialog *dlg) {
        if (qobject_cast<Vir_KeyPad_Dialog *>(dlg)) {
            padSeen = true;
            window.lock();
            return;
        }
        QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("btnVK2")), Qt::LeftButton);
    });
    QCOMPARE(DialogSession::exec(d, &window), int(QDialog::Rejected));
    QVERIFY(padSeen);
    QVERIFY(!d->isVisible());
    // The clicks in the dialog are reported to the window as user activity.
    QVERIFY(window.timeouts > 0); // the clicks counted as activity
    delete d;
}

void TestChangePasswordDialog::hintIsStored()
{
    // The empty hint is stored too: the key exists afterwards and reads back as an empty string.
    for (const QString &hint : {QStringLiteral("water"), QString()}) {
        ChangePasswordDialog d;
        d.setPasswordHint(hint);
        d.saveSetting();
        // A separate instance reads the file itself, so only what saveSetting wrote to disk is
        // seen.
        QELSettings reread;
        reread.setFileName(dir.file(QStringLiteral("config.dat")));
        // read returns 0 on success.
        QCOMPARE(reread.read(), 0);
        QVERIFY(reread.hasValue(QStringLiteral("Settings/passwordhint")));
        reread.beginGroup(QStringLiteral("Settings"));
        QCOMPARE(reread.value(QStringLiteral("passwordhint")).toString(), hint);
    }
}

void TestChangePasswordDialog::hintGivingThePasswordAwayIsRefused()
{
    FakeWindow window;
    ChangePasswordDialog d(&window);
    type(d, "lnePassword", QStringLiteral("Abcdef1"));
    type(d, "lneRePassword", QStringLiteral("Abcdef1"));
    // The hint holds the password in other letter case, which is still refused.
    type(d, "passwordHint", QStringLiteral("my ABCDEF1 hint"));
    QString shown;
    int answered = 0;
    DialogSession::setResponder([&](QDialog *dlg) {
        if (auto *box = qobject_cast<QMessageBox *>(dlg)) {
            shown = box->text();
            box->accept();
            return;
        }
        // Counts only passes through the password dialog; the message box takes the other branch.
        ++answered;
        QTest::mouseClick(qobject_cast<QDialogButtonBox *>(
                              dlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        // Still open after the refusal: the user changes the hint.
        QVERIFY(dlg->isVisible());
        // The refusal leaves the dialog open and not accepted; the second OK, with a harmless
        // hint, closes it with Accepted.
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        dlg->findChild<QLineEdit *>(QStringLiteral("passwordHint"))
            ->setText(QStringLiteral("water"));
        QTest::mouseClick(dlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QCOMPARE(DialogSession::exec(&d, &window), int(QDialog::Accepted));
    QCOMPARE(answered, 1);
    QVERIFY(shown.contains(QStringLiteral("hint")));
    QCOMPARE(d.getpasswordHint(), QStringLiteral("water"));
}

void TestChangePasswordDialog::passwordOutsideLatin1IsRefused()
{
    // A letter outside Latin-1 gives a non-empty reason; an accented letter within Latin-1 and a
    // plain password with an unrelated hint give an empty one, meaning accepted.
    QVERIFY(
        !ChangePasswordDialog::refusalReason(QStringLiteral("Ab\u0107def1"), QString()).isEmpty());
    QVERIFY(
        ChangePasswordDialog::refusalReason(QStringLiteral("Ab\u00e9def1"), QString()).isEmpty());
    QVERIFY(ChangePasswordDialog::refusalReason(QStringLiteral("Abcdef1"), QStringLiteral("water"))
                .isEmpty());
}

void TestChangePasswordDialog::languageChangeKeepsFieldsAndTitle()
{
    ChangePasswordDialog d;
    d.setWindowTitle(QStringLiteral("Vantrel - Change Password"));
    type(d, "lneCurPwd", QStringLiteral("Current1"));
    type(d, "lnePassword", QStringLiteral("Abcdef1"));
    type(d, "lneRePassword", QStringLiteral("Abcdef1"));
    type(d, "passwordHint", QStringLiteral("water"));
    // A LanguageChange event re-translates the form; the caller's title, all four fields and the
    // OK state must survive it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&d, &change);
    QCOMPARE(d.windowTitle(), QStringLiteral("Vantrel - Change Password"));
    QCOMPARE(d.getCurrentPassword(), QStringLiteral("Current1"));
    QCOMPARE(child<QLineEdit>(d, "lneRePassword")->text(), QStringLiteral("Abcdef1"));
    QCOMPARE(d.getpasswordHint(), QStringLiteral("water"));
    QVERIFY(ok(d)->isEnabled());
    QCOMPARE(ok(d)->text(), QStringLiteral("OK"));
}

QTEST_MAIN(TestChangePasswordDialog)
#include "tst_changepassworddialog.moc"
