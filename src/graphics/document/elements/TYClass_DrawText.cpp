/*
 * Measures, places and draws a text element of a graphic page, and lends the same machinery to
 * callers that want a text of their own written. CalcDraw derives OutPutText, measures it through
 * MeasureSelected and CalcExtention, and shifts the box so that its alignment anchor stays where
 * it was. Drawing goes from DrawToDevice through IntDrawToDevice to DrawRTFText or to
 * DrawPlainText, which writes either to a device or into export elements. OutPutText is the state
 * they share: the tool methods overwrite it, and the geometry reads it through IsSingleLine, so it
 * has to be set before anything is measured or placed.
 */
#include "graphics/document/elements/TYClass_DrawText.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/Quarvo_RTFDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

QUARVO_CLASS_IMPL(TYClass_YLTextRenderOptions)
QUARVO_ITEMS_IMPL(TYClass_YLTextRenderOptions)
QUARVO_CLASS_IMPL(TYClass_DrawText)
QUARVO_ITEMS_IMPL(TYClass_DrawText)

Q_LOGGING_CATEGORY(lcQuarvoDrawText, "quarvo.graphics.text")

namespace {

constexpr qint32 kNoLimit = std::numeric_limits<qint32>::max();
// A rich text is laid out in a box this high; a text that needs more
// measures as 0.
constexpr qint32 kRTFRenderHeight = 10000;
constexpr qint32 kRTFMaxHeight = 9999;

bool GTextBackground = true;

const TStandardElementKind& TextKind()
{
    // Looked up once, on first use. The result is dereferenced at once, so the kind has to be
    // registered before the first text element asks for it.
    static const TStandardElementKind& kind = *StandardElementKind(166);
    return kind;
}

// A half (1) or the whole (2) of W, integer halves.
qint64 Part(qint64 W, int Halves)
{
    // Integer division drops the odd unit: a W of 101 gives 50 for one half and 101 for two. Code
    // that adds a part and later takes it off again must use this same rounding, or the element
    // creeps by a unit.
    return Halves == 0 ? 0 : Halves == 1 ? W / 2 : W;
}

// The horizontal alignment as halves: left 0, centre 1, right 2.
int HorizontalHalves(const TYClass_Font& Font)
{
    return Font.TextAlignCenter() ? 1 : Font.TextAlignRight() ? 2 : 0;
}

// V == V is false just for NaN, which becomes 0. The clamp to 9.0e18 comes before the cast because
// converting a double outside the qint64 range is undefined in C++; Clamp32 then narrows the whole
// number to 32 bits.
qint32 Truncated32(double V)
{
    return V == V ? Clamp32(qint64(std::trunc(std::clamp(V, -9.0e18, 9.0e18)))) : 0;
}

// The font's colour or alignment for one drawing, put back on every path.
class TFontColorGuard {
public:
    // The old colour is read in the initialiser list, before the body sets the new one. The guard
    // holds a reference, so the font must outlive it. Copying is deleted because a second guard
    // would restore the colour a second time, at the wrong moment.
    TFontColorGuard(TYClass_Font& Font, TWinColor Color) : FFont(Font), FKept(Font.FontColor())
    {
        Font.SetFontColor(Color);
    }
    ~TFontColorGuard() { FFont.SetFontColor(FKept); }
    TFontColorGuard(const TFontColorGuard&) = delete;
    TFontColorGuard& operator=(const TFontColorGuard&) = delete;

private:
    TYClass_Font& FFont;
    TWinColor FKept;
};

// Works like TFontColorGuard for the alignment. The text tools hold it over measuring and drawing
// alike, since both read the alignment from the font and not from a parameter.
class TTextAlignGuard {
public:
    TTextAlignGuard(TYClass_Font& Font, quint16 Align) : FFont(Font), FKept(Font.TextAlign())
    {
        Font.SetTextAlign(Align);
    }
    ~TTextAlignGuard() { FFont.SetTextAlign(FKept); }
    TTextAlignGuard(const TTextAlignGuard&) = delete;
    TTextAlignGuard& operator=(const TTextAlignGuard&) = delete;

private:
    TYClass_Font& FFont;
    quint16 FKept;
};

// The font selected on a device context until the end of the scope.
class TFontSelection {
public:
    // Selecting and releasing are paired by the scope, so an exception during measuring or drawing
    // still releases the font. UseAngle is false while measuring, which yields the unrotated size,
    // and true while drawing.
    TFontSelection(TYClass_Font& Font, const TWO_System& World, TQuarvoDC& DC, bool OpaqueRect, bool UseAngle)
        : FFont(Font), FDC(DC)
    {
        SelectFont(Font, &World, DC, OpaqueRect, UseAngle);
    }
    ~TFontSelection() { ReleaseFont(FFont, FDC); }
    TFontSelection(const TFontSelection&) = delete;
    TFontSelection& operator=(const TFontSelection&) = delete;

private:
    TYClass_Font& FFont;
    TQuarvoDC& FDC;
};

// A device context to measure on: the caller's, or the screen's.
class TMeasureDC {
public:
    // A caller's context is only borrowed; the screen context is owned by FScreen and ends with
    // this object. Hence the object has to live as long as the reference taken from it.
    explicit TMeasureDC(TQuarvoDC* DC) : FDC(DC)
    {
        if (!FDC) {
            FScreen = CreateScreenInfoDC();
            FDC = FScreen.get();
        }
    }
    TQuarvoDC& operator*() const { return *FDC; }

private:
    TQuarvoDC* FDC;
    std::unique_ptr<TQuarvoDC> FScreen;
};

// The world of a whole page of PageFX by PageFY units on DC's resolution.
TWO_System PageWorldFor(const TQuarvoDC& DC, qint32 PageFX, qint32 PageFY)
{
    // World units are tenths of a millimetre, 254 to the inch: a page width of 2100 at 96 dpi
    // gives 2100 * 96 / 254 = 793.7, rounded to 794 pixels. At least one pixel is kept, so that a
    // page without a size does not make an empty world.
    const qint32 w = std::max(1, qint32(std::lround(double(PageFX) * DC.DpiX() / 254.0)));
    const qint32 h = std::max(1, qint32(std::lround(double(PageFY) * DC.DpiY() / 254.0)));
    return TWO_System(0, PageFY, PageFX, 0, 0, h, w, 0, false, UnFit);
}

// The output text derived from the stored text (ScreenOnly: the text is
// empty and shows "?").
QString DerivedOutPutText(const TYClass_TextParams& Params, bool& ScreenOnly)
{
    if (Params.GetPlainText().isEmpty()) {
        ScreenOnly = true;
        return QStringLiteral("?");
    }
    ScreenOnly = false;
    // In the stored text a backslash means a line break, and the characters 16 and 17 stand for a
    // real backslash. The order matters: breaks are replaced first, since backslashes put in
    // earlier would be turned into breaks as well. So A\B becomes two lines, while A, character
    // 16, B becomes the one line A\B.
    const QChar backslash(u'\\');
    if (Params.AsRTF()) {
        TQuarvoRTF rtf;
        rtf.SetRTFString(Params.Text());
        rtf.ReplaceAll(QString(backslash), QStringLiteral("\n"));
        rtf.ReplaceAll(QString(QChar(16)), QString(backslash));
        rtf.ReplaceAll(QString(QChar(17)), QString(backslash));
        return rtf.RTFString();
    }
    // Plain text gets a carriage return as its break, the character that IsSingleLine looks for;
    // the rich text branch above uses a line feed.
    QString text = Params.Text();
    text.replace(backslash, QChar(u'\r'));
    text.replace(QChar(16), backslash);
    text.replace(QChar(17), backslash);
    return text;
}

}  // namespace

