/*
 * Runs a list of table field definitions through its main jobs: lookup, numbering, deriving
 * history and project structures, comparing with an expected structure, exchange with physical
 * table definitions, choice lists, bulk edits, units and streaming. The cases build small lists in
 * memory and check them by field name, counter or error text, using the helpers of one fixture.
 * Within a case the steps build on each other: a field changed for one check is still changed at
 * the next unless it is set back, so inserting or reordering steps can shift later indices and
 * numbers.
 */
#include "data/tables/TYClass_FieldDefs.h"

#include "core/EQuarvoError.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

// Shared helpers that turn a list into plain strings and numbers, so that a failed expectation
// prints the whole content instead of a pointer.
class FieldDefsTest : public TablesFixture {
protected:
    // Builds a list of text fields of length 10 in the given order, so the position in the braces
    // is the field index used later. The caller holds the list through the returned pointer; a
    // temporary passed on with get() lives only until the end of that statement.
    QuarvoPtr<TYClass_FieldDefs> List(std::initializer_list<const char*> Names)
    {
        QuarvoPtr<TYClass_FieldDefs> l = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        for (const char* n : Names)
            l->AddTextFieldDef(QString::fromLatin1(n), 10);
        return l;
    }
    static QStringList Names(const TYClass_FieldDefs& l)
    {
        QStringList names;
        l.GetDescriptorList(names);
        return names;
    }
    // Reads the stored counters in list order. They are separate from the position: a field keeps
    // its counter until something renumbers the list.
    static QList<int> Counters(const TYClass_FieldDefs& l)
    {
        QList<int> c;
        for (int i = 0; i < l.Count(); ++i)
            c << l.Field(i)->Field_Cnt();
        return c;
    }
    // Turns the outcome of a comparison into text: empty when it passes, otherwise the error
    // number, a colon and the messages joined by a bar. Only EQuarvoError is caught, so another
    // kind of exception still fails the test. UpTo limits how many columns are compared, and 0
    // stands for all expected ones.
    static QString CompareError(const TYClass_FieldDefs& Mine, const TYClass_FieldDefs& Expected, int UpTo)
    {
        try {
            Mine.CompareFieldDefs(&Expected, UpTo);
        } catch (const EQuarvoError& e) {
            return QString::number(e.GDError()) + QStringLiteral(": ") + e.Errors().join(QLatin1Char('|'));
        }
        return QString();
    }
};

