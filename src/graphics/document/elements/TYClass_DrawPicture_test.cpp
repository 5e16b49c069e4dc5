// The picture element: one archive document per page, its preparation
// through the database's document services and the icon of a document that
// cannot be shown, the problems of missing and broken pictures with their
// error frames per destination, layout-list names, bar codes, the portal
// link and the portal's natural pixel size, the overlay manager and renamed
// frame queries.
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// An archive document whose prepared picture is a filled colour.
class TestDocument : public IADCGraphicDocumentItem {
public:
    // The 40 x 20 image has the same 2:1 shape as the 200 x 100 element that NewElement builds, so
    // a drawing that keeps proportions still covers the whole rectangle.
    explicit TestDocument(QRgb Colour) : FImage(40, 20, QImage::Format_RGB32) { FImage.fill(Colour); }
    QString ADC_TYPE() const override { return QStringLiteral("JPG"); }
    // Hands out a pointer to the member. The image stays owned by the document, so the pointer is
    // good for as long as the document sits in the element's ADCList.
    QImage* PreparedJPEGImage() override { return &FImage; }
    qint32 PicLogAngle() const override { return 0; }

private:
    QImage FImage;
};

// An archive document of a type the preview cannot show: its prepared data
// is the information text the test sets, and it has an icon.
class TestArchiveDocument : public IADCGraphicDocumentItem {
public:
    // Item serves as the identity of the document: the preparing services compare the object they
    // are called with against it. The icon's green is the colour the icon test counts.
    TestArchiveDocument()
        : Item(TY_Quarvo::CreateRoot<TYClass_GraphicBasic>()), Icon(16, 16, QImage::Format_RGB32)
    {
        Icon.fill(qRgb(0, 160, 0));
    }
    QString ADC_TYPE() const override { return QStringLiteral("PDF"); }
    // With no picture to offer, what the element can still use is the text from PreparedInfo and
    // the icon.
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    qint32 ADC_ID() const override { return 17; }
    QString ADC_NAME() const override { return QStringLiteral("report"); }
    TY_Quarvo* ADCObject() const override { return Item.get(); }
    // Both out parameters are written in either case; the result tells whether they mean anything.
    // Until Info is set the answer is false, with an empty text and message number 0.
    bool PreparedInfo(QString& AInfo, quint16& AMsgID) const override
    {
        AInfo = Info;
        AMsgID = MsgID;
        return !Info.isEmpty();
    }
    const QImage* ADCIcon() const override { return &Icon; }

    QuarvoPtr<TY_Quarvo> Item;
    QImage Icon;
    QString Info;
    quint16 MsgID = 0;
};

// Document services that prepare the test's document as one that cannot be shown.
class PreparingDocumentServices : public DatabaseTest::FakeDocumentServices {
public:
    // The base call comes first so that the call is recorded in Calls, which the test reads. The
    // text is then set on the one document whose object was passed; a call for another item, or
    // with Document still null, is recorded and changes nothing.
    void DOCUMENTS_ADCPrepare(TYClass_Database& Database, TY_Quarvo* Item, quint32 Options) override
    {
        FakeDocumentServices::DOCUMENTS_ADCPrepare(Database, Item, Options);
        if (Document && Item == Document->ADCObject()) {
            Document->Info = QStringLiteral("The document type 'PDF' cannot be shown in this preview.");
            Document->MsgID = 2861;
        }
    }
    // Not owned. The element's ADCList owns the document, so the test takes this pointer before it
    // moves the document into the list.
    TestArchiveDocument* Document = nullptr;
};

class TestOverlayManager : public TY_Quarvo, public IQuarvoRUZAOverlayManager {
    QUARVO_CLASS(TestOverlayManager, TY_Quarvo)
public:
    // Appends each notice, duplicates included, so a test can tell one notice from two by the size
    // of the list.
    void PictureElementDeleted(TYClass_GraphicElementar* Element) override { Deleted.push_back(Element); }
    void HandleOverlays(TY_Quarvo*, const TIntRect&, const TYL_DrawOptions&, const TWO_System&, TY_Quarvo*,
                        TQuarvoDC&) override
    {
    }
    std::vector<TYClass_GraphicElementar*> Deleted;
};
QUARVO_CLASS_IMPL(TestOverlayManager)

// Class data that draws its own preview: the rectangle it is given, filled
// in the painter's pen colour, remembered with the options it was asked with.
class TYTestDP_PreviewClass : public TY_Quarvo {
    QUARVO_CLASS(TYTestDP_PreviewClass, TY_Quarvo)
public:
    bool HasClassEditPreview() const override { return true; }
    // The pen's colour is how the element's line style reaches the class, so filling with it makes
    // the style visible in the pixels. fillRect covers exactly the rectangle, which lets a test
    // count width times height.
    void DrawClassEditPreview(QPainter* Painter, const QRect& Rect, TTY_ClassPreviewOptions Options) override
    {
        DrawnInto = Rect;
        AskedWith = Options;
        Painter->fillRect(Rect, Painter->pen().color());
        // Left for the device to undo.
        Painter->setPen(Qt::green);
    }
    // A null rectangle until the first drawing, so isNull() shows that the class was not asked to
    // draw.
    QRect DrawnInto;
    TTY_ClassPreviewOptions AskedWith;
};
QUARVO_CLASS_IMPL(TYTestDP_PreviewClass)

