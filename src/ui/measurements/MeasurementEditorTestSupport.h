// What the measurement editor's tests share: an installation whose system
// description holds the program's demo measurements (the borehole type
// "DBH" and its water levels "DWL") and a few data types of the tests
// ("TW1" with two parameter groups and two programmes, the tree "TC1" with
// its sub data type "TS1"), the demo database written by the program's demo
// builder (on a new SQLite file, or on the test set-up's server in the
// server suites), the databases node in a recording tree with the demo
// project's measuring-point query, message boxes that answer from a script,
// and the editor opened on a node as the method framework opens it.
#pragma once

#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoGeotech.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/measurements/Quarvo_MeasurementEditor.h"
#include "ui/measurements/editor/TMES_Editor.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MesEditorTest {

// Message boxes whose questions answer in turn from Answers (then from
// Answer), the rest as RecordingDialogs.
class ScriptedDialogs : public RecordingDialogs {
public:
    QList<int> Answers;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                          TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 Help, int X, int Y,
                          TEW_PosType PosType) override
    {
        const int answer = RecordingDialogs::ShowMessageDlgPos(Text, Caption, DlgType, Buttons,
                                                               DefaultButtonPos, Help, X, Y, PosType);
        if (Buttons == MsgDlgButton(mbOK) || Answers.isEmpty()) return answer;
        return Answers.takeFirst();
    }
    int Count(const QString& Part) const
    {
        int n = 0;
        for (const QString& line : Shown)
            if (line.contains(Part)) ++n;
        return n;
    }
};

// One stored record of a data type, read past the editor.
struct TStoredRecord {
    qint64 SMPID = 0;
    QString INVID;
    // The level (WLEVEL), or the value of the field Stored was given.
    QString Level;
    QString Remark;
};

// The test data types of the system description: "TW1" (groups G1 with PH,
// COND and TURB, G2 with NOTE; programmes "Field" of PH and NOTE, "Lab" of
// COND and "(A) early" of TURB, which sorts before the special entries; COND
// is written as PH * 100 by a formula; short cut Ctrl+W) and "TC1" with its
// sub data type "TS1" (VAL), all for the demo boreholes.
inline void AddMesEditorTestTypes(TYClass_MeasurementDescription& D)
{
    auto addGroup = [](TYClass_MeasurementDataType& T, const char* Desc, const char* Name,
                       std::initializer_list<std::pair<const char*, const char*>> Fields) {
        auto* g = T.MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->SetDescriptor(QString::fromLatin1(Desc));
        g->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(Name));
        for (const auto& [field, type] : Fields)
            g->ParamDefs()
                ->AddField(QString::fromLatin1(field), QString::fromLatin1(type), type[0] == 'N' ? 10 : 40,
                           type[0] == 'N' ? 2 : 0)
                ->SetField_Long(QStringLiteral("Long ") + QString::fromLatin1(field));
        T.MESPARAM_Changed();
    };
    auto* w = D.DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    w->SetDescriptor(QStringLiteral("TW1"));
    w->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water quality"));
    addGroup(*w, "G1", "Field values", {{"PH", "N"}, {"COND", "N"}, {"TURB", "N"}});
    addGroup(*w, "G2", "Notes", {{"NOTE", "C"}});
    for (const auto& [name, fields] :
         {std::pair{"Field", QStringList{"PH", "NOTE"}}, std::pair{"Lab", QStringList{"COND"}},
          std::pair{"(A) early", QStringList{"TURB"}}}) {
        auto* p = w->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
        p->SetName(QString::fromLatin1(name));
        p->AddList(fields);
    }
    auto* formula = w->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    formula->SetName(QStringLiteral("cond"));
    formula->SetFormula(QStringLiteral("$PH$*100"));
    formula->SetDestination(QStringLiteral("COND"));
    formula->SetActive(true);
    formula->SetOverwrite(true);
    w->SetGUID(QStringLiteral("{T-TW1}"));
    w->ShortCut()->SetCtrl(true);
    w->ShortCut()->SetLetter(QStringLiteral("W"));
    auto* c = D.DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    c->SetDescriptor(QStringLiteral("TC1"));
    c->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Complex"));
    addGroup(*c, "G1", "Depths", {{"DEPTH", "N"}});
    c->SetGUID(QStringLiteral("{T-TC1}"));
    auto* groups = c->MeasurementDataTypeGroups();
    auto* group = groups->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
    group->SetName(QStringLiteral("Parts"));
    group->SetGUID(QStringLiteral("{G-Parts}"));
    auto* s = group->MeasurementDataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    s->SetDescriptor(QStringLiteral("TS1"));
    s->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Part"));
    addGroup(*s, "S1", "Values", {{"VAL", "N"}});
    s->SetGUID(QStringLiteral("{T-TS1}"));
    TYClass_MeasurementInvType* dbh = D.InvTypes()->FindInvType(QuarvoDemoBoreholeInvType);
    for (const char* desc : {"TW1", "TC1", "TS1"})
        dbh->DataTypes()->AddString(QString::fromLatin1(desc));
}

