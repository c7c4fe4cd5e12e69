#pragma once
// The bar under a new-password field: the strength score (0..10) as a filled
// length, a word and a red-to-green gradient.

#include <QProgressBar>

class QELStrengthBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit QELStrengthBar(QWidget *parent = nullptr);

    // Shows a score; values outside 0..10 are clamped, and 9 shows as 10.
    void setStrength(int strength);
};
