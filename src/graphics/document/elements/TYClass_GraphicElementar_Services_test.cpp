// The element services built with the standard elements: one click of the
// user palette on texts, rectangles and lines, the attribute record's type
// check, the portal's link of an element and the layouts a link editor
// offers.
#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Red sits in the lowest byte of a TWinColor, so 0x0000FF is red and not blue.
constexpr TWinColor kBlack = 0x000000, kGrey = 0x808080, kRed = 0x0000FF;

// Holds a palette with a single colour, font and line, all at index 0. Their values differ from
// those AddText and AddRectangle set, so that a property taken from the palette shows.
class ElementPalette : public StandardElements {
protected:
    ElementPalette() : Palette(TY_Quarvo::CreateRoot<TYClass_UserPalette>())
    {
        // A new palette may come with entries of its own: the test's entries
        // are the only ones.
        Palette->ColorPalette()->FreeAll();
        Palette->FontPalette()->FreeAll();
        Palette->LinePalette()->FreeAll();
        Palette->ColorPalette()->AddColor(QStringLiteral("red"), kRed);
        auto* font = Palette->FontPalette()->AddClassToCollection<TYClass_NamedFont>()->Font();
        font->SetFontName(QStringLiteral("Courier New"));
        font->SetFontSize(14);
        font->SetFontBold(true);
        font->SetFontColor(kRed);
        // Differs from the 0 in AddText, so that an angle copied by mistake would be noticed.
        font->SetFontAngle(900);
        auto* line = Palette->LinePalette()->AddClassToCollection<TYClass_NamedLine>()->Line();
        line->SetColor(kRed);
        line->SetWidth(7);
        // The active palette, the index and the style live outside the fixture and outlast a test.
        // The style is left to each test, which must set it before it assigns anything.
        SetActiveUserPalette(Palette.get());
        SetSelectedPaletteIndex(0);
    }
    ~ElementPalette() override
    {
        // The destructor's body runs before the members are destroyed, so the active palette is
        // withdrawn while Palette still exists. The style goes back to none for the tests that
        // follow.
        SetActiveUserPalette(nullptr);
        SetSelectedPaletteStyle(sbsNone);
    }
    TYClass_DrawText* AddText()
    {
        auto* text = Add<TYClass_DrawText>();
        TYClass_Font* font = text->GetFont();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(10);
        font->SetFontColor(kBlack);
        font->SetFontAngle(0);
        return text;
    }
    // SignType decides which of the two sign colours the palette changes. Back and sign colour
    // start out different and UserDefined starts as false, so that each change can be told apart.
    TYClass_DrawRectangle* AddRectangle(TYLBT_FillType SignType)
    {
        auto* rectangle = Add<TYClass_DrawRectangle>();
        TYClass_GraphicSign* sign = rectangle->GetSignOutLine()->Sign();
        sign->SignDefs()->SetSignType(SignType);
        sign->Colors()->SetBackColor(kGrey);
        sign->Colors()->SetSignColor(kBlack);
        sign->Colors()->SetUserDefined(false);
        return rectangle;
    }

    // Owns the palette; the active palette is only a raw pointer to it.
    QuarvoPtr<TYClass_UserPalette> Palette;
};

