// Helpers of the fuzz targets and benchmarks of the domain objects (header
// only: those programs link the library alone). Every class registered once,
// and object-type definitions built from a few lines.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <initializer_list>

namespace ObjectsFuzz {

inline void RegisterClassesOnce()
{
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;
}

// A field as "type letter:name" ("N:DEPTH"); numbers get 2 decimals.
inline TYClass_TableStructure* AddStructure(TYClass_ObjectTypeDefinitions& ADefs, const char* ADesc,
                                            quint16 AType, std::initializer_list<const char*> AFields)
{
    auto* s = ADefs.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QString::fromLatin1(ADesc));
    s->GetDescription()->SetTab_Type(AType);
    for (const char* f : AFields)
        s->GetFieldDefs()->AddField(QString::fromLatin1(f + 2), QString(QLatin1Char(f[0])), 100,
                                    f[0] == 'N' ? 2 : 0);
    return s;
}

inline void AddObjectType(TYClass_ObjectTypeDefinitions& ADefs, const char* ADesc,
                          std::initializer_list<const char*> ATables)
{
    auto* t = ADefs.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    t->SetDescriptor(QString::fromLatin1(ADesc));
    for (const char* table : ATables)
        t->CoreTableNames()->AddString(QString::fromLatin1(table));
}

// The type "BOH" with a data-sequence register (with "PARDESC") and its values.
inline TYClass_ObjectTypeDefinitions& DataSequenceDefinitions()
{
    static QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = [] {
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        AddStructure(*d, "SNDREG", 10, {"C:PRJ_ID", "C:LOCID", "C:SNDID", "C:SNDNAME", "C:PARDESC"});
        AddStructure(*d, "SNDVAL", 11, {"C:PRJ_ID", "C:LOCID", "C:SNDID", "C:DEPTH", "C:SNDVALUE"});
        AddObjectType(*d, "BOH", {"SNDREG", "SNDVAL"});
        return d;
    }();
    return *defs;
}

}  // namespace ObjectsFuzz
