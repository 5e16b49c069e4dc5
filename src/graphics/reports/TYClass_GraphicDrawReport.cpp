/*
 * Holds a report as lines of cells ready for drawing, fills them from a grid, year statistics or
 * grain analyses, and gives the lines their sizes. The filling methods append to `Lines()`, while
 * the column defaults supply width, font and visibility for cells without a design of their own.
 * Footers and row numbers are worked into the existing lines, so the lines have to be there first.
 * `CalculateHeaderHeight` and `CalculateSizeOfLine` then store heights that depend on the current
 * column defaults and have to be worked out again when these change. The content methods at the
 * end read the cell texts back and change nothing.
 */
#include "graphics/reports/TYClass_GraphicDrawReport.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"
#include "graphics/grainsize/TYClass_GrainAlluviumAnalysis.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainFilterAnalysis.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/reports/TQuarvoReportTextMeasurer.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QRegularExpression>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_GraphicDrawReport)
QUARVO_ITEMS_IMPL(TYClass_GraphicDrawReport)

namespace {

// The width of a cell that has none of its own and stands in a column without a default.
constexpr qint32 kDefaultCellWide = 400;

// A cell stores its width in 16 bits. Without the limit 70000 would wrap round to 4464; here it
// becomes 65535, and a negative sum becomes 0. `GetCellWide` takes 0 as "no width of its own" and
// goes on to the column.
quint16 CellWideOf(qint64 Width)
{
    return quint16(std::clamp<qint64>(Width, 0, 65535));
}

// Carries one grid cell over into a report cell. `WideWidth` matters for `rpct_SimpleBottomWide`
// alone, whose cell spans the report.
void CopyGridCell(const TQuarvoReportGridCell& In, TYClass_YReportCell& Out, qint64 WideWidth)
{
    Out.SetCellType(In.CellType);
    Out.SetCellText(In.CellText);
    Out.SetCellDocumentName(In.CellDocumentName);
    // A design is made just where the grid has one, because its mere presence changes the
    // measuring: `CalculateSizeOfLine` then takes the design's font instead of the column's. The
    // width for a wide cell is set after this assignment, which could otherwise overwrite it.
    if (In.CellDesign) Out.CellDesignNeeded()->AssignClass(&In.CellDesign->Design());
    if (In.GLLinkParams) Out.GLLinkParamsNeeded()->AssignClass(&In.GLLinkParams->Params());
    if (In.CellType == rpct_SimpleBottomWide) Out.CellDesignNeeded()->SetCellWide(CellWideOf(WideWidth));
    Out.HasTrueLink = In.HasTrueLink;
    Out.TrueLinkColor = In.TrueLinkColor;
    Out.LaborCellFlag = In.LaborCellFlag;
    Out.RepeatDynCaption = In.RepeatDynCaption;
}

}  // namespace

void TYClass_GraphicDrawReport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GraphicDrawReport::InitRuntime()
{
    inherited::InitRuntime();
    HeaderHeight1 = 0;
    HeaderHeight2 = 0;
}

// Takes the calculated header heights along when a drawn report is assigned. A source of another
// class leaves the heights here as they are.
void TYClass_GraphicDrawReport::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* other = QuarvoCast<TYClass_GraphicDrawReport>(Source)) {
        HeaderHeight1 = other->HeaderHeight1;
        HeaderHeight2 = other->HeaderHeight2;
    }
}

// An index outside the lines gives null instead of an error, and callers such as `GetCell` and
// `CalculateSizeOfLine` rely on that.
TYClass_YReportLine* TYClass_GraphicDrawReport::LineAt(int Index) const
{
    return Index >= 0 && Index < Lines()->Count() ? Lines()->LineAt(Index) : nullptr;
}

TYClass_YReportColumnDefault* TYClass_GraphicDrawReport::GetColumnDefault(int AColumn) const
{
    return AColumn >= 0 && AColumn < ColumnDefaults()->Count() ? ColumnDefaults()->DefaultAt(AColumn)
                                                               : nullptr;
}

// A column without a default counts as shown, so cells beyond the known columns are still
// measured, with the fallback width.
bool TYClass_GraphicDrawReport::IsColumnShown(int AColumn) const
{
    const TYClass_YReportColumnDefault* def = GetColumnDefault(AColumn);
    return !def || !def->ColParams()->IsEmptyColumn;
}

// The cell's own width comes first, then the column's dynamic width, then 400. `ACell` may be
// null, which asks for the width of the column.
qint32 TYClass_GraphicDrawReport::GetCellWide(int AColumn, const TYClass_YReportCell* ACell) const
{
    if (ACell)
        if (const TYClass_GraphicCellDesign* design = ACell->CellDesign(); design && design->CellWide() != 0)
            return design->CellWide();
    if (const TYClass_YReportColumnDefault* def = GetColumnDefault(AColumn))
        return def->ColParams()->ColumnWidthDynamic;
    return kDefaultCellWide;
}

quint8 TYClass_GraphicDrawReport::GetCellFormat(int AColumn) const
{
    const TYClass_YReportColumnDefault* def = GetColumnDefault(AColumn);
    return def ? def->ColParams()->CellTextFormat() : 0;
}

// `AColumn` counts the cells the line really holds. Because `GenerateFromYReport` leaves out
// `rpct_Null` cells, this can differ from the column in the grid.
TYClass_YReportCell* TYClass_GraphicDrawReport::GetCell(int AColumn, int ARow) const
{
    const TYClass_YReportLine* line = LineAt(ARow);
    if (!line || AColumn < 0 || AColumn >= line->Cells()->Count()) return nullptr;
    return line->Cells()->CellAt(AColumn);
}

