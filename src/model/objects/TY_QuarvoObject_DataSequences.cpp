// DATASEQ_: the data sequences of a location, registered in the table of
// type 10 (SNDID at field 2, SNDNAME at 3) and valued in their temporary
// tables "SOND" + ID (the category of data sequences), written back into
// the table of type 11 (SNDID 2, DEPTH 3, SNDVALUE 4) before a save.
#include "model/objects/TY_QuarvoObject.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Index 3 is used twice: it is the name in the register (type 10) and the depth in a value table
// (type 11). Take the constant that belongs to the table at hand.
constexpr int kSndIDField = 2;
constexpr int kSndNameField = 3;
constexpr int kDepthField = 3;
constexpr int kValueField = 4;

// Name lookups through this function ignore case, so "Cone" and "CONE" are one sequence.
// DATASEQ_GetTypeGUID compares exactly instead.
bool SameSequenceName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

TDataSequenceKind KindOfList(TSVO_SndListType AKind)
{
    switch (AKind) {
    case sndlt_dp: return TDataSequenceKind::dsk_DP;
    case sndlt_gds: return TDataSequenceKind::dsk_GD;
    // Every list type other than dp and gds lands here, sndlt_all included, so a type lookup with
    // sndlt_all searches the CPT kind.
    default: return TDataSequenceKind::dsk_CPT;
    }
}

// Depths compare as numbers within max(1E-12, 1E-12 x the smaller magnitude).
bool SameDepth(double A, double B)
{
    return SameFloatValue(A, B);
}

}  // namespace

// Null means that the object has no register; the methods below treat that as having no sequences.
TYClass_Table* TYClass_QuarvoObject::DATASEQ_RegisterTable() const
{
    return TABLES_FindTableByType(10);
}

bool TYClass_QuarvoObject::DATASEQ_IsRegistered(const QString& AName, QString* ADescriptor) const
{
    // Cleared before the early returns, so that a caller does not read a descriptor left from an
    // earlier lookup when the answer is false.
    if (ADescriptor) ADescriptor->clear();
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    if (AName.isEmpty() || !reg) return false;
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        const TYClass_Record* record = reg->GetRecord(i);
        if (!SameSequenceName(record->GetValue(kSndNameField), AName)) continue;
        if (ADescriptor)
            *ADescriptor = CATTABS_GetTableDescriptor(CatT_DataSequence, record->GetValueInt(kSndIDField));
        return true;
    }
    return false;
}

TYClass_DataSequenceTypesHolder* TYClass_QuarvoObject::DATASEQ_TypesHolder() const
{
    return QuarvoObjectDefinitions()->GetDataSequenceTypesHolder(ObjectDescriptor());
}

bool TYClass_QuarvoObject::DATASEQ_Register(const QString& ADescriptor, const QString& AName)
{
    // Both structures are required, since a registered name without a place for its values could
    // not be saved. Duplicates are not checked here: DATASEQ_CreateNew and DATASEQ_CheckRegister
    // look for the name first.
    if (!TABLES_HasDataStructure(11) || !TABLES_HasDataStructure(10)) return false;
    TYClass_Table* reg = TABLES_TableNeeded(10);
    if (!reg) return false;
    TYClass_Record* record = reg->AppendObjectRecord(true);
    // The register stores the number of the descriptor, not its text; DATASEQ_IsRegistered builds
    // the text again from that number.
    record->SetValueInt(kSndIDField, CATTABS_GetTableVersion(ADescriptor));
    record->SetValue(kSndNameField, AName);
    DATASEQ_SetPardescTypeGUID(AName, *reg->GetTableStructure(), *record);
    return true;
}

