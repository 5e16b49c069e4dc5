/*
 * Checks how an object type's version history picks, copies and words its entries, on histories
 * built in memory. The fixture registers the classes before each test, and its helper appends
 * entries that the tests then query. Most tests run a small table of versions through one method,
 * so the boundary values stand next to their results. The last test goes through the definitions
 * instead, which look up the type and pass its name and version on to its history.
 */
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"

#include <gtest/gtest.h>

namespace {

// The two members are constructed with the fixture, before SetUp runs, so the registrations made
// there find the scoped registry already in place. Each test gets a fixture of its own.
class ObjectTypeVersions : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // Returns the new entry so that a caller can go on setting it. VersionStr is left unset here,
    // because the selection by database version reads only ValidVersion.
    static TYClass_ObjectTypeVersionOptionSet* Add(TYClass_ObjectTypeVersionOptionSets& history,
                                                   TActionType action, TErrorType error,
                                                   const QString& validVersion, const QString& message)
    {
        auto* e = history.AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
        e->SetActionType(action);
        e->SetErrorType(error);
        e->SetValidVersion(validVersion);
        e->ValidVersionMessage()->SetUIString(message);
        return e;
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

// Versions compare part by part as numbers: "1.10" beats "1.9.5" because 10 is above 9, although
// as text it would sort lower. "1.0.0" is the floor, so an entry "0.9" does not lower it, and "x"
// or an empty string is passed over.
TEST_F(ObjectTypeVersions, VersionStrIsTheHighestValidEntryAboveTheFirstVersion)
{
    const struct {
        QStringList entries;
        const char* expected;
    } cases[] = {
        {{"1.2", "x", "0.9"}, "1.2"},
        {{}, "1.0.0"},
        {{"0.9", "", "x"}, "1.0.0"},
        {{"1.10", "1.9.5"}, "1.10"},
    };
    // A new type per case keeps the entries of one case from raising the version of the next.
    for (const auto& c : cases) {
        auto type = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
        for (const QString& v : c.entries)
            type->ObjectTypeVersionOptionSets()
                ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
                ->SetVersionStr(v);
        EXPECT_EQ(type->VersionStr(), QString::fromLatin1(c.expected)) << c.entries.join(',').toStdString();
    }
}

// ValidVersion is inclusive: with "2.0" a database at 2.0 still gets the entry, one at 2.0.1 does
// not. An empty or unreadable database version filters nothing out. Asking for at_None yields no
// copies, even though the third entry has that action type and a valid version.
TEST_F(ObjectTypeVersions, WhichEntriesADatabaseVersionGets)
{
    auto history = TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    Add(*history, TActionType::at_OnOpenDB, TErrorType::et_Error, "2.0", "needs A");
    Add(*history, TActionType::at_OnOpenDB, TErrorType::et_Error, "", "never: no valid version");
    Add(*history, TActionType::at_None, TErrorType::et_Error, "2.0", "never: no action");
    const struct {
        const char* dbVersion;
        TActionType action;
        int expected;  // copies of the first entry
    } cases[] = {
        {"", TActionType::at_OnOpenDB, 1},      {"abc", TActionType::at_OnOpenDB, 1},
        {"1.5", TActionType::at_OnOpenDB, 1},   {"2.0", TActionType::at_OnOpenDB, 1},
        {"2.0.1", TActionType::at_OnOpenDB, 0}, {"2.1", TActionType::at_OnOpenDB, 0},
        {"", TActionType::at_None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dbVersion);
        auto dest = TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
        history->GetObjectTypeValidVersionMessage(QString::fromLatin1(c.dbVersion), "3.0", *dest, c.action,
                                                  "Borehole");
        // Has to be an ASSERT: with an empty destination Entry(0) is null, and the checks below
        // would dereference it.
        ASSERT_EQ(dest->Count(), c.expected);
        if (c.expected == 0) continue;
        const TYClass_ObjectTypeVersionOptionSet* copy = dest->Entry(0);
        EXPECT_EQ(copy->ValidVersionMessage()->GetUIString(), "needs A");
        EXPECT_EQ(copy->OTLongName, "Borehole");
        EXPECT_EQ(copy->DBVersionStr, QString::fromLatin1(c.dbVersion));
        EXPECT_EQ(copy->SysVersionStr, "3.0");
        // The name and the two versions are written on the copy. Were it the history's own entry,
        // one database's data would stay in the shared history.
        EXPECT_NE(copy, history->Entry(0)) << "a copy, not the entry";
    }
}

// A warning is copied to the destination like an error, but it neither counts for HasError nor
// appears in the text, which then consists of the opening sentence alone.
TEST_F(ObjectTypeVersions, ErrorTextsListOnlyTheErrorEntries)
{
    auto history = TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    Add(*history, TActionType::at_OnOpenDB, TErrorType::et_Warning, "2.0", "only a warning");
    auto dest = TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    history->GetObjectTypeValidVersionMessage("", "3.0", *dest, TActionType::at_OnOpenDB, "Borehole");
    EXPECT_FALSE(dest->HasError());
    const QString head =
        QStringLiteral("Unable to open the database 'DB' without accepting the needed updates.");
    EXPECT_EQ(dest->GetErrorTexts("DB"), head);

    Add(*history, TActionType::at_OnOpenDB, TErrorType::et_Error, "2.0", "needs A");
    Add(*history, TActionType::at_OnOpenDB, TErrorType::et_Error, "2.0", "needs B");
    // The selection appends, so without clearing, the warning copied earlier would stay and the
    // destination would hold four copies instead of three.
    dest->Clear();
    history->GetObjectTypeValidVersionMessage("", "3.0", *dest, TActionType::at_OnOpenDB, "Borehole");
    EXPECT_TRUE(dest->HasError());
    // Each error brings its own leading line break and its own closing "; ", so the text ends with
    // the separator and a trailing space.
    EXPECT_EQ(dest->GetErrorTexts("DB"), head + "\r\nBorehole: needs A; \r\nBorehole: needs B; ");
}

TEST_F(ObjectTypeVersions, CategoryNamesStartWithTheNoneChoice)
{
    auto type = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    // The old content shows that the method replaces the list rather than adding to it. The none
    // choice is there even for a type without categories.
    QStringList list{"left over"};
    type->GetCategoriesNamesDefault(list);
    EXPECT_EQ(list, QStringList{"(not selected)"});
    for (const auto& [code, name] : {std::pair{"GEO", "Geology"}, std::pair{"HYD", "Hydrology"}}) {
        auto* c = type->InputCategories()->AddClassToCollection<TYClass_ObjectTypeInputCategory>();
        c->SetCategoryCode(QString::fromLatin1(code));
        c->SetCategoryName(QString::fromLatin1(name));
    }
    // The same list is passed again: three texts, not four, because the earlier none choice is
    // cleared first. A category reads as its name followed by its code in brackets.
    type->GetCategoriesNamesDefault(list);
    EXPECT_EQ(list, (QStringList{"(not selected)", "Geology [GEO]", "Hydrology [HYD]"}));
}

// The answer is true when the type's version, here 1.2, is below the one given. "1.2.1" is higher
// because of its extra part, "1.1.9" is lower because the second part decides before the third,
// and an equal or unreadable version gives false.
TEST_F(ObjectTypeVersions, VersionIsLowerComparesTheTypesVersionInFull)
{
    auto type = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    type->ObjectTypeVersionOptionSets()
        ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
        ->SetVersionStr("1.2");
    const struct {
        const char* other;
        bool lower;
    } cases[] = {{"1.3", true},    {"1.2.1", true}, {"2", true}, {"1.2", false},
                 {"1.1.9", false}, {"x", false},    {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(type->VersionIsLower(QString::fromLatin1(c.other)), c.lower) << c.other;
}

TEST_F(ObjectTypeVersions, ChangeLogListsTheEntriesFromTheStartVersionOn)
{
    auto history = TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    // 1.3 stands before 1.2 on purpose: the log keeps the list order and does not sort. The entry
    // "x" is left out even when no start version is given.
    for (const auto& [version, text] : {std::pair{"1.1", "one one"}, std::pair{"x", "not a version"},
                                        std::pair{"1.3", "one three"}, std::pair{"1.2", "one two"}}) {
        auto* e = history->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
        e->SetVersionStr(QString::fromLatin1(version));
        e->VersionMessage()->SetUIString(QString::fromLatin1(text));
    }
    EXPECT_EQ(history->GetChangeLog("1.2"), (QStringList{"1.3: one three", "1.2: one two"}));
    EXPECT_EQ(history->GetChangeLog("1.4"), QStringList());
    EXPECT_EQ(history->GetChangeLog(""), (QStringList{"1.1: one one", "1.3: one three", "1.2: one two"}));
}

// The database layer asks the program's definitions by descriptor.
TEST_F(ObjectTypeVersions, TheDefinitionsAnswerForATypeByItsDescriptor)
{
    // ValidVersion (2.0) and VersionStr (2.1) differ below, so the checks can tell which of them
    // ends up as the system version.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor("BOR");
    type->DisplayName_LocalizeStrings()->SetUIString("Borehole");
    Add(*type->ObjectTypeVersionOptionSets(), TActionType::at_OnOpenDB, TErrorType::et_Error, "2.0",
        "needs A")
        ->SetVersionStr("2.1");
    auto dest = TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    // An unknown descriptor leaves the destination empty and raises nothing.
    defs->GetObjectTypeValidVersionMessage("NONE", "1.0", *dest, TActionType::at_OnOpenDB);
    EXPECT_EQ(dest->Count(), 0);
    // The descriptor is matched without regard to case: "bor" finds "BOR".
    defs->GetObjectTypeValidVersionMessage("bor", "1.0", *dest, TActionType::at_OnOpenDB);
    ASSERT_EQ(dest->Count(), 1);
    EXPECT_EQ(dest->Entry(0)->OTLongName, "Borehole");
    // The system version is the type's own, 2.1, taken from its only entry because that is above
    // 1.0.0.
    EXPECT_EQ(dest->Entry(0)->SysVersionStr, "2.1");
    EXPECT_EQ(dest->Entry(0)->DBVersionStr, "1.0");
}

}  // namespace
