// The new-password evaluation: the rules, the match, the strength score and
// the enabling of the action button, through both forms that use it (the
// free edition's dialog and the first-run wizard's password page) and
// straight on the evaluator.
#include "scriptedprompter.h"

#include "dialogs/qelstrengthbar.h"
#include "engine/qelkey.h"
#include "wizards/passwordform.h"
#include "wizards/passwordrules.h"
#include "wizards/qelregister.h"
#include "wizards/vtlitecreatepassworddialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace
{

// One new-password form as a user sees it.
struct Front {
    QDialog *dialog = nullptr;
    QLineEdit *password = nullptr;
    QLineEdit *retyped = nullptr;
    // The boxes are in the order length, case, digit, special. This matches the character order of
    // the rules, met and red strings in form_data.
    QCheckBox *boxes[4] = {};
    QLabel *mismatch = nullptr;
    // The action button is held as a QWidget, so either form's button fits; only isEnabled is used
    // on it.
    QWidget *action = nullptr;
    QELStrengthBar *bar = nullptr;
};

// Both forms name their widgets alike but for the action button.
Front front(QDialog *d, const char *action)
{
    // Each lookup goes by object name, so both forms must use these names for the shared widgets.
    Front f;
    f.dialog = d;
    f.password = child<QLineEdit>(d, "lnePassword");
    f.retyped = child<QLineEdit>(d, "lneRePassword");
    f.boxes[0] = child<QCheckBox>(d, "chk6Character");
    f.boxes[1] = child<QCheckBox>(d, "chkUpperLower");
    f.boxes[2] = child<QCheckBox>(d, "chkNumeric");
    f.boxes[3] = child<QCheckBox>(d, "chkSpecialCharacter");
    f.mismatch = child<QLabel>(d, "lblPasswordMatch");
    f.action = child<QPushButton>(d, action);
    f.bar = child<QELStrengthBar>(d, "strengthBar");
    return f;
}

Front liteFront(VTLiteCreatePasswordDialog *d)
{
    return front(d, "btnOK");
}

// The first-run wizard's password page, the other front end of the same rules.
Front wizardFront(QELRegister *d)
{
    return front(d, "btnFinishCreatePass");
}

bool isRed(QCheckBox *box)
{
    // A broken rule paints its box's text red in the active palette, and any other colour counts
    // as not red.
    return box->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::red);
}

} // namespace

class TestPasswordEntry : public QObject
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void ruleSwitchWithEmptyPassword();
    void editingPasswordAfterMatch();
    void score_data();
    void score();
    void liteOkAndCancel();
    void liteRefusesNonLatin1();
    void liteLanguageChange();
    void liteKeypadFillsItsOwnField();
};

// Columns: the rules in force (length, case, digit, special as "1"/"0"), the
// two texts in typing order, then what the form must show.
void TestPasswordEntry::form_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("met"); // the four flags
    QTest::addColumn<QString>("red"); // the four box colours
    QTest::addColumn<bool>("match");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("mismatchShown");

    // With the length rule on, six characters fail it. Its flag is 0 and only its box turns red,
    // while the special rule, which is off, still reads as met.
    QTest::newRow("six characters break the length rule") << "1110"
                                                          << "Abcde1"
                                                          << "Abcde1"
                                                          << "0111"
                                                          << "1000" << true << false << false;
    QTest::newRow("seven characters meet it") << "1110"
                                              << "Abcdef1"
                                              << "Abcdef1"
                                              << "1111"
                                              << "0000" << true << true << false;
    // A rule that is not in force counts as met, so with every rule off a single character enables
    // the action.
    QTest::newRow("no rules, one character") << "0000"
                                             << "a"
                                             << "a"
                                             << "1111"
                                             << "0000" << true << true << false;
    // The comparison is case-sensitive. A mismatch alone disables the action and shows the
    // message, without turning any box red.
    QTest::newRow("retyped differs in case") << "1110"
                                             << "Abcdef1"
                                             << "abcdef1"
                                             << "1111"
                                             << "0000" << false << false << true;
    // With an empty password, the three rules in force read as unmet but no box turns red. The
    // text typed in the retype field still brings up the mismatch message.
    QTest::newRow("empty password, retyped typed") << "1110"
                                                   << ""
                                                   << "x"
                                                   << "0001"
                                                   << "0000" << false << false << true;
    QTest::newRow("special rule broken") << "1111"
                                         << "Abcdef1"
                                         << "Abcdef1"
                                         << "1110"
                                         << "0001" << true << false << false;
    QTest::newRow("special rule met") << "1111"
                                      << "Abcdef1!"
                                      << "Abcdef1!"
                                      << "1111"
                                      << "0000" << true << true << false;
    // With only the digit rule on, the other three read as met and only the digit box turns red,
    // even though the two texts match.
    QTest::newRow("only the digit rule, broken") << "0010"
                                                 << "abcdefgh"
                                                 << "abcdefgh"
                                                 << "1101"
                                                 << "0010" << true << false << false;
}

