// A log sheet of one location over 5 pages of a user break, at 300 dpi:
// the layer column with its texts (50, 200 or 800 layers), the depth scale
// on its left with minor ticks, a symbol log of the clay and gravel layers
// and a sample column of 100 samples with their texts. BM_LogSheet runs
// the data pass and the calculation of every element and draws every page
// of every element into an A4 image; BM_LogSheet_Bare replays the same
// primitives, recorded once outside the timed part, with a bare QPainter
// loop into the same image. Items are layers.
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
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/testsupport/QuarvoRecordReplay.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"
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

#include "graphics/basic/TYClass_SymbolLib.h"

#include <tuple>

namespace {

// Both overrides answer from what the bench sets on the frame. Graphics is owned here, but Object
// is inherited and only points into the bench's Loaded, so the frame has to go before Loaded does.
class TBenchSheetFrame : public TYTest_Frame {
    QUARVO_CLASS(TBenchSheetFrame, TYTest_Frame)
public:
    TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const override { return Graphics.get(); }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return Object; }
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};
QUARVO_CLASS_IMPL(TBenchSheetFrame)

constexpr int kPages = 5;
// A4 at 300 dpi.
constexpr int kPixelsX = 2480;
// 210 x 297 mm at 300 dots per 25.4 mm gives 2480.3 x 3507.9, rounded to 2480 x 3508.
constexpr int kPixelsY = 3508;

// The lambda behind the static runs on the first call only, so both benchmarks and each layer
// count share one application and one class registration. The application is left alive until the
// process ends.
QGuiApplication& Application()
{
    // QGuiApplication keeps using argc and argv for its whole life, so they must be static. The
    // name is an array because argv needs writable characters.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Qt picks its platform in the constructor, so the variable must be set before it. A
        // platform chosen from outside is kept; otherwise the run needs no display.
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
        // The frame class is local to this file, so it is registered here under its own ID, before
        // TSheetBench adds a frame.
        RegisterQuarvoClass<TBenchSheetFrame>(60191);
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        return a;
    }();
    return *app;
}

