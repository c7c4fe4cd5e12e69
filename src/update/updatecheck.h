#pragma once

#include "update/updatereply.h"
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// Asks the update service whether there is a newer version for this copy of
// the program: one HTTPS GET through HttpHelper, with a time-out and a cap on
// the reply's size, and the XML reply read defensively. Nothing of it is
// shown: the caller decides what the user sees.
class UpdateCheck
{
public:
    enum Result {
        Offered = 0,       // a well-formed offer arrived
        ProxyRefused = 1,  // the proxy refused the connection
        RequestFailed = 2, // any other failure of the request
        BadReply = 3,      // the reply is no usable offer
    };
    // Why a request failed: the service answered with an HTTP error status
    // (its way of saying that nothing is offered), or it could not be
    // reached at all (no network, a TLS failure, an unknown host, time-out).
    enum Failure { NoFailure, ServiceStatus, Unreachable };

    // What the request says about this copy of the program.
    struct Query {
        QString version;
        QString os;
        QString language;
        int pid = 0;
        int vid = 0;
        QString serial;
        QString osVersion;
        bool installed = true;
    };

    static const char *const ProgramVersion; // "6.0.30"
    static const qint64 MaxReplySize = UpdateReply::MaxSize;

    // The update host: the setting "Settings/UpdateHost" (a host name,
    // optionally with ":port"), else the built-in one.
    static QString defaultHost();
    static QString host();
    // "lang": the first 2 characters of a language code shorter than 6
    // characters, else its first 5.
    static QString languageValue(const QString &language);
    // The query for this copy: from a flash drive (its serial number and USB
    // identifiers) or from the computer.
    static Query currentQuery(const QString &language, bool runOnUsb, const QString &mountPoint);
    // https://<host>/software/checkforupdates.php with the query's values,
    // each encoded on its own, in the service's order. Invalid when the host
    // is not usable.
    static QUrl requestUrl(const QString &host, const Query &query);
    // Reads an offer out of a reply body: Offered only for well-formed XML
    // whose first "version" and "url" elements are not empty and the url is
    // https. The offer is only changed on Offered.
    static int parseReply(const QByteArray &body, UpdateOffer *offer);

    // Runs one check and waits for it, calling tick now and then meanwhile
    // (the events of the GUI keep being processed). The result; offer and
    // failure describe it.
    int run(const QUrl &url, const std::function<void()> &tick = {});

    UpdateOffer offer;
    Failure failure = NoFailure;
    QString errorText;

    // Test seam: the time-out of a check in milliseconds (30 s by default).
    static void setTimeOutMs(int ms);

private:
    static int timeOutMs;
};
