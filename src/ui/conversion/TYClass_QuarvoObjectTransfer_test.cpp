/*
 * Drives object transfers against prepared databases and compares what they leave behind: rows per
 * project, an outcome per listed object, protocol lines and recorded service calls. The two base
 * fixtures write source rows with plain SQL and hold the shared scenario bodies, several of which
 * run both on a new SQLite file and on the database systems of the test set-up. A scenario lists
 * objects, prepares the transfer and then runs it, in that order. Failures, cancels and nested
 * calls are injected through the measurement hook, which the transfer reaches while an object is
 * being written.
 */
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMutex>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <thread>

namespace {

// Measurements as the transfer's add sees them: one marker row per copied
// object in a table of the test, and a hook that may fail or press cancel.
class MarkerMeasurements : public IQuarvoObjectMeasurementRecords {
public:
    // Installed after the object services, which install their own.
    void Install() { SetQuarvoObjectMeasurementRecords(this); }
    // Takes the marker out of the global slot when the fixture member is destroyed, so no later
    // caller meets a dangling pointer. It sets null rather than an earlier receiver.
    ~MarkerMeasurements() override { SetQuarvoObjectMeasurementRecords(nullptr); }
    // The marker row goes through the destination's link while the object is being transferred, so
    // it must appear or vanish with that object. The hook comes after the insert, so a hook that
    // throws or cancels leaves a written marker that has to be rolled back; in the reverse order
    // the row counts could not show this. Source database, source project and options are not
    // used.
    void CopyObjectMeasurements(TYClass_Database&, TYClass_Database& ADestination, const QString&,
                                qint32 ASourceObjectID, const QString& ADestinationProjectID,
                                qint32 ADestinationObjectID, quint32, const QStringList&) override
    {
        ADestination.YDODatabase()->ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID) VALUES (:P, :L)").arg(Table),
            {{QStringLiteral("P"), ADestinationProjectID}, {QStringLiteral("L"), ADestinationObjectID}});
        if (Hook) Hook(ASourceObjectID);
    }
    void DeleteProjectMeasurements(TYClass_Database&, const QString&) override {}
    QString Table;
    std::function<void(qint32)> Hook;
};

struct Field {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals = 0;
};

