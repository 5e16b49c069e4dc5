// The drawing of point symbols: library symbols from their commands on the
// square of 0..100 (rotated and shrunk to their box when asked), and the
// built-in consistency and groundwater marks drawn in code.
#include "graphics/basic/TSGN_SgnReg.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/QuarvoLibraryShelf.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/TYClass_SymbolLib.h"

#include <QDebug>
#include <QHash>
#include <QPointF>

#include <cmath>
#include <exception>
#include <numbers>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Brush styles of the style palette.
constexpr quint16 kHollowBrushStyle = 0;
constexpr quint16 kSolidBrushStyle = 1;

// Call this only from inside a catch block: it rethrows the current exception to learn its type,
// and a bare throw with none active ends the program.
void LogSymbolFailure(const char* Where)
{
    try {
        throw;
    } catch (const std::exception& e) {
        qWarning().noquote()
            << QStringLiteral("%1 stopped: %2").arg(QLatin1String(Where), QString::fromUtf8(e.what()));
    } catch (...) {
        qWarning().noquote() << QStringLiteral("%1 stopped").arg(QLatin1String(Where));
    }
}

// The outline style of a sample symbol: the line style with a brush style
// (hollow or solid) in its colour. On a device its pen and brush are
// selected as the style object selects them, without making one (a sample
// column draws hundreds); an export adds its figures through the style
// object, made on first use.
class TSampleStyle {
public:
    // With an export the device pointer is dropped, so a figure goes to one target only. World and
    // line are kept by reference and must outlive this object.
    TSampleStyle(TQuarvoDC* DC, TY_Quarvo* Export, const TWO_System& World, quint8 Layer,
                 const TYClass_Line& LineType, quint16 BrushStyle)
        : FDC(Export ? nullptr : DC), FExport(Export), FWorld(World), FLayer(Layer), FLine(LineType),
          FBrushStyle(BrushStyle)
    {
    }

    // The order of tests is the same in all figures: export first, then nothing at all without a
    // device, then selection and drawing. On a device the selected brush decides about the filling
    // here, not Fill.
    void Rectangle(double X1, double Y1, double X2, double Y2, bool Fill)
    {
        if (FExport) return Style().DrawRectangle(nullptr, FExport, FWorld, FLayer, X1, Y1, X2, Y2, Fill);
        if (!FDC) return;
        const TSelection selected(*this);
        FWorld.Rectangle(*FDC, X1, Y1, X2, Y2);
    }
    void Circle(double X, double Y, double R, bool Fill)
    {
        if (FExport) return Style().DrawCircle(nullptr, FExport, FWorld, FLayer, X, Y, R, Fill);
        if (!FDC) return;
        const TSelection selected(*this);
        FLine.MakeCircle(FDC, nullptr, FWorld, FLayer, X, Y, R, Fill);
    }
    void Dreieck(double X1, double Y1, double X2, double Y2, int Orient, bool Fill)
    {
        if (FExport)
            return Style().DrawDreieck(nullptr, FExport, FWorld, FLayer, X1, Y1, X2, Y2, Orient, Fill);
        if (!FDC) return;
        const TSelection selected(*this);
        FWorld.Dreieck(*FDC, X1, Y1, X2, Y2, Orient, Fill);
    }
    // The outline through the points, closed back to the first when not filled.
    void Poly(std::initializer_list<QPoint> Points, bool Fill)
    {
        // Points must not be empty, since closing the outline reads the first one.
        if (FExport) {
            QuarvoPtr<TYClass_PolyPoints> poly = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
            for (const QPoint& p : Points)
                poly->AddSimplePoint(p);
            if (!Fill) poly->AddSimplePoint(*Points.begin());
            Style().DrawPoly(nullptr, FExport, FWorld, FLayer, *poly, Fill);
            return;
        }
        if (!FDC) return;
        // What the style's point list draws on a device.
        QPolygon device;
        // One place more than the points, for the repeated first point of an unfilled outline.
        device.reserve(qsizetype(Points.size()) + 1);
        for (const QPoint& p : Points)
            device << QPoint(FWorld.ConWX(p.x()), FWorld.ConWY(p.y()));
        // Polyline does not return to its start by itself, while Polygon does. A triangle
        // therefore has four points here when open and three when filled.
        if (!Fill) device << device.front();
        if (device.size() < 2) return;
        const TSelection selected(*this);
        if (Fill)
            FDC->Polygon(device);
        else
            FDC->Polyline(device);
    }

private:
    // The style object's selection (TYClass_SignOutLine::SelectPenAndBrush
    // of a brush sign on white) and its release.
    class TSelection {
    public:
        // Needs a device, which the figures test before they make a selection. CreateStyleBrush
        // may change the background and text colours and hands the former ones out for the
        // release.
        explicit TSelection(TSampleStyle& S) : FDC(*S.FDC)
        {
            FOldPen = FDC.SelectPen(S.FLine.CreatePen(S.FWorld));
            const TQuarvoBrush brush =
                CreateStyleBrush(FDC, S.FBrushStyle, kWinWhite, S.FLine.Color(), FOldBkColor, FOldTextColor);
            FOldBrush = FDC.SelectBrush(brush);
        }
        // Undone in reverse order: brush first, then the colours that belong to it, then the pen.
        // It also runs when drawing throws, so the caller's device is left as it was.
        ~TSelection()
        {
            FDC.SelectBrush(FOldBrush);
            ReleaseStyleBrush(FDC, FOldBkColor, FOldTextColor);
            FDC.SelectPen(FOldPen);
        }
        // A copy would restore the old pen and brush a second time.
        TSelection(const TSelection&) = delete;
        TSelection& operator=(const TSelection&) = delete;

