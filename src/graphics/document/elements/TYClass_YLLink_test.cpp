// Portal links: the paths and parameter strings of every kind, the
// encoding of data that reaches them, the go-to-page target, the field
// names the macros need, the kinds an owner may offer and the reports of
// a layout list.
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_YLLink.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Stand-ins for the layout lists (202 and 1235) and their reports (211,
// 214): the layout lists come after the graphics.
#define TYTestLayoutReport_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Name, SetName, "")
// A report consists of a single string, Name, and GetUserClassName returns that same string. That
// is why a report saved as Month is later expected as "Month   [Month]" in the tree.
class TYTestLayoutReport : public TY_Quarvo {
    QUARVO_CLASS(TYTestLayoutReport, TY_Quarvo)
    QUARVO_ITEMS(TYTestLayoutReport)
    void InitProperties() override
    {
        // The inherited call comes first so that the base class has set up its own part before
        // this class initialises its items. The other two classes with items keep the same order.
        inherited::InitProperties();
        InitItems(QItems);
    }
    QString GetUserClassName() const override { return Name(); }
};
#define TYTestLayoutReports_ITEMS(X) X(COLLECTION, TYTestLayoutReport, "")
class TYTestLayoutReports : public TY_Quarvo {
    QUARVO_CLASS(TYTestLayoutReports, TY_Quarvo)
    QUARVO_ITEMS(TYTestLayoutReports)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
#define TYTestLayoutList_ITEMS(X) X(CHILD_IF_STORED, 4, TYTestLayoutReports, Reports, "")
// Reports is an optional child under item number 4. A new list has none until InitQuarvoClass is
// called with that 4, which makes it possible to save a list that has no report collection at all.
class TYTestLayoutList : public TY_Quarvo {
    QUARVO_CLASS(TYTestLayoutList, TY_Quarvo)
    QUARVO_ITEMS(TYTestLayoutList)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
// Adds no items of its own. It exists as a separate type so that it can be registered under 1235
// while the plain list is registered under 202, both with the same content.
class TYTestLayoutReferenceList : public TYTestLayoutList {
    QUARVO_CLASS(TYTestLayoutReferenceList, TYTestLayoutList)
};
QUARVO_CLASS_IMPL(TYTestLayoutReport)
QUARVO_ITEMS_IMPL(TYTestLayoutReport)
QUARVO_CLASS_IMPL(TYTestLayoutReports)
QUARVO_ITEMS_IMPL(TYTestLayoutReports)
QUARVO_CLASS_IMPL(TYTestLayoutList)
QUARVO_ITEMS_IMPL(TYTestLayoutList)
QUARVO_CLASS_IMPL(TYTestLayoutReferenceList)

class PortalLinks : public StandardElements {
protected:
    // A link inside a variable text on the test graphic.
    TYClass_YLLink* NewLink(TYLinkType Type)
    {
        // Each call adds another variable text and moves Text on to it, so links from earlier
        // calls stay on the graphic. The link sits below the text's condition links, and this
        // place in the tree is what a go-to-page link needs to find its page.
        Text = Add<TYClass_DrawVarText>();
        auto* condition = Text->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
        TYClass_YLLink* link = condition->YLLink();
        link->SetLinkType(Type);
        return link;
    }
    // Creates a new parameter object on each call, so no value of an earlier link can make a later
    // comparison pass. The return value tells whether there is a link at all; the texts are then
    // read from Result.
    bool Compute(TYClass_YLLink& Link)
    {
        Result = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
        return Link.GetLinkParams(*Result, QString(), nullptr, nullptr, nullptr);
    }
    // The position in Params decides the parameter number, starting at 1. An empty string still
    // adds an entry and so holds its place: {"", "5"} makes 5 the second parameter. Queries must
    // really be a TYClass_YLQueries, because the static_cast does not check it.
    static void AddQuery(TY_Quarvo* Queries, const QString& Name, std::initializer_list<const char*> Params,
                         const QString& Extended = QString())
    {
        auto* query = static_cast<TYClass_YLQueries*>(Queries)->AddClassToCollection<TYClass_YLQuery>();
        query->SetQueryName(Name);
        for (const char* p : Params)
            query->QueryParams()->AddClassToCollection<TYClass_YLQueryParam>()->SetParam(
                QString::fromUtf8(p));
        query->SetExtendedParams(Extended);
    }
    // Returns a reference, so the tests write straight into the page state of the shared graphic.
    // Values stay there for later links in the same test until they are overwritten or reset.
    TPageInformation& PageInfo() { return Graphic->GraphicPage()->PageInformation; }

    // The text made by the last NewLink call, null before the first one. It is a plain pointer
    // that does not own the text.
    TYClass_DrawVarText* Text = nullptr;
    QuarvoPtr<TYClass_YLLinkParams> Result;
};

TEST_F(PortalLinks, EveryKindGivesItsPathAndParameters)
{
    // The page link of the example: layout Log, image only, one object, one query.
    TYClass_YLLink* page = NewLink(ylinkt_GetPortalPage);
    page->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Log"));
    page->LinkGetPortalPage()->SetPortalPageOption(ppo_CreateImageOnly);
    page->LinkGetPortalPage()->SetObjectIDsFromList({QStringLiteral("P1")});
    // The first parameter is empty and is left out of the result, but the second keeps its number,
    // which gives Query1=Q~Param2=5 and not Param1=5.
    AddQuery(page->LinkGetPortalPage()->Queries(), QStringLiteral("Q"), {"", "5"});
    page->SetHREFMacro(QStringLiteral("HREF=\"$QUARVOHREF$\" TARGET=\"_blank\""));
    ASSERT_TRUE(Compute(*page));
    EXPECT_EQ(Result->QuarvoServiceAction(), QStringLiteral("/getportalpage?"));
    EXPECT_EQ(Result->URLParams(), QStringLiteral("LAYOUT=Log&IMAGEONLY=1&ObjectID1=P1&Query1=Q~Param2=5"));
    // The template comes back unchanged, with $QUARVOHREF$ still in it. Computing the parameters
    // does not fill in the address.
    EXPECT_EQ(Result->HREFMacro(), QStringLiteral("HREF=\"$QUARVOHREF$\" TARGET=\"_blank\""));

    struct TCase {
        const char* Name;
        // Set receives a link of kind ylinkt_None and must choose the kind itself before or along
        // with the values. Path and Params are the exact texts expected afterwards, so the order
        // of the parameters is tested too.
        std::function<void(TYClass_YLLink&)> Set;
        const char* Path;
        const char* Params;
    };
    const TCase cases[] = {
        {"PDF of a layout",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GetPortalPage);
             L.LinkGetPortalPage()->SetLayoutName(QStringLiteral("Log"));
             // The page option changes more than a parameter: PDF output goes to /getimage? with
             // ImageType=PDF, whereas the image-only page above stays on /getportalpage? with
             // IMAGEONLY=1.
             L.LinkGetPortalPage()->SetPortalPageOption(ppo_CreatePDF);
         },
         "/getimage?", "LAYOUT=Log&ImageType=PDF"},
        {"layout interfaces: every parameter, an empty one too",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GetPortalPage);
             L.LinkGetPortalPage()->SetLayoutName(QStringLiteral("Log"));
             auto* s = L.LinkGetPortalPage()->QLSettings()->AddClassToCollection<TYClass_YLQLSetting>();
             s->SetQVClassID(491);
             // This parameter is left without a value on purpose. A layout interface writes it as
             // "Param1=", unlike a query, which drops empty parameters.
             s->QVCParams()->AddClassToCollection<TYClass_YLQLSettingParam>();
             s->QVCParams()->AddClassToCollection<TYClass_YLQLSettingParam>()->SetParam(QStringLiteral("7"));
         },
         "/getportalpage?", "LAYOUT=Log&QLConfig1=491~Param1=~Param2=7"},
        {"queries 1 and 3 keep their numbers, extended parameters follow",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GetPortalData);
             L.LinkGetPortalData()->SetLayoutName(QStringLiteral("Tab"));
             // The empty second parameter disappears while c stays Param3. The extended text
             // follows after a "~" with its own "~" and "=" unencoded, so it can carry further
             // parameters. Dataformat=1 appears although no format is set here, so the default is
             // written out.
             AddQuery(L.LinkGetPortalData()->Queries(), QStringLiteral("Q"), {"a", "", "c"},
                      QStringLiteral("X=1~Y=2"));
         },
         "/getportaldata?", "LAYOUT=Tab&Dataformat=1&Query1=Q~Param1=a~Param3=c~X=1~Y=2"},
        {"report",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GetPortalReport);
             L.LinkGetPortalReport()->SetLayoutListName(QStringLiteral("Lists"));
             L.LinkGetPortalReport()->SetReportName(QStringLiteral("Year"));
             L.LinkGetPortalReport()->ObjectIDs()->SetFromList({QStringLiteral("A"), QStringLiteral("B")});
         },
         "/getportalreport?", "LAYOUTLIST=Lists&REPORTNAME=Year&ObjectID1=A&ObjectID2=B"},
        {"document",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_ShowDocument);
             L.LinkShowDocument()->SetParams(QStringLiteral("Plan"));
         },
         "/showdocument?", "DOCUMENT=Plan"},
        {"a full URL has no path",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             // The address is put into URLParams as a whole and its "?", "=" and "&" are kept as
             // they are, since they are part of the address and not data inside a value.
             L.LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org/a?b=1&c=2"));
         },
         "", "https://example.org/a?b=1&c=2"},
        {"a relative URL",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             L.LinkGoToURL()->SetURLMacro(QStringLiteral("../docs/plan.html"));
         },
         "", "../docs/plan.html"},
        // Data that reaches a value cannot add a parameter.
        {"values are percent-encoded",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GetPortalPage);
             L.LinkGetPortalPage()->SetLayoutName(QStringLiteral("L#1"));
             L.LinkGetPortalPage()->ObjectIDs()->SetFromList({QStringLiteral("a&b")});
             // Within a query, "~" separates parameters and "=" separates name from value, so both
             // must be encoded in the name: "Q~Param9=x" becomes Q%7EParam9%3Dx. Ordinary
             // percent-encoding leaves "~" alone as an unreserved character, so it needs separate
             // treatment. The "~" before Param1 is the real separator and stays.
             AddQuery(L.LinkGetPortalPage()->Queries(), QStringLiteral("Q~Param9=x"), {"1 2"});
         },
         "/getportalpage?", "LAYOUT=L%231&ObjectID1=a%26b&Query1=Q%7EParam9%3Dx~Param1=1%202"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TYClass_YLLink* link = NewLink(ylinkt_None);
        c.Set(*link);
        // EXPECT instead of ASSERT lets the remaining cases run when one fails; SCOPED_TRACE names
        // the case in the message.
        EXPECT_TRUE(Compute(*link));
        EXPECT_EQ(Result->QuarvoServiceAction(), QString::fromUtf8(c.Path));
        EXPECT_EQ(Result->URLParams(), QString::fromUtf8(c.Params));
    }
}

