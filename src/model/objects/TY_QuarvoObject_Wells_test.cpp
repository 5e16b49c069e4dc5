/*
 * Tests how an object keeps several designs of one well, and how filter pipes stay tied to their
 * filter records. Two fixtures define structures and types, then build objects from them through
 * the shared test helpers. The first stores versions in tables of types 26, 29 and 31, told apart
 * by their INTV field, and loads one into tables of types 3, 6 and 8 to be edited and written
 * back. The second works without versions and needs a global dictionary, set before a test and
 * taken away after it, to know which pipe codes are measuring points.
 */
#include "model/objects/ObjectsTestSupport.h"

#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

#include <utility>

namespace {

using namespace ObjectsTest;

// A well type with versions: titles (26), pipes (29) and filters (31), and
// the working tables they are edited in (3, 6, 8).
class WellVersions : public ObjectsFixture {
protected:
    // Structures come first, then the type that lists them by name, then the object built from
    // that type. Each step refers to the one before by name, so the order has to stay.
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        // INTV is the third field in each of the three stored structures. RowsOf relies on this
        // when it reads index 2.
        Core("WTITLE", 26,
             {{"LOCID", "N", 10}, {"RECID", "N", 10}, {"INTV", "N", 10}, {"INTVNAME"}, {"INTCNT", "N", 10}});
        Core("WPIPES", 29,
             {{"LOCID", "N", 10},
              {"RECID", "N", 10},
              {"INTV", "N", 10},
              {"ELCODE"},
              {"ELBEG", "N", 10},
              {"ELEND", "N", 10},
              {"INVID", "C", 16}});
        Core("WFILT", 31,
             {{"LOCID", "N", 10},
              {"RECID", "N", 10},
              {"INTV", "N", 10},
              {"INVID", "C", 16},
              {"INVZBEG", "N", 10},
              {"INVZEND", "N", 10}});
        // The working structures have no INTV, so the version number has to be passed again when
        // edited data goes back.
        Core("$%ABST", 3, {{"LOCID", "N", 10}, {"RECID", "N", 10}, {"INTVNAME"}, {"INTCNT", "N", 10}});
        Core("$%ABRT", 6,
             {{"LOCID", "N", 10},
              {"RECID", "N", 10},
              {"ELCODE"},
              {"ELBEG", "N", 10},
              {"ELEND", "N", 10},
              {"INVID", "C", 16}});
        Core("$%ABFI", 8,
             {{"LOCID", "N", 10},
              {"RECID", "N", 10},
              {"INVID", "C", 16},
              {"INVZBEG", "N", 10},
              {"INVZEND", "N", 10}});
        Type("WELLV", {"WTITLE", "WPIPES", "WFILT", "$%ABST", "$%ABRT", "$%ABFI"});
        Object = NewObject("WELLV");
        // Plain pointers into Object, kept for the whole test. The tests count rows through them
        // after copying, deleting and writing back versions.
        Title = Object->TABLES_TableNeeded(26);
        Pipes = Object->TABLES_TableNeeded(29);
        Filters = Object->TABLES_TableNeeded(31);
    }
    // Versions 1 .. n, each with two pipes and one filter.
    void Versions(int ACount)
    {
        // Version v gets a plain pipe from 0 to v and a filter pipe from v to 9. For v = 2 that is
        // ROHR 0 to 2 and FILT 2 to 9 with the INVID ABC1230042FIL002. Keep ACount at 9 or less:
        // version 10 would make an INVID of 17 characters for a field of 16, and a filter pipe
        // from 10 to 9.
        for (int v = 1; v <= ACount; ++v) {
            // Versions count from 1 and positions (INTCNT) from 0, so in a fresh set the position
            // is the version less one. A deletion ends this relation.
            const QByteArray n = QByteArray::number(v), c = QByteArray::number(v - 1);
            // The joined texts are temporaries that live until the end of this statement, so their
            // pointers are taken inside the call and not stored before it.
            AddRow(*Title, {nullptr, nullptr, n.constData(), ("Design " + n).constData(), c.constData()});
            AddRow(*Pipes, {nullptr, nullptr, n.constData(), "ROHR", "0", n.constData(), nullptr});
            AddRow(*Pipes, {nullptr, nullptr, n.constData(), "FILT", n.constData(), "9",
                            ("ABC1230042FIL00" + n).constData()});
            // The filter record repeats the INVID and both ends of the FILT pipe. The INVID is the
            // link between the two.
            AddRow(*Filters, {nullptr, nullptr, n.constData(), ("ABC1230042FIL00" + n).constData(),
                              n.constData(), "9"});
        }
    }
    // Counts the rows of one version by adding up comparisons, each 0 or 1. It suits only the
    // stored tables: in the working tables index 2 is another field.
    static int RowsOf(const TYClass_Table& ATable, int AVersion)
    {
        int n = 0;
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            n += ATable.GetRecord(i)->GetValueInt(2) == AVersion;
        return n;
    }

