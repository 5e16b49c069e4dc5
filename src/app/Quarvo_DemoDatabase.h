// The demo data of a first start: what a new user sees in the tree without
// any file from elsewhere. Everything is made through the program's own
// layers, so that the demo cannot drift from what the program reads.
#pragma once

#include <QString>

class TYClass_Database;
class TYClass_DictionaryRegistration;
class TYClass_InputMaskRegistration;
class TYClass_MeasurementDescription;
class TYClass_ObjectTypeDefinitions;

// The demo's object type and database names.
inline const QString QuarvoDemoObjectType = QStringLiteral("DEMO");
// The system of the demo locations' coordinates (Gauss-Krueger zone 3).
inline constexpr int QuarvoDemoEPSG = 31467;
inline const QString QuarvoDemoDatabaseName = QStringLiteral("Demo");
// The demo's dictionaries: soils (SEP3 codes with their texts, fill signs
// and colours) and layer colours.
inline const QString QuarvoDemoSoilDictionary = QStringLiteral("DEMOSOIL");
inline const QString QuarvoDemoColourDictionary = QStringLiteral("DEMOCOL");
// The well's dictionaries: pipes (their graphic types) and backfill (the
// fill signs of the soils they are made of).
inline const QString QuarvoDemoPipeDictionary = QStringLiteral("DEMOPIPC");
inline const QString QuarvoDemoBackfillDictionary = QStringLiteral("DEMOFILC");
// Sample types with their sample symbols, and the special symbols of the
// layers (symbol group 1 of a symbol log), both drawn with symbols of the
// default symbol library.
inline const QString QuarvoDemoSampleTypeDictionary = QStringLiteral("DEMOPRB");
inline const QString QuarvoDemoSpecialDictionary = QStringLiteral("DEMOSYM");
// The demo type's tables.
inline const QString QuarvoDemoGeneralTable = QStringLiteral("DEMOLOC");
inline const QString QuarvoDemoLayerTable = QStringLiteral("DEMOLAY");
inline const QString QuarvoDemoSampleTable = QStringLiteral("DEMOSMP");
inline const QString QuarvoDemoWaterTable = QStringLiteral("DEMOGW");
inline const QString QuarvoDemoPipeTable = QStringLiteral("DEMOPIPE");
inline const QString QuarvoDemoBoreholeTable = QStringLiteral("DEMOBL");
inline const QString QuarvoDemoBackfillTable = QStringLiteral("DEMOFILL");
inline const QString QuarvoDemoSequenceTable = QStringLiteral("DEMOSND");
inline const QString QuarvoDemoSequenceValueTable = QStringLiteral("DEMOSNDV");

// The demo's measurements: the investigation type of the demo boreholes
// (their general data, the location register) and the water levels of
// their measuring points (date and time, the level in metres above sea
// level, a remark; a record whose remark is "approved" is write-protected).
inline const QString QuarvoDemoBoreholeInvType = QStringLiteral("DBH");
inline const QString QuarvoDemoWaterLevelType = QStringLiteral("DWL");
// The series the charts draw: daily precipitation in mm ("DRN", a reading
// named by its date), water analyses (a sample name and date, the major
// ions in mg/l and the pH; "DWQ"), both of the boreholes' measuring points,
// and the laboratory's water contents in % of the samples ("DLB", of the
// investigation type "PRB" of the demo's samples). The register keeps
// descriptors of three characters: the demo names its types so.
inline const QString QuarvoDemoRainType = QStringLiteral("DRN");
inline const QString QuarvoDemoWaterAnalysisType = QStringLiteral("DWQ");
inline const QString QuarvoDemoLaboratoryType = QStringLiteral("DLB");
inline const QString QuarvoDemoSampleInvType = QStringLiteral("PRB");

// Adds the demo object type, a borehole, to the definitions the first start
// writes into "LTPDEF.SYS": general data (name, coordinates, the elevation
// "ZCOORDB", final depth), layers (bottom depth, the soil code of the soil
// dictionary, whose codes carry the fill signs of the default sign library
// and their colours, a colour code and a description), samples, groundwater
// levels, the pipes of a well, and data sequences with their values; every
// depth and the elevation in metres. Its variables "Distance",
// "ObjectDistance" and "ProjectionDistance" are the calculated variables 74,
// 78 and 80 a cross section's distance ruler writes.
void AddQuarvoDemoObjectType(TYClass_ObjectTypeDefinitions& Definitions);
// Registers the demo dictionaries and writes their files into the system
// folder (the first start, before "DICREG.SYS" is saved); a registered
// descriptor is left as it is, a file that is there is never replaced.
void AddQuarvoDemoDictionaries(TYClass_DictionaryRegistration& Registration, const QString& SyslibFolder);

