#pragma once
// The one progress window of the item operations (adding, extracting and
// copying files): the task, the file, the batch's percent, an
// estimated time to complete from the measured byte rate, and Cancel.
//
// The dialog does no work and never closes itself. An operation calls
// reset() and show(), feeds sizes and percentages, reads cancelRequested
// between files and closes the dialog at the end.

#include <QDialog>
#include <QElapsedTimer>

namespace Ui
{
class QELProgressDialog;
}

class QELProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QELProgressDialog(QWidget *parent = nullptr);
    ~QELProgressDialog() override;

    // Set by Cancel, cleared by reset(); the operations read it after each item.
    bool cancelRequested = false;

    void setTaskInformation(const QString &task, const QString &fileName);
    void setMainMinimum(int value);
    void setMainMaximum(int value);
    void setMainValue(int value);
    // Takes the current item's percent and updates the overall percent and
    // the estimate.
    void setItemValue(int percent);
    void drawSecondRemain();

    void setTotalSize(quint64 size) { totalSize = size; }
    void setRemainSize(quint64 size) { remainSize = size; }
    void setCurItemSize(quint64 size) { curItemSize = size; }
    quint64 getRemainSize() const { return remainSize; }
    void setMainProgressVisible(bool visible) { mainProgressVisible = visible; }

    // The first rate measurement after reset() and the time between two.
    static constexpr quint64 FirstRateMeasurementMs = 1000;
    static constexpr quint64 RateIntervalMs = 500;

    // Inspection for the owner and tests.
    quint64 currentRate() const { return rate; }
    quint64 nextRateMeasurement() const { return nextRateUpdate; }
    int secondsRemaining() const { return secondRemain; }

signals:
    void canceled();

public slots:
    void cancel();
    void reset();
    void on_btnCancel_released();
    // A cancel request: the dialog stays open until the batch closes it.
    void reject() override;

protected:
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Milliseconds since the last reset(); tests override it.
    virtual qint64 elapsedMs() const;

private:
    // The bar and the one percent label beside it.
    void showPercent(int value);

    Ui::QELProgressDialog *ui;
    int secondRemain = 0;
    quint64 totalSize = 0;
    quint64 remainSize = 0;
    quint64 curItemSize = 0;
    quint64 rate = 1500000;
    QElapsedTimer clock;
    quint64 nextRateUpdate = FirstRateMeasurementMs;
    bool mainProgressVisible = false;
};
