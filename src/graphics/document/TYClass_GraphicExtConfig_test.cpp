// The extended configuration and the layout snippets: defaults, what the
// element tree shows, file names relative to the embedding document, the
// recursion checks, messages, and copies through the clipboard between
// documents in different folders.
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A stand-in for the portal configuration (518), registered only in the
// registry that writes the stream.
#define TYTestExt_PortalConfig_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Url, SetUrl, "")
// Its only value has ident 1, which lets a test read the string by number where this class is not
// registered.
class TYTestExt_PortalConfig : public TY_Quarvo {
    QUARVO_CLASS(TYTestExt_PortalConfig, TY_Quarvo)
    QUARVO_ITEMS(TYTestExt_PortalConfig)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestExt_PortalConfig)
QUARVO_ITEMS_IMPL(TYTestExt_PortalConfig)

// A document that inserts snippets, as far as the configuration asks it:
// it records which snippets it was told to take out.
#define TYTestExt_SnippetHost_ITEMS(X) X(CHILD, 1, TYClass_EmbeddedLayouts, Layouts, "")
class TYTestExt_SnippetHost : public TY_Quarvo, public IQuarvoLayoutSnippets {
    // Implementing IQuarvoLayoutSnippets as the parent of a collection is what makes the
    // collection and its entries call back here before they change.
    QUARVO_CLASS(TYTestExt_SnippetHost, TY_Quarvo)
    QUARVO_ITEMS(TYTestExt_SnippetHost)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    // The file name is recorded at the moment of the call, so the list also shows whether the
    // entry still had its old name then. The reset gives the tests a visible effect on the entry
    // itself.
    void LAYOUTSNIPPETS_RemoveLayout(TYClass_EmbeddedLayout& Snippet) override
    {
        Removed << Snippet.LayoutFileName();
        Snippet.ResetRuntimeState();
    }
    // The asterisk stands for a call that covers the whole collection, which keeps it apart from
    // the file names recorded for single entries. No entry is reset here.
    void LAYOUTSNIPPETS_RemoveLayouts() override { Removed << QStringLiteral("*"); }

public:
    QStringList Removed;
};
QUARVO_CLASS_IMPL(TYTestExt_SnippetHost)
QUARVO_ITEMS_IMPL(TYTestExt_SnippetHost)

// A document whose first single-object frame shows an object.
class TYTestExt_ObjectDocument : public TYClass_Graphic {
    // It adds no items, so it has the same properties and children as an ordinary graphic. Only
    // the answer to GetFirstLoadedObject differs, and that is null until a test fills Loaded.
    QUARVO_CLASS(TYTestExt_ObjectDocument, TYClass_Graphic)
    TYClass_LoadedQuarvoObject* GetFirstLoadedObject() const override { return Loaded.get(); }

public:
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
};
QUARVO_CLASS_IMPL(TYTestExt_ObjectDocument)

class GraphicExtConfig : public GraphicDocumentTest {
protected:
    TYClass_GraphicExtConfig* Config() const
    {
        return QuarvoCast<TYClass_GraphicExtConfig>(Doc->GraphicExtConfig());
    }
    TYClass_EmbeddedLayouts* Snippets() const { return Config()->EmbeddedLayouts(); }
    // The absolute name is stored as given and not resolved from File, so the recursion test can
    // work with paths that exist on no disk. Left out, it is set to an empty string.
    TYClass_EmbeddedLayout* AddSnippet(TYClass_EmbeddedLayouts* List, const QString& File,
                                       const QString& Absolute = QString())
    {
        TYClass_EmbeddedLayout* entry = List->AddLayout();
        entry->SetLayoutFileName(File);
        entry->SetAbsoluteFileName(Absolute);
        return entry;
    }
    // The recorder lives only for this call, so the connection is cleared before it goes out of
    // scope. The captions cover the direct children of the root, not deeper levels, and anything
    // but exactly one root also yields an empty list.
    static QStringList TreeCaptions(TY_Quarvo& Object)
    {
        RecordingTreeHandler tree;
        Object.TreeViewUI_AddRootClassTree(&tree);
        QStringList captions = tree.Roots.size() == 1 ? tree.ChildCaptions(tree.Roots[0]) : QStringList();
        Object.TreeViewUI_ClearConnection();
        return captions;
    }
};

