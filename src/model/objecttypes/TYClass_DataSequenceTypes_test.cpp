/*
 * Checks how a holder of data-sequence types is stored in SYSLIB, searched, and attached to object
 * types. Most tests start from the three types that Holder() builds, so the names, GUIDs, units
 * and numbers they expect come from there. A holder is saved and loaded by the descriptor of an
 * object type, which becomes the front part of the file name. Two tests work through object type
 * definitions instead: one uses the global ones, which TearDown frees, the other a root of its
 * own.
 */
#include "model/objecttypes/TYClass_DataSequenceTypes.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so the members at the end of the class
// exist before SetUp runs. Tests share no holder: each one calls Holder() and may change or damage
// what it gets.
class DataSequenceTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // Runs after a failed ASSERT too, so the global definitions made by the IsG1 test cannot reach
    // the next test. The tests that create none pass through here as well.
    void TearDown() override { FreeQuarvoObjectTypeDefinitions(); }

    // Adds one sequence name to a type; the list creates the object, and callers may drop the
    // returned pointer. An FDBB of 0 stands for no number, so several names may carry it.
    static TYClass_DataSequenceNameObj* AddName(TYClass_DataSequenceType& Type, const char* SND,
                                                const char* Display, const char* ParDesc, qint32 FDBB)
    {
        auto* n = Type.DataSequenceNameObjs()->AddClassToCollection<TYClass_DataSequenceNameObj>();
        n->SetSNDName(QString::fromUtf8(SND));
        n->SetDisplayName(QString::fromUtf8(Display));
        n->SetParDesc(QString::fromUtf8(ParDesc));
        n->SetFDBB_ID(FDBB);
        return n;
    }
    // Cone resistance and sleeve friction as CPT types, a water level as a
    // general sounding type.
    static QuarvoPtr<TYClass_DataSequenceTypesHolder> Holder()
    {
        auto holder = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
        const struct {
            TDataSequenceKind kind;
            const char* name;
            const char* guid;
            const char* unit;
        } types[] = {{TDataSequenceKind::dsk_CPT, "Cone", "{C0}", "MPa"},
                     {TDataSequenceKind::dsk_CPT, "Sleeve", "{C1}", "kPa"},
                     {TDataSequenceKind::dsk_GD, "Water", "{G0}", "m"}};
        // GetList picks the list by kind, so positions count per kind: Cone and Sleeve become 0
        // and 1 of the CPT list, Water becomes 0 of the GD list. The calls below rely on this
        // order.
        for (const auto& t : types) {
            auto* type = holder->GetList(t.kind)->AddClassToCollection<TYClass_DataSequenceType>();
            type->SetName(QString::fromUtf8(t.name));
            type->SetDSTypeGUID(QString::fromUtf8(t.guid));
            type->FieldDef()->SetField_Name(QStringLiteral("VALUE"));
            type->FieldDef()->SetField_Type(QStringLiteral("N"));
            type->FieldDef()->SetField_Unit(QString::fromUtf8(t.unit));
        }
        // Cone gets two names, so the tests can tell a lookup by name from one by type: QC and QC2
        // share the GUID {C0} and the unit MPa but differ in display name and number.
        AddName(*holder->DataSequenceTypesCPT()->SequenceType(0), "QC", "Cone resistance", "qc", 101);
        AddName(*holder->DataSequenceTypesCPT()->SequenceType(0), "QC2", "Cone resistance 2", "qc2", 102);
        AddName(*holder->DataSequenceTypesCPT()->SequenceType(1), "FS", "Sleeve friction", "fs", 0);
        AddName(*holder->DataSequenceTypesGD()->SequenceType(0), "GW", "Water level", "gw", 0);
        return holder;
    }

    // Members are built in this order and destroyed in reverse, so the texts are there for as long
    // as the installation is.
    TestResourceTable texts;
    UsersTest::ScopedInstallation installation;
};

