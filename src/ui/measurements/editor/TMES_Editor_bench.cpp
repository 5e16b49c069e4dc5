// The measurement editor's page grid over one measuring point's records of a
// data type of 20 numeric parameters on an SQLite file, at 10,000 and
// 100,000 records, each against its _Bare pair: a plain QTableView over a
// QStandardItemModel filled from one QSqlQuery of the same rows.
// - BM_MesEditorGridOpen: a new editor window given Demo 1's object node, the
//   records loaded, the page built and the window painted once; the bare
//   pair runs the query, fills the model and paints the view.
// - BM_MesEditorGridScroll: the grid scrolled from the top to the bottom a
//   page at a time, each page painted.
// - BM_MesEditorGridFilter: a column filter keeping every tenth record and
//   the first page painted (the bare pair: a QSortFilterProxyModel).
// - BM_CalculateRecords: one formula ("P01" := $P01$+1) calculated for the
//   5,000 records of the page in edit mode and written, the question
//   answered and the messages taken by the bench; the bare pair runs a
//   prepared UPDATE of the same values in one transaction.
// The database is the program's demo with the data type added for the
// demo's boreholes; the records are written by SQL copies of one record the
// program stored, outside the timed parts.
#include "app/Quarvo_DemoDatabase.h"

#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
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
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/measurements/editor/TMES_Editor.h"
#include "ui/measurements/editor/TMES_EditorDialogs.h"
#include "ui/measurements/editor/TMES_PreviewPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The comma operator runs the allocator setup while this file's globals are initialised, so it
// happens before main and before any benchmark allocates; the constant merely carries the call.
const bool gMesEditorBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// The number of P columns in the data type, in the SQL copies and in the bare query alike. Names
// are padded to two digits, P00 to P19, so a count above 100 would change their width.
constexpr int kParameters = 20;
// Also part of a table name: the bare queries and the calculation check read QUARVO_MES_B20TAB01,
// built from this text.
const QString kDataType = QStringLiteral("B20");
constexpr int kWidth = 1200;
constexpr int kHeight = 800;

QString BenchFolder()
{
    // Created on the first call and removed with its content when statics are destroyed after
    // main. The databases, the settings and the SYSLIB folder lie in it.
    static QTemporaryDir folder;
    return folder.path();
}

TQuarvoTreeView& BenchTree()
{
    // Held by a plain pointer that is not deleted, so no widget destructor runs among the statics
    // after the application object in main is gone. The first call needs that application object
    // to exist, as it creates a widget.
    static TQuarvoTreeView* view = [] {
        auto* v = new TQuarvoTreeView;
        // Passes an expansion on to the node object behind the tree item, which may refuse it
        // through Allow. Items without such an object expand as usual.
        v->OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        v->resize(300, 600);
        v->show();
        return v;
    }();
    return *view;
}

// The system description: the demo's borehole investigation type with the
// bench's data type of 20 numeric parameters, its readings named by date.
void InstallDescription(const QString& Folder)
{
    // This description serves to write the files and is released at the end of the function; the
    // global one is created from the same folder in the last step.
    QuarvoPtr<TYClass_MeasurementDescription> d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    auto* invType = d->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    invType->SetDescriptor(QuarvoDemoBoreholeInvType);
    invType->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo boreholes"));
    invType->SetOptions(mprt_LocReg);
    // The link between the two is the descriptor text alone, so it must equal the one given to the
    // data type below.
    invType->DataTypes()->AddString(kDataType);
    auto* type = d->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(kDataType);
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Bench"));
    type->SetOption(mdtob_WithoutName, true);
    // The grid of every record is measured: no time ruler loads a range of them.
    type->LoadOptions()->SetUseTimeLineRuler(false);
    auto* group =
        type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    group->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Values"));
    // The number is zero-padded to two digits, so p = 7 gives P07. The same pattern is repeated
    // wherever a parameter is addressed, and all those places have to agree.
    for (int p = 0; p < kParameters; ++p)
        group->ParamDefs()->AddField(QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("N"), 10, 3);
    type->MESPARAM_Changed();
    type->SetGUID(QStringLiteral("{8B0C1D2E-3F40-4A5B-8C6D-7E8F90A1B2C3}"));
    // Saving comes first, because the global description is then created from this folder.
    // FillDatabase and the benchmarks find the data type there by its descriptor.
    d->DESCRIPTION_SaveToFolder(Folder);
    CreateQuarvoMeasurementDescription(Folder);
}

// The columns of a table's row as an SQL list, with the values the copy
// gives some of them.
QString CopiedColumns(const QSqlRecord& Row, const std::map<QString, QString>& Values, bool Names)
{
    // Called twice for one INSERT ... SELECT, once for the names and once for the expressions.
    // Both lists follow the record's column order, so they match position by position. With a
    // value given for SMPID alone, the columns SMPID, INVID become "t.SMPID + n.i, t.INVID".
    QStringList list;
    for (int c = 0; c < Row.count(); ++c) {
        // The keys in Values are upper case, so the lookup does not depend on how the database
        // spells a column.
        const QString name = Row.fieldName(c).toUpper();
        if (Names) {
            list << Row.fieldName(c);
            continue;
        }
        const auto found = Values.find(name);
        list << (found != Values.end() ? found->second : QStringLiteral("t.") + Row.fieldName(c));
    }
    return list.join(QStringLiteral(", "));
}

