// The coordinate dialog's work on one keystroke: the X edit changed, the
// point converted into the three destinations of "MOS2STAM" (25833, 31468,
// 31469) and the rows shown, against three proj_trans calls on
// transformations made outside the timed part (aim: within 2x). And 1,000
// conversions with a transformation made for each, against the same 1,000
// on one kept transformation: the counter "ratio" of the first pair says
// why the dialogs keep theirs (the services keep one per pair of codes).
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "gis/TQuarvoProjCoordinateServices.h"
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
#include "ui/editors/object/DLG_EditCoord.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <proj.h>

#include <chrono>
#include <memory>

namespace {

// Both of the paired benchmarks loop this often and report it as items, so the times they divide
// into the ratio cover the same number of conversions.
constexpr int Conversions = 1000;
// The same codes in the same order as the destinations given to the dialog below. The bare
// benchmark fills an array of three from them, so a further code needs a larger array and loop
// there, and a further row in the dialog.
constexpr int Destinations[] = {25833, 31468, 31469};

QApplication& App()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so all three
    // are static and not locals of a finished call.
    static int argc = 1;
    static char name[] = "DLG_EditCoord_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        // Qt reads the platform when the application object is constructed, so the variable must
        // be set before make_unique. With "offscreen" the widgets need no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

// A survey type with the general-data table "MOS2STAM": X, Y, the coded
// EPSG field of the dictionary "EPSGDIC" and the destination fields.
class TSurvey {
public:
    TSurvey()
    {
        // The static application is completed inside this constructor, hence before the static
        // survey that runs it. Statics are destroyed in reverse, so the application outlives the
        // survey.
        App();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        // The installed pointer refers to a member of this object; the destructor takes it back.
        SetQuarvoEditCoordinateServices(&Services);
        Dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("EPSGDIC"));
        for (const char* code : {"31467", "25832", "25833", "4326"})
            Dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>()->SetCode(
                QString::fromLatin1(code));
        // Called once, after all four codes are in the collection.
        Dictionary->REFRESH_CodesRuntimes();
        Lookup.Add(Dictionary.get());
        Registration = InstallQuarvoDictionaryRegistration(Lookup);
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("MOS2STAM"));
        s->GetDescription()->SetTab_Type(1);
        s->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("EPSG"), QStringLiteral("C"), 10, 0);
        // Prepare looks the systems up through this field's dictionary and raises without one, so
        // the descriptor must equal the one set on the dictionary above.
        s->GetFieldDefs()->FindFieldDef(QStringLiteral("EPSG"))->SetField_Dic(QStringLiteral("EPSGDIC"));
        for (const char* field : {"XCOORD", "YCOORD"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 14, 2);
        // These six names must match the destination fields in the keystroke benchmark, because
        // Prepare raises for a field the table lacks.
        for (const char* field : {"XCOORD_UTM", "YCOORD_UTM", "XCOORD_4", "YCOORD_4", "XCOORD_5", "YCOORD_5"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 14, 3);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("MOS2"));
        type->CoreTableNames()->AddString(QStringLiteral("MOS2STAM"));
        Object = TYClass_QuarvoObject::Empty_Create();
        Object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("MOS2"), *Defs);
        Object->TABLES_TableNeeded(QStringLiteral("MOS2STAM"));
        // 3500000 is the false easting of EPSG:31467, so the point lies on that zone's central
        // meridian, 9 degrees east.
        Object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, 3500000);
        Object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, 5600000);
        Object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31467"), false, true);
    }
    // The destructor's body runs before the members are destroyed, so the global pointer is
    // cleared while Services still exists.
    ~TSurvey() { SetQuarvoEditCoordinateServices(nullptr); }

    TQuarvoProjCoordinateServices Services;
    // The order of these members matters, as they are destroyed from the last to the first: the
    // object goes before its definitions, the registration before the lookup it was made with, and
    // the lookup before the dictionary whose raw pointer it was given.
    QuarvoPtr<TYClass_Dictionary> Dictionary;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TSurvey& Survey()
{
    // The library may call a benchmark function several times while it settles the number of
    // iterations; the static builds the survey once for all of these calls.
    static TSurvey survey;
    return survey;
}

// A transformation as the services make theirs: EPSG codes, easting first.
PJ* Transformation(PJ_CONTEXT* AContext, int AFrom, int ATo)
{
    PJ* raw = proj_create_crs_to_crs(AContext, QByteArray("EPSG:" + QByteArray::number(AFrom)).constData(),
                                     QByteArray("EPSG:" + QByteArray::number(ATo)).constData(), nullptr);
    // Null goes back to the caller when PROJ can make no operation for the pair of codes.
    if (!raw) return nullptr;
    // Normalizing returns a second object, so the raw one is destroyed here and the caller
    // destroys the result. Without this step EPSG:31467 would expect the northing first, and the
    // easting-first points below would be swapped.
    PJ* normalized = proj_normalize_for_visualization(AContext, raw);
    proj_destroy(raw);
    return normalized;
}

