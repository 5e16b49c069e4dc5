// Old graphic documents (Lo 15) built from their stored layouts for the
// converter's tests and the tests of the libraries that register a
// conversion: the element records, one-unit groups and a whole document.
#pragma once

#include "core/testsupport/LegacyBytes.h"

namespace LegacyGraphicBytes {

inline TLegacyBytes& Coord(TLegacyBytes& b, qint32 v)
{
    return b.i32(v);  // every file here is of Lo 15
}

inline TLegacyBytes& Line(TLegacyBytes& b, qint16 ind, quint32 col, qint16 w)
{
    return b.i16(ind).u32(col).i16(w).u32(0);
}

// A brush fill: one main sign (brush style Index), colours, no transparency.
inline TLegacyBytes& BrushFill(TLegacyBytes& b, qint16 Brush, quint32 Back, quint32 Pen)
{
    b.descr9("").u8(0);
    b.u8(1).i16(Brush).u8(100);
    for (int i = 0; i < 3; ++i)
        b.i16(0).u8(0);
    b.i16(0).u8(0).u32(Back).u32(Back).u8(0);
    return b.i16(0).i16(0).u32(Pen).i16(1).u32(0);
}

inline TLegacyBytes& Basis(TLegacyBytes& b, quint8 Ident, qint32 X, qint32 Y)
{
    b.u8(Ident);
    Coord(b, X);
    Coord(b, Y);
    b.real48(0).real48(0).i16(0);
    for (int i = 0; i < 4; ++i)
        Coord(b, 0);
    return b.u8(0).u16(0).u8(1).u32(0);
}

inline TLegacyBytes& BaseRect(TLegacyBytes& b, quint8 Ident, qint32 X, qint32 Y, qint32 W, qint32 H)
{
    Basis(b, Ident, X, Y);
    Coord(b, W);
    Coord(b, H);
    return b.real48(0).real48(0).i16(0).i16(0);
}

inline TLegacyBytes& TextParam(TLegacyBytes& b, const QByteArray& Text)
{
    b.text(Text).i32(-16).i32(0).i32(0).i32(0).i32(400).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(2).u8(2);
    b.text("Arial").u32(0).i16(0).u8(0).u32(0xFFFFFF).u8(0);
    Line(b, 0, 0, 0);
    return b.u8(0).u8(0).u8(0).u8(0);
}

// A one-unit group holding Count elements made by Body.
template <class F>
inline TLegacyBytes& UnitOf(TLegacyBytes& b, quint8 UnitIdent, qint32 Count, F Body)
{
    b.id(3031);
    BaseRect(b, UnitIdent, 0, 0, 0, 0);
    b.u8(0);
    Coord(b, 0);
    Coord(b, 0);
    b.id(3030).i32(Count);
    Body(b);
    return b;
}

// A document of Lo 15: one layer, an A4 page, the units; no section or plan.
template <class F>
inline QByteArray LegacyDocument(qint32 UnitCount, F Units, qint16 LListID = 0)
{
    TLegacyBytes b;
    b.root(3000, "Quarvo20-CADGRF", 0, 15).u8(0).i16(LListID).u8(0).raw(QByteArray(17, '\0')).i32(UnitCount);
    Units(b);
    b.text("Old document").u8(1);
    b.id(3002).i32(1).id(3001).u8(1).text("Base").u32(1).i16(0).u8(0);
    b.id(3003);
    Coord(b, 0);
    Coord(b, 0);
    b.ext80(0).ext80(0).ext80(1).ext80(1).u8(1).u8(0).u8(0).u8(4).u8(0);
    Coord(b, 900);
    Coord(b, 400);
    b.real48(1).text("mm").id(0).id(0);
    b.id(0).id(0).id(0);
    return b.bytes();
}

// A brush-filled rectangle, a line and a text, as the picture test and the
// file tests use them.
inline void ThreeShapes(TLegacyBytes& b)
{
    UnitOf(b, 21, 1, [](TLegacyBytes& u) {
        u.id(3012);
        BaseRect(u, 5, 100, 100, 300, 200);
        BrushFill(u, 1, 0x0000FF, 0x000000);
    });
    UnitOf(b, 25, 1, [](TLegacyBytes& u) {
        u.id(3015);
        BaseRect(u, 10, 450, 100, 350, 200);
        Line(u, 0, 0x008000, 3).id(0);  // no attributes
    });
    UnitOf(b, 24, 1, [](TLegacyBytes& u) {
        u.id(3018);
        BaseRect(u, 9, 100, 340, 500, 40);
        TextParam(u, "Old text");
    });
}

// A group unit holding a chart element at the rectangle; Chart holds the
// old chart's bytes from its stream ID on, none when empty.
inline void ChartUnit(TLegacyBytes& b, const QByteArray& Chart = {}, qint32 X = 0, qint32 Y = 0,
                      qint32 W = 100, qint32 H = 100)
{
    UnitOf(b, 20, 1, [&](TLegacyBytes& u) {
        u.id(3070);
        BaseRect(u, 43, X, Y, W, H);
        u.u8(0).u8(0).u32(0).u8(0).raw(QByteArray(3, '\0'));
        if (Chart.isEmpty())
            u.id(0);
        else
            u.raw(Chart);
        u.u32(0);
    });
}

}  // namespace LegacyGraphicBytes
