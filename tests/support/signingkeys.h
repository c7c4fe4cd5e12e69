#pragma once
// EC P-256 key pairs made at test time, for signing test packages.

#include <QByteArray>

namespace TestSupport
{

struct SigningKeys {
    QByteArray privatePem;
    QByteArray publicPem;
    bool isValid() const { return !privatePem.isEmpty() && !publicPem.isEmpty(); }
};

SigningKeys makeSigningKeys();

} // namespace TestSupport
