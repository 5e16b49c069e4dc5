/*
 * Checks that a solution design file is either loaded and applied or rejected as a whole, using
 * files built in a temporary folder. WriteDesign saves a design of its own, separate from the
 * global one, so LoadSolutionDesign has to get everything from the bytes on disk, while
 * VersionOneFile builds the older form byte by byte. The fixture supplies string resources, a
 * settings store and the registered ID-list class, and frees the global design after each test.
 * Besides the design, the settings root is global state, so several tests check both after a load.
 */
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_SolutionDesign.h"

#include "core/TY_ClassRegistry.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/ResourcesTestSupport.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

using namespace ConfigTest;
using namespace ResourcesTest;

namespace {

void AddEntry(TYClass_StringResources* Table, quint32 ID, const QString& English, const QString& German = {})
{
    auto* e = Table->AddClassToCollection<TYClass_StringResourceEntry>();
    e->SetResourceID(ID);
    e->SetResourceString(ystr_english, English);
    e->SetResourceString(ystr_german, German);
}

// The property is created with the tag ptWord32 because HiddenMethodIDs skips items of any other
// tag. Ownership is handed on with std::move, so id must not be used after the insert.
void AddHiddenMethod(TYClass_SolutionDesign* Design, quint32 VUID)
{
    QuarvoPtr<TY_Property> id = TY_Property::CreateProperty(ptWord32);
    id->SetVariantValue(TY_Variant::Word32(VUID));
    Design->GetSolutionMethods()->GetHiddenMethods()->Insert(std::move(id));
}

QByteArray SmallPng()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into bytes and does not own it, so bytes must be declared first
    // and outlive the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class SolutionDesignTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the design and its string table go while
    // the resources and the temporary folder still exist.
    void TearDown() override { FreeSolutionDesign(); }

    QString Syslib() const { return tree.Path(QStringLiteral("SYSLIB/")); }
    QByteArray FileBytes() const { return tree.ReadFile(QStringLiteral("SYSLIB/SOLUTION.SYS")); }
    void WriteFile(const QByteArray& bytes) const
    {
        tree.WriteFile(QStringLiteral("SYSLIB/SOLUTION.SYS"), bytes);
    }
    // A design made and saved as a configuration editor would.
    void WriteDesign(const std::function<void(TYClass_SolutionDesign*)>& Fill) const
    {
        tree.MakeFolder(QStringLiteral("SYSLIB"));
        // This root design is a local one that is freed on return; the global pointer stays null
        // until a test calls LoadSolutionDesign.
        QuarvoPtr<TYClass_SolutionDesign> design = TY_Quarvo::CreateRoot<TYClass_SolutionDesign>();
        Fill(design.get());
        design->SaveQuarvoClassToFile(Syslib() + QStringLiteral("SOLUTION.SYS"));
    }
    void WriteMine() const
    {
        WriteDesign([](TYClass_SolutionDesign* d) {
            d->GetResources()->SetText(2, QStringLiteral("Mine Caption"));
            d->GetResources()->SetText(8, QStringLiteral("Mine"));
            d->GetResources()->SetText(9, QStringLiteral("2.1"));
            AddEntry(d->GetStringResources(), 1044, QStringLiteral("Solution file %s is missing."));
            // Both texts are empty on purpose: the lookup test expects such an entry to be passed
            // over in favour of the program's own text for 1004.
            AddEntry(d->GetStringResources(), 1004, QString(), QString());
            d->GetStringResources()->SortUp(false);
            AddHiddenMethod(d, 17);
            AddHiddenMethod(d, 42);
            // The pointer and the size come from two separate calls. Both temporaries live until
            // the end of the whole statement, so the pointer is still valid during the write.
            d->GetIcon()->PrepareData()->WriteBuffer(SmallPng().constData(), SmallPng().size());
        });
    }

    ScopedStringResources resources;
    // The hidden methods are an ID list of the core.
    const bool valueListsRegistered = (RegisterQuarvoValueListClasses(), true);
    // Must be declared before the store, whose initialiser asks it for a path. Members are
    // destroyed in reverse, so the store also goes before its folder.
    TempTree tree;
    ScopedSettingsStore store{tree.Path(QStringLiteral("settings"))};
};

TEST_F(SolutionDesignTest, WithoutTheFileTheProgramRunsWithoutADesign)
{
    SetCurrentResourceLanguage(ystr_english);
    EXPECT_FALSE(LoadSolutionDesign(Syslib()));
    EXPECT_EQ(QuarvoSolutionDesign(), nullptr);
    // A load that fails must leave the settings root alone, not just the design pointer.
    EXPECT_EQ(QuarvoRegistryRoot(), QuarvoRegistryFixedRoot);
    EXPECT_EQ(GetResString(1044), QStringLiteral("The file %s could not be opened."));
    FreeSolutionDesign();  // nothing to free
}

