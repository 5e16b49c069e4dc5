// The variable picture: the picture chosen from its macro, one file per page
// from the document list, the chosen picture kept out of the stored element
// (and still shown after writing), archive documents named by the macro and
// chosen again when the archive changes, and the map layout made only once
// its class is registered (its map side: TYClass_DrawVarPicture_Map_test.cpp).
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QTemporaryDir>

namespace {

// Base of the tests here: it makes elements with a known frame, writes one-colour files into a
// folder of its own and reads back what an element drew. Because the files have a single colour,
// one pixel is enough to tell which picture was shown.
class DrawVarPicture : public StandardElements {
protected:
    // The frame set here and the pixel read in Centre belong together: 100 + 200 / 2 = 200 and 100
    // + 100 / 2 = 150, the point (200, 150). Moving or resizing the element means changing that
    // pixel too.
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
    // Name is relative to the temporary folder and may hold a subfolder, which has to exist
    // already because saving creates no folders. The suffix decides the image format. A failed
    // save marks the test as failed but still returns the path.
    QString WriteFile(const QString& Name, QRgb Colour)
    {
        // 20 x 10 has the same 2:1 shape as the element's 200 x 100 frame, so the picture can fill
        // it without a border. PNG loses no colour, which lets the tests compare exact values.
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Colour);
        const QString path = Dir.filePath(Name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Drawing also leaves its traces in the element, such as LastDrawOK, LastLoadedFile and
    // ActProblem. Some tests call this just for those and drop the colour.
    static QRgb Centre(TYClass_DrawVarPicture& Element)
    {
        TQuarvoImageDC dc(QSize(400, 300), 96);
        Element.DrawToDevice(&dc, nullptr, PageWorld(), TYL_DrawOptions());
        return dc.Finish().pixel(200, 150);
    }
    // The folder and its files go when the fixture does, and GoogleTest builds a new fixture for
    // each test, so equal file names in two tests do not meet.
    QTemporaryDir Dir;
};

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
    // Each case gets its own element, so a type or name left by the case before cannot make the
    // next one pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        TYClass_DrawVarPicture* element = NewElement();
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->SetVarPictureSource(c.Source);
        source->SetPictureSourceMacro(c.Macro);
        // This call turns the source kind and the macro into a picture type. For a layout list or
        // a bar code the macro becomes the DataSourceName; for a file that name stays empty, and
        // an empty macro ends as gpt_empty.
        element->CreateElementPictures();
        EXPECT_EQ(source->PictureType(), c.Type);
        EXPECT_EQ(source->DataSourceName(), c.DataSourceName);
    }
    // Class data only names its class table.
    TYClass_DrawVarPicture* table = NewElement();
    // Here the name goes in through SetMacroDataSource and no picture macro is set, yet the type
    // must still become gpt_classdata.
    table->Picture()->PictureDataSource()->SetVarPictureSource(gvps_classdata);
    table->Picture()->PictureDataSource()->SetMacroDataSource(QStringLiteral("Layers"));
    table->CreateElementPictures();
    EXPECT_EQ(table->Picture()->PictureDataSource()->PictureType(), gpt_classdata);
}

TEST_F(DrawVarPicture, OneNamedFilePerPage)
{
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 255)};
    TYClass_DrawVarPicture* element = NewElement();
    // An empty document list counts as one page, not as none.
    EXPECT_EQ(element->CALC_GetPageCount(), 1);
    // The list is filled by hand with p0.png to p2.png, so entry i belongs to page i + 1. The list
    // owns its entries.
    for (int i = 0; i < 3; ++i)
        element->GraphicADCs().ADCList.push_back(
            std::make_unique<TADCNamedEntry>(WriteFile(QStringLiteral("p%1.png").arg(i), colours[i])));
    // Set directly because CreateElementPictures, which would otherwise choose the type, is not
    // called in this test.
    element->Picture()->PictureDataSource()->SetPictureType(gpt_mcm);
    EXPECT_EQ(element->CALC_GetPageCount(), 3);
    // The pages are drawn out of order, so a picture kept from the previous draw would show: after
    // page 2 has loaded p1.png, page 1 must go back to p0.png.
    for (qint32 page : {2, 1, 3}) {
        SCOPED_TRACE(page);
        Graphic->GraphicPage()->PageInformation.CurrentPage = page;
        EXPECT_EQ(Centre(*element), colours[page - 1]);
        EXPECT_EQ(element->GraphicADCs().LastLoadedFile,
                  Dir.filePath(QStringLiteral("p%1.png").arg(page - 1)));
    }
    // One page past the three entries: drawing must report failure and a problem text instead of
    // repeating the last picture.
    Graphic->GraphicPage()->PageInformation.CurrentPage = 4;
    Centre(*element);
    EXPECT_FALSE(element->LastDrawOK);
    EXPECT_FALSE(element->GraphicADCs().ActProblem.isEmpty());
    // Clearing the pictures empties the list and the picture.
    element->ClearElementPictures();
    // With the list empty the count falls from 3 back to 1.
    EXPECT_EQ(element->CALC_GetPageCount(), 1);
    EXPECT_EQ(element->Picture()->PictureDataSource()->PictureType(), gpt_empty);
}

