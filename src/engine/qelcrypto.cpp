/*
 * Implements the engine's AES keystream transforms and the 512-byte user-file header. The block
 * transform uses the IV as counter prefix and, for ciphers above AES128, adds a second stream
 * masked with the last 16 key-material bytes. The layered transform runs one plain counter stream
 * per 16 key bytes and is used here for text strings. Both go through QELAes::applyKeystream,
 * which XORs data in place, so one call both encrypts and decrypts. The header stores its IV in
 * clear and encrypts the time and name with the block transform at their own byte offsets.
 */
#include "qelcrypto.h"

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelaes.h"
#include "engine/qelcipherprops.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QTextCodec>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <atomic>
#include <cstring>

namespace
{

// Process-wide and atomic so setRandomSource may run while other threads draw bytes; null means
// RAND_bytes is used.
std::atomic<QELCrypto::RandomSource> random_source{nullptr};

constexpr int kNameOffset = 16;
// 16 + 496 = 512: a stored name length above this would run past the header buffer in
// decodeHeader.
constexpr int kMaxStoredName = QELCrypto::HeaderSize - kNameOffset; // 496

// Big-endian, matching the block index in the counter's last 8 bytes.
quint64 readBE64(const unsigned char *p)
{
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

void writeBE64(unsigned char *p, quint64 v)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = uchar(v);
        v >>= 8;
    }
}

// Key bytes the block transform needs for a cipher 1..4: T is the last 16
// bytes of the cipher's key material.
bool blockTransformKeyOk(QELCipher cipher, const QELKey &key)
{
    // bytesOf gives 16, 32, 64 or 128 for ciphers 1..4 and 0 otherwise, so None always passes;
    // AES512, for example, needs at least 64 key bytes.
    return key.size() >= QELCipherProps::bytesOf(cipher);
}

// The seconds the header stores for a time: FFFFFFFF when invalid or outside
// the 32-bit range, as QDateTime::toTime_t() gives them.
quint32 headerTime(const QDateTime &time)
{
    if (!time.isValid())
        return 0xffffffffu;
    const qint64 secs = time.toMSecsSinceEpoch() / 1000;
    // A time before the epoch gives negative seconds, which cast to quint64 become huge and also
    // map to FFFFFFFF.
    if (quint64(secs) >= Q_UINT64_C(0xffffffff))
        return 0xffffffffu;
    return quint32(secs);
}

enum class HeaderCheck { Ok, Damaged, Version, Cipher };

// Decrypts time and name of a 512-byte header in place and returns them.
void decodeHeader(unsigned char *h, QELCipher cipher, const QELKey &key, QDateTime *time,
                  QString *name)
{
    // The IV is the header's own first bytes, stored in clear; only bytes from 10 on are decrypted
    // in place, so the IV stays intact for both calls.
    const unsigned char *iv = h;
    QELCrypto::decryptBlock(h + 10, 4, 10, iv, cipher, key);
    const quint32 t =
        quint32(h[10]) | quint32(h[11]) << 8 | quint32(h[12]) << 16 | quint32(h[13]) << 24;
    // Little-endian 16-bit length; callers have checked it is at most 496, so the name stays
    // inside the 512-byte buffer.
    const int length = h[14] | h[15] << 8;
    QELCrypto::decryptBlock(h + kNameOffset, length, kNameOffset, iv, cipher, key);
    int end = 0;
    // The name ends at its first zero byte or at the stored length, whichever comes first.
    while (end < length && h[kNameOffset + end] != 0)
        ++end;
    // A stored FFFFFFFF comes back as that many seconds, not as an invalid QDateTime.
    if (time)
        *time = QDateTime::fromSecsSinceEpoch(qint64(t));
    if (name)
        *name = QString::fromLatin1(reinterpret_cast<const char *>(h + kNameOffset), end);
}

