// Tables as the editing form of dictionaries and collections: dictionaries
// built and refreshed from rows, a dictionary's editing table, collection
// items to rows and back, and the GUID check before a transfer.
#include "data/tables/exchange/Quarvo_DictionaryExchange.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <vector>

namespace {

// Stays null until an exchange is installed. The pointer is used without ownership, so the
// installed object must live until it is replaced or uninstalled.
IQuarvoDictionaryExchange* GExchange = nullptr;

// The dictionaries whose long texts carry their norm text in parentheses.
constexpr const char* NormInLongTextDictionaries[] = {"DM30192", "KT30192"};

// Cuts white space at the end only: "  A1 " becomes "  A1". Text of blanks alone becomes empty,
// which DICTIONARY_FillFromTable relies on to skip such rows.
QString RightTrimmed(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1).isSpace())
        --n;
    return Text.left(n);
}

// Without installed translation types the number itself is taken as the resource language.
QString LanguageName(quint16 TranslationType)
{
    const IQuarvoTranslationTypes* types = QuarvoTranslationTypes();
    const TResourceLanguage language = types ? types->GetTranslationTypeResourceLanguage(TranslationType)
                                             : TResourceLanguage(TranslationType);
    return GetResString(TYClass_StringResources::GetLanguageNameResourceID(language));
}

// A condition written for the dictionary's table in SQL may qualify its
// fields ("T.KIND", "DICROWS.KIND"); it is evaluated on the rows read, whose
// fields are unqualified. The qualifier of a name that is a field of the
// rows goes; texts in single quotes stay as they are.
QString WithoutFieldQualifiers(const QString& Condition, const TYClass_FieldDefs* Fields)
{
    if (!Fields || !Condition.contains(QLatin1Char('.'))) return Condition;
    static const QRegularExpression qualified(
        QStringLiteral("\\b[A-Za-z_][A-Za-z0-9_]*\\.([A-Za-z_][A-Za-z0-9_]*)\\b"));
    QString result;
    // Splitting at the quotes puts quoted text at the odd indexes: "T.KIND = 'A.B'" gives "T.KIND
    // = ", "A.B" and "". A doubled quote inside a text adds an empty even part, so the alternation
    // still holds.
    const QStringList parts = Condition.split(QLatin1Char('\''));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) result += QLatin1Char('\'');
        if (i % 2 == 1) {
            result += parts.at(i);
            continue;
        }
        QString part = parts.at(i);
        qsizetype from = 0;
        QRegularExpressionMatch m;
        while ((m = qualified.match(part, from)).hasMatch()) {
            // The replacement shortens the text, so the search goes on from an offset in the new
            // text: "DICROWS.KIND = 1" becomes "KIND = 1" and continues at 4. Moving on in both
            // branches also keeps the loop from finding the same name forever.
            if (Fields->FindFieldIndex(m.captured(1)) >= 0) {
                part.replace(m.capturedStart(), m.capturedLength(), m.captured(1));
                from = m.capturedStart() + m.capturedLength(1);
            } else {
                from = m.capturedEnd();
            }
        }
        result += part;
    }
    return result;
}

// Empty pieces are dropped and the order is kept: "A, ,B," gives "A" and "B". Repeated entries
// stay, so callers that need distinct ones check for themselves.
QStringList SplitTrimmed(const QString& Text)
{
    QStringList parts;
    for (const QString& p : Text.split(QLatin1Char(','))) {
        const QString t = p.trimmed();
        if (!t.isEmpty()) parts << t;
    }
    return parts;
}

// A parameter content whose trailing blank would be lost in the grid is marked with "'".
QString ParamContent(const QString& Content)
{
    return Content.endsWith(QLatin1Char(' ')) ? Content + QLatin1Char('\'') : Content;
}

}  // namespace

void SetQuarvoDictionaryExchange(IQuarvoDictionaryExchange* Exchange)
{
    GExchange = Exchange;
}

