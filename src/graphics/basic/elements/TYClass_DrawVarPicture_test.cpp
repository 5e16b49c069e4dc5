// The variable picture: the picture chosen from its macro, one file per page
// from the document list, the chosen picture kept out of the stored element
// (and still shown after writing), archive documents named by the macro and
// chosen again when the archive changes, and the map layout made only once
// its class is registered.
#include "core/TQuarvoStream.h"
#include "data/database/TYClass_Database.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/elements/StandardElementsTestFixture_test.h"
#include "graphics/basic/elements/TYClass_DrawVarPicture.h"

#include <QTemporaryDir>

namespace {

// A small map layout of the test under the map subsystem's class ID.
#define TYTestVP_MapLayout_ITEMS(X) X(VALUE, 1, TY_PropertyInt32, Int32, Scale, SetScale, "Scale")
// One stored number is enough to tell a layout that was read back from a stream from one that was
// merely created: the value set before writing has to return.
class TYTestVP_MapLayout : public TY_Quarvo {
    QUARVO_CLASS(TYTestVP_MapLayout, TY_Quarvo)
    QUARVO_ITEMS(TYTestVP_MapLayout)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestVP_MapLayout)
QUARVO_ITEMS_IMPL(TYTestVP_MapLayout)

class DrawVarPicture : public StandardElements {
protected:
    // The element covers x 100 to 300 and y 100 to 200, so its middle is (200, 150). Centre reads
    // exactly that pixel; a change of the rectangle here needs the same change there.
    TYClass_DrawVarPicture* NewElement()
    {
        auto* element = Add<TYClass_DrawVarPicture>();
        element->Basic()->SetXPos(100);
        element->Basic()->SetYPos(100);
        element->Basic()->SetXWide(200);
        element->Basic()->SetYWide(100);
        element->SetExtention();
        return element;
    }
    // The file is filled with one colour so that a single pixel tells which file was drawn, and
    // its 20 x 10 shape has the same 2:1 ratio as the element. The format follows the suffix of
    // Name. Name may contain a subfolder, but that folder has to exist already, as saving does not
    // create it.
    QString WriteFile(const QString& Name, QRgb Colour)
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Colour);
        const QString path = Dir.filePath(Name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Draws the element on a fresh image and returns the pixel in the middle of both the element
    // and the 400 x 300 image. Drawing also updates the element: LastDrawOK, LastLoadedFile and
    // ActProblem are read by the tests after this call, so some call it without using the colour.
    static QRgb Centre(TYClass_DrawVarPicture& Element)
    {
        TQuarvoImageDC dc(QSize(400, 300), 96);
        Element.DrawToDevice(&dc, nullptr, PageWorld(), TYL_DrawOptions());
        return dc.Finish().pixel(200, 150);
    }
    // Each test runs on its own fixture object and so gets its own folder, which is removed with
    // its files at the end. Names such as red.png can therefore be used again in several tests.
    QTemporaryDir Dir;
};

// For a layout-list picture and a bar code the text of the macro becomes the data source name. For
// a file the name stays empty and only the type shows that the file was found. An empty macro must
// choose nothing, even though a source kind is set.
TEST_F(DrawVarPicture, TheMacroNamesAFileALayoutListPictureOrABarCodeText)
{
    const QString red = WriteFile(QStringLiteral("red.png"), qRgb(255, 0, 0));
    const struct {
        TGraphVarPictureSource Source;
        QString Macro;
        TGraphPictureType Type;
        QString DataSourceName;
    } cases[] = {
        {gvps_file, red, gpt_mcm, QString()},
        {gvps_layoutlist, QStringLiteral("Logo"), gpt_Layoutlist, QStringLiteral("Logo")},
        {gvps_BarCode, QStringLiteral("4006381333931"), gpt_BarCode, QStringLiteral("4006381333931")},
        {gvps_file, QString(), gpt_empty, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        TYClass_DrawVarPicture* element = NewElement();
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->SetVarPictureSource(c.Source);
        source->SetPictureSourceMacro(c.Macro);
        element->CreateElementPictures();
        EXPECT_EQ(source->PictureType(), c.Type);
        EXPECT_EQ(source->DataSourceName(), c.DataSourceName);
    }
    // Class data only names its class table.
    TYClass_DrawVarPicture* table = NewElement();
    // This source takes its name from MacroDataSource instead of the picture macro, which stays
    // unset here.
    table->Picture()->PictureDataSource()->SetVarPictureSource(gvps_classdata);
    table->Picture()->PictureDataSource()->SetMacroDataSource(QStringLiteral("Layers"));
    table->CreateElementPictures();
    EXPECT_EQ(table->Picture()->PictureDataSource()->PictureType(), gpt_classdata);
}

// Page n shows entry n - 1 of the document list. The entries are put into the list directly,
// without CreateElementPictures, so the test has to set the picture type itself before drawing.
TEST_F(DrawVarPicture, OneNamedFilePerPage)
{
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 255)};
    TYClass_DrawVarPicture* element = NewElement();
    // An empty list still counts as one page, so an element without pictures keeps its place in
    // the output.
    EXPECT_EQ(element->CALC_GetPageCount(), 1);
    for (int i = 0; i < 3; ++i)
        element->GraphicADCs().ADCList.push_back(
            std::make_unique<TADCNamedEntry>(WriteFile(QStringLiteral("p%1.png").arg(i), colours[i])));
    element->Picture()->PictureDataSource()->SetPictureType(gpt_mcm);
    EXPECT_EQ(element->CALC_GetPageCount(), 3);
    // The order 2, 1, 3 includes a step back, so a picture kept from the page drawn before would
    // show the wrong colour. Page 2, for example, must load p1.png and show green.
    for (qint32 page : {2, 1, 3}) {
        SCOPED_TRACE(page);
        Graphic->GraphicPage()->PageInformation.CurrentPage = page;
        EXPECT_EQ(Centre(*element), colours[page - 1]);
        EXPECT_EQ(element->GraphicADCs().LastLoadedFile,
                  Dir.filePath(QStringLiteral("p%1.png").arg(page - 1)));
    }
    // Page 4 has no entry in a list of three. The drawing has to report failure and a problem text
    // instead of passing off the picture of page 3 as its own.
    Graphic->GraphicPage()->PageInformation.CurrentPage = 4;
    Centre(*element);
    EXPECT_FALSE(element->LastDrawOK);
    EXPECT_FALSE(element->GraphicADCs().ActProblem.isEmpty());
    // Clearing the pictures empties the list and the picture.
    element->ClearElementPictures();
    EXPECT_EQ(element->CALC_GetPageCount(), 1);
    EXPECT_EQ(element->Picture()->PictureDataSource()->PictureType(), gpt_empty);
}

