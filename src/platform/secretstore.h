#pragma once
// The user's keyring: passwords kept by the desktop's Secret Service (GNOME
// Keyring, KWallet and others speak it) over the session bus, through
// libsecret. Each secret is found by a service and an account name.

#include <QByteArray>
#include <QString>

class SecretStore
{
public:
    enum StoreResult { Stored = 0, AlreadyStored = 1, StoreFailed = 2 };

    // Adds the secret under the service and account. An existing secret of
    // the same service and account is left unchanged (AlreadyStored).
    static StoreResult store(const QString &service, const QString &account,
                             const QByteArray &secret);
    // The secret stored under the service and account; false when there is
    // none or the keyring cannot be reached (secret unchanged).
    static bool lookup(const QString &service, const QString &account, QByteArray *secret);
};
