// The geotechnical objects' database (GeotechDatabaseTestSupport.h) on a new
// SQLite file, with a generator of the bearing analysis over a ground mass (phi 25, 30, 35)
// and a strip, the kernel's test copy as its program, and a message box
// that answers as the test says and records what it was asked.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "geotech/frames/GeotechFramesDialogs.h"
#include "geotech/kernel/GeotechDatabaseTestSupport.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "geotech/kernel/TQuarvoAnalysisResults.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <functional>

namespace GeotechFramesTest {

using GeotechDatabaseTest::Project;

// Builds a complete small geotechnical project in a test database and leaves a generator ready to
// run. SaveObject creates, fills and saves one object; MakeRun uses it for the ground mass, then
// the strip, then the generator, which names the first two by GUID and therefore has to come last.
// LastLocID carries the generator's number from its save to the load that follows. ResultGUIDs
// reads back what a run has stored. InstallService and RemoveService set and clear pointers used
// program-wide, so they must stay a matched pair.
class TGeotechDatabaseBase : public GeotechDatabaseTest::TGeotechDatabaseBase {
protected:
    // The access the program installs at start-up: the choosers and the
    // graphics read the project's objects through it.
    void InstallService() override
    {
        // The base's service goes in first and the object access on top of it; RemoveService takes
        // them down in the opposite order.
        GeotechDatabaseTest::TGeotechDatabaseBase::InstallService();
        SetMorvelObjectAccess(&QuarvoMorvelObjectAccess());
    }
    void RemoveService() override
    {
        SetMorvelObjectAccess(nullptr);
        // Dialogs is a member of this fixture, so a program-wide pointer to it must not stay
        // behind once the fixture is destroyed.
        SetQuarvoDialogs(nullptr);
        GeotechDatabaseTest::TGeotechDatabaseBase::RemoveService();
    }
    // An object of Type whose class data (of class T) Fill prepares, saved
    // with the general-data kind Kind; its class data's GUID.
    template <class T>
    QString SaveObject(const char* Type, int Kind, const std::function<void(TYClass_QuarvoObject&, T&)>& Fill)
    {
        // Creates the object in the project first; its number is then used to load the data into a
        // fresh object in memory.
        const qint32 id = Access->OBJECT_NewToProject(*db, QString::fromLatin1(Type), Project);
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *object, Project, id);
        TYClass_Table* table = object->TABLES_CreateObjectTable(QString::fromLatin1(Type));
        auto* data = QuarvoCast<T>(table->GetTableClassData());
        // Runs before Fill, so the values Fill sets come last.
        data->GObjectClassData_AfterCreate(false);
        // Marks the class data as changed ahead of the save, since Fill writes into it directly.
        // Runtime.LocRegUpdate below does the same for the object.
        table->TableData()->WasUpdateC = true;
        // Kind is 1 for the inputs and the generator in MakeRun and 2 for a result. It is written
        // before Fill, which could still replace it.
        object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), Kind, true);
        Fill(*object, *data);
        object->Runtime.LocRegUpdate = true;
        Access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        // Overwritten by each save, so read it before saving another object.
        LastLocID = id;
        return data->GUID();
    }
    static void SetValue(TYClass_InputPropertiesValues* Values, const QString& GUID, const char* Value)
    {
        TYClass_InputPropertyValue* v = Values->GetPropertyValueByGUID(GUID);
        // ASSERT_NE leaves just this function, which is why it returns void; the caller carries on
        // after a failure.
        ASSERT_NE(v, nullptr) << GUID.toStdString();
        v->SetVariationType(ipnt_constant);
        v->SetInputValue(QString::fromLatin1(Value));
    }
    // The generator of the bearing analysis (norm DA2) over the ground mass
    // and the strip, loaded into GeneratorObject; its class data.
    TYClass_MorvelO_AnalyseExecute* MakeRun(const QString& Program)
    {
        // Comes first because the configuration is read on the next line.
        Prepare();
        auto* bearing = Config->FindAnalyse(MorvelDefault::BearingAnalysis);
        // Set on the configuration's own analysis, not on a copy for this run, so it stays in
        // force for later runs in the same test.
        bearing->SetExecuteApplication(Program);
        const QString mass = SaveObject<TYClass_MorvelO_GroundMass>(
            "Y1GRGRM", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) {
                m.SetName(QStringLiteral("Demo ground"));
                // The norm the generator runs with: only then does its
                // chooser offer the mass.
                m.MorvelO_Analyses()->AddAnalyse(bearing)->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(
                    MorvelDefault::BearingDA2);
                TYClass_MorvelO_GroundUnit* unit = m.MorvelO_GroundUnits()->AddUnit();
                unit->SetGroundType(QStringLiteral("Sand"));
                unit->SetGroundBehaviour(QStringLiteral("f"));
                unit->SetBottom(10);
                // Called once the analysis and the unit with its behaviour are in place and before
                // the first value is looked up by GUID.
                m.PrepareProperties();
                TYClass_InputPropertiesValues* values = unit->InputPropertiesValues();
                TYClass_InputPropertyValue* phi = values->GetPropertyValueByGUID(MorvelDefault::Phi);
                ASSERT_NE(phi, nullptr);
                phi->SetVariationType(ipnt_list);
                // Three angles with one value for everything else, one mass and one strip give 3 x
                // 1 x 1 = 3 variations, hence three results. Changing this list changes the counts
                // the tests expect.
                phi->SetInputValueList(QStringLiteral("25.0,30.0,35.0"));
                SetValue(values, MorvelDefault::Cohesion, "0.0");
                SetValue(values, MorvelDefault::UnitWeight, "18.0");
            });
        const QString strip = SaveObject<TYClass_MorvelO_Foundation>(
            "Y1GRACTN", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_Foundation& f) {
                f.SetName(QStringLiteral("Strip"));
                f.SetFoundationTypeGUID(MorvelDefault::Strip);
                f.MorvelO_Analyses()->AddAnalyse(bearing)->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(
                    MorvelDefault::BearingDA2);
                // Follows the choice of type and norm and precedes the lookup of width, depth and
                // load.
                f.PrepareProperties();
                SetValue(f.InputPropertiesValues(), MorvelDefault::Width, "2.00");
                SetValue(f.InputPropertiesValues(), MorvelDefault::Depth, "1.00");
                SetValue(f.InputPropertiesValues(), MorvelDefault::Load, "500.0");
            });
        // The returned GUID is not needed, as the generator is loaded through LastLocID below.
        SaveObject<TYClass_MorvelO_AnalyseExecute>(
            "Y1GRANLY", 1, [&](TYClass_QuarvoObject& Object, TYClass_MorvelO_AnalyseExecute& e) {
                e.SetName(QStringLiteral("Bearing run"));
                TYClass_MorvelO_Analyse* a = e.MorvelO_Analyses()->AddAnalyse(bearing);
                a->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(MorvelDefault::BearingDA2);
                // Both GUIDs are those of objects already saved, so the run can find them in the
                // project.
                e.SetGroundMassGUIDs(mass);
                e.SetActionGUIDs(strip);
                Object.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), e.Name(), false, true);
            });
        TYClass_MorvelO_AnalyseExecute* e = nullptr;
        // The class data belongs to GeneratorObject, so the returned pointer is good as long as
        // that object is kept.
        GeneratorObject = Load(LastLocID, "Y1GRANLY", &e);
        return e;
    }
    QStringList ResultGUIDs(const TYClass_MorvelO_AnalyseExecute& E)
    {
        // Queried anew on each call and by GUID alone, so it also works after the generator has
        // been deleted from the database, provided E is still in memory.
        QStringList guids;
        for (const TAnalysisResultRow& r : ReadAnalysisResultRows(*db, Project, E.GUID()))
            guids << r.ObjectGUID;
        return guids;
    }

    qint32 LastLocID = 0;
    // Not installed by InstallService: a test that wants it passes its address to
    // SetQuarvoDialogs. It answers mrNo until told otherwise.
    TScriptedDialogs Dialogs;
};

using TGeotechDatabaseFixture = DatabaseTest::OnNewSQLiteFile<TGeotechDatabaseBase>;

}  // namespace GeotechFramesTest