QString TYClass_GraphicDrawReport::GetCellText(int AColumn, int ARow) const
{
    const TYClass_YReportCell* cell = GetCell(AColumn, ARow);
    return cell ? cell->CellText() : QString();
}

// Columns marked empty take no space: widths of 201 (empty) and 300 give 300.
qint64 TYClass_GraphicDrawReport::SumColumnWidthDynamic() const
{
    qint64 sum = 0;
    for (int i = 0; i < ColumnDefaults()->Count(); ++i)
        if (const TYClass_YReportColumnDefault* def = ColumnDefaults()->DefaultAt(i))
            if (!def->ColParams()->IsEmptyColumn) sum += def->ColParams()->ColumnWidthDynamic;
    return sum;
}

// Rebuilds the defaults from the columns but keeps a column shown if it was shown before, even
// when `AColumns` now marks it empty. Columns are matched by position.
void TYClass_GraphicDrawReport::RefreshColumnDefaults(const TYClass_ReportCols& AColumns)
{
    // Has to be gathered before `FreeAll`, which removes the defaults it is read from. It is empty
    // on the first call, so the marks of `AColumns` then hold unchanged.
    std::vector<bool> wasEmpty;
    for (int i = 0; i < ColumnDefaults()->Count(); ++i) {
        const TYClass_YReportColumnDefault* def = ColumnDefaults()->DefaultAt(i);
        wasEmpty.push_back(def && def->ColParams()->IsEmptyColumn);
    }
    ColumnDefaults()->FreeAll();
    for (int i = 0; i < AColumns.Count(); ++i) {
        const TYClass_ReportCol* column = AColumns.ColumnAt(i);
        auto* def = ColumnDefaults()->AddClassToCollection<TYClass_YReportColumnDefault>();
        // The default has already been added at this point, so a missing column leaves a plain
        // default in its place and the later positions still match.
        if (!column || !def) continue;
        def->ColParams()->AssignClass(column->ColParams());
        def->Font()->AssignClass(column->Font());
        // With old marks {shown, empty} and three new columns, the first is forced to shown, while
        // the second and third follow `AColumns`.
        if (size_t(i) < wasEmpty.size() && !wasEmpty[size_t(i)]) def->ColParams()->IsEmptyColumn = false;
    }
    // Cells that span the report carry the total width as a number of their own, so they must be
    // brought up to date when the column widths change. They are looked for in the first cell of a
    // line.
    const quint16 wide = CellWideOf(AColumns.GetSumColWidthDynamic(0));
    for (int r = 0; r < Lines()->Count(); ++r) {
        TYClass_YReportLine* line = Lines()->LineAt(r);
        if (!line || line->Cells()->Count() == 0) continue;
        TYClass_YReportCell* first = line->Cells()->CellAt(0);
        if (first && first->CellType() == rpct_SimpleBottomWide) first->CellDesignNeeded()->SetCellWide(wide);
    }
}

void TYClass_GraphicDrawReport::RefreshHeader(const TYClass_YReportHeader& AHeader)
{
    Header()->AssignClass(&AHeader);
}

// Appends one line for each grid row and does not clear what `Lines()` already holds; for a fresh
// report call it on a new object.
void TYClass_GraphicDrawReport::GenerateFromYReport(const TQuarvoReportGrid& AGrid,
                                                    const TYClass_ReportCols& AColumns,
                                                    const TYClass_YReportHeader& AHeader)
{
    RefreshColumnDefaults(AColumns);
    RefreshHeader(AHeader);
    const qint64 wide = AColumns.GetSumColWidthDynamic(0);
    const int lineCount = AGrid.LineCount();
    for (int r = 0; r < lineCount; ++r) {
        // Added even if the row turns out to have nothing but null cells, so the new lines keep
        // the order and number of the grid rows. A line without cells gets the height 0.
        TYClass_YReportLine* line = Lines()->AddLine();
        for (int c = 0; c < AGrid.ColumnCount(); ++c) {
            const TQuarvoReportGridCell* in = AGrid.GetCell(c, r);
            if (!in || in->CellType == rpct_Null) continue;
            CopyGridCell(*in, *line->Cells()->AddCell(), wide);
        }
    }
}

