// The variable text and the variable picture on real data: a location
// loaded from the database of the system under test (SQLite in the plain
// run, every database server of the test set-up in the server suites) sits
// in a test frame with a user-SQL query of its layers; a variable text shows
// the location's general data and the query's first record, the condition
// links pick the link of that record, and the texts are drawn into a
// picture; a variable picture shows one file per record, one per page.
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/testsupport/FramedLocationTest.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Runs the variable text and the variable picture against a real database, from freshly filled
// tables through a query to the finished pixels. The fixture creates one location with three
// layers and gives the test frame a query runner and a source query. Both tests then hang elements
// under that frame and change Frame->SourceQuery to decide what the elements read. The frame holds
// plain pointers only, so the fixture owns the query objects for the whole test. The environment
// registered here is set up by the test framework before the first test runs.
const auto* const VarTextServers = testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Borehole type "BH": general data BHLOC with the long name, layers BHLAY.
class VarTextOnDataBase : public DatabaseTest::FramedLocationTestBase {
protected:
    void InstallService() override
    {
        FramedLocationTestBase::InstallService();
        RegisterQuarvoQueryDatabaseServices();
    }
    void RemoveService() override
    {
        FramedLocationTestBase::RemoveService();
        UnregisterQuarvoQueryDatabaseServices();
    }
    void DescribeTables() override
    {
        Structure("BHLOC", 1, {"LONGNAME"}, true);
        Structure("BHLAY", 2, {"DEPTH", "SOIL"});
    }
    void CreateTables() override
    {
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, LONGNAME VARCHAR(40))"));
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLAY (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, DEPTH VARCHAR(10), SOIL VARCHAR(10))"));
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_BHLOC VALUES ('ABC123', 42, 1, 'Well 42')"));
        // The rows go in by rising record number while the query Layers sorts by RECID downwards,
        // so its result reads Gravel, Sand, Clay. Both tests rely on that order; DEPTH is a text
        // column and takes no part in it.
        const struct {
            int Rec;
            const char* Depth;
            const char* Soil;
        } layers[] = {{1, "4.0", "Clay"}, {2, "1.5", "Sand"}, {3, "7.0", "Gravel"}};
        for (const auto& l : layers)
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOC_BHLAY VALUES ('ABC123', 42, :R, :D, :S)"),
                {{QStringLiteral("R"), l.Rec},
                 {QStringLiteral("D"), QLatin1String(l.Depth)},
                 {QStringLiteral("S"), QLatin1String(l.Soil)}});
    }
    void SetUp() override
    {
        // The base has to run first: Frame, which the last two lines of this method fill, is not
        // created here.
        FramedLocationTestBase::SetUp();
        Queries = TY_Quarvo::CreateRoot<TYClass_YQFrameQueries>();
        Runner = TY_Quarvo::CreateRoot<TYClass_YQFrameQuery>();
        // The new query belongs to the collection in Queries; Layers is a plain pointer into it
        // and is valid only as long as Queries lives.
        Layers = Queries->Queries()->AddQuery();
        Layers->SetQueryName(QStringLiteral("Layers"));
        Layers->SetQueryType(yqsqt_UserSQL);
        // The macro stands inside SQL quotes because its value goes into the statement as text,
        // here giving PRJ_ID = 'ABC123'. The descending RECID makes layer 3, Gravel, the first
        // record.
        Layers->UserSQL()->SetSQL(QStringLiteral("SELECT PRJ_ID, LOCID, DEPTH, SOIL FROM QUARVO_LOC_BHLAY "
                                                 "WHERE PRJ_ID = '$PRJID$' ORDER BY RECID DESC"));
        Frame->FrameQuery = Runner.get();
        Frame->SourceQuery = Layers;
    }
    void TearDown() override
    {
        // The graphic goes before the queries its frame points to.
        Graphic.reset();
        Loaded.reset();
        Runner.reset();
        Queries.reset();
        FramedLocationTestBase::TearDown();
    }
    // Adds a text to the frame at height Y and links it to the frame's query. The text is not
    // calculated yet, so OutPutText is meaningful only after CalcDraw. The frame owns the element;
    // callers keep a plain pointer.
    TYClass_DrawVarText* AddText(const QString& Template, qint32 Y)
    {
        auto* text = Frame->AddChild<TYClass_DrawVarText>();
        text->SetElementPosition(100, Y, 1800, 150);
        text->TextO()->TextParams()->SetText(Template);
        text->GraphicObjectLink()->SetQueryName(QStringLiteral("-> Layers"));
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(14);
        font->SetTransparent(true);
        return text;
    }

    QuarvoPtr<TYClass_YQFrameQueries> Queries;
    QuarvoPtr<TYClass_YQFrameQuery> Runner;
    TYClass_YQSingleQuery* Layers = nullptr;
};

