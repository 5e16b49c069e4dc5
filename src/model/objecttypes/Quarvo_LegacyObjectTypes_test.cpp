/*
 * Builds an old definitions file byte by byte, loads it through the current classes and compares
 * the result value by value. The same bytes also feed a save and reload check and a direct call of
 * the converter on the legacy tree. The fixture registers the current and the legacy stream
 * classes before a test runs, since the loading has to find them.
 */
#include "model/objecttypes/Quarvo_LegacyObjectTypes.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/LTO_LocTypes.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An old "LTPDEF.SYS" (version 1.0) as the old writer laid it out: one type
// with a Cyrillic name (code page 1251), two tables and one variable; the
// layer table has the field DEPTH.
QByteArray OlderDefinitionsBytes()
{
    // The values follow the order of the twelve field rows of the conversion. The count is a
    // single byte in this layout, although the conversion stores it as a 16-bit word.
    TLegacyBytes field;
    field.id(2070).text("DEPTH").u8('N').u8(20).u8(4).u8(3).i32(0x41);
    field.text("Depth").text("DIC").text("GRP").text("m").text("0.00").text("1.5");

    TLegacyBytes type;
    // The seven bytes of the name are one Cyrillic letter each in code page 1251 and have to load
    // as the word the first test expects. The table names are written with LAY_BOR first, the
    // reverse of the structures below, so the test can tell that a type keeps its own order.
    type.id(2076).descr9("BOR").text("\xC1\xF3\xF0\xE5\xED\xE8\xE5").i32(5).strColl({"LAY_BOR", "LOC_BOR"});
    type.coll(1).id(2084).descr9("DEPTHVAR").text("Tiefe").i32(13).text("$DEPTH$");

    TLegacyBytes b;
    // The number given to coll has to match the entries written after it: one type here, then two
    // structures.
    b.root(2081, "Quarvo20-LTPDEF", 1, 0).coll(1).raw(type.bytes()).coll(2);
    b.id(2080).descr9("LOC_BOR").text("Stammdaten").i32(1).i32(1).u8(0).descr4("BOR").id(2071).i32(0);
    // LAY_BOR ends with a field collection of one entry, so the field bytes must be appended
    // directly after this line; LOC_BOR above ends with a count of 0 and is complete.
    b.id(2080).descr9("LAY_BOR").text("Schichten").i32(0).i32(2).u8(0).descr4("BOR").id(2071).i32(1);
    b.raw(field.bytes());
    return b.bytes();
}

