/*
 * Holds the fixed table of 22 water parameters with their field links and substitutes, and the
 * list whose items read these parameters from table records. After creation or loading, the list
 * is filled up until every table row has an item. InitFieldIndices must then turn the items' field
 * names into indices before SetValuesFromRecord can read a record into the items, FDaten and
 * FRead. The ion balance calls at the end read one record and evaluate it in a single step.
 */
#include "graphics/charts/model/TYClass_DiagParams.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DiagParam)
QUARVO_ITEMS_IMPL(TYClass_DiagParam)
QUARVO_CLASS_IMPL(TYClass_DiagParams)
QUARVO_ITEMS_IMPL(TYClass_DiagParams)

const std::array<TChartParam, kDiagParamCount>& TYClass_DiagParams::ParamTable()
{
    // Rows 0 to 13 are the ions with their factor from mg/l to mmol(eq)/l
    // (as printed, four digits); 14 to 21 have a resource name.
    static const std::array<TChartParam, kDiagParamCount> table = {{
        {0, 0, "Ca", "WAS:CA", "Ca", 0.0499},
        {1, 0, "Mg", "WAS:MG", "Mg", 0.0822},
        {2, 0, "Na", "WAS:NA", "Na", 0.0435},
        {3, 0, "K", "WAS:K", "K", 0.0256},
        {4, 0, "HCO3", "WAS:HCO3", "HCO3", 0.0164},
        {5, 0, "CO3", "WAS:CO3", "CO3", 0.0333},
        {6, 0, "Cl", "WAS:CL", "Cl", 0.0282},
        {7, 0, "SO4", "WAS:SO4", "SO4", 0.0208},
        {8, 0, "Fe", "WAS:FE_G", "Fe", 0.0358},
        {9, 0, "Mn", "WAS:MN", "Mn", 0.0364},
        {10, 0, "NH4", "WAS:NH4", "NH4", 0.0554},
        {11, 0, "NO3", "WAS:NO3", "NO3", 0.0161},
        {12, 0, "NO2", "WAS:NO2", "NO2", 0.0217},
        {13, 0, "PO4", "WAS:PO4", "PO4(o)", 0.0316},
        {14, 3379, "", "WAS:AR", "Abdampfrückst.", 0},
        {15, 3380, "", "WAS:PH", "pH", 0},
        {16, 3381, "", "WAS:MWERT", "m-Wert", 0},
        {17, 3382, "", "WAS:PWERT", "p-Wert", 0},
        {18, 3383, "", "WAS:KH", "°KH", 0},
        {19, 3384, "", "WAS:GH", "°GH", 0},
        {20, 3385, "", "WAS:CSV_MN", "CSV", 0},
        {21, 3386, "", "WAS:LEITF", "el. Leitf.", 0},
    }};
    // A row's ID equals its position, and Row() indexes by it: a row moved or inserted in the
    // middle would give existing items another parameter's name. Example of the factor: 100 mg/l
    // Ca times 0.0499 are 4.99 mmol(eq)/l.
    return table;
}

const std::array<TFieldLink, kDiagParamCount>& TYClass_DiagParams::FieldLinks()
{
    // The unit factor of the ions is 1: the fields hold mg/l.
    static const std::array<TFieldLink, kDiagParamCount> links = {{
        {1, "CA", true},       {2, "MG", true},      {3, "NA", true},   {4, "K", true},
        {5, "HCO3", true},     {6, "CO3", true},     {7, "CL", true},   {8, "SO4", true},
        {9, "FE_G", true},     {10, "MN", true},     {11, "NH4", true}, {12, "NO3", true},
        {13, "NO2", true},     {14, "PO4_O", true},  {15, "AR", false}, {16, "PH", false},
        {17, "MWERT", false},  {18, "PWERT", false}, {19, "KH", false}, {20, "GH", false},
        {21, "CSV_MN", false}, {22, "LEITF", false},
    }};
    // The links count from 1, the parameter table from 0: link 1 (CA) belongs to row 0, link 22
    // (LEITF) to row 21. The flag is true for the 14 ions only.
    return links;
}