void TYClass_QuarvoObject::DATASEQ_SetPardescTypeGUID(const QString& AFullName,
                                                      const TYClass_TableStructure& AStructure,
                                                      TYClass_Record& ARecord) const
{
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    const int typeGUID = fields->FindFieldIndex(QStringLiteral("TYPEGUID"));
    const TYClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    // TYPEGUID must exist even where PARDESC is the field that gets filled: without it, or without
    // type definitions, the record stays as it is.
    if (typeGUID < 0 || !holder) return;
    // For a G1 holder the name leads to a parameter description and TYPEGUID is left untouched;
    // otherwise the name leads to the type GUID.
    if (holder->IsG1()) {
        const int pardesc = fields->FindFieldIndex(QStringLiteral("PARDESC"));
        if (pardesc >= 0) ARecord.SetValue(pardesc, holder->FindParDescBySNDName(AFullName));
        return;
    }
    ARecord.SetValue(typeGUID, holder->FindDSTypeGUIDBySNDName(AFullName));
}

bool TYClass_QuarvoObject::DATASEQ_CheckRegister(const QString& ADescriptor, const QString& AName)
{
    // The descriptor matters only if the name is new. A name registered under another descriptor
    // also gives true and keeps its old ID.
    return DATASEQ_IsRegistered(AName) || DATASEQ_Register(ADescriptor, AName);
}

QString TYClass_QuarvoObject::DATASEQ_GetFirstName() const
{
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    return reg && reg->GetRecordCount() > 0 ? reg->GetRecord(0)->GetValue(kSndNameField) : QString();
}

TYClass_Record* TYClass_QuarvoObject::DATASEQ_ReturnSndRegRecord(const QString& ADescriptor) const
{
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    const qint32 id = CATTABS_GetTableVersion(ADescriptor);
    // A negative number is refused before the search, so a descriptor that yields none cannot
    // match a record. The first record with the ID is returned and still belongs to the register.
    if (!reg || id < 0) return nullptr;
    for (int i = 0; i < reg->GetRecordCount(); ++i)
        if (reg->GetRecord(i)->GetValueInt(kSndIDField) == id) return reg->GetRecord(i);
    return nullptr;
}

QString TYClass_QuarvoObject::DATASEQ_GetTypeGUIDByDesc(const QString& ADescriptor) const
{
    const TYClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
    return record ? record->GetValue(QStringLiteral("TYPEGUID")) : QString();
}

QString TYClass_QuarvoObject::DATASEQ_GetTypeGUID(const QString& ASimpleName) const
{
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    if (!reg) return QString();
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        const TYClass_Record* record = reg->GetRecord(i);
        // The prefix is removed from the registered name only, so ASimpleName must come without
        // one. Several prefixed sequences can share a simple name; the first in register order
        // answers.
        if (DATASEQ_MakeSimpleSNDNAME(record->GetValue(kSndNameField)) == ASimpleName)
            return record->GetValue(QStringLiteral("TYPEGUID"));
    }
    return QString();
}

QString TYClass_QuarvoObject::DATASEQ_MakeSimpleSNDNAME(const QString& AName)
{
    // Cuts "_DP" and the three characters after it: "_DP01_Load" gives "Load". The next line cuts
    // "_GDS" and one more, so "_GDS_Load" also gives "Load". A name no longer than its prefix
    // becomes empty.
    if (AName.startsWith(QLatin1String("_DP"))) return AName.mid(6);
    if (AName.startsWith(QLatin1String("_GDS"))) return AName.mid(5);
    return AName;
}

qint32 TYClass_QuarvoObject::DATASEQ_GetStrucSNDNAMELength() const
{
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    const TYClass_FieldDef* field = reg ? reg->FieldDefs()->FindFieldDef(QStringLiteral("SNDNAME")) : nullptr;
    // -1 stands for an unknown length, when the register or its SNDNAME field is missing, and must
    // not be used as a limit.
    return field ? field->Field_Len() : -1;
}

QString TYClass_QuarvoObject::DATASEQ_GetNamesDictionary() const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(10);
    return s ? s->GetFieldDefs()->GetFieldDictionaryDesc(QStringLiteral("SNDNAME")) : QString();
}