TEST_F(FieldDefsTest, LookupsByNameParamAndLongName)
{
    // The same column name appears plain, with a colon prefix and with a dot prefix, and the memo
    // names have a gap at 3, so the lookups below have near misses to tell apart.
    auto l = List({"DEPTH", "LAYER:DEPTH", "LAYER.GDEPTH", "MEMO1", "MEMO2", "MEMO4", "MEMO"});
    l->Field(0)->SetParam_ID(7);
    l->Field(3)->SetField_Len(254);
    l->Field(4)->SetField_Len(254);
    l->Field(5)->SetField_Len(100);
    l->Field(6)->SetField_Len(30);
    l->Field(1)->SetField_Long(QStringLiteral("Depth [m]"));
    l->Field(2)->SetStoredLongName(QStringLiteral("old"));
    EXPECT_EQ(l->FindFieldIndex(QStringLiteral("depth")), 0);
    EXPECT_EQ(l->FindTableFieldIndex(QStringLiteral("DEPTH")), 0);
    // Field 1 has this name apart from case, yet the expected answer is -1, whereas the unprefixed
    // DEPTH is found at 0.
    EXPECT_EQ(l->FindTableFieldIndex(QStringLiteral("layer:depth")), -1);
    // The part after the prefix is enough here: GDEPTH finds LAYER.GDEPTH at index 2.
    EXPECT_EQ(l->FindAnyFieldIndex(QStringLiteral("GDEPTH")), 2);
    EXPECT_EQ(l->FindAnyFieldIndex(QStringLiteral("NOWHERE")), -1);
    EXPECT_EQ(l->FindFieldDefByParamId(7), l->Field(0));
    EXPECT_EQ(l->FindFieldDefLong(QStringLiteral("old")), l->Field(2));
    // The unit in brackets does not take part in the match, so a search with [ft] finds the field
    // stored with [m]. The next check shows that an extra space before the bracket does not matter
    // either.
    EXPECT_EQ(l->FindFieldLongDynUnits(QStringLiteral("Depth [ft]")), l->Field(1));
    EXPECT_EQ(l->FindFieldLongDynUnits(QStringLiteral("Depth  [ft]")), l->Field(1));
    EXPECT_EQ(l->FindFieldLongDynUnits(QStringLiteral("Height [m]")), nullptr);
    EXPECT_TRUE(l->HasField(QStringList{"X", "DEPTH"}));
    EXPECT_FALSE(l->HasField(QStringList{"X", "Y"}));
    EXPECT_TRUE(l->HasField(quarft_Text));
    EXPECT_FALSE(l->HasField(quarft_Double));
    // The numbered parts add up across the gap: MEMO1, MEMO2 and MEMO4 give 254 + 254 + 100 = 608.
    // The unnumbered MEMO with its 30 is not part of that sum and is measured alone in the next
    // check.
    EXPECT_EQ(l->JoinedMemoLength(QStringLiteral("MEMO1")), 608);
    EXPECT_EQ(l->JoinedMemoLength(QStringLiteral("MEMO")), 30);
    EXPECT_EQ(l->JoinedMemoLength(QStringLiteral("NOTHERE")), 0);
    EXPECT_EQ(l->JoinedMemoLength(QString()), 0);
    // An index past the end gives an empty name instead of an exception, and the next check gets 2
    // decimals for index -1.
    EXPECT_EQ(l->GetFieldName(99), QString());
    EXPECT_EQ(l->GetNumericDisplayDecimals(-1, FieldUnitSystemUnit, QString()), 2);
    EXPECT_EQ(l->CheckMaxField(3), 3);
    EXPECT_EQ(l->CheckMaxField(6), 6);
    // A negative limit means up to the last field: with seven fields that is index 6. Limits
    // inside the list come back unchanged.
    EXPECT_EQ(l->CheckMaxField(-1), 6);
    EXPECT_EQ(l->FindDepthFieldIndex(), 0);
    QStringList tables;
    l->GetTableNames(tables);
    // Two fields carry the prefix LAYER, but the table is expected once.
    EXPECT_EQ(tables, QStringList{"LAYER"});
    // The first 18 characters cover exactly two entries: DEPTH with its comma is 6 and LAYER:DEPTH
    // with its comma is 12.
    EXPECT_EQ(l->GetSQLFieldList(QString()).left(18), QStringLiteral("DEPTH,LAYER:DEPTH,"));
    EXPECT_TRUE(l->GetSQLFieldList(QStringLiteral("T")).startsWith(QStringLiteral("T.DEPTH,T.LAYER:DEPTH")));
}

TEST_F(FieldDefsTest, CountersAndGroups)
{
    auto l = List({"A", "B", "C", "D"});
    // Freshly added fields have no valid numbering yet; the highest counter is 0 until
    // RenumberFieldCnt assigns 1 to 4.
    EXPECT_FALSE(l->FldCntOK());
    EXPECT_EQ(l->GetHighestFieldCnt(), 0);
    l->RenumberFieldCnt();
    EXPECT_TRUE(l->FldCntOK());
    EXPECT_EQ(l->GetHighestFieldCnt(), 4);
    const char* groups[] = {"A", "A", "B", "A"};
    for (int i = 0; i < 4; ++i)
        l->Field(i)->SetField_Grp(QString::fromLatin1(groups[i]));
    l->RenumberFldCntStructureGroups();
    // Counting restarts whenever the group differs from that of the field before. The last A
    // follows a B, so it gets 1 and does not continue the first run with 3.
    EXPECT_EQ(Counters(*l), (QList<int>{1, 2, 1, 1}));
    // An empty list answers -1, which keeps it distinct from a list whose counters are all 0.
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_FieldDefs>()->GetHighestFieldCnt(), -1);
}

