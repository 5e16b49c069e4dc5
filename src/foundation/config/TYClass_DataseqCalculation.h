// A configured data-sequence calculation (a layout file or a formula) and the
// collection of them that the configuration fills from QUARVO.INI.
#pragma once

#include "core/TY_Quarvo.h"

enum TDataseqCalculationType : quint8 {
    tdsct_layout = 0,
    tdsct_formula = 1,
};

class TYClass_DataseqCalculation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataseqCalculation, TY_Quarvo)
    void InitProperties() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TDataseqCalculationType CalculationType() const { return TDataseqCalculationType(GetPVByte(2)); }
    void SetCalculationType(TDataseqCalculationType Value) { SetPVByte(2, Value); }

    // A formula without every "$" and every ">DS:"; a layout as its file name
    // without folder and extension.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
};

class TYClass_DataseqCalculations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataseqCalculations, TY_Quarvo)
    void InitProperties() override;

    TYClass_DataseqCalculation* Calculation(int Index) const { return At<TYClass_DataseqCalculation>(Index); }
};
