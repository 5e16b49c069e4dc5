// A layer column of 50, 200 or 800 layers (hatched signs of five codes,
// every fourth layer interbedded or mixed of two components, layer and
// depth texts) of the Y1 standard over 5 pages of a user break, at 300 dpi:
// BM_DrawLogColumn runs the data pass (CreateElementPictures), the
// calculation (CalcDraw) and draws every page (DrawToDevice) into an A4
// image; BM_DrawLogColumn_Bare replays the same primitives, recorded once
// outside the timed part, with a bare QPainter loop into the same image.
// BM_DrawLogColumnNoWrapCache is the column with the wrap cache off (its
// bare reference is the same replay). Items are layers.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Stands in for a page frame and hands the column its data: the scene graphics that it holds
// itself, and the loaded object. Object is set from a pointer that TLogBench owns, so the frame
// must be gone before that object is freed.
class TBenchLogFrame : public TYTest_Frame {
    QUARVO_CLASS(TBenchLogFrame, TYTest_Frame)
public:
    TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const override { return Graphics.get(); }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return Object; }
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};
QUARVO_CLASS_IMPL(TBenchLogFrame)

constexpr int kPages = 5;
// A4 at 300 dpi.
constexpr int kPixelsX = 2480;
// Together with kPixelsX this is the pixel side of World, whose page side is 2100 by 2970 units,
// so one page unit is about 1.18 pixels in both directions.
constexpr int kPixelsY = 3508;

// Sets up Qt and the class registrations once per process. TLogBench calls it first, because
// fonts, painters and the class factories used afterwards depend on it.
QGuiApplication& Application()
{
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these are
    // static and not locals on the stack.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // The static initialiser runs the lambda on the first call; later calls, one for each
    // benchmark set up, only return the pointer. The application is never deleted.
    static QGuiApplication* app = [] {
        // The platform must be chosen before the application object is built. A value already set
        // in the environment wins; otherwise offscreen lets the run work without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QGuiApplication(argc, argv);
        CreateGraphicPalettes();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterGraphicElementTestClasses();
        // The local frame class needs its own registration under a number, done here before
        // AddElement creates the first TBenchLogFrame.
        RegisterQuarvoClass<TBenchLogFrame>(60190);
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        return a;
    }();
    return *app;
}

