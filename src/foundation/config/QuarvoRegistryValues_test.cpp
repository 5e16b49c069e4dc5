/*
 * Checks the adapter from the core's side, on a settings store inside a temporary tree. The first
 * test writes through the helpers and reads through the interface, and the other way round. The
 * second saves an object and a long string list below a solution's root, restarts the store, loads
 * them into new objects and then confirms that the fixed root holds nothing. SetUp registers the
 * two classes before a test body creates them.
 */
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/QuarvoRegistryValues.h"

#include <gtest/gtest.h>

using namespace ConfigTest;

namespace {

// A small object with one string, property 1, and one string list, child 2, so that a save has to
// carry both a plain value and a nested object.
class TYClass_RegValuesHolder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegValuesHolder, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitQuarvoClass<TYClass_StringList>(2);
    }
    // The cast is unchecked and relies on InitProperties having made child 2 a string list; the
    // two numbers must change together.
    TYClass_StringList* List() const { return static_cast<TYClass_StringList*>(GetChild(2)); }
};
QUARVO_CLASS_IMPL(TYClass_RegValuesHolder)

class RegistryValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoClass<TYClass_StringList>(236);
        RegisterQuarvoClass<TYClass_RegValuesHolder>(2030);
        InstallQuarvoRegistryValues();
    }
    // The adapter is a static object that would stay installed for whatever test runs next in the
    // process.
    void TearDown() override { SetQuarvoRegistryValues(nullptr); }

    ScopedClassRegistry registry;
    TempTree tree;
    MessageTexts texts;
    // Must stay declared after the tree: members are built in order, so the path exists when the
    // store needs it, and are destroyed in reverse, so the store goes before its folder.
    ScopedSettingsStore store{tree.Path(QStringLiteral("cfg/quarvo"))};
};

TEST_F(RegistryValuesTest, TheCoreReachesTheValuesOfTheRegistryHelpers)
{
    const QString path = QStringLiteral("Editors\\");
    const QString section = QStringLiteral("Grid");
    IQuarvoRegistryValues* reg = QuarvoRegistryValues();
    ASSERT_NE(reg, nullptr);

    RegWriteString(path, section, QStringLiteral("Empty"), QString());
    // The "=" in the value shows that a single value is kept whole, unlike the lines of a section
    // list.
    RegWriteString(path, section, QStringLiteral("Text"), QStringLiteral("a=b"));
    EXPECT_EQ(reg->ReadString(path, section, QStringLiteral("text")), QStringLiteral("a=b"));
    EXPECT_EQ(reg->ReadString(path, section, QStringLiteral("Empty")), QString())
        << "an empty text is a value";
    // A missing ident and a missing section both give no value, which differs from the empty text
    // above.
    EXPECT_EQ(reg->ReadString(path, section, QStringLiteral("Missing")), std::nullopt);
    EXPECT_EQ(reg->ReadString(path, QStringLiteral("Nowhere"), QStringLiteral("Text")), std::nullopt);

    // The length is given because the data starts with a zero byte; without it the array would end
    // there and be empty.
    reg->WriteBinary(path, section, QStringLiteral("Bin"), QByteArray("\x00\x01\xFF", 3));
    reg->WriteString(path, section, QStringLiteral("Written"), QStringLiteral("w"));
    EXPECT_EQ(RegReadString(path, section, QStringLiteral("Written"), QString()), QStringLiteral("w"));
    EXPECT_EQ(reg->ReadBinary(path, section, QStringLiteral("Bin")), QByteArray("\x00\x01\xFF", 3));
    EXPECT_EQ(reg->ReadBinary(path, section, QStringLiteral("Missing")), QByteArray());

    // The section still holds Empty, Text, Bin and Written at this point. Exactly two names may
    // remain afterwards, so the check fails if the list is merely added to them.
    reg->WriteStringList(path, section, QStringLiteral("E"), {"x", "y"});
    QStringList names;
    RegReadSection(path, section, names);
    EXPECT_EQ(names, (QStringList{"E0", "E1"})) << "the section was erased first";

    reg->EraseSection(path, section);
    EXPECT_FALSE(RegSectionExists(path, section));
}