// Type "BH" (general data and layers) in one database; objects 1, 2 and 3
// of project "ABC123", each with two layers; an empty project "XYZ789".
class TransferBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectTransferClass();
    }
    void InstallService() override
    {
        // The order matters: the definitions are filled first, derived fixtures add their types
        // through AddFurtherTypes, and ObjectTypes is built from the finished set just before the
        // object services are registered.
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Structure("BHLOC", 1,
                  {{"LONGNAME", "C", 40},
                   {"XCOORD", "C", 20},
                   {"YCOORD", "C", 20},
                   {"TK25", "C", 10},
                   {"ARNUM", "C", 10},
                   {"HFIND", "C", 1}})
            ->GetDescription()
            ->SetIsMainTab(true);
        Structure("BHLAY", 2, {{"DEPTH", "N", 10}, {"SOIL", "C", 20}});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        // The type names its two tables by the descriptors used in the Structure calls; in the
        // database each carries the prefix LOC_, so BHLAY is the table LOC_BHLAY.
        type->CoreTableNames()->AddString(QStringLiteral("BHLOC"));
        type->CoreTableNames()->AddString(QStringLiteral("BHLAY"));
        AddFurtherTypes();
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    // Types a derived fixture adds to the definitions before they are shared.
    virtual void AddFurtherTypes() {}
    void DropTables() override
    {
        // A table that a test adds belongs on this list, or it stays in a database that outlives
        // the test. HIS_BHLOC is listed although CreateTables makes no such table.
        DropTablesAndSystemTables({QStringLiteral("LOC_BHLOC"), QStringLiteral("LOC_BHLAY"),
                                   QStringLiteral("HIS_BHLOC"), QStringLiteral("TST_MES")});
    }
    // Rows are written with plain SQL instead of the object model, so the starting state does not
    // depend on the code being tested. The base set-up provides the database first, the tables
    // follow, and the transfer is made last, when database and services are in place.
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        CreateTables(Link());

        Measurements.Table = Table(QStringLiteral("TST_MES"));
        Measurements.Install();
        // Afterwards ABC123 holds 3 register rows, 3 rows of general data and 6 layers, while
        // XYZ789 has none; the counts in the scenarios start from these numbers. The name stands
        // in the register and in the general data, so both are written.
        for (int id = 1; id <= 3; ++id) {
            const QVariantMap p{
                {QStringLiteral("P"), QStringLiteral("ABC123")},
                {QStringLiteral("L"), id},
                {QStringLiteral("N"), QStringLiteral("Well %1").arg(id)},
                {QStringLiteral("I"), QStringLiteral("ABC123%1000").arg(id, 4, 10, QLatin1Char('0'))}};
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) "
                               "VALUES (:P, :L, 'BH', :I, 0, :N)")
                    .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
                p);
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME) VALUES (:P, :L, 1, :N)")
                    .arg(Table(QStringLiteral("LOC_BHLOC"))),
                p);
            for (int r = 1; r <= 2; ++r)
                Link().ExecuteSQL(
                    QStringLiteral(
                        "INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, SOIL) VALUES (:P, :L, %2, %2, 'Sand')")
                        .arg(Table(QStringLiteral("LOC_BHLAY")))
                        .arg(r),
                    p);
        }
        Transfer = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
        // Source and destination are the same database by default, and the project alone differs.
        // Scenarios between two databases overwrite this pointer with their second one; the
        // transfer is given a plain pointer, so that database has to live until the run is over.
        Transfer->DestinationDatabase = db.get();
        Transfer->DestinationProjectID = QStringLiteral("XYZ789");
    }
    // The tables of type "BH" and the measurement markers in a database.
    void CreateTables(TYDOBASDatabase& ALink)
    {
        // Derives each table from the shared structures: PRJ_ID first, then the fields in their
        // defined order. Structure puts LOCID and RECID at the front, so LOC_BHLAY gets PRJ_ID,
        // LOCID, RECID, DEPTH and SOIL. Since the definitions are the source, types added by a
        // derived fixture get their tables without further code.
        for (int c = 0; c < Defs->CoreStructures()->Count(); ++c) {
            const auto* s = QuarvoCast<TYClass_TableStructure>(Defs->CoreStructures()->AtQuarvo(c));
            auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
            for (int i = 0; i < s->GetFieldDefs()->Count(); ++i) {
                const TYClass_FieldDef* f = s->GetFieldDefs()->Field(i);
                fields->AddField(f->Field_Name(), f->Field_Type(), f->Field_Len(), f->Field_Dec());
            }
            ALink.CheckTableInDB(
                ALink.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + s->StructureDescriptor()),
                tddl_Create, fields.get());
        }
        auto marker = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        marker->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        marker->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        ALink.CheckTableInDB(ALink.YDO_GetSchemaPrefixTabName(QStringLiteral("TST_MES")), tddl_Create,
                             marker.get());
    }
    // A second database on its own SQLite file, with the tables of the test.
    QuarvoPtr<TYClass_Database> SecondDatabase()
    {
        // The file lies in the fixture's temporary folder under a fixed name, so a second call in
        // one test would meet the same file. The link is opened by hand to create the system
        // structure, then closed, and QuarvoOpen opens the database again. The caller owns the
        // result.
        const QString connection =
            QStringLiteral("DriverID=SQLite;Database=") + secondDir.filePath(QStringLiteral("second.db"));
        auto second = TY_Quarvo::CreateRoot<TYClass_Database>();
        second->SetDatabaseName(QStringLiteral("Second"));
        second->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Second"));
        second->Settings()->SetConnectionString(connection);
        second->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        second->STRUCTURE_PrepareDatabase();
        second->QuarvoClose();
        EXPECT_TRUE(second->QuarvoOpen());
        CreateTables(*second->YDODatabase());
        return second;
    }
    int Rows(TYClass_Database& ADatabase, const char* ATable, const char* AProject)
    {
        TYDOBASDatabase& link = *ADatabase.YDODatabase();
        const QString t = QString::fromLatin1(ATable) == QLatin1String("LOCREG")
                              ? ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"))
                              : link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(ATable));
        return link
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = :P").arg(t),
                                   {{QStringLiteral("P"), QString::fromLatin1(AProject)}})
            .toInt();
    }
    // The first argument of each recorded call of the operation; for the
    // object types' preparation only those into the destination project
    // (a load prepares its type in the source's project).
    static QStringList Prepared(const DatabaseTest::TSeamRecorder& AService, const char* AOperation)
    {
        // Each test service records its calls as an operation and a list of texts. For the types'
        // preparation the last text is searched for the project; value() gives an empty text for a
        // call without arguments, so such a call is passed over instead of reading out of range.
        QStringList first;
        for (const DatabaseTest::TSeamCall& call : AService.Calls)
            if (call.Operation == QLatin1String(AOperation) &&
                (call.Operation != QLatin1String("OBJECT_PrepareLinkedObjectTypes") ||
                 call.Args.value(call.Args.size() - 1).contains(QLatin1String("XYZ789"))))
                first << call.Args.value(0);
        return first;
    }
    // Three objects give 3 register rows, 3 of general data, 3 x 2 = 6 layers and 3 markers in
    // XYZ789. ABC123 keeps 3, 3 and 6, and its marker count is 0 because the marker is written for
    // the destination project.
    void CopyAll()
    {
        ListAll();
        ASSERT_TRUE(Transfer->PrepareTransfer())
            << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
        // The listed type is registered in the destination before the first object.
        EXPECT_EQ(Prepared(*ObjectTypes, "OBJECT_PrepareLinkedObjectTypes"), QStringList{"BH"});
        Transfer->TransferObjects();
        EXPECT_EQ(Outcomes(), (QList<TTransferOutcome>{tto_Stored, tto_Stored, tto_Stored}));
        EXPECT_EQ(ProjectRows("XYZ789"), (QList<int>{3, 3, 6, 3}));
        EXPECT_EQ(ProjectRows("ABC123"), (QList<int>{3, 3, 6, 0}));
        // A depth of 0 shows that each unit of work was closed, by commit or by rollback; an open
        // one would take in the statements that follow.
        EXPECT_EQ(Link().TransactionDepth(), 0);
    }
    // A move into a second database (an SQLite file) whose object 2 fails:
    // objects 1 and 3 are stored there and gone from the source, object 2
    // stays in the source whole.
    void MoveBetweenDatabases()
    {
        // Two databases mean two units of work: the copy has to be committed in the second one
        // before the source object is deleted in the first, as no single rollback covers both.
        auto second = SecondDatabase();
        // The destination's measurement service: what the preparation asks of it.
        DatabaseTest::FakeMeasurementServices measurementServices;
        Transfer->DestinationDatabase = second.get();
        Transfer->SetObjectTransferMode(ObjectTransferMode_Move);
        // Throws inside object 2, after its marker was inserted, so the copy under way has to be
        // rolled back while objects 1 and 3 go through.
        Measurements.Hook = [](qint32 ASource) {
            if (ASource == 2) throw EQuarvoError::CreateStr(QStringLiteral("broken"));
        };
        ListAll();
        ASSERT_TRUE(Transfer->PrepareTransfer())
            << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
        // The listed type's data types were added to the destination first.
        QStringList asked;
        // The fake may record calls for more than one database; those on the second are kept as
        // operation plus arguments. First the system data is loaded, then the data types are
        // extended for BH, and the exact count of two would reveal a repeated request.
        for (const DatabaseTest::TSeamCall& call : measurementServices.Calls)
            if (call.Database == second.get())
                asked << call.Operation + QLatin1Char(' ') + call.Args.join(' ');
        ASSERT_EQ(asked.size(), 2) << asked.join('|').toStdString();
        EXPECT_EQ(asked[0], QStringLiteral("MEASUREMENTS_LoadSystemData "));
        EXPECT_TRUE(asked[1].startsWith(QStringLiteral("MEASUREMENTS_ExtendObjectsDataTypes")) &&
                    asked[1].contains(QStringLiteral("BH")))
            << asked[1].toStdString();
        Transfer->TransferObjects();
        EXPECT_EQ(Outcomes(), (QList<TTransferOutcome>{tto_Stored, tto_Failed, tto_Stored}));
        for (const char* t : {"LOCREG", "LOC_BHLOC", "LOC_BHLAY", "TST_MES"}) {
            SCOPED_TRACE(t);
            EXPECT_EQ(Rows(*second, t, "XYZ789"),
                      QString::fromLatin1(t) == QLatin1String("LOC_BHLAY") ? 4 : 2);
        }
        // Object 2 failed: it stays in the source, whole.
        EXPECT_EQ(ProjectRows("ABC123"), (QList<int>{1, 1, 2, 0}));
        EXPECT_EQ(second->YDODatabase()->TransactionDepth(), 0);
        // The source's link is expected back at a read-only depth of 0, so a read-only section
        // entered for the run has to be left again, also after an object failed.
        EXPECT_EQ(Link().ReadOnlyDepth(), 0);
    }
    // Copy within one database. The failure in object 2 does not end the run: object 3 is still
    // stored, which gives 2, 2, 4 and 2 rows, and the exception's text has to reach the protocol.
    void FailingMeasurementCopy()
    {
        Measurements.Hook = [](qint32 ASource) {
            if (ASource == 2) throw EQuarvoError::CreateStr(QStringLiteral("disk full"));
        };
        ListAll();
        ASSERT_TRUE(Transfer->PrepareTransfer());
        Transfer->TransferObjects();
        EXPECT_EQ(Outcomes(), (QList<TTransferOutcome>{tto_Stored, tto_Failed, tto_Stored}));
        // Objects 1 and 3 whole, not a row of object 2 (its register row, general data, layers or marker).
        EXPECT_EQ(ProjectRows("XYZ789"), (QList<int>{2, 2, 4, 2}));
        EXPECT_TRUE(
            Transfer->Protokoll.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("disk full")));
        EXPECT_EQ(Link().TransactionDepth(), 0);
    }
    void CancelDuringAnObject()
    {
        // The copy round comes first because it leaves the source alone; the move round takes
        // object 1 out of ABC123, after which the three objects could not be transferred the same
        // way again.
        for (TObjectTransferMode mode : {ObjectTransferMode_Copy, ObjectTransferMode_Move}) {
            SCOPED_TRACE(int(mode));
            Link().ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = 'XYZ789'")
                                  .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))));
            for (const char* t : {"LOC_BHLOC", "LOC_BHLAY", "TST_MES"})
                Link().ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = 'XYZ789'")
                                      .arg(Table(QString::fromLatin1(t))));
            // In the first round the list is still empty, so RemoveObjects has to accept indices
            // beyond its end. In the second round it clears the three entries, without which
            // ListAll would be refused as doubles.
            Transfer->RemoveObjects({0, 1, 2});
            Transfer->SetObjectTransferMode(mode);
            ListAll();
            // The cancel is pressed while object 2 is being written. Object 1 is already committed
            // and stays, object 2 is discarded although its marker was inserted, and object 3 is
            // not begun: 1, 1, 2 and 1 rows. Not processed is a different outcome from failed.
            Measurements.Hook = [this](qint32 ASource) {
                if (ASource == 2) Progress.SetCancelFlag();
            };
            ASSERT_TRUE(Transfer->PrepareTransfer())
                << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
            Transfer->TransferObjects();
            EXPECT_EQ(Outcomes(), (QList<TTransferOutcome>{tto_Stored, tto_NotProcessed, tto_NotProcessed}));
            EXPECT_EQ(ProjectRows("XYZ789"), (QList<int>{1, 1, 2, 1}));
            // A move deleted only the source of the stored object.
            EXPECT_EQ(Rows("LOCREG", "ABC123"), mode == ObjectTransferMode_Move ? 2 : 3);
            const QString protocol = Transfer->Protokoll.Lines().join(QLatin1Char('\n'));
            EXPECT_TRUE(protocol.contains(GetResString(21740)));
            EXPECT_TRUE(protocol.contains(QStringLiteral("Well 2")) &&
                        protocol.contains(QStringLiteral("Well 3")));
            Measurements.Hook = nullptr;
            if (mode == ObjectTransferMode_Move) break;
        }
    }
    // The first object fails this time, so the run has to go on from a failure with nothing stored
    // yet. Object 1 keeps its register row, its general data and both layers in the source (1, 1,
    // 2), and objects 2 and 3 arrive in XYZ789 with 2, 2, 4 and 2 rows.
    void FailingMoveInOneDatabase()
    {
        Measurements.Hook = [](qint32 ASource) {
            if (ASource == 1) throw EQuarvoError::CreateStr(QStringLiteral("broken"));
        };
        Transfer->SetObjectTransferMode(ObjectTransferMode_Move);
        ListAll();
        ASSERT_TRUE(Transfer->PrepareTransfer());
        Transfer->TransferObjects();
        EXPECT_EQ(Outcomes(), (QList<TTransferOutcome>{tto_Failed, tto_Stored, tto_Stored}));
        EXPECT_EQ(ProjectRows("ABC123"), (QList<int>{1, 1, 2, 0}));
        EXPECT_EQ(ProjectRows("XYZ789"), (QList<int>{2, 2, 4, 2}));
    }
    QTemporaryDir secondDir;
    // Adds a table definition to the shared set and returns it for further settings; Defs stays
    // the owner. LOCID and RECID are put in front of the given fields, so callers list just the
    // table's own ones.
    TYClass_TableStructure* Structure(const char* Desc, quint16 Type, std::initializer_list<Field> Fields)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const Field& f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), f.Length,
                                        f.Decimals);
        return s;
    }
    int Rows(const char* ATable, const char* AProject)
    {
        const QString t = QString::fromLatin1(ATable) == QLatin1String("LOCREG")
                              ? db->SQL_GetTableName(QStringLiteral("LOCREG"))
                              : Table(QString::fromLatin1(ATable));
        return Count(t, QStringLiteral("PRJ_ID = :P"),
                     {{QStringLiteral("P"), QString::fromLatin1(AProject)}});
    }
    // Rows of every table of the test in the project: register, general data, layers, measurements.
    QList<int> ProjectRows(const char* AProject)
    {
        return {Rows("LOCREG", AProject), Rows("LOC_BHLOC", AProject), Rows("LOC_BHLAY", AProject),
                Rows("TST_MES", AProject)};
    }
    // The helpers with ASSERT return nothing, since a failing ASSERT leaves the function by a
    // plain return. Objects 1 to 3 are listed in that order, which is the order Outcomes reports.
    void ListAll()
    {
        for (int id = 1; id <= 3; ++id)
            ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), id,
                                          QStringLiteral("Well %1").arg(id), QStringLiteral("BH"), 7),
                      TYClass_QuarvoObjectTransfer::tar_Added);
    }
    QList<TTransferOutcome> Outcomes() const
    {
        QList<TTransferOutcome> out;
        for (const TTransferObjectEntry& e : Transfer->ObjectCollection)
            out << e.Outcome;
        return out;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    MarkerMeasurements Measurements;
    QuarvoPtr<TYClass_QuarvoObjectTransfer> Transfer;
    RecordingActionWindow Progress;
    TestResourceTable Texts;
};

