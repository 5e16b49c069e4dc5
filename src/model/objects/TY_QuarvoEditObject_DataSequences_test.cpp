// Data sequences and design profiles in the editor: the edit tables, the
// three sequences of a design profile, the CSV export and the general-data
// mask chosen from the object's values.
#include "model/objects/EditObjectTestSupport.h"

#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using namespace EditTest;

// Checks how the edit object handles data sequences: which edit table a sequence gets, how a
// design profile is merged from its three sequences and written back, what the CSV export contains
// and which mask the general data selects. SetUp builds an object type "BOH" with general data,
// layers, a sequence register and sequence values, then prepares one object that the tests share
// through Object. The helpers address columns by position, so the field order given in SetUp is
// part of the tests: in the value table, column 3 is the depth and column 4 the value.
class EditSequences : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"GWTYP"}}, "BOH", true);
        LayerStructure("LAY", 2, false,
                       {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        Core("SNDREG", 10,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"SNDID", "N", 10},
              {"SNDNAME", "C", 60},
              {"PARDESC", "C", 200},
              {"TYPEGUID", "C", 38}});
        TYClass_TableStructure* values = Core("SNDVAL", 11,
                                              {{"PRJ_ID", "C", 6},
                                               {"LOCID", "N", 10},
                                               {"SNDID", "N", 10},
                                               {"DEPTH", "N", 10},
                                               {"SNDVALUE", "N", 10}});
        // The units, the long name and the decimals set here come back in the CSV export, whose
        // header line reads "DEPTH [m];QC [MPa]".
        Field(*values, "DEPTH")->SetField_Unit(QStringLiteral("m"));
        Field(*values, "DEPTH")->SetField_Dec(2);
        Field(*values, "SNDVALUE")->SetField_Unit(QStringLiteral("MPa"));
        Field(*values, "SNDVALUE")->SetField_Long(QStringLiteral("QC"));
        Field(*values, "SNDVALUE")->SetField_Dec(2);
        Type("BOH", {"LOC", "LAY", "SNDREG", "SNDVAL"});
        // The structures and the type have to be defined before this call, because the object is
        // created from the type "BOH".
        Object = Edit("BOH");
        Object->RUNTIME_Prepare();
        GeneralRecord(*Object);
    }
    static void GeneralRecord(TYClass_QuarvoObject& AObject)
    {
        TYClass_Table* general = AObject.TABLES_TableNeeded(QStringLiteral("LOC"));
        // A record is added only to an empty table, so calling this on an object that already has
        // its general data does not create a second one.
        if (general->GetRecordCount() == 0) general->AppendObjectRecord(false);
    }
    // The depths of a sequence as stored.
    QStringList Depths(const char* AName) const
    {
        const TYClass_Table* table = Object->DATASEQ_FindTableByName(QString::fromLatin1(AName));
        return table ? Column(*table, 3) : QStringList({"<none>"});
    }
    static void AddValue(TYClass_Table& ASequence, const char* ADepth, const char* AValue)
    {
        TYClass_Record* record = ASequence.AppendObjectRecord(false);
        // Columns 0 to 2 hold the keys PRJ_ID, LOCID and SNDID; the test supplies the depth and
        // the value as text.
        record->SetValue(3, QString::fromLatin1(ADepth));
        record->SetValue(4, QString::fromLatin1(AValue));
    }

    QuarvoPtr<TYClass_QuarvoEditObject> Object;
};

