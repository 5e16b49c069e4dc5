// The element tree of an object comparison: the state pairs, the walks that
// collect what an update applies, and the removal of what no longer differs.
#include "model/comparison/Quarvo_ComparisonClasses.h"
#include "model/comparison/TY_QuarvoCompareObject.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"

#include <gtest/gtest.h>

namespace {

// Gives each test its own registry, text table and empty collection of pairs. The members are set
// up before the constructor body registers the classes.
class CompareElements : public ::testing::Test {
protected:
    CompareElements()
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoComparisonClasses();
    }
    // A pair with a general-data record and a layer data group holding the
    // tables Tables (named T1, T2...) whose states are the given pairs.
    TYClass_QuarvoCompareObject*
    Pair(std::initializer_list<std::pair<TClassCompareState, TClassCompareState>> Tables)
    {
        // The collection holds the pair, so tests get a plain pointer and must not free it. Each
        // call adds another pair to Objects.
        auto* pair = Objects->AddClassToCollection<TYClass_QuarvoCompareObject>();
        pair->SetDestObjectName(QStringLiteral("B1"));
        auto* general = pair->AddElement<TYClass_QuarvoCompareElementRecord>();
        general->SetElementType(CmpEl_Record);
        general->SetRecordType(CmpRecType_GeneralData);
        general->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
        // Added second, so the group is Element(1) until the general data record is removed; the
        // tests rely on that order. Its own state pair is not set here.
        auto* group = pair->AddElement<TYClass_QuarvoCompareElement>();
        group->SetElementType(CmpEl_LayerDataGroup);
        group->SetElementName(QStringLiteral("Layer data"));
        int n = 0;
        for (const auto& [destination, source] : Tables) {
            auto* table = group->AddChild<TYClass_QuarvoCompareElementTable>();
            table->SetElementType(CmpEl_DataTable);
            // Numbered from 1 in the order of the given pairs, so a name still tells which table
            // is left after others have gone.
            table->SetElementName(QStringLiteral("T%1").arg(++n));
            table->SetCompareStates(destination, source);
        }
        return pair;
    }
    // Turns a walk's result into names, so that one comparison checks both its members and their
    // order.
    static QStringList Names(const QList<TYClass_QuarvoCompareElement*>& Elements)
    {
        QStringList names;
        for (const TYClass_QuarvoCompareElement* e : Elements)
            names << e->ElementName();
        return names;
    }

    // Members are destroyed in reverse order: Objects first, then Texts, then Registry. Keep
    // Objects last so that the tree is gone before the registry is.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_QuarvoCompareObjects> Objects = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareObjects>();
};

TEST_F(CompareElements, TheClassesAreRegisteredUnderTheirIDs)
{
    // The test compares descriptor addresses, so each ID must lead to that class's own QClass and
    // not merely to a class like it.
    const struct {
        quint16 ID;
        const TY_ClassInfo* Class;
    } cases[] = {
        {1454, &TYClass_QuarvoCompareObjects::QClass},
        {1455, &TYClass_QuarvoCompareObject::QClass},
        {1456, &TYClass_QuarvoCompareElement::QClass},
        {1457, &TYClass_QuarvoCompareElementTable::QClass},
        {1458, &TYClass_QuarvoCompareElementRecord::QClass},
        {1459, &TYClass_QuarvoCompareElementRecordValue::QClass},
        {1460, &TYClass_QuarvoCompareElementClass::QClass},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(c.ID), c.Class) << c.ID;
}

TEST_F(CompareElements, OnlyEqualOrBothGoneCountsAsTheSame)
{
    // The Unknown and SameClassPropsDifferent rows have matching sides and still expect false,
    // which rules out a plain comparison of the two sides.
    const struct {
        TClassCompareState Destination, Source;
        bool Same;
    } cases[] = {
        {ccmpst_SameClass, ccmpst_SameClass, true},
        {ccmpst_MissingClass, ccmpst_MissingClass, true},
        {ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent, false},
        {ccmpst_NewClass, ccmpst_MissingClass, false},
        {ccmpst_MissingClass, ccmpst_NewClass, false},
        {ccmpst_Unknown, ccmpst_Unknown, false},
    };
    // One element serves all rows, since SetCompareStates overwrites both sides and nothing
    // carries over.
    auto element = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElement>();
    for (const auto& c : cases) {
        element->SetCompareStates(c.Destination, c.Source);
        EXPECT_EQ(element->SameClassState(), c.Same) << int(c.Destination) << "/" << int(c.Source);
    }
    // A group's state follows what lies below it; (6, 6) below counts as equal.
    TYClass_QuarvoCompareObject* pair = Pair({{ccmpst_MissingClass, ccmpst_MissingClass}});
    TYClass_QuarvoCompareElement* group = pair->Element(1);
    // Starts out as different so that the change made by CheckCompareState can be seen.
    group->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    EXPECT_FALSE(group->HasDifferentChildElements());
    group->CheckCompareState();
    EXPECT_TRUE(group->SameClassState());
    // A difference two levels down keeps it different.
    auto* record = group->Child(0)->AddChild<TYClass_QuarvoCompareElementRecord>();
    // The table above this record stays at (MissingClass, MissingClass), which counts as equal, so
    // only a search that goes on below it finds the difference.
    record->SetCompareStates(ccmpst_NewClass, ccmpst_MissingClass);
    // Must be set again: the earlier check made the group equal, and CheckCompareState never turns
    // a pair back to different.
    group->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    EXPECT_TRUE(group->HasDifferentChildElements());
    group->CheckCompareState();
    EXPECT_FALSE(group->SameClassState());
}