TEST_F(DrawVarPicture, TheChosenPictureIsNotWrittenAndStillShowsAfterWriting)
{
    const QString red = WriteFile(QStringLiteral("red.png"), qRgb(255, 0, 0));
    QFile file(red);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    TYClass_DrawVarPicture* element = NewElement();
    TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
    source->SetVarPictureSource(gvps_file);
    source->SetPictureSourceMacro(red);
    element->CreateElementPictures();
    ASSERT_EQ(source->PictureType(), gpt_mcm);
    // The picture has been chosen and drawn before the element is saved, so there is something
    // that writing could leak into the document or lose from the element.
    ASSERT_EQ(Centre(*element), qRgb(255, 0, 0));

    TQuarvoStream stream;
    element->SaveQuarvoClassToStream(stream);
    // A PNG file starts with an 8-byte signature and a 25-byte header chunk, so 64 bytes reach
    // past the part that images of equal size and format share.
    EXPECT_FALSE(stream.Bytes().contains(png.left(64))) << "no picture data in the document";
    // The type and the bytes must both be back after writing, since the element in memory goes on
    // being used and drawn.
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->PictureData()->Bytes(), png);
    EXPECT_EQ(Centre(*element), qRgb(255, 0, 0)) << "still shown after writing";

    QuarvoPtr<TYClass_DrawVarPicture> loaded = TY_Quarvo::CreateRoot<TYClass_DrawVarPicture>();
    // Writing leaves the position at the end of the stream; without going back to 0 there would be
    // nothing to read.
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    const TYClass_PictureDataSource* read = loaded->Picture()->PictureDataSource();
    EXPECT_EQ(read->PictureType(), gpt_empty);
    // No data object and an empty one are both accepted. The null test comes first because Size
    // can only be asked of an existing object.
    EXPECT_TRUE(!read->PictureData() || read->PictureData()->Size() == 0);
    EXPECT_EQ(read->PictureSourceMacro(), red) << "how to choose the picture is kept";
}