TEST_F(FieldDefsTest, HistoryAndProjectFields)
{
    auto source = List({"A", "B", "C"});
    source->Field(1)->SetHasUniqueIndex(true);
    auto history = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // Four history columns go in front and the source fields follow, with the counters running
    // through from 1 to 7. Source index 1 therefore becomes history index 5, which the index check
    // below relies on.
    history->PrepareForHistory(source.get());
    EXPECT_EQ(Names(*history), (QStringList{"HISID", "HISDATE", "HISTIME", "DB_USER", "A", "B", "C"}));
    EXPECT_EQ(Counters(*history), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(history->Field(0)->Field_Opt(), 3u);
    EXPECT_EQ(history->Field(0)->FieldTypeType(), quarft_Int);
    EXPECT_EQ(history->Field(1)->Field_Type(), QStringLiteral("D"));
    EXPECT_EQ(history->Field(1)->Field_Len(), 8);
    EXPECT_EQ(history->Field(3)->Field_Len(), 30);
    EXPECT_EQ(history->Field(0)->Field_Long(), QStringLiteral("History: ID"));
    EXPECT_EQ(history->Field(2)->Field_Long(), QStringLiteral("History: Sample time"));
    // The unique index is dropped from the history field only. The source keeps its own, which
    // shows that the fields were copied and not shared.
    EXPECT_FALSE(history->Field(5)->HasUniqueIndex());
    EXPECT_TRUE(source->Field(1)->HasUniqueIndex());

    source->AddFieldPrjID();
    // Adding the project field a second time must change nothing: PRJ_ID stays a single first
    // column and the counters still run from 1 to 4.
    source->AddFieldPrjID();
    EXPECT_EQ(Names(*source), (QStringList{"PRJ_ID", "A", "B", "C"}));
    EXPECT_EQ(Counters(*source), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(source->Field(0)->HasIndex());
    EXPECT_EQ(source->Field(0)->Field_Len(), 6);
    EXPECT_EQ(source->Field(0)->Field_Long(), QStringLiteral("Quarvo Project ID"));
    source->RemoveFieldPrjID();
    EXPECT_EQ(Names(*source), (QStringList{"A", "B", "C"}));
    // Removal expects the field to be there; on an empty list it throws, so callers have to check
    // first.
    EXPECT_THROW(TY_Quarvo::CreateRoot<TYClass_FieldDefs>()->RemoveFieldPrjID(), EArgumentOutOfRange);

    EXPECT_FALSE(source->HasExtendPrMgr_ZarviE());
    source->ExtendPrMgr_ZarviE();
    EXPECT_TRUE(source->HasExtendPrMgr_ZarviE());
    // The three remaining fields plus seven added ones make 10.
    EXPECT_EQ(source->Count(), 10);
    EXPECT_EQ(source->FindFieldDef(QStringLiteral("PRJ_TITLE"))->Field_Len(), 254);
}

TEST_F(FieldDefsTest, CompareWithAnExpectedStructure)
{
    auto expected = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    expected->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    expected->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    expected->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 20, 4);
    expected->AddField(QStringLiteral("LONG"), QStringLiteral("C"), 255, 0);
    expected->AddField(QStringLiteral("REMARK"), QStringLiteral("M"), 0, 0);
    auto table = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The last two arguments are the first and last index, both included: 0 to 3 copies four of
    // the five fields and leaves out REMARK.
    table->AppendFields(expected.get(), 0, QString(), 0, 3);
    ASSERT_EQ(table->Count(), 4);
    // With a limit of 0 all five expected columns are required, so four are too few. The limit of
    // 4 in the next check lets the same table pass.
    EXPECT_EQ(CompareError(*table, *expected, 0),
              QStringLiteral("1887: The table contains only 4 of the necessary 5 columns."));
    EXPECT_TRUE(CompareError(*table, *expected, 4).isEmpty());

    // Column names are compared without regard to case.
    table->Field(1)->SetField_Name(QStringLiteral("name"));
    EXPECT_TRUE(CompareError(*table, *expected, 4).isEmpty());
    table->Field(1)->SetField_Name(QStringLiteral("TITLE"));
    // The message counts columns from 1, so the field at index 1 is reported as column 2.
    EXPECT_EQ(CompareError(*table, *expected, 2),
              QStringLiteral("1888: Column 2 with the name NAME not found. (found: TITLE)"));
    table->Field(1)->SetField_Name(QStringLiteral("NAME"));
    table->Field(2)->SetField_Type(QStringLiteral("C"));
    EXPECT_EQ(CompareError(*table, *expected, 3),
              QStringLiteral("1916: The data type for field VALUE is not N."));
    // The type has to be put back first, otherwise the comparison would stop at the type error and
    // never reach the dimension.
    table->Field(2)->SetField_Type(QStringLiteral("N"));
    table->Field(2)->SetField_Dec(2);
    // Two decimals are fewer than the expected four, so the field is too narrow although its
    // length of 20 fits.
    EXPECT_EQ(CompareError(*table, *expected, 3),
              QStringLiteral("1917: The field dimension VALUE must be 20,4."));
    // Wider than expected is fine.
    table->Field(2)->SetField_Dec(6);
    EXPECT_TRUE(CompareError(*table, *expected, 4).isEmpty());
    // Positions beyond the expected structure are not compared (and not read).
    table->AppendFields(expected.get(), 4, QString(), 0, 4);
    // REMARK completed the five expected columns, and these two bring the table to seven. A limit
    // of 7 passes because the table is long enough and only the first five have a counterpart; a
    // limit of 8 already fails on the count.
    table->AddTextFieldDef(QStringLiteral("EXTRA1"), 10);
    table->AddTextFieldDef(QStringLiteral("EXTRA2"), 10);
    EXPECT_TRUE(CompareError(*table, *expected, 7).isEmpty());
    EXPECT_EQ(CompareError(*table, *expected, 8),
              QStringLiteral("1887: The table contains only 7 of the necessary 8 columns."));
}

TEST_F(FieldDefsTest, PhysicalTableDefinitionsInBothDirections)
{
    TYDO_DF_TabDef physical;
    // The last two arguments come back further down as the physical data type and the physical
    // index, for example 24 and 1 for LONG.
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("LOCID"), quarft_Int, 10, 0, 3, 0));
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("LONG"), quarft_Text, 255, 0, 24, 1));
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("VALUE"), quarft_Double, 20, 0, 6, 2));
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("SHORT"), quarft_Text, 12, 0, 24, 3));

    // The structure knows two columns; the other two are appended from the table.
    auto l = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    l->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    l->AddField(QStringLiteral("LONG"), QStringLiteral("C"), 255, 0);
    l->GetPhysDataTypesFromDFTabDef(physical);
    // A physical text column of 255 stays 255 and compares equal to its definition.
    EXPECT_EQ(l->Field(1)->Field_Len(), 255);
    EXPECT_EQ(l->Field(1)->PhysicalDataType(), 24);
    EXPECT_EQ(l->Field(1)->PhysicalIndex(), 1);
    // Columns the structure already knows are not added again: two known and two new fields give
    // 4. The new ones continue the counters, so SHORT at index 3 gets 4.
    l->AppendFieldsFromDFTabDef(physical);
    ASSERT_EQ(l->Count(), 4);
    EXPECT_EQ(l->Field(2)->FieldTypeType(), quarft_Double);
    EXPECT_TRUE(l->Field(2)->MesParamNegativeAllowed());
    EXPECT_EQ(l->Field(3)->Field_Len(), 12);
    EXPECT_EQ(l->Field(3)->Field_Cnt(), 4);
    EXPECT_EQ(l->Field(3)->PhysicalIndex(), 3);
    auto expected = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    expected->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    expected->AddField(QStringLiteral("LONG"), QStringLiteral("C"), 255, 0);
    // The limit 0 covers the expected columns only; the two appended ones do not disturb the
    // comparison.
    EXPECT_TRUE(CompareError(*l, *expected, 0).isEmpty());

    l->Field(0)->SetField_Opt(5);
    TYDO_DF_TabDef back;
    // A leftover entry proves that the assignment replaces the content: the count afterwards is 4,
    // not 5, and LOCID comes first.
    back.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("OLD"), quarft_Memo, 0, 0, 0, 9));
    l->AssignToDFTabDef(back);
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back.At(0)->FldName, QStringLiteral("LOCID"));
    EXPECT_EQ(back.At(0)->FldOpt, 5u);
    EXPECT_EQ(back.At(0)->FldType, quarft_Int);
    EXPECT_EQ(back.At(1)->FldLen, 255);
    EXPECT_EQ(back.At(2)->FldBDETyp, 6);
    EXPECT_EQ(back.At(3)->PhysIndex, 3);

    // The interface of the database layer.
    IQuarvoFieldDefs* intf = l.get();
    // Of the three numbers it is the last, 40, that becomes the field length. The new field also
    // gets the next counter, 5.
    IQuarvoFieldDef* added = intf->AddField_Intf(QStringLiteral("TXT"), quarft_Text, 4, 24, 40);
    EXPECT_EQ(intf->Count(), 5);
    EXPECT_EQ(added->GetFieldLen_Intf(), 40);
    EXPECT_EQ(l->Field(4)->Field_Cnt(), 5);
    IQuarvoFieldDef* field = nullptr;
    EXPECT_TRUE(intf->GetFieldDef_Intf(4, field));
    EXPECT_EQ(field->GetFieldName_Intf(), QStringLiteral("TXT"));
    // On failure the out parameter is reset as well: it still held the TXT field from the call
    // before and must now be null.
    EXPECT_FALSE(intf->GetFieldDef_Intf(5, field));
    EXPECT_EQ(field, nullptr);
}

