/*
 * Turns the measured values of a series into straight result lines along depth.
 * CalculateDataSeqStatistic merges the value tables of the objects, sorts them by depth and either
 * calculates them as a whole or, per ground unit, has the element label the rows and gather the
 * layers first. CalculateTable then replaces the value rows of a table with line rows, three per
 * line, the third carrying a break flag. The results stay in FMergedValueTab and FEquationStrings,
 * which the legend text reads. Problems go as text lines to the protocol of the parent options
 * object.
 */
#include "graphics/logs/elements/TYClass_DataSeqStatistic.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_Math_Equation.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

QUARVO_CLASS_IMPL(TYClass_DataSeqStatistic)
QUARVO_ITEMS_IMPL(TYClass_DataSeqStatistic)
QUARVO_CLASS_IMPL(TYClass_DataSeqStatistics)
QUARVO_ITEMS_IMPL(TYClass_DataSeqStatistics)
QUARVO_CLASS_IMPL(TYClass_DataSeqStatisticOptions)
QUARVO_ITEMS_IMPL(TYClass_DataSeqStatisticOptions)

namespace {

// The bottom row of a result line lies this far below the line's end, with
// the break flag, so that the next line does not join it.
constexpr double kStatisticBreakOffset = 1e-7;

// Depth, value, ground unit, angle (kept from the value rows), break flag.
QuarvoPtr<TYClass_Table> CreateStatisticTable()
{
    // The order of the fields must match the kDataSeqStat constants, which address them by index.
    // The same layout also serves for the layer tables, where fields 0, 1 and 2 hold top, bottom
    // and ground unit.
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("C"), 30, 0);
    fields->AddField(QStringLiteral("VALUE"), QStringLiteral("C"), 255, 0);
    fields->AddField(QStringLiteral("GROUNDUNIT"), QStringLiteral("C"), 255, 0);
    fields->AddField(QStringLiteral("ANGLE"), QStringLiteral("C"), 30, 0);
    fields->AddField(QStringLiteral("BREAK"), QStringLiteral("C"), 1, 0);
    return table;
}

// The rows of ATable grouped by the exact text of field 2, the groups in
// the order of their sorted texts.
std::vector<QuarvoPtr<TYClass_Table>> SplitByGroundUnit(const TYClass_Table& ATable, QStringList& Units)
{
    // The map's sorted keys give the depth and the value tables the same group order, so equal
    // unit lists mean that index i is the same unit in both.
    std::map<QString, QuarvoPtr<TYClass_Table>> groups;
    for (int i = 0; i < ATable.GetRecordCount(); ++i) {
        const TYClass_Record* r = ATable.GetRecord(i);
        // Looking up a new unit inserts a null table, which the next line fills. An empty text is
        // a key like any other.
        QuarvoPtr<TYClass_Table>& group = groups[r->GetValue(kDataSeqStatGroundUnit)];
        if (!group) group = CreateStatisticTable();
        group->AddRecord(r);
    }
    std::vector<QuarvoPtr<TYClass_Table>> result;
    Units.clear();
    for (auto& [unit, table] : groups) {
        Units << unit;
        result.push_back(std::move(table));
    }
    return result;
}

QString StatisticMethodName(TYClass_DataSeqStatistic::TStatisticMethod Method)
{
    // lin_transformation has no name here and gets the empty string, for which GetUserClassName
    // falls back to a general one.
    switch (Method) {
    case TYClass_DataSeqStatistic::stm_min: return GetResString(6152);
    case TYClass_DataSeqStatistic::stm_max: return GetResString(6148);
    case TYClass_DataSeqStatistic::stm_mean: return GetResString(6149);
    case TYClass_DataSeqStatistic::lin_trend: return GetResString(1425);
    case TYClass_DataSeqStatistic::lin_toleranceBound: return GetResString(4954);
    default: return QString();
    }
}

}  // namespace

// ---- TYClass_DataSeqStatistic ---------------------------------------------------------------------------

void TYClass_DataSeqStatistic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers are those of the item list in the header. Defaults go only to items reported as
    // created, so existing values are not overwritten.
    if (created.Created(1)) SetStatisticMethod(lin_trend);
    if (created.Created(3)) SetCombineField(QStringLiteral("$Y1GROUND.GROUNDUNIT$"));
    if (created.Created(5)) SetTolerance(5);
}

