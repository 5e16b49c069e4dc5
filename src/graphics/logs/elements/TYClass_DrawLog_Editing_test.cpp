// The layer column's legend, hit test, snapping, section tool, width and
// draw-type changes, layer preview, data-source list, names and problems.
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYO_SectionTool.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

namespace {

using namespace DrawLogTest;

// A neighbour of the column answering the legend question: one entry per
// item type asked, named by its element type and the item type, with a
// line symbol of its own.
class TYTestLegendNeighbour : public TYTest_RectElement {
    QUARVO_CLASS(TYTestLegendNeighbour, TYTest_RectElement)
public:
    void LEGEND_AddItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems) override
    {
        Asked << ItemTypes;
        if (!Answer) return;
        for (TLegendItemType type : {legit_Consistency, legit_Samples, legit_Groundwater})
            if (ItemTypes & (1u << type)) {
                auto* item = DestinationItems->AddClassToCollection<TYClass_LegendItem>();
                item->SetText(QStringLiteral("%1/%2").arg(ElementType()).arg(int(type)));
                item->SetItemType(type);
                // Its own symbol, so that the legend does not join it with another.
                auto* line = item->LegendSymbols()->AddClassToCollection<TYClass_Line>();
                line->SetColor(quint32(ElementType()) * 16 + type);
            }
    }
    QList<TLegendItemTypes> Asked;
    bool Answer = true;
};

}  // namespace

QUARVO_CLASS_IMPL(TYTestLegendNeighbour)

namespace {

class DrawLogEditing : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        Layers()->SetLogWidthAuto(false);
        Layers()->SetLogWidth(100);
    }
    // "text:type" of the legend entries in their order.
    QStringList Legend() const
    {
        QStringList l;
        TYClass_LegendItems* items = Log->LEGEND_GetItems();
        for (int i = 0; i < items->Count(); ++i)
            l << QStringLiteral("%1:%2").arg(items->Item(i)->Text()).arg(int(items->Item(i)->ItemType()));
        return l;
    }
    TYTestLegendNeighbour* Neighbour(quint16 Type)
    {
        auto* n = Frame->AddChild<TYTestLegendNeighbour>();
        n->GetBasic()->SetIdent(Type);
        return n;
    }
    // The page point in the middle of the column at depth Depth (1:100 from
    // the page's top, the first page).
    QPoint ColumnPoint(double Depth) const
    {
        TYClass_GraphicBasic* b = Log->Basic();
        return {b->BeginPX() + Log->TRCBSWide / 2,
                b->YPos() + b->BasePY() + qint32(std::lround(Depth * 100))};
    }
};

const std::vector<TLayerRow> kThree = {{"1.00", "S"}, {"2.00", "T"}, {"3.00", "G"}};

