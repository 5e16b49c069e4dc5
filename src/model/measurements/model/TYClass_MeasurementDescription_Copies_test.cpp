// Data types copied and extended between descriptions, with the
// investigation types that follow them.
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypeDiff.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the same small world for every test: a catalogue that stands for the system side and an
// empty database description that receives copies. The catalogue holds root data type W01 with
// groups G1 (PH, COND) and G2 (NOTE), and below it sub data type W02 with group S1 (DEPTH).
// Investigation type GWM lists W01 but not W02. The tests count on exactly this shape, so a
// parameter added here shifts the expected IDs and counts in nearly all of them.
class MeasurementDescriptionCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class registrations come before the first CreateRoot, because the descriptions and
        // the collections inside them are built from registered classes.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        catalogue = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        database = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // The root pointer refers into the catalogue's own collection. It is valid while the
        // catalogue lives and W01 stays in it.
        root = AddType(*catalogue->DataTypes(), QStringLiteral("W01"));
        AddParams(*root, QStringLiteral("G1"), {QStringLiteral("PH"), QStringLiteral("COND")});
        AddParams(*root, QStringLiteral("G2"), {QStringLiteral("NOTE")});
        auto* group =
            root->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
        // W02 hangs in a data type group of W01, not in the catalogue's own collection. It
        // therefore counts as a sub data type and is found by the DATATYPE_COMPLEX searches, while
        // DataTypes()->Count() leaves it out.
        sub = AddType(*group->MeasurementDataTypes(), QStringLiteral("W02"));
        AddParams(*sub, QStringLiteral("S1"), {QStringLiteral("DEPTH")});
        auto* gwm = catalogue->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        gwm->SetDescriptor(QStringLiteral("GWM"));
        // GWM gets W01 alone. A test that later finds W02 in an investigation type thus proves
        // that the code under test, or an explicit DATATYPE_COMPLEX_AddSubDataTypesToInvTypes, put
        // it there.
        gwm->DataTypes()->AddString(QStringLiteral("W01"));
    }

    // Appends a data type whose display name equals its descriptor, which is why expected texts
    // read like "W01  [W01]". The collection owns the object and the caller gets a plain pointer
    // to it.
    static TYClass_MeasurementDataType* AddType(TYClass_MeasurementDataTypes& List, const QString& Desc)
    {
        auto* dt = List.AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(Desc);
        dt->DisplayName_LocalizeStrings()->SetupNew(Desc);
        return dt;
    }
    // Makes a new group on every call, even when the data type already has one with that
    // descriptor, so the tests use a fresh group name to extend a data type.
    static void AddParams(TYClass_MeasurementDataType& DataType, const QString& Group,
                          const QStringList& Names)
    {
        auto* g =
            DataType.MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->SetDescriptor(Group);
        for (const QString& name : Names) {
            // All parameters start as numeric fields ("N", 10, 2) whose long name equals the field
            // name. Tests that need another type, unit or long name change it afterwards.
            TYClass_FieldDef* f = g->ParamDefs()->AddField(name, QStringLiteral("N"), 10, 2, name);
            f->SetField_Grp(Group);
            // Counter and ID are read after the field was added, so the first field gets 1. Both
            // restart in each group: PH is 1, COND is 2, and NOTE in G2 is 1 again. IDs in the
            // catalogue are therefore not unique, and a copy that kept them would collide.
            f->SetField_Cnt(quint16(g->ParamCount()));
            f->SetParam_ID(quint32(g->ParamCount()));
        }
        // Tells the data type that its parameters changed once the whole group is filled, so that
        // the lookups by name that follow see the new fields.
        DataType.MESPARAM_Changed();
    }
    // The highest parameter ID of the database description is Highest.
    void SetHighestID(quint32 Highest)
    {
        // Z01 is a data type that the catalogue does not have, so the copied tree of W01 meets no
        // data type of the same descriptor.
        TYClass_MeasurementDataType* other = AddType(*database->DataTypes(), QStringLiteral("Z01"));
        AddParams(*other, QStringLiteral("G1"), {QStringLiteral("X")});
        // Replaces the ID 1 that AddParams gave X, which leaves the wanted number as the highest
        // one in the description.
        other->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("X"))->SetParam_ID(Highest);
    }

    // The two smart pointers hold the descriptions. The plain pointers below them refer to data
    // types inside the catalogue and must not be used after those are deleted from it.
    QuarvoPtr<TYClass_MeasurementDescription> catalogue;
    QuarvoPtr<TYClass_MeasurementDescription> database;
    TYClass_MeasurementDataType* root = nullptr;
    TYClass_MeasurementDataType* sub = nullptr;
};

// New IDs begin at the highest existing ID plus one, but not below 50001. With 10 the next would
// be 11, so the floor of 50001 applies; with 70000 the copy starts at 70001.
TEST_F(MeasurementDescriptionCopies, ACopyGetsIDsAfterTheHighestAndAtLeast50001)
{
    struct TCase {
        quint32 Highest;
        quint32 First;
    };
    for (const TCase& c : {TCase{10, 50001}, TCase{70000, 70001}}) {
        SCOPED_TRACE(c.Highest);
        // Each case starts with a new description, so that neither Z01 nor the tree copied in the
        // previous case takes part in the search for the highest ID.
        database = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        SetHighestID(c.Highest);
        // The empty field list stands for all fields. Passing the catalogue as first argument lets
        // the copy bring the investigation types along; with nullptr there, as in a later test,
        // GWM does not arrive.
        TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {});
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, root);
        EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->Param_ID(), c.First);
        // The count runs on across groups: in the first case PH gets 50001, COND 50002 and NOTE
        // 50003, followed by DEPTH of W02 with 50004.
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
        // The catalogue's GWM lists W01 alone, so the entry for W02 can come from nothing but the
        // copy.
        EXPECT_TRUE(database->InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W02")));
    }
}

// A field selection also decides about groups. NOTE is not selected, so G2 would be empty and is
// not created; G1 stays with PH as its single parameter.
TEST_F(MeasurementDescriptionCopies, SelectedFieldsLeaveNoEmptyGroup)
{
    TYClass_MeasurementDataType* copy =
        database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {QStringLiteral("PH")});
    EXPECT_EQ(copy->MeasurementParameterGroups()->Count(), 1);
    EXPECT_EQ(copy->MESPARAM_DATATYPE_Count(), 1);
}

