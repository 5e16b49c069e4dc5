// The groundwater calculations an object type configures: which table holds
// its levels and by which kind they are read. The object-type files do not
// carry them yet, so they are set here per object type at run time.
#pragma once

#include <QList>
#include <QString>

enum TGWaterCalculation : quint8 {
    GWaterCalculation_None = 0,
    GWaterCalculation_GWTYPE = 1,
    GWaterCalculation_DrillWaterlevels = 2,
    GWaterCalculation_GW = 3,
    GWaterCalculation_OENORM = 4,
};

struct TObjectTypeGWaterCalculation {
    QString TableDesciptor;
    TGWaterCalculation CalculationType = GWaterCalculation_None;
};

// The object type's list (descriptor compared ignoring case); an empty list removes it.
void SetObjectTypeGWaterCalculations(const QString& AObjectType,
                                     const QList<TObjectTypeGWaterCalculation>& ACalculations);
const QList<TObjectTypeGWaterCalculation>& ObjectTypeGWaterCalculations(const QString& AObjectType);
