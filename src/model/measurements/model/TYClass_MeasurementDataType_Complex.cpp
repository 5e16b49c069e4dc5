// Operations over a data type's tree and the description's investigation
// types that the editors, the catalogue maintenance and the graphics ask
// for: copies, checks of one tree, removals of unselected parameters, the
// files formulas need, and the data types and tables an investigation type
// offers.
#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSet>

#include <utility>

// ---- Data type ----------------------------------------------------------------------------

void TYClass_MeasurementDataType::COMPLEX_GetCopy(TYClass_MeasurementDataTypes* AList)
{
    if (!AList) return;
    // The copies are appended, so entries already in AList stay.
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        AList->AddClassCopyToCollection(&dt);
        return true;
    });
}

// Checks this one data type, without descending into its subtypes, and throws at the first
// conflict. Group descriptors are compared with their case, field names without it.
void TYClass_MeasurementDataType::CheckOwnDefinitions() const
{
    QSet<QString> groups;
    const TYClass_MeasurementParameterGroups* list = MeasurementParameterGroups();
    for (int g = 0; g < list->Count(); ++g)
        if (const TYClass_MeasurementParameterGroup* group = list->Group(g)) {
            if (groups.contains(group->Descriptor()))
                throw EQuarvoError::CreateResFmt(6843, {group->Descriptor(), group->DisplayNameCLDefault()});
            groups.insert(group->Descriptor());
        }
    const QuarvoPtr<TYClass_FieldDefs> fields = CreateRoot<TYClass_FieldDefs>();
    // The complete table brings in the standard and extension fields ahead of the parameters. A
    // parameter therefore conflicts with a standard field such as SMPNAME as well as with a
    // parameter of another group.
    FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
    QSet<QString> names;
    for (int i = 0; i < fields->Count(); ++i) {
        // Upper case makes "ph" and "PH" the same column name; the message still shows the name as
        // it was written.
        const QString name = fields->Field(i)->Field_Name().toUpper();
        if (names.contains(name)) throw EQuarvoError::CreateResFmt(8331, {fields->Field(i)->Field_Name()});
        names.insert(name);
    }
}

void TYClass_MeasurementDataType::COMPLEX_CheckBasicDataTypeDefs()
{
    // Descriptors are compared across the entire tree first, and the definitions inside the data
    // types are checked after that. An exception from either walk goes through the handler below,
    // which raises it again together with resource text 6834.
    try {
        QSet<QString> seen;
        ForEachInTree([&](TYClass_MeasurementDataType& dt) {
            if (seen.contains(dt.Descriptor())) throw EQuarvoError::CreateResFmt(6819, {dt.Descriptor()});
            seen.insert(dt.Descriptor());
            return true;
        });
        ForEachInTree([](TYClass_MeasurementDataType& dt) {
            dt.CheckOwnDefinitions();
            return true;
        });
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 6834);
    }
}

// The pairs hold the parameter groups, not single parameters. The pointers lead to the live groups
// of this data type, so they must not be used after a group has been removed. Earlier content of
// AList is dropped.
void TYClass_MeasurementDataType::PARAMS_GetNames(QList<QPair<QString, TY_Quarvo*>>& AList) const
{
    AList.clear();
    const TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = groups->Group(g))
            AList.append({group->DisplayNameCLDefault(), group});
}

void TYClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDefs(const TYClass_FieldDefs* AFieldDefs)
{
    // A null list adds nothing, and null entries are passed over.
    for (int i = 0; AFieldDefs && i < AFieldDefs->Count(); ++i)
        if (const TYClass_FieldDef* f = AFieldDefs->Field(i)) MESPARAM_DATTYPE_AddFieldDef(f);
}

