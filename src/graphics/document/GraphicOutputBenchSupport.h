// The A3 layout page of the output benchmarks: per 100 % of the argument
// 2,000 texts, 5,000 lines, 2,000 filled rectangles and 500 polylines of 100
// points of the standard elements, and the bare QPainter scene of the same
// primitives at the same device points with the same pens, brushes and
// fonts (taken from the elements for a world, before the timed part). Only
// benchmark programs include it (they link the standard elements).
#pragma once

#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace QuarvoOutputBench {

// World units are tenths of a millimetre: 297 mm by 420 mm, upright. The 254 in PagePixels is one
// inch in the same unit.
constexpr qint32 kPageX = 2970;
constexpr qint32 kPageY = 4200;
constexpr int kImageDpi = 300;
constexpr int kPdfDpi = 1200;

inline QSize PagePixels(int Dpi)
{
    // At 300 dpi this gives 3508 x 4961 pixels, at 1200 dpi 14031 x 19843, rounded to the nearest
    // pixel.
    return {int(std::lround(kPageX / 254.0 * Dpi)), int(std::lround(kPageY / 254.0 * Dpi))};
}

inline int Count(int Full, int Percent)
{
    // Whole-number division, with at least one element of each kind: Count(2000, 25) is 500, and
    // Count(500, 0) is 1 instead of 0.
    return std::max(1, Full * Percent / 100);
}

// A document with the elements of Percent of a full page, spread over the page.
inline QuarvoPtr<TYClass_Graphic> MakeLayout(int Percent)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(kPageX);
    doc->GraphicPage()->PageParams()->SetPageSizeY(kPageY);
    TYClass_GraphicObjects* list = doc->GraphicObjects();
    for (int i = 0; i < Count(2000, Percent); ++i) {
        auto* text = list->AddClassToCollection<TYClass_DrawText>();
        // The number repeats after 500 texts, so a full page has 500 different strings, each used
        // four times.
        text->TextO()->TextParams()->SetText(QStringLiteral("Layer %1: fS, ms").arg(i % 500));
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(8);
        font->SetTransparent(true);
        // Multiplying and taking the remainder scatters the elements the same way in every run, so
        // timings compare the same page. Text 1 lands at x = 7919 % 2570 + 50 = 259 and y = 104729
        // % 4100 + 50 = 2279. The y product fits a 32-bit int up to i = 20,505, a little over
        // 1,000 percent.
        text->Basic()->SetXPos((i * 7919) % (kPageX - 400) + 50);
        text->Basic()->SetYPos((i * 104729) % (kPageY - 100) + 50);
        text->Basic()->SetLayer(1);
    }
    for (int i = 0; i < Count(5000, Percent); ++i) {
        auto* line = list->AddClassToCollection<TYClass_DrawLine>();
        const qint32 x = (i * 7907) % (kPageX - 300), y = (i * 6961) % (kPageY - 300);
        // The last two values are width and height, not the far corner. The largest x is 2669 and
        // the largest width 299, so a line ends at 2968 at most, within the page.
        line->SetElementRectangle({x, y, 50 + i % 250, 20 + i % 180});
        line->GetOutLine()->SetStyle(1);
        line->GetOutLine()->SetColor(WinRGB(i % 200, 0, 100));
        line->GetBasic()->SetLayer(1);
    }
    for (int i = 0; i < Count(2000, Percent); ++i) {
        auto* rect = list->AddClassToCollection<TYClass_DrawRectangle>();
        const qint32 x = (i * 3571) % (kPageX - 200), y = (i * 5651) % (kPageY - 200);
        // Here the rectangle holds two corners, unlike the one for the lines above, so x and y are
        // added to the size.
        rect->SetElementPosition(TIntRect{x, y, x + 40 + i % 150, y + 30 + i % 120});
        rect->SignOutLine()->SetBrushSign(1, WinRGB(255, 100 + i % 150, 60));
        rect->GetOutLine()->SetStyle(1);
        rect->GetBasic()->SetLayer(1);
    }
    for (int i = 0; i < Count(500, Percent); ++i) {
        auto* poly = list->AddClassToCollection<TYClass_DrawPolyLine>();
        // The 100 points span 990 units, so the 1000 kept free at the right hold the whole curve.
        // Adding i to the sine's argument shifts the wave from one polyline to the next.
        const qint32 x = (i * 911) % (kPageX - 1000), y = (i * 1297) % (kPageY - 300);
        for (int p = 0; p < 100; ++p)
            poly->PolyPoints()->AddPoint(x + p * 10, y + qint32(100 * std::sin(p * 0.3 + i)), 0, 0, false);
        poly->GetOutLine()->SetStyle(1);
        poly->GetOutLine()->SetColor(WinRGB(0, 90, 160));
        poly->GetBasic()->SetLayer(1);
    }
    // The texts measure themselves, the polylines take their extent.
    doc->CalcAllDraw();
    return doc;
}

inline TYL_DrawOptions PrinterOptions(const TYClass_Graphic& Doc)
{
    TYL_DrawOptions options;
    InitDrawOptions(Doc.ActLayer(), options);
    // Set after InitDrawOptions has filled the structure, so that the call cannot replace it.
    options.OutDest = YLDT_Printer;
    return options;
}

