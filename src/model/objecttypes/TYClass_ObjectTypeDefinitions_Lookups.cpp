/*
 * Answers questions about an object type by scanning its table structures: which editors apply,
 * which table plays a given role, what tables and variables are called and which tables can
 * convert units. Tables are chosen by numeric table type, by flags of their description or by
 * descriptor, and the single-table searches return the first match. A miss comes back as null,
 * false or empty, except that GetTableDisplayName returns its input. Well_DeriveWorkingStructures
 * adds structures to the type itself, so Well_PrepareVersions runs it before collecting the well
 * tables.
 */
#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <initializer_list>

namespace {

// Gives -1 for a null structure or one without a description. The range tests below reject -1, so
// they need no null check of their own.
int LookupTableType(const TYClass_TableStructure* S)
{
    const TYClass_TableDescription* d = S ? S->GetDescription() : nullptr;
    return d ? int(d->Tab_Type()) : -1;
}

// Types 3 to 8 and 15 are the same seven as the working types in kLookupWellWorking and the list
// for Well_Editor in ObjectType_AllowEditor. A change here has to be made in those places too.
bool LookupIsWellTableType(int Type)
{
    return (Type >= 3 && Type <= 8) || Type == 15;
}

// The range covers the seven version types of kLookupWellWorking, 26 to 32, without a gap.
bool LookupIsWellVersionTableType(int Type)
{
    return Type >= 26 && Type <= 32;
}

// The general-data structures of a type: the main one first.
std::vector<TYClass_TableStructure*> LookupGeneralData(const TObjectTypeDataStructures& TypeOne)
{
    // Two passes keep the given order within both groups: A, B (main), C becomes B, A, C. Table
    // types are not checked here, so callers pass in a list already limited to type 1.
    std::vector<TYClass_TableStructure*> out;
    for (TYClass_TableStructure* s : TypeOne)
        if (s->GetDescription()->IsMainTab()) out.push_back(s);
    for (TYClass_TableStructure* s : TypeOne)
        if (!s->GetDescription()->IsMainTab()) out.push_back(s);
    return out;
}

// Falls back to the descriptor, so a table without a display name still gets a label. S must not
// be null.
QString LookupDisplayName(const TYClass_TableStructure* S)
{
    const QString name = S->GetDescription()->DisplayNameCLDefault();
    return name.isEmpty() ? S->GetStructureDescriptor() : name;
}

}  // namespace

// One visible table of a listed type is enough to allow an editor. Hidden tables do not count,
// except for GWSingle_Editor.
bool TYClass_ObjectTypeDefinitions::ObjectType_AllowEditor(const QString& AObjectTypeDesc,
                                                           TObjectEditorType AEditor) const
{
    // Answered before the switch because this editor depends on a descriptor prefix as well as a
    // table type. The UnVisible flag plays no part in it.
    if (AEditor == GWSingle_Editor) return !ObjectType_GetGWSingleTableDesc(AObjectTypeDesc).isEmpty();
    auto hasVisible = [&](std::initializer_list<int> Types) {
        // The type comparison comes before the visibility test for a reason: the listed types are
        // all positive, so a match rules out -1 and proves that the description exists.
        for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
            for (int type : Types)
                if (LookupTableType(s) == type && !s->GetDescription()->UnVisible()) return true;
        return false;
    };
    switch (AEditor) {
    case NoEditor: return false;
    case GenDataGrid_Editor:
    case GenData_Editor: return hasVisible({1});
    case Layer_Editor: return hasVisible({2, 19});
    case Sample_Editor: return hasVisible({9});
    case Well_Editor: return hasVisible({3, 4, 5, 6, 7, 8, 15});
    case DataSeq_Editor: return hasVisible({11});
    case Pumpingtest_Editor: return hasVisible({22});
    case One2N_Editor: return hasVisible({16});
    case ObjectLink_Editor: return hasVisible({12, 14});
    case DynMesData_Editor: return hasVisible({37});
    // This value has already returned above. The case just completes the switch, and editor values
    // without a case end in the same false.
    case GWSingle_Editor: break;
    }
    return false;
}