// ---- The text background switch ---------------------------------------------------------------------

bool TextBackgroundEnabled()
{
    return GTextBackground;
}

// Remembers the value it found and not a fixed default, so nested switches work as long as they
// end in reverse order, which scopes guarantee. The value is global: it holds for each text drawn
// while the switch lives.
TTextBackgroundSwitch::TTextBackgroundSwitch(bool Enabled) : FKept(GTextBackground)
{
    GTextBackground = Enabled;
}

TTextBackgroundSwitch::~TTextBackgroundSwitch()
{
    GTextBackground = FKept;
}

// ---- The render options -----------------------------------------------------------------------------

void TYClass_YLTextRenderOptions::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetTextRenderType(ptro_image);
}

QString TYClass_YLTextRenderOptions::GetUserClassName() const
{
    return GetResString(4126);
}

// ---- Life cycle and identity ------------------------------------------------------------------------

void TYClass_DrawText::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(TextKind().Kind);
}

void TYClass_DrawText::InitRuntime()
{
    inherited::InitRuntime();
    // An empty OutPutText means "not derived yet", so the next GetOutPutText derives it from the
    // parameters.
    OutPutText.clear();
    OutScreenOnly = false;
    AnglePoly = {};
    AlignX = AlignY = 0;
    BuildExpGroup = true;
    SitePlanSceneOffsetX = SitePlanSceneOffsetY = 0;
}

void TYClass_DrawText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, TextKind());
    CheckStyle();
}

void TYClass_DrawText::InitHelp()
{
    StandardInitHelp(*this, TextKind());
}

QString TYClass_DrawText::GetUserClassName() const
{
    const QString name = ElementName();
    if (!name.isEmpty()) return name;
    // The method is const, so a missing output text is derived into a local and not cached.
    // Breaks, tabs and backslashes become blanks to keep the name on one line, and a text of more
    // than 30 characters is cut to 30 plus three dots, 33 in all.
    bool screenOnly = false;
    QString text = OutPutText.isEmpty() ? DerivedOutPutText(*Params(), screenOnly) : OutPutText;
    if (Params()->AsRTF()) text = RTFToPlainText(text, false);
    for (QChar c : {QChar(u'\\'), QChar(u'\r'), QChar(u'\n'), QChar(u'\t')})
        text.replace(c, QChar(u' '));
    if (text.size() > 30) text = text.left(30) + QStringLiteral("...");
    return text;
}

QString TYClass_DrawText::GetObjName() const
{
    return GetResString(TextKind().NameResource);
}

qint32 TYClass_DrawText::GetImageIndex() const
{
    return TextKind().ImageIndex;
}

TY_Quarvo* TYClass_DrawText::TreeViewUI_DefaultClass()
{
    return Params();
}

void TYClass_DrawText::TreeViewUI_CreateChildNodes()
{
    inherited::TreeViewUI_CreateChildNodes();
    if (PortalEnabled()) TreeViewUI_AddChildNode(TextRenderOptions(), TextO());
}

void TYClass_DrawText::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    const auto* source = QuarvoCast<TYClass_DrawText>(ClipClass);
    if (InsertOption == tclpo_PasteClass && source) {
        // Between two texts only the text object and the render options are taken over; the
        // position and size of this element stay. Other classes and other insert options go to the
        // inherited method.
        TextO()->AssignClass(source->TextO());
        TextRenderOptions()->AssignClass(source->TextRenderOptions());
        return;
    }
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

TYClass_Font* TYClass_DrawText::GetFont() const
{
    return TextO()->Font();
}

QFont TYClass_DrawText::TextFont() const
{
    QFont font;
    TheFont().GetFontParams(font);
    return font;
}

Qt::Alignment TYClass_DrawText::TextAlignment() const
{
    if (TheFont().TextAlignCenter()) return Qt::AlignHCenter;
    if (TheFont().TextAlignRight()) return Qt::AlignRight;
    return Qt::AlignLeft;
}

QColor TYClass_DrawText::FontColor() const
{
    return WinColorToQColor(TheFont().FontColor());
}

QColor TYClass_DrawText::BackColor() const
{
    return WinColorToQColor(TheFont().BackColor());
}

bool TYClass_DrawText::Transparent() const
{
    return TheFont().Transparent();
}

// ---- The output text --------------------------------------------------------------------------------

void TYClass_DrawText::GetOutPutText(bool ForDrawToDevice)
{
    // While drawing, a text that is already there is kept. This saves deriving it again, and it
    // lets the tool methods put a foreign text into OutPutText without having it replaced by the
    // stored one.
    if (ForDrawToDevice && !OutPutText.isEmpty()) return;
    OutPutText = DerivedOutPutText(*Params(), OutScreenOnly);
}

TWinColor TYClass_DrawText::GetConditionFontColor()
{
    return TheFont().FontColor();
}

// ---- Geometry ---------------------------------------------------------------------------------------

void TYClass_DrawText::CheckStyle()
{
    // The height follows from the text and can never be dragged. The width can be dragged only
    // where it decides the line breaks, which is the case for a wrapped, unrotated text; a rotated
    // one wraps at WordBreakBy instead. CalcDraw calls this again because angle and wrapping may
    // have changed since loading.
    if (!GetBasic()) return;
    RemoveStyle(kStyleCanScaleV);
    if (Params()->WordBreak() && TheFont().FontAngle() == 0)
        AddStyle(kStyleCanScaleH);
    else
        RemoveStyle(kStyleCanScaleH);
}

TIntRect TYClass_DrawText::GetTextFrameRectangle() const
{
    const TYClass_TextFrame* frame = TextO()->TextFrame();
    const TIntRect& r = Runtime.ExtR;
    // The sums are made in 64 bits and then clamped, so a margin at the edge of the 32-bit range
    // cannot wrap round to the other side.
    return {Clamp32(qint64(r.Left) - frame->LeftMargin()), Clamp32(qint64(r.Top) - frame->TopMargin()),
            Clamp32(qint64(r.Right) + frame->RightMargin()),
            Clamp32(qint64(r.Bottom) + frame->BottomMargin())};
}

