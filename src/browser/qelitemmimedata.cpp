/*
 * Offers vault items as QMimeData. The items' paths are always stored under the own format, while
 * the file list under text/uri-list (and, on the clipboard, the file managers' copied-files
 * format) is only built when retrieveData asks copies() for it. copies() reuses earlier copies
 * while all their files still exist, and otherwise calls makeCopies() to decrypt the items into a
 * new staging folder. A counter shared by all offers is raised by withdrawAll(); each offer keeps
 * the value it was made under and yields no files once the two differ. Results live in a shared
 * Outcome, so they outlast the offer.
 */
#include "browser/qelitemmimedata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "browser/browserhost.h"
#include "browser/qelfilewatcher.h"
#include "browser/qelview.h"
#include "core/fileutils.h"
#include "core/qellogger.h"

namespace
{
// Raised by withdrawAll(); an offer made under an older value is spent.
int g_generation = 0;
} // namespace

const char *const QELItemMimeData::UriListType = "text/uri-list";
const char *const QELItemMimeData::CopiedFilesType = "x-special/gnome-copied-files";

// A drag with no host, so no busy flag is held while copies are made.
QELItemMimeData::QELItemMimeData(const QStringList &itemPaths)
    : QELItemMimeData(itemPaths, Drag, QLatin1String(QELView::ItemMimeType))
{
}

QELItemMimeData::QELItemMimeData(const QStringList &itemPaths, Purpose purpose,
                                 const QString &ownFormat, BrowserHost *host)
    : m_paths(itemPaths), m_purpose(purpose), m_ownFormat(ownFormat), m_host(host),
      m_generation(g_generation)
{
    // The outcome keeps the same count, so isWithdrawn can judge it after the offer itself is
    // gone.
    m_state->generation = m_generation;
    // Only the own format is stored as real data; every other format is computed in retrieveData.
    setData(m_ownFormat, QELView::encodeItemPaths(itemPaths));
}

bool QELItemMimeData::isWithdrawn(const Outcome &outcome)
{
    return outcome.generation != g_generation;
}

QStringList QELItemMimeData::formats() const
{
    // The clipboard lists the file formats first; a drag puts its own format first.
    if (m_purpose == Clipboard)
        return {QLatin1String(UriListType), QLatin1String(CopiedFilesType), m_ownFormat};
    return {m_ownFormat, QLatin1String(UriListType)};
}

bool QELItemMimeData::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
}

void QELItemMimeData::withdrawAll()
{
    ++g_generation;
}

bool QELItemMimeData::valid() const
{
    return m_generation == g_generation;
}

QByteArray QELItemMimeData::copiedFilesPayload(const QList<QUrl> &urls)
{
    QByteArray out("copy");
    for (const QUrl &url : urls)
        out += '\n' + url.toEncoded();
    return out;
}

QVariant QELItemMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    if (mimeType == QLatin1String(UriListType)) {
        const QList<QUrl> urls = copies();
        // Text requests get each URL followed by CRLF; any other type gets a list of QUrl
        // variants.
        if (type == QVariant::ByteArray || type == QVariant::String) {
            QByteArray list;
            for (const QUrl &url : urls)
                list += url.toEncoded() + "\r\n";
            return list;
        }
        QList<QVariant> list;
        for (const QUrl &url : urls)
            list << url;
        return list;
    }
    if (mimeType == QLatin1String(CopiedFilesType) && m_purpose == Clipboard)
        return copiedFilesPayload(copies());
    return QMimeData::retrieveData(mimeType, type);
}

QList<QUrl> QELItemMimeData::copies() const
{
    // A request that arrives while the copies are being made (the
    // decryption keeps the event loop running) gets nothing rather than a
    // half-made list.
    if (!valid() || m_busy)
        return {};
    // Earlier copies are reused only if every one of their files still exists; a single missing
    // file makes all of them again.
    if (m_state->extracted) {
        bool intact = true;
        for (const QUrl &url : qAsConst(m_state->urls))
            intact = intact && QFileInfo::exists(url.toLocalFile());
        if (intact)
            return m_state->urls;
    }
    makeCopies();
    // Checked again because a withdrawal can happen while makeCopies runs.
    return valid() ? m_state->urls : QList<QUrl>();
}

void QELItemMimeData::makeCopies() const
{
    // Nothing of an earlier request is offered again: its folder goes and
    // the copies are made anew.
    if (!m_state->folder.isEmpty())
        FileUtils::removeDir(m_state->folder, true);
    m_state->folder.clear();
    m_state->urls.clear();
    m_state->written.clear();
    // Set before any step can fail, so a failed attempt still counts as made, with an empty list.
    m_state->extracted = true;

    const QString root = QELFileWatcher::copiesFolder();
    if (root.isEmpty())
        return;
    const QString folder =
        root + QStringLiteral("/exchange-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // If either the folder or its owner-only permissions cannot be set, nothing is extracted.
    if (!QDir().mkdir(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner)) {
        QELLOG(Error) << "cannot create the staging folder" << folder;
        return;
    }
    // While set, nested calls to copies() return empty instead of reentering.
    m_busy = true;
    if (m_host)
        m_host->setBusy(true);
    QStringList names;
    const QStringList written = QELView::extractItems(
        m_paths, folder, [this] { return valid(); }, &names);
    m_busy = false;
    if (m_host) {
        m_host->setBusy(false);
        // A lock that came meanwhile unloads the vaults now.
        m_host->onCrytoWorkerCompleted();
    }
    if (!valid()) {
        // Withdrawn meanwhile (locked): nothing of it may stay.
        FileUtils::removeDir(folder, true);
        return;
    }
    // Every file below the folder, hidden ones included, is made private.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QELFileWatcher::makePrivate(it.next());
    // The outcome is filled only after a run that was not withdrawn.
    m_state->folder = folder;
    m_state->written = written;
    for (const QString &name : qAsConst(names))
        m_state->urls << QUrl::fromLocalFile(folder + QLatin1Char('/') + name);
}
