/*
 * Checks PwdChecker's static helpers and the QELStrengthBar display. The cases cover the
 * character-class tests, the numeric strength score, the four rules, the reduction steps (dropping
 * runs of neighbouring codes, repeated units and the user name), the final 0 to 3 rating from
 * pwdCheck, and how the bar turns a score into format text, value and style sheet. Every case is a
 * data row compared with a return value or property, and no state carries over between tests.
 */
#include <QtTest>

#include "dialogs/pwdchecker.h"
#include "dialogs/qelstrengthbar.h"

class TestPwdChecker : public QObject
{
    Q_OBJECT
private slots:
    void specialCharacters();
    void classes_data();
    void classes();
    void score_data();
    void score();
    void rules_data();
    void rules();
    void removeSequence_data();
    void removeSequence();
    void checkRepetition_data();
    void checkRepetition();
    void removeUserName();
    void pwdCheck_data();
    void pwdCheck();
    void bar_data();
    void bar();
    void barAfterHighScore();
};

void TestPwdChecker::specialCharacters()
{
    const QString members = QStringLiteral(";,:_=+|/?^&!.@$#*()%~<>{}");
    // The special set has 25 characters. Space, hyphen, backslash, quotes, square brackets and
    // backtick are not in it.
    QCOMPARE(members.size(), 25);
    // Walks every printable ASCII code, 0x20 to 0x7E. isSpecialChar must match membership exactly,
    // in both directions.
    for (ushort u = 0x20; u < 0x7F; ++u) {
        const QChar c(u);
        QVERIFY2(PwdChecker::isSpecialChar(c) == members.contains(c), qPrintable(QString(c)));
        // The "ab" prefix puts the character last, so the check confirms the whole string is
        // scanned, not just its start.
        QCOMPARE(PwdChecker::containsSpecialChar(QStringLiteral("ab") + c), members.contains(c));
    }
    // Non-ASCII symbols and a tab are not special.
    for (const QChar c : QStringLiteral("\u00A7\u00B0\u00E4\u20AC\u2019\u00BF\t"))
        QVERIFY(!PwdChecker::containsSpecialChar(QString(c)));
}

// The class checks accept only ASCII: accented letters, Arabic-Indic digits and fullwidth forms
// count as neither lower case, upper case nor digit.
void TestPwdChecker::classes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("digit");
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("ascii") << "aZ9" << true << true << true;
    QTest::newRow("umlauts") << QStringLiteral("\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC") << false
                             << false << false;
    QTest::newRow("arabic digits") << QStringLiteral("\u0661\u0662") << false << false << false;
    QTest::newRow("fullwidth") << QStringLiteral("\uFF41\uFF21\uFF11") << false << false << false;
}

void TestPwdChecker::classes()
{
    QFETCH(QString, text);
    QFETCH(bool, lower);
    QFETCH(bool, upper);
    QFETCH(bool, digit);
    QCOMPARE(PwdChecker::containsLowCaseChar(text), lower);
    QCOMPARE(PwdChecker::containsUpCaseChar(text), upper);
    QCOMPARE(PwdChecker::containsDigit(text), digit);
}

// Lowercase-only scores rise one per added character (abc 1, abcd 2, abcdef 4, abcdefg 5), and
// upper case only scores like lower case. The hyphen row scores one less than the same password
// with "$" in its place, because hyphen is not special. Umlauts with two digits score 7, because
// the umlauts count as no letter class.
void TestPwdChecker::score_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("score");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("abc") << "abc" << 1;
    QTest::newRow("abcd") << "abcd" << 2;
    QTest::newRow("abcdef") << "abcdef" << 4;
    QTest::newRow("abcdefg") << "abcdefg" << 5;
    QTest::newRow("abcdefgh") << "abcdefgh" << 6;
    QTest::newRow("only upper") << "ABCDEFG" << 5;
    QTest::newRow("seven, all classes") << "aB3$xyz" << 9;
    QTest::newRow("eight, all classes") << "aB3$xyzw" << 10;
    QTest::newRow("hyphen not special") << "aB3-xyzw" << 9;
    QTest::newRow("umlauts and digits")
        << QStringLiteral("\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC12") << 7;
}

void TestPwdChecker::score()
{
    QFETCH(QString, password);
    QFETCH(int, score);
    QCOMPARE(PwdChecker::strengthScore(password), score);
}

void TestPwdChecker::rules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("length");
    QTest::addColumn<bool>("cases");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<bool>("special");
    // LengthRule fails at six characters and holds at seven. The rules are checked separately, so
    // "a_" passes SpecialRule while failing the other three.
    QTest::newRow("six") << "abcdef" << false << false << false << false;
    QTest::newRow("seven") << "abcdefg" << true << false << false << false;
    // The C++ literal holds eight characters: letters, a digit, hyphens, backslashes and a space.
    // None of them is special.
    QTest::newRow("hyphens and backslashes") << "Ab1-\\- \\" << true << true << true << false;
    QTest::newRow("comma") << "Ab1,xyz" << true << true << true << true;
    QTest::newRow("underscore") << "a_" << false << false << false << true;
    QTest::newRow("bar") << "A|" << false << false << false << true;
    QTest::newRow("empty") << "" << false << false << false << false;
}

