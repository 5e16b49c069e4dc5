// Fill-pattern graphics: the tile rectangle and the drawing on their layers
// become a vector fill sign with its ASCII definition, and the preview
// shapes show it through the document's own preview library.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "core/EQuarvoError.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphicGroup.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The layers are found by these exact texts. LAYER_GetNumber() answers below 0 for a name the
// document does not have, and the checks in this unit rely on that.
const QString kTileLayer = QStringLiteral("fill pattern rectangle");
const QString kDrawingLayer = QStringLiteral("fill pattern symbols");
const QString kPreviewLayer = QStringLiteral("fill pattern preview");

constexpr TYL_OTypes kDrawingTypes = OTypeSet({YLOT_DrawLine, YLOT_DrawSymbol, YLOT_GraphicGroup});
constexpr TYL_OTypes kPreviewTypes =
    OTypeSet({YLOT_DrawRectangle, YLOT_DrawEllipse, YLOT_DrawCircle, YLOT_DrawPolyLine, YLOT_DrawSymbol});

// The tile on the page and its size in tile units (page units div 10).
struct TFillTile {
    qint32 X0 = 0;
    qint32 Y0 = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    // W and H are whole tile units: a width of 125 page units gives W = 12, and the remainder is
    // dropped.
    qint32 W = 0;
    qint32 H = 0;

    bool OnTile(qint32 X, qint32 Y) const
    {
        // Both edges belong to the tile, so a point exactly at X0 + Width is still on it.
        return X >= X0 && X <= X0 + Width && Y >= Y0 && Y <= Y0 + Height;
    }
    // Tile units; none for a value below 0 or beyond the tile's size.
    std::optional<qint32> TileX(qint64 X) const { return Scaled(X - X0, W); }
    std::optional<qint32> TileY(qint64 Y) const { return Scaled(Y - Y0, H); }

private:
    static std::optional<qint32> Scaled(qint64 Offset, qint32 Limit)
    {
        // The division cuts toward zero, so an offset of 57 gives 5. With W = 12 an offset of 120
        // gives 12 and is kept, while 130 gives 13 and is refused.
        const qint64 v = Offset / 10;
        if (v < 0 || v > Limit) return std::nullopt;
        return qint32(v);
    }
};

QString JoinNumbers(std::initializer_list<qint32> Values)
{
    QStringList parts;
    for (qint32 v : Values)
        parts.append(QString::number(v));
    return parts.join(u',');
}

// The ASCII keyword of a command of a symbol's outline or fill list.
QString CommandKeyword(TSymDrawType Type, bool Fill)
{
    const char* plain = "";
    switch (Type) {
    case SymEllipse: plain = "Ellipse"; break;
    case SymRectangle: plain = "Rectangle"; break;
    // Line and Arc return at once because they have the same keyword in the outline and the fill
    // list. The others get a prefix for fill, so a filled rectangle becomes "FullRectangle".
    case SymLine: return QStringLiteral("Line");
    case SymPoly: plain = "PolyLine"; break;
    case SymArc: return QStringLiteral("Arc");
    case SymChord: plain = "Chord"; break;
    case SymPie: plain = "Pie"; break;
    case SymCircle: plain = "Circle"; break;
    // The empty keyword tells Command() to skip the entry.
    case SymNull: return QString();
    }
    return (Fill ? QStringLiteral("Full") : QString()) + QLatin1String(plain);
}

// Builds the sign's commands from the elements of the drawing layer.
class TFillSignBuilder {
public:
    // The builder keeps references to all three, so the tile, the sign and the text list must
    // outlive it. Sign commands and text lines are added in pairs, which keeps both descriptions
    // in step.
    TFillSignBuilder(const TFillTile& Tile, TYClass_BasicSign& Sign, QStringList& AsciiDef)
        : FTile(Tile), FSign(Sign), FAscii(AsciiDef)
    {
    }

    void Element(const TYClass_GraphicElementar& E)
    {
        switch (E.ElementType()) {
        case YLOT_DrawLine: Line(E); break;
        case YLOT_DrawSymbol: Symbol(E); break;
        // A group nested inside a group ends up here and adds nothing, because the caller opens
        // only one level.
        default: break;
        }
    }

private:
    void Line(const TYClass_GraphicElementar& E)
    {
        const TYClass_GraphicBasic* b = E.GetBasic();
        const qint32 xs = b->XPos(), ys = b->YPos();
        // The basic data holds the start and the extent, so the end is their sum: a start of 100
        // with an extent of 50 ends at 150.
        const qint32 xe = xs + b->XWide(), ye = ys + b->YWide();
        // A line with either end off the tile is left out whole; it is not clipped.
        if (!FTile.OnTile(xs, ys) || !FTile.OnTile(xe, ye)) return;
        const auto x1 = FTile.TileX(xs), y1 = FTile.TileY(ys), x2 = FTile.TileX(xe), y2 = FTile.TileY(ye);
        if (!x1 || !y1 || !x2 || !y2)
            throw EQuarvoError::CreateStr(
                QStringLiteral("The line %1 leaves the fill pattern's tile.").arg(E.ElementName()));
        TYClass_BasicDrawCommand* c = FSign.GetCommands(0, false)->AddCommand(SymLine);
        c->Points()->AddPoint(*x1, *y1);
        c->Points()->AddPoint(*x2, *y2);
        c->RotateLine();
        // The text takes the coordinates as they were before RotateLine(), in the order start,
        // end.
        FAscii.append(QStringLiteral("Line=") + JoinNumbers({*x1, *y1, *x2, *y2}));
    }