    QuarvoPtr<TYClass_QuarvoObject> Object;
    TYClass_Table* Title = nullptr;
    TYClass_Table* Pipes = nullptr;
    TYClass_Table* Filters = nullptr;
};

// A copy gets the next free version number and leaves its source as it was. Rows are counted for
// both versions, so moving the rows instead of copying them would fail here.
TEST_F(WellVersions, CopyingAVersionTakesItsPipesAndFilters)
{
    ASSERT_TRUE(Object->WELL_HasVersions());
    Versions(2);
    // The return value is the new version: with 1 and 2 present, copying 2 gives 3.
    EXPECT_EQ(Object->WELL_CopyVersion(2), 3);
    EXPECT_EQ(Title->GetRecordCount(), 3);
    EXPECT_EQ(RowsOf(*Pipes, 3), 2);
    EXPECT_EQ(RowsOf(*Filters, 3), 1);
    EXPECT_EQ(RowsOf(*Pipes, 2), 2);
    // A version that does not exist is not copied, and the answer is -1.
    EXPECT_EQ(Object->WELL_CopyVersion(7), -1);
    QStringList names;
    Object->WELL_AddVersionNames(names);
    // The copy keeps the name of its source, so only the version number in brackets tells "Design
    // 2 [2]" from "Design 2 [3]".
    EXPECT_EQ(names, (QStringList{"Design 1 [1]", "Design 2 [2]", "Design 2 [3]"}));
    EXPECT_EQ(Object->WELL_GetVersionByName(QStringLiteral("Design 1")), 1);
    // An unknown name falls back to version 1, not to an error value.
    EXPECT_EQ(Object->WELL_GetVersionByName(QStringLiteral("No such design")), 1);
}

// The return value is the version to show next, or 0 when nothing was deleted. Positions close up
// after a deletion while version numbers stay, so the two must not be mixed up.
TEST_F(WellVersions, DeletingAVersionShowsThePreviousOne)
{
    Versions(3);
    // The first version is never deleted, nor one that does not exist.
    EXPECT_EQ(Object->WELL_DeleteVersion(1), 0);
    EXPECT_EQ(Object->WELL_DeleteVersion(9), 0);
    EXPECT_EQ(Title->GetRecordCount(), 3);
    EXPECT_EQ(Object->WELL_DeleteVersion(2), 1);
    EXPECT_EQ(Title->GetRecordCount(), 2);
    EXPECT_EQ(RowsOf(*Pipes, 2), 0);
    EXPECT_EQ(RowsOf(*Filters, 2), 0);
    EXPECT_EQ(RowsOf(*Pipes, 3), 2);
    // The third design moved to position 1; its version stays 3.
    EXPECT_EQ(Title->GetRecord(1)->GetValue(QStringLiteral("INTCNT")), QStringLiteral("1"));
    // Position 1 now leads to version 3. Position 2 is past the end and gives -1.
    EXPECT_EQ(Object->WELL_GetVersionByRecordCnt(1), 3);
    EXPECT_EQ(Object->WELL_GetVersionByRecordCnt(2), -1);
    // Version 2 is already gone, so the previous one is 1: it is found among the versions left,
    // not by subtracting one.
    EXPECT_EQ(Object->WELL_DeleteVersion(3), 1);
}