void TestPwdChecker::rules()
{
    QFETCH(QString, password);
    QFETCH(bool, length);
    QFETCH(bool, cases);
    QFETCH(bool, digit);
    QFETCH(bool, special);
    QCOMPARE(PwdChecker::meetsRule(PwdChecker::LengthRule, password), length);
    QCOMPARE(PwdChecker::meetsRule(PwdChecker::CaseRule, password), cases);
    QCOMPARE(PwdChecker::meetsRule(PwdChecker::DigitRule, password), digit);
    QCOMPARE(PwdChecker::meetsRule(PwdChecker::SpecialRule, password), special);
}

// Keeps the first character and drops each later one whose code differs by 1 from the input
// character before it. For "123x789": 2 and 3 are dropped, x and 7 are kept, 8 and 9 are dropped,
// giving "1x7". For "acb": c is kept (it differs from a by 2) and b is dropped (it differs from c
// by 1), giving "ac".
void TestPwdChecker::removeSequence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one") << "x"
                         << "x";
    QTest::newRow("ascending") << "abcdef"
                               << "a";
    QTest::newRow("descending") << "fedcba"
                                << "f";
    QTest::newRow("alternating") << "ababab"
                                 << "a";
    QTest::newRow("digits then gap") << "123x789"
                                     << "1x7";
    QTest::newRow("compares with the input, not the result") << "acb"
                                                             << "ac";
    QTest::newRow("7F and 80 are not neighbours")
        << QStringLiteral("\u007F\u0080") << QStringLiteral("\u007F\u0080");
    // 0xFF and 0x00 count as neighbours, per the row name (-1 and 0), while 0x7F and 0x80 do not.
    QTest::newRow("FF and 00 are neighbours (-1, 0)")
        << QStringLiteral("\u00FF\u0000") << QStringLiteral("\u00FF");
    QTest::newRow("beyond Latin-1 counts as 0, next to 1")
        << QStringLiteral("\u0001\u20AC") << QStringLiteral("\u0001");
}

void TestPwdChecker::removeSequence()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(PwdChecker::removeSequence(text), result);
}

// Collapses back-to-back copies of a unit-length chunk into one. "aba" with unit 2 is unchanged,
// because the trailing "a" is not a full copy. "abcdabc" with unit 4 is unchanged, because the
// second copy is incomplete. Units of 0 and -3 must still end and give the unit-1 result.
void TestPwdChecker::checkRepetition_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("u1 run") << 1 << "aaaa"
                            << "a";
    QTest::newRow("u1 mixed") << 1 << "aabbbc"
                              << "abc";
    QTest::newRow("u2 twice") << 2 << "abab"
                              << "ab";
    QTest::newRow("u2 three chars") << 2 << "aba"
                                    << "aba";
    QTest::newRow("u3 thrice") << 3 << "abcabcabc"
                               << "abc";
    QTest::newRow("u4 not twice") << 4 << "abcdabc"
                                  << "abcdabc";
    QTest::newRow("empty") << 2 << ""
                           << "";
    QTest::newRow("u0 ends, as u1") << 0 << "aab"
                                    << "ab";
    QTest::newRow("negative unit ends") << -3 << "xxy"
                                        << "xy";
}

void TestPwdChecker::checkRepetition()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(PwdChecker::checkRepetition(unit, text), result);
}

void TestPwdChecker::removeUserName()
{
    // Removes every case-sensitive match of the user name: "joejoe12" becomes "12", while "JOE12"
    // keeps "JOE". An empty user name leaves the text unchanged.
    QCOMPARE(PwdChecker::removeUserName(QStringLiteral("joejoe12"), QStringLiteral("joe")),
             QStringLiteral("12"));
    QCOMPARE(PwdChecker::removeUserName(QStringLiteral("JOE12"), QStringLiteral("joe")),
             QStringLiteral("JOE12"));
    QCOMPARE(PwdChecker::removeUserName(QStringLiteral("abc"), QString()), QStringLiteral("abc"));
}

// Passwords that the reductions or the length gate cut down rate 0: short, sequence, repeated,
// containing the user name, or "xqzxqzxqz", which the unit-3 repetition reduces to "xqz".
// Lowercase-only passwords of 6, 10 and 14 characters rate 1, 2 and 3.
void TestPwdChecker::pwdCheck_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("rating");
    QTest::newRow("five") << "Zq9$x"
                          << "" << 0;
    QTest::newRow("sequence") << "abcdef"
                              << "" << 0;
    QTest::newRow("repeated") << "aaaaaaaa"
                              << "" << 0;
    QTest::newRow("user name") << "qzwmbobby"
                               << "bobby" << 0;
    QTest::newRow("six lower") << "qzwmtk"
                               << "" << 1;
    QTest::newRow("ten lower") << "qzwmtkrvpx"
                               << "" << 2;
    QTest::newRow("fourteen lower") << "qzwmtkrvpxqznm"
                                    << "" << 3;
    QTest::newRow("u3 gate") << "xqzxqzxqz"
                             << "" << 0;
    QTest::newRow("mixed eight") << "qZ7$wmTk"
                                 << "" << 2; // 126^8 is below 26^14
    QTest::newRow("mixed ten") << "qZ7$wmTk2x"
                               << "" << 3;
}