    void Symbol(const TYClass_GraphicElementar& E)
    {
        const TYClass_GraphicSymbol* symbol = E.GetSymbol();
        const TSGN_SymReg* registry = QuarvoSymReg();
        // A symbol whose registry, library or number cannot be found is skipped without an error,
        // and the rest of the drawing still makes a sign.
        if (!symbol || !registry) return;
        const TYClass_SymbolLib* lib = registry->FindSymbolLib(symbol->SymbolDefs()->SymbTab());
        const TYClass_BasicSymbol* basic =
            lib ? lib->GetSymbolByNumber(symbol->SymbolDefs()->Index()) : nullptr;
        if (!basic) return;
        const TYClass_GraphicBasic* b = E.GetBasic();
        FWidth = b->XWide();
        FHeight = b->YWide();
        // The position is taken as the symbol's centre: at 500 with a width of 200 the left edge
        // is 400. Size and edges must be set before Commands(), which scales every point with
        // them.
        FLeft = qint64(b->XPos()) - FWidth / 2;
        FTop = qint64(b->YPos()) - FHeight / 2;
        Commands(*basic->EmptyDrawCommands(), false);
        Commands(*basic->FillDrawCommands(), true);
    }

    // Symbol points are hundredths of the symbol's size, so X = 25 at a width of 200 gives 50 page
    // units from the left edge.
    qint64 ScaleX(qint32 X) const { return std::llround(double(FWidth) / 100 * X); }
    qint64 ScaleY(qint32 Y) const { return std::llround(double(FHeight) / 100 * Y); }

    void Commands(const TYClass_BasicDrawCommands& Source, bool Fill)
    {
        for (int i = 0; i < Source.Count(); ++i)
            if (const TYClass_BasicDrawCommand* c = Source.CommandAt(i)) Command(*c, Fill);
    }

    // A command with a point off the tile is left out.
    void Command(const TYClass_BasicDrawCommand& Source, bool Fill)
    {
        const TYClass_IntPoints2D* pts = Source.Points();
        const TSymDrawType type = Source.CommandType();
        const QString keyword = CommandKeyword(type, Fill);
        if (keyword.isEmpty()) return;
        // All points are gathered and checked before anything is added, so a command that fails
        // halfway leaves no part of itself in the sign or the text.
        std::vector<std::pair<qint32, qint32>> points;
        const auto take = [&](int Index) {
            // For example, a scaled 50 plus a left edge of 400 is 450 on the page. With the tile
            // at 100 that is an offset of 350, so tile unit 35.
            const auto x = FTile.TileX(ScaleX(pts->GetX(Index)) + FLeft);
            const auto y = FTile.TileY(ScaleY(pts->GetY(Index)) + FTop);
            if (!x || !y) return false;
            points.emplace_back(*x, *y);
            return true;
        };
        QString numbers;
        if (type == SymCircle) {
            // A circle is stored as its centre followed by a point that holds the radius in X and
            // Y.
            if (pts->Count() < 2 || !take(0)) return;
            // The larger scaled radius wins, so a symbol stretched to 200 by 100 still gives a
            // circle: a radius point of (50, 50) becomes max(100, 50) / 10 = 10.
            const qint32 r = qint32(std::max(ScaleX(pts->GetX(1)), ScaleY(pts->GetY(1))) / 10);
            const auto [cx, cy] = points.front();
            // The centre alone is not enough: a circle at (10, 10) with radius 12 would cross the
            // tile's edge and is dropped.
            if (cx - r < 0 || cy - r < 0 || cx + r > FTile.W || cy + r > FTile.H) return;
            // The radius goes in as a point again, the same form the source command has, while the
            // text names it once, as in "Circle=10,10,5".
            points.emplace_back(r, r);
            numbers = JoinNumbers({cx, cy, r});
        } else {
            // A polyline takes all its points, arc, chord and pie take four, and the rest two. The
            // comparison relies on the enum order, so a new type placed after SymArc would be read
            // with four points.
            const int count = type == SymPoly ? pts->Count() : (type >= SymArc ? 4 : 2);
            if (pts->Count() < count) return;
            for (int i = 0; i < count; ++i)
                if (!take(i)) return;
            QStringList parts;
            for (const auto& [x, y] : points)
                parts.append(JoinNumbers({x, y}));
            // Polyline points are set apart by a comma and a blank, as in "PolyLine=1,2, 3,4".
            // Other commands run on as "Rectangle=1,2,3,4".
            numbers = parts.join(type == SymPoly ? QStringLiteral(", ") : QStringLiteral(","));
        }
        TYClass_BasicDrawCommand* c = FSign.GetCommands(0, Fill)->AddCommand(type);
        for (const auto& [x, y] : points)
            c->Points()->AddPoint(x, y);
        FAscii.append(keyword + u'=' + numbers);
    }

