// GENDATA_: the general data of a location, read from the first
// general-data structure that holds a non-empty value and written to every
// structure that has the field.
#include "model/objects/TY_QuarvoObject.h"

#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>

namespace {

// Singles out the one field that GENDATA_GetFieldContent accepts from the main table only.
bool IsObjectGUIDField(const QString& AFieldName)
{
    return AFieldName.compare(QLatin1String("QUARVOGUID"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Returns the first record of a general-data table, the only one these methods work with. Null
// means that the type lacks the structure or that no table could be had; ATable is set whenever a
// table was found and is null otherwise.
TYClass_Record* TYClass_QuarvoObject::GENDATA_FindRecord(const QString& ADescriptor, TYClass_Table** ATable)
{
    if (ATable) *ATable = nullptr;
    if (!TABLES_HasDataStructure(ADescriptor)) return nullptr;
    TYClass_Table* table = TABLES_TableNeeded(ADescriptor);
    if (!table) return nullptr;
    if (ATable) *ATable = table;
    // An empty table gets a record filled with default values. Even a plain read through
    // GENDATA_GetFieldContent can therefore add a record, and may return a default as content.
    if (table->GetRecordCount() == 0) {
        TYClass_Record* record = table->TableData()->AppendRecord(1, true);
        table->SetDefaultValues(record);
        return record;
    }
    return table->GetRecord(0);
}

// Walks the structures in order and returns the first non-empty value. If the first structure
// holds "" and the second "5", the result is "5". An empty result does not tell whether the field
// is missing or merely blank.
QString TYClass_QuarvoObject::GENDATA_GetFieldContent(const QString& AFieldName)
{
    const bool guid = IsObjectGUIDField(AFieldName);
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(1)) {
        const int index = s->GetFieldDefs()->FindFieldIndex(AFieldName);
        if (index < 0) continue;
        // The same field in any other table is passed over, even if it is filled and the main
        // table's is empty.
        if (guid && !s->GetDescription()->IsMainTab()) continue;
        const TYClass_Record* record = GENDATA_FindRecord(s->StructureDescriptor());
        const QString value = record ? record->GetValue(index) : QString();
        if (!value.isEmpty()) return value;
    }
    return QString();
}

// A missing field and a blank one both reach the conversion as an empty string, so the caller
// cannot tell them apart. Surrounding blanks are cut off first.
qint32 TYClass_QuarvoObject::GENDATA_GetFieldContentInteger(const QString& AFieldName)
{
    return StrToIntZero(GENDATA_GetFieldContent(AFieldName).trimmed());
}

// Empty content is handed to the conversion as well, so callers must reckon with NaN, as
// GENDATA_HasCoordinates does.
double TYClass_QuarvoObject::GENDATA_GetFieldContentReal(const QString& AFieldName)
{
    return StrToFloatPoint(GENDATA_GetFieldContent(AFieldName));
}

// Returns 0 both for an empty field and for text that is not a date, so 0 has to be read as "no
// date".
double TYClass_QuarvoObject::GENDATA_GetFieldContentDateTime(const QString& AFieldName)
{
    const QString value = GENDATA_GetFieldContent(AFieldName);
    if (value.isEmpty()) return 0;
    try {
        return DMYStrToDateTime(value);
    } catch (const EConvertError&) {
        // Only conversion errors are absorbed; any other exception reaches the caller.
        return 0;
    }
}

// Compares exactly, including case. Asking for empty content is also true for a field that no
// structure has.
bool TYClass_QuarvoObject::GENDATA_HasFieldContent(const QString& AFieldName, const QString& AContent)
{
    return GENDATA_GetFieldContent(AFieldName) == AContent;
}

bool TYClass_QuarvoObject::GENDATA_HasSameFieldContent(const QString& AFieldName, const QString& AContent)
{
    return GENDATA_GetFieldContent(AFieldName).compare(AContent, Qt::CaseInsensitive) == 0;
}

// Finds the first structure that defines the field, whether or not it holds a value.
// GENDATA_GetFieldContent may take its value from a later structure, so the two need not refer to
// the same table. No record is created here.
TYClass_FieldDef* TYClass_QuarvoObject::GENDATA_FindField(const QString& AFieldName,
                                                          TYClass_TableStructure** AStructure) const
{
    if (AStructure) *AStructure = nullptr;
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(1))
        if (TYClass_FieldDef* field = s->GetFieldDefs()->FindFieldDef(AFieldName)) {
            if (AStructure) *AStructure = s;
            return field;
        }
    return nullptr;
}

QString TYClass_QuarvoObject::GENDATA_GetLongName()
{
    return GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
}

QString TYClass_QuarvoObject::GENDATA_GetShortName()
{
    return GENDATA_GetFieldContent(QStringLiteral("SHORTNAME"));
}

// X and Y are looked up independently, so with several structures they can come from different
// tables.
double TYClass_QuarvoObject::GENDATA_GetX()
{
    return GENDATA_GetFieldContentReal(QStringLiteral("XCOORD"));
}

double TYClass_QuarvoObject::GENDATA_GetY()
{
    return GENDATA_GetFieldContentReal(QStringLiteral("YCOORD"));
}

double TYClass_QuarvoObject::GENDATA_GetElevation()
{
    return GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB"));
}

double TYClass_QuarvoObject::GENDATA_GetEndDepth()
{
    return GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDE"));
}

qint32 TYClass_QuarvoObject::GENDATA_GetEPSG()
{
    return GENDATA_GetFieldContentInteger(QStringLiteral("EPSG"));
}

// One axis other than 0 is enough: X 0 with Y 5 counts as coordinates, 0 with 0 does not.
bool TYClass_QuarvoObject::GENDATA_HasCoordinates()
{
    // NaN compares unequal to 0: an object without coordinates counts as having some.
    return GENDATA_GetX() != 0 || GENDATA_GetY() != 0;
}

// Turns the field's value into a symbol number, with 0 for no symbol. Text and draw order are
// reset first, so an early return leaves no values from a previous call.
qint32 TYClass_QuarvoObject::GENDATA_GetSitePlanSymbol(const QString& AFieldName, QString& AText,
                                                       qint32& ADrawOrder)
{
    AText.clear();
    ADrawOrder = 0;
    const TYClass_FieldDef* field = GENDATA_FindField(AFieldName);
    if (!field) return 0;
    const QString value = GENDATA_GetFieldContent(AFieldName);
    if (value.isEmpty()) return 0;
    const QString dictionaryDesc = field->Field_Dic();
    // Without a dictionary the value is itself the symbol number: "12" gives symbol 12, with no
    // text and draw order 0.
    if (dictionaryDesc.isEmpty()) return StrToIntZero(value.trimmed());
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const IQuarvoDictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(dictionaryDesc) : nullptr;
    const IQuarvoDictionaryCode* code = dictionary ? dictionary->SEARCH_SearchCode(value, false) : nullptr;
    if (!code) return 0;
    // Set before the graphic is looked up, so the caller can receive a text together with symbol
    // 0.
    AText = dictionary->SEARCH_DefaultLong(value, false);
    // The symbol is the dictionaries' own code's graphic setting.
    const auto* own = dynamic_cast<const TYClass_DictionaryCode*>(code);
    const TYClass_DictionaryCodeDef* def = own ? own->DefaultCodeDef() : nullptr;
    if (!def) return 0;
    ADrawOrder = def->Graphic()->DrawOrder();
    return def->Graphic()->SymbolNumber();
}

// Writes to every structure that has the field, judging each record on its own. Without AOverride
// only blank values are filled: with "5" in the first table and "" in the second, setting "7"
// changes the second alone, and reading still gives "5". AOnlyUpdated limits the write to records
// already marked as updated.
void TYClass_QuarvoObject::GENDATA_SetFieldContent(const QString& AFieldName, const QString& ANewContent,
                                                   bool AOnlyUpdated, bool AOverride)
{
    bool stored = false;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(1)) {
        const int index = s->GetFieldDefs()->FindFieldIndex(AFieldName);
        if (index < 0) continue;
        TYClass_Table* table = nullptr;
        TYClass_Record* record = GENDATA_FindRecord(s->StructureDescriptor(), &table);
        if (!record) continue;
        if (AOnlyUpdated && record->GetRecordState() != trst_update) continue;
        const QString current = record->GetValue(index);
        // An equal value is skipped before the flags are touched, so storing the same content
        // again does not mark anything as changed.
        if (current == ANewContent || (!AOverride && !current.isEmpty())) continue;
        record->SetValue(index, ANewContent);
        // The record state is what GENDATA_WasChanged looks at, and the table carries its own
        // flag; a write has to set both.
        record->SetRecordState(trst_update);
        table->TableData()->WasUpdateC = true;
        stored = true;
    }
    // Runs once after the loop, however many tables were written, and not at all if none was.
    if (stored) TABLES_CheckSetLocRegUpdate(AFieldName);
}

void TYClass_QuarvoObject::GENDATA_SetFieldContentInteger(const QString& AFieldName, qint32 AValue,
                                                          bool AOverride)
{
    GENDATA_SetFieldContent(AFieldName, QString::number(AValue), false, AOverride);
}

// The flag comes before the value, unlike in the integer version. Bool and double convert into
// each other implicitly, so the compiler does not object to swapped arguments.
void TYClass_QuarvoObject::GENDATA_SetFieldContentReal(const QString& AFieldName, bool AOverride,
                                                       double AValue)
{
    GENDATA_SetFieldContent(AFieldName, FloatToStrGeneralPoint(AValue), false, AOverride);
}

// The long name is kept in up to three places, which have to stay equal: the LONGNAME field, the
// name inside the class data if there is any, and ANAME for SEP3 objects.
void TYClass_QuarvoObject::GENDATA_SetLongName(const QString& AText)
{
    GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AText, false, true);
    if (TYClass_Table* table = GENDATA_GetQuarvoClassTable())
        table->GetTableClassData()->GObjectClassData_SetName(AText);
    if (IsSEP3()) GENDATA_SetFieldContent(QStringLiteral("ANAME"), AText, false, true);
}

