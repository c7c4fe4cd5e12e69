#include "qelaes.h"

#include "core/qellogger.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace
{

// Fetched once per process: the implicit fetch behind EVP_aes_128_ecb() costs a
// lookup on every initialisation. EVP_CIPHER objects may be shared by threads.
const EVP_CIPHER *aes128Ecb()
{
    static const EVP_CIPHER *cipher = [] {
        const EVP_CIPHER *c = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
        return c ? c : EVP_aes_128_ecb();
    }();
    return cipher;
}

inline quint64 load64(const unsigned char *p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return v;
}

inline void store64(unsigned char *p, quint64 v)
{
    std::memcpy(p, &v, 8);
}

// 16 bytes at a time; memcpy keeps unaligned access defined and compiles to
// one vector load or store.
typedef quint64 Vec16 __attribute__((vector_size(16)));

inline Vec16 load128(const unsigned char *p)
{
    Vec16 v;
    std::memcpy(&v, p, 16);
    return v;
}

inline void store128(unsigned char *p, Vec16 v)
{
    std::memcpy(p, &v, 16);
}

inline quint64 toBigEndian64(quint64 v)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return __builtin_bswap64(v);
#else
    return v;
#endif
}

// Blocks per batch and stream: 8 streams x 256 blocks = 32 KiB of counters.
constexpr size_t kBatch = 256;

} // namespace

QELAes::QELAes(const unsigned char *key)
{
    m_ctx = EVP_CIPHER_CTX_new();
    if (!m_ctx)
        return;
    if (EVP_EncryptInit_ex(m_ctx, aes128Ecb(), nullptr, key, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(m_ctx, 0) != 1) {
        QELLOG(Error) << "AES key set-up failed";
        EVP_CIPHER_CTX_free(m_ctx);
        m_ctx = nullptr;
    }
}

QELAes::~QELAes()
{
    // Frees and cleanses the key schedule.
    EVP_CIPHER_CTX_free(m_ctx);
}

bool QELAes::encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks)
{
    if (!m_ctx)
        return false;
    while (blocks > 0) {
        const size_t n = std::min<size_t>(blocks, 1 << 20);
        int outl = 0;
        if (EVP_EncryptUpdate(m_ctx, out, &outl, in, int(n * 16)) != 1 || size_t(outl) != n * 16)
            return false;
        in += n * 16;
        out += n * 16;
        blocks -= n;
    }
    return true;
}

bool QELAes::applyKeystream(const unsigned char *prefix, const unsigned char (*masks)[16],
                            int streams, quint64 block, unsigned offset, unsigned char *data,
                            size_t len)
{
    if (!m_ctx || streams < 1 || streams > MaxStreams || offset > 15)
        return false;
    alignas(16) unsigned char buf[MaxStreams * kBatch * 16];
    quint64 hi[MaxStreams];
    quint64 lo[MaxStreams];
    size_t used = 0;
    const quint64 p = load64(prefix);
    for (int s = 0; s < streams; ++s) {
        hi[s] = p ^ load64(masks[s]);
        lo[s] = load64(masks[s] + 8);
    }

    while (len > 0) {
        const size_t needed = (offset + len + 15) / 16;
        const size_t nb = std::min(needed, kBatch);
        for (int s = 0; s < streams; ++s) {
            unsigned char *c = buf + size_t(s) * nb * 16;
            for (size_t k = 0; k < nb; ++k, c += 16) {
                store64(c, hi[s]);
                store64(c + 8, toBigEndian64(block + k) ^ lo[s]);
            }
        }
        used = std::max(used, size_t(streams) * nb * 16);
        if (!encryptBlocks(buf, buf, size_t(streams) * nb)) {
            OPENSSL_cleanse(buf, used);
            return false;
        }
        // Fold the streams into the first one.
        for (int s = 1; s < streams; ++s) {
            const unsigned char *src = buf + size_t(s) * nb * 16;
            for (size_t i = 0; i < nb; ++i)
                store128(buf + i * 16, load128(buf + i * 16) ^ load128(src + i * 16));
        }
        const size_t n = std::min(nb * 16 - offset, len);
        const unsigned char *ks = buf + offset;
        size_t i = 0;
        for (; i + 16 <= n; i += 16)
            store128(data + i, load128(data + i) ^ load128(ks + i));
        for (; i + 8 <= n; i += 8)
            store64(data + i, load64(data + i) ^ load64(ks + i));
        for (; i < n; ++i)
            data[i] ^= ks[i];
        data += n;
        len -= n;
        block += nb;
        offset = 0;
    }
    // The keystream is as secret as the data it protects.
    OPENSSL_cleanse(buf, used);
    return true;
}
