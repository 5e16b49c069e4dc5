/*
 * Pins down, byte by byte, how TY_Quarvo trees are written to and read from streams, files and
 * strings, and which errors damaged input raises. Small fixture classes declare their layout in
 * InitProperties, which runs at creation and again during a load, where it adopts stored values by
 * ident and value class. SetUp registers the shared classes under fixed IDs that reappear, low
 * byte first, in the hex streams, so a changed ID needs changed bytes. The tests save through
 * Save, compare with hand-written bytes, load back, and hold the typed load, the generic load and
 * the record walk against one another. Two global counters record hook calls and start at zero in
 * each test.
 */
#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_ObjectStream.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// ---- Fixture classes -------------------------------------------------------------

class TYTest_Leaf : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Leaf, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Registered as class 101, which is the "6500" in the hex streams below.
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYTest_Leaf)

// One value of every value class, two streams, an empty text and a child.
class TYTest_AllTags : public TY_Quarvo {
    QUARVO_CLASS(TYTest_AllTags, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Idents 1 to 14 become items 0 to 13 and the child at ident 20 becomes item 14. A changed
        // ident or value class here no longer matches all_tags.hex, nor the tests that address
        // these idents.
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyByte>(2);
        InitProperty<TY_PropertyInt16>(3);
        InitProperty<TY_PropertyInt32>(4);
        InitProperty<TY_PropertyWord16>(5);
        InitProperty<TY_PropertyWord32>(6);
        InitProperty<TY_PropertyReal>(7);
        InitProperty<TY_PropertyDateTime>(8);
        InitProperty<TY_PropertyStream>(9);
        InitProperty<TY_PropertyStream>(10);
        InitProperty<TY_PropertyMemo>(11);
        InitProperty<TY_PropertyTime>(12);
        InitProperty<TY_PropertyUInt64>(13);
        InitProperty<TY_PropertyString>(14);
        InitQuarvoClass<TYTest_Leaf>(20);
    }
};
QUARVO_CLASS_IMPL(TYTest_AllTags)

// Refuses every load with an error of its own, as a class's load step may.
class TYTest_Refusing : public TY_Quarvo {
    // Creating and saving an instance do not reach this hook, so a test can build the file
    // normally and see the error at the load alone.
    QUARVO_CLASS(TYTest_Refusing, TY_Quarvo)
    void AfterTGLoad() override { throw EQuarvoError::CreateResFmt(3208, {QStringLiteral("TYTest_Gone")}); }
};
QUARVO_CLASS_IMPL(TYTest_Refusing)

// Files of this class start with the header "Quarvo20-LTPDEF" 2.0.
class TYTest_Header : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYTest_Header, TY_Quarvo)
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override
    {
        // The old class ID goes in front of the identifier as two bytes. The header is then 2
        // bytes ID, 2 bytes length, 15 characters and 2 version bytes, 21 in total, with the
        // record after it.
        OldStreamClassID = 0;
        Idf = QuarvoStmIdf(u"Quarvo20-LTPDEF");
    }
};
QUARVO_CLASS_IMPL(TYTest_Header)

// Another layout over the idents of TYTest_AllTags.
class TYTest_Other : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Other, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // InitProperty yields true when it made a new value and false when it adopted a stored
        // one, so a default set under it does not overwrite loaded data. Ident 2 comes from
        // TYTest_AllTags as the byte 254, the value class differs, and the result is 77.
        if (InitProperty<TY_PropertyInt32>(2)) SetPVInt32(2, 77);  // stored as a byte: not adopted
        InitProperty<TY_PropertyWord16>(5);
        // TYTest_AllTags has no ident 30, so a load from its stream takes the default path here as
        // well.
        if (InitProperty<TY_PropertyString>(30)) SetPVString(30, QStringLiteral("default"));
    }
};
QUARVO_CLASS_IMPL(TYTest_Other)

int gCommits = 0;
// Global because the hooks that count run inside objects a test cannot pass anything to. SetUp
// zeroes both counters, otherwise calls from an earlier test would show up in StoreHooks.
int gAfterStores = 0;

class TYTest_Tracked : public TY_Quarvo, public IQuarvoChangeTracker {
    QUARVO_CLASS(TYTest_Tracked, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyInt32>(1);
    }
    // Asked during a save: true makes the save call DoCommit before it writes. Nothing in the
    // class sets changed back, so later saves of the same object commit again.
    bool Modified() override { return changed; }
    void DoCommit() override
    {
        ++gCommits;
        // Changes a stored value so that the order shows in the bytes: a commit after the write
        // would leave the old number in the stream.
        SetPVInt32(1, GetPVInt32(1) + 1);  // written with the committed value
    }
    void AfterTGStore() override { ++gAfterStores; }
    bool changed = false;
};
QUARVO_CLASS_IMPL(TYTest_Tracked)

class TYTest_Unregistered : public TY_Quarvo {
    // No test registers this class, so there is no class ID to write and a save that reaches an
    // instance raises.
    QUARVO_CLASS(TYTest_Unregistered, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYTest_Unregistered)

// A file kind whose texts are 8-bit: its loader switches the encoding.
class TYTest_OldTexts : public TY_Quarvo {
    QUARVO_CLASS(TYTest_OldTexts, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyMemo>(2);
    }
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override
    {
        // Must enclose the whole inherited load, since the texts are decoded in there. The guard's
        // destructor puts the former encoding back on return and also when the load throws.
        TStreamStringEncodingGuard ansi(sse_SystemAnsi);
        inherited::LoadQuarvoClassFromStream(S);
    }
};
QUARVO_CLASS_IMPL(TYTest_OldTexts)

// Declares ident 1 twice, frees its adopted value 4 in a hook and looks at the
// loaded data there: the stream load hands stored values over to the layout.
class TYTest_Adopter : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Adopter, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyString>(1);
        // Adopted from the stored data like the others, then freed by the hook below while the
        // loaded tree still exists.
        InitProperty<TY_PropertyInt32>(4);
        InitProperty<TY_PropertyMemo>(11);
    }
    void AfterTGLoad() override
    {
        // The loaded data is reachable through LoadedQuarvo() during a load and is null otherwise,
        // so it must be tested before use and must not be kept beyond the hook.
        if (!LoadedQuarvo()) return;
        // By now the layout has taken over ident 11. Reading it through the loaded tree shows that
        // a value handed over can still be found there until the load ends.
        if (const TY_Property* stored = LoadedQuarvo()->GetProperty(11)) storedMemo = stored->AsString();
        FreeObject(4);
    }

