/*
 * A push button that lays its own member labels out in a grid, with the icon in the left column
 * and three text lines stacked in the right one. The setters only pass text or a style sheet on to
 * the matching label. The size hints merge the base button's hints with the grid's, so the layout
 * around the button makes room for the labels.
 */
#include "dialogs/multilinebutton.h"

MultiLineButton::MultiLineButton(QWidget *parent) : QPushButton(parent)
{
    init();
}

MultiLineButton::MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(parent)
{
    init();
    setText(text);
    // Drawn from the last (largest) size the icon offers, at a pixel ratio
    // equal to the number of sizes: a normal and a double-resolution image
    // give a sharp icon at the normal size.
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (!sizes.isEmpty()) {
        QPixmap pixmap = icon.pixmap(sizes.last(), QIcon::Normal, QIcon::Off);
        pixmap.setDevicePixelRatio(qreal(sizes.size()));
        iconLabel.setPixmap(pixmap);
    }
}

void MultiLineButton::init()
{
    iconLabel.setObjectName(QStringLiteral("iconLabel"));
    topLineLabel.setObjectName(QStringLiteral("topLineLabel"));
    textLabel.setObjectName(QStringLiteral("textLabel"));
    bottomLineLabel.setObjectName(QStringLiteral("bottomLineLabel"));
    iconLabel.setEnabled(false);
    for (QLabel *l : {&topLineLabel, &bottomLineLabel, &textLabel}) {
        l->setStyleSheet(QStringLiteral("color:white;"));
        l->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    }
    // One font object serves all three labels: it is first made 11-point bold for the middle line,
    // then changed to 9-point normal italic for the outer lines.
    QFont font = textLabel.font();
    font.setPointSize(11);
    font.setWeight(QFont::Bold);
    textLabel.setFont(font);
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    bottomLineLabel.setFont(font);
    topLineLabel.setFont(font);

    // A row span of 3 keeps the icon beside all three text lines.
    buttonLayout.addWidget(&iconLabel, 0, 0, 3, 1);
    buttonLayout.addWidget(&topLineLabel, 0, 1);
    buttonLayout.addWidget(&textLabel, 1, 1);
    buttonLayout.addWidget(&bottomLineLabel, 2, 1);
    buttonLayout.setContentsMargins(0, 0, 0, 0);
    buttonLayout.setVerticalSpacing(0);

    // The button becomes the parent of the member layout, and the labels become the button's
    // children through addWidget.
    setLayout(&buttonLayout);
    setFlat(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // Keeps the flat button from painting a pressed background behind the white labels.
    setStyleSheet(QStringLiteral("QPushButton:pressed{ background-color: transparent; }"));
}

void MultiLineButton::setText(const QString &text)
{
    textLabel.setText(text);
}

void MultiLineButton::setTopLine(const QString &text)
{
    topLineLabel.setText(text);
}

void MultiLineButton::setTopStyleSheet(const QString &styleSheet)
{
    topLineLabel.setStyleSheet(styleSheet);
}

void MultiLineButton::setBottomLine(const QString &text)
{
    bottomLineLabel.setText(text);
}

void MultiLineButton::setBottomStyleSheet(const QString &styleSheet)
{
    bottomLineLabel.setStyleSheet(styleSheet);
}

QSize MultiLineButton::sizeHint() const
{
    // The base hint sees only the button's own empty text, so the grid's hint supplies the real
    // room in each dimension.
    return QPushButton::sizeHint().expandedTo(buttonLayout.sizeHint());
}

QSize MultiLineButton::minimumSizeHint() const
{
    return QPushButton::minimumSizeHint().expandedTo(buttonLayout.minimumSize());
}