TEST_F(DrawLogEditing, TheLegendListsEachSignOnceAndTheGroupsInTheirOrder)
{
    // Sand twice: one entry.
    MakeLocation({{"1.00", "S"}, {"2.00", "T"}, {"3.00", "S"}});
    Calculate();
    ASSERT_EQ(Log->PictCount(), 3);
    QStringList main = Legend();
    EXPECT_EQ(main.size(), 2) << main.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main.filter(QStringLiteral(":1")).size(), 2);

    // A sub sign on each layer; the neighbours answer for their item types.
    Neighbour(YLOT_DrawSamples);
    Neighbour(YLOT_DrawGWater);
    TYTestLegendNeighbour* symbols = Neighbour(YLOT_DrawSymbolLog);
    TYTestLegendNeighbour* other = Neighbour(YLOT_DrawDepthScale);
    for (qint32 i = 0; i < Log->FLayerPics->Count(); ++i) {
        TLayerSign& sign = Log->FLayerPics->At(i)->FillSign;
        sign.SubLegendSignsC = 1;
        sign.SubLegendSigns[0].SignIndex1 = 5;
        sign.SubLegendSigns[0].LegendText = QStringLiteral("silty");
    }
    struct TCase {
        TLayerSignType Merge;
        QStringList Expected;
    };
    const QString gw = QString::number(YLOT_DrawGWater), smp = QString::number(YLOT_DrawSamples),
                  sym = QString::number(YLOT_DrawSymbolLog);
    const TCase cases[] = {
        // NEN: the sub sign is one of the main entries, sorted with them.
        {dlogst_nen,
         main + QStringList{QStringLiteral("silty:1"), gw + "/3:3", smp + "/3:3", sym + "/3:3", gw + "/5:5",
                            smp + "/5:5", sym + "/5:5", gw + "/4:4", smp + "/4:4", sym + "/4:4"}},
        // Merged: its own group after the main entries; then consistency,
        // groundwater and samples, each group sorted by text.
        {dlogst_merge,
         main + QStringList{QStringLiteral("silty:2"), gw + "/3:3", smp + "/3:3", sym + "/3:3", gw + "/5:5",
                            smp + "/5:5", sym + "/5:5", gw + "/4:4", smp + "/4:4", sym + "/4:4"}},
    };
    for (const TCase& c : cases) {
        Log->FSignMergeTRC = c.Merge;
        Log->LEGEND_FinalCalculation();
        QStringList got = Legend();
        if (c.Merge == dlogst_nen) {
            // The compacted main group is sorted by text; compare as a set.
            QStringList head = got.mid(0, 3), want = c.Expected.mid(0, 3);
            std::sort(head.begin(), head.end());
            std::sort(want.begin(), want.end());
            EXPECT_EQ(head, want);
            EXPECT_EQ(got.mid(3), c.Expected.mid(3));
        } else {
            EXPECT_EQ(got, c.Expected) << got.join(QLatin1Char('|')).toStdString();
        }
    }
    // Each neighbour is asked once per item type; other elements are not asked.
    EXPECT_EQ(symbols->Asked.size(), 6);
    EXPECT_TRUE(other->Asked.isEmpty());
    // A merged sub sign shows as a vector sign whose help sign is its number.
    Log->LEGEND_FinalCalculation();
    TYClass_LegendItem* sub = Log->LEGEND_GetItems()->Item(2);
    ASSERT_EQ(sub->ItemType(), legit_LayerSubSign);
    auto* outline = sub->LegendSymbols()->At<TYClass_SignOutLine>(0);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GetSign()->SignDefs()->HelpSign()->Index(), 5);
    EXPECT_EQ(outline->GetSign()->SignDefs()->SignType(), FTYL_Vector);

    // A neighbour that answers nothing adds nothing; no pictures, no legend.
    symbols->Answer = false;
    Log->LEGEND_FinalCalculation();
    EXPECT_TRUE(Legend().filter(sym + QLatin1Char('/')).isEmpty());
    Log->FLayerPics.reset();
    Log->LEGEND_FinalCalculation();
    EXPECT_TRUE(Legend().isEmpty());
}

TEST_F(DrawLogEditing, TheHitTestFindsTheLayerUnderThePoint)
{
    MakeLocation(kThree);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    TYClass_GraphicPage* page = Graphic->GraphicPage();
    struct TCase {
        const char* Name;
        QPoint Point;
        qint32 Layer;
    };
    const QPoint second = ColumnPoint(1.5);
    const TCase cases[] = {
        {"first layer", ColumnPoint(0.5), 1},
        {"second layer", second, 2},
        {"third layer", ColumnPoint(2.5), 3},
        {"left of the column", {Log->Basic()->BeginPX() - 5, second.y()}, -1},
        {"right of the column", {Log->Basic()->XPos() + Log->Runtime.InnerRight + 5, second.y()}, -1},
        {"below the log", ColumnPoint(3.5), -1},
    };
    for (const TCase& c : cases) {
        TYL_RightInfo info;
        Log->GetRightInfo(page, c.Point, info);
        EXPECT_EQ(info.RightIParam, c.Layer) << c.Name;
        EXPECT_EQ(info.RightDParam.isEmpty(), c.Layer < 0) << c.Name;
    }
    TYL_RightInfo info;
    Log->GetRightInfo(page, second, info);
    const TIntRect expected{Log->Basic()->BeginPX(), ColumnPoint(1).y(),
                            Log->Basic()->XPos() + Log->Runtime.InnerRight, ColumnPoint(2).y()};
    EXPECT_EQ(info.RightRect, expected);
    EXPECT_EQ(info.RightDParam, Log->DataSourceDesc());

    // Not calculated: nothing is hit.
    Log->Runtime.CalcOK = false;
    Log->GetRightInfo(page, second, info);
    EXPECT_EQ(info.RightIParam, -1);
}