// The IDs are pinned as numbers, so a class bound to another ID by mistake fails here even if
// writing and reading still agree with each other.
TEST_F(GraphicDocumentClassesTest, ConfigurationClassesAreBoundToTheirTableIDs)
{
    ExpectClassBindings({{519, &TYClass_GraphicExtConfig::QClass},
                         {1148, &TYClass_GraphicLayoutOverviewConfig::QClass},
                         {1177, &TYClass_EmbeddedLayoutsConfig::QClass},
                         {1176, &TYClass_EmbeddedLayouts::QClass},
                         {1175, &TYClass_EmbeddedLayout::QClass},
                         {1178, &TYClass_EmbeddedLayoutLayer::QClass}});
    EXPECT_EQ(QuarvoItemListDisagreements(), QStringList());
}

TEST_F(GraphicExtConfig, ANewEmbeddedLayoutIsActiveAddsFrameQueriesAndShowsItsLayerOnScreenAndPrinter)
{
    ASSERT_NE(Config(), nullptr) << "every document has its extended configuration";
    EXPECT_FALSE(Config()->EnablePortalFunctions());
    EXPECT_FALSE(Config()->EnableEmbeddedLayouts());
    EXPECT_EQ(Config()->GLGraphicPortalConfig(), nullptr) << "the portal's class is not registered";
    EXPECT_FALSE(Doc->GetPortalEnabled());

    TYClass_EmbeddedLayout* entry = Snippets()->AddLayout();
    EXPECT_TRUE(entry->IsActive());
    EXPECT_TRUE(entry->AddFrameQueries());
    EXPECT_FALSE(entry->ForeGround());
    EXPECT_FALSE(entry->FitToDestination());
    // ResetRuntimeState returns the number to the same -1, so a new entry and a reset one look
    // alike in this respect.
    EXPECT_EQ(entry->CurrentLayerNumber, -1);
    const TYClass_EmbeddedLayoutLayer* layer = entry->LayoutLayer();
    // Visible, screen and printer occupy the three low bits, and the quick setting is the bit
    // above them, clear by default.
    EXPECT_EQ(layer->Options(), 0b0111);
    EXPECT_TRUE(layer->LayerVisible());
    EXPECT_TRUE(layer->LayerScreen());
    EXPECT_TRUE(layer->LayerPrinter());
    EXPECT_FALSE(layer->LayerQuickSetting());
    EXPECT_EQ(layer->GetUserClassName(), QStringLiteral("Drawing layer properties"));
    EXPECT_TRUE(Snippets()->HasActiveLayouts());

    // Stored values come back as written, the defaults do not override them.
    entry->SetIsActive(false);
    entry->SetAddFrameQueries(false);
    entry->LayoutLayer()->SetLayerScreen(false);
    entry->LayoutLayer()->SetLayerQuickSetting(true);
    Config()->SetEnablePortalFunctions(true);
    // The document's answer follows the switch alone: it is true here although no portal
    // configuration exists.
    EXPECT_TRUE(Doc->GetPortalEnabled());
    // Everything changed above was set to the opposite of its default, so a load that dropped a
    // value or applied the defaults afterwards would show in the checks below.
    const auto back = Loaded(Bytes(*Doc));
    const auto* config = QuarvoCast<TYClass_GraphicExtConfig>(back->GraphicExtConfig());
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->EmbeddedLayouts()->Count(), 1);
    const TYClass_EmbeddedLayout* loaded = config->EmbeddedLayouts()->LayoutAt(0);
    EXPECT_FALSE(loaded->IsActive());
    EXPECT_FALSE(loaded->AddFrameQueries());
    // From 0b0111, clearing the screen bit (0b0010) gives 0b0101, and setting the quick setting
    // bit (0b1000) gives 0b1101.
    EXPECT_EQ(loaded->LayoutLayer()->Options(), 0b1101);
    // The collection still holds one entry, but that entry is inactive, so the answer depends on
    // the switch of the entries and not on their count.
    EXPECT_FALSE(config->EmbeddedLayouts()->HasActiveLayouts());
    EXPECT_TRUE(back->GetPortalEnabled());
}

