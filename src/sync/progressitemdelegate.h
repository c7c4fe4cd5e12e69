#pragma once

#include <QStyledItemDelegate>

// Paints one column of a list row as a progress bar (the display value is
// the percentage, 0 to 100); other columns as usual.
class ProgressItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ProgressItemDelegate(int column, QObject *parent = nullptr);
    ~ProgressItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    int m_column;
};
