/*
 * Tests two JSON forms of TY_Quarvo object trees, a class form that is written and read back and
 * an export form that is only written, and then the TQuarvoJSONValue parser by itself. The small
 * classes pair a layout, built in InitProperties, with an attribute list that ties idents to JSON
 * names; the export classes tie names to getters instead. The fixture registers the class-form
 * classes and sets the time zone before a test body runs. Tests then fill an object, save it, and
 * compare exact text or load the text into a fresh object. The export tests also share two global
 * counters, which must be reset before calls are counted.
 */
#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoJSONValue.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/TY_ValueTexts.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/ScopedTimeZone.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// NaN never equals itself, so results are tested with std::isnan and not with EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One property per value type. The ident links the layout to the attribute list, so the two must
// agree. Ident 4 has no attribute on purpose, and ident 2 has two names: both are accepted on
// reading, while the second, ResourceStringDEU, is the one written.
class TYClass_JsonEntry : public TY_Quarvo {
    QUARVO_CLASS(TYClass_JsonEntry, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyWord32>(1);
        InitProperty<TY_PropertyString>(2);
        InitProperty<TY_PropertyString>(3);
        InitProperty<TY_PropertyInt32>(4);
        // InitProperty returns true when it creates the value and false when it adopts one from
        // stored data. The default is therefore set only on a new value; without the condition, 99
        // would overwrite a loaded number.
        if (InitProperty<TY_PropertyUInt64>(5)) SetPVUInt64(5, 99);
        InitProperty<TY_PropertyDateTime>(6);
        InitProperty<TY_PropertyStream>(7);
        InitProperty<TY_PropertyReal>(8);
        InitProperty<TY_PropertyTime>(9);
        InitProperty<TY_PropertyMemo>(10);
        InitProperty<TY_PropertyByte>(11);
        InitProperty<TY_PropertyInt16>(12);
        InitProperty<TY_PropertyWord16>(13);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonEntry)
QUARVO_ATTRIBUTES(TYClass_JsonEntry, {1, "TY_PropertyWord32", "ResourceID"},
                  {2, "TY_PropertyString", "GermanText,ResourceStringDEU"},
                  {3, "TY_PropertyString", "ResourceStringENG"}, {5, "TY_PropertyUInt64", "Big"},
                  {6, "TY_PropertyDateTime", "Stamp"}, {7, "TY_PropertyStream", "Blob"},
                  {8, "TY_PropertyReal", "Depth"}, {9, "TY_PropertyTime", "Clock"},
                  {10, "TY_PropertyMemo", "Note"}, {11, "TY_PropertyByte", "Flag"},
                  {12, "TY_PropertyInt16", "Small"}, {13, "TY_PropertyWord16", "Count"});

class TYClass_JsonEntries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_JsonEntries, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Names the item class of the collection and, when the object is built from stored data,
        // takes over the stored items of that class or a descendant. Items carry ident 0, which is
        // why the attribute below is declared for ident 0.
        LoadClassCollection(TYClass_JsonEntry::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonEntries)
QUARVO_ATTRIBUTES(TYClass_JsonEntries, {0, "TYClass_JsonEntry", "StringResourceEntry"});

class TYClass_JsonStrings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_JsonStrings, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Creates nothing by itself: a new object starts as an empty list, and only stored values
        // with exactly this tag are adopted. Values are added later through AddValue.
        InitPropertyCollection(ptString);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonStrings)
QUARVO_ATTRIBUTES(TYClass_JsonStrings, {0, "TY_PropertyString", "Value"});

