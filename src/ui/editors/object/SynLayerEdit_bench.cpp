// The layer page's text editor and preview, each against a bare reference in
// the same run:
// - BM_LayerTextKeystroke: one keystroke in the text of 500 layers (posted,
//   the table rebuilt, the preview told), against the same keystroke in a
//   bare QPlainTextEdit holding the same text;
// - BM_LayerTextCheck: the syntax check of 1,000 lines with four coded fields,
//   against splitting the same lines at "/";
// - BM_PreviewPaint: one paint of 10 visible preview rows over 300 layers
//   after a table change (the unit-converted copy made once), against a
//   QTableView over a QStandardItemModel of the same texts;
//   BM_PreviewPaintCopyPerCell paints the same rows with a fresh copy of the
//   whole table per description, as each cell once did.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/LayerTextModel.h"
#include "ui/editors/object/SynLayerEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

// Each name does triple duty: field name, the dictionary reference in that field, and the
// descriptor of the dictionary made for it. The order is that of the coded parts in LayerLines.
const char* const CodedFields[] = {"PETRO", "NEBEN", "FARBE", "KALK"};

// What the benchmarks share. Lookup is given plain pointers to the dictionaries, so it is declared
// after the vector that owns them and is destroyed before it.
struct TBenchWorld {
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Definitions;
    std::vector<QuarvoPtr<TYClass_Dictionary>> Dictionaries;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
};

TBenchWorld& World()
{
    // Built once, at the first call. The benchmarks get there through Borehole, ahead of their
    // timed loops, so the building does not count in a measurement.
    static TBenchWorld w = [] {
        TBenchWorld r;
        r.Definitions = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = r.Definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("LAY"));
        s->GetDescription()->SetTab_Type(2);
        s->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        // Two decimals, matching the "1.00" form in which LayerLines writes the depth.
        s->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        for (const char* f : CodedFields) {
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 60, 0);
            s->GetFieldDefs()->FindFieldDef(QString::fromLatin1(f))->SetField_Dic(QString::fromLatin1(f));
            QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
            dic->Description()->SetDescriptor(QString::fromLatin1(f));
            // The comma has to be among the delimiters, since the first coded field of a line
            // holds two codes joined by one.
            dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
            dic->Description()->SetOption(dico_TwoDelimiters, true);
            // Codes c0 to c199. LayerLines takes its numbers modulo 200 or less, so each code it
            // writes exists and the checked text has no unknown ones.
            for (int c = 0; c < 200; ++c)
                dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>()->SetCode(
                    QStringLiteral("c%1").arg(c));
            dic->REFRESH_CodesRuntimes();
            // The address is taken before the move below empties dic; the dictionary itself stays
            // where it is.
            r.Lookup.Add(dic.get());
            r.Dictionaries.push_back(std::move(dic));
        }
        auto* type = r.Definitions->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOR"));
        type->CoreTableNames()->AddString(QStringLiteral("LAY"));
        r.Registration = InstallQuarvoDictionaryRegistration(r.Lookup);
        return r;
    }();
    return w;
}

QStringList LayerLines(int Count)
{
    QStringList lines;
    for (int i = 1; i <= Count; ++i)
        lines << QStringLiteral("%1.00/c%2,c%3/c%4/c%5/c%6")
                     .arg(i)
                     .arg(i % 200)
                     .arg((i + 7) % 200)
                     .arg(i % 97)
                     .arg(i % 13)
                     .arg(i % 5);
    return lines;
}

QuarvoPtr<TYClass_QuarvoObject> Borehole(int Layers)
{
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOR"), *World().Definitions);
    // Fills the table from text by the call that the editor itself posts with when there are no
    // components.
    object->LAYERS_UpdateFullText(QStringLiteral("LAY"), LayerLines(Layers));
    return object;
}

// Typing and taking it back: the text stays the same between iterations.
void Keystroke(QWidget* Editor, bool& Typed)
{
    // The first call types an x and the next one takes it back. The caret must stand behind some
    // text: at column 0 a Backspace could join or remove lines, and the text would shrink from one
    // iteration to the next.
    QKeyEvent press(QEvent::KeyPress, Typed ? Qt::Key_Backspace : Qt::Key_X, Qt::NoModifier,
                    Typed ? QString() : QStringLiteral("x"));
    // Delivered directly and not through the event queue, so the whole handling of the key falls
    // within the timed iteration.
    QApplication::sendEvent(Editor, &press);
    Typed = !Typed;
}

void BM_LayerTextKeystroke(benchmark::State& state)
{
    QuarvoPtr<TYClass_QuarvoObject> object = Borehole(int(state.range(0)));
    TSynLayerEdit editor(nullptr, true);
    TLayerPreviewCxGrid preview;
    // The handler is part of what is measured and also a condition for it: the editor posts its
    // text from the signal only when a preview handler is set.
    editor.OnLayerPreview = [&](QObject*, TYClass_Table*, int, TYClass_Record* Record) {
        preview.ShowTableData(object.get(), QStringLiteral("LAY"), Record);
    };
    editor.SetActSV(object.get(), QStringLiteral("LAY"), int(state.range(0)) / 2);
    // At the end of the line the x is added to the last field, and the Backspace takes the
    // ordinary way, past the removal of whole lines.
    editor.moveCursor(QTextCursor::EndOfBlock);
    bool typed = false;
    for (auto _ : state)
        Keystroke(&editor, typed);
}

