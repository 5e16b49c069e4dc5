/*
 * Checks how grouped records are split into temporary tables, edited and joined again, on small
 * objects whose results can be followed by hand. A test fills the master table with group numbers
 * and the detail table with records, lets TTABS_CreateTempTableSet split them, and compares
 * descriptors and columns. The join is checked through the order, group number and ID of an
 * inserted record. Rows are written by position, with the group number in the third field of both
 * tables.
 */
#include "model/objects/ObjectsTestSupport.h"

namespace {

using namespace ObjectsTest;

class ObjectCategories : public ObjectsFixture {
protected:
    // The base fixture has to be ready before the borehole type is built on it; the tests then
    // create their objects from "BOH".
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
    }
    // Lists the descriptors in the order of the set, so a comparison checks order as well as
    // content. A set not yet created gives an empty list.
    static QStringList Descriptors(const TYClass_Tables* Set)
    {
        QStringList out;
        for (int i = 0; Set && i < Set->Count(); ++i)
            out << Set->Table(i)->TableDescriptor();
        return out;
    }
};

TEST(ObjectCategoryDescriptors, GroupNumberIsTheRunOfDigitsFromCharacterFive)
{
    // Covers the padded number, five digits, a suffix, a letter in fifth place and a descriptor
    // that ends after its prefix.
    const struct {
        const char* Descriptor;
        qint32 Version;
    } cases[] = {{"SV_V0003", 3}, {"SOND10000", 10000}, {"SOND0001:x", 1}, {"SV_VERST", -1}, {"SOND", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_QuarvoObject::CATTABS_GetTableVersion(QString::fromLatin1(c.Descriptor)), c.Version)
            << c.Descriptor;
    EXPECT_EQ(TYClass_QuarvoObject::CATTABS_GetTableDescriptor(CatT_DataSequence, 10000),
              QStringLiteral("SOND10000"));
    EXPECT_EQ(TYClass_QuarvoObject::CATTABS_GetTableVersion(QStringLiteral("SOND10000")), 10000);
}

TEST_F(ObjectCategories, TempTablesFollowTheMasterNumbersInAscendingOrder)
{
    auto object = NewObject("BOH");
    TYClass_Table* reg = object->TABLES_TableNeeded(10);
    AddRow(*reg, {"ABC123", "42", "3"});
    AddRow(*reg, {"ABC123", "42", "1"});
    AddRow(*reg, {"ABC123", "42", "3"});
    TYClass_Table* values = object->TABLES_TableNeeded(11);
    AddRow(*values, {"ABC123", "42", "3", "0.5"});
    AddRow(*values, {"ABC123", "42", nullptr, "1.5"});  // no SNDID: sequence 1
    AddRow(*values, {"ABC123", "42", "1", "2.5"});
    object->TTABS_CreateTempTableSet(CatT_DataSequence);
    // The master rows 3, 1, 3 give two tables: the duplicate is dropped and the numbers are
    // sorted.
    EXPECT_EQ(Descriptors(object->CategorieTables(CatT_DataSequence)), (QStringList{"SOND0001", "SOND0003"}));
    // The record without a number comes first because the records of a group keep their order from
    // the detail table.
    EXPECT_EQ(Column(*object->TTABS_FindTempTable(CatT_DataSequence, 1), 3), (QStringList{"1.5", "2.5"}));
    // A temporary table is also found by its descriptor through the general table look-up, as the
    // same object.
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("SOND0003")),
              object->TTABS_FindTempTable(CatT_DataSequence, 3));
    // The view walks the category's set.
    QStringList walked;
    for (TYClass_Table* t : object->CATTABS_CategorieTables(CatT_DataSequence))
        walked << t->TableDescriptor();
    EXPECT_EQ(walked, (QStringList{"SOND0001", "SOND0003"}));

    // Only data sequences were split above; the nine piezometer groups are there without a call in
    // this test and do not depend on any master record.
    EXPECT_EQ(Descriptors(object->CategorieTables(CatT_Piezometer)),
              (QStringList{"ABRT0001", "ABRT0002", "ABRT0003", "ABRT0004", "ABRT0005", "ABRT0006", "ABRT0007",
                           "ABRT0008", "ABRT0009"}));
}

TEST_F(ObjectCategories, AddingAnExistingGroupReturnsItsTable)
{
    auto object = NewObject("BOH");
    AddRow(*object->TABLES_TableNeeded(10), {"ABC123", "42", "3"});
    AddRow(*object->TABLES_TableNeeded(11), {"ABC123", "42", "3", "0.5"});
    object->TTABS_CreateTempTableSet(CatT_DataSequence);
    TYClass_Table* loaded = object->TTABS_FindTempTable(CatT_DataSequence, 3);
    ASSERT_NE(loaded, nullptr);

    // A second table of the same group would be one the look-up never
    // finds: what a caller writes into it would be lost to every reader.
    TYClass_Table* added = object->TTABS_AddTempTable(CatT_DataSequence, 3, QStringLiteral("Second"));
    EXPECT_EQ(added, loaded);
    EXPECT_EQ(Descriptors(object->CategorieTables(CatT_DataSequence)), (QStringList{"SOND0003"}));
    EXPECT_EQ(Column(*added, 3), (QStringList{"0.5"}));  // the loaded records stay

    // A group not yet in the set is still appended.
    TYClass_Table* fresh = object->TTABS_AddTempTable(CatT_DataSequence, 7, QString());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(object->TTABS_FindTempTable(CatT_DataSequence, 7), fresh);
    EXPECT_EQ(Descriptors(object->CategorieTables(CatT_DataSequence)), (QStringList{"SOND0003", "SOND0007"}));
}

