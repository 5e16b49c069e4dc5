// The stored definitions of the hydrochemical charts: the triangle chart of
// three free parameters, the Piper, Durov and formation (Genese) charts,
// which own the hydrochemical calculator as their parameter list, and the
// DurovN chart of a left and a top triangle with two optional XY plots.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartRecordFormula.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>

class TYClass_DiagParams;
class TYClass_FieldDefs;
class TYClass_Record;
class TYClass_YDChartAxis;
class TYClass_YDChartParameter;

#define TYClass_YDChartTriangle_ITEMS(X)                                                                     \
    X(CHILD_AT, 1, TYClass_YDChartParameter, 1, LeftEdge, "LeftEdge")                                        \
    X(CHILD_AT, 2, TYClass_YDChartParameter, 2, UpperEdge, "UpperEdge")                                      \
    X(CHILD_AT, 3, TYClass_YDChartParameter, 3, RightEdge, "RightEdge")

class TYClass_YDChartTriangle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartTriangle, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartTriangle)
public:
    void InitProperties() override;
    QUARVO_CHART_META(6643, 115, ChartChange::Chart)

    // The formulas of all three edges, trimmed, are not empty.
    bool EdgesDefined() const;
    // Clears the list, then the data types of the left, right and upper edge.
    void GetUsedDatTypes(QStringList& List) const;
};

// UseIonBalance: the Piper point is computed with the ion balance (the
// completeness, the carbonate substitution and the estimate).
#define TYClass_YDChartPiper_ITEMS(X)                                                                        \
    X(CHILD_AT, 1, TYClass_DiagParams, 1, GetParams, "Params")                                               \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseIonBalance, SetUseIonBalance, "UseIonBalance")

class TYClass_YDChartPiper : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartPiper, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartPiper)
public:
    void InitProperties() override;
    QUARVO_CHART_META(6776, 136, ChartChange::Chart)
};

#define TYClass_YDChartDurov_ITEMS(X) X(CHILD_AT, 1, TYClass_DiagParams, 1, GetParams, "Params")

class TYClass_YDChartDurov : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDurov, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDurov)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3737, 137, ChartChange::Chart)
};

#define TYClass_YDChartGenese_ITEMS(X) X(CHILD_AT, 1, TYClass_DiagParams, 1, GetParams, "Params")

class TYClass_YDChartGenese : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartGenese, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartGenese)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3738, 138, ChartChange::Chart)
};

#define TYClass_YDChartTriangleDurov_ITEMS(X)                                                                \
    X(CHILD_AT, 1, TYClass_YDChartParameter, 1, YDChartParameterTop, "YDChartParameterTop")                  \
    X(CHILD_AT, 2, TYClass_YDChartParameter, 2, YDChartParameterBottom, "YDChartParameterBottom")            \
    X(CHILD_AT, 3, TYClass_YDChartParameter, 3, YDChartParameterRight, "YDChartParameterRight")              \
    X(VALUE, 4, TY_PropertyByte, Boolean, RevertAxis, SetRevertAxis, "RevertAxis")

// One triangle of a DurovN chart: ident 1 the left, 2 the top triangle.
class TYClass_YDChartTriangleDurov : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartTriangleDurov, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartTriangleDurov)
public:
    void InitProperties() override;
    // "Left triangle" (ident 1) or "Top triangle".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 115; }

    bool IsTopTriangle() const { return Ident == 2; }
    // The coordinates of one analysis in this triangle: its right, bottom
    // and top formulas evaluated on AInput, their shares written into
    // AResult (top triangle: fields 0, 3, 7 the position along the square's
    // top side, 4 the height above it plus 1; left triangle: fields 1, 6, 10
    // the position along the left side, 5 the distance left of it,
    // negative). False with AError set (and AResult unchanged) when a
    // formula cannot be evaluated or the three values sum to 0.
    bool AddToResultRecord(const TYClass_Record& AInput, TYClass_Record& AResult, QString& AError,
                           bool AIsTop, const TYClass_FieldDefs* AFieldDefs,
                           const IRecordFormula& Formulas = MacroRecordFormula()) const;
    // The formulas of the three corners are not empty (blanks not trimmed).
    bool FormulasGiven() const;
    // The data types of the top, bottom and right parameter, in this order.
    void AddUsedDatTypes(QStringList& List) const;
};

#define TYClass_YDChartDurovXYRight_ITEMS(X)                                                                 \
    X(CHILD_AT, 1, TYClass_YDChartAxis, 1, YDChartAxis, "YDChartAxis")

// The XY plot right of the DurovN square (against its vertical scale).
class TYClass_YDChartDurovXYRight : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDurovXYRight, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDurovXYRight)
public:
    void InitProperties() override;
    // "Right XY-diagram".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 123; }
};

#define TYClass_YDChartDurovXYBottom_ITEMS(X)                                                                \
    X(CHILD_AT, 1, TYClass_YDChartAxis, 1, YDChartAxis, "YDChartAxis")

// The XY plot below the DurovN square (against its horizontal scale).
class TYClass_YDChartDurovXYBottom : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDurovXYBottom, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDurovXYBottom)
public:
    void InitProperties() override;
    // "Bottom XY-diagram".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 123; }
};

#define TYClass_YDChartDurovExt_ITEMS(X)                                                                     \
    X(CHILD_AT, 1, TYClass_YDChartDurovXYRight, 1, YDChartDurovXYRight, "YDChartDurovXYRight")               \
    X(CHILD_AT, 2, TYClass_YDChartDurovXYBottom, 2, YDChartDurovXYBottom, "YDChartDurovXYBottom")            \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseExt, SetUseExt, "UseExt")

class TYClass_YDChartDurovExt : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDurovExt, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDurovExt)
public:
    void InitProperties() override;
    // "Extended".
    QString GetUserClassName() const override { return GetResString(10468); }
    qint32 GetImageIndex() const override { return 123; }
    // The two plots, only while they are drawn.
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_YDChartDurovN_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_YDChartTriangleDurov, 1, YDChartTriangleDurovLeft, "YDChartTriangleDurovLeft")    \
    X(CHILD_AT, 2, TYClass_YDChartTriangleDurov, 2, YDChartTriangleDurovTop, "YDChartTriangleDurovTop")      \
    X(CHILD_AT, 3, TYClass_YDChartDurovExt, 3, YDChartDurovExt, "YDChartDurovExt")

// The Durov chart of 2020 (shown as "Durov diagram 2020").
class TYClass_YDChartDurovN : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDurovN, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDurovN)
public:
    void InitProperties() override;
    QUARVO_CHART_META(10480, 137, 0)

    // The six triangle formulas, and with UseExt the formulas of the right
    // and the bottom plot axis, are not empty (blanks are not trimmed).
    bool CheckParameters() const;
    // Clears the list, then the data types of the left triangle's top,
    // bottom and right parameters, of the top triangle's, and with UseExt
    // of the bottom and the right plot axis.
    void GetUsedDatTypes(QStringList& List) const;
    // Run-time: the protocol of the last series (its errors).
    QString Protokoll;
};
