// The object type of the query methods' tests, made through the object-type
// classes: "NLBSGRCL" with its general data "NLBLOC", the sample table
// "NLGCLAAG" (the NEN inputs as texts, so that stored decimals and text show
// as they are read, and the outputs), two layer tables "SOILLAY" (SOIL, the
// table of layer queries) and "STRAT" (STRATUM), and the calculated layer table "SUMLAY" (THICKNESS,
// THPERCENT, SOIL, STRATUM); objects of project "ABC123" in the register.
#pragma once

#include "core/TY_Resources.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_TableDescription.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace QueryMethodsTest {

// One column of a test table. The name and type point to string literals and are not owned; the
// types used here are "C" with a length, and "N" with length and decimals, as in 10 and 2 for
// DEPTH.
struct Field {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals;
};

inline const char* const NenInputs[] = {"P002",     "P063",       "P2",        "P63", "P200",
                                        "PERCZAND", "PORGSTOF",   "PERCGRIND", "D50", "VZK",
                                        "VPZK",     "VVERWERING", "K_WAARDE"};
// Fewer fields than the NEN calculation writes: TOEVGRADAT, TOEVCOMPAC, TOEVVERWER, TOEVKLEILA,
// TOEVVERH and TOEVLMPK are left out, so running it on this table also takes the path for missing
// output fields.
inline const char* const NenOutputs[] = {"GROEP",      "KODE",      "GRSOORT",   "TOEVOEG",  "BIJMENG",
                                         "TOEVMEDIAA", "TOEVHUMUS", "TOEVGRIND", "TOEVKWAAR"};