class MesEditorFixture : public MainTest::DatabaseBranch {
public:
    // The demo file the tests of a suite copy, made before its first test.
    static void SetUpTestSuite()
    {
        if (!DemoTemplate().isEmpty()) return;
        struct TMaker : MesEditorFixture {
            void TestBody() override {}
            void Make()
            {
                SetUp();
                TearDown();
            }
        };
        TMaker().Make();
    }
    static QByteArray& DemoTemplate()
    {
        static QByteArray made;
        return made;
    }

protected:
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        // A German user: numbers with a decimal comma, dates day first with points.
        TQuarvoFormatSettings format = QuarvoFormatSettings();
        format.DecimalSeparator = QLatin1Char(',');
        format.ThousandSeparator = QLatin1Char('.');
        format.DateSeparator = QLatin1Char('.');
        SetQuarvoFormatSettings(format);
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoObjectsAccessClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        RegisterQuarvoGridClasses();
        RegisterQuarvoCoreClasses();
        Types = CreateQuarvoObjectTypeDefinitions();
        AddQuarvoDemoObjectType(*Types);
        Dictionaries = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Dictionaries.get());
        {
            QuarvoPtr<TYClass_MeasurementDescription> d =
                TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
            AddQuarvoDemoMeasurementTypes(*d);
            AdjustDescription(*d);
            d->DESCRIPTION_SaveToFolder(Installation.Q(QStringLiteral("SYSLIB/")));
        }
        System = CreateQuarvoMeasurementDescription(Installation.Q(QStringLiteral("SYSLIB/")));
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoDictionaryDatabaseServices();
        RegisterQuarvoMeasurementDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        RegisterQuarvoObjectMeasurementRecords();
        Handler = std::make_unique<TQuarvoMethodHandler>();
        Handler->RegisterMethodClasses();
        Handler->ModalRunner = [](TQuarvoMethodForm&) { return 0; };
        RegisterQuarvoMeasurementEditor();
        FPreviousHandler = QuarvoApplication::SetExceptionHandler([this](std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& Error) {
                Errors << QString::fromUtf8(Error.what());
            }
        });
        for (auto [id, text] :
             {std::pair{7839, "All changes in the current data record will be lost! Do you want "
                              "to continue?"},
              std::pair{2549, "%d data records are write protected and were not deleted."},
              std::pair{4746, "You are about to delete %d record(s)."},
              std::pair{4747, "Are you sure you want to delete these records?"},
              std::pair{7220, "The query returned %d measurement points."},
              std::pair{1003, "Do you want to load the data now?"},
              std::pair{7317, "Data loading interrupted by user!"},
              std::pair{7880, "The transferred object list may not be empty!"},
              std::pair{5931, "%s is not a valid Object-ID."}, std::pair{4717, "No data to display"},
              std::pair{6568, "<all parameters>"}, std::pair{7775, "<used parameters>"},
              std::pair{6036, "<Laboratory contract>"}})
            texts.Set(quint16(id), QString::fromUtf8(text));
        PrepareDemoDatabase();
        if (HasFatalFailure()) return;
        if (WithMainWindow()) {
            // The program's main window over the databases and the system tree.
            SetQuarvoSystemDataLoaded(true);
            OwnDatabases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
            SystemRoot = TY_Quarvo::CreateRoot<TYOMSY_System>();
            OM = std::make_unique<TQuarvoOM>();
            OM->Services.ShowException = [this](std::exception_ptr E) {
                try {
                    std::rethrow_exception(E);
                } catch (const std::exception& X) {
                    Errors << QString::fromUtf8(X.what());
                }
            };
            OM->Init_YOMDesign(*OwnDatabases, *SystemRoot, *Handler);
            OM->Init_SetControlResources();
            OM->InstallMessageReceiver();
            Databases = OwnDatabases.get();
            Databases->TreeViewUI_ExpandNode(false);
        } else {
            Databases = Build();
        }
        Handler->YOMDB_Databases = Databases;
        DemoNode = Databases->FindDatabaseByName(QuarvoDemoDatabaseName);
        ASSERT_NE(DemoNode, nullptr);
        DemoNode->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(DemoNode->ConnectionIsOpen());
    }
    void TearDown() override
    {
        for (auto& editor : Editors)
            editor->Finalize();
        Editors.clear();
        Second.reset();
        QuarvoApplication::SetExceptionHandler(FPreviousHandler);
        if (Handler) Handler->Methods().CloseAllQuarvoMethods();
        // A server's demo kept for the next test of the suite stays.
        if (!DemoConnection().isEmpty() && !KeptServerDemo().has_value() && DemoNode && DemoNode->FDatabase &&
            DemoNode->FDatabase->IsOpen())
            DropServerTables(*DemoNode->FDatabase);
        DemoNode = nullptr;
        if (OM) {
            OM->Done_YOMDesign();
            OM.reset();
            SetQuarvoMainMessageReceiver(nullptr);
        }
        UnregisterQuarvoMeasurementEditor();
        Handler.reset();
        OwnDatabases.reset();
        SystemRoot.reset();
        DatabaseBranch::TearDown();
        UnregisterQuarvoObjectMeasurementRecords();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoMeasurementDatabaseServices();
        RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(nullptr);
        UnregisterQuarvoObjectTypeDatabaseServices();
        FreeQuarvoMeasurementDescription();
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        Dictionaries.reset();
        FreeQuarvoObjectTypeDefinitions();
        QuarvoUIBridge().ClearEvents();
    }

    // The program's main window instead of a recording tree.
    virtual bool WithMainWindow() const { return false; }
    // A fixture's own changes of the system description.
    virtual void AdjustDescription(TYClass_MeasurementDescription& D) { AddMesEditorTestTypes(D); }
    // The connection of the demo database: a new SQLite file, or the server
    // of the system under test in the server suites.
    virtual QString DemoConnection() { return {}; }

    // The demo database as the first start makes it, and the records of
    // the test types.
    void PrepareDemoDatabase()
    {
        QString connection = DemoConnection();
        const bool onFile = connection.isEmpty();
        const QString file = Installation.Q(QStringLiteral("demo.db"));
        // The demo on a file is made once a process and copied: making it is
        // most of a test's time.
        QByteArray& made = DemoTemplate();
        if (onFile && !made.isEmpty()) {
            QFile copy(file);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(made) == made.size());
            copy.close();
            connection = QStringLiteral("DriverID=SQLite;Database=") + file;
            WriteDemoConnection(connection);
            QuarvoPtr<TYClass_Database> db = OpenSecond(connection);
            ASSERT_TRUE(db);
            Demo1 = StoredINVID(*db, QStringLiteral("Demo 1"));
            Demo2 = StoredINVID(*db, QStringLiteral("Demo 2"));
            db->QuarvoClose();
            return;
        }
        if (onFile) connection = CreateEmptyQuarvoDatabase(file);
        WriteDemoConnection(connection);
        QuarvoPtr<TYClass_Database> db;
        // The server's demo of the suite's earlier test, its records as made.
        std::optional<TKeptServerDemo>& kept = KeptServerDemo();
        if (!onFile && kept && kept->Connection == connection && kept->Suite == CurrentSuite()) {
            db = OpenSecond(connection);
            ASSERT_TRUE(db);
            RestoreRows(*db->YDODatabase(), kept->Rows);
            Demo1 = kept->Demo1;
            Demo2 = kept->Demo2;
            db->QuarvoClose();
            return;
        }
        if (!onFile && kept) DropKeptServerDemo();
        if (!onFile) {
            // The server's database emptied of an earlier test's tables.
            db = TY_Quarvo::CreateRoot<TYClass_Database>();
            db->SetDatabaseName(QStringLiteral("Second"));
            db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Second"));
            db->Settings()->SetConnectionString(connection);
            db->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
            DropServerTables(*db);
            db->STRUCTURE_PrepareDatabase();
            db->QuarvoClose();
            ASSERT_TRUE(db->QuarvoOpen());
        } else {
            db = OpenSecond(connection);
        }
        ASSERT_TRUE(db);
        FillQuarvoDemoDatabase(*db);
        Demo1 = StoredINVID(*db, QStringLiteral("Demo 1"));
        Demo2 = StoredINVID(*db, QStringLiteral("Demo 2"));
        FillTestRecords(*db);
        if (!onFile)
            kept = TKeptServerDemo{connection, CurrentSuite(), Demo1, Demo2, RowsOf(*db->YDODatabase())};
        db->QuarvoClose();
        if (onFile) {
            QFile source(file);
            if (source.open(QIODevice::ReadOnly)) made = source.readAll();
        }
    }