TEST_F(FieldDefsTest, FieldNameListsForChoices)
{
    auto l = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    l->AddDoubleFieldDef(QStringLiteral("DEPTH"), QStringLiteral("Depth"));
    // NAME is the only field with a dictionary and RO the only read-only one, so each filter below
    // has exactly one field to keep or drop.
    l->AddTextFieldDef(QStringLiteral("NAME"), 20, QStringLiteral("Name"))->SetField_Dic(QStringLiteral("D"));
    l->AddTextFieldDef(QStringLiteral("RO"), 20, QStringLiteral("Read only"))->SetIsReadOnly(true);
    // Collects the display texts for one combination of options over the whole list; -1 leaves
    // both index limits open.
    auto texts = [&](TLTO_BuildFieldListOptions options, const QString& prefix) {
        TQuarvoTextList list;
        l->GetFieldNamesExt(list, options, -1, -1, prefix);
        QStringList out;
        for (const auto& item : list)
            out << item.Text;
        return out;
    };
    EXPECT_EQ(texts(BuildFieldListOption(lbtvo_FieldNames), QStringLiteral("LAYER")),
              (QStringList{"LAYER.DEPTH", "LAYER.NAME", "LAYER.RO"}));
    EXPECT_EQ(texts(lbtvo_FieldNames | lbtvo_PrefixDelCharDD, QStringLiteral("LAYER")),
              (QStringList{"LAYER:DEPTH", "LAYER:NAME", "LAYER:RO"}));
    EXPECT_EQ(texts(lbtvo_FieldNames | lbtvo_FieldNamesDollar, QString()),
              (QStringList{"$DEPTH$", "$NAME$", "$RO$"}));
    // Without options an entry shows the long name followed by the prefixed field name in
    // brackets.
    EXPECT_EQ(texts(0, QStringLiteral("LAYER")),
              (QStringList{"Depth[LAYER.DEPTH]", "Name[LAYER.NAME]", "Read only[LAYER.RO]"}));
    EXPECT_EQ(texts(BuildFieldListOption(lbtvo_FieldLongOnly), QString()),
              (QStringList{"Depth", "Name", "Read only"}));
    EXPECT_EQ(texts(BuildFieldListOption(lbtvo_NumberFieldsOnly), QString()), QStringList{"Depth[DEPTH]"});
    EXPECT_EQ(texts(BuildFieldListOption(lbtvo_DictionaryFieldsOnly), QString()), QStringList{"Name[NAME]"});
    // Options combine: the text filter leaves NAME and RO, and the read-only filter then removes
    // RO.
    EXPECT_EQ(texts(lbtvo_TextFieldsOnly | lbtvo_WithoutReadOnlyField, QString()), QStringList{"Name[NAME]"});
    TQuarvoTextList list;
    // Starting at index 1 skips DEPTH and leaves two entries, whose objects are the field
    // definitions themselves.
    l->GetFieldNamesExt(list, BuildFieldListOption(lbtvo_FieldNames), 1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Object, l->Field(1));

    auto nodes = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    // The variant for tree nodes takes the image index, here 7, before the limits. Without a
    // delimiter the prefix is joined directly to the name, giving L_DEPTH.
    l->GetFieldNamesExt(nodes.get(), BuildFieldListOption(lbtvo_PrefixDelCharNone), 7, -1, 0,
                        QStringLiteral("L_"));
    ASSERT_EQ(nodes->Count(), 3);
    auto* first = nodes->At<TYClass_TreeNodeData>(0);
    EXPECT_EQ(first->GetName(), QStringLiteral("Depth"));
    EXPECT_EQ(first->GetDescriptor(), QStringLiteral("L_DEPTH"));
    EXPECT_EQ(first->GetNodeImageIndex(), 7);
    EXPECT_EQ(first->FieldDef(), l->Field(0));
}

