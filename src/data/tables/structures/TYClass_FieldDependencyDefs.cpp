#include "data/tables/structures/TYClass_FieldDependencyDefs.h"

#include "core/TQuarvoAttribute.h"

QUARVO_CLASS_IMPL(TYClass_FieldDependency)
QUARVO_CLASS_IMPL(TYClass_FieldDependencies)
QUARVO_CLASS_IMPL(TYClass_FieldDependencyDef)
QUARVO_CLASS_IMPL(TYClass_FieldDependencyDefs)

QUARVO_ATTRIBUTES(TYClass_FieldDependency, {1, "TY_PropertyString", "FieldName"});
QUARVO_ATTRIBUTES(TYClass_FieldDependencyDef, {1, "TY_PropertyString", "Name"},
                  {2, "TYClass_FieldDependencies", "FieldDependencies"});

void TYClass_FieldDependency::InitProperties()
{
    inherited::InitProperties();
    InitProperty<TY_PropertyString>(1);
}

QString TYClass_FieldDependency::GetUserClassName() const
{
    const QString name = FieldName();
    return name.isEmpty() ? GetResString(5896) : name;
}

void TYClass_FieldDependencies::InitProperties()
{
    inherited::InitProperties();
    LoadClassCollection(TYClass_FieldDependency::QClass);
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
    InitProperty<TY_PropertyString>(1);
    InitQuarvoClass<TYClass_FieldDependencies>(2);
}

QString TYClass_FieldDependencyDef::GetUserClassName() const
{
    const QString name = Name();
    return name.isEmpty() ? GetResString(4639) : name;
}

TYClass_FieldDependencies* TYClass_FieldDependencyDef::FieldDependencies() const
{
    return static_cast<TYClass_FieldDependencies*>(GetChild(2));
}

void TYClass_FieldDependencyDef::GetFieldNames(QStringList& List) const
{
    List.clear();
    const TYClass_FieldDependencies* chain = FieldDependencies();
    if (!chain) return;
    for (int i = 0; i < chain->Count(); ++i)
        if (const TYClass_FieldDependency* d = chain->Dependency(i)) List << d->FieldName();
}

void TYClass_FieldDependencyDefs::InitProperties()
{
    inherited::InitProperties();
    LoadClassCollection(TYClass_FieldDependencyDef::QClass);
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
