/*
 * Builds the download address of the portable program and copies its files from an unpacked
 * package onto a drive. queueProgram and copyBundleApp fill the parallel lists sourceFiles and
 * targetFiles, and entry i of one is copied to entry i of the other. run sums the queue with
 * totalBytes and hands each pair to copyFile, which streams it through a QSaveFile and adds to
 * copiedBytes, the running count that progress reports. The bundle tree's folders are made while
 * queueing, not while copying. cancel() sets a flag that copyFile checks after each block and run
 * checks between files.
 */
#include "wizards/portablecopy.h"

#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "update/updatecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

PortableCopy::PortableCopy(QObject *parent) : QObject(parent) {}

QString PortableCopy::defaultDownloadHost()
{
    // Used by packageUrl when the setting is missing or holds only spaces.
    return QStringLiteral("download.vantrel.example");
}

QUrl PortableCopy::packageUrl()
{
    // trimmed() makes a setting of only spaces count as unset.
    QString host =
        QELSettings::getValue(QStringLiteral("Settings/DownloadHost")).toString().trimmed();
    if (host.isEmpty())
        host = defaultDownloadHost();
    // The version appears twice in the path: a version "2.1" gives "/2.1/vantrel_2.1.bin".
    const QString version = QString::fromLatin1(UpdateCheck::ProgramVersion);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // StrictMode leaves the URL invalid when the authority holds characters a host may not have,
    // and the check below then returns an empty QUrl.
    url.setAuthority(host, QUrl::StrictMode);
    url.setPath(QStringLiteral("/%1/vantrel_%2.bin").arg(version, version));
    return url.host().isEmpty() || !url.isValid() ? QUrl() : url;
}

bool PortableCopy::queueProgram(const QString &unpackFolder, const QString &mountPoint)
{
    // The queue may already hold entries, so the result compares against this size: true means
    // this call added something.
    const int before = sourceFiles.size();
    const QString exe = unpackFolder + QStringLiteral("/vantrel.exe");
    if (QFileInfo(exe).isFile() && !QFileInfo(exe).isSymLink()) {
        sourceFiles << exe;
        // mountPoint is joined without a separator, so it must already end in "/".
        targetFiles << mountPoint + QStringLiteral("vantrel.exe");
    }
    const QString bundle = unpackFolder + QStringLiteral("/Vantrel.app");
    // A symbolic link is skipped at any of the three names.
    if (QFileInfo(bundle).isDir() && !QFileInfo(bundle).isSymLink())
        copyBundleApp(bundle, mountPoint);
    const QString program = unpackFolder + QStringLiteral("/vantrel");
    if (QFileInfo(program).isFile() && !QFileInfo(program).isSymLink()) {
        sourceFiles << program;
        targetFiles << mountPoint + QStringLiteral("vantrel");
    }
    return sourceFiles.size() > before;
}

void PortableCopy::copyBundleApp(const QString &source, const QString &targetFolder)
{
    const QFileInfo info(source);
    if (info.isSymLink()) {
        QELLOG(Info) << "not copying the link" << source;
        return;
    }
    if (!info.exists())
        return;
    // Recursion passes the new folder without a trailing slash, and adding one here keeps the
    // joined paths well formed.
    QString folder = targetFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (info.isFile()) {
        sourceFiles << source;
        targetFiles << folder + info.fileName();
        return;
    }
    if (!info.isDir())
        return;
    const QString target = folder + info.fileName();
    // The target folder is made now, while queueing, so an empty source folder still appears on
    // the drive and copyFile only has files to write.
    if (!QFileInfo(target).isDir())
        QDir().mkpath(target);
    // Lets the interface repaint between the folders of a large tree.
    QCoreApplication::processEvents();
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        copyBundleApp(entry.filePath(), target);
}

qint64 PortableCopy::totalBytes() const
{
    qint64 total = 0;
    for (const QString &s : sourceFiles)
        total += qMax<qint64>(0, QFileInfo(s).size());
    return total;
}

bool PortableCopy::run()
{
    // The total is taken once before copying, so progress always reports the same denominator.
    m_total = totalBytes();
    emit progress(copiedBytes, m_total);
    for (int i = 0; i < sourceFiles.size() && !m_cancelled; ++i) {
        // value(i) gives an empty target instead of reading out of range when the lists differ in
        // length.
        const int result = copyFile(sourceFiles.at(i), targetFiles.value(i));
        // A cancel is not listed as a failure, but run still returns false through m_cancelled.
        if (result == Cancelled)
            break;
        if (result != Ok)
            failures << targetFiles.value(i);
        QCoreApplication::processEvents();
    }
    return failures.isEmpty() && !m_cancelled;
}

int PortableCopy::copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (QFileInfo(source).isSymLink() || !in.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "error opening" << source << in.errorString();
        return SourceUnreadable;
    }
    // The new file replaces the old one only once it is whole; a folder in
    // the way is never replaced.
    QSaveFile out(target);
    if (QFileInfo(target).isDir() || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QELLOG(Error) << "error opening" << target << out.errorString();
        return TargetUnwritable;
    }
    // Reads are 64 KiB each. A 150000-byte file reads 65536, 65536 and 18928 bytes, and then 0
    // ends the loop.
    QByteArray block(65536, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0) {
            QELLOG(Error) << "error reading" << source << in.errorString();
            // cancelWriting discards the temporary file, so an older target stays as it was.
            out.cancelWriting();
            return ReadFailed;
        }
        if (n == 0)
            break;
        if (out.write(block.constData(), n) != n) {
            QELLOG(Error) << "error writing" << target << out.errorString();
            out.cancelWriting();
            return WriteFailed;
        }
        copiedBytes += n;
        emit progress(copiedBytes, m_total);
        // Events are processed after each block so that a cancel() from the interface is seen just
        // below.
        QCoreApplication::processEvents();
        if (m_cancelled) {
            out.cancelWriting();
            return Cancelled;
        }
    }
    // commit() is the step that replaces the target. If it fails, the old file stays.
    if (!out.commit()) {
        QELLOG(Error) << "error writing" << target << out.errorString();
        return WriteFailed;
    }
    // The Linux program must stay runnable (drives that keep permissions).
    if (QFileInfo(target).fileName() == QLatin1String("vantrel"))
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFile::ExeOwner | QFile::ExeUser);
    return Ok;
}
