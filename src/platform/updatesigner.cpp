/*
 * Produces the signatures UpdateSignature checks: a detached signature for a file, and for a
 * folder a manifest plus its signature in the manifest folder. The private key is parsed once in
 * the constructor and held in Key. Each signing call refuses when the key is absent and leaves its
 * failure text in m_error. signFolder builds the manifest from UpdateSignature::collectFiles and
 * sha256File, signs those bytes through sign and signDevice, and writes both files.
 */
#include "updatesigner.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "platform/updatesignature.h"

// Owns the parsed key and frees it when destroyed; null when parsing failed.
struct UpdateSigner::Key {
    EVP_PKEY *pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace
{
bool writeWhole(const QString &path, const QByteArray &data, QString *error)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
    // unchanged.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}
} // namespace

UpdateSigner::UpdateSigner(const QByteArray &privateKeyPem) : m_key(new Key)
{
    BIO *bio = BIO_new_mem_buf(privateKeyPem.constData(), privateKeyPem.size());
    if (bio) {
        m_key->pkey = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
    }
    // Only the key type is checked here, not its curve.
    if (m_key->pkey && !EVP_PKEY_is_a(m_key->pkey, "EC")) {
        EVP_PKEY_free(m_key->pkey);
        m_key->pkey = nullptr;
    }
    if (!m_key->pkey)
        m_error = QStringLiteral("not an EC private key in PEM form");
    // Clears errors queued by parsing, so later OpenSSL calls do not see them.
    ERR_clear_error();
}

UpdateSigner::~UpdateSigner() = default;

bool UpdateSigner::isValid() const
{
    return m_key->pkey != nullptr;
}

QByteArray UpdateSigner::signDevice(QIODevice &device)
{
    if (!isValid())
        return QByteArray();
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    QByteArray sig;
    // SHA-256 is the digest verifyStream expects.
    bool ok = ctx && EVP_DigestSignInit_ex(ctx, nullptr, "SHA256", nullptr, nullptr, m_key->pkey,
                                           nullptr) == 1;
    while (ok) {
        const QByteArray block = device.read(64 * 1024);
        if (block.isEmpty()) {
            // An empty read is the end only when atEnd agrees; a read error gives no signature.
            ok = device.atEnd();
            break;
        }
        ok = EVP_DigestSignUpdate(ctx, block.constData(), size_t(block.size())) == 1;
    }
    size_t len = 0;
    // The first call with a null buffer yields the largest possible length. The second writes the
    // signature, and since a DER signature can be shorter, the array is resized again to the
    // length actually written.
    if (ok && EVP_DigestSignFinal(ctx, nullptr, &len) == 1) {
        sig.resize(int(len));
        if (EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len) == 1)
            sig.resize(int(len));
        else
            sig.clear();
    }
    EVP_MD_CTX_free(ctx);
    ERR_clear_error();
    if (sig.isEmpty())
        m_error = QStringLiteral("signing failed");
    return sig;
}

QByteArray UpdateSigner::sign(const QByteArray &data)
{
    // QBuffer needs a writable array, hence the copy of the const input.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return signDevice(buffer);
}

bool UpdateSigner::signFile(const QString &path, const QString &signaturePath)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QByteArray sig = signDevice(f);
    if (sig.isEmpty())
        return false;
    // The default for "x.bin" is "x.bin.sig", where verifyFile looks by default.
    return writeWhole(signaturePath.isEmpty() ? path + QStringLiteral(".sig") : signaturePath, sig,
                      &m_error);
}

bool UpdateSigner::makeManifest(const QString &folderPath, QByteArray *manifest, QString *error)
{
    const QString folder = QFileInfo(folderPath).absoluteFilePath();
    QStringList files;
    // Any collectFiles failure gets this one message: a link, a special file, a line break in a
    // name, an extra entry in the manifest folder, or an unreadable folder.
    if (UpdateSignature::collectFiles(folder, &files) != UpdateSignature::Ok) {
        *error = QStringLiteral("%1 holds a link, a special file or an unusual name, "
                                "or cannot be read")
                     .arg(folder);
        return false;
    }
    QByteArray text;
    const QDir root(folder);
    for (const QString &rel : files) {
        const QByteArray digest = UpdateSignature::sha256File(root.filePath(rel));
        if (digest.isEmpty()) {
            *error = QStringLiteral("cannot read %1").arg(root.filePath(rel));
            return false;
        }
        // Each line is lower-case hex, two blanks, the UTF-8 path and a newline, the layout
        // verifyFolder parses.
        text += digest.toHex() + "  " + rel.toUtf8() + '\n';
    }
    *manifest = text;
    return true;
}

bool UpdateSigner::signFolder(const QString &folder)
{
    if (!isValid())
        return false;
    QByteArray manifest;
    if (!makeManifest(folder, &manifest, &m_error))
        return false;
    const QByteArray sig = sign(manifest);
    if (sig.isEmpty())
        return false;
    // collectFiles skips an existing manifest and signature, so a folder already signed can be
    // signed again.
    const QDir dir(QDir(folder).filePath(QLatin1String(UpdateSignature::ManifestDir)));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        m_error = QStringLiteral("cannot make %1").arg(dir.path());
        return false;
    }
    // The manifest is written first. The && stops at the first failed write, whose message stays
    // in m_error.
    return writeWhole(dir.filePath(QLatin1String(UpdateSignature::ManifestName)), manifest,
                      &m_error) &&
           writeWhole(dir.filePath(QLatin1String(UpdateSignature::SignatureName)), sig, &m_error);
}
