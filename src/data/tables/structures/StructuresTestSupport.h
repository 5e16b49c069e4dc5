// Test helpers of the table structures: structures made in the test from a
// descriptor, a table type and field names, in a list or standing alone.
#pragma once

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <initializer_list>

namespace StructuresTest {

// Text fields of length 10 with their names as long names.
inline void AddFields(TYClass_TableStructure& Structure, std::initializer_list<const char*> Names)
{
    for (const char* n : Names)
        Structure.GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(n), 10, QString::fromLatin1(n));
}

inline void Describe(TYClass_TableStructure& Structure, const QString& Descriptor, quint16 Type,
                     bool Components = false)
{
    Structure.GetDescription()->SetTab_Desc(Descriptor);
    Structure.GetDescription()->SetTab_Type(Type);
    Structure.GetDescription()->SetLayerHasComponents(Components);
}

inline QuarvoPtr<TYClass_TableStructure> MakeStructure(const QString& Descriptor, quint16 Type,
                                                       std::initializer_list<const char*> Names,
                                                       bool Components = false)
{
    QuarvoPtr<TYClass_TableStructure> s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    Describe(*s, Descriptor, Type, Components);
    AddFields(*s, Names);
    return s;
}

inline TYClass_TableStructure* AddStructure(TYClass_TableStructures& List, const QString& Descriptor,
                                            quint16 Type, std::initializer_list<const char*> Names,
                                            bool Components = false)
{
    auto* s = List.AddClassToCollection<TYClass_TableStructure>();
    Describe(*s, Descriptor, Type, Components);
    AddFields(*s, Names);
    return s;
}

// Field names F0, F1 ... up to Count - 1.
inline void AddNumberedFields(TYClass_TableStructure& Structure, int Count)
{
    for (int i = 0; i < Count; ++i)
        Structure.GetFieldDefs()->AddTextFieldDef(QStringLiteral("F%1").arg(i), 10, QStringLiteral("F"));
}

}  // namespace StructuresTest