TEST_F(DrawVarPicture, TheChosenPictureIsNotWrittenAndStillShowsAfterWriting)
{
    const QString red = WriteFile(QStringLiteral("red.png"), qRgb(255, 0, 0));
    QFile file(red);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's exact bytes, used below both to look for the picture in the stream and to check
    // that the element still holds it.
    const QByteArray png = file.readAll();
    TYClass_DrawVarPicture* element = NewElement();
    TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
    source->SetVarPictureSource(gvps_file);
    source->SetPictureSourceMacro(red);
    element->CreateElementPictures();
    // These two checks stop the test on failure: if no picture was loaded and shown first, its
    // absence from the stream would prove nothing.
    ASSERT_EQ(source->PictureType(), gpt_mcm);
    ASSERT_EQ(Centre(*element), qRgb(255, 0, 0));

    TQuarvoStream stream;
    element->SaveQuarvoClassToStream(stream);
    // The start of the file is enough to recognise it. It covers the PNG signature and the header
    // with the image size, which would be in the stream if the bytes had been stored unchanged.
    EXPECT_FALSE(stream.Bytes().contains(png.left(64))) << "no picture data in the document";
    // Leaving the picture out of the stream must not take it from the element in memory: type,
    // bytes and drawing are all checked after the save.
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->PictureData()->Bytes(), png);
    EXPECT_EQ(Centre(*element), qRgb(255, 0, 0)) << "still shown after writing";

    QuarvoPtr<TYClass_DrawVarPicture> loaded = TY_Quarvo::CreateRoot<TYClass_DrawVarPicture>();
    // Writing leaves the position behind the data, so loading has to start again from the
    // beginning.
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    const TYClass_PictureDataSource* read = loaded->Picture()->PictureDataSource();
    EXPECT_EQ(read->PictureType(), gpt_empty);
    // Both no data object and an empty one count as no picture.
    EXPECT_TRUE(!read->PictureData() || read->PictureData()->Size() == 0);
    EXPECT_EQ(read->PictureSourceMacro(), red) << "how to choose the picture is kept";
}

TEST_F(DrawVarPicture, WithoutTheMapClassANewElementHasNoMapLayout)
{
    // TYClass_DrawVarPicture_Map_test.cpp registers a map layout of its own.
    TYClass_DrawVarPicture* without = NewElement();
    // Without a layout each of these calls must still answer: the pointers are null, and scaling
    // by 1000 gives the plain factor 1.
    EXPECT_EQ(without->GetRUZAMapLayout(), nullptr);
    EXPECT_EQ(without->RUZA_MapLayout(), nullptr);
    EXPECT_EQ(without->RUZA_GetMapInfo(), nullptr);
    EXPECT_EQ(without->RUZA_ScaleMap(1000), 1);
    EXPECT_EQ(without->RUZA_AddSingleFrame(), nullptr);
}

