/*
 * Tests how TY_Quarvo objects and string lists are stored in the registry and read back, with an
 * in-memory registry taking the place of the real one. The fixture installs it, registers the test
 * classes and builds a filled source and a target with other values. Object tests save the source
 * or put a raw value into the fake, load it into the target and compare stream bytes, XML text or
 * single properties. Where a load must change nothing, the child pointer and the bytes are taken
 * beforehand. The installed registry is shared state, so a test that takes it out puts it back.
 */
#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_RegistryValues.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QMap>
#include <gtest/gtest.h>

#include <new>

#include <variant>

namespace {

// The registry in memory: sections by key path and section name (compared
// without case, as the registry does), values in the order first written.
class FakeRegistry : public IQuarvoRegistryValues {
public:
    using Value = std::variant<QString, QByteArray>;
    // A list and not a map, because the tests compare the order of the names.
    struct Section {
        QList<QPair<QString, Value>> Values;
    };
    // Public, so that a test can remove a single value and make a gap, which the interface has no
    // call for.
    QMap<QString, Section> Sections;
    // Counts calls and not values: a list of 250 strings written at once adds 1.
    int Writes = 0;

    // Constructing the object installs it and destroying it takes it out again, so the program is
    // not left with a pointer to a dead registry.
    FakeRegistry() { SetQuarvoRegistryValues(this); }
    ~FakeRegistry() override { SetQuarvoRegistryValues(nullptr); }

    // Path and section are joined and lowered: "Editors\" with "Grid" gives "editors\|grid", the
    // same key as for "grid".
    static QString Key(const QString& KeyPath, const QString& Section)
    {
        return (KeyPath + QLatin1Char('|') + Section).toLower();
    }
    // The pointer leads into the stored section, so it is good only until the next write or erase.
    const Value* Find(const QString& KeyPath, const QString& SectionName, const QString& Ident) const
    {
        const auto s = Sections.find(Key(KeyPath, SectionName));
        if (s == Sections.end()) return nullptr;
        for (const auto& v : s->Values)
            if (v.first.compare(Ident, Qt::CaseInsensitive) == 0) return &v.second;
        return nullptr;
    }
    // An existing value keeps its place and the spelling of its first write; only the content
    // changes, and it may change between text and bytes. A missing section is created by the index
    // operator.
    void Set(const QString& KeyPath, const QString& SectionName, const QString& Ident, const Value& V)
    {
        Section& s = Sections[Key(KeyPath, SectionName)];
        for (auto& v : s.Values)
            if (v.first.compare(Ident, Qt::CaseInsensitive) == 0) {
                v.second = V;
                return;
            }
        s.Values.append({Ident, V});
    }
    QStringList Names(const QString& KeyPath, const QString& SectionName) const
    {
        QStringList names;
        // value() hands back an empty section for an unknown key, so asking for names does not
        // create one.
        for (const auto& v : Sections.value(Key(KeyPath, SectionName)).Values)
            names.append(v.first);
        return names;
    }