bool readHeaderBytes(QFileDevice *file, unsigned char *h)
{
    // Seeks to 0 first, so the header is read from the start whatever the current position.
    return file->seek(0) &&
           file->read(reinterpret_cast<char *>(h), QELCrypto::HeaderSize) == QELCrypto::HeaderSize;
}

} // namespace

bool QELCrypto::randomBytes(unsigned char *buffer, int length)
{
    // Zero bytes succeed without calling any source; a negative length fails.
    if (length <= 0)
        return length == 0;
    const RandomSource source = random_source.load();
    // The custom source must report success as 1, as RAND_bytes does.
    const int r = source ? source(buffer, length) : RAND_bytes(buffer, length);
    return r == 1;
}

void QELCrypto::setRandomSource(RandomSource source)
{
    random_source.store(source);
}

int QELCrypto::generateIV(QByteArray &iv)
{
    // All 16 bytes go into iv but only IvLength are random, so any bytes past IvLength are zero;
    // on failure iv is left as it was.
    unsigned char bytes[16] = {};
    if (!randomBytes(bytes, IvLength)) {
        QELLOG(Error) << "Could not create random bytes.";
        return 1;
    }
    iv = QByteArray(reinterpret_cast<const char *>(bytes), 16);
    return 0;
}

namespace
{
// Checks cipher and key for the block transform; logs a refusal.
bool blockTransformUsable(QELCipher cipher, const QELKey &key)
{
    // Refuses QELCipherNone too; callers that honour None return before reaching this.
    if (!QELCipherProps::isValid(cipher)) {
        QELLOG(Error) << "block transform refused: cipher" << int(cipher);
        return false;
    }
    if (!blockTransformKeyOk(cipher, key)) {
        QELLOG(Error) << "block transform refused: key of" << key.size() << "bytes for cipher"
                      << int(cipher);
        return false;
    }
    return true;
}

// The block transform of a usable cipher and key from counter block
// `counter` (8-byte IV || BE64 of the block index), byte `num` of its block.
bool applyBlockTransform(QELAes &aes, const unsigned char *counter, unsigned num,
                         unsigned char *data, size_t length, QELCipher cipher, const QELKey &key)
{
    // Stream 0 keeps a zero mask, so its counter is the IV with the plain block index.
    unsigned char masks[2][16] = {};
    int streams = 1;
    // Ciphers above AES128 add a stream masked by the last 16 key-material bytes: 16..31 for
    // AES256, 48..63 for AES512, 112..127 for AES1024; the key length was checked before this.
    if (cipher != QELCipherAES128) {
        const int n = QELCipherProps::bytesOf(cipher);
        std::memcpy(masks[1], key.bytes().constData() + n - 16, 16);
        streams = 2;
    }
    const bool ok =
        aes.applyKeystream(counter, masks, streams, readBE64(counter + 8), num, data, length);
    OPENSSL_cleanse(masks, sizeof masks);
    if (!ok)
        QELLOG(Error) << "AES failed";
    return ok;
}
} // namespace

int QEL_ctr128_encrypt(unsigned char *data, unsigned long length, unsigned char *counter,
                       unsigned int *num, QELCipher cipher, QELKey key)
{
    // None returns before any argument check, leaving data and counter unchanged.
    if (cipher == QELCipherNone)
        return 0;
    if (!counter || !num || *num > 15) {
        QELLOG(Error) << "block transform refused: cipher" << int(cipher);
        return -1;
    }
    if (!blockTransformUsable(cipher, key))
        return -1;
    // An empty run also leaves counter and num unchanged.
    if (length == 0)
        return 0;
    // Each call builds a new QELAes and so repeats the key schedule; QELCrypto::blockTransform
    // takes the caller's object instead.
    QELAes aes(reinterpret_cast<const unsigned char *>(key.bytes().constData()));
    if (!applyBlockTransform(aes, counter, *num, data, length, cipher, key))
        return -1;
    // Advances counter and num past the data so a following call continues the same stream.
    // Example: num 10 and length 20 give total 30, so the index grows by 1 and num becomes 14.
    const quint64 block = readBE64(counter + 8);
    const quint64 total = quint64(*num) + length;
    writeBE64(counter + 8, block + total / 16);
    *num = unsigned(total % 16);
    return 0;
}

