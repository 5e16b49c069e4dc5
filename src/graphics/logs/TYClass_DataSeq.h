// The stored settings of a data-sequence diagram: the series with their
// sources, drawing types and value scales, the options of the series set,
// the value and depth axes and the layout. The run-time data and the
// computations of the series are in TDataSequenceSeriesData.h and
// TYClass_DataSeqSerie_Compute.cpp.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QList>
#include <QPair>
#include <functional>
#include <memory>

class TDataSequenceObjectData;
// Only declared here, yet the series below holds it in a std::unique_ptr. The destructor of
// TYClass_DataSeqSerie therefore has to be compiled where the full definition is visible, as
// deleting through the pointer needs the complete type.
class TDataSequenceSeriesData;
class TSVO_DataSeqPics;
class TWO_System;
class TYClass_AngleParam;
class TYClass_AxisGraphic;
class TYClass_DataSeqSymbol;
class TYClass_DepthAxis;
class TYClass_Font;
class TYClass_LegendMacros;
class TYClass_Line;
class TYClass_PreSelection;
class TYClass_QuarvoObject;
class TYClass_Selector;
class TYClass_SignOutLine;
class TYClass_Table;
class TYClass_ValueAxis;
class TYClass_ValueAxisParams;
class IQuarvoLayerPreSelection;

// TYClass_DataSeqGraphic stores this value as a byte under "DrawType", so the numbers are part of
// the file format. New types go at the end with a new number: if dsqdt_symbols moved from 3 to 4,
// a stored 3 would no longer read back as symbols.
enum TDataSeqDrawType : quint8 {
    dsqdt_Curve = 0,
    dsqdt_bar = 1,
    dsqdt_table = 2,
    dsqdt_symbols = 3,
    dsqdt_CurveSymbols = 4,
};
// A statistic series draws the result of a statistic of another series
// and loads no values of its own. Not stored: set by whoever wires a
// statistic to a series.
enum TDataSeqSerieType : quint8 { dsst_normal = 0, dsst_statistic = 1 };
// Stored as a byte in the "ColorLegendType" item of TYClass_DataSeqCurveLegend, so 0 and 1 must
// keep their meaning.
enum TColorLegendType : quint8 { tclt_chart = 0, tclt_serie = 1 };
// TYClass_DataSeqParam has no item for this value. DataSequenceSource works it out on each call,
// so the source changes as soon as the fields it depends on change and there is no second copy to
// keep in step.
enum TSV_DataSequenceSource : quint8 {
    dsqsource_DataSequence = 0,
    dsqsource_Samples = 1,
    dsqsource_Layers = 2,
    dsqsource_GeneralData = 3,
    dsqsource_MESSamples = 4,
    dsqsource_MESObject = 5,
    dsqsource_MESFilters = 6,
    dsqsource_Query = 7,
};

// The source prefixes of a parameter name, compared case-sensitively with
// their exact blanks: the samples prefix has one, the others two.
inline constexpr const char* kDataSeqPrefixSamples = "-> ";
// Four characters, against three for the samples prefix. Code that removes a prefix must use the
// length of the one that matched: cutting three characters from "-|  Sand" would leave " Sand"
// with a leading blank, and the name would no longer compare equal to "Sand".
inline constexpr const char* kDataSeqPrefixLayers = "-|  ";
// The prefixes all begin with a minus sign and differ in their second character, so none of them
// is the start of another and the order in which they are tested does not matter.
inline constexpr const char* kDataSeqPrefixGeneralData = "-+  ";
inline constexpr const char* kDataSeqPrefixMESSamples = "-}  ";
inline constexpr const char* kDataSeqPrefixMESFilters = "-;  ";
inline constexpr const char* kDataSeqPrefixMESObject = "-:  ";

// ---- The data source ------------------------------------------------------------------------------------

