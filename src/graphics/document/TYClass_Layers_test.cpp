// The layer table and the output rules of layers.
#include "core/EQuarvoError.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"

namespace {

using GraphicLayers = GraphicDocumentTest;

// The names come in table order, not by layer number, so comparing the list also checks the
// sorting.
QStringList LayerNames(const TYClass_Layers& Layers)
{
    QStringList names;
    for (int i = 0; i < Layers.Count(); ++i)
        names << Layers.LayerAt(i)->Name();
    return names;
}

TEST_F(GraphicLayers, ANewTableHasLayerOneAndSortsByNameLookingUpIgnoringCase)
{
    ASSERT_EQ(Layers()->Count(), 1);
    EXPECT_EQ(Layers()->LayerAt(0)->Number(), 1);
    EXPECT_EQ(Layers()->LayerAt(0)->Name(), QStringLiteral("Layer 1"));
    EXPECT_TRUE(Layers()->LayerAt(0)->Visible());
    EXPECT_EQ(Doc->ActLayer(), 1);

    TYClass_Layer* a = Layers()->AddNewLayer(QStringLiteral("a"));
    TYClass_Layer* b = Layers()->AddNewLayer(QStringLiteral("b"));
    // Numbers go by order of adding, places by name: B is 66, L is 76, a is 97 and b is 98, so the
    // layer added last, number 4, stands at index 0. The search ignores case and meets it before
    // the b that was asked for.
    Layers()->AddNewLayer(QStringLiteral("B"));
    EXPECT_EQ(a->Number(), 2);
    EXPECT_EQ(b->Number(), 3);
    EXPECT_EQ(LayerNames(*Layers()), (QStringList{"B", "Layer 1", "a", "b"})) << "by character code";
    EXPECT_EQ(Layers()->LayerAt(3)->SortID, 4);
    EXPECT_EQ(Layers()->FindLayer(QStringLiteral("b")), Layers()->LayerAt(0)) << "the first of equal names";
    EXPECT_EQ(Doc->LAYER_GetNumber(QStringLiteral("LAYER 1")), 1);
    EXPECT_EQ(Doc->LAYER_GetNumber(QStringLiteral("none")), -1);
    EXPECT_EQ(Doc->LAYER_GetName(2), QStringLiteral("a"));
    EXPECT_EQ(Doc->LAYER_GetName(99), QString());
    EXPECT_EQ(Layers()->IdxByNumber(99), -1);
    EXPECT_EQ(Layers()->ByNumber(99), nullptr);
    // Numbers 1 to 4 are taken here. Once layer 2 is deleted its number is the lowest gap, so 2
    // comes before 5.
    EXPECT_EQ(Layers()->GetFirstFree(), 5);

    Doc->LAYER_Delete(2);
    EXPECT_EQ(Layers()->ByNumber(2), nullptr);
    EXPECT_EQ(Layers()->GetFirstFree(), 2);
    Doc->LAYER_Delete(2);  // gone already: nothing
    EXPECT_EQ(Layers()->Count(), 3);
}

TEST_F(GraphicLayers, NamingAddsOrRenamesAndAllNumbersInUseRefuseTheNextLayer)
{
    // With -1 as the layer a new one is added under the first free number, 2; an existing number
    // renames that layer and comes back unchanged.
    const qint32 section =
        Doc->LAYER_SetName(-1, QStringLiteral("Section"), TYClass_Layer::lo_SectionObjectLayer);
    EXPECT_EQ(section, 2);
    EXPECT_TRUE(Doc->LAYER_IsSectionObjectLayer(2));
    EXPECT_FALSE(Doc->LAYER_IsPlain(2));
    EXPECT_EQ(Doc->LAYER_SetName(2, QStringLiteral("Cut"), -1), 2);
    EXPECT_EQ(Doc->LAYER_GetName(2), QStringLiteral("Cut"));
    EXPECT_EQ(Layers()->ByNumber(2)->GetImageIndex(), 167);

    // Layers 1 and 2 exist, so 253 more use up the numbers 1 to 255. The answer 0 for no free
    // number cannot be mistaken for a layer, as numbering starts at 1.
    for (int i = 3; i <= 255; ++i)
        Layers()->AddNewLayer(QStringLiteral("L%1").arg(i));
    EXPECT_EQ(Layers()->GetFirstFree(), 0);
    try {
        Layers()->AddNewLayer(QStringLiteral("one too many"));
        FAIL() << "a 256th layer";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 20934);
        EXPECT_EQ(e.Message(), QStringLiteral("All 255 drawing layers are in use."));
    }
    // The refused calls must leave no trace: the count stays at 255 and no layer x can be found.
    EXPECT_EQ(Layers()->Count(), 255);
    EXPECT_THROW(Doc->LAYER_SetName(-1, QStringLiteral("x"), -1), EQuarvoError);
    EXPECT_EQ(Layers()->FindLayer(QStringLiteral("x")), nullptr);
}

