#include "browser/qelsearchindex.h"

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelitemcontainer.h"
#include "engine/trylocker.h"

#include <limits>
#include <new>
#include <memory>

// The hash of a prefix is built one character at a time, so all prefixes of a
// name cost as much as the name itself.

namespace
{
constexpr int InitialBits = 6;
// Bulk inserts sort the prefixes by cell in two counting passes: first by the
// top RegionBits bits of the cell, then each group by the rest.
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
    m_table = LargeArray<Key>(size_t(1) << m_bits);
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
    const int mask = int(m_table.size()) - 1;
    int cell = cellOf(hash);
    for (;;) {
        const quint64 h = m_table[size_t(cell)].hash;
        if (h == 0 || h == hash)
            return cell;
        cell = (cell + 1) & mask;
    }
}

void QELSearchIndex::grow()
{
    // Twice the cells.
    reserveKeys(int(qMin<qint64>(qint64(m_table.size()) * 3 / 2,
                                 std::numeric_limits<int>::max() / 4)));
}

void QELSearchIndex::reserveKeys(int keys)
{
    // The final size at once: growing one doubling at a time would allocate
    // and fill every table in between.
    int bits = m_bits;
    while (qint64(keys) * 4 > (qint64(1) << bits) * 3 && bits < 30)
        ++bits;
    if (bits == m_bits)
        return;
    LargeArray<Key> table(size_t(1) << bits);
    if (table.isNull())
        throw std::bad_alloc();
    table.swap(m_table);
    m_bits = bits;
    for (const Key &k : qAsConst(table)) {
        if (k.hash)
            m_table[size_t(findCell(k.hash))] = k;
    }
}

bool QELSearchIndex::appendSlot(QELItem *item)
{
    if (!item)
        return false;
    const QString name = item->GetDisplayName().toLower();
    if (name.isEmpty() || name.size() > std::numeric_limits<int>::max() - m_names.size())
        return false;
    m_slots.append(Slot());
    Slot &slot = m_slots.last();
    slot.item = item;
    slot.guard = item;
    slot.offset = m_names.size();
    slot.length = name.size();
    m_names += name;
    return true;
}

void QELSearchIndex::addItem(QELItem *item)
{
    if (appendSlot(item))
        insertName(m_slots.size() - 1);
}

void QELSearchIndex::insertName(int slot)
{
    const QStringView name = nameOf(m_slots.at(slot));
    quint64 hash = 0;
    for (int k = 0; k < name.size(); ++k) {
        hash = step(hash, name.at(k));
        insertKey(finish(hash), slot);
    }
    m_entries += name.size();
}

