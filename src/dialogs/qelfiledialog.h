#pragma once
// A file and folder chooser that reports the user's input through
// userAction(), allows several entries to be selected and accepts whatever is
// selected, files and folders alike.
//
// It always uses Qt's own widgets, never the desktop's native chooser: a
// native chooser would bypass the selection set-up, accept() and the
// activity reporting.
//
// accept() does not check that typed names exist: callers check the paths
// they get from selectedFiles().

#include <QFileDialog>

class QELFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    QELFileDialog(QWidget *parent, const QString &caption = QString(),
                  const QString &directory = QString(), const QString &filter = QString());
    QELFileDialog(QWidget *parent, Qt::WindowFlags flags);

protected:
    bool event(QEvent *e) override;

signals:
    void userAction();

public slots:
    // With a non-empty selection: emits filesSelected() with it and closes
    // the dialog as Accepted. With nothing selected the dialog stays open.
    void accept() override;
    void On_UserAction();
};
