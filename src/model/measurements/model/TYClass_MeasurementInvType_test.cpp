/*
 * Checks the investigation type collection against a real measurement description, and the editor
 * list against a settings store in a temporary folder. The first fixture builds a fresh
 * description per test, which the helpers fill with types and data types; what the description
 * knows decides what the cleanup keeps. The second fixture installs its own store, so that
 * remembered choices can be written and then read back through BuildList.
 */
#include "model/measurements/model/TYClass_MeasurementInvType.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InvTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before CreateRoot builds the description from them.
        // GoogleTest calls SetUp for each test, so the registrations run repeatedly.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        D = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    }

    // Adds the type straight to D's collection, which lets the cleanup find D as its owner. The
    // data types are not checked, so a test can list one that D does not know.
    TYClass_MeasurementInvType* AddInvType(const QString& ADesc, quint32 AOptions,
                                           const QStringList& ADataTypes)
    {
        auto* t = D->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        t->SetDescriptor(ADesc);
        t->SetOptions(AOptions);
        for (const QString& d : ADataTypes)
            t->DataTypes()->AddString(d);
        return t;
    }

    // Makes a descriptor known to D; RemoveUselessDataTypes keeps only such descriptors in a
    // type's list.
    TYClass_MeasurementDataType* AddDataType(const QString& ADesc)
    {
        auto* dt = D->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(ADesc);
        return dt;
    }

    QuarvoPtr<TYClass_MeasurementDescription> D;
};

TEST_F(InvTypes, RegistryTypeDecidesImageAndTableType)
{
    struct Case {
        quint32 options;
        TMesPointRegType regType;
        qint32 image;
        qint32 tabType;
    };
    // Options 0 and 4 lie just outside the valid range on either side and must give the same
    // fallback values.
    const Case cases[] = {{0, mprt_Unknown, 420, 0},
                          {1, mprt_LocReg, 97, 1},
                          {2, mprt_FilReg, 41, 8},
                          {3, mprt_PrbReg, 77, 9},
                          {4, mprt_Unknown, 420, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Each case reuses the descriptor BOR and FindInvType returns the first match, so without
        // this the table type would still be read from the first case's type.
        D->InvTypes()->FreeAll();
        TYClass_MeasurementInvType* t = AddInvType(QStringLiteral("BOR"), c.options, {});
        EXPECT_EQ(t->GetRegTyp(), c.regType);
        EXPECT_EQ(t->GetImageIndex(), c.image);
        // The lower-case spelling also shows that the collection finds the type regardless of
        // case.
        EXPECT_EQ(D->InvTypes()->GetRegTabType(QStringLiteral("bor")), c.tabType);
    }
    // A descriptor that was never added must give neutral answers instead of failing on a null
    // type.
    EXPECT_EQ(D->InvTypes()->GetRegType(QStringLiteral("XXX")), mprt_Unknown);
    EXPECT_EQ(D->InvTypes()->GetRegTabType(QStringLiteral("XXX")), 0);
    EXPECT_TRUE(D->InvTypes()->GetInvTypeName(QStringLiteral("XXX")).isEmpty());
}

TEST_F(InvTypes, DataTypesForInvTypeFollowTheRegistryType)
{
    // Options 2 makes this a mprt_FilReg type, so a request for mprt_PrbReg has to be refused.
    AddInvType(QStringLiteral("GWM"), 2, {QStringLiteral("GWL"), QStringLiteral("CHE")});
    // The old entry shows that the list is cleared even when the registry type does not fit and
    // nothing is added.
    QStringList list{QStringLiteral("stale")};
    D->InvTypes()->API_GetDataTypesForInvType(QStringLiteral("gwm"), list, mprt_PrbReg);
    EXPECT_TRUE(list.isEmpty());
    D->InvTypes()->API_GetDataTypesForInvType(QStringLiteral("gwm"), list, mprt_FilReg);
    EXPECT_EQ(list, (QStringList{QStringLiteral("GWL"), QStringLiteral("CHE")}));
    D->InvTypes()->API_GetDataTypesForInvType(QStringLiteral("gwm"), list, mprt_Unknown);
    // The list still held two entries from the call before, so 2 and not 4 proves that it is
    // cleared each time.
    EXPECT_EQ(list.size(), 2);
    D->InvTypes()->API_GetDataTypesForInvType(QStringLiteral("XXX"), list, mprt_Unknown);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(InvTypes, ListsOverSeveralInvTypesHoldEachDataTypeOnce)
{
    // CHE is listed by both types, which makes it the one that could appear twice in the combined
    // list.
    AddInvType(QStringLiteral("BOR"), 1, {QStringLiteral("CHE"), QStringLiteral("SPT")});
    AddInvType(QStringLiteral("GWM"), 2, {QStringLiteral("CHE"), QStringLiteral("GWL")});
    QStringList list;
    D->InvTypes()->INVTYPES_GetDatTypesForInvTypes({QStringLiteral("BOR"), QStringLiteral("gwm")}, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("CHE"), QStringLiteral("SPT"), QStringLiteral("GWL")}));
    QStringList invs;
    D->InvTypes()->INVTYPES_GetDescListForDatTyp(QStringLiteral("CHE"), invs);
    EXPECT_EQ(invs, (QStringList{QStringLiteral("BOR"), QStringLiteral("GWM")}));
    // Data-type descriptors compare case-sensitively.
    EXPECT_FALSE(D->InvTypes()->HasDataType(QStringLiteral("che")));
    // An empty descriptor is refused although BOR exists and has data types.
    EXPECT_FALSE(D->InvTypes()->InvTypeHasDataType(QStringLiteral("BOR"), QString()));
}