TEST_F(DataSequenceTypesTest, SavedAsClassXMLInSyslibAndReadBackEqual)
{
    auto holder = Holder();
    holder->SaveByObjecttypeDesc(QStringLiteral("T1"));
    const QString file = installation.Q(QStringLiteral("SYSLIB/T1_SNDTYPES.SYS"));
    ASSERT_TRUE(QFileInfo::exists(file));
    const QByteArray bytes = installation.Read(QStringLiteral("SYSLIB/T1_SNDTYPES.SYS"));
    QXmlStreamReader xml(bytes);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("QuarvoClass"));
    EXPECT_FALSE(bytes.contains("Quarvo-DSTypesHolder"));
    // The checked-in copy keeps the layout from drifting and seeds the fuzzer.
    QFile fixture(QStringLiteral(QUARVO_TESTDATA "/sndtypes-three-types.sys"));
    // An ASSERT, since reading a file that did not open would only give a confusing mismatch. The
    // comparison is byte for byte: a change to the layout or to the data in Holder() needs a new
    // checked-in copy.
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, fixture.readAll());

    // A fresh holder, so that the three types and the equality below can come only from the file.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    EXPECT_TRUE(loaded->LoadByObjecttypeDesc(QStringLiteral("T1")));
    EXPECT_EQ(loaded->ObjectTypeDesc, QStringLiteral("T1"));
    EXPECT_EQ(loaded->CountTypes(), 3);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(holder.get()));

    // A type without a file has no types, and the descriptor is kept.
    auto none = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    // A missing file is an ordinary case: the load returns false and does not raise, unlike the
    // damaged file in the next test.
    EXPECT_FALSE(none->LoadByObjecttypeDesc(QStringLiteral("T2")));
    EXPECT_EQ(none->ObjectTypeDesc, QStringLiteral("T2"));
    EXPECT_EQ(none->CountTypes(), 0);
}

