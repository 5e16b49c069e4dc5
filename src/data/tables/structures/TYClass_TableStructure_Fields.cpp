// Where a table structure's special fields are, which tests its table
// passes, how its layer fields map to the SEP 1 rules, which validation
// settings its fields get, and the field lists it adds to trees.
#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The special fields of a table type; null for none. Sort is the order in
// which the database layer reads the rows.
struct TSpecialFields {
    // These names are looked up among the table's fields, so a name that the table lacks has the
    // same effect as null: index -1.
    const char* DepthFrom = nullptr;
    const char* DepthTo = nullptr;
    const char* Width = nullptr;
    // May list several columns separated by commas, and is handed out as it stands, without a
    // lookup among the fields.
    const char* Sort = nullptr;
};

// Components matters for types 2, 19 and 40 alone: with components a layer has a start and an end
// depth, without them a single DEPTH that counts as its end. The braces are filled by position, so
// a null has to hold the place of each missing field.
TSpecialFields SpecialFieldsOf(quint16 Type, bool Components)
{
    switch (Type) {
    case 2:
        // Rows that end at the same depth are ordered by LAYERID and then by LAYERCNTR.
        return Components ? TSpecialFields{"DEPTHFROM", "DEPTHTO", nullptr, "DEPTHTO,LAYERID,LAYERCNTR"}
                          : TSpecialFields{nullptr, "DEPTH", nullptr, "DEPTH"};
    case 19:
        // Same fields as type 2, but the rows are grouped by INTV before the depth is compared.
        return Components ? TSpecialFields{"DEPTHFROM", "DEPTHTO", nullptr, "INTV,DEPTHTO,LAYERID,LAYERCNTR"}
                          : TSpecialFields{nullptr, "DEPTH", nullptr, "DEPTH"};
    case 40:
        // Has the depth fields of type 2 but asks for no sort order.
        return Components ? TSpecialFields{"DEPTHFROM", "DEPTHTO", nullptr, nullptr}
                          : TSpecialFields{nullptr, "DEPTH", nullptr, nullptr};
    case 4:
    case 27: return {"BLBEG", "BLEND", "BLWIDE", "BLBEG"};
    case 5:
    case 28: return {"VFBEG", "VFEND", nullptr, "VFBEG"};
    case 6:
    case 7:
    case 29:
    case 30: return {"ELBEG", "ELEND", "ELWIDE", "ELBEG"};
    case 8:
    case 31: return {"INVZBEG", "INVZEND", nullptr, "INVZBEG"};
    // Same fields as types 8 and 31, but read in the order of the end depth, so it cannot share
    // their case.
    case 9: return {"INVZBEG", "INVZEND", nullptr, "INVZEND"};
    case 11: return {nullptr, "DEPTH", nullptr, "DEPTH"};
    case 15:
    case 32: return {"SPBEG", "SPEND", nullptr, "SPBEG"};
    case 16: return {nullptr, "GWTIEFEA", nullptr, nullptr};
    case 18:
    // These types have no depth fields, just an order for reading.
    case 26: return {nullptr, nullptr, nullptr, "INTV"};
    case 22: return {nullptr, nullptr, nullptr, "SUBID"};
    // All four stay null, so the index getters give -1 and the sort text is empty.
    default: return {};
    }
}

bool IsOneOf(const QString& Text, std::initializer_list<const char*> Names)
{
    for (const char* n : Names)
        if (SameTextAscii(Text, QLatin1String(n))) return true;
    return false;
}

// The field must not be null; the caller tests it beforehand.
bool FieldIsOneOf(const TYClass_FieldDef* Field, std::initializer_list<const char*> Names)
{
    for (const char* n : Names)
        if (Field->IsField(QLatin1String(n))) return true;
    return false;
}

