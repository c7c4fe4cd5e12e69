// Downloading a package and its signature from a local HTTPS server, the
// signature gate before anything is unpacked, and the installation that
// either replaces the program whole or leaves the old one as it was.
#include "platform/updatesignature.h"
#include "platform/updatesigner.h"
#include "support/filesizelimit.h"
#include "support/localhttpserver.h"
#include "support/signingkeys.h"
#include "support/testsupport.h"
#include "update/foldercompressor.h"
#include "update/updatedownloader.h"
#include "update/updateinstaller.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

using namespace TestSupport;
using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

namespace
{
// Sets only status and body, leaving every other Response field at its default.
Response answer(int status, const QByteArray &body)
{
    Response r;
    r.status = status;
    r.body = body;
    return r;
}

// A package of every file of the tree, hidden ones too (as the maker's
// packer writes the signed manifest of a program folder).
QByteArray packAll(const QString &tree)
{
    // Writes (path, data) pairs in QMap key order. Each path gets a leading '/' and each content
    // goes through qCompress.
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    const QMap<QString, QByteArray> files = folderBytes(tree);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        s << QString("/" + it.key()) << qCompress(it.value());
    return out;
}

// A 302 with a Location header and no body; redirects adds a body to check that it is ignored.
Response redirect(const QByteArray &location)
{
    Response r;
    r.status = 302;
    r.headers.append({"Location", location});
    return r;
}
} // namespace

// Each test gets a fresh TLS server from init(). The certificate, the signing keys and one signed
// package are made once in initTestCase.
class TestUpdateDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void downloadVerifyInstall();
    void signatureGate_data();
    void signatureGate();
    void redirects_data();
    void redirects();
    void failures_data();
    void failures();
    void cancelWhileReceiving();
    void signedFolderInsidePackage();
    void installFailureKeepsOldProgram();
    void installKeepsOtherFilesAndRefusesLinks();

private:
    // Runs the downloader to its end.
    int download(UpdateDownloader &d, const QString &path);
    // Packs `tree` with FolderCompressor and returns the bytes, or an empty array when packing
    // fails.
    QByteArray makePackage(const QString &tree);
    // Signs `data` with the given private key, as the package maker would.
    QByteArray sign(const QByteArray &data, const QByteArray &privatePem);

    TempDir m_dir;
    QSslCertificate m_cert;
    QSslKey m_key;
    QSslConfiguration m_saved;
    // m_keys signs the package and its public half builds the verifier; m_other is a second pair
    // whose signatures must be refused.
    SigningKeys m_keys, m_other;
    QScopedPointer<LocalHttpServer> m_server;
    // The package made from the tree in initTestCase, served by most tests.
    QByteArray m_package;
};

// The bundle is signed with signFolder before packing, so the package carries the folder's own
// signature files next to a script and a 70000-byte file.
void TestUpdateDownload::initTestCase()
{
    if (!makeSelfSignedCertificate(m_dir.path(), &m_cert, &m_key))
        QSKIP("openssl cannot make a certificate here");
    m_saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_saved;
    trusting.setCaCertificates({m_cert});
    QSslConfiguration::setDefaultConfiguration(trusting);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_keys = makeSigningKeys();
    m_other = makeSigningKeys();
    QVERIFY(m_keys.isValid() && m_other.isValid());

    const QString tree = m_dir.file("tree");
    QVERIFY(makeFile(tree + "/vantrel", "#!/bin/sh\necho new\n"));
    QVERIFY(makeFile(tree + "/vantrel.exe", QByteArray(70000, 'w')));
    QVERIFY(makeFile(tree + "/Vantrel.app/Contents/Info.plist", "<plist/>"));
    UpdateSigner signer(m_keys.privatePem);
    QVERIFY(signer.signFolder(tree + "/Vantrel.app"));
    m_package = makePackage(tree);
    QVERIFY(!m_package.isEmpty());
}

void TestUpdateDownload::cleanupTestCase()
{
    // Puts back the SSL configuration saved in initTestCase.
    QSslConfiguration::setDefaultConfiguration(m_saved);
}

void TestUpdateDownload::init()
{
    m_server.reset(new LocalHttpServer);
    m_server->setTls(m_cert, m_key);
    QVERIFY(m_server->start());
}

QByteArray TestUpdateDownload::makePackage(const QString &tree)
{
    // The name comes from qHash of the tree path, so different trees get different package files
    // in m_dir.
    const QString file = m_dir.file("package-" + QString::number(qHash(tree)));
    FolderCompressor fc;
    if (!fc.compressFolder(tree, file))
        return QByteArray();
    return readAll(file);
}

