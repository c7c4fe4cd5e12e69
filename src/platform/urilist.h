#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file lists that other programs hand over as "text/uri-list" (the
// clipboard, drops): one URL a line, lines ending in CR LF or LF, lines
// beginning with "#" being comments.
class UriList
{
public:
    // The absolute paths of the local files the list names, in order. A
    // line that is not a well-formed, fully encoded local file URL is left
    // out; nothing after a NUL byte is read.
    static QStringList localFiles(const QByteArray &list);
};

// The text of a local file URL in its canonical, fully encoded form; empty
// when the text is not a well-formed URL (an unencoded space, say), not a
// file URL, or names a file on another host.
QString FixUrlEncoding(const QString &text);
