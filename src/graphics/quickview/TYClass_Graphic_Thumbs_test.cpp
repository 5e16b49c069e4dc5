/*
 * Checks the thumbnails by counting dark pixels in the two halves of the image, with a page that
 * is black on one side only. Moving the black rectangle from left to right then tells a stored
 * picture of the old page from a fresh rendering. The later tests offer a quick view class,
 * refresh the list of classes and ask the document which object handles the class: the document
 * itself, the master site plan or the layer list. Two of them also send a changed value back
 * through QView_DoPropChange. The last test covers element references and the lookup of comment
 * parameters.
 */
#include "core/TY_ValueLists.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/quickview/QuickViewTestFixture_test.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

class QuickViewThumbTest : public QuickViewTest {
protected:
    // Sizes are in tenths of a millimetre: A4 portrait, 210 by 297 mm, is 2100 by 2970.
    void Page(qint32 Width, qint32 Height) const
    {
        Doc->GraphicPage()->PageParams()->SetPageSizeX(Width);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(Height);
    }
    // An A4 portrait page whose left or right half is a black rectangle.
    TYTestDoc_Rect* BlackHalf(bool Left)
    {
        Page(2100, 2970);
        TYTestDoc_Rect* r = AddRect(1);
        // Half of the width 2100 is 1050: the left rectangle starts at 0, the right one at 1050,
        // and both cover the full height of 2970.
        r->SetElementPosition(Left ? 0 : 1050, 0, 1050, 2970);
        r->SetSolidFill(kWinBlack, kWinBlack);
        Doc->CalcAllDraw();
        return r;
    }
    // The dark pixels of the left and of the right half of an image, the
    // margins and the page frame left out.
    static std::pair<int, int> DarkHalves(const QImage& Image)
    {
        int left = 0, right = 0;
        for (int y = 10; y < Image.height() - 10; ++y)
            for (int x = 10; x < Image.width() - 10; ++x) {
                // Grey values from 80 up do not count as dark. The test after it skips a strip
                // around the middle, where the edge of the rectangle may fall: for a width of 144
                // these are the columns 70 to 74.
                if (qGray(Image.pixel(x, y)) >= 80) continue;
                // The middle column belongs to neither half.
                if (std::abs(2 * x - Image.width()) <= 4) continue;
                (2 * x < Image.width() ? left : right)++;
            }
        return {left, right};
    }
    // Uses the same format and compression as QView_MakeStoredThumb. The bytes can be compared for
    // equality only as long as both keep the same settings.
    static QByteArray Png(const QImage& Image)
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setCompression(3);
        writer.write(Image);
        return png;
    }
    TYClass_PictureDataSource& Stored() const { return *Config().Thumb()->PictureDataSource(); }
};

TEST_F(QuickViewThumbTest, ThePageIsFittedIntoTheThumbnailBox)
{
    struct Case {
        qint32 Width, Height;
        int BitmapW, BitmapH;
    };
    // The portrait page is limited by the height of the box. The landscape page is limited by its
    // width and so stays lower, at 170 instead of 200.
    const Case cases[] = {{2100, 2970, 144, 200}, {2970, 2100, 235, 170}};
    for (const Case& c : cases) {
        Page(c.Width, c.Height);
        // QView_CreateThumb draws on every call. QView_ThumbNeeded would hand back the bitmap of
        // the first case for the second page size.
        GraphicQuickView(*Doc).QView_CreateThumb();
        const QImage& thumb = Doc->ThumbBitmap;
        // One pixel of tolerance leaves room for rounding when the page is fitted.
        EXPECT_NEAR(thumb.width(), c.BitmapW, 1) << c.Width;
        EXPECT_NEAR(thumb.height(), c.BitmapH, 1) << c.Width;
        EXPECT_EQ(thumb.format(), QImage::Format_RGB888);
    }
}

TEST_F(QuickViewThumbTest, TheRenderingShowsTheElementsWhereThePageHasThem)
{
    BlackHalf(true);
    const QImage thumb = GraphicQuickView(*Doc).QView_ThumbNeeded();
    ASSERT_FALSE(thumb.isNull());
    const auto [left, right] = DarkHalves(thumb);
    // For a thumbnail of 144 by 200, DarkHalves looks at 60 columns and 180 rows on the left,
    // 10800 pixels. The limit is 57 * 175 = 9975, so a few lighter pixels at the edges are
    // accepted.
    EXPECT_GT(left, (thumb.width() / 2 - 15) * (thumb.height() - 25)) << "the left half is black";
    EXPECT_EQ(right, 0);
    // Copies of a QImage share the cache key until one of them is changed, while a second
    // rendering would bring a new key.
    EXPECT_EQ(GraphicQuickView(*Doc).QView_ThumbNeeded().cacheKey(), thumb.cacheKey()) << "made once";
}

