// The bands drawn around a computed curve of a time-line chart (a
// confidence or prediction band around a regression curve or a trend line,
// a tolerance band around a generator line) and the measurement-value
// events attached to them: an event compares a measured value with the band
// (or with a checked fixed line's limit) and, when the value violates it,
// hands the caller's callback the list of field assignments to write.
//
// A check value that is no number fires nothing: it is neither a violation
// nor a good value, so a missing measurement never gets contradictory flags
// written into its record. The same holds for a band value that is no number.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>
#include <functional>

class TYClass_Database;
class TYClass_DataSeqSymbol;
class TYClass_Line;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;
class TYClass_RegressionMesValueEvent;
class TYClass_RegressionMesValueEvents;
class TYClass_YDTimeLineYAxis;

// Which bands a result shows.
enum TLevelType : quint8 { tlt_LowBand = 0, tlt_HighBand = 1, tlt_BothBand = 2 };
// How the half-width of a band is computed.
enum TCalculationMode : quint8 {
    clm_ConfidenceDovelkamera = 0,
    clm_ConfidenceBand = 1,
    clm_PredictionBand = 2,
    clm_ToleranceBand = 3
};
enum TEventTrigger : quint8 {
    mvet_OnExceed = 0,
    mvet_OnBelow = 1,
    mvet_OnExceedOrBelow = 2,
    mvet_OnGoodValue = 3
};
enum TValueCheckType : quint8 { cvt_ToLow = 0, cvt_ToHigh = 1, cvt_GoodVal = 2 };

// The callback of the events: the kind of violation, the SMPID of the
// measured value, the descriptor of the data type to write and its
// "field=value" list.
using TValueCheckEvent = std::function<void(TValueCheckType AViolationType, qint32 ASMPID,
                                            const QString& ADatTypDesc, const QStringList& AValueList)>;

// The class IDs of the owners that decide the defaults of bands and events.
namespace CurveOwner {
constexpr quint16 TimeLineRegression = 1127;
constexpr quint16 TimeLineGenerator = 1357;
constexpr quint16 TimeLineCheckedFixedLine = 1359;
}  // namespace CurveOwner

// Whether one of the object's ancestors is of the class with this ID (false
// while no class is registered under it).
bool HasCurveOwner(const TY_Quarvo* AObject, quint16 AClassID);

#define TYClass_EventFieldAction_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, EventDestField, SetEventDestField, "EventDestField")              \
    X(VALUE, 2, TY_PropertyString, String, EventValue, SetEventValue, "EventValue")

// One assignment of an event: a field of the event's data type and the
// value (normally a dictionary code) to write into it.
class TYClass_EventFieldAction : public TY_Quarvo {
    QUARVO_CLASS(TYClass_EventFieldAction, TY_Quarvo)
    QUARVO_ITEMS(TYClass_EventFieldAction)
public:
    void InitProperties() override;
    // "field --> value" when both are set, else "Data field" (5896).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }

    // The event this action belongs to, or null.
    TYClass_RegressionMesValueEvent* ParentEvent() const;
    // The field names of the event's data type (empty when it is not found).
    void GetPossibleDestFieldNames(QStringList& AList) const;
    // The codes of the destination field's dictionary, each with its
    // default long text and the code attached; AIndex the position of the
    // code whose text is EventValue (ignoring case), else -1. False when a
    // link is missing: no field, no event, no database, no data type, the
    // field not in it, no dictionary, or the dictionary cannot be loaded.
    bool GetPossibleEventCodes(TDictionaryLongItems& AList, int& AIndex) const;
};

#define TYClass_EventFieldActions_ITEMS(X) X(COLLECTION, TYClass_EventFieldAction, "EventFieldActions")

class TYClass_EventFieldActions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_EventFieldActions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_EventFieldActions)
public:
    void InitProperties() override;
    // "Data fields" (1119).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_EventFieldAction* ActionAt(int Index) const
    {
        return CollectionItemClass<TYClass_EventFieldAction>(Index);
    }
};

#define TYClass_RegressionMesValueEvent_ITEMS(X)                                                             \
    X(ENUM, 1, TY_PropertyByte, TEventTrigger, EventTrigger, SetEventTrigger, "EventTrigger")                \
    X(VALUE, 2, TY_PropertyString, String, EventDestDataType, SetEventDestDataType, "EventDestDataType")     \
    X(CHILD, 3, TYClass_EventFieldActions, EventFieldActions, "EventFieldActions")

class TYClass_RegressionMesValueEvent : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionMesValueEvent, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionMesValueEvent)
public:
    // A new event fires on exceeding under a checked fixed line, else on
    // exceeding or falling below.
    void InitProperties() override;
    void InitHelp() override;
    // "Event" (8583).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 440; }
    // The list emptied, then one "field=value" per field action.
    void PrepareFieldValueList(QStringList& AList) const;
    // The database of the enclosing object frame and its measurement
    // description, or null.
    TYClass_Database* FrameDatabase() const;
    TYClass_MeasurementDescription* FrameMeasurementDescription() const;
    // The measurement data types of that database ("name  [descriptor]"
    // with the data type); empty without one.
    void GetPossibleDataTypes(QList<QPair<QString, TY_Quarvo*>>& AList) const;
    // EventDestDataType in that database's description, or null.
    TYClass_MeasurementDataType* DestDataType() const;
};

