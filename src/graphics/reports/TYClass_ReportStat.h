// The definitions of the statistics and year-statistics reports, and the
// statistic the statistics definition computes over the values handed to
// it: per parameter and period the counts (normal, not detectable, not
// definable, under the detection limit, all), mean, minimum and maximum
// with their dates, median, n-1 standard deviation and variance, sum, first
// and last value and the time-weighted mean. The charts' CalcStatistic and
// CalcYearStatistic decide which rows reach them (IReportStatistic,
// IReportYearStatistic).
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/charts/mesdata/Quarvo_ListComparison.h"
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"
#include "graphics/reports/TYClass_ListComparison.h"

#include <QStringList>
#include <vector>

class TYClass_PreSelection;
class TYClass_QuarvoTree;

enum TMESTimePeriod : quint8 {
    repStat_none = 0,       // one period for all values
    repStat_monthly = 1,    // the months of one year (the earliest value's)
    repStat_annually = 2,   // one period per year
    repStat_MonthYear = 3,  // one period per month of every year
};
enum TMESMergeMethod : quint8 { repStat_NoMerge = 0, repStat_MergeINVsOfLocation = 1 };
enum TBlankDataType : quint8 { repStat_InsertBlankData = 0, repStat_NoBlankData = 1 };
enum TNoDataDisplayType : quint8 { repStat_ShowZero = 0, repStat_ShowEmpty = 1, repStat_DontShow = 2 };

// The 24 result fields, in offset order from the first result field.
inline constexpr int kReportStatCalcFieldCount = 24;
extern const TLVCalcField kReportStatCalcFields[kReportStatCalcFieldCount];
namespace ReportStatField {
inline constexpr int ParamLong = 0, ParamShort = 1, Unit = 2, Count = 3, Mean = 4, Max = 5, Min = 6, Year = 7,
                     Month = 8, CountNotDetectable = 9, CountNotDefinable = 10, CountUnderLimit = 11,
                     Median = 12, StdDev = 13, Variance = 14, Sum = 15, First = 16, FirstDate = 17, Last = 18,
                     LastDate = 19, MinDate = 20, MaxDate = 21, CountAll = 22, WeightedMean = 23;
}
// Written where a calculation fails.
inline constexpr const char* kReportStatFailed = "(>lim)";

// ---- Collected values -------------------------------------------------------------------------------

// One collected value: the value, whether it is a real measurement, the
// date of its period and the date-time of its record.
struct TValObj {
    double Wert = 0;
    bool IsNormalValue = false;
    double DT = 0;
    double OriDT = 0;
};

enum TSortedDateTimeValuesCompareType : quint8 { sdtvct_dt = 0, sdtvct_oridt = 1 };

// Values ordered ascending by DT (or OriDT); an equal key goes after the
// values already there, so the order of arrival stays among equals.
class TSortedDateTimeValues {
public:
    explicit TSortedDateTimeValues(TSortedDateTimeValuesCompareType ACompare = sdtvct_dt) : FCompare(ACompare)
    {
    }
    void Insert(const TValObj& AValue);
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    const TValObj& At(int AIndex) const { return FItems[size_t(AIndex)]; }
    const std::vector<TValObj>& Items() const { return FItems; }

private:
    double Key(const TValObj& AValue) const { return FCompare == sdtvct_dt ? AValue.DT : AValue.OriDT; }
    TSortedDateTimeValuesCompareType FCompare;
    std::vector<TValObj> FItems;
};

// A value as the statistics take it in: a blank (NaN) is no normal value;
// a negative one is normal only where the field allows negative values. With
// the detection-limit factor, a finite value that is not normal and is none
// of 0, -66, -77, -88, -99 becomes factor x |value| and normal. A blank
// never becomes normal, so it can never make a mean NaN.
TValObj ReportStatValue(double AValue, bool AAllowNegative, bool AUseDetectionLimitFactor, double AFactor);