TEST_F(GraphicExtConfig, NamesIconsHelpAndMessagesOfTheTree)
{
    // The caption falls back in steps: the name if there is one, else the layout file name, else
    // the general class name. The test fills them from the weakest to the strongest.
    TYClass_EmbeddedLayout* entry = Snippets()->AddLayout();
    EXPECT_EQ(entry->GetUserClassName(), QStringLiteral("Layout snippet"));
    entry->SetLayoutFileName(QStringLiteral("parts/head.ylo"));
    EXPECT_EQ(entry->GetUserClassName(), QStringLiteral("parts/head.ylo"));
    entry->SetName(QStringLiteral("Head"));
    EXPECT_EQ(entry->GetUserClassName(), QStringLiteral("Head"));

    EXPECT_EQ(entry->GetImageIndex(), 482);
    entry->AddMessage(QStringLiteral("A frame could not be merged."));
    EXPECT_EQ(entry->GetImageIndex(), 483);
    // The message added before is still there, so 481 instead of 483 shows that being inactive
    // takes precedence over having messages.
    entry->SetIsActive(false);
    EXPECT_EQ(entry->GetImageIndex(), 481);

    struct Row {
        TY_Quarvo* Object;
        const char* Name;
        qint32 Image;
        qint32 Help;
        quint16 Message;
    };
    // The entry's row relies on the state left above: it is named Head and is inactive, hence
    // image 481. The layer row expects message 0, unlike the other four.
    const Row rows[] = {
        {Config(), "Additional properties", 70, 8766, 292},
        {Config()->LayoutOverviewConfig(), "Options for layout overview", 444, 8772, 293},
        {Snippets(), "Layout snippets", 480, 10422, 301},
        {entry, "Head", 481, 10422, 301},
        {entry->LayoutLayer(), "Drawing layer properties", 210, 10424, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Object->GetUserClassName(), QString::fromUtf8(r.Name));
        EXPECT_EQ(r.Object->GetImageIndex(), r.Image) << r.Name;
        EXPECT_EQ(r.Object->HelpClassID(), r.Help) << r.Name;
        EXPECT_EQ(r.Object->GetClassChangeMsg(), r.Message) << r.Name;
    }

    TCollectionOptions options;
    Snippets()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, &TYClass_EmbeddedLayout::QClass);
    EXPECT_EQ(options.CollectionFrameButton,
              TCollectionFrameButtons(tcfbtn_Add | tcfbtn_Insert | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down));
    EXPECT_EQ(options.PropsMsg, 301);
    EXPECT_EQ(options.HintRes, 3256);

    // One info object serves both calls. The configuration assigns a default-constructed value, so
    // its result would be empty even if the object had been filled before.
    TY_Quarvo::TTY_ClipboardInfo info;
    Config()->GetClipboardInfo(&TYClass_GraphicExtConfig::QClass, info);
    EXPECT_EQ(info.ClipboardInfo, TY_Quarvo::TClipInsertOptions()) << "no clipboard format";
    Snippets()->GetClipboardInfo(&TYClass_EmbeddedLayout::QClass, info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_AddItems));
    EXPECT_EQ(info.ItemClassName, QStringLiteral("Layout snippet"));
    EXPECT_EQ(info.ItemsChangeMsg, 301);
}