    private:
        TQuarvoDC& FDC;
        TQuarvoPen FOldPen;
        TQuarvoBrush FOldBrush;
        TWinColor FOldBkColor = 0, FOldTextColor = 0;
    };

    TYClass_SignOutLine& Style()
    {
        // Made on the first exported figure and reused for later ones, so a device drawing never
        // pays for it.
        if (!FStyle) {
            FStyle = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            FStyle->OutLine()->AssignClass(&FLine);
            FStyle->SetBrushSign(FBrushStyle, FLine.Color());
        }
        return *FStyle;
    }

    TQuarvoDC* FDC;
    TY_Quarvo* FExport;
    const TWO_System& FWorld;
    quint8 FLayer;
    const TYClass_Line& FLine;
    quint16 FBrushStyle;
    QuarvoPtr<TYClass_SignOutLine> FStyle;
};

qint32 RoundToInt(double V)
{
    return qint32(std::nearbyint(std::clamp(V, -2147483648.0, 2147483647.0)));
}

// The transform of the symbol square and its scaling onto the box.
class TSymbolPlacement {
public:
    // Angle counts tenths of a degree, so 900 is a quarter turn.
    TSymbolPlacement(qint32 Left, qint32 Top, qint32 Width, qint32 Height, quint16 Angle, bool Shrink)
        : FLeft(Left), FTop(Top), FWidth(Width), FHeight(Height)
    {
        // Without an angle the defaults stay (cosine 1, sine 0, factor 1), and Shrink has no
        // effect.
        if (Angle == 0) return;
        FRotated = true;
        const double theta = Angle / 10.0 * std::numbers::pi / 180.0;
        FCos = std::cos(theta);
        FSin = std::sin(theta);
        // The factor lets the turned square fit into 0..100 again. At 450 it is 1 / (0.707 +
        // 0.707) = 0.707, and the corner (100,100) lands on (50,100) instead of beyond the edge.
        if (Shrink) FFactor = 1.0 / (std::abs(FCos) + std::abs(FSin));
    }

    bool Rotated() const { return FRotated; }
    double Factor() const { return FFactor; }
    // The symbol point after M (itself without an angle).
    QPointF Transform(double X, double Y) const
    {
        // Turns about the middle (50,50), not the origin: at 900 the point (100,50) becomes
        // (50,100).
        if (!FRotated) return {X, Y};
        const double dx = (X - 50) * FFactor, dy = (Y - 50) * FFactor;
        return {dx * FCos - dy * FSin + 50, dx * FSin + dy * FCos + 50};
    }
    // A point of the square (already transformed) in the box.
    QPointF ToBox(QPointF P) const
    {
        // Rounds the offset before adding the corner: left 10, width 200 and x 25 give 10 + 50 =
        // 60. Points outside 0..100 are not held back and land outside the box.
        return {double(FLeft + RoundToInt(P.x() * FWidth / 100)),
                double(FTop + RoundToInt(P.y() * FHeight / 100))};
    }
    QPointF Map(double X, double Y) const { return ToBox(Transform(X, Y)); }
    double Radius(double R) const
    {
        // Takes the smaller of both scalings, so a circle stays round in an oblong box: radius 50
        // in a box of 200 by 100 gives 50, not 100.
        return std::min(RoundToInt(R * FHeight / 100), RoundToInt(R * FWidth / 100));
    }
    qint32 LargerSide() const { return std::max(FWidth, FHeight); }

private:
    qint32 FLeft, FTop, FWidth, FHeight;
    bool FRotated = false;
    double FCos = 1, FSin = 0, FFactor = 1;
};

// A symbol's command as plain data: symbols are drawn by the ten thousand,
// and reading a command through its stored properties cost more than drawing it.
struct TSymbolCommand {
    TSymDrawType Type = SymNull;
    std::vector<QPoint> Points;
    // 0 for a point that is not there, as the stored points answer.
    qint32 X(int I) const { return I >= 0 && I < int(Points.size()) ? Points[size_t(I)].x() : 0; }
    qint32 Y(int I) const { return I >= 0 && I < int(Points.size()) ? Points[size_t(I)].y() : 0; }
    int Count() const { return int(Points.size()); }
};

// A symbol is drawn in two passes, first Fill with the brush, then Empty as outlines, so the
// outlines lie on top.
struct TSymbolCommands {
    std::vector<TSymbolCommand> Fill, Empty;
};

// The result holds copies of the points and no pointer into the list. A null list gives no
// commands, which the drawing treats as an empty pass.
std::vector<TSymbolCommand> ReadSymbolCommands(const TYClass_BasicDrawCommands* List)
{
    std::vector<TSymbolCommand> commands;
    if (!List) return commands;
    commands.reserve(size_t(List->Count()));
    for (int i = 0; i < List->Count(); ++i) {
        const TYClass_BasicDrawCommand* c = List->CommandAt(i);
        TSymbolCommand command;
        command.Type = c->CommandType();
        const TYClass_IntPoints2D* pts = c->Points();
        command.Points.reserve(size_t(pts->Count()));
        for (int k = 0; k < pts->Count(); ++k)
            command.Points.emplace_back(pts->GetX(k), pts->GetY(k));
        commands.push_back(std::move(command));
    }
    return commands;
}

// The family a symbol library name stands for.
enum TSymbolFamily : quint8 { sf_Library, sf_Consistency, sf_SampleTypes, sf_Groundwater };