// A rename sorts the table again; a name kept or one that leaves the order
// as it is changes nothing, and equal names keep the order they had.
TEST_F(GraphicLayers, RenamingKeepsTheNameOrderWithEqualNamesInTheirOrder)
{
    for (const char* name : {"c", "d", "e"})
        Layers()->AddNewLayer(QString::fromLatin1(name));
    // Runs after each rename, so the SortIDs are checked for counting from 1 without gaps each
    // time. EXPECT is used since a fatal ASSERT needs a function that returns void.
    const auto numbers = [this] {
        QList<qint32> out;
        for (int i = 0; i < Layers()->Count(); ++i) {
            out << Layers()->LayerAt(i)->Number();
            EXPECT_EQ(Layers()->LayerAt(i)->SortID, i + 1);
        }
        return out;
    };
    // The steps build on each other and cannot be reordered. They start from Layer 1, c, d, e with
    // numbers 1 to 4. Before the last step the names are Layer 1, c, c, cc for 1, 2, 4, 3; z then
    // moves layer 2 to the end.
    const struct {
        qint32 Layer;
        const char* Name;
        QList<qint32> Order;
    } steps[] = {
        {3, "d", {1, 2, 3, 4}},   // the same name
        {4, "c", {1, 2, 4, 3}},   // equal to layer 2's, after it
        {2, "c", {1, 2, 4, 3}},   // the same name again
        {3, "cc", {1, 2, 4, 3}},  // still in order
        {2, "z", {1, 4, 3, 2}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Doc->LAYER_SetName(step.Layer, QString::fromLatin1(step.Name), -1), step.Layer);
        EXPECT_EQ(numbers(), step.Order) << step.Layer << " " << step.Name;
    }
}

TEST_F(GraphicLayers, LayerNeededFindsOrAddsAndActivates)
{
    TYClass_Layer* found = Doc->GraphicLayers()->LayerNeeded(QStringLiteral("layer 1"), false, false);
    EXPECT_EQ(found->Number(), 1);
    EXPECT_FALSE(Doc->LAYER_IsVisible(1)) << "tables rebuilt";
    TYClass_Layer* added = Doc->GraphicLayers()->LayerNeeded(QStringLiteral("Texts"), true, true);
    EXPECT_EQ(added->Number(), 2);
    EXPECT_EQ(Doc->ActLayer(), 2);
    EXPECT_TRUE(Doc->LAYER_IsVisible(2));
    EXPECT_TRUE(Doc->LAYER_IsEditable(2)) << "the active layer";
    EXPECT_FALSE(Doc->LAYER_IsEditable(1)) << "invisible and not active";
    // Layer 2 stays the active one, so layer 1 has to become editable another way: all layers are
    // open for use and it is visible again.
    Doc->GraphicLayers()->SetUseAllLayers(true);
    found->SetVisible(true);
    Layers()->CreateVisTab();
    EXPECT_TRUE(Doc->LAYER_IsEditable(1));
    EXPECT_FALSE(Doc->LAYER_IsVisible(0)) << "number 0 is never visible";
    EXPECT_FALSE(Doc->LAYER_IsVisible(300));
}

