// Value-range legend items: each maps the values between two bounds to a
// fill sign (the classes of a geothermal conductivity, of a distance). The
// bounds compare tolerantly, so a value equal to a bound within 1e-12
// (relative, at least absolute) counts as equal to it.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_GraphicSign;

// For the lower bound: no bound, greater than, greater than or equal; for
// the upper bound: no bound, less than, less than or equal.
enum TRangeLegendItemComp : quint8 { trltc_no = 0, trltc_notEqual = 1, trltc_Equal = 2 };

#define TYClass_RangeLegendItem_ITEMS(X)                                                                     \
    X(ENUM, 1, TY_PropertyByte, TRangeLegendItemComp, MinState, SetMinState, "MinState")                     \
    X(VALUE, 2, TY_PropertyReal, Real, MinValue, SetMinValue, "MinValue")                                    \
    X(ENUM, 3, TY_PropertyByte, TRangeLegendItemComp, MaxState, SetMaxState, "MaxState")                     \
    X(VALUE, 4, TY_PropertyReal, Real, MaxValue, SetMaxValue, "MaxValue")                                    \
    X(CHILD, 5, TYClass_GraphicSign, Sign, "Sign")

class TYClass_RangeLegendItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RangeLegendItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RangeLegendItem)
    void InitProperties() override;
    // ">= 5  And  < 10": each bound with its operator and the value in the
    // program's number format.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 86; }
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Invalid (2281) without any bound, or with two bounds that are equal.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    bool Admits(double Value) const;
};

#define TYClass_RangeLegendItems_ITEMS(X) X(COLLECTION, TYClass_RangeLegendItem, "")

class TYClass_RangeLegendItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RangeLegendItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RangeLegendItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 186; }

    TYClass_RangeLegendItem* ItemAt(int Index) const { return At<TYClass_RangeLegendItem>(Index); }
    TYClass_RangeLegendItem* AddItem() { return AddClassToCollection<TYClass_RangeLegendItem>(); }
    // The first item whose bounds admit the value; none when no item does.
    TYClass_RangeLegendItem* FindLegendItem(double Value) const;
    TYClass_GraphicSign* FindLegendSign(double Value) const;
};
