#pragma once
// A key of the virtual keypad. It holds the character it types, apart from
// its label, and hides its label while the pointer rests on it so that the
// layout cannot be read over the user's shoulder or from a screen recording
// of the pointer's position. Keys never take the keyboard focus.

#include <QPushButton>

class PushButton : public QPushButton
{
public:
    PushButton(const QString &text, QWidget *parent = nullptr);

    // Sets the character the key types and shows it ('&' shows as one
    // ampersand, not as a shortcut marker; the space shows as an open box).
    void setKey(const QString &character);
    QString key() const { return m_key; }
    // The label the key shows when the pointer is not on it.
    QString label() const { return m_savedLabel.isEmpty() ? text() : m_savedLabel; }

protected:
    bool event(QEvent *e) override;

private:
    QString m_savedLabel;
    QString m_key;
};