    std::optional<QString> ReadString(const QString& KeyPath, const QString& SectionName,
                                      const QString& Ident) const override
    {
        const Value* v = Find(KeyPath, SectionName, Ident);
        // Bytes stored under the name read as no text at all. An empty text, in contrast, is a
        // present value, so the caller can tell it from nullopt.
        if (!v || !std::holds_alternative<QString>(*v)) return std::nullopt;
        return std::get<QString>(*v);
    }
    void WriteString(const QString& KeyPath, const QString& SectionName, const QString& Ident,
                     const QString& V) override
    {
        ++Writes;
        Set(KeyPath, SectionName, Ident, V);
    }
    QByteArray ReadBinary(const QString& KeyPath, const QString& SectionName,
                          const QString& Ident) const override
    {
        const Value* v = Find(KeyPath, SectionName, Ident);
        // A missing value, a text value and zero stored bytes all give the same empty array.
        return v && std::holds_alternative<QByteArray>(*v) ? std::get<QByteArray>(*v) : QByteArray();
    }
    void WriteBinary(const QString& KeyPath, const QString& SectionName, const QString& Ident,
                     const QByteArray& Bytes) override
    {
        ++Writes;
        Set(KeyPath, SectionName, Ident, Bytes);
    }
    void WriteStringList(const QString& KeyPath, const QString& SectionName, const QString& Prefix,
                         const QStringList& List) override
    {
        ++Writes;
        Section& s = Sections[Key(KeyPath, SectionName)];
        // Clearing first is what removes the tail of a longer list. Prefix "E" with three strings
        // leaves exactly E0, E1 and E2.
        s.Values.clear();
        for (qsizetype i = 0; i < List.size(); ++i)
            s.Values.append({Prefix + QString::number(i), List[i]});
    }
    void EraseSection(const QString& KeyPath, const QString& SectionName) override
    {
        ++Writes;
        Sections.remove(Key(KeyPath, SectionName));
    }
};

class TYClass_RegLeaf : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegLeaf, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYClass_RegLeaf)

// A settings object whose files have a header; a text 1 of "refuse" makes
// its load hook raise after the items were already replaced.
class TYClass_RegSettings : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_RegSettings, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // The 5 differs from the -17 that SetUp gives the source, so a -17 found in the target
        // must have come from a load.
        if (InitProperty<TY_PropertyInt32>(2)) SetPVInt32(2, 5);
        InitProperty<TY_PropertyReal>(3);
        InitQuarvoClass<TYClass_RegLeaf>(4);
    }
    // The two texts produce the two kinds of failure that LoadFromUserRegistry separates: its own
    // error type becomes false, while bad_alloc passes through to the caller.
    void AfterTGLoad() override
    {
        if (GetPVString(1) == QLatin1StringView("refuse"))
            throw EQuarvoError::CreateStr(QStringLiteral("refused"));
        if (GetPVString(1) == QLatin1StringView("fault")) throw std::bad_alloc();
    }
    // The binary test expects this identifier near the start of the stored bytes, and the damaged
    // block repeats it, so a change here must be made there too.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override
    {
        OldStreamClassID = 0;
        Idf = QuarvoStmIdf(u"Quarvo20-LTPDEF");
    }
    // The cast is unchecked and relies on InitProperties having created child 4 as a
    // TYClass_RegLeaf.
    TYClass_RegLeaf* Leaf() const { return static_cast<TYClass_RegLeaf*>(GetChild(4)); }
};
QUARVO_CLASS_IMPL(TYClass_RegSettings)

QByteArray StreamBytes(TY_Quarvo& Object)
{
    // The bytes serve as a fingerprint of an object: the tests compare them before and after a
    // load, or between source and target.
    TQuarvoStream S;
    Object.SaveQuarvoClassToStream(S);
    return S.Bytes();
}

// Each test gets a fresh fixture, so no stored value or changed object carries over to the next.
class RegistryForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoClass<TYClass_RegSettings>(2001);
        RegisterQuarvoClass<TYClass_RegLeaf>(2002);
        RegisterQuarvoClass<TYClass_StringList>(236);
        source = TY_Quarvo::CreateRoot<TYClass_RegSettings>();
        // A line break, a negative number and a fraction are values that a careless text or binary
        // form would damage.
        source->SetPVString(1, QStringLiteral("line one\r\nline two"));
        source->SetPVInt32(2, -17);
        source->SetPVReal(3, 2.5);
        source->Leaf()->SetPVString(1, QStringLiteral("leaf"));
        target = TY_Quarvo::CreateRoot<TYClass_RegSettings>();
        // The target starts with other texts than the source, so a load that did nothing and a
        // load that worked cannot look alike.
        target->SetPVString(1, QStringLiteral("kept"));
        target->Leaf()->SetPVString(1, QStringLiteral("kept leaf"));
    }

    // The target still holds exactly what it held, down to the same child object.
    void ExpectTargetUntouched(const TYClass_RegLeaf* leafBefore, const QByteArray& bytesBefore)
    {
        // The pointer check catches a load that swapped the child for an equal copy, which the
        // bytes alone would not show.
        EXPECT_EQ(target->Leaf(), leafBefore);
        EXPECT_EQ(StreamBytes(*target), bytesBefore);
    }

    // Members are destroyed in reverse order, so target and source go first, while the fake
    // registry and the class registry still exist.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    FakeRegistry reg;
    QuarvoPtr<TYClass_RegSettings> source;
    QuarvoPtr<TYClass_RegSettings> target;
};

