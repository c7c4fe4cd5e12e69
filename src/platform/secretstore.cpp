// libsecret (and the GLib headers it brings) comes first: GLib names struct
// members "signals", which Qt defines as a keyword.
#include <libsecret/secret.h>

#include "platform/secretstore.h"

#include "core/qellogger.h"

namespace
{
const SecretSchema *schema()
{
    // The two string attributes are the lookup keys, and the entry with a null name ends the list.
    // The schema is static so its address stays valid for every libsecret call given it.
    static const SecretSchema s = {"org.vantrel.Credential",
                                   SECRET_SCHEMA_NONE,
                                   {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SecretSchemaAttributeType(0)}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}

// Takes ownership of the error and frees it, so callers must not use it afterwards; a null error
// is logged as "unknown error".
void logError(const char *what, GError *error)
{
    QELLOG(Error) << what << (error && error->message ? error->message : "unknown error");
    if (error)
        g_error_free(error);
}

// The secret found, or a null array (none, or no keyring reachable). The
// keyring's copy is wiped when freed.
QByteArray find(const QByteArray &service, const QByteArray &account, bool *failed)
{
    GError *error = nullptr;
    // Blocks until the keyring replies; the attribute name and value pairs end with nullptr.
    gchar *found =
        secret_password_lookup_sync(schema(), nullptr, &error, "service", service.constData(),
                                    "account", account.constData(), nullptr);
    *failed = error != nullptr;
    // An error is reported through failed apart from "not found", so store can tell an unreachable
    // keyring from an absent secret.
    if (error) {
        logError("keyring lookup failed:", error);
        return QByteArray();
    }
    if (!found)
        return QByteArray();
    // The secret is copied before secret_password_free releases the keyring's buffer, so the
    // returned array owns its bytes.
    QByteArray secret(found);
    secret_password_free(found);
    return secret;
}
} // namespace

SecretStore::StoreResult SecretStore::store(const QString &service, const QString &account,
                                            const QByteArray &secret)
{
    const QByteArray s = service.toUtf8();
    const QByteArray a = account.toUtf8();
    // The keyring's text ends at the first NUL byte.
    if (secret.contains('\0'))
        return StoreFailed;
    bool failed = false;
    // The existing entry is checked first, so store never replaces a secret; any entry found
    // returns AlreadyStored.
    if (!find(s, a, &failed).isNull())
        return AlreadyStored;
    // After a failed lookup it is unknown whether an entry exists, so nothing is written.
    if (failed)
        return StoreFailed;
    GError *error = nullptr;
    // Shown as the entry's label: service "svc" and account "acct" give "svc (acct)".
    const QByteArray label = s + " (" + a + ")";
    const gboolean ok = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), nullptr, &error,
        "service", s.constData(), "account", a.constData(), nullptr);
    // A false result with no GError still counts as a failure.
    if (!ok || error) {
        logError("keyring store failed:", error);
        return StoreFailed;
    }
    return Stored;
}

bool SecretStore::lookup(const QString &service, const QString &account, QByteArray *secret)
{
    // A null output pointer is refused before the keyring is contacted.
    if (!secret)
        return false;
    bool failed = false;
    const QByteArray found = find(service.toUtf8(), account.toUtf8(), &failed);
    // Here a lookup error and a missing secret both give false; failed is not reported.
    if (found.isNull())
        return false;
    *secret = found;
    return true;
}
