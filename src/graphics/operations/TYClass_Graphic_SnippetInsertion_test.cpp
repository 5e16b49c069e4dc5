// Layout snippets: the elements of other layout files inserted into a
// layout after its load, on a layer of their own, and taken out again. The
// layouts are written into a temporary folder by the test.
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/frames/testsupport/FramesTestClasses.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Builds host and snippet layouts in code, saves them, and checks which elements, layers, queries
// and messages an insertion leaves in the host. Two paths lead to it: Opened loads a saved host
// and calculates it, while other tests call GraphicOperations on a document in memory. An element
// is told by its X alone, so rectangles that meet in one layout need different X values. The order
// Xs returns is checked too, because it shows what lies behind and what in front. Each test gets a
// new fixture and so a new folder, which is why names such as sheet.YLO can recur.
class Snippets : public ::testing::Test {
protected:
    // Runs after the members are constructed, so Registry already exists when the classes are
    // registered, and before a test body creates its first document.
    Snippets() { RegisterFramesTestClasses({&AddQuarvoGraphicsOperationsClassRegistration}); }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    static QuarvoPtr<TYClass_Graphic> NewLayout()
    {
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetIsLayout(true);
        return doc;
    }
    // A rectangle at (X, 0); its X tells it in the checks.
    static TYTest_RectElement* AddRect(TY_Quarvo* List, qint32 X)
    {
        auto* r = List->AddClassToCollection<TYTest_RectElement>();
        r->SetElementPosition(X, 0, 10, 10);
        return r;
    }
    // Entries keep the order of the calls, and the tests use that order as the index for
    // LayoutAt(i). The file name is stored as given: a bare name is looked for beside the host's
    // file, so a host that was never saved needs a full path.
    static TYClass_EmbeddedLayout* AddSnippet(TYClass_Graphic& Doc, const QString& File,
                                              bool ForeGround = false)
    {
        auto* ext = Doc.GraphicExtConfig();
        ext->SetEnableEmbeddedLayouts(true);
        TYClass_EmbeddedLayout* snippet = ext->EmbeddedLayouts()->AddLayout();
        snippet->SetLayoutFileName(File);
        snippet->SetForeGround(ForeGround);
        return snippet;
    }
    void Save(TYClass_Graphic& Doc, const QString& Name) { Doc.SaveToFile(Path(Name)); }
    // The layout of that file loaded and calculated, as a window opens it.
    static QuarvoPtr<TYClass_Graphic> Opened(const QString& File)
    {
        auto doc = NewLayout();
        doc->LoadFromFileExt(File);
        // Loading alone brings in no snippet elements; they come with this calculation. A test
        // that wants to see only what a file itself holds calls LoadFromFileExt without it.
        doc->CALC_Initialization();
        return doc;
    }
    // The X of every top-level element (of every child for a group's list).
    static std::vector<qint32> Xs(const TY_Quarvo& List)
    {
        std::vector<qint32> xs;
        for (int i = 0; i < List.Count(); ++i)
            if (auto* e = dynamic_cast<TYClass_GraphicElementar*>(List.At(i)))
                xs.push_back(e->GetBasic()->XPos());
        return xs;
    }
    static int SnippetLayers(const TYClass_Graphic& Doc)
    {
        // Counts by the flag on the layers and not by the entries, so a layer left behind by a
        // removed or refused snippet shows up as well.
        const TYClass_Layers* layers = Doc.GraphicLayers()->Layers();
        int n = 0;
        for (int i = 0; i < layers->Count(); ++i)
            if (layers->LayerAt(i)->EmbeddedLayoutLayer()) ++n;
        return n;
    }
    // A snippet file of two rectangles at 100 and 200.
    void WriteTwoRects(const QString& Name)
    {
        auto s = NewLayout();
        AddRect(s->GraphicObjects(), 100);
        AddRect(s->GraphicObjects(), 200);
        Save(*s, Name);
    }

    // Members are destroyed in reverse order: Dir goes first and deletes its files, Registry goes
    // last.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QTemporaryDir Dir;
};

