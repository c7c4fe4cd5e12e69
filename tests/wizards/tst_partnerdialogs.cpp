/*
 * Each dialog is built directly in these cases, driven through its named child widgets found with
 * child<T>, and checked for what it shows and how it ends. The how-to case calls
 * dravik_howto::showHowTo with a callback that acts on the page it is given. The test then checks
 * the returned result, the updated flag and whether the settings file at a fresh temporary path
 * was written. The licence case runs one shared lambda on the free and partner licence dialogs, so
 * both are held to the same Next rules. Each image row checks that one resource path loads as a
 * pixmap.
 */
#include "scriptedprompter.h"
// The partner edition's how-to page with its do-not-show setting, the welcome
// page and the two licence steps.
#include "core/qelsettings.h"
#include "support/testsupport.h"
#include "wizards/dravik_eula.h"
#include "wizards/dravik_howto.h"
#include "wizards/dravikregisterdialog.h"
#include "wizards/eula.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

// QTest runs the private slots in declaration order, and each slot ending in _data supplies the
// rows for the slot of the same name without that suffix.
class TestPartnerDialogs : public QObject
{
    Q_OBJECT

private slots:
    void howToStoresOnlyAcceptedChanges_data();
    void howToStoresOnlyAcceptedChanges();
    void howToForm();
    void licenceNextNeedsTheTick();
    void partnerLicenceShowsBothAgreements();
    void welcomePage();
    void imagesAreThere_data();
    void imagesAreThere();
};

// Columns: the flag before, whether the box gets ticked, how the page ends
// ("next", "close", "escape"); then the flag after and whether the settings
// file was written.
void TestPartnerDialogs::howToStoresOnlyAcceptedChanges_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("written");

    // Across the rows, the file is written only when the page is accepted with Next and the box
    // ends different from the flag before. Closing or Escape drops a change, and an accepted page
    // with no change writes nothing.
    QTest::newRow("tick and Next") << false << true << "next" << true << true;
    QTest::newRow("tick and close") << false << true << "close" << false << false;
    QTest::newRow("tick and Escape") << false << true << "escape" << false << false;
    QTest::newRow("Next without a change") << false << false << "next" << false << false;
    QTest::newRow("clear a set flag and Next") << true << false << "next" << false << true;
    QTest::newRow("set flag, Next unchanged") << true << true << "next" << true << false;
}

