// The hydrochemical calculator of the Piper, Durov and formation charts: the
// 22 analysis parameters with the field each is read from, and the
// evaluation of one water analysis. Concentrations in mg/l become
// milliequivalents per litre; the analysis is judged complete or not, a
// missing carbonate is taken from the m-value, p-value or carbonate
// hardness, one missing main compound is estimated from the ion balance,
// the ion balance and the total hardness are checked, and the Piper, Durov
// and Valjasko (formation) points are computed. What it finds goes into a
// protocol of text lines.
//
// Sources: TYClass_DiagParams.cpp (the classes, the parameter table, the
// reading of records), TYClass_DiagParams_Analysis.cpp (the preparation of
// an analysis), TYClass_DiagParams_Points.cpp (the chart points and the
// water type), TYClass_DiagParams_Protocol.cpp (the protocol writer).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QString>
#include <QStringList>

#include <array>
#include <limits>

class TYClass_FieldDefs;
class TYClass_Record;

// ---- The parameter table -------------------------------------------------------------------------

// The parameter numbers (rows of the parameter table).
enum TDiagParamNo : int {
    dpCa = 0,
    dpMg = 1,
    dpNa = 2,
    dpK = 3,
    dpHCO3 = 4,
    dpCO3 = 5,
    dpCl = 6,
    dpSO4 = 7,
    dpFe = 8,
    dpMn = 9,
    dpNH4 = 10,
    dpNO3 = 11,
    dpNO2 = 12,
    dpPO4 = 13,
    dpAR = 14,
    dpPH = 15,
    dpMWert = 16,
    dpPWert = 17,
    dpKH = 18,
    dpGH = 19,
    dpCSV = 20,
    dpLeitf = 21,
};
inline constexpr int kDiagParamCount = 22;
// The ionic parameters (0 to 13) have a factor from mg/l to mmol(eq)/l.
inline constexpr int kDiagIonCount = 14;

// One row of the parameter table, with the short name of the protocol's
// lists (UTF-8) and the factor from mg/l to mmol(eq)/l (0: none).
struct TChartParam {
    int ID;
    int SI_Res;                   // resource of the display name, or 0
    const char* SI_Name;          // the display name when SI_Res is 0
    const char* QuarvoParamName;  // the default field
    const char* ShortName;
    double MmolFactor;
};

// A fixed field of the record check.
struct TFieldLink {
    int Index;  // parameter number + 1
    const char* FName;
    bool UnitFaktor;
};

// A field the record check reads when a parameter is still 0.
struct TFieldSubst {
    int Index;  // parameter number + 1
    const char* FName;
    double MmolFaktor;
};

// ---- The records of one evaluation -----------------------------------------------------------------

// Markers inside the values: a missing main compound, and a carbonate
// estimate that cannot be given.
inline constexpr double kMissingMainCompound = -999;
inline constexpr double kNoCarbonateEstimate = -99;

// The analysis being worked on.
struct Datensatz {
    std::array<double, kDiagParamCount> Param{};
    double TDS = 0;
    // The ion-balance error as a fraction; -999 when not evaluable.
    double Fehler = 0;
    // 0 not evaluable, 1 evaluable after estimating one main compound, 2 complete.
    int Durchfuehrbarkeit = 0;
    int Plausibility = 0;
};

struct Piper_Parameter {
    double x_Kation = 0;
    double y_Kation = 0;
    double x_Anion = 0;
    double y_Anion = 0;
    double x_Vierstoff = 0;
    double y_Vierstoff = 0;
};

struct Durov_Parameter {
    double x_Kation = 0;
    double y_Kation = 0;
    double x_Anion = 0;
    double y_Anion = 0;
};

struct Valjasko_Parameter {
    double x = 0;
    double y = 0;
    int Typ = 0;
    int Interpretation = 0;
    int Genese_typ = -1;
};

// The findings of one preparation, handed to the protocol writer. Besides
// the Part's fields it carries the carbonate estimates and the analysed
// carbonates (mg/l) that the protocol prints.
struct TDiagramInfoLog {
    int Hauptinhalte_vollst = 0;
    bool Nebeninhalte_vollst = true;
    QString fehlend_hauptinhalte;
    QString fehlend_nebeninhalte;
    int Karbonat_Subst = 0;
    QString substituierter_Hauptinhalt;
    bool subst_Hauptinhalt_plausi = true;
    double subst_Hauptinhalt_wert = 0;
    double Ionenbilanzfehler = 0;
    bool Ionenbilanz_plausi = false;
    // [row 1..3][column 1..4]; index 0 unused.
    std::array<std::array<bool, 5>, 4> Karbonat_Subst_Plausi;
    bool Gesamthaerte_plausi = true;
    double Gesamthaerte_fehler = 0;

