// What the benchmarks of the object data access share: object-type services
// that answer with a fixed set of definitions, and a table structure made in
// one line.
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <initializer_list>

class BenchObjectTypeServices : public IQuarvoObjectTypeServices {
public:
    explicit BenchObjectTypeServices(const TYClass_ObjectTypeDefinitions& ADefinitions)
        : Definitions(ADefinitions)
    {
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeUpdates(TYClass_Database&) override { return nullptr; }
    void CheckObjectTypeVersions(TYClass_Database&) override {}
    bool CheckConfigCondition(const TYClass_Database&, const QString&, const QString&) override
    {
        return false;
    }
// The seams are not asked by a load or a save; they answer nothing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define QUARVO_BENCH_SEAM(Result, Name, Params, Args)                                                        \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override                                                    \
    {                                                                                                        \
        return Result();                                                                                     \
    }
    QUARVO_OBJECTTYPE_SEAMS(QUARVO_BENCH_SEAM)
#undef QUARVO_BENCH_SEAM
#pragma GCC diagnostic pop
    const TYClass_ObjectTypeDefinitions& Definitions;
};

// A core structure with LOCID, RECID and text fields of 40 characters.
inline void AddBenchStructure(TYClass_ObjectTypeDefinitions& Defs, const char* Desc, quint16 Type,
                              std::initializer_list<const char*> Fields)
{
    auto* s = Defs.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
    s->GetDescription()->SetTab_Type(Type);
    s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    for (const char* f : Fields)
        s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
}
