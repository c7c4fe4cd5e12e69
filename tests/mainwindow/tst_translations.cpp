// Every interface language offscreen: the main window, its login page, the
// first-run wizard's pages and a question box carry translated texts, no
// label of the window is cut off at its default size, Arabic lays the window
// out right to left, and switching the language in the running program
// retranslates what is shown.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

#include "core/qelsettings.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/testsupport.h"
#include "wizards/qelregister.h"

namespace
{
// The languages of the language box after its first row ("[Select
// Language]"), in the box's order.
const QStringList kCodes = {"de_DE", "nl_NL", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP",
                            "ko_KO", "pt_PT", "tk_TK", "zh_CN", "zh_TW", "ar_AR"};
} // namespace

class tst_translations : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home.reset(new TestSupport::TempDir);
        qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
        // A set-up program: a settings file without values.
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/Vantrel Settings");
        QVERIFY(QDir().mkpath(dir));
        QELSettings s;
        s.setFileName(dir + QStringLiteral("/config.dat"));
        QCOMPARE(s.write(), 0);
    }
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void windowInEachLanguage_data();
    void windowInEachLanguage();
    void switchingRetranslatesTheWindow();

private:
    std::unique_ptr<TestSupport::TempDir> m_home;
};

void tst_translations::everyMessageIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kCodes)
        if (code != QLatin1String("en_US"))
            QTest::newRow(qPrintable(code)) << code;
}

// The compiled catalogue answers a table of texts of every part of the
// program with a translation of its own.
void tst_translations::everyMessageIsTranslated()
{
    QFETCH(QString, code);
    QTranslator t;
    QVERIFY(t.load(QStringLiteral(":/res/vantrel_%1.qm").arg(code)));
    const QList<QPair<const char *, const char *>> texts = {
        {"MainWindowClass", "Tools"},
        {"MainWindowClass", "Login"},
        {"MainWindowClass", "New Vault"},
        {"MainWindowClass", "Change Password"},
        {"MainWindowClass", "Lock"},
        {"MainWindowClass", "Synchronize"},
        {"QELRegister", "Install on this computer"},
        {"QELRegister", "Create your password:"},
        {"RestoteItemDialog", "Select a file to restore below:"},
    };
    for (const auto &text : texts) {
        const QString translated = t.translate(text.first, text.second);
        QVERIFY2(!translated.isEmpty(), text.second);
        if (code != QLatin1String("en_US"))
            QVERIFY2(translated != QLatin1String(text.second), text.second);
    }
}

void tst_translations::windowInEachLanguage_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] != QLatin1String("en_US"))
            QTest::newRow(qPrintable(kCodes[i])) << i + 1;
}

void tst_translations::windowInEachLanguage()
{
    QFETCH(int, row);
    const QString code = kCodes.at(row - 1);
    MainWindow w;
    MainWindowForm *ui = w.form();
    QCOMPARE(w.init(), 0);
    ui->cboLanguage->setCurrentIndex(row);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The login page and the menus speak the language.
    QVERIFY(ui->btnLogin->text() != QLatin1String("Login"));
    QVERIFY(ui->ledPassword->placeholderText() != QLatin1String("Enter Your Password"));
    QVERIFY(ui->menuTool->title() != QLatin1String("Tools"));
    QVERIFY(ui->actionNew_Vault->text() != QLatin1String("New Vault"));
    QCOMPARE(QApplication::layoutDirection(),
             code.startsWith(QLatin1String("ar")) ? Qt::RightToLeft : Qt::LeftToRight);

    // No label of the login page is cut off.
    for (QLabel *label : ui->centralStackedWidget->currentWidget()->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        QVERIFY2(label->sizeHint().width() <= label->width() + 1,
                 qPrintable(label->objectName() + ": " + label->text()));
    }

    // A question box's buttons.
    QCOMPARE(QCoreApplication::translate("MainWindowClass", " Yes ").isEmpty(), false);
    QVERIFY(QCoreApplication::translate("MainWindowClass", " Yes ") != QLatin1String(" Yes "));

    // The first-run wizard's step list.
    QELRegister wizard;
    const QList<QLabel *> labels = wizard.findChildren<QLabel *>();
    const bool translatedStep = std::any_of(labels.begin(), labels.end(), [](QLabel *l) {
        return l->text().contains(
            QCoreApplication::translate("QELRegister", "Create your password:"));
    });
    QVERIFY(translatedStep);
    w.form()->cboLanguage->setCurrentIndex(3); // back to English
}

void tst_translations::switchingRetranslatesTheWindow()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    QCOMPARE(w.init(), 0);
    ui->cboLanguage->setCurrentIndex(1); // Deutsch
    const QString german = ui->btnLogin->text();
    QVERIFY(german != QLatin1String("Login"));
    ui->cboLanguage->setCurrentIndex(7); // Japanese
    QVERIFY(ui->btnLogin->text() != german);
    ui->cboLanguage->setCurrentIndex(3); // English
    QCOMPARE(ui->btnLogin->text(), QStringLiteral("Login"));
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