// Follows one edit from the stored tables to the working tables and back. The second argument of
// WELL_UpdateDataFromVersion is the type of the working table to write back, here 6 for the pipes.
TEST_F(WellVersions, AVersionIsEditedInTheWorkingTables)
{
    Versions(2);
    Object->WELL_LoadVersion(2);
    TYClass_Table* working = Object->TABLES_FindTableByType(6);
    ASSERT_NE(working, nullptr);
    ASSERT_EQ(working->GetRecordCount(), 2);
    EXPECT_EQ(working->GetRecord(1)->GetValue(QStringLiteral("INVID")), QStringLiteral("ABC1230042FIL002"));
    // Loading must not count as editing, so no record is marked as deleted, changed or inserted
    // yet.
    EXPECT_FALSE(working->TableData()->RecordIDs_HasDelUpdIns());
    ASSERT_NE(Object->TABLES_FindTableByType(3), nullptr);
    // Pipes are loaded for one version, but the working titles list both.
    EXPECT_EQ(Object->TABLES_FindTableByType(3)->GetRecordCount(), 2);

    // Record 0 is the plain pipe of version 2, whose end goes from 2 to 5.
    working->ChangeRecordFieldData(0, working->FindFieldIndex(QStringLiteral("ELEND")), QStringLiteral("5"));
    Object->WELL_UpdateDataFromVersion(2, 6);
    // Still two rows for each version: the edited rows replace the stored ones and are not added
    // to them.
    EXPECT_EQ(RowsOf(*Pipes, 2), 2);
    EXPECT_EQ(RowsOf(*Pipes, 1), 2);
    QStringList ends;
    for (int i = 0; i < Pipes->GetRecordCount(); ++i)
        if (Pipes->GetRecord(i)->GetValueInt(2) == 2)
            ends << Pipes->GetRecord(i)->GetValue(QStringLiteral("ELEND"));
    EXPECT_TRUE(ends.contains(QStringLiteral("5")));
    EXPECT_TRUE(Pipes->TableData()->WasUpdateC);
    // Without the dictionary of ELCODE no pipe is judged: filters and INVIDs stay.
    EXPECT_EQ(Filters->GetRecordCount(), 2);
    EXPECT_EQ(working->GetRecord(1)->GetValue(QStringLiteral("INVID")), QStringLiteral("ABC1230042FIL002"));
    // The filter register's copy has no version field.
    QuarvoPtr<TYClass_Table> reg = Object->WELL_CreateFILREGTable(*Filters);
    EXPECT_EQ(reg->FindFieldIndex(QStringLiteral("INTV")), -1);
    // The copy takes the filters of both versions, one each.
    EXPECT_EQ(reg->GetRecordCount(), 2);
    EXPECT_EQ(reg->GetRecord(0)->GetValue(QStringLiteral("INVID")), QStringLiteral("ABC1230042FIL001"));
}

// Loading sorts the titles by INTCNT, and writing back must still find the right stored row for
// each.
TEST_F(WellVersions, TheWorkingTitlesFollowTheirPositions)
{
    // Stored in another order than their positions: after a deletion and a copy.
    AddRow(*Title, {nullptr, nullptr, "3", "Design 3", "2"});
    AddRow(*Title, {nullptr, nullptr, "1", "Design 1", "0"});
    AddRow(*Title, {nullptr, nullptr, "2", "Design 2", "1"});
    Object->WELL_LoadVersion(1);
    // Design 1 was added second, so its stored record ID is 2 although it comes first in the
    // working table.
    TYClass_Table* working = Object->TABLES_FindTableByType(3);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(Column(*working, working->FindFieldIndex(QStringLiteral("INTVNAME"))),
              (QStringList{"Design 1", "Design 2", "Design 3"}));
    // Each keeps the record ID of its stored row and its own version on the way back.
    EXPECT_EQ(working->GetRecord(0)->RecordID, 2);
    working->ChangeRecordFieldData(0, working->FindFieldIndex(QStringLiteral("INTVNAME")),
                                   QStringLiteral("First"));
    Object->WELL_UpdateDataFromVersion(1, 3);
    QStringList stored;
    for (int i = 0; i < Title->GetRecordCount(); ++i)
        stored << Title->GetRecord(i)->GetValue(2) + QLatin1Char('=') + Title->GetRecord(i)->GetValue(3);
    // Sorted because the test is about which name belongs to which version, not about the order of
    // the stored rows.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"1=First", "2=Design 2", "3=Design 3"}));
}

