// The element basics, drawing-order, element-list, attribute and
// multi-selection frames over a small document: a few rectangles, a group
// and the two object-frame kinds, and a recording frame host.
#include "ui/graphics/frames/FRM_ElementarBasic.h"

#include "core/TQuarvoInstaller.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_MultiSelectedObjects.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_GraphicElementAttributes.h"
#include "ui/graphics/frames/FRM_GroupElements.h"
#include "ui/graphics/frames/FRM_Layers.h"
#include "ui/graphics/frames/FRM_MultiSelection.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>
#include <QPushButton>

using namespace GraphicEditorTest;

namespace {

// A rectangle that links to the element named Target.
class TYTestElm_Linker : public TYClass_DrawRectangle {
    QUARVO_CLASS(TYTestElm_Linker, TYClass_DrawRectangle)
public:
    // An empty Target links to nothing; without that check a linker with no target would count as
    // linked to every unnamed element. The comparison ignores case, so the target "base" finds the
    // element "Base".
    bool Link_IsLinkedTo(const QString& Name) const override
    {
        return !Target.isEmpty() && Name.compare(Target, Qt::CaseInsensitive) == 0;
    }
    QString Target;
};
QUARVO_CLASS_IMPL(TYTestElm_Linker)

class ElementFramesTest : public GrfFramesTest::FrameHostFixture {
protected:
    // Builds a document whose top level holds A, B and Group in that order, everything on layer 1.
    // The group's children are named G0, G1 and G2 after their positions, so a changed order can
    // be read from the names. The linker class is registered first because a test creates
    // instances of it later.
    ElementFramesTest()
    {
        RegisterQuarvoClass<TYTestElm_Linker>(60371);
        Doc = NewDocument();
        A = AddRectangle(*Doc, {100, 100, 200, 200}, std::nullopt);
        B = AddRectangle(*Doc, {300, 300, 400, 400}, std::nullopt);
        Group = Doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
        Group->GetBasic()->SetLayer(1);
        for (int i = 0; i < 3; ++i) {
            auto* r = Group->GroupObjects()->AddClassToCollection<TYClass_DrawRectangle>();
            r->GetBasic()->SetLayer(1);
            r->GetBasic()->SetElementName(QStringLiteral("G%1").arg(i));
        }
        Selection = TY_Quarvo::CreateRoot<TYClass_MultiSelectedObjects>();
    }
    void SelectOnly(std::initializer_list<TYClass_GraphicElementar*> Elements)
    {
        // A fresh collection replaces the old one instead of being emptied, so a frame bound to
        // the earlier selection must not be used after this call.
        Selection = TY_Quarvo::CreateRoot<TYClass_MultiSelectedObjects>();
        for (TYClass_GraphicElementar* e : Elements)
            Selection->Select(e);
    }
    static QStringList Items(const TYFRM_GroupElements& Frame)
    {
        QStringList items;
        for (int i = 0; i < Frame.GroupView->Count(); ++i)
            items << Frame.GroupView->Item(i)->text(0);
        return items;
    }
    // Reads the names from the model and not from the list view, so a test sees what really moved
    // or was deleted.
    QStringList GroupNames() const
    {
        QStringList names;
        for (int i = 0; i < Group->ChildCount(); ++i)
            names << Group->Child(i)->GetBasic()->ElementName();
        return names;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_DrawRectangle* A = nullptr;
    TYClass_DrawRectangle* B = nullptr;
    TYClass_GraphicGroup* Group = nullptr;
    QuarvoPtr<TYClass_MultiSelectedObjects> Selection;
    RecordingDialogs Dialogs;
};

TEST_F(ElementFramesTest, TheNameLosesTrailingBlanksOnlyAndPosts208)
{
    // Only the space character at the end is removed. Leading spaces and a trailing tab stay, and
    // a name made of spaces alone becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Frame  ", "Frame"}, {"  Frame", "  Frame"}, {" a b ", " a b"}, {"   ", ""}, {"x\t", "x\t"},
    };
    auto frame = Bind<TYFRM_ElementarBasic>(A);
    for (const auto& [typed, stored] : cases) {
        // QLineEdit emits textChanged only when the text differs from the one it holds. Each case
        // differs from the one before, so five texts give exactly five codes.
        frame->EDName->setText(QString::fromUtf8(typed));
        EXPECT_EQ(A->GetBasic()->ElementName(), QString::fromUtf8(stored)) << typed;
    }
    EXPECT_EQ(Codes(), std::vector<quint16>(5, 208));
    // The sub-frames are bound to the element too.
    EXPECT_EQ(frame->OtherLayerFrame->LBLayerName->text(), QStringLiteral("Layer 1"));
    EXPECT_EQ(frame->ZReiheFrame->objectName(), QStringLiteral("SubFrameZReihe"));
    // The sub-frame starts two pixels below the bevel, and the next check shows that the panel
    // ends where its last sub-frame ends.
    EXPECT_EQ(frame->OtherLayerFrame->y(), frame->BV1->y() + frame->BV1->height() + 2);
    EXPECT_EQ(frame->FindFramePanel()->height(), frame->ZReiheFrame->BottomEnd());
}

TEST_F(ElementFramesTest, ANameOthersLinkToIsReadOnlyAndEnteringItNamesThem)
{
    // Links are looked for among the elements of the same group.
    TYClass_GraphicElementar* base = Group->Child(1);
    // Renames the child that was G1. The two linkers are added to the same group, where the search
    // for depending elements finds them.
    base->GetBasic()->SetElementName(QStringLiteral("Base"));
    for (const char* name : {"Legend one", "Legend two"}) {
        auto* linker = Group->GroupObjects()->AddClassToCollection<TYTestElm_Linker>();
        linker->GetBasic()->SetLayer(1);
        linker->GetBasic()->SetElementName(QString::fromUtf8(name));
        linker->Target = QStringLiteral("base");
    }
    auto frame = Bind<TYFRM_ElementarBasic>(base);
    EXPECT_TRUE(frame->EDName->isReadOnly());
    // Called directly because the event filter only queues this call, which would need a running
    // event loop.
    frame->EDNameEnter();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    // Each dialog is recorded as title, kind and text. The linking elements are listed one per
    // line, between blank lines.
    EXPECT_EQ(Dialogs.Shown[0],
              QStringLiteral("Element name|2|The following graphic elements have references to "
                             "this element: \n\nLegend one\nLegend two\n\nHence changing the "
                             "element name is not allowed."));
    // Entering the locked name passes the focus back to the tree, and the host sees that as a
    // single call.
    EXPECT_EQ(Host.Calls, QStringList{"focus"});
    // Another element's name stays editable and shows nothing.
    auto other = Bind<TYFRM_ElementarBasic>(Group->Child(0));
    EXPECT_FALSE(other->EDName->isReadOnly());
    other->EDNameEnter();
    // The count is still one, so the editable name opened no further dialog.
    EXPECT_EQ(Dialogs.Shown.size(), 1);
}

TEST_F(ElementFramesTest, TheDrawingOrderButtonsPost256And257)
{
    TYFRM_ZReihenfolge frame;
    // The object is bound before SetupEdits fills the frame from it.
    frame.SetPropertyClassObject(Selection.get(), &Host);
    frame.SetupEdits();
    frame.BtVor->click();
    frame.BtNach->click();
    EXPECT_EQ(Codes(), (std::vector<quint16>{256, 257}));
}

TEST_F(ElementFramesTest, MovesInAGroupPost201AndInTheDocumentsList291)
{
    auto inGroup = Bind<TYFRM_GroupElements>(Group->GroupObjects());
    EXPECT_EQ(Items(*inGroup).size(), 3);
    // Row 2 is G2, and moving it up swaps it with G1, which gives G0, G2, G1.
    inGroup->GroupView->Item(2)->setSelected(true);
    inGroup->SB_Up->click();
    EXPECT_EQ(GroupNames(), (QStringList{"G0", "G2", "G1"}));
    // Codes() hands out the codes posted since it was last called. That is why the check after the
    // next, ineffective click expects an empty list and not another 201.
    EXPECT_EQ(Codes(), std::vector<quint16>{201});
    // Nothing moves past the top: no code.
    inGroup->GroupView->clearSelection();
    // Selecting a row adds to the selection, hence the clearing before it. Row 0 is G0, which
    // cannot go further up; the click on SB_Down then moves it behind G2, giving G2, G0, G1.
    inGroup->GroupView->Item(0)->setSelected(true);
    inGroup->SB_Up->click();
    EXPECT_TRUE(Codes().empty());
    inGroup->SB_Down->click();
    EXPECT_EQ(GroupNames(), (QStringList{"G2", "G0", "G1"}));
    EXPECT_EQ(Codes(), std::vector<quint16>{201});

    auto inDocument = Bind<TYFRM_GroupElements>(Doc->GraphicObjects());
    // InGroup is false for the document's own collection, and the same move is then posted as 291
    // instead of 201.
    EXPECT_FALSE(inDocument->InGroup());
    inDocument->GroupView->Item(0)->setSelected(true);
    inDocument->SB_Down->click();
    // A was the first element; after moving down it stands at index 1, with B before it.
    EXPECT_EQ(Doc->GraphicObjects()->At(1), A);
    EXPECT_EQ(Codes(), std::vector<quint16>{291});
}

TEST_F(ElementFramesTest, ButtonStatesNeedASelectionAndMoreThanOneElement)
{
    // A group with a single child: there is something to delete but no other place to move it to.
    auto* single = Doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    single->GroupObjects()->AddClassToCollection<TYClass_DrawRectangle>();
    auto one = Bind<TYFRM_GroupElements>(single->GroupObjects());
    EXPECT_FALSE(one->SB_Delete->isEnabled());
    one->GroupView->Item(0)->setSelected(true);
    EXPECT_FALSE(one->SB_Up->isEnabled());
    EXPECT_FALSE(one->SB_Down->isEnabled());
    EXPECT_TRUE(one->SB_Delete->isEnabled());
    auto three = Bind<TYFRM_GroupElements>(Group->GroupObjects());
    EXPECT_FALSE(three->SB_Up->isEnabled());
    // The middle row has a neighbour on both sides, so both directions are possible.
    three->GroupView->Item(1)->setSelected(true);
    EXPECT_TRUE(three->SB_Up->isEnabled());
    EXPECT_TRUE(three->SB_Down->isEnabled());
    // Drags come only from the list itself.
    EXPECT_TRUE(three->AcceptsDragFrom(three->GroupView));
    // Another frame's list is refused although it is of the same kind, because its rows belong to
    // a different collection.
    EXPECT_FALSE(three->AcceptsDragFrom(one->GroupView));
    // Qt reports a null source for drags that come from another application.
    EXPECT_FALSE(three->AcceptsDragFrom(nullptr));
}

TEST_F(ElementFramesTest, DeletingAsksFirstAndPosts294OnlyOnYes)
{
    auto frame = Bind<TYFRM_GroupElements>(Group->GroupObjects());
    frame->GroupView->Item(0)->setSelected(true);
    // The two chosen rows are not next to each other, so the deletion has to hit the right
    // elements even though removing the first shifts the second.
    frame->GroupView->Item(2)->setSelected(true);
    Dialogs.Answer = mrNo;
    frame->SB_Delete->click();
    EXPECT_EQ(Group->ChildCount(), 3);
    EXPECT_EQ(Dialogs.Shown, QStringList{"Confirmation|3|Delete element(s)?"});
    EXPECT_TRUE(Codes().empty());
    Dialogs.Answer = mrYes;
    // The selection has survived the refused question: both elements go now, and the single code
    // 294 covers them together.
    frame->SB_Delete->click();
    EXPECT_EQ(GroupNames(), QStringList{"G1"});
    EXPECT_EQ(Codes(), std::vector<quint16>{294});
}

TEST_F(ElementFramesTest, TheOperationRowsFollowTheSelection)
{
    // A child of Group that is selected without its group; it can be locked but prevents grouping,
    // even together with the free element A.
    auto* inner = Group->Child(0);
    auto* sframe = Doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    auto* mframe = Doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    auto* group2 = Doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    struct Case {
        const char* What;
        // An initializer_list only refers to its array. Filling cases by aggregate initialisation
        // keeps those arrays alive as long as cases; building a Case through a constructor or an
        // assignment would not.
        std::initializer_list<TYClass_GraphicElementar*> Selected;
        // Group, ungroup, lock, unlock, merge.
        const char* Descriptions[5];
    };
    // Grouping needs at least two elements, none of them a group or inside one. Ungrouping and
    // merging count whole groups, and object frames in the selection rule both out. Unlocking
    // counts the object frames as groups too, so the last case gives "3 groups selected." for that
    // row alone.
    const Case cases[] = {
        {"one element",
         {A},
         {"Selction cannot be grouped", "No group selected", "Selection contains no group elements",
          "No group selected", "Selection cannot be merged"}},
        {"two elements",
         {A, B},
         {"2 elements selected.", "No group selected", "Selection contains no group elements",
          "No group selected", "Selection cannot be merged"}},
        {"one inside a group",
         {A, inner},
         {"Selction cannot be grouped", "No group selected", "1 elements selected.", "No group selected",
          "Selection cannot be merged"}},
        {"two groups",
         {Group, group2},
         {"Selction cannot be grouped", "2 groups selected.", "Selection contains no group elements",
          "2 groups selected.", "2 groups selected."}},
        {"both frame kinds and a group",
         {Group, sframe, mframe},
         {"Selction cannot be grouped", "Selection contains indivisible elements",
          "Selection contains no group elements", "3 groups selected.", "Selection cannot be merged"}},
    };
    for (const Case& c : cases) {
        // The frame of the previous round is already destroyed when the selection it was bound to
        // is replaced here.
        SelectOnly(c.Selected);
        auto frame = Bind<TYFRM_MultiSelectionGroup>(Selection->GroupFunctions());
        for (int row = 0; row < 5; ++row) {
            const auto& r = frame->Rows()[size_t(row)];
            const QString expected = QString::fromUtf8(c.Descriptions[row]);
            EXPECT_EQ(r.Description->text(), expected) << c.What << " row " << row;
            // The expected state is derived from the text: a description that starts with a count,
            // such as "2 elements selected.", means that the operation is possible, and any other
            // text gives a reason why not.
            const bool possible = expected.contains(QRegularExpression(QStringLiteral("^\\d")));
            EXPECT_EQ(r.Button->isEnabled(), possible) << c.What << " row " << row;
            EXPECT_EQ(r.Caption->isEnabled(), possible) << c.What << " row " << row;
        }
    }
    // A click only posts its row's code.
    SelectOnly({A, B});
    auto frame = Bind<TYFRM_MultiSelectionGroup>(Selection->GroupFunctions());
    // With A and B selected only the first row is enabled, and click() does nothing on a disabled
    // button, so every button is enabled by hand first.
    for (const auto& r : frame->Rows())
        r.Button->setEnabled(true);
    for (const auto& r : frame->Rows())
        r.Button->click();
    // The codes follow the rows, so merge comes last although its number 262 is lower than those
    // of lock and unlock.
    EXPECT_EQ(Codes(), (std::vector<quint16>{260, 261, 264, 265, 262}));
}

TEST_F(ElementFramesTest, DynamicPositioningGivesAllTheFirstElementsAnchorType)
{
    // The two elements start with different types, so the test can tell whose type wins: A was
    // selected first, and B has to give up at_Center.
    A->GetBasic()->SetAnchorType(at_RightBottom);
    B->GetBasic()->SetAnchorType(at_Center);
    SelectOnly({A, B});
    auto frame = Bind<TYFRM_MultiAnchorsGroup>(Selection->GroupAnchors());
    // The anchor buttons are indexed by the anchor type itself.
    EXPECT_TRUE(frame->SB_Anchor[at_RightBottom]->isChecked());
    EXPECT_FALSE(frame->cbx_dynamic->isChecked());
    frame->cbx_dynamic->click();
    for (const TYClass_GraphicElementar* e :
         {static_cast<TYClass_GraphicElementar*>(A), static_cast<TYClass_GraphicElementar*>(B)}) {
        EXPECT_EQ(e->GetBasic()->AnchorType(), at_RightBottom);
        EXPECT_TRUE(e->GetBasic()->AnchorDynamic());
    }
    // An anchor button: that type for all, with the box's state.
    frame->SB_Anchor[at_Left]->click();
    EXPECT_EQ(B->GetBasic()->AnchorType(), at_Left);
    EXPECT_TRUE(B->GetBasic()->AnchorDynamic());
    // One code for the checkbox and one for the button: a change is posted once per click and not
    // once per element.
    EXPECT_EQ(Codes(), (std::vector<quint16>{254, 254}));
}

TEST_F(ElementFramesTest, TheMultiSelectionShowsTheCommonLayerOrNone)
{
    // The new layer is number 2, the number B is given further down.
    Doc->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("Second"));
    SelectOnly({A, B});
    auto same = Bind<TYFRM_MultiSelection>(Selection.get());
    EXPECT_EQ(same->OtherLayerFrame->LBLayerName->text(), QStringLiteral("Layer 1"));
    EXPECT_EQ(same->OtherLayerFrame->LayerNumber(), 1);
    EXPECT_EQ(same->OtherLayerFrame->TheGraphic(), Doc.get());
    B->GetBasic()->SetLayer(2);
    auto mixed = Bind<TYFRM_MultiSelection>(Selection.get());
    // With A on layer 1 and B on layer 2 there is no common layer, which the frame reports as -1.
    EXPECT_EQ(mixed->OtherLayerFrame->LayerNumber(), -1);
    EXPECT_EQ(mixed->ZReiheFrame->y(), mixed->BV1->y() + mixed->BV1->height() + 2);
}