// The fields of a DIN 4022 report made into a structure.
constexpr const char* kDIN4022ReportFields[] = {
    "QUARVO_LOC_SSGPROBE:PUNT",  "QUARVO_LOC_SSGPROBE:PCOMM",  "ROWNUMBERS",
    "QUARVO_LOC_SSGSVGEO:PETRO", "QUARVO_LOC_SSGSVGEO:BEMERK", "DEPTHFROM",
};

// The mask types and the table types they may be built on; ymaskt_SubLayerData
// also needs components.
struct TMaskTables {
    TQuarvoMaskType Mask;
    // An initializer_list does not own its elements. The types stay valid because each row is
    // initialised in place in a table that lives as long as the program.
    std::initializer_list<quint16> Types;
};
// CanUseMask stops at the first row with the wanted mask, so all table types of a mask belong in
// one row; a second row for it would not be reached.
const TMaskTables kMaskTables[] = {
    {ymaskt_GeneralDataWellDesign, {3, 26}},
    {ymaskt_GeneralDataLayerData, {18}},
    {ymaskt_GeneralDataDataSequence, {10}},
    {ymaskt_GeneralDataPumpTest, {22}},
    {ymaskt_LayerData, {2, 19}},
    {ymaskt_SubLayerData, {2, 19}},
    {ymaskt_FilterData, {8, 31}},
    {ymaskt_GridData, {4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 23}},
    {ymaskt_GraphicAttributes, {25}},
    {ymaskt_Documents, {33}},
};

}  // namespace

// ---- Special fields ---------------------------------------------------------------------------------

int TYClass_TableStructure::FieldIndexByTypeName(const char* Name) const
{
    // A null name gives -1 without a lookup, so the getters below can pass on a missing special
    // field unchecked.
    const TYClass_FieldDefs* fields = GetFieldDefs();
    return Name && fields ? fields->FindFieldIndex(QLatin1String(Name)) : -1;
}

namespace {

// Takes type and components from the description. Without a description no special fields exist,
// so the callers need no null test of their own.
TSpecialFields SpecialFieldsOf(const TYClass_TableDescription* d)
{
    return d ? SpecialFieldsOf(d->Tab_Type(), d->LayerHasComponents()) : TSpecialFields{};
}

}  // namespace

// -1 also for layers without components, which have no start depth: type 2 then knows DEPTH alone,
// and that is the end depth.
int TYClass_TableStructure::GetDepthFromFldNr() const
{
    return FieldIndexByTypeName(SpecialFieldsOf(GetDescription()).DepthFrom);
}

int TYClass_TableStructure::GetDepthToFldNr() const
{
    return FieldIndexByTypeName(SpecialFieldsOf(GetDescription()).DepthTo);
}

int TYClass_TableStructure::GetWidthFld() const
{
    return FieldIndexByTypeName(SpecialFieldsOf(GetDescription()).Width);
}

// The text comes from the table type, and apart from type 23 the fields are not consulted. An
// empty result means that no order is prescribed.
QString TYClass_TableStructure::GetDatabaseReadSortFieldName() const
{
    const TYClass_TableDescription* d = GetDescription();
    if (d && d->Tab_Type() == 23) {
        const TYClass_FieldDefs* fields = GetFieldDefs();
        // Type 23 sorts by its fifth field, whatever its name is. The count must exceed 4 for
        // index 4 to exist; otherwise SUBID is used.
        return fields && fields->Count() > 4 ? fields->GetFieldName(4) : QStringLiteral("SUBID");
    }
    const char* sort = SpecialFieldsOf(d).Sort;
    return sort ? QString::fromLatin1(sort) : QString();
}

// Null when the type has no end depth or the table lacks that field, so callers must test the
// result.
TYClass_FieldDef* TYClass_TableStructure::GetDepthToFld() const
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    const int index = GetDepthToFldNr();
    return fields && index >= 0 ? fields->Field(index) : nullptr;
}

