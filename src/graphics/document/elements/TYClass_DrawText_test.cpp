// The text element: its output text, anchor and measuring, its drawing on
// devices and into the export model, the text tools other elements draw
// with, and the portal's HTML block.
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawText.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// Checks a text element through the traces it leaves: the operations kept by a recording device,
// the sizes and position in Basic, the state in Runtime, and the children put into an export
// group. Placed elements go through AddText, then any further settings, then Calc, and only then a
// drawing or a check, because the calculation prepares the output text and the measured sizes. The
// text tools measure and draw in one call, so their tests need no Calc. Expected positions are
// mostly relations between edges and sizes and not fixed widths, as these depend on the font in
// use.
class DrawText : public StandardElements {
protected:
    // Leaves the element uncalculated, so that a test can still change width, style or colours
    // before its first Calc. Angle counts in tenths of a degree: 900 is a vertical text, 1800 one
    // that stands on its head.
    TYClass_DrawText* AddText(const QString& Text, quint16 Align = kTextAlignLeft, quint16 Angle = 0)
    {
        auto* text = Add<TYClass_DrawText>();
        text->TextO()->TextParams()->SetText(Text);
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(10);
        font->SetTextAlign(Align);
        font->SetFontAngle(Angle);
        // Tests that compare the exact list of operations or the type of the exported child rely
        // on this: a background would add a Rectangle before the text and wrap the export in a
        // group.
        font->SetTransparent(true);
        return text;
    }
    // Measures on a throwaway device, so whatever the calculation records there cannot mix with
    // the records of a later drawing.
    static void Calc(TYClass_DrawText& Text)
    {
        TQuarvoRecordingDC dc;
        Text.CalcDraw(dc);
    }
    // One entry for each TextOut record in drawing order, so a text of two lines gives two
    // entries; backgrounds and borders are left out.
    static QStringList TextsOut(const TQuarvoRecordingDC& DC)
    {
        QStringList texts;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QStringLiteral("TextOut")) texts << r.Text;
        return texts;
    }
};

TEST_F(DrawText, AnEmptyTextShowsAPlaceholderOnTheScreenOnly)
{
    auto* text = AddText(QString());
    Calc(*text);
    EXPECT_EQ(text->OutPutText, QStringLiteral("?"));
    EXPECT_TRUE(text->OutScreenOnly);
    // The placeholder must not pass for a calculated text: CalcOK stays false here and after each
    // of the drawings below.
    EXPECT_FALSE(text->Runtime.CalcOK);

    TQuarvoRecordingDC screen;
    text->DrawToDevice(&screen, nullptr, PageWorld(), TYL_DrawOptions());
    EXPECT_EQ(TextsOut(screen), QStringList{QStringLiteral("?")});
    EXPECT_FALSE(text->Runtime.CalcOK);

    TQuarvoRecordingDC printer(YLDT_Printer, 600, false);
    TYL_DrawOptions print;
    // The destination is set in the options as well as on the device, so that both agree that this
    // is a printer.
    print.OutDest = YLDT_Printer;
    text->DrawToDevice(&printer, nullptr, PageWorld(), print);
    EXPECT_TRUE(printer.Records().empty()) << "never printed";

    auto exported = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    TYL_DrawOptions dxf;
    dxf.OutDest = YLDT_DXF;
    // An export has no device: the text goes as a child into the group passed as ParentClass, and
    // only OutDest names the destination. An empty group is thus the proof that nothing was
    // written.
    text->DrawToDevice(nullptr, exported.get(), PageWorld(), dxf);
    EXPECT_EQ(exported->Elements()->Count(), 0) << "never exported";
    EXPECT_FALSE(text->Runtime.CalcOK);
}