TEST_F(FieldDefsTest, RemovingAndSplitting)
{
    auto l = List({"A", "B", "C", "D", "E"});
    l->Field(1)->SetField_Prp(QStringLiteral("KEEP=1"));
    l->Field(3)->SetField_Prp(QStringLiteral("KEEP=2"));
    auto notSelected = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // Names are matched without regard to case. Splitting only fills the second list; the first
    // still has all five fields, as the property lookup below finds B and D in it.
    l->Split({QStringLiteral("a"), QStringLiteral("C")}, notSelected.get());
    EXPECT_EQ(Names(*notSelected), (QStringList{"B", "D", "E"}));
    QStringList byProperty;
    l->GetFieldNamesByProperty(byProperty, QStringLiteral("KEEP"));
    EXPECT_EQ(byProperty, (QStringList{"B,1", "D,2"}));
    // The numbers are positions in the list; the missing 2 removes C.
    l->DeleteByNotInIDList({0, 1, 3, 4});
    EXPECT_EQ(Names(*l), (QStringList{"A", "B", "D", "E"}));
    l->DeleteByNotInFieldList({QStringLiteral("b"), QStringLiteral("D"), QStringLiteral("E")});
    EXPECT_EQ(Names(*l), (QStringList{"B", "D", "E"}));
    l->DeleteByMissingProperty(QStringLiteral("KEEP"));
    EXPECT_EQ(Names(*l), (QStringList{"B", "D"}));
    l->DeleteByNotInFieldDefs(List({"D"}).get());
    EXPECT_EQ(Names(*l), QStringList{"D"});
    // A StateIndex of -1 marks the field as unselected, so the next call empties the list.
    l->Field(0)->StateIndex = -1;
    l->MES_RemoveUnselected();
    EXPECT_EQ(l->Count(), 0);

    auto reserved = List({"SELECT", "DEPTH", "LOCID", "VALUE"});
    auto found = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    reserved->GetFieldsWithReservedName(found.get());
    EXPECT_EQ(Names(*found), (QStringList{"SELECT", "VALUE"}));
}