// True when the general-data table (type 1) holds class data. False covers two situations, no such
// table and a table of another sort, and ATableDesc tells them apart.
bool TYClass_ObjectTypeDefinitions::ObjectType_GeneralDataQuarvoClass(const QString& AObjectTypeDesc,
                                                                      QString* ATableDesc) const
{
    const TYClass_TableStructure* s = FindObjectTypeDataStructure(AObjectTypeDesc, 1, -1, false, true);
    // Runs when the search with the extra true argument found nothing, so a hit of that first
    // search takes precedence.
    if (!s) s = FindObjectTypeDataStructure(AObjectTypeDesc, 1, -1, false);
    // Written on a miss too, as an empty string. GeneralDataGridAllowed relies on this to
    // recognise a type without general data.
    if (ATableDesc) *ATableDesc = s ? s->GetStructureDescriptor() : QString();
    return s && s->GetDescription()->IsClassData();
}

bool TYClass_ObjectTypeDefinitions::ObjectType_HasLayerComponents(const QString& AObjectTypeDesc) const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (s->GetDescription()->IsLayerDataTableWithComponents()) return true;
    return false;
}

// Both table types, 18 and 19, must be present. One of them alone does not count as having
// versions.
bool TYClass_ObjectTypeDefinitions::ObjectType_HasLayerVersions(const QString& AObjectTypeDesc) const
{
    return !ObjectTypeDataStructures(AObjectTypeDesc, 18).IsEmpty() &&
           !ObjectTypeDataStructures(AObjectTypeDesc, 19).IsEmpty();
}

// A single version table is enough here, unlike the pair that layer versions need.
bool TYClass_ObjectTypeDefinitions::Well_HasVersions(const QString& AObjectTypeDesc) const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (LookupIsWellVersionTableType(LookupTableType(s))) return true;
    return false;
}

namespace {

// The working structure each well version table is edited in: its type and
// the descriptor it is derived under.
struct TLookupWellWorking {
    int VersionType;
    int WorkingType;
    const char* Descriptor;
};
// The pairs are spelled out because no single offset fits: 26 to 31 map to a type 23 lower, but 32
// maps to 15 and not 9.
constexpr TLookupWellWorking kLookupWellWorking[] = {
    {26, 3, "$%ABST"}, {27, 4, "$%ABBL"}, {28, 5, "$%ABVF"},  {29, 6, "$%ABRT"},
    {30, 7, "$%ABSE"}, {31, 8, "$%ABFI"}, {32, 15, "$%ABSP"},
};

}  // namespace

// Gives the type an editable working table for its well version tables. An unknown object type is
// ignored. The structures are added to the type itself, which is why this method is not const.
void TYClass_ObjectTypeDefinitions::Well_DeriveWorkingStructures(const QString& AObjectTypeDesc)
{
    TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc);
    if (!type) return;
    // The type's structures resolved once, not twice for each version type:
    // a working structure added below has a type no later entry asks for
    // (the working types differ from each other and from every version type).
    const TObjectTypeDataStructures all = ObjectTypeDataStructures(AObjectTypeDesc);
    // Returns the first structure in list order, so if a type has two tables of one version type,
    // the later one is not copied.
    const auto firstOfType = [&](int ATableType) -> const TYClass_TableStructure* {
        for (const TYClass_TableStructure* s : all.Items())
            if (LookupTableType(s) == ATableType) return s;
        return nullptr;
    };
    for (const TLookupWellWorking& w : kLookupWellWorking) {
        const TYClass_TableStructure* version = firstOfType(w.VersionType);
        // With tables 26 and 3 present the first entry is skipped and the existing table 3 stays
        // as it is. With 26 alone a working table of type 3 is derived.
        if (!version || firstOfType(w.WorkingType)) continue;
        // The copy must be deep, because the lines below change its descriptor, type and fields,
        // and the version table has to keep its own.
        auto* working =
            type->SystemViewTableStructures()->AddDeepCopyToCollection<TYClass_TableStructure>(version);
        working->GetDescription()->SetTab_Desc(QString::fromLatin1(w.Descriptor));
        working->GetDescription()->SetTab_Type(quint16(w.WorkingType));
        // The copy starts with the flags of the version table, so the main-table mark is cleared
        // to keep a derived table from counting as a main one.
        working->GetDescription()->SetIsMainTab(false);
        // Removed from the copy alone; the version table keeps this field.
        working->GetFieldDefs()->RemoveField(QStringLiteral("INTV"));
    }
}

