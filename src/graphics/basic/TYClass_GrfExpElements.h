// The DXF export model. A graphic is exported in two passes: every element
// first adds export elements to the model that the graphic's DXF export
// object holds (its child list of class ID 153): hatches for filled areas,
// outlines for lines and borders (TYClass_Line.h), texts, and groups that
// become block references; then the export object writes the sections and
// asks every export element to write itself as one DXF entity. The export
// elements are model objects so that they are built, listed and freed like
// any other; they are not stored in documents.
//
// Point lists hold page coordinates (tenths of a millimetre, y downwards)
// as a flat list x0, y0, x1, y1 ...; the entities negate y (the DXF y axis
// points up) and divide page coordinates by "DXFExportScale".
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TQuarvoDXFWriter.h"

#include <QString>

#include <string>
#include <vector>

class TWO_System;
class TYClass_Font;
class TYClass_GraphicSign;

// ---- Points and base information ---------------------------------------------------------------

#define TYClass_GrfExpPoint_ITEMS(X) X(VALUE, 1, TY_PropertyInt32, Int32, Value, SetValue, "Value")

class TYClass_GrfExpPoint : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrfExpPoint, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrfExpPoint)
    void InitProperties() override;
};

#define TYClass_GrfExpPoints_ITEMS(X) X(COLLECTION, TYClass_GrfExpPoint, "")

class TYClass_GrfExpPoints : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrfExpPoints, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrfExpPoints)
    void InitProperties() override;

    void AddPoint(qint32 Value);
    // Value Idx; 0 for an index outside the list.
    qint32 GetPointValue(int Idx) const;
    // Every value in order.
    std::vector<qint32> PointValues() const;
    // (X1, Y1), (X2, Y1), (X2, Y2), (X1, Y2).
    void AddRectangle(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    // The apex (X1, Y1) and the two base corners of the triangle of half
    // base X2 and height Y2 that TWO_System::Dreieck draws for Orient.
    void AddDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, int Orient);
    // (X1, Y1), (X1 + X2, Y1 - Y2), (X1, Y1 - Y2).
    void AddHalfDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
};

// Layer: the graphic's layer number, from which the export object makes the
// DXF layer name.
#define TYClass_GrfExpBaseInfo_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_GrfExpPoints, Points, "Points")                                                      \
    X(VALUE, 2, TY_PropertyByte, Byte, Layer, SetLayer, "Layer")                                             \
    X(VALUE, 3, TY_PropertyString, String, Name, SetName, "Name")

class TYClass_GrfExpBaseInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrfExpBaseInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrfExpBaseInfo)
    void InitProperties() override;
    // The number of coordinate pairs.
    int XYPointsCount() const { return Points()->Count() / 2; }
};

// ---- The export element and its entity writing -------------------------------------------------

#define TYClass_GrfExpElement_ITEMS(X) X(CHILD, 1, TYClass_GrfExpBaseInfo, GrfExpBaseInfo, "GrfExpBaseInfo")

// One DXF entity. Subclasses name the entity (DXF_PropName) and its subclass
// marker (DXF_EntityName), give its colour and write their part after the
// common header that DXF_Write of this class writes.
class TYClass_GrfExpElement : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrfExpElement, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrfExpElement)
    void InitProperties() override;

    virtual QString DXF_PropName() const { return QString(); }
    virtual QString DXF_EntityName() const { return QString(); }
    // A Windows colour (red in the low byte); the header writes its ACI.
    virtual quint32 DXF_GetColor() const { return 0; }
    // The common header: 0 entity, 5 handle (hexadecimal; the counter goes
    // on by one), 100 "AcDbEntity", 8 layer, 62 colour, 100 subclass marker.
    virtual void DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                           quint32& Handle);

    qint32 PointValue(int Idx) const { return GrfExpBaseInfo()->Points()->GetPointValue(Idx); }
    // Value Idx1 plus half the way to value Idx2, rounded.
    qint32 MiddlePointValue(int Idx1, int Idx2) const;

    // A point writes X under Code, Y under Code + 10, Z under Code + 20; the
    // scaled forms divide by the writer's export scale.
    static void DXF_WritePoint3D(TQuarvoDXFWriter& F, int Code, double X, double Y, double Z);
    static void DXF_WritePoint2D(TQuarvoDXFWriter& F, int Code, double X, double Y);
    static void DXF_WritePoint2DScaled(TQuarvoDXFWriter& F, int Code, double X, double Y);
    static void DXF_WritePoint1D(TQuarvoDXFWriter& F, int Code, double V);
    static void DXF_WritePoint1DScaled(TQuarvoDXFWriter& F, int Code, double V);
};

