#include "graphics/basic/Quarvo_FontDrawing.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TQuarvoFigureTarget.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// One pixel at 96 pixels per inch in world units (tenths of a millimetre).
constexpr double kWorldPerFontPixel = 2.7;
constexpr qint32 kNoLimit = std::numeric_limits<qint32>::max();

std::atomic<qint64> GMeasureCount{0};

qint32 Truncated(double V)
{
    return qint32(std::trunc(V));
}

struct TWrappedLine {
    QString Text;
    qint32 Width = 0;
};

QStringList SplitTextLines(const QString& Text)
{
    QString t = Text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// The widths of the parts of one line of the text: its words and its blank
// measured once each (a text's words repeat; shaping does not cross a
// blank), summed by position. A failed measurement counts as 0.
class TLineWidths {
public:
    TLineWidths(TQuarvoDC& DC, const QString& Line, QHash<QString, double>& Advances)
    {
        const double blank = Advance(DC, QStringLiteral(" "), Advances);
        FX.resize(size_t(Line.size()) + 1, 0.0);
        double x = 0;
        qsizetype wordStart = 0;
        for (qsizetype i = 0; i <= Line.size(); ++i) {
            if (i < Line.size() && Line[i] != QLatin1Char(' ')) continue;
            // The characters of a word share its start; its end has its width.
            for (qsizetype j = wordStart; j < i; ++j)
                FX[size_t(j)] = x;
            if (i > wordStart) x += Advance(DC, Line.mid(wordStart, i - wordStart), Advances);
            FX[size_t(i)] = x;
            if (i < Line.size()) x += blank;
            wordStart = i + 1;
        }
    }
    // The width of the characters From .. To - 1 of the line, which begin
    // and end at words or blanks.
    qint32 Width(qsizetype From, qsizetype To) const
    {
        if (To <= From) return 0;
        return qint32(std::ceil(FX[size_t(To)] - FX[size_t(From)] - 1e-9));
    }

private:
    static double Advance(TQuarvoDC& DC, const QString& Text, QHash<QString, double>& Advances)
    {
        if (const auto it = Advances.constFind(Text); it != Advances.cend()) return *it;
        ++GMeasureCount;
        double a = 0;
        try {
            a = DC.TextAdvance(Text);
        } catch (...) {
            a = 0;
        }
        Advances.insert(Text, a);
        return a;
    }

    std::vector<double> FX;  // the x where each character begins (and the end)
};

// The lines of the text and the word wrap: a line wider than the limit
// keeps the longest prefix of whole words that fits (the first word when
// none does), each measured without its trailing blanks, and gives the
// rest, without leading blanks, to a new line after it; a single word stays
// whole. The prefixes are searched by their growing width (doubling, then
// halving the word count), and their widths are the sums of the line's
// word widths.
std::vector<TWrappedLine> WrapLines(TQuarvoDC& DC, const QString& DText, qint32 Limit)
{
    std::vector<TWrappedLine> out;
    QHash<QString, double> advances;
    for (const QString& source : SplitTextLines(DText)) {
        const TLineWidths widths(DC, source, advances);
        qsizetype at = 0;  // where the line being wrapped begins in the source line
        for (;;) {
            const QStringView line = QStringView(source).mid(at);
            qsizetype trimmed = line.size();
            while (trimmed > 0 && line[trimmed - 1] == QLatin1Char(' '))
                --trimmed;
            std::vector<qsizetype> blanks;  // the end of prefix k is blanks[k - 1]
            for (qsizetype j = 0; j < trimmed; ++j)
                if (line[j] == QLatin1Char(' ')) blanks.push_back(j);
            const int words = int(blanks.size()) + 1;
            auto prefixWidth = [&](int k) {
                qsizetype end = k == words ? trimmed : blanks[size_t(k - 1)];
                while (end > 0 && line[end - 1] == QLatin1Char(' '))
                    --end;
                return widths.Width(at, at + end);
            };
            if (Limit == kNoLimit || words == 1) {
                out.push_back({line.toString(), prefixWidth(words)});
                break;
            }
            // The largest k (0 when not even the first word fits) whose prefix fits.
            int fit = 0;
            int over = words + 1;
            for (int k = 1; k <= words; k = std::min(words, k * 2)) {
                if (prefixWidth(k) <= Limit) {
                    fit = k;
                    if (k == words) break;
                } else {
                    over = k;
                    break;
                }
            }
            while (over - fit > 1 && fit < words) {
                const int mid = fit + (over - fit) / 2;
                if (prefixWidth(mid) <= Limit)
                    fit = mid;
                else
                    over = mid;
            }
            if (fit == words) {
                out.push_back({line.toString(), prefixWidth(words)});
                break;
            }
            const int keep = std::max(1, fit);
            const qsizetype end = blanks[size_t(keep - 1)];
            out.push_back({line.left(end).toString(), prefixWidth(keep)});
            qsizetype next = end + 1;
            while (next < line.size() && line[next] == QLatin1Char(' '))
                ++next;
            if (next >= line.size()) break;
            at += next;
        }
    }
    return out;
}

// Measuring selects the font into a context of its own: the selection the
// caller made of the same font object stays as it was.
class TKeptFontSelection {
public:
    explicit TKeptFontSelection(TYClass_Font& Font) : FFont(Font), FKept(Font.DCSelection) {}
    ~TKeptFontSelection() { FFont.DCSelection = FKept; }
    TKeptFontSelection(const TKeptFontSelection&) = delete;
    TKeptFontSelection& operator=(const TKeptFontSelection&) = delete;

private:
    TYClass_Font& FFont;
    TFontDCSelection FKept;
};

}  // namespace