// Upper and lower case do not matter. A name that matches none of the three built-in families
// counts as an ordinary library.
TSymbolFamily SymbolFamilyOf(const QString& SymbTab)
{
    // As TYClass_SingleSymbol's family tests.
    if (SymbTab.compare(QLatin1String("$Consistency"), Qt::CaseInsensitive) == 0) return sf_Consistency;
    if (SymbTab.compare(QLatin1String("$Sampletypes"), Qt::CaseInsensitive) == 0) return sf_SampleTypes;
    if (SymbTab.compare(QLatin1String("$Groundwater"), Qt::CaseInsensitive) == 0) return sf_Groundwater;
    return sf_Library;
}

// One command of a symbol with the caller's pen and brush (or into the export).
void MakeSymbolCommand(TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World, quint8 Layer,
                       TYClass_SignOutLine& Style, const TSymbolPlacement& Place,
                       const TSymbolCommand& Command, bool Filled)
{
    // The coordinates are turned into doubles here, so that midpoints keep their half: (25 + 50) /
    // 2 is 37.5 below, not 37.
    const auto x = [&](int i) { return double(Command.X(i)); };
    const auto y = [&](int i) { return double(Command.Y(i)); };
    // Common end of the figures that become a point list. Closed matters only for an outline,
    // where the first point is added again; a filled polygon closes itself.
    const auto polygon = [&](const std::vector<QPointF>& Points, bool Closed) {
        if (DC && !Parent) {
            // What the style's point list draws on a device, without making one.
            QPolygon device;
            device.reserve(qsizetype(Points.size()) + 1);
            for (const QPointF& p : Points)
                device << QPoint(World.ConWX(RoundToInt(p.x())), World.ConWY(RoundToInt(p.y())));
            if (Closed && !Points.empty() && !Filled) device << device.front();
            if (device.size() < 2) return;
            if (Filled)
                DC->Polygon(device);
            else
                DC->Polyline(device);
            return;
        }
        QuarvoPtr<TYClass_PolyPoints> poly = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        for (const QPointF& p : Points)
            poly->AddSimplePoint(RoundToInt(p.x()), RoundToInt(p.y()));
        if (Closed && !Points.empty() && !Filled)
            poly->AddSimplePoint(RoundToInt(Points.front().x()), RoundToInt(Points.front().y()));
        Style.MakePoly(DC, Parent, World, Layer, *poly, Filled);
    };
    switch (Command.Type) {
    case SymEllipse:
        // An ellipse given by its box can only lie parallel to the axes, so a turned one is
        // approximated by a polygon.
        if (Place.Rotated()) {
            const double cx = (x(0) + x(1)) / 2, cy = (y(0) + y(1)) / 2;
            const double ax = (x(1) - x(0)) / 2, ay = (y(1) - y(0)) / 2;
            // The number of corners follows the box size within limits: a larger side of 300 gives
            // 60, one of 50 gives 20 instead of 10, and one of 5000 gives 500 instead of 1000.
            const int n = std::clamp(Place.LargerSide() / 5, 20, 500);
            std::vector<QPointF> points;
            for (int i = 0; i < n; ++i) {
                // i stops at n - 1, so the start point is not produced twice; closing the polygon
                // supplies it.
                const double t = 2 * std::numbers::pi * i / n;
                points.push_back(Place.Map(cx + ax * std::cos(t), cy + ay * std::sin(t)));
            }
            polygon(points, true);
        } else {
            Style.MakeEllipse(DC, Parent, World, Layer, Place.Map(x(0), y(0)), Place.Map(x(1), y(1)), Filled);
        }
        return;
    case SymRectangle:
        // The four corners are listed in order round the rectangle and mapped one by one, since
        // two opposite corners no longer describe it after a turn.
        if (Place.Rotated())
            polygon(
                {Place.Map(x(0), y(0)), Place.Map(x(1), y(0)), Place.Map(x(1), y(1)), Place.Map(x(0), y(1))},
                true);
        else
            Style.MakeRectangle(DC, Parent, World, Layer, Place.Map(x(0), y(0)), Place.Map(x(1), y(1)),
                                Filled);
        return;
    case SymLine:
        Style.OutLine()->MakeLine(DC, Parent, World, Layer, Place.Map(x(0), y(0)), Place.Map(x(1), y(1)));
        return;
    case SymPoly: {
        std::vector<QPointF> points;
        points.reserve(size_t(Command.Count()));
        for (int i = 0; i < Command.Count(); ++i)
            points.push_back(Place.Map(x(i), y(i)));
        // Not closed: an outline stays an open line unless the symbol repeats its first point
        // itself.
        polygon(points, false);
        return;
    }
    case SymArc:
    case SymChord:
    case SymPie: {
        QPointF p1 = Place.Map(x(0), y(0)), p2 = Place.Map(x(1), y(1));
        if (Place.Rotated()) {
            // The box stays axis-parallel: scaled about its moved centre.
            const QPointF c = Place.Map((x(0) + x(1)) / 2, (y(0) + y(1)) / 2);
            const double hw = (x(1) - x(0)) / 2 * Place.Factor(), hh = (y(1) - y(0)) / 2 * Place.Factor();
            // The difference of two mapped points cancels the box corner and leaves a plain half
            // size. With factor 0.707, box width 200 and a full-width arc this is 171 - 100 = 71.
            const QPointF half = Place.ToBox({50 + hw, 50 + hh}) - Place.ToBox({50, 50});
            p1 = c - half;
            p2 = c + half;
        }
        // Points 2 and 3 bound the arc and are turned with the symbol, although its box is not.
        // The command type is passed on so that one call serves arc, chord and pie.
        Style.OutLine()->MakeArcChordPie(DC, Parent, World, Layer, Command.Type, p1, p2,
                                         Place.Map(x(2), y(2)), Place.Map(x(3), y(3)));
        return;
    }
    case SymCircle: {
        const QPointF c = Place.Map(x(0), y(0));
        // The x of the second point holds the radius here, not a position; its y is not read. The
        // radius must be shrunk by hand, because it does not pass through Transform.
        Style.OutLine()->MakeCircle(DC, Parent, World, Layer, c, Place.Radius(x(1) * Place.Factor()), Filled);
        return;
    }
    // SymNull and unknown types draw nothing.
    default: return;
    }
}