TEST_F(PortalLinks, AnEmptyMandatoryParameterOrAForeignURLGivesNoLink)
{
    struct TCase {
        const char* Name;
        std::function<void(TYClass_YLLink&)> Set;
    };
    const TCase cases[] = {
        {"page link without layout, although objects and queries are set",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GetPortalPage);
             // Object IDs and queries only refine a page request. Without a layout name they must
             // not be enough to produce a link.
             L.LinkGetPortalPage()->SetObjectIDsFromList({QStringLiteral("P1")});
             AddQuery(L.LinkGetPortalPage()->Queries(), QStringLiteral("Q"), {"1"});
         }},
        {"data link without layout", [](TYClass_YLLink& L) { L.SetLinkType(ylinkt_GetPortalData); }},
        {"report link without report name",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GetPortalReport);
             L.LinkGetPortalReport()->SetLayoutListName(QStringLiteral("Lists"));
         }},
        {"document link without parameters", [](TYClass_YLLink& L) { L.SetLinkType(ylinkt_ShowDocument); }},
        {"a script URL",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             L.LinkGoToURL()->SetURLMacro(QStringLiteral("javascript:alert(1)"));
         }},
        {"a script URL in capitals, behind a blank",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             L.LinkGoToURL()->SetURLMacro(QStringLiteral(" JavaScript:alert(1)"));
         }},
        {"a script URL split by a tab, which browsers drop",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             L.LinkGoToURL()->SetURLMacro(QStringLiteral("java\tscript:alert(1)"));
         }},
        {"a script URL split by a line break",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             L.LinkGoToURL()->SetURLMacro(QStringLiteral("java\r\nscript:alert(1)"));
         }},
        {"a data URL",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             L.LinkGoToURL()->SetURLMacro(QStringLiteral("data:text/html,<script>alert(1)</script>"));
         }},
        {"a file URL",
         [](TYClass_YLLink& L) {
             L.SetLinkType(ylinkt_GoToURL);
             L.LinkGoToURL()->SetURLMacro(QStringLiteral("file:///etc/passwd"));
         }},
        {"no kind", [](TYClass_YLLink& L) { L.SetLinkType(ylinkt_None); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TYClass_YLLink* link = NewLink(ylinkt_None);
        c.Set(*link);
        // Each case gets a template, so the refusal cannot come from a missing one.
        link->SetHREFMacro(QStringLiteral("HREF=\"$QUARVOHREF$\""));
        auto params = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
        // The old values are filled in beforehand because a failed call must clear both texts, not
        // merely return false. With an empty parameter object the two checks below would pass even
        // if nothing were cleared. For the same reason GetLinkParams is called directly: Compute
        // would create a new object.
        params->SetURLParams(QStringLiteral("old"));
        params->SetQuarvoServiceAction(QStringLiteral("/old?"));
        EXPECT_FALSE(link->GetLinkParams(*params, QString(), nullptr, nullptr, nullptr));
        EXPECT_TRUE(params->URLParams().isEmpty());
        EXPECT_TRUE(params->QuarvoServiceAction().isEmpty());
    }
    // A mandatory parameter that is empty stops before the HREF template.
    TYClass_YLLink* page = NewLink(ylinkt_GetPortalPage);
    page->SetHREFMacro(QStringLiteral("HREF=\"$QUARVOHREF$\""));
    EXPECT_FALSE(Compute(*page));
    // The template was set on the link, yet it does not reach the result, in contrast to the
    // successful page link in the first test.
    EXPECT_TRUE(Result->HREFMacro().isEmpty());
}

