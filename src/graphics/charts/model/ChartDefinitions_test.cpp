// The chart definitions of every chart type as a user gets them: made new,
// saved inside a graphic file by the document's own save and read back by
// its loader, with the defaults each type gives; the captions, templates,
// labels, connections, angles and colour classes of the definitions; and
// the seams the frames reach through a chart element (a stand-in until the
// chart element exists).
#include "core/TY_QuarvoCompare.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/IQuarvoChartDesign.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// The stand-in of the chart element: an element holding chart parameters
// that offers the seam of the design frames with linear axes 0 to 10.
#define TYTestChart_Element_ITEMS(X)                                                                         \
    X(CHILD, 1, TYClass_GraphicBasic, Basic, "Basic")                                                        \
    X(CHILD, 2, TYClass_YDChartParams, Params, "Params")

// Both items are held in the element's item list, so the document's own save and loader can handle
// it like another element. The seam is a fixed linear mapping, and the chart type comes from the
// parameters, so SetChartType on them is all a test needs to turn it into another chart.
class TYTestChart_Element : public TYClass_GraphicElementar, public IQuarvoChartDesign {
    QUARVO_CLASS(TYTestChart_Element, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYTestChart_Element)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Only when InitItems has made item 1, the Basic of the item list, does it get its ident.
        if (InitItems(QItems).Created(1)) Basic()->SetIdent(YLOT_DrawYDChart);
    }
    int ChartType() const override { return Params()->ChartType(); }
    bool AllowAbsoluteDesigns() const override { return true; }
    // Axis 0 to 10: the fraction 0.25 is the value 2.5, and the two Norm methods below turn 2.5
    // back into 0.25.
    double GetDesignPolyPointX(double Fraction) const override { return Fraction * 10; }
    double GetDesignPolyPointY(double Fraction) const override { return Fraction * 10; }
    double GetDesignPolyPointNormX(double Value) const override { return Value / 10; }
    double GetDesignPolyPointNormY(double Value) const override { return Value / 10; }
    // Does nothing, since the tests only look the seam up and ask it for the chart type.
    void NormierePolyPoints(TYClass_PolyPoints&) const override {}
    void ReNormierePolyPoints(TYClass_PolyPoints&) const override {}
};
QUARVO_CLASS_IMPL(TYTestChart_Element)
QUARVO_ITEMS_IMPL(TYTestChart_Element)

class ChartDefinitions : public ChartsTest {
protected:
    // Has to run before a document is loaded, because the loader creates the element again from
    // what the file says about its class. The fixture is built anew for each test, so this runs
    // once a test.
    ChartDefinitions() { RegisterQuarvoClass<TYTestChart_Element>(60301); }

    // A new element with chart parameters of the type in a new graphic.
    struct TDocument {
        // Owns the element: the raw pointer below is good only as long as this graphic lives, so
        // the two are passed around together.
        QuarvoPtr<TYClass_Graphic> Graphic;
        // Null after a load that did not bring back exactly one element of this class.
        TYTestChart_Element* Element = nullptr;
    };
    static TDocument NewDocument(TCTO_DiagrammTyp Type)
    {
        TDocument d;
        d.Graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        d.Element = d.Graphic->GraphicObjects()->AddClassToCollection<TYTestChart_Element>();
        d.Element->Params()->YDChart()->SetChartType(Type);
        return d;
    }
    // The document saved into a file of its own and loaded by a new one.
    TDocument SavedAndLoaded(TDocument& Original)
    {
        // One file name for all calls, so each save in a test writes over the one before. The file
        // is read back at once, before another type is saved.
        const QString file = Folder.filePath(QStringLiteral("chart.grf"));
        Original.Graphic->SaveToFile(file);
        TDocument loaded;
        loaded.Graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        loaded.Graphic->LoadFromFileExt(file);
        // Another count or class leaves Element null, and the caller has to check it before it
        // goes on.
        if (loaded.Graphic->GraphicObjects()->Count() == 1)
            loaded.Element = QuarvoCast<TYTestChart_Element>(loaded.Graphic->GraphicObjects()->At(0));
        return loaded;
    }
    // Removed with its files when the fixture is destroyed.
    QTemporaryDir Folder;
};

