// Secrets in the texts of map layers. Addresses and parameter texts of web
// layers may need an API key or a password; a stored text names such a
// secret by reference, "$%SECRET:<name>$", and the secret itself is kept,
// protected (ProtectSecret), in the program's settings under
// "Maps\Secrets". The reference is resolved only where the text is handed
// to the network; load errors and the protocol get texts with every
// address's secrets masked.
#pragma once

#include <QString>

// The reference text of a secret's name.
QString MapSecretReference(const QString& Name);
// Keeps the secret under the name in the settings, protected.
void StoreMapSecret(const QString& Name, const QString& Secret);
// The text with every reference replaced by its secret (an unknown name or
// a secret that cannot be read back gives an empty text there).
QString ResolveMapSecrets(const QString& Text);
// The text with the password, key, token and signature parts of every
// address in it replaced by "***".
QString HideMapSecrets(const QString& Text);
