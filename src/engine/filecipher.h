#pragma once

#include "engine/qelcipher.h"
#include "engine/qelkey.h"

#include <QString>

// Whole-file encryption into the user-file format and back, synchronously on
// the caller's thread (no progress, no cancel). See QELCrypto for the format.
//
// The destination is written to a temporary sibling and only replaces the
// destination path when everything was written: on any failure an existing
// file there keeps its content and no partial output is left behind.
class FileCipher
{
public:
    enum Result {
        Ok = 0,
        NoIv = 2,        // encrypt: the random source failed
        BadHeader = 2,   // decrypt: no header (shorter than 512 bytes), another
                         // version or another cipher
        HeaderWrite = 3, // encrypt: the header could not be written (or the
                         // cipher or key cannot be used)
        IoError = 4      // a read or write failed; nothing was left behind
    };

    // Throws QELException "cannot open file for read <source>" or "cannot
    // open file for write <destination>" when a file cannot be opened.
    static int encryptFile(const QString &source, const QString &destination, QELCipher cipher,
                           QELKey key);
    static int decryptFile(const QString &source, const QString &destination, QELCipher cipher,
                           QELKey key);
};
