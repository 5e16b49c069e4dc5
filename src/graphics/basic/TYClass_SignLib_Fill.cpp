// The pattern fill engine: a region filled with the signs of one library,
// main components at fixed positions of a repeated cell, a secondary
// component, additional components and tiles, on a device or into an
// export group. The tables are fixed data, transcribed once.
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/QuarvoRegionIndex.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignFillTables.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_StylePalettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

void (*GSignFillCellHook)() = nullptr;

struct TFillSignCache;

struct TFillComponent {
    const TYClass_BasicSign* Sign = nullptr;
    int Code = 0;
    int Quantity = 0;
    const TFillSignCache* Cache = nullptr;  // the sign as the fill reads it
};

// At most Capacity items without an allocation: a fill has at most four
// main and four additional components, made anew for every column.
template <typename T, size_t Capacity>
class TFillList {
public:
    void push_back(const T& Item) { FItems[FCount++] = Item; }
    void clear() { FCount = 0; }
    bool empty() const { return FCount == 0; }
    size_t size() const { return FCount; }
    T& operator[](size_t I) { return FItems[I]; }
    const T& operator[](size_t I) const { return FItems[I]; }
    T* begin() { return FItems.data(); }
    T* end() { return FItems.data() + FCount; }
    const T* begin() const { return FItems.data(); }
    const T* end() const { return FItems.data() + FCount; }

private:
    std::array<T, Capacity> FItems{};
    size_t FCount = 0;
};

using TFillComponents = TFillList<TFillComponent, 4>;

bool SignFillIsTile(TSgnDrawType T)
{
    return T == Sgn1A || T == Sgn1B || T == SgnWA || T == SgnWB;
}

// std::nearbyint in the default rounding (halves to even), without a
// library call: the fill rounds every corner of every place it tests.
double FillRound(double V)
{
    constexpr double kNoFraction = 4503599627370496.0;  // 2^52: no fraction left above
    if (!(std::fabs(V) < kNoFraction)) return V;
    return V >= 0 ? (V + kNoFraction) - kNoFraction : (V - kNoFraction) + kNoFraction;
}

// A point of a command placed in a cell: the cell origin plus the offset,
// compressed by the divisors.
struct TFillPlace {
    double X0 = 0, Y0 = 0;  // cell origin (world)
    double DX = 0, DY = 0;  // position in the cell (sign units)
    double Scale = 1;       // 0.5 for a half-size tile
    int DivX = 1, DivY = 1;

    // A division by 1 is exact: the uncompressed places skip it.
    double X(double PX) const { return X0 + (DivX == 1 ? DX + PX * Scale : (DX + PX * Scale) / DivX); }
    double Y(double PY) const { return Y0 + (DivY == 1 ? DY + PY * Scale : (DY + PY * Scale) / DivY); }
};

// A draw command as plain data: the fill reads each sign's commands once,
// not through the stored properties for every cell.
struct TFillCmd {
    TSymDrawType Type = SymNull;
    std::vector<QPoint> Pts;
    // The command's box in sign units (CommandBox), found once: a partial
    // cell tests it for every tile command it places.
    double BoxL = 0, BoxT = 0, BoxR = 0, BoxB = 0;

    TSymDrawType CommandType() const { return Type; }
    int Count() const { return int(Pts.size()); }
    qint32 GetX(int I) const { return I < Count() ? Pts[size_t(I)].x() : 0; }
    qint32 GetY(int I) const { return I < Count() ? Pts[size_t(I)].y() : 0; }
    qint32 X1() const { return GetX(0); }
    qint32 Y1() const { return GetY(0); }
    qint32 X2() const { return GetX(1); }
    qint32 Y2() const { return GetY(1); }
    qint32 X3() const { return GetX(2); }
    qint32 Y3() const { return GetY(2); }
    qint32 X4() const { return GetX(3); }
    qint32 Y4() const { return GetY(3); }
};

struct TFillSignCache {
    std::vector<TFillCmd> Lists[2][3];  // [fill][level]
    TIntRect Ext;
    // The stored properties the fill asks for at every column.
    TSgnDrawType Type = SgnInvalid;
    int HWide = 0, VWide = 0;
};

using TFillSignCaches = std::unordered_map<const TYClass_BasicSign*, TFillSignCache>;

// The signs found by library and number (the library's address above the
// number), so that a column's components are found by one look-up: only
// signs found, never a number a library lacks. The last few found are kept
// apart: the columns of a page ask for the same few signs in turn (a
// layer's components alternate), and a look-up in the map divides.
struct TFillNumbers {
    using TFound = std::pair<const TYClass_BasicSign*, const TFillSignCache*>;
    std::unordered_map<quint64, TFound> Map;
    static constexpr size_t kRecent = 8;
    std::array<quint64, kRecent> RecentKeys{};  // 0 for none: a number is at least 1
    std::array<TFound, kRecent> Recent{};
    size_t NextRecent = 0;
    const TFound* FindRecent(quint64 Key) const
    {
        for (size_t i = 0; i < kRecent; ++i)
            if (RecentKeys[i] == Key) return &Recent[i];
        return nullptr;
    }
    void KeepRecent(quint64 Key, const TFound& Found)
    {
        RecentKeys[NextRecent] = Key;
        Recent[NextRecent] = Found;
        NextRecent = (NextRecent + 1) % kRecent;
    }
    void Clear()
    {
        Map.clear();
        RecentKeys.fill(0);
        Recent.fill({});
        NextRecent = 0;
    }
};

}  // namespace

