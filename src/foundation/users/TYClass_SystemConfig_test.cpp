/*
 * Checks how the preferences object divides its data between its file and the settings store, and
 * how paper size lists match, merge, sort and store their sizes. The fixtures build on each other:
 * the second adds helpers for paper sizes and frees the global list after each test. Written files
 * are also examined below the level of the classes, through their header, their raw bytes and a
 * generic tree. One test does without the fixtures and covers the state in which no configuration
 * names a folder.
 */
#include "foundation/users/TYClass_SystemConfig.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "foundation/users/UsersTestSupport.h"

#include <QDir>

#include <QFileInfo>
#include <algorithm>

#include <gtest/gtest.h>

using namespace UsersTest;

namespace {

// The key text ends in a single backslash once the escape is resolved. With the section it lets
// the tests read and change the stored proxy values without going through the object.
const QString kProxyKey = QStringLiteral("UserSettings\\");
const QString kProxySection = QStringLiteral("Proxy");

class SystemConfigTest : public UsersTestBase {
protected:
    // GoogleTest builds a new fixture object for each test and destroys it after TearDown, so the
    // installation exists during the whole test body and still during the clean-up.
    ScopedInstallation installation;

    // Follows both child levels without a null check, so it needs a config whose User_Config
    // exists; LayoutAndNames asserts that before it calls this.
    static TYClass_HTTP_ProxyConfig* Proxy(const TYClass_SystemConfig* config)
    {
        return config->User_Config()->HTTP_ProxyConfig();
    }
    // The stored tree of a file with a header, read without any class.
    static QuarvoPtr<TY_QuarvoLoaded> StoredTree(const QByteArray& bytes)
    {
        const StoredHeader h = ReadStoredHeader(bytes);
        // The object record starts after 4 bytes, the identifier and 2 more bytes. For the 19
        // characters of "Quarvo-SystemConfig" that is offset 25.
        TQuarvoStream S(bytes.mid(4 + h.Identifier.size() + 2));
        TSReader R(S);
        return ReadQuarvoObjectRecord(R);
    }
};

TEST_F(SystemConfigTest, LayoutAndNames)
{
    QuarvoPtr<TYClass_SystemConfig> config = TY_Quarvo::CreateRoot<TYClass_SystemConfig>();
    // The two ASSERT checks end the test when a child is missing, because the lines after them
    // dereference both children.
    ASSERT_NE(config->User_Config(), nullptr);
    ASSERT_NE(Proxy(config.get()), nullptr);
    EXPECT_EQ(config->GetUserClassName(), QStringLiteral("Preferences"));
    EXPECT_EQ(config->GetImageIndex(), 45);
    EXPECT_EQ(config->User_Config()->GetUserClassName(), QStringLiteral("User settings"));
    EXPECT_EQ(config->User_Config()->HelpClassID(), 6330);
    EXPECT_EQ(config->User_Config()->SortID, 1);
    EXPECT_EQ(Proxy(config.get())->SortID, 1);
    EXPECT_EQ(TYClass_SystemConfig::ConfigFileName(),
              installation.Q(QStringLiteral("CONFIG/SystemConfig.sys")));
}

TEST_F(SystemConfigTest, TheFileNeverHoldsTheProxyValues)
{
    QuarvoPtr<TYClass_SystemConfig> config = TY_Quarvo::CreateRoot<TYClass_SystemConfig>();
    TYClass_HTTP_ProxyConfig* proxy = Proxy(config.get());
    // The switch, the server and the port get values other than those an empty store yields (off,
    // no text, 80), so the checks after saving can't be met by defaults.
    proxy->SetUseProxy(true);
    proxy->SetProxyServer(QStringLiteral("proxy.example"));
    proxy->SetProxyPort(3128);
    proxy->SetProxyUserName(QStringLiteral("surveyor"));
    proxy->SetDecodedProxyPassword(QStringLiteral("Proxy-Secret"));
    // The proxy pointer taken above is read again after this call, so saving has to empty and
    // refill the same child object and must not replace it.
    config->SaveToConfig();

    const QByteArray bytes = installation.Read(QStringLiteral("CONFIG/SystemConfig.sys"));
    const StoredHeader header = ReadStoredHeader(bytes);
    EXPECT_EQ(header.OldClassID, 0);
    EXPECT_EQ(header.Identifier, QStringLiteral("Quarvo-SystemConfig"));
    EXPECT_EQ(header.VersionHi, 1);
    EXPECT_EQ(header.VersionLo, 0);
    // This searches only for the three texts as they were entered. The count of 0 below also
    // covers what the search can't see: the port, the switch and a password stored in some other
    // form.
    for (const char* text : {"proxy.example", "surveyor", "Proxy-Secret"})
        EXPECT_FALSE(BytesHoldText(bytes, QString::fromUtf8(text))) << text;
    QuarvoPtr<TY_QuarvoLoaded> tree = StoredTree(bytes);
    ASSERT_NE(tree->GetChild(1), nullptr);
    ASSERT_NE(tree->GetChild(1)->GetChild(1), nullptr) << "the proxy child is written";
    EXPECT_EQ(tree->GetChild(1)->GetChild(1)->Count(), 0) << "without values";

    // The settings store has them, and so has the object again.
    EXPECT_EQ(RegReadString(kProxyKey, kProxySection, QStringLiteral("Proxyserver"), QString()),
              QStringLiteral("proxy.example"));
    // The default passed here is 0, so 3128 can only come from the store.
    EXPECT_EQ(RegReadInteger(kProxyKey, kProxySection, QStringLiteral("ProxyPort"), 0), 3128);
    EXPECT_TRUE(proxy->UseProxy());
    EXPECT_EQ(proxy->ProxyServer(), QStringLiteral("proxy.example"));
    EXPECT_EQ(proxy->ProxyPort(), 3128);
    EXPECT_EQ(proxy->ProxyUserName(), QStringLiteral("surveyor"));
    EXPECT_EQ(proxy->DecodedProxyPassword(), QStringLiteral("Proxy-Secret"));

    // A new object reads the file and then the store.
    QuarvoPtr<TYClass_SystemConfig> back = TY_Quarvo::CreateRoot<TYClass_SystemConfig>();
    // This object never had the values set and the file was just shown not to hold them, so they
    // can only arrive from the settings store.
    back->LoadFromConfig();
    EXPECT_EQ(Proxy(back.get())->ProxyServer(), QStringLiteral("proxy.example"));
    EXPECT_EQ(Proxy(back.get())->DecodedProxyPassword(), QStringLiteral("Proxy-Secret"));
    // Only the store changes here, the file stays as it was. The second load must bring the new
    // server, which shows that the store is read on every load and wins over what the object held.
    RegWriteString(kProxyKey, kProxySection, QStringLiteral("Proxyserver"), QStringLiteral("other.example"));
    back->LoadFromConfig();
    EXPECT_EQ(Proxy(back.get())->ProxyServer(), QStringLiteral("other.example"));
}

TEST_F(SystemConfigTest, MissingAndForeignFiles)
{
    QuarvoPtr<TYClass_SystemConfig> config = TY_Quarvo::CreateRoot<TYClass_SystemConfig>();
    // The old value has to disappear although there is no file, because loading reads the store
    // whether or not a file was found.
    Proxy(config.get())->SetProxyServer(QStringLiteral("stale"));
    ASSERT_NO_THROW(config->LoadFromConfig());
    EXPECT_FALSE(Proxy(config.get())->UseProxy()) << "the store's defaults";
    EXPECT_EQ(Proxy(config.get())->ProxyServer(), QString());
    EXPECT_EQ(Proxy(config.get())->ProxyPort(), 80);
    // Loading alone must not create the file.
    EXPECT_FALSE(QFileInfo::exists(TYClass_SystemConfig::ConfigFileName()));

    RecordWriter w;
    // The header has the same version 1.0 as a preferences file but the identifier of the paper
    // size file, so a check of the version alone would let it through.
    w.Header(QStringLiteral("Quarvo-SystemPaperSizes"), 1, 0);
    w.Object(0, 1053, 0);
    installation.Write(QStringLiteral("CONFIG/SystemConfig.sys"), w.Bytes());
    EXPECT_THROW(config->LoadFromConfig(), EQuarvoError);
    EXPECT_EQ(installation.Read(QStringLiteral("CONFIG/SystemConfig.sys")), w.Bytes()) << "not rewritten";
}

// ---- System paper sizes ------------------------------------------------------------------

class PaperSizesTest : public SystemConfigTest {
protected:
    // CreateSystemPaperSizes keeps its object in a global, which would otherwise outlive the test
    // and its installation. For tests that never create one this does nothing.
    void TearDown() override { FreeSystemPaperSizes(); }