TEST_F(ObjectCategories, NewVersionNumbers)
{
    auto object = NewObject("BOH");
    // No title exists yet, so numbering starts at 1.
    EXPECT_EQ(object->CATTABS_GetNewVersionNumber(CatT_LayerDescription), 1);
    TYClass_Table* titles = object->CATTABS_FindMasterTable(CatT_LayerDescription);
    ASSERT_NE(titles, nullptr);
    AddRow(*titles, {"ABC123", "42", "2"});
    AddRow(*titles, {"ABC123", "42", "5"});
    // One above the highest number, 5; the gap at 3 and 4 is not filled.
    EXPECT_EQ(object->CATTABS_GetNewVersionNumber(CatT_LayerDescription), 6);
    EXPECT_EQ(object->CATTABS_GetNewVersionDescriptor(CatT_LayerDescription), QStringLiteral("SV_V0006"));
    EXPECT_EQ(object->CATTABS_GetFirstVersion(CatT_LayerDescription), 2);
    // This type names only the table "LOC", so there is no master table to number versions in.
    Type("NOREG", {"LOC"});
    EXPECT_EQ(NewObject("NOREG")->CATTABS_GetNewVersionNumber(CatT_LayerDescription), -1);
}

TEST_F(ObjectCategories, InsertedRecordsFollowTheLoadedOnesWithNewIDs)
{
    auto object = NewObject("BOH");
    TYClass_Table* titles = object->TABLES_TableNeeded(18);
    AddRow(*titles, {"ABC123", "42", "1"});
    AddRow(*titles, {"ABC123", "42", "2"});
    TYClass_Table* layers = object->TABLES_TableNeeded(19);
    // Layer 1 belongs to version 1, layers 2 and 3 to version 2. The temporary table of version 2
    // thus holds the IDs 2 and 3 and leaves 1 free, which sets up the clash with the detail table.
    AddRow(*layers, {"ABC123", "42", "1", "1"})->RecordID = 1;
    AddRow(*layers, {"ABC123", "42", "2", "2"})->RecordID = 2;
    AddRow(*layers, {"ABC123", "42", "2", "3"})->RecordID = 3;
    // The IDs were written directly into the records, so the table is told of the change before
    // the split.
    layers->TableData()->RecordIDs_Changed();
    object->TTABS_CreateTempTableSet(CatT_LayerDescription);
    TYClass_Table* second = object->TABLES_FindTable(QStringLiteral("SV_V0002"));
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetRecordCount(), 2);
    TYClass_Record* inserted = second->AppendObjectRecord(false);
    inserted->SetValue(3, QStringLiteral("9"));
    ASSERT_EQ(inserted->RecordID, 1);  // free within the temporary table, taken in the detail table

    object->TTABS_UpdateSummaryTable(CatT_LayerDescription);
    EXPECT_EQ(layers->GetRecordCount(), 4);
    EXPECT_EQ(Column(*layers, 3), (QStringList{"1", "2", "3", "9"}));
    const TYClass_Record* copy = layers->GetRecord(3);
    // The test gives the new record no version number; the join takes the 2 from the descriptor
    // "SV_V0002".
    EXPECT_EQ(copy->GetValue(2), QStringLiteral("2"));
    // The IDs 1 to 3 belong to loaded records, so the smallest free one is 4.
    EXPECT_EQ(copy->RecordID, 4);
}

TEST_F(ObjectCategories, VersionTitlesAndDeletion)
{
    auto object = NewObject("BOH");
    int index = -1;
    // Version 0 is a valid number and the one case in which the title rule sets INTGRUPPE; its
    // descriptor is padded to "SV_V0000".
    TYClass_Table* first = object->CATTABS_VersionNeeded(CatT_LayerDescription, 0, index);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TableDescriptor(), QStringLiteral("SV_V0000"));
    const TYClass_Record* title = object->CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, 0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetValue(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
    EXPECT_EQ(title->GetValue(QStringLiteral("INTNEU")), QStringLiteral("1"));
    EXPECT_EQ(title->GetValue(QStringLiteral("INTBASIS")), QStringLiteral("0"));
    object->CATTABS_VersionNeeded(CatT_LayerDescription, 3, index);
    // The title of version 3 is the second record, so its position is 1, whatever its version
    // number.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(object->CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, 3)
                  ->GetValue(QStringLiteral("INTNEU")),
              QStringLiteral("2"));
    // With version 0 gone, version 3 is the first title left, and its number is the result.
    EXPECT_EQ(object->CATTABS_DeleteVersion(CatT_LayerDescription, 0), 3);
    EXPECT_EQ(object->CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, 0), nullptr);
}

}  // namespace
