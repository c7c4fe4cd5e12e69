#pragma once
// Watches the whole application for the user's input (mouse presses, keys,
// the wheel) and reports each one, wherever it happens: in the main window,
// a dialog, a message box or a menu. The inactivity timer restarts on it and
// on nothing else.

#include <QObject>
#include <functional>

class UserActivityFilter : public QObject
{
    Q_OBJECT
public:
    // Installs itself on the application; removed again when destroyed.
    explicit UserActivityFilter(std::function<void()> onActivity, QObject *parent = nullptr);
    ~UserActivityFilter() override;

    // The events that count as the user's input.
    static bool isUserInput(int type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onActivity;
};