TEST_F(DrawLogEditing, SnappingTakesTheNearestLayerCornerOrCentrePoint)
{
    MakeLocation(kThree);
    Calculate();
    TYClass_GraphicPage* page = Graphic->GraphicPage();
    const qint32 left = Log->Basic()->BeginPX(), right = Log->Basic()->XPos() + Log->Runtime.InnerRight;
    const qint32 y1 = ColumnPoint(1).y();
    const qint32 t = GraphicEditorOptions().SnapTolerance;
    QPoint snapped;
    ASSERT_TRUE(Log->SnapPoint(page, {left + 1, y1 - 1}, snapped));
    EXPECT_EQ(snapped, QPoint(left, y1));
    ASSERT_TRUE(Log->SnapPoint(page, {right - 1, y1 + 1}, snapped));
    EXPECT_EQ(snapped, QPoint(right, y1));
    // The centre only with the centre line.
    const QPoint centre{left + (right - left) / 2, y1};
    EXPECT_FALSE(Log->SnapPoint(page, centre, snapped));
    Special()->LogLines()->SetDrawLines(true);
    ASSERT_TRUE(Log->SnapPoint(page, centre + QPoint(1, 0), snapped));
    EXPECT_EQ(snapped, centre);
    // Outside the tolerance, and without layers drawn, nothing.
    EXPECT_FALSE(Log->SnapPoint(page, {left - t - 2, y1}, snapped));
    Special()->LogLines()->SetDrawLines(false);
    Layers()->SetDrawLayers(false);
    EXPECT_FALSE(Log->SnapPoint(page, {left, y1}, snapped));

    // On page 2 the snap points are the boundaries drawn there.
    Layers()->SetDrawLayers(true);
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(2);
    Calculate();
    ASSERT_EQ(Log->CALC_GetPageCount(), 2);
    const TLogPageWalk walk = Log->PageWalk(2);
    ASSERT_EQ(walk.Items.size(), 1u);
    page->PageInformation.CurrentPage = 2;
    ASSERT_TRUE(Log->SnapPoint(page, {left + 1, walk.Items[0].YTop + 1}, snapped));
    EXPECT_EQ(snapped, QPoint(left, walk.Items[0].YTop));
    ASSERT_TRUE(Log->SnapPoint(page, {right, walk.Items[0].YBottom - 1}, snapped));
    EXPECT_EQ(snapped, QPoint(right, walk.Items[0].YBottom));
    page->PageInformation.CurrentPage = 1;
}

