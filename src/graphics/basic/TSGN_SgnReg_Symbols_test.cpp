#include "graphics/basic/TSGN_SgnReg.h"

#include "core/legacy/SignRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class SymbolDrawing : public ::testing::Test {
protected:
    SymbolDrawing()
    {
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        // QUARDEF: 5 a horizontal line across the square, 7 a filled circle
        // and a rectangle, 9 every command kind.
        QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        qint32 line = 0;
        lib->CreateFromASCII(
            {QStringLiteral("[Line#5]"), QStringLiteral("Line=0,50,100,50"), QStringLiteral("[Dot#7]"),
             QStringLiteral("FullCircle=50,50,20"), QStringLiteral("Rectangle=0,0,100,100"),
             QStringLiteral("[All#9]"), QStringLiteral("Ellipse=0,0,100,50"),
             QStringLiteral("FullPolyLine=0,0,100,0,50,100"), QStringLiteral("Arc=0,0,100,100,100,50,0,50"),
             QStringLiteral("Circle=50,50,10")},
            QStringLiteral("QUARDEF"), line);
        lib->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SYM")));
        CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
        Symbol->SignOutLine()->OutLine()->SetColor(0x0000FF);
    }
    ~SymbolDrawing() override
    {
        FreeQuarvoSymReg();
        FreeGraphicPalettes();
    }
    void Draw(const char* Lib, quint16 Number, qint32 Height, qint32 Width, qint32 Top = 0, qint32 Left = 0)
    {
        Symbol->SymbolDefs()->SetSymbTab(QString::fromLatin1(Lib));
        Symbol->SymbolDefs()->SetIndex(Number);
        Signs.DrawSymbolToWorld(&DC, nullptr, Height, Width, Top, Left, 0, Page, *Symbol);
    }
    // The records of one operation, as their values.
    QStringList Of(const char* Operation) const
    {
        QStringList l;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String(Operation)) {
                QStringList v;
                for (qint32 x : r.Values)
                    v << QString::number(x);
                l << v.join(u',');
            }
        return l;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    ConfigTest::TempTree Tree;
    TSGN_SgnReg Signs{QString()};
    QuarvoPtr<TYClass_GraphicSymbol> Symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    TQuarvoRecordingDC DC;
    TWO_System Page = TWO_System::CreatePage(2100, 2970);
};

TEST_F(SymbolDrawing, LibrarySymbolsScaleOntoTheBoxAndRotateAboutItsCentre)
{
    Draw("QUARDEF", 5, 100, 200, 10, 20);
    EXPECT_EQ(Of("LineTo"), QStringList{QStringLiteral("20,60,220,60")});

    // 45 degrees, shrunk by 1 / (|cos| + |sin|) = 1 / sqrt 2 about the centre.
    DC.Clear();
    Symbol->SymbolDefs()->SetSymbolAngle(450);
    Draw("QUARDEF", 5, 100, 100);
    EXPECT_EQ(Of("LineTo"), QStringList{QStringLiteral("25,25,75,75")});
    // Without the flag the symbol keeps its full size.
    DC.Clear();
    Symbol->SymbolDefs()->SetScaleRotatedSymbol(false);
    Draw("QUARDEF", 5, 100, 100);
    EXPECT_EQ(Of("LineTo"), QStringList{QStringLiteral("15,15,85,85")});

    // A rotated rectangle becomes a polygon, a rotated circle keeps its radius times the factor.
    DC.Clear();
    Symbol->SymbolDefs()->SetScaleRotatedSymbol(true);
    Draw("QUARDEF", 7, 100, 100);
    EXPECT_TRUE(Of("Rectangle").isEmpty());
    ASSERT_EQ(Of("Polyline").size(), 1);
    EXPECT_TRUE(Of("Polyline")[0].startsWith(QStringLiteral("50,0,100,50,50,100,0,50,50,0")))
        << Of("Polyline")[0].toStdString();
    ASSERT_EQ(Of("Ellipse").size(), 1);
    EXPECT_EQ(Of("Ellipse")[0], QStringLiteral("36,36,65,65"));  // r 20 / sqrt 2 = 14

    // The built-in families never rotate; a missing number draws the first symbol.
    DC.Clear();
    Symbol->SymbolDefs()->SetSymbolAngle(0);
    Draw("QUARDEF", 99, 100, 100);
    EXPECT_EQ(Of("LineTo"), QStringList{QStringLiteral("0,50,100,50")});
    // A library that is not loaded draws nothing.
    DC.Clear();
    Draw("NOTLOADED", 5, 100, 100);
    EXPECT_TRUE(DC.Records().empty());
}

