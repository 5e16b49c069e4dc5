// Pictures that show graphic documents, with the real picture element and
// the real standard elements: a small layout file drawn into a picture
// element of a page against a golden, a layout of a layout list's picture,
// a missing and an unreadable file, a graphic that would show itself
// (directly, through another file, through a layout list's picture), and a
// changed name loading the new file while an unchanged one is kept.
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"

#include <QDir>
#include <QFile>
#include <QRegion>
#include <QTemporaryDir>

namespace {

// The folder name is joined to QUARVO_TESTDATA by literal concatenation, so that macro must expand
// to a plain string literal.
const QString kPictureDocumentGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// The host page: 100 x 60 mm, drawn at 96 dpi.
constexpr qint32 kPictureHostX = 1000;
constexpr qint32 kPictureHostY = 600;
// The page size in pixels, rounded: 100 mm / 25.4 * 96 = 377.95 gives 378, and 60 mm gives 226.77,
// so 227. One pixel is therefore about 2.65 page units of 0.1 mm, which sets how exact a position
// read back from a drawing can be.
constexpr QSize kPictureHostPixels(378, 227);

// Gives a test an empty host page that is already saved under a file name, with helpers that build
// a layout, save it, put a picture element on a page, draw the page off screen and read single
// pixels. A typical test saves a layout, lets an element load it, calls Drawn and compares At with
// the block colours. The elements returned by the Add helpers are plain pointers into the
// document's own collection, so they are used only while that document lives.
class GraphicPictureDocuments : public GraphicDocumentClassesTest {
protected:
    // The element classes are registered before a document is made. The host is saved while it is
    // still empty: that gives it a file name to be recognised by, and host.ygf holds no picture
    // unless a test saves the host again.
    GraphicPictureDocuments()
    {
        RegisterQuarvoGraphicsStandardElementClasses();
        Host = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        SetPage(*Host, kPictureHostX, kPictureHostY);
        HostFile = Dir.filePath(QStringLiteral("host.ygf"));
        Host->SaveToFile(HostFile);
    }
    // Sizes are in tenths of a millimetre: 1000 x 500 is a page of 100 x 50 mm.
    static void SetPage(TYClass_Graphic& Doc, qint32 X, qint32 Y)
    {
        Doc.GraphicPage()->PageParams()->SetPageSizeX(X);
        Doc.GraphicPage()->PageParams()->SetPageSizeY(Y);
    }
    // The element goes on layer 1 of its own document, which is independent of the layer the
    // showing picture lies on.
    static TYClass_DrawRectangle* AddRectangle(TYClass_Graphic& Doc, const TIntRect& Bounds, TWinColor Fill)
    {
        auto* rect = Doc.GraphicObjects()->AddClassToCollection<TYClass_DrawRectangle>();
        rect->SetElementPosition(Bounds);
        rect->SignOutLine()->SetBrushSign(1, Fill);
        rect->GetOutLine()->SetStyle(1);
        rect->GetOutLine()->SetWidthHMM(10);
        rect->GetBasic()->SetLayer(1);
        return rect;
    }
    // A layout of 100 x 50 mm: a red block on the left, a blue one on the
    // right that runs 30 mm beyond the page's right edge, a black frame.
    QuarvoPtr<TYClass_Graphic> SmallLayout(TWinColor Left = WinRGB(220, 30, 30))
    {
        // The colour of the left block is the caller's choice, so that a test can tell from one
        // pixel which file, or which state of a file, is being shown.
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetIsLayout(true);
        SetPage(*doc, 1000, 500);
        AddRectangle(*doc, {20, 20, 980, 480}, kWinWhite);
        AddRectangle(*doc, {100, 100, 450, 400}, Left);
        // The right edge at 1300 passes the page's 1000 on purpose: fitted at 0.8 into a picture
        // that starts at 100, the block would reach 1140 on the host page if nothing clipped it.
        AddRectangle(*doc, {550, 100, 1300, 400}, WinRGB(30, 30, 220));
        return doc;
    }
    QString SaveLayout(const QString& Name, TWinColor Left = WinRGB(220, 30, 30))
    {
        const QString file = Dir.filePath(Name);
        // The document is a temporary that is gone after this statement, so what a picture shows
        // later can come only from the file.
        SmallLayout(Left)->SaveToFile(file);
        return file;
    }
    // The element starts without any picture; the caller chooses the source, by loading a file, by
    // adding a name to its list or by naming a layout list picture.
    static TYClass_DrawPicture* AddPicture(TYClass_Graphic& Doc, const TIntRect& Bounds)
    {
        auto* element = Doc.GraphicObjects()->AddClassToCollection<TYClass_DrawPicture>();
        element->SetElementPosition(Bounds);
        element->GetBasic()->SetLayer(1);
        return element;
    }
    // Draws the elements straight onto an image of the host's pixel size, so the page given should
    // have the host's size for At to find its points. Pictures that are not loaded or decoded yet
    // get this done during the drawing.
    static QImage Drawn(TYClass_Graphic& Doc, TYL_DestType Dest = YLDT_Screen)
    {
        TQuarvoImageDC dc(kPictureHostPixels, 96, Dest);
        TYL_DrawOptions options;
        InitDrawOptions(Doc.ActLayer(), options);
        options.OutDest = Dest;
        // The world spans 1000 x 600 page units over 378 x 227 pixels with y growing downwards,
        // the same mapping At uses.
        const TWO_System world(0, kPictureHostY, kPictureHostX, 0, 0, kPictureHostPixels.height(),
                               kPictureHostPixels.width(), 0, false, UnFit);
        Doc.GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        // The copy has its own pixels, so the image stays valid after the local device context is
        // destroyed.
        return dc.Finish().copy();
    }
    // The pixel of a host page point.
    static QRgb At(const QImage& Image, double X, double Y)
    {
        // The product is cut off, not rounded: page point (320, 325) becomes int(120.96),
        // int(122.96), pixel (120, 122). The mask drops the alpha byte so that the value compares
        // with plain RGB constants.
        return Image.pixel(int(X * kPictureHostPixels.width() / kPictureHostX),
                           int(Y * kPictureHostPixels.height() / kPictureHostY)) &
               0xFFFFFF;
    }
    // Null while the source holds no decoded document. The pointer belongs to the source's
    // document and must not be kept beyond a reload of the picture.
    static TYClass_Graphic* Shown(const TYClass_PictureDataSource& Source)
    {
        const IQuarvoPictureDocument* document = Source.GetQuarvoGraphic();
        return document ? QuarvoCast<TYClass_Graphic>(document->DocumentObject()) : nullptr;
    }