class DrawPicture : public StandardElements {
protected:
    // Gives a fresh element whose rectangle, drawn 1:1, covers pixels 100 to 299 across and 100 to
    // 199 down. Its centre is therefore (200, 150), the pixel that many tests probe; moving or
    // resizing the element here breaks those probes and the pixel counts.
    TYClass_DrawPicture* NewElement()
    {
        auto* element = Add<TYClass_DrawPicture>();
        element->Basic()->SetXPos(100);
        element->Basic()->SetYPos(100);
        element->Basic()->SetXWide(200);
        element->Basic()->SetYWide(100);
        element->SetExtention();
        return element;
    }
    // Page numbers start at 1. The element picks its archive document by this value when it is
    // prepared or drawn, so the page has to be set first.
    void SetPage(qint32 Page) { Graphic->GraphicPage()->PageInformation.CurrentPage = Page; }
    // The element drawn onto a white 400 x 300 page part, 1:1.
    static QImage Drawn(TYClass_DrawPicture& Element, TYL_DestType Dest)
    {
        TQuarvoImageDC dc(QSize(400, 300), 96, Dest);
        TYL_DrawOptions options;
        options.OutDest = Dest;
        Element.DrawToDevice(&dc, nullptr, PageWorld(), options);
        return dc.Finish().copy();
    }
    // Compares the colour without its alpha byte and counts exact matches only, so pixels blended
    // by smoothing or scaling are left out. The limits in the tests leave room for that where
    // edges may blend.
    static int CountPixels(const QImage& Image, QRgb Colour)
    {
        int n = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if ((Image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF)) ++n;
        return n;
    }
};

// Page n shows the document with index n - 1: with three documents, page 2 shows index 1 and page
// 4 has none. The single-document choice matters just when the list holds one document: on page 3
// that document is shown with the choice on, and reported as missing with it off.
TEST_F(DrawPicture, OneArchiveDocumentPerPageAndASingleOneOnEveryPageWhenAsked)
{
    const QString tooFew = QStringLiteral("For the current page no document is available, because the amount "
                                          "of existing documents is too small.");
    const struct {
        int Documents;
        bool SingleOnEveryPage;
        qint32 Page;
        int Shown;  // index of the document shown, -1 none
    } cases[] = {
        {3, true, 2, 1}, {3, true, 4, -1},  {3, true, 1, 0},
        {1, true, 3, 0}, {1, false, 3, -1}, {1, false, 1, 0},
    };
    // The colour index equals the document index, so the colour found in the drawing tells which
    // document was shown. A case with more than three documents would need more colours here.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255)};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Documents << " documents, page " << c.Page);
        TYClass_DrawPicture* element = NewElement();
        element->Picture()->PictureDataSource()->SetPictureType(gpt_adc);
        element->Picture()->PictureDataSource()->SetShowSingleDocOnEveryPage(c.SingleOnEveryPage);
        for (int i = 0; i < c.Documents; ++i)
            element->GraphicADCs().ADCList.push_back(std::make_unique<TestDocument>(colours[i]));
        SetPage(c.Page);
        const QImage image = Drawn(*element, YLDT_Screen);
        // Without a document for the page, the drawing leaves the problem text, no current item
        // and a failed draw. GetProblemInfo passes on the same text and adds the advice for the
        // user.
        if (c.Shown < 0) {
            EXPECT_EQ(element->GraphicADCs().ActProblem, tooFew);
            EXPECT_EQ(element->CurrentADCItem(), nullptr);
            EXPECT_FALSE(element->LastDrawOK);
            TYL_ProblemInfo info;
            element->GetProblemInfo(info);
            EXPECT_EQ(info.TheProblemStr, tooFew);
            EXPECT_EQ(info.TheLoesungStr, QStringLiteral("Check the selection in the property data source"));
        } else {
            EXPECT_TRUE(element->GraphicADCs().ActProblem.isEmpty());
            EXPECT_EQ(element->CurrentADCItem(), element->GraphicADCs().ADCList[size_t(c.Shown)].get());
            EXPECT_TRUE(element->LastDrawOK);
            // Here the whole 32-bit value is compared, alpha included, so the drawn pixel has to
            // be opaque as well as of the right colour.
            EXPECT_EQ(image.pixel(200, 150), colours[c.Shown]) << "the page's document fills the rectangle";
        }
    }
}

