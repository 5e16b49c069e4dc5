/*
 * Answers questions about a stored report definition: which settings its tree shows, which data
 * types, query fields and programme it uses, and how wide its columns become. The report type, and
 * for calculated reports the calculated type, choose which child is asked; a child that does not
 * match keeps its settings all the same. Initialising gives defaults to newly created items and
 * leaves stored ones alone. The type questions read the current properties on each call. Columns
 * must have their emptiness settled before the run-time widths are prepared.
 */
#include "graphics/reports/TYClass_Report.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objects/TY_QuarvoObject.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_ReportLayout)
QUARVO_ITEMS_IMPL(TYClass_ReportLayout)
QUARVO_CLASS_IMPL(TYClass_Report)
QUARVO_ITEMS_IMPL(TYClass_Report)
QUARVO_CLASS_IMPL(TYClass_ReportParams)
QUARVO_ITEMS_IMPL(TYClass_ReportParams)

namespace {

const QString kDataSequencePrefix = QStringLiteral(">DS:");

void AddReportTypeOnce(QStringList& AList, const QString& AText)
{
    if (!AText.isEmpty() && !AList.contains(AText)) AList << AText;
}

}  // namespace

// With a fixed width of 1000 and columns summing to 600, a column of 200 gives 333.33 and becomes
// 333; 1 out of 8 in a fixed width of 100 gives 12.5 and becomes 12. Multiplying as doubles avoids
// overflow of the 64-bit product.
qint32 ScaledReportColumnWidth(qint64 AFixedWidth, qint64 AColumnWidth, qint64 AColumnsSum)
{
    // Dividing by 0 would give infinity or NaN, which has no valid conversion to qint32.
    if (AColumnsSum == 0) return 0;
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return qint32(std::nearbyint(double(AFixedWidth) * double(AColumnWidth) / double(AColumnsSum)));
}

// ---- Layout -----------------------------------------------------------------------------------------

void TYClass_ReportLayout::InitProperties()
{
    inherited::InitProperties();
    // InitItems reports which items had to be created because the stored definition lacked them,
    // so a stored margin, even 0, is not overwritten by the default of 20.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetTopMargin(20);
    if (created.Created(2)) SetBottomMargin(20);
    if (created.Created(3)) SetLeftMargin(20);
    if (created.Created(4)) SetRightMargin(20);
}

QString TYClass_ReportLayout::GetUserClassName() const
{
    return GetResString(3167);
}

std::vector<TY_Quarvo*> TYClass_ReportLayout::TreeChildren() const
{
    const auto* report = dynamic_cast<const TYClass_Report*>(ParentQuarvo);
    if (!report) return {};
    // Both tests are needed: the calculated type is stored separately, so a basic report may still
    // carry the number of a calculated one.
    if (report->IsCalculated() && report->CalcReportType() == grfcrp_GrainMain)
        return {BackGround(), Boundaries()};
    return {BackGround(), Boundaries(), HorLines(), VerLines()};
}

void TYClass_ReportLayout::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

// ---- Report -----------------------------------------------------------------------------------------

void TYClass_Report::InitProperties()
{
    inherited::InitProperties();
    // The items must exist before the tests below read the type and the header. Item 2 found but
    // item 10 created marks a definition older than the header; in a brand-new one both are
    // created and the first test does not apply.
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Stored before the header existed: such reports had none.
    if (!created.Created(2) && created.Created(10)) ReportHeader()->SetDrawHeader(false);
    // The grain-size tables draw headers of their own.
    if (IsReportGrain()) ReportHeader()->SetDrawHeader(false);
}

QString TYClass_Report::GetUserClassName() const
{
    return GetResString(3220);
}

