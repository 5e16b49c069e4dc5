/*
 * Exercises the value lists in memory and in their stream, XML and JSON forms. A fixture registers
 * the list classes and small owner classes under fixed class IDs before any object is created,
 * because the lists recognise their owners by those IDs. The tests compare whole lists after a run
 * of edits, so many checks depend on the state the lines above them left. Hand-built byte records
 * cover ID lists stored as 16-bit words, and a second fixture fills a holder with one list of each
 * kind for the round trips.
 */
#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins under the names of owners that change how the lists behave (the
// real classes belong to later libraries).
QList<qint32> gRequestedIDs;
// Both globals outlive a single request, so a test sets this one to null before each call;
// otherwise an earlier answer could pass for a new one.
TY_Quarvo* gRequestedBy = nullptr;

// Records the list-view requests it answers.
class TYTest_LayoutOwner : public TY_Quarvo {
    QUARVO_CLASS(TYTest_LayoutOwner, TY_Quarvo)
    void ListViewUI_AddClassesByIDs(TY_Quarvo*, const QList<qint32>& IDList) override
    {
        // Copied, because the list passed in is a local of the caller.
        gRequestedIDs = IDList;
        gRequestedBy = this;
    }
};
QUARVO_CLASS_IMPL(TYTest_LayoutOwner)

class TYClass_LayoutGroup : public TYTest_LayoutOwner {
    // Group and report share the recording method and differ only in the class ID they are
    // registered under, which is what the ID list looks for.
    QUARVO_CLASS(TYClass_LayoutGroup, TYTest_LayoutOwner)
};
QUARVO_CLASS_IMPL(TYClass_LayoutGroup)

class TYClass_LayoutReport : public TYTest_LayoutOwner {
    QUARVO_CLASS(TYClass_LayoutReport, TYTest_LayoutOwner)
};
QUARVO_CLASS_IMPL(TYClass_LayoutReport)

class TYClass_ObjectType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectType, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_ObjectType)

class TYClass_Compare_ObjectType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Compare_ObjectType, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_Compare_ObjectType)

// A holder of one list of each kind.
class TYClass_ListHolder : public TY_Quarvo {
    // The idents 1 to 5 appear three times, in InitProperties, the getters and the attribute
    // table, and have to agree in all of them.
    QUARVO_CLASS(TYClass_ListHolder, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitQuarvoClass<TYClass_IDList>(1);
        InitQuarvoClass<TYClass_StringList>(2);
        InitQuarvoClass<TYClass_FloatList>(3);
        InitQuarvoClass<TYClass_Strings>(4);
        InitQuarvoClass<TYClass_MessageStack>(5);
    }
    // The static casts rely on InitProperties having created exactly this class under the ident;
    // nothing checks it at run time.
    TYClass_IDList* IDs() const { return static_cast<TYClass_IDList*>(GetChild(1)); }
    TYClass_StringList* Texts() const { return static_cast<TYClass_StringList*>(GetChild(2)); }
    TYClass_FloatList* Reals() const { return static_cast<TYClass_FloatList*>(GetChild(3)); }
    TYClass_Strings* Items() const { return static_cast<TYClass_Strings*>(GetChild(4)); }
    TYClass_MessageStack* Stack() const { return static_cast<TYClass_MessageStack*>(GetChild(5)); }
};
QUARVO_CLASS_IMPL(TYClass_ListHolder)
QUARVO_ATTRIBUTES(TYClass_ListHolder, {1, "TYClass_IDList", "IDs"}, {2, "TYClass_StringList", "Texts"},
                  {3, "TYClass_FloatList", "Reals"}, {4, "TYClass_Strings", "Items"},
                  {5, "TYClass_MessageStack", "Stack"});

// A property collection that says so only through its collection options:
// no JSON attributes, and empty.
class TYClass_PlainWordList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PlainWordList, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitPropertyCollection(ptWord32);
    }
    void GetCollectionClassInfo(TCollectionOptions& Options) override
    {
        inherited::GetCollectionClassInfo(Options);
        // Has to name the same value class as InitPropertyCollection above, since the options are
        // the only other place that tells it.
        Options.PropertyClass = ptWord32;
    }
};
QUARVO_CLASS_IMPL(TYClass_PlainWordList)

class ValueLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes before CreateRoot below. The IDs 213, 214, 818 and 1532 must equal
        // the owner constants in the implementation, or the lists would not recognise their
        // owners.
        RegisterQuarvoClass<TYClass_IDList>(207);
        RegisterQuarvoClass<TYClass_LayoutGroup>(213);
        RegisterQuarvoClass<TYClass_LayoutReport>(214);
        RegisterQuarvoClass<TYClass_StringList>(236);
        RegisterQuarvoClass<TYClass_ObjectType>(818);
        RegisterQuarvoClass<TYClass_String>(927);
        RegisterQuarvoClass<TYClass_MessageStack>(1232);
        RegisterQuarvoClass<TYClass_FloatList>(1358);
        RegisterQuarvoClass<TYClass_Strings>(1531);
        RegisterQuarvoClass<TYClass_Compare_ObjectType>(1532);
        RegisterQuarvoClass<TYClass_ListHolder>(2021);
        RegisterQuarvoClass<TYClass_PlainWordList>(2022);
        ids = TY_Quarvo::CreateRoot<TYClass_IDList>();
        texts = TY_Quarvo::CreateRoot<TYClass_StringList>();
    }

    // Members are destroyed in reverse order, so the registry, declared first, is still there
    // while the two lists below are freed.
    ScopedClassRegistry registry;
    TestResourceTable testTexts;
    QuarvoPtr<TYClass_IDList> ids;
    QuarvoPtr<TYClass_StringList> texts;
};

QList<quint32> L(std::initializer_list<quint32> values)
{
    // Gives the expected values the exact type that IDs() returns, so the two sides can be
    // compared directly.
    return QList<quint32>(values);
}

// ---- ID lists -----------------------------------------------------------------------------------

TEST_F(ValueLists, SeparatedIDs)
{
    struct Case {
        const char* text;
        char separator;
        bool ignore, sort;
        QList<quint32> result;
    };
    // Each row starts from a list that is to be replaced. In the second row " x" is skipped and
    // the order of the text stays, while the first sorts 3 and 1. In the third, the blank parts
    // between and after the commas are no error even though bad parts are not ignored.
    const Case cases[] = {
        {"3; x;1", ';', true, true, L({1, 3})},
        {"3; x;1", ';', true, false, L({3, 1})},
        {" 5 ,, 7 , ", ',', false, false, L({5, 7})},
        {"9|2|2|-1", '|', false, true, L({2, 2, 9, 4294967295u})},  // -1 is kept as its 32-bit pattern
        {"4294967295,0", ',', false, false, L({4294967295u, 0})},
        {"4294967296;12", ';', true, false, L({12})},  // beyond 32 bits is no ID
        {"", ',', false, false, L({})},
    };
    for (const Case& c : cases) {
        // A leftover item that must be gone after the call, which shows that the list is replaced
        // and not extended.
        ids->AddID(99);
        ids->SetSeparatedIDs(QString::fromLatin1(c.text), QLatin1Char(c.separator), c.ignore, c.sort);
        EXPECT_EQ(ids->IDs(), c.result) << c.text;
    }

    // Without IgnoreExceptions the part that is no integer raises, and the
    // IDs before it stay.
    EXPECT_THROW(ids->SetSeparatedIDs(QStringLiteral("3; x;1"), QLatin1Char(';'), false, true),
                 EVariantConvertError);
    // IDs are added while the text is parsed, so 3 is in the list when "x" raises; 1 is never
    // reached, and neither is the sort.
    EXPECT_EQ(ids->IDs(), L({3}));

    ids->SetSeparatedIDs(QStringLiteral("5,7"), QLatin1Char(','), false, false);
    EXPECT_EQ(ids->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("5,7"));
    // Larger than 2147483647, so it would come out negative if the list wrote its IDs as signed
    // numbers.
    ids->AddID(4000000000u);
    const QString written = ids->GetSeparatedIDs(QLatin1Char(';'));
    EXPECT_EQ(written, QStringLiteral("5;7;4000000000"));
    ids->SetSeparatedIDs(written, QLatin1Char(';'), false, false);
    EXPECT_EQ(ids->IDs(), L({5, 7, 4000000000u})) << "what is written reads back";
    ids->FreeAll();
    EXPECT_EQ(ids->GetSeparatedIDs(QLatin1Char(',')), QString());
}