public:
    // The demo a suite's first test made on a server, kept for its later
    // tests with the rows of the measurement tables as they were made: the
    // making takes seconds there, putting the rows back milliseconds. A
    // test that changes a table's structure forgets it, so the next test
    // makes the demo again.
    struct TKeptServerDemo {
        QString Connection;
        std::string Suite;
        QString Demo1, Demo2;
        std::vector<std::pair<QString, QList<QSqlRecord>>> Rows;
    };
    static std::optional<TKeptServerDemo>& KeptServerDemo()
    {
        static std::optional<TKeptServerDemo> kept;
        return kept;
    }
    static void ForgetServerDemo() { KeptServerDemo().reset(); }
    // The kept demo's tables dropped and the demo forgotten: after a suite.
    static void DropKeptServerDemo()
    {
        std::optional<TKeptServerDemo>& kept = KeptServerDemo();
        if (!kept) return;
        const QString connection = kept->Connection;
        kept.reset();
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Second"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Second"));
        db->Settings()->SetConnectionString(connection);
        db->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        DropServerTables(*db);
        db->QuarvoClose();
    }

protected:
    static std::string CurrentSuite()
    {
        // Also while the suite is set up, before its first test.
        const testing::TestSuite* suite = testing::UnitTest::GetInstance()->current_test_suite();
        return suite ? std::string(suite->name()) : std::string();
    }
    // The measurement tables of the demo's and the tests' data types, and
    // the registers of their records and samples.
    static QStringList MeasurementTables(TYDOBASDatabase& Link)
    {
        QStringList names{Link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_MESREG")),
                          Link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PRBREG"))};
        for (const char* dt : {"DWL", "DRN", "DWQ", "DLB", "G78", "TW1", "TC1", "TS1"})
            for (const char* suffix : {"TAB01", "TAB02", "VAL01", "TXT01", "DAT01"}) {
                const QString name = Link.YDO_GetSchemaPrefixTabName(
                    QStringLiteral("MES_") + QString::fromLatin1(dt) + QString::fromLatin1(suffix));
                if (Link.TableInDBExists(name)) names << name;
            }
        return names;
    }
    static std::vector<std::pair<QString, QList<QSqlRecord>>> RowsOf(TYDOBASDatabase& Link)
    {
        std::vector<std::pair<QString, QList<QSqlRecord>>> rows;
        QSqlDatabase connection = QSqlDatabase::database(Link.QtConnectionName(), false);
        for (const QString& table : MeasurementTables(Link)) {
            QSqlQuery query(connection);
            query.setForwardOnly(true);
            QList<QSqlRecord> records;
            if (query.exec(QStringLiteral("SELECT * FROM ") + table))
                while (query.next())
                    records.append(query.record());
            rows.emplace_back(table, records);
        }
        return rows;
    }
    static void RestoreRows(TYDOBASDatabase& Link,
                            const std::vector<std::pair<QString, QList<QSqlRecord>>>& Rows)
    {
        for (const auto& [table, records] : Rows) {
            Link.ExecuteSQL(QStringLiteral("DELETE FROM ") + table);
            for (const QSqlRecord& r : records) {
                QStringList columns, marks;
                QVariantMap values;
                for (int c = 0; c < r.count(); ++c) {
                    const QString mark = QStringLiteral("P") + QString::number(c);
                    columns << r.fieldName(c);
                    marks << QLatin1Char(':') + mark;
                    values.insert(mark, r.value(c));
                }
                Link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(table, columns.join(u','), marks.join(u',')),
                                values);
            }
        }
    }

