/*
 * Builds small record and collection objects, sends them through the stream, XML and JSON forms,
 * and compares the results. The measure of equality is the byte array an object saves to: a
 * reloaded copy must save to the same bytes as its source. State that the stream leaves out, such
 * as a field pointer or the equal-GUID flag, is checked through its getter, because a byte
 * comparison cannot see it. The fixture registers the classes before a test body runs, so the
 * bodies can create objects straight away.
 */
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"

#include <gtest/gtest.h>

namespace {

// The stream form of an object, used as its fingerprint. Two objects with equal bytes agree in
// what is stored, but may still differ in run-time fields.
QByteArray Bytes(TY_Quarvo& Object)
{
    TQuarvoStream S;
    Object.SaveQuarvoClassToStream(S);
    return S.Bytes();
}

// Saves the object and loads the bytes into a new root of class T. T has to be named by the caller
// and should be the class of Object, since the new root is created from T before a byte is read.
template <class T>
QuarvoPtr<T> StreamCopy(TY_Quarvo& Object)
{
    QuarvoPtr<T> copy = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream S(Bytes(Object));
    copy->LoadQuarvoClassFromStream(S);
    return copy;
}

// gtest builds a new fixture for each test, so registrations and objects do not carry over through
// its members.
class SmallRecords : public ::testing::Test {
protected:
    // Runs after the members below are constructed, so the scoped registry is already in place
    // when the classes are registered.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        RegisterQuarvoCoreClasses();
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
};

// Pins the number of each class. A changed number here means that the class is bound to another
// table ID than the test expects.
TEST_F(SmallRecords, TheClassesAreBoundToTheirTableIDs)
{
    ExpectClassBindings({
        {207, &TYClass_IDList::QClass},
        {236, &TYClass_StringList::QClass},
        {883, &TYClass_QuarvoCollection::QClass},
        {927, &TYClass_String::QClass},
        {1142, &TYClass_TreeNodeData::QClass},
        {1143, &TYClass_TreeNodeDatas::QClass},
        {1232, &TYClass_MessageStack::QClass},
        {1358, &TYClass_FloatList::QClass},
        {1394, &TYClass_CopyGUIDsDiff::QClass},
        {1395, &TYClass_CopyGUIDsDiffs::QClass},
        {1531, &TYClass_Strings::QClass},
        {1703, &TYClass_QuarvoDataset::QClass},
        {1704, &TYClass_QuarvoDatasets::QClass},
        {1706, &TYClass_QuarvoDataContainer::QClass},
    });
    // SetUp has already registered the classes, so this call meets existing bindings and must
    // accept them without throwing.
    EXPECT_NO_THROW(RegisterQuarvoValueListClasses()) << "a second run binds nothing twice";
}

TEST_F(SmallRecords, EveryClassAgreesWithItsItemsAndComesBackWhole)
{
    // Both helpers return a list of complaints. Comparing with an empty list, rather than testing
    // a flag, makes gtest print the failing entries.
    EXPECT_EQ(QuarvoItemListDisagreements(), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(), QStringList());
}

// Checks what each collection reports about itself: the class of its items, the buttons of its
// frame and a hint. The general collection differs from the three typed ones in that its item
// class is the base class, it hides the work button and it has a hint.
TEST_F(SmallRecords, CollectionOptions)
{
    struct Case {
        QuarvoPtr<TY_Quarvo> collection;
        const TY_ClassInfo* itemClass;
        TCollectionFrameOptions frame;
        quint16 hint;
    };
    const Case cases[] = {
        {TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>(), &TY_Quarvo::QClass,
         TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton, 3256},
        {TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>(), &TYClass_TreeNodeData::QClass, tcfb_allbuttons, 0},
        {TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>(), &TYClass_CopyGUIDsDiff::QClass, tcfb_allbuttons, 0},
        {TY_Quarvo::CreateRoot<TYClass_QuarvoDatasets>(), &TYClass_QuarvoDataset::QClass, tcfb_allbuttons, 0},
    };
    for (const Case& c : cases) {
        TCollectionOptions options;
        // A value other than the expected 0, so that the check below proves GetCollectionClassInfo
        // resets the field instead of leaving what the caller put there.
        options.MinItemCount = 9;
        c.collection->GetCollectionClassInfo(options);
        // The class name is added to the message because the loop runs over four collections and
        // the line number alone would not tell which one failed.
        EXPECT_EQ(options.CollectionClass, c.itemClass) << c.collection->ClassName().toStdString();
        EXPECT_EQ(options.CollectionFrameOption, c.frame) << c.collection->ClassName().toStdString();
        EXPECT_EQ(options.HintRes, c.hint);
        EXPECT_EQ(options.MinItemCount, 0);
        EXPECT_EQ(options.PropsMsg, 0);
    }
    QuarvoPtr<TYClass_QuarvoCollection> any = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    EXPECT_EQ(any->GetImageIndex(), 58);
    EXPECT_EQ(any->GetUserClassName(), QString());
    // The class passed below is the collection's own class; the result must have no operation bit
    // set.
    TY_Quarvo::TTY_ClipboardInfo info;
    any->GetClipboardInfo(&TYClass_QuarvoCollection::QClass, info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), 0) << "no clipboard operations";
}

