#pragma once

#include <QtGlobal>
#include <cstddef>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// AES-128 encryption of whole blocks through OpenSSL's EVP interface, and the
// counter-mode keystream that every stored format of the engine is built on.
//
// One object owns one EVP context and is used by one thread at a time; keys
// are used on several threads at once, so every caller makes its own.
class QELAes
{
public:
    // key: 16 bytes (AES-128). isValid() is false when OpenSSL refused the key.
    explicit QELAes(const unsigned char *key);
    ~QELAes();
    QELAes(const QELAes &) = delete;
    QELAes &operator=(const QELAes &) = delete;

    bool isValid() const { return m_ctx != nullptr; }

    // Encrypts `blocks` 16-byte blocks; in and out may be the same buffer.
    bool encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks);

    // XORs `len` bytes of data with the keystream
    //     S(b) = XOR over m of E((prefix || BE64(b)) XOR masks[m])
    // starting at byte `offset` (0..15) of block `block`. The block index is a
    // 64-bit counter; it wraps without touching the prefix. At most MaxStreams
    // masks. Returns false only when OpenSSL fails (data is then undefined).
    static constexpr int MaxStreams = 8;
    bool applyKeystream(const unsigned char *prefix, const unsigned char (*masks)[16], int streams,
                        quint64 block, unsigned offset, unsigned char *data, size_t len);

private:
    EVP_CIPHER_CTX *m_ctx = nullptr;
};
