#pragma once

class QFileInfo;

#include <QHash>
#include <QList>
#include <QMutex>
#include <functional>

#include "engine/qelcipher.h"
#include "engine/qelitem.h"
#include "engine/qelkey.h"

// An item that holds child items. The child list owns its items.
//
// Lookups by name ignore letter case and go through a hash of case-folded
// names, so adding to a large folder does not scan it per insert. The list and
// the hash change together under a small mutex of their own (besides the tree
// guard), so getItem may be called from any thread.
class QELItemContainer : public QELItem
{
    Q_OBJECT
public:
    explicit QELItemContainer(const QString &name);
    QELItemContainer(const QString &name, Unstamped);
    // Destroys whatever children are still linked (memory only).
    ~QELItemContainer() override;

    quint64 GetOriginalSize() const override;
    quint64 GetCurrentSize() const override;
    bool isLocked(bool write, int timeout) const override;
    int GetClassID() const override { return 12; }
    void serialize(QDataStream &out) override;

    virtual QELItem *addVault(const QString &name, const QString &path, QELCipher cipher,
                              const QELKey &key);
    virtual QELItem *addFolder(const QString &name);
    virtual QELItem *addFile(const QString &sourcePath);
    // The same with a look at the source already taken (its dates are those
    // of that look).
    virtual QELItem *addFile(const QFileInfo &source);
    virtual QELItem *addFile();
    virtual int getItemCount() const;
    virtual int getContainerItemCount() const;
    virtual void renameItem(const QString &oldName, const QString &newName);
    virtual void deleteItem(const QString &name);

    // The first child whose name equals the given one ignoring case, or null.
    QELItem *getItem(const QString &name) const;
    QELItem *getItemAt(int index) const;
    // Path lookup from this container; the first part stands for this
    // container and is not examined (see the developer notes in the source).
    QELItem *findItem(const QString &path) const;
    bool exists(const QString &name) const;
    // The name, or the name followed by _1, _2, ... that no child has.
    QString generateName(const QString &name) const;

    // Appends the item and makes this container its parent. No name check.
    void addItem(QELItem *item);
    // Unlinks the child; it stays alive and keeps its parent field.
    void removeItem(QELItem *item);
    // Destroys the first child of exactly that name (case-sensitive), in
    // memory only.
    void removeItem(const QString &name);
    void removeAll();
    void deleteAll();
    // Destroys one child with its subtree and hands the encrypted copies to
    // the background removal (deleteItem by pointer).
    void deleteChild(QELItem *child);
    // The index of a child in the list, or -1.
    int indexOf(const QELItem *child) const;

    void sort(int column, Qt::SortOrder order);
    static int compareItemName(QELItem *a, QELItem *b);

    // Test seam: where the paths of deleted files' encrypted copies go. The
    // default hands them to FileUtils::removeDelayed without wiping.
    using DelayedRemover = std::function<void(const QString &)>;
    static void setDelayedRemover(DelayedRemover remover);

protected:
    void childRenamed(QELItem *child, const QString &oldName) override;
    // Destroys a child that is already unlinked.
    static void destroyItem(QELItem *item, bool deleteCopies);
    static void removeCopyLater(const QString &path);

private:
    static QString foldKey(const QString &name) { return name.toCaseFolded(); }
    void linkChild(QELItem *item);
    bool unlinkChild(QELItem *item);
    // Unlinks and destroys every child, one at a time under the write lock.
    void destroyAll(bool deleteCopies);
    // The sum of one size over the children (a child container's own sum),
    // read under the read lock.
    quint64 sumOverChildren(quint64 (QELItem::*size)() const) const;
    static int compareItems(QELItem *a, QELItem *b, int column);

    mutable QMutex m_listMutex; // children and m_index
    QList<QELItem *> m_children;
    QMultiHash<QString, QELItem *> m_index;
};
