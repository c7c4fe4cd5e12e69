// When the start-up check for updates runs and what it stores, and the two
// update dialogs answered through the test seams: the settings dialog's
// choices and its "Check for updates now" with each kind of result, and the
// offer's Update button.
#include "core/qelsettings.h"
#include "dialogs/dialogsession.h"
#include "support/testsupport.h"
#include "update/updateavailabledialog.h"
#include "update/updateconfigdialog.h"
#include "update/updateschedule.h"
#include "wizards/scriptedprompter.h"

#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using namespace TestSupport;

namespace
{
// A fixed day, so every day count in the data rows is measured from the same point and not from
// the clock.
const QDate kToday(2026, 3, 15);

// Reads a key from the Settings group through a separate QELSettings on the file, so only what has
// been written to disk is seen. It returns an invalid QVariant when read() reports non-zero.
QVariant stored(const QString &file, const char *key)
{
    QELSettings s;
    s.setFileName(file);
    if (s.read() != 0)
        return QVariant();
    s.beginGroup(QStringLiteral("Settings"));
    const QVariant v = s.value(QLatin1String(key));
    s.endGroup();
    return v;
}
} // namespace

// Every test gets a new empty settings file in init(), and cleanup() clears the dialog responder.
class TestUpdateSchedule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp_data();
    void startUp();
    void firstStartWritesNothing();
    void okStoresFrequency_data();
    void okStoresFrequency();
    void dialogPresets_data();
    void dialogPresets();
    void checkNow_data();
    void checkNow();
    void updateAcceptsBeforeItAsks();

private:
    // Recreated in init() so each test starts with no settings file.
    QScopedPointer<TempDir> m_dir;
    QString m_file;
};

void TestUpdateSchedule::init()
{
    // The file does not exist yet; firstStartWritesNothing and dialogPresets rely on that, and
    // read() must still report 0.
    m_dir.reset(new TempDir);
    m_file = m_dir->file("config.dat");
    QELSettings *s = QELSettings::getInstance();
    s->setFileName(m_file);
    QCOMPARE(s->read(), 0);
}

void TestUpdateSchedule::cleanup()
{
    // The responders capture locals of the test that set them, so they must not remain after it
    // ends.
    DialogSession::setResponder({});
}

void TestUpdateSchedule::startUp_data()
{
    // 1 is weekly, 2 fortnightly, 3 monthly; 0, 7 and -1 are all treated as never.
    QTest::addColumn<QVariant>("frequency"); // invalid: absent
    QTest::addColumn<int>("daysAgo");        // INT_MIN: no date
    QTest::addColumn<bool>("due");
    // The CheckUpdate value expected on disk afterwards.
    QTest::addColumn<int>("storedFrequency");

    // INT_MIN stands for "no DateCheckUpdate stored".
    const int none = INT_MIN;
    // Nothing stored: the check is due, and 1 is written as the frequency.
    QTest::newRow("not set up") << QVariant() << none << true << 1;
    QTest::newRow("weekly, 6 days") << QVariant(1) << 6 << false << 1;
    // Weekly is due from 7 days on: 6 days is not due, 7 is. Fortnightly turns due at 14 days and
    // monthly at 30.
    QTest::newRow("weekly, 7 days") << QVariant(1) << 7 << true << 1;
    QTest::newRow("fortnightly, 13 days") << QVariant(2) << 13 << false << 2;
    QTest::newRow("fortnightly, 14 days") << QVariant(2) << 14 << true << 2;
    QTest::newRow("monthly, 29 days") << QVariant(3) << 29 << false << 3;
    QTest::newRow("monthly, 30 days") << QVariant(3) << 30 << true << 3;
    // A date three days ahead is not due.
    QTest::newRow("date in the future") << QVariant(1) << -3 << false << 1;
    QTest::newRow("never") << QVariant(0) << 400 << false << 0;
    // Values outside 0 to 3 behave like never and are stored unchanged.
    QTest::newRow("above 3") << QVariant(7) << 400 << false << 7;
    QTest::newRow("negative") << QVariant(-1) << 400 << false << -1;
    // A frequency without a date counts as due.
    QTest::newRow("weekly without a date") << QVariant(1) << none << true << 1;
}

void TestUpdateSchedule::startUp()
{
    QFETCH(QVariant, frequency);
    QFETCH(int, daysAgo);
    QFETCH(bool, due);
    QFETCH(int, storedFrequency);

    QELSettings *s = QELSettings::getInstance();
    s->beginGroup("Settings");
    if (frequency.isValid())
        s->setValue("CheckUpdate", frequency);
    if (daysAgo != INT_MIN)
        s->setValue("DateCheckUpdate", kToday.addDays(-daysAgo));
    s->endGroup();
    // Written to disk so the bytes can be compared after the due check.
    QCOMPARE(s->write(), 0);
    const QByteArray before = readAll(m_file);

    QCOMPARE(UpdateSchedule::startUpCheckDue(*s, kToday), due);
    QCOMPARE(stored(m_file, "CheckUpdate").toInt(), storedFrequency);
    // When the check is due, today's date is written to disk.
    if (due) {
        // Stored before the check runs, so a failed check counts too.
        QCOMPARE(stored(m_file, "DateCheckUpdate").toDate(), kToday);
    } else {
        // When nothing is due, the file is unchanged byte for byte and the singleton has nothing
        // unsaved.
        QCOMPARE(readAll(m_file), before);
        QVERIFY(!s->isDirty());
    }
}