// The statistic of one period group (ordered by OriDT).
struct TReportStatGroupResult {
    int CountNormal = 0;
    int CountNotDetectable = 0;  // -99
    int CountNotDefinable = 0;   // -88
    int CountUnderLimit = 0;     // any other value that is not normal
    int CountAll = 0;
    // Of the normal values (when CountNormal > 0); NaN where undefined.
    double Mean = 0, Min = 0, MinDate = 0, Max = 0, MaxDate = 0, Median = 0, Sum = 0;
    double Variance = 0, StdDev = 0;  // n-1; NaN below two values
    double WeightedMean = 0;
    bool VarianceFailed = false, SumFailed = false, WeightedMeanFailed = false;
};
TReportStatGroupResult CalculateReportStatGroup(const std::vector<TValObj>& AGroup);
// The text of a first or last value: a normal value in fixed point with the
// decimals and the user's decimal separator; -99 "n.d." (6773), -88 "n.t."
// (6771), 0 and a blank empty; another value below the detection limit its
// fixed-point text with "<" for "-".
QString ReportStatValueText(const TValObj& AValue, int ADecimals);

// ---- Definition classes -----------------------------------------------------------------------------

// What the statistics definition asks the report it belongs to.
class IQuarvoReportStatOwner {
public:
    virtual ~IQuarvoReportStatOwner() = default;
    // The data source is a table or query (its parameters are its fields).
    virtual bool StatisticOverTableOrQuery() const = 0;
};

#define TYClass_ReportStatParam_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, ParameterName, SetParameterName, "ParameterName")                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseDetectionLimitFactor, SetUseDetectionLimitFactor,               \
      "UseDetectionLimitFactor")                                                                             \
    X(VALUE, 3, TY_PropertyReal, Real, DetectionLimitFactor, SetDetectionLimitFactor, "DetectionLimitFactor")

class TYClass_ReportStat;

class TYClass_ReportStatParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportStatParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportStatParam)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // Its display name, or "Parameter" (6157) without a name.
    QString GetUserClassName() const override;
    QString GetCollectionItemListBoxText() const override { return GetUserClassName(); }
    qint32 GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    QString GetUIMesParamName() const;

    void ClearStatValues();
    // Maps the parameter onto the source's fields (FFldNrInSummTab -1 when missing).
    void PrepareStatParam(const TYClass_FieldDefs& AFields);
    bool Mapped() const { return FFldNrInSummTab >= 0; }
    // The record's time stamp of the parameter's date and time fields; 0
    // without date field.
    double RecordTimeStamp(const TYClass_Record& ARecord) const;
    void AddMESVal(const TYClass_Record& ARecord, TMESTimePeriod APeriod);
    void AppendCalcResults(TYClass_Table& AResult, double AMaxDateTime, double AMinDateTime, int AFirst,
                           const TYClass_Record* AMaster, const TYClass_ReportStat& AStat) const;

    // Run-time fields.
    TSortedDateTimeValues FValueColl;
    qint32 FFldNrInSummTab = -1;
    qint32 FFldNrDate = -1;
    qint32 FFldNrTime = -1;
    qint32 FFldDisplayDecimals = 2;
    bool FFldAllowNegative = false;
    QString FFldLong;
    QString FFldName;
    QString FFldUnit;

private:
    TYClass_Record* RowStart(TYClass_Table& AResult, int AFirst, const TYClass_Record* AMaster,
                             const TYClass_ReportStat& AStat) const;
};

#define TYClass_ReportStatParams_ITEMS(X) X(COLLECTION, TYClass_ReportStatParam, "")

class TYClass_ReportStatParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportStatParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportStatParams)
    void InitProperties() override;
    // "Parameter list" (3700).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportStatParam* ParamAt(int Index) const
    {
        return CollectionItemClass<TYClass_ReportStatParam>(Index);
    }
    TYClass_ReportStatParam* AddParam(const QString& AName);
};

