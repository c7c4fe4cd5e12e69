/*
 * Exercises the shuffled on-screen keypad: its three key blocks, what each key types, shift,
 * backspace and reset, the reshuffle after key presses, focus, echo mode, the stored security
 * level and how a modal run ends. initTestCase points the shared settings singleton at a file in a
 * temporary folder, so the level the keypad stores lands there. cleanup clears the DialogSession
 * responder after each test, so a callback from one test never drives another. keyFor and
 * checkMembers find keys by the character they hold, not by position, because positions change
 * with each shuffle.
 */
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSlider>

#include "core/qelsettings.h"
#include "dialogs/dialogsession.h"
#include "dialogs/dialogsettings.h"
#include "dialogs/pushbutton.h"
#include "dialogs/vir_keypad_dialog.h"
#include "support/fakewindow.h"
#include "support/testsupport.h"

using TestSupport::FakeWindow;

class TestVirKeyPad : public QObject
{
    Q_OBJECT
private slots:
    // securityLevelSetting later reads this same file back, which shows that DialogSettings stores
    // its values through this singleton.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QELSettings::getInstance()->setFileName(dir.file(QStringLiteral("config.dat")));
    }
    void securityLevelSetting();
    void everyMemberPresent();
    void typesWhatKeysHold();
    void backspaceShiftReset();
    void hiddenLabelStillTypesItsKey();
    void shufflesDiffer();
    void keysTakeNoFocus();
    void plainTextSwitch();
    void enterCancelAndLock();
    void cleanup() { DialogSession::setResponder({}); }

private:
    TestSupport::TempDir dir;
    static PushButton *keyFor(Vir_KeyPad_Dialog &pad, const QString &ch);
    static QLineEdit *field(Vir_KeyPad_Dialog &pad)
    {
        return pad.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    }
    static void checkMembers(Vir_KeyPad_Dialog &pad, bool capitals);
};

// Searches the digit, letter and symbol blocks in that order for a key holding ch, and returns
// null when none does. With shift off, "K" is not found, because the letter block then holds only
// lower case.
PushButton *TestVirKeyPad::keyFor(Vir_KeyPad_Dialog &pad, const QString &ch)
{
    const auto all = pad.digitKeys() + pad.letterKeys() + pad.symbolKeys();
    for (PushButton *k : all) {
        if (k->key() == ch)
            return k;
    }
    return nullptr;
}

// The blocks have more keys than characters: 18 keys for 10 digits, 42 for 26 letters and 18 for
// 12 symbols, so some characters sit on more than one key. The lambda passes only if every key
// holds one character of its block and shows it, and the keys together cover the whole block.
void TestVirKeyPad::checkMembers(Vir_KeyPad_Dialog &pad, bool capitals)
{
    QCOMPARE(pad.digitKeys().size(), 18);
    QCOMPARE(pad.letterKeys().size(), 42);
    QCOMPARE(pad.symbolKeys().size(), 18);
    auto present = [](const QList<PushButton *> &keys, const QString &members) {
        QSet<QString> seen;
        for (PushButton *k : keys) {
            if (!members.contains(k->key()) || k->key().size() != 1)
                return false; // a key outside its block
            // The space key shows the open-box sign, and each '&' is doubled because a button
            // reads a single '&' as a mnemonic marker. label() must equal the key after these two
            // substitutions.
            QString shown = k->key() == QLatin1String(" ") ? QStringLiteral("\u2423") : k->key();
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            if (k->label() != shown)
                return false; // the label shows something else
            seen.insert(k->key());
        }
        return seen.size() == members.size();
    };
    QVERIFY(present(pad.digitKeys(), QStringLiteral("0123456789")));
    QVERIFY(present(pad.letterKeys(), capitals ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                               : QStringLiteral("abcdefghijklmnopqrstuvwxyz")));
    QVERIFY(present(pad.symbolKeys(), Vir_KeyPad_Dialog::symbols()));
    QCOMPARE(Vir_KeyPad_Dialog::symbols().size(), 12);
    PushButton *amp = keyFor(pad, QStringLiteral("&"));
    QVERIFY(amp);
    QCOMPARE(amp->text(), QStringLiteral("&&")); // shows one ampersand
}

