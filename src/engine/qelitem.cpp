/*
 * Implements the base node of the item tree. Each node holds a name, id, two sizes and two dates
 * behind a per-item mutex or atomics, builds its paths by walking the parent links, and has a
 * read/write lock that throws when it cannot be taken in time. Several setters reach upward: a
 * rename tells the parent so its name index follows, a modified date is copied to every ancestor,
 * and a created date raises earlier ancestors. serialize writes the class id and parent path ahead
 * of the fields that deserialize reads, because the index reader takes those two first.
 */
#include "engine/qelitem.h"

#include <QCoreApplication>
#include <QDataStream>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/storeddate.h"
#include "engine/qelitemnamevalidator.h"

// m_created is declared before m_modified, so it is already set when it is copied; a new item
// starts with equal created and modified dates.
QELItem::QELItem(const QString &name)
    : m_name(name), m_id(QUuid::createUuid()), m_created(QDateTime::currentDateTime()),
      m_modified(m_created)
{
}

// The id stays null and both dates stay invalid until deserialize fills them from the record.
QELItem::QELItem(const QString &name, Unstamped) : m_name(name) {}

QELItem::~QELItem() = default;

QString QELItem::GetName() const
{
    QMutexLocker l(&m_fieldMutex);
    return m_name;
}

QString QELItem::GetDisplayName() const
{
    return GetName();
}

void QELItem::SetName(const QString &name)
{
    // The old name is taken inside the lock and the parent is told only after the lock is
    // released. childRenamed calls GetName on this item, which takes the same non-recursive mutex,
    // so calling it inside the lock would deadlock.
    QString old;
    {
        QMutexLocker l(&m_fieldMutex);
        // An unchanged name returns early, so the parent is not told.
        if (m_name == name)
            return;
        old = m_name;
        m_name = name;
    }
    if (parent)
        parent->childRenamed(this, old);
}

QUuid QELItem::GetId() const
{
    QMutexLocker l(&m_fieldMutex);
    return m_id;
}

void QELItem::SetId(const QUuid &id)
{
    QMutexLocker l(&m_fieldMutex);
    m_id = id;
}

quint64 QELItem::GetOriginalSize() const
{
    return m_originalSize.load();
}

quint64 QELItem::GetCurrentSize() const
{
    return m_currentSize.load();
}

void QELItem::SetOriginalSize(quint64 size)
{
    m_originalSize.store(size);
}

void QELItem::SetCurrentSize(quint64 size)
{
    m_currentSize.store(size);
}

QDateTime QELItem::GetCreatedDate() const
{
    QMutexLocker l(&m_fieldMutex);
    return m_created;
}

QDateTime QELItem::GetModifiedDate() const
{
    QMutexLocker l(&m_fieldMutex);
    return m_modified;
}

void QELItem::SetCreatedDate(const QDateTime &date)
{
    {
        QMutexLocker l(&m_fieldMutex);
        m_created = date;
    }
    // Each level raises its parent only when the parent's date is earlier. A file given a later
    // date than its folder pulls that folder up, then the folder's parent, and so on until an
    // ancestor is already as late.
    if (parent && parent->GetCreatedDate() < date)
        parent->SetCreatedDate(date);
}

void QELItem::SetModifiedDate(const QDateTime &date)
{
    {
        QMutexLocker l(&m_fieldMutex);
        m_modified = date;
    }
    // Unlike the created date, every ancestor up to the root takes this date, even one whose own
    // date is later.
    if (parent)
        parent->SetModifiedDate(date);
}

void QELItem::SetOwnModifiedDate(const QDateTime &date)
{
    QMutexLocker l(&m_fieldMutex);
    m_modified = date;
}

void QELItem::setDatesDirect(const QDateTime &created, const QDateTime &modified)
{
    QMutexLocker l(&m_fieldMutex);
    m_created = created;
    m_modified = modified;
}