#define TYClass_ReportStatAutoParams_ITEMS(X) X(CHILD, 1, TYClass_ReportStatParams, Params, "Params")

class TYClass_ReportStatAutoParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportStatAutoParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportStatAutoParams)
    void InitProperties() override;
};

#define TYClass_ReportStatBlankDataOption_ITEMS(X)                                                           \
    X(ENUM, 1, TY_PropertyByte, TBlankDataType, BlankStatistikData, SetBlankStatistikData,                   \
      "BlankStatistikData")                                                                                  \
    X(ENUM, 2, TY_PropertyByte, TNoDataDisplayType, ShowZeroCounter, SetShowZeroCounter, "ShowZeroCounter")

class TYClass_ReportStatBlankDataOption : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportStatBlankDataOption, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportStatBlankDataOption)
    void InitProperties() override;
    // "Blank values" (3970).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 257; }
    quint16 GetClassChangeMsg() const override { return 203; }
};

// The key class under which the editor of a statistic over a table or query
// is registered; never made.
class TYFrame_ReportStatLocData : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_ReportStatLocData, TY_Quarvo)
};

#define TYClass_ReportStat_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, MergeAllMFrameObjects, SetMergeAllMFrameObjects,                   \
      "MergeAllMFrameObjects")                                                                               \
    X(ENUM, 2, TY_PropertyByte, TMESTimePeriod, TimePeriod, SetTimePeriod, "TimePeriod")                     \
    X(CHILD, 3, TYClass_ReportStatParams, ManuellParams, "ManuellParams")                                    \
    X(ENUM, 4, TY_PropertyByte, TMESMergeMethod, MergeMethod, SetMergeMethod, "MergeMethod")                 \
    X(ENUM, 5, TY_PropertyByte, TParameterSourceType, ParameterSourceType, SetParameterSourceType,           \
      "ParameterSourceType")                                                                                 \
    X(VALUE, 6, TY_PropertyString, String, ParameterSource, SetParameterSource, "ParameterSource")           \
    X(VALUE, 7, TY_PropertyString, String, DatType, SetDatType, "DatType")                                   \
    X(CHILD, 8, TYClass_ReportStatAutoParams, AutoParams, "AutoParams")                                      \
    X(CHILD, 9, TYClass_ReportStatBlankDataOption, BlankDataOption, "BlankDataOption")

class TYClass_ReportStat : public TY_Quarvo, public IReportStatistic {
    QUARVO_CLASS(TYClass_ReportStat, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportStat)
    // A definition stored before the parameter source existed keeps its
    // hand-entered parameters (pms_Manuell).
    void InitProperties() override;
    // "Statistic" (6687).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 133; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The hand-entered parameters when they apply, and the blank-data option.
    std::vector<TY_Quarvo*> TreeChildren() const;
    // Over a table or query its own editor (TYFrame_ReportStatLocData).
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // Over a table or query, or pms_Manuell.
    bool UseManualParams() const;
    TYClass_ReportStatParams* GetParams() const;
    void CheckAutoParams();
    bool GetMesProgram(QString& ADatType, QString& AProgram) const;
    bool SetMesProgram(const QString& ADatType, const QString& AProgram);
    // The data types before ":" of the parameter names, once each.
    void AddUsedDataTypes(QStringList& AList) const;
    // The parameter names with "." for ":", once each.
    void AddQueryFieldNames(QStringList& AList) const;
    // "CALCPARS" (3722) and the 24 result fields ordered by caption.
    void BuildReportStatParameters(TYClass_QuarvoTree* ATree) const;

    void ClearParameterRunTimeValues();
    // The date and time fields of the used data types, then the result
    // fields; the index of the first result field.
    int PrepareStatisticFields(TYClass_Table& AResult) override;
    void AppendCalculatedFields(TYClass_FieldDefs& AFields) const;
    void PrepareStatParams(const TYClass_FieldDefs& AFields) override;
    void AppendValuesFromTable(const TYClass_Table& ARows) override;
    void CalcMinMaxDate(const TYClass_ReportStatParam& AParam, const TYClass_Record& ARecord);
    void WriteResults(TYClass_Table& AResult, const TYClass_Record* AMaster, int AFirst) override;

