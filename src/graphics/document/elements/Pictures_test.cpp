// The picture of the standard elements: one A4 page with each element (a
// rounded and a plain rectangle, texts at 0, 450, 900, 1800 and 2700 with
// background and border, a rich text, lines, circles, ellipses and
// symbols) against a golden at 96 dpi; the same page into a PDF, whose
// texts pdftotext finds; and into a DXF file that ezdxf reads and audits.
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
constexpr QSize kA4Pixels(794, 1123);

// The same page of 2100 x 2970 tenths of a millimetre at any resolution: 96 dpi gives 794 x 1123
// pixels, as in kA4Pixels, and 300 dpi gives 2480 x 3508 for the PDF. Y grows downwards.
TWO_System A4WorldAt(int Dpi)
{
    const int w = int(std::lround(210 / 25.4 * Dpi)), h = int(std::lround(297 / 25.4 * Dpi));
    return TWO_System(0, 2970, 2100, 0, 0, h, w, 0, false, UnFit);
}

// Carries its own formatting: \fs20 is 10 points, as RTF counts in half points, \cf1 is the blue
// of the colour table, and \par starts a second paragraph. The PDF test looks for words from both
// paragraphs.
const QString kRTFText =
    QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue160;}"
                   "\\f0\\fs20 Rich \\b Schluff\\b0 , \\cf1\\i Kies\\i0\\cf0  und Sand\\par zweite Zeile}");
// In the order of the angles in BuildScene, with the angle in degrees as the second word. The PDF
// test splits each text at its space and searches for both parts.
const QStringList kAngledTexts = {QStringLiteral("Sand 0"), QStringLiteral("Kies 45"),
                                  QStringLiteral("Ton 90"), QStringLiteral("Lehm 180"),
                                  QStringLiteral("Mergel 270")};

// A null result means that the outside tool gave nothing: a failure where the environment variable
// CI is "true", a skip elsewhere. An empty but non-null string passes through. FAIL and GTEST_SKIP
// return from the enclosing function, so the macro belongs directly in a test body, ahead of the
// first use of the result.
#define NEED_TOOL_RESULT(Result, Reason)                                                                     \
    if ((Result).isNull()) {                                                                                 \
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << (Reason).toStdString();           \
        GTEST_SKIP() << (Reason).toStdString();                                                              \
    }

