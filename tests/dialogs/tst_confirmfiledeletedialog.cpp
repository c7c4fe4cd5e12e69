/*
 * Checks ConfirmFileDeleteDialog::confirm, which asks whether to delete a file unless DoNotAsk is
 * stored in the Settings group. Ticking the box and answering Yes must store DoNotAsk at once,
 * both in the value DialogSettings returns and in the settings file on disk, which a second reader
 * checks. The question is answered by a responder installed through DialogSession, and FakeWindow
 * can lock to close it. cleanup removes the responder and stores DoNotAsk as false, so each row
 * starts from asking.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/qelsettings.h"
#include "dialogs/confirmfiledeletedialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/dialogsettings.h"
#include "support/fakewindow.h"
#include "support/testsupport.h"

using TestSupport::FakeWindow;

// Static so the free helpers below, which are outside the test class, can reach the file that
// initTestCase chose.
static QString settingsPath;

class TestConfirmFileDelete : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        settingsPath = dir.file(QStringLiteral("config.dat"));
        QELSettings::getInstance()->setFileName(settingsPath);
    }
    void form();
    void answers_data();
    void answers();
    void lockKeepsSources();
    void cleanup()
    {
        DialogSession::setResponder({});
        DialogSettings::store(QStringLiteral("Settings"), QStringLiteral("DoNotAsk"), false);
    }

private:
    TestSupport::TempDir dir;
};

// DoNotAsk as the settings file holds it.
static bool doNotAskOnDisk()
{
    // A separate instance rereads the file, so a value kept only in memory does not count; a
    // failed read counts as false.
    QELSettings file;
    file.setFileName(settingsPath);
    if (file.read() != 0)
        return false;
    file.beginGroup(QStringLiteral("Settings"));
    return file.value(QStringLiteral("DoNotAsk"), false).toBool();
}

static bool doNotAsk()
{
    return DialogSettings::value(QStringLiteral("Settings"), QStringLiteral("DoNotAsk"), false)
        .toBool();
}

void TestConfirmFileDelete::form()
{
    ConfirmFileDeleteDialog dlg;
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("Are you sure you want to delete the file?"));
    QCOMPARE(dlg.findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk"))->text(),
             QStringLiteral("Don\u2019t ask this question again."));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!dlg.getDoNotCheck());
}

void TestConfirmFileDelete::answers_data()
{
    QTest::addColumn<bool>("preset");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("asked");
    // Only a ticked box together with Yes stores DoNotAsk; a ticked box with No or Escape stores
    // nothing. With DoNotAsk already set, confirm returns true without asking.
    QTest::newRow("tick, Yes") << false << true << "btnYes" << true << true << 1;
    QTest::newRow("tick, No") << false << true << "btnNo" << false << false << 1;
    QTest::newRow("no tick, Yes") << false << false << "btnYes" << true << false << 1;
    QTest::newRow("no tick, No") << false << false << "btnNo" << false << false << 1;
    QTest::newRow("tick, Escape") << false << true << "escape" << false << false << 1;
    QTest::newRow("already off") << true << false << "" << true << true << 0;
}

void TestConfirmFileDelete::answers()
{
    QFETCH(bool, preset);
    QFETCH(bool, tick);
    QFETCH(QString, answer);
    QFETCH(bool, result);
    QFETCH(bool, stored);
    QFETCH(int, asked);

    DialogSettings::store(QStringLiteral("Settings"), QStringLiteral("DoNotAsk"), preset);
    FakeWindow window;
    int questions = 0;
    QString title;
    // The responder records how often it was asked and the title, then ticks the box if the row
    // says so and answers by button name or Escape.
    DialogSession::setResponder([&](QDialog *d) {
        ++questions;
        title = d->windowTitle();
        if (tick)
            QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk")),
                              Qt::LeftButton);
        if (answer == QLatin1String("escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->findChild<QPushButton *>(answer), Qt::LeftButton);
    });
    QCOMPARE(ConfirmFileDeleteDialog::confirm(&window), result);
    QCOMPARE(questions, asked);
    QCOMPARE(doNotAsk(), stored);
    QCOMPARE(doNotAskOnDisk(), stored); // written at once
    if (asked)
        QCOMPARE(title, QStringLiteral("Vantrel\u2122 - Confirm file delete"));
    // Answering must not count as a timeout on the window.
    QCOMPARE(window.timeouts, 0); // the question only closes on the lock
}

void TestConfirmFileDelete::lockKeepsSources()
{
    FakeWindow window;
    DialogSession::setResponder([&](QDialog *d) {
        // The box is ticked, then the window locks before any answer: confirm gives false and
        // DoNotAsk is not stored.
        QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk")), Qt::LeftButton);
        window.lock();
    });
    QCOMPARE(ConfirmFileDeleteDialog::confirm(&window), false);
    QVERIFY(!doNotAsk());
    QVERIFY(!doNotAskOnDisk());
}

QTEST_MAIN(TestConfirmFileDelete)
#include "tst_confirmfiledeletedialog.moc"
