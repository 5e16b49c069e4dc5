// The fixture of an old layer-query file, written from the stored layout of
// "Quarvo-YLQOBJECT" for a version Hi from 1 to 7: one item in every
// collection the version has. The texts are 8-bit (the setting of old files).
#pragma once

#include "core/testsupport/LegacyBytes.h"

namespace LegacyLayerQueryFixture {

inline void SearchDef(TLegacyBytes& B, const QByteArray& Def, const QByteArray& Quant = {},
                      const QByteArray& FZ = {})
{
    B.id(3607).text(Def).text(Quant).text(FZ);
}

// The legacy root object (its stream ID first).
inline QByteArray Root(quint8 Hi)
{
    TLegacyBytes b;
    b.root(3613, "Quarvo-YLQOBJECT", Hi, 0);
    b.descr9("BOHRUNG").descr9("SIGNTAB");
    // Clause 4 "Sand" on PETRO, transition allowed, attribute must.
    b.id(3609).coll(1).id(3608).u16(4).text("Sand").i32(0).text("PETRO");
    SearchDef(b, "mS,fS", "1,2", "+");
    b.u8(1).u8(3).u8(1).u8(0);
    SearchDef(b, "gS");
    b.u8(1);
    SearchDef(b, "");
    b.u8(3);
    SearchDef(b, "u");
    b.u8(0);
    SearchDef(b, "");
    // Layer 7 "Sandlage", only main layers, sign 12 in red on white.
    b.id(3611).coll(1).id(3610).u16(7).text("Sandlage").i32(0).text("$4:");
    b.u8(2).u8(3).text("7").u8(1).text("").u8(2).i16(12).u32(0x0000FF).u32(0xFFFFFF);
    if (Hi > 1) b.u32(77).text("$%THICK$*2");
    // Classification 3 over layer 7: a plain collection before Hi 4.
    if (Hi > 3) b.id(3620);
    b.coll(1).id(3612).u16(3).text("Klasse").text("7");
    if (Hi > 1) {
        b.descr9("GUDIC");
        const double stamp = 45000.5;
        b.raw(QByteArray(reinterpret_cast<const char*>(&stamp), 8));
    }
    if (Hi > 2) {
        // Packet 5 over layer 7.
        b.id(3616).coll(1).id(3615).u16(5).text("Paket").text("7");
        b.u8(0).u8(1).real48(0.5).u8(1).real48(1.5).u8(1).i16(2);
        b.u8(1).u8(0).real48(1).real48(3).u8(0).u8(0);
        b.i16(20).u32(0x00FF00).u32(0x000000).text("1,2").text("$%COUNT$").u32(88);
        if (Hi > 3) b.id(3621);
        b.coll(1).id(3617).u16(6).text("General").text("5");
    }
    if (Hi > 4) {
        // Sequence 8 over packets 5, any, 5.
        b.id(3619).coll(1).id(3618).u16(8).text("Folge").text("5,0,5");
        b.i16(30).u32(0x123456).u32(0x654321).u32(99).u8(1).real48(2).real48(10).u8(2).u8(1);
        if (Hi > 5) b.text("2");
        b.id(3622).coll(1).id(3623).u16(9).text("Profil").text("8");
        b.id(3627).coll(1).id(3626).u16(10).text("Rechnung").u8(1).u16(5).text("$%COUNT$+1");
        if (Hi > 6) b.u16(6);
    }
    return b.bytes();
}

// A whole file: the header with the old class ID 3627, then the root.
inline QByteArray File(quint8 Hi)
{
    TLegacyBytes b;
    b.i16(3627).text("Quarvo-YLQOBJECT").u8(Hi).u8(0);
    return b.bytes() + Root(Hi);
}

}  // namespace LegacyLayerQueryFixture