TEST_F(EditSequences, ASequenceWithoutTableIsEditedInTheEmptyRuntimeTable)
{
    TYClass_Table* first = Object->Edit_PrepareDataSequenceTable(sndlt_all, QStringLiteral("SOND0007"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Object->EditEmptyDataSequence());
    EXPECT_EQ(first->FieldDefs()->Count(), 5);
    // The value field is numeric in the type ("N") but text in the edit table, so the table must
    // carry its own field definitions. Changing the shared structure instead would break the next
    // expectation.
    EXPECT_EQ(first->FieldDefs()->Field(4)->Field_Type(), QStringLiteral("C")) << "values edited as stored";
    EXPECT_EQ(Object->TABLES_FindDataStructure(11)->GetFieldDefs()->Field(4)->Field_Type(),
              QStringLiteral("N"))
        << "the type's structure stays";
    TYClass_Table* second = Object->Edit_PrepareDataSequenceTable(sndlt_all, QStringLiteral("SOND0008"));
    EXPECT_EQ(second, Object->EditEmptyDataSequence());
    // Each preparation replaces the empty table: it is read after the call
    // (the operands of one comparison are evaluated in no fixed order).
    TYClass_Table* unnamed = Object->Edit_PrepareDataSequenceTable(sndlt_all, QString());
    EXPECT_EQ(unnamed, Object->EditEmptyDataSequence());
    EXPECT_NE(unnamed, nullptr);

    TYClass_Table* loaded = Object->DATASEQ_CreateNew(QStringLiteral("Cone"));
    ASSERT_NE(loaded, nullptr);
    // The parameter description is text of the form "key: value"; preparing the table turns the
    // depth name in it into the long name of field 3.
    Object->DATASEQ_SetUniplotParamDescription(loaded->TableDescriptor(),
                                               QStringLiteral("MorvelDepthName: Teufe"));
    // A sequence that has a table is edited in that very table, not in the empty runtime table.
    EXPECT_EQ(Object->Edit_PrepareDataSequenceTable(sndlt_pcpt, loaded->TableDescriptor()), loaded);
    EXPECT_EQ(loaded->FieldDefs()->Field(3)->Field_Long(), QStringLiteral("Teufe"));
    // For sndlt_dp the lookup answers with the profile's edit table, even though the descriptor
    // passed here belongs to the cone sequence.
    EXPECT_EQ(Object->Edit_FindDataSequenceTable(sndlt_dp, loaded->TableDescriptor()),
              Object->EditDesignProfileTable());
    // Finding differs from preparing: with an empty descriptor the preparation above hands out the
    // empty table, while the search gives null.
    EXPECT_EQ(Object->Edit_FindDataSequenceTable(sndlt_gds, QString()), nullptr);
}

TEST_F(EditSequences, CreatingASequenceRegistersItsNameOnce)
{
    // The kind sndlt_gds puts the prefix "_GDS:" before the name, so "Cone" is registered as
    // "_GDS:Cone".
    Object->Edit_CreateDataSequenceTable(sndlt_gds, QStringLiteral("SOND0005"), QStringLiteral("Cone"));
    QString descriptor;
    EXPECT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("_GDS:Cone"), &descriptor));
    EXPECT_NE(Object->DATASEQ_GetTable(QStringLiteral("SOND0005")), nullptr);
    // The same descriptor comes again, this time with the full name under sndlt_all. The register
    // table (type 10) must still hold one row afterwards.
    Object->Edit_CreateDataSequenceTable(sndlt_all, QStringLiteral("SOND0005"), QStringLiteral("_GDS:Cone"));
    EXPECT_EQ(Object->TABLES_FindTableByType(10)->GetRecordCount(), 1);
}

TEST_F(EditSequences, ACSVExportUnderADecimalCommaSeparatesBySemicolons)
{
    // The format settings are global. They are kept here and put back right after the first
    // export, before any assertion can leave the test early.
    const TQuarvoFormatSettings saved = QuarvoFormatSettings();
    TQuarvoFormatSettings comma = saved;
    comma.DecimalSeparator = QLatin1Char(',');
    SetQuarvoFormatSettings(comma);
    Object->GENDATA_SetLongName(QStringLiteral("B 1/2"));
    TYClass_Table* cone = Object->DATASEQ_CreateNew(QStringLiteral("Cone"));
    AddValue(*cone, "0.50", "12.25");
    // A row without a value is still exported: its line becomes "1;", the depth followed by the
    // separator.
    AddValue(*cone, "1.00", "");
    QTemporaryDir folder;
    const QString path =
        Object->DATASEQ_ExportCsv(sndlt_all, cone->TableDescriptor(), QStringLiteral("Cone"), folder.path());
    SetQuarvoFormatSettings(saved);

    EXPECT_EQ(path, folder.path() + QStringLiteral("/B 1_2_Cone.CSV")) << "the folder joined with the name";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The name inside the file keeps its slash, while the file name has "B 1_2". Numbers lose
    // trailing zeros and take the comma, so "0.50" becomes "0,5".
    EXPECT_EQ(lines,
              QStringList({"LONGNAME;B 1/2", "SNDNAME;Cone", "DEPTH [m];QC [MPa]", "0,5;12,25", "1;"}));
    EXPECT_EQ(Object->DATASEQ_ExportCsv(sndlt_all, cone->TableDescriptor(), QStringLiteral("Cone"),
                                        folder.path() + QLatin1Char('/')),
              path)
        << "a folder with its separator";
    EXPECT_EQ(
        Object->DATASEQ_ExportCsv(sndlt_all, QStringLiteral("SOND0099"), QStringLiteral("x"), folder.path()),
        QString())
        << "nothing for a sequence without table";
    // Names are the user's text: one file name inside the folder.
    Object->GENDATA_SetLongName(QStringLiteral("B\t1"));
    // The hex escape ends before the "x", which is no hex digit, so the name is two dots, a slash,
    // one control character and "x". Those four characters each turn into an underscore; with the
    // one that joins the two names this makes the five before "x". The tab in the long name is
    // replaced too.
    EXPECT_EQ(Object->DATASEQ_ExportCsv(sndlt_all, cone->TableDescriptor(), QStringLiteral("../\x01x"),
                                        folder.path()),
              folder.path() + QStringLiteral("/B_1_____x.CSV"));
}

