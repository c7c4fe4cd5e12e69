// version.dat: the reader of a vault's id, type, cipher and name.
#include "engine/qelvaultversion.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QELVaultVersion version;
    if (!QELVaultVersion::parse(bytes, &version))
        return 0;
    QELVaultVersion again;
    if (!QELVaultVersion::parse(version.toBytes(), &again) || again.id != version.id ||
        again.cipher != version.cipher || again.type != version.type)
        __builtin_trap();
    // And through a file, as the vault reads it.
    const QString path = FuzzSupport::writeInput("version.dat", data, size);
    QELVaultVersion fromFile;
    QELVaultVersion::read(path, &fromFile);
    return 0;
}
