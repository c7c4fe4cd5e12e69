/*
 * Runs the per-process copy progress window and the free functions that drive it from any thread.
 * Each free function checks the launched flag, copies its argument and posts a lambda to the
 * application object's queue. On the GUI thread that lambda creates, updates or hides the window
 * held in g_window. Without a QApplication the work is dropped, so a process without widgets never
 * gets a window.
 */
#include "platform/copyprogresswindow.h"

#include <QApplication>
#include <QAtomicInt>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

namespace
{
// Guarded pointer that reads as null once the window is destroyed, so every posted lambda checks
// it before use.
QPointer<CopyProgressWindow> g_window;
// Set by the first launch, whichever thread made it; later calls only post
// when it is set, so nothing is made or shown before a launch.
QAtomicInt g_launched;

template <typename F> void onGuiThread(F work)
{
    QCoreApplication *app = QCoreApplication::instance();
    // A core-only application cannot show widgets, so the work is dropped rather than queued.
    if (!app || !qobject_cast<QApplication *>(app))
        return;
    // Queued even on the GUI thread: the calls of one thread keep their
    // order whichever thread makes them.
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}
} // namespace

CopyProgressWindow::CopyProgressWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("Copy File"));
    setFixedSize(400, 70);
    m_label = new QLabel(this);
    // Laid out from the 70-pixel height: the label's top is at 70 - 38 - 17 = 15 and the bar's at
    // 70 - 15 - 20 = 35.
    m_label->setGeometry(10, 70 - 38 - 17, 390, 17);
    m_label->setTextFormat(Qt::PlainText);
    m_bar = new QProgressBar(this);
    m_bar->setGeometry(5, 70 - 15 - 20, 390, 20);
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
}

CopyProgressWindow *CopyProgressWindow::instance()
{
    return g_window.data();
}

QString CopyProgressWindow::labelFor(const QString &name)
{
    return tr("Copying File '%1'").arg(name);
}

QString CopyProgressWindow::labelText() const
{
    return m_label->text();
}

int CopyProgressWindow::value() const
{
    return m_bar->value();
}

void CopyProgressWindow::launch()
{
    m_label->setText(QString());
    m_bar->setValue(0);
    show();
    raise();
    activateWindow();
}

void CopyProgressWindow::setLabel(const QString &name)
{
    m_label->setText(labelFor(name));
}

void CopyProgressWindow::setPercent(double percent)
{
    // Clamped, then truncated: 150 shows 100, -3 shows 0 and 42.9 shows 42.
    m_bar->setValue(int(qBound(0.0, percent, 100.0)));
}

void launchProgressWindow()
{
    // Set before the posting, so a label or percent call made after this returns is queued behind
    // the window's creation.
    g_launched.storeRelease(1);
    onGuiThread([] {
        if (!g_window)
            g_window = new CopyProgressWindow;
        g_window->launch();
    });
}

void setupProgressLabel(const char *name)
{
    if (!g_launched.loadAcquire())
        return;
    const QString text = QString::fromUtf8(name ? name : "");
    onGuiThread([text] {
        if (g_window)
            g_window->setLabel(text);
    });
}

void setupProgressbar(double percent)
{
    if (!g_launched.loadAcquire())
        return;
    onGuiThread([percent] {
        if (g_window)
            g_window->setPercent(percent);
    });
}

void closeProgressWindow()
{
    if (!g_launched.loadAcquire())
        return;
    onGuiThread([] {
        if (g_window)
            g_window->hide();
    });
}
