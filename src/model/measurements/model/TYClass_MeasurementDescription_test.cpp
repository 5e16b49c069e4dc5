/*
 * Exercises the measurement description in memory and through its file: saving, loading, start-up
 * repair, field numbering, parameter IDs, structure checks, user rights and SQL clauses. The
 * fixture registers the classes and gives each test an empty description D, and its helpers hang
 * investigation types, data types, groups and sub data types below it. D owns these objects, so
 * the tests hold plain pointers that end with FreeAll or AtFree. Fields 0 to 7 of a data type are
 * the standard ones and its parameters follow from 8 across all groups. The tests that create the
 * global description or configuration free it again.
 */
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MeasurementModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        // D is created here and not where it is declared, so that every class is registered by
        // then.
        D = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    }

    // The descriptor is not checked for duplicates, which lets the structure test build two types
    // named "F01".
    TYClass_MeasurementInvType* AddInvType(const QString& ADesc, quint32 AOptions)
    {
        auto* t = D->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        t->SetDescriptor(ADesc);
        t->SetOptions(AOptions);
        return t;
    }

    // The new data type belongs to AList, which may be the root list or the list of a sub group. A
    // descriptor already in use is accepted here too.
    static TYClass_MeasurementDataType* AddDataType(TYClass_MeasurementDataTypes* AList, const QString& ADesc)
    {
        auto* dt = AList->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(ADesc);
        dt->DisplayName_LocalizeStrings()->SetString(ystr_automatic, ADesc + QStringLiteral(" name"));
        return dt;
    }

    // Groups with the given numbers of parameters "<desc>P<n>" (IDs 0).
    static void AddParams(TYClass_MeasurementDataType* ADataType, std::initializer_list<int> ACounts)
    {
        // The number runs on across the groups: counts {3, 2} for "W01" give W01P1 to W01P3 in G1,
        // then W01P4 and W01P5 in G2.
        int n = 0;
        for (int count : ACounts) {
            auto* g = ADataType->MeasurementParameterGroups()
                          ->AddClassToCollection<TYClass_MeasurementParameterGroup>();
            // The group is already in the collection when Count is taken, so the first one is
            // named "G1".
            g->SetDescriptor(QStringLiteral("G%1").arg(ADataType->MeasurementParameterGroups()->Count()));
            for (int i = 0; i < count; ++i)
                g->ParamDefs()->AddField(ADataType->Descriptor() + QStringLiteral("P%1").arg(++n),
                                         QStringLiteral("N"), 10, 2);
        }
        // The fields were added to the groups directly, so the data type has to be told that its
        // parameters changed.
        ADataType->MESPARAM_Changed();
    }

    // The first sub group is reused when there is one, so repeated calls with one parent give
    // siblings in a single group.
    static TYClass_MeasurementDataType* AddSub(TYClass_MeasurementDataType* AParent, const QString& ADesc)
    {
        auto* group = AParent->MeasurementDataTypeGroups()->Count() > 0
                          ? AParent->MeasurementDataTypeGroups()->Group(0)
                          : AParent->MeasurementDataTypeGroups()
                                ->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
        return AddDataType(group->MeasurementDataTypes(), ADesc);
    }

    // A file that cannot be opened reads as empty, so a caller must check for empty bytes before
    // it concludes that a text is missing.
    static QByteArray ReadAll(const QString& AFile)
    {
        QFile f(AFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The text is looked for both as one-byte characters and as UTF-16 in the machine's byte
    // order. A check that something was not written would mean little if it tried just one of the
    // two.
    static bool HoldsText(const QByteArray& ABytes, const QString& AText)
    {
        const QByteArray utf16(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
        return ABytes.contains(AText.toLatin1()) || ABytes.contains(utf16);
    }

    // An ASSERT in this helper only leaves the helper and the calling test goes on. The
    // description needs an investigation type "F01", because the last check uses the result of
    // FindInvType without a null test.
    static void ExpectGrainSize(const TYClass_MeasurementDescription& AD)
    {
        const TYClass_MeasurementDataType* g78 = AD.DATATYPE_ROOT_FindDataType(QStringLiteral("G78"));
        ASSERT_NE(g78, nullptr);
        const TYClass_FieldDef* result = g78->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("GRZRESULT"));
        const TYClass_FieldDef* soil = g78->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("GRZSOIL"));
        ASSERT_TRUE(result && soil);
        EXPECT_EQ(result->Field_Type(), QStringLiteral("M"));
        EXPECT_EQ(result->Field_Cnt(), 1);
        // 768 is 512 + 256, so exactly these two option bits are set on both fields.
        EXPECT_EQ(result->Field_Opt(), 768u);
        EXPECT_EQ(soil->Field_Type(), QStringLiteral("C"));
        EXPECT_EQ(soil->Field_Len(), 60);
        EXPECT_EQ(soil->Field_Cnt(), 2);
        EXPECT_EQ(soil->Field_Opt(), 768u);
        EXPECT_TRUE(g78->Option_System() && g78->Option_QuarvoClass() && g78->Option_WithoutDateTime() &&
                    g78->Option_WithoutName());
        EXPECT_TRUE(AD.InvTypes()->FindInvType(QStringLiteral("F01"))->HasDataType(QStringLiteral("G78")));
    }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_MeasurementDescription> D;
};