void TestPwdChecker::pwdCheck()
{
    QFETCH(QString, password);
    QFETCH(QString, user);
    QFETCH(int, rating);
    QCOMPARE(PwdChecker::pwdCheck(password, user), rating);
}

// Builds the expected sheet: fixed border rules followed by the gradient stops given for the row.
static QString sheet(const char *stops)
{
    return QStringLiteral("QProgressBar { border: 1px solid lightgray; border-radius: 0px; } "
                          "QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, "
                          "y1: 0, x2: 1, y2: 0, ") +
           QLatin1String(stops) + QStringLiteral("); }");
}

// The value is ten times the score, capped at 100, so 9, 10 and 11 all give 100. The format is
// Weak for 1 to 3, Fair for 4 and 5, Good for 6 to 8 and Excellent from 9 up. Scores of 0 or below
// give an empty format, value 0 and the score-1 sheet. From score 4, the stops fall at multiples
// of 1/score: for 4 they are 0.25, 0.5, 0.75 and 1.0.
void TestPwdChecker::bar_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("styleSheet");
    const char *row1 = "stop: 0 #FF0000, stop: 1.0 #FF2000";
    const char *row10 = "stop: 0.1 #FF2000, stop: 0.2 #FF5600, stop: 0.3 #FF9D00, stop: 0.4 "
                        "#FFD800, stop: 0.5 #FFFB00, stop: 0.6 #DCFF00, stop: 0.7 #A5E200, stop: "
                        "0.8 #67BF00, stop: 0.9 #2D9A00, stop: 1.0 #058200";
    QTest::newRow("-1") << -1 << "" << 0 << sheet(row1);
    QTest::newRow("0") << 0 << "" << 0 << sheet(row1);
    QTest::newRow("1") << 1 << "Weak" << 10 << sheet(row1);
    QTest::newRow("3") << 3 << "Weak" << 30
                       << sheet("stop: 0 #FF0000, stop: 0.33 #FF2000, stop: 0.66 #FF5600, stop: "
                                "1.0 #FF9D00");
    QTest::newRow("4") << 4 << "Fair" << 40
                       << sheet("stop: 0.25 #FF2000, stop: 0.5 #FF5600, stop: 0.75 #FF9D00, "
                                "stop: 1.0 #FFD800");
    QTest::newRow("5") << 5 << "Fair" << 50
                       << sheet("stop: 0.2 #FF2000, stop: 0.4 #FF5600, stop: 0.6 #FF9D00, stop: "
                                "0.8 #FFD800, stop: 1.0 #FFFB00");
    QTest::newRow("6") << 6 << "Good" << 60
                       << sheet("stop: 0.16 #FF2000, stop: 0.32 #FF5600, stop: 0.48 #FF9D00, "
                                "stop: 0.64 #FFD800, stop: 0.8 #FFFB00, stop: 1.0 #DCFF00");
    QTest::newRow("8") << 8 << "Good" << 80
                       << sheet("stop: 0.125 #FF2000, stop: 0.25 #FF5600, stop: 0.375 #FF9D00, "
                                "stop: 0.5 #FFD800, stop: 0.625 #FFFB00, stop: 0.750 #DCFF00, "
                                "stop: 0.875 #A5E200, stop: 1.0 #67BF00");
    QTest::newRow("9") << 9 << "Excellent" << 100 << sheet(row10);
    QTest::newRow("10") << 10 << "Excellent" << 100 << sheet(row10);
    QTest::newRow("11") << 11 << "Excellent" << 100 << sheet(row10);
}

void TestPwdChecker::bar()
{
    QFETCH(int, score);
    QFETCH(QString, format);
    QFETCH(int, value);
    QFETCH(QString, styleSheet);
    QELStrengthBar bar;
    bar.setStrength(score);
    QCOMPARE(bar.format(), format);
    QCOMPARE(bar.value(), value);
    QCOMPARE(bar.styleSheet(), styleSheet);
    // The text is centred whatever the score.
    QCOMPARE(bar.alignment(), Qt::AlignCenter);
}

// A new bar starts at value 0 with an empty format. A score of -1 after 10 must return to that
// state, so a negative score does not keep the earlier display.
void TestPwdChecker::barAfterHighScore()
{
    QELStrengthBar bar;
    QCOMPARE(bar.value(), 0);
    QCOMPARE(bar.format(), QString());
    bar.setStrength(10);
    bar.setStrength(-1);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(bar.format(), QString());
}

QTEST_MAIN(TestPwdChecker)
#include "tst_pwdchecker.moc"