void TestUpdateSchedule::firstStartWritesNothing()
{
    QELSettings *s = QELSettings::getInstance();
    // With the third argument false the check is due and the values are set in the singleton, as
    // getValue shows, but the file is never created.
    QVERIFY(UpdateSchedule::startUpCheckDue(*s, kToday, false));
    QVERIFY(!QFileInfo::exists(m_file));
    QCOMPARE(QELSettings::getValue("Settings/CheckUpdate").toInt(), 1);
    QCOMPARE(QELSettings::getValue("Settings/DateCheckUpdate").toDate(), kToday);
}

void TestUpdateSchedule::okStoresFrequency_data()
{
    QTest::addColumn<bool>("hadDate");
    QTest::newRow("no date yet: today") << false;
    QTest::newRow("date kept") << true;
}

void TestUpdateSchedule::okStoresFrequency()
{
    QFETCH(bool, hadDate);
    QELSettings *s = QELSettings::getInstance();
    const QDate earlier = kToday.addDays(-10);
    if (hadDate) {
        s->beginGroup("Settings");
        s->setValue("DateCheckUpdate", earlier);
        s->endGroup();
    }
    // The empty second argument means no check function; Apply alone is tested here.
    UpdateConfigDialog dialog(nullptr, {});
    dialog.findChild<QRadioButton *>("radOneaMonth")->setChecked(true);
    dialog.findChild<QPushButton *>("btnApply")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.frequency, 3);
    // The dialog only gives the frequency; storeFrequency writes it. A stored date is kept, and
    // when there is none, today is written.
    UpdateSchedule::storeFrequency(*s, dialog.frequency, kToday);
    QCOMPARE(stored(m_file, "CheckUpdate").toInt(), 3);
    QCOMPARE(stored(m_file, "DateCheckUpdate").toDate(), hadDate ? earlier : kToday);

    // Never lasts: the next start does not check and keeps it.
    UpdateConfigDialog again(nullptr, {});
    again.findChild<QRadioButton *>("radNeverNot")->setChecked(true);
    again.findChild<QPushButton *>("btnApply")->click();
    UpdateSchedule::storeFrequency(*s, again.frequency, kToday);
    // A year later the check is still not due, and the stored value stays Never.
    QVERIFY(!UpdateSchedule::startUpCheckDue(*s, kToday.addDays(365)));
    QCOMPARE(stored(m_file, "CheckUpdate").toInt(), UpdateSchedule::Never);
}

void TestUpdateSchedule::dialogPresets_data()
{
    QTest::addColumn<QVariant>("frequency");
    QTest::addColumn<QString>("checked");
    // No stored value presets weekly; 0 and the out-of-range 9 preset never.
    QTest::newRow("absent") << QVariant() << "radOneWeek";
    QTest::newRow("1") << QVariant(1) << "radOneWeek";
    QTest::newRow("2") << QVariant(2) << "radEveryTwoWeek";
    QTest::newRow("3") << QVariant(3) << "radOneaMonth";
    QTest::newRow("never") << QVariant(0) << "radNeverNot";
    QTest::newRow("9") << QVariant(9) << "radNeverNot";
}

void TestUpdateSchedule::dialogPresets()
{
    QFETCH(QVariant, frequency);
    QFETCH(QString, checked);
    if (frequency.isValid()) {
        QELSettings *s = QELSettings::getInstance();
        s->beginGroup("Settings");
        s->setValue("CheckUpdate", frequency);
        s->endGroup();
    }
    UpdateConfigDialog dialog(nullptr, {});
    QVERIFY(dialog.findChild<QRadioButton *>(checked)->isChecked());
    // The dialog has a fixed size of 450 by 225.
    QCOMPARE(dialog.size(), QSize(450, 225));
    // Cancel stores nothing.
    dialog.findChild<QPushButton *>("btnClose")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Closing rejects the dialog, and no file is ever written.
    QVERIFY(!QFileInfo::exists(m_file));
}