// In a frame that splits its content by a master, a text shows on the
// master's pages only; a frame without a master has its one page, and its
// texts show on it.
TEST_F(DrawText, AFrameWithoutAMasterShowsItsTexts)
{
    auto* frame = Graphic->AddElement<TYTest_Frame>();
    frame->SetElementPosition(0, 0, 2000, 2000);
    frame->HasPages = true;
    auto* text = frame->AddChild<TYClass_DrawText>();
    text->SetElementPosition(100, 100, 800, 100);
    text->TextO()->TextParams()->SetText(QStringLiteral("Title"));
    text->TextO()->Font()->SetFontName(QStringLiteral("Arial"));
    // Calculates again on each call, so that a master or page count changed since the last call is
    // taken in before the text is drawn.
    const auto drawn = [&] {
        Calc(*text);
        TQuarvoRecordingDC dc;
        text->DrawToDevice(&dc, nullptr, PageWorld(), TYL_DrawOptions());
        return TextsOut(dc);
    };
    EXPECT_EQ(drawn(), QStringList{QStringLiteral("Title")}) << "no master";
    auto* master = frame->AddChild<TYTest_RectElement>();
    frame->Master = master;
    master->Runtime.IsMaster = true;
    // Once the frame has a master, the page count decides: with 0 the text disappears, with 1 it
    // is back, although the text itself has not changed.
    frame->Pages.PageCount = 0;
    EXPECT_TRUE(drawn().isEmpty()) << "a master without pages";
    frame->Pages.PageCount = 1;
    EXPECT_EQ(drawn(), QStringList{QStringLiteral("Title")}) << "the master's page";
}

TEST_F(DrawText, BackslashesBreakLinesAndControlCharactersStandForBackslashes)
{
    // The last case fixes the order of the two steps. "c", character 17, "d\e" must be split at
    // the real backslash first and have its character 17 replaced afterwards, which gives "c\d"
    // and "e"; the other way round the replaced character would break the line too and give three.
    const struct {
        QString Stored;
        QStringList Drawn;
    } cases[] = {
        {QStringLiteral("two\\words"), {QStringLiteral("two"), QStringLiteral("words")}},
        {QStringLiteral("a") + QChar(16) + QStringLiteral("b"), {QStringLiteral("a\\b")}},
        {QStringLiteral("c") + QChar(17) + QStringLiteral("d\\e"),
         {QStringLiteral("c\\d"), QStringLiteral("e")}},
    };
    for (const auto& c : cases) {
        auto* text = AddText(c.Stored);
        Calc(*text);
        TQuarvoRecordingDC dc;
        text->DrawToDevice(&dc, nullptr, PageWorld(), TYL_DrawOptions());
        EXPECT_EQ(TextsOut(dc), c.Drawn) << c.Stored.toStdString();
        EXPECT_TRUE(text->Runtime.CalcOK);
    }
}

TEST_F(DrawText, TheAnchorStaysWhenTheTextGrows)
{
    // At 1800 the text runs from right to left on the page, so its beginning, the anchor of a
    // left-aligned text, is the right edge. The edge that stays is therefore the opposite of the
    // one at angle 0.
    const struct {
        const char* Name;
        quint16 Align;
        quint16 Angle;
        bool RightEdge;  // else the left edge stays
    } cases[] = {
        {"right-aligned at 0", kTextAlignRight, 0, true},
        {"left-aligned at 0", kTextAlignLeft, 0, false},
        {"left-aligned at 1800", kTextAlignLeft, 1800, true},
        {"right-aligned at 1800", kTextAlignRight, 1800, false},
    };
    for (const auto& c : cases) {
        auto* text = AddText(QStringLiteral("short"), c.Align, c.Angle);
        text->Basic()->SetXPos(1000);
        Calc(*text);
        // The edges are read after the first calculation and not taken from the 1000 set above,
        // since that calculation already replaces the initial width and may shift the position to
        // keep the anchor.
        const qint32 left = text->Basic()->XPos();
        const qint32 right = left + text->Basic()->XWide();
        text->TextO()->TextParams()->SetText(QStringLiteral("a good deal longer"));
        Calc(*text);
        const TYClass_GraphicBasic* b = text->Basic();
        // Without real growth both edges would stay where they are, and the check of either one
        // would pass without showing anything.
        EXPECT_GT(b->XWide(), right - left) << c.Name;
        if (c.RightEdge)
            EXPECT_EQ(b->XPos() + b->XWide(), right) << c.Name;
        else
            EXPECT_EQ(b->XPos(), left) << c.Name;
    }
}