// A field named LAYERID does not count unless the description says that the layers have
// components. LAYERCNTR is treated the same way.
int TYClass_TableStructure::GetDepthLayerIDFld() const
{
    const TYClass_TableDescription* d = GetDescription();
    return d && d->LayerHasComponents() ? FieldIndexByTypeName("LAYERID") : -1;
}

int TYClass_TableStructure::GetDepthLayerCntFld() const
{
    const TYClass_TableDescription* d = GetDescription();
    return d && d->LayerHasComponents() ? FieldIndexByTypeName("LAYERCNTR") : -1;
}

int TYClass_TableStructure::GetPlotLayerFld() const
{
    // Other structures get -1 even if they have a PLOTLAYER field.
    if (!IsOneOf(GetStructureDescriptor(), {"Y1SRCLAS", "Y3SRCLAS", "R1SRCLAS", "MESRCLAS"})) return -1;
    return FieldIndexByTypeName("PLOTLAYER");
}

// Gives back the index of the description field and its name. DADORIVU wins when the table has
// both fields.
int TYClass_TableStructure::GenerateDescriptionGetInfo(QString& GDescName) const
{
    const TYClass_TableDescription* d = GetDescription();
    const quint16 type = d ? d->Tab_Type() : 0;
    if (type != 2 && type != 17 && type != 19) {
        // Other table types get an empty name along with -1.
        GDescName.clear();
        return -1;
    }
    const int dadorivu = FieldIndexByTypeName("DADORIVU");
    if (dadorivu >= 0) {
        GDescName = QStringLiteral("DADORIVU");
        return dadorivu;
    }
    // The name is set even if the lookup fails, so a filled GDescName does not prove that the
    // field exists; the index tells.
    GDescName = QStringLiteral("DESCRIPT");
    return FieldIndexByTypeName("DESCRIPT");
}

// Type 1 gets a fixed 0 without any lookup, while types 6, 8 and 9 get the real index of INVID. -1
// means no such field or another type.
int TYClass_TableStructure::ShouldCreateINVID() const
{
    const TYClass_TableDescription* d = GetDescription();
    const quint16 type = d ? d->Tab_Type() : 0;
    if (type == 1) return 0;
    if (type == 6 || type == 8 || type == 9) return FieldIndexByTypeName("INVID");
    return -1;
}

// Leaves the remembered index as it was if there is no PRJ_ID field.
void TYClass_TableStructure::SaveFieldPrjIDIndex()
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (const TYClass_FieldDef* f = fields ? fields->FindFieldDef(QStringLiteral("PRJ_ID")) : nullptr)
        FPhysicalIndexFieldPRJ_ID = f->PhysicalIndex();
}

// Writes back what the last save remembered, so it belongs after a SaveFieldPrjIDIndex on the same
// structure.
void TYClass_TableStructure::RestoreFieldPrjIDIndex()
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (TYClass_FieldDef* f = fields ? fields->FindFieldDef(QStringLiteral("PRJ_ID")) : nullptr)
        f->SetPhysicalIndex(FPhysicalIndexFieldPRJ_ID);
}

qint32 TYClass_TableStructure::FieldRECIDPhysicalIndex() const
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    const TYClass_FieldDef* f = fields ? fields->FindFieldDef(QStringLiteral("RECID")) : nullptr;
    return f ? f->PhysicalIndex() : -1;
}

// ---- Table tests ------------------------------------------------------------------------------------

bool TYClass_TableStructure::HasTableOption(int Flag) const
{
    // Flag is a bit number, not a mask: 3 tests the value 8. The range check comes before the
    // shift, because shifting a 32-bit value by a negative count or by 32 and more is undefined.
    const TYClass_TableDescription* d = GetDescription();
    if (d && Flag >= 0 && Flag < 32 && (d->Tab_Opt() & (quint32(1) << Flag))) return true;
    // This data model's groundwater table is not editable whatever its options say.
    return Flag == tob_EditNotAllowed && SameTextAscii(GetStructureDescriptor(), QLatin1String("Y1GRWAER"));
}