// Copies of the one stored record: sample IDs after it, a reading every
// ten minutes, parameter P<k> the value (i + k) mod 10 (P00 takes each of
// its ten values in a tenth of the records).
void CopyRecords(TYDOBASDatabase& Link, const QString& Table, qint64 FirstSMPID, int Records)
{
    // The false keeps Qt from opening the connection here: the copy works on the one the link
    // already holds.
    QSqlDatabase db = QSqlDatabase::database(Link.QtConnectionName(), false);
    QSqlQuery probe(db);
    // The stored row is read for its column names, so the copy takes in whatever columns the table
    // has. A missing row throws, since the INSERT below would then copy nothing without an error.
    if (!probe.exec(QStringLiteral("SELECT * FROM %1 WHERE SMPID = %2").arg(Table).arg(FirstSMPID)) ||
        !probe.next())
        throw std::runtime_error("the stored record was not found in " + Table.toStdString());
    const QSqlRecord row = probe.record();
    // The counter i runs from 1 to Records - 1, so the stored record and its copies make Records
    // rows: a first SMPID of 5 with 10,000 records ends at 10,004. The counter's starting row 1
    // comes out whatever the limit is, so Records must be at least 2.
    std::map<QString, QString> values{{QStringLiteral("SMPID"), QStringLiteral("t.SMPID + n.i")}};
    // Columns without an entry are copied unchanged. There are 144 ten-minute steps in a day: for
    // i = 150 the date moves on by 150 / 144 = 1 day, and the remainder 6 gives 6 / 6 = 1 hour and
    // 0 minutes, so 01:00 on the second day.
    for (int c = 0; c < row.count(); ++c) {
        const QString name = row.fieldName(c).toUpper();
        // The counter is part of the text, so the copies get distinct values: i = 42 gives
        // {BENCH-00000042}.
        if (name.contains(QStringLiteral("GUID")))
            values[name] = QStringLiteral("printf('{BENCH-%08d}', n.i)");
        // SQLite keeps dates as "YYYY-MM-DD" and times as "hh:mm".
        else if (name == QStringLiteral("SMPDATE"))
            values[name] = QStringLiteral("date(t.SMPDATE, '+' || (n.i / 144) || ' days')");
        else if (name == QStringLiteral("SMPTIME"))
            values[name] = QStringLiteral("printf('%02d:%02d', (n.i % 144) / 6, (n.i % 6) * 10)");
        // A column that is none of the parameters passes through this loop without an entry. For i
        // = 13 and P05 the value is (13 + 5) % 10 = 8.
        for (int p = 0; p < kParameters; ++p)
            if (name == QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0')))
                values[name] = QStringLiteral("(n.i + %1) % 10").arg(p);
    }
    // Put together without arg(): the values hold printf's "%02d".
    Link.ExecuteSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
        QString::number(Records - 1) + QStringLiteral(") INSERT INTO ") + Table + QStringLiteral(" (") +
        CopiedColumns(row, values, true) + QStringLiteral(") SELECT ") + CopiedColumns(row, values, false) +
        QStringLiteral(" FROM ") + Table + QStringLiteral(" t, n WHERE t.SMPID = ") +
        QString::number(FirstSMPID));
}

// One demo database per size, Demo 1's object node in the shown tree.
struct TMesBenchDatabase {
    // The bare benchmarks open this file on connections of their own, next to the one the program
    // holds.
    QString File;
    QuarvoPtr<TYOMDB_Database> Node;
    // Not owned: it points to a node found below Node and must not be used once Node is reset.
    TYOMDB_Object* Object = nullptr;
    // Set as the last step of Database(). The benchmarks compare it with the rows the editor
    // shows.
    int Records = 0;
    // The size of the editor's record grid: the bare views take it.
    QSize GridSize;
};

std::map<int, TMesBenchDatabase>& Databases()
{
    // A map keeps its elements in place, so references handed out by Database() stay valid when
    // another size is added. main empties it by hand, because the nodes must go before the
    // application does.
    static std::map<int, TMesBenchDatabase> databases;
    return databases;
}

