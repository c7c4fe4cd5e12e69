// index.dat: the vault index records (vault header, then item records with
// names, sizes and dates) as a vault loads them, and the save that writes
// what was loaded back out.
#include "core/qelexception.h"
#include "engine/qelcontainerio.h"
#include "engine/qelvault.h"
#include "fuzzsupport.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QELKey &key = FuzzSupport::seedKey();
    static const QString folder = [] {
        const QString f = FuzzSupport::scratchFile("vault");
        QDir().mkpath(f);
        return f;
    }();
    static QELVault *vault = [&key] {
        static int argc = 1;
        static char name[] = "fuzz_index";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        auto *v = new QELVault(nullptr, QStringLiteral("Fuzz"), folder, QELCipherAES128, key);
        v->heartbeatTimer()->stop();
        return v;
    }();
    const QByteArray payload(reinterpret_cast<const char *>(data), int(size));
    if (!QELContainerIO::write(folder + QStringLiteral("/index.dat"), QELCipherAES128, key, payload)
             .ok())
        return 0;
    try {
        if (vault->load() == 0) {
            vault->getVaultItemCount();
            // Writing back what was read must never fail on a value read.
            if (vault->save() != 0)
                __builtin_trap();
            vault->unload();
        }
    } catch (const QELException &) {
    }
    return 0;
}
