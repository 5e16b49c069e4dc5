/*
 * Builds the catalogue of translation types from a constant table and answers questions about a
 * type by its ID. The catalogue is created and filled once, on first use, and
 * InstallQuarvoTranslationTypes registers its address for the rest of the program. The getters by
 * ID search through GetTranslationType and return an empty text or a fixed default when the ID is
 * unknown. Other methods choose a type for a language or list the types for a selection.
 */
#include "model/dictionaries/TYClass_TranslationTypes.h"

#include "foundation/resources/TYClass_StringResources.h"

QUARVO_CLASS_IMPL(TYClass_TranslationType)
QUARVO_ITEMS_IMPL(TYClass_TranslationType)
QUARVO_CLASS_IMPL(TYClass_TranslationTypes)
QUARVO_ITEMS_IMPL(TYClass_TranslationTypes)

namespace {

// Which tables a row has.
enum TTranslationTables : quint8 {
    ttSignOnly,       // a sign table, no symbol table
    ttSignAndSymbol,  // a sign table and a symbol table of its own
    ttOneTable,       // one table for signs and symbols
    ttSwedish,        // the sign and symbol tables the Swedish rows share
    ttUser,           // "USERSGN<n>"
};

// One line of the table. Tables decides which table keys PrepareQuarvoTranslationTypes makes from
// the ID; the keys themselves are not stored here.
struct TTranslationRow {
    quint16 ID;
    TResourceLanguage Language;
    TDrawBoreholeOption Borehole;
    TTranslationTables Tables;
    const char* Name;
};

// The names and keys of the rows other than the user rows are the program's
// own: the ID and the language, nothing more.
constexpr TTranslationRow kTranslationRows[] = {
    {1, ystr_german, tdbopt_Din, ttSignAndSymbol, "German norm 1"},
    {2, ystr_dutch, tdbopt_Nen, ttSignOnly, "Dutch norm"},
    {3, ystr_german, tdbopt_Din, ttSignOnly, "German norm 3"},
    {4, ystr_german, tdbopt_Din, ttOneTable, "German norm 4"},
    {5, ystr_english, tdbopt_Din, ttSignOnly, "English norm 5"},
    {6, ystr_france, tdbopt_Din, ttSignOnly, "French norm"},
    {7, ystr_polish, tdbopt_Din, ttSignOnly, "Polish norm"},
    {8, ystr_portugese, tdbopt_Din, ttSignOnly, "Portuguese norm"},
    {9, ystr_english, tdbopt_Nen, ttSignOnly, "English norm 9"},
    {10, ystr_english, tdbopt_Din, ttSignOnly, "English norm 10"},
    {11, ystr_english, tdbopt_Din, ttSignOnly, "English norm 11"},
    {12, ystr_german, tdbopt_Din, ttSignAndSymbol, "German norm 12"},
    {13, ystr_german, tdbopt_Din, ttSignOnly, "German norm 13"},
    {14, ystr_german, tdbopt_Din, ttSignOnly, "German norm 14"},
    {15, ystr_english, tdbopt_Din, ttSignOnly, "English norm 15"},
    {16, ystr_english, tdbopt_Din, ttSignOnly, "English norm 16"},
    {17, ystr_german, tdbopt_Din, ttUser, "USER 1"},
    {18, ystr_german, tdbopt_Din, ttUser, "USER 2"},
    {19, ystr_german, tdbopt_Din, ttUser, "USER 3"},
    {20, ystr_german, tdbopt_Din, ttUser, "USER 4"},
    {21, ystr_german, tdbopt_Din, ttSignOnly, "German norm 21"},
    {22, ystr_russian, tdbopt_Din, ttSignAndSymbol, "Russian norm"},
    {23, ystr_english, tdbopt_Din, ttSignOnly, "English norm 23"},
    {24, ystr_german, tdbopt_Din, ttOneTable, "German norm 24"},
    {25, ystr_german, tdbopt_Din, ttOneTable, "German norm 25"},
    {26, ystr_german, tdbopt_Din, ttSignAndSymbol, "German norm 26"},
    {27, ystr_english, tdbopt_Din, ttSignOnly, "English norm 27"},
    {28, ystr_english, tdbopt_Din, ttOneTable, "English norm 28"},
    {29, ystr_german, tdbopt_Din, ttSignOnly, "German norm 29"},
    {30, ystr_english, tdbopt_Din, ttOneTable, "English norm 30"},
    {31, ystr_spanish, tdbopt_Din, ttSignOnly, "Spanish norm"},
    {32, ystr_english, tdbopt_Din, ttSignOnly, "English norm 32"},
    {33, ystr_english, tdbopt_Din, ttSignAndSymbol, "English norm 33"},
    {34, ystr_english, tdbopt_Din, ttSignOnly, "English norm 34"},
    {35, ystr_english, tdbopt_Din, ttSignOnly, "English norm 35"},
    {36, ystr_swedish, tdbopt_Din, ttSwedish, "Swedish norm 36"},
    {37, ystr_swedish, tdbopt_Din, ttSwedish, "Swedish norm 37"},
    {38, ystr_swedish, tdbopt_Din, ttSwedish, "Swedish norm 38"},
    {39, ystr_english, tdbopt_Din, ttSignAndSymbol, "English norm 39"},
    {40, ystr_english, tdbopt_Din, ttSignAndSymbol, "English norm 40"},
    {41, ystr_german, tdbopt_Din, ttSignAndSymbol, "German norm 41"},
};
// The IDs run from 1 to 41 without a gap. GetResourceLanguageTranslationType returns some of them
// as plain numbers, so a row has to keep its ID.
static_assert(std::size(kTranslationRows) == 41);

QString TableKey(quint16 ID, const char* Suffix)
{
    // The ID is padded to two digits: 1 with "SGN" gives "TT01SGN", and 4 with an empty suffix
    // gives "TT04".
    return QStringLiteral("TT%1%2").arg(ID, 2, 10, QLatin1Char('0')).arg(QLatin1StringView(Suffix));
}

}  // namespace