class TYClass_JsonFloats : public TY_Quarvo {
    QUARVO_CLASS(TYClass_JsonFloats, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Same pattern as the string list, but for reals, so that NaN inside a list can be tested
        // as well as NaN in a single property.
        InitPropertyCollection(ptReal);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonFloats)
QUARVO_ATTRIBUTES(TYClass_JsonFloats, {0, "TY_PropertyReal", "Value"});

class TYClass_JsonOther : public TY_Quarvo {
    QUARVO_CLASS(TYClass_JsonOther, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonOther)
QUARVO_ATTRIBUTES(TYClass_JsonOther, {1, "TY_PropertyString", "Name"});

// Inherits the layout and the attributes of its parent, names ident 1 anew.
class TYClass_JsonDerived : public TYClass_JsonOther {
    QUARVO_CLASS(TYClass_JsonDerived, TYClass_JsonOther)
    void InitProperties() override
    {
        // Ident 1 comes from the parent's layout through this call. Only ident 2 is added here,
        // although the attribute list names both.
        inherited::InitProperties();
        InitProperty<TY_PropertyInt32>(2);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonDerived)
QUARVO_ATTRIBUTES(TYClass_JsonDerived, {1, "TY_PropertyString", "Label"}, {2, "TY_PropertyInt32", "Number"});

// A collection of items of several classes.
class TYClass_JsonMixed : public TY_Quarvo {
    QUARVO_CLASS(TYClass_JsonMixed, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // With the base class as item class, items of any descendant fit. The attributes name just
        // two classes, so items of other classes, such as a plain TY_Quarvo, test how a class
        // without its own attribute is kept.
        LoadClassCollection(TY_Quarvo::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonMixed)
QUARVO_ATTRIBUTES(TYClass_JsonMixed, {0, "TYClass_JsonOther", "Other"}, {0, "TYClass_JsonEntry", "Entry"});

// Brings together the kinds of child the class form has to handle: a collection of objects, lists
// of plain values, a child of variable class and a mixed collection.
class TYClass_JsonHolder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_JsonHolder, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitQuarvoClass<TYClass_JsonEntries>(2);
        InitQuarvoClass<TYClass_JsonStrings>(3);
        // Without stored data this creates a plain TY_Quarvo, not the TYClass_JsonOther named by
        // the attribute. The attribute class and the actual class of child 4 can therefore differ,
        // and the tests cover both cases.
        InitVariantQuarvoClass(4);
        InitQuarvoClass<TYClass_JsonFloats>(5);
        InitQuarvoClass<TYClass_JsonMixed>(6);
    }
};
QUARVO_CLASS_IMPL(TYClass_JsonHolder)
QUARVO_ATTRIBUTES(TYClass_JsonHolder, {1, "TY_PropertyString", "Title"},
                  {2, "TYClass_JsonEntries", "Entries"}, {3, "TYClass_JsonStrings", "Names"},
                  {4, "TYClass_JsonOther", "Extra"}, {5, "TYClass_JsonFloats", "Depths"},
                  {6, "TYClass_JsonMixed", "Mixed"});

template <class T>
T* AddItem(TY_Quarvo* collection)
{
    // CreateRoot gives an item without an owner in the tree, so the parent is set by hand before
    // the insert. The item is then moved into the collection, and the returned pointer is only a
    // borrowed one. T is not compared with the item class of the collection; one export test uses
    // that to add an item of another class.
    QuarvoPtr<TY_Quarvo> item = TY_Quarvo::CreateRoot(T::QClass);
    item->ParentQuarvo = collection;
    // Counted before the insert, so positions start at 1: with two items present, the new one gets
    // 3.
    item->SortID = collection->Count() + 1;
    return static_cast<T*>(collection->Insert(std::move(item)));
}

void AddValue(TY_Quarvo* collection, TPropTag tag, const TY_Variant& value)
{
    // The property gets no ident, as fits a list element. The value has to be set before the
    // insert, because the move leaves p empty.
    QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(tag);
    p->SetVariantValue(value);
    collection->Insert(std::move(p));
}

double Stamp(int y, int m, int d, int h, int mi)
{
    // Gives a local date and time as a number of days, so 0.25 is six hours. Parts not set here
    // keep the defaults of the struct. A failed encoding is reported as a test failure but does
    // not stop the test.
    TQuarvoDateTimeParts p;
    p.Year = y, p.Month = m, p.Day = d, p.Hour = h, p.Minute = mi;
    double v = 0;
    EXPECT_TRUE(EncodeQuarvoDateTime(p, v));
    return v;
}

// Runs an external program with the text on its standard input. True means that it ended normally
// with exit code 0; a program that is not installed counts as a test failure, not as a skip.
bool ToolParses(const char* tool, const QStringList& args, const QString& text, QString* output = nullptr)
{
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (exe.isEmpty()) {
        ADD_FAILURE() << tool << " is missing";
        return false;
    }
    QProcess p;
    p.start(exe, args);
    p.write(text.toUtf8());
    // Signals the end of input. A tool that reads until the end would otherwise keep waiting, and
    // the call below would run into its time limit.
    p.closeWriteChannel();
    // The limit is 30 seconds. A false result also covers a program that failed to start; a
    // process still running is killed when p is destroyed.
    if (!p.waitForFinished(30000)) return false;
    // Filled before the exit code is looked at, so the caller gets the output even when the tool
    // reports an error.
    if (output) *output = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class ClassJSONForm : public ::testing::Test {
protected:
    // Must run before objects are loaded: a stored collection item whose class ID is not
    // registered is skipped, and a variant child falls back to a plain TY_Quarvo. The export
    // classes are not registered here.
    void SetUp() override
    {
        RegisterQuarvoClass<TYClass_JsonEntry>(6001);
        RegisterQuarvoClass<TYClass_JsonEntries>(6002);
        RegisterQuarvoClass<TYClass_JsonStrings>(6003);
        RegisterQuarvoClass<TYClass_JsonFloats>(6004);
        RegisterQuarvoClass<TYClass_JsonOther>(6005);
        RegisterQuarvoClass<TYClass_JsonDerived>(6006);
        RegisterQuarvoClass<TYClass_JsonMixed>(6007);
        RegisterQuarvoClass<TYClass_JsonHolder>(6008);
    }

    // Uses values that are easy to damage on the way through JSON: a non-ASCII letter, quotes, a
    // line break of two characters, a negative number and the largest byte and 16-bit values. The
    // id also goes into the text, so id 7 gives the German text with "7" in quotes.
    static void FillEntry(TYClass_JsonEntry* e, quint32 id)
    {
        e->SetPVWord32(1, id);
        e->SetPVString(2, QStringLiteral("Bohrung \u00e4 \"%1\"").arg(id));
        e->SetPVString(3, QStringLiteral("line\r\nbreak"));
        e->SetPVInt32(4, 77);  // no attribute: not written
        e->SetPVUInt64(5, 12345678901234ull);
        e->SetPVTDateTime(6, Stamp(2024, 1, 15, 12, 0));
        // The length is passed explicitly because the data starts with a zero byte, which would
        // end a C string at once.
        e->PrepareStreamProperty(7)->WriteBuffer("\x00\x7f\xff", 3);
        e->SetPVReal(8, 12.5);
        e->SetPVTTime(9, 0.25);
        e->SetPVString(10, QStringLiteral("memo"));
        e->SetPVByte(11, 255);
        e->SetPVInt16(12, -5);
        e->SetPVWord16(13, 65535);
    }

    // Members are built in this order before SetUp runs, so the registry exists when the classes
    // are added to it, and they are destroyed in reverse order after the test.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    // POSIX zone texts count hours west of UTC, hence the minus sign. No daylight saving rule is
    // given, so January and July both have the offset +01:00.
    ScopedTimeZone zone{"QVT-1"};  // one hour east of UTC
};

TEST_F(ClassJSONForm, NamesAndValuesAsDeclared)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    FillEntry(e.get(), 7);
    // Compares the whole text, which fixes names, order and indentation. The root name is the
    // class name without TYClass_, idents 4 and 5 are missing, the stream becomes an array of byte
    // values, and the time 0.25 appears as 06:00 on day zero, 1899-12-30.
    EXPECT_EQ(e->SaveToClassJSONString(), QStringLiteral(R"({
    "JsonEntry": {
        "ResourceID": 7,
        "ResourceStringDEU": "Bohrung ä \"7\"",
        "ResourceStringENG": "line\r\nbreak",
        "Stamp": "2024-01-15T12:00:00.000+01:00",
        "Blob": [
            0,
            127,
            255
        ],
        "Depth": 12.5,
        "Clock": "1899-12-30T06:00:00.000+01:00",
        "Note": "memo",
        "Flag": 255,
        "Small": -5,
        "Count": 65535
    }
})"));
}

TEST_F(ClassJSONForm, RoundTripWithoutTheSixtyFourBitValue)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    FillEntry(e.get(), 7);
    const QString text = e->SaveToClassJSONString();
    EXPECT_FALSE(text.contains(QStringLiteral("Big")));

