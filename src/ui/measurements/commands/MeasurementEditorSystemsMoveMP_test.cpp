// "Move measuring point" and the selection commands on the demo database,
// on SQLite and once more on every database server of the test set-up: a
// sample of one borehole moved onto a sample of another (rows, free RECIDs,
// the measurement data of only that INVID), a failure between the delete
// and the update undone, the refusals of the checks, a one-point query, and
// new, edited, duplicated and deleted selections stored in the query
// definition.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "foundation/config/QuarvoRegistry.h"
#include "model/measurements/database/Quarvo_MeasurementINVIDs.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/measurements/commands/TFrmMoveMP.h"
#include "ui/measurements/commands/TFunc_DBDataTypeManager.h"
#include "ui/measurements/commands/TSelectionCommands.h"

#include <QListWidget>
#include <QPushButton>
#include <QSqlError>

using namespace MesEditorTest;

namespace {

const auto* const MoveMPEnvironment = testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class MeasurementEditorSystemsMoveMP : public MesEditorSystemsFixture<MeasurementEditorSystemsMoveMP> {
protected:
    void TearDown() override
    {
        // The sample rows are not among the rows a kept server demo puts
        // back: the next test makes the demo again.
        if (!Connection.isEmpty()) ForgetServerDemo();
        MesEditorSystemsFixture::TearDown();
    }

    // The INVID of sample N of the borehole of that location INVID.
    static QString Sample(const QString& Location, int N)
    {
        const TQuarvoInvid l = TQuarvoInvid::Parse(Location);
        return TQuarvoInvid(l.ProjectID(), l.LocationID(), QuarvoDemoSampleInvType, N).Text();
    }
    QSqlDatabase SecondLink()
    {
        if (!Second) Second = OpenSecond(Db().Settings()->ConnectionString());
        return QSqlDatabase::database(Second->YDODatabase()->QtConnectionName(), false);
    }
    // The rows of the sample table (or the register) of an INVID:
    // "LOCID/RECID/INVZBEG".
    QStringList SampleRows(const QString& INVID, const QString& Table = QuarvoDemoSampleTable)
    {
        QSqlQuery q(SecondLink());
        q.prepare(
            QStringLiteral("SELECT LOCID, RECID, INVZBEG FROM %1 WHERE INVID = ? ORDER BY RECID")
                .arg(Second->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + Table)));
        q.addBindValue(INVID);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1/%2/%3")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toDouble());
        return rows;
    }
    // The laboratory records of an INVID and those in the register.
    std::pair<int, int> LabRecords(const QString& INVID)
    {
        return {int(Stored(QuarvoDemoLaboratoryType, INVID, QStringLiteral("WC")).size()),
                RegisterRows(INVID)};
    }
    int RegisterRows(const QString& INVID)
    {
        QSqlQuery q(SecondLink());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE INVID = ?")
                      .arg(Second->SQL_GetTableName(QStringLiteral("MESREG"))));
        q.addBindValue(INVID);
        EXPECT_TRUE(q.exec());
        return q.next() ? q.value(0).toInt() : -1;
    }
    qint32 MaxRecID(qint32 LocationID)
    {
        QSqlQuery q(SecondLink());
        q.prepare(QStringLiteral("SELECT MAX(RECID) FROM %1 WHERE LOCID = ?")
                      .arg(Second->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") +
                                                                             QuarvoDemoSampleTable)));
        q.addBindValue(LocationID);
        EXPECT_TRUE(q.exec());
        return q.next() ? q.value(0).toInt() : -1;
    }
    // A measuring-point query of the demo project over the samples, its
    // node below the project's measuring-points folder, run.
    TYOMDB_MesQuery* SampleQuery()
    {
        TYOMDB_MesQuery* levels = LevelsQuery();
        TYOMDB_MesPoints* folder = levels ? levels->GetMesPointsNode() : nullptr;
        if (!folder) return nullptr;
        QString pool;
        TYClass_PrjDefItems* items = folder->GetObjectPrjDefs(pool);
        QString prefix = Db().YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
        prefix.chop(QStringLiteral("_LOC_LOCREG").size());
        QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->InitInvTypeQuery(QuarvoDemoSampleInvType, mprt_PrbReg, prefix);
        query->SetQueryName(QStringLiteral("Samples"));
        TYClass_PrjDefItem* item = QUERY_AddQuery(Db(), query.get(), pool, items);
        if (!item) return nullptr;
        TYOMDB_MesQuery* node = AddMesQueryKnoten(*folder, item, nullptr, -1);
        if (node) node->TreeViewUI_ExpandNode(false);
        return node;
    }
    static TYOMDB_MesPoint* PointOf(TYOMDB_MesQuery& Query, const QString& INVID)
    {
        for (int i = 0; i < Query.Count(); ++i)
            if (auto* p = dynamic_cast<TYOMDB_MesPoint*>(Query.AtQuarvo(i)); p && p->INV_ID() == INVID)
                return p;
        return nullptr;
    }
    template <class T>
    std::unique_ptr<T> Form(TYOM_Elementar* Node)
    {
        auto form = std::make_unique<T>();
        form->YOMDB_Databases = Databases;
        form->SetYOMClass(Node);
        form->Initialize();
        return form;
    }
    // The stored query definition of the node, read again.
    QStringList StoredSelections(TYOMDB_MesQuery& Node)
    {
        QStringList names;
        TYClass_Database* db = nullptr;
        TYClass_PrjDefItem* item = nullptr;
        TYClass_PrjDefItems* items = nullptr;
        QString pool;
        if (!Node.GetObjectPrjDefInfo(db, item, items, pool)) return names;
        QuarvoPtr<TYClass_PrjDefItem> fresh = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
        fresh->SetObj_Ident(item->Obj_Ident());
        QUERY_LoadData(Db(), pool, fresh.get(), QString());
        TYClass_YQQuery* query = fresh->Obj_Data();
        for (int i = 0; query && i < query->QuerySelections()->Count(); ++i)
            names << query->QuerySelections()->PreSelectionAt(i)->SelectionName();
        return names;
    }
};

}  // namespace

