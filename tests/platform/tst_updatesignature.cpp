/*
 * Signs files and folders with UpdateSigner using EC keys made at start-up. Each data row then
 * damages the result in one way and checks the integer that UpdateSignature returns. From the
 * rows: 0 is valid, 1 a missing file or folder, 2 a missing or malformed signature or manifest, 3
 * bytes or key that do not match the signature, 4 no usable public key, and 5 folder contents that
 * differ from the manifest. initTestCase makes the keys once and every test shares them. A signed
 * folder keeps its list of hashes and paths in .signature/manifest, with that list's signature in
 * manifest.sig.
 */
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include "platform/platformutils.h"
#include "platform/updatesignature.h"
#include "platform/updatesigner.h"
#include "support/testsupport.h"

using namespace TestSupport;

namespace
{
// PEM text of one key pair. Both fields stay empty if key generation fails.
struct KeyPair {
    QByteArray privatePem;
    QByteArray publicPem;
};

// Copies the whole contents of a memory BIO. The copy has to be taken before the caller frees the
// BIO, which owns the bytes data points to.
QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(len));
}

// Generates a key with OpenSSL's EVP_PKEY_Q_keygen, passing the curve only when param is given,
// e.g. ("EC", "P-256") or ("ED25519", nullptr). Returns it as PEM, with the private key written
// unencrypted since no cipher is passed.
KeyPair makeKeys(const char *type, const char *param)
{
    KeyPair kp;
    EVP_PKEY *pkey = param ? EVP_PKEY_Q_keygen(nullptr, nullptr, type, param)
                           : EVP_PKEY_Q_keygen(nullptr, nullptr, type);
    // On failure both fields stay empty, which initTestCase checks for the two shared keys.
    if (!pkey)
        return kp;
    BIO *priv = BIO_new(BIO_s_mem());
    BIO *pub = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(priv, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_PUBKEY(pub, pkey);
    kp.privatePem = bioText(priv);
    kp.publicPem = bioText(pub);
    BIO_free(priv);
    BIO_free(pub);
    EVP_PKEY_free(pkey);
    return kp;
}

// 150 KiB (153600 bytes) of varying bytes that come out the same on every call. For example, i = 1
// gives 131, and i = 256 gives (33536 ^ 1) truncated to a char, which is 1. openDevice relies on
// this, since it signs a second call's output against a file written from the first.
QByteArray payload()
{
    QByteArray data;
    for (int i = 0; i < 150 * 1024; ++i)
        data.append(char((i * 131) ^ (i >> 8)));
    return data;
}
} // namespace

class TestUpdateSignature : public QObject
{
    Q_OBJECT

    KeyPair m_key;
    // A second P-256 key: a signature made with one must fail against the other's public key.
    KeyPair m_other;

    // A folder the maker signed: a program, a library below, a hidden file.
    bool makeSignedFolder(const QString &dir)
    {
        // All four files, including the hidden one and the non-ASCII name, exist before signFolder
        // runs, so all are listed in the manifest. The && chain stops at the first failed step.
        UpdateSigner signer(m_key.privatePem);
        return makeFile(dir + "/bin/vantrel", payload()) && makeFile(dir + "/lib/libx.so", "lib") &&
               makeFile(dir + "/share/.hidden", "h") && makeFile(dir + "/Ünïcode name", "u") &&
               signer.signFolder(dir);
    }
    // Replaces the manifest and signs it again with the right key, so the signature stays valid
    // and only the listed entries are under test.
    void resignManifest(const QString &dir, const QByteArray &manifest)
    {
        UpdateSigner signer(m_key.privatePem);
        QVERIFY(writeAll(dir + "/.signature/manifest", manifest));
        QVERIFY(writeAll(dir + "/.signature/manifest.sig", signer.sign(manifest)));
    }

private slots:
    void initTestCase()
    {
        // Both keys are P-256 EC keys. The "ed25519" and "p384" rows expect 4 for any other type
        // or curve.
        m_key = makeKeys("EC", "P-256");
        m_other = makeKeys("EC", "P-256");
        QVERIFY(!m_key.publicPem.isEmpty() && !m_other.publicPem.isEmpty());
        // Confirms the signer accepts the private PEM before any row depends on it.
        QVERIFY(UpdateSigner(m_key.privatePem).isValid());
    }