TEST_F(DrawText, AWrappingTextAtAngleZeroScalesOnlyHorizontally)
{
    auto* wrapping = AddText(QStringLiteral("several words that wrap in a narrow block"));
    wrapping->TextO()->TextParams()->SetWordBreak(true);
    wrapping->Basic()->SetXWide(300);
    // 31 switches on all five low bits (16 + 8 + 4 + 2 + 1), so whatever is not allowed for this
    // text has to be taken away by the element itself. The wrapping text may keep 8, the single
    // line below may not, and 16 goes in both.
    wrapping->Basic()->SetStyle(31);
    Calc(*wrapping);
    // A wrapping block may be made narrower than its text, down to 10, because the words move to
    // further lines. The single line below has its own measured width as minimum instead.
    EXPECT_EQ(wrapping->Basic()->MinXWide(), 10);
    EXPECT_EQ(wrapping->Basic()->XWide(), 300) << "the block keeps its width";
    EXPECT_GT(wrapping->Basic()->YWide(), 100) << "several lines";
    EXPECT_TRUE(wrapping->CanScaleH());
    EXPECT_FALSE(wrapping->CanScaleV());

    auto* single = AddText(QStringLiteral("one line"));
    single->Basic()->SetStyle(31);
    Calc(*single);
    EXPECT_EQ(single->Basic()->MinXWide(), single->Basic()->XWide());
    EXPECT_FALSE(single->CanScaleH());
    EXPECT_FALSE(single->CanScaleV());
}