void TestPartnerDialogs::howToStoresOnlyAcceptedChanges()
{
    QFETCH(bool, before);
    QFETCH(bool, tick);
    QFETCH(QString, end);
    QFETCH(bool, after);
    QFETCH(bool, written);

    // Each row gets its own temporary folder, so the existence check at the end sees only what
    // this row's call wrote.
    TestSupport::TempDir dir;
    const QString file = dir.file("config.dat");
    QELSettings settings;
    settings.setFileName(file);

    // flag is passed by reference and is read back after the call. shownFlag starts as the
    // opposite of before, so its check fails unless the callback really read the state the page
    // opened with.
    bool flag = before;
    QString title;
    bool shownFlag = !before;
    // The callback is handed the page that showHowTo built and plays the user's part on it. What
    // showHowTo returns is then compared with Accepted for Next and Rejected for the other two
    // endings.
    const int result = dravik_howto::showHowTo(flag, &settings, [&](dravik_howto &page) -> int {
        page.show();
        title = page.windowTitle();
        // This is read before the tick is changed, so it records the state the page was opened
        // with.
        shownFlag = page.getDoNotShow();
        child<QCheckBox>(&page, "checkBox")->setChecked(tick);
        if (end == "next")
            child<QPushButton>(&page, "btnNext")->click();
        else if (end == "close")
            page.close();
        else
            QTest::keyClick(&page, Qt::Key_Escape);
        return page.result();
    });
    QCOMPARE(title, QString::fromUtf8("Vantrel\u2122 - How to"));
    QCOMPARE(shownFlag, before);
    QCOMPARE(result, int(end == "next" ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(flag, after);
    // The file did not exist before the call, so whether it exists now tells whether a write
    // happened.
    QCOMPARE(QFileInfo::exists(file), written);
    if (written) {
        QELSettings reread;
        reread.setFileName(file);
        // The checks require read() to return 0 before any value is looked at.
        QCOMPARE(reread.read(), 0);
        // hasValue is given the full group/key path, while value() below is read with the bare key
        // after beginGroup.
        QVERIFY(reread.hasValue("Settings/doNotShowHowTo"));
        reread.beginGroup("Settings");
        QCOMPARE(reread.value("doNotShowHowTo").toBool(), after);
    }
}

void TestPartnerDialogs::howToForm()
{
    dravik_howto page;
    QCOMPARE(page.size(), QSize(549, 378));
    // The page must be a tool window that has title, maximize and close hints but no minimize
    // hint.
    const Qt::WindowFlags flags = page.windowFlags();
    QCOMPARE(page.windowType(), Qt::Tool);
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowMaximizeButtonHint,
                                Qt::CustomizeWindowHint, Qt::WindowCloseButtonHint})
        QVERIFY(flags.testFlag(hint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    // The setter is checked in both directions, so a getter stuck on one value fails.
    page.setDoNotShow(true);
    QVERIFY(page.getDoNotShow());
    page.setDoNotShow(false);
    QVERIFY(!page.getDoNotShow());
    // A null pixmap on either label means its image resource was not loaded.
    QVERIFY(!child<QLabel>(&page, "label")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!child<QLabel>(&page, "label_6")->pixmap(Qt::ReturnByValue).isNull());
}

void TestPartnerDialogs::licenceNextNeedsTheTick()
{
    // This lambda is shared by both licence dialogs. While the box is clear, Next can still be
    // clicked but the dialog stays up and its result stays Rejected. Each toggle swaps the
    // button's image, and the count of "ballon" staying at 1 over three rounds shows the
    // stylesheet is replaced, not appended to. Only Next with the box ticked hides the dialog and
    // accepts.
    auto check = [](QDialog &dialog, QCheckBox *box, QPushButton *next) {
        dialog.show();
        QVERIFY(next->styleSheet().contains(":/res/grayballon.png"));
        next->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        for (int i = 0; i < 3; ++i) {
            box->setChecked(true);
            QCOMPARE(next->styleSheet().count("ballon"), 1);
            QVERIFY(next->styleSheet().contains(":/res/greenballon2.png"));
            box->setChecked(false);
            QCOMPARE(next->styleSheet().count("ballon"), 1);
            QVERIFY(next->styleSheet().contains(":/res/grayballon.png"));
        }
        // Next is enabled the whole time, so the tick decides what the click does, not the
        // button's enabled state.
        QVERIFY(next->isEnabled());
        box->setChecked(true);
        next->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    };
    {
        eula dialog;
        QCOMPARE(dialog.size(), QSize(787, 378));
        check(dialog, child<QCheckBox>(&dialog, "checkBox"),
              child<QPushButton>(&dialog, "btnNext"));
    }
    {
        dravik_eula dialog;
        check(dialog, child<QCheckBox>(&dialog, "checkBox"),
              child<QPushButton>(&dialog, "btnNext"));
    }
    {
        // Closing rejects even with the box ticked.
        eula dialog;
        child<QCheckBox>(&dialog, "checkBox")->setChecked(true);
        // The zero-delay timer fires once exec() has started its event loop, so close() runs on
        // the modal dialog and exec() returns its result.
        QTimer::singleShot(0, &dialog, &QDialog::close);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
}

void TestPartnerDialogs::partnerLicenceShowsBothAgreements()
{
    dravik_eula dialog;
    dialog.show();
    // In the partner dialog only the partner text browser is visible; the other one stays hidden.
    QVERIFY(!child<QTextBrowser>(&dialog, "txtVT_EULA")->isVisible());
    QVERIFY(child<QTextBrowser>(&dialog, "txtDRVK_EULA")->isVisible());
    const QString text = child<QTextBrowser>(&dialog, "txtDRVK_EULA")->toPlainText();
    const int partner = text.indexOf("Dravik End User License Agreement");
    const int ours = text.indexOf(QString::fromUtf8("Vantrel\u2122 software for Dravik"));
    QVERIFY(partner >= 0);
    // The second heading must be found after the partner heading. Since partner is at least 0,
    // this also proves both agreements sit in the one browser, with the partner's first.
    QVERIFY(ours > partner);
}

void TestPartnerDialogs::welcomePage()
{
    // The constructor takes a QString, which the test never reads afterwards.
    QString unused;
    DravikRegisterDialog dialog(unused);
    QCOMPARE(dialog.size(), QSize(787, 292));
    dialog.show();
    // On the welcome page, Next accepts straight away.
    child<QPushButton>(&dialog, "btnNext")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestPartnerDialogs::imagesAreThere_data()
{
    QTest::addColumn<QString>("name");
    // Each resource becomes its own row named after the file, so a failure names the missing
    // image.
    for (const char *n :
         {"Sidebar_background.png", "help2_16.png", "folder_lock_32.png", "contract_32.png",
          "vt_logo_dravik.png", "arrow_right_green.png", "arrow_green.png", "safe_into_64.png",
          "grayline.png", "greenballon2.png", "grayballon.png", "keys.png", "top_bar.png",
          "vt_logo.png", "virtualkeyboard-icon.png"})
        QTest::newRow(n) << QString(":/res/") + n;
}

void TestPartnerDialogs::imagesAreThere()
{
    QFETCH(QString, name);
    // A null pixmap means the resource path did not resolve or its data could not be decoded.
    QVERIFY(!QPixmap(name).isNull());
}

QTEST_MAIN(TestPartnerDialogs)
#include "tst_partnerdialogs.moc"