TEST_F(MeasurementModel, SaveWritesNoGrainSizeTypeAndKeepsItInMemoryOnEveryPath)
{
    AddInvType(QStringLiteral("F01"), 3);
    AddParams(AddDataType(D->DataTypes(), QStringLiteral("W01")), {2});
    D->InvTypes()->FindInvType(QStringLiteral("F01"))->DataTypes()->AddString(QStringLiteral("W01"));
    // Adds "G78" to the data types and to the list of "F01", which is why "F01" has to exist
    // before this call.
    D->DESCRIPTION_AddSystemDataTypes();
    ExpectGrainSize(*D);

    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    D->DESCRIPTION_SaveToFolder(folder);
    // Saving leaves "G78" out of the file, and the object in memory must still have it afterwards.
    ExpectGrainSize(*D);
    const QByteArray bytes = ReadAll(folder + QStringLiteral("INVDEF.SYS"));
    ASSERT_FALSE(bytes.isEmpty());
    // Finding "W01" first proves that the text search works on this file, which gives the two
    // negative checks after it their value.
    EXPECT_TRUE(HoldsText(bytes, QStringLiteral("W01")));
    EXPECT_FALSE(HoldsText(bytes, QStringLiteral("G78")));
    EXPECT_FALSE(HoldsText(bytes, QStringLiteral("GRZRESULT")));

    // What this version wrote loads and is written back byte for byte.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    loaded->DESCRIPTION_LoadFromFolder(folder);
    // "G78" is not in the file, so finding it here shows that the load adds it again.
    ExpectGrainSize(*loaded);
    ASSERT_NE(loaded->DATATYPE_ROOT_FindDataType(QStringLiteral("W01")), nullptr);
    QTemporaryDir again;
    loaded->DESCRIPTION_SaveToFolder(again.path() + QLatin1Char('/'));
    EXPECT_EQ(ReadAll(again.path() + QStringLiteral("/INVDEF.SYS")), bytes);

    // A write that fails still leaves "G78" in memory: into a folder that
    // does not exist, and into a read-only one (where the user cannot write).
    EXPECT_THROW(D->DESCRIPTION_SaveToFolder(dir.path() + QStringLiteral("/missing/folder/")),
                 std::exception);
    ExpectGrainSize(*D);
    QTemporaryDir readOnly;
    QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(readOnly.path() + QStringLiteral("/probe"));
    // Some users, such as root, can write in spite of the permissions. The probe finds out, and
    // the check is left out where the write would succeed.
    if (!probe.open(QIODevice::WriteOnly)) {
        EXPECT_THROW(D->DESCRIPTION_SaveToFolder(readOnly.path() + QLatin1Char('/')), std::exception);
        ExpectGrainSize(*D);
    }
    probe.close();
    // The write permission is given back so that the temporary folder can be removed when it goes
    // out of scope.
    QFile::setPermissions(readOnly.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(MeasurementModel, StartUpLoadsAndRepairsTheSystemDescription)
{
    auto* dt = AddDataType(D->DataTypes(), QStringLiteral("W01"));
    AddParams(dt, {2});
    // Fields 8 and 9 are the two parameters. The first gets a group name that differs from its
    // group "G1" and keeps ID 0, while the second gets ID 9; both faults are saved to the file for
    // the start-up to repair.
    dt->MESPARAM_DATTYPE_FindFieldDefByIndex(8)->SetField_Grp(QStringLiteral("XX"));
    dt->MESPARAM_DATTYPE_FindFieldDefByIndex(9)->SetParam_ID(9);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    D->DESCRIPTION_SaveToFolder(folder);

    // The created description is held globally, and the pointer returned is only valid until
    // FreeQuarvoMeasurementDescription below.
    TYClass_MeasurementDescription* system = CreateQuarvoMeasurementDescription(folder);
    ASSERT_EQ(system, QuarvoMeasurementDescription());
    const TYClass_MeasurementDataType* loaded = system->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->MESPARAM_DATTYPE_FindFieldDefByIndex(8)->Field_Grp(), QStringLiteral("G1"));
    // Every ID given anew, above the floor.
    EXPECT_EQ(loaded->MESPARAM_DATTYPE_FindFieldDefByIndex(8)->Param_ID(), 50001u);
    // The ID 9 was unique and not zero, yet it is replaced as well: numbering starts at 50001 for
    // the first parameter and goes on in field order.
    EXPECT_EQ(loaded->MESPARAM_DATTYPE_FindFieldDefByIndex(9)->Param_ID(), 50002u);
    // The unit settings hold a plain pointer to the data types of the system description, so
    // freeing the description has to reset it, as checked below.
    EXPECT_EQ(QuarvoUnitSystemSettings().MeasurementDataTypes, system->DataTypes());
    FreeQuarvoMeasurementDescription();
    EXPECT_EQ(QuarvoMeasurementDescription(), nullptr);
    EXPECT_EQ(QuarvoUnitSystemSettings().MeasurementDataTypes, nullptr);

    // A start-up that fails leaves no system description.
    EXPECT_FALSE(QuarvoErrorLinesOf([&] {
                     CreateQuarvoMeasurementDescription(folder + QStringLiteral("none/"));
                 }).isEmpty());
    EXPECT_EQ(QuarvoMeasurementDescription(), nullptr);
}

TEST_F(MeasurementModel, FailedLoadLeavesTheDescriptionAsItWas)
{
    AddDataType(D->DataTypes(), QStringLiteral("W01"));
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile bad(folder + QStringLiteral("INVDEF.SYS"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a description at all");
    bad.close();
    // An empty name stands for the default INVDEF.SYS, which exists but holds unreadable content.
    // The other name covers a file that is missing.
    for (const QString& name : {QString(), QStringLiteral("MISSING.SYS")}) {
        const QStringList lines = QuarvoErrorLinesOf([&] { D->DESCRIPTION_LoadFromFolder(folder, name); });
        // This must be an ASSERT because first() and last() need a list that is not empty.
        ASSERT_FALSE(lines.isEmpty()) << name.toStdString();
        // The stream loader's lines, the file named last.
        EXPECT_EQ(lines.last(), QStringLiteral("Unable to open file %1.")
                                    .arg(folder + (name.isEmpty() ? QStringLiteral("INVDEF.SYS") : name)));
        if (!name.isEmpty()) {
            EXPECT_EQ(lines.first(), QStringLiteral("The file %1 does not exist.").arg(folder + name));
        }
        // The data type added before the load must be the only one, so a failed load neither
        // clears the list nor adds to it.
        ASSERT_EQ(D->DataTypes()->Count(), 1);
        EXPECT_EQ(D->DataTypes()->DataType(0)->Descriptor(), QStringLiteral("W01"));
    }
}

TEST_F(MeasurementModel, OptionQuestionsFollowTheirBits)
{
    struct Case {
        std::initializer_list<int> bits;
        const char* descriptor;
        int fixedCol;
        bool timeStamp;
        bool geotechnical;
    };
    // The rows pair option bits with descriptors because the answers depend on both. Bit 18 alone
    // gives a time stamp, but together with bit 10 or bit 5 it does not. "L05" and "L99" count as
    // geotechnical, while "L00", "LAB" and "L5" do not, so a leading L is not enough.
    const Case cases[] = {
        {{5, 10}, "L05", 3, false, true},   {{5, 6, 10}, "L00", -1, false, false},
        {{5}, "LAB", 5, false, false},      {{18}, "L5", 4, true, false},
        {{18, 10}, "W01", 4, false, false}, {{5, 18}, "W01", 4, false, false},
        {{}, "L99", 5, false, true},        {{10}, "W01", 4, false, false},
    };
    for (const Case& c : cases) {
        // Each row adds another data type, and "W01" occurs several times. That does no harm here
        // because the row works on the returned pointer and never searches by descriptor.
        auto* dt = AddDataType(D->DataTypes(), QString::fromLatin1(c.descriptor));
        for (int bit : c.bits)
            dt->SetOption(TMeasurementDataTypeOptionBit(bit), true);
        SCOPED_TRACE(c.descriptor);
        EXPECT_EQ(dt->EDIT_GetFixedCol(), c.fixedCol);
        EXPECT_EQ(dt->INFO_UseTimeStamp(), c.timeStamp);
        EXPECT_EQ(dt->INFO_IsGeotechnical(), c.geotechnical);
    }
    // Bits without meaning survive a copy.
    auto* dt = AddDataType(D->DataTypes(), QStringLiteral("X01"));
    dt->SetOptions((1u << 1) | (1u << 7) | (1u << 31));
    auto copy = dt->CreateCopy();
    // CreateCopy returns a pointer to a base class, so a cast is needed to reach the options.
    EXPECT_EQ(static_cast<TYClass_MeasurementDataType*>(copy.get())->Options(), dt->Options());
}

TEST_F(MeasurementModel, GridFieldsFollowNameDateAndTimeOptions)
{
    // Field 0 is the location point's INVID, 3 the name, 4 the date, 5 the time and 8 the first
    // parameter. Bit 10 drops the time, bit 5 date and time, and bits 5 and 6 together the name as
    // well. With bit 18 the front list loses the time but the sub list keeps it, and "L05" loses
    // the name without any bit set.
    const struct {
        std::initializer_list<int> bits;
        const char* descriptor;
        QList<int> front;
        QList<int> sub;
    } cases[] = {
        {{}, "W01", {0, 3, 4, 5, 8}, {3, 4, 5, 8}},
        {{10}, "W01", {0, 3, 4, 8}, {3, 4, 8}},
        {{18}, "W01", {0, 3, 4, 8}, {3, 4, 5, 8}},
        {{5}, "W01", {0, 3, 8}, {3, 8}},
        {{5, 6}, "W01", {0, 8}, {8}},
        {{}, "L05", {0, 4, 5, 8}, {4, 5, 8}},
    };
    for (const auto& c : cases) {
        auto* dt = AddDataType(D->DataTypes(), QString::fromLatin1(c.descriptor));
        AddParams(dt, {1});
        for (int bit : c.bits)
            dt->SetOption(TMeasurementDataTypeOptionBit(bit), true);
        // The grid starts with the parameter alone, so whatever stands before 8 afterwards was put
        // there by the call.
        QList<int> grid{8};
        dt->EDIT_CheckAddIdentFields(grid, true);
        EXPECT_EQ(grid, c.front) << c.descriptor;
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        // The sub list is worked out from the complete field list of the data type, so that list
        // has to be filled first.
        dt->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
        QList<int> sub;
        dt->EDIT_PrepareSubDataTypeFields(fields.get(), sub);
        EXPECT_EQ(sub, c.sub) << c.descriptor;
        // Removes this row's data type so that the next row starts with an empty list; dt must not
        // be used after this.
        D->DataTypes()->FreeAll();
    }
}

TEST_F(MeasurementModel, FieldSchemeTablesAndJoin)
{
    auto* root = AddDataType(D->DataTypes(), QStringLiteral("W01"));
    AddParams(root, {3, 2});
    // With 3 + 2 parameters the fifth one is field 8 + 4 = 12, although it is the second in its
    // own group.
    EXPECT_EQ(root->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("W01P5")), 12);
    // Field names are found regardless of upper and lower case.
    EXPECT_EQ(root->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("w01p1")), 8);
    EXPECT_EQ(root->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("SMPDATE")), 4);
    EXPECT_EQ(root->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("QUARVOGUID")), 7);
    EXPECT_EQ(root->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("NONE")), -1);
    // Field 7 is a standard field. The parameter search knows only fields from 8 on and returns
    // null for it.
    EXPECT_EQ(root->MESPARAM_DATTYPE_FindFieldDefByIndex(7), nullptr);
    EXPECT_EQ(root->MESPARAM_DATTYPE_FindFieldDefByIndex(12)->Field_Name(), QStringLiteral("W01P5"));
    // A parameter removed behind the index is not found at its old place.
    root->MeasurementParameterGroups()->Group(0)->ParamDefs()->AtFree(0);
    // No MESPARAM_Changed was called after the removal, so the search has to notice the change
    // itself. The fifth parameter moves from 12 to 11 and the removed one is gone.
    EXPECT_EQ(root->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("W01P5")), 11);
    EXPECT_EQ(root->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("W01P1")), -1);

    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    root->SetOption(mdtob_ExtendedParameters, true);
    root->SetOption(mdtob_LabCondition, true);
    root->SetOption(mdtob_QualityCheck, true);
    root->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_val, fields.get());
    EXPECT_EQ(fields->Count(), 34);
    root->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_dat, fields.get());
    // The same list held 34 fields a moment ago, so a count of 5 also shows that the call empties
    // its target before filling it.
    EXPECT_EQ(fields->Count(), 5);

    // 8 standard fields + 2 parameters, then 8 + 4.
    auto* join = AddDataType(D->DataTypes(), QStringLiteral("J01"));
    AddParams(join, {2});
    auto* sub = AddSub(join, QStringLiteral("J02"));
    AddParams(sub, {4});
    QStringList roots;
    // Asking for the sub data type returns its root, since the join is always prepared for the
    // tree as a whole.
    D->COMPLEX_PrepareJoin({QStringLiteral("J02")}, roots);
    EXPECT_EQ(roots, QStringList{QStringLiteral("J01")});
    const TComplexDataTypeJoin& j = sub->ComplexDataTypeJoin();
    // The root takes fields 0 to 9, so the sub starts at 10 and its 12 fields end at 10 + 12 - 1 =
    // 21. SMPID is the third standard field, which puts it at 10 + 2 = 12.
    EXPECT_EQ(j.DataTypeStart, 10);
    EXPECT_EQ(j.DataTypeEnd, 21);
    EXPECT_EQ(j.DataTypeSMPID, 12);
    EXPECT_EQ(j.DataTypeParentSMPID, 6);
    EXPECT_TRUE(join->ComplexDataTypeJoin().HasSelectedSubs);
    const TYClass_FieldDefs* joined = join->ComplexDataTypeJoin().ComplexStructure()->FieldDefs();
    ASSERT_EQ(joined->Count(), 22);
    // In the joined structure each name carries its data type's descriptor, since the standard
    // field names occur once per data type.
    EXPECT_EQ(joined->Field(0)->Field_Name(), QStringLiteral("J01:INVID"));
    EXPECT_EQ(joined->Field(12)->Field_Name(), QStringLiteral("J02:SMPID"));
    EXPECT_EQ(joined->Field(21)->Field_Name(), QStringLiteral("J02:J02P4"));

    auto cmd = TYDO_DF_ExecuteCommand::Create();
    // Numbering starts at the given 5. Root, group and sub take 5, 6 and 7, and the next free
    // number 8 is returned.
    EXPECT_EQ(join->COMPLEX_BuildRelations(*cmd, 5), 8);
    ASSERT_EQ(cmd->DataRecords.Count(), 3);
    EXPECT_EQ(cmd->DataRecords.Record(2)->GetIntValue(1), 6);  // sub under its group
    EXPECT_EQ(cmd->DataRecords.Record(2)->GetIntValue(3), 3);
    EXPECT_EQ(cmd->DataRecords.Record(2)->GetStringValue(5), QStringLiteral("J01"));
}