    double HCO3_mp = kNoCarbonateEstimate;
    double CO3_mp = kNoCarbonateEstimate;
    double HCO3_m = kNoCarbonateEstimate;
    double HCO3_KH = kNoCarbonateEstimate;
    double HCO3_analysed = 0;
    double CO3_analysed = 0;

    TDiagramInfoLog()
    {
        for (auto& row : Karbonat_Subst_Plausi)
            row.fill(true);
    }
    bool CarbonateChecksPassed() const;
};

// ---- The classes ---------------------------------------------------------------------------------------

// ParamNumber: the row of the parameter table (0 to 21). FieldName: the
//   field, "<data-type code>:<field>".
#define TYClass_DiagParam_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyInt32, Int32, ParamNumber, SetParamNumber, "ParamNumber")                         \
    X(VALUE, 2, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")

// One analysis parameter and the field it is read from.
class TYClass_DiagParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DiagParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DiagParam)
public:
    void InitProperties() override;
    // The resource name of its row (pH-value, m-value ...), else the ion.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    // By the chart that owns the list: Piper 641, Durov 624, formation 627.
    qint32 GetHelpClassID(int ReferenzType) const override;
    QUARVO_CHART_ELEMENT_INFO()

    // The row of the parameter table; null for a number outside 0..21.
    const TChartParam* Row() const;
    // The value for the calculation: the value read, 0 when it is no number.
    double CalcValue() const;

    // Run time: the value read for the current record and the field's index
    // in the current field definitions.
    double FParamValue = 0;
    int FFieldIndex = -1;
};

#define TYClass_DiagParams_ITEMS(X) X(COLLECTION, TYClass_DiagParam, "Params")

