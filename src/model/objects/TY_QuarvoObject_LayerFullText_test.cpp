/*
 * Checks layer tables written as text and read back, on a plain table and on one with components.
 * The fixture builds both structures and an object that uses them; the tests fill rows or pass
 * lines, then compare the text, the stored values and the record states. Where component lines are
 * read, the writer is called first, since it fills the two layouts the reader depends on. The
 * remaining tests cover the SEP form, unreadable input and the order in which reasons against the
 * editor are reported.
 */
#include "model/objects/LayersTestSupport.h"

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

// Plain and Components point into the definitions held by Object and are valid only as long as it
// lives. A change made through them is seen by the object's own methods.
class LayerFullText : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        Plain = LayerStructure("LAY", 2, false,
                               {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO"}, {"FARBE"}});
        // Two decimals here and one for the component table below, so the expected texts show that
        // the decimals come from the field: "1,50" there, "4.0" here.
        Field(*Plain, "DEPTH")->SetField_Dec(2);
        Field(*Plain, "DEPTH")->SetField_Fmt(QStringLiteral("10.2"));
        // "DEPTHFROM" stands directly before "DEPTHTO", which lets a component line begin with a
        // range such as "0.0-1.0". "INTGRUPPE" is last, so only "PETRO" follows the depth in the
        // text.
        Components = LayerStructure("S3SCHDAT", 2, true,
                                    {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LAYERID", "N", 10},
                                     {"LAYERCNTR", "N", 10}, {"DEPTHFROM", "N", 10}, {"DEPTHTO", "N", 10},
                                     {"PETRO"}, {"INTGRUPPE"}});
        for (const char* f : {"DEPTHFROM", "DEPTHTO"}) {
            Field(*Components, f)->SetField_Dec(1);
            Field(*Components, f)->SetField_Fmt(QStringLiteral("10.1"));
        }
        Type("BOR", {"LOC", "LAY", "S3SCHDAT"});
        Object = NewObject("BOR");
        // The object works on its own copy of the definitions.
        Plain = Object->TABLES_FindDataStructure(QStringLiteral("LAY"));
        Components = Object->TABLES_FindDataStructure(QStringLiteral("S3SCHDAT"));
    }
    TYClass_TableStructure* Plain = nullptr;
    TYClass_TableStructure* Components = nullptr;
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

// Writes three rows, then reads four lines and after that two, so that changing, appending and
// deleting rows are all covered.
TEST_F(LayerFullText, LinesOfAPlainTableAndTheirWayBack)
{
    TYClass_Table* t = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*t, {{"DEPTH", "1.5"}, {"PETRO", "G"}, {"FARBE", "braun"}});
    Row(*t, {{"DEPTH", "2.25"}});
    Row(*t, {{"DEPTH", "3"}, {"FARBE", "grau"}});
    QStringList lines;
    QList<TYClass_Record*> records;
    // Starts as true so that the check below proves the call has reset it.
    bool components = true;
    Object->LAYERS_CreateFullTextEditor(QStringLiteral("LAY"), lines, records, QLatin1Char(','), components, nullptr,
                                        nullptr);
    EXPECT_FALSE(components);
    // Numbers with the display decimals and the asked separator; no trailing "/".
    EXPECT_EQ(lines, QStringList({"1,50/G/braun", "2,25", "3,00//grau"}));
    ASSERT_EQ(records.size(), 3);
    // The records returned are the rows of the table themselves, hence the comparison of pointers.
    EXPECT_EQ(records.at(1), t->GetRecord(1));

    // Clears the marks left by filling the table; without this the first row's state would not
    // show whether the update touched it.
    t->STATE_ResetUpdateFlags(false, false);
    // The spaces in the second line must be trimmed from both parts, and the fourth line needs a
    // new row.
    Object->LAYERS_UpdateFullText(QStringLiteral("LAY"), {"1.5/G/braun", " 2.5 / S ", "3.5//gelb", "4"});
    ASSERT_EQ(t->GetRecordCount(), 4);
    EXPECT_EQ(t->GetRecord(0)->GetRecordState(), trst_read);  // 1.5 is 1,50: nothing changed
    EXPECT_EQ(Value(t->GetRecord(1), *t, "DEPTH"), "2.5");
    EXPECT_EQ(Value(t->GetRecord(1), *t, "PETRO"), "S");
    EXPECT_EQ(Value(t->GetRecord(2), *t, "FARBE"), "gelb");
    EXPECT_EQ(Value(t->GetRecord(3), *t, "DEPTH"), "4");
    // Fewer lines delete records from the end.
    Object->LAYERS_UpdateFullText(QStringLiteral("LAY"), {"1.5/G/braun", "2.5/S"});
    ASSERT_EQ(t->GetRecordCount(), 2);
    EXPECT_EQ(Value(t->GetRecord(1), *t, "FARBE"), "");
}