TEST_F(DrawText, ARichTextTallerThanTheLayoutBoxMeasuresZero)
{
    TQuarvoRTF rtf;
    QString lines;
    // 400 paragraphs are far more than the layout box holds. The height then comes out as 0, not
    // as the height of the part that fits.
    for (int i = 0; i < 400; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    rtf.SetPlainText(lines);
    auto* text = AddText(rtf.RTFString());
    text->TextO()->TextParams()->SetAsRTF(true);
    text->Basic()->SetXWide(500);
    Calc(*text);
    EXPECT_EQ(text->Basic()->YWide(), 0);
    EXPECT_EQ(text->Basic()->MinYWide(), 0);

    // The same element is used again to show that the zero belongs to the one measurement and does
    // not stick. The upper limit of 200 shows that the height is that of the short text and not of
    // the box.
    rtf.SetPlainText(QStringLiteral("short"));
    text->TextO()->TextParams()->SetText(rtf.RTFString());
    Calc(*text);
    EXPECT_GT(text->Basic()->YWide(), 0);
    EXPECT_LT(text->Basic()->YWide(), 200);
}

TEST_F(DrawText, TheExportGetsAGroupOnlyForABackgroundOrSeveralLines)
{
    // A group is needed only where several parts belong together: a background shape with its
    // text, or one text per line. A single transparent line goes straight into the parent as a
    // text element.
    const struct {
        const char* Name;
        QString Text;
        bool Transparent;
        bool Group;
    } cases[] = {
        {"transparent single line", QStringLiteral("alone"), true, false},
        {"with background", QStringLiteral("alone"), false, true},
        {"several lines", QStringLiteral("one\\two"), true, true},
    };
    for (const auto& c : cases) {
        auto* text = AddText(c.Text);
        text->TextO()->Font()->SetTransparent(c.Transparent);
        // Set in the transparent cases too, which shows that the Transparent flag decides about
        // the background and not the presence of a colour.
        text->TextO()->Font()->SetBackColor(WinRGB(255, 255, 0));
        Calc(*text);
        auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
        TYL_DrawOptions dxf;
        dxf.OutDest = YLDT_DXF;
        text->DrawToDevice(nullptr, parent.get(), PageWorld(), dxf);
        // Stops here if the count is wrong, before the first child is read from a list that may be
        // empty.
        ASSERT_EQ(parent->Elements()->Count(), 1) << c.Name;
        auto* first = parent->Elements()->AtQuarvo(0);
        EXPECT_EQ(QuarvoCast<TYClass_GrfExpGroup>(first) != nullptr, c.Group) << c.Name;
        if (!c.Group) EXPECT_NE(QuarvoCast<TYClass_GrfExpText>(first), nullptr) << c.Name;
    }
}

// Covers the tool on an element that is not placed on a page: the point is given with each call,
// and the resulting rectangle is read from Runtime.ExtR.
TEST_F(DrawText, PointTextOutPlacesARotatedTextByItsAlignment)
{
    auto tool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontName(QStringLiteral("Arial"));
    font->SetFontSize(10);
    font->SetFontAngle(900);
    font->SetTextAlign(kTextAlignCenter);  // top and centred
    font->SetTransparent(true);
    tool->PrepareSimpleText(Graphic.get(), 2, font.get());
    TQuarvoRecordingDC dc;
    tool->PointTextOut(&dc, nullptr, PageWorld(), TYL_DrawOptions(), 500, 800, QStringLiteral("Depth"));
    const TIntRect r = tool->Runtime.ExtR;
    const qint32 w = r.Right - r.Left, h = r.Bottom - r.Top;
    EXPECT_GT(h, w) << "a vertical text is tall";
    // Turned by 90 degrees, the centring runs along the height and the top of the text lies on the
    // left edge. With a height of 121 the rectangle goes from 800 - 60 = 740 to 740 + 121 = 861;
    // the bottom is counted from the top, because 800 + 60 would lose a unit for odd heights.
    EXPECT_EQ(r, (TIntRect{500, 800 - h / 2, 500 + w, 800 - h / 2 + h}));
    EXPECT_EQ(TextsOut(dc), QStringList{QStringLiteral("Depth")});
    EXPECT_EQ(tool->Basic()->Layer(), 2);

    // At angle 0 the point is the anchor of the alignment.
    font->SetFontAngle(0);
    font->SetTextAlign(kTextAlignRight | kTextAlignBottom);
    // The tool holds a copy of the font, so the new angle and alignment reach it only by preparing
    // it again.
    tool->PrepareSimpleText(Graphic.get(), 2, font.get());
    tool->PointTextOut(&dc, nullptr, PageWorld(), TYL_DrawOptions(), 500, 800, QStringLiteral("Depth"));
    EXPECT_EQ(tool->Runtime.ExtR.Right, 500);
    EXPECT_EQ(tool->Runtime.ExtR.Bottom, 800);

    // Both drawings above went to this device; their records must go before an empty list can mean
    // that the empty text drew nothing.
    dc.Clear();
    tool->PointTextOut(&dc, nullptr, PageWorld(), TYL_DrawOptions(), 500, 800, QString());
    EXPECT_TRUE(dc.Records().empty()) << "an empty text draws nothing";
}

TEST_F(DrawText, TheToolsGiveTheFontsAlignmentAndColourBack)
{
    // Stands for a derived element that picks its colour by a condition; the drawing has to ask
    // this method and not read the font's colour directly.
    struct TConditionText : TYClass_DrawText {
        TWinColor GetConditionFontColor() override { return WinRGB(255, 0, 0); }
    };
    auto tool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
    tool->TextO()->Font()->SetTextAlign(kTextAlignLeft);
    tool->TextO()->Font()->SetTransparent(true);
    TQuarvoRecordingDC dc;
    // Right and bottom apply to this call only. The text ends at the rectangle's corner 900, 400,
    // while the font still says left afterwards.
    tool->RectangleTextOut(&dc, nullptr, PageWorld(), TYL_DrawOptions(), kTextAlignRight | kTextAlignBottom,
                           false, {100, 100, 900, 400}, QStringLiteral("label"));
    EXPECT_EQ(tool->TextO()->Font()->TextAlign(), kTextAlignLeft);
    EXPECT_EQ(tool->Runtime.ExtR.Right, 900);
    EXPECT_EQ(tool->Runtime.ExtR.Bottom, 400);
    const TIntRect r = tool->AlignedTextOut(nullptr, nullptr, PageWorld(), TYL_DrawOptions(),
                                            kTextAlignCenter, false, 500, 300, QStringLiteral("label"), true);
    EXPECT_EQ(tool->TextO()->Font()->TextAlign(), kTextAlignLeft);
    EXPECT_EQ(r.Top, 300);
    // One unit of tolerance for the halving of odd widths: a width of 101 around 500 may lie at
    // 450 to 551, whose middle is 500, or at 449 to 550, whose middle comes out as 499.
    EXPECT_LE(std::abs((r.Left + r.Right) / 2 - 500), 1);
    EXPECT_GT(tool->CalcTextHeight(dc, PageWorld()), 0);

    // A derived text draws in its condition colour; the stored one stays.
    TConditionText conditioned;
    // This element is a local object and not made by CreateRoot, so its set-up is called by hand,
    // and in this order, before TextO is used. FreeAll at the end of the test belongs to it.
    conditioned.InitProperties();
    conditioned.InitRuntime();
    conditioned.AfterCreateOrLoad();
    conditioned.TextO()->TextParams()->SetText(QStringLiteral("warning"));
    conditioned.TextO()->Font()->SetFontColor(WinRGB(0, 0, 255));
    conditioned.CalcDrawDC();
    dc.Clear();
    conditioned.DrawToDevice(&dc, nullptr, PageWorld(), TYL_DrawOptions());
    // Guards against an empty pass: without a TextOut record the colour check in the loop would
    // not run at all.
    bool drawn = false;
    for (const TQuarvoDCRecord& rec : dc.Records())
        if (rec.Operation == QStringLiteral("TextOut")) {
            EXPECT_EQ(rec.TextColor, WinRGB(255, 0, 0));
            drawn = true;
        }
    EXPECT_TRUE(drawn);
    // The condition colour must not be written into the stored property, or it would outlast the
    // condition and be saved with the element.
    EXPECT_EQ(conditioned.TextO()->Font()->FontColor(), WinRGB(0, 0, 255));
    conditioned.FreeAll();
}

TEST_F(DrawText, TheBackgroundSwitchWritesOpaqueTextsOnTheirColourInstead)
{
    auto* text = AddText(QStringLiteral("on yellow"));
    text->TextO()->Font()->SetTransparent(false);
    text->TextO()->Font()->SetBackColor(WinRGB(255, 255, 0));
    Calc(*text);
    TQuarvoRecordingDC shape;
    text->DrawToDevice(&shape, nullptr, PageWorld(), TYL_DrawOptions());
    // The order counts: a Rectangle drawn after the text would cover it. The text itself is then
    // written transparently, since the shape already supplies the colour.
    EXPECT_EQ(Operations(shape), (QStringList{QStringLiteral("Rectangle"), QStringLiteral("TextOut")}));
    EXPECT_EQ(shape.Records().front().Brush, TQuarvoBrush::Solid(WinRGB(255, 255, 0)));
    EXPECT_EQ(shape.Records().back().BkMode, TRANSPARENT);
    {
        // The block limits the guard's life. The switch holds for the whole program, so a state
        // left off would change the drawing of every test that runs afterwards.
        TTextBackgroundSwitch off(false);
        EXPECT_FALSE(TextBackgroundEnabled());
        TQuarvoRecordingDC opaque;
        text->DrawToDevice(&opaque, nullptr, PageWorld(), TYL_DrawOptions());
        EXPECT_EQ(Operations(opaque), QStringList{QStringLiteral("TextOut")});
        EXPECT_EQ(opaque.Records().back().BkMode, OPAQUE);
        EXPECT_EQ(opaque.Records().back().BkColor, WinRGB(255, 255, 0));
    }
    EXPECT_TRUE(TextBackgroundEnabled()) << "the guard puts it back";
}

TEST_F(DrawText, ThePortalBlockIsEncodedAndItsFontFamilyChecked)
{
    // A4 at 96 dpi.
    const TWO_System world(0, 2970, 2100, 0, 0, 1123, 794, 0, false, UnFit);
    // A family name goes into the style attribute, where a quote would end the attribute and a tag
    // would become part of the page. The last case expects such a name to be replaced as a whole
    // by sans-serif, not shortened to its readable start.
    const struct {
        const char* Name;
        QString Family;
        quint8 CharSet;
        QString Family_;
    } cases[] = {
        {"plain", QStringLiteral("Arial"), 0, QStringLiteral("font-family:Arial;")},
        {"Cyrillic", QStringLiteral("Arial"), 204, QStringLiteral("font-family:Arial;")},
        {"a family with markup", QStringLiteral("Arial\"><script>"), 0,
         QStringLiteral("font-family:sans-serif;")},
    };
    for (const auto& c : cases) {
        auto* text = AddText(QStringLiteral("<b>&"));
        text->TextO()->Font()->SetFontSize(1);
        text->TextO()->Font()->SetFontName(c.Family);
        text->TextO()->Font()->SetFontCharSet(c.CharSet);
        Calc(*text);
        // The empty result tells the caller that there is no block to add; only the switch to
        // ptro_html below makes the same element return one.
        EXPECT_EQ(text->PORTAL_RenderDiv(world), QString()) << "drawn into the image by default";
        text->TextRenderOptions()->SetTextRenderType(ptro_html);
        const QString html = text->PORTAL_RenderDiv(world);
        EXPECT_TRUE(html.startsWith(QStringLiteral("<div align=left style=\""))) << c.Name;
        EXPECT_TRUE(html.contains(QStringLiteral("font-size:2px;"))) << c.Name;
        EXPECT_TRUE(html.contains(c.Family_)) << c.Name << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;&amp;"))) << c.Name;
        // Finding the encoded text does not rule out that the raw one is in the block as well, so
        // its absence is checked separately.
        EXPECT_FALSE(html.contains(QStringLiteral("<b>&"))) << c.Name;
        EXPECT_TRUE(html.endsWith(QStringLiteral("</div>\r\n"))) << c.Name;
        // The counterpart of the block: if the element also drew itself on the HTML device, the
        // page would show the text twice.
        TQuarvoRecordingDC html_dc(YLDT_HTML);
        TYL_DrawOptions options;
        options.OutDest = YLDT_HTML;
        text->DrawToDevice(&html_dc, nullptr, world, options);
        EXPECT_TRUE(html_dc.Records().empty()) << "an HTML text is not in the page image";
    }
}

TEST_F(DrawText, TheDocumentsBuildersSetATextThroughItsInterface)
{
    auto* text = Add<TYClass_DrawText>();
    // The call goes through the interface, as a builder that knows nothing of the concrete class
    // would make it.
    IQuarvoGraphicTextElement* builder = text;
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontSize(12);
    TQuarvoRecordingDC dc;
    // No Calc follows: SetProperties measures with dc itself. The point is the anchor, so a
    // right-aligned text 130 wide gets the left position 700 - 130 = 570. Without a bottom
    // alignment, 400 is the top.
    builder->SetProperties(700, 400, 3, QStringLiteral("Legend"), kTextAlignRight, font.get(), dc);
    const TYClass_GraphicBasic* b = text->Basic();
    EXPECT_EQ(b->XPos() + b->XWide(), 700) << "measured, the anchor at the point";
    EXPECT_EQ(b->YPos(), 400);
    EXPECT_EQ(b->Layer(), 3);
    EXPECT_TRUE(text->IsFixed());
    EXPECT_EQ(text->TextO()->Font()->FontSize(), 12);
    EXPECT_EQ(text->GetUserClassName(), QStringLiteral("Legend"));
    EXPECT_TRUE(text->Runtime.CalcOK);
}

}  // namespace