// Kinds 1 to 19 and 44 of the consistency marks: the special pattern of
// the line style with its doubling and wave-dash flags.
struct TKonsSpecial {
    int Type;
    bool Double;
    bool WaveDash;
};
// Returns false for the kinds that are drawn in another way and then leaves Out untouched.
bool KonsSpecial(int Kind, TKonsSpecial& Out)
{
    // Indexed by the kind itself, so slot 0 is only a filler. Kind 9 gives pattern 6 doubled, kind
    // 8 the same pattern single.
    static constexpr TKonsSpecial kSpecial[20] = {
        {0, false, false}, {3, true, false},   {3, false, false},  {2, false, false},  {1, false, false},
        {1, true, false},  {4, false, false},  {5, false, false},  {6, false, false},  {6, true, false},
        {7, false, false}, {8, false, false},  {9, false, false},  {9, true, false},   {10, false, false},
        {10, true, false}, {11, false, false}, {12, false, false}, {13, false, false}, {14, false, false},
    };
    // Kind 44 lies outside the table and is the only one with the wave-dash flag.
    if (Kind == 44) {
        Out = {3, true, true};
        return true;
    }
    if (Kind < 1 || Kind > 19) return false;
    Out = kSpecial[Kind];
    return true;
}

}  // namespace

// Keeps library lookups and plain commands between drawings. The entries point into libraries and
// are keyed by symbol address, so Check must run before Find or CommandsOf; otherwise a replaced
// library could be reached through an old pointer.
struct TSGN_SgnReg::TSymbolDrawCache {
    quint64 ShelfChanges = 0;
    const TSGN_SymReg* Registry = nullptr;
    // Lib may be null: a name that was not found is remembered too and not searched for again.
    struct TFound {
        const TYClass_SymbolLib* Lib;
        TSymbolFamily Family;
    };
    QHash<QString, TFound> Libraries;
    // References to the values stay valid while other symbols are added, which a drawing relies
    // on; they end when Check empties the map.
    std::unordered_map<const TYClass_BasicSymbol*, TSymbolCommands> Commands;
    // The symbol the sample pictures draw their library symbols with, set
    // anew for each (made once: a sample column draws hundreds); a drawing
    // within one makes its own.
    QuarvoPtr<TYClass_GraphicSymbol> SampleSymbol;
    // True while a sample picture uses SampleSymbol, so that a nested one does not overwrite it.
    bool SampleSymbolBusy = false;

    // Empty again when a library shelf changed or another registry is the program's.
    void Check(const TSGN_SymReg* Current)
    {
        const quint64 changes = QuarvoLibraryShelfChanges();
        // Both must match: the counter catches a changed library, the pointer a different registry
        // whose shelves happen to give the same count.
        if (changes == ShelfChanges && Current == Registry) return;
        // Both maps go together, since either may refer to libraries that no longer exist.
        // SampleSymbol stays, as its library is named anew for each use.
        Libraries.clear();
        Commands.clear();
        ShelfChanges = changes;
        Registry = Current;
    }
    // Returns by value, so a result survives a later clearing of the table. When 256 names are
    // held the whole table is dropped before the next goes in; that costs new lookups but no wrong
    // answers.
    TFound Find(const QString& Name)
    {
        if (const auto it = Libraries.constFind(Name); it != Libraries.cend()) return *it;
        const TFound found{Registry ? Registry->FindSymbolLib(Name) : nullptr, SymbolFamilyOf(Name)};
        // Bounded: names come from documents.
        if (Libraries.size() >= 256) Libraries.clear();
        Libraries.insert(Name, found);
        return found;
    }
    // Reads a symbol's two lists on its first drawing and answers from the map afterwards.
    const TSymbolCommands& CommandsOf(const TYClass_BasicSymbol& Symbol)
    {
        if (const auto it = Commands.find(&Symbol); it != Commands.end()) return it->second;
        TSymbolCommands c{ReadSymbolCommands(Symbol.FillDrawCommands()),
                          ReadSymbolCommands(Symbol.EmptyDrawCommands())};
        return Commands.emplace(&Symbol, std::move(c)).first->second;
    }
};

// Defined here because delete needs the complete type, which only this source has.
void TSGN_SgnReg::TSymbolDrawCacheDeleter::operator()(TSymbolDrawCache* Cache) const
{
    delete Cache;
}

// Made on first use, so a registry that never draws a symbol holds no cache.
TSGN_SgnReg::TSymbolDrawCache& TSGN_SgnReg::SymbolDrawCache()
{
    if (!FSymbolCache) FSymbolCache.reset(new TSymbolDrawCache);
    return *FSymbolCache;
}

// ---- Symbols ---------------------------------------------------------------------------------------

