// The old symbol libraries ("Quarvo20-SYMLIB", root TAllSym) and sign (fill
// pattern) libraries ("Quarvo20-SGNLIB", root TAllSgn): numbered drawings of
// simple shapes on signed 16-bit coordinates. Read only; the graphic basics
// convert them into their current libraries.
#pragma once

#include "core/legacy/TColl.h"

#include <array>
#include <vector>

// One shape: its kind (a TSymDrawType of the graphic basics, one byte).
class TSymBase : public TSObject {
    TS_CLASS(TSymBase, TSObject)
public:
    void Load(TSReader& R) override;

    quint8 DrawType = 0;
};

// Ellipse, rectangle, line or circle: the bounding rectangle (a line's two
// end points; a circle's centre and radius point).
class TSymCiRect : public TSymBase {
    TS_CLASS(TSymCiRect, TSymBase)
public:
    void Load(TSReader& R) override;

    qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Arc, chord or pie: the rectangle, then the start and the end point.
class TSymArc : public TSymBase {
    TS_CLASS(TSymArc, TSymBase)
public:
    void Load(TSReader& R) override;

    qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

// A polygon: a 2-byte count, then that many points (none below 1). A count
// that the rest of the stream cannot hold is a bad block (1631).
class TSymPoly : public TSymBase {
    TS_CLASS(TSymPoly, TSymBase)
public:
    void Load(TSReader& R) override;

    qint16 PCount = 0;
    std::vector<TQuarvoPoint> PPolP;
};

// A list of shapes, each a TSymBase.
using TSymShapes = TColl;

// One symbol: number, name (the number as text when empty), the outline
// drawing and the filled drawing.
class TSymDraw : public TSObject {
    TS_CLASS(TSymDraw, TSObject)
public:
    void Load(TSReader& R) override;

    quint16 SymNumb = 0;
    QString SymName;
    std::unique_ptr<TColl> EmptyDraw;
    std::unique_ptr<TColl> FullDraw;
};

// Root of "Quarvo20-SYMLIB". A library whose descriptor is "RUSYMB" (any
// case) reads its texts as code page 1251 from the display name on.
class TAllSym : public TSObject {
    TS_CLASS(TAllSym, TSObject)
public:
    void Load(TSReader& R) override;

    qsizetype SymbolCount() const { return Symbole ? Symbole->Count() : 0; }
    const TSymDraw* Symbol(qsizetype I) const { return Symbole ? Symbole->AtAs<TSymDraw>(I) : nullptr; }

    QString Descriptor;
    QString DisplayName;
    qint32 SymOptions = 0;
    std::unique_ptr<TColl> Symbole;
};

// One sign: number, name (the number as text when empty), type (a
// TSgnDrawType of the graphic basics), background colour, three pairs of
// outline and filled drawings, the extent, and from SGNLIB version Lo 1 on
// the sign colour and, for the wall-paper types, the tile widths.
class TSgnDraw : public TSObject {
    TS_CLASS(TSgnDraw, TSObject)
public:
    void Load(TSReader& R) override;

    quint16 SgnNumb = 0;
    QString SgnName;
    quint8 SgnType = 0;
    quint32 SgnBkCol = 0;
    quint32 SgnVwCol = 0;
    std::array<std::unique_ptr<TColl>, 3> EmptyDraw;
    std::array<std::unique_ptr<TColl>, 3> FullDraw;
    TQuarvoRect DrawExt;
    quint16 SgnHWide = 100;
    quint16 SgnVWide = 100;
};

// Root of "Quarvo20-SGNLIB". A library whose descriptor is "RUSIGN" (any
// case) reads its texts as code page 1251 from the display name on.
class TAllSgn : public TSObject {
    TS_CLASS(TAllSgn, TSObject)
public:
    void Load(TSReader& R) override;

    qsizetype SignCount() const { return Signaturen ? Signaturen->Count() : 0; }
    const TSgnDraw* Sign(qsizetype I) const { return Signaturen ? Signaturen->AtAs<TSgnDraw>(I) : nullptr; }

    QString Descriptor;
    QString DisplayName;
    qint32 SgnOptions = 0;
    std::unique_ptr<TColl> Signaturen;
};

void RegisterLegacySignLibraryClasses();