void TestPasswordEntry::form()
{
    QFETCH(QString, rules);
    QFETCH(QString, password);
    QFETCH(QString, retyped);
    QFETCH(QString, met);
    QFETCH(QString, red);
    QFETCH(bool, match);
    QFETCH(bool, enabled);
    QFETCH(bool, mismatchShown);

    VTLiteCreatePasswordDialog lite;
    QELRegister wizard;
    // Each row runs on both forms. Front holds only pointers, so the copy made by the range loop
    // still acts on the live widgets.
    for (Front f : {liteFront(&lite), wizardFront(&wizard)}) {
        for (int i = 0; i < 4; ++i)
            f.boxes[i]->setChecked(rules.at(i) == '1');
        // The rules are set before any text is typed, and the password comes before the retyped
        // text. The colours read below therefore reflect the final state after re-evaluation.
        f.password->setText(password);
        f.retyped->setText(retyped);

        QString gotRed;
        for (int i = 0; i < 4; ++i)
            gotRed += isRed(f.boxes[i]) ? '1' : '0';
        QCOMPARE(gotRed, red);
        QCOMPARE(f.action->isEnabled(), enabled);
        QCOMPARE(f.mismatch->text().isEmpty(), !mismatchShown);
        if (mismatchShown)
            QCOMPARE(f.mismatch->text(), QString("Passwords do not match"));
    }
    // Each form's isValid must agree with the state of its action button.
    QCOMPARE(lite.isValid(), enabled);
    QCOMPARE(wizard.isValid(), enabled);
    QCOMPARE(wizard.passwordsMatch, match);
    if (!password.isEmpty()) { // an untouched field leaves the flags as they start
        QCOMPARE(wizard.lengthRuleMet, met.at(0) == '1');
        QCOMPARE(wizard.caseRuleMet, met.at(1) == '1');
        QCOMPARE(wizard.digitRuleMet, met.at(2) == '1');
        QCOMPARE(wizard.specialRuleMet, met.at(3) == '1');
    }

    // The same entry on the bare evaluator.
    PasswordRules r;
    // The cast assumes that Rule values 0 to 3 follow the same order as the boxes, and the extra
    // string arguments are passed empty.
    for (int i = 0; i < 4; ++i)
        r.setRuleInForce(PasswordRules::Rule(i), rules.at(i) == '1', QString(), QString());
    // The password is evaluated on its own first. The match with the retyped text is then checked
    // in a separate call, and isValid must combine both the way the forms do.
    r.evaluate(password, QString());
    r.evaluateMatch(password, retyped);
    QString gotMet;
    for (int i = 0; i < 4; ++i)
        gotMet += r.isRuleMet(PasswordRules::Rule(i)) ? '1' : '0';
    QCOMPARE(gotMet, met);
    QCOMPARE(r.passwordsMatch(), match);
    QCOMPARE(r.isValid(), enabled);
}

