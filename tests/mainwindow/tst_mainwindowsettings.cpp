// The main window's settings and interface language.

#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QSplitter>
#include <QTranslator>
#include <QAction>
#include <QTreeView>

#include "core/qelsettings.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/testsupport.h"

namespace
{

// A window whose system locale is given by the test.
class LocaleWindow : public MainWindow
{
public:
    // Keeps the given locale so that systemLocaleName() below returns it in place of the machine's
    // own, letting each language row choose the system locale.
    explicit LocaleWindow(const QString &locale) : m_locale(locale) {}

protected:
    // Overrides the hook MainWindow asks for the system locale; only languageSetUp builds this
    // window.
    QString systemLocaleName() const override { return m_locale; }

private:
    QString m_locale;
};

} // namespace

// Each slot runs after init() has pointed the data folder at a fresh temporary directory and
// written a settings file. The slot then builds a MainWindow, calls init() and often
// writeSettings(), and checks the form, the static MainWindow members or the file on disk.
class tst_mainwindowsettings : public QObject
{
    Q_OBJECT

private slots:
    // Every test keeps its settings in a folder of its own; nothing of an
    // earlier test stays in the shared store, which re-reads the file.
    void init()
    {
        // Each test gets a new TempDir. XDG_DATA_HOME redirects Qt's writable data location there
        // on XDG platforms, so storeSettings and the window both resolve their file inside it.
        m_home.reset(new TestSupport::TempDir);
        qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
        // curLanguage is static, so a value left by an earlier test would reach the next one. The
        // layout direction is reset for the same reason, since the Arabic rows switch it to
        // right-to-left.
        MainWindow::curLanguage.clear();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // A set-up program: a settings file without values.
        storeSettings({});
    }

    void defaultsWithoutSettings();
    void storedValuesAreRead();
    void layoutWrittenAndReadBack();
    void columnChoicesKeptAcrossRestart();
    void checkUpdateSchedule_data();
    void checkUpdateSchedule();
    void secondWriteWithNothingMovedWritesNothing();
    void languageSetUp_data();
    void languageSetUp();
    void translationsInResources();
    void translatorReplacedNotStacked();

private:
    // The settings file a window of this test reads, made with the values.
    static void storeSettings(const QVariantMap &values)
    {
        // Builds the folder that defaultsWithoutSettings expects configFilePath() to end in;
        // mkpath also succeeds when the folder already exists.
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/Vantrel Settings");
        QVERIFY(QDir().mkpath(dir));
        // Works on the shared singleton store. It is pointed at the file and read first, so the
        // given keys are set inside the "Settings" group on top of what the file held before it is
        // written; the test requires write() to return 0.
        QELSettings &s = *QELSettings::getInstance();
        s.setFileName(dir + QStringLiteral("/config.dat"));
        s.read();
        s.beginGroup(QStringLiteral("Settings"));
        for (auto it = values.begin(); it != values.end(); ++it)
            s.setValue(it.key(), it.value());
        s.endGroup();
        QCOMPARE(s.write(), 0);
    }
    // The settings in the file a window wrote, read by a store of their own.
    static QVariant storedValue(const MainWindow &w, const QString &name)
    {
        // A separate store rather than the singleton, so the check sees what reached the disk and
        // not values still held in the window's shared store.
        QELSettings s;
        s.setFileName(w.configFilePath());
        s.read();
        s.beginGroup(QStringLiteral("Settings"));
        return s.value(name);
    }

    // Owns the current test's data folder; it stays alive until the next init() replaces it.
    std::unique_ptr<TestSupport::TempDir> m_home;
};

void tst_mainwindowsettings::defaultsWithoutSettings()
{
    MainWindow w;
    // Taken before init(), so the last-changed-password date defaulted during init() must fall no
    // earlier than one second before this moment.
    const QDateTime before = QDateTime::currentDateTime();
    w.init();
    // Defaults for an empty Settings group. mountType, numberOfBackups, backupLocation,
    // retentionBackup and curLanguage are static and are read off the class. The language falls
    // back to en_US, which sits at row 3 of the language box.
    QCOMPARE(w.encryptionMethodSetting(), 3);
    QCOMPARE(w.minutesOfTimeOutSetting(), 10);
    QCOMPARE(w.daysOfPasswordRemindSetting(), 30);
    QCOMPARE(MainWindow::mountType, 1);
    QCOMPARE(MainWindow::numberOfBackups, 5);
    QCOMPARE(MainWindow::backupLocation, 0);
    QCOMPARE(MainWindow::retentionBackup, false);
    QVERIFY(w.lastChangedPasswordDateSetting() >= before.addSecs(-1));
    QVERIFY(w.passwordHintSetting().isEmpty());
    QVERIFY(!w.doNotShowHowToSetting());
    QCOMPARE(MainWindow::curLanguage, QStringLiteral("en_US"));
    QCOMPARE(w.form()->cboLanguage->currentIndex(), 3);
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(w.configFilePath().endsWith(QStringLiteral("/Vantrel Settings/config.dat")));
}