bool TYClass_QuarvoObject::GENDATA_BuildTableStructure(TYClass_TableStructure& AStructure) const
{
    return QuarvoObjectDefinitions()->GeneralDataBuildTableStructure(ObjectDescriptor(), AStructure);
}

// Fills the record by field name from the general data. Fields unknown there become empty, and the
// values may stem from several structures. The record must follow the field order of ATable.
void TYClass_QuarvoObject::GENDATA_BuildRecord(const TYClass_Table& ATable, TYClass_Record& ARecord)
{
    ARecord.Clear();
    const TYClass_FieldDefs* fields = ATable.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        ARecord.SetValue(i, GENDATA_GetFieldContent(fields->GetFieldName(i)));
}

// Skips empty values, so this overload can fill or replace content but never blank it.
void TYClass_QuarvoObject::GENDATA_UpdateRecord(const TYClass_Table& ATable, const TYClass_Record& ARecord,
                                                bool AOverride)
{
    const TYClass_FieldDefs* fields = ATable.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i) {
        const QString value = ARecord.GetValue(i);
        if (!value.isEmpty()) GENDATA_SetFieldContent(fields->GetFieldName(i), value, false, AOverride);
    }
}

// Unlike the overload that takes the table first, this one always overrides and also writes empty
// values, which clears the fields. A null list means all fields, while a list without entries
// means none.
void TYClass_QuarvoObject::GENDATA_UpdateRecord(const TYClass_Record& ARecord, const TYClass_Table& ATable,
                                                const TYClass_IDList* AFieldList)
{
    const TYClass_FieldDefs* fields = ATable.FieldDefs();
    if (AFieldList) {
        for (int k = 0; k < AFieldList->Count(); ++k) {
            const qint32 i = AFieldList->GetID(k);
            // IDs are field indexes of ATable; those outside its range are ignored.
            if (i >= 0 && i < fields->Count())
                GENDATA_SetFieldContent(fields->GetFieldName(i), ARecord.GetValue(i), false, true);
        }
        return;
    }
    for (int i = 0; i < fields->Count(); ++i)
        GENDATA_SetFieldContent(fields->GetFieldName(i), ARecord.GetValue(i), false, true);
}

