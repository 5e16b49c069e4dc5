// The jobs that write into the object database, on SQLite and on every
// server of the test set-up ("ExportsSystems*"): the ground-description
// export table (rows per layer, the same content after a second run, the
// table named by the data source, other failures of the check never
// dropping it) and the unpacking of data sequences (only objects whose own
// type keeps compressed values, one unit per object: a failure after the
// delete leaves that object's rows as they were).
#include "model/exports/TYClass_QueryMethod_DatabaseExports.h"

#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/publications/ExportNodeTestSupport.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <map>

namespace {

// A string literal cannot be a template argument itself, but this named array can, because it has
// static storage. The code is also the project that the stored rows and loaded objects below are
// given.
inline constexpr char kDbExportProject[] = "ABC123";
using TQueryNode = TExportTestNode<pubq_CanGroundDescriptionsExport, kDbExportProject>;

// Shared ground of both jobs' tests: the classes, the export and value tables to drop, and the
// system structures. It owns the structures, while the global setter only receives a raw pointer
// to them.
class DatabaseExportsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoExportsClasses();
    }
    void DropTables() override
    {
        // EXP_GD is written by the ground-description tests and LOC_SNDVAL by the data-sequence
        // tests. A test that writes another table has to add it by overriding this method, as
        // GroundElementBase does.
        DropTablesAndSystemTables({QStringLiteral("EXP_GD"), QStringLiteral("LOC_SNDVAL")});
    }
    void SetUp() override
    {
        // The structures are made and installed before the base SetUp, so that whatever the base
        // prepares already finds them.
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        DatabaseTest::PreparedDatabaseTestBase::SetUp();
    }
    void TearDown() override
    {
        DatabaseTest::PreparedDatabaseTestBase::TearDown();
        // The reverse of SetUp: the database goes first and the pointer is cleared after it.
        // Without the reset the global would still point at Structures once the fixture is
        // destroyed.
        SetQuarvoSystemStructures(nullptr);
    }
    // The export table's rows of the project, ordered, each "LOCID|RECID|FROM|TO|UNIT|SYMBOL|TEXT".
    QStringList ExportRows(const QString& TableName)
    {
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        Link().ReadTableContent(
            QStringLiteral("SELECT LOCID, RECID, DEPTHFROM, DEPTHTO, GROUNDUNIT, UNITSYMBOL, "
                           "DADORIVU FROM %1 ORDER BY LOCID, RECID")
                .arg(TableName),
            *rows, ReadTableContentOption(rtcoo_ExpandStructure));
        QStringList out;
        for (int r = 0; r < rows->GetRecordCount(); ++r) {
            QStringList values;
            // The 7 is the number of columns in the SELECT above; a column added there needs a new
            // count here, and the depth positions 2 and 3 checked below if it comes before them.
            for (int f = 0; f < 7; ++f) {
                const QString v = rows->GetRecord(r)->GetValue(f);
                // The depths go through a number and back, so that servers returning 1.5 or 1.50
                // give the same text. The other values are trimmed, which removes the padding of
                // fixed-length columns.
                values << (f >= 2 && f <= 3 ? QString::number(v.toDouble()) : v.trimmed());
            }
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
    QuarvoPtr<TYClass_SystemStructures> Structures;
};

// ---- Ground descriptions ----

class GroundBase : public DatabaseExportsBase {
protected:
    // A borehole with layers to the bottoms: ground unit "Q<n>", a unit
    // symbol only for odd layers, a two-line description.
    void AddBorehole(qint32 Loc, const char* Structure, std::initializer_list<double> Bottoms)
    {
        // The object enters the query and the Objects map under the same number; the query decides
        // what is exported, the map what the worker finds for it.
        Query.AddObject(QStringLiteral("BH %1").arg(Loc), Loc);
        auto b = TY_Quarvo::CreateRoot<TYClass_UGL_Borehole>();
        int n = 0;
        for (double bottom : Bottoms) {
            auto* layer = b->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
            ++n;
            layer->SetBottom(bottom);
            layer->SetGroundUnit(QStringLiteral("Q%1").arg(n));
            // Even layers stay without a symbol on purpose: the bottoms {1.5, 4.25, 7} give
            // symbols qh1, none and qh3, and the expected rows show Q2 standing in for the missing
            // one.
            if (n % 2) layer->SetUnitSymbol(QStringLiteral("qh%1").arg(n));
            // The line break inside the text is there to be flattened: the exported row is
            // expected to read "Sand 1 wet" on one line.
            layer->SetDescription(QStringLiteral("Sand %1\r\nwet").arg(n));
        }
        // The map owns the borehole; adding the same number again replaces the earlier one.
        Objects[Loc] = {QString::fromLatin1(Structure), std::move(b)};
    }
    // The worker gets its descriptions from the fixture instead of from stored objects. Its lambda
    // holds the fixture's address and hands out raw pointers into Objects, so the worker must not
    // be used after the fixture is gone.
    TYClass_QueryMethod_ExportGroundDescriptions Worker()
    {
        TYClass_QueryMethod_ExportGroundDescriptions w;
        w.ObjectSource = [this](TYClass_Database&, const QString&, qint32 Loc, const QString& Source) {
            // Each request notes the source text it was made with, so a test can check that the
            // macro part arrives here uncut.
            Sources.append(Source);
            TGroundDescriptionObject o;
            auto it = Objects.find(Loc);
            // An object that was never added gives a default description, without a descriptor or
            // a borehole set here.
            if (it == Objects.end()) return o;
            o.StructureDescriptor = it->second.first;
            o.Borehole = it->second.second.get();
            return o;
        };
        return w;
    }
    TQueryNode Query;
    std::map<qint32, std::pair<QString, QuarvoPtr<TYClass_UGL_Borehole>>> Objects;
    QStringList Sources;
};
class ExportsSystemsGroundDescriptions : public DatabaseTest::OnSystemUnderTest<GroundBase> {};

// Three objects go in and two come out: object 2 has another structure, while object 3's "gd"
// matches the source's "GD" in spite of its case. A layer starts at the bottom of the one above
// and the first at 0, so bottoms 1.5, 4.25 and 7 become 0 to 1.5, 1.5 to 4.25 and 4.25 to 7.
TEST_F(ExportsSystemsGroundDescriptions, OneRowPerLayerAndTheSameContentAfterASecondRun)
{
    AddBorehole(1, "GD", {1.5, 4.25, 7});
    AddBorehole(2, "OTHER", {2});
    AddBorehole(3, "gd", {3});
    TYClass_QueryMethod_ExportGroundDescriptions worker = Worker();
    ASSERT_TRUE(worker.Execute(*db, Query, QStringLiteral("GD:$LAYER_MACRO$"), nullptr));
    const QString table = Table(QStringLiteral("EXP_GD"));
    // Only the part before the colon names the table: "GD:$M$" and "GD:$LAYER_MACRO$" both lead to
    // EXP_GD.
    EXPECT_EQ(TYClass_QueryMethod_ExportGroundDescriptions::ExportTableName(*db, QStringLiteral("GD:$M$")),
              table);
    const QStringList expected{
        QStringLiteral("1|1|0|1.5|Q1|qh1|Sand 1 wet"),
        QStringLiteral("1|2|1.5|4.25|Q2|Q2|Sand 2 wet"),
        QStringLiteral("1|3|4.25|7|Q3|qh3|Sand 3 wet"),
        QStringLiteral("3|1|0|3|Q1|qh1|Sand 1 wet"),
    };
    EXPECT_EQ(ExportRows(table), expected) << "another structure's object writes nothing";
    EXPECT_EQ(Sources.value(0), QStringLiteral("GD:$LAYER_MACRO$")) << "the macro chooses the description";

    // Again, with object 3 now without a ground description: it loses its rows.
    Objects[3].second.reset();
    // The source without a macro reaches the same table. Object 1 must still have three rows and
    // not six, so the second run replaces its rows instead of adding to them.
    ASSERT_TRUE(worker.Execute(*db, Query, QStringLiteral("GD"), nullptr));
    EXPECT_EQ(ExportRows(table), expected.mid(0, 3));
}

// The publication step on a node that makes the query of its objects (a
// project's): the query runs and its objects are exported; a node that makes
// none (a query node) gives its own results.
class GroundElementBase : public GroundBase {
protected:
    void RegisterClasses() override
    {
        // The base's classes stay registered; the query classes come on top because this step
        // makes and runs a real object query.
        GroundBase::RegisterClasses();
        RegisterQuarvoQueriesClasses();
    }
    // The query needs its database services as well as its classes; RemoveService takes them away
    // again.
    void InstallService() override { RegisterQuarvoQueryDatabaseServices(); }
    void RemoveService() override { UnregisterQuarvoQueryDatabaseServices(); }
    // This list replaces the base's, so it repeats both of its names. "EXP_" is the table of a
    // data source without a structure: the prefix with nothing after it.
    void DropTables() override
    {
        DropTablesAndSystemTables(
            {QStringLiteral("EXP_"), QStringLiteral("EXP_GD"), QStringLiteral("LOC_SNDVAL")});
    }
};
// Runs on a new SQLite file only, while the other fixtures here run on every system under test.
class ExportsGroundElement : public DatabaseTest::OnNewSQLiteFile<GroundElementBase> {};

TEST_F(ExportsGroundElement, AProjectNodeExportsTheObjectsOfItsQuery)
{
    const QString locreg = Table(QStringLiteral("LOC_LOCREG"));
    // The register is made only if the prepared database has none, with the few columns that the
    // inserts and the query below use.
    if (!Link().TableInDBExists(locreg))
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, LOCTYPE VARCHAR(8), "
                           "INVID VARCHAR(16), LONGNAME VARCHAR(254))")
                .arg(locreg));
    // Objects 1 and 3 belong to the exported project and object 2 to another, so an export that
    // ignored the project filter would show up as a third row.
    for (const auto& [project, loc] :
         {std::pair{"ABC123", 1}, std::pair{"ABC123", 3}, std::pair{"XYZ789", 2}})
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, LONGNAME) VALUES (:P, :I, 'BH', "
                           "'BH')")
                .arg(locreg),
            {{QStringLiteral("P"), QString::fromLatin1(project)}, {QStringLiteral("I"), loc}});
    // Without object types the data source names no structure: objects of none are written.
    AddBorehole(1, "", {1.5});
    // Object 2 also gets a borehole, so its absence from the result comes from the query and not
    // from a missing description.
    AddBorehole(2, "", {2});
    AddBorehole(3, "", {3});
    // A node that fills the query itself, limited to the project's rows in the register, and
    // reports with true that it did. Database has to be set before the element runs, because the
    // table name is asked from it.
    struct TProjectNode : TQueryNode {
        TYClass_Database* Database = nullptr;
        bool PrepareObjectQuery(TY_Quarvo* Query) override
        {
            auto* query = QuarvoCast<TYClass_YQQuery>(Query);
            const QString table = Database->YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
            query->InitSimpleLocQuery(table, table + QStringLiteral(".PRJ_ID"), QStringLiteral("='ABC123'"),
                                      true);
            return true;
        }
    } project;
    project.Database = db.get();
    auto element = TY_Quarvo::CreateRoot<TYClass_PublicationElementExportGroundDesc>();
    // The element gets the fixture's worker, so the descriptions come from Objects while the list
    // of objects comes from the query that was run.
    element->Worker = Worker();
    ASSERT_TRUE(element->Execute(db.get(), &project));
    EXPECT_EQ(ExportRows(Table(QStringLiteral("EXP_"))),
              (QStringList{QStringLiteral("1|1|0|1.5|Q1|qh1|Sand 1 wet"),
                           QStringLiteral("3|1|0|3|Q1|qh1|Sand 1 wet")}))
        << "the objects of the project, not object 2 of another";

    // A query node makes no query: its own results (object 2 here).
    TQueryNode query;
    // A new node is needed here: AddBorehole has already put all three objects into the fixture's
    // Query.
    query.AddObject(QStringLiteral("BH 2"), 2);
    ASSERT_TRUE(element->Execute(db.get(), &query));
    // The rows of objects 1 and 3 stay from the first run and object 2 adds its one layer: 2 + 1 =
    // 3. A run replaces rows of the objects it exports and leaves those of others.
    EXPECT_EQ(ExportRows(Table(QStringLiteral("EXP_"))).size(), 3);
}

