#pragma once
// Fixed-size dialogs are designed around a given size. With the larger fonts
// of some desktops their contents need more room: these helpers keep the
// designed size where everything fits and grow it where it does not, so that
// no text is cut off.

#include <QSize>

class QAbstractButton;
class QLabel;
class QWidget;

namespace DialogSizing
{

// Fixes the widget's size to the designed size or, when its layout needs
// more, to what the layout needs.
void fixSize(QWidget *widget, const QSize &designed);

// Makes a fixed-width label wide enough for the given text.
void fitLabelWidth(QLabel *label, const QString &widestText);

// Keeps a button at least as large as its text and padding need.
void fitButton(QAbstractButton *button);

} // namespace DialogSizing