void TYClass_TranslationType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TranslationTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Adds the rows without clearing the collection first, so a second call on the same object would
// add each type again. The catalogue calls it once, on a new object.
void TYClass_TranslationTypes::PrepareQuarvoTranslationTypes()
{
    for (const TTranslationRow& row : kTranslationRows) {
        auto* t = AddClassToCollection<TYClass_TranslationType>();
        t->SetTranslationID(row.ID);
        t->SetTranslationName(QString::fromLatin1(row.Name));
        t->SetDrawBoreholeOption(row.Borehole);
        t->SetLanguage(row.Language);
        switch (row.Tables) {
        // No symbol table is set here, so GetSymbTable returns an empty text for these types and
        // GetSignSymbTables puts the default in its place.
        case ttSignOnly: t->SetTranslationSignTable(TableKey(row.ID, "SGN")); break;
        case ttSignAndSymbol:
            t->SetTranslationSignTable(TableKey(row.ID, "SGN"));
            t->SetTranslationSymbTable(TableKey(row.ID, "SYM"));
            break;
        case ttOneTable:
            // Both settings get the same key, "TT04" for row 4, as one table serves signs and
            // symbols.
            t->SetTranslationSignTable(TableKey(row.ID, ""));
            t->SetTranslationSymbTable(TableKey(row.ID, ""));
            break;
        case ttSwedish:
            // The fixed 36 makes the rows 36, 37 and 38 all point to "TT36SGN" and "TT36SYM".
            t->SetTranslationSignTable(TableKey(36, "SGN"));
            t->SetTranslationSymbTable(TableKey(36, "SYM"));
            break;
        // The user rows have the IDs 17 to 20, so subtracting 16 numbers their tables from 1 to 4.
        case ttUser: t->SetTranslationSignTable(QStringLiteral("USERSGN%1").arg(row.ID - 16)); break;
        }
    }
}

// Walks the list from the start, skips null items and returns the first match, or null when the ID
// is unknown. The pointer refers to the collection's own item, so callers must check it for null
// and not keep it longer than the collection.
const TYClass_TranslationType* TYClass_TranslationTypes::GetTranslationType(qint32 ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_TranslationType* t = Type(i); t && t->TranslationID() == ID) return t;
    return nullptr;
}

QString TYClass_TranslationTypes::GetTypeName(qint32 ID) const
{
    const TYClass_TranslationType* t = GetTranslationType(ID);
    return t ? t->TranslationName() : QString();
}

QString TYClass_TranslationTypes::GetSignTable(qint32 ID) const
{
    const TYClass_TranslationType* t = GetTranslationType(ID);
    return t ? t->TranslationSignTable() : QString();
}

QString TYClass_TranslationTypes::GetSymbTable(qint32 ID) const
{
    const TYClass_TranslationType* t = GetTranslationType(ID);
    return t ? t->TranslationSymbTable() : QString();
}

// Gives a usable name for both tables even if the ID is unknown. Type 3 yields "TT03SGN" for signs
// and, having no symbol table, kDefaultSignTable for symbols.
void TYClass_TranslationTypes::GetSignSymbTables(qint32 ID, QString& SignTable, QString& SymbTable) const
{
    SignTable = GetSignTable(ID);
    SymbTable = GetSymbTable(ID);
    if (SignTable.isEmpty()) SignTable = QLatin1StringView(kDefaultSignTable);
    if (SymbTable.isEmpty()) SymbTable = QLatin1StringView(kDefaultSignTable);
}