    // A fresh object, so whatever the text does not mention must still have its initial value: 0
    // for ident 4, although the source held 77, and 99 for ident 5.
    auto back = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    back->LoadFromClassJSONString(text);
    EXPECT_EQ(back->GetPVWord32(1), 7u);
    EXPECT_EQ(back->GetPVString(2), e->GetPVString(2));
    EXPECT_EQ(back->GetPVString(3), QStringLiteral("line\r\nbreak"));
    EXPECT_EQ(back->GetPVInt32(4), 0);
    EXPECT_EQ(back->GetPVUInt64(5), 99u);  // the declared default
    EXPECT_EQ(back->GetPVTDateTime(6), e->GetPVTDateTime(6));
    ASSERT_NE(back->GetStreamProperty(7), nullptr);
    EXPECT_EQ(back->GetStreamProperty(7)->Bytes(), QByteArray("\x00\x7f\xff", 3));
    EXPECT_EQ(back->GetPVTTime(9), 0.25);
    EXPECT_EQ(back->GetPVByte(11), 255);
    EXPECT_EQ(back->GetPVInt16(12), -5);
    // Saving again and comparing also covers the values without a check of their own here, such as
    // Depth and Note.
    EXPECT_EQ(back->SaveToClassJSONString(), text);
}

TEST_F(ClassJSONForm, EveryNameIsReadButOnlyInItsExactCase)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    e->LoadFromClassJSONString(QStringLiteral(
        R"({"Anything": {"resourceid": 5, "GermanText": "alias", "ResourceStringENG": "en", "Big": 1}})"));
    // The member differs only in case and is ignored without an error. The name of the outer
    // member, "Anything", is not compared with the class, and the 1 given for Big leaves the
    // default in place.
    EXPECT_EQ(e->GetPVWord32(1), 0u);
    EXPECT_EQ(e->GetPVString(2), QStringLiteral("alias"));
    EXPECT_EQ(e->GetPVString(3), QStringLiteral("en"));
    EXPECT_EQ(e->GetPVUInt64(5), 99u);
    // With both names present the first name of the list wins; numbers may come as texts.
    e->LoadFromClassJSONString(QStringLiteral(
        R"({"X": {"ResourceStringDEU": "second", "GermanText": "first", "ResourceID": "12"}})"));
    // The text lists the two names in the opposite order to the attribute, which shows that the
    // attribute decides and not the position in the text. The object also held "alias" before, so
    // a second load overwrites.
    EXPECT_EQ(e->GetPVString(2), QStringLiteral("first"));
    EXPECT_EQ(e->GetPVWord32(1), 12u);
}

TEST_F(ClassJSONForm, DatesCarryTheLocalOffset)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    e->SetPVTDateTime(6, Stamp(2024, 7, 1, 12, 0));
    EXPECT_TRUE(
        e->SaveToClassJSONString().contains(QStringLiteral("\"Stamp\": \"2024-07-01T12:00:00.000+01:00\"")));
    {
        // Must end before the load below: 10:30 UTC becomes 11:30 only when the zone one hour east
        // of UTC applies again.
        ScopedTimeZone utc("UTC0");
        EXPECT_TRUE(
            e->SaveToClassJSONString().contains(QStringLiteral("\"Stamp\": \"2024-07-01T12:00:00.000Z\"")));
    }
    // Another zone's text is read as the same moment in local time.
    e->LoadFromClassJSONString(QStringLiteral(R"({"X": {"Stamp": "2024-07-01T10:30:00Z"}})"));
    // The unit is days, so the tolerance of 1e-9 is a little under a tenth of a millisecond.
    EXPECT_NEAR(e->GetPVTDateTime(6), Stamp(2024, 7, 1, 11, 30), 1e-9);
}