bool QELCrypto::blockTransform(QELAes *aes, unsigned char *data, size_t length, quint64 offset,
                               const unsigned char *iv, QELCipher cipher, const QELKey &key)
{
    // None succeeds before any check, so a null aes is accepted for it.
    if (cipher == QELCipherNone)
        return true;
    if (!blockTransformUsable(cipher, key) || !aes)
        return false;
    if (length == 0)
        return true;
    // offset is a byte position in the stream: offset 40 starts at block 2, byte 8.
    unsigned char counter[16];
    std::memcpy(counter, iv, 8);
    writeBE64(counter + 8, offset / 16);
    return applyBlockTransform(*aes, counter, unsigned(offset % 16), data, length, cipher, key);
}

std::unique_ptr<QELAes> QELCrypto::aesFor(const QELKey &key)
{
    // Fewer than 16 bytes cannot key AES-128, so no object is made; AES itself uses only the first
    // 16 bytes of a longer key.
    if (key.size() < 16)
        return nullptr;
    return std::make_unique<QELAes>(
        reinterpret_cast<const unsigned char *>(key.bytes().constData()));
}

// Builds one layer's starting counter for a byte position: layer 0 uses the IV prefix, layer L
// XORs it with key-material bytes 16L..16L+7, and the low half holds position / 16. ecount is
// cleared, position % 16 is not kept, and the result is always 0.
int xinit_ctr(unsigned char *counter, unsigned char *ecount, const unsigned char *iv,
              unsigned long long position, const unsigned char *keyMaterial, unsigned int layer)
{
    for (int i = 0; i < 8; ++i)
        counter[i] = layer == 0 ? iv[i] : uchar(iv[i] ^ keyMaterial[16 * layer + i]);
    writeBE64(counter + 8, position / 16);
    std::memset(ecount, 0, 16);
    return 0;
}

int QELCrypto::encryptBlock(unsigned char *data, int length, unsigned long long offset,
                            const unsigned char *iv, QELCipher cipher, QELKey key)
{
    // The length check comes before None is honoured, so None with a negative length still fails.
    if (length < 0) {
        QELLOG(Error) << "block transform refused: length" << length;
        return -1;
    }
    if (cipher == QELCipherNone)
        return 0;
    unsigned char counter[16];
    std::memcpy(counter, iv, 8);
    writeBE64(counter + 8, offset / 16);
    // Header fields pass their byte offsets: the time at 10 is block 0, byte 10, and the name at
    // 16 starts at block 1, byte 0.
    unsigned int num = unsigned(offset % 16);
    return QEL_ctr128_encrypt(data, (unsigned long)length, counter, &num, cipher, key);
}

int QELCrypto::decryptBlock(unsigned char *data, int length, unsigned long long offset,
                            const unsigned char *iv, QELCipher cipher, QELKey key)
{
    // XOR with the keystream is its own inverse, so decryption is the same call.
    return encryptBlock(data, length, offset, iv, cipher, key);
}

int QELCrypto::layeredTransform(unsigned char *data, qint64 length, quint64 pos,
                                const unsigned char *iv, QELCipher cipher, const QELKey &key)
{
    // Unlike the block transform, QELCipherNone is refused here; only ciphers 1..4 pass.
    if (!QELCipherProps::isValid(cipher) || length < 0) {
        QELLOG(Error) << "layered transform refused: cipher" << int(cipher) << "length" << length;
        return -1;
    }
    // n / 16 gives the layer count: 1, 2, 4 or 8 for AES128 to AES1024.
    const int n = QELCipherProps::bytesOf(cipher);
    if (key.size() < n) {
        QELLOG(Error) << "layered transform refused: key of" << key.size() << "bytes for cipher"
                      << int(cipher);
        return -1;
    }
    if (length == 0)
        return 0;
    QELAes aes(reinterpret_cast<const unsigned char *>(key.bytes().constData()));
    if (!layeredTransform(aes, iv, key.bytes(), n / 16, pos, data, size_t(length))) {
        QELLOG(Error) << "AES failed";
        return -1;
    }
    return 0;
}