TEST_F(RegistryForms, TheBinaryValueIsTheObjectStreamWithItsHeaderAndLoadsBack)
{
    source->SaveQuarvoClassToStreamRegistry(QStringLiteral("Editors\\"), QStringLiteral("Grid"),
                                            QStringLiteral("Layout"));
    const QByteArray stored =
        reg.ReadBinary(QStringLiteral("Editors\\"), QStringLiteral("Grid"), QStringLiteral("Layout"));
    EXPECT_EQ(stored, StreamBytes(*source));
    // The length 22 is 4 bytes, 15 characters and 3 bytes. It must be given, because the text
    // holds zero bytes: without it the array would end at the first one, be empty, and startsWith
    // would hold for anything.
    EXPECT_TRUE(stored.startsWith(QByteArray("\x00\x00\x0F\x00Quarvo20-LTPDEF\x02\x00\x01", 22)));

    // Section and name are written in lower case here, so the load also shows that case does not
    // matter.
    EXPECT_TRUE(target->LoadQuarvoClassFromStreamRegistry(QStringLiteral("Editors\\"), QStringLiteral("grid"),
                                                          QStringLiteral("layout")));
    EXPECT_EQ(StreamBytes(*target), StreamBytes(*source));
    EXPECT_EQ(target->GetPVString(1), QStringLiteral("line one\r\nline two"));
}

TEST_F(RegistryForms, AnEmptyOrMissingValueLoadsNothing)
{
    const TYClass_RegLeaf* leaf = target->Leaf();
    const QByteArray before = StreamBytes(*target);

    EXPECT_FALSE(
        target->LoadQuarvoClassFromStreamRegistry(QString(), QStringLiteral("S"), QStringLiteral("None")));
    // Now the value exists but holds no bytes. It must be answered like the missing one, before
    // any stream is read.
    reg.WriteBinary(QString(), QStringLiteral("S"), QStringLiteral("Zero"), QByteArray());
    EXPECT_FALSE(
        target->LoadQuarvoClassFromStreamRegistry(QString(), QStringLiteral("S"), QStringLiteral("Zero")));
    ExpectTargetUntouched(leaf, before);

    EXPECT_FALSE(target->LoadFromUserRegistry(QStringLiteral("S"), QStringLiteral("None")));
    // value_or turns the missing text and the stored empty text into the same case, so both answer
    // false.
    reg.WriteString(QString(), QStringLiteral("S"), QStringLiteral("Empty"), QString());
    EXPECT_FALSE(target->LoadFromUserRegistry(QStringLiteral("S"), QStringLiteral("Empty")));
    ExpectTargetUntouched(leaf, before);
}

TEST_F(RegistryForms, ABinaryValueThatIsNoObjectStreamRaisesTheLoadError)
{
    // The block equals the expected start of a good one except for its last byte, 7 in place of 1.
    reg.WriteBinary(QString(), QStringLiteral("S"), QStringLiteral("Bad"),
                    QByteArray("\x00\x00\x0F\x00Quarvo20-LTPDEF\x02\x00\x07", 22));
    // Written out instead of using EXPECT_THROW because the error number is checked as well. The
    // binary load lets the error through, unlike LoadFromUserRegistry, which answers false.
    try {
        target->LoadQuarvoClassFromStreamRegistry(QString(), QStringLiteral("S"), QStringLiteral("Bad"));
        ADD_FAILURE() << "a bad block must raise";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1631);
    }
    EXPECT_EQ(target->GetPVString(1), QStringLiteral("kept"));
}