TEST_F(MeasurementDescriptionCopies, AnExtensionMakesMissingGroupsAndCountsOn)
{
    // The copy starts with PH alone, which takes ID 50001. That leaves COND, NOTE and later TEMPW
    // for the extension to find.
    TYClass_MeasurementDataType* copy =
        database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {QStringLiteral("PH")});
    // G3 is added to the source after the copy was made, so the copy has neither the group nor its
    // field.
    AddParams(*root, QStringLiteral("G3"), {QStringLiteral("TEMPW")});
    QuarvoPtr<TYClass_FieldDefs> added = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The source comes first and the data type to extend second. The last argument is an output:
    // it receives the definitions that were added, here COND, NOTE and TEMPW in the order of the
    // source groups.
    database->DATATYPE_COMPLEX_ExtendDataType(root, copy, {}, added.get());
    ASSERT_EQ(added->Count(), 3);
    EXPECT_EQ(added->GetFieldName(0), QStringLiteral("COND"));
    // G1 had PH (counter 1); G2 and G3 come new, with only their new fields.
    const TYClass_FieldDef* cond = copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"));
    // The counter continues inside the target group, where PH holds 1, and the ID continues over
    // the whole description, where 50001 is taken. The two numbers are independent and COND gets 2
    // and 50002.
    EXPECT_EQ(cond->Field_Cnt(), 2);
    EXPECT_EQ(cond->Param_ID(), 50002u);
    ASSERT_NE(copy->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G3")), nullptr);
    EXPECT_EQ(copy->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G3"))->ParamCount(), 1);
    // PH from the first copy plus the three added fields. The count covers the data type's own
    // parameters, not those of its sub data types.
    EXPECT_EQ(copy->MESPARAM_DATATYPE_Count(), 4);
    // Nothing more to take.
    added->Clear();
    // The extension goes by field name, so repeating it finds every field present and adds none.
    // The list was cleared first so that the zero speaks for this call alone.
    database->DATATYPE_COMPLEX_ExtendDataType(root, copy, {}, added.get());
    EXPECT_EQ(added->Count(), 0);
}

TEST_F(MeasurementDescriptionCopies, TheDatabaseTakesNamesAndOptionsOfTheSystem)
{
    // Without a source description the data type is still copied with its tree, but no
    // investigation type comes with it, as the next check shows.
    TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(nullptr, root, {});
    EXPECT_FALSE(database->InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W01")));
    // The names and options change on the system side after the copy was made, so whatever shows
    // up in the copy was brought by DESCRIPTION_AddSystemDataTypeParameters.
    root->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water"));
    root->SetOption(mdtob_ShowIonBalance, true);
    // Both options are set on the system side to show that the bits are merged through a mask.
    // Copying the whole option value would also hide the data type in the database.
    root->SetOption(mdtob_Hidden, true);
    root->MeasurementParameterGroups()
        ->GROUPS_FindGroup(QStringLiteral("G1"))
        ->DisplayName_LocalizeStrings()
        ->SetupNew(QStringLiteral("Field values"));
    database->DESCRIPTION_AddSystemDataTypeParameters(nullptr, catalogue.get());
    EXPECT_EQ(copy->DisplayNameCLDefault(), QStringLiteral("Water"));
    EXPECT_EQ(
        copy->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G1"))->DisplayNameCLDefault(),
        QStringLiteral("Field values"));
    EXPECT_TRUE(copy->Option_ShowIonBalance());
    // Only the bits the program decides.
    EXPECT_FALSE(copy->Option_Hidden());
}

// The mark needs two things together: the scan configuration must create new records, and its code
// field must name a parameter of the data type. The second case fails the first condition and the
// third fails the second one, because W01 has no parameter NONE.
TEST_F(MeasurementDescriptionCopies, TheCodeFieldOfAScanningSystemDataTypeIsEnteredOnce)
{
    struct TCase {
        bool NewRecord;
        const char* CodeField;
        bool Marked;
    };
    for (const TCase& c : {TCase{true, "PH", true}, TCase{false, "PH", false}, TCase{true, "NONE", false}}) {
        SCOPED_TRACE(c.CodeField);
        database = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // The copy is made before the scan configuration of this case is set. EditOnce therefore
        // has to come from the call that adds the system parameters and not from the copying.
        TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(nullptr, root, {});
        root->CodeScanConfig()->SetNewRecord(c.NewRecord);
        root->CodeScanConfig()->SetNewRecordCodeField(QString::fromLatin1(c.CodeField));
        database->DESCRIPTION_AddSystemDataTypeParameters(nullptr, catalogue.get());
        EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->EditOnce(), c.Marked);
        // The mark goes to the named code field alone; its neighbour in the same group stays
        // freely editable.
        EXPECT_FALSE(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->EditOnce());
    }
}

// HasRootChildError answers with the descriptors that are a root on one side and a sub data type
// on the other, each followed by a comma, or with an empty text when there is no conflict.
TEST_F(MeasurementDescriptionCopies, ACopyThatWouldSplitATreeNamesTheDataTypes)
{
    // Another collection whose roots are W02 (a sub data type of the
    // catalogue's W01) and X01.
    TYClass_MeasurementDataType* w02 = AddType(*database->DataTypes(), QStringLiteral("W02"));
    AddType(*database->DataTypes(), QStringLiteral("X01"));
    Q_UNUSED(w02);
    struct TCase {
        bool FromCatalogue;
        QStringList Listed;
        bool WithTarget;
        const char* Expected;
    };
    // In the third case the database is asked about W01 with the catalogue as target: W01 has the
    // sub data type W02 there, W02 is a root here, so the answer is "W02,". In the fourth X01 does
    // not exist in the catalogue and nothing conflicts. In the last case W02 is found as a sub
    // data type of the catalogue's own W01, while X01 adds nothing.
    const TCase cases[] = {
        // Listed sub data types of the own roots.
        {true, {QStringLiteral("W02")}, false, "W02,"},
        {true, {QStringLiteral("W01"), QStringLiteral("Z99")}, false, ""},
        // Sub data types of the listed target data types that are own roots.
        {false, {QStringLiteral("W01")}, true, "W02,"},
        {false, {QStringLiteral("X01")}, true, ""},
        {true, {QStringLiteral("W02"), QStringLiteral("X01")}, true, "W02,"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Listed.join(QLatin1Char(' ')).toStdString());
        const TYClass_MeasurementDataTypes* own =
            c.FromCatalogue ? catalogue->DataTypes() : database->DataTypes();
        // The target is the opposite description of the one asked. With nullptr just the first
        // check remains, the one for listed sub data types of the own roots.
        const TYClass_MeasurementDataTypes* target =
            !c.WithTarget ? nullptr : (c.FromCatalogue ? database->DataTypes() : catalogue->DataTypes());
        EXPECT_EQ(own->HasRootChildError(c.Listed, target), QString::fromLatin1(c.Expected));
    }
    // A single descriptor can be passed in place of a list and gives the same answer as the first
    // case.
    EXPECT_EQ(catalogue->DataTypes()->HasRootChildError(QStringLiteral("W02"), nullptr),
              QStringLiteral("W02,"));
}

// Translation type 7 is English; any other ID German.
class EnglishSevenTranslationTypes : public IQuarvoTranslationTypes {
public:
    // Lets a test tell the two languages apart by one number: a table with Tab_Language 7 leads to
    // English, and every other way ends in German.
    TResourceLanguage GetTranslationTypeResourceLanguage(qint32 ID) const override
    {
        return ID == 7 ? ystr_english : ystr_german;
    }
};

// The language is found over several steps: data type W01 is listed in GWM, object type T1 has the
// table T1MP for GWM, that table carries translation type 7, and the translation types turn 7 into
// English. Where a step finds nothing the language is German and the language ID is -1.
TEST_F(MeasurementDescriptionCopies, ADataTypeSpeaksTheLanguageOfItsFirstInvestigationType)
{
    // The program's object types: "T1" has a table of measuring points of
    // type "GWM" in translation type 7.
    TYClass_ObjectTypeDefinitions* defs = CreateQuarvoObjectTypeDefinitions();
    // The definitions and the translation types are program-wide. The destructor resets both on
    // every way out of the test, so that later tests do not find these definitions or a pointer to
    // the local translation types.
    struct TFree {
        ~TFree()
        {
            FreeQuarvoObjectTypeDefinitions();
            SetQuarvoTranslationTypes(nullptr);
        }
    } freeAtEnd;
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("T1"));
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(QStringLiteral("T1MP"));
    s->Description()->SetTab_InvestigationType(QStringLiteral("GWM"));
    s->Description()->SetTab_Language(7);
    // The object type refers to its table by name; the structure itself lies in the definitions.
    // Without this entry T1 would have no measuring points and GWM no language.
    type->CoreTableNames()->AddString(QStringLiteral("T1MP"));
    // Puts W02 beside W01 in GWM, so that the sub data type has an investigation type of its own
    // to get its language from.
    catalogue->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(root);
    // V01 is listed in no investigation type, which makes it the case where the search ends at its
    // first step.
    auto* lonely = AddType(*catalogue->DataTypes(), QStringLiteral("V01"));

    // Without translation types everything is German.
    SetQuarvoTranslationTypes(nullptr);
    EXPECT_EQ(catalogue->DATATYPE_COMPLEX_ResourceLanguage(QStringLiteral("W01"), nullptr), ystr_german);
    EXPECT_EQ(root->INFO_Language(), ystr_german);

    const EnglishSevenTranslationTypes english;
    // Nothing but the translation types changes here. The same data types that were German above
    // now answer in English, so the result is worked out on each request and not kept from the
    // first one.
    SetQuarvoTranslationTypes(&english);
    EXPECT_EQ(catalogue->DATATYPE_COMPLEX_ResourceLanguage(QStringLiteral("W01"), nullptr), ystr_english);
    EXPECT_EQ(sub->INFO_Language(), ystr_english);
    EXPECT_EQ(lonely->INFO_Language(), ystr_german);
    // A data type without a description above it has nothing to ask and must still give the
    // fallback values instead of failing.
    auto detached = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    EXPECT_EQ(detached->INFO_Language(), ystr_german);

    // The children's language IDs: a data type by its first investigation
    // type, an investigation type by its first data type.
    EXPECT_EQ(catalogue->GetChildClassLanguageID(sub), 7);
    EXPECT_EQ(catalogue->GetChildClassLanguageID(lonely), -1);
    // For an investigation type the way is the reverse: its first data type is W01, and that leads
    // to 7.
    EXPECT_EQ(catalogue->GetChildClassLanguageID(catalogue->InvTypes()->FindInvType(QStringLiteral("GWM"))),
              7);
    // The data type and what it holds ask the description.
    EXPECT_EQ(sub->GetLanguageID(), 7);
    EXPECT_EQ(root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->GetLanguageID(), 7);
    EXPECT_EQ(detached->GetLanguageID(), -1);

    // A database's parameters keep their stored long name as the text of
    // that language.
    TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {});
    // The new long name is set on the database side alone. The system update must not lose it, but
    // store it under the language of the data type, which is English because GWM was copied along.
    copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Long(QStringLiteral("Acidity"));
    database->DESCRIPTION_AddSystemDataTypeParameters(nullptr, catalogue.get());
    EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))
                  ->Field_LongLocalizeStrings()
                  ->GetString(ystr_english),
              QStringLiteral("Acidity"));
}

