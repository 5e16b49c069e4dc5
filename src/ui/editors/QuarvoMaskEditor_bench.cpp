// The mask editor against bare Qt widgets doing the same visible work, each
// pair with the same arguments:
//   BM_MaskBuild           Initalize + ShowData of a mask of N items (5 pages
//                          of labels and edits, half each) over one layer
//   BM_MaskBuild_Bare      N/2 QLabel + N/2 QLineEdit on 5 pages, built and filled
//   BM_DictionaryCombos    ShowData of 20 dictionary combos over 2,000 codes,
//                          moving between two records; arg 1: the kept lists
//                          dropped before every ShowData (a changed registration)
//   BM_DictionaryCombos_Bare  20 QComboBoxes filled from prepared lists
//   BM_NextLayers          Next through N layers in edit mode (each step the
//                          syntax check and ShowData)
//   BM_NextLayers_Bare     ShowData × N
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/QuarvoWidgetBenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures the editor in pairs, once through its own methods and once through a reduced version of
// the same work. TBenchObject builds a borehole object and its dictionary in memory, and BenchMask
// builds a mask whose edits find their fields by the names FieldName makes. Data and mask are
// prepared before the timed loop, so the loop measures the widgets and the editor. Record
// contents, page layout and combo choices follow the same formulas on both sides, and a change to
// one side has to be repeated on the other. The comma expression makes the allocator setup part of
// static initialisation.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kPages = 5;
constexpr int kCombos = 20;
constexpr int kCodes = 2000;

QApplication& App()
{
    return QuarvoWidgetBenchApplication("QuarvoMaskEditor_bench");
}

void RegisterBenchClasses()
{
    // The static result makes the registration run once however many benchmarks build a
    // TBenchObject, and the application exists before it starts.
    static const bool done = [] {
        App();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)done;
}

QString FieldName(int AIndex)
{
    // The number is padded to four digits, so 7 gives "F0007". The table structure and the mask
    // both take their names from here, which is what ties an edit to its column.
    return QStringLiteral("F%1").arg(AIndex, 4, 10, QLatin1Char('0'));
}

// A borehole type whose layer table has the fields F0000... (texts), the
// first ACoded of them coded by the dictionary "CODES" (a choice list).
struct TBenchObject {
    // Members are destroyed in reverse order. The registration goes first, while the lookup and
    // the dictionary it was installed with still exist, and the object goes before the definitions
    // it was initialised from.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    QuarvoPtr<TYClass_Dictionary> Codes;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;

    TBenchObject(int AFields, int ALayers, int ACoded = 0)
    {
        RegisterBenchClasses();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("LAY"));
        s->GetDescription()->SetTab_Type(2);
        // DEPTH is added first and takes index 0, so text field f sits at index 1 + f when the
        // rows are filled.
        s->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        for (int f = 0; f < AFields; ++f)
            s->GetFieldDefs()->AddField(FieldName(f), QStringLiteral("C"), 40, 0);
        // The smaller of the two counts keeps FindFieldDef to fields that were added, even if more
        // coded fields are asked for than exist.
        for (int f = 0; f < std::min(AFields, ACoded); ++f) {
            TYClass_FieldDef* field = s->GetFieldDefs()->FindFieldDef(FieldName(f));
            field->SetField_Dic(QStringLiteral("CODES"));
            field->SetDictionaryInputType(TVKK_NoEditC);
        }
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOH"));
        type->CoreTableNames()->AddString(QStringLiteral("LAY"));
        Object = TYClass_QuarvoEditObject::Edit_Create(nullptr);
        Object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOH"), *Defs);
        TYClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
        for (int l = 0; l < ALayers; ++l) {
            TYClass_Record* row = layers->AppendObjectRecord(false);
            row->SetValue(0, QString::number(1.0 + l));
            // The factor 7 shifts the codes from layer to layer: field 3 holds C3 in layer 0 and
            // C10 in layer 1. Moving between the two records therefore changes the choice of each
            // coded field.
            for (int f = 0; f < AFields; ++f)
                row->SetValue(1 + f, f < ACoded ? QStringLiteral("C%1").arg((l * 7 + f) % kCodes)
                                                : QStringLiteral("value %1 of layer %2").arg(f).arg(l));
        }
        Codes = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Codes->Description()->SetDescriptor(QStringLiteral("CODES"));
        for (int c = 0; c < kCodes; ++c) {
            auto* code = Codes->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QStringLiteral("C%1").arg(c));
            code->SetDefaultLong(QStringLiteral("long text of code %1").arg(c, 4, 10, QLatin1Char('0')));
        }
        // The runtime data of the codes is refreshed after the last code is added and before the
        // dictionary is handed to the lookup.
        Codes->REFRESH_CodesRuntimes();
        Lookup.Add(Codes.get());
        Registration = InstallQuarvoDictionaryRegistration(Lookup);
    }
};