QString TYClass_QuarvoObject::DATASEQ_FindDataSequenceTypeDisplayName(TSVO_SndListType AKind,
                                                                      const QString& AName) const
{
    const TYClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    const QString name = holder ? holder->FindDisplayName(AName, KindOfList(AKind)) : QString();
    // Without a holder or a display name the given name is returned, so callers can show the
    // result directly.
    return name.isEmpty() ? AName : name;
}

bool TYClass_QuarvoObject::DATASEQ_HasDataSequenceType(TSVO_SndListType AKind, const QString& AName) const
{
    const TYClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    return holder && holder->HasSNDName(AName, KindOfList(AKind));
}

// ---- Value tables ------------------------------------------------------------------------------------

TYClass_Table* TYClass_QuarvoObject::DATASEQ_FindTableByName(const QString& AName) const
{
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    // Trimming serves only the test for a blank name; the comparison below uses AName as given, so
    // outer blanks prevent a match.
    if (AName.trimmed().isEmpty() || !reg) return nullptr;
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        const TYClass_Record* record = reg->GetRecord(i);
        if (SameSequenceName(record->GetValue(kSndNameField), AName))
            return DATASEQ_GetTable(record->GetValueInt(kSndIDField));
    }
    return nullptr;
}

TYClass_Table* TYClass_QuarvoObject::DATASEQ_GetTable(const QString& ADescriptor) const
{
    return DATASEQ_GetTable(CATTABS_GetTableVersion(ADescriptor));
}

TYClass_Table* TYClass_QuarvoObject::DATASEQ_GetTable(qint32 AID) const
{
    return TTABS_FindTempTable(CatT_DataSequence, AID);
}

QString TYClass_QuarvoObject::DATASEQ_GetNewDescriptor()
{
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    // One above the highest ID in use: 1, 2 and 5 give 6, and gaps are not filled. An empty or
    // absent register gives 1. Nothing is reserved, so the descriptor must be registered before
    // the next one is asked for.
    qint32 highest = 0;
    for (int i = 0; reg && i < reg->GetRecordCount(); ++i)
        highest = qMax(highest, reg->GetRecord(i)->GetValueInt(kSndIDField));
    return CATTABS_GetTableDescriptor(CatT_DataSequence, highest + 1);
}

TYClass_Table* TYClass_QuarvoObject::DATASEQ_CreateDataTable(const QString& ADescriptor, const QString& AName)
{
    // The name is registered before the table exists. This adds a register record on each call, so
    // callers pass a fresh descriptor.
    if (!TABLES_HasDataStructure(11) || !DATASEQ_Register(ADescriptor, AName)) return nullptr;
    const qint32 id = CATTABS_GetTableVersion(ADescriptor);
    // A table with this ID can remain from a deleted sequence, because DATASEQ_DeleteSndTable
    // empties value tables without removing them. If 5 was the highest ID and is deleted, it can
    // be handed out again and meets that table here.
    if (TYClass_Table* existing = DATASEQ_GetTable(id)) {
        existing->ClearRecords();
        return existing;
    }
    return TTABS_AddTempTable(CatT_DataSequence, id, AName);
}

TYClass_Table* TYClass_QuarvoObject::DATASEQ_CreateNew(const QString& AName)
{
    // An existing name is an error here, whereas DATASEQ_TableNeeded returns the table it finds.
    if (DATASEQ_IsRegistered(AName)) throw EQuarvoError::CreateResFmt(2081, {AName});
    return DATASEQ_CreateDataTable(DATASEQ_GetNewDescriptor(), AName);
}

TYClass_Table* TYClass_QuarvoObject::DATASEQ_TableNeeded(const QString& AName)
{
    // Finds or creates. The result can still be null, when the object has no structure of type 10
    // or 11.
    if (TYClass_Table* table = DATASEQ_FindTableByName(AName)) return table;
    return DATASEQ_CreateDataTable(DATASEQ_GetNewDescriptor(), AName);
}

