/*
 * Turns a strength score into the bar's value, its label text and a gradient style sheet built
 * from one row of kStops chosen by the score.
 */
#include "dialogs/qelstrengthbar.h"

#include <QCoreApplication>

namespace
{

// Nine stop lists, indexed 0 to 8 by the row setStrength computes, so the array must keep all nine
// entries.
const char *const kStops[] = {
    "stop: 0 #FF0000, stop: 1.0 #FF2000",
    "stop: 0 #FF0000, stop: 0.5 #FF2000, stop: 1.0 #FF5600",
    "stop: 0 #FF0000, stop: 0.33 #FF2000, stop: 0.66 #FF5600, stop: 1.0 #FF9D00",
    "stop: 0.25 #FF2000, stop: 0.5 #FF5600, stop: 0.75 #FF9D00, stop: 1.0 #FFD800",
    "stop: 0.2 #FF2000, stop: 0.4 #FF5600, stop: 0.6 #FF9D00, stop: 0.8 #FFD800, stop: 1.0 "
    "#FFFB00",
    "stop: 0.16 #FF2000, stop: 0.32 #FF5600, stop: 0.48 #FF9D00, stop: 0.64 #FFD800, stop: 0.8 "
    "#FFFB00, stop: 1.0 #DCFF00",
    "stop: 0.145 #FF2000, stop: 0.29 #FF5600, stop: 0.435 #FF9D00, stop: 0.58 #FFD800, stop: "
    "0.725 #FFFB00, stop: 0.87 #DCFF00, stop: 1.0 #A5E200",
    "stop: 0.125 #FF2000, stop: 0.25 #FF5600, stop: 0.375 #FF9D00, stop: 0.5 #FFD800, stop: "
    "0.625 #FFFB00, stop: 0.750 #DCFF00, stop: 0.875 #A5E200, stop: 1.0 #67BF00",
    "stop: 0.1 #FF2000, stop: 0.2 #FF5600, stop: 0.3 #FF9D00, stop: 0.4 #FFD800, stop: 0.5 "
    "#FFFB00, stop: 0.6 #DCFF00, stop: 0.7 #A5E200, stop: 0.8 #67BF00, stop: 0.9 #2D9A00, stop: "
    "1.0 #058200",
};

} // namespace

QELStrengthBar::QELStrengthBar(QWidget *parent) : QProgressBar(parent)
{
    setAlignment(Qt::AlignCenter);
    // The bar starts at score 0: no label, gradient row 0 and value 0.
    setStrength(0);
}

void QELStrengthBar::setStrength(int strength)
{
    // A score below 0 would be ignored by QProgressBar::setValue and leave
    // the previous bar showing.
    int score = qBound(0, strength, 10);

    // A score of 0 leaves the label empty, so the bar shows no text.
    QString label;
    if (score >= 9)
        label = QCoreApplication::translate("MainWindowClass", "Excellent");
    else if (score >= 6)
        label = QCoreApplication::translate("MainWindowClass", "Good");
    else if (score >= 4)
        label = QCoreApplication::translate("MainWindowClass", "Fair");
    else if (score >= 1)
        label = QCoreApplication::translate("MainWindowClass", "Weak");

    int row;
    // Scores 0 and 1 share row 0, and a score of 9 is raised to 10 and shares row 8 with it. For
    // example, score 5 picks row 4, and score 0 picks row max(1, 0) - 1 = 0.
    if (score >= 9) {
        row = 8;
        score = 10;
    } else {
        row = qMax(1, score) - 1;
    }
    const QString sheet =
        QStringLiteral("QProgressBar { border: 1px solid lightgray; border-radius: 0px; } "
                       "QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: "
                       "0, x2: 1, y2: 0, ") +
        QLatin1String(kStops[row]) + QStringLiteral("); }");

    setFormat(label);
    // The value is scaled to QProgressBar's default range of 0..100, which the constructor leaves
    // unchanged, so a score of 7 fills 70.
    setValue(score * 10);
    setStyleSheet(sheet);
}