void TestVirKeyPad::securityLevelSetting()
{
    // Absent: Normal.
    {
        Vir_KeyPad_Dialog pad;
        // With no stored value, the slider starts at level 1.
        QCOMPARE(pad.findChild<QSlider *>(QStringLiteral("slide_SecureLevel"))->value(), 1);
    }
    // The order 0, 2, 1 makes each new keypad read a value that differs from the one before, so a
    // stale read would show.
    for (int level : {0, 2, 1}) {
        DialogSettings::store(QStringLiteral("Settings"), QStringLiteral("Vkey"), level);
        Vir_KeyPad_Dialog pad;
        QCOMPARE(pad.findChild<QSlider *>(QStringLiteral("slide_SecureLevel"))->value(), level);
    }
    {
        Vir_KeyPad_Dialog pad;
        QSignalSpy activity(&pad, &Vir_KeyPad_Dialog::userAction);
        // Moving the slider emits userAction once. The stored value is checked both inside this
        // scope and after the keypad is destroyed.
        pad.findChild<QSlider *>(QStringLiteral("slide_SecureLevel"))->setValue(0);
        QCOMPARE(activity.count(), 1);
        QCOMPARE(DialogSettings::value(QStringLiteral("Settings"), QStringLiteral("Vkey")).toInt(),
                 1); // stored only when the keypad goes away
    }
    QCOMPARE(DialogSettings::value(QStringLiteral("Settings"), QStringLiteral("Vkey")).toInt(), 0);
    // A second QELSettings object reads the file itself, which proves the level reached the disk
    // and is not held only in the singleton's memory.
    QELSettings file;
    file.setFileName(dir.file(QStringLiteral("config.dat")));
    QCOMPARE(file.read(), 0);
    QCOMPARE(QELSettings::getInstance()->hasValue(QStringLiteral("Settings/Vkey")), true);
    QCOMPARE(file.hasValue(QStringLiteral("Settings/Vkey")), true); // written to the file
    file.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(file.value(QStringLiteral("Vkey")).toInt(), 0);
}

void TestVirKeyPad::everyMemberPresent()
{
    Vir_KeyPad_Dialog pad;
    checkMembers(pad, false);
    // Clicks letter keys 0 to 19 in turn; the modulo 42 keeps the index inside the letter block.
    // After each click, all three blocks must still be complete.
    for (int i = 0; i < 20; ++i) {
        QTest::mouseClick(pad.letterKeys().at(i % 42), Qt::LeftButton);
        checkMembers(pad, false);
    }
}

void TestVirKeyPad::typesWhatKeysHold()
{
    Vir_KeyPad_Dialog pad;
    pad.show();
    // Typing 7, space, -, & and q must give exactly "7 -&q". The ampersand is typed as one
    // character even though its label is doubled.
    for (const QString &ch : {QStringLiteral("7"), QStringLiteral(" "), QStringLiteral("-"),
                              QStringLiteral("&"), QStringLiteral("q")}) {
        PushButton *key = keyFor(pad, ch);
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton);
    }
    QCOMPARE(pad.getPassword(), QStringLiteral("7 -&q"));
    QCOMPARE(field(pad)->text(), QStringLiteral("7 -&q"));
}

void TestVirKeyPad::backspaceShiftReset()
{
    Vir_KeyPad_Dialog pad;
    pad.show();
    auto click = [&](const char *name) {
        auto *b = pad.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    };
    // Backspace on an empty password leaves it empty and leaves the blocks intact.
    click("btnBackSpace");
    QCOMPARE(pad.getPassword(), QString());
    checkMembers(pad, false);

    // Shift switches the letter block to capitals and leaves the digits alone. K, then 3, then
    // shift again and k gives "K3k".
    click("btnShift");
    checkMembers(pad, true);
    QTest::mouseClick(keyFor(pad, QStringLiteral("K")), Qt::LeftButton);
    QTest::mouseClick(keyFor(pad, QStringLiteral("3")), Qt::LeftButton);
    click("btnShift");
    checkMembers(pad, false);
    QTest::mouseClick(keyFor(pad, QStringLiteral("k")), Qt::LeftButton);
    QCOMPARE(pad.getPassword(), QStringLiteral("K3k"));

    click("btnBackSpace");
    QCOMPARE(pad.getPassword(), QStringLiteral("K3"));
    checkMembers(pad, false);
    // Reset clears the whole password, here "K3", and keeps the lower-case layout.
    click("brnReset");
    QCOMPARE(pad.getPassword(), QString());
    checkMembers(pad, false);

    // The field takes no typing.
    QTest::keyClicks(field(pad), QStringLiteral("abc"));
    QCOMPARE(pad.getPassword(), QString());
}

