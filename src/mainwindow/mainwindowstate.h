#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

#include "engine/qelcipher.h"
#include "engine/qelkey.h"

// The process-wide login state of the application: one value of each per
// process, existing before the main window is built and living until the
// process ends. The main window derives from this class, so every value reads
// as MainWindow::key, MainWindow::mountType and so on; the engine and the
// tests use MainWindowState:: directly and link without the window.
//
// All reads and writes happen on the GUI thread; jobs on other threads get
// copies of what they need when they start.
class MainWindowState
{
public:
    static QELKey key;            // master key of the current login
    static QELCipher vaultCipher; // cipher of the vault last worked on
    static QString curLanguage;   // interface language code
    static QString tempPath;      // the program's private temporary folder
    static bool isRunOnUSB;       // the program runs from a flash drive
    static QString mountPoint;    // that drive's mount point, ending in "/"
    static QString backupPath;    // folder of backups and revision archives
    static int backupLocation;    // 0 application data, 1 documents
    static int numberOfBackups;   // backups kept when retentionBackup is on
    static bool retentionBackup;  // prune old backups
    static int mountType;         // 0 no drives, 1 mount loaded vaults
    static QString archivePath;   // revision archive of the selected vault
    static int archiveCount;      // vault files whose revisions are out of date
    static QString updateReleaseNote;
    static QString updateLink;

    // backupLocation 0: <application data>/Backup; any other value:
    // <documents>/Vantrel/Backup.
    static QString makeBackupPath(int location);
    // backupPath/{uuid}/archive/
    static QString makeArchivePath(const QString &backupPath, const QUuid &vaultId);

    // The code that follows "-lang" in the arguments (the first is the
    // program); empty and *given false when there is none.
    static QString languageFromArguments(const QStringList &arguments, bool *given = nullptr);
    // An empty code becomes the system locale mapped onto the table; any other
    // code is kept as it is.
    static QString resolveLanguage(const QString &code, const QString &systemLocale);
    // zh_CN/zh_SG -> zh_CN, zh_HK/zh_MO/zh_TW -> zh_TW, ar* -> ar_AR, a name
    // not in the table -> en_US.
    static QString mapSystemLocale(const QString &localeName);
    // Row of the language box: 1 + the code's index in the table, 0 when the
    // code is not in it.
    static int languageBoxRow(const QString &code);
    static bool isRightToLeft(const QString &code);
    // ":/res/vantrel_<code>.qm", empty for en_US.
    static QString translationResource(const QString &code);

    // Makes the private temporary folder: <runtime folder>/Vantrel (falling
    // back to the system temporary folder), mode 0700. A folder that is a
    // symbolic link, not a folder, or owned by another user is refused.
    // Returns the path, or an empty string with *error set.
    static QString makePrivateTempPath(QString *error = nullptr);
    // The same check on a given folder (created when missing).
    static bool ensurePrivateFolder(const QString &path, QString *error = nullptr);
};

// The 13 native language names and their codes, in the table's order.
extern QStringList languageList;
extern QStringList languageListShort;

// A volume was mounted / unmounted since the last drive check.
extern bool isMount;
extern bool isUnmount;
