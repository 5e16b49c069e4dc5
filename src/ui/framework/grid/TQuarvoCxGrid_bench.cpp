// The record grid over a table of 100,000 records × 30 fields (10 floats
// shown in a user unit, 5 dictionary texts, 5 dates, 10 texts), each against
// the same work on a bare QStandardItemModel holding the same texts, made
// outside the timed part (_Bare): filling the grid and reading every cell's
// text once (BM_GridFill; the bare model is filled with the texts and read),
// a page-by-page scroll with a full repaint of every page (BM_GridScroll,
// BM_GridScrollSpellMarks with the spell marks of the float and dictionary
// columns, BM_GridModelScroll with the grid's model in a plain view),
// sorting on a float (BM_GridSortFloat), filtering on a value
// (BM_GridFilterValue); and the details of 100 master rows through the
// grid's detail index (BM_GridDetails) and through the table's
// FindDetailRecord (BM_TableDetails), each against a QMultiHash of the same
// keys (_Bare). The counters give the model's data() calls per run.
#include "core/QuarvoMemory.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesBenchSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "ui/framework/controls/QuarvoWidgetBenchSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QApplication>
#include <QMultiHash>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// The comma expression calls the setup during static initialisation, before the benchmarks run,
// and then yields true for the constant.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Rows = 100000;

QApplication& App()
{
    return QuarvoWidgetBenchApplication("TQuarvoCxGrid_bench");
}

// A length catalogue as the global one, so that the float fields convert.
void InstallCatalogue()
{
    // Held by a pointer that is not deleted, so the directory stays in place for the whole run.
    static QTemporaryDir* dir = new QTemporaryDir;
    // A static local is initialised once, so later calls neither write nor load the catalogue
    // again.
    static const bool installed = [] {
        QuarvoPtr<TYClass_GUnitSystem> c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
        auto* group = c->UnitGroups()->AddClassToCollection<TYClass_GUnitSystem_UnitsGroup>();
        group->NameLocalizeStrings()->SetString(ystr_english, QStringLiteral("Length"));
        // m has no expression and serves as the base, while cm is derived from it as m/100.
        for (const auto& [symbol, expression] : {std::pair{"m", ""}, std::pair{"cm", "m/100"}}) {
            auto* unit = group->Units()->AddClassToCollection<TYClass_GUnitSystem_Unit>();
            unit->SymbolLocalizeStrings()->SetString(ystr_german, QString::fromUtf8(symbol));
            unit->NameLocalizeStrings()->SetString(ystr_english, QString::fromUtf8(symbol));
            unit->SetExpression(QString::fromUtf8(expression));
        }
        // The file is written under the catalogue's fixed name into the same directory that the
        // next call is given.
        c->SaveQuarvoClassToFile(dir->path() + QLatin1Char('/') + UnitCatalogueFileName);
        CreateQuarvoGUnitSystem(dir->path() + QLatin1Char('/'));
        return true;
    }();
    (void)installed;
}

// Counts the data() calls of a model.
template <class Model>
class Counting : public Model {
public:
    using Model::Model;
    // Mutable because data() is const. It counts calls made through the base class too, since
    // data() is virtual.
    mutable qint64 Calls = 0;
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        ++Calls;
        return Model::data(AIndex, ARole);
    }
};