bool QELCrypto::layeredTransform(QELAes &aes, const unsigned char *iv,
                                 const QByteArray &keyMaterial, int layers, quint64 pos,
                                 unsigned char *data, size_t length)
{
    // Layers and key material are checked again because this overload can be called directly with
    // its own QELAes.
    if (layers < 1 || layers > QELAes::MaxStreams || keyMaterial.size() < 16 * layers)
        return false;
    // masks[0] stays zero, so layer 0 is plain counter mode on the IV; layer i XORs the IV prefix
    // with key bytes 16i..16i+7 and keeps the mask's low half zero, so applyKeystream runs every
    // layer in plain counter mode rather than permuted.
    unsigned char masks[QELAes::MaxStreams][16] = {};
    for (int i = 1; i < layers; ++i)
        std::memcpy(masks[i], keyMaterial.constData() + 16 * i, 8);
    const bool ok =
        aes.applyKeystream(iv, masks, layers, pos / 16, unsigned(pos % 16), data, length);
    OPENSSL_cleanse(masks, sizeof masks);
    return ok;
}

QByteArray QELCrypto::headerName(const QString &name)
{
    // A long name keeps its tail behind a leading dot: '.' plus the last MaxNameLength - 1
    // characters, exactly MaxNameLength in all; characters outside Latin-1 cannot be stored
    // exactly.
    if (name.size() > MaxNameLength)
        return (QLatin1Char('.') + name.right(MaxNameLength - 1)).toLatin1();
    return name.toLatin1();
}

int QELCrypto::writeFileHeader(QFileDevice *file, const unsigned char *iv, QDateTime time,
                               QString name, QELCipher cipher, QELKey key)
{
    if (!file || !iv)
        return QEL_WRITE_ERROR;
    // None passes with any key; encryptBlock then leaves time and name as they are, so they are
    // stored in clear.
    if (cipher < QELCipherNone || cipher > QELCipherAES1024 ||
        (cipher != QELCipherNone && !blockTransformKeyOk(cipher, key))) {
        QELLOG(Error) << "writeFileHeader: unusable cipher" << int(cipher) << "or key of"
                      << key.size() << "bytes";
        return QEL_CANNOT_ENCRYPT;
    }
    unsigned char h[HeaderSize] = {};
    // Layout: IV from byte 0, version 1 at byte 8, cipher at 9, little-endian seconds at 10..13,
    // name length at 14..15, the name from 16, and zeros up to 512.
    std::memcpy(h, iv, IvLength);
    h[8] = 1;
    h[9] = uchar(cipher);
    const quint32 t = headerTime(time);
    h[10] = uchar(t);
    h[11] = uchar(t >> 8);
    h[12] = uchar(t >> 16);
    h[13] = uchar(t >> 24);
    const QByteArray bytes = headerName(name);
    const int length = bytes.size(); // at most 240
    h[14] = uchar(length);
    h[15] = uchar(length >> 8);
    std::memcpy(h + kNameOffset, bytes.constData(), size_t(length));
    // Time and name are encrypted at their own header offsets, and readers decrypt them with the
    // same offsets.
    const bool encrypted = encryptBlock(h + 10, 4, 10, iv, cipher, key) == 0 &&
                           encryptBlock(h + kNameOffset, length, kNameOffset, iv, cipher, key) == 0;
    if (!encrypted) {
        // The buffer holds the plain time and name, so it is cleared on every path once filled.
        OPENSSL_cleanse(h, sizeof h);
        return QEL_CANNOT_ENCRYPT;
    }
    // The header is written whole, zero bytes included, so that a file that
    // was not empty gets a clean header too.
    // (A file already at its start is not sought there, nor a new save file
    // cut to the header: each would cost a system call per file.)
    const bool ok = (file->pos() == 0 || file->seek(0)) &&
                    file->write(reinterpret_cast<const char *>(h), HeaderSize) == HeaderSize;
    OPENSSL_cleanse(h, sizeof h);
    if (!ok)
        return QEL_WRITE_ERROR;
    // A QSaveFile just written from 0 to HeaderSize has nothing beyond the header; any other file
    // longer than the header is cut to it so old data does not trail the new content.
    const bool fresh = qobject_cast<QSaveFile *>(file) && file->pos() == HeaderSize;
    if (!fresh && file->size() > HeaderSize && !file->resize(HeaderSize))
        return QEL_WRITE_ERROR;
    // Leaves the position right after the header, where file data begins.
    if (file->pos() != HeaderSize && !file->seek(HeaderSize))
        return QEL_WRITE_ERROR;
    return 0;
}

