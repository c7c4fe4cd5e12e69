#pragma once

#include "engine/qelcipher.h"
#include "engine/qelkey.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

class QFileDevice;
class QELAes;

// The counter-mode transforms of the engine and the header of the encrypted
// user-file format.
//
// Every encryption is AES-128 in counter mode addressed by absolute file
// position, so any stretch of a file can be transformed on its own and
// encrypting equals decrypting. Counter block CTR(prefix, b) = 8-byte prefix
// || BE64(b) with b = position / 16; E = AES-128 under key bytes 0-15.
//
// - Block transform (user files, their header fields): S(b) = E(CTR(IV, b))
//   for cipher 1; E(CTR(IV, b)) XOR E(CTR(IV, b) XOR T) for ciphers 2-4, with
//   T the last 16 bytes of the cipher's key material.
// - Layered transform (encrypted container, key wrap): S(b) = XOR over
//   i < layers of E(CTR(prefix_i, b)), prefix_0 = IV, prefix_i = IV XOR key
//   bytes 16i..16i+7.
// Both agree for cipher 1. Neither authenticates anything.
//
// User file: a 512-byte header, then the content at positions 512 on.
//   0  8  IV (plain)          9  1  cipher (1-4)
//   8  1  version 1           10 4  time, u32 LE seconds since 1970 UTC,
//   14 2  name length (LE)          block transform at 10
//   16 n  Latin-1 name, block transform at 16; zero bytes up to 511
class QELCrypto
{
public:
    static constexpr int HeaderSize = 512;
    static constexpr int MaxNameLength = 240;
    static constexpr int IvLength = 8;

    // Secure random bytes: true only when the random source reported success.
    static bool randomBytes(unsigned char *buffer, int length);
    // Test seam: replaces RAND_bytes (same contract: 1 is success). nullptr
    // restores it.
    using RandomSource = int (*)(unsigned char *buffer, int length);
    static void setRandomSource(RandomSource source);

    // Fills iv with 8 random bytes followed by 8 zero bytes and returns 0; when
    // the random source fails, logs "Could not create random bytes.", leaves
    // iv unchanged and returns 1.
    static int generateIV(QByteArray &iv);

    // Block transform of `length` bytes in place, the first at absolute
    // position `offset`; iv points at the 8 IV bytes. Cipher 0 leaves the data
    // unchanged. Returns 0, or -1 (data unchanged, logged) for a negative
    // length, a cipher outside 0..4 or a key shorter than the cipher needs.
    static int encryptBlock(unsigned char *data, int length, unsigned long long offset,
                            const unsigned char *iv, QELCipher cipher, QELKey key);
    // The same operation.
    static int decryptBlock(unsigned char *data, int length, unsigned long long offset,
                            const unsigned char *iv, QELCipher cipher, QELKey key);
    // The block transform with a prepared AES context (key bytes 0-15), for
    // long runs of data: the context is made once, not once per call. Cipher
    // 0 leaves the data unchanged. False (data unchanged, logged) for a cipher
    // outside 0..4 or a key shorter than the cipher needs, or when OpenSSL
    // fails (data undefined).
    static bool blockTransform(QELAes *aes, unsigned char *data, size_t length, quint64 offset,
                               const unsigned char *iv, QELCipher cipher, const QELKey &key);
    // The AES context of a key for blockTransform: null when the key is
    // shorter than 16 bytes (no cipher but 0 can use it then).
    static std::unique_ptr<QELAes> aesFor(const QELKey &key);

    // Layered transform of `length` bytes in place at absolute position `pos`
    // with the layers of cipher 1..4 (1, 2, 4, 8). Returns 0, or -1 (data
    // unchanged, logged) for a bad cipher, a negative length or a short key.
    static int layeredTransform(unsigned char *data, qint64 length, quint64 pos,
                                const unsigned char *iv, QELCipher cipher, const QELKey &key);
    // The same with a prepared AES context (key material bytes 0-15) and
    // key material of at least 16 * layers bytes.
    static bool layeredTransform(QELAes &aes, const unsigned char *iv,
                                 const QByteArray &keyMaterial, int layers, quint64 pos,
                                 unsigned char *data, size_t length);

    // Writes the header of an open, empty file from position 0: IV (8 bytes),
    // time, name (Latin-1, "?" for other characters; more than 240 characters
    // become "." and the last 239), cipher and key. Leaves the file 512 bytes
    // long and positioned at 512. Returns 0, or 14 when a write failed, or 5
    // when the cipher or key cannot be used.
    static int writeFileHeader(QFileDevice *file, const unsigned char *iv, QDateTime time,
                               QString name, QELCipher cipher, QELKey key);

    // Reads the header of an open file, expecting `cipher`; fills iv (8
    // bytes), time and name, and leaves the file at 512. Returns 0; 1 when the
    // file is shorter than 512 bytes or the header is damaged; 3 when the
    // version is not 1; 2 when the stored cipher is not the expected one (or
    // the key is too short for it).
    static int readFileHeader(QFileDevice *file, unsigned char *iv, QDateTime *time, QString *name,
                              QELCipher cipher, QELKey key);
    // Opens the file at path and reads its header, taking the cipher from it.
    // Returns 0; 3 when the file cannot be opened; 1 when it is shorter than 512
    // bytes or the header is damaged (cipher outside 0..4, name too long, key
    // too short); 2 when the version is not 1.
    static int readFileHeader(const QString &path, QDateTime *time, QString *name,
                              QELCipher *cipher, QELKey key);
    // Zeroes iv (16 bytes), reads the 8 IV bytes and positions the file at
    // 512. Tests nothing else: callers check the size. Returns 0, or 1 when the
    // IV could not be read.
    static int readFileHeader(QFileDevice *file, unsigned char *iv);

    // The name bytes the header stores for a name.
    static QByteArray headerName(const QString &name);

    // A text made unreadable for storing as text: "QEL" followed by the
    // text's UTF-8 bytes, the layered transform from position 0 with an
    // all-zero IV under the key, then Base64. Empty when the cipher or key
    // cannot be used.
    static QString encryptString(const QString &text, QELCipher cipher, const QELKey &key);
    // The reverse. False, with text unchanged, when the input is not Base64,
    // the cipher or key cannot be used, or the result does not begin with
    // "QEL" or is not UTF-8 (a wrong key or damaged text).
    static bool decryptString(const QString &encoded, QString *text, QELCipher cipher,
                              const QELKey &key);
};

// The block-transform engine: transforms `length` bytes in place. `counter`
// holds CTR(IV, b) of the block of the first byte and *num its index within
// that block; on return both tell where a following call continues. Returns 0,
// or -1 (data unchanged) for a bad cipher, *num above 15 or a short key.
int QEL_ctr128_encrypt(unsigned char *data, unsigned long length, unsigned char *counter,
                       unsigned int *num, QELCipher cipher, QELKey key);

// Prepares layer `layer` of the layered transform for `position`: counter =
// CTR(prefix, position / 16), prefix = iv for layer 0 and iv XOR key-material
// bytes 16*layer..16*layer+7 above; zeroes the 16-byte keystream buffer.
// keyMaterial must hold at least 16 * layer + 8 bytes. Returns 0.
int xinit_ctr(unsigned char *counter, unsigned char *ecount, const unsigned char *iv,
              unsigned long long position, const unsigned char *keyMaterial, unsigned int layer);
