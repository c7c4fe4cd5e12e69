#pragma once
// A line edit that shows a grey hint while it is empty and shows its tool
// tip as soon as it gains the keyboard focus.

#include <QLineEdit>

class QELLineEdit : public QLineEdit
{
public:
    explicit QELLineEdit(QWidget *parent = nullptr);

    // Whether the style may draw a focus ring (only some styles do).
    void setSelectionSquare(bool on);
    void setHintText(const QString &hint);
    QString hintText() const { return hint; }

protected:
    void focusInEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool selectionSquare = true;
    QString hint;
};