// The margins are included because the background and the border are drawn on the frame rectangle;
// refreshing just the extent of the text would leave remains of them on the screen.
TIntRect TYClass_DrawText::CalculateScreenRefreshRectangle()
{
    Runtime.ScreenRefreshRectangle = GetTextFrameRectangle();
    return Runtime.ScreenRefreshRectangle;
}

// Depends on the current OutPutText and not on the stored text, so the answer can change while a
// tool text or the plain form of a rich text is in place. Only carriage returns count as breaks.
bool TYClass_DrawText::IsSingleLine() const
{
    return !Params()->WordBreak() && !OutPutText.contains(QChar(u'\r'));
}

// Tells whether an upright rectangle describes the text. One line turned by a quarter still fills
// such a rectangle, so only oblique angles rule it out; several lines need an angle of 0.
// Otherwise AnglePoly gives the shape.
bool TYClass_DrawText::UsesRectangleExtension() const
{
    const bool oblique = TheFont().IstSchraeg();
    return IsSingleLine() ? !oblique : TheFont().FontAngle() == 0;
}

// Gives the point of the box that stays fixed, in halves of its width and height. For a single
// plain line at a quarter turn the text's own directions are mapped onto the box: at 900 (angles
// are tenths of a degree) a left and top aligned text has h = 0 and v = 0, giving AX 0 and AY 2,
// the lower left corner, where the upward line begins. Rich text and several lines use the
// unrotated mapping.
void TYClass_DrawText::AnchorHalves(int& AX, int& AY) const
{
    const TYClass_Font& font = TheFont();
    const int h = HorizontalHalves(font);
    const int v = font.TextAlignBottom() ? 2 : 0;
    const quint16 angle = font.FontAngle();
    const bool special = IsSingleLine() && !Params()->AsRTF();
    if (special && angle == 900) {
        AX = v;
        AY = 2 - h;
    } else if (special && angle == 1800) {
        AX = 2 - h;
        AY = 2 - v;
    } else if (special && angle == 2700) {
        AX = 2 - v;
        AY = h;
    } else {
        AX = h;
        AY = v;
    }
}

QPoint TYClass_DrawText::AnchorPoint() const
{
    const TYClass_GraphicBasic* basic = Basic();
    int ax = 0, ay = 0;
    AnchorHalves(ax, ay);
    return QPoint(Clamp32(basic->XPos() + Part(basic->XWide(), ax)),
                  Clamp32(basic->YPos() + Part(basic->YWide(), ay)));
}

// Expects the new extent in Basic already and the previous one as arguments, and keeps the anchor
// in place. A centred text at XPos 100 that grows from 40 to 60 moves to 100 + 20 - 30 = 90, so
// its centre stays at 120; right aligned it moves to 80 and keeps its right edge at 140.
void TYClass_DrawText::KorrAlign(qint32 OldXWide, qint32 OldYWide)
{
    TYClass_GraphicBasic* basic = Basic();
    int ax = 0, ay = 0;
    AnchorHalves(ax, ay);
    basic->SetXPos(Clamp32(basic->XPos() + Part(OldXWide, ax) - Part(basic->XWide(), ax)));
    basic->SetYPos(Clamp32(basic->YPos() + Part(OldYWide, ay) - Part(basic->YWide(), ay)));
}

void TYClass_DrawText::ConvertOldVerticalPosition(qint32 MeasuredXWide, qint32 MeasuredYWide)
{
    TYClass_GraphicBasic* basic = Basic();
    const TYClass_Font& font = TheFont();
    // Half the difference between the lying and the standing box, which is how far their edges are
    // apart when they share a centre. A size of 100 by 20 gives d = 40: at 900 with top and left
    // alignment the element moves by +40 in both directions. A centred text keeps its Y. The sizes
    // must come in before CalcExtention swaps them.
    const qint64 d = MeasuredXWide / 2 - MeasuredYWide / 2;
    const bool top = !font.TextAlignBottom();
    const bool up = font.FontAngle() == 900;  // else 2700
    const qint64 dx = (up == top) ? d : -d;
    qint64 dy = 0;
    if (font.TextAlignLeft()) dy = up ? d : -d;
    if (font.TextAlignRight()) dy = up ? -d : d;
    basic->SetXPos(Clamp32(basic->XPos() + dx));
    basic->SetYPos(Clamp32(basic->YPos() + dy));
}

// Takes the unrotated size of the text and turns it round the centre of the element's box, so the
// box has to be measured and placed first. Besides AnglePoly it sets AlignX and AlignY, the point
// at which the text is written.
void TYClass_DrawText::ComputeAnglePoly(qint32 RWideX, qint32 RWideY)
{
    const TYClass_GraphicBasic* basic = Basic();
    const TYClass_Font& font = TheFont();
    const qint32 midX = Clamp32(basic->XPos() + qint64(basic->XWide()) / 2);
    const qint32 midY = Clamp32(basic->YPos() + qint64(basic->YWide()) / 2);
    TIntRect box;
    CalcAnglePoly(font, RWideX, RWideY, midX, midY, AnglePoly, box);
    const double a = font.FontAngle() / 10.0 * M_PI / 180.0;
    // A centred text is written at the middle of its top or bottom edge, which no corner of the
    // polygon supplies, so it is reached from the centre, perpendicular to the line. With RWideY
    // 37, s is 20: at angle 0 and top alignment the point is midX, midY - 20; at 900 it is midX -
    // 20, midY.
    const double s = (RWideY + 3) / 2.0;
    const qint32 ds = Truncated32(s * std::sin(a)), dc = Truncated32(s * std::cos(a));
    QPoint p;
    const bool bottom = font.TextAlignBottom();
    if (font.TextAlignCenter())
        p = bottom ? QPoint(midX + ds, midY + dc) : QPoint(midX - ds, midY - dc);
    else if (font.TextAlignRight())
        p = bottom ? AnglePoly[2] : AnglePoly[1];
    else
        p = bottom ? AnglePoly[3] : AnglePoly[0];
    AlignX = p.x();
    AlignY = p.y();
}