#define TYClass_DataSeqParam_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, ParamName, SetParamName, "ParamName")                             \
    X(VALUE, 2, TY_PropertyString, String, Probenarten, SetProbenarten, "Probenarten")                       \
    X(VALUE, 3, TY_PropertyByte, Boolean, ProbenartenExl, SetProbenartenExl, "ProbenartenExl")               \
    X(VALUE, 4, TY_PropertyByte, Byte, PunktDarstellung, SetPunktDarstellung, "PunktDarstellung")            \
    X(VALUE, 5, TY_PropertyString, String, ProbenartenField, SetProbenartenField, "ProbenartenField")        \
    X(CHILD_AT, 6, TYClass_PreSelection, 1, PreSelection, "PreSelection")                                    \
    X(VALUE, 7, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(VALUE, 8, TY_PropertyString, String, Formel, SetFormel, "Formel")                                      \
    X(VALUE, 9, TY_PropertyString, String, QueryName, SetQueryName, "QueryName")                             \
    X(VALUE, 10, TY_PropertyString, String, DepthFieldName, SetDepthFieldName, "DepthFieldName")             \
    X(VALUE, 11, TY_PropertyString, String, ParamNameDisplayName, SetParamNameDisplayName,                   \
      "ParamNameDisplayName")                                                                                \
    X(VALUE, 12, TY_PropertyString, String, ParamUnit, SetParamUnit, "ParamUnit")                            \
    X(VALUE, 13, TY_PropertyString, String, INVZBEGFieldName, SetINVZBEGFieldName, "INVZBEGFieldName")

// Describes where the values of a series come from. The type is used twice within one series: as
// the ParamDef of the series itself and as the ParamDef of the link in its graphic, so a change
// here affects both.
class TYClass_DataSeqParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqParam)
public:
    void InitProperties() override;
    // "Parameter" (3050), or the parameter name as an item of a parameter
    // list (class 771).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // 4130 as a link's source, else 1426.
    qint32 GetHelpClassID(int ReferenzType) const override;

    // Takes the name as an argument because the stored ParamName can differ from the name in
    // effect for an object. Pass the result of the series' GetFinalParamName when an object is at
    // hand.
    TSV_DataSequenceSource DataSequenceSource(const QString& FinalParamName) const;
    // Judges the stored name as it stands, without resolving it for an object. For a series whose
    // name is chosen automatically the answer can differ from that of the overload above called
    // with the final name.
    TSV_DataSequenceSource DataSequenceSource() const { return DataSequenceSource(ParamName()); }
    bool ParamFromMeasurement() const;
    // Goes through the overload without an argument, so it too looks at the stored name and not at
    // a resolved one.
    bool ParamFromQuery() const { return DataSequenceSource() == dsqsource_Query; }
    qint32 DataSequenceSourceImage() const;
};

// ---- The drawing of a series --------------------------------------------------------------------------

#define TYClass_DataSeqCurveLegend_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseLegend, SetUseLegend, "UseLegend")                              \
    X(VALUE, 2, TY_PropertyString, String, ChartName, SetChartName, "ChartName")                             \
    X(VALUE, 3, TY_PropertyWord16, Word16, ChartSerie, SetChartSerie, "ChartSerie")                          \
    X(ENUM, 4, TY_PropertyByte, TColorLegendType, ColorLegendType, SetColorLegendType, "ColorLegendType")    \
    X(VALUE, 5, TY_PropertyString, String, DataSequenceParam, SetDataSequenceParam, "DataSequenceParam")

// The colour legend settings of one curve. ColorLegendType tells whether the colours follow a
// chart or another series; ChartName with ChartSerie and DataSequenceParam are stored side by
// side, and the series answers through UseChartLegend and UseSeriesLegend which of the two
// applies.
class TYClass_DataSeqCurveLegend : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqCurveLegend, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqCurveLegend)
public:
    void InitProperties() override;
};

// The quoted text is the name an item is stored under, and the number is its ident. An accessor
// can be renamed freely, but changing the text or reusing an ident affects files that already
// exist. CutCurve and CutCurveDistance here belong to one series; TYClass_DataSeqSeriesExtOptions
// has a pair of the same names for the whole set.
#define TYClass_DataSeqCurve_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyByte, Boolean, CloseToAxis, SetCloseToAxis, "CloseToAxis")                        \
    X(CHILD, 2, TYClass_SignOutLine, SignOutLine, "SignOutLine")                                             \
    X(VALUE, 3, TY_PropertyByte, Boolean, CutCurve, SetCutCurve, "CutCurve")                                 \
    X(VALUE, 4, TY_PropertyReal, Real, CutCurveDistance, SetCutCurveDistance, "CutCurveDistance")            \
    X(CHILD, 5, TYClass_DataSeqCurveLegend, CurveLegend, "CurveLegend")