TEST_F(LayerFullText, ComponentLinesSetLayerIDsCountersAndRanges)
{
    QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QStringList lines;
    QList<TYClass_Record*> records;
    bool components = false;
    // The table is still empty; the call is made for the component flag and the layouts.
    Object->LAYERS_CreateFullTextEditor(QStringLiteral("S3SCHDAT"), lines, records, QLatin1Char('.'), components,
                                        main.get(), sub.get());
    EXPECT_TRUE(components);
    // The range ends before INTGRUPPE.
    EXPECT_EQ(main->GetFieldDefs()->Count(), 2);

    Object->LAYERS_UpdateFullTextComponents(QStringLiteral("S3SCHDAT"), *main, *sub,
                                            {"2.5/Sand", "  >0.0-1.0/Kies", "  >-3.0", "4/Ton", "  >x-y/Mergel"},
                                            {}, nullptr);
    const TYClass_Table* t = Object->TABLES_FindTable(QStringLiteral("S3SCHDAT"));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->GetRecordCount(), 5);
    struct TRow {
        const char *ID, *Counter, *From, *To, *Petro;
    };
    // The depths are stored in short form, "0.0-1.0" as 0 and 1. "-3.0" is a range without a
    // beginning, not a negative depth, and "x-y" leaves both depths empty while "Mergel" is still
    // read.
    const TRow expected[] = {{"0", "0", "", "2.5", "Sand"},
                             {"0", "1", "0", "1", "Kies"},
                             {"0", "2", "", "3", ""},
                             {"1", "0", "", "4", "Ton"},
                             {"1", "1", "", "", "Mergel"}};
    for (int i = 0; i < 5; ++i) {
        const TYClass_Record* r = t->GetRecord(i);
        EXPECT_EQ(Value(r, *t, "LAYERID"), expected[i].ID) << i;
        EXPECT_EQ(Value(r, *t, "LAYERCNTR"), expected[i].Counter) << i;
        EXPECT_EQ(Value(r, *t, "DEPTHFROM"), expected[i].From) << i;
        EXPECT_EQ(Value(r, *t, "DEPTHTO"), expected[i].To) << i;
        EXPECT_EQ(Value(r, *t, "PETRO"), expected[i].Petro) << i;
        // The group is not part of the text; each row gets the default of a table that belongs to
        // the object.
        EXPECT_EQ(Value(r, *t, "INTGRUPPE"), "ERST") << i;
    }
    lines.clear();
    records.clear();
    Object->LAYERS_CreateFullTextEditor(QStringLiteral("S3SCHDAT"), lines, records, QLatin1Char('.'), components,
                                        nullptr, nullptr);
    // Writing restores one decimal, so "4" returns as "4.0". The unreadable range comes back as a
    // bare "-", since both its depths are empty.
    EXPECT_EQ(lines, QStringList({"2.5/Sand", "  >0.0-1.0/Kies", "  >-3.0", "4.0/Ton", "  >-/Mergel"}));
    // Fewer lines delete records from the end.
    QList<TYClass_Record*> memo{nullptr, nullptr, nullptr};
    // Three entries meet two lines: the first two are set to the rows written, the third must
    // become null.
    Object->LAYERS_UpdateFullTextComponents(QStringLiteral("S3SCHDAT"), *main, *sub, {"2.5/Sand", "  >0.0-1.0/Kies"},
                                            {}, &memo);
    EXPECT_EQ(t->GetRecordCount(), 2);
    EXPECT_EQ(memo.at(1), t->GetRecord(1));
    EXPECT_EQ(memo.at(2), nullptr);
}