// Besides "BH": a SEP1 type ("SSGKRZV1": general data, layers) and the
// destination types of the conversions into SEP3 and the city schema; object
// 10 of "ABC123" is a SEP1 object with two layers.
class ConversionTransferBase : public TransferBase {
protected:
    void RegisterClasses() override
    {
        TransferBase::RegisterClasses();
        // The conversion file is read as the program reads it.
        RegisterQuarvoClasses();
    }
    // Declares the SEP1 source type, the PORVIK type and one destination type per conversion
    // tested here, each reduced to a limited set of fields. A field a test reads through Values
    // has to be defined here, since the tables are created from these definitions.
    void AddFurtherTypes() override
    {
        Structure("SSGKRZT1", 1, {{"LONGNAME", "C", 40}, {"SHORTNAME", "C", 20}, {"KOORDSYS", "C", 10}})
            ->GetDescription()
            ->SetIsMainTab(true);
        Structure("SSGSVGEO", 2, {{"DEPTH", "N", 10, 2}, {"STRAT", "C", 40}, {"PETRO", "C", 40}});
        Structure("S3STAMM", 1,
                  {{"LONGNAME", "C", 40},
                   {"SHORTNAME", "C", 20},
                   {"HSYS", "C", 10},
                   {"XCOORD", "C", 20},
                   {"YCOORD", "C", 20}})
            ->GetDescription()
            ->SetIsMainTab(true);
        Structure("S3SCHDAT", 19,
                  {{"INTV", "N", 10},
                   {"DEPTHFROM", "N", 12, 4},
                   {"DEPTHTO", "N", 12, 4},
                   {"LAYERID", "N", 10},
                   {"LAYERCNTR", "N", 10},
                   {"SART", "C", 10},
                   {"STRAT", "C", 40},
                   {"PETRO", "C", 40},
                   {"GENESE", "C", 40},
                   {"FARBE", "C", 40},
                   {"ZUSATZ", "C", 40},
                   {"ERGBEM", "C", 250},
                   {"BSBG", "C", 20},
                   {"BSBV", "C", 20},
                   {"BOGRP", "C", 20},
                   {"KALK", "C", 20},
                   {"SVCODE", "C", 10},
                   {"INTERP", "C", 20},
                   {"BEMERK", "C", 250}})
            ->GetDescription()
            ->SetLayerHasComponents(true);
        Structure("CITKRZT1", 1, {{"LONGNAME", "C", 40}})->GetDescription()->SetIsMainTab(true);
        Structure("FELTSTAM", 1, {{"LONGNAME", "C", 40}, {"VERTR", "C", 2}})
            ->GetDescription()
            ->SetIsMainTab(true);
        Structure("MOS2STAM", 1,
                  {{"LONGNAME", "C", 40}, {"ORIGNAME", "C", 40}, {"UEBERVON", "C", 4}, {"VERTR", "C", 2}})
            ->GetDescription()
            ->SetIsMainTab(true);
        Structure("CITSVGEO", 2, {{"DEPTH", "N", 10, 2}, {"PETRO", "C", 40}});
        Structure("PORSTAM", 1, {{"LONGNAME", "C", 40}, {"SHORTNAME", "C", 20}})
            ->GetDescription()
            ->SetIsMainTab(true);
        // A table of further data (type 30), copied by field name.
        Structure("ASBBOHRL", 30, {{"BLVERF", "C", 40}});
        Structure("CITBOHRL", 30, {{"BLVERF", "C", 40}});
        // Ties each object type to its tables by their descriptors. SSGKRZV1 and CITD4022 both
        // have a table of further data, ASBBOHRL and CITBOHRL, so BLVERF can be followed through
        // the city conversion; the other types have no such table.
        for (const auto& [name, tables] :
             {std::pair<const char*, QStringList>{"SSGKRZV1", {"SSGKRZT1", "SSGSVGEO", "ASBBOHRL"}},
              {"FELTGEOA", {"FELTSTAM"}},
              {"MOSNSTV2", {"MOS2STAM"}},
              {"KELDSEP3", {"S3STAMM", "S3SCHDAT"}},
              {"CITD4022", {"CITKRZT1", "CITSVGEO", "CITBOHRL"}},
              {"PORVIK", {"PORSTAM"}}}) {
            auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            type->SetDescriptor(QString::fromLatin1(name));
            for (const QString& t : tables)
                type->CoreTableNames()->AddString(t);
        }
    }
    void DropTables() override
    {
        // Drops this fixture's tables and then lets the base drop its own. LOC_QUSOSTM is not
        // among the shared definitions but created by MeltoTransfer; it is covered here so that a
        // database kept between tests starts without it.
        DropTablesAndSystemTables(
            {QStringLiteral("LOC_SSGKRZT1"), QStringLiteral("LOC_SSGSVGEO"), QStringLiteral("LOC_S3STAMM"),
             QStringLiteral("LOC_S3SCHDAT"), QStringLiteral("LOC_CITKRZT1"), QStringLiteral("LOC_CITSVGEO"),
             QStringLiteral("LOC_ASBBOHRL"), QStringLiteral("LOC_CITBOHRL"), QStringLiteral("HIS_SSGKRZT1"),
             QStringLiteral("HIS_S3STAMM"), QStringLiteral("HIS_CITKRZT1"), QStringLiteral("LOC_PORSTAM"),
             QStringLiteral("HIS_PORSTAM"), QStringLiteral("LOC_QUSOSTM"), QStringLiteral("LOC_FELTSTAM"),
             QStringLiteral("HIS_FELTSTAM"), QStringLiteral("LOC_MOS2STAM"), QStringLiteral("HIS_MOS2STAM")});
        TransferBase::DropTables();
    }
    void SetUp() override
    {
        TransferBase::SetUp();
        // Object 10 has one row of general data, layers with the depths 1.5 and 4, both with PETRO
        // G, and one row of further data. Its ID lies apart from 1 to 3, so it does not collide
        // with the objects of the base.
        const QVariantMap p{{QStringLiteral("P"), QStringLiteral("ABC123")}, {QStringLiteral("L"), 10}};
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) "
                           "VALUES (:P, :L, 'SSGKRZV1', 'ABC1230010', 0, 'SEP1 Well')")
                .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
            p);
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME, SHORTNAME, KOORDSYS) "
                           "VALUES (:P, :L, 1, 'SEP1 Well', 'W1', 'GK3')")
                .arg(Table(QStringLiteral("LOC_SSGKRZT1"))),
            p);
        for (int r = 1; r <= 2; ++r)
            Link().ExecuteSQL(
                QStringLiteral(
                    "INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, STRAT, PETRO) VALUES (:P, :L, %2, %3, "
                    "'qh', 'G')")
                    .arg(Table(QStringLiteral("LOC_SSGSVGEO")))
                    .arg(r)
                    .arg(r == 1 ? QStringLiteral("1.5") : QStringLiteral("4")),
                p);
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, BLVERF) VALUES (:P, :L, 1, "
                                         "'Trockenbohrung')")
                              .arg(Table(QStringLiteral("LOC_ASBBOHRL"))),
                          p);
    }
    // The conversions load their destination types' dictionaries; the
    // registration of a test answers what is loaded.
    DatabaseTest::FakeDictionaryServices Dictionaries;
    QStringList Values(const char* ATable, const char* AField)
    {
        // The rows by their record number (1, 2 ...): one scalar each, which
        // every database system of the test set-up answers alike.
        QStringList values;
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE PRJ_ID = :P AND RECID = :R")
                                .arg(QString::fromLatin1(AField), Table(QString::fromLatin1(ATable)));
        // The row count of XYZ789 sets how many record numbers are asked for, so the result is
        // complete when the project holds one converted object with records numbered from 1
        // without a gap. Two layers give the queries for RECID 1 and 2.
        const int rows = Rows(ATable, "XYZ789");
        for (int r = 1; r <= rows; ++r)
            values << Link()
                          .YDO_FDC_ExecuteScalar(sql, {{QStringLiteral("P"), QStringLiteral("XYZ789")},
                                                       {QStringLiteral("R"), r}})
                          .trimmed();
        return values;
    }
    // The SEP1 object through the transfer with a conversion type: stored.
    void ConvertAndStore(TConversionType AType)
    {
        // Lists object 10 with its stored type and turns the conversion on; the type of conversion
        // and the switch ConversionChecked are both set before the preparation, which depends on
        // them. A second call in one test needs the first entry removed, as a double is refused.
        Transfer->SetSettingConversionType(AType);
        Transfer->ConversionChecked = true;
        ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 10, QStringLiteral("SEP1 Well"),
                                      QStringLiteral("SSGKRZV1"), 7),
                  TYClass_QuarvoObjectTransfer::tar_Added);
        ASSERT_TRUE(Transfer->PrepareTransfer())
            << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
        Transfer->TransferObjects();
        EXPECT_EQ(Outcomes(), QList<TTransferOutcome>{tto_Stored})
            << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
    }
    // A standard conversion file converting the SEP1 type and PORVIK, and
    // "KELDSEP3" (without a layer-version master table) as the SEP3 type.
    void UseSep3Conversion(const QTemporaryDir& AFolder)
    {
        // Writes the conversion file with one entry per convertible source type and points the
        // transfer at it. The folder belongs to the caller and has to live until the transfer has
        // run, because the transfer is given nothing but the path.
        auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
        for (const char* type : {"SSGKRZV1", "PORVIK"})
            config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>()->SetObjectTypes(
                QString::fromLatin1(type));
        config->SaveStandard(AFolder.filePath(QStringLiteral("ZORDSEP3.CNV")));
        Transfer->StandardConversionFile = AFolder.filePath(QStringLiteral("ZORDSEP3.CNV"));
        Transfer->StandardSep3ObjectType = QStringLiteral("KELDSEP3");
    }
    // The MELTO conversion into a destination with the MELTO location
    // editing whose district look-up names a table that does not exist: the
    // look-up runs before the object's unit, so its failure (which aborts a
    // PostgreSQL transaction) leaves the object to be stored whole, with the
    // error as a protocol line. Coordinates that are no numbers reach no
    // look-up, and the register, whose coordinates are numbers, refuses the
    // object: nothing of it is stored. The statements of the run go to ASQL.
    void MeltoTransfer(const QString& AX, const QString& AY, QString& ASQL)
    {
        QTemporaryDir program;
        QFile ini(program.filePath(QStringLiteral("QUARVO.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The first %s takes X and the second Y, both inside quotes. A coordinate text inserted as
        // it is would become part of the statement, which is why a text that is no number must not
        // get this far.
        ini.write(
            "[SpecialFunctions]\r\nMELTOGetGemarkung=SELECT DISTRICT FROM NO_SUCH_PARCELS WHERE X = '%s' "
            "AND Y = '%s'\r\n");
        ini.close();
        const bool made = QuarvoConfig() == nullptr;
        ASSERT_TRUE(made);
        CreateQuarvoConfig(program.path() + QLatin1Char('/'));
        db->Settings()->SetCompatibilityString(QStringLiteral("LocEditProc=MELTO"));
        ASSERT_TRUE(db->INFO_LocEditMELTO());
        // The register of the archive numbers the check reads.
        auto archive = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        archive->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        archive->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        archive->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0);
        archive->AddField(QStringLiteral("TK25"), QStringLiteral("C"), 10, 0);
        archive->AddField(QStringLiteral("ARFACHEXT"), QStringLiteral("C"), 10, 0);
        archive->AddField(QStringLiteral("ARNUM"), QStringLiteral("N"), 10, 0);
        Link().CheckTableInDB(Table(QStringLiteral("LOC_QUSOSTM")), tddl_Create, archive.get());
        QTemporaryDir folder;
        UseSep3Conversion(folder);
        // The converted object with the coordinates of the case.
        struct TWithCoordinates : IQuarvoObjectConversionRunner {
            QString X, Y;
            void ConvertObject(const TQuarvoConversionRun& ARun, TYClass_QuarvoObjectConverter& AConverter,
                               TYClass_QuarvoObject& ASource, QStringList& AnErrList) override
            {
                // Runs the standard conversion first and then sets the coordinates of the
                // converted object. In the other order the conversion could write over them; the
                // SEP1 source type of this fixture has no coordinate fields of its own.
                TQuarvoObjectConversionRunner().ConvertObject(ARun, AConverter, ASource, AnErrList);
                AConverter.GENDATA_SetFieldContent(QStringLiteral("XCOORD"), X, false, true);
                AConverter.GENDATA_SetFieldContent(QStringLiteral("YCOORD"), Y, false, true);
            }
        } runner;
        runner.X = AX;
        runner.Y = AY;
        // The runner is a local object and the transfer is given a plain pointer to it, hence the
        // reset to null after the run, before the results are checked.
        Transfer->ConversionRunner = &runner;
        Transfer->SetSettingConversionType(tcvSah_Sep3);
        Transfer->ConversionChecked = true;
        ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 10, QStringLiteral("SEP1 Well"),
                                      QStringLiteral("SSGKRZV1"), 7),
                  TYClass_QuarvoObjectTransfer::tar_Added);
        bool prepared = false;
        // Preparation and run are both inside the logged call, so ASQL covers the statements of
        // both. The flag carries the result out of the lambda; without a successful preparation
        // the run is skipped.
        ASQL = DatabaseTest::LoggedSQL([&] {
            prepared = Transfer->PrepareTransfer();
            if (prepared) Transfer->TransferObjects();
        });
        Transfer->ConversionRunner = nullptr;
        const QString protocol = Transfer->Protokoll.Lines().join(QLatin1Char('\n'));
        ASSERT_TRUE(prepared) << protocol.toStdString();
        EXPECT_FALSE(ASQL.isEmpty()) << "no statement log";
        // Expected in both cases: the line comes from the checks made before the object is
        // written, so it can stand in the protocol of an object the register refuses later.
        EXPECT_TRUE(protocol.contains(QStringLiteral("SEP1 Well : wurde importiert.")))
            << protocol.toStdString();
        bool numbers = false;
        // The X text alone decides which expectations apply, so callers pass a Y that is a number.
        // 3512345.5 takes the stored branch, a text with quotes the failed one.
        AX.toDouble(&numbers);
        if (numbers) {
            EXPECT_EQ(Outcomes(), QList<TTransferOutcome>{tto_Stored});
            EXPECT_TRUE(protocol.contains(QStringLiteral("NO_SUCH_PARCELS"), Qt::CaseInsensitive))
                << protocol.toStdString();
            EXPECT_EQ(Rows("LOCREG", "XYZ789"), 1);
            EXPECT_EQ(Values("LOC_S3STAMM", "LONGNAME"), QStringList{"SEP1 Well"});
        } else {
            EXPECT_EQ(Outcomes(), QList<TTransferOutcome>{tto_Failed});
            EXPECT_TRUE(protocol.contains(QStringLiteral("SEP1 Well : ") + GetResString(21742)))
                << protocol.toStdString();
            EXPECT_EQ(Rows("LOCREG", "XYZ789"), 0);
            EXPECT_EQ(Rows("LOC_S3STAMM", "XYZ789"), 0);
        }
        EXPECT_EQ(Link().TransactionDepth(), 0);
        FreeQuarvoConfig();
    }
    // Follows one object through the whole conversion. The source depths 1.5 and 4 become the
    // DEPTHTO of two layers numbered 1 and 2 in LOC_S3SCHDAT, and the source table keeps its 2
    // rows.
    void Sep1ToSep3()
    {
        QTemporaryDir folder;
        UseSep3Conversion(folder);
        ConvertAndStore(tcvSep1_Sep3);
        // Only the type stored is prepared, with its dictionaries.
        EXPECT_EQ(Prepared(*ObjectTypes, "OBJECT_PrepareLinkedObjectTypes"), QStringList{"KELDSEP3"});
        EXPECT_EQ(Prepared(Dictionaries, "DICTIONARY_LoadObjectTypeDictionaries"), QStringList{"KELDSEP3"});
        EXPECT_EQ(Values("LOC_S3STAMM", "LONGNAME"), QStringList{"SEP1 Well"});
        EXPECT_EQ(Values("LOC_S3STAMM", "HSYS"), QStringList{"NN"});
        EXPECT_EQ(Values("LOC_S3SCHDAT", "LAYERID"), (QStringList{"1", "2"}));
        EXPECT_EQ(Values("LOC_S3SCHDAT", "SVCODE"), (QStringList{"ERST", "ERST"}));
        const QStringList depths = Values("LOC_S3SCHDAT", "DEPTHTO");
        ASSERT_EQ(depths.size(), 2);
        EXPECT_DOUBLE_EQ(depths[0].toDouble(), 1.5);
        EXPECT_DOUBLE_EQ(depths[1].toDouble(), 4.0);
        EXPECT_EQ(Rows("LOC_SSGSVGEO", "ABC123"), 2) << "the source stays";
    }
};

