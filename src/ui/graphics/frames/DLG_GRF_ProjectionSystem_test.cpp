// The projection parameters dialog over a page: what each control writes,
// the unit grids taken over, the drawing-area limit, and a cancel through
// the editor's command leaving the document's page as it was.
#include "ui/graphics/frames/DLG_GRF_ProjectionSystem.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/frames/GrfEditorDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace GraphicEditorTest;

namespace {

// The constructor sizes the page before Prepare, so the controls are filled from a page with known
// measures, and shows the dialog so that key and mouse events reach it. The dialog doesn't own the
// page: Dlg is declared after Page and so destroyed first, and never outlives the page it points
// to.
class ProjectionDialog : public GraphicEditorFixture {
protected:
    ProjectionDialog()
    {
        Page = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
        Page->PageParams()->SetPageSizeX(2100);
        Page->PageParams()->SetPageSizeY(2970);
        Dlg.Prepare(Page.get());
        Dlg.show();
    }
    // Typed as the user types: the field emptied, then the keys.
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        // The keys go to the line edit inside the spin edit, one at a time, so the dialog sees
        // each intermediate value: typing 250 passes through 2 and 25.
        QLineEdit* line = Edit->findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, Text);
    }
    static void SetCell(QTableWidget* Grid, int Row, int Column, const QString& Text)
    {
        // The table takes ownership of the new item and deletes the one it replaces.
        Grid->setItem(Row, Column, new QTableWidgetItem(Text));
    }
    // Flattens the list to "name=factor" strings in list order, so that one comparison checks
    // names, factors, count and order together.
    QStringList Units(const TYClass_ProjectionUnits* List) const
    {
        QStringList all;
        for (int i = 0; i < List->Count(); ++i)
            all << QStringLiteral("%1=%2")
                       .arg(List->UnitAt(i)->ProjectionUnitName())
                       .arg(List->UnitAt(i)->ProjectionUnitFactor());
        return all;
    }

    RecordingDialogs Messages;
    QuarvoPtr<TYClass_GraphicPage> Page;
    TDLG_GRF_ProjectionSystem Dlg;
};

TEST(ProjectionUnitFactor, EmptyUnreadableAndZeroCellsAreNoFactor)
{
    const std::pair<const char*, double> read[] = {{"1000", 1000}, {" 0,5 ", 0.5}, {"2.5", 2.5}, {"-3", -3}};
    for (const auto& [cell, factor] : read) {
        // Starts at 0, which no accepted cell yields, so a match proves that the function wrote
        // the factor.
        double f = 0;
        EXPECT_TRUE(GrfReadUnitFactor(QString::fromLatin1(cell), f)) << cell;
        EXPECT_EQ(f, factor) << cell;
    }
    for (const char* cell : {"", "   ", "km", "0", "0.0", "1.2.3"}) {
        double f = 7;
        EXPECT_FALSE(GrfReadUnitFactor(QString::fromLatin1(cell), f)) << cell;
    }
}

