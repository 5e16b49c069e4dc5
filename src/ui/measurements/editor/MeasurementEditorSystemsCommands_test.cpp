// The editor's bulk commands writing to the system under test (SQLite on a
// new file, once more on every database server of the test set-up), each
// result read by a second connection: several records from an interval
// file, records of one time stamp combined (and a conflicting one left),
// records moved to another measuring point past a write-protected one, and a
// calculation that stops at the first record its result makes invalid, and
// the work status of all values or of one cell.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/measurements/editor/TMES_EditorDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <set>

using namespace MesEditorTest;

namespace {

// Registered while statics are initialised, because googletest must know its environments before
// RUN_ALL_TESTS starts. Googletest takes ownership of the object, so nothing here may delete it.
const auto* const MesEditorCommandsEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// The tests share one pattern: install MesEditorDialogRunner to fill in the dialog a command will
// open, queue the answers to its questions, click the button by its number, then compare the grid
// with what Stored() reads from the database.
class MeasurementEditorSystemsCommands : public MesEditorSystemsFixture<MeasurementEditorSystemsCommands> {
protected:
    // The TMES_Editor hooks are static members and outlive a test, while the lambdas put into them
    // capture that test's locals by reference. They are cleared before the base class tears down,
    // so no later step or test can call into a dead stack frame.
    void TearDown() override
    {
        MesEditorDialogRunner = nullptr;
        TMES_Editor::ImportMethod = nullptr;
        TMES_Editor::InputLanguageDialog = nullptr;
        TMES_Editor::CodeScanDialog = nullptr;
        MesEditorSystemsFixture::TearDown();
    }
    // Opens Demo 1 and presses 102 to enter edit mode. The checks are EXPECT because googletest's
    // ASSERT macros need a void function; a wrong row count is therefore reported and the test
    // runs on. The tests build on the 24 rows checked here.
    TMES_Editor* Editing()
    {
        TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
        EXPECT_EQ(Rows(*e), 24);
        Click(*e, 102);
        EXPECT_TRUE(e->IsInEditMode());
        return e;
    }
    // Replaces the selection with the given view rows, counted from 0. The model selection is set
    // directly, and each select() call adds to the previous ones, so clearing first is what drops
    // rows selected earlier. Inside this method the parameter hides the fixture's Rows().
    void Select(TMES_Editor& E, std::initializer_list<int> Rows)
    {
        QItemSelectionModel* selection = View(E)->TableView()->selectionModel();
        QAbstractItemModel* model = View(E)->TableView()->model();
        selection->clearSelection();
        for (int row : Rows)
            selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Googletest builds a new fixture object for each test, so every test gets its own directory,
    // which is deleted with the fixture.
    QTemporaryDir Folder;
};

}  // namespace

// The file has three intervals, but choosing index 1 creates two records: A at the start time
// 08:00 and B 15 minutes later at 08:15. The line "60;C" creates none, so the page grows from 24
// to 26 rows.
TEST_F(MeasurementEditorSystemsCommands, SeveralRecordsComeFromAnIntervalFile)
{
    const QString file = Folder.path() + QStringLiteral("/intervals.txt");
    {
        // The block ends the life of the QFile, which flushes and closes it before the dialog
        // reads the same path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0;A\r\n15;B\r\n60;C\r\n");
    }
    TMES_Editor* e = Editing();
    // The runner receives the dialog the clicked command has built and plays the user. The
    // static_cast is unchecked, so the runner must match the command clicked next. Returning false
    // stands for a dialog that was not accepted.
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& add = static_cast<TDlgAddRecords&>(D);
        if (!add.LoadIntervalFile(file)) return false;
        add.CmB_IntervalNames->setCurrentIndex(1);
        add.MEdDatum->setDate(QDate(2026, 3, 1));
        add.MEdUhrzeit->setTime(QTime(8, 0));
        return add.TryAccept();
    };
    Click(*e, 147);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("2 data records were created.")), 1);
    EXPECT_EQ(Rows(*e), 26);
    // Stored() delivers one field per call as Level, keyed by SMPID, so the name, date and time of
    // a record are joined over three maps. at() throws if a record is missing from one of them.
    const auto names = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPNAME"));
    ASSERT_EQ(names.size(), 26u);
    const auto dates = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPDATE"));
    const auto times = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPTIME"));
    QStringList added;
    for (const auto& [smpid, record] : names)
        if (record.Level == QStringLiteral("A") || record.Level == QStringLiteral("B"))
            added << record.Level + QLatin1Char(' ') + dates.at(smpid).Level + QLatin1Char(' ') +
                         times.at(smpid).Level;
    // The map runs in SMPID order, which need not be the order of the names. After sorting, index
    // 0 is A and index 1 is B whatever IDs they got.
    added.sort();
    ASSERT_EQ(added.size(), 2) << added.join(u',').toStdString();
    EXPECT_TRUE(added.at(0).startsWith(QStringLiteral("A 01.03.2026"))) << added.at(0).toStdString();
    EXPECT_TRUE(added.at(0).contains(QStringLiteral("08:00"))) << added.at(0).toStdString();
    EXPECT_TRUE(added.at(1).contains(QStringLiteral("08:15"))) << added.at(1).toStdString();
}