// The model: export elements and groups in the order they are written.
#define TYClass_GrfExpElements_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

class TYClass_GrfExpElements : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrfExpElements, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrfExpElements)
    void InitProperties() override;
};

// The export element list of an export target: its first child of class ID
// 153; null when it has none (then nothing is added).
TYClass_GrfExpElements* GrfExpElementsOf(TY_Quarvo* AGRFIOClass);

// ---- Hatch and text ----------------------------------------------------------------------------

#define TYClass_GrfExpHatch_ITEMS(X) X(CHILD, 2, TYClass_GraphicSign, GraphicSign, "GraphicSign")

// A solid fill of a polygon: the boundary points of the base information.
class TYClass_GrfExpHatch : public TYClass_GrfExpElement {
    QUARVO_CLASS(TYClass_GrfExpHatch, TYClass_GrfExpElement)
    QUARVO_ITEMS(TYClass_GrfExpHatch)
    void InitProperties() override;
    QString DXF_PropName() const override { return QStringLiteral("HATCH"); }
    QString DXF_EntityName() const override { return QStringLiteral("AcDbHatch"); }
    // The background colour of a vector sign, the sign colour of a brush.
    quint32 DXF_GetColor() const override;
    // Nothing (not even a header, no handle used) for a transparent sign or
    // when the writer removes solids.
    void DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                   quint32& Handle) override;
};

#define TYClass_GrfExpText_ITEMS(X)                                                                          \
    X(CHILD, 2, TYClass_Font, Font, "Font")                                                                  \
    X(VALUE, 3, TY_PropertyString, String, Text, SetText, "Text")

// A text at the insertion point (points 0 and 1), written as MTEXT.
class TYClass_GrfExpText : public TYClass_GrfExpElement {
    QUARVO_CLASS(TYClass_GrfExpText, TYClass_GrfExpElement)
    QUARVO_ITEMS(TYClass_GrfExpText)
    void InitProperties() override;
    QString DXF_PropName() const override { return QStringLiteral("MTEXT"); }
    QString DXF_EntityName() const override { return QStringLiteral("AcDbMText"); }
    quint32 DXF_GetColor() const override;
    // Nothing for an empty text.
    void DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                   quint32& Handle) override;
    // The text of group 1 as the file holds it: the font code, then the
    // text with its line breaks as paragraph breaks and its backslashes and
    // braces escaped.
    std::string DXF_TextValue() const;
};

// ---- Groups ------------------------------------------------------------------------------------

#define TYClass_GrfExpGroup_ITEMS(X)                                                                         \
    X(CHILD, 1, TYClass_GrfExpBaseInfo, GrfExpBaseInfo, "GrfExpBaseInfo")                                    \
    X(CHILD, 2, TYClass_GrfExpElements, Elements, "Elements")

// The export elements of one graphic element, written as a block and a
// reference to it.
class TYClass_GrfExpGroup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrfExpGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrfExpGroup)
    void InitProperties() override;
    // Appends X1, Y1, X2, Y2 to the points; sets layer and name.
    void SetBaseInfo(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, quint8 Layer, const QString& Name);
    // 0 INSERT, 5 handle, 100 AcDbEntity, 8 layer, 100 AcDbBlockReference,
    // 2 the block name, the insertion point 0, 0, 0 (the block's content
    // holds page coordinates). The export object writes a group only when
    // its list is not empty, and writes its block.
    void DXF_Write(const QString& LayerName, TQuarvoDXFWriter& F, quint32& Handle);

    // Set by the export object before the block is written (not stored).
    QString DXFBlockName;
};
