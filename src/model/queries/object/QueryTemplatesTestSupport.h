// Test support of the template catalogue and the frame queries: a database
// whose object types and measurement description are the fixture's.
//  "BH" Borehole (may create objects): general data BHLOC (kind 1, main,
//     INV type "BHL": data types W01, L01 and the unknown X99), layers BHLAY
//     (2), filters BHFIL (8, INV type "FIL": W01), a data-sequence register
//     BHSND (10) with its values BHSNV (11), documents BHDOC (33).
//  "WL" Well (may not create objects): general data WLLOC (1).
//  "EM" Empty (may create objects): only documents EMDOC (33).
//  W01 "Water" is stored per sample (SDM), L01 "Levels" per value (LDM).
#pragma once

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <initializer_list>

namespace QueriesTest {

class TFixtureObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    explicit TFixtureObjectTypes(const TYClass_ObjectTypeDefinitions& D) : Definitions(D) {}
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    const TYClass_ObjectTypeDefinitions& Definitions;
};

class TFixtureMeasurements : public DatabaseTest::FakeMeasurementServices {
public:
    explicit TFixtureMeasurements(const TYClass_MeasurementDescription& D) : Description(D) {}
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database&) override
    {
        return Description.CreateRootClassCopy();
    }
    const TYClass_MeasurementDescription& Description;
};

// Made after the classes are registered; the services stay installed while it lives.
struct TTemplateModel {
    TTemplateModel()
    {
        RegisterQuarvoMeasurementsModelClasses();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Core("BHLOC", 1, "BHL", true, {"PRJ_ID", "LOCID", "DEPTH"});
        Core("BHLAY", 2, "", false, {"TOP", "SOIL"});
        Core("BHFIL", 8, "FIL", false, {"PRJ_ID", "LOCID", "INVID", "INVZBEG", "INVZEND", "INVNAME"});
        Core("BHSND", 10, "", false, {"PRJ_ID", "LOCID", "SNDID", "SNDNAME"});
        Core("BHSNV", 11, "", false, {"LOCID", "RECID", "SNDID", "DEPTH", "SNDVALUE"});
        Core("BHDOC", 33, "", false, {"DOC"});
        Core("WLLOC", 1, "WLL", true, {"LONGNAME"});
        Core("EMDOC", 33, "", false, {"DOC"});
        Type("BH", "Borehole", true, {"BHLOC", "BHLAY", "BHFIL", "BHSND", "BHSNV", "BHDOC"});
        Type("WL", "Well", false, {"WLLOC"});
        Type("EM", "Empty", true, {"EMDOC"});

        Description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        DataType("W01", "Water", false);
        DataType("L01", "Levels", true);
        InvType("BHL", {"W01", "L01", "X99"});
        InvType("FIL", {"W01"});
        ObjectTypes = std::make_unique<TFixtureObjectTypes>(*Defs);
        Measurements = std::make_unique<TFixtureMeasurements>(*Description);
    }
    TYClass_TableStructure* Core(const char* Desc, quint16 Kind, const char* Inv, bool Main,
                                 std::initializer_list<const char*> Fields)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Kind);
        s->GetDescription()->SetTab_InvestigationType(QString::fromLatin1(Inv));
        s->GetDescription()->SetIsMainTab(Main);
        s->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Table ") + QString::fromLatin1(Desc));
        for (const char* f : Fields)
            s->GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(f), 20, QString::fromLatin1(f));
        return s;
    }
    void Type(const char* Desc, const char* Name, bool CanCreate, std::initializer_list<const char*> Tables)
    {
        auto* t = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(Desc));
        t->SetCanCreate(CanCreate);
        t->DisplayName_LocalizeStrings()->SetString(ystr_automatic, QString::fromLatin1(Name));
        for (const char* table : Tables)
            t->CoreTableNames()->AddString(QString::fromLatin1(table));
    }
    void DataType(const char* Desc, const char* Name, bool LDM)
    {
        auto* dt = Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(QString::fromLatin1(Desc));
        dt->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(Name));
        if (LDM) dt->TABLE_SetLDM();
    }
    void InvType(const char* Desc, std::initializer_list<const char*> DataTypes)
    {
        auto* inv = Description->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        inv->SetDescriptor(QString::fromLatin1(Desc));
        for (const char* d : DataTypes)
            inv->DataTypes()->AddString(QString::fromLatin1(d));
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_MeasurementDescription> Description;
    std::unique_ptr<TFixtureObjectTypes> ObjectTypes;
    std::unique_ptr<TFixtureMeasurements> Measurements;
};

}  // namespace QueriesTest