void BM_CoordDialogKeystroke(benchmark::State& state)
{
    TSurvey& survey = Survey();
    std::vector<TDestCoordSystemDef> destinations;
    destinations.emplace_back(25833, QStringLiteral("XCOORD_UTM"), QStringLiteral("YCOORD_UTM"), -3, -3,
                              fuo_Override);
    destinations.emplace_back(31468, QStringLiteral("XCOORD_4"), QStringLiteral("YCOORD_4"), -3, -3,
                              fuo_Override);
    destinations.emplace_back(31469, QStringLiteral("XCOORD_5"), QStringLiteral("YCOORD_5"), -3, -3,
                              fuo_Override);
    TDLG_GetCoordinates dialog;
    dialog.Prepare(*survey.Object, QStringLiteral("MOS2STAM"), true, destinations);
    // The text is set on the line edit inside the spin edit; its change signal runs the dialog's
    // conversion within setText, so the loop times the whole reaction.
    QLineEdit* edit = dialog.Edit_X->findChild<QLineEdit*>();
    // Two texts take turns because a line edit given the text it already holds signals no change,
    // and the loop would then time nothing. The index goes 0, 1, 0, 1.
    const QString texts[] = {QStringLiteral("3500001"), QStringLiteral("3500002")};
    int i = 0;
    for (auto _ : state) {
        edit->setText(texts[i]);
        i ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoordDialogKeystroke);

void BM_CoordDialogKeystroke_Bare(benchmark::State& state)
{
    PJ_CONTEXT* context = proj_context_create();
    // Without the network PROJ uses only the resources on this machine, so no download can enter
    // the times.
    proj_context_set_enable_network(context, 0);
    PJ* kept[3];
    for (int d = 0; d < 3; ++d)
        kept[d] = Transformation(context, 31467, Destinations[d]);
    // The numbers of the two texts the dialog benchmark types, so both convert the same points.
    const double xs[] = {3500001, 3500002};
    int i = 0;
    for (auto _ : state) {
        for (PJ* p : kept) {
            PJ_COORD c = proj_coord(xs[i], 5600000, 0, 0);
            // Keeps the compiler from dropping a conversion whose result nobody reads.
            benchmark::DoNotOptimize(proj_trans(p, PJ_FWD, c));
        }
        i ^= 1;
    }
    // The transformations belong to the context, so they are destroyed before it.
    for (PJ* p : kept)
        proj_destroy(p);
    proj_context_destroy(context);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoordDialogKeystroke_Bare);

// Carries the kept transformation's time over to the second benchmark; it stays 0 when a filter
// leaves the first one out.
double gKeptSeconds = 0;

// 1,000 conversions on one transformation made before the timed part.
void BM_ConvertNewTransformation_Bare(benchmark::State& state)
{
    PJ_CONTEXT* context = proj_context_create();
    proj_context_set_enable_network(context, 0);
    PJ* kept = Transformation(context, 31467, 25832);
    for (auto _ : state) {
        // One benchmark cannot read the time the library measured for another, so each pass is
        // also timed by hand. Each pass overwrites the value, and the last one counts.
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < Conversions; ++n) {
            PJ_COORD c = proj_coord(3500000 + n, 5600000, 0, 0);
            benchmark::DoNotOptimize(proj_trans(kept, PJ_FWD, c));
        }
        gKeptSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    proj_destroy(kept);
    proj_context_destroy(context);
    state.SetItemsProcessed(state.iterations() * Conversions);
}

// The same 1,000 with a transformation made and freed for each.
void BM_ConvertNewTransformation(benchmark::State& state)
{
    PJ_CONTEXT* context = proj_context_create();
    proj_context_set_enable_network(context, 0);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < Conversions; ++n) {
            // The context is made once outside the loop, so the extra cost measured here is that
            // of making and freeing the transformation alone.
            PJ* p = Transformation(context, 31467, 25832);
            PJ_COORD c = proj_coord(3500000 + n, 5600000, 0, 0);
            benchmark::DoNotOptimize(proj_trans(p, PJ_FWD, c));
            proj_destroy(p);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    proj_context_destroy(context);
    state.SetItemsProcessed(state.iterations() * Conversions);
    // With 0.002 s for the kept pass and 4 s for this one the counter would read 2000. The
    // condition avoids a division by zero when the kept benchmark has not run.
    if (gKeptSeconds > 0) state.counters["ratio"] = seconds / gKeptSeconds;
}
// The kept one first, so that the new one can give the ratio.
BENCHMARK(BM_ConvertNewTransformation_Bare)->Unit(benchmark::kMicrosecond);
// The two report their times in different units, milliseconds here and microseconds above, so
// compare them by the counter and not by the printed numbers.
BENCHMARK(BM_ConvertNewTransformation)->Unit(benchmark::kMillisecond);

}  // namespace