// The settings a value axis of a chart starts with: three main steps by number, four parts, and no
// user range. Types with other needs, such as the Stiff chart, are checked by hand in their own
// case.
void ExpectChartDefaults(const TYClass_ValueAxisParams& A)
{
    EXPECT_TRUE(A.UseAnzahlHaupt());
    EXPECT_EQ(A.AnzahlHaupt(), 3);
    EXPECT_EQ(A.AnzahlTeil(), 4);
    EXPECT_FALSE(A.UserRange());
    EXPECT_EQ(A.UserAbstCMM(), 0);
}

// Every chart type: a new definition saved in a graphic file and loaded by
// the document's loader compares equal with the original and has the
// defaults of its type.
TEST_F(ChartDefinitions, EveryTypeComesBackFromAGraphicFileWithItsDefaults)
{
    struct Case {
        TCTO_DiagrammTyp Type;
        // Runs twice for each type, on the new definition and on the loaded one, so it may only
        // read; the const reference is there for that.
        std::function<void(const TYClass_YDChart&)> Defaults;
    };
    const Case cases[] = {
        {gdtTri,
         [](const TYClass_YDChart& C) {
             EXPECT_EQ(C.Triangle()->LeftEdge()->GetUserClassName(), "Left corner");
             EXPECT_EQ(C.Triangle()->RightEdge()->SortID, 3);
         }},
        {gdtXY,
         [](const TYClass_YDChart& C) {
             ExpectChartDefaults(*C.XYChart()->XAxis()->GetAxisParams());
             ExpectChartDefaults(*C.XYChart()->YAxis()->GetAxisParams());
         }},
        {gdtTimeLine,
         [](const TYClass_YDChart& C) {
             const TYClass_YDTimeLineChart* t = C.TimeLineChart();
             EXPECT_TRUE(t->LeftYAxis()->DrawTicks());
             EXPECT_FALSE(t->RightYAxis()->DrawTicks());
             EXPECT_TRUE(t->LeftYAxis()->DrawAxis());
             EXPECT_EQ(t->LeftYAxis()->GetUserClassName(), "Left Y-axis");
             EXPECT_EQ(t->RightYAxis()->GetUserClassName(), "Right Y-axis");
             ExpectChartDefaults(*t->RightYAxis()->AxisParams());
             EXPECT_EQ(t->TimeAxis()->AxisText()->Font()->FontAngle(), 3150);
             EXPECT_EQ(t->TimeAxis()->AxisScale()->AnzahlHaupt(), 10);
         }},
        {gdtGeneseBbg,
         [](const TYClass_YDChart& C) {
             EXPECT_EQ(C.GeneseChart()->GetUserClassName(), "Formation diagram (WASK)");
         }},
        {gdtPiper, [](const TYClass_YDChart& C) { EXPECT_TRUE(C.PiperChart()->UseIonBalance()); }},
        {gdtDurov, [](const TYClass_YDChart& C) { EXPECT_EQ(C.DurovChart()->GetImageIndex(), 137); }},
        {gdtSingleCharts,
         [](const TYClass_YDChart& C) {
             EXPECT_EQ(C.SingleCharts()->GetChartType(), ydpie);
             EXPECT_EQ(C.SingleCharts()->GetYDChartDataSource()->QueryName(), "->UTQREP");
             EXPECT_FALSE(C.SingleCharts()->GetChartTemplateSingleCharts()->BackGroundOpaque());
         }},
        {gdtGrain,
         [](const TYClass_YDChart& C) {
             const TYClass_ValueAxisParams* x = C.GrainChart()->XAxis()->GetAxisParams();
             // A logarithmic axis from 0.001 to 100 covers five decades.
             EXPECT_TRUE(x->LogScale());
             EXPECT_TRUE(x->UserRange());
             EXPECT_EQ(x->UserVon(), 0.001);
             EXPECT_EQ(x->UserBis(), 100);
             EXPECT_EQ(C.GrainChart()->YAxis()->GetAxisParams()->AnzahlHaupt(), 10);
         }},
        {gdtSchoeller,
         [](const TYClass_YDChart& C) {
             EXPECT_TRUE(C.SchoellerChart()->GetValueAxisParamsY()->LogScale());
             EXPECT_EQ(C.SchoellerChart()->GetValueAxisParamsX()->UserBis(), 1);
         }},
        {gdtRose, [](const TYClass_YDChart& C) { EXPECT_EQ(C.RoseChart(), nullptr); }},
        {gdtCircle,
         [](const TYClass_YDChart& C) {
             ExpectChartDefaults(*C.CircleChart()->GetYDChartAxisCircle()->AxisParams());
             // Together with the negative direction this gives 270 for the value 0 and 360 for 90,
             // as the angle test below shows.
             EXPECT_EQ(C.CircleChart()->GetAngleParam()->ZeroPosition(), 270);
             EXPECT_EQ(C.CircleChart()->GetAngleParam()->GetDirection(), rot_negativ);
         }},
        {gdtStiff,
         [](const TYClass_YDChart& C) {
             const TYClass_ValueAxisParams* x = C.StiffChart()->YDChartAxisX()->GetAxisParams();
             // A user range of 0 to 5 in five main steps puts a division at each whole number.
             EXPECT_TRUE(x->UserRange());
             EXPECT_EQ(x->UserVon(), 0);
             EXPECT_EQ(x->UserBis(), 5);
             EXPECT_EQ(x->AnzahlHaupt(), 5);
             EXPECT_EQ(x->AnzahlTeil(), 0);
             EXPECT_EQ(x->Decimals(), 1);
             EXPECT_TRUE(x->DrawAxis());
             const TYClass_ValueAxisParams* y = C.StiffChart()->YDChartAxisY()->GetAxisParams();
             EXPECT_EQ(y->UserBis(), 1);
             EXPECT_EQ(y->AnzahlHaupt(), 0);
             EXPECT_FALSE(y->DrawAxis());
             const TYClass_GraphicSign* fill = C.StiffChart()->SignOutLine()->Sign();
             EXPECT_TRUE(fill->Colors()->UserDefined());
             // 32896 is 0x8080: red is the low byte and green the next, both 128, which is an
             // olive fill.
             EXPECT_EQ(fill->Colors()->SignColor(), 32896u);
             EXPECT_EQ(fill->SignDefs()->SignType(), FTYL_Brush);
             EXPECT_EQ(fill->SignDefs()->MainSign1()->Index(), 1);
         }},
        {gdtBoxplot,
         [](const TYClass_YDChart& C) {
             const TYClass_ValueAxisParams* x =
                 C.Boxplot()->GetXAXisBoxplot()->YDChartAxis()->GetAxisParams();
             EXPECT_TRUE(x->UserRange());
             EXPECT_EQ(x->UserBis(), 1);
             EXPECT_EQ(x->AnzahlHaupt(), 0);
             EXPECT_EQ(x->Decimals(), 0);
             EXPECT_TRUE(x->UseAnzahlHaupt());
             EXPECT_EQ(C.Boxplot()->GetYDChartParameters()->Count(), 1) << "one parameter";
         }},
        {gdtHistogram,
         [](const TYClass_YDChart& C) {
             EXPECT_EQ(C.Histogram()->GetXAxisHistogram()->GetIntervalType(), YDHis_Auto);
             EXPECT_EQ(C.Histogram()->GetXAxisHistogram()->IntervalCount(), 0);
             EXPECT_EQ(C.Histogram()->GetYDChartParameter()->SortID, 0);
         }},
        {gdtDurovN,
         [](const TYClass_YDChart& C) {
             EXPECT_FALSE(C.DurovN()->YDChartDurovExt()->UseExt());
             EXPECT_FALSE(C.DurovN()->YDChartTriangleDurovTop()->RevertAxis());
         }},
    };
    for (const Case& c : cases) {
        // Names the type by number in a failure message, as the lambdas do not know it.
        SCOPED_TRACE(int(c.Type));
        TDocument original = NewDocument(c.Type);
        {
            // The block ends this trace before the load, so a failure in the second check is
            // reported as loaded alone.
            SCOPED_TRACE("new");
            c.Defaults(*original.Element->Params()->YDChart());
        }
        TDocument loaded = SavedAndLoaded(original);
        // Stops the whole test, not only this type, since the pointer is used right below.
        ASSERT_NE(loaded.Element, nullptr);
        EXPECT_TRUE(original.Element->Params()->Compare_ClassIdenticalWith(loaded.Element->Params()));
        EXPECT_EQ(loaded.Element->Params()->YDChart()->ChartType(), c.Type);
        SCOPED_TRACE("loaded");
        c.Defaults(*loaded.Element->Params()->YDChart());
    }
}

