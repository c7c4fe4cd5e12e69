#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Copies the portable program out of an unpacked package onto a flash drive:
// "vantrel.exe", the "Vantrel.app" tree and the Linux program "vantrel" go to
// the drive's root. Shared by the setup wizards.
//
// Files are copied in 64 KiB blocks while the interface keeps processing
// events, each into a temporary file beside its target that replaces the
// target only when it is complete. Hidden entries and symbolic links are
// never copied. A failed file does not end the run, but the run then reports
// failure and names every file that failed; cancel() stops it after the
// current block, and nothing half-written stays.
class PortableCopy : public QObject
{
    Q_OBJECT

public:
    enum Result {
        Ok = 0,
        SourceUnreadable = 1,
        TargetUnwritable = 2,
        ReadFailed = 3,
        WriteFailed = 4,
        Cancelled = 5,
    };

    explicit PortableCopy(QObject *parent = nullptr);

    // The address of the portable program: https on the download host (the
    // setting "Settings/DownloadHost", else the built-in one).
    static QUrl packageUrl();
    static QString defaultDownloadHost();

    // Queues the program files found in the unpacked folder for the drive
    // (mount point ending in "/"). False when the folder holds none of them.
    bool queueProgram(const QString &unpackFolder, const QString &mountPoint);
    // Queues a file, or every file of a folder tree, under the target folder,
    // creating the target's folders as it goes.
    void copyBundleApp(const QString &source, const QString &targetFolder);
    // The bytes of all queued sources.
    qint64 totalBytes() const;

    // Copies the queue: true when every file arrived.
    bool run();
    // One file; a Result.
    int copyFile(const QString &source, const QString &target);

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    QStringList sourceFiles, targetFiles;
    qint64 copiedBytes = 0;
    // The targets that could not be written, with the reason.
    QStringList failures;

signals:
    void progress(qint64 copied, qint64 total);

private:
    bool m_cancelled = false;
    qint64 m_total = 0;
};
