#pragma once

#include "engine/qelcipher.h"

#include <QString>

// Name and key length of one cipher value. Values outside 1..4 are logged as
// "unknown cipher" and report an empty name and a length of 0.
class QELCipherProps
{
public:
    explicit QELCipherProps(QELCipher cipher);

    int lengthInBits() const { return m_bits; }
    int lengthInBytes() const { return m_bits / 8; }
    // Keystream layers of the encrypted container: 1, 2, 4 or 8 (0 if invalid).
    int layers() const { return m_bits / 128; }
    QString toString() const { return m_name; }
    bool isValid() const { return m_bits > 0; }

    // True for the values a stored file may carry (1..4); logs nothing.
    static bool isValid(int cipher)
    {
        return cipher >= QELCipherAES128 && cipher <= QELCipherAES1024;
    }
    // Key-material bytes of a valid cipher (16, 32, 64, 128), else 0; logs nothing.
    static int bytesOf(int cipher) { return isValid(cipher) ? (16 << (cipher - 1)) : 0; }

private:
    QString m_name;
    int m_bits = 0;
};