class TYClass_DiagParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DiagParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DiagParams)
public:
    void InitProperties() override;
    // Every parameter number gets an item (CompleteParamList).
    void AfterCreateOrLoad() override;
    QUARVO_CHART_META(3700, 132, ChartChange::Chart)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_DiagParam* ParamAt(int Index) const { return CollectionItemClass<TYClass_DiagParam>(Index); }
    // The first item of the parameter number, or null.
    TYClass_DiagParam* FindParam(int ParamNumber) const;
    // Adds an item with the default field for every number 0..21 that no
    // item carries; items there are keep their fields.
    void CompleteParamList();

    // The 22 rows of the parameter table, indexed by parameter number; the
    // record check's fixed field links in order, and their substitutes in
    // the order they are tried.
    static const std::array<TChartParam, kDiagParamCount>& ParamTable();
    static const std::array<TFieldLink, kDiagParamCount>& FieldLinks();
    static const std::array<TFieldSubst, 8>& FieldSubstitutes();

    // ---- Published reading --------------------------------------------------------------------------
    // The value of the item at the index, NaN when there is none.
    double Param(int Index) const;
    bool Durchfuehrbar() const { return FDaten.Durchfuehrbarkeit > 0; }
    const Piper_Parameter& PiperResults() const { return FPiperResults; }
    const Durov_Parameter& DurovResults() const { return FDurovResults; }
    const Valjasko_Parameter& GeneseResults() const { return FGeneseResults; }
    const QStringList& Protokoll() const { return FProtokoll; }
    // The analysis as the last step left it (after a calculation in
    // mmol(eq)/l for the ions).
    const Datensatz& Daten() const { return FDaten; }
    // The analysis as SetValuesFromRecord read it (mg/l).
    const Datensatz& ReadDaten() const { return FRead; }
    // The findings of the last preparation.
    const TDiagramInfoLog& LastInfoLog() const { return FLastInfoLog; }

    // ---- The charts' calling order -------------------------------------------------------------------
    // Once per table: each item's field found in the field definitions (with
    // CutDataTypeDesc only the name after the first colon), and the sample
    // name and date fields.
    void InitFieldIndices(const TYClass_FieldDefs& AFieldDefs, bool CutDataTypeDesc);
    // Per record: a new analysis of the items' fields (an empty, missing or
    // invalid value reads 0); the protocol gets an empty line and
    // "<sample name> / <sample date>" when both sample fields exist.
    void SetValuesFromRecord(const TYClass_Record& ADS);
    // The preparation with the protocol, then the point when the analysis is
    // evaluable. True when a new result was computed; false leaves the last
    // result as it was and Durchfuehrbar false. Each starts from the values
    // read: two calculations of one record convert them once each.
    bool CalculatePiper(bool AUseIonBalance);
    bool CalculateDurov();
    bool CalculateGenese();

    // ---- Protocol ------------------------------------------------------------------------------------
    // The lines joined by CR LF.
    void GetProtokoll(QString& AText) const;
    QString GetProtokoll() const;
    void ClearProtokoll() { FProtokoll.clear(); }
    void AddProtokollHeader(const QString& AValue) { FProtokoll.append(AValue); }

    // The data-type codes of the items' fields, each once (the list is not cleared).
    void GetUsedDatTypes(QStringList& AList) const;

    // ---- The ion balance of one table record ----------------------------------------------------------
    // The record read through the fixed field links, prepared with the ion
    // balance in mode APModus (1: a label and a tab before each text, 2:
    // compact, lines 0 and 1 only); AProtokoll may be null. AIBValue: the
    // ion-balance error in percent, -999 when not evaluable.
    void PVR_GetIonenBilanz(const TYClass_FieldDefs& AFieldDefs, const TYClass_Record& ARecord,
                            QStringList* AProtokoll, double& AIBValue, quint8 APModus);
    double PVR_CheckIonenBilanz(const TYClass_FieldDefs& AFieldDefs, const TYClass_Record& ARecord,
                                QStringList* AProtokoll);

    // ---- The steps (TYClass_DiagParams_Analysis.cpp) ------------------------------------------------------
    // The record check: the 22 parameters of FDaten from the fixed field
    // links and their substitutes (a new analysis).
    void ReadValuesFromTableRecord(const TYClass_FieldDefs& AFieldDefs, const TYClass_Record& ARecord);
    // A result below the detection limit, encoded negative: -100 < v < -50
    // reads 0, -50 < v < 0 reads -v; every other value stays.
    static double NormaliseValue(double Value);
    // Works on FDaten. IBValue: in modes 1 and 2 the error in percent.
    void PrepareAnalysis(QStringList* Protocol, quint8 Mode, double& IBValue, bool UseIonBalance);
    // The cation sum (with H+ when the pH is present) and the anion sum of
    // the estimation and the ion balance, in mmol(eq)/l.
    static void IonSums(const Datensatz& D, bool PHPresent, double& Cations, double& Anions);
    // H+ of a pH in mmol(eq)/l.
    static double HydrogenMilliEquivalents(double PH);

    // ---- The points (TYClass_DiagParams_Points.cpp); false: a divisor is 0 ----
    static bool CalcPiperPoint(const Datensatz& D, Piper_Parameter& Result);
    static bool CalcDurovPoint(const Datensatz& D, Durov_Parameter& Result);
    // The type, point and formation types; the protocol lines when given.
    static bool ClassifyGenese(const Datensatz& D, Valjasko_Parameter& Result, QStringList* Protocol);
    static int RateInterpretation(const Datensatz& D);
    // The ion balance of a complete analysis is plausible: below 5
    // mmol(eq)/l in all an error under 5 %, from 5 on under 2 %.
    static bool IonBalancePlausible(double TDS, double Fehler);

    // The protocol writer (TYClass_DiagParams_Protocol.cpp).
    static void WriteProtocol(const TDiagramInfoLog& Log, QStringList& Protocol, quint8 Mode);

private:
    void CheckCompleteness(std::array<bool, kDiagParamCount>& Present, TDiagramInfoLog& Log,
                           bool UseIonBalance);
    void SubstituteCarbonate(std::array<bool, kDiagParamCount>& Present, TDiagramInfoLog& Log);
    void ConvertToMilliEquivalents();
    void EstimateMissingMainCompound(const std::array<bool, kDiagParamCount>& Present, TDiagramInfoLog& Log);
    void CheckTotalHardness(TDiagramInfoLog& Log);
    void CheckIonBalance(const std::array<bool, kDiagParamCount>& Present, TDiagramInfoLog& Log);
    // An evaluable analysis that gives no point: not evaluable from now on,
    // with the protocol line.
    void NoPoint();

    Piper_Parameter FPiperResults;
    Durov_Parameter FDurovResults;
    Valjasko_Parameter FGeneseResults;
    QStringList FProtokoll;
    Datensatz FDaten;
    Datensatz FRead;
    TDiagramInfoLog FLastInfoLog;
    int FFieldIndex_SMPNAME = -1;
    int FFieldIndex_NSMPDATE = -1;
};
