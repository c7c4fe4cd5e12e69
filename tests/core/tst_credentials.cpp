// The text kept in the user's keyring, against a real Secret Service: the
// test runs its checks again inside a session bus of its own with a GNOME
// keyring daemon unlocked by a test password, in a home folder of its own,
// so that the user's own keyring is never touched.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include "core/utils.h"

namespace
{
const char kInsideFlag[] = "VANTREL_TEST_INSIDE_KEYRING_SESSION";
} // namespace

// Run inside the private session.
class TestCredentialsInSession : public QObject
{
    Q_OBJECT
private slots:
    void roundTripAndNoReplace()
    {
        QString text = QStringLiteral("unchanged");
        QCOMPARE(Utils::readCredential(text), 1); // nothing stored yet
        QCOMPARE(text, QStringLiteral("unchanged"));

        const QString first = QString::fromUtf8("p\u00e4ssw\u00f6rd \u2713 with blanks ");
        QCOMPARE(Utils::writeCredential(first), 0);
        QCOMPARE(Utils::readCredential(text), 0);
        QCOMPARE(text, first);

        // An entry exists: it is not replaced.
        QCOMPARE(Utils::writeCredential(QStringLiteral("second")), 1);
        QCOMPARE(Utils::readCredential(text), 0);
        QCOMPARE(text, first);

        // A text the keyring cannot hold whole is refused, not cut short.
        QCOMPARE(Utils::writeCredential(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), 2);
    }
};

class TestCredentials : public QObject
{
    Q_OBJECT
private slots:
    void unreachableKeyring();
    void realSecretService();
};

// No session bus to reach: write reports the keyring error, read finds
// nothing and leaves the text alone.
void TestCredentials::unreachableKeyring()
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            QByteArray("unix:path=") + QFile::encodeName(dir.path() + "/no-bus"));
    QString text = QStringLiteral("unchanged");
    const int read = Utils::readCredential(text);
    const int written = Utils::writeCredential(QStringLiteral("x"));
    if (saved.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
    QCOMPARE(read, 1);
    QCOMPARE(text, QStringLiteral("unchanged"));
    QCOMPARE(written, 2);
}

void TestCredentials::realSecretService()
{
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (session.isEmpty() || daemon.isEmpty())
        QSKIP("dbus-run-session or gnome-keyring-daemon is not installed: no Secret Service to "
              "test against");
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.path() + "/runtime"));
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/data");
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/config");
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + "/runtime");
    env.insert(QLatin1String(kInsideFlag), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));

    // The daemon reads the unlock password from its standard input, makes
    // the login keyring with it and stays for the session.
    const QString script = QStringLiteral(
        "printf %s 'test-keyring-password' | \"$1\" --unlock --components=secrets >/dev/null "
        "|| exit 97; exec \"$2\"");
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                        QStringLiteral("sh"), daemon, QCoreApplication::applicationFilePath()});
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    // A safety limit only: a broken keyring must not hang the suite.
    if (!run.waitForFinished(120000)) {
        run.kill();
        run.waitForFinished();
        QFAIL("the keyring session did not end");
    }
    const QByteArray out = run.readAll();
    if (run.exitCode() == 97)
        QSKIP(qPrintable(QStringLiteral("gnome-keyring-daemon could not start here: %1")
                             .arg(QString::fromLocal8Bit(out).trimmed())));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, out.constData());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kInsideFlag)) {
        TestCredentialsInSession inside;
        return QTest::qExec(&inside, argc, argv);
    }
    TestCredentials outside;
    return QTest::qExec(&outside, argc, argv);
}

#include "tst_credentials.moc"