// Covers the way of a problem through the element: loading records it, drawing turns it into a
// frame whose colour depends on the case, and a picture that decodes removes it.
TEST_F(DrawPicture, MissingAndBrokenPicturesReportTheirProblemAndFrameOnlyWherePlaceholdersAreWanted)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        // The inner block ends the life of the QFile, which flushes and closes it before the
        // element opens the same path.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes begin like a PNG and then stop making sense, so the file exists but cannot be
        // decoded. That separates this case from the missing file, which has a different text.
        file.write("\x89PNG not really a picture");
    }
    const struct {
        QString Name;
        QString Problem;
    } cases[] = {
        {broken,
         QStringLiteral("The image file '%1' could not be opened. Either the format is not supported or "
                        "the file is corrupt.")
             .arg(broken)},
        {dir.filePath(QStringLiteral("nothere")),
         QStringLiteral("No image file with the name '%1' could be found.")
             .arg(dir.filePath(QStringLiteral("nothere")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        TYClass_DrawPicture* element = NewElement();
        // The problem is recorded by this call itself, before anything is drawn. Setting the
        // picture type afterwards must not wipe it.
        element->CheckLoadGraphDisplayFile(c.Name);
        EXPECT_EQ(element->GraphicADCs().ActProblem, c.Problem);
        element->Picture()->PictureDataSource()->SetPictureType(gpt_mcm);
        // The stored name stays the problem until a picture loads.
        const QImage screen = Drawn(*element, YLDT_Screen);
        EXPECT_FALSE(element->LastDrawOK);
        // A frame one pixel wide round 200 x 100 has about 2 * (200 + 100) = 600 pixels. Asking
        // for more than 100 proves the frame without depending on its line style or exact width.
        EXPECT_GT(CountPixels(screen, qRgb(255, 0, 0)), 100) << "a red error frame on the screen";
        EXPECT_EQ(CountPixels(Drawn(*element, YLDT_Printer), qRgb(255, 0, 0)), 0)
            << "none on the printer with placeholders off";
    }
    // A picture that decodes again loses the problem of the broken one.
    TYClass_DrawPicture* fixed = NewElement();
    fixed->CheckLoadGraphDisplayFile(broken);
    // Makes sure there is a problem to lose; otherwise the empty text checked after the drawing
    // would prove nothing.
    ASSERT_FALSE(fixed->GraphicADCs().ActProblem.isEmpty());
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const QString good = dir.filePath(QStringLiteral("good.png"));
    ASSERT_TRUE(red.save(good));
    // The good picture goes in through the data source and not through the element, so the element
    // has to notice on its own, by the time it has drawn, that the old problem no longer applies.
    fixed->Picture()->PictureDataSource()->NewPictureFromFile(good);
    const QImage shown = Drawn(*fixed, YLDT_Screen);
    EXPECT_TRUE(fixed->GraphicADCs().ActProblem.isEmpty());
    EXPECT_TRUE(fixed->LastDrawOK);
    EXPECT_EQ(shown.pixel(200, 150), qRgb(255, 0, 0));
    // An empty picture without a problem: blue; a bar code that draws: no frame.
    TYClass_DrawPicture* empty = NewElement();
    // No picture type was set and no load has failed, so the frame is blue: an empty element is
    // kept apart from a faulty one, which is red.
    EXPECT_GT(CountPixels(Drawn(*empty, YLDT_Screen), qRgb(0, 0, 255)), 100);
    TYClass_DrawPicture* code = NewElement();
    code->Picture()->PictureDataSource()->SetPictureType(gpt_BarCode);
    EXPECT_GT(CountPixels(Drawn(*code, YLDT_Screen), qRgb(255, 0, 255)), 100) << "a bar code without text";
    // Thirteen digits whose last one is the EAN-13 check digit. The first twelve, weighted 1, 3,
    // 1, 3 and so on, add up to 89, and 90 - 89 = 1. Changing a digit without recomputing the last
    // one gives a code that is no longer valid.
    code->Picture()->PictureDataSource()->SetDataSourceName(QStringLiteral("4006381333931"));
    code->Picture()->PictureBarCodeOptions()->SetBarCodeSymbology(CodeEAN13);
    const QImage bars = Drawn(*code, YLDT_Screen);
    EXPECT_TRUE(code->LastDrawOK);
    // Magenta marks a bar code that could not be drawn, so none of it may remain once the bars are
    // there.
    EXPECT_EQ(CountPixels(bars, qRgb(255, 0, 255)), 0);
    EXPECT_GT(CountPixels(bars, qRgb(0, 0, 0)), 500) << "the bars";
}

// Graphic documents as the document library would decode them: one whose
// drawing fails, counted.
class FailingPictureDocuments : public IQuarvoGraphicPictureDocuments {
public:
    class Document : public IQuarvoPictureDocument {
    public:
        // Counts into the counter of the FailingPictureDocuments that made it, so the number can
        // still be read when the document is gone. The document may be drawn only while that
        // object lives.
        explicit Document(int& Draws) : FDraws(Draws) {}
        TY_Quarvo* DocumentObject() const override { return nullptr; }
        QSize PageSize() const override { return {2100, 2970}; }
        // Fails by returning false with a text, not by throwing. The test expects that same text
        // to arrive as the element's ActProblem.
        bool Draw(TQuarvoDC&, const TIntRect&, const TYL_DrawOptions&, bool, QString& Problem) override
        {
            ++FDraws;
            Problem = QStringLiteral("the page could not be drawn");
            return false;
        }

    private:
        int& FDraws;
    };
    QByteArray ReadDocumentFile(const QString&) const override { return {}; }
    // Decoding succeeds whatever the bytes are, so the failure comes from the drawing alone and
    // the two steps can be counted apart.
    std::unique_ptr<IQuarvoPictureDocument> DecodeDocument(const QByteArray&, const QString&,
                                                           TY_Quarvo&) const override
    {
        ++Decodes;
        return std::make_unique<Document>(Draws);
    }
    // Mutable because DecodeDocument is const, yet it has to count and to hand the new document a
    // writable reference to Draws.
    mutable int Decodes = 0;
    mutable int Draws = 0;
};

// The installed seam for the time of a test.
class TPictureDocumentsScope {
public:
    // The initialiser reads the installed documents before the body replaces them; the other way
    // round, the scope would restore its own value. Null is accepted and stands for running
    // without the document library.
    explicit TPictureDocumentsScope(const IQuarvoGraphicPictureDocuments* Documents)
        : FBefore(QuarvoGraphicPictureDocuments())
    {
        SetQuarvoGraphicPictureDocuments(Documents);
    }
    ~TPictureDocumentsScope() { SetQuarvoGraphicPictureDocuments(FBefore); }
    // A copy would put the former documents back a second time, possibly over those of a later
    // scope.
    TPictureDocumentsScope(const TPictureDocumentsScope&) = delete;
    TPictureDocumentsScope& operator=(const TPictureDocumentsScope&) = delete;

private:
    const IQuarvoGraphicPictureDocuments* FBefore;
};

// The two cases fail at different points: with no library installed there is nothing to decode
// with, and with the failing one decoding works but the drawing reports an error. Both have to end
// as a problem text with a red frame.
TEST_F(DrawPicture, AStoredGraphicDocumentThatCannotBeShownIsAProblemNeverAnExceptionAndStaysStored)
{
    // Declared before the loop, so it outlives the scope that installs it in the second case, and
    // its counters can be read after the loop.
    FailingPictureDocuments failing;
    const struct {
        const IQuarvoGraphicPictureDocuments* Documents;
        QString Problem;
    } cases[] = {
        {nullptr, QStringLiteral("Graphic documents cannot be shown without the graphic document library.")},
        {&failing, QStringLiteral("the page could not be drawn")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Problem.toStdString());
        const TPictureDocumentsScope scope(c.Documents);
        TYClass_DrawPicture* element = NewElement();
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->PictureDataNeeded().SetBytes(QByteArrayLiteral("a stored graphic document"));
        source->SetPictureType(gpt_quarvo);
        // The second drawing shows that the problem is reported again and not lost after the
        // first, and that the decoded document is used again.
        for (int i = 0; i < 2; ++i) {
            QImage screen;
            ASSERT_NO_THROW(screen = Drawn(*element, YLDT_Screen));
            EXPECT_FALSE(element->LastDrawOK);
            EXPECT_EQ(element->GraphicADCs().ActProblem, c.Problem);
            EXPECT_GT(CountPixels(screen, qRgb(255, 0, 0)), 100) << "the red error frame";
        }
        // A failed display must not change the data source: neither its type nor its bytes may be
        // emptied, or saving the layout would lose the document.
        EXPECT_EQ(source->PictureType(), gpt_quarvo)
            << "what is stored is kept for a reader that can show it";
        EXPECT_EQ(source->PictureData()->Bytes(), QByteArrayLiteral("a stored graphic document"));
    }
    // The case without a library does not reach this object, so the numbers come from the second
    // case alone: one decoding, and one drawing for each of its two passes.
    EXPECT_EQ(failing.Decodes, 1) << "decoded once, kept for every drawing";
    EXPECT_EQ(failing.Draws, 2);
}

// No layout list here holds a picture called Logo. Preparing the element is enough to find that
// out, and the drawing that follows shows the problem as a red frame.
TEST_F(DrawPicture, ALayoutListNameThatIsNotInTheListIsAProblem)
{
    TYClass_DrawPicture* element = NewElement();
    element->Picture()->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    element->Picture()->PictureDataSource()->SetDataSourceName(QStringLiteral("Logo"));
    element->PreparePictureElement();
    EXPECT_EQ(element->GraphicADCs().ActProblem,
              QStringLiteral("No image file with the name 'Logo' could be found in the layout list."));
    EXPECT_GT(CountPixels(Drawn(*element, YLDT_Screen), qRgb(255, 0, 0)), 100);
}

TEST_F(DrawPicture, LeavingTheLayoutListTakesOverTheListedPicture)
{
    TYClass_DrawPicture* element = NewElement();
    // The element is reached through the interface, as a caller that knows nothing of the picture
    // class would reach it. The cast gives null if the element stops implementing it, hence the
    // assertion before the first use.
    auto* seam = dynamic_cast<IQuarvoLayoutListPictureElement*>(element);
    ASSERT_NE(seam, nullptr);
    // The name is empty for any element that is not of the layout-list type. Once the type is set,
    // the name is the one in the data source.
    EXPECT_TRUE(seam->LayoutListPictureName().isEmpty()) << "not a layout-list picture";
    element->Picture()->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    element->Picture()->PictureDataSource()->SetDataSourceName(QStringLiteral("Logo"));
    EXPECT_EQ(seam->LayoutListPictureName(), QStringLiteral("Logo"));

    QImage green(30, 15, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(green.save(&buffer, "PNG"));
    // Stands for the entry of the layout list: PNG bytes together with the type and subtype that
    // describe them. All three have to arrive in the element, since the bytes alone do not tell it
    // how they are stored.
    QuarvoPtr<TYClass_Picture> listed = TY_Quarvo::CreateRoot<TYClass_Picture>();
    listed->PictureDataSource()->PictureDataNeeded().SetBytes(png);
    listed->PictureDataSource()->SetPictureType(gpt_mcm);
    listed->PictureDataSource()->SetPictureSubType(yifmt_png);
    seam->TakeLayoutListPicture(*listed);
    const TYClass_PictureDataSource* own = element->Picture()->PictureDataSource();
    EXPECT_EQ(own->PictureType(), gpt_mcm);
    EXPECT_EQ(own->PictureSubType(), yifmt_png);
    EXPECT_EQ(own->PictureData()->Bytes(), png);
    EXPECT_EQ(Drawn(*element, YLDT_Screen).pixel(200, 150), qRgb(0, 200, 0)) << "its own copy now draws";

    // Anything but a picture empties the type and is raised.
    QuarvoPtr<TYClass_PictureDrawOptions> other = TY_Quarvo::CreateRoot<TYClass_PictureDrawOptions>();
    // The call throws, but the type has already been emptied by then. A caller that catches the
    // error is left with an empty element, not with the picture taken over before.
    EXPECT_THROW(seam->TakeLayoutListPicture(*other), EPlatformError);
    EXPECT_EQ(own->PictureType(), gpt_empty);
}

// Follows the document through two preparations, first without and then with a database. The
// counts at the end add up over both, so a further call of PreparePictureElement in between would
// change them.
TEST_F(DrawPicture, AnArchiveDocumentIsPreparedForDisplayAndWhatCannotBeShownBecomesTheProblem)
{
    PreparingDocumentServices services;
    QuarvoPtr<TYClass_Database> database = TY_Quarvo::CreateRoot<TYClass_Database>();
    QuarvoPtr<TYTest_DocumentsCache> cache = TY_Quarvo::CreateRoot<TYTest_DocumentsCache>();
    Graphic->DocumentsCache = cache.get();
    // The element is made a child of a frame because the database used for preparing comes from
    // the frame; an element from NewElement has no such parent.
    auto* frame = Add<TYTest_Frame>();
    auto* element = frame->AddChild<TYClass_DrawPicture>();
    element->Picture()->PictureDataSource()->SetPictureType(gpt_adc);
    element->Picture()->PictureDataSource()->SetPrintIcon(true);
    auto document = std::make_unique<TestArchiveDocument>();
    // The plain pointer is taken before the document moves into the list, since the unique_ptr is
    // null afterwards.
    TestArchiveDocument* item = document.get();
    services.Document = item;
    element->GraphicADCs().ADCList.push_back(std::move(document));
    SetPage(1);

    // Without a database nothing is prepared; the print-icon choice is copied all the same.
    element->PreparePictureElement();
    EXPECT_TRUE(services.Calls.isEmpty());
    EXPECT_TRUE(item->PrintIcon());
    EXPECT_TRUE(element->GraphicADCs().ActProblem.isEmpty());

    // From here on the preparation can reach the document services; nothing else has changed since
    // the first attempt.
    frame->Database = database.get();
    element->PreparePictureElement();
    // Asserted and not just expected, because the following lines index the first call.
    ASSERT_EQ(services.Calls.size(), 1);
    EXPECT_EQ(services.Calls[0].Operation, QStringLiteral("DOCUMENTS_ADCPrepare"));
    EXPECT_EQ(services.Calls[0].Database, database.get());
    // For a graphic, keeping data already loaded.
    EXPECT_EQ(services.Calls[0].Args.value(1), QString::number(ADCPrepareOption(AdcPo_GraphicDisplay) |
                                                               ADCPrepareOption(AdcPo_WithoutUnLoad)));
    EXPECT_EQ(element->CurrentADCItem(), item);
    EXPECT_EQ(element->GraphicADCs().ActProblem, item->Info);
    EXPECT_EQ(element->GraphicADCs().ActProblemMsgID, 2861);
    // Every choice of the document looks up the cached data; only a prepared one is kept.
    EXPECT_EQ(cache->LookedUp, (std::vector<IADCGraphicDocumentItem*>{item, item}));
    EXPECT_EQ(cache->Cached, std::vector<IADCGraphicDocumentItem*>{item});
    TYL_ProblemInfo problem;
    element->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1);
    EXPECT_EQ(problem.TheProblemStr, item->Info);
}

TEST_F(DrawPicture, ADocumentThatCannotBeShownShowsItsIconOnTheScreenAndInPrintOnlyWhenAsked)
{
    // The screen shows the icon even with the print-icon choice off; on the printer that choice
    // decides. The missing combination, screen with the choice on, is not tested here.
    const struct {
        TYL_DestType Dest;
        bool PrintIcon;
        bool IconShown;
    } cases[] = {
        {YLDT_Screen, false, true},
        {YLDT_Printer, false, false},
        {YLDT_Printer, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "destination " << int(c.Dest) << ", print icon " << c.PrintIcon);
        TYClass_DrawPicture* element = NewElement();
        element->Picture()->PictureDataSource()->SetPictureType(gpt_adc);
        element->Picture()->PictureDataSource()->SetPrintIcon(c.PrintIcon);
        auto document = std::make_unique<TestArchiveDocument>();
        // The text is set by hand in place of a preparation: this element has no frame with a
        // database, and a non-empty Info is what makes PreparedInfo answer true.
        document->Info = QStringLiteral("cannot be shown");
        element->GraphicADCs().ADCList.push_back(std::move(document));
        SetPage(1);
        const QImage image = Drawn(*element, c.Dest);
        // The icon: a square of the element's height (100 < 15 mm), centred.
        const int green = CountPixels(image, qRgb(0, 160, 0));
        if (c.IconShown) {
            // The 16 x 16 icon is scaled to 100 x 100, which is 10000 pixels; 300 either way is
            // allowed for the edges. Centred in the element it covers 150 to 249 across, so the
            // centre pixel lies within it.
            EXPECT_NEAR(green, 100 * 100, 300);
            EXPECT_EQ(image.pixel(200, 150) & 0xFFFFFF, qRgb(0, 160, 0) & 0xFFFFFF);
        } else {
            EXPECT_EQ(green, 0);
        }
        // The document counts as shown: no error frame.
        EXPECT_TRUE(element->LastDrawOK);
        EXPECT_EQ(CountPixels(image, qRgb(255, 0, 0)), 0);
    }
}

TEST_F(DrawPicture, ThePortalLinkAndItsClickableAreaFollowTheConditionLinks)
{
    TYClass_DrawPicture* element = NewElement();
    TYClass_YLConditionLink* link = element->Picture()
                                        ->YLPortalLink()
                                        ->YLConditionLinks()
                                        ->AddClassToCollection<TYClass_YLConditionLink>();
    // A link without condition applies at once, so whether there is an area depends on the page
    // alone: the next page exists on page 1 of 3 and not on page 3.
    link->SetConditionLinkType(tcl_withoutcondition);
    link->YLLink()->SetLinkType(ylinkt_GoToPage);
    link->YLLink()->LinkGoToPage()->SetGoToPageAction(gotopa_next);
    // A reference, not a copy, so the later change of CurrentPage reaches the element.
    TPageInformation& info = Graphic->GraphicPage()->PageInformation;
    info.CurrentPage = 1;
    info.PageCount = 3;
    QuarvoPtr<TYClass_LinkMapItems> items = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();

    // With the portal functions off nothing is computed.
    element->CreateElementPictures();
    element->PORTAL_GetLinkMap(PageWorld(), items.get());
    EXPECT_EQ(element->YLLinkParams(), nullptr);
    EXPECT_EQ(items->Count(), 0);

    // Has to be on before CreateElementPictures runs, as that call works out the link parameters
    // and skips them while the portal is off.
    Graphic->Portal = true;
    element->CreateElementPictures();
    EXPECT_NE(element->YLLinkParams(), nullptr);
    element->PORTAL_GetLinkMap(PageWorld(), items.get());
    ASSERT_EQ(items->Count(), 1);
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(items->Item(0)->GetRectangle(left, top, right, bottom));
    // The corners may come in either order, so the rectangle is normalised before its top left is
    // compared with the element's position.
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)).normalized().topLeft(), QPoint(100, 100));
    // On the last page the link leads nowhere: no area.
    info.CurrentPage = 3;
    // A new list, because the old one still holds the area found on page 1 and would hide a wrong
    // result.
    items = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    // CreateElementPictures is not called again here: asking for the link map works the link out
    // anew for the current page and also clears the parameters left from page 1.
    element->PORTAL_GetLinkMap(PageWorld(), items.get());
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(element->YLLinkParams(), nullptr);
}

