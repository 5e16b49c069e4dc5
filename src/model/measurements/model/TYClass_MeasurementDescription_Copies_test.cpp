// Data types copied and extended between descriptions, with the
// investigation types that follow them.
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

namespace {

class MeasurementDescriptionCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        catalogue = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        database = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        root = AddType(*catalogue->DataTypes(), QStringLiteral("W01"));
        AddParams(*root, QStringLiteral("G1"), {QStringLiteral("PH"), QStringLiteral("COND")});
        AddParams(*root, QStringLiteral("G2"), {QStringLiteral("NOTE")});
        auto* group =
            root->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
        sub = AddType(*group->MeasurementDataTypes(), QStringLiteral("W02"));
        AddParams(*sub, QStringLiteral("S1"), {QStringLiteral("DEPTH")});
        auto* gwm = catalogue->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        gwm->SetDescriptor(QStringLiteral("GWM"));
        gwm->DataTypes()->AddString(QStringLiteral("W01"));
    }

    static TYClass_MeasurementDataType* AddType(TYClass_MeasurementDataTypes& List, const QString& Desc)
    {
        auto* dt = List.AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(Desc);
        dt->DisplayName_LocalizeStrings()->SetupNew(Desc);
        return dt;
    }
    static void AddParams(TYClass_MeasurementDataType& DataType, const QString& Group,
                          const QStringList& Names)
    {
        auto* g =
            DataType.MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->SetDescriptor(Group);
        for (const QString& name : Names) {
            TYClass_FieldDef* f = g->ParamDefs()->AddField(name, QStringLiteral("N"), 10, 2, name);
            f->SetField_Grp(Group);
            f->SetField_Cnt(quint16(g->ParamCount()));
            f->SetParam_ID(quint32(g->ParamCount()));
        }
        DataType.MESPARAM_Changed();
    }
    // The highest parameter ID of the database description is Highest.
    void SetHighestID(quint32 Highest)
    {
        TYClass_MeasurementDataType* other = AddType(*database->DataTypes(), QStringLiteral("Z01"));
        AddParams(*other, QStringLiteral("G1"), {QStringLiteral("X")});
        other->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("X"))->SetParam_ID(Highest);
    }

    QuarvoPtr<TYClass_MeasurementDescription> catalogue;
    QuarvoPtr<TYClass_MeasurementDescription> database;
    TYClass_MeasurementDataType* root = nullptr;
    TYClass_MeasurementDataType* sub = nullptr;
};

TEST_F(MeasurementDescriptionCopies, ACopyGetsIDsAfterTheHighestAndAtLeast50001)
{
    struct TCase {
        quint32 Highest;
        quint32 First;
    };
    for (const TCase& c : {TCase{10, 50001}, TCase{70000, 70001}}) {
        SCOPED_TRACE(c.Highest);
        database = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        SetHighestID(c.Highest);
        TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {});
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, root);
        EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->Param_ID(), c.First);
        EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"))->Param_ID(), c.First + 2);
        // The sub data type's parameters follow in the same count.
        EXPECT_EQ(database->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02"))
                      ->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))
                      ->Param_ID(),
                  c.First + 3);
        // The catalogue keeps its own.
        EXPECT_EQ(root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->Param_ID(), 1u);
        // The investigation type that allows the root allows its tree.
        EXPECT_TRUE(database->InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W01")));
        EXPECT_TRUE(database->InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W02")));
    }
}

TEST_F(MeasurementDescriptionCopies, SelectedFieldsLeaveNoEmptyGroup)
{
    TYClass_MeasurementDataType* copy =
        database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {QStringLiteral("PH")});
    EXPECT_EQ(copy->MeasurementParameterGroups()->Count(), 1);
    EXPECT_EQ(copy->MESPARAM_DATATYPE_Count(), 1);
}

