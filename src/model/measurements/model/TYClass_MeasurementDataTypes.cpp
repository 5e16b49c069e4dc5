/*
 * Implements the list of measurement data types, the groups that nest further such lists under a
 * data type, and the list of those groups. The plain loops visit only a list's direct items and
 * hand unit system work to each item's COMPLEX_ methods. FindInTrees and HasRootChildError also
 * look at nested data types, through ForEachInTree and INFO_COMPLEX_GetDescriptors. The indexed
 * accessors can return null, so each loop tests the pointer before using it.
 */
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Patterns.h"

QUARVO_CLASS_IMPL(TYClass_MeasurementDataTypes)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDataTypes)
QUARVO_CLASS_IMPL(TYClass_MeasurementDataTypeGroup)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDataTypeGroup)
QUARVO_CLASS_IMPL(TYClass_MeasurementDataTypeGroups)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDataTypeGroups)

void TYClass_MeasurementDataTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MeasurementDataTypes::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-MeasurementDataTypes");
}

QString TYClass_MeasurementDataTypes::GetUserClassName() const
{
    return GetResString(2380);
}

TYClass_MeasurementDataType* TYClass_MeasurementDataTypes::DataType(int Index) const
{
    // The range test comes before AtQuarvo, and the cast gives null for an item of another class.
    // With three items, -1 and 3 both return null.
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MeasurementDataType*>(AtQuarvo(Index))
                                         : nullptr;
}

TYClass_MeasurementDataType* TYClass_MeasurementDataTypes::FindDataType(const QString& ADescriptor) const
{
    // Searches direct items only; with duplicate descriptors the lowest index wins.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataType(i); dt && dt->Descriptor() == ADescriptor) return dt;
    return nullptr;
}

void TYClass_MeasurementDataTypes::ROOT_GetDataTypeNames(QStringList& AList) const
{
    // Appends without clearing AList, and skips null items, so a name's position need not match
    // its item index.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_MeasurementDataType* dt = DataType(i)) AList.append(dt->DisplayNameCLDefault());
}

bool TYClass_MeasurementDataTypes::IsInDataBase() const
{
    return HasAsParent(1066);
}

void TYClass_MeasurementDataTypes::FIXInvalidFieldDefGroup()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataType(i)) dt->FIXInvalidFieldDefGroup();
}

bool TYClass_MeasurementDataTypes::HasUnitSystem(const QString& AGUID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataType(i); dt && dt->COMPLEX_HasUnitSystem(AGUID))
            return true;
    return false;
}

void TYClass_MeasurementDataTypes::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataType(i)) dt->COMPLEX_CopyUnitSystem(ASourceGUID, ADestGUID);
}

void TYClass_MeasurementDataTypes::RemoveUnitSystem(const QString& AGUID)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataType(i)) dt->COMPLEX_RemoveUnitSystem(AGUID);
}

void TYClass_MeasurementDataTypeGroup::InitProperties()
{
    inherited::InitProperties();
    // Item 1 is the GUID; a new one is generated only when InitItems reports that item as created,
    // otherwise the present value stays.
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

QString TYClass_MeasurementDataTypeGroup::GetUserClassName() const
{
    // Clearing the name brings the resource text back.
    return Name().isEmpty() ? GetResString(8317) : Name();
}

void TYClass_MeasurementDataTypeGroups::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MeasurementDataTypeGroups::GetUserClassName() const
{
    return GetResString(8316);
}

TYClass_MeasurementDataTypeGroup* TYClass_MeasurementDataTypeGroups::Group(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MeasurementDataTypeGroup*>(AtQuarvo(Index))
                                         : nullptr;
}

namespace {

// The first data type of the collection's trees with the descriptor.
TYClass_MeasurementDataType* FindInTrees(const TYClass_MeasurementDataTypes& AList,
                                         const QString& ADescriptor)
{
    // found is both result and stop signal: on a match the callback returns false, which unwinds
    // ForEachInTree, and the outer loop ends too. A data type is tested before its sub data types.
    // The pointer refers into AList, not to a copy.
    TYClass_MeasurementDataType* found = nullptr;
    for (int i = 0; i < AList.Count() && !found; ++i)
        if (TYClass_MeasurementDataType* dt = AList.DataType(i))
            dt->ForEachInTree([&](TYClass_MeasurementDataType& each) {
                if (each.Descriptor() == ADescriptor) found = &each;
                return !found;
            });
    return found;
}

}  // namespace

QString TYClass_MeasurementDataTypes::HasRootChildError(const QStringList& ADescriptors,
                                                        const TYClass_MeasurementDataTypes* ATarget) const
{
    // Both lists must cover all direct items before any descriptor is checked.
    QStringList roots, subs;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataType(i)) {
            roots.append(dt->Descriptor());
            dt->INFO_COMPLEX_GetDescriptors(subs, false);
        }
    // Example: roots A (with sub data type B) and C, ADescriptors {B}: the first pass gives "B,".
    // If B in ATarget has sub data type C, the second pass makes it "B,C,".
    QString result;
    for (const QString& desc : ADescriptors)
        if (subs.contains(desc)) result += desc + QLatin1Char(',');
    // Without ATarget only the first check runs.
    if (!ATarget) return result;
    for (const QString& desc : ADescriptors) {
        // Searches at every depth, since a listed data type may itself be nested in ATarget;
        // unknown descriptors are skipped.
        TYClass_MeasurementDataType* source = FindInTrees(*ATarget, desc);
        if (!source) continue;
        // Fresh for each source, so descriptors from an earlier tree are not reported again.
        QStringList tree;
        source->INFO_COMPLEX_GetDescriptors(tree, false);
        for (const QString& each : tree)
            if (roots.contains(each)) result += each + QLatin1Char(',');
    }
    return result;
}

QString TYClass_MeasurementDataTypes::HasRootChildError(const QString& ADescriptor,
                                                        const TYClass_MeasurementDataTypes* ATarget) const
{
    // The explicit QStringList selects the list overload; passing the plain string would call this
    // method again.
    return HasRootChildError(QStringList{ADescriptor}, ATarget);
}
