// The small settings of a time-line regression: the parameters of the three
// tests its text results show (the t test of the residual mean, the
// classified chi-square test of the residuals, the F test of the
// regression) and the time slots whose measurements a source leaves out.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "data/tables/table/TY_Table.h"

enum TCuttingType : quint8 { Calc_OneSided = 0, Calc_TwoSided = 1 };

class TRegression_ResidualStats;

#define TYClass_RegressionTTestSettings_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyReal, Real, Signifikanz, SetSignifikanz, "Signifikanz")                           \
    X(ENUM, 2, TY_PropertyByte, TCuttingType, CuttingType, SetCuttingType, "CuttingType")

class TYClass_RegressionTTestSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionTTestSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionTTestSettings)
public:
    void InitProperties() override;
    // "Preferences" (1545).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    // The critical t of the residuals at Signifikanz, one- or two-sided.
    double CriticalT(const TRegression_ResidualStats& AStats) const;
};

#define TYClass_RegressionChiTestSettings_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyInt16, Int16, BinCount, SetBinCount, "BinCount")

class TYClass_RegressionChiTestSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionChiTestSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionChiTestSettings)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_RegressionFTestSettings_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyReal, Real, Probability, SetProbability, "Probability")

class TYClass_RegressionFTestSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionFTestSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionFTestSettings)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_Regression_ExcludeTimeSlot_ITEMS(X)                                                          \
    X(VALUE, 1, TY_PropertyDateTime, TDateTime, StartDateTime, SetStartDateTime, "StartDateTime")            \
    X(VALUE, 2, TY_PropertyDateTime, TDateTime, EndDateTime, SetEndDateTime, "EndDateTime")

class TYClass_Regression_ExcludeTimeSlot : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Regression_ExcludeTimeSlot, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Regression_ExcludeTimeSlot)
public:
    void InitProperties() override;
    // Start and end as ordered date and time, joined by " - ".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 139; }
};

#define TYClass_Regression_ExcludeTimeSlots_ITEMS(X)                                                         \
    X(COLLECTION, TYClass_Regression_ExcludeTimeSlot, "Regression_ExcludeTimeSlots")

class TYClass_Regression_ExcludeTimeSlots : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Regression_ExcludeTimeSlots, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Regression_ExcludeTimeSlots)
public:
    void InitProperties() override;
    // The editing table ("from", "to"; one record per slot), unless it exists.
    void AfterCreateOrLoad() override;
    void DoneRuntime() override;
    qint32 GetImageIndex() const override { return 511; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_Regression_ExcludeTimeSlot* SlotAt(int Index) const
    {
        return CollectionItemClass<TYClass_Regression_ExcludeTimeSlot>(Index);
    }

    TYClass_Table* TimeSlotTable() const { return FTimeSlotTable.get(); }
    // The slots made again from the editing table: each record's two times
    // in order (swapped when "to" lies before "from"), a record with equal
    // times dropped. Nothing changes without an editing table.
    void TableToClass();

private:
    QuarvoPtr<TYClass_Table> FTimeSlotTable;
};

#define TYClass_Regression_ExcludeSettings_ITEMS(X)                                                          \
    X(CHILD, 1, TYClass_Regression_ExcludeTimeSlots, GetRegression_ExcludeTimeSlots,                         \
      "Regression_ExcludeTimeSlots")

class TYClass_Regression_ExcludeSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Regression_ExcludeSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Regression_ExcludeSettings)
public:
    void InitProperties() override;
    // "Exclude values" (10155).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 505; }
    // Writes the edited table back into the slots.
    void SaveSettings();
};
