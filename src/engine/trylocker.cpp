#include "engine/trylocker.h"

#include "engine/qelitem.h"

TryLocker::TryLocker(const QELItem *item, bool write, int timeout) : m_item(item)
{
    if (!m_item)
        return;
    if (m_item->ParentLocked(write, timeout))
        return;
    // isLocked takes the item's own lock and answers false once it is held;
    // it throws code 13 when the limit passes.
    m_locked = !m_item->isLocked(write, timeout);
}

TryLocker::~TryLocker()
{
    if (m_locked)
        m_item->unlockItem();
}