qint32 TYClass_TranslationTypes::GetResourceLanguageTranslationType(TResourceLanguage Language) const
{
    // The automatic setting is replaced by the current language before the switch, which has no
    // case for it.
    if (Language == ystr_automatic) Language = CurrentResourceLanguage();
    switch (Language) {
    case ystr_german: return 1;
    case ystr_english: return 5;
    case ystr_dutch: return 2;
    case ystr_france: return 6;
    case ystr_russian: return 22;
    case ystr_portugese: return 8;
    case ystr_spanish: return 31;
    case ystr_polish: return 7;
    case ystr_swedish: return 36;
    // No row has the ID 0, so a look-up with this result finds no type and ends in the defaults of
    // the getters.
    default: return 0;
    }
}

QString TYClass_TranslationTypes::GetCurrentUILanguageSignTable() const
{
    // A language without a type of its own gives ID 0 and therefore an empty name, which the next
    // line replaces by the default table.
    const QString table = GetSignTable(GetResourceLanguageTranslationType(ystr_automatic));
    return table.isEmpty() ? QString::fromLatin1(kDefaultSignTable) : table;
}

TResourceLanguage TYClass_TranslationTypes::GetTranslationTypeResourceLanguage(qint32 ID) const
{
    const TYClass_TranslationType* t = GetTranslationType(ID);
    return t ? t->Language() : ystr_german;
}

TDrawBoreholeOption TYClass_TranslationTypes::GetBoreholeOption(qint32 ID) const
{
    const TYClass_TranslationType* t = GetTranslationType(ID);
    return t ? t->DrawBoreholeOption() : tdbopt_Din;
}

// Types 2 and 9 are the rows with tdbopt_Nen and give 2. Other IDs give 1, unknown ones included,
// because GetBoreholeOption falls back to tdbopt_Din; the width and text alignment below follow
// the same split.
qint32 TYClass_TranslationTypes::GetSignMergeType(qint32 ID) const
{
    return GetBoreholeOption(ID) == tdbopt_Nen ? 2 : 1;
}

qint32 TYClass_TranslationTypes::GetBoreholeLogWide(qint32 ID) const
{
    return GetBoreholeOption(ID) == tdbopt_Nen ? 200 : 100;
}

qint32 TYClass_TranslationTypes::GetBoreholeTextAlign(qint32 ID) const
{
    return GetBoreholeOption(ID) == tdbopt_Nen ? 1 : 3;
}

// Replaces the contents of the list. An entry reads like "Dutch norm [2]" and carries a pointer to
// the type in this collection, so the list must not be used after the collection is gone.
void TYClass_TranslationTypes::GetTypeNames(TQuarvoTextList& List) const
{
    List.clear();
    List.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        if (TYClass_TranslationType* t = Type(i))
            List.append({t->TranslationName() + QStringLiteral(" [") + QString::number(t->TranslationID()) +
                             QLatin1Char(']'),
                         t});
}

void TYClass_TranslationTypes::GetTypeNamesAuto(TQuarvoTextList& List) const
{
    GetTypeNames(List);
    // Put in front only after GetTypeNames, which clears the list. The null pointer tells this
    // entry apart from those that stand for a type.
    List.prepend({QLatin1Char('(') + GetResString(1038) + QLatin1Char(')'), nullptr});
}

// Appends to IDs and keeps what the caller already has in it. ystr_swedish adds 36, 37 and 38;
// ystr_automatic is not resolved here and matches no row of the table.
void TYClass_TranslationTypes::PrepareSearchIDs(TResourceLanguage Language, QList<qint32>& IDs) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_TranslationType* t = Type(i); t && t->Language() == Language)
            IDs.append(t->TranslationID());
}

const TYClass_TranslationTypes& QuarvoTranslationTypeCatalogue()
{
    // The lambda fills the catalogue before the static is set, so callers see it complete. It is
    // handed out as const and lives until the program ends.
    static const QuarvoPtr<TYClass_TranslationTypes> catalogue = [] {
        QuarvoPtr<TYClass_TranslationTypes> c = TY_Quarvo::CreateRoot<TYClass_TranslationTypes>();
        c->PrepareQuarvoTranslationTypes();
        return c;
    }();
    return *catalogue;
}

void InstallQuarvoTranslationTypes()
{
    // The address stays valid after this call because the catalogue is a static object.
    SetQuarvoTranslationTypes(&QuarvoTranslationTypeCatalogue());
}