TEST_F(MeasurementModel, ParameterIDsAreRepairedAndContinueAboveTheHighest)
{
    auto* dt = AddDataType(D->DataTypes(), QStringLiteral("W01"));
    AddParams(dt, {3});
    // The first 7 is kept. The second 7 is a duplicate and 0 means no ID, so these two get 101 and
    // 102, the next numbers above the 100 passed in.
    const quint32 ids[] = {7, 7, 0};
    for (int i = 0; i < 3; ++i)
        dt->MESPARAM_DATTYPE_FindFieldDefByIndex(8 + i)->SetParam_ID(ids[i]);
    // False reports that something had to be repaired. The second call below finds all IDs valid
    // and returns true.
    EXPECT_FALSE(dt->MESPARAM_DATATYPE_CheckParamIDs(100));
    EXPECT_EQ(dt->MESPARAM_DATTYPE_FindFieldDefByIndex(8)->Param_ID(), 7u);
    EXPECT_EQ(dt->MESPARAM_DATTYPE_FindFieldDefByIndex(9)->Param_ID(), 101u);
    EXPECT_EQ(dt->MESPARAM_DATTYPE_FindFieldDefByIndex(10)->Param_ID(), 102u);
    EXPECT_TRUE(dt->MESPARAM_DATATYPE_CheckParamIDs(200));

    // A tree of three with an empty one in the middle.
    auto* root = AddDataType(D->DataTypes(), QStringLiteral("T01"));
    AddParams(root, {2});
    AddSub(root, QStringLiteral("T02"));
    AddParams(AddSub(root, QStringLiteral("T03")), {1});
    // The starting number is the larger of the floor 50000 and the highest ID passed in, plus one:
    // 12 gives 50001 and 60000 gives 60001.
    for (const auto& [highest, first] : {std::pair<quint32, quint32>{12, 50001}, {60000, 60001}}) {
        // The IDs of the previous pass are valid ones, so they are cleared before numbers are
        // given out again.
        root->MESPARAM_COMPLEX_PARAMID_ClearAll();
        root->MESPARAM_COMPLEX_PARAMID_Actualize(highest);
        EXPECT_EQ(root->MESPARAM_DATTYPE_FindFieldDefByIndex(8)->Param_ID(), first);
        EXPECT_EQ(root->INFO_FindDirectChildDataType(QStringLiteral("T03"))
                      ->MESPARAM_DATTYPE_FindFieldDefByIndex(8)
                      ->Param_ID(),
                  first + 2);
    }
}