// Returns the well tables first and the version tables after them, whatever their stored order:
// types 26, 3, 5 come back as 3, 5, 26. Without AWithVersions nothing is derived and version
// tables are left out.
TObjectTypeDataStructures TYClass_ObjectTypeDefinitions::Well_PrepareVersions(const QString& AObjectTypeDesc,
                                                                              bool AWithVersions)
{
    // Has to come before the scan, so that newly derived working tables can be picked up among the
    // well tables.
    if (AWithVersions) Well_DeriveWorkingStructures(AObjectTypeDesc);
    std::vector<TYClass_TableStructure*> wells, versions;
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc)) {
        const int type = LookupTableType(s);
        if (LookupIsWellTableType(type)) wells.push_back(s);
        if (AWithVersions && LookupIsWellVersionTableType(type)) versions.push_back(s);
    }
    // Versions are gathered apart and appended here, which keeps the stored order inside both
    // groups.
    wells.insert(wells.end(), versions.begin(), versions.end());
    return TObjectTypeDataStructures(std::move(wells));
}

// Finds the first type 16 table whose descriptor starts with "GW". The prefix is tested in upper
// case, so "gwx" passes too, but the descriptor is returned as stored. Empty means there is none,
// which ObjectType_AllowEditor takes as "editor not allowed".
QString TYClass_ObjectTypeDefinitions::ObjectType_GetGWSingleTableDesc(const QString& AObjectTypeDesc) const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc, 16))
        if (const QString desc = s->GetStructureDescriptor(); AsciiUpper(desc.left(2)) == QLatin1String("GW"))
            return desc;
    return {};
}

bool TYClass_ObjectTypeDefinitions::ObjectType_HasFormulas(const QString& AObjectTypeDesc) const
{
    // A structure may lack a formula collection altogether, so a null one counts the same as an
    // empty one.
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (s->GetCalcFormulas() && s->GetCalcFormulas()->Count() > 0) return true;
    return false;
}

// ---- General data and the tables of a kind ----------------------------------------------------

bool TYClass_ObjectTypeDefinitions::GeneralDataGridAllowed(const QString& AObjectTypeDesc) const
{
    QString table;
    // The order of the operands matters: the call on the left fills the table name that the right
    // side tests. The grid is allowed when a general-data table exists and is not class data.
    return !ObjectType_GeneralDataQuarvoClass(AObjectTypeDesc, &table) && !table.isEmpty();
}

// Merges the fields of the type 1 tables into one structure. If the main table has NAME and X and
// a second one NAME and Z, the result is NAME, X, Z with NAME taken from the main table. AInto is
// not cleared, so fields it already holds win over both. True means a general-data table exists,
// even if no field was added.
bool TYClass_ObjectTypeDefinitions::GeneralDataBuildTableStructure(const QString& AObjectTypeDesc,
                                                                   TYClass_TableStructure& AInto) const
{
    const std::vector<TYClass_TableStructure*> general =
        LookupGeneralData(ObjectTypeDataStructures(AObjectTypeDesc, 1));
    if (general.empty()) return false;
    TYClass_FieldDefs* into = AInto.GetFieldDefs();
    for (const TYClass_TableStructure* s : general)
        for (int i = 0; i < s->GetFieldDefs()->Count(); ++i)
            if (const TYClass_FieldDef* f = s->GetFieldDefs()->Field(i);
                f && !into->FindFieldDef(f->Field_Name()))
                into->AddClassCopyToCollection(f);
    return true;
}

// Searches the tables in the same order as GeneralDataBuildTableStructure, so a name found in
// several tables resolves to the main table's definition. The pointer refers to the field in the
// source table, not to a copy.
TYClass_FieldDef* TYClass_ObjectTypeDefinitions::FindGeneralDataField(const QString& AObjectTypeDesc,
                                                                      const QString& AFieldName) const
{
    if (AFieldName.isEmpty()) return nullptr;
    for (const TYClass_TableStructure* s : LookupGeneralData(ObjectTypeDataStructures(AObjectTypeDesc, 1)))
        for (int i = 0; i < s->GetFieldDefs()->Count(); ++i)
            if (TYClass_FieldDef* f = s->GetFieldDefs()->Field(i);
                f && SameTextAscii(f->Field_Name(), AFieldName))
                return f;
    return nullptr;
}

