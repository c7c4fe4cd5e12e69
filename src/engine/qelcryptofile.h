#pragma once

#include "engine/qelcipher.h"
#include "engine/qelkey.h"

#include <QByteArray>
#include <QFile>
#include <memory>

class QELAes;

// The encrypted container: a file that encrypts everything written after a
// short header and decrypts everything read, so that a QDataStream can be put
// on it as on a plain file. Used for index.dat, filesystem.dat and the
// synchronisation files.
//
// Layout (header integers raw little-endian):
//   0  4  magic 0xA1B4C3D2 (D2 C3 B4 A1)
//   4  4  version (u32), 1 for every file written
//   8  4  cipher (i32, 1..4)
//   12 8  IV, plain, new on every write
//   20 4  key check: the magic under the layered transform at position 20
//   24 .. payload, layered transform at absolute file positions
// There is no length field and no authentication: the header only tells
// whether the key is right.
//
// Writing replaces the file atomically: the bytes go to a temporary sibling
// that close() or commit() renames over the file once everything was written
// and synced; on any write failure the old file stays as it was. A writer
// holds a lock on its temporary file, and a successful commit removes the
// temporary siblings that crashed writers left. While open
// for writing, fileName() is the temporary file's; targetFileName() is the
// container's. Writes are collected up to 64 KiB before they reach the disk,
// so a failure of the last ones shows only in commit(): writers check its
// result (and their stream's status), not just call close().
//
// Random access works anywhere in the payload: every byte is transformed at
// its absolute position.
class QELCryptoFile : public QFile
{
public:
    enum Result {
        Ok = 0,           // open, positioned at 24
        OpenFailed = 1,   // the file could not be opened (or its header written)
        Unreadable = 2,   // reading: cut inside the header or a cipher outside 1..4;
                          // writing: no random IV
        NotContainer = 3, // the first 4 bytes are not the magic
        WrongKey = 4,     // the key check failed (or the key is too short)
        BadMode = 5       // neither reading nor writing, or unusable arguments; never opened
    };

    static constexpr quint32 Magic = 0xA1B4C3D2u;
    static constexpr int HeaderSize = 24;

    explicit QELCryptoFile(const QString &name);
    ~QELCryptoFile() override;

    // Opens for writing when mode has WriteOnly (the header gets *cipher and
    // *version), else for reading when it has ReadOnly (*cipher and *version
    // receive the header's values; the header's cipher is the one used).
    int open(QIODevice::OpenMode mode, QELCipher *cipher, QELKey key, unsigned int *version);
    int open(QIODevice::OpenMode mode, QELCipher cipher, QELKey key, unsigned int version);

    // Writing: makes the written file the container (sync, rename) and closes.
    // False, with the old file kept and the temporary file removed, when any
    // write failed or the file could not be replaced. Reading: closes; true.
    bool commit();
    // Writing: drops what was written and keeps the old file.
    void cancelWriting();
    // Writing: commit(). Callers that must know the outcome call commit().
    void close() override;

    QString targetFileName() const { return m_target.isEmpty() ? fileName() : m_target; }
    // Reading: true once a read of the file failed (an I/O error, not the
    // end of the file). Qt's error() does not see it.
    bool readFailed() const { return m_readFailed; }

    // Removes temporary siblings of target (".<name>.<8 hex>.tmp") that a
    // crash left behind; a sibling that a live writer holds is kept.
    static void removeStaleSiblings(const QString &target);

    // These first write out what is collected (see readData/writeData).
    bool seek(qint64 pos) override;
    qint64 size() const override;
    bool resize(qint64 sz) override;
    bool flush();

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    int openForWriting(QIODevice::OpenMode mode, QELCipher cipher, const QELKey &key,
                       unsigned int version);
    int openForReading(QIODevice::OpenMode mode, QELCipher *cipher, const QELKey &key,
                       unsigned int *version);
    bool setUpKey(QELCipher cipher, const QELKey &key);
    void resetKey();
    void discardTemporary();
    bool flushPending();
    void dropReadAhead();
    bool rawWrite(qint64 at, const char *data, qint64 len);
    qint64 rawRead(qint64 at, char *data, qint64 len);
    bool decrypt(qint64 at, char *data, qint64 len);

    bool m_encrypt = false;
    bool m_writeFailed = false;
    bool m_readFailed = false;
    int m_layers = 0;
    unsigned char m_iv[8] = {};
    QByteArray m_material;
    std::unique_ptr<QELAes> m_aes;
    QString m_target;     // set while writing to a temporary sibling
    QByteArray m_pending; // encrypted bytes not yet written, for m_pendingAt on
    qint64 m_pendingAt = 0;
    QByteArray m_readAhead; // decrypted bytes of the file from m_readAheadAt on
    qint64 m_readAheadAt = 0;
};
