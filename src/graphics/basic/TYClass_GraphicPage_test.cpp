/*
 * Exercises the graphic page, its page parameters, the list of paper sizes and the paper format
 * functions through their public calls, comparing the results with literal numbers. The fixture
 * registers the classes, after which a test creates a root object, changes it and reads it back
 * directly, through a copy or through a stream. Lengths on the page are whole numbers with 100
 * units to the centimetre, so 2100 stands for 21 cm, while paper sizes are held in centimetres.
 * Most tests build on their own earlier steps, so the order of statements inside a test matters.
 */
#include "graphics/basic/TYClass_GraphicPage.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/Quarvo_PaperFormats.h"

#include <gtest/gtest.h>

namespace {

class GraphicPages : public ::testing::Test {
protected:
    // The members Registry and Texts are constructed before this body runs, so both already exist
    // when the classes are registered.
    GraphicPages()
    {
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    template <class T>
    QuarvoPtr<T> Reloaded(T& Object)
    {
        // Stores the object and loads the data into a second root, so a test can tell what was
        // stored or adjusted on loading from what merely lived in the first object. The caller
        // owns the result.
        TQuarvoStream stream;
        Object.SaveQuarvoClassToStream(stream);
        // Saving leaves the position behind the written data; without going back to 0 the load
        // would not start at the object's beginning.
        stream.SetPosition(0);
        auto copy = TY_Quarvo::CreateRoot<T>();
        copy->LoadQuarvoClassFromStream(stream);
        return copy;
    }
    static QStringList Views(const TYClass_GraphicPage& Page)
    {
        // Gives one "CenterX,Zoom" text per view, oldest first. CenterY is left out, and a zoom of
        // 1.0 prints as "1", so the first view of a new page reads "1050,1".
        QStringList v;
        for (int i = 0; i < Page.PageViews()->Count(); ++i)
            v << QStringLiteral("%1,%2")
                     .arg(Page.PageViews()->ViewAt(i)->CenterX())
                     .arg(Page.PageViews()->ViewAt(i)->Zoom());
        return v;
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(GraphicPages, ANewPageIsAnA4PortraitPageWithOneViewAtItsCentre)
{
    auto page = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    EXPECT_EQ(page->PageParams()->PageSizeX(), 2100);
    EXPECT_EQ(page->PageParams()->PageSizeY(), 2970);
    ASSERT_EQ(page->PageViews()->Count(), 1);
    // Half of the page size: 2100 / 2 = 1050 across and 2970 / 2 = 1485 down.
    EXPECT_EQ(page->PageViews()->ViewAt(0)->CenterX(), 1050);
    EXPECT_EQ(page->PageViews()->ViewAt(0)->CenterY(), 1485);
    EXPECT_EQ(page->PageViews()->ViewAt(0)->Zoom(), 1.0);
    EXPECT_EQ(page->ActivePageView(), 0);
    ASSERT_EQ(page->PositionUnits()->Count(), 1);
    EXPECT_EQ(page->PositionUnits()->UnitAt(0)->ProjectionUnitFactor(), 100);
    EXPECT_EQ(page->PositionUnits()->UnitAt(0)->ProjectionUnitName(), QString());
    ASSERT_EQ(page->SizeUnits()->Count(), 3);
    EXPECT_EQ(page->SizeUnits()->UnitAt(0)->ProjectionUnitName(), QStringLiteral("km"));
    EXPECT_EQ(page->SizeUnits()->UnitAt(2)->ProjectionUnitName(), QStringLiteral("cm"));
    EXPECT_EQ(page->DefaultUnitName(), QStringLiteral("cm"));
    EXPECT_EQ(page->ProjectionParams()->ScaleX(), 0.01);
    EXPECT_TRUE(page->ProjectionParams()->XDirectionRight());
    EXPECT_FALSE(page->ProjectionParams()->UseProjection());
    // Neither the page nor its parameters go to the clipboard.
    TY_Quarvo::TTY_ClipboardInfo info;
    page->GetClipboardInfo(&TYClass_GraphicPage::QClass, info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), 0);
    page->PageParams()->GetClipboardInfo(&TYClass_PageParams::QClass, info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), 0);
}

TEST_F(GraphicPages, StatusTextsShowPageOrWorldValuesInTheirUnits)
{
    auto page = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    TYL_ObjPKoord& p = page->ObjPosPoint;
    // Without projection the page value is divided by the default factor 100: 1234 gives 12.34 and
    // -50 gives -0.50.
    p.ObjPointX1 = 1234;
    p.ObjPointY1 = -50;
    EXPECT_EQ(page->GetPosXTxt(), QStringLiteral(" Cur X: 12.34 cm"));
    EXPECT_EQ(page->GetPosYTxt(), QStringLiteral(" Cur Y: -0.50 cm"));
    // Until a point type is set there is no second measure, and the text is wholly empty, without
    // even a label.
    EXPECT_EQ(page->GetWideXTxt(), QString());
    // The point type picks the labels: "Cur" becomes "Pos", and the second measure is named after
    // the shape.
    p.ObjPointType = PPT_Line;
    EXPECT_EQ(page->GetPosXTxt(), QStringLiteral(" Pos X: 12.34 cm"));
    EXPECT_TRUE(page->GetWideXTxt().startsWith(QStringLiteral(" End X:")));
    EXPECT_TRUE(page->GetWideYTxt().startsWith(QStringLiteral(" End Y:")));
    p.ObjPointType = PPT_Circ;
    EXPECT_TRUE(page->GetWideXTxt().startsWith(QStringLiteral(" Radius:")));
    // A circle has the radius as its single measure, so the Y text stays empty.
    EXPECT_EQ(page->GetWideYTxt(), QString());
    p.ObjPointType = PPT_Rect;
    EXPECT_TRUE(page->GetWideYTxt().startsWith(QStringLiteral(" Height:")));

    // With projection the world value takes the first unit below its size.
    page->ProjectionParams()->SetUseProjection(true);
    // The point type is still the rectangle, hence "Width". The comparison with a unit's factor is
    // strict and uses the magnitude: 250 is above 100 and shows as 2.50 m, -250 likewise as -2.50
    // m, but exactly 100 is not above 100 and falls through to cm. 0.5 is below every factor and
    // takes the last unit.
    const struct {
        double world;
        const char* text;
    } cases[] = {{250000, " Width: 2.50 km"}, {250, " Width: 2.50 m"},  {50, " Width: 50.00 cm"},
                 {-250, " Width: -2.50 m"},   {0.5, " Width: 0.50 cm"}, {100, " Width: 100.00 cm"}};
    for (const auto& c : cases) {
        p.ObjPointWX2 = c.world;
        EXPECT_EQ(page->GetWideXTxt(), QLatin1String(c.text)) << c.world;
    }
    // An empty unit list leaves the default unit.
    page->SizeUnits()->FreeAll();
    p.ObjPointWX2 = 3;
    // Only the name of the default unit is used here; the world value is not divided by its
    // factor, so 3 shows as 3.00 and not as 0.03.
    EXPECT_EQ(page->GetWideXTxt(), QStringLiteral(" Width: 3.00 cm"));
}

TEST_F(GraphicPages, TheProjectionMapsPageAndWorldBothWays)
{
    auto page = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    TYClass_ProjectionParams* p = page->ProjectionParams();
    // The paper position and the world position name the same point; distances from it are
    // multiplied by the scale. X runs against the page: 5000 - (150 - 100) * 2 = 4900. Y runs with
    // it: 7000 + (300 - 200) * 0.5 = 7050.
    p->SetPaperPosX(100);
    p->SetPaperPosY(200);
    p->SetWorldPosX(5000);
    p->SetWorldPosY(7000);
    p->SetScaleX(2);
    p->SetScaleY(0.5);
    p->SetXDirectionRight(false);
    EXPECT_EQ(page->GetWX(150), 4900);
    EXPECT_EQ(page->GetPX(4900), 150);
    EXPECT_EQ(page->GetWY(300), 7050);
    EXPECT_EQ(page->GetPY(7050), 300);
    // Halves round to the even page unit.
    EXPECT_EQ(page->GetPX(5001), 100);
    // The exact value is 100 - 3 / 2 = 98.5, which tells the rules apart: rounding halves up would
    // give 99. The 99.5 of the line before ends at 100 either way.
    EXPECT_EQ(page->GetPX(5003), 98);
    // A scale of 0 is not divided by.
    p->SetScaleX(0);
    // With no usable scale each world value lands on the paper position, here 100.
    EXPECT_EQ(page->GetPX(123456), 100);
    EXPECT_EQ(page->GetPagePosXTxt(1500), QStringLiteral(" Pos X: 15.00 cm"));
    EXPECT_EQ(page->GetPageSizeYTxt(420), QStringLiteral(" Height: 4.20 cm"));
}

TEST_F(GraphicPages, TheViewHistoryGoesBackAndForward)
{
    auto page = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    // Start values that no view holds, so the check of x below shows that a refused step leaves
    // the caller's variables alone.
    qint32 x = -1, y = -1;
    double zoom = -1;
    EXPECT_FALSE(page->GetViewPrev(x, y, zoom));
    EXPECT_EQ(page->ActivePageView(), 0);
    EXPECT_EQ(x, -1);
    // The centre X serves as a name for each view. With the view of the new page at index 0, these
    // three take the indexes 1 to 3.
    page->AddView(1, 0, 2);
    page->AddView(2, 0, 3);
    page->AddView(3, 0, 4);
    EXPECT_EQ(page->ActivePageView(), 3);
    EXPECT_FALSE(page->GetViewNext(x, y, zoom));
    // Two steps back lead from index 3 to index 1, the view added with centre 1 and zoom 2.
    ASSERT_TRUE(page->GetViewPrev(x, y, zoom));
    ASSERT_TRUE(page->GetViewPrev(x, y, zoom));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(zoom, 2);
    // A new view after two steps back drops the two newer views.
    page->AddView(9, 0, 5);
    EXPECT_EQ(Views(*page), QStringList({"1050,1", "1,2", "9,5"}));
    // Index 1 was active, so the views at 2 and 3 went and the new one took index 2.
    EXPECT_EQ(page->ActivePageView(), 2);
    ASSERT_TRUE(page->GetViewPrev(x, y, zoom));
    ASSERT_TRUE(page->GetViewNext(x, y, zoom));
    EXPECT_EQ(x, 9);
    // The same view twice is stored once; the 17th view drops the oldest.
    page->AddView(9, 0, 5);
    EXPECT_EQ(page->PageViews()->Count(), 3);
    // Three views plus 13 make 16, the most the list holds, so nothing has been dropped yet and
    // the page's first view is still in front.
    for (int i = 0; i < 13; ++i)
        page->AddView(100 + i, 0, 1);
    EXPECT_EQ(page->PageViews()->Count(), 16);
    EXPECT_EQ(Views(*page).first(), QStringLiteral("1050,1"));
    page->AddView(200, 0, 1);
    EXPECT_EQ(page->PageViews()->Count(), 16);
    EXPECT_EQ(Views(*page).first(), QStringLiteral("1,2"));
    // Dropping the oldest view shifts the others down by one, so the newest is again at index 15
    // although another was added.
    EXPECT_EQ(page->ActivePageView(), 15);
}

TEST_F(GraphicPages, LoadingLowersTheActiveViewAndSortsTheUnits)
{
    auto page = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    page->AddView(5, 5, 2);
    // Two views exist, with the indexes 0 and 1. The 9 is lowered to 1 when the stored page is
    // loaded.
    page->SetActivePageView(9);
    // Puts "cm" first. The status texts take the first unit whose factor is below the value, so in
    // this order 250000 would show in cm instead of km; loading has to restore the falling order.
    page->SizeUnits()->Exchange(0, 2);
    auto loaded = Reloaded(*page);
    EXPECT_EQ(loaded->PageViews()->Count(), 2);
    EXPECT_EQ(loaded->ActivePageView(), 1);
    EXPECT_EQ(loaded->SizeUnits()->UnitAt(0)->ProjectionUnitName(), QStringLiteral("km"));
    // Adding keeps the factors falling as well: 10 goes between 100 and 1, and 0.1 goes to the
    // end.
    loaded->SizeUnits()->AddUnit(QStringLiteral("dm"), 10);
    loaded->SizeUnits()->AddUnit(QStringLiteral("mm"), 0.1);
    QStringList names;
    for (int i = 0; i < loaded->SizeUnits()->Count(); ++i)
        names << loaded->SizeUnits()->UnitAt(i)->ProjectionUnitName();
    EXPECT_EQ(names, QStringList({"km", "m", "dm", "cm", "mm"}));
    // A page without views keeps view 0.
    page->PageViews()->FreeAll();
    // The page still holds 9 as its active view. With an empty list the last index would be -1,
    // which a byte property cannot hold, so 0 is the expected answer.
    EXPECT_EQ(Reloaded(*page)->ActivePageView(), 0);
}

TEST_F(GraphicPages, PageParametersKeepTheSizeInCentimetres)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_PageParams>();
    EXPECT_EQ(params->PaperSize()->Width(), 21.0);
    EXPECT_EQ(params->PaperSize()->Height(), 29.7);
    EXPECT_EQ(params->PrevPageSizeX(), 2100);
    EXPECT_EQ(params->OldPageFormat(), 1);
    EXPECT_TRUE(params->QVC_AllowOrientationChange());
    // The page size and the paper size are one value seen in two units: writing 1480 here sets the
    // width to 1480 / 100 = 14.8 cm.
    params->SetPageSizeX(1480);
    EXPECT_EQ(params->PaperSize()->Width(), 14.8);
    EXPECT_EQ(params->PageSizeX(), 1480);
    // 21.004 cm are 2100.4 page units, read back as the whole number 2100.
    params->PaperSize()->SetHeight(21.004);
    EXPECT_EQ(params->PageSizeY(), 2100);
    // Takes a snapshot of the current size; the later change to 999 must leave the remembered
    // width at 14.8.
    params->SetOldPaperSize();
    params->SetPageSizeX(999);
    EXPECT_EQ(params->OldPaperSize()->Width(), 14.8);
    EXPECT_EQ(params->GetUserClassName(), QStringLiteral("Page layout"));
    // A copy has its own size before a change too.
    const QuarvoPtr<TY_Quarvo> copy = params->CreateCopy();
    // The pointer only borrows the object; the variable copy owns it and has to outlive its use.
    auto* copied = QuarvoCast<TYClass_PageParams>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->OldPaperSize(), nullptr);
    copied->SetOldPaperSize();
    EXPECT_EQ(copied->OldPaperSize()->Width(), 9.99);
}