TGrfCalcReportType TYClass_Report::CalcReportType() const
{
    // The numbering runs without gaps from 0 to grfcrp_GrainFPre, so one upper comparison is
    // enough: 9 stays grfcrp_GrainFPre, 10 reads grfcrp_unknown. A type added after the last one
    // needs this limit moved, or it too reads as unknown.
    const quint8 type = quint8(StoredCalcReportType());
    return type <= grfcrp_GrainFPre ? TGrfCalcReportType(type) : grfcrp_unknown;
}

std::vector<TY_Quarvo*> TYClass_Report::TreeChildren() const
{
    // A plug-in table and a calculated report of unknown type reach the empty list at the end,
    // which also makes GetTreeViewUI_NodeHasChildren answer false.
    switch (ReportType()) {
    case grfrp_basic:
        return {ReportDataSource(), ReportColsDef(),      ReportHeader(),
                ReportTopFooter(),  ReportBottomFooter(), ReportLayout()};
    case grfrp_calculated:
        switch (CalcReportType()) {
        case grfcrp_ListCompare:
            return {ReportDataSource(), ListComparison(), ReportCols(), ReportHeader(), ReportLayout()};
        case grfcrp_Statistic:
            return {ReportDataSource(), ReportStat(),         ReportCols(),  ReportHeader(),
                    ReportTopFooter(),  ReportBottomFooter(), ReportLayout()};
        case grfcrp_Plausi:
            return {ReportDataSource(), PlausiCalculator(), ReportCols(), ReportHeader(), ReportLayout()};
        case grfcrp_YearStatistic: return {ReportDataSource(), ReportYearStat(), ReportLayout()};
        case grfcrp_Labor:
            return {ReportDataSource(), ReportLabor(), ReportCols(), ReportHeader(), ReportLayout()};
        case grfcrp_GrainF: return {ReportGrainConfigF(), ReportLayout()};
        case grfcrp_GrainA: return {ReportGrainConfigA(), ReportLayout()};
        case grfcrp_GrainMain: return {ReportGrainConfigMain(), ReportLayout()};
        case grfcrp_GrainFPre: return {ReportGrainConfigFPre(), ReportLayout()};
        case grfcrp_unknown: break;
        }
        break;
    case grfrp_plugin: break;
    }
    return {};
}

void TYClass_Report::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

bool TYClass_Report::IsReportGesamtStatistic() const
{
    return IsReportStatistic() && ReportStat()->MergeAllMFrameObjects();
}

bool TYClass_Report::IsLaborReportMultiAnalyses() const
{
    return IsLaborReport() && ReportLabor()->UseMultiAnalyses();
}

bool TYClass_Report::IsReportGrain() const
{
    if (!IsCalculated()) return false;
    const TGrfCalcReportType type = CalcReportType();
    return type == grfcrp_GrainF || type == grfcrp_GrainA || type == grfcrp_GrainMain ||
           type == grfcrp_GrainFPre;
}

bool TYClass_Report::IsMessReport() const
{
    return IsCalculated() || ReportDataSource()->HasMessReportDesc();
}

bool TYClass_Report::IsBasicMessReport() const
{
    return ReportType() == grfrp_basic && ReportDataSource()->HasMessReportDesc();
}

bool TYClass_Report::CanUseLayerSelections() const
{
    return ReportDataSource()->HasMessReportDesc();
}

bool TYClass_Report::IsReportQuery() const
{
    return ReportDataSource()->HasQueryReportDesc();
}

bool TYClass_Report::IsReportYOMQuery() const
{
    return ReportDataSource()->FullDataSource() == QLatin1String("->UTQREP");
}

bool TYClass_Report::IsSVDataReport() const
{
    const TYClass_ReportDataSource& source = *ReportDataSource();
    return ReportType() == grfrp_basic && !source.HasMessReportDesc() && !source.HasQueryReportDesc();
}

bool TYClass_Report::IsDataSequenceReport() const
{
    return ReportDataSource()->FullDataSource().startsWith(kDataSequencePrefix);
}