TEST_F(InvTypes, MaintenanceKeepsListsConsistentWithTheDescription)
{
    AddDataType(QStringLiteral("CHE"));
    AddDataType(QStringLiteral("SPT"));
    // GONE is never added to D's data types, so it is the entry that the later cleanup has to
    // drop.
    AddInvType(QStringLiteral("BOR"), 1, {QStringLiteral("CHE"), QStringLiteral("GONE")});
    AddInvType(QStringLiteral("EMP"), 1, {QStringLiteral("GONE")});
    AddInvType(QStringLiteral("GWM"), 2, {QStringLiteral("SPT")});

    // BOR lists CHE and so gains SUB, giving CHE, GONE and SUB. GWM does not list CHE and keeps
    // its single entry.
    D->InvTypes()->CheckComplexDataTypes(QStringLiteral("CHE"),
                                         {QStringLiteral("CHE"), QStringLiteral("SUB")});
    EXPECT_EQ(D->InvTypes()->FindInvType(QStringLiteral("BOR"))->DataTypes()->Count(), 3);
    EXPECT_EQ(D->InvTypes()->FindInvType(QStringLiteral("GWM"))->DataTypes()->Count(), 1);

    // The deletion removes one entry per descriptor, ignoring case.
    D->InvTypes()->DataTypeDeleted({QStringLiteral("sub")});
    EXPECT_FALSE(D->InvTypes()->FindInvType(QStringLiteral("BOR"))->HasDataType(QStringLiteral("SUB")));

    // GONE leaves both BOR and EMP. EMP is then empty and is removed as well, while GWM keeps SPT
    // because D knows it, so two types remain.
    D->InvTypes()->CheckRelations();
    ASSERT_EQ(D->InvTypes()->Count(), 2);
    EXPECT_EQ(D->InvTypes()->FindInvType(QStringLiteral("BOR"))->DataTypes()->Text().trimmed(),
              QStringLiteral("CHE"));
    EXPECT_EQ(D->InvTypes()->FindInvType(QStringLiteral("EMP")), nullptr);
}

TEST_F(InvTypes, UpdateCopiesMissingInvTypesAndAddsTheDataType)
{
    AddDataType(QStringLiteral("CHE"));
    // BOR exists here without data types, so the update has to extend it and not add a second BOR.
    AddInvType(QStringLiteral("BOR"), 1, {});
    // A separate root with its own collection; XYZ is not among D's data types, so it must not
    // survive in a copy.
    auto source = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    // The three types cover one present on both sides, one only in the source, and one that does
    // not list CHE.
    for (const auto& [desc, list] :
         {std::pair{QStringLiteral("BOR"), QStringList{QStringLiteral("CHE")}},
          std::pair{QStringLiteral("GWM"), QStringList{QStringLiteral("CHE"), QStringLiteral("XYZ")}},
          std::pair{QStringLiteral("PRB"), QStringList{QStringLiteral("XYZ")}}}) {
        auto* t = source->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        t->SetDescriptor(desc);
        for (const QString& d : list)
            t->DataTypes()->AddString(d);
    }
    D->InvTypes()->UpdateInvTypes(QStringLiteral("CHE"), *source->InvTypes());
    // BOR gets CHE, GWM is copied, and PRB is passed over because it does not allow CHE: one type
    // before, two after.
    ASSERT_EQ(D->InvTypes()->Count(), 2);
    EXPECT_TRUE(D->InvTypes()->InvTypeHasDataType(QStringLiteral("BOR"), QStringLiteral("CHE")));
    // The copy drops what this description does not know.
    EXPECT_EQ(D->InvTypes()->FindInvType(QStringLiteral("GWM"))->DataTypes()->Count(), 1);
    EXPECT_EQ(D->InvTypes()->FindInvType(QStringLiteral("PRB")), nullptr);
}