// What the bare loop draws: the elements' primitives in device values.
struct TBareScene {
    struct TText {
        QPoint At;
        QString Text;
        int Font;
    };
    struct TShape {
        QPolygon Points;
        int Pen;
        int Brush;  // -1: none (an open line)
    };
    // Shapes and texts refer to these vectors by index, because growing a vector moves its entries
    // and would leave pointers dangling.
    std::vector<QFont> Fonts;
    std::vector<QPen> Pens;
    std::vector<QBrush> Brushes;
    std::vector<TText> Texts;
    std::vector<TShape> Shapes;
};

// Does the conversion from world to device values once, so that DrawBare has nothing but painter
// calls left to time. The document must have been through CalcAllDraw, as MakeLayout does, since
// the extents are read here.
inline TBareScene MakeBareScene(const TYClass_Graphic& Doc, const TWO_System& World)
{
    TBareScene scene;
    // Not used by name below, yet it has to live until the function returns, as the pens and fonts
    // are created under its scale.
    TQuarvoImageDC scale(QSize(1, 1), kImageDpi);  // W2Pix as while the elements draw
    auto penIndex = [&](const TYClass_Line& Line) {
        // A pen is added for every shape, even when an equal one exists, so the bare loop changes
        // pens as often as there are shapes.
        scene.Pens.push_back(TQuarvoPainterDC::QtPenOf(Line.CreatePen(World)));
        return int(scene.Pens.size() - 1);
    };
    const TYClass_GraphicObjects* list = Doc.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        // The drawn extent as edges; texts and rectangles take their device points from it. An
        // element of none of the four classes below is left out of the scene.
        const TIntRect r = e->DrawExtR();
        if (auto* text = dynamic_cast<TYClass_DrawText*>(e)) {
            scene.Fonts.push_back(FontForDevice(*text->TextO()->Font(), &World));
            scene.Texts.push_back({QPoint(World.ConWX(r.Left), World.ConWY(r.Top)),
                                   text->TextO()->TextParams()->Text(), int(scene.Fonts.size() - 1)});
        } else if (auto* line = dynamic_cast<TYClass_DrawLine*>(e)) {
            const TIntRect s = line->GetBasic()->ElementRectangle();
            scene.Shapes.push_back(
                {QPolygon({QPoint(World.ConWX(s.Left), World.ConWY(s.Top)),
                           QPoint(World.ConWX(s.Left + s.Right), World.ConWY(s.Top + s.Bottom))}),
                 penIndex(*line->GetOutLine()), -1});
        } else if (auto* rect = dynamic_cast<TYClass_DrawRectangle*>(e)) {
            const TWinColor c = rect->SignOutLine()->GetSign()->Colors()->SignColor();
            // The Windows colour value is split into its channels, since QColor takes red, green
            // and blue separately.
            scene.Brushes.emplace_back(QColor(WinRed(c), WinGreen(c), WinBlue(c)));
            const QRect box(QPoint(World.ConWX(r.Left), World.ConWY(r.Top)),
                            QPoint(World.ConWX(r.Right), World.ConWY(r.Bottom)));
            scene.Shapes.push_back(
                {QPolygon(box, true), penIndex(*rect->GetOutLine()), int(scene.Brushes.size() - 1)});
        } else if (auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(e)) {
            QPolygon points;
            const TYClass_PolyPoints* pts = poly->PolyPoints();
            for (int p = 0; p < pts->Count(); ++p) {
                const TYClass_PolyPoint* pt = pts->PointAt(p);
                // Points are converted one at a time and stay in list order, which drawPolyline
                // needs to join them correctly.
                points << QPoint(World.ConWX(pt->X()), World.ConWY(pt->Y()));
            }
            scene.Shapes.push_back({points, penIndex(*poly->GetOutLine()), -1});
        }
    }
    return scene;
}

inline void DrawBare(QPainter& Painter, const TBareScene& Scene)
{
    // Shapes are drawn before texts, whatever their order in the document, so the texts end up on
    // top.
    for (const TBareScene::TShape& s : Scene.Shapes) {
        Painter.setPen(Scene.Pens[size_t(s.Pen)]);
        // An open line needs no brush reset: drawPolyline does not fill, so a brush left by an
        // earlier rectangle has no effect.
        if (s.Brush < 0)
            Painter.drawPolyline(s.Points);
        else {
            Painter.setBrush(Scene.Brushes[size_t(s.Brush)]);
            Painter.drawPolygon(s.Points);
        }
    }
    // The last shape's pen would otherwise colour the texts. The painter's state is not restored
    // at the end, so pen, brush and font stay changed for the caller.
    Painter.setPen(Qt::black);
    for (const TBareScene::TText& t : Scene.Texts) {
        Painter.setFont(Scene.Fonts[size_t(t.Font)]);
        Painter.drawText(t.At, t.Text);
    }
}

inline TWO_System PageWorld(QSize Pixels)
{
    // The four page limits come first and the four pixel limits follow in the same order, so 0
    // pairs with 0, kPageX with the width and kPageY with the height. At 300 dpi the page edge
    // 2970 falls on 3508.
    return TWO_System(0, kPageY, kPageX, 0, 0, Pixels.height(), Pixels.width(), 0, false, UnFit);
}

}  // namespace QuarvoOutputBench