void FillDatabase(const QString& Connection, int Records)
{
    // Filling uses a database object of its own, closed at the end, before Database() registers
    // the same file for the tree. The demo data comes first, then the data type, then one record
    // stored through the program, and last the SQL copies of it.
    QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
    db->SetDatabaseName(QStringLiteral("Fill"));
    db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fill"));
    db->Settings()->SetConnectionString(Connection);
    if (!db->QuarvoOpen()) throw std::runtime_error("the bench database did not open");
    FillQuarvoDemoDatabase(*db);
    MEASUREMENTS_ROOT_AddDataType(*db, QuarvoMeasurementDescription()->DATATYPE_ROOT_FindDataType(kDataType),
                                  0, {}, {QuarvoDemoBoreholeInvType});
    // Looked up again in the description that belongs to this database, after the type was added
    // to it. The record and the table names below are built from this one, not from the global
    // type passed in above.
    TYClass_MeasurementDataType* type = MeasurementDescriptionOf(*db)->DATATYPE_ROOT_FindDataType(kDataType);
    QuarvoPtr<TYClass_Table> locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    db->PROJECT_GetLocationList(QStringLiteral("DEMO01"), *locations);
    QString invid;
    const int name = locations->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int loc = locations->FindFieldIndex(QStringLiteral("LOCID"));
    // The INVID is put together from the project, the LOCID of the row named Demo 1 and the
    // investigation type. Should several rows bear the name, the last one counts.
    for (int i = 0; i < locations->GetRecordCount(); ++i)
        if (locations->GetRecord(i)->GetValue(name) == QLatin1String("Demo 1"))
            invid = TQuarvoInvid(QStringLiteral("DEMO01"), locations->GetRecord(i)->GetValueInt(loc),
                                 QuarvoDemoBoreholeInvType)
                        .Text();
    if (invid.isEmpty()) throw std::runtime_error("the demo has no Demo 1");
    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(*type, true);
    TYClass_Table& table = *holder->LoadedDataTypeTable();
    // The record belongs to the holder's table, so the holder has to outlive the insert and the
    // reading of the new SMPID.
    TYClass_Record* record = table.AppendRecord();
    record->SetValue(mrf_INVID, invid);
    record->MES_SetINVTYPEFromID();
    // The reading is put at midnight because CopyRecords works out a copy's time from i alone:
    // copy 1 is at 00:10, ten minutes after this record. Another start time would break the even
    // spacing.
    double day = 0;
    TryEncodeDate(2020, 1, 1, day);
    record->SetValueDate(mrf_SMPDATE, day);
    record->SetValueTime(mrf_SMPTIME, 0);
    // These are the values of the copy rule for i = 0, so the stored record fits the series. Among
    // 10,000 records P00 then takes each digit exactly 1,000 times, which the filter benchmark
    // checks.
    for (int p = 0; p < kParameters; ++p)
        record->SetValue(table.FindFieldIndex(QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0'))),
                         QString::number(p % 10));
    QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    writer->MesRecordAction(*db, *type, *record, tecmd_insert, 0);
    // The insert leaves the new ID in the record; both tables are searched and copied by it.
    const qint64 smpid = record->GetValue(mrf_SMPID).toLongLong();
    if (smpid <= 0) throw std::runtime_error("the first record was not stored");
    TYDOBASDatabase& link = *db->YDODatabase();
    // The register table and the value table are copied with the same start and the same count.
    // Row i therefore has the same SMPID in both, and the join on SMPID finds its partner.
    CopyRecords(link, link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_MESREG")), smpid, Records);
    CopyRecords(link, link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + type->INFO_TableTab01()),
                smpid, Records);
    db->QuarvoClose();
}

TMesBenchDatabase& Database(int Records)
{
    // A size is built on its first request and shared afterwards by the benchmarks that ask for
    // it. Changes a benchmark writes to the file thus remain for the later ones.
    std::map<int, TMesBenchDatabase>& databases = Databases();
    auto found = databases.find(Records);
    if (found != databases.end()) return found->second;
    TMesBenchDatabase& b = databases[Records];
    b.File = BenchFolder() + QStringLiteral("/mes%1.db").arg(Records);
    const QString connection = CreateEmptyQuarvoDatabase(b.File);
    FillDatabase(connection, Records);
    // The file is now entered in the program's own database list, and the tree node gets that
    // entry. The connection text must be set before the node is expanded below, as the project
    // node is sought in the opened tree.
    TYClass_Databases* list = QuarvoDatabases();
    TYClass_Database* database = list->DatabaseAt(
        list->AddDatabase(FDC_DataBase, QStringLiteral("Mes%1").arg(Records), false, QString()));
    database->Settings()->SetConnectionString(connection);
    b.Node = TY_Quarvo::CreateRoot<TYOMDB_Database>();
    b.Node->FDatabase = database;
    // The way down is database, project, locations, query, object, and a level is expanded before
    // its children are looked for. A level that is left out would leave nothing to find in the
    // next step.
    b.Node->TreeViewUI_AddRootClassNode(BenchTree().TreeViewHandler());
    b.Node->TreeViewUI_ExpandNode(false);
    TYOMDB_Project* project = b.Node->SearchProjektKnoten(QStringLiteral("DEMO01"));
    if (!project) throw std::runtime_error("no demo project node");
    project->TreeViewUI_ExpandNode(false);
    TYOMDB_Objects* folder = project->GetLocationsNode();
    folder->TreeViewUI_ExpandNode(false);
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    // The cast passes over children of other kinds. The pointer stays null if no object bears the
    // name, which is caught below.
    for (int i = 0; i < all->Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_Object*>(all->AtQuarvo(i));
            node && node->GetUserClassName() == "Demo 1")
            b.Object = node;
    if (!b.Object) throw std::runtime_error("no object node of Demo 1");
    b.Records = Records;
    return b;
}

// Declared ahead because Measured opens an editor to learn the grid's size, while both functions
// are defined after it.
std::unique_ptr<TMES_Editor> OpenEditor(TMesBenchDatabase& B);
void CloseEditor(std::unique_ptr<TMES_Editor>& Editor);

// The database with the grid's size known.
TMesBenchDatabase& Measured(int Records)
{
    // An empty size means "not measured yet". The first call per size opens and closes one editor,
    // and the benchmarks call this before their timed loop, so neither the building of the
    // database nor this first opening is in the measured time.
    TMesBenchDatabase& b = Database(Records);
    if (b.GridSize.isEmpty()) {
        std::unique_ptr<TMES_Editor> editor = OpenEditor(b);
        if (editor->EditGrid()) b.GridSize = editor->EditGrid()->size();
        CloseEditor(editor);
        // A size that is still empty means there was no grid or it had no area; the bare views
        // would then paint nothing and the comparison would be meaningless.
        if (b.GridSize.isEmpty()) throw std::runtime_error("the editor shows no record grid");
    }
    return b;
}

// A bare view of the grid's size, shown and exposed.
void ShowBare(QTableView& View, const TMesBenchDatabase& B)
{
    // The size is set before showing, and the events are processed so that the window is exposed
    // before anything is painted in it.
    View.resize(B.GridSize);
    View.show();
    QApplication::processEvents();
}

// A new editor window on the node, shown and painted.
std::unique_ptr<TMES_Editor> OpenEditor(TMesBenchDatabase& B)
{
    // The whole function is inside the measured time of BM_MesEditorGridOpen; the other benchmarks
    // call it before their loop. The caller has to hand the window back through CloseEditor.
    auto editor = std::make_unique<TMES_Editor>();
    editor->MIdent = CWT_MESEditor;
    editor->MShowType = CWS_NoModal;
    editor->Initialize();
    editor->resize(kWidth, kHeight);
    editor->show();
    // Exposed, so that a repaint paints.
    QApplication::processEvents();
    // Gives the window the node as if it had been chosen in the tree; the grid and its rows are
    // there afterwards, which the callers test with EditorRows.
    editor->TreeViewChange(B.Object);
    // grab() renders the window with its child widgets at once, without waiting for a paint event.
    // DoNotOptimize keeps the picture from being discarded as an unused result.
    QImage picture = editor->grab().toImage();
    benchmark::DoNotOptimize(picture);
    return editor;
}

void CloseEditor(std::unique_ptr<TMES_Editor>& Editor)
{
    // Finalize has to run while the window still exists, and the unique_ptr alone would not call
    // it. This is why the early exits of the benchmarks go through here too. The pointer is null
    // afterwards.
    Editor->Finalize();
    Editor.reset();
}

int EditorRows(TMES_Editor& E)
{
    // A missing grid, view or model gives -1. That never equals a record count, so callers need
    // just the one comparison.
    TQuarvoCxTableView* view = E.EditGrid() ? E.EditGrid()->QuarvoRootLevelView() : nullptr;
    return view && view->TableView()->model() ? view->TableView()->model()->rowCount() : -1;
}

// The bare pair: the same rows by one query into a model, shown in a view.
std::unique_ptr<QStandardItemModel> BareModel(const TMesBenchDatabase& B)
{
    auto model = std::make_unique<QStandardItemModel>();
    {
        // The inner block ends the life of the query and the handle before removeDatabase is
        // called, as Qt requires. The name is then free for the next call, which comes with every
        // round of the bare opening benchmark.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mes-bare"));
        db.setDatabaseName(B.File);
        db.open();
        QSqlQuery q(db);
        // The rows are read once from front to back, so Qt need not keep the ones already passed.
        q.setForwardOnly(true);
        // The order matters: with these four in front, P00 is column 4, the number
        // BM_MesEditorGridFilter_Bare uses.
        QStringList columns{QStringLiteral("r.SMPID"), QStringLiteral("r.INVID"), QStringLiteral("r.SMPDATE"),
                            QStringLiteral("r.SMPTIME")};
        for (int p = 0; p < kParameters; ++p)
            columns << QStringLiteral("v.P%1").arg(p, 2, 10, QLatin1Char('0'));
        // Both texts go in with one arg() call, so the second replacement does not search the
        // inserted column list again. The order by date, time and SMPID is the order in which the
        // copies were numbered.
        q.exec(QStringLiteral(
                   "SELECT %1 FROM QUARVO_MES_MESREG r JOIN QUARVO_MES_%2TAB01 v ON v.SMPID = r.SMPID "
                   "WHERE r.DAT_TYPE = '%2' ORDER BY r.SMPDATE, r.SMPTIME, r.SMPID")
                   .arg(columns.join(QStringLiteral(", ")), kDataType));
        model->setColumnCount(int(columns.size()));
        while (q.next()) {
            QList<QStandardItem*> row;
            row.reserve(columns.size());
            // The model takes over the items with appendRow, so nothing here has to delete them.
            for (int c = 0; c < columns.size(); ++c)
                row << new QStandardItem(q.value(c).toString());
            model->appendRow(row);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mes-bare"));
    return model;
}

void ScrollToBottom(QAbstractScrollArea& Area, QWidget& Painted, int& Pages)
{
    // The bar may belong to an inner view while Painted is the widget around it, as with the
    // editor's grid; the bare benchmark passes the same view for both.
    QScrollBar* bar = Area.verticalScrollBar();
    Pages = 0;
    // The value runs on unclamped and the bar gets the clamped one, so the bottom is painted
    // before the loop ends. With a maximum of 250 and a page of 100 the stops are 0, 100, 200 and
    // 250, four pages. A maximum of 0 paints one page. The page step must be above 0, or the loop
    // would not end.
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(std::min(value, bar->maximum()));
        Painted.repaint();
        ++Pages;
        if (value >= bar->maximum()) break;
    }
    // Back to the top, so that the next round covers the same way. This step is part of the
    // measured time.
    bar->setValue(0);
}

void BM_MesEditorGridOpen(benchmark::State& State)
{
    TMesBenchDatabase& b = Measured(int(State.range(0)));
    int rows = 0;
    for (auto _ : State) {
        std::unique_ptr<TMES_Editor> editor = OpenEditor(b);
        rows = EditorRows(*editor);
        // Closing is kept out of the time; the window has to go within the round, or windows would
        // pile up from round to round.
        State.PauseTiming();
        CloseEditor(editor);
        State.ResumeTiming();
    }
    // Checked after the loop, on the last round's window. A grid that loaded part of the records
    // would otherwise look fast.
    if (rows != b.Records) State.SkipWithError("the page does not show every record");
    State.counters["records"] = double(rows);
}

void BM_MesEditorGridOpen_Bare(benchmark::State& State)
{
    TMesBenchDatabase& b = Measured(int(State.range(0)));
    int rows = 0;
    for (auto _ : State) {
        // The view is shown empty and filled afterwards, the same order as in OpenEditor, where
        // the window is visible before it gets its node.
        auto view = std::make_unique<QTableView>();
        ShowBare(*view, b);
        std::unique_ptr<QStandardItemModel> model = BareModel(b);
        view->setModel(model.get());
        QImage picture = view->grab().toImage();
        benchmark::DoNotOptimize(picture);
        rows = model->rowCount();
        State.PauseTiming();
        // The view goes before the model, because setModel does not hand over ownership and the
        // view must not outlive what it shows.
        view.reset();
        model.reset();
        State.ResumeTiming();
    }
    State.counters["records"] = double(rows);
}

void BM_MesEditorGridScroll(benchmark::State& State)
{
    TMesBenchDatabase& b = Measured(int(State.range(0)));
    std::unique_ptr<TMES_Editor> editor = OpenEditor(b);
    TQuarvoCxGrid* grid = editor->EditGrid();
    // Without the full row count the scroll way would be shorter and the time not comparable, so
    // the benchmark ends here, after closing the window properly.
    if (!grid || EditorRows(*editor) != b.Records) {
        State.SkipWithError("the page does not show every record");
        CloseEditor(editor);
        return;
    }
    int pages = 0;
    for (auto _ : State)
        ScrollToBottom(*grid->QuarvoRootLevelView()->TableView(), *grid, pages);
    // The pages of the last round. Comparing this with the bare pair's number shows whether both
    // covered the same way.
    State.counters["pages"] = double(pages);
    CloseEditor(editor);
}

void BM_MesEditorGridScroll_Bare(benchmark::State& State)
{
    TMesBenchDatabase& b = Measured(int(State.range(0)));
    // Declared before the view, so it is destroyed after it.
    std::unique_ptr<QStandardItemModel> model = BareModel(b);
    QTableView view;
    view.setModel(model.get());
    ShowBare(view, b);
    int pages = 0;
    for (auto _ : State)
        ScrollToBottom(view, view, pages);
    State.counters["pages"] = double(pages);
}

void BM_MesEditorGridFilter(benchmark::State& State)
{
    TMesBenchDatabase& b = Measured(int(State.range(0)));
    std::unique_ptr<TMES_Editor> editor = OpenEditor(b);
    TQuarvoCxGrid* grid = editor->EditGrid();
    TQuarvoCxTableView* view = grid ? grid->QuarvoRootLevelView() : nullptr;
    QAbstractItemModel* model = view ? view->TableView()->model() : nullptr;
    // Two steps, as the place of a field in the table need not be its column in the view. Either
    // lookup yields -1 if it fails, and the test below then ends the benchmark.
    const int field = view ? view->QuarvoTable()->FindFieldIndex(QStringLiteral("P00")) : -1;
    const int column = field >= 0 ? view->ColumnOfField(field) : -1;
    if (!model || column < 0) {
        State.SkipWithError("no page grid with P00");
        CloseEditor(editor);
        return;
    }
    // The value of the first row, as the grid shows it.
    const QString value = model->index(0, column).data().toString();
    int kept = 0;
    for (auto _ : State) {
        // The repaint is inside the time, so the round covers applying the filter and drawing the
        // first page of what is left.
        view->SetFilter(QStringLiteral("P00"), {value});
        grid->repaint();
        // The model is asked for afresh, so the count is right even if filtering gives the view
        // another one.
        kept = view->TableView()->model()->rowCount();
        // The filter is taken off outside the time, so that every round starts from the full set
        // of rows.
        State.PauseTiming();
        view->ClearFilter();
        State.ResumeTiming();
    }
    // P00 is i mod 10, so a record count divisible by ten gives exactly a tenth: 1,000 of 10,000
    // and 10,000 of 100,000.
    if (kept != b.Records / 10) State.SkipWithError("the filter does not keep a tenth");
    State.counters["kept"] = double(kept);
    CloseEditor(editor);
}

void BM_MesEditorGridFilter_Bare(benchmark::State& State)
{
    TMesBenchDatabase& b = Measured(int(State.range(0)));
    std::unique_ptr<QStandardItemModel> model = BareModel(b);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model.get());
    // Column 4 is P00, after SMPID, INVID, SMPDATE and SMPTIME in BareModel's query.
    proxy.setFilterKeyColumn(4);
    QTableView view;
    view.setModel(&proxy);
    ShowBare(view, b);
    // Read from the source model, whose row 0 does not depend on the filter.
    const QString value = model->item(0, 4)->text();
    int kept = 0;
    for (auto _ : State) {
        // The anchors make it a comparison of the whole text, as in the grid's filter by value,
        // and escape() takes characters such as a decimal point literally. The value 3 becomes
        // ^3$.
        proxy.setFilterRegularExpression(
            QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(value) + QLatin1Char('$')));
        view.repaint();
        kept = proxy.rowCount();
        State.PauseTiming();
        // An empty expression lets every row through again, outside the measured time.
        proxy.setFilterRegularExpression(QRegularExpression());
        State.ResumeTiming();
    }
    State.counters["kept"] = double(kept);
}