    static TYClass_PaperSize* Add(TYClass_PaperSizes* list, const QString& name, double w, double h,
                                  bool graphicOnly = false)
    {
        // The size starts with the defaults, so its unit stays "cm" unless the caller changes it
        // through the returned pointer, as FileRoundTrip does for Letter.
        TYClass_PaperSize* size = list->AddPaperSize();
        size->SetName(name);
        size->SetWidth(w);
        size->SetHeight(h);
        size->SetIsGraphicOnly(graphicOnly);
        return size;
    }
    static QStringList Names(const TYClass_PaperSizes* list)
    {
        QStringList names;
        // The cast is unchecked and relies on the list holding nothing but TYClass_PaperSize, the
        // one item type its collection declares.
        for (TY_Object* item : *list)
            names.append(static_cast<TYClass_PaperSize*>(item)->Name());
        return names;
    }
    // Built from the installation and not from PaperSizesFileName, so that it can serve to check
    // that method.
    QString File() const { return installation.Q(QStringLiteral("SYSLIB/PAPERSIZES.SYS")); }
};

TEST_F(PaperSizesTest, NewSizesAndTheirIdent)
{
    QuarvoPtr<TYClass_PaperSizes> list = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    TYClass_PaperSize* size = list->AddPaperSize();
    EXPECT_EQ(size->Name(), QStringLiteral("Custom"));
    EXPECT_EQ(size->Width(), 5);
    EXPECT_EQ(size->Height(), 5);
    EXPECT_EQ(size->GUnit(), QStringLiteral("cm"));
    EXPECT_FALSE(size->IsUserDefined());
    EXPECT_FALSE(size->IsInGraphic());
    EXPECT_FALSE(size->IsGraphicOnly());
    // 5 cm times 1000 gives 5000 for both sides. The text has nine characters, the shortest length
    // that GetIndexByIdent accepts.
    EXPECT_EQ(size->Ident(), QStringLiteral("5000+5000"));
    size->SetName(QString());
    EXPECT_EQ(size->GetUserClassName(), QStringLiteral("Format"));
    TYClass_PaperSize* a4 = Add(list.get(), QStringLiteral("A4"), 21.0, 29.7);
    TYClass_PaperSize* a4l = Add(list.get(), QStringLiteral("A4 landscape"), 29.7, 21.0);
    EXPECT_EQ(a4->Ident(), QStringLiteral("21000+29700"));
    EXPECT_EQ(a4l->Ident(), a4->Ident()) << "whatever the orientation";
    EXPECT_TRUE(a4l->IsLandscape());
    // The custom size is at 0, A4 at 1 and its landscape form at 2. Both A4 entries have this
    // ident, and the search returns the first.
    EXPECT_EQ(list->GetIndexByIdent(QStringLiteral("21000+29700")), 1);
    // Three characters are below the minimum of nine, so this -1 comes from the length check
    // before any size is compared.
    EXPECT_EQ(list->GetIndexByIdent(QStringLiteral("1+2")), -1);
    EXPECT_FALSE(list->HasGraphicOnlyPaperSize());
    a4l->SetIsGraphicOnly(true);
    EXPECT_TRUE(list->HasGraphicOnlyPaperSize());
    EXPECT_EQ(list->GetUserClassName(), QStringLiteral("Paper formats"));
}

TEST_F(PaperSizesTest, FileRoundTrip)
{
    TYClass_SystemPaperSizes* sizes = CreateSystemPaperSizes();
    EXPECT_EQ(TYClass_SystemPaperSizes::PaperSizesFileName(), File());
    sizes->LoadFromSyslib();
    EXPECT_EQ(sizes->PaperSizes()->Count(), 0) << "no file, no sizes";

    TYClass_PaperSize* a3 = Add(sizes->PaperSizes(), QStringLiteral("A3"), 29.7, 42.0);
    a3->SetIsUserDefined(true);
    // IsInGraphic is a stored item, unlike IsGraphicOnly. Setting it before saving lets the test
    // see that loading clears it.
    a3->SetIsInGraphic(true);
    Add(sizes->PaperSizes(), QStringLiteral("Letter"), 21.59, 27.94)->SetGUnit(QStringLiteral("in"));
    sizes->SaveQuarvoClassToFile(File());
    const StoredHeader header = ReadStoredHeader(installation.Read(QStringLiteral("SYSLIB/PAPERSIZES.SYS")));
    EXPECT_EQ(header.Identifier, QStringLiteral("Quarvo-SystemPaperSizes"));
    EXPECT_EQ(header.VersionHi, 1);
    EXPECT_EQ(header.VersionLo, 0);

    // Creating the global object again frees the old one, so sizes must be reassigned and pointers
    // into the old list, such as a3, must not be used from here on.
    sizes = CreateSystemPaperSizes();
    sizes->LoadFromSyslib();
    ASSERT_EQ(Names(sizes->PaperSizes()), (QStringList{"A3", "Letter"}));
    const TYClass_PaperSize* back = sizes->PaperSizes()->PaperSizeAt(0);
    // The doubles are compared exactly, and 29.7 has no exact binary form, so storing it as a
    // shorter float would fail here.
    EXPECT_EQ(back->Width(), 29.7);
    EXPECT_EQ(back->Height(), 42.0);
    EXPECT_TRUE(back->IsUserDefined());
    EXPECT_FALSE(back->IsInGraphic()) << "set back when loaded";
    EXPECT_EQ(sizes->PaperSizes()->PaperSizeAt(1)->GUnit(), QStringLiteral("in"));
    EXPECT_EQ(sizes->PaperSizes()->PaperSizeAt(1)->Width(), 21.59);
}

TEST_F(PaperSizesTest, GraphicSizesAreAddedOnce)
{
    TYClass_SystemPaperSizes* sizes = CreateSystemPaperSizes();
    Add(sizes->PaperSizes(), QStringLiteral("A4"), 21.0, 29.7);
    QuarvoPtr<TYClass_PaperSizes> graphic = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    Add(graphic.get(), QStringLiteral("A4 of the graphic"), 29.7, 21.0, true);  // the system has it
    Add(graphic.get(), QStringLiteral("A5"), 14.8, 21.0);                       // not graphic-only
    Add(graphic.get(), QStringLiteral("A3"), 29.7, 42.0, true);
    Add(graphic.get(), QStringLiteral("Board"), 60.0, 40.0, true);
    Add(graphic.get(), QStringLiteral("A3 landscape"), 42.0, 29.7, true);  // the same size as A3

    // The first entry has the ident 21000+29700, which the system list holds, and A5 is not
    // marked. A3 and Board are copied. The landscape A3 then meets the copy of A3 just added,
    // because each search runs on the growing list.
    sizes->AddGraphicToUser(graphic.get());
    EXPECT_EQ(Names(sizes->PaperSizes()), (QStringList{"A4", "A3", "Board"}));
    EXPECT_FALSE(sizes->PaperSizes()->HasGraphicOnlyPaperSize()) << "the copies are in the system list";
    EXPECT_TRUE(graphic->PaperSizeAt(2)->IsGraphicOnly()) << "the graphic's list is the caller's";

    // The same list again adds nothing.
    sizes->AddGraphicToUser(graphic.get());
    // The graphic's sizes still carry their graphic-only mark, so it is the ident check that keeps
    // the count at 3.
    EXPECT_EQ(sizes->PaperSizes()->Count(), 3);

    // A separate root object reads the file, so the check does not lean on the global list in
    // memory.
    QuarvoPtr<TYClass_SystemPaperSizes> stored = TY_Quarvo::CreateRoot<TYClass_SystemPaperSizes>();
    stored->LoadQuarvoClassFromFile(File(), true);
    EXPECT_EQ(Names(stored->PaperSizes()), (QStringList{"A4", "A3", "Board"}));

    // A list without graphic-only sizes still writes the file.
    ASSERT_TRUE(QFile::remove(File()));
    QuarvoPtr<TYClass_PaperSizes> plain = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    Add(plain.get(), QStringLiteral("A5"), 14.8, 21.0);
    sizes->AddGraphicToUser(plain.get());
    EXPECT_TRUE(QFileInfo::exists(File()));
    EXPECT_EQ(sizes->PaperSizes()->Count(), 3);
}

TEST(PaperSizesWithoutConfiguration, NothingIsWrittenBesideTheProgram)
{
    // Without a fixture the registry, the class registrations and the texts have to be set up
    // here, before the first object is created.
    ScopedClassRegistry registry;
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    TestResourceTable texts;
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    // A file name without a folder would end up in the working folder, so the test moves to an
    // empty one and checks at the end that it is still empty.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QuarvoPtr<TYClass_SystemPaperSizes> sizes = TY_Quarvo::CreateRoot<TYClass_SystemPaperSizes>();
    EXPECT_EQ(TYClass_SystemPaperSizes::PaperSizesFileName(), QString());
    // A null list skips the merge but not the save, which throws for the empty file name.
    // LoadFromSyslib returns quietly in the same state.
    EXPECT_THROW(sizes->AddGraphicToUser(nullptr), EQuarvoError);
    EXPECT_NO_THROW(sizes->LoadFromSyslib());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // The temporary folder is deleted when dir goes out of scope, and Windows does not delete a
    // folder that is a process's current one, so the test leaves it first.
    QDir::setCurrent(saved);
}

}  // namespace

