#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// The file manager's favourites ("places"). Only entries this program added
// are ever removed: an entry is matched by its exact URL.
class SidebarFavourites
{
public:
    virtual ~SidebarFavourites() = default;
    // Puts the URL at the top with that name; false when it could not.
    virtual bool add(const QUrl &url, const QString &name) = 0;
    // Removes every entry with exactly this URL.
    virtual bool removeUrl(const QUrl &url) = 0;
    virtual QList<QUrl> list() const = 0;
};

// The desktop's bookmarks file (~/.config/gtk-3.0/bookmarks: one "URL name"
// per line), read by GTK file managers and dialogs. Written whole through a
// temporary sibling; a bookmarks file that is a symbolic link, or that
// belongs to another user, is left alone.
class GtkBookmarkFavourites : public SidebarFavourites
{
public:
    explicit GtkBookmarkFavourites(const QString &path = defaultPath());
    bool add(const QUrl &url, const QString &name) override;
    bool removeUrl(const QUrl &url) override;
    QList<QUrl> list() const override;
    static QString defaultPath();

private:
    bool readLines(QList<QByteArray> *lines) const;
    bool writeLines(const QList<QByteArray> &lines);
    QString m_path;
};
