/*
 * Loads and stores the named wrapped keys of keychain.dat as one QDataStream of a QHash, pinned to
 * Qt_5_4 so the byte layout stays fixed. The constructor reads at once. setKey changes the hash in
 * memory and then rewrites the whole file. getKey only consults the hash, so a key set by setKey
 * is found even when its write failed.
 */
#include "qelkeychain.h"

#include "core/qellogger.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

QELKeyChain::QELKeyChain(const QString &path) : m_path(path)
{
    read();
}

int QELKeyChain::read()
{
    QELLOG(Error) << "QELKeyChain::read";
    m_keys.clear();
    QFile file(m_path);
    if (!file.exists())
        return 0;
    if (!file.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "error reading keychain" << file.errorString();
        return 1;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_4);
    // Read into a local hash first, so a stream that fails partway leaves m_keys empty, as cleared
    // above, rather than half filled.
    QHash<QString, QELKey> keys;
    in >> keys;
    if (in.status() != QDataStream::Ok) {
        QELLOG(Error) << "QELKeyChain::read failed. Status=" << int(in.status());
        return int(in.status());
    }
    m_keys = keys;
    return 0;
}

int QELKeyChain::write()
{
    QSaveFile file(m_path);
    // Unbuffered: every write reports its own count. A buffered QSaveFile
    // can lose the tail of a partial write (a full disk) and still commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QELLOG(Error) << "cannot write keychain" << file.errorString();
        return 1;
    }
    // The wrapped vault key is the user's alone.
    ::fchmod(file.handle(), S_IRUSR | S_IWUSR);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_4);
    out << m_keys;
    if (out.status() != QDataStream::Ok) {
        QELLOG(Error) << "cannot write keychain" << file.errorString();
        file.cancelWriting();
        return 1;
    }
    if (!file.commit()) {
        QELLOG(Error) << "cannot write keychain" << file.errorString();
        return 1;
    }
    return 0;
}

int QELKeyChain::setKey(const QString &name, const QELKey &key)
{
    // insert replaces any entry of the same name; the in-memory entry stays even when write()
    // returns 1.
    m_keys.insert(name, key);
    return write();
}

int QELKeyChain::getKey(const QString &name, QELKey *key) const
{
    const auto it = m_keys.constFind(name);
    if (it == m_keys.constEnd() || !key)
        return 1;
    *key = it.value();
    return 0;
}