// The shared table of all scroll, fill, sort and filter runs. The application, the record classes
// and the unit catalogue are set up before the table and its fields are made.
struct Fixture {
    QuarvoPtr<TYClass_Table> Table;
    Fixture()
    {
        App();
        RegisterTablesBenchClasses();
        InstallCatalogue();
        Table = TY_Quarvo::CreateRoot<TYClass_Table>();
        Table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("BENCH"));
        TYClass_FieldDefs* fields = Table->TableStructure()->GetFieldDefs();
        // The order of these four loops fixes the field numbers: floats 0 to 9, dictionary texts
        // 10 to 14, dates 15 to 19, texts 20 to 29. The offsets used when the rows are filled, and
        // the columns sorted and filtered later, depend on it.
        for (int i = 0; i < 10; ++i) {
            // Stored in m but shown in cm, so reading a float cell includes a unit conversion.
            TYClass_FieldDef* f = fields->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("N"), 10, 3);
            f->SetField_Unit(QStringLiteral("m"));
            f->SetUserEditUnitSymbol(QStringLiteral("cm"));
        }
        for (int i = 0; i < 5; ++i)
            fields->AddField(QStringLiteral("DIC%1").arg(i), QStringLiteral("C"), 20, 0)
                ->SetField_Dic(QStringLiteral("SOIL"));
        for (int i = 0; i < 5; ++i)
            fields->AddField(QStringLiteral("D%1").arg(i), QStringLiteral("D"), 8, 0);
        for (int i = 0; i < 10; ++i)
            fields->AddField(QStringLiteral("T%1").arg(i), QStringLiteral("C"), 30, 0);
        // A fixed seed gives the same rows in every run, which keeps results comparable.
        std::mt19937 random(7);
        for (int r = 0; r < Rows; ++r) {
            TYClass_Record* row = Table->AppendRecord();
            // Values from 0.000 to 99.999, for instance 12345 becoming 12.345, which fits the
            // three decimals of the field.
            for (int i = 0; i < 10; ++i)
                row->SetValueReal(i, int(random() % 100000) * 0.001, 3);
            for (int i = 0; i < 5; ++i)
                row->SetValue(10 + i, QStringLiteral("S%1").arg(random() % 40));
            // Days stop at 28, so each date exists in whatever month is drawn.
            for (int i = 0; i < 5; ++i)
                row->SetValue(15 + i,
                              QStringLiteral("%1.%2.2020").arg(1 + random() % 28).arg(1 + random() % 12));
            for (int i = 0; i < 10; ++i)
                row->SetValue(20 + i, QStringLiteral("text %1").arg(random() % 1000));
        }
    }
    // Built on first use and kept until the process ends. Callers fetch it before their timed
    // loop, so the filling is not measured; as they share it, none may change the records.
    static Fixture& Get()
    {
        static Fixture* f = new Fixture;
        return *f;
    }
};

// The same texts as the grid shows them, in a bare model.
std::unique_ptr<QStandardItemModel> BareModel(TYClass_Table& ATable, QAbstractItemModel& AGridModel)
{
    // The model is a Counting one behind the plain return type, and BareScroll relies on this when
    // it casts back. Each item passed to setItem belongs to the model afterwards.
    auto model = std::make_unique<Counting<QStandardItemModel>>(ATable.GetRecordCount(), 30);
    for (int r = 0; r < ATable.GetRecordCount(); ++r)
        for (int c = 0; c < 30; ++c)
            model->setItem(r, c, new QStandardItem(AGridModel.index(r, c).data().toString()));
    return model;
}

// Page p starts at p times the page step; the scroll bar itself limits a value beyond its end. A
// further run begins by jumping back to the top.
void ScrollAllPages(QTableView& AView, int APages)
{
    QScrollBar* bar = AView.verticalScrollBar();
    for (int p = 0; p < APages; ++p) {
        bar->setValue(p * bar->pageStep());
        // repaint() paints before it returns, so the cost falls inside the timed loop. update()
        // would only queue the painting.
        AView.viewport()->repaint();
    }
}

constexpr int Pages = 200;

// Times the scrolling of a complete grid. Making, filling and first showing it happen before the
// loop.
void GridScroll(benchmark::State& state, bool ASpellMarks)
{
    Fixture& f = Fixture::Get();
    TQuarvoCxGrid grid;
    grid.SetSpellCheck(ASpellMarks);
    grid.resize(1200, 800);
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(f.Table.get(), true);
    grid.show();
    // Lets the first layout and painting finish, so that they are not charged to the first run.
    QApplication::processEvents();
    for (auto _ : state)
        ScrollAllPages(*view->TableView(), Pages);
    state.SetItemsProcessed(state.iterations() * Pages);
}