IQuarvoDictionaryExchange* QuarvoDictionaryExchange()
{
    return GExchange;
}

// ---- Dictionaries from rows ----------------------------------------------------------------------------

void TYClass_Table::DICTIONARY_FillFromTable(IQuarvoEditDictionary* ADictionary, bool AReadNorm) const
{
    // Fields are read by position: 0 is the code, 1 the long text and 2 the norm text, the last
    // only with AReadNorm. Codes are added row by row, so an exception leaves those of the earlier
    // rows in the dictionary.
    if (!ADictionary) return;
    QSet<QString> codes, longs;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        const QString code = RightTrimmed(row->GetValue(0));
        QString longText = RightTrimmed(row->GetValue(1));
        const QString norm = AReadNorm ? RightTrimmed(row->GetValue(2)) : QString();
        // Incomplete rows go before the duplicate checks, so a code without a long text may repeat
        // without an error.
        if (code.isEmpty() || longText.isEmpty()) continue;
        if (codes.contains(code)) throw EQuarvoError::CreateResFmt(1740, {code});
        codes.insert(code);
        // A long text must be unique within the dictionary. If "Red" is taken, the row with code
        // "B2" gets "Red [B2]"; the error comes only if an earlier row already holds that text
        // too.
        if (longs.contains(longText)) {
            longText += QStringLiteral(" [") + code + QLatin1Char(']');
            if (longs.contains(longText))
                throw EQuarvoError::CreateResFmt(1742, {LanguageName(ADictionary->Language()), longText});
        }
        longs.insert(longText);
        ADictionary->CODE_Add(code, longText, norm);
    }
}

// Looks among the loaded dictionaries first, then builds the dictionary from this table's rows as
// its registration item describes. Returns null when there is no exchange, no item, an item that
// is not a database dictionary, or no run-time dictionary could be made.
IQuarvoEditDictionary*
TYClass_Table::DICTIONARY_LoadDatabaseDictionary(const QString& ADictionaryDescriptor) const
{
    IQuarvoDictionaryExchange* exchange = QuarvoDictionaryExchange();
    if (!exchange) return nullptr;
    // A loaded dictionary is returned as it stands; later changes to this table's rows do not
    // reach it here.
    if (IQuarvoEditDictionary* loaded = exchange->GetLoadedDictionary(ADictionaryDescriptor)) return loaded;
    TDictionaryRegistrationItemInfo item;
    if (!exchange->GetRegistrationItemByDescriptor(ADictionaryDescriptor, item) || !item.IsDatabaseDictionary)
        return nullptr;
    // Held locally until it is filled, so an exception on the way, such as a duplicate code,
    // discards it and no half-filled dictionary is registered.
    std::unique_ptr<IQuarvoEditDictionary> dictionary = exchange->CreateRuntimeDictionary(item);
    if (!dictionary) return nullptr;

    const int codeField = FindFieldIndex(item.CodeField);
    const int longField = FindFieldIndex(item.LongField);
    const int normField = item.NormField.isEmpty() ? -1 : FindFieldIndex(item.NormField);
    // Code and long text fields are both required; if either is missing, the dictionary is still
    // registered, but without codes from this table. The norm field is optional.
    if (codeField >= 0 && longField >= 0) {
        // A scratch table brings the chosen fields into the positions DICTIONARY_FillFromTable
        // expects, so the order CODE, LONG, NORM must not change.
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_FieldDefs* fields = rows->TableStructure()->GetFieldDefs();
        fields->AddField(QStringLiteral("CODE"), QStringLiteral("C"), 254, 0);
        fields->AddField(QStringLiteral("LONG"), QStringLiteral("C"), 254, 0);
        fields->AddField(QStringLiteral("NORM"), QStringLiteral("C"), 254, 0);
        // The condition is prepared once and evaluated per row; a row for
        // which it cannot be evaluated does not satisfy it.
        QString prepared;
        int_OpParams elements;
        // Stands outside the per-row try block: an exception while preparing the condition ends
        // the whole load, whereas one while evaluating it only drops that row.
        if (!item.Condition.isEmpty())
            PrepareRecordSelection(FieldDefs(), quarft_Text,
                                   WithoutFieldQualifiers(item.Condition, FieldDefs()), prepared, elements);
        for (int i = 0; i < GetRecordCount(); ++i) {
            const TYClass_Record* row = GetRecord(i);
            if (!item.Condition.isEmpty()) {
                bool hadEmpty = false, satisfied = false;
                try {
                    satisfied =
                        EvaluatePreparedSelection(prepared, elements, row, QString(), nullptr, false, false,
                                                  hadEmpty, QLatin1Char('%'), QLatin1Char('_'));
                } catch (const EPlatformError&) {
                    satisfied = false;
                }
                if (!satisfied) continue;
            }
            TYClass_Record* copy = rows->AppendRecord();
            // Trimmed at both ends, so leading blanks, which DICTIONARY_FillFromTable alone would
            // keep, do not make two codes differ.
            copy->SetValue(0, row->GetValue(codeField).trimmed());
            copy->SetValue(1, row->GetValue(longField).trimmed());
            if (normField >= 0) copy->SetValue(2, row->GetValue(normField).trimmed());
        }
        rows->DICTIONARY_FillFromTable(dictionary.get(), normField >= 0);
    }
    dictionary->SortCodes();
    // Ownership passes to the loaded dictionaries; the caller gets a pointer it must not delete.
    return exchange->AddLoadedDictionary(std::move(dictionary));
}