// The update works on a whole tree: it extends the data types both sides have, adds sub data types
// to groups both sides have, and adds groups that are missing, while IDs and investigation types
// are kept in order.
TEST_F(MeasurementDescriptionCopies, AnUpdatedTreeTakesNewParametersDataTypesAndGroups)
{
    // The GUID is set before the copy is made, so that both sides hold a group with the same
    // identity. W03 then belongs in that group and W04 in a second one.
    root->MeasurementDataTypeGroups()->Group(0)->SetGUID(QStringLiteral("{G-Parts}"));
    TYClass_MeasurementDataType* copy =
        database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {QStringLiteral("PH")});
    // The catalogue grows: a parameter, a sub data type in the known group
    // and a group of its own.
    AddParams(*root, QStringLiteral("G3"), {QStringLiteral("TEMPW")});
    AddParams(
        *AddType(*root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes(), QStringLiteral("W03")),
        QStringLiteral("S1"), {QStringLiteral("LEVEL")});
    auto* added = root->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
    added->SetGUID(QStringLiteral("{G-New}"));
    AddParams(*AddType(*added->MeasurementDataTypes(), QStringLiteral("W04")), QStringLiteral("S1"),
              {QStringLiteral("FLOW")});

    // The source data type comes before the target. The target starts with PH alone, so COND, NOTE
    // and TEMPW have to arrive, which makes four parameters.
    database->DESCRIPTION_COMPLEX_UpdateDataType(catalogue.get(), root, copy);
    EXPECT_EQ(copy->MESPARAM_DATATYPE_Count(), 4);
    EXPECT_TRUE(copy->MESPARAM_DATTYPE_HasField(QStringLiteral("TEMPW")));
    ASSERT_EQ(copy->MeasurementDataTypeGroups()->Count(), 2);
    // The known sub data type was updated in place, the new ones joined.
    EXPECT_TRUE(database->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02"))
                    ->MESPARAM_DATTYPE_HasField(QStringLiteral("DEPTH")));
    // W02 and W03. A count of three would mean that W02 was added a second time instead of being
    // updated.
    EXPECT_EQ(copy->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->Count(), 2);
    ASSERT_NE(database->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W04")), nullptr);
    // Parameter IDs stay unique over the description.
    QList<quint32> ids;
    database->ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                // In the catalogue PH, NOTE, TEMPW, DEPTH, LEVEL and FLOW all carry ID 1.
                // Parameters that arrive in an update must therefore be numbered anew, just like
                // those of a first copy.
                EXPECT_GE(f.Param_ID(), 50001u) << f.Field_Name().toStdString();
                EXPECT_FALSE(ids.contains(f.Param_ID())) << f.Field_Name().toStdString();
                ids.append(f.Param_ID());
            });
        return true;
    });
    // Four parameters in W01 and one each in W02 (DEPTH), W03 (LEVEL) and W04 (FLOW).
    EXPECT_EQ(ids.size(), 7);
    // The investigation type of the root lists the whole tree.
    for (const char* desc : {"W01", "W02", "W03", "W04"})
        EXPECT_TRUE(
            database->InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QString::fromLatin1(desc)))
            << desc;
    // A second update has nothing more to bring.
    database->DESCRIPTION_COMPLEX_UpdateDataType(catalogue.get(), root, copy);
    // Known sub data types and groups are recognised again, so repeating the update does not pile
    // up duplicates.
    EXPECT_EQ(copy->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->Count(), 2);
    EXPECT_EQ(copy->MeasurementDataTypeGroups()->Count(), 2);
}