// Files before graphic version 13 placed vertical texts by their unrotated
// box: the first calculation moves such a text once by half the difference
// of its width and height; later files, later calculations and graphics
// that do not know their version leave it where it is.
TEST_F(DrawText, AVerticalTextOfAnOldFileIsMovedInTheFirstCalculationOnly)
{
    // Makes the version known through the graphic's parent. In the case without a version the
    // parent is null, so there is nobody to ask.
    struct TVersionedOwner : TY_Quarvo, IQuarvoGraphicFileVersion {
        qint32 GetGraphicFileVersion() const override { return Version; }
        qint32 Version = 0;
    };
    const struct {
        const char* Name;
        bool Versioned;
        qint32 Version;
        bool First;
        bool Moved;
    } cases[] = {
        {"version 12, first calculation", true, 12, true, true},
        {"version 13", true, 13, true, false},
        {"version 12, later calculation", true, 12, false, false},
        {"no version", false, 0, true, false},
    };
    // Position and calculation belong together here: the owner and FirstCalculation must be set on
    // the graphic before the call, as the move happens inside this Calc.
    auto placed = [&] {
        auto* text = AddText(QStringLiteral("Depth below"), kTextAlignLeft, 900);
        text->Basic()->SetXPos(1000);
        text->Basic()->SetYPos(1000);
        Calc(*text);
        return text;
    };
    // Where a current file's text stands after its calculation (its anchor
    // kept while the measured sizes arrive).
    const TYClass_DrawText* current = placed();
    for (const auto& c : cases) {
        TVersionedOwner owner;
        owner.Version = c.Version;
        Graphic->ParentQuarvo = c.Versioned ? &owner : nullptr;
        Graphic->FirstCalculation = c.First;
        const TYClass_DrawText* text = placed();
        // The stored sizes are the rotated ones: the text is taller than wide.
        const qint64 d = text->Basic()->YWide() / 2 - text->Basic()->XWide() / 2;
        // With a shift of 0 a moved text and an unmoved one would stand at the same place, and the
        // cases could not be told apart.
        ASSERT_GT(d, 0) << c.Name;
        const qint64 moved = c.Moved ? d : 0;
        EXPECT_EQ(text->Basic()->XPos(), current->Basic()->XPos() + moved) << c.Name;
        EXPECT_EQ(text->Basic()->YPos(), current->Basic()->YPos() + moved) << c.Name;
        // The owner lives only for this pass of the loop; the graphic must let go of it before it
        // is destroyed.
        Graphic->ParentQuarvo = nullptr;
        Graphic->FirstCalculation = false;
    }
}