// The bare model in a plain view: the reference of every scroll.
void BareScroll(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    // Needed only as the source of the shown texts. It is not displayed and takes no part in the
    // scrolling.
    TQuarvoCxGrid grid;
    grid.QuarvoRootLevelView()->Initialize(f.Table.get(), true);
    std::unique_ptr<QStandardItemModel> model =
        BareModel(*f.Table, *grid.QuarvoRootLevelView()->QuarvoCxDataSource());
    // Valid because BareModel creates exactly this type.
    auto* counting = static_cast<Counting<QStandardItemModel>*>(model.get());
    QTableView view;
    view.resize(1200, 800);
    view.setModel(model.get());
    view.show();
    QApplication::processEvents();
    // Drops the calls made while the view was first shown, so the counter covers the timed
    // scrolling only.
    counting->Calls = 0;
    for (auto _ : state)
        ScrollAllPages(view, Pages);
    state.counters["data_calls_per_run"] = double(counting->Calls) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * Pages);
}

void BM_GridScroll(benchmark::State& state)
{
    GridScroll(state, false);
}
BENCHMARK(BM_GridScroll)->Unit(benchmark::kMillisecond);

void BM_GridScroll_Bare(benchmark::State& state)
{
    BareScroll(state);
}
BENCHMARK(BM_GridScroll_Bare)->Unit(benchmark::kMillisecond);

// Each cell of the float and dictionary columns checked when first painted.
void BM_GridScrollSpellMarks(benchmark::State& state)
{
    GridScroll(state, true);
}
BENCHMARK(BM_GridScrollSpellMarks)->Unit(benchmark::kMillisecond);

// The same measurement as BM_GridScroll_Bare, under the name that pairs it with the run with spell
// marks.
void BM_GridScrollSpellMarks_Bare(benchmark::State& state)
{
    BareScroll(state);
}
BENCHMARK(BM_GridScrollSpellMarks_Bare)->Unit(benchmark::kMillisecond);

// The grid's model alone in the same plain view as the bare model.
void BM_GridModelScroll(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    // The grid's data source without a grid around it, wrapped to count its calls. Unlike in
    // BM_GridDetails, no master key provider is set.
    Counting<TQuarvoCxDataSource> model(f.Table.get(), -1, -1);
    // All 30 fields in table order, so the columns match those of the bare model.
    QList<int> all;
    for (int c = 0; c < 30; ++c)
        all << c;
    model.SetFieldList(all);
    QTableView view;
    view.resize(1200, 800);
    view.setModel(&model);
    view.show();
    QApplication::processEvents();
    model.Calls = 0;
    for (auto _ : state)
        ScrollAllPages(view, Pages);
    state.counters["data_calls_per_run"] = double(model.Calls) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * Pages);
}
BENCHMARK(BM_GridModelScroll)->Unit(benchmark::kMillisecond);

void BM_GridModelScroll_Bare(benchmark::State& state)
{
    BareScroll(state);
}
BENCHMARK(BM_GridModelScroll_Bare)->Unit(benchmark::kMillisecond);