bool TYClass_Report::IsDataSequenceSummaryReport() const
{
    return ReportType() == grfrp_basic &&
           ReportDataSource()->FullDataSource().compare(QLatin1String("%DSSUMTAB"), Qt::CaseInsensitive) == 0;
}

bool TYClass_Report::IsDynamicMeasurementReport() const
{
    return ReportDataSource()->FullDataSource().startsWith(QLatin1String(">DYM:"));
}

bool TYClass_Report::HasFooters() const
{
    return ReportBottomFooter()->FooterLines()->Count() > 0 || ReportTopFooter()->FooterLines()->Count() > 0;
}

void TYClass_Report::GetReportDataSourceSequenceName(QString& AName) const
{
    AName.clear();
    if (!IsDataSequenceReport()) return;
    const QString source = ReportDataSource()->FullDataSource();
    // The prefix was already found at the start, so the cut falls right after its four characters:
    // ">DS:Pump" gives "Pump" and ">DS:" alone an empty name.
    const qsizetype at = source.indexOf(kDataSequencePrefix, 0, Qt::CaseInsensitive);
    if (at >= 0) AName = source.mid(at + kDataSequencePrefix.size());
}

void TYClass_Report::GetDataSequenceName(TYClass_QuarvoObject* AObject, const QString& AUnitSystem,
                                         QString& AName) const
{
    GetReportDataSourceSequenceName(AName);
    // Without an object, a name such as "$NAME$" is handed back untranslated.
    if (AObject && AName.startsWith(QLatin1Char('$')))
        AName = AObject->TRANSLATE_GeneralData(AName, 0, 0, AUnitSystem);
}

bool TYClass_Report::HasSelectedDataSource() const
{
    // The answer has a side effect: an empty source opens a message dialog, so call it where the
    // user may be interrupted.
    if (!ReportDataSource()->FullDataSource().isEmpty()) return true;
    ShowMessageDlgRes(3729, 3730, mtInformation);
    return false;
}

void TYClass_Report::GetUsedDatTypes(QStringList& AList) const
{
    // The data source adds its types for each kind of report. Grain-size, unknown and plug-in
    // reports add nothing beyond them.
    ReportDataSource()->GetUsedDatTypes(AList);
    switch (ReportType()) {
    case grfrp_basic: ReportCols()->GetUsedDatTypes(AList); break;
    case grfrp_calculated:
        switch (CalcReportType()) {
        case grfcrp_ListCompare: AddReportTypeOnce(AList, ListComparison()->Base()->DataType()); break;
        case grfcrp_Statistic: ReportStat()->AddUsedDataTypes(AList); break;
        case grfcrp_YearStatistic: ReportYearStat()->GetUsedDatTypes(AList); break;
        case grfcrp_Labor: ReportLabor()->GetUsedDatTypes(AList); break;
        case grfcrp_Plausi: {
            // Both the formula and the message text of a rule are scanned, because either may
            // refer to a data type the other does not mention.
            const TYClass_Plausibilities& rules = *PlausiCalculator()->Plausibilities();
            for (int i = 0; i < rules.Count(); ++i)
                if (const TYClass_Plausibility* rule = rules.Plausibility(i)) {
                    AddUsedDataTypeCodes(rule->Formula(), AList);
                    AddUsedDataTypeCodes(rule->MessageMacro(), AList);
                }
            break;
        }
        default: break;
        }
        break;
    case grfrp_plugin: break;
    }
}

void TYClass_Report::AddQueryFieldNames(QStringList& AList) const
{
    auto addColumns = [this, &AList] { ReportCols()->AddQueryFieldNames(AList); };
    // The two conditions exclude each other, a statistic report being calculated, so the columns
    // are asked at most once. The selection of the data source is added whatever the type.
    if (ReportType() == grfrp_basic) addColumns();
    if (IsReportStatistic()) {
        addColumns();
        ReportStat()->AddQueryFieldNames(AList);
    }
    AddDollarMacrosUpper(ReportDataSource()->TableSelection()->ExpressionMacro(), AList);
}