// Only the first record is transferred; with an empty table nothing is written, so existing
// content is not cleared.
void TYClass_QuarvoObject::GENDATA_UpdateRecord(const TYClass_Table& ATable, const TYClass_IDList* AFieldList)
{
    if (ATable.GetRecordCount() > 0) GENDATA_UpdateRecord(*ATable.GetRecord(0), ATable, AFieldList);
}

// Looks only at tables that can be found and at their first record. It does not go through
// GENDATA_FindRecord, so asking adds no record.
bool TYClass_QuarvoObject::GENDATA_WasChanged() const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(1)) {
        const TYClass_Table* table = TABLES_FindTable(s->StructureDescriptor());
        if (table && table->GetRecordCount() > 0 && table->GetRecord(0)->GetRecordState() == trst_update)
            return true;
    }
    return false;
}

void TYClass_QuarvoObject::GENDATA_SetDefaults(const TYClass_ObjectTypeDefinitions& ASource)
{
    for (const TYClass_TableStructure* s : ObjectTypeCoreStructures(1)) {
        const QString descriptor = s->StructureDescriptor();
        TYClass_Table* table = TABLES_FindTable(descriptor);
        const TYClass_TableStructure* source = ASource.FindDefinitionsCoreStructure(descriptor);
        if (!table || !source) continue;
        // Must precede GENDATA_FindRecord, which fills a newly added record from these defaults.
        table->FieldDefs()->AssignDefaultValues(source->GetFieldDefs());
        TYClass_Record* record = GENDATA_FindRecord(descriptor);
        if (!record) continue;
        if (table->SetDefaultValues(record)) Runtime.LocRegUpdate = true;
        // Set even if no value changed, so GENDATA_WasChanged reports true afterwards.
        record->SetRecordState(trst_update);
    }
}

bool TYClass_QuarvoObject::GENDATA_IsQuarvoClass(QString* ADescriptor) const
{
    return QuarvoObjectDefinitions()->ObjectType_GeneralDataQuarvoClass(ObjectDescriptor(), ADescriptor);
}