TEST_F(DrawVarPicture, TheMapLayoutComesWithItsRegisteredClass)
{
    // This element has to be made before the registration below: it shows that a missing class
    // gives a null layout and not an error, while the next element, made after it, gets one.
    TYClass_DrawVarPicture* without = NewElement();
    EXPECT_EQ(without->GetRUZAMapLayout(), nullptr);
    RegisterQuarvoClass<TYTestVP_MapLayout>(TYClass_DrawVarPicture::kMapLayoutClassID);
    TYClass_DrawVarPicture* with = NewElement();
    // The cast to the test's own class shows that the child was made through the registered class
    // ID and is not some general placeholder.
    auto* layout = QuarvoCast<TYTestVP_MapLayout>(with->GetRUZAMapLayout());
    ASSERT_NE(layout, nullptr);
    layout->SetScale(2500);
    TQuarvoStream stream;
    with->SaveQuarvoClassToStream(stream);
    QuarvoPtr<TYClass_DrawVarPicture> loaded = TY_Quarvo::CreateRoot<TYClass_DrawVarPicture>();
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    auto* read = QuarvoCast<TYTestVP_MapLayout>(loaded->GetRUZAMapLayout());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Scale(), 2500);
}

// The same lookup is run with the portal functions on and off. Relative names start from the
// folder of the graphic, so ../private/secret.png would reach an existing file; it is refused for
// its place, not because it is missing.
TEST_F(DrawVarPicture, OnThePortalNamesFromDataStayInsideTheAllowedFolders)
{
    QDir root(Dir.path());
    // The folders come first, because WriteFile cannot save into a folder that does not exist.
    ASSERT_TRUE(root.mkpath(QStringLiteral("graphic")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("documents")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("private")));
    const QString inside = WriteFile(QStringLiteral("graphic/inside.png"), qRgb(255, 0, 0));
    WriteFile(QStringLiteral("documents/scan.png"), qRgb(255, 0, 0));
    const QString outside = WriteFile(QStringLiteral("private/secret.png"), qRgb(255, 0, 0));
    // The link itself lies in the allowed folder and only its target lies outside, so comparing
    // the path as written would accept it. The check has to follow the link.
    ASSERT_TRUE(QFile::link(outside, Dir.filePath(QStringLiteral("graphic/link.png"))));
    // Only the path matters here, as it gives the folder of the graphic. The test does not write a
    // file of that name.
    Graphic->FileName = Dir.filePath(QStringLiteral("graphic/site.ygf"));
    TYClass_DrawVarPicture::SetPortalDocumentFolder(Dir.filePath(QStringLiteral("documents")));
    const struct {
        bool Portal;
        QString Name;
        bool Shown;
    } cases[] = {
        {false, outside, true},  // the desktop keeps its lookup
        {true, QStringLiteral("inside.png"), true},
        {true, QStringLiteral("inside"), true},  // with the picture extensions
        {true, inside, true},
        {true, QStringLiteral("scan.png"), true},  // the document folder
        {true, QStringLiteral("../private/secret.png"), false},
        {true, outside, false},
        {true, QStringLiteral("link.png"), false},  // a link out of the folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString() + (c.Portal ? " portal" : " desktop"));
        Graphic->Portal = c.Portal;
        TYClass_DrawVarPicture* element = NewElement();
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->SetVarPictureSource(gvps_file);
        source->SetPictureSourceMacro(c.Name);
        element->CreateElementPictures();
        EXPECT_EQ(source->PictureType() == gpt_mcm, c.Shown);
        // A refused name gives the same message as a name that does not exist, so the text does
        // not reveal that there is a file outside the folders.
        if (!c.Shown)
            EXPECT_EQ(element->GraphicADCs().ActProblem,
                      QStringLiteral("No image file with the name '%1' could be found.").arg(c.Name));
    }
    // The folder is static and outlives this fixture, so it has to be emptied or later tests in
    // the same process would still find files there.
    TYClass_DrawVarPicture::SetPortalDocumentFolder(QString());
    Graphic->Portal = false;
}