// Views are matched by data type descriptor first and by field name second. A field name alone is
// not enough, because W01 and W02 can both have a DEPTH.
TEST_F(MeasurementDescriptionCopies, ParameterViewsComeFromTheDataTypeOfTheSameDescriptor)
{
    TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {});
    // The root has a DEPTH of its own, which the catalogue's root lacks.
    AddParams(*copy, QStringLiteral("G9"), {QStringLiteral("DEPTH")});
    // The units are set after the copy was made, so the copy can get them from
    // DESCRIPTION_SYSTEM_UpdateParameterViews alone.
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Unit(QStringLiteral("mg/l"));
    sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit(QStringLiteral("m"));
    database->DESCRIPTION_SYSTEM_UpdateParameterViews(catalogue.get());
    EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->Field_Unit(),
              QStringLiteral("mg/l"));
    EXPECT_EQ(database->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02"))
                  ->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))
                  ->Field_Unit(),
              QStringLiteral("m"));
    // The catalogue's W01 has no DEPTH. The unit "m" belongs to the DEPTH of W02 and must not
    // reach the field of the same name in W01.
    EXPECT_TRUE(copy->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))->Field_Unit().isEmpty());
}

TEST_F(MeasurementDescriptionCopies, DictionariesOfTheParameters)
{
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Dic(QStringLiteral("PHD"));
    sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))->SetField_Dic(QStringLiteral("DEP"));
    // The same dictionary in another case. It must not appear twice in the list, and a change of
    // the descriptor has to catch it too.
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->SetField_Dic(QStringLiteral("phd"));
    AddParams(*AddType(*catalogue->DataTypes(), QStringLiteral("V01")), QStringLiteral("G1"),
              {QStringLiteral("X")});
    QStringList list{QStringLiteral("OLD")};
    // The list is added to and not replaced: OLD stays in front, then PHD and DEP follow in tree
    // order. The "phd" of COND counts as already present.
    catalogue->DICT_COMPLEX_GetList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("OLD"), QStringLiteral("PHD"), QStringLiteral("DEP")}));
    struct TCase {
        const char* Descriptor;
        bool Needed;
    };
    for (const TCase& c : {TCase{"dep", true}, TCase{"PHD", true}, TCase{"", false}, TCase{"XX", false}})
        EXPECT_EQ(catalogue->DICT_COMPLEX_NeedDictionary(QString::fromLatin1(c.Descriptor)), c.Needed)
            << c.Descriptor;
    QList<QPair<QString, TY_Quarvo*>> users;
    catalogue->DICT_COMPLEX_ListOfDatTypesUseDictionary(QStringLiteral("DEP"), users);
    ASSERT_EQ(users.size(), 1);
    // DEP is used by DEPTH in the sub data type W02, but the answer names the root W01 and its
    // object. The list is about whole trees.
    EXPECT_EQ(users[0].first, QStringLiteral("W01"));
    EXPECT_EQ(users[0].second, root);

    // The comparison ignores case, so the "PHD" of PH and the "phd" of COND both become "PH2", and
    // afterwards nothing needs PHD.
    catalogue->DICT_ChangeDictionaryItemDescriptor(QStringLiteral("PHD"), QStringLiteral("PH2"));
    EXPECT_EQ(root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->Field_Dic(), QStringLiteral("PH2"));
    EXPECT_EQ(root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->Field_Dic(),
              QStringLiteral("PH2"));
    EXPECT_FALSE(catalogue->DICT_COMPLEX_NeedDictionary(QStringLiteral("PHD")));

    // The registration's question: data types count unless left out.
    auto item = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
    item->SetDescriptor(QStringLiteral("DEP"));
    // Empty object type definitions are passed in so that no object type can use the dictionary
    // and the answer depends on the data types alone.
    auto noTypes = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    EXPECT_TRUE(catalogue->GLOBAL_Event_DictionaryUsed(*item));
    EXPECT_TRUE(catalogue->DICT_DictionaryUsed(item.get(), false, noTypes.get()));
    // The second argument leaves the data types out. As DEP is used nowhere else, the answer turns
    // to false.
    EXPECT_FALSE(catalogue->DICT_DictionaryUsed(item.get(), true, noTypes.get()));
    item->SetDescriptor(QStringLiteral("XX"));
    EXPECT_FALSE(catalogue->GLOBAL_Event_DictionaryUsed(*item));
}