    // Declared before Host on purpose: members are destroyed in reverse order, so the host
    // document goes first and the directory with its files is removed after it.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_Graphic> Host;
    QString HostFile;
};

// A block whose drawing fails.
class TYTestPD_FailingRect : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestPD_FailingRect, TYTestDoc_Rect)

public:
    // The exception has to cross the shown document's own drawing and end in the picture
    // document's Draw, which turns it into a problem text and reports the picture as not drawn.
    void DrawToDevice(TQuarvoDC*, TY_Quarvo*, const TWO_System&, TYL_DrawOptions) override
    {
        throw EQuarvoError::CreateStr(QStringLiteral("the block could not be drawn"));
    }
};
QUARVO_CLASS_IMPL(TYTestPD_FailingRect)

constexpr QRgb kPictureRed = 0xDC1E1E;
// The block colours as RGB values: 30 is 0x1E and 220 is 0xDC, so WinRGB(30, 30, 220) reads back
// as 0x1E1EDC.
constexpr QRgb kPictureBlue = 0x1E1EDC;
constexpr QRgb kPictureWhite = 0xFFFFFF;

// The golden run (the screenshot run saves the picture to look at).
class PicturesOfGraphicDocuments : public GraphicPictureDocuments {};

// The element is 800 x 450 units and the page 1000 x 500, so the scale is the smaller of 0.8 and
// 0.9. The fitted page is 800 x 400, and the spare height of 50 is split into 25 above and 25
// below, which puts it at 125 to 525.
TEST_F(PicturesOfGraphicDocuments, ASmallLayoutFileIsDrawnFittedAndClippedIntoThePictureElement)
{
    // 80 x 45 mm for a 2:1 page: fitted to 80 x 40 mm, centred.
    TYClass_DrawPicture* element = AddPicture(*Host, {100, 100, 900, 550});
    element->CheckLoadGraphDisplayFile(SaveLayout(QStringLiteral("plan.ygf")));
    ASSERT_EQ(element->GraphicADCs().ActProblem, QString());
    const TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
    EXPECT_EQ(source->PictureType(), gpt_quarvo);
    ASSERT_TRUE(source->IsQuarvoGraphic());
    TYClass_Graphic* shown = Shown(*source);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsInsertedPicture()) << "the document knows it is a picture's content";
    // The three rectangles of SmallLayout: the white frame, the left block and the right block.
    EXPECT_EQ(shown->GraphicObjects()->Count(), 3);

    Host->CalcAllDraw();
    const QImage image = Drawn(*Host);
    EXPECT_TRUE(element->LastDrawOK);
    EXPECT_EQ(element->GraphicADCs().ActProblem, QString());
    // Page point (x, y) of the layout lies at (100 + 0.8 x, 125 + 0.8 y).
    EXPECT_EQ(At(image, 100 + 0.8 * 275, 125 + 0.8 * 250), kPictureRed);
    // Layout point (700, 250) lies in the part of the blue block that is on the page and lands at
    // host point (660, 325).
    EXPECT_EQ(At(image, 100 + 0.8 * 700, 125 + 0.8 * 250), kPictureBlue);
    EXPECT_EQ(At(image, 500, 112), kPictureWhite) << "above the fitted page, inside the element";
    // Host x 950 corresponds to layout x (950 - 100) / 0.8 = 1062.5: past the page's edge at 1000
    // but still within the block, which ends at 1300. Without the clip region this pixel would be
    // blue.
    EXPECT_EQ(At(image, 950, 125 + 0.8 * 250), kPictureWhite) << "the block beyond the page is clipped";
    const TIntRect covered = element->Picture()->LastDrawRectangle;
    // The tolerance of 3 units is a little more than one pixel, which covers the rounding of the
    // rectangle to the device.
    EXPECT_NEAR(covered.Top, 125, 3);
    EXPECT_NEAR(covered.Bottom, 525, 3);
    EXPECT_PICTURE(
        image, kPictureDocumentGoldens, QStringLiteral("document-picture-of-layout"),
        PictureTest::kShapeTolerance,
        QStringLiteral("a 100 x 50 mm layout file (a white framed rectangle 2 mm inside the page, red block "
                       "left, blue block right running 30 mm past the page) loaded by a picture element of "
                       "80 x 45 mm at (10, 10) mm on a 100 x 60 mm page, aspect kept, DrawAll at 96 dpi"));
}