TEST_F(GraphicExtConfig, TheOverviewFilterOffersTheFieldsOfTheFirstLoadedObject)
{
    // The object classes are added before registration runs, because this test creates object
    // types and a loaded object besides the document.
    AddQuarvoObjectsClassRegistration();
    RegisterQuarvoClasses();
    auto doc = TY_Quarvo::CreateRoot<TYTestExt_ObjectDocument>();
    TYClass_GraphicLayoutOverviewConfig* overview = doc->GraphicExtConfig()->LayoutOverviewConfig();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The old text shows that the hint is cleared even on the path that returns false and adds no
    // nodes.
    QString hint = QStringLiteral("old");
    EXPECT_FALSE(overview->BuildParameterTree(overview, 1, hint, tree.get())) << "no object loaded";
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_EQ(tree->GetItems()->NodeCount(), 0);

    // A type with general data (head table, type 1), layers (type 2) and a variable.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* head = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    head->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
    head->GetDescription()->SetTab_Type(1);
    head->GetFieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
    auto* layers = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    layers->GetDescription()->SetTab_Desc(QStringLiteral("LAY"));
    layers->GetDescription()->SetTab_Type(2);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    // The type lists both tables, so the absence of LAY from the tree later comes from the request
    // for structures of type 1 and not from a missing link between type and table.
    type->CoreTableNames()->AddString(QStringLiteral("LOC"));
    type->CoreTableNames()->AddString(QStringLiteral("LAY"));
    type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>()->SetName(
        QStringLiteral("DEPTHTXT"));
    auto object = TYClass_QuarvoObject::Empty_Create();
    // The descriptor BOH is the link to the type defined above: BuildParameterTree takes it from
    // the loaded object and looks up both the tables and the variables with it.
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOH"), *defs);
    doc->Loaded = TY_Quarvo::CreateRuntime<TYClass_LoadedQuarvoObject>(doc.get());
    // The loaded object takes over ownership here, so the local pointer must not be used
    // afterwards.
    doc->Loaded->SetLoadedObject(std::move(object));

    EXPECT_TRUE(overview->BuildParameterTree(overview, 1, hint, tree.get()));
    QStringList top;
    // Only the top level is collected. The field NAME is therefore not expected in this list, just
    // the table nodes and the variables, which are added without a parent.
    for (int i = 0; i < tree->GetItems()->NodeCount(); ++i)
        top << tree->GetItems()->Node(i)->Text();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_TRUE(top.first().contains(QStringLiteral("[LOC]"))) << qPrintable(top.join(QLatin1Char('|')));
    EXPECT_FALSE(top.join(QLatin1Char('|')).contains(QStringLiteral("[LAY]"))) << "only the head tables";
    EXPECT_TRUE(top.last().contains(QStringLiteral("%DEPTHTXT"))) << "the variables come last";
}

TEST_F(GraphicExtConfig, TheTreeShowsEachFeatureOnlyWhileItsSwitchIsOn)
{
    // The entry exists before any switch is set, so the empty list that follows is due to the
    // switch and not to an empty collection.
    AddSnippet(Snippets(), QStringLiteral("a.ylo"));
    EXPECT_EQ(TreeCaptions(*Config()), QStringList());
    Config()->SetLayoutOverviewConfiguration(true);
    EXPECT_EQ(TreeCaptions(*Config()), QStringList{QStringLiteral("Options for layout overview")});
    Config()->SetEnableEmbeddedLayouts(true);
    // The collection itself, without a node of its configuration.
    EXPECT_EQ(TreeCaptions(*Config()), (QStringList{QStringLiteral("Options for layout overview"),
                                                    QStringLiteral("Layout snippets")}));
    Config()->SetLayoutOverviewConfiguration(false);
    Config()->SetEnablePortalFunctions(true);
    // The portal switch is on at this point, but GetChild(2) gives null, so the switch alone
    // produces no node and no failure.
    EXPECT_EQ(TreeCaptions(*Config()), QStringList{QStringLiteral("Layout snippets")})
        << "the portal configuration is not there while its class is not registered";
    // The entry has no name, so its file name serves as the caption.
    EXPECT_EQ(TreeCaptions(*Snippets()), QStringList{QStringLiteral("a.ylo")});
    EXPECT_EQ(TreeCaptions(*Snippets()->LayoutAt(0)),
              QStringList{QStringLiteral("Drawing layer properties")});
    EXPECT_TRUE(TreeCaptions(*Doc).contains(QStringLiteral("Additional properties")));
}

