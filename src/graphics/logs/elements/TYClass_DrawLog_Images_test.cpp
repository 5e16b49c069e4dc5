// The image mode of the layer column: the picture documents of a ">DOC"
// source, served by a documents cache and document services of the test
// with images and depth intervals, cut into page images by the master's
// pages and drawn with their header.
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "graphics/logs/TADCSortedPictureLog.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QBuffer>

#include <map>

namespace {

using namespace DrawLogTest;

// One picture document: a file of the archive with its depth interval,
// decoded on request; the sizes asked for are kept.
class TYTestImageItem : public IADCGraphicDocumentItem, public TADCEncodedPicture {
public:
    explicit TYTestImageItem(qint32 ID) : FID(ID) {}
    QString ADC_TYPE() const override { return QStringLiteral("JPG"); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return Angle; }
    qint32 ADC_ID() const override { return FID; }
    std::unique_ptr<IADCGraphicDocumentItem> CloneItem() const override
    {
        return std::make_unique<TYTestImageItem>(*this);
    }
    QImage PictureAtSize(const QSize& Size) override
    {
        Decoded.push_back(Size.isEmpty() ? PictureSize() : Size);
        return TADCEncodedPicture::PictureAtSize(Size);
    }

    qint32 Angle = 0;
    std::vector<QSize> Decoded;

private:
    qint32 FID;
};

// The location's documents: every one in the folder "Cores".
class TYTestImageCache : public TY_Quarvo,
                         public IQuarvoGraphicDocumentsCache,
                         public IADCGraphicDocumentsOfOwner {
    QUARVO_CLASS(TYTestImageCache, TY_Quarvo)
public:
    std::vector<qint32> IDs;
    IADCGraphicDocumentsOfOwner* FindOwner(const QString&, const QString&) const override
    {
        return const_cast<TYTestImageCache*>(this);
    }
    bool AddDistinctADCObjects(const QString&, const QString&) override { return false; }
    void ReadADCObjects(TYClass_Database&, const QString&, const QString&) override {}
    void CacheADCData(IADCGraphicDocumentItem*) override {}
    void FindCachedADCDATA(IADCGraphicDocumentItem*) override {}
    void ClearCache() override {}
    int DocumentCount() const override { return int(IDs.size()); }
    qint32 DocumentID(int Index) const override { return IDs.at(size_t(Index)); }
    QString DocumentName(int Index) const override
    {
        return QStringLiteral("core %1").arg(DocumentID(Index));
    }
    std::unique_ptr<IADCGraphicDocumentItem> CopyDocument(int Index) const override
    {
        return std::make_unique<TYTestImageItem>(DocumentID(Index));
    }
    std::vector<int> FolderDocuments(const QString& FolderPath) const override
    {
        std::vector<int> all;
        if (FolderPath.compare(QStringLiteral("Cores"), Qt::CaseInsensitive) == 0)
            for (int i = 0; i < DocumentCount(); ++i)
                all.push_back(i);
        return all;
    }
};

// The database's document services: the depth intervals and the encoded
// files of the documents by ID, decoded as the archive would.
class ImageDocumentServices : public DatabaseTest::FakeDocumentServices {
public:
    struct TDocument {
        double Top = 0, Bottom = 0;
        QByteArray File;
        qint32 Angle = 0;
    };
    std::map<qint32, TDocument> Documents;
    QString UnitSystem;

    static std::vector<TYTestImageItem*> Items(TY_Quarvo* Documents)
    {
        std::vector<TYTestImageItem*> l;
        if (auto* items = dynamic_cast<TADCGraphicDocumentItems*>(Documents))
            for (auto& item : items->Items)
                if (auto* image = dynamic_cast<TYTestImageItem*>(item.get())) l.push_back(image);
        return l;
    }
    void DOCUMENTS_LoadBoreholeImageDescriptions(TYClass_Database& Database, TY_Quarvo* List,
                                                 const QString& Units) override
    {
        FakeDocumentServices::DOCUMENTS_LoadBoreholeImageDescriptions(Database, List, Units);
        UnitSystem = Units;
        for (TYTestImageItem* item : Items(List)) {
            item->Info.DepthTop = Documents[item->ADC_ID()].Top;
            item->Info.DepthBottom = Documents[item->ADC_ID()].Bottom;
        }
    }
    void DOCUMENTS_PrepareDocumentItemsData(TYClass_Database& Database, TY_Quarvo* List,
                                            quint32 Options) override
    {
        FakeDocumentServices::DOCUMENTS_PrepareDocumentItemsData(Database, List, Options);
        for (TYTestImageItem* item : Items(List)) {
            item->SetPictureData(Documents[item->ADC_ID()].File);
            item->Angle = Documents[item->ADC_ID()].Angle;
        }
    }
};

QByteArray Jpeg(int Width, int Height, QColor Colour)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

}  // namespace

