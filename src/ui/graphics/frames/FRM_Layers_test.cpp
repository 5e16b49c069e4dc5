// The layer frame, its two popups and the move-to-layer sub-frame over a
// small document of a few layers with elements: what the list shows, what
// each command changes and asks, and which code it posts.
#include "ui/graphics/frames/FRM_Layers.h"

#include "core/TQuarvoInstaller.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GRF_LayerProperties.h"
#include "ui/graphics/frames/GRF_SelectLayer.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <deque>

using namespace GraphicEditorTest;

namespace {

// Records the boxes; the questions take their answers in turn (No when
// none is left).
class LayerTestDialogs : public IQuarvoDialogs {
public:
    QStringList Shown;  // "<caption>|<text>"
    // Answers are used from the front, one for each box that offers a choice, so a test lists them
    // in the order in which the questions appear.
    std::deque<int> Answers;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons Buttons, int, qint32, int, int, TEW_PosType) override
    {
        Shown << Caption + QLatin1Char('|') + Text;
        // A box whose only button is OK is a message, not a question. It is recorded but takes no
        // answer from the queue.
        if (Buttons == MsgDlgButton(mbOK)) return mrOk;
        if (Answers.empty()) return mrNo;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

private:
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

// Each test starts with three layers and four rectangles: one on layer 1, two on Alpha and one on
// Zeta. The object counts, the delete questions and the remaining totals in the tests all come
// from these numbers. The posted codes are read back through Codes().
class LayerFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    LayerFrameTest()
    {
        Doc = NewDocument();
        Layers = Doc->GraphicLayers()->Layers();
        // Layer 1 "Layer 1" exists and is active.
        Layer1 = Layers->ByNumber(1);
        Alpha = Layers->AddNewLayer(QStringLiteral("Alpha"));  // 2
        Zeta = Layers->AddNewLayer(QStringLiteral("Zeta"));    // 3
        // This rectangle's layer is not set, and the tests expect it on the active layer 1.
        AddRectangle(*Doc, {100, 100, 200, 200}, std::nullopt);
        for (int i = 0; i < 2; ++i)
            AddRectangle(*Doc, {300, 300, 400, 400}, std::nullopt)->GetBasic()->SetLayer(2);
        AddRectangle(*Doc, {500, 500, 600, 600}, std::nullopt)->GetBasic()->SetLayer(3);
    }
    // Binds the frame first and fills its controls afterwards. The elements are counted and the
    // list is built from the document as it stands, so a test adds or hides its layers before
    // calling this.
    std::unique_ptr<TYFRM_Layers> Frame()
    {
        auto frame = std::make_unique<TYFRM_Layers>();
        frame->SetPropertyClassObject(Doc->GraphicLayers(), &Host);
        frame->SetupEdits();
        return frame;
    }
    // Makes exactly the given layers the selection; an empty list leaves nothing selected. The
    // node is used without a null test, so each number must belong to a layer shown in the list.
    static void Select(TYFRM_Layers& Frame, std::initializer_list<qint32> Numbers)
    {
        Frame.TreeLayers->clearSelection();
        for (qint32 n : Numbers)
            Frame.NodeOfLayer(n)->setSelected(true);
    }
    // The texts of the name column from top to bottom, which is the order the user sees rather
    // than the order of the layer table.
    static QStringList Names(const TYFRM_Layers& Frame)
    {
        QStringList names;
        for (int i = 0; i < Frame.TreeLayers->topLevelItemCount(); ++i)
            names << Frame.TreeLayers->topLevelItem(i)->text(0);
        return names;
    }
    // Adds a layer and turns it into a special one through its option bit. It takes its number
    // like any other layer, so the calls in a test decide the numbers noted beside them.
    TYClass_Layer* Special(const QString& Name, int Bit)
    {
        TYClass_Layer* l = Layers->AddNewLayer(Name);
        l->SetOption(Bit, true);
        return l;
    }

    // The document must outlive the raw layer pointers below, which are not owned here. After
    // deleting a layer a test looks it up by number or name instead of using its old pointer.
    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_Layers* Layers = nullptr;
    TYClass_Layer* Layer1 = nullptr;
    TYClass_Layer* Alpha = nullptr;
    TYClass_Layer* Zeta = nullptr;
    LayerTestDialogs Dialogs;
};

// The special layers are added snippet first and an ordinary layer comes last, so that neither
// creation nor plain number order gives the expected list. By number the rows would run from 1 to
// 7; shown they are 1, 2, 3, 7, 5, 6, 4.
TEST_F(LayerFrameTest, ListsOrdinaryLayersByNumberThenSectionSitePlanAndSnippetLayers)
{
    Special(QStringLiteral("Snippet"), TYClass_Layer::lo_EmbeddedLayoutLayer);  // 4
    Special(QStringLiteral("Section"), TYClass_Layer::lo_SectionObjectLayer);   // 5
    Special(QStringLiteral("Site plan"), TYClass_Layer::lo_SitePlanLayer);      // 6
    Layers->AddNewLayer(QStringLiteral("Beta"));                                // 7
    Zeta->SetVisible(false);
    auto frame = Frame();
    EXPECT_EQ(Names(*frame),
              (QStringList{"Layer 1", "Alpha", "Zeta", "Beta", "Section", "Site plan", "Snippet"}));
    QTreeWidgetItem* zeta = frame->NodeOfLayer(3);
    EXPECT_EQ(zeta->checkState(0), Qt::Unchecked);
    EXPECT_EQ(frame->NodeOfLayer(1)->checkState(0), Qt::Checked);
    // The objects counted per layer at binding.
    EXPECT_EQ(frame->NodeOfLayer(1)->text(4), QStringLiteral("1"));
    EXPECT_EQ(frame->NodeOfLayer(2)->text(4), QStringLiteral("2"));
    // A layer without elements shows a zero, not an empty cell.
    EXPECT_EQ(frame->NodeOfLayer(7)->text(4), QStringLiteral("0"));
    // The image columns only in the advanced view.
    EXPECT_TRUE(frame->TreeLayers->isColumnHidden(1));
    frame->SB_Advanced->click();
    EXPECT_FALSE(frame->TreeLayers->isColumnHidden(1));
    EXPECT_FALSE(frame->TreeLayers->isColumnHidden(3));
    // Switching the view changes only the frame, so the editing surface is told nothing.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(LayerFrameTest, ButtonStatesFollowTheSingleSelectedLayer)
{
    Special(QStringLiteral("Snippet"), TYClass_Layer::lo_EmbeddedLayoutLayer);  // 4
    Special(QStringLiteral("Section"), TYClass_Layer::lo_SectionObjectLayer);   // 5
    auto frame = Frame();
    struct Case {
        std::initializer_list<qint32> Selected;
        bool Delete, Active, Forward, Zoom;
    };
    // Delete also stands for the rename button, which has the same states. Layer 1 is already
    // active, so only activating is off; section layer 5 can still be reordered and zoomed to,
    // snippet layer 4 only zoomed to. Two selected layers or none turn all the buttons checked
    // here off.
    const Case cases[] = {
        {{2}, true, true, true, true},        {{1}, true, false, true, true},
        {{5}, false, false, true, true},      {{4}, false, false, false, true},
        {{2, 3}, false, false, false, false}, {{}, false, false, false, false},
    };
    for (const Case& c : cases) {
        Select(*frame, c.Selected);
        // Labels a failing case with its first layer number. The empty selection gets 0, because
        // the begin of an empty list must not be dereferenced.
        const int first = c.Selected.size() ? *c.Selected.begin() : 0;
        EXPECT_EQ(frame->SB_Delete->isEnabled(), c.Delete) << first;
        EXPECT_EQ(frame->SB_Rename->isEnabled(), c.Delete) << first;
        EXPECT_EQ(frame->SB_ActLayer->isEnabled(), c.Active) << first;
        EXPECT_EQ(frame->SB_Forward->isEnabled(), c.Forward) << first;
        EXPECT_EQ(frame->SB_Zoom->isEnabled(), c.Zoom) << first;
    }
}

TEST_F(LayerFrameTest, WithAllLayersInUseNewLayerOnlyShowsTheLimit)
{
    // Starting from three layers the loop adds 252 more, named L3 to L254. The count is taken
    // before each addition, so no name occurs twice.
    while (Layers->Count() < 255)
        Layers->AddNewLayer(QStringLiteral("L%1").arg(Layers->Count()));
    auto frame = Frame();
    // No popup may open: the limit message is all.
    frame->SB_Add->click();
    EXPECT_EQ(Dialogs.Shown, QStringList{"New drawing layer|No more new drawing layers can be defined!"});
    EXPECT_EQ(Layers->Count(), 255);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(LayerFrameTest, NewLayerTakesTheFirstFreeNumberAndThePopupsValues)
{
    // Leaves numbers 1 and 3 in use. The new layer must then fill the gap at 2 instead of
    // continuing with 4.
    Layers->DeleteLayer(2);
    auto frame = Frame();
    // The handler has to be set before the click, because the click returns only after the popup
    // has closed.
    WidgetTest::WhenModal([](QWidget* Modal) {
        auto* dlg = qobject_cast<TGRF_LayerProperties*>(Modal);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->EdName->text(), QStringLiteral("New"));
        dlg->EdName->setText(QStringLiteral("Fresh"));
        // The box says that the layer prints, while the layer stores the opposite. Clearing it
        // must therefore give NoPrinter true and a false entry in the printer table.
        dlg->CBPrinter->setChecked(false);
        dlg->CBPages->setCurrentIndex(4);
        QTest::keyClick(dlg->EdName, Qt::Key_Return);
    });
    frame->SB_Add->click();
    TYClass_Layer* fresh = Layers->FindLayer(QStringLiteral("Fresh"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Number(), 2);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_TRUE(fresh->NoPrinter());
    EXPECT_FALSE(fresh->NoScreen());
    EXPECT_EQ(fresh->PageVisibility(), YLPV_FirstOnly);
    EXPECT_FALSE(Layers->PrinterTab(2));
    EXPECT_TRUE(Layers->VisTab(2));
    // The node is looked up after the command, so this also shows that the list already contains
    // the new layer.
    EXPECT_TRUE(frame->NodeOfLayer(2)->isSelected());
    EXPECT_EQ(Codes(), std::vector<quint16>{270});
}

TEST_F(LayerFrameTest, ThePropertiesPopupRefusesEmptyAndOtherLayersNamesInAnyCase)
{
    struct Case {
        const char* Typed;
        const char* Message;  // empty: accepted
    };
    const Case cases[] = {
        {"LAYER 1", ""},
        {"Renamed", ""},
        {"alpha", "Drawing layer|A drawing layer with this name already exists!"},
        {"ZETA", "Drawing layer|A drawing layer with this name already exists!"},
        {"", "Drawing layer|A name must be entered."},
        {"   ", "Drawing layer|A name must be entered."},
    };
    for (const Case& c : cases) {
        // An accepted case renames the layer, so each round starts again from the same name.
        // Otherwise the round after "Renamed" would compare against the wrong name.
        Layer1->SetName(QStringLiteral("Layer 1"));
        Dialogs.Shown.clear();
        TGRF_LayerProperties dlg;
        dlg.Prepare(Layers, Layer1);
        dlg.EdName->setText(QString::fromUtf8(c.Typed));
        // A second changed value besides the name. NoScreen may become true only when the name is
        // accepted, which would reveal a popup that writes some values before it checks the name.
        dlg.CBScreen->setChecked(false);
        const bool accepted = dlg.TryAccept();
        const bool expected = QByteArray(c.Message).isEmpty();
        EXPECT_EQ(accepted, expected) << c.Typed;
        EXPECT_EQ(Layer1->Name(), expected ? QString::fromUtf8(c.Typed) : QStringLiteral("Layer 1"))
            << c.Typed;
        // A refusal changes nothing of the layer.
        EXPECT_EQ(Layer1->NoScreen(), expected) << c.Typed;
        // Takes back what an accepted round has set, so that the next round can tell a refusal
        // from an old value.
        Layer1->SetNoScreen(false);
        EXPECT_EQ(Dialogs.Shown, expected ? QStringList() : QStringList{QString::fromUtf8(c.Message)})
            << c.Typed;
    }
}

TEST_F(LayerFrameTest, EditingALayerKeepsItSelectedAndPosts272OnlyOnOk)
{
    auto frame = Frame();
    // The cancelled round comes first and must leave the name Zeta. The single 272 at the end
    // therefore belongs to the round closed with Return.
    for (const bool ok : {false, true}) {
        Select(*frame, {3});
        WidgetTest::WhenModal([ok](QWidget* Modal) {
            auto* dlg = qobject_cast<TGRF_LayerProperties*>(Modal);
            ASSERT_NE(dlg, nullptr);
            // The new name sorts before "Alpha" and "Layer 1". Zeta, last in the table until now,
            // must move to index 0, while its number stays 3.
            dlg->EdName->setText(QStringLiteral("Aardvark"));
            dlg->CBQuickSetting->setChecked(true);
            QTest::keyClick(dlg->EdName, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        frame->SB_Rename->click();
        EXPECT_EQ(Zeta->Name(), ok ? QStringLiteral("Aardvark") : QStringLiteral("Zeta"));
        EXPECT_EQ(Zeta->QuickSetting(), ok);
    }
    // The table is kept sorted by name; the edited layer stays selected.
    EXPECT_EQ(Layers->LayerAt(0), Zeta);
    EXPECT_TRUE(frame->NodeOfLayer(3)->isSelected());
    EXPECT_EQ(Codes(), std::vector<quint16>{272});
}

TEST_F(LayerFrameTest, DeletingASelectionWithTheActiveLayerDeletesNothing)
{
    auto frame = Frame();
    // The active layer is one of three, so the refusal has to cover the whole selection and not
    // just layer 1.
    Select(*frame, {2, 1, 3});
    frame->SB_Delete->setEnabled(true);
    frame->DeleteLayers();
    // The refusal is the only box: it comes before any confirmation, so no answer is needed.
    EXPECT_EQ(Dialogs.Shown, QStringList{"Delete|The current drawing layer cannot be deleted"});
    EXPECT_EQ(Layers->Count(), 3);
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 4);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(LayerFrameTest, NoForOneLayerWithElementsKeepsItAndDeletesTheOthers)
{
    TYClass_Layer* empty = Layers->AddNewLayer(QStringLiteral("Empty"));  // 4
    auto frame = Frame();
    Select(*frame, {2, 3, 4});
    // Yes to the whole, No for "Alpha" (2 elements), Yes for "Zeta"; the
    // empty layer is not asked about.
    Dialogs.Answers = {mrYes, mrNo, mrYes};
    frame->DeleteLayers();
    // Stops the test here when a box is missing, since the entries are read by index below.
    ASSERT_EQ(Dialogs.Shown.size(), 3);
    EXPECT_EQ(Dialogs.Shown[0],
              QStringLiteral("Confirmation|Do you really want to delete the selected layer(s)?"));
    EXPECT_TRUE(Dialogs.Shown[1].contains(QStringLiteral("'Alpha' contains 2 graphic elements")));
    EXPECT_TRUE(Dialogs.Shown[2].contains(QStringLiteral("'Zeta' contains 1 graphic elements")));
    EXPECT_NE(Layers->ByNumber(2), nullptr);
    EXPECT_EQ(Layers->ByNumber(3), nullptr);
    EXPECT_EQ(Layers->ByNumber(4), nullptr);
    Q_UNUSED(empty);
    // Zeta's element went with it, Alpha's stayed.
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 3);
    EXPECT_EQ(Names(*frame), (QStringList{"Layer 1", "Alpha"}));
    // Two layers are gone, but the command posts its code once for the whole selection.
    EXPECT_EQ(Codes(), std::vector<quint16>{271});
}

TEST_F(LayerFrameTest, NoToTheFirstQuestionDeletesNothing)
{
    auto frame = Frame();
    Select(*frame, {3});
    Dialogs.Answers = {mrNo};
    // One selected layer keeps the button enabled, so the click reaches the command.
    frame->SB_Delete->click();
    EXPECT_EQ(Layers->Count(), 3);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(LayerFrameTest, UncheckingTheActiveLayerChecksItAgain)
{
    auto frame = Frame();
    // Changing the check state in code sends the same item change as a click by the user. The
    // frame sets the check back from within that change, which must lead neither to a second
    // message nor to a posted code.
    frame->NodeOfLayer(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Dialogs.Shown, QStringList{"Drawing layer|The current drawing layer cannot be made invisible"});
    EXPECT_EQ(frame->NodeOfLayer(1)->checkState(0), Qt::Checked);
    EXPECT_TRUE(Layer1->Visible());
    EXPECT_TRUE(Codes().empty());
    // Another layer follows its check, tables included.
    frame->NodeOfLayer(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(Alpha->Visible());
    EXPECT_FALSE(Layers->VisTab(2));
    // This one code comes from hiding Alpha; the refused change of layer 1 has posted nothing.
    EXPECT_EQ(Codes(), std::vector<quint16>{271});
}

TEST_F(LayerFrameTest, OnlyAVisibleLayerBecomesActive)
{
    Zeta->SetVisible(false);
    auto frame = Frame();
    Select(*frame, {3});
    frame->ActivateSelectedLayer();
    EXPECT_EQ(Doc->GraphicLayers()->ActLayer(), 1);
    EXPECT_EQ(Dialogs.Shown,
              QStringList{"Drawing layer|An invisible drawing layer cannot be chosen as the active layer!"});
    // A double click on the name activates a visible layer.
    frame->LayerDblClick(frame->NodeOfLayer(2), 0);
    EXPECT_EQ(Doc->GraphicLayers()->ActLayer(), 2);
    EXPECT_FALSE(frame->SB_ActLayer->isEnabled());
    // One code for two attempts: the refused activation of Zeta posts nothing.
    EXPECT_EQ(Codes(), std::vector<quint16>{271});
}

TEST_F(LayerFrameTest, ImageColumnsToggleTheirFlagOnlyInTheAdvancedView)
{
    auto frame = Frame();
    // In the simple view the image columns are hidden, and a double click reported for one must
    // leave the flag alone.
    frame->LayerDblClick(frame->NodeOfLayer(2), 1);
    EXPECT_FALSE(Alpha->NoPrinter());
    frame->SetAdvanced(true);
    const std::pair<int, std::function<bool()>> cases[] = {
        {1, [this] { return Alpha->NoPrinter(); }},
        {2, [this] { return Alpha->NoScreen(); }},
        {3, [this] { return Alpha->QuickSetting(); }},
    };
    // Each column is double-clicked twice, so the flag goes on and off again and the next column
    // starts from a clean layer.
    for (const auto& [column, flag] : cases) {
        frame->LayerDblClick(frame->NodeOfLayer(2), column);
        EXPECT_TRUE(flag()) << column;
        // The cell's image follows: printer and screen vanish, quick appears.
        EXPECT_EQ(frame->NodeOfLayer(2)->icon(column).isNull(), column != 3) << column;
        frame->LayerDblClick(frame->NodeOfLayer(2), column);
        EXPECT_FALSE(flag()) << column;
    }
    // Three columns with two toggles each give six equal codes. The double click in the simple
    // view adds none.
    EXPECT_EQ(Codes(), std::vector<quint16>(6, 293));
}

TEST_F(LayerFrameTest, LayerOrderZoomAndAllLayersPostTheirCodes)
{
    auto frame = Frame();
    // The selection is made once and must survive the reordering, since the later clicks need a
    // single selected layer too.
    Select(*frame, {3});
    frame->SB_Forward->click();
    // The frame leaves the layer's number in the layers object, where the receiver of the posted
    // code can find it.
    EXPECT_EQ(Doc->GraphicLayers()->SelectedLayer, 3);
    frame->SB_Backward->click();
    frame->SB_Zoom->click();
    EXPECT_EQ(Doc->GraphicLayers()->ZoomToLayer, 3);
    frame->CBAllLayers->setChecked(true);
    EXPECT_TRUE(Doc->GraphicLayers()->UseAllLayers());
    EXPECT_EQ(Codes(), (std::vector<quint16>{258, 259, 267, 273}));
}

TEST_F(LayerFrameTest, TheSelectPopupListsOnlyOrdinaryLayersWithTheCurrentSelected)
{
    Special(QStringLiteral("Snippet"), TYClass_Layer::lo_EmbeddedLayoutLayer);
    Special(QStringLiteral("Section"), TYClass_Layer::lo_SectionObjectLayer);
    Special(QStringLiteral("Site plan"), TYClass_Layer::lo_SitePlanLayer);
    Zeta->SetVisible(false);
    TGRF_SelectLayer dlg;
    // The arguments after the document are the number of the current layer and the width of the
    // popup, both tested below.
    dlg.Prepare(Doc.get(), 2, 300);
    QStringList names;
    for (int i = 0; i < dlg.LVLayers->Count(); ++i)
        names << dlg.LVLayers->Item(i)->text(0);
    // Only the three special layers are missing. The hidden Zeta is listed like the others, with
    // its check cleared.
    EXPECT_EQ(names, (QStringList{"Layer 1", "Alpha", "Zeta"}));
    EXPECT_TRUE(dlg.LVLayers->Item(1)->isSelected());
    EXPECT_EQ(dlg.LVLayers->Item(2)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(dlg.width(), 300);
    // Without a selected row there is no result, so the popup must refuse to close with OK.
    dlg.LVLayers->clearSelection();
    EXPECT_FALSE(dlg.TryAccept());
    // A hidden layer may be chosen. Rows count from 0, but the result is the layer's number: row 2
    // gives 3.
    dlg.LVLayers->Item(2)->setSelected(true);
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_EQ(dlg.Result(), 3);
}

TEST_F(LayerFrameTest, TheMoveToLayerSubFrameSetsTheTargetLayerOnlyForAnotherLayer)
{
    // A further element whose layer is not set, so the sub-frame starts with layer 1.
    TYClass_DrawRectangle* rect = AddRectangle(*Doc, {700, 700, 800, 800}, std::nullopt);
    TYFRM_OtherLayer frame;
    frame.SetPropertyClassObject(rect, &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.LBLayerName->text(), QStringLiteral("Layer 1"));
    EXPECT_EQ(frame.LayerNumber(), 1);
    // Row 0 is the layer the element is already on and row 2 is Zeta. Running the unchanged choice
    // first shows that the one posted code belongs to the second round.
    for (const int row : {0, 2}) {
        WidgetTest::WhenModal([row](QWidget* Modal) {
            auto* dlg = qobject_cast<TGRF_SelectLayer*>(Modal);
            ASSERT_NE(dlg, nullptr);
            dlg->LVLayers->clearSelection();
            dlg->LVLayers->Item(row)->setSelected(true);
            dlg->BtOK->click();
        });
        frame.BTLayer->click();
    }
    // The same layer posts nothing; Zeta becomes the target.
    EXPECT_EQ(frame.LBLayerName->text(), QStringLiteral("Zeta"));
    // The sub-frame names only the target layer here; moving the elements is left to the receiver
    // of the code.
    EXPECT_EQ(Layers->ChgLayer, 3);
    EXPECT_EQ(Codes(), std::vector<quint16>{274});
}

}  // namespace