TEST_F(DrawPicture, AConnectedOverlayManagerHearsOfTheDeletion)
{
    TYClass_DrawPicture* element = NewElement();
    QuarvoPtr<TestOverlayManager> manager = TY_Quarvo::CreateRoot<TestOverlayManager>();
    // Without a manager the question is answered with false and nobody is told. The call deletes
    // nothing itself, so the same element can be asked again below.
    EXPECT_FALSE(element->BeforeUserDelete());
    element->ConnectOvlManager(manager.get());
    element->BeforeUserDelete();
    EXPECT_EQ(manager->Deleted, std::vector<TYClass_GraphicElementar*>{element});
    // After this the manager must not be told any more; the list keeps its one entry although the
    // question is asked a third time.
    element->DisconnectOvlManager();
    element->BeforeUserDelete();
    EXPECT_EQ(manager->Deleted.size(), 1u);
}

TEST_F(DrawPicture, ARenamedFrameQueryRenamesTheDataSourcesQuery)
{
    // A frame query is written as an arrow, one blank and the name. It is renamed if the name
    // equals Old, and listed under the name it has afterwards: "-> Photos" becomes and is listed
    // as "-> Images". Two empty names rename nothing and just collect the query.
    const struct {
        QString Source, Old, New, After;
        bool Listed;
    } cases[] = {
        {QStringLiteral("-> Photos"), QStringLiteral("Photos"), QStringLiteral("Images"),
         QStringLiteral("-> Images"), true},
        {QStringLiteral("-> Photos"), QStringLiteral("Plans"), QStringLiteral("Images"),
         QStringLiteral("-> Photos"), true},
        {QStringLiteral("-> Photos"), QString(), QString(), QStringLiteral("-> Photos"), true},
        // Not a frame query (one blank is another kind of source).
        {QStringLiteral("->Photos"), QStringLiteral("Photos"), QStringLiteral("Images"),
         QStringLiteral("->Photos"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source.toStdString() + " " + c.Old.toStdString());
        TYClass_DrawPicture* element = NewElement();
        element->Picture()->PictureDataSource()->SetMacroDataSource(c.Source);
        QStringList list;
        element->DATA_HandleFrameQueryNames(c.Old, c.New, &list);
        EXPECT_EQ(element->Picture()->PictureDataSource()->MacroDataSource(), c.After);
        EXPECT_EQ(list, c.Listed ? QStringList{c.After} : QStringList());
    }
}

TEST_F(DrawPicture, ThePortalResolutionShowsThePictureAtItsPixelSize)
{
    TYClass_DrawPicture* element = NewElement();
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    element->Picture()->PictureDataSource()->PictureFromStream(bytes);
    // The pixel size is known only after decoding, so the call leaves the element alone until
    // PreparePictureElement has run.
    element->ScaleToPortalResolution(800, 600);
    EXPECT_EQ(element->Basic()->XWide(), 200) << "not decoded yet: unchanged";
    element->PreparePictureElement();
    // A portal width of 0 gives no scale to work with, so the size stays as it was.
    element->ScaleToPortalResolution(0, 600);
    EXPECT_EQ(element->Basic()->XWide(), 200);
    element->ScaleToPortalResolution(800, 600);
    // The picture takes the same share of the page as of the portal: 400 of 800 pixels is half of
    // the page width 2100, giving 1050, and 300 of 600 is half of the height 2970, giving 1485.
    EXPECT_EQ(element->Basic()->XWide(), 1050);
    EXPECT_EQ(element->Basic()->YWide(), 1485);
    // Moves the element to the page's corner and gives it the full page size, without regard to
    // the picture's own 4:3 shape.
    element->ScaleToPage();
    EXPECT_EQ(element->Basic()->XPos(), 0);
    EXPECT_EQ(element->Basic()->XWide(), 2100);
    EXPECT_EQ(element->Basic()->YWide(), 2970);
}

}  // namespace