// The demo type's input masks, made with the mask classes: the general data
// ("DEMOGEN", name, coordinates, elevation, final depth) and the layers
// ("DEMOLAYM": depth, soil and colour codes, description), each written into the system
// folder as "<descriptor>.YSM" unless there, and registered for the type and
// for its layer table; a registered descriptor is left as it is.
inline const QString QuarvoDemoGeneralMask = QStringLiteral("DEMOGEN");
inline const QString QuarvoDemoLayerMask = QStringLiteral("DEMOLAYM");
void AddQuarvoDemoMasks(TYClass_InputMaskRegistration& Registration, const QString& SyslibFolder);

// Adds the demo's investigation types (the boreholes and their samples)
// and their data types (water levels, rain, water analyses, laboratory) to
// the system description the first start writes into "INVDEF.SYS"; what
// the description holds already is left as it is.
void AddQuarvoDemoMeasurementTypes(TYClass_MeasurementDescription& Description);

// The demo's measurements written into the demo database (part of
// FillQuarvoDemoDatabase): the water-level data type of the system
// description added to the database for the demo boreholes, 24 monthly
// records of Demo 1's measuring point, and the measuring-point query
// "Groundwater levels" of the project that lists the boreholes' points.
// Without the data type in the system description nothing is written.
// Then the series of FillQuarvoDemoMesdataSeries.
void FillQuarvoDemoMeasurements(TYClass_Database& Database, const QString& ProjectID);
// The series the charts draw (part of FillQuarvoDemoMeasurements), each
// data type added to the database first: Demo 2's measuring point with two
// years of daily levels at 08:00 and daily rain (2024-01-01 to 2025-12-31,
// made by a fixed rule: the level swings about 1 m with the seasons and
// rises a few days after rain), four water analyses of Demo 2 ("Seawater",
// "Synthetic", "Ca-HCO3 water", "Na-Cl water", each ion balance closing
// within 5 %), and the water content of each of Demo 1's samples. A data
// type missing from the system description is left out. Last, Demo 2's first
// sample's grain-size analysis (FillQuarvoDemoGrainAnalysis).
void FillQuarvoDemoMesdataSeries(TYClass_Database& Database, const QString& ProjectID);
// The INVID of a demo borehole's measuring point by the borehole's name in
// the project's register; empty when there is none.
QString QuarvoDemoMeasuringPoint(TYClass_Database& Database, const QString& ProjectID, const QString& Name);

// Writes the demo into an open database whose system tables are prepared,
// on any database system: the demo type registered with its tables, "Demo
// project" (fixed ID "DEMO01") and the boreholes "Demo 1" to "Demo 3" with
// their rows, each step one unit of work.
void FillQuarvoDemoDatabase(TYClass_Database& Database);
// Demo 1's documents, written through the archive's store: a photo in the
// user folder "Photos", a PDF report, an RTF note and a linked text file.
void FillQuarvoDemoDocuments(TYClass_Database& Database, const QString& ProjectID);

// Makes the demo database as the SQLite file FileName (user-only, its
// folder made when missing) once the system data are loaded (the demo
// type's definitions): the demo type registered with its tables, "Demo
// project" (fixed ID "DEMO01") and the boreholes "Demo 1" to "Demo 3" in a
// line with their layers (one with a special symbol) and two samples each
// (a groundwater level in the first, a well in the second, a cone
// penetration curve in the third), each step
// one unit of work. A file that is there is left as it is (false); on a
// failure the file is removed and the error passes.
bool CreateQuarvoDemoDatabaseFile(const QString& FileName);

// Makes the database "Demo" of a first start: the file "Demo.sqlite" in the
// configuration's databases folder (CreateQuarvoDemoDatabaseFile) and last
// the connection file "Demo.CON" (opened automatically). A folder that
// already holds the connection file or the database file gets nothing; on a
// failure the database file is removed, no connection file is written, and
// the error passes. Returns whether the demo was made.
bool CreateQuarvoDemoDatabase();