// ---- Collections of any class ------------------------------------------------------------------

TEST_F(SmallRecords, ACollectionOfAnyClassKeepsEveryItemsClassInEachForm)
{
    // A mixed collection: two strings, one tree node and one ID list. Since the items differ in
    // class, each stored form has to carry the class of an item along with its content, or the
    // reload could not rebuild it.
    QuarvoPtr<TYClass_QuarvoCollection> any = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    any->BuildStringCollection({"Sand", "Clay"});
    auto* node = any->AddClassToCollection<TYClass_TreeNodeData>();
    node->SetName(QStringLiteral("Depth"));
    node->SetNodeImageIndex(4);
    auto* ids = any->AddClassToCollection<TYClass_IDList>();
    ids->AddIDs({5, 6});
    // Two strings from BuildStringCollection plus the two objects added one by one.
    ASSERT_EQ(any->Count(), 4);
    EXPECT_EQ(any->At<TYClass_String>(1)->GetStringValue(), QStringLiteral("Clay"));
    // Sort IDs count from 1 while positions count from 0, so the item at position 1 has SortID 2.
    EXPECT_EQ(any->AtQuarvo(1)->SortID, 2);

    // Taken before the other forms are tried, so that the stream and XML copies are both held
    // against the same bytes.
    const QByteArray original = Bytes(*any);
    EXPECT_EQ(Bytes(*StreamCopy<TYClass_QuarvoCollection>(*any)), original);

    QuarvoPtr<TYClass_QuarvoCollection> fromXML = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    fromXML->LoadFromClassXMLString(any->SaveToClassXMLString());
    EXPECT_EQ(Bytes(*fromXML), original) << any->SaveToClassXMLString().toStdString();

    // As the child of another collection and at the root, where each item is
    // a member of the same name.
    QuarvoPtr<TYClass_QuarvoCollection> outer = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    // Adds a copy, so any stays a root object of its own and can still be saved by itself in the
    // loop below.
    outer->AddClassCopyToCollection(any.get());
    // The casts give both list elements the same pointer type, which the braced list needs. The
    // first pass saves the mixed items directly under the root, the second one level deeper.
    for (TY_Quarvo* object : {static_cast<TY_Quarvo*>(any.get()), static_cast<TY_Quarvo*>(outer.get())}) {
        const QString json = object->SaveToClassJSONString();
        QuarvoPtr<TYClass_QuarvoCollection> fromJSON = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
        fromJSON->LoadFromClassJSONString(json);
        // Compared with the object of this pass, not with original, because outer has one more
        // level and therefore other bytes.
        EXPECT_EQ(Bytes(*fromJSON), Bytes(*object)) << json.toStdString();
    }
}

