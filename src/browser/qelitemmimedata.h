#pragma once

#include <QList>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

// The data of a drag of vault items: the items' full paths under
// "application/x-qelitem" for the program's own views and, for other
// programs, "text/uri-list" of decrypted copies. The copies are made only
// when a receiver asks for the list, in a folder of their own inside the
// private copies folder (wiped at lock and exit), owner-only.
class QELItemMimeData : public QMimeData
{
    Q_OBJECT
public:
    explicit QELItemMimeData(const QStringList &itemPaths);

    QStringList itemPaths() const { return m_paths; }
    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;
    // Whether copies were made (a receiver asked for the file list).
    bool copiesMade() const { return m_extracted; }

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    QList<QUrl> makeCopies() const;

    QStringList m_paths;
    mutable bool m_extracted = false;
    mutable QList<QUrl> m_urls;
};