// The class data of a frame object's table drawn by the class into the
// element's rectangle, in the pen of the object line style.
class DrawPictureClassData : public DrawPicture {
protected:
    // Builds the chain that the drawing follows back: the element names a table, its frame holds
    // the loaded object, the object has that table, and the table carries the class data. The
    // table definitions and the object type have to be complete before the object is initialised
    // from them.
    DrawPictureClassData()
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
        s->GetDescription()->SetTab_Type(1);
        s->GetDescription()->SetIsMainTab(true);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        auto* c = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        c->GetDescription()->SetTab_Desc(QStringLiteral("CLS"));
        c->GetDescription()->SetTab_Type(37);
        c->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        // The descriptor has to match the one given to RUNTIME_Initialisation, and the two core
        // table names have to match the descriptions set above; otherwise the object would not
        // find its CLS table.
        type->SetDescriptor(QStringLiteral("BOH"));
        type->CoreTableNames()->AddString(QStringLiteral("LOC"));
        type->CoreTableNames()->AddString(QStringLiteral("CLS"));
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, QStringLiteral("BOH"), *Defs);
        QuarvoPtr<TYTestDP_PreviewClass> preview = TY_Quarvo::CreateRoot<TYTestDP_PreviewClass>();
        // Taken before the move: the table owns the preview from then on, and this pointer just
        // looks at it.
        Preview = preview.get();
        object->TABLES_TableNeeded(QStringLiteral("CLS"))->SetTableClassData(std::move(preview));
        Loaded->SetLoadedObject(std::move(object));
        Frame = Add<TYTest_Frame>();
        Frame->ObjectIDs = QStringList{QStringLiteral("B1")};
        Frame->Object = Loaded.get();
        Element = Frame->AddChild<TYClass_DrawPicture>();
        Element->Basic()->SetXPos(100);
        Element->Basic()->SetYPos(100);
        Element->Basic()->SetXWide(200);
        Element->Basic()->SetYWide(100);
        Element->SetExtention();
        Element->Picture()->PictureDataSource()->SetPictureType(gpt_classdata);
        // For class data the macro source is the name of the table whose class draws, here the
        // second one.
        Element->Picture()->PictureDataSource()->SetMacroDataSource(QStringLiteral("CLS"));
        TYClass_Line* line = Element->Picture()->PictureDrawOptions()->QuarvoObjectLineStyle();
        line->SetStyle(1);
        line->SetWidth(1);
        // A blue that differs from the frame colours used by the element, so counted pixels can
        // come from the class's drawing alone.
        line->SetColor(WinRGB(0, 0, 200));
    }

    // The member initialisers run before the constructor body, which uses both objects. Being
    // declared first, the definitions are also destroyed after the loaded object that was built
    // from them.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    TYTestDP_PreviewClass* Preview = nullptr;
    TYTest_Frame* Frame = nullptr;
    TYClass_DrawPicture* Element = nullptr;
};