// The conversion of one object as the standard runner does it, with what
// the run handed over kept.
class RecordingConversionRunner : public IQuarvoObjectConversionRunner {
public:
    void ConvertObject(const TQuarvoConversionRun& ARun, TYClass_QuarvoObjectConverter& AConverter,
                       TYClass_QuarvoObject& ASource, QStringList& AnErrList) override
    {
        // The run's settings are stored before the conversion is called, so they are there even if
        // it throws. ARun is copied into the vector, so its lists can be read after the transfer
        // has finished.
        Runs.push_back(ARun);
        TQuarvoObjectConversionRunner().ConvertObject(ARun, AConverter, ASource, AnErrList);
    }
    std::vector<TQuarvoConversionRun> Runs;
};

// What the FELT conversion needs besides its object types, for one test:
// the four dictionaries of the schema as loaded ones of a registration of
// the test, and the three code lists in a system library of the test; one
// dictionary or list can be left out.
class FeltResources {
public:
    explicit FeltResources(const QString& ALeftOut = QString())
        : FRegistrationBefore(QuarvoGlobalDictionaryRegistration()),
          FRegistration(TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>())
    {
        // Puts the test's registration in place of the global one, whose pointer was saved by the
        // initialiser list beforehand. Dictionaries and lists equal to ALeftOut are skipped, so
        // one argument serves for both kinds.
        SetQuarvoGlobalDictionaryRegistration(FRegistration.get());
        for (const char* d : {"S3PETRO", "S3SART", "S3GENES", "S3STRAT"}) {
            if (ALeftOut == QLatin1String(d)) continue;
            QuarvoPtr<TYClass_Dictionary> dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
            dictionary->Description()->SetDescriptor(QString::fromLatin1(d));
            FRegistration->AddLoadedDictionary(std::move(dictionary));
        }
        // A configuration is created when none exists, and FMadeConfig remembers this so that the
        // destructor frees just what was made here. The library folder is read before it is
        // changed, to be put back later.
        FMadeConfig = QuarvoConfig() == nullptr;
        if (FMadeConfig) CreateQuarvoConfig(FSyslib.path() + QLatin1Char('/'));
        FSyslibBefore = QuarvoConfig()->ConfigSystem()->SyslibFolder();
        QuarvoConfig()->ConfigSystem()->SetSyslibFolder(FSyslib.path() + QLatin1Char('/'));
        for (const char* list : {"Felt_petro_sep.txt", "Felt_genese_sep.txt", "Felt_strat_sep.txt"}) {
            if (ALeftOut == QLatin1String(list)) continue;
            QFile file(FSyslib.filePath(QString::fromLatin1(list)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // Each list starts with its own file name, for example Felt_petro_sep.txt|1, followed
            // by G|Kies. A test can therefore tell from the first line which file reached which
            // conversion list.
            file.write(QByteArray(list) + "|1\r\nG|Kies\r\n");
        }
    }
    ~FeltResources()
    {
        // The folder is set back while the configuration still exists; freeing it first would
        // leave nothing to restore into. The registration of the test itself dies after this body,
        // when the global pointer no longer refers to it.
        QuarvoConfig()->ConfigSystem()->SetSyslibFolder(FSyslibBefore);
        if (FMadeConfig) FreeQuarvoConfig();
        SetQuarvoGlobalDictionaryRegistration(FRegistrationBefore);
    }
    FeltResources(const FeltResources&) = delete;
    FeltResources& operator=(const FeltResources&) = delete;

private:
    TYClass_DictionaryRegistration* FRegistrationBefore;
    QuarvoPtr<TYClass_DictionaryRegistration> FRegistration;
    QTemporaryDir FSyslib;
    QString FSyslibBefore;
    bool FMadeConfig = false;
};

QByteArray TestFile(const char* AName)
{
    // Reads a test file whole, in binary, from the folder compiled in as QUARVO_TESTDATA. A file
    // that does not open fails the expectation with its name and yields an empty array.
    QFile file(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1String(AName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << AName;
    return file.readAll();
}

// An HTTPS server on the loopback interface only, with the test
// certificate of "127.0.0.1" (signed by the test root, valid 2000-2099),
// answering every GET with one body; the paths asked for are kept. It runs
// in a thread of its own with blocking sockets, so that it answers while the
// download waits in its own event loop.
class LoopbackHttpsServer {
public:
    // The TLS settings are complete before the thread starts and are not changed afterwards, so
    // the thread may read them without a lock. VerifyNone means that no certificate is demanded of
    // the client; it does not change how the client checks this server.
    explicit LoopbackHttpsServer(QByteArray ABody) : FBody(std::move(ABody))
    {
        FTls.setLocalCertificate(QSslCertificate(TestFile("loopback-server.pem")));
        FTls.setPrivateKey(QSslKey(TestFile("loopback-server.key"), QSsl::Rsa));
        FTls.setPeerVerifyMode(QSslSocket::VerifyNone);
        // The constructor waits until the port is stored, so Address is valid as soon as the
        // object exists. The wait also keeps ready alive for as long as the thread uses it, as the
        // lambda refers to this local by reference.
        std::atomic<bool> ready{false};
        FThread = std::thread([this, &ready] {
            TTlsListener listener(FTls);
            // No port is given, so the system picks a free one and parallel test runs do not
            // collide.
            listener.listen(QHostAddress::LocalHost);
            FPort.store(listener.serverPort());
            ready.store(true);
            while (!FStop.load()) {
                // Waits 20 ms at most before looking at the stop flag again, which bounds how long
                // the destructor waits for an idle server.
                if (!listener.waitForNewConnection(20)) continue;
                // A single wait may have accepted several connections, so the queue is emptied
                // before the next wait. They are answered one after the other.
                while (std::unique_ptr<QSslSocket> socket = listener.Take())
                    Serve(*socket);
            }
        });
        while (!ready.load())
            std::this_thread::yield();
    }
    ~LoopbackHttpsServer()
    {
        // The flag has to be set before the join, or the thread would not leave its loop. A
        // connection being served is finished first.
        FStop.store(true);
        FThread.join();
    }
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;
    QString Address() const { return QStringLiteral("https://127.0.0.1:%1").arg(FPort.load()); }
    QList<QByteArray> Paths() const
    {
        const QMutexLocker lock(&FMutex);
        return FPaths;
    }

private:
    // Takes each accepted connection as a TLS socket of the server's side.
    class TTlsListener : public QTcpServer {
    public:
        explicit TTlsListener(const QSslConfiguration& ATls) : FTls(ATls) {}
        std::unique_ptr<QSslSocket> Take()
        {
            if (FAccepted.empty()) return nullptr;
            std::unique_ptr<QSslSocket> socket = std::move(FAccepted.front());
            FAccepted.erase(FAccepted.begin());
            return socket;
        }

    protected:
        void incomingConnection(qintptr AHandle) override
        {
            // Replaces Qt's default, which would make a plain QTcpSocket. The handshake is merely
            // started here and finished by waitForEncrypted in Serve. A handle the socket does not
            // accept is dropped and the server goes on.
            auto socket = std::make_unique<QSslSocket>();
            if (!socket->setSocketDescriptor(AHandle)) return;
            socket->setSslConfiguration(FTls);
            socket->startServerEncryption();
            FAccepted.push_back(std::move(socket));
        }

    private:
        const QSslConfiguration& FTls;
        std::vector<std::unique_ptr<QSslSocket>> FAccepted;
    };
    void Serve(QSslSocket& ASocket)
    {
        // A client that does not complete the handshake within 3 seconds gets no answer and leaves
        // no path behind, so Paths lists requests that came through TLS.
        if (!ASocket.waitForEncrypted(3000)) return;
        QByteArray head;
        // The request head may arrive in pieces; reading goes on until the blank line that ends
        // it, or until 3 seconds pass without data.
        while (!head.contains("\r\n\r\n") && ASocket.waitForReadyRead(3000))
            head += ASocket.readAll();
        // A request line GET /a.zip HTTP/1.1 splits into three parts, and part 1 is the path.
        // value(1) yields an empty array for a line without blanks instead of failing.
        const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
        {
            const QMutexLocker lock(&FMutex);
            FPaths << line.value(1);
        }
        // Content-Length tells the client the exact size, and Connection: close matches that this
        // server answers one request per connection.
        ASocket.write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " +
                      QByteArray::number(FBody.size()) + "\r\nConnection: close\r\n\r\n" + FBody);
        // The thread has no event loop, so the buffered bytes go out through these waits; the loop
        // ends when all are written or a wait fails.
        while (ASocket.bytesToWrite() > 0 && ASocket.waitForBytesWritten(3000)) {
        }
        ASocket.disconnectFromHost();
        if (ASocket.state() != QAbstractSocket::UnconnectedState) ASocket.waitForDisconnected(1000);
    }

    QSslConfiguration FTls;
    const QByteArray FBody;
    std::thread FThread;
    std::atomic<quint16> FPort{0};
    std::atomic<bool> FStop{false};
    mutable QMutex FMutex;
    QList<QByteArray> FPaths;
};

// The test root trusted by the program's downloads for one test.
class TrustedTestRoot {
public:
    // Adds the test root to the authorities of the current default instead of replacing them. The
    // default applies to connections set up afterwards, so the object has to exist before the
    // download starts.
    TrustedTestRoot() : FBefore(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusted = FBefore;
        trusted.addCaCertificates(QSslCertificate::fromData(TestFile("loopback-root.pem")));
        QSslConfiguration::setDefaultConfiguration(trusted);
    }
    ~TrustedTestRoot() { QSslConfiguration::setDefaultConfiguration(FBefore); }
    TrustedTestRoot(const TrustedTestRoot&) = delete;
    TrustedTestRoot& operator=(const TrustedTestRoot&) = delete;

private:
    const QSslConfiguration FBefore;
};

using TransferSQLite = DatabaseTest::OnNewSQLiteFile<TransferBase>;
using ConversionTransferSQLite = DatabaseTest::OnNewSQLiteFile<ConversionTransferBase>;
using ConversionTransferSystems = DatabaseTest::OnSystemUnderTest<ConversionTransferBase>;
// The units of work once more on each database server of the test set-up.
using TransferSystems = DatabaseTest::OnSystemUnderTest<TransferBase>;

TEST_F(TransferSystems, EveryObjectIsStoredWholeOrNotAtAll)
{
    FailingMeasurementCopy();
}

TEST_F(TransferSystems, AMoveFailingBeforeItsCommitKeepsTheSource)
{
    FailingMoveInOneDatabase();
}

TEST_F(TransferSystems, ACancelDiscardsTheObjectBeingWritten)
{
    CancelDuringAnObject();
}

TEST_F(TransferSystems, AMoveIntoAnotherDatabaseDeletesASourceOnlyAfterItsCopyCommitted)
{
    MoveBetweenDatabases();
}

TEST_F(ConversionTransferSQLite, ASep1ObjectIsStoredAsASep3Object)
{
    Sep1ToSep3();
}

TEST_F(ConversionTransferSystems, ASep1ObjectIsStoredAsASep3Object)
{
    Sep1ToSep3();
}

TEST_F(ConversionTransferSQLite, AFailingDistrictLookUpLeavesTheObjectToBeStoredWhole)
{
    QString sql;
    MeltoTransfer(QStringLiteral("3512345.5"), QStringLiteral("5612345.25"), sql);
    EXPECT_TRUE(sql.contains(QStringLiteral("NO_SUCH_PARCELS"))) << "the look-up ran";
}

TEST_F(ConversionTransferSystems, AFailingDistrictLookUpLeavesTheObjectToBeStoredWhole)
{
    QString sql;
    MeltoTransfer(QStringLiteral("3512345.5"), QStringLiteral("5612345.25"), sql);
}

// A coordinate text made to change a statement reaches none: no look-up
// runs, and the text is in no statement of the run.
TEST_F(ConversionTransferSQLite, ACoordinateTextThatIsNoNumberReachesNoStatement)
{
    QString sql;
    // The quotes in X would close the text in the look-up's WHERE clause if it were inserted. Y
    // stays a number, so X alone has to keep the look-up from running.
    MeltoTransfer(QStringLiteral("1' OR '1'='1"), QStringLiteral("5612345.25"), sql);
    EXPECT_FALSE(sql.contains(QStringLiteral("NO_SUCH_PARCELS")));
    EXPECT_FALSE(sql.contains(QStringLiteral("OR '1'='1")));
}

TEST_F(ConversionTransferSQLite, ASep1ObjectIsStoredInTheCitySchema)
{
    ConvertAndStore(tcvSep1_City);
    EXPECT_EQ(Values("LOC_CITKRZT1", "LONGNAME"), QStringList{"SEP1 Well"});
    EXPECT_EQ(Values("LOC_CITSVGEO", "PETRO"), (QStringList{"G", "G"}));
    EXPECT_EQ(Values("LOC_CITBOHRL", "BLVERF"), QStringList{"Trockenbohrung"});
}

TEST_F(ConversionTransferSQLite, ASep1ObjectIsStoredInTheFeltAndMosnSchemas)
{
    {
        // The inner block ends the FELT resources before the MOSN part begins, since both change
        // the library folder and each restores the value it found.
        const FeltResources felt;
        RecordingConversionRunner runner;
        Transfer->ConversionRunner = &runner;
        ConvertAndStore(tcvSep1_Felt);
        Transfer->ConversionRunner = nullptr;
        EXPECT_EQ(Values("LOC_FELTSTAM", "LONGNAME"), QStringList{"SEP1 Well"});
        // The code lists of the system library reached the conversion.
        ASSERT_EQ(runner.Runs.size(), 1u);
        EXPECT_EQ(runner.Runs[0].PetroConvList, (QStringList{"Felt_petro_sep.txt|1", "G|Kies"}));
        EXPECT_EQ(runner.Runs[0].GeneseConvList.value(0), QStringLiteral("Felt_genese_sep.txt|1"));
        EXPECT_EQ(runner.Runs[0].StratConvList.value(0), QStringLiteral("Felt_strat_sep.txt|1"));
    }
    // Object 10 is still listed after the first run, and a second entry for it would be refused.
    Transfer->RemoveObjects({0});

    // The MOSN conversion reads its customer code list from the system library.
    QTemporaryDir syslib;
    QFile codes(syslib.filePath(QStringLiteral("SEPTOMOSN2.INI")));
    ASSERT_TRUE(codes.open(QIODevice::WriteOnly));
    codes.write("[Bohrverfahren]\r\ndreh=DR\r\n");
    codes.close();
    const bool made = QuarvoConfig() == nullptr;
    if (made) ASSERT_NE(CreateQuarvoConfig(syslib.path() + QLatin1Char('/')), nullptr);
    const QString before = QuarvoConfig()->ConfigSystem()->SyslibFolder();
    QuarvoConfig()->ConfigSystem()->SetSyslibFolder(syslib.path() + QLatin1Char('/'));
    ConvertAndStore(tcvSep1_Mosn2);
    QuarvoConfig()->ConfigSystem()->SetSyslibFolder(before);
    if (made) FreeQuarvoConfig();
    EXPECT_EQ(Values("LOC_MOS2STAM", "ORIGNAME"), QStringList{"SEP1 Well"});
    EXPECT_EQ(Values("LOC_MOS2STAM", "UEBERVON"), QStringList{"FR"});
    EXPECT_EQ(Values("LOC_MOS2STAM", "VERTR"), QStringList{"2"});
}

// The conversion archive over HTTPS from a server on the loopback
// interface: an archive with an entry "../x" fails the preparation with
// nothing unpacked, neither in the configuration folder nor beside it, and
// nothing stored; the same server's good archive is unpacked and its
// conversion used.
TEST_F(ConversionTransferSQLite, TheConversionArchiveIsRefusedWholeWhenAnEntryLeavesTheFolder)
{
    ASSERT_TRUE(QSslSocket::supportsSsl()) << "no TLS backend";
    const TrustedTestRoot root;
    const bool madeClient = QuarvoHTTP() == nullptr;
    if (madeClient) CreateQuarvoHTTP();
    QTemporaryDir base;
    // The folder lies one level below base, so the entry ../x would land in base, a place the test
    // can look at and that is removed with it.
    const QString config = base.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config));
    QTemporaryDir made;
    // Produces a valid conversion file for the good archive. It also points the transfer at that
    // file, so the path is turned to the still empty configuration folder below; otherwise the
    // file would be found and no download would be needed.
    UseSep3Conversion(made);
    const QString good = made.filePath(QStringLiteral("good.zip"));
    ASSERT_TRUE(ZipEntryList(
        {{made.filePath(QStringLiteral("ZORDSEP3.CNV")), QStringLiteral("ZORDSEP3.CNV")}}, good, 0));
    Transfer->StandardConversionFile = QDir(config).filePath(QStringLiteral("ZORDSEP3.CNV"));
    Transfer->SetSettingConversionType(tcvSep1_Sep3);
    Transfer->ConversionChecked = true;
    Transfer->DownloadOffer = [](const QString&) { return true; };
    ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 10, QStringLiteral("SEP1 Well"),
                                  QStringLiteral("SSGKRZV1"), 7),
              TYClass_QuarvoObjectTransfer::tar_Added);
    {
        LoopbackHttpsServer server(TestFile("conversion-slip.zip"));
        // This address has no slash at its end and the one for the good archive has: the request
        // path is expected to be right with the first, and the server to be reached with the
        // second.
        Transfer->UpdateServerAddress = server.Address();
        EXPECT_FALSE(Transfer->PrepareTransfer());
        // The refusal names the entry and says only why: nothing of a damaged archive.
        const QString protocol = Transfer->Protokoll.Lines().join(QLatin1Char(' '));
        EXPECT_TRUE(protocol.contains(QStringLiteral("The archive was refused: the entry ../x would be "
                                                     "written outside the folder it is unpacked to.")))
            << protocol.toStdString();
        EXPECT_FALSE(protocol.contains(QStringLiteral("do not contain any files"))) << protocol.toStdString();
        EXPECT_EQ(server.Paths(), QList<QByteArray>{"/objecttypes/Convert/KELDSEP3.ZIP"});
        EXPECT_TRUE(QDir(config).isEmpty());
        // Hidden entries are included, so the configuration folder being the single entry proves
        // that nothing was written beside it.
        EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"config"});
        EXPECT_EQ(Rows("LOCREG", "XYZ789"), 0);
    }
    {
        QFile archive(good);
        ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
        // A second server on its own port serves the good archive. The object is still listed, so
        // the same transfer can be prepared again after a failed preparation.
        LoopbackHttpsServer server(archive.readAll());
        Transfer->UpdateServerAddress = server.Address() + QLatin1Char('/');
        ASSERT_TRUE(Transfer->PrepareTransfer())
            << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(server.Paths().size(), 1);
        EXPECT_TRUE(QFileInfo(Transfer->StandardConversionFile).isFile());
        Transfer->TransferObjects();
        EXPECT_EQ(Outcomes(), QList<TTransferOutcome>{tto_Stored});
        EXPECT_EQ(Values("LOC_S3STAMM", "LONGNAME"), QStringList{"SEP1 Well"});
    }
    if (madeClient) FreeQuarvoHTTP();
}