TEST_F(SymbolDrawing, OpaqueFillPaintsTheBoxWhiteFirstAndEveryCommandKindIsDrawn)
{
    Symbol->SignOutLine()->Sign()->Colors()->SetTransparent(true);
    Draw("QUARDEF", 9, 100, 100);
    const std::vector<TQuarvoDCRecord> transparent = DC.Records();
    ASSERT_FALSE(transparent.empty());
    EXPECT_NE(transparent.front().Brush.Color, kWinWhite);
    EXPECT_EQ(Of("Ellipse").size(), 2);  // the ellipse and the circle
    EXPECT_EQ(Of("Polygon").size(), 1);  // the filled polyline
    EXPECT_EQ(Of("Arc").size(), 1);
    EXPECT_EQ(Of("Polygon")[0], QStringLiteral("0,0,100,0,50,100"));

    DC.Clear();
    Symbol->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    Draw("QUARDEF", 9, 100, 100);
    ASSERT_EQ(DC.Records().size(), transparent.size() + 1);
    const TQuarvoDCRecord& first = DC.Records().front();
    EXPECT_EQ(first.Operation, u"Rectangle");
    EXPECT_EQ(first.Values,
              (std::vector<qint32>{0, 0, 101, 101}));  // boxes leave out their right and bottom edge
    EXPECT_EQ(first.Brush.Style, BS_SOLID);
    EXPECT_EQ(first.Brush.Color, kWinWhite);
    EXPECT_EQ(first.Pen.Style, PS_NULL);
    // The outline commands are drawn hollow, the filled ones with the fill.
    for (const TQuarvoDCRecord& r : DC.Records()) {
        if (r.Operation == QLatin1String("Arc")) EXPECT_EQ(r.Brush.Style, BS_HOLLOW);
        if (r.Operation == QLatin1String("Polygon")) EXPECT_NE(r.Brush.Style, BS_HOLLOW);
    }
    // Nothing stays selected.
    EXPECT_EQ(DC.Pen().Style, TQuarvoRecordingDC().Pen().Style);
    EXPECT_EQ(DC.Brush().Style, TQuarvoRecordingDC().Brush().Style);
}

TEST_F(SymbolDrawing, BuiltInFamilies)
{
    // Groundwater marks beyond 21 draw nothing; one within draws.
    Draw("$Groundwater", 22, 100, 100);
    EXPECT_TRUE(DC.Records().empty());
    Draw("$Groundwater", 2, 100, 100);
    EXPECT_FALSE(DC.Records().empty());

    // Consistency 20 on a box 45 high: bars 3 high every 10, 30 wide about
    // the centre (device boxes leave out their right and bottom edge).
    DC.Clear();
    Draw("$Consistency", 20, 45, 100, 100, 0);
    EXPECT_EQ(Of("Rectangle"),
              (QStringList{QStringLiteral("35,103,66,107"), QStringLiteral("35,113,66,117"),
                           QStringLiteral("35,123,66,127"), QStringLiteral("35,133,66,137")}));
}

TEST_F(SymbolDrawing, ConsistencyMarksByKind)
{
    QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
    line->SetColor(0x00FF00);
    const auto kons = [&](int Kind, qint32 Top, qint32 Bottom, int Second = 0) {
        DC.Clear();
        TConsistencyRefPair refs;
        InitDrawSignPair(refs);
        refs[0].DrawType = Kind;
        refs[1].DrawType = Second;
        refs[1].SymbolNr = 5;
        Signs.DrawKons(&DC, nullptr, *line, QString(), QStringLiteral("QUARDEF"), refs, 40, 20, Bottom, Top,
                       100, false, QString(), 0, Page);
    };
    // Blocks 15 high every 20; a remainder of 16 to 19 a block of 15.
    kons(21, 0, 37);
    EXPECT_EQ(Of("Rectangle"), (QStringList{QStringLiteral("90,0,111,16"), QStringLiteral("90,20,111,36")}));
    kons(21, 0, 45);  // a remainder of 5
    EXPECT_EQ(Of("Rectangle").last(), QStringLiteral("90,40,111,46"));
    // One rectangle over the height in a hatch of the line colour.
    kons(25, 10, 50);
    ASSERT_EQ(DC.Records().size(), 1u);
    EXPECT_EQ(Of("Rectangle"), QStringList{QStringLiteral("90,10,111,51")});
    EXPECT_EQ(DC.Records().front().Brush.Color, 0x00FF00u);
    // A special pattern of the line style; the second at the distance.
    kons(4, 0, 100);
    EXPECT_FALSE(DC.Records().empty());
    // Kind 42 draws the library symbol in a box of half the width at the bottom.
    kons(0, 0, 100, 42);
    EXPECT_EQ(Of("LineTo"), QStringList{QStringLiteral("115,100,125,100")});
    // Unknown kinds draw nothing.
    kons(0, 0, 100);
    EXPECT_TRUE(DC.Records().empty());
    kons(45, 0, 100);
    EXPECT_TRUE(DC.Records().empty());
}

