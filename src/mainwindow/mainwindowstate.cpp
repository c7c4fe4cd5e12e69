/*
 * Holds the storage of the process-wide state and the pure helpers that turn arguments, locale
 * names and settings into language choices and paths. The language helpers all work off
 * languageListShort: languageFromArguments picks a code, resolveLanguage falls back to
 * mapSystemLocale for an empty one, languageBoxRow turns a code into a combo row and
 * translationResource into a resource name. makePrivateTempPath picks a base folder and hands it
 * to ensurePrivateFolder, which creates it and then checks, with lstat, what is actually at the
 * path.
 */
#include "mainwindow/mainwindowstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Static initialisation order of the values that need construction.
QStringList languageList = {
    QStringLiteral("Deutsch"),
    QStringLiteral("Nederlands"),
    QStringLiteral("English"),
    QString::fromUtf8("Espa\xc3\xb1ol"),
    QString::fromUtf8("Fran\xc3\xa7"
                      "ais"),
    QStringLiteral("Italiano"),
    QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"),
    QString::fromUtf8("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4"),
    QString::fromUtf8("Portugu\xc3\xaas"),
    QString::fromUtf8("T\xc3\xbcrk\xc3\xa7"
                      "e"),
    QString::fromUtf8("\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87\xe7\x89\x88"),
    QString::fromUtf8("\xe7\xb9\x81\xe9\xab\x94\xe4\xb8\xad\xe6\x96\x87\xe7\x89\x88"),
    // U+0627 U+0644 U+0652 U+0639 U+064E U+0631 U+064E U+0628 U+064A U+0651 U+0629
    QString(QVector<QChar>{QChar(0x0627), QChar(0x0644), QChar(0x0652), QChar(0x0639),
                           QChar(0x064E), QChar(0x0631), QChar(0x064E), QChar(0x0628),
                           QChar(0x064A), QChar(0x0651), QChar(0x0629)}
                .constData(),
            11),
};
// Kept in the same order as languageList, entry for entry, so one index names one language in both
// lists; languageBoxRow relies on that order.
QStringList languageListShort = {
    QStringLiteral("de_DE"), QStringLiteral("nl_NL"), QStringLiteral("en_US"),
    QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
    QStringLiteral("ja_JP"), QStringLiteral("ko_KO"), QStringLiteral("pt_PT"),
    QStringLiteral("tk_TK"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
    QStringLiteral("ar_AR"),
};
QString MainWindowState::updateReleaseNote;
QString MainWindowState::updateLink;
QString MainWindowState::tempPath;
QString MainWindowState::curLanguage;
QELKey MainWindowState::key;
QString MainWindowState::mountPoint;
QString MainWindowState::backupPath;
QString MainWindowState::archivePath;

QELCipher MainWindowState::vaultCipher = QELCipher(0);
bool MainWindowState::isRunOnUSB = false;
int MainWindowState::backupLocation = 0;
int MainWindowState::numberOfBackups = 0;
bool MainWindowState::retentionBackup = false;
int MainWindowState::mountType = 0;
int MainWindowState::archiveCount = 0;

bool isMount = false;
bool isUnmount = false;

QString MainWindowState::makeBackupPath(int location)
{
    if (location == 0)
        return QStandardPaths::writableLocation(QStandardPaths::DataLocation) +
               QStringLiteral("/Backup");
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Vantrel/Backup");
}

QString MainWindowState::makeArchivePath(const QString &backup, const QUuid &vaultId)
{
    // The trailing slash lets a file name be appended directly; e.g. backup "/b" gives "/b/" + the
    // braced uuid text + "/archive/".
    return backup + QLatin1Char('/') + vaultId.toString() + QStringLiteral("/archive/");
}

QString MainWindowState::languageFromArguments(const QStringList &arguments, bool *given)
{
    if (given)
        *given = false;
    // The scan starts at 1 to skip the program name, and i + 1 < size guarantees a value follows;
    // e.g. {"prog", "-lang"} has size 2, so the loop never runs and *given stays false. The first
    // "-lang" wins.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-lang")) {
            if (given)
                *given = true;
            return arguments.at(i + 1);
        }
    }
    return QString();
}

QString MainWindowState::mapSystemLocale(const QString &name)
{
    QString code = name;
    // Only these exact names are merged; e.g. "zh_SG" gives zh_CN, "ar_EG" gives ar_AR, "de_DE"
    // passes unchanged, while a bare "zh" or "fr_CA" falls through to the table check below.
    if (name == QLatin1String("zh_CN") || name == QLatin1String("zh_SG"))
        code = QStringLiteral("zh_CN");
    else if (name == QLatin1String("zh_HK") || name == QLatin1String("zh_MO") ||
             name == QLatin1String("zh_TW"))
        code = QStringLiteral("zh_TW");
    else if (name.left(2) == QLatin1String("ar"))
        code = QStringLiteral("ar_AR");
    // Checked after the merging, so any name that is still not in the table becomes en_US.
    if (!languageListShort.contains(code))
        code = QStringLiteral("en_US");
    return code;
}

QString MainWindowState::resolveLanguage(const QString &code, const QString &systemLocale)
{
    // A non-empty code is not checked against the table; languageBoxRow then gives 0 for an
    // unknown one.
    return code.isEmpty() ? mapSystemLocale(systemLocale) : code;
}

int MainWindowState::languageBoxRow(const QString &code)
{
    const int i = languageListShort.indexOf(code);
    // E.g. "de_DE" at index 0 gives row 1; an unknown code gives 0, the row before the table's
    // rows.
    return i < 0 ? 0 : i + 1;
}

bool MainWindowState::isRightToLeft(const QString &code)
{
    // A prefix test, so "ar_AR" and any other code starting with "ar" count as right to left.
    return code.left(2) == QLatin1String("ar");
}

QString MainWindowState::translationResource(const QString &code)
{
    // en_US needs no translation file, so its result is the empty string.
    if (code == QLatin1String("en_US"))
        return QString();
    return QStringLiteral(":/res/vantrel_") + code + QStringLiteral(".qm");
}

bool MainWindowState::ensurePrivateFolder(const QString &path, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    // EEXIST is accepted so that an existing folder goes on to the same checks as a new one; the
    // 0700 mode only applies to a folder created here.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QStringLiteral("cannot create %1: %2")
                        .arg(path, QString::fromLocal8Bit(strerror(errno))));
    struct stat st;
    // lstat rather than stat, so a symbolic link at the path is seen as a link and not as the
    // folder it points to.
    if (::lstat(name.constData(), &st) != 0)
        return fail(QStringLiteral("cannot examine %1").arg(path));
    if (S_ISLNK(st.st_mode))
        return fail(QStringLiteral("%1 is a symbolic link").arg(path));
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("%1 is not a folder").arg(path));
    // The owner must be the real user id of this process.
    if (st.st_uid != ::getuid())
        return fail(QStringLiteral("%1 belongs to another user").arg(path));
    // Group or other bits force a chmod; e.g. mode 0755 gives 0755 & 0077 = 055, not zero, so the
    // folder is reset to 0700, while 0700 itself passes untouched.
    if ((st.st_mode & 0077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return fail(QStringLiteral("cannot restrict %1").arg(path));
    return true;
}

QString MainWindowState::makePrivateTempPath(QString *error)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime location can be empty, in which case the system temporary folder is the base
    // instead.
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString path = base + QStringLiteral("/Vantrel");
    // ensurePrivateFolder has already filled *error, so only the empty path is returned here.
    if (!ensurePrivateFolder(path, error))
        return QString();
    return path;
}
