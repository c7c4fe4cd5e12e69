#pragma once

#include <QList>
#include <QListView>
#include <QPoint>
#include <QStringList>
#include <QUrl>

class BrowserHost;
class QDrag;
class QELItem;

// The icon view of vault items ("listView"): the same models as the details
// view, the same selection functions and drags of vault items.
class QELListView : public QListView
{
    Q_OBJECT
public:
    explicit QELListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    QList<QELItem *> getSelectedQELItems();
    void promisedDragStart();

    // Helpers the program does not call.
    QStringList getSelectedItemNames();
    bool isSelectedItem(QELItem *item);
    QList<QUrl> prepareUrls(const QList<QELItem *> &items, const QString &folder);
    bool prepareItem(QELItem *item, const QString &folder);

    bool moveOnDrop = false;
    BrowserHost *mainWindow = nullptr; // not owned
    QPoint dragStartPosition;
    bool promisedDragStarted = false;
    QStringList promisedDragItems;

public slots:
    virtual void startDrag();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    virtual void execDrag(QDrag *drag);
};