// Without one of the FELT schema's dictionaries or code lists the
// preparation fails naming it, and nothing is stored.
TEST_F(ConversionTransferSQLite, AFeltConversionWithoutItsDictionariesOrListsDoesNotStart)
{
    Transfer->SetSettingConversionType(tcvSep1_Felt);
    Transfer->ConversionChecked = true;
    ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 10, QStringLiteral("SEP1 Well"),
                                  QStringLiteral("SSGKRZV1"), 7),
              TYClass_QuarvoObjectTransfer::tar_Added);
    // Two dictionaries and one code list are left out in turn. The resources are rebuilt in each
    // round and taken back at its end, while the listed object stays, so the three failed
    // preparations start from the same list.
    for (const char* leftOut : {"S3GENES", "S3PETRO", "Felt_strat_sep.txt"}) {
        SCOPED_TRACE(leftOut);
        const FeltResources felt{QString::fromLatin1(leftOut)};
        EXPECT_FALSE(Transfer->PrepareTransfer());
        EXPECT_TRUE(Transfer->Protokoll.Lines().join(QLatin1Char(' ')).contains(QString::fromLatin1(leftOut)))
            << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Rows("LOCREG", "XYZ789"), 0);
    EXPECT_EQ(Rows("LOC_FELTSTAM", "XYZ789"), 0);
}

