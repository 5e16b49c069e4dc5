// The code search against bare Qt doing the same filtering, each pair with
// the same arguments:
//   BM_CodeSearchKeystroke/N       the dialog's list after each of the
//                                  keystrokes "s", "sa", "san", "sand",
//                                  "sand k", clear, "t", "to" over N codes
//                                  (the time is per keystroke)
//   BM_CodeSearchKeystroke_Bare/N  a QStringListModel + QSortFilterProxyModel
//                                  behind a list view, filtered the same way
//   BM_WildcardMatch               100,000 codes x 10 patterns with the
//                                  code-condition matcher
//   BM_WildcardMatch_Bare          the same with anchored regular
//                                  expressions (the hit counts must agree)
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "ui/framework/controls/QuarvoWidgetBenchSupport.h"
#include "ui/model/DLG_ALLG_SearchDicCode.h"
#include "ui/model/QuarvoWildcardCodes.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <benchmark/benchmark.h>

namespace {

QApplication& App()
{
    return QuarvoWidgetBenchApplication("DLG_ALLG_SearchDicCode_bench");
}

// The work sits in the initializer of a function-local static, so it runs on the first call and
// later calls return at once. SyntheticDictionary calls this for every dictionary it builds, and
// the benchmark library may enter a benchmark function several times. App() comes first, so the
// application object stands before any class is registered.
void RegisterBenchClasses()
{
    static const bool done = [] {
        App();
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)done;
}

const QStringList& Keystrokes()
{
    static const QStringList keys{"s", "sa", "san", "sand", "sand k", "", "t", "to"};
    return keys;
}

// Long texts of words soils are described with, each made unique by its number.
QString SyntheticLong(int I)
{
    // The number keeps each text unique while the word repeats every 12 codes: 0 gives "sand 0", 4
    // gives "sandy kies 4" and 12 gives "sand 12". No text contains "sand k", so that keystroke
    // stands for a search without a hit.
    static const char* const words[] = {"sand", "gravel", "silt", "clay",      "sandy kies", "topsoil",
                                        "tone", "peat",   "marl", "sandstone", "till",       "loam"};
    return QStringLiteral("%1 %2").arg(QLatin1StringView(words[I % std::size(words)])).arg(I);
}

QuarvoPtr<TYClass_Dictionary> SyntheticDictionary(int Count)
{
    RegisterBenchClasses();
    QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(QStringLiteral("BENCH"));
    dic->Description()->SetClassLanguage(1);
    for (int i = 0; i < Count; ++i) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        // Padded to six digits, so 42 becomes "C000042" and the largest count used here, 100000,
        // ends at "C099999" with codes of equal length.
        code->SetCode(QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
        code->SetDefaultLong(SyntheticLong(i));
    }
    // Called once after the last code is in, not after each one, and before the dictionary is
    // handed out.
    dic->REFRESH_CodesRuntimes();
    return dic;
}

void BM_CodeSearchKeystroke(benchmark::State& State)
{
    const int count = int(State.range(0));
    QuarvoPtr<TYClass_Dictionary> dic = SyntheticDictionary(count);
    SetDictionarySearchSettings({});
    // The dialog keeps plain pointers to the dictionary and to this helper, so both are declared
    // before it and destroyed after it.
    TDictionaryQueryHelper helper;
    TDlgSearchCode dialog;
    dialog.TheDic = dic.get();
    dialog.QueryHelper = &helper;
    dialog.Setup();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("LBEdit"));
    qsizetype shown = 0;
    for (auto _ : State) {
        for (const QString& key : Keystrokes()) {
            // QLineEdit reports a change when the new text differs from the old one. Each entry
            // differs from the one before, and the last, "to", differs from the "s" that opens the
            // next pass, so no step is skipped as unchanged.
            edit->setText(key);
            shown += dialog.VisibleTexts().size() > 0 ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(shown);
    State.SetItemsProcessed(State.iterations() * Keystrokes().size());
    // kIsRate divides the keystrokes by the time, and kInvert turns that into seconds per
    // keystroke: 10 passes of 8 keystrokes in 0.4 s are 200 per second, shown as 0.005 s.
    State.counters["per_keystroke"] =
        benchmark::Counter(double(State.iterations() * Keystrokes().size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CodeSearchKeystroke)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CodeSearchKeystroke_Bare(benchmark::State& State)
{
    const int count = int(State.range(0));
    // A QListView needs the application object, and this half builds no dictionary that would
    // create it on the way.
    App();
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts << SyntheticLong(i);
    // Sorted before the timed loop, so the loop measures filtering alone.
    texts.sort(Qt::CaseInsensitive);
    QStringListModel model(texts);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QListView view;
    // With a view attached, the proxy's row changes have a receiver to update, as they would
    // behind a real list.
    view.setModel(&proxy);
    qsizetype shown = 0;
    for (auto _ : State) {
        for (const QString& key : Keystrokes()) {
            // A fixed string matches anywhere in the text, and the empty one lets every row
            // through. In each pass seven of the eight keys leave rows, all but "sand k".
            proxy.setFilterFixedString(key);
            shown += proxy.rowCount() > 0 ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(shown);
    State.SetItemsProcessed(State.iterations() * Keystrokes().size());
    State.counters["per_keystroke"] =
        benchmark::Counter(double(State.iterations() * Keystrokes().size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CodeSearchKeystroke_Bare)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Stem and number together repeat after 10 x 997 = 9970 codes, so the list holds duplicates on
// purpose of the count: "Mu12" first appears at index 2006 and ten times in all. Both matchers
// must count each occurrence.
const QStringList& WildcardCodes()
{
    static const QStringList codes = [] {
        QStringList out;
        static const char* const stems[] = {"mS", "fS", "gS", "G", "U", "T", "Mu", "Bx", "bx", "A(x)"};
        for (int i = 0; i < 100000; ++i)
            out << QString::fromLatin1(stems[i % std::size(stems)]) + QString::number(i % 997);
        return out;
    }();
    return codes;
}

const QStringList& WildcardPatterns()
{
    static const QStringList patterns{"mS%", "%S1_", "G_", "B%", "%x%", "A(_)%", "T%7", "_S%9", "Mu12", "%"};
    return patterns;
}

// A code counts once for each pattern it matches, so "mS12" adds three hits, for "mS%", "%S1_" and
// "%". The matcher's result is compared with this sum.
qsizetype ReferenceHits()
{
    qsizetype hits = 0;
    for (const QString& p : WildcardPatterns()) {
        QString rx;
        // Everything but the two wildcards is escaped, so the parentheses of "A(_)%" stay plain
        // characters: it becomes "A\(.\).*".
        for (QChar c : p)
            rx += c == u'%'   ? QStringLiteral(".*")
                  : c == u'_' ? QStringLiteral(".")
                              : QRegularExpression::escape(c);
        // Anchoring makes the pattern cover the whole code: "G_" takes "G5" but not "G12".
        const QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                                    QRegularExpression::DotMatchesEverythingOption);
        for (const QString& code : WildcardCodes())
            if (re.match(code).hasMatch()) ++hits;
    }
    return hits;
}

void BM_WildcardMatch(benchmark::State& State)
{
    // The patterns travel as one comma list. None of them contains a comma, so the borders between
    // them stay clear.
    const TCodeCondition condition = splitCodeCondition(WildcardPatterns().join(u','));
    const qsizetype reference = ReferenceHits();
    qsizetype hits = 0;
    for (auto _ : State) {
        hits = findConditionCodes(WildcardCodes(), condition, false, {}).size();
        benchmark::DoNotOptimize(hits);
    }
    // Compared after the loop, outside the timing. A difference turns the run into an error, so no
    // time is reported for a matcher that counts differently.
    if (hits != reference) State.SkipWithError("the matcher and the expressions disagree");
    State.counters["hits"] = double(hits);
}
BENCHMARK(BM_WildcardMatch)->Unit(benchmark::kMillisecond);

void BM_WildcardMatch_Bare(benchmark::State& State)
{
    qsizetype hits = 0;
    for (auto _ : State) {
        // Translating the ten patterns into expressions is part of each timed pass here.
        hits = ReferenceHits();
        benchmark::DoNotOptimize(hits);
    }
    State.counters["hits"] = double(hits);
}
BENCHMARK(BM_WildcardMatch_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
