#pragma once
// The maker's signature on the version text: Ed25519, detached, checked against the public key built into
// the program. The version text in turn names the installer's size and SHA-256.
#include <QByteArray>

namespace update {

// Size of a raw Ed25519 public key and of a signature.
constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;

enum class SignatureCheck { Valid, Missing, Invalid };

// Checks a detached signature (the 64 raw bytes of the .sig file) over the exact bytes of the version text.
SignatureCheck VerifyVersionText(const QByteArray& text, const QByteArray& signature);

// The release key the program trusts (32 raw bytes).
QByteArray ReleasePublicKey();

// Tests sign with a throwaway key pair of their own; an empty key restores the release key.
void SetPublicKeyForTests(const QByteArray& rawKey);

} // namespace update