// Measures OutPutText and writes the size into Basic. RTextXWide and RTextYWide return the size
// before rotation, which ComputeAnglePoly needs later, and MLineTextXWide the widest line. Plain
// text is measured with the font the caller has selected on CalcDC; rich text brings its own fonts
// and needs no selection.
void TYClass_DrawText::CalcExtention(TQuarvoDC& CalcDC, const TWO_System& World, qint32& RTextXWide,
                                     qint32& RTextYWide, qint32& MLineTextXWide)
{
    TYClass_GraphicBasic* basic = Basic();
    TYClass_Font& font = TheFont();
    // The old extent has to be read before anything is measured, because KorrAlign needs it to
    // find the anchor.
    const qint32 oldX = basic->XWide(), oldY = basic->YWide();
    if (Params()->AsRTF() && !FMeasurePlain) {
        TQuarvoRTF rtf;
        TIntRect ext{0, 0, std::max(1, basic->XWide()), kRTFRenderHeight};
        PerformRender(rtf, CalcDC, OutPutText, font.Transparent(), nullptr, false, ext);
        // A layout of 9999 is still accepted, one of 10000 has filled the whole box and counts as
        // 0. The width remains as given and only the height follows. With bottom alignment the
        // lower edge is held: YPos 500 and height 100 growing to 140 give YPos 460, and the edge
        // stays at 600.
        const qint32 h = ext.Bottom > kRTFMaxHeight ? 0 : ext.Bottom;
        basic->SetYWide(h);
        basic->SetMinYWide(h);
        if (font.TextAlignBottom()) basic->SetYPos(Clamp32(qint64(basic->YPos()) + oldY - h));
        RTextXWide = basic->XWide();
        RTextYWide = basic->YWide();
        MLineTextXWide = ext.Right;
        return;
    }
    qint32 w = 0, h = 0;
    if (IsSingleLine()) {
        GetDCTextExtend(font, World, CalcDC, OutPutText, w, h);
        RTextXWide = w;
        RTextYWide = h;
        MLineTextXWide = w;
        if (font.IstSenkrecht()) {
            // Texts from files before version 13 get their position converted once the real size
            // is known, and only in the primary calculation, since each further run would shift
            // them again. It happens before the swap because the conversion expects the unrotated
            // size.
            if (InPrimaryCalc()) {
                const auto* version = ParentSupports<IQuarvoGraphicFileVersion>();
                if (version && version->GetGraphicFileVersion() < 13) ConvertOldVerticalPosition(w, h);
            }
            std::swap(w, h);
        } else if (font.IstSchraeg()) {
            // The box is what the turned text covers. The polygon is computed round 0, 0 just for
            // its size; ComputeAnglePoly sets it again at the real position before it is drawn.
            TIntRect box;
            CalcAnglePoly(font, w, h, 0, 0, AnglePoly, box);
            w = box.Right - box.Left;
            h = box.Bottom - box.Top;
        }
    } else {
        const bool wrap = Params()->WordBreak();
        // For a rotated text XWide is the width of the box around the turned lines and not a line
        // length. Wrapping at it would feed each result into the next measurement, so WordBreakBy
        // is used there.
        const qint32 wrapWorld = font.FontAngle() != 0 ? Params()->WordBreakBy() : basic->XWide();
        const qint32 limit = wrap ? std::max(1, World.ConWS(wrapWorld)) : kNoLimit;
        TIntRect area{0, 0, limit, 0};
        const qint32 heightPx = DrawMultiLineText(font, &CalcDC, World, nullptr, ElementLayer(), OutPutText,
                                                  TIntRect{}, area, true, 0, 0, 1, 1, nullptr);
        // Only an unwrapped text is as wide as its widest line. A wrapped one keeps the width it
        // was given, so that short lines do not narrow the box and change the breaks next time.
        const qint32 widest = RoundEven32(World.ConToW(double(area.Right) - area.Left));
        w = wrap ? wrapWorld : widest;
        h = RoundEven32(World.ConToW(heightPx));
        RTextXWide = w;
        RTextYWide = h;
        MLineTextXWide = widest;
        if (font.FontAngle() != 0) {
            TIntRect box;
            CalcAnglePoly(font, w, h, 0, 0, AnglePoly, box);
            w = box.Right - box.Left;
            h = box.Bottom - box.Top;
        }
    }
    // The order is fixed: the new extent goes into Basic, KorrAlign moves the position by the
    // difference to the old one, and the world coordinates follow from the result. The minimum of
    // 1 comes last, so it does not influence the anchor.
    basic->SetYWide(h);
    basic->SetXWide(w);
    KorrAlign(oldX, oldY);
    CalcWorldCoord();
    basic->SetXWide(std::max(1, basic->XWide()));
    basic->SetYWide(std::max(1, basic->YWide()));
    // Only a wrapped, unrotated text may become narrower than it is, down to 10 units. For others
    // the present size is also the smallest, because the text itself dictates it.
    basic->SetMinXWide(Params()->WordBreak() && font.FontAngle() == 0 ? 10 : basic->XWide());
    basic->SetMinYWide(basic->YWide());
}

// Accepts a null CalcDC and then measures on the screen's context. FMeasurePlain sends a rich text
// down the plain path while IntDrawToDevice has its plain form in OutPutText.
void TYClass_DrawText::MeasureSelected(TQuarvoDC* CalcDC, const TWO_System& World, qint32& RTextXWide,
                                       qint32& RTextYWide, qint32& MLineTextXWide)
{
    TMeasureDC dc(CalcDC);
    if (Params()->AsRTF() && !FMeasurePlain) {
        CalcExtention(*dc, World, RTextXWide, RTextYWide, MLineTextXWide);
        return;
    }
    TFontSelection selected(TheFont(), World, *dc, false, false);
    CalcExtention(*dc, World, RTextXWide, RTextYWide, MLineTextXWide);
}

// ---- Calculation ------------------------------------------------------------------------------------

void TYClass_DrawText::CalcDraw(TQuarvoDC& CalcDC)
{
    CheckStyle();
    // The cached text is dropped first, so that a changed stored text takes effect. Measuring uses
    // the world of the whole page at the resolution of CalcDC, which makes the stored size
    // independent of the zoom in which the page is shown.
    OutPutText.clear();
    GetOutPutText(false);
    const TWO_System world = PageWorldFor(CalcDC, GetGraphPageFX(), GetGraphPageFY());
    qint32 rx = 0, ry = 0, ml = 0;
    MeasureSelected(&CalcDC, world, rx, ry, ml);
    inherited::CalcDraw(CalcDC);
    // Set after the inherited call, so this value is the one that counts. An element showing only
    // the placeholder is reported as not calculated.
    Runtime.CalcOK = !OutScreenOnly;
    FrameCALC_ChildUpdated(this, YLPU_Text);
}

// ---- Drawing ----------------------------------------------------------------------------------------