// Compares the database's data types with the catalogue's and gives one record for each difference
// found. Differences that are a matter of spelling alone must not be listed.
TEST_F(MeasurementDescriptionCopies, DifferencesToTheSystemDataTypeAreListedByParameter)
{
    TYClass_MeasurementDataType* copy = database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {});
    auto param = [](TYClass_MeasurementDataType* ADataType, const char* AName) {
        return ADataType->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(AName));
    };
    // PH: the same unit written two ways, a long name that differs only
    // after "["; COND: a unit no catalogue converts and another long name;
    // NOTE: a date cannot take a number; TEMPW the database lacks.
    param(root, "PH")->SetField_Unit(QStringLiteral("m\u00B2"));
    param(copy, "PH")->SetField_Unit(QStringLiteral("m2_old"));
    param(copy, "PH")->SetField_Long(QStringLiteral("PH [pH]"));
    param(root, "COND")->SetField_Unit(QStringLiteral("mg/l"));
    param(copy, "COND")->SetField_Unit(QStringLiteral("zz/q"));
    param(copy, "COND")->SetField_Long(QStringLiteral("Conductivity"));
    param(copy, "NOTE")->SetField_Type(QStringLiteral("D"));
    AddParams(*root, QStringLiteral("G3"), {QStringLiteral("TEMPW")});
    root->MESPARAM_Changed();
    copy->MESPARAM_Changed();

    auto diffs = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypeDiffs>();
    // V01 is added to the catalogue after the copy, so the database lacks it. X99 exists on
    // neither side and must not give a record.
    AddType(*catalogue->DataTypes(), QStringLiteral("V01"));
    database->CalculateDataTypeDiffs(
        catalogue.get(), {QStringLiteral("W01"), QStringLiteral("V01"), QStringLiteral("X99")}, diffs.get());
    struct TExpected {
        TMeasurementDataTypeDiffType Type;
        QString Parameter;
        QString Description;
    };
    // The missing V01 comes first although W01 is listed before it. The records of W01 follow in
    // parameter order: none for PH, two for COND, one for NOTE and one for TEMPW, so five in all.
    // The label is built from the catalogue's long name, field name and unit; NOTE has no unit and
    // therefore no last bracket. A conflict of field types shares the unit difference type and is
    // told apart by its description.
    const TExpected expected[] = {
        {measdtdt_DataTypeMissing, QStringLiteral("(") + GetResString(1733) + QStringLiteral(")"),
         GetResString(5170)},
        {measdtdt_ParameterUnitDiff, QStringLiteral("COND [COND] [mg/l]"),
         GetResStringFmt(4678, {QStringLiteral("zz/q")})},
        {measdtdt_ParameterLongNameDiff, QStringLiteral("COND [COND] [mg/l]"),
         GetResStringFmt(4679, {QStringLiteral("Conductivity")})},
        {measdtdt_ParameterUnitDiff, QStringLiteral("NOTE [NOTE]"),
         GetResStringFmt(5175, {param(copy, "NOTE")->FieldTypeDescription(),
                                param(root, "NOTE")->FieldTypeDescription()})},
        {measdtdt_ParameterMissing, QStringLiteral("TEMPW [TEMPW]"), GetResString(4677)},
    };
    ASSERT_EQ(diffs->Count(), int(std::size(expected)));
    for (int i = 0; i < diffs->Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(diffs->Diff(i)->DataTypeDiffType(), expected[i].Type);
        EXPECT_EQ(diffs->Diff(i)->SourceParameterName(), expected[i].Parameter);
        EXPECT_EQ(diffs->Diff(i)->DiffDescription(), expected[i].Description);
    }
    EXPECT_EQ(diffs->Diff(0)->DataTypeName(), QStringLiteral("V01  [V01]"));
    EXPECT_EQ(diffs->Diff(1)->DataTypeName(), copy->DisplayNameUIWithDescriptor());
    // The records survive the stream like any object.
    QuarvoPtr<TY_Quarvo> again = diffs->CreateRootClassCopy();
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(diffs.get()));
}

