#pragma once

#include "ui_mainwindow.h"

class QAction;
class QLabel;

// The main window's form: what uic builds from mainwindow.ui plus the few
// objects a .ui file cannot describe (the toolbar's widget items, the status
// bar labels, the default actions of the header and place buttons and the
// language rows). complete() runs once, right after setupUi(); it connects no
// slot, so every by-name connection stays single.
class MainWindowForm : public Ui_MainWindowClass
{
public:
    // The toolbar action of the expanding spacer; actions inserted before it
    // stand left of the stretch.
    QAction *toolbarStretchAction = nullptr;
    QLabel *lblToolbarLogo = nullptr;
    QLabel *lblVaultIcon = nullptr;
    QLabel *lblVaultStatus = nullptr;

    // languageNames fills rows 1.. of cboLanguage (row 0 "[Select Language]"
    // comes from the form), so the current index does not change.
    void complete(const QStringList &languageNames);
};
