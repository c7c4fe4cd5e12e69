#pragma once

#include "engine/qelcipher.h"

class QELCiphers
{
public:
    // The cipher of new vaults, of the vault list and the default of the
    // encryption-method setting: "AES512".
    static QELCipher platform_preferred_cipher() { return QELCipherAES512; }
};
