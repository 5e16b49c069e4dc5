// The value-extension frame under the editor's grid on the demo database:
// what a numeric and a text cell allow, a limit typed with a decimal comma,
// the change codes the editor handles (303 calculates the record again, 302
// does not), and Cancel putting back every extension of the shown cell.
#include "ui/measurements/editor/FRM_MesValueExtension.h"

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/measurements/MeasurementEditorTestSupport.h"
#include "ui/measurements/commands/TFunc_EditMesvalExtension.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace MesEditorTest;

namespace {

// Runs the editor under German number settings, so the decimal separator is a comma. The settings
// are swapped before the editor fixture starts and put back after it has been torn down, so that
// no editor lives under two notations.
class MesValueExtensionFrame : public MesEditorFixture {
protected:
    void SetUp() override
    {
        FOldSettings = QuarvoFormatSettings();
        SetQuarvoFormatSettings(GermanSettings());
        MesEditorFixture::SetUp();
    }
    void TearDown() override
    {
        MesEditorFixture::TearDown();
        SetQuarvoFormatSettings(FOldSettings);
        // The catalogue is the program's one: it would keep this test's folder.
        FreeQuarvoMesValueExtensions();
    }
    // The editor on Demo 1's water-quality page, in edit mode, the frame shown.
    TMES_Editor* OnWaterQuality()
    {
        TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
        const int page = e->PageOfDataType(QStringLiteral("TW1"));
        EXPECT_GE(page, 0);
        e->EditorPages()->setCurrentIndex(page);
        Turn();
        // The tests below find these rows by their PH: 7.20, 7.40 and 6.90.
        EXPECT_EQ(Rows(*e), 3);
        QCheckBox* box = e->ActivePage()->ShowExtParams;
        EXPECT_TRUE(box->isVisibleTo(e));
        // The box may be checked already; a click without this test would then hide the panel.
        if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(e->ActivePage()->ExtMesValPanel->isVisibleTo(e));
        // Command 102 switches edit mode on here; the first test sends it a second time to leave
        // it.
        Click(*e, 102);
        EXPECT_TRUE(e->IsInEditMode());
        return e;
    }
    static TYFRM_MesValueExtension* Frame(TMES_Editor& E) { return E.ActivePage()->ExtMesValFrame; }
    // Focuses the cell of the view row and field.
    static void Focus(TMES_Editor& E, int Row, const char* Field)
    {
        // Fixed columns live in a view of their own, so the current index has to be set in the
        // view that shows the column; both take the same column number.
        TQuarvoCxTableView* v = E.EditGrid()->QuarvoRootLevelView();
        const int column = Column(v, Field);
        QTableView* view = v->IsFixedColumn(column) ? v->FixedView() : v->TableView();
        view->setCurrentIndex(view->model()->index(Row, column));
        Turn();
    }
    static int FieldOf(TMES_Editor& E, const char* Field)
    {
        return E.EditGrid()->QuarvoRootLevelView()->QuarvoTable()->FindFieldIndex(QString::fromLatin1(Field));
    }
    static TYClass_Record* RowRecord(TMES_Editor& E, int Row)
    {
        return E.EditGrid()->QuarvoRootLevelView()->RecordOfViewRow(Row);
    }
    // The row of that PH.
    int RowOfPH(TMES_Editor& E, const QString& PH)
    {
        // Compares as numbers with a small tolerance, so it does not matter whether the value is
        // written 7.4 or 7.40. The result is -1 when no row matches.
        for (int r = 0; r < Rows(E); ++r)
            if (qAbs(RowRecord(E, r)->GetValue(FieldOf(E, "PH")).toDouble() - PH.toDouble()) < 1e-9) return r;
        return -1;
    }
    static void Choose(QComboBox* Box, int Index)
    {
        // setCurrentIndex does not raise activated, which the frame's handlers wait for, so the
        // signal is sent by hand. This also writes when the index stays the same, as with the
        // empty method line further down.
        Box->setCurrentIndex(Index);
        emit Box->activated(Index);
        Turn();
    }