// The libraries, the type, the dictionaries, the location and the sheet.
struct TSheetBench {
    // Builds from the bottom up, since each stage uses earlier ones: libraries on disk, their
    // registries, the object type, the dictionaries, the location's records, and last the frame
    // with its four elements. Layers changes only the number and thickness of the layers; depth
    // range, pages and samples stay the same.
    explicit TSheetBench(int Layers)
    {
        Application();
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        // The numbers after # are what the dictionary codes refer to: Code() is given 1 to 5 as
        // the sign, so each layer code names an entry of this list.
        signs->CreateFromASCII({QStringLiteral("[Topsoil#1][TYP1A]"), QStringLiteral("Line=-3,0,3,0"),
                                QStringLiteral("[Sand#2][TYP1A]"), QStringLiteral("FullCircle=0,0,1"),
                                QStringLiteral("[Clay#3][TYP1A]"), QStringLiteral("Line=-5,0,5,0"),
                                QStringLiteral("[Gravel#4][TYP1A]"), QStringLiteral("Circle=0,0,3"),
                                QStringLiteral("[Silt#5][TYP1A]"), QStringLiteral("Line=-2,-2,2,2")},
                               QStringLiteral("QUARDEF"), line, 0);
        signs->SaveQuarvoClassToFile(Dir.path() + QStringLiteral("/QUARDEF.SGN"));
        // The second list is read from its start again, whatever position the first call left in
        // the variable.
        line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        symbols->CreateFromASCII({QStringLiteral("[Cross#5]"), QStringLiteral("Line=0,0,100,100"),
                                  QStringLiteral("Line=0,100,100,0")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(Dir.path() + QStringLiteral("/QUARDEF.SYM"));
        // The registries are pointed at the directory, not at the two library objects, so both
        // files must be saved by now.
        CreateQuarvoSgnReg(Dir.path(), QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Dir.path());

        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOR"));
        // Adds one table structure and lists its name in the type, so that the object can later be
        // asked for the table by that name. The returned pointer serves to link fields to
        // dictionaries. Lengths pass through quint8, so 255 is the limit; the widest here is 200.
        auto structure = [&](const char* Desc, quint16 TableType,
                             std::initializer_list<std::tuple<const char*, const char*, int>> Fields) {
            auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
            s->GetDescription()->SetTab_Type(TableType);
            // Only LOC comes with table type 1 and becomes the main table; LAY (2) and PRB (9) do
            // not.
            s->GetDescription()->SetIsMainTab(TableType == 1);
            for (const auto& [name, kind, length] : Fields)
                s->GetFieldDefs()->AddField(QString::fromLatin1(name), QString::fromLatin1(kind),
                                            quint8(length), 0);
            type->CoreTableNames()->AddString(QString::fromLatin1(Desc));
            return s;
        };
        structure("LOC", 1, {{"PRJ_ID", "C", 10}, {"LOCID", "C", 10}});
        TYClass_TableStructure* lay = structure("LAY", 2,
                                                {{"PRJ_ID", "C", 6},
                                                 {"LOCID", "N", 10},
                                                 {"DEPTH", "N", 10},
                                                 {"PETRO", "C", 20},
                                                 {"LAYDESC", "C", 200}});
        TYClass_TableStructure* prb = structure("PRB", 9,
                                                {{"PRJ_ID", "C", 6},
                                                 {"LOCID", "N", 10},
                                                 {"INVID", "C", 20},
                                                 {"INVZBEG", "N", 10},
                                                 {"INVZEND", "N", 10},
                                                 {"KIND", "C", 10},
                                                 {"STXT", "C", 200}});
        // Ties PETRO to PET and KIND to PRA. The dictionaries created below must carry these same
        // descriptors, and the field names must be among those passed to structure() above.
        for (const auto& [s, field, dic] :
             {std::tuple{lay, "PETRO", "PET"}, std::tuple{prb, "KIND", "PRA"}}) {
            TYClass_FieldDef* f = s->GetFieldDefs()->FindFieldDef(QString::fromLatin1(field));
            f->SetField_Dic(QString::fromLatin1(dic));
            f->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
        }

        // The position counts: code i gets sign i + 1, the layers take codes[i % 5] in turn, and
        // positions 2 and 3 (T and G) get the symbol log group.
        const char* const codes[] = {"Mu", "S", "T", "G", "U"};
        Petro = Dictionary("PET");
        for (int i = 0; i < 5; ++i) {
            TYClass_DictionaryCode* code = Code(*Petro, codes[i], i + 1);
            // Clay and gravel carry a symbol of the symbol log.
            if (i == 2 || i == 3) {
                code->SetSymbolLogGroup(1);
                code->DefaultCodeDef()->Graphic()->SetGraphicType(i == 2 ? 5 : 42);
            }
        }
        // Comes after the loop because the codes are still being changed inside it.
        Petro->REFRESH_CodesRuntimes();
        Samples = Dictionary("PRA");
        Code(*Samples, "KP", 2)->DefaultCodeDef()->Graphic()->SetGraphicType(1);
        TYClass_DictionaryCode* special = Code(*Samples, "SP", 3);
        // SP is drawn with symbol 5, the cross of the symbol library above, while KP gets graphic
        // type 1 and no symbol number, so the column mixes two kinds of sample.
        special->DefaultCodeDef()->Graphic()->SetGraphicType(TYClass_DrawSamples::kSymbolDrawType);
        special->DefaultCodeDef()->Graphic()->SetSymbolNumber(5);
        Samples->REFRESH_CodesRuntimes();
        // Both dictionaries are in Lookup by now. The registration refers to Lookup, so it is
        // released before Lookup is destroyed.
        Registration = InstallQuarvoDictionaryRegistration(Lookup);

        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOR"), *Defs);
        TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("LAY"));
        // Five pages of 20 m, whatever the number of layers.
        const double thickness = 100.0 / Layers;
        // DEPTH is the lower end of a layer: with 200 layers the step is 0.5, giving 0.50, 1.00
        // and so on to 100.00. With 800 the step of 0.125 is rounded to two decimals, so
        // neighbours lie 0.12 or 0.13 apart, but the last is still 100.00.
        for (int i = 0; i < Layers; ++i) {
            TYClass_Record* r = t->AppendObjectRecord(false);
            r->SetValue(t->FindFieldIndex(QStringLiteral("DEPTH")),
                        QString::number((i + 1) * thickness, 'f', 2));
            r->SetValue(t->FindFieldIndex(QStringLiteral("PETRO")), QString::fromLatin1(codes[i % 5]));
            r->SetValue(t->FindFieldIndex(QStringLiteral("LAYDESC")),
                        QStringLiteral("layer %1, fine to medium sand, some gravel, brown").arg(i + 1));
        }
        TYClass_Table* s = object->TABLES_TableNeeded(QStringLiteral("PRB"));
        for (int i = 0; i < kSamples; ++i) {
            TYClass_Record* r = s->AppendObjectRecord(false);
            // Samples run from i + 0.2 to i + 0.7: the first from 0.20 to 0.70, the last from
            // 99.20 to 99.70. They never overlap, stay within the layers and put 20 on each page.
            const double top = i * 1.0 + 0.2;
            r->SetValue(s->FindFieldIndex(QStringLiteral("INVID")), QStringLiteral("P%1").arg(i + 1));
            r->SetValue(s->FindFieldIndex(QStringLiteral("INVZBEG")), QString::number(top, 'f', 2));
            r->SetValue(s->FindFieldIndex(QStringLiteral("INVZEND")), QString::number(top + 0.5, 'f', 2));
            // Every third sample, starting with the first, is an SP: 34 of the 100, against 66 KP.
            r->SetValue(s->FindFieldIndex(QStringLiteral("KIND")),
                        i % 3 ? QStringLiteral("KP") : QStringLiteral("SP"));
            r->SetValue(s->FindFieldIndex(QStringLiteral("STXT")),
                        QStringLiteral("sample %1, disturbed").arg(i + 1));
        }
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        // The object moves into Loaded, so its tables must be filled before this line.
        Loaded->SetLoadedObject(std::move(object));

        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        Frame = Graphic->AddElement<TBenchSheetFrame>();
        // The frame covers the A4 page in tenths of a millimetre, the same 2100 x 2970 that World
        // maps onto the image.
        Frame->SetElementPosition(0, 0, 2100, 2970);
        Frame->Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Frame->Object = Loaded.get();
        TYClass_ScaleParams* scale = Frame->UseScale();
        // 100 m of layers broken every 20 m gives five pages. This break, the depth range and
        // kPages must be changed together.
        scale->SetUserBreak(true);
        scale->SetUserBreakBy(20);
        Frame->HasPages = true;
        Log = Frame->AddChild<TYClass_DrawLog>();
        Log->SetElementPosition(250, 200, 1100, 2400);
        // The layer column is created first so that the frame can name it as master; its own flag
        // is set by hand to agree.
        Frame->Master = Log;
        Log->Runtime.IsMaster = true;
        Log->LogParams()->LogText()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        Log->LogParams()->LogText()->LogTextMacro()->SetTextType(TWB_WhatText::UserDef);
        Log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(QStringLiteral("$LAY.LAYDESC$"));
        Depth = Frame->AddChild<TYClass_DrawDepthScale>();
        // The four elements share top 200 and height 2400, so equal depths can line up. Across the
        // page the scale takes 50 to 200, the log 250 to 1350, the symbols 1370 to 1470 and the
        // samples 1500 to 2050.
        Depth->SetElementPosition(50, 200, 150, 2400);
        Depth->DrawParam()->Axis()->SetAnzahlTeil(4);
        Depth->DrawParam()->Text()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        SymbolLog = Frame->AddChild<TYClass_DrawSymbolLog>();
        SymbolLog->SetElementPosition(1370, 200, 100, 2400);
        SampleColumn = Frame->AddChild<TYClass_DrawSamples>();
        SampleColumn->SetElementPosition(1500, 200, 550, 2400);
        TYClass_SampleText* text = SampleColumn->SampleParams()->SampleText();
        text->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        text->SampleTextMacro()->SetTextType(dstmt_user);
        text->SampleTextMacro()->SetTextMacro(QStringLiteral("$STXT$"));
    }
    // The order matters: the graphic's frame points into Loaded, so it goes first, then the
    // object, then the dictionary registration, and the sign and symbol registries last. The
    // remaining members follow in reverse order of declaration.
    ~TSheetBench()
    {
        Graphic.reset();
        Loaded.reset();
        Registration.reset();
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
    }
    // The vector owns the dictionary and Lookup gets the plain pointer. That pointer stays good
    // when the vector grows, because only the owning pointers are moved.
    TYClass_Dictionary* Dictionary(const char* Descriptor)
    {
        Dictionaries.push_back(TY_Quarvo::CreateRoot<TYClass_Dictionary>());
        TYClass_Dictionary* d = Dictionaries.back().get();
        d->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        Lookup.Add(d);
        return d;
    }
    static TYClass_DictionaryCode* Code(TYClass_Dictionary& Dic, const char* Text, int Sign)
    {
        auto* code = Dic.Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(QString::fromLatin1(Text));
        code->SetDefaultLong(QString::fromLatin1(Text));
        code->DefaultCodeDef()->Sign()->SetIntensity(10);
        code->DefaultCodeDef()->Sign()->SetSign1(quint16(Sign));
        // Gives each sign its own colour: sign 2 becomes 0x406080, sign 5 becomes 0xA0F140. Up to
        // sign 7 the product fits in 24 bits.
        code->DefaultCodeDef()->Sign()->SetBackColor(0x203040u * quint32(Sign));
        return code;
    }
    // The master log comes first, so Run() has its pictures and calculation done before it turns
    // to the other elements.
    std::vector<TYClass_GraphicElementar*> Elements() const { return {Log, Depth, SymbolLog, SampleColumn}; }
    // The whole sheet: data pass, calculation, every page of every element drawn.
    void Run(QImage& Image, TQuarvoDC* Recorder = nullptr)
    {
        // The calculation needs a device but no pixels, so a recording device of the printer kind
        // stands in, shared by the elements.
        TQuarvoRecordingDC calc(YLDT_Printer);
        for (TYClass_GraphicElementar* e : Elements()) {
            e->CreateElementPictures();
            e->CalcDraw(calc);
        }
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        for (int p = 1; p <= kPages; ++p) {
            // The page number is not an argument of DrawToDevice; it reaches the elements through
            // the shared page information, so it must be set before they draw.
            Graphic->GraphicPage()->PageInformation.CurrentPage = p;
            // With a recorder the image is left untouched, and the primitives of all pages end up
            // in one list, in page order.
            if (Recorder) {
                for (TYClass_GraphicElementar* e : Elements())
                    e->DrawToDevice(Recorder, nullptr, World, options);
                continue;
            }
            // Each page gets a new painter, but the image is not cleared in between, so the five
            // pages are drawn over each other. The device is declared after the painter and so
            // ends before it.
            QPainter painter(&Image);
            TQuarvoPainterDC dc(painter, YLDT_Printer, true);
            for (TYClass_GraphicElementar* e : Elements())
                e->DrawToDevice(&dc, nullptr, World, options);
        }
        // Back to page 1, so that the next run calculates from the same state as the first.
        Graphic->GraphicPage()->PageInformation.CurrentPage = 1;
    }

    static constexpr int kSamples = 100;
    // Declared first and so destroyed last: the library files stay on disk until the other members
    // are gone.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::vector<QuarvoPtr<TYClass_Dictionary>> Dictionaries;
    TYClass_Dictionary* Petro = nullptr;
    TYClass_Dictionary* Samples = nullptr;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Graphic> Graphic;
    // These five are plain pointers to elements created through the graphic and its frame; they
    // are not deleted here and are invalid once Graphic is reset.
    TBenchSheetFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    TYClass_DrawDepthScale* Depth = nullptr;
    TYClass_DrawSymbolLog* SymbolLog = nullptr;
    TYClass_DrawSamples* SampleColumn = nullptr;
    TWO_System World{0, 0, 2100, 2970, 0, 0, kPixelsX, kPixelsY, false, LeftLower};
};

void BM_LogSheet(benchmark::State& State)
{
    TSheetBench bench(int(State.range(0)));
    QImage image(kPixelsX, kPixelsY, QImage::Format_RGB32);
    for (auto _ : State) {
        // Building the sheet is outside the timed loop, but this fill is inside it: each iteration
        // pays for one clearing and five pages.
        image.fill(Qt::white);
        bench.Run(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The primitives of the same run replayed with the same pens (the device's
// own pen conversion), solid brushes of the same colours and the texts in
// the fonts they were drawn in.
void BM_LogSheet_Bare(benchmark::State& State)
{
    TSheetBench bench(int(State.range(0)));
    QImage image(kPixelsX, kPixelsY, QImage::Format_RGB32);
    // The recorder gets the resolution and pixel size of the image, so the recorded positions fit
    // it when replayed.
    TQuarvoRecordingDC recorder(YLDT_Printer, 300, true, QSize(kPixelsX, kPixelsY));
    bench.Run(image, &recorder);
    const std::vector<TQuarvoDCRecord> records = recorder.Records();
    for (auto _ : State) {
        ReplayQuarvoDCRecords(image, records);
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Both benchmarks use the same layer counts, so their items per second can be compared pair by
// pair.
BENCHMARK(BM_LogSheet)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogSheet_Bare)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace
