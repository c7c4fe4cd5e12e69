/*
 * Constructs folder items and sets only their parent link; the caller adds each folder to its
 * parent's child list.
 */
#include "engine/qelfolder.h"

QELFolder::QELFolder(QELItem *parentItem, const QString &name) : QELItemContainer(name)
{
    parent = parentItem;
}

QELFolder::QELFolder(QELItem *parentItem, const QString &name, Unstamped)
    : QELItemContainer(name, Unstamped())
{
    parent = parentItem;
}
