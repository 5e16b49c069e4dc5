/*
 * Manages which data types each investigation type allows, and builds the preselected list for the
 * measurement editor. Lookups in the collection find a type by its descriptor, ignoring case, and
 * then ask that entry; data type descriptors are matched by exact case except when DataTypeDeleted
 * removes them. The cleanup methods judge a type's list against the measurement description that
 * owns the type, so a copied type has to be inserted before it is cleaned. The editor entries form
 * a separate flat list whose BuildList reads the last choice from the settings.
 */
#include "model/measurements/model/TYClass_MeasurementInvType.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

QUARVO_CLASS_IMPL(TYClass_MeasurementInvType)
QUARVO_ITEMS_IMPL(TYClass_MeasurementInvType)
QUARVO_CLASS_IMPL(TYClass_MeasurementInvTypes)
QUARVO_ITEMS_IMPL(TYClass_MeasurementInvTypes)
QUARVO_CLASS_IMPL(TYClass_MESEditInvType)
QUARVO_ITEMS_IMPL(TYClass_MESEditInvType)
QUARVO_CLASS_IMPL(TYClass_MESEditInvTypes)
QUARVO_ITEMS_IMPL(TYClass_MESEditInvTypes)

void TYClass_MeasurementInvType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MeasurementInvType::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    // Only an empty name list is seeded, so localized names that already exist are not overwritten
    // by the stored name.
    if (names && names->Count() == 0 && !StoredDisplayName().isEmpty())
        names->SetString(ystr_automatic, StoredDisplayName());
}

QString TYClass_MeasurementInvType::DisplayNameCLDefault() const
{
    // One localized entry is enough to make the list win; the stored name is then not consulted,
    // even if GetUIString returns an empty text.
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names && names->Count() > 0 ? names->GetUIString() : StoredDisplayName();
}

QString TYClass_MeasurementInvType::GetUserClassName() const
{
    const QString name = DisplayNameCLDefault();
    return name.isEmpty() ? GetResString(3982) : name;
}

TMesPointRegType TYClass_MeasurementInvType::GetRegTyp() const
{
    // Options is compared as a whole number, not as bit flags: 3 means mprt_PrbReg and not 1
    // combined with 2. Values outside 1 to 3 give mprt_Unknown.
    switch (Options()) {
    case 1: return mprt_LocReg;
    case 2: return mprt_FilReg;
    case 3: return mprt_PrbReg;
    default: return mprt_Unknown;
    }
}

qint32 TYClass_MeasurementInvType::GetImageIndex() const
{
    switch (GetRegTyp()) {
    case mprt_LocReg: return 97;
    case mprt_FilReg: return 41;
    case mprt_PrbReg: return 77;
    default: return 420;
    }
}

// The results are not the enum's own values: mprt_FilReg is 2 in the enum but gives 8 here.
qint32 MesPointRegTabType(TMesPointRegType ARegType)
{
    switch (ARegType) {
    case mprt_LocReg: return 1;
    case mprt_FilReg: return 8;
    case mprt_PrbReg: return 9;
    default: return 0;
    }
}

bool TYClass_MeasurementInvType::HasDataType(const QString& ADescriptor) const
{
    // The empty check comes first, so an empty descriptor is refused whatever the list holds. The
    // false asks for exact case: "che" does not find "CHE".
    return !ADescriptor.isEmpty() && DataTypes()->HasString(ADescriptor, false);
}

void TYClass_MeasurementInvType::RemoveDataType(const QString& ADescriptor)
{
    TYClass_StringList* list = DataTypes();
    // Runs from the end because AtFree moves later entries down; this way repeated entries all go
    // and none is skipped.
    for (int i = list->Count() - 1; i >= 0; --i)
        if (list->GetString(i) == ADescriptor) list->AtFree(i);
}

void TYClass_MeasurementInvTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MeasurementInvTypes::GetUserClassName() const
{
    return GetResString(8730);
}

TYClass_MeasurementInvType* TYClass_MeasurementInvTypes::InvType(int Index) const
{
    // The cast gives null for an entry of another class, so callers test the result even for an
    // index below Count().
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MeasurementInvType*>(AtQuarvo(Index))
                                         : nullptr;
}

TYClass_MeasurementInvType* TYClass_MeasurementInvTypes::FindInvType(const QString& ADescriptor) const
{
    // The first match in collection order wins; a later type whose descriptor differs only in case
    // is not reached.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementInvType* t = InvType(i);
            t && t->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

void TYClass_MeasurementInvType::RemoveUselessDataTypes()
{
    // The owner is found through the parent chain, so the outcome depends on the collection the
    // type sits in at the time of the call.
    auto* description =
        static_cast<TYClass_MeasurementDescription*>(GetParentClass(TYClass_MeasurementDescription::QClass));
    // Without an owner nothing can be judged unknown, so the list stays as it is instead of being
    // emptied.
    if (!description) return;
    TYClass_StringList* list = DataTypes();
    for (int i = list->Count() - 1; i >= 0; --i)
        if (!description->DATATYPE_COMPLEX_FindDataType(list->GetString(i))) list->AtFree(i);
}

// Call this after SetDescriptor: the structure is looked up under the old descriptor, but the
// value written is the current Descriptor(). Nothing happens when no structure is found for the
// old one.
void TYClass_MeasurementInvType::ChangesToTableStructure(const QString& AOldDescriptor)
{
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions) return;
    if (TYClass_TableStructure* s = definitions->FindInvTypeStructure(AOldDescriptor))
        s->GetDescription()->SetTab_InvestigationType(Descriptor());
}