TEST_F(MeasurementModel, StructureChecksNameTheFaultUnderTheStructureLine)
{
    const QString structure = QStringLiteral("Error in the structure definition!");
    AddInvType(QStringLiteral("F01"), 3);
    AddInvType(QStringLiteral("F01"), 1);
    // The check reports the exact fault first and the general structure line last. Each case below
    // leaves a single fault in place, so exactly two lines are expected.
    QStringList lines = QuarvoErrorLinesOf([&] { D->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs(); });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("The location point type 'F01' exists several times!"));
    EXPECT_EQ(lines[1], structure);

    // Removes the second "F01", as the duplicate would otherwise be reported again in the next
    // case.
    D->InvTypes()->AtFree(1);
    auto* root = AddDataType(D->DataTypes(), QStringLiteral("W01"));
    // Builds W01 > W02 > W01, so the duplicate sits two levels below the root and can only be
    // found by walking the whole tree.
    AddSub(AddSub(root, QStringLiteral("W02")), QStringLiteral("W01"));
    lines = QuarvoErrorLinesOf([&] { D->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs(); });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("The data type 'W01 exists several times already!"));
    // Found two levels down by the complex search only.
    EXPECT_EQ(D->DATATYPE_ROOT_FindDataType(QStringLiteral("W02")), nullptr);
    EXPECT_NE(D->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W02")), nullptr);

    // This frees the whole tree, and root must not be used from here on.
    D->DataTypes()->FreeAll();
    auto* dt = AddDataType(D->DataTypes(), QStringLiteral("W01"));
    AddParams(dt, {1});
    // The name is added only once. It clashes with the standard field of that name, so parameters
    // are also checked against the standard fields.
    dt->MeasurementParameterGroups()->Group(0)->ParamDefs()->AddField(QStringLiteral("SMPNAME"),
                                                                      QStringLiteral("C"), 10, 0);
    lines = QuarvoErrorLinesOf([&] { D->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs(); });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("The parameter [SMPNAME] has been defined twice")));

    // Two groups of one descriptor in a sub data type, checked before the fields.
    auto* sub = AddSub(dt, QStringLiteral("W02"));
    AddParams(sub, {1});
    sub->MeasurementParameterGroups()
        ->AddClassToCollection<TYClass_MeasurementParameterGroup>()
        ->SetDescriptor(QStringLiteral("G1"));
    // Takes SMPNAME out again, at index 1 behind W01P1, so that the doubled group is the only
    // fault left.
    dt->MeasurementParameterGroups()->Group(0)->ParamDefs()->AtFree(1);
    lines = QuarvoErrorLinesOf([&] { D->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs(); });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("The group 'G1' exists several times ()!"));
    EXPECT_EQ(lines[1], structure);
}

