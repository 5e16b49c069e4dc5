// The parameters of a data type and its tree: IDs, groups, unit systems.
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

#include <QSet>
#include <algorithm>

int TYClass_MeasurementDataType::MESPARAM_COMPLEX_Count()
{
    int n = 0;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        n += dt.INFO_FieldCount();
        return true;
    });
    return n;
}

bool TYClass_MeasurementDataType::MESPARAM_DATATYPE_CheckParamIDs(quint32 ALastUsedParamID)
{
    quint32 next = ALastUsedParamID + 1;
    QSet<quint32> seen;
    bool unchanged = true;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (f.Param_ID() == 0 || seen.contains(f.Param_ID())) {
            f.SetParam_ID(next++);
            unchanged = false;
        }
        seen.insert(f.Param_ID());
    });
    return unchanged;
}

quint32 TYClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_GetHighest()
{
    quint32 highest = 0;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        highest = std::max(highest, dt.MeasurementParameterGroups()->PARAMID_GetHighest());
        return true;
    });
    return highest;
}

void TYClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_ClearAll()
{
    ForEachInTree([](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->PARAMID_ClearAll();
        return true;
    });
}

quint32 TYClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_Actualize(quint32 AHighestParamID)
{
    // New IDs are at least 50001 and never fall back, also after a data type
    // without parameters.
    quint32 counter = std::max<quint32>(AHighestParamID, 50000);
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        TYClass_MeasurementParameterGroups* groups = dt.MeasurementParameterGroups();
        groups->PARAMID_Actualize(counter);
        counter = std::max(counter, groups->PARAMID_GetHighest());
        return true;
    });
    return counter;
}

void TYClass_MeasurementDataType::MESPARAM_COMPLEX_ResetValueCount()
{
    ForEachInTree([](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->MESPARAM_ResetValueCount();
        return true;
    });
}

void TYClass_MeasurementDataType::MESPARAM_DATATYPE_DropFields(const TYClass_FieldDefs* AFieldDefs)
{
    if (!AFieldDefs) return;
    TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = groups->Group(g))
            for (int i = group->ParamCount() - 1; i >= 0; --i)
                if (AFieldDefs->FindFieldDef(group->Param(i)->Field_Name())) group->ParamDefs()->AtFree(i);
    groups->GROUPS_RemoveEmptyGroups();
    MESPARAM_Changed();
}

void TYClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDef(const TYClass_FieldDef* AFieldDef)
{
    if (!AFieldDef) return;
    if (TYClass_MeasurementParameterGroup* group =
            MeasurementParameterGroups()->GROUPS_FindGroup(AFieldDef->Field_Grp())) {
        group->ParamDefs()->AddClassCopyToCollection(AFieldDef);
        MESPARAM_Changed();
    }
}

void TYClass_MeasurementDataType::MESPARAM_DATTYPE_ClearAllParameters()
{
    TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = groups->Group(g)) group->ParamDefs()->FreeAll();
    MESPARAM_Changed();
}

void TYClass_MeasurementDataType::MESPROGRAMS_ClearEmptyPrograms()
{
    MeasurementParameterGroups()->GROUPS_RemoveEmptyGroups();
    MESPARAM_Changed();
}

void TYClass_MeasurementDataType::FIXInvalidFieldDefGroup()
{
    MeasurementParameterGroups()->ForEachParam(
        [](TYClass_MeasurementParameterGroup& group, TYClass_FieldDef& f) {
            if (f.Field_Grp().compare(group.Descriptor(), Qt::CaseInsensitive) != 0)
                f.SetField_Grp(group.Descriptor());
        });
}

void TYClass_MeasurementDataType::MESPARAM_COMPLEX_GetDataTypeFieldDefs(TYClass_FieldDefs* AFieldDefs)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->MESPARAM_GetParameters(AFieldDefs);
        return true;
    });
}

bool TYClass_MeasurementDataType::COMPLEX_HasUnitSystem(const QString& AGUID)
{
    bool found = false;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                found = found || f.HasUnitSystem(AGUID);
            });
        return !found;
    });
    return found;
}

void TYClass_MeasurementDataType::COMPLEX_CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                f.CopyUnitSystem(ASourceGUID, ADestGUID);
            });
        return true;
    });
}

void TYClass_MeasurementDataType::COMPLEX_RemoveUnitSystem(const QString& AGUID)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) { f.RemoveUnitSystem(AGUID); });
        return true;
    });
}

void TYClass_MeasurementDataType::COMPLEX_ConvertDynamicUnitToUCSSystem()
{
    ForEachInTree([](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                f.ConvertDynamicUnitToUCSSystem();
            });
        dt.CalcFormulas()->RemoveFPSFormulas();
        return true;
    });
}
