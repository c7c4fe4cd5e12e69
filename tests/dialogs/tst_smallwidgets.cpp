/*
 * Checks three small widgets by finding their child labels by object name and comparing text,
 * fonts, style sheets and grabbed pixels: the multi-line button, the line edit that paints a hint,
 * and the please-wait dialog. Each test slot builds its own widget, so no state passes between
 * slots. multiLineIcon runs once for each row that multiLineIcon_data adds. The hint test compares
 * whole grabs of one edit before and after each change, so the edit's size must not change between
 * grabs.
 */
#include <QtTest>

#include <QLabel>
#include <QPainter>

#include "dialogs/multilinebutton.h"
#include "dialogs/pleasewaitdialog.h"
#include "dialogs/qellineedit.h"

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void multiLineText();
    void multiLineLook();
    void multiLineIcon_data();
    void multiLineIcon();
    void hintShowsOnlyWhenEmpty();
    void tooltipOnFocus();
    void pleaseWait();
};

// Returns the first QLabel descendant with this object name. The callers use the result without
// checking it, so every name passed here must exist in the widget.
static QLabel *part(QWidget *w, const char *name)
{
    return w->findChild<QLabel *>(QLatin1String(name));
}

void TestSmallWidgets::multiLineText()
{
    MultiLineButton button(QIcon(), QStringLiteral("Synchronize"));
    QCOMPARE(button.middleLine(), QStringLiteral("Synchronize"));
    // The caption given to the constructor goes only to the middle label. The base class's own
    // text stays empty; the qualified call reads it past MultiLineButton's own names.
    QCOMPARE(button.QAbstractButton::text(), QString());

    MultiLineButton &ref = button;
    ref.setText(QStringLiteral("Sync now"));
    QCOMPARE(part(&button, "textLabel")->text(), QStringLiteral("Sync now"));

    // Through a QAbstractButton pointer, the non-virtual base setText runs. It changes only the
    // base text and leaves the middle line as "Sync now".
    QAbstractButton *base = &button;
    base->setText(QStringLiteral("base"));
    QCOMPARE(button.QAbstractButton::text(), QStringLiteral("base"));
    QCOMPARE(button.middleLine(), QStringLiteral("Sync now"));

    button.setTopLine(QStringLiteral("top"));
    button.setBottomLine(QStringLiteral("last synchronized today"));
    QCOMPARE(part(&button, "topLineLabel")->text(), QStringLiteral("top"));
    QCOMPARE(part(&button, "bottomLineLabel")->text(), QStringLiteral("last synchronized today"));
    button.setTopStyleSheet(QStringLiteral("color:red;"));
    button.setBottomStyleSheet(QStringLiteral("color:blue;"));
    QCOMPARE(part(&button, "topLineLabel")->styleSheet(), QStringLiteral("color:red;"));
    QCOMPARE(part(&button, "bottomLineLabel")->styleSheet(), QStringLiteral("color:blue;"));
    // The middle label keeps its own white style after the top and bottom style sheets are set.
    QCOMPARE(part(&button, "textLabel")->styleSheet(), QStringLiteral("color:white;"));
}

void TestSmallWidgets::multiLineLook()
{
    MultiLineButton button;
    QVERIFY(button.isFlat());
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QPushButton:pressed{ background-color: transparent; }"));
    QCOMPARE(part(&button, "textLabel")->font().pointSize(), 11);
    QVERIFY(part(&button, "textLabel")->font().bold());
    for (const char *name : {"topLineLabel", "bottomLineLabel"}) {
        const QFont f = part(&button, name)->font();
        QCOMPARE(f.pointSize(), 9);
        QVERIFY(f.italic());
        QVERIFY(!f.bold());
        QCOMPARE(part(&button, name)->parentWidget(), static_cast<QWidget *>(&button));
    }
    QVERIFY(!part(&button, "iconLabel")->isEnabled());
    // Room for all three lines.
    button.setTopLine(QStringLiteral("top"));
    button.setBottomLine(QStringLiteral("bottom"));
    // Sums the preferred heights of the three filled labels. For example, hints of 15, 20 and 15
    // pixels mean the button must hint at least 50.
    int lines = 0;
    for (const char *name : {"topLineLabel", "textLabel", "bottomLineLabel"})
        lines += part(&button, name)->sizeHint().height();
    QVERIFY(button.sizeHint().height() >= lines);
}

