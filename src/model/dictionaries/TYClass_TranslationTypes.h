// The translation types: the norms in which coded layer descriptions are
// presented (the language of their texts, their sign and symbol tables and
// how borehole logs are drawn). Their IDs are the languages of dictionary
// definitions. The catalogue is built into the program, never stored.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"

#include <QList>

enum TDrawBoreholeOption : quint8 { tdbopt_Din = 0, tdbopt_Nen = 1 };

// The table key every type without a table of its own uses.
inline constexpr const char* kDefaultSignTable = "QUARDEF";

#define TYClass_TranslationType_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyWord16, Word16, TranslationID, SetTranslationID, "TranslationID")                 \
    X(VALUE, 2, TY_PropertyString, String, TranslationName, SetTranslationName, "TranslationName")           \
    X(VALUE, 3, TY_PropertyString, String, TranslationSignTable, SetTranslationSignTable,                    \
      "TranslationSignTable")                                                                                \
    X(VALUE, 4, TY_PropertyString, String, TranslationSymbTable, SetTranslationSymbTable,                    \
      "TranslationSymbTable")                                                                                \
    X(ENUM, 5, TY_PropertyByte, TDrawBoreholeOption, DrawBoreholeOption, SetDrawBoreholeOption,              \
      "DrawBoreholeOption")                                                                                  \
    X(ENUM, 6, TY_PropertyByte, TResourceLanguage, Language, SetLanguage, "Language")

class TYClass_TranslationType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TranslationType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TranslationType)
    void InitProperties() override;
    QString GetUserClassName() const override { return TranslationName(); }
};

#define TYClass_TranslationTypes_ITEMS(X) X(COLLECTION, TYClass_TranslationType, "")

class TYClass_TranslationTypes : public TY_Quarvo, public IQuarvoTranslationTypes {
    QUARVO_CLASS(TYClass_TranslationTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TranslationTypes)
    void InitProperties() override;

    // Appends the 41 built-in rows (IDs 1 to 41 in ID order); the global
    // catalogue runs it once when it is made.
    void PrepareQuarvoTranslationTypes();

    // The first type with the ID, or none.
    const TYClass_TranslationType* GetTranslationType(qint32 ID) const;
    // Empty for an unknown ID.
    QString GetTypeName(qint32 ID) const;
    QString GetSignTable(qint32 ID) const;
    QString GetSymbTable(qint32 ID) const;
    // Both keys, an empty one replaced by "QUARDEF".
    void GetSignSymbTables(qint32 ID, QString& SignTable, QString& SymbTable) const;
    // The ID of a resource language (0: the user-interface language); 0 for
    // a language without a translation type.
    qint32 GetResourceLanguageTranslationType(TResourceLanguage Language) const;
    // The sign table of the user-interface language's type, else "QUARDEF".
    QString GetCurrentUILanguageSignTable() const;
    // German for an unknown ID.
    TResourceLanguage GetTranslationTypeResourceLanguage(qint32 ID) const override;
    // tdbopt_Din for an unknown ID.
    TDrawBoreholeOption GetBoreholeOption(qint32 ID) const;
    qint32 GetSignMergeType(qint32 ID) const;
    qint32 GetBoreholeLogWide(qint32 ID) const;
    qint32 GetBoreholeTextAlign(qint32 ID) const;
    // "<name> [<ID>]" per type in catalogue order, the type as object.
    void GetTypeNames(TQuarvoTextList& List) const;
    // "(" + "Automatic" + ")", then the lines of GetTypeNames.
    void GetTypeNamesAuto(TQuarvoTextList& List) const;
    // Appends the IDs of the types of the language, in catalogue order.
    void PrepareSearchIDs(TResourceLanguage Language, QList<qint32>& IDs) const;

    TYClass_TranslationType* Type(int Index) const
    {
        return CollectionItemClass<TYClass_TranslationType>(Index);
    }
};

// The program's catalogue, built in code on first use and alive until the
// program ends.
const TYClass_TranslationTypes& QuarvoTranslationTypeCatalogue();
// Installs the catalogue as the core's translation types.
void InstallQuarvoTranslationTypes();
