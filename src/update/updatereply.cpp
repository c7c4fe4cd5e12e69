/*
 * Parses the update service's XML reply into an UpdateOffer in one streaming pass. values collects
 * the text of the first element of each wanted name, while inside and depth track which of them is
 * open and how far below it the reader is. The offer is written only after every check passes.
 */
#include "update/updatereply.h"

#include <QUrl>
#include <QXmlStreamReader>

bool UpdateReply::parse(const QByteArray &body, UpdateOffer *offer)
{
    if (body.size() > MaxSize)
        return false;
    static const QString names[3] = {QStringLiteral("ReleaseNote"), QStringLiteral("version"),
                                     QStringLiteral("url")};
    QString values[3];
    bool seen[3] = {false, false, false};
    int inside = -1; // the element being read, by index
    int depth = 0;   // nesting below it

    QXmlStreamReader xml(body);
    xml.setNamespaceProcessing(false);
    bool root = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // No document type, and so no entities of its own.
            return false;
        case QXmlStreamReader::StartElement:
            root = true;
            // Nested elements inside a captured one only raise depth, so their text joins the
            // outer value and a wanted name nested there is not captured on its own; for
            // <url>a<b>b</b></url> the url value is ab.
            if (inside >= 0) {
                ++depth;
                break;
            }
            for (int i = 0; i < 3; ++i) {
                // seen keeps only the first element of each name; later ones with the same name
                // are read past.
                if (!seen[i] && xml.name() == names[i]) {
                    seen[i] = true;
                    inside = i;
                    depth = 0;
                    break;
                }
            }
            break;
        case QXmlStreamReader::EndElement:
            if (inside >= 0) {
                if (depth == 0)
                    inside = -1;
                else
                    --depth;
            }
            break;
        case QXmlStreamReader::Characters:
            if (inside >= 0)
                values[inside] += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError() || !root)
        return false;

    const QString version = values[1].trimmed();
    const QString link = values[2].trimmed();
    const QUrl url(link, QUrl::StrictMode);
    // Only the trimmed version and url are checked and stored; the release note is kept exactly as
    // read.
    if (version.isEmpty() || link.isEmpty() || !url.isValid() ||
        url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty())
        return false;
    offer->releaseNote = values[0];
    offer->version = version;
    offer->url = link;
    return true;
}