// Older writers kept some ID lists as 16-bit words.
TEST_F(ValueLists, IDListStoredAsWordsReadsItsIDs)
{
    const quint16 classID = ids->GetQuarvoClassRegGUID();
    // The record is built by hand: tag, ident 0, the class ID with its low byte first, then the
    // item count 3 in four bytes.
    QByteArray bytes;
    bytes += char(ptObject);
    bytes += char(0);
    bytes += char(classID & 0xFF);
    bytes += char(classID >> 8);
    bytes += QByteArray("\x03\x00\x00\x00", 4);
    // 65535 has its top bit set. Read as a signed word it would turn into -1 and end as
    // 4294967295, so the expected 65535 also proves the unsigned reading.
    for (quint16 id : {quint16(7), quint16(65535), quint16(3)}) {
        // One stored value: its tag, ident 0 and the two data bytes, low byte first.
        bytes += char(ptWord16);
        bytes += char(0);
        bytes += char(id & 0xFF);
        bytes += char(id >> 8);
    }
    TQuarvoStream s(bytes);
    ids->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(ids->IDs(), L({7, 65535, 3}));
    // Written back as 32-bit IDs.
    TQuarvoStream out;
    ids->SaveQuarvoClassToStream(out);
    auto again = TY_Quarvo::CreateRoot<TYClass_IDList>();
    // Writing leaves the stream at its end, so it has to go back to the start before the same
    // bytes can be read.
    out.SetPosition(0);
    again->LoadQuarvoClassFromStream(out);
    EXPECT_EQ(again->IDs(), L({7, 65535, 3}));
}

// An ID list inside another object: the load hands the stored values over
// to the objects, so the words must be read before the list frees them.
#define TYTestVL_IDHolder_ITEMS(X) X(CHILD, 1, TYClass_IDList, IDs, "IDs")
class TYTestVL_IDHolder : public TY_Quarvo {
    // Here the list is a child with ident 1 and not the root that is loaded, which is the case
    // where the loaded items may be the list's own.
    QUARVO_CLASS(TYTestVL_IDHolder, TY_Quarvo)
    QUARVO_ITEMS(TYTestVL_IDHolder)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestVL_IDHolder)
QUARVO_ITEMS_IMPL(TYTestVL_IDHolder)

TEST_F(ValueLists, IDListStoredAsWordsInsideAnotherObjectReadsItsIDs)
{
    const quint16 classID = ids->GetQuarvoClassRegGUID();
    // Builds a record header for the given ident and item count; the caller appends that many
    // items behind it.
    auto record = [&](quint8 Ident, quint32 Count) {
        QByteArray b;
        b += char(ptObject);
        b += char(Ident);
        b += char(classID & 0xFF);
        b += char(classID >> 8);
        // Shifting writes the count low byte first on any machine: 2 becomes 02 00 00 00.
        for (int i = 0; i < 4; ++i)
            b += char((Count >> (8 * i)) & 0xFF);
        return b;
    };
    // A 32-bit ID (taken over by the list as loaded) and a 16-bit one.
    QByteArray bytes = record(0, 1) + record(1, 2);
    // The outer record announces one item, the inner record with ident 1 announces two, and these
    // are the two values it expects.
    bytes += char(ptWord32);
    bytes += char(0);
    bytes += QByteArray("\x09\x00\x00\x00", 4);
    bytes += char(ptWord16);
    bytes += char(0);
    bytes += QByteArray("\x02\x00", 2);
    auto holder = TY_Quarvo::CreateRoot<TYTestVL_IDHolder>();
    TQuarvoStream s(bytes);
    holder->LoadQuarvoClassFromStream(s);
    // One 16-bit word is enough to rebuild the list, and the 32-bit 9 has to survive that in its
    // place before the 2.
    EXPECT_EQ(holder->IDs()->IDs(), L({9, 2}));
}