void TYClass_DataSeqStatistic::InitRuntime()
{
    inherited::InitRuntime();
    FMergedValueTab = CreateStatisticTable();
    FGUResultValueTabs.clear();
    FGUDepthTabs.clear();
    FEquation.reset();
    FSVMinDepth = 0;
    FSVMaxDepth = 0;
    FEquationStrings.clear();
}

void TYClass_DataSeqStatistic::DoneRuntime()
{
    FMergedValueTab.reset();
    FGUResultValueTabs.clear();
    FGUDepthTabs.clear();
    FEquation.reset();
    FEquationStrings.clear();
    inherited::DoneRuntime();
}

QString TYClass_DataSeqStatistic::GetUserClassName() const
{
    const QString name = StatisticMethodName(StatisticMethod());
    return name.isEmpty() ? GetResString(4902) : name;
}

TYClass_DataSeqSerie* TYClass_DataSeqStatistic::ParentSerie() const
{
    return QuarvoCast<TYClass_DataSeqSerie>(GetParentClass(TYClass_DataSeqSerie::QClass));
}

TYClass_DrawDataSequence* TYClass_DataSeqStatistic::ParentElement() const
{
    return QuarvoCast<TYClass_DrawDataSequence>(GetParentClass(TYClass_DrawDataSequence::QClass));
}

QStringList* TYClass_DataSeqStatistic::Protocol() const
{
    auto* options =
        QuarvoCast<TYClass_DataSeqStatisticOptions>(GetParentClass(TYClass_DataSeqStatisticOptions::QClass));
    // The list belongs to the options object, so the pointer must not outlive it.
    return options ? &options->FProtokoll : nullptr;
}

void TYClass_DataSeqStatistic::AddProtocol(const QString& Line) const
{
    // Without a parent options object the line is dropped and the calculation goes on.
    if (QStringList* protocol = Protocol()) protocol->append(Line);
}

void TYClass_DataSeqStatistic::GetLegendText(QString& AText) const
{
    AText = GetUserClassName() + QLatin1Char('\r');
    for (const QString& line : FEquationStrings)
        AText += line + QStringLiteral("\r\n");
}

void TYClass_DataSeqStatistic::CalculateDataSeqStatistic()
{
    TYClass_DataSeqSerie* serie = ParentSerie();
    TYClass_DrawDataSequence* element = ParentElement();
    // These early returns come before the results are reset, so an earlier result stays in place.
    if (!serie || !element) return;
    const TDataSequenceSeriesData& data = serie->SeriesData();
    // The first table serves just as a test that there is data; the loop below appends it along
    // with the others.
    const TYClass_Table* first = data.GetParamValueTab(0);
    if (!first) return;

    QuarvoPtr<TYClass_Table> working = CreateStatisticTable();
    for (int i = 0; i < data.ObjectDataCount(); ++i)
        working->AppendTable(data.GetParamValueTab(i), false);
    working->SortBySingleField(kDataSeqStatDepth, QStringLiteral("N"));

    FMergedValueTab = CreateStatisticTable();
    FEquationStrings.clear();

    if (CombinePerGU()) {
        FGUResultValueTabs.clear();
        QuarvoPtr<TYClass_Table> depths = CreateStatisticTable();
        // Field 2 of the value rows holds their label texts: a row at a depth
        // without a layer must not take its label for a ground unit.
        for (int i = 0; i < working->GetRecordCount(); ++i)
            working->GetRecord(i)->SetValue(kDataSeqStatGroundUnit, QString());
        // Fills field 2 of the value rows and collects the layers in depths. Both must be complete
        // before the split, which groups by that field.
        element->AddGroundUnitData(*working, *depths, CombineField());
        CalculatePerGroundUnit(*working, *depths);
        return;
    }
    // From here the merged table is also the working table: CalculateTable reads the values from
    // it and writes the line rows back into it.
    FMergedValueTab = std::move(working);
    // The depth range has to be known before CalculateTable, which uses it as the ends of the line
    // when no layer table is given.
    element->GetSVMinMaxDepth(FSVMinDepth, FSVMaxDepth);
    CalculateTable(*FMergedValueTab, nullptr);
}