// A free address becomes a link only when it is http or https without a
// user and password, or relative in the sense that no browser takes it to
// another host; it is read as a browser reads it from an attribute, its
// character references decoded and "\\" taken for "/".
TEST(LinkAddresses, OnlyWebAddressesAndRelativeLinksThatStayOnTheHost)
{
    const std::pair<const char*, bool> addresses[] = {
        {"https://example.org/a?b=1&c=2", true},
        {"HTTP://example.org", true},
        {"http:example.org/x", true},
        {"http://example.org/p@th?q=a@b#f@g", true},
        {"reports/well.html", true},
        {"/getportalpage?LAYOUT=x", true},
        {"./a/b", true},
        {"?page=2", true},
        {"#top", true},
        {"a&amp;b.html", true},
        {"x@y/z.html", true},
        // Another host behind a relative look.
        {"//evil.example/x", false},
        {"\\\\evil.example\\x", false},
        {"/\\evil.example/x", false},
        {"\\/evil.example/x", false},
        {"///evil.example", false},
        {"  //evil.example", false},
        {"&sol;&sol;evil.example", false},
        {"/&#47;evil.example", false},
        {"/&bsol;evil.example", false},
        // User and password.
        {"http://user:pw@example.org/", false},
        {"https://user@example.org", false},
        {"http://example.org@evil.example/", false},
        {"http:\\\\user@evil.example", false},
        {"http:user@evil.example", false},
        {"https://example.org&commat;evil.example/", false},
        {"http://user&#64;evil.example/", false},
        // Other schemes, also behind references.
        {"javascript:alert(1)", false},
        {"javascript&colon;alert(1)", false},
        {"javascript&#58;alert(1)", false},
        {"javascript&#x3a;alert(1)", false},
        {"javascript&#0000058alert(1)", false},
        {"&#106;avascript:alert(1)", false},
        {"&#X6A;avascript:alert(1)", false},
        {"java&Tab;script:alert(1)", false},
        {"java&#9;script:alert(1)", false},
        {"java&NewLine;script:alert(1)", false},
        {"data:text/html,x", false},
        {"file:///etc/passwd", false},
        {"mailto:a@example.org", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& [address, allowed] : addresses)
        EXPECT_EQ(IsAllowedLinkURL(QString::fromUtf8(address)), allowed) << address;
}

TEST_F(PortalLinks, GoToPageMovesWithinThePagesAndRewritesThePageRequest)
{
    struct TCase {
        TGoToPageAction Action;
        // Pages count from 1, both in Current and in the result.
        qint32 Current, Count;
        qint32 Expected;
    };
    // Moving stops at the ends: previous on page 1 stays on 1, and next on page 4 of 4 stays on 4.
    // With a page count of 0 the last page is 0, so the result is not raised to 1.
    const TCase cases[] = {
        {gotopa_prev, 1, 4, 1},  {gotopa_next, 4, 4, 4}, {gotopa_next, 2, 4, 3},
        {gotopa_first, 3, 4, 1}, {gotopa_last, 1, 4, 4}, {gotopa_last, 1, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Action) << " on " << c.Current << " of " << c.Count);
        TYClass_YLLink* link = NewLink(ylinkt_GoToPage);
        link->LinkGoToPage()->SetGoToPageAction(c.Action);
        // All cases share one graphic, so its page state is reset before each to keep values of
        // the previous case out.
        PageInfo() = TPageInformation();
        PageInfo().LinkMapItemsPageNumber = c.Current;
        PageInfo().PageCount = c.Count;
        // This request has no page number yet, so the new one is appended at the end as
        // PageNumber.
        PageInfo().PortalServiceQuery = QStringLiteral("LAYOUT=Log");
        ASSERT_TRUE(Compute(*link));
        EXPECT_EQ(Result->ClientJumpPageNumber, c.Expected);
        EXPECT_EQ(Result->URLParams(), QStringLiteral("LAYOUT=Log&PageNumber=%1").arg(c.Expected));
    }

    // A tiled quick layout counts its own pages.
    TYClass_YLLink* tiled = NewLink(ylinkt_GoToPage);
    tiled->LinkGoToPage()->SetGoToPageAction(gotopa_next);
    // The state of the last loop case is still there: page 1 with a page count of 0. The expected
    // 3 can therefore only come from the tiled fields, page 2 of 5 plus one.
    PageInfo().IsTiledQuickLayout = true;
    PageInfo().Tiled_CurrentPage = 2;
    PageInfo().Tiled_MaxPageCount = 5;
    ASSERT_TRUE(Compute(*tiled));
    EXPECT_EQ(Result->ClientJumpPageNumber, 3);

    // PORTAL goes in any letter case, an existing page number gets the new value.
    TYClass_YLLink* link = NewLink(ylinkt_GoToPage);
    link->LinkGoToPage()->SetGoToPageAction(gotopa_next);
    link->LinkGoToPage()->SetCreateImageOnly(true);
    // The reset also clears the tiled flag set above; otherwise the tiled page numbers would still
    // be used instead of page 1 of 3.
    PageInfo() = TPageInformation();
    PageInfo().LinkMapItemsPageNumber = 1;
    PageInfo().PageCount = 3;
    // Traced part by part: LAYOUT=Log stays, portal=7 is removed, pagenumber=1 becomes
    // pagenumber=2 in its place and with its own spelling, the empty part between the two "&"
    // vanishes, ObjectID1=B1 stays, and IMAGEONLY=1 is appended because of the image-only setting.
    PageInfo().PortalServiceQuery = QStringLiteral("LAYOUT=Log&portal=7&pagenumber=1&&ObjectID1=B1");
    ASSERT_TRUE(Compute(*link));
    EXPECT_EQ(Result->QuarvoServiceAction(), QStringLiteral("/getportalpage?"));
    EXPECT_EQ(Result->URLParams(), QStringLiteral("LAYOUT=Log&pagenumber=2&ObjectID1=B1&IMAGEONLY=1"));
}