int QELCrypto::readFileHeader(QFileDevice *file, unsigned char *iv, QDateTime *time, QString *name,
                              QELCipher cipher, QELKey key)
{
    // Returns 1 for I/O, a short file, an unknown cipher value or an oversized name length; 2 when
    // the stored cipher differs from the expected one or the key is too short for it; 3 for an
    // unknown version.
    if (!file || !iv)
        return 1;
    if (file->size() < HeaderSize) {
        QELLOG(Error) << "invalid file during readFileHeader" << file->size();
        return 1;
    }
    unsigned char h[HeaderSize];
    if (!readHeaderBytes(file, h)) {
        QELLOG(Error) << "invalid file during readFileHeader" << file->errorString();
        return 1;
    }
    int result = 0;
    const int length = h[14] | h[15] << 8;
    // Checks run in this order, so a file failing several reports only the first code.
    if (h[8] != 1) {
        QELLOG(Error) << "unknown version field during readFileHeader" << int(h[8]);
        result = 3;
    } else if (h[9] > QELCipherAES1024) {
        QELLOG(Error) << "invalid cipher during readFileHeader" << int(h[9]);
        result = 1;
    } else if (h[9] != uchar(cipher)) {
        QELLOG(Error) << "invalid cipher during readFileHeader" << int(h[9]);
        result = 2;
    } else if (cipher != QELCipherNone && !blockTransformKeyOk(cipher, key)) {
        QELLOG(Error) << "key too short during readFileHeader" << key.size();
        result = 2;
    } else if (length > kMaxStoredName) {
        QELLOG(Error) << "invalid name length during readFileHeader" << length;
        result = 1;
    } else {
        // iv, time and name are filled only once every field check has passed; a failed seek after
        // that still returns 1.
        std::memcpy(iv, h, IvLength);
        decodeHeader(h, cipher, key, time, name);
        if (!file->seek(HeaderSize))
            result = 1;
    }
    OPENSSL_cleanse(h, sizeof h);
    return result;
}

