/*
 * A keypad key that swaps its label out on pointer enter and puts it back on leave or mouse
 * release, holding the hidden label in m_savedLabel. While the label is hidden, setKey writes into
 * that slot instead of the visible text.
 */
#include "dialogs/pushbutton.h"

#include <QEvent>

PushButton::PushButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PushButton::setKey(const QString &character)
{
    m_key = character;
    QString shown = character;
    if (shown == QLatin1String(" "))
        shown = QStringLiteral("\u2423"); // a visible mark for the space key
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // A non-empty saved label means the pointer is on the key right now.
    if (m_savedLabel.isEmpty())
        setText(shown);
    else
        m_savedLabel = shown; // hidden under the pointer: shows when it leaves
}

bool PushButton::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Enter:
        if (!text().isEmpty()) {
            m_savedLabel = text();
            setText(QString());
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonRelease:
        if (!m_savedLabel.isEmpty()) {
            setText(m_savedLabel);
            m_savedLabel.clear();
        }
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}