struct TSignFillCommandCache::TImpl {
    TFillSignCaches Signs;
    TFillNumbers Numbers;
};

TSignFillCommandCache::TSignFillCommandCache() : Impl(std::make_unique<TImpl>()) {}

TSignFillCommandCache::~TSignFillCommandCache() = default;

void TSignFillCommandCache::Clear()
{
    Impl->Numbers.Clear();
    Impl->Signs.clear();
}

namespace {

// The sign of a number as the fill reads it: read once, then found by
// library and number.
std::pair<const TYClass_BasicSign*, const TFillSignCache*>
FillSignOf(const TYClass_SignLib& Lib, qint32 Number, TFillSignCaches& Signs, TFillNumbers* Numbers);

class TSignFill {
public:
    TSignFill(const TYClass_SignLib& Lib, TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup,
              qint32 MaxXWide, qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign, bool WhiteToHollow,
              const TDrawSign& Sign, const QRegion* Region, const QRect& Rect,
              TSignFillCommandCache* Commands)
        : FLib(Lib), FDC(ExportGroup ? nullptr : DC), FWorld(World), FExport(ExportGroup),
          FMaxXWide(MaxXWide), FSH(std::max<qint32>(1, SHFactor)), FPenWidth(PenWidth),
          FAutoScale(AutoScaleSign), FWhiteToHollow(WhiteToHollow), FSign(Sign), FRegion(Region), FRect(Rect),
          FCache(Commands ? Commands->Impl->Signs : FOwnCache),
          FNumbers(Commands ? &Commands->Impl->Numbers : nullptr)
    {
    }

    void Run()
    {
        if (!FDC && !FExport) return;
        if (FRegion ? FRegion->isEmpty() : FRect.isEmpty()) return;
        PrepareComponents();
        if (FMain.empty() && !FSub.Sign && FAdd.empty()) return;
        // A sign of no figures (a plain background) has nothing to place:
        // no index, no cells, no pens (a log page has thousands of them).
        if (!FSub.Sign && FAdd.empty() &&
            std::none_of(FMain.begin(), FMain.end(),
                         [](const TFillComponent& C) { return PlacesFigures(C); }))
            return;
        const QRect box = FRegion ? FRegion->boundingRect() : FRect;
        FBox = box;
        // Cells of at least one region unit, whatever the shade factor.
        const qint32 cw = std::max(1, FCellW / FSH);
        const qint32 ch = std::max(1, FCellH / FSH);
        AutoScale(box);
        FWholeUnits = FDivX == 1 && FDivY == 1;
        ShiftSecondaryPositions();
        FIndex = FRegion ? TQuarvoRegionIndex(*FRegion) : TQuarvoRegionIndex(FRect);
        if (!FRegion)
            FRectWorld = TWorldRange{FirstWorldOf(box.left()), FirstWorldOf(qint64(box.right()) + 1) - 1,
                                     FirstWorldOf(box.top()), FirstWorldOf(qint64(box.bottom()) + 1) - 1};
        // The export adds its figures through an outline style; a device
        // draws them itself (the hot path of every log page makes no objects).
        if (FExport) {
            FStyle = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            FStyle->SetSolidSingleColor(FSign.SignColor);
            if (auto* group = dynamic_cast<TYClass_GrfExpGroup*>(FExport))
                FLayer = group->GrfExpBaseInfo() ? group->GrfExpBaseInfo()->Layer() : 0;
            FPoly = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        }

        const qint32 cols = std::abs(box.width() - 1) / cw + 1;
        const qint32 rows = std::abs(box.height() - 1) / ch + 1;
        // Which cells meet the region and which lie wholly in it, found once
        // for both passes (a log page's column has a handful of cells).
        std::array<quint8, 256> fewCells;
        std::vector<quint8> manyCells;
        const size_t cellCount = size_t(cols) * size_t(rows);
        if (cellCount > fewCells.size()) manyCells.resize(cellCount);
        quint8* cellKind = cellCount > fewCells.size() ? manyCells.data() : fewCells.data();
        for (qint32 r = 0; r < rows; ++r)
            for (qint32 c = 0; c < cols; ++c) {
                const QRect cell(box.left() + c * cw, box.top() + r * ch, cw, ch);
                quint8 kind = 0;
                if (FIndex.Intersects(cell)) kind = FIndex.ContainsRect(cell) ? 2 : 1;
                cellKind[size_t(r) * size_t(cols) + size_t(c)] = kind;
            }

        TQuarvoPen oldPen;
        TQuarvoBrush oldBrush;
        if (FDC) {
            oldPen = FDC->SelectPen(TQuarvoPen::Create(PS_SOLID, FPenWidth, FSign.SignColor));
            oldBrush = FDC->Brush();
        }
        struct TRestore {
            TQuarvoDC* DC;
            TQuarvoPen& Pen;
            TQuarvoBrush& Brush;
            ~TRestore()
            {
                if (DC) {
                    DC->SelectPen(Pen);
                    DC->SelectBrush(Brush);
                }
            }
        } restore{FDC, oldPen, oldBrush};

        for (int pass = 1; pass <= 2; ++pass) {
            FFill = pass == 2;
            if (FDC) {
                if (FFill)
                    FDC->SelectBrush(TQuarvoBrush::Solid(FSign.SignColor));
                else if (FSign.Transparent)
                    FDC->SelectBrush(TQuarvoBrush::Hollow());
                else
                    FDC->SelectBrush(CreateColorBrush(FSign.BackColor, FWhiteToHollow));
            }
            for (qint32 r = 0; r < rows; ++r)
                for (qint32 c = 0; c < cols; ++c) {
                    const quint8 kind = cellKind[size_t(r) * size_t(cols) + size_t(c)];
                    if (kind == 0) continue;
                    if (GSignFillCellHook) GSignFillCellHook();
                    FPartial = kind == 1;
                    FX0 = double(box.left() + c * cw) * FSH;
                    FY0 = double(box.top() + r * ch) * FSH;
                    FX0World = (qint64(box.left()) + qint64(c) * cw) * FSH;
                    FY0World = (qint64(box.top()) + qint64(r) * ch) * FSH;
                    DrawCell();
                }
        }
    }

private:
    // The main component's type has places in the cell (DrawComponent).
    static bool PlacesFigures(const TFillComponent& C)
    {
        switch (C.Cache->Type) {
        case Sgn12a:
        case Sgn12b:
        case Sgn12c:
        case Sgn4:
        case Sgn1A:
        case SgnWA:
        case Sgn1B:
        case SgnWB: return true;
        default: return false;
        }
    }

public:
    static const TFillSignCache& Cached(const TYClass_BasicSign& S, TFillSignCaches& FCache)
    {
        auto it = FCache.find(&S);
        if (it != FCache.end()) return it->second;
        // Read whole before it is kept: a failure leaves no half sign in a
        // cache that outlives this fill.
        TFillSignCache c;
        c.Ext = S.DrawExt()->Rect();
        c.Type = S.SignType();
        c.HWide = S.SignHWide();
        c.VWide = S.SignVWide();
        for (int fill = 0; fill < 2; ++fill)
            for (int level = 0; level < 3; ++level)
                if (const TYClass_BasicDrawCommands* list = S.GetCommands(level, fill == 1))
                    for (int i = 0; i < list->Count(); ++i) {
                        const TYClass_BasicDrawCommand* cmd = list->CommandAt(i);
                        TFillCmd f;
                        f.Type = cmd->CommandType();
                        const TYClass_IntPoints2D* pts = cmd->Points();
                        f.Pts.reserve(size_t(pts->Count()));
                        for (int k = 0; k < pts->Count(); ++k)
                            f.Pts.push_back(QPoint(pts->GetX(k), pts->GetY(k)));
                        CommandBox(f, f.BoxL, f.BoxT, f.BoxR, f.BoxB);
                        c.Lists[fill][level].push_back(std::move(f));
                    }
        return FCache.emplace(&S, std::move(c)).first->second;
    }

private:
    // The sign of the number as a component (its cache entry found once
    // for all its places), or no sign.
    TFillComponent LibSign(qint32 Number)
    {
        const auto [sign, cache] = FillSignOf(FLib, Number, FCache, FNumbers);
        return {sign, 0, 0, cache};
    }