// Serves curves and bars alike, which is why its displayed name depends on the draw type of the
// series above it. A setting added here is therefore present for both drawing types.
class TYClass_DataSeqCurve : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqCurve, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqCurve)
public:
    void InitProperties() override;
    void InitHelp() override;
    // "Curve" (1289), "Bar chart" (1290) when the series draws bars.
    QString GetUserClassName() const override;
    // Not a constant as in the parameter class: the displayed name changes between curve and bar
    // chart, and the image is worked out in the source file beside it.
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    QUARVO_LOG_PARAM_HELP(1476)
    QUARVO_LOG_TREE_RULE()
};

// Some items work in pairs: Decimals is the number that goes with the UseDecimals flag, and
// OptionalMacro is subject to OptionalMacroAllowed. The text offsets are signed 16-bit values, so
// they can shift a text in either direction, from -32768 to 32767.
#define TYClass_DataSeqTable_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawValues, SetDrawValues, "DrawValues")                           \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseNullValues, SetUseNullValues, "UseNullValues")                  \
    X(VALUE, 3, TY_PropertyByte, Boolean, InterpretValues, SetInterpretValues, "InterpretValues")            \
    X(CHILD, 4, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(CHILD, 5, TYClass_Line, Zwischenlinie, "Zwischenlinie")                                                \
    X(VALUE, 6, TY_PropertyInt16, Int16, TextOffsetX, SetTextOffsetX, "TextOffsetX")                         \
    X(VALUE, 7, TY_PropertyInt16, Int16, TextOffsetY, SetTextOffsetY, "TextOffsetY")                         \
    X(VALUE, 8, TY_PropertyByte, Byte, VerticalTextAlign, SetVerticalTextAlign, "VerticalTextAlign")         \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseDecimals, SetUseDecimals, "UseDecimals")                        \
    X(VALUE, 10, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                   \
    X(VALUE, 11, TY_PropertyString, String, OptionalMacro, SetOptionalMacro, "OptionalMacro")

// The frame selector of a value table edited as single values. Never stored.
class TYFrame_DataSeqSingleValues : public TY_Quarvo {
    // Has no item list, so it carries no settings. It exists for its class information, which
    // GetFrameClass of the table can return by reference in place of that of the real class.
    QUARVO_CLASS(TYFrame_DataSeqSingleValues, TY_Quarvo)
};

// One set of settings with two uses: a table of values, and the single values written beside
// symbols. The displayed name and the editing frame follow the owning series, so the object has to
// sit below a series for these answers to be meaningful.
class TYClass_DataSeqTable : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqTable, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqTable)
public:
    void InitProperties() override;
    // "Table" (1173), "Values" (1292) under a series that draws symbols.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    // Written as a function with the reference type as argument, whereas most settings classes
    // here name one fixed help number through QUARVO_LOG_PARAM_HELP.
    qint32 GetHelpClassID(int ReferenzType) const override;
    // The owning series takes its values from measurement data or a query.
    bool OptionalMacroAllowed() const;
    // The single-values frame edits the table under a series that draws
    // symbols.
    bool EditAsSingleValues() const;
    // TYFrame_DataSeqSingleValues when EditAsSingleValues.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
};

#define TYClass_DataSeqPeakValues_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawValues, SetDrawValues, "DrawValues")                           \
    X(CHILD, 2, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(CHILD, 3, TYClass_Line, Anstrich, "Anstrich")

// The labels of peak values, with their own font and leader line. They are switched by their own
// DrawValues, independent of the flag of the same name in the table and in the link.
class TYClass_DataSeqPeakValues : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqPeakValues, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqPeakValues)
public:
    void InitProperties() override;
    // Classes with a fixed name use this macro. Those whose name depends on their owner or
    // content, such as the curve, the table and the link, declare GetUserClassName, GetImageIndex
    // and GetClassChangeMsg themselves instead.
    QUARVO_LOG_PARAM_META(3062, 66, 202)
    QUARVO_LOG_PARAM_HELP(1603)
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Works as a pair with GetClipboardInfo: a class offered there has to be handled here.
    // ClipClass arrives as the base type, so its real class must be checked before it is used as a
    // font or any other settings object.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
};