// Type 1 alone is not enough; the LONGNAME field marks the main table among those of this type.
bool TYClass_TableStructure::IsMainGeneralDataTable() const
{
    const TYClass_TableDescription* d = GetDescription();
    return d && d->Tab_Type() == 1 && FieldIndexByTypeName("LONGNAME") >= 0;
}

bool TYClass_TableStructure::HasDEFTable() const
{
    const TYClass_TableDescription* d = GetDescription();
    return d && d->Tab_Type() == 1 && !d->IsClassData();
}

// A mask type without a row in the table is refused, as is a structure without a description.
bool TYClass_TableStructure::CanUseMask(quint8 AMaskType) const
{
    const TYClass_TableDescription* d = GetDescription();
    if (!d) return false;
    // Drops the top bit before the comparison, so 0x85 is looked up as 0x05.
    const quint8 mask = AMaskType & 0x7F;
    for (const TMaskTables& m : kMaskTables) {
        if (m.Mask != mask) continue;
        // Layer data and sublayer data list the same table types, so the components are what tells
        // them apart.
        if (m.Mask == ymaskt_SubLayerData && !d->LayerHasComponents()) return false;
        return std::find(m.Types.begin(), m.Types.end(), d->Tab_Type()) != m.Types.end();
    }
    return false;
}

// A structure whose parent is not a list of structures has nothing to be compared with and counts
// as unique. The comparison is exact, and the structure itself is skipped because it would match
// its own descriptor.
bool TYClass_TableStructure::DescriptorDuplicate() const
{
    const auto* list = dynamic_cast<const TYClass_TableStructures*>(ParentQuarvo);
    if (!list) return false;
    const QString desc = GetStructureDescriptor();
    for (int i = 0; i < list->Count(); ++i)
        if (const TYClass_TableStructure* s = list->Structure(i);
            s && s != this && s->GetStructureDescriptor() == desc)
            return true;
    return false;
}

bool TYClass_TableStructure::HasCodeScanSupport() const
{
    const TYClass_CodeScanConfig* scan = GetCodeScanConfig();
    const TYClass_FieldDefs* fields = GetFieldDefs();
    // The tests run from left to right, so both pointers are known to be set before they are used.
    // The code field must also exist in this table, not just in the scan settings.
    return scan && fields && scan->NewRecord() && fields->HasField(scan->NewRecordCodeField());
}

// A field counts as calculated if either the structure's own formulas or those of LocVarFormulas
// write to it. Both sets may be missing.
bool TYClass_TableStructure::FieldDef_HasFormula(const QString& AField_Name) const
{
    const TYClass_CalcFormulas* formulas = GetCalcFormulas();
    if (formulas && formulas->HasFieldDestination(AField_Name)) return true;
    const TYClass_CalcFormulas* locVars = LocVarFormulas();
    return locVars && locVars->HasFieldDestination(AField_Name);
}

// ---- SEP 1 layer-description rules -----------------------------------------------------------

qint32 TYClass_TableStructure::GetSEPDefWB(int FieldIndex) const
{
    const TYClass_TableDescription* d = GetDescription();
    // In a DIN 4022 report the layer fields lie 16 places further on: field 19 counts as 3 and
    // gives part 1.
    const int i = IsSEPDIN4022Report() ? FieldIndex - 16 : FieldIndex;
    int part = 0;
    if (d && d->Tab_Type() == 2) {
        if (i >= 3 && i <= 7)
            part = i - 2;
        else if (i >= 9 && i <= 12)
            part = i - 3;
    } else if (d && d->Tab_Type() == 19 && d->LayerHasComponents()) {
        // Five places later than in type 2: field 8 gives part 1 and field 14 gives part 6. This
        // branch must stand before the plain test for type 19, which would catch these tables too.
        if (i >= 8 && i <= 12)
            part = i - 7;
        else if (i >= 14 && i <= 17)
            part = i - 8;
    } else if (d && d->Tab_Type() == 19) {
        // Without components the fields lie one place later than in type 2: field 4 gives part 1
        // and field 10 gives part 6.
        if (i >= 4 && i <= 8)
            part = i - 3;
        else if (i >= 10 && i <= 13)
            part = i - 4;
    }
    // A part still at 0 means that no range matched. Such fields, and tables of other types, get
    // 2.
    return part < 1 || part > 9 ? 2 : part;
}

