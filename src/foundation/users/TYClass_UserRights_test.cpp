/*
 * Checks how rights are read from rows and how the questions about methods, values and projects
 * are answered. Most tests build their rows from short lists through Rights, which runs ReadRights
 * on an ALLUSERS and an owner collection; the reading test calls ReadRights itself to tell a null
 * collection from an empty one. Tables of cases pair each input with its expected result. The last
 * test pins down the record behaviour that the reading depends on: absent columns and texts that
 * are no integers.
 */
#include "foundation/users/TYClass_UserRights.h"

#include "foundation/users/UsersTestSupport.h"

#include <gtest/gtest.h>

using namespace UsersTest;

namespace {

class UserRightsTest : public UsersTestBase {
protected:
    // The user comes last with a default, so that only the owner's rows need to name one.
    struct Row {
        qint32 typ;
        const char* val;
        const char* user = "ALLUSERS";
    };
    // Rows as the database layer reads them: RIGHT_ID, DB_USER, type,
    // option, value, description, selection.
    static void AddRows(TYDO_DF_DataRecords& rows, std::initializer_list<Row> list, qint32 firstID = 1)
    {
        qint32 id = firstID;
        for (const Row& r : list) {
            QuarvoPtr<TYDO_DF_DataRecord> rec = TYDO_DF_DataRecord::Create(0);
            // The right's ID is the text in column 0, counted up from firstID; the number given to
            // Create is not what the right takes as its Id. Columns 5 and 6 stay unset and read as
            // empty texts.
            rec->SetStringValue(0, QString::number(id++));
            rec->SetStringValue(1, QString::fromUtf8(r.user));
            rec->SetStringValue(2, QString::number(r.typ));
            rec->SetStringValue(3, QStringLiteral("0"));
            rec->SetStringValue(4, QString::fromUtf8(r.val));
            rows.Insert(std::move(rec));
        }
    }
    // Passes an owner collection even when the list is empty, so ReadRights goes through its owner
    // branch and sets the flag. The rows end with this function; the tests see only what the items
    // hold.
    static QuarvoPtr<TYClass_UserRights> Rights(std::initializer_list<Row> allUsers,
                                                std::initializer_list<Row> owner = {})
    {
        TYDO_DF_DataRecords a, o;
        AddRows(a, allUsers);
        // Starting at 100 keeps the owner's IDs apart from those of the ALLUSERS rows, which count
        // from 1.
        AddRows(o, owner, 100);
        QuarvoPtr<TYClass_UserRights> rights = TY_Quarvo::CreateRoot<TYClass_UserRights>();
        rights->ReadRights(&a, &o);
        return rights;
    }
};

// ReadRights is not called here. VUID 0 matters because a Val that is no integer text counts as 0:
// with no items at all, even 0 must not be found.
TEST_F(UserRightsTest, WithoutItems)
{
    QuarvoPtr<TYClass_UserRights> rights = TY_Quarvo::CreateRoot<TYClass_UserRights>();
    EXPECT_FALSE(rights->HasRightVal(34));
    EXPECT_FALSE(rights->HasRightVal(0));
    EXPECT_FALSE(rights->IsUserMethod(0));
    EXPECT_FALSE(rights->IsHiddenMethod(0));
    EXPECT_EQ(rights->GetValByTyp(10), QString());
    EXPECT_EQ(rights->GetLabParams(), QString());
    EXPECT_EQ(rights->CheckProjectOptions(QStringLiteral("??P001"), 17), 17);
    EXPECT_FALSE(rights->DatabaseHasUserConfigEntries());
}

TEST_F(UserRightsTest, MethodKinds)
{
    // Both kinds get a text that is no integer, "9 " for kind 8 and "abc" for kind 9, so VUID 0 is
    // found in both. The kind-7 item with "8" shows that a matching value is not enough without
    // the kind.
    QuarvoPtr<TYClass_UserRights> rights =
        Rights({{8, "-1"}, {8, "4711"}, {9, "12"}, {9, "abc"}, {8, "9 "}, {7, "8"}});
    const struct {
        qint32 vuid;
        bool hidden, user;
    } cases[] = {
        {-1, false, false},  // -1 is no VUID, whatever the items say
        {4711, true, false}, {12, false, true},
        {0, true, true},                         // "abc" and "9 " are no integer texts: VUID 0
        {9, false, false},   {8, false, false},  // a kind-7 item names no method
        {5, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rights->IsHiddenMethod(c.vuid), c.hidden) << c.vuid;
        EXPECT_EQ(rights->IsUserMethod(c.vuid), c.user) << c.vuid;
    }
}

TEST_F(UserRightsTest, ValuesByKindAndByValue)
{
    QuarvoPtr<TYClass_UserRights> rights = Rights({{5, "3"}, {10, "LAB1;LAB2"}, {10, "LAB3"}, {6, "34"}});
    EXPECT_EQ(rights->GetLabParams(), QStringLiteral("LAB1;LAB2")) << "the first of two";
    EXPECT_EQ(rights->GetValByTyp(5), QStringLiteral("3"));
    EXPECT_EQ(rights->GetValByTyp(6), QStringLiteral("34"));
    EXPECT_EQ(rights->GetValByTyp(7), QString());
    EXPECT_TRUE(rights->HasRightVal(34)) << "whatever its kind";
    EXPECT_TRUE(rights->HasRightVal(3));
    // 10 is the kind of two items but the Val of none, and only Val is compared.
    EXPECT_FALSE(rights->HasRightVal(10));
}

TEST_F(UserRightsTest, ProjectOptionsAndHiddenProjects)
{
    QuarvoPtr<TYClass_UserRights> rights = Rights({{7, "??P001=40"},
                                                   {7, "??P002=12a"},
                                                   {7, "??P003=-5a"},
                                                   {7, "??P004="},
                                                   {7, "??P005"},
                                                   {7, "??P006=7"},
                                                   {7, "??P006=9"},
                                                   {5, "??P007=3"},
                                                   {7, "??P008=$1F"},
                                                   {7, "??P009=x1G"}},
                                                  {{7, "??P006=64", "OWNER"}, {7, "??P010=2", "OWNER"}});
    // In most rows the loaded value differs from the expected one, so a result taken from an item
    // can be told from the fallback. Where both are equal, no item names the project.
    const struct {
        const char* project;
        qint32 loaded;
        qint32 expected;
    } cases[] = {
        {"??P001", 3, 40},  {"??p001", 3, 3},  // the ID is compared with its case
        {"??P002", 3, 12},                     // the digits before the first that does not fit
        {"??P003", 3, 5},                      // a sign is skipped, not applied
        {"??P004", 3, 0},                      // an empty options text
        {"??P005", 3, 3},                      // no "=": names no project
        {"", 3, 0},                            // ... except the empty ID, whose options text is empty
        {"??P006", 3, 7},                      // the first of two items wins, ALLUSERS before the owner
        {"??P007", 3, 3},                      // not a kind-7 item
        {"??P008", 0, 31},  {"??P009", 0, 1}, {"??P010", 3, 2},  // the owner's rows count too
        {"??P099", 17, 17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rights->CheckProjectOptions(QString::fromUtf8(c.project), c.loaded), c.expected)
            << c.project;

    // 40 has bit 5 (32) set: the project is hidden, and stays known as hidden
    // in any case.
    EXPECT_TRUE(
        rights->CheckProjectHidden(QStringLiteral("??P001"), rights->CheckProjectOptions("??P001", 0)));
    EXPECT_TRUE(rights->IsHiddenProject(QStringLiteral("??p001")));
    // 31 has bits 0 to 4 set and bit 5 clear, so the project is neither hidden nor noted.
    EXPECT_FALSE(rights->CheckProjectHidden(QStringLiteral("??P006"), 31));
    EXPECT_FALSE(rights->IsHiddenProject(QStringLiteral("??P006")));
    EXPECT_TRUE(rights->CheckProjectHidden(QStringLiteral("??P001"), 32));
    EXPECT_TRUE(rights->CheckProjectHidden(QStringLiteral("??A000"), 33));
    // -1 has all bits set, bit 5 among them.
    EXPECT_TRUE(rights->CheckProjectHidden(QStringLiteral("??z999"), -1));
    EXPECT_EQ(rights->HiddenProjects(), (QStringList{"??A000", "??P001", "??z999"})) << "sorted, each once";
    for (const char* id : {"??a000", "??P001", "??Z999"})
        EXPECT_TRUE(rights->IsHiddenProject(id)) << id;
    EXPECT_FALSE(rights->IsHiddenProject(QStringLiteral("??P0")));

    // Reading the rights again keeps the hidden projects.
    TYDO_DF_DataRecords none;
    // An empty collection, unlike a null one, counts as read: no items remain, and the null owner
    // leaves the flag alone.
    rights->ReadRights(&none, nullptr);
    EXPECT_EQ(rights->Count(), 0);
    EXPECT_TRUE(rights->IsHiddenProject(QStringLiteral("??P001")));
}

TEST_F(UserRightsTest, OptionsTexts)
{
    // "-40" keeps its sign as a complete integer, while "-5a" falls to the digit scan and loses
    // it. "a12" gives 0, since without a prefix the base is 10 and "a" ends the number at once. A
    // prefix with no digits after it gives 0 as well. "$FFz" gives 15 * 16 + 15 = 255.
    const struct {
        const char* text;
        qint32 value;
    } cases[] = {
        {"40", 40},
        {" 40", 40},
        {"40 ", 40},
        {"-40", -40},
        {"+7", 7},
        {"$20", 32},
        {"0x20", 32},
        {"x20", 32},
        {"12a", 12},
        {"-5a", 5},
        {"a12", 0},
        {"", 0},
        {"-", 0},
        {"$", 0},
        {"0x", 0},
        {"$FFz", 255},
        {"99999999999", 999999999},
        {"2147483647", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectOptionsValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(UserRightsTest, ReadingRowsOfTheDatabase)
{
    TYDO_DF_DataRecords all, owner;
    QuarvoPtr<TYDO_DF_DataRecord> rec = TYDO_DF_DataRecord::Create(7);
    EXPECT_EQ(rec->RecID, 7);
    // The eighth column has no property to go to; a right takes columns 0 to 6.
    const QStringList columns{"12", "ALLUSERS", "10", "3", "LAB1", "Laboratory", "S", "ignored"};
    for (int i = 0; i < columns.size(); ++i)
        rec->SetStringValue(i, columns[i]);
    all.Insert(std::move(rec));

    QuarvoPtr<TYClass_UserRights> rights = TY_Quarvo::CreateRoot<TYClass_UserRights>();
    rights->AddRight();  // an item from before, freed by the reading
    // Set to true beforehand, so that finding it true after the reading shows that a null owner
    // did not touch it.
    rights->SetDatabaseHasUserConfigEntries(true);
    rights->ReadRights(&all, nullptr);
    ASSERT_EQ(rights->Count(), 1);
    const TYClass_UserRight* r = rights->RightAt(0);
    EXPECT_EQ(r->Id(), 12);
    EXPECT_EQ(r->User(), QStringLiteral("ALLUSERS"));
    EXPECT_EQ(r->Typ(), 10);
    EXPECT_EQ(r->Opt(), 3);
    EXPECT_EQ(r->Val(), QStringLiteral("LAB1"));
    EXPECT_EQ(r->Des(), QStringLiteral("Laboratory"));
    EXPECT_EQ(r->Sel(), QStringLiteral("S"));
    EXPECT_TRUE(rights->DatabaseHasUserConfigEntries()) << "no object owner: the flag stays";

    // The owner is given but has no rows, which sets the flag to false; a null owner would have
    // left it true.
    rights->ReadRights(&all, &owner);
    EXPECT_FALSE(rights->DatabaseHasUserConfigEntries()) << "an owner without rows";
    // The owner's row has to land behind the ALLUSERS row, at position 1, with its own ID of 100.
    AddRows(owner, {{9, "5", "OWNER"}}, 100);
    rights->ReadRights(&all, &owner);
    ASSERT_EQ(rights->Count(), 2);
    EXPECT_EQ(rights->RightAt(1)->User(), QStringLiteral("OWNER"));
    EXPECT_EQ(rights->RightAt(1)->Id(), 100);
    EXPECT_TRUE(rights->DatabaseHasUserConfigEntries());
    // The items from the previous reading are freed even though nothing new is read, while the
    // flag keeps the true it got from the owner's row.
    rights->ReadRights(nullptr, nullptr);
    EXPECT_EQ(rights->Count(), 0) << "the table was not read";
    EXPECT_TRUE(rights->DatabaseHasUserConfigEntries());
}

TEST_F(UserRightsTest, DataRecordValues)
{
    QuarvoPtr<TYDO_DF_DataRecord> rec = TYDO_DF_DataRecord::Create(0);
    rec->SetStringValue(2, QStringLiteral("x"));
    // A leading blank does not stop the text from being an integer.
    rec->SetStringValue(3, QStringLiteral(" 42"));
    EXPECT_EQ(rec->ColEntries.size(), 2);
    rec->SetStringValue(2, QString());
    EXPECT_FALSE(rec->ColEntries.contains(2)) << "an empty text removes the entry";
    EXPECT_EQ(rec->GetStringValue(2), QString());
    EXPECT_EQ(rec->GetIntValue(3), 42);
    // The leading digit is not used here, unlike in ProjectOptionsValue, where "12a" gives 12.
    rec->SetStringValue(4, QStringLiteral("4x"));
    EXPECT_EQ(rec->GetIntValue(4), 0);
    // Column 9 was never set; it reads as 0 just like a text that is no integer.
    EXPECT_EQ(rec->GetIntValue(9), 0);
}

}  // namespace
