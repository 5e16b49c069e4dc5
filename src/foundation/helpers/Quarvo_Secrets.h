// Secrets: passwords that are only ever checked are kept as salted one-way
// verifiers; secrets that must be sent later (proxy and web-portal passwords)
// are kept in a protected form that only the same user on the same machine
// can read back. Neither form is ever shown, logged or sent as it is.
#pragma once

#include <QString>

// ---- One-way verifiers -----------------------------------------------------

// A salted Argon2id verifier of the password, a self-describing text
// ("$argon2id$...") that can be stored as it is. Raises EQuarvoError when the
// hashing cannot run (out of memory).
QString CreatePasswordVerifier(const QString& Password);
// Whether the password fits the verifier; the comparison takes the same time
// however much of it agrees. False for anything that is not a verifier.
bool VerifyPassword(const QString& Password, const QString& Verifier);
// Whether a stored value is a verifier (and not a password stored by an older
// form, which must be turned into one).
bool IsPasswordVerifier(const QString& Text);

// ---- Protected secrets -----------------------------------------------------

// The protected form of a secret: "QPv1:" and the base64 of a random nonce and
// the authenticated cipher text, under the user's key. An empty secret gives
// an empty text. The key is 32 random bytes in the file SecretKeyFileName(),
// created on first use, readable by its owner only. Raises EQuarvoError when
// the key file cannot be made or is not safe to use (another owner, readable
// by others, of the wrong size).
QString ProtectSecret(const QString& Secret);
// The secret back; empty for an empty text, another form, a text that was
// changed, or a text protected under another key. Never raises.
QString UnprotectSecret(const QString& Protected);
// A new random key for a service to sign with: Bytes bytes of the system's
// cryptographic random source, as lower-case hex.
QString CreateRandomKeyText(int Bytes = 32);
// The user's key file: "secret.key" in the folder of the user's settings
// store (TQuarvoSettingsStore::DefaultFolder(), below $XDG_CONFIG_HOME, else
// ~/.config).
QString SecretKeyFileName();

// ---- Addresses in messages ---------------------------------------------------

// The address with the password of its user part and the values of its
// password, key, token and signature parameters replaced by "***", for error
// texts, logs and support mails.
QString RemoveURLSecrets(const QString& URL);