TEST_F(GraphicLayers, LoadedTablesKeepDuplicatesAndReadBadPageRulesAsAllPages)
{
    Layers()->FreeAll();
    auto back = Loaded(Bytes(*Doc));
    EXPECT_EQ(LayerNames(*back->GraphicLayers()->Layers()), (QStringList{"Layer 1"}))
        << "empty table refilled";

    Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_Layer* x = Layers()->AddNewLayer(QStringLiteral("x"));
    // The page rules run from 0 to 5, so 9 is none of them: the getter reads it as all pages,
    // while the stored value survives saving and loading.
    x->SetStoredPageVisibility(9);
    x->SetNoPrinter(true);
    // Added under the free number 3 and then forced to 2, which makes the duplicate. Both keep
    // their entries, and x, sorted before y, answers for number 2 with its printer flag.
    Layers()->AddNewLayer(QStringLiteral("y"))->SetNumber(2);
    back = Loaded(Bytes(*Doc));
    TYClass_Layers* layers = back->GraphicLayers()->Layers();
    EXPECT_EQ(layers->Count(), 3);
    EXPECT_EQ(layers->NameByNumber(2), QStringLiteral("x")) << "the first of a duplicate number";
    EXPECT_EQ(layers->ByNumber(2)->PageVisibility(), YLPV_AllPages);
    EXPECT_EQ(layers->ByNumber(2)->StoredPageVisibility(), 9) << "kept as stored";
    EXPECT_FALSE(layers->PrinterTab(2)) << "the first layer decides the tables";
    EXPECT_EQ(layers->LayerAt(0)->DXFName(), QStringLiteral("Layer_1"));
}

TEST_F(GraphicLayers, PageRulesOnThePrinterAndInQuickLayouts)
{
    // First, middle and last page of three.
    const bool expected[6][3] = {
        {true, true, true},   {false, true, true},  {true, true, false},
        {false, true, false}, {true, false, false}, {false, false, true},
    };
    TYClass_Layer* layer = Layers()->AddNewLayer(QStringLiteral("rule"));
    TPageInformation& page = Doc->GraphicPage()->PageInformation;
    page.PageCount = 3;
    // Rows of the table are the rules, columns the pages. Rule 3, for example, leaves out the
    // first and the last page, so of three pages only page 2 is printed.
    for (int rule = 0; rule <= 5; ++rule) {
        layer->SetPageVisibility(TYL_PageVisibility(rule));
        for (int p = 1; p <= 3; ++p) {
            page.CurrentPage = p;
            EXPECT_EQ(Doc->LAYER_IsOutputVisible(2, YLDT_Printer), expected[rule][p - 1])
                << "rule " << rule << " page " << p;
            EXPECT_TRUE(Doc->LAYER_IsOutputVisible(2, YLDT_Screen)) << "not a quick layout";
            EXPECT_TRUE(Doc->LAYER_IsOutputVisible(2, YLDT_DXF));
            Doc->SetIsQuickLayout(true);
            EXPECT_EQ(Doc->LAYER_IsOutputVisible(2, YLDT_Screen), expected[rule][p - 1]);
            EXPECT_EQ(Doc->LAYER_IsDrawn(2, YLDT_Screen), expected[rule][p - 1])
                << "one operation, two names";
            // Switched back because the screen check in the next pass expects the page rule to be
            // ignored.
            Doc->SetIsQuickLayout(false);
        }
    }
}

TEST_F(GraphicLayers, NoScreenActsInQuickLayoutsAndOnHtmlOnly)
{
    TYClass_Layer* layer = Layers()->AddNewLayer(QStringLiteral("hidden on screen"));
    layer->SetNoScreen(true);
    layer->SetNoPrinter(true);
    Layers()->CreateVisTab();
    EXPECT_EQ(layer->GetImageIndex(), 195);
    struct Case {
        bool Quick;
        TYL_DestType Dest;
        bool Drawn;
    };
    // Both flags are set throughout. The ordinary screen ignores the no-screen flag, quick layouts
    // obey it, HTML is blocked in either mode, the printer by its own flag, and DXF is drawn
    // regardless. Changing the mode needs no new CreateVisTab.
    for (const Case& c :
         {Case{false, YLDT_Screen, true}, Case{true, YLDT_Screen, false}, Case{false, YLDT_HTML, false},
          Case{true, YLDT_HTML, false}, Case{false, YLDT_Printer, false}, Case{false, YLDT_DXF, true},
          Case{true, YLDT_DXF, true}}) {
        Doc->SetIsQuickLayout(c.Quick);
        EXPECT_EQ(Doc->LAYER_IsOutputVisible(2, c.Dest), c.Drawn)
            << "quick " << c.Quick << " dest " << c.Dest;
    }
}

}  // namespace