// Several records may share a depth. The first one with a value wins; if all are empty, the last
// of them is returned. With "" and then "7.00" at 1.50, the second record is the answer. The table
// is searched to its end if need be, so it does not have to be sorted.
TYClass_Record* TYClass_QuarvoObject::DATASEQ_GetRecordByLG(const TYClass_Table& AValues, double ADepth)
{
    TYClass_Record* found = nullptr;
    for (int i = 0; i < AValues.GetRecordCount(); ++i) {
        TYClass_Record* record = AValues.GetRecord(i);
        if (!SameDepth(record->GetValueReal(kDepthField), ADepth)) continue;
        found = record;
        if (!record->GetValue(kValueField).isEmpty()) break;
    }
    return found;
}

// ---- Changing and removing --------------------------------------------------------------------------

void TYClass_QuarvoObject::DATASEQ_RenameSndTable(const QString& ADescriptor, const QString& ANewName)
{
    TYClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
    if (!record) return;
    record->SetValue(kSndNameField, ANewName);
    // Type GUID or parameter description follow from the name, so they are looked up again after
    // the name is set.
    DATASEQ_SetPardescTypeGUID(ANewName, *DATASEQ_RegisterTable()->GetTableStructure(), *record);
    record->SetRecordState(trst_update);
}

void TYClass_QuarvoObject::DATASEQ_DeleteSndTable(const QString& ADescriptor)
{
    TYClass_Table* reg = DATASEQ_RegisterTable();
    if (!reg) return;
    const qint32 id = CATTABS_GetTableVersion(ADescriptor);
    for (int i = 0; i < reg->GetRecordCount(); ++i)
        if (reg->GetRecord(i)->GetValueInt(kSndIDField) == id) {
            reg->DeleteRecord(i);
            // Stops at the first match, because the deletion moves the following records to other
            // positions.
            break;
        }
    if (const TYClass_Tables* set = CategorieTables(CatT_DataSequence))
        for (int i = 0; i < set->Count(); ++i)
            if (TYClass_Table* table = set->Table(i))
                if (CATTABS_GetTableVersion(table->TableDescriptor()) == id) table->ClearRecords();
}

void TYClass_QuarvoObject::DATASEQ_DeleteEmptySndTables()
{
    TYClass_Table* reg = DATASEQ_RegisterTable();
    if (!reg) return;
    for (int i = 0; i < reg->GetRecordCount();) {
        const qint32 id = reg->GetRecord(i)->GetValueInt(kSndIDField);
        const TYClass_Table* values = DATASEQ_GetTable(id);
        // Empty means no records, or a single one with neither depth nor value. If the value table
        // is not present at all, the sequence counts as not empty and stays registered, so
        // unloaded values do not cost it its entry.
        const bool empty = values && (values->GetRecordCount() == 0 ||
                                      (values->GetRecordCount() == 1 &&
                                       values->GetRecord(0)->GetValue(kDepthField).isEmpty() &&
                                       values->GetRecord(0)->GetValue(kValueField).isEmpty()));
        if (!empty) {
            ++i;
            continue;
        }
        // The next record moves into this position: look at it again.
        DATASEQ_DeleteSndTable(CATTABS_GetTableDescriptor(CatT_DataSequence, id));
    }
}

// Drops the register along with the values, whereas DATASEQ_UnloadData leaves the register alone.
void TYClass_QuarvoObject::DATASEQ_RemoveAll()
{
    if (TYClass_Table* reg = DATASEQ_RegisterTable()) reg->ClearRecords();
    if (TYClass_Table* values = TABLES_FindTableByType(11)) values->ClearRecords();
    TTABS_CreateTempTableSet(CatT_DataSequence);
}

void TYClass_QuarvoObject::DATASEQ_UnloadData()
{
    if (TYClass_Table* values = TABLES_FindTableByType(11)) values->ClearRecords();
    TTABS_CreateTempTableSet(CatT_DataSequence);
    // The names stay registered while their values are gone; the flag records that the values are
    // no longer loaded.
    Runtime.DataSeqDataLoaded = false;
}