void TYClass_DrawText::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    TYL_DrawOptions DrawOpt)
{
    // A portal page shows this text as an HTML block, not in its image.
    if (DrawOpt.OutDest == YLDT_HTML && TextRenderOptions()->TextRenderType() == ptro_html) return;
    IntDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

// Decides how the text leaves: as rich text on a device, as plain text on a device, or as plain
// text in export elements when ParentClass is given. The colour, OutPutText and FMeasurePlain are
// changed only for the duration of the drawing and come back on return and on an exception.
void TYClass_DrawText::IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                       TYL_DrawOptions DrawOpt)
{
    // The pages of a frame that splits its content: not on this one. A
    // frame without a master does not split: its texts (and the tool texts
    // of its charts) are on its one page.
    if (CALC_GetFlexPages() && (Runtime.IsMaster || CALC_GetMaster()) && !DRAW_IsOnPage(GetGraphActPage()))
        return;
    try {
        GetOutPutText(true);
        TFontColorGuard color(TheFont(), GetConditionFontColor());
        if (OutScreenOnly && DrawOpt.OutDest != YLDT_Screen) {
            // The placeholder never reaches a printer or a file.
            Runtime.CalcOK = false;
            return;
        }
        const bool rtfOnDevice = Params()->AsRTF() && !OutScreenOnly && !ParentClass;
        if (rtfOnDevice) {
            if (DrawDC) DrawRTFText(*DrawDC, World, DrawOpt);
            Runtime.CalcOK = true;
            return;
        }
        // Plain text: the output text itself, the placeholder, or the plain
        // text of a rich text bound for the export.
        QString text = OutPutText;
        if (Params()->AsRTF() && !OutScreenOnly) text = RTFToPlainText(OutPutText, true);
        // CR LF is reduced to CR, the one break the plain text path knows; a line feed left behind
        // would become part of the next line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        // The kept text is declared before the restoring object that refers to it. Locals are
        // destroyed in reverse order, so it still exists when the destructor copies it back.
        const QString kept = OutPutText;
        const bool keptPlain = FMeasurePlain;
        struct TRestore {
            TYClass_DrawText& T;
            const QString& Text;
            bool Plain;
            ~TRestore()
            {
                T.OutPutText = Text;
                T.FMeasurePlain = Plain;
            }
        } restore{*this, kept, keptPlain};
        OutPutText = text;
        FMeasurePlain = true;
        const bool background = !TheFont().Transparent() && TextBackgroundEnabled();
        TY_Quarvo* target = ParentClass ? ExportTarget(ParentClass, background) : nullptr;
        DrawPlainText(DrawDC, target, World, DrawOpt, text);
        Runtime.CalcOK = !OutScreenOnly;
    } catch (const std::exception& e) {
        // A paint never fails for one text: it is left out.
        qCWarning(lcQuarvoDrawText) << "a text could not be drawn:" << e.what();
    }
}

TY_Quarvo* TYClass_DrawText::ExportTarget(TY_Quarvo* ParentClass, bool DrawsBackground)
{
    // A group is worth making when the text yields several elements, that is with a background or
    // with more than one line. A single line without a background goes straight into ParentClass,
    // as does everything when no element list is found there.
    if (!BuildExpGroup || (!DrawsBackground && IsSingleLine())) return ParentClass;
    TYClass_GrfExpElements* elements = GrfExpElementsOf(ParentClass);
    if (!elements) return ParentClass;
    auto* group = elements->AddClassToCollection<TYClass_GrfExpGroup>();
    const TIntRect& r = Runtime.ExtR;
    group->SetBaseInfo(r.Left, r.Top, r.Right, r.Bottom, ElementLayer(), GetUserClassName());
    return group;
}

void TYClass_DrawText::DrawPlainText(TQuarvoDC* DrawDC, TY_Quarvo* Target, const TWO_System& World,
                                     const TYL_DrawOptions& DrawOpt, const QString& Text)
{
    TYClass_Font& font = TheFont();
    qint32 rx = 0, ry = 0, ml = 0;
    // A tool has just measured this text and placed the element accordingly, so its numbers are
    // reused. If the text differs from the measured one, for example after breaks were replaced,
    // it is measured again.
    if (FToolMeasure.Valid && FToolMeasure.Text == Text) {
        rx = FToolMeasure.RX;
        ry = FToolMeasure.RY;
        ml = FToolMeasure.ML;
    } else {
        MeasureSelected(DrawDC, World, rx, ry, ml);
    }
    // Comes after measuring, which may move and resize the element, and before the background and
    // border, whose frame rectangle is built from Runtime.ExtR.
    SetExtention();
    // Selected only after MeasureSelected has released its own unrotated selection, this time with
    // the angle. When exporting without a device there is nothing to select.
    std::optional<TFontSelection> selected;
    if (DrawDC) selected.emplace(font, World, *DrawDC, TextBackgroundEnabled(), true);
    const quint8 layer = ElementLayer();
    const QPoint anchor = AnchorPoint();
    // Export elements take world units, a device takes pixels; the target wins if both are
    // present.
    auto write = [&](qint32 X, qint32 Y) {
        if (Target)
            GRFIO_AddText(font, Target, layer, X, Y, Text);
        else if (DrawDC)
            DrawText(font, *DrawDC, World.ConWX(X), World.ConWY(Y), Text);
    };
    // In all three branches the background is drawn before the text, as it would cover it
    // otherwise. Where the box is not an upright rectangle AnglePoly has to be computed before
    // DrawBackground reads it, and no border is drawn, since DrawBorder can only make an upright
    // one.
    if (IsSingleLine() && font.IstSchraeg()) {
        ComputeAnglePoly(rx, ry);
        DrawBackground(DrawDC, Target, World);
        write(AlignX, AlignY);
    } else if (IsSingleLine()) {
        DrawBackground(DrawDC, Target, World);
        write(anchor.x(), anchor.y());
        DrawBorder(DrawDC, Target, World, DrawOpt);
    } else {
        ComputeAnglePoly(rx, ry);
        DrawBackground(DrawDC, Target, World);
        const TYClass_GraphicBasic* basic = Basic();
        const qint32 left = World.ConWX(AlignX);
        const qint32 widthPx = World.ConWS(rx);
        // Without wrapping the area has no right edge, so lines end only at their breaks. The
        // height is never limited: a long text runs on downwards and is not cut.
        TIntRect area{left, World.ConWY(basic->YPos()),
                      Params()->WordBreak() ? Clamp32(qint64(left) + widthPx) : kNoLimit, kNoLimit};
        const qint32 midX = Clamp32(basic->XPos() + qint64(basic->XWide()) / 2);
        const qint32 midY = Clamp32(basic->YPos() + qint64(basic->YWide()) / 2);
        DrawMultiLineText(font, DrawDC, World, Target, layer, Text, Runtime.ExtR, area, false,
                          World.ConWX(midX), World.ConWY(midY), widthPx, World.ConWS(ry),
                          TextO()->TextFrame()->TextLine());
        if (font.FontAngle() == 0) DrawBorder(DrawDC, Target, World, DrawOpt);
    }
}

void TYClass_DrawText::DrawRTFText(TQuarvoDC& DrawDC, const TWO_System& World, const TYL_DrawOptions& DrawOpt)
{
    TYClass_GraphicBasic* basic = Basic();
    SetExtention();
    DrawBackground(&DrawDC, nullptr, World);
    TQuarvoRTF rtf;
    // The layout width must be the one used in CalcExtention, or the lines break differently and
    // the measured height no longer fits. Here a point in pixels is passed as well, which the
    // measuring call leaves out.
    TIntRect ext{0, 0, std::max(1, basic->XWide()), kRTFRenderHeight};
    const QPoint at(World.ConWX(basic->XPos()), World.ConWY(basic->YPos()));
    PerformRender(rtf, DrawDC, OutPutText, TheFont().Transparent(), &at, DrawOpt.OutDest == YLDT_Screen, ext);
    DrawBorder(&DrawDC, nullptr, World, DrawOpt);
}

