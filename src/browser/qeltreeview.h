#pragma once

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QStringList>
#include <QTreeView>
#include <QUrl>

class BrowserHost;
class QDrag;
class QELItem;

// The details view of vault items ("treeView", "dirView") and of one local
// folder ("fsTreeView"). What differs by role is chosen by the object name of
// the shown model and, for "dirView", of the view itself.
//
// A drag of vault items carries their full paths ("application/x-qelitem")
// and, for other programs, decrypted copies made when asked for. A drag from
// the local folder carries file URLs.
class QELTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit QELTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // The vault items of the selection (column 0), in selection order.
    QList<QELItem *> getSelectedQELItems();
    // The selected indexes of column 0, last selected first.
    QList<QModelIndex> getSelectedModelIndexes() const;
    // Records the selected items' paths as the drag's items, once per press.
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
    // Full paths of the items of the last drag; paths, so that nothing here
    // outlives the items.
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

    // Runs the drag; tests replace it to look at the drag.
    virtual void execDrag(QDrag *drag);
};