TEST_F(PaperSizesTest, StandardSizesAndLookUps)
{
    QuarvoPtr<TYClass_PaperSizes> list = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    list->AddSystemPaperSizes();
    ASSERT_EQ(list->Count(), 22);
    const TYClass_PaperSize* first = list->PaperSizeAt(0);
    const TYClass_PaperSize* last = list->PaperSizeAt(21);
    EXPECT_EQ(first->Name(), QStringLiteral("A0"));
    EXPECT_EQ(first->Width(), 84.1);
    EXPECT_EQ(first->Height(), 118.9);
    EXPECT_EQ(last->Name(), QStringLiteral("4 x 6 Card"));
    EXPECT_EQ(last->Width(), 10.16);
    EXPECT_EQ(last->Height(), 15.24);
    // A0 to A10 take the indexes 0 to 10, so 11 is the first size after the A series.
    EXPECT_EQ(list->PaperSizeAt(11)->Name(), QStringLiteral("Extra"));

    // Idents below nine characters are no ident: nothing is searched.
    EXPECT_EQ(list->GetIndexByIdent(QString()), -1);
    EXPECT_EQ(list->GetIndexByIdent(QStringLiteral("5000+500")), -1);
    EXPECT_EQ(list->GetIndexByIdent(QStringLiteral("21000+29700")), 4);
    // Find takes the orientation as given.
    EXPECT_EQ(list->Find(21, 29.7), list->PaperSizeAt(4));
    EXPECT_EQ(list->Find(29.7, 21), nullptr);
}