    void file_data()
    {
        QTest::addColumn<QString>("change"); // what happens after signing
        QTest::addColumn<int>("result");
        QTest::newRow("valid") << "" << 0;
        QTest::newRow("first byte") << "flip:0" << 3;
        QTest::newRow("middle byte") << "flip:mid" << 3;
        QTest::newRow("last byte") << "flip:end" << 3;
        QTest::newRow("appended byte") << "append" << 3;
        QTest::newRow("other key") << "otherkey" << 3;
        QTest::newRow("signature missing") << "nosig" << 2;
        QTest::newRow("signature empty") << "emptysig" << 2;
        QTest::newRow("signature garbage") << "garbage" << 2;
        // "trailing" and "hugesig" append to a valid signature, and both count as malformed (2),
        // not as a mismatch (3).
        QTest::newRow("signature with trailing bytes") << "trailing" << 2;
        QTest::newRow("signature too large") << "hugesig" << 2;
        QTest::newRow("file missing") << "nofile" << 1;
        QTest::newRow("no key configured") << "nokey" << 4;
        QTest::newRow("key of another type") << "ed25519" << 4;
        QTest::newRow("key on another curve") << "p384" << 4;
        // The public PEMs are joined with the signing key second; a match on the second key is
        // enough for 0.
        QTest::newRow("second of two keys") << "twokeys" << 0;
    }

    // Each row signs a fresh copy of payload(), which puts path + ".sig" beside it. The row then
    // changes the file, the signature or the key list. verifyFile and verify must give the same
    // code.
    void file()
    {
        QFETCH(QString, change);
        QFETCH(int, result);
        TempDir dir;
        const QString path = dir.file("package.tar.gz");
        QByteArray data = payload();
        QVERIFY(writeAll(path, data));
        UpdateSigner signer(change == "otherkey" ? m_other.privatePem : m_key.privatePem);
        QVERIFY(signer.signFile(path));
        const QString sigPath = path + ".sig";
        QByteArray keys = m_key.publicPem;

        if (change.startsWith("flip:")) {
            const QString where = change.mid(5);
            // Byte 0, byte 76800 (half of 153600) or byte 153599. XOR with 1 flips one bit, so the
            // size stays the same.
            const int at = where == "0" ? 0 : where == "mid" ? data.size() / 2 : data.size() - 1;
            data[at] = char(data.at(at) ^ 0x01);
            QVERIFY(writeAll(path, data));
        } else if (change == "append") {
            // One byte longer than what was signed.
            QVERIFY(writeAll(path, data + 'x'));
        } else if (change == "nosig") {
            QVERIFY(QFile::remove(sigPath));
        } else if (change == "emptysig") {
            QVERIFY(writeAll(sigPath, QByteArray()));
        } else if (change == "garbage") {
            QVERIFY(writeAll(sigPath, "this is not a signature"));
        } else if (change == "trailing") {
            // The signature is read first and written back one byte longer.
            QVERIFY(writeAll(sigPath, readAll(sigPath) + "x"));
        } else if (change == "hugesig") {
            QVERIFY(writeAll(sigPath, readAll(sigPath) + QByteArray(5000, 'x')));
        } else if (change == "nofile") {
            QVERIFY(QFile::remove(path));
        } else if (change == "nokey") {
            keys.clear();
        } else if (change == "ed25519") {
            keys = makeKeys("ED25519", nullptr).publicPem;
        } else if (change == "p384") {
            keys = makeKeys("EC", "P-384").publicPem;
        } else if (change == "twokeys") {
            keys = m_other.publicPem + m_key.publicPem;
        }
        // Built after the change, so the key rows "nokey", "ed25519", "p384" and "twokeys" take
        // effect.
        const UpdateSignature check(keys);
        QCOMPARE(check.verifyFile(path), result);
        QCOMPARE(check.verify(path), result);
    }