    void PrepareComponents()
    {
        FCellW = FCellH = 100;
        const int mainC = std::clamp<int>(FSign.MainSignC, 0, 4);
        TFillComponents main;
        // Step 1: a wall-paper tile among the main components makes the cell and stands alone.
        for (int i = 0; i < mainC; ++i) {
            TFillComponent s = LibSign(FSign.MainSign[size_t(i)].Index);
            if (!s.Sign) break;
            if (s.Cache->Type == SgnWA || s.Cache->Type == SgnWB) {
                FCellW = std::max<int>(1, s.Cache->HWide);
                FCellH = std::max<int>(1, s.Cache->VWide);
                s.Quantity = 1;
                main.push_back(s);
                break;
            }
        }
        if (main.empty()) {
            bool valid = mainC > 0;
            for (int i = 0; i < mainC && valid; ++i) {
                const TSignQ& q = FSign.MainSign[size_t(i)];
                TFillComponent s = LibSign(q.Index);
                if (!s.Sign || q.Quantity < 1 || q.Quantity > 4) {
                    valid = false;
                } else {
                    s.Quantity = q.Quantity;
                    main.push_back(s);
                }
            }
            if (!valid) main.clear();
        }
        AssignLayoutCodes(main);
        // Step 3: the secondary component.
        const TFillComponent sub = LibSign(FSign.SubSign.Index);
        if (sub.Sign &&
            (sub.Cache->Type == Sgn12a || sub.Cache->Type == Sgn12b || sub.Cache->Type == Sgn12c) &&
            (FSign.SubSign.Quantity == 1 || FSign.SubSign.Quantity == 2))
            FSub = {sub.Sign, FSign.SubSign.Quantity == 1 ? 16 : 17, FSign.SubSign.Quantity, sub.Cache};
        FAddC = std::clamp<int>(FSign.AddSignC, 0, 4);
        for (int i = 0; i < FAddC; ++i) {
            TFillComponent a = LibSign(FSign.AddSign[size_t(i)]);
            if (!a.Sign) continue;
            a.Code = i;
            FAdd.push_back(a);
        }
    }