TEST_F(ClassJSONForm, NotANumberTravelsAsNull)
{
    auto h = TY_Quarvo::CreateRoot<TYClass_JsonHolder>();
    TY_Quarvo* entries = h->GetChild(2);
    TYClass_JsonEntry* e = AddItem<TYClass_JsonEntry>(entries);
    // JSON has no number for NaN, so null stands for it in both directions. It is tried in a real,
    // in a date inside a collection item, and in the middle of a list of reals, where it has to
    // keep its place.
    e->SetPVReal(8, kNaN);
    e->SetPVTDateTime(6, kNaN);
    AddValue(h->GetChild(5), ptReal, TY_Variant::Double(1.5));
    AddValue(h->GetChild(5), ptReal, TY_Variant::Double(kNaN));
    AddValue(h->GetChild(5), ptReal, TY_Variant::Double(-2e-7));
    const QString text = h->SaveToClassJSONString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Depth\": null")));
    // An independent parser confirms that the text is valid JSON, which reading it back with the
    // project's own loader would not prove.
    EXPECT_TRUE(ToolParses("jq", {QStringLiteral(".")}, text)) << qPrintable(text);

    auto back = TY_Quarvo::CreateRoot<TYClass_JsonHolder>();
    back->LoadFromClassJSONString(text);
    ASSERT_EQ(back->GetChild(2)->Count(), 1);
    EXPECT_TRUE(std::isnan(back->GetChild(2)->AtQuarvo(0)->GetPVReal(8)));
    EXPECT_TRUE(std::isnan(back->GetChild(2)->AtQuarvo(0)->GetPVTDateTime(6)));
    // A list of reals is written and read back, not dropped.
    TY_Quarvo* depths = back->GetChild(5);
    ASSERT_EQ(depths->Count(), 3);
    EXPECT_EQ(static_cast<TY_Property*>(depths->At(0))->AsDouble(), 1.5);
    EXPECT_TRUE(std::isnan(static_cast<TY_Property*>(depths->At(1))->AsDouble()));
    EXPECT_EQ(static_cast<TY_Property*>(depths->At(2))->AsDouble(), -2e-7);
}

TEST_F(ClassJSONForm, ChildrenCollectionsAndEmptyArrays)
{
    auto h = TY_Quarvo::CreateRoot<TYClass_JsonHolder>();
    h->SetPVString(1, QStringLiteral("empty"));
    const QString empty = h->SaveToClassJSONString();
    // Empty collections are written as empty arrays and not left out, because on loading the empty
    // array is what clears a list that already has items. Mixed is checked without a comma since
    // it is the last member.
    EXPECT_TRUE(empty.contains(QStringLiteral("\"Entries\": [],"))) << qPrintable(empty);
    EXPECT_TRUE(empty.contains(QStringLiteral("\"Names\": [],")));
    EXPECT_TRUE(empty.contains(QStringLiteral("\"Mixed\": []")));

    auto back = TY_Quarvo::CreateRoot<TYClass_JsonHolder>();
    AddItem<TYClass_JsonEntry>(back->GetChild(2));  // to be replaced by the empty list
    back->LoadFromClassJSONString(empty);
    EXPECT_EQ(back->GetChild(2)->Count(), 0);
    EXPECT_EQ(back->GetPVString(1), QStringLiteral("empty"));

    // The ids are deliberately unsorted: the order of the items must survive, not the order of
    // their values. The empty string among the names below must likewise stay an element and not
    // be dropped.
    for (quint32 id : {3u, 1u, 2u})
        FillEntry(AddItem<TYClass_JsonEntry>(h->GetChild(2)), id);
    for (const char* s : {"b", "", "a"})
        AddValue(h->GetChild(3), ptString, TY_Variant(s));
    back->LoadFromClassJSONString(h->SaveToClassJSONString());
    TY_Quarvo* entries = back->GetChild(2);
    ASSERT_EQ(entries->Count(), 3);
    EXPECT_EQ(entries->AtQuarvo(0)->GetPVWord32(1), 3u);
    EXPECT_EQ(entries->AtQuarvo(2)->GetPVWord32(1), 2u);
    // The item's members in the text include no SortID, so the loader numbers items by position,
    // and the third gets 3.
    EXPECT_EQ(entries->AtQuarvo(2)->SortID, 3);
    ASSERT_EQ(back->GetChild(3)->Count(), 3);
    EXPECT_EQ(static_cast<TY_Property*>(back->GetChild(3)->At(1))->AsString(), QString());
    EXPECT_EQ(back->SaveToClassJSONString(), h->SaveToClassJSONString());
}