TEST_F(DrawVarPicture, OnThePortalNamesFromDataStayInsideTheAllowedFolders)
{
    QDir root(Dir.path());
    // The folders come first because WriteFile cannot save into one that does not exist.
    ASSERT_TRUE(root.mkpath(QStringLiteral("graphic")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("documents")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("private")));
    const QString inside = WriteFile(QStringLiteral("graphic/inside.png"), qRgb(255, 0, 0));
    WriteFile(QStringLiteral("documents/scan.png"), qRgb(255, 0, 0));
    const QString outside = WriteFile(QStringLiteral("private/secret.png"), qRgb(255, 0, 0));
    // The link's own path lies inside the graphic folder and only its target lies outside. A check
    // of the path as written would accept it, so this case needs the link to be resolved.
    ASSERT_TRUE(QFile::link(outside, Dir.filePath(QStringLiteral("graphic/link.png"))));
    // Only the folder of this name matters here; no site.ygf is written. Plain names such as
    // inside.png are looked up beside it.
    Graphic->FileName = Dir.filePath(QStringLiteral("graphic/site.ygf"));
    // A static setting, shared by all elements and not tied to this fixture. The ASSERT checks
    // that could leave the test early all stand before this line, so the reset at the end is
    // reached.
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
        // gpt_mcm means that a file was found and taken; with any other type the name counts as
        // not shown.
        EXPECT_EQ(source->PictureType() == gpt_mcm, c.Shown);
        // A refused name gives the same text as a missing file, with the name quoted as it was
        // entered. The message therefore does not tell whether private/secret.png exists.
        if (!c.Shown)
            EXPECT_EQ(element->GraphicADCs().ActProblem,
                      QStringLiteral("No image file with the name '%1' could be found.").arg(c.Name));
    }
    // Without this reset the folder would stay set for later tests in the same process, after the
    // temporary folder is gone.
    TYClass_DrawVarPicture::SetPortalDocumentFolder(QString());
    Graphic->Portal = false;
}

// Adds an archive to the base fixture: an element inside a frame that supplies project and
// database, and a cache holding that project's documents. The tests then change the macro, the
// archive or the frame's object and look at the resulting list.
class DrawVarPictureDocuments : public DrawVarPicture {
protected:
    DrawVarPictureDocuments()
        : Database(TY_Quarvo::CreateRoot<TYClass_Database>()),
          Cache(TY_Quarvo::CreateRoot<TYTest_DocumentsCache>())
    {
        // The graphic and the frame get plain pointers; the fixture's Cache and Database members
        // own the objects.
        Graphic->DocumentsCache = Cache.get();
        Database->FHasDocumentTables = true;
        Frame = Add<TYTest_Frame>();
        Frame->ProjectID = QStringLiteral("PRJ001");
        Frame->Database = Database.get();
        Element = Frame->AddChild<TYClass_DrawVarPicture>();
        TYClass_PictureDataSource* source = Element->Picture()->PictureDataSource();
        source->SetVarPictureSource(gvps_adc);
        source->SetPictureADCLink(gpadcl_project);
        // The key must match the frame's ProjectID: with the project link set above, documents
        // filed under another ID would not be found.
        TYTest_DocumentsCache::TOwner& owner =
            Cache->AddOwner(QStringLiteral("PRJ001"), QStringLiteral("PROJECT"));
        // The names differ in case from the macros used in the tests, \"Site photo\" against
        // \"site photo\" and \"plan\" against \"PLAN\", so finding them also shows that case is
        // ignored.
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
    // All cases share one element, so each CreateElementPictures must also clear what the last one
    // left: after %ADC_ID=17 has listed 17, \"missing\" has to end with an empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        Database->FHasDocumentTables = c.DocumentTables;
        Element->Picture()->PictureDataSource()->SetPictureSourceMacro(c.Macro);
        Element->CreateElementPictures();
        // The type stays gpt_adc even when no document was found; the empty list and the problem
        // text show the failure.
        EXPECT_EQ(Element->Picture()->PictureDataSource()->PictureType(), gpt_adc);
        EXPECT_EQ(Listed(), c.Listed);
        EXPECT_EQ(Element->CALC_GetPageCount(), 1);
        // The problem is read only after this call because choosing the page's document must not
        // replace an earlier, more basic message with \"No document with the name\".
        Element->PreparePictureElement();
        EXPECT_EQ(Element->GraphicADCs().ActProblem, c.Problem);
    }
}

