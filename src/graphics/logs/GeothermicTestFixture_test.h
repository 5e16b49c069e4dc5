// The fixture of the geothermal portal's calculation: an object type "GT"
// whose locations carry coordinates, elevation, final depth and layer-query
// results, saved through the object layer into a database of the system
// under test (with the projects ABC123 and XYZ789), and the calculation's
// parameters around the search point 10000/20000. The test binary that uses
// it registers the test set-up's server environment itself.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ValueLists.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_WASKGeothermic.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/testsupport/CoreStructureTestSupport.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace GeothermicTest {

// One entry describes one core structure. InstallService turns Numbers into "N" fields and Texts
// into "C" fields, and Desc also gives the name of the database table, with "LOC_" put in front by
// DropTables.
struct TGtTable {
    const char* Desc;
    quint16 Type;
    std::vector<const char*> Numbers;
    std::vector<const char*> Texts;
};

// Type "GT": the general data GTLOC with coordinates, elevation, final depth
// and geological position; the layer-description titles GTINT and their
// rows GTSV, whose version 1 is the layer-query result "SV_V0001".
inline const std::vector<TGtTable>& GtTables()
{
    // InstallService, SetUp and DropTables all loop over this one list, so the definitions, the
    // created tables and the dropped names stay in step. A table added here reaches all three,
    // while one created elsewhere would not be dropped by DropTables.
    static const std::vector<TGtTable> tables = {
        {"GTLOC", 1, {"XC", "YC", "ZCOORDB", "S1MAXDEPTH", "GISGW", "GEOLPOS"}, {"LONGNAME"}},
        {"GTINT", 18, {"INTV"}, {"INTGRUPPE"}},
        {"GTSV", 19, {"INTV", "DEPTHTO", "GLQWLF"}, {}},
    };
    return tables;
}

// X and Y are offsets from the search point in metres, not coordinates. Save adds 10000 and 20000,
// so a location with X 900 and Y 0 is stored at 10900/20000. Each row gives the depth it ends at,
// not its thickness.
struct TGtLocation {
    const char* Project;
    const char* Name;
    double X, Y, Elevation, FinalDepth;
    std::vector<std::pair<double, double>> Rows;  // depth, conductivity
};