    void AssignLayoutCodes(TFillComponents& Main)
    {
        if (Main.size() == 1) {
            Main[0].Code = 0;
            FMain = Main;
            return;
        }
        TFillList<TFillComponent*, 4> k;
        bool firstSet = false;
        for (TFillComponent& c : Main)
            if (c.Cache->Type != Sgn1B) {
                k.push_back(&c);
                if (c.Cache->Type == Sgn1A || c.Cache->Type == Sgn4) firstSet = true;
            }
        if (k.size() == 2 && Main.size() > 2) k[0]->Quantity = k[1]->Quantity = 3;
        if (k.size() == 3 && Main.size() == 4) {
            k[0]->Quantity = 3;
            k[1]->Quantity = k[2]->Quantity = 4;
        }
        TFillComponents drawn;
        if (k.size() == 1) {
            k[0]->Code = 0;
            drawn.push_back(*k[0]);
        } else if (k.size() == 2) {
            const int set[4] = {firstSet ? 1 : 5, firstSet ? 2 : 6, firstSet ? 3 : 7, firstSet ? 4 : 8};
            if (k[0]->Quantity == 2 || k[1]->Quantity == 2) {
                for (TFillComponent* c : k) {
                    c->Code = c->Quantity == 2 ? set[0] : set[1];
                    drawn.push_back(*c);
                }
            } else if (k[0]->Quantity == 3 || k[1]->Quantity == 3) {
                k[0]->Code = set[2];
                k[1]->Code = set[3];
                drawn.push_back(*k[0]);
                drawn.push_back(*k[1]);
            }
        } else if (k.size() == 3) {
            const int set[3] = {firstSet ? 3 : 7, firstSet ? 9 : 11, firstSet ? 10 : 12};
            int fours = 0;
            for (TFillComponent* c : k) {
                // A quantity other than 3 or 4 has no place among three.
                if (c->Quantity == 3)
                    c->Code = set[0];
                else if (c->Quantity == 4 && fours < 2)
                    c->Code = set[1 + fours++];
                else
                    continue;
                drawn.push_back(*c);
            }
        } else if (k.size() == 4) {
            const int setA[4] = {13, 9, 10, 2}, setB[4] = {14, 11, 15, 12};
            for (size_t i = 0; i < 4; ++i) {
                k[i]->Code = firstSet ? setA[i] : setB[i];
                drawn.push_back(*k[i]);
            }
        }
        for (const TFillComponent& c : Main)
            if (c.Cache->Type == Sgn1B) drawn.push_back({c.Sign, 0, c.Quantity, c.Cache});
        FMain = drawn;
    }

    void AutoScale(const QRect& Box)
    {
        FDivX = FDivY = 1;
        if (!FAutoScale) return;
        bool sgn4 = false;
        for (const TFillComponent& c : FMain) {
            if (SignFillIsTile(c.Cache->Type)) return;
            if (c.Cache->Type == Sgn4) sgn4 = true;
        }
        const qint64 w = qint64(Box.width()) * FSH;
        const qint64 h = qint64(Box.height()) * FSH;
        const auto divisor = [sgn4](qint64 v) {
            if (sgn4) return v > 24 && v < 50 ? 2 : (v > 9 && v <= 24 ? 3 : 1);
            return v > 9 && v < 30 ? 2 : 1;
        };
        FDivX = divisor(w);
        FDivY = divisor(h);
    }

    void ShiftSecondaryPositions()
    {
        // A copy for this call: the fixed table is never written.
        std::copy(std::begin(kSignFillPosC), std::end(kSignFillPosC), FPosC.begin());
        if (FMaxXWide < 100) {
            const int shift = std::min(90 - FMaxXWide, 60);
            for (TSignFillPos& p : FPosC)
                p.X = qint16(p.X - shift);
        }
    }

    void DrawCell()
    {
        for (const TFillComponent& c : FMain)
            DrawComponent(c);
        if (FSub.Sign) DrawComponent(FSub);
        for (const TFillComponent& a : FAdd) {
            const TSignFillPos* pos = kSignFillAddPos[size_t(FAddC)][size_t(a.Code)];
            const bool both1 = a.Cache->Type == SgnAddA;
            DrawAt(*a.Cache, 0, pos[0]);
            DrawAt(*a.Cache, both1 ? 0 : 1, pos[1]);
        }
    }