// ---- Calculation ----
// Questions say yes; the messages go nowhere.
class TBenchDialogs : public IQuarvoDialogs {
public:
    // Counts every box, questions and messages alike; the benchmark reports the sum over all its
    // rounds.
    int Shown = 0;
    int ShowMessageDlgPos(const QString&, const QString&, TQuarvoMsgDlgType, TQuarvoMsgDlgButtons Buttons,
                          int, qint32, int, int, TEW_PosType) override
    {
        ++Shown;
        // A box that has just an OK button gets OK, and any other set of buttons gets Yes, so no
        // round stops to wait for a user.
        return Buttons == MsgDlgButton(mbOK) ? mrOk : mrYes;
    }
};

// A size of its own, used by the two calculation benchmarks alone. The P01 values they change are
// therefore not in the databases of the other benchmarks.
constexpr int kCalculated = 5000;

void BM_CalculateRecords(benchmark::State& State)
{
    // Not Measured(): no view has to take over the grid's size here.
    TMesBenchDatabase& b = Database(int(State.range(0)));
    // This is the global data type, the one PrepareCellColours later gives five formulas, among
    // them one that writes P01. The check therefore fails if the cell painting ran earlier in the
    // same process.
    if (QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(kDataType)->CalcFormulas()->Count() !=
        0) {
        State.SkipWithError("the data type has formulas of its own");
        return;
    }
    std::unique_ptr<TMES_Editor> editor = OpenEditor(b);
    if (EditorRows(*editor) != b.Records || !editor->Button(102)) {
        State.SkipWithError("the page does not show every record");
        CloseEditor(editor);
        return;
    }
    // Button 102 switches the editor into edit mode, which the next test confirms; button 137, the
    // calculation, must be enabled by then.
    editor->Button(102)->click();
    if (!editor->IsInEditMode() || !editor->Button(137) || !editor->Button(137)->isEnabled()) {
        State.SkipWithError("no calculation in edit mode");
        CloseEditor(editor);
        return;
    }
    TBenchDialogs dialogs;
    // The dialogs object lives on this function's stack while the program holds a pointer to it.
    // The previous one has to be put back before the function returns.
    IQuarvoDialogs* previous = QuarvoDialogs();
    SetQuarvoDialogs(&dialogs);
    // Takes the place of the dialog's own event loop: it fills in the form and returns whether it
    // was accepted. The static_cast demands that the calculation dialog is the one that arrives
    // here while the runner is set.
    MesEditorDialogRunner = [](QDialog& D) {
        auto& calc = static_cast<TDlg_MesEdit_CalcFormulas&>(D);
        calc.RBSingleFormula->click();
        // The destination is found by the field name in brackets at the end of its entry, so
        // neither the display text before it nor the order of the entries matters.
        for (int i = 0; i < calc.DDDest->count(); ++i)
            if (calc.DDDest->itemText(i).endsWith(QStringLiteral("[P01]"))) calc.DDDest->setCurrentIndex(i);
        calc.EDFormula->setText(QStringLiteral("$P01$+1"));
        // Every record already has a value in P01, so overwriting must be on for the formula to
        // replace it.
        calc.CBx_OverWrite->setChecked(true);
        calc.CBx_OnlyComplete->setChecked(false);
        return calc.TryAccept();
    };
    // One click is one round: the dialog is filled in by the runner, the records are calculated
    // and the new values written.
    for (auto _ : State)
        editor->Button(137)->click();
    // Both hooks are taken back before the checks and before closing the editor, so later
    // benchmarks do not meet them.
    MesEditorDialogRunner = nullptr;
    SetQuarvoDialogs(previous);
    // Every round adds 1 to P01 of every record: the first record's value
    // tells whether each of them was written.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("calc-check"));
    db.setDatabaseName(b.File);
    // Stays -1 if the file does not open or the query fails, and so fails the comparison with 9
    // below.
    double first = -1;
    if (db.open()) {
        QSqlQuery q(db);
        // The difference is independent of the number of rounds and of earlier calls of this
        // benchmark: after three rounds the values run from 3 to 12, and 12 - 3 is 9 again.
        if (q.exec(QStringLiteral("SELECT MIN(P01), MAX(P01) FROM QUARVO_MES_%1TAB01").arg(kDataType)) &&
            q.next())
            first = q.value(1).toDouble() - q.value(0).toDouble();
        q.finish();
        db.close();
    }
    // The handle has to let go of the connection before it is removed, or Qt reports it as still
    // in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("calc-check"));
    // P01 runs over 0..9 in the copies: the spread stays 9 if every record
    // took every round.
    if (first != 9) State.SkipWithError("not every record was calculated");
    State.counters["messages"] = double(dialogs.Shown);
    // One item is one record in one round, the same unit as in the bare pair, so the two rates can
    // be compared.
    State.SetItemsProcessed(State.iterations() * b.Records);
    CloseEditor(editor);
}