// The overrides supply the classes, the type definitions and the tables for the prepared database.
// A test then stores locations with Save or SaveTheArea, runs Calculate, and turns the result
// tables into comparable strings with Names, Intervals or Column.
class GeothermicBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        EnsureQuarvoTableClass<TYClass_WASKGeothermic>();
    }
    void InstallService() override
    {
        // Defs has to be filled completely before ObjectTypes is built from it further down, and
        // SetUp reads the same definitions again to create the tables.
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("GT"));
        for (const TGtTable& t : GtTables()) {
            // The last argument is true for GTLOC alone, the one table of type 1.
            TYClass_FieldDefs* f = AddTypeCoreStructure(*Defs, *type, t.Desc, t.Type, t.Type == 1);
            // Numbers are 20 wide with 3 decimals, except INTV, which gets none because it holds a
            // whole interval number. Wrapping the name in QByteArray compares the text; comparing
            // the two char pointers would compare addresses.
            for (const char* name : t.Numbers)
                f->AddField(QString::fromLatin1(name), QStringLiteral("N"), 20,
                            QByteArray(name) == "INTV" ? 0 : 3);
            for (const char* name : t.Texts)
                f->AddField(QString::fromLatin1(name), QStringLiteral("C"), 40, 0);
        }
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        // The reverse of the end of InstallService: the services are unregistered while
        // ObjectTypes still exists, and only then is it destroyed.
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override
    {
        // Gives LOC_GTLOC, LOC_GTINT and LOC_GTSV.
        QStringList names;
        for (const TGtTable& t : GtTables())
            names << QStringLiteral("LOC_") + QLatin1String(t.Desc);
        DropTablesAndSystemTables(names);
    }
    void SetUp() override
    {
        // The base set-up has to come first, since everything after it needs an open db and a
        // filled Defs.
        PreparedDatabaseTestBase::SetUp();
        // Every field of 20, the texts too.
        for (const TGtTable& t : GtTables())
            CreateLocTable(QString::fromLatin1(t.Desc),
                           *Defs->FindDefinitionsCoreStructure(QString::fromLatin1(t.Desc))->GetFieldDefs(),
                           20);
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        // Both projects are created alike, with the ID serving as the name too. XYZ789 is taken
        // out of the project list again only by SaveTheArea, so a test that does not call it sees
        // two ordinary projects.
        for (const char* id : {"ABC123", "XYZ789"}) {
            auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
            params->SetPrjID(QString::fromLatin1(id));
            params->SetPrjName(QString::fromLatin1(id));
            db->PROJECT_Create(*params);
        }
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Params = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
        // The distances are out of order, and the intervals contain the non-number "abc" and a 45
        // after the 50, so InitParameters gets input that is neither sorted nor purely numeric.
        // The temporary list lives until the call has returned.
        Params->InitParameters(
            *Lines({"ObjectTypeDescriptor=GT", "DepthField=DEPTHTO", "SearchTable=GTLOC", "SearchXField=XC",
                    "SearchYField=YC", "SearchX=10000", "SearchY=20000",
                    "CalculationDistances=5000,1000,2000", "DepthIntervals=40,50,abc,45,60"}));
    }
    void TearDown() override
    {
        // Access is released before the base tears down. Graphics and Params stay until the
        // fixture itself is destroyed.
        Access.reset();
        PreparedDatabaseTestBase::TearDown();
    }
    static QuarvoPtr<TYClass_StringList> Lines(std::initializer_list<const char*> Items)
    {
        auto list = TY_Quarvo::CreateRoot<TYClass_StringList>();
        for (const char* item : Items)
            list->AddString(QString::fromUtf8(item));
        return list;
    }
    // Appends one record and sets the named fields only. Desc and the names must exist in the
    // object's type, because neither the table nor the field index is checked here.
    static TYClass_Record* Row(TYClass_QuarvoObject& O, const char* Desc,
                               std::initializer_list<std::pair<const char*, QString>> Values)
    {
        TYClass_Table& t = *O.TABLES_TableNeeded(QString::fromLatin1(Desc));
        TYClass_Record* r = t.AppendObjectRecord(false);
        for (const auto& [name, value] : Values)
            r->SetValue(t.FindFieldIndex(QString::fromLatin1(name)), value);
        return r;
    }
    // Saves the location at the offset from the search point with its
    // layer-query result rows; its location number.
    qint32 Save(const TGtLocation& L)
    {
        // The number comes first because OBJECT_LoadData needs it to load the new object. The
        // values are then set on that loaded object, and one OBJECT_SaveData at the end writes the
        // general data and the rows together.
        const QString project = QString::fromLatin1(L.Project);
        const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("GT"), project);
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *o, project, quint32(id));
        o->GENDATA_SetLongName(QString::fromLatin1(L.Name));
        // Turns the offsets into coordinates: B2 with offsets 0 and 1500 gets XC 10000 and YC
        // 21500.
        const std::pair<const char*, double> general[] = {
            {"XC", 10000 + L.X}, {"YC", 20000 + L.Y}, {"ZCOORDB", L.Elevation}, {"S1MAXDEPTH", L.FinalDepth}};
        for (const auto& [name, value] : general)
            o->GENDATA_SetFieldContentReal(QString::fromLatin1(name), true, value);
        // The title row and the rows below it share INTV 1, which ties them together. A location
        // without rows gets neither.
        if (!L.Rows.empty()) Row(*o, "GTINT", {{"INTV", "1"}, {"INTGRUPPE", "GEO"}});
        // QString::number keeps six significant digits by default, so a depth of 1234.567 would be
        // stored as 1234.57; the depths used here are short enough to stay exact.
        for (const auto& [depth, value] : L.Rows)
            Row(*o, "GTSV",
                {{"INTV", "1"}, {"DEPTHTO", QString::number(depth)}, {"GLQWLF", QString::number(value)}});
        Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    // The object is a fresh one that is never saved: it only gets the structure of type "GT" and
    // then receives the result tables, while the stored locations are reached through db. The
    // caller owns it and must keep it while reading the tables.
    QuarvoPtr<TYClass_QuarvoObject> Calculate()
    {
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        o->RUNTIME_Initialisation(*Defs, QStringLiteral("GT"));
        Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *Params);
        return o;
    }
    // T must not be null, unlike the tables in Names and Intervals, which are tested first.
    static QStringList Column(const TYClass_Table* T, const char* Field)
    {
        QStringList out;
        const int index = T->FindFieldIndex(QString::fromLatin1(Field));
        for (int r = 0; r < T->GetRecordCount(); ++r)
            out << QString::number(T->GetRecord(r)->GetValueReal(index));
        return out;
    }
    static QStringList Names(const TYClass_QuarvoObject& O)
    {
        QStringList out;
        // The test of t in the loop condition makes a missing table read as an empty list, the
        // same as a table without rows. The name is read from column 5 by position, so a change in
        // the column order of the result table has to be followed here.
        const TYClass_Table* t = O.TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
        for (int r = 0; t && r < t->GetRecordCount(); ++r)
            out << t->GetRecord(r)->GetValue(5);
        return out;
    }
    // The interval rows as "from-to:mean/count/class".
    static QStringList Intervals(const TYClass_QuarvoObject& O)
    {
        QStringList out;
        const TYClass_Table* t = O.TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"));
        // The columns are taken by position: 7 and 8 are the bounds, 3 the mean, 6 the count and 9
        // the class. A row with 0, 40, 2, 1 and 3 in these columns reads "0-40:2/1/3".
        for (int r = 0; t && r < t->GetRecordCount(); ++r) {
            const TYClass_Record* row = t->GetRecord(r);
            out << QStringLiteral("%1-%2:%3/%4/%5")
                       .arg(row->GetValueReal(7))
                       .arg(row->GetValueReal(8))
                       .arg(row->GetValueReal(3))
                       .arg(row->GetValueInt(6))
                       .arg(row->GetValueInt(9));
        }
        return out;
    }
    // B1 at 900 m covers 0-30 m; B2 at 1500 m, 5 m higher, covers 0-60 m
    // of its own depth; one at 6000 m lies outside the search square, one at
    // 4500/4500 inside it but farther than 5000 m; the nearest of all
    // belongs to a project the user may not see.
    void SaveTheArea()
    {
        Save({"ABC123", "B1", 900, 0, 100, 30, {{30, 2}}});
        // The rows hold the edge cases: the one from 20 to 22 m has conductivity 0, and the last
        // one ends at 65 m, 5 m below the final depth of 60.
        Save({"ABC123", "B2", 0, 1500, 105, 60, {{20, 1}, {22, 0}, {65, 3}}});
        Save({"ABC123", "FAR", 6000, 0, 100, 60, {{60, 9}}});
        // The distance is the root of 4500² + 4500², about 6364 m, although each offset alone is
        // below 5000.
        Save({"ABC123", "CORNER", 4500, 4500, 100, 60, {{60, 9}}});
        // At 100 m and with conductivity 50 this location would show at once in the names and the
        // means if it were let in. It is saved while its project is still listed.
        Save({"XYZ789", "HIDDEN", 100, 0, 100, 60, {{60, 50}}});
        // The other project leaves the database's project list.
        Link().ExecuteSQL(QStringLiteral("DELETE FROM ") + db->SQL_GetTableName(QStringLiteral("PRJMGR")) +
                              QStringLiteral(" WHERE PRJ_ID = :ID"),
                          {{QStringLiteral("ID"), QStringLiteral("XYZ789")}});
        // The DELETE went through the link and not through db, so db has to drop the list it may
        // already have read; otherwise XYZ789 could still count as visible.
        db->ForgetProjectList();
    }

    // Declared before ObjectTypes, which is built from it: members are destroyed in reverse order,
    // so Defs outlives it even when RemoveService has not run.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_WASKGeothermic> Params;
};

}  // namespace GeothermicTest