// The working title table is found by its type 3, so a name other than $%ABST must do as well.
TEST_F(WellVersions, AVersionIsPreparedOnTheWorkingTitlesWhateverTheirName)
{
    // A type whose working title table has a name a database can hold.
    Core("WNAMED", 26, {{"LOCID", "N", 10}, {"RECID", "N", 10}, {"INTV", "N", 10}, {"INTCNT", "N", 10}});
    Core("WWORKTIT", 3, {{"LOCID", "N", 10}, {"RECID", "N", 10}, {"INTCNT", "N", 10}});
    Type("WELLN", {"WNAMED", "WWORKTIT"});
    QuarvoPtr<TYClass_QuarvoObject> named = NewObject("WELLN");
    TYClass_Table* titles = named->TABLES_TableNeeded(26);
    TYClass_Table* working = named->TABLES_TableNeeded(3);
    ASSERT_TRUE(titles && working);
    AddRow(*titles, {nullptr, nullptr, "1", "0"});
    AddRow(*titles, {nullptr, nullptr, "2", "1"});
    // Starts at -1, which is no record index, so the checks below prove that the call sets it.
    int index = -1;
    EXPECT_EQ(named->CATTABS_VersionNeeded(CatT_SaveWellDesign, 2, index), working);
    EXPECT_EQ(index, 1);
    // A new version gets its title record at the next position.
    EXPECT_EQ(named->CATTABS_VersionNeeded(CatT_SaveWellDesign, 3, index), working);
    EXPECT_EQ(index, 2);
    // Version 3 had no title. Positions 0 and 1 were taken, so it gets position 2.
    ASSERT_EQ(titles->GetRecordCount(), 3);
    EXPECT_EQ(titles->GetRecord(2)->GetValue(QStringLiteral("INTV")), QStringLiteral("3"));
    EXPECT_EQ(titles->GetRecord(2)->GetValue(QStringLiteral("INTCNT")), QStringLiteral("2"));
}

// Names are compared without regard to case. KELDSEP3 and SSGROHST may exchange designs with each
// other, but not with WELLV.
TEST_F(WellVersions, WellDesignsAreSharedWithinOneGroupOfTypes)
{
    EXPECT_TRUE(Object->WELL_CanAssignData(QStringLiteral("wellv")));
    EXPECT_FALSE(Object->WELL_CanAssignData(QStringLiteral("KELDSEP3")));
    Type("KELDSEP3", {"$%ABRT"});
    Type("SSGROHST", {"$%ABRT"});
    auto sep3 = NewObject("KELDSEP3");
    EXPECT_TRUE(sep3->WELL_CanAssignData(QStringLiteral("ssgrohst")));
    EXPECT_FALSE(sep3->WELL_CanAssignData(QStringLiteral("WELLV")));
}

// A well without versions whose pipe codes come from a dictionary in which
// "FILT" is a measuring point and "ROHR" is not.
class WellMeasuringPoints : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        // The global holds a plain pointer while the fixture owns the registration, so it has to
        // be cleared again in TearDown.
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        QuarvoPtr<TYClass_Dictionary> codes = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        codes->Description()->SetDescriptor(QStringLiteral("WELLCODE"));
        for (const char* code : {"ROHR", "FILT"}) {
            auto* c = codes->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            c->SetCode(QString::fromLatin1(code));
            c->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, QByteArray(code) == "FILT");
        }
        // Runs after the codes and their options are complete and before the dictionary is handed
        // over, because codes is empty once moved.
        codes->REFRESH_CodesRuntimes();
        Registration->AddLoadedDictionary(std::move(codes));
        TYClass_TableStructure* pipes = Core("NPIPES", 6,
                                             {{"LOCID", "N", 10},
                                              {"RECID", "N", 10},
                                              {"ELCODE"},
                                              {"ELBEG", "N", 10},
                                              {"ELEND", "N", 10},
                                              {"INVID", "C", 16}},
                                             "FIL");
        // Ties the pipe code to the dictionary by name. Without this link no pipe could be judged
        // to be a measuring point.
        pipes->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("ELCODE"))
            ->SetField_Dic(QStringLiteral("WELLCODE"));
        Core("NFILT", 8,
             {{"LOCID", "N", 10},
              {"RECID", "N", 10},
              {"INVID", "C", 16},
              {"INVZBEG", "N", 10},
              {"INVZEND", "N", 10}},
             "FIL");
        Type("WELLN", {"NPIPES", "NFILT"});
    }
    // Runs before the members are destroyed, so the global does not point to a freed registration
    // afterwards.
    void TearDown() override { SetQuarvoGlobalDictionaryRegistration(nullptr); }
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
};