TEST_F(GraphicExtConfig, AStoredPortalConfigurationIsKeptWholeUntilItsClassIsRegistered)
{
    // Declared outside the block because the bytes are all that passes from the registry that
    // knows the portal class to the one that does not.
    QByteArray written;
    {
        // Registrations made in this block last only as long as this object. The classes have to
        // be registered again after the block, and that second round leaves out the portal class.
        ScopedClassRegistry other;
        AddQuarvoValueListClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        // This has to come before the document is created: the configuration makes its portal
        // child while it initialises its properties, and only if the class is known by then.
        RegisterQuarvoClass<TYTestExt_PortalConfig>(TYClass_GraphicExtConfig::kPortalConfigClassID);
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        auto* config = QuarvoCast<TYClass_GraphicExtConfig>(doc->GraphicExtConfig());
        ASSERT_NE(config, nullptr);
        auto* portal = dynamic_cast<TYTestExt_PortalConfig*>(config->GLGraphicPortalConfig());
        ASSERT_NE(portal, nullptr);
        portal->SetUrl(QStringLiteral("https://portal.example/site"));
        config->SetEnablePortalFunctions(true);
        config->GraphicExtParameters()->AddString(QStringLiteral("RegressionEvents=1"));
        // The portal node is the only one expected, since the overview and snippet switches are
        // still off.
        EXPECT_TRUE(TreeCaptions(*config).size() == 1) << "shown once registered and switched on";
        written = Bytes(*doc);
    }
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    const auto kept = Loaded(written);
    const auto* config = QuarvoCast<TYClass_GraphicExtConfig>(kept->GraphicExtConfig());
    ASSERT_NE(config, nullptr);
    // The counterpart to a new configuration, where this child is null: here the stored data alone
    // brings it into being.
    ASSERT_NE(config->GLGraphicPortalConfig(), nullptr);
    // The value is read by its ident because the kept object is not a TYTestExt_PortalConfig in
    // this registry, and a cast to that class would fail.
    EXPECT_EQ(config->GLGraphicPortalConfig()->GetPVString(1), QStringLiteral("https://portal.example/site"));
    // The key was stored as RegressionEvents and is asked for in lower case, so the lookup has to
    // ignore case.
    EXPECT_EQ(config->GraphicExtParameters()->GetValue(QStringLiteral("regressionevents")),
              QStringLiteral("1"));
    // Comparing the whole stream also covers the order of the children: a kept portal
    // configuration that moved behind child 3 would change the bytes even with its content intact.
    EXPECT_EQ(Bytes(*kept), written) << "written back byte for byte";
}

