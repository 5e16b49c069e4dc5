// How the core reaches the multilingual string resources and the translation
// types, both of which belong to later subsystems: small interfaces that those
// subsystems implement and install at start-up.
#pragma once

#include "core/TY_Variant.h"

#include <QString>

// The language numbers that index every multilingual text.
enum TResourceLanguage : quint8 {
    ystr_automatic = 0,
    ystr_german = 1,
    ystr_english = 2,
    ystr_dutch = 3,
    ystr_france = 4,
    ystr_russian = 5,
    ystr_italian = 6,
    ystr_portugese = 7,
    ystr_turkish = 8,
    ystr_spanish = 9,
    ystr_polish = 10,
    ystr_swedish = 11,
};

class IQuarvoResourceLookup {
public:
    virtual ~IQuarvoResourceLookup() = default;
    // The text of the resource ID in the user-interface language with its
    // fallback; empty for an unknown ID.
    virtual QString LookupResString(quint16 ID) const = 0;
};

// Installs the string resources (non-owning; null uninstalls). Until then
// every lookup gives an empty text.
void SetQuarvoResourceLookup(const IQuarvoResourceLookup* lookup);
const IQuarvoResourceLookup* QuarvoResourceLookup();

// The lookup used everywhere; ID 0 gives an empty text, the ID is taken as an
// unsigned 16-bit number.
QString GetResString(quint32 ResourceID);
// The resource text formatted with the arguments; empty without formatting
// when there is no text.
QString GetResStringFmt(quint32 ResourceID, const TY_VarArgs& Args);

// The translation types of the dictionaries subsystem, as far as the core asks.
class IQuarvoTranslationTypes {
public:
    virtual ~IQuarvoTranslationTypes() = default;
    // ystr_german when no translation type has the ID. Never fails.
    virtual TResourceLanguage GetTranslationTypeResourceLanguage(qint32 ID) const = 0;
};

void SetQuarvoTranslationTypes(const IQuarvoTranslationTypes* types);
const IQuarvoTranslationTypes* QuarvoTranslationTypes();

// The program-data folder macro "$%QUARVOROOT$" of stored paths, which the
// configuration resolves; without a configuration paths stay as they are.
class IQuarvoPathMacros {
public:
    virtual ~IQuarvoPathMacros() = default;
    // The macro expanded to the program-data folder.
    virtual QString ExpandPath(const QString& StoredPath) const = 0;
    // A leading program-data folder replaced by the macro.
    virtual QString CollapsePath(const QString& Path) const = 0;
};

void SetQuarvoPathMacros(const IQuarvoPathMacros* macros);
const IQuarvoPathMacros* QuarvoPathMacros();