QString QELItem::GetFullPath() const
{
    const QString name = GetName();
    if (!parent)
        return name;
    const QString p = parent->GetFullPath();
    // An ancestor with an empty path adds no leading slash. Under an empty-named root, folder "A"
    // and file "b" give "A/b"; under a root named "R" they give "R/A/b".
    return p.isEmpty() ? name : p + QLatin1Char('/') + name;
}

QString QELItem::GetFullDisplayPath() const
{
    const QString name = GetDisplayName();
    if (!parent)
        return name;
    const QString p = parent->GetFullDisplayPath();
    return p.isEmpty() ? name : p + QLatin1Char('/') + name;
}

QString QELItem::GetParentPath() const
{
    return parent ? parent->GetFullPath() : QString();
}

int QELItem::getVault(QELItem **vault) const
{
    // The search starts with this item itself, so a vault finds itself.
    for (const QELItem *it = this; it; it = it->parent) {
        if (it->GetClassID() == 3) {
            if (vault)
                *vault = const_cast<QELItem *>(it);
            return 0;
        }
    }
    return 1;
}

bool QELItem::ParentLocked(bool, int) const
{
    // Every guard takes the item's own lock; the lock is re-entrant, so nested
    // operations on the same thread need nothing more.
    return false;
}

bool QELItem::isLocked(bool write, int timeout) const
{
    // On success the lock stays held and the caller must release it with unlockItem; on failure
    // nothing is held and the exception ends the operation. False means "go ahead", not "free".
    const bool got = write ? m_lock.tryLockForWrite(timeout) : m_lock.tryLockForRead(timeout);
    if (!got)
        throw QELException(QEL_ITEM_LOCKED);
    return false;
}

void QELItem::unlockItem() const
{
    m_lock.unlock();
}

bool QELItem::canDelete() const
{
    return true;
}

void QELItem::serialize(QDataStream &out)
{
    QString name;
    QUuid id;
    QDateTime created, modified;
    {
        // The four fields are copied in one locked step so the record shows a single moment; the
        // stream is written after the lock is released.
        QMutexLocker l(&m_fieldMutex);
        name = m_name;
        id = m_id;
        created = m_created;
        modified = m_modified;
    }
    // The order here must match deserialize plus the reader's own reading of class and parent
    // path. The sizes go out as signed 64-bit values.
    out << qint32(GetClassID()) << GetParentPath() << name << id << qint64(m_originalSize.load())
        << qint64(m_currentSize.load()) << created << modified;
}

bool QELItem::deserialize(QDataStream &in, unsigned int, QString *readName)
{
    QString name;
    QUuid id;
    qint64 original = 0, current = 0;
    in >> name >> id >> original >> current;
    bool badDate = false;
    const QDateTime created = StoredDate::readDateTime(in, &badDate);
    const QDateTime modified = StoredDate::readDateTime(in, &badDate);
    // A single status check after all reads catches a truncated or short record, whichever field
    // ran out.
    if (in.status() != QDataStream::Ok)
        throw QELException(
            QCoreApplication::translate("MainWindowClass", "The vault index is damaged."));
    if (readName)
        *readName = name;
    // Names become disk and drive paths later: an index must not smuggle in
    // "..", a separator or a NUL.
    if (!QELItemNameValidator::isPathComponent(name)) {
        // The hex form shows control characters and separators that would not print.
        QELLOG(Error) << "vault index: item with an unusable name left out"
                      << name.toUtf8().toHex();
        return false;
    }
    if (badDate)
        QELLOG(Warning) << "vault index: damaged date of" << name << "read as none";
    // SetName tells a parent already set; an item not yet in its parent's index is left alone by
    // childRenamed. setDatesDirect is used below so that no ancestor's dates move while the index
    // is read.
    SetName(name);
    SetId(id);
    m_originalSize.store(quint64(original));
    m_currentSize.store(quint64(current));
    setDatesDirect(created, modified);
    return true;
}

// A leaf keeps no name index, so nothing needs updating.
void QELItem::childRenamed(QELItem *, const QString &) {}