const std::array<TFieldSubst, 8>& TYClass_DiagParams::FieldSubstitutes()
{
    // Numbered from 1 like the field links, hence the + 1. The factor converts a substitute's
    // content to that of the main parameter: 10 mg/l NO3_N stand for 44.29 mg/l NO3. A parameter
    // may have several substitutes, as Fe and PO4 do.
    static const std::array<TFieldSubst, 8> substitutes = {{
        {dpFe + 1, "FE_3", 1.0},
        {dpFe + 1, "FE_2", 1.0},
        {dpNH4 + 1, "NH4_N", 1.286},
        {dpNO3 + 1, "NO3_N", 4.429},
        {dpNO2 + 1, "NO2_N", 3.286},
        {dpPO4 + 1, "PO4_O_P", 3.067},
        {dpPO4 + 1, "PO4_G", 1.0},
        {dpPO4 + 1, "PO4_G_P", 3.067},
    }};
    return substitutes;
}

bool TDiagramInfoLog::CarbonateChecksPassed() const
{
    for (const auto& row : Karbonat_Subst_Plausi)
        for (bool cell : row)
            if (!cell) return false;
    return true;
}

// ---- One parameter ----------------------------------------------------------------------------------

void TYClass_DiagParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

const TChartParam* TYClass_DiagParam::Row() const
{
    // The number belongs to the item and may lie outside the table, so callers have to expect
    // null.
    const qint32 n = ParamNumber();
    return n >= 0 && n < kDiagParamCount ? &TYClass_DiagParams::ParamTable()[std::size_t(n)] : nullptr;
}

QString TYClass_DiagParam::GetUserClassName() const
{
    const TChartParam* row = Row();
    if (!row) return GetResString(3050);
    // Parameter 15 takes its name from resource 3380, while the ions have resource 0 and show
    // their chemical symbol.
    if (row->SI_Res != 0) return GetResString(quint32(row->SI_Res));
    return QString::fromUtf8(row->SI_Name);
}

qint32 TYClass_DiagParam::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    // The chart the item sits in decides on the help page, not the parameter.
    if (HasAsParent(ChartClassID::Piper)) return 641;
    if (HasAsParent(ChartClassID::Durov)) return 624;
    if (HasAsParent(ChartClassID::Genese)) return 627;
    return inherited::GetHelpClassID(ReferenzType);
}

double TYClass_DiagParam::CalcValue() const
{
    // NaN and infinity come out as 0, so that one unusable field cannot spoil a sum. The caller
    // cannot tell this from a measured 0.
    return std::isfinite(FParamValue) ? FParamValue : 0;
}

// ---- The list -----------------------------------------------------------------------------------------

void TYClass_DiagParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DiagParams::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Runs for loaded lists as well: parameters absent from the loaded data are added, while items
    // already there keep their field names.
    CompleteParamList();
}

void TYClass_DiagParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_hidebuttons;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TYClass_DiagParam* TYClass_DiagParams::FindParam(int ParamNumber) const
{
    // Searches by parameter number because an item's position need not match it. Of two items with
    // the same number the first one counts.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DiagParam* p = ParamAt(i); p && p->ParamNumber() == ParamNumber) return p;
    return nullptr;
}

void TYClass_DiagParams::CompleteParamList()
{
    for (const TChartParam& row : ParamTable()) {
        // Makes a repeated call harmless. A list holding only 0 to 13 gets 14 to 21 appended, each
        // with the field name of its row, such as WAS:PH for 15.
        if (FindParam(row.ID)) continue;
        TYClass_DiagParam* p = AddClassToCollection<TYClass_DiagParam>();
        p->SetParamNumber(row.ID);
        p->SetFieldName(QString::fromLatin1(row.QuarvoParamName));
    }
}

double TYClass_DiagParams::Param(int Index) const
{
    const TYClass_DiagParam* p = ParamAt(Index);
    // Index is the position in the list, not the parameter number. NaN means that there is no
    // item, since CalcValue itself gives finite numbers only.
    return p ? p->CalcValue() : std::numeric_limits<double>::quiet_NaN();
}