TEST_F(ElementFramesTest, GroupPositionFramesHaveNoAxisAndTheirOwnOptions)
{
    auto simple = Bind<TYFRM_SimpleGroupPos>(Group->GetBasic());
    EXPECT_TRUE(simple->PosFrame->PNAxis->isHidden());
    auto* options = qobject_cast<TYFRM_GrfGroupRows*>(simple->GrpFrame);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Rows().size(), 3u);
    EXPECT_EQ(options->Rows()[0].Button->objectName(), QStringLiteral("BTDGroup"));
    // The options sit ten pixels below the bevel here, not two as the sub-frames of the element
    // and multi-selection frames do.
    EXPECT_EQ(options->y(), simple->BV1->y() + simple->BV1->height() + 10);
    for (const auto& r : options->Rows()) {
        // These rows have no description label, so code that walks Rows() has to allow for a null
        // one.
        EXPECT_EQ(r.Description, nullptr);
        r.Button->click();
    }
    auto complex = Bind<TYFRM_ComplexGroupPos>(Group->GetBasic());
    auto* complexOptions = qobject_cast<TYFRM_GrfGroupRows*>(complex->GrpFrame);
    ASSERT_NE(complexOptions, nullptr);
    ASSERT_EQ(complexOptions->Rows().size(), 2u);
    complexOptions->Rows()[1].Button->click();
    // The first three codes come from the simple frame's buttons in row order. The last 265 comes
    // from the second row of the complex frame, which has only two rows.
    EXPECT_EQ(Codes(), (std::vector<quint16>{261, 264, 265, 265}));
}