// ---- Blob form ----------------------------------------------------------------------------------------

bool TYClass_QuarvoObject::DATASEQ_HasBlobs() const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(10);
    // The choice hangs on the structure of type 10 as a whole, so it is the same for all sequences
    // of the object.
    return s && s->GetDescription()->IsMainTab();
}

QString TYClass_QuarvoObject::DATASEQ_CreateSndBlobString(const TYClass_Table& AValues)
{
    QString text;
    for (int i = 0; i < AValues.GetRecordCount(); ++i) {
        const TYClass_Record* record = AValues.GetRecord(i);
        const QString depth = record->GetValue(kDepthField);
        // A record without a depth is left out, but one without a value is kept: a gap at 4.01
        // becomes "4.01", a tab and the line end.
        if (depth.isEmpty()) continue;
        text += depth + QLatin1Char('\t') + record->GetValue(kValueField) + QStringLiteral("\r\n");
    }
    return text;
}

QByteArray TYClass_QuarvoObject::DATASEQ_CreateSndBlobBytes(const TYClass_Table& AValues)
{
    // The stored blob is single-byte text in the ANSI code page setting.
    return WideToAnsiCP(DATASEQ_CreateSndBlobString(AValues), SystemAnsiCodePage());
}

// ---- Parameter descriptions ---------------------------------------------------------------------------

QString TYClass_QuarvoObject::DATASEQ_GetUniplotParamDescription(const QString& ADescriptor) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(10);
    // A structure without PARDESC, an unknown descriptor and an empty description all give the
    // same empty string.
    if (!s || s->GetFieldDefs()->FindFieldIndex(QStringLiteral("PARDESC")) < 0) return QString();
    const TYClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
    return record ? record->GetValue(QStringLiteral("PARDESC")) : QString();
}

QString TYClass_QuarvoObject::DATASEQ_GetUniplotParamDescriptionHeader(const QString& ADescriptor) const
{
    const QString description = DATASEQ_GetUniplotParamDescription(ADescriptor);
    const QString key = QStringLiteral("MorvelDepthName:");
    // The key may stand anywhere in the description, and the text after it is trimmed:
    // "MorvelDepthName: Depth" gives "Depth".
    const qsizetype at = description.indexOf(key);
    return at < 0 ? QString() : description.mid(at + key.size()).trimmed();
}

QString TYClass_QuarvoObject::DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& ADescriptor) const
{
    const QString description = DATASEQ_GetUniplotParamDescription(ADescriptor);
    // The counterpart of the header: a description that starts with the key is not shown in the
    // status line, any other is shown whole.
    return description.startsWith(QLatin1String("MorvelDepthName:")) ? QString() : description;
}

void TYClass_QuarvoObject::DATASEQ_SetUniplotParamDescription(const QString& ADescriptor,
                                                              const QString& AText)
{
    TYClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
    if (!record) return;
    const int field = record->FindFieldIndex(QStringLiteral("PARDESC"));
    if (field < 0) return;
    // The description is kept without marking the record changed.
    const TRecordState state = record->GetRecordState();
    record->SetValue(field, AText);
    record->SetRecordState(state);
}

// ---- Name lists -----------------------------------------------------------------------------------------