public:
    QString storedMemo;
};
QUARVO_CLASS_IMPL(TYTest_Adopter)

class TYTest_Thrower : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Thrower, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // At creation LoadedQuarvo() is null and the layout succeeds. During a load it fails here,
        // after ident 1 was already adopted, which is the half-finished state the test needs.
        if (LoadedQuarvo()) throw EPlatformError(QStringLiteral("layout failed"));
    }
};
QUARVO_CLASS_IMPL(TYTest_Thrower)

// A scene set whose load adds two scenes when it adopted none, each of which
// drops the element it was made with for a new one: the shape of the graphics'
// scene sets, whose hooks add default scenes during a load.
class TYTest_Element : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Element, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYTest_Element)

class TYTest_Scene : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Scene, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitVariantQuarvoClass(1);
    }

public:
    void Prepare()
    {
        // Frees the element first and then declares ident 1 anew. During a load that second
        // declaration must give a fresh element and not reach for a stored one again.
        FreeObject(1);
        InitQuarvoClass<TYTest_Element>(1);
    }
};
QUARVO_CLASS_IMPL(TYTest_Scene)

class TYTest_Scenes : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Scenes, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TYTest_Scene::QClass);
    }
    void AfterCreateOrLoad() override
    {
        inherited::AfterCreateOrLoad();
        // Scenes adopted from the stream stay as they are. If the collection took none, Count() is
        // 0 and two are added, so a load can create objects while stored records are still around.
        if (Count() != 0) return;
        for (int i = 0; i < 2; ++i)
            AddClassToCollection<TYTest_Scene>()->Prepare();
    }
};
QUARVO_CLASS_IMPL(TYTest_Scenes)

// Not a scene: holds an element at ident 1 as a scene does.
class TYTest_NoScene : public TY_Quarvo {
    QUARVO_CLASS(TYTest_NoScene, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Same ident and element class as in TYTest_Scene, so just the class of the holder tells
        // this record from a scene.
        InitQuarvoClass<TYTest_Element>(1);
    }
};
QUARVO_CLASS_IMPL(TYTest_NoScene)

class TYTest_NoSceneHolder : public TY_Quarvo {
    QUARVO_CLASS(TYTest_NoSceneHolder, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Ident 0 is where the stored record sits that TYTest_Scenes has to skip.
        InitQuarvoClass<TYTest_NoScene>(0);
    }
};
QUARVO_CLASS_IMPL(TYTest_NoSceneHolder)

// ---- Helpers ------------------------------------------------------------------------

// The bytes of a hex fixture: pairs of hex digits, "#" to the end of a line a comment.
QByteArray ReadHexFixture(const char* name)
{
    QFile f(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1StringView(name));
    if (!f.open(QIODevice::ReadOnly)) {
        // Marks the test as failed without ending it. The empty array returned next then fails the
        // caller's comparison too.
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    QByteArray hex;
    for (QByteArray line : f.readAll().split('\n')) {
        // The comment has to go before the lines are joined, because afterwards a "#" would have
        // no line end to stop at. A line such as "02 01  # text" adds "0201" to the digits.
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0) line.truncate(hash);
        hex += line.simplified().replace(' ', "");
    }
    return QByteArray::fromHex(hex);
}

