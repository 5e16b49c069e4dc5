/*
 * Tests how object type definitions are written, read and refused as a file, and how a tree in
 * memory behaves when structures are deleted, unit systems copied, or equal definitions cached.
 * The fixture registers the classes before each test, and the tests build on one small tree from
 * TwoTypes. Its bytes are also compared with a checked-in file, so a change to TwoTypes or to the
 * writer shows up there. Files are made in a temporary directory that belongs to the fixture.
 */
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands for the comparison's object type, which a later library brings.
#define TYTest_CompareObjectType_ITEMS(X) X(COLLECTION, TY_Quarvo, "")
// The class brings nothing but a collection that takes any TY_Quarvo, so that variables and object
// types can be put below it. It counts as the comparison's type only through the ID it is
// registered under in the last test.
class TYTest_CompareObjectType : public TY_Quarvo {
    QUARVO_CLASS(TYTest_CompareObjectType, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    QUARVO_ITEMS(TYTest_CompareObjectType)
};
QUARVO_CLASS_IMPL(TYTest_CompareObjectType)
QUARVO_ITEMS_IMPL(TYTest_CompareObjectType)

class ObjectTypeDefinitionsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
    }

    // Two object types over three core structures, written by our own writer.
    static QuarvoPtr<TYClass_ObjectTypeDefinitions> TwoTypes()
    {
        auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The order matters to the tests, which address these structures by index: LOC_A is 0,
        // LOC_B 1 and LOC_C 2.
        for (const char* desc : {"LOC_A", "LOC_B", "LOC_C"}) {
            auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(desc));
        }
        const struct {
            const char* desc;
            quint32 options;
            // The table names are in small letters while the structures' descriptors are in
            // capitals, so tests that go from a type to its structures also cover matching without
            // regard to case.
            QStringList tables;
        } types[] = {{"BOR", 1u << 2, {"loc_a", "loc_b"}}, {"WEL", 1u << 7, {"loc_c"}}};
        for (const auto& t : types) {
            auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            type->SetDescriptor(QString::fromLatin1(t.desc));
            type->SetOptions(t.options);
            for (const QString& table : t.tables)
                type->CoreTableNames()->AddString(table);
        }
        return defs;
    }

    QByteArray Bytes(const QString& path) const
    {
        QFile f(path);
        // A file that does not open is recorded as a failure but does not stop the test; the
        // result is then empty.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        // WriteOnly truncates, so a name can be used again for the next case. The file is flushed
        // and closed when f goes out of scope, before the caller reads the path.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // The members are constructed before SetUp runs, so the registry is there when the classes are
    // registered. They are destroyed in reverse order after the test, and the directory removes
    // its files with it.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir dir;
};

TEST_F(ObjectTypeDefinitionsFile, WrittenReadAndWrittenAgainGivesTheSameBytes)
{
    const QString first = dir.filePath(QStringLiteral("LTPDEF.SYS"));
    TwoTypes()->SaveQuarvoClassToFile(first);
    const QByteArray bytes = Bytes(first);
    // The header: old root ID 2081, "Quarvo20-LTPDEF", version 2.0.
    EXPECT_EQ(bytes.left(19), QByteArray("\x21\x08\x0F\x00", 4) + "Quarvo20-LTPDEF");
    // Numbers are stored low byte first: 21 08 is 0x0821 = 2081, and 0F 00 is 15, the length of
    // the name. 4 + 15 = 19 is therefore where the version starts, with the major number in byte
    // 19 and the minor one in byte 20.
    EXPECT_EQ(bytes.mid(19, 2), QByteArray("\x02\x00", 2));
    // The checked-in file keeps the layout from drifting and seeds the fuzzer.
    EXPECT_EQ(bytes, Bytes(QStringLiteral(QUARVO_TESTDATA "/ltpdef-two-types.sys")));

    auto loaded = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    loaded->LoadQuarvoClassFromFile(first, true);
    ASSERT_EQ(loaded->ObjectTypes()->Count(), 2);
    ASSERT_EQ(loaded->CoreStructures()->Count(), 3);
    const auto* wel = loaded->ObjectTypes()->ObjectType(1);
    EXPECT_EQ(wel->Descriptor(), "WEL");
    EXPECT_TRUE(wel->IsDocumentDescription());
    // The name returns in the spelling it was added with, not in that of the structure LOC_C.
    EXPECT_EQ(wel->CoreTableNames()->Strings(), QStringList{"loc_c"});

    const QString second = dir.filePath(QStringLiteral("again.sys"));
    loaded->SaveQuarvoClassToFile(second);
    // Comparing all bytes also finds losses in parts that the checks above do not look at.
    EXPECT_EQ(Bytes(second), bytes);
}

