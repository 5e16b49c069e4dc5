/*
 * Exercises the copying of rows, general data and class data between objects of different types,
 * and the replacement of codes with and without a dictionary. The fixture builds a borehole type
 * and a second type with another layer table; single tests add further structures before they
 * create their objects. Tables are filled through the source object, copied by the destination,
 * and then read back by column position. The expected values cover what is kept as well as what is
 * left out: keys, blank rows and columns that are too short.
 */
#include "model/objects/ObjectsTestSupport.h"

#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"

namespace {

using namespace ObjectsTest;

class ObjectCopies : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        // A second type whose layer table names its soil field differently.
        Core("LAYB", 2,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"GROUND"}, {"SOIL", "C", 2}});
        Type("OTHER", {"LOC", "LAYB"});
    }
};

TEST_F(ObjectCopies, TablesByFieldNameWithAChangeList)
{
    auto source = NewObject("BOH");
    TYClass_Table* layers = source->TABLES_TableNeeded(QStringLiteral("LAY"));
    // The ids 7 and 9 are neither consecutive nor row numbers, so a copy that numbered its rows
    // anew would be noticed.
    AddRow(*layers, {"ABC123", "42", "1.5", "Sand"})->RecordID = 7;
    AddRow(*layers, {"ABC123", "42"});  // no values beyond the keys: skipped
    // Clear takes the keys away again, which leaves a record that counts as empty.
    layers->GetRecord(1)->Clear();
    AddRow(*layers, {"ABC123", "42", "3", "Clay"})->RecordID = 9;
    layers->TableData()->RecordIDs_Changed();

    auto destination = NewObject("OTHER");
    // One real renaming and one line with an empty destination, to cover both readings of the
    // change list.
    const QStringList changes{QStringLiteral("SOIL|GROUND"), QStringLiteral("DEPTH|")};
    destination->TABLES_AssignDataByFieldName(*source, QStringLiteral("LAY"), &changes,
                                              QStringLiteral("LAYB"));
    const TYClass_Table* copied = destination->TABLES_FindTable(QStringLiteral("LAYB"));
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetRecordCount(), 2);
    EXPECT_EQ(copied->GetRecord(0)->RecordID, 7);
    EXPECT_EQ(copied->GetRecord(1)->RecordID, 9);
    // An empty destination keeps the own name; keys are never copied.
    EXPECT_EQ(Column(*copied, 2), (QStringList{"1.5", "3"}));
    EXPECT_EQ(Column(*copied, 3), (QStringList{"Sand", "Clay"}));
    // Two empty strings, not an empty list: both rows exist, only their keys were not filled.
    EXPECT_EQ(Column(*copied, 0), (QStringList{"", ""}));

    // Without a change list SOIL goes to the SOIL of two characters, too short to take it.
    auto plain = NewObject("OTHER");
    plain->TABLES_AssignDataByFieldName(*source, QStringLiteral("LAY"), nullptr, QStringLiteral("LAYB"));
    // The rows are still created when a column is refused; just the values of that column are
    // missing.
    EXPECT_EQ(Column(*plain->TABLES_FindTable(QStringLiteral("LAYB")), 4), (QStringList{"", ""}));
}

TEST_F(ObjectCopies, WideTablesAreCopiedBeyondTheOldLimit)
{
    auto* wide = Core("WIDE", 16, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}});
    // With the two keys at 0 and 1, F0 lands at position 2 and F1099 at 1101, the last position,
    // which is the one written and checked below.
    for (int i = 0; i < 1100; ++i)
        wide->GetFieldDefs()->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("C"), 5, 0);
    Type("WIDETYPE", {"WIDE"});
    auto source = NewObject("WIDETYPE");
    TYClass_Record* row = source->TABLES_TableNeeded(QStringLiteral("WIDE"))->AppendObjectRecord(false);
    row->SetValue(1101, QStringLiteral("last"));
    auto destination = NewObject("WIDETYPE");
    destination->TABLES_AssignDataByFieldName(*source, QStringLiteral("WIDE"), nullptr,
                                              QStringLiteral("WIDE"));
    EXPECT_EQ(destination->TABLES_FindTable(QStringLiteral("WIDE"))->GetRecord(0)->GetValue(1101),
              QStringLiteral("last"));
}