QUARVO_CLASS_IMPL(TYTestImageCache)

namespace {

class DrawLogImages : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Database->FHasDocumentTables = true;
        Frame->Database = Database.get();
        Cache = TY_Quarvo::CreateRoot<TYTestImageCache>();
        Graphic->DocumentsCache = Cache.get();
        // The layer column is the master; the image column beside it.
        MakeLocation({{"4.00", "S"}, {"12.00", "T"}});
        Images = Frame->AddChild<TYClass_DrawLog>();
        Images->SetElementPosition(1500, 300, 400, 2400);
        Images->LogParams()->LogDataSource()->SetDataSource(QStringLiteral(">DOC"));
        Images->LogParams()->LogDataSource()->SetDocumentSource(QStringLiteral("\\\\Cores"));
        Params()->LogBoreholeDocumentsHeader()->SetDrawHeader(false);
    }
    TYClass_LogBoreholeDocuments* Params() const { return Images->LogParams()->LogBoreholeDocuments(); }
    void AddImage(qint32 ID, double Top, double Bottom, QByteArray File)
    {
        Cache->IDs.push_back(ID);
        Services.Documents[ID] = {Top, Bottom, std::move(File)};
    }
    void CalculateBoth()
    {
        Calculate();
        Images->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        Images->CalcDraw(calc);
    }
    std::vector<TQuarvoDCRecord> DrawImages(qint32 Page)
    {
        Graphic->GraphicPage()->PageInformation.CurrentPage = Page;
        TQuarvoRecordingDC dc(YLDT_Printer);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Images->DrawToDevice(&dc, nullptr, World, options);
        Graphic->GraphicPage()->PageInformation.CurrentPage = 1;
        return dc.Records();
    }
    static std::vector<TQuarvoDCRecord> Blits(const std::vector<TQuarvoDCRecord>& Records)
    {
        std::vector<TQuarvoDCRecord> l;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("StretchBlt")) l.push_back(r);
        return l;
    }
    QuarvoPtr<TYClass_Database> Database;
    QuarvoPtr<TYTestImageCache> Cache;
    ImageDocumentServices Services;
    TYClass_DrawLog* Images = nullptr;
};

TEST_F(DrawLogImages, ThePlacementShowsAStripOfTheImageFittedToTheDestination)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_LogBoreholeDocuments>();
    struct TCase {
        const char* Name;
        qint32 ImageWidth, ImageHeight;
        TIntRect Destination;
        qint32 CutLeft;
        FitType Align;
        qint32 DisplayWidth, NewLeft, MaxCutLeft;
        TIntRect Placed;
    };
    const TCase cases[] = {
        // 4000 high into 400: 2000 would show, the image has 1000.
        {"narrow image", 1000, 4000, {0, 0, 200, 400}, 0, LeftLower, 1000, 0, 0, {0, 0, 100, 400}},
        {"cut within the image",
         1000,
         1000,
         {0, 0, 200, 400},
         100,
         LeftLower,
         500,
         100,
         500,
         {0, 0, 200, 400}},
        {"cut past the right edge",
         1000,
         1000,
         {0, 0, 200, 400},
         900,
         LeftLower,
         500,
         500,
         500,
         {0, 0, 200, 400}},
        {"negative cut", 1000, 1000, {0, 0, 200, 400}, -30, LeftLower, 500, 0, 500, {0, 0, 200, 400}},
        {"centred", 100, 400, {0, 0, 200, 400}, 0, Center, 100, 0, 0, {50, 0, 150, 400}},
        {"right upper", 100, 100, {0, 0, 200, 400}, 0, RightUpper, 50, 0, 50, {0, 0, 200, 400}},
        {"right upper, narrow", 100, 800, {0, 0, 200, 400}, 0, RightUpper, 100, 0, 0, {150, 0, 200, 400}},
        {"stretched", 100, 800, {0, 0, 200, 400}, 0, UnFit, 100, 0, 0, {0, 0, 200, 400}},
    };
    for (const TCase& c : cases) {
        params->SetCutLeft(c.CutLeft);
        params->SetAlign(c.Align);
        const TLogImagePlacement p =
            TYClass_DrawLog::PlaceImage(*params, c.ImageWidth, c.ImageHeight, c.Destination);
        EXPECT_EQ(p.DisplayWidth, c.DisplayWidth) << c.Name;
        EXPECT_EQ(p.NewLeft, c.NewLeft) << c.Name;
        EXPECT_EQ(p.MaxCutLeft, c.MaxCutLeft) << c.Name;
        EXPECT_EQ(p.Source, QRect(c.NewLeft, 0, c.DisplayWidth, c.ImageHeight)) << c.Name;
        EXPECT_EQ(p.Destination, c.Placed) << c.Name;
    }
    // The whole image with AlignFull.
    params->SetAlignFull(true);
    const TLogImagePlacement full = TYClass_DrawLog::PlaceImage(*params, 1000, 1000, {0, 0, 200, 400});
    EXPECT_EQ(full.Source, QRect(0, 0, 1000, 1000));
    EXPECT_EQ(full.Destination, (TIntRect{0, 0, 200, 400}));
    EXPECT_EQ(full.MaxCutLeft, 0);
}