QString TYClass_MeasurementInvTypes::GetInvTypeName(const QString& AInvType) const
{
    // An empty result can mean a missing type or a type that has no name.
    const TYClass_MeasurementInvType* t = FindInvType(AInvType);
    return t ? t->DisplayNameCLDefault() : QString();
}

bool TYClass_MeasurementInvTypes::InvTypeHasDataType(const QString& AInvType, const QString& ADataType) const
{
    const TYClass_MeasurementInvType* t = FindInvType(AInvType);
    return t && t->HasDataType(ADataType);
}

TMesPointRegType TYClass_MeasurementInvTypes::GetRegType(const QString& AInvType) const
{
    const TYClass_MeasurementInvType* t = FindInvType(AInvType);
    return t ? t->GetRegTyp() : mprt_Unknown;
}

qint32 TYClass_MeasurementInvTypes::GetRegTabType(const QString& AInvType) const
{
    // A missing descriptor passes through as mprt_Unknown and ends as 0, the same answer as for a
    // type whose Options is out of range.
    return MesPointRegTabType(GetRegType(AInvType));
}

bool TYClass_MeasurementInvTypes::HasDataType(const QString& ADataType) const
{
    for (int i = 0; i < Count(); ++i)
        if (InvType(i) && InvType(i)->HasDataType(ADataType)) return true;
    return false;
}

void TYClass_MeasurementInvTypes::INVTYPES_GetDescListForDatTyp(const QString& ADataType,
                                                                QStringList& AList) const
{
    // Appends without clearing, so whatever the caller already has in AList stays in front.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_MeasurementInvType* t = InvType(i); t && t->HasDataType(ADataType))
            AList.append(t->Descriptor());
}

void TYClass_MeasurementInvTypes::INVTYPES_GetDatTypesForInvTypes(const QStringList& AInvTypes,
                                                                  QStringList& AList) const
{
    // AList is not cleared, and its earlier content counts in the duplicate check, so repeated
    // calls build a union. With BOR listing CHE, SPT and GWM listing CHE, GWL, the result for both
    // is CHE, SPT, GWL.
    for (const QString& inv : AInvTypes) {
        const TYClass_MeasurementInvType* t = FindInvType(inv);
        if (!t) continue;
        for (int i = 0; i < t->DataTypes()->Count(); ++i) {
            const QString dt = t->DataTypes()->GetString(i);
            if (!AList.contains(dt)) AList.append(dt);
        }
    }
}

void TYClass_MeasurementInvTypes::API_GetDataTypesForInvType(const QString& AInvType, QStringList& AList,
                                                             TMesPointRegType ARegType) const
{
    // Cleared before the lookup, so a missing type or a refused registry type leaves an empty list
    // and not the caller's old one.
    AList.clear();
    const TYClass_MeasurementInvType* t = FindInvType(AInvType);
    // mprt_Unknown works as a wildcard here. A type that is itself mprt_Unknown is therefore
    // returned only when the caller passes mprt_Unknown.
    if (!t || (ARegType != mprt_Unknown && ARegType != t->GetRegTyp())) return;
    for (int i = 0; i < t->DataTypes()->Count(); ++i)
        AList.append(t->DataTypes()->GetString(i));
}

void TYClass_MeasurementInvTypes::CheckComplexDataTypes(const QString& ADataType,
                                                        const QStringList& ADescriptors)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_MeasurementInvType* t = InvType(i);
        if (!t || !t->HasDataType(ADataType)) continue;
        // The list is asked again for each descriptor, so one that was added a moment ago is seen
        // and a repeated non-empty descriptor is added once.
        for (const QString& d : ADescriptors)
            if (!t->HasDataType(d)) t->DataTypes()->AddString(d);
    }
}

void TYClass_MeasurementInvTypes::UpdateInvTypes(const QString& ADataType,
                                                 const TYClass_MeasurementInvTypes& ASource)
{
    for (int i = 0; i < ASource.Count(); ++i) {
        const TYClass_MeasurementInvType* source = ASource.InvType(i);
        if (!source || !source->HasDataType(ADataType)) continue;
        // Matching ignores case, so a source type "bor" updates an existing "BOR" instead of being
        // copied beside it.
        TYClass_MeasurementInvType* own = FindInvType(source->Descriptor());
        if (!own)
            own = static_cast<TYClass_MeasurementInvType*>(InsertClassCopyToCollection(Count(), source));
        if (!own->HasDataType(ADataType)) own->DataTypes()->AddString(ADataType);
        // The cleanup also drops ADataType itself if the owning description does not know it, so
        // the data type has to be in that description before this call.
        own->RemoveUselessDataTypes();
    }
}

