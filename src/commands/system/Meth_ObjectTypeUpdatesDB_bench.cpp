// The structure update of a database whose object type's data-sequence
// register gains its blob column: the update window's run (the structure in
// one unit, then every object's data sequences converted into the blob, one
// transaction) over objects of that type with one sequence of 100 values
// each (BM_StructureUpdateConvert), against the column added and one UPDATE
// over the same register rows filling it from the values gathered per
// sequence, in one transaction (BM_StructureUpdateConvert_Bare). Arguments: the number of
// objects (200 and 2,000). Counter "estimate_s": STRUCTURE_CheckEffort's
// seconds for the run, to set beside the measured time.
#include "commands/system/Meth_ObjectTypeUpdatesDB.h"

#include "commands/update/StructureUpdateRunner.h"
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The comma expression turns the call into an initializer, so the allocator is set up during
// static initialization, before a benchmark builds its first database.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Each value is a row of its own in the values table, so 2,000 objects mean 200,000 rows there.
constexpr int kSequenceValues = 100;
// The project every row belongs to; it also forms the first six characters of each object's INVID.
const QString kConvertProject = QStringLiteral("SQ0001");

// The type "SQ": general data, the data-sequence register and its values;
// WithBlob: the register's newer version with the blob "SNDDATA".
QuarvoPtr<TYClass_ObjectTypeDefinitions> ConvertDefinitions(bool WithBlob)
{
    // Called once per version, so the two sets differ in the register structure alone and the
    // update finds just one column to add.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("SQ"));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Sounding"));
    // Every structure starts with LOCID and RECID; the listed fields follow with sizes derived
    // from their kind. A "B" field gets length 0, any other 20, and only "N" gets three decimals:
    // DEPTH becomes 20 with 3, SNDNAME 20 with 0, SNDDATA 0 with 0. The structure is returned so
    // that the caller can still flag it as main table.
    const auto structure = [&](const char* Desc, quint16 Type,
                               std::initializer_list<std::pair<const char*, const char*>> Fields) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(Desc));
        s->Description()->SetTab_Type(Type);
        s->Description()->SetDisplayNameCLDefault(QString::fromLatin1(Desc));
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, QStringLiteral("L"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, QStringLiteral("R"));
        for (const auto& [name, kind] : Fields)
            s->FieldDefs()->AddField(QString::fromLatin1(name), QString::fromLatin1(kind),
                                     qstrcmp(kind, "B") == 0 ? 0 : 20, qstrcmp(kind, "N") == 0 ? 3 : 0,
                                     QString::fromLatin1(name));
        // The type refers to its structures by name, so a structure added to the definitions also
        // has to be listed here.
        type->CoreTableNames()->AddString(QString::fromLatin1(Desc));
        return s;
    };
    structure("SQLOC", 1, {{"LONGNAME", "C"}})->Description()->SetIsMainTab(true);
    // A register flagged as main table keeps its sequences in the blob.
    if (WithBlob)
        structure("SQREG", 10, {{"SNDID", "N"}, {"SNDNAME", "C"}, {"SNDDATA", "B"}})
            ->Description()
            ->SetIsMainTab(true);
    else
        structure("SQREG", 10, {{"SNDID", "N"}, {"SNDNAME", "C"}});
    // The values carry the SNDID of their register entry; together with the project and LOCID it
    // says which sequence a value belongs to.
    structure("SQVAL", 11, {{"SNDID", "N"}, {"DEPTH", "N"}, {"SNDVALUE", "N"}});
    return defs;
}

// A database of the older version with Objects objects, each with its
// register entry, its general data and one sequence of values.
struct TConvertDatabase {
    // Declared first and therefore destroyed last: the directory with the database file goes only
    // after the database has been released.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    // Both versions live as long as the fixture, because the services are given plain pointers to
    // them. The older one is in force while the database is built, the newer one from the moment a
    // benchmark installs it.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Before = ConvertDefinitions(false);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> After = ConvertDefinitions(true);
    QuarvoPtr<TYClass_Database> Database;