#define TYClass_DataSeqLink_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseLink, SetUseLink, "UseLink")                                    \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawValues, SetDrawValues, "DrawValues")                           \
    X(CHILD, 3, TYClass_DataSeqParam, ParamDef, "ParamDef")                                                  \
    X(CHILD, 4, TYClass_Line, Line, "Line")                                                                  \
    X(CHILD, 5, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(VALUE, 6, TY_PropertyByte, Byte, AnzahlKomma, SetAnzahlKomma, "AnzahlKomma")

// Ties the series to a second parameter, described by its own ParamDef. The same object stands for
// a band between two curves and for the connection of symbols to a data sequence; which one is
// meant depends on the draw type of the series.
class TYClass_DataSeqLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqLink)
public:
    void InitProperties() override;
    void InitHelp() override;
    // "Draw band" (4576), "Connect to data sequence" (2604) under a series
    // that draws symbols.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    // Returns the same number as the curve and the series, while the table and the peak values
    // return 202. Keep the number in line with its neighbours when a setting with a wider effect
    // is added.
    quint16 GetClassChangeMsg() const override { return 203; }
    QUARVO_LOG_PARAM_HELP(1605)
    QUARVO_LOG_TREE_RULE()

    bool HasUseFullLink() const;
    // DrawValues alone is not enough. With DrawValues set and HasUseFullLink false the result is
    // false, so the stored flag can stay set on a link that is not in use without any difference
    // values being shown.
    bool ShowDifferenzValues() const { return HasUseFullLink() && DrawValues(); }
};

// Ident 2 is stored as "SeriesExtOptions": older files spell it so.
#define TYClass_DataSeqGraphic_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TDataSeqDrawType, DrawType, SetDrawType, "DrawType")                         \
    X(CHILD, 2, TYClass_DataSeqCurve, Curve, "SeriesExtOptions")                                             \
    X(CHILD, 3, TYClass_DataSeqTable, Tabelle, "Tabelle")                                                    \
    X(CHILD, 4, TYClass_DataSeqSymbol, Symbol, "Symbol")                                                     \
    X(CHILD, 5, TYClass_DataSeqPeakValues, Ausreisser, "Ausreisser")                                         \
    X(CHILD, 6, TYClass_DataSeqLink, Link, "Link")                                                           \
    X(CHILD, 7, TYClass_AngleParam, AngleParam, "AngleParam")

// Holds the settings of all drawing types side by side, and DrawType selects among them. Children
// of an unselected type are still there and still stored, so code must ask for the draw type and
// not conclude anything from the presence of a child.
class TYClass_DataSeqGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqGraphic)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1152, 56, 203)
    QUARVO_LOG_PARAM_HELP(1428)
    QUARVO_LOG_TREE_RULE()

    bool DrawMiniTable() const;
    // Tells the two uses of the link apart for drawing code. Ask here instead of comparing
    // DrawType at each place, so that the rule stays in one function.
    bool LinkAsBand() const;
};

// ---- Series -------------------------------------------------------------------------------------------

#define TYClass_DataSeqSerie_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_DataSeqParam, ParamDef, "ParamDef")                                                  \
    X(CHILD, 2, TYClass_DataSeqGraphic, Graphic, "Graphic")                                                  \
    X(CHILD, 3, TYClass_ValueAxisParams, ParamAxisSerie, "ParamAxisSerie")                                   \
    X(VALUE, 4, TY_PropertyString, String, UserCaption, SetUserCaption, "UserCaption")                       \
    X(CHILD, 5, TYClass_LegendMacros, LegendMacros, "LegendMacros")