TEST_F(CompareElements, UpdateElementsAndActionElementsWalkTheTreeDepthFirst)
{
    TYClass_QuarvoCompareObject* pair =
        Pair({{ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent}});
    auto* table = pair->Element(1)->Child(0);
    // A main layer that goes, with its component, and a record taken over
    // with one of its values.
    auto* main = table->AddChild<TYClass_QuarvoCompareElementRecord>();
    main->SetElementName(QStringLiteral("main"));
    main->SetElementType(CmpEl_Record);
    main->SetRecordType(CmpRecType_ComponentMainLayer);
    main->SetElementAction(CmpElAction_DeleteDest);
    main->SetCompareStates(ccmpst_NewClass, ccmpst_MissingClass);
    auto* sub = main->AddChild<TYClass_QuarvoCompareElementRecord>();
    sub->SetElementName(QStringLiteral("sub"));
    sub->SetElementType(CmpEl_Record);
    // Has an action of its own, so its absence from the action list shows that the walk stopped at
    // its parent.
    sub->SetElementAction(CmpElAction_DeleteDest);
    auto* taken = table->AddChild<TYClass_QuarvoCompareElementRecord>();
    taken->SetElementName(QStringLiteral("taken"));
    taken->SetElementType(CmpEl_Record);
    taken->SetElementAction(CmpElAction_UpdateDetails);
    auto* value = taken->AddChild<TYClass_QuarvoCompareElementRecordValue>();
    value->SetElementName(QStringLiteral("value"));
    // Carries an action but no element type, so it belongs in the action list and not among the
    // update elements.
    value->SetElementAction(CmpElAction_Source2Dest);
    EXPECT_FALSE(value->IsUpdateElement()) << "a value is applied through its record";

    QList<TYClass_QuarvoCompareElement*> actions;
    // The walk lists main and does not enter it, then lists taken and, below it, value. The table
    // it starts from is not part of the result.
    table->GetChildActionElements(actions);
    EXPECT_EQ(Names(actions), (QStringList{"main", "taken", "value"})) << "not below what goes";
    QList<TYClass_QuarvoCompareElement*> updates;
    pair->GetUpdateElements(updates);
    // Here sub is expected although its parent goes, and value is not, being no update element.
    // The general record, the group and T1 were given no action.
    EXPECT_EQ(Names(updates), (QStringList{"main", "sub", "taken"}));
    EXPECT_TRUE(TYClass_QuarvoCompareObject::HasDeleteDestElements(updates));
    // taken only has UpdateDetails, so a list with nothing but it holds no deletion.
    EXPECT_FALSE(TYClass_QuarvoCompareObject::HasDeleteDestElements({taken}));

    // Frees main together with sub. Their pointers, and the entries for them in both lists, must
    // not be used from here on.
    table->RemoveDeletedDestChilds();
    ASSERT_EQ(table->ChildCount(), 1);
    EXPECT_EQ(table->Child(0), taken);
}