TEST_F(DrawVarPictureDocuments, AChangeOfTheArchiveChoosesTheDocumentsAgain)
{
    Element->Picture()->PictureDataSource()->SetPictureSourceMacro(QStringLiteral("plan"));
    Element->CreateElementPictures();
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("17")});
    // The project now has document 21 in place of 17. The element has not been told, so its list
    // still shows 17 until it is notified.
    Cache->AddOwner(QStringLiteral("PRJ001"), QStringLiteral("PROJECT")).Documents = {
        {21, QStringLiteral("Plan")}};
    QuarvoPtr<TYClass_Database> other = TY_Quarvo::CreateRoot<TYClass_Database>();
    EXPECT_FALSE(Element->DOCUMENTS_ADCDataChanged(other.get())) << "another database";
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("17")});
    // True means that the element took the change as its own and chose again; the macro \"plan\"
    // now finds \"Plan\" with the ID 21.
    EXPECT_TRUE(Element->DOCUMENTS_ADCDataChanged(Database.get()));
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("21")}) << "names are found without regard to case";
    // A picture that is no archive document does not follow the archive.
    Element->Picture()->PictureDataSource()->SetVarPictureSource(gvps_BarCode);
    Element->CreateElementPictures();
    EXPECT_FALSE(Element->DOCUMENTS_ADCDataChanged(Database.get()));
}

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
    // A map is taken only if the type is gpt_adc and the whole macro reads \"map\" in any case;
    // \"Maps\" fails. The kind of the entry then decides the link, a folder giving
    // gpadcl_database.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        TYClass_DrawVarPicture* element = NewElement();
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->SetVarPictureSource(gvps_adc);
        source->SetPictureType(c.Type);
        source->SetPictureSourceMacro(c.Macro);
        EXPECT_EQ(element->RUZA_AssignMap(4711, c.Kind), c.Taken);
        // The new macro has the form that picks a document by its ID, so 4711 gives %ADC_ID=4711.
        // A refused map leaves the macro as it was.
        EXPECT_EQ(source->PictureSourceMacro(), c.Taken ? QStringLiteral("%ADC_ID=4711") : c.Macro);
        // The refused cases expect gpadcl_location, which the element had from the start. Their
        // kind is AdcTet_Project, so a link changed by mistake would show up as gpadcl_project.
        EXPECT_EQ(source->PictureADCLink(), c.Link);
    }
}

// Document services that give each document asked for by its ID.
class ReadingDocumentServices : public DatabaseTest::FakeDocumentServices {
public:
    // Carries just an ID and has no image, so it serves for checking lists and not for drawing.
    struct TReadItem : IADCGraphicDocumentItem {
        explicit TReadItem(qint32 AID) : ID(AID) {}
        // The word \"read\" sets these apart from the cache's documents, which Listed gives as
        // bare numbers.
        QString ADC_TYPE() const override { return QStringLiteral("read %1").arg(ID); }
        QImage* PreparedJPEGImage() override { return nullptr; }
        qint32 PicLogAngle() const override { return 0; }
        qint32 ID;
    };
    void DOCUMENTS_ReadDocumentItems(TYClass_Database& Database, const QList<qint32>& DocumentIDs,
                                     TY_Quarvo* Documents) override
    {
        // The base class records the call in Calls, which the test checks afterwards; without this
        // line that list would stay empty.
        FakeDocumentServices::DOCUMENTS_ReadDocumentItems(Database, DocumentIDs, Documents);
        // The target arrives as the general base type. Anything but a document list, null
        // included, fails the cast and gets no items.
        if (auto* list = dynamic_cast<TADCGraphicDocumentItems*>(Documents))
            for (qint32 id : DocumentIDs)
                list->Items.push_back(std::make_unique<TReadItem>(id));
    }
};

