#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>

class QIODevice;

// Packs the regular files of a folder tree into one file and unpacks it again.
//
// The packed file has no header: records follow one another to its end, each
// a path and the file's contents as a Qt data stream (default version,
// big-endian) writes a QString and a QByteArray. The path is "/" followed by
// the file's path below the packed folder; the contents are qCompress's form
// (the size as a 32-bit big-endian number, then a zlib stream; an empty file
// is four zero bytes). Folders live only in their files' paths, and nothing
// but the bytes is kept: no permissions, dates or owners.
//
// Packages come from the network, so the reader trusts nothing: every length
// is checked against what is left and against a cap, a path that would leave
// the destination is refused, contents that do not decompress to their
// declared size fail the unpacking, and files are created without following
// symbolic links.
class FolderCompressor : public QObject
{
    Q_OBJECT

public:
    // Limits of one record: the path, and a file's unpacked size.
    static const quint32 MaxPathBytes = 8192;
    static const quint32 MaxFileSize = 1024u * 1024u * 1024u;

    explicit FolderCompressor(QObject *parent = nullptr);

    // Packs the folder into the file (created or cut to zero). Hidden entries
    // are left out and symbolic links are followed; a link back into a
    // folder that is being packed is skipped. False when a file cannot be
    // read or the packed file cannot be written.
    bool compressFolder(const QString &sourceFolder, const QString &destinationFile);
    // The recursive step: appends the records of the folder's tree, each
    // path starting with prefix ("" for the packed folder itself).
    bool compress(const QString &folder, const QString &prefix);

    // Unpacks the file into the destination, which is removed first and made
    // anew. False on the first damaged or refused record; files written
    // before it stay.
    bool decompressFolder(const QString &sourceFile, const QString &destinationFolder);
    // The same from an open device, read from its current position to its
    // end (the caller can verify and then unpack the same open file).
    bool decompressDevice(QIODevice &source, const QString &destinationFolder);

    // What went wrong in the last operation, for the log and messages.
    QString errorString() const { return m_error; }

    // One record of a packed file read from the device: 1 with path and
    // contents (still compressed) when a whole record was read, 0 at a clean
    // end, -1 when the record is damaged or breaks a limit.
    static int readRecord(QIODevice &in, QString *path, QByteArray *contents);
    // The record path as a path relative to the destination ("a/b.txt"), or
    // an empty string when it is refused: a ".." segment, a NUL or a
    // backslash, no file name, or a name ending in "/".
    static QString safeRelativePath(const QString &recordPath);
    // The file's bytes from a record's contents; false when they do not
    // decompress to exactly the size they declare.
    static bool uncompressContents(const QByteArray &contents, QByteArray *data);

private:
    bool fail(const QString &error);
    bool writeRecordFile(const QString &root, const QString &relative, const QByteArray &data);

    QFile m_file;
    QDataStream m_stream;
    QSet<QString> m_visiting;
    QString m_error;
};
