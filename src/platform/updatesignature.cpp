/*
 * Verifies ECDSA signatures over SHA-256 for one file, an open device, or a whole folder described
 * by a signed manifest. Keys is filled once per instance from PEM text and keeps only P-256 EC
 * keys. Each public check except collectFiles and sha256File returns NoKey when Keys is empty.
 * verifyStream is the shared core: one pass over the data feeds one verify context per key, and
 * the check succeeds when any key accepts. verifyFolder verifies the manifest bytes first, then
 * parses them and requires collectFiles' listing to match them exactly, hashing each file with
 * sha256File.
 */
#include "updatesignature.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include <algorithm>

const char *const UpdateSignature::ManifestDir = ".signature";
const char *const UpdateSignature::ManifestName = "manifest";
const char *const UpdateSignature::SignatureName = "manifest.sig";

namespace
{

// Read size for streaming data into digests: 64 KiB.
const qint64 kBlock = 64 * 1024;
// Largest manifest accepted, 16 MiB.
const qint64 kMaxManifest = 16 * 1024 * 1024;

bool isP256(EVP_PKEY *pkey)
{
    if (!EVP_PKEY_is_a(pkey, "EC"))
        return false;
    char group[64] = {0};
    size_t len = 0;
    if (!EVP_PKEY_get_utf8_string_param(pkey, OSSL_PKEY_PARAM_GROUP_NAME, group, sizeof group,
                                        &len))
        return false;
    const QByteArray name(group, int(len));
    // OpenSSL's name and the NIST name of the same curve are both accepted.
    return name == "prime256v1" || name == "P-256";
}

// A DER ECDSA signature and nothing after it.
bool wellFormed(const QByteArray &sig)
{
    if (sig.isEmpty() || sig.size() > UpdateSignature::MaxSignatureSize)
        return false;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(sig.constData());
    ECDSA_SIG *parsed = d2i_ECDSA_SIG(nullptr, &p, long(sig.size()));
    if (!parsed)
        return false;
    ECDSA_SIG_free(parsed);
    // d2i advances p past the parsed DER, so p must land exactly on the end; any bytes after a
    // valid signature make it malformed.
    return p == reinterpret_cast<const unsigned char *>(sig.constData()) + sig.size();
}

enum class Kind { Missing, Regular, Directory, Other };

Kind kindOf(const QString &path)
{
    struct stat st;
    // lstat does not follow links, so a symbolic link is Other even when it points at a regular
    // file.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Kind::Missing;
    if (S_ISREG(st.st_mode))
        return Kind::Regular;
    if (S_ISDIR(st.st_mode))
        return Kind::Directory;
    return Kind::Other; // link, device, pipe, socket
}

// Reads at most max bytes of a regular file (not through a link). Returns
// Ok, Unreadable (missing or not readable) or BadSignature (too large or
// not a regular file).
int readSmallFile(const QString &path, qint64 max, QByteArray *out)
{
    const Kind kind = kindOf(path);
    if (kind == Kind::Missing)
        return UpdateSignature::Unreadable;
    if (kind != Kind::Regular)
        return UpdateSignature::BadSignature;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return UpdateSignature::Unreadable;
    *out = f.read(max + 1);
    if (out->size() > max)
        return UpdateSignature::BadSignature;
    return UpdateSignature::Ok;
}

bool validRelativePath(const QString &path)
{
    // Rejects empty, absolute, "." and ".." components and doubled or trailing slashes, which
    // leave empty parts ("a//b"). A path inside the manifest folder is rejected too, so a line
    // cannot name the manifest's own files.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return parts.first() != QLatin1String(UpdateSignature::ManifestDir);
}

} // namespace

struct UpdateSignature::Keys {
    QList<EVP_PKEY *> keys;
    ~Keys()
    {
        for (EVP_PKEY *k : keys)
            EVP_PKEY_free(k);
    }
    void load(const QByteArray &pem)
    {
        // Empty text leaves no keys, so every check then returns NoKey.
        if (pem.isEmpty())
            return;
        BIO *bio = BIO_new_mem_buf(pem.constData(), pem.size());
        if (!bio)
            return;
        // The loop stops at the first read that yields no key; the error that leaves queued is
        // cleared below.
        while (EVP_PKEY *k = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr)) {
            // Only the one algorithm: a key of another kind cannot switch it.
            if (isP256(k))
                keys.append(k);
            else
                EVP_PKEY_free(k);
        }
        BIO_free(bio);
        ERR_clear_error();
    }
};

UpdateSignature::UpdateSignature() : m_keys(new Keys)
{
    // builtInKeys returns empty when the resource is absent.
    m_keys->load(builtInKeys());
}

