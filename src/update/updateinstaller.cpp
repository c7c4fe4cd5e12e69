/*
 * Checks a downloaded package and installs its files in a way that can be rolled back.
 * verifyAndUnpack reads one open package file twice: first for the detached signature check, then,
 * after seeking back, for unpacking. It also checks the manifest of an unpacked program bundle
 * when one is present. install expands its items into Steps and stages every new file as a hidden
 * sibling of its target through copyStaged. It then renames each target aside and its staged copy
 * in, and only after every rename succeeds does it unlink the old copies; on failure undoStaging
 * removes staged files and created folders.
 */
#include "update/updateinstaller.h"

#include "core/qellogger.h"
#include "platform/updatesignature.h"
#include "update/foldercompressor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Describes the current errno, so it has to be called right after the failing system call, before
// anything else can change errno.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Converts a path to the local file-name encoding that the POSIX calls below expect.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// A sibling name for a new or an old copy of a target.
QString sibling(const QString &target, const char *kind)
{
    // Builds a hidden name in the target's own folder so the later rename stays within that
    // folder; /opt/v/lib.so with kind "new" gives /opt/v/.lib.so.new- plus the first 12 hex digits
    // of a fresh UUID, so repeated runs do not collide.
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QLatin1String(kind) + QLatin1Char('-') +
           QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// One file's passage through install: staged is set while the new copy waits beside the target and
// is cleared once it is renamed in; backup is set only while the old target sits aside; replaced
// marks a finished swap.
struct Step {
    QString source;
    QString target;
    QString staged;
    QString backup;
    bool replaced = false;
};

bool copyStaged(const QString &source, const QString &staged, mode_t mode, QString *error)
{
    // O_NOFOLLOW makes the open fail when the source path is itself a symbolic link.
    const int in = ::open(native(source).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) {
        *error = UpdateInstaller::tr("Cannot read \"%1\": %2").arg(source, systemError());
        return false;
    }
    // O_EXCL refuses an existing file at the staged name instead of writing through it, and the
    // copy starts owner-only (0600) until its final mode is set after the content is complete.
    const int out = ::open(native(staged).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        *error = UpdateInstaller::tr("Cannot write \"%1\": %2").arg(staged, systemError());
        ::close(in);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than treated as an error.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = UpdateInstaller::tr("Cannot read \"%1\": %2").arg(source, systemError());
            ok = false;
            break;
        }
        if (n == 0)
            break;
        ssize_t done = 0;
        // write may take fewer bytes than asked, so the loop continues from done until all n bytes
        // of the chunk are out; a zero result, or a negative one other than EINTR, fails the copy.
        while (done < n) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                *error = UpdateInstaller::tr("Cannot write \"%1\": %2").arg(staged, systemError());
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    ::close(in);
    // The final mode is applied only to a complete copy, and fsync then pushes the data to the
    // device, so a later rename never exposes a file whose bytes are still only in cache.
    if (ok && ::fchmod(out, mode) != 0) {
        *error = UpdateInstaller::tr("Cannot write \"%1\": %2").arg(staged, systemError());
        ok = false;
    }
    if (ok && ::fsync(out) != 0) {
        *error = UpdateInstaller::tr("Cannot write \"%1\": %2").arg(staged, systemError());
        ok = false;
    }
    // A close error still fails the copy, but error keeps only the first message.
    if (::close(out) != 0 && ok) {
        *error = UpdateInstaller::tr("Cannot write \"%1\": %2").arg(staged, systemError());
        ok = false;
    }
    // On any failure the partial staged file is removed, so the caller has nothing of this step to
    // clean up.
    if (!ok)
        ::unlink(native(staged).constData());
    return ok;
}

} // namespace

QStringList UpdateInstaller::portableNames()
{
    return {QStringLiteral("vantrel.exe"), QStringLiteral("Vantrel.app"),
            QStringLiteral("vantrel")};
}