TEST_F(DrawPictureClassData, TheClassDrawsItselfIntoTheElementInTheObjectLinesPen)
{
    const TQuarvoPen black = TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack);
    TQuarvoImageDC dc(QSize(400, 300), 96, YLDT_Screen);
    // Selected before the drawing so that there is a known pen to come back to; the class is drawn
    // with the object line's pen in between.
    dc.SelectPen(black);
    TYL_DrawOptions options;
    options.OutDest = YLDT_Screen;
    Element->DrawToDevice(&dc, nullptr, PageWorld(), options);
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_EQ(Preview->AskedWith, TTY_ClassPreviewOptions(tycpro_Graphic));
    EXPECT_EQ(Preview->DrawnInto, QRect(100, 100, 200, 100)) << "the element's device rectangle";
    EXPECT_EQ(dc.Pen(), black) << "the previous pen selected again";
    // A line after the drawing is in the device's pen, not in what the class
    // left in the painter.
    dc.MoveTo(10, 250);
    dc.LineTo(390, 250);
    const QImage drawn = dc.Finish().copy();
    // The exact area of the element, 20000 pixels: the class fills all of it, and no frame or
    // placeholder is drawn over it.
    EXPECT_EQ(CountPixels(drawn, qRgb(0, 0, 200)), 200 * 100);
    // The line at height 250 runs below the element, which ends at 199, so its colour comes from
    // the pen alone. Green here would mean that the class's pen was still set in the painter.
    EXPECT_EQ(drawn.pixel(200, 250), qRgb(0, 0, 0));
    EXPECT_EQ(CountPixels(drawn, qRgb(0, 255, 0)), 0);
}

