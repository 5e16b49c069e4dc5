// The grain-size evaluation and the restoring of stored analyses, each
// beside a bare reference in the same run:
//   BM_GrainEvaluation: N combined analyses (ten sieves and the pan, eight
//     hydrometer readings) made before the timed part; per analysis the
//     sieving, the sedimentation (two formulas per reading), GetMessVals,
//     the characteristic values, the DIN 18196 group and the report macros;
//   BM_GrainEvaluation_Bare: the same arithmetic on plain arrays with std::
//     loops and linear interpolation (constant viscosity and density, the
//     numbers written with std::to_chars); it checks d60 against the
//     analysis's once;
//   BM_GrainLoad: N "GRZRESULT" texts restored as analyses;
//   BM_GrainLoad_Bare: libxml2's xmlReader walking the same texts without
//     making objects.
// N is 100, 1 000 and 10 000: both sides grow linearly.
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"

#include <libxml/xmlreader.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Sieve openings in mm from coarse to fine; the closing 0 is the pan. kResidues gives the mass
// left on the sieve of the same index and adds up to 500, the net weight MakeAnalysis sets.
// kSeconds and kReadings are paired in the same way, and kSieves and kReads must match the array
// lengths.
constexpr double kDiameters[] = {16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
constexpr double kResidues[] = {0, 5, 10, 15, 30, 90, 150, 90, 50, 60};
constexpr double kSeconds[] = {30, 60, 120, 300, 900, 3600, 14400, 86400};
constexpr double kReadings[] = {28, 26, 24, 21, 17, 13, 9, 6};
constexpr int kSieves = 10, kReads = 8;
const QString kMacros = QStringLiteral("$%GRAIN_U$ $%GRAIN_C$ $%GRAINd10$ $%GRAINd60$ $%GRAINKf_Hazen$ "
                                       "$%GRAINKf_Beyer$ $%GRAINDIN18196$ $%GRAINExNr$");

// The lambda initialises a function-local static, so the registration runs on the first call and
// later calls do nothing. The benchmarks call it before they make an analysis.
void RegisterOnce()
{
    static const bool registered = [] {
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoGraphicsBasicClasses();
        RegisterQuarvoGrainsizeClasses();
        return true;
    }();
    (void)registered;
}

// Analysis i: the residues of the 1 mm and 0.5 mm sieves vary with i.
double Residue(int AAnalysis, int ASieve)
{
    // The shift runs from 0 to 18 and repeats after ten analyses. What the 1 mm sieve gains the
    // 0.5 mm sieve loses, so the total stays 500 and the passing from 0.5 mm down does not vary.
    // For i = 3 the residues are 36 and 84, and the passing at 1 mm is 86.8 % instead of 88 %.
    const double shift = (AAnalysis % 10) * 2;
    if (ASieve == 4) return kResidues[4] + shift;
    if (ASieve == 5) return kResidues[5] - shift;
    return kResidues[ASieve];
}

QuarvoPtr<TYClass_GrainMain> MakeAnalysis(int AIndex)
{
    QuarvoPtr<TYClass_GrainMain> main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    main->SetNumber(QStringLiteral("B-%1").arg(AIndex));
    TYClass_GrainFilterAnalysis* sieving = main->FilterAnalysis();
    for (int s = 0; s < kSieves; ++s)
        sieving->Filters()->AddFilter(kDiameters[s], Residue(AIndex, s));
    sieving->SetProbeWeight(500);
    sieving->SetNetWeight(500);
    TYClass_GrainAlluviumAnalysis* a = main->AlluviumAnalysis();
    TYClass_GrainConfAreometer* h = a->Areometer();
    h->SetName(QStringLiteral("H"));
    h->SetHeightScale(15);
    h->SetVolume(65);
    h->SetCrossSectionSurface(30);
    h->SetHeightBody(14);
    h->SetScale(1.5);
    a->Dispersion()->SetName(QStringLiteral("Water"));
    a->Dispersion()->SetToughness(QStringLiteral("0.001002"));
    a->Dispersion()->SetDensity(QStringLiteral("0.99823"));
    a->SetGrainDensity(2.65);
    a->SetMu(31);
    a->SetMd(50);
    // Cleared first, so that the sedimentation works on exactly the eight readings added below.
    a->Readings()->FreeAll();
    for (int r = 0; r < kReads; ++r)
        a->Readings()->AddReading(kSeconds[r], kReadings[r], 20);
    main->GrainAddon()->SetFlow(24);
    main->GrainAddon()->SetRoll(20);
    return main;
}

// The order matters: GetMessVals with true takes the sub-analyses as stored, so both are
// recalculated before it. The sieving comes first because a combined analysis scales its readings
// by the passing of the finest sieve.
double EvaluateOne(TYClass_GrainMain& AMain, TYClass_Table& ATable)
{
    AMain.FilterAnalysis()->RecalcFilterData();
    AMain.AlluviumAnalysis()->ReCalc();
    // One table serves all analyses, so the rows of the previous one are removed, from the end.
    while (ATable.GetRecordCount() > 0)
        ATable.DeleteRecord(ATable.GetRecordCount() - 1);
    AMain.GetMessVals(&ATable, true);
    TYClass_GrainCalcs* calcs = AMain.GrainCalcs();
    calcs->CalculateGrainParams();
    // The group goes into the add-on before the macros are replaced, since kMacros asks for it.
    AMain.GrainAddon()->SetDIN18196(
        calcs->CalcDIN18196(AMain.GrainAddon()->Roll(), AMain.GrainAddon()->Flow()));
    const QString text = AMain.CalculateReportValues(kMacros);
    // The result depends on both d60 and the text, so neither can be optimised away.
    return calcs->D(60) + text.size();
}

void BM_GrainEvaluation(benchmark::State& state)
{
    RegisterOnce();
    const int n = int(state.range(0));
    std::vector<QuarvoPtr<TYClass_GrainMain>> analyses;
    for (int i = 0; i < n; ++i)
        analyses.push_back(MakeAnalysis(i));
    QuarvoPtr<TYClass_Table> table = TYClass_GrainMain::CreateResultTable();
    for (auto _ : state)
        for (auto& a : analyses)
            benchmark::DoNotOptimize(EvaluateOne(*a, *table));
    state.SetItemsProcessed(state.iterations() * n);
}

// The bare linear interpolation: the diameter at a passing on points of
// ascending passing.
double BareAt(const std::vector<std::array<double, 2>>& ACurve, double APercent)
{
    // The first pair of neighbours that encloses the percentage is used; 0 means that no pair
    // does. For 60 % between 0.25 mm at 40 % and 0.5 mm at 70 %, t is 20 / 30 and the diameter
    // 0.4167 mm.
    for (size_t i = 1; i < ACurve.size(); ++i)
        if (ACurve[i][1] >= APercent && ACurve[i - 1][1] <= APercent) {
            const double t = (APercent - ACurve[i - 1][1]) / (ACurve[i][1] - ACurve[i - 1][1]);
            return ACurve[i - 1][0] + t * (ACurve[i][0] - ACurve[i - 1][0]);
        }
    return 0;
}

double BareEvaluate(int AIndex, std::string& AText)
{
    double passing[kSieves];
    double sum = 0;
    for (int s = 0; s < kSieves; ++s) {
        sum += Residue(AIndex, s);
        passing[s] = 100 - sum / 500 * 100;
    }
    std::vector<std::array<double, 2>> curve;
    curve.reserve(kSieves + kReads);
    const double eta = 0.001002, rhoW = 0.99823, rhoS = 2.65;
    // The last reading is the finest, so walking backwards gives the ascending passing BareAt
    // needs. A reading counts as a share of the finest sieve's passing: with 12 % at 0.063 mm, the
    // reading 26 gives 0.12 * 83.87 = 10.06 %. As 24 gives 9.29 %, d10 lies between these two
    // readings.
    for (int r = kReads - 1; r >= 0; --r) {
        const double h = 1.5 + 15 * (1 - (kReadings[r] + 5) / 35) + 0.5 * (14 - 65.0 / 30);
        const double d = std::sqrt(18.35 * eta / (rhoS - rhoW) * h / kSeconds[r]);
        curve.push_back({d, passing[8] / 100 * (100 / 31.0 * kReadings[r])});
    }
    // Starting at kSieves - 2 leaves out the pan, whose diameter 0 would break the ascending
    // order.
    for (int s = kSieves - 2; s >= 0; --s)
        curve.push_back({kDiameters[s], passing[s]});
    const double d10 = BareAt(curve, 10), d30 = BareAt(curve, 30), d60 = BareAt(curve, 60);
    const double u = d10 > 0 ? d60 / d10 : 0;
    const double c = d10 > 0 && d60 > 0 ? d30 * d30 / (d10 * d60) : 0;
    const double hazen = 0.0116 * d10 * d10;
    const double beyer = 0.007 * d10 * d10;
    const char* group = passing[8] <= 5 ? "SW" : passing[8] <= 15 ? "SU" : "SU*";
    char buffer[64];
    AText.clear();
    for (double v : {u, c, d10, d60, hazen, beyer}) {
        // std::to_chars writes no terminating zero, so the text is appended up to the end pointer
        // it returns.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4).ptr;
        AText.append(buffer, end);
        AText += ' ';
    }
    AText += group;
    return d60;
}

void BM_GrainEvaluation_Bare(benchmark::State& state)
{
    RegisterOnce();
    const int n = int(state.range(0));
    std::string text;
    {
        // The check stays outside the timed loop and uses the same index on both sides. d60 falls
        // between the 0.25 and 0.5 mm sieves, so it compares the sieving part of the curve.
        auto a = MakeAnalysis(3);
        auto table = TYClass_GrainMain::CreateResultTable();
        EvaluateOne(*a, *table);
        if (std::abs(BareEvaluate(3, text) - a->GrainCalcs()->D(60)) > 1e-5) {
            state.SkipWithError("the bare evaluation and the analysis's differ");
            return;
        }
    }
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(BareEvaluate(i, text));
    state.SetItemsProcessed(state.iterations() * n);
}

// Evaluating before saving puts computed results such as the DIN 18196 group into the texts. This
// happens before the timed part of both load benchmarks.
std::vector<QString> StoredTexts(int AN)
{
    std::vector<QString> texts;
    texts.reserve(size_t(AN));
    QuarvoPtr<TYClass_Table> table = TYClass_GrainMain::CreateResultTable();
    for (int i = 0; i < AN; ++i) {
        auto a = MakeAnalysis(i);
        EvaluateOne(*a, *table);
        texts.push_back(a->SaveToClassXMLString());
    }
    return texts;
}

void BM_GrainLoad(benchmark::State& state)
{
    RegisterOnce();
    const std::vector<QString> texts = StoredTexts(int(state.range(0)));
    for (auto _ : state)
        for (const QString& t : texts) {
            // The analysis is freed at the end of each pass, so the measured time covers making
            // and freeing its objects.
            QuarvoPtr<TYClass_GrainMain> a = LoadGrainMainFromText(t);
            if (!a) {
                state.SkipWithError("a stored analysis did not load");
                return;
            }
            benchmark::DoNotOptimize(a.get());
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GrainLoad_Bare(benchmark::State& state)
{
    RegisterOnce();
    std::vector<QByteArray> texts;
    for (const QString& t : StoredTexts(int(state.range(0))))
        texts.push_back(t.toUtf8());
    for (auto _ : state)
        for (const QByteArray& t : texts) {
            // As the analysis's load: the bytes of the text as UTF-8 first.
            const QByteArray bytes = QString::fromUtf8(t).toUtf8();
            xmlTextReaderPtr reader =
                xmlReaderForMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8", XML_PARSE_NONET);
            int nodes = 0;
            // xmlTextReaderRead returns 1 for a node, 0 at the end and -1 on an error, so the walk
            // ends in either case. It does not stop at attributes, which the inner loop therefore
            // visits.
            while (xmlTextReaderRead(reader) == 1) {
                ++nodes;
                while (xmlTextReaderMoveToNextAttribute(reader) == 1)
                    benchmark::DoNotOptimize(xmlTextReaderConstValue(reader));
            }
            xmlFreeTextReader(reader);
            benchmark::DoNotOptimize(nodes);
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_GrainEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrainEvaluation_Bare)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrainLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrainLoad_Bare)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The analyses are local to the benchmark functions and gone when this returns; the grain
    // configuration is freed after that.
    const int result = RunQuarvoBenchmarks(argc, argv);
    FreeQuarvoGrainConfiguration();
    return result;
}
