#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The small "Copy File" window shown while vault items dropped on another
// program are written out: the name of the item being written and how far
// the batch has come. A title bar only, without a close control; the batch
// closes it.
//
// One window per process, made by the first launchProgressWindow() and kept
// for reuse. The free functions below may be called from any thread: the
// work is handed to the GUI thread in call order, without waiting, and a
// text is copied before the function returns. Calls made before the first
// launch do nothing.
class CopyProgressWindow : public QWidget
{
    Q_OBJECT
public:
    // The one window, or null before the first launch.
    static CopyProgressWindow *instance();

    QString labelText() const;
    int value() const;

    // "Copying File '<name>'"; the name is never read as a pattern.
    static QString labelFor(const QString &name);

    // GUI thread only; the free functions call these.
    void launch();
    void setLabel(const QString &name);
    void setPercent(double percent);

private:
    CopyProgressWindow();
    friend void launchProgressWindow();

    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
};

void launchProgressWindow();
void setupProgressLabel(const char *name);
void setupProgressbar(double percent);
void closeProgressWindow();
