#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace TestSupport
{

// For a test that answers a real modal window from a timer: once the time is
// up, whatever modal window is still open is rejected, so that an answer that
// never comes makes the test fail (check fired()) instead of leaving it
// waiting for ever.
class ModalWatchdog
{
public:
    explicit ModalWatchdog(int ms = 5000)
    {
        m_timer.setInterval(ms);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (int i = 0; i < 20; ++i) {
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal)
                    break;
                m_fired = true;
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        m_timer.start();
    }

    // Whether a modal window had to be closed.
    bool fired() const { return m_fired; }

private:
    QTimer m_timer;
    bool m_fired = false;
};

} // namespace TestSupport