TEST_F(Snippets, TheElementsComeBehindOrInFrontOnALayerOfTheirOwn)
{
    WriteTwoRects(QStringLiteral("title.YLO"));
    // The second pass overwrites sheet.YLO and saved.YLO of the first, so neither pass sees the
    // other's entry.
    for (bool foreGround : {false, true}) {
        SCOPED_TRACE(foreGround ? "in front" : "behind");
        auto d = NewLayout();
        AddRect(d->GraphicObjects(), 1);
        TYClass_EmbeddedLayout* entry = AddSnippet(*d, QStringLiteral("title.YLO"), foreGround);
        // Set on the entry before saving, so the option has to survive the file and reach the
        // layer made at insertion. There it appears reversed: LayerPrinter false becomes NoPrinter
        // true. NoScreen, checked below, shows that the untouched option stays as it was.
        entry->LayoutLayer()->SetLayerPrinter(false);
        Save(*d, QStringLiteral("sheet.YLO"));
        auto opened = Opened(Path(QStringLiteral("sheet.YLO")));
        // The start of the list lies behind, its end in front. The snippet's 100 and 200 keep
        // their own order in both cases and go as a block before or after the layout's 1.
        EXPECT_EQ(Xs(*opened->GraphicObjects()),
                  foreGround ? std::vector<qint32>({1, 100, 200}) : std::vector<qint32>({100, 200, 1}));
        const TYClass_EmbeddedLayout* snippet = opened->EmbeddedLayouts()->LayoutAt(0);
        // -1 stands for an entry without a layer. The assertion ends the test here, before that
        // number is used for the lookup.
        ASSERT_NE(snippet->CurrentLayerNumber, -1);
        const TYClass_Layer* layer = opened->GraphicLayers()->Layers()->ByNumber(snippet->CurrentLayerNumber);
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->EmbeddedLayoutLayer());
        EXPECT_TRUE(layer->NoPrinter());
        EXPECT_FALSE(layer->NoScreen());
        EXPECT_TRUE(snippet->Message().isEmpty()) << snippet->Message().toStdString();
        EXPECT_FALSE(opened->IsBadGraph);
        // The snippet's elements are never written into the layout's file.
        opened->SaveToFile(Path(QStringLiteral("saved.YLO")));
        // Loaded without CALC_Initialization on purpose: a calculation would insert the snippet
        // again and hide whether its elements had been written to the file.
        auto plain = NewLayout();
        plain->LoadFromFileExt(Path(QStringLiteral("saved.YLO")));
        EXPECT_EQ(Xs(*plain->GraphicObjects()), std::vector<qint32>({1}));
        EXPECT_EQ(SnippetLayers(*plain), 0);
    }
}

TEST_F(Snippets, TheLayoutsFrameTakesOverTheSnippetsFrameAndItsQueries)
{
    auto s = NewLayout();
    auto* sframe = s->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    // Overlaps the layout's frame only in part: this one spans 500 to 1500 in both directions, the
    // other 0 to 1000. The merged frame must therefore span 0 to 1500.
    sframe->SetElementPosition(500, 500, 1000, 1000);
    AddRect(sframe->GroupObjects(), 600);
    sframe->DATA_FrameQueries()->AddQuery()->SetQueryName(QStringLiteral("Legend"));
    sframe->DATA_FrameQueries()->AddQuery()->SetQueryName(QStringLiteral("Title"));
    AddRect(s->GraphicObjects(), 100);
    Save(*s, QStringLiteral("legend.YLO"));

    auto d = NewLayout();
    auto* frame = d->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    frame->SetElementPosition(0, 0, 1000, 1000);
    AddRect(frame->GroupObjects(), 10);
    frame->DATA_FrameQueries()->AddQuery()->SetQueryName(QStringLiteral("Own"));
    // A full path, because this document is never saved and has no folder in which a bare name
    // could be found.
    TYClass_EmbeddedLayout* entry = AddSnippet(*d, Path(QStringLiteral("legend.YLO")));
    GraphicOperations(*d).LAYOUTSNIPPETS_InsertLayouts();

    // The snippet brings a frame and a rectangle, but only the rectangle at 100 joins the top
    // level, behind the layout's frame. The snippet's frame is merged into the existing one, which
    // stays the same object.
    ASSERT_EQ(d->GraphicObjects()->Count(), 2);
    EXPECT_EQ(d->GraphicObjects()->At(1), frame) << "the snippet's frame is gone";
    const TYClass_GraphicBasic* b = frame->GetBasic();
    EXPECT_EQ((std::vector<qint32>{b->XPos(), b->YPos(), b->XWide(), b->YWide()}),
              (std::vector<qint32>{0, 0, 1500, 1500}));
    // The snippet frame's child keeps its absolute X of 600 and goes behind the layout's own child
    // at 10.
    EXPECT_EQ(Xs(*frame->GroupObjects()), std::vector<qint32>({600, 10}));
    TYClass_YQSingleQueries* queries = frame->DATA_FrameQueries();
    ASSERT_EQ(queries->Count(), 3);
    // Index 0 is the layout's own query, 1 and 2 are the added ones. An added query carries the
    // layer number of its snippet, which tells it from the layout's own.
    EXPECT_EQ(queries->QueryAt(1)->EmbeddedLayoutLayer, entry->CurrentLayerNumber);

    // Removing the snippet takes exactly what it added.
    d->LAYOUTSNIPPETS_RemoveLayout(*entry);
    EXPECT_EQ(entry->CurrentLayerNumber, -1);
    // The 0 is the X of the layout's frame, which stays; the rectangle at 100 has gone.
    EXPECT_EQ(Xs(*d->GraphicObjects()), std::vector<qint32>({0}));
    EXPECT_EQ(Xs(*frame->GroupObjects()), std::vector<qint32>({10}));
    ASSERT_EQ(queries->Count(), 1);
    EXPECT_EQ(queries->QueryAt(0)->QueryName(), QStringLiteral("Own"));
    EXPECT_EQ(SnippetLayers(*d), 0);

    // Without the switch the queries stay with the layout's own.
    entry->SetAddFrameQueries(false);
    GraphicOperations(*d).LAYOUTSNIPPETS_InsertLayouts();
    EXPECT_EQ(queries->Count(), 1);
    EXPECT_EQ(Xs(*frame->GroupObjects()), std::vector<qint32>({600, 10}));
}