void TYClass_DataSeqStatistic::CalculatePerGroundUnit(TYClass_Table& AWorkingTable,
                                                      TYClass_Table& ADepthTable)
{
    // Cleared here as well because this method is public and can be called without
    // CalculateDataSeqStatistic. If the units do not match, the merged table stays empty.
    FMergedValueTab = CreateStatisticTable();
    FEquationStrings.clear();
    QStringList depthUnits, valueUnits;
    FGUDepthTabs = SplitByGroundUnit(ADepthTable, depthUnits);
    FGUResultValueTabs = SplitByGroundUnit(AWorkingTable, valueUnits);
    // Groups pair up by their ground unit; equal counts of different units
    // would put values on another unit's layers.
    if (depthUnits != valueUnits) {
        AddProtocol(QString());
        return;
    }
    // The result goes in depth order line by line: sorting single rows
    // would put the top of the next unit's line before the break row of an
    // adjoining one, and the next line would be drawn from the wrong point.
    struct TBlock {
        // A block is one run of rows, First to Last inclusive, that must stay together. Table
        // points into FGUResultValueTabs, which must not change until the rows are added below.
        double Top;
        const TYClass_Table* Table;
        int First, Last;
    };
    std::vector<TBlock> blocks;
    for (size_t i = 0; i < FGUResultValueTabs.size(); ++i) {
        TYClass_Table& values = *FGUResultValueTabs[i];
        // Must run before the rows are scanned, since it replaces the values with line rows.
        CalculateTable(values, FGUDepthTabs[i].get());
        int first = 0;
        for (int r = 0; r < values.GetRecordCount(); ++r) {
            const bool last = r == values.GetRecordCount() - 1;
            // A block ends at a break row or at the end of the table. Two layers give six rows
            // with breaks at 2 and 5, so the blocks are 0 to 2 and 3 to 5. Values kept after a
            // failed calculation form a single block, as their last row has the break.
            if (!last && values.GetRecord(r)->GetValue(kDataSeqStatBreak) != QStringLiteral("1")) continue;
            blocks.push_back({values.GetRecord(first)->GetValueReal(kDataSeqStatDepth), &values, first, r});
            first = r + 1;
        }
    }
    // If one unit has layers from 0 to 2 and 5 to 7 and another from 2 to 5, the blocks arrive
    // with tops 0, 5, 2 and leave as 0, 2, 5. Equal tops keep the order of the units.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const TBlock& A, const TBlock& B) { return A.Top < B.Top; });
    for (const TBlock& b : blocks)
        for (int r = b.First; r <= b.Last; ++r)
            FMergedValueTab->AddRecord(b.Table->GetRecord(r));
}

