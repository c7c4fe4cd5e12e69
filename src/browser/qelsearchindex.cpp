#include "browser/qelsearchindex.h"

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelitemcontainer.h"
#include "engine/trylocker.h"

#include <limits>

// The hash of a prefix is built one character at a time, so all prefixes of a
// name cost as much as the name itself.

namespace
{
constexpr int InitialBits = 6;
// Bulk inserts go region by region of about this many cells (2^14 cells of
// 16 bytes: 256 KiB), so the table is filled from the cache, not from memory.
constexpr int RegionBits = 14;

inline quint64 spread(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}
} // namespace

quint64 QELSearchIndex::step(quint64 hash, QChar c)
{
    return (hash ^ c.unicode()) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
}

QELSearchIndex::QELSearchIndex()
{
    m_bits = InitialBits;
    m_table.resize(1 << m_bits);
}

QELSearchIndex::~QELSearchIndex() = default;

QELSearchIndex *QELSearchIndex::getInstance()
{
    static QELSearchIndex *instance = new QELSearchIndex;
    return instance;
}

int QELSearchIndex::cellOf(quint64 hash) const
{
    // The top bits: cells in hash order, so a run of sorted hashes fills one
    // region of the table after another.
    return int(spread(hash) >> (64 - m_bits));
}

int QELSearchIndex::findCell(quint64 hash) const
{
    const int mask = m_table.size() - 1;
    int cell = cellOf(hash);
    for (;;) {
        const quint64 h = m_table.at(cell).hash;
        if (h == 0 || h == hash)
            return cell;
        cell = (cell + 1) & mask;
    }
}

void QELSearchIndex::grow()
{
    QVector<Key> old;
    old.swap(m_table);
    ++m_bits;
    m_table.resize(1 << m_bits);
    for (const Key &k : qAsConst(old)) {
        if (k.hash)
            m_table[findCell(k.hash)] = k;
    }
}

void QELSearchIndex::reserveKeys(int keys)
{
    while (keys * 4 > m_table.size() * 3)
        grow();
}

bool QELSearchIndex::appendSlot(QELItem *item)
{
    if (!item)
        return false;
    Slot slot;
    slot.item = item;
    slot.guard = item;
    slot.name = item->GetDisplayName().toLower();
    if (slot.name.isEmpty())
        return false;
    m_slots.append(slot);
    return true;
}

void QELSearchIndex::addItem(QELItem *item)
{
    if (appendSlot(item))
        insertName(m_slots.size() - 1);
}

void QELSearchIndex::insertName(int slot)
{
    const QString &name = m_slots.at(slot).name;
    quint64 hash = 0;
    for (int k = 0; k < name.size(); ++k) {
        hash = step(hash, name.at(k));
        insertKey(finish(hash), slot);
    }
    m_entries += name.size();
}

void QELSearchIndex::insertKey(quint64 hash, int slot)
{
    if ((m_keys + 1) * 4 > m_table.size() * 3)
        grow();
    Key &key = m_table[findCell(hash)];
    if (!key.hash) {
        key.hash = hash;
        ++m_keys;
    }
    if (key.first < 0) {
        key.first = slot;
    } else {
        if (key.more < 0) {
            key.more = m_lists.size();
            m_lists.append(QVector<qint32>());
        }
        m_lists[key.more].append(slot);
    }
}

QList<QELItem *> QELSearchIndex::searchItems(const QString &text) const
{
    QList<QELItem *> hits;
    if (text.isEmpty())
        return hits;
    const QString lower = text.toLower();
    quint64 hash = 0;
    for (QChar c : lower)
        hash = step(hash, c);
    const Key &key = m_table.at(findCell(finish(hash)));
    if (!key.hash || key.first < 0)
        return hits;
    auto take = [&](int slot) {
        const Slot &s = m_slots.at(slot);
        QELItem *item = s.guard.data();
        if (item && s.name.startsWith(lower))
            hits.append(item);
    };
    if (key.more >= 0) {
        const QVector<qint32> &list = m_lists.at(key.more);
        hits.reserve(list.size() + 1);
        for (int i = list.size() - 1; i >= 0; --i)
            take(list.at(i));
    }
    take(key.first);
    return hits;
}

void QELSearchIndex::clear()
{
    m_bits = InitialBits;
    m_table = QVector<Key>(1 << m_bits);
    m_slots.clear();
    m_lists.clear();
    m_keys = 0;
    m_entries = 0;
}