    void DrawComponent(const TFillComponent& C)
    {
        const TSgnDrawType type = C.Cache->Type;
        const TSignFillLayout& layout = kSignFillLayouts[size_t(std::clamp(C.Code, 0, 17))];
        switch (type) {
        case Sgn12a:
        case Sgn12b:
        case Sgn12c: {
            const int kind = type - Sgn12a;
            const TSignFillPos* table = layout.Table == 0   ? kSignFillPosA[size_t(FAddC)]
                                        : layout.Table == 1 ? kSignFillPosB
                                                            : FPosC.data();
            const TSignFillRow* rows = kSignFillRows[layout.Table][size_t(kind)];
            for (int r = 0; r < 4; ++r) {
                if (!(layout.Rows & (1 << r))) continue;
                for (int level = 0; level < 3; ++level)
                    for (quint8 p : rows[r].Pos[level])
                        if (p) DrawAt(*C.Cache, level, table[p - 1]);
            }
            break;
        }
        case Sgn4:
            for (int i = 0; i < layout.QuarterCount; ++i)
                DrawAt(*C.Cache, 0, layout.Quarters[i]);
            break;
        case Sgn1A:
        case SgnWA:
            if (C.Code == 0)
                DrawTile(*C.Cache, {0, 0}, 1);
            else
                for (int i = 0; i < layout.HalfCount; ++i)
                    DrawTile(*C.Cache, layout.Halves[i], 0.5);
            break;
        case Sgn1B:
        case SgnWB: DrawTile(*C.Cache, {0, 0}, 1); break;
        default: break;
        }
    }

    // The rectangle in region units of a world rectangle of the cell.
    QRect RegionRect(double X1, double Y1, double X2, double Y2, bool WidenX, bool WidenY) const
    {
        const auto ru = [this](double v) { return qint32(FillRound(FSH == 1 ? v : v / FSH)); };
        qint32 l = ru(std::min(X1, X2)), r = ru(std::max(X1, X2));
        qint32 t = ru(std::min(Y1, Y2)), b = ru(std::max(Y1, Y2));
        if (WidenX) {
            --l;
            ++r;
        }
        if (WidenY) {
            --t;
            ++b;
        }
        return QRect(QPoint(l, t), QPoint(r, b));
    }

    // A sign at a position: whole, or left out in a partial cell when its
    // extent there leaves the region.
    void DrawAt(const TFillSignCache& cache, int Level, TSignFillPos Pos)
    {
        const std::vector<TFillCmd>& list = cache.Lists[FFill ? 1 : 0][std::clamp(Level, 0, 2)];
        if (list.empty()) return;
        const TFillPlace place{FX0, FY0, double(Pos.X), double(Pos.Y), 1, FDivX, FDivY};
        if (FPartial) {
            const TIntRect& e = cache.Ext;
            if (FWholeUnits) {
                // Uncompressed: the extent's corners are whole world units,
                // which RegionUnit takes to region units as RegionRect does.
                const qint64 x = FX0World + Pos.X, y = FY0World + Pos.Y;
                const qint64 l = x + std::min(e.Left, e.Right), r = x + std::max(e.Left, e.Right);
                const qint64 t = y + std::min(e.Top, e.Bottom), b = y + std::max(e.Top, e.Bottom);
                if (!FIndex.ContainsRect(
                        QRect(QPoint(RegionUnit(l), RegionUnit(t)), QPoint(RegionUnit(r), RegionUnit(b)))))
                    return;
            } else if (!FIndex.ContainsRect(RegionRect(place.X(e.Left), place.Y(e.Top), place.X(e.Right),
                                                       place.Y(e.Bottom), FDivX > 1, FDivY > 1))) {
                return;
            }
        }
        for (const TFillCmd& c : list)
            Primitive(c, place);
    }

    void DrawTile(const TFillSignCache& S, TSignFillPos Offset, double Scale)
    {
        const std::vector<TFillCmd>& list = S.Lists[FFill ? 1 : 0][0];
        const TFillPlace place{FX0, FY0, double(Offset.X), double(Offset.Y), Scale, FDivX, FDivY};
        for (const TFillCmd& c : list) {
            if (FPartial) {
                if (c.CommandType() == SymLine) {
                    ClipLine(c, place);
                    continue;
                }
                if (!FIndex.ContainsRect(RegionRect(place.X(c.BoxL) - 2, place.Y(c.BoxT) - 2,
                                                    place.X(c.BoxR) + 2, place.Y(c.BoxB) + 2, FDivX > 1,
                                                    FDivY > 1)))
                    continue;
            }
            Primitive(c, place);
        }
    }

    static void CommandBox(const TFillCmd& C, double& L, double& T, double& R, double& B)
    {
        const TFillCmd* p = &C;
        if (C.CommandType() == SymCircle) {
            const double r = p->GetX(1);
            L = p->GetX(0) - r;
            R = p->GetX(0) + r;
            T = p->GetY(0) - r;
            B = p->GetY(0) + r;
            return;
        }
        const int n = C.CommandType() == SymPoly ? p->Count() : std::min(2, p->Count());
        L = T = 1e300;
        R = B = -1e300;
        for (int i = 0; i < n; ++i) {
            L = std::min<double>(L, p->GetX(i));
            R = std::max<double>(R, p->GetX(i));
            T = std::min<double>(T, p->GetY(i));
            B = std::max<double>(B, p->GetY(i));
        }
        if (n == 0) L = T = R = B = 0;
    }

    // A world value in region units, rounded half to even as
    // std::nearbyint(V / FSH) rounds it (exact in integers, and without a
    // library call per point of a walk).
    qint32 RegionUnit(qint64 V) const
    {
        if (FSH == 1) return qint32(V);
        qint64 q = V / FSH, r = V % FSH;
        if (r < 0) {
            --q;
            r += FSH;
        }
        if (2 * r > FSH || (2 * r == FSH && (q & 1))) ++q;
        return qint32(q);
    }