TEST_F(ExportsSystemsGroundDescriptions, ACheckThatFailsForAnotherReasonKeepsTheTable)
{
    AddBorehole(1, "GD", {1});
    TYClass_QueryMethod_ExportGroundDescriptions worker = Worker();
    // This first export puts one row into the table, so that a drop by the refused call would be
    // seen in the count below.
    ASSERT_TRUE(worker.Execute(*db, Query, QStringLiteral("GD"), nullptr));
    // A name the database layer refuses: raised, nothing dropped or written.
    EXPECT_THROW(worker.Execute(*db, Query, QStringLiteral("G D"), nullptr), EQuarvoError);
    EXPECT_EQ(ExportRows(Table(QStringLiteral("EXP_GD"))).size(), 1);
}

// The abort goes through the publication method, which passes its worker, database, node and
// description type on from its fields; all four are set before Execute.
TEST_F(ExportsSystemsGroundDescriptions, AnAbortStopsBeforeTheNextObject)
{
    AddBorehole(1, "GD", {1});
    AddBorehole(2, "GD", {2});
    auto method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportGroundDescriptions>();
    method->Worker = Worker();
    method->Database = db.get();
    method->YOMClass = &Query;
    method->DescriptionTypeDesc = QStringLiteral("GD");
    int steps = 0;
    // Cancel is set in the first progress call. That no row appears shows that the call comes
    // before an object is written and that Cancel is looked at in between.
    method->OnExportProgress = [&](int, int, const QString&) {
        if (++steps == 1) method->Cancel = true;
    };
    method->Execute();
    EXPECT_EQ(ExportRows(Table(QStringLiteral("EXP_GD"))), QStringList{})
        << "stopped before the first object";
}