// Base of the tests: the hooks set up definitions and services, and SetUp then creates the tables
// and the project row. A test fills them with AddObject and AddRow, runs a method on the result of
// Query and compares what Rows reads back.
class MethodsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoCoreClasses();
    }
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Structure("NLBLOC", 1, {{"LONGNAME", "C", 40, 0}})->GetDescription()->SetIsMainTab(true);
        // The layer table layer queries use: the first of type 2.
        Structure("SOILLAY", 2, {{"DEPTH", "N", 10, 2}, {"SOIL", "C", 20, 0}});
        // STRATUM lives in a table of its own, so a summary of SOIL and STRATUM has to draw on two
        // sources.
        Structure("STRAT", 2, {{"DEPTH", "N", 10, 2}, {"STRATUM", "C", 20, 0}});
        std::vector<Field> nen{{"DEPTH", "N", 10, 2}};
        for (const char* f : NenInputs)
            nen.push_back({f, "C", 10, 0});
        for (const char* f : NenOutputs)
            nen.push_back({f, "C", 40, 0});
        Structure("NLGCLAAG", 2, nen);
        // The order of the fields matters: BuildLayerSummaryTable takes those behind DEPTH,
        // THICKNESS and THPERCENT as properties, here SOIL from SOILLAY and STRATUM from STRAT.
        // The calculated mark makes it a target and keeps it from being a source.
        Structure("SUMLAY", 2,
                  {{"DEPTH", "N", 10, 2},
                   {"THICKNESS", "N", 10, 2},
                   {"THPERCENT", "N", 12, 4},
                   {"SOIL", "C", 20, 0},
                   {"STRATUM", "C", 20, 0}})
            ->GetDescription()
            ->SetIsCalculated(true);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("NLBSGRCL"));
        // The type refers to its tables by name, so each name must equal the descriptor of a
        // structure made above.
        for (const char* t : Tables)
            type->CoreTableNames()->AddString(QString::fromLatin1(t));
        // A second type, of which no layer query knows.
        Structure("OTHLOC", 1, {{"LONGNAME", "C", 40, 0}})->GetDescription()->SetIsMainTab(true);
        auto* other = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        other->SetDescriptor(QStringLiteral("OTHER"));
        other->CoreTableNames()->AddString(QStringLiteral("OTHLOC"));
        // Made from the definitions, so it comes after the last structure and type have been
        // added.
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        // The reverse of the order in InstallService: the services go before the object types.
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override
    {
        QStringList names;
        // Both the LOC_ and the HIS_ name of each table are listed; OTHLOC is not in Tables and is
        // added by hand below.
        for (const char* t : Tables) {
            names << QStringLiteral("LOC_") + QLatin1String(t);
            names << QStringLiteral("HIS_") + QLatin1String(t);
        }
        names << QStringLiteral("LOC_OTHLOC") << QStringLiteral("YLQ_EXECUTE")
              << QStringLiteral("YLQ_RESDESC") << QStringLiteral("YLQ_LAYER");
        DropTablesAndSystemTables(names);
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        // A fatal assertion in the base class only leaves that function, so without this test the
        // code below would go on with a database that may not be ready.
        if (HasFatalFailure()) return;
        // Goes over the structures rather than the name list, so OTHLOC gets its table too.
        for (int c = 0; c < Defs->CoreStructures()->Count(); ++c) {
            const auto* s = QuarvoCast<TYClass_TableStructure>(Defs->CoreStructures()->AtQuarvo(c));
            CreateLocTable(s->StructureDescriptor(), *s->GetFieldDefs());
        }
        // The one project that all objects belong to; Exec supplies its ID for :P.
        Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_TYPE, PRJ_OPT, PRJ_USER, PRJ_PATH) "
                            "VALUES (:P, 'Site', 'P', '0', 'ann', 'Geo')")
                 .arg(db->SQL_GetTableName(QStringLiteral("PRJMGR"))));
    }
    TYClass_TableStructure* Structure(const char* Desc, quint16 Type, const std::vector<Field>& Fields)
    {
        // The collection in Defs holds the structure; callers use the returned pointer only to set
        // further properties.
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        // LOCID and RECID come first in every table, so the fields passed in start at index 2. In
        // SUMLAY this puts THPERCENT at 4 and the properties at 5 and 6.
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const Field& f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), f.Length,
                                        f.Decimals);
        return s;
    }
    void Exec(const QString& SQL, QVariantMap Params = {})
    {
        // Replaces any P the caller passed, so a statement can use :P for nothing but the project.
        // The map is a copy, and the caller's stays unchanged.
        Params.insert(QStringLiteral("P"), QStringLiteral("ABC123"));
        Link().ExecuteSQL(SQL, Params);
    }
    // An object of the type in the register and its general data.
    void AddObject(int ID, const QString& Name, int Options = 0, bool OtherType = false)
    {
        Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) VALUES "
                            "(:P, :L, :T, :I, :O, :N)")
                 .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
             {{QStringLiteral("L"), ID},
              {QStringLiteral("I"), QStringLiteral("ABC123%1000").arg(ID, 4, 10, QLatin1Char('0'))},
              {QStringLiteral("O"), Options},
              {QStringLiteral("T"), OtherType ? QStringLiteral("OTHER") : QStringLiteral("NLBSGRCL")},
              {QStringLiteral("N"), Name}});
        // The general data must go to the main table of the same type that the register row names,
        // hence the second choice by OtherType. The name is stored in both places.
        Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME) VALUES (:P, :L, 1, :N)")
                 .arg(Table(OtherType ? QStringLiteral("LOC_OTHLOC") : QStringLiteral("LOC_NLBLOC"))),
             {{QStringLiteral("L"), ID}, {QStringLiteral("N"), Name}});
    }
    // A row of an object table: field names and values.
    void AddRow(const char* Desc, int ID, int RecID, const QVariantMap& Values)
    {
        QStringList names{QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("RECID")};
        QStringList marks{QStringLiteral(":P"), QStringLiteral(":L"), QStringLiteral(":R")};
        QVariantMap params{{QStringLiteral("L"), ID}, {QStringLiteral("R"), RecID}};
        int n = 0;
        // Values get numbered marks in step with their names. DEPTH and SOIL, in the key order of
        // the map, give the columns PRJ_ID,LOCID,RECID,DEPTH,SOIL and the marks :P,:L,:R,:V0,:V1.
        // The value of :P is added by Exec.
        for (auto it = Values.begin(); it != Values.end(); ++it, ++n) {
            names << it.key();
            marks << QStringLiteral(":V%1").arg(n);
            params.insert(QStringLiteral("V%1").arg(n), it.value());
        }
        Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(Table(QStringLiteral("LOC_") + QLatin1String(Desc)), names.join(QLatin1Char(',')),
                      marks.join(QLatin1Char(','))),
             params);
    }
    // The values of the fields of the object's rows, ordered by record ID,
    // each row joined with "|" (empty values as "").
    QStringList Rows(const char* Desc, int ID, const QStringList& Fields)
    {
        // Reads through the connection itself and not through an object image, so a test sees what
        // was really stored.
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE PRJ_ID = 'ABC123' AND LOCID = %3 ORDER BY RECID")
                      .arg(Fields.join(QLatin1Char(',')), Table(QStringLiteral("LOC_") + QLatin1String(Desc)))
                      .arg(ID));
        // A failed query marks the test as failed but does not stop it; the list then comes back
        // empty.
        EXPECT_TRUE(q.exec());
        QStringList rows;
        while (q.next()) {
            QStringList values;
            // Surrounding blanks are cut off, so padding by the database does not matter. A row of
            // 1.5 and sand reads "1.5|sand", and a null value leaves its place empty.
            for (int i = 0; i < Fields.size(); ++i)
                values << q.value(i).toString().trimmed();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // An executed query of the objects.
    QuarvoPtr<TYClass_YQQuery> Query(const std::vector<std::pair<int, QString>>& Objects)
    {
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        for (const auto& [id, name] : Objects)
            query->QueryResult()->Objects()->AddLocationObject(QStringLiteral("ABC123"), id, name);
        // Set by hand: no search is run, and the result holds exactly the objects passed in, in
        // their order.
        query->Executed = true;
        return query;
    }

    // Used both for the type's tables and for dropping them. A new test table needs a Structure
    // call and an entry here; without the entry it would be created but not be listed for removal.
    static constexpr const char* Tables[] = {"NLBLOC", "SOILLAY", "STRAT", "NLGCLAAG", "SUMLAY"};
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    // Declared after Defs and so destroyed before it, even when RemoveService has not run.
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
};

}  // namespace QueryMethodsTest
