#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;

// Checks that a downloaded program is the maker's, against the public keys
// built into the program (ECDSA P-256 over SHA-256, DER signatures).
//
// A file is checked with a detached signature beside it. A folder is checked
// through a signed manifest inside it, ".signature/manifest" with its
// signature ".signature/manifest.sig": one line per file, the file's SHA-256
// in lower-case hex, two blanks and its path relative to the folder (UTF-8,
// "/" separated). Every regular file must be listed with a matching hash;
// an unlisted file, a listed file that is missing, a symbolic link or any
// other kind of entry fails the check.
//
// Nothing is shown, thrown or changed. Without a usable key every check fails.
class UpdateSignature
{
public:
    enum Result {
        Ok = 0,
        Unreadable = 1,     // the item is missing or cannot be read
        BadSignature = 2,   // the signature is missing or malformed
        NotVerified = 3,    // the signature does not verify with any trusted key
        NoKey = 4,          // no trusted key is configured
        ContentDiffers = 5, // the folder's content differs from its manifest
    };

    static const char *const ManifestDir;   // ".signature"
    static const char *const ManifestName;  // "manifest"
    static const char *const SignatureName; // "manifest.sig"
    static const qint64 MaxSignatureSize = 4096;

    // The keys built into the program (from the build's key file).
    UpdateSignature();
    // The keys of a PEM text holding one or more public keys. Keys of any
    // type other than EC on the P-256 curve are ignored.
    explicit UpdateSignature(const QByteArray &pemKeys);
    ~UpdateSignature();
    UpdateSignature(const UpdateSignature &) = delete;
    UpdateSignature &operator=(const UpdateSignature &) = delete;

    int keyCount() const;

    // Verifies a file against a detached signature; the signature file
    // defaults to the file's path followed by ".sig".
    int verifyFile(const QString &path, const QString &signaturePath = QString()) const;
    int verifyFolder(const QString &folder) const;
    // A folder through its manifest, anything else as a file.
    int verify(const QString &path) const;
    // Verifies what is read from an open device (to its end) against the
    // signature bytes, so that the bytes checked are the bytes then used.
    int verifyDevice(QIODevice &data, const QByteArray &signature) const;

    // The PEM text of the keys built into the program; empty when the build
    // named none.
    static QByteArray builtInKeys();

    // The relative paths of the folder's regular files, sorted, leaving out
    // the manifest and its signature. ContentDiffers on a symbolic link, a
    // special file, a name with a line break or any other entry in the
    // manifest folder; Unreadable when the folder cannot be listed.
    static int collectFiles(const QString &folder, QStringList *files);
    // Streams a file through SHA-256 (32 bytes); empty on a read error.
    static QByteArray sha256File(const QString &path);

private:
    int verifyStream(QIODevice &data, const QByteArray &signature) const;

    struct Keys;
    std::unique_ptr<Keys> m_keys;
};
