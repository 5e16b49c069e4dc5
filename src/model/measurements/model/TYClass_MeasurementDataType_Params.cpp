// The parameters of a data type and its tree: IDs, groups, unit systems.
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

#include <QSet>
#include <algorithm>

// Answers questions about the parameters of one data type or of a whole tree of them, and edits
// them in bulk. Tree-wide methods pass a callback to ForEachInTree, which visits this data type
// and those below it; the callback returns true to go on and false once the answer is known. Each
// visit then hands over to the parameter groups of that data type, which own the field
// definitions. Totals, highest IDs and lists gather in variables captured by the callback, so
// results run across the whole tree. Several methods that add or drop parameters themselves finish
// with MESPARAM_Changed.
int TYClass_MeasurementDataType::MESPARAM_COMPLEX_Count()
{
    int n = 0;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        n += dt.INFO_FieldCount();
        return true;
    });
    return n;
}

// Gives a new ID to each parameter of this data type whose ID is 0 or already taken by an earlier
// one; the first holder keeps its ID. With 100 passed in, the IDs 7, 0, 7 become 7, 101, 102 and
// the result is false. True means nothing had to change. The rest of the tree is not looked at.
bool TYClass_MeasurementDataType::MESPARAM_DATATYPE_CheckParamIDs(quint32 ALastUsedParamID)
{
    // Pass in an ID that is not below the highest in use, because new numbers simply count up from
    // here and are not compared with those already seen.
    quint32 next = ALastUsedParamID + 1;
    QSet<quint32> seen;
    bool unchanged = true;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (f.Param_ID() == 0 || seen.contains(f.Param_ID())) {
            f.SetParam_ID(next++);
            unchanged = false;
        }
        // Inserted after the renumbering, so that the set holds the ID the parameter ends up with.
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

// Passes one running counter through the tree, so that each data type starts from the highest ID
// reached before it. The result is the value to hand in next time: an argument of 120 is lifted to
// 50000, and a highest ID of 50003 in the groups makes the result 50003.
quint32 TYClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_Actualize(quint32 AHighestParamID)
{
    // New IDs are at least 50001 and never fall back, also after a data type
    // without parameters.
    quint32 counter = std::max<quint32>(AHighestParamID, 50000);
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        TYClass_MeasurementParameterGroups* groups = dt.MeasurementParameterGroups();
        groups->PARAMID_Actualize(counter);
        // The maximum keeps the counter from dropping when the groups of this data type hold lower
        // IDs than those visited before.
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

// Removes from this data type the parameters whose names occur in the given definitions, then the
// groups left without any. Without a list nothing happens, and data types further down the tree
// keep theirs.
void TYClass_MeasurementDataType::MESPARAM_DATATYPE_DropFields(const TYClass_FieldDefs* AFieldDefs)
{
    if (!AFieldDefs) return;
    TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = groups->Group(g))
            for (int i = group->ParamCount() - 1; i >= 0; --i)
                if (AFieldDefs->FindFieldDef(group->Param(i)->Field_Name())) group->ParamDefs()->AtFree(i);
    // Empty groups go after the loop, since removing them inside it would shift the group indexes
    // being counted.
    groups->GROUPS_RemoveEmptyGroups();
    MESPARAM_Changed();
}

// The definition's own group name decides where it goes. If this data type has no such group,
// nothing is added and no change is reported; a group is not created here.
void TYClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDef(const TYClass_FieldDef* AFieldDef)
{
    if (!AFieldDef) return;
    if (TYClass_MeasurementParameterGroup* group =
            MeasurementParameterGroups()->GROUPS_FindGroup(AFieldDef->Field_Grp())) {
        group->ParamDefs()->AddClassCopyToCollection(AFieldDef);
        MESPARAM_Changed();
    }
}

// Empties the groups but leaves them standing, ready to take parameters again.
// MESPROGRAMS_ClearEmptyPrograms is the step that takes such empty groups away.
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

// The group that holds a parameter decides, not the group name stored in it. Names differing just
// in case, such as g1 in group G1, count as equal and keep their spelling.
void TYClass_MeasurementDataType::FIXInvalidFieldDefGroup()
{
    MeasurementParameterGroups()->ForEachParam(
        [](TYClass_MeasurementParameterGroup& group, TYClass_FieldDef& f) {
            if (f.Field_Grp().compare(group.Descriptor(), Qt::CaseInsensitive) != 0)
                f.SetField_Grp(group.Descriptor());
        });
}

// Collects the parameters of the whole tree in one list, handing the same target to the groups of
// each data type in turn.
void TYClass_MeasurementDataType::MESPARAM_COMPLEX_GetDataTypeFieldDefs(TYClass_FieldDefs* AFieldDefs)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->MESPARAM_GetParameters(AFieldDefs);
        return true;
    });
}

void TYClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldList(const QStringList& AFieldList)
{
    MeasurementParameterGroups()->MESPARAM_ReduceOnFieldList(AFieldList);
}

void TYClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldDefs(const TYClass_FieldDefs* AFieldDefs)
{
    MeasurementParameterGroups()->MESPARAM_ReduceOnFieldDefs(AFieldDefs);
}

void TYClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnProperty(const QString& AProperty)
{
    MeasurementParameterGroups()->MESPARAM_ReduceOnProperty(AProperty);
}

// The list is cleared first, so earlier entries are lost. Entries take the form name, comma,
// value, for example NO3,14797-55-8.
void TYClass_MeasurementDataType::MESPARAM_DATTYPE_GetByProperty(const QString& AProperty,
                                                                 QStringList& AList) const
{
    AList.clear();
    MeasurementParameterGroups()->MESPARAM_GetByProperty(AProperty, AList);
}

// Looks in the program description for the data type with the same descriptor and asks that one's
// parameters, not those of this object. The answer is therefore false when there is no description
// or it has no such data type, even if the parameters here carry the property.
bool TYClass_MeasurementDataType::MESPARAM_DATTYPE_HasProperty(const QString& AProperty) const
{
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const TYClass_MeasurementDataType* dt =
        system ? system->DATATYPE_COMPLEX_FindDataType(Descriptor()) : nullptr;
    if (!dt) return false;
    bool found = false;
    dt->MeasurementParameterGroups()->ForEachParam(
        [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
            if (f.HasProperty(AProperty)) found = true;
        });
    return found;
}

// Tells whether no other parameter of this data type has the same value for the property. The
// parameter named is left out of the comparison, so it may keep its own value. An empty name or
// value counts as unique, which lets several parameters go without one. Values are compared with
// their case.
bool TYClass_MeasurementDataType::MESPARAM_DATTYPE_PropertyIsUnique(const QString& AFieldName,
                                                                    const QString& AProperty,
                                                                    const QString& AValue) const
{
    if (AFieldName.isEmpty() || AValue.isEmpty()) return true;
    bool unique = true;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (f.Field_Name() != AFieldName && f.GetProperty(AProperty) == AValue) unique = false;
    });
    return unique;
}

// Works like the property check but ignores case, so NITRATE clashes with Nitrate. An empty long
// name gets no exemption: it clashes with another parameter whose long name is empty too.
bool TYClass_MeasurementDataType::MESPARAM_DATTYPE_FieldLongIsUnique(const QString& AFieldName,
                                                                     const QString& AFieldLong) const
{
    if (AFieldName.isEmpty()) return true;
    const QString wanted = AFieldLong.toUpper();
    bool unique = true;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (f.Field_Name() != AFieldName && f.Field_Long().toUpper() == wanted) unique = false;
    });
    return unique;
}

// Keeps the names in the caller's list whose parameters are assigned to the laboratory. Names this
// data type does not know are dropped as well. It runs from the end so that removeAt does not move
// entries still to be checked.
void TYClass_MeasurementDataType::MESPARAM_DATATYPE_ReduceListByLabor(QStringList& AFieldNames,
                                                                      const QString& ALaboratory) const
{
    for (qsizetype i = AFieldNames.size() - 1; i >= 0; --i) {
        const TYClass_FieldDef* f = MESPARAM_DATTYPE_FindFieldDef(AFieldNames[i]);
        if (!f || !f->IsAssigned2Lab(ALaboratory)) AFieldNames.removeAt(i);
    }
}

// Returns a display name for the first data type found without parameters, or an empty text if
// none turns up.
QString TYClass_MeasurementDataType::MESPARAM_COMPLEX_WithoutParameters()
{
    QString name;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        if (dt.MESPARAM_DATATYPE_Count() == 0) name = dt.DisplayNameCLDefault();
        // The name doubles as the stop signal: the walk goes on while it is empty and ends as soon
        // as one is found.
        return name.isEmpty();
    });
    return name;
}

// Adds to the list without clearing it, so a caller can gather from several trees. Parents come
// before the data types below them, which sets the order in the message as well.
void TYClass_MeasurementDataType::MESPARAM_COMPLEX_GetFieldsWithReservedName(TYClass_FieldDefs* AFieldDefs)
{
    if (!AFieldDefs) return;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                if (f.HasReservedName()) AFieldDefs->AddClassCopyToCollection(&f);
            });
        return true;
    });
}