// Returns Ok, SignatureFailed or UnpackFailed. An unreadable or oversized signature file leaves
// signatureBytes empty, and they are passed to the check as they are; a package that cannot be
// opened counts as a signature failure.
int UpdateInstaller::verifyAndUnpack(const UpdateSignature &signature, const QString &package,
                                     const QString &signatureFile, const QString &unpackFolder,
                                     QString *error)
{
    QFile sig(signatureFile);
    QByteArray signatureBytes;
    if (sig.open(QIODevice::ReadOnly) && sig.size() <= UpdateSignature::MaxSignatureSize)
        signatureBytes = sig.readAll();

    QFile file(package);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("Download signature failed.");
        return SignatureFailed;
    }
    const int verified = signature.verifyDevice(file, signatureBytes);
    if (verified != UpdateSignature::Ok) {
        QELLOG(Error) << "the package" << package << "failed its signature check:" << verified;
        *error = tr("Download signature failed.");
        return SignatureFailed;
    }
    // verifyDevice has read through the file, so it is rewound and the same open file is unpacked
    // rather than the path being reopened.
    if (!file.seek(0)) {
        *error = tr("The process failed to install.");
        return UnpackFailed;
    }
    FolderCompressor unpacker;
    if (!unpacker.decompressDevice(file, unpackFolder)) {
        QELLOG(Error) << "decompressFolder failed:" << unpacker.errorString();
        *error = tr("The process failed to install.");
        return UnpackFailed;
    }
    // The program folder's own manifest, when the package carries one, is a
    // second check of what is about to be installed.
    const QString bundle = unpackFolder + QStringLiteral("/Vantrel.app");
    // The bundle check runs only when the unpacked bundle holds the manifest folder; without that
    // folder the package signature alone decides.
    if (QFileInfo(bundle + QLatin1Char('/') + QLatin1String(UpdateSignature::ManifestDir))
            .exists() &&
        signature.verifyFolder(bundle) != UpdateSignature::Ok) {
        QELLOG(Error) << "the unpacked program" << bundle << "failed its signature check";
        *error = tr("Download signature failed.");
        return SignatureFailed;
    }
    return Ok;
}