void TestPasswordEntry::ruleSwitchWithEmptyPassword()
{
    VTLiteCreatePasswordDialog dialog;
    Front f = liteFront(&dialog);
    // With an empty password, turning a rule on paints no box red, yet the action stays disabled.
    f.boxes[3]->setChecked(true);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!isRed(f.boxes[i]));
    QVERIFY(!f.action->isEnabled());

    // With a password that breaks it, switching the rule on turns it red at
    // once and switching it off black again.
    f.boxes[3]->setChecked(false);
    f.password->setText("Abcdef1");
    f.retyped->setText("Abcdef1");
    QVERIFY(f.action->isEnabled());
    f.boxes[3]->setChecked(true);
    QVERIFY(isRed(f.boxes[3]));
    // Turning the rule on re-evaluates the entry at once, with no new typing.
    QVERIFY(!f.action->isEnabled());
    f.boxes[3]->setChecked(false);
    QVERIFY(!isRed(f.boxes[3]));
    QVERIFY(f.action->isEnabled());

    // Clearing the password paints every box black and disables the action.
    f.boxes[0]->setChecked(true);
    f.password->setText("ab");
    QVERIFY(isRed(f.boxes[0]));
    f.password->clear();
    for (int i = 0; i < 4; ++i)
        QVERIFY(!isRed(f.boxes[i]));
    QVERIFY(f.mismatch->text().isEmpty());
    // The strength bar falls back to 0 with the password.
    QCOMPARE(f.bar->value(), 0);
    QVERIFY(!f.action->isEnabled());
}

void TestPasswordEntry::editingPasswordAfterMatch()
{
    VTLiteCreatePasswordDialog dialog;
    Front f = liteFront(&dialog);
    f.password->setText("Abcdef12");
    f.retyped->setText("Abcdef12");
    QVERIFY(f.action->isEnabled());
    f.password->setText("Abcdef123");
    // Editing the first field after a match re-runs the match check against the unchanged retyped
    // text.
    QVERIFY(!f.action->isEnabled());
    QCOMPARE(f.mismatch->text(), QString("Passwords do not match"));
    f.retyped->clear();
    // An empty retype field is not reported as a mismatch, so clearing it removes the message.
    QVERIFY(f.mismatch->text().isEmpty());
}

void TestPasswordEntry::score_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("score");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("three") << "abc" << 1;
    QTest::newRow("four") << "abcd" << 2;
    QTest::newRow("six") << "abcdef" << 4;
    QTest::newRow("seven small") << "abcdefg" << 5;
    // The rows set the expected numbers: lower-case letters alone reach 5 at seven characters,
    // eight characters with mixed case and a digit give 9, and a special character adds one more.
    QTest::newRow("eight mixed with digit") << "Abcdefg1" << 9;
    QTest::newRow("and a special character") << "Abcdefg1!" << 10;
    // Four characters that cover every class score 6, less than the eight-character mix, so length
    // still counts on its own.
    QTest::newRow("short with everything") << "aB1!" << 6;
}

void TestPasswordEntry::score()
{
    QFETCH(QString, password);
    QFETCH(int, score);
    // The static scorer and the evaluator's strength() must give the same value for every row.
    QCOMPARE(PasswordRules::strengthScore(password), score);
    PasswordRules r;
    r.evaluate(password, QString());
    QCOMPARE(r.strength(), score);
}