// Brings an existing dictionary in line with the rows: known codes are updated in place, new ones
// added, and codes without a row removed at the end. A negative ANormTextIdx or ACategoriesIdx
// means the table has no such field. An exception midway keeps the changes of earlier rows but
// skips the removal and the final refresh.
void TYClass_Table::Dictionary_RefreshCodes(IQuarvoEditDictionary* ADictionary, int ACodeTextIdx,
                                            int ALongTextIdx, int ANormTextIdx, int ACategoriesIdx,
                                            qint32 ADefaultCodeBaseOptions,
                                            const QString& AInputCategoriesCodes, bool ASEP3JUV,
                                            QStringList* AErrors) const
{
    if (!ADictionary) return;
    const QStringList allowed = SplitTrimmed(AInputCategoriesCodes);
    bool normInLong = false;
    for (const char* d : NormInLongTextDictionaries)
        if (ADictionary->Descriptor().compare(QLatin1String(d), Qt::CaseInsensitive) == 0) normInLong = true;
    QSet<QString> seen;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        const QString code = row->GetValue(ACodeTextIdx);
        // Field 4 is a fixed position here, unlike the indexes passed in. A row skipped at this
        // point does not enter the seen codes, so a code that exists only through such rows is
        // removed by the last loop.
        if (ASEP3JUV && (code.isEmpty() || code.contains(QLatin1Char('.')) ||
                         (ADictionary->GetIsSEP() && row->GetValueEmpty(4))))
            continue;
        // With ASEP3JUV the first row of a code wins and later ones are ignored; otherwise a
        // repeated code is an error.
        if (seen.contains(code)) {
            if (ASEP3JUV) continue;
            throw EQuarvoError::CreateResFmt(1740, {code});
        }
        seen.insert(code);
        QString longText = row->GetValue(ALongTextIdx);
        if (longText.isEmpty()) throw EQuarvoError::CreateResFmt(1737, {ADictionary->Descriptor()});
        const QString norm = ANormTextIdx >= 0 ? row->GetValue(ANormTextIdx) : QString();

        // The search is exact, so a row "a1" does not update a code "A1" but creates a new one.
        IQuarvoEditDictionaryCode* entry = ADictionary->SEARCH_SearchCode(code, false);
        if (!entry) {
            entry = ADictionary->CODE_New(code, ADefaultCodeBaseOptions);
            ADictionary->SortCodes();
        }
        // "Red" with norm "RD" becomes "Red (RD)". This comes before the comparison with the
        // stored text, so that an unchanged row is recognised as unchanged.
        if (normInLong && !norm.isEmpty()) longText += QStringLiteral(" (") + norm + QLatin1Char(')');
        if (entry->DefaultLong() != longText) {
            // The entry's own text is cleared and the index rebuilt before the search, so that it
            // does not find the entry's old text. The rebuild also takes in the texts set for
            // earlier rows, which are stored below without one.
            entry->SetDefaultLong(QString());
            ADictionary->RebuildLongTextIndex();
            // If another code already has "Red", this one becomes "Red [RD]" with norm "RD", or
            // "Red [B2]" with code "B2" and no norm.
            if (IQuarvoEditDictionaryCode* other = ADictionary->SEARCH_CodeByDefaultLong(longText);
                other && other != entry)
                longText += QStringLiteral(" [") + (norm.isEmpty() ? code : norm) + QLatin1Char(']');
        }
        entry->SetDefaultLong(longText);
        entry->SetDefaultNorm(norm);

        if (ACategoriesIdx >= 0) {
            // Categories are only ever added: "A,B" with a row's "B, C" gives "A,B,C". Clearing
            // the field in the row removes nothing.
            QStringList categories = SplitTrimmed(entry->Categories());
            QString added = row->GetValue(ACategoriesIdx);
            added.remove(QLatin1Char(' '));
            for (const QString& c : SplitTrimmed(added))
                if (!categories.contains(c)) categories << c;
            entry->SetCategories(categories.join(QLatin1Char(',')));
        }
        // Checks the merged categories, including those the code had before. An unknown one is
        // reported once per message text but stays on the code; an empty allowed list reports
        // every category found.
        if (AErrors)
            for (const QString& c : SplitTrimmed(entry->Categories()))
                if (!allowed.contains(c)) {
                    const QString message = GetResStringFmt(9319, {c});
                    if (!AErrors->contains(message)) *AErrors << message;
                }
    }
    // Runs from the end so that removing a code does not shift the indexes still to be visited. A
    // table without rows empties the dictionary.
    for (int i = ADictionary->CodeCount() - 1; i >= 0; --i) {
        IQuarvoEditDictionaryCode* entry = ADictionary->CodeAt(i);
        if (!seen.contains(entry->Code())) ADictionary->FreeCode(entry);
    }
    ADictionary->REFRESH_CodesRuntimes();
}