// The libraries, the type, the dictionary, the location and the scene.
struct TLogBench {
    // Builds everything the column needs, in order of dependence: sign library, table definitions,
    // dictionary, object with its layers, then the scene. None of it is timed, since the
    // benchmarks create the bench before their loops.
    explicit TLogBench(int Layers)
    {
        Application();
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        // The strings come in pairs, a header with name and number followed by one drawing
        // primitive. The numbers 1 to 5 are the ones the dictionary codes below refer to through
        // SetSign1.
        signs->CreateFromASCII({QStringLiteral("[Topsoil#1][TYP1A]"), QStringLiteral("Line=-3,0,3,0"),
                                QStringLiteral("[Sand#2][TYP1A]"), QStringLiteral("FullCircle=0,0,1"),
                                QStringLiteral("[Clay#3][TYP1A]"), QStringLiteral("Line=-5,0,5,0"),
                                QStringLiteral("[Gravel#4][TYP1A]"), QStringLiteral("Circle=0,0,3"),
                                QStringLiteral("[Silt#5][TYP1A]"), QStringLiteral("Line=-2,-2,2,2")},
                               QStringLiteral("QUARDEF"), line, 0);
        // The library is written to disk first, because the sign registry is then created from
        // this directory and the same library name.
        signs->SaveQuarvoClassToFile(Dir.path() + QStringLiteral("/QUARDEF.SGN"));
        CreateQuarvoSgnReg(Dir.path(), QStringLiteral("QUARDEF"));

        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The object type carries only table names; the structures themselves sit in
        // CoreStructures. The descriptors LOC and LAY must therefore match the names added to
        // CoreTableNames below.
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("Y1BORLOG"));
        auto* loc = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        loc->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
        loc->GetDescription()->SetTab_Type(1);
        loc->GetDescription()->SetIsMainTab(true);
        for (const char* f : {"PRJ_ID", "LOCID"})
            loc->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 10, 0);
        auto* lay = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        lay->GetDescription()->SetTab_Desc(QStringLiteral("LAY"));
        lay->GetDescription()->SetTab_Type(2);
        lay->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        lay->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        lay->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        lay->GetFieldDefs()->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 20, 0);
        lay->GetFieldDefs()->AddField(QStringLiteral("LAYDESC"), QStringLiteral("C"), 200, 0);
        TYClass_FieldDef* petro = lay->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
        // The link to the dictionary is by name: PET here has to equal the descriptor given to
        // Dictionary below.
        petro->SetField_Dic(QStringLiteral("PET"));
        petro->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
        type->CoreTableNames()->AddString(QStringLiteral("LOC"));
        type->CoreTableNames()->AddString(QStringLiteral("LAY"));

        Dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("PET"));
        const char* const codes[] = {"Mu", "S", "T", "G", "U"};
        // Code i gets sign i + 1 and its own multiple of one base colour. The last one, 5 *
        // 0x203040, is 0xA0F140: the low byte carries into the middle one, but the value stays
        // within 24 bits and the five colours differ.
        for (int i = 0; i < 5; ++i) {
            auto* code = Dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(codes[i]));
            code->SetDefaultLong(QString::fromLatin1(codes[i]));
            code->DefaultCodeDef()->Sign()->SetIntensity(10);
            code->DefaultCodeDef()->Sign()->SetSign1(quint16(i + 1));
            code->DefaultCodeDef()->Sign()->SetBackColor(0x203040u * quint32(i + 1));
        }
        // Done after the last code is added and before the dictionary is offered for lookup, so
        // that the runtimes cover all five codes.
        Dictionary->REFRESH_CodesRuntimes();
        // The lookup gets a plain pointer; Dictionary stays the owner and has to live as long as
        // the lookup is in use.
        Lookup.Add(Dictionary.get());
        Registration = InstallQuarvoDictionaryRegistration(Lookup);

        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("Y1BORLOG"), *Defs);
        TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("LAY"));
        // Five pages of 20 m, whatever the number of layers.
        const double thickness = 100.0 / Layers;
        // DEPTH is the bottom of a layer, counted from the top of the log. 50 layers give 2.00,
        // 4.00 up to 100.00. With 800 layers the step of 0.125 is rounded to two decimals, so
        // neighbouring depths differ by 0.12 or 0.13, while the last is still 100.00.
        for (int i = 0; i < Layers; ++i) {
            TYClass_Record* r = t->AppendObjectRecord(false);
            r->SetValue(t->FindFieldIndex(QStringLiteral("DEPTH")),
                        QString::number((i + 1) * thickness, 'f', 2));
            // The codes repeat in order, so the sixth layer is Mu again.
            r->SetValue(t->FindFieldIndex(QStringLiteral("PETRO")), QString::fromLatin1(codes[i % 5]));
            r->SetValue(t->FindFieldIndex(QStringLiteral("LAYDESC")),
                        QStringLiteral("layer %1, fine to medium sand, some gravel, brown").arg(i + 1));
        }
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        // The loaded object takes over the data object; the local pointer must not be used after
        // the move.
        Loaded->SetLoadedObject(std::move(object));

        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        Frame = Graphic->AddElement<TBenchLogFrame>();
        Frame->SetElementPosition(0, 0, 2100, 2970);
        Frame->Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Frame->Object = Loaded.get();
        TYClass_ScaleParams* scale = Frame->UseScale();
        scale->SetUserBreak(true);
        // 100 m broken every 20 m gives the five pages of kPages. Run draws exactly that many, so
        // the total depth, this break and kPages have to be changed together.
        scale->SetUserBreakBy(20);
        Frame->HasPages = true;
        Log = Frame->AddChild<TYClass_DrawLog>();
        Log->SetElementPosition(100, 200, 1900, 2400);
        // The column is made master on both sides, in the frame and in its own runtime state.
        Frame->Master = Log;
        Log->Runtime.IsMaster = true;
        Log->LogParams()->LogText()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        // UserDef keeps the macro set below. With another text type the settings step replaces it
        // by the object type's default, and the texts measured would change.
        Log->LogParams()->LogText()->LogTextMacro()->SetTextType(TWB_WhatText::UserDef);
        Log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(QStringLiteral("$LAY.LAYDESC$"));
    }
    // Takes the scene down first, since its frame points to the object in Loaded, then the object,
    // the dictionary registration and the sign registry. The temporary directory goes last, when
    // the members are destroyed.
    ~TLogBench()
    {
        Graphic.reset();
        Loaded.reset();
        Registration.reset();
        FreeQuarvoSgnReg();
    }
    // The whole column: data pass, calculation, every page drawn.
    void Run(QImage& Image, TQuarvoDC* Recorder = nullptr)
    {
        // The pictures come first because AddComponents edits them, and the calculation has to see
        // the components. AddComponents inserts its parts without looking for earlier ones, so it
        // relies on pictures made anew in each run.
        Log->CreateElementPictures();
        AddComponents();
        // The calculation gets a recording device of its own, so nothing reaches the image or the
        // caller's recorder before the pages are drawn.
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        for (int p = 1; p <= kPages; ++p) {
            // The page is not an argument of DrawToDevice; it is chosen through this shared page
            // information, which is set back to 1 after the loop so that the next run starts from
            // the same state.
            Graphic->GraphicPage()->PageInformation.CurrentPage = p;
            // With a recorder the image stays untouched, and the primitives of all five pages end
            // up one after another in the same device.
            if (Recorder) {
                Log->DrawToDevice(Recorder, nullptr, World, options);
                continue;
            }
            // Each page gets a new painter on the same image. Nothing is cleared in between, so
            // the pages are painted over one another.
            QPainter painter(&Image);
            TQuarvoPainterDC dc(painter, YLDT_Printer, true);
            Log->DrawToDevice(&dc, nullptr, World, options);
        }
        Graphic->GraphicPage()->PageInformation.CurrentPage = 1;
    }

    // Every fourth layer interbedded (the odd ones) or mixed of two
    // components, 60 and 40 per cent, as a component table makes them.
    void AddComponents() const
    {
        if (!Log->FLayerPics) return;
        // Indexes 1, 5, 9 and so on are taken. Dividing by 4 gives 0, 1, 2, so index 1 is merged,
        // 5 interbedded, 9 merged again. With 50 pictures that makes 13 layers, the last at index
        // 49.
        for (qint32 i = 1; i < Log->FLayerPics->Count(); i += 4) {
            TSVO_LayerPic* pic = Log->FLayerPics->At(i);
            pic->DrawType = (i / 4) % 2 ? svoldt_interbedding : svoldt_merge;
            const std::pair<qint32, quint32> parts[] = {{60, 0x4080C0}, {40, 0xC08040}};
            qint32 order = 0;
            for (const auto& [share, colour] : parts) {
                // Both parts span the same HG and LG as the layer picture they belong to; only
                // their shares, which add up to 100, and their order tell them apart.
                QuarvoPtr<TSVO_ComponentPic> c = TSVO_ComponentPic::Create(pic->HG, pic->LG);
                c->Anteil = share;
                c->Folge = ++order;
                // The sign is emptied before its one main sign is filled in, and MainSignsC has to
                // agree with the number of entries set.
                ClearLayerSign(c->FillSign);
                c->FillSign.MainSigns[0] = {order, 1, colour, 0x202020, 0, 0};
                c->FillSign.MainSignsC = 1;
                // The layer picture becomes the owner of the part, so c is not to be used after
                // this line.
                pic->GetSubPics().Insert(std::move(c));
            }
        }
    }

    QTemporaryDir Dir;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_Dictionary> Dictionary;
    TDictionaryListLookup Lookup;
    // Declared after Lookup and Dictionary, which it depends on, so it would go before them even
    // without the explicit reset in the destructor.
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Graphic> Graphic;
    // Frame and Log are plain pointers to elements that live in the scene; they are of no use once
    // Graphic is reset.
    TBenchLogFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    TWO_System World{0, 0, 2100, 2970, 0, 0, kPixelsX, kPixelsY, false, LeftLower};
};

