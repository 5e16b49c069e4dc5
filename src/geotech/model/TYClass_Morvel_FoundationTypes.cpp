/*
 * Builds and searches a two-level catalogue: a collection of classes, each with a collection of
 * types, and each type with its predefined foundations. Classes and types are identified by GUIDs,
 * drawn on creation and drawn again when the object is added to a collection. Lookups go through
 * the classes in order and through the types within each, so the first match wins. Preparation
 * takes the same way down to the predefined foundations, where the analyses are matched by GUID
 * with the definitions of the configuration.
 */
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_Morvel_Config.h"

QUARVO_CLASS_IMPL(TYClass_Morvel_FoundationType)
QUARVO_CLASS_IMPL(TYClass_Morvel_FoundationTypes)
QUARVO_CLASS_IMPL(TYClass_Morvel_FoundationClass)
QUARVO_CLASS_IMPL(TYClass_Morvel_FoundationClasses)

QUARVO_ITEMS_IMPL(TYClass_Morvel_FoundationType)
QUARVO_ITEMS_IMPL(TYClass_Morvel_FoundationTypes)
QUARVO_ITEMS_IMPL(TYClass_Morvel_FoundationClass)
QUARVO_ITEMS_IMPL(TYClass_Morvel_FoundationClasses)

void TYClass_Morvel_FoundationType::InitProperties()
{
    inherited::InitProperties();
    // Created(1) tells whether item 1, the GUID, was newly made by this call, so a GUID that is
    // already there is not replaced.
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

void TYClass_Morvel_FoundationType::AfterAddCollectionItem()
{
    // Unlike InitProperties, this replaces the GUID without a test, so a type copied into a
    // collection does not go on sharing the GUID of its source. Code that stores the GUID of a
    // type must read it after this call.
    SetGUID(CreateGUIDString());
}

QString TYClass_Morvel_FoundationType::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(1042) : Name();
}

void TYClass_Morvel_FoundationType::PreparePreDefinedFoundations()
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    TYClass_MorvelO_Foundations* foundations = PreDefinedFoundations();
    for (int i = 0; foundations && i < foundations->Count(); ++i) {
        TYClass_MorvelO_Foundation* foundation = foundations->FoundationAt(i);
        if (!foundation) continue;
        TYClass_MorvelO_Analyses* analyses = foundation->MorvelO_Analyses();
        // Without a configuration the norms are left alone, but the two calls after this loop
        // still run. An analysis whose GUID has no definition in the configuration also keeps its
        // norms as they are.
        for (int j = 0; config && j < analyses->Count(); ++j)
            if (TYClass_MorvelO_Analyse* a = analyses->AnalyseAt(j))
                if (const TYClass_Morvel_Analyse* definition = config->FindAnalyse(a->GUID()))
                    a->ModelNorms()->BuildupModelNorms(definition);
        // Comes after the loop because the loop may have added norms that the inputs must take in.
        analyses->PrepareInputModelNorms();
        foundation->PrepareProperties();
    }
}

void TYClass_Morvel_FoundationTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_FoundationTypes::GetUserClassName() const
{
    return GetResString(4975);
}

void TYClass_Morvel_FoundationTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtonsNoWork(CollectionOptions, 1);
}

void TYClass_Morvel_FoundationTypes::PreparePreDefinedFoundations()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_FoundationType* t = TypeAt(i)) t->PreparePreDefinedFoundations();
}

void TYClass_Morvel_FoundationClass::InitProperties()
{
    inherited::InitProperties();
    // The result is kept because two items need a start value: item 1 the GUID and item 4
    // IsActive. An IsActive already stored as false stays false.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetGUID(CreateGUIDString());
    if (created.Created(4)) SetIsActive(true);
}

void TYClass_Morvel_FoundationClass::AfterAddCollectionItem()
{
    SetGUID(CreateGUIDString());
}

QString TYClass_Morvel_FoundationClass::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(1042) : Name();
}

void TYClass_Morvel_FoundationClasses::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_FoundationClasses::GetUserClassName() const
{
    return GetResString(4352);
}

void TYClass_Morvel_FoundationClasses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtonsNoWork(CollectionOptions, 1);
}

// Appends without clearing List and does not look at IsActive, so types of inactive classes are
// listed too. Each entry holds a pointer to the type itself, not a copy, and is usable only as
// long as that type exists.
void TYClass_Morvel_FoundationClasses::GetFoundationTypesList(TQuarvoTextList& List) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Morvel_FoundationTypes* types = ClassAt(i) ? ClassAt(i)->FoundationTypes() : nullptr;
        for (int j = 0; types && j < types->Count(); ++j)
            if (TYClass_Morvel_FoundationType* t = types->TypeAt(j)) List.append({t->GetUserClassName(), t});
    }
}

TYClass_Morvel_FoundationType*
TYClass_Morvel_FoundationClasses::FoundFoundationType(const QString& FoundationTypeGUID) const
{
    // Without this return an empty search text would match the first type whose own GUID is empty.
    if (FoundationTypeGUID.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i) {
        // A null class or a class without its types child gives null here, and the loop condition
        // below then passes over it.
        const TYClass_Morvel_FoundationTypes* types = ClassAt(i) ? ClassAt(i)->FoundationTypes() : nullptr;
        for (int j = 0; types && j < types->Count(); ++j)
            if (TYClass_Morvel_FoundationType* t = types->TypeAt(j); t && t->GUID() == FoundationTypeGUID)
                return t;
    }
    return nullptr;
}

// Searches in the same order as FoundFoundationType, so both answer for the same type even if two
// types share a GUID. The comparison is plain QString equality in both, so letter case counts.
QString TYClass_Morvel_FoundationClasses::FoundFoundationClassGUID(const QString& FoundationTypeGUID) const
{
    if (FoundationTypeGUID.isEmpty()) return QString();
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Morvel_FoundationTypes* types = ClassAt(i) ? ClassAt(i)->FoundationTypes() : nullptr;
        for (int j = 0; types && j < types->Count(); ++j)
            if (const TYClass_Morvel_FoundationType* t = types->TypeAt(j);
                t && t->GUID() == FoundationTypeGUID)
                return ClassAt(i)->GUID();
    }
    return QString();
}

void TYClass_Morvel_FoundationClasses::PreparePreDefinedFoundations()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_FoundationClass* c = ClassAt(i))
            c->FoundationTypes()->PreparePreDefinedFoundations();
}
