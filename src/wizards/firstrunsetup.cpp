/*
 * Decides whether this start is a first run and, if so, walks the user through device
 * registration. The constructor fixes m_firstRun once. run asks through the supplied asker,
 * prepares the private settings folder and optionally takes a lock. It then runs the registration
 * wizard and either stores the password hint or undoes what this run created.
 */
#include "wizards/firstrunsetup.h"

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "wizards/qelregister.h"

#include <QCoreApplication>
#include <QFileInfo>

// A first run means that, at construction, neither the config file nor filesystem.dat in the
// settings folder exists; later changes on disk do not alter it.
FirstRunSetup::FirstRunSetup(const QString &settingsFolder, const QString &configFile)
    : m_folder(settingsFolder), m_config(configFile),
      m_firstRun(!QFileInfo::exists(configFile) &&
                 !QFileInfo::exists(settingsFolder + QStringLiteral("/filesystem.dat")))
{
}

FirstRunSetup::Outcome FirstRunSetup::run(const QString &windowTitle, const Asker &ask,
                                          const Runner &runner)
{
    if (!m_firstRun)
        return NotNeeded;

    const QStringList buttons{QCoreApplication::translate("MainWindowClass", " Yes "),
                              QCoreApplication::translate("MainWindowClass", " No ")};
    const int answer = ask(QMessageBox::Question, windowTitle,
                           QCoreApplication::translate(
                               "MainWindow", "No valid installation of Vantrel detected. Would "
                                             "you like to register a device now?"),
                           buttons);
    // ask returns the index of the pressed button; only 0 (Yes) goes on, and any other answer is
    // Declined.
    if (answer != 0)
        return Declined;

    QELLOG(Debug) << "Register new device";
    // Existence is noted before anything is created, so a cancel removes only what this run made.
    const bool folderExisted = QFileInfo(m_folder).isDir();
    const bool configExisted = QFileInfo::exists(m_config);
    // The settings folder holds the hint and the wrapped vault keys: the
    // user's alone.
    FileUtils::makePrivatePath(m_folder);
    // From here on a second copy started meanwhile finds the lock.
    if (m_takeLock && !m_takeLock()) {
        if (!folderExisted)
            FileUtils::remove(m_folder, false);
        return Cancelled;
    }

    QELRegister wizard;
    wizard.setWindowTitle(QStringLiteral("Vantrel") + QChar(0x2122) +
                          QCoreApplication::translate("MainWindow", " - Registration"));
    const int result = runner ? runner(wizard) : wizard.exec();
    if (result == QDialog::Accepted) {
        m_hint = wizard.passwordHint;
        QELSettings *settings = QELSettings::getInstance();
        settings->beginGroup("Settings");
        settings->setValue("passwordhint", m_hint);
        settings->endGroup();
        // An empty hint is stored too, so the settings file always exists
        // after a finished set-up.
        if (settings->isDirty() || !QFileInfo::exists(m_config))
            settings->write();
        return Registered;
    }

    wizard.rollback();
    // The config file is removed only when this run created it, and the lock is released before
    // the folder it protects is removed.
    if (!configExisted && QFileInfo::exists(m_config))
        FileUtils::remove(m_config, false);
    if (!folderExisted) {
        if (m_releaseLock)
            m_releaseLock();
        FileUtils::remove(m_folder, false);
    }
    return Cancelled;
}
