#pragma once

#include <QList>

class QELItem;
class QELItemContainer;

// Which vault items a command acts on. The rule lives here as pure functions
// over what the window's views show, so that it can be checked without a
// window: when the folder tree has the focus, its selection counts and the
// displayed container stands for the current item and the receiving
// container; otherwise the visible contents view (the details view on page 0
// of the contents stack, else the icon view) answers.
class ItemSelection
{
public:
    bool dirViewFocused = false;
    int contentsPage = 0;
    QList<QELItem *> dirViewItems;
    QList<QELItem *> treeViewItems;
    QList<QELItem *> listViewItems;
    // The container the contents views list; never null.
    QELItemContainer *displayed = nullptr;

    // The selection of the visible contents view, whatever has the focus.
    QList<QELItem *> visibleItems() const;

    QList<QELItem *> selectedItems() const;
    QELItem *currentItem() const;
    // The container that receives new items.
    QELItemContainer *parentItem() const;
    bool canCopyItems() const { return canCopy(selectedItems()); }
    bool canCutItems() const { return canCopy(selectedItems()); }
    bool canMoveHome() const;

    // Files and folders may be copied, cut and saved out; vaults and the
    // vault-list root not.
    static bool canCopy(const QList<QELItem *> &items);
    static bool canDelete(const QList<QELItem *> &items);
    static bool canDecrypt(const QList<QELItem *> &items);
};