// Returns the table only if the type has a class descriptor, the table is found and its class data
// is not empty. Callers therefore use GetTableClassData without a further check.
TYClass_Table* TYClass_QuarvoObject::GENDATA_GetQuarvoClassTable() const
{
    QString descriptor;
    if (!GENDATA_IsQuarvoClass(&descriptor)) return nullptr;
    TYClass_Table* table = TABLES_FindTable(descriptor);
    return table && !table->EmptyTableClassData() ? table : nullptr;
}

// Marks the table as changed and sets the version in its class data; for objects without such a
// table it does nothing.
void TYClass_QuarvoObject::GENDATA_SetQuarvoClassTableUpdated()
{
    if (TYClass_Table* table = GENDATA_GetQuarvoClassTable()) {
        table->TableData()->WasUpdateC = true;
        table->GetTableClassData()->GObjectClassData_SetVersion();
    }
}

// The object's own state is asked first, then the project's. Without a parent database only the
// object's own state counts.
bool TYClass_QuarvoObject::GENDATA_ObjectReadOnly() const
{
    if (ObjectReadOnly()) return true;
    TYClass_Database* database = GetParentDatabase();
    return database && database->PROJECT_IsReadOnly(ProjectID());
}

bool TYClass_QuarvoObject::GENDATA_ReadOnly() const
{
    if (GENDATA_ObjectReadOnly()) return true;
    // Without a general-data structure nothing more forbids editing.
    const TYClass_TableStructure* general = TABLES_FindGenDataStructure();
    return general && !general->GetDescription()->AllowEdit();
}

// With no general-data structure inserting is allowed, in line with GENDATA_ReadOnly, where a
// missing structure forbids nothing either.
bool TYClass_QuarvoObject::GENDATA_MainTableAllowInsertRecord() const
{
    const TYClass_TableStructure* general = TABLES_FindGenDataStructure();
    return !general || general->GetDescription()->AllowInsertRecord();
}

bool TYClass_QuarvoObject::GENDATA_HasUnvisibleTable() const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(1))
        if (s->GetDescription()->UnVisible()) return true;
    return false;
}

// Slides a window of four characters over positions 0 to 2 and returns the first that is a
// non-zero number. "AB1234" fails with "AB12" and "B123" and gives 1234; "12345" already gives
// 1234 at position 0. 0 means that none was found.
qint32 TYClass_QuarvoObject::GENDATA_CHECK_GETTK25PRJID(const QString& AProjectID)
{
    for (int position = 0; position < 3; ++position) {
        const QString part = AProjectID.mid(position, 4);
        // Near the end mid returns fewer characters, and later positions would be shorter still.
        if (part.size() != 4) break;
        bool ok = false;
        const qint32 value = part.toInt(&ok);
        // toInt also accepts signs and surrounding blanks, so "+123" would pass as a number
        // without this check.
        const bool digits = std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        if (ok && digits && value != 0) return value;
    }
    return 0;
}

// A project ID without a sheet number has nothing to compare and passes.
bool TYClass_QuarvoObject::GENDATA_CHECK_TK25PRJID(const QString& AProjectID)
{
    const qint32 sheet = GENDATA_CHECK_GETTK25PRJID(AProjectID);
    return sheet == 0 || QString::number(sheet) == GENDATA_GetFieldContent(QStringLiteral("TK25"));
}

// True means that no other entry with this archive number was counted in the project, or that
// there was nothing to check: no database connection or no number.
bool TYClass_QuarvoObject::GENDATA_CHECK_VEKTARNUM(const QString& ARegisterTableName, bool AExcludeOwnObject)
{
    TYClass_Database* database = GetParentDatabase();
    if (!database || !database->YDODatabase()) return true;
    const QString number = GENDATA_GetFieldContent(QStringLiteral("ARNUM"));
    if (number.isEmpty()) return true;
    TYDOBASDatabase* connection = database->YDODatabase();
    QVariantMap params;
    // The project condition receives the same map, so its parameters must travel with the text up
    // to the count below.
    QString condition = connection->SQL_GetProjectIDCondition(ProjectID(), params);
    // The archive number is data: it is bound, never written into the text.
    condition += QStringLiteral(" AND (ARNUM = :ARNUM)");
    params.insert(QStringLiteral("ARNUM"), number);
    // An object already in the register would otherwise count its own entry and report its number
    // as taken.
    if (AExcludeOwnObject) {
        condition += QStringLiteral(" AND (LOCID <> :OWNLOCID)");
        params.insert(QStringLiteral("OWNLOCID"), qint64(ObjectID()));
    }
    return connection->GetRecordCountPrefix(QStringLiteral("LOC_") + ARegisterTableName,
                                            QStringLiteral("ARNUM"), condition, params) == 0;
}
