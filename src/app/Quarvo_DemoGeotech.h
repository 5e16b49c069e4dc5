// The demo's geotechnical objects: a ground mass below the borehole
// "Demo 1" and a strip foundation on it, in a project of their own, made from the shipped
// geotechnical configuration through the program's own layers, so that a
// new user finds an analysis's generator objects beside the boreholes.
#pragma once

#include <QString>
#include <QStringList>

class TYClass_Database;
class TYClass_ObjectTypeDefinitions;

// The object types of the ground masses ("Y1GRGRM") and of the foundations
// ("Y1GRACTN"): general data "Y1GROOPT" (name, short name, the name in the
// tree, the object's GUID and kind "OBJECTOPT", coordinates a user may give),
// and the class
// data of the same descriptor as the type (table type 37: binary stream).
inline const QString QuarvoDemoGroundMassType = QStringLiteral("Y1GRGRM");
inline const QString QuarvoDemoFoundationType = QStringLiteral("Y1GRACTN");
inline const QString QuarvoDemoGeotechGeneralTable = QStringLiteral("Y1GROOPT");
// The names of the demo's two objects.
inline const QString QuarvoDemoGroundMassName = QStringLiteral("Demo 1 ground mass");
inline const QString QuarvoDemoFoundationName = QStringLiteral("Demo 1 strip foundation");

// The object tables FillQuarvoDemoGeotech makes (with their pools), for
// whoever empties a database of the demo.
inline QStringList QuarvoDemoGeotechTables()
{
    return {QStringLiteral("LOC_Y1GROOPT"), QStringLiteral("DEF_Y1GROOPT"), QStringLiteral("LOC_Y1GRGRM"),
            QStringLiteral("LOC_Y1GRACTN")};
}

// Adds both types to the definitions the first start writes; a type that
// is there is left as it is.
void AddQuarvoDemoGeotechObjectTypes(TYClass_ObjectTypeDefinitions& Definitions);
// The ground mass (Demo 1's layers below its topsoil as three units: sand,
// frictional, to 1.20 m; clay, cohesive, to 3.50 m; gravel, frictional, to
// 5.00 m) and the strip foundation (1.50 m wide, 1.00 m deep, 250 kN/m),
// both under the bearing-resistance analysis, saved as objects of the
// project named after Demo 1. They have no coordinates: sections and site
// plans of the project's objects keep to the boreholes. The shipped configuration is used where no
// configuration is installed. Nothing is made when the program's types or
// the geotechnical classes are missing.
inline const QString QuarvoDemoGeotechProject = QStringLiteral("DEMO02");
void FillQuarvoDemoGeotech(TYClass_Database& Database);
