/*
 * Builds the about box. It shows the splash picture scaled to 300 px wide and adds a Ctrl+W action
 * that closes the dialog. fillTexts() writes the link, version and date labels from code, and it
 * runs again after each language change because retranslateUi puts the form's design-time texts
 * back. Both links come from settings through settingUrl(), which accepts only http or https
 * addresses. The default licence address is derived from the web site address, so a custom web
 * site also moves the default licence page.
 */
#include "dialogs/aboutdialog.h"

#include "ui_aboutdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QPushButton>

#include "core/qelsettings.h"
#include "update/updatecheck.h"

namespace
{
const char kDefaultWebSite[] = "https://www.vantrel.example";
const char kReleaseDate[] = "23/08/2016";

QUrl settingUrl(const char *key, const QUrl &fallback)
{
    const QString text = QELSettings::getValue(QLatin1String(key)).toString().trimmed();
    // A bare host name with no scheme, an empty value or any other scheme such as ftp falls back
    // to the default.
    const QUrl url(text, QUrl::TolerantMode);
    // Only web addresses are taken from the settings.
    if (url.isValid() &&
        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        return url;
    return fallback;
}
} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    ui->lblImage->setPixmap(
        QPixmap(QStringLiteral(":/res/splash.png")).scaledToWidth(300, Qt::SmoothTransformation));
    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QDialog::close);
    fillTexts();
    setModal(true);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

QUrl AboutDialog::webSiteUrl()
{
    return settingUrl("Settings/WebSiteUrl", QUrl(QLatin1String(kDefaultWebSite)));
}

QUrl AboutDialog::licenceUrl()
{
    QUrl fallback = webSiteUrl();
    // Only the path of the site address is replaced; its scheme, host and port are kept.
    fallback.setPath(QStringLiteral("/terms-conditions"));
    return settingUrl("Settings/LicenseUrl", fallback);
}

QString AboutDialog::linkText(const QUrl &url, const QString &text)
{
    // The address is fully percent-encoded and then HTML-escaped, so a quote or ampersand in it
    // cannot end the href attribute early.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

QString AboutDialog::versionText() const
{
    return ui->lblVersion->text();
}

QString AboutDialog::releaseDateText() const
{
    return ui->lbReleaseDate->text();
}

void AboutDialog::fillTexts()
{
    ui->lblSLA->setText(linkText(licenceUrl(), tr("Software License Agreement")));
    const QUrl site = webSiteUrl();
    // The link text is only the host part of the site address.
    ui->lblURL->setText(linkText(site, site.host()));
    ui->lblVersion->setText(QStringLiteral("%1 %2").arg(
        QStringLiteral("Vantrel"), QString::fromLatin1(UpdateCheck::ProgramVersion) + 'M'));
    ui->lbReleaseDate->setText(
        QStringLiteral("%1: %2").arg(tr("Date"), QLatin1String(kReleaseDate)));
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setText(QCoreApplication::translate("MainWindowClass", "OK"));
}

void AboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the labels to the form's own texts, so fillTexts() must follow it.
        ui->retranslateUi(this);
        fillTexts();
    }
}