// A stored Stiff chart keeps its axes and fill; its rows get a left and a
// right parameter when they have none.
TEST_F(ChartDefinitions, AStoredStiffChartKeepsItsSettings)
{
    auto stiff = TY_Quarvo::CreateRoot<TYClass_YDChartStiff>();
    // The flag tells a chart made new from a loaded one: true here, false after the load below.
    // Defaults for axes and fill belong to the first case; applied after a load they would
    // overwrite what the user has stored.
    EXPECT_TRUE(stiff->FWasInitialized);
    // The three values differ from the defaults of a new chart, 12 against 5, a drawn axis against
    // a hidden one and red against olive, so defaults applied by mistake on loading would show.
    stiff->YDChartAxisX()->GetAxisParams()->SetUserBis(12);
    stiff->YDChartAxisY()->GetAxisParams()->SetDrawAxis(true);
    stiff->SignOutLine()->Sign()->Colors()->SetSignColor(0xFF);
    TYClass_ChartParamsList* row = stiff->ChartParamsLists()->AddClassToCollection<TYClass_ChartParamsList>();
    // Adding the row to a Stiff chart's list is enough to give it both parameters; the test adds
    // none itself.
    ASSERT_EQ(row->SingleChartParams()->Count(), 2);
    EXPECT_EQ(row->SingleChartParams()->ParamAt(0)->Title(), "left");
    EXPECT_EQ(row->SingleChartParams()->ParamAt(1)->Title(), "right");
    EXPECT_EQ(row->GetUserClassName(), "left - right");
    // The row's name is put together from the titles of its parameters, so this turns left - right
    // into left - Na, and the new title has to come back from the file too.
    row->SingleChartParams()->ParamAt(1)->SetTitle(QStringLiteral("Na"));
    auto loaded = Loaded<TYClass_YDChartStiff>(Bytes(*stiff));
    EXPECT_FALSE(loaded->FWasInitialized);
    EXPECT_EQ(loaded->YDChartAxisX()->GetAxisParams()->UserBis(), 12);
    EXPECT_TRUE(loaded->YDChartAxisY()->GetAxisParams()->DrawAxis());
    EXPECT_EQ(loaded->SignOutLine()->Sign()->Colors()->SignColor(), 0xFFu);
    EXPECT_EQ(loaded->ChartParamsLists()->RowAt(0)->GetUserClassName(), "left - Na");

    // In a Stiff chart the two parameters of a row cannot be added to or
    // removed; elsewhere a list is free and a row is named by its place.
    TCollectionOptions options;
    row->SingleChartParams()->GetCollectionClassInfo(options);
    // Which buttons are shown and how many entries are allowed depends on where the list hangs:
    // here, inside a Stiff chart, two at most and no buttons.
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_hidebuttons));
    EXPECT_EQ(options.MaxItemCount, 2);
    EXPECT_EQ(row->SingleChartParams()->ParamAt(0)->GetHelpClassID(0), 10803);
    auto lists = TY_Quarvo::CreateRoot<TYClass_ChartParamsLists>();
    // Only there to take the first place, so that the next row is named Row 2.
    lists->AddClassToCollection<TYClass_ChartParamsList>();
    TYClass_ChartParamsList* second = lists->AddClassToCollection<TYClass_ChartParamsList>();
    EXPECT_EQ(second->GetUserClassName(), "Row 2");
    TCollectionOptions free;
    second->SingleChartParams()->GetCollectionClassInfo(free);
    EXPECT_EQ(free.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(free.MaxItemCount, 0);
    EXPECT_EQ(second->SingleChartParams()->ParamAt(0)->GetHelpClassID(0), 5484);
    // A new single-chart parameter's fill is a symbol's (sign 1, see-through).
    const TYClass_SingleChartParam* p = second->SingleChartParams()->ParamAt(0);
    EXPECT_EQ(p->SignOutLine()->Sign()->SignDefs()->MainSign1()->Index(), 1);
    EXPECT_TRUE(p->SignOutLine()->Sign()->Colors()->Transparent());
    EXPECT_EQ(p->LegendValueDigits(), 2);
    EXPECT_EQ(p->SignOutLine()->GetHelpClassID(0), 5470);
}