class GraphicsElementsSystemsVarText : public DatabaseTest::OnSystemUnderTest<VarTextOnDataBase> {};

TEST_F(GraphicsElementsSystemsVarText, ShowsGeneralDataAndTheFirstRecordAndPicksItsLink)
{
    ASSERT_NE(Loaded->LoadedObject(), nullptr);
    TYClass_DrawVarText* title = AddText(QStringLiteral("Borehole $LONGNAME$"), 100);
    TYClass_DrawVarText* layer = AddText(QStringLiteral("$LONGNAME$: $SOIL$ to $DEPTH$ m"), 300);
    // The recording device takes the drawing commands of the calculation, so the output text can
    // be checked without any picture.
    auto calc = [](TYClass_DrawVarText& T) {
        TQuarvoRecordingDC dc;
        T.CalcDraw(dc);
    };
    calc(*title);
    calc(*layer);
    EXPECT_EQ(title->OutPutText, QStringLiteral("Borehole Well 42"));
    // The query's first record: the layer with the highest record number.
    EXPECT_EQ(layer->OutPutText, QStringLiteral("Well 42: Gravel to 7.0 m"));
    EXPECT_TRUE(Graphic->Exceptions.isEmpty()) << Graphic->Exceptions.join(QLatin1Char('\n')).toStdString();

    // A query that fails leaves its macros and goes to the graphic's exceptions; the drawing goes on.
    TYClass_YQSingleQuery* broken = Queries->Queries()->AddQuery();
    // The name differs from the one AddText writes into the object link. The failing text still
    // says "-> Layers", yet it reads this query, because the frame's SourceQuery decides.
    broken->SetQueryName(QStringLiteral("Broken"));
    broken->SetQueryType(yqsqt_UserSQL);
    broken->UserSQL()->SetSQL(QStringLiteral("SELECT PRJ_ID, SOIL FROM QUARVO_LOC_NOSUCHTABLE"));
    Frame->SourceQuery = broken;
    TYClass_DrawVarText* failing = AddText(QStringLiteral("$LONGNAME$ / $SOIL$"), 500);
    EXPECT_NO_THROW(calc(*failing));
    // $LONGNAME$ comes from the object's general data and is filled although the query failed;
    // $SOIL$ could only come from the query and stays as written.
    EXPECT_EQ(failing->OutPutText, QStringLiteral("Well 42 / $SOIL$"));
    // The list was checked to be empty before this query ran, so an entry can only come from the
    // failure.
    EXPECT_FALSE(Graphic->Exceptions.isEmpty());
    // Needed before the next block, which asks the frame for the result of Layers again.
    Frame->SourceQuery = Layers;

    // The condition links on that record.
    TLoadedSingleQueryResult* result =
        layer->DATA_FrameQueryResultNeeded(*Layers, 0, QStringLiteral("ABC1230042???000"), nullptr, false);
    // Both checks stop the test on failure, since the record and the structure are read through
    // this pointer further down.
    ASSERT_NE(result, nullptr);
    ASSERT_GT(result->ResultTable->RecordCount(), 0);
    TYClass_YLConditionLinks* links = layer->ConditionLinks();
    // Appends a link that applies when Condition holds for the record. The URL is a template too,
    // filled from the same record when the link parameters are built.
    auto addLink = [&](const QString& Condition, const QString& URL) {
        auto* link = links->AddClassToCollection<TYClass_YLConditionLink>();
        link->SetConditionLinkType(tcl_recordcondition);
        link->SetCondition(Condition);
        link->YLLink()->SetLinkType(ylinkt_GoToURL);
        link->YLLink()->LinkGoToURL()->SetURLMacro(URL);
        return link;
    };
    // The clay link comes first on purpose: the first record is Gravel, so the search has to pass
    // over a condition that is false before it reaches the one that holds.
    addLink(QStringLiteral("$SOIL$ = 'Clay'"), QStringLiteral("https://example.org/clay"));
    TYClass_YLConditionLink* gravel =
        addLink(QStringLiteral("$SOIL$ LIKE 'Gr%'"), QStringLiteral("$SOIL$.html"));
    const TYClass_Record* first = result->ResultTable->GetRecord(0);
    const TYClass_TableStructure* structure = result->ResultTable->GetTableStructure();
    EXPECT_EQ(links->FindTrueCondition(layer->OutPutText, first, structure, 1), gravel);
    auto params = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
    // The matching record fills the URL template, so $SOIL$.html becomes Gravel.html.
    ASSERT_TRUE(
        gravel->YLLink()->GetLinkParams(*params, QString(), Loaded->LoadedObject(), first, structure));
    EXPECT_EQ(params->URLParams(), QStringLiteral("Gravel.html"));

    // The two texts drawn, for a person to look at.
    QImage picture(600, 160, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        TQuarvoImageDC dc(picture);
        // The world of 2000 by 500 units maps to 600 by 160 pixels. The title covers y 100 to 250
        // and the layer text 300 to 450, so both lie inside.
        const TWO_System world(0, 500, 2000, 0, 0, 160, 600, 0, false, UnFit);
        title->DrawToDevice(&dc, nullptr, world, TYL_DrawOptions());
        layer->DrawToDevice(&dc, nullptr, world, TYL_DrawOptions());
    }
    // Counts dark pixels on the white ground. The limit of 200 out of 96000 only tells drawn text
    // from an empty picture; the comparison with the stored picture checks the shapes.
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) ++inked;
    EXPECT_GT(inked, 200) << "the texts reached the picture";
    PictureTest::SaveScreenshotPicture(picture, QStringLiteral("graphics-variable-text"));
    // The returned text describes the difference and is empty when the pictures agree within the
    // text tolerance.
    const QString failure = PictureTest::CheckPicture(
        picture, QStringLiteral(QUARVO_TESTDATA "/pictures"), QStringLiteral("graphics-variable-text"),
        PictureTest::kTextTolerance,
        QStringLiteral(
            "the title and the layer text of the location drawn onto a 600 x 160 image at 96 dpi"));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

