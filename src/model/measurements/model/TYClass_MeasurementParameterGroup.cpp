/*
 * Implements the groups that hold a measurement data type's field definitions and the operations
 * across all of them. Reading and marking operations mostly go through ForEachParam, which visits
 * groups and their parameters in order and skips null entries. Operations that free parameters
 * loop by index instead and then tell the owning data type through NotifyParamsChanged, since its
 * name index would otherwise still refer to freed definitions. Parameter IDs use 0 for "none yet",
 * which PARAMID_ClearAll, PARAMID_Actualize and PARAMID_GetHighest all rely on.
 */
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_MeasurementParameterGroup)
QUARVO_ITEMS_IMPL(TYClass_MeasurementParameterGroup)
QUARVO_CLASS_IMPL(TYClass_MeasurementParameterGroups)
QUARVO_ITEMS_IMPL(TYClass_MeasurementParameterGroups)

namespace {
// A change of parameters drops the name index of the owning data type.
void NotifyParamsChanged(const TY_Quarvo* AChild)
{
    // With a null child, or with groups that have no data type above them, the cast gives null and
    // nothing is notified.
    if (auto* dt = dynamic_cast<TYClass_MeasurementDataType*>(
            AChild ? AChild->GetParentClass(TYClass_MeasurementDataType::QClass) : nullptr))
        dt->MESPARAM_Changed();
}
}  // namespace

void TYClass_MeasurementParameterGroup::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MeasurementParameterGroup::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The stored name is taken over only while there are no localized names, so a later load
    // cannot overwrite existing translations. StoredDisplayName itself keeps its value.
    TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() == 0 && !StoredDisplayName().isEmpty())
        names->SetString(ystr_automatic, StoredDisplayName());
}

QString TYClass_MeasurementParameterGroup::DisplayNameCLDefault() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    // The stored name counts only while no localized entry exists; once there is one, GetUIString
    // alone decides.
    return names && names->Count() > 0 ? names->GetUIString() : StoredDisplayName();
}

QString TYClass_MeasurementParameterGroup::DisplayNameIPLocalized() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names ? names->BuildIPString(ystr_automatic, DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TYClass_MeasurementParameterGroup::GetUserClassName() const
{
    const QString name = DisplayNameCLDefault();
    return name.isEmpty() ? GetResString(6690) : name;
}

TYClass_FieldDef* TYClass_MeasurementParameterGroup::Param(int Index) const
{
    // Index is passed on without a check here; callers in this class keep it within 0 to
    // ParamCount() - 1.
    return ParamDefs()->Field(Index);
}

int TYClass_MeasurementParameterGroup::ParamCount() const
{
    return ParamDefs()->Count();
}

// The rules run in a fixed order and the first one broken gives the message, so a group with
// several problems shows them one at a time.
QString TYClass_MeasurementParameterGroup::ValidityMessage() const
{
    const QString name = DisplayNameCLDefault();
    if (name.isEmpty()) return GetResString(6933);
    // Only a '[' with a ']' somewhere after it is refused: "Metals [a]" gives 5691, while "a]b["
    // passes.
    const int open = name.indexOf(QLatin1Char('['));
    if (open >= 0 && name.indexOf(QLatin1Char(']'), open) > open) return GetResString(5691);
    // Descriptors are compared only when the group sits in a groups collection; a detached group
    // skips this rule.
    if (const auto* groups = dynamic_cast<const TYClass_MeasurementParameterGroups*>(ParentQuarvo))
        for (int i = 0; i < groups->Count(); ++i) {
            const TYClass_MeasurementParameterGroup* other = groups->Group(i);
            // The comparison is case-sensitive. Both groups of an equal pair report the message,
            // because each one meets the other, and two empty descriptors count as equal too.
            if (other && other != this && other->Descriptor() == Descriptor()) return GetResString(5685);
        }
    return QString();
}

void TYClass_MeasurementParameterGroups::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MeasurementParameterGroups::GetUserClassName() const
{
    return GetResString(3050);
}

TYClass_MeasurementParameterGroup* TYClass_MeasurementParameterGroups::Group(int Index) const
{
    // Null for an index outside the collection as well as for an element of another class, which
    // is why the loops below test each result.
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MeasurementParameterGroup*>(AtQuarvo(Index))
                                         : nullptr;
}

TYClass_MeasurementParameterGroup*
TYClass_MeasurementParameterGroups::GROUPS_FindGroup(const QString& ADescriptor) const
{
    // With equal descriptors the first group in order is returned.
    for (int g = 0; g < Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = Group(g))
            if (group->Descriptor() == ADescriptor) return group;
    return nullptr;
}

TYClass_MeasurementParameterGroup*
TYClass_MeasurementParameterGroups::GROUPS_FindGroupByFieldName(const QString& AFieldName) const
{
    for (int g = 0; g < Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = Group(g))
            if (group->ParamDefs()->FindFieldDef(AFieldName)) return group;
    return nullptr;
}

void TYClass_MeasurementParameterGroups::GROUPS_RemoveEmptyGroups()
{
    // Backwards, so that freeing at g does not move the groups still to be visited. No
    // notification is sent from here; the MESPARAM_Reduce methods send it after calling this.
    for (int g = Count() - 1; g >= 0; --g)
        if (TYClass_MeasurementParameterGroup* group = Group(g); group && group->ParamCount() == 0) AtFree(g);
}

// Frees the first parameter with exactly this name and stops. A group that becomes empty stays in
// the collection, and the data type is notified only if something was freed.
void TYClass_MeasurementParameterGroups::MESPARAM_DeleteParamByFieldName(const QString& AFieldName)
{
    for (int g = 0; g < Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = Group(g))
            for (int i = 0; i < group->ParamCount(); ++i)
                if (group->Param(i)->Field_Name() == AFieldName) {
                    group->ParamDefs()->AtFree(i);
                    NotifyParamsChanged(this);
                    // Leaving at once matters, since the element at i is gone and the loops would
                    // go on with shifted positions.
                    return;
                }
}

TYClass_FieldDef* TYClass_MeasurementParameterGroups::MESPARAM_FindFieldDefByParamID(quint32 AID) const
{
    TYClass_FieldDef* found = nullptr;
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // ForEachParam cannot be left early, so the test on found keeps the first match. An AID of
        // 0 finds the first parameter that has no ID yet.
        if (!found && f.Param_ID() == AID) found = &f;
    });
    return found;
}