TEST_F(ElementFramesTest, WithoutTheMaskDialogOrADefinitionTheAttributeButtonStaysDisabled)
{
    // The mask dialog is installed globally and not per frame, so the test begins by removing
    // whatever is there.
    SetGrfAttributeMaskEdit({});
    TYFRM_GraphicElementAttributes frame;
    frame.SetPropertyClassObject(A, &Host);
    frame.SetupEdits();
    EXPECT_FALSE(frame.BTAttr->isEnabled());
    // A dialog installed, but the document defines no attributes.
    int opened = 0;
    SetGrfAttributeMaskEdit(
        [&opened](const QString&, const QString&, TYClass_TableStructure*, bool, TYClass_Record*) {
            ++opened;
            return true;
        });
    // The frame was set up without a dialog, so it has to be set up again before its state can
    // reflect the new one.
    frame.SetupEdits();
    EXPECT_FALSE(frame.CanAttribute);
    EXPECT_FALSE(frame.BTAttr->isEnabled());
    // The handler is called past the disabled button, which shows that it checks for itself and
    // does not rely on the button's state.
    frame.BTAttrClick();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Codes().empty());
    // The installed function refers to the local variable opened, so it must be gone before this
    // test returns.
    SetGrfAttributeMaskEdit({});
}

}  // namespace