bool TYClass_ObjectTypeDefinitions::FindQuarvoLOCTab(const QString& AObjectTypeDesc,
                                                     TYClass_TableStructure*& AStructure) const
{
    const std::vector<TYClass_TableStructure*> general =
        LookupGeneralData(ObjectTypeDataStructures(AObjectTypeDesc, 1));
    // The front entry is the main table if the type has one, and otherwise its first type 1 table.
    AStructure = general.empty() ? nullptr : general.front();
    return AStructure != nullptr;
}

// Looks through tables of every type and takes the first with history. AStructure is reset
// beforehand, so it is null on a miss, whatever the caller passed in.
bool TYClass_ObjectTypeDefinitions::FindQuarvoHISTab(const QString& AObjectTypeDesc,
                                                     TYClass_TableStructure*& AStructure) const
{
    AStructure = nullptr;
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (s->GetDescription()->HasHistory()) {
            AStructure = s;
            break;
        }
    return AStructure != nullptr;
}

bool TYClass_ObjectTypeDefinitions::FindQuarvoYLQTab(const QString& AObjectTypeDesc,
                                                     TYClass_TableStructure*& AStructure) const
{
    AStructure = GetLayerQueryTableStructure(AObjectTypeDesc);
    return AStructure != nullptr;
}

bool TYClass_ObjectTypeDefinitions::FindQuarvoADCTab(const QString& AObjectTypeDesc,
                                                     TYClass_TableStructure*& AStructure) const
{
    // The general-data search with table type 33 instead of 1, and without a second attempt.
    AStructure = FindObjectTypeDataStructure(AObjectTypeDesc, 33, -1, false);
    return AStructure != nullptr;
}

// Takes the first layer data table that is not class data. The "$YLQTYPES" list, HasYLQTypes and
// FindQuarvoYLQTab depend on this choice, so a change to the condition changes which object types
// they report.
TYClass_TableStructure*
TYClass_ObjectTypeDefinitions::GetLayerQueryTableStructure(const QString& AObjectTypeDesc) const
{
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (s->GetDescription()->IsLayerDataTable() && !s->GetDescription()->IsClassData()) return s;
    return nullptr;
}

QString TYClass_ObjectTypeDefinitions::GetLayerQueryTableDescriptor(const QString& AObjectTypeDesc) const
{
    const TYClass_TableStructure* s = GetLayerQueryTableStructure(AObjectTypeDesc);
    return s ? s->GetStructureDescriptor() : QString();
}

// Stops at the first object type with a layer-query table. A true result means that the
// "$YLQTYPES" list will have at least one row.
bool TYClass_ObjectTypeDefinitions::HasYLQTypes() const
{
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
            t && GetLayerQueryTableStructure(t->Descriptor()))
            return true;
    return false;
}

namespace {

// Collects tables by type for one object type or, when AObjectTypeDesc is empty, for all of them.
// Callers that do not want the second meaning must handle an empty descriptor themselves. An empty
// type list matches nothing.
std::vector<TYClass_TableStructure*> LookupTablesOfTypes(const TYClass_ObjectTypeDefinitions& D,
                                                         const QString& AObjectTypeDesc,
                                                         const QList<int>& ATableTypes, bool ACalculatedOnly)
{
    std::vector<TYClass_TableStructure*> out;
    // Called once per object type while out keeps growing. The pointer search stops a table
    // reached through two object types from being listed or counted twice, and tables keep the
    // order in which they were first met.
    auto take = [&](const TObjectTypeDataStructures& From) {
        for (TYClass_TableStructure* s : From)
            if (ATableTypes.contains(LookupTableType(s)) &&
                (!ACalculatedOnly || s->GetDescription()->IsCalculated()) &&
                std::find(out.begin(), out.end(), s) == out.end())
                out.push_back(s);
    };
    if (!AObjectTypeDesc.isEmpty()) {
        take(D.ObjectTypeDataStructures(AObjectTypeDesc));
        return out;
    }
    for (int i = 0; i < D.ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = D.ObjectTypes()->ObjectType(i))
            take(D.ObjectTypeDataStructures(t->Descriptor()));
    return out;
}

}  // namespace

// Hidden tables count as well, so the number can exceed the lines AddTableNames writes with
// lbtlo_ExcludeUnvisible.
int TYClass_ObjectTypeDefinitions::CountTables(const QString& AObjectTypeDesc, const QList<int>& ATableTypes,
                                               bool ACalculatedOnly) const
{
    return int(LookupTablesOfTypes(*this, AObjectTypeDesc, ATableTypes, ACalculatedOnly).size());
}

