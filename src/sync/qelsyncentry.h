#pragma once

#include <QDataStream>
#include <QList>
#include <QString>
#include <QUuid>

// One pairing of a vault folder with a folder on a computer's disk. Entries
// are the same peer when their ids are equal; the strings are not compared.
struct QELSyncEntry {
    QUuid id;
    QString hostName;    // the short host name of the computer that made it
    QString diskFolder;  // absolute disk path, as the folder chooser gave it
    QString vaultFolder; // "/" or "/A/B" inside the vault

    bool operator==(const QELSyncEntry &other) const { return id == other.id; }
    bool operator!=(const QELSyncEntry &other) const { return !(*this == other); }

    // Whether the three strings equal these (exactly, letter case counts).
    bool sameStrings(const QString &host, const QString &disk, const QString &vault) const
    {
        return hostName == host && diskFolder == disk && vaultFolder == vault;
    }

    // The payload of synclist.dat: u32 count, then the entries. Reading keeps
    // every whole entry before the count or the end of the bytes; a damaged
    // string ends the list there.
    static QByteArray encodeList(const QList<QELSyncEntry> &list);
    static QList<QELSyncEntry> decodeList(const QByteArray &payload);
};

// Stream form: the uuid's 16 bytes, then the three strings.
QDataStream &operator<<(QDataStream &out, const QELSyncEntry &entry);
QDataStream &operator>>(QDataStream &in, QELSyncEntry &entry);
