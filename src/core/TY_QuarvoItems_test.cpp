/*
 * Tests the item list macros, where one list per class yields its layout, typed accessors, JSON
 * rows and collection class. The fixture classes pass their list to InitItems from InitProperties,
 * and the tests then look at new objects, at copies made through a stream, and at the lists
 * themselves. Three sound classes are registered before each test. The faulty ones are registered
 * only in the last test, because the registry-wide checks report on what is registered at that
 * moment.
 */
#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"

#include <gtest/gtest.h>

// ---- Fixture classes -------------------------------------------------------------------------

class TYClass_ItemsPart;

// Stored through a TY_PropertyByte line, hence the quint8 base. shDark is 1, the number the JSON
// test reads and expects to be written.
enum TItemsShade : quint8 { shLight, shDark };

// The number is the stream ident; the last column holds the JSON names, separated by commas. An
// empty last column gives the line no JSON row.
#define TYClass_ItemsPart_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Label, SetLabel, "Label")

class TYClass_ItemsPart : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ItemsPart, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ItemsPart)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYClass_ItemsPart)
QUARVO_ITEMS_IMPL(TYClass_ItemsPart)

// Every kind of line, out of ident order (the layout keeps list order).
#define TYClass_ItemsRecord_ITEMS(X)                                                                         \
    X(VALUE, 3, TY_PropertyByte, Boolean, Active, SetActive, "Active")                                       \
    X(ENUM, 1, TY_PropertyByte, TItemsShade, Shade, SetShade, "Colour,Shade")                                \
    X(VALUE, 2, TY_PropertyWord16, Word16, Width, SetWidth, "")                                              \
    X(STREAM, 4, TY_PropertyStream, Picture, SetPicture, "Picture")                                          \
    X(STORED, 5, TY_PropertyString, "Note")                                                                  \
    X(CHILD, 6, TYClass_ItemsPart, Part, "Part")                                                             \
    X(CHILD_IF_STORED, 7, TYClass_ItemsPart, Extra, "")                                                      \
    X(CHILD_NEW_OR_STORED, 8, TYClass_ItemsPart, Own, "")                                                    \
    X(ANY_CHILD, 9, Anything, "")

class TYClass_ItemsRecord : public TY_Quarvo {
    // The four child kinds differ in when the child exists. A new record has 6, 8 and 9 but not 7;
    // after a load, 7 and 8 exist only if the stream held them.
    QUARVO_CLASS(TYClass_ItemsRecord, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ItemsRecord)
    void InitProperties() override
    {
        inherited::InitProperties();
        // The result tells which idents were newly made in this call. Each default is guarded by
        // it, since an unguarded SetWidth(40) would also run over a stored width. The argument is
        // the ident, not the place in the list: 3 is Active although it stands first.
        const TQuarvoItemsCreated created = InitItems(QItems);
        if (created.Created(3)) SetActive(true);
        if (created.Created(2)) SetWidth(40);
    }
};
QUARVO_CLASS_IMPL(TYClass_ItemsRecord)
QUARVO_ITEMS_IMPL(TYClass_ItemsRecord)

#define TYClass_ItemsList_ITEMS(X) X(COLLECTION, TYClass_ItemsPart, "Part")

class TYClass_ItemsList : public TY_Quarvo {
    // A COLLECTION line has no ident of its own. It only names the class of the objects that the
    // collection holds.
    QUARVO_CLASS(TYClass_ItemsList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ItemsList)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYClass_ItemsList)
QUARVO_ITEMS_IMPL(TYClass_ItemsList)

// Faults the registry-wide checks must find: collection options naming
// another class than the items, a layout line outside the list, and a load
// hook that loses a value.
class TYClass_ItemsWrongOptions : public TYClass_ItemsList {
    QUARVO_CLASS(TYClass_ItemsWrongOptions, TYClass_ItemsList)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override
    {
        // The inherited call comes first and the class is replaced afterwards; in the other order
        // the inherited call could set it back. The list still names TYClass_ItemsPart, so the two
        // sources disagree.
        inherited::GetCollectionClassInfo(CollectionOptions);
        CollectionOptions.CollectionClass = &TYClass_ItemsRecord::QClass;
    }
};
QUARVO_CLASS_IMPL(TYClass_ItemsWrongOptions)

class TYClass_ItemsUndeclared : public TYClass_ItemsPart {
    QUARVO_CLASS(TYClass_ItemsUndeclared, TYClass_ItemsPart)
    void InitProperties() override
    {
        inherited::InitProperties();
        // The inherited list declares only ident 1, so this adds an item that is in the layout but
        // in no list line.
        InitProperty<TY_PropertyInt32>(2);
    }
};
QUARVO_CLASS_IMPL(TYClass_ItemsUndeclared)