TEST_F(QuickViewThumbTest, AStoredThumbnailIsShownUntilItIsCleared)
{
    TYTestDoc_Rect* r = BlackHalf(true);
    EXPECT_FALSE(GraphicQuickView(*Doc).QView_HasStoredThumbNeeded());
    GraphicQuickView(*Doc).QView_MakeStoredThumb();
    // The size after the first run is kept, because the second run must replace these bytes and
    // not append to them.
    const qint64 first = Stored().PictureData()->Bytes().size();
    GraphicQuickView(*Doc).QView_MakeStoredThumb();
    EXPECT_TRUE(GraphicQuickView(*Doc).QView_HasStoredThumbNeeded());
    EXPECT_EQ(Stored().PictureSubType(), yifmt_png);
    EXPECT_EQ(Stored().PictureData()->Bytes(), Png(Doc->ThumbBitmap)) << "only the last rendering";
    EXPECT_EQ(Stored().PictureData()->Bytes().size(), first) << "the stream does not grow";

    // The objects change: the stored picture still shows the old page, also
    // after the layout was saved and loaded.
    r->SetElementPosition(1050, 0, 1050, 2970);
    Doc->CalcAllDraw();
    // Drops only the bitmap in memory. The stored picture stays, so the next QView_ThumbNeeded
    // decodes it and still finds the black on the left.
    Doc->QView_ClearThumb();
    EXPECT_GT(DarkHalves(GraphicQuickView(*Doc).QView_ThumbNeeded()).first, 0);
    EXPECT_EQ(DarkHalves(GraphicQuickView(*Doc).QView_ThumbNeeded()).second, 0);
    // The copy went through writing and reading, so its thumbnail shows that the picture type and
    // the bytes are saved with the layout.
    const QuarvoPtr<TYClass_Graphic> back = Loaded(Bytes(*Doc));
    EXPECT_TRUE(GraphicQuickView(*back).QView_HasStoredThumbNeeded());
    EXPECT_GT(DarkHalves(GraphicQuickView(*back).QView_ThumbNeeded()).first, 0);

    // Clears the bitmap and the stored picture together. Only then does QView_ThumbNeeded draw the
    // page with the rectangle at its new place.
    GraphicQuickView(*Doc).QView_ClearThumbFull();
    EXPECT_FALSE(GraphicQuickView(*Doc).QView_HasStoredThumbNeeded());
    const auto [left, right] = DarkHalves(GraphicQuickView(*Doc).QView_ThumbNeeded());
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 0) << "a fresh rendering";
}

TEST_F(QuickViewThumbTest, AStoredPictureThatDoesNotDecodeGivesAFreshRendering)
{
    BlackHalf(false);
    // The type set below announces a stored picture, so QView_ThumbNeeded does enter the decoding
    // branch and has to recover from it.
    Stored().PictureDataNeeded().SetBytes(QByteArrayLiteral("not a png"));
    Stored().SetPictureType(gpt_mcm);
    Stored().SetPictureSubType(yifmt_png);
    const QImage thumb = GraphicQuickView(*Doc).QView_ThumbNeeded();
    ASSERT_FALSE(thumb.isNull());
    EXPECT_NEAR(thumb.width(), 144, 1);
    // The dark right half can only come from drawing the page, since the stored bytes hold no
    // image.
    EXPECT_GT(DarkHalves(thumb).second, 0);
}

// ---- The document's own handlers -------------------------------------------------------------

TEST_F(QuickViewTest, TheGeothermalSwitchMakesTheDocumentHandleTheCoordinates)
{
    Offer(1080);
    GraphicQuickView(*Doc).QView_RefreshClasses();
    EXPECT_EQ(Configs().Count(), 0) << "nothing handles the coordinates without the switch";
    TYClass_StringList* params = Doc->GraphicExtConfig()->GraphicExtParameters();
    params->SetValue(QStringLiteral("SpecialFunction"), QStringLiteral("vuriDERUVIDUZU"));
    // One number has a point and the other a comma as separator, and both must be read.
    params->SetValue(QStringLiteral("SearchX"), QStringLiteral("3500123.5"));
    params->SetValue(QStringLiteral("SearchY"), QStringLiteral("5800456,25"));
    GraphicQuickView(*Doc).QView_RefreshClasses();
    ASSERT_EQ(Configs().Count(), 1);
    auto* coordinates = dynamic_cast<TYClass_QVC_Coordinates*>(Configs().AtQuarvo(0));
    ASSERT_NE(coordinates, nullptr);
    EXPECT_EQ(Doc->QView_GetQVClassHandler(coordinates), Doc.get());
    // The fractions .5 and .25 are exact in binary, so comparing for equality is sound.
    EXPECT_EQ(coordinates->X(), 3500123.5);
    EXPECT_EQ(coordinates->Y(), 5800456.25);
    // The way back from the class to the document: a third shows the rounding to twelve decimals,
    // 2e-7 the treatment of a very small number.
    coordinates->SetX(1.0 / 3);
    coordinates->SetY(2e-7);
    GraphicQuickView(*Doc).QView_DoPropChange(coordinates, coordinates->GetClassChangeMsg());
    EXPECT_EQ(params->GetValue(QStringLiteral("SearchX")), QStringLiteral("0.333333333333"));
    EXPECT_EQ(params->GetValue(QStringLiteral("SearchY")), FloatToStrGeneralPoint(2e-7));
}