TEST_F(PortalLinks, GoToPageNeedsAPageAndAVariableText)
{
    // Outside an element there is no page to go from.
    auto link = TY_Quarvo::CreateRoot<TYClass_YLLink>();
    link->SetLinkType(ylinkt_GoToPage);
    EXPECT_FALSE(Compute(*link));
    EXPECT_FALSE(link->LinkTypeAvailable(ylinkt_GoToPage));
    // Only the go-to-page kind depends on the surroundings here; a data link is offered to a link
    // without an owner as well.
    EXPECT_TRUE(link->LinkTypeAvailable(ylinkt_GetPortalData));
    EXPECT_FALSE(link->LinkTypeAvailable(7));

    TYClass_YLLink* inText = NewLink(ylinkt_GoToPage);
    // The loop relies on the kinds being numbered without gaps from ylinkt_None to
    // ylinkt_GetPortalData. The cast to int makes a failure print the number, since a quint8 would
    // be printed as a character.
    for (quint8 kind = ylinkt_None; kind <= ylinkt_GetPortalData; ++kind)
        EXPECT_TRUE(inText->LinkTypeAvailable(kind)) << int(kind);
}

TEST_F(PortalLinks, FieldNamesOfTheMacrosAndTheDestinationLayout)
{
    TYClass_YLLink* link = NewLink(ylinkt_GetPortalPage);
    TYClass_YLGetPortalPage* page = link->LinkGetPortalPage();
    page->SetLayoutName(QStringLiteral("$LOC:LAYOUT$"));
    // The same macro twice, and its name is already in the list below, so it must still appear
    // there only once.
    page->SetObjectIDsFromList({QStringLiteral("$LOCID$"), QStringLiteral("$LOCID$")});
    // One parameter can hold several macros: "$a$-$b$" yields A and B. The extended text is given
    // a macro to show that it is not searched.
    AddQuery(page->Queries(), QStringLiteral("$QNAME$"), {"$a$-$b$"}, QStringLiteral("$NOTSCANNED$"));
    auto* setting = page->QLSettings()->AddClassToCollection<TYClass_YLQLSetting>();
    setting->QVCParams()->AddClassToCollection<TYClass_YLQLSettingParam>()->SetParam(QStringLiteral("$c$"));
    link->SetHREFMacro(QStringLiteral("$h$"));
    // The list starts with an entry because AddQueryFieldNames must add to it rather than replace
    // it, and must recognise names already present.
    QStringList list{QStringLiteral("LOCID")};
    link->AddQueryFieldNames(list);
    // The order follows the search: layout, object IDs, query name, query parameters, interface
    // parameters and finally the HREF template. LOCID leads only because it was there before.
    // Names are put in capitals, and the colon of LOC:LAYOUT becomes a dot.
    EXPECT_EQ(list, QStringList({"LOCID", "LOC.LAYOUT", "QNAME", "A", "B", "C", "H"}));

    QString layout;
    EXPECT_TRUE(link->GetDestinationLayout(layout));
    EXPECT_EQ(layout, QStringLiteral("$LOC:LAYOUT$"));
    // The layout name is still stored in the page part of the link, but the kind decides whether
    // it counts. After the switch to a URL there is no destination layout.
    link->SetLinkType(ylinkt_GoToURL);
    EXPECT_FALSE(link->GetDestinationLayout(layout));
}