    explicit TConvertDatabase(int Objects)
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDatabaseClasses();
        RegisterQuarvoObjectTypesClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        // The older version has to be in force before the type is registered and its tables are
        // checked below, so that the register table is made without SNDDATA.
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(Before.get());
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Database->SetDatabaseName(QStringLiteral("Convert"));
        Database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Convert%1").arg(Objects));
        // The file is new for every fixture, so no run meets a register that already has its blob.
        Database->Settings()->SetConnectionString(
            CreateEmptyQuarvoDatabase(Dir.filePath(QStringLiteral("convert.db"))));
        Database->QuarvoOpen();
        Database->OBJECTTYPE_Register(QStringLiteral("SQ"));
        Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("SQ"));
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(kConvertProject);
        params->SetPrjName(QStringLiteral("Soundings"));
        params->SetPrjAuthor(QStringLiteral("Bench"));
        // The project is created before the rows that carry its ID are inserted.
        Database->PROJECT_Create(*params);

        TYDO_DF_ExecuteCommandSet set;
        // Builds one INSERT per table with a numbered mark for each column, and a field definition
        // in the same order. A record's index is thus the column's place in the list: for SQREG
        // index 3 is SNDID and fills ":P3". Changing a column list means changing the indexes in
        // the loop below as well.
        const auto command = [&](const QString& Table,
                                 std::initializer_list<std::pair<const char*, const char*>> Fields) {
            QStringList names, marks;
            auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            int i = 0;
            for (const auto& [name, kind] : Fields) {
                names << QString::fromLatin1(name);
                marks << QStringLiteral(":P%1").arg(i++);
                defs->AddField(QString::fromLatin1(name), QString::fromLatin1(kind), 20, 0);
            }
            TYDO_DF_ExecuteCommand* c = set.AddCommand(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(TableName(Table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            defs->AssignToDFTabDef(c->TabDef);
            return c;
        };
        TYDO_DF_ExecuteCommand* reg = command(QStringLiteral("LOCREG"), {{"PRJ_ID", "C"},
                                                                         {"LOCID", "N"},
                                                                         {"LOCTYPE", "C"},
                                                                         {"INVID", "C"},
                                                                         {"LONGNAME", "C"},
                                                                         {"OPT_PARAM", "N"}});
        TYDO_DF_ExecuteCommand* general = command(
            QStringLiteral("SQLOC"), {{"PRJ_ID", "C"}, {"LOCID", "N"}, {"RECID", "N"}, {"LONGNAME", "C"}});
        TYDO_DF_ExecuteCommand* sequence =
            command(QStringLiteral("SQREG"),
                    {{"PRJ_ID", "C"}, {"LOCID", "N"}, {"RECID", "N"}, {"SNDID", "N"}, {"SNDNAME", "C"}});
        TYDO_DF_ExecuteCommand* values = command(QStringLiteral("SQVAL"), {{"PRJ_ID", "C"},
                                                                           {"LOCID", "N"},
                                                                           {"RECID", "N"},
                                                                           {"SNDID", "N"},
                                                                           {"DEPTH", "C"},
                                                                           {"SNDVALUE", "C"}});
        // LOCID ties an object's rows together over the four tables. Each object adds one row to
        // LOCREG, SQLOC and SQREG and 100 to SQVAL, so 200 objects make 20,600 rows.
        for (int o = 1; o <= Objects; ++o) {
            const QString name = QStringLiteral("CPT %1").arg(o);
            TYDO_DF_DataRecord* r = reg->AppendRecord();
            r->SetStringValue(0, kConvertProject);
            r->SetIntValue(1, o);
            r->SetStringValue(2, QStringLiteral("SQ"));
            // Project, object number padded to four digits, then six zeros: object 7 gets
            // "SQ00010007000000". The length stays at 16 up to object 9999.
            r->SetStringValue(3, kConvertProject + QStringLiteral("%1").arg(o, 4, 10, QLatin1Char('0')) +
                                     QStringLiteral("000000"));
            r->SetStringValue(4, name);
            r->SetIntValue(5, 0);
            TYDO_DF_DataRecord* g = general->AppendRecord();
            g->SetStringValue(0, kConvertProject);
            g->SetIntValue(1, o);
            g->SetIntValue(2, 1);
            g->SetStringValue(3, name);
            TYDO_DF_DataRecord* s = sequence->AppendRecord();
            s->SetStringValue(0, kConvertProject);
            s->SetIntValue(1, o);
            s->SetIntValue(2, 1);
            s->SetIntValue(3, 1);
            s->SetStringValue(4, QStringLiteral("qc [MPa]"));
            for (int v = 1; v <= kSequenceValues; ++v) {
                TYDO_DF_DataRecord* x = values->AppendRecord();
                x->SetStringValue(0, kConvertProject);
                x->SetIntValue(1, o);
                // RECID counts the values within the object, while the SNDID set next stays 1, the
                // one sequence entered in the register.
                x->SetIntValue(2, v);
                x->SetIntValue(3, 1);
                // Depths run from "0.020" to "2.000" in steps of 0.02. They are passed as text,
                // which is why the command declares DEPTH and SNDVALUE as "C".
                x->SetStringValue(4, QString::number(v * 0.02, 'f', 3));
                // A repeatable pattern instead of random numbers: value 1 gives "3.700", value 6
                // gives 222 % 200 = 22 and so "2.200". As 37 and 200 share no factor, the 100
                // values of a sequence all differ.
                x->SetStringValue(5, QString::number((v * 37) % 200 * 0.1, 'f', 3));
            }
        }
        Database->YDODatabase()->YDO_ExecuteCommandSet(set);
    }
    ~TConvertDatabase()
    {
        // The database goes while the services and definitions it was built with are still
        // installed. The services are then removed in the reverse order of their registration, and
        // the two plain pointers are cleared before the members they point to are destroyed.
        Database.reset();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(nullptr);
        SetQuarvoSystemStructures(nullptr);
    }
    // The register's name, or an object table's ("LOC_" + descriptor), with the prefix.
    QString TableName(const QString& Desc) const
    {
        return Desc == QLatin1String("LOCREG")
                   ? Database->SQL_GetTableName(Desc)
                   : Database->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + Desc);
    }
    // The register rows whose blob holds something.
    int Converted()
    {
        // The column exists only once the structure has been updated, so this may be asked after a
        // run but not before. It counts filled rows and does not look at what the blobs contain.
        return Database->YDODatabase()
            ->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SNDDATA IS NOT NULL")
                                        .arg(TableName(QStringLiteral("SQREG"))))
            .toInt();
    }
};