void TYClass_DrawText::DrawBackground(TQuarvoDC* DrawDC, TY_Quarvo* Target, const TWO_System& World)
{
    const TYClass_Font& font = TheFont();
    if (font.Transparent() || !TextBackgroundEnabled()) return;
    // A rich text is filled as a rectangle whatever its font angle, because its renderer is given
    // a position but no angle. The rectangle includes the frame margins, while the polygon
    // encloses the bare text.
    const bool rectangle = UsesRectangleExtension() || Params()->AsRTF();
    const TIntRect frame = GetTextFrameRectangle();
    if (Target) {
        auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
        sign->SignDefs()->SetSignType(FTYL_Brush);
        sign->SignDefs()->MainSign1()->SetIndex(1);
        sign->Colors()->SetSignColor(font.BackColor());
        if (rectangle) {
            GRFIO_AddRectangleHatch(*sign, Target, ElementLayer(), frame);
        } else {
            auto points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
            for (const QPoint& p : AnglePoly)
                points->AddPoint(p.x(), p.y(), 0, 0, false);
            GRFIO_AddPolylineHatch(*sign, Target, ElementLayer(), *points);
        }
        return;
    }
    if (!DrawDC) return;
    // Brush and pen are put back when the scope ends, also if drawing throws, so the text that
    // follows finds the context as it was. The pen has the colour of the brush to keep the outline
    // from showing.
    const int level = DrawDC->SaveDC();
    struct TRestoreDC {
        TQuarvoDC& DC;
        int Level;
        ~TRestoreDC() { DC.RestoreDC(Level); }
    } restore{*DrawDC, level};
    DrawDC->SelectBrush(TQuarvoBrush::Solid(font.BackColor()));
    DrawDC->SelectPen(TQuarvoPen::Create(PS_SOLID, 0, font.BackColor()));
    if (rectangle) {
        World.Rectangle(*DrawDC, frame);
    } else {
        QPolygon polygon;
        for (const QPoint& p : AnglePoly)
            polygon << QPoint(World.ConWX(p.x()), World.ConWY(p.y()));
        DrawDC->Polygon(polygon);
    }
}

void TYClass_DrawText::DrawBorder(TQuarvoDC* DrawDC, TY_Quarvo* Target, const TWO_System& World,
                                  const TYL_DrawOptions& DrawOpt)
{
    const TYClass_Line* border = TextO()->TextFrame()->TextBorder();
    // Style 0 means there is no line, so no rectangle is built for it.
    if (!border || border->Style() == 0) return;
    auto rectangle = TY_Quarvo::CreateRoot<TYClass_DrawRectangle>();
    // Brush style 0 is hollow: the border must not cover the text.
    rectangle->SignOutLine()->SetBrushSign(0, kWinWhite);
    rectangle->GetOutLine()->AssignClass(border);
    rectangle->SimpleRectangleOut(this, ElementLayer(), DrawDC, Target, World, nullptr, DrawOpt,
                                  GetTextFrameRectangle());
}

// ---- Editing ----------------------------------------------------------------------------------------

void TYClass_DrawText::SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    SetPosPointRectangle(AMode, ActCorner, ByX, ByY);
    TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    const TYClass_GraphicBasic* basic = Basic();
    int ax = 0, ay = 0;
    // SetPosPointRectangle records the top left corner; adding the anchor part turns it into the
    // point the text is aligned to. With right alignment and a width of 80, a corner at 200 is
    // shown as 280. DrawPositionFaks takes the same parts off again, so the two must change
    // together.
    AnchorHalves(ax, ay);
    TYL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointX1 = Clamp32(p.ObjPointX1 + Part(basic->XWide(), ax));
    p.ObjPointY1 = Clamp32(p.ObjPointY1 + Part(basic->YWide(), ay));
    p.ObjPointWX1 += ax == 0 ? 0 : ax == 1 ? basic->RXWide() / 2 : basic->RXWide();
    p.ObjPointWY1 += ay == 0 ? 0 : ay == 1 ? basic->RYWide() / 2 : basic->RYWide();
}

void TYClass_DrawText::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                int ActCorner, qint32 ByX, qint32 ByY)
{
    TFeedbackRasterGuard guard(FaksDC);
    inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
}

void TYClass_DrawText::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    TFeedbackRasterGuard guard(FaksDC);
    int ax = 0, ay = 0;
    AnchorHalves(ax, ay);
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // The record holds anchors: back to the top-left corners.
    auto box = [&](qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) {
        const double left = double(X1) - Part(X2, ax), top = double(Y1) - Part(Y2, ay);
        World.Rectangle(FaksDC, left, top, left + X2, top + Y2);
    };
    // Status 1 draws both boxes, status 0 only the new one and status 2 only the old one. X2 and
    // Y2 are a width and a height, not a second corner: a right aligned anchor at 280 with a width
    // of 80 gives a box from 200 to 280.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        box(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        box(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

// ---- Quick view and portal --------------------------------------------------------------------------

TY_Quarvo* TYClass_DrawText::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    // The quick view's text selection element is known by its class name:
    // the quick view comes after the graphics.
    if (!Config || !Params()->AllowQuickConfig()) return nullptr;
    return Config->ClassType().ClassName() == QStringLiteral("TYClass_QVC_TextSelElement") ? this : nullptr;
}

void TYClass_DrawText::QView_AddElementReferences(TY_Quarvo* Config, quint64 ElementTypes,
                                                  TY_Quarvo* References)
{
    if (QView_MayOfferReference(Config, ElementTypes))
        QView_AddElementReference(References, GetUserClassName(), this, nullptr);
}

bool TYClass_DrawText::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    // The document hands a selection to every handling text: only the one
    // the selection names takes it.
    if (QView_IAmQVClassHandler(Config) != this || !QView_IsOwnConfig(Config)) return false;
    // Slot 2 carries the text and slot 3 whether it is rich text. QView_DoPropChange reads slot 2
    // back but not slot 3, so the kind of text cannot be changed from the quick view.
    Config->SetPVString(2, Params()->Text());
    Config->SetPVByte(3, Params()->AsRTF() ? 1 : 0);
    return true;
}

void TYClass_DrawText::QView_DoPropChange(TY_Quarvo* Config)
{
    if (QView_IAmQVClassHandler(Config) != this || !QView_IsOwnConfig(Config)) return;
    Params()->SetText(Config->GetPVString(2));
    // The new text changes the size, so the element is calculated before the redraw is requested.
    CalcDrawDC();
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->RequestRedraw();
}