TEST_F(ClassJSONForm, RootCollectionRepeatsItsMemberNameAndReadsBackWhole)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_JsonEntries>();
    for (quint32 id : {10u, 20u, 30u})
        AddItem<TYClass_JsonEntry>(list.get())->SetPVWord32(1, id);
    const QString text = list->SaveToClassJSONString();
    // Inside a parent a collection is an array, but as the root its items become members of one
    // object, all with the attribute's name. Three items therefore mean three equal names.
    EXPECT_EQ(text.count(QStringLiteral("\"StringResourceEntry\": {")), 3) << qPrintable(text);
    QString out;
    EXPECT_TRUE(ToolParses(
        "jq", {QStringLiteral("-c"), QStringLiteral(".JsonEntries.StringResourceEntry.ResourceID")}, text,
        &out));
    EXPECT_EQ(out.trimmed(), QStringLiteral("30"));  // jq keeps the last of repeated names

    auto back = TY_Quarvo::CreateRoot<TYClass_JsonEntries>();
    back->LoadFromClassJSONString(text);
    // The loader has to keep repeated members in order. A reader that stores members in a map by
    // name would return one item here, the 30 that jq shows.
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(back->AtQuarvo(0)->GetPVWord32(1), 10u);
    EXPECT_EQ(back->AtQuarvo(1)->GetPVWord32(1), 20u);
    EXPECT_EQ(back->AtQuarvo(2)->GetPVWord32(1), 30u);
    EXPECT_EQ(back->SaveToClassJSONString(), text);

    auto strings = TY_Quarvo::CreateRoot<TYClass_JsonStrings>();
    for (const char* s : {"x", "y"})
        AddValue(strings.get(), ptString, TY_Variant(s));
    auto stringsBack = TY_Quarvo::CreateRoot<TYClass_JsonStrings>();
    stringsBack->LoadFromClassJSONString(strings->SaveToClassJSONString());
    ASSERT_EQ(stringsBack->Count(), 2);
    EXPECT_EQ(static_cast<TY_Property*>(stringsBack->At(1))->AsString(), QStringLiteral("y"));
}

TEST_F(ClassJSONForm, MixedCollectionsAndPlainChildrenKeepTheirClasses)
{
    auto h = TY_Quarvo::CreateRoot<TYClass_JsonHolder>();
    TY_Quarvo* mixed = h->GetChild(6);
    AddItem<TYClass_JsonOther>(mixed)->SetPVString(1, QStringLiteral("other"));
    AddItem<TYClass_JsonEntry>(mixed)->SetPVWord32(1, 5);
    AddItem<TY_Quarvo>(mixed);
    // A descendant of TYClass_JsonOther, which does have an attribute in this collection. It must
    // come back as its own class with its number 9, not as the parent class.
    AddItem<TYClass_JsonDerived>(mixed)->SetPVInt32(2, 9);
    // Each class has a single QClass object, so comparing addresses compares classes. This check
    // makes sure that child 4 starts with a class other than the one its attribute names.
    ASSERT_EQ(&h->GetChild(4)->ClassType(), &TY_Quarvo::QClass);  // the variant child as created

    // Shared by the array form inside the holder and the member form at the root, which must give
    // the same items. A failing ASSERT leaves only the lambda, so the test goes on after it.
    const auto check = [](TY_Quarvo* m) {
        ASSERT_EQ(m->Count(), 4);
        EXPECT_EQ(&m->AtQuarvo(0)->ClassType(), &TYClass_JsonOther::QClass);
        EXPECT_EQ(m->AtQuarvo(0)->GetPVString(1), QStringLiteral("other"));
        EXPECT_EQ(&m->AtQuarvo(1)->ClassType(), &TYClass_JsonEntry::QClass);
        EXPECT_EQ(m->AtQuarvo(1)->GetPVWord32(1), 5u);
        EXPECT_EQ(&m->AtQuarvo(2)->ClassType(), &TY_Quarvo::QClass);
        EXPECT_EQ(&m->AtQuarvo(3)->ClassType(), &TYClass_JsonDerived::QClass);
        EXPECT_EQ(m->AtQuarvo(3)->GetPVInt32(2), 9);
    };
    const QString text = h->SaveToClassJSONString();
    auto back = TY_Quarvo::CreateRoot<TYClass_JsonHolder>();
    back->LoadFromClassJSONString(text);
    check(back->GetChild(6));
    EXPECT_EQ(&back->GetChild(4)->ClassType(), &TY_Quarvo::QClass);
    EXPECT_EQ(back->SaveToClassJSONString(), text);

    // At the root the items are members named by their attributes.
    auto rootBack = TY_Quarvo::CreateRoot<TYClass_JsonMixed>();
    // The same object is saved twice, first as a child of h and here as the root of its own text.
    rootBack->LoadFromClassJSONString(static_cast<TYClass_JsonMixed*>(mixed)->SaveToClassJSONString());
    check(rootBack.get());

    // A variant child of the declared class is written plainly.
    h->SetObject(4, TY_Quarvo::CreateRoot(TYClass_JsonOther::QClass))
        ->SetPVString(1, QStringLiteral("extra"));
    // The twelve spaces are three levels of four: the root object, the holder's members and the
    // members of Extra.
    EXPECT_TRUE(
        h->SaveToClassJSONString().contains(QStringLiteral("\"Extra\": {\n            \"Name\": \"extra\"")));
    back->LoadFromClassJSONString(h->SaveToClassJSONString());
    // Child 4 of back was a plain TY_Quarvo until this load, so the loader has to replace it with
    // the class given by the attribute, not just fill it.
    EXPECT_EQ(&back->GetChild(4)->ClassType(), &TYClass_JsonOther::QClass);
    EXPECT_EQ(back->GetChild(4)->GetPVString(1), QStringLiteral("extra"));
}