class TYClass_ItemsForgetful : public TYClass_ItemsPart {
    // Runs after the values are loaded and empties the label. The fault shows only if the saved
    // object had a label that was not empty, as an empty one comes back equal.
    QUARVO_CLASS(TYClass_ItemsForgetful, TYClass_ItemsPart)
    void AfterTGLoad() override { SetLabel(QString()); }
};
QUARVO_CLASS_IMPL(TYClass_ItemsForgetful)

// A value line whose tag names no value class (never registered: the
// registry-wide checks do not see it).
class TYClass_ItemsUnknownTag : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ItemsUnknownTag, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Written out by hand, as the macros would fill in a value class. The first line is sound,
        // so a failure must come from the second. Being static, the list is built on the first
        // call and serves later objects too.
        static const TQuarvoItemList items(
            QClass, {{TQuarvoItemKind::Value, 1, ptString, nullptr, -1, "TY_PropertyString", "Label", ""},
                     {TQuarvoItemKind::Value, 2, TPropTag(13), nullptr, -1, "", "", ""}});
        InitItems(items);
    }
};
QUARVO_CLASS_IMPL(TYClass_ItemsUnknownTag)

namespace {

// GoogleTest builds a new fixture object for each test, so SetUp starts with a newly made registry
// member each time.
class QuarvoItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoClass<TYClass_ItemsPart>(6101);
        RegisterQuarvoClass<TYClass_ItemsRecord>(6102);
        RegisterQuarvoClass<TYClass_ItemsList>(6103);
    }
    ScopedClassRegistry registry;
};

// Saves an object and loads the bytes into a new record. The result is a TYClass_ItemsRecord
// whatever is passed in, so callers pass a record.
QuarvoPtr<TYClass_ItemsRecord> StreamCopy(TY_Quarvo& Object)
{
    TQuarvoStream S;
    Object.SaveQuarvoClassToStream(S);
    // Saving leaves the position behind the written data; without going back to 0 the load would
    // find nothing to read.
    S.SetPosition(0);
    // The new record already has its defaults, Active true and Width 40, and its child 8. A test
    // sees stored data win only where it differs from these.
    QuarvoPtr<TYClass_ItemsRecord> copy = TY_Quarvo::CreateRoot<TYClass_ItemsRecord>();
    copy->LoadQuarvoClassFromStream(S);
    return copy;
}

TEST_F(QuarvoItems, TheLayoutFollowsTheListWithDefaultsOnlyForNewValues)
{
    QuarvoPtr<TYClass_ItemsRecord> r = TY_Quarvo::CreateRoot<TYClass_ItemsRecord>();
    QList<int> idents;
    for (const TY_Object* item : *r)
        idents << item->Ident;
    EXPECT_EQ(idents, (QList<int>{3, 1, 2, 4, 5, 6, 8, 9})) << "7 is made only from stored data";
    EXPECT_EQ(r->GetProperty(3)->Tag(), ptByte);
    EXPECT_EQ(r->GetProperty(4)->Tag(), ptStream);
    EXPECT_TRUE(r->Active());
    EXPECT_EQ(r->Width(), 40);
    // An ANY_CHILD line names no class, so a new object gets a plain TY_Quarvo there.
    EXPECT_EQ(&r->Anything()->ClassType(), &TY_Quarvo::QClass);

    // Stored values are adopted, not overwritten by the defaults.
    r->SetActive(false);
    // Zero differs from the default 40 and is also what an empty value would hold, so it shows
    // that a stored zero is not taken for a missing value.
    r->SetWidth(0);
    r->SetShade(shDark);
    QuarvoPtr<TYClass_ItemsRecord> copy = StreamCopy(*r);
    EXPECT_FALSE(copy->Active());
    EXPECT_EQ(copy->Width(), 0);
    EXPECT_EQ(copy->Shade(), shDark);
}

TEST_F(QuarvoItems, AValueLineWithoutAValueClassRaisesInsteadOfHoldingNothing)
{
    // A new object makes its values without the loaded-data path; a tag
    // without a value class must still fail there, not leave a null item.
    EXPECT_THROW(TY_Quarvo::CreateRoot<TYClass_ItemsUnknownTag>(), EPlatformError);
}

TEST_F(QuarvoItems, ChildrenOnDemandFollowTheStoredData)
{
    QuarvoPtr<TYClass_ItemsRecord> r = TY_Quarvo::CreateRoot<TYClass_ItemsRecord>();
    EXPECT_EQ(r->Extra(), nullptr);
    ASSERT_NE(r->Own(), nullptr);

    // Stored with the child made on demand and without the one of new objects.
    r->SetObject(7, TY_Quarvo::Create<TYClass_ItemsPart>());
    r->Extra()->SetLabel(QStringLiteral("x"));
    r->FreeObject(quint8(8));
    QuarvoPtr<TYClass_ItemsRecord> copy = StreamCopy(*r);
    ASSERT_NE(copy->Extra(), nullptr);
    EXPECT_EQ(copy->Extra()->Label(), QStringLiteral("x"));
    // The record that StreamCopy loads into had this child before the load, so null here means
    // that loading removed it.
    EXPECT_EQ(copy->Own(), nullptr);
}

