// The measurement editor's options in the settings store (general ones under
// "ChildWindows\MesEdit", per data type under "ChildWindows\MesEdit\" and
// the descriptor), its colour rules and fast-input time step, and four small
// records of the measurement area: the node information an editor gets, the
// list-compare options and the legacy unit factors of older stored objects,
// and the data change protocol.
#pragma once

#include "core/TY_Quarvo.h"

#include <QHash>
#include <QString>
#include <QtGui/qrgb.h>
#include <vector>

class TYClass_MeasurementDataType;
class TYClass_MESEditInvTypes;
class TYClass_Record;
class TYClass_StringList;

// How the editor's time-range ruler edits its bounds.
enum TMesEditRulerRangeEditType : quint8 { tlre_buttoncalendar, tlre_buttonedit, tlre_edit };

#define TYClass_MesEdit_Options_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, LastDataType, SetLastDataType, "LastDataType")                    \
    X(VALUE, 2, TY_PropertyString, String, LastInvType, SetLastInvType, "LastInvType")                       \
    X(VALUE, 3, TY_PropertyInt16, Int16, LastSampleType, SetLastSampleType, "LastSampleType")                \
    X(VALUE, 4, TY_PropertyInt16, Int16, GraphicHeight, SetGraphicHeight, "GraphicHeight")                   \
    X(ENUM, 5, TY_PropertyByte, TMesEditRulerRangeEditType, RulerRangeEditType, SetRulerRangeEditType,       \
      "RulerRangeEditType")                                                                                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, SaveRulerRangeBetweenDataType, SetSaveRulerRangeBetweenDataType,   \
      "SaveRulerRangeBetweenDataType")

// The editor's general options.
class TYClass_MesEdit_Options : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesEdit_Options, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesEdit_Options)
    void InitProperties() override;
    // A value outside its type's range, and a ruler edit type other than 1
    // or 2, reads as the default.
    void ReadFromRegistry();
    // Booleans and the ruler edit type as integers.
    void WriteToRegistry() const;
};

// Ident 4 is not used.
#define TYClass_MesEdit_DatTypOptions_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, MesProgram, SetMesProgram, "MesProgram")                          \
    X(VALUE, 2, TY_PropertyString, String, ParameterGroup, SetParameterGroup, "ParameterGroup")              \
    X(VALUE, 3, TY_PropertyByte, Boolean, ShowParameterGroups, SetShowParameterGroups,                       \
      "ShowParameterGroups")                                                                                 \
    X(VALUE, 5, TY_PropertyByte, Boolean, ShowGraphics, SetShowGraphics, "ShowGraphics")                     \
    X(VALUE, 6, TY_PropertyString, String, GraphicsPage, SetGraphicsPage, "GraphicsPage")                    \
    X(VALUE, 7, TY_PropertyByte, Boolean, ShowExtMesValues, SetShowExtMesValues, "ShowExtMesValues")         \
    X(VALUE, 8, TY_PropertyByte, Boolean, BelowLimitColor, SetBelowLimitColor, "BelowLimitColor")            \
    X(VALUE, 9, TY_PropertyString, String, CompListName, SetCompListName, "CompListName")                    \
    X(VALUE, 10, TY_PropertyByte, Boolean, FastInput, SetFastInput, "FastInput")                             \
    X(VALUE, 11, TY_PropertyInt16, Int16, RecordDefault, SetRecordDefault, "RecordDefault")                  \
    X(CHILD, 12, TYClass_StringList, ColorList, "ColorList")                                                 \
    X(VALUE, 13, TY_PropertyByte, Boolean, CurrentUserUseRuler, SetCurrentUserUseRuler,                      \
      "CurrentUserUseRuler")                                                                                 \
    X(VALUE, 14, TY_PropertyByte, Boolean, SaveRulerRangeBetweenMesPoints,                                   \
      SetSaveRulerRangeBetweenMesPoints, "SaveRulerRangeBetweenMesPoints")

// The editor's options of one data type. RecordDefault: how a new record is
// filled (0 nothing, 1 DataDefaults, 2 the previous record and the data
// type's defaults, 3 the same with the previous INVID).
class TYClass_StringList;

// The colour rules of a data type's options read once, so that a painted
// cell costs one look-up by its field, not a parse of the rules' text. The
// same result as GetColorByExpr on the rules it was made from.
class TMesColorRules {
public:
    explicit TMesColorRules(const TYClass_StringList* ARules);
    bool Match(const QString& AFieldName, double AValue, QRgb& AFontColor, quint8& AFontStyle) const;
    int ConditionCount() const { return FCount; }

private:
    struct TCondition {
        int Operator = -1;  // >=, <=, =, >, <
        double Number = 0;
        QRgb Color = 0;
        quint8 Style = 0;
    };
    // By upper-case field name, in rule order.
    QHash<QString, std::vector<TCondition>> FByField;
    int FCount = 0;
};