TEST_F(RegistryForms, TheStringValueIsTheClassXMLTextOfTheUsersSection)
{
    source->SaveToUserRegistry(QStringLiteral("Windows"), QStringLiteral("Settings"));
    // The left side is an optional, so the comparison also fails when nothing was stored.
    EXPECT_EQ(reg.ReadString(QString(), QStringLiteral("Windows"), QStringLiteral("Settings")),
              source->SaveToClassXMLString());

    EXPECT_TRUE(target->LoadFromUserRegistry(QStringLiteral("Windows"), QStringLiteral("Settings")));
    EXPECT_EQ(target->SaveToClassXMLString(), source->SaveToClassXMLString());
    EXPECT_EQ(target->GetPVString(1), QStringLiteral("line one\r\nline two"));
    EXPECT_EQ(target->GetPVInt32(2), -17);
    EXPECT_EQ(target->Leaf()->GetPVString(1), QStringLiteral("leaf"));
}

TEST_F(RegistryForms, AStoredTextThatDoesNotLoadAnswersFalseAndLosesNothing)
{
    const TYClass_RegLeaf* leaf = target->Leaf();
    const QByteArray before = StreamBytes(*target);
    // Saving does not run the load hook, so the source can write a text that is refused only when
    // it is read.
    source->SetPVString(1, QStringLiteral("refuse"));
    const QString refused = source->SaveToClassXMLString();
    const QString cases[] = {
        QStringLiteral("<QuarvoClass Version=\"1.0\"><Settings"),               // does not parse
        QStringLiteral("<QuarvoClass Version=\"1.0\"><Other/></QuarvoClass>"),  // no element of the class
        refused,  // the load hook raises after the items were replaced
    };
    // The target is checked after each text, so damage done by one case shows at that case and not
    // at a later one.
    for (const QString& text : cases) {
        reg.WriteString(QString(), QStringLiteral("S"), QStringLiteral("Bad"), text);
        EXPECT_FALSE(target->LoadFromUserRegistry(QStringLiteral("S"), QStringLiteral("Bad")))
            << text.toStdString();
        ExpectTargetUntouched(leaf, before);
    }
}

// "Does not load" is the program's own error; a fault is no answer of false.
TEST_F(RegistryForms, AFaultWhileLoadingPassesOnAndLosesNothing)
{
    const TYClass_RegLeaf* leaf = target->Leaf();
    const QByteArray before = StreamBytes(*target);
    source->SetPVString(1, QStringLiteral("fault"));
    reg.WriteString(QString(), QStringLiteral("S"), QStringLiteral("Fault"), source->SaveToClassXMLString());
    // The fault must arrive as it was thrown, and the target must still be restored, although the
    // catch in LoadFromUserRegistry does not handle it.
    EXPECT_THROW(target->LoadFromUserRegistry(QStringLiteral("S"), QStringLiteral("Fault")), std::bad_alloc);
    ExpectTargetUntouched(leaf, before);
}

