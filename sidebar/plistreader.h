// Reads the XML property lists of the plug-in's bundle (Info.plist and the
// optional icon list). Only the value kinds those files use are kept: strings,
// arrays and dictionaries, whose keys stay in document order; numbers, dates,
// booleans and data are read as their text. Anything malformed, too deep or
// too large gives no value at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct PlistValue {
    enum Type { None, String, Array, Dict };
    Type type = None;
    QString text;              // String
    QVector<PlistValue> items; // Array elements, or Dict values
    QVector<QString> keys;     // Dict keys, one per value in items

    bool isValid() const { return type != None; }
    // The value under a dictionary key (the last one when a key repeats).
    const PlistValue *value(const QString &key) const;
    QString string(const QString &key) const;
};

class PlistReader
{
public:
    static constexpr qint64 MaxFileSize = 1 << 20;
    static constexpr int MaxDepth = 32;
    static constexpr int MaxValues = 100000;

    // The top value of the document, or an invalid value with error() set.
    static PlistValue parse(const QByteArray &xml, QString *error = nullptr);
    // Reads and parses a file of at most MaxFileSize bytes.
    static PlistValue readFile(const QString &path, QString *error = nullptr);
};
