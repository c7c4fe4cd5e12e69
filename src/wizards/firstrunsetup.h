#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QELRegister;

// The main window's side of a first start: whether this is one, the question
// whether to set the program up, the settings folder, the first-run wizard
// and what stays of it.
//
// Whether this is a first start is decided when the object is made, so the
// main window makes it as soon as it knows where config.dat lives, before
// anything (reading settings, the update schedule) may write that file.
//
// A wizard that is not finished takes back only what its run wrote: the
// settings folder goes only when this start created it, and a vault list or
// any other file that was there before stays as it was.
class FirstRunSetup
{
public:
    enum Outcome { NotNeeded, Declined, Cancelled, Registered };

    FirstRunSetup(const QString &settingsFolder, const QString &configFile);

    // A first start: neither config.dat nor a vault list (filesystem.dat) in
    // the settings folder. A vault list alone (what the wizard leaves on a
    // flash drive) leads to the login page, never to a set-up that would
    // write it anew.
    bool isFirstRun() const { return m_firstRun; }

    // The single-instance lock on the settings folder: taken as soon as the
    // set-up has made the folder (false: another copy holds it, and the
    // set-up stops), released before a cancelled set-up removes the folder.
    using LockTaker = std::function<bool()>;
    using LockReleaser = std::function<void()>;
    void setFolderLock(LockTaker take, LockReleaser release)
    {
        m_takeLock = std::move(take);
        m_releaseLock = std::move(release);
    }

    // The main window's message routine: icon, title, text, button labels;
    // returns the index of the button pressed, or -1.
    using Asker = std::function<int(QMessageBox::Icon, const QString &, const QString &,
                                    const QStringList &)>;
    // Runs the wizard modally (exec() when empty); the opener connects its
    // download signals here.
    using Runner = std::function<int(QELRegister &wizard)>;

    // On Registered the hint is stored as Settings/passwordhint (also when
    // empty) in the shared settings, and the settings file written.
    Outcome run(const QString &windowTitle, const Asker &ask, const Runner &runner = Runner());

    QString passwordHint() const { return m_hint; }

private:
    QString m_folder;
    QString m_config;
    bool m_firstRun;
    QString m_hint;
    LockTaker m_takeLock;
    LockReleaser m_releaseLock;
};