// ---- Font selection --------------------------------------------------------------------------

qint32 FontLogicalHeight(const TYClass_Font& Font, const TWO_System* World)
{
    // A rounded multiply-divide, as the platform's.
    qint32 h = -qint32(std::lround(double(Font.FontSize()) * FontPixelsPerInch / 72.0));
    if (World) h = -World->ConWS(std::abs(h) * kWorldPerFontPixel);
    if (std::abs(h) < 2) h = -2;
    return h;
}

QFont FontForDevice(const TYClass_Font& Font, const TWO_System* World)
{
    // The fonts made last, per thread: a text selects its font several
    // times for every drawing, and a copy of a made font shares its
    // resolved data (the device contexts compare fonts by it, Qt looks its
    // engine up once). Qt renews that data itself when the installed fonts
    // change.
    struct TMade {
        QString Name;
        int PixelSize = 0;
        quint8 Style = 0;
        QFont Font;
    };
    static constexpr size_t kMade = 16;
    thread_local std::array<TMade, kMade> made;
    thread_local size_t next = 0;
    const QString name = Font.FontName().left(31);
    const int pixelSize = std::max(1, std::abs(FontLogicalHeight(Font, World)));
    const quint8 style = quint8((Font.FontBold() ? 1 : 0) | (Font.FontItalic() ? 2 : 0) |
                                (Font.FontUnderline() ? 4 : 0) | (Font.FontStrikeOut() ? 8 : 0));
    for (const TMade& m : made)
        if (m.PixelSize == pixelSize && m.Style == style && m.Name == name) return m.Font;
    QFont f(name);
    f.setPixelSize(pixelSize);
    f.setWeight((style & 1) ? QFont::Bold : QFont::Normal);
    f.setItalic(style & 2);
    f.setUnderline(style & 4);
    f.setStrikeOut(style & 8);
    // Unhinted metrics scale with the size: the lines break alike on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    made[next] = TMade{name, pixelSize, style, f};
    next = (next + 1) % kMade;
    return f;
}

QFont SelectFont(TYClass_Font& Font, const TWO_System* World, TQuarvoDC& DC, bool OpaqueRect,
                 bool UseFontAngle)
{
    TFontDCSelection& s = Font.DCSelection;
    const QFont font = FontForDevice(Font, World);
    s.OldDCEscapement = DC.FontEscapement();
    s.OldDCFont = DC.SelectFont(font, UseFontAngle ? Font.FontAngle() : 0);
    s.OldDCTextColor = DC.SetTextColor(Font.FontColor());
    if (OpaqueRect || Font.Transparent()) {
        s.OldDCBKMode = DC.SetBkMode(TRANSPARENT);
        s.UseBKColor = false;
    } else {
        s.OldDCBKMode = DC.SetBkMode(OPAQUE);
        s.OldDCBKColor = DC.SetBkColor(Font.BackColor());
        s.UseBKColor = true;
    }
    DC.SetTextAlign(Font.TextAlign());
    s.Selected = true;
    return font;
}