TEST_F(ChartDefinitions, TemplateDefaultsAndAFileWithoutOuterLines)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_YDChartTemplate* t = params->ChartTemplate();
    EXPECT_TRUE(t->GetLabels()->DoDraw());
    EXPECT_FALSE(t->GetLabels()->Font()->FontBold());
    EXPECT_TRUE(t->GetParameters()->Font()->FontBold());
    EXPECT_EQ(t->GetParameters()->Font()->FontSize(), 9);
    EXPECT_EQ(t->GetMainDivisions()->Color(), 0xC0C0C0u);
    EXPECT_EQ(t->GetHelpDivisions()->Color(), 0xC0C0C0u);
    EXPECT_EQ(t->GetHelpDivisions()->Style(), 3);
    EXPECT_FALSE(t->BackGroundOpaque());
    EXPECT_EQ(t->GetLabels()->GetUserClassName(), "Axis labels");
    EXPECT_EQ(t->GetParameters()->GetUserClassName(), "Parameter labels");
    EXPECT_EQ(t->GetUserClassName(), "Diagram layout");

    // A template stored without outer lines gets copies of its stored
    // contour.
    t->GetContour()->SetColor(0x0000FF);
    t->GetContour()->SetWidth(3);
    // Green on the outer line against red on the contour: red after the load proves a copy of the
    // contour, not a value that was stored.
    t->GetMainOuterLine()->SetColor(0x00FF00);
    // 7 and 8 are the main and the help outer line. Freeing them before the save makes a file
    // without them, which is the case under test.
    t->FreeObject(7);
    t->FreeObject(8);
    auto loaded = Loaded<TYClass_YDChartTemplate>(Bytes(*t));
    EXPECT_EQ(loaded->GetMainOuterLine()->Color(), 0x0000FFu);
    EXPECT_EQ(loaded->GetMainOuterLine()->Width(), 3);
    EXPECT_EQ(loaded->GetHelpOuterLine()->Color(), 0x0000FFu);
    // The copy takes over colour and width but has the ident and the place of an outer line.
    EXPECT_EQ(loaded->GetMainOuterLine()->Ident, 7);
    EXPECT_EQ(loaded->GetMainOuterLine()->SortID, 5);
    // A stored outer line is kept.
    auto again = Loaded<TYClass_YDChartTemplate>(Bytes(*loaded));
    // Changing the contour now must not reach the outer line: it is an object of its own, not a
    // second name for the contour.
    again->GetContour()->SetColor(0);
    EXPECT_EQ(again->GetMainOuterLine()->Color(), 0x0000FFu);
}