TEST_F(GraphicsElementsSystemsVarText, AVariablePictureShowsOneFileOfEachRecordPerPage)
{
    ASSERT_NE(Loaded->LoadedObject(), nullptr);
    QTemporaryDir dir;
    // Listed in the order of the query result, not of the inserted rows, because files[page - 1]
    // is later used to look up the expected colour.
    const struct {
        const char* Soil;
        QRgb Colour;
    } files[] = {{"Gravel", qRgb(200, 0, 0)}, {"Sand", qRgb(0, 160, 0)}, {"Clay", qRgb(0, 0, 200)}};
    for (const auto& f : files) {
        QImage image(20, 10, QImage::Format_RGB32);
        // One plain colour per file lets a single pixel tell which file was drawn, and PNG stores
        // it without loss, so the colours can be compared exactly.
        image.fill(f.Colour);
        ASSERT_TRUE(image.save(dir.filePath(QString::fromLatin1(f.Soil) + QStringLiteral(".png"))));
    }
    auto* picture = Frame->AddChild<TYClass_DrawVarPicture>();
    picture->SetElementPosition(100, 100, 200, 100);
    TYClass_PictureDataSource* source = picture->Picture()->PictureDataSource();
    source->SetVarPictureSource(gvps_file);
    // The macro is filled once per record, giving the paths of Gravel.png, Sand.png and Clay.png
    // in the temporary folder.
    source->SetPictureSourceMacro(dir.filePath(QStringLiteral("$SOIL$.png")));
    source->SetMacroDataSource(QStringLiteral("-> Layers"));
    // Has to follow the settings of the source: it runs the query and builds one picture per
    // record, which the page count and the drawing then use.
    picture->CreateElementPictures();
    ASSERT_EQ(picture->GraphicADCs().ADCList.size(), 3u) << picture->GraphicADCs().ActProblem.toStdString();
    EXPECT_EQ(picture->CALC_GetPageCount(), 3);
    // The query's records in its order: the layers by record number downwards.
    for (qint32 page : {2, 1, 3}) {
        SCOPED_TRACE(page);
        Graphic->GraphicPage()->PageInformation.CurrentPage = page;
        TQuarvoImageDC dc(QSize(400, 300), 96);
        picture->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), TYL_DrawOptions());
        EXPECT_TRUE(picture->LastDrawOK) << picture->GraphicADCs().ActProblem.toStdString();
        EXPECT_EQ(dc.Finish().pixel(200, 150), files[page - 1].Colour);
    }

    // A query without records leaves the element empty with its problem.
    TYClass_YQSingleQuery* none = Queries->Queries()->AddQuery();
    none->SetQueryName(QStringLiteral("NoLayers"));
    none->SetQueryType(yqsqt_UserSQL);
    // The table exists but holds only location 42, so the query succeeds with zero records; this
    // is a different case from a query that fails.
    none->UserSQL()->SetSQL(QStringLiteral("SELECT PRJ_ID, SOIL FROM QUARVO_LOC_BHLAY WHERE LOCID = -1"));
    Frame->SourceQuery = none;
    source->SetMacroDataSource(QStringLiteral("-> NoLayers"));
    picture->CreateElementPictures();
    // The three pictures of the earlier call must be gone, not kept beside the problem text.
    EXPECT_TRUE(picture->GraphicADCs().ADCList.empty());
    EXPECT_EQ(picture->GraphicADCs().ActProblem,
              QStringLiteral("The query used as data source has no results."));
    EXPECT_EQ(source->PictureType(), gpt_empty);
    Frame->SourceQuery = Layers;
}

}  // namespace