QString TYClass_DrawText::PORTAL_RenderDiv(const TWO_System& World)
{
    if (TextRenderOptions()->TextRenderType() != ptro_html) return QString();
    const TYClass_Font& font = TheFont();
    // The font size is turned into whole pixels first and then into world units, which ConWS
    // scales to the page. If FontPixelsPerInch is 96, a size of 12 gives 16 pixels and 43.2 units.
    // The result is never below 2 pixels.
    const double points = std::round(double(font.FontSize()) * FontPixelsPerInch / 72.0);
    const qint32 size = std::max(2, World.ConWS(points * 2.7));
    const QString align = font.TextAlignCenter()  ? QStringLiteral("center")
                          : font.TextAlignRight() ? QStringLiteral("right")
                                                  : QStringLiteral("left");
    // Only a plain family name goes into the style attribute.
    static const QRegularExpression plainFamily(QStringLiteral("^[A-Za-z0-9 _-]+$"));
    const QString family =
        plainFamily.match(font.FontName()).hasMatch() ? font.FontName() : QStringLiteral("sans-serif");
    const TIntRect& r = Runtime.ExtR;
    const qint32 left = World.ConWX(r.Left), top = World.ConWY(r.Top);
    // The absolute value is taken because a world may run against the direction of the pixels, and
    // a negative width or height is not valid in a style.
    const qint32 width = std::abs(World.ConWX(r.Right) - left),
                 height = std::abs(World.ConWY(r.Bottom) - top);
    // Each arg call fills the lowest place marker still open, so the calls must stay in the order
    // of the numbers: top before left, width before height. The first call fills two at once,
    // which keeps a percent sign in one value from being taken for a marker.
    QString html = QStringLiteral("<div align=%1 style=\"font-family:%2; font-size:%3px; color:%4; "
                                  "position:absolute; top:%5px; left:%6px; width:%7px; height:%8px;\">")
                       .arg(align, family)
                       .arg(size)
                       .arg(ColorToHTML(GetConditionFontColor()))
                       .arg(top)
                       .arg(left)
                       .arg(width)
                       .arg(height);
    QString start, end;
    font.GetHTMLFontStyle(start, end);
    GetOutPutText(true);
    QString text = Params()->AsRTF() ? RTFToPlainText(OutPutText, true) : OutPutText;
    // Always encoded: the page is UTF-8, whatever the font's character set.
    text = EscapeHTMLText(text);
    // Breaks are replaced after the escaping, which would otherwise turn the tags into visible
    // text.
    text.replace(QChar(u'\r'), QStringLiteral("<br>"));
    html += QStringLiteral("\r\n") + start + text + end + QStringLiteral("\r\n</div>\r\n");
    return html;
}

QString TYClass_DrawText::PORTAL_RenderText(const TWO_System& World)
{
    Q_UNUSED(World);
    // Returns the output text as it is: for a rich text this is the RTF source, not its plain
    // form, and nothing is escaped.
    GetOutPutText(true);
    return OutPutText;
}

// ---- The text tools ---------------------------------------------------------------------------------

void TYClass_DrawText::PrepareSimpleText(TY_Quarvo* AParentQuarvo, quint8 Layer,
                                         const TYClass_Font* Schriftart)
{
    // An element held by a list keeps its owner; a temporary one only
    // learns where it draws (its graphic, page and group).
    if (!ParentQuarvo || ParentQuarvo->IndexOf(this) < 0) ParentQuarvo = AParentQuarvo;
    // Rich text is switched off so that a foreign text is measured and drawn on the plain path.
    // Without a Schriftart the element keeps its own font.
    Basic()->SetLayer(Layer);
    Params()->SetAsRTF(false);
    if (Schriftart) TheFont().AssignClass(Schriftart);
}

void TYClass_DrawText::SetProperties(qint32 AXPos, qint32 AYPos, quint8 ALayer, const QString& AText,
                                     quint16 AAlign, const TYClass_Font* AFont, TQuarvoDC& CalcDC)
{
    TYClass_GraphicBasic* basic = Basic();
    basic->SetXPos(AXPos);
    basic->SetYPos(AYPos);
    basic->SetLayer(ALayer);
    AddStyle(kStyleFixed);
    Params()->SetText(AText);
    // The alignment is set after the font, since assigning a font may bring its own alignment
    // along, and CalcDraw runs once all of it is in place. CalcDraw shifts by the difference to
    // the previous extent: from a width of 0, a centred text given at 100 and measured as 60 wide
    // ends up at 70, so the given point is its anchor.
    if (AFont) TheFont().AssignClass(AFont);
    TheFont().SetTextAlign(AAlign);
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

// The caller must have selected the font on CalcDC, as PointTextOut does. AXWide goes in as the
// starting width and comes out as the measured one. WordBreak is not touched here, so it has to be
// off already for the text to stay unwrapped.
void TYClass_DrawText::CalcTextExtentionNoWordBreak(TQuarvoDC& CalcDC, const TWO_System& World,
                                                    const QString& AText, qint32& AXWide, qint32& AYWide)
{
    TYClass_GraphicBasic* basic = Basic();
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(AXWide);
    OutPutText = AText;
    OutScreenOnly = false;
    qint32 rx = 0, ry = 0, ml = 0;
    CalcExtention(CalcDC, World, rx, ry, ml);
    AXWide = basic->XWide();
    AYWide = basic->YWide();
}

// Selects the font itself, unlike CalcTextExtentionNoWordBreak. Position, width, WordBreak and
// OutPutText stay changed afterwards, so the element is used up as a measuring tool and has to be
// set again before it shows a text.
void TYClass_DrawText::CalcTextExtentionWordBreak(TQuarvoDC& CalcDC, const TWO_System& World,
                                                  const QString& AText, qint32 GivenXWide, qint32& AXWide,
                                                  qint32& AYWide)
{
    TYClass_GraphicBasic* basic = Basic();
    Params()->SetWordBreak(true);
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(GivenXWide);
    OutPutText = AText;
    OutScreenOnly = false;
    {
        TFontSelection selected(TheFont(), World, CalcDC, false, false);
        qint32 rx = 0, ry = 0, ml = 0;
        CalcExtention(CalcDC, World, rx, ry, ml);
    }
    AXWide = basic->XWide();
    AYWide = basic->YWide();
}

qint32 TYClass_DrawText::CalcTextHeight(TQuarvoDC& CalcDC, const TWO_System& World)
{
    qint32 w = 0, h = 0;
    // The sample has a descender and a capital with dots above, so it spans the full height of a
    // line. The width of 10000 is meant to keep it on one line.
    CalcTextExtentionWordBreak(CalcDC, World, QStringLiteral("Wg\u00C4"), 10000, w, h);
    return h;
}

// Measures first and then places the box against the given point; the shift that CalcExtention
// made is overwritten. With WordBreak the present XWide is the wrapping width, so the caller sets
// it beforehand.
TIntRect TYClass_DrawText::CalcTextExtentionAligned(TQuarvoDC& DC, const TWO_System& World, quint16 Align,
                                                    bool WordBreak, qint32 AlignedX, qint32 AlignedY,
                                                    const QString& TheText)
{
    TYClass_GraphicBasic* basic = Basic();
    Params()->SetWordBreak(WordBreak);
    OutPutText = TheText;
    OutScreenOnly = false;
    {
        TFontSelection selected(TheFont(), World, DC, false, false);
        qint32 rx = 0, ry = 0, ml = 0;
        CalcExtention(DC, World, rx, ry, ml);
        ToolMeasured(rx, ry, ml);
    }
    const qint64 w = basic->XWide();
    // The mask 6 keeps the horizontal bits and drops the one for the bottom. With AlignedX 500 and
    // a width of 121 the left edge is 500 - 60 = 440 when centred, 379 when right aligned and 500
    // otherwise.
    switch (Align & 6) {
    case kTextAlignCenter: basic->SetXPos(Clamp32(AlignedX - w / 2)); break;
    case kTextAlignRight: basic->SetXPos(Clamp32(AlignedX - w)); break;
    default: basic->SetXPos(AlignedX); break;
    }
    basic->SetYPos((Align & kTextAlignBottom) ? Clamp32(qint64(AlignedY) - basic->YWide()) : AlignedY);
    SetExtention();
    return Runtime.ExtR;
}

TIntRect TYClass_DrawText::AlignedTextOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                          const TYL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak,
                                          qint32 AlignedX, qint32 AlignedY, const QString& TheText,
                                          bool CalcExtentionOnly)
{
    // The font takes on the alignment before measuring, because AnchorHalves and the drawing read
    // it from there. The measuring context lives until the end, as the drawing uses it too,
    // including the screen's when DrawDC is null.
    TTextAlignGuard align(TheFont(), Align);
    TMeasureDC dc(DrawDC);
    const TIntRect r = CalcTextExtentionAligned(*dc, World, Align, WordBreak, AlignedX, AlignedY, TheText);
    if (!CalcExtentionOnly) DrawToolText(&*dc, ParentClass, World, DrawOpt);
    return r;
}

