// A graphic page bound to an analysis result of a real kernel run (on
// SQLite): variable texts in the page's object frame show the result's
// general-data fields the analysis adds for graphics; the page is drawn for
// a person to look at and printed into a PDF whose text holds the values.
#include "geotech/frames/GeotechFramesDatabaseSupport.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace {

using namespace GeotechFramesTest;

// Joins the graphics class registrations to those of the geotechnical database, so that one test
// can run an analysis and draw a page of its result.
class TResultPageBase : public TGeotechDatabaseBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        TGeotechDatabaseBase::RegisterClasses();
        RegisterQuarvoClasses();
        RegisterGraphicElementTestClasses();
    }
};

// Graphic owns the frame and, through it, the texts; Loaded owns the result's object. The frame
// refers to Loaded and to db by bare pointers, which sets the order in which these may be
// destroyed.
class GeotechResultPage : public DatabaseTest::OnNewSQLiteFile<TResultPageBase> {
protected:
    void TearDown() override
    {
        // The page goes before the object its frame shows.
        Graphic.reset();
        Loaded.reset();
        DatabaseTest::OnNewSQLiteFile<TResultPageBase>::TearDown();
    }
    // The second result of a bearing run (φ′ 30°), prepared for graphics
    // and set in the page's frame; its class data.
    TYClass_MorvelO_AnalyseExecute* BindResult()
    {
        TYClass_MorvelO_AnalyseExecute* generator = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
        if (!ExecuteAnalyse(*db, *Access, *GeneratorObject, *generator, {}, {}).Completed) return nullptr;
        const QStringList results = ResultGUIDs(*generator);
        if (results.size() != 3) return nullptr;
        std::vector<TMorvelReadObject> read = QuarvoMorvelObjectAccess().ReadObjects(
            *db, Project, QStringLiteral("Y1GRANLY"), 811, 2, results[1]);
        if (read.empty()) return nullptr;
        auto* result = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(read.front().ClassData);
        // release() takes the object out of the read record, which would otherwise delete it when
        // this method returns. Loaded takes it over below, so the returned class data stay usable
        // while Loaded lives.
        auto* object = static_cast<TYClass_QuarvoObject*>(read.front().Object.release());
        // Has to run before the texts are evaluated, since it provides the fields that their
        // placeholders name.
        result->GObjectClassData_PrepareForGraphic(db.get(), QString());
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->SetLoadedObject(QuarvoPtr<TYClass_QuarvoObject>(object));
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        Frame = Graphic->AddElement<TYTest_Frame>();
        Frame->ObjectIDs = QStringList{QStringLiteral("ABC123")};
        Frame->Database = db.get();
        Frame->Object = Loaded.get();
        Frame->FirstObject = Loaded.get();
        return result;
    }
    TYClass_DrawVarText* AddText(const QString& Template, qint32 Y)
    {
        // Template keeps its $%NAME$ placeholders until the text is calculated or drawn. In tenths
        // of a millimetre the box starts at 100 and is 1900 wide, so it ends at 2000 of the page's
        // 2100. The test's Y values lie 140 apart, which leaves 50 between boxes 90 high.
        auto* text = Frame->AddChild<TYClass_DrawVarText>();
        text->SetElementPosition(100, Y, 1900, 90);
        text->TextO()->TextParams()->SetText(Template);
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(11);
        font->SetTransparent(true);
        Texts << text;
        return text;
    }
    void Draw(TQuarvoDC& Dc, const TWO_System& World, TYL_DestType Dest)
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        for (TYClass_DrawVarText* t : Texts)
            t->DrawToDevice(&Dc, nullptr, World, options);
    }

    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Graphic> Graphic;
    // Belongs to Graphic, as do the elements in Texts: none of these pointers may be used once
    // Graphic is reset.
    TYTest_Frame* Frame = nullptr;
    QList<TYClass_DrawVarText*> Texts;
};

// The page of 210 x 100 mm (tenths of millimetres; elements placed from the top).
constexpr int kPageWide = 2100;
constexpr int kPageHigh = 1000;

