#pragma once
// The password tests: the four character classes, the four rules that a
// password dialog may require, the 0..10 strength score shown by the
// strength bar, and an independent 0..3 rating.
//
// Characters are UTF-16 code units. Only ASCII letters and digits count as
// letters and digits. The special characters are exactly these 25:
//     ; , : _ = + | / ? ^ & ! . @ $ # * ( ) % ~ < > { }
// The hyphen, backslash, space, quotes, grave accent and square brackets are
// not special.

#include <QString>

class PwdChecker
{
public:
    enum Rule {
        LengthRule,  // more than 6 characters
        CaseRule,    // a small and a capital letter
        DigitRule,   // a digit
        SpecialRule, // a special character
    };

    static bool isSpecialChar(QChar c);
    static bool containsLowCaseChar(const QString &text);
    static bool containsUpCaseChar(const QString &text);
    static bool containsDigit(const QString &text);
    static bool containsSpecialChar(const QString &text);

    static bool meetsRule(Rule rule, const QString &password);
    // 0..10: a length part (0; 1 for 1-3 characters; n-2 for 4-6; 5 for 7
    // and more), +2 for small and capital letters, +1 for a digit, +1 for a
    // special character, +1 for 8 characters or more.
    static int strengthScore(const QString &password);

    // The text without the characters that continue an ascending or
    // descending run (codes that differ by one from the previous character).
    static QString removeSequence(const QString &text);
    // The password with every case-sensitive occurrence of the user name removed.
    static QString removeUserName(const QString &password, const QString &userName);
    // The text with directly repeated blocks of unitLength characters
    // collapsed to one copy. A unit length below 1 counts as 1.
    static QString checkRepetition(int unitLength, const QString &text);
    // 0..3 rating from simple gates and the size of the search space.
    static int pwdCheck(const QString &password, const QString &userName);
};