// The text label frame asks the template's first text option which font
// parts apply (IQuarvoTextDrawOption).
TEST_F(ChartDefinitions, TheLabelsOfferAlignmentsByChartType)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    // A cast that fails gives null, and the assertions below end the test before the loop uses it.
    const auto* labels = dynamic_cast<const IQuarvoTextDrawOption*>(params->ChartTemplate()->GetLabels());
    const auto* parameters =
        dynamic_cast<const IQuarvoTextDrawOption*>(params->ChartTemplate()->GetParameters());
    ASSERT_NE(labels, nullptr);
    ASSERT_NE(parameters, nullptr);
    // Goes through every number up to the last type, not a list of names, so a type added below
    // that limit is covered without a change here.
    for (quint8 t = 0; t <= kLastChartType; ++t) {
        SCOPED_TRACE(int(t));
        // Both interface pointers were taken before the first change of type, so the answers have
        // to follow the chart's current type at each call.
        params->YDChart()->SetChartType(TCTO_DiagrammTyp(t));
        const bool vertical = t == gdtXY || t == gdtTimeLine || t == gdtGrain || t == gdtSchoeller;
        EXPECT_EQ(labels->ShowVertAlignFrame(), vertical);
        EXPECT_EQ(labels->ShowHorAlignOpaqueFrame(), t == gdtCircle);
        EXPECT_FALSE(parameters->ShowVertAlignFrame());
        EXPECT_FALSE(parameters->ShowHorAlignOpaqueFrame());
    }
}