TEST_F(ObjectTypeDefinitionsFile, BadFilesRaiseTheirLinesAndLeaveTheDefinitionsEmpty)
{
    const QString goodPath = dir.filePath(QStringLiteral("good.sys"));
    TwoTypes()->SaveQuarvoClassToFile(goodPath);
    const QByteArray good = Bytes(goodPath);
    QByteArray newer = good;
    // The copies share their data with good until the first write, which detaches them, so good
    // itself stays intact for the other cases.
    newer[20] = 1;  // version 2.1
    QByteArray otherKind = good;
    // Both names have six letters, so the stored length of 15 still fits and the load fails on the
    // kind of file, not on a damaged header.
    otherKind.replace("LTPDEF", "MSKREG");
    QByteArray older = good;
    older[19] = 1;  // version 1.0: read as the older tree, which the current records are not
    const QString checked = QStringLiteral("Upon checking the file %1 an error was found.");
    const QString unable = QStringLiteral("Unable to open file %1.");
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
        // From the innermost cause outwards: the first line says what went wrong, the last one
        // that the file could not be opened.
        QStringList lines;
    };
    // The damaged case loses its last 7 bytes only. Its header is still whole, so the error comes
    // from reading the content and adds the bad block line.
    const Case cases[] = {
        {"missing", {}, {QStringLiteral("The file %1 does not exist."), unable}},
        {"another kind",
         otherKind,
         {QStringLiteral("The object type is not Quarvo20-LTPDEF."), checked, unable}},
        {"a newer version",
         newer,
         {QStringLiteral("The file version number is higher than 2.0 and was created with a newer program "
                         "version of the Quarvo-System. Please contact your software supplier to update your "
                         "Quarvo-Software or visit our website for more information."),
          checked, unable}},
        {"damaged", good.left(good.size() - 7), {"Stream read error.", badBlock, unable}},
        {"the older format", older, {"Class 1 not found.", badBlock, badBlock, unable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing case must use a name that is never written, since bad.sys is left over from
        // the case before.
        const QString path = c.bytes.isEmpty() ? dir.filePath(QStringLiteral("none.sys"))
                                               : Write(QStringLiteral("bad.sys"), c.bytes);
        QStringList expected;
        // Only lines with a %1 get the path; arg() on a line without a place marker would print a
        // Qt warning.
        for (const QString& line : c.lines)
            expected << (line.contains(QLatin1String("%1")) ? line.arg(path) : line);
        // Loaded over definitions that held types: nothing half-loaded stays.
        auto defs = TwoTypes();
        EXPECT_EQ(QuarvoErrorLinesOf([&] { defs->LoadQuarvoClassFromFile(path, true); }), expected);
        EXPECT_EQ(defs->ObjectTypes()->Count(), 0);
        EXPECT_EQ(defs->CoreStructures()->Count(), 0);
    }
}

// The list frees what the hook leaves to it, as the list view's delete does.
void DeleteFromList(TY_Quarvo& list, TY_Quarvo* item)
{
    // The hook sets this when it has already disposed of the item; freeing it here as well would
    // be a second delete.
    bool removed = false;
    list.BeforeDeleteCollectionItem(item, removed);
    if (!removed) list.FreeI(item);
}

TEST_F(ObjectTypeDefinitionsFile, DeletingACoreStructureOrATypeFreesItOnce)
{
    auto defs = TwoTypes();
    // WEL now names LOC_A twice and in two spellings, so the deletion has to remove every matching
    // name, not just the first exact one.
    defs->ObjectTypes()->ObjectType(1)->CoreTableNames()->AddString("LOC_A");
    defs->ObjectTypes()->ObjectType(1)->CoreTableNames()->AddString("loc_a");
    DeleteFromList(*defs->CoreStructures(), defs->CoreStructures()->AtQuarvo(0));  // "LOC_A"
    EXPECT_EQ(defs->CoreStructures()->Count(), 2);
    EXPECT_EQ(defs->ObjectTypes()->ObjectType(0)->CoreTableNames()->Strings(), QStringList{"loc_b"});
    EXPECT_EQ(defs->ObjectTypes()->ObjectType(1)->CoreTableNames()->Strings(), QStringList{"loc_c"});

    // Deleting BOR moves WEL from index 1 to 0, which is why the last check asks for type 0.
    DeleteFromList(*defs->ObjectTypes(), defs->ObjectTypes()->ObjectType(0));
    ASSERT_EQ(defs->ObjectTypes()->Count(), 1);
    EXPECT_EQ(defs->ObjectTypes()->ObjectType(0)->Descriptor(), "WEL");
}

// LOC_C (of WEL) has a depth field shown in feet in the US customary system.
TEST_F(ObjectTypeDefinitionsFile, UnitSystemsAreCopiedAndRemovedInEveryCoreField)
{
    auto defs = TwoTypes();
    auto* depth =
        defs->CoreStructures()->Structure(2)->GetFieldDefs()->AddClassToCollection<TYClass_FieldDef>();
    depth->SetField_Name("DEPTH");
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
    view->SetUnitSymbol("ft");
    // The view belongs to a unit system by listing its GUID, and this is the entry HasUnitSystem
    // has to find.
    view->UnitSystems()->AddString(USCustomaryUnitSystemGUID);
    const QString mine = QStringLiteral("{11111111-2222-3333-4444-555555555555}");

    EXPECT_TRUE(defs->HasUnitSystem(USCustomaryUnitSystemGUID));
    EXPECT_FALSE(defs->HasUnitSystem(mine));
    defs->CopyUnitSystem(USCustomaryUnitSystemGUID, mine);
    EXPECT_TRUE(defs->HasUnitSystem(mine));
    // The list form asks whether any of the named types reaches a field with that system: only WEL
    // does here, and its name is given in small letters.
    EXPECT_TRUE(defs->HasUnitSystem(QStringList{"bor", "wel"}, mine));
    EXPECT_TRUE(defs->HasUnitSystem(QStringList{"WEL"}, mine));
    EXPECT_FALSE(defs->HasUnitSystem(QStringList{"BOR", "NONE"}, mine)) << "BOR's tables have no such field";
    defs->RemoveUnitSystem(mine);
    EXPECT_FALSE(defs->HasUnitSystem(mine));
    EXPECT_TRUE(defs->HasUnitSystem(USCustomaryUnitSystemGUID)) << "the source stays";
    // Taken after the first removal, when the GUID is no longer in use. The second removal must
    // then leave the very same bytes, which shows changes that HasUnitSystem cannot.
    const QByteArray before = [&] {
        TQuarvoStream st;
        defs->SaveQuarvoClassToStream(st);
        return st.Bytes();
    }();
    defs->RemoveUnitSystem(mine);
    TQuarvoStream after;
    defs->SaveQuarvoClassToStream(after);
    EXPECT_EQ(after.Bytes(), before) << "an unused GUID changes nothing";
}

TEST_F(ObjectTypeDefinitionsFile, EqualDefinitionsAreCachedOnceUnderOneKey)
{
    auto cache = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitionsCache>();
    auto defs = TwoTypes();
    const QString key = cache->AddDifferentObjectTypeDefinitions(*defs);
    EXPECT_TRUE(IsGUIDText(key)) << key.toStdString();
    // A second tree built separately has other addresses but equal content, so getting the same
    // key shows that the content is compared.
    EXPECT_EQ(cache->AddDifferentObjectTypeDefinitions(*TwoTypes()), key);
    EXPECT_EQ(cache->Count(), 1);
    TYClass_ObjectTypeDefinitions* cached = cache->FindObjectTypeDefinitions(key);
    ASSERT_NE(cached, nullptr);
    EXPECT_NE(cached, defs.get()) << "a copy";
    EXPECT_TRUE(cached->Compare_ClassIdenticalWith(defs.get()));

    // The options of BOR go from 1 << 2 = 4 to 0. This single difference must be enough for a new
    // key and a second entry.
    defs->ObjectTypes()->ObjectType(0)->SetOptions(0);
    const QString changed = cache->AddDifferentObjectTypeDefinitions(*defs);
    EXPECT_NE(changed, key);
    EXPECT_EQ(cache->Count(), 2);
    EXPECT_EQ(cache->FindObjectTypeDefinitions(changed)->ObjectTypes()->ObjectType(0)->Options(), 0u);
    EXPECT_EQ(cache->FindObjectTypeDefinitions(QStringLiteral("{none}")), nullptr);
    EXPECT_EQ(cache->FindObjectTypeDefinitions(QString()), nullptr);
    cache->Clear();
    EXPECT_EQ(cache->FindObjectTypeDefinitions(key), nullptr);
}

TEST_F(ObjectTypeDefinitionsFile, TheHolderWritesItsDefinitionsAsTheSystemFile)
{
    auto holder = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitionsHolder>();
    // The tree from TwoTypes lives only until the end of this statement, so the holder needs a
    // copy of its content; the checks below would otherwise read freed objects.
    holder->ObjectTypeDefinitions()->AssignClass(TwoTypes().get());
    // The call gets only the folder; the file name LTPDEF.SYS is the holder's choice, and the load
    // below relies on it.
    holder->SaveStructures(dir.path());
    auto loaded = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    loaded->LoadQuarvoClassFromFile(dir.filePath(QStringLiteral("LTPDEF.SYS")), true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(holder->ObjectTypeDefinitions()));
    // Structures below a holder are the system's own and say so.
    EXPECT_EQ(holder->ObjectTypeDefinitions()->CoreStructures()->Structure(0)->GetUserClassName(),
              QStringLiteral("[LOC_A]"));
    // The loaded definitions are a root of their own without a holder above them, so the same
    // structure gives no such name.
    EXPECT_EQ(loaded->CoreStructures()->Structure(0)->GetUserClassName(), QString());
}

TEST_F(ObjectTypeDefinitionsFile, FrameKeysOfTypesAndOfTheComparisonsVariables)
{
    auto defs = TwoTypes();
    TYClass_ObjectType* type = defs->ObjectTypes()->ObjectType(0);
    // Class objects are compared by address, so another class with the same name would not pass.
    EXPECT_EQ(&type->GetFrameClass(nullptr), &TYFrame_ObjectTypeSystem::QClass);
    EXPECT_EQ(&type->ObjectTypeVars()->GetFrameClass(nullptr), &TYClass_ObjectTypeVars::QClass);

    // Below an object type of the comparison (registered here under its ID).
    RegisterQuarvoClass<TYTest_CompareObjectType>(1532);
    auto compared = TY_Quarvo::CreateRoot<TYTest_CompareObjectType>();
    // These variables sit directly below the comparison's type, which selects the compare frame.
    auto* vars = compared->AddClassToCollection<TYClass_ObjectTypeVars>();
    EXPECT_EQ(&vars->GetFrameClass(nullptr), &TYFrame_ObjectTypeVarsCompare::QClass);
    // Here an ordinary object type lies between the variables and the comparison's type, so they
    // keep their usual key.
    auto* deeper = compared->AddClassToCollection<TYClass_ObjectType>()->ObjectTypeVars();
    EXPECT_EQ(&deeper->GetFrameClass(nullptr), &TYClass_ObjectTypeVars::QClass)
        << "only the direct parent counts";
}

}  // namespace