TEST_F(ValueLists, IDListOperations)
{
    // The duplicate 4 is on purpose: AddIDs does not filter, and DeleteID below must take only the
    // first of the two.
    ids->AddIDs({4, 8, 4});
    EXPECT_FALSE(ids->AddNotExistingID(8));
    EXPECT_TRUE(ids->AddNotExistingID(15));
    EXPECT_EQ(ids->IndexOfID(4), 0);
    EXPECT_EQ(ids->IndexOfID(16), -1);
    EXPECT_TRUE(ids->DeleteID(4));
    EXPECT_EQ(ids->IDs(), L({8, 4, 15})) << "the first of two frees";
    EXPECT_FALSE(ids->DeleteID(16));

    // Starting from 8, 4, 15: 1 goes to the front, -1 appends 23, and an index equal to Count
    // appends 42.
    ids->AtInsertID(0, 1);
    ids->AtInsertID(-1, 23);
    ids->AtInsertID(ids->Count(), 42);
    // The list has six items, so 9 lies beyond the last allowed position 6. The comparison below
    // also shows that the refused call added nothing.
    EXPECT_THROW(ids->AtInsertID(9, 0), EArgumentOutOfRange);
    EXPECT_EQ(ids->IDs(), L({1, 8, 4, 15, 23, 42}));
    EXPECT_TRUE(ids->SetIDValueAt(1, 80));
    // Index 6 equals Count, the first position without an item; the call answers false, while
    // GetID raises for the same index.
    EXPECT_FALSE(ids->SetIDValueAt(6, 0));
    EXPECT_FALSE(ids->SetIDValueAt(-1, 0));
    EXPECT_EQ(ids->GetID(1), 80u);
    EXPECT_THROW(ids->GetID(6), EArgumentOutOfRange);

    // 80 is already there, the first 5 is new, and the second 5 meets the one just added, so a
    // single item is appended.
    ids->AddFromList({80, 5, 5}, false);
    EXPECT_EQ(ids->IDs(), L({1, 80, 4, 15, 23, 42, 5}));
    ids->AddFromList({5}, true);
    EXPECT_EQ(ids->Count(), 8);

    // The -3 must survive, because CopyIds appends, whereas "old" further down must vanish,
    // because GetIDsToList clears its target.
    QList<qint32> copied{-3};
    ids->CopyIds(copied);
    EXPECT_EQ(copied, (QList<qint32>{-3, 1, 80, 4, 15, 23, 42, 5, 5}));
    QStringList lines{"old"};
    ids->GetIDsToList(lines);
    EXPECT_EQ(lines.first(), QStringLiteral("1"));
    EXPECT_EQ(lines.size(), 8);
    // " 9 " is accepted since blanks around the number are trimmed; "nine" and the empty line are
    // left out without an exception.
    ids->SetIDsFromList({"7", " 9 ", "nine", "", "11"});
    EXPECT_EQ(ids->IDs(), L({7, 9, 11}));
}

TEST_F(ValueLists, AnIDListPassesTheListViewRequestToItsLayoutOwner)
{
    QuarvoPtr<TY_Quarvo> collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
    // Puts a holder into the owner's collection, so the list sits two levels below and the owner
    // is not its direct parent. The returned pointer is valid while the owner lives.
    const auto listUnder = [](TY_Quarvo* owner) {
        auto* holder = owner->AddClassToCollection<TYClass_ListHolder>();
        holder->IDs()->AddIDs({3, 1});
        return holder->IDs();
    };

    // A layout group anywhere above goes before a nearer layout report.
    QuarvoPtr<TYClass_LayoutGroup> group = TY_Quarvo::CreateRoot<TYClass_LayoutGroup>();
    // The report lies between the group and the list, so it is the nearer owner and still must not
    // receive the request.
    TY_Quarvo* report = group->AddClassToCollection(TYClass_LayoutReport::QClass);
    gRequestedBy = nullptr;
    listUnder(report)->ListViewUI_AddClasses(collector.get());
    EXPECT_EQ(gRequestedBy, group.get());
    EXPECT_EQ(gRequestedIDs, (QList<qint32>{3, 1}));

    QuarvoPtr<TYClass_LayoutReport> alone = TY_Quarvo::CreateRoot<TYClass_LayoutReport>();
    gRequestedBy = nullptr;
    listUnder(alone.get())->ListViewUI_AddClasses(collector.get());
    // With no group above, the second lookup finds the report.
    EXPECT_EQ(gRequestedBy, alone.get());

    QuarvoPtr<TY_Quarvo> other = TY_Quarvo::CreateRoot<TY_Quarvo>();
    gRequestedBy = nullptr;
    listUnder(other.get())->ListViewUI_AddClasses(collector.get());
    // Without either owner the request ends in the list: nobody is asked, and the collector stays
    // empty.
    EXPECT_EQ(gRequestedBy, nullptr);
    EXPECT_EQ(collector->Count(), 0);
}