// A PORVIK object whose SEP3 type has no layer-version master table is
// completed inside its own source object by the SEP3 conversion, which
// leaves the converted object empty: that object fails with its line and
// nothing of it is stored, while the SEP1 object beside it is converted and
// stored.
TEST_F(ConversionTransferSQLite, AnObjectCompletedInsideItsSourceIsAFailureOfThatObject)
{
    // Object 11 is written like object 10 but without layers. PORVIK is in the conversion file as
    // well, so the preparation accepts it and the failure shows up during the run.
    const QVariantMap p{{QStringLiteral("P"), QStringLiteral("ABC123")}, {QStringLiteral("L"), 11}};
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) "
                                     "VALUES (:P, :L, 'PORVIK', 'ABC1230011', 0, 'Porvik Well')")
                          .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
                      p);
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME, SHORTNAME) "
                                     "VALUES (:P, :L, 1, 'Porvik Well', 'P1')")
                          .arg(Table(QStringLiteral("LOC_PORSTAM"))),
                      p);
    QTemporaryDir folder;
    UseSep3Conversion(folder);
    Transfer->SetSettingConversionType(tcvSep1_Sep3);
    Transfer->ConversionChecked = true;
    ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 10, QStringLiteral("SEP1 Well"),
                                  QStringLiteral("SSGKRZV1"), 7),
              TYClass_QuarvoObjectTransfer::tar_Added);
    ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 11, QStringLiteral("Porvik Well"),
                                  QStringLiteral("PORVIK"), 7),
              TYClass_QuarvoObjectTransfer::tar_Added);
    ASSERT_TRUE(Transfer->PrepareTransfer())
        << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
    Transfer->TransferObjects();
    EXPECT_EQ(Outcomes(), (QList<TTransferOutcome>{tto_Stored, tto_Failed}));
    const QString protocol = Transfer->Protokoll.Lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(protocol.contains(GetResStringFmt(21735, {QStringLiteral("Porvik Well")})))
        << protocol.toStdString();
    EXPECT_EQ(Rows("LOCREG", "XYZ789"), 1);
    EXPECT_EQ(Values("LOC_S3STAMM", "LONGNAME"), QStringList{"SEP1 Well"});
    EXPECT_EQ(Rows("LOC_PORSTAM", "XYZ789"), 0);
    EXPECT_EQ(Rows("LOC_PORSTAM", "ABC123"), 1) << "the source stays";
}

TEST_F(TransferSQLite, TheConversionTableAndTheNodeTexts)
{
    // The number is fixed here, so an entry added to or taken from the table has to be followed by
    // a change of this test.
    EXPECT_EQ(QuarvoConversionObjectTypes().size(), 31u);
    struct Case {
        TConversionType Type;
        const char* ObjectType;
        bool Convertible;
    };
    // The first case is written in lower case, so the look-up has to ignore case. Whether a type
    // is convertible depends on the conversion too: SSGKRZV1 is convertible into SEP3, but not
    // when no conversion is chosen.
    for (const Case& c : {Case{tcvSep1_Sep3, "ssgkrzv1", true}, Case{tcvSep1_Sep3, "SSGALTLA", false},
                          Case{tcvSah_Sep3, "PORVIK", true}, Case{tcvSah_Sep3, "BWSTDLOC", false},
                          Case{tcvSep1_Felt, "SSGALTLB", true}, Case{tcvSep1_Mosn2, "WWKBRUNN", true},
                          Case{tcvSep1_City, "SSGD4022", true}, Case{tcvNoConversion, "SSGKRZV1", false}})
        EXPECT_EQ(QuarvoIsConvertibleObjectType(c.Type, QString::fromLatin1(c.ObjectType)), c.Convertible)
            << int(c.Type) << " " << c.ObjectType;
    EXPECT_EQ(QuarvoConversionTypeText(tcvSah_Sep3), QStringLiteral("SEP1/MELTO -> SEP3"));
    EXPECT_EQ(QuarvoConversionTypeText(tcvSep1_City, QStringLiteral("Town")), QStringLiteral("SEP1 -> Town"));
    Transfer->InitializeSettingsConversionType(tcvMvp_Sep3);
    EXPECT_EQ(Transfer->SettingConversionType(), tcvMvp_Sep3);
}