TEST_F(RegistryForms, WithoutARegistryNothingIsReadAndNoWriteIsLostSilently)
{
    // Only the installed pointer is taken away; reg itself lives on, so its count of writes can
    // show at the end that nothing reached it.
    SetQuarvoRegistryValues(nullptr);
    EXPECT_FALSE(target->LoadFromUserRegistry(QStringLiteral("S"), QStringLiteral("X")));
    EXPECT_FALSE(
        target->LoadQuarvoClassFromStreamRegistry(QString(), QStringLiteral("S"), QStringLiteral("X")));
    EXPECT_THROW(source->SaveToUserRegistry(QStringLiteral("S"), QStringLiteral("X")), EPlatformError);
    EXPECT_THROW(source->SaveQuarvoClassToStreamRegistry(QString(), QStringLiteral("S"), QStringLiteral("X")),
                 EPlatformError);
    QuarvoPtr<TYClass_StringList> list = TY_Quarvo::CreateRoot<TYClass_StringList>();
    list->AddString(QStringLiteral("a"));
    EXPECT_THROW(list->REGWriteStrings(QString(), QStringLiteral("S")), EPlatformError);
    EXPECT_EQ(reg.Writes, 0);
    // The EXPECT checks do not leave the function when they fail, so this line is reached after a
    // failed check as well.
    SetQuarvoRegistryValues(&reg);
}

// ---- Strings of a string list ---------------------------------------------------------------

TEST_F(RegistryForms, StringListsAreWrittenAsTheValuesE0ToEnAndReadUpToTheFirstGap)
{
    QuarvoPtr<TYClass_StringList> list = TY_Quarvo::CreateRoot<TYClass_StringList>();
    const QString path = QStringLiteral("Queries\\");
    const QString section = QStringLiteral("Recent");

    list->SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                    QStringLiteral("e")});
    list->REGWriteStrings(path, section);
    EXPECT_EQ(reg.Names(path, section), (QStringList{"E0", "E1", "E2", "E3", "E4"}));
    // Numbers start at 0, so E3 is the fourth string, "d".
    EXPECT_EQ(reg.ReadString(path, section, QStringLiteral("E3")), QStringLiteral("d"));

    // A shorter list leaves none of the longer one behind.
    list->SetItems({QStringLiteral("x"), QStringLiteral("y")});
    list->REGWriteStrings(path, section);
    EXPECT_EQ(reg.Names(path, section), (QStringList{"E0", "E1"}));

    // A gap ends the list even when later values exist.
    reg.WriteStringList(path, section, QStringLiteral("E"), {"p", "q", "r", "s", "t"});
    // Takes out E3 with "s" and leaves E0, E1, E2 and E4. Reading stops at the missing E3, so "t"
    // is not reached.
    reg.Sections[FakeRegistry::Key(path, section)].Values.removeAt(3);
    list->REGReadStrings(path, section);
    EXPECT_EQ(list->Strings(), (QStringList{"p", "q", "r"}));

    // A missing section gives an empty list.
    list->REGReadStrings(path, QStringLiteral("Nothing"));
    // The list held three strings before this read, so a count of 0 also shows that reading drops
    // the old content.
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(RegistryForms, StringListsReadBackWhole)
{
    // Longer than the hundred values "E0" to "E99", with empty lines in it.
    QStringList lines;
    for (int i = 0; i < 250; ++i)
        lines.append(i % 7 == 3 ? QString() : QStringLiteral("line %1").arg(i));
    QuarvoPtr<TYClass_StringList> list = TY_Quarvo::CreateRoot<TYClass_StringList>();
    list->SetItems(lines);
    list->REGWriteStrings(QString(), QStringLiteral("Long"));
    EXPECT_EQ(reg.Writes, 1) << "one change";

    QuarvoPtr<TYClass_StringList> back = TY_Quarvo::CreateRoot<TYClass_StringList>();
    // This string must be gone after the read, which replaces and does not append.
    back->AddString(QStringLiteral("old"));
    back->REGReadStrings(QString(), QStringLiteral("long"));
    EXPECT_EQ(back->Strings(), lines);

    // Writing an empty list must remove the 250 stored values; otherwise the read would bring them
    // back.
    list->FreeAll();
    list->REGWriteStrings(QString(), QStringLiteral("Long"));
    back->REGReadStrings(QString(), QStringLiteral("Long"));
    EXPECT_EQ(back->Count(), 0);
}

}  // namespace