// Translates the two flags into option bits. The other options stay off, so this form lists hidden
// tables too, writes no image index and takes the names from DisplayNameIPLocalized.
void TYClass_ObjectTypeDefinitions::AddTableNames(const QString& AObjectTypeDesc, QStringList& AList,
                                                  bool ACalculatedOnly, const QList<int>& ATableTypes,
                                                  bool AAddGroundDescriptionTypes) const
{
    TLTO_BuildTableListOptions options = 0;
    if (ACalculatedOnly) options |= BuildTableListOption(lbtlo_CalculatedOnly);
    if (AAddGroundDescriptionTypes) options |= BuildTableListOption(lbtlo_AddUGLDescriptionTypes);
    AddTableNames(AObjectTypeDesc, AList, options, ATableTypes);
}

// Appends to AList without clearing it, so several calls can build one list. The table lines come
// first, then on request those of the ground description types.
void TYClass_ObjectTypeDefinitions::AddTableNames(const QString& AObjectTypeDesc, QStringList& AList,
                                                  TLTO_BuildTableListOptions AOptions,
                                                  const QList<int>& ATableTypes) const
{
    const auto has = [AOptions](TLTO_BuildTableListOption o) {
        return (AOptions & BuildTableListOption(o)) != 0;
    };
    const auto line = [&](const TYClass_TableStructure* S, const QString& AName, const QString& ADescriptor) {
        const QString text = AName + QStringLiteral(" [") + ADescriptor + QLatin1Char(']');
        // With the option on, a line reads "12", a tab, then "Name [DESC]", so a reader can split
        // it at the tab. The cast to 16 bits without sign means an index of -1 would be written as
        // 65535.
        return has(lbtlo_AddImageIndex)
                   ? QString::number(quint16(S->GetImageIndex())) + QLatin1Char('\t') + text
                   : text;
    };
    const auto visible = [&](const TYClass_TableStructure* S) {
        return !has(lbtlo_ExcludeUnvisible) || !S->GetDescription()->UnVisible();
    };
    for (const TYClass_TableStructure* s :
         LookupTablesOfTypes(*this, AObjectTypeDesc, ATableTypes, has(lbtlo_CalculatedOnly))) {
        if (!visible(s)) continue;
        QString name = has(lbtlo_LocalizeUIName) ? s->GetDescription()->DisplayNameCLDefault()
                                                 : s->GetDescription()->DisplayNameIPLocalized();
        // Whichever of the two names was chosen, an empty one is replaced by the descriptor, so
        // the text in front of the bracket is not blank.
        if (name.isEmpty()) name = s->GetStructureDescriptor();
        AList << line(s, name, s->GetStructureDescriptor());
    }
    if (!has(lbtlo_AddUGLDescriptionTypes)) return;
    const IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs();
    if (!configs) return;
    const TYClass_TableStructure* ground = nullptr;
    // Without an object type the table is looked up by the descriptor that
    // GroundDescription_GetObjectStructureDescriptor supplies. Otherwise the first table of the
    // type flagged as a ground description is taken.
    if (AObjectTypeDesc.isEmpty())
        ground = FindDefinitionsDataStructure(GroundDescription_GetObjectStructureDescriptor());
    else
        for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
            if (s->GetDescription()->IsObjectGroundDescription()) {
                ground = s;
                break;
            }
    // The visibility option applies here as it does above, but ATableTypes and
    // lbtlo_CalculatedOnly do not: they filter just the first part of the list.
    if (!ground || !visible(ground)) return;
    const QString descriptor = ground->GetStructureDescriptor();
    // The lines share one table and differ in the part after the colon: descriptor "D" with type
    // "T1" gives "T1 [D:T1]".
    for (const QString& type : configs->GetDescriptionTypes(descriptor))
        AList << line(ground, type, descriptor + QLatin1Char(':') + type);
}

// Pairs the prefixed display name with the table itself, so a caller can go from a chosen name to
// its structure. Unlike AddTableNames it replaces the contents of AList.
void TYClass_ObjectTypeDefinitions::AddQueryObjectTypeTables(
    const QString& AObjectTypeDesc, std::vector<std::pair<QString, TYClass_TableStructure*>>& AList,
    const QList<int>& ATableTypes, const QString& APrefix) const
{
    AList.clear();
    // Needed because the helper would read an empty descriptor as all object types.
    if (AObjectTypeDesc.isEmpty()) return;
    for (TYClass_TableStructure* s : LookupTablesOfTypes(*this, AObjectTypeDesc, ATableTypes, false))
        AList.emplace_back(APrefix + LookupDisplayName(s), s);
}