TEST_F(GraphicExtConfig, FileNamesAreRelativeToTheEmbeddingDocument)
{
    TYClass_EmbeddedLayout* entry = AddSnippet(Snippets(), QStringLiteral("..\\parts\\Head.ylo"));
    // A document never saved has no base: the names stay, "\" read as "/".
    EXPECT_EQ(entry->GetAbsoluteLayoutFileName(), QStringLiteral("../parts/Head.ylo"));
    // Without a base there is nothing to be relative to, so an absolute path comes back unchanged.
    EXPECT_EQ(entry->GetRelativeLayoutFileName(QStringLiteral("/x/y.ylo")), QStringLiteral("/x/y.ylo"));

    Doc->SetClassFileName(QStringLiteral("/proj/layouts/main.ylo"));
    // The base is the folder of the document, not the file: from /proj/layouts the two dots lead
    // to /proj, and parts/Head.ylo is added there.
    EXPECT_EQ(entry->GetAbsoluteLayoutFileName(), QStringLiteral("/proj/parts/Head.ylo"));
    // GetAbsoluteLayoutFileName only returns its result, while this call stores it in
    // AbsoluteFileName, which AddSnippet had set to an empty string.
    entry->RefreshAbsoluteLayoutFileName();
    EXPECT_EQ(entry->AbsoluteFileName(), QStringLiteral("/proj/parts/Head.ylo"));
    // Going from /proj/layouts to /proj/other takes one step up and one down. A file in the
    // document's own folder, as in the next check, needs no folder part at all.
    EXPECT_EQ(entry->GetRelativeLayoutFileName(QStringLiteral("/proj/other/x.ylo")),
              QStringLiteral("../other/x.ylo"));
    EXPECT_EQ(entry->GetRelativeLayoutFileName(QStringLiteral("/proj/layouts/x.ylo")),
              QStringLiteral("x.ylo"));

    // A stored name that differs in case from the file on disk finds the file.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("parts")));
    // An empty file is enough, since only its name on disk matters. It is spelled Head.YLO, while
    // the entry asks for head.ylo with a backslash.
    QFile file(dir.filePath(QStringLiteral("parts/Head.YLO")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Doc->SetClassFileName(dir.filePath(QStringLiteral("main.ylo")));
    entry->SetLayoutFileName(QStringLiteral("parts\\head.ylo"));
    // The result takes the spelling found on disk, so both the separator and the case differ from
    // the stored name.
    EXPECT_EQ(entry->GetAbsoluteLayoutFileName(), dir.filePath(QStringLiteral("parts/Head.YLO")));
    entry->SetLayoutFileName(QStringLiteral("parts/missing.ylo"));
    EXPECT_EQ(entry->GetAbsoluteLayoutFileName(), dir.filePath(QStringLiteral("parts/missing.ylo")))
        << "a file found under no case keeps its resolved name";
}

TEST_F(GraphicExtConfig, ASnippetEmbeddingTheDocumentOrAnInsertedFileIsRefused)
{
    Doc->SetClassFileName(QStringLiteral("/d/Main.ylo"));
    TYClass_EmbeddedLayout* a = AddSnippet(Snippets(), QStringLiteral("a.ylo"), QStringLiteral("/l/a.ylo"));
    // A second entry for the same file is set up on purpose: it shows that naming a file twice at
    // the top level does not count as recursion.
    AddSnippet(Snippets(), QStringLiteral("a.ylo"), QStringLiteral("/l/a.ylo"));
    // As the insertion fills them: a embeds b, b embeds c.
    TYClass_EmbeddedLayout* b =
        AddSnippet(a->ChildLayouts(), QStringLiteral("b.ylo"), QStringLiteral("/l/b.ylo"));
    AddSnippet(b->ChildLayouts(), QStringLiteral("C.ylo"), QStringLiteral("/l/C.ylo"));

    struct Case {
        const char* Name;
        bool HasLayoutName;
        bool DependingOn;
    };
    // HasLayoutName looks at the document's own file and at what the entries embed, but not at the
    // files the entries name themselves. DependingOn starts from one entry and does count that
    // entry's own file. This is why /l/a.ylo gives false for the first and true for the second,
    // and the document's file the reverse.
    const Case cases[] = {
        {"/d/main.YLO", true, false},  // the document itself
        {"/l/b.ylo", true, true},      // embedded by a snippet already inserted
        {"/L/c.ylo", true, true},      // at any depth, case ignored
        {"/l/a.ylo", false, true},     // named directly by two entries: both allowed
        {"/l/x.ylo", false, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        EXPECT_EQ(Snippets()->HasLayoutName(name), c.HasLayoutName) << c.Name;
        EXPECT_EQ(a->DependingOn(name), c.DependingOn) << c.Name;
    }
    // The match is two levels down, from a through b to C.ylo, and differs in case.
    EXPECT_TRUE(a->HasChildLayoutName(QStringLiteral("/l/c.ylo")));
    EXPECT_FALSE(b->HasChildLayoutName(QStringLiteral("/l/b.ylo"))) << "its own file is no child";

    // The run-time state goes with a copy and is dropped by a reset.
    a->CurrentLayerNumber = 7;
    const auto copy = a->CreateCopy();
    const auto* copied = QuarvoCast<TYClass_EmbeddedLayout>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->CurrentLayerNumber, 7);
    EXPECT_TRUE(copied->HasChildLayoutName(QStringLiteral("/l/c.ylo")));
    // The entry b belongs to the children of a, which this call empties, so b must not be used
    // from here on.
    a->ResetRuntimeState();
    EXPECT_EQ(a->CurrentLayerNumber, -1);
    EXPECT_EQ(a->ChildLayouts()->Count(), 0);
    EXPECT_TRUE(copied->HasChildLayoutName(QStringLiteral("/l/c.ylo"))) << "the copy has children of its own";
}

// Messages are joined by line breaks with none at the end, so the expected strings show exactly
// where a separator is added.
TEST_F(GraphicExtConfig, MessagesCollectOneLineEachAndTheSummaryAddsTheChildren)
{
    TYClass_EmbeddedLayout* a = Snippets()->AddLayout();
    a->AddMessage(QStringLiteral("first"));
    a->AddMessage(QStringLiteral("second"));
    EXPECT_EQ(a->Message(), QStringLiteral("first\nsecond"));
    AddSnippet(a->ChildLayouts(), QStringLiteral("b.ylo"))->AddMessage(QStringLiteral("from b"));
    // This child has no message, which checks that the summary skips it instead of adding an empty
    // line between the texts of b and d.
    AddSnippet(a->ChildLayouts(), QStringLiteral("c.ylo"));
    AddSnippet(a->ChildLayouts(), QStringLiteral("d.ylo"))->AddMessage(QStringLiteral("from d"));
    // The summary is written into the entry's own Message: its two lines stay in front and the
    // children's follow in the order of the collection.
    a->BuildSummaryMessage();
    EXPECT_EQ(a->Message(), QStringLiteral("first\nsecond\nfrom b\nfrom d"));

    TYClass_EmbeddedLayout* quiet = Snippets()->AddLayout();
    AddSnippet(quiet->ChildLayouts(), QStringLiteral("e.ylo"))->AddMessage(QStringLiteral("from e"));
    quiet->BuildSummaryMessage();
    EXPECT_EQ(quiet->Message(), QStringLiteral("from e")) << "no empty first line";
}

TEST_F(GraphicExtConfig, APastedSnippetKeepsPointingAtItsFileFromAnotherFolder)
{
    Doc->SetClassFileName(QStringLiteral("/proj/a/main.ylo"));
    TYClass_EmbeddedLayout* source = AddSnippet(Snippets(), QStringLiteral("parts/head.ylo"));
    source->SetName(QStringLiteral("Head"));
    // Copying resolves the file name against the source document first. The relative name alone
    // would mean another file once it is pasted into a document in a different folder.
    source->CopyToClipboard();
    EXPECT_EQ(source->AbsoluteFileName(), QStringLiteral("/proj/a/parts/head.ylo"))
        << "refreshed by the copy";

    auto other = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    other->SetClassFileName(QStringLiteral("/proj/b/deep/other.ylo"));
    auto* target =
        QuarvoCast<TYClass_GraphicExtConfig>(other->GraphicExtConfig())->EmbeddedLayouts()->AddLayout();
    // A name is set beforehand so that the paste has something to replace.
    target->SetLayoutFileName(QStringLiteral("old.ylo"));
    QuarvoPtr<TY_Quarvo> pasted = TY_Quarvo::PasteClipboardObject();
    ASSERT_NE(pasted, nullptr);
    TY_Quarvo::TTY_ClipboardInfo info;
    // The target is asked with the class of the clipboard object, and pasting over the entry is
    // offered because both are of the same class.
    target->GetClipboardInfo(&pasted->ClassType(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_PasteClass));
    target->ExecutePasteFromClipboard(pasted.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(target->Name(), QStringLiteral("Head"));
    // The name is rebuilt from the absolute one: from /proj/b/deep two steps up lead to /proj,
    // then down to a/parts/head.ylo. Resolving it again, as the next check does, gives the
    // original file.
    EXPECT_EQ(target->LayoutFileName(), QStringLiteral("../../a/parts/head.ylo"));
    EXPECT_EQ(target->GetAbsoluteLayoutFileName(), QStringLiteral("/proj/a/parts/head.ylo"));

    // Something else pasted over an entry changes nothing.
    auto strings = TY_Quarvo::CreateRoot<TYClass_StringList>();
    // The string list is handed over directly, without asking GetClipboardInfo, so the entry
    // itself has to recognise a foreign class and leave its values alone.
    target->ExecutePasteFromClipboard(strings.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(target->Name(), QStringLiteral("Head"));
}

TEST_F(GraphicExtConfig, PastingAndDeletingSnippetsTakesTheirElementsOutFirst)
{
    Doc->SetClassFileName(QStringLiteral("/proj/a/main.ylo"));
    AddSnippet(Snippets(), QStringLiteral("one.ylo"));
    AddSnippet(Snippets(), QStringLiteral("sub/two.ylo"));
    // Copying the collection refreshes the absolute name of its entries, just as copying a single
    // entry does for itself.
    Snippets()->CopyToClipboard();
    EXPECT_EQ(Snippets()->LayoutAt(1)->AbsoluteFileName(), QStringLiteral("/proj/a/sub/two.ylo"));

    auto host = TY_Quarvo::CreateRoot<TYTestExt_SnippetHost>();
    // The host is no document: its entries keep their names as they come.
    AddSnippet(host->Layouts(), QStringLiteral("/keep/three.ylo"));
    // A value other than -1 is needed so that the reset made by the host can be seen later.
    host->Layouts()->LayoutAt(0)->CurrentLayerNumber = 9;
    QuarvoPtr<TY_Quarvo> pasted = TY_Quarvo::PasteClipboardObject();
    ASSERT_NE(pasted, nullptr);
    host->Layouts()->ExecutePasteFromClipboard(pasted.get(), TY_Quarvo::tclpo_AddItems);
    // Adding items makes one call for the whole collection and none for single entries, although
    // the existing entry stays in the list.
    EXPECT_EQ(host->Removed, QStringList{QStringLiteral("*")});
    ASSERT_EQ(host->Layouts()->Count(), 3);
    // The pasted entries follow the existing one, so sub/two.ylo is at index 2. With no document
    // to be relative to, it takes the absolute name stored when it was copied.
    EXPECT_EQ(host->Layouts()->LayoutAt(2)->LayoutFileName(), QStringLiteral("/proj/a/sub/two.ylo"));

    bool removed = false;
    TYClass_EmbeddedLayout* first = host->Layouts()->LayoutAt(0);
    // The hook is called directly and nothing is deleted, so the entry can still be read below and
    // the indexes of the others do not shift.
    host->Layouts()->BeforeDeleteCollectionItem(first, removed);
    EXPECT_EQ(host->Removed, (QStringList{QStringLiteral("*"), QStringLiteral("/keep/three.ylo")}));
    EXPECT_EQ(first->CurrentLayerNumber, -1);

    // Pasting one entry over another lets the host take out the old one.
    TYClass_EmbeddedLayout* second = host->Layouts()->LayoutAt(1);
    second->ExecutePasteFromClipboard(host->Layouts()->LayoutAt(2), TY_Quarvo::tclpo_PasteClass);
    // The host recorded the old name, so it was called before the new values were copied in.
    // Called later, it would have seen /proj/a/sub/two.ylo.
    EXPECT_EQ(host->Removed.last(), QStringLiteral("/proj/a/one.ylo"));
    EXPECT_EQ(second->LayoutFileName(), QStringLiteral("/proj/a/sub/two.ylo"));

    // Into a document in another folder the names become relative to it.
    auto other = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    other->SetClassFileName(QStringLiteral("/proj/b/other.ylo"));
    auto* list = QuarvoCast<TYClass_GraphicExtConfig>(other->GraphicExtConfig())->EmbeddedLayouts();
    // The same clipboard object is pasted a second time, so the first paste must have copied from
    // it without taking its entries or changing their names.
    list->ExecutePasteFromClipboard(pasted.get(), TY_Quarvo::tclpo_ReplaceItems);
    ASSERT_EQ(list->Count(), 2);
    // The document's folder is /proj/b, so one step up leads to /proj and the rest of the path
    // goes down into a.
    EXPECT_EQ(list->LayoutAt(0)->LayoutFileName(), QStringLiteral("../a/one.ylo"));
    EXPECT_EQ(list->LayoutAt(1)->LayoutFileName(), QStringLiteral("../a/sub/two.ylo"));
}

}  // namespace