// KELDSEP3 stores materials as codes and SSGROHST as texts. Taking over a design translates ELMAT
// in the direction needed, and a value without a match or an empty one passes unchanged.
TEST_F(WellMeasuringPoints, TakingOverADesignConvertsTheSEP3Codes)
{
    QuarvoPtr<TYClass_Dictionary> materials = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    materials->Description()->SetDescriptor(QStringLiteral("S3ASBRM"));
    // std::pair turns the literals into plain pointers here, so both entries have the same type in
    // spite of their different lengths.
    for (const auto& [code, text] : {std::pair{"PVC", "PVC pipe"}, std::pair{"ST", "Steel"}}) {
        auto* c = materials->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        c->SetCode(QString::fromLatin1(code));
        c->SetDefaultLong(QString::fromLatin1(text));
    }
    materials->REFRESH_CodesRuntimes();
    Registration->AddLoadedDictionary(std::move(materials));
    // ELMAT is not linked to a dictionary here, so the conversion itself has to know S3ASBRM.
    Core("MPIPES", 6, {{"LOCID", "N", 10}, {"RECID", "N", 10}, {"ELCODE"}, {"ELMAT"}}, "FIL");
    Type("KELDSEP3", {"MPIPES"});
    Type("SSGROHST", {"MPIPES"});
    auto sep3 = NewObject("KELDSEP3");
    TYClass_Table* pipes = sep3->TABLES_TableNeeded(6);
    AddRow(*pipes, {nullptr, nullptr, "ROHR", "PVC"});
    AddRow(*pipes, {nullptr, nullptr, "ROHR", "XX"});  // unknown to the dictionary: kept
    AddRow(*pipes, {nullptr, nullptr, "ROHR", nullptr});
    // Gives an empty list if there is no pipes table, so a missing table fails the comparison
    // instead of crashing the test.
    const auto materialsOf = [](const TYClass_QuarvoObject& AObject) {
        const TYClass_Table* table = AObject.TABLES_FindTableByType(6);
        return table ? Column(*table, table->FindFieldIndex(QStringLiteral("ELMAT"))) : QStringList();
    };

    auto other = NewObject("SSGROHST", "ABC123", 43);
    other->WELL_AssignData(*sep3);
    EXPECT_EQ(materialsOf(*other), (QStringList{"PVC pipe", "XX", ""}));
    other->TABLES_FindTableByType(6)->GetRecord(1)->SetValue(3, QStringLiteral("Steel"));

    auto back = NewObject("KELDSEP3", "ABC123", 44);
    back->WELL_AssignData(*other);
    // The way back: "PVC pipe" becomes PVC and the "Steel" set above becomes ST.
    EXPECT_EQ(materialsOf(*back), (QStringList{"PVC", "ST", ""}));
    // Between two SEP3 objects the codes stay codes.
    auto twin = NewObject("KELDSEP3", "ABC123", 45);
    twin->WELL_AssignData(*sep3);
    EXPECT_EQ(materialsOf(*twin), (QStringList{"PVC", "XX", ""}));
}