// ---- String lists --------------------------------------------------------------------------------

TEST_F(ValueLists, StringListTextIsOneItemPerLine)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    // The two CRs in "a\r\rb" are separate line ends with an empty line between them. A lone
    // "\r\n" ends one empty line, while empty text has no line at all. Blanks around " y " are
    // kept.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {"x=1\r\n y \r\n", {"x=1", " y "}},
    };
    for (const Case& c : cases) {
        // Must not show up in the result, as SetText replaces the earlier lines.
        texts->AddString(QStringLiteral("old"));
        texts->SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(texts->Strings(), c.lines) << c.text;
    }
    texts->SetItems({"a", "", "b"});
    // The last line also gets its CR LF, and the empty item shows as two line ends in a row.
    EXPECT_EQ(texts->Text(), QStringLiteral("a\r\n\r\nb\r\n"));
}

TEST_F(ValueLists, StringListSearchesAndEdits)
{
    // "Alpha" and "alpha" differ only in case, so the two searches below find index 0 and index 4.
    texts->SetItems({"Alpha", "beta", "Width=10", "Height", "alpha"});
    EXPECT_EQ(texts->IndexOfString(QStringLiteral("ALPHA"), true), 0);
    EXPECT_EQ(texts->IndexOfString(QStringLiteral("alpha"), false), 4);
    EXPECT_FALSE(texts->HasString(QStringLiteral("BETA"), false));
    // "beta" at index 1 is overwritten in place. Of the deletions that follow, the exact one finds
    // nothing and the other frees "Alpha" at index 0, so the later "alpha" remains.
    texts->ReplaceString(QStringLiteral("BETA"), QStringLiteral("gamma"), true);
    texts->DeleteString(QStringLiteral("ALPHA"), false);  // not there exactly: nothing
    texts->DeleteString(QStringLiteral("ALPHA"), true);
    EXPECT_EQ(texts->Strings(), (QStringList{"gamma", "Width=10", "Height", "alpha"}));

    EXPECT_EQ(texts->IndexOfName(QStringLiteral("width")), 1);
    EXPECT_EQ(texts->GetValue(QStringLiteral("WIDTH")), QStringLiteral("10"));
    EXPECT_EQ(texts->GetValue(QStringLiteral("Height")), QString()) << "a name without \"=\" has no value";
    // The value itself holds an equals sign; the name ends at the first one, so the value reads
    // back whole.
    texts->SetValue(QStringLiteral("Depth"), QStringLiteral("a=b"));
    EXPECT_EQ(texts->GetValue(QStringLiteral("depth")), QStringLiteral("a=b"));
    texts->SetValue(QStringLiteral("width"), QStringLiteral("12"));
    // The item keeps its place but takes over the spelling of the name from the last call.
    EXPECT_EQ(texts->GetString(1), QStringLiteral("width=12"));
    texts->SetValue(QStringLiteral("Width"), QString());
    EXPECT_EQ(texts->Strings(), (QStringList{"gamma", "Height", "alpha", "Depth=a=b"}));
    // Clearing a name that is not there must neither fail nor append a line "Missing=".
    texts->SetValue(QStringLiteral("Missing"), QString());
    EXPECT_EQ(texts->Count(), 4);

    QStringList params{"first"};
    texts->GetParamList(params);
    // "gamma", "Height" and "alpha" have no equals sign and give no name, and the entry already in
    // the target stays.
    EXPECT_EQ(params, (QStringList{"first", "Depth"}));

    texts->AtInsertString(0, QStringLiteral("zero"));
    texts->SetString(1, QStringLiteral("one"));
    EXPECT_EQ(texts->GetString(0), QStringLiteral("zero"));
    // After the insert there are five items, so 5 is the first index without one. Inserting at 5
    // would still be allowed, at 7 it is not.
    EXPECT_THROW(texts->GetString(5), EArgumentOutOfRange);
    EXPECT_THROW(texts->AtInsertString(7, QString()), EArgumentOutOfRange);

    texts->SetItems({"a", "B"});
    // Exact comparison: "a" is present, "b" differs from "B" and is added, "c" is new.
    texts->AddItems({"a", "b", "c"}, true);
    EXPECT_EQ(texts->Strings(), (QStringList{"a", "B", "b", "c"}));
    QStringList target{"A"};
    texts->GetItems(target, true);
    // "a" meets the "A" already there, and "b" meets the "B" added a moment earlier, so only "B"
    // and "c" arrive.
    EXPECT_EQ(target, (QStringList{"A", "B", "c"})) << "the target compares without case";
    target = {"A"};
    texts->GetItems(target, true, Qt::CaseSensitive);
    // With case respected nothing matches the target, and all four lines are appended behind "A".
    EXPECT_EQ(target, (QStringList{"A", "a", "B", "b", "c"}));
}