void BM_CalculateRecords_Bare(benchmark::State& State)
{
    TMesBenchDatabase& b = Database(int(State.range(0)));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("calc-bare"));
    db.setDatabaseName(b.File);
    if (!db.open()) {
        State.SkipWithError("the bench database did not open");
        return;
    }
    // IDs and values are read before the loop, so the measured time holds the writing alone. The
    // inner block ends the query before the first transaction begins.
    std::vector<std::pair<qint64, double>> values;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT SMPID, P01 FROM QUARVO_MES_%1TAB01 ORDER BY SMPID").arg(kDataType));
        while (q.next())
            values.emplace_back(q.value(0).toLongLong(), q.value(1).toDouble());
    }
    for (auto _ : State) {
        // One transaction per round. Without it SQLite would commit after every single UPDATE, and
        // the time would be mostly that.
        db.transaction();
        QSqlQuery update(db);
        update.prepare(
            QStringLiteral("UPDATE QUARVO_MES_%1TAB01 SET P01 = ? WHERE SMPID = ?").arg(kDataType));
        // The new value stays in the list, so the next round continues from it without reading,
        // and each round writes values that differ from the stored ones.
        for (auto& [smpid, value] : values) {
            value += 1;
            update.bindValue(0, value);
            update.bindValue(1, smpid);
            update.exec();
        }
        // The statement is reset before the commit, so it is no longer active when the transaction
        // ends.
        update.finish();
        db.commit();
    }
    State.SetItemsProcessed(State.iterations() * qint64(values.size()));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("calc-bare"));
}

