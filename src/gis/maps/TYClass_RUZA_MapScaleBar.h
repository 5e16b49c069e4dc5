// The scale bar and the north arrow of a map layout. The scale bar turns the
// map's visible width into rectangles and a label of the page's graphic; the
// north arrow holds the arrow's place and the map's rotation about the view
// centre or a point of the user's.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"

#include <QPointF>

#define TYClass_ScaleBar_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyByte, Byte, Dividers, SetDividers, "Dividers")                                    \
    X(VALUE, 2, TY_PropertyString, String, MapUnits, SetMapUnits, "MapUnits")                                \
    X(ENUM, 3, TY_PropertyByte, TAlignment, Alignment, SetAlignment, "Alignment")

// The bar's view (965): its divisions, the units' text and the alignment.
class TYClass_ScaleBar : public TY_Quarvo {
public:
    // Kept in the class: the rich-text editor has a class of that name.
    enum TAlignment : quint8 { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

private:
    QUARVO_CLASS(TYClass_ScaleBar, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ScaleBar)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10572); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 55; }
};

#define TYClass_ScaleBarText_ITEMS(X) X(CHILD, 1, TYClass_Font, Font, "Font")

// The label's font (966).
class TYClass_ScaleBarText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ScaleBarText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ScaleBarText)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10573); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 21; }
};

#define TYClass_ScaleBarParams_ITEMS(X)                                                                      \
    X(CHILD_AT, 1, TYClass_ScaleBar, 1, ScaleBar, "ScaleBar")                                                \
    X(CHILD_AT, 2, TYClass_ScaleBarText, 2, ScaleBarText, "ScaleBarText")                                    \
    X(CHILD_AT, 3, TYClass_SignOutLine, 3, FirstBar, "FirstBar")                                             \
    X(CHILD_AT, 4, TYClass_SignOutLine, 4, SecondBar, "SecondBar")

// The look of the bar (963): a new first bar is black, a new second white,
// both outlined in black; loaded bars keep their style.
class TYClass_ScaleBarParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ScaleBarParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ScaleBarParams)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_RUZA_MapScaleBar_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawScaleBar, SetDrawScaleBar, "DrawScaleBar")                     \
    X(VALUE, 2, TY_PropertyInt16, Int16, X1, SetX1, "X1")                                                    \
    X(VALUE, 3, TY_PropertyInt16, Int16, Y1, SetY1, "Y1")                                                    \
    X(VALUE, 4, TY_PropertyInt16, Int16, ScaleBarHeight, SetScaleBarHeight, "ScaleBarHeight")                \
    X(CHILD, 5, TYClass_ScaleBarParams, ScaleBarParams, "ScaleBarParams")                                    \
    X(VALUE, 6, TY_PropertyInt16, Int16, ScaleBarWidthPercent, SetScaleBarWidthPercent,                      \
      "ScaleBarWidthPercent")

// What a scale bar of the given sizes consists of (layout units).
struct TScaleBarLayout {
    double BarLength = 0;  // map units
    qint32 SegmentWidth = 0;
    qint32 Segments = 0;
    bool Drawn() const { return Segments > 0 && SegmentWidth >= 1; }
};

// The scale bar of a map layout (957).
class TYClass_RUZA_MapScaleBar : public TY_Quarvo, public IQuarvoRUZAMapScaleBar {
    QUARVO_CLASS(TYClass_RUZA_MapScaleBar, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapScaleBar)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10569); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 6; }
    void TreeViewUI_CreateChildNodes() override;

    // v rounded down to its first significant digit (1987 → 1000, 0.0347 →
    // 0.03, 1.8e-5 → 1e-5); 0 for 0, negative or non-finite values.
    static double RoundToFirstDigit(double V);
    // The bar for a map ExtentWidth map units wide drawn PictureWidth layout
    // units wide, wanted WantedWidth wide; none for a picture width of 0 or
    // a segment narrower than one unit.
    TScaleBarLayout CalculateBar(qint32 WantedWidth, qint32 PictureWidth, double ExtentWidth) const;
    // The label: the bar length in the user's number format, a blank, the units.
    static QString LabelText(double BarLength, const QString& Units);

    // Adds the bar's rectangles and label. The x and y values are relative
    // to the map picture (the host element's rectangle). MapUnits is the
    // EPSG code of the map's unit (9001 metre); the view's own unit text
    // stands for codes without a symbol.
    void GetElementList(TY_Quarvo* ElementList, quint8 Layer, qint32 MapUnits, qint32 ScaleBarWidth,
                        qint32 MapLayoutWidth, double ExtentWidth) override;
};

enum TRotationPointType : quint8 { rpt_CurrentViewCenter = 0, rpt_UserPoint = 1 };

#define TYClass_RUZA_MapNorthArrow_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawNorthArrow, SetDrawNorthArrow, "DrawNorthArrow")               \
    X(VALUE, 2, TY_PropertyInt16, Int16, X1, SetX1, "X1")                                                    \
    X(VALUE, 3, TY_PropertyInt16, Int16, Y1, SetY1, "Y1")                                                    \
    X(VALUE, 4, TY_PropertyInt16, Int16, Width, SetWidth, "Width")                                           \
    X(VALUE, 5, TY_PropertyInt16, Int16, Height, SetHeight, "Height")                                        \
    X(VALUE, 6, TY_PropertyInt32, Int32, Angle, SetAngle, "Angle")                                           \
    X(ENUM, 7, TY_PropertyByte, TRotationPointType, RotationType, SetRotationType, "RotationType")           \
    X(VALUE, 8, TY_PropertyReal, Real, UserRotationPointX, SetUserRotationPointX, "UserRotationPointX")      \
    X(VALUE, 9, TY_PropertyReal, Real, UserRotationPointY, SetUserRotationPointY, "UserRotationPointY")

// The north arrow and the map rotation (1247).
class TYClass_RUZA_MapNorthArrow : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapNorthArrow, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapNorthArrow)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10576); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 494; }
    // The centre of Extent, or the user's point.
    QPointF GetRotationPoint(const TGisExtent& Extent) const;
};

// The symbol of an EPSG unit-of-measure code ("m" for 9001), empty when
// unknown; and the code of a unit symbol the map gives, 0 when unknown.
QString QuarvoMapUnitSymbol(qint32 UnitCode);
qint32 QuarvoMapUnitCode(const QString& Symbol);