// ---- Design profiles ------------------------------------------------------------------------------------

TEST_F(EditSequences, AStepProfileOverTwoLayersStepsAtTheInnerBoundary)
{
    TYClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
    // The third value is the layer's depth, so the layers end at 1.0 and 2.5, and 1.0 is the one
    // inner boundary.
    AddRow(*layers, {nullptr, nullptr, "1.0", "G"});
    AddRow(*layers, {nullptr, nullptr, "2.5", "S"});
    // Mode 2 puts extra rows 0.001 above and below the inner boundary (0.999 and 1.001), which
    // lets a value step there. The last depth, 2.500, gets a single row.
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("P"), 2);
    const QStringList expected = {"0.000", "0.999", "1.000", "1.001", "2.500"};
    for (const char* name : {"_DPBE:P", "_DPLE:P", "_DPHE:P"})
        EXPECT_EQ(Depths(name), expected) << name;
    // Mode 1 gives the surface and the layer depths without the step rows; mode 0 below creates
    // the sequences with no rows.
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("Q"), 1);
    EXPECT_EQ(Depths("_DPLE:Q"), QStringList({"0.000", "1.000", "2.500"}));
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("R"), 0);
    EXPECT_EQ(Depths("_DPHE:R"), QStringList());
}

TEST_F(EditSequences, AProfileOverAnEmptyLayerTableHasOnlyTheSurface)
{
    Object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("P"), 2);
    EXPECT_EQ(Depths("_DPBE:P"), QStringList({"0.000"}));
}

TEST_F(EditSequences, ThePreparedProfileShowsTheThreeEstimatesSideBySide)
{
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("P"), 0);
    TYClass_Table* best = Object->DATASEQ_FindTableByName(QStringLiteral("_DPBE:P"));
    TYClass_Table* low = Object->DATASEQ_FindTableByName(QStringLiteral("_DPLE:P"));
    AddValue(*best, "2.000", "20");
    // The rows go in with the deeper one first, so the ascending depths expected below show that
    // the merge sorts them.
    AddValue(*best, "1.000", "10");
    AddValue(*low, "1.000", "8");
    AddValue(*low, "1.500", "7");
    Object->DATASEQ_PrepareDesignProfileTable(QStringLiteral("P"));
    const TYClass_Table* profile = Object->EditDesignProfileTable();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Description()->DisplayNameCLDefault(), QStringLiteral("P"));
    EXPECT_EQ(Column(*profile, 3), QStringList({"1.000", "1.500", "2.000"}));
    // The profile has one row for each depth found in any of the sequences. 1.500 exists only in
    // the low estimate, so the best estimate is blank there; columns 4, 5 and 6 are best, low and
    // high.
    EXPECT_EQ(Column(*profile, 4), QStringList({"10", "", "20"}));
    EXPECT_EQ(Column(*profile, 5), QStringList({"8", "7", ""}));
    EXPECT_EQ(Column(*profile, 6), QStringList({"", "", ""}));
}

TEST_F(EditSequences, AnEditedProfileRebuildsItsSequencesAndAnUntouchedOneLeavesThem)
{
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("P"), 0);
    AddValue(*Object->DATASEQ_FindTableByName(QStringLiteral("_DPBE:P")), "1.000", "10");
    AddValue(*Object->DATASEQ_FindTableByName(QStringLiteral("_DPHE:P")), "3.000", "12");
    Object->DATASEQ_PrepareDesignProfileTable(QStringLiteral("P"));
    TYClass_Table* profile = Object->EditDesignProfileTable();
    // Without an edit the sequences must stay as they are. A rebuild would have given the high
    // estimate a row at 1.000 as well.
    Object->Edit_CheckDataSequenceUpdate(*profile, QString());
    EXPECT_EQ(Depths("_DPHE:P"), QStringList({"3.000"})) << "nothing edited";

    // Row 0 is the depth 1.000 and column 6 the high estimate, which had no value at that depth.
    profile->ChangeRecordFieldData(0, 6, QStringLiteral("11"));
    Object->Edit_CheckDataSequenceUpdate(*profile, QString());
    const TYClass_Table* high = Object->DATASEQ_FindTableByName(QStringLiteral("_DPHE:P"));
    EXPECT_EQ(Column(*high, 3), QStringList({"1.000", "3.000"}));
    EXPECT_EQ(Column(*high, 4), QStringList({"11", "12"}));
    // The rebuild writes the full set of depths to each sequence, so the low estimate, empty until
    // now, gets two rows with blank values.
    EXPECT_EQ(Column(*Object->DATASEQ_FindTableByName(QStringLiteral("_DPLE:P")), 4), QStringList({"", ""}));
}