// An index of -1 asks about the table as a whole, where the type decides alone. The description
// must carry the SEP 1 flag in every case.
bool TYClass_TableStructure::IsSEPCompatible(int FieldIndex) const
{
    const TYClass_TableDescription* d = GetDescription();
    if (!d || !d->IsSEP1Compatible()) return false;
    const quint16 type = d->Tab_Type();
    // A report is left out of the index check, since its layer fields begin at 19 and would fail
    // the limit of 13.
    if (FieldIndex != -1 && !IsSEPDIN4022Report())
        return (type == 2 && FieldIndex < 13) || (type == 19 && FieldIndex >= 8 && FieldIndex <= 17);
    return type == 2 || type == 19;
}

// Recognised by its fields alone, not by type or descriptor. All the listed fields must be
// present, and a single missing one makes it an ordinary table.
bool TYClass_TableStructure::IsSEPDIN4022Report() const
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return false;
    for (const char* name : kDIN4022ReportFields)
        if (!fields->HasField(QLatin1String(name))) return false;
    return true;
}

// Makes a recognised report pass as a layer table. As type 2 with the SEP 1 flag, all its fields
// count as compatible, and GetSEPDefWB takes its type 2 branch with the positions shifted by 16.
// Other structures are left as they are.
void TYClass_TableStructure::SetSEPDIN4022Report()
{
    TYClass_TableDescription* d = GetDescription();
    if (!d || !IsSEPDIN4022Report()) return;
    d->SetTab_Desc(QStringLiteral("SSGSVGEO"));
    d->SetIsSEP1Compatible(true);
    d->SetTab_Type(2);
}

// One field with a SEP dictionary is enough; the search ends at the first.
bool TYClass_TableStructure::HasDictionarySEP3() const
{
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (!registration || !fields) return false;
    for (int i = 0; i < fields->Count(); ++i)
        if (const TYClass_FieldDef* f = fields->Field(i);
            f && !f->Field_Dic().isEmpty() && registration->RegistrationItemIsSEP(f->Field_Dic()))
            return true;
    return false;
}

// ---- Validation -------------------------------------------------------------------------------------

void TYClass_TableStructure::PrepareValidationInfo(int FieldIndex, TTY_ValidInfo& ValidInfo) const
{
    // Set before the field is looked up. If there is no such field, the remaining members keep
    // what they held, so a record used again may still describe the previous field.
    ValidInfo.InFieldIndex = FieldIndex;
    const TYClass_FieldDefs* fields = GetFieldDefs();
    const TYClass_FieldDef* f = fields ? fields->Field(FieldIndex) : nullptr;
    if (!f) return;
    ValidInfo.InFieldLongName = f->Field_LocalizedLong();
    ValidInfo.InFieldMaxLen = f->Field_Len();
    ValidInfo.InFieldDictionary = f->Field_Dic();
    ValidInfo.InFieldLayerSEP1 = IsSEPCompatible(FieldIndex);
    ValidInfo.InFieldLayerSEP1Dict = GetSEPDefWB(FieldIndex);
}