// A rich text the codec cannot read as RTF (no RTF at all, or cut off in
// the middle of a group) is measured, drawn and exported as the text it
// holds; nothing throws.
TEST_F(DrawText, ARichTextTheCodecCannotReadIsItsPlainText)
{
    // The second text ends inside its bold group, with both closing braces absent, so it starts as
    // RTF but cannot be read to the end.
    const struct {
        const char* Name;
        QString Stored;
    } cases[] = {
        {"no RTF", QStringLiteral("Sand and gravel")},
        {"cut off", QStringLiteral("{\\rtf1\\ansi Sand and {\\b gravel")},
    };
    for (const auto& c : cases) {
        auto* text = AddText(c.Stored);
        text->TextO()->TextParams()->SetAsRTF(true);
        text->Basic()->SetXWide(800);
        ASSERT_NO_THROW(Calc(*text)) << c.Name;
        // A failed reading must not look like the too tall text above, whose height is 0; here the
        // fallback is measured as ordinary text.
        EXPECT_GT(text->Basic()->YWide(), 0) << c.Name;
        EXPECT_TRUE(text->Runtime.CalcOK) << c.Name;

        TQuarvoRecordingDC screen;
        ASSERT_NO_THROW(text->DrawToDevice(&screen, nullptr, PageWorld(), TYL_DrawOptions())) << c.Name;

        auto exported = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
        TYL_DrawOptions dxf;
        dxf.OutDest = YLDT_DXF;
        text->DrawToDevice(nullptr, exported.get(), PageWorld(), dxf);
        ASSERT_EQ(exported->Elements()->Count(), 1) << c.Name;
        const auto* out = QuarvoCast<TYClass_GrfExpText>(exported->Elements()->AtQuarvo(0));
        // A plain text element and not a group: the text is transparent and fits on one line in
        // the width of 800.
        ASSERT_NE(out, nullptr) << c.Name;
        // Only the words before the bold group are looked for, as both stored texts contain them
        // in one piece; how the rest of the cut-off text comes out is left open.
        EXPECT_NE(QString::fromStdString(out->DXF_TextValue()).indexOf(QStringLiteral("Sand and")), -1)
            << c.Name << ": " << out->DXF_TextValue();
    }
}
