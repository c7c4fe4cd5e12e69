/*
 * Declares the prompter that forwards each prompt and progress call of a transfer to the main
 * window, its message boxes and its one progress dialog. It also limits how often the vault
 * statistics are recomputed while items are added.
 */
#pragma once

#include "engine/vaulttransfer.h"

#include <QElapsedTimer>

class MainWindow;

// The main window's side of a transfer: its message boxes, its lock state
// and its shared progress dialog.
class WindowTransferPrompter : public TransferPrompter
{
public:
    explicit WindowTransferPrompter(MainWindow *window) : m_window(window) {}

    int message(Icon icon, const QString &title, const QString &text,
                const QStringList &labels) override;
    void plainMessage(Icon icon, const QString &title, const QString &text) override;
    QString windowTitle() const override;
    bool isLocked() const override;

    void beginProgress(quint64 total, bool perItemPercent) override;
    void setTask(const QString &task, const QString &file) override;
    void setCurItemSize(quint64 size) override;
    void setItemValue(int percent) override;
    void setMainValue(int percent) override;
    quint64 remainSize() const override;
    void setRemainSize(quint64 size) override;
    bool isCancelled() const override;
    void cancel() override;

    void itemAdded(QELItemContainer *container) override;
    void itemDeleted(QELItemContainer *container) override;

private:
    // Minimum gap between two status-line refreshes in itemAdded: at most about four a second.
    static constexpr qint64 StatsEveryMs = 250;
    MainWindow *m_window;
    // Invalid until the first itemAdded, so that first call refreshes and starts the timer.
    QElapsedTimer m_sinceStats;
};