    // The smallest world value whose region unit is at least Unit.
    qint64 FirstWorldOf(qint64 Unit) const
    {
        // RegionUnit(Unit * FSH - FSH) is Unit - 1, RegionUnit(Unit * FSH) is Unit.
        qint64 lo = Unit * FSH - FSH, hi = Unit * FSH;
        while (hi - lo > 1) {
            const qint64 mid = lo + (hi - lo) / 2;
            if (RegionUnit(mid) >= Unit)
                hi = mid;
            else
                lo = mid;
        }
        return hi;
    }

    // The line walked unit by unit (its rasterisation); each run of points
    // inside the region becomes one segment.
    void ClipLine(const TFillCmd& C, const TFillPlace& Place)
    {
        const qint64 x1 = qint64(FillRound(Place.X(C.X1()))), y1 = qint64(FillRound(Place.Y(C.Y1())));
        const qint64 x2 = qint64(FillRound(Place.X(C.X2()))), y2 = qint64(FillRound(Place.Y(C.Y2())));
        const qint64 dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        const bool straight = dx == 0 || dy == 0;
        qint64 x = x1, y = y1, err = dx + dy;
        // Every point of the walk lies in the line's bounding box: a box
        // outside the region's box draws nothing, a box inside one of the
        // region's rectangles is one run from end to end.
        const QRect lineBox(QPoint(RegionUnit(std::min(x1, x2)), RegionUnit(std::min(y1, y2))),
                            QPoint(RegionUnit(std::max(x1, x2)), RegionUnit(std::max(y1, y2))));
        if (!lineBox.intersects(FBox)) return;
        const bool whole = FIndex.AreaAt(lineBox.left(), lineBox.top()).contains(lineBox);
        bool inRun = false;
        qint64 rx = 0, ry = 0, lx = 0, ly = 0;
        // The points of a run mostly share one rectangle of the region:
        // the index is searched again only when the walk leaves it.
        // Most points outside lie outside the region's bounding box.
        qint32 al = 0, at = 0, ar = -1, ab = -1;
        const auto inside = [&](qint64 X, qint64 Y) {
            const qint32 rx = RegionUnit(X), ry = RegionUnit(Y);
            if (rx >= al && rx <= ar && ry >= at && ry <= ab) return true;
            if (rx < FBox.left() || rx > FBox.right() || ry < FBox.top() || ry > FBox.bottom()) return false;
            const QRect area = FIndex.AreaAt(rx, ry);
            if (area.isEmpty()) return false;
            al = area.left();
            at = area.top();
            ar = area.right();
            ab = area.bottom();
            return true;
        };
        const auto flush = [&]() {
            if (!inRun) return;
            inRun = false;
            if (FExport) {
                FStyle->GetOutLine()->GRFIO_AddLine(FExport, FLayer, double(rx), double(ry), double(lx),
                                                    double(ly));
                return;
            }
            QPoint a(FWorld.ConWX(double(rx)), FWorld.ConWY(double(ry)));
            QPoint b(FWorld.ConWX(double(lx)), FWorld.ConWY(double(ly)));
            // The device leaves out a line's last pixel: the ends move on by one.
            if (straight) {
                a.rx() += 1;
                b.rx() += 1;
            } else {
                b.rx() += sx;
                b.ry() += 1;
            }
            FDC->MoveTo(a.x(), a.y());
            FDC->LineTo(b.x(), b.y());
        };
        if (whole) {
            inRun = true;
            rx = x1;
            ry = y1;
            lx = x2;
            ly = y2;
            flush();
            return;
        }
        if (FRectWorld) {
            // A rectangle holds one run of the walk (both coordinates move
            // one way): a straight line's run is found without walking, a
            // slanted one's walk ends where the run ends.
            const TWorldRange& w = *FRectWorld;
            const auto in = [&w](qint64 X, qint64 Y) {
                return X >= w.Left && X <= w.Right && Y >= w.Top && Y <= w.Bottom;
            };
            if (straight) {
                if (dy == 0) {
                    if (y1 < w.Top || y1 > w.Bottom) return;
                    const qint64 lo = std::max(std::min(x1, x2), w.Left),
                                 hi = std::min(std::max(x1, x2), w.Right);
                    if (lo > hi) return;
                    rx = sx > 0 ? lo : hi;
                    lx = sx > 0 ? hi : lo;
                    ry = ly = y1;
                } else {
                    if (x1 < w.Left || x1 > w.Right) return;
                    const qint64 lo = std::max(std::min(y1, y2), w.Top),
                                 hi = std::min(std::max(y1, y2), w.Bottom);
                    if (lo > hi) return;
                    ry = sy > 0 ? lo : hi;
                    ly = sy > 0 ? hi : lo;
                    rx = lx = x1;
                }
                inRun = true;
                flush();
                return;
            }
            for (;;) {
                if (in(x, y)) {
                    if (!inRun) {
                        inRun = true;
                        rx = x;
                        ry = y;
                    }
                    lx = x;
                    ly = y;
                } else if (inRun) {
                    break;
                }
                if (x == x2 && y == y2) break;
                const qint64 e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    x += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    y += sy;
                }
            }
            flush();
            return;
        }
        for (;;) {
            if (inside(x, y)) {
                if (!inRun) {
                    inRun = true;
                    rx = x;
                    ry = y;
                }
                lx = x;
                ly = y;
            } else {
                flush();
            }
            if (x == x2 && y == y2) break;
            const qint64 e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        flush();
    }