void TYClass_MeasurementParameterGroups::MESPARAM_GetParameters(TYClass_FieldDefs* AFieldDefs) const
{
    if (!AFieldDefs) return;
    // AFieldDefs is not emptied first, so entries from earlier calls remain in it.
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        AFieldDefs->AddClassCopyToCollection(&f);
    });
}

void TYClass_MeasurementParameterGroups::MESPARAM_ResetValueCount()
{
    ForEachParam([](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) { f.SetValueCount(0); });
}

bool TYClass_MeasurementParameterGroups::MESPARAM_HasTimeStampParameter() const
{
    bool found = false;
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        found = found || f.IsTimeStampField();
    });
    return found;
}

// Keeps the parameters whose names are in the list, compared case-sensitively. An empty list
// therefore removes every parameter and then every group.
void TYClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldList(const QStringList& AFieldList)
{
    for (int g = 0; g < Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = Group(g))
            for (int i = group->ParamCount() - 1; i >= 0; --i)
                if (!AFieldList.contains(group->Param(i)->Field_Name())) group->ParamDefs()->AtFree(i);
    GROUPS_RemoveEmptyGroups();
    // Last, once all frees are done, so that an index built afterwards sees the final set. It is
    // sent even when nothing was removed.
    NotifyParamsChanged(this);
}

void TYClass_MeasurementParameterGroups::MESPARAM_SetStateIndexes(qint32 AValue)
{
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) { f.StateIndex = AValue; });
}

int TYClass_MeasurementParameterGroups::MESPARAM_CountStateIndexes(qint32 AValue) const
{
    int count = 0;
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (f.StateIndex == AValue) ++count;
    });
    return count;
}

int TYClass_MeasurementParameterGroups::DetectUnknownUnitSymbols(QStringList& AProtocol) const
{
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    if (!units) return 0;
    int count = 0;
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // Units are trimmed before the lookup and in the output, so an unknown " l/x " of the
        // field Flow is reported as "Flow [l/x]". Blank units are not reported.
        const QString unit = f.Field_Unit().trimmed();
        if (unit.isEmpty() || units->UnitExist(unit)) return;
        AProtocol.append(f.Field_Name() + QStringLiteral(" [") + unit + QLatin1Char(']'));
        ++count;
    });
    return count;
}