// Tries the defined structures first, then the system tables. An unknown descriptor is returned
// unchanged, so the caller has something to show.
QString TYClass_ObjectTypeDefinitions::GetTableDisplayName(const QString& ATableDescriptor) const
{
    if (const TYClass_TableStructure* s = FindDefinitionsDataStructure(ATableDescriptor))
        return LookupDisplayName(s);
    for (const TSysTableDef& t : SysTableDefs)
        if (SameTextAscii(QString::fromUtf16(t.TAB_DESC), ATableDescriptor)) {
            // A RESID of zero means there is no resource text. In that case, and when the resource
            // is empty, the fixed TAB_NAME is used.
            const QString text = t.RESID ? GetResString(t.RESID) : QString();
            return text.isEmpty() ? QString::fromUtf16(t.TAB_NAME) : text;
        }
    return ATableDescriptor;
}

// ---- Variables by kind -------------------------------------------------------------------------

QString TYClass_ObjectTypeDefinitions::GetObjectTypeVarValueByType(const QString& AObjectTypeDesc,
                                                                   qint32 AVarType) const
{
    const TYClass_ObjectTypeVar* v = FindObjectTypeVarByType(AObjectTypeDesc, AVarType);
    // A missing variable and one with an empty value both give an empty string, so the result
    // cannot tell them apart.
    return v ? v->ObjectTypeVarValue() : QString();
}

// The reverse of GetObjectTypeVarValueByType: it goes from a kind and a value to the variable's
// name. Values are trimmed on both sides, the first match wins, and both outputs are empty when
// the result is false.
bool TYClass_ObjectTypeDefinitions::GetObjectTypeVarInfoByTypeAndValue(const QString& AObjectTypeDesc,
                                                                       qint32 AVarType, QString& AName,
                                                                       QString& ADescription,
                                                                       const QString& AValue) const
{
    AName.clear();
    ADescription.clear();
    const TYClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    for (int i = 0; vars && i < vars->Count(); ++i) {
        const TYClass_ObjectTypeVar* v = vars->Var(i);
        if (!v || v->VarType() != AVarType ||
            !SameTextAscii(v->ObjectTypeVarValue().trimmed(), AValue.trimmed()))
            continue;
        AName = v->Name();
        ADescription = v->DisplayName_LocalizeStrings()->GetUIString();
        // A variable without a localized text is described by its name.
        if (ADescription.isEmpty()) ADescription = v->Name();
        return true;
    }
    return false;
}

QString TYClass_ObjectTypeDefinitions::GetObjectTypeVarsSQLOrder(const QString& AObjectTypeDesc,
                                                                 const QString& ATableDesc) const
{
    const TYClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    // The variable must be of kind 27 and carry the table as its descriptor. An empty table name
    // stops the loop before its first step and gives an empty result.
    for (int i = 0; vars && !ATableDesc.isEmpty() && i < vars->Count(); ++i)
        if (const TYClass_ObjectTypeVar* v = vars->Var(i);
            v && v->VarType() == 27 && SameTextAscii(v->Descriptor(), ATableDesc))
            return v->ObjectTypeVarValue();
    return {};
}

TYClass_ObjectTypeVar* TYClass_ObjectTypeDefinitions::FindMesEditObjectNameVar(const QString& AObjectTypeDesc,
                                                                               int ARegisterType) const
{
    if (ARegisterType < 1 || ARegisterType > 3) return nullptr;
    // Register types 1, 2 and 3 map to variable kinds 19, 20 and 21. The range check above keeps
    // other numbers from reaching unrelated kinds.
    const qint32 kind = 18 + ARegisterType;
    const TYClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    for (int i = 0; vars && i < vars->Count(); ++i) {
        TYClass_ObjectTypeVar* v = vars->Var(i);
        if (!v || v->VarType() != kind) continue;
        // Either condition is enough and the first hit in list order wins, so a "Default" variable
        // placed ahead of one that names the object type is the one returned.
        if (v->DisplayName_LocalizeStrings()->GetUIString() == QLatin1String("Default") ||
            SameTextAscii(v->Descriptor(), AObjectTypeDesc))
            return v;
    }
    return nullptr;
}

