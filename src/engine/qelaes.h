#pragma once

#include <QtGlobal>
#include <cstddef>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// AES-128 encryption of whole blocks through OpenSSL's EVP interface, and the
// counter-mode keystream that every stored format of the engine is built on.
//
// One object owns its EVP contexts (the key schedule is made once, in the
// constructor) and is used by one thread at a time; keys are used on several
// threads at once, so every caller makes its own. Long runs of data should go
// through one object rather than one per call.
class QELAes
{
public:
    // key: 16 bytes (AES-128). isValid() is false when OpenSSL refused the key.
    explicit QELAes(const unsigned char *key);
    ~QELAes();
    QELAes(const QELAes &) = delete;
    QELAes &operator=(const QELAes &) = delete;

    bool isValid() const { return m_ecb != nullptr; }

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
    bool counterMode(const unsigned char *counter, unsigned char *data, size_t len);
    bool permutedCounterMode(const unsigned char *counter, quint64 mask, quint64 block,
                             unsigned char *data, size_t blocks);
    bool oneBlock(const unsigned char (*counters)[16], int streams, quint64 block,
                  unsigned char *keystream);

    bool ensureCounterContext();

    EVP_CIPHER_CTX *m_ecb = nullptr;
    // Made on first use: short transforms (header fields) need only m_ecb.
    EVP_CIPHER_CTX *m_ctr = nullptr;
    unsigned char m_key[16];
};