TEST_F(ChartDefinitions, PointLabelsAndConnectionLines)
{
    auto label = TY_Quarvo::CreateRoot<TYClass_YDChartPointLabel>();
    EXPECT_FALSE(label->DrawLabel());
    EXPECT_EQ(label->GetFont()->FontSize(), 6);
    EXPECT_EQ(label->GetTickLine()->DefaultLength, 10);
    EXPECT_EQ(label->TextMacro_LocalizeStrings(), nullptr);
    label->SetTextMacro(QStringLiteral("$SMP:NAME$ $>DS:x$"));
    QStringList types{QStringLiteral("WAS")};
    // Adds to the list it is given: WAS stays, SMP comes from $SMP:NAME$, and $>DS:x$ adds
    // nothing.
    label->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"WAS", "SMP"}));

    auto connection = TY_Quarvo::CreateRoot<TYClass_YDChartLineConnection>();
    EXPECT_FALSE(connection->DrawConnection());
    EXPECT_FALSE(connection->ShowInLegend());
    EXPECT_EQ(connection->GetLineConnectionType(), ydc_lct_direct);
    EXPECT_EQ(connection->GetHelpClassID(0), 4779);
    EXPECT_EQ(connection->GetLine()->GetHelpClassID(0), 4781);
    connection->SetSortField(QStringLiteral("SMPDATE"));
    EXPECT_EQ(connection->GetUISortFieldName(), "SMPDATE") << "outside an element: the field";

    // Inside an element without a measurement description: the field in
    // square brackets; no field gives no name.
    TDocument d = NewDocument(gdtXY);
    TYClass_YDChartLineConnection* inElement =
        d.Element->Params()->DrawSeries()->Series()->AddSerie()->YDChartLineConnection();
    // No sort field is set yet, so the name is empty and not a pair of empty brackets.
    EXPECT_EQ(inElement->GetUISortFieldName(), "");
    inElement->SetSortField(QStringLiteral("SMPDATE"));
    EXPECT_EQ(inElement->GetUISortFieldName(), "[SMPDATE]");
    EXPECT_EQ(inElement->GetFrameInfoHandler(), d.Element) << "the element answers for the frames";
}

// The frames of the design reach the chart element above them
// (IQuarvoChartDesign) from every design object.
TEST_F(ChartDefinitions, TheDesignReachesTheChartElementsSeam)
{
    TDocument d = NewDocument(gdtPiper);
    TYClass_YDChartDesign* design = d.Element->Params()->ChartDesign();
    auto* line = design->GetUserPolyLines()->AddClassToCollection<TYClass_UserPolyLine>();
    auto* text = design->GetUserTexts()->AddClassToCollection<TYClass_UserText>();
    // Through the common base class, so that both objects take the same way up through their
    // parents.
    for (const TY_Quarvo* object :
         {static_cast<const TY_Quarvo*>(line), static_cast<const TY_Quarvo*>(text)}) {
        const IQuarvoChartDesign* chart = object->ParentSupports<IQuarvoChartDesign>();
        // The element has two bases, so its interface part may lie at another address than the
        // element; the cast compares like with like.
        ASSERT_EQ(chart, static_cast<const IQuarvoChartDesign*>(d.Element));
        // Asked through the seam, the type comes from the element's parameters, where NewDocument
        // has set it.
        EXPECT_EQ(chart->ChartType(), gdtPiper);
    }
    EXPECT_TRUE(design->DrawPolys());
    EXPECT_TRUE(design->DrawTexts());
    EXPECT_TRUE(design->DrawSymbols());
    EXPECT_EQ(design->GetHelpClassID(0), 1673);
    EXPECT_EQ(design->GetUserSymbols()->GetHelpClassID(0), 5780);
    EXPECT_EQ(text->GetUserClassName(), "Text");
    // Until a name is set the text goes by the general word Text.
    text->SetName(QStringLiteral("Field A"));
    EXPECT_EQ(text->GetUserClassName(), "Field A");
    auto* symbol = design->GetUserSymbols()->AddClassToCollection<TYClass_UserSymbol>();
    EXPECT_EQ(symbol->GetUserClassName(), "Symbol");
    EXPECT_EQ(symbol->RXPos(), 0.5);
    EXPECT_EQ(symbol->RYWide(), 0.5);
    EXPECT_EQ(symbol->GetSymbol()->SymbolDefs()->GetHelpClassID(0), 5784);
}

