/*
 * Turns a text/uri-list payload into local paths. Each candidate line is checked and re-encoded by
 * FixUrlEncoding, then parsed again by QUrl, so only URLs that pass strict parsing and the
 * file-scheme and host checks yield a path.
 */
#include "platform/urilist.h"

#include <QUrl>

QString FixUrlEncoding(const QString &text)
{
    // StrictMode makes an unencoded space or other malformed input invalid instead of repairing
    // it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file"))
        return QString();
    const QString host = url.host();
    if (!host.isEmpty() && host != QLatin1String("localhost"))
        return QString();
    const QString path = url.path(QUrl::FullyDecoded);
    // "//" would be read back as a network share's host.
    if (!path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String("//")) ||
        path.contains(QChar(0)))
        return QString();
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QStringList UriList::localFiles(const QByteArray &list)
{
    QByteArray bytes = list;
    // Nothing after the first NUL byte is read.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QStringList paths;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString fixed = FixUrlEncoding(QString::fromUtf8(line));
        if (fixed.isEmpty())
            continue;
        // Parsing the canonical text again yields the decoded absolute path.
        paths << QUrl(fixed, QUrl::StrictMode).toLocalFile();
    }
    return paths;
}
