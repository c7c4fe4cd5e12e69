/*
 * Computes the rule states, colours, strength and match from the two field texts. The forms call
 * evaluate, evaluateMatch or setRuleInForce on each change and read the results back through the
 * getters.
 */
#include "wizards/passwordrules.h"

#include "dialogs/pwdchecker.h"

#include <QCoreApplication>

PasswordRules::PasswordRules()
{
    // As the forms start: length, case and digit in force, special out.
    for (int i = 0; i < RuleCount; ++i) {
        m_inForce[i] = i != SpecialRule;
        m_met[i] = false;
        m_colour[i] = Black;
    }
}

QString PasswordRules::mismatchMessage()
{
    return QCoreApplication::translate("MainWindowClass", "Passwords do not match");
}

bool PasswordRules::meets(Rule rule, const QString &password)
{
    switch (rule) {
    case LengthRule:
        return PwdChecker::meetsRule(PwdChecker::LengthRule, password);
    case CaseRule:
        return PwdChecker::meetsRule(PwdChecker::CaseRule, password);
    case DigitRule:
        return PwdChecker::meetsRule(PwdChecker::DigitRule, password);
    case SpecialRule:
        return PwdChecker::meetsRule(PwdChecker::SpecialRule, password);
    case RuleCount:
        break;
    }
    return false;
}

int PasswordRules::strengthScore(const QString &password)
{
    const int n = password.size();
    int score = 0;
    // Worked scores: "abc" gives 1 and "abcdef" gives 4. "Abcdef1!" gets 5 for length, 2 for both
    // cases, 1 for the digit, 1 for the special character and 1 for eight characters, the top
    // score of 10. An empty password scores 0.
    if (n >= 7)
        score = 5;
    else if (n >= 4)
        score = n - 2;
    else if (n >= 1)
        score = 1;
    if (PwdChecker::containsLowCaseChar(password) && PwdChecker::containsUpCaseChar(password))
        score += 2;
    if (PwdChecker::containsDigit(password))
        score += 1;
    if (PwdChecker::containsSpecialChar(password))
        score += 1;
    if (n >= 8)
        score += 1;
    return score;
}

void PasswordRules::evaluate(const QString &password, const QString &retyped)
{
    if (password == retyped)
        m_mismatch.clear();
    m_strength = strengthScore(password);

    for (int i = 0; i < RuleCount; ++i) {
        if (m_inForce[i]) {
            m_met[i] = meets(Rule(i), password);
            m_colour[i] = m_met[i] ? Black : Red;
        } else {
            // A rule out of force counts as met, so it never blocks isValid().
            m_met[i] = true;
            m_colour[i] = Black;
        }
    }

    if (password == retyped && !password.isEmpty()) {
        m_match = true;
        m_mismatch.clear();
    } else {
        m_match = false;
        // An empty password shows no message and paints every box black, though the rules in force
        // stay unmet.
        if (password.isEmpty()) {
            m_mismatch.clear();
            for (int i = 0; i < RuleCount; ++i)
                m_colour[i] = Black;
        } else if (!retyped.isEmpty()) {
            // The message appears only once something has been retyped.
            m_mismatch = mismatchMessage();
        } else {
            m_mismatch.clear();
        }
    }
}

void PasswordRules::evaluateMatch(const QString &password, const QString &retyped)
{
    // Rules and strength are left as they are; only the match and the message change.
    m_match = retyped == password && !retyped.isEmpty() && !password.isEmpty();
    if (m_match || retyped.isEmpty())
        m_mismatch.clear();
    else
        m_mismatch = mismatchMessage();
}

void PasswordRules::setRuleInForce(Rule rule, bool inForce, const QString &password,
                                   const QString &retyped)
{
    m_inForce[rule] = inForce;
    // A rule switched on starts unmet until evaluate() checks it on the current texts.
    m_met[rule] = !inForce;
    if (inForce)
        evaluate(password, retyped);
    else
        m_colour[rule] = Black;
}

bool PasswordRules::isValid() const
{
    for (int i = 0; i < RuleCount; ++i)
        if (!m_met[i])
            return false;
    return m_match;
}