// A transfer made in an installation takes the update server of its
// QUARVO.INI and the SEP3 type the database's SEP3 conversion writes into.
TEST_F(TransferSQLite, ATransferTakesTheInstallationsUpdateServerAndSep3Type)
{
    ASSERT_EQ(QuarvoConfig(), nullptr);
    QTemporaryDir program;
    QFile ini(program.filePath(QStringLiteral("QUARVO.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The value has a blank before and after it and the expectation below has none, so the address
    // has to be trimmed.
    ini.write("[System]\r\nUpdateServer= https://updates.example.invalid/quarvo \r\n");
    ini.close();
    ASSERT_NE(CreateQuarvoConfig(program.path() + QLatin1Char('/')), nullptr);
    // A new transfer is needed because the address is taken when it is made; the fixture's own was
    // made before this configuration existed. The last line checks the other side: without a
    // configuration the address is empty.
    auto transfer = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
    EXPECT_EQ(transfer->UpdateServerAddress, QStringLiteral("https://updates.example.invalid/quarvo"));
    EXPECT_EQ(transfer->StandardSep3ObjectType, QStringLiteral("KWOBSEP3"));
    FreeQuarvoConfig();
    EXPECT_TRUE(TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>()->UpdateServerAddress.isEmpty());
}

TEST_F(TransferSQLite, ListingRefusesTheDestinationProjectDoublesAndASecondDatabase)
{
    // Starts with objects 1 to 3 listed. A double (object 2) and an object already in the
    // destination project XYZ789 are refused; another source database has an answer of its own, so
    // a caller can tell it apart. The list stays at 3 entries.
    ListAll();
    EXPECT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 2, QStringLiteral("Well 2"),
                                  QStringLiteral("BH"), 7),
              TYClass_QuarvoObjectTransfer::tar_Refused);
    EXPECT_EQ(
        Transfer->AddObject(*db, QStringLiteral("XYZ789"), 9, QStringLiteral("X"), QStringLiteral("BH"), 7),
        TYClass_QuarvoObjectTransfer::tar_Refused);
    auto other = TY_Quarvo::CreateRoot<TYClass_Database>();
    EXPECT_EQ(Transfer->AddObject(*other, QStringLiteral("ABC123"), 5, QStringLiteral("Y"),
                                  QStringLiteral("BH"), 7),
              TYClass_QuarvoObjectTransfer::tar_OtherDatabase);
    EXPECT_EQ(Transfer->ObjectCollection.size(), 3u);
    EXPECT_TRUE(Transfer->CanStartTransfer());
    Transfer->ObjectCollection[1].AlreadyExists = true;
    EXPECT_FALSE(Transfer->CanStartTransfer());
    // With the last entry gone the source database is forgotten too, so a new list may begin from
    // another database; an empty list cannot be started.
    Transfer->RemoveObjects({0, 1, 2});
    EXPECT_EQ(Transfer->SourceDatabase, nullptr);
    EXPECT_FALSE(Transfer->CanStartTransfer());
}

TEST_F(TransferSQLite, ACopyStoresEveryObjectWholeAndKeepsTheSource)
{
    CopyAll();
}

TEST_F(TransferSQLite, AFailingMeasurementCopyLeavesNothingOfThatObject)
{
    FailingMeasurementCopy();
}

TEST_F(TransferSQLite, ACancelDuringAnObjectDiscardsItAndStopsBeforeTheRest)
{
    CancelDuringAnObject();
}

TEST_F(TransferSQLite, AMoveWithinOneDatabaseFailingBeforeItsCommitKeepsTheSource)
{
    FailingMoveInOneDatabase();
}

TEST_F(TransferSQLite, AMoveThatWouldDropDataTypesIsRefusedWithNothingStored)
{
    Transfer->SetObjectTransferMode(ObjectTransferMode_Move);
    // Answers the data type question with go on, but clears the bit for adding missing data types.
    // A copy would keep the readings in the source; a move would delete them there, so the
    // preparation has to refuse.
    Transfer->DataTypeCheck = [](quint32& AOptions) {
        AOptions &= ~AddObjectOption(MeasurementOption_AddMissingDataTypes);
        return true;
    };
    // The comparison runs between two databases only.
    auto second = SecondDatabase();
    ListAll();
    const QList<int> before = ProjectRows("ABC123");
    Transfer->DestinationDatabase = second.get();
    EXPECT_FALSE(Transfer->PrepareTransfer());
    const QString protocol = Transfer->Protokoll.Lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(protocol.contains(QStringLiteral("Well 1")) && protocol.contains(QStringLiteral("Well 3")));
    EXPECT_EQ(ProjectRows("ABC123"), before);
    for (const char* t : {"LOCREG", "LOC_BHLOC", "LOC_BHLAY", "TST_MES"})
        EXPECT_EQ(Rows(*second, t, "XYZ789"), 0);
}

TEST_F(TransferSQLite, AMoveBetweenDatabasesDeletesASourceOnlyAfterItsCopyCommitted)
{
    MoveBetweenDatabases();
}

TEST_F(TransferSQLite, MeltoChecksLookUpNumbersOnlyAndRefuseDuplicateCoordinates)
{
    // Object 2 gets coordinates in the register, and the second case gives the same pair to object
    // 1. That makes object 1 a double at that place, and the line has to name Well 2 as the one
    // already there.
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET XCOORD = 3512345.5, YCOORD = 5612345.25 WHERE LOCID = 2")
                          .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))));
    struct Case {
        const char* X;
        const char* Y;
        bool Stored;
        const char* Line;
    };
    for (const Case& c :
         {Case{"1' OR '1'='1", "5612345.25", true, nullptr},
          Case{"3512345.5", "5612345.25", false, "wurde NICHT importiert. Die Datenbank enthält (Well 2)"}}) {
        SCOPED_TRACE(c.X);
        // Cleared per case, so that a line of the first case cannot satisfy the second.
        Transfer->Protokoll.Clear();
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        auto own = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        // MeltoChecks is called directly on an object loaded here, without listing or running a
        // transfer; it returns whether the object may be stored and writes its reasons to the
        // protocol.
        own->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), 1);
        object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QString::fromUtf8(c.X), false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QString::fromUtf8(c.Y), false, true);
        // An archive number that is no number asks for no free one.
        object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A7"), false, true);
        EXPECT_EQ(Transfer->MeltoChecks(*object, QStringLiteral("Well 1")), c.Stored);
        const QString protocol = Transfer->Protokoll.Lines().join(QLatin1Char('\n'));
        if (c.Stored) {
            EXPECT_TRUE(protocol.contains(GetResString(21742))) << protocol.toStdString();
            EXPECT_TRUE(protocol.contains(QStringLiteral("Well 1 : wurde importiert.")));
            EXPECT_TRUE(object->GENDATA_GetFieldContent(QStringLiteral("TK25")).isEmpty());
        } else {
            EXPECT_TRUE(protocol.contains(QString::fromUtf8(c.Line))) << protocol.toStdString();
        }
    }
}

TEST_F(TransferSQLite, AMissingConversionFileIsFetchedOverHttpsOnlyAndNothingIsStoredWithout)
{
    QTemporaryDir config;
    // Names a file in an empty folder, so the preparation finds none and has to offer the
    // download.
    Transfer->StandardConversionFile = config.filePath(QStringLiteral("ZORDSEP3.CNV"));
    Transfer->StandardSep3ObjectType = QStringLiteral("SSGSEP3");
    Transfer->SetSettingConversionType(tcvSep1_Sep3);
    Transfer->ConversionChecked = true;
    // The type given to the list is SSGKRZV1 although object 1 is stored as BH; the preparation
    // goes by the listed type, and no run follows that would load the object.
    ASSERT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 1, QStringLiteral("Well 1"),
                                  QStringLiteral("SSGKRZV1"), 7),
              TYClass_QuarvoObjectTransfer::tar_Added);
    QStringList offered;
    struct Case {
        bool Accept;
        const char* Server;
    };
    // The first case declines the offer for an HTTPS address, the second accepts it for an HTTP
    // one. Both end without a file, the second because plain HTTP is expected to be turned down,
    // with the address in the protocol.
    for (const Case& c : {Case{false, "https://updates.invalid/"}, Case{true, "http://127.0.0.1:9/"}}) {
        SCOPED_TRACE(c.Server);
        Transfer->UpdateServerAddress = QString::fromLatin1(c.Server);
        Transfer->DownloadOffer = [&](const QString& AFile) {
            offered << AFile;
            return c.Accept;
        };
        EXPECT_FALSE(Transfer->PrepareTransfer());
        // The conversion in force is kept after the failure: the transfer must not quietly fall
        // back to an unconverted copy.
        EXPECT_EQ(Transfer->ConversionType(), tcvSep1_Sep3);
    }
    EXPECT_EQ(offered, (QStringList{"ZORDSEP3.CNV", "ZORDSEP3.CNV"}));
    EXPECT_TRUE(
        Transfer->Protokoll.Lines().join(QLatin1Char(' ')).contains(QStringLiteral("http://127.0.0.1:9/")));
    EXPECT_TRUE(QDir(config.path()).isEmpty());
    EXPECT_EQ(ProjectRows("XYZ789"), (QList<int>{0, 0, 0, 0}));
    // A move never converts: no file is needed.
    Transfer->SetObjectTransferMode(ObjectTransferMode_Move);
    // With no offer function and no file a conversion could not be prepared, so success here shows
    // that a move leaves it out.
    Transfer->DownloadOffer = nullptr;
    EXPECT_TRUE(Transfer->PrepareTransfer());
    EXPECT_EQ(Transfer->ConversionType(), tcvNoConversion);
}