void TestPasswordEntry::liteOkAndCancel()
{
    {
        // The dialog is never shown here, yet clicking OK still accepts it and stores both the
        // password and the hint.
        VTLiteCreatePasswordDialog dialog;
        child<QLineEdit>(&dialog, "lnePassword")->setText("Abcdef12");
        child<QLineEdit>(&dialog, "lneRePassword")->setText("Abcdef12");
        child<QLineEdit>(&dialog, "PasswordHint")->setText("a hint");
        child<QPushButton>(&dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.password, QString("Abcdef12"));
        QCOMPARE(dialog.getPasswordHint(), QString("a hint"));
    }
    {
        VTLiteCreatePasswordDialog dialog;
        dialog.show();
        child<QLineEdit>(&dialog, "lnePassword")->setText("Abcdef12");
        child<QLineEdit>(&dialog, "lneRePassword")->setText("Abcdef12");
        child<QLineEdit>(&dialog, "PasswordHint")->setText("kept");
        // Cancel rejects and hides the shown dialog and leaves password empty, but the hint keeps
        // what was typed.
        child<QPushButton>(&dialog, "btnCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.password.isEmpty());
        QCOMPARE(dialog.getPasswordHint(), QString("kept"));
    }
    {
        // Closing the window rejects as well.
        VTLiteCreatePasswordDialog dialog;
        // The zero-delay timer runs close() inside exec()'s event loop, so exec() returns the
        // result of closing the window.
        QTimer::singleShot(0, &dialog, &QDialog::close);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(dialog.password.isEmpty());
    }
    {
        VTLiteCreatePasswordDialog dialog;
        QCOMPARE(child<QPushButton>(&dialog, "btnOK")->text(), QString("OK"));
        QCOMPARE(child<QPushButton>(&dialog, "btnCancel")->text(), QString("Cancel"));
        // No context-help button appears in the title bar.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.size(), QSize(550, 430));
    }
}

void TestPasswordEntry::liteRefusesNonLatin1()
{
    // The prompter's recorded warnings are what the dialog's refusal is compared against.
    ScriptedPrompter prompter;
    VTLiteCreatePasswordDialog dialog;
    // U+0416 lies above U+00FF, so this text has no Latin-1 form. The rules still pass and OK is
    // enabled, so the refusal comes only when OK is clicked.
    const QString p = QString::fromUtf8("Abcdef1\u0416");
    child<QLineEdit>(&dialog, "lnePassword")->setText(p);
    child<QLineEdit>(&dialog, "lneRePassword")->setText(p);
    QVERIFY(child<QPushButton>(&dialog, "btnOK")->isEnabled());
    child<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.password.isEmpty());
    QCOMPARE(prompter.warnings, QStringList{QELKey::nonLatin1PasswordMessage()});

    // Latin-1 beyond ASCII is fine.
    const QString latin = QString::fromUtf8("Abcdef1\u00e9");
    child<QLineEdit>(&dialog, "lnePassword")->setText(latin);
    child<QLineEdit>(&dialog, "lneRePassword")->setText(latin);
    child<QPushButton>(&dialog, "btnOK")->click();
    // The same dialog accepts once the text fits Latin-1, which shows that the earlier refusal did
    // not close it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.password, latin);
}

void TestPasswordEntry::liteLanguageChange()
{
    VTLiteCreatePasswordDialog dialog;
    child<QLineEdit>(&dialog, "lnePassword")->setText("Abcdef12");
    child<QLineEdit>(&dialog, "lneRePassword")->setText("Abcdef12");
    child<QLineEdit>(&dialog, "PasswordHint")->setText("hint");
    QVERIFY(child<QPushButton>(&dialog, "btnOK")->isEnabled());
    // A language change keeps the first field but clears the retype and hint fields. OK is
    // therefore disabled until the password is typed again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(child<QLineEdit>(&dialog, "lnePassword")->text(), QString("Abcdef12"));
    QVERIFY(child<QLineEdit>(&dialog, "lneRePassword")->text().isEmpty());
    QVERIFY(child<QLineEdit>(&dialog, "PasswordHint")->text().isEmpty());
    QVERIFY(!child<QPushButton>(&dialog, "btnOK")->isEnabled());
}

void TestPasswordEntry::liteKeypadFillsItsOwnField()
{
    ScriptedPrompter prompter;
    VTLiteCreatePasswordDialog dialog;
    child<QLineEdit>(&dialog, "lnePassword")->setText("typed");
    // Each keypad click takes the next queued text. btnVK2 fills only the retype field, and the
    // first field keeps what was typed.
    prompter.keypadTexts << "Keypad12";
    child<QPushButton>(&dialog, "btnVK2")->click();
    QCOMPARE(child<QLineEdit>(&dialog, "lneRePassword")->text(), QString("Keypad12"));
    QCOMPARE(child<QLineEdit>(&dialog, "lnePassword")->text(), QString("typed"));
    // The title of the first keypad prompt is recorded and checked.
    QCOMPARE(prompter.keypadTitles.value(0), QString("Dialog - Virtual Keyboard"));

    // A keypad entry replaces the whole text and is evaluated like typing.
    prompter.keypadTexts << "Keypad12";
    child<QPushButton>(&dialog, "btnVK1")->click();
    QCOMPARE(child<QLineEdit>(&dialog, "lnePassword")->text(), QString("Keypad12"));
    QVERIFY(child<QPushButton>(&dialog, "btnOK")->isEnabled());

    // Cancelled, the field stays.
    prompter.keypadTexts << QString();
    child<QPushButton>(&dialog, "btnVK1")->click();
    QCOMPARE(child<QLineEdit>(&dialog, "lnePassword")->text(), QString("Keypad12"));
}

QTEST_MAIN(TestPasswordEntry)
#include "tst_passwordentry.moc"
