#pragma once

#include "engine/qelciphers.h"
#include "engine/qelkey.h"

#include <QtGlobal>
#include <functional>

class QFileDevice;

// Runs the block transform over a large file's body on several cores: helper
// threads read pieces of the input at their own offsets and transform them,
// while the calling thread writes the finished pieces in order. Each byte is
// transformed at its absolute position, from `position` on, exactly as one
// pass of QELCrypto::blockTransform over the whole body would. Every buffer is
// wiped before it is given back.
class CipherPipeline
{
public:
    enum Result { Done, ReadFailed, WriteFailed, TransformFailed, Cancelled };

    // Called after each piece is written with the bytes written so far;
    // returning false stops the run (Cancelled).
    using Progress = std::function<bool(qint64 written)>;

    CipherPipeline(const QELKey &key, QELCipher cipher, const unsigned char *iv);

    // Transforms `length` bytes of `in` from its current position (read
    // through its descriptor; its own position is left alone) and writes them
    // to `out`. A file that turns out shorter ends the body where it ends.
    Result run(QFileDevice &in, qint64 length, QFileDevice &out, quint64 position,
               const Progress &progress);

    // Helper threads for this machine: its cores, at least two, at most four.
    static int helperThreads();
    // Bytes read, transformed and written at a time.
    static constexpr qint64 PieceBytes = 1024 * 1024;

private:
    QELKey m_key;
    QELCipher m_cipher;
    unsigned char m_iv[16];
};