TEST_F(DrawLogImages, TheImagesOfTheLocationAreDrawnOnTheMastersPages)
{
    AddImage(1, 0, 6, Jpeg(60, 120, Qt::red));
    AddImage(2, 6, 12, Jpeg(60, 120, Qt::blue));
    AddImage(3, 12, 14, QByteArray("not an image"));
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(10);
    CalculateBoth();
    ASSERT_EQ(Log->CALC_GetPageCount(), 2);
    // The broken one is left out; the other two are calculated.
    EXPECT_EQ(Images->FGraphicADCs->ADCList.size(), 2u);
    EXPECT_TRUE(Images->HasPict());
    EXPECT_TRUE(Images->Runtime.CalcOK);
    EXPECT_EQ(Services.UnitSystem, Images->INFO_UnitSystem());
    EXPECT_EQ(Services.Calls.size(), 2);

    // Page 1 shows 0 to 10 m: one page image over the element's width.
    const std::vector<TQuarvoDCRecord> page1 = Blits(DrawImages(1));
    ASSERT_EQ(page1.size(), 1u);
    EXPECT_EQ(Images->FImagePageRect.Left, Images->Runtime.ExtR.Left);
    EXPECT_EQ(Images->FImagePageRect.Right, Images->Runtime.ExtR.Right);
    TADCPictureLogPages& pages = Images->FGraphicADCs->PictureLogPages;
    ASSERT_EQ(pages.Count(), 1);
    const QImage& image = pages.Page(0).PageImage;
    ASSERT_FALSE(image.isNull());
    // Red above 6 m, blue below (the page image spans 10 m).
    EXPECT_GT(qRed(image.pixel(image.width() / 2, image.height() / 4)), 200);
    EXPECT_GT(qBlue(image.pixel(image.width() / 2, image.height() * 3 / 4)), 200);
    // Drawn again: the same page image.
    DrawImages(1);
    EXPECT_EQ(pages.Count(), 1);
    // Page 2 (10 to 20 m) has its own image; the interval of the broken
    // image stays white.
    DrawImages(2);
    ASSERT_EQ(pages.Count(), 2);
    const QImage& second = pages.Page(1).PageImage;
    ASSERT_FALSE(second.isNull());
    EXPECT_GT(qBlue(second.pixel(second.width() / 2, 0)), 200);
    // The same page number over another interval renders a new page image.
    ASSERT_NE(Images->ImagePage(1, 0, 5), nullptr);
    EXPECT_EQ(pages.Count(), 3);
    EXPECT_EQ(Images->ImagePage(1, 0, 5), &pages.Page(2));
}

