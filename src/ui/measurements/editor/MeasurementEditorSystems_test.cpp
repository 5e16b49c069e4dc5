// The record grid of the measurement editor writing to the system under test
// (SQLite on a new file, once more on every database server of the test
// set-up as quarvo_uimeasurements_<system>): a typed value posted by the row
// change and read by a second connection, an edit undone, a new record
// saved, three records deleted of which one is write-protected, a new record
// deleted before it was ever stored, a post the database refuses, and a
// master's edit cancelled with its parts calculated again.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "core/EQuarvoError.h"
#include "data/database/TYDOLogger.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "ui/measurements/editor/TQuarvoMesdataTimeLineRuler.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>

using namespace MesEditorTest;

namespace {

const auto* const MesEditorEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class MeasurementEditorSystems : public MesEditorSystemsFixture<MeasurementEditorSystems> {
protected:
    // The parts' values follow their master's depth.
    void AdjustDescription(TYClass_MeasurementDescription& D) override
    {
        MesEditorSystemsFixture::AdjustDescription(D);
        TYClass_MeasurementDataType* part = D.DATATYPE_COMPLEX_FindDataType(QStringLiteral("TS1"));
        auto* formula = part->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        formula->SetName(QStringLiteral("depth"));
        formula->SetFormula(QStringLiteral("$TC1:DEPTH$*10"));
        formula->SetDestination(QStringLiteral("VAL"));
        formula->SetActive(true);
        formula->SetOverwrite(true);
    }
    // The editor on Demo 1's measuring point, in edit mode.
    TMES_Editor* Editing()
    {
        TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
        EXPECT_EQ(Rows(*e), 24);
        Click(*e, 102);
        EXPECT_TRUE(e->IsInEditMode());
        return e;
    }
    // The record of a view row.
    static TYClass_Record* RecordOf(TMES_Editor& E, int Row)
    {
        return E.EditGrid()->QuarvoRootLevelView()->RecordOfViewRow(Row);
    }
    static void Down(TMES_Editor& E)
    {
        QTest::keyClick(E.EditGrid()->QuarvoRootLevelView()->TableView(), Qt::Key_Down);
        Turn();
    }
};

}  // namespace

