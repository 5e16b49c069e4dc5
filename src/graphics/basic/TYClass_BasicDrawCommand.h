// The vector drawings of fill signs and symbols: integer points and
// rectangles, the draw command (ellipse, rectangle, line, polyline, arc,
// chord, pie, circle on integer points), the command list and the set of
// command lists, with the keywords the ASCII library import names commands
// by and the normal form of line commands.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/Ext_math.h"

#include <QString>

enum TSymDrawType : quint8 {
    SymNull = 0,
    SymEllipse = 1,
    SymRectangle = 2,
    SymLine = 3,
    SymPoly = 4,
    SymArc = 5,
    SymChord = 6,
    SymPie = 7,
    SymCircle = 8,
};

// (The list's macro parameter is not called X here: the point's getters are.)
#define TYClass_IntPoint2D_ITEMS(ITEM)                                                                       \
    ITEM(VALUE, 1, TY_PropertyInt32, Int32, X, SetX, "X")                                                    \
    ITEM(VALUE, 2, TY_PropertyInt32, Int32, Y, SetY, "Y")

class TYClass_IntPoint2D : public TY_Quarvo {
    QUARVO_CLASS(TYClass_IntPoint2D, TY_Quarvo)
    QUARVO_ITEMS(TYClass_IntPoint2D)
    void InitProperties() override;
};

#define TYClass_IntPoints2D_ITEMS(X) X(COLLECTION, TYClass_IntPoint2D, "")

class TYClass_IntPoints2D : public TY_Quarvo {
    QUARVO_CLASS(TYClass_IntPoints2D, TY_Quarvo)
    QUARVO_ITEMS(TYClass_IntPoints2D)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_IntPoint2D* AddPoint(qint32 X, qint32 Y);
    TYClass_IntPoint2D* PointAt(int Index) const { return CollectionItemClass<TYClass_IntPoint2D>(Index); }
    // 0 for a point that is not there.
    qint32 GetX(int Index) const;
    qint32 GetY(int Index) const;
    // Nothing for a point that is not there.
    void SetX(int Index, qint32 Value);
    void SetY(int Index, qint32 Value);
};

// Points by kind: ellipse and rectangle the two corners of the box; line its
// two end points; polyline the vertices; arc, chord and pie the two corners
// of the box, then the start and the end point on the two rays; circle the
// centre, with the radius as the x of the second point.
#define TYClass_BasicDrawCommand_ITEMS(X)                                                                    \
    X(ENUM, 1, TY_PropertyByte, TSymDrawType, CommandType, SetCommandType, "CommandType")                    \
    X(CHILD, 2, TYClass_IntPoints2D, Points, "IntPoints2D")

class TYClass_BasicDrawCommand : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BasicDrawCommand, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BasicDrawCommand)
    void InitProperties() override;

    // The coordinates of points 0 to 3; 0 for a point that is not there.
    qint32 X1() const { return Points()->GetX(0); }
    qint32 Y1() const { return Points()->GetY(0); }
    qint32 X2() const { return Points()->GetX(1); }
    qint32 Y2() const { return Points()->GetY(1); }
    qint32 X3() const { return Points()->GetX(2); }
    qint32 Y3() const { return Points()->GetY(2); }
    qint32 X4() const { return Points()->GetX(3); }
    qint32 Y4() const { return Points()->GetY(3); }
    // The normal form of a two-point command: a horizontal line from left to
    // right, a vertical one from top to bottom, any other with its first
    // point the one of the smaller y.
    void RotateLine();
};

#define TYClass_BasicDrawCommands_ITEMS(X) X(COLLECTION, TYClass_BasicDrawCommand, "")

class TYClass_BasicDrawCommands : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BasicDrawCommands, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BasicDrawCommands)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_BasicDrawCommand* CommandAt(int Index) const
    {
        return CollectionItemClass<TYClass_BasicDrawCommand>(Index);
    }
    TYClass_BasicDrawCommand* AddCommand(TSymDrawType CommandType);
};

#define TYClass_BasicDrawCommandsSet_ITEMS(X) X(COLLECTION, TYClass_BasicDrawCommands, "")

class TYClass_BasicDrawCommandsSet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BasicDrawCommandsSet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BasicDrawCommandsSet)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_BasicDrawCommands* CommandsAt(int Index) const
    {
        return CollectionItemClass<TYClass_BasicDrawCommands>(Index);
    }
};

#define TYClass_IntRectangle_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyInt32, Int32, Left, SetLeft, "Left")                                              \
    X(VALUE, 2, TY_PropertyInt32, Int32, Top, SetTop, "Top")                                                 \
    X(VALUE, 3, TY_PropertyInt32, Int32, Right, SetRight, "Right")                                           \
    X(VALUE, 4, TY_PropertyInt32, Int32, Bottom, SetBottom, "Bottom")

class TYClass_IntRectangle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_IntRectangle, TY_Quarvo)
    QUARVO_ITEMS(TYClass_IntRectangle)
    void InitProperties() override;

    void SetRect(const TIntRect& Source);
    TIntRect Rect() const { return {Left(), Top(), Right(), Bottom()}; }
};

// The keywords of the draw commands in the ASCII sign and symbol sources:
// index 0 is empty, the "Full" keywords name the filled forms.
inline constexpr const char* kDrawCommandKeywords[] = {
    "",    "Ellipse", "FullEllipse", "Rectangle", "FullRectangle", "Line",   "PolyLine",   "FullPolyLine",
    "Arc", "Chord",   "FullChord",   "Pie",       "FullPie",       "Circle", "FullCircle",
};
// The index of a keyword, compared without regard to case; 0 when it is not one.
int DrawCommandKeywordIndex(const QString& Keyword);
