#include "qelaes.h"

#include "core/qellogger.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace
{

// Fetched once per process: the implicit fetch behind EVP_aes_128_*() costs a
// lookup on every initialisation. EVP_CIPHER objects may be shared by threads.
const EVP_CIPHER *aes128Ecb()
{
    static const EVP_CIPHER *cipher = [] {
        const EVP_CIPHER *c = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
        return c ? c : EVP_aes_128_ecb();
    }();
    return cipher;
}

const EVP_CIPHER *aes128Ctr()
{
    static const EVP_CIPHER *cipher = [] {
        const EVP_CIPHER *c = EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
        return c ? c : EVP_aes_128_ctr();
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

inline quint64 readBE64(const unsigned char *p)
{
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

inline void writeBE64(unsigned char *p, quint64 v)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = uchar(v);
        v >>= 8;
    }
}

// Blocks of keystream made at a time for a stream whose counter is not a
// plain count (32 KiB, stays in the first-level cache with the data).
constexpr size_t kWindow = 2048;
// Blocks per EVP call: its length is an int.
constexpr size_t kMaxCall = size_t(1) << 26;

} // namespace

QELAes::QELAes(const unsigned char *key)
{
    std::memcpy(m_key, key, sizeof m_key);
    m_ecb = EVP_CIPHER_CTX_new();
    if (!m_ecb)
        return;
    if (EVP_EncryptInit_ex(m_ecb, aes128Ecb(), nullptr, key, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(m_ecb, 0) != 1) {
        QELLOG(Error) << "AES key set-up failed";
        EVP_CIPHER_CTX_free(m_ecb);
        m_ecb = nullptr;
    }
}

QELAes::~QELAes()
{
    // Frees and cleanses the key schedules.
    EVP_CIPHER_CTX_free(m_ecb);
    EVP_CIPHER_CTX_free(m_ctr);
    OPENSSL_cleanse(m_key, sizeof m_key);
}

bool QELAes::ensureCounterContext()
{
    if (m_ctr)
        return true;
    m_ctr = EVP_CIPHER_CTX_new();
    if (m_ctr && EVP_EncryptInit_ex(m_ctr, aes128Ctr(), nullptr, m_key, nullptr) == 1)
        return true;
    QELLOG(Error) << "AES key set-up failed";
    EVP_CIPHER_CTX_free(m_ctr);
    m_ctr = nullptr;
    return false;
}

bool QELAes::encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks)
{
    if (!m_ecb)
        return false;
    while (blocks > 0) {
        const size_t n = std::min<size_t>(blocks, 1 << 20);
        int outl = 0;
        if (EVP_EncryptUpdate(m_ecb, out, &outl, in, int(n * 16)) != 1 || size_t(outl) != n * 16)
            return false;
        in += n * 16;
        out += n * 16;
        blocks -= n;
    }
    return true;
}

// XORs whole blocks with E(counter), E(counter + 1), ..., counter = the 8
// bytes at `counter` || BE64 of the block index at `counter` + 8. The index
// wraps within its 64 bits: OpenSSL's counter would carry into the prefix, so
// a run that crosses the wrap is cut there.
bool QELAes::counterMode(const unsigned char *counter, unsigned char *data, size_t len)
{
    unsigned char iv[16];
    std::memcpy(iv, counter, 16);
    quint64 block = readBE64(iv + 8);
    size_t blocks = len / 16;
    bool ok = ensureCounterContext();
    while (ok && blocks > 0) {
        size_t n = std::min(blocks, kMaxCall);
        const quint64 beforeWrap = quint64(0) - block; // 0: a whole turn ahead
        if (beforeWrap != 0 && beforeWrap < n)
            n = size_t(beforeWrap);
        writeBE64(iv + 8, block);
        int outl = 0;
        ok = EVP_EncryptInit_ex(m_ctr, nullptr, nullptr, nullptr, iv) == 1 &&
             EVP_EncryptUpdate(m_ctr, data, &outl, data, int(n * 16)) == 1 &&
             size_t(outl) == n * 16;
        data += n * 16;
        blocks -= n;
        block += n;
    }
    OPENSSL_cleanse(iv, sizeof iv);
    return ok;
}

// XORs whole blocks b = block, block + 1, ... with E(prefix || BE64(b ^ mask)).
// Over a run of 2^k blocks aligned on 2^k, b ^ mask runs through an aligned
// range of 2^k counters in another order: that range is made in counter mode
// in one call, and each block takes its own place of it.
bool QELAes::permutedCounterMode(const unsigned char *counter, quint64 mask, quint64 block,
                                 unsigned char *data, size_t blocks)
{
    alignas(16) unsigned char ks[kWindow * 16];
    unsigned char iv[16];
    std::memcpy(iv, counter, 8);
    size_t used = 0;
    bool ok = ensureCounterContext();
    while (ok && blocks > 0) {
        size_t w = kWindow;
        while (w > blocks || (block & (w - 1)) != 0)
            w >>= 1;
        const quint64 start = (block ^ mask) & ~quint64(w - 1);
        const size_t t = size_t(mask & (w - 1));
        writeBE64(iv + 8, start);
        std::memset(ks, 0, w * 16);
        used = std::max(used, w * 16);
        int outl = 0;
        ok = EVP_EncryptInit_ex(m_ctr, nullptr, nullptr, nullptr, iv) == 1 &&
             EVP_EncryptUpdate(m_ctr, ks, &outl, ks, int(w * 16)) == 1 && size_t(outl) == w * 16;
        if (ok) {
            for (size_t p = 0; p < w; ++p)
                store128(data + p * 16, load128(data + p * 16) ^ load128(ks + (p ^ t) * 16));
        }
        data += w * 16;
        blocks -= w;
        block += w;
    }
    // The keystream is as secret as the data it protects.
    OPENSSL_cleanse(ks, used);
    OPENSSL_cleanse(iv, sizeof iv);
    return ok;
}

// The keystream of one block: the XOR of every stream's E(counter).
bool QELAes::oneBlock(const unsigned char (*counters)[16], int streams, quint64 block,
                      unsigned char *keystream)
{
    alignas(16) unsigned char buf[MaxStreams * 16];
    for (int s = 0; s < streams; ++s) {
        std::memcpy(buf + s * 16, counters[s], 8);
        writeBE64(buf + s * 16 + 8, block ^ readBE64(counters[s] + 8));
    }
    const bool ok = encryptBlocks(buf, buf, size_t(streams));
    if (ok) {
        Vec16 k = load128(buf);
        for (int s = 1; s < streams; ++s)
            k ^= load128(buf + s * 16);
        store128(keystream, k);
    }
    OPENSSL_cleanse(buf, sizeof buf);
    return ok;
}

bool QELAes::applyKeystream(const unsigned char *prefix, const unsigned char (*masks)[16],
                            int streams, quint64 block, unsigned offset, unsigned char *data,
                            size_t len)
{
    if (!isValid() || streams < 1 || streams > MaxStreams || offset > 15)
        return false;
    // Each stream's counter for block 0: prefix XOR mask || the mask's low half,
    // which is XORed with the block index.
    unsigned char counters[MaxStreams][16];
    for (int s = 0; s < streams; ++s) {
        store64(counters[s], load64(prefix) ^ load64(masks[s]));
        std::memcpy(counters[s] + 8, masks[s] + 8, 8);
    }
    alignas(16) unsigned char ks[16];
    bool ok = true;

    // A partial first block.
    if (offset != 0 && len > 0) {
        const size_t n = std::min<size_t>(16 - offset, len);
        ok = oneBlock(counters, streams, block, ks);
        for (size_t i = 0; ok && i < n; ++i)
            data[i] ^= ks[offset + i];
        data += n;
        len -= n;
        ++block;
    }
    // Whole blocks, one stream at a time over the data.
    const size_t whole = len / 16;
    for (int s = 0; ok && whole > 0 && s < streams; ++s) {
        const quint64 mask = readBE64(counters[s] + 8);
        if (mask == 0) {
            unsigned char counter[16];
            std::memcpy(counter, counters[s], 8);
            writeBE64(counter + 8, block);
            ok = counterMode(counter, data, whole * 16);
            OPENSSL_cleanse(counter, sizeof counter);
        } else {
            ok = permutedCounterMode(counters[s], mask, block, data, whole);
        }
    }
    // A partial last block.
    const size_t rest = len % 16;
    if (ok && rest > 0) {
        unsigned char *tail = data + whole * 16;
        ok = oneBlock(counters, streams, block + whole, ks);
        for (size_t i = 0; ok && i < rest; ++i)
            tail[i] ^= ks[i];
    }
    OPENSSL_cleanse(ks, sizeof ks);
    OPENSSL_cleanse(counters, sizeof counters);
    return ok;
}