TEST_F(DrawLogImages, EachPictureIsDecodedAtTheSizeThePageNeedsAndTurnedAfterwards)
{
    // 20 px per metre over 0 to 6 m sets the page image's scale; the second
    // picture has 40 px per metre and is needed at half its size. The third
    // is stored on its side (turned by 90 degrees: 240 wide, 60 high).
    AddImage(1, 0, 6, Jpeg(60, 120, Qt::red));
    AddImage(2, 6, 12, Jpeg(60, 240, Qt::blue));
    QImage side(240, 60, QImage::Format_RGB32);
    side.fill(Qt::green);
    side.setPixelColor(0, 0, Qt::black);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        side.save(&buffer, "PNG");
    }
    AddImage(3, 12, 24, png);
    Services.Documents[3].Angle = 90;
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(10);
    CalculateBoth();
    ASSERT_EQ(Images->FGraphicADCs->ADCList.size(), 3u);
    std::map<qint32, TYTestImageItem*> items;
    for (const auto& item : Images->FGraphicADCs->ADCList) {
        auto* image = dynamic_cast<TYTestImageItem*>(item.get());
        ASSERT_NE(image, nullptr);
        items[image->ADC_ID()] = image;
        // Nothing is decoded before a page is drawn.
        EXPECT_TRUE(image->Decoded.empty()) << image->ADC_ID();
    }
    // The turned picture reports its turned size from the header.
    EXPECT_EQ(items[3]->PictureSize(), QSize(60, 240));

    DrawImages(1);
    const QImage& page = Images->FGraphicADCs->PictureLogPages.Page(0).PageImage;
    ASSERT_EQ(page.size(), QSize(60, 200));
    EXPECT_EQ(items[1]->Decoded, (std::vector<QSize>{{60, 120}}));
    // 6 to 10 m of the second: 160 of its rows into 80, kept in proportion.
    EXPECT_EQ(items[2]->Decoded, (std::vector<QSize>{{30, 120}}));
    EXPECT_GT(qRed(page.pixel(30, 60)), 200);
    EXPECT_GT(qBlue(page.pixel(10, 160)), 200);
    // Right of the narrower band the page stays white, as before.
    EXPECT_EQ(page.pixel(50, 160), QColor(Qt::white).rgb());

    // Page 2 (10 to 20 m) shows the turned picture: its black corner, the
    // first pixel of the stored file, is now at the top right.
    DrawImages(2);
    ASSERT_EQ(Images->FGraphicADCs->PictureLogPages.Count(), 2);
    const QImage& second = Images->FGraphicADCs->PictureLogPages.Page(1).PageImage;
    ASSERT_FALSE(second.isNull());
    // The page (40 px per metre from the second picture) enlarges it: decoded
    // at its full turned size.
    ASSERT_EQ(second.size(), QSize(60, 400));
    EXPECT_EQ(items[3]->Decoded, (std::vector<QSize>{{60, 240}}));
    const int row = 80;  // 12 m
    EXPECT_EQ(second.pixel(59, row), QColor(Qt::black).rgb());
    EXPECT_EQ(second.pixel(0, row), QColor(Qt::green).rgb());
    EXPECT_EQ(second.pixel(30, row + 100), QColor(Qt::green).rgb());
}

TEST_F(DrawLogImages, TheHeaderIsDrawnAboveThePageImageOnPageOneOrEveryPage)
{
    QImage picture(60, 140, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    AddImage(1, 0, 12, bytes);
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(10);
    Params()->LogBoreholeDocumentsHeader()->SetDrawHeader(true);
    // The header band is the picture's rows 0 to 20, the depth from 20 on.
    struct TCase {
        bool Repeat;
        size_t Page1, Page2;
    };
    for (const TCase c : {TCase{false, 2, 1}, TCase{true, 2, 2}}) {
        Params()->LogBoreholeDocumentsHeader()->SetRepeatHeader(c.Repeat);
        CalculateBoth();
        ASSERT_EQ(Images->FGraphicADCs->ADCList.size(), 1u);
        auto* item = dynamic_cast<TYTestImageItem*>(Images->FGraphicADCs->ADCList[0].get());
        item->Info.PixTop = 20;
        item->Info.PixHeaderTop = 0;
        item->Info.PixHeaderBottom = 20;
        const std::vector<TQuarvoDCRecord> one = Blits(DrawImages(1));
        const std::vector<TQuarvoDCRecord> two = Blits(DrawImages(2));
        EXPECT_EQ(one.size(), c.Page1) << c.Repeat;
        EXPECT_EQ(two.size(), c.Page2) << c.Repeat;
        ASSERT_NE(Images->FGraphicADCs->PictureLogPages.Header, nullptr);
        if (one.size() == 2) {
            // Directly above the page image.
            EXPECT_EQ(one[1].Values[3], one[0].Values[1]);
            EXPECT_LT(one[1].Values[1], one[0].Values[1]);
        }
    }
}

TEST_F(DrawLogImages, WithoutImagesTheElementReportsWhy)
{
    // Only a broken image: nothing to show, with a master ...
    AddImage(1, 0, 6, QByteArray("broken"));
    CalculateBoth();
    EXPECT_FALSE(Images->HasPict());
    EXPECT_FALSE(Images->Runtime.CalcOK);
    TYL_ProblemInfo info;
    Images->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 2880);
    EXPECT_EQ(info.TheLoesung, 2882);
    // ... and without one.
    Frame->Master = nullptr;
    Log->Runtime.IsMaster = false;
    TYL_ProblemInfo none;
    Images->GetProblemInfo(none);
    EXPECT_EQ(none.TheProblem, 2910);
    // No documents at all and no database: no images, no services asked.
    Cache->IDs.clear();
    Services.Calls.clear();
    Frame->Database = nullptr;
    Images->CreateElementPictures();
    EXPECT_FALSE(Images->HasPict());
    EXPECT_TRUE(Services.Calls.empty());
    EXPECT_EQ(Images->ImagePage(1, 0, 10), nullptr);
}

}  // namespace
