/*
 * Implements items that own children. The child list and a multi-hash of case-folded names are
 * kept in step under m_listMutex, and structural changes also run under the item's tree lock
 * through TryLocker. Adding goes through linkChild, which sets the parent, appends the child and
 * indexes it. Removal first unlinks a child and then, if it is to be destroyed, passes it to
 * destroyItem. destroyItem empties subcontainers recursively and can queue each file's encrypted
 * copy for a process-wide remover that can be replaced. A container's sizes are sums over its
 * subtree; the file also holds path lookup, unique-name generation and an in-place column sort.
 */
#include "engine/qelitemcontainer.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <QDataStream>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelvault.h"
#include "engine/trylocker.h"

namespace
{
// A function-local static is built on first use and starts as an empty std::function, which sends
// removeCopyLater to FileUtils::removeDelayed.
QELItemContainer::DelayedRemover &delayedRemover()
{
    static QELItemContainer::DelayedRemover remover;
    return remover;
}
} // namespace

QELItemContainer::QELItemContainer(const QString &name) : QELItem(name) {}

QELItemContainer::QELItemContainer(const QString &name, Unstamped) : QELItem(name, Unstamped()) {}

QELItemContainer::~QELItemContainer()
{
    // Callers empty a container before destroying it; whatever is still
    // linked is destroyed here rather than leaked.
    QList<QELItem *> rest;
    {
        // The children are swapped out under the mutex and destroyed after it is released, because
        // destroying a child container takes that child's own locks. The destructor never removes
        // encrypted copies.
        QMutexLocker l(&m_listMutex);
        rest.swap(m_children);
        m_index.clear();
    }
    for (QELItem *item : qAsConst(rest))
        destroyItem(item, false);
}

void QELItemContainer::setDelayedRemover(DelayedRemover remover)
{
    delayedRemover() = std::move(remover);
}

void QELItemContainer::removeCopyLater(const QString &path)
{
    // A file with no physical path has no copy to queue.
    if (path.isEmpty())
        return;
    if (delayedRemover())
        delayedRemover()(path);
    else
        FileUtils::removeDelayed(path, false);
}

void QELItemContainer::destroyItem(QELItem *item, bool deleteCopies)
{
    if (!item)
        return;
    // A container is emptied first, recursively, with the same deleteCopies flag. Only class 1
    // items (files) have an encrypted copy of their own to remove.
    if (auto *c = qobject_cast<QELItemContainer *>(item)) {
        c->destroyAll(deleteCopies);
    } else if (deleteCopies && item->GetClassID() == 1) {
        // The parent field still names the old container, so the path of the
        // encrypted copy resolves although the item is unlinked.
        removeCopyLater(static_cast<QELFile *>(item)->getFullPhysicalFileName());
    }
    delete item;
}

bool QELItemContainer::isLocked(bool write, int timeout) const
{
    return QELItem::isLocked(write, timeout);
}

quint64 QELItemContainer::GetOriginalSize() const
{
    return sumOverChildren(&QELItem::GetOriginalSize);
}

quint64 QELItemContainer::GetCurrentSize() const
{
    return sumOverChildren(&QELItem::GetCurrentSize);
}

// Each child container adds its own subtree sum, so a call walks the whole subtree. The unsigned
// sum wraps modulo 2^64 rather than failing.
quint64 QELItemContainer::sumOverChildren(quint64 (QELItem::*size)() const) const
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    quint64 sum = 0;
    QMutexLocker l(&m_listMutex);
    // The list is copied and the mutex released before the children are asked, so a child's own
    // locking never runs under this list mutex.
    const QList<QELItem *> list = m_children;
    l.unlock();
    for (QELItem *item : list)
        sum += (item->*size)();
    return sum;
}

void QELItemContainer::serialize(QDataStream &out)
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    // The container's own record comes first, then each child's in list order, depth-first. A
    // reader therefore meets each parent before the children whose records name its path.
    QELItem::serialize(out);
    QMutexLocker l(&m_listMutex);
    const QList<QELItem *> list = m_children;
    l.unlock();
    for (QELItem *item : list)
        item->serialize(out);
}

void QELItemContainer::linkChild(QELItem *item)
{
    // The key is computed before the mutex is taken because GetName locks the child's field mutex.
    // No name check is made: a duplicate folded name just adds a second entry to the multi-hash.
    item->parent = this;
    const QString key = foldKey(item->GetName());
    QMutexLocker l(&m_listMutex);
    m_children.append(item);
    m_index.insert(key, item);
}

bool QELItemContainer::unlinkChild(QELItem *item)
{
    const QString key = foldKey(item->GetName());
    QMutexLocker l(&m_listMutex);
    // An item that is not a child returns false and leaves the index untouched; the item's parent
    // field is never cleared.
    if (!m_children.removeOne(item))
        return false;
    m_index.remove(key, item);
    return true;
}

void QELItemContainer::childRenamed(QELItem *child, const QString &oldName)
{
    const QString oldKey = foldKey(oldName);
    const QString newKey = foldKey(child->GetName());
    QMutexLocker l(&m_listMutex);
    // An unlinked item keeps its parent field: only children in the list are
    // indexed.
    if (m_index.remove(oldKey, child) > 0)
        m_index.insert(newKey, child);
}

