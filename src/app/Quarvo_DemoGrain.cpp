/*
 * Builds a complete grain size analysis, sieving and hydrometer combined, and stores it as a
 * measurement of a sample of Demo 2. FillQuarvoDemoGrainAnalysis first looks for the sample and
 * then for the grain size data type, which it adds to the database if necessary. Only then does it
 * call MakeQuarvoDemoGrainAnalysis, which needs no database: inputs are set first and results
 * calculated from them. The finished analysis goes into one record as XML, with its soil type in a
 * field beside it.
 */
#include "app/Quarvo_DemoGrain.h"

#include "app/Quarvo_DemoDatabase.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <iterator>

namespace {

// One sieve with its opening in mm and what stayed on it. Diameter 0 stands for the pan, which
// holds what passed the finest sieve.
struct TDemoSieve {
    double Diameter;
    double Residue;  // g
};

// 500 g of silty sand: little gravel, mostly medium and fine sand, 12 %
// passing 0.063 mm.
constexpr TDemoSieve kDemoSieves[] = {{16, 0},   {8, 5},      {4, 10},     {2, 15},     {1, 30},
                                      {0.5, 90}, {0.25, 150}, {0.125, 90}, {0.063, 50}, {0, 60}};

// One hydrometer reading, timed from the start of the test. An R of 28 means a density of 1.028.
struct TDemoReading {
    double Seconds;
    double R;  // reading units, (density - 1) x 1000
};

constexpr TDemoReading kDemoReadings[] = {{30, 28},  {60, 26},   {120, 24},  {300, 21},
                                          {900, 17}, {3600, 13}, {14400, 9}, {86400, 6}};

double DemoDate(int Year, int Month, int Day, int Hour, int Minute)
{
    double date = 0;
    double time = 0;
    TryEncodeDate(Year, Month, Day, date);
    TryEncodeTime(Hour, Minute, 0, 0, time);
    return ComposeDateTime(date, time);
}

// The INVID of Demo 2's first sample, empty without Demo 2.
QString DemoGrainSample(TYClass_Database& Database, const QString& ProjectID)
{
    // The trailing underscore is needed because register is a keyword.
    QuarvoPtr<TYClass_Table> register_ = TY_Quarvo::CreateRoot<TYClass_Table>();
    Database.PROJECT_GetLocationList(ProjectID, *register_);
    const int name = register_->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int loc = register_->FindFieldIndex(QStringLiteral("LOCID"));
    // If either field is missing the loop is not entered and the result is empty, just as when no
    // location matches. The name has to match exactly, and the first match is taken.
    for (int i = 0; name >= 0 && loc >= 0 && i < register_->GetRecordCount(); ++i)
        if (register_->GetRecord(i)->GetValue(name) == QLatin1String("Demo 2"))
            return TQuarvoInvid(ProjectID, register_->GetRecord(i)->GetValueInt(loc), QuarvoDemoSampleInvType,
                                QuarvoDemoGrainSampleNumber)
                .Text();
    return QString();
}

}  // namespace

