// Process-wide values of the main window that its settings and language
// code use. They move to the shared login-state unit once it exists.

#include "mainwindow/mainwindow.h"

QStringList languageList = {
    QStringLiteral("Deutsch"),
    QStringLiteral("Nederlands"),
    QStringLiteral("English"),
    QStringLiteral("Español"),
    QStringLiteral("Français"),
    QStringLiteral("Italiano"),
    QStringLiteral("日本語"),
    QStringLiteral("한국어"),
    QStringLiteral("Português"),
    QStringLiteral("Türkçe"),
    QStringLiteral("简体中文版"),
    QStringLiteral("繁體中文版"),
    QString::fromUtf8("\u0627\u0644\u0652\u0639\u064E\u0631\u064E\u0628\u064A\u0651\u0629"),
};

QStringList languageListShort = {
    QStringLiteral("de_DE"), QStringLiteral("nl_NL"), QStringLiteral("en_US"),
    QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
    QStringLiteral("ja_JP"), QStringLiteral("ko_KO"), QStringLiteral("pt_PT"),
    QStringLiteral("tk_TK"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
    QStringLiteral("ar_AR"),
};

QString MainWindow::curLanguage;
int MainWindow::backupLocation = 0;
int MainWindow::numberOfBackups = 0;
bool MainWindow::retentionBackup = false;
int MainWindow::mountType = 0;
