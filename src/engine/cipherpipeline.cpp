/*
 * Splits a file body into PieceBytes pieces and passes them through a fixed ring of buffers shared
 * by helper threads and the calling thread. Under one mutex, a helper claims the next piece number
 * once that piece's slot is Free and marks it Busy. It then reads and transforms the piece without
 * the lock and publishes Ready, Failed or ReadError. The caller waits on toWriter for the slot of
 * piece `writing`, writes it, marks it Free and wakes the helpers on toHelpers. Output therefore
 * stays in piece order while helpers read ahead. At the end the stop flag wakes every helper, they
 * are joined, and the touched bytes of each buffer are wiped.
 */
#include "cipherpipeline.h"

#include "core/qellogger.h"
#include "engine/qelaes.h"
#include "engine/qelcrypto.h"

#include <QFileDevice>
#include <QThread>

#include <openssl/crypto.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// A slot moves Free, then Busy (claimed by a helper), then Ready, Failed or ReadError, and back to
// Free after the writer has handled it. Every field is changed only under the mutex.
struct Slot {
    enum State { Free, Busy, Ready, Failed, ReadError };
    std::unique_ptr<unsigned char[]> data;
    qint64 piece = -1; // the piece it holds
    qint64 size = 0;   // bytes of it read (less than asked at the end)
    // Bounds the wipe at the end, because a slot that held only a short last piece never filled
    // its whole buffer.
    qint64 used = 0;   // most bytes it ever held, to wipe
    int error = 0;     // errno of a failed read
    State state = Free;
};

// Reads up to `size` bytes at `offset`; the count read (short only at the end
// of the file), or -1.
qint64 readAt(int fd, unsigned char *data, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(offset + done));
        // An interrupted call is retried, and a partial read continues from where it stopped.
        // pread returning zero means end of file.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

} // namespace

CipherPipeline::CipherPipeline(const QELKey &key, QELCipher cipher, const unsigned char *iv)
    : m_key(key), m_cipher(cipher)
{
    std::memcpy(m_iv, iv, sizeof m_iv);
}

int CipherPipeline::helperThreads()
{
    // Clamped to two through four: eight cores give 4 helpers, one core gives 2.
    return qBound(2, QThread::idealThreadCount(), 4);
}