    const TFillTile& FTile;
    TYClass_BasicSign& FSign;
    QStringList& FAscii;
    // These four fields describe the symbol being read. Symbol() sets them anew for each one, and
    // they mean nothing for lines.
    qint64 FLeft = 0;
    qint64 FTop = 0;
    qint32 FWidth = 0;
    qint32 FHeight = 0;
};

}  // namespace

bool TQuarvoGraphicOperations::IsSignGraphic() const
{
    return FGraphic.LAYER_GetNumber(kTileLayer) >= 0 && FGraphic.LAYER_GetNumber(kDrawingLayer) >= 0;
}

void TQuarvoGraphicOperations::GetSimpleLayerElements(qint32 Layer, TYL_OTypes ElTypes,
                                                      TQuarvoElementList& Objects) const
{
    // Only top-level elements are looked at, and a group counts by its own layer and type. Matches
    // are added to Objects without clearing it first.
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    for (int i = 0; i < list.Count(); ++i)
        if (auto* e = dynamic_cast<TYClass_GraphicElementar*>(list.At(i)))
            if (e->ElementLayer() == Layer && InOTypes(ElTypes, e->ElementType())) Objects.push_back(e);
}

QuarvoPtr<TYClass_BasicSign> TQuarvoGraphicOperations::CreateSignFromGraphic(QStringList& AsciiDef)
{
    if (!IsSignGraphic()) return nullptr;
    TQuarvoElementList tiles;
    GetSimpleLayerElements(FGraphic.LAYER_GetNumber(kTileLayer), OTypeSet({YLOT_DrawRectangle}), tiles);
    // Up to here AsciiDef is untouched, so a null result leaves the caller's list as it was.
    if (tiles.empty()) return nullptr;
    // The first rectangle on the tile layer sets the tile, and further ones are ignored.
    const TYClass_GraphicBasic* rect = tiles.front()->GetBasic();
    TFillTile tile;
    tile.X0 = rect->XPos();
    tile.Y0 = rect->YPos();
    tile.Width = rect->XWide();
    tile.Height = rect->YWide();
    tile.W = tile.Width / 10;
    tile.H = tile.Height / 10;

    QuarvoPtr<TYClass_BasicSign> sign = TY_Quarvo::CreateRoot<TYClass_BasicSign>();
    sign->SetSignNumber(1);
    sign->SetSignName(QStringLiteral("Signatur"));
    sign->SetSignType(SgnWA);
    // The limits keep a size outside 0 to 65535 from wrapping round in the cast to 16 bits.
    sign->SetSignHWide(quint16(std::clamp(tile.W, 0, 65535)));
    sign->SetSignVWide(quint16(std::clamp(tile.H, 0, 65535)));
    // The size is filled into the bracket part alone, so a percent sign in the description is not
    // taken for a placeholder. A description "Dots" with a 32 by 16 tile gives "Dots[32,16]".
    AsciiDef.append(FGraphic.Description() + QStringLiteral("[%1,%2]").arg(tile.W).arg(tile.H));
    AsciiDef.append(QStringLiteral("Symbol1:"));

    TFillSignBuilder builder(tile, *sign, AsciiDef);
    TQuarvoElementList drawing;
    GetSimpleLayerElements(FGraphic.LAYER_GetNumber(kDrawingLayer), kDrawingTypes, drawing);
    for (const TYClass_GraphicElementar* e : drawing) {
        if (const IQuarvoGraphicGroup* group = e->AsGraphicGroup()) {
            // Children are passed on whatever their own layer is, since the group's layer has
            // already decided.
            const TY_Quarvo& children = *group->GetChildList();
            for (int i = 0; i < children.Count(); ++i)
                if (auto* child = dynamic_cast<const TYClass_GraphicElementar*>(children.At(i)))
                    builder.Element(*child);
        } else {
            builder.Element(*e);
        }
    }
    return sign;
}