void TestSmallWidgets::multiLineIcon_data()
{
    QTest::addColumn<int>("sizes");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestSmallWidgets::multiLineIcon()
{
    QFETCH(int, sizes);
    QIcon icon;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < sizes; ++i) {
        // Pixmap i is 16*(i+1) pixels square and filled with colour i. With three rows, the icon
        // holds images of 16, 32 and 48 pixels in red, green and blue.
        QPixmap p(16 * (i + 1), 16 * (i + 1));
        p.fill(colours[i]);
        icon.addPixmap(p);
    }
    MultiLineButton button(icon, QStringLiteral("x"));
    const QPixmap shown = part(&button, "iconLabel")->pixmap(Qt::ReturnByValue);
    if (sizes == 0) {
        // An icon with no images gives the label no pixmap at all.
        QVERIFY(shown.isNull());
        return;
    }
    QVERIFY(!shown.isNull());
    // The label shows the largest image with a device pixel ratio equal to the count. For sizes 3
    // that is the 48x48 blue image at ratio 3, which is 16 logical pixels wide.
    QCOMPARE(shown.devicePixelRatio(), qreal(sizes));
    QCOMPARE(shown.size(), QSize(16 * sizes, 16 * sizes)); // the largest image
    QCOMPARE(shown.toImage().pixelColor(0, 0), colours[sizes - 1]);
}

void TestSmallWidgets::hintShowsOnlyWhenEmpty()
{
    QELLineEdit edit;
    edit.resize(200, 30);
    edit.show();
    // This grab is taken before any hint is set; later grabs are compared with it.
    const QImage plain = edit.grab().toImage();
    edit.setHintText(QStringLiteral("Search"));
    const QImage hinted = edit.grab().toImage();
    QVERIFY(plain != hinted);

    // The hint is grey: some pixels of the hint's area are of a neutral grey
    // that the plain edit does not have there.
    int grey = 0;
    // Scans columns 8 to 59 of every row for changed pixels that are nearly neutral: red and green
    // within 8, green and blue within 12, and red between 101 and 229. More than five such pixels
    // count as the hint.
    for (int y = 0; y < hinted.height(); ++y) {
        for (int x = 8; x < 60; ++x) {
            const QColor c = hinted.pixelColor(x, y);
            if (c != plain.pixelColor(x, y) && qAbs(c.red() - c.green()) < 8 &&
                qAbs(c.green() - c.blue()) < 12 && c.red() > 100 && c.red() < 230)
                ++grey;
        }
    }
    QVERIFY(grey > 5);

    // With text present, removing the hint must leave the grab unchanged, which shows that the
    // hint was not painted under the text.
    edit.setText(QStringLiteral("x"));
    const QImage typed = edit.grab().toImage();
    edit.setHintText(QString());
    QCOMPARE(edit.grab().toImage(), typed); // no hint under typed text
    edit.clear();
    QCOMPARE(edit.grab().toImage(), plain); // an empty hint draws nothing

    // The grab renders the edit once, so the attribute is checked after a paint as well as after
    // the setter.
    edit.setSelectionSquare(false);
    edit.grab();
    QVERIFY(!edit.testAttribute(Qt::WA_MacShowFocusRect));
}

// Counts the ToolTip events that reach the watched object. It returns false, so every event still
// reaches the edit.
class ToolTipSpy : public QObject
{
public:
    int toolTips = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ToolTip)
            ++toolTips;
        return false;
    }
};

void TestSmallWidgets::tooltipOnFocus()
{
    QELLineEdit edit;
    edit.setToolTip(QStringLiteral("Type the vault's name"));
    ToolTipSpy spy;
    edit.installEventFilter(&spy);
    // The edit answers focus-in by queueing a tooltip event: the count stays 0 right after
    // sendEvent and becomes 1 once processEvents runs.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &focusIn);
    QCOMPARE(spy.toolTips, 0); // posted, not sent
    QCoreApplication::processEvents();
    QCOMPARE(spy.toolTips, 1);
}

void TestSmallWidgets::pleaseWait()
{
    PleaseWaitDialog dlg;
    auto *label = dlg.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label);
    // Word wrap lets the long message span several lines. The height check below measures the text
    // at the dialog width minus 12 pixels.
    QVERIFY(label->wordWrap());
    QVERIFY(label->text().contains(
        QStringLiteral("Please wait for backup completion before exiting or ejecting your flash "
                       "drive.")));
    QCOMPARE(dlg.font().pointSize(), 12);
    // The whole wrapped text fits, not only the first line.
    QVERIFY(dlg.height() >= label->heightForWidth(dlg.width() - 12));
}

// Generates a main that creates the QApplication that widgets need and runs every private slot in
// order.
QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