TEST_F(MeasurementModel, DataTypeRightsSetOrClearHiddenAndReadOnly)
{
    auto* dt = AddDataType(D->DataTypes(), QStringLiteral("W01"));
    // The rows run in order on the same data type, so each starts from the state left by the one
    // before. 768 = 256 + 512 sets both options and 0 clears both. A value without a number, "W01"
    // or "W01=x", changes nothing, which is why "W01" is expected as true in the second row and
    // false in the last.
    const struct {
        const char* value;
        bool hidden;
    } cases[] = {{"W01=768", true}, {"W01", true}, {"W01=x", true}, {"W01=0", false}, {"W01", false}};
    for (const auto& c : cases) {
        auto rights = TY_Quarvo::CreateRoot<TYClass_UserRights>();
        auto* right = rights->AddClassToCollection<TYClass_UserRight>();
        right->SetTyp(2);
        right->SetVal(QString::fromLatin1(c.value));
        D->USERRIGHTS_SetDataTypeOptions(rights.get());
        EXPECT_EQ(dt->Option_Hidden(), c.hidden) << c.value;
        EXPECT_EQ(dt->Option_ReadOnly(), c.hidden) << c.value;
    }
}

TEST_F(MeasurementModel, ChangeableSystemTypesAllowParametersAndTheFrame)
{
    // The flag has one meaning: a system data type with it set may be
    // changed, in its frame as by adding parameters.
    QTemporaryDir dir;
    ASSERT_NE(CreateQuarvoConfig(dir.path() + QLatin1Char('/')), nullptr);
    // Frame editing also depends on this configuration switch, so it is turned on first to make
    // the table show the effect of the two flags alone.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    // Both answers are yes unless the type is a system type without the changeable flag. For a
    // type that is not a system type the flag makes no difference.
    const struct {
        bool system, changeable, addParameters, frameCanEdit;
    } cases[] = {{false, false, true, true},
                 {true, false, false, false},
                 {true, true, true, true},
                 {false, true, true, true}};
    for (const auto& c : cases) {
        auto* dt = AddDataType(D->DataTypes(), QStringLiteral("S01"));
        dt->SetOption(mdtob_System, c.system);
        dt->SetCanChangeSystemDTStored(c.changeable);
        EXPECT_EQ(dt->INFO_CanAddParameters(), c.addParameters) << c.system << c.changeable;
        EXPECT_EQ(dt->INFO_FrameCanEdit(), c.frameCanEdit) << c.system << c.changeable;
        D->DataTypes()->FreeAll();
    }
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    // With the switch off, even an ordinary data type does not let its frame be edited.
    EXPECT_FALSE(AddDataType(D->DataTypes(), QStringLiteral("S02"))->INFO_FrameCanEdit());
    // The configuration is global, so it is freed here and not left behind for later tests.
    FreeQuarvoConfig();
}

TEST_F(MeasurementModel, SampleNumberClauseTakesOnlyIntegers)
{
    QString clause;
    // The second number has a leading blank which does not appear in the clause, so the text is
    // read as a number and written out anew.
    TYClass_MeasurementDescription::SQL_GetClauselSMPIDList({QStringLiteral("12"), QStringLiteral(" 13")},
                                                            clause);
    EXPECT_EQ(clause, QStringLiteral("SMPID = 12 OR SMPID = 13"));
    const QStringList lines = QuarvoErrorLinesOf([&] {
        // The text begins with a digit but is not an integer as a whole, so it raises an error and
        // does not become part of the clause.
        TYClass_MeasurementDescription::SQL_GetClauselSMPIDList({QStringLiteral("1 OR 1=1")}, clause);
    });
    EXPECT_EQ(lines, QStringList{QStringLiteral("Invalid Number!")});
    // Location point numbers are text, so any characters are accepted: the value is put in quotes
    // and a quote inside it is doubled. The earlier content of clause is replaced, not extended.
    TYClass_MeasurementDescription::SQL_GetClauselINVIDList({QStringLiteral("O'X")}, clause);
    EXPECT_EQ(clause, QStringLiteral("INVID = 'O''X'"));
}

}  // namespace
