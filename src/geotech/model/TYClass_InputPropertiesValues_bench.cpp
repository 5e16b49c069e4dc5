// The variation count of a value set and the depths of its profiles, as the
// execution frame refreshes them: properties with ranges whose steps go
// down to 1e-6 over 1000 m, lists, and profiles over depth (a depth range
// and the list of its values), 10 and 40 properties. Beside it the same
// counts and depths from plain structs: the range count by std::floor, the
// list parts counted over the text, the depths written with the same
// number writer. The count is arithmetic, so its time does not depend on
// the steps.
#include "foundation/helpers/Quarvo_Numbers.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Kind of the i-th property: 0 a range, 1 a list, 2 a profile's depths, 3
// that profile's values.
int Kind(int I)
{
    return I % 4;
}
double Step(int I)
{
    return std::pow(10.0, -(I / 4 % 7));  // 1, 0.1, ... 1e-6
}
const QString ListText = QStringLiteral("1.5, 2.5,3.5 ,4.5,5.5");

struct TBenchSet {
    QuarvoPtr<TYClass_InputProperties> Config = TY_Quarvo::CreateRoot<TYClass_InputProperties>();
    QuarvoPtr<TYClass_InputPropertiesValues> Values = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
};

TBenchSet MakeSet(int Count)
{
    TBenchSet b;
    std::vector<TYClass_InputProperty*> properties;
    for (int i = 0; i < Count; ++i) {
        TYClass_InputProperty* p = b.Config->AddProperty();
        p->SetMacroName(QStringLiteral("P%1").arg(i));
        p->NumericDefinitions()->SetAllowInputTypeList(true);
        p->NumericDefinitions()->SetAllowInputTypeIncrement(true);
        properties.push_back(p);
    }
    for (int i = 0; i + 1 < Count; ++i)
        if (Kind(i) == 2) {
            properties[i]->NumericDefinitions()->SetEditProfile(true);
            properties[i]->NumericDefinitions()->SetProfileParam(properties[i + 1]->PropertyGUID());
        }
    b.Values->PrepareFromConfig(b.Config.get(), nullptr, {}, QString());
    for (int i = 0; i < Count; ++i) {
        TYClass_InputPropertyValue* v = b.Values->ValueAt(i);
        if (Kind(i) == 1 || Kind(i) == 3) {
            v->SetVariationType(ipnt_list);
            v->SetInputValueList(ListText);
        } else {
            v->SetVariationType(ipnt_increment);
            v->SetIncrementStart(0);
            v->SetIncrementEnd(1000);
            v->SetIncrement(Kind(i) == 2 ? 0.5 : Step(i));
        }
    }
    return b;
}

void BM_VariationCount(benchmark::State& state)
{
    const TBenchSet b = MakeSet(int(state.range(0)));
    qint64 depths = 0;
    for (auto _ : state) {
        qint64 count = b.Values->VariationCount();
        benchmark::DoNotOptimize(count);
        for (int i = 0; i < b.Values->Count(); ++i) {
            const TYClass_InputPropertyValue* v = b.Values->ValueAt(i);
            if (!v->GetProfileValue()) continue;
            QStringList list;
            v->GetProfileDepthValues(list);
            depths += list.size();
            benchmark::DoNotOptimize(list);
        }
    }
    state.counters["depths"] = benchmark::Counter(double(depths), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_VariationCount)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// The same properties as plain numbers and texts.
struct TPlainValue {
    int Kind;
    double Start, End, Step;
    QString List;
};

void BM_VariationCount_Bare(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<TPlainValue> values;
    for (int i = 0; i < n; ++i)
        values.push_back({Kind(i), 0, 1000, Kind(i) == 2 ? 0.5 : Step(i), ListText});
    qint64 depths = 0;
    for (auto _ : state) {
        qint64 count = 1;
        for (int i = 0; i < n; ++i) {
            const TPlainValue& v = values[i];
            // A profile and its values count once.
            if (v.Kind == 2 || (v.Kind == 3 && i > 0 && values[i - 1].Kind == 2)) continue;
            qint64 c = 1;
            if (v.Kind == 1) {
                c = 0;
                bool inPart = false;
                for (QChar ch : v.List) {
                    if (ch == QLatin1Char(','))
                        inPart = false;
                    else if (!inPart && !ch.isSpace())
                        inPart = true, ++c;
                }
            } else {
                const double steps = std::floor((v.End - v.Start) / v.Step + 1e-9);
                c = steps < 9.2e18 ? qint64(steps) + 1 : MorvelMaxVariationCount;
            }
            if (__builtin_mul_overflow(count, c, &count)) count = MorvelMaxVariationCount;
        }
        benchmark::DoNotOptimize(count);
        for (int i = 0; i + 1 < n; ++i) {
            const TPlainValue& v = values[i];
            if (v.Kind != 2) continue;
            QStringList list;
            const qint64 m = std::min<qint64>(qint64(std::floor((v.End - v.Start) / v.Step + 1e-9)) + 1, 52);
            for (qint64 k = 0; k < m; ++k)
                list.append(FloatToStrGeneralPoint(v.Start + double(k) * v.Step));
            depths += list.size();
            benchmark::DoNotOptimize(list);
        }
    }
    state.counters["depths"] = benchmark::Counter(double(depths), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_VariationCount_Bare)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