void TSGN_SgnReg::DrawSymbolToWorld(TQuarvoDC* DC, TY_Quarvo* ExportParent, qint32 BoxHeight, qint32 BoxWidth,
                                    qint32 BoxTop, qint32 BoxLeft, quint8 Layer, const TWO_System& World,
                                    const TYClass_GraphicSymbol& Symbol)
{
    // From here on a null dc means that the drawing goes to the export, and no figure can reach
    // both.
    TQuarvoDC* dc = ExportParent ? nullptr : DC;
    try {
        TSymbolDrawCache& cache = SymbolDrawCache();
        // Has to come before any lookup of this drawing, because it may throw away what the
        // lookups return.
        cache.Check(QuarvoSymReg());
        const TYClass_SingleSymbol* defs = Symbol.SymbolDefs();
        const TSymbolDrawCache::TFound found = cache.Find(defs->SymbTab());
        const TYClass_SymbolLib* lib = found.Lib;
        // This also applies to the families drawn in code: without a library of that name, or with
        // an empty one, their marks are not drawn either.
        if (!lib || lib->SymbolCount() == 0) return;
        const TYClass_BasicSymbol* symbol = lib->SymbolAt(lib->GetSymbolIndexByNumber(defs->Index()));
        if (!symbol) return;
        // The families drawn in code take the number asked for: their marks
        // beyond the built-in symbols draw nothing.
        const int number = defs->Index();
        TYClass_SignOutLine* style = Symbol.SignOutLine();
        // Every figure of the symbol selects its outline's pen.
        const TLinePenScope pens(*style->OutLine(), World);

        if (found.Family == sf_Consistency) {
            TConsistencyRefPair refs;
            // Puts both marks into a defined state; only the first gets a kind below, the second
            // keeps what this call sets.
            InitDrawSignPair(refs);
            refs[0].DrawType = number;
            // Kind 43 is the one mark that reads a fill, so the sign is fetched for it alone.
            if (number == 43) refs[0].FillSign = style->Sign()->DrawSign();
            DrawKons(dc, ExportParent, *style->OutLine(), style->Sign()->SignDefs()->SignTab(), QString(),
                     refs, 0, 30, BoxTop + BoxHeight, BoxTop, BoxLeft + BoxWidth / 2, false, QString(), Layer,
                     World);
            return;
        }
        if (found.Family == sf_SampleTypes) {
            // Only the fill (type 0) and the library symbol (type 8, the
            // number of the first main sign) take the style's sign: read for
            // them only (a sample column draws hundreds of the others).
            TDrawSign fill;
            // Hides the library pointer of the same name; inside this block lib is the name of the
            // sign library.
            QString lib;
            if (number == 0 || number == 8) {
                fill = style->Sign()->DrawSign();
                // Keeps at most the first main sign. A count of 0 stays 0.
                fill.MainSignC = std::min<quint8>(fill.MainSignC, 1);
                lib = style->Sign()->SignDefs()->SignTab();
            }
            // The number is clamped before it is narrowed: 256 would otherwise wrap to 0 and draw
            // the fill, while 255 draws nothing.
            DrawSample(dc, ExportParent, true, lib, lib,
                       TIntRect{BoxLeft, BoxTop, BoxLeft + BoxWidth, BoxTop + BoxHeight}, *style->OutLine(),
                       quint8(std::clamp(number, 0, 255)), fill, fill.MainSign[0].Index, false, Layer, World);
            return;
        }
        if (found.Family == sf_Groundwater) {
            // A number without a row is left blank. The mark is placed from the middle of the box,
            // moved by the offsets of its row.
            if (const TGroundwaterSymbolRow* row = GroundwaterSymbolRow(number))
                style->DrawGW(dc, ExportParent, World, Layer, row->DrawTRC(), row->GWType(),
                              BoxLeft + BoxWidth / 2 + row->XOffset,
                              BoxTop + BoxHeight / 2 + row->YOffset + 15, true);
            return;
        }

        // A library symbol: the angle is used (UseSymbolAngle).
        const TSymbolPlacement place(BoxLeft, BoxTop, BoxWidth, BoxHeight, defs->SymbolAngle(),
                                     defs->ScaleRotatedSymbol());
        const TSymbolCommands& commands = cache.CommandsOf(*symbol);
        const std::vector<TSymbolCommand>& fill = commands.Fill;
        const std::vector<TSymbolCommand>& empty = commands.Empty;
        if (dc) {
            // On a device the passes differ from the style only in what they
            // select: the white box no pen, the filled commands the style's
            // own pen and brush (its transparency matters only to an export's
            // hatches), the outlines no brush. Symbols are drawn by the ten
            // thousand: no copies of the style.
            struct TRestore {
                // Holds the pen and brush that the Select calls hand back. The braces are
                // evaluated left to right, so the pen is changed first and, in the destructor,
                // restored last.
                TQuarvoDC& DC;
                TQuarvoPen Pen;
                TQuarvoBrush Brush;
                ~TRestore()
                {
                    DC.SelectBrush(Brush);
                    DC.SelectPen(Pen);
                }
            };
            // A transparent symbol gets no white box, so whatever lies beneath stays visible
            // between its figures.
            if (!style->Sign()->Colors()->Transparent()) {
                const TRestore restore{*dc, dc->SelectPen(TQuarvoPen::Null()),
                                       dc->SelectBrush(TQuarvoBrush::Solid(kWinWhite))};
                World.Rectangle(*dc, BoxLeft, BoxTop, BoxLeft + BoxWidth, BoxTop + BoxHeight);
            }
            if (!fill.empty()) {
                // Selected once for the whole pass rather than for each command; released at the
                // end of the block, before the outlines choose their own pen and brush.
                const TSignOutLineSelection selected(*style, dc, World);
                for (const TSymbolCommand& c : fill)
                    MakeSymbolCommand(dc, nullptr, World, Layer, *style, place, c, true);
            }
            if (!empty.empty()) {
                const TRestore restore{*dc, dc->SelectPen(style->OutLine()->CreatePen(World)),
                                       dc->SelectBrush(TQuarvoBrush::Hollow())};
                for (const TSymbolCommand& c : empty)
                    MakeSymbolCommand(dc, nullptr, World, Layer, *style, place, c, false);
            }
            return;
        }
        // The export has no selected pen or brush, so each pass needs a style object of its own
        // that carries the same choices.
        if (!style->Sign()->Colors()->Transparent()) {
            QuarvoPtr<TYClass_SignOutLine> white = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            white->SetBrushSign(kSolidBrushStyle, kWinWhite);
            white->Sign()->Colors()->SetBackColor(kWinWhite);
            white->OutLine()->SetStyle(0);
            white->DrawRectangle(dc, ExportParent, World, Layer, BoxLeft, BoxTop, BoxLeft + BoxWidth,
                                 BoxTop + BoxHeight, true);
        }
        if (!fill.empty()) {
            QuarvoPtr<TYClass_SignOutLine> filled = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            // Works on a copy, because the caller's symbol is const in meaning and must not lose
            // its transparency. The flag is set after the copying, which would overwrite it.
            filled->AssignClass(style);
            filled->Sign()->Colors()->SetTransparent(false);
            for (const TSymbolCommand& c : fill)
                MakeSymbolCommand(dc, ExportParent, World, Layer, *filled, place, c, true);
        }
        if (!empty.empty()) {
            QuarvoPtr<TYClass_SignOutLine> outline = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            outline->AssignClass(style);
            outline->SetBrushSign(kHollowBrushStyle, style->OutLine()->Color());
            for (const TSymbolCommand& c : empty)
                MakeSymbolCommand(dc, ExportParent, World, Layer, *outline, place, c, false);
        }
    } catch (...) {
        // Nothing is thrown to the caller. Figures drawn before the failure remain, and the scopes
        // have already put the device back.
        LogSymbolFailure("DrawSymbolToWorld");
    }
}

