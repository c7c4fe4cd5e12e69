#pragma once

class QELItem;

// The guard every tree operation takes on the item it is called on: the
// item's RWLock in read or write mode with a time limit in milliseconds
// (negative: no limit). Throws QELException with code 13 when the limit passes;
// the operation has then changed nothing. Releases the lock when it ends.
class TryLocker
{
public:
    TryLocker(const QELItem *item, bool write, int timeout);
    ~TryLocker();

    TryLocker(const TryLocker &) = delete;
    TryLocker &operator=(const TryLocker &) = delete;

    // The limits used throughout the tree.
    static constexpr int DefaultTimeout = 200;
    static constexpr int NoTimeout = -1;

private:
    const QELItem *m_item;
    bool m_locked = false;
};
