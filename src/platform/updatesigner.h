#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// The release side of UpdateSignature: signs files and writes signed folder
// manifests with an EC P-256 private key.
class UpdateSigner
{
public:
    explicit UpdateSigner(const QByteArray &privateKeyPem);
    ~UpdateSigner();
    UpdateSigner(const UpdateSigner &) = delete;
    UpdateSigner &operator=(const UpdateSigner &) = delete;

    bool isValid() const;
    QString errorString() const { return m_error; }

    // The DER signature of the data, empty on failure.
    QByteArray sign(const QByteArray &data);
    // Writes the detached signature (default: the path followed by ".sig").
    bool signFile(const QString &path, const QString &signaturePath = QString());
    // Writes ".signature/manifest" and its signature into the folder. Fails
    // on a symbolic link or special file, or a name holding a line break.
    bool signFolder(const QString &folder);

    // The manifest text of a folder as UpdateSignature expects it.
    static bool makeManifest(const QString &folder, QByteArray *manifest, QString *error);

private:
    QByteArray signDevice(class QIODevice &device);

    struct Key;
    std::unique_ptr<Key> m_key;
    QString m_error;
};