// Adds fields and rows to this table, which must have no fields yet, because values are written by
// fixed position: 0 code, 1 database code, 2 options, 3 main long text, from 4 the further
// languages, then the type columns. Rows come in the order codes, parameters, type parameters.
void TYClass_Table::Dictionary_BuildTable(const IQuarvoEditDictionary* ADictionary, bool AForDictionaryEdit)
{
    if (!ADictionary) return;
    TYClass_FieldDefs* fields = GetTableStructure()->GetFieldDefs();
    const quint16 main = ADictionary->Language();
    QList<quint16> further;
    // The main language has its own column 3, so it is left out here; the order of this list fixes
    // the columns from 4 on.
    for (quint16 language : ADictionary->CodeLanguages())
        if (language != main && !further.contains(language)) further << language;
    const QList<TDictionaryTypeParamInfo> typeParams = ADictionary->TypeParams();
    const bool typeColumns = !AForDictionaryEdit && !typeParams.isEmpty();

    TYClass_FieldDef* code = fields->AddField(QStringLiteral("CODE_INP"), QStringLiteral("C"), 80, 0);
    code->SetField_Long(GetResString(1778));
    code->SetIsRequired(true);
    code->SetField_Fmt(QStringLiteral("30"));
    fields->AddField(QStringLiteral("CODE_DB"), QStringLiteral("C"), 80, 0)
        ->SetField_Long(GetResString(1779));
    fields->AddField(QStringLiteral("CODE_OPT"), QStringLiteral("N"), 10, 0)
        ->SetField_Long(GetResString(1367));
    TYClass_FieldDef* mainField =
        fields->AddField(QStringLiteral("CODE_L%1").arg(main), QStringLiteral("C"), 254, 0);
    mainField->SetField_Long(LanguageName(main));
    mainField->SetIsRequired(true);
    for (quint16 language : further)
        fields->AddField(QStringLiteral("CODE_L%1").arg(language), QStringLiteral("C"), 254, 0)
            ->SetField_Long(LanguageName(language));
    // With two further languages in columns 4 and 5, the type columns are 6, 7 and 8.
    const int typeField = 4 + int(further.size());
    if (typeColumns)
        for (int k = 1; k <= 3; ++k)
            fields->AddField(QStringLiteral("CODE_TYP%1").arg(k), QStringLiteral("C"), 254, 0);

    for (int i = 0; i < ADictionary->CodeCount(); ++i) {
        IQuarvoEditDictionaryCode* entry = ADictionary->CodeAt(i);
        TYClass_Record* row = AppendRecord();
        row->QuarvoTag = entry->QuarvoObject();
        row->SetValue(0, entry->Code());
        if (!entry->Comment().isEmpty())
            if (TMEMClass_MesValueExtension* ext = row->GetValueExtWrite(0))
                ext->SetMesComment(entry->Comment());
        row->SetValue(1, entry->DBCode());
        row->SetValueInt(2, entry->Options());
        row->SetValue(3, entry->DefaultLong());
        for (int l = 0; l < further.size(); ++l)
            row->SetValue(4 + l, entry->LongText(further.at(l)));
        if (typeColumns)
            for (int k = 0; k < 3; ++k)
                row->SetValue(typeField + k, entry->TypeNames(k));
    }
    for (const TDictionaryParamInfo& param : ADictionary->Params()) {
        TYClass_Record* row = AppendRecord();
        row->QuarvoTag = param.Tag;
        row->SetValue(0, param.Name);
        // These parameters keep their content without the trailing mark. It goes to the options
        // column, or to the main text column when the table is for editing the dictionary.
        if (param.Name.startsWith(QLatin1String("$TRNUMB")))
            row->SetValue(AForDictionaryEdit ? 3 : 2, param.DefaultContent);
        else
            row->SetValue(3, ParamContent(param.DefaultContent));
        // The contents are matched to the columns by position alone, so their order must be that
        // of the further languages, and there must be no more of them than such columns.
        for (int l = 0; l < param.LanguageContents.size(); ++l)
            row->SetValue(4 + l, ParamContent(param.LanguageContents.at(l)));
    }
    for (const TDictionaryTypeParamInfo& type : typeParams) {
        TYClass_Record* row = AppendRecord();
        row->QuarvoTag = type.Tag;
        row->SetValue(0, QStringLiteral("$TYP%1").arg(type.Number));
        row->SetValueInt(2, type.Word3);
        row->SetValue(3, type.String2);
        if (typeColumns)
            for (int k = 0; k < 3; ++k)
                row->SetValue(typeField + k, type.TypeNames[k]);
    }
}

