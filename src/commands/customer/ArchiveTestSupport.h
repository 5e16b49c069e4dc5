// What the tests of the archive transfers share: "Geo" of the location
// commands' installation as the working database, "Arch" as the archive
// with the customer's register "LOC_VEKTSTM", boreholes written through the
// objects access; the move's map-sheet projects; and measurement values of
// one data type in both databases.
#pragma once

#include "commands/customer/Meth_TIMRO_ImportExtDataRun.h"
#include "commands/customer/Meth_VEKT_ImportExtDataRun.h"
#include "commands/customer/Meth_VEKT_MoveToArchiveRun.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace ArchiveTest {

using namespace ProjectTest;

// The archive's services registered for one test (the binary runs without
// them otherwise), and the documents of an owner written and read through
// the archive's store.
struct TArchiveDocuments {
    TArchiveDocuments() : Before(QuarvoDatabaseServices<IQuarvoDocumentServices>())
    {
        RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(&Services);
    }
    ~TArchiveDocuments() { RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(Before); }
    TArchiveDocuments(const TArchiveDocuments&) = delete;
    TArchiveDocuments& operator=(const TArchiveDocuments&) = delete;

    static void Prepare(TYClass_Database& Db)
    {
        TQuarvoDocumentStore(Db).CheckOrCreateTables();
        Db.FHasDocumentTables = true;
    }
    static QuarvoPtr<TYClass_DocumentsOfObject> Owner(const QString& Project, const QString& Invid)
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = Invid.mid(13, 3) == QLatin1String("000") ? AdcTet_Location : AdcTet_InvId;
        set->PRJID = Project;
        set->INVID = Invid;
        return set;
    }
    static void Add(TYClass_Database& Db, const QString& Project, const QString& Invid, const QString& Name,
                    double Date = 46000)
    {
        QuarvoPtr<TYClass_DocumentsOfObject> set = Owner(Project, Invid);
        TQuarvoDocumentStore store(Db);
        store.ReadDocumentsOfObject(*set, nullptr, nullptr);
        std::vector<TADCNewDocument> documents(1);
        documents[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        documents[0].Item->SetADC_NAME(Name);
        documents[0].Item->SetADC_TYPE(QStringLiteral("PDF"));
        documents[0].Item->SetADC_DATETIME(Date);
        documents[0].Item->SetData(Name.toLatin1() + " bytes");
        store.AddDocuments(*set, documents);
    }
    // "name|bytes" of the owner's documents, sorted.
    static QStringList Read(TYClass_Database& Db, const QString& Project, const QString& Invid)
    {
        QStringList lines;
        TYDOBASDatabase& link = *Db.YDODatabase();
        if (!link.TableInDBExists(link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA"))))
            return lines;
        QuarvoPtr<TYClass_DocumentsOfObject> set = Owner(Project, Invid);
        TQuarvoDocumentStore store(Db);
        store.ReadDocumentsOfObject(*set, nullptr, nullptr);
        for (int i = 0; i < set->DocumentCount(); ++i) {
            store.ReadDocumentData(*set->Document(i), true);
            lines << set->Document(i)->ADC_NAME() + QLatin1Char('|') +
                         QString::fromLatin1(set->Document(i)->ADC_DATA()->Bytes());
        }
        lines.sort();
        return lines;
    }
    // The location's INVID in the object register.
    static QString Invid(TYClass_Database& Db, const QString& Project, qint32 ID)
    {
        TYDOBASDatabase& link = *Db.YDODatabase();
        return link
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT INVID FROM ") +
                                       link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                                       QStringLiteral(" WHERE PRJ_ID = :P AND LOCID = :L"),
                                   {{QStringLiteral("P"), Project}, {QStringLiteral("L"), ID}})
            .trimmed();
    }

    IQuarvoDocumentServices* Before;
    TQuarvoDocumentServices Services;
};

// A creatable type of the installation over its general data General, a
// name of at most eight characters as the servers' structure register
// takes it (the installation's own types are named "<descriptor>LOC").
inline TYClass_ObjectType* AddTypeOver(TYClass_ObjectTypeDefinitions& Types, const QString& Descriptor,
                                       const QString& Name, const QString& General)
{
    auto* s = Types.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(General);
    s->Description()->SetTab_Type(1);
    s->Description()->SetIsMainTab(true);
    s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                             QStringLiteral("Object"));
    s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                             QStringLiteral("Record"));
    for (const char* field : {"LONGNAME", "SHORTNAME", "ZCOORDB", "ZCOORDE", "NOTE"})
        s->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("C"), 40, 0, 0, 0,
                                 QString::fromLatin1(field));
    for (const char* field : {"XCOORD", "YCOORD"})
        s->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 2, 0, 0,
                                 QString::fromLatin1(field));
    s->FieldDefs()->AddField(QStringLiteral("QUARVOGUID"), QStringLiteral("C"), 38, 0, 0, 0,
                             QStringLiteral("GUID"));
    auto* type = Types.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(Descriptor);
    type->DisplayName_LocalizeStrings()->SetupNew(Name);
    type->SetCanCreate(true);
    type->CoreTableNames()->AddString(General);
    return type;
}

