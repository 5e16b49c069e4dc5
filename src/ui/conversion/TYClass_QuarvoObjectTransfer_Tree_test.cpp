// Objects taken into a transfer from the object-manager tree: an object
// query node adds every object of its result, an object node its own
// object once, and a node of another database than the first objects'
// adds nothing and is told once (5161).
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_ProjectParams.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/queries/QueryEditorsTestSupport.h"

namespace {

class TransferFromTheTree : public QueryEditorsTest::Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoObjectTransferClass();
        Transfer = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
    }
    void TearDown() override
    {
        Transfer.reset();
        Site::TearDown();
    }
    QuarvoPtr<TYClass_QuarvoObjectTransfer> Transfer;
};

TEST_F(TransferFromTheTree, AQueryNodeAddsItsObjectsAnObjectNodeItsOwnOnce)
{
    NewLocation(QStringLiteral("Well 1"));
    NewLocation(QStringLiteral("Well 2"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    RecordingDialogs answers;
    EXPECT_TRUE(Transfer->AddGOMClass(all));
    ASSERT_EQ(Transfer->ObjectCollection.size(), 2u);
    EXPECT_EQ(Transfer->SourceDatabase, &Db());
    QStringList names;
    for (const TTransferObjectEntry& e : Transfer->ObjectCollection) {
        names << e.VisName;
        EXPECT_EQ(e.ProjectID, PrjID);
        EXPECT_EQ(e.ExtendedInfo, QStringLiteral("ObjectType=DEMO"));
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Well 1"), QStringLiteral("Well 2")}));
    // The node of a listed object adds nothing; nothing is told.
    auto* object = all->At<TYOMDB_Object>(0);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(Transfer->AddGOMClass(object));
    EXPECT_EQ(Transfer->ObjectCollection.size(), 2u);
    EXPECT_TRUE(answers.Shown.isEmpty());
    EXPECT_FALSE(Transfer->AddGOMClass(nullptr));
}

// A move into another project of the database from a query node: the
// source database's node (found above the first object's node) drops the
// moved objects from the query node, and the destination project's node is
// told of their type.
TEST_F(TransferFromTheTree, AMoveTellsTheTreeOfTheMovedObjects)
{
    NewLocation(QStringLiteral("Well 1"));
    NewLocation(QStringLiteral("Well 2"));
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("OTHER1"));
    params->SetPrjName(QStringLiteral("Other"));
    params->SetPrjAuthor(QStringLiteral("Tester"));
    Db().PROJECT_Create(*params);
    TYOMDB_Project* other = DatabaseNode->AddProjektNode(*params);
    ASSERT_NE(other, nullptr);
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    Transfer->DestinationDatabase = &Db();
    Transfer->DestinationProjectID = other->PrjID();
    Transfer->DestinationProjectNode = other;
    RecordingDialogs answers;
    ASSERT_TRUE(Transfer->AddGOMClass(all));
    EXPECT_EQ(Transfer->SourceDatabaseNode, DatabaseNode);
    EXPECT_EQ(all->Count(), 2);
    Transfer->SetObjectTransferMode(ObjectTransferMode_Move);
    ASSERT_TRUE(Transfer->PrepareTransfer())
        << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
    Transfer->TransferObjects();
    for (const TTransferObjectEntry& e : Transfer->ObjectCollection)
        EXPECT_EQ(e.Outcome, tto_Stored) << Transfer->Protokoll.Lines().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(all->Count(), 0) << "the moved objects' nodes are gone";
    Transfer->RemoveObjects({0, 1});
    EXPECT_EQ(Transfer->SourceDatabaseNode, nullptr);
}

TEST_F(TransferFromTheTree, ANodeOfAnotherDatabaseAddsNothingAndIsToldOnce)
{
    NewLocation(QStringLiteral("Well 1"));
    NewLocation(QStringLiteral("Well 2"));
    // The list's first objects came from another database.
    QuarvoPtr<TYClass_Database> other = Fresh();
    Transfer->SourceDatabase = other.get();
    RecordingDialogs answers;
    EXPECT_FALSE(Transfer->AddGOMClass(ObjectsFolder()->GetDescLocQuery(QString())));
    EXPECT_TRUE(Transfer->ObjectCollection.empty());
    ASSERT_EQ(answers.Shown.size(), 1);
    EXPECT_TRUE(answers.Shown[0].endsWith(GetResString(5161)));
    Transfer->SourceDatabase = nullptr;
}

}  // namespace