TEST_F(DrawLogEditing, TheSectionToolPicksGrowsShrinksAndRemovesTheItem)
{
    MakeLocation(kThree);
    Calculate();
    TYClass_GraphicPage* page = Graphic->GraphicPage();
    TYO_SectionTool tool;
    auto rect = [&] { return tool.SectionToolItems.Item(0).RightInfo.RightRect; };
    const qint32 y0 = ColumnPoint(0).y(), y1 = ColumnPoint(1).y(), y2 = ColumnPoint(2).y(),
                 y3 = ColumnPoint(3).y();

    // Beside the column nothing; the first click adds the layer.
    EXPECT_FALSE(Log->FindSectionToolLayer(tool, *page, false, {Log->Basic()->BeginPX() - 10, y1 + 5}));
    ASSERT_TRUE(Log->FindSectionToolLayer(tool, *page, false, ColumnPoint(0.5)));
    ASSERT_EQ(tool.SectionToolItems.Count(), 1);
    const TYO_SectionToolItem& item = tool.SectionToolItems.Item(0);
    EXPECT_EQ(item.GraphicElement, Log);
    EXPECT_EQ(item.RightInfo.RightIParam, 1);
    EXPECT_EQ(item.BreakProz, TYClass_DrawLog::kBreakProz);
    EXPECT_EQ(item.SignMergeTRC, Log->FSignMergeTRC);
    EXPECT_EQ(item.LayerSign.MainSignsC, Log->FLayerPics->At(0)->FillSign.MainSignsC);
    EXPECT_TRUE(tool.ToolStarted);
    // Again without extending: no change.
    EXPECT_FALSE(Log->FindSectionToolLayer(tool, *page, false, ColumnPoint(1.5)));
    EXPECT_EQ(rect().Bottom, y1);
    // Extending over the other two layers grows it to all three.
    EXPECT_TRUE(Log->FindSectionToolLayer(tool, *page, true, ColumnPoint(1.5)));
    EXPECT_TRUE(Log->FindSectionToolLayer(tool, *page, true, ColumnPoint(2.5)));
    EXPECT_EQ(rect().Top, y0);
    EXPECT_EQ(rect().Bottom, y3);
    // The top layer again: the lower two remain.
    EXPECT_TRUE(Log->FindSectionToolLayer(tool, *page, true, ColumnPoint(0.5)));
    ASSERT_EQ(tool.SectionToolItems.Count(), 1);
    EXPECT_EQ(rect().Top, y1);
    EXPECT_EQ(rect().Bottom, y3);
    // The bottom layer of a two-layer item: the upper one remains.
    TYO_SectionTool second;
    Log->FindSectionToolLayer(second, *page, false, ColumnPoint(0.5));
    Log->FindSectionToolLayer(second, *page, true, ColumnPoint(1.5));
    EXPECT_TRUE(Log->FindSectionToolLayer(second, *page, true, ColumnPoint(1.5)));
    EXPECT_EQ(second.SectionToolItems.Item(0).RightInfo.RightRect.Bottom, y1);
    // Grown back to three layers, the middle one removes the item.
    Log->FindSectionToolLayer(tool, *page, true, ColumnPoint(0.5));
    EXPECT_EQ(rect().Top, y0);
    EXPECT_TRUE(Log->FindSectionToolLayer(tool, *page, true, ColumnPoint(1.5)));
    EXPECT_EQ(tool.SectionToolItems.Count(), 0);
    Q_UNUSED(y2);
}

TEST_F(DrawLogEditing, TheColumnWidthGrowsAboutItsCentreAndTheDrawTypeMovesTheLeftEdge)
{
    MakeLocation(kThree);
    Calculate();
    TYClass_GraphicBasic* b = Log->Basic();
    const qint32 x = b->XPos(), w = b->XWide(), base = b->BasePX();
    const qint32 right = x + w, centre = b->BeginPX() + Log->TRCBSWide / 2;
    Layers()->SetLogWidth(150);
    EXPECT_TRUE(Log->SetNewBSWide());
    EXPECT_EQ(b->XPos(), x - 50);
    EXPECT_EQ(b->XWide(), w + 50);
    EXPECT_EQ(b->BasePX(), base + 25);
    EXPECT_EQ(Log->TRCBSWide, 150);
    EXPECT_EQ(Log->Runtime.InnerRight, b->BasePX() + 150);
    EXPECT_EQ(b->XPos() + b->XWide(), right);
    EXPECT_EQ(b->BeginPX() + Log->TRCBSWide / 2, centre);
    EXPECT_FALSE(Log->SetNewBSWide());
    EXPECT_EQ(b->XPos(), x - 50);
    EXPECT_EQ(b->XWide(), w + 50);

    // The table face has the base offset 50: the left edge moves by the
    // change, the right edge stays.
    const qint32 x2 = b->XPos(), w2 = b->XWide(), base2 = b->BasePX();
    Log->LogParams()->LogGraphic()->SetDrawType(dlogdt_table);
    Log->SwitchDrawType();
    EXPECT_EQ(b->XPos(), x2 + 50 - base2);
    EXPECT_EQ(b->XPos() + b->XWide(), x2 + w2);
}

