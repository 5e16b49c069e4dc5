// Builders of the records of old graphic files (line, sign, raster fill,
// fill, font, text, scale, the column records of a scene), written from the
// stored layouts alone: shared by the tests of the legacy readers and of the
// converter of old documents and scene files.
#pragma once

#include "core/testsupport/LegacyBytes.h"

namespace LegacyRecordBytes {

inline TLegacyBytes& Line(TLegacyBytes& b, qint16 ind, quint32 col, qint16 w)
{
    return b.i16(ind).u32(col).i16(w).u32(0);
}

// 25 bytes: count, four main signs, the secondary sign, colours, flag.
inline TLegacyBytes& SDSign(TLegacyBytes& b, quint8 count, quint8 transparent)
{
    b.u8(count);
    for (int i = 0; i < 4; ++i)
        b.i16(qint16(10 + i)).u8(quint8(50 + i));
    return b.i16(7).u8(9).u32(0xFFFFFF).u32(0x0000FF).u8(transparent);
}

inline TLegacyBytes& Raster(TLegacyBytes& b, quint8 transparent = 1)
{
    SDSign(b, 1, transparent);
    return b.i16(1).u32(0x123456).i16(3).u32(0);
}

inline TLegacyBytes& Fill(TLegacyBytes& b, quint8 transparent = 1)
{
    b.descr9("QUARDEF").u8(1);
    SDSign(b, 2, transparent);
    return b.i16(4).i16(2).u32(0xFF00FF).i16(5).u32(0);
}

inline TLegacyBytes& Font(TLegacyBytes& b, const QByteArray& face = "Arial", qint32 height = -16)
{
    b.i32(height).i32(0).i32(0).i32(0).i32(700);
    b.u8(1).u8(0).u8(0).u8(1).u8(0).u8(0).u8(2).u8(2);
    return b.text(face);
}

inline TLegacyBytes& TextParam(TLegacyBytes& b, const QByteArray& text, const QByteArray& face = "Arial")
{
    b.text(text);
    Font(b, face);
    b.u32(0x0000FF).i16(2).u8(0).u32(0xFFFFFF).u8(3);
    Line(b, 1, 0, 1);
    return b.u8(1).u8(0).u8(1).u8(0);
}

inline TLegacyBytes& ScaleP(TLegacyBytes& b)
{
    return b.i16(1000).i16(0).real48(0).real48(20).u8(1).u8(1).u8(0);
}

// The column records of one scene at version Lo (as used inside scenes).
inline TLegacyBytes& SceneColumns(TLegacyBytes& b, quint8 lo)
{
    // Layer column.
    b.descr9("")
        .u8(1)
        .descr9("")
        .u8(0)
        .u8(0)
        .u8(0)
        .i16(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .text("")
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0);
    Font(b);
    b.u32(0).u8(0);
    Line(b, 0, 0, 0);
    Line(b, 0, 0, 0);
    Line(b, 0, 0, 0);
    b.u8(0);
    Raster(b);
    b.u8(0).u32(0).raw(QByteArray(8, '\0'));
    if (lo > 14) {
        b.u8(0).u8(0).text("").text("").descr9("").i16(0).i16(0).u32(0).u32(0).text("").i16(0);
    }
    b.raw(QByteArray(9, '\0'));
    // Well column.
    b.i16(0).raw(QByteArray(6, '\0')).u32(0).i16(0).u8(0).u8(0).u8(0).u8(0).id(0);
    Font(b);
    b.u32(0).u8(0).u8(0);
    if (lo >= 8) b.u8(1).raw(QByteArray(18, '\0'));
    b.u8(0).u8(0).raw(QByteArray(9, '\0')).raw(QByteArray(3, '\0'));
    // Sounding column.
    b.text("S").u8(0).real48(1).u8(0).u8(0).u8(0).u8(0);
    Line(b, 0, 0, 0);
    Line(b, 0, 0, 0);
    b.real48(1).u8(0).u8(0).u8(0).u8(0).real48(0).real48(0).i16(0).u8(0).u8(0);
    Line(b, 0, 0, 0);
    Line(b, 0, 0, 0);
    b.u8(0);
    Font(b, "Grid");
    b.u32(0x55).u8(0);
    Font(b);
    b.u32(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    Line(b, 0, 0, 0);
    b.u8(4).i16(0).u32(0x99).i16(0);
    Raster(b);
    b.u8(0).u8(0);
    if (lo > 10) {
        Raster(b);
        b.descr9("QUARDEF").i16(1);
        Raster(b);
        b.u8(0).u32(0);
        Font(b, "Capt");
        b.text("").text("").text("").u8(0);
    }
    b.u8(0).u8(0);
    if (lo > 13) b.id(0).id(0);
    b.raw(QByteArray(13, '\0'));
    // Sample column.
    b.u8(0).u8(0).u8(0).i16(5).i16(0).u8(0).u8(0).text("").u8(0).u8(1).u8(0).text("").u8(0).u8(0);
    Font(b);
    b.u32(0);
    Line(b, 0, 0, 0);
    Line(b, 0, 0, 0);
    Line(b, 0, 0, 0);
    b.u8(0).u8(0).u8(0).raw(QByteArray(13, '\0'));
    // Groundwater column.
    b.descr9("").u8(0).u8(0);
    Font(b);
    b.u32(0).raw(QByteArray(5, '\0')).u32(0).u32(0).raw(QByteArray(3, '\0')).raw(QByteArray(13, '\0'));
    // Depth scale.
    b.u8(0).u8(0).u32(0).u32(0).u8(0).real48(1).u8(0).real48(0).real48(0).u8(0);
    Font(b);
    return b.u32(0).u8(0).real48(-1).raw(QByteArray(10, '\0'));
}

}  // namespace LegacyRecordBytes