TEST_F(SolutionDesignTest, ALoadedDesignAnswersFirstAndMovesTheSettingsRoot)
{
    WriteMine();
    SetCurrentResourceLanguage(ystr_english);
    ASSERT_TRUE(LoadSolutionDesign(Syslib()));
    const TYClass_SolutionDesign* design = QuarvoSolutionDesign();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->GetResources()->WindowCaption(), QStringLiteral("Mine Caption"));
    EXPECT_EQ(design->SolutionName(), QStringLiteral("Mine"));
    EXPECT_EQ(design->SolutionVersion(), QStringLiteral("2.1"));
    EXPECT_EQ(design->GetSolutionMethods()->HiddenMethodIDs(), (QList<quint32>{17, 42}));
    EXPECT_TRUE(design->GetSolutionMethods()->IsHiddenMethod(42));
    EXPECT_FALSE(design->GetSolutionMethods()->IsHiddenMethod(43));
    EXPECT_TRUE(design->GetIcon()->HasData());
    // The image was never filled, whereas the icon got its PNG in WriteMine; HasData tells the two
    // apart by a stream that exists and is longer than 0 bytes.
    EXPECT_FALSE(design->GetInfoImage()->HasData());

    // The solution's texts first; its empty text does not hide the program's.
    EXPECT_EQ(GetResString(1044), QStringLiteral("Solution file %s is missing."));
    EXPECT_EQ(GetResStringFmt(1044, {QStringLiteral("a.sys")}),
              QStringLiteral("Solution file a.sys is missing."));
    EXPECT_EQ(GetResString(1004), QStringLiteral("Rectangle"));
    // The solution's entry 1044 has an English text and an empty German one. With German current,
    // the solution's English text is still expected to win over the program's table.
    SetCurrentResourceLanguage(ystr_german);
    EXPECT_EQ(GetResString(1044), QStringLiteral("Solution file %s is missing.")) << "through its fallback";
    // Asking for an explicit language gives the program's text although the design is loaded, so
    // this call and GetResString must not be swapped for one another.
    EXPECT_EQ(GetResStringLang(1044, ystr_english), QStringLiteral("The file %s could not be opened."));

    // Every later setting lies below the solution's own root; the fixed-root
    // values stay where they are.
    EXPECT_EQ(QuarvoRegistryRoot(), QStringLiteral("SOFTWARE\\Quarvo-System\\Solutions\\Mine\\"));
    RegWriteString(QStringLiteral("Forms\\"), QStringLiteral("Main"), QStringLiteral("Left"),
                   QStringLiteral("5"));
    RegWriteIntegerFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("Handle"), 4711);
    store.Restart();
    EXPECT_EQ(
        RegReadString(QStringLiteral("Forms\\"), QStringLiteral("Main"), QStringLiteral("Left"), QString()),
        QStringLiteral("5"));
    EXPECT_EQ(store.Store()
                  .ReadValue(QStringLiteral("SOFTWARE\\Quarvo-System\\Solutions\\Mine\\Forms\\Main"),
                             QStringLiteral("Left"))
                  ->Text,
              QStringLiteral("5"));
    // Shows that the write under "Forms\" went below the solution's root and left no second copy
    // under the fixed one.
    EXPECT_FALSE(store.Store().KeyExists(QStringLiteral("SOFTWARE\\Quarvo-System\\Forms")));
    EXPECT_EQ(store.Store()
                  .ReadValue(QStringLiteral("SOFTWARE\\Quarvo-System\\System"), QStringLiteral("Handle"))
                  ->Integer,
              4711);

    // The solution's string table is a child of the design and goes with it, so the program's text
    // answers again. German is still the current language here, and the expected text is the same
    // one that was read for English above.
    FreeSolutionDesign();
    EXPECT_EQ(GetResString(1044), QStringLiteral("The file %s could not be opened."));
}

TEST_F(SolutionDesignTest, ASolutionWithoutNameKeepsTheRoot)
{
    // Sets text 2 and leaves text 8, the name, empty. The load still succeeds, but the branch that
    // moves the settings root is not taken.
    WriteDesign([](TYClass_SolutionDesign* d) { d->GetResources()->SetText(2, QStringLiteral("Caption")); });
    ASSERT_TRUE(LoadSolutionDesign(Syslib()));
    EXPECT_EQ(QuarvoRegistryRoot(), QuarvoRegistryFixedRoot);
    EXPECT_FALSE(QuarvoSolutionDesign()->GetIcon()->HasData());
}

