/*
 * Copies the object types and table structures of a legacy TLTO_LTP tree into the current
 * definition classes, driven by one constant table of rows. A row names its target kind and
 * carries a function that moves one member, and ApplyLegacyPairs runs the rows of one kind against
 * a source and a destination. Fields and variables are converted from inside their parent's row,
 * through converters that go back to the same table. Fields and table descriptions are finished
 * with AfterCreateOrLoad after their rows have run, because that step works on the stored names.
 */
#include "model/objecttypes/Quarvo_LegacyObjectTypes.h"

#include "core/TY_ValueLists.h"
#include "core/legacy/LTO_LocTypes.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

namespace {

// Which current object a row of the table writes into.
enum class TLegacyTarget : quint8 { FieldDef, TableStructure, ObjectTypeVar, ObjectType };

// One member of a legacy class and where it goes: a stored ident of the
// current class, or a child filled by the next rows' classes.
struct TLegacyObjectTypePair {
    // Selects the row in ApplyLegacyPairs and so also fixes which two classes Apply may cast to; a
    // row under the wrong target would cast to an unrelated class without notice.
    TLegacyTarget Target;
    const char* From;
    const char* To;
    // A plain function pointer, so the lambda of a row can capture nothing and gets its whole
    // input from the two arguments. The casts inside are unchecked.
    void (*Apply)(const TSObject& From, TY_Quarvo& To);
};

// Declared ahead of the table because the field and variable converters are called from its rows,
// yet are defined below it since they run through the table themselves.
void ConvertLegacyFieldEntry(const TLTO_TblFldEntry& E, TYClass_FieldDef& D);
void ConvertLegacyTableStructure(const TLTO_LocStrs& S, TYClass_TableStructure& D);
void ConvertLegacyObjectTypeVar(const TLTO_LocTypeVar& V, TYClass_ObjectTypeVar& D);

// The value expression is pasted into the lambda body, where e is the cast source; that is why the
// rows can write e.FldName. The ident is used twice, as a number for SetPropertyValue and as text
// for the row's To.
#define LEGACY_FIELD(member, ident, value)                                                                   \
    {                                                                                                        \
        TLegacyTarget::FieldDef, #member, #ident, [](const TSObject& s, TY_Quarvo& d) {                      \
            const auto& e = static_cast<const TLTO_TblFldEntry&>(s);                                         \
            d.SetPropertyValue(ident, value);                                                                \
        }                                                                                                    \
    }
// Here d is the whole structure, but the idents belong to its description, so the value is set one
// level down. Setting it on d itself would address the structure's own idents.
#define LEGACY_TABLE(member, ident, value)                                                                   \
    {                                                                                                        \
        TLegacyTarget::TableStructure, #member, #ident, [](const TSObject& s, TY_Quarvo& d) {                \
            const auto& e = static_cast<const TLTO_LocStrs&>(s);                                             \
            static_cast<TYClass_TableStructure&>(d).GetDescription()->SetPropertyValue(ident, value);        \
        }                                                                                                    \
    }
#define LEGACY_VAR(member, ident, value)                                                                     \
    {                                                                                                        \
        TLegacyTarget::ObjectTypeVar, #member, #ident, [](const TSObject& s, TY_Quarvo& d) {                 \
            const auto& e = static_cast<const TLTO_LocTypeVar&>(s);                                          \
            d.SetPropertyValue(ident, value);                                                                \
        }                                                                                                    \
    }