// The register tables of the archive transfers (without the prefix).
inline QStringList ArchiveRegisterTables()
{
    return {QStringLiteral("LOC_VEKTSTM"), TIMRO_RegisterTable(midTIMRO), TIMRO_RegisterTable(midPELV),
            TIMRO_RegisterTable(midWASK)};
}

// The general-data and table tables of every type of the installation, the
// object register and the archive registers (without the prefix).
inline QStringList ArchiveObjectTables(TYClass_ObjectTypeDefinitions& Types)
{
    QStringList tables{QStringLiteral("LOC_LOCREG")};
    for (int i = 0; i < Types.CoreStructures()->Count(); ++i)
        tables << QStringLiteral("LOC_") +
                      QuarvoCast<TYClass_TableStructure>(Types.CoreStructures()->AtQuarvo(i))
                          ->StructureDescriptor();
    return tables + ArchiveRegisterTables();
}

// Every row of the tables that exist, each table's rows sorted, as a
// digest with the row count: equal before and after a run that changed
// no row, on every system.
inline QString RowsChecksum(TYDOBASDatabase& Link, const QStringList& Tables)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    int rows = 0;
    for (const QString& t : Tables) {
        const QString name = Link.YDO_GetSchemaPrefixTabName(t);
        if (!Link.TableInDBExists(name)) continue;
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->InitQuarvoClass<TYClass_TableStructure>(1);
        Link.ReadUnstructuredTableData(QStringLiteral("SELECT * FROM ") + name, *table, 0);
        QStringList lines;
        for (int r = 0; r < table->GetRecordCount(); ++r) {
            QStringList values;
            for (int f = 0; f < table->FieldDefs()->Count(); ++f)
                values << table->GetRecord(r)->GetValue(f);
            lines << values.join(QChar(0x1f));
        }
        lines.sort();
        rows += int(lines.size());
        hash.addData((t + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    return QStringLiteral("%1 rows %2").arg(rows).arg(QString::fromLatin1(hash.result().toHex()));
}

// A fixture of the archive transfers with the archive "Arch" on the
// database server under test (once more per server of the test set-up as
// quarvo_commands_customer_<system>), the working database SQLite. The
// fixture calls PrepareArchive once its types are complete; the tables of
// those types, the registers and the system tables are dropped before and
// after each test.
template <class Fixture>
class ArchiveOnServer : public Fixture {
protected:
    void SetUp() override
    {
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        Fixture::SetUp();
    }
    void TearDown() override
    {
        if (Connection.isEmpty()) return;  // skipped before anything was set up
        Fixture::TearDown();
        if (!ServerTables.isEmpty()) DropServerTables();
    }
    void PrepareArchive() override
    {
        // The types are freed before TearDown: their tables are named now.
        ServerTables = ArchiveObjectTables(*this->Types);
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(this->Installation.Q(QStringLiteral("CONFIG/Arch.CON")));
        DropServerTables();
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        db->STRUCTURE_PrepareDatabase();
        db->YDODatabase()->YDO_CloseDataBase();
    }
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        return db;
    }
    void DropServerTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        for (const QString& t : ServerTables) {
            names << link.YDO_GetSchemaPrefixTabName(t);
            if (t.startsWith(QLatin1String("LOC_")))
                for (const char* pool : {"DEF_", "HIS_"})
                    names << link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(pool) + t.mid(4));
        }
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        names.removeDuplicates();
        DatabaseTest::DropExistingTables(link, names);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    QString Connection;
    QStringList ServerTables;
};