    void Primitive(const TFillCmd& C, const TFillPlace& P)
    {
        if (FDC) {
            DevicePrimitive(C, P);
            return;
        }
        TY_Quarvo* ex = FExport;
        switch (C.CommandType()) {
        case SymEllipse:
            FStyle->MakeEllipse(nullptr, ex, FWorld, FLayer, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()),
                                P.Y(C.Y2()), FFill);
            break;
        case SymRectangle:
            FStyle->MakeRectangle(nullptr, ex, FWorld, FLayer, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()),
                                  P.Y(C.Y2()), FFill);
            break;
        case SymLine:
            FStyle->GetOutLine()->MakeLine(nullptr, ex, FWorld, FLayer, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()),
                                           P.Y(C.Y2()));
            break;
        case SymPoly:
            if (C.Count() == 0) break;
            FPoly->FreeAll();
            for (int i = 0; i < C.Count(); ++i)
                FPoly->AddPoint(qint32(std::nearbyint(P.X(C.GetX(i)))),
                                qint32(std::nearbyint(P.Y(C.GetY(i)))), 0, 0, false);
            FStyle->MakePoly(nullptr, ex, FWorld, FLayer, *FPoly, true);
            break;
        case SymArc:
        case SymChord:
        case SymPie:
            FStyle->GetOutLine()->MakeArcChordPie(nullptr, ex, FWorld, FLayer, C.CommandType(), P.X(C.X1()),
                                                  P.Y(C.Y1()), P.X(C.X2()), P.Y(C.Y2()), P.X(C.X3()),
                                                  P.Y(C.Y3()), P.X(C.X4()), P.Y(C.Y4()));
            break;
        case SymCircle:
            FStyle->MakeCircle(nullptr, ex, FWorld, FLayer, P.X(C.X1()), P.Y(C.Y1()), CircleRadius(C, P),
                               FFill);
            break;
        default: break;
        }
    }

    // A compressed circle keeps its shape: the stronger compression counts.
    static double CircleRadius(const TFillCmd& C, const TFillPlace& P)
    {
        return C.GetX(1) * P.Scale / std::max(P.DivX, P.DivY);
    }

    // The figures the outline style draws on a device, with the pen and
    // brush of the pass selected.
    void DevicePrimitive(const TFillCmd& C, const TFillPlace& P)
    {
        TQuarvoDC& dc = *FDC;
        switch (C.CommandType()) {
        case SymEllipse: FWorld.Ellipse(dc, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()), P.Y(C.Y2())); break;
        case SymRectangle: FWorld.Rectangle(dc, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()), P.Y(C.Y2())); break;
        case SymLine: FWorld.Line(dc, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()), P.Y(C.Y2())); break;
        case SymPoly: {
            if (C.Count() == 0) break;
            FPolygon.resize(C.Count());
            for (int i = 0; i < C.Count(); ++i)
                FPolygon[i] = QPoint(FWorld.ConWX(P.X(C.GetX(i))), FWorld.ConWY(P.Y(C.GetY(i))));
            dc.Polygon(FPolygon);
            break;
        }
        case SymArc:
            FWorld.Arc(dc, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()), P.Y(C.Y2()), P.X(C.X3()), P.Y(C.Y3()),
                       P.X(C.X4()), P.Y(C.Y4()));
            break;
        case SymChord:
            FWorld.Chord(dc, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()), P.Y(C.Y2()), P.X(C.X3()), P.Y(C.Y3()),
                         P.X(C.X4()), P.Y(C.Y4()));
            break;
        case SymPie:
            FWorld.Pie(dc, P.X(C.X1()), P.Y(C.Y1()), P.X(C.X2()), P.Y(C.Y2()), P.X(C.X3()), P.Y(C.Y3()),
                       P.X(C.X4()), P.Y(C.Y4()));
            break;
        case SymCircle: FWorld.Circle(dc, P.X(C.X1()), P.Y(C.Y1()), CircleRadius(C, P)); break;
        default: break;
        }
    }

    const TYClass_SignLib& FLib;
    TQuarvoDC* FDC;
    const TWO_System& FWorld;
    TY_Quarvo* FExport;
    qint32 FMaxXWide;
    qint32 FSH;
    qint32 FPenWidth;
    bool FAutoScale;
    bool FWhiteToHollow;
    const TDrawSign FSign;   // copied: the caller's record is never changed
    const QRegion* FRegion;  // or, without one, the rectangle FRect
    QRect FRect;

    TFillComponents FMain;
    TFillComponent FSub;
    TFillComponents FAdd;
    int FAddC = 0;
    int FCellW = 100, FCellH = 100;
    int FDivX = 1, FDivY = 1;
    std::array<TSignFillPos, 6> FPosC{};
    TQuarvoRegionIndex FIndex;
    QRect FBox;  // the region's bounding box
    // With a rectangular region: the world values whose region units lie
    // in it (RegionUnit rounds monotonically, so each is one range).
    struct TWorldRange {
        qint64 Left, Right, Top, Bottom;
    };
    std::optional<TWorldRange> FRectWorld;
    QuarvoPtr<TYClass_SignOutLine> FStyle;
    QuarvoPtr<TYClass_PolyPoints> FPoly;
    QPolygon FPolygon;
    TFillSignCaches FOwnCache;
    TFillSignCaches& FCache;  // the caller's, or this fill's own
    TFillNumbers* FNumbers;
    quint8 FLayer = 0;
    bool FFill = false;
    bool FPartial = false;
    double FX0 = 0, FY0 = 0;
    // With FWholeUnits (no compression) a place's corners are whole world
    // units: the cell's origin in them.
    bool FWholeUnits = false;
    qint64 FX0World = 0, FY0World = 0;
};

