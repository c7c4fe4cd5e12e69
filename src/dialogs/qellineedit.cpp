/*
 * Paints a grey hint over the field while it is empty, after the normal painting, and posts a
 * tool-tip event when the field gains focus.
 */
#include "dialogs/qellineedit.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QTextOption>

QELLineEdit::QELLineEdit(QWidget *parent) : QLineEdit(parent) {}

void QELLineEdit::setSelectionSquare(bool on)
{
    selectionSquare = on;
    update();
}

void QELLineEdit::setHintText(const QString &text)
{
    hint = text;
    update();
}

void QELLineEdit::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    setAttribute(Qt::WA_MacShowFocusRect, selectionSquare);
    if (!text().isEmpty() || hint.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::gray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QRect r = e->rect();
    // The hint starts 8 px from the left, with its top 7 px above the vertical middle: a 30 px
    // high field draws it from y = 8.
    r.moveTopLeft(QPoint(8, height() / 2 - 7));
    painter.setClipRect(r);
    painter.drawText(QRectF(r), hint, QTextOption());
}

void QELLineEdit::focusInEvent(QFocusEvent *e)
{
    // The tool-tip event is posted, not sent, so it is handled after the focus change; its global
    // position is the mouse pointer's.
    QApplication::postEvent(this, new QHelpEvent(QEvent::ToolTip, pos(), QCursor::pos()));
    QLineEdit::focusInEvent(e);
}
