// The linked measurement table of one INVID, against a bare join:
//   BM_MakeSummaryTable: MakeSummaryTable over two data types linked by
//     date (a filter's water levels and, shuffled and without every tenth
//     date, its rain), N records of the first; the records are in the
//     measurement-data list before the timed part;
//   BM_MakeSummaryTable_Bare: the same join with plain Qt containers: a
//     QHash<QString, QList<int>> from the date to the second type's rows,
//     each row of the first taking the first unused match, then the rows
//     of the second left over, every value copied into a QStringList row.
// N is 1 000, 5 000, 20 000 and 50 000: the cost grows about linearly.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The INVID shared by the whole data set: MakeData() files both tables under it and writes it into
// each record, and the timed request asks for the same text.
const QString kInvid = QStringLiteral("ABC1230001GWM001");

// Description is declared before List and so is destroyed after it, which matters because the list
// is initialised with a reference to the description.
struct TBenchData {
    QuarvoPtr<TYClass_MeasurementDescription> Description;
    QuarvoPtr<TYClass_MesdataInvidList> List;
    // The same rows as (date, value) for the bare join.
    std::vector<std::pair<QString, QString>> First;
    std::vector<std::pair<QString, QString>> Second;
};

// Adds a data type with one numeric parameter, taking ADesc both as descriptor and as display
// name. MESPARAM_Changed() comes last, when the parameter field is in place, so that the type can
// take it into account.
void AddType(TYClass_MeasurementDescription& ADescription, const char* ADesc, const char* AParam)
{
    auto* type = ADescription.DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(QString::fromLatin1(ADesc));
    type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(ADesc));
    auto* group =
        type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    group->ParamDefs()->AddField(QString::fromLatin1(AParam), QStringLiteral("N"), 10, 2);
    type->MESPARAM_Changed();
}

// Both benchmarks call this with the same fixed seed, so for one N they join the same rows. The
// first type gets one record per consecutive day from 01.01.1990, hence no date twice; the second
// gets nine tenths of those days in shuffled order.
TBenchData MakeData(int ARecords)
{
    TBenchData data;
    data.Description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    AddType(*data.Description, "WL", "LEVEL");
    AddType(*data.Description, "RAIN", "MM");
    data.List = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    // This follows the two AddType() calls, so that the description the list works from already
    // holds the types looked up below.
    data.List->InitalizeMeasurementDescription(*data.Description, QString());
    const QDate start(1990, 1, 1);
    std::mt19937 random(171);
    std::vector<int> order(static_cast<size_t>(ARecords));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < ARecords; ++i)
        data.First.emplace_back(start.addDays(i).toString(QStringLiteral("dd.MM.yyyy")),
                                QString::number(i % 97));
    std::shuffle(order.begin(), order.end(), random);
    // The test is on the day number, not on the shuffled position: days 3, 13, 23 and so on have
    // no rain. For N = 1 000 that leaves 900 records, each with a partner in First.
    for (int i : order)
        if (i % 10 != 3) data.Second.emplace_back(data.First[size_t(i)].first, QString::number(i % 13));
    TYClass_DBData_DataTypes& types = *data.List->NeedInvidMesdataData(kInvid).DBData_DataTypes();
    for (const auto& [desc, param, rows] :
         {std::tuple{"WL", "LEVEL", &data.First}, std::tuple{"RAIN", "MM", &data.Second}}) {
        TYClass_DBData_DataType* loaded = types.NeedMesdataDataType(
            *data.List->MesDescription()->DATATYPE_COMPLEX_FindDataType(QString::fromLatin1(desc)), true);
        // The records are appended by hand below, so the table is marked as loaded here; the
        // summary table reads cached data and loads nothing itself.
        loaded->StateLoaded = true;
        TYClass_Table& table = *loaded->LoadedDataTypeTable();
        const int field = table.FindFieldIndex(QString::fromLatin1(param));
        for (const auto& [date, value] : *rows) {
            TYClass_Record* r = table.AppendRecord();
            r->SetValue(mrf_INVID, kInvid);
            r->SetValue(mrf_SMPDATE, date);
            r->SetValue(field, value);
        }
    }
    return data;
}

void BM_MakeSummaryTable(benchmark::State& State)
{
    const TBenchData data = MakeData(int(State.range(0)));
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (auto _ : State) {
        // The list is filled before the loop and shared by all passes, so building it is not
        // timed. The result table is reused, so a pass after the first also replaces the rows of
        // the one before.
        MakeSummaryTable(*data.List, nullptr, kSummaryFilters, kInvid,
                         {QStringLiteral("WL"), QStringLiteral("RAIN")}, nullptr, QString(), 0, *result);
        benchmark::DoNotOptimize(result->GetRecordCount());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    // Each rain date is also a water-level date, so the join comes to N rows. The bare version
    // reports the same counter, which makes a difference in the joining visible.
    State.counters["rows"] = double(result->GetRecordCount());
}

void BM_MakeSummaryTable_Bare(benchmark::State& State)
{
    const TBenchData data = MakeData(int(State.range(0)));
    qsizetype rows = 0;
    for (auto _ : State) {
        QHash<QString, QList<int>> byDate;
        for (int i = 0; i < int(data.Second.size()); ++i)
            byDate[data.Second[size_t(i)].first].append(i);
        // The marks are made anew in each pass; kept from the pass before, they would show every
        // match as taken.
        std::vector<char> used(data.Second.size(), 0);
        QList<QStringList> table;
        table.reserve(qsizetype(data.First.size() + data.Second.size() / 10));
        for (const auto& [date, value] : data.First) {
            QStringList row{date, value, QString(), QString()};
            // For a date without rain value() gives an empty list, so the row keeps its last two
            // cells empty.
            for (int i : byDate.value(date))
                if (!used[size_t(i)]) {
                    used[size_t(i)] = 1;
                    row[2] = data.Second[size_t(i)].first;
                    row[3] = data.Second[size_t(i)].second;
                    break;
                }
            table.append(row);
        }
        // With this data nothing is left over, because each date of Second occurs in First, but
        // the scan belongs to the join and is timed with it.
        for (size_t i = 0; i < data.Second.size(); ++i)
            if (!used[i]) table.append({QString(), QString(), data.Second[i].first, data.Second[i].second});
        rows = table.size();
        benchmark::DoNotOptimize(rows);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["rows"] = double(rows);
}

}  // namespace

BENCHMARK(BM_MakeSummaryTable)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSummaryTable_Bare)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

// The class registrations run before the benchmarks, since MakeData() creates its description,
// list and collection items through the class system. The application object comes first and lives
// until the benchmarks have returned.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoMeasurementsModelClassRegistration();
    AddQuarvoObjectsClassRegistration();
    AddQuarvoObjectsAccessClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    return RunQuarvoBenchmarks(argc, argv);
}