class ArchiveUpdate : public LocationCommands {
protected:
    // The archive's connection, before the databases are read.
    virtual void PrepareArchive() { WriteCon(QStringLiteral("Arch")); }
    void PrepareGeo() override
    {
        PrepareArchive();
        for (const char* field : {"DVIDNR", "ARNUM"})
            Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
                ->FieldDefs()
                ->AddField(QString::fromLatin1(field), QStringLiteral("C"), 20, 0, 0, 0,
                           QString::fromLatin1(field));
        for (const QString& table : VEKT_CustomerTables())
            AddTable(QStringLiteral("DEMO"), table, 2, {QStringLiteral("TXT")});
    }
    void SetUp() override
    {
        LocationCommands::SetUp();
        Arch = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                   ->FindDatabaseByName(QStringLiteral("Arch"));
        ASSERT_TRUE(Arch);
        Arch->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(CreateProject(*Arch, ArchPrj));
        Link(*Arch).ExecuteSQL(
            QStringLiteral("CREATE TABLE ") + Register() +
            QStringLiteral(" (DVIDNR INTEGER, PRJ_ID VARCHAR(20), LOCID INTEGER, ARNUM VARCHAR(20))"));
    }
    QString Register() { return Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_VEKTSTM")); }
    TYClass_Database& Archive() { return Db(*Arch); }

    // A location of the database with its number and one row per table.
    qint32 Borehole(TYOMDB_Database& Node, const QString& Project, const QString& Name, const QString& Number,
                    const QStringList& Tables, const QString& Text)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        TYClass_Database& db = Db(Node);
        const qint32 id = access->OBJECT_NewToProject(db, QStringLiteral("DEMO"), Project);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&db);
        access->OBJECT_LoadData(db, *object, Project, id);
        object->GENDATA_SetLongName(Name);
        object->GENDATA_SetFieldContent(QStringLiteral("DVIDNR"), Number, false, true);
        for (const QString& t : Tables) {
            TYClass_Table* table = object->TABLES_TableNeeded(t);
            table->AppendObjectRecord(false)->SetValue(table->FindFieldIndex(QStringLiteral("TXT")), Text);
        }
        access->OBJECT_SaveData(db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    qint32 Archived(const QString& Name, int Number, const QString& Text)
    {
        const qint32 id =
            Borehole(*Arch, ArchPrj, Name, QString::number(Number), VEKT_CustomerTables(), Text);
        Link(*Arch).ExecuteSQL(
            QStringLiteral("INSERT INTO ") + Register() +
                QStringLiteral(" (DVIDNR, PRJ_ID, LOCID) VALUES (:N, :P, :L)"),
            {{QStringLiteral("N"), Number}, {QStringLiteral("P"), ArchPrj}, {QStringLiteral("L"), id}});
        return id;
    }
    QString ArchiveText(const QString& Table, qint32 ID)
    {
        return Link(*Arch).YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT TXT FROM ") +
                Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + Table) +
                QStringLiteral(" WHERE PRJ_ID = :P AND LOCID = :L"),
            {{QStringLiteral("P"), ArchPrj}, {QStringLiteral("L"), ID}});
    }
    QString ArchiveLongName(qint32 ID)
    {
        auto object = TYClass_QuarvoObject::Database_Create(&Archive());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(Archive(), *object, ArchPrj, ID);
        return object->GENDATA_GetLongName();
    }
    // Every row of the archive's customer tables and register, in order.
    QString ArchiveChecksum()
    {
        QString all;
        for (const QString& t : VEKT_CustomerTables())
            all += Link(*Arch).YDO_FDC_ExecuteScalar(
                       QStringLiteral("SELECT GROUP_CONCAT(LOCID || ':' || TXT, ';') FROM ") +
                       Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + t)) +
                   QLatin1Char('|');
        all += Link(*Arch).YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT GROUP_CONCAT(LONGNAME, ';') FROM ") +
            Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC")));
        return all;
    }
    TArchiveRunCount RunVEKT(const QList<qint32>& IDs)
    {
        QList<TArchiveRunObject> objects;
        for (qint32 id : IDs)
            objects.append({PrjID, id, QString::number(id)});
        return VEKT_RunImportExtData(Protocol, Database(), Archive(), objects,
                                     QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    }
    bool Has(const QString& Line) const { return Protocol.Lines().contains(Line); }

    const QString ArchPrj = QStringLiteral("AR0001");
    TYOMDB_Database* Arch = nullptr;
    TPTO_Protokoll Protocol;
};

