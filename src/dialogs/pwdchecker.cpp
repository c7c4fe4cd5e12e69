/*
 * Static password tests built on scans of UTF-16 code units. The class tests feed meetsRule,
 * strengthScore and pwdCheck. pwdCheck first passes the password through the reduction helpers
 * (user name, runs, repeated blocks) and returns 0 when any reduced form is too short, then rates
 * the size of the search space.
 */
#include "dialogs/pwdchecker.h"

#include <cmath>

namespace
{

template <typename Pred> bool containsAny(const QString &text, Pred pred)
{
    for (const QChar c : text) {
        // Stops at the first match; an empty text gives false.
        if (pred(c.unicode()))
            return true;
    }
    return false;
}

// A character's code as the sequence test sees it: Latin-1 characters as a
// signed 8-bit number, everything beyond Latin-1 as 0.
int sequenceCode(QChar c)
{
    const ushort u = c.unicode();
    if (u > 0xFF)
        return 0;
    // Example: U+00E9 gives -23 and 'a' gives 97, so the step from 0x7F to 0x80 is not a run. Two
    // characters beyond Latin-1 both map to 0, differ by 0, and are kept.
    return int(static_cast<signed char>(static_cast<unsigned char>(u)));
}

} // namespace

bool PwdChecker::isSpecialChar(QChar c)
{
    static const QString special = QStringLiteral(";,:_=+|/?^&!.@$#*()%~<>{}");
    return special.contains(c);
}

bool PwdChecker::containsLowCaseChar(const QString &text)
{
    return containsAny(text, [](ushort u) { return u >= 'a' && u <= 'z'; });
}

bool PwdChecker::containsUpCaseChar(const QString &text)
{
    return containsAny(text, [](ushort u) { return u >= 'A' && u <= 'Z'; });
}

bool PwdChecker::containsDigit(const QString &text)
{
    return containsAny(text, [](ushort u) { return u >= '0' && u <= '9'; });
}

bool PwdChecker::containsSpecialChar(const QString &text)
{
    for (const QChar c : text) {
        if (isSpecialChar(c))
            return true;
    }
    return false;
}

bool PwdChecker::meetsRule(Rule rule, const QString &password)
{
    switch (rule) {
    case LengthRule:
        return password.size() > 6;
    case CaseRule:
        return containsLowCaseChar(password) && containsUpCaseChar(password);
    case DigitRule:
        return containsDigit(password);
    case SpecialRule:
        return containsSpecialChar(password);
    }
    return false;
}

int PwdChecker::strengthScore(const QString &password)
{
    const int n = password.size();
    int score;
    if (n == 0)
        score = 0;
    else if (n <= 3)
        score = 1;
    else if (n <= 6)
        score = n - 2;
    else
        score = 5;
    if (containsLowCaseChar(password) && containsUpCaseChar(password))
        score += 2;
    if (containsDigit(password))
        score += 1;
    if (containsSpecialChar(password))
        score += 1;
    if (n >= 8)
        score += 1;
    // Example: 'Abc1!xyz' has 8 characters: 5 for length, +2 for both cases, +1 digit, +1 for '!',
    // +1 for reaching eight, giving 10.
    return score;
}

QString PwdChecker::removeSequence(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QString result(text.at(0));
    for (int i = 1; i < text.size(); ++i) {
        // Each character is compared with its original predecessor, not the last kept one: 'abcx'
        // gives 'ax', and 'aba' gives 'a'.
        const int diff = sequenceCode(text.at(i)) - sequenceCode(text.at(i - 1));
        if (diff != 1 && diff != -1)
            result.append(text.at(i));
    }
    return result;
}

QString PwdChecker::removeUserName(const QString &password, const QString &userName)
{
    if (userName.isEmpty())
        return password;
    QString result = password;
    result.replace(userName, QString(), Qt::CaseSensitive);
    return result;
}

QString PwdChecker::checkRepetition(int unitLength, const QString &text)
{
    const int u = qMax(1, unitLength);
    const int n = text.size();
    QString result;
    int i = 0;
    while (i < n) {
        // When the block at i repeats right after itself, the first copy is skipped and the scan
        // moves onto the second, so a run of copies shrinks to one. Example with unit 2: 'ababab'
        // gives 'ab'.
        if (i + 2 * u <= n && text.midRef(i, u) == text.midRef(i + u, u)) {
            i += u;
        } else {
            result.append(text.at(i));
            ++i;
        }
    }
    return result;
}

int PwdChecker::pwdCheck(const QString &password, const QString &userName)
{
    // The gates run in order and any failure returns 0 at once; the length floors drop for the
    // longer repetition blocks.
    if (password.size() < 6)
        return 0;
    if (removeUserName(password, userName).size() < 6)
        return 0;
    if (removeSequence(password).size() < 6)
        return 0;
    if (checkRepetition(1, password).size() < 6)
        return 0;
    if (checkRepetition(2, password).size() < 6)
        return 0;
    if (checkRepetition(3, password).size() < 4)
        return 0;
    if (checkRepetition(4, password).size() < 3)
        return 0;

    int alphabet = 0;
    if (containsLowCaseChar(password))
        alphabet += 26;
    if (containsUpCaseChar(password))
        alphabet += 26;
    if (containsDigit(password))
        alphabet += 10;
    if (containsSpecialChar(password))
        alphabet += 64;
    // Example: 'Tiger7!x' uses all four classes, 126 symbols over 8 characters, about 6.4e16
    // combinations. That lies between 26^10 and 26^14 and rates 2.
    const double combinations = std::pow(double(alphabet), double(password.size()));
    if (combinations < 308915776.0) // 26^6
        return 0;
    if (combinations < 141167095653376.0) // 26^10
        return 1;
    if (combinations < 64509974703297150976.0) // 26^14
        return 2;
    return 3;
}
