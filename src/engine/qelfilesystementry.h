#pragma once

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

#include "engine/qelcipher.h"
#include "engine/qelkey.h"
#include "engine/qelvaulttype.h"

// One record of the vault list: where a vault's folder lies and its key.
struct QELFileSystemEntry {
    QUuid id;
    QString deviceId; // flash drive: USB serial; local disk: host name; network: empty
    QString name;
    QString path; // flash drive: relative to the drive's mount point; else the full path
    QELVaultType type = QELVaultUndefined;
    QELCipher cipher = QELCipher(0);
    QELKey key;
};

using QELFileSystemEntryList = QList<QELFileSystemEntry>;

// Entry record: QUuid id, QString deviceId, name, path, qint32 type,
// QByteArray key, qint32 cipher.
QDataStream &operator<<(QDataStream &out, const QELFileSystemEntry &entry);
QDataStream &operator>>(QDataStream &in, QELFileSystemEntry &entry);

// The list: quint32 count, then the entries. The reader refuses a count that
// the remaining bytes cannot hold and sets the stream's status on any error,
// leaving the list empty; it never reserves memory from the stored count.
QDataStream &operator<<(QDataStream &out, const QELFileSystemEntryList &list);
QDataStream &operator>>(QDataStream &in, QELFileSystemEntryList &list);

// Registers QELFileSystemEntryList with the meta-type system under that name,
// with its stream operators, so that it can travel in a QVariant and through
// the settings file. Registering again changes nothing.
void registerFileSystemEntryListMetaType();

Q_DECLARE_METATYPE(QELFileSystemEntryList)