class LegacyObjectTypeDefinitions : public ::testing::Test {
protected:
    // The four Add calls only put their routines into the registration, and
    // RegisterQuarvoCoreClasses then runs them, so it has to come after them.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
    }
    // The file is closed, and with that flushed, when f goes out of scope, so a caller can open
    // the returned path at once. A second call in the same test overwrites the first file.
    QString WriteFile(const QByteArray& bytes) const
    {
        const QString path = dir.filePath(QStringLiteral("LTPDEF.SYS"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    ScopedClassRegistry registry;
    QTemporaryDir dir;
};

TEST_F(LegacyObjectTypeDefinitions, AnOlderFileLoadsConvertedIntoTheCurrentClasses)
{
    // The checked-in copy of these bytes seeds the fuzzer of the file.
    QFile fixture(QStringLiteral(QUARVO_TESTDATA "/ltpdef-older-one-type.sys"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a change to OlderDefinitionsBytes also needs a new copy of the
    // checked-in file.
    EXPECT_EQ(fixture.readAll(), OlderDefinitionsBytes());

    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    defs->LoadQuarvoClassFromFile(WriteFile(OlderDefinitionsBytes()), true);

    ASSERT_EQ(defs->ObjectTypes()->Count(), 1);
    const TYClass_ObjectType* type = defs->ObjectTypes()->ObjectType(0);
    EXPECT_EQ(type->Descriptor(), QStringLiteral("BOR"));
    EXPECT_EQ(type->DisplayNameCLDefault(), QString::fromUtf8("Бурение"));
    EXPECT_EQ(type->Options(), 5u);
    EXPECT_EQ(type->CoreTableNames()->GetString(0), QStringLiteral("LAY_BOR"));
    EXPECT_EQ(type->CoreTableNames()->GetString(1), QStringLiteral("LOC_BOR"));
    ASSERT_EQ(type->ObjectTypeVars()->Count(), 1);
    // The legacy options value 13 comes back as VarType, because the conversion writes that member
    // to ident 3.
    const TYClass_ObjectTypeVar* var = type->ObjectTypeVars()->Var(0);
    EXPECT_EQ(var->Descriptor(), QStringLiteral("DEPTHVAR"));
    EXPECT_EQ(var->Name(), QStringLiteral("Tiefe"));
    EXPECT_EQ(var->VarType(), 13);
    EXPECT_EQ(var->ObjectTypeVarValue(), QStringLiteral("$DEPTH$"));

    ASSERT_EQ(defs->CoreStructures()->Count(), 2);
    const TYClass_TableStructure* main = defs->FindDefinitionsCoreStructure(QStringLiteral("LOC_BOR"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->GetDescription()->IsMainTab());
    EXPECT_EQ(main->GetDescription()->Tab_Type(), 1);
    // This table was written with options 0 and type 2, whereas LOC_BOR has 1 for both; a mix-up
    // of idents 3 and 4 would show up only here.
    const TYClass_TableStructure* layers = defs->FindDefinitionsCoreStructure(QStringLiteral("LAY_BOR"));
    ASSERT_NE(layers, nullptr);
    const TYClass_TableDescription* d = layers->GetDescription();
    EXPECT_EQ(d->Tab_Type(), 2);
    EXPECT_EQ(d->Tab_InvestigationType(), QStringLiteral("BOR"));
    EXPECT_EQ(d->StoredDisplayName(), QStringLiteral("Schichten"));
    // The stored name and the one of the default language are both checked: the first shows that
    // ident 2 was written, the second that the description was finished afterwards.
    EXPECT_EQ(d->DisplayNameCLDefault(), QStringLiteral("Schichten"));
    EXPECT_EQ(d->Tab_Opt(), 0u);

    ASSERT_EQ(layers->GetFieldDefs()->Count(), 1);
    const TYClass_FieldDef* f = layers->GetFieldDefs()->Field(0);
    EXPECT_EQ(f->Field_Name(), QStringLiteral("DEPTH"));
    EXPECT_EQ(f->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(f->Field_Len(), 20);
    // Length 20, decimals 4 and count 3 all differ, so two swapped idents cannot pass unseen.
    EXPECT_EQ(f->Field_Dec(), 4);
    EXPECT_EQ(f->Field_Cnt(), 3);
    EXPECT_EQ(f->Field_Opt(), 0x41u);
    EXPECT_EQ(f->StoredLongName(), QStringLiteral("Depth"));
    EXPECT_EQ(f->Field_Dic(), QStringLiteral("DIC"));
    EXPECT_EQ(f->Field_Grp(), QStringLiteral("GRP"));
    EXPECT_EQ(f->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(f->Field_Fmt(), QStringLiteral("0.00"));
    EXPECT_EQ(f->Field_Def(), QStringLiteral("1.5"));
}

// Saved again, an older file becomes the current form and stays so.
TEST_F(LegacyObjectTypeDefinitions, AConvertedFileIsWrittenInTheCurrentForm)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    const QString path = WriteFile(OlderDefinitionsBytes());
    defs->LoadQuarvoClassFromFile(path, true);
    // Saves over the older file, so the second load can read nothing but the newly written form.
    defs->SaveQuarvoClassToFile(path);
    auto again = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    again->LoadQuarvoClassFromFile(path, true);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(defs.get()));
}

// Old location files and graphics carry the tree as one member among
// others; anything but a TLTO_LTP gives no definitions.
TEST_F(LegacyObjectTypeDefinitions, OnlyAnOlderDefinitionsTreeConverts)
{
    EXPECT_EQ(ConvertLegacyObjectTypeDefinitions(nullptr), nullptr);
    // Reads the legacy tree itself, without the conversion that LoadQuarvoClassFromFile includes.
    const std::unique_ptr<TSObject> other =
        LoadLegacyStreamFile(QStringLiteral("Quarvo20-LTPDEF"), WriteFile(OlderDefinitionsBytes()), 1631);
    ASSERT_NE(other, nullptr);
    // A legacy object of another class, so the converter's cast has to fail on a pointer that is
    // not null.
    const TLTO_GenericDes notATree;
    EXPECT_EQ(ConvertLegacyObjectTypeDefinitions(&notATree), nullptr);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> converted = ConvertLegacyObjectTypeDefinitions(other.get());
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->ObjectTypes()->Count(), 1);
    EXPECT_EQ(converted->CoreStructures()->Count(), 2);
}

}  // namespace