// Every cell's shown text read once from a grid made over the table.
void BM_GridFill(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    qint64 characters = 0;
    for (auto _ : state) {
        // Made inside the loop on purpose: creating, initialising and destroying the grid are part
        // of the measured work.
        TQuarvoCxGrid grid;
        TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
        view->Initialize(f.Table.get(), true);
        QAbstractItemModel* model = view->TableView()->model();
        const int rows = model->rowCount(), columns = model->columnCount();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                characters += model->index(r, c).data().toString().size();
    }
    // Uses the sum, so that the compiler cannot drop the reading of the texts.
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * Rows);
}
// A fixed number of three runs, instead of one chosen by the library from the measured time.
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridFill_Bare(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    // All texts in one list, 30 for each row: row 2, column 5 is at 2 * 30 + 5 = 65. They are read
    // before timing starts, and the grid is gone by the end of the inner block.
    std::vector<QString> texts;
    {
        TQuarvoCxGrid grid;
        grid.QuarvoRootLevelView()->Initialize(f.Table.get(), true);
        QAbstractItemModel& source = *grid.QuarvoRootLevelView()->QuarvoCxDataSource();
        texts.reserve(size_t(Rows) * 30);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < 30; ++c)
                texts.push_back(source.index(r, c).data().toString());
    }
    qint64 characters = 0;
    for (auto _ : state) {
        // The model owns its items, so each run also pays for freeing three million of them, as
        // the grid run pays for its own teardown.
        QStandardItemModel model(Rows, 30);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < 30; ++c)
                model.setItem(r, c, new QStandardItem(texts[size_t(r) * 30 + size_t(c)]));
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < 30; ++c)
                characters += model.index(r, c).data().toString().size();
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_GridFill_Bare)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridSortFloat(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(f.Table.get(), true);
    // The direction changes in each run. Asking a sorted proxy for the same column and order again
    // could return without sorting.
    bool down = false;
    for (auto _ : state) {
        view->Proxy()->sort(0, down ? Qt::DescendingOrder : Qt::AscendingOrder);
        down = !down;
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_GridSortFloat)->Unit(benchmark::kMillisecond);

void BM_GridSortFloat_Bare(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    TQuarvoCxGrid grid;
    grid.QuarvoRootLevelView()->Initialize(f.Table.get(), true);
    std::unique_ptr<QStandardItemModel> model =
        BareModel(*f.Table, *grid.QuarvoRootLevelView()->QuarvoCxDataSource());
    // The bare proxy sorts the texts as numbers through a sort role.
    for (int r = 0; r < Rows; ++r)
        model->item(r, 0)->setData(model->item(r, 0)->text().toDouble(), Qt::UserRole);
    QSortFilterProxyModel proxy;
    // Comparing the shown texts instead would put 1000 before 99.
    proxy.setSortRole(Qt::UserRole);
    proxy.setSourceModel(model.get());
    bool down = false;
    for (auto _ : state) {
        proxy.sort(0, down ? Qt::DescendingOrder : Qt::AscendingOrder);
        down = !down;
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_GridSortFloat_Bare)->Unit(benchmark::kMillisecond);

void BM_GridFilterValue(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(f.Table.get(), true);
    for (auto _ : state) {
        view->SetFilter(QStringLiteral("T0"), {QStringLiteral("text 17")});
        // Asking for the row count makes the proxy work out its rows now, inside the timed part,
        // rather than at some later read.
        benchmark::DoNotOptimize(view->Proxy()->rowCount());
        view->ClearFilter();
    }
    // Each run passes over the rows twice, once to set the filter and once to clear it.
    state.SetItemsProcessed(state.iterations() * Rows * 2);
}
BENCHMARK(BM_GridFilterValue)->Unit(benchmark::kMillisecond);

void BM_GridFilterValue_Bare(benchmark::State& state)
{
    Fixture& f = Fixture::Get();
    TQuarvoCxGrid grid;
    grid.QuarvoRootLevelView()->Initialize(f.Table.get(), true);
    std::unique_ptr<QStandardItemModel> model =
        BareModel(*f.Table, *grid.QuarvoRootLevelView()->QuarvoCxDataSource());
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model.get());
    // Column 20 is T0, the field the grid run filters by name.
    proxy.setFilterKeyColumn(20);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    for (auto _ : state) {
        proxy.setFilterFixedString(QStringLiteral("text 17"));
        benchmark::DoNotOptimize(proxy.rowCount());
        proxy.setFilterFixedString(QString());
    }
    state.SetItemsProcessed(state.iterations() * Rows * 2);
}
BENCHMARK(BM_GridFilterValue_Bare)->Unit(benchmark::kMillisecond);

// A master of 1,000 keys and the 100,000 records as its details.
QuarvoPtr<TYClass_Table> DetailTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("DETAIL"));
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("MID"), QStringLiteral("C"), 10, 0);
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("VAL"), QStringLiteral("C"), 10, 0);
    // Seeded apart from the main table but just as fixed. 100,000 rows over 1,000 keys give about
    // 100 details per key.
    std::mt19937 random(3);
    for (int r = 0; r < Rows; ++r) {
        TYClass_Record* row = table->AppendRecord();
        row->SetValue(0, QStringLiteral("K%1").arg(random() % 1000));
        row->SetValue(1, QString::number(r));
    }
    return table;
}