// ---- Consistency marks -----------------------------------------------------------------------------

void TSGN_SgnReg::DrawKons(TQuarvoDC* DC, TY_Quarvo* ExportParent, const TYClass_Line& LineType,
                           const QString& SignLib, const QString& SymbolLib, const TConsistencyRefPair& Refs,
                           qint32 Distance, qint32 Width, qint32 Bottom, qint32 Top, qint32 CenterX,
                           bool Bitmap, const QString& BlockName, quint8 Layer, const TWO_System& World)
{
    TQuarvoDC* dc = ExportParent ? nullptr : DC;
    try {
        // Every figure of the marks selects the line's pen.
        const TLinePenScope pens(LineType, World);
        // Both marks share one try block: if the first fails, the second is not drawn either.
        for (int i = 0; i < 2; ++i)
            DrawKonsMark(dc, ExportParent, LineType, SignLib, SymbolLib, Refs[size_t(i)], i, Distance, Width,
                         Bottom, Top, CenterX, Bitmap, BlockName, Layer, World);
    } catch (...) {
        LogSymbolFailure("DrawKons");
    }
}

// Picks one way of drawing by the kind: 1 to 19 and 44 line patterns, 20 to 41 blocks, 42 a
// library symbol, 43 a layer fill; others draw nothing. DC is null during an export, as DrawKons
// arranges, and exceptions are left for DrawKons to catch.
void TSGN_SgnReg::DrawKonsMark(TQuarvoDC* DC, TY_Quarvo* ExportParent, const TYClass_Line& LineType,
                               const QString& SignLib, const QString& SymbolLib, const TConsistencyRef& Ref,
                               int I, qint32 Distance, qint32 Width, qint32 Bottom, qint32 Top,
                               qint32 CenterX, bool Bitmap, const QString& BlockName, quint8 Layer,
                               const TWO_System& World)
{
    const int kind = Ref.DrawType;
    TKonsSpecial special{};
    if (KonsSpecial(kind, special)) {
        // The only branch that uses Distance: with centre 100 and distance 30 the first line
        // stands at 100 and the second at 130.
        LineType.DrawWorldSpecial(DC, ExportParent, World, Layer, special.Type, CenterX + I * Distance, Top,
                                  Bottom, Width, 20, 5, special.Double, special.WaveDash);
        return;
    }
    if (kind >= 20 && kind <= 41) {
        QuarvoPtr<TYClass_SignOutLine> style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        style->OutLine()->AssignClass(&LineType);
        // Kinds 20 and 21 are solid; from 22 on the kind selects the palette style directly, so 22
        // is style 0 (hollow) and 25 is style 3.
        style->SetBrushSign(kind <= 21 ? kSolidBrushStyle : quint16(kind - 22), LineType.Color());
        const TSignOutLineSelection selected(*style, DC, World);
        const double left = CenterX - Width / 2, right = CenterX + Width / 2;
        const auto block = [&](qint32 From, qint32 To, bool Force) {
            style->MakeRectangle(DC, ExportParent, World, Layer, left, From, right, To, Force);
        };
        if (kind == 20) {
            // Stripes three units high in steps of ten. A height of 35 gives three, at 3-6, 13-16
            // and 23-26 from the top; the last five units stay empty.
            for (qint32 j = 0; j < (Bottom - Top) / 10; ++j)
                block(Top + 10 * j + 3, Top + 10 * j + 6, true);
        } else if (kind == 21) {
            // Blocks 15 high with gaps of 5. A height of 50 gives two full steps, at 0-15 and
            // 20-35.
            const qint32 n = (Bottom - Top) / 20;
            for (qint32 j = 0; j < n; ++j)
                block(Top + 20 * j, Top + 20 * j + 15, true);
            // What remains below the full steps gets a block of its own, 15 high at most: 50
            // leaves 10, drawn from 40 to 50. A Bottom above Top gives a negative rest and nothing
            // is drawn.
            const qint32 rest = (Bottom - Top) - 20 * std::max(n, 0);
            if (rest >= 1) block(Top + 20 * n, Top + 20 * n + std::min(rest, 15), true);
        } else {
            block(Top, Bottom, false);
        }
        return;
    }
    if (kind == 42) {
        QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
        symbol->SymbolDefs()->SetSymbTab(SymbolLib);
        // Clamped first, since 65536 would wrap to 0 and name another symbol; a negative number
        // becomes 0.
        symbol->SymbolDefs()->SetIndex(quint16(std::clamp(Ref.SymbolNr, 0, 65535)));
        symbol->SignOutLine()->OutLine()->AssignClass(&LineType);
        symbol->SignOutLine()->SetBrushSign(kSolidBrushStyle, LineType.Color());
        const qint32 side = Width / 2;
        // The symbol is half the mark's width and centred on the Bottom line. Width 40, centre 100
        // and Bottom 100 give 90 to 110 for the first and 130 to 150 for the second, both from 90
        // to 110 in height.
        const qint32 left = I == 0 ? CenterX - Width / 4 : CenterX + Width / 2 + Width / 4;
        DrawSymbolToWorld(DC, ExportParent, side, side, Bottom - Width / 4, left, Layer, World, *symbol);
        return;
    }
    if (kind == 43) {
        TLayerSign sign;
        ClearLayerSign(sign);
        sign.CreateFromDrawSign(Ref.FillSign);
        // Two boxes of equal width with a gap of a quarter of Width. Width 80 about 100 gives 60
        // to 130 and 150 to 220.
        const TIntRect box =
            I == 0 ? TIntRect{CenterX - Width / 2, Top, CenterX + Width / 2 - Width / 8, Bottom}
                   : TIntRect{CenterX + Width / 2 + Width / 8, Top, CenterX + Width + Width / 2, Bottom};
        DINFillRect(DC, ExportParent, 0, dlogst_merge, true, Ref.FillSign.Transparent, true, &LineType,
                    &LineType, 1, sign, SignLib, box, Bitmap, BlockName, Layer, World);
    }
}

