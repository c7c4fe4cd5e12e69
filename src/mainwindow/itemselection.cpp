/*
 * Answers which items and containers a command acts on from the captured view selections: the
 * folder tree's when it has the focus, otherwise the visible contents view, chosen by
 * contentsPage.
 */
#include "mainwindow/itemselection.h"

#include "engine/qelitemcontainer.h"

QList<QELItem *> ItemSelection::visibleItems() const
{
    return contentsPage == 0 ? treeViewItems : listViewItems;
}

QList<QELItem *> ItemSelection::selectedItems() const
{
    return dirViewFocused ? dirViewItems : visibleItems();
}

QELItem *ItemSelection::currentItem() const
{
    if (dirViewFocused)
        return displayed;
    const QList<QELItem *> items = visibleItems();
    // Only a single selected item is current; none or several fall back to the displayed
    // container.
    return items.size() == 1 ? items.first() : displayed;
}

QELItemContainer *ItemSelection::parentItem() const
{
    if (dirViewFocused)
        return displayed;
    const QList<QELItem *> items = visibleItems();
    if (items.isEmpty())
        return displayed;
    QELItem *first = items.first();
    // A single item other than class ID 1 receives new items itself when it is a container;
    // otherwise, or with several items, the first item's parent does, falling back to displayed.
    if (items.size() == 1 && first->GetClassID() != 1) {
        if (auto *container = qobject_cast<QELItemContainer *>(first))
            return container;
        return displayed;
    }
    auto *parent = qobject_cast<QELItemContainer *>(first->parent);
    return parent ? parent : displayed;
}

bool ItemSelection::canMoveHome() const
{
    return displayed && displayed->GetClassID() != 7;
}

bool ItemSelection::canCopy(const QList<QELItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (QELItem *item : items) {
        const int id = item->GetClassID();
        if (id == 3 || id == 7)
            return false;
    }
    return true;
}

bool ItemSelection::canDelete(const QList<QELItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (QELItem *item : items) {
        if (!item->canDelete())
            return false;
    }
    return true;
}

bool ItemSelection::canDecrypt(const QList<QELItem *> &items)
{
    return canCopy(items);
}