// Three records of one time: two fill each other's gaps and become one, the
// third holds a different level and stays, with 8821.
TEST_F(MeasurementEditorSystemsCommands, RecordsOfOneTimeAreCombinedUnlessTheyConflict)
{
    // Inserted before the editor opens so that the page loads them: 24 + 3 = 27 rows. The same 20
    // in all three calls gives them one time stamp, and the returned IDs show later which records
    // survived.
    const qint64 first = Insert(Db(), QuarvoDemoWaterLevelType, Demo1, 20, {{"WLEVEL", "5"}});
    const qint64 second = Insert(Db(), QuarvoDemoWaterLevelType, Demo1, 20, {{"REMARK", "gap"}});
    const qint64 third = Insert(Db(), QuarvoDemoWaterLevelType, Demo1, 20, {{"WLEVEL", "6"}});
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_EQ(Rows(*e), 27);
    Click(*e, 102);
    QString shown;
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& compact = static_cast<TFrmCompact&>(D);
        compact.BtnRecordsForCompact->click();
        // item(0) is null on an empty list, so the count is tested first. If no group was found,
        // shown stays empty and the check for "(3)" fails with a message instead of a crash.
        if (compact.LBxCompactRecords->count() > 0) shown = compact.LBxCompactRecords->item(0)->text();
        return compact.TryAccept();
    };
    Click(*e, 138);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("(3)"))) << shown.toStdString();
    // Which record heads the group is the load order's (equal time stamps
    // come in any order on a server): one of the two levels took the gap.
    const auto stored = Stored();
    // Two of the three records merge into one, so 27 records become 26.
    EXPECT_EQ(stored.size(), 26u);
    // Each surviving record becomes "level/remark". Converting the level to a number and back
    // drops trailing zeros, so a stored "5.00" still reads "5". If the level 5 record took the
    // remark, the sorted list is "5/gap", "6/"; otherwise it is "5/", "6/gap".
    QStringList left;
    for (qint64 id : {first, second, third})
        if (stored.count(id))
            left << QString::number(stored.at(id).Level.toDouble()) + u'/' + stored.at(id).Remark;
    left.sort();
    EXPECT_TRUE(left == (QStringList{"5/", "6/gap"}) || left == (QStringList{"5/gap", "6/"}))
        << left.join(u',').toStdString();
    EXPECT_EQ(Dialogs.Count(QStringLiteral("2 data records were collated to 1 data records.")), 1);
    EXPECT_EQ(Dialogs.Count(GetResString(8821)), 1);
    EXPECT_EQ(Rows(*e), 26) << "the page was loaded again";
}