// Demo 2's first sample onto Demo 1's first: the target's rows and its
// laboratory records go, Demo 1's other samples keep theirs, the moved rows
// take Demo 1's location with the next free RECID.
TEST_F(MeasurementEditorSystemsMoveMP, ASampleTakesOverTheTargetAndOnlyTheTargetsDataGo)
{
    const QString source = Sample(Demo2, 1);
    const QString target = Sample(Demo1, 1);
    ASSERT_EQ(LabRecords(target), std::make_pair(1, 1));
    ASSERT_EQ(SampleRows(source).size(), 1);
    const qint32 demo1 = TQuarvoInvid::Parse(Demo1).LocationID();
    const qint32 freeRec = MaxRecID(demo1) + 1;
    const TMoveMPCheck check = CheckMeasuringPointMove(Db(), source, target);
    ASSERT_EQ(check.Message, 0);
    QList<quint16> steps;
    MoveMeasuringPoint(Db(), source, target, [&](quint16 S) { steps << S; });
    EXPECT_EQ(steps, (QList<quint16>{7643, 7644, 7645, 7646}));
    EXPECT_EQ(SampleRows(source), QStringList());
    EXPECT_EQ(SampleRows(target), QStringList{QStringLiteral("%1/%2/1").arg(demo1).arg(freeRec)})
        << "Demo 2's sample (from 1.00 m) in Demo 1's location";
    EXPECT_EQ(SampleRows(target, QStringLiteral("PRBREG")).size(), 1);
    // The target's water content went; its one register row is the moved
    // sample's own grain-size record, which follows it.
    EXPECT_EQ(LabRecords(target), std::make_pair(0, 1));
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(LabRecords(Sample(Demo1, n)), std::make_pair(1, 1))
            << "sibling sample " << n << " keeps its record";
}

// A sample with records onto another: the records follow under the
// target's INVID; a failure after the delete leaves both as they were.
TEST_F(MeasurementEditorSystemsMoveMP, TheRecordsFollowAndAFailureBetweenDeleteAndUpdateChangesNothing)
{
    const QString source = Sample(Demo1, 2);
    const QString target = Sample(Demo2, 1);
    const QStringList sourceRows = SampleRows(source);
    const QStringList targetRows = SampleRows(target);
    EXPECT_THROW(MoveMeasuringPoint(Db(), source, target,
                                    [](quint16 S) {
                                        if (S == 7645) throw EQuarvoError::CreateRes(1044);
                                    }),
                 EQuarvoError);
    EXPECT_EQ(SampleRows(source), sourceRows);
    EXPECT_EQ(SampleRows(target), targetRows);
    EXPECT_EQ(LabRecords(source), std::make_pair(1, 1));
    EXPECT_EQ(SampleRows(target, QStringLiteral("PRBREG")).size(), 1);

    MoveMeasuringPoint(Db(), source, target);
    EXPECT_EQ(SampleRows(source), QStringList());
    ASSERT_EQ(SampleRows(target).size(), 1);
    EXPECT_TRUE(SampleRows(target).first().endsWith(sourceRows.first().section(u'/', 2)))
        << "the source's sample depth under the target's INVID";
    EXPECT_EQ(LabRecords(source), std::make_pair(0, 0));
    EXPECT_EQ(LabRecords(target), std::make_pair(1, 1)) << "Demo 1's second sample's record under the target";
    EXPECT_EQ(LabRecords(Sample(Demo1, 3)), std::make_pair(1, 1));
}

