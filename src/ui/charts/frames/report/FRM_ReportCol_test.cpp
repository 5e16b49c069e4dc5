/*
 * Drives the report column frames as a user would, by clicks, typing and focus, and compares the
 * model's values, the state of the controls and the posted change codes. The fixture supplies a
 * report with at least three columns; a test opens a frame on one of its objects and acts on it.
 * Codes() hands out what was posted since its previous call, so reading it also clears the list
 * for the next step, and moving such a call changes what later ones see. Macro editor and column
 * chooser are replaced by functions set on the frame before the action that opens them, while the
 * chooser dialog is driven directly through select() and tryAccept().
 */
#include "ui/charts/frames/report/FRM_ReportCol.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace ChartFramesTest;

namespace {

// GoogleTest constructs the fixture anew for each test, so columns changed, moved or linked in one
// test do not reach the next.
class ReportColFrames : public FrameBench {
protected:
    ReportColFrames()
    {
        Root = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
        Report = Root->Report();
        Cols = Report->ReportCols();
        // Tops up from whatever number of columns the new report has, so that the indices 0 to 2
        // used below are valid.
        while (Cols->Count() < 3)
            Cols->AddClassToCollection<TYClass_ReportCol>();
    }
    TYClass_ReportCol* Col(int I) const { return Cols->CollectionItemClass<TYClass_ReportCol>(I); }
    // The user tabs into the field (of an active window).
    static void Enter(QWidget* Edit)
    {
        // Qt gives keyboard focus to a widget only in the active window. The window is therefore
        // activated and the events processed first; otherwise setFocus would send no focus-in
        // event and the editor or chooser that opens on entering would not be called.
        QWidget* window = Edit->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        Edit->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // Holds the report element for the length of the test; the two plain pointers below are
    // obtained from it and own nothing.
    QuarvoPtr<TYClass_DrawReport> Root;
    TYClass_Report* Report = nullptr;
    TYClass_ReportCols* Cols = nullptr;
};

TEST_F(ReportColFrames, TextAndPictureColumnsShowTheirGroupsAndShareTheMacro)
{
    TYClass_ReportCol* col = Col(0);
    col->TextParams()->SetUIEditText(QStringLiteral("$INVNAME$"));
    auto f = Frame<TYFRM_ReportCol>(col);
    EXPECT_TRUE(f->GBMacro->isVisible());
    EXPECT_FALSE(f->GBPicture->isVisible());
    Click(f->RBPicture);
    EXPECT_EQ(col->ColParams()->ReportColumnType(), rpcolt_Picture);
    EXPECT_FALSE(f->GBMacro->isVisible());
    EXPECT_TRUE(f->GBPicture->isVisible());
    EXPECT_EQ(Codes(), CodeList{203});

    Click(f->RBBar);
    EXPECT_EQ(col->ColParams()->PictureType(), 8);
    EXPECT_TRUE(f->EDBarMacro->isEnabled());
    EXPECT_FALSE(f->EDLink->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
    // The bar code's macro is the column's content macro: the text memo
    // shows it after switching back.
    f->EditMacro = [](TY_Quarvo*, quint8, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(Caption, GetResString(5935));
        Macro = QStringLiteral("$SMPNAME$");
        return true;
    };
    f->EDBarMacro->Button()->click();
    EXPECT_EQ(col->TextParams()->GetUIEditText(), QStringLiteral("$SMPNAME$"));
    EXPECT_EQ(Codes(), CodeList{203});
    Click(f->RBText);
    EXPECT_EQ(f->TextMemo->toPlainText(), QStringLiteral("$SMPNAME$"));
    // The link edit shows the macro as well, although it was set through the bar code edit: memo,
    // link and bar code edits all present the one content macro.
    EXPECT_EQ(f->EDLink->text(), QStringLiteral("$SMPNAME$"));

    // The inverted option: checked means the backslash is interpreted.
    const bool ignore = col->TextParams()->IgnoreDBBackSlash();
    EXPECT_EQ(f->CBUseBS->isChecked(), !ignore);
    // A click on the label has to act like a click on its check box. The expected value is the
    // opposite of the one read before, so the check holds for either default.
    QTest::mouseClick(f->LBUseBS, Qt::LeftButton);
    EXPECT_EQ(col->TextParams()->IgnoreDBBackSlash(), !ignore);
}

TEST_F(ReportColFrames, PictureColumnParametersOfferOnlyTheVerticalAlignment)
{
    TYClass_ReportColParams* params = Col(1)->ColParams();
    auto text = Frame<TYFRM_ReportColParams>(params);
    EXPECT_TRUE(text->GBFormat->isVisible());
    EXPECT_TRUE(text->PNH->isVisible());
    params->SetReportColumnType(rpcolt_Picture);
    // The type was changed directly in the model, so a new frame is opened to see which groups it
    // shows for a picture column.
    auto picture = Frame<TYFRM_ReportColParams>(params);
    EXPECT_FALSE(picture->GBFormat->isVisible());
    EXPECT_FALSE(picture->PNH->isVisible());
    EXPECT_TRUE(picture->PNV->isVisible());
    EXPECT_EQ(picture->GBAlign->title(), GetResString(5377));
}

TEST_F(ReportColFrames, WidthsNamesFormatsAndTheirCodes)
{
    TYClass_ReportColParams* params = Col(1)->ColParams();
    params->SetCellTextFormat(3);  // no button of its own: shown as numeric
    auto f = Frame<TYFRM_ReportColParams>(params);
    EXPECT_TRUE(f->RBNum->isChecked());
    // Opening the frame must not write the shown format back: the stored 3 stays, though the
    // numeric button stands for 2.
    EXPECT_EQ(params->CellTextFormat(), 3);
    Type(f->EDWidth, QStringLiteral("30"));
    // Widths are entered in millimetres and stored in tenths: 30 becomes 300.
    EXPECT_EQ(params->ColumnWidth(), 300);
    // Typing may post several codes, so just the last one is compared here.
    const CodeList noFooters = Codes();
    ASSERT_FALSE(noFooters.empty());
    EXPECT_EQ(noFooters.back(), 202);
    Type(f->EDName, QStringLiteral("Depth  "));
    EXPECT_EQ(params->ColumnName(), QStringLiteral("Depth"));
    for (quint16 c : Codes())
        EXPECT_EQ(c, 293);
    // The numeric button is already checked at the start, and clicking a checked radio button
    // changes nothing. With it last in the list, each click is a real change and posts its 201.
    const std::pair<QAbstractButton*, int> formats[] = {
        {f->RBAlpha, 0}, {f->RBDate, 4}, {f->RBTimeStamp, 8}, {f->RBNum, 2}};
    for (const auto& [button, stored] : formats) {
        Click(button);
        EXPECT_EQ(params->CellTextFormat(), stored);
        EXPECT_EQ(Codes(), CodeList{201});
    }
    Click(f->RBMinHeight);
    EXPECT_TRUE(f->EDMinHeight->isEnabled());
    EXPECT_FALSE(params->AutoRowHeight());

    // The fixed report width in tenths; the alignment buttons post 202.
    TYClass_ReportColsDef* def = Report->ReportColsDef();
    auto d = Frame<TYFRM_ReportColsDef>(def);
    EXPECT_FALSE(d->tbx_ReportWidthFixed->isEnabled());
    Click(d->cbx_UseReportWidthFixed);
    EXPECT_TRUE(d->tbx_ReportWidthFixed->isEnabled());
    Type(d->tbx_ReportWidthFixed, QStringLiteral("180.5"));
    EXPECT_EQ(def->ReportWidthFixed(), 1805);
    // Drops the codes from the width edits, so that the next check sees the alignment click alone.
    Codes();
    d->VerButtons[2]->click();
    EXPECT_EQ(def->ReportVerticalAlign(), rva_Bottom);
    EXPECT_TRUE(d->VerButtons[2]->isChecked());
    EXPECT_FALSE(d->VerButtons[0]->isChecked());
    EXPECT_EQ(Codes(), CodeList{202});
    Click(d->RB_Data);
    EXPECT_EQ(def->ColumDefinitionType(), rcdft_DataSource);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ReportColFrames, HeaderLinesAreStoredWithSingleCarriageReturns)
{
    TYClass_ReportColParams* params = Col(0)->ColParams();
    auto f = Frame<TYFRM_ReportColHeaderText>(params->ReportColHeaderText());
    EXPECT_EQ(f->ReportColParams(), params);
    EXPECT_TRUE(f->pan_Simple->isVisible());
    f->TextMemo->setFocus();
    f->TextMemo->selectAll();
    QTest::keyClicks(f->TextMemo, QStringLiteral("a"));
    QTest::keyClick(f->TextMemo, Qt::Key_Return);
    QTest::keyClicks(f->TextMemo, QStringLiteral("b "));
    // Return is stored as one carriage return without a line feed, and the blank typed after b is
    // trimmed.
    EXPECT_EQ(params->ColumnTitle(), QStringLiteral("a\rb"));
    for (quint16 c : Codes())
        EXPECT_EQ(c, 203);
    Click(f->RBRTF);
    EXPECT_TRUE(params->UseRTFColumnTitle());
    EXPECT_TRUE(f->pan_RTF->isVisible());
    EXPECT_FALSE(f->pan_Simple->isVisible());
    EXPECT_EQ(Codes(), CodeList{202});
}

TEST_F(ReportColFrames, ChooserRefusesItselfAndCircularReferences)
{
    // Column 2 takes its lines from column 1.
    Col(1)->ColParams()->SetUseLineFromOtherColumn(true);
    // The stored index counts from 0, so 0 means the first column.
    Col(1)->ColParams()->SetLineFromOtherColumn(0);
    TDlg_SelectReportCol dialog;
    dialog.prepare(10486, Cols, Col(0));
    ASSERT_EQ(dialog.ListView->count(), 3);
    EXPECT_FALSE(dialog.ButtonOk->isEnabled());
    // With column 0 as the current one, row 0 is the column itself, row 1 already takes its lines
    // from column 0 and would close a circle, and row 2 refers to nothing. The usable row comes
    // last, so result() holds it after the loop.
    const std::pair<int, bool> rows[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& [row, usable] : rows) {
        SCOPED_TRACE(row);
        dialog.select(row);
        EXPECT_EQ(dialog.ButtonOk->isEnabled(), usable);
        EXPECT_EQ(dialog.tryAccept(), usable);
    }
    EXPECT_EQ(dialog.result(), Col(2));

    // The content options: the circle shows its hint with the invalid image.
    TYClass_ReportColParams* params = Col(0)->ColParams();
    auto f = Frame<TYFRM_ReportColContentOptions>(params->ReportColContentOptions());
    EXPECT_EQ(f->tbx_LineFromOtherColumn->text(), QStringLiteral("1"));
    Click(f->cbx_UseLineFromOtherColumn);
    EXPECT_FALSE(f->CBRemove->isEnabled());  // the two exclude each other
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_TRUE(f->IMLineFromOtherColumn->isVisible());  // column 1 on itself
    EXPECT_EQ(f->IMLineFromOtherColumn->toolTip(), GetResString(10488));
    std::vector<QPoint> places;
    f->ChooseColumn = [&](TYClass_ReportCols*, TYClass_ReportCol*, TYClass_ReportCol*& Chosen, QPoint At) {
        places.push_back(At);
        Chosen = Col(1);  // a circle: the model still refuses it
        return true;
    };
    Enter(f->tbx_LineFromOtherColumn);
    // Entering the field opens the chooser exactly once; setting the chosen text must not open it
    // again.
    ASSERT_EQ(places.size(), 1u);
    // The refused choice is still stored, as index 1 shown as 2, and the hint changes from the one
    // for a self-reference to the one for a circle.
    EXPECT_EQ(params->LineFromOtherColumn(), 1);
    EXPECT_EQ(f->tbx_LineFromOtherColumn->text(), QStringLiteral("2"));
    EXPECT_EQ(f->IMLineFromOtherColumn->toolTip(), GetResString(10489));
    EXPECT_EQ(Codes(), CodeList{203});
}

// The other column is shown as the user counts it, and after the columns
// were reordered the frame shows where that column went.
TEST_F(ReportColFrames, OtherColumnFollowsAMovedColumn)
{
    TYClass_ReportColParams* params = Col(0)->ColParams();
    params->SetUseLineFromOtherColumn(true);
    params->SetLineFromOtherColumn(2);
    TYClass_ReportCol* other = Col(2);
    auto f = Frame<TYFRM_ReportColContentOptions>(params->ReportColContentOptions());
    EXPECT_EQ(f->tbx_LineFromOtherColumn->text(), QStringLiteral("3"));
    Cols->MoveColumn(2, 1);
    ASSERT_EQ(Col(1), other);
    // Refills the edits from the model. The column moved from index 2 to 1, so the text goes from
    // 3 to 2, and refilling posts no change code.
    f->SetupEdits();
    EXPECT_EQ(f->tbx_LineFromOtherColumn->text(), QStringLiteral("2"));
    EXPECT_FALSE(f->IMLineFromOtherColumn->isVisible());
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(ReportColFrames, CellDesignConditionsAndFormats)
{
    auto* design = Col(0)->CellDesigns()->AddClassToCollection<TYClass_YReportCellDesign>();
    // Set before the frame opens, so its first fill has to disable the condition memo and the
    // format buttons.
    design->SetCellConditionType(tcd_ConfidenceCondition);
    auto f = Frame<TYFRM_YReportCellDesign>(design);
    EXPECT_FALSE(f->TextMemo->isEnabled());
    EXPECT_FALSE(f->RBNum->isEnabled());
    Click(f->RBCondResult);
    EXPECT_EQ(design->CellConditionType(), tcd_resultcondition);
    EXPECT_TRUE(f->RBDate->isEnabled());
    EXPECT_TRUE(f->TextMemo->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
    Click(f->RBDate);
    EXPECT_EQ(design->CellTextFormat(), 4);
    EXPECT_EQ(Codes(), CodeList{203});
    f->EditMacro = [](TY_Quarvo*, quint8 PropID, const QString&, const QString&, QString& Macro) {
        EXPECT_EQ(PropID, 3);
        Macro = QStringLiteral(" %CELLTEXT>5 ");
        return true;
    };
    // Focus alone opens the macro editor for the condition; the blanks around the returned macro
    // are trimmed before it is stored.
    Enter(f->TextMemo);
    EXPECT_EQ(design->Condition(), QStringLiteral("%CELLTEXT>5"));
    EXPECT_EQ(Codes(), CodeList{203});
    Type(f->EDName, QStringLiteral("High "));
    EXPECT_EQ(design->CellDesignName(), QStringLiteral("High"));
    for (quint16 c : Codes())
        EXPECT_EQ(c, 293);
}

}  // namespace
