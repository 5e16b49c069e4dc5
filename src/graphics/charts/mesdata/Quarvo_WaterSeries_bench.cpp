// The data pass of a Piper chart, against the bare calculator:
//   BM_ChartDataPass: MakePiperSerie, the builder the chart element's data
//     pass calls, over N water analyses of one location in the
//     measurement-data list (the linked table, the calculator per record,
//     the picture rows);
//   BM_ChartDataPass_Bare: the hydrochemical calculator over the same N
//     records in a plain table, the diamond points into a
//     std::vector<QPointF>.
// N is 1 000, 10 000 and 100 000: the cost grows about linearly.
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
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointF>

#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Times MakePiperSerie against the calculator alone over the same generated analyses. main
// registers the classes before a benchmark runs; MakeData then writes each analysis as equal
// strings into a linked location table and into a plain ion table. Both benchmarks build that data
// outside the timed loop and empty their output at the start of a pass, so the gap between the two
// times is what the builder costs beyond the calculation.
const QString kInvid = QStringLiteral("ABC1230001GWM000");
// The order here is also the index into kBase in Ion and the column number in the plain table, and
// the count is the bound 7 of the fill loop in MakeData. All of them have to change together.
const char* const kIons[] = {"CA", "MG", "NA", "K", "HCO3", "CL", "SO4"};

struct TBenchData {
    // Members are destroyed in reverse order, so the list goes before the description it was
    // initialised from.
    QuarvoPtr<TYClass_MeasurementDescription> Description;
    QuarvoPtr<TYClass_MesdataInvidList> List;
    // The same analyses in a table of the ions alone.
    QuarvoPtr<TYClass_Table> Plain;
};

// Analysis i: the main ions in mg/l, varied so that the points spread.
QString Ion(int AIon, int ARecord)
{
    static const double kBase[] = {40, 12, 20, 4, 122, 35, 48};
    // The factor runs from 1 to 1 + 0.5 * 16 / 17, about 1.47. Ion 0 of record 1 gives 40 * (1 +
    // 0.5 * 3 / 17) = 43.5294. The remainder repeats every 17 records, so a larger N adds rows but
    // no new values. Four decimals match the field definitions.
    return QString::number(kBase[AIon] * (1 + 0.5 * ((ARecord * (AIon + 3)) % 17) / 17.0), 'f', 4);
}

TBenchData MakeData(int ARecords)
{
    TBenchData data;
    data.Description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    auto* type = data.Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("WAS"));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("WAS"));
    auto* group =
        type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    for (const char* ion : kIons)
        group->ParamDefs()->AddField(QString::fromLatin1(ion), QStringLiteral("N"), 12, 4);
    type->MESPARAM_Changed();
    data.List = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    data.List->InitalizeMeasurementDescription(*data.Description, QString());
    data.Plain = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* ion : kIons)
        data.Plain->FieldDefs()->AddField(QString::fromLatin1(ion), QStringLiteral("N"), 12, 4);

    // WAS has to be the descriptor set above, because the pointer the lookup returns is
    // dereferenced at once.
    TYClass_DBData_DataType* loaded =
        data.List->NeedInvidMesdataData(kInvid).DBData_DataTypes()->NeedMesdataDataType(
            *data.List->MesDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("WAS")), true);
    // The rows are appended by hand below, so the state is set by hand as well.
    loaded->StateLoaded = true;
    TYClass_Table& table = *loaded->LoadedDataTypeTable();
    const QDate start(1990, 1, 1);
    for (int i = 0; i < ARecords; ++i) {
        TYClass_Record* r = table.AppendRecord();
        TYClass_Record* p = data.Plain->AppendRecord();
        r->SetValue(mrf_INVID, kInvid);
        r->SetValue(mrf_SMPNAME, QStringLiteral("S%1").arg(i));
        // One sample a day, so no two share a date: record 31 is 01.02.1990, and the last of 100
        // 000 falls in the year 2263.
        r->SetValue(mrf_SMPDATE, start.addDays(i).toString(QStringLiteral("dd.MM.yyyy")));
        for (int k = 0; k < 7; ++k) {
            // By looked-up index, since this table also has the location, name and date columns;
            // the plain table has the ions alone, so k is its column.
            r->SetValue(table.FindFieldIndex(QString::fromLatin1(kIons[k])), Ion(k, i));
            p->SetValue(k, Ion(k, i));
        }
    }
    return data;
}

void BM_ChartDataPass(benchmark::State& State)
{
    const TBenchData data = MakeData(int(State.range(0)));
    QuarvoPtr<TYClass_YDChartPiper> piper = TY_Quarvo::CreateRoot<TYClass_YDChartPiper>();
    TSeriesRequest request;
    request.INVIDType = kSummaryLocation;
    request.INVIDList = QStringList{kInvid};
    request.DatTypList = QStringList{QStringLiteral("WAS")};
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (auto _ : State) {
        result->ClearRecords();
        // The builder writes to the protocol of these parameters, so it is cleared for each pass
        // and does not grow with the number of iterations.
        piper->GetParams()->ClearProtokoll();
        MakePiperSerie(*data.List, request, *piper, *result);
        benchmark::DoNotOptimize(result->GetRecordCount());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["rows"] = double(result->GetRecordCount());
}

void BM_ChartDataPass_Bare(benchmark::State& State)
{
    const TBenchData data = MakeData(int(State.range(0)));
    QuarvoPtr<TYClass_DiagParams> calculator = TY_Quarvo::CreateRoot<TYClass_DiagParams>();
    calculator->AfterCreateOrLoad();
    // The part behind the last colon is compared, so a name like WAS:CA would match CA and become
    // CA. InitFieldIndices can then find the column in the plain table, whose names have no data
    // type in front.
    for (const char* ion : kIons) {
        // The calculator's own parameter names are the plain fields here.
        for (int n = 0; n < calculator->Count(); ++n)
            if (TYClass_DiagParam* p = calculator->ParamAt(n);
                p && p->FieldName().section(QLatin1Char(':'), -1) == QString::fromLatin1(ion))
                p->SetFieldName(QString::fromLatin1(ion));
    }
    std::vector<QPointF> points;
    for (auto _ : State) {
        // Clearing keeps the vector's capacity, so only the early passes pay for its growth.
        points.clear();
        // Once a pass and before the first record, because SetValuesFromRecord is given only the
        // record and relies on these indices.
        calculator->InitFieldIndices(*data.Plain->FieldDefs(), false);
        for (int i = 0; i < data.Plain->GetRecordCount(); ++i) {
            calculator->SetValuesFromRecord(*data.Plain->GetRecord(i));
            // An analysis that cannot be evaluated adds no point, so the vector holds whole groups
            // of three.
            if (!calculator->CalculatePiper(true)) continue;
            const Piper_Parameter& r = calculator->PiperResults();
            points.emplace_back(r.x_Kation, r.y_Kation);
            points.emplace_back(r.x_Anion, r.y_Anion);
            points.emplace_back(r.x_Vierstoff, r.y_Vierstoff);
        }
        benchmark::DoNotOptimize(points.data());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    // Three points make one analysis: 3000 points are 1000 rows, comparable with the rows counter
    // of the other benchmark.
    State.counters["rows"] = double(points.size() / 3);
}

}  // namespace

BENCHMARK(BM_ChartDataPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartDataPass_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AddQuarvoChartsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    return RunQuarvoBenchmarks(argc, argv);
}