TEST_F(SolutionDesignTest, TheHiddenMethodsAreAnIDListThatSavesBackUnchanged)
{
    WriteMine();
    ASSERT_TRUE(LoadSolutionDesign(Syslib()));
    const TY_Quarvo* list = QuarvoSolutionDesign()->GetSolutionMethods()->GetHiddenMethods();
    ASSERT_NE(list, nullptr);
    // Compares class identity by the address of the class object, which proves that the list was
    // read as the registered ID-list class.
    EXPECT_EQ(&list->ClassType(), &TYClass_IDList::QClass);
    EXPECT_EQ(QuarvoSolutionDesign()->GetSolutionMethods()->HiddenMethodIDs(), (QList<quint32>{17, 42}));
    TQuarvoStream again;
    QuarvoSolutionDesign()->SaveQuarvoClassToStream(again);
    // Comparing the whole file also covers values that no test reads one by one, including their
    // order.
    EXPECT_TRUE(again.Bytes() == FileBytes()) << "a loaded design saves back to the same bytes";
}

// A file of version 1.0 written by hand: texts in the single-byte form.
QByteArray VersionOneFile(bool Truncated)
{
    QByteArray b;
    auto u8 = [&b](int v) { b.append(char(v)); };
    // Low byte first: the class ID 377, which is 0x0179, becomes the bytes 79 01.
    auto u16 = [&](int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    };
    auto u32 = [&](int v) {
        u16(v & 0xFFFF);
        u16((v >> 16) & 0xFFFF);
    };
    // One text record: the byte 2, the ident, a 16-bit length and the bytes themselves without a
    // terminator. "Mine" under ident 8 gives 2, 8, 4, 0 and four characters.
    auto ansi = [&](quint8 ident, const QByteArray& text) {
        u8(2);
        u8(ident);
        u16(int(text.size()));
        b.append(text);
    };
    u16(0);
    const QByteArray id("Quarvo-SolutionDesign");
    u16(int(id.size()));
    b.append(id);
    u8(1);
    u8(0);
    u8(1), u8(0), u16(377), u32(1);  // the design with one child
    u8(1), u8(3), u16(378), u32(2);  // its resources with two texts
    // The literal is split before "den" because d and e are hexadecimal digits and would otherwise
    // be read as part of the escape \xF6.
    ansi(2, QByteArray("L\xF6sung f\xFCr B\xF6"
                       "den"));
    ansi(8, QByteArray("Mine"));
    // Leaves only the "M" of "Mine" while the record still announces 4 bytes, so reading fails
    // inside a text, when the single-byte encoding is in force.
    if (Truncated) b.chop(3);
    return b;
}

TEST_F(SolutionDesignTest, AVersionOneFileIsReadInTheSingleByteForm)
{
    tree.MakeFolder(QStringLiteral("SYSLIB"));
    WriteFile(VersionOneFile(false));
    // Fixes the starting state; without it the two later checks could not tell a restored encoding
    // from one that was never changed.
    ASSERT_EQ(StreamStringEncoding(), sse_UTF16);
    ASSERT_TRUE(LoadSolutionDesign(Syslib()));
    EXPECT_EQ(QuarvoSolutionDesign()->GetResources()->WindowCaption(), QStringLiteral("Lösung für Böden"));
    EXPECT_EQ(QuarvoSolutionDesign()->SolutionName(), QStringLiteral("Mine"));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // The first load moved the root to the one of "Mine", so it is put back by hand before the
    // second load.
    SetQuarvoRegistryRoot(QuarvoRegistryFixedRoot);
    WriteFile(VersionOneFile(true));
    EXPECT_FALSE(LoadSolutionDesign(Syslib()));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << "restored after a failed load too";
}

TEST_F(SolutionDesignTest, AnyFaultOfTheFileLeavesNoDesignAndNoMessage)
{
    WriteMine();
    const QByteArray good = FileBytes();
    // The header: i16 old ID, u16 length, the identifier, version Hi and Lo.
    const qsizetype hi = 2 + 2 + 21;
    // Each case changes one thing in a good file. The identifier has 21 characters, so the
    // version's high byte is at offset 25 and the first record byte at 27. The foreign identifier
    // has the same length as the real one, so the length field still fits and the text alone is
    // wrong.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"foreign identifier", QByteArray(good).replace("SolutionDesign", "SolutionDesigX")},
        {"newer version", QByteArray(good).replace(hi, 1, "\x03")},
        {"damaged data", good.left(good.size() - 9)},
        {"bad record", QByteArray(good).replace(hi + 2, 1, "\x07")},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases) {
        WriteFile(c.bytes);
        EXPECT_FALSE(LoadSolutionDesign(Syslib())) << c.name;
        EXPECT_EQ(QuarvoSolutionDesign(), nullptr) << c.name;
        // The damaged file may already have delivered its solution name before the error, yet the
        // root must not follow it.
        EXPECT_EQ(QuarvoRegistryRoot(), QuarvoRegistryFixedRoot) << c.name;
    }
    // Loading the good file last shows that the failures before it left nothing behind that blocks
    // a later load, and that the cases failed because of their changed bytes.
    WriteFile(good);
    EXPECT_TRUE(LoadSolutionDesign(Syslib()));
}

}  // namespace
