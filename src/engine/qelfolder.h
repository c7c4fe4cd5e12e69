#pragma once

#include "engine/qelitemcontainer.h"

// A folder inside a vault.
class QELFolder : public QELItemContainer
{
    Q_OBJECT
public:
    // The parent field is set; the folder does not append itself (addFolder
    // does).
    QELFolder(QELItem *parent, const QString &name);
    QELFolder(QELItem *parent, const QString &name, Unstamped);

    int GetClassID() const override { return 2; }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return true; }
    bool canAddFile() const override { return true; }
};
