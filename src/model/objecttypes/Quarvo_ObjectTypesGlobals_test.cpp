/*
 * Exercises the start-up load of the object-type definitions against a test installation that
 * holds an ini file, a data-sequence file and, once a test writes it, LTPDEF.SYS. The fixture
 * registers the classes and creates the configuration; the tests then load the definitions
 * directly or through the global routines and look at the resulting object types, the unit-system
 * holder and the errors. The global objects outlive a single test, so TearDown frees them and no
 * test sees what another has left.
 */
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_StructureDefinition.h"

#include <gtest/gtest.h>

namespace {

// Definitions that tell in which order the start-up runs the checks.
class TYTest_StartupDefinitions : public TYClass_ObjectTypeDefinitions {
    // Each override notes its name and then runs the inherited check, so the real work is still
    // done and its results can be tested along with the order.
    QUARVO_CLASS(TYTest_StartupDefinitions, TYClass_ObjectTypeDefinitions)
    void CheckObjectTypeStructures() override
    {
        Calls << QStringLiteral("CheckObjectTypeStructures");
        inherited::CheckObjectTypeStructures();
    }
    void InitalizeInputCategories() override
    {
        Calls << QStringLiteral("InitalizeInputCategories");
        inherited::InitalizeInputCategories();
    }
    void LoadDataSequenceTypes() override
    {
        Calls << QStringLiteral("LoadDataSequenceTypes");
        inherited::LoadDataSequenceTypes();
    }
    void ConvertDynamicUnitToUCSSystem() override
    {
        Calls << QStringLiteral("ConvertDynamicUnitToUCSSystem");
        inherited::ConvertDynamicUnitToUCSSystem();
    }
    QStringList Calls;
};
QUARVO_CLASS_IMPL(TYTest_StartupDefinitions)

class ObjectTypesStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        // The ini file picks the input category of BOR, and BOR has
        // data-sequence types in SYSLIB.
        installation.Write(QStringLiteral("QUARVO.INI"), "[InputCategories]\r\nBOR=drill\r\nWEL=none\r\n");
        // The arguments stay replaced until SetUp returns, which covers the creation of the
        // configuration: it sees a program path in the BIN folder of the test installation.
        ConfigTest::ScopedArguments arguments(QStringList{installation.Q(QStringLiteral("BIN/quarvo"))});
        CreateQuarvoConfig(QString());
        // The name is the one DataSequenceTypesFileName builds for BOR. A holder with empty lists
        // is enough, as the tests only ask whether BOR gets data-sequence types at all; WEL has no
        // such file and must end up with none.
        installation.Write(
            QStringLiteral("SYSLIB/BOR_SNDTYPES.SYS"),
            TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>()->SaveToClassXMLString().toUtf8());
    }
    void TearDown() override
    {
        // TearDown runs before the members of the fixture are destroyed, so the global objects go
        // while the class registry and the installation still exist.
        FreeQuarvoObjectTypeDefinitions();
        FreeQuarvoStructureDefinition();
    }

    // BOR with two input categories over LOC_A, WEL over LOC_B.
    void WriteDefinitions() const
    {
        // This set is a separate root that is only built to be saved; the tests read it back from
        // the file, and the global definitions are not touched.
        auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        for (const char* desc : {"LOC_A", "LOC_B"})
            defs->CoreStructures()
                ->AddClassToCollection<TYClass_TableStructure>()
                ->GetDescription()
                ->SetTab_Desc(QString::fromLatin1(desc));
        auto* bor = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        bor->SetDescriptor(QStringLiteral("BOR"));
        bor->CoreTableNames()->AddString(QStringLiteral("LOC_A"));
        // The codes are in upper case while the ini file says "drill", and DRILL comes second, so
        // a match that minds the case or a fallback to the first category would show up. WEL gets
        // no categories, which leaves its ini entry "none" without a counterpart.
        for (const char* code : {"CORE", "DRILL"}) {
            auto* c = bor->InputCategories()->AddClassToCollection<TYClass_ObjectTypeInputCategory>();
            c->SetCategoryCode(QString::fromLatin1(code));
            c->SetCategoryName(QStringLiteral("name"));
        }
        auto* wel = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        wel->SetDescriptor(QStringLiteral("WEL"));
        wel->CoreTableNames()->AddString(QStringLiteral("LOC_B"));
        defs->SaveQuarvoClassToFile(installation.Q(QStringLiteral("SYSLIB/LTPDEF.SYS")));
    }

    // Members are destroyed in reverse order, so the registry declared first outlives the
    // installation.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    UsersTest::ScopedInstallation installation;
};

