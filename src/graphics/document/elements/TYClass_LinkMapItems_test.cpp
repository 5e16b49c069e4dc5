// Link maps: the HTML image map byte for byte, the references of dynamic
// and static pages, the hit test and the hint.
#include "foundation/helpers/Quarvo_Scrambler.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"

namespace {

class LinkMaps : public StandardElementClasses {
protected:
    LinkMaps() : Map(TY_Quarvo::CreateRoot<TYClass_LinkMapItems>()) {}
    TYClass_LinkMapItem* Add(TYClass_LinkMapItems& List, const QString& Action, const QString& Params,
                             QRect R = QRect(QPoint(10, 20), QPoint(109, 59)))
    {
        auto* item = List.AddClassToCollection<TYClass_LinkMapItem>();
        // QRect's right and bottom are the last pixels inside, while the map's edges lie just
        // outside, hence the + 1: the default area 10,20 to 109,59 is stored as 10,20,110,60.
        item->SetRectangle(R.left(), R.top(), R.right() + 1, R.bottom() + 1);
        item->SetQuarvoServiceAction(Action);
        item->SetURLParams(Params);
        return item;
    }
    QuarvoPtr<TYClass_LinkMapItems> Map;
};

TEST_F(LinkMaps, TheMapIsWrittenExactly)
{
    EXPECT_EQ(Map->GetHTML(nullptr, false), QString()) << "nothing without items";
    EXPECT_EQ(
        Map->GetHTML(nullptr, true),
        QStringLiteral(
            "<MAP NAME=\"LinkMap\">\r\n  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\"></MAP>\r\n"));

    Map->EncodeURL = false;
    Map->Portal = 7;
    Map->Service = QStringLiteral("http://portal");
    Add(*Map, QStringLiteral("/getportalpage?"), QStringLiteral("LAYOUT=Log"));
    // No service action makes this a free URL: neither Service nor PORTAL is added, but its
    // quotes, "&" and angle brackets must still come out escaped.
    TYClass_LinkMapItem* free = Add(*Map, QString(), QStringLiteral("https://example.org/?a=\"1\"&b=<2>"),
                                    QRect(QPoint(0, 0), QPoint(4, 4)));
    // The lower-case placeholder and the single quotes show that the template is kept apart from
    // the replaced part.
    free->SetHREFMacro(QStringLiteral("href='$quarvohref$' target=_top"));
    const QString html = Map->GetHTML(nullptr, false);
    EXPECT_EQ(html,
              QStringLiteral("<MAP NAME=\"LinkMap\">\r\n"
                             "  <AREA SHAPE=RECT COORDS=\"10,20,110,60\" "
                             "HREF=\"http://portal/getportalpage?LAYOUT=Log&amp;PORTAL=7\">\r\n"
                             "  <AREA SHAPE=RECT COORDS=\"0,0,5,5\" "
                             "href='https://example.org/?a=&quot;1&quot;&amp;b=&lt;2&gt;' target=_top>\r\n"
                             "</MAP>\r\n"));
    // The MAP line, two areas, the closing line and the empty rest after the last line break.
    EXPECT_EQ(html.split(QStringLiteral("\r\n")).size(), 5);
}

TEST_F(LinkMaps, DynamicReferencesAreScrambledFreeURLsNot)
{
    ASSERT_TRUE(Map->EncodeURL);
    Map->Portal = 3;
    TYClass_LinkMapItem* page = Add(*Map, QStringLiteral("/getportalpage?"), QStringLiteral("LAYOUT=Log"));
    TYClass_LinkMapItem* free = Add(*Map, QString(), QStringLiteral("https://example.org/"));
    const QString html = Map->GetHTML(nullptr, false);
    EXPECT_EQ(page->DynamicREF(),
              QStringLiteral("/getportalpage?") + ScrambleText(QStringLiteral("LAYOUT=Log&PORTAL=3")));
    // The action "/getportalpage?" is 15 characters long and stays readable; what follows it is
    // the scrambled part. Service is empty here, so nothing stands before it.
    EXPECT_EQ(UnscrambleText(page->DynamicREF().mid(15)), QStringLiteral("LAYOUT=Log&PORTAL=3"));
    EXPECT_EQ(free->DynamicREF(), QStringLiteral("https://example.org/"));
    // The search is case-sensitive, so the lower-case action does not count as a match.
    EXPECT_FALSE(html.contains(QStringLiteral("PORTAL")));

    // A line break in a target cannot split the map's one line per area.
    free->SetURLParams(QStringLiteral("https://example.org/a\r\nb"));
    EXPECT_TRUE(Map->GetHTML(nullptr, false)
                    .contains(QStringLiteral("HREF=\"https://example.org/a&#13;&#10;b\">\r\n")));
}

TEST_F(LinkMaps, StaticPagesAreNamedAfterTheirLinks)
{
    auto pages = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    pages->ImageType = ypimt_jpg;
    // DynamicREF is set by hand in place of a GetHTML run. The "/x?" action has no effect, because
    // CheckAddStaticRef looks at DynamicREF alone.
    auto ref = [&](const char* Dynamic) {
        TYClass_LinkMapItem* item = Add(*Map, QStringLiteral("/x?"), QString());
        item->SetDynamicREF(QString::fromUtf8(Dynamic));
        return pages->CheckAddStaticRef(*item);
    };
    EXPECT_EQ(ref("/getportalpage?LAYOUT=Log"), QStringLiteral("Log.html"));
    // IMAGEONLY makes this an entry of its own beside the first, with the same base name but the
    // image extension of the list.
    EXPECT_EQ(ref("/GETPORTALPAGE?layout=Log&IMAGEONLY=1"), QStringLiteral("Log.JPG"));
    EXPECT_EQ(ref("/getportalpage?ObjectID1=B1"), QStringLiteral("Page0003.html"))
        << "no LAYOUT: the third entry";
    EXPECT_EQ(ref("/getportalreport?LAYOUTLIST=L&REPORTNAME=Year"), QStringLiteral("Year.PDF"));
    // The path and the parameter differ from the first link in case only, so the existing entry
    // answers.
    EXPECT_EQ(ref("/GetPortalPage?layout=log"), QStringLiteral("Log.html")) << "the same page, one file";
    EXPECT_EQ(ref("https://example.org/"), QStringLiteral("https://example.org/")) << "no portal page";
    // Six links leave four entries: the repeated page and the foreign address add none.
    EXPECT_EQ(pages->Count(), 4);
    // The extension is worked out on each call, so the entry collected as JPG now reads PNG.
    pages->ImageType = ypimt_png;
    EXPECT_EQ(pages->Item(1)->StaticRefWithExtension(), QStringLiteral("Log.PNG"));
    pages->Item(0)->SetStaticREFProduced(true);
    EXPECT_EQ(pages->GetNotExecuted(), pages->Item(1));
    // Without a parent list there is no image type to ask for, and the name stays empty although
    // StaticREF is set.
    auto loose = TY_Quarvo::CreateRoot<TYClass_LinkMapItem>();
    loose->SetStaticREF(QStringLiteral("X"));
    EXPECT_EQ(loose->StaticRefWithExtension(), QString()) << "outside a list";
}

TEST_F(LinkMaps, HitTestHintAndPageNumber)
{
    TYClass_LinkMapItem* a = Add(*Map, QStringLiteral("/getportalpage?"), QStringLiteral("LAYOUT=A&B=1|2"));
    struct TCase {
        QPoint P;
        bool Hit;
    };
    // Both extreme corners inside, 10,20 and 109,59, must hit; one pixel past the right, bottom or
    // left edge must miss.
    for (const TCase& c : {TCase{{10, 20}, true}, TCase{{109, 59}, true}, TCase{{110, 30}, false},
                           TCase{{50, 60}, false}, TCase{{9, 30}, false}}) {
        EXPECT_EQ(Map->FindItem(c.P), c.Hit ? a : nullptr) << c.P.x() << "," << c.P.y();
        // The misses come after hits, so this also checks that the remembered item is cleared
        // again.
        EXPECT_EQ(Map->FoundedItem, c.Hit ? a : nullptr);
    }
    // The hint is built from the stored action and parameters, so it needs no GetHTML call first.
    EXPECT_EQ(a->HintURL(), QStringLiteral("/getportalpage?LAYOUT=A\r&B=1 2"));
    qint32 l, t, r, b;
    ASSERT_TRUE(a->GetRectangle(l, t, r, b));
    EXPECT_EQ(QRect(QPoint(l, t), QPoint(r, b)), QRect(QPoint(10, 20), QPoint(110, 60)));

    // Page 5 of 4 falls back to 1, not to the last page; 4 is still in range and stays.
    Map->PageNumber = 5;
    Map->CheckPageNumber(4);
    EXPECT_EQ(Map->PageNumber, 1);
    Map->PageNumber = 4;
    Map->CheckPageNumber(4);
    EXPECT_EQ(Map->PageNumber, 4);
}

}  // namespace
