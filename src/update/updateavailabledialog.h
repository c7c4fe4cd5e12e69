#pragma once

#include <QDialog>

namespace Ui
{
class UpdateAvailableDialog;
}

// Shows the release notes of an offered version with Update and Cancel.
// Update accepts the dialog and then emits Update().
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    void SetReleaseNotes(const QString &notes);
    QString releaseNotes() const;

signals:
    void Update();

public slots:
    void accept() override;
    void on_btnUpdate_clicked();
    void on_btnCancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::UpdateAvailableDialog *ui;
};
