#include "dialogs/qelprogressdialog.h"

#include "ui_qelprogressdialog.h"

#include "dialogs/dialogsizing.h"

#include <QCloseEvent>
#include <QKeyEvent>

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
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The percent shown stays the bar's.
        showPercent(ui->progBarMain->value());
        drawSecondRemain();
    }
}

void QELProgressDialog::showPercent(int value)
{
    ui->progBarMain->setValue(value);
    ui->lblPercent->setText(QStringLiteral("%1%").arg(ui->progBarMain->value()));
}

// Escape and the window's close control ask the batch to stop, as Cancel
// does; the dialog stays until the batch has ended and closes it.
void QELProgressDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cancel();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void QELProgressDialog::closeEvent(QCloseEvent *e)
{
    if (e->spontaneous() && isVisible()) {
        cancel();
        e->ignore();
        return;
    }
    e->accept();
}

void QELProgressDialog::reject()
{
    // Only the batch closes the dialog; a rejection (Escape handled by a
    // parent, a lock) is a cancel request.
    cancel();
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
    showPercent(0);
    secondRemain = 0;
    totalSize = 0;
    remainSize = 0;
    curItemSize = 0;
    nextRateUpdate = FirstRateMeasurementMs;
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
    showPercent(ui->progBarMain->value());
}

void QELProgressDialog::setMainMaximum(int value)
{
    ui->progBarMain->setMaximum(value);
    showPercent(ui->progBarMain->value());
}

void QELProgressDialog::setMainValue(int value)
{
    showPercent(value);
}

// The operations keep remainSize within totalSize and at or above the current
// item's done bytes; when a caller strays outside those bounds the figures are
// clamped instead of wrapping around to huge numbers.
//
// The rate is the bytes done since reset() over the time since reset(),
// measured again every RateIntervalMs from the first second on, so that the
// estimate follows the transfer; until then the last batch's rate stands.
// One percent is shown: the whole batch's, on the bar and beside it.
void QELProgressDialog::setItemValue(int percent)
{
    secondRemain = 0;
    quint64 overall = 100;
    if (totalSize != 0) {
        const quint64 pct = quint64(qBound(0, percent, 100));
        const quint64 itemDone = mulDiv(pct, curItemSize, 100);
        const quint64 remain = qMin(remainSize, totalSize);
        const quint64 done = qMin(totalSize, totalSize - remain + itemDone);
        overall = mulDiv(done, 100, totalSize);

        const qint64 elapsed = elapsedMs();
        if (elapsed > 0 && quint64(elapsed) >= nextRateUpdate) {
            const quint64 measured = mulDiv(done, 1000, quint64(elapsed));
            // Nothing measurable yet: the earlier rate stands.
            if (measured != 0)
                rate = measured;
            nextRateUpdate = quint64(elapsed) + RateIntervalMs;
        }

        const quint64 left = remainSize > itemDone ? remainSize - itemDone : 0;
        quint64 seconds = left / qMax<quint64>(rate, 1);
        if (left != 0)
            seconds += 1;
        secondRemain = int(qMin<quint64>(seconds, quint64(std::numeric_limits<int>::max())));
    }
    showPercent(int(overall));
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