// One series: the stored settings in the items and the run-time data in FSeriesData. As the
// run-time data is held by a std::unique_ptr, the class has no implicit copy; settings can be
// carried over through the items, while the computed data belongs to one object only.
class TYClass_DataSeqSerie : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqSerie, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqSerie)
public:
    void InitProperties() override;
    // InitRuntime and DoneRuntime enclose the life of whatever is not stored. Run-time members
    // added to the series belong in this pair and not in InitProperties, which deals with the
    // items.
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    void AfterUserAddCollectionItem() override;
    // The parameter name (or "(Automatic)") and " (" UserCaption ")".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    QUARVO_LOG_PARAM_HELP(1424)
    QUARVO_LOG_TREE_RULE()

    // The run-time data (never stored); always present.
    TDataSequenceSeriesData& SeriesData() const { return *FSeriesData; }

    // ---- Names and sources
    QString GetFinalParamName(const QString& AParamDefParamName,
                              const TYClass_QuarvoObject* AQuarvoObject) const;
    // The first name is that of the series' own parameter and the second that of the linked one.
    // Both need the object because an automatic name can only be settled for a given object, so
    // the result must not be kept and reused for another.
    QString GetFinalFirstParamName(const TYClass_QuarvoObject* AQuarvoObject) const;
    QString GetFinalSecondParamName(const TYClass_QuarvoObject* AQuarvoObject) const;
    // Not const, unlike the name functions around it: it may change the series, so it has to run
    // before code that relies on the unit and cannot be called through a const series.
    void PrepareParamDefUnit(const QString& AUnitSystem, const TYClass_QuarvoObject* AQuarvoObject);
    QString GetCaptionParamName(const TYClass_QuarvoObject* AQuarvoObject) const;
    // Static, as it needs nothing but the name. The caller has to resolve the name first; the
    // function has no object with which to settle an automatic one.
    static QString GetLayerTabName(const QString& FinalParamName);
    bool UseChartLegend() const;
    bool UseSeriesLegend() const;
    // True when either kind of legend is in use. It does not say which, so code that fetches the
    // colours still has to ask UseChartLegend and UseSeriesLegend one by one.
    bool HasColorLegend() const { return UseChartLegend() || UseSeriesLegend(); }
    bool IsBasedOnGeneralData() const;
    bool ShowAllMFrameObjects() const;
    quint16 GetMFrameObjIndex() const;
    // The ParamAxisSerie child exists in every series, so its presence says nothing about whether
    // a separate axis is drawn. This function gives the answer.
    bool DrawSeparateParamAxis() const;
    // Differs from OptionalMacroAllowed of the table, which only says that the source permits a
    // macro.
    bool ShouldUseOptionalMacro() const;
    // A shortcut to the draw type stored in the graphic child. The value is returned and cannot be
    // set here; changes go through SetDrawType of the graphic.
    TDataSeqDrawType DrawType() const;

    // ---- Computations (TYClass_DataSeqSerie_Compute.cpp)
    bool CalcSONPic(TDataSequenceObjectData& ObjectData, bool Auto, double Von, double Bis) const;
    // Static, and SourceTable is const: rows are only read from there and added to DestTable,
    // which the caller owns. Object and preselection serve to decide which depths are accepted, a
    // decision the second overload takes as a function instead.
    static void AddValuesFromSndTable(TYClass_Table& DestTable, const TYClass_QuarvoObject* AQuarvoObject,
                                      const IQuarvoLayerPreSelection* PreSelection,
                                      const TYClass_Table& SourceTable);
    // The same with the acceptance of a depth given directly.
    static void AddValuesFromSndTable(TYClass_Table& DestTable, const std::function<bool(double)>& Accepts,
                                      const TYClass_Table& SourceTable);
    // The series stays unchanged; the result is in Pictures. CutAll and CutAllDistance are passed
    // in because the settings for the whole set live in TYClass_DataSeqSeriesExtOptions, which a
    // single series does not hold.
    void SchneideLeerStellen(TSVO_DataSeqPics& Pictures, bool CutAll, double CutAllDistance) const;
    // Checks the progress window's cancel flag before each picture and
    // stops when it is set; it lets no window message run.
    void CalculateSeriesLegend(const TYClass_QuarvoObject* AQuarvoObject);
    // Gives two lengths because single values and peak values have separate fonts and are switched
    // separately. World is const and is only consulted for measuring.
    void GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte, qint32& Ausreisser) const;
    bool IsEmptySerie() const;
    // Concerns the computed pictures, not the settings. To drop those of a whole set use
    // ClearSeriesPictures of the set.
    void ClearPictures();

    // Run-time: the kind of the series.
    TDataSeqSerieType SerieType = dsst_normal;