// The shared body of the two column benchmarks, which differ only in the wrap cache. Building the
// bench and the image stays outside the timed loop.
void DrawLogColumn(benchmark::State& State, bool WrapCache)
{
    TLogBench bench(int(State.range(0)));
    // The switch belongs to the column, which is kept for all iterations, so setting it once
    // before the first run is enough.
    bench.Log->FWrapCache.SetEnabled(WrapCache);
    QImage image(kPixelsX, kPixelsY, QImage::Format_RGB32);
    for (auto _ : State) {
        // Clearing the image is part of the timed work here and in the bare replay alike, so it
        // does not distort the comparison.
        image.fill(Qt::white);
        bench.Run(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Iterations times layers makes the reported rate layers per second, comparable across the
    // three sizes.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_DrawLogColumn(benchmark::State& State)
{
    DrawLogColumn(State, true);
}

void BM_DrawLogColumnNoWrapCache(benchmark::State& State)
{
    DrawLogColumn(State, false);
}

// The primitives of the same run replayed with the same pens (the device's
// own pen conversion) and solid brushes of the same colours.
void BM_DrawLogColumn_Bare(benchmark::State& State)
{
    TLogBench bench(int(State.range(0)));
    QImage image(kPixelsX, kPixelsY, QImage::Format_RGB32);
    // The recorder has the resolution and size of the image, so the recorded coordinates are
    // already pixels and can be replayed without any mapping.
    TQuarvoRecordingDC recorder(YLDT_Printer, 300, true, QSize(kPixelsX, kPixelsY));
    bench.Run(image, &recorder);
    // A copy, so the replay reads a plain vector and not the recorder.
    const std::vector<TQuarvoDCRecord> records = recorder.Records();
    auto colour = [](TWinColor C) { return QColor(WinRed(C), WinGreen(C), WinBlue(C)); };
    const QFont font = FontForDevice(*bench.Log->LogParams()->LogText()->Schriftart(), &bench.World);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        // The texts in the log font at the device's size, as the device selects it.
        painter.setFont(font);
        // Replays what the branches below know; records of other operations only set the pen and
        // draw nothing. The size checks come before the values are read, so a short record is
        // skipped.
        for (const TQuarvoDCRecord& r : records) {
            const std::vector<qint32>& v = r.Values;
            painter.setPen(TQuarvoPainterDC::QtPenOf(r.Pen));
            if (r.Operation == QLatin1String("LineTo") && v.size() >= 4) {
                painter.drawLine(v[0], v[1], v[2], v[3]);
            } else if ((r.Operation == QLatin1String("Rectangle") ||
                        r.Operation == QLatin1String("FillRect")) &&
                       v.size() >= 4) {
                painter.setBrush(colour(r.Brush.Color));
                // The recorded right and bottom edges lie outside the shape, while QRect built
                // from two points includes both. Values 10, 10, 20, 20 therefore become the
                // corners 10 and 19, ten pixels each way. The ellipse below does the same.
                painter.drawRect(QRect(QPoint(v[0], v[1]), QPoint(v[2] - 1, v[3] - 1)));
            } else if ((r.Operation == QLatin1String("Polyline") ||
                        r.Operation == QLatin1String("Polygon")) &&
                       v.size() >= 4) {
                QPolygon polygon;
                // Values are taken as x and y pairs; the test on i + 1 leaves out an odd last
                // value instead of reading past the end.
                for (size_t i = 0; i + 1 < v.size(); i += 2)
                    polygon << QPoint(v[i], v[i + 1]);
                if (r.Operation == QLatin1String("Polygon"))
                    painter.drawPolygon(polygon);
                else
                    painter.drawPolyline(polygon);
            } else if ((r.Operation == QLatin1String("Ellipse")) && v.size() >= 4) {
                painter.drawEllipse(QRect(QPoint(v[0], v[1]), QPoint(v[2] - 1, v[3] - 1)));
            } else if (r.Operation == QLatin1String("TextOut") && v.size() >= 2) {
                painter.drawText(v[0], v[1], r.Text);
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

BENCHMARK(BM_DrawLogColumn)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLogColumn_Bare)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
// Runs at 200 layers only, so it is to be compared with the 200 rows of the other two.
BENCHMARK(BM_DrawLogColumnNoWrapCache)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