bool UpdateInstaller::install(const QList<QPair<QString, QString>> &items, QString *error)
{
    // Every file to install, folders expanded; hidden entries (the signature
    // manifest) stay behind and links are refused.
    QList<Step> steps;
    for (const auto &item : items) {
        const QFileInfo source(item.first);
        // A source item that is itself a link stops the whole install before anything is written.
        if (source.isSymLink()) {
            *error =
                tr("The update holds a link, which is never installed: \"%1\"").arg(item.first);
            return false;
        }
        if (source.isFile()) {
            steps.append({item.first, item.second, QString(), QString(), false});
            continue;
        }
        if (!source.isDir()) {
            *error = tr("Cannot read \"%1\"").arg(item.first);
            return false;
        }
        QDirIterator it(item.first, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo entry = it.fileInfo();
            const QString relative = QDir(item.first).relativeFilePath(entry.filePath());
            // Any path part that starts with a dot is skipped, for example .manifest/list or
            // bin/.cache/x, so hidden files and everything under hidden folders stay behind.
            if (relative.startsWith(QLatin1Char('.')) || relative.contains(QStringLiteral("/.")))
                continue;
            // Links and special files inside the tree refuse the whole install; folders become no
            // step of their own, since parents are created when their files are staged.
            if (entry.isSymLink() || (!entry.isFile() && !entry.isDir())) {
                *error = tr("The update holds a link, which is never installed: \"%1\"")
                             .arg(entry.filePath());
                return false;
            }
            if (entry.isFile())
                steps.append({entry.filePath(), item.second + QLatin1Char('/') + relative,
                              QString(), QString(), false});
        }
    }

    QStringList madeFolders;
    // Removes every staged file still recorded, then the folders this run created, deepest first;
    // rmdir removes only empty folders, so a folder that holds other files stays.
    auto undoStaging = [&] {
        for (const Step &s : qAsConst(steps))
            if (!s.staged.isEmpty())
                ::unlink(native(s.staged).constData());
        for (int i = madeFolders.size() - 1; i >= 0; --i)
            ::rmdir(native(madeFolders.at(i)).constData());
    };

    // 1. Write every new file beside its target.
    for (Step &s : steps) {
        const QString parent = QFileInfo(s.target).absolutePath();
        QStringList missing;
        // Walks up from the parent to the first existing folder, prepending so creation runs top
        // down; for /a/b/c/f with only /a present, missing becomes /a/b, then /a/b/c.
        for (QString p = parent; !QFileInfo::exists(p) && !p.isEmpty() && p != QLatin1String("/");
             p = QFileInfo(p).absolutePath())
            missing.prepend(p);
        for (const QString &m : qAsConst(missing)) {
            if (::mkdir(native(m).constData(), 0755) != 0) {
                *error = tr("Cannot write \"%1\": %2").arg(m, systemError());
                undoStaging();
                return false;
            }
            madeFolders << m;
        }
        struct stat old;
        mode_t mode = 0644;
        // lstat does not follow links, so a link, folder or other non-regular file at the target
        // is refused; an existing regular file passes its permission bits to the new copy, and
        // otherwise 0644 is used.
        if (::lstat(native(s.target).constData(), &old) == 0) {
            if (!S_ISREG(old.st_mode)) {
                *error = tr("\"%1\" is in the way of the update.").arg(s.target);
                undoStaging();
                return false;
            }
            mode = old.st_mode & 0777;
        }
        // The program file always gains owner read, write and execute, so 0644 becomes 0744.
        if (QFileInfo(s.target).fileName() == QLatin1String("vantrel"))
            mode |= S_IRUSR | S_IWUSR | S_IXUSR;
        s.staged = sibling(s.target, "new");
        if (!copyStaged(s.source, s.staged, mode, error)) {
            // copyStaged has already removed its partial file, so the path is cleared before
            // undoStaging runs.
            s.staged.clear();
            undoStaging();
            return false;
        }
    }

    // 2. Swap them in; put everything back when one rename fails.
    for (int i = 0; i < steps.size(); ++i) {
        Step &s = steps[i];
        bool ok = true;
        // The isSymLink test also catches a dangling link, which exists() reports as absent, so
        // that link is moved aside too.
        if (QFileInfo::exists(s.target) || QFileInfo(s.target).isSymLink()) {
            s.backup = sibling(s.target, "old");
            ok = ::rename(native(s.target).constData(), native(s.backup).constData()) == 0;
            if (!ok)
                s.backup.clear();
        }
        if (ok)
            ok = ::rename(native(s.staged).constData(), native(s.target).constData()) == 0;
        // Restores in reverse. This step's old copy goes back. Each earlier target, which now
        // holds its new file, is unlinked and its backup renamed back. undoStaging then removes
        // the staged files of this step and the later ones; earlier steps' staged paths were
        // already cleared when they were renamed in.
        if (!ok) {
            *error = tr("Cannot replace \"%1\": %2").arg(s.target, systemError());
            // This file's old copy goes back; the new files of the earlier
            // ones make way for their old copies.
            if (!s.backup.isEmpty())
                ::rename(native(s.backup).constData(), native(s.target).constData());
            for (int j = i - 1; j >= 0; --j) {
                const Step &u = steps.at(j);
                ::unlink(native(u.target).constData());
                if (!u.backup.isEmpty())
                    ::rename(native(u.backup).constData(), native(u.target).constData());
            }
            undoStaging();
            return false;
        }
        s.replaced = true;
        // Clearing staged keeps undoStaging from touching the file that now sits at the target.
        s.staged.clear();
    }

    // 3. The old copies go.
    for (const Step &s : qAsConst(steps))
        if (!s.backup.isEmpty())
            ::unlink(native(s.backup).constData());
    return true;
}