// ---- Collections ---------------------------------------------------------------------------------------

namespace {

// Being noreturn, it can end the default branches below without a return value or a fall-through.
[[noreturn]] void UndefinedPropertyType()
{
    throw EPlatformError(QStringLiteral("TY_Table: PropertyType undefined"));
}

// The property's type tag picks the form of the cell. PropertyFromRecord must handle the same tags
// in the same form, or values do not survive the way back.
void PropertyToRecord(const TY_Property& Property, TYClass_Record* Row, int Field)
{
    switch (Property.Tag()) {
    case ptString:
    case ptMemo: Row->SetValue(Field, Property.AsString()); return;
    case ptDateTime:
    case ptReal: Row->SetValueReal(Field, Property.AsDouble()); return;
    case ptInt16:
    case ptInt32:
    case ptByte:
    case ptWord16: Row->SetValueInt(Field, qint32(Property.AsInt64())); return;
    // Values above 2147483647, such as 3000000000, do not fit a qint32, while a double holds every
    // 32-bit value exactly.
    case ptWord32: Row->SetValueReal(Field, double(Property.AsInt64()), 0); return;
    default: UndefinedPropertyType();
    }
}

void PropertyFromRecord(TY_Property& Property, const TYClass_Record* Row, int Field)
{
    switch (Property.Tag()) {
    case ptString:
    case ptMemo: Property.SetVariantValue(TY_Variant(Row->GetValue(Field))); return;
    case ptDateTime:
    case ptReal: Property.SetVariantValue(TY_Variant(Row->GetValueRealZero(Field))); return;
    case ptInt16:
    case ptInt32:
    case ptByte:
    case ptWord16: Property.SetVariantValue(TY_Variant(Row->GetValueInt(Field))); return;
    case ptWord32: {
        // A 32-bit word travels as a real without decimals.
        const double v = std::round(Row->GetValueRealZero(Field));
        // A value outside the range of the word becomes 0: both -1 and 4294967296 do, as does a
        // NaN, since its comparisons are false.
        Property.SetVariantValue(TY_Variant(v >= 0 && v <= 4294967295.0 ? v : 0.0));
        return;
    }
    default: UndefinedPropertyType();
    }
}

}  // namespace

