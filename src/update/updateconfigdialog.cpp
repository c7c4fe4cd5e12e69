/*
 * Lets the user choose how often updates are checked, or run a check at once. The constructor
 * reflects the stored "Settings/CheckUpdate" value in the radio buttons. OK writes the choice into
 * frequency and accepts, leaving the storing to the opener. The check button records today as
 * checked, calls the injected Checker and picks a message from its result and failure kind. Update
 * in the offer dialog is relayed as confirmUpdate().
 */
#include "update/updateconfigdialog.h"

#include "ui_updateconfigdialog.h"

#include "core/qelsettings.h"
#include "dialogs/dialogsession.h"
#include "update/updateavailabledialog.h"
#include "update/updateschedule.h"
#include "wizards/wizardprompter.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>

namespace
{
QString productTitle()
{
    // The title is the product name followed by the trademark sign.
    return QStringLiteral("Vantrel") + QChar(0x2122);
}
} // namespace

UpdateConfigDialog::UpdateConfigDialog(QWidget *parent, const Checker &checker)
    : QDialog(parent), ui(new Ui::UpdateConfigDialog), m_checker(checker)
{
    ui->setupUi(this);
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCheckUpdateNow->setText(tr("Check for updates now"));

    const int stored = QELSettings::getValue(QStringLiteral("Settings/CheckUpdate"), 1).toInt();
    // Values 1 to 3 select the weekly, two-weekly and monthly buttons; any other stored value
    // selects the never button.
    switch (stored) {
    case 1:
        ui->radOneWeek->setChecked(true);
        break;
    case 2:
        ui->radEveryTwoWeek->setChecked(true);
        break;
    case 3:
        ui->radOneaMonth->setChecked(true);
        break;
    default:
        ui->radNeverNot->setChecked(true);
        break;
    }
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

UpdateConfigDialog::~UpdateConfigDialog()
{
    delete ui;
}

void UpdateConfigDialog::accept()
{
    QDialog::accept();
}

void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

void UpdateConfigDialog::on_btnApply_clicked()
{
    // Uses the same numbers the constructor reads; the never button gives UpdateSchedule::Never.
    if (ui->radOneWeek->isChecked())
        frequency = 1;
    else if (ui->radEveryTwoWeek->isChecked())
        frequency = 2;
    else if (ui->radOneaMonth->isChecked())
        frequency = 3;
    else
        frequency = UpdateSchedule::Never;
    accept();
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    // Today is recorded as checked before the checker runs, and even when no checker is set.
    UpdateSchedule::storeCheckedToday(*QELSettings::getInstance(), QDate::currentDate());
    if (!m_checker)
        return;
    UpdateOffer offer;
    UpdateCheck::Failure failure = UpdateCheck::NoFailure;
    const int result = m_checker(&offer, &failure);
    WizardPrompter *prompter = WizardPrompter::instance();
    // An HTTP error status is the service's way of saying that nothing is offered, so it gets the
    // no-updates message, with "M" appended to the version shown. A BadReply shows no message at
    // all.
    if (result == UpdateCheck::RequestFailed && failure == UpdateCheck::ServiceStatus) {
        prompter->information(
            nullptr, productTitle(),
            tr("Thank you for using %1\nYou are using %1 %2. There are currently no updates "
               "available.\nPlease try again later.")
                .arg(productTitle(), QString::fromLatin1(UpdateCheck::ProgramVersion) + "M"));
    } else if (result == UpdateCheck::Offered) {
        UpdateAvailableDialog available(this);
        available.setWindowTitle(tr("%1 - New Version Available").arg(productTitle()));
        available.SetReleaseNotes(offer.releaseNote);
        connect(&available, &UpdateAvailableDialog::Update, this, &UpdateConfigDialog::onUpdate);
        // The connection above relays the offer dialog's Update() as this dialog's
        // confirmUpdate().
        DialogSession::exec(&available, nullptr, DialogSession::None);
    } else if (result != UpdateCheck::BadReply) {
        // The service could not be reached (no network, a proxy, TLS, an
        // unknown host): saying "no updates" would hide that.
        prompter->warning(nullptr, productTitle(),
                          tr("%1 could not check for updates. Please make sure that you are "
                             "connected to the internet and try again later.")
                              .arg(productTitle()));
    }
}

void UpdateConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