CipherPipeline::Result CipherPipeline::run(QFileDevice &in, qint64 length, QFileDevice &out,
                                           quint64 position, const Progress &progress)
{
    const int fd = in.handle();
    const qint64 start = in.pos();
    if (fd < 0 || start < 0 || length < 0)
        return ReadFailed;
    // Rounds up: a length of 2.5 MiB gives 3 pieces, and a length of 0 gives none, so the write
    // loop never runs.
    const qint64 pieces = (length + PieceBytes - 1) / PieceBytes;
    const int helpers = helperThreads();
    // Piece p goes to slot p % ring: enough ring that every helper has one
    // while the writer writes another.
    const int ringSize = helpers + 2;
    // With 4 helpers there are 6 slots. Piece 7 uses slot 1 only after piece 1 has been written
    // and freed.
    std::vector<Slot> ring(static_cast<size_t>(ringSize));
    for (Slot &s : ring)
        s.data.reset(new unsigned char[size_t(PieceBytes)]);

    std::mutex mutex;
    std::condition_variable toHelpers;
    std::condition_variable toWriter;
    qint64 nextPiece = 0; // the next piece a helper takes
    qint64 writing = 0;   // the next piece to write
    bool stop = false;

    auto helper = [&] {
        // Each helper has its own AES object, built before it takes the lock.
        const std::unique_ptr<QELAes> aes = QELCrypto::aesFor(m_key);
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // The next piece, once its slot has been written out.
            toHelpers.wait(lock, [&] {
                // The predicate also checks stop, so the final notify_all releases helpers that
                // are waiting for a slot.
                return stop || nextPiece >= pieces ||
                       ring[size_t(nextPiece % ringSize)].state == Slot::Free;
            });
            if (stop || nextPiece >= pieces)
                return;
            const qint64 piece = nextPiece++;
            Slot &slot = ring[size_t(piece % ringSize)];
            slot.state = Slot::Busy;
            slot.piece = piece;
            // Reading and transforming happen unlocked so the helpers work in parallel. The slot
            // stays Busy, so the writer skips it and no other helper can claim it meanwhile.
            lock.unlock();

            const qint64 offset = piece * PieceBytes;
            // The last piece is shorter: with length 2.5 MiB, piece 2 starts at 2 MiB and asks for
            // 0.5 MiB.
            const qint64 want = qMin(PieceBytes, length - offset);
            const qint64 got = readAt(fd, slot.data.get(), want, start + offset);
            // errno is captured right after the read, before any later call can change it.
            const int error = got < 0 ? errno : 0;
            Slot::State state = Slot::Ready;
            if (got < 0)
                state = Slot::ReadError;
            else if (got > 0 &&
                     !QELCrypto::blockTransform(aes.get(), slot.data.get(), size_t(got),
                                                position + quint64(offset), m_iv, m_cipher, m_key))
                state = Slot::Failed;

            lock.lock();
            slot.size = qMax<qint64>(got, 0);
            slot.used = qMax(slot.used, slot.size);
            slot.error = error;
            slot.state = state;
            // Only the piece the writer is waiting for needs a wake-up. Later pieces are already
            // Ready when the writer checks its predicate for them.
            if (piece == writing)
                toWriter.notify_one();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(size_t(helpers));
    try {
        for (int i = 0; i < helpers; ++i)
            threads.emplace_back(helper);
    } catch (const std::system_error &e) {
        // Fewer helpers do the same work; none cannot.
        QELLOG(Warning) << "cipher thread not started:" << e.what();
    }

    // Without a single helper nothing would ever fill a slot, so the run fails before waiting.
    Result result = threads.empty() ? TransformFailed : Done;
    qint64 written = 0;
    while (result == Done && writing < pieces) {
        Slot &slot = ring[size_t(writing % ringSize)];
        {
            std::unique_lock<std::mutex> lock(mutex);
            toWriter.wait(lock, [&] {
                // The piece check rejects a slot that still holds an earlier piece, so only the
                // expected piece is written.
                return slot.piece == writing && slot.state != Slot::Busy &&
                       slot.state != Slot::Free;
            });
        }
        if (slot.state == Slot::ReadError) {
            QELLOG(Error) << "error reading file" << qt_error_string(slot.error);
            result = ReadFailed;
            break;
        }
        if (slot.state == Slot::Failed) {
            QELLOG(Error) << "AES failed";
            result = TransformFailed;
            break;
        }
        const qint64 size = slot.size;
        if (size > 0 && out.write(reinterpret_cast<const char *>(slot.data.get()), size) != size) {
            QELLOG(Error) << "error writing file" << out.errorString();
            result = WriteFailed;
            break;
        }
        written += size;
        // A piece shorter than asked means the file ended early. For example, 300 KiB read where 1
        // MiB was expected leaves nothing for later pieces to read.
        const bool short_ = size < qMin(PieceBytes, length - writing * PieceBytes);
        {
            std::lock_guard<std::mutex> lock(mutex);
            slot.state = Slot::Free;
            ++writing;
        }
        toHelpers.notify_all();
        // The progress callback runs without the lock. Returning false ends the loop, because
        // result is no longer Done.
        if (progress && !progress(written))
            result = Cancelled;
        // The file ended early: what was read is all there is.
        if (short_)
            break;
    }

    {
        std::lock_guard<std::mutex> lock(mutex);
        // stop is set under the lock so that every waiting helper sees it when woken.
        stop = true;
    }
    toHelpers.notify_all();
    for (std::thread &t : threads)
        t.join();
    for (Slot &s : ring)
        OPENSSL_cleanse(s.data.get(), size_t(s.used));
    // pread never moves the file position, so on success the input is moved to just past the bytes
    // consumed, which makes the call behave like a sequential read.
    if (result == Done && !in.seek(start + written))
        result = ReadFailed;
    return result;
}