// One scene for three outputs: the constructor builds it, and each test sends it through DrawScene
// to an image, a PDF or a DXF group. An element added to BuildScene therefore affects the golden
// and the counts in the DXF test alike.
class PicturesOfElements : public StandardElements {
protected:
    PicturesOfElements()
    {
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        signs->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                               QStringLiteral("INFILE"), line, 0);
        signs->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SGN")));
        // The second parse starts at 0 again, whatever the first one left in line.
        line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        // Two symbols, number 5 and number 7, which BuildScene picks by these indices from the
        // table QUARDEF.
        symbols->CreateFromASCII({QStringLiteral("[Cross#5]"), QStringLiteral("Line=0,0,100,100"),
                                  QStringLiteral("Line=0,100,100,0"), QStringLiteral("Circle=50,50,30"),
                                  QStringLiteral("[Dot#7]"), QStringLiteral("FullCircle=50,50,40")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SYM")));
        // Follows the saving of both files and comes before BuildScene, whose symbols refer to the
        // libraries by name and number.
        CreateQuarvoSgnReg(Tree.Path(QStringLiteral("SYSLIB")), QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
        BuildScene();
    }
    // Gives back the process-wide registries, so that the next test can create its own from its
    // own folder. The elements are still alive at this point, as members are destroyed after this
    // body.
    ~PicturesOfElements() override
    {
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
    }

    // Adds a text with a coloured background and a red border and calculates it at once. A caller
    // that changes the text's options or width afterwards has to call CalcDrawDC again, as the
    // rich and the wrapped text do.
    TYClass_DrawText* AddText(const QString& Text, qint32 X, qint32 Y, quint16 Angle, TWinColor Back)
    {
        auto* text = Add<TYClass_DrawText>();
        text->TextO()->TextParams()->SetText(Text);
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(12);
        // The angle is in tenths of a degree: 450 is 45 degrees.
        font->SetFontAngle(Angle);
        // Without this the background colour set next would not show.
        font->SetTransparent(false);
        font->SetBackColor(Back);
        font->SetFontColor(WinRGB(0, 0, 90));
        TYClass_TextFrame* frame = text->TextO()->TextFrame();
        frame->TextBorder()->SetStyle(1);
        frame->TextBorder()->SetColor(WinRGB(160, 0, 0));
        frame->SetMargins(10, 10, 10, 10);
        text->Basic()->SetXPos(X);
        text->Basic()->SetYPos(Y);
        text->CalcDrawDC();
        return text;
    }
    void BuildScene()
    {
        auto* rounded = Add<TYClass_DrawRectangle>();
        rounded->SetElementPosition(TIntRect{150, 150, 950, 600});
        rounded->SignOutLine()->SetBrushSign(1, WinRGB(255, 200, 120));
        rounded->GetOutLine()->SetStyle(1);
        rounded->GetOutLine()->SetColor(WinRGB(120, 60, 0));
        // Kept so that DrawScene can set the flag for round corners on this one rectangle.
        Rounded = rounded;
        auto* plain = Add<TYClass_DrawRectangle>();
        plain->SetElementPosition(TIntRect{1150, 150, 1950, 600});
        plain->SignOutLine()->SetBrushSign(5, WinRGB(0, 120, 0));
        plain->GetOutLine()->SetStyle(1);

        const QPoint at[] = {{200, 800}, {700, 900}, {1200, 750}, {1500, 1000}, {1850, 750}};
        const TWinColor backs[] = {WinRGB(255, 255, 160), WinRGB(200, 230, 255), WinRGB(220, 255, 220),
                                   WinRGB(255, 220, 230), WinRGB(235, 225, 255)};
        // Runs in parallel with at, backs and kAngledTexts; the loop reads five entries from each,
        // so a new text needs an entry in all four.
        const quint16 angles[] = {0, 450, 900, 1800, 2700};
        for (int i = 0; i < 5; ++i)
            AddText(kAngledTexts[i], at[i].x(), at[i].y(), angles[i], backs[i]);
        auto* rich = AddText(kRTFText, 200, 1350, 0, WinRGB(255, 255, 255));
        // AddText has calculated the RTF source as plain text by now, so the switch to RTF and the
        // width are followed by a new calculation.
        rich->TextO()->TextParams()->SetAsRTF(true);
        rich->Basic()->SetXWide(800);
        rich->CalcDrawDC();
        auto* wrapped = AddText(QStringLiteral("A block of words wrapped\\at its width"), 1150, 1350, 0,
                                WinRGB(240, 240, 240));
        wrapped->TextO()->TextParams()->SetWordBreak(true);
        wrapped->Basic()->SetXWide(700);
        wrapped->CalcDrawDC();

        const std::pair<TIntRect, quint8> lines[] = {
            {{150, 1800, 800, 0}, 1}, {{150, 1900, 800, 150}, 2}, {{150, 2150, 400, -100}, 3}};
        for (const auto& [r, style] : lines) {
            auto* line = Add<TYClass_DrawLine>();
            line->SetElementRectangle(r);
            line->GetOutLine()->SetStyle(style);
            line->GetOutLine()->SetExtendedPen(true);
            line->GetOutLine()->SetWidthHMM(50);
            line->GetOutLine()->SetColor(WinRGB(0, 0, 200));
        }
        auto* circle = Add<TYClass_DrawCircle>();
        circle->SetElementPosition(1300, 2000, 200, 0);
        circle->SignOutLine()->SetBrushSign(1, WinRGB(255, 120, 120));
        circle->GetOutLine()->SetStyle(1);
        auto* ring = Add<TYClass_DrawCircle>();
        ring->SetElementPosition(1750, 2000, 120, 0);
        ring->SignOutLine()->SetBrushSign(0, kWinWhite);
        ring->GetOutLine()->SetStyle(1);
        auto* ellipse = Add<TYClass_DrawEllipse>();
        ellipse->SetElementPosition(500, 2550, 600, 250);
        ellipse->SignOutLine()->SetBrushSign(1, WinRGB(150, 150, 255));
        ellipse->GetOutLine()->SetStyle(1);
        // Gives the cross, the dot and the cross again (indices 5, 7, 5) at X 1150, 1450 and 1750,
        // shrinking from 200 to 160 to 120.
        for (int i = 0; i < 3; ++i) {
            auto* symbol = Add<TYClass_DrawSymbol>();
            symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
            symbol->Symbol()->SymbolDefs()->SetIndex(i == 1 ? 7 : 5);
            symbol->Symbol()->SignOutLine()->SetBrushSign(1, WinRGB(0, 150, 150));
            symbol->Symbol()->SignOutLine()->GetOutLine()->SetStyle(1);
            symbol->SetElementPosition(1150 + 300 * i, 2550, 200 - 40 * i, 200 - 40 * i);
            // Counted here so that the DXF test can compare its symbol groups with the scene
            // instead of a fixed 3.
            ++Symbols;
        }
    }
    // Draws into a device or collects into an export group: the image and the PDF pass DC with a
    // null Parent, the DXF export passes Parent with a null DC. Dest tells the elements which kind
    // of output it is.
    void DrawScene(TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World, TYL_DestType Dest)
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        if (DC) World.DrawWorldPage(*DC);
        for (TY_Object* item : Graphic->GetElementList()->Items()) {
            auto* element = static_cast<TYClass_GraphicElementar*>(item);
            // BuildScene leaves this flag alone; it is set before each CheckDraw, so it holds when
            // the rectangle's turn comes.
            Rounded->Rounded = true;
            element->CheckDraw(DC, Parent, World, options);
        }
    }

    ConfigTest::TempTree Tree;
    // Needs Tree to be constructed already, so the order of these two members matters.
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
    TYClass_DrawRectangle* Rounded = nullptr;
    int Symbols = 0;
};

TEST_F(PicturesOfElements, EveryElementOnOnePage)
{
    TQuarvoImageDC dc(kA4Pixels, 96);
    DrawScene(&dc, nullptr, A4WorldAt(96), YLDT_Screen);
    const QImage image = dc.Finish();
    EXPECT_PICTURE(
        image, kGoldens, QStringLiteral("graphics-elements"), PictureTest::kTextTolerance,
        QStringLiteral("PicturesOfElements.EveryElementOnOnePage: an A4 page at 96 dpi drawn by CheckDraw "
                       "through TQuarvoImageDC with DejaVu Sans for Arial: a rounded and a hatched "
                       "rectangle, texts at 0, 45, 90, 180 and 270 degrees on backgrounds with a red "
                       "border, a rich text and a wrapped text, three lines, two circles, an ellipse "
                       "and three library symbols"));
}

TEST_F(PicturesOfElements, ThePdfKeepsEveryTextAsText)
{
    QBuffer pdf;
    // The buffer has to be open for writing before the PDF device is created on it.
    pdf.open(QIODevice::WriteOnly);
    {
        // The block ends the device's life before pdf.data() is read below, so the document is
        // complete by then. The 300 dpi has to match the world passed to DrawScene.
        TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
        DrawScene(&dc, nullptr, A4WorldAt(300), YLDT_Printer);
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    NEED_TOOL_RESULT(read, reason);
    // PDF text may come back with ligatures; compatibility normalisation turns a single "ff" sign
    // into two letters, so that "Schluff" is found.
    QString text = read.normalized(QString::NormalizationForm_KC);
    // Extraction may put spaces or line breaks between letters, above all in turned text. With
    // white space gone, the search has to go word by word, which is why the texts are split below.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    QStringList words = {QStringLiteral("Rich"), QStringLiteral("Schluff"), QStringLiteral("zweite"),
                         QStringLiteral("wrapped")};
    for (const QString& t : kAngledTexts)
        words << t.split(QLatin1Char(' '));
    for (const QString& w : words)
        EXPECT_TRUE(text.contains(w)) << w.toStdString() << " not in: " << read.toStdString();
    // This raster is for looking at and is compared with nothing; where no page can be rendered,
    // the test still passes on the words alone.
    const QImage page = PictureTest::RasterisePdf(pdf.data(), 96, reason);
    if (!page.isNull()) PictureTest::SaveScreenshotPicture(page, QStringLiteral("graphics-elements-pdf"));
}

TEST_F(PicturesOfElements, TheDxfFileHoldsEveryElementAndABlockPerSymbol)
{
    auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    // With no device, the elements put their output into parent as export groups.
    DrawScene(nullptr, parent.get(), A4WorldAt(96), YLDT_DXF);
    TYClass_GrfExpElements& list = *parent->Elements();
    // Counts the top-level groups that hold something. Empty ones are left out because the count
    // is compared with the INSERTs in the file, one for each filled group.
    int groups = 0, symbolGroups = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(list.AtQuarvo(i)); g && g->Elements()->Count() > 0) {
            ++groups;
            if (g->GrfExpBaseInfo()->Name() == QStringLiteral("Symbol")) ++symbolGroups;
        }
    EXPECT_EQ(symbolGroups, Symbols);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("elements.dxf"));
    DXFTest::WriteDXFFile(file, list, A4WorldAt(96));
    QString failure;
    bool skipped = false;
    // The script reads the file back, audits it and prints counts as JSON. INSERT is counted in
    // model space; the other types also inside blocks. Blocks whose names start with '*' are
    // passed over, as they include the model space layout, which t.update(m) adds once. A block's
    // content counts once, however often it is inserted.
    const QJsonObject o = DXFTest::SummarizeDXFFile(
        QStringLiteral(
            "import ezdxf, json, sys\n"
            "from collections import Counter\n"
            "d = ezdxf.readfile(sys.argv[1])\n"
            "a = d.audit()\n"
            "m = Counter(e.dxftype() for e in d.modelspace())\n"
            "t = Counter()\n"
            "for b in d.blocks:\n"
            "    if not b.name.startswith('*'):\n"
            "        t.update(e.dxftype() for e in b)\n"
            "t.update(m)\n"
            "print(json.dumps({'errors': len(a.errors), 'fixes': len(a.fixes), 'INSERT': m['INSERT'],"
            " 'MTEXT': t['MTEXT'], 'CIRCLE': t['CIRCLE'], 'ELLIPSE': t['ELLIPSE'],"
            " 'LINE': t['LINE'], 'HATCH': t['HATCH']}))\n"),
        file, failure, skipped);
    // Comes before the check for failure, because a skipped run gives its reason in the same
    // string.
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The default of -1 makes a missing key fail; a plain toInt() would return 0 and look like a
    // file without errors.
    EXPECT_EQ(o.value(QStringLiteral("errors")).toInt(-1), 0);
    // The auditor counts what it could repair separately from the errors, so both have to be 0.
    EXPECT_EQ(o.value(QStringLiteral("fixes")).toInt(-1), 0);
    EXPECT_EQ(o.value(QStringLiteral("INSERT")).toInt(), groups);
    EXPECT_GE(o.value(QStringLiteral("MTEXT")).toInt(), 8) << "every text, the rich one as plain text";
    EXPECT_EQ(o.value(QStringLiteral("ELLIPSE")).toInt(), 1);
    EXPECT_GE(o.value(QStringLiteral("CIRCLE")).toInt(), 2 + 2) << "two circles and the symbols' circles";
    // At least, not exactly: the scene has three line elements, and the strokes of the cross
    // symbol may add to them.
    EXPECT_GE(o.value(QStringLiteral("LINE")).toInt(), 3);
    EXPECT_GE(o.value(QStringLiteral("HATCH")).toInt(), 1);
}

}  // namespace