// Of three selected records one is write-protected: two move to Demo 2.
TEST_F(MeasurementEditorSystemsCommands, SelectedRecordsMoveToAnotherMeasuringPoint)
{
    TMES_Editor* e = Editing();
    // The numbers below depend on row 0 being the approved, write-protected record among rows 0 to
    // 2. Two of the three can then move: Demo 1 goes from 24 to 22 records and Demo 2 gains two.
    ASSERT_EQ(Cell(*e, 0, "REMARK"), QStringLiteral("approved"));
    const size_t before = Stored(QuarvoDemoWaterLevelType, Demo2).size();
    Select(*e, {0, 1, 2});
    QStringList offered;
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& link = static_cast<TDlg_MesEdit_MesPointLink&>(D);
        for (int i = 0; i < link.MesPointList->count(); ++i)
            offered << link.MesPointList->item(i)->text();
        // indexOf gives -1 when Demo 2 is not offered. The dialog is then left unaccepted, and the
        // assertion after the click prints the names that were offered.
        const int row = int(offered.indexOf(QStringLiteral("Demo 2")));
        if (row < 0) return false;
        link.MesPointList->setCurrentRow(row);
        return link.TryAccept();
    };
    Click(*e, 140);
    EXPECT_FALSE(offered.contains(QStringLiteral("Demo 1"))) << "the own point is no target";
    ASSERT_TRUE(offered.contains(QStringLiteral("Demo 2"))) << offered.join(u',').toStdString();
    EXPECT_EQ(Dialogs.Count(GetResString(2550)), 1);
    EXPECT_EQ(
        Dialogs.Count(QStringLiteral("2 data records were transposed to the measurement point 'Demo 2'.")),
        1);
    EXPECT_EQ(Stored().size(), 22u);
    EXPECT_EQ(Stored(QuarvoDemoWaterLevelType, Demo2).size(), before + 2);
    EXPECT_EQ(Rows(*e), 22);
}

// A single formula adds 1000 to every visible level; the 20th reading is
// marked bad, which an error rule refuses once its level changed: the
// readings before it are written (the approved ones skipped), the 20th is
// restored, and its message and 8853 are shown.
TEST_F(MeasurementEditorSystemsCommands, ACalculationStopsAtTheFirstInvalidRecord)
{
    // The rule is added to the data type's description before the editor is opened on it.
    TYClass_MeasurementDataType* system =
        QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QuarvoDemoWaterLevelType);
    auto* rule = system->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("bad"));
    rule->SetFormula(QStringLiteral("$REMARK$ = 'bad'"));
    rule->SetMessageMacro(QStringLiteral("The reading is bad"));
    rule->SetPlausiType(pt_Error);
    // With pm_UnPlausible the formula describes the forbidden case: a record whose REMARK is 'bad'
    // is refused and all others pass.
    rule->SetPlausiMode(pm_UnPlausible);
    rule->SetPlausiEnabled(true);
    TMES_Editor* e = Editing();
    TQuarvoCxTableView* view = View(*e);
    const int remark = view->QuarvoTable()->FindFieldIndex(QStringLiteral("REMARK"));
    const int level = view->QuarvoTable()->FindFieldIndex(QStringLiteral("WLEVEL"));
    const auto before = Stored();
    // View row 19 is the twentieth reading. The mark is set directly on the loaded record after
    // the stored values were read, so "before" holds the untouched state. Level and ID are kept to
    // check the restore in the grid and in the database.
    TYClass_Record* bad = view->RecordOfViewRow(19);
    bad->SetValue(remark, QStringLiteral("bad"));
    const QString badLevel = bad->GetValue(level);
    const qint64 badID = bad->GetValue(mrf_SMPID).toLongLong();
    // Counts the records the calculation should write: rows 0 to 18 without the approved ones. The
    // assertion on more than 10 keeps the test from passing with hardly any record calculated.
    int expected = 0;
    for (int row = 0; row < 19; ++row)
        if (view->RecordOfViewRow(row)->GetValue(remark) != QStringLiteral("approved")) ++expected;
    ASSERT_GT(expected, 10);
    MesEditorDialogRunner = [](QDialog& D) {
        auto& calc = static_cast<TDlg_MesEdit_CalcFormulas&>(D);
        calc.RBSingleFormula->click();
        for (int i = 0; i < calc.DDDest->count(); ++i)
            if (calc.DDDest->itemText(i).endsWith(QStringLiteral("[WLEVEL]")))
                calc.DDDest->setCurrentIndex(i);
        calc.EDFormula->setText(QStringLiteral("$WLEVEL$+1000"));
        // The readings already hold a level, and the result goes into that same field, so
        // overwriting has to be on.
        calc.CBx_OverWrite->setChecked(true);
        calc.CBx_OnlyComplete->setChecked(false);
        return calc.TryAccept();
    };
    Dialogs.Answers = {mrYes};
    Click(*e, 137);
    // The question names all 24 visible records, including the approved ones and those after the
    // stop. The closing message counts only the records really written.
    EXPECT_EQ(Dialogs.Count(QStringLiteral("The calculation will be performed for 24 data records.")), 1);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("The reading is bad")), 1);
    EXPECT_EQ(Dialogs.Count(GetResString(8853)), 1);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("New values were calculated for %1 data records.").arg(expected)),
              1);
    const auto after = Stored();
    int changed = 0;
    // Levels are compared as numbers, so a different text form of the same value is no change.
    // Each changed record must have gained 1000, and since their number must equal expected, a
    // record written after the twentieth would show up here.
    for (const auto& [smpid, record] : after)
        if (record.Level.toDouble() != before.at(smpid).Level.toDouble()) {
            ++changed;
            EXPECT_NEAR(record.Level.toDouble(), before.at(smpid).Level.toDouble() + 1000, 1e-6);
        }
    EXPECT_EQ(changed, expected);
    EXPECT_DOUBLE_EQ(after.at(badID).Level.toDouble(), before.at(badID).Level.toDouble());
    EXPECT_EQ(bad->GetValue(level), badLevel) << "restored in the grid";

    // Declining the question calculates nothing.
    Dialogs.Answers = {mrNo};
    // The runner is still installed and accepts the formula dialog again, so it is the answer No
    // to the question that stops the command. The comparison is with "after", because the first
    // run's results have to stay.
    Click(*e, 137);
    EXPECT_EQ(Stored().at(badID).Level, after.at(badID).Level);
    int unchanged = 0;
    for (const auto& [smpid, record] : Stored())
        if (record.Level == after.at(smpid).Level) ++unchanged;
    EXPECT_EQ(unchanged, 24);
}