protected:
    void WriteDemoConnection(const QString& Connection)
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Demo.CON")));
    }
    // Records of the test types: TW1 three of Demo 1 (one with PH only) and
    // one of Demo 2, TC1 one of Demo 1 with two parts.
    virtual void FillTestRecords(TYClass_Database& Db)
    {
        MEASUREMENTS_ROOT_AddDataType(Db, System->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1")), 0, {},
                                      {QuarvoDemoBoreholeInvType});
        Insert(Db, QStringLiteral("TW1"), Demo1, 1, {{"PH", "7.20"}, {"NOTE", "clear"}});
        Insert(Db, QStringLiteral("TW1"), Demo1, 2, {{"PH", "7.40"}});
        Insert(Db, QStringLiteral("TW1"), Demo1, 3, {{"PH", "6.90"}, {"COND", "690"}});
        Insert(Db, QStringLiteral("TW1"), Demo2, 4, {{"PH", "7.00"}});
        MEASUREMENTS_ROOT_AddDataType(Db, System->DATATYPE_ROOT_FindDataType(QStringLiteral("TC1")), 0, {},
                                      {QuarvoDemoBoreholeInvType});
        const qint64 master = Insert(Db, QStringLiteral("TC1"), Demo1, 5, {{"DEPTH", "1.50"}});
        Insert(Db, QStringLiteral("TS1"), Demo1, 5, {{"VAL", "10"}}, master);
        Insert(Db, QStringLiteral("TS1"), Demo1, 6, {{"VAL", "20"}}, master);
    }
    // A record of the data type for the INVID on day N of 2025, written
    // through the measurement records; its SMPID.
    static qint64 Insert(TYClass_Database& Db, const QString& DataType, const QString& INVID, int Day,
                         std::initializer_list<std::pair<const char*, const char*>> Values, qint64 Parent = 0)
    {
        TYClass_MeasurementDataType* type =
            MeasurementDescriptionOf(Db)->DATATYPE_COMPLEX_FindDataType(DataType);
        QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        holder->InitializeDataType(*type, true);
        TYClass_Record* record = holder->LoadedDataTypeTable()->AppendRecord();
        record->SetValue(mrf_INVID, INVID);
        record->MES_SetINVTYPEFromID();
        double date = 0;
        TryEncodeDate(2025, 1, Day, date);
        record->SetValueDate(mrf_SMPDATE, date);
        if (Parent > 0) record->SetValue(mrf_PARSMPID, QString::number(Parent));
        for (const auto& [field, value] : Values)
            record->SetValue(holder->LoadedDataTypeTable()->FindFieldIndex(QString::fromLatin1(field)),
                             QString::fromLatin1(value));
        QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        writer->MesRecordAction(Db, *type, *record, tecmd_insert, 0);
        return record->GetValue(mrf_SMPID).toLongLong();
    }
    static QString StoredINVID(TYClass_Database& Db, const QString& Name)
    {
        TYDOBASDatabase& link = *Db.YDODatabase();
        return link.YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT INVID FROM %1 WHERE LONGNAME = :NAME")
                .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
            {{QStringLiteral("NAME"), Name}});
    }
    // A database object of its own over the connection: a second user.
    QuarvoPtr<TYClass_Database> OpenSecond(const QString& Connection)
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Second"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Second"));
        db->Settings()->SetConnectionString(Connection);
        if (!db->QuarvoOpen()) return nullptr;
        return db;
    }
    // The stored records of a data type and INVID, read by a second
    // connection, by SMPID.
    std::map<qint64, TStoredRecord> Stored(const QString& DataType = QuarvoDemoWaterLevelType,
                                           const QString& INVID = QString(),
                                           const QString& ValueField = QStringLiteral("WLEVEL"))
    {
        if (!Second) Second = OpenSecond(Db().Settings()->ConnectionString());
        std::map<qint64, TStoredRecord> result;
        TYClass_MeasurementDataType* type =
            MeasurementDescriptionOf(*Second)->DATATYPE_COMPLEX_FindDataType(DataType);
        if (!type) return result;
        QuarvoPtr<TYClass_DBData_DataType> loaded = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        loaded->InitializeDataType(*type, true);
        loaded->LoadDataType(*Second, *type, QString(), nullptr, nullptr, 0, INVID.isEmpty() ? Demo1 : INVID);
        const TYClass_Table* table = loaded->LoadedDataTypeTable();
        const int level = table->FindFieldIndex(ValueField);
        const int remark = table->FindFieldIndex(QStringLiteral("REMARK"));
        for (int i = 0; i < table->GetRecordCount(); ++i) {
            const TYClass_Record* r = table->GetRecord(i);
            TStoredRecord s;
            s.SMPID = r->GetValue(mrf_SMPID).toLongLong();
            s.INVID = r->GetValue(mrf_INVID);
            s.Level = level >= 0 ? r->GetValue(level) : QString();
            s.Remark = remark >= 0 ? r->GetValue(remark) : QString();
            result[s.SMPID] = s;
        }
        return result;
    }
    // The demo's and the tests' tables and the system tables, where they are.
    static void DropServerTables(TYClass_Database& Db)
    {
        TYDOBASDatabase* link = Db.YDODatabase();
        if (!link) return;
        QStringList names;
        for (const QString& t :
             {QuarvoDemoGeneralTable, QuarvoDemoLayerTable, QuarvoDemoSampleTable, QuarvoDemoWaterTable,
              QuarvoDemoPipeTable, QuarvoDemoBoreholeTable, QuarvoDemoBackfillTable, QuarvoDemoSequenceTable,
              QuarvoDemoSequenceValueTable})
            for (const char* pool : {"LOC_", "DEF_", "HIS_"})
                names << link->YDO_GetSchemaPrefixTabName(QString::fromLatin1(pool) + t);
        for (const QString& t : QuarvoDemoGeotechTables())
            names << link->YDO_GetSchemaPrefixTabName(t);
        for (const char* dt : {"DWL", "DRN", "DWQ", "DLB", "G78", "TW1", "TC1", "TS1"})
            for (const char* suffix : {"TAB01", "TAB02", "VAL01", "TXT01", "DAT01"})
                names << link->YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + QString::fromLatin1(dt) +
                                                          QString::fromLatin1(suffix));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link->YDO_GetSchemaPrefixTabName(t.TableName);
        DatabaseTest::DropExistingTables(*link, names);
    }

    // The configuration's database section: "QueryMesEditCount" and "AutoSave".
    void ConfigureDatabase(int QueryMesEditCount, bool AutoSave = true)
    {
        const QString file = Installation.Q(QStringLiteral("editor.ini"));
        {
            TExtIniFile ini(file);
            ini.WriteString(QStringLiteral("Database"), QStringLiteral("QueryMesEditCount"),
                            QString::number(QueryMesEditCount));
            ini.WriteString(QStringLiteral("Database"), QStringLiteral("AutoSave"),
                            AutoSave ? QStringLiteral("1") : QStringLiteral("0"));
        }
        QuarvoConfig()->ConfigDatabase()->ReadFromQuarvoIni(TExtIniFile(file));
    }
    // Every file of the user's settings with its bytes.
    std::map<QString, QByteArray> SettingsFiles()
    {
        std::map<QString, QByteArray> files;
        const QString folder = Installation.Store().Store().Folder();
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) files[path] = f.readAll();
        }
        return files;
    }
    // Closes the editor as the method framework does.
    void Close(TMES_Editor* E)
    {
        for (auto it = Editors.begin(); it != Editors.end(); ++it)
            if (it->get() == E) {
                E->Finalize();
                Editors.erase(it);
                return;
            }
    }
    TMesVetoTabBar* Tabs(TMES_Editor& E) { return E.EditorPages()->VetoTabBar(); }
    QStringList PageDescriptors(TMES_Editor& E)
    {
        QStringList pages;
        for (int i = 0; E.EditorPages() && i < E.EditorPages()->PageCount(); ++i)
            pages << E.EditorPages()->Page(i)->DataType->Descriptor();
        return pages;
    }
    // The parameter columns (from the parameter start) the root view shows, by field name.
    QStringList ParameterColumns(TMES_Editor& E)
    {
        QStringList names;
        TQuarvoCxTableView* v = View(E);
        if (!v) return names;
        for (int field : v->FieldList())
            if (field >= MESPARAM_DATATYPE_ParameterStart)
                names << v->QuarvoTable()->FieldDefs()->Field(field)->Field_Name();
        return names;
    }
    TYClass_MeasurementDataType* DatabaseType(const char* Descriptor)
    {
        return MeasurementDescriptionOf(Db())->DATATYPE_COMPLEX_FindDataType(QString::fromLatin1(Descriptor));
    }

    TYClass_Database& Db() { return *DemoNode->FDatabase; }
    TYOMDB_Project* DemoProject()
    {
        TYOMDB_Project* project = DemoNode->SearchProjektKnoten(QStringLiteral("DEMO01"));
        if (project) project->TreeViewUI_ExpandNode(false);
        return project;
    }
    // The measuring-point query "Groundwater levels" below the project, expanded.
    TYOMDB_MesQuery* LevelsQuery()
    {
        TYOMDB_Project* project = DemoProject();
        if (!project) return nullptr;
        for (int i = 0; i < project->Count(); ++i)
            if (auto* folder = dynamic_cast<TYOMDB_MesPoints*>(project->AtQuarvo(i))) {
                folder->TreeViewUI_ExpandNode(false);
                for (int q = 0; q < folder->Count(); ++q)
                    if (auto* query = dynamic_cast<TYOMDB_MesQuery*>(folder->AtQuarvo(q))) {
                        query->TreeViewUI_ExpandNode(false);
                        return query;
                    }
            }
        return nullptr;
    }
    TYOMDB_MesPoint* MesPoint(const QString& Name)
    {
        TYOMDB_MesQuery* query = LevelsQuery();
        for (int i = 0; query && i < query->Count(); ++i)
            if (auto* point = dynamic_cast<TYOMDB_MesPoint*>(query->AtQuarvo(i));
                point && point->GetUserClassName() == Name)
                return point;
        return nullptr;
    }
    TYOMDB_Object* ObjectNode(const QString& Name)
    {
        TYOMDB_Project* project = DemoProject();
        TYOMDB_Objects* folder = project ? project->GetLocationsNode() : nullptr;
        if (!folder) return nullptr;
        folder->TreeViewUI_ExpandNode(false);
        TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
        if (!all) return nullptr;
        all->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < all->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMDB_Object*>(all->AtQuarvo(i));
                node && node->GetUserClassName() == Name)
                return node;
        return nullptr;
    }
    // A window as the method framework makes it, shown and given the node.
    TMES_Editor* Open(TYOM_Elementar* Node, TMethodIdent Ident = CWT_MESEditor,
                      const std::function<void(TMES_Editor&)>& OnCreate = {})
    {
        auto editor = std::make_unique<TMES_Editor>();
        editor->MIdent = Ident;
        editor->MShowType = CWS_NoModal;
        editor->YOMDB_Databases = Databases;
        editor->Initialize();
        if (OnCreate) OnCreate(*editor);
        editor->resize(1000, 600);
        editor->show();
        editor->TreeViewChange(Node);
        Editors.push_back(std::move(editor));
        return Editors.back().get();
    }
    TQuarvoCxTableView* View(TMES_Editor& E)
    {
        return E.EditGrid() ? E.EditGrid()->QuarvoRootLevelView() : nullptr;
    }
    int Rows(TMES_Editor& E)
    {
        TQuarvoCxTableView* view = View(E);
        return view && view->TableView()->model() ? view->TableView()->model()->rowCount() : -1;
    }
    static void Click(TMES_Editor& E, qint32 Tag)
    {
        TQuarvoSpeedButton* button = E.Button(Tag);
        ASSERT_NE(button, nullptr) << Tag;
        ASSERT_TRUE(button->isEnabled()) << Tag;
        button->click();
    }
    static void Turn()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The view's column of a field.
    static int Column(TQuarvoCxTableView* V, const char* Field)
    {
        const int field = V->QuarvoTable()->FindFieldIndex(QString::fromLatin1(Field));
        return V->ColumnOfField(field);
    }
    // Opens the editor of the cell (row of the view, field by name) and types into it.
    static QWidget* Type(TMES_Editor& E, int Row, const char* Field, const QString& Text)
    {
        TQuarvoCxTableView* v = E.EditGrid()->QuarvoRootLevelView();
        const int column = Column(v, Field);
        // The fixed band shows its columns in a view of its own.
        QTableView* view = v->IsFixedColumn(column) ? v->FixedView() : v->TableView();
        E.activateWindow();
        (void)QTest::qWaitForWindowActive(&E);
        const QModelIndex cell = view->model()->index(Row, column);
        view->setFocus();
        view->setCurrentIndex(cell);
        // The current change may open the cell's editor itself.
        QLineEdit* editor = CellEditor(view, cell);
        if (!editor) {
            view->edit(cell);
            editor = CellEditor(view, cell);
        }
        if (!editor) return nullptr;
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, Text);
        return editor;
    }
    // The open editor over the cell.
    static QLineEdit* CellEditor(QTableView* View, const QModelIndex& Cell)
    {
        const QRect rect = View->visualRect(Cell);
        for (QLineEdit* line : View->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible() && line->geometry().intersects(rect)) return line;
        return nullptr;
    }
    static QString Cell(TMES_Editor& E, int Row, const char* Field)
    {
        TQuarvoCxTableView* v = E.EditGrid()->QuarvoRootLevelView();
        return v->TableView()->model()->index(Row, Column(v, Field)).data().toString();
    }

    TYClass_ObjectTypeDefinitions* Types = nullptr;
    QuarvoPtr<TYClass_DictionaryRegistration> Dictionaries;
    TYClass_MeasurementDescription* System = nullptr;
    std::unique_ptr<TQuarvoMethodHandler> Handler;
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* DemoNode = nullptr;
    QString Demo1;
    QString Demo2;
    ScriptedDialogs Dialogs;
    QStringList Errors;
    QuarvoPtr<TYClass_Database> Second;
    std::vector<std::unique_ptr<TMES_Editor>> Editors;
    QuarvoPtr<TYOMDB_Databases> OwnDatabases;
    QuarvoPtr<TYOMSY_System> SystemRoot;
    std::unique_ptr<TQuarvoOM> OM;