void TYClass_QuarvoObject::DATASEQ_AddNames(QStringList& AList, bool ATabSeparator, TSVO_SndListType AKind,
                                            bool AReduceNames, bool ANamesOnly) const
{
    // The list is emptied first, despite the method's name, even if there is no register. Callers
    // that collect entries pass a list of their own.
    AList.clear();
    const TYClass_Table* reg = DATASEQ_RegisterTable();
    if (!reg) return;
    // Compares with the part of each entry before its bracket, so "Load [SOND0001]" counts as
    // "Load". This lets the check work with and without descriptors in the list.
    auto listed = [&](const QString& name) {
        for (const QString& line : AList) {
            const qsizetype bracket = line.indexOf(QLatin1Char('['));
            if ((bracket < 0 ? line : line.left(bracket)).trimmed() == name) return true;
        }
        return false;
    };
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        const TYClass_Record* record = reg->GetRecord(i);
        QString name = record->GetValue(kSndNameField);
        const bool dp = name.startsWith(QLatin1String("_DP"));
        const bool gds = name.startsWith(QLatin1String("_GDS"));
        // sndlt_pcpt takes the names without either prefix; sndlt_all passes all three filters and
        // lists everything.
        if (AKind == sndlt_pcpt && (dp || gds)) continue;
        if (AKind == sndlt_dp) {
            if (!dp) continue;
            if (AReduceNames) {
                name = name.mid(6);
                // Shortened DP names can coincide, as "_DP01_Load" and "_DP02_Load" do. The first
                // one is listed, and its descriptor stands for the rest.
                if (listed(name)) continue;
            }
        }
        if (AKind == sndlt_gds) {
            if (!gds) continue;
            if (AReduceNames) name = name.mid(5);
        }
        if (ANamesOnly) {
            AList.append(name);
            continue;
        }
        AList.append(name + (ATabSeparator ? QLatin1Char('\t') : QLatin1Char(' ')) + QLatin1Char('[') +
                     CATTABS_GetTableDescriptor(CatT_DataSequence, record->GetValueInt(kSndIDField)) +
                     QLatin1Char(']'));
    }
}

void TYClass_QuarvoObject::DATASEQ_AddTableNamesLV(QStringList& AList) const
{
    QStringList names;
    DATASEQ_AddNames(names, false, sndlt_all, false, true);
    names.sort();
    // Appends to the caller's list without clearing it. The name "Cone" gives "9", a tab and "Cone
    // [>DS:Cone]".
    for (const QString& name : names)
        AList.append(QStringLiteral("9\t") + name + QStringLiteral(" [>DS:") + name + QLatin1Char(']'));
}

// ---- Summary table
// ------------------------------------------------------------------------------------------

QuarvoPtr<TYClass_Table> TYClass_QuarvoObject::DATASEQ_CreateSummaryTable(const QStringList& ANames,
                                                                          const QString& AUnitSystem) const
{
    QuarvoPtr<TYClass_Table> summary = CreateRoot<TYClass_Table>();
    const TYClass_TableStructure* values = TABLES_FindDataStructure(11);
    // Without value fields or names the caller gets a table without columns, not a null pointer.
    if (!values || ANames.isEmpty()) return summary;
    const TYClass_FieldDefs* source = values->GetFieldDefs();
    TYClass_FieldDefs* fields = summary->TableStructure()->GetFieldDefs();
    // Copies fields 0 to 3, so the depth keeps index 3 and the first sequence gets column 4.
    // DATASEQ_FillSummaryTable relies on this when it writes name i to kValueField + i.
    for (int i = 0; i < 4 && i < source->Count(); ++i) {
        auto* field = fields->AddClassCopyToCollection(source->Field(i));
        field->SetField_Name(QStringLiteral(">DS:") + field->Field_Name());
    }
    const TYClass_FieldDef* value = source->FindFieldDef(QStringLiteral("SNDVALUE"));
    if (!value) return summary;
    const TYClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    const bool typed = holder && holder->CountTypes() > 0;
    for (const QString& name : ANames) {
        auto* field = fields->AddClassCopyToCollection(value);
        // The field name is in upper case, while the long name keeps the original spelling: "Cone"
        // becomes ">DS:CONE" with the long name "Cone".
        field->SetField_Name(QStringLiteral(">DS:") + name.toUpper());
        field->SetField_Long(name);
        field->SetMesParamNegativeAllowed(true);
        // Units, formats and the numeric type are set only if sequence types are defined;
        // otherwise the column keeps what it copied from SNDVALUE.
        if (typed) {
            field->SetField_Unit(holder->GetUnitSymbol(name, AUnitSystem));
            field->SetField_Fmt(holder->GetUnitFmt(name, AUnitSystem));
            field->SetField_Type(QStringLiteral("N"));
        }
    }
    return summary;
}

