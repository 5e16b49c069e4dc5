// The cost of the quick view's thumbnails and selector macros.
// BM_CreateThumb: QView_CreateThumb of the A3 page of the output benchmark
// (the argument is the share of a full page in per cent), against a bare
// QPainter loop drawing the same primitives into a 240 x 200 image.
// BM_StoredThumb: QView_ThumbNeeded of a layout with a stored PNG (decoded
// every time, as after a load), against decoding the same PNG with QImage;
// compare it with BM_CreateThumb for what the stored picture saves.
// BM_ReplaceSelectorContent: a text of 10, 100 and 1,000 macros (second
// argument 0 plain, 1 RTF), against cutting the same macros out of the same
// text with the value known (plain) or loading and writing the RTF (RTF):
// the cost must grow linearly with the macros.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/GraphicOutputBenchSupport.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

using namespace QuarvoOutputBench;

// The thumbnail's world: the page fitted into the box as QView_CreateThumb does.
TWO_System ThumbWorld(const TYClass_Graphic& Doc)
{
    // The fitted rectangle may have its edges in either order, so only the absolute differences
    // are used below.
    const TIntRect fitted =
        Doc.GetFittedGraphicRect(TYClass_Graphic::kThumbMargin, TYClass_Graphic::kThumbMargin,
                                 TYClass_Graphic::kThumbWidth - 2 * TYClass_Graphic::kThumbMargin,
                                 TYClass_Graphic::kThumbHeight - TYClass_Graphic::kThumbMargin);
    // The 10 added pixels are a border of 5 on each side: a fitted width of 200 gives w = 210, and
    // the world then spans the pixels 5 to 205. The bare drawing is only comparable while this
    // border matches the one in QView_CreateThumb.
    const int w = std::abs(fitted.Right - fitted.Left) + 10, h = std::abs(fitted.Bottom - fitted.Top) + 10;
    return TWO_System(0, kPageY, kPageX, 0, 5, h - 5, w - 5, 5, true, Center);
}

// The layout is built before the loop, so only the thumbnail's creation is timed. Reading
// ThumbBitmap afterwards keeps the result in use.
void BM_CreateThumb(benchmark::State& State)
{
    const auto doc = MakeLayout(int(State.range(0)));
    for (auto _ : State) {
        GraphicQuickView(*doc).QView_CreateThumb();
        benchmark::DoNotOptimize(doc->ThumbBitmap.constBits());
    }
}