void TYClass_DrawText::DrawToolText(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    const TYL_DrawOptions& DrawOpt)
{
    // The measured values count only during this one drawing. Were they to stay valid, a later
    // drawing of the same text in another world or font would take over an outdated size.
    struct TValid {
        TToolMeasure& M;
        explicit TValid(TToolMeasure& AM) : M(AM) { M.Valid = true; }
        ~TValid() { M.Valid = false; }
    } valid(FToolMeasure);
    DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

TIntRect TYClass_DrawText::AlignedTextOutFontAlign(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                                   const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                                                   bool WordBreak, qint32 AlignedX, qint32 AlignedY,
                                                   const QString& TheText, bool CalcExtentionOnly)
{
    return AlignedTextOut(DrawDC, ParentClass, World, DrawOpt, TheFont().TextAlign(), WordBreak, AlignedX,
                          AlignedY, TheText, CalcExtentionOnly);
}

void TYClass_DrawText::RectangleTextOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                        const TYL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak,
                                        const TIntRect& DestRect, const QString& TheText)
{
    TTextAlignGuard align(TheFont(), Align);
    TYClass_GraphicBasic* basic = Basic();
    OutPutText = TheText;
    OutScreenOnly = false;
    Params()->SetWordBreak(WordBreak);
    // Without WordBreak the rectangle only serves for alignment, and a longer text runs beyond it.
    // With edges at 100 and 300 and a text 80 wide, the left edge comes to 160 when centred, 220
    // when right aligned and 100 otherwise. Vertically there are just two cases, top or bottom.
    const qint64 width = qint64(DestRect.Right) - DestRect.Left;
    if (WordBreak) basic->SetXWide(Clamp32(width));
    qint32 rx = 0, ry = 0, ml = 0;
    MeasureSelected(DrawDC, World, rx, ry, ml);
    ToolMeasured(rx, ry, ml);
    const qint64 w = basic->XWide();
    switch (Align & 6) {
    case kTextAlignCenter: basic->SetXPos(Clamp32(DestRect.Left + width / 2 - w / 2)); break;
    case kTextAlignRight: basic->SetXPos(Clamp32(DestRect.Right - w)); break;
    default: basic->SetXPos(DestRect.Left); break;
    }
    basic->SetYPos((Align & kTextAlignBottom) ? Clamp32(qint64(DestRect.Bottom) - basic->YWide())
                                              : DestRect.Top);
    SetExtention();
    DrawToolText(DrawDC, ParentClass, World, DrawOpt);
}

void TYClass_DrawText::RectangleTextOutFontAlign(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                                 const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                                                 bool WordBreak, const TIntRect& DestRect,
                                                 const QString& TheText)
{
    RectangleTextOut(DrawDC, ParentClass, World, DrawOpt, TheFont().TextAlign(), WordBreak, DestRect,
                     TheText);
}

void TYClass_DrawText::PointTextOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    const TYL_DrawOptions& DrawOpt, qint32 X, qint32 Y,
                                    const QString& TheText)
{
    // An empty OutPutText counts as not derived, and drawing would fetch the stored text in its
    // place.
    if (TheText.isEmpty()) return;
    TYClass_Font& font = TheFont();
    if (font.FontAngle() == 0) {
        AlignedTextOutFontAlign(DrawDC, ParentClass, World, DrawOpt, false, X, Y, TheText, false);
        return;
    }
    // A rotated text is measured first, then a rectangle of exactly that size is laid so that the
    // text's anchor falls on X, Y. The inner scope releases the font before
    // RectangleTextOutFontAlign selects it again.
    Params()->SetWordBreak(false);
    qint32 w = 0, h = 0;
    {
        TMeasureDC dc(DrawDC);
        TFontSelection selected(font, World, *dc, false, false);
        CalcTextExtentionNoWordBreak(*dc, World, TheText, w, h);
    }
    const int horizontal = HorizontalHalves(font);
    const bool top = !font.TextAlignBottom();
    const qint64 x = X, y = Y;
    // The default for oblique angles: the centre of the box lies on the point, whatever the
    // alignment.
    qint64 left = x - w / 2, upper = y - h / 2;
    switch (font.FontAngle()) {
    case 900:
        // w and h are already those of the turned box. At 900 a left and top aligned text at 100,
        // 500 with w 20 and h 80 gets the rectangle from 100, 420 to 120, 500: it begins at the
        // point and runs upwards. The cases 1800 and 2700 follow the same mapping as AnchorHalves.
        left = top ? x : x - w;
        upper = horizontal == 0 ? y - h : horizontal == 1 ? y - h / 2 : y;
        break;
    case 1800:
        left = horizontal == 0 ? x - w : horizontal == 1 ? x - w / 2 : x;
        upper = top ? y - h : y;
        break;
    case 2700:
        left = top ? x - w : x;
        upper = horizontal == 0 ? y : horizontal == 1 ? y - h / 2 : y - h;
        break;
    default: break;
    }
    RectangleTextOutFontAlign(DrawDC, ParentClass, World, DrawOpt, false,
                              {Clamp32(left), Clamp32(upper), Clamp32(left + w), Clamp32(upper + h)},
                              TheText);
}
