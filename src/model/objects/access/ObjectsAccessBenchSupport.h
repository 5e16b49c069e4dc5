// What the benchmarks of the object data access and the graphics above it
// share: object-type services that answer with a fixed set of definitions, a
// table structure made in one line, and an SQLite file made the program's
// database with one project.
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QStringList>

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

struct TBenchProgramDatabase {
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_ProjectParams> Project;
    QuarvoPtr<TYClass_DBData_Object> Access;
};

// The SQLite file made the program's database "Bench" with its system
// tables, the tables of these statements and the project (named "Bench"),
// reopened so that it knows the new tables; the object data access with its
// cache becomes the program's object loader. The object-type services and
// the system structures are installed before.
inline TBenchProgramDatabase
OpenBenchProgramDatabase(const QString& FileName, const QStringList& CreateTables, const QString& ProjectID)
{
    TBenchProgramDatabase out;
    CreateQuarvoApplication();
    const int at = QuarvoDatabases()->AddDatabase(FDC_DataBase, QStringLiteral("Bench"), false, QString());
    out.Database = QuarvoDatabases()->DatabaseAt(at);
    const QString connection = QStringLiteral("DriverID=SQLite;Database=") + FileName;
    out.Database->Settings()->SetConnectionString(connection);
    out.Database->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
    out.Database->STRUCTURE_PrepareDatabase();
    for (const QString& statement : CreateTables)
        out.Database->YDODatabase()->ExecuteSQL(statement);
    out.Database->QuarvoClose();
    out.Database->QuarvoOpen();
    out.Project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    out.Project->SetPrjID(ProjectID);
    out.Project->SetPrjName(QStringLiteral("Bench"));
    out.Database->PROJECT_Create(*out.Project);
    out.Project->SetPrjDatabaseName(out.Database->DatabaseName());
    out.Database->PROJECT_Needed(ProjectID);
    out.Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    out.Access->InitQuarvoObjectsCache();
    SetQuarvoObjectLoader(out.Access.get());
    return out;
}