// Pipes entered in a group are joined into one table, and the same step must give filter pipes
// their INVIDs and filter records.
TEST_F(WellMeasuringPoints, JoiningThePipeGroupsChecksTheirMeasuringPoints)
{
    TYClass_TableStructure* pipes = Core("TPIPES", 6,
                                         {{"LOCID", "N", 10},
                                          {"RECID", "N", 10},
                                          {"TOURID", "N", 10},
                                          {"ELCODE"},
                                          {"ELBEG", "N", 10},
                                          {"ELEND", "N", 10},
                                          {"INVID", "C", 16}},
                                         "FIL");
    pipes->GetFieldDefs()->FindFieldDef(QStringLiteral("ELCODE"))->SetField_Dic(QStringLiteral("WELLCODE"));
    Type("WELLT", {"TPIPES", "NFILT"});
    auto object = NewObject("WELLT");
    TYClass_Table* group = object->TTABS_FindTempTable(CatT_Piezometer, 2);
    ASSERT_NE(group, nullptr);
    TYClass_Record* pipe = group->AppendObjectRecord(false);
    pipe->SetValue(group->FindFieldIndex(QStringLiteral("ELCODE")), QStringLiteral("FILT"));
    pipe->SetValue(group->FindFieldIndex(QStringLiteral("ELBEG")), QStringLiteral("3"));
    pipe->SetValue(group->FindFieldIndex(QStringLiteral("ELEND")), QStringLiteral("5"));
    object->TTABS_UpdateSummaryTable(CatT_Piezometer);
    const TYClass_Table* joined = object->TABLES_FindTable(QStringLiteral("TPIPES"));
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->GetRecordCount(), 1);
    // The group number 2 arrives in TOURID, which keeps the groups apart after joining.
    EXPECT_EQ(joined->GetRecord(0)->GetValue(2), QStringLiteral("2"));
    const QString invid = joined->GetRecord(0)->GetValue(6);
    EXPECT_TRUE(invid.startsWith(QStringLiteral("ABC1230042FIL"))) << invid.toStdString();
    const TYClass_Table* filters = object->TABLES_FindTableByType(8);
    ASSERT_NE(filters, nullptr);
    ASSERT_EQ(filters->GetRecordCount(), 1);
    EXPECT_EQ(filters->GetRecord(0)->GetValue(2), invid);
}

// Only a pipe with a measuring point code may carry an INVID, and the filter table must match the
// pipes. The check puts both right and returns whether it changed anything.
TEST_F(WellMeasuringPoints, FilterPipesCarryINVIDsAndFilterRecords)
{
    auto object = NewObject("WELLN");
    TYClass_Table* pipes = object->TABLES_TableNeeded(6);
    TYClass_Table* filters = object->TABLES_TableNeeded(8);
    // A former filter pipe whose code became a plain pipe, and a new filter pipe.
    AddRow(*pipes, {nullptr, nullptr, "ROHR", "0", "3", "ABC1230042FIL001"});
    AddRow(*pipes, {nullptr, nullptr, "FILT", "3", "5", nullptr});
    AddRow(*filters, {nullptr, nullptr, "ABC1230042FIL001", "0", "3"});
    EXPECT_TRUE(object->WELL_CheckINVIDs(QStringLiteral("NPIPES"), QStringLiteral("ABC123")));
    EXPECT_TRUE(pipes->GetRecord(0)->GetValue(5).isEmpty());
    // Only the beginning is compared, since the running number given to the new filter is left
    // open.
    const QString invid = pipes->GetRecord(1)->GetValue(5);
    EXPECT_TRUE(invid.startsWith(QStringLiteral("ABC1230042FIL"))) << invid.toStdString();
    // One record before and one after, but not the same one: the record of the former filter pipe
    // is gone, and the new one has the ends 3 and 5 of the FILT pipe.
    ASSERT_EQ(filters->GetRecordCount(), 1);
    EXPECT_EQ(filters->GetRecord(0)->GetValue(2), invid);
    EXPECT_EQ(filters->GetRecord(0)->GetValue(3), QStringLiteral("3"));
    EXPECT_EQ(filters->GetRecord(0)->GetValue(4), QStringLiteral("5"));
    // Checked again: nothing changes.
    EXPECT_FALSE(object->WELL_CheckINVIDs(QStringLiteral("NPIPES"), QStringLiteral("ABC123")));
    // A pipes table is needed.
    EXPECT_FALSE(object->WELL_CheckINVIDs(QStringLiteral("NFILT"), QStringLiteral("ABC123")));
}

}  // namespace
