/*
 * Implements the tree of comparison lists: groups hold lists, lists hold fields, and each level is
 * searched by exact name. A field without a name or unit fills itself from its field definition
 * after it is created or loaded. A group converts a record's value into the unit of a list field,
 * so that the two can be compared. The validity checks refuse empty names and names already used
 * by a sibling, which keeps the searches by name unambiguous.
 */
#include "model/measurements/model/TYClass_CompLists.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

// For classes whose set-up is no more than their declared items. A class that needs more in
// InitProperties() uses QUARVO_MEAS_IMPL and writes the method itself.
#define QUARVO_MEAS_PLAIN(ClassName)                                                                         \
    QUARVO_CLASS_IMPL(ClassName)                                                                             \
    QUARVO_ITEMS_IMPL(ClassName)                                                                             \
    void ClassName::InitProperties()                                                                         \
    {                                                                                                        \
        inherited::InitProperties();                                                                         \
        InitItems(QItems);                                                                                   \
    }

QUARVO_MEAS_PLAIN(TYClass_CompListDatTyp)
QUARVO_MEAS_PLAIN(TYClass_CompListCollection)

#define QUARVO_MEAS_IMPL(ClassName)                                                                          \
    QUARVO_CLASS_IMPL(ClassName)                                                                             \
    QUARVO_ITEMS_IMPL(ClassName)

QUARVO_MEAS_IMPL(TYClass_CompListField)
QUARVO_MEAS_IMPL(TYClass_CompListFields)
QUARVO_MEAS_IMPL(TYClass_CompList)
QUARVO_MEAS_IMPL(TYClass_CompLists)
QUARVO_MEAS_IMPL(TYClass_CompListGroup)
QUARVO_MEAS_IMPL(TYClass_CompListGroups)

void TYClass_CompListFields::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
void TYClass_CompList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
void TYClass_CompLists::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
void TYClass_CompListGroup::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
void TYClass_CompListGroups::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CompListField::InitProperties()
{
    inherited::InitProperties();
    // The default of -1 is set just when InitItems() reports item 6 as newly created, so a
    // repeated call does not overwrite decimals that were set since.
    if (InitItems(QItems).Created(6)) SetDecimals(-1);
}

void TYClass_CompListCollection::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2109;
    Idf = QuarvoStmIdf(u"Quarvo20-CompListObj");
}

void TYClass_CompListField::AfterCreateOrLoad()
{
    // The inherited step comes first, so that the test for an empty name sees the object after
    // that step's work.
    inherited::AfterCreateOrLoad();
    TakeEmptyNameFromFieldDef();
}

void TYClass_CompListField::TakeEmptyNameFromFieldDef()
{
    // Both texts must be empty: a field with no name but the unit "mg/l" is left as it is. Once a
    // name has been taken over, later calls return here, so a name the user changes is not
    // overwritten.
    if (!FieldName().isEmpty() || !FieldUnitSymbol().isEmpty()) return;
    const TYClass_FieldDef* def = Field_Unused();
    if (!def || def->Field_Name().isEmpty()) return;
    SetFieldName(def->Field_Name());
    SetFieldUnitSymbol(def->Field_Unit());
    // Replaces the default of -1, so that the field shows the decimals of its definition's
    // database unit.
    SetDecimals(def->GetDatabaseUnitDisplayDecimals());
}

QString TYClass_CompListField::FieldLong() const
{
    const auto* dataType =
        static_cast<const TYClass_MeasurementDataType*>(GetParentClass(TYClass_MeasurementDataType::QClass));
    // A field outside a data type has no long name to look up and yields an empty text.
    if (!dataType) return {};
    return dataType->MESPARAM_DATTYPE_GetFieldLongDisplay(FieldName());
}

TYClass_CompListField* TYClass_CompListFields::Field(int Index) const
{
    // Null stands both for an index out of range and for an entry of another class, which is why
    // the loops test each result before using it.
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_CompListField*>(AtQuarvo(Index)) : nullptr;
}

TYClass_CompListField* TYClass_CompListFields::FIELD_Get(const QString& AFieldName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_CompListField* f = Field(i); f && f->FieldName() == AFieldName) return f;
    return nullptr;
}

void TYClass_CompListFields::FIELD_GetNameList(QList<QPair<QString, TY_Quarvo*>>& AList) const
{
    // Appends without clearing, unlike GROUPS_GetList(), so entries already in the caller's list
    // stay. The pointers refer to the fields of this list, not to copies.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_CompListField* f = Field(i)) AList.append({f->FieldName(), f});
}

QString TYClass_CompList::GetUserClassName() const
{
    return ListName().isEmpty() ? GetResString(6954) : ListName();
}

const IQuarvoCompListField* TYClass_CompList::FIELD_Get(const QString& AFieldName) const
{
    return FindField(AFieldName);
}

TYClass_CompListField* TYClass_CompList::FindField(const QString& AFieldName) const
{
    return CompListFields()->FIELD_Get(AFieldName);
}

TYClass_CompListGroup* TYClass_CompList::OwnerGroup() const
{
    // Null when the list does not stand below a group.
    return static_cast<TYClass_CompListGroup*>(GetParentClass(TYClass_CompListGroup::QClass));
}

