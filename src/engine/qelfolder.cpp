#include "engine/qelfolder.h"

QELFolder::QELFolder(QELItem *parentItem, const QString &name)
    : QELItemContainer(name)
{
    parent = parentItem;
}
