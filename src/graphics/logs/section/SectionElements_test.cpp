// The distance ruler and the horizontal scale as the graphic sees them: the
// drawing elements each asks the graphic for, in order.
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_DrawSectionHorScale.h"
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

// A graphic that writes down every drawing element asked of it.
class TYTest_RecordingGraphic : public TYTest_Graphic {
    // The overrides return null and add nothing to the list they are given. The expected strings
    // therefore show what an element asked for, with place and size but without line style,
    // outline or font.
    QUARVO_CLASS(TYTest_RecordingGraphic, TYTest_Graphic)
public:
    TYClass_GraphicElementar* OBJECTS_AddRectangle(TY_Quarvo*, qint32 X, qint32 Y, qint32 W, qint32 H, quint8,
                                                   const TYClass_SignOutLine*) override
    {
        Calls << QStringLiteral("Rect %1,%2 %3x%4").arg(X).arg(Y).arg(W).arg(H);
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddLine(TY_Quarvo*, qint32 X, qint32 Y, qint32 W, qint32 H, quint8,
                                              const TYClass_Line*) override
    {
        Calls << QStringLiteral("Line %1,%2 %3x%4").arg(X).arg(Y).arg(W).arg(H);
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddText(TY_Quarvo*, qint32 X, qint32 Y, quint8, const QString& Text,
                                              quint16 Align, const TYClass_Font*, TQuarvoDC&) override
    {
        // The alignment stands between the position and the quoted text, so 'Text 300,225 14 '0''
        // means alignment 14. The tests compare these strings literally, which ties them to this
        // format.
        Calls << QStringLiteral("Text %1,%2 %3 '%4'").arg(X).arg(Y).arg(Align).arg(Text);
        return nullptr;
    }
    // Grows with every request until a test clears it; List() does so before each drawing.
    QStringList Calls;
};
QUARVO_CLASS_IMPL(TYTest_RecordingGraphic)

namespace {

class SectionElements : public GraphicsLogsTest {
protected:
    // The classes are registered before the graphic is created, because elements are added to it
    // by class. The two texts are the names that the elements later report for themselves.
    SectionElements()
    {
        RegisterQuarvoGraphicsLogsSectionClasses();
        RegisterGraphicElementTestClasses();
        Graphic = TY_Quarvo::CreateRoot<TYTest_RecordingGraphic>();
        texts.Set(8837, QStringLiteral("Distance ruler"));
        texts.Set(3239, QStringLiteral("Horizontal scale"));
    }
    // Returns the requests of a single drawing on a page of 2100 x 2970 units, the first of the
    // two ways the tests draw; the other passes no world system.
    QStringList List(TYClass_GraphicElementar& Element)
    {
        Graphic->Calls.clear();
        Element.DRAW_GetElementList(Graphic->Elements(), TWO_System::CreatePage(2100, 2970), 0);
        return Graphic->Calls;
    }
    // Each call adds another scale to the shared graphic. CalcBar comes after the denominator,
    // minimum width and unit are set, since the bar's value and length are derived from all three.
    TYClass_DrawSectionHorScale* Scale(double Denominator, qint16 MinWidth, const char* Unit)
    {
        auto* scale = Graphic->AddElement<TYClass_DrawSectionHorScale>();
        TYClass_SectionHorScalePosition* position = scale->SectionHorScale()->SectionHorScalePosition();
        position->SetSectionHorScale(Denominator);
        position->SetMinWidth(MinWidth);
        scale->SectionHorScale()->SectionHorScaleGraphic()->SetUnitSymbol(QString::fromUtf8(Unit));
        scale->CalcBar();
        return scale;
    }

    TestResourceTable texts;
    QuarvoPtr<TYTest_RecordingGraphic> Graphic;
};

// Checks the computed bar first and then what is drawn from it, so a wrong drawing can be told
// from a wrong calculation.
TEST_F(SectionElements, TheScaleBarIsRoundedAndSwitchesToKilometresAndMiles)
{
    // Scale and MinWidth fix the least length: 500 units at 1:50000 are 500 * 5 = 2500 m, which
    // rounds up to 5000 m, shown as 5 km and 5000 / 5 = 1000 units long. In feet at 1:200000 the
    // least is 10000 ft, about 1.89 mi; it becomes 2 mi = 10560 ft, or 528 units. The Cyrillic
    // metre sign must switch to the Cyrillic kilometre sign.
    const struct {
        double Scale;
        qint16 MinWidth;
        const char* Unit;
        double U;
        qint32 L;
        const char* Shown;
    } cases[] = {
        {1000, 500, "m", 50, 500, "m"},
        {50000, 500, "m", 5, 1000, "km"},
        {50000, 500, "\u043C", 5, 1000, "\u043A\u043C"},
        {1000, 500, "ft", 50, 500, "ft"},
        {50000, 500, "ft", 5000, 1000, "ft"},  // below 5280 feet stay feet
        {200000, 500, "ft", 2, 528, "mi"},
        {50000, 500, "yd", 5000, 1000, "yd"},  // no conversion for other units
        {1000, 333, "m", 50, 500, "m"},        // 33.3 rounds up to 50
        {0, 500, "m", 0.001, 0, "m"},          // no scale: no bar
    };
    for (const auto& c : cases) {
        TYClass_DrawSectionHorScale* scale = Scale(c.Scale, c.MinWidth, c.Unit);
        EXPECT_EQ(scale->DisplayWorldUnits(), c.U) << c.Scale << c.Unit;
        EXPECT_EQ(scale->DisplayLength(), c.L) << c.Scale << c.Unit;
        EXPECT_EQ(scale->FinalUnitSymbol(), QString::fromUtf8(c.Shown)) << c.Scale << c.Unit;
        // Without a bar there is no base line whose position could be checked.
        if (c.L == 0) continue;
        // On the page: the base line of L units ending at the right edge,
        // the last label the value and its unit.
        scale->SetElementPosition(0, 0, 2000, 60);
        // For L = 500 the base line runs from 2000 - 500 = 1500 to 2000 at y = 60, the bottom edge
        // of the element.
        const QStringList calls = List(*scale);
        EXPECT_EQ(calls.first(), QStringLiteral("Line %1,60 %2x0").arg(2000 - c.L).arg(c.L))
            << c.Scale << c.Unit;
        // Only the end of the last request is compared, because the label's position and alignment
        // are the subject of the next test.
        EXPECT_TRUE(
            calls.last().endsWith(QStringLiteral(" '%1 %2'").arg(c.U).arg(QString::fromUtf8(c.Shown))))
            << calls.last().toStdString();
    }
}

TEST_F(SectionElements, TheScaleDrawsTicksLabelsBandsAndBoxesInOrder)
{
    // 500 units at 1:1000 are 50 m. The element spans x from 100 to 800, so the bar starts at 300
    // and its two halves of 250 units put marks at 300, 550 and 800. The ticks reach from 230 down
    // to 260, and the labels sit 5 units above them at 225.
    TYClass_DrawSectionHorScale* scale = Scale(1000, 500, "m");
    scale->SetElementPosition(100, 200, 700, 60);
    // At the right end: the free 200 units all to the left; labels on top
    // of the bottom edge, ticks 20 + 10 long.
    EXPECT_EQ(List(*scale), QStringList({
                                "Line 300,260 500x0",
                                "Line 300,230 0x30",
                                "Text 300,225 14 '0'",
                                "Line 550,230 0x30",
                                "Text 550,225 14 '25'",
                                "Line 300,250 250x0",
                                "Rect 550,250 250x10",
                                "Line 800,230 0x30",
                                "Text 800,225 14 '50 m'",
                            }));

    // Four divisions, labels below the top edge, no boxes; an odd free
    // width shared half and half rounds away from zero (201 / 2 = 101).
    TYClass_SectionHorScaleGraphic* style = scale->SectionHorScale()->SectionHorScaleGraphic();
    // The bar now runs from 201 to 701 in four steps of 125 units, each worth 12.5 m. Its line
    // lies on the top edge at 200, the ticks are 20 long, and the labels follow 5 units below
    // them, at 200 + 20 + 5 = 225.
    style->SetDivisions(4);
    style->SetLabelPos(shscalel_bottom);
    style->SetScaleStyle(shscales_simple);
    scale->SectionHorScale()->SectionHorScalePosition()->SetRelativeHorPosition(50);
    scale->SetElementPosition(100, 200, 701, 60);
    EXPECT_EQ(List(*scale), QStringList({
                                "Line 201,200 500x0",
                                "Line 201,200 0x20",
                                "Text 201,225 6 '0'",
                                "Line 326,200 0x20",
                                "Text 326,225 6 '12.5'",
                                "Line 451,200 0x20",
                                "Text 451,225 6 '25'",
                                "Line 576,200 0x20",
                                "Text 576,225 6 '37.5'",
                                "Line 701,200 0x20",
                                "Text 701,225 6 '50 m'",
                            }));

    // Any other number of divisions: the two end marks only.
    style->SetDivisions(3);
    style->SetScaleStyle(shscales_rectangles);
    // Hides the fixture's text table of the same name within this test. Section 1 between the
    // quote marks is the label itself, so position and alignment do not matter here.
    QStringList texts;
    for (const QString& call : List(*scale))
        if (call.startsWith(QLatin1String("Text"))) texts << call.section(QLatin1Char('\''), 1, 1);
    EXPECT_EQ(texts, QStringList({"0", "50 m"}));
}

// Follows one ruler through its text positions. The steps build on each other, as the line height
// measured in one drawing is used again by a later one.
TEST_F(SectionElements, TheRulerPutsItsTextsBetweenOrBelowTheObjects)
{
    auto* ruler = Graphic->AddElement<TYClass_DrawSectionObjectInfo>();
    ruler->SetElementPosition(0, 100, 2000, 50);
    TYClass_SectionObjectTexts* items = ruler->SectionObjectInfo()->SectionObjectTexts();
    // Each text goes midway to the next object: (100 + 400) / 2 = 250 and (400 + 1000) / 2 = 700.
    // The last object has no following one and carries an empty text.
    const struct {
        qint32 Position;
        const char* Text;
    } objects[] = {{100, "300 m"}, {400, "600 m"}, {1000, ""}};
    for (const auto& o : objects) {
        auto* item = items->AddClassToCollection<TYClass_SectionObjectText>();
        item->SetObjectPosition(o.Position);
        item->SetObjectText(QString::fromLatin1(o.Text));
    }
    // Without a world system the row uses the last line height (none yet).
    Graphic->Calls.clear();
    // With a line height of 0 the texts start at the middle of the row, 100 + 50 / 2 = 125.
    ruler->DRAW_GetElementList(Graphic->Elements(), nullptr, 0);
    // Read from the options instead of written out, so the expectation follows whatever caption
    // the ruler starts with.
    const QString caption = ruler->SectionObjectInfo()->SectionObjectInfoOptions()->TextCaption();
    EXPECT_EQ(Graphic->Calls, QStringList({
                                  "Rect 0,100 2000x50",
                                  "Text 10,125 0 '" + caption + "'",
                                  "Text 250,125 6 '300 m'",
                                  "Line 100,100 0x50",
                                  "Text 700,125 6 '600 m'",
                                  "Line 400,100 0x50",
                                  // the last object has no distance, but its separator
                                  "Line 1000,100 0x50",
                              }));

    // With a world system the row is centred on the font's line height.
    const QStringList centred = List(*ruler);
    const qint32 h = ruler->LastTextHeight();
    // A height of 0 would make the next check repeat the case above. Any positive h moves the row
    // up by about half of it, for example to 110 for h = 30.
    ASSERT_GT(h, 0);
    // Entries 0 and 1 are the frame and the caption, so entry 2 is the first object's text.
    EXPECT_EQ(centred.at(2), QStringLiteral("Text 250,%1 6 '300 m'").arg(100 + (50 - h) / 2));

    ruler->SectionObjectInfo()->SectionObjectInfoOptions()->SetTextPositionType(spoitp_BelowObject);
    Graphic->Calls.clear();
    // There is again no world system, but the List call above has left its line height behind.
    // That is why the expected rows are computed from h and not from 0.
    ruler->DRAW_GetElementList(Graphic->Elements(), nullptr, 0);
    EXPECT_EQ(Graphic->Calls.mid(2),
              QStringList({QStringLiteral("Text 100,%1 6 '300 m'").arg(100 + (50 - h) / 2),
                           QStringLiteral("Text 400,%1 6 '600 m'").arg(100 + (50 - h) / 2)}))
        << "no separators, each text at its object";

    // Half the difference toward zero, also between objects in falling order.
    ruler->SectionObjectInfo()->SectionObjectInfoOptions()->SetTextPositionType(spoitp_BetweenObjects);
    // The first two objects now stand at 403 and 400. Half of the difference -3 toward zero is -1,
    // which gives 403 - 1 = 402; rounding down, or halving the sum 803, would give 401.
    items->At<TYClass_SectionObjectText>(0)->SetObjectPosition(403);
    const QStringList falling = List(*ruler);
    EXPECT_TRUE(falling.at(2).startsWith(QLatin1String("Text 402,"))) << falling.at(2).toStdString();
}

// A page draws the ruler once per page and destination: its drawing
// elements are made once and drawn again until the ruler, its place, its
// settings or the line height in the world it is drawn in change.
TEST_F(SectionElements, TheRulerMakesItsDrawingElementsAgainOnlyAfterAChange)
{
    auto* ruler = Graphic->AddElement<TYClass_DrawSectionObjectInfo>();
    ruler->SetElementPosition(0, 100, 2000, 50);
    TYClass_SectionObjectTexts* items = ruler->SectionObjectInfo()->SectionObjectTexts();
    for (qint32 position : {100, 400}) {
        auto* item = items->AddClassToCollection<TYClass_SectionObjectText>();
        item->SetObjectPosition(position);
        item->SetObjectText(QStringLiteral("%1 m").arg(position));
    }
    // DrawToDevice needs a device, but the checks do not look at it: what counts is the number of
    // requests that reach the graphic.
    TQuarvoRecordingDC dc(YLDT_Printer, 300, true, QSize(2000, 3000));
    TYL_DrawOptions options;
    options.OutDest = YLDT_Printer;
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    // The same world of 2100 x 2970 units on half the extent, used below to change the line height
    // without touching the ruler.
    const TWO_System half(0, 2970, 2100, 0, 0, 1485, 1050, 0, false, UnFit);
    Graphic->Calls.clear();
    // Calls is not cleared between drawings, so the growth during one drawing is the number of
    // elements made anew. A result of 0 means the kept ones were drawn again.
    const auto made = [&](const TWO_System& World) {
        const int before = int(Graphic->Calls.size());
        ruler->DrawToDevice(&dc, nullptr, World, options);
        return int(Graphic->Calls.size()) - before;
    };
    const int all = made(page);
    // Stops the test if hardly anything was drawn, as the later comparisons with this count would
    // then prove nothing.
    ASSERT_GT(all, 3);
    EXPECT_EQ(made(page), 0) << "nothing changed";
    // One change for each thing the kept elements depend on: a text, the place, the font and an
    // option. None alters how many elements are made, so the full count is expected after each.
    const std::function<void()> changes[] = {
        [&] { items->At<TYClass_SectionObjectText>(1)->SetObjectText(QStringLiteral("other")); },
        [&] { ruler->SetElementPosition(10, 100, 2000, 50); },
        [&] { ruler->SectionObjectInfo()->ObjectsFont()->SetFontSize(20); },
        [&] { ruler->SectionObjectInfo()->SectionObjectInfoOptions()->SetTextCaption(QStringLiteral("m")); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_EQ(made(page), all) << "change " << i;
        // The second drawing shows that the new state is kept in turn. The changes add up, as none
        // is taken back.
        EXPECT_EQ(made(page), 0) << "change " << i;
    }
    // Another scale of the world gives another line height.
    ASSERT_NE(GetLineHighWorld(*ruler->SectionObjectInfo()->ObjectsFont(), half),
              GetLineHighWorld(*ruler->SectionObjectInfo()->ObjectsFont(), page));
    EXPECT_EQ(made(half), all);
    // Returning to the first page makes them anew as well, so one set is kept at a time and not
    // one for each world.
    EXPECT_EQ(made(page), all);

    // Taken out of its graphic, the ruler may outlive it: what it keeps
    // refers to no graphic (the sanitizer sees any use of the freed one).
    QuarvoPtr<TY_Object> taken = Graphic->Elements()->Delete(ruler);
    ASSERT_TRUE(taken);
    Graphic.reset();
    taken.reset();
}

TEST_F(SectionElements, BothElementsNameThemselvesSpanNoDepthAndNeedTheirGraphic)
{
    auto* ruler = Graphic->AddElement<TYClass_DrawSectionObjectInfo>();
    auto* scale = Graphic->AddElement<TYClass_DrawSectionHorScale>();
    EXPECT_EQ(ruler->Basic()->Ident(), YLOT_DrawSectionObjectInfo);
    EXPECT_EQ(scale->Basic()->Ident(), YLOT_DrawSectionHorScale);
    EXPECT_EQ(ruler->GetUserClassName(), QStringLiteral("Distance ruler"));
    EXPECT_EQ(scale->GetObjName(), QStringLiteral("Horizontal scale"));
    for (TYClass_GraphicElementar* element :
         {static_cast<TYClass_GraphicElementar*>(ruler), static_cast<TYClass_GraphicElementar*>(scale)}) {
        qint32 width = 0;
        // Starts at 1 so that the zeros expected below prove that the method wrote both values.
        double from = 1, to = 1;
        // The width comes back twice, as the result and through the reference, and both must be
        // 20.
        EXPECT_EQ(element->GetMinElWide(300, width, from, to), 20);
        EXPECT_EQ(width, 20);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 0);
        EXPECT_TRUE(element->DRAW_UseDrawElements());
        EXPECT_TRUE(element->Runtime.CalcOK);
        // Not offered for the clipboard of its own.
        TY_Quarvo::TTY_ClipboardInfo clipboard;
        // Filled in beforehand, so an empty name afterwards shows that the element cleared it.
        clipboard.ItemClassName = QStringLiteral("set");
        element->GetClipboardInfo(&element->ClassType(), clipboard);
        EXPECT_TRUE(clipboard.ItemClassName.isEmpty());
    }
    // Without a location the ruler offers no parameters, and says it did.
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint;
    // The ruler stands directly in the graphic here, with no frame to supply a location. The
    // result is still true while the tree stays empty, so callers cannot take true to mean that
    // something was offered.
    EXPECT_TRUE(ruler->BuildParameterTree(nullptr, 4, hint, tree.get()));
    EXPECT_EQ(tree->GetItems()->Count(), 0);

    // An element outside any graphic asks nothing of anyone.
    auto alone = TY_Quarvo::CreateRoot<TYClass_DrawSectionHorScale>();
    alone->CalcBar();
    // The list handed in belongs to the recording graphic, yet no request may arrive, because the
    // scale itself has no graphic above it. Nothing was drawn earlier in this test, so Calls needs
    // no clearing.
    alone->DRAW_GetElementList(Graphic->Elements(), TWO_System::CreatePage(2100, 2970), 0);
    EXPECT_TRUE(Graphic->Calls.isEmpty());

    // The scale's labels reach beyond its rectangle.
    scale->SetElementPosition(100, 200, 700, 60);
    // Measured from Runtime.ExtR, the area to refresh must reach 50 farther to the left and 25
    // farther down, each times W2Pix(). With less, parts of the labels could remain on the screen
    // when the scale moves.
    const TIntRect r = scale->CalculateScreenRefreshRectangle();
    const qint32 pixels2 = W2Pix();
    EXPECT_EQ(r.Left, scale->Runtime.ExtR.Left - 50 * pixels2);
    EXPECT_EQ(r.Bottom, scale->Runtime.ExtR.Bottom + 25 * pixels2);
}

TEST_F(SectionElements, TheRulerOffersTheLocationsFieldsAndTheSectionsDistances)
{
    // The ruler is a child of a frame, through which it finds its location. The frame has an
    // object ID but no loaded object at first, and the ID alone must not be enough to offer
    // parameters.
    auto* frame = Graphic->AddElement<TYTest_Frame>();
    frame->ObjectIDs = QStringList{QStringLiteral("B1")};
    auto* ruler = frame->AddChild<TYClass_DrawSectionObjectInfo>();
    QString hint;
    auto none = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(ruler->BuildParameterTree(nullptr, 4, hint, none.get()));
    EXPECT_EQ(none->GetItems()->NodeCount(), 0) << "no location, nothing offered";

    // A location of type "BOH" with one head table.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
    s->GetDescription()->SetTab_Type(1);
    // The code BOH links three things: this table, the object type added below and the object
    // itself. It must be the same in all of them for the fields to be found.
    s->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
    s->GetDescription()->SetIsMainTab(true);
    s->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
    defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(QStringLiteral("BOH"));
    // Index 0 is the type added one line above, the first in these new definitions. Its core table
    // list names LOC, which connects the type with the structure and its two fields.
    defs->ObjectTypes()->ObjectType(0)->CoreTableNames()->AddString(QStringLiteral("LOC"));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOH"), *defs);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    // The loaded object takes over the ownership, so object must not be used after this line.
    loaded->SetLoadedObject(std::move(object));
    // A plain pointer: the frame does not own the loaded object, which lives in a local of this
    // test.
    frame->Object = loaded.get();

    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    ASSERT_TRUE(ruler->BuildParameterTree(nullptr, 4, hint, tree.get()));
    QStringList texts;
    for (TYClass_QuarvoTreeNode* node = tree->RootNode(); node; node = node->GetNext())
        texts << node->Text();
    // Exactly one match, so a field offered twice fails just as a missing one does. The joined
    // texts in the message show what was offered instead.
    EXPECT_EQ(texts.filter(QStringLiteral("LONGNAME")).size(), 1)
        << texts.join(QLatin1Char('|')).toStdString();
    // These come from the section and not from the location's table, and each must likewise appear
    // exactly once.
    for (const char* variable : {"[%Distance]", "[%ObjectDistance]", "[%ProjectionDistance]"})
        EXPECT_EQ(texts.filter(QLatin1String(variable)).size(), 1)
            << variable << " " << texts.join(QLatin1Char('|')).toStdString();
    // The loaded object ends with this test body, while the frame lives on in the fixture's
    // graphic until later. Clearing the pointer keeps the frame from referring to a destroyed
    // object.
    frame->Object = nullptr;
}

}  // namespace
