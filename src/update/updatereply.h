#pragma once

#include <QByteArray>
#include <QString>

// What the update service offers: the release notes to show, the version and
// the https address of the package.
struct UpdateOffer {
    QString releaseNote;
    QString version;
    QString url;
};

// Reads the update service's XML reply. The first "ReleaseNote", "version"
// and "url" elements in document order count, at any depth, each with all the
// text below it. Only a well-formed document of at most MaxSize bytes, with
// no document type (and so no entities of its own), whose version and url are
// not empty and whose url is https, is an offer.
class UpdateReply
{
public:
    static const qint64 MaxSize = 256 * 1024;

    // True, with the offer filled in, for an offer; the offer is left as it
    // was otherwise.
    static bool parse(const QByteArray &body, UpdateOffer *offer);
};