// Works out the settings from the table type, the descriptor and the field name. Flags are set to
// true here and not reset, so a second run changes nothing, but a flag set earlier also stays.
void TYClass_TableStructure::PrepareFieldValidationOptions(TYClass_FieldDef* AFieldDef)
{
    if (!AFieldDef) return;
    TYClass_FieldValidate* options = AFieldDef->PrepareValidationOptions();
    const TYClass_TableDescription* d = GetDescription();
    if (!options || !d) return;
    if (!d->AllowEdit()) options->SetValidateFieldIsReadOnly(true);

    const quint16 type = d->Tab_Type();
    const QString desc = GetStructureDescriptor();
    // Collected over all the rules below and applied once at the end, so the rules can overlap in
    // any order.
    bool immediate = false;
    if (type == 5 && AFieldDef->IsField(QStringLiteral("VFCODE"))) immediate = true;
    if ((type == 6 || type == 7) && AFieldDef->IsField(QStringLiteral("ELCODE"))) immediate = true;
    // In these two table types the link field must be filled, yet the user may not type into it:
    // it is required, checked as a link and read-only.
    if ((type == 12 || type == 14) && FieldIsOneOf(AFieldDef, {"INVIDT", "LNKINVIDT"})) {
        AFieldDef->SetIsRequired(true);
        options->SetValidateType(VLinkV);
        options->SetValidateFieldIsReadOnly(true);
    }
    // The fields of these data models whose change updates other fields at once.
    if (IsOneOf(desc, {"FELTSCHV", "FELTHYDI", "FELTINGI"}) && FieldIsOneOf(AFieldDef, {"HBS1", "ABFOLGE"}))
        immediate = true;
    if (IsOneOf(desc, {"ZORDSEP3"}) &&
        FieldIsOneOf(AFieldDef, {"GEMEINDESL", "PROJEKTSL", "AUFGEBSL", "BFIRMASL"}))
        immediate = true;
    if (IsOneOf(desc, {"Y1BORLOG"})) {
        // The two prefixes take in whole groups of fields, such as any name beginning with "WLM".
        // They are compared with upper and lower case kept apart.
        const QString name = AFieldDef->Field_Name();
        if (AFieldDef->IsField(QStringLiteral("WDMETHOD")) || name.startsWith(QLatin1String("WLM")) ||
            name.startsWith(QLatin1String("WLR")))
            immediate = true;
    }
    if (immediate) options->SetValidateImmediateChangeEvent(true);
}

// Null entries need no test here, because the method called returns at once for them.
void TYClass_TableStructure::PrepareValidationOptions()
{
    TYClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i)
        PrepareFieldValidationOptions(fields->Field(i));
}

void TYClass_TableStructure::PrepareMesValueExtensionItems(TMesValueExtensionItems& Items) const
{
    // Emptied before anything else, so the old items are gone even when the structure has no
    // fields.
    Items.FreeAll();
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        if (!f) continue;
        for (const TMesValueExtensionType& row : MesValueExtensionTypes)
            if (SameTextAscii(f->Field_Name(), QLatin1String(row.MVExt_Type))) {
                // The item remembers the field's index, so the list has to be prepared again once
                // fields are added or moved.
                Items.Insert(TMesValueExtensionItem::Create(row.MVExt_Value, row.MVExt_Read, i));
                // The first matching row wins, which keeps it to one item per field.
                break;
            }
    }
}

// ---- Units and dictionaries ---------------------------------------------------------------------------

void TYClass_TableStructure::UnitSystemChanged()
{
    TYClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i)
        if (TYClass_FieldDef* f = fields->Field(i)) f->UnitSystemChanged();
}

void TYClass_TableStructure::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem)
{
    TYClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i)
        if (TYClass_FieldDef* f = fields->Field(i)) f->UnitConvertPrepareGraphic(AUnitSystem);
}

void TYClass_TableStructure::SNDDATA_SetUnit(const QString& AUnitSymbol)
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    // The unit belongs to the SNDVALUE field alone; a table without it is left unchanged.
    if (TYClass_FieldDef* f = fields ? fields->FindFieldDef(QStringLiteral("SNDVALUE")) : nullptr)
        f->SetField_Unit(AUnitSymbol);
}