// The calculation's progress window: started once with a step per record
// and a cancel button, stepped per record, stopped once. Cancelled at its
// fifth step, the four readings before it are written (the approved ones
// skipped) and counted in 8832; none after it.
TEST_F(MeasurementEditorSystemsCommands, ACancelledCalculationKeepsTheRecordsBeforeIt)
{
    TMES_Editor* e = Editing();
    TQuarvoCxTableView* view = View(*e);
    const int remark = view->QuarvoTable()->FindFieldIndex(QStringLiteral("REMARK"));
    const auto before = Stored();
    // Collects the IDs of the first four rows that are not approved. The cancel comes at the fifth
    // step, before that record is written, so just these may change.
    std::set<qint64> written;
    for (int row = 0; row < 4; ++row)
        if (TYClass_Record* r = view->RecordOfViewRow(row); r->GetValue(remark) != QStringLiteral("approved"))
            written.insert(r->GetValue(mrf_SMPID).toLongLong());
    ASSERT_FALSE(written.empty());
    MesEditorDialogRunner = [](QDialog& D) {
        auto& calc = static_cast<TDlg_MesEdit_CalcFormulas&>(D);
        calc.RBSingleFormula->click();
        for (int i = 0; i < calc.DDDest->count(); ++i)
            if (calc.DDDest->itemText(i).endsWith(QStringLiteral("[WLEVEL]")))
                calc.DDDest->setCurrentIndex(i);
        calc.EDFormula->setText(QStringLiteral("$WLEVEL$+1000"));
        calc.CBx_OverWrite->setChecked(true);
        calc.CBx_OnlyComplete->setChecked(false);
        return calc.TryAccept();
    };
    // The window is not handed to the editor; it only has to exist while the command runs, so it
    // is created before the click.
    RecordingActionWindow window;
    window.CancelAfter = 5;
    Dialogs.Answers = {mrYes};
    Click(*e, 137);
    EXPECT_EQ(window.Starts, 1);
    EXPECT_EQ(window.Stops, 1);
    EXPECT_EQ(window.Level, 0) << "no level left open";
    EXPECT_EQ(window.Captions, (QList<quint32>{6295}));
    EXPECT_EQ(window.LastMax, 24);
    EXPECT_TRUE(window.LastOptions & ydaOpt_AllowCancel);
    // Four completed steps and the one that cancels give five texts, although the window was
    // started with a maximum of 24.
    EXPECT_EQ(window.Texts.size(), 5);
    EXPECT_EQ(
        Dialogs.Count(QStringLiteral("New values were calculated for %1 data records.").arg(written.size())),
        1);
    // Goes through all stored records: those in "written" must be 1000 higher and the others must
    // be unchanged, so a write too many fails as well as one too few.
    for (const auto& [smpid, record] : Stored())
        EXPECT_NEAR(record.Level.toDouble(),
                    before.at(smpid).Level.toDouble() + (written.count(smpid) ? 1000 : 0), 1e-6)
            << smpid;
}