TEST_F(GraphicPictureDocuments, TheShownLayoutIsStoredWithTheHostAndShowsAgainWhenTheHostIsOpened)
{
    // At 800 x 400 the element has the layout's 2:1 shape, so there is no margin and layout point
    // (x, y) lies at (100 + 0.8 x, 100 + 0.8 y).
    TYClass_DrawPicture* element = AddPicture(*Host, {100, 100, 900, 500});
    element->CheckLoadGraphDisplayFile(SaveLayout(QStringLiteral("plan.ygf")));
    ASSERT_TRUE(element->Picture()->PictureDataSource()->IsQuarvoGraphic());
    // Taken before the host is saved, to be compared with what the opened host holds: the
    // document's stream must pass through the host's file unchanged.
    const QByteArray bytes = element->Picture()->PictureDataSource()->PictureData()->Bytes();
    Host->SaveToFile(HostFile);
    // The layout file goes; the host keeps the layout in its picture.
    ASSERT_TRUE(QFile::remove(Dir.filePath(QStringLiteral("plan.ygf"))));

    auto opened = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    opened->LoadFromFileExt(HostFile);
    TYClass_DrawPicture* again = nullptr;
    int elements = 0;
    for (TYClass_GraphicElementar* e : opened->GraphicObjects()->AllElements()) {
        ++elements;
        if (auto* p = QuarvoCast<TYClass_DrawPicture>(e)) again = p;
    }
    // If the layout's three rectangles were stored as elements of the host, the count would be 4.
    EXPECT_EQ(elements, 1) << "the shown layout's elements are not the host's";
    ASSERT_NE(again, nullptr);
    const TYClass_PictureDataSource* source = again->Picture()->PictureDataSource();
    EXPECT_EQ(source->PictureType(), gpt_quarvo);
    EXPECT_EQ(source->PictureData()->Bytes(), bytes);
    EXPECT_FALSE(source->IsQuarvoGraphic()) << "decoded when first drawn";
    const QImage image = Drawn(*opened);
    EXPECT_TRUE(again->LastDrawOK);
    EXPECT_EQ(At(image, 100 + 0.8 * 275, 100 + 0.8 * 250), kPictureRed);
}

