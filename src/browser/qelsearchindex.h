#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

#include "core/largearray.h"
#include "engine/qelitem.h"

// Finds vault items by the beginning of their names: every prefix of every
// indexed item's lower-cased display name is a key, so a search is one hash
// lookup of the whole text, whatever the size of the tree. Under one key the
// item added last comes first.
//
// The index never hands out an item that has been destroyed: every entry keeps
// a guard on its item, and entries of destroyed items are skipped by
// searchItems and dropped by purge(). It is meant to be rebuilt (rebuild())
// after every load, unload and refresh of a vault. GUI thread only.
class QELSearchIndex
{
public:
    QELSearchIndex();
    virtual ~QELSearchIndex();

    static QELSearchIndex *getInstance();

    // Adds the item under every prefix of its lower-cased display name (an
    // item added twice is found twice). An empty name adds nothing.
    void addItem(QELItem *item);
    // The live items whose lower-cased display name begins with the
    // lower-cased text, newest entry first. Empty for an empty text.
    QList<QELItem *> searchItems(const QString &text) const;
    void clear();
    // Removes the item's entries under the prefixes of its current name.
    void removeItem(QELItem *item);

    // Indexes an item and, unless it is a file, everything below it, in
    // pre-order; the vault-list root itself is not indexed. Each container is
    // read under its read lock; a container that stays locked is left out
    // (logged).
    void addTree(QELItem *item);
    // clear() followed by addTree(root).
    void rebuild(QELItem *root);
    // Drops the entries of items destroyed since they were added.
    void purge();

    // Number of entries (one per indexed character).
    int entryCount() const { return m_entries; }

private:
    // The lower-cased names are kept one after another in m_names, so that a
    // bulk insert reads them in one run.
    struct Slot {
        QELItem *item = nullptr;
        QPointer<QELItem> guard;
        qint32 offset = 0; // of the name in m_names
        qint32 length = 0;
    };
    QStringView nameOf(const Slot &slot) const
    {
        return QStringView(m_names.constData() + slot.offset, slot.length);
    }
    // One key of the open-addressing table: the 64-bit hash of a prefix
    // (0 marks a free cell) and the slots stored under it, oldest first:
    // `first`, then the list `more` (an index into m_lists) when several
    // items share the prefix. Keys are told apart by their hashes alone; the
    // hits of a search are checked against the text, so two prefixes sharing
    // a hash can never give a wrong hit.
    // All zero bytes is a free cell, so a new table needs no filling.
    struct Key {
        quint64 hash;
        qint32 first; // the slot + 1; 0: no entries (left) under this key
        qint32 more;  // the list + 1; 0: none
    };

    // A prefix of a bulk insert, 12 bytes.
    struct Prefix {
        quint32 low;
        quint32 high;
        qint32 slot;
    };

    static quint64 step(quint64 hash, QChar c);
    static quint64 finish(quint64 hash) { return hash ? hash : 1; }
    int findCell(quint64 hash) const;
    void grow();
    void reserveKeys(int keys);
    void insertName(int slot);
    void insertKey(quint64 hash, int slot);
    // Inserts `count` prefixes of one hash, oldest first.
    void insertRun(quint64 hash, const Prefix *run, int count);
    int cellOf(quint64 hash) const;
    bool appendSlot(QELItem *item);
    void collect(QELItem *item);
    template <typename Match> void removeFrom(Key &key, Match match);

    QVector<Slot> m_slots;
    QString m_names;
    LargeArray<Key> m_table; // 2^m_bits cells, at most 3/4 full
    int m_bits = 0;
    QVector<QVector<qint32>> m_lists;
    int m_keys = 0;
    int m_entries = 0;
};