private:
    // SeriesData() dereferences this without a test, and it does so from a const series while
    // returning a writable reference. The pointer must therefore be set for as long as the series
    // can be reached, and const on a series does not protect its run-time data.
    std::unique_ptr<TDataSequenceSeriesData> FSeriesData;
};

#define TYClass_DataSeqSeries_ITEMS(X) X(COLLECTION, TYClass_DataSeqSerie, "Series")

// The ordered list of the series and the computations that need more than one of them, such as the
// common value range, elevations and stacking. The options that control these live beside it in
// TYClass_DataSeqDrawSeries, so the callers pass them in as arguments.
class TYClass_DataSeqSeries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqSeries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqSeries)
public:
    void InitProperties() override;
    // A set without series gets one; the sort IDs follow the list order.
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(3175, 58, 203)
    QUARVO_LOG_PARAM_HELP(1422)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    int SerieCount() const { return Count(); }
    // Valid indexes run from 0 to SerieCount() - 1. The index is a place in the list and shifts
    // when a series is inserted: with a new one at 0, the former Serie(0) becomes Serie(1), so do
    // not keep indexes across edits.
    TYClass_DataSeqSerie* Serie(int Index) const { return CollectionItemClass<TYClass_DataSeqSerie>(Index); }
    // Where the editor inserts a new series: first when the series are
    // stacked, else last.
    int NewSerieIndex() const;

    // Hands one scale to the series so that they agree with the master. MasterParams is const and
    // stays as it is.
    void ParamAxisChange(const TYClass_ValueAxisParams& MasterParams);
    bool IsLinkedTo(const QString& ALinkToName) const;
    bool AllSeriesAsTabelle() const;
    bool HasGraphWithTab() const;
    bool HasMeasurementSerie() const;
    bool HasAllMFrameSeries() const;
    // Without a list only the yes or no answer is given, which is what the default null is for.
    // The list receives plain pointers to selectors and does not own them: they must not be
    // deleted through it nor used after their series is gone.
    bool HasQVSelectors(QList<QPair<QString, TYClass_Selector*>>* List = nullptr) const;
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam) const;

    // ---- Computations (TYClass_DataSeqSerie_Compute.cpp)
    TYClass_DataSeqSerie* GetMasterSerie(TSVO_DataSeqPics*& MasterPics) const;
    // For callers that need only the series. The overload above also hands back the pictures of
    // that series through its reference to a pointer.
    TYClass_DataSeqSerie* GetMasterSerie() const;
    // The value range over all series into MinValue and MaxValue; 0 and 0
    // without data.
    void CalcMinMaxValues(double& MinValue, double& MaxValue) const;
    void CalculateMinMaxDepth(double& MinDepth, double& MaxDepth) const;
    double FirstSeriesElevation() const;
    // Not const, as is CalcStapel: both change the run-time data of the series, whereas the range
    // and depth functions above only read it. MaxElevation is supplied by the caller, since it can
    // depend on more than this set.
    void CalcElevations(double MaxElevation);
    // Stapel100 is an argument because the set cannot see the option of that name, which is stored
    // in TYClass_DataSeqSeriesOptions next to it.
    void CalcStapel(bool Stapel100);
    void GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte, qint32& Ausreisser) const;
    void ClearSeriesPictures();
};