// A damaged file must not look like an empty set that a later save would
// write over it.
TEST_F(DataSequenceTypesTest, ADamagedFileRaisesWithItsNameAndLeavesTheListsEmpty)
{
    auto holder = Holder();
    holder->SaveByObjecttypeDesc(QStringLiteral("T1"));
    // The text stops inside a start tag, so the reader fails after a valid beginning. The same
    // holder, still with its three types, loads it: a count of 0 then proves that the load cleared
    // them.
    installation.Write(QStringLiteral("SYSLIB/T1_SNDTYPES.SYS"), "<QuarvoClass><Item");
    const QStringList lines = QuarvoErrorLinesOf([&] { holder->LoadByObjecttypeDesc(QStringLiteral("T1")); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("Unable to open file %1.")
                                .arg(installation.Q(QStringLiteral("SYSLIB/T1_SNDTYPES.SYS"))));
    EXPECT_EQ(holder->CountTypes(), 0);
}

// The descriptor comes from definitions of other installations and becomes
// part of a file name.
TEST_F(DataSequenceTypesTest, ADescriptorThatWouldLeaveSyslibIsRefused)
{
    auto holder = Holder();
    // A parent folder, a subfolder, the backslash form of the parent, and no name at all. Saving
    // and loading must both refuse each of them.
    for (const char* desc : {"../T1", "SUB/T1", "..\\T1", ""}) {
        SCOPED_TRACE(desc);
        EXPECT_THROW(holder->SaveByObjecttypeDesc(QString::fromUtf8(desc)), EQuarvoError);
        EXPECT_THROW(holder->LoadByObjecttypeDesc(QString::fromUtf8(desc)), EQuarvoError);
    }
    // From SYSLIB, "../T1" would lead to this file one folder up. The count of 3 below shows that
    // a refused descriptor leaves the lists alone, while a damaged file empties them.
    EXPECT_FALSE(QFileInfo::exists(installation.Q(QStringLiteral("T1_SNDTYPES.SYS"))));
    EXPECT_EQ(holder->CountTypes(), 3);
}

TEST_F(DataSequenceTypesTest, NamesAndNumbersAreUniqueAmongTheOtherItemsOfTheList)
{
    auto holder = Holder();
    const TYClass_DataSequenceTypes* cpt = holder->DataSequenceTypesCPT();
    const TYClass_DataSequenceNameObj* qc = cpt->SequenceType(0)->DataSequenceNameObjs()->NameObj(0);
    const TYClass_DataSequenceNameObj* fs = cpt->SequenceType(1)->DataSequenceNameObjs()->NameObj(0);
    // The object passed first is left out of the search, so a name may keep its own value: QC is
    // free for qc but taken for fs.
    EXPECT_TRUE(cpt->CheckUniqueSNDName(qc, QStringLiteral("QC")));
    EXPECT_FALSE(cpt->CheckUniqueSNDName(fs, QStringLiteral("QC")));
    // Case does not count, and the search covers the whole list, not one type: fs belongs to
    // Sleeve, yet it clashes with QC2 of Cone.
    EXPECT_FALSE(cpt->CheckUniqueSNDName(fs, QStringLiteral("qc2")));
    EXPECT_TRUE(cpt->CheckUniqueSNDName(fs, QStringLiteral("GW"))) << "another kind's list";
    EXPECT_TRUE(cpt->CheckUniqueFDBB_ID(qc, 101));
    EXPECT_FALSE(cpt->CheckUniqueFDBB_ID(fs, 101));
    EXPECT_TRUE(cpt->CheckUniqueFDBB_ID(fs, 103));
    EXPECT_TRUE(cpt->CheckUniqueFDBB_ID(qc, 0)) << "0 is no number, which many names share";
}

TEST_F(DataSequenceTypesTest, LookupsBySequenceNameKindAndTypeGUID)
{
    auto holder = Holder();
    // The name is found without regard to case, but only within the given kind; the same name
    // asked for as dsk_GD gives an empty string, not an error.
    EXPECT_EQ(holder->FindDisplayName(QStringLiteral("qc"), TDataSequenceKind::dsk_CPT),
              QStringLiteral("Cone resistance"));
    EXPECT_EQ(holder->FindDisplayName(QStringLiteral("QC"), TDataSequenceKind::dsk_GD), QString());
    EXPECT_TRUE(holder->HasSNDName(QStringLiteral("GW"), TDataSequenceKind::dsk_GD));
    EXPECT_FALSE(holder->HasSNDName(QStringLiteral("GW"), TDataSequenceKind::dsk_CPT));
    EXPECT_EQ(holder->FindDSTypeGUIDBySNDName(QStringLiteral("FS")), QStringLiteral("{C1}"));
    EXPECT_EQ(holder->FindDSTypeGUIDBySNDName(QStringLiteral("XX")), QString());
    EXPECT_EQ(holder->FindParDescBySNDName(QStringLiteral("GW")), QStringLiteral("gw"));
    EXPECT_EQ(holder->GetUnitSymbol(QStringLiteral("QC2"), QString()), QStringLiteral("MPa"));
    EXPECT_EQ(holder->FindDataSequenceTypeFieldDef(QStringLiteral("{G0}"))->Field_Unit(),
              QStringLiteral("m"));
    EXPECT_EQ(holder->FindDataSequenceTypeFieldDef(QStringLiteral("{XX}")), nullptr);

    QString unit, name;
    // The GUID finds the type and with it the unit; the sequence name then finds the display name
    // among the names of that type.
    EXPECT_TRUE(
        holder->PrepareDataSeqInfo(QString(), QStringLiteral("{C0}"), unit, name, QStringLiteral("QC2")));
    EXPECT_EQ(unit, QStringLiteral("MPa"));
    EXPECT_EQ(name, QStringLiteral("Cone resistance 2"));
    // A known type with an unknown sequence name still succeeds, and the sequence name itself
    // serves as the display name.
    EXPECT_TRUE(
        holder->PrepareDataSeqInfo(QString(), QStringLiteral("{C0}"), unit, name, QStringLiteral("X9")));
    EXPECT_EQ(name, QStringLiteral("X9"));
    // An unknown GUID fails even though QC exists. Both variables still hold MPa and X9 from the
    // call before, so the empty strings prove that a failure clears them.
    EXPECT_FALSE(
        holder->PrepareDataSeqInfo(QString(), QStringLiteral("{XX}"), unit, name, QStringLiteral("QC")));
    EXPECT_EQ(unit, QString());
    EXPECT_EQ(name, QString());

    QList<TYClass_DataSequenceType*> cpt;
    // The types come in list order, which makes Sleeve the second entry.
    holder->GetListBySNDType(TDataSequenceKind::dsk_CPT, cpt);
    ASSERT_EQ(cpt.size(), 2);
    EXPECT_EQ(cpt[1]->Name(), QStringLiteral("Sleeve"));
    QStringList names;
    holder->DataSequenceTypesCPT()->SequenceType(0)->GetDataSequenceNameObjs()->List_AddDisplayNames(names);
    EXPECT_EQ(names, QStringList({QStringLiteral("Cone resistance"), QStringLiteral("Cone resistance 2")}));
}

TEST_F(DataSequenceTypesTest, IsG1OnlyForAProgramTypeStillInVersionOne)
{
    // The holder below knows only a descriptor, so IsG1 has to find the object type in these
    // global definitions.
    TYClass_ObjectTypeDefinitions* system = CreateQuarvoObjectTypeDefinitions();
    const struct {
        const char* desc;
        const char* version;  // of the history's one entry; "": none
    } types[] = {{"V1", ""}, {"V15", "1.5"}, {"V2", "2.0"}};
    for (const auto& t : types) {
        auto* type = system->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QString::fromUtf8(t.desc));
        if (*t.version)
            type->ObjectTypeVersionOptionSets()
                ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
                ->SetVersionStr(QString::fromUtf8(t.version));
    }
    // No history entry counts as version one, and so does 1.5, while 2.0 does not. The lower-case
    // v15 must find V15, and a descriptor without an object type gives false.
    const struct {
        const char* desc;
        bool g1;
    } cases[] = {{"V1", true}, {"v15", true}, {"V2", false}, {"NONE", false}};
    for (const auto& c : cases) {
        auto holder = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
        holder->ObjectTypeDesc = QString::fromUtf8(c.desc);
        EXPECT_EQ(holder->IsG1(), c.g1) << c.desc;
    }
}