TEST_F(GeotechResultPage, APageBoundToAResultShowsItsFieldsOnScreenAndInThePdf)
{
    TYClass_MorvelO_AnalyseExecute* result = BindResult();
    ASSERT_NE(result, nullptr);
    PictureTest::UseTestFonts();
    TYClass_DrawVarText* title = AddText(QStringLiteral("$%ANALYSIS_TREE_NAME$"), 100);
    TYClass_DrawVarText* type = AddText(QStringLiteral("$%ANALYSISTYPENAME$, norm $%Verification$"), 240);
    TYClass_DrawVarText* ground = AddText(QStringLiteral("Ground model: $%GROUNDMODEL_NAME$"), 380);
    TYClass_DrawVarText* foundation =
        AddText(QStringLiteral("Foundation: $%FOUNDATION_NAME$ ($%FOUNDATIONTYPENAME$), "
                               "B = $%FOUNDATION_FDB$ $%FOUNDATION_FDB_UNIT$"),
                520);
    TYClass_DrawVarText* kernel =
        AddText(QStringLiteral("$%KERNELNAME$ $%KERNELVERSION$: $%EXECUTEMESSAGE$"), 660);
    // The recording device lets CalcDraw fill OutPutText without a picture, so the replaced text
    // is checked apart from painting.
    for (TYClass_DrawVarText* t : Texts) {
        TQuarvoRecordingDC dc;
        t->CalcDraw(dc);
    }
    EXPECT_EQ(title->OutPutText, result->TreeName());
    EXPECT_EQ(type->OutPutText, QStringLiteral("Bearing resistance (EN 1997-1 Annex D), norm DA2"));
    EXPECT_EQ(ground->OutPutText, QStringLiteral("Ground model: Demo ground"));
    // The number and its unit come from two fields: 2.00 from FOUNDATION_FDB and m from
    // FOUNDATION_FDB_UNIT.
    EXPECT_EQ(foundation->OutPutText, QStringLiteral("Foundation: Strip (Strip), B = 2.00 m"));
    EXPECT_EQ(kernel->OutPutText, QStringLiteral("quarvo-geotech-kernel 1.0: ") + result->ExecuteMessage());
    EXPECT_TRUE(Graphic->Exceptions.isEmpty()) << Graphic->Exceptions.join(u'\n').toStdString();

    // On the screen, for a person to look at.
    constexpr int dpi = 96;
    // An inch is 254 tenths of a millimetre: 2100 * 96 / 254 gives 793 pixels and 1000 * 96 / 254
    // gives 377, both cut to whole numbers.
    QImage picture(kPageWide * dpi / 254, kPageHigh * dpi / 254, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the white ground the count of dark pixels below
    // would mean nothing.
    picture.fill(Qt::white);
    {
        // The inner block ends the device's life, and with it the painting, before the pixels are
        // read.
        TQuarvoImageDC dc(picture);
        Draw(dc,
             TWO_System(0, kPageHigh, kPageWide, 0, 0, picture.height(), picture.width(), 0, false, UnFit),
             YLDT_Screen);
    }
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) ++inked;
    EXPECT_GT(inked, 500) << "the texts reached the page";
    // EXPECT_GT does not stop the test, so the picture is saved for a look even when too little
    // ink was found.
    PictureTest::SaveScreenshotPicture(picture, QStringLiteral("geotech-result-page"));

    // Printed: the PDF's text holds the values.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        constexpr int printDpi = 300;
        TQuarvoPdfDC dc(pdf, QSizeF(kPageWide / 10.0, kPageHigh / 10.0), printDpi);
        // The same world rectangle as on the screen, now mapped to 2480 by 1181 dots.
        Draw(dc,
             TWO_System(0, kPageHigh, kPageWide, 0, 0, kPageHigh * printDpi / 254, kPageWide * printDpi / 254,
                        0, false, UnFit),
             YLDT_Printer);
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    // A null string means that the text could not be extracted, and reason says why: a failure
    // under CI, a skip elsewhere. An empty string that is not null goes on and fails at the
    // comparisons.
    if (read.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // Compatibility normalization splits a ligature, such as one character for fi, into the plain
    // letters the expected texts use.
    QString text = read.normalized(QString::NormalizationForm_KC);
    // Extraction can space or break words differently, so white space is dropped on both sides: "B
    // = 2.00 m" on the page is compared as "B=2.00m".
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString& expected : {result->TreeName(), QStringLiteral("DemoGround"),
                                    QStringLiteral("B=2.00m"), QStringLiteral("normDA2")}) {
        QString bare = expected;
        bare.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(text.contains(bare, Qt::CaseInsensitive))
            << bare.toStdString() << " in: " << read.toStdString();
    }
}

}  // namespace
