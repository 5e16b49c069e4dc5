// One grain-size analysis of one sample: a sieving, a sedimentation or both
// combined, with an optional pre-sieving and the Koehn analysis as the other
// fine-fraction method, the chart setup, the characteristic values and the
// add-on results. It is stored as class XML in the field "GRZRESULT" of the
// sample's "G78" record. Evaluation order: pre-sieving, sieving,
// sedimentation or Koehn, GetMessVals, the characteristic values, the macros.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/grainsize/TYClass_GrainAlluviumAnalysis.h"
#include "graphics/grainsize/TYClass_GrainCalcs.h"
#include "graphics/grainsize/TYClass_GrainFilterAnalysis.h"

#include <QStringList>

#include <memory>

class TYClass_Table;

enum TTrialType : quint8 { an_Filter = 0, an_Areometer = 1, an_Combined = 2, an_None = 3 };

#define TYClass_GrainPortion_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyReal, Real, ProbeCase, SetProbeCase, "ProbeCase")                                 \
    X(VALUE, 2, TY_PropertyReal, Real, Case_, SetCase_, "Case_")                                             \
    X(VALUE, 3, TY_PropertyReal, Real, Probe, SetProbe, "Probe")                                             \
    X(VALUE, 4, TY_PropertyReal, Real, ProbeCase2, SetProbeCase2, "ProbeCase2")                              \
    X(VALUE, 5, TY_PropertyReal, Real, Probe2, SetProbe2, "Probe2")                                          \
    X(VALUE, 6, TY_PropertyReal, Real, Part, SetPart, "Part")                                                \
    X(VALUE, 7, TY_PropertyReal, Real, ProbeCase_2, SetProbeCase_2, "ProbeCase_2")                           \
    X(VALUE, 8, TY_PropertyReal, Real, Case_2, SetCase_2, "Case_2")                                          \
    X(VALUE, 9, TY_PropertyReal, Real, Probe_2, SetProbe_2, "Probe_2")                                       \
    X(VALUE, 10, TY_PropertyReal, Real, ProbeCase2_2, SetProbeCase2_2, "ProbeCase2_2")                       \
    X(VALUE, 11, TY_PropertyReal, Real, Probe2_2, SetProbe2_2, "Probe2_2")                                   \
    X(VALUE, 12, TY_PropertyReal, Real, Part_2, SetPart_2, "Part_2")                                         \
    X(VALUE, 13, TY_PropertyReal, Real, PartAverage, SetPartAverage, "PartAverage")

// The fine-fraction portion masses of the editor; stored only.
class TYClass_GrainPortion : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainPortion, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainPortion)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_GrainMain_ITEMS(X)                                                                           \
    X(ENUM, 1, TY_PropertyByte, TTrialType, AnalysisType, SetAnalysisType, "AnalysisType")                   \
    X(VALUE, 2, TY_PropertyString, String, Number, SetNumber, "Number")                                      \
    X(VALUE, 3, TY_PropertyString, String, Person, SetPerson, "Person")                                      \
    X(VALUE, 4, TY_PropertyDateTime, TDateTime, Completed, SetCompletedStored, "Completed")                  \
    X(VALUE, 5, TY_PropertyString, String, ExtractionType, SetExtractionType, "ExtractionType")              \
    X(VALUE, 6, TY_PropertyDateTime, TDateTime, ExtractionDate, SetExtractionDate, "ExtractionDate")         \
    X(VALUE, 7, TY_PropertyString, String, Rates, SetRates, "Rates")                                         \
    X(VALUE, 8, TY_PropertyString, String, Comment, SetComment, "Comment")                                   \
    X(CHILD, 9, TYClass_GrainFilterAnalysis, FilterAnalysis, "FilterAnalysis")                               \
    X(CHILD, 10, TYClass_GrainAlluviumAnalysis, AlluviumAnalysis, "AlluviumAnalysis")                        \
    X(CHILD, 11, TYClass_GrainPortion, Portion, "Portion")                                                   \
    X(VALUE, 12, TY_PropertyByte, Byte, PortionByte, SetPortionByte, "PortionByte")                          \
    X(VALUE, 13, TY_PropertyString, String, KeyNumber, SetKeyNumber, "KeyNumber")                            \
    X(VALUE, 14, TY_PropertyString, String, KeyName, SetKeyName, "KeyName")                                  \
    X(CHILD, 15, TYClass_GrainKoehnAnalysis, KoehnAnalysis, "KoehnAnalysis")                                 \
    X(VALUE, 16, TY_PropertyByte, Byte, Koehn, SetKoehn, "Koehn")                                            \
    X(CHILD, 17, TYClass_GrainChartSetup, GrainChartSetup, "GrainChartSetup")                                \
    X(CHILD, 18, TYClass_GrainCalcs, GrainCalcs, "GrainCalcs")                                               \
    X(VALUE, 19, TY_PropertyString, String, SoilType, SetSoilType, "SoilType")                               \
    X(CHILD, 20, TYClass_GrainAddon, GrainAddon, "GrainAddon")                                               \
    X(CHILD, 21, TYClass_GrainFilterAnalysis, PreFilterAnalysis, "PreFilterAnalysis")                        \
    X(VALUE, 22, TY_PropertyByte, Boolean, PreSieve, SetPreSieve, "PreSieve")

class TYClass_GrainMain : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainMain, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainMain)
public:
    // No clipboard format: nothing is copied or pasted.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override
    {
        Q_UNUSED(ClipboardClass);
        ClipboardInfo = TTY_ClipboardInfo();
    }
    void InitProperties() override;
    // A sieving or combined analysis recomputes its sieve analysis.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 7760;
    }
    // The pre-sieving (when used), the parts of the type, the chart setup
    // and the add-on.
    void GetTreeViewChildren(QList<TY_Quarvo*>& AChildren) const;
    void TreeViewUI_CreateChildNodes() override;

    // Completed is kept to the whole minute.
    void SetCompleted(double AValue) { SetCompletedStored(GrainMinute(AValue)); }
    static double GrainMinute(double AValue);

    // The grading curve into GrainCalcs and, when AResultTable is given, as
    // records (field 0 diameter mm, field 1 percentage) into it.
    // ASummarisch: the stored sub-analyses and the cumulative passing;
    // otherwise every used sub-analysis is recomputed first and field 1 is
    // the fraction's share.
    void GetMessVals(TYClass_Table* AResultTable, bool ASummarisch);
    // Every grain report macro of the text replaced ("$...$", any case).
    QString CalculateReportValues(const QString& AString);
    // The analysis macros of every legend text replaced.
    void CalculateLegendMacros(QStringList& ALegendTexts);
    QString ReplaceLegendMacros(const QString& AText) const;

    // A table with the two real fields GetMessVals writes.
    static QuarvoPtr<TYClass_Table> CreateResultTable();
};

// The largest "GRZRESULT" text restored (characters) and the most tags
// ("<") it may hold, which bounds the objects made from it (an analysis has
// some 60): a text above either is no analysis.
inline constexpr qsizetype kGrainResultMaxChars = 16 * 1024 * 1024;
inline constexpr qsizetype kGrainResultMaxTags = 400000;

// A fresh analysis restored from the class XML of a "GRZRESULT" text; null
// with AProblem set when the text is empty, too large, no class XML of an
// analysis or declares an entity. Never raises; a half-restored analysis
// is freed.
QuarvoPtr<TYClass_GrainMain> LoadGrainMainFromText(const QString& AText, QString* AProblem = nullptr);