QString TYClass_CompLists::GetUserClassName() const
{
    return GetResString(6302);
}

TYClass_CompList* TYClass_CompLists::List(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_CompList*>(AtQuarvo(Index)) : nullptr;
}

TYClass_CompList* TYClass_CompLists::COMPLIST_Get(const QString& AListName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_CompList* l = List(i); l && l->ListName() == AListName) return l;
    return nullptr;
}

QString TYClass_CompListGroup::GetUserClassName() const
{
    return GroupName().isEmpty() ? GetResString(6955) : GroupName();
}

QStringList TYClass_CompListGroup::COMPLIST_GetListNames() const
{
    QStringList names;
    for (int i = 0; i < CompLists()->Count(); ++i)
        if (const TYClass_CompList* l = CompLists()->List(i)) names.append(l->ListName());
    return names;
}

// Expresses a record's value in the list field's unit. With a record in mg/l, a list field in µg/l
// and AValue 5, the units differ, the unit system converts, and ACompareValue becomes 5000. False
// means that the two cannot be compared, and ACompareValue then keeps what it had.
bool TYClass_CompListGroup::LISTCOMPARE_TryGetRecordCompareValue(const TYClass_FieldDef* AFieldDef,
                                                                 const IQuarvoCompListField* ACompListField,
                                                                 double& ACompareValue, double AValue) const
{
    if (!AFieldDef || !ACompListField) return false;
    const QString recordUnit = AFieldDef->Field_Unit();
    const QString listUnit = ACompListField->Unit();
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    // Equal unit texts, two empty ones included, need no unit system. SameUnit() also accepts
    // units that are written differently but count as the same.
    if (recordUnit == listUnit || (units && units->SameUnit(recordUnit, listUnit))) {
        ACompareValue = AValue;
        return true;
    }
    if (!units || !units->IsConvertable(recordUnit, listUnit)) return false;
    // The conversion writes into a local, so a failed Convert() cannot leave a half-made result in
    // the caller's variable.
    double converted = AValue;
    if (!units->Convert(recordUnit, listUnit, converted, AValue)) return false;
    ACompareValue = converted;
    return true;
}

QString TYClass_CompListGroups::GetUserClassName() const
{
    return GetResString(5663);
}

TYClass_CompListGroup* TYClass_CompListGroups::Group(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_CompListGroup*>(AtQuarvo(Index)) : nullptr;
}

TYClass_CompListGroup* TYClass_CompListGroups::GROUP_Get(const QString& AGroupName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_CompListGroup* g = Group(i); g && g->GroupName() == AGroupName) return g;
    return nullptr;
}

void TYClass_CompListGroups::LISTS_GetAll(QStringList& AList) const
{
    // The group name goes in front because lists of different groups may share a name: the list
    // "Limits" in the groups "Soil" and "Water" gives "Soil: Limits" and "Water: Limits".
    AList.clear();
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_CompListGroup* g = Group(i))
            for (const QString& name : g->COMPLIST_GetListNames())
                AList.append(g->GroupName() + QStringLiteral(": ") + name);
}

void TYClass_CompListGroups::GROUPS_GetList(QList<QPair<QString, TY_Quarvo*>>& AList) const
{
    AList.clear();
    for (int i = 0; i < Count(); ++i)
        if (TYClass_CompListGroup* g = Group(i)) AList.append({g->GroupName(), g});
}

namespace {

// Returns false so that a check can fill in the refusal and leave in one statement.
bool RefuseCompList(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo, quint16 AMessage)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = AClass;
    ValidInfo.ErrorMessage = GetResString(AMessage);
    return false;
}

}  // namespace

bool TYClass_CompList::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // Tested before the duplicates, so two unnamed lists are reported as unnamed and not as having
    // the same name.
    if (ListName().isEmpty()) return RefuseCompList(this, ValidInfo, 6936);
    // Siblings are compared only below a TYClass_CompLists parent; a list standing alone passes
    // with any name that is not empty. Without the test against this, a list would find itself and
    // be refused. The comparison is exact, so "Lead" and "lead" may stand side by side.
    if (const auto* lists = dynamic_cast<const TYClass_CompLists*>(ParentQuarvo))
        for (int i = 0; i < lists->Count(); ++i)
            if (const TYClass_CompList* other = lists->List(i);
                other && other != this && other->ListName() == ListName())
                return RefuseCompList(this, ValidInfo, 5668);
    return true;
}

bool TYClass_CompListGroup::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (GroupName().isEmpty()) return RefuseCompList(this, ValidInfo, 5667);
    // The same rule one level up: a group name must be unique among its sibling groups, since
    // GROUP_Get() returns the first match and would not reach a second group of that name.
    if (const auto* groups = dynamic_cast<const TYClass_CompListGroups*>(ParentQuarvo))
        for (int i = 0; i < groups->Count(); ++i)
            if (const TYClass_CompListGroup* other = groups->Group(i);
                other && other != this && other->GroupName() == GroupName())
                return RefuseCompList(this, ValidInfo, 5666);
    return true;
}
