/*
 * Turns a QELVaultVersion into bytes and back, and reads or writes it as a file. toBytes and parse
 * both fix the stream to Qt_5_4 and use the field order format, id, type, cipher, name, so the two
 * must change together. read loads at most MaxFileBytes and hands them to parse. write stages the
 * bytes in a QSaveFile and replaces the file only on commit. Both return 0 on success, or 1 after
 * a log line.
 */
#include "engine/qelvaultversion.h"

#include "core/qellogger.h"
#include "engine/qelcipherprops.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace
{
// version.dat is a few dozen bytes; a name makes it at most a few KiB.
constexpr qint64 MaxFileBytes = 64 * 1024;
} // namespace

QByteArray QELVaultVersion::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << format << id << qint32(type) << qint32(cipher) << name;
    return bytes;
}

bool QELVaultVersion::parse(const QByteArray &bytes, QELVaultVersion *version)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_4);
    QELVaultVersion v;
    qint32 type = 0, cipher = 0;
    in >> v.format >> v.id >> type >> cipher;
    // Bytes that run out before the cipher leave the stream status not Ok, so the whole parse
    // fails.
    if (in.status() != QDataStream::Ok || !QELCipherProps::isValid(cipher))
        return false;
    v.type = QELVaultType(type);
    v.cipher = QELCipher(cipher);
    in >> v.name;
    // A file that ends right after the cipher still parses, with hasName false and an empty name.
    v.hasName = in.status() == QDataStream::Ok;
    if (!v.hasName)
        v.name.clear();
    // With a null version, parse only checks the bytes.
    if (version)
        *version = v;
    return true;
}

int QELVaultVersion::read(const QString &path, QELVaultVersion *version)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "Cannot read version file" << path << "error" << file.errorString();
        return 1;
    }
    const QByteArray bytes = file.read(MaxFileBytes);
    if (file.error() != QFileDevice::NoError) {
        QELLOG(Error) << "Cannot read version file" << path << "error" << file.errorString();
        return 1;
    }
    if (!parse(bytes, version)) {
        QELLOG(Error) << "Cannot read version file" << path << "error"
                      << "file too short or damaged";
        return 1;
    }
    return 0;
}

int QELVaultVersion::write(const QString &path, const QELVaultVersion &version)
{
    const QByteArray bytes = version.toBytes();
    // Unbuffered: the write reports its own count, so a full disk is never
    // taken for success.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QELLOG(Error) << "Cannot write version file" << path << "error" << file.errorString();
        return 1;
    }
    if (file.write(bytes) != bytes.size()) {
        QELLOG(Error) << "Cannot write version file" << path << "error" << file.errorString();
        // Dropping the staged copy leaves any earlier file at path unchanged.
        file.cancelWriting();
        return 1;
    }
    if (!file.commit()) {
        QELLOG(Error) << "Cannot write version file" << path << "error" << file.errorString();
        return 1;
    }
    return 0;
}