// ---- More look-ups ---------------------------------------------------------------------------

void TYClass_ObjectTypeDefinitions::GetObjectTypesByTabList(const QStringList& ATables,
                                                            std::vector<TYClass_ObjectType*>& AList,
                                                            QString& AText) const
{
    AList.clear();
    QStringList descriptors;
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
        if (!t) continue;
        // A flag and not a direct push, so a type that holds several of the tables still enters
        // the list once.
        bool holds = false;
        for (const QString& table : ATables)
            if (FindObjectTypeDataStructure(t->Descriptor(), table.trimmed())) holds = true;
        if (!holds) continue;
        AList.push_back(t);
        descriptors << t->Descriptor();
    }
    // The text has the same order as AList and the comma-separated form that AOnlyTypes of
    // ListViewUI_GetObjectTypeNames accepts.
    AText = descriptors.join(QLatin1Char(','));
}

QString TYClass_ObjectTypeDefinitions::ObjectTypeDisplayNameUILocalized(const TYClass_ObjectType& AType) const
{
    return AType.DisplayNameCLDefault();
}

QString TYClass_ObjectTypeDefinitions::ObjectTypeDisplayNameIPLocalized(const TYClass_ObjectType& AType) const
{
    const QString name =
        AType.DisplayName_LocalizeStrings()->BuildIPString(ystr_automatic, AType.DisplayNameCLDefault());
    // The descriptor stands in when the localized text comes out empty.
    return name.isEmpty() ? AType.Descriptor() : name;
}

bool TYClass_ObjectTypeDefinitions::ObjectTypeIsDocumentDescription(const TYClass_ObjectType& AType) const
{
    return AType.IsDocumentDescription();
}

bool TYClass_ObjectTypeDefinitions::ObjectTypeIsGraphicAttribute(const TYClass_ObjectType& AType) const
{
    return AType.IsGraphicAttribute();
}

bool TYClass_ObjectTypeDefinitions::HasADCTypes() const
{
    // Decided by the option bit of the object types, not by a type 33 table, so the answer can
    // differ from what FindQuarvoADCTab finds for a single type.
    return CountObjectTypes(otob_IsDocumentDescription) > 0;
}

// Joins the names of the type 16 and 22 tables, one per line. Without the check for an empty
// descriptor the helper would gather these tables from all object types.
QString TYClass_ObjectTypeDefinitions::GetHExtHint(const QString& AObjectTypeDesc) const
{
    if (AObjectTypeDesc.isEmpty()) return {};
    QStringList names;
    for (const TYClass_TableStructure* s : LookupTablesOfTypes(*this, AObjectTypeDesc, {16, 22}, false))
        names << LookupDisplayName(s);
    return names.join(QStringLiteral("\r\n"));
}

void TYClass_ObjectTypeDefinitions::FindObjectTypeCoreStructures(const QString& AObjectTypeDesc,
                                                                 TYClass_TableStructures& AInto) const
{
    // Adds copies to AInto and keeps what is already there, so repeated calls accumulate.
    for (const TYClass_TableStructure* s : ObjectTypeCoreStructures(AObjectTypeDesc))
        AInto.AddClassCopyToCollection(s);
}

bool TYClass_ObjectTypeDefinitions::HasCheckedHistoryTable(const QString& AObjectTypeDesc) const
{
    // FindQuarvoHISTab needs a variable to write to; here just its return value matters.
    TYClass_TableStructure* s = nullptr;
    return FindQuarvoHISTab(AObjectTypeDesc, s);
}

// True means the type has a current category code. AName can still be empty then, when the type
// has no category list or no entry with that code. The loop has no break, so if a code occurs
// twice the later name is kept.
bool TYClass_ObjectTypeDefinitions::ObjectTypeInputCategoryInfo(const QString& AObjectTypeDesc,
                                                                QString& ACategory, QString& AName) const
{
    ACategory.clear();
    AName.clear();
    const TYClass_ObjectType* t = FindObjectType(AObjectTypeDesc);
    if (!t || t->CurrentInputCategory.isEmpty()) return false;
    ACategory = t->CurrentInputCategory;
    const TYClass_ObjectTypeInputCategories* categories = t->InputCategories();
    for (int i = 0; categories && i < categories->Count(); ++i)
        if (const auto* c = QuarvoCast<TYClass_ObjectTypeInputCategory>(categories->At(i));
            c && SameTextAscii(c->CategoryCode(), ACategory))
            AName = c->CategoryName();
    return true;
}