// ---- Tree-node data ----------------------------------------------------------------------------

TEST_F(SmallRecords, NameAndDescriptorLines)
{
    // One text line and the name and descriptor it should be split into.
    struct Case {
        const char* line;
        const char* name;
        const char* descriptor;
    };
    // With a closed bracket pair the name loses its outer blanks on both sides, so " Loam" becomes
    // "Loam", while the text inside the brackets keeps its blanks, as in " m ". Without such a
    // pair the descriptor stays empty.
    const Case cases[] = {
        {"Sand   [fine sand]", "Sand", "fine sand"},
        {"Gravel", "Gravel", ""},
        {"  Silt  ", "  Silt", ""},      // only right-trimmed without a bracket
        {"Clay\tsoft", "Clay", ""},      // the text before the tab
        {" Loam [x] [y]", "Loam", "x"},  // the first pair
        {"Peat [open", "Peat", ""},      // no closing bracket
        {"Marl\t[ m ]", "Marl", " m "},  // a bracket goes before the tab
    };
    QuarvoPtr<TYClass_TreeNodeDatas> list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    QStringList lines;
    for (const Case& c : cases)
        lines.append(QString::fromLatin1(c.line));
    // The second argument is the image index that every item made from the lines receives.
    list->AddNameDescList(lines, 12);
    // Stops here on a wrong count, because the loop below uses the item position as an index into
    // cases.
    ASSERT_EQ(list->Count(), int(std::size(cases)));
    for (int i = 0; i < list->Count(); ++i) {
        const auto* item = list->At<TYClass_TreeNodeData>(i);
        EXPECT_EQ(item->GetName(), QLatin1StringView(cases[i].name)) << cases[i].line;
        EXPECT_EQ(item->GetDescriptor(), QLatin1StringView(cases[i].descriptor)) << cases[i].line;
        EXPECT_EQ(item->GetNodeImageIndex(), 12);
        // A line supplies just a name and a descriptor, so the unit stays empty and no field
        // definition is attached.
        EXPECT_EQ(item->GetMesUnit(), QString());
        EXPECT_EQ(item->FieldDef(), nullptr);
    }
}