// Inside page parameters the list of sizes is either the sizes the layout
// overview offers or, marked by the quick view, its choice of size; the
// mark lives only at run time.
TEST_F(GraphicPages, ThePagesSizesNameTheOverviewsOrTheQuickSettingsFrame)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_PageParams>();
    TYClass_PaperSizes* sizes = params->PaperSizes();
    sizes->AddPaperSize(QStringLiteral("A4"), 21.0, 29.7);
    EXPECT_FALSE(sizes->IsQVC);
    // Classes are told apart by the address of their class information, so these checks compare
    // pointers and not names.
    EXPECT_EQ(&sizes->GetFrameClass(sizes), &TYFrame_Graphic_PaperSizes::QClass);
    sizes->IsQVC = true;
    EXPECT_EQ(&sizes->GetFrameClass(sizes), &TYFrame_QVC_PaperSizes::QClass);
    // The answer is the same with a null argument: it comes from the list's own mark and place,
    // not from the object passed in.
    EXPECT_EQ(&sizes->GetFrameClass(nullptr), &TYFrame_QVC_PaperSizes::QClass);

    // Outside page parameters (the installation's list) the list's own frame.
    auto free = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    // Both values of the mark are tried, since a list that stands alone has to ignore it.
    for (const bool qvc : {false, true}) {
        free->IsQVC = qvc;
        EXPECT_EQ(&free->GetFrameClass(free.get()), &TYClass_PaperSizes::QClass) << qvc;
    }

    // Never stored or copied: read back, copied or loaded over, the list is
    // the overview's again.
    const QuarvoPtr<TYClass_PageParams> reloaded = Reloaded(*params);
    // The mark is still set on the source at this point, so false shows that it was left behind,
    // while the count of 1 shows that the sizes themselves were stored.
    EXPECT_FALSE(reloaded->PaperSizes()->IsQVC);
    EXPECT_EQ(reloaded->PaperSizes()->Count(), 1);
    const QuarvoPtr<TY_Quarvo> copy = params->CreateCopy();
    EXPECT_FALSE(QuarvoCast<TYClass_PageParams>(copy.get())->PaperSizes()->IsQVC);
    TQuarvoStream stream;
    params->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    params->LoadQuarvoClassFromStream(stream);
    // The list is fetched again through its owner, so the check does not depend on the earlier
    // pointer surviving a load into the same object.
    ASSERT_NE(params->PaperSizes(), nullptr);
    EXPECT_FALSE(params->PaperSizes()->IsQVC);
    EXPECT_EQ(&params->PaperSizes()->GetFrameClass(nullptr), &TYFrame_Graphic_PaperSizes::QClass);

    // The foundation's registration makes both keys known to the frame registry.
    EXPECT_EQ(FindQuarvoFrameKeyClass(QStringLiteral("TYFrame_Graphic_PaperSizes")),
              &TYFrame_Graphic_PaperSizes::QClass);
    EXPECT_EQ(FindQuarvoFrameKeyClass(QStringLiteral("TYFrame_QVC_PaperSizes")),
              &TYFrame_QVC_PaperSizes::QClass);
}