// Each iteration builds a database of its own with the clock stopped, runs the update once with
// the clock running, and stops the clock again to check the outcome.
void BM_StructureUpdateConvert(benchmark::State& state)
{
    const int objects = int(state.range(0));
    double estimate = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TConvertDatabase bench(objects);
        // The installed version is the newer one from here on.
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(bench.After.get());
        quint32 actions = 0;
        // Asked before the run, while the database is still a version behind. Besides the seconds
        // it fills the action bits, of which bit 0 says that data sequences have to be converted.
        estimate = double(bench.Database->STRUCTURE_CheckEffort(QStringLiteral("SQ"), false, actions));
        std::vector<TStructureUpdateRow> rows(1);
        rows[0].ObjectTypeDesc = QStringLiteral("SQ");
        rows[0].DisplayName = QStringLiteral("Sounding");
        rows[0].Checked = true;
        rows[0].NeedSndConvert = (actions & 1u) != 0;
        // The target leaves conversion and formulas to these callbacks, which are the same
        // functions the window uses by default. They hold the fixture by reference, so it is
        // declared before the target and the runner and outlives both.
        TDatabaseStructureUpdateTarget target(
            *bench.Database,
            [&](const QString& Type) { return ConvertObjectTypeDataSequences(*bench.Database, Type); },
            [&] { return RecalculateDatabaseFormulas(*bench.Database); });
        StructureUpdateRunner runner(target);
        state.ResumeTiming();
        const TStructureUpdateResult result = runner.Run(rows, false);
        state.PauseTiming();
        // A run can succeed without having converted anything when the effort check did not ask
        // for it. Its time would say nothing about the conversion, so that counts as an error too.
        if (result != TStructureUpdateResult::Success || !rows[0].NeedSndConvert) {
            const std::string error =
                ("the update did not convert: " + runner.ErrorLines().join(QLatin1Char(' ')) +
                 QStringLiteral(" (result %1, actions %2)").arg(int(result)).arg(actions))
                    .toStdString();
            state.SkipWithError(error.c_str());
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
        // Success alone does not show that every object was reached, so the filled register rows
        // are counted against the number of objects.
        if (const int converted = bench.Converted(); converted != objects) {
            const std::string error = QStringLiteral("%1 of %2 register rows hold their blob")
                                          .arg(converted)
                                          .arg(objects)
                                          .toStdString();
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["estimate_s"] = estimate;
    // Counting objects as items makes the rates of the 200 and the 2,000 run comparable.
    state.SetItemsProcessed(state.iterations() * objects);
}

// The lower bound to set the window's run against: the same starting database and the same end
// state as far as the count goes, reached with plain SQL, without loading or saving an object.
void BM_StructureUpdateConvert_Bare(benchmark::State& state)
{
    const int objects = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TConvertDatabase bench(objects);
        // The connection the database object itself has open, fetched by name, so the statements
        // run on the same link as the set-up and the count.
        QSqlDatabase qdb = QSqlDatabase::database(bench.Database->YDODatabase()->QtConnectionName());
        const QString reg = bench.TableName(QStringLiteral("SQREG"));
        const QString values = bench.TableName(QStringLiteral("SQVAL"));
        state.ResumeTiming();
        qdb.transaction();
        QSqlQuery query(qdb);
        query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN SNDDATA BLOB").arg(reg));
        // The values of each sequence gathered once (the tables hold one
        // index per field, so a correlated lookup per register row would
        // scan the one project's values each time), then one UPDATE.
        query.exec(QStringLiteral("CREATE TEMP TABLE BENCH_SEQ AS SELECT PRJ_ID, LOCID, SNDID, "
                                  "group_concat(DEPTH || char(9) || SNDVALUE, char(10)) AS DATA FROM %1 "
                                  "GROUP BY PRJ_ID, LOCID, SNDID")
                       .arg(values));
        // Project, object and sequence ID together match exactly one gathered row for each
        // register row, as the grouping above used the same three columns.
        query.exec(
            QStringLiteral("UPDATE %1 SET SNDDATA = s.DATA FROM BENCH_SEQ s WHERE s.PRJ_ID = %1.PRJ_ID AND "
                           "s.LOCID = %1.LOCID AND s.SNDID = %1.SNDID")
                .arg(reg));
        if (!qdb.commit()) {
            state.SkipWithError("the bare update failed");
            break;
        }
        state.PauseTiming();
        // The count is the proof that the statements did their work; if it falls short of the
        // number of objects, the time is discarded.
        if (bench.Converted() != objects) {
            state.SkipWithError("not every register row holds its blob");
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

}  // namespace

// The update can run only once on a database, so each iteration needs a newly filled one. A fixed
// count of one keeps the library from repeating that untimed set-up to find an iteration count of
// its own.
BENCHMARK(BM_StructureUpdateConvert)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
// The same arguments and unit as above, so the two results can be read side by side.
BENCHMARK(BM_StructureUpdateConvert_Bare)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