// The parallel of the two layouts, every pair once. Field entries: the
// twelve fields in order onto Field_Name ... Field_Def (the two unit bytes
// are length and decimals; ident 7 is the long name of older definitions).
// Table structures: the description's idents 1 to 6 (ident 2 the display
// name of older definitions, the text code the language) and the fields.
// Variables: idents 1 to 4, the options being the kind. Object types: the
// descriptor, the display name, the options, the table list and the variables.
const TLegacyObjectTypePair kLegacyObjectTypePairs[] = {
    LEGACY_FIELD(FldName, 1, TY_Variant(e.FldName)),
    LEGACY_FIELD(FldType, 2, TY_Variant(e.FldType ? QString(QChar(e.FldType)) : QString())),
    LEGACY_FIELD(FldUnits1, 3, TY_Variant::Byte(e.FldUnits1)),
    LEGACY_FIELD(FldUnits2, 4, TY_Variant::Byte(e.FldUnits2)),
    LEGACY_FIELD(FldCnt, 5, TY_Variant::Word16(e.FldCnt)),
    LEGACY_FIELD(FldOpt, 6, TY_Variant::Word32(quint32(e.FldOpt))),
    LEGACY_FIELD(FldLong, 7, TY_Variant(e.FldLong)),
    LEGACY_FIELD(FldDict, 8, TY_Variant(e.FldDict)),
    LEGACY_FIELD(FldGroup, 9, TY_Variant(e.FldGroup)),
    LEGACY_FIELD(FldUnit, 10, TY_Variant(e.FldUnit)),
    LEGACY_FIELD(FldFormat, 11, TY_Variant(e.FldFormat)),
    LEGACY_FIELD(FldDefault, 12, TY_Variant(e.FldDefault)),

    LEGACY_TABLE(Descriptor, 1, TY_Variant(e.Descriptor)),
    LEGACY_TABLE(DisplayName, 2, TY_Variant(e.DisplayName)),
    LEGACY_TABLE(LocStrOptions, 3, TY_Variant::Word32(quint32(e.LocStrOptions))),
    LEGACY_TABLE(LocStrTyp, 4, TY_Variant::Word16(quint16(e.LocStrTyp))),
    LEGACY_TABLE(LocStrTrc, 5, TY_Variant::Word16(e.LocStrTrc)),
    LEGACY_TABLE(LocStrInv, 6, TY_Variant(e.LocStrInv)),
    {TLegacyTarget::TableStructure, "LocStrDes", "FieldDefs",
     [](const TSObject& s, TY_Quarvo& d) {
         const auto& e = static_cast<const TLTO_LocStrs&>(s);
         // A structure without a field collection just gets no fields; its description is still
         // filled by the six other rows.
         if (!e.LocStrDes) return;
         TYClass_FieldDefs* fields = static_cast<TYClass_TableStructure&>(d).GetFieldDefs();
         // The null test comes before AddClassToCollection, so a missing entry leaves no blank
         // field behind and the others keep their order.
         for (qsizetype i = 0; i < e.LocStrDes->Count(); ++i)
             if (const TLTO_TblFldEntry* f = e.LocStrDes->Field(i))
                 ConvertLegacyFieldEntry(*f, *fields->AddClassToCollection<TYClass_FieldDef>());
     }},

    LEGACY_VAR(Descriptor, 1, TY_Variant(e.Descriptor)),
    LEGACY_VAR(DisplayName, 2, TY_Variant(e.DisplayName)),
    LEGACY_VAR(VarOptions, 3, TY_Variant(qint32(e.VarOptions))),
    LEGACY_VAR(VarValue, 4, TY_Variant(e.VarValue)),

    {TLegacyTarget::ObjectType, "Descriptor", "1",
     [](const TSObject& s, TY_Quarvo& d) {
         static_cast<TYClass_ObjectType&>(d).SetDescriptor(static_cast<const TLTO_LocType&>(s).Descriptor);
     }},
    {TLegacyTarget::ObjectType, "DisplayName", "DisplayName_LocalizeStrings",
     [](const TSObject& s, TY_Quarvo& d) {
         const QString& name = static_cast<const TLTO_LocType&>(s).DisplayName;
         // With an empty legacy name SetupNew is not called, and the localized strings stay as the
         // new object created them.
         if (!name.isEmpty())
             static_cast<TYClass_ObjectType&>(d).DisplayName_LocalizeStrings()->SetupNew(name);
     }},
    {TLegacyTarget::ObjectType, "LTypeOptions", "3",
     [](const TSObject& s, TY_Quarvo& d) {
         // The cast keeps the bit pattern of a signed value: 5 stays 5, while -1 would become
         // 0xFFFFFFFF.
         static_cast<TYClass_ObjectType&>(d).SetOptions(
             quint32(static_cast<const TLTO_LocType&>(s).LTypeOptions));
     }},
    {TLegacyTarget::ObjectType, "LocTables", "CoreTableNames",
     [](const TSObject& s, TY_Quarvo& d) {
         // Names are copied in their stored order and not looked up; the structures they refer to
         // are converted separately from the second list of the root.
         for (const QString& table : static_cast<const TLTO_LocType&>(s).LocTables)
             static_cast<TYClass_ObjectType&>(d).CoreTableNames()->AddString(table);
     }},
    {TLegacyTarget::ObjectType, "LocVars", "ObjectTypeVars",
     [](const TSObject& s, TY_Quarvo& d) {
         const auto& e = static_cast<const TLTO_LocType&>(s);
         TYClass_ObjectTypeVars* vars = static_cast<TYClass_ObjectType&>(d).ObjectTypeVars();
         // LocVars is tested in the loop condition, before Count is called on it, so a type
         // without variables ends the loop at once and keeps an empty list.
         for (qsizetype i = 0; e.LocVars && i < e.LocVars->Count(); ++i)
             if (const TLTO_LocTypeVar* v = e.Var(i))
                 ConvertLegacyObjectTypeVar(*v, *vars->AddClassToCollection<TYClass_ObjectTypeVar>());
     }},
};

