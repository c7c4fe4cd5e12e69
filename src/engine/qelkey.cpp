/*
 * Holds key bytes and derives them from a password or from random data. It also wraps one key with
 * another and writes keys to a stream. The bytes live in an implicitly shared QByteArray, and wipe
 * cleanses them only when no other copy shares the buffer. Password derivation iterates MD5 over
 * the Latin-1 password and combines the result with per-block digests of a fixed salt and a block
 * counter. Wrapping runs a layered transform over the key bytes, and unwrapping applies the same
 * call again.
 */
#include "qelkey.h"

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelaes.h"
#include "engine/qelcrypto.h"

#include <QCoreApplication>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace
{

// The fixed salt of the password derivation, used as 32 text bytes. Every
// stored key file and vault list depends on it: never change it.
const char kSalt[] = "9b2e07a3c5d81f64e0a7b39c2d5f8e16";
constexpr int kSaltLength = 32;
constexpr int kIterations = 1000;

const EVP_MD *md5()
{
    // The digest is fetched once, and C++ makes this static's setup thread-safe; the legacy
    // EVP_md5 is used when the fetch returns null.
    static const EVP_MD *md = [] {
        const EVP_MD *m = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return m ? m : EVP_md5();
    }();
    return md;
}

struct MdCtxFree {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};

bool digest(EVP_MD_CTX *ctx, const unsigned char *data, size_t len, unsigned char *out)
{
    unsigned int outl = 0;
    // True only when all three steps succeed and the output is exactly 16 bytes. Init resets the
    // context, so one context serves every call.
    return EVP_DigestInit_ex(ctx, md5(), nullptr) == 1 && EVP_DigestUpdate(ctx, data, len) == 1 &&
           EVP_DigestFinal_ex(ctx, out, &outl) == 1 && outl == 16;
}

} // namespace

QELKey::QELKey()
{
    m_bytes.resize(Size);
    // On failure any partly written bytes are cleansed before the throw, so no half-random key is
    // left.
    if (!QELCrypto::randomBytes(reinterpret_cast<unsigned char *>(m_bytes.data()), Size)) {
        OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size()));
        m_bytes.clear();
        QELLOG(Error) << "Could not create random bytes.";
        throw QELException(QStringLiteral("Could not create random bytes."));
    }
}

QELKey::QELKey(const QString &password) : m_bytes(pbkdf2(password, Size)) {}

QELKey &QELKey::operator=(const QELKey &other)
{
    // Two keys that already share one buffer hold the same bytes, so nothing is done.
    if (this != &other && m_bytes.constData() != other.m_bytes.constData()) {
        wipe();
        m_bytes = other.m_bytes;
    }
    return *this;
}

QELKey &QELKey::operator=(QELKey &&other) noexcept
{
    if (this != &other) {
        wipe();
        m_bytes = std::move(other.m_bytes);
    }
    return *this;
}

QELKey::~QELKey()
{
    wipe();
}

void QELKey::wipe()
{
    // Only the last owner wipes: the other copies still use the bytes. The
    // length wiped is the buffer's own, whatever was stored.
    if (!m_bytes.isEmpty() && m_bytes.isDetached())
        OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size()));
    m_bytes.clear();
}

