// The user's road through a grain-size analysis in the measurement editor,
// with the program's grain frames: Demo 2's analysed sample opened, one
// residue typed into the sieving frame's grid, the grading curve's d60
// moved, saved and read back by a second connection. Under Xvfb (CTest
// quarvo_uimeasurements_screenshots) the editor is left as
// <build>/screenshots/measurement-grain-analysis.png.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "data/tables/structures/TYClass_SystemStructures.h"
#include "foundation/config/QuarvoRegistry.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/frames/grain/FRM_GrainFilterAnalysis.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QDir>

using namespace MesEditorTest;

namespace {

class MeasurementScreenshotsGrain : public MesEditorFixture {
protected:
    void SetUp() override
    {
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGrainsizeClasses);
        MesEditorFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterQuarvoChartFrames();
        Registry.LinkAvailable(QuarvoKnownFrameClasses(), FindFrameKeyClass, false);
        // The sieve grids copy their structures from the system's.
        SetQuarvoSystemStructures(Structures.get());
        FreeQuarvoGrainConfiguration();
        const QString file = QuarvoConfig()->ConfigSystem()->GrainConfFile();
        QDir().mkpath(QFileInfo(file).path());
        QuarvoGrainConfiguration()->SaveQuarvoClassToFile(file);
        RegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QString(), QStringLiteral("LastDataType"),
                       QStringLiteral("G78"));
    }
    void TearDown() override
    {
        MesEditorFixture::TearDown();
        SetQuarvoSystemStructures(nullptr);
        FreeQuarvoGrainConfiguration();
    }
    QString SampleINVID() const
    {
        const TQuarvoInvid l = TQuarvoInvid::Parse(Demo2);
        return TQuarvoInvid(l.ProjectID(), l.LocationID(), QuarvoDemoSampleInvType, 1).Text();
    }
    TYOMDB_MesPoint* SamplePoint()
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
        TYOMDB_MesQuery* node = item ? AddMesQueryKnoten(*folder, item, nullptr, -1) : nullptr;
        if (!node) return nullptr;
        node->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < node->Count(); ++i)
            if (auto* p = dynamic_cast<TYOMDB_MesPoint*>(node->AtQuarvo(i));
                p && p->INV_ID() == SampleINVID())
                return p;
        return nullptr;
    }
    // The d60 of the analysis' grading curve, worked out on a copy.
    static double D60(const QString& Text)
    {
        QuarvoPtr<TYClass_GrainMain> copy = LoadGrainMainFromText(Text);
        if (!copy) return -1;
        copy->GetMessVals(nullptr, true);
        return copy->GrainCalcs()->D(60);
    }
    // Types into a grid cell as a user does and confirms it.
    static void TypeCell(QTableView* View, int Row, int Column, const QString& Text)
    {
        QApplication::setActiveWindow(View->window());
        View->setFocus();
        View->setCurrentIndex(View->model()->index(Row, Column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) {
            View->edit(View->currentIndex());
            editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        }
        ASSERT_NE(editor, nullptr) << Row << "," << Column;
        editor->selectAll();
        QTest::keyClicks(editor, Text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    TQuarvoFrameClasses Registry;
    QuarvoPtr<TYClass_SystemStructures> Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
};

}  // namespace

TEST_F(MeasurementScreenshotsGrain, AResidueTypedIntoTheSievingMovesTheD60AndIsSaved)
{
    TYOMDB_MesPoint* point = SamplePoint();
    ASSERT_NE(point, nullptr);
    TMES_Editor* e = Open(point);
    e->resize(1200, 720);
    ASSERT_NE(e->EditClass(), nullptr);
    TQuarvoFrameHandler* handler = e->EditClass()->FrameHandler();
    handler->SetFrameClasses(&Registry);
    const double before = D60(e->GrainMain()->SaveToClassXMLString());
    ASSERT_GT(before, 0);
    Click(*e, 102);
    ASSERT_TRUE(e->IsInEditMode());
    e->EditClass()->CheckExpandNode(e->GrainMain()->FilterAnalysis());
    TYFRM_GrainFilterAnalysis* sieving = nullptr;
    for (TY3PropertyFrame* frame : handler->Frames())
        if (auto* f = qobject_cast<TYFRM_GrainFilterAnalysis*>(frame)) sieving = f;
    ASSERT_NE(sieving, nullptr);
    ASSERT_NE(sieving->Sieves->Grid(), nullptr);
    EXPECT_TRUE(sieving->isEnabled()) << "editable in edit mode";
    // The 4 mm sieve held 10 g of the 500 g; now it holds 60 g, and the pan
    // 10 g instead of 60 g (a sum above the initial weight is a negative
    // loss, which the save refuses).
    QTableView* grid = sieving->Sieves->Grid()->QuarvoRootLevelView()->TableView();
    // The user goes on to the next sieve each time: the row is posted, the
    // sums follow.
    TypeCell(grid, 2, 1, QStringLiteral("60"));
    QTest::keyClick(grid, Qt::Key_Down);
    Turn();
    TypeCell(grid, 9, 1, QStringLiteral("10"));
    QTest::keyClick(grid, Qt::Key_Up);
    Turn();
    EXPECT_EQ(grid->model()->index(2, 2).data().toString(), QStringLiteral("65,00"));
    const double edited = D60(e->GrainMain()->SaveToClassXMLString());
    EXPECT_GT(edited, before) << "more held on a coarse sieve: a coarser curve";
    WidgetTest::SaveScreenshot(e, QStringLiteral("measurement-grain-analysis"));

    Click(*e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join(u'\n').toStdString();
    Second.reset();
    const auto stored = Stored(QStringLiteral("G78"), SampleINVID(), QStringLiteral("GRZRESULT"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_DOUBLE_EQ(D60(stored.begin()->second.Level), edited);
}