TEST_F(CompareElements, RemovingTheSameLeavesOnlyTheDifferencesAndAnEmptyPairGoes)
{
    TYClass_QuarvoCompareObject* pair =
        Pair({{ccmpst_SameClass, ccmpst_SameClass},
              {ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent},
              {ccmpst_MissingClass, ccmpst_MissingClass}});
    // Of the three tables T1 is (SameClass, SameClass) and T3 (MissingClass, MissingClass); both
    // pairs count as equal, so only T2 stays.
    pair->RemoveSameElements();
    // The equal general data and the two equal tables went; the group stays.
    ASSERT_EQ(pair->ElementCount(), 1);
    // The group has moved from index 1 to 0 because the general data record before it went.
    TYClass_QuarvoCompareElement* group = pair->Element(0);
    ASSERT_EQ(group->ChildCount(), 1);
    EXPECT_EQ(group->Child(0)->ElementName(), u"T2");
    EXPECT_FALSE(pair->CheckRemoveMySelf());

    // An update made the last table equal: the emptied group goes in the
    // second phase, the pair then has nothing left and leaves the collection.
    group->Child(0)->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    // With T2 equal as well, this one call has to remove the table and then the group it leaves
    // empty.
    pair->RemoveSameElements();
    EXPECT_EQ(pair->ElementCount(), 0);
    // RemoveSameElements empties the pair but leaves it in the collection; taking it out is the
    // job of CheckRemoveMySelf.
    ASSERT_EQ(Objects->Count(), 1);
    // A true result means the pair has left the collection, so the next check asks Objects and no
    // longer the pair.
    EXPECT_TRUE(pair->CheckRemoveMySelf());
    EXPECT_EQ(Objects->Count(), 0);
}

TEST_F(CompareElements, RecordsFollowTheirValuesAndAWholeUpdateSetsThemEqual)
{
    auto record = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementRecord>();
    // Nothing has set the type yet: this is the default given when the item is first created.
    EXPECT_EQ(record->RecordType(), CmpRecType_Simple);
    record->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    auto* equal = record->AddChild<TYClass_QuarvoCompareElementRecordValue>();
    equal->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    auto* onlyHere = record->AddChild<TYClass_QuarvoCompareElementRecordValue>();
    // NewClass on the destination side satisfies both questions below: the value differs, and
    // applying the record would delete it.
    onlyHere->SetCompareStates(ccmpst_NewClass, ccmpst_MissingClass);
    EXPECT_TRUE(record->HasDifferentRecordValues());
    EXPECT_TRUE(record->HasDeleteDestinationRecordValues());
    // One differing value out of two is enough to keep the record's pair as it was.
    record->CheckRecordSameClassState();
    EXPECT_FALSE(record->SameClassState());
    // MissingClass shows the two effects apart: the values turn to SameClass while the record
    // takes the given state on both sides.
    record->AfterFullUpdateRecord(ccmpst_MissingClass);
    EXPECT_FALSE(record->HasDifferentRecordValues());
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(record->SourceCompareState(), ccmpst_MissingClass);
    EXPECT_TRUE(record->SameClassState());

    // Record IDs beyond 16 bits find their records again.
    auto table = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementTable>();
    // Both numbers lie outside the 16-bit range, one on each side of zero. Cut to 16 bits, 40000
    // would read as -25536 and -70000 as -4464, so a narrower property would fail the checks on
    // the copy.
    table->SetLoadDestinationRecordID(40000);
    table->SetLoadSourceRecordID(-70000);
    auto copy = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementTable>();
    copy->AssignClass(table.get());
    EXPECT_EQ(copy->LoadDestinationRecordID(), 40000);
    EXPECT_EQ(copy->LoadSourceRecordID(), -70000);
}

TEST_F(CompareElements, LayerVersionsShareTheFirstVersionsStructure)
{
    // The lower-case row guards the case-sensitive prefix, and "LAYERS" shows that any other
    // descriptor names its own structure.
    const struct {
        const char* Destination;
        const char* Structure;
    } cases[] = {
        {"SV_V0001", "SV_V0001"}, {"SV_V0007", "SV_V0001"}, {"sv_v0007", "sv_v0007"}, {"LAYERS", "LAYERS"}};
    auto table = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementTable>();
    for (const auto& c : cases) {
        table->SetDestinationDescriptor(QString::fromLatin1(c.Destination));
        EXPECT_EQ(table->StructureDescriptor(), QString::fromLatin1(c.Structure)) << c.Destination;
    }
    // A layer version holds its master record and its layer table.
    auto version = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementTable>();
    // Both lookups answer null on a version without children.
    EXPECT_EQ(version->GetLayerVersionMasterRecord(), nullptr);
    EXPECT_EQ(version->GetLayerVersionTable(), nullptr);
    // An ordinary record comes first, so the lookup has to go by record type and can't just take
    // the first record.
    version->AddChild<TYClass_QuarvoCompareElementRecord>();
    auto* master = version->AddChild<TYClass_QuarvoCompareElementRecord>();
    master->SetRecordType(CmpRecType_Master);
    // Likewise a table of another type stands before the one wanted, so only the check for type 19
    // finds the right one.
    version->AddChild<TYClass_QuarvoCompareElementTable>()->SetTableType(2);
    auto* layers = version->AddChild<TYClass_QuarvoCompareElementTable>();
    layers->SetTableType(19);
    EXPECT_EQ(version->GetLayerVersionMasterRecord(), master);
    EXPECT_EQ(version->GetLayerVersionTable(), layers);
}

