/*
 * Host helpers on Linux: copying the vault icon into a folder, reading the machine identifier,
 * sampling the mouse buttons and checking a download's signature through UpdateSignature. The list
 * of machine-id files is file-wide state that setMachineIdFiles replaces and getMachineGuid reads.
 */
#include "platformutils.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/qellogger.h"
#include "platform/updatesignature.h"

namespace
{
// Empty means the two built-in paths below.
QStringList machine_id_files;

QStringList machineIdFiles()
{
    if (!machine_id_files.isEmpty())
        return machine_id_files;
    return {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")};
}
} // namespace

void PlatformUtils::setVaultDirIcon(const QString &folder)
{
    QFile icon(QStringLiteral(":/res/vault.icns"));
    if (!icon.open(QIODevice::ReadOnly)) {
        QELLOG(Debug) << "no vault icon in the resources";
        return;
    }
    const QByteArray data = icon.readAll();
    // Replaced whole or not at all.
    QSaveFile out(QDir(folder).filePath(QStringLiteral("vault.icns")));
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier icon
    // unchanged.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        QELLOG(Debug) << "could not write the vault icon into" << folder;
}

QString PlatformUtils::getMachineGuid()
{
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    for (const QString &name : machineIdFiles()) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // At most 256 bytes are read. Dashes are removed so an identifier written with hyphens
        // still passes the 32-hex-digit test.
        QString id = QString::fromLatin1(f.read(256)).trimmed().toLower();
        id.remove(QLatin1Char('-'));
        if (hex32.match(id).hasMatch())
            return id;
    }
    return QString();
}

void PlatformUtils::setMachineIdFiles(const QStringList &files)
{
    machine_id_files = files;
}

bool PlatformUtils::getMouseState()
{
    // Compares the whole button set, so left and right pressed together give false.
    return QGuiApplication::mouseButtons() == Qt::LeftButton;
}

int PlatformUtils::VerifyEmbeddedSignature(const QString &path)
{
    // The default constructor loads the built-in keys; with none, verify returns NoKey.
    const UpdateSignature check;
    const int result = check.verify(path);
    if (result != UpdateSignature::Ok)
        QELLOG(Error) << "signature check failed for" << path << "with" << result;
    return result;
}