// Writes four lines for each record: month names, monthly values, captions and results. Their
// cells carry their own widths, and the four lines end at the same right edge: 13 cells of w in
// the first two, and w + 3 x 2w + 2 x (w + 2w) = 13w in the others.
void TYClass_GraphicDrawReport::GenerateFromReportYearStat(const TYClass_Table& ATable,
                                                           const TYClass_ReportYearStat& AYearStat)
{
    // The lines bring their own captions, so the column header is switched off for the whole drawn
    // report.
    Header()->SetDrawHeader(false);
    const TYClass_ReportYearStatConfig& config = *AYearStat.Config();
    const quint16 w = config.BasicCellWide();
    const quint16 w2 = CellWideOf(qint64(w) * 2);
    const int decimals = config.Decimals();
    const TQuarvoFormatSettings& settings = QuarvoFormatSettings();
    // The font is assigned first and the alignment set after it, since assigning the font could
    // replace the alignment.
    const auto cell = [&](TYClass_YReportLine& Line, quint16 Width, const QString& Text, quint8 HorAlign,
                          TYReportCellType Type = rpct_Simple) {
        TYClass_YReportCell* c = Line.Cells()->AddDesignCell(Width, Text, HorAlign);
        c->SetCellType(Type);
        c->CellDesign()->Font()->AssignClass(config.Font());
        c->CellDesign()->Font()->SetSpecialHorAlign(HorAlign);
        c->CellDesign()->Font()->SetSpecialVerAlign(0);
    };
    // Text that is not a number is shown as it stands, and an empty text stays empty instead of
    // turning into 0.
    const auto number = [&](const QString& Text) {
        bool ok = false;
        const double value = Text.toDouble(&ok);
        return Text.isEmpty() || !ok ? Text : FloatToStrFixedPoint(decimals, value);
    };
    // A text with an "x" in it is kept as it stands and not read as a date; an empty one stays
    // empty.
    const auto date = [&](const TYClass_Record& Record, int Field) {
        const QString text = Record.GetValue(Field);
        if (text.isEmpty() || text.contains(QLatin1Char('x'), Qt::CaseInsensitive)) return text;
        // The year statistics give their dates as day numbers; a date text
        // is read as one.
        bool serial = false;
        const double days = text.toDouble(&serial);
        return FormatDateTimeByPattern(settings.ShortDateFormat, serial ? days : Record.GetValueDate(Field),
                                       settings);
    };
    const QString year = GetResString(3496);
    const QString sampleDate = GetResString(1944);
    // Months count from 1. With a start month of 11, i = 0 gives index 10 and i = 2 gives 12 % 12
    // = 0, the first month of the list. A value below 1 would give an index outside the names.
    const int startMonth = AYearStat.StartMonth();
    for (int r = 0; r < ATable.RecordCount(); ++r) {
        const TYClass_Record* record = ATable.GetRecord(r);
        if (!record) continue;
        TYClass_YReportLine& months = *Lines()->AddLine();
        cell(months, w, year, 1);
        for (int i = 0; i < 12; ++i)
            cell(months, w, settings.ShortMonthNames[size_t((startMonth - 1 + i) % 12)], 1);

        TYClass_YReportLine& values = *Lines()->AddLine();
        // The year cell is left open downwards and the two empty cells below it continue it. The
        // one in the results line is of the plain type and closes the joined cell.
        cell(values, w, record->GetValue(YearStatColumn::Year), 0, rpct_SimpleLeft);
        for (int f = 1; f <= 12; ++f)
            cell(values, w, number(record->GetValue(f)), 1);

        TYClass_YReportLine& captions = *Lines()->AddLine();
        cell(captions, w, QString(), 0, rpct_SimpleLeft);
        cell(captions, w2, config.Half1Caption(), 1);
        cell(captions, w2, config.Half2Caption(), 1);
        cell(captions, w2, year, 1);
        const auto minCaptions = [&] {
            cell(captions, w, config.MinCaption(), 1);
            cell(captions, w2, sampleDate, 1);
        };
        const auto maxCaptions = [&] {
            cell(captions, w, config.MaxCaption(), 1);
            cell(captions, w2, sampleDate, 1);
        };
        // The same switch is read again for the results below. Both places must keep the same
        // order, or the captions would stand over the wrong values.
        if (config.SwitchMinMax()) {
            maxCaptions();
            minCaptions();
        } else {
            minCaptions();
            maxCaptions();
        }

        TYClass_YReportLine& results = *Lines()->AddLine();
        cell(results, w, QString(), 0);
        for (int f : {YearStatColumn::FirstHalf, YearStatColumn::SecondHalf, YearStatColumn::Mean})
            cell(results, w2, number(record->GetValue(f)), 1);
        // The date cell is twice as wide as the value cell, matching the widths of the captions
        // above.
        const auto minValues = [&] {
            cell(results, w, number(record->GetValue(YearStatColumn::Min)), 0);
            cell(results, w2, date(*record, YearStatColumn::MinDate), 1);
        };
        const auto maxValues = [&] {
            cell(results, w, number(record->GetValue(YearStatColumn::Max)), 0);
            cell(results, w2, date(*record, YearStatColumn::MaxDate), 1);
        };
        if (config.SwitchMinMax()) {
            maxValues();
            minValues();
        } else {
            minValues();
            maxValues();
        }
    }
}