TEST_F(CompareElements, TheChildrenOfOneClassAreWalkedAndRemovedAlone)
{
    // The two tables stand first and last with other kinds between them, so both the walk and the
    // removal must step over children that don't match.
    auto group = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElement>();
    group->AddChild<TYClass_QuarvoCompareElementTable>()->SetElementName(QStringLiteral("t1"));
    group->AddChild<TYClass_QuarvoCompareElement>()->SetElementName(QStringLiteral("version"));
    group->AddChild<TYClass_QuarvoCompareElementClass>()->SetElementName(QStringLiteral("borehole"));
    group->AddChild<TYClass_QuarvoCompareElementTable>()->SetElementName(QStringLiteral("t2"));
    QStringList tables;
    for (TYClass_QuarvoCompareElement* e :
         group->ChildClassElements(TYClass_QuarvoCompareElementTable::QClass))
        tables << e->ElementName();
    EXPECT_EQ(tables, (QStringList{"t1", "t2"}));
    // The base class matches every child.
    EXPECT_EQ(group->ChildClassElements(TYClass_QuarvoCompareElement::QClass).Elements().size(), 4);
    // Takes out indexes 3 and 0; the two that stay must keep their order.
    group->RemoveChildCompareElements(TYClass_QuarvoCompareElementTable::QClass);
    ASSERT_EQ(group->ChildCount(), 2);
    EXPECT_EQ(group->Child(0)->ElementName(), u"version");
    EXPECT_EQ(group->Child(1)->ElementName(), u"borehole");
}

// The comparison window shows the tree: the pairs below the collection,
// the elements below their pair when it opens; what is removed as equal
// leaves the view with its node.
TEST_F(CompareElements, TheTreeShowsThePairsAndLosesTheNodesOfWhatIsRemoved)
{
    // The root node's caption is read from this text, so it must be set before the tree is shown.
    Texts.Set(1408, QStringLiteral("Objects"));
    TYClass_QuarvoCompareObject* pair =
        Pair({{ccmpst_SameClass, ccmpst_SameClass}, {ccmpst_NewClass, ccmpst_MissingClass}});
    pair->Element(0)->SetElementName(QStringLiteral("General data"));
    RecordingTreeHandler tree;
    Objects->TreeViewUI_AddRootClassTree(&tree);
    EXPECT_EQ(tree.ChildCaptions(nullptr), QStringList{"Objects"});
    ASSERT_TRUE(pair->TreeViewUI_HasConnection());
    // The flag is set while the pair has no child nodes yet: they are made only by the call that
    // follows, as when a user opens the node.
    EXPECT_TRUE(RecordingTreeHandler::N(pair->TreeViewUI_TreeNode())->HasChildren);
    pair->TreeViewUI_CreateChildNodes();
    EXPECT_EQ(tree.ChildCaptions(pair->TreeViewUI_TreeNode()), (QStringList{"General data", "Layer data"}));
    TYClass_QuarvoCompareElement* group = pair->Element(1);
    group->TreeViewUI_CreateChildNodes();
    EXPECT_EQ(tree.ChildCaptions(group->TreeViewUI_TreeNode()), (QStringList{"T1", "T2"}));
    // Drops the calls made while the tree was built, so that the next check sees the removals
    // alone.
    tree.Calls.clear();
    pair->RemoveSameElements();
    // Exactly one delete for each removed element, in tree order. The group keeps its node because
    // T2 is still below it.
    EXPECT_EQ(tree.Calls, (QStringList{"Delete General data", "Delete T1"}));
    EXPECT_EQ(tree.ChildCaptions(group->TreeViewUI_TreeNode()), QStringList{"T2"});
    // A second view shows the group as its root and gives it back.
    group->TreeViewUI_SaveHandler();
    // Clears the live connection only. The copy was saved before this call; saving afterwards
    // would keep nothing to give back.
    group->TreeViewUI_ClearConnection();
    group->TreeViewUI_RestoreHandler();
    EXPECT_TRUE(group->TreeViewUI_HasConnection());
    // Must be the very handler of the first view, not just some connection.
    EXPECT_EQ(group->TreeViewUI_Handler(), &tree);
}

}  // namespace
