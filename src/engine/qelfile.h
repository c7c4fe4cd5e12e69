#pragma once

#include <QFile>

#include <memory>

#include "engine/qelitem.h"

class QELCryptoThread;
class QFileInfo;

// A file item. Its content lives encrypted in the vault's folder, in the
// user-file format (512-byte header, then the content), at
// <vault folder>/<hh>/<32 hex digits of the id>.
class QELFile : public QELItem
{
    Q_OBJECT
public:
    // An item named "file" (the index reader fills in its record). Throws
    // "File without a container." for a null parent.
    explicit QELFile(QELItem *parent);
    // For the index reader: no id and no dates until the record fills them.
    QELFile(QELItem *parent, Unstamped);
    // A new item for a disk file: named after the source's last component,
    // made unique in the parent; the folder of the encrypted copy is created.
    QELFile(QELItem *parent, const QString &sourcePath);
    // The same with a look at the source already taken.
    QELFile(QELItem *parent, const QFileInfo &source);
    ~QELFile() override;

    int GetClassID() const override { return 1; }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }

    // The encrypted copy's path; empty when the item lies in no vault or the
    // vault's folder is not known.
    QString getFullPhysicalFileName() const;
    // The path of the copy of an item with that id in a vault folder.
    static QString physicalFileName(const QString &vaultFolder, const QUuid &id);

    // Whole-file transfer. A failed encryption throws "Encryption failed."
    // and leaves the item and any previous copy as they were.
    virtual void encrypt(const QString &sourcePath);
    virtual void decrypt(const QString &destinationPath);
    virtual void encrypt(const QString &sourcePath, QELCryptoThread *worker);
    // The same with a look at the source already taken (its size and dates
    // are those of that look).
    void encrypt(const QFileInfo &source, QELCryptoThread *worker);
    virtual void decrypt(const QString &destinationPath, QELCryptoThread *worker);

    // Random access for the mounted drive. Content position p is byte p + 512
    // of the copy.
    bool open(QIODevice::OpenMode mode);
    qint64 read(char *data, unsigned int length);
    qint64 write(char *data, unsigned int length);
    bool seek(unsigned long long position);
    qint64 pos() const;
    bool resize(unsigned long long length);
    void close();
    // Stamps the dates and marks the vault for saving now, as close() does
    // after a change, and keeps the file open (close() then stamps nothing
    // more unless it changes again).
    void commitChanges();
    bool isOpen() const { return m_file && m_file->isOpen(); }
    QIODevice::OpenMode openMode() const
    {
        return m_file ? m_file->openMode() : QIODevice::OpenMode(QIODevice::NotOpen);
    }

private:
    bool vaultKey(class QELVault **vault) const;
    bool writeZeros(QFile &file, qint64 from, qint64 to, const unsigned char *iv,
                    class QELVault *vault);
    void updateSizesFromCopy(const QString &copy);
    // Created and modified dates from a source file's (cached) metadata.
    void setSourceDates(const QFileInfo &source);
    // The copy's folder was made by the constructor, so the first encryption
    // need not make it again.
    bool m_folderMade = false;

    unsigned char m_iv[16] = {};
    // Made by the first open(): most items of a vault are never opened, and
    // a file object costs more than the rest of the item.
    std::unique_ptr<QFile> m_file;
    bool m_changed = false; // written or resized since open
};