TEST_F(Snippets, ALayoutIsNeverEmbeddedInItself)
{
    // Directly: the sheet names its own file.
    auto d = NewLayout();
    AddRect(d->GraphicObjects(), 1);
    // The name leads back to the sheet only because the sheet is saved under it in the same
    // folder.
    AddSnippet(*d, QStringLiteral("self.YLO"));
    Save(*d, QStringLiteral("self.YLO"));
    auto opened = Opened(Path(QStringLiteral("self.YLO")));
    EXPECT_EQ(Xs(*opened->GraphicObjects()), std::vector<qint32>({1}));
    EXPECT_EQ(SnippetLayers(*opened), 0);
    const QString message = opened->EmbeddedLayouts()->LayoutAt(0)->Message();
    EXPECT_TRUE(message.contains(QStringLiteral("already directly or indirectly integrated")))
        << message.toStdString();
    // The entry holds the bare name, but the message quotes the full path it was resolved to.
    EXPECT_TRUE(message.contains(QLatin1Char('"') + Path(QStringLiteral("self.YLO")) + QLatin1Char('"')));

    // Through another snippet: a includes b, b includes a; b's elements come,
    // a's own are not inserted a second time.
    auto a = NewLayout();
    AddRect(a->GraphicObjects(), 1);
    AddSnippet(*a, QStringLiteral("b.YLO"));
    Save(*a, QStringLiteral("a.YLO"));
    auto b = NewLayout();
    AddRect(b->GraphicObjects(), 100);
    AddSnippet(*b, QStringLiteral("a.YLO"));
    Save(*b, QStringLiteral("b.YLO"));
    auto loadedA = Opened(Path(QStringLiteral("a.YLO")));
    // b's 100 lies behind a's 1. A second 1 would mean that a had come back in through b.
    EXPECT_EQ(Xs(*loadedA->GraphicObjects()), std::vector<qint32>({100, 1}));
    EXPECT_EQ(SnippetLayers(*loadedA), 1);
    // The refusal happens one level down, at b's entry for a, yet its message has to arrive at the
    // opened layout's own entry for b.
    EXPECT_TRUE(
        loadedA->EmbeddedLayouts()->LayoutAt(0)->Message().contains(QStringLiteral("already directly")));

    // A cycle below the layout (c includes d, d includes c) ends as well.
    auto top = NewLayout();
    // top has no elements of its own, so the result consists of snippet elements only. d is
    // inserted into c before c's elements reach top, hence 400 behind 300; d's entry for c is
    // refused.
    AddSnippet(*top, QStringLiteral("c.YLO"));
    Save(*top, QStringLiteral("top.YLO"));
    auto c = NewLayout();
    AddRect(c->GraphicObjects(), 300);
    AddSnippet(*c, QStringLiteral("d.YLO"));
    Save(*c, QStringLiteral("c.YLO"));
    auto dd = NewLayout();
    AddRect(dd->GraphicObjects(), 400);
    AddSnippet(*dd, QStringLiteral("c.YLO"));
    Save(*dd, QStringLiteral("d.YLO"));
    auto loadedTop = Opened(Path(QStringLiteral("top.YLO")));
    EXPECT_EQ(Xs(*loadedTop->GraphicObjects()), std::vector<qint32>({400, 300}));
}