TEST_F(ObjectTypesStartup, TheFourChecksRunInOrderAfterTheLoad)
{
    WriteDefinitions();
    // The recording class is created directly, because the global routines create the base class
    // and could not tell the order.
    auto defs = TY_Quarvo::CreateRoot<TYTest_StartupDefinitions>();
    defs->LoadSystemDefinitions(installation.Q(QStringLiteral("SYSLIB/LTPDEF.SYS")));
    EXPECT_EQ(defs->Calls, QStringList({QStringLiteral("CheckObjectTypeStructures"),
                                        QStringLiteral("InitalizeInputCategories"),
                                        QStringLiteral("LoadDataSequenceTypes"),
                                        QStringLiteral("ConvertDynamicUnitToUCSSystem")}));
    ASSERT_EQ(defs->ObjectTypes()->Count(), 2);
    const TYClass_ObjectType* bor = defs->FindObjectType(QStringLiteral("BOR"));
    const TYClass_ObjectType* wel = defs->FindObjectType(QStringLiteral("WEL"));
    // The ini value "drill" must come back as "DRILL", the spelling of the type's own category
    // code.
    EXPECT_EQ(bor->CurrentInputCategory, QStringLiteral("DRILL"))
        << "the category the type has, as it names it";
    EXPECT_EQ(wel->CurrentInputCategory, QString()) << "a category the type does not have";
    EXPECT_NE(bor->DataSequenceTypes(), nullptr);
    EXPECT_EQ(wel->DataSequenceTypes(), nullptr);

    // A failed load runs none of them.
    defs->Calls.clear();
    EXPECT_THROW(defs->LoadSystemDefinitions(installation.Q(QStringLiteral("SYSLIB/NONE.SYS"))),
                 EQuarvoError);
    EXPECT_EQ(defs->Calls, QStringList());
}

TEST_F(ObjectTypesStartup, TheGlobalDefinitionsLoadFromSyslibAndHoldTheUnitSystemSettings)
{
    WriteDefinitions();
    const QString syslib = QuarvoConfig()->ConfigSystem()->SyslibFolder();
    TYClass_ObjectTypeDefinitions* defs = LoadQuarvoObjectTypeDefinitions(syslib);
    ASSERT_EQ(defs, QuarvoObjectTypeDefinitions());
    EXPECT_EQ(defs->ObjectTypes()->Count(), 2);
    // The settings hold a pointer to the interface, so the definitions are converted to that type
    // before the addresses are compared.
    EXPECT_EQ(QuarvoUnitSystemSettings().ObjectTypes, static_cast<IQuarvoUnitSystemSettings*>(defs));
    // The lower-case descriptor also shows that the lookup ignores case, since the file says BOR.
    EXPECT_EQ(defs->FindObjectType(QStringLiteral("bor"))->CurrentInputCategory, QStringLiteral("DRILL"));

    FreeQuarvoObjectTypeDefinitions();
    EXPECT_EQ(QuarvoObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(QuarvoUnitSystemSettings().ObjectTypes, nullptr);
    // A second free finds a null pointer and returns at once, so shut-down code may call it
    // without asking first.
    EXPECT_NO_THROW(FreeQuarvoObjectTypeDefinitions());
}

TEST_F(ObjectTypesStartup, AMissingFileStopsTheStartWithTheDefinitionsEmpty)
{
    WriteDefinitions();
    const QString syslib = QuarvoConfig()->ConfigSystem()->SyslibFolder();
    // The first load fills the global definitions; without it the zero counts at the end would
    // prove nothing about a failed reload.
    LoadQuarvoObjectTypeDefinitions(syslib);
    // The plain concatenation relies on the SYSLIB folder ending in a separator.
    QFile::remove(syslib + QStringLiteral("LTPDEF.SYS"));
    const QString file = syslib + QStringLiteral("LTPDEF.SYS");
    // The error carries two lines, the cause first and then the operation that failed, both with
    // the full path of the file.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { LoadQuarvoObjectTypeDefinitions(syslib); }),
              QStringList({QStringLiteral("The file %1 does not exist.").arg(file),
                           QStringLiteral("Unable to open file %1.").arg(file)}));
    // The failed load empties the object but does not free it, so the global pointer stays set and
    // both collections count 0.
    ASSERT_NE(QuarvoObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(QuarvoObjectTypeDefinitions()->ObjectTypes()->Count(), 0);
    EXPECT_EQ(QuarvoObjectTypeDefinitions()->CoreStructures()->Count(), 0);
}

TEST_F(ObjectTypesStartup, TheStructureDefinitionIsAnEmptyRoot)
{
    TYClass_StructureDefinition* s = CreateQuarvoStructureDefinition();
    ASSERT_EQ(s, QuarvoStructureDefinition());
    EXPECT_EQ(s->Count(), 0);
    // Created as a root, the structure definition belongs to no other object; the global pointer
    // alone decides how long it lives.
    EXPECT_FALSE(s->HasParent());
    FreeQuarvoStructureDefinition();
    EXPECT_EQ(QuarvoStructureDefinition(), nullptr);
}

}  // namespace