TEST_F(GraphicPictureDocuments, APictureOfTheLayoutListShowsItsStoredLayout)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    auto layout = TY_Quarvo::Create<TYClass_Graphic>();
    // The plain pointer is taken before the layout is moved into the list, which keeps the page
    // alive from then on.
    TYClass_Graphic* page = layout.get();
    SetPage(*page, kPictureHostX, kPictureHostY);
    list->AtInsertLayout(0, std::move(layout));
    auto* entry = list->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>();
    entry->SetPictureName(QStringLiteral("Plan"));
    auto* listed = QuarvoCast<TYClass_Picture>(entry->Picture());
    ASSERT_NE(listed, nullptr);
    // ReadDocumentFile loads the file and returns the document's object stream, which is what a
    // source of type gpt_quarvo holds; the raw bytes of the file would not do here.
    listed->PictureDataSource()->PictureDataNeeded().SetBytes(
        QuarvoGraphicPictureDocuments()->ReadDocumentFile(SaveLayout(QStringLiteral("plan.ygf"))));
    listed->PictureDataSource()->SetPictureType(gpt_quarvo);

    TYClass_DrawPicture* element = AddPicture(*page, {100, 100, 900, 500});
    element->Picture()->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    // Lower case on purpose: the entry is named "Plan", and the lookup has to find it regardless
    // of case.
    element->Picture()->PictureDataSource()->SetDataSourceName(QStringLiteral("plan"));
    const QImage image = Drawn(*page);
    EXPECT_EQ(element->GraphicADCs().ActProblem, QString());
    EXPECT_TRUE(element->LastDrawOK);
    EXPECT_EQ(At(image, 100 + 0.8 * 275, 100 + 0.8 * 250), kPictureRed);
    EXPECT_EQ(At(image, 100 + 0.8 * 700, 100 + 0.8 * 250), kPictureBlue);
}