// Follows three items through sorting, searching, the copy into a tree and a stream reload. Two of
// them are chosen to have the same sort value.
TEST_F(SmallRecords, TreeNodeDataSortsByNameAndDescriptorAndFillsATree)
{
    QuarvoPtr<TYClass_TreeNodeDatas> list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    // Their addresses serve as recognisable field definitions; the numbers themselves are not
    // used.
    int fieldA = 0, fieldB = 0;
    TYClass_TreeNodeData* ab =
        list->AddFieldItem(QStringLiteral("Ab"), QStringLiteral("c"), QStringLiteral("m"), 3, &fieldA);
    TYClass_TreeNodeData* a =
        list->AddFieldItem(QStringLiteral("A"), QStringLiteral("bc"), QString(), 4, &fieldB);
    list->AddFieldItem(QStringLiteral("A"), QStringLiteral("a"), QString(), 5, nullptr);
    ab->SetSymbolCAS(QStringLiteral("7440-44-0"));
    // The sort value joins name and descriptor with nothing between them, so "Ab" + "c" and "A" +
    // "bc" both give "Abc".
    EXPECT_EQ(ab->GetSortValue().ToString(), QStringLiteral("Abc"));
    EXPECT_EQ(a->GetSortValue().ToString(), QStringLiteral("Abc"));
    // The third item has the value "Aa" and moves to the front. The two equal values follow at
    // positions 1 and 2, and the search below has to report the first of them.
    list->SortUp(false);
    EXPECT_EQ(list->At<TYClass_TreeNodeData>(0)->GetDescriptor(), QStringLiteral("a"));
    int index = -1;
    EXPECT_TRUE(list->Search(TY_Variant(QStringLiteral("Abc")), index, false));
    EXPECT_EQ(index, 1);

    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_QuarvoTreeNode* parent = tree->AddNameNode(nullptr, QStringLiteral("Fields"), 0, nullptr);
    list->AddToTree(tree.get(), parent);
    ASSERT_EQ(parent->Items()->NodeCount(), 3);
    TYClass_QuarvoTreeNode* shown = nullptr;
    // The node is found by its data pointer, so the test does not depend on the order of the nodes
    // in the tree.
    for (int i = 0; i < 3; ++i)
        if (parent->Items()->Node(i)->Data() == &fieldA) shown = parent->Items()->Node(i);
    ASSERT_NE(shown, nullptr);
    // The node text puts the descriptor in brackets after three blanks, the same shape that
    // AddNameDescList splits.
    EXPECT_EQ(shown->GetText(), QStringLiteral("Ab   [c]"));
    EXPECT_EQ(shown->GetImageIndex(), 3);
    ASSERT_NE(shown->ExtData(), nullptr);
    // The node holds a copy of the item, not the item: another address and no parent, but the same
    // stored bytes. The copy also carries the field pointer, which the bytes cannot show.
    EXPECT_NE(shown->ExtData(), ab);
    EXPECT_EQ(shown->ExtData()->ParentQuarvo, nullptr);
    EXPECT_EQ(Bytes(*shown->ExtData()), Bytes(*ab));
    EXPECT_EQ(static_cast<TYClass_TreeNodeData*>(shown->ExtData())->FieldDef(), &fieldA);

    // The field definition is not stored.
    QuarvoPtr<TYClass_TreeNodeDatas> loaded = StreamCopy<TYClass_TreeNodeDatas>(*list);
    EXPECT_EQ(Bytes(*loaded), Bytes(*list));
    // Sorting may have moved ab, so its present position is looked up. The loaded list keeps the
    // order, so the same index fits there.
    const int at = list->IndexOf(ab);
    const auto* abLoaded = loaded->At<TYClass_TreeNodeData>(at);
    EXPECT_EQ(abLoaded->GetSymbolCAS(), QStringLiteral("7440-44-0"));
    EXPECT_EQ(abLoaded->GetMesUnit(), QStringLiteral("m"));
    EXPECT_EQ(abLoaded->FieldDef(), nullptr);
}

// ---- GUID conflicts ----------------------------------------------------------------------------

TEST_F(SmallRecords, GUIDConflicts)
{
    // The first record is filled, the second stays at its start values for comparison.
    QuarvoPtr<TYClass_CopyGUIDsDiffs> diffs = TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>();
    auto* named = diffs->AddClassToCollection<TYClass_CopyGUIDsDiff>();
    auto* project = diffs->AddClassToCollection<TYClass_CopyGUIDsDiff>();
    named->SetTypeObject(1);
    named->SetGUID(QStringLiteral("{0A1B}"));
    named->SetDestName(QStringLiteral("B 12"));
    named->SetSourceName(QStringLiteral("B 12 old"));
    EXPECT_FALSE(named->IsEqualGUID());
    // The flag is a run-time field: it survives a copy in memory but not a trip through the
    // stream, as the checks below show.
    named->SetIsEqualGUID(true);
    EXPECT_EQ(named->GetUserClassName(), QStringLiteral("{0A1B}"));
    // The filled record, with type object 1, shows image 97; the untouched one shows 99.
    EXPECT_EQ(named->GetImageIndex(), 97);
    EXPECT_EQ(project->GetImageIndex(), 99);

    // The temporary copy lives until the end of the full expression, so the item pointer taken
    // from it is still valid when the flag is read.
    EXPECT_TRUE(diffs->CreateRootClassCopy()->At<TYClass_CopyGUIDsDiff>(0)->IsEqualGUID())
        << "a copy keeps the flag";
    QuarvoPtr<TYClass_CopyGUIDsDiffs> loaded = StreamCopy<TYClass_CopyGUIDsDiffs>(*diffs);
    EXPECT_FALSE(loaded->At<TYClass_CopyGUIDsDiff>(0)->IsEqualGUID());
    EXPECT_EQ(loaded->At<TYClass_CopyGUIDsDiff>(0)->GetSourceName(), QStringLiteral("B 12 old"));

    // A reload keeps run-time fields, but not this one.
    TQuarvoStream S(Bytes(*named));
    named->LoadQuarvoClassFromStream(S);
    EXPECT_FALSE(named->IsEqualGUID());
    EXPECT_EQ(named->GetDestName(), QStringLiteral("B 12"));
}