// The angle of the circle chart and of the data-sequence symbols, and the
// value classes of the rose chart.
TEST_F(ChartDefinitions, AnglesAndValueClasses)
{
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    TYClass_AngleParam* circle = chart->CircleChart()->GetAngleParam();
    EXPECT_TRUE(circle->IsCircleChart());
    // The value is added to the zero position, 270 + 0 and 270 + 90, and the sum is not brought
    // back below 360. With the positive direction the same sums come out negated, -270 and -360.
    EXPECT_EQ(circle->Angle(0), 270);
    EXPECT_EQ(circle->Angle(90), 360);
    circle->SetDirection(rot_positiv);
    EXPECT_EQ(circle->Angle(0), -270);
    EXPECT_EQ(circle->Angle(90), -360);
    // A data-sequence graphic's angle: 0 and positive, the value itself.
    auto symbols = TY_Quarvo::CreateRoot<TYClass_AngleParam>();
    symbols->SetZeroPosition(0);
    symbols->SetDirection(rot_positiv);
    // The positive direction does not negate here, unlike in the circle chart above, so the two
    // uses must not be given one formula.
    EXPECT_EQ(symbols->Angle(37.5), 37.5);
    EXPECT_EQ(symbols->GetImageIndex(), 388);

    auto value = TY_Quarvo::CreateRoot<TYClass_ValueParam>();
    TYClass_ColoredSegmentDef* classes = value->SegmentDef()->ColoredSegmentDef();
    EXPECT_EQ(classes->SegmentCount(), 15);
    // Has to run before the colours are read; the palette is then expected to hold 15 entries, one
    // for each class.
    classes->CalculateGradient();
    const TYClass_ColorPalette* grades = classes->GradienColors();
    ASSERT_EQ(grades->Count(), 15);
    // Blue, then green at a third, yellow at two thirds, towards red.
    EXPECT_EQ(grades->GetColor(0), 0xFF0000u);
    // 5 and 10 of 15 classes are the third and two thirds. With red in the low byte, 0x00FFFF is
    // red and green at full, which is yellow.
    EXPECT_EQ(grades->GetColor(5), 0x008000u);
    EXPECT_EQ(grades->GetColor(10), 0x00FFFFu);
    // Pure red would be at a class 15, which does not exist. A green that falls evenly from 255 at
    // class 10 to 0 there has 255 / 5 = 51 left at class 14, below the bound of 0x40, which is 64.
    const TWinColor last = grades->GetColor(14);
    EXPECT_EQ(last & 0xFF, 0xFFu) << "red";
    EXPECT_LT((last >> 8) & 0xFF, 0x40u) << "little green";
    EXPECT_EQ(value->GetUserClassName(), "Measurement parameter");

    auto legend = TY_Quarvo::CreateRoot<TYClass_Chart_ValueLegend>();
    EXPECT_TRUE(legend->DrawLegend());
    EXPECT_EQ(legend->XOffset(), 12);
    EXPECT_EQ(legend->YOffset(), 0);
    EXPECT_EQ(legend->XWidth(), 30);
    EXPECT_EQ(legend->YHeight(), 300);
    EXPECT_EQ(legend->Decimals(), 1);
    EXPECT_EQ(legend->Align(), 2);
    EXPECT_EQ(legend->GetUserClassName(), "Legend");
}

}  // namespace