TEST_F(EditSequences, RenamingAndDeletingAProfileTakeWhatExists)
{
    // Only the best estimate of "Old" exists. The rename has to move that one and must not create
    // the other two.
    Object->DATASEQ_TableNeeded(QStringLiteral("_DPBE:Old"));
    Object->DATASEQ_PrepareDesignProfileTable(QStringLiteral("Old"));
    Object->DATASEQ_RenameDesignProfile(QStringLiteral("New"));
    EXPECT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("_DPBE:New")));
    EXPECT_FALSE(Object->DATASEQ_IsRegistered(QStringLiteral("_DPBE:Old")));
    EXPECT_FALSE(Object->DATASEQ_IsRegistered(QStringLiteral("_DPLE:New")));
    EXPECT_EQ(Object->EditDesignProfileTable()->Description()->DisplayNameCLDefault(), QStringLiteral("New"));

    Object->DATASEQ_CreateDesignProfile(QStringLiteral("New"), 0);
    Object->DATASEQ_PrepareDesignProfileTable(QStringLiteral("New"));
    // The row makes the last expectation meaningful: deleting the profile must also empty its edit
    // table.
    Object->EditDesignProfileTable()->AppendObjectRecord(false);
    Object->DATASEQ_DeleteDesignProfile(QStringLiteral("New"));
    for (const char* name : {"_DPBE:New", "_DPLE:New", "_DPHE:New"})
        EXPECT_FALSE(Object->DATASEQ_IsRegistered(QString::fromLatin1(name))) << name;
    EXPECT_EQ(Object->EditDesignProfileTable()->GetRecordCount(), 0);
}

// ---- Register masks and the general-data mask --------------------------------------------------------

TEST_F(EditSequences, TheRegisterRecordIsEditableWhenItsStructureHasAMask)
{
    // The structure is handed back through the argument even when the answer is false, which the
    // next assertions rely on.
    TYClass_TableStructure* structure = nullptr;
    EXPECT_FALSE(Object->Edit_CanEditDataSequenceRegisterRecord(structure));
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->StructureDescriptor(), QStringLiteral("SNDREG"));
    TYClass_InputMaskRegistration* masks = CreateInputMaskRegistration();
    // A registration alone is not enough; the answer changes once a mask is listed for SNDREG.
    EXPECT_FALSE(Object->Edit_CanEditDataSequenceRegisterRecord());
    masks->AddToMaskLists(QStringLiteral("SNDREG"), QStringLiteral("SNDMASK"));
    EXPECT_TRUE(Object->Edit_CanEditDataSequenceRegisterRecord());
    // The registration outlives the local pointer, so it is released here and does not reach the
    // next test.
    FreeInputMaskRegistration();
}

TEST_F(EditSequences, TheGeneralDataMaskFollowsTheSelectingVariable)
{
    auto* var =
        Defs->ObjectTypes()->ObjectType(0)->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
    var->SetDescriptor(QStringLiteral("MASK_B"));
    var->SetName(QStringLiteral("GWTYP"));
    var->SetVarType(17);
    // The variable holds "b" while the record gets "B" below, so the match must ignore case.
    var->SetObjectTypeVarValue(QStringLiteral("b"));
    // The variable belongs to the type, and a new object is made after it was added; the one from
    // SetUp is older.
    auto object = Edit("BOH");
    GeneralRecord(*object);
    // LastUsedMasks is static and shared between tests, so the entry is cleared before the first
    // call and again at the end.
    TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_GeneralData].clear();
    EXPECT_FALSE(object->GENDATA_SetMaskFromLocVars()) << "no value selects a mask";
    object->GENDATA_SetFieldContent(QStringLiteral("GWTYP"), QStringLiteral("B"), false, true);
    // The result tells whether the selected mask was already in use. This first call answers false
    // but stores MASK_B, and the same call below then answers true.
    EXPECT_FALSE(object->GENDATA_SetMaskFromLocVars()) << "another mask was in use";
    EXPECT_EQ(TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_GeneralData], QStringLiteral("MASK_B"));
    EXPECT_TRUE(object->GENDATA_SetMaskFromLocVars()) << "the mask in use";
    TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_GeneralData].clear();
}

}  // namespace