    void folder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("result");
        QTest::newRow("valid") << "" << 0;
        QTest::newRow("changed file") << "changed" << 5;
        QTest::newRow("extra file") << "extra" << 5;
        QTest::newRow("extra hidden file") << "extrahidden" << 5;
        QTest::newRow("extra file beside the manifest") << "extrasig" << 5;
        QTest::newRow("missing file") << "missing" << 5;
        QTest::newRow("link to a listed file") << "link" << 5;
        QTest::newRow("link to a folder") << "dirlink" << 5;
        QTest::newRow("pipe") << "fifo" << 5;
        QTest::newRow("dot-dot entry") << "dotdot" << 5;
        QTest::newRow("absolute entry") << "absolute" << 5;
        QTest::newRow("manifest changed, not signed again") << "tampered" << 3;
        QTest::newRow("manifest signed by another key") << "otherkey" << 3;
        QTest::newRow("manifest missing") << "nomanifest" << 2;
        QTest::newRow("manifest signature missing") << "nosig" << 2;
        QTest::newRow("no key configured") << "nokey" << 4;
        QTest::newRow("folder missing") << "nofolder" << 1;
    }

    void folder()
    {
        QFETCH(QString, change);
        QFETCH(int, result);
        TempDir tmp;
        const QString dir = tmp.file("Vantrel");
        // Each row starts from a new signed folder in its own TempDir. The manifest read below is
        // the signed original, which the rewriting rows start from.
        QVERIFY(makeSignedFolder(dir));
        QByteArray keys = m_key.publicPem;
        const QByteArray manifest = readAll(dir + "/.signature/manifest");
        // Manifest lines are "<64 hex digits>  <relative path>\n". The replace calls below rely on
        // these exact bytes.
        QVERIFY(manifest.contains(" bin/vantrel\n"));

        if (change == "changed") {
            QVERIFY(writeAll(dir + "/lib/libx.so", "liby"));
        } else if (change == "extra") {
            QVERIFY(makeFile(dir + "/bin/extra", "x"));
        } else if (change == "extrahidden") {
            QVERIFY(makeFile(dir + "/.extra", "x"));
        } else if (change == "extrasig") {
            // Even a stray file inside .signature, other than the manifest and its signature, is
            // extra.
            QVERIFY(makeFile(dir + "/.signature/run.sh", "x"));
        } else if (change == "missing") {
            QVERIFY(QFile::remove(dir + "/share/.hidden"));
        } else if (change == "link") {
            QVERIFY(QFile::remove(dir + "/lib/libx.so"));
            // The link is made before its target is written. The target holds the same bytes
            // "lib", so its hash would match, yet 5 is expected.
            QVERIFY(QFile::link(tmp.file("outside"), dir + "/lib/libx.so"));
            QVERIFY(writeAll(tmp.file("outside"), "lib"));
        } else if (change == "dirlink") {
            // A link inside lib pointing to the TempDir that holds the signed folder.
            QVERIFY(QFile::link(tmp.path(), dir + "/lib/up"));
        } else if (change == "fifo") {
            // A named pipe in bin must also give 5.
            QCOMPARE(::mkfifo(QFile::encodeName(dir + "/bin/pipe").constData(), 0600), 0);
        } else if (change == "dotdot" || change == "absolute") {
            QVERIFY(writeAll(tmp.file("evil"), "lib"));
            // lib/../../evil climbs out of the folder to tmp/evil, and the other entry names
            // tmp/evil by full path. The manifest is signed again and libx.so removed, so only the
            // entry's form can make these fail, even though evil holds the listed bytes.
            const QByteArray entry =
                change == "dotdot" ? "lib/../../evil" : tmp.file("evil").toUtf8();
            resignManifest(dir,
                           QByteArray(manifest).replace("  lib/libx.so\n", "  " + entry + "\n"));
            QVERIFY(QFile::remove(dir + "/lib/libx.so"));
        } else if (change == "tampered") {
            // The hash for libx.so is replaced with the new file's hash. Its 64 hex digits end
            // right before "  lib/libx.so\n", so they start at at - 64. The manifest is not signed
            // again, hence 3.
            QVERIFY(writeAll(dir + "/lib/libx.so", "liby"));
            QByteArray m = manifest;
            const QByteArray fresh = UpdateSignature::sha256File(dir + "/lib/libx.so").toHex();
            const int at = m.indexOf("  lib/libx.so\n");
            m.replace(at - 64, 64, fresh);
            QVERIFY(writeAll(dir + "/.signature/manifest", m));
        } else if (change == "otherkey") {
            keys = m_other.publicPem;
        } else if (change == "nomanifest") {
            QVERIFY(QFile::remove(dir + "/.signature/manifest"));
        } else if (change == "nosig") {
            QVERIFY(QFile::remove(dir + "/.signature/manifest.sig"));
        } else if (change == "nokey") {
            keys.clear();
        } else if (change == "nofolder") {
            QVERIFY(QDir(dir).removeRecursively());
        }
        const UpdateSignature check(keys);
        QCOMPARE(check.verifyFolder(dir), result);
    }

    // The bytes checked are the bytes of the open file.
    void openDevice()
    {
        TempDir tmp;
        QVERIFY(writeAll(tmp.file("pkg"), payload()));
        // The signature covers payload() itself rather than the file, which only works because
        // payload() is the same on every call.
        const QByteArray sig = UpdateSigner(m_key.privatePem).sign(payload());
        QFile f(tmp.file("pkg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const UpdateSignature check(m_key.publicPem);
        QCOMPARE(check.verifyDevice(f, sig), 0);
        QFile closed(tmp.file("pkg"));
        // A QFile never opened gives 1, like a missing file.
        QCOMPARE(check.verifyDevice(closed, sig), 1);
        // An empty key list gives 4 even for an open device and a valid signature.
        QCOMPARE(UpdateSignature(QByteArray()).verifyDevice(f, sig), 4);
        QByteArray other = payload();
        // A buffer with the byte at offset 1000 changed gives 3.
        other[1000] = 'x';
        QBuffer buf(&other);
        QVERIFY(buf.open(QIODevice::ReadOnly));
        QCOMPARE(check.verifyDevice(buf, sig), 3);
    }

    void relativePath()
    {
        TempDir tmp;
        QVERIFY(makeSignedFolder(tmp.file("app")));
        // The current folder is restored before QCOMPARE, so a failing comparison does not leave
        // the process inside the temp folder.
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(tmp.path()));
        const int r = UpdateSignature(m_key.publicPem).verifyFolder(QStringLiteral("app"));
        QDir::setCurrent(saved);
        QCOMPARE(r, 0);
    }

    // A folder holding a symlink is refused: an error string is set and no manifest is written.
    void signerRefusesLinks()
    {
        TempDir tmp;
        QVERIFY(makeFile(tmp.file("f/a"), "a"));
        QVERIFY(QFile::link(tmp.file("f/a"), tmp.file("f/b")));
        UpdateSigner signer(m_key.privatePem);
        QVERIFY(!signer.signFolder(tmp.file("f")));
        QVERIFY(!signer.errorString().isEmpty());
        QVERIFY(!QFile::exists(tmp.file("f/.signature/manifest")));
    }

    // A build without a configured key fails every check.
    void builtInKeys()
    {
        // The checks below expect 4, which holds only for a build without keys, so otherwise the
        // test is skipped.
        if (!UpdateSignature::builtInKeys().isEmpty())
            QSKIP("this build carries update keys");
        TempDir tmp;
        QVERIFY(makeSignedFolder(tmp.file("app")));
        // A default UpdateSignature has no keys. VerifyEmbeddedSignature must give 4 for a signed
        // folder and for a signed file alike.
        QCOMPARE(UpdateSignature().keyCount(), 0);
        QCOMPARE(PlatformUtils::VerifyEmbeddedSignature(tmp.file("app")), 4);
        QVERIFY(writeAll(tmp.file("pkg"), "data"));
        QVERIFY(UpdateSigner(m_key.privatePem).signFile(tmp.file("pkg")));
        QCOMPARE(PlatformUtils::VerifyEmbeddedSignature(tmp.file("pkg")), 4);
    }
};

QTEST_GUILESS_MAIN(TestUpdateSignature)
#include "tst_updatesignature.moc"