// The checks: objects, mixed kinds, unknown kinds; an INVID that is none.
TEST_F(MeasurementEditorSystemsMoveMP, TheChecksRefuseObjectsMixedAndUnknownKinds)
{
    auto* filters =
        MeasurementDescriptionOf(Db())->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    filters->SetDescriptor(QStringLiteral("FLT"));
    filters->SetOptions(mprt_FilReg);
    const TQuarvoInvid demo1 = TQuarvoInvid::Parse(Demo1);
    const QString filter =
        TQuarvoInvid(demo1.ProjectID(), demo1.LocationID(), QStringLiteral("FLT"), 1).Text();
    const QString unknown =
        TQuarvoInvid(demo1.ProjectID(), demo1.LocationID(), QStringLiteral("XXX"), 1).Text();
    const struct {
        QString Source, Target;
        qint32 Message;
    } cases[] = {
        {Demo1, Demo2, 7638},
        {Sample(Demo1, 1), Demo2, 7638},
        {filter, Sample(Demo2, 1), 7639},
        {unknown, Sample(Demo2, 1), -1},
        {Sample(Demo1, 1), Sample(Demo2, 2), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckMeasuringPointMove(Db(), c.Source, c.Target).Message, c.Message)
            << c.Source.toStdString() << " -> " << c.Target.toStdString();
    EXPECT_THROW(MEASUREMENTS_ChangeINVID(Db(), QStringLiteral("x' OR '1'='1"), Demo2), EQuarvoError);
    EXPECT_THROW(MEASUREMENTS_DeleteINVID(Db(), QStringLiteral("%")), EQuarvoError);
}

// The window: the current point, the others by name with their INVIDs; a
// refusal keeps the window open and changes nothing; OK after the
// question moves and refreshes the query.
TEST_F(MeasurementEditorSystemsMoveMP, TheWindowListsTheOtherPointsAndMovesOnOK)
{
    TYOMDB_MesQuery* levels = LevelsQuery();
    ASSERT_NE(levels, nullptr);
    ScriptedDialogs* d = &Dialogs;
    {
        auto form = Form<TFrmMoveMP>(MesPoint(QStringLiteral("Demo 1")));
        ASSERT_TRUE(form->PrepareNode());
        EXPECT_EQ(form->CurrentName->text(), QStringLiteral("Demo 1"));
        ASSERT_EQ(form->Targets->count(), 2);
        EXPECT_EQ(form->Targets->item(0)->data(Qt::UserRole).toString().left(10), Demo2.left(10));
        EXPECT_TRUE(form->BtnOK->isEnabled());
        form->BtnOKClick();
        EXPECT_EQ(d->Count(GetResString(7638)), 1) << "objects are not moved";
        EXPECT_EQ(form->result(), 0) << "the window stays open";
    }
    TYOMDB_MesQuery* samples = SampleQuery();
    ASSERT_NE(samples, nullptr);
    const QString source = Sample(Demo1, 3);
    auto form = Form<TFrmMoveMP>(PointOf(*samples, source));
    ASSERT_TRUE(form->PrepareNode());
    const QString target = Sample(Demo2, 2);
    for (int i = 0; i < form->Targets->count(); ++i)
        if (form->Targets->item(i)->data(Qt::UserRole).toString() == target) form->Targets->setCurrentRow(i);
    ASSERT_EQ(form->Targets->currentItem()->data(Qt::UserRole).toString(), target);
    d->Answers = {mrCancel};
    form->BtnOKClick();
    EXPECT_EQ(LabRecords(source), std::make_pair(1, 1)) << "Cancel on 7642 moves nothing";
    d->Answers = {mrOk};
    form->BtnOKClick();
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
    EXPECT_EQ(LabRecords(target), std::make_pair(1, 1));
    EXPECT_EQ(d->Count(QStringLiteral("was sucessfully moved")), 1);
    EXPECT_EQ(PointOf(*samples, source), nullptr) << "the query ran again without the moved point";
}

// A query whose only point is the node: nothing to choose, OK disabled.
TEST_F(MeasurementEditorSystemsMoveMP, AOnePointQueryHasNoTargets)
{
    TYOMDB_MesQuery* levels = LevelsQuery();
    ASSERT_NE(levels, nullptr);
    TYClass_YQQuery* query = levels->ExecutedObjectQueryNeeded();
    ASSERT_NE(query, nullptr);
    // The result keeps Demo 1's point only.
    for (int i = query->ObjectCount() - 1; i >= 0; --i)
        if (query->ObjectAt(i)->INVID() != Demo1) query->QueryResult()->Objects()->AtFree(i);
    auto form = Form<TFrmMoveMP>(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_TRUE(form->PrepareNode());
    EXPECT_EQ(form->Targets->count(), 0);
    EXPECT_FALSE(form->BtnOK->isEnabled());
}

// New, edited, duplicated and deleted: each stored in the definition, the
// tree changed after it; deleting selects the query node.
TEST_F(MeasurementEditorSystemsMoveMP, SelectionsAreStoredAndTheTreeFollows)
{
    TYOMDB_MesQuery* levels = LevelsQuery();
    ASSERT_NE(levels, nullptr);
    auto add = Form<TFuncDBCreateEditSelection>(levels);
    add->MIdent = CWT_AddSelection;
    ASSERT_TRUE(add->PrepareNode());
    QString caption;
    add->EditSelection = [&](TY_Quarvo* S, const QString& C) {
        caption = C;
        EXPECT_EQ(static_cast<TYClass_PreSelection*>(S)->SelectionName(), GetResString(7252));
        static_cast<TYClass_PreSelection*>(S)->SetSelectionName(QStringLiteral("Deep points"));
        return true;
    };
    bool focus = true;
    add->ExecuteModalOK(focus);
    EXPECT_EQ(caption, GetResString(7252));
    ASSERT_NE(add->AddedNode, nullptr);
    EXPECT_EQ(StoredSelections(*levels), QStringList{QStringLiteral("Deep points")});

    auto edit = Form<TFuncDBCreateEditSelection>(add->AddedNode);
    ASSERT_TRUE(edit->PrepareNode());
    edit->EditSelection = [&](TY_Quarvo* S, const QString& C) {
        caption = C;
        static_cast<TYClass_PreSelection*>(S)->SetSelectionName(QStringLiteral("Shallow points"));
        return true;
    };
    edit->ExecuteModalOK(focus);
    EXPECT_EQ(caption, GetResString(7261));
    EXPECT_EQ(add->AddedNode->PSelection->SelectionName(), QStringLiteral("Shallow points"));
    edit->EditSelection = [](TY_Quarvo* S, const QString&) {
        static_cast<TYClass_PreSelection*>(S)->SetSelectionName(QStringLiteral("Cancelled"));
        return false;
    };
    edit->ExecuteModalOK(focus);
    EXPECT_EQ(StoredSelections(*levels), QStringList{QStringLiteral("Shallow points")})
        << "Cancel stores nothing";

    auto duplicate = Form<TDuplicateSelection>(add->AddedNode);
    ASSERT_TRUE(duplicate->PrepareNode());
    duplicate->ExecuteModalOK(focus);
    ASSERT_NE(duplicate->AddedNode, nullptr);
    EXPECT_EQ(StoredSelections(*levels),
              (QStringList{QStringLiteral("Shallow points"), QStringLiteral("Shallow points")}));

    const int children = levels->Count();
    auto remove = Form<TFrmDeleteSelection>(duplicate->AddedNode);
    ASSERT_TRUE(remove->PrepareNode());
    EXPECT_EQ(remove->SelectionName->text(), QStringLiteral("Shallow points"));
    remove->ExecuteModalOK(focus);
    EXPECT_EQ(levels->Count(), children - 1);
    EXPECT_EQ(StoredSelections(*levels), QStringList{QStringLiteral("Shallow points")});
    EXPECT_EQ(levels->ExecutedObjectQueryNeeded()->QuerySelections()->Count(), 1);
}

// The manager on the demo's database node: its data types sorted by name in
// the dialog, "ConfirmSysConfig" 1 even when switched off before; a
// database that is read only refuses.
TEST_F(MeasurementEditorSystemsMoveMP, TheDataTypeManagerOpensTheDatabasesDataTypes)
{
    RegWriteInteger(DataTypeManagerRegistryKey, QString(), DataTypeManagerConfirmSysConfig, 0);
    auto form = Form<TFunc_DBDataTypeManager>(DemoNode);
    ASSERT_TRUE(form->PrepareNode());
    QStringList shown;
    QString caption;
    form->EditDataTypes = [&](TY_Quarvo* Types, const QString& C) {
        caption = C;
        auto* types = static_cast<TYClass_MeasurementDataTypes*>(Types);
        for (int i = 0; i < types->Count(); ++i)
            shown << types->DataType(i)->StoredDisplayName();
        // An edit in memory that the database never saw (as a frame's
        // failed write would leave it): the close reads the description again.
        types->DataType(0)->SetDescriptor(QStringLiteral("ZZ9"));
        return true;
    };
    bool focus = false;
    form->ExecuteModalOK(focus);
    EXPECT_TRUE(focus);
    const auto* reread = MeasurementDescriptionOf(*DemoNode->GetDatabase());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->DATATYPE_COMPLEX_FindDataType(QStringLiteral("ZZ9")), nullptr);
    EXPECT_EQ(reread->DataTypes()->Count(), shown.size());
    EXPECT_EQ(caption, GetResString(6208));
    EXPECT_GE(shown.size(), 3);
    QStringList sorted = shown;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(shown, sorted);
    EXPECT_EQ(RegReadInteger(DataTypeManagerRegistryKey, QString(), DataTypeManagerConfirmSysConfig, -1), 1);

    EXPECT_FALSE(Form<TFunc_DBDataTypeManager>(LevelsQuery())->PrepareNode()) << "only on a database node";

    // A database without the object register holds no project.
    Db().YDODatabase()->ExecuteSQL(QStringLiteral("DROP TABLE ") +
                                   Db().SQL_GetTableName(QStringLiteral("LOCREG")));
    ASSERT_TRUE(Db().INFO_IsEmptyDatabase());
    EXPECT_FALSE(Form<TFunc_DBDataTypeManager>(DemoNode)->PrepareNode());
    EXPECT_EQ(Dialogs.Count(GetResString(7625)), 1);
}

// A filter with two casing rows (two tubes) onto a filter with one: the
// rows keep apart, each its own free RECID; the first tube takes the
// target's former TOURID, the second a free one. Onto a filter without a
// casing row the tubes keep their numbers.
TEST_F(MeasurementEditorSystemsMoveMP, CasingRowsKeepDistinctRecordsAndTubes)
{
    auto* filters =
        MeasurementDescriptionOf(Db())->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    filters->SetDescriptor(QStringLiteral("FLT"));
    filters->SetOptions(mprt_FilReg);
    TYDOBASDatabase& link = *Db().YDODatabase();
    const QString casing = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + QuarvoDemoPipeTable);
    // The demo's pipes are an object's; these casing rows belong to filters.
    link.ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD INVID VARCHAR(16)").arg(casing));
    const TQuarvoInvid d1 = TQuarvoInvid::Parse(Demo1);
    const TQuarvoInvid d2 = TQuarvoInvid::Parse(Demo2);
    const QString source = TQuarvoInvid(d1.ProjectID(), d1.LocationID(), QStringLiteral("FLT"), 1).Text();
    const QString target = TQuarvoInvid(d2.ProjectID(), d2.LocationID(), QStringLiteral("FLT"), 1).Text();
    const QString bare = TQuarvoInvid(d2.ProjectID(), d2.LocationID(), QStringLiteral("FLT"), 2).Text();
    auto row = [&](const TQuarvoInvid& Location, int RecID, const QString& INVID, int Tour) {
        link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, TOURID) "
                                       "VALUES (:P, :L, :R, :I, :T)")
                            .arg(casing),
                        {{QStringLiteral("P"), Location.ProjectID()},
                         {QStringLiteral("L"), Location.LocationID()},
                         {QStringLiteral("R"), RecID},
                         {QStringLiteral("I"), INVID},
                         {QStringLiteral("T"), Tour}});
    };
    row(d1, 100, source, 1);
    row(d1, 101, source, 2);
    row(d2, 50, target, 3);
    auto rows = [&](const QString& INVID) {
        QSqlQuery q(SecondLink());
        q.prepare(QStringLiteral("SELECT LOCID, RECID, TOURID FROM %1 WHERE INVID = ? ORDER BY RECID")
                      .arg(Second->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") +
                                                                             QuarvoDemoPipeTable)));
        q.addBindValue(INVID);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList all;
        while (q.next())
            all << QStringLiteral("%1/%2/%3")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toInt());
        return all;
    };
    auto freeRec = [&](qint32 Location) {
        return link.GetFreeID(casing, QStringLiteral("RECID"), QStringLiteral("LOCID = :L"),
                              {{QStringLiteral("L"), Location}});
    };
    ASSERT_EQ(CheckMeasuringPointMove(Db(), source, target).Message, 0);
    // The target's own row goes first: the next free RECID of the others.
    const qint32 next =
        link.GetFreeID(casing, QStringLiteral("RECID"), QStringLiteral("LOCID = :L AND INVID IS NULL"),
                       {{QStringLiteral("L"), d2.LocationID()}});
    MoveMeasuringPoint(Db(), source, target);
    EXPECT_EQ(rows(source), QStringList());
    EXPECT_EQ(rows(target), (QStringList{QStringLiteral("%1/%2/3").arg(d2.LocationID()).arg(next),
                                         QStringLiteral("%1/%2/4").arg(d2.LocationID()).arg(next + 1)}));

    const qint32 bareNext = freeRec(d2.LocationID());
    MoveMeasuringPoint(Db(), target, bare);
    EXPECT_EQ(rows(bare), (QStringList{QStringLiteral("%1/%2/3").arg(d2.LocationID()).arg(bareNext),
                                       QStringLiteral("%1/%2/4").arg(d2.LocationID()).arg(bareNext + 1)}))
        << "no casing row at the target: the tubes keep their numbers";
}

