// The fixture of the section page's tests: the object frames' database
// (B1 101.5 m, B2 99.0 m, B3 103.25 m in project ABC123) known to the
// program, a graphic document whose master section has its own scenes,
// and a column of a scene kind the tests register, which reports a depth
// range (0 to 5 m) and holds the legend items a test gives it.
#pragma once

#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "data/database/TObjectLOCRegistry.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/Quarvo_SectionSceneElements.h"
#include "graphics/logs/section/TYClass_Section.h"

namespace SectionPageTest {

// The settings of the registered kind (it stands in for the chart's, 310).
class TYTest_ColumnSettings : public TY_Quarvo {
    QUARVO_CLASS(TYTest_ColumnSettings, TY_Quarvo)
};

// A column that spans Top to Bottom metres and counts its picture builds.
class TYTest_DepthColumn : public TYTest_RectElement {
    QUARVO_CLASS(TYTest_DepthColumn, TYTest_RectElement)
public:
    void InitRuntime() override;
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override
    {
        ObjXWide = AUserWide < 0 ? 200 : AUserWide;
        ObjYBeg = Top;
        ObjYEnd = Bottom;
        return 1;
    }
    void CreateElementPictures() override { ++PictureBuilds; }
    bool KeepInSectionBreakOff() const override { return true; }
    TYClass_LegendItems* LEGEND_GetItems() override { return Legend.get(); }

    double Top = 0, Bottom = 5;
    int PictureBuilds = 0;
    QuarvoPtr<TYClass_LegendItems> Legend;
};

// Makes the columns for a kind while it lives; the kind's own row comes back.
class TSceneKindAsColumn {
public:
    explicit TSceneKindAsColumn(TYL_OType Kind);
    ~TSceneKindAsColumn();
    TSceneKindAsColumn(const TSceneKindAsColumn&) = delete;
    TSceneKindAsColumn& operator=(const TSceneKindAsColumn&) = delete;

private:
    TYL_OType FKind;
    bool FHadRow = false;
    TSectionSceneElementKind FSaved;
};

// A graphic that records what the page role was asked (its page is fitted
// only where the document operations are installed).
class TYTest_SectionGraphic : public TYClass_Graphic {
    QUARVO_CLASS(TYTest_SectionGraphic, TYClass_Graphic)
public:
    void SECTION_PreparePage(qint32 SectionRight, qint32 SectionBottom, bool FitPage,
                             const std::function<void(TYClass_ProjectionParams&)>& FillProjection) override
    {
        Prepared.push_back({SectionRight, SectionBottom, FitPage, bool(FillProjection)});
        // The page itself is fitted where the document operations are installed.
        TYClass_Graphic::SECTION_PreparePage(SectionRight, SectionBottom, FitPage, FillProjection);
    }
    void SetGraphicChanged() override
    {
        ++Changes;
        TYClass_Graphic::SetGraphicChanged();
    }
    int Changes = 0;
    struct TCall {
        qint32 Right, Bottom;
        bool FitPage, Projection;
    };
    std::vector<TCall> Prepared;
};

class SectionPageBase : public FramesTest::FramesBase {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;
    // A location of the fixture (1 to 3) at (X, Y), projected onto the line.
    TYClass_SectionObject* Place(int Number, double X, double Y);
    // A scene of the registered kind at every object.
    TYClass_SectionScene* AddColumnScene(TSectionSceneObjectsType Type = ssot_user, qint16 UserWide = 200,
                                         qint16 UserHeight = 300);
    TYClass_SectionScene* AddScene(TYL_OType Kind, TSectionSceneObjectsType Type = ssot_user);
    TYTest_DepthColumn* Column(const TYClass_SectionObject& Object, const TYClass_SectionScene& Scene) const
    {
        return QuarvoCast<TYTest_DepthColumn>(Section->FindObjectSceneElement(Object, Scene));
    }
    // The rebuild and the layout, as the work's start does it.
    void Build(TSectionObjectsChangeFlag Flag = socfl_RecalcAllObjects)
    {
        Section->SectionObjectsChanged(Flag);
    }

    TestResourceTable Texts;
    std::unique_ptr<TSceneKindAsColumn> ChartColumns;
    QuarvoPtr<TYTest_SectionGraphic> Doc;
    TYClass_Section* Section = nullptr;
};

class SectionPage : public DatabaseTest::OnNewSQLiteFile<SectionPageBase> {};
class SectionServerPage : public DatabaseTest::OnSystemUnderTest<SectionPageBase> {};

}  // namespace SectionPageTest