// The data type is added in memory and saved in one operation. When the save throws, the
// description has to be back in the state it had before the call.
TEST_F(MeasurementDescriptionCopies, TheCatalogueKeepsAnAddedDataTypeOnlyWhenItIsSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the folder should be: the save fails.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto other = AddType(*database->DataTypes(), QStringLiteral("Z01"));
    EXPECT_ANY_THROW(
        database->DATATYPE_COMPLEX_AddToSystemConfiguration(catalogue.get(), root, blocked + "/"));
    EXPECT_EQ(database->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W01")), nullptr);
    EXPECT_EQ(database->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02")), nullptr);
    // The investigation type the copy brought went with it; the data types
    // that were there are the same objects.
    EXPECT_EQ(database->InvTypes()->FindInvType(QStringLiteral("GWM")), nullptr);
    // Compares pointers and not descriptors: undoing the change must not replace Z01 with an equal
    // copy, since callers may still hold the object.
    EXPECT_EQ(database->DATATYPE_ROOT_FindDataType(QStringLiteral("Z01")), other);

    // The path has no slash at its end here, while the load below gets one. Reading the files back
    // shows that they went into the folder itself.
    TYClass_MeasurementDataType* added =
        database->DATATYPE_COMPLEX_AddToSystemConfiguration(catalogue.get(), root, dir.path());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(database->DATATYPE_ROOT_FindDataType(QStringLiteral("W01")), added);
    // A new description is loaded from the folder to prove what was written; looking at the
    // database would show the state in memory alone.
    auto saved = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    saved->DESCRIPTION_LoadFromFolder(dir.path() + QLatin1Char('/'));
    ASSERT_NE(saved->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02")), nullptr);
    // The investigation type is saved together with the tree and lists the sub data type as well.
    EXPECT_TRUE(saved->InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W02")));
}

// Covers the four outcomes of a system update: refused for one data type, undone after a failure,
// carried out, and stopped before it begins because the trees do not fit.
TEST_F(MeasurementDescriptionCopies, ASystemUpdateTakesTheNewerDefinitionOrNothing)
{
    // "database" plays the program's older description: W01 with PH only.
    TYClass_MeasurementDataType* own =
        database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), root, {QStringLiteral("PH")});
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Unit(QStringLiteral("mg/l"));
    AddParams(*AddType(*catalogue->DataTypes(), QStringLiteral("V01")), QStringLiteral("G1"),
              {QStringLiteral("X")});

    // A refusal keeps the data type as it is, but its views follow.
    QStringList asked;
    // The handler decides for each data type that is about to change. It notes the descriptor and
    // returns false, which refuses the new parameters.
    database->OnDTImportMessage = [&](TYClass_MeasurementDataType* ADataType) {
        asked.append(ADataType->Descriptor());
        return false;
    };
    database->DESCRIPTION_SYSTEM_Update(catalogue.get(), nullptr, nullptr, QString(), QString(), true);
    // W01 is asked about because it exists and differs. V01 is new to the database and is added
    // without a question.
    EXPECT_EQ(asked, QStringList{QStringLiteral("W01")});
    EXPECT_EQ(own->MESPARAM_DATATYPE_Count(), 1);
    EXPECT_EQ(own->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->Field_Unit(), QStringLiteral("mg/l"));
    ASSERT_NE(database->DATATYPE_ROOT_FindDataType(QStringLiteral("V01")), nullptr);

    // A dictionary registration that cannot be saved: nothing of the update stays.
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // COND now names a dictionary that the database has not met, and the last folder lies below a
    // plain file. The update therefore has dictionary work to do that cannot be saved, and it
    // throws.
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->SetField_Dic(QStringLiteral("CND"));
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    EXPECT_ANY_THROW(database->DESCRIPTION_SYSTEM_Update(catalogue.get(), registration.get(),
                                                         registration.get(), dir.path() + QLatin1Char('/'),
                                                         blocked + QLatin1Char('/'), false));
    ASSERT_NE(database->DATATYPE_ROOT_FindDataType(QStringLiteral("W01")), nullptr);
    // COND and NOTE would have made three parameters. One means that the data type is back at PH
    // alone after the failure.
    EXPECT_EQ(database->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"))->MESPARAM_DATATYPE_Count(), 1);

    // Without the question the newer parameters arrive.
    database->DESCRIPTION_SYSTEM_Update(catalogue.get(), nullptr, nullptr, QString(), QString(), false);
    // The data type is looked up anew, so the test does not depend on the object from before the
    // failed update still being the one in use.
    own = database->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"));
    EXPECT_EQ(own->MESPARAM_DATATYPE_Count(), 3);
    EXPECT_TRUE(database->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02"))
                    ->MESPARAM_DATTYPE_HasField(QStringLiteral("DEPTH")));

    // A data type that would change between root and sub data type stops
    // the update before anything changes.
    struct TCase {
        bool RootHere;
        quint16 Message;
    };
    // In the first case W02 is a root here and a sub data type of W01 in the newer description; in
    // the second it is the other way round. Each direction has its own message, and both name W02.
    for (const TCase& c : {TCase{true, 8773}, TCase{false, 8772}}) {
        SCOPED_TRACE(c.Message);
        auto here = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        auto newer = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // Copying sub on its own makes W02 a root data type, while copying root brings W02 in
        // below W01.
        here->DATATYPE_COMPLEX_AddDataType(nullptr, c.RootHere ? sub : root, {});
        newer->DATATYPE_COMPLEX_AddDataType(nullptr, c.RootHere ? root : sub, {});
        // N01 could be added without any conflict. Its absence after the exception shows that the
        // check runs over everything before the first change.
        AddType(*newer->DataTypes(), QStringLiteral("N01"));
        try {
            here->DESCRIPTION_SYSTEM_Update(newer.get(), nullptr, nullptr, QString(), QString(), false);
            // Reaching this line means that no exception came. The exception is caught by hand
            // because its message text is compared as well.
            FAIL() << "updated";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.Message(), GetResStringFmt(c.Message, {QStringLiteral("W02  [W02]")}));
        }
        EXPECT_EQ(here->DATATYPE_ROOT_FindDataType(QStringLiteral("N01")), nullptr);
    }
}

// A matching name consists of "-", one of the marks "}", ";" or ":", two spaces, the data type's
// descriptor, a separator and the parameter. Whatever the spelling, the answer is given as
// descriptor, colon and field name.
TEST_F(MeasurementDescriptionCopies, DataSequenceParametersThatNameMeasurements)
{
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))
        ->SetField_Long(QStringLiteral("Conductivity"));
    root->MESPARAM_Changed();
    struct TCase {
        const char* Name;
        const char* Field;
    };
    // After ":" a space introduces the long name, so "W01: Conductivity" gives "W01:COND". After
    // "$" the field name works, but the long name does not. A missing parameter, an unknown data
    // type, a missing prefix and a prefix with one space in place of two all give no match.
    const TCase cases[] = {
        {"-}  W01:PH", "W01:PH"},
        {"-;  W01: Conductivity", "W01:COND"},
        {"-:  W02$DEPTH", "W02:DEPTH"},
        {"-}  W01$ Conductivity", ""},
        {"-}  W01:", ""},
        {"-}  W01", ""},
        {"-}  X99:PH", ""},
        {"W01:PH", ""},
        {"-} W01:PH", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A value that no case expects as a result, so the test can see that the output argument
        // is left untouched when nothing matches.
        QString field = QStringLiteral("before");
        const TYClass_MeasurementDataType* dt =
            catalogue->COMPLEX_HasSndMesParam(QString::fromLatin1(c.Name), field);
        if (*c.Field) {
            ASSERT_NE(dt, nullptr);
            EXPECT_EQ(field, QString::fromLatin1(c.Field));
        } else {
            EXPECT_EQ(dt, nullptr);
            EXPECT_EQ(field, QStringLiteral("before"));
        }
    }
}

TEST_F(MeasurementDescriptionCopies, AnInvestigationTypeBringsItsRootDataTypes)
{
    AddType(*catalogue->DataTypes(), QStringLiteral("V01"));
    // GWM now lists W02 directly. It is still a sub data type in the catalogue, so it must not
    // turn into a root data type of the receiving description.
    catalogue->InvTypes()->FindInvType(QStringLiteral("GWM"))->DataTypes()->AddString(QStringLiteral("W02"));
    AddType(*database->DataTypes(), QStringLiteral("W01"));
    database->API_AddMeasurementDescription(QStringLiteral("GWM"), catalogue.get());
    ASSERT_NE(database->InvTypes()->FindInvType(QStringLiteral("GWM")), nullptr);
    // W01 was there already; W02 is no root of the source, V01 not allowed.
    EXPECT_EQ(database->DataTypes()->Count(), 1);
    // An empty and an unknown investigation type are accepted without an exception and add
    // nothing, so GWM remains the single one.
    database->API_AddMeasurementDescription(QString(), catalogue.get());
    database->API_AddMeasurementDescription(QStringLiteral("XYZ"), catalogue.get());
    EXPECT_EQ(database->InvTypes()->Count(), 1);
    auto empty = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    empty->API_AddMeasurementDescription(QStringLiteral("GWM"), catalogue.get());
    ASSERT_EQ(empty->DataTypes()->Count(), 1);
    // Into an empty description W01 is copied with its tree. W02 arrives below it, and the number
    // of root data types is still one.
    EXPECT_EQ(empty->DataTypes()->DataType(0)->Descriptor(), QStringLiteral("W01"));
    EXPECT_NE(empty->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02")), nullptr);
}

// Deleting data types can also delete the dictionary files they used, but neither a file that a
// remaining data type needs nor one outside the given folder.
TEST_F(MeasurementDescriptionCopies, DeletedDataTypesTakeTheDictionariesNothingElseNeedsAlong)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("syslib")));
    // The folder lies one level below the temporary one, so that the name "../X" leads to a file
    // that really exists and its survival means something.
    const QString folder = dir.filePath(QStringLiteral("syslib")) + QLatin1Char('/');
    for (const QString& file : {folder + QStringLiteral("PHD.YSD"), folder + QStringLiteral("DEP.YSD"),
                                folder + QStringLiteral("KEEP.YSD"), dir.filePath(QStringLiteral("X.YSD"))}) {
        // Empty files are enough, as the test looks at their existence and not at their content.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Dic(QStringLiteral("PHD"));
    // A name from a definition that points out of the folder.
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->SetField_Dic(QStringLiteral("../X"));
    sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))->SetField_Dic(QStringLiteral("DEP"));
    TYClass_MeasurementDataType* other = AddType(*catalogue->DataTypes(), QStringLiteral("V01"));
    AddParams(*other, QStringLiteral("G1"), {QStringLiteral("SOIL")});
    other->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("KEEP"));

    // W02 goes with its root, and with it the need for DEP. From here on the root and sub pointers
    // must not be used, because their data types have left the catalogue.
    catalogue->DATATYPE_COMPLEX_DeleteDataTypes({QStringLiteral("W01")}, true, folder);
    EXPECT_EQ(catalogue->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02")), nullptr);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("PHD.YSD")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("DEP.YSD")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("KEEP.YSD")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("X.YSD"))));
    // Without the dictionary option the files stay.
    catalogue->DATATYPE_COMPLEX_DeleteDataTypes({QStringLiteral("V01")}, false, folder);
    // V01 was the last root data type. KEEP is needed by nobody now, and its file stays solely
    // because the option is off.
    EXPECT_EQ(catalogue->DataTypes()->Count(), 0);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("KEEP.YSD")));
}

