#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "sync/qelsync.h"
#include "sync/syncprompter.h"

class QELVault;
namespace Ui
{
class QELSyncProgressDialog;
}

// Shows a synchronisation: its log, a progress bar and Cancel (Close once
// done). The deletions a run hands over are queued and carried out one peer
// at a time through SyncDeletion, asking per path. The dialog completes only
// when the run has finished and every hand-over is done, and reports success
// only when nothing failed. Also reused, in repair mode, for a vault repair.
class QELSyncProgressDialog : public QDialog, private SyncPrompter
{
    Q_OBJECT
public:
    explicit QELSyncProgressDialog(QWidget *parent = nullptr);
    ~QELSyncProgressDialog() override;

    // Switches to repair mode with this title.
    void setProgressName(const QString &name);
    int mode() const { return m_mode; }

    // Seams for tests: the deletion question and the closing message.
    using Asker = std::function<SyncPrompter::Answer(const QString &path, bool fromVault)>;
    void setAsker(Asker asker) { m_asker = std::move(asker); }
    // icon: the values of QMessageBox::Icon.
    using Messenger = std::function<void(int icon, const QString &text)>;
    void setMessenger(Messenger messenger) { m_messenger = std::move(messenger); }

    QString logText() const;
    QString buttonText() const;
    int progressValue() const;
    QStringList failures() const { return m_failures; }

    // The texts of the deletion question.
    static QString deletionTitle();
    static QString deletionText(const QString &path);

signals:
    void on_Cancel();
    void cancelRepair();

public slots:
    void addSyncProgress(const QString &name);
    void updateProgress(int value);
    // Repair mode (and a finished run): the closing message, then close.
    void progressComplete();
    void syncRemoveItem(QELVault *v, qlonglong totalSize, QStringList fromVault,
                        QStringList fromDisk);
    // The run has ended (after its last peer or early).
    void syncFinished(int result, QStringList failures);
    // The application locks: the run is stopped and waited for, pending
    // hand-overs are dropped and the dialog closes.
    void applicationLocked();

private slots:
    void on_btnCancel_clicked();

private:
    SyncPrompter::Answer askDeletion(const QString &path, bool fromVault) override;
    bool isStopped() const override { return m_locked; }
    void processQueue();
    void maybeComplete();

    Ui::QELSyncProgressDialog *ui;
    int m_mode = 1;
    Asker m_asker;
    Messenger m_messenger;
    QList<QELSync::HandOver> m_queue;
    QList<QPointer<QELVault>> m_queueVaults;
    bool m_busy = false;
    bool m_finished = false;
    bool m_completed = false;
    bool m_locked = false;
    bool m_doneShown = false;
    QStringList m_failures;
};