// On the detail level of a data type with parts the assignment is refused
// with 8809 before any dialog; nothing moves.
TEST_F(MeasurementEditorSystemsCommands, AnAssignmentOnADetailLevelIsRefused)
{
    // The editor opens on the page of the last used data type, so the entry must be written before
    // Open().
    RegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QString(), QStringLiteral("LastDataType"),
                   QStringLiteral("TC1"));
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_NE(e->ActiveDataType(), nullptr);
    ASSERT_EQ(e->ActiveDataType()->Descriptor(), QStringLiteral("TC1"));
    Click(*e, 102);
    TQuarvoCxTableView* root = e->EditGrid()->QuarvoRootLevelView();
    ASSERT_FALSE(root->DetailViews().empty());
    TQuarvoCxTableView* detail = root->DetailViews().front();
    // The refusal depends on which level has the focus, so the detail view is focused explicitly
    // and checked before the click.
    e->EditGrid()->SetFocusedQuarvoTableView(detail);
    ASSERT_EQ(e->EditGrid()->FocusedQuarvoTableView(), detail);
    const auto parts = Stored(QStringLiteral("TS1"), Demo1, QStringLiteral("VAL"));
    ASSERT_FALSE(parts.empty());
    bool asked = false;
    // The assignment is also the return value: the runner notes that a dialog came up and accepts
    // it. A dialog opened by mistake would therefore go through and could move records, which the
    // checks below would notice.
    MesEditorDialogRunner = [&](QDialog&) { return asked = true; };
    Click(*e, 140);
    EXPECT_EQ(Dialogs.Count(GetResString(8809)), 1);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Stored(QStringLiteral("TS1"), Demo1, QStringLiteral("VAL")).size(), parts.size());
}

// The input-language button needs the dialog the program installs: without
// it the button is disabled; the dialog opens at the button's lower right
// corner, and only a reported change renames the pages.
TEST_F(MeasurementEditorSystemsCommands, TheInputLanguageButtonOpensTheInstalledDialog)
{
    TMES_Editor* without = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_NE(without->Button(187), nullptr);
    EXPECT_FALSE(without->Button(187)->isEnabled());
    EXPECT_TRUE(without->Button(187)->toolTip().contains(GetResString(20933)));
    without->hide();

    QList<QPoint> asked;
    bool changed = false;
    TMES_Editor::InputLanguageDialog = [&](QPoint At) {
        asked << At;
        return changed;
    };
    // The button was disabled in the editor opened without the hook, so a second editor is opened
    // now that the hook is set.
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    TQuarvoSpeedButton* button = e->Button(187);
    EXPECT_FALSE(button->toolTip().contains(GetResString(20933)));
    const QString caption = Tabs(*e)->tabText(0);
    // The "-" is a marker. Writing the same caption again would be invisible, but with the marker
    // in place a renaming brings the old caption back, and its absence leaves "-".
    Tabs(*e)->setTabText(0, QStringLiteral("-"));
    Click(*e, 187);
    ASSERT_EQ(asked.size(), 1);
    // The hook gets screen coordinates. QRect's bottomRight() is the last pixel inside the
    // rectangle, so for a button of 24 by 24 it is (23, 23) before the mapping.
    EXPECT_EQ(asked.front(), button->mapToGlobal(button->rect().bottomRight()));
    EXPECT_EQ(Tabs(*e)->tabText(0), QStringLiteral("-")) << "nothing changed";
    changed = true;
    Click(*e, 187);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Tabs(*e)->tabText(0), caption) << "the pages take the language again";
}

