#pragma once

#include <QTreeWidget>

// The backup list: sets a row's progress and status and paints a faint
// lifebelt in its top right corner (mirrored in left-to-right layouts).
class QELTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit QELTreeWidget(QWidget *parent = nullptr);
    ~QELTreeWidget() override;

    // The value (a percentage) in the progress column and "InProgress" or,
    // at exactly 100, "Done!" in the status column of the top-level row.
    void setProgressValue(int progressColumn, int statusColumn, int value, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
};
