#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// A vault or master key: 128 bytes, random or derived from a password, and the
// wrapping of one key under another that keeps a vault key on disk.
//
// Copies share their bytes (implicit sharing), so keys are passed by value.
// The last copy to go overwrites the bytes, over exactly their own length. A
// key read from a file or hex text has whatever length was stored: every
// operation checks that the key is long enough for what it does.
//
// Never log, show or export a key's bytes or its hex text.
class QELKey
{
public:
    static constexpr int Size = 128;

    // A fresh random key of 128 bytes. Throws QELException when the secure
    // random source fails: a predictable key is never returned.
    QELKey();
    // The key derived from a password (pbkdf2 of 128 bytes).
    explicit QELKey(const QString &password);
    QELKey(const QELKey &other) = default;
    QELKey(QELKey &&other) noexcept = default;
    QELKey &operator=(const QELKey &other);
    QELKey &operator=(QELKey &&other) noexcept;
    ~QELKey();

    // The system's own password-to-key construction (not RFC 2898): block i is
    // MD5(salt || BE32(i)) XOR the XOR of the 2nd to 1000th iterated MD5 of the
    // password's Latin-1 bytes. Stored files rely on it bit for bit.
    static QByteArray pbkdf2(const QString &password, int length);

    // The first bits/8 bytes: a cipher's key material. Empty (and logged) when
    // the key is shorter than asked for.
    QByteArray deriveKey(int bits) const;

    QString toHex() const;
    static QELKey fromHex(const QString &hex);
    // A key holding exactly these bytes.
    static QELKey fromBytes(const QByteArray &bytes);

    // Wraps this key in place under `wrapping` (and unwraps: the operation is
    // its own inverse). Both keys must hold at least 128 bytes; the first 128
    // bytes of this key are transformed. Returns 0, or 1 when a key is too
    // short (nothing is changed). There is no integrity check: unwrapping with
    // a wrong key gives wrong bytes.
    int encrypt(const QELKey &wrapping);
    int decrypt(const QELKey &wrapping);

    bool operator==(const QELKey &other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const QELKey &other) const { return !(*this == other); }

    const QByteArray &bytes() const { return m_bytes; }
    int size() const { return m_bytes.size(); }

    // Passwords: the derivation takes one Latin-1 byte per character, so every
    // other character would become "?" and a password made of them would be
    // as weak as a row of question marks. Every place that sets a new password
    // refuses such passwords with nonLatin1PasswordMessage().
    static bool isLatin1Password(const QString &password);
    static QString nonLatin1PasswordMessage();

    friend QDataStream &operator<<(QDataStream &out, const QELKey &key);
    friend QDataStream &operator>>(QDataStream &in, QELKey &key);

private:
    struct Raw {
    };
    QELKey(const QByteArray &bytes, Raw) : m_bytes(bytes) {}
    void wipe();

    QByteArray m_bytes;
};