namespace {

// A cell text read as a number, with a comma or a point as the separator.
bool FooterNumber(const QString& Text, double& Value)
{
    // "12,5" is read as 12.5. A text with both separators, such as "1.234,5", becomes "1.234.5"
    // and is refused, as are empty texts.
    bool ok = false;
    Value = QString(Text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

QString FooterValueText(double Value, int Decimals)
{
    // Zero decimals do not round to a whole number: the value is then written in its general form,
    // and just the decimal point is exchanged for the local separator.
    if (Decimals > 0) return FloatToStrFixedLocal(Decimals, Value);
    QString text = FloatToStrGeneralPoint(Value);
    return text.replace(QLatin1Char('.'), QuarvoFormatSettings().DecimalSeparator);
}

// The position of the probability among the six tabulated ones, or -1.
int AlphaIndex(double Probability)
{
    // Compared with a small tolerance, since a stored probability need not match the constant bit
    // for bit. 0.975 gives 3, and 0.96 gives -1.
    const double levels[] = {0.85, 0.90, 0.95, 0.975, 0.98, 0.99};
    for (int i = 0; i < 6; ++i)
        if (std::abs(Probability - levels[i]) < 1e-9) return i;
    return -1;
}

// The statistic of the footer line's kind, false for a text line.
bool FooterValue(const TYClass_ReportFooterLine& ALine, const TSummaryStatisticResults& R, double& AValue)
{
    // Chooses between two sets of results, the plain ones and those for the confidence interval.
    // The choice applies to the tabulated values as well.
    const bool conf = ALine.UseConfidenceInterval();
    const int alpha = AlphaIndex(ALine.Probability_Alpha());
    // A probability that is not among the six gives the value 0, not an empty cell.
    const auto tabulated = [&](const TAlphaResults& Plain, const TAlphaResults& Confidence) {
        return alpha < 0 ? 0.0 : double(conf ? Confidence[size_t(alpha)] : Plain[size_t(alpha)]);
    };
    switch (ALine.LineType()) {
    case trfoolt_text: return false;
    case trfoolt_count: AValue = conf ? R.ResConf_Count : R.Res_Count; break;
    case trfoolt_min: AValue = conf ? R.ResConf_Min : R.Res_Min; break;
    case trfoolt_max: AValue = conf ? R.ResConf_Max : R.Res_Max; break;
    case trfoolt_sum: AValue = conf ? R.ResConf_Sum : R.Res_Sum; break;
    case trfoolt_mean: AValue = conf ? R.ResConf_Mean : R.Res_Mean; break;
    case trfoolt_median: AValue = conf ? R.ResConf_Median : R.Res_Median; break;
    case trfoolt_stddev: AValue = conf ? R.ResConf_StdDev : R.Res_StdDev; break;
    case trfoolt_variance: AValue = conf ? R.ResConf_Variance : R.Res_Variance; break;
    case trfoolt_varianceCoefficient:
        AValue = conf ? R.ResConf_VarianceCoefficient : R.Res_VarianceCoefficient;
        break;
    case trfoolt_PAlpha: AValue = tabulated(R.Res_PAlpha, R.ResConf_PAlpha); break;
    case trfoolt_CoefficientYg: AValue = tabulated(R.Res_Yg, R.ResConf_Yg); break;
    case trfoolt_NumberX: AValue = tabulated(R.Res_GroundX, R.ResConf_GroundX); break;
    }
    return true;
}

}  // namespace

// Takes the lines out, calculates the footer lines for each group and puts everything back with
// the footers below their group, or above it when `AsFooter` is false. The columns are not const
// because their value lists and results serve as working space.
void TYClass_GraphicDrawReport::AddFooter(const TYClass_ReportFooter& AFooter, TYClass_ReportCols& AColumns,
                                          bool AsFooter)
{
    const TYClass_ReportFooterLines& footerLines = *AFooter.FooterLines();
    // Leaves before a line is taken out, so a report without footer lines is not touched.
    if (footerLines.Count() == 0) return;
    TYClass_YReportLines& lines = *Lines();
    std::vector<QuarvoPtr<TY_Object>> old;
    // The lines are owned here while the report's own list is empty. They are taken from the end,
    // which spares shifting the rest, and then turned round: A, B, C come out as C, B, A.
    old.reserve(size_t(lines.Count()));
    while (lines.Count() > 0)
        old.push_back(lines.AtDelete(lines.Count() - 1));
    std::reverse(old.begin(), old.end());
    // Valid until the line is moved into `built`; after that the pointer at this index is null.
    const auto lineAt = [&](size_t Index) { return static_cast<TYClass_YReportLine*>(old[Index].get()); };
    // A line may have fewer cells than there are columns, and a missing cell counts as empty.
    const auto cellText = [&](size_t Index, int Column) {
        const TYClass_YReportCells& cells = *lineAt(Index)->Cells();
        return Column < cells.Count() ? cells.CellAt(Column)->CellText() : QString();
    };

    // The footer lines of one group, made as separate lines.
    const auto makeFooter = [&](size_t First, size_t Last) {
        // `First` and `Last` both belong to the group. The function only reads the lines, so it
        // has to run before they are moved.
        std::vector<QuarvoPtr<TY_Object>> made;
        AColumns.PrepareFootersCalculation();
        // The destructor releases the columns' working data on leaving, also when an exception
        // ends the calculation. Each group prepares anew, so no values of the group before remain
        // in its sums.
        struct TRelease {
            TYClass_ReportCols& Columns;
            ~TRelease() { Columns.ReleaseFootersCalculation(); }
        } release{AColumns};
        // With text lines alone there is nothing to calculate, and the cells need not be read.
        if (footerLines.HasStatisticLines()) {
            for (size_t r = First; r <= Last; ++r) {
                const TYClass_YReportCells& cells = *lineAt(r)->Cells();
                // Cells are matched to columns by position, and the shorter of the two ends the
                // loop.
                for (int c = 0; c < cells.Count() && c < AColumns.Count(); ++c) {
                    TYClass_ReportCol* column = AColumns.ColumnAt(c);
                    double value = 0;
                    // Cells that are not numbers are left out instead of counted as 0, so they
                    // affect neither the count nor the mean.
                    if (column->ColParams()->UseInFooter() &&
                        FooterNumber(cells.CellAt(c)->CellText(), value))
                        column->ColumnValues.push_back(value);
                }
            }
            for (int c = 0; c < AColumns.Count(); ++c) {
                TYClass_ReportCol* column = AColumns.ColumnAt(c);
                if (column->ColParams()->UseInFooter() && column->SumStatisticResults)
                    CalculateSummaryStatistic(column->ColumnValues, *column->SumStatisticResults);
            }
        }
        for (int f = 0; f < footerLines.Count(); ++f) {
            const TYClass_ReportFooterLine& footer = *footerLines.LineAt(f);
            auto line = TY_Quarvo::CreateRoot<TYClass_YReportLine>();
            // Sizing the line later leaves this mark alone, so a footer line stays recognisable
            // after a new layout.
            line->IsFooterLine = true;
            TYClass_YReportCells& cells = *line->Cells();
            if (footer.LineType() == trfoolt_text) {
                // A text line is one cell as wide as the report.
                cells.AddDesignCell(CellWideOf(AColumns.GetSumColWidthDynamic(0)), footer.FooterLineName());
            } else {
                // The first `CellJoin` columns share one cell for the name. With 5 columns and a
                // join of 2 the line has 4 cells: the name and three values. A join of 0 shows no
                // name, and one above the column count is cut to it.
                const int join = std::min<int>(footer.CellJoin(), AColumns.Count());
                if (join > 0)
                    cells.AddDesignCell(CellWideOf(AColumns.GetSumColWidthDynamic(join)),
                                        footer.FooterLineName());
                for (int c = join; c < AColumns.Count(); ++c) {
                    const TYClass_ReportCol* column = AColumns.ColumnAt(c);
                    QString text;
                    double value = 0;
                    const TSummaryStatisticResults* results = column->SumStatisticResults.get();
                    // The cell stays blank when the column takes no part, its calculation failed
                    // or its group held no number; a 0 there would look like a result.
                    if (column->ColParams()->UseInFooter() && results && !results->HasException &&
                        !column->ColumnValues.empty() && FooterValue(footer, *results, value))
                        text = FooterValueText(value, footer.Decimals());
                    // A blank cell is still added to hold its place. The width is given explicitly
                    // because joined columns shift the positions: with a join of 2, column 2 is
                    // cell 1 and would otherwise get the width of column 1.
                    cells.AddDesignCell(CellWideOf(column->ColParams()->ColumnWidthDynamic), text);
                }
            }
            for (int c = 0; c < cells.Count(); ++c)
                cells.CellAt(c)->CellDesign()->Font()->AssignClass(footer.Font());
            made.push_back(QuarvoPtr<TY_Object>(line.release()));
        }
        return made;
    };

    // A group column outside the columns switches grouping off, and the whole report is then
    // treated as one group.
    const int groupColumn = AFooter.GroupColumn();
    const bool grouped = AFooter.GroupRecords() && groupColumn >= 0 && groupColumn < AColumns.Count();
    std::vector<QuarvoPtr<TY_Object>> built;
    built.reserve(old.size() + size_t(footerLines.Count()));
    // The footer is made first, while `old` still holds the group's lines; moving them earlier
    // would leave `makeFooter` with null pointers.
    const auto emitGroup = [&](size_t First, size_t Last) {
        std::vector<QuarvoPtr<TY_Object>> footer = makeFooter(First, Last);
        if (AsFooter) {
            // The group's last line closes its joined cells above the footer.
            TYClass_YReportCells& cells = *lineAt(Last)->Cells();
            // Otherwise a cell left open downwards would run on into the footer line.
            for (int c = 0; c < cells.Count(); ++c)
                cells.CellAt(c)->SetCellType(ClosedCellType(cells.CellAt(c)->CellType()));
            for (size_t r = First; r <= Last; ++r)
                built.push_back(std::move(old[r]));
            for (auto& line : footer)
                built.push_back(std::move(line));
        } else {
            for (auto& line : footer)
                built.push_back(std::move(line));
            for (size_t r = First; r <= Last; ++r)
                built.push_back(std::move(old[r]));
        }
    };
    if (!grouped) {
        // A report without lines gets no footer, and the check also keeps size() - 1 from wrapping
        // round at 0.
        if (!old.empty()) emitGroup(0, old.size() - 1);
    } else {
        size_t r = 0;
        while (r < old.size()) {
            // Lines that are not data, such as earlier footers, keep their place and end the group
            // before them.
            if (!lineAt(r)->IsDataLine()) {
                built.push_back(std::move(old[r]));
                ++r;
                continue;
            }
            const QString key = cellText(r, groupColumn);
            size_t last = r;
            while (last + 1 < old.size() && lineAt(last + 1)->IsDataLine()) {
                // An empty group cell belongs to the group above it. The texts "A", "", "A", "B"
                // give one group of three lines and one of a single line. Equal texts that are not
                // next to each other form separate groups.
                const QString text = cellText(last + 1, groupColumn);
                if (!text.isEmpty() && text != key) break;
                ++last;
            }
            emitGroup(r, last);
            r = last + 1;
        }
    }
    // Everything goes back in one step; until then `Lines()` is empty.
    lines.AtInsertMany(0, std::move(built));
}

// Appends a table of five columns, one line for each sieve, and ends it with a page break. The
// sieve report and the preliminary one share it and differ in the analysis they pass.
void TYClass_GraphicDrawReport::AddSieveLines(const TYClass_GrainFilterAnalysis& AFilter,
                                              const TYClass_ReportGrainConfigF& AConfig)
{
    Header()->SetDrawHeader(false);
    const quint16 w = AConfig.BasicCellWide();
    const auto cell = [&](TYClass_YReportLine& Line, const QString& Text, bool IsHeader) {
        TYClass_YReportCell* c = Line.Cells()->AddDesignCell(w, Text, 1);
        TYClass_GraphicCellDesign& design = *c->CellDesign();
        // As in the year statistics, the font is assigned before the alignment is set on it.
        design.Font()->AssignClass(IsHeader ? AConfig.FontHeader() : AConfig.Font());
        design.Font()->SetSpecialHorAlign(1);
        design.Font()->SetSpecialVerAlign(0);
        if (IsHeader) {
            design.BackGround()->GetSign()->AssignClass(AConfig.BackGround());
            design.BackGround()->GetOutLine()->SetStyle(0);
        }
    };
    // The five headings stand over the five values written below, so the two lists have to be
    // changed together.
    if (AConfig.DrawHeader()) {
        TYClass_YReportLine& header = *Lines()->AddLine();
        for (const QString& text :
             {AConfig.Row1(), AConfig.Row2(), AConfig.Row3(), AConfig.Row4(), AConfig.Row5()})
            cell(header, text, true);
    }
    const int count = AFilter.FilterCount();
    for (int i = 0; i < count; ++i) {
        const TYClass_GrainFilter& sieve = *AFilter.FilterAt(i);
        TYClass_YReportLine& line = *Lines()->AddLine();
        // The pan below the last sieve is named by the sieve above it.
        const QString diameter =
            count >= 3 && i == count - 1
                ? QStringLiteral("< ") + FloatToStrGeneralLocal(AFilter.FilterAt(i - 1)->Diameter())
                : FloatToStrGeneralLocal(sieve.Diameter());
        // With diameters 2 and 0.063 followed by a pan, the last line reads "< 0.063" in the local
        // number form. With fewer than three entries each line shows its own diameter.
        cell(line, diameter, false);
        cell(line, FloatToStrGeneralLocal(sieve.Remainder()), false);
        cell(line, FloatToStrFixedLocal(2, sieve.RemainderPercent()), false);
        cell(line, FloatToStrFixedLocal(2, sieve.PassPercent()), false);
        cell(line, FloatToStrFixedLocal(2, sieve.PassPercentAll()), false);
    }
    // The next table starts on a new page. If none follows, the layout opens no empty page for a
    // break at the end.
    Lines()->AddNewPageCommand();
}

void TYClass_GraphicDrawReport::AddToGrainFReport(const TYClass_GrainMain& AAnalysis,
                                                  const TYClass_ReportGrainConfigF& AConfig)
{
    // An analysis of another kind adds nothing, not even a page break, and leaves the header
    // setting alone.
    if (AAnalysis.AnalysisType() != an_Filter && AAnalysis.AnalysisType() != an_Combined) return;
    AddSieveLines(*AAnalysis.FilterAnalysis(), AConfig);
}

void TYClass_GraphicDrawReport::AddToGrainFPreReport(const TYClass_GrainMain& AAnalysis,
                                                     const TYClass_ReportGrainConfigF& AConfig)
{
    // Accepts the same two kinds of analysis as the main sieve report but reads the preliminary
    // sieving.
    if (AAnalysis.AnalysisType() != an_Filter && AAnalysis.AnalysisType() != an_Combined) return;
    AddSieveLines(*AAnalysis.PreFilterAnalysis(), AConfig);
}

void TYClass_GraphicDrawReport::AddToGrainAReport(const TYClass_GrainMain& AAnalysis,
                                                  const TYClass_ReportGrainConfigA& AConfig)
{
    // Returns before the header is switched off, so an unsuitable analysis leaves the report
    // unchanged.
    if (AAnalysis.AnalysisType() != an_Areometer && AAnalysis.AnalysisType() != an_Combined) return;
    Header()->SetDrawHeader(false);
    const TYClass_GrainAlluviumAnalysis& alluvium = *AAnalysis.AlluviumAnalysis();
    const quint16 w = AConfig.BasicCellWide();
    const auto cell = [&](TYClass_YReportLine& Line, const QString& Text, bool IsHeader) {
        TYClass_YReportCell* c = Line.Cells()->AddDesignCell(w, Text, 1);
        TYClass_GraphicCellDesign& design = *c->CellDesign();
        design.Font()->AssignClass(IsHeader ? AConfig.FontHeader() : AConfig.Font());
        design.Font()->SetSpecialHorAlign(1);
        design.Font()->SetSpecialVerAlign(0);
        if (IsHeader) {
            design.BackGround()->GetSign()->AssignClass(AConfig.BackGround());
            design.BackGround()->GetOutLine()->SetStyle(0);
        }
    };
    // Eight headings for the eight cells of a reading; the order here and below must agree.
    if (AConfig.DrawHeader()) {
        TYClass_YReportLine& header = *Lines()->AddLine();
        for (const QString& text : {AConfig.Row1(), AConfig.Row2(), AConfig.Row3(), AConfig.Row4(),
                                    AConfig.Row5(), AConfig.Row6(), AConfig.Row7(), AConfig.Row8()})
            cell(header, text, true);
    }
    const TYClass_GrainConfAreometer* areometer = alluvium.Areometer();
    // Without an areometer the correction is 0, and the corrected reading equals the one read.
    const double fullCorrection = areometer ? areometer->FullKorr() : 0;
    for (int i = 0; i < alluvium.ReadingCount(); ++i) {
        const TYClass_GrainAreometer& reading = *alluvium.ReadingAt(i);
        TYClass_YReportLine& line = *Lines()->AddLine();
        // Rounded to whole seconds: a time of day in days is seldom exact.
        const qint64 seconds = std::llround((reading.Time() - alluvium.StartTime()) * 86400.0);
        const double ct = TYClass_GrainAlluviumAnalysis::Ct(reading.T());
        // Times are in days: a reading taken 30 minutes after the start differs by 1/48 of a day,
        // and 86400 / 48 gives 1800 seconds.
        cell(line, QString::number(seconds), false);
        cell(line, FloatToStrGeneralLocal(reading.R()), false);
        cell(line, FloatToStrGeneralLocal(reading.R() + fullCorrection), false);
        cell(line, FloatToStrFixedLocal(AConfig.Decimals(), reading.Diameter()), false);
        cell(line, FloatToStrFixedLocal(2, reading.T()), false);
        cell(line, FloatToStrFixedLocal(2, ct), false);
        // This sum starts from the reading itself and does not include `fullCorrection`, which
        // enters the third cell alone.
        cell(line, FloatToStrFixedLocal(2, reading.R() + ct), false);
        cell(line, FloatToStrFixedLocal(2, reading.PassPercentAll()), false);
    }
    Lines()->AddNewPageCommand();
}

// Puts the whole result text into a single cell on one line, followed by a page break.
void TYClass_GraphicDrawReport::AddToGrainMainReport(TYClass_GrainMain& AAnalysis,
                                                     const TYClass_ReportGrainConfigMain& AConfig,
                                                     TYClass_QuarvoObject* AObject)
{
    Header()->SetDrawHeader(false);
    QString text = AAnalysis.CalculateReportValues(AConfig.Params());
    // Without an object the calculated text is used as it is, and placeholders meant for the
    // object's data are not replaced.
    if (AObject) text = AObject->TRANSLATE_GeneralData(text, 0, TSVO_TransOpts(), QString());
    TYClass_YReportLine& line = *Lines()->AddLine();
    TYClass_YReportCell* c = line.Cells()->AddDesignCell(CellWideOf(AConfig.Wide()), text, 0);
    c->CellDesign()->Font()->AssignClass(AConfig.Font());
    c->CellDesign()->Font()->SetSpecialHorAlign(0);
    c->CellDesign()->Font()->SetSpecialVerAlign(0);
    Lines()->AddNewPageCommand();
}

void TYClass_GraphicDrawReport::AddLines(const TYClass_YReportLines& ALines)
{
    // Adds copies, so the source keeps its lines. The count is read again in each round, so
    // `ALines` must not be this report's own collection, which would grow as fast as the loop
    // runs.
    for (int i = 0; i < ALines.Count(); ++i)
        if (const TYClass_YReportLine* line = ALines.LineAt(i)) Lines()->AddClassCopyToCollection(line);
}

// Puts the report back to the lines it had before a layout inserted repeated captions. Without
// this a further layout would add its captions to the old ones.
void TYClass_GraphicDrawReport::RemoveInsertedDynCaptions()
{
    TYClass_YReportLines& lines = *Lines();
    bool any = false;
    for (int i = 0; i < lines.Count() && !any; ++i)
        any = lines.LineAt(i) && lines.LineAt(i)->InsertedDynCaption;
    // Saves moving the lines when no caption was inserted, for example before the first layout.
    if (!any) return;
    // Taken out all at once and the kept ones put back in one move: a
    // report of many pages has a caption on each.
    std::vector<QuarvoPtr<TY_Object>> kept;
    kept.reserve(size_t(lines.Count()));
    while (lines.Count() > 0) {
        QuarvoPtr<TY_Object> item = lines.AtDelete(lines.Count() - 1);
        const auto* line = QuarvoCast<TYClass_YReportLine>(item.get());
        // A caption that is not kept is destroyed at the end of this round. An item that is not a
        // report line is kept.
        if (!line || !line->InsertedDynCaption) kept.push_back(std::move(item));
    }
    std::reverse(kept.begin(), kept.end());
    lines.AtInsertMany(0, std::move(kept));
}

// Replaces the macro for good: a later call finds nothing in these cells, and the numbers do not
// follow lines moved afterwards. It therefore belongs after the lines have their final order.
void TYClass_GraphicDrawReport::ParseRowCountMacro()
{
    static const QString kMacro = QStringLiteral("$%ROWNUMBER$");
    qint32 counter = 1;
    for (int r = 0; r < Lines()->Count(); ++r) {
        TYClass_YReportLine* line = Lines()->LineAt(r);
        // Lines that are not data neither get a number nor use one up: with a footer between them,
        // the data lines before and after it are numbered 2 and 3.
        if (!line || !line->IsDataLine()) continue;
        const QString number = QString::number(counter);
        for (int c = 0; c < line->Cells()->Count(); ++c) {
            TYClass_YReportCell* cell = line->Cells()->CellAt(c);
            if (!cell || !cell->CellText().contains(kMacro, Qt::CaseInsensitive)) continue;
            QString text = cell->CellText();
            text.replace(kMacro, number, Qt::CaseInsensitive);
            cell->SetCellText(text);
        }
        // Counts data lines without the macro too, so the number is the position among the data
        // lines.
        ++counter;
    }
}

// The header is as high as its highest title plus the margins. With margins of 10 above and below,
// titles of 30 and 60 give 50 and 80, and the header gets 80. It needs the current column
// defaults.
void TYClass_GraphicDrawReport::CalculateHeaderHeight(IQuarvoReportTextMeasurer& Measurer,
                                                      const TQuarvoReportMargins& Margins)
{
    // Reset before the early return, so a header that was switched off keeps no height from an
    // earlier layout.
    HeaderHeight1 = 0;
    HeaderHeight2 = 0;
    TYClass_YReportHeader& header = *Header();
    if (!header.DrawHeader()) return;
    TYClass_Font& font = *header.Font();
    const auto measure = [&](const QString& Text, qint32 ColumnWidth) {
        // Titles are measured unwrapped: a title breaks only where it has
        // its own line breaks.
        return Margins.Top +
               Measurer.TextHeight(font, Text, ColumnWidth - Margins.Left - Margins.Right, false) +
               Margins.Bottom;
    };
    bool measured = false;
    for (int i = 0; i < ColumnDefaults()->Count(); ++i) {
        const TYClass_YReportColumnDefault* def = ColumnDefaults()->DefaultAt(i);
        // A hidden column must not make the header higher.
        if (!def || def->ColParams()->IsEmptyColumn) continue;
        const QString title = def->ColParams()->GetFinalTitle();
        if (title.isEmpty()) continue;
        HeaderHeight1 = std::max(HeaderHeight1, measure(title, def->ColParams()->ColumnWidthDynamic));
        measured = true;
    }
    // If no shown column has a title, the header still gets the height of one text line, measured
    // with a sample letter. Without column defaults it stays 0.
    if (!measured && ColumnDefaults()->Count() > 0) {
        const TYClass_YReportColumnDefault* last = ColumnDefaults()->DefaultAt(ColumnDefaults()->Count() - 1);
        HeaderHeight1 = measure(QStringLiteral("T"), last ? last->ColParams()->ColumnWidthDynamic : 0);
    }
    // The second height stays 0 when the header is not repeated, so it can be used in sums without
    // asking for the setting.
    if (header.RepeatHeader()) HeaderHeight2 = HeaderHeight1;
}

// Works out height and width of one line and sets its layout marks anew. It returns the line, or
// null for an index outside the report. The height is that of the highest shown cell.
TYClass_YReportLine* TYClass_GraphicDrawReport::CalculateSizeOfLine(int ALine,
                                                                    IQuarvoReportTextMeasurer& Measurer,
                                                                    const TQuarvoReportMargins& Margins)
{
    TYClass_YReportLine* line = LineAt(ALine);
    if (!line) return nullptr;
    line->GraphicLineHeight = 0;
    line->GraphicLineWidth = 0;
    line->IsNewPageLine = false;
    line->IsRepeatDynCaption = false;
    line->IsDynCaption = false;
    // Inserted captions and footer lines keep what they were made as.
    const TYClass_YReportCells& cells = *line->Cells();
    // The line stays in the report with height and width 0.
    if (cells.Count() == 0) return line;
    const TYClass_YReportCell* first = cells.CellAt(0);
    if (first->CellType() == rpct_EmptyLine) {
        bool ok = false;
        // A text that is no whole number gives 0, so the line takes no space.
        const qint32 height = first->CellText().trimmed().toInt(&ok);
        line->GraphicLineHeight = ok ? height : 0;
        return line;
    }
    if (first->CellType() == rpct_NewPage) {
        // The mark alone tells the layout about the break; height and width stay 0.
        line->IsNewPageLine = true;
        return line;
    }
    line->IsDynCaption = first->IsDynCaption();
    line->IsRepeatDynCaption = first->IsRepeatDynCaption();
    qint64 width = 0;
    qint32 height = 0;
    for (int c = 0; c < cells.Count(); ++c) {
        // A hidden column adds neither width nor height, however long its text is.
        if (!IsColumnShown(c)) continue;
        TYClass_YReportCell* cell = cells.CellAt(c);
        const qint32 cellWide = GetCellWide(c, cell);
        width += cellWide;
        TYClass_YReportColumnDefault* def = GetColumnDefault(c);
        const bool picture = cell->CellType() == rpct_Picture;
        const bool hasContent = picture ? !cell->CellDocumentName().isEmpty() : !cell->CellText().isEmpty();
        qint32 minimum = 0;
        // The minimum applies just to cells with content in columns without automatic height, so
        // an empty cell does not stretch the line.
        if (def && !def->ColParams()->AutoRowHeight() && hasContent)
            minimum = def->ColParams()->MinRowHeight();
        qint32 content = 0;
        if (hasContent) {
            if (picture) {
                // The size of the picture file is not looked at: without a minimum the cell is as
                // high as it is wide, so a column of 250 gives a height of 250.
                content = minimum != 0 ? minimum : cellWide;
            } else {
                // The cell's own design decides before the column. With neither there is no font,
                // the text is not measured, and just the minimum counts.
                TYClass_Font* font =
                    cell->CellDesign() ? cell->CellDesign()->Font() : (def ? def->Font() : nullptr);
                if (font)
                    content = Measurer.TextHeight(*font, cell->CellText(),
                                                  cellWide - Margins.Left - Margins.Right, true) +
                              Margins.Top + Margins.Bottom;
            }
        }
        // Text of 40 with margins of 10 and 10 needs 60; a minimum of 80 raises it to 80, and a
        // text needing 100 stays at 100.
        height = std::max(height, std::max(content, minimum));
    }
    // Added up in 64 bits and cut to the largest 32-bit value, so a very wide line cannot turn
    // negative.
    line->GraphicLineWidth = qint32(std::min<qint64>(width, 2147483647));
    line->GraphicLineHeight = height;
    return line;
}

// Appends the lines' texts to `AList`, which is not cleared first. Empty parts are left out, so
// the entries do not match the line numbers.
void TYClass_GraphicDrawReport::GetContentSeparated(QStringList& AList, QChar ADelimiter,
                                                    bool ARemoveLineFeeds) const
{
    static const QRegularExpression kBreaks(QStringLiteral("[\r\n]"));
    for (int r = 0; r < Lines()->Count(); ++r) {
        const TYClass_YReportLine* line = Lines()->LineAt(r);
        if (!line) continue;
        QString joined;
        bool started = false;
        for (int c = 0; c < line->Cells()->Count(); ++c) {
            const QString text = line->Cells()->CellAt(c)->CellText();
            // The delimiter stands between cells once the line has begun,
            // so an empty cell in the middle keeps its place: "x;;y".
            if (started && !ADelimiter.isNull()) joined += ADelimiter;
            joined += text;
            // Empty cells at the start get no delimiter: "", "x", "", "y" become "x;;y".
            started = started || !joined.isEmpty();
        }
        QStringList parts;
        // A Windows line break splits into two places with an empty part between, which the check
        // below drops.
        for (const QString& part : joined.split(kBreaks)) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty()) parts << trimmed;
        }
        // For the cells "a", line break, "b" and then "c", removing line feeds gives the one entry
        // "a b;c"; keeping them gives "a" and "b;c".
        if (ARemoveLineFeeds) {
            const QString one = parts.join(QLatin1Char(' ')).trimmed();
            if (!one.isEmpty()) AList << one;
        } else {
            AList << parts;
        }
    }
}

// Gives the texts untouched, with empty cells and line breaks, for callers that need the table's
// shape.
std::vector<QStringList> TYClass_GraphicDrawReport::GetContentRows() const
{
    std::vector<QStringList> rows;
    rows.reserve(size_t(Lines()->Count()));
    for (int r = 0; r < Lines()->Count(); ++r) {
        QStringList row;
        if (const TYClass_YReportLine* line = Lines()->LineAt(r))
            for (int c = 0; c < line->Cells()->Count(); ++c)
                row << line->Cells()->CellAt(c)->CellText();
        // A missing line still adds an empty row, so row numbers agree with line numbers.
        rows.push_back(std::move(row));
    }
    return rows;
}