// Each Auto flag belongs to the User value after it: AutoHorizontalWide to UserHorizontalWide,
// AutoHorizontalDistance to UserHorizontalDistance. The user values are stored separately from the
// flags, so they can hold a number while the flag is on.
#define TYClass_DataSeqSeriesOptions_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Boolean, ArangeHorizontal, SetArangeHorizontal, "ArangeHorizontal")         \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawEmptySeries, SetDrawEmptySeries, "DrawEmptySeries")            \
    X(VALUE, 3, TY_PropertyByte, Boolean, DrawStapel, SetDrawStapel, "DrawStapel")                           \
    X(VALUE, 4, TY_PropertyByte, Boolean, Stapel100, SetStapel100, "Stapel100")                              \
    X(VALUE, 5, TY_PropertyByte, Boolean, AutoHorizontalWide, SetAutoHorizontalWide, "AutoHorizontalWide")   \
    X(VALUE, 6, TY_PropertyInt16, Int16, UserHorizontalWide, SetUserHorizontalWide, "UserHorizontalWide")    \
    X(VALUE, 7, TY_PropertyByte, Boolean, AutoHorizontalDistance, SetAutoHorizontalDistance,                 \
      "AutoHorizontalDistance")                                                                              \
    X(VALUE, 8, TY_PropertyInt16, Int16, UserHorizontalDistance, SetUserHorizontalDistance,                  \
      "UserHorizontalDistance")                                                                              \
    X(VALUE, 9, TY_PropertyByte, Boolean, ParameterAxisEachSerie, SetParameterAxisEachSerie,                 \
      "ParameterAxisEachSerie")

// The arrangement of the set as a whole. DrawStapel also affects editing: in a set of three series
// NewSerieIndex gives 0 when they are stacked and the end of the list, 3, when they are not.
class TYClass_DataSeqSeriesOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqSeriesOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqSeriesOptions)
public:
    void InitProperties() override;
};

// The pair CutCurve and CutCurveDistance applies to the whole set, in addition to the pair each
// curve has of its own.
#define TYClass_DataSeqSeriesExtOptions_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyByte, Boolean, CutCurve, SetCutCurve, "CutCurve")                                 \
    X(VALUE, 2, TY_PropertyReal, Real, CutCurveDistance, SetCutCurveDistance, "CutCurveDistance")            \
    X(VALUE, 3, TY_PropertyByte, Boolean, OriginalDrawOrder, SetOriginalDrawOrder, "OriginalDrawOrder")

class TYClass_DataSeqSeriesExtOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqSeriesExtOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqSeriesExtOptions)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3167, 27, 203)
    QUARVO_LOG_PARAM_HELP(1607)
};

// The number after the type is a position and is separate from the ident before it. Here the
// positions 0, 1, 2 give the order SeriesOptions, Series, SeriesExtOptions, although the idents
// run the other way for the first two. Reorder through the position and leave the ident alone, as
// it belongs to the stored form.
#define TYClass_DataSeqDrawSeries_ITEMS(X)                                                                   \
    X(CHILD_AT, 1, TYClass_DataSeqSeries, 1, Series, "Series")                                               \
    X(CHILD_AT, 2, TYClass_DataSeqSeriesOptions, 0, SeriesOptions, "SeriesOptions")                          \
    X(CHILD_AT, 3, TYClass_DataSeqSeriesExtOptions, 2, SeriesExtOptions, "SeriesExtOptions")

class TYClass_DataSeqDrawSeries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqDrawSeries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqDrawSeries)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3051, 8, 203)
    QUARVO_LOG_PARAM_HELP(1654)
};

// ---- Layout -------------------------------------------------------------------------------------------

#define TYClass_DataSeqGridLines_ITEMS(X)                                                                    \
    X(CHILD, 1, TYClass_Line, MainLine, "MainLine")                                                          \
    X(CHILD, 2, TYClass_Line, HelpLine, "HelpLine")

// One class for both directions. It learns its direction from its own ident, so the name shown is
// right only while the owning grid keeps ident 3 for GridHor and gives GridVer another.
class TYClass_DataSeqGridLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqGridLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqGridLines)
public:
    void InitProperties() override;
    // "Horizontal grid lines" (3097) for ident 3, else "Vertical grid lines".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 201; }
    qint32 GetHelpClassID(int ReferenzType) const override;
};

