#include "dialogs/qelprogressdialog.h"

#include "ui_qelprogressdialog.h"

#include "dialogs/dialogsizing.h"

#include <limits>

namespace
{

// a * b / c without overflow, truncating; c must not be 0.
quint64 mulDiv(quint64 a, quint64 b, quint64 c)
{
    return quint64((unsigned __int128)a * b / c);
}

} // namespace

QELProgressDialog::QELProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(new Ui::QELProgressDialog)
{
    ui->setupUi(this);
    DialogSizing::fitLabelWidth(ui->lblPercent, QStringLiteral("100%"));
    DialogSizing::fitButton(ui->btnCancel);
    DialogSizing::fixSize(this, QSize(410, 125));
}

QELProgressDialog::~QELProgressDialog()
{
    delete ui;
}

void QELProgressDialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

qint64 QELProgressDialog::elapsedMs() const
{
    return clock.isValid() ? clock.elapsed() : 0;
}

void QELProgressDialog::cancel()
{
    cancelRequested = true;
    emit canceled();
}

void QELProgressDialog::on_btnCancel_released()
{
    cancel();
}

void QELProgressDialog::reset()
{
    cancelRequested = false;
    ui->lblInformation->clear();
    ui->lblFileName->clear();
    ui->lblFilePercent->clear();
    ui->lblEstimate->setText(
        QStringLiteral("%1    0 %2").arg(tr("Estimated Time to Complete:"), tr("minutes")));
    ui->progBarMain->setValue(0);
    secondRemain = 0;
    totalSize = 0;
    remainSize = 0;
    curItemSize = 0;
    nextRateUpdate = 20000;
    mainProgressVisible = false;
    clock.start();
}

void QELProgressDialog::setTaskInformation(const QString &task, const QString &fileName)
{
    ui->lblInformation->setText(task);
    // A long name is shortened in the middle so that the line keeps its
    // percent in view; the whole name is in the tool tip.
    const QFontMetrics fm = ui->lblFileName->fontMetrics();
    const QMargins m = layout()->contentsMargins();
    const int spacing = qMax(0, ui->horizontalLayout_2->spacing());
    const int room = width() - m.left() - m.right() - 3 * spacing -
                     ui->lblInformation->fontMetrics().horizontalAdvance(task) -
                     ui->lblFilePercent->fontMetrics().horizontalAdvance(QStringLiteral(" (100%)"));
    ui->lblFileName->setText(fm.elidedText(fileName, Qt::ElideMiddle, qMax(60, room)));
    ui->lblFileName->setToolTip(fileName);
}

void QELProgressDialog::setMainMinimum(int value)
{
    ui->progBarMain->setMinimum(value);
    ui->lblPercent->setText(QStringLiteral("%1%").arg(value));
}

void QELProgressDialog::setMainMaximum(int value)
{
    ui->progBarMain->setMaximum(value);
    ui->lblPercent->setText(QStringLiteral("%1%").arg(value));
}

void QELProgressDialog::setMainValue(int value)
{
    ui->progBarMain->setValue(value);
    ui->lblPercent->setText(QStringLiteral("%1%").arg(value));
}

// The operations keep remainSize within totalSize and at or above the current
// item's done bytes; when a caller strays outside those bounds the figures are
// clamped instead of wrapping around to huge numbers.
void QELProgressDialog::setItemValue(int percent)
{
    if (mainProgressVisible)
        ui->lblFilePercent->setText(QStringLiteral(" (%1%)").arg(percent));

    secondRemain = 0;
    quint64 overall = 100;
    if (totalSize != 0) {
        const quint64 pct = quint64(qBound(0, percent, 100));
        const quint64 itemDone = mulDiv(pct, curItemSize, 100);
        const quint64 remain = qMin(remainSize, totalSize);
        const quint64 done = qMin(totalSize, totalSize - remain + itemDone);
        overall = mulDiv(done, 100, totalSize);

        const qint64 elapsed = elapsedMs();
        if (done != 0 && elapsed > 0 && quint64(elapsed) > nextRateUpdate) {
            rate = done / quint64(elapsed - 1000) * 1000;
            nextRateUpdate += 5000;
        }

        qint64 estimate;
        if (rate == 0) {
            estimate = -1;
        } else {
            const quint64 left = remainSize > itemDone ? remainSize - itemDone : 0;
            estimate =
                qint64(qMin<quint64>(left / rate, quint64(std::numeric_limits<int>::max() - 1)));
        }
        if (remainSize > itemDone)
            estimate += 1;
        secondRemain = int(estimate);
    }
    ui->progBarMain->setValue(int(overall));
    ui->lblPercent->setText(QStringLiteral("%1%").arg(overall));
    drawSecondRemain();
}

void QELProgressDialog::drawSecondRemain()
{
    const int s = secondRemain;
    int number;
    QString unit;
    if (s < 60) {
        number = s;
        unit = tr("seconds");
    } else if (s < 3600) {
        number = s / 60;
        unit = tr("minutes");
    } else {
        number = s / 3600;
        unit = tr("hours");
    }
    ui->lblEstimate->setText(
        QStringLiteral("%1    %2 %3").arg(tr("Estimated Time to Complete:")).arg(number).arg(unit));
}