// The master site plan handles its scale class: filled from the plan, a
// change reaches the plan, and the document's bad-graph flag stays as it was.
TEST_F(QuickViewTest, TheMasterSitePlanHandlesItsScaleAndLeavesTheBadGraphFlag)
{
    EnsureQuarvoTableClass<TYClass_SitePlanParams>();
    EnsureQuarvoTableClass<TYClass_SitePlan>();
    // The fixture's document is replaced by one created after both classes were ensured.
    Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* plan = dynamic_cast<TYClass_SitePlan*>(Doc->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    // The first and the third number are the lower bounds. They come back below as MinX 1000 and
    // MinY 2000.
    plan->SitePlanParams()->SetFinalExtent({1000, 3000, 2000, 3000});
    plan->SitePlanParams()->FitStepWide = 250;
    Offer(1076);
    // Not showing the layout overview, the plan handles nothing: the
    // instance is freed at once.
    GraphicQuickView(*Doc).QView_RefreshClasses();
    EXPECT_EQ(Configs().Count(), 0);
    plan->SetUseInLayoutOverview(true);
    GraphicQuickView(*Doc).QView_RefreshClasses();
    ASSERT_EQ(Configs().Count(), 1);
    auto* scale = dynamic_cast<TYClass_QVC_SiteplanScale*>(Configs().AtQuarvo(0));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(Doc->QView_GetQVClassHandler(scale), plan);
    EXPECT_EQ(scale->MapScale(), plan->SitePlanParams()->MapScale());
    EXPECT_EQ(scale->MinX(), 1000);
    EXPECT_EQ(scale->MinY(), 2000);
    EXPECT_EQ(scale->StartStep, 250) << "the fit step is the class's start step";
    // Runs with the flag off and on, so that neither setting nor clearing it would pass. The scale
    // differs between the rounds, 10000 and then 5000, so each round needs a real change.
    for (bool bad : {false, true}) {
        SCOPED_TRACE(bad);
        Doc->IsBadGraph = bad;
        scale->SetMapScale(bad ? 5000 : 10000);
        GraphicQuickView(*Doc).QView_DoPropChange(scale, 0);
        EXPECT_EQ(plan->SitePlanParams()->MapScale(), bad ? 5000 : 10000);
        EXPECT_TRUE(plan->SitePlanParams()->QVScaleSetting);
        EXPECT_EQ(Doc->IsBadGraph, bad);
    }
}

TEST_F(QuickViewTest, TheLayerListHandlesTheLayersWhileALayerIsOffered)
{
    // Offering the class is not enough: as long as no layer has the quick setting option, nothing
    // handles it and the list stays empty.
    Offer(1054);
    GraphicQuickView(*Doc).QView_RefreshClasses();
    EXPECT_EQ(Configs().Count(), 0);
    TYClass_Layers* layers = Doc->GraphicLayers()->Layers();
    auto* layer = dynamic_cast<TYClass_Layer*>(layers->At(0));
    ASSERT_NE(layer, nullptr);
    layer->SetOption(TYClass_Layer::lo_QuickSetting, true);
    GraphicQuickView(*Doc).QView_RefreshClasses();
    ASSERT_EQ(Configs().Count(), 1);
    // The handler is the list of layers, not the single layer that carries the option.
    EXPECT_EQ(Doc->QView_GetQVClassHandler(Configs().AtQuarvo(0)), layers);
}

TEST_F(QuickViewTest, ElementReferencesAndComments)
{
    auto references = TY_Quarvo::CreateRoot<TYClass_QVC_ElementReferences>();
    // Only the address matters here. No TY_Quarvo lives behind it, so the pointer may be stored
    // and compared but never followed.
    int marker = 0;
    auto* element = reinterpret_cast<TY_Quarvo*>(&marker);
    references->AddReference(QStringLiteral("first"), element, nullptr);
    references->AddReference(QStringLiteral("second"), nullptr, element);
    // The list starts with an entry of its own. A size of 2 after BuildList shows that the old
    // entry was replaced and not kept in front.
    TQuarvoTextList list{{QStringLiteral("old"), nullptr}};
    references->BuildList(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1).Text, QStringLiteral("second"));
    EXPECT_EQ(list.at(1).Object, references->ReferenceAt(1));
    // A copy carries the run-time references along.
    const QuarvoPtr<TY_Quarvo> copy = references->CreateCopy();
    auto* copied = dynamic_cast<TYClass_QVC_ElementReference*>(copy->At(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->FElementarReference, element);

    // Mixes both kinds of line end. A value runs from the first equals sign to the end of the
    // line, so Title2 gives "x=y". An empty parameter and a missing one give the same result.
    Config().SetComments(QStringLiteral("Title=Well log\r\nEmpty=\nTitle2=x=y"));
    EXPECT_EQ(Config().GetCommentParam(QStringLiteral("Title")), QStringLiteral("Well log"));
    EXPECT_EQ(Config().GetCommentParam(QStringLiteral("Title2")), QStringLiteral("x=y"));
    EXPECT_EQ(Config().GetCommentParam(QStringLiteral("Empty")), QString());
    EXPECT_EQ(Config().GetCommentParam(QStringLiteral("Missing")), QString());
}

}  // namespace
