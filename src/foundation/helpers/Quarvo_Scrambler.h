// The program's own reversible text scrambler, for texts that must not be
// readable at a glance but that anyone holding the program may read back:
// link texts and addresses in exported HTML, parameter texts of dialogs.
//
// It is keyless by design (what reads an exported page has no key of this
// user), so it protects nothing: never pass a password or any other secret
// through it. Secrets use ProtectSecret and password verifiers instead
// (Quarvo_Secrets.h).
//
// Form: the text's UTF-8 bytes, each XOR-ed with a fixed byte sequence,
// written in the URL-safe base64 alphabet without padding, so that a
// scrambled text can stand in a web address as it is.
#pragma once

#include <QString>

QString ScrambleText(const QString& Text);
// The text back; empty for a text that is not in the scrambled form.
QString UnscrambleText(const QString& Scrambled);