TEST_F(MeasurementDescriptionCopies, AnExtensionMakesMissingGroupsAndCountsOn)
{
    TYClass_MeasurementDataType* copy =
        database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {QStringLiteral("PH")});
    AddParams(*root, QStringLiteral("G3"), {QStringLiteral("TEMPW")});
    QuarvoPtr<TYClass_FieldDefs> added = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    database->DATATYPE_COMPLEX_ExtendDataType(root, copy, {}, added.get());
    ASSERT_EQ(added->Count(), 3);
    EXPECT_EQ(added->GetFieldName(0), QStringLiteral("COND"));
    // G1 had PH (counter 1); G2 and G3 come new, with only their new fields.
    const TYClass_FieldDef* cond = copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"));
    EXPECT_EQ(cond->Field_Cnt(), 2);
    EXPECT_EQ(cond->Param_ID(), 50002u);
    ASSERT_NE(copy->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G3")), nullptr);
    EXPECT_EQ(copy->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G3"))->ParamCount(), 1);
    EXPECT_EQ(copy->MESPARAM_DATATYPE_Count(), 4);
    // Nothing more to take.
    added->Clear();
    database->DATATYPE_COMPLEX_ExtendDataType(root, copy, {}, added.get());
    EXPECT_EQ(added->Count(), 0);
}

TEST_F(MeasurementDescriptionCopies, TheDatabaseTakesNamesAndOptionsOfTheSystem)
{
    TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(nullptr, root, {});
    EXPECT_FALSE(database->InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W01")));
    root->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water"));
    root->SetOption(mdtob_ShowIonBalance, true);
    root->SetOption(mdtob_Hidden, true);
    database->DESCRIPTION_AddSystemDataTypeParameters(nullptr, catalogue.get());
    EXPECT_EQ(copy->DisplayNameCLDefault(), QStringLiteral("Water"));
    EXPECT_TRUE(copy->Option_ShowIonBalance());
    // Only the bits the program decides.
    EXPECT_FALSE(copy->Option_Hidden());
}

TEST_F(MeasurementDescriptionCopies, ObjectTypesGiveTheirDataTypesAndTheOnesMadeWithEveryObject)
{
    // The object type "T1" has a table of measuring points of type "gwm".
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("T1"));
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(QStringLiteral("T1MP"));
    s->Description()->SetTab_InvestigationType(QStringLiteral("gwm"));
    type->CoreTableNames()->AddString(QStringLiteral("T1MP"));
    auto* other = AddType(*catalogue->DataTypes(), QStringLiteral("V01"));
    catalogue->InvTypes()->FindInvType(QStringLiteral("GWM"))->DataTypes()->AddString(QStringLiteral("V01"));

    QStringList all, roots;
    catalogue->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(root);
    catalogue->DATATYPE_COMPLEX_ObjectTypesDataTypes(defs.get(), QStringLiteral("T1"), all);
    EXPECT_EQ(all, (QStringList{QStringLiteral("W01"), QStringLiteral("V01"), QStringLiteral("W02")}));
    catalogue->DATATYPE_ROOT_ObjectTypesDataTypes(defs.get(), QStringLiteral("T1"), roots);
    EXPECT_EQ(roots, (QStringList{QStringLiteral("W01"), QStringLiteral("V01")}));
    EXPECT_EQ(catalogue->DATATYPE_ROOT_ObjectTypesDataTypesCount(defs.get(), QStringLiteral("X9")), 0);

    // A new object gets the data types marked for it that the database lacks.
    other->SetOption(mdtob_AutoCreate, true);
    QList<TYClass_MeasurementDataType*> made;
    database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(QStringLiteral("T1"), made, catalogue.get(),
                                                          defs.get());
    EXPECT_EQ(made, QList<TYClass_MeasurementDataType*>{other});
    database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), other, {});
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(QStringLiteral("T1"),
                                                                         catalogue.get(), defs.get()),
              0);

    // The description of a database takes the measuring-point types of its
    // object types: a sample table (type 9) gives a type of the sample register.
    s->Description()->SetTab_Type(9);
    auto* other2 = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    other2->Description()->SetTab_Desc(QStringLiteral("T1X"));
    other2->Description()->SetTab_InvestigationType(QStringLiteral("BOR"));
    other2->Description()->SetTab_Type(1);
    type->CoreTableNames()->AddString(QStringLiteral("T1X"));
    QuarvoPtr<TYClass_MeasurementDescription> fresh = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    catalogue->InvTypes()
        ->FindInvType(QStringLiteral("GWM"))
        ->DisplayName_LocalizeStrings()
        ->SetupNew(QStringLiteral("Water"));
    fresh->INVTYPES_AddObjectsInvTypes(defs.get(), catalogue.get());
    ASSERT_EQ(fresh->InvTypes()->Count(), 2);
    EXPECT_EQ(fresh->InvTypes()->FindInvType(QStringLiteral("GWM"))->Options(), quint32(mprt_PrbReg));
    EXPECT_EQ(fresh->InvTypes()->FindInvType(QStringLiteral("GWM"))->DisplayNameCLDefault(),
              QStringLiteral("Water"));
    EXPECT_EQ(fresh->InvTypes()->FindInvType(QStringLiteral("BOR"))->Options(), quint32(mprt_LocReg));
    EXPECT_EQ(fresh->InvTypes()->FindInvType(QStringLiteral("BOR"))->DisplayNameCLDefault(),
              QStringLiteral("????????"));

    // Adding and removing a tree in an investigation type, case ignored on removal.
    auto* soil = catalogue->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    soil->SetDescriptor(QStringLiteral("SOI"));
    catalogue->DATATYPE_COMPLEX_AddInvType(root, soil);
    EXPECT_EQ(soil->DataTypes()->Count(), 2);
    EXPECT_TRUE(catalogue->INVTYPES_HasDataType(QStringLiteral("w02")));
    soil->DataTypes()->SetString(0, QStringLiteral("w01"));
    catalogue->DATATYPE_COMPLEX_DeleteInvType(root, soil);
    EXPECT_EQ(soil->DataTypes()->Count(), 0);
}

}  // namespace