#undef LEGACY_FIELD
#undef LEGACY_TABLE
#undef LEGACY_VAR

// Runs the matching rows in table order: twelve for a field, seven for a table structure, four for
// a variable, five for an object type. The call is entered again while an outer one is still
// looping, which works because the table is constant and the function holds no other state.
void ApplyLegacyPairs(TLegacyTarget Target, const TSObject& From, TY_Quarvo& To)
{
    for (const TLegacyObjectTypePair& pair : kLegacyObjectTypePairs)
        if (pair.Target == Target) pair.Apply(From, To);
}

// A converted object is finished as a loaded one of the older definitions
// is (their stored names become those of language 0), so that writing and
// reading it again changes nothing.
void ConvertLegacyFieldEntry(const TLTO_TblFldEntry& E, TYClass_FieldDef& D)
{
    // A zero type byte arrives as an empty string and not as a string with a null character; 'N'
    // arrives as "N".
    ApplyLegacyPairs(TLegacyTarget::FieldDef, E, D);
    // Has to follow the rows: it turns the long name stored under ident 7 into that of language 0,
    // and before them there is no name to take over.
    D.AfterCreateOrLoad();
}

void ConvertLegacyTableStructure(const TLTO_LocStrs& S, TYClass_TableStructure& D)
{
    ApplyLegacyPairs(TLegacyTarget::TableStructure, S, D);
    // Called on the description, which holds the names. The fields need nothing more here, as the
    // LocStrDes row finished them one by one.
    D.GetDescription()->AfterCreateOrLoad();
}

void ConvertLegacyObjectTypeVar(const TLTO_LocTypeVar& V, TYClass_ObjectTypeVar& D)
{
    ApplyLegacyPairs(TLegacyTarget::ObjectTypeVar, V, D);
}

}  // namespace

// Nothing in the destination is cleared or compared, so converting the same source twice into one
// destination gives its types and structures twice.
void ConvertLegacyObjectTypeDefinitions(const TLTO_LTP& ASource, TYClass_ObjectTypeDefinitions& ADestination)
{
    for (qsizetype i = 0; i < ASource.LocTypeCount(); ++i)
        if (const TLTO_LocType* type = ASource.LocType(i))
            ApplyLegacyPairs(TLegacyTarget::ObjectType, *type,
                             *ADestination.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>());
    // The types come first and the structures second, but neither loop reads what the other made;
    // a type knows its tables by name alone.
    for (qsizetype i = 0; i < ASource.TableStrucCount(); ++i)
        if (const TLTO_LocStrs* table = ASource.TableStruc(i))
            ConvertLegacyTableStructure(
                *table, *ADestination.CoreStructures()->AddClassToCollection<TYClass_TableStructure>());
}

QuarvoPtr<TYClass_ObjectTypeDefinitions> ConvertLegacyObjectTypeDefinitions(const TSObject* ARoot)
{
    // The cast gives null both for a null root and for an object of another class, so the one test
    // below covers both.
    const auto* ltp = dynamic_cast<const TLTO_LTP*>(ARoot);
    if (!ltp) return nullptr;
    // The new root belongs to the returned pointer, while the legacy tree is only read and stays
    // with the caller.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> definitions =
        TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    ConvertLegacyObjectTypeDefinitions(*ltp, *definitions);
    return definitions;
}
