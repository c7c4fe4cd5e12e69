#pragma once

#include <QFileInfo>
#include <QPoint>
#include <QTreeView>

class BrowserHost;
class QFileSystemModel;

// The folder tree of the local disk ("fsDirView"). A click on a folder shows
// it in the local list beside it. Vault items dropped on a folder are
// decrypted into it; local files and folders are copied into it, or moved
// with Shift held at the drop. The tree starts drags of its current folder as
// one file URL.
//
// The model must be a QFileSystemModel.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // True when Shift was held at the last drop with a usable target.
    bool moveOnDrop = false;
    // The window whose transfer operations the drops use; not owned.
    BrowserHost *mainWindow = nullptr;
    QPoint dragStartPosition;

    // The folder under a viewport position, or an empty path.
    QString folderAt(const QPoint &pos) const;

public slots:
    virtual void startDrag();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Creates the drag object; tests replace it to look at the drag
    // without running a real one.
    virtual void execDrag(QDrag *drag);

private:
    QFileSystemModel *fsModel() const;
    // Local files and folders (URLs).
    void dropUrls(QDropEvent *event, const QString &target);
    // Vault items ("application/x-qelitem"). False when no item was found.
    bool dropItems(QDropEvent *event, const QString &target);
    // During a drag: whether files could be written into the folder, tested
    // without writing anything, once per folder.
    bool looksWritable(const QString &folder);

    QString m_probedFolder;
    bool m_probedWritable = false;
};