TEST_F(RegistryValuesTest, ObjectsAndStringListsKeepTheirValuesBelowTheConfigurableRoot)
{
    SetQuarvoRegistryRoot(QuarvoSolutionRegistryRoot(QStringLiteral("Site")));
    QuarvoPtr<TYClass_RegValuesHolder> holder = TY_Quarvo::CreateRoot<TYClass_RegValuesHolder>();
    holder->SetPVString(1, QStringLiteral("kept"));
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(i == 150 ? QString() : QStringLiteral("query %1").arg(i));
    holder->List()->SetItems(lines);

    holder->SaveToUserRegistry(QStringLiteral("Windows"), QStringLiteral("Holder"));
    holder->SaveQuarvoClassToStreamRegistry(QStringLiteral("Objects\\"), QStringLiteral("Saved"),
                                            QStringLiteral("Holder"));
    holder->List()->REGWriteStrings(QStringLiteral("Queries\\"), QStringLiteral("Recent"));

    // The root is spelled out, not taken from QuarvoSolutionRegistryRoot, and the values are read
    // directly from the store, so a wrong root cannot cancel itself out.
    const QString root = QStringLiteral("SOFTWARE\\Quarvo-System\\Solutions\\Site\\");
    EXPECT_EQ(store.Store().ReadValue(root + QStringLiteral("Windows"), QStringLiteral("Holder"))->Text,
              holder->SaveToClassXMLString());
    // Numbering starts at 0, so E299 is the last of the 300 lines.
    EXPECT_EQ(store.Store().ReadValue(root + QStringLiteral("Queries\\Recent"), QStringLiteral("E299"))->Text,
              QStringLiteral("query 299"));
    EXPECT_TRUE(store.Store().ReadValue(root + QStringLiteral("Objects\\Saved"), QStringLiteral("Holder")));

    // Read back after a restart, the whole list with its empty line.
    store.Restart();
    // A new object after the restart, so its values can come only from what the store kept.
    QuarvoPtr<TYClass_RegValuesHolder> back = TY_Quarvo::CreateRoot<TYClass_RegValuesHolder>();
    EXPECT_TRUE(back->LoadFromUserRegistry(QStringLiteral("Windows"), QStringLiteral("Holder")));
    EXPECT_EQ(back->GetPVString(1), QStringLiteral("kept"));
    EXPECT_EQ(back->List()->Strings(), lines);

    // The same object was also saved through the stream functions; this loads that second copy
    // from its own key.
    QuarvoPtr<TYClass_RegValuesHolder> fromStream = TY_Quarvo::CreateRoot<TYClass_RegValuesHolder>();
    EXPECT_TRUE(fromStream->LoadQuarvoClassFromStreamRegistry(
        QStringLiteral("Objects\\"), QStringLiteral("Saved"), QStringLiteral("Holder")));
    EXPECT_EQ(fromStream->List()->Count(), 300);

    QuarvoPtr<TYClass_StringList> recent = TY_Quarvo::CreateRoot<TYClass_StringList>();
    recent->REGReadStrings(QStringLiteral("Queries\\"), QStringLiteral("Recent"));
    EXPECT_EQ(recent->Strings(), lines);

    // Nothing lands at the fixed root.
    SetQuarvoRegistryRoot(QuarvoRegistryFixedRoot);
    // The list still holds the 300 lines read above, so a count of 0 also shows that reading a
    // missing section empties it.
    recent->REGReadStrings(QStringLiteral("Queries\\"), QStringLiteral("Recent"));
    EXPECT_EQ(recent->Count(), 0);
    // Only the result is checked, since this object keeps values from its earlier load.
    EXPECT_FALSE(back->LoadFromUserRegistry(QStringLiteral("Windows"), QStringLiteral("Holder")));
}

}  // namespace