TEST_F(ClassJSONForm, DescendantsInheritAttributesAndMayRenameThem)
{
    auto d = TY_Quarvo::CreateRoot<TYClass_JsonDerived>();
    d->SetPVString(1, QStringLiteral("x"));
    d->SetPVInt32(2, 4);
    // The parent's name for ident 1 is "Name". It must be replaced by "Label", not written beside
    // it.
    EXPECT_EQ(d->SaveToClassJSONString(),
              QStringLiteral("{\n    \"JsonDerived\": {\n        \"Label\": \"x\",\n"
                             "        \"Number\": 4\n    }\n}"));
    QStringList names;
    // Parent and descendant declare three attributes together, but two of them are for ident 1, so
    // the merged list has two entries.
    for (const TQuarvoAttribute* a : QuarvoClassAttributes(TYClass_JsonDerived::QClass))
        names.append(a->PropertyName());
    EXPECT_EQ(names, QStringList({QStringLiteral("Label"), QStringLiteral("Number")}));
}

TEST_F(ClassJSONForm, UnsuitableTextsChangeNothingAndBadValuesRaise)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    e->SetPVString(3, QStringLiteral("kept"));
    // None of these raises an error: they are empty, do not parse, or have no object as the first
    // member. The cut-off text contains a usable member before it breaks off, which shows that
    // nothing is applied until the whole text has parsed.
    for (const char* text : {"", "   ", "[1, 2]", "{\"X\": 5}", "{}", "{\"X\": {\"ResourceStringENG\": \"x\"",
                             "{\"X\": {}} trailing"}) {
        e->LoadFromClassJSONString(QString::fromLatin1(text));
        EXPECT_EQ(e->GetPVString(3), QStringLiteral("kept")) << text;
    }
    QString deep;
    for (int i = 0; i < 1000; ++i)
        deep += QStringLiteral("{\"a\":");
    e->LoadFromClassJSONString(deep);  // too deep: does not parse
    EXPECT_EQ(e->GetPVString(3), QStringLiteral("kept"));

    // Valid JSON with a value that does not convert raises, unlike the texts above. The good
    // member stands before the bad one, yet the last check of this test still expects "kept".
    EXPECT_THROW(
        e->LoadFromClassJSONString(QStringLiteral(R"({"X": {"ResourceStringENG": "x", "ResourceID": "a"}})")),
        EVariantConvertError);
    EXPECT_THROW(e->LoadFromClassJSONString(QStringLiteral(R"({"X": {"Stamp": "yesterday"}})")),
                 EVariantConvertError);
    // A stream takes only an array of whole numbers that fit a byte: 300 is too large, and a text,
    // a fraction and a value that is no array are refused. The error class differs from that of a
    // failed conversion.
    for (const char* blob : {"[1, 300]", "[1, \"2\"]", "[1.5]", "\"abc\""})
        EXPECT_THROW(
            e->LoadFromClassJSONString(QStringLiteral(R"({"X": {"Blob": %1}})").arg(QLatin1StringView(blob))),
            EJSONError)
            << blob;
    EXPECT_EQ(e->GetPVString(3), QStringLiteral("kept"));
}

TEST_F(ClassJSONForm, FilesStartWithAByteOrderMark)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("entry.json"));
    auto e = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    FillEntry(e.get(), 4);
    e->SaveToClassJSONFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The mark is three bytes long in UTF-8. It belongs to the file only; the string form does not
    // contain it.
    EXPECT_EQ(bytes.mid(3), e->SaveToClassJSONString().toUtf8());

    auto back = TY_Quarvo::CreateRoot<TYClass_JsonEntry>();
    back->LoadFromClassJSONFile(file);
    EXPECT_EQ(back->GetPVString(2), e->GetPVString(2));

    // The byte-order mark decides the encoding.
    const QString utf16 = dir.filePath(QStringLiteral("utf16.json"));
    QFile g(utf16);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // WriteBom is needed because the encoder writes no mark by default, and the mark is what tells
    // the loader that this file is UTF-16.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    g.write(encoder.encode(QStringLiteral(R"({"X": {"ResourceStringENG": "\u00e4\u4e2d"}})")));
    // Closing writes out the buffered data; otherwise the loader could open a file that is still
    // empty.
    g.close();
    back->LoadFromClassJSONFile(utf16);
    EXPECT_EQ(back->GetPVString(3), QStringLiteral("\u00e4\u4e2d"));

    // A plain EXPECT_THROW could not look at the error number. FAIL leaves the test when nothing
    // is thrown, so a missing file must raise, whereas a text that does not parse is passed over.
    try {
        back->LoadFromClassJSONFile(dir.filePath(QStringLiteral("missing.json")));
        FAIL() << "no error";
    } catch (const EQuarvoError& err) {
        EXPECT_EQ(err.GDError(), 3692);
    }
}

