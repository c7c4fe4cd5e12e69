/*
 * Size helpers that start from a designed or current size and enlarge it to what font metrics,
 * size hints or a layout's minimum demand.
 */
#include "dialogs/dialogsizing.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace DialogSizing
{

void fixSize(QWidget *widget, const QSize &designed)
{
    QSize size = designed;
    // Lift the old limits first, or the layout reports them back.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout *layout = widget->layout()) {
        layout->activate();
        // Each dimension is taken separately: designed 400x300 with a layout minimum of 420x280
        // gives 420x300.
        size = size.expandedTo(layout->minimumSize());
    }
    widget->setFixedSize(size);
}

void fitLabelWidth(QLabel *label, const QString &widestText)
{
    // Example: a 100-pixel text with margin 4 and frame 1 needs 100 + 8 + 2 + 2 = 112 pixels.
    const int needed = label->fontMetrics().horizontalAdvance(widestText) + 2 * label->margin() +
                       2 * label->frameWidth() + 2;
    // Acts only when either limit is below the need; a minimum already larger than the need
    // becomes the fixed width.
    if (label->minimumWidth() < needed || label->maximumWidth() < needed)
        label->setFixedWidth(qMax(needed, label->minimumWidth()));
}

void fitButton(QAbstractButton *button)
{
    const QSize hint = button->sizeHint();
    if (button->maximumHeight() < hint.height())
        button->setMaximumHeight(hint.height());
    if (button->maximumWidth() < hint.width())
        button->setMaximumWidth(hint.width());
    button->setMinimumSize(button->minimumSize().expandedTo(hint));
}

} // namespace DialogSizing