class DrawVarPictureDocuments : public DrawVarPicture {
protected:
    // The element finds its documents through the frame above it: the project link level leads to
    // the frame's ProjectID, and the cache holds the documents under that owner. PRJ001 therefore
    // has to be the same in both places, or the lists stay empty.
    DrawVarPictureDocuments()
        : Database(TY_Quarvo::CreateRoot<TYClass_Database>()),
          Cache(TY_Quarvo::CreateRoot<TYTest_DocumentsCache>())
    {
        Graphic->DocumentsCache = Cache.get();
        Database->FHasDocumentTables = true;
        Frame = Add<TYTest_Frame>();
        Frame->ProjectID = QStringLiteral("PRJ001");
        Frame->Database = Database.get();
        Element = Frame->AddChild<TYClass_DrawVarPicture>();
        TYClass_PictureDataSource* source = Element->Picture()->PictureDataSource();
        source->SetVarPictureSource(gvps_adc);
        source->SetPictureADCLink(gpadcl_project);
        TYTest_DocumentsCache::TOwner& owner =
            Cache->AddOwner(QStringLiteral("PRJ001"), QStringLiteral("PROJECT"));
        owner.Documents = {{3, QStringLiteral("Site photo")}, {17, QStringLiteral("plan")}};
    }
    // The IDs of the documents listed (the test documents' types).
    QStringList Listed() const
    {
        QStringList ids;
        for (const auto& item : Element->GraphicADCs().ADCList)
            ids << item->ADC_TYPE();
        return ids;
    }
    QuarvoPtr<TYClass_Database> Database;
    QuarvoPtr<TYTest_DocumentsCache> Cache;
    TYTest_Frame* Frame = nullptr;
    TYClass_DrawVarPicture* Element = nullptr;
};

// A macro names a document by its title, regardless of case, or directly by its ID: "site photo"
// finds document 3 and "%ADC_ID=17" finds document 17 without looking at its title.
TEST_F(DrawVarPictureDocuments, TheMacroNamesTheArchiveDocumentsOfTheObjects)
{
    const QString noDocumentTables = GetResString(2955);
    const struct {
        QString Macro;
        bool DocumentTables;
        QStringList Listed;
        QString Problem;  // after choosing the page's document
    } cases[] = {
        {QStringLiteral("site photo"), true, {QStringLiteral("3")}, QString()},
        {QStringLiteral("%ADC_ID=17"), true, {QStringLiteral("17")}, QString()},
        {QStringLiteral("missing"),
         true,
         {},
         QStringLiteral("No document with the name 'missing' could be found.")},
        // The problem the preparation of the documents set stays.
        {QStringLiteral("site photo"), false, {}, noDocumentTables},
    };
    // All cases share one element, so each choice must replace the list of the case before. The
    // third case would still list 17 if old entries were kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        Database->FHasDocumentTables = c.DocumentTables;
        Element->Picture()->PictureDataSource()->SetPictureSourceMacro(c.Macro);
        Element->CreateElementPictures();
        // The type says where the picture comes from, not whether a document was found, so it is
        // gpt_adc even for the cases with an empty list.
        EXPECT_EQ(Element->Picture()->PictureDataSource()->PictureType(), gpt_adc);
        EXPECT_EQ(Listed(), c.Listed);
        EXPECT_EQ(Element->CALC_GetPageCount(), 1);
        Element->PreparePictureElement();
        EXPECT_EQ(Element->GraphicADCs().ActProblem, c.Problem);
    }
}

