#include "mainwindow/mainwindowform.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace
{

// Icons of the place buttons: the desktop theme's, or the style's where the
// theme has none (offscreen and minimal sessions).
QIcon placeIcon(const QFileIconProvider &provider, QFileIconProvider::IconType type,
                QStyle::StandardPixmap fallback)
{
    QIcon icon = provider.icon(type);
    if (icon.isNull() || icon.availableSizes().isEmpty())
        icon = QApplication::style()->standardIcon(fallback);
    return icon;
}

} // namespace

void MainWindowForm::complete(const QStringList &languageNames)
{
    // Toolbar: a fixed 10 x 42 gap, the stretch (actions go before it) and the logo.
    main_ToolBar->setContentsMargins(5, 0, 5, 0);
    auto *gap = new QWidget(main_ToolBar);
    gap->setObjectName(QStringLiteral("toolbarGap"));
    gap->setFixedSize(10, 42);
    main_ToolBar->addWidget(gap);
    auto *stretch = new QWidget(main_ToolBar);
    stretch->setObjectName(QStringLiteral("toolbarStretch"));
    stretch->setFixedHeight(42);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    toolbarStretchAction = main_ToolBar->addWidget(stretch);
    lblToolbarLogo = new QLabel(main_ToolBar);
    lblToolbarLogo->setObjectName(QStringLiteral("lblToolbarLogo"));
    lblToolbarLogo->setPixmap(QPixmap(QStringLiteral(":/res/vt_logo.png")));
    lblToolbarLogo->setFixedSize(190, 37);
    main_ToolBar->addWidget(lblToolbarLogo);

    // Status bar: vault icon and status text, both hidden until a vault shows.
    statusBar->setContentsMargins(10, 0, 10, 0);
    lblVaultIcon = new QLabel(statusBar);
    lblVaultIcon->setObjectName(QStringLiteral("lblVaultIcon"));
    lblVaultIcon->setPixmap(QPixmap(QStringLiteral(":/res/vault.png")));
    lblVaultIcon->setScaledContents(true);
    lblVaultIcon->setFixedSize(40, 40);
    lblVaultStatus = new QLabel(statusBar);
    lblVaultStatus->setObjectName(QStringLiteral("lblVaultStatus"));
    statusBar->addWidget(lblVaultIcon, 0);
    statusBar->addWidget(lblVaultStatus, 0);
    lblVaultIcon->hide();
    lblVaultStatus->hide();

    // Header buttons of the vault pane and place buttons of the computer pane.
    const QList<QPair<QToolButton *, QAction *>> buttons = {
        {btnMoveBack, actionMoveBack},
        {btnMoveForward, actionMoveForward},
        {btnMoveHome, actionMoveHome},
        {btnAddFiles, actionAdd_Files},
        {btnNewFolder, actionNew_Folder},
        {btnCopyItem, actionCopyItem},
        {btnCutItem, actionCutItem},
        {btnPasteItem, actionPasteItem},
        {btnBrowseComputer, actionBrowseComputer},
        {btnBrowseDesktop, actionBrowseDesktop},
        {btnBrowseMyDocuments, actionBrowseMyDocuments},
    };
    for (const auto &b : buttons)
        b.first->setDefaultAction(b.second);

    {
        QFileIconProvider provider;
        actionBrowseComputer->setIcon(
            placeIcon(provider, QFileIconProvider::Computer, QStyle::SP_ComputerIcon));
        actionBrowseDesktop->setIcon(
            placeIcon(provider, QFileIconProvider::Desktop, QStyle::SP_DesktopIcon));
        actionBrowseMyDocuments->setIcon(
            placeIcon(provider, QFileIconProvider::Folder, QStyle::SP_DirIcon));
    }

    mainSplitter->setSizes({350, 250});
    computerSplitter->setSizes({225, 575});

    // Appending after row 0 keeps the current index, so no slot fires.
    cboLanguage->addItems(languageNames);
}