UpdateSignature::UpdateSignature(const QByteArray &pemKeys) : m_keys(new Keys)
{
    m_keys->load(pemKeys);
}

UpdateSignature::~UpdateSignature() = default;

int UpdateSignature::keyCount() const
{
    return m_keys->keys.size();
}

QByteArray UpdateSignature::builtInKeys()
{
    QFile f(QStringLiteral(":/keys/update-keys.pem"));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

int UpdateSignature::verifyDevice(QIODevice &data, const QByteArray &signature) const
{
    if (m_keys->keys.isEmpty())
        return NoKey;
    if (!data.isReadable())
        return Unreadable;
    return verifyStream(data, signature);
}

int UpdateSignature::verifyStream(QIODevice &data, const QByteArray &signature) const
{
    // The signature's shape is checked before any context is made, so a malformed one costs no
    // reading.
    if (!wellFormed(signature))
        return BadSignature;
    // One context per trusted key, all fed from a single pass over the data.
    QList<EVP_MD_CTX *> ctxs;
    int result = NotVerified;
    for (EVP_PKEY *key : m_keys->keys) {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        // A context that fails to initialise is freed and left out; if none initialise, no data is
        // read and the result stays NotVerified.
        if (ctx &&
            EVP_DigestVerifyInit_ex(ctx, nullptr, "SHA256", nullptr, nullptr, key, nullptr) == 1)
            ctxs.append(ctx);
        else
            EVP_MD_CTX_free(ctx);
    }
    QByteArray block;
    bool readOk = !ctxs.isEmpty();
    while (readOk) {
        block = data.read(kBlock);
        // An empty read is the end only when atEnd agrees; otherwise it is a read error.
        if (block.isEmpty()) {
            readOk = data.atEnd();
            break;
        }
        for (EVP_MD_CTX *ctx : ctxs) {
            // A failed update on any context stops the loop after this block.
            if (EVP_DigestVerifyUpdate(ctx, block.constData(), size_t(block.size())) != 1)
                readOk = false;
        }
    }
    if (!readOk) {
        // With no contexts the data was never read, so NotVerified; otherwise a read or update
        // failure gives Unreadable.
        result = ctxs.isEmpty() ? NotVerified : Unreadable;
    } else {
        for (EVP_MD_CTX *ctx : ctxs) {
            // The first key that accepts decides; the remaining keys are not tried.
            if (EVP_DigestVerifyFinal(
                    ctx, reinterpret_cast<const unsigned char *>(signature.constData()),
                    size_t(signature.size())) == 1) {
                result = Ok;
                break;
            }
        }
    }
    for (EVP_MD_CTX *ctx : ctxs)
        EVP_MD_CTX_free(ctx);
    // Clears errors queued by rejecting keys, so later OpenSSL calls do not see them.
    ERR_clear_error();
    return result;
}

int UpdateSignature::verifyFile(const QString &path, const QString &signaturePath) const
{
    if (m_keys->keys.isEmpty())
        return NoKey;
    // Checked before opening, so a link, device or folder is refused rather than read through.
    if (kindOf(path) != Kind::Regular)
        return Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unreadable;
    QByteArray sig;
    const int r =
        readSmallFile(signaturePath.isEmpty() ? path + QStringLiteral(".sig") : signaturePath,
                      MaxSignatureSize, &sig);
    // Every failure to read the signature, a missing file included, becomes BadSignature.
    if (r != Ok)
        return BadSignature;
    return verifyStream(file, sig);
}

QByteArray UpdateSignature::sha256File(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    if (!ctx || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(ctx);
        return QByteArray();
    }
    bool ok = true;
    for (;;) {
        const QByteArray block = f.read(kBlock);
        if (block.isEmpty()) {
            // The same end-or-error test as verifyStream.
            ok = f.atEnd();
            break;
        }
        if (EVP_DigestUpdate(ctx, block.constData(), size_t(block.size())) != 1) {
            ok = false;
            break;
        }
    }
    // Sized for the largest digest, then cut to len, 32 bytes for SHA-256.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int len = 0;
    if (ok && EVP_DigestFinal_ex(ctx, reinterpret_cast<unsigned char *>(digest.data()), &len) == 1)
        digest.resize(int(len));
    else
        digest.clear();
    EVP_MD_CTX_free(ctx);
    return digest;
}

int UpdateSignature::collectFiles(const QString &folderPath, QStringList *files)
{
    const QString folder = QFileInfo(folderPath).absoluteFilePath();
    if (kindOf(folder) != Kind::Directory)
        return Unreadable;
    const QDir root(folder);
    const QString manifestDir = QLatin1String(ManifestDir);
    // Hidden and System entries are included so dot-files and special files are judged rather than
    // skipped; the walk goes into subfolders.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = root.relativeFilePath(path);
        const Kind kind = kindOf(path);
        // A line break would split a manifest line, so such a name refuses the whole folder.
        if (rel.contains(QLatin1Char('\n')) || rel.contains(QLatin1Char('\r')))
            return ContentDiffers;
        if (kind == Kind::Other || kind == Kind::Missing)
            return ContentDiffers;
        // The manifest folder must be a real directory. Only its two files are skipped, and
        // anything else inside it fails.
        if (rel == manifestDir) {
            if (kind != Kind::Directory)
                return ContentDiffers;
            continue;
        }
        if (rel.startsWith(manifestDir + QLatin1Char('/'))) {
            if (rel == manifestDir + QLatin1Char('/') + QLatin1String(ManifestName) ||
                rel == manifestDir + QLatin1Char('/') + QLatin1String(SignatureName))
                continue;
            return ContentDiffers;
        }
        // Folders are not listed, only regular files, so an empty subfolder needs no manifest
        // line.
        if (kind == Kind::Regular)
            found.append(rel);
    }
    // Sorted so the listing has a stable order; makeManifest writes its lines in this order.
    std::sort(found.begin(), found.end());
    *files = found;
    return Ok;
}