// Pages of labels and edits, half each, in rows of two columns; the first
// kCombos edits of page 0 are combos when asked.
QuarvoPtr<TYClass_Mask> BenchMask(int AItems, bool ACombos)
{
    auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    mask->SetWidth(800);
    mask->SetHeight(600);
    // One label and one edit are made per step, so 300 items give 150 pairs. TBenchObject has to
    // be built with at least as many fields.
    const int edits = AItems / 2;
    int field = 0;
    for (int p = 0; p < kPages; ++p) {
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Page %1").arg(p + 1));
        // Pairs left over by the division go to the first pages: 152 edits on 5 pages would give
        // 31, 31, 30, 30 and 30.
        const int onPage = edits / kPages + (p < edits % kPages ? 1 : 0);
        for (int i = 0; i < onPage; ++i, ++field) {
            // Even positions go to the left column and odd ones to the right. The row offset wraps
            // at 560 to stay within the mask: edit 46 gets top 562, and edit 48 starts again at
            // 26, among the rows already placed.
            const int left = (i % 2) * 400, top = 10 + (i / 2) * 24 % 560;
            auto* label = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
            label->LabelLocalizeStrings()->SetString(ystr_english, QStringLiteral("Field %1").arg(field));
            label->Position()->SetLeft(qint16(left + 10));
            label->Position()->SetTop(qint16(top));
            label->Position()->SetWidth(120);
            label->Position()->SetHeight(20);
            auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
            edit->SetFieldName(FieldName(field));
            // The field counter runs on across the pages. With 40 items the 20 combos are spread
            // four to a page.
            edit->SetValidationType(ACombos && field < kCombos ? VDictComboV : VNoV);
            edit->Position()->SetLeft(qint16(left + 140));
            edit->Position()->SetTop(qint16(top));
            edit->Position()->SetWidth(240);
            edit->Position()->SetHeight(20);
        }
    }
    return mask;
}

void BM_MaskBuild(benchmark::State& state)
{
    const int items = int(state.range(0));
    // Half the items are edits, so the table gets exactly one field for each of them, and a single
    // layer is enough to fill the mask.
    TBenchObject data(items / 2, 1);
    auto mask = BenchMask(items, false);
    QWidget host;
    host.resize(820, 640);
    for (auto _ : state) {
        // The editor is created inside the loop and destroyed at the end of each pass, so its
        // destruction is part of the time. The bare version treats its tab widget the same way.
        auto editor = std::make_unique<TQuarvoMaskEditor>(&host);
        editor->Initalize(data.Object.get(), MSKEdLayers, true, mask.get(), QStringLiteral("LAY"));
        int v = 0, h = 0;
        editor->DoResize(host.width(), host.height(), v, h);
        editor->ShowData(false);
        // A turn of the event loop, as in the program (both sides).
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(editor.get());
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_MaskBuild_Bare(benchmark::State& state)
{
    const int items = int(state.range(0));
    const int edits = items / 2;
    App();
    QStringList values;
    // These are the texts TBenchObject writes into layer 0. They are made before the loop, so
    // formatting them is not measured.
    for (int f = 0; f < edits; ++f)
        values << QStringLiteral("value %1 of layer 0").arg(f);
    QWidget host;
    host.resize(820, 640);
    for (auto _ : state) {
        auto tabs = std::make_unique<QTabWidget>(&host);
        int field = 0;
        for (int p = 0; p < kPages; ++p) {
            auto* page = new QWidget;
            tabs->addTab(page, QStringLiteral("Page %1").arg(p + 1));
            // The distribution and the positions repeat the formulas of BenchMask, so both sides
            // place the same number of widgets at the same coordinates.
            const int onPage = edits / kPages + (p < edits % kPages ? 1 : 0);
            for (int i = 0; i < onPage; ++i, ++field) {
                const int left = (i % 2) * 400, top = 10 + (i / 2) * 24 % 560;
                auto* label = new QLabel(QStringLiteral("Field %1").arg(field), page);
                label->setGeometry(left + 10, top, 120, 20);
                auto* edit = new QLineEdit(page);
                edit->setGeometry(left + 140, top, 240, 20);
                edit->setText(values[field]);
            }
        }
        tabs->setGeometry(0, 0, 801, 601);
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(tabs.get());
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_DictionaryCombos(benchmark::State& state)
{
    const bool dropLists = state.range(0) != 0;
    TBenchObject data(kCombos, 2, kCombos);
    auto mask = BenchMask(2 * kCombos, true);
    QWidget host;
    auto editor = std::make_unique<TQuarvoMaskEditor>(&host);
    editor->Initalize(data.Object.get(), MSKEdLayers, false, mask.get(), QStringLiteral("LAY"));
    // Showing the first record here keeps the first fill of the combos out of the measurement.
    editor->ShowData(false);
    int record = 0;
    for (auto _ : state) {
        if (dropLists) NoteQuarvoDictionaryRegistrationChanged();
        // The index flips between 0 and 1 and begins with 1, so the first pass already moves away
        // from the record shown before the loop.
        editor->SetCurrentRecordIndex(record ^= 1);
        editor->ShowData(false);
    }
    state.SetItemsProcessed(state.iterations() * kCombos);
}

void BM_DictionaryCombos_Bare(benchmark::State& state)
{
    App();
    // The empty entry comes first, so code c stands at index c + 1.
    QStringList texts{QString()};
    for (int c = 0; c < kCodes; ++c)
        texts << QStringLiteral("long text of code %1").arg(c, 4, 10, QLatin1Char('0'));
    QWidget host;
    std::vector<QComboBox*> combos;
    for (int i = 0; i < kCombos; ++i)
        combos.push_back(new QComboBox(&host));
    int record = 0;
    for (auto _ : state) {
        record ^= 1;
        for (int i = 0; i < kCombos; ++i) {
            combos[size_t(i)]->clear();
            combos[size_t(i)]->addItems(texts);
            // This picks the same code as the layer data: for record 1 and combo 3 it gives index
            // 11, the text of code 10.
            combos[size_t(i)]->setCurrentIndex(1 + (record * 7 + i) % kCodes);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCombos);
}

void BM_NextLayers(benchmark::State& state)
{
    const int layers = int(state.range(0));
    TBenchObject data(30, layers);
    auto mask = BenchMask(60, false);
    QWidget host;
    auto editor = std::make_unique<TQuarvoMaskEditor>(&host);
    editor->Initalize(data.Object.get(), MSKEdLayers, true, mask.get(), QStringLiteral("LAY"));
    for (auto _ : state) {
        // The way back to the first layer is not timed. The loop then measures nothing but the
        // steps forward.
        state.PauseTiming();
        editor->SetCurrentRecordIndex(0);
        editor->ShowData(false);
        state.ResumeTiming();
        // With 100 layers this makes 99 steps and stops on the last one. One more step in edit
        // mode would append an empty layer and change the data for the next pass.
        for (int i = 1; i < layers; ++i)
            editor->Navigate(engd_GotoNext);
        // A refused step would leave the editor where it is and make the time look better than it
        // is, so a run that ends elsewhere is reported as an error.
        if (editor->CurrentRecordIndex() != layers - 1)
            state.SkipWithError("Next did not reach the last layer");
    }
    state.SetItemsProcessed(state.iterations() * layers);
}

void BM_NextLayers_Bare(benchmark::State& state)
{
    const int layers = int(state.range(0));
    TBenchObject data(30, layers);
    auto mask = BenchMask(60, false);
    QWidget host;
    auto editor = std::make_unique<TQuarvoMaskEditor>(&host);
    editor->Initalize(data.Object.get(), MSKEdLayers, true, mask.get(), QStringLiteral("LAY"));
    for (auto _ : state) {
        // The loop starts at 1 to show the same layers as the steps of BM_NextLayers. The editor,
        // mask and edit mode are the same too, so the difference in time is the work of Navigate
        // around ShowData.
        for (int i = 1; i < layers; ++i) {
            editor->SetCurrentRecordIndex(i);
            editor->ShowData(false);
        }
    }
    state.SetItemsProcessed(state.iterations() * layers);
}

}  // namespace

// With 5 pages, these arguments give 30, 120 and 300 edits per page, each with its label.
BENCHMARK(BM_MaskBuild)->Arg(300)->Arg(1200)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskBuild_Bare)->Arg(300)->Arg(1200)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DictionaryCombos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The bare version does not read its argument. It is registered with 0 and 1 so that each line of
// BM_DictionaryCombos has a counterpart.
BENCHMARK(BM_DictionaryCombos_Bare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextLayers)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextLayers_Bare)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