void TYClass_ObjectTypeDefinitions::SetUserRightTableOptions(const QStringList& AUserRights,
                                                             const QString& AParentName) const
{
    Q_UNUSED(AUserRights);
    Q_UNUSED(AParentName);
}

void TYClass_ObjectTypeDefinitions::SetUserRightStructureOptions(const QStringList& AUserRights,
                                                                 const QString& AParentName,
                                                                 TYClass_TableStructure* AStructure) const
{
    Q_UNUSED(AUserRights);
    Q_UNUSED(AParentName);
    Q_UNUSED(AStructure);
}

namespace {

struct TLookupPoolTable {
    const char* Descriptor;
    const char* Table;
};
// As the database names its layer-query tables.
constexpr TLookupPoolTable kLookupLayerQueryTables[] = {
    {"YLQEXEC", "EXECUTE"},
    {"YLQDESC", "RESDESC"},
    {"YLQLAYER", "LAYER"},
};

}  // namespace

// Splits a table descriptor into pool and table name. "YLQDESC" gives "YLQ_" and "RESDESC", while
// a name not in the list, such as "ABC", gives "LOC_" and "ABC". A blank descriptor leaves both
// empty, so no pool appears without a table.
void TYClass_ObjectTypeDefinitions::GetPoolAndTabVar(const QString& ATableDescriptor, QString& APool,
                                                     QString& ATable) const
{
    const QString table = ATableDescriptor.trimmed();
    for (const TLookupPoolTable& t : kLookupLayerQueryTables)
        if (SameTextAscii(table, QLatin1String(t.Descriptor))) {
            APool = QStringLiteral("YLQ_");
            ATable = QString::fromLatin1(t.Table);
            return;
        }
    APool = table.isEmpty() ? QString() : QStringLiteral("LOC_");
    ATable = table;
}

// Cuts at the first dot and leaves the table part to the other overload: "YLQLAYER.TOP" gives
// "YLQ_", "LAYER" and "TOP". Later dots stay in the field, so "A.B.C" has the field "B.C". Without
// a dot the whole text is the table and AField is empty.
void TYClass_ObjectTypeDefinitions::GetPoolAndTabVar(const QString& AFieldPath, QString& APool,
                                                     QString& ATable, QString& AField) const
{
    const qsizetype dot = AFieldPath.indexOf(QLatin1Char('.'));
    AField = dot < 0 ? QString() : AFieldPath.mid(dot + 1).trimmed();
    GetPoolAndTabVar(dot < 0 ? AFieldPath : AFieldPath.left(dot), APool, ATable);
}

// ---- Units of a type -------------------------------------------------------------------------

bool TYClass_ObjectTypeDefinitions::CanHaveUnits(const QString& AObjectTypeDesc) const
{
    // Asks the table descriptions alone. A true result does not promise that
    // AddTableStructuresForUnits finds something, since that also wants a field with a unit
    // conversion.
    for (const TYClass_TableStructure* s : ObjectTypeCoreStructures(AObjectTypeDesc))
        if (s->GetDescription()->CanHaveUnits()) return true;
    return false;
}

// Keeps the core structures that may have units and also have a field to convert. The result
// points to the type's own structures, not to copies.
TObjectTypeDataStructures
TYClass_ObjectTypeDefinitions::AddTableStructuresForUnits(const QString& AObjectTypeDesc) const
{
    std::vector<TYClass_TableStructure*> out;
    for (TYClass_TableStructure* s : ObjectTypeCoreStructures(AObjectTypeDesc))
        if (s->GetDescription()->CanHaveUnits() && s->GetFieldDefs()->HasFieldUnitConvert()) out.push_back(s);
    return TObjectTypeDataStructures(std::move(out));
}

bool TYClass_ObjectTypeDefinitions::ObjectTypeHasFieldsConvertUnits(const QString& AObjectTypeDesc) const
{
    // Built on the list itself, so this answer and the list cannot disagree.
    return !AddTableStructuresForUnits(AObjectTypeDesc).IsEmpty();
}
