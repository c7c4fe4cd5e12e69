#pragma once
// A flat push button with an icon on the left and three lines of white text
// on the right: a small italic top line, a bold middle line and a small
// italic bottom line. The button's own text stays empty.

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

class MultiLineButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MultiLineButton(QWidget *parent = nullptr);
    MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    // Sets the middle line. Called through a QAbstractButton pointer the
    // base class's own text is set instead.
    virtual void setText(const QString &text);
    void setTopLine(const QString &text);
    void setTopStyleSheet(const QString &styleSheet);
    void setBottomLine(const QString &text);
    void setBottomStyleSheet(const QString &styleSheet);

    // Room for the icon and the three lines.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QString middleLine() const { return textLabel.text(); }
    QString topLine() const { return topLineLabel.text(); }
    QString bottomLine() const { return bottomLineLabel.text(); }

private:
    void init();

    // Members, destroyed in reverse order: the labels first, the layout last.
    QGridLayout buttonLayout;
    QLabel iconLabel;
    QLabel topLineLabel;
    QLabel textLabel;
    QLabel bottomLineLabel;
};