// Needs no fixture, since it calls free functions on plain numbers. Sizes are in tenths of a
// millimetre; orientation 1 is upright and 2 is landscape, and a size without a format gives code
// -1 with orientation 1.
TEST(PaperFormats, CodesOrientationsAndFittingFormats)
{
    struct Case {
        qint32 Width, Height, Code, Orientation;
    };
    // A printer page of 210.2 x 296.8 mm rounds to A4 in whole millimetres;
    // EXECUTIVE is not searched; USER and the A1, A0 rows give their own
    // (negative) codes.
    for (const Case& c : std::initializer_list<Case>{{2102, 2968, 9, 1},
                                                     {2970, 2100, 9, 2},
                                                     {1480, 2100, 11, 1},
                                                     {4200, 2970, 8, 2},
                                                     {4200, 5940, 66, 1},
                                                     {5940, 8410, -11, 1},
                                                     {11890, 8410, -12, 2},
                                                     {2159, 2794, 1, 1},
                                                     {2159, 3556, 5, 1},
                                                     {2794, 4318, 3, 1},
                                                     {984, 1905, 37, 1},
                                                     {1397, 2159, 6, 1},
                                                     {1841, 2667, -1, 1},
                                                     {1000, 1000, -1, 1},
                                                     {2110, 2970, -1, 1}}) {
        // No row expects 0 for either value, so an output that is never written fails the test.
        qint32 code = 0;
        qint32 orientation = 0;
        GetPaperFormatCode(c.Width, c.Height, code, orientation);
        EXPECT_EQ(code, c.Code) << c.Width << " x " << c.Height;
        EXPECT_EQ(orientation, c.Orientation) << c.Width << " x " << c.Height;
    }
    // In whole millimetres 210.2 and 296.8 become 210 and 297, the same as A4, while 210.6 becomes
    // 211 and no longer matches.
    EXPECT_TRUE(SameFormatSize(2102, 2968, 2100, 2970));
    EXPECT_FALSE(SameFormatSize(2106, 2970, 2100, 2970));

    struct Fit {
        qint32 Width, Height, Index;
        bool Landscape;
    };
    // Strict comparison: A4 itself does not fit into the A4 row.
    for (const Fit& f : std::initializer_list<Fit>{{2000, 1000, 0, true},
                                                   {1000, 2000, 0, false},
                                                   {0, 50000, 0, false},
                                                   {2100, 2970, 2, false},
                                                   {4000, 2000, 2, true},
                                                   {90000, 90000, 6, false},
                                                   {200000, 10, 7, false}}) {
        qint32 index = -1;
        // Starts as the opposite of the expected answer, and the index as -1, so a call that
        // leaves them unwritten cannot pass.
        bool landscape = !f.Landscape;
        GetFittingPaperFormat(f.Width, f.Height, index, landscape);
        EXPECT_EQ(index, f.Index) << f.Width << " x " << f.Height;
        EXPECT_EQ(landscape, f.Landscape) << f.Width << " x " << f.Height;
    }
}