template <typename Match> void QELSearchIndex::removeFrom(Key &key, Match match)
{
    // A key whose entries are all gone stays in the table (empty) until the
    // next clear(); searching it finds nothing.
    QVector<qint32> kept;
    int removed = 0;
    if (key.first >= 0) {
        if (match(key.first))
            ++removed;
        else
            kept.append(key.first);
    }
    if (key.more >= 0) {
        for (qint32 slot : qAsConst(m_lists[key.more])) {
            if (match(slot))
                ++removed;
            else
                kept.append(slot);
        }
    }
    if (!removed)
        return;
    m_entries -= removed;
    key.first = kept.isEmpty() ? -1 : kept.takeFirst();
    if (key.more >= 0)
        m_lists[key.more] = kept;
}

void QELSearchIndex::removeItem(QELItem *item)
{
    if (!item)
        return;
    const QString name = item->GetDisplayName().toLower();
    quint64 hash = 0;
    for (int k = 0; k < name.size(); ++k) {
        hash = step(hash, name.at(k));
        Key &key = m_table[findCell(finish(hash))];
        if (!key.hash)
            continue;
        const QStringView prefix(name.constData(), k + 1);
        removeFrom(key, [&](int slot) {
            const Slot &s = m_slots.at(slot);
            return s.item == item && s.name.startsWith(prefix);
        });
    }
}

void QELSearchIndex::collect(QELItem *item)
{
    if (!item)
        return;
    const int cls = item->GetClassID();
    if (cls != 7)
        appendSlot(item);
    if (cls == 1)
        return;
    auto *container = qobject_cast<QELItemContainer *>(item);
    if (!container)
        return;
    try {
        TryLocker guard(container, false, TryLocker::DefaultTimeout);
        const int n = container->getItemCount();
        for (int i = 0; i < n; ++i)
            collect(container->getItemAt(i));
    } catch (const QELException &e) {
        QELLOG(Warning) << "search index left out" << item->GetFullPath() << e.message();
    }
}

void QELSearchIndex::addTree(QELItem *item)
{
    // The names are gathered first and the table sized once for them. Names
    // share their first characters, so about half as many keys as characters
    // are expected; the table still grows when there are more.
    const int from = m_slots.size();
    collect(item);
    struct Prefix {
        quint64 hash;
        qint32 slot;
    };
    QVector<Prefix> prefixes;
    qint64 chars = 0;
    for (int i = from; i < m_slots.size(); ++i)
        chars += m_slots.at(i).name.size();
    if (chars == 0)
        return;
    reserveKeys(int(qMin<qint64>(m_keys + chars / 2, std::numeric_limits<int>::max() / 4)));
    prefixes.reserve(int(chars));
    for (int i = from; i < m_slots.size(); ++i) {
        const QString &name = m_slots.at(i).name;
        quint64 hash = 0;
        for (QChar c : name) {
            hash = step(hash, c);
            prefixes.append({finish(hash), i});
        }
    }
    m_entries += int(chars);

    // Insert region by region of the table (a stable counting sort by the
    // region of each prefix's cell), so that each region is filled while it
    // is in the cache. Within a region the prefixes keep their order, so the
    // items under a key stay oldest first.
    const int regionShift = qMax(0, m_bits - RegionBits);
    const int regions = 1 << (m_bits - regionShift);
    QVector<int> start(regions + 1, 0);
    for (const Prefix &p : qAsConst(prefixes))
        ++start[(cellOf(p.hash) >> regionShift) + 1];
    for (int r = 0; r < regions; ++r)
        start[r + 1] += start[r];
    QVector<Prefix> sorted(prefixes.size());
    for (const Prefix &p : qAsConst(prefixes))
        sorted[start[cellOf(p.hash) >> regionShift]++] = p;
    prefixes = QVector<Prefix>();
    for (const Prefix &p : qAsConst(sorted))
        insertKey(p.hash, p.slot);
}

void QELSearchIndex::rebuild(QELItem *root)
{
    clear();
    addTree(root);
}

void QELSearchIndex::purge()
{
    for (Key &key : m_table) {
        if (key.hash)
            removeFrom(key, [&](int slot) { return m_slots.at(slot).guard.isNull(); });
    }
}