#define TYClass_RegressionMesValueEvents_ITEMS(X)                                                            \
    X(COLLECTION, TYClass_RegressionMesValueEvent, "MesValueEvents")

class TYClass_RegressionMesValueEvents : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionMesValueEvents, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionMesValueEvents)
public:
    void InitProperties() override;
    // "Events" (8584).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 441; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RegressionMesValueEvent* EventAt(int Index) const
    {
        return CollectionItemClass<TYClass_RegressionMesValueEvent>(Index);
    }

    // The band form: the check value against the high band (when
    // AHighBandCheck) and the low band (when ALowBandCheck) at its time.
    void CheckAndFireEvents(qint32 ASMPID, bool AHighBandCheck, const TValueCheckEvent& AOnCheck,
                            bool ALowBandCheck, double ALowValue, double AHighValue,
                            double ACheckValue) const;
    // The limit form of the checked fixed lines: exceeding fires "too high",
    // falling below "too low"; other triggers do nothing.
    void CheckAndFireEvents(qint32 ASMPID, const TValueCheckEvent& AOnCheck, double ALimitValue,
                            double ACheckValue) const;
};

#define TYClass_CurveVisualResult_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, ShowLine, SetShowLine, "ShowLine")                                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, ShowSymbol, SetShowSymbol, "ShowSymbol")                           \
    X(CHILD, 3, TYClass_Line, CurveLine, "CurveLine")                                                        \
    X(CHILD, 4, TYClass_DataSeqSymbol, CurveSymbol, "CurveSymbol")                                           \
    X(VALUE, 5, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")                     \
    X(VALUE, 6, TY_PropertyReal, Real, LevelValue, SetLevelValue, "LevelValue")                              \
    X(ENUM, 7, TY_PropertyByte, TLevelType, LevelType, SetLevelType, "LevelType")                            \
    X(VALUE, 8, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(CHILD, 9, TYClass_RegressionMesValueEvents, MesValueEvents, "MesValueEvents")                          \
    X(ENUM, 10, TY_PropertyByte, TCalculationMode, CalculationMode, SetCalculationMode, "CalculationMode")

// One band with its level, kind and style and, at run time, the tables of
// its high and low lines (field 0 the time or x, field 1 the value).
class TYClass_CurveVisualResult : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CurveVisualResult, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CurveVisualResult)
public:
    void InitProperties() override;
    // A result without a stored level (new, or from an old file) gets the
    // defaults of its owner: 0.95 and the confidence of the mean under a
    // regression, the tolerance 1 under a generator, else 0.95 and the
    // confidence band.
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    void DoneRuntime() override;
    // The line when shown, the symbol when shown, the events under a
    // regression or a generator.
    QUARVO_LOG_TREE_RULE()
    // DisplayName, or "untitled" (1042) when it is empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 437; }
    // Bands sort by their level.
    TY_Variant GetSortValue() const override { return TY_Variant::Double(LevelValue()); }

    bool ShowHighBand() const { return LevelType() == tlt_HighBand || LevelType() == tlt_BothBand; }
    bool ShowLowBand() const { return LevelType() == tlt_LowBand || LevelType() == tlt_BothBand; }
    // The band tables, made on first request; null while the band is not shown.
    TYClass_Table* TABLE_HighBand();
    TYClass_Table* TABLE_LowBand();
    // Empties both band tables that exist.
    void ClearDisplay();

private:
    bool FLevelDefaultsPending = false;
    QuarvoPtr<TYClass_Table> FHighBandPics;
    QuarvoPtr<TYClass_Table> FLowBandPics;
};

#define TYClass_CurveVisualResults_ITEMS(X) X(COLLECTION, TYClass_CurveVisualResult, "CurveVisualResults")

class TYClass_CurveVisualResults : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CurveVisualResults, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CurveVisualResults)
public:
    void InitProperties() override;
    // "Confining bands" (8581).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 421; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_CurveVisualResult* ResultAt(int Index) const
    {
        return CollectionItemClass<TYClass_CurveVisualResult>(Index);
    }

    void ClearDisplays();
    // Field 1 of every shown band normalised by the Y axis's parameters.
    void NormiereDisplayYResults(TYClass_YDTimeLineYAxis& AYAxis);
    // Field 0 of every shown band := (field 0 − start time) / scale.
    void NormiereDisplayXResults(double AAxisScale, double AStartTime);
};

// The band tables' layout: x (or time) and value.
QuarvoPtr<TYClass_Table> CreateCurveBandTable();