// Ident 3 for GridHor is relied on by GetUserClassName of TYClass_DataSeqGridLines. If the two
// idents were exchanged, the horizontal lines would be labelled "Vertical grid lines" and the
// other way round.
#define TYClass_DataSeqGrid_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyByte, Boolean, BisEndtiefe, SetBisEndtiefe, "BisEndtiefe")                        \
    X(VALUE, 2, TY_PropertyByte, Boolean, Vordergrund, SetVordergrund, "Vordergrund")                        \
    X(CHILD_AT, 3, TYClass_DataSeqGridLines, 1, GridHor, "GridHor")                                          \
    X(CHILD_AT, 4, TYClass_DataSeqGridLines, 2, GridVer, "GridVer")                                          \
    X(CHILD_AT, 5, TYClass_Line, 3, Begrenzungslinie, "Begrenzungslinie")                                    \
    X(VALUE, 6, TY_PropertyByte, Boolean, DrawWithOutData, SetDrawWithOutData, "DrawWithOutData")

class TYClass_DataSeqGrid : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqGrid, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqGrid)
public:
    void InitProperties() override;
    void InitHelp() override;
    QUARVO_LOG_PARAM_META(1274, 10, 201)
    QUARVO_LOG_PARAM_HELP(1630)
};

#define TYClass_DataSeqCaption_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawCaption, SetDrawCaption, "DrawCaption")                        \
    X(CHILD, 2, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(VALUE, 3, TY_PropertyInt16, Int16, XOffset, SetXOffset, "XOffset")                                     \
    X(VALUE, 4, TY_PropertyInt16, Int16, YOffset, SetYOffset, "YOffset")

// The caption of the diagram. Both offsets are signed, so it can be moved to either side of its
// normal place.
class TYClass_DataSeqCaption : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqCaption, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqCaption)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3171, 26, 202)
    QUARVO_LOG_PARAM_HELP(1628)
    // A pasted font replaces Schriftart as it is.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
};

#define TYClass_DataSeqLayout_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_DataSeqGrid, 1, Gitter, "Gitter")                                                 \
    X(CHILD_AT, 2, TYClass_SignOutLine, 2, BackFill, "BackFill")                                             \
    X(CHILD_AT, 3, TYClass_DataSeqCaption, 3, SeqCaption, "SeqCaption")

// Gathers what surrounds the series: grid, background and caption. BackFill has the same type as
// the fill of a curve, so it can name a sign as well, and LoadSgnSymTabs of the diagram has to
// take it into account.
class TYClass_DataSeqLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqLayout, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqLayout)
public:
    void InitProperties() override;
    void InitHelp() override;
    QUARVO_LOG_PARAM_META(3167, 54, 202)
    QUARVO_LOG_PARAM_HELP(1609)
};

// ---- The diagram --------------------------------------------------------------------------------------

// Ident 1 is not used.
#define TYClass_DataSeq_ITEMS(X)                                                                             \
    X(CHILD, 2, TYClass_DataSeqDrawSeries, DrawSeries, "DrawSeries")                                         \
    X(CHILD, 3, TYClass_ValueAxis, ParameterAchse, "ParameterAchse")                                         \
    X(CHILD, 4, TYClass_DepthAxis, TiefenAchse, "TiefenAchse")                                               \
    X(CHILD, 5, TYClass_DataSeqLayout, Layout, "Layout")

// The root of the settings. A series is reached through DrawSeries and its Series child, and each
// setting of its drawing through the Graphic of that series. Parts further down find their way
// back here with DataSeqOf, which gives null for an object outside a diagram, so its result must
// be tested.
class TYClass_DataSeq : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeq, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeq)
public:
    void InitProperties() override;
    // The label fonts' alignments and the series' scales are forced here
    // after every creation and load, whatever was stored.
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(2494, 33, 203)
    QUARVO_LOG_PARAM_HELP(1375)
    QUARVO_LOG_TREE_RULE()

    TYClass_DataSeqSeries* Series() const;
    // A series the user added takes the master scale when it is used.
    void AfterUserAddSerie(TYClass_DataSeqSerie& Serie) const;
    // Writes SignTableName (when not empty) into every curve fill, then loads
    // the sign and symbol libraries the series and the background name.
    void LoadSgnSymTabs(const QString& SignTableName);
};

// The diagram a settings object belongs to, or null.
TYClass_DataSeq* DataSeqOf(const TY_Quarvo& Object);
