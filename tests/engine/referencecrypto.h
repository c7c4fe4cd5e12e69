/*
 * Each keystream block is AES-128-ECB, under the first 16 key bytes, of a counter: the first 8 IV
 * bytes followed by the big-endian block number. Cipher 1 uses that output directly. Other ciphers
 * XOR it with a second AES of the counter whitened by key bytes. The layered form XORs one output
 * per 16 key bytes. transform XORs data with the block covering each position.
 */
#pragma once
// A slow, byte-at-a-time reference of the keystream constructions, written
// straight from their definitions with one AES block per EVP call. The engine
// is checked against it at many positions.

#include "engine/qelcipherprops.h"

#include <QByteArray>
#include <openssl/evp.h>

namespace Ref
{

inline QByteArray aes(const QByteArray &key, const QByteArray &block)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                       reinterpret_cast<const unsigned char *>(key.constData()), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    // Padding is off and one 16-byte block goes in, so only the first 16 bytes of out are filled
    // and returned.
    unsigned char out[32];
    int outl = 0;
    EVP_EncryptUpdate(ctx, out, &outl, reinterpret_cast<const unsigned char *>(block.constData()),
                      16);
    EVP_CIPHER_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char *>(out), 16);
}

inline QByteArray xorBytes(QByteArray a, const QByteArray &b)
{
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        a[i] = char(a[i] ^ b[i]);
    return a;
}

// prefix (8 bytes) || BE64(b)
inline QByteArray ctr(const QByteArray &prefix, quint64 b)
{
    QByteArray c = prefix.left(8);
    for (int i = 7; i >= 0; --i)
        c.append(char(b >> (8 * i)));
    return c;
}

inline QByteArray blockKeystream(quint64 b, const QByteArray &iv, int cipher, const QByteArray &key)
{
    const QByteArray k = key.left(16);
    const QByteArray c = ctr(iv, b);
    if (cipher == 1)
        return aes(k, c);
    const int n = QELCipherProps::bytesOf(cipher);
    // For a 32-byte cipher n is 32, so the counter is whitened with key bytes 16 to 31.
    return xorBytes(aes(k, c), aes(k, xorBytes(c, key.mid(n - 16, 16))));
}

inline QByteArray layeredKeystream(quint64 b, const QByteArray &iv, int layers,
                                   const QByteArray &key)
{
    QByteArray s(16, 0);
    for (int i = 0; i < layers; ++i) {
        // Layer 0 uses the IV prefix as is; layer i XORs it with key bytes 16i to 16i+7, so layers
        // differ only in counter prefix and share the AES key.
        const QByteArray prefix = i == 0 ? iv.left(8) : xorBytes(iv.left(8), key.mid(16 * i, 8));
        s = xorBytes(s, aes(key.left(16), ctr(prefix, b)));
    }
    return s;
}

// Transforms data whose first byte sits at position pos.
inline QByteArray transform(QByteArray data, quint64 pos, const QByteArray &iv, int cipher,
                            const QByteArray &key, bool layered)
{
    // Starting at ~0 forces a keystream on the first byte. With pos 30, bytes at 30 and 31 use
    // block 1 at offsets 14 and 15, and byte 32 switches to block 2 at offset 0.
    quint64 current = ~quint64(0);
    QByteArray s;
    for (int i = 0; i < data.size(); ++i) {
        const quint64 p = pos + quint64(i);
        if (p / 16 != current) {
            current = p / 16;
            s = layered ? layeredKeystream(current, iv, QELCipherProps::bytesOf(cipher) / 16, key)
                        : blockKeystream(current, iv, cipher, key);
        }
        data[i] = char(data[i] ^ s[int(p % 16)]);
    }
    return data;
}

} // namespace Ref