TEST_F(Snippets, ALinkToItsOwnFolderIsNoNewFileAndTheNestingIsBounded)
{
    // "loop" names the folder itself: "loop/a.YLO", "loop/loop/a.YLO", ...
    // are new names of a.YLO at every level. Compared as names, one such
    // snippet inserted the layout into itself again and again, and two made
    // the loads grow without end.
    ASSERT_TRUE(QFile::link(Dir.path(), Path(QStringLiteral("loop"))));
    auto a = NewLayout();
    AddRect(a->GraphicObjects(), 1);
    AddSnippet(*a, QStringLiteral("loop/b.YLO"));
    AddSnippet(*a, QStringLiteral("loop/a.YLO"));
    Save(*a, QStringLiteral("a.YLO"));
    auto b = NewLayout();
    AddRect(b->GraphicObjects(), 100);
    AddSnippet(*b, QStringLiteral("loop/a.YLO"));
    AddSnippet(*b, QStringLiteral("loop/b.YLO"));
    Save(*b, QStringLiteral("b.YLO"));
    auto opened = Opened(Path(QStringLiteral("a.YLO")));
    // Only loop/b.YLO adds something. Both entries inside b and the layout's second entry lead to
    // files already in use, so one 100 and one snippet layer remain.
    EXPECT_EQ(Xs(*opened->GraphicObjects()), std::vector<qint32>({100, 1}));
    EXPECT_EQ(SnippetLayers(*opened), 1);
    const QString message = opened->EmbeddedLayouts()->LayoutAt(1)->Message();
    EXPECT_TRUE(message.contains(QStringLiteral("already directly or indirectly integrated")))
        << message.toStdString();

    // A chain of distinct files goes eight snippets deep below the layout
    // and no further.
    constexpr int kChain = 11;
    for (int i = 0; i < kChain; ++i) {
        auto link = NewLayout();
        AddRect(link->GraphicObjects(), 1000 + i);
        // The last file names no further snippet; otherwise the chain would end in a missing file.
        if (i + 1 < kChain) AddSnippet(*link, QStringLiteral("c%1.YLO").arg(i + 1));
        Save(*link, QStringLiteral("c%1.YLO").arg(i));
    }
    auto chain = Opened(Path(QStringLiteral("c0.YLO")));
    // Nine elements: 1000 of the layout itself and 1001 to 1008 of the eight snippets. Each level
    // lies behind the one that includes it, so the deepest comes first.
    EXPECT_EQ(Xs(*chain->GraphicObjects()),
              std::vector<qint32>({1008, 1007, 1006, 1005, 1004, 1003, 1002, 1001, 1000}));
}

TEST_F(Snippets, ASnippetNamingADeviceOrAFifoBecomesAMessageWithoutWaiting)
{
    const QString fifo = Path(QStringLiteral("fifo.YLO"));
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here;
    // /dev/zero never reaches an end. A loader that simply read either one would hang this test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto d = NewLayout();
    AddRect(d->GraphicObjects(), 1);
    AddSnippet(*d, QStringLiteral("/dev/zero"));
    AddSnippet(*d, QStringLiteral("fifo.YLO"));
    Save(*d, QStringLiteral("sheet.YLO"));
    auto opened = Opened(Path(QStringLiteral("sheet.YLO")));
    EXPECT_EQ(Xs(*opened->GraphicObjects()), std::vector<qint32>({1}));
    for (int i : {0, 1}) {
        const QString message = opened->EmbeddedLayouts()->LayoutAt(i)->Message();
        SCOPED_TRACE(message.toStdString());
        // The device was given as a full path and appears unchanged, the FIFO as a bare name that
        // the message shows resolved.
        EXPECT_TRUE(message.contains(i == 0 ? QStringLiteral("/dev/zero") : fifo));
        EXPECT_TRUE(message.contains(QStringLiteral("not a regular file")));
    }
}

