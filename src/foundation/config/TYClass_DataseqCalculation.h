// A configured data-sequence calculation (a layout file or a formula) and the
// collection of them that the configuration fills from QUARVO.INI.
#pragma once

#include "core/TY_Quarvo.h"

enum TDataseqCalculationType : quint8 {
    tdsct_layout = 0,
    tdsct_formula = 1,
};

#define TYClass_DataseqCalculation_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "")                                                \
    X(ENUM, 2, TY_PropertyByte, TDataseqCalculationType, CalculationType, SetCalculationType, "")

class TYClass_DataseqCalculation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataseqCalculation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataseqCalculation)
    void InitProperties() override;

    // A formula without every "$" and every ">DS:"; a layout as its file name
    // without folder and extension.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
};

#define TYClass_DataseqCalculations_ITEMS(X) X(COLLECTION, TYClass_DataseqCalculation, "")

class TYClass_DataseqCalculations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataseqCalculations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataseqCalculations)
    void InitProperties() override;

    TYClass_DataseqCalculation* Calculation(int Index) const { return At<TYClass_DataseqCalculation>(Index); }
};
