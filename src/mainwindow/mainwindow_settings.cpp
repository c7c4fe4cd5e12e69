// The window's own settings and the interface language.

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QSplitter>
#include <QTranslator>
#include <QTreeView>

#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "mainwindow/mainwindowform.h"

namespace
{
// en_US is the default language and the one that installs no translator.
const QString kEnglish = QStringLiteral("en_US");
// The preferred cipher for new vaults when none is stored (AES512).
constexpr int kPreferredCipher = 3;
} // namespace

void MainWindow::readSettings()
{
    QELSettings &s = *QELSettings::getInstance();
    // The file name is set and the file read before any value is taken; each key below falls back
    // to its own default when absent.
    s.setFileName(configFile);
    s.beginGroup(QStringLiteral("Settings"));
    s.read();

    ui->mainSplitter->restoreState(s.value(QStringLiteral("splitterSizes")).toByteArray());
    ui->computerSplitter->restoreState(s.value(QStringLiteral("comp_splitterSizes")).toByteArray());
    const QByteArray treeHeader = s.value(QStringLiteral("treeHeader"), QByteArray()).toByteArray();
    // An empty stored header is skipped, so the details view keeps the columns and widths set up
    // at start.
    if (!treeHeader.isEmpty())
        ui->treeView->header()->restoreState(treeHeader);
    ui->fsTreeView->header()->restoreState(
        s.value(QStringLiteral("comp_treeHeader"), QByteArray()).toByteArray());

    encryptionMethod = s.value(QStringLiteral("encryptionMethod"), kPreferredCipher).toInt();
    // A language given on the command line takes precedence over the stored one.
    if (!languageFromCommandLine)
        curLanguage = s.value(QStringLiteral("Language"), kEnglish).toString();
    passwordHint = s.value(QStringLiteral("passwordhint"), QString()).toString();
    doNotShowHowTo = s.value(QStringLiteral("doNotShowHowTo"), false).toBool();
    minutesOfTimeOut = s.value(QStringLiteral("MinuteOfTimeOut"), 10).toInt();
    // With no stored date the current time is used, so the reminder counts from this start.
    lastChangedPasswordDate =
        s.value(QStringLiteral("LastChangedPasswordDate"), QDateTime::currentDateTime())
            .toDateTime();
    daysOfPasswordRemind = s.value(QStringLiteral("DayOfChangePasswordRemind"), 30).toInt();
    backupLocation = s.value(QStringLiteral("BackupLocation"), 0).toInt();
    numberOfBackups = s.value(QStringLiteral("NumberOfBackups"), 5).toInt();
    retentionBackup = s.value(QStringLiteral("RetentionBackup"), false).toBool();
    mountType = s.value(QStringLiteral("MountType"), 1).toInt();

    s.endGroup();
}

void MainWindow::writeSettings()
{
    // Everything is written under the Settings group, the same group readSettings reads from.
    QELSettings &s = *QELSettings::getInstance();
    s.setFileName(configFile);
    s.beginGroup(QStringLiteral("Settings"));

    s.setValue(QStringLiteral("size"), size());
    s.setValue(QStringLiteral("pos"), pos());
    s.setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
    s.setValue(QStringLiteral("MainWindow/windowState"), saveState(0));
    s.setValue(QStringLiteral("splitterSizes"), ui->mainSplitter->saveState());
    s.setValue(QStringLiteral("comp_splitterSizes"), ui->computerSplitter->saveState());
    s.setValue(QStringLiteral("treeHeader"), ui->treeView->header()->saveState());
    s.setValue(QStringLiteral("comp_treeHeader"), ui->fsTreeView->header()->saveState());

    // An update schedule that was never set up becomes weekly checks from
    // today. A stored 0 is the user's "never" and stays.
    if (!s.hasValue(QStringLiteral("Settings/CheckUpdate"))) {
        s.setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
        s.setValue(QStringLiteral("CheckUpdate"), 1);
    }

    s.endGroup();
    // The file is written only when something changed; a failed write is only logged.
    if (s.isDirty() && s.write() != 0)
        QELLOG(Error) << "the settings file could not be written";
}

QString MainWindow::systemLocaleName() const
{
    return QLocale::system().name();
}

void MainWindow::setLanguage()
{
    // An empty language is filled in from the system locale through mapSystemLocale.
    if (curLanguage.isEmpty())
        curLanguage = mapSystemLocale(systemLocaleName());
    if (curLanguage != kEnglish) {
        translatorFile = QStringLiteral("vantrel_") + curLanguage + QStringLiteral(".qm");
        QELLOG(Debug) << "Install translator" << translatorFile;
        installTranslator(QStringLiteral(":/res/") + translatorFile);
    } else {
        removeTranslator();
    }

    const int row = languageCodes.indexOf(curLanguage);
    // Combo row 0 is not a language code: a code at position i of languageCodes selects row i+1,
    // and an unknown code selects row 0. For example, position 2 gives row 3.
    ui->cboLanguage->setCurrentIndex(row >= 0 ? row + 1 : 0);
    // Codes starting with ar switch the layout to right-to-left; all others use left-to-right.
    QApplication::setLayoutDirection(curLanguage.startsWith(QLatin1String("ar")) ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
}

void MainWindow::removeTranslator()
{
    // Calling this with no translator installed does nothing, so it can run before every install.
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

void MainWindow::installTranslator(const QString &file)
{
    // One translation at a time: the previous one leaves the application
    // before the next comes in.
    removeTranslator();
    // The translator is parented to the window and is installed even when loading fails; the
    // failure is only logged.
    translator = new QTranslator(this);
    if (!translator->load(file))
        QELLOG(Warning) << "Could not load translation" << file;
    QCoreApplication::installTranslator(translator);
}

void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    removeTranslator();
    // Combo index i maps to languageCodes at i-1, so index 1 is the first code. Index 0 or an
    // index past the list leaves curLanguage unchanged, with the translator already removed.
    if (index > 0 && index - 1 < languageCodes.size()) {
        curLanguage = languageCodes.at(index - 1);
        if (curLanguage != kEnglish) {
            translatorFile = QStringLiteral("vantrel_") + curLanguage + QStringLiteral(".qm");
            installTranslator(QStringLiteral(":/res/") + translatorFile);
        }
        // The form's texts are reapplied so they follow the newly installed translation.
        ui->retranslateUi(this);
    }
    QApplication::setLayoutDirection(curLanguage.startsWith(QLatin1String("ar")) ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
}