void TestUpdateSchedule::checkNow_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("failure");
    // Expected prompter information messages; the warnings and offers columns count warnings and
    // offer dialogs shown.
    QTest::addColumn<int>("informations");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("offers");

    // A ServiceStatus failure is told to the user as "no updates" information.
    QTest::newRow("service says nothing new")
        << int(UpdateCheck::RequestFailed) << int(UpdateCheck::ServiceStatus) << 1 << 0 << 0;
    // Unreachable and a refused proxy both end in a warning.
    QTest::newRow("service unreachable")
        << int(UpdateCheck::RequestFailed) << int(UpdateCheck::Unreachable) << 0 << 1 << 0;
    QTest::newRow("proxy refused")
        << int(UpdateCheck::ProxyRefused) << int(UpdateCheck::Unreachable) << 0 << 1 << 0;
    // A reply with no usable offer shows nothing at all.
    QTest::newRow("no usable reply") << int(UpdateCheck::BadReply) << 0 << 0 << 0 << 0;
    QTest::newRow("offer") << int(UpdateCheck::Offered) << 0 << 0 << 0 << 1;
}

void TestUpdateSchedule::checkNow()
{
    QFETCH(int, result);
    QFETCH(int, failure);
    QFETCH(int, informations);
    QFETCH(int, warnings);
    QFETCH(int, offers);

    QELSettings *s = QELSettings::getInstance();
    s->beginGroup("Settings");
    s->setValue("CheckUpdate", 2);
    s->setValue("DateCheckUpdate", QDate(2020, 1, 1));
    s->endGroup();

    ScriptedPrompter prompter;
    int checks = 0;
    // Stands in for the network check. It counts calls, sets the failure, fills the offer only
    // when the result is Offered, and returns the row's result.
    UpdateConfigDialog dialog(nullptr, [&](UpdateOffer *offer, UpdateCheck::Failure *why) {
        ++checks;
        *why = UpdateCheck::Failure(failure);
        if (result == UpdateCheck::Offered)
            *offer = {"Better things", "7.0", "https://h.example/p"};
        return result;
    });
    QStringList shownNotes;
    // Records the release notes of any offer dialog and cancels it, so confirmUpdate must never
    // fire.
    DialogSession::setResponder([&](QDialog *d) {
        if (auto *offer = qobject_cast<UpdateAvailableDialog *>(d)) {
            shownNotes << offer->releaseNotes();
            offer->findChild<QPushButton *>("btnCancel")->click();
        }
    });
    QSignalSpy confirm(&dialog, &UpdateConfigDialog::confirmUpdate);
    dialog.findChild<QPushButton *>("btnCheckUpdateNow")->click();
    dialog.findChild<QPushButton *>("btnClose")->click();

    QCOMPARE(checks, 1);
    QCOMPARE(prompter.informations.size(), informations);
    QCOMPARE(prompter.warnings.size(), warnings);
    QCOMPARE(shownNotes.size(), offers);
    QVERIFY(confirm.isEmpty());
    if (informations)
        QVERIFY(prompter.informations.first().contains("There are currently no updates available"));
    if (offers)
        QCOMPARE(shownNotes.first(), QStringLiteral("Better things"));
    // The day of the check is saved at once, the frequency is not touched.
    QCOMPARE(stored(m_file, "DateCheckUpdate").toDate(), QDate::currentDate());
    QCOMPARE(stored(m_file, "CheckUpdate").toInt(), 2);
}

void TestUpdateSchedule::updateAcceptsBeforeItAsks()
{
    ScriptedPrompter prompter;
    UpdateConfigDialog dialog(nullptr, [](UpdateOffer *offer, UpdateCheck::Failure *) {
        *offer = {"<b>Notes</b>", "7.0", "https://h.example/p"};
        return int(UpdateCheck::Offered);
    });
    // A QPointer, so a child that has already been deleted reads as null and -1 is recorded.
    QPointer<UpdateAvailableDialog> child;
    DialogSession::setResponder([&](QDialog *d) {
        child = qobject_cast<UpdateAvailableDialog *>(d);
        if (child)
            child->findChild<QPushButton *>("btnUpdate")->click();
    });
    QList<int> childResults;
    // Records the child's result at the moment confirmUpdate fires; Accepted shows the offer
    // dialog was closed before the update is requested.
    connect(&dialog, &UpdateConfigDialog::confirmUpdate, this,
            [&] { childResults << (child ? child->result() : -1); });
    dialog.findChild<QPushButton *>("btnCheckUpdateNow")->click();
    QCOMPARE(childResults, QList<int>({int(QDialog::Accepted)}));
    // The update path shows no prompter messages.
    QVERIFY(prompter.messages().isEmpty());

    UpdateAvailableDialog offer;
    offer.SetReleaseNotes("<b>Notes</b>");
    // Markup in the notes is dropped, and releaseNotes gives the plain text "Notes".
    QCOMPARE(offer.releaseNotes(), QStringLiteral("Notes"));
    QSignalSpy update(&offer, &UpdateAvailableDialog::Update);
    offer.findChild<QPushButton *>("btnCancel")->click();
    QCOMPARE(offer.result(), int(QDialog::Rejected));
    // Cancel rejects the dialog and does not emit Update.
    QVERIFY(update.isEmpty());
}

QTEST_MAIN(TestUpdateSchedule)
#include "tst_updateschedule.moc"