TEST_F(PortalLinks, TheLinkTreeAndItsParametersDescribeThemselves)
{
    auto link = TY_Quarvo::CreateRoot<TYClass_YLLink>();
    EXPECT_EQ(link->LinkType(), ylinkt_None);
    EXPECT_EQ(link->LinkGetPortalPage()->PortalPageOption(), ppo_CreateHTMLPage);
    EXPECT_EQ(link->LinkGoToPage()->GoToPageAction(), gotopa_first);
    EXPECT_EQ(link->LinkGetPortalData()->PortalDataFormat(), ypdftm_csv);
    // The stream keeps the whole tree.
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Log"));
    link->LinkGetPortalPage()->SetObjectIDsFromList({QStringLiteral("1"), QStringLiteral("2")});
    // The query has no name, so it describes itself as "Query". Its first parameter is empty and
    // must come through the copy as an undefined entry; if it were dropped, x would move to number
    // 1.
    AddQuery(link->LinkGetPortalPage()->Queries(), QString(), {"", "x"});
    QuarvoPtr<TY_Quarvo> copy = link->CreateCopy();
    // back points into the tree that copy owns, so copy has to live as long as back is used. The
    // cast gives null for another class, hence the ASSERT before the first access.
    auto* back = QuarvoCast<TYClass_YLLink>(copy.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LinkGetPortalPage()->ObjectIDs()->Count(), 2);
    const TYClass_YLQuery* query = back->LinkGetPortalPage()->Queries()->Item(0);
    EXPECT_EQ(query->GetUserClassName(), QStringLiteral("Query"));
    EXPECT_FALSE(query->QueryParams()->Item(0)->IsDefined());
    EXPECT_EQ(query->QueryParams()->Item(0)->GetUserClassName(), QStringLiteral("not defined"));
    EXPECT_EQ(query->QueryParams()->Item(1)->GetUserClassName(), QStringLiteral("x"));
    // No configuration class under the ID: the setting is not defined, its parameters not used.
    auto* setting = link->LinkGetPortalPage()->QLSettings()->AddClassToCollection<TYClass_YLQLSetting>();
    setting->SetQVClassID(60999);
    auto* param = setting->QVCParams()->AddClassToCollection<TYClass_YLQLSettingParam>();
    EXPECT_EQ(setting->GetUserClassName(), QStringLiteral("not defined"));
    EXPECT_EQ(param->GetUserClassName(), QStringLiteral("Not used"));
}