TEST_F(ElementPalette, TheColourGoesToTheFillTheLineOrTheFont)
{
    // One choice, the red colour, is applied in turn to four elements that have different places
    // for it.
    SetSelectedPaletteStyle(sbsUsrColor);

    auto* text = AddText();
    EXPECT_TRUE(text->AssignPropsFromPalette());
    EXPECT_EQ(text->GetFont()->FontColor(), kRed) << "a text has a font only";

    auto* brush = AddRectangle(FTYL_Brush);
    EXPECT_TRUE(brush->AssignPropsFromPalette());
    const TYClass_SignColors* colors = brush->GetSignOutLine()->Sign()->Colors();
    EXPECT_EQ(colors->SignColor(), kRed) << "a brush is drawn in its sign colour";
    EXPECT_EQ(colors->BackColor(), kGrey);
    EXPECT_TRUE(colors->UserDefined());
    // The rectangle has an outline as well, which must stay black: the fill comes first where
    // there is one.
    EXPECT_EQ(brush->GetOutLine()->Color(), kBlack) << "the fill takes it, not the outline";

    // The same red lands in the other colour here: the brush took it as sign colour, the vector
    // sign takes it as back colour.
    auto* vector = AddRectangle(FTYL_Vector);
    EXPECT_TRUE(vector->AssignPropsFromPalette());
    colors = vector->GetSignOutLine()->Sign()->Colors();
    EXPECT_EQ(colors->BackColor(), kRed) << "a vector sign keeps its pattern colours";
    EXPECT_EQ(colors->SignColor(), kBlack);

    // A line has no fill, so the outline is the place left for the colour.
    auto* line = Add<TYClass_DrawLine>();
    line->GetOutLine()->SetColor(kBlack);
    EXPECT_TRUE(line->AssignPropsFromPalette());
    EXPECT_EQ(line->GetOutLine()->Color(), kRed);
}