TEST_F(ValueLists, StringListConditions)
{
    struct Case {
        QStringList items;
        const char* value;
        bool orResult, containsResult;
    };
    // In the third row "clay" equals one condition, which is enough for ConditionOR, but it does
    // not contain "Sand", so ConditionContains fails. The fourth row turns this round: no
    // condition equals "Sandy clay", yet it contains a part of each. In the fifth, "Soil" without
    // "=" is an empty condition that nothing can contain.
    const Case cases[] = {
        {{}, "anything", true, true},
        {{"Other=Sand"}, "anything", true, true},  // only items of another type
        {{"Soil=Sand", "soil=Clay"}, "clay", true, false},
        {{"Soil=Sand,Gravel", "SOIL=clay"}, "Sandy clay", false, true},
        {{"Soil=Sand,,", "Soil"}, "Sandy", false, false},  // an empty part never matches
        {{"Soil=Sand"}, "SAND", true, true},
    };
    for (const Case& c : cases) {
        texts->SetItems(c.items);
        const QString value = QString::fromLatin1(c.value);
        EXPECT_EQ(texts->ConditionOR(QStringLiteral("Soil"), value), c.orResult)
            << c.items.join('|').toStdString();
        EXPECT_EQ(texts->ConditionContains(QStringLiteral("Soil"), value), c.containsResult)
            << c.items.join('|').toStdString();
    }
    texts->SetItems({"Soil=Sand", "Other=x", "Soilname"});
    QStringList list{"first"};
    // The count includes "first", which was in the target before. "Soilname" begins with the type
    // too and, having no equals sign, adds the empty entry.
    EXPECT_EQ(texts->GetConditionList(QStringLiteral("SOIL"), list), 3);
    EXPECT_EQ(list, (QStringList{"first", "Sand", ""}));
}

TEST_F(ValueLists, NamesAndImagesDependOnTheOwner)
{
    QuarvoPtr<TYClass_ObjectType> type = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    QuarvoPtr<TYClass_Compare_ObjectType> compare = TY_Quarvo::CreateRoot<TYClass_Compare_ObjectType>();
    // Both lists get the object type as their direct parent, the relation that decides name and
    // image.
    QuarvoPtr<TYClass_StringList> list = TY_Quarvo::CreateRuntime<TYClass_StringList>(type.get());
    QuarvoPtr<TYClass_Strings> strings = TY_Quarvo::CreateRuntime<TYClass_Strings>(type.get());
    EXPECT_EQ(list->GetUserClassName(), QStringLiteral("Tables"));
    EXPECT_EQ(list->GetImageIndex(), 476);
    EXPECT_EQ(strings->GetUserClassName(), QStringLiteral("Tables"));
    EXPECT_EQ(strings->GetImageIndex(), 0);

    // Moving the same lists to another parent shows that name and image are worked out at each
    // call and not kept from creation.
    list->ParentQuarvo = compare.get();
    strings->ParentQuarvo = compare.get();
    EXPECT_EQ(list->GetUserClassName(), QString());
    EXPECT_EQ(list->GetImageIndex(), 0);
    EXPECT_EQ(strings->GetUserClassName(), QStringLiteral("Linked object types"));
    EXPECT_EQ(strings->GetImageIndex(), 126);

    // A list without any parent must answer with an empty name and not fail on the missing owner.
    strings->ParentQuarvo = nullptr;
    EXPECT_EQ(strings->GetUserClassName(), QString());
}

TEST_F(ValueLists, AStringListShowsItsValuesInAListView)
{
    texts->SetItems({"a", "b"});
    QuarvoPtr<TY_Quarvo> collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
    texts->ListViewUI_AddClasses(collector.get());
    ASSERT_EQ(collector->Count(), 2);
    // Pointers are compared, not texts: the collector must show the list's own value, not a copy.
    EXPECT_EQ(collector->At(1), texts->At(1));
}

