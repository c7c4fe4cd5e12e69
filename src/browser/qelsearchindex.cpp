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
constexpr int InitialSize = 64;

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
    m_table.resize(InitialSize);
}

QELSearchIndex::~QELSearchIndex() = default;

QELSearchIndex *QELSearchIndex::getInstance()
{
    static QELSearchIndex *instance = new QELSearchIndex;
    return instance;
}

int QELSearchIndex::findCell(quint64 hash) const
{
    const int mask = m_table.size() - 1;
    int cell = int(spread(hash) & quint64(mask));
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
    m_table.resize(old.size() * 2);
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
        if ((m_keys + 1) * 4 > m_table.size() * 3)
            grow();
        Key &key = m_table[findCell(finish(hash))];
        if (!key.hash) {
            key.hash = finish(hash);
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
    m_entries += name.size();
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
    m_table = QVector<Key>(InitialSize);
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
    // The names are gathered first, so the table is sized once for their
    // prefixes rather than grown step by step. Names share their first
    // characters, so about half as many keys as characters are expected; the
    // table still grows when there are more.
    const int from = m_slots.size();
    collect(item);
    qint64 chars = 0;
    for (int i = from; i < m_slots.size(); ++i)
        chars += m_slots.at(i).name.size();
    reserveKeys(int(qMin<qint64>(m_keys + chars / 2, std::numeric_limits<int>::max() / 4)));
    for (int i = from; i < m_slots.size(); ++i)
        insertName(i);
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