QELItem *QELItemContainer::getItem(const QString &name) const
{
    const QString key = foldKey(name);
    QMutexLocker l(&m_listMutex);
    auto it = m_index.constFind(key);
    if (it == m_index.constEnd())
        return nullptr;
    auto next = it;
    ++next;
    // Entries of one key sit next to each other in a QMultiHash, so checking the next entry tells
    // whether the key is unique. When it is shared, the hash order is not list order, so the list
    // is scanned. With children "Readme" then "README", getItem("readme") returns "Readme".
    if (next == m_index.constEnd() || next.key() != key)
        return it.value();
    // Several children share the name ignoring case: the first in list order.
    for (QELItem *item : m_children) {
        if (foldKey(item->GetName()) == key)
            return item;
    }
    return nullptr;
}

QELItem *QELItemContainer::getItemAt(int index) const
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    QMutexLocker l(&m_listMutex);
    if (index < 0 || index >= m_children.size())
        return nullptr;
    return m_children.at(index);
}

int QELItemContainer::indexOf(const QELItem *child) const
{
    QMutexLocker l(&m_listMutex);
    return m_children.indexOf(const_cast<QELItem *>(child));
}

int QELItemContainer::getItemCount() const
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    QMutexLocker l(&m_listMutex);
    return m_children.size();
}

int QELItemContainer::getContainerItemCount() const
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    QMutexLocker l(&m_listMutex);
    int n = 0;
    for (QELItem *item : m_children) {
        if (item->GetClassID() != 1)
            ++n;
    }
    return n;
}

QELItem *QELItemContainer::findItem(const QString &path) const
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    // "/" means this container itself.
    if (path == QLatin1String("/"))
        return const_cast<QELItemContainer *>(this);
    const QStringList parts = path.split(QLatin1Char('/'));
    // A path with no slash names only this container and matches its own name ignoring case.
    if (parts.size() == 1) {
        return parts.first().compare(GetName(), Qt::CaseInsensitive) == 0
                   ? const_cast<QELItemContainer *>(this)
                   : nullptr;
    }
    const QELItemContainer *current = this;
    QELItem *found = nullptr;
    // Part 0 is skipped, so "/a" and "X/a" both find child "a". Every part but the last must be a
    // class 2 item (a folder); any other item in the middle, a vault included, ends the lookup
    // with null. "V/docs/a.txt" finds folder "docs", then "a.txt" inside it.
    for (int i = 1; i < parts.size(); ++i) {
        found = current->getItem(parts.at(i));
        if (!found)
            return nullptr;
        if (i < parts.size() - 1) {
            if (found->GetClassID() != 2)
                return nullptr;
            current = static_cast<QELItemContainer *>(found);
        }
    }
    return found;
}

bool QELItemContainer::exists(const QString &name) const
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    QMutexLocker l(&m_listMutex);
    return m_index.contains(foldKey(name));
}

QString QELItemContainer::generateName(const QString &name) const
{
    QString candidate = name;
    int n = 1;
    // Each candidate is built from the original name, so with "Report" and "Report_1" taken the
    // result is "Report_2", never "Report_1_1".
    while (exists(candidate))
        candidate = name + QLatin1Char('_') + QString::number(n++);
    return candidate;
}

void QELItemContainer::addItem(QELItem *item)
{
    if (!item)
        return;
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    linkChild(item);
}

QELItem *QELItemContainer::addVault(const QString &name, const QString &path, QELCipher cipher,
                                    const QELKey &key)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    QString n = name;
    // A vault name is not checked by the name validator. A clash is resolved by the file system's
    // generator, not by generateName.
    if (exists(name)) {
        QELLOG(Error) << "Name already exists";
        n = QELFileSystem::getInstance()->generateVaultName(name);
    }
    auto *vault = new QELVault(this, n, path, cipher, key);
    linkChild(vault);
    return vault;
}

QELItem *QELItemContainer::addFolder(const QString &name)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    // An invalid name throws before anything changes; the clash check comes only after it.
    if (!QELItemNameValidator::isSafeName(name))
        throw QELException(QEL_INVALID_FILENAME);
    QString n = name;
    if (exists(name)) {
        QELLOG(Error) << "Name already exists";
        n = generateName(name);
    }
    auto *folder = new QELFolder(this, n);
    linkChild(folder);
    return folder;
}

QELItem *QELItemContainer::addFile(const QString &sourcePath)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    // No name or uniqueness check is made here; the new file is linked as given.
    auto *file = new QELFile(this, sourcePath);
    linkChild(file);
    return file;
}

QELItem *QELItemContainer::addFile(const QFileInfo &source)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    auto *file = new QELFile(this, source);
    linkChild(file);
    return file;
}

QELItem *QELItemContainer::addFile()
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    auto *file = new QELFile(this);
    linkChild(file);
    return file;
}