TEST_F(PaperSizesTest, OrientationAndValidity)
{
    QuarvoPtr<TYClass_PaperSizes> list = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    TYClass_PaperSize* size = list->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
    EXPECT_FALSE(size->SetPageAlign(false)) << "already portrait";
    // The size is 21 x 29.7, so only the request for landscape swaps the sides. The ident stays
    // the same because it puts the smaller side first.
    EXPECT_TRUE(size->SetPageAlign(true));
    EXPECT_EQ(size->Width(), 29.7);
    EXPECT_EQ(size->Height(), 21);
    EXPECT_EQ(size->Ident(), QStringLiteral("21000+29700"));

    TTY_ValidInfo info;
    EXPECT_TRUE(size->CheckClassValid(info, false));
    // Each side is zero once while the other is valid, so a check of one side alone would fail;
    // the last pair covers a negative value.
    for (auto [w, h] : {std::pair{0.0, 21.0}, std::pair{21.0, 0.0}, std::pair{-1.0, 5.0}}) {
        size->SetWidth(w);
        size->SetHeight(h);
        EXPECT_FALSE(size->CheckClassValid(info, false)) << w << " x " << h;
        EXPECT_EQ(info.ErrorNumber, 8676);
        EXPECT_EQ(info.ValidMessageByErrorNumber(),
                  QStringLiteral("The height and width values must be greater than zero."));
    }
}