// Parameters go first and groups second, so a group that has just lost its last parameter is
// removed as well. In the opposite order it would stay behind empty.
void TYClass_MeasurementDataType::MESPARAM_RemoveUnselected()
{
    TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = groups->Group(g))
            group->ParamDefs()->MES_RemoveUnselected();
    groups->GROUPS_RemoveEmptyGroups();
    // Removal shifts the positions of the parameters that follow, so the name index built by
    // FindParamPosition has to be dropped.
    MESPARAM_Changed();
}

void TYClass_MeasurementDataType::MESPARAM_COMPLEX_RemoveUnselected()
{
    ForEachInTree([](TYClass_MeasurementDataType& dt) {
        dt.MESPARAM_RemoveUnselected();
        return true;
    });
}

// Works on the live field definitions rather than on copies. An empty unit system leaves them as
// they are.
void TYClass_MeasurementDataType::MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& AUnitSystem)
{
    if (AUnitSystem.isEmpty()) return;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        f.UnitConvertPrepareGraphic(AUnitSystem);
    });
}

void TYClass_MeasurementDataType::CALCFORMULAS_COMPLEX_GetListInstall(QStringList& AList)
{
    // The formulas name fields of the data type's record: they are read
    // against its complete field list as a table structure's formulas are.
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        // A data type without formulas needs no temporary record; the callback returns true here
        // just as it does after a full visit.
        if (dt.CalcFormulas()->Count() == 0) return true;
        // The temporary structure receives the field list and a copy of the formulas, so the data
        // type itself stays unchanged while the file names are collected.
        const QuarvoPtr<TYClass_TableStructure> record = CreateRoot<TYClass_TableStructure>();
        dt.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(record->GetFieldDefs(), dtfltp_CompleteTable);
        record->GetCalcFormulas()->AssignClass(dt.CalcFormulas());
        record->GetCalcFormulas()->GetRequiredFileNamesInstall(AList);
        return true;
    });
}

// ---- Data-type list -----------------------------------------------------------------------

void TYClass_MeasurementDataTypes::COMPLEX_CheckBasicDataTypeDefs()
{
    // The set of seen descriptors belongs to one call, so uniqueness is checked within the tree of
    // each root, not between two roots.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataType(i)) dt->COMPLEX_CheckBasicDataTypeDefs();
}

void TYClass_MeasurementDataTypes::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem)
{
    // The list holds the roots; walking each tree is what brings the subtypes in.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* root = DataType(i))
            root->ForEachInTree([&](TYClass_MeasurementDataType& dt) {
                dt.MESPARAM_DATTYPE_PrepareGraphicStructure(AUnitSystem);
                return true;
            });
}

// ---- Parameter groups ---------------------------------------------------------------------

bool TYClass_MeasurementParameterGroups::MESPARAM_WithoutValueCount(const TYClass_FieldDefs* AOptional) const
{
    // The answer is yes or no despite the name: the first group with a count other than zero ends
    // the search.
    for (int g = 0; g < Count(); ++g)
        if (const TYClass_MeasurementParameterGroup* group = Group(g))
            if (group->ParamDefs()->MES_WithoutValueCount(AOptional)) return true;
    return false;
}

// ---- Description --------------------------------------------------------------------------

void TYClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(
    const TYClass_MESEditInvTypes* AEditInvTypes, QStringList& AList) const
{
    // Offers just those data types that this description has as roots, without repeating a
    // descriptor. If one investigation type lists W01 and W02 and the next lists W02, an empty
    // AList ends up with W01 and W02 when both are roots. A null list, or an entry whose type is
    // unknown, adds nothing.
    for (int i = 0; AEditInvTypes && i < AEditInvTypes->Count(); ++i) {
        const TYClass_MESEditInvType* entry = AEditInvTypes->Entry(i);
        const TYClass_MeasurementInvType* type =
            entry ? InvTypes()->FindInvType(entry->InvTypeDesc()) : nullptr;
        for (int d = 0; type && d < type->DataTypes()->Count(); ++d) {
            const QString desc = type->DataTypes()->GetString(d);
            if (DATATYPE_ROOT_FindDataType(desc) && !AList.contains(desc)) AList.append(desc);
        }
    }
}

void TYClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(const QString& AInvType,
                                                                   QStringList& AList) const
{
    // Takes the list of the investigation type as it stands, without the root and duplicate tests
    // of the other overload. An unknown type leaves AList unchanged.
    if (const TYClass_MeasurementInvType* type = InvTypes()->FindInvType(AInvType))
        for (int d = 0; d < type->DataTypes()->Count(); ++d)
            AList.append(type->DataTypes()->GetString(d));
}

void TYClass_MeasurementDescription::INVTYPES_AddPossibleTables(const TYClass_ObjectTypeDefinitions* ADefs,
                                                                const QString& AInvType,
                                                                QStringList& AList) const
{
    if (!ADefs) ADefs = QuarvoObjectTypeDefinitions();
    // An empty type would equal the empty investigation type of tables that have none, and those
    // would be offered; hence the early return.
    if (!ADefs || AInvType.isEmpty()) return;
    for (const TYClass_TableStructure* s : ADefs->DefinitionsDataStructures())
        if (s && s->GetDescription()->Tab_InvestigationType() == AInvType &&
            !AList.contains(s->GetStructureDescriptor()))
            AList.append(s->GetStructureDescriptor());
}

void TYClass_MeasurementDescription::INVTYPES_RemoveUselessDataTypes()
{
    InvTypes()->RemoveUselessDataTypes();
}

void TYClass_MeasurementDescription::INVTYPES_ChangesToTableStructures(const QString& AOld,
                                                                       const QString& ANew)
{
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions || AOld.isEmpty()) return;
    // The change goes straight into the global table structures. Renames noted with
    // INVTYPES_RecordRename reach this point through INVTYPES_ApplyPendingRenames.
    if (TYClass_TableStructure* s = definitions->FindInvTypeStructure(AOld))
        s->GetDescription()->SetTab_InvestigationType(ANew);
}

// Keeps one pair per original name, from the name the table structures still carry to the latest
// one. Recording A to B and then B to C leaves the single pair A to C, so the old name can still
// be found when the renames are applied.
void TYClass_MeasurementDescription::INVTYPES_RecordRename(const QString& AOld, const QString& ANew)
{
    if (AOld.isEmpty()) return;
    for (qsizetype i = 0; i < FPendingInvTypeRenames.size(); ++i) {
        QPair<QString, QString>& r = FPendingInvTypeRenames[i];
        // The same rename validated again, or a renamed name renamed on.
        if (r.first == AOld || r.second == AOld) {
            r.second = ANew;
            // A rename that leads back to the start cancels itself: with A to C pending, C to A
            // would give A to A, and the pair is dropped. The return right after it matters,
            // because the reference and the loop index no longer fit the list.
            if (r.first == r.second) FPendingInvTypeRenames.removeAt(i);
            return;
        }
    }
    if (AOld != ANew) FPendingInvTypeRenames.append({AOld, ANew});
}

void TYClass_MeasurementDescription::INVTYPES_ApplyPendingRenames()
{
    // The pending list is emptied before the work starts, so a second call does not apply the same
    // renames again.
    const QList<QPair<QString, QString>> renames = std::exchange(FPendingInvTypeRenames, {});
    // The recorded order counts. With A to B followed by D to A, the structure of A must move away
    // before that of D takes the name; reversed, a search for A could meet the structure that came
    // from D.
    for (const QPair<QString, QString>& r : renames)
        INVTYPES_ChangesToTableStructures(r.first, r.second);
}

void TYClass_MeasurementDescription::CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(
    QStringList& AList) const
{
    // The results of the separate roots gather in the same list, which is not cleared first.
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* root = DataTypes()->DataType(i))
            root->CALCFORMULAS_COMPLEX_GetListInstall(AList);
}