void QELItemContainer::renameItem(const QString &oldName, const QString &newName)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    // An unknown old name is logged and ignored rather than thrown.
    if (!exists(oldName)) {
        QELLOG(Error) << "file does not exists" << oldName;
        return;
    }
    // A change of letter case alone ("a" to "A") returns without renaming, because the new name
    // would count as a duplicate of the old one.
    if (oldName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    if (exists(newName)) {
        QELLOG(Error) << "Name already exists";
        throw QELException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    if (!QELItemNameValidator::isSafeName(newName))
        throw QELException(QEL_INVALID_FILENAME);
    // SetName calls childRenamed, which moves the index entry to the new key.
    if (QELItem *item = getItem(oldName))
        item->SetName(newName);
}

void QELItemContainer::removeItem(QELItem *item)
{
    if (!item)
        return;
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    unlinkChild(item);
}

void QELItemContainer::removeItem(const QString &name)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    QELItem *found = nullptr;
    {
        QMutexLocker l(&m_listMutex);
        for (QELItem *item : qAsConst(m_children)) {
            // An exact, case-sensitive match, unlike the folded index. The search runs under the
            // mutex; the unlink and destroy run after it is released.
            if (item->GetName() == name) {
                found = item;
                break;
            }
        }
    }
    if (found && unlinkChild(found))
        destroyItem(found, false);
}

void QELItemContainer::removeAll()
{
    destroyAll(false);
}

void QELItemContainer::deleteAll()
{
    destroyAll(true);
}

void QELItemContainer::destroyAll(bool deleteCopies)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    for (;;) {
        QELItem *item = nullptr;
        {
            QMutexLocker l(&m_listMutex);
            if (m_children.isEmpty())
                break;
            // One child is taken at a time under the mutex and destroyed outside it, so the
            // recursion into that child's locks never runs under this list mutex. Emptiness is
            // checked again on each pass.
            item = m_children.takeFirst();
            m_index.remove(foldKey(item->GetName()), item);
        }
        destroyItem(item, deleteCopies);
    }
}

void QELItemContainer::deleteItem(const QString &name)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    // The lookup ignores case. deleteChild takes the same write guard again, which the re-entrant
    // lock allows.
    if (QELItem *child = getItem(name))
        deleteChild(child);
}

void QELItemContainer::deleteChild(QELItem *child)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    // Only an actual child is destroyed, and the encrypted copies of all files under it are queued
    // for removal.
    if (child && unlinkChild(child))
        destroyItem(child, true);
}

static int signOf(qint64 v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int QELItemContainer::compareItemName(QELItem *a, QELItem *b)
{
    const int ca = a->GetClassID();
    const int cb = b->GetClassID();
    // A file (class 1) sorts after a container.
    if (ca != cb)
        return ca == 1 ? 1 : -1;
    // Both names are upper-cased and then compared case-sensitively, so letter case does not order
    // them.
    return a->GetName().toUpper().compare(b->GetName().toUpper(), Qt::CaseSensitive);
}

int QELItemContainer::compareItems(QELItem *a, QELItem *b, int column)
{
    switch (column) {
    case 0:
        return compareItemName(a, b);
    case 1: {
        // By kind: containers before files, then files by extension
        // (ignoring case), then by name.
        const bool fa = a->GetClassID() == 1, fb = b->GetClassID() == 1;
        if (fa != fb)
            return fa ? 1 : -1;
        if (fa) {
            const int c =
                FileUtils::getFileExtention(a->GetName())
                    .compare(FileUtils::getFileExtention(b->GetName()), Qt::CaseInsensitive);
            if (c != 0)
                return c;
        }
        return compareItemName(a, b);
    }
    case 2:
        // secsTo is positive when b's date is later, so the result is 1 when a is older.
        return signOf(a->GetModifiedDate().secsTo(b->GetModifiedDate()));
    case 3:
        return signOf(a->GetCreatedDate().secsTo(b->GetCreatedDate()));
    case 4: {
        const quint64 x = a->GetCurrentSize(), y = b->GetCurrentSize();
        // An explicit three-way compare of the unsigned sizes, since a difference could not hold
        // the sign.
        return x > y ? 1 : (x < y ? -1 : 0);
    }
    case 5: {
        const quint64 x = a->GetOriginalSize(), y = b->GetOriginalSize();
        return x > y ? 1 : (x < y ? -1 : 0);
    }
    default:
        return 0;
    }
}

void QELItemContainer::sort(int column, Qt::SortOrder order)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    QList<QELItem *> list;
    {
        QMutexLocker l(&m_listMutex);
        list = m_children;
    }
    const int n = list.size();
    // Fewer than two children or a column outside 0 to 5 leaves the order as it was.
    if (n < 2 || column < 0 || column > 5)
        return;
    // An exchange sort over a copy: each position is compared with every later one and swapped
    // when out of order. It uses about n²/2 comparisons and is not stable.
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int c = compareItems(list.at(i), list.at(j), column);
            if ((order == Qt::AscendingOrder && c > 0) || (order == Qt::DescendingOrder && c < 0))
                list.swapItemsAt(i, j);
        }
    }
    // The write guard has been held since the copy, so guarded adds and removes cannot be lost
    // when the list is written back. Names are unchanged, so the index needs no update.
    QMutexLocker l(&m_listMutex);
    m_children = list;
}
