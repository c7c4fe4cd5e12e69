/*
 * Sets a top-level row's progress and status text. After the normal tree painting it draws a
 * resource image at one-ninth opacity near the top of the viewport: at the right in a
 * left-to-right layout, at the left otherwise.
 */
#include "sync/qeltreewidget.h"

#include <QPainter>

#include "browser/iconprovider.h"

QELTreeWidget::QELTreeWidget(QWidget *parent) : QTreeWidget(parent) {}

QELTreeWidget::~QELTreeWidget() = default;

void QELTreeWidget::setProgressValue(int progressColumn, int statusColumn, int value, int row)
{
    QTreeWidgetItem *item = topLevelItem(row);
    // A row index with no item is ignored.
    if (!item)
        return;
    item->setData(progressColumn, Qt::DisplayRole, value);
    item->setText(statusColumn, value == 100 ? tr("Done!") : tr("InProgress"));
}

void QELTreeWidget::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    const bool leftToRight = layoutDirection() != Qt::RightToLeft;
    const QPixmap image =
        IconProvider::fromFile(QStringLiteral(":/res/lifebelt_256.png"), leftToRight);
    if (image.isNull())
        return;
    QPainter painter(viewport());
    painter.setOpacity(1.0 / 9.0);
    // For example, a 256-pixel image in a 600-pixel widget is drawn at x = 364.
    const int x = leftToRight ? width() + 20 - image.width() : -20;
    painter.drawPixmap(x, 20, image);
}
