#pragma once

#include <QList>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <memory>

class BrowserHost;

// Vault items offered to the program's own views and to other programs, in
// a drag or on the clipboard. The items travel by their full paths under the
// program's own format (for a drag "application/x-qelitem", on the clipboard
// the Copy or Cut format of the in-app paste). Other programs find
// "text/uri-list" (and, on the clipboard, the file managers'
// "x-special/gnome-copied-files", always "copy": cut items stay in the vault)
// of decrypted copies.
//
// The copies are made only when a receiver asks for the file list, never
// when a format is only checked (formats(), hasFormat(), hasUrls()). They go
// into a fresh staging folder of their own inside the private copies folder
// (0700, wiped at lock and exit), files owner-only (0600). An item that
// cannot be found or written is left out of the list, never offered from an
// earlier request. While the window is locked, and for every offer made
// before the last withdrawAll(), nothing is decrypted and the list is empty.
//
// GUI thread only.
class QELItemMimeData : public QMimeData
{
    Q_OBJECT
public:
    enum Purpose { Drag, Clipboard };
    static const char *const UriListType;     // "text/uri-list"
    static const char *const CopiedFilesType; // "x-special/gnome-copied-files"

    // A drag of the items: the program's drag format and the file list.
    explicit QELItemMimeData(const QStringList &itemPaths);
    // The items under 'ownFormat' (payload as QELView::encodeItemPaths).
    // 'host', when given, holds its busy flag while copies are made, so a
    // lock meanwhile leaves the vaults loaded; it must outlive the offer or
    // withdraw it first.
    QELItemMimeData(const QStringList &itemPaths, Purpose purpose, const QString &ownFormat,
                    BrowserHost *host = nullptr);

    QStringList itemPaths() const { return m_paths; }
    QString ownFormat() const { return m_ownFormat; }
    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;
    // Whether copies were made (a receiver asked for the file list).
    bool copiesMade() const { return m_state->extracted; }

    // What the copies of an offer came to, kept apart from the offer so that
    // the one who started a drag can still read it when the drag is gone.
    struct Outcome {
        bool extracted = false;
        // The items (full paths) whose copy was written completely, in the
        // order of the offer.
        QStringList written;
        QString folder;
        QList<QUrl> urls;
        // The withdrawal count when the offer was made (see isWithdrawn).
        int generation = 0;
    };
    std::shared_ptr<const Outcome> outcome() const { return m_state; }

    // Ends every offer made so far: they give no file list from now on.
    // Called at lock and at shutdown, before the copies folder is wiped.
    static void withdrawAll();
    // Whether withdrawAll() ran since the offer of the outcome was made.
    static bool isWithdrawn(const Outcome &outcome);
    // The clipboard's file-manager payload for the URLs.
    static QByteArray copiedFilesPayload(const QList<QUrl> &urls);

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    QList<QUrl> copies() const;
    void makeCopies() const;
    bool valid() const;

    QStringList m_paths;
    Purpose m_purpose = Drag;
    QString m_ownFormat;
    BrowserHost *m_host = nullptr;
    int m_generation = 0;
    mutable bool m_busy = false;
    std::shared_ptr<Outcome> m_state = std::make_shared<Outcome>();
};
