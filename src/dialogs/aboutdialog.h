#pragma once

// The about box: the product picture, the copyright, the version and release
// date, and links to the licence agreement and the web site. Ctrl+W closes
// it like Escape does.

#include <QDialog>
#include <QUrl>

namespace Ui
{
class AboutDialog;
}

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    // The web site: "Settings/WebSiteUrl" when set, else the maker's site.
    static QUrl webSiteUrl();
    // The licence agreement: "Settings/LicenseUrl" when set, else the page
    // "/terms-conditions" of the web site.
    static QUrl licenceUrl();
    // "<a href="...">text</a>", the address and the text escaped.
    static QString linkText(const QUrl &url, const QString &text);

    QString versionText() const;
    QString releaseDateText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillTexts();

    Ui::AboutDialog *ui;
};