std::pair<const TYClass_BasicSign*, const TFillSignCache*>
FillSignOf(const TYClass_SignLib& Lib, qint32 Number, TFillSignCaches& Signs, TFillNumbers* Numbers)
{
    if (Number < 1 || Number > 65535) return {};
    const quint64 key = (quint64(reinterpret_cast<quintptr>(&Lib)) << 16) | quint64(Number);
    if (Numbers) {
        if (const auto* recent = Numbers->FindRecent(key)) return *recent;
        const auto it = Numbers->Map.find(key);
        if (it != Numbers->Map.end()) {
            Numbers->KeepRecent(key, it->second);
            return it->second;
        }
    }
    const TYClass_BasicSign* s = Lib.GetSignByNumber(quint16(Number));
    if (!s) return {};
    const std::pair<const TYClass_BasicSign*, const TFillSignCache*> found(s, &TSignFill::Cached(*s, Signs));
    if (Numbers) {
        Numbers->Map.emplace(key, found);
        Numbers->KeepRecent(key, found);
    }
    return found;
}

// The fill of the sign places no figure (a plain background, or signs the
// library lacks): no main component of a type with places in the cell, no
// secondary component, no additional one. It answers false where the fill
// might place one, so that the fill itself decides.
bool PlacesNothing(const TYClass_SignLib& Lib, const TDrawSign& Sign, TFillSignCaches& Signs,
                   TFillNumbers* Numbers)
{
    for (int i = 0; i < std::clamp<int>(Sign.MainSignC, 0, 4); ++i)
        if (const TFillSignCache* c = FillSignOf(Lib, Sign.MainSign[size_t(i)].Index, Signs, Numbers).second)
            switch (c->Type) {
            case Sgn12a:
            case Sgn12b:
            case Sgn12c:
            case Sgn4:
            case Sgn1A:
            case SgnWA:
            case Sgn1B:
            case SgnWB: return false;
            default: break;
            }
    if (FillSignOf(Lib, Sign.SubSign.Index, Signs, Numbers).second) return false;
    for (int i = 0; i < std::clamp<int>(Sign.AddSignC, 0, 4); ++i)
        if (FillSignOf(Lib, Sign.AddSign[size_t(i)], Signs, Numbers).second) return false;
    return true;
}

}  // namespace

QSize TYClass_SignLib::SignCellSize(const TDrawSign& Sign, TSignFillCommandCache* Commands) const
{
    for (int i = 0; i < std::clamp<int>(Sign.MainSignC, 0, 4); ++i) {
        const qint32 n = Sign.MainSign[size_t(i)].Index;
        if (!Commands) {
            const TYClass_BasicSign* s = n >= 1 && n <= 65535 ? GetSignByNumber(quint16(n)) : nullptr;
            if (!s) break;
            if (s->SignType() == SgnWA || s->SignType() == SgnWB)
                return QSize(s->SignHWide(), s->SignVWide());
            continue;
        }
        const TFillSignCache* c =
            FillSignOf(*this, n, Commands->Impl->Signs, &Commands->Impl->Numbers).second;
        if (!c) break;
        if (c->Type == SgnWA || c->Type == SgnWB) return QSize(c->HWide, c->VWide);
    }
    return QSize(100, 100);
}

void SetSignFillCellHook(void (*Hook)())
{
    GSignFillCellHook = Hook;
}

void TYClass_SignLib::FillWithHatch(TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup,
                                    qint32 MaxXWide, qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign,
                                    bool WhiteToHollow, const TDrawSign& Sign, const QRegion& Region) const
{
    try {
        TSignFill(*this, DC, World, ExportGroup, MaxXWide, SHFactor, PenWidth, AutoScaleSign, WhiteToHollow,
                  Sign, &Region, QRect(), nullptr)
            .Run();
    } catch (...) {
        // A failing fill ends the drawing of this pattern; the page goes on.
    }
}

void TYClass_SignLib::FillWithHatchRaising(TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup,
                                           qint32 MaxXWide, qint32 SHFactor, qint32 PenWidth,
                                           bool AutoScaleSign, bool WhiteToHollow, const TDrawSign& Sign,
                                           const QRect& Region, TSignFillCommandCache* Commands) const
{
    // Most columns of a log page are a plain background: they need no fill.
    if (Commands && PlacesNothing(*this, Sign, Commands->Impl->Signs, &Commands->Impl->Numbers)) return;
    TSignFill(*this, DC, World, ExportGroup, MaxXWide, SHFactor, PenWidth, AutoScaleSign, WhiteToHollow, Sign,
              nullptr, Region, Commands)
        .Run();
}