// The property at index q of AProperties goes to field q, so the table needs its fields in that
// order beforehand. A property an item lacks leaves its cell unwritten.
void TYClass_Table::CollectionClassToTable(TY_Quarvo* AQuarvoCollectionClass,
                                           const QList<quint8>& AProperties)
{
    if (!AQuarvoCollectionClass) return;
    for (int i = 0; i < AQuarvoCollectionClass->Count(); ++i) {
        TY_Quarvo* item = AQuarvoCollectionClass->AtQuarvo(i);
        if (!item) break;
        TYClass_Record* row = AppendRecord();
        for (int q = 0; q < AProperties.size(); ++q)
            if (const TY_Property* property = item->GetProperty(AProperties.at(q)))
                PropertyToRecord(*property, row, q);
        // Runs after the listed properties, so the hook sees them in the row; items without the
        // interface are passed over.
        if (auto* hook = dynamic_cast<IQuarvoCollectionRecordItem*>(item)) hook->CollectionItemToRecord(row);
        // The tag lets CollectionTableToClass start from this item, so it must stay alive as long
        // as the row refers to it.
        row->QuarvoTag = item;
    }
}

// Replaces the whole content of the collection with one item per row, in row order; deleted rows
// thereby drop their items. AProperties must match the fields as in CollectionClassToTable.
void TYClass_Table::CollectionTableToClass(TY_Quarvo* AQuarvoCollectionClass,
                                           const QList<quint8>& AProperties)
{
    if (!AQuarvoCollectionClass) return;
    const TY_ClassInfo* itemClass = AQuarvoCollectionClass->CollectionClassType();
    if (!itemClass) return;
    // The new items are all made before the collection changes, so that a
    // failing row leaves the collection as it was.
    QuarvoPtr<TYClass_QuarvoCollection> items = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        const TY_Quarvo* tag = row->QuarvoTag;
        // Copying the tagged item keeps the properties that have no field in the table. A row
        // without a tag, or with one of another class, starts from a new item.
        QuarvoPtr<TY_Quarvo> item =
            tag && tag->IsClassType(*itemClass) ? tag->CreateCopy() : TY_Quarvo::CreateRoot(*itemClass);
        for (int q = 0; q < AProperties.size(); ++q)
            if (TY_Property* property = item->GetProperty(AProperties.at(q)))
                PropertyFromRecord(*property, row, q);
        if (auto* hook = dynamic_cast<IQuarvoCollectionRecordItem*>(item.get()))
            hook->CollectionItemFromRecord(row);
        items->Insert(std::move(item));
    }
    // Must come after all copying, since the tags may point to the very items freed here. They are
    // not to be used again until the last loop sets them anew.
    AQuarvoCollectionClass->FreeAll();
    // Taken from the end: each removal from the front moved all the rest.
    std::vector<QuarvoPtr<TY_Object>> taken;
    taken.reserve(size_t(items->Count()));
    while (items->Count() > 0)
        taken.push_back(items->AtDelete(items->Count() - 1));
    // Items A, B, C were taken as C, B, A; walking backwards inserts them in their row order
    // again.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        AQuarvoCollectionClass->Insert(std::move(*it));
    // Row i gets item i, which holds because each row produced exactly one item and the collection
    // keeps the order of insertion.
    for (int i = 0; i < GetRecordCount(); ++i)
        GetRecord(i)->QuarvoTag = AQuarvoCollectionClass->AtQuarvo(i);
}

