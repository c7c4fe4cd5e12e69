/*
 * Checks MainWindowState's process-wide statics and the free language tables without a GUI. It
 * covers start values, the paired name and code lists, how a startup language is chosen from
 * arguments, the stored setting and the system locale, and how backup, archive and private
 * temporary folder paths are built. QtTest runs private slots in declaration order, so startValues
 * reads the statics before any other slot calls into MainWindowState. The startupLanguage slot
 * follows the startup order: the command-line code first, the stored code only when no argument
 * was found, then resolution against the system locale, then the list row and text direction of
 * the result.
 */
#include <QtTest>

#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"

// The process-wide login state: start values, language tables and rules,
// backup and archive folders, the private temporary folder.
class TestMainWindowState : public QObject
{
    Q_OBJECT
private slots:
    void startValues();
    void tables();
    void startupLanguage_data();
    void startupLanguage();
    void folders();
    void privateTempFolder();
};

void TestMainWindowState::startValues()
{
    // The key already holds 128 elements before any login; the other statics start empty, zero or
    // false.
    QCOMPARE(MainWindowState::key.size(), 128);
    QCOMPARE(MainWindowState::vaultCipher, QELCipherNone);
    QVERIFY(MainWindowState::curLanguage.isEmpty());
    QVERIFY(MainWindowState::tempPath.isEmpty());
    QCOMPARE(MainWindowState::mountType, 0);
    QCOMPARE(MainWindowState::archiveCount, 0);
    QVERIFY(!MainWindowState::isRunOnUSB);
    // isMount and isUnmount are free globals, not MainWindowState members.
    QVERIFY(!isMount);
    QVERIFY(!isUnmount);
}

void TestMainWindowState::tables()
{
    // languageList and languageListShort are parallel: the display name at index i belongs to the
    // code at index i, so both must keep the same length and order.
    QCOMPARE(languageList.size(), 13);
    QCOMPARE(languageListShort,
             (QStringList{"de_DE", "nl_NL", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KO",
                          "pt_PT", "tk_TK", "zh_CN", "zh_TW", "ar_AR"}));
    QCOMPARE(languageList.at(0), QString("Deutsch"));
    QCOMPARE(languageList.at(3), QString::fromUtf8("Espa\xc3\xb1ol"));
    // The literal is split in two because a hex escape swallows every following hex digit, and an
    // adjacent e would otherwise join the last escape.
    QCOMPARE(languageList.at(9), QString::fromUtf8("T\xc3\xbcrk\xc3\xa7"
                                                   "e"));
    QCOMPARE(languageList.at(10), QString::fromUtf8("简体中文版"));
    QCOMPARE(languageList.at(11), QString::fromUtf8("繁體中文版"));
    const QVector<uint> arabic = {0x0627, 0x0644, 0x0652, 0x0639, 0x064E, 0x0631,
                                  0x064E, 0x0628, 0x064A, 0x0651, 0x0629};
    // The last name is compared code point by code point through toUcs4 instead of as a literal.
    QCOMPARE(languageList.at(12).toUcs4(), arabic);
    QCOMPARE(MainWindowState::translationResource("de_DE"), QString(":/res/vantrel_de_DE.qm"));
    // An empty result for en_US means no translation resource is looked up for that code.
    QVERIFY(MainWindowState::translationResource("en_US").isEmpty());
}

void TestMainWindowState::startupLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("rtl");
    // The argument beats both the stored and the system code; the row is the list index plus one,
    // so de_DE at index 0 is row 1.
    QTest::newRow("argument wins") << QStringList{"vantrel", "-lang", "de_DE"} << "fr_FR"
                                   << "en_US"
                                   << "de_DE" << 1 << false;
    // A trailing -lang with no value counts as not given, so the stored fr_FR is used: index 4,
    // row 5.
    QTest::newRow("-lang last is ignored") << QStringList{"vantrel", "-lang"} << "fr_FR"
                                           << "en_US"
                                           << "fr_FR" << 5 << false;
    // A stored code that is not in the table is kept as it is rather than replaced, but it has no
    // row, so the row is 0.
    QTest::newRow("unknown code kept") << QStringList{"vantrel"} << "sv_SE"
                                       << "en_US"
                                       << "sv_SE" << 0 << false;
    // With nothing stored, the system locale decides; ko_KR does not match the table's ko_KO, so
    // the result falls back to en_US at row 3, and tr_TR fails against tk_TK in the same way.
    QTest::newRow("empty: Korean locale") << QStringList{"vantrel"} << ""
                                          << "ko_KR"
                                          << "en_US" << 3 << false;
    QTest::newRow("empty: Turkish locale") << QStringList{"vantrel"} << ""
                                           << "tr_TR"
                                           << "en_US" << 3 << false;
    // ar_EG resolves to the table's ar_AR (index 12, row 13), which is the only row in this table
    // marked right to left.
    QTest::newRow("empty: Arabic locale") << QStringList{"vantrel"} << ""
                                          << "ar_EG"
                                          << "ar_AR" << 13 << true;
    // zh_SG resolves to zh_CN (row 11) and zh_MO to zh_TW (row 12).
    QTest::newRow("empty: Singapore") << QStringList{"vantrel"} << ""
                                      << "zh_SG"
                                      << "zh_CN" << 11 << false;
    QTest::newRow("empty: Macau") << QStringList{"vantrel"} << ""
                                  << "zh_MO"
                                  << "zh_TW" << 12 << false;
    QTest::newRow("empty: Japanese") << QStringList{"vantrel"} << ""
                                     << "ja_JP"
                                     << "ja_JP" << 7 << false;
    // -lang is found even when another flag comes before it.
    QTest::newRow("argument ar") << QStringList{"vantrel", "-d", "-lang", "ar_AR"} << ""
                                 << "en_US"
                                 << "ar_AR" << 13 << true;
}