// The options tree of adding to a project: the copy/move choice as a radio
// group (a move takes measurements and documents along, their boxes fixed),
// the data boxes writing the transfer's switches, the layer versions of the
// listed objects (the unchecked ones left out by the copy), the conversion
// offered for a convertible type in copy mode only, and the captions again
// after a language change.
TEST_F(TransferSQLite, TheOptionsTreeDrivesModeDataLayerVersionsAndConversion)
{
    TQuarvoCxTreeList tree;
    Transfer->OptionsTreeList = &tree;
    Transfer->SetSettingConversionType(tcvSep1_Sep3);
    Transfer->BuildOptionsTree(true);
    const auto& n = Transfer->OptionNodes();
    ASSERT_TRUE(n.Method && n.Copy && n.Move && n.Measurements && n.Documents && n.LayerData && n.Conversion);
    // Three groups for adding to a project: method, data and conversion. The conversion group is
    // counted although it is hidden, as a hidden item remains a top-level item. Adding to a
    // database later gives two, without the method.
    EXPECT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_TRUE(tree.isColumnHidden(1));
    EXPECT_EQ(n.Copy->checkState(0), Qt::Checked);
    EXPECT_EQ(n.Move->checkState(0), Qt::Unchecked);
    EXPECT_EQ(n.Measurements->checkState(0), Qt::Checked);
    EXPECT_TRUE(n.LayerData->isHidden()) << "no versions listed";
    EXPECT_TRUE(n.ConversionGroup->isHidden()) << "no convertible type listed";
    EXPECT_EQ(n.Conversion->text(0), QStringLiteral("SEP1 -> SEP3"));
    EXPECT_EQ(n.Conversion->checkState(0), Qt::Unchecked);

    // Documents are switched off first, so that the change to move has something to undo: the
    // switch goes back on, the box is checked again and stays fixed until copy is chosen.
    n.Documents->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(Transfer->CopyDocuments());
    n.Move->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Transfer->ObjectTransferMode(), ObjectTransferMode_Move);
    EXPECT_EQ(n.Copy->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(Transfer->CopyDocuments());
    EXPECT_EQ(n.Documents->checkState(0), Qt::Checked);
    EXPECT_TRUE(n.Documents->isDisabled());
    EXPECT_TRUE(n.Measurements->isDisabled());
    n.Copy->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Transfer->ObjectTransferMode(), ObjectTransferMode_Copy);
    EXPECT_EQ(n.Move->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(n.Documents->isDisabled());

    // Two listed objects, one of a convertible type, with layer versions.
    ListAll();
    // The versions are read from ExtendedInfo. B2,A1 and A1 give two different ones, shown sorted:
    // A1 first, with its text from VersionTexts, then B2, which has no text there. A box is
    // checked until the user clears it.
    Transfer->ObjectCollection[0].ExtendedInfo = QStringLiteral("ObjectType=SSGKRZV1;VERSION=B2,A1");
    Transfer->ObjectCollection[1].ExtendedInfo = QStringLiteral("ObjectType=BH;VERSION=A1");
    Transfer->VersionTexts.insert(QStringLiteral("A1"), QStringLiteral("Drilling log"));
    Transfer->SetOptionsState();
    ASSERT_EQ(n.LayerData->childCount(), 2);
    EXPECT_FALSE(n.LayerData->isHidden());
    EXPECT_EQ(n.LayerData->child(0)->text(0), QStringLiteral("Drilling log"));
    EXPECT_EQ(n.LayerData->child(0)->text(1), QStringLiteral("A1"));
    EXPECT_EQ(n.LayerData->child(1)->checkState(0), Qt::Checked);
    EXPECT_FALSE(n.ConversionGroup->isHidden());
    EXPECT_FALSE(n.Conversion->isDisabled());
    n.Move->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(n.LayerData->isHidden()) << "a move takes every version";
    EXPECT_TRUE(n.ConversionGroup->isHidden()) << "a move converts nothing";
    n.Copy->setCheckState(0, Qt::Checked);
    n.Conversion->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Transfer->ConversionChecked);
    // Switched off again so that the preparation below needs no conversion file.
    n.Conversion->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(Transfer->ConversionChecked);
    // Child 1 is B2, so B2 is what the preparation hands on as the version to leave out.
    n.LayerData->child(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(Transfer->PrepareTransfer())
        << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Transfer->RemoveLayerVersions, QStringList{QStringLiteral("B2")});
    // A version no object carries any more goes.
    Transfer->ObjectCollection[0].ExtendedInfo = QStringLiteral("ObjectType=BH");
    Transfer->SetOptionsState();
    EXPECT_EQ(n.LayerData->childCount(), 1);

    // Foreign texts are put in first, as otherwise unchanged captions would pass for renewed ones.
    n.Data->setText(0, QStringLiteral("x"));
    n.Move->setText(0, QStringLiteral("x"));
    Transfer->LanguageChanged();
    EXPECT_EQ(n.Data->text(0), GetResString(8725));
    EXPECT_EQ(n.Move->text(0), GetResString(2967));

    // Adding to a database: no choice, always a copy.
    Transfer->SetObjectTransferMode(ObjectTransferMode_Move);
    Transfer->BuildOptionsTree(false);
    EXPECT_EQ(Transfer->OptionNodes().Method, nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(Transfer->ObjectTransferMode(), ObjectTransferMode_Copy);
    // The MELTO conversion cannot be switched off, and is on from the start.
    Transfer->SetSettingConversionType(tcvSah_Sep3);
    Transfer->BuildOptionsTree(false);
    EXPECT_EQ(Transfer->OptionNodes().Conversion->checkState(0), Qt::Checked);
    EXPECT_TRUE(Transfer->OptionNodes().Conversion->isDisabled());
    Transfer->OptionsTreeList = nullptr;
}

// A copy into a database that cannot hold the documents asks first; No
// stops the preparation, Yes leaves the documents out with their box off.
TEST_F(TransferSQLite, ACopyAsksBeforeItLeavesTheDocumentsOut)
{
    auto second = SecondDatabase();
    ListAll();
    // The question arises from three things set up here: listed objects with documents, another
    // destination, and an archive that declares it cannot hold them.
    Transfer->SourceObjectsHasDocuments = true;
    Transfer->DestinationDatabase = second.get();
    // The destination's archive answers that it cannot hold documents.
    DatabaseTest::FakeDocumentServices documents;
    DatabaseTest::FakeMeasurementServices measurementServices;
    TQuarvoCxTreeList tree;
    Transfer->OptionsTreeList = &tree;
    Transfer->BuildOptionsTree(true);
    RecordingDialogs answers;
    // No leaves the document switch as it was, so the second preparation asks the same question
    // again and can be answered differently.
    answers.Answer = mrNo;
    EXPECT_FALSE(Transfer->PrepareTransfer());
    ASSERT_EQ(answers.Shown.size(), 1);
    EXPECT_TRUE(Transfer->CopyDocuments());
    answers.Answer = mrYes;
    EXPECT_TRUE(Transfer->PrepareTransfer())
        << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Transfer->CopyDocuments());
    EXPECT_EQ(Transfer->OptionNodes().Documents->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(Transfer->OptionNodes().Documents->isDisabled());
    EXPECT_GE(documents.Calls.size(), 2);
    Transfer->OptionsTreeList = nullptr;
}

// The layer versions' long texts come from the registration's "S3INTGRP"
// when the transfer is made; a code it lacks stands as it is, and without
// a registration the transfer works on with the codes.
TEST_F(TransferSQLite, LayerVersionTextsComeFromTheVersionDictionary)
{
    TYClass_DictionaryRegistration* before = QuarvoGlobalDictionaryRegistration();
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // The global pointer now refers to a registration owned by this test. It is set back on the
    // last line, before the local registration is destroyed.
    SetQuarvoGlobalDictionaryRegistration(registration.get());
    QuarvoPtr<TYClass_Dictionary> versions = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    versions->Description()->SetDescriptor(QStringLiteral("S3INTGRP"));
    auto* code = versions->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(QStringLiteral("SV01"));
    code->SetDefaultLong(QStringLiteral("Interpretation 1"));
    versions->REFRESH_CodesRuntimes();
    registration->AddLoadedDictionary(std::move(versions));
    auto transfer = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
    EXPECT_EQ(transfer->GetVersionLong(QStringLiteral("SV01")), QStringLiteral("Interpretation 1"));
    EXPECT_EQ(transfer->GetVersionLong(QStringLiteral("SV09")), QStringLiteral("SV09"));
    transfer.reset();
    SetQuarvoGlobalDictionaryRegistration(nullptr);
    auto without = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
    EXPECT_EQ(without->GetVersionLong(QStringLiteral("SV01")), QStringLiteral("SV01"));
    SetQuarvoGlobalDictionaryRegistration(before);
}

// What the progress window lets through while objects are written (a
// click on the list or on OK) neither changes the list the run walks nor
// starts a second run; afterwards the transfer takes changes again.
TEST_F(TransferSQLite, TheListStaysAsItIsWhileARunWorks)
{
    ListAll();
    ASSERT_TRUE(Transfer->PrepareTransfer());
    int calls = 0;
    // Runs inside each object's write and tries what a click could cause: removing entries, adding
    // one, preparing and starting again. The nested calls have to return without effect; a nested
    // run would call this hook again and raise calls above 3.
    Measurements.Hook = [&](qint32) {
        ++calls;
        EXPECT_TRUE(Transfer->Running());
        Transfer->RemoveObjects({0, 1, 2});
        EXPECT_EQ(Transfer->AddObject(*db, QStringLiteral("ABC123"), 9, QStringLiteral("Well 9"),
                                      QStringLiteral("BH"), 7),
                  TYClass_QuarvoObjectTransfer::tar_Refused);
        EXPECT_FALSE(Transfer->PrepareTransfer());
        Transfer->TransferObjects();
    };
    Transfer->TransferObjects();
    EXPECT_EQ(calls, 3) << "one run, not one per nested call";
    EXPECT_FALSE(Transfer->Running());
    ASSERT_EQ(Transfer->ObjectCollection.size(), 3u);
    EXPECT_EQ(Outcomes(), (QList<TTransferOutcome>{tto_Stored, tto_Stored, tto_Stored}));
    // The hook refers to a local counter, so it is cleared before the test ends.
    Measurements.Hook = nullptr;
    Transfer->RemoveObjects({0});
    EXPECT_EQ(Transfer->ObjectCollection.size(), 2u);
}

}  // namespace
