#pragma once
// A real vault in a temporary folder for the browser tests: vaults, folders
// and files with real encrypted content.

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include "core/fileutils.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelkey.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"

class VaultFixture
{
public:
    VaultFixture() { MainWindowState::mountType = 0; }
    ~VaultFixture() { QELFileSystem::getInstance()->removeAll(); }

    static QELKey key() { return TestSupport::patternKey(); }

    QELVault *vault(const QString &name, const QELKey &vaultKey = key(),
                    QELCipher cipher = QELCipherAES512)
    {
        const QString folder = m_dir.path() + "/vault" + QString::number(++m_n);
        QDir().mkpath(folder);
        auto *v = static_cast<QELVault *>(
            QELFileSystem::getInstance()->addVault(name, folder, cipher, vaultKey));
        v->heartbeatTimer()->stop();
        v->setLoaded(true);
        return v;
    }

    QELItemContainer *folder(QELItemContainer *parent, const QString &name)
    {
        return static_cast<QELItemContainer *>(parent->addFolder(name));
    }

    // A file item with the content and the modification time (whole seconds).
    QELFile *file(QELItemContainer *parent, const QString &name, const QByteArray &content,
                  const QDateTime &modified = QDateTime())
    {
        const QString src = m_dir.path() + "/src/" + QString::number(++m_n) + "/" + name;
        TestSupport::makeFile(src, content);
        if (modified.isValid())
            FileUtils::setModificationTime(src, modified);
        auto *f = static_cast<QELFile *>(parent->addFile(src));
        f->encrypt(src);
        return f;
    }

    // The plain content of a file item.
    QByteArray plain(QELFile *file)
    {
        const QString out = m_dir.path() + "/out" + QString::number(++m_n);
        file->decrypt(out);
        const QByteArray data = TestSupport::readAll(out);
        QFile::remove(out);
        return data;
    }

    // Everything below the container by its path relative to it: folders
    // as "<folder>", files with their plain content.
    QMap<QString, QByteArray> contents(QELItemContainer *container, const QString &prefix = {})
    {
        QMap<QString, QByteArray> out;
        for (int i = 0; i < container->getItemCount(); ++i) {
            QELItem *item = container->getItemAt(i);
            const QString path = prefix + item->GetName();
            if (auto *f = qobject_cast<QELFile *>(item)) {
                out.insert(path, plain(f));
            } else if (auto *c = qobject_cast<QELItemContainer *>(item)) {
                out.insert(path, "<folder>");
                out.unite(contents(c, path + "/"));
            }
        }
        return out;
    }

    // The vault read again from its index on disk.
    static bool reload(QELVault *vault)
    {
        vault->unload();
        if (vault->load() != 0)
            return false;
        vault->setLoaded(true);
        return true;
    }

    QString path() const { return m_dir.path(); }

private:
    TestSupport::TempDir m_dir;
    int m_n = 0;
};