// Typed, posted by the row change, read by a second connection; another
// value typed and undone leaves the database and the cell as they were.
TEST_F(MeasurementEditorSystems, ATypedLevelIsStoredAndAnUndoneOneIsNot)
{
    TMES_Editor* e = Editing();
    TYClass_Record* record = RecordOf(*e, 1);
    const qint64 smpid = record->GetValue(mrf_SMPID).toLongLong();
    QWidget* editor = Type(*e, 1, "WLEVEL", QStringLiteral("12,5"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    Down(*e);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(Stored().at(smpid).Level.toDouble(), 12.5);

    editor = Type(*e, 1, "WLEVEL", QStringLiteral("13"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    Dialogs.Answers = {mrYes};
    Click(*e, 104);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("All changes in the current data record will be lost!")), 1);
    EXPECT_FALSE(e->IsInEditMode()) << "the undo ends the edit";
    EXPECT_DOUBLE_EQ(Stored().at(smpid).Level.toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(record->GetValueReal(View(*e)->QuarvoTable()->FindFieldIndex(QStringLiteral("WLEVEL"))),
                     12.5);
    EXPECT_EQ(Stored().size(), 24u);
}

// Declining the question keeps the typed value for a later post.
TEST_F(MeasurementEditorSystems, DecliningTheUndoKeepsTheEdit)
{
    TMES_Editor* e = Editing();
    const qint64 smpid = RecordOf(*e, 2)->GetValue(mrf_SMPID).toLongLong();
    const QString before = Stored().at(smpid).Level;
    QWidget* editor = Type(*e, 2, "WLEVEL", QStringLiteral("48"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    Dialogs.Answers = {mrNo};
    Click(*e, 104);
    EXPECT_TRUE(e->IsInEditMode());
    EXPECT_EQ(Stored().at(smpid).Level, before);
    Click(*e, 103);
    EXPECT_DOUBLE_EQ(Stored().at(smpid).Level.toDouble(), 48.0);
    EXPECT_TRUE(e->IsInEditMode()) << "saving keeps the edit mode";
}

TEST_F(MeasurementEditorSystems, ANewRecordIsStoredForTheMeasuringPoint)
{
    TMES_Editor* e = Editing();
    Click(*e, 122);
    TQuarvoCxTableView* view = View(*e);
    TYClass_Record* added = view->FocusedQuarvoRecord();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetValue(mrf_INVID), Demo1) << "the node's point";
    const int row = view->ViewRowOf(added);
    for (const auto& [field, text] : {std::pair{"SMPDATE", "15.01.2026"}, std::pair{"WLEVEL", "49,9"}}) {
        QWidget* editor = Type(*e, row, field, QString::fromLatin1(text));
        ASSERT_NE(editor, nullptr) << field;
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    }
    QList<std::pair<int, qint64>> codes;
    SetQuarvoMainMessageReceiver([&](const TQuarvoMainMessage& M) { codes.append({M.Code, M.Param}); });
    Click(*e, 103);
    QCoreApplication::sendPostedEvents();
    SetQuarvoMainMessageReceiver(nullptr);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join(QStringLiteral(" // ")).toStdString();
    // The other windows hear that object data changed.
    EXPECT_TRUE(codes.contains(std::pair<int, qint64>{4, CWT_MESEditor}));
    EXPECT_TRUE(e->ChangedObjects().isEmpty()) << "told, the list is empty again";
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 25u);
    const qint64 smpid = added->GetValue(mrf_SMPID).toLongLong();
    ASSERT_TRUE(stored.count(smpid));
    EXPECT_DOUBLE_EQ(stored.at(smpid).Level.toDouble(), 49.9);
    EXPECT_EQ(stored.at(smpid).INVID, Demo1);
}

// Of three selected records one is approved (write-protected): two go,
// and the user is told of the one.
TEST_F(MeasurementEditorSystems, AWriteProtectedRecordIsNotDeleted)
{
    TMES_Editor* e = Editing();
    TQuarvoCxTableView* view = View(*e);
    ASSERT_EQ(Cell(*e, 0, "REMARK"), QStringLiteral("approved"));
    QItemSelectionModel* selection = view->TableView()->selectionModel();
    QAbstractItemModel* model = view->TableView()->model();
    selection->clearSelection();
    for (int row : {0, 1, 2})
        selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const qint64 kept = RecordOf(*e, 0)->GetValue(mrf_SMPID).toLongLong();
    Dialogs.Answers = {mrYes};
    Click(*e, 124);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("You are about to delete 3 record(s).")), 1);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("1 data records are write protected and were not deleted.")), 1);
    const auto stored = Stored();
    EXPECT_EQ(stored.size(), 22u);
    EXPECT_TRUE(stored.count(kept));
    EXPECT_EQ(Rows(*e), 22);
    // Declining the question deletes nothing.
    selection->select(model->index(3, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Dialogs.Answers = {mrNo};
    Click(*e, 124);
    EXPECT_EQ(Stored().size(), 22u);
}

// A record still being inserted has no row in the database: deleting it
// touches none, and the record it was made after stays.
TEST_F(MeasurementEditorSystems, DeletingARecordBeingInsertedTouchesNoStoredRow)
{
    TMES_Editor* e = Editing();
    TQuarvoCxTableView* view = View(*e);
    view->SetFocusedQuarvoRecordIndex(5);
    const auto before = Stored();
    Click(*e, 122);
    ASSERT_EQ(Rows(*e), 25);
    TYClass_Record* added = view->FocusedQuarvoRecord();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->GetValue(mrf_SMPID).isEmpty());
    Dialogs.Answers = {mrYes};
    Click(*e, 124);
    EXPECT_EQ(Rows(*e), 24);
    const auto after = Stored();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [smpid, record] : before)
        EXPECT_EQ(after.at(smpid).Level, record.Level);
    // The editor's own check of a record never stored, as any other path asks it.
    bool allow = false;
    QuarvoPtr<TYClass_Record> fresh = TY_Quarvo::CreateRoot<TYClass_Record>();
    fresh->SetValue(mrf_INVID, Demo1);
    fresh->SetValue(mrf_SMPID, QString::number(before.begin()->first));
    fresh->SetRecordState(trst_new);
    e->GGrid_OnBeforeDeleteRecord(view, fresh.get(), allow);
    EXPECT_TRUE(allow);
    EXPECT_EQ(Stored().size(), before.size()) << "a new record's copied SMPID deletes nothing";
}