// ---- Data sequences ----

class SequencesBase : public DatabaseExportsBase {
protected:
    // Adds one core table to Defs. Type is the number the saver in Worker later finds the table
    // by, and Main marks the main register that sets the compressed type apart from the other.
    void Core(const char* Desc, quint16 Type, std::initializer_list<ObjectsTest::TFieldLine> Fields,
              const char* Inv = "", bool Main = false)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetDescription()->SetTab_InvestigationType(QString::fromLatin1(Inv));
        s->GetDescription()->SetIsMainTab(Main);
        for (const ObjectsTest::TFieldLine& f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                        quint8(f.Length), 0);
    }
    // An object type with its core tables, which are named by the descriptors given to Core.
    void Type(const char* Desc, std::initializer_list<const char*> Tables)
    {
        auto* t = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(Desc));
        for (const char* table : Tables)
            t->CoreTableNames()->AddString(QString::fromLatin1(table));
    }
    QuarvoPtr<TYClass_QuarvoObject> NewObject(const char* Type, const char* Project, quint32 ID)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        // The object takes its structure from Defs, so the definitions must hold the type before
        // an object of it is made.
        object->RUNTIME_Initialisation(QString::fromLatin1(Project), ID, QString::fromLatin1(Type), *Defs);
        return object;
    }
    void SetUp() override
    {
        // The base goes first because CreateLocTable at the end needs the open database.
        DatabaseExportsBase::SetUp();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // CPT keeps its values compressed (a main register); WEL keeps single records.
        Core("CPTREG", 10, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "", true);
        // The order of the fields matters: Worker fills a record by position, 0 for PRJ_ID, 1 for
        // LOCID, 2 for DEPTH and 3 for VAL.
        Core("SNDVAL", 11, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"VAL", "N", 10}});
        Core("WELREG", 10, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}});
        Type("CPT", {"CPTREG", "SNDVAL"});
        // Both types share the SNDVAL table and differ in their register only, so the register
        // alone decides whether an object is unpacked.
        Type("WEL", {"WELREG", "SNDVAL"});
        // PRJ_ID is not among these fields although Stored fills it; CreateLocTable has to supply
        // that column.
        auto own = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        own->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        own->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        own->AddField(QStringLiteral("VAL"), QStringLiteral("N"), 10, 2);
        CreateLocTable(QStringLiteral("SNDVAL"), *own);
    }
    void TearDown() override
    {
        DatabaseExportsBase::TearDown();
        // The definitions go last, after the database that was used together with them.
        Defs.reset();
    }
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    void Stored(qint32 Loc, std::initializer_list<std::pair<double, double>> Values)
    {
        // Each pair becomes a row of its own with bound values, so no number has to be written as
        // text for a particular server. Both the tests' starting rows and the worker's saver come
        // through here.
        for (const auto& [depth, value] : Values)
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, DEPTH, VAL) VALUES ('ABC123', :L, :D, :V)")
                    .arg(Table(QStringLiteral("LOC_SNDVAL"))),
                {{QStringLiteral("L"), Loc}, {QStringLiteral("D"), depth}, {QStringLiteral("V"), value}});
    }
    // The object's stored rows, ordered: "depth=value;...".
    QString Rows(qint32 Loc)
    {
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        QVariantMap params{{QStringLiteral("L"), Loc}};
        Link().ReadTableContent(QStringLiteral("SELECT DEPTH, VAL FROM %1 WHERE LOCID = :L ORDER BY DEPTH")
                                    .arg(Table(QStringLiteral("LOC_SNDVAL"))),
                                params, *rows, ReadTableContentOption(rtcoo_ExpandStructure));
        QStringList out;
        // Converting to a number and back drops trailing zeros, so a stored 10.00 reads as "10" on
        // every system.
        for (int r = 0; r < rows->GetRecordCount(); ++r)
            out << QString::number(rows->GetRecord(r)->GetValue(0).toDouble()) + QLatin1Char('=') +
                       QString::number(rows->GetRecord(r)->GetValue(1).toDouble());
        return out.join(QLatin1Char(';'));
    }
    // An object of the type whose loaded data sequence holds the values.
    void Object(qint32 Loc, const char* Type, std::initializer_list<std::pair<double, double>> Values)
    {
        // The order of the calls is the order of the objects in the query, which counts for the
        // job: the first object can end it.
        Query.AddObject(QStringLiteral("O%1").arg(Loc), Loc);
        Loaded[Loc] = {Type, std::vector<std::pair<double, double>>(Values)};
    }
    // Loader and saver are replaced by lambdas over the fixture, so the job's own steps run
    // without real compressed values. FailAt names the object whose saving fails; the default -1
    // matches none of the tests' objects.
    TYClass_QueryMethod_ExtractDataSequences Worker(qint32 FailAt = -1)
    {
        TYClass_QueryMethod_ExtractDataSequences w;
        w.ObjectLoader = [this](TYClass_Database&, const QString&, qint32 Loc) {
            // The loader expects each object of the query in Loaded: at() throws for a number that
            // Object was not called with.
            const auto& [type, values] = Loaded.at(Loc);
            QuarvoPtr<TYClass_QuarvoObject> o = NewObject(type.c_str(), "ABC123", quint32(Loc));
            TYClass_Table* t = o->TABLES_TableNeeded(QStringLiteral("SNDVAL"));
            for (const auto& [depth, value] : values) {
                TYClass_Record* r = t->AppendObjectRecord(false);
                r->SetValue(0, QStringLiteral("ABC123"));
                r->SetValue(1, QString::number(Loc));
                r->SetValue(2, QString::number(depth));
                r->SetValue(3, QString::number(value));
            }
            return o;
        };
        w.ObjectSaver = [this, FailAt](TYClass_Database&, TYClass_QuarvoObject& O) {
            // Fails in place of writing, at the point where the object's old rows are already
            // deleted. This is how a test sees whether the delete is undone.
            if (O.ObjectID() == FailAt) throw EQuarvoError::CreateStr(QStringLiteral("blob does not decode"));
            // 11 is the type that SetUp gives SNDVAL, and positions 2 and 3 read below are its
            // DEPTH and VAL.
            const TYClass_Table* t = O.TABLES_FindTableByType(11);
            for (int r = 0; r < t->GetRecordCount(); ++r) {
                Stored(O.ObjectID(),
                       {{t->GetRecord(r)->GetValue(2).toDouble(), t->GetRecord(r)->GetValue(3).toDouble()}});
            }
        };
        return w;
    }
    TQueryNode Query;
    std::map<qint32, std::pair<std::string, std::vector<std::pair<double, double>>>> Loaded;
};
class ExportsSystemsDataSequences : public DatabaseTest::OnSystemUnderTest<SequencesBase> {};