bool TYClass_MeasurementParameterGroups::FRAME_CanEdit() const
{
    const auto* dataType =
        dynamic_cast<const TYClass_MeasurementDataType*>(GetParentClass(TYClass_MeasurementDataType::QClass));
    return dataType && dataType->INFO_FrameCanEdit();
}

void TYClass_MeasurementParameterGroups::MESPARAM_ReduceOnProperty(const QString& AProperty)
{
    for (int g = 0; g < Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = Group(g))
            for (int i = group->ParamCount() - 1; i >= 0; --i)
                if (!group->Param(i)->HasProperty(AProperty)) group->ParamDefs()->AtFree(i);
    GROUPS_RemoveEmptyGroups();
    NotifyParamsChanged(this);
}

void TYClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldDefs(const TYClass_FieldDefs* AFieldDefs)
{
    for (int g = 0; g < Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = Group(g))
            for (int i = group->ParamCount() - 1; i >= 0; --i)
                if (!AFieldDefs || !AFieldDefs->HasField(group->Param(i)->Field_Name()))
                    group->ParamDefs()->AtFree(i);
    GROUPS_RemoveEmptyGroups();
    NotifyParamsChanged(this);
}

void TYClass_MeasurementParameterGroups::MESPARAM_GetByProperty(const QString& AProperty,
                                                                QStringList& AList) const
{
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (f.HasProperty(AProperty))
            AList.append(f.Field_Name() + QLatin1Char(',') + f.GetProperty(AProperty));
    });
}

void TYClass_MeasurementParameterGroups::MESPARAM_ChangeDictionaryItemDescriptor(const QString& AOld,
                                                                                 const QString& ANew)
{
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // Only a whole, case-sensitive match is replaced. An empty AOld matches the parameters
        // without a dictionary and would give them ANew.
        if (f.Field_Dic() == AOld) f.SetField_Dic(ANew);
    });
}

void TYClass_MeasurementParameterGroups::DICT_GetList(QStringList& AList) const
{
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // Collects each dictionary once, in order of first appearance; names the caller already
        // has in AList are not added again.
        if (!f.Field_Dic().isEmpty() && !AList.contains(f.Field_Dic())) AList.append(f.Field_Dic());
    });
}

// Gives 0 when no parameter has an ID. The result suits PARAMID_Actualize as ALastID, because new
// IDs then start above those in use.
quint32 TYClass_MeasurementParameterGroups::PARAMID_GetHighest() const
{
    quint32 highest = 0;
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        highest = std::max(highest, f.Param_ID());
    });
    return highest;
}

void TYClass_MeasurementParameterGroups::PARAMID_ClearAll()
{
    ForEachParam([](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) { f.SetParam_ID(0); });
}

quint32 TYClass_MeasurementParameterGroups::PARAMID_Actualize(quint32 ALastID)
{
    quint32 counter = ALastID;
    ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // Existing IDs stay as they are: with ALastID 7 and the IDs 3, 0, 0 the result is 3, 8, 9
        // and 9 is returned. The counter is not compared with existing IDs, so ALastID must not
        // lie below the highest one.
        if (f.Param_ID() == 0) f.SetParam_ID(++counter);
    });
    return counter;
}

bool TYClass_MeasurementParameterGroups::IsInDataBase() const
{
    return HasAsParent(1066);
}

int TYClass_MeasurementParameterGroups::ParamCount() const
{
    int n = 0;
    for (int g = 0; g < Count(); ++g)
        if (const TYClass_MeasurementParameterGroup* group = Group(g)) n += group->ParamCount();
    return n;
}

TYClass_FieldDef* TYClass_MeasurementParameterGroups::ParamAt(int Index) const
{
    // A negative index would pass the comparison with the first group's count below, so it is
    // turned away first.
    if (Index < 0) return nullptr;
    for (int g = 0; g < Count(); ++g)
        if (const TYClass_MeasurementParameterGroup* group = Group(g)) {
            if (Index < group->ParamCount()) return group->Param(Index);
            // Index becomes relative to the next group. With groups of 2, 0 and 3 parameters,
            // index 3 becomes 1, stays 1 and yields the second parameter of the third group.
            Index -= group->ParamCount();
        }
    return nullptr;
}