QByteArray QELKey::pbkdf2(const QString &password, int length)
{
    if (length <= 0)
        return QByteArray();
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx)
        throw QELException(QStringLiteral("MD5 is not available"));

    // Characters above 0xff cannot be held in Latin-1; isLatin1Password tells whether a password
    // passes through unchanged.
    QByteArray pw = password.toLatin1();
    unsigned char h[16];
    unsigned char x[16] = {};
    bool ok = digest(ctx.get(), reinterpret_cast<const unsigned char *>(pw.constData()),
                     size_t(pw.size()), h);
    OPENSSL_cleanse(pw.data(), size_t(pw.size()));
    // X = MD5^2(P) ^ ... ^ MD5^1000(P), the same for every block.
    for (int k = 1; ok && k < kIterations; ++k) {
        ok = digest(ctx.get(), h, 16, h);
        for (int i = 0; i < 16; ++i)
            x[i] ^= h[i];
    }

    QByteArray out(length, Qt::Uninitialized);
    unsigned char salt[kSaltLength + 4];
    std::memcpy(salt, kSalt, kSaltLength);
    unsigned char u[16];
    // Each block fills 16 bytes. For length 20, block 1 fills bytes 0 to 15 and block 2 copies
    // min(16, 4) = 4 bytes; block 3 would start at 32, which is not below 20, so the loop ends.
    for (quint32 block = 1; ok && int((block - 1) * 16) < length; ++block) {
        // The counter follows the salt as four big-endian bytes, so block 1 appends 00 00 00 01.
        salt[kSaltLength] = uchar(block >> 24);
        salt[kSaltLength + 1] = uchar(block >> 16);
        salt[kSaltLength + 2] = uchar(block >> 8);
        salt[kSaltLength + 3] = uchar(block);
        ok = digest(ctx.get(), salt, sizeof salt, u);
        for (int i = 0; i < 16; ++i)
            u[i] ^= x[i];
        const int at = int(block - 1) * 16;
        std::memcpy(out.data() + at, u, size_t(qMin(16, length - at)));
    }
    OPENSSL_cleanse(h, sizeof h);
    OPENSSL_cleanse(x, sizeof x);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(salt, sizeof salt);
    if (!ok) {
        OPENSSL_cleanse(out.data(), size_t(out.size()));
        throw QELException(QStringLiteral("MD5 is not available"));
    }
    return out;
}

QByteArray QELKey::deriveKey(int bits) const
{
    const int bytes = bits / 8;
    // For example, 256 bits needs 32 bytes. Zero or negative bits, or too few stored bytes, give
    // an empty result.
    if (bits <= 0 || bytes > m_bytes.size()) {
        QELLOG(Error) << "key too short: has" << m_bytes.size() << "bytes, needs" << bytes;
        return QByteArray();
    }
    return m_bytes.left(bytes);
}

QString QELKey::toHex() const
{
    return QString::fromLatin1(m_bytes.toHex());
}

QELKey QELKey::fromHex(const QString &hex)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the key holds only what
    // decodes.
    return QELKey(QByteArray::fromHex(hex.toLatin1()), Raw());
}

QELKey QELKey::fromBytes(const QByteArray &bytes)
{
    return QELKey(bytes, Raw());
}

int QELKey::encrypt(const QELKey &wrapping)
{
    if (wrapping.m_bytes.size() < Size || m_bytes.size() < Size) {
        QELLOG(Error) << "key wrap refused: key lengths" << m_bytes.size() << "and"
                      << wrapping.m_bytes.size() << "bytes, need" << Size;
        return 1;
    }
    // Eight counter-mode layers over the first 128 bytes: an all-zero IV, the
    // wrapping key as key material, position 0.
    const unsigned char zeroIv[8] = {};
    const QELKey w = wrapping; // keeps the bytes alive if wrapping is *this
    // Detaching gives this key a buffer of its own, so copies that shared the bytes keep the
    // unwrapped key.
    m_bytes.detach();
    if (QELCrypto::layeredTransform(reinterpret_cast<unsigned char *>(m_bytes.data()), Size, 0,
                                    zeroIv, QELCipherAES1024, w) != 0)
        return 1;
    return 0;
}

int QELKey::decrypt(const QELKey &wrapping)
{
    // The same counter-mode transform is applied again; combining with the same key stream a
    // second time restores the bytes.
    return encrypt(wrapping);
}

bool QELKey::isLatin1Password(const QString &password)
{
    for (const QChar c : password) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

QString QELKey::nonLatin1PasswordMessage()
{
    return QCoreApplication::translate(
        "QELKey", "The password contains characters that cannot be used in a password. Please "
                  "use only letters, digits and signs of Western European languages.");
}

QDataStream &operator<<(QDataStream &out, const QELKey &key)
{
    out << key.m_bytes;
    return out;
}

QDataStream &operator>>(QDataStream &in, QELKey &key)
{
    // The old bytes are cleansed before the stream overwrites them.
    key.wipe();
    in >> key.m_bytes;
    return in;
}