void TYClass_MeasurementInvTypes::DataTypeDeleted(const QStringList& ADescriptors)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_MeasurementInvType* t = InvType(i);
        if (!t) continue;
        // One entry goes per listed descriptor, so a second entry differing only in case survives.
        // A type whose list becomes empty stays in the collection until RemoveUselessInvTypes
        // runs.
        for (const QString& d : ADescriptors) {
            const int at = t->DataTypes()->IndexOfString(d, true);
            if (at >= 0) t->DataTypes()->AtFree(at);
        }
    }
}

bool TYClass_MeasurementInvTypes::AddPossibleInvTypes(const QStringList& AList)
{
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    if (!system) return false;
    bool anyWithDataType = false;
    for (const QString& inv : AList) {
        const TYClass_MeasurementInvType* source = system->InvTypes()->FindInvType(inv);
        // The second test also covers repeats within AList: once the first one is copied,
        // FindInvType finds it and the next is skipped.
        if (!source || FindInvType(inv)) continue;
        auto* copy = static_cast<TYClass_MeasurementInvType*>(InsertClassCopyToCollection(Count(), source));
        copy->RemoveUselessDataTypes();
        // Only types copied in this call count. A copy left without data types stays in the
        // collection, so false does not mean that nothing was added.
        if (copy->DataTypes()->Count() > 0) anyWithDataType = true;
    }
    return anyWithDataType;
}

void TYClass_MeasurementInvTypes::RemoveUselessInvTypes()
{
    // Entries for which InvType gives null are removed too. Counting down keeps the remaining
    // indexes valid after AtFree.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TYClass_MeasurementInvType* t = InvType(i); !t || t->DataTypes()->Count() == 0) AtFree(i);
}

void TYClass_MeasurementInvTypes::RemoveUselessDataTypes()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementInvType* t = InvType(i)) t->RemoveUselessDataTypes();
}

void TYClass_MeasurementInvTypes::CheckRelations()
{
    // The order matters: a type listing only unknown data types becomes empty in the first step
    // and is removed by the second. The other way round it would remain with an empty list.
    RemoveUselessDataTypes();
    RemoveUselessInvTypes();
}

void TYClass_MESEditInvType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MESEditInvTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_MESEditInvType* TYClass_MESEditInvTypes::Entry(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MESEditInvType*>(AtQuarvo(Index)) : nullptr;
}

int TYClass_MESEditInvTypes::BuildList(TMesTextObjectList& AList) const
{
    const QString key = QStringLiteral("ChildWindows\\");
    const QString lastInvType =
        RegReadString(key, QStringLiteral("MesEdit"), QStringLiteral("LastInvType"), {});
    const qint32 lastSampleType =
        RegReadInteger(key, QStringLiteral("MesEdit"), QStringLiteral("LastSampleType"), 0);
    AList.clear();
    int found = -1;
    for (int i = 0; i < Count(); ++i) {
        TYClass_MESEditInvType* e = Entry(i);
        // Skipped entries add no line, so a line's index can differ from its collection index;
        // found is therefore taken from AList.size().
        if (!e) continue;
        QString text = e->InvTypeName();
        if (!e->SampleTypeName().isEmpty()) text += QStringLiteral(" : ") + e->SampleTypeName();
        AList.append({text, e});
        if (e->InvTypeDesc().compare(lastInvType, Qt::CaseInsensitive) != 0) continue;
        if (e->SampleTypeNumber() == 0) {
            if (found < 0) found = AList.size() - 1;
        } else if (found < 0 || e->SampleTypeNumber() == lastSampleType) {
            found = AList.size() - 1;
        }
    }
    if (found >= 0) return found;
    return AList.isEmpty() ? -1 : 0;
}

TYClass_MESEditInvType* TYClass_MESEditInvTypes::FindINVType(TMesPointRegType ARegType) const
{
    // mprt_Unknown is an ordinary value here, not a wildcard: it finds the first entry that has no
    // known registry type.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MESEditInvType* e = Entry(i); e && e->InvTypeRegType() == ARegType) return e;
    return nullptr;
}

TYClass_MESEditInvType* TYClass_MESEditInvTypes::FindINVType(const QString& ADescriptor) const
{
    // Several entries can share a descriptor and differ only in the sample type; the first of them
    // is returned.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MESEditInvType* e = Entry(i);
            e && e->InvTypeDesc().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

QString TYClass_MESEditInvTypes::FindINVTypeDesc(TMesPointRegType ARegType) const
{
    const TYClass_MESEditInvType* e = FindINVType(ARegType);
    return e ? e->InvTypeDesc() : QString();
}
