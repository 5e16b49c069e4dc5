/*
 * Implements two nested lists: dependency definitions, each with a name and a child list of field
 * entries. GetFieldNames goes from one definition through that child list and flattens it into
 * plain strings. Both index accessors check the bounds themselves and return null for a bad index
 * or an entry of another class, so callers test the result rather than the index.
 */
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"

#include "core/TQuarvoAttribute.h"

QUARVO_CLASS_IMPL(TYClass_FieldDependency)
QUARVO_ITEMS_IMPL(TYClass_FieldDependency)
QUARVO_CLASS_IMPL(TYClass_FieldDependencies)
QUARVO_ITEMS_IMPL(TYClass_FieldDependencies)
QUARVO_CLASS_IMPL(TYClass_FieldDependencyDef)
QUARVO_ITEMS_IMPL(TYClass_FieldDependencyDef)
QUARVO_CLASS_IMPL(TYClass_FieldDependencyDefs)
QUARVO_ITEMS_IMPL(TYClass_FieldDependencyDefs)

void TYClass_FieldDependency::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_FieldDependency::GetUserClassName() const
{
    const QString name = FieldName();
    return name.isEmpty() ? GetResString(5896) : name;
}

void TYClass_FieldDependencies::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_FieldDependencies::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

QString TYClass_FieldDependencies::GetUserClassName() const
{
    return GetResString(1119);
}

TYClass_FieldDependency* TYClass_FieldDependencies::Dependency(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_FieldDependency*>(AtQuarvo(Index));
}

void TYClass_FieldDependencyDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_FieldDependencyDef::GetUserClassName() const
{
    const QString name = Name();
    return name.isEmpty() ? GetResString(4639) : name;
}

void TYClass_FieldDependencyDef::GetFieldNames(QStringList& List) const
{
    // Emptied before the null check, so a missing chain yields an empty list and not the caller's
    // old entries.
    List.clear();
    const TYClass_FieldDependencies* chain = FieldDependencies();
    if (!chain) return;
    // An entry for which Dependency returns null is skipped, so positions in List need not match
    // chain indexes. A field with an empty name still adds an empty string.
    for (int i = 0; i < chain->Count(); ++i)
        if (const TYClass_FieldDependency* d = chain->Dependency(i)) List << d->FieldName();
}

void TYClass_FieldDependencyDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_FieldDependencyDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

TYClass_FieldDependencyDef* TYClass_FieldDependencyDefs::DependencyDef(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_FieldDependencyDef*>(AtQuarvo(Index));
}
