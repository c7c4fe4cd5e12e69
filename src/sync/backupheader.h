#pragma once

#include <QByteArray>
#include <QString>

class QDataStream;

// The fields of a backup header (vaultinfo.dat, and the start of a one-file
// backup), as far as the readers need them.
struct BackupHeader {
    qint32 version = 0;
    QByteArray iv;
    quint32 check = 0;
    QByteArray wrappedKey;
    QString name;
};

// Reads the header fields from the stream, checking every length against
// the bytes left: 0 read, 2 version is not 1, 3 damaged or cut short (a key
// that is not 128 bytes, a length past the end). The IV length is not tested.
int parseBackupHeader(QDataStream &in, BackupHeader &header);

// The stream's string and byte-array forms with their lengths checked
// against `max` and the bytes left before anything is allocated (a null
// value, length 0xFFFFFFFF, reads as empty).
bool readBackupBytes(QDataStream &in, QByteArray &out, quint32 max);
bool readBackupString(QDataStream &in, QString &out, quint32 maxBytes);
