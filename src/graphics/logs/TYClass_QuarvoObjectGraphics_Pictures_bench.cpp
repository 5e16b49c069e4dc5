// The pictures a borehole log computes for a location: its layer pictures
// (30 or 60 main layers, each with one component), its layer texts, its 5
// samples and its well, over 100 locations held in memory:
// BM_LocationPictures against _Bare, a plain loop reading every value of
// the same rows, on the same objects built outside the timed part. Items
// are locations.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/logs/TSVO_DrawWellElements.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_Well.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times the drawing computations of a borehole log against a plain read of the same rows. A
// fixture first builds the table definitions, then a dictionary and its registration, and last the
// locations with their rows, since each stage uses the one before. Both benchmarks build such a
// fixture for a given number of main layers and then call one const method of it per iteration,
// the computing one or the reading one. The allocator setup here runs during static
// initialisation, so it comes before the first fixture is built.
const bool gPicturesAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Sets both how many objects a fixture holds and the factor for the item counts, so the reported
// rates stay per location if it changes.
constexpr int Locations = 100;

struct TPicturesFixture {
    explicit TPicturesFixture(int Layers)
    {
        // The registrations are process-wide while fixtures are built repeatedly, so the static
        // initialiser runs them for the first fixture only.
        static const bool registered = [] {
            AddQuarvoObjectsClassRegistrationWithTheirBase();
            RegisterQuarvoCoreClasses();
            EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
            return true;
        }();
        (void)registered;
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOR"));
        // Adds one table structure to the definitions and its name to the type's table list, and
        // returns the structure so that the caller can set further options on it.
        const auto structure = [&](const char* Desc, quint16 Type,
                                   std::initializer_list<const char*> Fields) {
            auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
            s->GetDescription()->SetTab_Type(Type);
            for (const char* name : Fields) {
                // The kind follows from the field name: PETRO, INVID and names ending in CODE
                // become text, the rest numbers with a last argument of 2. ELCODE is therefore "C"
                // and ELBEG "N".
                const bool text = QByteArray(name) == "PETRO" || QByteArray(name).endsWith("CODE") ||
                                  QByteArray(name) == "INVID";
                s->GetFieldDefs()->AddField(QString::fromLatin1(name), QString::fromLatin1(text ? "C" : "N"),
                                            20, text ? 0 : 2);
            }
            type->CoreTableNames()->AddString(QString::fromLatin1(Desc));
            return s;
        };
        // The order of the names fixes the column indexes used when the rows are filled: 2 is
        // DEPTHFROM, 3 DEPTHTO, 4 LAYERID, 5 LAYERCNTR and 6 PETRO. Inserting or moving a field
        // here means changing those indexes too; the same holds for the four tables below.
        TYClass_TableStructure* lay = structure(
            "LAYC", 2, {"PRJ_ID", "LOCID", "DEPTHFROM", "DEPTHTO", "LAYERID", "LAYERCNTR", "PETRO"});
        lay->GetDescription()->SetLayerHasComponents(true);
        TYClass_FieldDef* petro = lay->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
        petro->SetField_Dic(QStringLiteral("PET"));
        petro->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
        structure("PRB", 9, {"PRJ_ID", "LOCID", "INVID", "SMPBEG", "SMPEND"});
        structure("BL", 4, {"PRJ_ID", "LOCID", "BLBEG", "BLEND", "BLWIDE"});
        structure("VF", 5, {"PRJ_ID", "LOCID", "VFBEG", "VFEND", "VFCODE"});
        structure("EL", 6, {"PRJ_ID", "LOCID", "TOURID", "ELBEG", "ELEND", "ELWIDE", "ELCODE"});

        Dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("PET"));
        Dictionary->Description()->SetDelimiters(QStringLiteral(",;"));
        // Numbers the signs in list order, so G gets 1, S 2 and X 5, and no two codes share a
        // sign.
        int sign = 1;
        for (const char* c : {"G", "S", "U", "T", "X"}) {
            auto* code = Dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(c));
            code->SetDefaultLong(QString::fromLatin1(c));
            code->DefaultCodeDef()->Sign()->SetIntensity(10);
            code->DefaultCodeDef()->Sign()->SetSign1(quint16(sign++));
        }
        // Runs after the loop so that all five codes are present when the runtimes are refreshed.
        Dictionary->REFRESH_CodesRuntimes();
        Lookup.Add(Dictionary.get());
        Registration = InstallQuarvoDictionaryRegistration(Lookup);

        for (int l = 0; l < Locations; ++l) {
            QuarvoPtr<TYClass_QuarvoObject> o = TYClass_QuarvoObject::Empty_Create();
            o->RUNTIME_Initialisation(QStringLiteral("ABC123"), l + 1, QStringLiteral("BOR"), *Defs);
            TYClass_Table* t = o->TABLES_TableNeeded(QStringLiteral("LAYC"));
            for (int i = 0; i < Layers; ++i) {
                TYClass_Record* r = t->AppendObjectRecord(false);
                // A main layer gets only its lower depth, i + 1, and leaves DEPTHFROM unset.
                // LAYERCNTR 0 marks it as main. Odd layers carry two codes and even ones three,
                // split at the dictionary's comma delimiter.
                r->SetValueReal(3, i + 1, 2);
                r->SetValueInt(4, i);
                r->SetValueInt(5, 0);
                r->SetValue(6, i % 2 ? QStringLiteral("G,S") : QStringLiteral("U,T,X"));
                TYClass_Record* c = t->AppendObjectRecord(false);
                // The component shares its main layer's LAYERID, has LAYERCNTR 1 and lies inside
                // it: for i = 4 it runs from 4.2 to 4.6, within the layer ending at 5.
                c->SetValueReal(2, i + 0.2, 2);
                c->SetValueReal(3, i + 0.6, 2);
                c->SetValueInt(4, i);
                c->SetValueInt(5, 1);
                c->SetValue(6, QStringLiteral("S"));
            }
            TYClass_Table* p = o->TABLES_TableNeeded(QStringLiteral("PRB"));
            for (int i = 0; i < 5; ++i) {
                TYClass_Record* r = p->AppendObjectRecord(false);
                r->SetValue(2, QStringLiteral("P%1").arg(i));
                // Samples are one unit long with gaps of one: P0 covers 0 to 1, P4 covers 8 to 9.
                // With 30 layers or more they all lie within the layered depth.
                r->SetValueReal(3, i * 2, 2);
                r->SetValueReal(4, i * 2 + 1, 2);
            }
            TYClass_Record* bl = o->TABLES_TableNeeded(QStringLiteral("BL"))->AppendObjectRecord(false);
            bl->SetValueReal(2, 0, 2);
            // Borehole, backfill and pipe all end at the lower depth of the last layer, which is
            // also Layers.
            bl->SetValueReal(3, Layers, 2);
            bl->SetValueReal(4, 300, 2);
            TYClass_Record* vf = o->TABLES_TableNeeded(QStringLiteral("VF"))->AppendObjectRecord(false);
            vf->SetValueReal(2, 0, 2);
            vf->SetValueReal(3, Layers, 2);
            TYClass_Record* el = o->TABLES_TableNeeded(QStringLiteral("EL"))->AppendObjectRecord(false);
            el->SetValueInt(2, 1);
            el->SetValueReal(3, 0, 2);
            el->SetValueReal(4, Layers, 2);
            el->SetValueReal(5, 100, 2);
            Objects.push_back(std::move(o));
        }
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Piezometers = TY_Quarvo::CreateRoot<TYClass_Piezometers>();
        Text = TY_Quarvo::CreateRoot<TYClass_WellText>();
    }

    int Compute() const
    {
        int made = 0;
        for (const auto& o : Objects) {
            // The result containers are new for each location, so no picture carries over and
            // every pass does the same work.
            TSVO_LayerPics pics;
            pics.ATRCDrv = 0;
            pics.MergeLevel = 1;
            Graphics->LAYERS_CalculateMergedTablePictures(*o, QStringLiteral("LAYC"), pics);
            TSVO_LayerTexts texts;
            Graphics->LAYERS_CalculateMacro(*o, nullptr, QStringLiteral("LAYC"), 0, QString(), 0, 0, true, 0,
                                            QStringLiteral("$PETRO$ \u00A7$PETRO$\u00A7"), 1, texts, nullptr);
            TSVO_SamplePics samples;
            // The text template names a field of the sample's own row, so the fourth sample is
            // labelled P3.
            Graphics->SAMPLES_CalculatePictures(
                *o, 0, 0, QString(), 0, 0, 1, true, QString(), QStringLiteral("$INVID$"), QString(),
                QString(), false, QString(), samples, QStringLiteral("SMPBEG"), QStringLiteral("SMPEND"));
            TSVO_DrawWellElements well;
            well.WellGraphicOptions->SetDrawBackfill(true);
            well.WellGraphicOptions->SetDrawCasing(true);
            // Version 0 goes with the well tables of types 4 to 6, filled directly by the
            // constructor; this type defines no version tables.
            Graphics->WELL_CalcPictures(*o, 0, well, *Piezometers, *Text, 1, QString());
            made += pics.Count() + texts.Count() + samples.Count() + well.CasingElements.Count();
        }
        return made;
    }
    // Every value of the same rows, read once.
    qsizetype Read() const
    {
        // Summing the lengths gives the loop a result that depends on every value read. With 30
        // layers that is 462 values per location, 420 of them from LAYC's 60 rows of 7 fields.
        qsizetype chars = 0;
        for (const auto& o : Objects)
            for (const char* desc : {"LAYC", "PRB", "BL", "VF", "EL"}) {
                // The result is used without a check, so each name listed must be a table the
                // constructor has created.
                const TYClass_Table* t = o->TABLES_FindTable(QString::fromLatin1(desc));
                const int fields = t->GetTableStructure()->GetFieldDefs()->Count();
                for (int r = 0; r < t->GetRecordCount(); ++r)
                    for (int f = 0; f < fields; ++f)
                        chars += t->GetRecord(r)->GetValue(f).size();
            }
        return chars;
    }

    // Members are destroyed in reverse order: the objects go first, then the registration, the
    // lookup, the dictionary whose raw pointer the lookup was given, and last the definitions.
    // Keep this order when adding members.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_Dictionary> Dictionary;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    std::vector<QuarvoPtr<TYClass_QuarvoObject>> Objects;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_Piezometers> Piezometers;
    QuarvoPtr<TYClass_WellText> Text;
};

void BM_LocationPictures(benchmark::State& state)
{
    const TPicturesFixture fixture(int(state.range(0)));
    // An untimed pass checks that the computation yields something: for 30 layers the sum from
    // Compute must reach 100 * 30 = 3000. Otherwise the run is reported as an error instead of
    // timing near-empty work.
    if (fixture.Compute() < Locations * int(state.range(0))) {
        state.SkipWithError("fewer pictures than layers");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.Compute());
    // One iteration covers all locations, so 10 iterations count as 1000 items.
    state.SetItemsProcessed(state.iterations() * Locations);
}
BENCHMARK(BM_LocationPictures)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_LocationPictures_Bare(benchmark::State& state)
{
    const TPicturesFixture fixture(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.Read());
    state.SetItemsProcessed(state.iterations() * Locations);
}
// Takes the same layer counts as the computing benchmark, so each of its results has a counterpart
// on equal data.
BENCHMARK(BM_LocationPictures_Bare)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