int QELCrypto::readFileHeader(const QString &path, QDateTime *time, QString *name,
                              QELCipher *cipher, QELKey key)
{
    // Codes differ from the device overload: 3 when the file cannot be opened, 2 for an unknown
    // version, 1 for a short file, bad cipher, short key or bad length. The stored cipher is used
    // rather than an expected one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "error during readFileHeader" << file.errorString();
        return 3;
    }
    if (file.size() < HeaderSize) {
        QELLOG(Error) << "invalid file during readFileHeader" << file.size();
        return 1;
    }
    unsigned char h[HeaderSize];
    if (!readHeaderBytes(&file, h)) {
        QELLOG(Error) << "invalid file during readFileHeader" << file.errorString();
        return 1;
    }
    int result = 0;
    const int length = h[14] | h[15] << 8;
    const QELCipher stored = QELCipher(h[9]);
    QELLOG(Debug) << "cipher" << int(stored);
    if (h[8] != 1) {
        QELLOG(Error) << "unknown version field during readFileHeader" << int(h[8]);
        result = 2;
    } else if (stored > QELCipherAES1024 ||
               (stored != QELCipherNone && !blockTransformKeyOk(stored, key))) {
        QELLOG(Error) << "invalid cipher during readFileHeader" << int(stored);
        result = 1;
    } else if (length > kMaxStoredName) {
        QELLOG(Error) << "invalid name length during readFileHeader" << length;
        result = 1;
    } else {
        decodeHeader(h, stored, key, time, name);
        // cipher, like time and name, is set only when every check passes.
        if (cipher)
            *cipher = stored;
    }
    OPENSSL_cleanse(h, sizeof h);
    file.close();
    return result;
}

int QELCrypto::readFileHeader(QFileDevice *file, unsigned char *iv)
{
    if (!file || !iv)
        return 1;
    // Reads only the IV, checking neither version nor cipher; iv needs room for 16 bytes, all
    // zeroed first and again on failure.
    std::memset(iv, 0, 16);
    if (!file->seek(0) || file->read(reinterpret_cast<char *>(iv), IvLength) != IvLength) {
        std::memset(iv, 0, 16);
        QELLOG(Error) << "cannot read the IV" << file->errorString();
        return 1;
    }
    // Leaves the position right after the header for data reads.
    if (!file->seek(HeaderSize))
        return 1;
    return 0;
}

// --------------------------------------------------------------- text strings

namespace
{
// A known plaintext prefix: after decryption it is the only check that cipher and key match.
const char kStringPrefix[] = "QEL";
constexpr int kStringPrefixLength = 3;
} // namespace

QString QELCrypto::encryptString(const QString &text, QELCipher cipher, const QELKey &key)
{
    QByteArray data = QByteArray(kStringPrefix, kStringPrefixLength) + text.toUtf8();
    // An all-zero IV at position 0, so the same text, cipher and key always give the same output.
    const unsigned char iv[IvLength] = {};
    // Failure returns an empty string; success never does, since the 3-byte prefix alone gives
    // four Base64 characters.
    if (layeredTransform(reinterpret_cast<unsigned char *>(data.data()), data.size(), 0, iv, cipher,
                         key) != 0)
        return QString();
    return QString::fromLatin1(data.toBase64());
}

bool QELCrypto::decryptString(const QString &encoded, QString *text, QELCipher cipher,
                              const QELKey &key)
{
    if (!text)
        return false;
    const QByteArray latin = encoded.toLatin1();
    if (latin.size() != encoded.size())
        return false;
    // Any character outside the Base64 alphabet aborts decoding instead of being skipped.
    const auto decoded =
        QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
    // Data shorter than the prefix cannot hold it.
    if (!decoded || decoded.decoded.size() < kStringPrefixLength)
        return false;
    QByteArray data = decoded.decoded;
    const unsigned char iv[IvLength] = {};
    if (layeredTransform(reinterpret_cast<unsigned char *>(data.data()), data.size(), 0, iv, cipher,
                         key) != 0)
        return false;
    // Only three bytes are compared, so this tells a mismatched cipher or key by the prefix alone.
    if (!data.startsWith(QByteArray(kStringPrefix, kStringPrefixLength)))
        return false;
    const QByteArray utf8 = data.mid(kStringPrefixLength);
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    // With this state and the counts below, malformed or truncated UTF-8 fails instead of being
    // replaced.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString decodedText = codec->toUnicode(utf8.constData(), utf8.size(), &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return false;
    *text = decodedText;
    return true;
}