int UpdateSignature::verifyFolder(const QString &folderPath) const
{
    const QString folder = QFileInfo(folderPath).absoluteFilePath();
    if (m_keys->keys.isEmpty())
        return NoKey;
    const Kind rootKind = kindOf(folder);
    // A missing root is Unreadable, while an existing non-folder is ContentDiffers.
    if (rootKind == Kind::Missing)
        return Unreadable;
    if (rootKind != Kind::Directory)
        return ContentDiffers;
    const QDir root(folder);
    const QString dir = QLatin1String(ManifestDir) + QLatin1Char('/');
    QByteArray manifest, sig;
    if (kindOf(root.filePath(QLatin1String(ManifestDir))) != Kind::Directory)
        return BadSignature;
    if (readSmallFile(root.filePath(dir + QLatin1String(ManifestName)), kMaxManifest, &manifest) !=
        Ok)
        return BadSignature;
    if (readSmallFile(root.filePath(dir + QLatin1String(SignatureName)), MaxSignatureSize, &sig) !=
        Ok)
        return BadSignature;
    QBuffer buffer(&manifest);
    buffer.open(QIODevice::ReadOnly);
    // The manifest is verified before any of it is parsed, so only signed text reaches the parser
    // below.
    const int r = verifyStream(buffer, sig);
    if (r != Ok)
        return r;

    // The manifest is the maker's; now the folder must match it exactly.
    QHash<QString, QByteArray> listed;
    // Every line, the last included, must end in a newline. The split then leaves one empty final
    // piece, which i + 1 < size skips. An empty manifest lists nothing and matches only a folder
    // with no regular files.
    if (!manifest.isEmpty() && !manifest.endsWith('\n'))
        return ContentDiffers;
    const QList<QByteArray> lines = manifest.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // 64 hex digits, two blanks and at least one path character make 67: "<64 hex>  a/b".
        if (line.size() < 67 || line.at(64) != ' ' || line.at(65) != ' ')
            return ContentDiffers;
        const QByteArray hex = line.left(64);
        for (char c : hex) {
            // Lower-case only, as makeManifest writes it.
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return ContentDiffers;
        }
        const QString rel = QString::fromUtf8(line.mid(66));
        // Duplicate paths are refused, so comparing counts below is exact.
        if (!validRelativePath(rel) || listed.contains(rel))
            return ContentDiffers;
        listed.insert(rel, QByteArray::fromHex(hex));
    }
    QStringList files;
    const int c = collectFiles(folder, &files);
    if (c != Ok)
        return c;
    // Equal counts plus every file being listed make the two sets equal, so a listed file that is
    // missing fails here.
    if (files.size() != listed.size())
        return ContentDiffers;
    for (const QString &rel : files) {
        auto it = listed.constFind(rel);
        if (it == listed.cend())
            return ContentDiffers;
        // Files are hashed only after the listing matches, so a structural mismatch fails before
        // any file is read.
        const QByteArray digest = sha256File(root.filePath(rel));
        if (digest.isEmpty())
            return Unreadable;
        if (digest != it.value())
            return ContentDiffers;
    }
    return Ok;
}

int UpdateSignature::verify(const QString &path) const
{
    // kindOf does not follow links, so a link to a folder goes to verifyFile and fails its
    // regular-file check.
    if (kindOf(path) == Kind::Directory)
        return verifyFolder(path);
    return verifyFile(path);
}