// ---- Reals, strings and messages ----------------------------------------------------------------

TEST_F(ValueLists, FloatsStringsAndMessages)
{
    QuarvoPtr<TYClass_ListHolder> holder = TY_Quarvo::CreateRoot<TYClass_ListHolder>();
    // SetFloatValue only overwrites, so the item has to exist first; index 1 below has none and
    // raises.
    holder->Reals()->AddPropertyCollectionItem(ptReal, -1);
    holder->Reals()->SetFloatValue(0, 2.75);
    // 2.75 has an exact binary form, so comparing for equality is reliable here.
    EXPECT_EQ(holder->Reals()->GetFloatValue(0), 2.75);
    EXPECT_THROW(holder->Reals()->SetFloatValue(1, 0.0), EArgumentOutOfRange);

    TYClass_Strings* items = holder->Items();
    items->AddString(QStringLiteral("Sand"));
    holder->Texts()->SetItems({"Clay", "Silt"});
    items->AddStrings(holder->Texts(), false);
    EXPECT_EQ(items->GetString(2), QStringLiteral("Silt"));
    // The third item has sort number 3: the numbers count from 1, the indexes from 0.
    EXPECT_EQ(items->AtQuarvo(2)->SortID, 3);
    EXPECT_TRUE(items->HasString(QStringLiteral("SAND"), true));
    EXPECT_FALSE(items->HasString(QStringLiteral("SAND"), false));
    QStringList all{"x"};
    items->AsItems(all);
    EXPECT_EQ(all, (QStringList{"x", "Sand", "Clay", "Silt"}));
    // The explicit QStringList picks the overload for plain texts. With ADoClear set, the three
    // earlier items go and "Loam" is alone.
    items->AddStrings(QStringList{"Loam"}, true);
    EXPECT_EQ(items->Count(), 1);
    EXPECT_EQ(items->AtQuarvo(0)->GetUserClassName(), QStringLiteral("Loam"));

    TYClass_MessageStack* stack = holder->Stack();
    stack->AddItems({"one", "two"});
    // Marking the stack as transmitted empties it, so "three" is the only message afterwards, and
    // adding it clears the flag again.
    stack->SetTransmitted(true);
    EXPECT_EQ(stack->Messages()->Count(), 0);
    stack->AddString(QStringLiteral("three"));
    EXPECT_EQ(stack->Messages()->Strings(), QStringList{"three"});
    EXPECT_FALSE(stack->Transmitted());
    stack->SetTransmitted(true);
    stack->SetTransmitted(false);
    EXPECT_FALSE(stack->Transmitted());
}

TEST_F(ValueLists, CollectionOptions)
{
    QuarvoPtr<TYClass_ListHolder> holder = TY_Quarvo::CreateRoot<TYClass_ListHolder>();
    EXPECT_EQ(holder->IDs()->CollectionPropertyClass(), ptWord32);
    EXPECT_EQ(holder->Texts()->CollectionPropertyClass(), ptString);
    EXPECT_EQ(holder->Reals()->CollectionPropertyClass(), ptReal);
    EXPECT_EQ(holder->IDs()->CollectionClassType(), nullptr);
    // Starts from default options, so the item class checked below can only have been filled in by
    // the call.
    TCollectionOptions options;
    holder->Items()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, &TYClass_String::QClass);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_FALSE(options.OrderImportant);
}

// ---- Stored forms ---------------------------------------------------------------------------------

class ValueListForms : public ValueLists {
protected:
    void SetUp() override
    {
        // Has to come first: it registers the classes that CreateRoot needs to build the holder
        // and its lists.
        ValueLists::SetUp();
        holder = TY_Quarvo::CreateRoot<TYClass_ListHolder>();
        // -2 is stored as 4294967294, which tests the upper half of the range in the text forms; 0
        // must come back as an item and not be dropped as empty.
        holder->IDs()->AddIDs({7, 0, -2});
        // The empty line has to survive as an item, and the last text holds characters that XML or
        // JSON must escape.
        holder->Texts()->SetItems({"first line", "", "x\"<&>y"});
        holder->Reals()->AddPropertyCollectionItem(ptReal, -1)->SetVariantValue(TY_Variant::Double(0.125));
        holder->Items()->AddString(QStringLiteral("Sand"));
        holder->Stack()->AddString(QStringLiteral("queued"));
    }
    static QByteArray Bytes(TY_Quarvo& Object)
    {
        // Gives the stored form of an object as bytes, so two objects can be compared whole
        // without looking at their lists one by one.
        TQuarvoStream S;
        Object.SaveQuarvoClassToStream(S);
        return S.Bytes();
    }
    QuarvoPtr<TYClass_ListHolder> holder;
};