TEST_F(ElementPalette, AFontTakesTheTypefaceButKeepsItsAngle)
{
    SetSelectedPaletteStyle(sbsUsrFont);
    auto* text = AddText();
    EXPECT_TRUE(text->AssignPropsFromPalette());
    const TYClass_Font* font = text->GetFont();
    EXPECT_EQ(font->FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(font->FontSize(), 14);
    EXPECT_TRUE(font->FontBold());
    EXPECT_EQ(font->FontColor(), kRed);
    // The angle belongs to the element's place in the drawing: the palette's 900 must not turn the
    // text.
    EXPECT_EQ(font->FontAngle(), 0);
    // False tells the caller that the element took nothing.
    EXPECT_FALSE(AddRectangle(FTYL_Brush)->AssignPropsFromPalette()) << "a rectangle has no font";
}

TEST_F(ElementPalette, ALineIsCopiedAndNothingElseIsTouched)
{
    // Colour and width must both arrive, as the palette's line is taken as a whole and not just
    // for its red.
    SetSelectedPaletteStyle(sbsUsrLine);
    auto* rectangle = AddRectangle(FTYL_Brush);
    EXPECT_TRUE(rectangle->AssignPropsFromPalette());
    EXPECT_EQ(rectangle->GetOutLine()->Color(), kRed);
    EXPECT_EQ(rectangle->GetOutLine()->Width(), 7);
    EXPECT_FALSE(AddText()->AssignPropsFromPalette());

    // The line palette has one entry, so only index 0 exists and 5 must be refused.
    SetSelectedPaletteIndex(5);
    EXPECT_FALSE(AddRectangle(FTYL_Brush)->AssignPropsFromPalette()) << "no such entry";
    // The index is made valid again, so that the next refusal can come only from the style.
    SetSelectedPaletteIndex(0);
    SetSelectedPaletteStyle(sbsVector);
    EXPECT_FALSE(rectangle->AssignPropsFromPalette()) << "not a palette choice";
    // With a style that suits the rectangle and a valid index, the missing palette is the only
    // reason left to refuse.
    SetSelectedPaletteStyle(sbsUsrColor);
    SetActiveUserPalette(nullptr);
    EXPECT_FALSE(rectangle->AssignPropsFromPalette()) << "no palette";
}

TEST_F(StandardElements, ARecordMadeForAnotherTypeIsCleared)
{
    auto* line = Add<TYClass_DrawLine>();
    TYClass_GraphicElementAttributes* attributes = line->Attributes();
    // The value serves as a marker: the record is empty or not depending on whether the check
    // cleared it.
    attributes->AttributeRecord()->SetValue(0, QStringLiteral("kept"));
    // The types match here, so the check must leave the value alone.
    line->ATTRIBUTES_CheckType();
    EXPECT_FALSE(attributes->IsEmpty()) << "made for a line";

    // The type is changed directly, without touching the values. This gives the state the check
    // has to repair: line values in a record that claims to be made for an area.
    attributes->AttributeType = gat_Area;
    line->ATTRIBUTES_CheckType();
    EXPECT_TRUE(attributes->IsEmpty());
    // The record now carries the line's type again, so a further check would keep new values.
    EXPECT_EQ(attributes->AttributeType, gat_Line);
}

// Offers one link that needs no condition, so it holds without a database or a record. Its red
// differs from the black the tests start with.
class ElementPortal : public StandardElements {
protected:
    ElementPortal() : Links(TY_Quarvo::CreateRoot<TYClass_YLConditionLinks>())
    {
        Text = Add<TYClass_DrawText>();
        TYClass_YLConditionLink* link = Links->AddClassToCollection<TYClass_YLConditionLink>();
        link->SetConditionLinkType(tcl_withoutcondition);
        link->SetFontColor(qint32(kRed));
        link->YLLink()->SetLinkType(ylinkt_GoToURL);
        link->YLLink()->LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org/a"));
    }
    QuarvoPtr<TYClass_YLConditionLinks> Links;
    TYClass_DrawText* Text = nullptr;
};

TEST_F(ElementPortal, WithThePortalOffTheLinkParametersStayUntouched)
{
    Graphic->Portal = false;
    QuarvoPtr<TYClass_YLLinkParams> params = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
    params->SetURLParams(QStringLiteral("old"));
    // The address tells an untouched object from a new one that happens to hold the same text.
    TYClass_YLLinkParams* before = params.get();
    TWinColor color = kBlack;
    Text->PORTAL_CalculateLink(QString(), 1, Links.get(), QString(), params, color);
    // Address, text and colour are all checked, since the method must return before its reset.
    EXPECT_EQ(params.get(), before);
    EXPECT_EQ(params->URLParams(), QStringLiteral("old"));
    EXPECT_EQ(color, kBlack);
}

TEST_F(ElementPortal, TheFirstConditionThatHoldsGivesNewParametersAndItsColour)
{
    Graphic->Portal = true;
    QuarvoPtr<TYClass_YLLinkParams> params = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
    // The old text must vanish: the method makes new parameters and does not add to those passed
    // in.
    params->SetURLParams(QStringLiteral("old"));
    TWinColor color = kBlack;
    Text->PORTAL_CalculateLink(QString(), 1, Links.get(), QString(), params, color);
    ASSERT_NE(params, nullptr);
    EXPECT_NE(params->URLParams(), QStringLiteral("old"));
    // The link may show up as a service action or as URL parameters; it is enough that one of them
    // is filled.
    EXPECT_FALSE(params->QuarvoServiceAction().isEmpty() && params->URLParams().isEmpty());
    EXPECT_EQ(color, kRed);

    // Without any condition the old parameters are freed.
    Text->PORTAL_CalculateLink(QString(), 1, nullptr, QString(), params, color);
    // The reset comes before the method looks at the conditions, so a null collection is enough to
    // clear them.
    EXPECT_EQ(params, nullptr);
}

TEST_F(StandardElements, TheLinkEditorsListTheLayoutsBesideTheGraphic)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files stay empty, as only their names matter. YLO files are layouts, YLL and YLC files
    // are layout lists, and note.txt must not turn up anywhere. Since b.YLO is made before A.YLO,
    // the expected order is not that of creation.
    for (const char* name : {"b.YLO", "A.YLO", "list.YLL", "case.YLC", "note.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto* text = Add<TYClass_DrawText>();
    // Gives the folder's caption followed by the names below it. An empty result means that the
    // tree did not get exactly one top node, so isEmpty in the checks stands for "no folder
    // offered".
    auto names = [&](qint32 What) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        text->PORTAL_AddPortalInformation(tree.get(), What);
        // The folder node's caption, then its children.
        QStringList result;
        if (tree->GetItems()->NodeCount() != 1) return result;
        TYClass_QuarvoTreeNode* folder = tree->GetItems()->Node(0);
        result << folder->Text();
        for (int i = 0; i < folder->GetItems()->NodeCount(); ++i)
            result << folder->GetItems()->Node(i)->Text();
        return result;
    };
    EXPECT_TRUE(names(1).isEmpty()) << "a graphic without file";
    Graphic->FileName = dir.filePath(QStringLiteral("main.YLO"));
    // The graphic has a file now, so it is the selector 3 that yields nothing.
    EXPECT_TRUE(names(3).isEmpty());
    const QStringList layouts = names(1);
    ASSERT_FALSE(layouts.isEmpty());
    // Only the start is compared, as the rest of the caption is not the subject here.
    EXPECT_TRUE(layouts.at(0).startsWith(QStringLiteral("Available layouts"))) << layouts.at(0).toStdString();
    // The names come without their extension. The graphic's own main.YLO is missing because it was
    // only named, never written to the folder.
    EXPECT_EQ(layouts.mid(1), QStringList({"A", "b"}));
    const QStringList lists = names(2);
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_TRUE(lists.at(0).startsWith(QStringLiteral("Available layout lists")));
    // Both kinds of list file share one folder node and are sorted together, "case" from the YLC
    // file before "list" from the YLL file.
    EXPECT_EQ(lists.mid(1), QStringList({"case", "list"}));
}

// The parameter tree of a link editor: the top-level texts, and whether a
// node's text starts with a caption.
class LinkEditors : public StandardElements {
protected:
    // The link is a root object, and the parts it hands out lie below it. That lets the method
    // climb from a part back to this link.
    LinkEditors() : Link(TY_Quarvo::CreateRoot<TYClass_YLLink>()) {}
    // Starts with a fresh tree on each call, so results do not add up. Only the top-level texts
    // are returned, and there is no current object: object type parameters are therefore left out.
    QStringList Build(const TY_Quarvo* LinkObject, qint32 PropID = 0)
    {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        Text->PORTAL_BuildLinkParameters(nullptr, QStringLiteral("[Wells]"), LinkObject, PropID, tree.get());
        QStringList result;
        for (int i = 0; i < tree->GetItems()->NodeCount(); ++i)
            result << tree->GetItems()->Node(i)->Text();
        return result;
    }
    static bool StartsWith(const QStringList& Texts, const char* Caption)
    {
        // Demands exactly one node, so an extra group of parameters fails the check as well.
        return Texts.size() == 1 && Texts.at(0).startsWith(QString::fromLatin1(Caption));
    }
    TYClass_DrawText* Text = Add<TYClass_DrawText>();
    QuarvoPtr<TYClass_YLLink> Link;
};

TEST_F(LinkEditors, EachKindOfLinkObjectGetsItsOwnParameters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder is empty, but the graphic needs a file name before it offers a folder node at
    // all.
    Graphic->FileName = dir.filePath(QStringLiteral("main.YLO"));
    // Without a frame the element offers no data-source parameters, so each
    // tree shows what the kind adds of its own.
    auto condition = TY_Quarvo::CreateRoot<TYClass_YLConditionLink>();
    condition->SetConditionLinkType(tcl_recordcondition);
    // The record condition relies on the data source alone, and that has nothing to offer here.
    EXPECT_TRUE(Build(condition.get()).isEmpty()) << "a record condition: the query's parameters";
    condition->SetConditionLinkType(tcl_resultcondition);
    EXPECT_TRUE(StartsWith(Build(condition.get()), "Calculated parameters"))
        << Build(condition.get()).join('|').toStdString();
    // The report appears with property 1, which asks for the layout lists; the page and data links
    // ignore the property.
    const struct {
        const TY_Quarvo* Object;
        qint32 PropID;
        const char* Caption;
    } cases[] = {
        {Link->LinkGetPortalPage(), 0, "Available layouts"},
        {Link->LinkGetPortalData(), 0, "Available layouts"},
        {Link->LinkGetPortalReport(), 1, "Available layout lists"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(StartsWith(Build(c.Object, c.PropID), c.Caption))
            << c.Object->ClassType().Name << ": " << Build(c.Object, c.PropID).join('|').toStdString();
    // The report names of a list that is not there: nothing.
    Link->LinkGetPortalReport()->SetLayoutListName(QStringLiteral("missing"));
    // Property 2 leads to the branch for report names, which reads them from the chosen list.
    EXPECT_TRUE(Build(Link->LinkGetPortalReport(), 2).isEmpty());
    // Without a current object the plain kinds have nothing to offer.
    for (const TY_Quarvo* plain :
         {static_cast<const TY_Quarvo*>(Link.get()), static_cast<const TY_Quarvo*>(Link->LinkGoToURL()),
          static_cast<const TY_Quarvo*>(Link->LinkShowDocument()),
          static_cast<const TY_Quarvo*>(Link->LinkGetPortalPage()->ObjectIDs())})
        EXPECT_TRUE(Build(plain).isEmpty()) << plain->ClassType().Name;
    // A null link object must be caught before its class is asked for.
    EXPECT_TRUE(Build(nullptr).isEmpty());
    // Only the query kinds ask the graphic for a layout's queries, and none of them was built
    // above.
    EXPECT_TRUE(Graphic->QueryLayoutsAsked.isEmpty());
}

TEST_F(LinkEditors, AQueryLinkAsksForTheQueriesOfItsLinksDestination)
{
    // Both branches of the link get a layout name of their own, so the name that is asked for
    // shows which one was used.
    Link->SetLinkType(ylinkt_GetPortalPage);
    Link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Borehole"));
    Link->LinkGetPortalData()->SetLayoutName(QStringLiteral("Data"));
    auto* query = Link->LinkGetPortalPage()->Queries()->AddClassToCollection<TYClass_YLQuery>();
    // The returned texts do not matter here: the test graphic notes each layout it is asked about
    // in QueryLayoutsAsked.
    Build(query);
    Build(Link->LinkGetPortalPage()->Queries());
    // The data link's queries still follow the link's kind.
    Build(Link->LinkGetPortalData()->Queries());
    // Three calls, three entries. The third comes from the data branch and still asks for
    // "Borehole", because the link's type is the portal page.
    EXPECT_EQ(Graphic->QueryLayoutsAsked, QStringList({"Borehole", "Borehole", "Borehole"}));
    Link->SetLinkType(ylinkt_GetPortalData);
    Build(query);
    // The query lies in the page branch, but after the change of type the answer is the data
    // link's layout.
    EXPECT_EQ(Graphic->QueryLayoutsAsked.last(), QStringLiteral("Data"));
    // A link that leads to no layout, and a query outside any link, ask nothing.
    Link->SetLinkType(ylinkt_GoToURL);
    Build(query);
    // A root of its own has no link above it, so the climb ends without a result.
    auto loose = TY_Quarvo::CreateRoot<TYClass_YLQuery>();
    Build(loose.get());
    // Three entries from the first part and one for "Data" make 4; the last two calls added none.
    EXPECT_EQ(Graphic->QueryLayoutsAsked.size(), 4);
}

TEST_F(LinkEditors, TheCurrentObjectAddsTheHeadTablesOfItsTypeToTheParameterLinks)
{
    // The classes are registered before the definitions and the object that rely on them are made.
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    // A location type "BOH" with one table "LOC".
    auto definitions = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* s = definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
    s->GetDescription()->SetTab_Type(1);
    // The investigation type and the descriptor of the object type below must be the same text,
    // "BOH", for table and type to belong together.
    s->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
    s->GetDescription()->SetIsMainTab(true);
    s->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
    // Its layer table is no head table: the links offer only "LOC".
    auto* layers = definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    layers->GetDescription()->SetTab_Desc(QStringLiteral("LAY"));
    layers->GetDescription()->SetTab_Type(2);
    layers->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
    layers->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    // The type refers to its tables by name, so these strings repeat the Tab_Desc values above.
    type->CoreTableNames()->AddString(QStringLiteral("LOC"));
    type->CoreTableNames()->AddString(QStringLiteral("LAY"));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOH"), *definitions);

    // Replaces the fixture's Build, which passes no current object. The query name is empty, so
    // what appears comes from the object's type.
    auto build = [&](const TY_Quarvo* LinkObject) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        Text->PORTAL_BuildLinkParameters(object.get(), QString(), LinkObject, 0, tree.get());
        QStringList result;
        for (int i = 0; i < tree->GetItems()->NodeCount(); ++i)
            result << tree->GetItems()->Node(i)->Text();
        return result;
    };
    // A new query is added just to get at its parameter collection, a further kind of object that
    // takes the head tables.
    const TY_Quarvo* queryParams =
        Link->LinkGetPortalPage()->Queries()->AddClassToCollection<TYClass_YLQuery>()->QueryParams();
    for (const TY_Quarvo* plain :
         {static_cast<const TY_Quarvo*>(Link.get()), static_cast<const TY_Quarvo*>(Link->LinkGoToURL()),
          static_cast<const TY_Quarvo*>(Link->LinkShowDocument()), queryParams}) {
        const QStringList texts = build(plain);
        // Exactly one node: "LAY" is held back, and the type has no location variables yet.
        ASSERT_EQ(texts.size(), 1) << plain->ClassType().Name << ": " << texts.join('|').toStdString();
        EXPECT_TRUE(texts.at(0).endsWith(QStringLiteral("[LOC]"))) << texts.at(0).toStdString();
    }
    // Page links and object IDs take no table of the object.
    EXPECT_FALSE(build(Link->LinkGetPortalPage()->ObjectIDs()).join('|').contains(QStringLiteral("[LOC]")));
    EXPECT_FALSE(build(Link->LinkGetPortalPage()).join('|').contains(QStringLiteral("[LOC]")));

    // The location variables (kinds 3 and 26) follow the tables of the
    // parameter links and are the object IDs' own parameters.
    const struct {
        // "ORDER" has kind 5 and must be filtered out. "DEPTH" is also a field of the layer table,
        // but the expected text with the percent sign can come only from the variable.
        const char* Name;
        qint32 Kind;
    } vars[] = {{"DEPTH", 3}, {"ORDER", 5}, {"AREA", 26}};
    for (const auto& v : vars) {
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetName(QString::fromLatin1(v.Name));
        var->SetVarType(v.Kind);
    }
    // The object takes its type's definitions when it is made.
    object = TYClass_QuarvoObject::Empty_Create();
    // ID, number and type are the same as before, so the variables are the only thing that differs
    // between the two objects.
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOH"), *definitions);
    const QStringList withVars = build(Link->LinkGoToURL());
    // One head table and two location variables make 3 nodes; "ORDER" would make it 4.
    ASSERT_EQ(withVars.size(), 3) << withVars.join('|').toStdString();
    EXPECT_TRUE(withVars.at(0).endsWith(QStringLiteral("[LOC]")));
    // The table comes first because the method adds tables, query and variables in that order. The
    // variables keep the order of their collection.
    EXPECT_EQ(withVars.mid(1),
              QStringList({QStringLiteral("DEPTH   [%DEPTH]"), QStringLiteral("AREA   [%AREA]")}));
    // The whole list is compared, so this also proves that no table slips in beside the variables.
    EXPECT_EQ(build(Link->LinkGetPortalPage()->ObjectIDs()),
              QStringList({QStringLiteral("DEPTH   [%DEPTH]"), QStringLiteral("AREA   [%AREA]")}));
    // A portal page takes neither tables nor variables from the object, even now that the type has
    // both.
    EXPECT_FALSE(build(Link->LinkGetPortalPage()).join('|').contains(QStringLiteral("%DEPTH")));
}

}  // namespace