TEST_F(GraphicPictureDocuments, TheDocumentDrawsItsOwnLayersAndLeavesThePagesWorldAsItWas)
{
    // The picture lies on the page's layer 2; the shown layout's blocks on
    // its own layer 1.
    const qint32 layer = Host->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("Pictures"))->Number();
    Host->GraphicLayers()->Layers()->CreateVisTab();
    TYClass_DrawPicture* element = AddPicture(*Host, {100, 100, 900, 500});
    element->GetBasic()->SetLayer(quint8(layer));
    element->GetBasic()->SetSelected(true);
    element->CheckLoadGraphDisplayFile(SaveLayout(QStringLiteral("plan.ygf")));
    ASSERT_EQ(element->GraphicADCs().ActProblem, QString());
    // Either filter, if passed on to the shown document, would hide its blocks: they lie on layer
    // 1, not on the picture's layer, and they are not selected. The red pixel shows that the
    // document draws with options of its own.
    const struct {
        const char* What;
        qint32 OnlyLayer;
        bool OnlySelected;
    } cases[] = {{"only the picture's layer", layer, false}, {"only the selected elements", -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TQuarvoImageDC dc(kPictureHostPixels, 96, YLDT_Screen);
        // The options are set up here instead of through Drawn, which has no way to pass a layer
        // or selection filter.
        TYL_DrawOptions options;
        InitDrawOptions(Host->ActLayer(), options);
        options.OnlyLayer = c.OnlyLayer;
        options.DrawOnlySelected = c.OnlySelected;
        const TWO_System world(0, kPictureHostY, kPictureHostX, 0, 0, kPictureHostPixels.height(),
                               kPictureHostPixels.width(), 0, false, UnFit);
        // Drawing the shown document sets up another world and with it another value; Draw holds a
        // guard that puts the page's value back on return.
        const qint32 w2pix = W2Pix();
        Host->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        const QImage image = dc.Finish().copy();
        EXPECT_TRUE(element->LastDrawOK);
        EXPECT_EQ(W2Pix(), w2pix) << "the page keeps its world length of two pixels";
        EXPECT_EQ(At(image, 100 + 0.8 * 275, 100 + 0.8 * 250), kPictureRed);
    }
}

TEST_F(GraphicPictureDocuments, AMissingOrUnreadableFileShowsTheRedFrameAndItsProblemWithoutRaising)
{
    const QString broken = Dir.filePath(QStringLiteral("broken.ygf"));
    {
        // The inner block ends the file object's life, which closes the file and writes its bytes
        // out before a picture tries to read it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Quarvo20-CADGRF but nothing a document is made of");
    }
    const QString missing = Dir.filePath(QStringLiteral("gone"));
    const struct {
        QString Name;
        QString Problem;
    } cases[] = {
        {missing, QStringLiteral("No image file with the name '%1' could be found.").arg(missing)},
        {broken,
         QStringLiteral("The image file '%1' could not be opened. Either the format is not supported or "
                        "the file is corrupt.")
             .arg(broken)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        auto host = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        SetPage(*host, kPictureHostX, kPictureHostY);
        TYClass_DrawPicture* element = AddPicture(*host, {100, 100, 900, 500});
        // The name is only entered in the list, so the loading, and its failure, happen inside the
        // drawing, where nothing may be raised.
        element->GraphicADCs().ADCList.push_back(std::make_unique<TADCNamedEntry>(c.Name));
        // The second pass draws after a load that already failed: it must report the same single
        // problem again and still show the frame.
        for (int i = 0; i < 2; ++i) {
            QImage image;
            ASSERT_NO_THROW(image = Drawn(*host));
            EXPECT_FALSE(element->LastDrawOK);
            EXPECT_EQ(element->GraphicADCs().ActProblem, c.Problem);
            // Pure red 0xFF0000 differs from the layouts' 0xDC1E1E, so only the frame is counted.
            // The element covers about 302 x 151 pixels, an outline of roughly 900, so 300 leaves
            // room for how the line is drawn.
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000u) ++red;
            EXPECT_GT(red, 300) << "the red error frame";
        }
        TYL_ProblemInfo info;
        element->GetProblemInfo(info);
        EXPECT_EQ(info.TheProblemStr, c.Problem) << "one problem, listed once";
        EXPECT_FALSE(element->Picture()->PictureDataSource()->IsQuarvoGraphic());
    }
}