QuarvoPtr<TYClass_Table> TYClass_QuarvoObject::DATASEQ_CreateSummaryTable(bool AWithData,
                                                                          const QString& AUnitSystem) const
{
    QStringList names;
    DATASEQ_AddNames(names, false, sndlt_all, false, true);
    names.sort();
    // The same sorted list builds the columns and fills them. Sorting it again in between would
    // put values under the wrong names.
    QuarvoPtr<TYClass_Table> summary = DATASEQ_CreateSummaryTable(names, AUnitSystem);
    if (AWithData) DATASEQ_FillSummaryTable(names, *summary);
    return summary;
}

void TYClass_QuarvoObject::DATASEQ_FillSummaryTable(const QStringList& ANames, TYClass_Table& ASummary) const
{
    ASummary.ClearRecords();
    // The column follows the position in ANames, even when a sequence has no table. Its column
    // stays empty and the later ones do not shift.
    for (int i = 0; i < ANames.size(); ++i)
        if (const TYClass_Table* values = DATASEQ_FindTableByName(ANames.at(i)))
            DATASEQ_AddSNDToSummaryTable(*values, ASummary, kValueField + i);
    // Sorted once at the end, because each sequence adds the depths it is first to bring as new
    // rows at the bottom.
    ASummary.SortByField(kDepthField, -1, false, false);
}

void TYClass_QuarvoObject::DATASEQ_AddSNDToSummaryTable(const TYClass_Table& AValues, TYClass_Table& ASummary,
                                                        int AColumn)
{
    // One sorted merge: the summary's rows and the sequence's values ordered
    // by depth, matched within the depth tolerance, instead of a search of
    // the summary per value. Rows without a number as depth match nothing.
    struct TDepthRow {
        double Depth;
        int Index;
    };
    auto sortedRows = [](const TYClass_Table& table) {
        std::vector<TDepthRow> rows;
        rows.reserve(size_t(table.GetRecordCount()));
        for (int i = 0; i < table.GetRecordCount(); ++i) {
            const double depth = table.GetRecord(i)->GetValueReal(kDepthField);
            // NaN has to stay out: it compares false with everything and would break the ordering
            // that the sort requires.
            if (!std::isnan(depth)) rows.push_back({depth, i});
        }
        // The stable sort keeps rows of equal depth in record order, which makes the first of them
        // the one that is matched.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TDepthRow& a, const TDepthRow& b) { return a.Depth < b.Depth; });
        return rows;
    };
    const std::vector<TDepthRow> summaryRows = sortedRows(ASummary);
    // One slot per value record, by its original position, so the second loop can run in record
    // order. Null means that no summary row has this depth.
    std::vector<TYClass_Record*> matched(size_t(AValues.GetRecordCount()), nullptr);
    {
        const std::vector<TDepthRow> valueRows = sortedRows(AValues);
        // The position moves forward only and stays on a matched row, so that several values of
        // one depth find the same row. With rows 1, 2, 3 and values 2, 2, 2.5, both twos stop at
        // row 2; 2.5 goes on to row 3 and matches nothing.
        size_t s = 0;
        for (const TDepthRow& v : valueRows) {
            while (s < summaryRows.size() && summaryRows[s].Depth < v.Depth &&
                   !SameDepth(summaryRows[s].Depth, v.Depth))
                ++s;
            // The first summary row of an equal depth takes the value.
            if (s < summaryRows.size() && SameDepth(summaryRows[s].Depth, v.Depth))
                matched[size_t(v.Index)] = ASummary.GetRecord(summaryRows[s].Index);
        }
    }
    // Values in their own order, so that the later of two at one depth wins;
    // a value without a row gets one, and the next value of its depth
    // goes into that row.
    std::map<double, TYClass_Record*> added;
    auto findAdded = [&](double depth) -> TYClass_Record* {
        // lower_bound gives the first depth not below the one sought. An equal depth within the
        // tolerance can also lie just below it, so the entry before is checked too.
        auto it = added.lower_bound(depth);
        if (it != added.end() && SameDepth(it->first, depth)) return it->second;
        if (it != added.begin() && SameDepth(std::prev(it)->first, depth)) return std::prev(it)->second;
        return nullptr;
    };
    for (int i = 0; i < AValues.GetRecordCount(); ++i) {
        const TYClass_Record* value = AValues.GetRecord(i);
        TYClass_Record* row = matched[size_t(i)];
        const double depth = value->GetValueReal(kDepthField);
        // Rows added during this loop are unknown to the merge above and are found through the
        // map. A value without a numeric depth skips this and gets a row of its own.
        if (!row && !std::isnan(depth)) row = findAdded(depth);
        if (row) {
            row->SetValue(AColumn, value->GetValue(kValueField));
            continue;
        }
        // The copied record brings its value in column 4, which belongs to the first sequence. For
        // any other sequence it is written to AColumn and column 4 is cleared; for the first one
        // it already stands where it should.
        TYClass_Record* copy = ASummary.AddRecord(value);
        if (AColumn != kValueField) {
            copy->SetValue(AColumn, value->GetValue(kValueField));
            copy->SetValue(kValueField, QString());
        }
        if (!std::isnan(depth)) added.emplace(depth, copy);
    }
}

