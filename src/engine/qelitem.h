#pragma once

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUuid>
#include <atomic>

#include "core/rwlock.h"

class QDataStream;

// The base of every node of the item tree: vaults, folders and files.
//
// Items are always created without a QObject parent: the tree owns them (each
// container's child list). The name, sizes and dates are read and written from
// several threads (the GUI, the drive server, background jobs), so the sizes
// are atomic and the name and dates sit behind a small per-item mutex. The
// structure of the tree is guarded by each item's RWLock through TryLocker.
class QELItem : public QObject
{
    Q_OBJECT
public:
    explicit QELItem(const QString &name);
    // An item whose id and dates are left empty, for the index reader, which
    // fills them from the record at once (stamping the current local time
    // costs a time-zone lookup per item).
    struct Unstamped {
    };
    QELItem(const QString &name, Unstamped);
    ~QELItem() override;

    QString GetName() const;
    QString GetDisplayName() const;
    // Sets the name without any check; renaming with the uniqueness rules goes
    // through the container's renameItem.
    void SetName(const QString &name);

    QUuid GetId() const;
    void SetId(const QUuid &id);

    virtual quint64 GetOriginalSize() const;
    virtual quint64 GetCurrentSize() const;
    void SetOriginalSize(quint64 size);
    void SetCurrentSize(quint64 size);

    QDateTime GetCreatedDate() const;
    QDateTime GetModifiedDate() const;
    // Sets the created date and raises every ancestor's earlier created date.
    void SetCreatedDate(const QDateTime &date);
    // Sets the modified date of this item and of every ancestor up to the root.
    void SetModifiedDate(const QDateTime &date);
    // Sets the modified date of this item alone (a date set by a program, as
    // touch does; the folders above keep theirs).
    void SetOwnModifiedDate(const QDateTime &date);

    virtual QString GetFullDisplayPath() const;
    virtual QString GetFullPath() const;
    QString GetParentPath() const;

    // Finds the nearest item of class 3 (a vault), starting with this item.
    // 0 and the vault through the pointer, or 1 when there is none.
    int getVault(QELItem **vault) const;

    // The two queries of the tree guard (see TryLocker).
    bool ParentLocked(bool write, int timeout) const;
    virtual bool isLocked(bool write, int timeout) const;
    // Releases one level of this item's lock taken through isLocked.
    void unlockItem() const;

    virtual int GetClassID() const = 0;
    virtual bool canAddVault() const = 0;
    virtual bool canAddFolder() const = 0;
    virtual bool canAddFile() const = 0;
    virtual bool canDelete() const;

    // The item record: class, parent path, name, id, sizes, dates.
    virtual void serialize(QDataStream &out);
    // Reads name, id, sizes and dates (the reader has taken class and parent
    // path). Throws QELException for a damaged record. False when the whole
    // record was read but its name cannot be one path component: the caller
    // leaves that item out. A date that is no real date reads as null.
    // readName, when given, receives the name as the record holds it.
    virtual bool deserialize(QDataStream &in, unsigned int version, QString *readName = nullptr);

    // The container that holds this item; not owned. Read directly by the
    // rest of the engine and the views.
    QELItem *parent = nullptr;

protected:
    // Called on the parent when a child's name changed (keeps its name index).
    virtual void childRenamed(QELItem *child, const QString &oldName);
    // The raw size fields (a container's own fields, not the sums).
    quint64 originalSizeField() const { return m_originalSize.load(); }
    quint64 currentSizeField() const { return m_currentSize.load(); }
    void setDatesDirect(const QDateTime &created, const QDateTime &modified);

private:
    mutable QMutex m_fieldMutex; // name, id and dates
    QString m_name;
    QUuid m_id;
    std::atomic<quint64> m_originalSize{0};
    std::atomic<quint64> m_currentSize{0};
    QDateTime m_created;
    QDateTime m_modified;
    mutable RWLock m_lock;

    friend class QELItemContainer;
    friend class QELFile;
};
