#pragma once

#include <QString>
#include <QStringList>

// The Linux side of the host services behind Utils.
class PlatformUtils
{
public:
    // Copies the vault icon into the folder as "vault.icns" (the name vault
    // folders carry between installations). Linux folders have no custom
    // icon resource to set, so this is all; a failure is logged, not
    // reported.
    static void setVaultDirIcon(const QString &folder);

    // The machine identifier from the system's machine-id file (falling back
    // to the D-Bus copy): 32 lower-case hex digits, or empty when neither
    // holds one.
    static QString getMachineGuid();
    // Test seam: the files tried in order; an empty list restores the default.
    static void setMachineIdFiles(const QStringList &files);

    // True when exactly the primary mouse button is pressed.
    static bool getMouseState();

    // 0 only when the downloaded program at the path carries a valid
    // signature by a key built into this program: a folder through its
    // signed manifest, a file through its detached ".sig" beside it. Any
    // other result (UpdateSignature::Result) means it must not be used.
    static int VerifyEmbeddedSignature(const QString &path);
};