void tst_mainwindowsettings::storedValuesAreRead()
{
    // Keys use the exact spelling the window reads, such as "MinuteOfTimeOut" and "passwordhint".
    // A timeout of 0 checks that zero is kept and not replaced by the default 10.
    storeSettings({{"encryptionMethod", 1},
                   {"MinuteOfTimeOut", 0},
                   {"passwordhint", QStringLiteral("the blue one")},
                   {"MountType", 0},
                   {"RetentionBackup", true},
                   {"NumberOfBackups", 2},
                   {"doNotShowHowTo", true}});

    MainWindow w;
    w.init();
    QCOMPARE(w.encryptionMethodSetting(), 1);
    QCOMPARE(w.minutesOfTimeOutSetting(), 0);
    QCOMPARE(w.passwordHintSetting(), QStringLiteral("the blue one"));
    QCOMPARE(MainWindow::mountType, 0);
    QCOMPARE(MainWindow::retentionBackup, true);
    QCOMPARE(MainWindow::numberOfBackups, 2);
    QVERIFY(w.doNotShowHowToSetting());
    // A stored hint makes the hint button available on the login page.
    QVERIFY(!w.form()->passwordHint->isHidden());
}

void tst_mainwindowsettings::layoutWrittenAndReadBack()
{
    // The first window lives in its own scope, so it is gone before the second one reads the file.
    // Its splitter states are captured so they can be compared byte for byte after the restart.
    QByteArray mainState, compState;
    QString configFile;
    {
        MainWindow w;
        w.init();
        w.resize(1100, 640);
        w.form()->mainSplitter->setSizes({300, 200});
        w.form()->computerSplitter->setSizes({100, 500});
        w.form()->fsTreeView->header(); // header exists before the model
        mainState = w.form()->mainSplitter->saveState();
        compState = w.form()->computerSplitter->saveState();
        w.writeSettings();
        configFile = w.configFilePath();
    }
    QVERIFY(QFile::exists(configFile));
    QELSettings s;
    s.setFileName(configFile);
    QCOMPARE(s.read(), 0);
    // Every key must exist under "Settings/"; QVERIFY2 names the missing key on failure.
    for (const char *key : {"size", "pos", "MainWindow/geometry", "MainWindow/windowState",
                            "treeHeader", "comp_treeHeader"})
        QVERIFY2(s.hasValue(QStringLiteral("Settings/") + QLatin1String(key)), key);
    s.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(s.value(QStringLiteral("size")).toSize(), QSize(1100, 640));
    QCOMPARE(s.value(QStringLiteral("splitterSizes")).toByteArray(), mainState);
    QCOMPARE(s.value(QStringLiteral("comp_splitterSizes")).toByteArray(), compState);
    s.endGroup();

    // A new window's init() must restore both splitters, so saveState() gives back the same bytes.
    MainWindow again;
    again.init();
    QCOMPARE(again.form()->mainSplitter->saveState(), mainState);
    QCOMPARE(again.form()->computerSplitter->saveState(), compState);
}

// Columns hidden or shown with the column toggles come back after a
// restart, and so do the toggles' check marks.
void tst_mainwindowsettings::columnChoicesKeptAcrossRestart()
{
    {
        // By default the date-modified toggle is checked and the type toggle is not. Triggering
        // each one flips the check mark and the column together, so column 2 ends hidden and
        // column 1 shown.
        MainWindow w;
        w.init();
        MainWindowForm *ui = w.form();
        QVERIFY(ui->actionShowDateModified->isChecked());
        QVERIFY(!ui->actionShowType->isChecked());
        ui->actionShowDateModified->trigger();
        ui->actionShowType->trigger();
        QVERIFY(ui->treeView->isColumnHidden(2));
        QVERIFY(!ui->treeView->isColumnHidden(1));
        w.writeSettings();
    }
    MainWindow again;
    again.init();
    MainWindowForm *ui = again.form();
    QVERIFY(ui->treeView->isColumnHidden(2));
    QVERIFY(!ui->treeView->isColumnHidden(1));
    QVERIFY(!ui->actionShowDateModified->isChecked());
    QVERIFY(ui->actionShowType->isChecked());
    // The name toggle was never touched and must still be checked after the restart.
    QVERIFY(ui->actionShowName->isChecked());
}

void tst_mainwindowsettings::checkUpdateSchedule_data()
{
    // An invalid QVariant means the CheckUpdate key is left out of the file. expected is the value
    // written back, and dateSet says whether DateCheckUpdate must then be present.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("dateSet");
    QTest::newRow("absent: weekly from today") << QVariant() << 1 << true;
    // Without the day of the last check a check is due at start-up, which
    // then stores today.
    QTest::newRow("every two weeks stays") << QVariant(2) << 2 << true;
    // With checks set to 0, no check date may be written.
    QTest::newRow("never stays never") << QVariant(0) << 0 << false;
}