QByteArray TestUpdateDownload::sign(const QByteArray &data, const QByteArray &privatePem)
{
    UpdateSigner signer(privatePem);
    return signer.sign(data);
}

// Returns -1 if start refuses the url, -2 if no finished signal arrives within 20 seconds, and
// otherwise the first argument of the first finished signal. The spy is made before start so no
// emission is missed.
int TestUpdateDownload::download(UpdateDownloader &d, const QString &path)
{
    QSignalSpy done(&d, &UpdateDownloader::finished);
    if (!d.start(QUrl(m_server->baseUrl() + path)))
        return -1;
    if (!done.wait(20000))
        return -2;
    return done.first().first().toInt();
}

void TestUpdateDownload::downloadVerifyInstall()
{
    const QByteArray signature = sign(m_package, m_keys.privatePem);
    // Serves the package at its path and the signature at the same path plus ".sig", which is the
    // second file the downloader asks for. Anything else gets a 404.
    m_server->setHandler([&](const Request &r) {
        if (r.target == "/6.1/vantrel.bin")
            return answer(200, m_package);
        if (r.target == "/6.1/vantrel.bin.sig")
            return answer(200, signature);
        return answer(404, "");
    });
    UpdateDownloader d;
    QSignalSpy progress(&d, &UpdateDownloader::progress);
    QCOMPARE(download(d, "/6.1/vantrel.bin"), int(UpdateDownloader::Done));
    QVERIFY(!progress.isEmpty());
    // The last progress value equals the package size, so progress reaches the full length.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(m_package.size()));
    QCOMPARE(readAll(d.packagePath()), m_package);
    // The download folder must have no group or other read bits.
    QCOMPARE(QFileInfo(d.folder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());

    // An installed program: its file is replaced by the verified one and
    // stays executable.
    const QString install = m_dir.file("installed");
    // The installed program has execute bits for owner and others, and notes.txt belongs to the
    // user and must survive the install.
    QVERIFY(makeFile(install + "/vantrel", "old program"));
    QVERIFY(QFile::setPermissions(install + "/vantrel", QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::ExeOther));
    QVERIFY(makeFile(install + "/notes.txt", "mine"));
    const UpdateSignature verifier(m_keys.publicPem);
    QString error;
    const QString unpacked = d.folder() + "/unpacked";
    QCOMPARE(UpdateInstaller::verifyAndUnpack(verifier, d.packagePath(), d.signaturePath(),
                                              unpacked, &error),
             int(UpdateInstaller::Ok));
    // One (source, destination) pair: only the program file is replaced, so the package's other
    // files stay out of `install`.
    QVERIFY(UpdateInstaller::install({{unpacked + "/vantrel", install + "/vantrel"}}, &error));
    QCOMPARE(readAll(install + "/vantrel"), QByteArray("#!/bin/sh\necho new\n"));
    QVERIFY(QFileInfo(install + "/vantrel").permissions() & QFile::ExeOwner);
    QVERIFY(QFileInfo(install + "/vantrel").permissions() & QFile::ExeOther);
    // Only notes.txt and vantrel exist afterwards, so nothing else from the package was copied in.
    QCOMPARE(treeListing(install), QStringList({"notes.txt", "vantrel"}));

    // The download's folder goes with the downloader.
    const QString folder = d.folder();
    QVERIFY(d.start(QUrl(m_server->baseUrl() + "/6.1/vantrel.bin")));
    d.cancel();
    QVERIFY(!QFileInfo::exists(folder));
}

void TestUpdateDownload::signatureGate_data()
{
    // Tells how the served package is changed: empty leaves it as it is, "flip:0", "flip:mid" and
    // "flip:last" flip the lowest bit of the first, middle or last byte, and "cut" drops the last
    // 10 bytes.
    QTest::addColumn<QByteArray>("package");
    // Kind 2 has no case in the switch below, so the signature stays empty.
    QTest::addColumn<int>("signatureKind"); // 0 good, 1 other key, 2 empty, 3 garbage
    QTest::addColumn<int>("result");

    QTest::newRow("valid") << QByteArray() << 0 << int(UpdateInstaller::Ok);
    QTest::newRow("first byte flipped")
        << QByteArray("flip:0") << 0 << int(UpdateInstaller::SignatureFailed);
    QTest::newRow("middle byte flipped")
        << QByteArray("flip:mid") << 0 << int(UpdateInstaller::SignatureFailed);
    QTest::newRow("last byte flipped")
        << QByteArray("flip:last") << 0 << int(UpdateInstaller::SignatureFailed);
    QTest::newRow("truncated") << QByteArray("cut") << 0 << int(UpdateInstaller::SignatureFailed);
    QTest::newRow("another key") << QByteArray() << 1 << int(UpdateInstaller::SignatureFailed);
    QTest::newRow("empty signature") << QByteArray() << 2 << int(UpdateInstaller::SignatureFailed);
    QTest::newRow("garbage signature")
        << QByteArray() << 3 << int(UpdateInstaller::SignatureFailed);
}

void TestUpdateDownload::signatureGate()
{
    QFETCH(QByteArray, package);
    QFETCH(int, signatureKind);
    QFETCH(int, result);

    // The signature is always made over the unchanged m_package, so any change to the served bytes
    // has to fail verification.
    QByteArray served = m_package;
    if (package == "flip:0")
        served[0] = char(served.at(0) ^ 1);
    else if (package == "flip:mid")
        served[served.size() / 2] = char(served.at(served.size() / 2) ^ 1);
    else if (package == "flip:last")
        served[served.size() - 1] = char(served.at(served.size() - 1) ^ 1);
    else if (package == "cut")
        served.chop(10);
    QByteArray signature;
    switch (signatureKind) {
    case 0:
        signature = sign(m_package, m_keys.privatePem);
        break;
    case 1:
        signature = sign(m_package, m_other.privatePem);
        break;
    case 3:
        signature = QByteArray(70, 'g');
        break;
    }
    m_server->setHandler([&](const Request &r) {
        return answer(200, r.target.endsWith(".sig") ? signature : served);
    });
    UpdateDownloader d;
    // The download itself succeeds in every row; the signature is judged only by verifyAndUnpack.
    QCOMPARE(download(d, "/pkg.bin"), int(UpdateDownloader::Done));
    QString error;
    const QString unpacked = d.folder() + "/unpacked";
    const UpdateSignature verifier(m_keys.publicPem);
    QCOMPARE(UpdateInstaller::verifyAndUnpack(verifier, d.packagePath(), d.signaturePath(),
                                              unpacked, &error),
             result);
    // A package that is not the maker's is never unpacked.
    QCOMPARE(QFileInfo::exists(unpacked), result == UpdateInstaller::Ok);
    // Every refusal reports the same exact message.
    if (result != UpdateInstaller::Ok)
        QCOMPARE(error, QStringLiteral("Download signature failed."));
    else
        QCOMPARE(readAll(unpacked + "/vantrel"), QByteArray("#!/bin/sh\necho new\n"));
}

void TestUpdateDownload::redirects_data()
{
    // The handler reads the hop from the digits after the last 'r' in the target and redirects to
    // locations[hop]. The first request goes to "/dir/r0".
    QTest::addColumn<QByteArrayList>("locations"); // served at /r0, /r1, ...
    QTest::addColumn<int>("outcome");

    // "../files/pkg" is resolved against "/dir/r0", which gives "/files/pkg".
    QTest::newRow("relative") << QByteArrayList({"../files/pkg"}) << int(UpdateDownloader::Done);
    // r0 redirects to r1, through r4, then to /files/pkg: five redirects, still accepted.
    QTest::newRow("five hops") << QByteArrayList({"/r1", "/r2", "/r3", "/r4", "/files/pkg"})
                               << int(UpdateDownloader::Done);
    // Six redirects before the file, one more than the previous row, makes the download fail.
    QTest::newRow("six hops") << QByteArrayList({"/r1", "/r2", "/r3", "/r4", "/r5", "/files/pkg"})
                              << int(UpdateDownloader::Failed);
    // A redirect from https to http is refused, as is the file url below.
    QTest::newRow("to http") << QByteArrayList({"http://127.0.0.1:1/files/pkg"})
                             << int(UpdateDownloader::Failed);
    QTest::newRow("to file") << QByteArrayList({"file:///etc/passwd"})
                             << int(UpdateDownloader::Failed);
}

void TestUpdateDownload::redirects()
{
    QFETCH(QByteArrayList, locations);
    QFETCH(int, outcome);
    m_server->setHandler([&](const Request &r) {
        if (r.target.endsWith(".sig"))
            return answer(200, "sig");
        if (r.target == "/files/pkg")
            return answer(200, "final body");
        // For "/dir/r0", lastIndexOf('r') finds the 'r' of "r0", so "0" parses to hop 0.
        const int hop = r.target.mid(r.target.lastIndexOf('r') + 1).toInt();
        if (hop < locations.size()) {
            Response resp = redirect(locations.at(hop));
            // A body on the redirect that must not end up as the package.
            resp.body = "redirect body";
            return resp;
        }
        return answer(404, "");
    });
    UpdateDownloader d;
    QCOMPARE(download(d, "/dir/r0"), outcome);
    if (outcome == UpdateDownloader::Done) {
        QCOMPARE(readAll(d.packagePath()), QByteArray("final body"));
        // On success the package holds only the final body and finalUrl is the last redirect
        // target.
        QCOMPARE(d.finalUrl(), QUrl(m_server->baseUrl() + "/files/pkg"));
    } else {
        // On failure the folder is cleared and an error text is set.
        QVERIFY(d.folder().isEmpty());
        QVERIFY(!d.errorString().isEmpty());
    }
    // No request ever mentioned the file url's path, so it was not passed on to the server.
    for (const auto &req : qAsConst(m_server->requests))
        QVERIFY(!req.target.contains("passwd"));
}

void TestUpdateDownload::failures_data()
{
    QTest::addColumn<int>("packageStatus");
    QTest::addColumn<int>("signatureStatus");
    // 0 leaves the downloader's own limit; 100 is a cap set below the size of m_package.
    QTest::addColumn<qint64>("cap");

    QTest::newRow("server error") << 500 << 200 << qint64(0);
    QTest::newRow("signature missing") << 200 << 404 << qint64(0);
    QTest::newRow("larger than the cap") << 200 << 200 << qint64(100);
}

void TestUpdateDownload::failures()
{
    QFETCH(int, packageStatus);
    QFETCH(int, signatureStatus);
    QFETCH(qint64, cap);
    m_server->setHandler([&](const Request &r) {
        if (r.target.endsWith(".sig"))
            return answer(signatureStatus, "sig");
        return answer(packageStatus, m_package);
    });
    UpdateDownloader d;
    // The cap is set before start so it applies to this download.
    if (cap > 0)
        d.setMaxPackageSize(cap);
    QCOMPARE(download(d, "/pkg.bin"), int(UpdateDownloader::Failed));
    // Each failure removes the folder and leaves an error text.
    QVERIFY(d.folder().isEmpty());
    QVERIFY(!d.errorString().isEmpty());

    // Refused before anything is asked: not https, or no file to fetch.
    QVERIFY(!d.start(QUrl("http://127.0.0.1:1/pkg")));
    QVERIFY(!d.errorString().isEmpty());
}

void TestUpdateDownload::cancelWhileReceiving()
{
    m_server->setHandler([&](const Request &) {
        Response r;
        r.answer = false; // the body never comes
        return r;
    });
    UpdateDownloader d;
    QSignalSpy done(&d, &UpdateDownloader::finished);
    // start creates the folder and its package file before any data arrives.
    QVERIFY(d.start(QUrl(m_server->baseUrl() + "/pkg.bin")));
    const QString folder = d.folder();
    QVERIFY(QFileInfo::exists(folder + "/package"));
    // Waits until the server has the request, so the cancel happens while the reply is
    // outstanding.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, 20000);
    QVERIFY(d.isRunning());
    d.cancel();
    // cancel emits finished once, before it returns, with Cancelled. It also removes the folder
    // and leaves no error text, because a cancel is not a failure.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toInt(), int(UpdateDownloader::Cancelled));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!d.isRunning());
    QVERIFY(d.errorString().isEmpty());
    // A second cancel does nothing.
    d.cancel();
    QCOMPARE(done.size(), 1);
}

void TestUpdateDownload::signedFolderInsidePackage()
{
    // The tree has a single signed bundle, packed with packAll so the hidden signature files go
    // into the package.
    TempDir dir;
    const QString tree = dir.file("tree");
    QVERIFY(makeFile(tree + "/Vantrel.app/Contents/bin", "program"));
    UpdateSigner signer(m_keys.privatePem);
    QVERIFY(signer.signFolder(tree + "/Vantrel.app"));
    const UpdateSignature verifier(m_keys.publicPem);

    // The first pass must verify. The second plants a file in the bundle after it was signed; the
    // package is packed and signed again with the right key, yet it must fail, so the bundle's own
    // signature is checked too.
    for (bool tamper : {false, true}) {
        if (tamper)
            QVERIFY(makeFile(tree + "/Vantrel.app/Contents/extra", "planted"));
        const QByteArray package = packAll(tree);
        QVERIFY(writeAll(dir.file("p"), package));
        QVERIFY(writeAll(dir.file("p.sig"), sign(package, m_keys.privatePem)));
        QString error;
        QCOMPARE(UpdateInstaller::verifyAndUnpack(verifier, dir.file("p"), dir.file("p.sig"),
                                                  dir.file("out"), &error),
                 tamper ? int(UpdateInstaller::SignatureFailed) : int(UpdateInstaller::Ok));
    }
}

void TestUpdateDownload::installFailureKeepsOldProgram()
{
    TempDir dir;
    const QString drive = dir.file("drive");
    QVERIFY(makeFile(drive + "/vantrel", "old program"));
    QVERIFY(makeFile(drive + "/Vantrel.app/Contents/a", "old a"));
    QVERIFY(makeFile(drive + "/Vantrel.app/Contents/b", "old b"));
    // A byte-for-byte snapshot of the old install, compared after the failed attempt.
    const QMap<QString, QByteArray> before = folderBytes(drive);

    const QString fresh = dir.file("new");
    QVERIFY(makeFile(fresh + "/vantrel", "new program"));
    QVERIFY(makeFile(fresh + "/Vantrel.app/Contents/a", "new a"));
    // This 200000-byte file exceeds the 100000-byte limit set below, so the install fails partway
    // through.
    QVERIFY(makeFile(fresh + "/Vantrel.app/Contents/b", QByteArray(200000, 'b')));
    QVERIFY(makeFile(fresh + "/Vantrel.app/Contents/New/c", "c"));
    // The program file and the whole bundle are installed as two (source, destination) pairs.
    const QList<QPair<QString, QString>> items = {{fresh + "/vantrel", drive + "/vantrel"},
                                                  {fresh + "/Vantrel.app", drive + "/Vantrel.app"}};

    QString error;
    {
        // The disk fills up while the new files are written.
        FileSizeLimit limit(100000);
        QVERIFY(!UpdateInstaller::install(items, &error));
    }
    QVERIFY(!error.isEmpty());
    // After the failure the drive is byte-identical and its listing has no leftover files and no
    // New/ folder.
    QCOMPARE(folderBytes(drive), before);
    QCOMPARE(treeListing(drive),
             QStringList({"Vantrel.app/", "Vantrel.app/Contents/", "Vantrel.app/Contents/a",
                          "Vantrel.app/Contents/b", "vantrel"}));

    // With the limit gone the same items install, and the drive matches the new tree exactly,
    // New/c included.
    QVERIFY(UpdateInstaller::install(items, &error));
    QCOMPARE(folderBytes(drive), folderBytes(fresh));
    QVERIFY(QFileInfo(drive + "/vantrel").permissions() & QFile::ExeOwner);
}

void TestUpdateDownload::installKeepsOtherFilesAndRefusesLinks()
{
    TempDir dir;
    const QString drive = dir.file("drive");
    // The Vault folder is outside every installed item and must stay as it is.
    QVERIFY(makeFile(drive + "/Vantrel Vault/index.dat", "vault"));
    QVERIFY(makeFile(drive + "/Vantrel.app/Contents/keep", "kept"));
    const QString fresh = dir.file("new");
    QVERIFY(makeFile(fresh + "/Vantrel.app/Contents/a", "a"));
    QVERIFY(makeFile(fresh + "/Vantrel.app/.signature/manifest", "m"));
    QString error;
    // Contents/keep exists only on the drive and is kept. The source's .signature folder is not
    // copied, as the listing below shows.
    QVERIFY(UpdateInstaller::install({{fresh + "/Vantrel.app", drive + "/Vantrel.app"}}, &error));
    QCOMPARE(treeListing(drive),
             QStringList({"Vantrel Vault/", "Vantrel Vault/index.dat", "Vantrel.app/",
                          "Vantrel.app/Contents/", "Vantrel.app/Contents/a",
                          "Vantrel.app/Contents/keep"}));

    QVERIFY(makeFile(dir.file("secret"), "secret"));
    // A symbolic link in the source that points outside the tree.
    QVERIFY(QFile::link(dir.file("secret"), fresh + "/Vantrel.app/Contents/link"));
    // A source containing a link is refused, and the link is not created on the drive.
    QVERIFY(!UpdateInstaller::install({{fresh + "/Vantrel.app", drive + "/Vantrel.app"}}, &error));
    QVERIFY(!QFileInfo::exists(drive + "/Vantrel.app/Contents/link"));
}

QTEST_GUILESS_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