// ---- JSON export form -------------------------------------------------------------------------------

int gStoreDepth = 0, gStoreCalls = 0;

// The export writes the ordinal and not the name, so ekSecond appears as 2.
enum TExportKind { ekNone, ekFirst, ekSecond };

class TYClass_ExportDb : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ExportDb, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
    QString GetName() const { return GetPVString(1); }
    // Chooses which names are exported, while the table below ties each name to its getter. A
    // property needs both to appear in the output.
    void GetJSONExportPropertyNames(QStringList& AList) const override { AList = {QStringLiteral("Name")}; }
};
QUARVO_CLASS_IMPL(TYClass_ExportDb)
QUARVO_EXPORT_PROPERTIES(TYClass_ExportDb,
                         QuarvoExportValue<&TYClass_ExportDb::GetName>("Name", TQuarvoExportKind::String));

class TYClass_ExportDbs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ExportDbs, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // This class gives no export names of its own, yet it is still written, because
        // collections are exported as arrays of their items.
        LoadClassCollection(TYClass_ExportDb::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_ExportDbs)
QUARVO_ATTRIBUTES(TYClass_ExportDbs, {0, "TYClass_ExportDb", "Db"});

class TYClass_ExportInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ExportInfo, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyWord16>(1);
        InitProperty<TY_PropertyString>(2);
        InitProperty<TY_PropertyByte>(3);
        InitProperty<TY_PropertyReal>(4);
        InitProperty<TY_PropertyDateTime>(5);
        InitQuarvoClass<TYClass_ExportDb>(6);
        InitQuarvoClass<TYClass_ExportDbs>(7);
    }
    quint16 GetScreenX() const { return GetPVWord16(1); }
    QString GetNodeType() const { return GetPVString(2); }
    // The property is a byte, read as a Boolean so that the export writes true and not 1.
    bool GetVisible() const { return GetPVBoolean(3); }
    TExportKind GetKind() const { return ekSecond; }
    double GetDepth() const { return GetPVReal(4); }
    double GetStamp() const { return GetPVTDateTime(5); }
    TY_Quarvo* GetDb() const { return GetChild(6); }
    TY_Quarvo* GetDbs() const { return GetChild(7); }
    QChar GetLetter() const { return QLatin1Char('q'); }
    // Returns a public field, so that each test can choose the names. A new object has an empty
    // list and exports nothing.
    void GetJSONExportPropertyNames(QStringList& AList) const override { AList = FNames; }
    // Counts calls and nesting. The depth returns to 0 only if every BeforeTGStore is matched by
    // an AfterTGStore.
    void BeforeTGStore() override { ++gStoreDepth, ++gStoreCalls; }
    void AfterTGStore() override { --gStoreDepth; }
    QStringList FNames;
};
QUARVO_CLASS_IMPL(TYClass_ExportInfo)
QUARVO_EXPORT_PROPERTIES(
    TYClass_ExportInfo,
    QuarvoExportValue<&TYClass_ExportInfo::GetScreenX>("ScreenX", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_ExportInfo::GetNodeType>("NodeType", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_ExportInfo::GetVisible>("Visible", TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_ExportInfo::GetKind>("Kind", TQuarvoExportKind::Enumeration),
    QuarvoExportValue<&TYClass_ExportInfo::GetDepth>("Depth", TQuarvoExportKind::Float),
    QuarvoExportValue<&TYClass_ExportInfo::GetStamp>("Stamp", TQuarvoExportKind::DateTime),
    QuarvoExportValue<&TYClass_ExportInfo::GetLetter>("Letter", TQuarvoExportKind::Char),
    QuarvoExportObject<&TYClass_ExportInfo::GetDb>("Db"),
    QuarvoExportObject<&TYClass_ExportInfo::GetDbs>("Dbs"),
    TQuarvoExportProperty{"Unreadable", TQuarvoExportKind::Integer});

// Takes over the registration and time zone of the class-form fixture; the subclass just gives
// these tests a suite name of their own.
class JSONExportForm : public ClassJSONForm {};

TEST_F(JSONExportForm, ExportsNamedPropertiesInDeclarationOrder)
{
    auto info = TY_Quarvo::CreateRoot<TYClass_ExportInfo>();
    info->SetPVWord16(1, 640);
    info->SetPVString(2, QStringLiteral("DB"));
    info->SetPVBoolean(3, true);
    info->SetPVReal(4, 2.5);
    info->SetPVTDateTime(5, Stamp(2024, 1, 15, 12, 0));
    info->GetChild(6)->SetPVString(1, QStringLiteral("main"));
    AddItem<TYClass_ExportDb>(info->GetChild(7))->SetPVString(1, QStringLiteral("one"));
    // Listed in a different order from the table on purpose, since the output must follow the
    // table. "Unreadable" is in the table without a getter, so it is requested but leaves no
    // member.
    info->FNames = {"Dbs",      "Stamp",   "Depth", "Kind",   "Visible",
                    "NodeType", "ScreenX", "Db",    "Letter", "Unreadable"};
    // The counter is global and other exports raise it too, so it has to start from 0 just before
    // the call being measured.
    gStoreCalls = 0;
    // Here the root name is the full class name, while the class form drops TYClass_.
    EXPECT_EQ(info->SaveToJSONExportString(), QStringLiteral(R"({
    "TYClass_ExportInfo": {
        "ScreenX": 640,
        "NodeType": "DB",
        "Visible": true,
        "Kind": 2,
        "Depth": 2.5,
        "Stamp": "2024-01-15T12:00:00.000+01:00",
        "Letter": "q",
        "Db": {
            "Name": "main"
        },
        "Dbs": [
            {
                "Name": "one"
            }
        ]
    }
})"));
    EXPECT_EQ(gStoreDepth, 0);
    EXPECT_EQ(gStoreCalls, 3);  // the export, and around each object property

    info->FNames = {"NodeType"};
    EXPECT_EQ(info->SaveToJSONExportString(),
              QStringLiteral("{\n    \"TYClass_ExportInfo\": {\n        \"NodeType\": \"DB\"\n    }\n}"));
}

TEST_F(JSONExportForm, NoNamesNoMembersAndCollectionsAsArrays)
{
    auto info = TY_Quarvo::CreateRoot<TYClass_ExportInfo>();
    // With no names there is not even a member for the class. An empty collection differs: it
    // keeps its class name with an empty array.
    EXPECT_EQ(info->SaveToJSONExportString(), QStringLiteral("{}"));
    EXPECT_EQ(TY_Quarvo::CreateRoot<TY_Quarvo>()->SaveToJSONExportString(), QStringLiteral("{}"));

    auto dbs = TY_Quarvo::CreateRoot<TYClass_ExportDbs>();
    EXPECT_EQ(dbs->SaveToJSONExportString(), QStringLiteral("{\n    \"TYClass_ExportDbs\": []\n}"));
    AddItem<TYClass_ExportDb>(dbs.get())->SetPVString(1, QStringLiteral("a"));
    AddItem<TYClass_ExportInfo>(dbs.get());  // no export names: left out
    EXPECT_EQ(dbs->SaveToJSONExportString(),
              QStringLiteral("{\n    \"TYClass_ExportDbs\": [\n        {\n            \"Name\": \"a\"\n"
                             "        }\n    ]\n}"));

    auto strings = TY_Quarvo::CreateRoot<TYClass_JsonStrings>();
    AddValue(strings.get(), ptString, TY_Variant("s"));
    // Plain values go straight into the array, without an object around each one.
    EXPECT_EQ(strings->SaveToJSONExportString(),
              QStringLiteral("{\n    \"TYClass_JsonStrings\": [\n        \"s\"\n    ]\n}"));
}

TEST(QuarvoJSONValue, KeepsOrderRepeatsAndNumberTexts)
{
    TQuarvoJSONValue v;
    ASSERT_TRUE(
        TQuarvoJSONValue::Parse("\xEF\xBB\xBF{\"x\": 2.50, \"x\": -1e3, \"b\": [true, null, \"s\"]}", v));
    // Both members named "x" are kept, in their order. The root collections of the class form
    // depend on this.
    ASSERT_EQ(v.Members.size(), 3u);
    // Numbers keep the text they were written with, so 2.50 does not become 2.5 and -1e3 is not
    // expanded.
    EXPECT_EQ(v.Members[0].Value.ValueText(), QStringLiteral("2.50"));
    EXPECT_EQ(v.Members[1].Name, QStringLiteral("x"));
    EXPECT_EQ(v.Members[1].Value.ValueText(), QStringLiteral("-1e3"));
    EXPECT_EQ(v.FindMember(QStringLiteral("b"))->Elements[0].ValueText(), QStringLiteral("true"));
    // Indent 0 gives one line without spaces, and the byte-order mark of the input does not come
    // back.
    EXPECT_EQ(v.Serialize(0), QStringLiteral("{\"x\":2.50,\"x\":-1e3,\"b\":[true,null,\"s\"]}"));
    QString error;
    // The byte 0xFF cannot occur in UTF-8, so the parse has to fail and also fill the error text.
    EXPECT_FALSE(TQuarvoJSONValue::Parse("{\"a\": \xFF}", v, &error));
    EXPECT_FALSE(error.isEmpty());
    // A real is written with the digits needed to identify it, not with the long decimal expansion
    // of its binary value.
    EXPECT_EQ(TQuarvoJSONValue::Real(0.1).Text, QStringLiteral("0.1"));
    EXPECT_TRUE(TQuarvoJSONValue::Real(kNaN).IsNull());
}

}  // namespace