void QELSearchIndex::insertKey(quint64 hash, int slot)
{
    if (qint64(m_keys + 1) * 4 > qint64(m_table.size()) * 3)
        grow();
    Key &key = m_table[size_t(findCell(hash))];
    if (!key.hash) {
        key.hash = hash;
        ++m_keys;
    }
    if (key.first == 0) {
        key.first = slot + 1;
    } else {
        if (key.more == 0) {
            m_lists.append(QVector<qint32>());
            key.more = m_lists.size();
        }
        m_lists[key.more - 1].append(slot);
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
    const Key &key = m_table[size_t(findCell(finish(hash)))];
    if (!key.hash || key.first == 0)
        return hits;
    auto take = [&](int slot) {
        const Slot &s = m_slots.at(slot);
        QELItem *item = s.guard.data();
        if (item && nameOf(s).startsWith(lower))
            hits.append(item);
    };
    if (key.more > 0) {
        const QVector<qint32> &list = m_lists.at(key.more - 1);
        hits.reserve(list.size() + 1);
        for (int i = list.size() - 1; i >= 0; --i)
            take(list.at(i));
    }
    take(key.first - 1);
    return hits;
}

void QELSearchIndex::clear()
{
    m_bits = InitialBits;
    m_table = LargeArray<Key>(size_t(1) << m_bits);
    m_slots.clear();
    m_names.clear();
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
    if (key.first > 0) {
        if (match(key.first - 1))
            ++removed;
        else
            kept.append(key.first - 1);
    }
    if (key.more > 0) {
        for (qint32 slot : qAsConst(m_lists[key.more - 1])) {
            if (match(slot))
                ++removed;
            else
                kept.append(slot);
        }
    }
    if (!removed)
        return;
    m_entries -= removed;
    key.first = kept.isEmpty() ? 0 : kept.takeFirst() + 1;
    if (key.more > 0)
        m_lists[key.more - 1] = kept;
}

void QELSearchIndex::removeItem(QELItem *item)
{
    if (!item)
        return;
    const QString name = item->GetDisplayName().toLower();
    quint64 hash = 0;
    for (int k = 0; k < name.size(); ++k) {
        hash = step(hash, name.at(k));
        Key &key = m_table[size_t(findCell(finish(hash)))];
        if (!key.hash)
            continue;
        const QStringView prefix(name.constData(), k + 1);
        removeFrom(key, [&](int slot) {
            const Slot &s = m_slots.at(slot);
            return s.item == item && nameOf(s).startsWith(prefix);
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
    qint64 chars = 0;
    for (int i = from; i < m_slots.size(); ++i)
        chars += m_slots.at(i).length;
    if (chars == 0)
        return;
    reserveKeys(int(qMin<qint64>(m_keys + chars / 2, std::numeric_limits<int>::max() / 4)));

    // The prefixes go into the table in the order of their cells, so that
    // it is written front to back rather than all over: a stable counting
    // sort by the top bits of the cell, then by the rest within each group.
    // Equal hashes share a cell, so the items under a key stay oldest first.
    // Each prefix's hash is made twice, to count and to place it, rather than
    // kept in a second array.
    const int lowBits = qMax(0, m_bits - RegionBits);
    const int groups = 1 << (m_bits - lowBits);
    const int lowMask = (1 << lowBits) - 1;
    auto forEachPrefix = [&](auto &&visit) {
        for (int i = from; i < m_slots.size(); ++i) {
            quint64 hash = 0;
            for (QChar c : nameOf(m_slots.at(i))) {
                hash = step(hash, c);
                visit(finish(hash), i);
            }
        }
    };
    auto hashOf = [](const Prefix &p) { return quint64(p.high) << 32 | p.low; };
    QVector<int> start(groups + 1, 0);
    forEachPrefix([&](quint64 hash, int) { ++start[(cellOf(hash) >> lowBits) + 1]; });
    for (int g = 0; g < groups; ++g)
        start[g + 1] += start[g];
    LargeArray<Prefix> sorted{size_t(chars)};
    if (sorted.isNull())
        throw std::bad_alloc();
    forEachPrefix([&](quint64 hash, int slot) {
        sorted[size_t(start[cellOf(hash) >> lowBits]++)] = {quint32(hash), quint32(hash >> 32),
                                                             qint32(slot)};
    });
    // start[g] is now the end of group g.
    QVector<int> at(lowMask + 2);
    std::vector<Prefix> group;
    for (int g = 0, begin = 0; g < groups; begin = start[g], ++g) {
        const int end = start[g];
        at.fill(0);
        for (int i = begin; i < end; ++i)
            ++at[(cellOf(hashOf(sorted[size_t(i)])) & lowMask) + 1];
        for (int c = 0; c <= lowMask; ++c)
            at[c + 1] += at[c];
        group.resize(size_t(end - begin));
        for (int i = begin; i < end; ++i) {
            const Prefix &p = sorted[size_t(i)];
            group[size_t(at[cellOf(hashOf(p)) & lowMask]++)] = p;
        }
        for (const Prefix &p : group)
            insertKey(hashOf(p), p.slot);
    }
    m_entries += int(chars);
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