// ---- GUIDs ----------------------------------------------------------------------------------------------

bool TYClass_Table::QuarvoGUIDSOK(const TYClass_Table* ASourceTable, TYClass_CopyGUIDsDiffs* ADiffs) const
{
    // True means that no conflict was found. A GUID present in both tables counts as one even if
    // the names agree; the names only serve the report.
    if (!ASourceTable) return true;
    const auto both = [&](const QString& Name) {
        return FindFieldIndex(Name) >= 0 && ASourceTable->FindFieldIndex(Name) >= 0;
    };
    quint8 mode = 0;
    QString nameField;
    // The name field must exist in both tables, and LONGNAME goes before PRJ_NAME. With neither in
    // common the tables are not compared at all.
    if (both(QStringLiteral("LONGNAME"))) {
        mode = 1;
        nameField = QStringLiteral("LONGNAME");
    } else if (both(QStringLiteral("PRJ_NAME"))) {
        nameField = QStringLiteral("PRJ_NAME");
    } else {
        return true;
    }
    const QString guidField = QStringLiteral("QUARVOGUID");
    QuarvoPtr<TYClass_CopyGUIDsDiffs> candidates = TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>();
    // Points into the candidates, which own the entries and must outlive this index.
    QHash<QString, TYClass_CopyGUIDsDiff*> byGuid;
    const int ownGuid = FindFieldIndex(guidField);
    const int ownName = FindFieldIndex(nameField);
    for (int i = 0; i < GetRecordCount(); ++i) {
        const QString guid = GetRecord(i)->GetValue(ownGuid);
        // Rows without a GUID never enter the index, so empty GUIDs in the source match nothing
        // either.
        if (guid.isEmpty()) continue;
        auto* diff = candidates->Insert(TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiff>());
        diff->SetTypeObject(mode);
        diff->SetGUID(guid);
        diff->SetDestName(GetRecord(i)->GetValue(ownName));
        // Of several rows with the same GUID only the first can be marked as equal, so the GUID is
        // reported once.
        if (!byGuid.contains(guid)) byGuid.insert(guid, diff);
    }
    const int sourceGuid = ASourceTable->FindFieldIndex(guidField);
    const int sourceName = ASourceTable->FindFieldIndex(nameField);
    for (int i = 0; i < ASourceTable->GetRecordCount(); ++i) {
        const TYClass_Record* row = ASourceTable->GetRecord(i);
        TYClass_CopyGUIDsDiff* diff = byGuid.value(row->GetValue(sourceGuid));
        if (!diff) continue;
        // If the source repeats a GUID, the name of its last row remains.
        diff->SetSourceName(row->GetValue(sourceName));
        diff->SetIsEqualGUID(true);
    }
    bool ok = true;
    for (int i = 0; i < candidates->Count(); ++i) {
        auto* diff = candidates->At<TYClass_CopyGUIDsDiff>(i);
        if (!diff->IsEqualGUID()) continue;
        ok = false;
        // Copied because the candidates are destroyed on return. The entries are added to whatever
        // ADiffs already holds; with null only the result tells of the conflict.
        if (ADiffs) ADiffs->Insert(diff->CreateCopy());
    }
    return ok;
}