// Null for an unknown field, for a field without a dictionary and while no dictionaries are
// registered, so callers must test the result.
IQuarvoDictionary* TYClass_TableStructure::GetFieldDictionary(int FldIndex) const
{
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (!registration || !fields || !fields->Field(FldIndex)) return nullptr;
    const QString desc = fields->GetFieldDictionaryDesc(FldIndex);
    return desc.isEmpty() ? nullptr : registration->GetDictionaryByDescriptor(desc);
}

IQuarvoDictionary* TYClass_TableStructure::GetFieldDictionary(const QString& FldName) const
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    // The -1 for missing definitions does no harm: the other overload finds none either and
    // returns null before it looks up a field.
    return GetFieldDictionary(fields ? fields->FindFieldIndex(FldName) : -1);
}

// Finds the largest break percentage among the dictionaries of the fields used for signs, but at
// least 60. Dictionaries with 50 and 75 give 75; one with 50 alone gives 60.
qint32 TYClass_TableStructure::CalcBreakProz(int WhatSignUse) const
{
    qint32 result = 60;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (!registration || !fields) return result;
    // Starts after the end depth field. A table without one has index -1, so the search begins at
    // field 0.
    const int first = GetDepthToFldNr() + 1;
    // Captures the result by reference, so several walks go on raising the same maximum.
    const auto walk = [&](int Kind) {
        for (int i = first; i < fields->Count(); ++i) {
            const TYClass_FieldDef* f = fields->Field(i);
            if (!f || f->Field_Dic().isEmpty() || !f->UseForSign(Kind)) continue;
            if (const IQuarvoDictionary* dict = registration->GetDictionaryByDescriptor(f->Field_Dic()))
                result = std::max(result, dict->PARAMS_GetBreakProzent());
        }
    };
    if (WhatSignUse != 0) {
        walk(WhatSignUse);
    } else {
        // 0 means any use, so kinds 1 to 3 are walked in turn. A field used for more than one kind
        // is read again, which does not change a maximum.
        for (int kind = 1; kind <= 3; ++kind)
            walk(kind);
    }
    return result;
}

// ---- Trees ---------------------------------------------------------------------------------------------

void TYClass_TableStructure::AddFieldDefsParams(TYClass_QuarvoTree* ATree, bool AMacroInDollar) const
{
    if (!ATree) return;
    // Added before the fields are looked at, so the tree gets this node even when the structure
    // has no definitions.
    TYClass_QuarvoTreeNode* root = ATree->AddNameDescriptorNode(nullptr, 1119, QString(), 275, nullptr);
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        if (!f) continue;
        const QString name = f->Field_Name();
        // The visible name stays plain; the dollar signs go into the second text, so a field DEPTH
        // carries "$DEPTH$" as a macro and "DEPTH" otherwise.
        ATree->AddNameDescriptorNode(
            root, name, AMacroInDollar ? QLatin1Char('$') + name + QLatin1Char('$') : name, 274, nullptr);
    }
}

// Unlike the other overload, which keeps the order of the definitions, this one shows the fields
// sorted. The options and the table prefix are passed on to GetFieldNamesExt, which fills the
// list.
void TYClass_TableStructure::AddFieldDefsParams(TYClass_QuarvoTree* ATree, quint32 ABuildFieldListOptions,
                                                const QString& ATablePrefix) const
{
    if (!ATree) return;
    TYClass_QuarvoTreeNode* root = ATree->AddNameDescriptorNode(nullptr, 1119, QString(), 275, nullptr);
    const TYClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    // The entries are gathered in a list of their own first, because they have to be sorted before
    // they go into the tree.
    QuarvoPtr<TYClass_TreeNodeDatas> list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    fields->GetFieldNamesExt(list.get(), ABuildFieldListOptions, 275, -1, 0, ATablePrefix);
    // Must run before AddToTree, as the nodes are taken over from the list as it stands at that
    // moment.
    list->SortUp(true);
    list->AddToTree(ATree, root);
}