TEST_F(DrawLogEditing, ThePositionPointMovesToTheColumnAxis)
{
    MakeLocation(kThree);
    Calculate();
    TYClass_GraphicBasic* b = Log->Basic();
    TYClass_GraphicPage* page = Graphic->GraphicPage();
    Log->SetPosPoint(2, 0, 10, 20);
    EXPECT_EQ(page->ObjPosPoint.ObjPointX1, b->XPos() + 10 + b->BasePX() + Log->TRCBSWide / 2);
    EXPECT_EQ(page->ObjPosPoint.ObjPointY1, b->YPos() + 20 + b->BasePY());
    EXPECT_DOUBLE_EQ(page->ObjPosPoint.ObjPointWX1, page->GetWX(page->ObjPosPoint.ObjPointX1));
    // The table face keeps the base's point.
    Log->LogParams()->LogGraphic()->SetDrawType(dlogdt_table);
    Log->SetPosPoint(2, 0, 10, 20);
    EXPECT_EQ(page->ObjPosPoint.ObjPointX1, b->XPos() + 10);
}

TEST_F(DrawLogEditing, NamesAndProblemReports)
{
    const QString log = GetResString(1064), table = GetResString(1081), master = GetResString(1082);
    // Without object.
    Log->Runtime.IsMaster = false;
    EXPECT_EQ(Log->GetObjName(), log);
    EXPECT_EQ(Log->GetUserClassName(), log);
    EXPECT_TRUE(Log->GetBoreholeVersionName().isEmpty());
    MakeLocation(kThree);
    Log->Runtime.IsMaster = true;
    EXPECT_EQ(Log->GetUserClassName(), log + QLatin1Char(' ') + master);
    Log->LogParams()->LogGraphic()->SetDrawType(dlogdt_table);
    EXPECT_EQ(Log->GetObjName(), table + QLatin1Char(' ') + master + QStringLiteral(" [") +
                                     Log->DataSourceDesc() + QLatin1Char(']'));
    Log->LogParams()->LogGraphic()->SetDrawType(dlogdt_Borhole);

    struct TCase {
        const char* Name;
        bool Query;
        TSVQ_ClassError Error;
        TLayerQueryType QueryType;
        quint8 CalcError;
        quint16 Problem, Solution;
    };
    const TCase cases[] = {
        {"class file", true, glqce_classfile, dloglqt_operation, 0, 4402, 4403},
        {"operation", true, glqce_opid, dloglqt_operation, 0, 4404, 4405},
        {"location type", true, glqce_loctype, dloglqt_operation, 0, 4450, 0},
        {"tables", true, glqce_tabs, dloglqt_operation, 0, 1186, 0},
        {"single query syntax", true, glqce_calc, dloglqt_singlequery, 0, 4406, 4451},
        {"operation syntax", true, glqce_calc, dloglqt_operation, 0, 4406, 4407},
        {"parameters", true, glqce_params, dloglqt_operation, 0, 2282, 0},
        {"thickest layer", false, glqce_OK, dloglqt_operation, 2, 1187, 1188},
    };
    for (const TCase& c : cases) {
        Log->LogParams()->LogDataSource()->SetSignSourceType(dlogsst_data);
        Calculate();
        Log->LogParams()->LogDataSource()->SetSignSourceType(c.Query ? dlogsst_query : dlogsst_data);
        Log->LogParams()->LogDataSource()->LayerQuery()->SetLayerQueryType(c.QueryType);
        Log->FClassError = c.Error;
        Log->Runtime.CalcOK = false;
        Log->Runtime.CalcError = c.CalcError;
        TYL_ProblemInfo info;
        Log->GetProblemInfo(info);
        EXPECT_EQ(info.TheProblem, c.Problem) << c.Name;
        EXPECT_EQ(info.TheLoesung, c.Solution) << c.Name;
    }
    // No layer pictures.
    Log->LogParams()->LogDataSource()->SetSignSourceType(dlogsst_data);
    Log->FLayerPics.reset();
    Log->Runtime.CalcError = 0;
    TYL_ProblemInfo info;
    Log->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1186);
}