// A store the database refuses: the selection stays in the query and in
// the tree, and the error passes up.
TEST_F(MeasurementEditorSystemsMoveMP, ARefusedStoreLeavesTheSelection)
{
    TYOMDB_MesQuery* levels = LevelsQuery();
    ASSERT_NE(levels, nullptr);
    auto add = Form<TFuncDBCreateEditSelection>(levels);
    add->MIdent = CWT_AddSelection;
    ASSERT_TRUE(add->PrepareNode());
    add->EditSelection = [](TY_Quarvo*, const QString&) { return true; };
    bool focus = true;
    add->ExecuteModalOK(focus);
    ASSERT_NE(add->AddedNode, nullptr);
    const int children = levels->Count();
    auto remove = Form<TFrmDeleteSelection>(add->AddedNode);
    ASSERT_TRUE(remove->PrepareNode());
    Db().YDODatabase()->ExecuteSQL(QStringLiteral("DROP TABLE ") +
                                   Db().SQL_GetTableName(QStringLiteral("PRJDEFS")));
    EXPECT_THROW(remove->ExecuteModalOK(focus), std::exception);
    EXPECT_EQ(levels->Count(), children);
    EXPECT_EQ(levels->ExecutedObjectQueryNeeded()->QuerySelections()->Count(), 1);
    EXPECT_NE(add->AddedNode->PSelection, nullptr);
    auto again = Form<TFuncDBCreateEditSelection>(levels);
    again->MIdent = CWT_AddSelection;
    ASSERT_TRUE(again->PrepareNode());
    again->EditSelection = [](TY_Quarvo*, const QString&) { return true; };
    EXPECT_THROW(again->ExecuteModalOK(focus), std::exception);
    EXPECT_EQ(levels->ExecutedObjectQueryNeeded()->QuerySelections()->Count(), 1)
        << "the new one taken out again";
    EXPECT_EQ(levels->Count(), children);
}

// Another method window shown: the move does not start (2570).
TEST_F(MeasurementEditorSystemsMoveMP, AnotherOpenMethodRefusesTheMove)
{
    Open(MesPoint(QStringLiteral("Demo 2")));
    auto form = Form<TFrmMoveMP>(MesPoint(QStringLiteral("Demo 1")));
    EXPECT_FALSE(form->PrepareNode());
    EXPECT_EQ(Dialogs.Count(GetResString(2570).left(30)), 1);
}
