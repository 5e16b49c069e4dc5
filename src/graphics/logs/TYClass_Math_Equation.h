// Simple functions fitted to a table of (x, y) pairs and evaluated: a
// straight line by least squares, and a transform built from two lines.
// The data-sequence statistics fit their trend, tolerance and constant
// lines with depth as x and the value as y. The classes store nothing:
// all their state lives while they run.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

class TYClass_Table;

// Input tables: x in field 0 and y in field 1 of every record, read as reals.
class TYClass_Math_EquationElementar : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Math_EquationElementar, TY_Quarvo)
public:
    void InitRuntime() override;
    void DoneRuntime() override;
    qint32 GetImageIndex() const override { return 58; }

    // Fits the equation to ATable; nothing here.
    virtual void DetermineEquationFromValueTab(const TYClass_Table& ATable);
    // The equation's y at AXVal; not a number here.
    virtual double GetY(double AXVal) const;
    // The equation as text; empty here.
    virtual void GetEquationString(QString& AText) const;
    // GetY plus APercentVal percent of the y span of the last fitted table.
    double GetTolerantY(double APercentVal, double AXVal) const;

    QuarvoPtr<TYClass_Table> FValueTab;
    QStringList FErrorStack;
    double FYMin = 0;
    double FYMax = 0;
};

class TYClass_Math_EquationLinear : public TYClass_Math_EquationElementar {
    QUARVO_CLASS(TYClass_Math_EquationLinear, TYClass_Math_EquationElementar)
public:
    void InitRuntime() override;
    // "Linear equation" (4953).
    QString GetUserClassName() const override;

    // Least squares. With fewer than two distinct x values the slope is
    // undefined: slope and intercept stay not a number.
    void DetermineEquationFromValueTab(const TYClass_Table& ATable) override;
    // Not a number while a coefficient is not a number.
    double GetY(double AXVal) const override;
    // "y=%8.4f" (4989) for a slope of 0, else "y=%8.4fx + %8.4f" (4988).
    void GetEquationString(QString& AText) const override;

    double FM;  // slope
    double FN;  // intercept
};

class TYClass_Math_EquationTransform : public TYClass_Math_EquationElementar {
    QUARVO_CLASS(TYClass_Math_EquationTransform, TYClass_Math_EquationElementar)
public:
    void InitRuntime() override;

    // A line fitted to each table: the first gives FA1, FB1, the second
    // FA2, FB2.
    void DetermineEquation(const TYClass_Table& AFirstTable, const TYClass_Table& ASecondTable);
    // (FA2 x + FB2) / (FA1 x + FB1) * (FA1 x + FB1): the second line's value
    // wherever the first line is not 0; not a number where it is 0 or while
    // a coefficient is not a number.
    double GetY(double AXVal) const override;

    double FA1;
    double FB1;
    double FA2;
    double FB2;
};