void BM_GridDetails(benchmark::State& state)
{
    App();
    RegisterTablesBenchClasses();
    QuarvoPtr<TYClass_Table> table = DetailTable();
    // Declared before the source, because the provider refers to it and must not outlive it.
    QString key;
    TQuarvoCxDataSource source(table.get(), 0, 0);
    // The provider returns whatever key holds at the moment, so assigning key in the loop is all
    // it takes to move to another master row.
    source.SetMasterKeyProvider([&key] { return key; });
    source.SetFieldList({0, 1});
    for (auto _ : state) {
        // Part of each run, so its cost is measured together with the lookups that follow it.
        source.DataChanged();
        for (int m = 0; m < 100; ++m) {
            key = QStringLiteral("K%1").arg(m);
            // Read after the key has changed, since the count and RecordAt both answer for the
            // current key.
            const int n = source.RecordCount();
            for (int r = 0; r < n; ++r)
                benchmark::DoNotOptimize(source.RecordAt(r));
        }
    }
    // An item is one master row with all its details, not a single detail record.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_GridDetails)->Unit(benchmark::kMillisecond);

void BM_TableDetails(benchmark::State& state)
{
    App();
    RegisterTablesBenchClasses();
    QuarvoPtr<TYClass_Table> table = DetailTable();
    for (auto _ : state) {
        for (int m = 0; m < 100; ++m) {
            const QString key = QStringLiteral("K%1").arg(m);
            // The table keeps no current key as the source does: field 0 and the key are passed
            // with each call.
            const int n = table->DetailRecordCount(0, key);
            for (int r = 0; r < n; ++r)
                benchmark::DoNotOptimize(table->FindDetailRecord(r, 0, key));
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TableDetails)->Unit(benchmark::kMillisecond);

// The details of the same 100 keys through a hash of the key texts.
void DetailsBare(benchmark::State& state)
{
    App();
    RegisterTablesBenchClasses();
    QuarvoPtr<TYClass_Table> table = DetailTable();
    // Holds plain pointers to records of the table, which is declared earlier and so outlives the
    // hash. Filling it is not timed.
    QMultiHash<QString, const TYClass_Record*> byKey;
    // Runs backwards because QMultiHash returns the latest inserted value of a key first. The
    // details therefore come out in table order.
    for (int r = table->GetRecordCount() - 1; r >= 0; --r)
        byKey.insert(table->GetRecord(r)->GetValue(0), table->GetRecord(r));
    for (auto _ : state) {
        for (int m = 0; m < 100; ++m) {
            const QString key = QStringLiteral("K%1").arg(m);
            // Entries with equal keys lie next to each other, so the walk starts at the first
            // match and stops at another key or the end. A key without details gives no step.
            for (auto it = byKey.constFind(key); it != byKey.cend() && it.key() == key; ++it)
                benchmark::DoNotOptimize(it.value());
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_GridDetails_Bare(benchmark::State& state)
{
    DetailsBare(state);
}
BENCHMARK(BM_GridDetails_Bare)->Unit(benchmark::kMillisecond);

// The same hash reference as BM_GridDetails_Bare, under the name that belongs to the table's run.
void BM_TableDetails_Bare(benchmark::State& state)
{
    DetailsBare(state);
}
BENCHMARK(BM_TableDetails_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