TEST_F(GraphicPictureDocuments, ADocumentWhoseDrawingFailsIsTheElementsProblemNeverAnException)
{
    TYClass_DrawPicture* element = AddPicture(*Host, {100, 100, 900, 500});
    element->CheckLoadGraphDisplayFile(SaveLayout(QStringLiteral("plan.ygf")));
    TYClass_Graphic* shown = Shown(*element->Picture()->PictureDataSource());
    ASSERT_NE(shown, nullptr);
    // The block is added to the document already decoded, so the load succeeds and only the
    // drawing can fail.
    auto* failing = shown->GraphicObjects()->AddClassToCollection<TYTestPD_FailingRect>();
    failing->SetElementPosition(600, 100, 100, 100);
    failing->GetBasic()->SetLayer(1);
    shown->CalcAllDraw();
    TQuarvoImageDC dc(kPictureHostPixels, 96, YLDT_Screen);
    // The element's corner lies at about pixel (38, 38), so its rectangle overlaps this clip and
    // Draw narrows it to a small corner. Finding the full 50 x 50 again proves that the saved
    // state is restored after an exception too.
    const QRegion before(0, 0, 50, 50);
    dc.SelectClipRegion(before);
    const TWO_System world(0, kPictureHostY, kPictureHostX, 0, 0, kPictureHostPixels.height(),
                           kPictureHostPixels.width(), 0, false, UnFit);
    TYL_DrawOptions options;
    InitDrawOptions(Host->ActLayer(), options);
    // The element is drawn directly, without the page's drawing loop around it, so the check is on
    // the element itself.
    ASSERT_NO_THROW(element->DrawToDevice(&dc, nullptr, world, options));
    EXPECT_FALSE(element->LastDrawOK);
    EXPECT_TRUE(element->GraphicADCs().ActProblem.contains(QStringLiteral("the block could not be drawn")))
        << element->GraphicADCs().ActProblem.toStdString();
    EXPECT_EQ(dc.ClipRegion(), before) << "the device's clip comes back";
}

TEST_F(GraphicPictureDocuments, AGraphicThatWouldShowItselfIsRefusedAndNotLoaded)
{
    const QString refused = QStringLiteral("The graphic '%1' is not shown, because it would show itself.")
                                .arg(QStringLiteral("host.ygf"));
    // Directly: the host's own file, also through the frame's loading.
    TYClass_DrawPicture* direct = AddPicture(*Host, {100, 100, 500, 300});
    // The name has no extension, yet the message names host.ygf: the file is resolved first and
    // then compared with the documents above. The host.ygf on disk is still the empty page, so its
    // contents cannot be the reason for the refusal.
    direct->CheckLoadGraphDisplayFile(Dir.filePath(QStringLiteral("host")));
    EXPECT_EQ(direct->GraphicADCs().ActProblem, refused);
    EXPECT_EQ(direct->Picture()->PictureDataSource()->PictureType(), gpt_empty);
    // The same refusal reaches the caller as an exception here, while CheckLoadGraphDisplayFile
    // records it as the element's problem.
    EXPECT_THROW(direct->Picture()->PictureDataSource()->NewPictureFromFile(HostFile), EQuarvoError);
    const TQuarvoStream* data = direct->Picture()->PictureDataSource()->PictureData();
    // A source that never held a picture may have no stream at all, so null and an empty stream
    // both count as untouched.
    EXPECT_TRUE(!data || data->Size() == 0) << "the picture is left as it was";

    // Through another: the host shows "other.ygf", whose variable picture
    // names the host's file.
    auto other = SmallLayout();
    auto* back = other->GraphicObjects()->AddClassToCollection<TYClass_DrawVarPicture>();
    back->SetElementPosition(100, 100, 300, 200);
    back->GetBasic()->SetLayer(1);
    back->Picture()->PictureDataSource()->SetVarPictureSource(gvps_file);
    back->Picture()->PictureDataSource()->SetPictureSourceMacro(HostFile);
    const QString otherFile = Dir.filePath(QStringLiteral("other.ygf"));
    other->SaveToFile(otherFile);
    TYClass_DrawPicture* via = AddPicture(*Host, {500, 100, 900, 300});
    via->CheckLoadGraphDisplayFile(otherFile);
    // Loading other.ygf is allowed, since it is not the host; the refusal belongs to the picture
    // inside it, one level down.
    ASSERT_EQ(via->GraphicADCs().ActProblem, QString());
    TYClass_Graphic* shown = Shown(*via->Picture()->PictureDataSource());
    ASSERT_NE(shown, nullptr);
    TYClass_DrawVarPicture* inner = nullptr;
    for (TYClass_GraphicElementar* e : shown->GraphicObjects()->AllElements())
        if (auto* v = QuarvoCast<TYClass_DrawVarPicture>(e)) inner = v;
    ASSERT_NE(inner, nullptr);
    // Loads the inner picture now. Its document is shown by the host, so the host's file lies
    // above it and is refused.
    inner->CreateElementPictures();
    EXPECT_EQ(inner->GraphicADCs().ActProblem, refused);
    EXPECT_FALSE(inner->Picture()->PictureDataSource()->IsQuarvoGraphic());
    // The same name on a page of its own is loaded: only what lies above refuses.
    auto free = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_DrawPicture* elsewhere = AddPicture(*free, {0, 0, 400, 200});
    elsewhere->CheckLoadGraphDisplayFile(otherFile);
    EXPECT_EQ(elsewhere->GraphicADCs().ActProblem, QString());
    EXPECT_TRUE(elsewhere->Picture()->PictureDataSource()->IsQuarvoGraphic());
    const QImage image = Drawn(*Host);
    // A refused picture further inside does not make the outer one fail.
    EXPECT_TRUE(via->LastDrawOK);
}