void TestMainWindowState::startupLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stored);
    QFETCH(QString, system);
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(bool, rtl);
    bool given = false;
    // given reports whether -lang with a following value was present; code is only meaningful when
    // given is true.
    QString code = MainWindowState::languageFromArguments(arguments, &given);
    if (!given)
        code = stored;
    code = MainWindowState::resolveLanguage(code, system);
    QCOMPARE(code, language);
    QCOMPARE(MainWindowState::languageBoxRow(code), row);
    QCOMPARE(MainWindowState::isRightToLeft(code), rtl);
}

void TestMainWindowState::folders()
{
    // Test mode makes writableLocation return test folders, so both expected paths are built the
    // same way the code under test builds them.
    QStandardPaths::setTestModeEnabled(true);
    // Backup location 0 is the data location plus /Backup, and location 1 is a product subfolder
    // of Documents.
    QCOMPARE(MainWindowState::makeBackupPath(0),
             QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/Backup");
    QCOMPARE(MainWindowState::makeBackupPath(1),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                 "/Vantrel/Backup");
    QStandardPaths::setTestModeEnabled(false);
    // The archive path is the base, the braced UUID text and archive, and it ends with a slash.
    QCOMPARE(
        MainWindowState::makeArchivePath("/b", QUuid("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}")),
        QString("/b/{6ba7b810-9dad-11d1-80b4-00c04fd430c8}/archive/"));
}

void TestMainWindowState::privateTempFolder()
{
    TestSupport::TempDir dir;
    const QString fresh = dir.file("Vantrel");
    QString error;
    // A missing folder is created; on failure the reason is written to error, which QVERIFY2
    // prints.
    QVERIFY2(MainWindowState::ensurePrivateFolder(fresh, &error), qPrintable(error));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    // Masking with 0777 keeps only the permission bits, which must be owner-only.
    QCOMPARE(int(st.st_mode & 0777), 0700);

    // A folder left open to others is closed again.
    ::chmod(QFile::encodeName(fresh).constData(), 0777);
    // An existing folder with looser bits is accepted and its mode is tightened back to 0700.
    QVERIFY(MainWindowState::ensurePrivateFolder(fresh, &error));
    ::stat(QFile::encodeName(fresh).constData(), &st);
    QCOMPARE(int(st.st_mode & 0777), 0700);

    // A symbolic link planted in its place is refused.
    const QString target = dir.file("elsewhere");
    QDir().mkpath(target);
    const QString link = dir.file("Linked");
    QVERIFY(QFile::link(target, link));
    // The link is refused even though it points at a real folder.
    QVERIFY(!MainWindowState::ensurePrivateFolder(link, &error));
    QVERIFY(error.contains("symbolic link"));

    // A plain file is refused.
    const QString file = dir.file("File");
    TestSupport::writeAll(file, "x");
    QVERIFY(!MainWindowState::ensurePrivateFolder(file, &error));

    // A folder owned by another user is refused (only root can make one).
    if (::getuid() == 0) {
        const QString foreign = dir.file("Foreign");
        QDir().mkpath(foreign);
        // Any uid other than the current one works here.
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        QVERIFY(!MainWindowState::ensurePrivateFolder(foreign, &error));
        QVERIFY(error.contains("another user"));
    }

    // makePrivateTempPath returns an empty string on failure and sets error.
    const QString made = MainWindowState::makePrivateTempPath(&error);
    QVERIFY2(!made.isEmpty(), qPrintable(error));
    QVERIFY(made.endsWith("/Vantrel"));
}

QTEST_GUILESS_MAIN(TestMainWindowState)
#include "tst_mainwindowstate.moc"
