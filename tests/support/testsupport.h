#pragma once
// Small helpers shared by the unit tests.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/qelkey.h"

namespace TestSupport {

// A temporary folder removed when the object goes away.
class TempDir
{
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    // Absolute path of a name inside the folder.
    QString file(const QString &name) const;
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

// Whole-file helpers; they abort the test through QFAIL-free asserts (Q_ASSERT)
// only in debug builds, otherwise return an empty array / false.
QByteArray readAll(const QString &path);
bool writeAll(const QString &path, const QByteArray &data);

// Parses hex text with optional blanks, newlines and '#' comments into bytes,
// used for golden-byte fixtures.
QByteArray fromHexText(const QString &text);
// Reads a hex fixture from the tests' data folder.
QByteArray hexFixture(const QString &name);

// Path of a file in the tests' data folder.
QString dataPath(const QString &name);

// Creates a file with the given bytes, making parent folders as needed.
bool makeFile(const QString &path, const QByteArray &data = QByteArray());

// Every entry below a folder (hidden ones too), relative to it, folders with
// a trailing "/", sorted.
QStringList treeListing(const QString &root);
// Every file below a folder (hidden ones too) with its bytes, keyed by its
// path relative to the folder.
QMap<QString, QByteArray> folderBytes(const QString &root);
// A fixed key for test vaults: byte i is i * 7 + seed.
QELKey patternKey(char seed = 3);

// A folder tree for round trips: a file with a space in its name, an empty
// file, files in other scripts (one of them holding a zero byte) in nested
// folders, and an empty folder. Four files in all.
bool makeMixedTree(const QString &root);

} // namespace TestSupport
