/*
 * Parses an XML property list with a single-use Parser that wraps a QXmlStreamReader. document()
 * finds the plist element and passes its first child to value(). value() recurses through dict and
 * array elements while it tracks the depth and a document-wide value count. The first failure is
 * kept in m_failed and makes every level return an invalid value, so a partial tree is never
 * returned. readFile limits the file size before parsing, and PlistValue's lookups search a
 * dictionary's parallel keys and items vectors.
 */
#include "plistreader.h"

#include <QFile>
#include <QXmlStreamReader>

namespace
{

class Parser
{
public:
    // The reader's position and the value count live in the Parser, so each parse builds a new
    // one.
    explicit Parser(const QByteArray &xml) : m_xml(xml) {}

    PlistValue document(QString *error)
    {
        PlistValue top;
        // Find <plist>, then its one value.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("plist")) {
                // Only the plist's first child element is read; anything after it is not examined.
                if (m_xml.readNextStartElement())
                    top = value(1);
                break;
            }
            // Elements before plist are skipped whole, together with their children.
            m_xml.skipCurrentElement();
        }
        // A reader error is reported only when value() has not already recorded a reason of its
        // own.
        if (m_failed.isEmpty() && m_xml.hasError())
            m_failed = m_xml.errorString();
        // A document with no plist element, or with an empty plist, has no valid top value and
        // fails.
        if (m_failed.isEmpty() && !top.isValid())
            m_failed = QStringLiteral("no property list");
        if (!m_failed.isEmpty()) {
            if (error)
                *error = m_failed;
            return PlistValue();
        }
        return top;
    }

private:
    // Keeps only the first reason and always returns false.
    bool fail(const QString &why)
    {
        if (m_failed.isEmpty())
            m_failed = why;
        return false;
    }

    // Reads the element the reader stands on; leaves the reader on its end.
    PlistValue value(int depth)
    {
        PlistValue v;
        // The plist's child has depth 1, so nesting is read down to depth MaxDepth; depth 33
        // fails.
        if (depth > PlistReader::MaxDepth) {
            fail(QStringLiteral("nested too deeply"));
            return v;
        }
        // m_count covers every value in the whole document, so value 100001 fails however it is
        // nested.
        if (++m_count > PlistReader::MaxValues) {
            fail(QStringLiteral("too many values"));
            return v;
        }
        const QStringRef name = m_xml.name();
        if (name == QLatin1String("dict")) {
            v.type = PlistValue::Dict;
            // Children alternate between a key and a value; the loop ends at the first failure or
            // at the dict's end tag, where readNextStartElement returns false.
            while (m_failed.isEmpty() && m_xml.readNextStartElement()) {
                if (m_xml.name() != QLatin1String("key")) {
                    fail(QStringLiteral("a dictionary value without a key"));
                    break;
                }
                // readElementText leaves the reader on the key's end tag, so the next start
                // element is the key's value.
                const QString key = m_xml.readElementText();
                if (!m_xml.readNextStartElement()) {
                    fail(QStringLiteral("a key without a value"));
                    break;
                }
                PlistValue item = value(depth + 1);
                // Repeated keys are all kept; the lookup in value() picks the last of them.
                v.keys.append(key);
                v.items.append(item);
            }
        } else if (name == QLatin1String("array")) {
            v.type = PlistValue::Array;
            while (m_failed.isEmpty() && m_xml.readNextStartElement())
                v.items.append(value(depth + 1));
        } else if (name == QLatin1String("true") || name == QLatin1String("false")) {
            // Booleans become String values holding "true" or "false"; skipCurrentElement moves to
            // the end tag.
            v.type = PlistValue::String;
            v.text = name.toString();
            m_xml.skipCurrentElement();
        } else {
            // string, integer, real, date, data: their text.
            v.type = PlistValue::String;
            // With ErrorOnUnexpectedElement, a child element inside a scalar becomes a reader
            // error, which the check below records.
            v.text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        }
        if (m_xml.hasError())
            fail(m_xml.errorString());
        // Any failure, at this level or below, gives an invalid value.
        return m_failed.isEmpty() ? v : PlistValue();
    }

    QXmlStreamReader m_xml;
    QString m_failed;
    int m_count = 0;
};

} // namespace

const PlistValue *PlistValue::value(const QString &key) const
{
    if (type != Dict)
        return nullptr;
    // Searching from the end lets the last of repeated keys win; keys and items share their
    // indexes.
    for (int i = keys.size() - 1; i >= 0; --i)
        if (keys[i] == key)
            return &items[i];
    return nullptr;
}

QString PlistValue::string(const QString &key) const
{
    const PlistValue *v = value(key);
    // A missing key, a non-dict value or a non-string value all give a null QString.
    return v && v->type == String ? v->text : QString();
}

PlistValue PlistReader::parse(const QByteArray &xml, QString *error)
{
    return Parser(xml).document(error);
}

PlistValue PlistReader::readFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return PlistValue();
    }
    // The size is checked before reading, and the read stops at MaxFileSize + 1 bytes even if the
    // file grew after the check.
    if (f.size() > MaxFileSize) {
        if (error)
            *error = QStringLiteral("file too large");
        return PlistValue();
    }
    return parse(f.read(MaxFileSize + 1), error);
}