// A data type that takes scanned codes into REMARK: the code-scan button
// needs the installed dialog; a scanned code (the button or F8) appends a
// record holding it, a cancelled scan appends none.
TEST_F(MeasurementEditorSystemsCommands, AScannedCodeAppendsARecordWithIt)
{
    TYClass_MeasurementDataType* system =
        QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QuarvoDemoWaterLevelType);
    TYClass_CodeScanConfig* scan = system->CodeScanConfig();
    scan->SetNewRecord(true);
    scan->SetNewRecordCodeField(QStringLiteral("REMARK"));
    TMES_Editor* without = Editing();
    ASSERT_NE(without->Button(190), nullptr);
    EXPECT_FALSE(without->Button(190)->isEnabled());
    without->hide();

    // One entry per expected scan; the empty one plays a cancelled scan, for which the hook
    // returns false. takeFirst() needs a non-empty list, so a fourth scan is not allowed for.
    QStringList codes{QStringLiteral("R-17"), QString(), QStringLiteral("R-18")};
    TMES_Editor::CodeScanDialog = [&](QString& Code) {
        Code = codes.takeFirst();
        return !Code.isEmpty();
    };
    TMES_Editor* e = Editing();
    TQuarvoCxTableView* view = View(*e);
    const int remark = view->QuarvoTable()->FindFieldIndex(QStringLiteral("REMARK"));
    // Reads the table anew on each call and returns, in record order, the remarks that start with
    // "R-", which leaves out the remarks of the demo readings.
    const auto remarks = [&] {
        QStringList list;
        for (int i = 0; i < view->QuarvoTable()->GetRecordCount(); ++i)
            if (view->QuarvoTable()->GetRecord(i)->GetValue(remark).startsWith(QStringLiteral("R-")))
                list << view->QuarvoTable()->GetRecord(i)->GetValue(remark);
        return list;
    };
    Click(*e, 190);
    EXPECT_EQ(remarks(), QStringList{QStringLiteral("R-17")});
    EXPECT_EQ(Rows(*e), 25);
    // The user gives the scanned record its time; the next scan posts it.
    TYClass_Record* scanned = view->FocusedQuarvoRecord();
    ASSERT_NE(scanned, nullptr);
    ASSERT_EQ(scanned->GetValue(remark), QStringLiteral("R-17"));
    double day = 0;
    TryEncodeDate(2026, 3, 1, day);
    scanned->SetValueDate(mrf_SMPDATE, day);
    scanned->SetValueTime(mrf_SMPTIME, 0.5);
    // This scan is cancelled, yet the click still posts the pending R-17 record. One code left in
    // the list proves that the dialog was asked, and 25 rows prove that the cancelled scan added
    // nothing.
    Click(*e, 190);
    int stored = 0;
    for (const auto& [smpid, record] : Stored(QuarvoDemoWaterLevelType, Demo1, QStringLiteral("REMARK")))
        if (record.Level == QStringLiteral("R-17")) ++stored;
    EXPECT_EQ(stored, 1) << "the scanned record was written";
    EXPECT_EQ(codes.size(), 1) << "the scan was asked for";
    EXPECT_EQ(Rows(*e), 25) << "a cancelled scan appends nothing";
    // The key goes to the grid's table view, where the user would press it. It takes the last
    // code, so R-18 joins R-17.
    QTest::keyClick(view->TableView(), Qt::Key_F8);
    Turn();
    EXPECT_TRUE(codes.isEmpty()) << "F8 scans too";
    EXPECT_EQ(remarks(), (QStringList{QStringLiteral("R-17"), QStringLiteral("R-18")}));
}