// ---- Data sets ----------------------------------------------------------------------------------

TEST_F(SmallRecords, DataSetsKeepTheirFormatAndTheirTextAsStored)
{
    // The container has its list of data sets from creation on; the test adds to that list and
    // never makes one.
    QuarvoPtr<TYClass_QuarvoDataContainer> container = TY_Quarvo::CreateRoot<TYClass_QuarvoDataContainer>();
    ASSERT_NE(container->QuarvoDatasets(), nullptr);
    // This data set goes to position 0 and keeps the format it starts with. The one added next is
    // at position 1 and has its format set, which shows whether loading confuses the stored value
    // with the start value.
    auto* fresh = container->QuarvoDatasets()->AddClassToCollection<TYClass_QuarvoDataset>();
    EXPECT_EQ(fresh->GetDataFormat(), sfJSON) << "a new data set";
    auto* stored = container->QuarvoDatasets()->AddClassToCollection<TYClass_QuarvoDataset>();
    stored->SetDescriptor(QStringLiteral("Samples"));
    stored->SetDataFormat(sfXML);
    // The content is opaque: markup, quotes, line breaks and characters
    // outside Latin-1 come back unchanged. (The class XML form reads every
    // line break of a text as CR LF, so the fixture has only those.)
    const QString table = QStringLiteral(
        "<?xml version=\"1.0\"?>\r\n<DATAPACKET a='1'>\u00e4\u20ac &amp; \"x\"\r\n</DATAPACKET>");
    stored->SetTable(table);

    QuarvoPtr<TYClass_QuarvoDataContainer> loaded = StreamCopy<TYClass_QuarvoDataContainer>(*container);
    auto* back = loaded->QuarvoDatasets()->At<TYClass_QuarvoDataset>(1);
    EXPECT_EQ(back->GetDataFormat(), sfXML) << "a loaded one keeps the stored format";
    EXPECT_EQ(back->GetTable(), table);
    EXPECT_EQ(loaded->QuarvoDatasets()->At<TYClass_QuarvoDataset>(0)->GetDataFormat(), sfJSON);

    // XML text inside an XML form is the hard case: the markup, the quotes and the ready-made
    // "&amp;" must return as the same characters, neither resolved nor escaped twice.
    QuarvoPtr<TYClass_QuarvoDataContainer> fromXML = TY_Quarvo::CreateRoot<TYClass_QuarvoDataContainer>();
    fromXML->LoadFromClassXMLString(container->SaveToClassXMLString());
    EXPECT_EQ(Bytes(*fromXML), Bytes(*container)) << container->SaveToClassXMLString().toStdString();

    QuarvoPtr<TYClass_QuarvoDataContainer> fromJSON = TY_Quarvo::CreateRoot<TYClass_QuarvoDataContainer>();
    fromJSON->LoadFromClassJSONString(container->SaveToClassJSONString());
    EXPECT_EQ(Bytes(*fromJSON), Bytes(*container)) << container->SaveToClassJSONString().toStdString();
}

}  // namespace