TEST_F(FieldDefsTest, BulkChanges)
{
    auto l = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    l->AddField(QStringLiteral("T.A"), QStringLiteral("C"), 10, 0);
    l->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
    l->AddField(QStringLiteral("N"), QStringLiteral("N"), 10, 0)->SetField_Dic(QStringLiteral("old"));
    l->RenameDotFieldNames();
    EXPECT_EQ(l->GetFieldName(0), QStringLiteral("T:A"));
    l->MES_ChangeSMPDateField(true);
    EXPECT_EQ(l->Field(1)->FieldTypeType(), quarft_TimeStamp);
    l->SetDateFieldDefToString();
    EXPECT_EQ(l->Field(1)->Field_Type(), QStringLiteral("C"));
    // The old descriptor must match in case: OLD leaves the field alone, while old in the next
    // call replaces it.
    l->ChangeDictionaryItemDescriptor(QStringLiteral("OLD"), QStringLiteral("NEW"));
    EXPECT_EQ(l->Field(2)->Field_Dic(), QStringLiteral("old"));
    l->ChangeDictionaryItemDescriptor(QStringLiteral("old"), QStringLiteral("NEW"));
    EXPECT_TRUE(l->HasDictionaryDesc(QStringLiteral("NEW")));
    // The flag reaches the number field but not the text field T:A.
    l->SetIsNegativeAllowedFlag(true);
    EXPECT_TRUE(l->Field(2)->MesParamNegativeAllowed());
    EXPECT_FALSE(l->Field(0)->MesParamNegativeAllowed());
    l->Field(1)->SetParam_ID(5);
    quint32 counter = l->PARAMID_GetHighest();
    // Fields without an id are numbered in list order after the highest one in use. With 5 on
    // field 1, field 0 gets 6 and field 2 gets 7, and the counter is handed back as 7.
    l->PARAMID_Actualize(counter);
    EXPECT_EQ(l->Field(0)->Param_ID(), 6u);
    EXPECT_EQ(l->Field(2)->Param_ID(), 7u);
    EXPECT_EQ(counter, 7u);
    l->MES_ResetValueCount();
    EXPECT_TRUE(l->MES_WithoutValueCount(nullptr));
    for (int i = 0; i < l->Count(); ++i)
        l->Field(i)->SetValueCount(i == 2 ? -1 : 3);
    // Only field 2 has no value count. Restricted to T:A, which has 3, the answer is false; with
    // nullptr the whole list is examined and field 2 makes it true.
    EXPECT_FALSE(l->MES_WithoutValueCount(List({"T:A"}).get()));
    EXPECT_TRUE(l->MES_WithoutValueCount(nullptr));
    l->AddFieldNamePrefix(QStringLiteral("X_"));
    EXPECT_EQ(l->GetFieldName(2), QStringLiteral("X_N"));
    l->SetFldLongFromFldName();
    EXPECT_EQ(l->GetFieldLongName(2), QStringLiteral("X_N"));
}