void tst_mainwindowsettings::checkUpdateSchedule()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    QFETCH(bool, dateSet);
    // Only a valid value is stored, so the absent row keeps the empty file written by init().
    if (stored.isValid())
        storeSettings({{"CheckUpdate", stored}});
    MainWindow w;
    w.init();
    // writeSettings puts the window's values into the file before storedValue reads them through
    // its own store.
    w.writeSettings();
    QCOMPARE(storedValue(w, "CheckUpdate").toInt(), expected);
    QCOMPARE(storedValue(w, "DateCheckUpdate").isValid(), dateSet);
    // When a date is expected, it must be today's date.
    if (dateSet)
        QCOMPARE(storedValue(w, "DateCheckUpdate").toDate(), QDate::currentDate());
}

void tst_mainwindowsettings::secondWriteWithNothingMovedWritesNothing()
{
    MainWindow w;
    w.init();
    w.writeSettings();
    QVERIFY(QFile::exists(w.configFilePath()));
    // After a write the shared store reports itself clean; the next write with nothing changed
    // must then leave the file alone.
    QVERIFY(!QELSettings::getInstance()->isDirty());

    // Nothing moved: the store stays clean and the (removed) file is not
    // written again.
    QVERIFY(QFile::remove(w.configFilePath()));
    w.writeSettings();
    QVERIFY(!QFile::exists(w.configFilePath()));

    // Moving a splitter changes a stored value, so the next write recreates the file.
    w.form()->mainSplitter->setSizes({100, 400});
    w.writeSettings();
    QVERIFY(QFile::exists(w.configFilePath()));
}

void tst_mainwindowsettings::languageSetUp_data()
{
    // stored is the Language value in the file: invalid means the key is absent, and an empty
    // string means present but blank. system is the locale LocaleWindow reports. language and row
    // are the expected curLanguage and language-box index.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("stored German") << QVariant("de_DE") << "fr_FR"
                                   << "de_DE" << 1 << false;
    QTest::newRow("stored Arabic") << QVariant("ar_AR") << "de_DE"
                                   << "ar_AR" << 13 << true;
    // A blank stored language is taken from the system locale: zh_HK gives zh_TW, ar_EG gives
    // ar_AR, and ko_KR falls back to en_US. An absent key gives en_US whatever the system says,
    // and an unknown stored code stays as curLanguage while the box shows row 0.
    QTest::newRow("empty, Hong Kong") << QVariant("") << "zh_HK"
                                      << "zh_TW" << 12 << false;
    QTest::newRow("empty, Egypt") << QVariant("") << "ar_EG"
                                  << "ar_AR" << 13 << true;
    QTest::newRow("empty, Korea") << QVariant("") << "ko_KR"
                                  << "en_US" << 3 << false;
    QTest::newRow("absent: English") << QVariant() << "ja_JP"
                                     << "en_US" << 3 << false;
    QTest::newRow("stored unknown kept") << QVariant("sv_SE") << "de_DE"
                                         << "sv_SE" << 0 << false;
}

void tst_mainwindowsettings::languageSetUp()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, system);
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(bool, rightToLeft);
    if (stored.isValid())
        storeSettings({{"Language", stored}});
    LocaleWindow w(system);
    w.init();
    QCOMPARE(MainWindow::curLanguage, language);
    QCOMPARE(w.form()->cboLanguage->currentIndex(), row);
    QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Restores the direction so a right-to-left row leaves nothing behind.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_mainwindowsettings::translationsInResources()
{
    // Every code except en_US must have a compiled translation in the resources that QTranslator
    // can load.
    for (const QString &code : languageListShort) {
        const QString file = QStringLiteral(":/res/vantrel_") + code + QStringLiteral(".qm");
        if (code == QLatin1String("en_US")) {
            QVERIFY2(!QFile::exists(file), qPrintable(file)); // English is the source
            continue;
        }
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QTranslator t;
        QVERIFY2(t.load(file), qPrintable(file));
    }
}

void tst_mainwindowsettings::translatorReplacedNotStacked()
{
    MainWindow w;
    w.init();
    w.installTranslator(QStringLiteral(":/res/vantrel_de_DE.qm"));
    // The installed translator is found among the window's children. QPointer turns null once that
    // object is deleted, which lets the test see the first translator freed after the second
    // install.
    QPointer<QTranslator> first = w.findChild<QTranslator *>();
    QVERIFY(first);
    w.installTranslator(QStringLiteral(":/res/vantrel_fr_FR.qm"));
    QVERIFY(!first); // the previous one left the application and was freed
    QCOMPARE(w.findChildren<QTranslator *>().size(), 1);

    // The language box replaces it, and removes it for English.
    w.form()->cboLanguage->setCurrentIndex(1);
    QCOMPARE(w.findChildren<QTranslator *>().size(), 1);
    // Row 3 is en_US, so the box leaves no translator installed.
    w.form()->cboLanguage->setCurrentIndex(3);
    QCOMPARE(w.findChildren<QTranslator *>().size(), 0);
}

QTEST_MAIN(tst_mainwindowsettings)
#include "tst_mainwindowsettings.moc"