TEST_F(SymbolDrawing, SampleSymbols)
{
    // Type 20 in a box 40 wide and 30 high: a circle of half the height.
    Symbol->SignOutLine()->Sign()->Colors()->SetTransparent(true);
    Draw("$Sampletypes", 20, 30, 40);
    EXPECT_EQ(Of("Ellipse"), QStringList{QStringLiteral("5,0,36,31")});
    EXPECT_EQ(Of("Rectangle"), QStringList{QStringLiteral("0,0,41,31")});  // the frame
    // The family named in capitals is still the family, and it ignores the angle.
    const std::vector<TQuarvoDCRecord> upright = DC.Records();
    DC.Clear();
    Symbol->SymbolDefs()->SetSymbolAngle(450);
    Draw("$SAMPLETYPES", 20, 30, 40);
    ASSERT_EQ(DC.Records().size(), upright.size());
    for (size_t i = 0; i < upright.size(); ++i) {
        EXPECT_EQ(DC.Records()[i].Operation, upright[i].Operation) << i;
        EXPECT_EQ(DC.Records()[i].Values, upright[i].Values) << i;
    }
    Symbol->SymbolDefs()->SetSymbolAngle(0);
    // A wide box: a circle of half the width.
    DC.Clear();
    Draw("$Sampletypes", 21, 100, 40);
    EXPECT_EQ(Of("Ellipse"), QStringList{QStringLiteral("0,30,41,71")});

    // Every draw type draws, type 0 with the sample's fill in its library.
    QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    qint32 line = 0;
    signs->CreateFromASCII({QStringLiteral("[Dot#1][TYP1A]"), QStringLiteral("FullCircle=0,0,3")},
                           QStringLiteral("FILL"), line, 0);
    Signs.RefreshSignLib(QStringLiteral("FILL"), std::move(signs));
    QuarvoPtr<TYClass_Line> pen = TY_Quarvo::CreateRoot<TYClass_Line>();
    pen->SetColor(0x0000FF);
    TDrawSign fill;
    InitDrawSign(fill);
    fill.MainSign[0] = {1, 1};
    fill.MainSignC = 1;
    for (quint8 type = 0; type <= 21; ++type) {
        SCOPED_TRACE(int(type));
        DC.Clear();
        Signs.DrawSample(&DC, nullptr, true, QStringLiteral("QUARDEF"), QStringLiteral("FILL"),
                         TIntRect{0, 0, 60, 200}, *pen, type, fill, 5, false, 0, Page);
        EXPECT_FALSE(DC.Records().empty());
        EXPECT_EQ(DC.Pen().Style, TQuarvoRecordingDC().Pen().Style);
        DXFTest::TExportObject exp;
        Signs.DrawSample(&DC, exp.Target(), true, QStringLiteral("QUARDEF"), QStringLiteral("FILL"),
                         TIntRect{0, 0, 60, 200}, *pen, type, fill, 5, false, 0, exp.World);
        EXPECT_GT(exp.List->Count(), 0);
    }
    // Type 0 takes the line colour as the sign colour of a numbered sign.
    DC.Clear();
    Signs.DrawSample(&DC, nullptr, true, QString(), QStringLiteral("FILL"), TIntRect{0, 0, 60, 200}, *pen, 0,
                     fill, 5, false, 0, Page);
    bool dots = false;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QLatin1String("Ellipse")) dots = dots || r.Pen.Color == 0x0000FFu;
    EXPECT_TRUE(dots);
    // Beyond 21 nothing.
    DC.Clear();
    Signs.DrawSample(&DC, nullptr, true, QString(), QStringLiteral("FILL"), TIntRect{0, 0, 60, 200}, *pen, 22,
                     fill, 5, false, 0, Page);
    EXPECT_TRUE(DC.Records().empty());
}