// First, before the cell painting gives the data type its formulas.
BENCHMARK(BM_CalculateRecords)->Arg(kCalculated)->Unit(benchmark::kMillisecond);
// Works on the same file as the benchmark above and starts from whatever P01 values it left there.
BENCHMARK(BM_CalculateRecords_Bare)->Arg(kCalculated)->Unit(benchmark::kMillisecond);

// ---- Cell painting ----
// The grid of 10,000 records painted until 10,000 cells were drawn: with the
// editor's colour handlers over 3 colour rules (Arg 1: one condition each;
// Arg 10: ten conditions each, 30 in all and ten times the text), a chosen
// comparison list highlighted in the grid and 5 formula destinations;
// against the same grid with its colour handlers taken away.
constexpr int kPaintedCells = 10000;

void PrepareCellColours(int ConditionsPerRule)
{
    // The global type, shared by all editors. What is added here stays for the rest of the run,
    // hence the two Count() checks, which keep a second call from adding everything again.
    TYClass_MeasurementDataType* type =
        QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(kDataType);
    if (type->CalcFormulas()->Count() == 0)
        for (int f = 0; f < 5; ++f) {
            // Five formulas named f0 to f4 calculate P00 to P04, all from P10, so no destination
            // is the source of another one.
            auto* formula = type->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
            formula->SetName(QStringLiteral("f%1").arg(f));
            formula->SetFormula(QStringLiteral("$P10$*2"));
            formula->SetDestination(QStringLiteral("P%1").arg(f, 2, 10, QLatin1Char('0')));
            formula->SetActive(true);
        }
    if (type->CompareLists()->Count() == 0) {
        auto* group = type->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Limits"));
        auto* list = group->CompLists()->AddClassToCollection<TYClass_CompList>();
        list->SetListName(QStringLiteral("Alert"));
        // Steps of two give ten of the twenty parameters, P00 to P18, a limit of 1.0.
        for (int p = 0; p < kParameters; p += 2) {
            auto* field = list->CompListFields()->AddClassToCollection<TYClass_CompListField>();
            field->SetFieldName(QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0')));
            field->SetValue(1.0);
        }
    }
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    const char* colours[] = {"RED", "BLUE", "GREEN"};
    // Written anew on every call, because the number of conditions changes between the runs. For r
    // = 1 and one condition the text is BLUE;P10>1@B. With ten conditions rule 0 covers P00 to
    // P09, rule 1 P10 to P19, and rule 2 wraps round to P00 to P09 through the remainder.
    for (int r = 0; r < 3; ++r) {
        QString rule = QString::fromLatin1(colours[r]);
        for (int c = 0; c < ConditionsPerRule; ++c)
            rule +=
                QStringLiteral(";P%1>%2@B").arg((r * 10 + c) % kParameters, 2, 10, QLatin1Char('0')).arg(r);
        RegWriteString(key, kDataType, QStringLiteral("Color%1").arg(r), rule);
    }
    // Group and list name joined by a colon and a space; both must match the names given above, or
    // the list is not found.
    RegWriteString(key, kDataType, QStringLiteral("CompareList"), QStringLiteral("Limits: Alert"));
    RegWriteString(key, kDataType, QStringLiteral("BelowLimitColor"), QStringLiteral("1"));
}

void PaintCells(benchmark::State& State, bool Handlers)
{
    // The argument is the number of conditions per rule here; the number of records is fixed at
    // 10,000.
    const int conditions = int(State.range(0));
    TMesBenchDatabase& b = Measured(10000);
    // Must come before the editor is opened, so that the window finds the rules and the chosen
    // list when it sets itself up.
    PrepareCellColours(conditions);
    std::unique_ptr<TMES_Editor> editor = OpenEditor(b);
    TQuarvoCxGrid* grid = editor->EditGrid();
    if (!grid || EditorRows(*editor) != b.Records) {
        State.SkipWithError("the page does not show every record");
        CloseEditor(editor);
        return;
    }
    // Tested for both variants before the handlers go, so the pair starts from the same
    // highlighted grid.
    if (!editor->PreviewPages()->HighlightsGrid()) {
        State.SkipWithError("the comparison list is not highlighted");
        CloseEditor(editor);
        return;
    }
    // The bare pair is the same grid and the same data; with the three handlers gone, the
    // difference in time is what they cost. The change concerns this one window, and the next one
    // gets its handlers again.
    if (!Handlers) {
        grid->Events.YGrid_OnCellDrawOptions = nullptr;
        grid->Events.YGrid_OnCellXColor = nullptr;
        grid->Events.YGrid_OnCellFrameColor = nullptr;
    }
    QTableView* table = grid->QuarvoRootLevelView()->TableView();
    // The cells at the two opposite corners of the viewport bound what one repaint draws. Both
    // ends count, hence the + 1, and cells cut off at the edge count in full.
    const QModelIndex first = table->indexAt(QPoint(0, 0));
    const QModelIndex last =
        table->indexAt(QPoint(table->viewport()->width() - 1, table->viewport()->height() - 1));
    const int rows = (last.isValid() ? last.row() : table->model()->rowCount() - 1) - first.row() + 1;
    const int columns =
        (last.isValid() ? last.column() : table->model()->columnCount() - 1) - first.column() + 1;
    // At least 1, because the next line divides by it.
    const int visible = std::max(1, rows * columns);
    // Rounded up to whole repaints: with 300 visible cells it is (10000 + 299) / 300 = 34
    // repaints, so 10,200 cells.
    const int paints = (kPaintedCells + visible - 1) / visible;
    // repaint() draws at once, while update() would merge the calls of one round into a single
    // painting.
    for (auto _ : State)
        for (int p = 0; p < paints; ++p)
            table->viewport()->repaint();
    // The number of cells really drawn in a round, at least kPaintedCells; time per cell has to be
    // worked out with this one.
    State.counters["cells"] = double(paints * visible);
    CloseEditor(editor);
}

void BM_MesEditorCellPaint(benchmark::State& State)
{
    PaintCells(State, true);
}

void BM_MesEditorCellPaint_Bare(benchmark::State& State)
{
    PaintCells(State, false);
}

// The arguments are conditions per colour rule, unlike the record counts of the grid benchmarks
// below.
BENCHMARK(BM_MesEditorCellPaint)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesEditorCellPaint_Bare)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MesEditorGridOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesEditorGridOpen_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesEditorGridScroll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesEditorGridScroll_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesEditorGridFilter)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesEditorGridFilter_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is built, which picks the platform plugin. A value
    // already given in the environment is left as it is, so the windows can be watched on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The word class makes the name mean the type even where a function of the same name hides it.
    class QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    // The store lives on main's stack and the program holds its address, so it is taken out again
    // before main returns. It writes below the temporary folder, so runs do not share settings.
    TQuarvoSettingsStore settings(BenchFolder() + QStringLiteral("/settings"));
    SetQuarvoSettingsStore(&settings);
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoDatabaseClasses();
    RegisterQuarvoTablesClasses();
    RegisterQuarvoMainClasses();
    RegisterQuarvoObjectTypesClasses();
    RegisterQuarvoDictionariesClasses();
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    RegisterQuarvoObjectsAccessClasses();
    RegisterQuarvoQueriesClasses();
    RegisterQuarvoMeasurementsModelClasses();
    RegisterQuarvoGridClasses();
    RegisterQuarvoCoreClasses();
    // Owned here, while the program gets the bare pointer; the same goes for the dictionaries
    // below. Both globals are set back to null before the owners go out of scope.
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    TYClass_ObjectTypeDefinitions* types = CreateQuarvoObjectTypeDefinitions();
    AddQuarvoDemoObjectType(*types);
    auto dictionaries = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    SetQuarvoGlobalDictionaryRegistration(dictionaries.get());
    const QString system = BenchFolder() + QStringLiteral("/SYSLIB/");
    QDir().mkpath(system);
    // Needs the classes registered above, since it creates the description's objects, and the
    // folder made in the line before. FillDatabase relies on the global description it leaves
    // behind.
    InstallDescription(system);
    RegisterQuarvoObjectTypeDatabaseServices();
    RegisterQuarvoDictionaryDatabaseServices();
    RegisterQuarvoMeasurementDatabaseServices();
    RegisterQuarvoObjectDatabaseServices();
    RegisterQuarvoQueryDatabaseServices();
    RegisterQuarvoObjectMeasurementRecords();
    SetQuarvoSystemDataLoaded(true);
    CreateQuarvoApplication();
    // Stays 1 if an exception ends the run, so the process reports failure.
    int rc = 1;
    // Errors thrown while a database is built or measured end up here. They are printed, and the
    // clearing up below still takes place.
    try {
        rc = RunQuarvoBenchmarks(argc, argv);
    } catch (const std::exception& E) {
        fprintf(stderr, "%s\n", E.what());
    }
    // The nodes go while the application is there.
    for (auto& [records, database] : Databases()) {
        // The tree items refer to the node objects, so the tree is emptied before a node is
        // released. From the second database on, the tree is already empty.
        BenchTree().TreeViewHandler()->Clear();
        database.Node.reset();
    }
    Databases().clear();
    FreeQuarvoApplication();
    // The services are taken back in the reverse order of their registration; the dictionary
    // services go by registering a null pointer.
    UnregisterQuarvoObjectMeasurementRecords();
    UnregisterQuarvoQueryDatabaseServices();
    UnregisterQuarvoObjectDatabaseServices();
    UnregisterQuarvoMeasurementDatabaseServices();
    RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(nullptr);
    UnregisterQuarvoObjectTypeDatabaseServices();
    FreeQuarvoMeasurementDescription();
    SetQuarvoGlobalDictionaryRegistration(nullptr);
    FreeQuarvoObjectTypeDefinitions();
    SetQuarvoSystemStructures(nullptr);
    SetQuarvoSettingsStore(nullptr);
    return rc;
}