// Object 1 is replaced, object 2 is skipped for its type although its loaded value differs, and
// object 3 has the right type but nothing loaded.
TEST_F(ExportsSystemsDataSequences, OnlyObjectsOfACompressedTypeAreUnpacked)
{
    Stored(1, {{1, 10}});
    Stored(2, {{5, 50}, {6, 60}});
    Object(1, "CPT", {{1, 11}, {2, 22}});
    Object(2, "WEL", {{5, 99}});
    Object(3, "CPT", {});
    Stored(3, {{9, 90}});
    TYClass_QueryMethod_ExtractDataSequences worker = Worker();
    ASSERT_TRUE(worker.Execute(*db, Query, nullptr));
    EXPECT_EQ(Rows(1), QStringLiteral("1=11;2=22"));
    EXPECT_EQ(Rows(2), QStringLiteral("5=50;6=60")) << "single records of another type stay";
    EXPECT_EQ(Rows(3), QStringLiteral("9=90")) << "nothing to write back: nothing deleted";
    // Only object 1 counts: an object skipped for its type or for want of values is not unpacked.
    EXPECT_EQ(worker.UnpackedCount, 1);
}

// Each object is a unit of its own: object 1 is finished before object 2 fails, so its new row
// stays, while the delete for object 2 is taken back and both its old rows return.
TEST_F(ExportsSystemsDataSequences, AFailureAfterTheDeleteKeepsThatObjectsRows)
{
    Stored(1, {{1, 10}});
    Stored(2, {{3, 30}, {4, 40}});
    Object(1, "CPT", {{1, 11}});
    Object(2, "CPT", {{3, 33}});
    const QString before = Rows(2);
    TYClass_QueryMethod_ExtractDataSequences worker = Worker(2);
    EXPECT_THROW(worker.Execute(*db, Query, nullptr), EQuarvoError);
    EXPECT_EQ(Rows(2), before);
    EXPECT_EQ(Rows(1), QStringLiteral("1=11")) << "the object before stays unpacked";
}

// An uncompressed type in first place ends the whole job, and Execute still returns true: object 2
// keeps its row although its own type is compressed. Further down the query such an object is only
// passed over, as the first test shows.
TEST_F(ExportsSystemsDataSequences, AFirstObjectWithoutCompressedValuesStopsTheJob)
{
    Stored(1, {{1, 10}});
    Stored(2, {{2, 20}});
    Object(1, "WEL", {{1, 11}});
    Object(2, "CPT", {{2, 22}});
    TYClass_QueryMethod_ExtractDataSequences worker = Worker();
    ASSERT_TRUE(worker.Execute(*db, Query, nullptr));
    EXPECT_EQ(Rows(1), QStringLiteral("1=10"));
    EXPECT_EQ(Rows(2), QStringLiteral("2=20"));
}

}  // namespace