// Gives each test an empty editor list and a settings store of its own, so a remembered choice
// does not carry over to another test.
class EditorInvTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        // A fatal failure here ends SetUp before a store is created in an unusable folder, and
        // GoogleTest then skips the test body.
        ASSERT_TRUE(Folder.isValid());
        Store = std::make_unique<TQuarvoSettingsStore>(Folder.path());
        SetQuarvoSettingsStore(Store.get());
        List = TY_Quarvo::CreateRoot<TYClass_MESEditInvTypes>();
    }
    // Runs before the fixture's members are destroyed, so the global pointer is reset while Store
    // still exists.
    void TearDown() override { SetQuarvoSettingsStore(nullptr); }

    // The registry type is not set, so the entries keep their default; the lookup by mprt_Unknown
    // at the end relies on this.
    void Add(const QString& ADesc, const QString& AName, const QString& ASample, qint32 ANumber)
    {
        auto* e = List->AddClassToCollection<TYClass_MESEditInvType>();
        e->SetInvTypeDesc(ADesc);
        e->SetInvTypeName(AName);
        e->SetSampleTypeName(ASample);
        e->SetSampleTypeNumber(ANumber);
    }
    // The key, section and value names must match those that BuildList reads, otherwise the
    // remembered choice would have no effect.
    static void Remember(const QString& AInvType, qint32 ASample)
    {
        RegWriteString(QStringLiteral("ChildWindows\\"), QStringLiteral("MesEdit"),
                       QStringLiteral("LastInvType"), AInvType);
        RegWriteInteger(QStringLiteral("ChildWindows\\"), QStringLiteral("MesEdit"),
                        QStringLiteral("LastSampleType"), ASample);
    }

    // Members are destroyed in reverse order, so the folder outlives the store that uses it.
    QTemporaryDir Folder;
    std::unique_ptr<TQuarvoSettingsStore> Store;
    QuarvoPtr<TYClass_MESEditInvTypes> List;
};

TEST_F(EditorInvTypes, BuildListPreselectsTheLastChoice)
{
    // The old line must vanish even though the collection is empty and gives no new ones.
    TMesTextObjectList lines{{QStringLiteral("stale"), nullptr}};
    EXPECT_EQ(List->BuildList(lines), -1);
    EXPECT_TRUE(lines.isEmpty());

    Add(QStringLiteral("BOR"), QStringLiteral("Borehole"), {}, 0);
    Add(QStringLiteral("PRB"), QStringLiteral("Sample"), {}, 0);
    Add(QStringLiteral("PRB"), QStringLiteral("Sample"), QStringLiteral("Soil"), 4);
    Add(QStringLiteral("PRB"), QStringLiteral("Sample"), QStringLiteral("Water"), 7);
    // No choice has been remembered yet, so no entry matches and the first line is offered.
    EXPECT_EQ(List->BuildList(lines), 0);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].first, QStringLiteral("Borehole"));
    EXPECT_EQ(lines[2].first, QStringLiteral("Sample : Soil"));
    // The line carries the entry object itself, not a copy.
    EXPECT_EQ(lines[3].second, List->Entry(3));

    struct Case {
        const char* invType;
        qint32 sample;
        int expected;
    };
    // Without a matching number the first entry of the type stays chosen.
    const Case cases[] = {{"prb", 7, 3}, {"PRB", 4, 2}, {"PRB", 99, 1}, {"XXX", 4, 0}, {"bor", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invType);
        // Both values are written for each case, so no case depends on what the one before it
        // remembered.
        Remember(QString::fromLatin1(c.invType), c.sample);
        EXPECT_EQ(List->BuildList(lines), c.expected);
    }
    // All four entries share the default registry type, so the first one, BOR, is the answer.
    EXPECT_EQ(List->FindINVTypeDesc(mprt_Unknown), QStringLiteral("BOR"));
    EXPECT_TRUE(List->HasInvType(QStringLiteral("prb")));
}

}  // namespace