bool TQuarvoGraphicOperations::AssignGraphicSignToObjects(const TQuarvoElementList& Objects,
                                                          const TYClass_GraphicSign& ASign)
{
    // The update area is emptied first, so after the loop it covers just the elements changed in
    // this call.
    FGraphic.ClearNewUpdateRect();
    bool changed = false;
    for (TYClass_GraphicElementar* e : Objects) {
        TYClass_SignOutLine* style = e ? e->GetSignOutLine() : nullptr;
        TYClass_GraphicSign* sign = style ? style->GetSign() : nullptr;
        // Null entries and elements without an outline style or a sign are passed over. If that
        // holds for all of them, the result is false and no redraw is needed.
        if (!sign) continue;
        sign->AssignClass(&ASign);
        FGraphic.AddNewUpdateRect(e->Runtime.ExtR);
        changed = true;
    }
    return changed;
}

void TQuarvoGraphicOperations::SIG_Change()
{
    const qint32 previewLayer = FGraphic.LAYER_GetNumber(kPreviewLayer);
    // The preview layer must be known before going on, because collect() below reads a negative
    // layer as any layer.
    if (previewLayer < 0 || !IsSignGraphic()) return;
    TSGN_SgnReg* registry = QuarvoSgnReg();
    if (!registry) return;
    const QString name = FGraphic.PreviewSignLibraryName();
    registry->UnLoadSignLib(name);
    QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    lib->SetDescriptor(name);
    lib->SetDisplayName(name);
    // The pointer is taken before the move because the library is filled only after it is
    // registered. That relies on the registry keeping this very object.
    TYClass_SignLib* held = lib.get();
    registry->RefreshSignLib(name, std::move(lib));

    QStringList ascii;
    QuarvoPtr<TYClass_BasicSign> sign = CreateSignFromGraphic(ascii);
    // Without a tile rectangle the freshly registered library stays empty, and the preview shapes
    // keep the fill they had.
    if (!sign) return;
    held->Signs()->AddClassToCollection<TYClass_BasicSign>()->AssignClass(sign.get());
    // Both tables are made after the sign has joined the library, so this order has to stay.
    held->CreateColorTab();
    held->CreateNumberIdxTab(false);

    QuarvoPtr<TYClass_GraphicSign> fill = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    fill->SignDefs()->SetSignTab(name);
    fill->SignDefs()->SetSignType(FTYL_Vector);
    // Index 1 is the number CreateSignFromGraphic() gives its sign. Together with the library name
    // above it is how the fill finds the pattern, so the two must change together.
    fill->SignDefs()->MainSign1()->SetIndex(1);
    fill->SignDefs()->MainSign1()->SetIntensity(1);

    // The preview shapes: top level and in top-level groups of the preview
    // layer, and those of a graphic a picture there shows, on any layer.
    TQuarvoElementList shapes;
    const auto collect = [&shapes](const TY_Quarvo& List, qint32 Layer) {
        for (int i = 0; i < List.Count(); ++i) {
            auto* e = dynamic_cast<TYClass_GraphicElementar*>(List.At(i));
            // The layer is tested on top-level elements only; children of a group that passes are
            // taken without a test.
            if (!e || (Layer >= 0 && e->ElementLayer() != Layer)) continue;
            if (InOTypes(kPreviewTypes, e->ElementType())) {
                shapes.push_back(e);
            } else if (IQuarvoGraphicGroup* group = e->AsGraphicGroup()) {
                const TY_Quarvo& children = *group->GetChildList();
                for (int c = 0; c < children.Count(); ++c)
                    if (auto* child = dynamic_cast<TYClass_GraphicElementar*>(children.At(c)))
                        if (InOTypes(kPreviewTypes, child->ElementType())) shapes.push_back(child);
            }
        }
    };
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    collect(list, previewLayer);
    for (int i = 0; i < list.Count(); ++i) {
        auto* picture = dynamic_cast<TYClass_DrawPicture*>(list.At(i));
        const TYClass_PictureDataSource* source =
            picture && picture->Picture() ? picture->Picture()->PictureDataSource() : nullptr;
        // The source is tested first because it is null whenever the cast failed, which keeps the
        // layer check from using a null picture.
        if (!source || picture->ElementLayer() != previewLayer || !source->IsQuarvoGraphic()) continue;
        // The shown graphic has its own layer numbers, so the preview layer's number means nothing
        // there and -1 lets every layer through.
        if (auto* shown = dynamic_cast<TYClass_Graphic*>(source->GetQuarvoGraphic()->DocumentObject()))
            collect(*shown->GraphicObjects(), -1);
    }
    if (!shapes.empty() && AssignGraphicSignToObjects(shapes, *fill)) FGraphic.RequestRedraw();
}