// ---- Read-only conditions of records ----------------------------------------------------------------

TRecordReadOnlyType TYClass_QuarvoObject::RECORD_CalculateReadOnlyCondition(TYClass_Record& ARecord) const
{
    // The result is kept in the record, so the rules run once until the state is set back to
    // rroyt_NotCalculated.
    if (ARecord.RecordReadOnlyType != rroyt_NotCalculated) return ARecord.RecordReadOnlyType;
    // Set before the rules run: the early returns then leave a definite answer, and a request for
    // the same record during the calculation returns at once instead of recursing.
    ARecord.RecordReadOnlyType = rroyt_ReadOnlyConditionFalse;
    const auto* structure = QuarvoCast<TYClass_TableStructure>(ARecord.TableStructure());
    if (!structure) return ARecord.RecordReadOnlyType;
    // The rules of the object's own definitions: a database may hold another
    // version of the object type than the program's.
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    TYClass_Plausibilities* rules = nullptr;
    if (!definitions->GetObjectPlausibilities(structure->StructureDescriptor(), rules) || !rules)
        return ARecord.RecordReadOnlyType;
    QuarvoPtr<TYClass_MacroParser> parser = CreateRuntime<TYClass_MacroParser>();
    parser->FObjectTypeDefinitions = definitions;
    // Only rules of the read-only kind are taken up, so other plausibility rules have no say in
    // the answer.
    parser->InitializePlausibilities(rules, PlausiTypeSet(pt_RecordReadOnly));
    try {
        parser->CalculateRecordPlausibilities(ARecord);
        if (parser->HasPlausibleReadOnlyCondition()) ARecord.RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    } catch (const EPlatformError&) {
        // A rule that does not calculate makes no record read-only.
    }
    return ARecord.RecordReadOnlyType;
}

bool TYClass_QuarvoObject::DATASEQ_IsReadOnly(const QString& ADescriptor) const
{
    // The structures come first: if either type does not allow editing, every sequence is
    // read-only. Only then does the sequence's own register record decide; a descriptor without
    // one gives false.
    for (int type : {10, 11})
        if (const TYClass_TableStructure* s = TABLES_FindDataStructure(type))
            if (!s->GetDescription()->AllowEdit()) return true;
    TYClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
    return record && RECORD_CalculateReadOnlyCondition(*record) == rroyt_ReadOnlyConditionTrue;
}