void BM_CreateThumb_Bare(benchmark::State& State)
{
    const auto doc = MakeLayout(int(State.range(0)));
    // The scene is prepared once outside the loop, so the bare time holds nothing but allocating,
    // filling and painting the image.
    const TBareScene scene = MakeBareScene(*doc, ThumbWorld(*doc));
    for (auto _ : State) {
        QImage image(TYClass_Graphic::kThumbWidth, TYClass_Graphic::kThumbHeight, QImage::Format_RGB888);
        // A new QImage has uninitialised pixels, so the fill is needed for a defined background,
        // and its cost belongs to the bare time.
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawBare(painter, scene);
        // Ends the painting before the pixels are read, so no drawing is still pending on the
        // image.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_StoredThumb(benchmark::State& State)
{
    const auto doc = MakeLayout(int(State.range(0)));
    // Stores the picture once before the timing; without it the loop would have no stored PNG to
    // decode.
    GraphicQuickView(*doc).QView_MakeStoredThumb();
    // Fetched once and used in every round, so the data source has to outlive all of them.
    TYClass_PictureDataSource* stored = QViewConfig(*doc)->Thumb()->PictureDataSource();
    for (auto _ : State) {
        // Both the document's thumbnail and the source's PRDATA are dropped in each round. If one
        // of them were kept, a later round could be answered from it and the decoding would fall
        // out of the measurement.
        doc->QView_ClearThumb();
        stored->ClearPRDATA();
        benchmark::DoNotOptimize(GraphicQuickView(*doc).QView_ThumbNeeded().constBits());
    }
}

void BM_StoredThumb_Bare(benchmark::State& State)
{
    const auto doc = MakeLayout(int(State.range(0)));
    GraphicQuickView(*doc).QView_MakeStoredThumb();
    // The bytes are taken from the same stored picture that BM_StoredThumb decodes, so both sides
    // of the pair work on identical data.
    const QByteArray png = QViewConfig(*doc)->Thumb()->PictureDataSource()->PictureData()->Bytes();
    for (auto _ : State) {
        QImage image;
        image.loadFromData(png, "PNG");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// ---- Selector macros ---------------------------------------------------------------------------

// A frame child that offers the selector and handles the selection setting.
class TBenchSelectorRect : public TYClass_DrawRectangle {
    QUARVO_CLASS(TBenchSelectorRect, TYClass_DrawRectangle)
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override
    {
        // Only the selection setting gets a handler here; a null Config or any other class gives
        // nullptr.
        return Config && Config->IsClassType(TYClass_QVC_SelectionSelElement::QClass) ? this : nullptr;
    }
    // Adds the selector without a null check, so Selector must be set before anything asks for the
    // names. TSelectorDoc sets it in the statement that creates the rectangle.
    bool QView_AddQVSelectors(TQuarvoTextList& List) const override
    {
        List.append({Selector->SelectorName(), Selector});
        return true;
    }
    // Not owned: it points into the Selectors collection of TSelectorDoc.
    TYClass_Selector* Selector = nullptr;
};
QUARVO_CLASS_IMPL(TBenchSelectorRect)

struct TSelectorDoc {
    QuarvoPtr<TYClass_Graphic> Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    QuarvoPtr<TYClass_Selectors> Selectors = TY_Quarvo::CreateRoot<TYClass_Selectors>();
    TSelectorDoc()
    {
        TYClass_Selector* selector = Selectors->AddSelector();
        selector->SetSelectorName(QStringLiteral("DEPTHSEL"));
        // The expression has a parameter and the default is 5, so a macro with option C yields
        // "5", the value the bare loop inserts directly.
        selector->SetExpressionMacro(QStringLiteral("DEPTH > %NUMERICPARAM"));
        selector->SetSelectorDefaultParam(QStringLiteral("5"));
        auto* frame = Doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        frame->GroupObjects()->AddClassToCollection<TBenchSelectorRect>()->Selector = selector;
        QViewConfig(*Doc)->GraphicQVClasses()->AddClassToCollection<TYClass_GraphicQVClass>()->SetQVClassID(
            TYClass_QVC_SelectionSelElement::QClass.RegisteredID);
        // Comes last because the refresh works from the class list and the handlers, which must
        // both be in place; without the selection setting no macro would be replaced.
        GraphicQuickView(*Doc).QView_RefreshClasses();
    }
};

QString MacroText(int Macros)
{
    QString text;
    // Two macros give "Depth 0: $%SELECTORCONTENT:depthsel@C$ m. Depth 1:
    // $%SELECTORCONTENT:depthsel@C$ m. ". arg() fills only %1, as no digit follows the other
    // percent sign. The name is in lower case while the selector is DEPTHSEL, so the lookup has to
    // ignore case.
    for (int i = 0; i < Macros; ++i)
        text += QStringLiteral("Depth %1: $%SELECTORCONTENT:depthsel@C$ m. ").arg(i);
    return text;
}

QString AsRTF(const QString& Text)
{
    TQuarvoRTF rtf;
    rtf.SetPlainText(Text);
    return rtf.RTFString();
}

void BM_ReplaceSelectorContent(benchmark::State& State)
{
    const int macros = int(State.range(0));
    const bool rtf = State.range(1) != 0;
    TSelectorDoc doc;
    const QString text = rtf ? AsRTF(MacroText(macros)) : MacroText(macros);
    for (auto _ : State) {
        QString result;
        bool changed = false;
        GraphicQuickView(*doc.Doc).QView_ReplaceSelectorContent(text, rtf, result, changed);
        // A call that finds no selector would return quickly and look like a very good time, so
        // such a run is reported as an error instead.
        if (!changed) State.SkipWithError("nothing replaced");
        benchmark::DoNotOptimize(result.constData());
    }
    // Counts macros, not calls: with linear cost the items per second stay about the same from 10
    // to 1,000 macros.
    State.SetItemsProcessed(State.iterations() * macros);
}

void BM_ReplaceSelectorContent_Bare(benchmark::State& State)
{
    const int macros = int(State.range(0));
    const bool rtf = State.range(1) != 0;
    const QString plain = MacroText(macros);
    const QString text = rtf ? AsRTF(plain) : plain;
    const QString prefix = QStringLiteral("$%SELECTORCONTENT:"), value = QStringLiteral("5");
    for (auto _ : State) {
        QString result;
        if (rtf) {
            // Loading and writing alone, with no replacement, is the floor for the RTF case.
            TQuarvoRTF doc;
            doc.SetRTFString(text);
            result = doc.RTFString();
        } else {
            qsizetype at = 0;
            // In "Depth 0: $%SELECTORCONTENT:depthsel@C$ m. " the prefix is found at 9 and is 18
            // long, so the search for the closing dollar starts at 27, past the prefix's own
            // dollar, and hits 37. The next copy starts at 38, which gives "Depth 0: 5 m. ". The
            // loop relies on MacroText closing each macro and writing the prefix in upper case.
            for (qsizetype found = text.indexOf(prefix); found >= 0; found = text.indexOf(prefix, at)) {
                result += QStringView(text).mid(at, found - at);
                result += value;
                at = text.indexOf(u'$', found + prefix.size()) + 1;
            }
            result += QStringView(text).mid(at);
        }
        benchmark::DoNotOptimize(result.constData());
    }
    State.SetItemsProcessed(State.iterations() * macros);
}

}  // namespace

BENCHMARK(BM_CreateThumb)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateThumb_Bare)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredThumb)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoredThumb_Bare)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);
// Three sizes times plain and RTF make six runs; the bare partner needs the same product and unit
// for the pairs to match.
BENCHMARK(BM_ReplaceSelectorContent)->ArgsProduct({{10, 100, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplaceSelectorContent_Bare)
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Has to precede the QGuiApplication, which picks its platform plugin when constructed. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The font database needs the application object, so the font is added after it. The
    // substitution then lets texts in Arial find a font on machines without it.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    // The registrations come before the benchmarks run, since those create documents and elements
    // and look classes up by ID.
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsQuickViewClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CreateGraphicPalettes();
    // The result is kept so that the palettes can be freed before returning; the benchmarks'
    // documents are local to their functions and gone by then.
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    return rc;
}