void ReleaseFont(TYClass_Font& Font, TQuarvoDC& DC)
{
    TFontDCSelection& s = Font.DCSelection;
    if (!s.Selected) return;
    DC.SelectFont(s.OldDCFont, s.OldDCEscapement);
    DC.SetTextColor(s.OldDCTextColor);
    DC.SetBkMode(s.OldDCBKMode);
    if (s.UseBKColor) DC.SetBkColor(s.OldDCBKColor);
    s.Selected = false;
}

// ---- Measuring -------------------------------------------------------------------------------

void GetDCTextExtend(const TYClass_Font& Font, const TWO_System& World, TQuarvoDC& DC, const QString& AText,
                     qint32& XWide, qint32& YWide)
{
    Q_UNUSED(Font);
    if (AText.isEmpty()) {
        XWide = 0;
        YWide = 0;
        return;
    }
    XWide = 1;
    YWide = 1;
    try {
        const QSize s = DC.TextExtent(AText);
        // A world of a stored document may scale beyond the coordinate range:
        // the extent then is the largest one, never an undefined conversion.
        auto units = [](double V) {
            if (!(V == V)) return qint32(1);
            return qint32(std::clamp(std::nearbyint(V), 1.0, double(std::numeric_limits<qint32>::max())));
        };
        XWide = units(World.ConToW(s.width()));
        YWide = units(World.ConToW(s.height()));
    } catch (...) {
        // A text that cannot be measured counts one unit each way.
    }
}

void GetTextExtend(TYClass_Font& Font, const TWO_System& World, const QString& AText, qint32& XWide,
                   qint32& YWide)
{
    const TKeptFontSelection kept(Font);
    const std::unique_ptr<TQuarvoDC> screen = CreateScreenInfoDC();
    SelectFont(Font, &World, *screen, false, true);
    GetDCTextExtend(Font, World, *screen, AText, XWide, YWide);
    ReleaseFont(Font, *screen);
}

void GetTextExtendAngle(TYClass_Font& Font, const TWO_System& World, const QString& AText, qint32& XWide,
                        qint32& YWide)
{
    GetTextExtend(Font, World, AText, XWide, YWide);
    if (Font.FontAngle() == 0) return;
    TYLBT_TextPol corners;
    TIntRect box;
    CalcAnglePoly(Font, XWide, YWide, 0, 0, corners, box);
    XWide = box.Right - box.Left;
    YWide = box.Bottom - box.Top;
}

void GetMaxTextExtend(TYClass_Font& Font, const TWO_System& World, const QString& AText, qint32& XWide,
                      qint32& YWide)
{
    qint32 x = 0, y = 0;
    GetTextExtend(Font, World, AText, x, y);
    XWide = std::max(XWide, x);
    YWide = std::max(YWide, y);
}