QByteArray Hex(const char* text)
{
    // The blanks just group the digits. Numbers of several bytes are written low byte first:
    // "6500" is 101 and "01000000" is 1.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Takes the object non-const because saving may change it: a tracked object commits its changes
// first.
QByteArray Save(TY_Quarvo& obj)
{
    TQuarvoStream s;
    obj.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

// Leaves ident 10 (a stream) and ident 14 (a text) untouched, so empty values are stored too.
// Negative numbers and values with the top bit set would expose a wrong sign or width.
void FillAllTags(TYTest_AllTags& o)
{
    o.SetPVString(1, QStringLiteral("Ab"));
    o.SetPVByte(2, 254);
    o.SetPVInt16(3, -2);
    o.SetPVInt32(4, -3);
    o.SetPVWord16(5, 0xBEEF);
    o.SetPVWord32(6, 0xDEADBEEF);
    o.SetPVReal(7, 1.5);
    o.SetPVTDateTime(8, 36526.5);
    // The length is passed explicitly, so the bytes are written as binary data and the literal's
    // closing null is not included.
    o.PrepareStreamProperty(9)->WriteBuffer("\x01\x02\x03", 3);
    o.SetPVString(11, QStringLiteral("Memo"));
    o.SetPVTTime(12, 0.5);
    o.SetPVUInt64(13, 0x0102030405060708ULL);
    o.GetChild(20)->SetPVString(1, QStringLiteral("c"));
}

class ObjectStreamTest : public ::testing::Test {
protected:
    // Tests that need further classes register them on their own with IDs from 106 to 111, so a
    // new shared class must keep clear of those numbers.
    void SetUp() override
    {
        gCommits = 0;
        gAfterStores = 0;
        RegisterQuarvoClass<TYTest_AllTags>(100);
        RegisterQuarvoClass<TYTest_Leaf>(101);
        RegisterQuarvoClass<TYTest_Header>(102);
        RegisterQuarvoClass<TYTest_Other>(103);
        RegisterQuarvoClass<TYTest_Tracked>(104);
        RegisterQuarvoClass<TYTest_OldTexts>(105);
        RegisterQuarvoClass<TYTest_Refusing>(120);
    }
    // An existing file of that name is overwritten, which lets loops reuse one name. The local
    // QFile closes on return, so the bytes are on disk before the caller loads the path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Declared first and therefore destroyed last, after the texts and the folder. Objects local
    // to a test are gone before any of the three.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir dir;
};

// ---- Golden bytes ------------------------------------------------------------------

TEST_F(ObjectStreamTest, AnObjectWithoutItemsIsEightBytes)
{
    auto plain = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    plain->Ident = 7;
    // The record head: marker 01, ident 07, class ID 1 in two bytes, item count 0 in four. This is
    // the smallest record, and nested ones have the same shape.
    EXPECT_EQ(Save(*plain), Hex("01 07 0100 00000000"));
}

TEST_F(ObjectStreamTest, EveryValueClassMatchesTheHandAssembledBytes)
{
    const QByteArray golden = ReadHexFixture("all_tags.hex");
    // Checked first so that a missing or misread fixture stops the test here. A text takes tag,
    // ident, a four-byte length and two bytes per character, so "Ab" makes up 10 of the 132 bytes.
    ASSERT_EQ(golden.size(), 132);

    auto obj = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    FillAllTags(*obj);
    EXPECT_EQ(Save(*obj).toHex(' '), golden.toHex(' ')) << "a class without identifier starts with 01";

    // Load, then save again: byte-identical, and every value back.
    auto loaded = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    TQuarvoStream s(golden);
    loaded->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(s.Remaining(), 0);
    // Also shows that ident 10 is written again with size 0, although the loaded object keeps no
    // stream for it, as tested below.
    EXPECT_EQ(Save(*loaded), golden);
    EXPECT_EQ(loaded->GetPVString(1), "Ab");
    EXPECT_EQ(loaded->GetPVInt16(3), -2);
    EXPECT_EQ(loaded->GetPVWord32(6), 0xDEADBEEFu);
    EXPECT_EQ(loaded->GetPVTTime(12), 0.5);
    EXPECT_EQ(loaded->GetPVUInt64(13), 0x0102030405060708ULL);
    EXPECT_EQ(loaded->GetStreamProperty(9)->Bytes(), QByteArray("\x01\x02\x03"));
    EXPECT_EQ(loaded->GetStreamProperty(10), nullptr) << "a stored size 0 keeps no stream";
    EXPECT_EQ(loaded->GetChild(20)->GetPVString(1), "c");
    EXPECT_EQ(loaded->GetChild(20)->ParentQuarvo, loaded.get());

    // The generic load keeps the stored tree as it is and saves it unchanged.
    auto generic = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    TQuarvoStream g(golden);
    // The three zeros are the old class ID and the low and high part of the minimum version. With
    // them the data is taken to begin directly with a record, without an identifier in front.
    generic->LoadAbstractQuarvoClassFromStream(g, 0, 0, 0);
    // Fourteen values and one child; the stream of size 0 counts as an item here as well.
    EXPECT_EQ(generic->Count(), 15);
    EXPECT_EQ(&generic->AtQuarvo(14)->ClassType(), &TY_QuarvoLoaded::QClass);
    QByteArray again = Save(*generic);
    // Offset 2 is the low byte of the class ID: 100 in the fixture, 1 in the generic save. The
    // high byte is 0 in both, so one byte has to be aligned.
    again[2] = golden[2];  // the root is written with its own class ID (1)
    EXPECT_EQ(again, golden);
}

TEST_F(ObjectStreamTest, HeaderBytesAndTheirLoad)
{
    const QByteArray golden = ReadHexFixture("header_ltpdef.hex");
    auto obj = TY_Quarvo::CreateRoot<TYTest_Header>();
    EXPECT_EQ(Save(*obj), golden);

    // The header is consumed, not checked, by the stream load.
    QByteArray other = golden;
    // Offsets 0 to 3 hold the old class ID and the length, so offset 6 is the third character of
    // the identifier. The length stays right, and the reader still finds the record behind the
    // header.
    other[6] = 'x';
    TQuarvoStream s(other);
    obj->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(s.Remaining(), 0);
}

TEST_F(ObjectStreamTest, IdentifierTable)
{
    const auto table = QuarvoStreamIdentifiers();
    ASSERT_EQ(table.size(), 67u);
    EXPECT_TRUE(table[0].STM_ID.isEmpty());
    QSet<QString> seen;
    for (const TSTMIdf& idf : table) {
        // The table is searched by this text, so a second entry with the same one could not be
        // told from the first.
        EXPECT_FALSE(seen.contains(idf.STM_ID)) << idf.STM_ID.toStdString();
        seen.insert(idf.STM_ID);
        EXPECT_EQ(idf.STM_LVHi, idf.STM_SVHi);
        EXPECT_EQ(idf.STM_LVLo, idf.STM_SVLo);
    }
    const TSTMIdf& grf = QuarvoStmIdf(u"Quarvo20-CADGRF");
    EXPECT_EQ(grf.STM_SVHi, 0);
    EXPECT_EQ(grf.STM_SVLo, 18);
    EXPECT_EQ(QuarvoStmIdf(u"Quarvo-YLQOBJECT").STM_SVHi, 9);
    // The lookup distinguishes case and raises for an unknown text instead of returning a default
    // entry.
    EXPECT_THROW(QuarvoStmIdf(u"quarvo20-cadgrf"), EPlatformError);
}

// ---- What the reader does with data that does not fit ---------------------------------

TEST_F(ObjectStreamTest, AStreamLoadsIntoAnotherClassByIdentAndValueClass)
{
    auto source = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    FillAllTags(*source);
    TQuarvoStream s(Save(*source));
    auto other = TY_Quarvo::CreateRoot<TYTest_Other>();
    other->Ident = 9;
    other->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(other->Ident, 9) << "the stored ident of the root is not applied";
    // Idents 1, 2, 5 and 30 of the target's own layout. Stored items that the layout does not
    // declare, such as the child at 20, are dropped and raise no error.
    EXPECT_EQ(other->Count(), 4);
    EXPECT_EQ(other->GetPVString(1), "Ab");
    EXPECT_EQ(other->GetPVInt32(2), 77);
    EXPECT_EQ(other->GetPVWord16(5), 0xBEEF);
    EXPECT_EQ(other->GetPVString(30), "default");
    EXPECT_EQ(other->GetChild(20), nullptr);
}

TEST_F(ObjectStreamTest, StoredValuesGoOverToTheLayoutOnceAndAreFreedOnce)
{
    RegisterQuarvoClass<TYTest_Adopter>(106);
    auto source = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    FillAllTags(*source);
    const QByteArray bytes = Save(*source);

    // Ident 1 declared twice: the first takes the stored value, the second a
    // copy of it. The hook still finds the stored memo in the loaded data,
    // and the value it frees is not freed again with the loaded tree (the
    // sanitizers of the test build see a second release).
    auto adopter = TY_Quarvo::CreateRoot<TYTest_Adopter>();
    TQuarvoStream s(bytes);
    adopter->LoadQuarvoClassFromStream(s);
    // Two values at ident 1 and the memo at 11; ident 4 was adopted and then freed by the hook.
    ASSERT_EQ(adopter->Count(), 3);
    EXPECT_NE(adopter->At(0), adopter->At(1));
    // Read by position, because a lookup by ident 1 could not tell the two values apart.
    EXPECT_EQ(static_cast<TY_Property*>(adopter->At(0))->AsString(), "Ab");
    EXPECT_EQ(static_cast<TY_Property*>(adopter->At(1))->AsString(), "Ab");
    EXPECT_EQ(adopter->GetPVString(11), "Memo");
    EXPECT_EQ(adopter->storedMemo, "Memo");
    EXPECT_EQ(adopter->GetProperty(4), nullptr);

    // A tree read by others is theirs to keep: adopting from it copies.
    TQuarvoStream again(bytes);
    TSReader r(again);
    QuarvoPtr<TY_QuarvoLoaded> node = ReadQuarvoObjectRecord(r);
    auto copy = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    // Unlike the stream load, ReloadFrom gets a tree that the caller owns, so it must leave the
    // values in place. The two checks below verify that the node still has its text and that the
    // objects differ.
    copy->ReloadFrom(node.get());
    EXPECT_EQ(node->GetPVString(1), "Ab");
    EXPECT_NE(node->GetProperty(1), copy->GetProperty(1));
    // Freed before the save on purpose: if the copy still pointed into the node, the next line
    // would read released memory.
    node.reset();
    EXPECT_EQ(Save(*copy), bytes);

    // A layout that fails half-way leaves the object as it was, and what it had
    // adopted goes back with the loaded tree: every value freed once.
    auto partial = TY_Quarvo::CreateRoot<TYTest_Thrower>();
    partial->SetPVString(1, QStringLiteral("before"));
    TQuarvoStream third(bytes);
    EXPECT_THROW(partial->LoadQuarvoClassFromStream(third), EPlatformError);
    // The item count rules out a mixture of the former items and those the failed layout had
    // already taken over.
    ASSERT_EQ(partial->Count(), 1);
    EXPECT_EQ(partial->GetPVString(1), "before");
}

TEST_F(ObjectStreamTest, ItemsAddedDuringALoadAreNewAndNoStoredRecordIsAdoptedTwice)
{
    RegisterQuarvoClass<TYTest_Element>(107);
    RegisterQuarvoClass<TYTest_Scene>(108);
    RegisterQuarvoClass<TYTest_Scenes>(109);
    RegisterQuarvoClass<TYTest_NoScene>(110);
    RegisterQuarvoClass<TYTest_NoSceneHolder>(111);
    // A set holding a record at ident 0 that is no scene: the collection
    // skips it, and the scenes the hook adds are new ones. Adopting that record
    // for each added scene made the second read the element values the first
    // had been handed and had freed with its element.
    auto holder = TY_Quarvo::CreateRoot<TYTest_NoSceneHolder>();
    // The path runs from the holder to its TYTest_NoScene at ident 0 and on to the element at
    // ident 1. The text marks the stored element, so adopting it by mistake would be visible.
    holder->GetChild(0)->GetChild(1)->SetPVString(1, QStringLiteral("stored"));
    TQuarvoStream s(Save(*holder));
    auto scenes = TY_Quarvo::CreateRoot<TYTest_Scenes>();
    scenes->LoadQuarvoClassFromStream(s);
    ASSERT_EQ(scenes->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TY_Quarvo* scene = scenes->AtQuarvo(i);
        ASSERT_EQ(&scene->ClassType(), &TYTest_Scene::QClass);
        // Added items are numbered from 1 in the order they were added.
        EXPECT_EQ(scene->SortID, i + 1);
        // An empty text proves a new element; "stored" would mean that the record of the skipped
        // object had been adopted after all.
        EXPECT_EQ(scene->GetChild(1)->GetPVString(1), "");
    }

    // Every adoption of a record of a stream load is refused once its values
    // went over to an earlier adopter: with the stream's error, not a read of
    // values that belong to that adopter.
    TQuarvoStream again(Save(*holder));
    TSReader r(again);
    // ReadQuarvoLoadedNode expects the marker byte to be consumed already, so it is read here.
    r.ReadByte();
    // With true the tree is read as the stream load does it for itself: adopters receive its
    // values instead of copies. That is why the record can serve just one adopter.
    QuarvoPtr<TY_QuarvoLoaded> root = ReadQuarvoLoadedNode(r, true);
    // AtQuarvo goes by position, not ident: item 0 of the root is the TYTest_NoScene record, and
    // item 0 of that is its element.
    const auto* record = static_cast<const TY_QuarvoLoaded*>(root->AtQuarvo(0)->AtQuarvo(0));
    // The first adopter must stay alive during the second attempt, as it now owns the value the
    // record once held.
    QuarvoPtr<TY_Quarvo> first = TY_Quarvo::CreateLoaded(TYTest_Element::QClass, record, nullptr);
    EXPECT_EQ(first->GetPVString(1), "stored");
    try {
        TY_Quarvo::CreateLoaded(TYTest_Element::QClass, record, nullptr);
        ADD_FAILURE() << "a record adopted twice";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1631);
    }
}

TEST_F(ObjectStreamTest, MalformedStreamsRaiseAndNeverCrash)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool badBlock;  // 1631, else the read error of a stream that ends too early
    };
    // The damage is either in the structure (marker, tag, count), which gives 1631, or in the
    // length of the data, which gives a read error. The count FFFFFF7F is 2147483647 and is
    // refused as a bad block, while the same number as a text length ends as a read error.
    const Case cases[] = {
        {"marker 0", Hex("00 00 0100 00000000"), true},
        {"tag 13", Hex("01 00 0100 01000000 0D 01 00"), true},
        {"tag 15", Hex("01 00 0100 01000000 0F 01 00"), true},
        {"tag 0 in a child", Hex("01 00 0100 01000000 01 00 0100 01000000 00 01 00"), true},
        {"count the stream cannot hold", Hex("01 00 0100 FFFFFF7F 03 01 00"), true},
        {"child count the stream cannot hold", Hex("01 00 0100 01000000 01 00 0100 00000040 0301 00"), true},
        {"empty", QByteArray(), false},
        {"record head cut", Hex("01 00 0100 0100"), false},
        {"second item cut", Hex("01 00 0100 02000000 03 01 05 02 02 FF"), false},
        {"text longer than the stream", Hex("01 00 0100 01000000 02 01 FFFFFF7F 4100"), false},
        {"stream longer than the stream", Hex("01 00 0100 01000000 0A 01 FFFFFF7F 00"), false},
        {"value cut", Hex("01 00 0100 01000000 08 01 000000"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so the "kept" check below cannot profit from the state an
        // earlier case left.
        auto obj = TY_Quarvo::CreateRoot<TYTest_AllTags>();
        obj->SetPVString(1, QStringLiteral("kept"));
        TQuarvoStream s(c.bytes);
        try {
            obj->LoadQuarvoClassFromStream(s);
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            EXPECT_TRUE(c.badBlock);
            EXPECT_EQ(e.GDError(), 1631);
            EXPECT_EQ(e.Errors(), QStringList{"The file has an internal error (bad block)."});
        } catch (const EReadError&) {
            // A separate handler, because a stream that ends too early is not turned into 1631 at
            // this level. The file load does that later.
            EXPECT_FALSE(c.badBlock);
        }
        EXPECT_EQ(obj->GetPVString(1), "kept") << "a failure before the reload keeps the former items";
        // The loaded tree is destroyed when the load fails, so a pointer left behind would refer
        // to freed memory.
        EXPECT_EQ(obj->LoadedQuarvo(), nullptr);
    }
}

TEST_F(ObjectStreamTest, NegativeCountsMeanNoItems)
{
    auto generic = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    // The count is read as a signed number: FFFFFFFF is -1 and ends as an empty object, not as an
    // error.
    TQuarvoStream s(Hex("01 00 0100 FFFFFFFF"));
    generic->LoadAbstractQuarvoClassFromStream(s, 0, 0, 0);
    EXPECT_EQ(generic->Count(), 0);
}

TEST_F(ObjectStreamTest, NestingDepthIsBounded)
{
    // Builds records one inside the other, each with count 1 except the innermost with 0. A depth
    // of 3 gives three heads of 8 bytes, 24 bytes in total.
    auto nested = [](int depth) {
        QByteArray b;
        for (int i = 0; i < depth; ++i)
            b += Hex("01 00 6500") + (i + 1 < depth ? Hex("01000000") : Hex("00000000"));
        return b;
    };
    auto generic = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    TQuarvoStream ok(nested(QuarvoStreamMaxDepth));
    generic->LoadAbstractQuarvoClassFromStream(ok, 0, 0, 0);
    // Starts at 1 because the root counts as a level, just as it does for the limit in the reader.
    int depth = 1;
    for (TY_Quarvo* q = generic.get(); q->Count() > 0; q = q->AtQuarvo(0))
        ++depth;
    EXPECT_EQ(depth, QuarvoStreamMaxDepth);

    // One level more must raise 1631. Together with the load above this fixes the limit exactly,
    // so neither side can shift by one unnoticed.
    TQuarvoStream deep(nested(QuarvoStreamMaxDepth + 1));
    try {
        generic->LoadAbstractQuarvoClassFromStream(deep, 0, 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1631);
    }
}

// ---- The walk over a collection's records ----------------------------------------------

// How a read of the bytes ended: "" when it did not raise, "1631" for the
// bad block, "read" for a stream that ended too early.
std::string HowItEnds(const std::function<void()>& Read)
{
    // Other exception types are not caught and fail the calling test, so an unexpected error
    // cannot pass for one of the three results.
    try {
        Read();
        return "";
    } catch (const EQuarvoError& e) {
        return std::to_string(e.GDError());
    } catch (const EReadError&) {
        return "read";
    }
}

TEST_F(ObjectStreamTest, TheWalkSeesTheItemsTheLoaderReadsAndFailsWhereItFails)
{
    // A collection of two records with every value class and a child, a
    // value of the collection itself between them.
    auto first = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    FillAllTags(*first);
    auto second = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    second->SetPVString(1, QStringLiteral("second"));
    // A root head with class 1 and count 3, followed by its items. A saved record already begins
    // with its own marker 01, so it can be put in as an item unchanged; "03 07 2A" is the byte
    // value 42 at ident 7.
    const QByteArray bytes = Hex("01 00 0100 03000000") + Save(*first) + Hex("03 07 2A") + Save(*second);

    std::vector<std::pair<quint16, std::vector<TStoredItem>>> walked;
    TQuarvoStream w(bytes);
    TSReader wr(w);
    // As with ReadQuarvoLoadedNode, the caller reads the marker and the walk continues behind it.
    ASSERT_EQ(wr.ReadByte(), ptObject);
    // The span is copied into a vector because the items are used after the callback has returned.
    WalkQuarvoRecordItems(wr, [&walked](quint16 ClassID, std::span<const TStoredItem> Items) {
        walked.emplace_back(ClassID, std::vector<TStoredItem>(Items.begin(), Items.end()));
    });
    EXPECT_EQ(w.Remaining(), 0);

    TQuarvoStream l(bytes);
    TSReader lr(l);
    lr.ReadByte();
    const QuarvoPtr<TY_QuarvoLoaded> root = ReadQuarvoLoadedNode(lr);
    ASSERT_EQ(walked.size(), 2u) << "the value between the records is no record";
    for (size_t r = 0; r < walked.size(); ++r) {
        SCOPED_TRACE(r);
        // The loader keeps the byte value as item 1, which the walk does not report, so the second
        // record is item 2 of the root.
        const auto* node = static_cast<const TY_QuarvoLoaded*>(root->AtQuarvo(r == 0 ? 0 : 2));
        EXPECT_EQ(walked[r].first, 100);
        const std::vector<TStoredItem>& items = walked[r].second;
        ASSERT_EQ(items.size(), node->Items().size());
        for (size_t i = 0; i < items.size(); ++i) {
            const TY_Object* loaded = node->Items()[i];
            EXPECT_EQ(items[i].Tag, quint8(loaded->Tag())) << i;
            EXPECT_EQ(items[i].Ident, loaded->Ident) << i;
            // The child appears in its record's item list with tag and ident, but it has no single
            // value to read back.
            if (items[i].Tag == ptObject) continue;
            // The value read where the walk says it begins is the loaded one.
            TQuarvoStream at(bytes);
            // TYLoad reads the ident before the value, so it starts one byte ahead of ValuePos.
            // For the first text: root head 8, record head 8, tag at 16, ident at 17, ValuePos 18,
            // so reading starts at 17.
            at.SetPosition(items[i].ValuePos - 1);
            TSReader ar(at);
            QuarvoPtr<TY_Property> value = TY_Property::CreateProperty(TPropTag(items[i].Tag));
            value->TYLoad(ar);
            const auto* expected = static_cast<const TY_Property*>(loaded);
            EXPECT_EQ(value->Ident, expected->Ident);
            if (items[i].Tag == ptStream)
                EXPECT_EQ(value->IsEmptyValue(), expected->IsEmptyValue()) << i;
            else
                EXPECT_EQ(value->AsString(), expected->AsString()) << i;
        }
    }

    // Whatever the damage and the text encoding, the walk raises exactly
    // where the loader does, with the same error: every shortened stream,
    // every byte replaced, a nesting one too deep.
    std::vector<QByteArray> damaged;
    // Begins with length 0, so the empty stream is among the cases, and stops one byte short of
    // the full data.
    for (qsizetype n = 0; n < bytes.size(); ++n)
        damaged.push_back(bytes.left(n));
    // Three variants per position. Where the replacement equals the byte already there the data
    // stays intact, and both readers must then finish without an error.
    for (qsizetype n = 0; n < bytes.size(); ++n)
        for (char c : {'\x00', '\x0D', '\xFF'}) {
            QByteArray b = bytes;
            b[n] = c;
            damaged.push_back(b);
        }
    // The root is level 1 and the loop adds the rest, so this tree is exactly QuarvoStreamMaxDepth
    // deep and still valid.
    QByteArray deep = Hex("01 00 0100 01000000");
    for (int d = 1; d < QuarvoStreamMaxDepth; ++d)
        deep += Hex("01 00 6500") + (d + 1 < QuarvoStreamMaxDepth ? Hex("01000000") : Hex("00000000"));
    damaged.push_back(deep);
    // Cuts off the innermost count of 0 and puts a count of 1 and one more record in its place,
    // which makes the tree one level too deep.
    damaged.push_back(deep.left(deep.size() - 4) + Hex("01000000 01 00 6500 00000000"));
    // The encoding decides how wide a text's length is: four bytes in UTF-16, two in 8-bit. The
    // same bytes therefore break at other places, and the walk has to skip texts by the same rule
    // as the loader.
    for (TStreamStringEncoding encoding : {sse_UTF16, sse_SystemAnsi}) {
        const TStreamStringEncodingGuard guard(encoding);
        for (size_t d = 0; d < damaged.size(); ++d) {
            const QByteArray& b = damaged[d];
            const std::string loader = HowItEnds([&b] {
                TQuarvoStream s(b);
                TSReader r(s);
                // Neither reader looks at the marker itself, so both lambdas check it alike.
                // Otherwise damage to byte 0 would go unnoticed.
                if (r.ReadByte() != ptObject) RaiseQuarvoBadBlock();
                ReadQuarvoLoadedNode(r);
            });
            const std::string walk = HowItEnds([&b] {
                TQuarvoStream s(b);
                TSReader r(s);
                if (r.ReadByte() != ptObject) RaiseQuarvoBadBlock();
                WalkQuarvoRecordItems(r, [](quint16, std::span<const TStoredItem>) {});
            });
            ASSERT_EQ(walk, loader) << "case " << d << " encoding " << int(encoding);
        }
    }
    // The comparison above would also hold if both sides refused the deepest valid tree. This
    // check makes sure that it is accepted.
    EXPECT_EQ(HowItEnds([&deep] {
                  TQuarvoStream s(deep);
                  TSReader r(s);
                  r.ReadByte();
                  WalkQuarvoRecordItems(r, [](quint16, std::span<const TStoredItem>) {});
              }),
              "");
}

// ---- File loads and their error lines ------------------------------------------------

TEST_F(ObjectStreamTest, FileLoadErrorLines)
{
    const QByteArray good = ReadHexFixture("header_ltpdef.hex");
    const QString n = QStringLiteral("%1");
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    const QString checked = QStringLiteral("Upon checking the file %1 an error was found.");
    const QString unable = QStringLiteral("Unable to open file %1.");
    const QString notType = QStringLiteral("The object type is not Quarvo20-LTPDEF.");
    QByteArray newer = good;
    // Offset 20 is the last header byte: 4 for ID and length, 15 characters, the high version byte
    // at 19 and the low one at 20.
    newer[20] = 1;  // version 2.1
    QByteArray otherId = good;
    otherId.replace("LTPDEF", "DICREG");
    QByteArray tag13 = good;
    // The fixture ends with the item count of an empty record. It becomes 1 and an item with tag
    // 13 follows, so the header is still good and the error arises inside the items.
    tag13.replace(tag13.size() - 4, 4, Hex("01000000 0D 01 00"));
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
        QStringList lines;
    };
    // The lines run from the innermost error outwards. A failed header check adds the "Upon
    // checking" line, while an error after the check adds the bad block line instead. The short
    // header has 20 of its 21 bytes and counts as a wrong type.
    const Case cases[] = {
        {"missing", {}, {QStringLiteral("The file %1 does not exist."), unable}},
        {"another identifier", otherId, {notType, checked, unable}},
        {"a newer version",
         newer,
         {QStringLiteral("The file version number is higher than 2.0 and was created with a newer program "
                         "version of the Quarvo-System. Please contact your software supplier to update your "
                         "Quarvo-Software or visit our website for more information."),
          checked, unable}},
        {"tag 13 inside the items", tag13, {badBlock, badBlock, unable}},
        {"one byte too short for its header", good.left(15 + 5), {notType, checked, unable}},
        {"ends inside the record", good.left(good.size() - 1), {"Stream read error.", badBlock, unable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No file is written for the empty case, so the name refers to nothing in the new folder.
        const QString path = c.bytes.isEmpty() ? dir.filePath(QStringLiteral("none.sys"))
                                               : WriteFile(QStringLiteral("f.sys"), c.bytes);
        auto obj = TY_Quarvo::CreateRoot<TYTest_Header>();
        QStringList expected;
        // Not each line has a placeholder, and QString::arg prints a warning when it finds none.
        for (const QString& line : c.lines)
            expected << (line.contains(n) ? line.arg(path) : line);
        EXPECT_EQ(QuarvoErrorLinesOf([&] { obj->LoadQuarvoClassFromFile(path, true); }), expected);
    }

    // Without the check, only the stream load decides.
    const QString path = WriteFile(QStringLiteral("newer.sys"), newer);
    // The same bytes of version 2.1 that failed above load here, because the stream load skips the
    // header without judging it.
    auto obj = TY_Quarvo::CreateRoot<TYTest_Header>();
    EXPECT_EQ(QuarvoErrorLinesOf([&] { obj->LoadQuarvoClassFromFile(path, false); }), QStringList());
    EXPECT_EQ(QuarvoErrorLinesOf([&] { obj->LoadQuarvoClassFromFile(WriteFile("good.sys", good), true); }),
              QStringList());
}

// Every failure of a file load ends as 1631 and 1686, which callers rely
// on; the error it began with goes with them as the cause, for the error
// dialog and the log.
TEST_F(ObjectStreamTest, AFailedFileLoadCarriesTheErrorItBeganWith)
{
    const QString unable = QStringLiteral("Unable to open file %1.");
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    auto refusing = TY_Quarvo::CreateRoot<TYTest_Refusing>();
    // The last byte belongs to the text of the child at ident 20, so the stream ends inside a
    // nested record. The temporary object lives until the end of this statement, long enough for
    // Save.
    const QByteArray cut = Save(*TY_Quarvo::CreateRoot<TYTest_AllTags>()).chopped(1);
    struct Case {
        const char* name;
        std::function<void(const QString&)> load;
        QByteArray bytes;
        quint16 causeID;
        QString causeText;
    };
    const Case cases[] = {
        {"a class's own error",
         [](const QString& path) {
             TY_Quarvo::CreateRoot<TYTest_Refusing>()->LoadQuarvoClassFromFile(path, true);
         },
         Save(*refusing), 3208, QStringLiteral("Class TYTest_Gone not found.")},
        {"a stream that ends inside a record",
         [](const QString& path) {
             TY_Quarvo::CreateRoot<TYTest_AllTags>()->LoadQuarvoClassFromFile(path, true);
         },
         cut, 2000, QStringLiteral("Stream read error.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(QStringLiteral("cause.sys"), c.bytes);
        // Keeps the exception alive beyond its handler, since the two functions tested after it
        // take an exception_ptr.
        std::exception_ptr caught;
        try {
            c.load(path);
            ADD_FAILURE() << "the load must fail";
            continue;
        } catch (const EQuarvoError& e) {
            caught = std::current_exception();
            // The first error, then the bad block line and the line with the path that the file
            // load adds around it.
            ASSERT_EQ(e.Errors().size(), 3);
            EXPECT_EQ(e.Errors()[1], badBlock);
            EXPECT_EQ(e.Errors()[2], unable.arg(path));
            EXPECT_TRUE(e.Message().startsWith(unable.arg(path))) << "the outer message comes first";
            EXPECT_EQ(e.Cause().ID, c.causeID);
            EXPECT_EQ(e.Cause().Text, c.causeText);
        }
        // For the shortened stream this gives "2000: Stream read error.", the ID and text of the
        // first error and not those of the outer ones.
        EXPECT_EQ(QuarvoErrorCauseText(caught), QStringLiteral("%1: %2").arg(c.causeID).arg(c.causeText));
        const QString logged = QuarvoErrorLogLine(u"Loading", caught);
        EXPECT_TRUE(logged.startsWith(QStringLiteral("Loading: ") + unable.arg(path)))
            << logged.toStdString();
        EXPECT_TRUE(logged.endsWith(QStringLiteral(" (cause %1: %2)").arg(c.causeID).arg(c.causeText)))
            << logged.toStdString();
    }
}

TEST_F(ObjectStreamTest, GenericLoadChecksOldClassIDAndMinimumVersionAsAPair)
{
    // Old class ID 2104, "Quarvo20-INVDEF", version 2.0, then a record with one byte value.
    const QByteArray file =
        Hex("3808 0F00") + "Quarvo20-INVDEF" + Hex("02 00") + Hex("01 00 6500 01000000 03 05 2A");
    // The file bytes above read as follows: 3808 is 2104, 0F00 the length 15, 02 00 the version
    // 2.0. The record has class 101 and one item, tag 3, ident 5, value 2A, which is 42.
    struct Case {
        qint16 streamID;
        quint8 minHi, minLo;
        bool ok;
    };
    // Version 2.0 against a minimum of 1.5 shows why both parts must be compared together: the low
    // part alone, 0 against 5, would refuse a file that is new enough. An old class ID that
    // differs is refused even with minimum 0.0.
    const Case cases[] = {
        {2104, 1, 5, true},  // 2.0 is above 1.5
        {2104, 2, 0, true},  {2104, 2, 1, false},
        {2104, 3, 0, false}, {2105, 0, 0, false},  // another old class ID
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.streamID << " " << int(c.minHi) << "." << int(c.minLo));
        auto generic = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
        TQuarvoStream s(file);
        // The load takes the low part of the minimum before the high part, the reverse of the
        // order in Case.
        QStringList lines = QuarvoErrorLinesOf(
            [&] { generic->LoadAbstractQuarvoClassFromStream(s, c.streamID, c.minLo, c.minHi); });
        if (c.ok) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('|').toStdString();
            ASSERT_EQ(generic->Count(), 1);
            EXPECT_EQ(generic->GetPVByte(5), 42);
        } else {
            EXPECT_EQ(lines, QStringList{"The file has an internal error (bad block)."});
        }
    }

    auto generic = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    const QString missing = dir.filePath(QStringLiteral("missing.sys"));
    EXPECT_EQ(QuarvoErrorLinesOf([&] { generic->LoadAbstractQuarvoClassFromFile(missing, 2104, 0, 2); }),
              (QStringList{QStringLiteral("The file %1 does not exist.").arg(missing),
                           QStringLiteral("Unable to open file %1.").arg(missing)}));
    const QString path = WriteFile(QStringLiteral("inv.sys"), file);
    // Minimum 3.0 against a file of version 2.0. The bad block line comes twice, once from the
    // stream load and once from the file load around it.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { generic->LoadAbstractQuarvoClassFromFile(path, 2104, 0, 3); }),
              (QStringList{"The file has an internal error (bad block).",
                           "The file has an internal error (bad block).",
                           QStringLiteral("Unable to open file %1.").arg(path)}));
}

TEST_F(ObjectStreamTest, LoadFromString)
{
    auto obj = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    obj->SetPVString(1, QStringLiteral("kept"));
    EXPECT_FALSE(obj->LoadQuarvoClassFromString(QString()));
    EXPECT_EQ(obj->GetPVString(1), "kept");

    // Binary data through a text of the system page: every byte value survives.
    auto source = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    FillAllTags(*source);
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // Has to replace the three bytes written by FillAllTags. If it added to them, the stream would
    // hold 259 bytes and the comparison with the 256 below would fail.
    source->PrepareStreamProperty(9)->WriteBuffer(all.constData(), all.size());
    // The conversion to text and back must be one to one for all 256 byte values, because lengths
    // and tags travel through it as well as the stream content.
    EXPECT_TRUE(obj->LoadQuarvoClassFromString(DecodeSystemAnsi(Save(*source))));
    EXPECT_EQ(obj->GetStreamProperty(9)->Bytes(), all);
    EXPECT_EQ(Save(*obj), Save(*source));
}

// ---- Eight-bit texts and the encoding setting --------------------------------------------

TEST_F(ObjectStreamTest, EightBitTextsLoadUnderTheSwitchedEncodingWhichIsAlwaysRestored)
{
    // Tag 2 with a 2-byte length, tag 11 with a 4-byte length, 8-bit bytes.
    const QByteArray old =
        Hex("01 00 6900 02000000") + Hex("02 01 0300") + "Gr\xF6" + Hex("0B 02 02000000") + "\x80!";
    // The bytes above, as read: class 105 with two items; tag 2, ident 1, length 3, then tag 11,
    // ident 2, length 2. In the system page F6 is "ö" and 80 is "€".
    auto obj = TY_Quarvo::CreateRoot<TYTest_OldTexts>();
    TQuarvoStream s(old);
    obj->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(obj->GetPVString(1), QStringLiteral("Grö"));
    EXPECT_EQ(static_cast<TY_PropertyString*>(obj->GetProperty(1))->AnsiValue(), QByteArray("Gr\xF6"));
    EXPECT_EQ(obj->GetPVString(2), QStringLiteral("€!"));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // The data has 23 bytes. 3 ends inside the record head, 12 right after the first text's
    // length, and 22 lacks the last character of the memo, so the load throws at different depths
    // inside the guard.
    for (int cut : {3, 12, int(old.size()) - 1}) {
        TQuarvoStream broken(old.left(cut));
        EXPECT_ANY_THROW(obj->LoadQuarvoClassFromStream(broken));
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << "restored after a load that throws, cut " << cut;
    }
    TQuarvoStream bad(Hex("01 00 6900 01000000 0D"));
    EXPECT_THROW(obj->LoadQuarvoClassFromStream(bad), EQuarvoError);
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(ObjectStreamTest, ALoadInAnotherThreadIsNotAffectedByThisThreadsEncoding)
{
    auto source = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    FillAllTags(*source);
    // Saved before the guard below exists, so these bytes come from the default encoding.
    const QByteArray bytes = Save(*source);
    TStreamStringEncodingGuard ansi(sse_SystemAnsi);
    QString text;
    // As at start-up: the registration is complete before a thread loads.
    CompleteQuarvoClassRegistration();
    // The encoding setting belongs to a thread: this one stays switched to 8-bit, while the new
    // one must read UTF-16. An exception leaving the lambda would end the whole test program.
    std::thread([&] {
        auto obj = TY_Quarvo::CreateRoot<TYTest_AllTags>();
        TQuarvoStream s(bytes);
        obj->LoadQuarvoClassFromStream(s);
        text = obj->GetPVString(11);
    }).join();
    EXPECT_EQ(text, "Memo");
}

// ---- Writing ------------------------------------------------------------------------------

TEST_F(ObjectStreamTest, StoreHooks)
{
    auto tracked = TY_Quarvo::CreateRoot<TYTest_Tracked>();
    // Class 104 with one item: tag 5, ident 1, a four-byte 0. changed is still false, so no commit
    // takes place.
    EXPECT_EQ(Save(*tracked), Hex("01 00 6800 01000000 05 01 00000000"));
    EXPECT_EQ(gCommits, 0);
    tracked->changed = true;
    EXPECT_EQ(Save(*tracked), Hex("01 00 6800 01000000 05 01 01000000")) << "committed before it is written";
    EXPECT_EQ(gCommits, 1);
    // The after-store hook ran for both saves, the one without a commit included.
    EXPECT_EQ(gAfterStores, 2);

    // An unregistered child cannot be written; the after-store hook still runs.
    tracked->Insert(TY_Quarvo::CreateRoot<TYTest_Unregistered>());
    EXPECT_EQ(QuarvoErrorLinesOf([&] { Save(*tracked); }),
              QStringList{"Class TYTest_Unregistered not found."});
    EXPECT_EQ(gAfterStores, 3);
}

TEST_F(ObjectStreamTest, SaveToFileReplacesTheFileWholeOrNotAtAll)
{
    const QString path = dir.filePath(QStringLiteral("LTPDEF.SYS"));
    auto obj = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    FillAllTags(*obj);
    obj->SaveQuarvoClassToFile(path);
    obj->SetPVString(1, QStringLiteral("second"));
    // The second save meets an existing file and has to replace it; the load below must find the
    // new text.
    obj->SaveQuarvoClassToFile(path);
    auto loaded = TY_Quarvo::CreateRoot<TYTest_AllTags>();
    loaded->LoadQuarvoClassFromFile(path, true);
    EXPECT_EQ(loaded->GetPVString(1), "second");

    // A failing save leaves the old file as it was, and no temporary file behind.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // Closed before the save, since on Windows an open handle can prevent a file from being
    // replaced.
    f.close();
    // Makes the save fail while the tree is being written, the moment at which a direct write
    // would already have destroyed the old content.
    obj->Insert(TY_Quarvo::CreateRoot<TYTest_Unregistered>());
    EXPECT_THROW(obj->SaveQuarvoClassToFile(path), EQuarvoError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Lists the whole folder, so a leftover under another name would be found as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"LTPDEF.SYS"});

    // The parent folders do not exist and are not created by the save. loaded is used because obj
    // now holds the child that cannot be written, which would raise a different error.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/X.SYS"));
    const QStringList lines = QuarvoErrorLinesOf([&] { loaded->SaveQuarvoClassToFile(nowhere); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("The file %1 could not be created.").arg(nowhere));
}

}  // namespace