    // IReportStatistic.
    bool HasParams() const override { return GetParams()->Count() > 0; }
    void ClearValues() override { ClearParameterRunTimeValues(); }
    bool GetMergeMethod() const override { return MergeMethod() == repStat_MergeINVsOfLocation; }
    void AppendCalculatedFields(TYClass_Table& AResult) override;

    // Run-time fields.
    double FMinDateTime = 0;
    double FMaxDateTime = 0;
};

// ---- Year statistics --------------------------------------------------------------------------------

#define TYClass_ReportYearStatConfig_ITEMS(X)                                                                \
    X(CHILD, 1, TYClass_Font, Font, "Font")                                                                  \
    X(VALUE, 2, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 3, TY_PropertyString, String, MinCaption, SetMinCaption, "MinCaption")                          \
    X(VALUE, 4, TY_PropertyString, String, MaxCaption, SetMaxCaption, "MaxCaption")                          \
    X(VALUE, 5, TY_PropertyString, String, Half1Caption, SetHalf1Caption, "Half1Caption")                    \
    X(VALUE, 6, TY_PropertyString, String, Half2Caption, SetHalf2Caption, "Half2Caption")                    \
    X(VALUE, 7, TY_PropertyWord16, Word16, BasicCellWide, SetBasicCellWide, "BasicCellWide")                 \
    X(VALUE, 8, TY_PropertyByte, Boolean, SwitchMinMax, SetSwitchMinMax, "SwitchMinMax")

class TYClass_ReportYearStatConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportYearStatConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportYearStatConfig)
    void InitProperties() override;
    // "Layout settings" (3500).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 88; }
    quint16 GetClassChangeMsg() const override { return 203; }
};

#define TYClass_ReportYearStat_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, StoredFormula, SetFormula, "Formula")                             \
    X(VALUE, 2, TY_PropertyByte, Boolean, UserRange, SetUserRange, "UserRange")                              \
    X(VALUE, 3, TY_PropertyDateTime, TDateTime, UserRangeStart, SetUserRangeStart, "UserRangeStart")         \
    X(VALUE, 4, TY_PropertyDateTime, TDateTime, UserRangeEnd, SetUserRangeEnd, "UserRangeEnd")               \
    X(VALUE, 5, TY_PropertyByte, Byte, StoredStartMonth, SetStartMonth, "StartMonth")                        \
    X(CHILD, 6, TYClass_ReportYearStatConfig, Config, "Config")                                              \
    X(VALUE, 7, TY_PropertyByte, Boolean, StoredYearCaptionJan, SetYearCaptionJan, "YearCaptionJan")

class TYClass_ReportYearStat : public TY_Quarvo, public IReportYearStatistic {
    QUARVO_CLASS(TYClass_ReportYearStat, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportYearStat)
    // The range defaults to the current year (the program's today).
    void InitProperties() override;
    // A start month outside 1 to 12 becomes 1.
    void AfterCreateOrLoad() override;
    // "Annual statistics" (3495).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 133; }
    quint16 GetClassChangeMsg() const override { return 203; }

    // A new pre-selection, owned by the caller: with UserRange one selector
    // "($SMPDATE$>='YYYYMMDD') AND ($SMPDATE$<='YYYYMMDD')" made from the two
    // dates, else none.
    QuarvoPtr<TYClass_PreSelection> CreatePreSelection() const;
    bool CheckYearCaptionJan() const { return StartMonth() > 1 && StoredYearCaptionJan(); }
    void GetUsedDatTypes(QStringList& AList) const;

    // IReportYearStatistic.
    QString Formula() const override { return StoredFormula(); }
    int StartMonth() const override;
    bool YearCaptionJan() const override { return StoredYearCaptionJan(); }
};