TEST_F(LayerFullText, TheSEPFormAddsItsFieldsBehindPositionsFourAndSeven)
{
    // The fields are named after their index, "F4" being index 4, so the expected text can be
    // checked against the fixed indexes of the export. Its six fields run from "DEPTH" at 2 to
    // "F7".
    TYClass_TableStructure* sep =
        LayerStructure("SEPL", 2, false,
                       {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"F3"}, {"F4"}, {"F5"}, {"F6"},
                        {"F7"}, {"F8"}, {"F9"}, {"F10"}, {"F11"}, {"F12"}, {"F13"}});
    Field(*sep, "DEPTH")->SetField_Dec(2);
    Field(*sep, "DEPTH")->SetField_Fmt(QStringLiteral("10.2"));
    Type("SEPT", {"LOC", "SEPL"});
    auto object = NewObject("SEPT");
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("SEPL"));
    // "F4" is followed by "F12" and then the quoted "F8", giving "b,z12,'q8'". "F5" and "F6" are
    // empty and leave only their slashes, and "F7" is followed by "F9", giving "c,n9".
    Row(*t, {{"DEPTH", "1.5"}, {"F3", "a"}, {"F4", "b"}, {"F7", "c"}, {"F8", "q8"}, {"F9", "n9"}, {"F12", "z12"}});
    // The last row already ends in "et", so the export must not add another.
    Row(*t, {{"DEPTH", "3"}, {"F7", "c,et"}});
    QStringList lines;
    QList<TYClass_Record*> records;
    object->LAYERS_CreateFullTextSEPExport(QStringLiteral("SEPL"), lines, records);
    // Only the last layer gets "et".
    EXPECT_EQ(lines, QStringList({"1.50/a/b,z12,'q8'///c,n9$", "3.00/////c,et$"}));
}

TEST_F(LayerFullText, UnreadableLinesGiveEmptyValuesNeverAnError)
{
    // Mixes empty lines, bare markers, half ranges, a number too large for a double, a range that
    // runs backwards and more parts than the layout has fields. The same lines go through both
    // readers, and each must produce one record per line.
    const QStringList lines = {"", ">", "  >abc-", "///", "1e400/x", ">-", "  >5-2/a/b/c/d/e/f", "x/y", "-"};
    Object->LAYERS_UpdateFullText(QStringLiteral("LAY"), lines);
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("LAY"))->GetRecordCount(), lines.size());
    QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QStringList written;
    QList<TYClass_Record*> records;
    bool components = false;
    Object->LAYERS_CreateFullTextEditor(QStringLiteral("S3SCHDAT"), written, records, QLatin1Char('.'), components,
                                        main.get(), sub.get());
    Object->LAYERS_UpdateFullTextComponents(QStringLiteral("S3SCHDAT"), *main, *sub, lines, {}, nullptr);
    const TYClass_Table* t = Object->TABLES_FindTable(QStringLiteral("S3SCHDAT"));
    ASSERT_EQ(t->GetRecordCount(), lines.size());
    // "abc-" is no range: both depths stay empty; parts beyond the layout are ignored.
    EXPECT_EQ(Value(t->GetRecord(2), *t, "DEPTHFROM"), "");
    EXPECT_EQ(Value(t->GetRecord(2), *t, "DEPTHTO"), "");
    // The component layout has two fields, the depth and "PETRO", so "a" is the last part used and
    // "b" to "f" are dropped.
    EXPECT_EQ(Value(t->GetRecord(6), *t, "PETRO"), "a");
    EXPECT_EQ(Value(t->GetRecord(7), *t, "DEPTHTO"), "");
}

// Each step adds a reason while the earlier ones remain, so the changing result also fixes which
// reason takes precedence: 3, then 4, then 6.
TEST_F(LayerFullText, ReasonsAgainstTheFullEditor)
{
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(QStringLiteral("NONE")), 1);
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 0);
    TYClass_Table* t = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*t, {{"DEPTH", "1"}, {"PETRO", "a/b"}});
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 3);
    // Takes effect because Plain is the object's own structure, not the one built in SetUp.
    Plain->GetDescription()->SetAllowDeleteRecord(false);
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 4);
    Field(*Plain, "FARBE")->SetIsReadOnly(true);
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 6);
    // Components only in the S3 layer structures.
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(QStringLiteral("S3SCHDAT")), 0);
}

}  // namespace