TEST_F(DrawPictureClassData, WithoutClassToDrawTheElementShowsTheMagentaPlaceholder)
{
    // Each entry breaks one link of the chain from element to class data, and the name tells in
    // the trace which one it was.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"another table",
         [this] { Element->Picture()->PictureDataSource()->SetMacroDataSource(QStringLiteral("NONE")); }},
        {"no frame object", [this] { Frame->Object = nullptr; }},
        {"no class data",
         [this] {
             Loaded->LoadedObject()->TABLES_FindTable(QStringLiteral("CLS"))->SetTableClassData(nullptr);
             // The table has just given up the preview this pointer looked at, so it is cleared
             // together with it.
             Preview = nullptr;
         }},
    };
    // Looked up once for all cases. It stays good because the cases change the frame's pointer and
    // the class data but leave the loaded object and its tables in place.
    TYClass_Table* table = Loaded->LoadedObject()->TABLES_FindTable(QStringLiteral("CLS"));
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        // Each reason alone: everything else as for a drawing.
        Element->Picture()->PictureDataSource()->SetMacroDataSource(QStringLiteral("CLS"));
        Frame->Object = Loaded.get();
        // Puts class data back if a case has removed it, so the order of the cases does not
        // matter. The new preview is not stored in Preview, which this test does not read.
        if (table->EmptyTableClassData())
            table->SetTableClassData(TY_Quarvo::CreateRoot<TYTestDP_PreviewClass>());
        // Comes after the three resets, which would otherwise undo it.
        change();
        EXPECT_GT(CountPixels(Drawn(*Element, YLDT_Screen), qRgb(255, 0, 255)), 100);
        EXPECT_FALSE(Element->LastDrawOK);
    }
}

TEST_F(DrawPictureClassData, ADeviceWithoutPainterDrawsNoClassAndKeepsItsPen)
{
    // This device records the drawing and has no QPainter to hand to the class, so the class
    // cannot be asked: the draw counts as failed and the preview's rectangle stays null.
    TQuarvoRecordingDC dc(YLDT_Printer);
    const TQuarvoPen before = dc.Pen();
    TYL_DrawOptions options;
    options.OutDest = YLDT_Printer;
    Element->DrawToDevice(&dc, nullptr, PageWorld(), options);
    EXPECT_FALSE(Element->LastDrawOK);
    EXPECT_TRUE(Preview->DrawnInto.isNull());
    // The pen has to be the same afterwards even though nothing was drawn, so giving up early must
    // not leave the object line's pen selected.
    EXPECT_EQ(dc.Pen(), before);
}