// The move: the working project "TK3624" and the archive's project of that
// sheet; the point lies on sheet 3624.
class ArchiveMove : public ArchiveUpdate {
protected:
    void SetUp() override
    {
        ArchiveUpdate::SetUp();
        ASSERT_TRUE(CreateProject(*Geo, Sheet));
        ASSERT_TRUE(CreateProject(*Arch, Sheet));
        ASSERT_TRUE(CreateProject(*Arch, QStringLiteral("TK3625")));
    }
    qint32 Working(const QString& Name, const QString& Number, double X = 3549843.70, double Y = 5804824.80,
                   const QString& Project = QString())
    {
        const QString project = Project.isEmpty() ? Sheet : Project;
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(Database(), QStringLiteral("DEMO"), project);
        auto object = TYClass_QuarvoObject::Database_Create(&Database());
        access->OBJECT_LoadData(Database(), *object, project, id);
        object->GENDATA_SetLongName(Name);
        object->GENDATA_SetFieldContent(QStringLiteral("DVIDNR"), QStringLiteral("7") + Name.right(1), false,
                                        true);
        object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), Number, false, true);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, X);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, Y);
        access->OBJECT_SaveData(Database(), *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    void Registered(const QString& Project, const QString& Number)
    {
        Link(*Arch).ExecuteSQL(QStringLiteral("INSERT INTO ") + Register() +
                                   QStringLiteral(" (PRJ_ID, ARNUM) VALUES (:P, :A)"),
                               {{QStringLiteral("P"), Project}, {QStringLiteral("A"), Number}});
    }
    TVEKTMoveResult Move(const QList<qint32>& IDs, const QString& Project = QString())
    {
        QList<TArchiveRunObject> objects;
        for (qint32 id : IDs)
            objects.append({Project.isEmpty() ? Sheet : Project, id, QString::number(id)});
        return VEKT_RunMoveToArchive(Protocol, Database(), Archive(), objects,
                                     QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    }
    int WorkingRows(const QString& Project)
    {
        return Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = :P"),
                    {{QStringLiteral("P"), Project}});
    }
    int ArchiveRows(const QString& Table = QStringLiteral("LOC_LOCREG"))
    {
        return Rows(*Arch, Table, QStringLiteral("PRJ_ID = :P"), {{QStringLiteral("P"), Sheet}});
    }
    // The entry of the borehole: the lines after its head up to the underline.
    QStringList Entry(const QString& Name)
    {
        const QStringList& lines = Protocol.Lines();
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].endsWith(QStringLiteral("(") + Name + QStringLiteral(")"))) {
                QStringList entry;
                for (qsizetype j = i + 1; j < lines.size() && !lines[j].startsWith(QLatin1Char('_')); ++j)
                    entry << lines[j];
                return entry;
            }
        return {QStringLiteral("no entry")};
    }
    const QString Sheet = QStringLiteral("TK3624");
};

// The measurement service over the system description of the measurement
// tests (the data type "W01" on measuring points "GWM"), before the
// databases open; its description.
inline QuarvoPtr<TYClass_MeasurementDescription> InstallArchiveMeasurements()
{
    RegisterQuarvoMeasurementsModelClasses();
    QuarvoPtr<TYClass_MeasurementDescription> system = MeasurementsDatabaseTesting::MakeSystemDescription();
    TQuarvoMeasurementDatabaseServices::SetSystemDescription(system.get());
    RegisterQuarvoMeasurementDatabaseServices();
    return system;
}

inline void UninstallArchiveMeasurements()
{
    UnregisterQuarvoMeasurementDatabaseServices();
    TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
}

inline bool AddW01(TYClass_Database& Database, TYClass_MeasurementDescription& System)
{
    return MEASUREMENTS_ROOT_AddDataType(Database,
                                         System.DATATYPE_COMPLEX_FindDataType(QStringLiteral("W01")), 0, {},
                                         {QStringLiteral("GWM")});
}

// A reading of "W01" on the measuring point, of 1 March 2025.
inline void W01Reading(TYClass_Database& Database, const QString& INVID, const QString& PH)
{
    TYClass_MeasurementDataType& type =
        *MeasurementDescriptionOf(Database)->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W01"));
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->InitQuarvoClass<TYClass_TableStructure>(1);
    type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
    TYClass_Record* r = table->AppendRecord();
    r->SetValue(mrf_INVID, INVID);
    r->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
    r->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
    r->SetValue(type.FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("PH")), PH);
    TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>()->MesRecordAction(Database, type, *r, tecmd_insert,
                                                                          0);
}

// The INVIDs of the database's "W01" readings, in order.
inline QStringList W01Readings(TYClass_Database& Database)
{
    QStringList list;
    Database.YDODatabase()->ReadFieldValues(
        QStringLiteral("SELECT INVID FROM %1 WHERE DAT_TYPE = 'W01' ORDER BY INVID")
            .arg(Database.SQL_GetTableName(QStringLiteral("MESREG"))),
        {}, list);
    return list;
}

}  // namespace ArchiveTest