// Returns a new analysis that the caller owns. Each part is recalculated after its inputs are set,
// and the derived values of the whole come last, so a new input belongs above the calculation that
// uses it.
QuarvoPtr<TYClass_GrainMain> MakeQuarvoDemoGrainAnalysis()
{
    QuarvoPtr<TYClass_GrainMain> main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    main->SetNumber(QStringLiteral("D2-P1"));
    main->SetPerson(QStringLiteral("Demo laboratory"));
    main->SetExtractionType(QStringLiteral("disturbed sample"));
    main->SetExtractionDate(DemoDate(2024, 3, 4, 9, 30));
    main->SetCompleted(DemoDate(2024, 3, 12, 14, 0));
    main->SetSoilType(QStringLiteral("S,u"));
    main->SetComment(QStringLiteral("Demo 2, 1.00-1.30 m"));

    TYClass_GrainFilterAnalysis* sieving = main->FilterAnalysis();
    sieving->FilterSet()->SetFilterSetName(QStringLiteral("DIN 18123, 16 mm"));
    // Clears the list so that it holds exactly the demo's ten rows, whatever a new analysis starts
    // with.
    sieving->Filters()->FreeAll();
    double dry = 0;
    for (const TDemoSieve& s : kDemoSieves) {
        sieving->Filters()->AddFilter(s.Diameter, s.Residue);
        // Adds up to 500 g. The weights below are taken from this sum, so they follow when a
        // residue is changed.
        dry += s.Residue;
    }
    // Fits the dry weight: (540 - 500) / 500 = 8 %. Both figures are fixed and have to be adjusted
    // by hand if the residues change.
    sieving->SetWetWeight(540);
    sieving->SetWetPercent(8);
    sieving->SetProbeWeight(dry);
    sieving->SetNetWeight(dry);
    sieving->RecalcFilterData();

    TYClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    TYClass_GrainConfAreometer* h = hydrometer->Areometer();
    h->SetName(QStringLiteral("DIN 18123 hydrometer"));
    h->SetHeightScale(15);
    h->SetVolume(65);
    h->SetCrossSectionSurface(30);
    h->SetHeightBody(14);
    h->SetScale(1.5);
    h->SetHeight1(0.995);
    h->SetHeight8(1.03);
    TYClass_GrainConfDispersion* water = hydrometer->Dispersion();
    water->SetName(QStringLiteral("Water"));
    // Water's viscosity in Pa s (Vogel) and density in g/cm3.
    water->SetToughness(QStringLiteral("0.00002414*10^(247.8/($T$+273.15-140))"));
    // The density of water at 20 °C, matching the 20 passed with each reading. For T = 20 the
    // viscosity formula above gives about 0.0010 Pa s.
    water->SetDensity(QStringLiteral("0.99823"));
    hydrometer->SetGrainDensity(2.65);
    // The 50 and the 31 below agree with the grain density of 2.65: 50 x (2.65 - 1) / 2.65 = 31.1.
    // Change the three together.
    hydrometer->SetMd(50);
    hydrometer->SetMu(31);
    // The last reading, at 86400 s, falls one day later at 09:00, which is still before the
    // completion time of 14:00 set above.
    hydrometer->SetStartTime(DemoDate(2024, 3, 11, 9, 0));
    hydrometer->Readings()->FreeAll();
    for (const TDemoReading& r : kDemoReadings)
        hydrometer->Readings()->AddReading(r.Seconds, r.R, 20);
    hydrometer->ReCalcTime();
    hydrometer->ReCalc();

    TYClass_GrainAddon* addon = main->GrainAddon();
    addon->SetFlow(24);
    addon->SetRoll(20);
    addon->SetBohrverfahren(QStringLiteral("percussion drilling"));
    addon->SetEntnahmewerkzeug(QStringLiteral("sample bag"));
    // The callback ignores both texts and always answers true, so the calculation runs without
    // asking anyone.
    addon->CalcDg([](const QString&, const QString&) { return true; });
    addon->CalcFg();
    addon->CalcDIN18196();
    main->GetMessVals(nullptr, true);
    // Comes last, when the sieving, the hydrometer test and the additional values have all been
    // calculated.
    main->SetKeyNumber(main->GrainCalcs()->CalcKeyNumber());
    return main;
}

// Does nothing if Demo 2 is missing or the data type can be found neither in the database nor in
// the system description. Existing analyses are not looked for, so each call that gets through
// inserts a record.
void FillQuarvoDemoGrainAnalysis(TYClass_Database& Database, const QString& ProjectID)
{
    const QString sample = DemoGrainSample(Database, ProjectID);
    if (sample.isEmpty()) return;
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(Database);
    TYClass_MeasurementDataType* type = description->DATATYPE_ROOT_FindDataType(kGrainSizeDataType);
    if (!type) {
        TYClass_MeasurementDescription* system = TQuarvoMeasurementDatabaseServices::SystemDescription();
        TYClass_MeasurementDataType* source =
            system ? system->DATATYPE_ROOT_FindDataType(kGrainSizeDataType) : nullptr;
        if (!source) return;
        MEASUREMENTS_ROOT_AddDataType(Database, source, 0, {}, {QuarvoDemoSampleInvType});
        // Looked up again because source belongs to the system description, while the record needs
        // the type from this database's own description.
        type = description->DATATYPE_ROOT_FindDataType(kGrainSizeDataType);
    }
    if (!type) return;
    QuarvoPtr<TYClass_GrainMain> analysis = MakeQuarvoDemoGrainAnalysis();
    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(*type, true);
    // The table and the record are reached through holder, which therefore has to stay alive until
    // the record is written.
    TYClass_Table& table = *holder->LoadedDataTypeTable();
    TYClass_Record* record = table.AppendRecord();
    // The INVID is set before the call below, which derives the INVTYPE from it.
    record->SetValue(mrf_INVID, sample);
    record->MES_SetINVTYPEFromID();
    record->SetValue(table.FindFieldIndex(QStringLiteral("GRZRESULT")), analysis->SaveToClassXMLString());
    record->SetValue(table.FindFieldIndex(QStringLiteral("GRZSOIL")), analysis->SoilType());
    QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    writer->MesRecordAction(Database, *type, *record, tecmd_insert, 0);
}