void BM_LayerTextKeystroke_Bare(benchmark::State& state)
{
    QPlainTextEdit editor;
    editor.setPlainText(LayerLines(int(state.range(0))).join(QLatin1Char('\n')));
    // Blocks count from 0, so 500 / 2 - 1 is block 249, the same line as in the editor it is
    // compared with.
    QTextCursor c(editor.document()->findBlockByNumber(int(state.range(0)) / 2 - 1));
    c.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(c);
    bool typed = false;
    for (auto _ : state)
        Keystroke(&editor, typed);
}

void BM_LayerTextCheck(benchmark::State& state)
{
    // One layer is enough, as the checked lines come from LayerLines below. The call also sees to
    // it that the shared world exists, and with it the dictionary registration asked for further
    // down.
    QuarvoPtr<TYClass_QuarvoObject> object = Borehole(1);
    QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QStringList written;
    QList<TYClass_Record*> records;
    bool components = false;
    // Called for the two layouts it fills, which the check needs; the text and the records are not
    // used.
    object->LAYERS_CreateFullTextEditor(QStringLiteral("LAY"), written, records, QLatin1Char('.'), components,
                                        main.get(), sub.get());
    LayerText::TCheckContext context;
    context.MainTabDef = main.get();
    context.SubTabDef = sub.get();
    context.TableStructure = object->TABLES_FindDataStructure(QStringLiteral("LAY"));
    context.Registration = QuarvoDictionaryRegistration();
    const QStringList lines = LayerLines(int(state.range(0)));
    for (auto _ : state) {
        // New for each round, so that no result of the round before is carried along.
        TTY_ValidInfo info;
        const LayerText::TCheckResult r = LayerText::CheckSyntax(lines, context, info);
        // An error would mean that something other than the check of a correct text was timed, so
        // the run is reported as failed.
        if (!r.Valid) state.SkipWithError("the text has an error");
        benchmark::DoNotOptimize(r);
    }
}

void BM_LayerTextCheck_Bare(benchmark::State& state)
{
    const QStringList lines = LayerLines(int(state.range(0)));
    for (auto _ : state) {
        qsizetype n = 0;
        for (const QString& line : lines)
            for (const QString& field : line.split(QLatin1Char('/')))
                n += field.trimmed().size();
        benchmark::DoNotOptimize(n);
    }
}

// Draws the viewport into an image, so a view can be timed without being shown. The header lies
// outside the viewport and is not in the picture.
QImage PreviewPicture(QTableView& View)
{
    QImage image(View.viewport()->size(), QImage::Format_RGB32);
    View.viewport()->render(&image);
    return image;
}

// Sets the height of the views and also the number of extra copies below, so both speak of the
// same rows.
constexpr int VisibleRows = 10;

void ShapeView(QTableView& View)
{
    // Ten rows of 70 make 700, with the header's height and 4 pixels added. Both kinds of view get
    // this shape, so that they paint an equal area.
    View.resize(400, VisibleRows * 70 + View.horizontalHeader()->sizeHint().height() + 4);
    View.verticalHeader()->setDefaultSectionSize(70);
}

void BM_PreviewPaint(benchmark::State& state)
{
    QuarvoPtr<TYClass_QuarvoObject> object = Borehole(int(state.range(0)));
    TLayerPreviewCxGrid preview;
    ShapeView(preview);
    // Shown once before the timing starts; the loop then pays for the reload and the paint, not
    // for binding the table.
    preview.ShowTableData(object.get(), QStringLiteral("LAY"), nullptr);
    for (auto _ : state) {
        // As after a keystroke: the table changed, the copy is made anew once.
        preview.DataSource()->Reload();
        benchmark::DoNotOptimize(PreviewPicture(preview));
    }
}

void BM_PreviewPaintCopyPerCell(benchmark::State& state)
{
    QuarvoPtr<TYClass_QuarvoObject> object = Borehole(int(state.range(0)));
    TLayerPreviewCxGrid preview;
    ShapeView(preview);
    preview.ShowTableData(object.get(), QStringLiteral("LAY"), nullptr);
    for (auto _ : state) {
        preview.DataSource()->Reload();
        benchmark::DoNotOptimize(PreviewPicture(preview));
        // The other way's cost on top: a copy of the table per described cell.
        for (int row = 0; row < VisibleRows; ++row)
            benchmark::DoNotOptimize(preview.DataSource()->DescriptionFromFreshCopy(row));
    }
}

void BM_PreviewPaint_Bare(benchmark::State& state)
{
    QuarvoPtr<TYClass_QuarvoObject> object = Borehole(int(state.range(0)));
    TLayerPreviewCxGrid source;
    source.ShowTableData(object.get(), QStringLiteral("LAY"), nullptr);
    QStandardItemModel model(int(state.range(0)), 3);
    // Columns 0 and 2 get the preview's own texts; column 1 has no items and stays blank. The
    // model takes over the items it is given.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column : {0, 2})
            model.setItem(row, column,
                          new QStandardItem(source.DataSource()->index(row, column).data().toString()));
    QTableView view;
    view.setModel(&model);
    ShapeView(view);
    // The texts are fixed here, so the loop times the painting alone, with nothing to match the
    // preview's reload.
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewPicture(view));
}

// The argument arrives as state.range(0). A benchmark and its reference must have the same one, or
// their times cannot be compared.
BENCHMARK(BM_LayerTextKeystroke)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerTextKeystroke_Bare)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerTextCheck)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerTextCheck_Bare)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPaint)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPaint_Bare)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPaintCopyPerCell)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which chooses its platform when it is made. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    // World is static and would outlive main, and with it the QApplication. The registration is
    // therefore taken down here, while the application still exists.
    World().Registration.reset();
    return rc;
}