void TYClass_DataSeqStatistic::CalculateTable(TYClass_Table& ATable, TYClass_Table* ADepthTable)
{
    const TStatisticMethod method = StatisticMethod();
    const int rows = ATable.GetRecordCount();
    // lin_transformation leaves the rows as they are. Past this line there is at least one row,
    // which the accesses to row 0 and row rows - 1 rely on.
    if (method > lin_toleranceBound || rows == 0) return;
    // Read now because the rows that carry the unit are cleared before the lines are written.
    const QString unit = CombinePerGU() ? ATable.GetRecord(0)->GetValue(kDataSeqStatGroundUnit) : QString();

    // A value that is no number (an empty or invalid reading) takes no part.
    std::vector<double> values;
    for (int i = 0; i < rows; ++i) {
        const double v = ATable.GetRecord(i)->GetValueReal(kDataSeqStatValue);
        if (std::isfinite(v)) values.push_back(v);
    }

    FEquation = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    if (rows >= 2) {
        if (method == lin_trend || method == lin_toleranceBound) {
            FEquation->DetermineEquationFromValueTab(ATable);
        } else if (!values.empty()) {
            // Minimum, maximum and mean become a line with FM 0 and the value in FN, so that the
            // equation text and the line rows below need no separate case for them.
            FEquation->FM = 0;
            if (method == stm_min)
                FEquation->FN = *std::min_element(values.begin(), values.end());
            else if (method == stm_max)
                FEquation->FN = *std::max_element(values.begin(), values.end());
            else {
                double sum = 0;
                for (double v : values)
                    sum += v;
                // Divides by the count of finite values, not by rows: readings 4, 6 and one that
                // is no number give 10 / 2 = 5.
                FEquation->FN = sum / double(values.size());
            }
        }
    }
    // Too few values, or values that give no line (all at one depth, none a
    // number): the data stays, its end marked as a break, and the protocol
    // says why.
    if (rows < 2 || std::isnan(FEquation->GetY(0))) {
        FEquation.reset();
        ATable.GetRecord(rows - 1)->SetValueInt(kDataSeqStatBreak, 1);
        AddProtocol(QString());
        // The series can be null when CalculatePerGroundUnit is called directly; the message then
        // has an empty name.
        const TYClass_DataSeqSerie* serie = ParentSerie();
        AddProtocol(QuarvoFormat(GetResString(4945), {serie ? serie->GetUserClassName() : QString()}));
        if (CombinePerGU()) AddProtocol(QuarvoFormat(GetResString(4946), {unit}));
        AddProtocol(QuarvoFormat(GetResString(4944), {StatisticMethodName(method), rows}));
        return;
    }

    QString text;
    FEquation->GetEquationString(text);
    // The plus sign is added by hand, while a minus comes with the number: 5 gives " (+5%)", -5
    // gives " (-5%)" and 0 gives " (0%)".
    if (method == lin_toleranceBound)
        text += (Tolerance() >= 1 ? QStringLiteral(" (+") : QStringLiteral(" (")) +
                QString::number(Tolerance()) + QStringLiteral("%)");
    if (CombinePerGU()) text += QStringLiteral(" [") + unit + QLatin1Char(']');
    // One text per calculated table, however many layers it has. Per ground unit, the texts follow
    // the sorted unit names, not the depth.
    FEquationStrings << text;

    // Reads FEquation at each call, so the equation may be reset only after the last line has been
    // added.
    const auto f = [&](double x) {
        return method == lin_toleranceBound ? FEquation->GetTolerantY(Tolerance(), x) : FEquation->GetY(x);
    };
    const auto addLine = [&](double Top, double Bottom) {
        const double yTop = f(Top), yBottom = f(Bottom);
        // A layer from 2 to 5 gives rows at 2, 5 and 5.0000001. The third repeats the value at the
        // bottom and carries the break.
        const double points[3][2] = {
            {Top, yTop}, {Bottom, yBottom}, {Bottom + kStatisticBreakOffset, yBottom}};
        for (int p = 0; p < 3; ++p) {
            TYClass_Record* r = ATable.AppendRecord();
            r->SetValueReal(kDataSeqStatDepth, points[p][0]);
            r->SetValueReal(kDataSeqStatValue, points[p][1]);
            if (!unit.isEmpty()) r->SetValue(kDataSeqStatGroundUnit, unit);
            if (p == 2) r->SetValueInt(kDataSeqStatBreak, 1);
        }
    };
    // The values can go now: the equation and the unit have been taken from them.
    ATable.ClearRecords();
    if (ADepthTable) {
        // Field 1 of the layer table is the bottom depth, so the layers are ordered by their lower
        // ends.
        ADepthTable->SortBySingleField(1, QStringLiteral("N"));
        for (int i = 0; i < ADepthTable->GetRecordCount(); ++i) {
            const TYClass_Record* layer = ADepthTable->GetRecord(i);
            // Layers of one unit share the equation but get separate lines, which leaves the
            // depths between them free.
            addLine(layer->GetValueReal(0), layer->GetValueReal(1));
        }
    } else {
        addLine(FSVMinDepth, FSVMaxDepth);
    }
    FEquation.reset();
}

// ---- TYClass_DataSeqStatistics --------------------------------------------------------------------------

void TYClass_DataSeqStatistics::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqStatistics::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Matches the minimum item count of 1 set in GetCollectionClassInfo. The sort IDs come
    // afterwards so that an added statistic gets one too.
    if (Count() == 0) AddClassToCollection<TYClass_DataSeqStatistic>();
    SetSortIDsByOrder();
}

void TYClass_DataSeqStatistics::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The base fills the options first; the assignments after it then take precedence.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.CollectionClass = &TYClass_DataSeqStatistic::QClass;
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.MinItemCount = 1;
}

// ---- TYClass_DataSeqStatisticOptions --------------------------------------------------------------------

void TYClass_DataSeqStatisticOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqStatisticOptions::InitRuntime()
{
    inherited::InitRuntime();
    // The calculation itself only appends to the protocol, so lines of several runs gather until
    // the run-time state is set up or released.
    FProtokoll.clear();
}

void TYClass_DataSeqStatisticOptions::DoneRuntime()
{
    FProtokoll.clear();
    inherited::DoneRuntime();
}

QString TYClass_DataSeqStatisticOptions::GetUserClassName() const
{
    return GetResString(1469);
}