namespace {

// The line heights by the font that makes them (face, pixel size, weight,
// slant): every text of an export and of a layout asks. Emptied when the
// fonts change.
struct TLineHighKey {
    QString Face;
    qint32 Pixels;
    bool Bold;
    bool Italic;
    bool operator==(const TLineHighKey&) const = default;
};
size_t qHash(const TLineHighKey& Key, size_t Seed = 0)
{
    return qHashMulti(Seed, Key.Face, Key.Pixels, Key.Bold, Key.Italic);
}

QHash<TLineHighKey, qint32>& LineHighCache()
{
    static QHash<TLineHighKey, qint32> cache;
    static const bool connected = [] {
        if (qGuiApp)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(connected);
    return cache;
}

}  // namespace

qint32 GetLineHighPixels(TYClass_Font& Font, const TWO_System* World)
{
    const TLineHighKey key{Font.FontName().left(31), std::abs(FontLogicalHeight(Font, World)),
                           Font.FontBold(), Font.FontItalic()};
    QHash<TLineHighKey, qint32>& cache = LineHighCache();
    if (const auto it = cache.constFind(key); it != cache.cend()) return *it;
    // The metrics of the font SelectFont makes, on the screen's 96-dpi
    // measuring image (the numbers of the measuring context's, without a
    // painter).
    static const QImage screen = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    const QFontMetricsF fm(FontForDevice(Font, World), &screen);
    const qint32 high = qint32(std::lround(fm.ascent())) + qint32(std::lround(fm.descent())) +
                        qint32(std::lround(fm.leading()));
    cache.insert(key, high);
    return high;
}

qint32 GetLineHighWorld(TYClass_Font& Font, const TWO_System& World)
{
    return qint32(std::nearbyint(World.ConToW(GetLineHighPixels(Font, &World))));
}

void CalcAnglePoly(const TYClass_Font& Font, qint32 CalcRWideX, qint32 CalcRWideY, qint32 MidX, qint32 MidY,
                   TYLBT_TextPol& AnglePoly, TIntRect& NewExtR)
{
    const double a = Font.FontAngle() / 10.0 * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double w = (CalcRWideX + 3) / 2.0, h = (CalcRWideY + 3) / 2.0;
    const qint32 wc = Truncated(w * c), ws = Truncated(w * s), hc = Truncated(h * c), hs = Truncated(h * s);
    AnglePoly[0] = QPoint(MidX - wc - hs, MidY + ws - hc);
    AnglePoly[1] = QPoint(MidX + wc - hs, MidY - ws - hc);
    AnglePoly[2] = QPoint(MidX + wc + hs, MidY + hc - ws);
    AnglePoly[3] = QPoint(MidX + hs - wc, MidY + ws + hc);
    NewExtR = {AnglePoly[0].x(), AnglePoly[0].y(), AnglePoly[0].x(), AnglePoly[0].y()};
    for (const QPoint& p : AnglePoly) {
        NewExtR.Left = std::min(NewExtR.Left, p.x());
        NewExtR.Top = std::min(NewExtR.Top, p.y());
        NewExtR.Right = std::max(NewExtR.Right, p.x());
        NewExtR.Bottom = std::max(NewExtR.Bottom, p.y());
    }
}

// ---- Output ----------------------------------------------------------------------------------

void DrawText(const TYClass_Font& Font, TQuarvoDC& DC, qint32 X, qint32 Y, const QString& DText)
{
    Q_UNUSED(Font);
    if (!DText.isEmpty()) DC.TextOut(X, Y, DText);
}

void DrawAlignedText(TYClass_Font& Font, TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ParentClass,
                     quint8 ALayer, double X, double Y, const QString& AText)
{
    if (ParentClass) {
        GRFIO_AddText(Font, ParentClass, ALayer, X, Y, AText);
        return;
    }
    if (!DC) return;
    SelectFont(Font, &World, *DC, false, false);
    TQuarvoDeviceTarget(DC, World).Text(Font, X, Y, AText);
    ReleaseFont(Font, *DC);
}

QStringList WrapMultiLineText(TQuarvoDC& DC, const QString& DText, qint32 Limit)
{
    QStringList lines;
    for (const TWrappedLine& l : WrapLines(DC, DText, Limit))
        lines << l.Text;
    return lines;
}

qint64 MultiLineTextMeasureCount()
{
    return GMeasureCount.load();
}

qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ParentClass,
                         quint8 ALayer, const QString& DText, const TIntRect& ExtRect, TIntRect& ARect,
                         bool CalcOnly, qint32 MaxLines, qint32 DrehCX, qint32 DrehCY, qint32 CXW, qint32 CYW,
                         const TYClass_Line* ZLine, qint32& DiffToStart)
{
    if (DiffToStart == -1 || DText.isEmpty()) {
        ARect.Right = ARect.Left;
        ARect.Bottom = ARect.Top;
        DiffToStart = -1;
        return 0;
    }
    // Without a device (an export) the lines are measured on the screen's
    // context with the font selected there.
    std::optional<TKeptFontSelection> kept;
    std::unique_ptr<TQuarvoDC> screen;
    TQuarvoDC* measure = DC;
    if (!measure) {
        kept.emplace(Font);
        screen = CreateScreenInfoDC();
        SelectFont(Font, &World, *screen, false, false);
        measure = screen.get();
    }
    const qint32 lineHigh = GetLineHighPixels(Font, &World);
    const qint32 limit = ARect.Right == kNoLimit ? kNoLimit : ARect.Right - ARect.Left;
    const std::vector<TWrappedLine> lines = WrapLines(*measure, DText, limit);
    if (screen) ReleaseFont(Font, *screen);

    const bool rotated = Font.FontAngle() != 0;
    const double a = Font.FontAngle() / 10.0 * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    TQuarvoTwinTarget target(DC, ParentClass, World, ALayer);
    const bool drawSeparator = !rotated && ZLine && ZLine->Style() != 0;

    qint32 y = ARect.Top;
    qint32 count = 0;
    qint32 widest = 0;
    const qint32 first = std::max(0, DiffToStart);
    qint32 index = first;
    for (; index < qint32(lines.size()); ++index) {
        DiffToStart = index + 1;
        if (!CalcOnly) {
            const QString& text = lines[size_t(index)].Text;
            qint32 x1 = ARect.Left;
            qint32 y1 = y;
            if (Font.TextAlignBottom()) y1 += lineHigh;
            qint32 x = x1, yy = y1;
            if (rotated) {
                const double d = CYW / 2.0 - (y1 - ARect.Top);
                const double half = CXW / 2.0;
                if (Font.TextAlignCenter()) {
                    x = DrehCX - Truncated(d * s);
                    yy = DrehCY - Truncated(d * c);
                } else if (Font.TextAlignRight()) {
                    x = DrehCX + Truncated(half * c) - Truncated(d * s);
                    yy = DrehCY - Truncated(half * s) - Truncated(d * c);
                } else {
                    x = DrehCX - Truncated(half * c) - Truncated(d * s);
                    yy = DrehCY + Truncated(half * s) - Truncated(d * c);
                }
            }
            // The targets take world coordinates.
            target->Text(Font, World.ConXW(x), World.ConYW(yy), text);
            // The separator runs along the top of every line but the first
            // (top-aligned) or the bottom of every line but the last.
            const bool separate = Font.TextAlignBottom() ? index + 1 < qint32(lines.size()) : index > 0;
            if (drawSeparator && separate) {
                if (target.IsExport())
                    ZLine->GRFIO_AddLine(ParentClass, ALayer, ExtRect.Left, World.ConYW(y1), ExtRect.Right,
                                         World.ConYW(y1));
                else if (DC)
                    ZLine->DrawDCDevice(*DC, World, World.ConWX(ExtRect.Left), y1, World.ConWX(ExtRect.Right),
                                        y1);
            }
        }
        widest = std::max(widest, lines[size_t(index)].Width);
        y += lineHigh;
        ++count;
        if (MaxLines != -1 && count >= MaxLines) break;
    }
    if (DiffToStart >= qint32(lines.size()) || first >= qint32(lines.size())) DiffToStart = -1;
    ARect.Right = ARect.Left + widest;
    ARect.Bottom = y;
    return y - ARect.Top;
}

qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ParentClass,
                         quint8 ALayer, const QString& DText, const TIntRect& ExtRect, TIntRect& ARect,
                         bool CalcOnly, qint32 DrehCX, qint32 DrehCY, qint32 CXW, qint32 CYW,
                         const TYClass_Line* ZLine)
{
    qint32 diff = 0;
    const TIntRect ext = ExtRect;
    return DrawMultiLineText(Font, DC, World, ParentClass, ALayer, DText, ext, ARect, CalcOnly, -1, DrehCX,
                             DrehCY, CXW, CYW, ZLine, diff);
}

qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, const QString& DText,
                         TIntRect& ARect, bool CalcOnly, qint32 MaxLines, qint32& DiffToStart)
{
    return DrawMultiLineText(Font, &DC, World, nullptr, 1, DText, TIntRect{}, ARect, CalcOnly, MaxLines, 0, 0,
                             1, 1, nullptr, DiffToStart);
}

qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, const QString& DText,
                         TIntRect& ARect, bool CalcOnly, qint32 MaxLines)
{
    qint32 diff = 0;
    return DrawMultiLineText(Font, DC, World, DText, ARect, CalcOnly, MaxLines, diff);
}

// ---- Export ----------------------------------------------------------------------------------

TYClass_GrfExpText* AddExportText(const TYClass_Font& Font, TYClass_GrfExpElements* Elements, quint8 Layer,
                                  double X1, double Y1, const QString& TheText)
{
    if (!Elements) return nullptr;
    auto* text = Elements->AddClassToCollection<TYClass_GrfExpText>();
    text->Font()->AssignClass(&Font);
    text->SetText(TheText);
    text->GrfExpBaseInfo()->SetLayer(Layer);
    text->GrfExpBaseInfo()->Points()->AddPoint(qint32(std::nearbyint(X1)));
    text->GrfExpBaseInfo()->Points()->AddPoint(qint32(std::nearbyint(Y1)));
    return text;
}

TYClass_GrfExpText* GRFIO_AddText(const TYClass_Font& Font, TY_Quarvo* AGRFIOClass, quint8 Layer, double X1,
                                  double Y1, const QString& TheText)
{
    return AddExportText(Font, GrfExpElementsOf(AGRFIOClass), Layer, X1, Y1, TheText);
}