TEST_F(DrawVarPictureDocuments, AChangeOfTheArchiveChoosesTheDocumentsAgain)
{
    Element->Picture()->PictureDataSource()->SetPictureSourceMacro(QStringLiteral("plan"));
    Element->CreateElementPictures();
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("17")});
    // The cache now holds only document 21 for the project, but the element keeps listing 17 until
    // it is told of a change in its own database.
    Cache->AddOwner(QStringLiteral("PRJ001"), QStringLiteral("PROJECT")).Documents = {
        {21, QStringLiteral("Plan")}};
    QuarvoPtr<TYClass_Database> other = TY_Quarvo::CreateRoot<TYClass_Database>();
    EXPECT_FALSE(Element->DOCUMENTS_ADCDataChanged(other.get())) << "another database";
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("17")});
    EXPECT_TRUE(Element->DOCUMENTS_ADCDataChanged(Database.get()));
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("21")}) << "names are found without regard to case";
    // A picture that is no archive document does not follow the archive.
    Element->Picture()->PictureDataSource()->SetVarPictureSource(gvps_BarCode);
    // Choosing again turns the type from an archive picture into a bar code, with "plan" as its
    // text. After that even a change of the element's own database is ignored.
    Element->CreateElementPictures();
    EXPECT_FALSE(Element->DOCUMENTS_ADCDataChanged(Database.get()));
}

// The macro must be the whole word, so "Maps" is left alone, and the picture type must be gpt_adc.
// When the map is not taken, macro and link level stay untouched; gpadcl_location in those rows is
// simply what a new element starts with.
TEST_F(DrawVarPicture, AssigningAMapRewritesTheMapMacroToTheDocumentsID)
{
    const struct {
        QString Macro;
        TGraphPictureType Type;
        TADC_TreeEntryType Kind;
        bool Taken;
        TGraphPictureADCLink Link;
    } cases[] = {
        {QStringLiteral("map"), gpt_adc, AdcTet_Project, true, gpadcl_project},
        {QStringLiteral("MAP"), gpt_adc, AdcTet_Location, true, gpadcl_location},
        {QStringLiteral("Map"), gpt_adc, AdcTet_InvId, true, gpadcl_invid},
        {QStringLiteral("Map"), gpt_adc, AdcTet_Folder, true, gpadcl_database},
        {QStringLiteral("Maps"), gpt_adc, AdcTet_Project, false, gpadcl_location},
        {QStringLiteral("map"), gpt_mcm, AdcTet_Project, false, gpadcl_location},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        TYClass_DrawVarPicture* element = NewElement();
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->SetVarPictureSource(gvps_adc);
        // The type is set by hand because RUZA_AssignMap is called here without
        // CreateElementPictures, which would otherwise choose it.
        source->SetPictureType(c.Type);
        source->SetPictureSourceMacro(c.Macro);
        EXPECT_EQ(element->RUZA_AssignMap(4711, c.Kind), c.Taken);
        // The new macro has the form that finds a document by its ID. As it no longer reads "Map",
        // a second assignment to the same element would not be taken.
        EXPECT_EQ(source->PictureSourceMacro(), c.Taken ? QStringLiteral("%ADC_ID=4711") : c.Macro);
        EXPECT_EQ(source->PictureADCLink(), c.Link);
    }
}

}  // namespace