TEST_F(DrawLogEditing, TheLayerPreviewAndTheDataSourceList)
{
    struct TCase {
        const char* Type;
        TWB_WhatText Text;
        TSignLevelType Level;
    };
    const TCase cases[] = {
        {"CATLVEKT", TWB_WhatText::Klartext, dlogsl_merge},
        {"Y1BORLOG", TWB_WhatText::DIN, dlogsl_unique},
        {"BOR", TWB_WhatText::Klartext, dlogsl_unique},
    };
    for (const TCase& c : cases) {
        TextOptions()->SetDrawDepth(true);
        Layers()->MainLayers()->LayerSignLevel()->SetLevelType(dlogsl_unique);
        Log->LayerPreview_Init(QString::fromLatin1(c.Type), QStringLiteral("LAY"), nullptr, 3);
        TYClass_Log* p = Log->LogParams();
        EXPECT_EQ(p->LogDataSource()->DataSource(), QStringLiteral("LAY")) << c.Type;
        EXPECT_EQ(p->LogGraphic()->DrawType(), dlogdt_Borhole) << c.Type;
        EXPECT_FALSE(Layers()->LogWidthAuto()) << c.Type;
        EXPECT_EQ(Layers()->LogTRC(), 3) << c.Type;
        EXPECT_TRUE(Layers()->SubLayers()->DrawSubLayers()) << c.Type;
        EXPECT_FALSE(TextOptions()->DrawDepth()) << c.Type;
        EXPECT_EQ(TextOptions()->TextTRC(), 3) << c.Type;
        EXPECT_TRUE(p->LogText()->LogTextMacro()->IgnoreUnknownFields()) << c.Type;
        EXPECT_EQ(p->LogText()->LogTextMacro()->TextType(), c.Text) << c.Type;
        const TYClass_LayerSignLevel* level = Layers()->MainLayers()->LayerSignLevel();
        EXPECT_EQ(level->LevelType(), c.Level) << c.Type;
        if (c.Level == dlogsl_merge) {
            EXPECT_EQ(level->BackColorLevel(), 2);
            EXPECT_EQ(level->SignLevel(), 1);
        }
    }
    // A template's text settings are kept (no standard text type forced).
    auto templ = TY_Quarvo::CreateRoot<TYClass_DrawLog>();
    templ->LogParams()->LogText()->LogTextMacro()->SetTextType(TWB_WhatText::SEP);
    Log->LayerPreview_Init(QStringLiteral("Y1BORLOG"), QStringLiteral("LAY"), templ.get(), 2);
    EXPECT_EQ(Log->LogParams()->LogText()->LogTextMacro()->TextType(), TWB_WhatText::SEP);

    // The data sources: automatic first, the layer tables, the documents last.
    QStringList list;
    Log->TabList_AddListItems(Log->LogParams(), 1, list);
    EXPECT_EQ(list.size(), 1);
    MakeLocation(kThree);
    list.clear();
    Log->TabList_AddListItems(Log->LogParams(), 1, list);
    ASSERT_GE(list.size(), 3);
    EXPECT_TRUE(list.first().endsWith(QLatin1Char('(') + GetResString(1038) + QLatin1Char(')')));
    EXPECT_TRUE(list.filter(QStringLiteral("LAY")).size() >= 1) << list.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(list.last().endsWith(GetResString(2857) + QStringLiteral(" [>DOC]")));
    EXPECT_EQ(Log->TabList_GetInfoHint(1), GetResString(2715));
    // The parameter tree always gives the hint and reports a tree.
    QString hint;
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(Log->BuildParameterTree(Log->LogParams(), 1, hint, tree.get()));
    EXPECT_EQ(hint, GetResString(2715));
    EXPECT_TRUE(Log->BuildParameterTree(Log->LogParams(), 1, hint, nullptr));
}