// The database refuses the post: its message is shown, the record stays
// being edited with the typed value, and the page cannot be left.
TEST_F(MeasurementEditorSystems, APostTheDatabaseRefusesKeepsTheRecordBeingEdited)
{
    TMES_Editor* e = Editing();
    TYClass_Record* record = RecordOf(*e, 3);
    QWidget* editor = Type(*e, 3, "WLEVEL", QStringLiteral("47"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    // Another user removed the parameter from the data type meanwhile.
    ForgetServerDemo();
    if (!Second) Second = OpenSecond(Db().Settings()->ConnectionString());
    MEASUREMENTS_DropDataTypeFields(
        *Second, MeasurementDescriptionOf(*Second)->DATATYPE_ROOT_FindDataType(QuarvoDemoWaterLevelType),
        {QStringLiteral("WLEVEL")});
    Click(*e, 103);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(e->EditGrid()->State_EditModified());
    EXPECT_DOUBLE_EQ(record->GetValueReal(View(*e)->QuarvoTable()->FindFieldIndex(QStringLiteral("WLEVEL"))),
                     47.0);
    EXPECT_FALSE(Tabs(*e)->RequestIndex(1));
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QuarvoDemoWaterLevelType);
    EXPECT_TRUE(e->IsInEditMode());
}

// A master's typed depth recalculates its stored parts at once; cancelling
// the edit calculates them again from the depth as it was.
TEST_F(MeasurementEditorSystems, CancellingAMasterEditRecalculatesItsParts)
{
    RegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QString(), QStringLiteral("LastDataType"),
                   QStringLiteral("TC1"));
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_NE(e->ActiveDataType(), nullptr);
    ASSERT_EQ(e->ActiveDataType()->Descriptor(), QStringLiteral("TC1"));
    Click(*e, 102);
    const auto parts = [this] {
        QList<double> values;
        for (const auto& [smpid, record] : Stored(QStringLiteral("TS1"), Demo1, QStringLiteral("VAL")))
            values << record.Level.toDouble();
        return values;
    };
    ASSERT_EQ(parts(), (QList<double>{10, 20}));
    QWidget* editor = Type(*e, 0, "DEPTH", QStringLiteral("2,5"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(parts(), (QList<double>{25, 25})) << "the typed depth";
    Dialogs.Answers = {mrYes};
    Click(*e, 104);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(parts(), (QList<double>{15, 15})) << "the depth as it was";
    EXPECT_DOUBLE_EQ(
        Stored(QStringLiteral("TC1"), Demo1, QStringLiteral("DEPTH")).begin()->second.Level.toDouble(), 1.5);
}

// The time ruler over Demo 1's 24 monthly levels: its left handle dragged to
// the last six months reloads once, at the release, and reads six records
// by their range from the system.
TEST_F(MeasurementEditorSystems, TheRulerDraggedToTheLastSixMonthsLoadsTheirRecords)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_EQ(Rows(*e), 24);
    TQuarvoMesdataTimeLineRuler* ruler = e->ActivePage()->TimeLineRuler;
    ASSERT_TRUE(ruler->isVisibleTo(e));
    TYClass_MesdataDataTypeInfo* info = ruler->DataTypeInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->StatRecordCount, 24);
    EXPECT_EQ(ruler->LoadedRecordCount(), 24);
    EXPECT_EQ(ruler->RulerStart(), 0);
    EXPECT_EQ(ruler->RulerEnd(), ruler->TrackLength());
    ASSERT_GT(ruler->TrackLength(), 100);

    double july = 0;
    ASSERT_TRUE(TryEncodeDate(2025, 7, 1, july));
    const int target = ruler->Math().StartPosOf(RulerMinutesOfDate(july));
    StartSQLLog();
    const QString log = TYDOLogger::Instance()->FileName();
    QWidget* handle = ruler->FRulerLeft;
    const auto send = [handle](QEvent::Type Type, int X, Qt::MouseButtons Buttons) {
        const QPointF local(X, 3);
        QMouseEvent event(Type, local, handle->mapToGlobal(local),
                          Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, 5, Qt::LeftButton);
    send(QEvent::MouseMove, 5 + target / 2, Qt::LeftButton);
    send(QEvent::MouseMove, 5 + (target - target / 2), Qt::LeftButton);
    EXPECT_EQ(Rows(*e), 24) << "no reload during the drag";
    send(QEvent::MouseButtonRelease, 5, Qt::NoButton);
    Turn();
    TYDOLogger::Stop();

    EXPECT_EQ(ruler->RulerStart(), target);
    EXPECT_EQ(Rows(*e), 6);
    EXPECT_EQ(ruler->LoadedRecordCount(), 6);
    EXPECT_EQ(ruler->FRulerLabelCount->text(), QStringLiteral("6"));
    QStringList days;
    for (int r = 0; r < Rows(*e); ++r)
        days << DateToDMYStr(RecordOf(*e, r)->GetValueDate(mrf_SMPDATE));
    days.sort();
    EXPECT_EQ(days, (QStringList{"15.07.2025", "15.08.2025", "15.09.2025", "15.10.2025", "15.11.2025",
                                 "15.12.2025"}));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    QFile::remove(log);
    EXPECT_EQ(text.count(QStringLiteral("SMPDATE>=:PMIN")), 1) << text.toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}