TEST_F(GraphicPictureDocuments, OnThePortalAGraphicDocumentNameStaysInsideTheGraphicsFolder)
{
    QDir root(Dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("graphic")));
    SaveLayout(QStringLiteral("graphic/plan.ygf"));
    // The file exists, so the two refused cases below fail because of where it lies and not
    // because it is missing.
    SaveLayout(QStringLiteral("outside.ygf"));
    auto site = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    SetPage(*site, kPictureHostX, kPictureHostY);
    site->GraphicExtConfig()->SetEnablePortalFunctions(true);
    // Saving gives the site its place in the graphic folder, beside plan.ygf, before names are
    // looked up.
    site->SaveToFile(Dir.filePath(QStringLiteral("graphic/site.ygf")));
    const struct {
        QString Name;
        bool Shown;
    } cases[] = {
        {QStringLiteral("plan"), true},
        {QStringLiteral("../outside.ygf"), false},
        {Dir.filePath(QStringLiteral("outside.ygf")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        auto* element = site->GraphicObjects()->AddClassToCollection<TYClass_DrawVarPicture>();
        element->SetElementPosition(100, 100, 800, 400);
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->SetVarPictureSource(gvps_file);
        source->SetPictureSourceMacro(c.Name);
        // Loads the picture without drawing, which is why the elements need no layer here.
        element->CreateElementPictures();
        EXPECT_EQ(source->IsQuarvoGraphic(), c.Shown);
        // A name that leaves the folder gets the same message as a file that is not there, with
        // the name as it was written.
        EXPECT_EQ(element->GraphicADCs().ActProblem,
                  c.Shown ? QString()
                          : QStringLiteral("No image file with the name '%1' could be found.").arg(c.Name));
    }
}

TEST_F(GraphicPictureDocuments, ALayoutListPictureThatShowsItsOwnListPictureIsRefusedNotRecursed)
{
    // The list's picture "Plan" is a document whose element shows "Plan"
    // again: it would decode and draw itself without end.
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    auto layout = TY_Quarvo::Create<TYClass_Graphic>();
    TYClass_Graphic* page = layout.get();
    SetPage(*page, kPictureHostX, kPictureHostY);
    list->AtInsertLayout(0, std::move(layout));
    auto* entry = list->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>();
    entry->SetPictureName(QStringLiteral("Plan"));
    auto* listed = QuarvoCast<TYClass_Picture>(entry->Picture());
    ASSERT_NE(listed, nullptr);
    auto plan = SmallLayout();
    TYClass_DrawPicture* again = AddPicture(*plan, {100, 100, 900, 400});
    again->Picture()->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    again->Picture()->PictureDataSource()->SetDataSourceName(QStringLiteral("Plan"));
    TQuarvoStream S;
    // The document goes into the list as a stream without ever being a file, so the refusal cannot
    // rest on a file name; the message names the list picture instead.
    plan->SaveQuarvoClassToStream(S);
    listed->PictureDataSource()->PictureDataNeeded().SetBytes(S.Bytes());
    listed->PictureDataSource()->SetPictureType(gpt_quarvo);

    TYClass_DrawPicture* element = AddPicture(*page, {100, 100, 900, 500});
    element->Picture()->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    element->Picture()->PictureDataSource()->SetDataSourceName(QStringLiteral("Plan"));
    QImage image;
    ASSERT_NO_THROW(image = Drawn(*page));
    EXPECT_TRUE(element->LastDrawOK) << "the list's picture shows, once";
    // Layout point (275, 250) also lies inside the inner picture's rectangle. It keeps the block's
    // colour because the refused picture paints nothing over its middle.
    EXPECT_EQ(At(image, 100 + 0.8 * 275, 100 + 0.8 * 250), kPictureRed);
    // The decoded document is held by the list's own picture, so it is asked for there and not at
    // the element that refers to it by name.
    TYClass_Graphic* shown = Shown(*listed->PictureDataSource());
    ASSERT_NE(shown, nullptr);
    TYClass_DrawPicture* inner = nullptr;
    for (TYClass_GraphicElementar* e : shown->GraphicObjects()->AllElements())
        if (auto* p = QuarvoCast<TYClass_DrawPicture>(e)) inner = p;
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GraphicADCs().ActProblem,
              QStringLiteral("The graphic 'Plan' is not shown, because it would show itself."));
    EXPECT_FALSE(inner->LastDrawOK);
}