TEST_F(GraphicPages, StoringPageParametersWritesTheFormerFormatFields)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_PageParams>();
    EXPECT_EQ(params->DefaultPageFormat(), 9);
    params->SetDefaultPageSizes(3, true);
    // Landscape puts the longer side on X: 5940 by 4200.
    EXPECT_EQ(params->PageSizeX(), 5940);
    EXPECT_EQ(params->PageSizeY(), 4200);
    params->SetDefaultPageSizes(6, false);
    EXPECT_EQ(params->PageSizeX(), 5940) << "beyond A0 nothing changes";
    params->SetDefaultPageSizes(1, false);

    struct Case {
        qint32 X, Y;
        quint8 Format;
        bool Landscape;
    };
    // The stored format is an unsigned byte, so negative codes wrap: -1 for an unknown size
    // becomes 255, and -11 for 5940 x 8410 becomes 245.
    for (const Case& c : std::initializer_list<Case>{{2100, 2970, 9, false},
                                                     {2970, 2100, 9, true},
                                                     {1000, 1000, 255, false},
                                                     {8410, 5940, 245, true}}) {
        params->SetPageSizeX(c.X);
        params->SetPageSizeY(c.Y);
        // The former fields are filled on storing, so they are read from the reloaded object and
        // not from the one that was changed.
        auto back = Reloaded(*params);
        EXPECT_EQ(back->OldPageFormat(), c.Format) << c.X << " x " << c.Y;
        EXPECT_EQ(back->OldPageLandscape(), c.Landscape);
        EXPECT_EQ(back->PrevPageSizeX(), c.X);
        EXPECT_EQ(back->PrevPageSizeY(), c.Y);
        EXPECT_EQ(back->PageSizeX(), c.X);
    }
}

}  // namespace