    TQuarvoFormatSettings FOldSettings;
};

}  // namespace

// The focus moves between two cells of one row, so what changes in the frame comes from the field:
// the first page's labels need a numeric field as well as a column in the value table.
TEST_F(MesValueExtensionFrame, ANumericCellAllowsItsExtensionsATextCellDoesNot)
{
    // The groundwater page: the level is a number, the remark a text.
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_EQ(Rows(*e), 24);
    QTest::mouseClick(e->ActivePage()->ShowExtParams, Qt::LeftButton);
    ASSERT_TRUE(e->ActivePage()->ExtMesValPanel->isVisibleTo(e));
    Click(*e, 102);
    TYFRM_MesValueExtension* frame = Frame(*e);
    Focus(*e, 2, "WLEVEL");
    EXPECT_EQ(frame->Record(), RowRecord(*e, 2));
    EXPECT_EQ(frame->FieldIndex(), FieldOf(*e, "WLEVEL"));
    for (QLabel* label : {frame->LMesChar, frame->LMesSensib, frame->LMesMethod, frame->LMesComment})
        EXPECT_TRUE(label->isEnabled()) << label->objectName().toStdString();
    EXPECT_TRUE(frame->EMesChar->isEnabled());
    EXPECT_TRUE(frame->EMesSensib->isEnabled());
    // FillEdits sets the unit for numeric fields; for the text cell below it stays as ClearEdits
    // left it, empty.
    EXPECT_FALSE(frame->LMesUnit->text().isEmpty());
    // A data type without laboratory data or status hides those pages.
    EXPECT_FALSE(frame->Pages->isTabVisible(1));
    EXPECT_FALSE(frame->Pages->isTabVisible(2));

    Focus(*e, 2, "REMARK");
    EXPECT_EQ(frame->FieldIndex(), FieldOf(*e, "REMARK"));
    for (QLabel* label : {frame->LMesChar, frame->LMesSensib, frame->LMesMethod, frame->LMesComment})
        EXPECT_FALSE(label->isEnabled()) << label->objectName().toStdString();
    for (QWidget* edit : std::initializer_list<QWidget*>{frame->EMesChar, frame->EMesSensib,
                                                         frame->EMesMethod, frame->EMesComment})
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    EXPECT_TRUE(frame->LMesUnit->text().isEmpty());

    // Out of edit mode nothing is editable.
    Focus(*e, 2, "WLEVEL");
    Dialogs.Answers = {mrYes};
    Click(*e, 102);
    EXPECT_FALSE(e->IsInEditMode());
    // The label tells what the cell can carry and stays on; the control needs edit mode as well.
    EXPECT_FALSE(frame->EMesChar->isEnabled());
    EXPECT_TRUE(frame->LMesChar->isEnabled());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(MesValueExtensionFrame, ALimitTypedWithADecimalCommaIsStoredWithAPoint)
{
    TMES_Editor* e = OnWaterQuality();
    TYFRM_MesValueExtension* frame = Frame(*e);
    const int row = RowOfPH(*e, QStringLiteral("7.40"));
    ASSERT_GE(row, 0);
    Focus(*e, row, "PH");
    frame->EMesSensib->setFocus();
    // The frame writes on each text change, so the limit is in the record without leaving the
    // edit. The comma becomes a point on the way: 0,5 is stored as 0.5.
    QTest::keyClicks(frame->EMesSensib, QStringLiteral("0,5"));
    Turn();
    const TMEMClass_MesValueExtension* ext = RowRecord(*e, row)->GetValueExtRead(FieldOf(*e, "PH"));
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->MesSensib(), QStringLiteral("0.5"));
    // Letters never reach the limit.
    QTest::keyClicks(frame->EMesSensib, QStringLiteral("abc"));
    EXPECT_EQ(ext->MesSensib(), QStringLiteral("0.5"));
    // Shown again in the user's notation.
    Focus(*e, row, "COND");
    EXPECT_EQ(frame->EMesSensib->text(), QString());
    Focus(*e, row, "PH");
    EXPECT_EQ(frame->EMesSensib->text(), QStringLiteral("0,5"));
    // The empty method line writes method 0.
    Choose(frame->EMesMethod, 0);
    EXPECT_EQ(ext->GetExtensionValue(5), QStringLiteral("0"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(MesValueExtensionFrame, TheCharacterCalculatesTheRecordAgainOtherFieldsOnlyMarkIt)
{
    TMES_Editor* e = OnWaterQuality();
    TYFRM_MesValueExtension* frame = Frame(*e);
    TQuarvoCxTableView* view = e->EditGrid()->QuarvoRootLevelView();
    const int cond = FieldOf(*e, "COND");

    // 302: the comment of 7.40's PH marks the record, nothing is calculated.
    const int second = RowOfPH(*e, QStringLiteral("7.40"));
    ASSERT_GE(second, 0);
    TYClass_Record* record = RowRecord(*e, second);
    // COND has to be empty at the start, otherwise the later check that code 302 calculates
    // nothing would prove nothing.
    ASSERT_EQ(record->GetValue(cond), QString()) << "the formula has not run before";
    Focus(*e, second, "PH");
    frame->EMesComment->setPlainText(QStringLiteral("field kit"));
    Turn();
    EXPECT_EQ(record->RecordState(), trst_update);
    EXPECT_TRUE(view->EditRecordModified());
    EXPECT_EQ(record->GetValue(cond), QString());
    EXPECT_EQ(record->GetValueExtRead(FieldOf(*e, "PH"))->MesComment(), QStringLiteral("field kit"));
    // Ends the pending edit of this row, so that the modified flag checked in the second half
    // belongs to the other row.
    view->CancelEditRecord();

    // 303: the character calculates COND = PH * 100 first.
    const int first = RowOfPH(*e, QStringLiteral("7.20"));
    record = RowRecord(*e, first);
    Focus(*e, first, "PH");
    // Entry 1 is "<". Its write sends 303, and 7.20 * 100 gives the 720 checked below, while the
    // write with 302 above left COND empty.
    Choose(frame->EMesChar, 1);
    EXPECT_EQ(record->GetValueExtRead(FieldOf(*e, "PH"))->MesChar(), QStringLiteral("<"));
    EXPECT_EQ(record->RecordState(), trst_update);
    EXPECT_TRUE(view->EditRecordModified());
    EXPECT_EQ(record->GetValue(cond).toDouble(), 720.0);

    // Outside edit mode a code changes nothing.
    Dialogs.Answers = {mrYes};
    e->CancelEdits();
    ASSERT_FALSE(e->IsInEditMode());
    Focus(*e, second, "PH");
    frame->EMesComment->setPlainText(QStringLiteral("ignored"));
    Turn();
    EXPECT_FALSE(view->EditRecordModified());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(MesValueExtensionFrame, CancelPutsBackEveryExtensionOfTheCellOnEveryPage)
{
    TMES_Editor* e = OnWaterQuality();
    TYFRM_MesValueExtension* frame = Frame(*e);
    const int row = RowOfPH(*e, QStringLiteral("6.90"));
    ASSERT_GE(row, 0);
    TYClass_Record* record = RowRecord(*e, row);
    const int ph = FieldOf(*e, "PH");
    // A cell that carries extensions already.
    TMEMClass_MesValueExtension* stored = record->GetValueExtWrite(ph);
    ASSERT_NE(stored, nullptr);
    stored->SetMesComment(QStringLiteral("lab A"));
    stored->SetMesLabNr(QStringLiteral("N-1"));
    // A copy by value, since the pointer leads into the record that the frame is about to change.
    const TMEMClass_MesValueExtension before = *stored;
    Focus(*e, row, "PH");
    EXPECT_EQ(frame->EMesComment->toPlainText(), QStringLiteral("lab A"));
    EXPECT_EQ(frame->EMesLabNr->text(), QStringLiteral("N-1"));

    Choose(frame->EMesChar, 2);
    frame->EMesComment->setPlainText(QStringLiteral("changed"));
    // A field of the laboratory page, written as its edit writes it.
    frame->EMesLabNr->setText(QStringLiteral("N-2"));
    emit frame->EMesLabNr->textEdited(frame->EMesLabNr->text());
    Turn();
    // Makes sure the changes reached the record; otherwise the comparison after the cancel would
    // succeed without anything having been undone.
    ASSERT_EQ(record->GetValueExtRead(ph)->MesChar(), QStringLiteral(">"));
    ASSERT_EQ(record->GetValueExtRead(ph)->MesLabNr(), QStringLiteral("N-2"));

    Dialogs.Answers = {mrYes};
    e->CancelEdits();
    Turn();
    EXPECT_TRUE(*record->GetValueExtRead(ph) == before);
    EXPECT_EQ(frame->EMesChar->currentText(), QString());
    EXPECT_EQ(frame->EMesComment->toPlainText(), QStringLiteral("lab A"));
    EXPECT_EQ(frame->EMesLabNr->text(), QStringLiteral("N-1"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(MesValueExtensionFrame, TheStoredPageOpensUnlessItIsHidden)
{
    TYClass_MeasurementDataType* tw1 = DatabaseType("TW1");
    ASSERT_NE(tw1, nullptr);
    struct Case {
        const char* Stored;
        bool Lab, Cond;
        int Opened;
    };
    // A stored 2 falls back to 0 while the status page is hidden and opens once the option is on.
    // 7 lies beyond the last page and x is no number, so both give 0 although the laboratory and
    // status pages are visible.
    for (const Case& c : {Case{"2", false, false, 0}, Case{"2", false, true, 2}, Case{"1", true, false, 1},
                          Case{"7", true, true, 0}, Case{"x", true, true, 0}}) {
        SCOPED_TRACE(c.Stored);
        tw1->SetOption(mdtob_ExtendedParameters, c.Lab);
        tw1->SetOption(mdtob_LabCondition, c.Cond);
        RegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("TW1"),
                       QStringLiteral("ExtMesValPage"), QString::fromLatin1(c.Stored));
        TYFRM_MesValueExtension frame;
        frame.SetDataType(tw1);
        EXPECT_EQ(frame.Pages->isTabVisible(1), c.Lab);
        EXPECT_EQ(frame.Pages->isTabVisible(2), c.Cond);
        EXPECT_EQ(frame.Pages->currentIndex(), c.Opened);
    }
    // Changing the page stores it.
    TYFRM_MesValueExtension frame;
    // Both options are still on from the last case, and its stored x opens page 0, so choosing
    // page 1 is a real change; the tab widget raises no signal when the index stays the same.
    frame.SetDataType(tw1);
    frame.Pages->setCurrentIndex(1);
    EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("TW1"),
                            QStringLiteral("ExtMesValPage"), QString()),
              QStringLiteral("1"));
    tw1->SetOption(mdtob_ExtendedParameters, false);
    tw1->SetOption(mdtob_LabCondition, false);
}

// The catalogue command of the system's data-type node: its copy edited in
// the property dialog reaches "MESVALEXT.SYS" and the frames only on OK.
TEST_F(MesValueExtensionFrame, TheCatalogueCommandSavesItsCopyOnlyWhenConfirmed)
{
    const QString folder = QuarvoConfig()->ConfigSystem()->SyslibFolder();
    ASSERT_FALSE(folder.isEmpty());
    const QString file = QDir(folder).filePath(QStringLiteral("MESVALEXT.SYS"));
    QFile::remove(file);
    // The file goes first and the shared catalogue after it, so a catalogue loaded next cannot
    // contain entries saved by an earlier run.
    FreeQuarvoMesValueExtensions();
    QuarvoPtr<TYOMSY_DataTypes> types = TY_Quarvo::CreateRoot<TYOMSY_DataTypes>();
    {
        TFunc_EditMesvalExtension elsewhere;
        elsewhere.MShowType = CWS_Function;
        EXPECT_FALSE(elsewhere.TreeViewChange(MesPoint(QStringLiteral("Demo 1"))));
    }
    // The refused run has to come first: after a confirmed one the file and method 41 exist, and a
    // save despite the refusal could no longer be noticed.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        TFunc_EditMesvalExtension command;
        command.MShowType = CWS_Function;
        ASSERT_TRUE(command.TreeViewChange(types.get()));
        QString caption;
        // Takes the place of the property dialog: it adds a method to the copy it is given and
        // returns whether the edit was confirmed.
        command.EditCatalogue = [&](TY_Quarvo* Copy, const QString& Caption) {
            caption = Caption;
            auto* copy = dynamic_cast<TYClass_MesValueExtensions*>(Copy);
            EXPECT_NE(copy, nullptr);
            EXPECT_NE(Copy, QuarvoMesValueExtensions()) << "a copy is edited";
            auto* method = copy->Methods()->AddClassToCollection<TYClass_MesValueMethod>();
            method->SetIdent(41);
            method->SetName(QStringLiteral("DIN 38404"));
            return confirm;
        };
        bool treeFocus = false;
        command.ExecuteModalOK(treeFocus);
        EXPECT_TRUE(treeFocus);
        EXPECT_EQ(caption, QStringLiteral("Additional measurement specifications"));
        TYClass_MesValueExtensions* global = QuarvoMesValueExtensions();
        ASSERT_NE(global, nullptr);
        EXPECT_EQ(global->Methods()->GetMethodName(41), confirm ? QStringLiteral("DIN 38404") : QString());
        EXPECT_EQ(QFileInfo::exists(file), confirm);
    }
    // Read from the folder into a new object, so the name must come from the saved file and not
    // from the catalogue in memory.
    QuarvoPtr<TYClass_MesValueExtensions> read = TY_Quarvo::CreateRoot<TYClass_MesValueExtensions>();
    read->Initialize(folder);
    EXPECT_EQ(read->Methods()->GetMethodName(41), QStringLiteral("DIN 38404"));
    // A new frame offers the method.
    TYFRM_MesValueExtension frame;
    // Index 0 is the empty line and -1 would mean not found, so 1 is the lowest index a method can
    // have.
    EXPECT_GE(frame.EMesMethod->findText(QStringLiteral("DIN 38404")), 1);
    QFile::remove(file);
    FreeQuarvoMesValueExtensions();
}

// A new record whose extension was typed and then cancelled goes from the
// table; the frame lets go of it instead of keeping a freed record.
TEST_F(MesValueExtensionFrame, ACancelledNewRecordLeavesTheFrameEmpty)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_EQ(Rows(*e), 24);
    QTest::mouseClick(e->ActivePage()->ShowExtParams, Qt::LeftButton);
    Click(*e, 102);
    Click(*e, 122);
    ASSERT_EQ(Rows(*e), 25);
    TQuarvoCxTableView* view = e->EditGrid()->QuarvoRootLevelView();
    // The row is taken from the focused record, so the test does not depend on where the view puts
    // a new one.
    const int row = view->ViewRowOf(view->FocusedQuarvoRecord());
    ASSERT_GE(row, 0);
    Focus(*e, row, "WLEVEL");
    TYFRM_MesValueExtension* frame = Frame(*e);
    ASSERT_EQ(frame->Record(), RowRecord(*e, row));
    frame->EMesComment->setPlainText(QStringLiteral("new"));
    Turn();
    Dialogs.Answers = {mrYes};
    e->CancelEdits();
    Turn();
    EXPECT_EQ(Rows(*e), 24);
    // The record is gone with its row, so the frame's pointer has to be null and the typed remark
    // cleared, which is the state SetupFrame gives without a record.
    EXPECT_EQ(frame->Record(), nullptr);
    EXPECT_EQ(frame->EMesComment->toPlainText(), QString());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}
