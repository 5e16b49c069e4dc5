// The dictionary editor's grid against bare Qt doing the same work, each
// over N codes in four languages:
//   BM_DictionaryEditorOpen/N       the grid model over the dictionary with
//                                   its filter behind a table view: open,
//                                   filter "sa", rebuild after a language
//                                   change (filtered again)
//   BM_DictionaryEditorOpen_Bare/N  a QStandardItemModel filled with the same
//                                   cells and a QSortFilterProxyModel over
//                                   every column, the same three steps
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "ui/framework/controls/QuarvoWidgetBenchSupport.h"
#include "ui/model/DictionaryEditModel.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The first entry is the class language, whose text goes in through SetDefaultLong; the others
// each get their own code definition.
constexpr quint16 kLanguages[] = {1, 2, 3, 4};

void RegisterBenchClasses()
{
    // A function-local static runs its initialiser once, so both benchmarks can call this in
    // either order, or alone under a benchmark filter, without registering the classes twice.
    static const bool done = [] {
        QuarvoWidgetBenchApplication("DictionaryEditModel_bench");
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

QString SyntheticLong(int I, quint16 Language)
{
    static const char* const words[] = {"sand", "gravel", "silt", "clay", "sandy kies", "topsoil",
                                        "tone", "peat",   "marl", "loam", "till",       "basalt"};
    return QStringLiteral("%1 %2 L%3")
        .arg(QLatin1StringView(words[I % std::size(words)]))
        .arg(I)
        .arg(Language);
}

// Padded to six digits, 42 gives "C000042", so text order equals number order up to 999999.
QString SyntheticCode(int I)
{
    return QStringLiteral("C%1").arg(I, 6, 10, QLatin1Char('0'));
}

QuarvoPtr<TYClass_Dictionary> SyntheticDictionary(int Count)
{
    RegisterBenchClasses();
    QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(QStringLiteral("BENCH"));
    dic->Description()->SetClassLanguage(kLanguages[0]);
    for (int i = 0; i < Count; ++i) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(SyntheticCode(i));
        code->SetDefaultLong(SyntheticLong(i, kLanguages[0]));
        // Starts at 1 because the default language's text is already set above.
        for (size_t l = 1; l < std::size(kLanguages); ++l)
            code->CodeDefs()->LanguageCodeDefNeeded(kLanguages[l])->SetLong(SyntheticLong(i, kLanguages[l]));
    }
    dic->REFRESH_CodesRuntimes();
    return dic;
}

void BM_DictionaryEditorOpen(benchmark::State& State)
{
    const int count = int(State.range(0));
    // Built outside the timed loop, so only the editor's work is measured and the iterations share
    // one dictionary.
    QuarvoPtr<TYClass_Dictionary> dic = SyntheticDictionary(count);
    qsizetype shown = 0;
    for (auto _ : State) {
        // Declared in this order so that the view is destroyed first, then the filter, then the
        // model: neither outlives what it reads from. Setup and teardown both count in the time.
        TDictionaryEditModel model;
        TDictionaryEditFilter filter;
        QTableView view;
        model.SetDictionary(dic.get(), true);
        filter.setSourceModel(&model);
        view.setModel(&filter);
        filter.SetSearchText(QStringLiteral("sa"));
        // Asking for the count makes the proxy finish its row mapping, and summing it keeps the
        // result in use.
        shown += filter.rowCount();
        // A language added: the columns and rows read again.
        model.ExtraLanguages = {9};
        // The extra language 9 has no definition in any code, so it adds an empty fifth language
        // column.
        model.Rebuild();
        shown += filter.rowCount();
    }
    benchmark::DoNotOptimize(shown);
    // Reports the number of codes, not the rows left by the filter.
    State.counters["rows"] = double(count);
}
BENCHMARK(BM_DictionaryEditorOpen)->Arg(20000)->Unit(benchmark::kMillisecond);

// Writes the code, an empty DB-code, "0" as options and then the language texts. A language index
// beyond kLanguages gets an empty text: with Languages = 5, column 7 stays blank like the added
// language in the other benchmark.
void Fill(QStandardItemModel& Model, int Count, int Languages)
{
    Model.clear();
    // The size is set before the items, so setItem does not have to grow the model row by row. The
    // model takes ownership of each item.
    Model.setColumnCount(3 + Languages);
    Model.setRowCount(Count);
    for (int i = 0; i < Count; ++i) {
        Model.setItem(i, 0, new QStandardItem(SyntheticCode(i)));
        Model.setItem(i, 1, new QStandardItem(QString()));
        Model.setItem(i, 2, new QStandardItem(QStringLiteral("0")));
        for (int l = 0; l < Languages; ++l)
            Model.setItem(i, 3 + l,
                          new QStandardItem(l < int(std::size(kLanguages)) ? SyntheticLong(i, kLanguages[l])
                                                                           : QString()));
    }
}

void BM_DictionaryEditorOpen_Bare(benchmark::State& State)
{
    const int count = int(State.range(0));
    // No dictionary is built here, but QTableView needs the application that this call creates.
    RegisterBenchClasses();
    qsizetype shown = 0;
    for (auto _ : State) {
        // Each model is filled before the proxy sees it: filled behind the
        // proxy, every cell would filter its row again.
        auto model = std::make_unique<QStandardItemModel>();
        QSortFilterProxyModel proxy;
        QTableView view;
        Fill(*model, count, int(std::size(kLanguages)));
        proxy.setSourceModel(model.get());
        // -1 makes the proxy search all columns; the DB-code and option cells hold nothing that
        // matches "sa".
        proxy.setFilterKeyColumn(-1);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        proxy.setFilterFixedString(QStringLiteral("sa"));
        shown += proxy.rowCount();
        auto rebuilt = std::make_unique<QStandardItemModel>();
        Fill(*rebuilt, count, int(std::size(kLanguages)) + 1);
        // The proxy moves to the new model before the old one is freed by the assignment below;
        // the other way round, its source would be destroyed while still attached.
        proxy.setSourceModel(rebuilt.get());
        model = std::move(rebuilt);
        shown += proxy.rowCount();
    }
    benchmark::DoNotOptimize(shown);
    State.counters["rows"] = double(count);
}
BENCHMARK(BM_DictionaryEditorOpen_Bare)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
