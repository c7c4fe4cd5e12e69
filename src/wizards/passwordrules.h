#pragma once

#include <QString>

// The evaluation behind every new-password form (the first-run wizard's
// password page and the free edition's password dialog), free of widgets so
// that both forms share it and tests can run it directly.
//
// Four rules can be put in force one by one: more than 6 characters, a small
// and a capital letter, a digit, a special character. A rule out of force
// counts as met. A rule in force is drawn black while met and red while broken;
// every box is drawn black while the password is empty. The form's action
// button is enabled only while every rule holds and both fields carry the same
// non-empty text (isValid()).
class PasswordRules
{
public:
    enum Rule { LengthRule = 0, CaseRule = 1, DigitRule = 2, SpecialRule = 3, RuleCount = 4 };
    enum Colour { Black, Red };

    PasswordRules();

    // The full evaluation after the password field changed: strength, the
    // four rules, the match and the mismatch text.
    void evaluate(const QString &password, const QString &retyped);
    // After the retyped field changed: the match and the mismatch text only.
    void evaluateMatch(const QString &password, const QString &retyped);
    // A rule switched on (re-evaluated at once on the current texts) or off
    // (counts as met and is drawn black).
    void setRuleInForce(Rule rule, bool inForce, const QString &password, const QString &retyped);

    bool isRuleInForce(Rule rule) const { return m_inForce[rule]; }
    bool isRuleMet(Rule rule) const { return m_met[rule]; }
    bool passwordsMatch() const { return m_match; }
    bool isValid() const;
    Colour colour(Rule rule) const { return m_colour[rule]; }
    // The text of the mismatch label ("" or "Passwords do not match").
    QString mismatchText() const { return m_mismatch; }
    // 0..10, whatever rules are in force.
    int strength() const { return m_strength; }

    static int strengthScore(const QString &password);
    static bool meets(Rule rule, const QString &password);
    static QString mismatchMessage();

private:
    bool m_inForce[RuleCount];
    bool m_met[RuleCount];
    Colour m_colour[RuleCount];
    bool m_match = false;
    int m_strength = 0;
    QString m_mismatch;
};