TEST_F(MeasurementDescriptionCopies, DialogListsAndTreesOfDataTypes)
{
    // Runs before BOR exists, so GWM is the investigation type that lists W02. The "bor" case
    // below depends on this order.
    catalogue->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(root);
    TYClass_MeasurementDataType* hidden = AddType(*catalogue->DataTypes(), QStringLiteral("V01"));
    hidden->SetOption(mdtob_Hidden, true);
    auto* bor = catalogue->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    bor->SetDescriptor(QStringLiteral("BOR"));
    // BOR lists W01 a second time, the hidden V01, and X99, for which no data type exists.
    for (const char* desc : {"W01", "V01", "X99"})
        bor->DataTypes()->AddString(QString::fromLatin1(desc));
    auto texts = [](const QList<QPair<QString, TY_Quarvo*>>& AList) {
        QStringList result;
        for (const auto& entry : AList)
            result.append(entry.first);
        return result;
    };
    struct TCase {
        QStringList InvTypes;
        quint32 Options;
        QStringList Expected;
    };
    // A list with one null string means all investigation types. For "bor", written in lower case,
    // W02 is missing in spite of the option for whole trees, because BOR itself does not list it.
    // With datatlopt_AddImage each text gets the prefix "111" and a tab. An unknown investigation
    // type gives an empty list.
    const TCase cases[] = {
        // W01 is allowed twice and listed once; the sub data type only over
        // the trees; the hidden one and an unknown descriptor never.
        {{QString()}, 0, {QStringLiteral("W01  [W01]")}},
        {{QString()},
         datatlopt_ComplexDataTypes | datatlopt_AddImage,
         {QStringLiteral("111\tW01  [W01]"), QStringLiteral("111\tW02  [W02]")}},
        {{QStringLiteral("bor")}, datatlopt_ComplexDataTypes, {QStringLiteral("W01  [W01]")}},
        {{QStringLiteral("XYZ")}, 0, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.InvTypes.join(QLatin1Char(',')).toStdString() + " " + std::to_string(c.Options));
        QList<QPair<QString, TY_Quarvo*>> list;
        catalogue->GUI_BuildDataTypesList(c.InvTypes, list, c.Options);
        EXPECT_EQ(texts(list), c.Expected);
    }
    QList<QPair<QString, TY_Quarvo*>> one;
    catalogue->GUI_BuildDataTypesList(QStringLiteral("GWM"), one, datatlopt_ComplexDataTypes);
    ASSERT_EQ(one.size(), 2);
    // The second half of each pair is the data type object, so a dialog can go from the chosen
    // text straight to it.
    EXPECT_EQ(one[1].second, sub);

    // The data types that use a dictionary, by display name.
    root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Dic(QStringLiteral("PHD"));
    AddParams(*hidden, QStringLiteral("G1"), {QStringLiteral("X")});
    hidden->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("X"))->SetField_Dic(QStringLiteral("PHD"));
    // "A type" sorts before "W01" although its data type was added later and has the descriptor
    // V01. This shows that the tree is ordered by display name and not by position.
    hidden->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("A type"));
    auto item = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
    item->SetDescriptor(QStringLiteral("PHD"));
    auto noTypes = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    catalogue->DICT_DictionaryUsageTree(item.get(), *tree, false, noTypes.get());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 2);
    EXPECT_EQ(tree->GetItems()->Node(0)->Text(), QStringLiteral("A type   [V01]"));
    EXPECT_EQ(tree->GetItems()->Node(1)->Text(), QStringLiteral("W01   [W01]"));
    // The node carries the data type itself and not just its text. The hidden V01 is listed too,
    // since it uses the dictionary like any other.
    EXPECT_EQ(tree->GetItems()->Node(1)->Data(), root);
    auto without = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // With the data types left out and no object types given, nothing remains to be shown.
    catalogue->DICT_DictionaryUsageTree(item.get(), *without, true, noTypes.get());
    EXPECT_EQ(without->GetItems()->NodeCount(), 0);
}