// A key hides its label under the pointer; whatever activates it then, it
// types the character it holds and never an empty or NUL character.
void TestVirKeyPad::hiddenLabelStillTypesItsKey()
{
    Vir_KeyPad_Dialog pad;
    pad.show();
    PushButton *key = keyFor(pad, QStringLiteral("5"));
    // Entering the key empties its visible text while label() keeps "5", so a click still types 5.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(key, &enter);
    QCOMPARE(key->text(), QString());
    QCOMPARE(key->label(), QStringLiteral("5"));
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(pad.getPassword(), QStringLiteral("5"));

    PushButton *other = keyFor(pad, QStringLiteral("x"));
    QApplication::sendEvent(other, &enter);
    QCOMPARE(other->text(), QString());
    // Activating the hidden x key from the keyboard appends x, giving "5x".
    QTest::keyClick(other, Qt::Key_Space); // activation from the keyboard
    QCOMPARE(pad.getPassword(), QStringLiteral("5x"));
    QVERIFY(!pad.getPassword().contains(QChar(0)));

    // The hidden key was relabelled by the shuffle; leaving shows its new label.
    QEvent leave(QEvent::Leave);
    // After the shuffle, the key may hold a different character. On leave, its text is restored
    // from label() and not from the text it had before.
    QApplication::sendEvent(other, &leave);
    QVERIFY(!other->text().isEmpty());
    QCOMPARE(other->label(), other->text());
}

void TestVirKeyPad::shufflesDiffer()
{
    Vir_KeyPad_Dialog pad;
    auto layout = [&] {
        QStringList keys;
        for (PushButton *k : pad.digitKeys() + pad.letterKeys() + pad.symbolKeys())
            keys << k->key();
        return keys.join(QString());
    };
    // The keys joined in block order form a 78-character string, from 18+42+18 keys of one
    // character each. Two shuffles that give the same string fail the test.
    const QString first = layout();
    pad.random_Keypad();
    const QString second = layout();
    pad.random_Keypad();
    const QString third = layout();
    QVERIFY(first != second);
    QVERIFY(second != third);
    // A second keypad made at the same moment is laid out differently too.
    Vir_KeyPad_Dialog pad2;
    QStringList keys2;
    for (PushButton *k : pad2.digitKeys() + pad2.letterKeys() + pad2.symbolKeys())
        keys2 << k->key();
    QVERIFY(keys2.join(QString()) != third);
}

void TestVirKeyPad::keysTakeNoFocus()
{
    Vir_KeyPad_Dialog pad;
    // With NoFocus, clicking a key leaves keyboard focus where it was.
    for (PushButton *k : pad.digitKeys() + pad.letterKeys() + pad.symbolKeys())
        QCOMPARE(k->focusPolicy(), Qt::NoFocus);
}

void TestVirKeyPad::plainTextSwitch()
{
    Vir_KeyPad_Dialog pad;
    pad.show();
    QSignalSpy activity(&pad, &Vir_KeyPad_Dialog::userAction);
    QCOMPARE(field(pad)->echoMode(), QLineEdit::Password);
    // The check box switches the field between Password and Normal echo; the first switch emits
    // userAction once.
    QTest::mouseClick(pad.findChild<QCheckBox *>(QStringLiteral("checkBox")), Qt::LeftButton);
    QCOMPARE(field(pad)->echoMode(), QLineEdit::Normal);
    QCOMPARE(activity.count(), 1);
    QTest::mouseClick(pad.findChild<QCheckBox *>(QStringLiteral("checkBox")), Qt::LeftButton);
    QCOMPARE(field(pad)->echoMode(), QLineEdit::Password);
}

void TestVirKeyPad::enterCancelAndLock()
{
    FakeWindow window;
    {
        Vir_KeyPad_Dialog pad(&window);
        // The responder drives the dialog while DialogSession::exec runs, so these clicks happen
        // inside the modal run. Each block replaces the responder set by the block before it.
        DialogSession::setResponder([&](QDialog *) {
            QTest::mouseClick(keyFor(pad, QStringLiteral("9")), Qt::LeftButton);
            auto *box = pad.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Enter"));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(DialogSession::exec(&pad), int(QDialog::Accepted));
        QCOMPARE(pad.getPassword(), QStringLiteral("9"));
        QCOMPARE(window.timeouts, 1); // the reshuffle after the click reported activity
    }
    {
        Vir_KeyPad_Dialog pad(&window);
        DialogSession::setResponder([&](QDialog *) {
            auto *box = pad.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QCOMPARE(DialogSession::exec(&pad), int(QDialog::Rejected));
    }
    {
        Vir_KeyPad_Dialog pad(&window);
        DialogSession::setResponder([&](QDialog *) {
            QTest::mouseClick(keyFor(pad, QStringLiteral("1")), Qt::LeftButton);
            // Locking the parent window during the run must end the keypad as rejected and hide
            // it, even after a key was typed.
            window.lock();
        });
        QCOMPARE(DialogSession::exec(&pad), int(QDialog::Rejected));
        QVERIFY(!pad.isVisible());
    }
}

QTEST_MAIN(TestVirKeyPad)
#include "tst_vir_keypad_dialog.moc"