void TYClass_DiagParams::InitFieldIndices(const TYClass_FieldDefs& AFieldDefs, bool CutDataTypeDesc)
{
    // The indices hold for these field definitions only; a table with other fields needs a new
    // call before its records are read.
    for (int i = 0; i < Count(); ++i) {
        TYClass_DiagParam* p = ParamAt(i);
        if (!p) continue;
        // With CutDataTypeDesc, WAS:CA is looked up as CA.
        const QString name =
            CutDataTypeDesc ? TextAfter(p->FieldName(), QLatin1Char(':'), false) : p->FieldName();
        p->FFieldIndex = name.isEmpty() ? -1 : AFieldDefs.FindFieldIndex(name);
    }
    FFieldIndex_SMPNAME = AFieldDefs.FindTableFieldIndex(QStringLiteral("SMPNAME"));
    FFieldIndex_NSMPDATE = AFieldDefs.FindTableFieldIndex(QStringLiteral("SMPDATE"));
}

void TYClass_DiagParams::SetValuesFromRecord(const TYClass_Record& ADS)
{
    // Every record is a new analysis: nothing of the one before (its
    // completeness, its error) may decide about this one.
    FDaten = Datensatz();
    // The loop below reaches only the first item of each number from 0 to 21. Without this reset,
    // a duplicate or an item with another number would keep the value of the previous record.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DiagParam* p = ParamAt(i)) p->FParamValue = 0;
    for (int n = 0; n < kDiagParamCount; ++n) {
        TYClass_DiagParam* p = FindParam(n);
        if (!p) continue;
        // A parameter without a field counts as 0, the same as a field that holds 0.
        p->FParamValue = p->FFieldIndex >= 0 ? ADS.GetValueRealZero(p->FFieldIndex) : 0;
        FDaten.Param[std::size_t(n)] = p->CalcValue();
    }
    // Taken once all parameters are in, so that FRead has the analysis as the record gave it,
    // whatever is done to FDaten later.
    FRead = FDaten;
    // The log gets a heading only when both fields exist. It is not emptied here, so the headings
    // of successive records add up.
    if (FFieldIndex_SMPNAME >= 0 && FFieldIndex_NSMPDATE >= 0) {
        FProtokoll.append(QString());
        FProtokoll.append(ADS.GetValue(FFieldIndex_SMPNAME) + QStringLiteral(" / ") +
                          ADS.GetValue(FFieldIndex_NSMPDATE));
    }
}

void TYClass_DiagParams::GetProtokoll(QString& AText) const
{
    // The empty entry put before each heading becomes the blank line that sets the analyses apart.
    AText = FProtokoll.join(QStringLiteral("\r\n"));
}

QString TYClass_DiagParams::GetProtokoll() const
{
    QString text;
    GetProtokoll(text);
    return text;
}

void TYClass_DiagParams::GetUsedDatTypes(QStringList& AList) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_DiagParam* p = ParamAt(i);
        if (!p) continue;
        // WAS:CA gives the code WAS, listed once however many items share it. AList is not
        // cleared, so that codes of several lists can be gathered in it.
        const QString code = TextBefore(p->FieldName(), QLatin1Char(':'), false);
        if (!code.isEmpty() && !AList.contains(code)) AList.append(code);
    }
}

void TYClass_DiagParams::PVR_GetIonenBilanz(const TYClass_FieldDefs& AFieldDefs,
                                            const TYClass_Record& ARecord, QStringList* AProtokoll,
                                            double& AIBValue, quint8 APModus)
{
    // Has to come first: PrepareAnalysis is not given the record and depends on the values read
    // here.
    ReadValuesFromTableRecord(AFieldDefs, ARecord);
    PrepareAnalysis(AProtokoll, APModus, AIBValue, true);
}

double TYClass_DiagParams::PVR_CheckIonenBilanz(const TYClass_FieldDefs& AFieldDefs,
                                                const TYClass_Record& ARecord, QStringList* AProtokoll)
{
    // Preset so that this marker comes back if the evaluation leaves the value untouched.
    double value = kMissingMainCompound;
    PVR_GetIonenBilanz(AFieldDefs, ARecord, AProtokoll, value, 1);
    return value;
}