// The work status "validated" for all columns and rows reaches every value
// of the three water-quality records; "invoiced" for the cell only the
// focused value; a second connection reads the same conditions with the
// value extensions.
TEST_F(MeasurementEditorSystemsCommands, TheWorkStatusIsSetForAllValuesOrOneCell)
{
    // TW1 made again with the work status: its value table takes the
    // status columns; the next test makes its demo again.
    TYClass_MeasurementDataType* sys = System->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"));
    // The option has to be set before the data type is added again, because the new value table is
    // built from this description. Deleting uses the database's own description of TW1, adding
    // uses the program's.
    sys->SetOption(mdtob_LabCondition, true);
    ForgetServerDemo();
    MEASUREMENTS_DeleteDataType(Db(), DatabaseType("TW1"));
    MEASUREMENTS_ROOT_AddDataType(Db(), sys, 0, {}, {QuarvoDemoBoreholeInvType});
    // Laboratory samples carry a name.
    Insert(Db(), QStringLiteral("TW1"), Demo1, 1, {{"SMPNAME", "P1"}, {"PH", "7.20"}});
    // The only record with a COND value. That is why one record later reads "3 3" and the other
    // two "3 -".
    Insert(Db(), QStringLiteral("TW1"), Demo1, 2, {{"SMPNAME", "P2"}, {"PH", "7.40"}, {"COND", "700"}});
    Insert(Db(), QStringLiteral("TW1"), Demo1, 3, {{"SMPNAME", "P3"}, {"PH", "6.90"}});
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    e->EditorPages()->setCurrentIndex(e->PageOfDataType(QStringLiteral("TW1")));
    Turn();
    ASSERT_EQ(Rows(*e), 3);
    TQuarvoCxTableView* view = View(*e);
    const int ph = view->QuarvoTable()->FindFieldIndex(QStringLiteral("PH"));
    const int cond = view->QuarvoTable()->FindFieldIndex(QStringLiteral("COND"));
    // The second run changes a single cell, so the focus is put on a PH value before the edit
    // starts.
    view->SetFocusedQuarvoRecordIndex(0);
    view->SetFocusedFieldIndex(ph);
    Turn();
    Click(*e, 102);
    ASSERT_TRUE(e->ButtonShown(177));
    int asked = 0;
    const auto run = [&](quint32 Status, bool All) {
        // Status and All are captured by value because the runner is called after it was stored,
        // while "asked" is a local of the whole test and can be referenced.
        MesEditorDialogRunner = [Status, All, &asked](QDialog& D) {
            ++asked;
            auto& dlg = static_cast<TDlgExtMesDataAllRecords&>(D);
            dlg.LCb_LabCondition->setEditText(GetResString(Status));
            // The cell option is checked in both runs, so CBx_All alone decides whether all values
            // or just the focused one get the status.
            dlg.RdB_Cell->setChecked(true);
            dlg.CBx_All->setChecked(All);
            return dlg.TryAccept();
        };
        Click(*e, 177);
    };
    // The conditions of PH and COND in the grid ("-" for an empty value).
    const auto conditions = [&] {
        QStringList result;
        // One text per row, PH first. A record with PH at condition 3 and no COND gives "3 - ",
        // trimmed to "3 -".
        for (int row = 0; row < Rows(*e); ++row) {
            const TYClass_Record* r = view->RecordOfViewRow(row);
            QString text;
            for (int index : {ph, cond})
                text += (r->GetValueEmpty(index) ? QStringLiteral("-")
                                                 : QString::number(r->MES_ValueCondition(index))) +
                        u' ';
            result << text.trimmed();
        }
        return result;
    };
    // The same read by a second connection.
    const auto stored = [&] {
        // An open second connection is reused. The data type must come from that connection's own
        // description, not from the editor's.
        if (!Second) Second = OpenSecond(Db().Settings()->ConnectionString());
        TYClass_MeasurementDataType* type =
            MeasurementDescriptionOf(*Second)->DATATYPE_COMPLEX_FindDataType(QStringLiteral("TW1"));
        QuarvoPtr<TYClass_DBData_DataType> loaded = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        loaded->InitializeDataType(*type, true);
        // The work status belongs to the value extensions, so they have to be requested with
        // mlopt_LoadExtMesVal for MES_ValueCondition() to have something to report.
        loaded->LoadDataType(*Second, *type, QString(), nullptr, nullptr, MESLoadOption(mlopt_LoadExtMesVal),
                             Demo1);
        const TYClass_Table* table = loaded->LoadedDataTypeTable();
        QStringList result;
        for (int i = 0; i < table->GetRecordCount(); ++i) {
            const TYClass_Record* r = table->GetRecord(i);
            QString text;
            for (const char* field : {"PH", "COND"}) {
                const int index = table->FindFieldIndex(QString::fromLatin1(field));
                text += (r->GetValueEmpty(index) ? QStringLiteral("-")
                                                 : QString::number(r->MES_ValueCondition(index))) +
                        u' ';
            }
            result << text.trimmed();
        }
        // The database and the grid may deliver the records in different orders, so both lists are
        // sorted before they are compared.
        result.sort();
        return result;
    };
    ASSERT_NE(view->FocusedQuarvoRecord(), nullptr);
    // Status text 6071 ends up as condition 3 and 6070 as condition 5. An empty COND gets no
    // condition, which the "-" entries show.
    run(6071, true);
    ASSERT_EQ(asked, 1) << Dialogs.Shown.join(u'\n').toStdString();
    EXPECT_EQ(stored(), (QStringList{"3 -", "3 -", "3 3"}));
    QStringList all = conditions();
    all.sort();
    EXPECT_EQ(all, (QStringList{"3 -", "3 -", "3 3"})) << "every value validated, empty ones left";
    ASSERT_EQ(View(*e), view) << "the grid stays";
    // Fetched after the first run and after the check that the grid is still the same, so that the
    // pointer belongs to the current records.
    TYClass_Record* focused = view->FocusedQuarvoRecord();
    ASSERT_NE(focused, nullptr) << "the focus stays";
    run(6070, false);
    EXPECT_EQ(focused->MES_ValueCondition(ph), 5) << "the cell";
    // Of three records one has the focus, so exactly two must keep condition 3 on PH. The COND
    // value must keep 3 as well, even if it sits in the focused record.
    int others = 0;
    for (int row = 0; row < Rows(*e); ++row) {
        const TYClass_Record* r = view->RecordOfViewRow(row);
        if (r != focused && r->MES_ValueCondition(ph) == 3) ++others;
        if (!r->GetValueEmpty(cond)) EXPECT_EQ(r->MES_ValueCondition(cond), 3);
    }
    EXPECT_EQ(others, 2);
    QStringList after = conditions();
    after.sort();
    EXPECT_EQ(stored(), after);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// The import is asked for the page's data type; a record it writes shows
// only after it reported "EXECUTE" = "1".
TEST_F(MeasurementEditorSystemsCommands, AnImportReloadsThePageOnlyWhenItWroteData)
{
    TMES_Editor* e = Editing();
    QStringList asked;
    bool execute = false;
    // Params carries data both ways: the editor passes in the data type, its name and the parent
    // ID, and the import reports back through EXECUTE. The parent ID is empty on this page, so the
    // recorded text ends with "|".
    TMES_Editor::ImportMethod = [&](TMES_Editor&, TYClass_StringList& Params) {
        asked << Params.GetValue(QStringLiteral("DATATYPE")) + u'|' +
                     Params.GetValue(QStringLiteral("Name")) + u'|' +
                     Params.GetValue(QStringLiteral("PARSMPID"));
        // Both calls insert a record, but only the second reports it. After the first click the
        // grid still shows 24 rows while the database holds 25; the reload after the second brings
        // in both, giving 26.
        Insert(Db(), QuarvoDemoWaterLevelType, Demo1, 25, {{"WLEVEL", "9"}});
        if (execute) Params.SetValue(QStringLiteral("EXECUTE"), QStringLiteral("1"));
    };
    Click(*e, 186);
    EXPECT_EQ(asked, QStringList{QuarvoDemoWaterLevelType + QStringLiteral("|Groundwater|")});
    EXPECT_EQ(Rows(*e), 24) << "no reload without EXECUTE";
    execute = true;
    Click(*e, 186);
    EXPECT_EQ(Rows(*e), 26);
    EXPECT_EQ(Stored().size(), 26u);
}

// Nothing selected: 8811; a query holding only the current point: 8810.
TEST_F(MeasurementEditorSystemsCommands, AnAssignmentNeedsSelectedRecordsAndAnotherPoint)
{
    TMES_Editor* e = Editing();
    bool asked = false;
    MesEditorDialogRunner = [&](QDialog&) { return asked = true; };
    // The selection is cleared explicitly so that the first click meets the case of no selected
    // record.
    View(*e)->TableView()->selectionModel()->clearSelection();
    Click(*e, 140);
    EXPECT_EQ(Dialogs.Count(GetResString(8811)), 1);
    // The measuring point may have no query of its own; the levels query is then the one to cut
    // down.
    TYClass_YQQuery* query = MesPoint(QStringLiteral("Demo 1"))->GetObjectQuery();
    if (!query) query = LevelsQuery()->GetObjectQuery();
    ASSERT_TRUE(query && query->QueryResult());
    TYClass_YQResultObjects* objects = query->QueryResult()->Objects();
    // Runs from the end because RemoveAt() moves the later objects down by one; going forwards
    // would skip the object after each removed one.
    for (int i = objects->ObjectCount() - 1; i >= 0; --i)
        if (objects->ObjectIdentAt(i) != Demo1) objects->RemoveAt(i);
    ASSERT_EQ(objects->ObjectCount(), 1);
    // A record has to be selected now, or the command would stop at 8811 again and not reach the
    // check for a target point.
    Select(*e, {1});
    Click(*e, 140);
    EXPECT_EQ(Dialogs.Count(GetResString(8810)), 1);
    EXPECT_FALSE(asked) << "no dialog without a target";
    EXPECT_EQ(Stored().size(), 24u);
}