TEST_F(FieldDefsTest, DictionariesAndUnitsOfTheList)
{
    // The dictionaries and the unit catalogue have to be in place before the list is asked about
    // them, and stay alive for the rest of the case.
    FakeDictionaryRegistration dictionaries;
    dictionaries.Add(QStringLiteral("SOIL")).Recode = true;
    dictionaries.Add(QStringLiteral("ROCK"));
    ScopedUnitCatalogue catalogue;
    auto l = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    l->AddTextFieldDef(QStringLiteral("A"), 10)->SetField_Dic(QStringLiteral("ROCK"));
    l->AddTextFieldDef(QStringLiteral("B"), 10)->SetField_Dic(QStringLiteral("ROCK"));
    l->AddDoubleFieldDef(QStringLiteral("DEPTH"), QStringLiteral("Depth"))
        ->SetField_Unit(QStringLiteral("m"));
    l->AddDoubleFieldDef(QStringLiteral("ODD"))->SetField_Unit(QStringLiteral("furlong"));
    QStringList descriptors;
    // The result counts the fields that use a dictionary, while the descriptors name each
    // dictionary once: two fields, one entry ROCK.
    EXPECT_EQ(l->GetDictionaryList(&descriptors), 2);
    EXPECT_EQ(descriptors, QStringList{"ROCK"});
    EXPECT_FALSE(l->HasRecodeDictionaries());
    l->Field(1)->SetField_Dic(QStringLiteral("soil"));
    EXPECT_TRUE(l->HasRecodeDictionaries());
    EXPECT_TRUE(l->HasFieldUnitConvert());
    QStringList protocol;
    EXPECT_EQ(l->DetectUnknownUnitSymbols(protocol), 1);
    EXPECT_EQ(protocol, QStringList{"ODD: furlong"});

    l->Internal_AddDisplayUnitsToMeter();
    EXPECT_TRUE(l->HasUnitSystem(USCustomaryUnitSystemGUID));
    // The copy needs the US customary units added just before. It makes the metric view show ft,
    // and once that view is removed the symbol falls back to the field's own m.
    l->CopyUnitSystem(USCustomaryUnitSystemGUID, MetricUnitSystemGUID);
    EXPECT_EQ(l->Field(2)->GetUnitSymbol(FieldUnitSystemUnit, MetricUnitSystemGUID), QStringLiteral("ft"));
    l->RemoveUnitSystem(MetricUnitSystemGUID);
    EXPECT_EQ(l->Field(2)->GetUnitSymbol(FieldUnitSystemUnit, MetricUnitSystemGUID), QStringLiteral("m"));
    // Ready for the comparison with the database: no views, one long name, no negative flag.
    l->Field(2)->SetStoredLongName(QStringLiteral("old"));
    l->Field(2)->Field_LongLocalizeStrings()->SetString(ystr_english, QStringLiteral("Depth (en)"));
    l->PrepareForDBCompare();
    EXPECT_FALSE(l->HasUnitSystem(USCustomaryUnitSystemGUID));
    EXPECT_EQ(l->Field(2)->Field_LongLocalizeStrings()->Count(), 1);
    EXPECT_TRUE(l->Field(2)->StoredLongName().isEmpty());
    EXPECT_FALSE(l->Field(2)->MesParamNegativeAllowed());
}

TEST_F(FieldDefsTest, ListSurvivesTheStreamInOrder)
{
    auto l = List({"B", "A", "C"});
    l->Field(2)->SetField_Long(QStringLiteral("Third"));
    auto copy = StreamCopy(*l);
    EXPECT_EQ(Names(*copy), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(copy->GetFieldLongName(2), QStringLiteral("Third"));
    // Fields read from the stream must belong to the new list, not to the one that was written.
    EXPECT_EQ(copy->Field(0)->ParentQuarvo, copy.get());
    EXPECT_EQ(copy->GetUserClassName(), QStringLiteral("Data fields"));
    EXPECT_TRUE(copy->HasSameFields(l.get()));
    // The field is found without regard to case, and one changed name is enough to make the lists
    // differ.
    l->RenameField(QStringLiteral("a"), QStringLiteral("Z"));
    EXPECT_FALSE(copy->HasSameFields(l.get()));
}

}  // namespace