TEST_F(PortalLinks, ReportNamesComeFromLayoutListsBesideTheGraphic)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only the folder of this name matters: layout lists are looked for beside the graphic.
    // Page.YLG itself is never written.
    Graphic->FileName = QDir(dir.path()).filePath(QStringLiteral("Page.YLG"));
    TYClass_YLLink* link = NewLink(ylinkt_GetPortalReport);
    TYClass_YLGetPortalReport* report = link->LinkGetPortalReport();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();

    // No layout-list class registered, no file, a name that leaves the folder: nothing.
    report->SetLayoutListName(QStringLiteral("Lists"));
    report->AddReportNames(tree.get());
    EXPECT_EQ(tree->GetItems()->NodeCount(), 0);
    // A list name must be a bare file name. Both kinds of slash are refused, whether they lead
    // upwards, into a subfolder or to an absolute path; blanks and digits are fine.
    for (const char* name : {"../Lists", "sub/Lists", "/tmp/Lists", "..\\Lists"})
        EXPECT_FALSE(TYClass_YLGetPortalReport::IsPlainFileName(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(TYClass_YLGetPortalReport::IsPlainFileName(QStringLiteral("Lists 2024")));

    // Registration comes after the first AddReportNames call, which has to cope without these
    // classes, and before the first list is saved and read back.
    RegisterQuarvoClass<TYTestLayoutList>(202);
    RegisterQuarvoClass<TYTestLayoutReports>(211);
    RegisterQuarvoClass<TYTestLayoutReport>(214);
    RegisterQuarvoClass<TYTestLayoutReferenceList>(1235);
    // Takes the list by value, so ownership passes to the lambda and the list is gone once it is
    // saved. With names, the collection must be created through item number 4 before Reports() is
    // used; without names it is never created, so the file holds none.
    auto save = [&](QuarvoPtr<TYTestLayoutList> List, const char* File,
                    std::initializer_list<const char*> Names) {
        if (Names.size() > 0) {
            List->InitQuarvoClass<TYTestLayoutReports>(4);
            for (const char* n : Names)
                List->Reports()->AddClassToCollection<TYTestLayoutReport>()->SetName(QString::fromUtf8(n));
        }
        List->SaveQuarvoClassToFile(QDir(dir.path()).filePath(QString::fromLatin1(File)));
    };
    // A list without a report collection offers nothing.
    save(TY_Quarvo::CreateRoot<TYTestLayoutList>(), "Lists.YLL", {});
    report->AddReportNames(tree.get());
    EXPECT_EQ(tree->GetItems()->NodeCount(), 0);

    // Overwrites the list without reports saved above. The same tree can be filled again because
    // the calls so far have added nothing to it.
    save(TY_Quarvo::CreateRoot<TYTestLayoutList>(), "Lists.YLL", {"Year", "Month"});
    save(TY_Quarvo::CreateRoot<TYTestLayoutReferenceList>(), "Lists.YLC", {"Day"});
    report->AddReportNames(tree.get());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 2) << "the .YLL list first, then the .YLC list";
    const TYClass_QuarvoTreeNode* first = tree->GetItems()->Node(0);
    EXPECT_EQ(first->Text(), QStringLiteral("Available reports   [Lists]"));
    EXPECT_EQ(first->GetImageIndex(), 144);
    // The reports were saved as Year, Month. The count is asserted first because the next lines
    // access the nodes by index.
    ASSERT_EQ(first->GetItems()->NodeCount(), 2);
    EXPECT_EQ(first->GetItems()->Node(0)->Text(), QStringLiteral("Month   [Month]")) << "sorted";
    EXPECT_EQ(first->GetItems()->Node(1)->GetImageIndex(), 266);
    EXPECT_EQ(tree->GetItems()->Node(1)->GetItems()->Node(0)->Text(), QStringLiteral("Day   [Day]"));

    // An unreadable file adds nothing, and the next one is still read.
    QFile bad(QDir(dir.path()).filePath(QStringLiteral("Lists.YLL")));
    // Truncate removes the valid list saved earlier, so that only the unreadable text is left. The
    // file must be closed before the next call so that the text has reached it.
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("not a layout list");
    bad.close();
    // A new tree is needed, since AddReportNames adds to the nodes already there and the first
    // tree holds two. Only the .YLC list can still contribute, hence the single node with Day.
    auto again = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    report->AddReportNames(again.get());
    ASSERT_EQ(again->GetItems()->NodeCount(), 1);
    EXPECT_EQ(again->GetItems()->Node(0)->GetItems()->Node(0)->Text(), QStringLiteral("Day   [Day]"));

    // A graphic that has no file yet has no folder.
    Graphic->FileName.clear();
    auto none = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    report->AddReportNames(none.get());
    EXPECT_EQ(none->GetItems()->NodeCount(), 0);
}

}  // namespace