TEST_F(PaperSizesTest, QuickViewChoiceMarksTheGraphicsSizes)
{
    QuarvoPtr<TYClass_PaperSizes> graphic = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    graphic->AddPaperSize(QStringLiteral("my A4"), 29.7, 21);  // a standard size, landscape
    graphic->AddPaperSize(QStringLiteral("Banner"), 20, 100);  // none of the standard sizes
    QuarvoPtr<TYClass_PaperSizes> page = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    // The page size lives in a list of its own. The marks checked on it later are those set on the
    // caller's object, apart from the copy that goes into the choice.
    TYClass_PaperSize* pageSize = page->AddPaperSize(QString(), 33.3, 44.4);

    QuarvoPtr<TYClass_PaperSizes> choice = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    choice->PrepareForQVC(graphic.get(), pageSize);
    // The 22 standard sizes plus Banner and the page's own size make 24. "my A4" adds no row,
    // since its ident already belongs to the standard A4.
    ASSERT_EQ(choice->Count(), 24);
    QStringList names = Names(choice.get());
    // The list is sorted by the upper-cased name, so the check compares upper-cased text too. This
    // is text order, not number order: "A10" comes before "A2", and the two card sizes that start
    // with a digit come before "A0".
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.toUpper() < b.toUpper();
    })) << names.join(',').toStdString();

    const TYClass_PaperSize* a4 = choice->Find(21, 29.7);
    ASSERT_NE(a4, nullptr);
    EXPECT_TRUE(a4->IsInGraphic()) << "the standard row stands for the graphic's A4";
    EXPECT_FALSE(a4->IsGraphicOnly());
    const TYClass_PaperSize* banner = choice->Find(20, 100);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsGraphicOnly());
    EXPECT_TRUE(banner->IsInGraphic());
    EXPECT_EQ(choice->Find(29.7, 21), nullptr) << "no second A4";

    // The page's own size was none of them: named "Custom", user-defined, added.
    EXPECT_TRUE(pageSize->IsGraphicOnly());
    EXPECT_TRUE(pageSize->IsUserDefined());
    EXPECT_EQ(pageSize->Name(), QStringLiteral("Custom"));
    const TYClass_PaperSize* custom = choice->Find(33.3, 44.4);
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->IsGraphicOnly());

    // A page size the list holds is only marked; it is user-defined when that
    // entry is the "User-defined" one.
    choice->AddPaperSize(QStringLiteral("User-defined"), 12, 34);
    // 34 x 12 and 12 x 34 share the ident 12000+34000, so the entry is found despite the
    // orientation. Its name, not the "x" given here, makes the page size user-defined.
    TYClass_PaperSize* userPage = page->AddPaperSize(QStringLiteral("x"), 34, 12);
    const int count = choice->Count();
    choice->AddGraphicPaperSize(userPage);
    EXPECT_EQ(choice->Count(), count);
    EXPECT_TRUE(userPage->IsUserDefined());
    EXPECT_FALSE(userPage->IsGraphicOnly());
    EXPECT_TRUE(choice->Find(12, 34)->IsInGraphic());

    // Nothing happens without a list or for a size too small for an ident.
    choice->MarkInGraphic(nullptr);
    // 0.1 cm becomes 100, so the ident is "100+100" with seven characters, below the minimum of
    // nine.
    TYClass_PaperSize* tiny = page->AddPaperSize(QStringLiteral("tiny"), 0.1, 0.1);
    choice->AddGraphicPaperSize(tiny);
    EXPECT_EQ(choice->Count(), count);
    EXPECT_FALSE(tiny->IsGraphicOnly());
}
