/*
 * Checks an Ed25519 signature over the version text with OpenSSL. The key is the built-in release
 * key unless a test has set its own, and any error on the way counts as Invalid, so Valid has a
 * single way out.
 */
#include "update/UpdateSignature.h"

#include <openssl/evp.h>

#include <memory>

namespace update {
namespace {

// The public half of the release signing key. The private half never enters the repository; a release
// signs its version text with scripts/sign-update-text.
const unsigned char kReleaseKey[kPublicKeyBytes] = {
    0x28, 0x2b, 0x3e, 0x4e, 0x30, 0xec, 0xea, 0x3e, 0x91, 0xda, 0x56, 0x63, 0x0a, 0xa5, 0x49, 0x49,
    0x28, 0xe9, 0x8d, 0xa5, 0x54, 0x7b, 0x2c, 0x33, 0xa3, 0x4b, 0x81, 0xe5, 0x47, 0x2b, 0x11, 0xfb,
};

// A function-local static, built on first use, so it does not depend on the start-up order of
// other globals.
QByteArray& TestKey() {
    static QByteArray key;
    return key;
}

} // namespace

QByteArray ReleasePublicKey() {
    return QByteArray(reinterpret_cast<const char*>(kReleaseKey), kPublicKeyBytes);
}

void SetPublicKeyForTests(const QByteArray& rawKey) {
    TestKey() = rawKey;
}

// An empty signature is Missing, which lets the caller tell an unsigned release from a wrong
// signature; another length than 64 bytes is Invalid before OpenSSL is asked.
SignatureCheck VerifyVersionText(const QByteArray& text, const QByteArray& signature) {
    if (signature.isEmpty())
        return SignatureCheck::Missing;
    if (signature.size() != kSignatureBytes)
        return SignatureCheck::Invalid;
    const QByteArray key = TestKey().isEmpty() ? ReleasePublicKey() : TestKey();
    if (key.size() != kPublicKeyBytes)
        return SignatureCheck::Invalid;
    // The smart pointers free the key and the context on every return below.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key.constData()), key.size()),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing; OpenSSL requires null here.
    if (!pkey || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return SignatureCheck::Invalid;
    const int verdict = EVP_DigestVerify(
        context.get(), reinterpret_cast<const unsigned char*>(signature.constData()), signature.size(),
        reinterpret_cast<const unsigned char*>(text.constData()), text.size());
    // OpenSSL may also return 0 or a negative number, so only exactly 1 passes.
    return verdict == 1 ? SignatureCheck::Valid : SignatureCheck::Invalid;
}

} // namespace update
