#pragma once

#include <QDialog>
#include <functional>

class QELSettings;

namespace Ui
{
class dravik_howto;
}

// The partner edition's "4 ways to protect your files" page, shown after a
// login unless the user ticked "Do not show again".
class dravik_howto : public QDialog
{
    Q_OBJECT

public:
    explicit dravik_howto(QWidget *parent = nullptr);
    ~dravik_howto() override;

    void setDoNotShow(bool doNotShow);
    bool getDoNotShow() const;
    Ui::dravik_howto *form() const { return ui; }

    // How the main window shows the page: titled "Vantrel™ - How to", with
    // the box set from doNotShow. Only when the page is accepted and the box
    // changed, doNotShow takes the new value and Settings/doNotShowHowTo is
    // stored in the settings and the file written. The runner shows the page
    // modally (exec() by default; tests answer it).
    using Runner = std::function<int(dravik_howto &page)>;
    static int showHowTo(bool &doNotShow, QELSettings *settings, const Runner &runner = Runner());

public slots:
    void on_btnNext_clicked();

private:
    Ui::dravik_howto *ui;
};
