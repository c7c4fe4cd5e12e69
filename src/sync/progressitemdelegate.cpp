/*
 * Draws the configured column as a style progress bar whose value is the cell's display data,
 * bounded to 0..100 and labelled with a percent sign; other columns are painted by
 * QStyledItemDelegate.
 */
#include "sync/progressitemdelegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionProgressBar>

ProgressItemDelegate::ProgressItemDelegate(int column, QObject *parent)
    : QStyledItemDelegate(parent), m_column(column)
{
}

ProgressItemDelegate::~ProgressItemDelegate() = default;

void ProgressItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (index.column() != m_column) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A non-numeric value reads as 0, and 150 shows as 100.
    const int value = qBound(0, index.data(Qt::DisplayRole).toInt(), 100);
    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(0, 2, 0, -2);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = value;
    bar.text = QString::number(value) + QLatin1Char('%');
    bar.textVisible = true;
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
}