class TYClass_MesEdit_DatTypOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesEdit_DatTypOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesEdit_DatTypOptions)
    void InitProperties() override;
    // The time step and the default record.
    void AssignRuntime(const TY_Quarvo* Source) override;

    // Nothing when MesProgram is "ad hoc". Otherwise every value from the
    // data type's key: "<all parameters>" (6568) becomes "NULL", a
    // RecordDefault outside 0..3 becomes 0, with RecordDefault 1 the lines of
    // "DefaultValues" fill DataDefaults through the data type, the colour
    // rules are "Color0" to "Color2", and the time step comes along.
    void ReadFromRegistry(const TYClass_MeasurementDataType* ADataType);

    // "ColumnChart" 0, "RowChart" 1, "Plausibilities" 2, "Formulas" 3,
    // "ListCompare" 4, "IonBalance" 5 (ignoring case; anything else 0);
    // another number writes "ColumnChart".
    int GraphicPageIndex() const;
    void SetGraphicPageIndex(int AIndex);

    // The colour rules, in order: "<colour>;<field><op><number>[@BIUS];...".
    // The style bits (TFontStyleBit) are cleared first; each condition that
    // holds sets the rule's colour (RGB) and the style of its letters, later
    // ones overriding earlier ones; a rule of fewer than two parts ends the
    // evaluation. True when a condition held.
    bool GetColorByExpr(const QString& AFieldName, double AValue, QRgb& AFontColor, quint8& AFontStyle) const;
    // The time stamp (a day number) plus the step: the years as twelve
    // months, then the months (a day past the month's end becomes its last
    // day), then days, hours and minutes.
    double AddTimeSpan(double ADateTime) const;

    // The fast-input step, from the settings store.
    qint32 TimeSpanYear = 0;
    qint32 TimeSpanMonth = 0;
    qint32 TimeSpanDay = 0;
    qint32 TimeSpanHour = 0;
    qint32 TimeSpanMinute = 0;
    // The default values of new records (owned, never stored; made on
    // first use, so copies have their own).
    TYClass_Record* DataDefaults() const;

private:
    mutable QuarvoPtr<TYClass_Record> FDataDefaults;
};

#define TYClass_DataEditNodeInfo_ITEMS(X)                                                                    \
    X(CHILD, 1, TYClass_MESEditInvTypes, NodeInvTypes, "NodeInvTypes")                                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, NodeReadOnly, SetNodeReadOnly, "NodeReadOnly")                     \
    X(VALUE, 3, TY_PropertyString, String, ObjectTypeDesc, SetObjectTypeDesc, "ObjectTypeDesc")

// What an object-manager node tells an editor about the data it opens.
class TYClass_DataEditNodeInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataEditNodeInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataEditNodeInfo)
    void InitProperties() override;
};

#define TYClass_ListCompareOptions_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, DatTyp, SetDatTyp, "DatTyp")                                      \
    X(VALUE, 2, TY_PropertyString, String, GroupName, SetGroupName, "GroupName")                             \
    X(VALUE, 3, TY_PropertyString, String, ListName, SetListName, "ListName")                                \
    X(VALUE, 4, TY_PropertyWord16, Word16, Sensib, SetSensib, "Sensib")                                      \
    X(VALUE, 5, TY_PropertyByte, Boolean, CalcAll, SetCalcAll, "CalcAll")

// A comparison list named by data type, group and list, in older stored
// objects.
class TYClass_ListCompareOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ListCompareOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ListCompareOptions)
    void InitProperties() override;
    // CalcAll is false after every creation and load.
    void AfterCreateOrLoad() override;
};

// The kinds of a change protocol's lists.
enum TDataChangeProtocolType : quint8 { dcpAdd, dcpChange, dcpIgnore, dcpDelete, dcpError };

#define TYClass_DataChangeProtocol_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, ParameterAdd, SetParameterAdd, "ParameterAdd")                    \
    X(VALUE, 2, TY_PropertyInt16, Int16, ParameterAddCount, SetParameterAddCount, "ParameterAddCount")       \
    X(VALUE, 3, TY_PropertyString, String, ParameterChange, SetParameterChange, "ParameterChange")           \
    X(VALUE, 4, TY_PropertyInt16, Int16, ParameterChangeCount, SetParameterChangeCount,                      \
      "ParameterChangeCount")                                                                                \
    X(VALUE, 5, TY_PropertyString, String, ParameterIgnore, SetParameterIgnore, "ParameterIgnore")           \
    X(VALUE, 6, TY_PropertyInt16, Int16, ParameterIgnoreCount, SetParameterIgnoreCount,                      \
      "ParameterIgnoreCount")                                                                                \
    X(VALUE, 7, TY_PropertyString, String, ParameterDelete, SetParameterDelete, "ParameterDelete")           \
    X(VALUE, 8, TY_PropertyInt16, Int16, ParameterDeleteCount, SetParameterDeleteCount,                      \
      "ParameterDeleteCount")                                                                                \
    X(VALUE, 9, TY_PropertyString, String, ParameterError, SetParameterError, "ParameterError")              \
    X(VALUE, 10, TY_PropertyInt16, Int16, ParameterErrorCount, SetParameterErrorCount, "ParameterErrorCount")

// Which parameters a data change added, changed, ignored, deleted or failed.
class TYClass_DataChangeProtocol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataChangeProtocol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataChangeProtocol)
    void InitProperties() override;
    // Appends the name to the kind's list (";" between names) and counts it.
    void AddParameter(TDataChangeProtocolType AType, const QString& AParameterName);
    void Reset();
};

#define TYClass_MesTransformation_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, MesUnit, SetMesUnit, "MesUnit")                                   \
    X(VALUE, 2, TY_PropertyReal, Real, Factor, SetFactor, "Factor")

// A unit factor of older stored objects, read only.
class TYClass_MesTransformation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesTransformation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesTransformation)
    void InitProperties() override;
};

#define TYClass_MesTransformations_ITEMS(X) X(COLLECTION, TYClass_MesTransformation, "Transformations")

class TYClass_MesTransformations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesTransformations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesTransformations)
    void InitProperties() override;
};