TEST_F(GraphicPictureDocuments, AnUnchangedNameKeepsTheLoadedDocumentAndANewNameLoadsItsFile)
{
    const QString a = SaveLayout(QStringLiteral("a.ygf"));
    const QString b = SaveLayout(QStringLiteral("b.ygf"), WinRGB(30, 160, 30));
    TYClass_DrawPicture* element = AddPicture(*Host, {100, 100, 900, 500});
    TADCGraphicADCs& adcs = element->GraphicADCs();
    adcs.ADCList.push_back(std::make_unique<TADCNamedEntry>(a));
    // Draws the host anew on each call, which gives the element a chance to reload before the left
    // block's colour is read.
    auto left = [&] { return At(Drawn(*Host), 100 + 0.8 * 275, 100 + 0.8 * 250); };
    EXPECT_EQ(left(), kPictureRed);
    const TYClass_Graphic* first = Shown(*element->Picture()->PictureDataSource());
    // The file changes on disk: the picture keeps what it loaded.
    SaveLayout(QStringLiteral("a.ygf"), WinRGB(230, 200, 0));
    EXPECT_EQ(left(), kPictureRed);
    // The same address shows that the document was neither read nor decoded again for the second
    // drawing.
    EXPECT_EQ(Shown(*element->Picture()->PictureDataSource()), first) << "decoded once, kept";
    // The second step goes back to a.ygf, which was overwritten above: it must show the new
    // 0xE6C800, that is (230, 200, 0), and not the red loaded at first. A changed name therefore
    // reads the file again, even for a name used before.
    const struct {
        QString Name;
        QRgb Left;
    } steps[] = {{b, 0x1EA01E}, {a, 0xE6C800}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Name.toStdString());
        adcs.ADCList.clear();
        adcs.ADCList.push_back(std::make_unique<TADCNamedEntry>(s.Name));
        EXPECT_EQ(left(), s.Left);
        EXPECT_EQ(adcs.LastLoadedFile, s.Name);
        // Only the names without their folders are compared; the document gets its file name when
        // it is decoded for the picture.
        EXPECT_EQ(QFileInfo(Shown(*element->Picture()->PictureDataSource())->GetClassFileName()).fileName(),
                  QFileInfo(s.Name).fileName());
    }
}

}  // namespace