// ---- Sample symbols --------------------------------------------------------------------------------

void TSGN_SgnReg::DrawSample(TQuarvoDC* DC, TY_Quarvo* ExportParent, bool UseColors, const QString& SymLib,
                             const QString& SignLib, const TIntRect& Box, const TYClass_Line& LineType,
                             quint8 DrawType, const TDrawSign& FillSign, qint32 SymbolNr, bool Bitmap,
                             quint8 Layer, const TWO_System& World)
{
    TQuarvoDC* dc = ExportParent ? nullptr : DC;
    try {
        // Every figure selects the line's pen.
        const TLinePenScope pens(LineType, World);
        const qint32 left = Box.Left, top = Box.Top, right = Box.Right, bottom = Box.Bottom;
        const qint32 W = right - left, H = bottom - top;
        // Integer halves: with an odd width the right half is one unit wider, and cx + hw falls
        // one short of the right edge.
        const qint32 cx = left + W / 2, cy = top + H / 2, hw = W / 2;
        // Half size of the marks at the foot of the axis: 25 for a box 60 wide, which leaves 5
        // units on each side. It never drops below 10, so in a very narrow box such a mark reaches
        // beyond the frame.
        const qint32 g = std::max(10, (W - 10) / 2);
        const quint32 lineColor = LineType.Color();
        // Open figures (no fill) and filled ones (the line colour), both outlined in the line style.
        TSampleStyle open(dc, ExportParent, World, Layer, LineType, kHollowBrushStyle),
            filled(dc, ExportParent, World, Layer, LineType, kSolidBrushStyle);
        const auto line = [&](double X1, double Y1, double X2, double Y2) {
            LineType.DrawWorld(dc, ExportParent, World, Layer, X1, Y1, X2, Y2);
        };
        const auto arc = [&](double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                             double Y4) {
            LineType.DrawArcChordPie(dc, ExportParent, World, Layer, SymArc, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
        };
        const auto frame = [&] { open.Rectangle(left, top, right, bottom, false); };
        const auto axis = [&] { line(cx, top, cx, bottom); };
        // The horizontal parts of sample types 15 and 16.
        const qint32 k = H / 6, j = top + 3 * k, s = H / 24, e = hw / 3;
        // A dot and two arcs shared by types 15 and 16. For a height of 120 the arcs' boxes reach
        // from 40 to 80 and from 45 to 75 below the top, the second one narrower by e on each
        // side.
        const auto waterSample = [&] {
            filled.Circle(cx, j + s, 1, true);
            arc(left, top + 2 * k, right, top + 4 * k, left, j, right, j);
            arc(left + e, j - k / 2 - s, right - e, j + s + k / 2, left, j + s, right, j + s);
        };
        switch (DrawType) {
        case 0: {
            // A copy, since the colours are changed below and the caller's sign is const.
            TDrawSign fill = FillSign;
            if (fill.MainSignC > 0) {
                // A pattern takes the line colour for its signs. A plain area, index 0, takes it
                // as background, but only while it still has sign colour 0 on white; a colour
                // chosen by the user is kept.
                if (fill.MainSign[0].Index != 0)
                    fill.SignColor = lineColor;
                else if (fill.SignColor == 0 && fill.BackColor == SignWhite)
                    fill.BackColor = lineColor;
            }
            TLayerSign sign;
            ClearLayerSign(sign);
            sign.CreateFromDrawSign(fill);
            DINFillRect(dc, ExportParent, 0, dlogst_merge, true, fill.Transparent, UseColors, &LineType,
                        &LineType, 1, sign, SignLib, Box, Bitmap, QString(), Layer, World);
            break;
        }
        case 1:
            frame();
            line(left, top, right, bottom);
            line(right, top, left, bottom);
            break;
        case 2: {
            frame();
            axis();
            // The funnel takes the lowest 100 units, or the whole box when that is less high.
            const qint32 a = std::max(top, bottom - 100);
            line(left, a, right, a);
            line(left, a, cx, bottom);
            line(right, a, cx, bottom);
            break;
        }
        case 3:
            frame();
            axis();
            break;
        case 4: {
            frame();
            // The two lines start up to 25 units above and below the middle and meet at the right;
            // in a box 30 high d is 15, so they stay inside.
            const qint32 d = std::min(25, cy - top);
            line(left, cy - d, right, cy);
            line(left, cy + d, right, cy);
            break;
        }
        case 5:
            frame();
            axis();
            filled.Dreieck(cx, bottom, g, 2 * g, 1, true);
            break;
        case 6:
            frame();
            axis();
            // A diamond standing on the bottom edge and 2 * g high. Its height follows the width
            // alone and is not limited by the box.
            filled.Poly({{cx, bottom}, {cx - g, bottom - g}, {cx, bottom - 2 * g}, {cx + g, bottom - g}},
                        true);
            break;
        case 7:
            frame();
            axis();
            filled.Circle(cx, bottom - g, g, true);
            break;
        case 8: {
            TSymbolDrawCache& cache = SymbolDrawCache();
            QuarvoPtr<TYClass_GraphicSymbol> own;
            TYClass_GraphicSymbol* symbol = nullptr;
            // The library drawn below may itself be a family of sample pictures and lead back
            // here. The inner drawing then needs its own symbol, or it would change the one the
            // outer drawing is still using.
            if (cache.SampleSymbolBusy) {
                own = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
                symbol = own.get();
            } else {
                if (!cache.SampleSymbol) cache.SampleSymbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
                symbol = cache.SampleSymbol.get();
            }
            // Flag is bound before exchange sets it, and Was receives the former value. Putting
            // that back, rather than false, keeps the flag set for the outer drawing when a nested
            // one ends, also by an exception.
            struct TBusy {
                bool& Flag;
                bool Was;
                ~TBusy() { Flag = Was; }
            } const busy{cache.SampleSymbolBusy, std::exchange(cache.SampleSymbolBusy, true)};
            // The shared symbol still carries the values of the last sample, so library, number,
            // line and colour are all set before it is drawn.
            symbol->SymbolDefs()->SetSymbTab(SymLib);
            symbol->SymbolDefs()->SetIndex(quint16(std::clamp(SymbolNr, 0, 65535)));
            symbol->SignOutLine()->OutLine()->AssignClass(&LineType);
            symbol->SignOutLine()->Sign()->Colors()->SetSignColor(lineColor);
            DrawSymbolToWorld(dc, ExportParent, H, W, top, left, Layer, World, *symbol);
            break;
        }
        case 9: open.Circle(cx, bottom - hw, hw, false); break;
        // The triangle is one and a half box widths high, measured from the bottom; a lower box
        // limits both its top and its height. Width 40 gives 60, or 50 in a box 50 high.
        case 10: open.Dreieck(cx, std::max(top, bottom - W - hw), hw, std::min(W + hw, H), 3, false); break;
        case 11:
        case 12: {
            frame();
            axis();
            // Type 11 fills a bar as high as the box is wide, at least 10; type 12 always asks for
            // 10. Neither starts above the box.
            const qint32 from = std::max(top, bottom - (DrawType == 11 ? std::max(W, 10) : 10));
            filled.Rectangle(left, from, right, bottom, true);
            break;
        }
        case 13:
            frame();
            open.Circle(cx, bottom - hw, hw, false);
            // The stem ends at the top of the circle, 2 * hw above the bottom, so it does not
            // cross the open figure.
            line(left + hw, top, left + hw, bottom - 2 * hw);
            break;
        case 14: {
            frame();
            // An eight-cornered band across the middle. For a height of 160 it is 20 above and
            // below cy between the shoulders and narrows to 10 at both sides.
            const qint32 q = hw / 2, t = H / 8, u = H / 16;
            open.Poly({{left, cy - u},
                       {left + q, cy - t},
                       {right - q, cy - t},
                       {right, cy - u},
                       {right, cy + u},
                       {right - q, cy + t},
                       {left + q, cy + t},
                       {left, cy + u}},
                      false);
            break;
        }
        case 15:
            frame();
            waterSample();
            line(cx, j - s, cx, top + 2 * k);
            arc(left + 2 * e, top + 2 * k, right - 2 * e, j - k / 2, cx, j, cx, top);
            break;
        case 16:
            frame();
            waterSample();
            line(cx, j - H / 18, cx, top + 2 * k);
            line(left + 2 * e, top + 2 * k, right - 2 * e, top + 2 * k);
            break;
        case 17: {
            frame();
            const qint32 y = (H / 2) / 6;
            // Start and end points are swapped between the two halves, so one arc bows up and the
            // other down and they join at (cx, cy) as a wave. A height of 120 makes it 10 units
            // deep.
            arc(left, cy - y, cx, cy + y, right, cy, left, cy);
            arc(cx, cy - y, right, cy + y, left, cy, right, cy);
            break;
        }
        case 18:
            frame();
            line(left, top, right, bottom);
            break;
        case 19:
            frame();
            line(right, top, left, bottom);
            break;
        case 20:
        case 21: {
            frame();
            // Half of the shorter side, so the circle stays in the frame: height 60 and width 100
            // give 30.
            const qint32 r = H < 2 * hw ? H / 2 : hw;
            (DrawType == 20 ? open : filled).Circle(cx, cy, r, DrawType == 21);
            break;
        }
        // Numbers from 22 on draw nothing, not even the frame.
        default: break;
        }
    } catch (...) {
        // As with the other entry points the failure is logged and not passed on; the busy flag
        // has been reset by then.
        LogSymbolFailure("DrawSample");
    }
}