// The parameter tree of the texts follows where they come from: the layer
// table's fields for layer data; for a layer query only the location
// variables and the calculated layer parameters (its layers have no layer
// record); for an image page the head tables.
TEST_F(DrawLogEditing, TheParameterTreeFollowsTheTextSource)
{
    MakeLocation(kThree);
    TYClass_ObjectType* type = Object()->QuarvoObjectDefinitions()->FindObjectType(QStringLiteral("BOR"));
    ASSERT_TRUE(type);
    const std::pair<const char*, qint32> vars[] = {
        {"LAYERTOP", 1}, {"SIGNTEXT", 2}, {"PAGENO", 3}, {"INNER", 26}};
    for (const auto& [name, kind] : vars) {
        auto* v = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        v->SetName(QString::fromLatin1(name));
        v->SetVarType(kind);
        v->SetObjectTypeVarValue(QStringLiteral("4"));
    }
    const auto top = [this] {
        QString hint;
        QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        EXPECT_TRUE(Log->BuildParameterTree(Log->LogParams(), 1, hint, tree.get()));
        QStringList nodes;
        for (int i = 0; i < tree->GetItems()->Count(); ++i)
            nodes << tree->GetItems()->Node(i)->Text().section(QLatin1Char('['), 1);
        return nodes;
    };
    EXPECT_EQ(top(), QStringList{"LAY]"});
    Log->LogParams()->LogDataSource()->SetSignSourceType(dlogsst_query);
    EXPECT_EQ(top(), (QStringList{"%LAYERTOP]", "%PAGENO]", "%INNER]"}));
    Log->LogParams()->LogDataSource()->SetSignSourceType(dlogsst_data);
    Log->LogParams()->LogDataSource()->SetDataSource(QStringLiteral(">DOC"));
    EXPECT_EQ(top(), QStringList{"LOC]"});
}

}  // namespace

namespace {

using namespace DrawLogTest;

// The document's section tool asks the log columns of its frames: a column
// with three layers of 1 m in a frame of a graphic document at 1:100.
TEST_F(DrawLogEditing, TheDocumentsSectionToolPicksTheColumnsLayer)
{
    QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYTestDoc_SFrame>();
    frame->SetElementPosition(0, 0, 2100, 2970);
    frame->Scale->SetUserBreak(true);
    frame->Scale->SetUserBreakBy(10);
    auto* log = frame->AddChild<TYClass_DrawLog>();
    log->SetElementPosition(200, 300, 1200, 2400);
    log->FLayerPics = std::make_unique<TSVO_LayerPics>();
    for (int i = 0; i < 3; ++i)
        log->FLayerPics->Add(TSVO_LayerPic::Create(i, i + 1, TLayerSign{}, {}));
    log->Runtime.IsMaster = true;
    log->Runtime.CalcOK = true;
    log->Runtime.InnerRight = log->Basic()->BasePX() + log->TRCBSWide;
    doc->CalcAllWorldCoord();
    const qint32 x = log->Basic()->BeginPX() + 10;
    const qint32 top = log->Basic()->YPos() + log->Basic()->BasePY();

    EXPECT_FALSE(GraphicEditing(*doc).FindSectionToolLayer({x - 100, top + 150}, false));
    ASSERT_TRUE(GraphicEditing(*doc).FindSectionToolLayer({x, top + 150}, false));
    const TYO_SectionToolItems& items = doc->SectionTool()->SectionToolItems;
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(0).GraphicElement, log);
    EXPECT_EQ(items.Item(0).RightInfo.RightIParam, 2);
    EXPECT_EQ(items.Item(0).RightInfo.RightRect.Top, top + 100);
    EXPECT_EQ(items.Item(0).RightInfo.RightRect.Bottom, top + 200);
    EXPECT_TRUE(doc->SectionToolStarted());
    // With Shift the third layer joins it.
    ASSERT_TRUE(GraphicEditing(*doc).FindSectionToolLayer({x, top + 250}, true));
    EXPECT_EQ(items.Item(0).RightInfo.RightRect.Bottom, top + 300);
}

}  // namespace