TEST_F(DataSequenceTypesTest, TheDefinitionsGiveAHolderToEachTypeWithAFile)
{
    // The temporary holder is gone after this statement; only its file is left for the definitions
    // to find.
    Holder()->SaveByObjecttypeDesc(QStringLiteral("T1"));
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    for (const char* desc : {"T1", "T2"})
        defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(
            QString::fromUtf8(desc));
    defs->LoadDataSequenceTypes();
    const TYClass_DataSequenceTypesHolder* t1 = defs->GetDataSequenceTypesHolder(QStringLiteral("t1"));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->CountTypes(), 3);
    EXPECT_EQ(t1->ObjectTypeDesc, QStringLiteral("T1"));
    // T2 is an object type without a file, T3 is no object type at all. Both give null, so callers
    // need not tell an empty holder from a missing one.
    EXPECT_EQ(defs->GetDataSequenceTypesHolder(QStringLiteral("T2")), nullptr);
    EXPECT_EQ(defs->GetDataSequenceTypesHolder(QStringLiteral("T3")), nullptr);

    // Loaded again after the file went: the type has none any more.
    QFile::remove(installation.Q(QStringLiteral("SYSLIB/T1_SNDTYPES.SYS")));
    // The second load must drop the holder that the first one made. The pointer t1 is not used
    // after this call.
    defs->LoadDataSequenceTypes();
    EXPECT_EQ(defs->GetDataSequenceTypesHolder(QStringLiteral("T1")), nullptr);
}

}  // namespace
