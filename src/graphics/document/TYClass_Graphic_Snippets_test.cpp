// The save of a document with layout snippets: the elements, layers and
// frame queries the snippets inserted stay out of the stream and in the
// document.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "model/queries/object/TYClass_YQQueries.h"

namespace {

// The extended configuration as far as the save reads it, for a registry
// without the configuration classes (their idents are the stored ones).
#define TYTestExt_EmbeddedLayout_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, LayoutFileName, SetLayoutFileName, "LayoutFileName")              \
    X(VALUE, 2, TY_PropertyByte, Boolean, IsActive, SetIsActive, "IsActive")
// Four small classes nest here as configuration, snippets configuration, list and entry, so that a
// test can switch snippets on in a document and save it. The fixture registers them when ident 519
// is free and builds a document with its own and inserted parts side by side. The tests then save
// it, load the bytes into a second document and check both: the loaded one for what was left out,
// the first one for being unchanged.
class TYTestExt_EmbeddedLayout : public TY_Quarvo {
    QUARVO_CLASS(TYTestExt_EmbeddedLayout, TY_Quarvo)
    QUARVO_ITEMS(TYTestExt_EmbeddedLayout)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
#define TYTestExt_EmbeddedLayouts_ITEMS(X) X(COLLECTION, TYTestExt_EmbeddedLayout, "")
class TYTestExt_EmbeddedLayouts : public TY_Quarvo {
    QUARVO_CLASS(TYTestExt_EmbeddedLayouts, TY_Quarvo)
    QUARVO_ITEMS(TYTestExt_EmbeddedLayouts)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
#define TYTestExt_EmbeddedLayoutsConfig_ITEMS(X)                                                             \
    X(CHILD, 1, TYTestExt_EmbeddedLayouts, EmbeddedLayouts, "EmbeddedLayouts")
class TYTestExt_EmbeddedLayoutsConfig : public TY_Quarvo {
    QUARVO_CLASS(TYTestExt_EmbeddedLayoutsConfig, TY_Quarvo)
    QUARVO_ITEMS(TYTestExt_EmbeddedLayoutsConfig)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
// Idents 6 and 7 are the numbers EnableSnippets uses to reach the switch and the child, so they
// must change together.
#define TYTestExt_GraphicExtConfig_ITEMS(X)                                                                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, EnableEmbeddedLayouts, SetEnableEmbeddedLayouts,                   \
      "EnableEmbeddedLayouts")                                                                               \
    X(CHILD, 7, TYTestExt_EmbeddedLayoutsConfig, EmbeddedLayoutsConfig, "EmbeddedLayoutsConfig")
class TYTestExt_GraphicExtConfig : public TY_Quarvo {
    QUARVO_CLASS(TYTestExt_GraphicExtConfig, TY_Quarvo)
    QUARVO_ITEMS(TYTestExt_GraphicExtConfig)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestExt_EmbeddedLayout)
QUARVO_ITEMS_IMPL(TYTestExt_EmbeddedLayout)
QUARVO_CLASS_IMPL(TYTestExt_EmbeddedLayouts)
QUARVO_ITEMS_IMPL(TYTestExt_EmbeddedLayouts)
QUARVO_CLASS_IMPL(TYTestExt_EmbeddedLayoutsConfig)
QUARVO_ITEMS_IMPL(TYTestExt_EmbeddedLayoutsConfig)
QUARVO_CLASS_IMPL(TYTestExt_GraphicExtConfig)
QUARVO_ITEMS_IMPL(TYTestExt_GraphicExtConfig)

class GraphicSnippets : public GraphicDocumentTest {
protected:
    // Builds a document with a pair of each kind the save has to tell apart: an own and an
    // inserted element at the top level, the same inside a frame, and two frame queries. The
    // inserted ones are tied to layer 7. The loop adds six layers, which with the one a new
    // document has makes the 7 that ExpectAllInMemory counts.
    GraphicSnippets()
    {
        // The library's own configuration classes once they are registered.
        if (!QuarvoClassRegistry().GetQuarvoClass(519)) {
            RegisterQuarvoClass<TYTestExt_GraphicExtConfig>(519);
            RegisterQuarvoClass<TYTestExt_EmbeddedLayoutsConfig>(1177);
            RegisterQuarvoClass<TYTestExt_EmbeddedLayouts>(1176);
            RegisterQuarvoClass<TYTestExt_EmbeddedLayout>(1175);
        }
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        for (int i = 2; i <= 7; ++i)
            Layers()->AddNewLayer(QStringLiteral("L%1").arg(i));
        // This option marks layer 7 as a snippet layer; the elements placed on it below carry no
        // mark of their own.
        Layers()->ByNumber(7)->SetOption(TYClass_Layer::lo_EmbeddedLayoutLayer, true);
        Layers()->CreateVisTab();
        Own = AddRect(1, 0, 0);
        Snippet = AddRect(7, 100, 0);
        Frame = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_SFrame>();
        Frame->GetBasic()->SetLayer(1);
        // The order of these three additions fixes the frame's child indexes: FrameOwn 0,
        // FrameSnippet 1, Failing 2.
        FrameOwn = AddRect(1, 0, 0, Frame->GroupObjects());
        FrameSnippet = AddRect(7, 0, 0, Frame->GroupObjects());
        // It sits inside the frame, the last top-level element, so its exception comes from within
        // a nested save and the restoring has to work for the frame's list as well as the
        // document's.
        Failing = Frame->AddChild<TYTestDoc_FailingSave>();
        Failing->GetBasic()->SetLayer(1);
        TYClass_YQSingleQueries* queries = Frame->DATA_FrameQueries();
        queries->AddQuery()->SetQueryName(QStringLiteral("Own"));
        TYClass_YQSingleQuery* inserted = queries->AddQuery();
        inserted->SetQueryName(QStringLiteral("Inserted"));
        // A query has no element layer, so it names its snippet layer by number; the query "Own"
        // keeps the default and must survive the save.
        inserted->EmbeddedLayoutLayer = 7;
    }
    // Sets the document's switch and the state of a single snippet separately, so a test can turn
    // off either one. A failed assertion in here ends this helper but not the test that called it.
    void EnableSnippets(bool Enabled, bool Active)
    {
        TY_Quarvo* ext = Doc->GraphicExtConfig();
        ASSERT_NE(ext, nullptr);
        ext->SetPVBoolean(6, Enabled);
        TY_Quarvo* list = ext->GetChild(7)->GetChild(1);
        // Emptying the list first leaves exactly one entry however often a test calls this; an
        // active entry from an earlier call would otherwise still count.
        list->FreeAll();
        list->AddClassToCollection(1175)->SetPVBoolean(2, Active);
    }
    // What the document holds: top-level names of the layers, elements per
    // list, frame queries.
    void ExpectAllInMemory()
    {
        EXPECT_EQ(Layers()->Count(), 7);
        EXPECT_NE(Layers()->ByNumber(7), nullptr);
        const TYClass_GraphicObjects* list = Doc->GraphicObjects();
        ASSERT_EQ(list->Count(), 3);
        // Addresses and positions are both compared, so a snippet put back as a copy or at the end
        // of the list fails: Snippet has to stand at 1, before Frame at 2.
        EXPECT_EQ(list->ElementAt(0), Own);
        EXPECT_EQ(list->ElementAt(1), Snippet);
        EXPECT_EQ(list->ElementAt(2), Frame);
        ASSERT_EQ(Frame->ChildCount(), 3);
        EXPECT_EQ(Frame->Child(1), FrameSnippet);
        EXPECT_EQ(FrameSnippet->GetGroup(), Frame);
        EXPECT_EQ(Frame->DATA_FrameQueries()->Count(), 2);
        // These must be false after a successful save and after one that threw, or the document
        // would still be in the state it has during a save.
        EXPECT_FALSE(Frame->EMDLAYOUTS_HasBuffer());
        EXPECT_FALSE(Doc->GraphicObjects()->Borrows(Own));
        EXPECT_FALSE(Frame->GroupObjects()->Borrows(FrameSnippet));
    }
    // These point at the elements inside Doc itself, which is what lets the checks compare by
    // address after a save.
    TYTestDoc_Rect* Own = nullptr;
    TYTestDoc_Rect* Snippet = nullptr;
    TYTestDoc_SFrame* Frame = nullptr;
    TYTestDoc_Rect* FrameOwn = nullptr;
    TYTestDoc_Rect* FrameSnippet = nullptr;
    TYTestDoc_FailingSave* Failing = nullptr;
};

// Each count drops by the one inserted part: 7 layers become 6, 3 top-level elements become 2, 3
// frame children become 2 and 2 queries become 1.
TEST_F(GraphicSnippets, TheSavedStreamLeavesOutTheSnippetsAndTheDocumentKeepsThem)
{
    EnableSnippets(true, true);
    ASSERT_TRUE(Doc->HasActiveEmbeddedLayouts());
    const QuarvoPtr<TYClass_Graphic> saved = Loaded(Bytes(*Doc));
    ExpectAllInMemory();
    const TYClass_Layers* layers = saved->GraphicLayers()->Layers();
    EXPECT_EQ(layers->Count(), 6);
    EXPECT_EQ(layers->ByNumber(7), nullptr);
    ASSERT_EQ(saved->GraphicObjects()->Count(), 2);
    for (TYClass_GraphicElementar* e : saved->GraphicObjects()->AllElements())
        EXPECT_NE(e->ElementLayer(), 7);
    // With Snippet left out, the frame moves from index 2 in the document to index 1 in the loaded
    // copy.
    auto* frame = dynamic_cast<TYTestDoc_SFrame*>(saved->GraphicObjects()->ElementAt(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ChildCount(), 2);
    ASSERT_EQ(frame->DATA_FrameQueries()->Count(), 1);
    EXPECT_EQ(frame->DATA_FrameQueries()->QueryAt(0)->QueryName(), QStringLiteral("Own"));
    // The same document saved twice writes the same bytes.
    EXPECT_EQ(Bytes(*Doc), Bytes(*Doc));
}

// Leaving parts out needs the switch and an active snippet together. Each pair makes one of the
// two false, and the loaded document then has the full 7 layers and 3 elements.
TEST_F(GraphicSnippets, WithoutAnActiveSnippetOrWithTheSwitchOffEverythingIsSaved)
{
    for (const auto& [enabled, active] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(testing::Message() << "enabled " << enabled << ", active " << active);
        EnableSnippets(enabled, active);
        const QuarvoPtr<TYClass_Graphic> saved = Loaded(Bytes(*Doc));
        EXPECT_EQ(saved->GraphicLayers()->Layers()->Count(), 7);
        EXPECT_EQ(saved->GraphicObjects()->Count(), 3);
        ExpectAllInMemory();
    }
}

// The exception leaves the save before its normal end, so the parts taken out must be put back on
// that path too. The second save, with the flag cleared, shows that nothing of the aborted one is
// left behind: it again writes 2 of the 3 elements.
TEST_F(GraphicSnippets, ASaveThatFailsHalfWayPutsEverythingBack)
{
    EnableSnippets(true, true);
    Failing->Fail = true;
    TQuarvoStream stream;
    EXPECT_THROW(Doc->SaveQuarvoClassToStream(stream), EQuarvoError);
    ExpectAllInMemory();
    Failing->Fail = false;
    EXPECT_EQ(Loaded(Bytes(*Doc))->GraphicObjects()->Count(), 2) << "and the next save works";
    ExpectAllInMemory();
}

}  // namespace