private:
    TQuarvoExceptionHandler FPreviousHandler;
};

// A suite that runs once more on every server of the test set-up
// (TSuite: the suite's own class). The demo is made once before the tests:
// on SQLite a file the tests copy, on a server the tables the tests find
// kept. Without a database of the system under test every test skips.
template <class TSuite>
class MesEditorSystemsFixture : public MesEditorFixture {
public:
    static void SetUpTestSuite()
    {
        if (OnFile()) {
            MesEditorFixture::SetUpTestSuite();
            return;
        }
        if (DatabaseTest::SystemUnderTest().ConnectionString.isEmpty()) return;
        struct TMaker : TSuite {
            void TestBody() override {}
            void Make()
            {
                this->SetUp();
                this->TearDown();
            }
        };
        TMaker().Make();
    }
    static void TearDownTestSuite() { DropKeptServerDemo(); }
    static bool OnFile() { return DatabaseTest::SystemUnderTest().Name == QStringLiteral("sqlite"); }

protected:
    void SetUp() override
    {
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        MesEditorFixture::SetUp();
    }
    void TearDown() override
    {
        if (Connection.isEmpty()) return;
        MesEditorFixture::TearDown();
    }
    QString DemoConnection() override { return OnFile() ? QString() : Connection; }

    QString Connection;
};

// The screenshot suites: the demo in the program's main window, shown and
// active on the virtual display.
class MesEditorScreenshotFixture : public MesEditorFixture {
protected:
    bool WithMainWindow() const override { return true; }
    void SetUp() override
    {
        MesEditorFixture::SetUp();
        if (HasFatalFailure()) return;
        OM->setGeometry(20, 20, 1260, 760);
        OM->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(OM.get()));
        OM->activateWindow();
    }
};

}  // namespace MesEditorTest
