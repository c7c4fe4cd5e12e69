#include "browser/qelsearchindex.h"

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelitemcontainer.h"
#include "engine/trylocker.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

// The hash of a prefix is built one character at a time, so all prefixes of a
// name cost as much as the name itself.

namespace
{
constexpr int InitialBits = 6;
// Bulk inserts sort the prefixes by cell in two counting passes: first by the
// top RegionBits bits of the cell, then each group by the rest.
constexpr int RegionBits = 14;
// A bulk insert sorts its prefixes (12 bytes each) in about this many runs,
// whatever their number: a quarter of them held at a time, for five passes
// over the names.
constexpr qint64 Runs = 4;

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
    reserveKeys(
        int(qMin<qint64>(qint64(m_table.size()) * 3 / 2, std::numeric_limits<int>::max() / 4)));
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
    const Prefix one{quint32(hash), quint32(hash >> 32), qint32(slot)};
    insertRun(hash, &one, 1);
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
    // The names are gathered first, their prefixes sorted, and the table
    // sized once for the prefixes that differ.
    const int from = m_slots.size();
    collect(item);
    qint64 chars = 0;
    for (int i = from; i < m_slots.size(); ++i)
        chars += m_slots.at(i).length;
    if (chars == 0)
        return;

    // The prefixes go into the table in the order of their cells, so that it
    // is written front to back rather than all over: a stable counting sort
    // by the top bits of the spread hash, enough bits for a table of one key
    // per character (no table needs more), first by the top RegionBits of
    // them, then by the rest within each group. A smaller table's cells are
    // the top bits of the same, so the order holds for it too. Equal hashes
    // sort together, so the items under a key stay oldest first. The
    // prefixes' hashes are made again for each run of groups below rather
    // than all kept at once.
    int sortBits = InitialBits;
    while ((qint64(1) << sortBits) * 3 < (m_keys + chars) * 4 && sortBits < 30)
        ++sortBits;
    const int lowBits = qMax(0, sortBits - RegionBits);
    const int groups = 1 << (sortBits - lowBits);
    const int lowMask = (1 << lowBits) - 1;
    auto top = [sortBits](quint64 hash) { return int(spread(hash) >> (64 - sortBits)); };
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
    forEachPrefix([&](quint64 hash, int) { ++start[(top(hash) >> lowBits) + 1]; });
    for (int g = 0; g < groups; ++g)
        start[g + 1] += start[g];

    // The groups are taken a run of them at a time, about a Runs-th of the
    // prefixes, so that the sorted prefixes of only one run are held at once.
    // The table is sized from the first run's keys that differ (the hash
    // spreads keys evenly over the groups) and grows if a later run needs it.
    const qint64 chunkSize = (chars + Runs - 1) / Runs;
    LargeArray<Prefix> sorted{size_t(chunkSize)};
    std::vector<Prefix> spill; // a single group larger than a chunk
    QVector<int> at(lowMask + 2);
    std::vector<Prefix> group;
    std::vector<quint64> seen;
    QVector<int> fill(groups + 1);
    bool sized = false;
    for (int g0 = 0; g0 < groups;) {
        int g1 = g0 + 1;
        while (g1 < groups && start[g1 + 1] - start[g0] <= chunkSize)
            ++g1;
        const qint64 n = start[g1] - start[g0];
        Prefix *run = sorted.data();
        if (n > chunkSize) {
            spill.resize(size_t(n));
            run = spill.data();
        } else if (sorted.isNull()) {
            throw std::bad_alloc();
        }
        for (int g = g0; g <= g1; ++g)
            fill[g] = start[g] - start[g0];
        forEachPrefix([&](quint64 hash, int slot) {
            const int g = top(hash) >> lowBits;
            if (g >= g0 && g < g1)
                run[fill[g]++] = {quint32(hash), quint32(hash >> 32), qint32(slot)};
        });
        // Each group by the rest of the bits.
        for (int g = g0; lowBits > 0 && g < g1; ++g) {
            const int begin = start[g] - start[g0];
            const int end = start[g + 1] - start[g0];
            if (end - begin < 2)
                continue;
            at.fill(0);
            for (int i = begin; i < end; ++i)
                ++at[(top(hashOf(run[i])) & lowMask) + 1];
            for (int c = 0; c <= lowMask; ++c)
                at[c + 1] += at[c];
            group.assign(run + begin, run + end);
            for (const Prefix &p : group)
                run[begin + at[top(hashOf(p)) & lowMask]++] = p;
        }
        // The keys of the run that differ: equal hashes lie among those of
        // the same top bits, mostly next to each other.
        qint64 distinct = 0;
        for (qint64 i = 0; i < n;) {
            const int bucket = top(hashOf(run[i]));
            seen.clear();
            for (; i < n && top(hashOf(run[i])) == bucket; ++i) {
                const quint64 hash = hashOf(run[i]);
                if (!seen.empty() && seen.back() == hash)
                    continue;
                if (std::find(seen.begin(), seen.end(), hash) == seen.end())
                    seen.push_back(hash);
            }
            distinct += qint64(seen.size());
        }
        const qint64 expected = sized ? distinct : distinct * chars / qMax<qint64>(n, 1);
        sized = true;
        reserveKeys(int(qMin<qint64>(m_keys + expected, std::numeric_limits<int>::max() / 4)));
        // Each run of one hash goes in at once: its key found once and its
        // slots appended to the key's list together.
        for (qint64 i = 0; i < n;) {
            const quint64 hash = hashOf(run[i]);
            qint64 j = i + 1;
            while (j < n && hashOf(run[j]) == hash)
                ++j;
            insertRun(hash, run + i, int(j - i));
            i = j;
        }
        g0 = g1;
    }
    std::vector<Prefix>().swap(spill);
    m_entries += int(chars);
}

void QELSearchIndex::insertRun(quint64 hash, const Prefix *run, int count)
{
    if (qint64(m_keys + 1) * 4 > qint64(m_table.size()) * 3)
        grow();
    Key &key = m_table[size_t(findCell(hash))];
    if (!key.hash) {
        key.hash = hash;
        ++m_keys;
    }
    int k = 0;
    if (key.first == 0)
        key.first = run[k++].slot + 1;
    if (k == count)
        return;
    if (key.more == 0) {
        m_lists.append(QVector<qint32>());
        key.more = m_lists.size();
    }
    QVector<qint32> &list = m_lists[key.more - 1];
    // Room for the run at once, still growing by doubling.
    const int needed = list.size() + count - k;
    if (list.capacity() < needed)
        list.reserve(qMax(needed, list.size() * 2));
    for (; k < count; ++k)
        list.append(run[k].slot);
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