TEST_F(DrawVarPictureDocuments, TheRecordsOfAQueryNameDocumentsOfTheObjectsAndOfOtherOwners)
{
    // A location loaded into the frame, for the macro's translation.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
    s->GetDescription()->SetTab_Type(1);
    s->GetDescription()->SetIsMainTab(true);
    s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    type->CoreTableNames()->AddString(QStringLiteral("LOC"));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    // The definitions have to be complete by now, as the object is set up from them under its type
    // BOH.
    object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, QStringLiteral("BOH"), *defs);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    // The loaded object takes over ownership, so the local pointer must not be used after this
    // line.
    loaded->SetLoadedObject(std::move(object));
    Frame->Object = loaded.get();
    // The same ID as the result added below; it ties the query's records to the frame's object.
    Frame->ObjectIDs = QStringList{QStringLiteral("B1")};

    // The query's result for the frame's object, as a run left it.
    auto frameQuery = TY_Quarvo::CreateRoot<TYClass_YQFrameQuery>();
    auto query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    query->SetQueryType(yqsqt_UserSQL);
    Frame->FrameQuery = frameQuery.get();
    Frame->SourceQuery = query.get();
    // The result is put in place directly, so no SQL is run.
    TYClass_Table& result = *query->LoadedResults.AddResult(0, QStringLiteral("B1"))->ResultTable;
    result.TableStructure()->GetFieldDefs()->AddField(QStringLiteral("DOC"), QStringLiteral("C"), 40, 0);
    // The four records cover each outcome: PLAN finds document 17 by name, 99 is not among the
    // project's documents and must be read by ID, \"missing\" finds nothing, and 3 is the
    // project's own again.
    for (const char* doc : {"PLAN", "%ADC_ID=99", "missing", "%ADC_ID=3"})
        result.AppendRecord()->SetValue(0, QString::fromLatin1(doc));

    TYClass_PictureDataSource* source = Element->Picture()->PictureDataSource();
    // The placeholder is filled from the field DOC of each record, so one macro gives four names.
    source->SetPictureSourceMacro(QStringLiteral("$DOC$"));
    source->SetMacroDataSource(QStringLiteral("-> Documents"));
    // Not passed to anything here: its existence is what makes it the service in use, so it has to
    // be created before the pictures are.
    ReadingDocumentServices services;
    Element->CreateElementPictures();
    // The object's own documents in record order, then the other owners'
    // read by their IDs in one call; a name that is not found adds none.
    EXPECT_EQ(Listed(), QStringList({QStringLiteral("17"), QStringLiteral("3"), QStringLiteral("read 99")}));
    // Stops the test here if the number is wrong, because the next lines read Calls[0].
    ASSERT_EQ(services.Calls.size(), 1);
    EXPECT_EQ(services.Calls[0].Operation, QStringLiteral("DOCUMENTS_ReadDocumentItems"));
    EXPECT_EQ(services.Calls[0].Database, Database.get());
    EXPECT_EQ(Element->CALC_GetPageCount(), 3);
    EXPECT_EQ(source->PictureType(), gpt_adc);
}

TEST_F(DrawVarPictureDocuments, WithoutAQueryTheDataSourceOffersTheHeadTablesOfTheObjectsType)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // LOC and LOC2 have table type 1 and LAY has type 2, so LAY is the one that must be missing
    // from the tree.
    for (const auto& [name, tableType] : {std::pair{"LOC", 1}, {"LOC2", 1}, {"LAY", 2}}) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(name));
        s->GetDescription()->SetTab_Type(quint16(tableType));
        // Only LOC is the main table, yet LOC2 is expected as well: the table type decides what is
        // offered, not this flag.
        s->GetDescription()->SetIsMainTab(tableType == 1 && QLatin1String(name) == QLatin1String("LOC"));
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    }
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    for (const char* table : {"LOC", "LOC2", "LAY"})
        type->CoreTableNames()->AddString(QString::fromLatin1(table));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, QStringLiteral("BOH"), *defs);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    loaded->SetLoadedObject(std::move(object));
    // The frame gets an object but, unlike in the test before, no query, which makes the tree fall
    // back to the tables of the object's type.
    Frame->Object = loaded.get();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint;
    EXPECT_TRUE(Element->BuildParameterTree(Element->Picture()->PictureDataSource(), 1, hint, tree.get()));
    EXPECT_EQ(hint, GetResString(2715));
    QStringList tables;
    for (int i = 0; i < tree->GetItems()->Count(); ++i)
        tables << tree->GetItems()->Node(i)->Text().simplified();
    EXPECT_EQ(tables, (QStringList{QStringLiteral("LOC [LOC]"), QStringLiteral("LOC2 [LOC2]")}));
}

}  // namespace
