// Fill-pattern graphics: the tile and its drawing become a vector sign and
// its ASCII definition; the preview library of each document, its shapes.
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/Quarvo_GraphicPictureDocuments.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/element/IQuarvoGraphicPictureDocuments.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The tile rectangle goes on the first layer, the pattern's lines on the second, and the shapes
// that show the finished pattern on the third.
const QString kTile = QStringLiteral("fill pattern rectangle");
const QString kDrawing = QStringLiteral("fill pattern symbols");
const QString kPreview = QStringLiteral("fill pattern preview");

// Keeps the notifications as code and argument pairs in the order they arrive, so a test can
// compare the whole sequence and thereby also their number.
struct TRedrawSink : IQuarvoGraphicWindowSink {
    void notify(qint32 Code, qint64 Argument) override { Calls.emplace_back(Code, Argument); }
    std::vector<std::pair<qint32, qint64>> Calls;
};

class FillPatterns : public ::testing::Test {
protected:
    FillPatterns()
    {
        // The members declared at the end of the class are constructed before this body runs, so
        // Registry is in place for the registrations and Tree has a folder to write to.
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();

        // The default sign library the registry needs, and a symbol library
        // with a symbol 5: a diagonal, a filled quarter, a polyline,
        // a circle inside the tile and a filled one that reaches over its
        // right edge once the symbol covers the tile.
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        signs->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                               QStringLiteral("QUARDEF"), line, 0);
        signs->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SGN")));
        // Set back to 0 so the symbol text is parsed from its own start, whatever the first parse
        // left in the variable.
        line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        symbols->CreateFromASCII({QStringLiteral("[Tile#5]"), QStringLiteral("Line=0,0,100,100"),
                                  QStringLiteral("FullRectangle=0,0,50,50"),
                                  QStringLiteral("PolyLine=0,0,50,100,100,0"),
                                  QStringLiteral("Circle=50,50,10"), QStringLiteral("FullCircle=50,50,30")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SYM")));
        // Created after both library files are saved, since the registries are given the folder
        // that holds them.
        CreateQuarvoSgnReg(Tree.Path(QStringLiteral("SYSLIB")), QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
        // The counter is shared by all documents of the process. Reset here, it gives a test's
        // first document session 1 and its second session 2, which makes library names such as
        // $MS00001 predictable.
        TYClass_Graphic::SetSessionIDCounter(0);
    }
    ~FillPatterns() override
    {
        // The documents are locals of the test body and are gone by now. That order matters,
        // because a document that is freed takes its preview library out of the sign registry.
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
    }

    // A fill-pattern document: the 200 x 100 tile at (1000, 1000).
    static QuarvoPtr<TYClass_Graphic> PatternDoc(bool WithPreview)
    {
        QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetDescription(QStringLiteral("Hatch"));
        // Position and size, not two corners: the tile spans x 1000 to 1200 and y 1000 to 1100.
        doc->OBJECTS_AddRectangle(nullptr, 1000, 1000, 200, 100, Layer(*doc, kTile), nullptr);
        // Called for its effect: the layer has to exist, even empty, for the document to count as
        // a fill pattern. Without the preview layer, which is optional, SIG_Change registers no
        // library.
        Layer(*doc, kDrawing);
        if (WithPreview) Layer(*doc, kPreview);
        return doc;
    }
    static quint8 Layer(TYClass_Graphic& Doc, const QString& Name)
    {
        // A missing layer is made on the first call, and later calls with the same name find it
        // again. Tests can therefore ask for a layer wherever they need its number.
        return quint8(Doc.GraphicLayers()->LayerNeeded(Name, true, false)->Number());
    }
    static QStringList Commands(const TYClass_BasicSign& Sign, bool Fill)
    {
        QStringList out;
        // Outline and filled commands are kept in separate lists, and Fill picks one. Each command
        // becomes its type, a colon and its points, so a line of type 3 from 0,0 to 20,10 reads
        // "3:0,0 20,10".
        const TYClass_BasicDrawCommands* list = Sign.GetCommands(0, Fill);
        for (int i = 0; i < list->Count(); ++i) {
            const TYClass_BasicDrawCommand* c = list->CommandAt(i);
            QStringList pts;
            for (int p = 0; p < c->Points()->Count(); ++p)
                pts.append(QStringLiteral("%1,%2").arg(c->Points()->GetX(p)).arg(c->Points()->GetY(p)));
            out.append(QString::number(c->CommandType()) + u':' + pts.join(u' '));
        }
        return out;
    }

    // Has to stand before Store, whose initialiser already asks it for a path; members are
    // constructed in the order of their declaration.
    ConfigTest::TempTree Tree;
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(FillPatterns, BothLayersAndATileRectangleMakeAFillPatternGraphic)
{
    struct Case {
        bool Tile, Drawing, Rectangle, IsSign;
    };
    // The third row separates the two questions: both layers without a rectangle count as a sign
    // graphic, yet no sign can be made from it.
    for (const Case& c : {Case{true, false, true, false}, Case{false, true, false, false},
                          Case{true, true, false, true}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.Tile << c.Drawing << c.Rectangle);
        QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        if (c.Tile) {
            const quint8 layer = Layer(*doc, kTile);
            // The tile is a top-level rectangle: a line on its layer is none.
            doc->OBJECTS_AddLine(nullptr, 0, 0, 100, 100, layer, nullptr);
            if (c.Rectangle) doc->OBJECTS_AddRectangle(nullptr, 0, 0, 100, 100, layer, nullptr);
        }
        if (c.Drawing) Layer(*doc, kDrawing);
        // Depends on the two layers alone, so the missing rectangle of the third row makes no
        // difference here.
        EXPECT_EQ(GraphicOperations(*doc).IsSignGraphic(), c.IsSign);
        QStringList ascii;
        QuarvoPtr<TYClass_BasicSign> sign = GraphicOperations(*doc).CreateSignFromGraphic(ascii);
        // The sign takes its size and origin from the rectangle, so without one the result is null
        // even though IsSignGraphic says yes.
        EXPECT_EQ(sign != nullptr, c.IsSign && c.Rectangle);
        // Text and sign come together: where no sign is made, the caller's list gets no lines
        // either.
        EXPECT_EQ(ascii.isEmpty(), !sign);
    }
}

TEST_F(FillPatterns, LinesInsideTheTileBecomeTheSignsOutlineInTileUnits)
{
    QuarvoPtr<TYClass_Graphic> doc = PatternDoc(false);
    const quint8 drawing = Layer(*doc, kDrawing);
    // A line takes a start and an extent, so this one ends at 1200,1100. In the sign each point is
    // taken relative to the tile's corner and divided by ten, which gives 0,0 to 20,10.
    doc->OBJECTS_AddLine(nullptr, 1000, 1000, 200, 100, drawing, nullptr);   // the diagonal
    // Runs from 1000,1100 up to 1200,1000, in tile units from 0,10 to 20,0. The result lists the
    // end with the smaller y first, hence "Line=20,0,0,10".
    doc->OBJECTS_AddLine(nullptr, 1000, 1100, 200, -100, drawing, nullptr);  // rising: kept from its top
    // Its start would be at -1 in tile units. The line is dropped whole and not cut at the edge,
    // although its other end, 1090,1050, lies inside.
    doc->OBJECTS_AddLine(nullptr, 990, 1000, 100, 50, drawing, nullptr);     // starts left of the tile
    // Ends at x 1250, beyond the tile's right edge at 1200, and is dropped whole as well.
    doc->OBJECTS_AddLine(nullptr, 1100, 1050, 150, 0, drawing, nullptr);     // ends right of it
    doc->OBJECTS_AddLine(nullptr, 1000, 1100, 200, 0, 1, nullptr);           // another layer
    auto* group = static_cast<TYClass_GraphicGroup*>(
        doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>());
    // The child below has the same geometry as the line on layer 1 above. The single
    // "Line=0,10,20,10" in the result thus shows that groups are searched and that the other layer
    // is ignored.
    group->GetBasic()->SetLayer(drawing);
    doc->OBJECTS_AddLine(group->GroupObjects(), 1000, 1100, 200, 0, drawing, nullptr);

    // Starts with an entry of its own to show that the definition is appended and the caller's
    // earlier lines stay.
    QStringList ascii{QStringLiteral("kept")};
    QuarvoPtr<TYClass_BasicSign> sign = GraphicOperations(*doc).CreateSignFromGraphic(ascii);
    ASSERT_NE(sign, nullptr);
    // The heading joins the document's description with the tile's size in sign units: 200 x 100
    // divided by ten is 20 x 10.
    EXPECT_EQ(ascii, (QStringList{"kept", "Hatch[20,10]", "Symbol1:", "Line=0,0,20,10", "Line=20,0,0,10",
                                  "Line=0,10,20,10"}));
    EXPECT_EQ(sign->SignNumber(), 1);
    EXPECT_EQ(sign->SignName(), QStringLiteral("Signatur"));
    EXPECT_EQ(sign->SignType(), SgnWA);
    EXPECT_EQ(sign->SignHWide(), 20);
    EXPECT_EQ(sign->SignVWide(), 10);
    // The commands in their normal form: the first point the upper one.
    EXPECT_EQ(Commands(*sign, false), (QStringList{"3:0,0 20,10", "3:20,0 0,10", "3:0,10 20,10"}));
    // Plain lines belong to the outline list, so the filled list exists but holds nothing.
    EXPECT_TRUE(Commands(*sign, true).isEmpty());
}

TEST_F(FillPatterns, ASymbolsCommandsOffTheTileAreLeftOutAndItsOthersKept)
{
    QuarvoPtr<TYClass_Graphic> doc = PatternDoc(false);
    const quint8 drawing = Layer(*doc, kDrawing);
    QuarvoPtr<TYClass_GraphicSymbol> style = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    style->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
    // Symbol 5 of the library the fixture saved. Its five commands are the input, and four of them
    // are expected to survive.
    style->SymbolDefs()->SetIndex(5);
    // Centred on the tile and as large: symbol units 0..100 cover it.
    doc->OBJECTS_AddSymbol(nullptr, 1100, 1050, 200, 100, drawing, style.get());
    // Not loaded: left out.
    style->SymbolDefs()->SetSymbTab(QStringLiteral("NONE"));
    // The same style object is changed and used again, so the result below holds only if the first
    // symbol kept QUARDEF when it was added.
    doc->OBJECTS_AddSymbol(nullptr, 1100, 1050, 200, 100, drawing, style.get());

    QStringList ascii;
    QuarvoPtr<TYClass_BasicSign> sign = GraphicOperations(*doc).CreateSignFromGraphic(ascii);
    ASSERT_NE(sign, nullptr);
    // Symbol units shrink by 0.2 across and 0.1 down: the polyline's 50,100 becomes 10,10. Radii
    // follow the horizontal factor, so 10 becomes 2 and 30 becomes 6. The filled circle then
    // reaches from y -1 to 11 and is left out, while the commands beside it stay. Outline commands
    // are written first, which moves the rectangle to the end.
    EXPECT_EQ(ascii, (QStringList{"Hatch[20,10]", "Symbol1:", "Line=0,0,20,10", "PolyLine=0,0, 10,10, 20,0",
                                  "Circle=10,5,2", "FullRectangle=0,0,10,5"}))
        << "the filled circle of radius 6 around y 5 leaves the 10 high tile";
    // The same split as in the text: three outline commands here, the filled rectangle in the
    // other list.
    EXPECT_EQ(Commands(*sign, false), (QStringList{"3:0,0 20,10", "4:0,0 10,10 20,0", "8:10,5 2,2"}));
    EXPECT_EQ(Commands(*sign, true), (QStringList{"2:0,0 10,5"}));
}

TEST_F(FillPatterns, EachDocumentsPreviewLibraryIsItsOwnAndGoesWithIt)
{
    QuarvoPtr<TYClass_Graphic> first = PatternDoc(true);
    QuarvoPtr<TYClass_Graphic> second = PatternDoc(true);
    ASSERT_EQ(first->SessionID(), 1);
    ASSERT_EQ(second->SessionID(), 2);
    const quint8 preview = Layer(*first, kPreview);
    // Only the first document gets a pattern line; the second has an empty drawing layer and still
    // gets a library of its own.
    first->OBJECTS_AddLine(nullptr, 1000, 1000, 200, 100, Layer(*first, kDrawing), nullptr);
    TYClass_GraphicElementar* shape =
        first->OBJECTS_AddRectangle(nullptr, 0, 3000, 500, 400, preview, nullptr);
    auto* group = static_cast<TYClass_GraphicGroup*>(
        first->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>());
    // Group and child are both on the preview layer, so the change has to reach shapes below the
    // top level.
    group->GetBasic()->SetLayer(preview);
    TYClass_GraphicElementar* inGroup =
        first->OBJECTS_AddRectangle(group->GroupObjects(), 600, 3000, 100, 100, preview, nullptr);
    // Same kind of shape on another layer: its fill has to stay as it was.
    TYClass_GraphicElementar* elsewhere = first->OBJECTS_AddRectangle(nullptr, 0, 0, 100, 100, 1, nullptr);
    // A line on the preview layer has no fill style at all, so the change has to pass over it
    // without touching a null style.
    TYClass_GraphicElementar* line = first->OBJECTS_AddLine(nullptr, 0, 3500, 100, 0, preview, nullptr);
    TRedrawSink sink;
    first->SetWindowSink(&sink);

    GraphicOperations(*first).SIG_Change();
    GraphicOperations(*second).SIG_Change();
    TSGN_SgnReg* registry = QuarvoSgnReg();
    // The name is built from the session number, padded to five digits: session 1 gives $MS00001
    // and session 2 gives $MS00002.
    const TYClass_SignLib* lib = registry->FindSignLib(QStringLiteral("$MS00001"));
    ASSERT_NE(lib, nullptr);
    ASSERT_NE(registry->FindSignLib(QStringLiteral("$MS00002")), nullptr);
    EXPECT_EQ(lib->DisplayName(), QStringLiteral("$MS00001"));
    // An assertion that ends the test, because the next line dereferences the sign with number 1.
    ASSERT_EQ(lib->SignCount(), 1);
    EXPECT_EQ(Commands(*lib->GetSignByNumber(1), false), QStringList{"3:0,0 20,10"});
    EXPECT_EQ(registry->GetSignTypeByNumber(QStringLiteral("$MS00001"), 1), SgnWA);

    // Both shapes point to the library by name and to sign 1 in it, so they hold no copy of the
    // pattern that would have to be renewed.
    for (TYClass_GraphicElementar* e : {shape, inGroup}) {
        const TYClass_MergedSign* defs = e->GetSignOutLine()->GetSign()->SignDefs();
        EXPECT_EQ(defs->SignTab(), QStringLiteral("$MS00001"));
        EXPECT_EQ(defs->SignType(), FTYL_Vector);
        EXPECT_EQ(defs->MainSign1()->Index(), 1);
        EXPECT_EQ(defs->MainSign1()->Intensity(), 1);
    }
    EXPECT_NE(elsewhere->GetSignOutLine()->GetSign()->SignDefs()->SignTab(), QStringLiteral("$MS00001"));
    EXPECT_EQ(line->GetSignOutLine(), nullptr);
    // The union of the two changed shapes: 0 to 500 by 3000 to 3400, and 600 to 700 by 3000 to
    // 3100. The line at y 3500 and the shape at 0,0 do not widen it.
    EXPECT_EQ(first->NewUpdateRect(), (TIntRect{0, 3000, 700, 3400}));
    // Lets queued events run before the calls are compared. Two shapes changed, yet exactly one
    // notification is expected.
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.Calls, (std::vector<std::pair<qint32, qint64>>{{16, 1}}));

    // Every change replaces the library under the same name.
    GraphicOperations(*first).SIG_Change();
    // Still one sign after the second change: the new library takes the place of the old one and
    // nothing piles up in it.
    EXPECT_EQ(registry->FindSignLib(QStringLiteral("$MS00001"))->SignCount(), 1);

    // A third document whose 16-bit session number repeats the second's
    // takes the next free name; freeing a document frees its library.
    TYClass_Graphic::SetSessionIDCounter(1);
    // With the counter at 1 the next document gets session 2 again while the second document is
    // alive and holds $MS00002, so the name has to move on to $MS00003.
    QuarvoPtr<TYClass_Graphic> third = PatternDoc(true);
    ASSERT_EQ(third->SessionID(), 2);
    GraphicOperations(*third).SIG_Change();
    EXPECT_EQ(third->PreviewSignLibraryName(), QStringLiteral("$MS00003"));
    EXPECT_NE(registry->FindSignLib(QStringLiteral("$MS00003")), nullptr);
    // Frees the document while the registry lives on. Its library has to vanish, and the library
    // of the second document has to stay.
    first.reset();
    EXPECT_EQ(registry->FindSignLib(QStringLiteral("$MS00001")), nullptr);
    EXPECT_NE(registry->FindSignLib(QStringLiteral("$MS00002")), nullptr);
}

// A picture on the preview layer that shows a small graphic: the graphic's
// shapes, on whatever layer, take the pattern too; a picture elsewhere
// gives none.
TEST_F(FillPatterns, APictureOfAGraphicOnThePreviewLayerShowsThePatternInItsShapes)
{
    // The picture documents are set for the whole program, so the earlier setting is kept here and
    // put back at the end of the test.
    const IQuarvoGraphicPictureDocuments* before = QuarvoGraphicPictureDocuments();
    InstallQuarvoGraphicPictureDocuments();
    QuarvoPtr<TYClass_Graphic> shown = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    // Layer 2 of the inner graphic: its layers need not match those of the document that shows it,
    // since the picture's own layer decides.
    shown->OBJECTS_AddRectangle(nullptr, 100, 100, 400, 300, 2, nullptr);
    const QByteArray bytes = QuarvoStreamBytes(*shown);

    QuarvoPtr<TYClass_Graphic> doc = PatternDoc(true);
    doc->OBJECTS_AddLine(nullptr, 1000, 1000, 200, 100, Layer(*doc, kDrawing), nullptr);
    const quint8 preview = Layer(*doc, kPreview);
    auto picture = [&](quint8 OnLayer) {
        // The element belongs to the document, so the source returned from here is valid as long
        // as doc lives.
        auto* element = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawPicture>();
        element->GetBasic()->SetLayer(OnLayer);
        element->SetElementPosition(0, 3000, 1000, 800);
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->PictureDataNeeded().SetBytes(bytes);
        source->SetPictureType(gpt_quarvo);
        // Comes after the bytes and the type, which it needs to build the graphic inside the
        // picture.
        source->PreparePictureClass();
        return source;
    };
    // Both pictures show the same bytes, so the layer they lie on is the one difference between
    // them.
    TYClass_PictureDataSource* onPreview = picture(preview);
    TYClass_PictureDataSource* elsewhere = picture(1);
    ASSERT_TRUE(onPreview->IsQuarvoGraphic());
    ASSERT_TRUE(elsewhere->IsQuarvoGraphic());
    GraphicOperations(*doc).SIG_Change();
    auto signTab = [](const TYClass_PictureDataSource* Source) {
        auto* inner = dynamic_cast<TYClass_Graphic*>(Source->GetQuarvoGraphic()->DocumentObject());
        auto* rect =
            inner ? dynamic_cast<TYClass_GraphicElementar*>(inner->GraphicObjects()->At(0)) : nullptr;
        return rect && rect->GetSignOutLine() ? rect->GetSignOutLine()->GetSign()->SignDefs()->SignTab()
                                              : QStringLiteral("<none>");
    };
    EXPECT_EQ(signTab(onPreview), doc->PreviewSignLibraryName());
    EXPECT_NE(signTab(elsewhere), doc->PreviewSignLibraryName());
    SetQuarvoGraphicPictureDocuments(before);
}

TEST_F(FillPatterns, WithoutThePreviewLayerOrTheTileNothingIsRegistered)
{
    QuarvoPtr<TYClass_Graphic> noPreview = PatternDoc(false);
    // Counted as well as looked up by name, so a library registered under some other name would be
    // noticed too.
    const int loaded = QuarvoSgnReg()->LoadedCount();
    GraphicOperations(*noPreview).SIG_Change();
    EXPECT_EQ(QuarvoSgnReg()->FindSignLib(QStringLiteral("$MS00001")), nullptr);
    EXPECT_EQ(QuarvoSgnReg()->LoadedCount(), loaded);

    // No tile rectangle: the library is made anew but stays empty.
    QuarvoPtr<TYClass_Graphic> noTile = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    // The layers are made one by one because PatternDoc would add the tile rectangle this case has
    // to do without.
    Layer(*noTile, kTile);
    Layer(*noTile, kDrawing);
    const quint8 preview = Layer(*noTile, kPreview);
    TYClass_GraphicElementar* shape = noTile->OBJECTS_AddRectangle(nullptr, 0, 0, 100, 100, preview, nullptr);
    GraphicOperations(*noTile).SIG_Change();
    const TYClass_SignLib* lib = QuarvoSgnReg()->FindSignLib(noTile->PreviewSignLibraryName());
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->SignCount(), 0);
    // With no sign in the library there is nothing to refer to, so the shape keeps the fill it
    // had.
    EXPECT_NE(shape->GetSignOutLine()->GetSign()->SignDefs()->SignTab(), noTile->PreviewSignLibraryName());
}

// The preview rectangle, drawn at 96 dpi ten times enlarged, shows the
// tile's diagonal once in each of its cells of 20 x 10 world units: through
// the cell's middle, not through its other two quarter points.
TEST_F(FillPatterns, ThePreviewShowsTheDiagonalOnceInEveryCell)
{
    QuarvoPtr<TYClass_Graphic> doc = PatternDoc(true);
    doc->OBJECTS_AddLine(nullptr, 1000, 1000, 200, 100, Layer(*doc, kDrawing), nullptr);
    // 100 x 50 units hold five cells of 20 across and five of 10 down, the 25 cells checked below.
    TYClass_GraphicElementar* shape =
        doc->OBJECTS_AddRectangle(nullptr, 0, 0, 100, 50, Layer(*doc, kPreview), nullptr);
    GraphicOperations(*doc).SIG_Change();
    // Takes the sides as millimetres at 96 dpi: 100 / 25.4 * 96 = 377.95 gives 378 pixels, and 50
    // gives 189.
    const int w = qRound(100 / 25.4 * 96), h = qRound(50 / 25.4 * 96);
    TQuarvoImageDC dc(QSize(w, h), 96);
    shape->DrawToDevice(&dc, nullptr, TWO_System(0, 0, 100, 50, 0, 0, w, h, false, UnFit), TYL_DrawOptions());
    const QImage image = dc.Finish();
    // Dark within four pixels above or below (the cells are whole pixels).
    const auto darkNear = [&](double X, double Y) {
        for (int dy = -4; dy <= 4; ++dy) {
            const int x = int(X), y = int(Y) + dy;
            // The validity check comes first, since the search may step over the edge of the
            // image.
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128) return true;
        }
        return false;
    };
    // A cell is 75.6 x 37.8 pixels here. The division is done in doubles, so no rounding error
    // adds up towards the last cell.
    const double cw = w / 5.0, ch = h / 5.0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE(testing::Message() << "cell " << i << "," << j);
            const double x = i * cw, y = j * ch;
            EXPECT_TRUE(darkNear(x + cw / 2, y + ch / 2));
            // At three quarters of the width the diagonal is at three quarters of the height, half
            // a cell or about 19 pixels below this point. The tolerance of four pixels cannot
            // reach it, so a dark pixel here would mean a wrong scale or an extra line.
            EXPECT_FALSE(darkNear(x + cw * 3 / 4, y + ch / 4));
            EXPECT_FALSE(darkNear(x + cw / 4, y + ch * 3 / 4));
        }
}

}  // namespace
