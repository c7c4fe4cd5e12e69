#pragma once

#include <QByteArray>
#include <QString>

#include "engine/qelcipher.h"
#include "engine/qelkey.h"

// Whole-payload access to encrypted container files, shared by the vault
// index and the vault list.
//
// Writing never touches the target until the new file is complete: the
// container writes a temporary sibling, and only a write whose every byte
// reached the disk replaces the target (rename(2)). A failure leaves the old
// file whole and is reported.
class QELContainerIO
{
public:
    struct WriteResult {
        bool opened = false; // false: openCode holds the container's result
        int openCode = 0;
        bool committed = false;
        QString error; // the file's error text
        bool ok() const { return opened && committed; }
    };

    // Writes the payload as a container of version 1 over target. An
    // ownerOnly file is readable and writable by the user alone (0600);
    // otherwise it keeps the old file's permissions.
    static WriteResult write(const QString &target, QELCipher cipher, const QELKey &key,
                             const QByteArray &payload, bool ownerOnly = false);

    // Reads the whole payload. Returns the container's open result (0 ok,
    // 1 not opened, 2 short or damaged header, 3 not a container, 4 wrong
    // key), or 15 when reading the payload failed.
    static int read(const QString &path, const QELKey &key, QByteArray *payload,
                    QELCipher *cipher = nullptr, unsigned int *version = nullptr);
};