TEST_F(MeasurementDescriptionCopies, ObjectTypesGiveTheirDataTypesAndTheOnesMadeWithEveryObject)
{
    // The object type "T1" has a table of measuring points of type "gwm".
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("T1"));
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(QStringLiteral("T1MP"));
    // Written in lower case on purpose: the catalogue has "GWM", and the two have to be matched
    // without regard to case.
    s->Description()->SetTab_InvestigationType(QStringLiteral("gwm"));
    type->CoreTableNames()->AddString(QStringLiteral("T1MP"));
    auto* other = AddType(*catalogue->DataTypes(), QStringLiteral("V01"));
    catalogue->InvTypes()->FindInvType(QStringLiteral("GWM"))->DataTypes()->AddString(QStringLiteral("V01"));

    QStringList all, roots;
    catalogue->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(root);
    catalogue->DATATYPE_COMPLEX_ObjectTypesDataTypes(defs.get(), QStringLiteral("T1"), all);
    // The result follows the order of GWM's own list: W01 from SetUp, V01 added above, and W02
    // appended last by the call before. The root variant below gives the same list without W02.
    EXPECT_EQ(all, (QStringList{QStringLiteral("W01"), QStringLiteral("V01"), QStringLiteral("W02")}));
    catalogue->DATATYPE_ROOT_ObjectTypesDataTypes(defs.get(), QStringLiteral("T1"), roots);
    EXPECT_EQ(roots, (QStringList{QStringLiteral("W01"), QStringLiteral("V01")}));
    // An object type that the definitions do not know has no data types, and the count is 0 and
    // not an error.
    EXPECT_EQ(catalogue->DATATYPE_ROOT_ObjectTypesDataTypesCount(defs.get(), QStringLiteral("X9")), 0);

    // A standard programme alone makes a data type come with every new object.
    auto* standard = root->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
    standard->SetName(QStringLiteral("Routine"));
    standard->SetStandard(true);
    QList<TYClass_MeasurementDataType*> withProgramme;
    // The database is asked what a new object of type T1 should get. The catalogue supplies the
    // data types and the object type definitions tell which are allowed. W01 qualifies through its
    // standard programme without the option for automatic creation.
    database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(QStringLiteral("T1"), withProgramme,
                                                          catalogue.get(), defs.get());
    EXPECT_EQ(withProgramme, QList<TYClass_MeasurementDataType*>{root});
    // Takes the standard mark away again, so that W01 drops out of the next result and V01
    // qualifies by its option alone.
    standard->SetStandard(false);

    // A new object gets the data types marked for it that the database lacks.
    other->SetOption(mdtob_AutoCreate, true);
    QList<TYClass_MeasurementDataType*> made;
    database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(QStringLiteral("T1"), made, catalogue.get(),
                                                          defs.get());
    EXPECT_EQ(made, QList<TYClass_MeasurementDataType*>{other});
    // Once the database has V01 there is nothing left to create, so the count falls to 0.
    database->DATATYPE_COMPLEX_AddDataType(catalogue.get(), other, {});
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(QStringLiteral("T1"),
                                                                         catalogue.get(), defs.get()),
              0);

    // The description of a database takes the measuring-point types of its
    // object types: a sample table (type 9) gives a type of the sample register.
    s->Description()->SetTab_Type(9);
    // A second table of T1 with an investigation type that this catalogue does not have, and with
    // table type 1, which leads to mprt_LocReg in place of mprt_PrbReg.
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
    // Takes the investigation types from the tables of the object types and looks up their display
    // names in the catalogue. GWM becomes "Water"; BOR is unknown there and gets a row of question
    // marks as its name.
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
    // Adds the whole tree, so both W01 and W02 are entered.
    catalogue->DATATYPE_COMPLEX_AddInvType(root, soil);
    EXPECT_EQ(soil->DataTypes()->Count(), 2);
    EXPECT_TRUE(catalogue->INVTYPES_HasDataType(QStringLiteral("w02")));
    // Changes the entry of W01 to lower case. The removal has to find it nevertheless and take W02
    // out as well, which leaves the list empty.
    soil->DataTypes()->SetString(0, QStringLiteral("w01"));
    catalogue->DATATYPE_COMPLEX_DeleteInvType(root, soil);
    EXPECT_EQ(soil->DataTypes()->Count(), 0);
}

}  // namespace
