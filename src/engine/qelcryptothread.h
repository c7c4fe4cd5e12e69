#pragma once

#include "engine/qelcipher.h"
#include "engine/qelkey.h"

#include <QDateTime>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

// The worker that encrypts one plain file into the user-file format, or
// decrypts one back, per start(), reporting progress and honouring a cancel
// request. The caller sets the job before start() and reads the result once
// isRunning() is false.
//
// The destination is written to a temporary sibling and renamed over the
// destination path only when the job completes: after a failure or a cancel
// no partial output is left and an existing file there keeps its content.
class QFile;
class QSaveFile;

class QELCryptoThread : public QThread
{
    Q_OBJECT
public:
    enum Mode { Encrypt = 0, Decrypt = 1 };
    enum Result { Done = 0, Cancelled = 1, Failed = 2 };

    QELCryptoThread();
    ~QELCryptoThread() override;

    // The job's settings. While a job runs they are left as they are (the
    // running job reads them): a job is never re-keyed or redirected half
    // way; the callers check isRunning() before they set a new job.
    void setKey(const QELKey &key, QELCipher cipher);
    QELCipher cipher() const { return m_cipher; }

    void setSource(const QString &path)
    {
        if (!isRunning())
            m_source = path;
    }
    QString source() const { return m_source; }
    void setDestination(const QString &path)
    {
        if (!isRunning())
            m_destination = path;
    }
    QString destination() const { return m_destination; }
    // Name and time stored in the header of an encrypted file.
    void setName(const QString &name)
    {
        if (!isRunning())
            m_name = name;
    }
    QString name() const { return m_name; }
    void setCreated(const QDateTime &created)
    {
        if (!isRunning())
            m_created = created;
    }
    QDateTime created() const { return m_created; }
    void setMode(int mode)
    {
        if (!isRunning())
            m_mode = mode;
    }
    int mode() const { return m_mode; }

    // Asks the running job to stop after its current 64 KiB chunk. run()
    // clears the request when a job starts.
    void setCancel(bool cancel) { m_cancel.store(cancel); }
    bool isCancelled() const { return m_cancel.load(); }
    int result() const { return m_result.load(); }

    // Runs the job in the calling thread instead of on a thread of its own,
    // with the same progress, errors, cancel check and result. For jobs so
    // small that starting a thread (and, on a busy machine, waiting for it to
    // be scheduled) costs more than the work. False, doing nothing, while a
    // job runs on the thread.
    bool runHere();
    // Jobs up to this many bytes of source are worth running here.
    static constexpr qint64 SmallJobBytes = 1024 * 1024;

    // For the next job only, and only when it encrypts and runs here: its
    // complete output is left written but not yet in place, for takeOutput().
    // The caller then puts it in place (QSaveFile::commit(), which syncs it
    // first) or drops it; several kept outputs committed one after another
    // share one journal commit of the file system. Jobs on the thread always
    // put their own output in place.
    void setKeepOutput(bool keep)
    {
        if (!isRunning())
            m_keepOutput = keep;
    }
    // The output the last job kept, if any.
    std::unique_ptr<QSaveFile> takeOutput();
    // Bytes the last completed job wrote (the output file's size).
    qint64 outputSize() const { return m_outputSize.load(); }

    // The job bodies. encrypt: 0 done; 1 source not opened (QELFileAccessDeny);
    // 2 destination not opened (QELCryptToError); 3 no random IV; 4 header
    // not written, read or write error; 5 cancelled. decrypt: 0 done; 1; 2; 3
    // cancelled or no header (a source shorter than 512 bytes); 4 read or
    // write error.
    int encrypt(const QString &source, const QString &destination);
    int decrypt(const QString &source, const QString &destination);

signals:
    void progress(int percentDone);
    void QELCryptToError(const QString &msg);
    void QELFileAccessDeny(const QString &msg);

protected:
    void run() override;

private:
    // Transforms the rest of the source into the output from the given stream
    // position, reporting progress against total; commits the output on
    // success and discards it on any failure.
    int pump(QFile &in, QSaveFile &out, qint64 position, qint64 total, const unsigned char *iv,
             bool encrypting, int cancelledCode, bool commit = true);
    // Commits the output (when asked) when code is 0, else drops it; the
    // job's code.
    int finish(QSaveFile &out, int code, bool commit);

    QString m_source;
    QString m_destination;
    QString m_name;
    QDateTime m_created;
    QELKey m_key;
    QELCipher m_cipher = QELCipherNone;
    int m_mode = Encrypt;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_result{Done};
    std::atomic<qint64> m_outputSize{0};
    bool m_keepOutput = false;
    bool m_here = false;    // the job runs in the calling thread
    bool m_keepNow = false; // the running job keeps its output
    std::unique_ptr<QSaveFile> m_output;
};
