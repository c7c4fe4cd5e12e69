#pragma once
// A small item tree for the browser model tests: vaults with real (temporary)
// folders, folders and file items with chosen sizes and dates. Everything is
// removed from the vault-list root when the fixture goes away.

#include <QDir>
#include <QFile>

#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"

class TreeFixture
{
public:
    TreeFixture()
    {
        MainWindowState::mountType = 0;
        QELItemContainer::setDelayedRemover([](const QString &) {});
    }
    ~TreeFixture()
    {
        QELFileSystem::getInstance()->removeAll();
        QELFileSystem::getInstance()->vaultList.clear();
        QELItemContainer::setDelayedRemover({});
    }

    static QELFileSystem *root() { return QELFileSystem::getInstance(); }

    // A vault below the root; its folder and index file exist when asked.
    QELVault *vault(const QString &name, bool loaded = true, bool folder = true, bool index = true)
    {
        const QString path = m_dir.path() + "/" + name;
        auto *v = static_cast<QELVault *>(root()->addVault(name, path, QELCipherAES512, QELKey()));
        if (folder)
            QDir().mkpath(path);
        if (folder && index)
            TestSupport::makeFile(v->getVaultIdxFileName(), "x");
        v->setLoaded(loaded);
        return v;
    }

    static QELItemContainer *folder(QELItemContainer *in, const QString &name)
    {
        return static_cast<QELItemContainer *>(in->addFolder(name));
    }

    static QELItem *file(QELItemContainer *in, const QString &name, quint64 original = 0,
                         quint64 current = 0)
    {
        QELItem *f = in->addFile("/nonexistent/" + name);
        f->SetOriginalSize(original);
        f->SetCurrentSize(current);
        return f;
    }

    static QStringList childNames(QELItemContainer *c)
    {
        QStringList list;
        for (int i = 0; i < c->getItemCount(); ++i)
            list << c->getItemAt(i)->GetDisplayName();
        return list;
    }

    QString path() const { return m_dir.path(); }

private:
    TestSupport::TempDir m_dir;
};
