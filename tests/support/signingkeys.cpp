/*
 * Generates a fresh P-256 EC key with OpenSSL and returns its private and public halves as PEM
 * text. Any failure leaves both texts empty, so isValid() is false.
 */
#include "signingkeys.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace TestSupport
{

namespace
{
QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    // Copies out the memory BIO's buffer, because that buffer is freed together with the BIO
    // afterwards.
    return QByteArray(data, int(len));
}
} // namespace

SigningKeys makeSigningKeys()
{
    SigningKeys keys;
    EVP_PKEY *pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (!pkey)
        return keys;
    BIO *priv = BIO_new(BIO_s_mem());
    BIO *pub = BIO_new(BIO_s_mem());
    if (PEM_write_bio_PrivateKey(priv, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
        PEM_write_bio_PUBKEY(pub, pkey) == 1) {
        keys.privatePem = bioText(priv);
        keys.publicPem = bioText(pub);
    }
    BIO_free(priv);
    BIO_free(pub);
    EVP_PKEY_free(pkey);
    return keys;
}

} // namespace TestSupport
