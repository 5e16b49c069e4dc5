// The object types of the tests and benchmarks that make one from a table of
// its core tables: each table a core structure of the definitions with LOCID
// and RECID first, named among the type's core tables.
#pragma once

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QString>

// The structure's fields, to which the caller adds its own after RECID.
inline TYClass_FieldDefs* AddTypeCoreStructure(TYClass_ObjectTypeDefinitions& Defs, TYClass_ObjectType& Type,
                                               const char* Desc, quint16 TabType, bool Main)
{
    auto* s = Defs.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
    s->GetDescription()->SetTab_Type(TabType);
    s->GetDescription()->SetIsMainTab(Main);
    TYClass_FieldDefs* f = s->GetFieldDefs();
    f->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    f->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    Type.CoreTableNames()->AddString(QString::fromLatin1(Desc));
    return f;
}

// Definitions of one location type per descriptor: "<D>" over its general
// data "<D>LOC" (LOCID, the object's key, RECID and LONGNAME), shown as
// "<d> location"; CanCreate lets the user make objects of them.
inline QuarvoPtr<TY_Quarvo> LocationTypeDefinitions(const QStringList& Descriptors, bool CanCreate = false)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    for (const QString& descriptor : Descriptors) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(descriptor + QStringLiteral("LOC"));
        s->Description()->SetTab_Type(1);
        s->Description()->SetIsMainTab(true);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        s->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                 QStringLiteral("Name"));
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(descriptor);
        if (CanCreate) type->SetCanCreate(true);
        type->DisplayName_LocalizeStrings()->SetupNew(descriptor.toLower() + QStringLiteral(" location"));
        type->CoreTableNames()->AddString(descriptor + QStringLiteral("LOC"));
    }
    return defs;
}