// Appends one line per parameter, long name first, as in "Selected :   SELECT". A temporary
// collection holds the findings and is released on return.
void TYClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedName(QStringList& AList)
{
    QuarvoPtr<TYClass_FieldDefs> fields = CreateRoot<TYClass_FieldDefs>();
    MESPARAM_COMPLEX_GetFieldsWithReservedName(fields.get());
    for (int i = 0; i < fields->Count(); ++i)
        AList.append(fields->Field(i)->Field_Long() + QStringLiteral(" :   ") +
                     fields->Field(i)->Field_Name());
}

// An empty result means that no reserved name is in use, so callers can test the text itself; the
// heading is added only when lines follow it.
QString TYClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage()
{
    QStringList lines;
    MESPARAM_COMPLEX_BuildFieldListWithReservedName(lines);
    if (lines.isEmpty()) return QString();
    return GetResString(5222) + QStringLiteral(":\n\n") + lines.join(QLatin1Char('\n'));
}

// Returns the parameter for a sheet column and creates what is missing. The group is looked up
// and, if need be, created before the parameter is, so it exists afterwards even when the
// parameter is already known in another group. A known parameter stays where it is: asking for PH
// in G9 while it belongs to G1 creates G9 and returns the PH of G1.
TYClass_FieldDef* TYClass_MeasurementDataType::ImportFromXLSGetFieldDefAndGroup(const QString& AGroup,
                                                                                const QString& AFieldName)
{
    TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    TYClass_MeasurementParameterGroup* group = groups->GROUPS_FindGroup(AGroup);
    if (!group) {
        group = groups->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(AGroup);
        group->DisplayName_LocalizeStrings()->SetUIString(AGroup);
    }
    if (TYClass_FieldDef* known = MESPARAM_DATTYPE_FindFieldDef(AFieldName)) return known;
    // Counted on after the group's parameters, as the sheet adds them.
    const int counter = group->ParamCount() + 1;
    TYClass_FieldDef* field = group->ParamDefs()->AddClassToCollection<TYClass_FieldDef>();
    field->SetField_Name(AFieldName);
    field->SetField_Grp(group->Descriptor());
    field->SetField_Cnt(quint16(counter));
    MESPARAM_Changed();
    return field;
}

void TYClass_MeasurementDataType::MESPARAM_COMPLEX_SetStateIndexes(qint32 AValue)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->MESPARAM_SetStateIndexes(AValue);
        return true;
    });
}

// Counterpart of MESPARAM_COMPLEX_SetStateIndexes: right after setting a value, counting it gives
// the number of parameters in the tree.
int TYClass_MeasurementDataType::MESPARAM_COMPLEX_CountStateIndexes(qint32 AValue)
{
    int count = 0;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        count += dt.MeasurementParameterGroups()->MESPARAM_CountStateIndexes(AValue);
        return true;
    });
    return count;
}

// Appends a block for each data type with unknown symbols: an empty line, a rule of 80
// underscores, a heading, the descriptor and the findings. Data types without findings leave no
// trace in the protocol. The result is the total over the tree.
int TYClass_MeasurementDataType::COMPLEX_DetectUnknownUnitSymbols(QStringList& AProtocol)
{
    int count = 0;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        // A fresh list for each data type, because its heading must go into the protocol ahead of
        // its findings and is written only once there are some.
        QStringList lines;
        const int found = dt.MeasurementParameterGroups()->DetectUnknownUnitSymbols(lines);
        if (found == 0) return true;
        AProtocol << QString() << QString(80, QLatin1Char('_')) << GetResString(6420) + QLatin1Char(':')
                  << dt.Descriptor() << lines;
        count += found;
        return true;
    });
    return count;
}

// Asks the parameters of this data type, not those below it. An empty name is turned away first,
// as it would match each parameter that has no dictionary.
bool TYClass_MeasurementDataType::DICT_Need(const QString& ADictionary) const
{
    if (ADictionary.isEmpty()) return false;
    bool used = false;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (f.Field_Dic() == ADictionary) used = true;
    });
    return used;
}

// One list is shared by all visits, so DICT_GetList has to add to it and not clear it.
void TYClass_MeasurementDataType::DICT_COMPLEX_GetList(QStringList& AList)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->DICT_GetList(AList);
        return true;
    });
}

void TYClass_MeasurementDataType::MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(const QString& AOld,
                                                                                  const QString& ANew)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->MESPARAM_ChangeDictionaryItemDescriptor(AOld, ANew);
        return true;
    });
}

// Stops at the first data type that uses the unit system. Within a data type the remaining
// parameters are still visited, but the short circuit skips the question once it is answered.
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

// Fields and formulas of a data type are handled in the same visit, so it is finished with both
// before the walk moves on.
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