TEST_F(ObjectCopies, GeneralDataAndClassData)
{
    Core("Y1GRDYDA", 37, {{"PRJ_ID"}})->GetDescription()->SetIsClassData(true);
    Core("CLASSX", 37, {{"PRJ_ID"}})->GetDescription()->SetIsClassData(true);
    // CLASSX stands before Y1GRDYDA on purpose: a copy that stopped at the table it cannot make
    // would not reach the second one.
    Type("SRC", {"LOC", "CLASSX", "Y1GRDYDA"});
    Type("DST", {"LOC", "Y1GRDYDA"});
    auto source = NewObject("SRC");
    source->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Copied"), false, true);
    // Written by position into the record and read back by name from the destination, which tests
    // the separate pass for QUARVOGUID.
    source->GENDATA_FindRecord(QStringLiteral("LOC"))->SetValue(6, QStringLiteral("{G}"));
    source->TABLES_TableNeeded(QStringLiteral("CLASSX"));
    source->TABLES_TableNeeded(QStringLiteral("Y1GRDYDA"));

    auto destination = NewObject("DST");
    destination->TABLES_AssignGENDATA(*source);
    EXPECT_EQ(destination->GENDATA_GetLongName(), QStringLiteral("Copied"));
    EXPECT_EQ(destination->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), QStringLiteral("{G}"));
    // CLASSX cannot be made in DST: it is skipped, and the next class table is still copied.
    QStringList skipped;
    destination->TABLES_AssignClassData(*source, &skipped);
    EXPECT_EQ(skipped, QStringList{QStringLiteral("CLASSX")});
    const TYClass_Table* dynamic = destination->TABLES_FindTable(QStringLiteral("Y1GRDYDA"));
    ASSERT_NE(dynamic, nullptr);
    EXPECT_FALSE(dynamic->EmptyTableClassData());
}

TEST_F(ObjectCopies, ReplaceWithoutDictionaryChangesTheFirstOccurrence)
{
    auto object = NewObject("BOH");
    const TYClass_TableStructure* layers = object->TABLES_FindDataStructure(QStringLiteral("LAY"));
    QString result;
    // The content holds GS twice; only the first may change, as this field has no dictionary yet.
    EXPECT_TRUE(object->TABLES_ReplaceCodes(*layers, 3, result, QStringLiteral("MS"), QStringLiteral("GS"),
                                            QStringLiteral("GS,fS,GS")));
    EXPECT_EQ(result, QStringLiteral("MS,fS,GS"));
    EXPECT_FALSE(object->TABLES_ReplaceCodes(*layers, 3, result, QStringLiteral("MS"), QStringLiteral("X"),
                                             QStringLiteral("GS")));
    // The call before left "GS" in the result, so the check for an empty string shows that an
    // empty search clears it.
    EXPECT_FALSE(object->TABLES_ReplaceCodes(*layers, 3, result, QStringLiteral("MS"), QString(),
                                             QStringLiteral("GS")));
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(ObjectCopies, ReplaceACodeKeepsTheOtherCodesDelimitersAndNumbers)
{
    auto dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dictionary->Description()->SetDescriptor(QStringLiteral("BODEN"));
    // Two different delimiters, so the test can tell whether each one is put back in its own
    // place.
    dictionary->Description()->SetDelimiters(QStringLiteral(",;"));
    for (const char* code : {"GS", "MS", "fS"})
        dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>()->SetCode(
            QString::fromLatin1(code));
    dictionary->REFRESH_CodesRuntimes();
    TDictionaryListLookup lookup;
    lookup.Add(dictionary.get());
    // Held until the end of the test because TABLES_ReplaceCodes asks the registration for the
    // dictionary while it runs. The dictionary and the lookup are declared earlier and so are
    // destroyed after it.
    const auto installed = InstallQuarvoDictionaryRegistration(lookup);
    Defs->FindDefinitionsCoreStructure(QStringLiteral("LAY"))
        ->GetFieldDefs()
        ->Field(3)
        ->SetField_Dic(QStringLiteral("BODEN"));
    auto object = NewObject("BOH");
    const TYClass_TableStructure* layers = object->TABLES_FindDataStructure(QStringLiteral("LAY"));
    QString result;
    // Both GS change here, in contrast to the test without dictionary, while the quoted note and
    // the semicolon stay.
    EXPECT_TRUE(object->TABLES_ReplaceCodes(*layers, 3, result, QStringLiteral("MS"), QStringLiteral("GS"),
                                            QStringLiteral("GS,fS;'note',GS")));
    EXPECT_EQ(result, QStringLiteral("MS,fS;'note',MS"));
    // Deleting a plain text takes its delimiter with it.
    EXPECT_TRUE(object->TABLES_ReplaceCodes(*layers, 3, result, QString(), QStringLiteral("'note'"),
                                            QStringLiteral("GS,'note',fS")));
    EXPECT_EQ(result, QStringLiteral("GS,fS"));
}

}  // namespace