// A drawing keeps its line's pen and the sample pictures' symbol object
// only for itself: the next drawing takes the style as it is then.
TEST_F(SymbolDrawing, EveryDrawingTakesTheStyleAsItIsThen)
{
    const auto penColours = [&] {
        QSet<TWinColor> colours;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (!r.Pen.IsNull()) colours.insert(r.Pen.Color);
        return colours;
    };
    Symbol->SignOutLine()->Sign()->Colors()->SetTransparent(true);
    // A groundwater mark of many lines, and a library symbol of a sample picture.
    for (const char* lib : {"$Groundwater", "$Sampletypes"}) {
        SCOPED_TRACE(lib);
        for (const TWinColor colour : {TWinColor(0x0000FF), TWinColor(0x00FF00)}) {
            Symbol->SignOutLine()->OutLine()->SetColor(colour);
            Symbol->SignOutLine()->Sign()->SignDefs()->MainSign1()->SetIndex(colour == 0x0000FF ? 5 : 1);
            DC.Clear();
            Draw(lib, lib[1] == 'G' ? 0 : 8, 100, 100);
            EXPECT_EQ(penColours(), QSet<TWinColor>{colour});
        }
    }
    // Sample type 8 draws the first main sign's number of the library: a
    // line (QUARDEF 5) after the other symbol, not the symbol drawn before.
    DC.Clear();
    Symbol->SignOutLine()->Sign()->SignDefs()->MainSign1()->SetIndex(5);
    Draw("$Sampletypes", 8, 100, 100);
    EXPECT_EQ(Of("LineTo").size(), 1);
    EXPECT_TRUE(Of("Ellipse").isEmpty());
}

TEST_F(SymbolDrawing, ALibraryReplacedOrARegistryMadeAnewIsDrawnAtOnce)
{
    // The drawing keeps the libraries it found and their symbols' commands:
    // a replaced library, and the library of a new registry, are drawn.
    Draw("QUARDEF", 5, 100, 100);
    EXPECT_EQ(Of("LineTo").size(), 1);
    EXPECT_TRUE(Of("Ellipse").isEmpty());
    QuarvoPtr<TYClass_SymbolLib> circles = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    qint32 line = 0;
    circles->CreateFromASCII({QStringLiteral("[Ring#5]"), QStringLiteral("Circle=50,50,30")},
                             QStringLiteral("QUARDEF"), line);
    QuarvoSymReg()->RefreshSymbolLib(QStringLiteral("QUARDEF"), std::move(circles));
    DC.Clear();
    Draw("QUARDEF", 5, 100, 100);
    EXPECT_TRUE(Of("LineTo").isEmpty());
    EXPECT_EQ(Of("Ellipse").size(), 1);
    // A registry made again reads the library from its file: the line again.
    CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
    DC.Clear();
    Draw("QUARDEF", 5, 100, 100);
    EXPECT_EQ(Of("LineTo").size(), 1);
    FreeQuarvoSymReg();
    DC.Clear();
    Draw("QUARDEF", 5, 100, 100);
    EXPECT_TRUE(DC.Records().empty());
}

TEST_F(SymbolDrawing, AnExportParentCollectsEveryPrimitiveAndLeavesTheDevice)
{
    Symbol->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    Symbol->SymbolDefs()->SetSymbolAngle(300);
    DXFTest::TExportObject exp;
    for (quint16 n : {5, 7, 9}) {
        Symbol->SymbolDefs()->SetIndex(n);
        Signs.DrawSymbolToWorld(&DC, exp.Target(), 100, 100, 0, 0, 3, exp.World, *Symbol);
    }
    Symbol->SymbolDefs()->SetSymbTab(QStringLiteral("$Consistency"));
    Symbol->SymbolDefs()->SetIndex(20);
    Signs.DrawSymbolToWorld(&DC, exp.Target(), 45, 100, 0, 0, 3, exp.World, *Symbol);
    EXPECT_TRUE(DC.Records().empty());
    EXPECT_GE(exp.List->Count(), 10);
}

}  // namespace