bool TYClass_Report::GetMesProgram(QString& ADatType, QString& AMesProgName, bool& AWithDatTypeSelect) const
{
    // Set before the branches so that each return leaves it defined. ADatType and AMesProgName
    // stay as passed in when the report has no programme, so callers must go by the result.
    AWithDatTypeSelect = false;
    if (IsLaborReport()) {
        AWithDatTypeSelect = true;
        return ReportLabor()->GetMesProgram(ADatType, AMesProgName);
    }
    if (IsListComparison()) return ListComparison()->Base()->GetMesProgram(ADatType, AMesProgName);
    if (IsReportStatistic()) {
        AWithDatTypeSelect = true;
        return ReportStat()->GetMesProgram(ADatType, AMesProgName);
    }
    return false;
}

bool TYClass_Report::SetMesProgram(const QString& ADatType, const QString& AMesProgName)
{
    // The values it has already: no change, so that nothing recomputes.
    QString dataType, programme;
    bool withDataType = false;
    // The result can be ignored: without a programme both strings stay empty, and the function
    // ends with false whichever way the comparison goes.
    GetMesProgram(dataType, programme, withDataType);
    // For a list comparison a different data type alone is no change, since its branch below
    // stores just the programme.
    if (programme == AMesProgName && (IsListComparison() || dataType == ADatType)) return false;
    if (IsLaborReport()) return ReportLabor()->SetMesProgram(ADatType, AMesProgName);
    if (IsListComparison()) {
        ListComparison()->Base()->SetParameterSource(AMesProgName);
        return true;
    }
    if (IsReportStatistic()) return ReportStat()->SetMesProgram(ADatType, AMesProgName);
    return false;
}

void TYClass_Report::PrepareColWide()
{
    TYClass_ReportCols& columns = *ReportCols();
    const TYClass_ReportColsDef& definition = *ReportColsDef();
    const bool fixed = definition.UseReportWidthFixed();
    // Zero asks for the sum over the whole collection, leaving out columns marked empty, so the
    // marks must be current before this call.
    const qint64 sum = fixed ? columns.GetSumColWidth(0) : 0;
    for (int i = 0; i < columns.Count(); ++i) {
        TYClass_ReportCol* column = columns.ColumnAt(i);
        if (!column) continue;
        TYClass_ReportColParams& params = *column->ColParams();
        // With widths 100, 200 and an empty column of 300, a fixed width of 600 is shared over 300
        // and gives 200 and 400. Rounding is per column, so three equal columns in 100 get 33 each
        // and total 99.
        params.ColumnWidthDynamic =
            fixed ? ScaledReportColumnWidth(definition.ReportWidthFixed(), params.ColumnWidth(), sum)
                  : params.ColumnWidth();
    }
}

void TYClass_Report::RefreshStatisticNodes()
{
    ReportStat()->TreeViewUI_RefreshChildNodes(true);
}

bool TYClass_Report::StatisticOverTableOrQuery() const
{
    return ReportDataSource()->IsReportBaseAndQueryStatistic();
}

// ---- Parameters -------------------------------------------------------------------------------------

void TYClass_ReportParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ReportParams::GetUserClassName() const
{
    return GetResString(2494);
}

void TYClass_ReportParams::LoadSgnSymTabs(const QString& ADescriptor)
{
    // These parts are loaded whatever the report type, so a later change of type finds their
    // libraries in place.
    TYClass_Report& report = *Report();
    report.ReportCols()->LoadSgnSymTabs(ADescriptor);
    LoadReportSignLibrary(*report.ReportLayout()->BackGround(), ADescriptor);
    LoadReportSignLibrary(*report.ReportHeader()->Design()->GetSign(), ADescriptor);
    report.ReportLabor()->LaborLines()->LoadSgnSymTabs(ADescriptor);
}
