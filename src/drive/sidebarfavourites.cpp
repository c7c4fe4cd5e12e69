/*
 * Keeps the GTK bookmarks file as a list of non-empty lines, each a URL optionally followed by a
 * space and a label. add and removeUrl read the whole file, drop every line whose URL part equals
 * the URL's encoded form, and write the result back in full. add also puts the new entry first.
 * readLines treats a missing file as empty and refuses unreadable or oversized files. writeLines
 * refuses to replace anything but a regular file owned by the effective user.
 */
#include "drive/sidebarfavourites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>
#include <unistd.h>

#include "core/qellogger.h"

namespace
{
// A bookmarks line: "URL" or "URL name".
QByteArray urlOfLine(const QByteArray &line)
{
    const int space = line.indexOf(' ');
    // The first space ends the URL: the line "a b c" gives "a", and a line without a space is all
    // URL.
    return space < 0 ? line : line.left(space);
}
} // namespace

GtkBookmarkFavourites::GtkBookmarkFavourites(const QString &path) : m_path(path) {}

QString GtkBookmarkFavourites::defaultPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config, as the XDG base
    // directory rules require.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/gtk-3.0/bookmarks");
}

bool GtkBookmarkFavourites::readLines(QList<QByteArray> *lines) const
{
    lines->clear();
    QFile f(m_path);
    // A missing file counts as an empty list rather than an error, so the first add creates it.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "cannot read bookmarks" << m_path << f.errorString();
        return false;
    }
    // A bookmarks file holds a few lines; anything huge is not one.
    if (f.size() > 4 * 1024 * 1024) {
        QELLOG(Error) << "bookmarks file too large, left alone" << m_path;
        return false;
    }
    const QByteArray all = f.readAll();
    for (const QByteArray &line : all.split('\n')) {
        // Blank lines are dropped here, so they disappear from the file on its next write.
        if (!line.isEmpty())
            lines->append(line);
    }
    return true;
}

bool GtkBookmarkFavourites::writeLines(const QList<QByteArray> &lines)
{
    const QByteArray path = QFile::encodeName(m_path);
    struct stat st;
    // lstat does not follow links, so a link fails the regular-file test. A missing file makes
    // lstat fail, which passes the check, and the file is then created.
    if (::lstat(path.constData(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
        QELLOG(Error) << "bookmarks file left alone: not a plain file of ours" << m_path;
        return false;
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QByteArray all;
    for (const QByteArray &line : lines)
        all += line + '\n';
    QSaveFile out(m_path);
    // With the fallback off, the file is never written in place when no temporary sibling can be
    // made.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(all) != all.size() || !out.commit()) {
        QELLOG(Error) << "cannot write bookmarks" << m_path << out.errorString();
        return false;
    }
    return true;
}

bool GtkBookmarkFavourites::add(const QUrl &url, const QString &name)
{
    QList<QByteArray> lines;
    if (!readLines(&lines))
        return false;
    const QByteArray encoded = url.toEncoded();
    QList<QByteArray> kept;
    for (const QByteArray &line : qAsConst(lines)) {
        if (urlOfLine(line) != encoded)
            kept.append(line);
    }
    QByteArray entry = encoded;
    QString label = name;
    // Newlines become spaces so the entry stays on one line. An empty name gives a bare URL line.
    label.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!label.isEmpty())
        entry += ' ' + label.toUtf8();
    // Earlier lines for the URL were already filtered out, so exactly one entry for it remains, at
    // the top.
    kept.prepend(entry);
    return writeLines(kept);
}

bool GtkBookmarkFavourites::removeUrl(const QUrl &url)
{
    QList<QByteArray> lines;
    if (!readLines(&lines))
        return false;
    const QByteArray encoded = url.toEncoded();
    QList<QByteArray> kept;
    for (const QByteArray &line : qAsConst(lines)) {
        if (urlOfLine(line) != encoded)
            kept.append(line);
    }
    // Nothing matched, so the file is not rewritten.
    if (kept.size() == lines.size())
        return true;
    return writeLines(kept);
}

QList<QUrl> GtkBookmarkFavourites::list() const
{
    QList<QByteArray> lines;
    QList<QUrl> urls;
    if (!readLines(&lines))
        return urls;
    for (const QByteArray &line : qAsConst(lines))
        urls.append(QUrl::fromEncoded(urlOfLine(line)));
    return urls;
}