TEST_F(ValueListForms, EveryListReadsBackFromEachForm)
{
    const QByteArray original = Bytes(*holder);

    QuarvoPtr<TYClass_ListHolder> fromStream = TY_Quarvo::CreateRoot<TYClass_ListHolder>();
    TQuarvoStream S(original);
    fromStream->LoadQuarvoClassFromStream(S);
    // Saving the loaded object must give the same bytes again, which covers all five lists at
    // once, their order and their values.
    EXPECT_EQ(Bytes(*fromStream), original);

    QuarvoPtr<TYClass_ListHolder> fromXML = TY_Quarvo::CreateRoot<TYClass_ListHolder>();
    // The text forms are checked through the getters, list by list, so a failure names the list
    // that did not come back.
    fromXML->LoadFromClassXMLString(holder->SaveToClassXMLString());
    EXPECT_EQ(fromXML->IDs()->IDs(), L({7, 0, 4294967294u}));
    EXPECT_EQ(fromXML->Texts()->Strings(), (QStringList{"first line", "", "x\"<&>y"}));
    EXPECT_EQ(fromXML->Items()->GetString(0), QStringLiteral("Sand"));
    EXPECT_EQ(fromXML->Stack()->Messages()->Strings(), QStringList{"queued"});
    EXPECT_EQ(fromXML->Reals()->GetFloatValue(0), 0.125);

    QuarvoPtr<TYClass_ListHolder> fromJSON = TY_Quarvo::CreateRoot<TYClass_ListHolder>();
    fromJSON->LoadFromClassJSONString(holder->SaveToClassJSONString());
    EXPECT_EQ(fromJSON->IDs()->IDs(), L({7, 0, 4294967294u}));
    EXPECT_EQ(fromJSON->Texts()->Strings(), (QStringList{"first line", "", "x\"<&>y"}));
    EXPECT_EQ(fromJSON->Items()->GetString(0), QStringLiteral("Sand"));
    EXPECT_EQ(fromJSON->Stack()->Messages()->Strings(), QStringList{"queued"});
}

TEST_F(ValueListForms, EmptyListsKeepTheirValueClassInTheTextForms)
{
    QuarvoPtr<TYClass_ListHolder> empty = TY_Quarvo::CreateRoot<TYClass_ListHolder>();
    const QString xml = empty->SaveToClassXMLString();
    // With no items to look at, the PropertyClass attribute is the only sign in the text of what
    // the list holds.
    EXPECT_TRUE(xml.contains(QStringLiteral("<IDList ID=\"1\" PropertyClass=\"WL\"/>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<StringList ID=\"2\" PropertyClass=\"ST\"/>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<FloatList ID=\"3\" PropertyClass=\"FL\"/>")))
        << xml.toStdString();

    // A class whose collection options alone say it keeps plain values.
    QuarvoPtr<TYClass_PlainWordList> plain = TY_Quarvo::CreateRoot<TYClass_PlainWordList>();
    EXPECT_TRUE(
        plain->SaveToClassXMLString().contains(QStringLiteral("<PlainWordList PropertyClass=\"WL\"/>")))
        << plain->SaveToClassXMLString().toStdString();

    const QString json = empty->SaveToClassJSONString();
    // An empty list is still written, as an empty array under the name from the holder's attribute
    // table.
    EXPECT_TRUE(json.contains(QStringLiteral("\"IDs\": []"))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"Texts\": []"))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"Items\": []"))) << json.toStdString();

    // The fixture's holder still has three IDs and one item; loading the empty arrays has to
    // remove them and not leave the old content.
    holder->LoadFromClassJSONString(json);
    EXPECT_EQ(holder->IDs()->Count(), 0);
    EXPECT_EQ(holder->Items()->Count(), 0);
}

}  // namespace