TEST_F(Snippets, ASnippetThatCannotBeLoadedBecomesAMessageAndTheOthersCome)
{
    WriteTwoRects(QStringLiteral("title.YLO"));
    QFile broken(Path(QStringLiteral("broken.YLO")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no layout");
    // Closing writes out the buffered bytes; the loader must find the broken content and not an
    // empty file.
    broken.close();
    auto d = NewLayout();
    AddRect(d->GraphicObjects(), 1);
    AddSnippet(*d, QStringLiteral("missing.YLO"));
    AddSnippet(*d, QStringLiteral("broken.YLO"));
    // The good entry comes last on purpose: its elements appear only if the two failures before it
    // do not stop the insertion.
    AddSnippet(*d, QStringLiteral("title.YLO"));
    Save(*d, QStringLiteral("sheet.YLO"));
    auto opened = Opened(Path(QStringLiteral("sheet.YLO")));
    EXPECT_EQ(Xs(*opened->GraphicObjects()), std::vector<qint32>({100, 200, 1}));
    for (int i : {0, 1}) {
        const QString message = opened->EmbeddedLayouts()->LayoutAt(i)->Message();
        SCOPED_TRACE(message.toStdString());
        // The prefix names the layout that holds the entry, not the snippet file that failed.
        EXPECT_TRUE(message.startsWith(QStringLiteral("Error message from: \"") +
                                       Path(QStringLiteral("sheet.YLO")) + QStringLiteral("\":\n")));
        EXPECT_EQ(opened->EmbeddedLayouts()->LayoutAt(i)->CurrentLayerNumber, -1);
    }
    EXPECT_EQ(SnippetLayers(*opened), 1);
}

TEST_F(Snippets, RefreshingAndSavedFilesKeepOneLayerPerSnippet)
{
    WriteTwoRects(QStringLiteral("title.YLO"));
    auto legend = NewLayout();
    AddRect(legend->GraphicObjects(), 500);
    Save(*legend, QStringLiteral("legend.YLO"));
    auto d = NewLayout();
    AddRect(d->GraphicObjects(), 1);
    TYClass_EmbeddedLayout* title = AddSnippet(*d, QStringLiteral("title.YLO"));
    TYClass_EmbeddedLayout* second = AddSnippet(*d, QStringLiteral("legend.YLO"));
    Save(*d, QStringLiteral("sheet.YLO"));
    GraphicOperations(*d).LAYOUTSNIPPETS_RefreshLayouts();
    // The second refresh must replace what the first inserted. If it added instead, there would be
    // four layers and every snippet element twice.
    GraphicOperations(*d).LAYOUTSNIPPETS_RefreshLayouts();
    EXPECT_EQ(SnippetLayers(*d), 2);
    // Each snippet goes behind everything already there, so the later entry's 500 comes before the
    // first entry's 100 and 200.
    EXPECT_EQ(Xs(*d->GraphicObjects()), std::vector<qint32>({500, 100, 200, 1}));

    // A saved file: with an inactive first entry nothing is inserted anew,
    // even for the later entry that depends on it.
    const qint32 layerBefore = second->CurrentLayerNumber;
    title->SetIsActive(false);
    legend->GraphicObjects()->FreeAll();
    AddRect(legend->GraphicObjects(), 700);
    Save(*legend, QStringLiteral("legend.YLO"));
    GraphicOperations(*d).LAYOUTSNIPPETS_CheckChanges(Path(QStringLiteral("legend.YLO")), true);
    EXPECT_EQ(second->CurrentLayerNumber, layerBefore);
    EXPECT_EQ(Xs(*d->GraphicObjects()), std::vector<qint32>({500, 100, 200, 1}));
    // Active, the entry that depends on the file takes its new content.
    title->SetIsActive(true);
    GraphicOperations(*d).LAYOUTSNIPPETS_CheckChanges(Path(QStringLiteral("legend.YLO")), true);
    // Only the content changes: 700 takes the place of 500 behind the title's elements, and the
    // number of layers stays at two.
    EXPECT_EQ(Xs(*d->GraphicObjects()), std::vector<qint32>({700, 100, 200, 1}));
    EXPECT_EQ(SnippetLayers(*d), 2);

    // The layer's options go back into the entry.
    TYClass_Layer* layer = d->GraphicLayers()->Layers()->ByNumber(title->CurrentLayerNumber);
    ASSERT_NE(layer, nullptr);
    // Changes the layer alone; the entry learns of it through LAYOUTSNIPPETS_LayerOptionChanged
    // below. NoScreen true arrives there as LayerScreen false, and the other entry must keep its
    // value.
    layer->SetNoScreen(true);
    layer->SetVisible(false);
    GraphicOperations(*d).LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    EXPECT_FALSE(title->LayoutLayer()->LayerScreen());
    EXPECT_FALSE(title->LayoutLayer()->LayerVisible());
    EXPECT_TRUE(second->LayoutLayer()->LayerScreen());

    // An entry that goes (as the views delete it) takes its elements with it.
    bool removed = false;
    // Has to run before the entry is freed, since the entry's layer number is what leads to its
    // elements. The pointer second is not used after the next line.
    d->EmbeddedLayouts()->BeforeDeleteCollectionItem(second, removed);
    d->EmbeddedLayouts()->FreeCollectionItem(second);
    EXPECT_EQ(Xs(*d->GraphicObjects()), std::vector<qint32>({100, 200, 1}));
    EXPECT_EQ(SnippetLayers(*d), 1);
}

}  // namespace