TEST_F(QuarvoItems, AChildReplacedByAnotherClassReadsAsNull)
{
    // SetObject takes any class; the typed accessor must not cast it blindly.
    QuarvoPtr<TYClass_ItemsRecord> r = TY_Quarvo::CreateRoot<TYClass_ItemsRecord>();
    r->SetObject(6, TY_Quarvo::Create<TYClass_ItemsList>());
    EXPECT_EQ(r->Part(), nullptr);
    // The child is still there and can be reached by its ident. Null from the typed accessor
    // therefore does not prove that the place is empty.
    EXPECT_NE(r->GetChild(6), nullptr);
}

TEST_F(QuarvoItems, TheListGivesTheJSONRows)
{
    QStringList rows;
    for (const TQuarvoAttribute* a : QuarvoClassAttributes(TYClass_ItemsRecord::QClass))
        rows
            << QStringLiteral("%1 %2 %3").arg(a->StreamIdent).arg(a->YClassName, a->PropertyNames.join(u'|'));
    // Nine lines give five rows: idents 2, 7, 8 and 9 have an empty name. The rows keep list
    // order, so 3 comes before 1.
    EXPECT_EQ(rows, (QStringList{"3 TY_PropertyByte Active", "1 TY_PropertyByte Colour|Shade",
                                 "4 TY_PropertyStream Picture", "5 TY_PropertyString Note",
                                 "6 TYClass_ItemsPart Part"}));
    EXPECT_TRUE(QuarvoClassAttributes(TYClass_ItemsPart::QClass).size() == 1);

    // The last name is written, all are read.
    QuarvoPtr<TYClass_ItemsRecord> r = TY_Quarvo::CreateRoot<TYClass_ItemsRecord>();
    // The outer key is the class name without its TYClass_ prefix. Colour is the first of the two
    // names of ident 1, so this reads through the name that is not used for writing.
    r->LoadFromClassJSONString(QStringLiteral(R"({"ItemsRecord": {"Colour": 1}})"));
    EXPECT_EQ(r->Shade(), shDark);
    EXPECT_TRUE(r->SaveToClassJSONString().contains(QStringLiteral("\"Shade\": 1")));
    EXPECT_FALSE(r->SaveToClassJSONString().contains(QStringLiteral("Width"))) << "no row, not written";
}

TEST_F(QuarvoItems, TheCollectionLineNamesTheItemClass)
{
    EXPECT_EQ(TYClass_ItemsList::QItems.CollectionClass(), &TYClass_ItemsPart::QClass);
    // A list without a COLLECTION line answers null, which callers must expect.
    EXPECT_EQ(TYClass_ItemsRecord::QItems.CollectionClass(), nullptr);
    QuarvoPtr<TYClass_ItemsList> list = TY_Quarvo::CreateRoot<TYClass_ItemsList>();
    list->AddClassToCollection(TYClass_ItemsPart::QClass);
    TQuarvoStream S;
    list->SaveQuarvoClassToStream(S);
    S.SetPosition(0);
    QuarvoPtr<TYClass_ItemsList> copy = TY_Quarvo::CreateRoot<TYClass_ItemsList>();
    copy->LoadQuarvoClassFromStream(S);
    EXPECT_EQ(copy->Count(), 1);
}

TEST_F(QuarvoItems, TheRegistryChecksPassForSoundClasses)
{
    // Both checks return one text for each fault, so an empty list is a pass. Only the three
    // classes from SetUp are registered here.
    EXPECT_EQ(QuarvoItemListDisagreements(), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(), QStringList());
}

TEST_F(QuarvoItems, TheRegistryChecksFindTheFaults)
{
    RegisterQuarvoClass<TYClass_ItemsWrongOptions>(6104);
    RegisterQuarvoClass<TYClass_ItemsUndeclared>(6105);
    RegisterQuarvoClass<TYClass_ItemsForgetful>(6106);
    // Compared as a whole, so TYClass_ItemsForgetful must not appear: its list and layout agree,
    // and its fault shows only in a round trip.
    EXPECT_EQ(
        QuarvoItemListDisagreements(),
        (QStringList{"TYClass_ItemsWrongOptions: collection options name TYClass_ItemsRecord, the items "
                     "TYClass_ItemsPart",
                     "TYClass_ItemsUndeclared: item 2 of the layout is not declared"}));
    const QStringList failures = QuarvoRoundTripFailures();
    // Only the presence of this entry is tested, not the whole list. The binary and the XML form
    // must both report it, since the load hook runs after either.
    EXPECT_TRUE(failures.contains(QStringLiteral("TYClass_ItemsForgetful binary: the copy differs")))
        << failures.join('\n').toStdString();
    EXPECT_TRUE(failures.contains(QStringLiteral("TYClass_ItemsForgetful xml: the copy differs")));
}

}  // namespace