TEST_F(ProjectionDialog, EachControlWritesThePageAtOnce)
{
    const TYClass_ProjectionParams* p = Page->ProjectionParams();
    Type(Dlg.REScaleX, QStringLiteral("1.5"));
    // The scale fields show a hundred times the stored scale: 1.5 is stored as 0.015, 250 as 2.5.
    EXPECT_DOUBLE_EQ(p->ScaleX(), 0.015);
    Type(Dlg.REScaleY, QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(p->ScaleY(), 2.5);
    Type(Dlg.REWorldPosX, QStringLiteral("3500000.25"));
    EXPECT_DOUBLE_EQ(p->WorldPosX(), 3500000.25);
    Type(Dlg.REPaperPosY, QStringLiteral("12.34"));
    // Paper positions are kept as whole hundredths of a centimetre, so 12.34 becomes 1234; world
    // positions above are stored as typed.
    EXPECT_EQ(p->PaperPosY(), 1234);
    QTest::mouseClick(Dlg.CBIsOn, Qt::LeftButton);
    EXPECT_TRUE(p->UseProjection());
    QTest::mouseClick(Dlg.CBToDown, Qt::LeftButton);
    // Compared with the box itself, so the check holds whichever direction a new page starts with.
    EXPECT_EQ(p->YDirectionDown(), Dlg.CBToDown->isChecked());
    // The labels show the world values of the page's corners.
    EXPECT_TRUE(Dlg.LBX1->text().startsWith(QStringLiteral("X: "))) << Dlg.LBX1->text().toStdString();
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(ProjectionDialog, ADrawingAreaBeyond1000cmIsRefusedAndSetTo0)
{
    Type(Dlg.REPaperPosX, QStringLiteral("1000"));
    // The limit itself is still allowed: 1000 cm is stored as 100000.
    EXPECT_EQ(Page->ProjectionParams()->PaperPosX(), 100000);
    EXPECT_TRUE(Messages.Shown.isEmpty());
    // The fourth digit of 1200 goes beyond the limit.
    Type(Dlg.REPaperPosX, QStringLiteral("1200"));
    // Exactly one message: 1, 12 and 120 pass on the way, and the refusal comes with the last key.
    EXPECT_EQ(Messages.Shown,
              QStringList({"Input control|0|The coordinates of the drawing area cannot exceed 1000 cm."}));
    // Page and field both go to 0, so they still agree after the refusal.
    EXPECT_EQ(Page->ProjectionParams()->PaperPosX(), 0);
    EXPECT_EQ(Dlg.REPaperPosX->Value(), 0);
}

TEST_F(ProjectionDialog, TheGridsAreTakenOverRowByRow)
{
    // Removes the cells but keeps the rows, so the cells set below are the only ones filled.
    // Column 0 holds the factor, column 1 the name.
    Dlg.SGPosUnits->clearContents();
    SetCell(Dlg.SGPosUnits, 0, 0, QStringLiteral("1000"));
    SetCell(Dlg.SGPosUnits, 0, 1, QStringLiteral("km"));
    // A name without a factor adds nothing.
    SetCell(Dlg.SGPosUnits, 1, 1, QStringLiteral("lost"));
    SetCell(Dlg.SGPosUnits, 2, 0, QStringLiteral("0"));
    SetCell(Dlg.SGPosUnits, 2, 1, QStringLiteral("zero"));
    // Far below the other rows, so empty rows between must not end the reading. The factor has a
    // decimal comma and blanks; the 25-letter name is expected back cut to 20.
    SetCell(Dlg.SGPosUnits, 18, 0, QStringLiteral(" 0,01 "));
    SetCell(Dlg.SGPosUnits, 18, 1, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    Dlg.SGSizeUnits->clearContents();
    SetCell(Dlg.SGSizeUnits, 3, 0, QStringLiteral("1"));
    SetCell(Dlg.SGSizeUnits, 3, 1, QStringLiteral("  m  "));
    QTest::mouseClick(Dlg.BTAktu, Qt::LeftButton);
    EXPECT_EQ(Units(Page->PositionUnits()), QStringList({"km=1000", "abcdefghijklmnopqrst=0.01"}));
    EXPECT_EQ(Units(Page->SizeUnits()), QStringList({"m=1"}));
    EXPECT_EQ(Dlg.focusWidget(), Dlg.BTOK);

    // OK takes them over as well, and the grids show them again.
    SetCell(Dlg.SGSizeUnits, 4, 0, QStringLiteral("100"));
    SetCell(Dlg.SGSizeUnits, 4, 1, QStringLiteral("hm"));
    EXPECT_TRUE(Dlg.TryAccept());
    // hm comes before m although it stands in the lower row: the list does not keep the grid's
    // order, and the larger factor is first here.
    EXPECT_EQ(Units(Page->SizeUnits()), QStringList({"hm=100", "m=1"}));
    Dlg.InitEdits();
    // InitEdits fills the grid from the page's list, so hm moves from row 4 up to row 0.
    EXPECT_EQ(Dlg.SGSizeUnits->item(0, 1)->text(), QStringLiteral("hm"));
}

// Through the editor's command and the dialog seam this library installs:
// Cancel leaves the document's page as it was, OK takes the copy over.
TEST_F(ProjectionDialog, TheEditorsCommandEditsACopy)
{
    InstallQuarvoGraphicEditorDialogs();
    // Takes the dialogs out again at the end of the test, also when an ASSERT leaves it early, so
    // that later tests don't find them installed.
    struct TUninstall {
        ~TUninstall() { SetQuarvoGraphicEditorDialogs(nullptr); }
    } uninstall;
    TYGPaintForm surface;
    surface.ResetGraph();
    TYClass_Graphic* doc = surface.YGraphic();
    ASSERT_NE(doc, nullptr);
    const double scale = doc->GraphicPage()->ProjectionParams()->ScaleX();
    // Cancel goes first: its check needs the scale read above, which the OK round changes.
    for (const bool ok : {false, true}) {
        // Queued before the command, because ChangePrjSysParams blocks in the modal dialog; the
        // timer fires in the dialog's own event loop, where it is the active modal widget. The
        // click at the end closes the dialog and lets the command return.
        QTimer::singleShot(0, [ok] {
            auto* d = qobject_cast<TDLG_GRF_ProjectionSystem*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            Type(d->REScaleX, QStringLiteral("7"));
            d->SGPosUnits->setItem(0, 0, new QTableWidgetItem(QStringLiteral("5")));
            d->SGPosUnits->setItem(0, 1, new QTableWidgetItem(QStringLiteral("five")));
            QTest::mouseClick(ok ? d->BTOK : d->BTCancel, Qt::LeftButton);
        });
        surface.ChangePrjSysParams();
        // Fetched anew after the command, so the checks hold whether OK fills the page or puts
        // another in its place.
        const TYClass_GraphicPage* page = doc->GraphicPage();
        if (!ok) {
            EXPECT_EQ(page->ProjectionParams()->ScaleX(), scale);
            EXPECT_FALSE(Units(page->PositionUnits()).contains(QStringLiteral("five=5")));
        } else {
            EXPECT_DOUBLE_EQ(page->ProjectionParams()->ScaleX(), 0.07);
            EXPECT_TRUE(Units(page->PositionUnits()).contains(QStringLiteral("five=5")));
        }
    }
}

}  // namespace
