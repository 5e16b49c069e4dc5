/*
 * Drives the frames of the layer-query editor the way a user does: a frame is bound to an object
 * of a small query, its controls are changed, and then the object, the control states and the
 * recorded dialogs are compared. The fixture builds the query anew for each test, so edits in one
 * test do not reach another. Bind joins frame and object, and Message turns an item's own validity
 * test into one number. The first test runs a table of edit and undo pairs whose order counts,
 * since later rows start from what earlier undos left.
 */
#include "ui/queries/FRM_SVQElements.h"

#include "core/TY_ValidInfo.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/queries/LayerQueryEditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace LayerQueryEditorTest;

// The frames are locals of the tests, so they are gone before the fixture releases the query their
// objects belong to.
class LayerQueryFrames : public EditorBase {
protected:
    void SetUp() override
    {
        EditorBase::SetUp();
        Q = LayerQueryTest::MakeQuery();
    }
    // The object has to be set before SetupEdits, which fills the controls from it. A test may
    // bind the same frame again, either to another object or to the same one after a change made
    // behind the frame's back.
    template <class F>
    void Bind(F& Frame, TY_Quarvo* Object)
    {
        Frame.SetPropertyClassObject(Object, nullptr);
        Frame.SetupEdits();
    }
    // Gives 0 for a valid item and otherwise the number its validity test left in info. A failing
    // item must therefore set a number other than 0 to be told from a valid one.
    static int Message(TY_Quarvo* Item)
    {
        TTY_ValidInfo info;
        info.Clear();
        return Item->ClassIsValid(Item, info) ? 0 : info.ErrorNumber;
    }
    TYClass_SVQ_Definitions* D() const { return Q->Definitions(); }
    TYClass_SVQ_Execute* E() const { return Q->Execute(); }
    QuarvoPtr<TYClass_SVQ_LayerQuery> Q;
    // Collects the dialogs a frame raises in place of showing them. An entry starts with the
    // caption and a "|" and ends with the message, which is why the tests compare with startsWith
    // and endsWith.
    RecordingDialogs Dialogs;
};

// Every message of the items' own tests once, each reached by the edit a
// user makes in the item's frame; the frame then reports itself invalid.
TEST_F(LayerQueryFrames, EachValidityMessageIsReachedThroughItsFrame)
{
    TYClass_SVQ_Clausel* clause = D()->Clausels()->ClauselAt(0);
    TYClass_SVQ_Paket* packet = D()->Pakete()->PaketAt(0);
    TYClass_SVQ_Folge* folge = D()->Folgen()->FolgeAt(0);
    auto* calc = E()->Calculations()->AddCalculation();
    calc->SetCalculationName(QStringLiteral("C"));
    calc->SetBasisID(1);
    calc->SetExpression(QStringLiteral("$%MAECHT@SUM$"));
    auto* geo = E()->Geothermics()->AddGeothermic();
    geo->SetGeothermicName(QStringLiteral("G"));
    geo->SetBasisID(1);
    geo->SetExpressionWithoutWater(QStringLiteral("$Lf$ * 0.1"));
    geo->SetExpressionWithWater(QStringLiteral("$Lf$ * 0.2"));
    geo->SetExpressionUnknownWater(QStringLiteral("$Lf$ * 0.15"));
    // All five items must be valid before the first edit; otherwise a number found later could
    // stem from the starting data and not from the edit under test.
    for (auto* e :
         {static_cast<TY_Quarvo*>(clause), static_cast<TY_Quarvo*>(packet), static_cast<TY_Quarvo*>(folge),
          static_cast<TY_Quarvo*>(calc), static_cast<TY_Quarvo*>(geo)})
        EXPECT_EQ(Message(e), 0) << e->ClassName().toStdString();

    TYFRM_SVQ_Clausel clauseFrame;
    TYFRM_SVQ_ClauselTransition transitionFrame;
    TYFRM_SVQ_ClauselAttributes attributeFrame;
    TYFRM_SVQ_Paket packetFrame;
    TYFRM_SVQ_PaketThickness thicknessFrame;
    TYFRM_SVQ_PaketGeneral generalFrame;
    TYFRM_SVQ_Folge folgeFrame;
    TYFRM_SVQ_FolgeDepth depthFrame;
    TYFRM_SVQ_Operation operationFrame;
    TYFRM_SVQ_Calculation calcFrame;
    TYFRM_SVQ_Geothermic geoFrame;
    // Edit breaks the object in one way and Undo makes it valid again, though not always as it
    // was: the clause's codes go from "mS,fS" to "mS". The rows for 4090, 4564 and 2257 write to
    // the object directly, so there the frame has to judge the object's state and not its own
    // controls.
    const struct {
        int Expected;
        TY3PropertyFrame* Frame;
        TY_Quarvo* Object;
        std::function<void()> Edit;
        std::function<void()> Undo;
    } cases[] = {
        {1643, &clauseFrame, clause, [&] { clauseFrame.EDName->setText(QString()); },
         [&] { clauseFrame.EDName->setText(QStringLiteral("Sand")); }},
        {4090, &clauseFrame, clause, [&] { clause->SetClauselField(QString()); },
         [&] { clause->SetClauselField(QStringLiteral("PETRO")); }},
        {4449, &clauseFrame, clause, [&] { clauseFrame.EDCodes->setPlainText(QStringLiteral("P:mS")); },
         [&] { clauseFrame.EDCodes->setPlainText(QStringLiteral("mS")); }},
        {4118, &transitionFrame, clause->ClauselTransition(),
         [&] { transitionFrame.RB[3]->setChecked(true); }, [&] { transitionFrame.RB[0]->setChecked(true); }},
        {4447, &transitionFrame, clause->ClauselTransition(),
         [&] {
             // Both boxes are ticked, so the rule has something to apply to and 4118 no longer
             // holds; what remains is 4447. Undo only returns to RB[0] and leaves the boxes
             // ticked, which must not matter under that rule.
             transitionFrame.RB[2]->setChecked(true);
             transitionFrame.CBAlTrans->setChecked(true);
             transitionFrame.CBAlSeq->setChecked(true);
         },
         [&] { transitionFrame.RB[0]->setChecked(true); }},
        {4448, &attributeFrame, clause->ClauselAttributes(), [&] { attributeFrame.RB[2]->setChecked(true); },
         [&] { attributeFrame.RB[0]->setChecked(true); }},
        {4463, &packetFrame, packet, [&] { packetFrame.EDLList.Edit->setText(QString()); },
         [&] { packetFrame.EDLList.Edit->setText(QStringLiteral("1")); }},
        {4492, &thicknessFrame, packet->PaketThickness(),
         [&] {
             // A minimum of 3 above a maximum of 2 is reported only while the limits are in force,
             // so going back to RB1 is enough to undo it although both numbers stay.
             thicknessFrame.RB2->setChecked(true);
             thicknessFrame.EDMin->setValue(3);
             thicknessFrame.EDMax->setValue(2);
         },
         [&] { thicknessFrame.RB1->setChecked(true); }},
        {4498, &generalFrame, packet->PaketGeneral(), [&] { generalFrame.P_P3_CB1->setChecked(true); },
         [&] { generalFrame.P_P3_CB1->setChecked(false); }},
        {4513, &folgeFrame, folge,
         [&] {
             // The sequence starts as 1,0,2. Deleting from the back keeps the remaining index
             // right: without row 2 it is 1,0, and without row 1 it is just 1. Undo appends 2 and
             // leaves 1,2, not the starting sequence, and the next row counts on that.
             folgeFrame.LVFL->setCurrentItem(folgeFrame.LVFL->topLevelItem(2));
             folgeFrame.DeleteSelected();
             folgeFrame.LVFL->setCurrentItem(folgeFrame.LVFL->topLevelItem(1));
             folgeFrame.DeleteSelected();
         },
         [&] { folgeFrame.AddEntry(2); }},
        {4514, &folgeFrame, folge, [&] { folgeFrame.AddEntry(0); },
         [&] {
             // The list was 1,2 when 0 was appended, so the entry to remove is row 2. With the
             // starting sequence 1,0,2 it would have been row 3.
             folgeFrame.LVFL->setCurrentItem(folgeFrame.LVFL->topLevelItem(2));
             folgeFrame.DeleteSelected();
         }},
        {4511, &depthFrame, folge->FolgeDepth(),
         [&] {
             depthFrame.RB2->setChecked(true);
             depthFrame.EDMin->setValue(10);
             depthFrame.EDMax->setValue(5);
         },
         [&] { depthFrame.RB1->setChecked(true); }},
        {4397, &operationFrame, E()->Classifications()->OperationAt(0),
         [&] { operationFrame.EDLList.Edit->setText(QString()); },
         [&] { operationFrame.EDLList.Edit->setText(QStringLiteral("1,3")); }},
        {4474, &operationFrame, E()->Generalisations()->OperationAt(0),
         [&] { operationFrame.EDLList.Edit->setText(QString()); },
         [&] { operationFrame.EDLList.Edit->setText(QStringLiteral("1,2")); }},
        {4510, &operationFrame, E()->ProfileTypes()->OperationAt(0),
         [&] { operationFrame.EDLList.Edit->setText(QStringLiteral(" ")); },
         [&] { operationFrame.EDLList.Edit->setText(QStringLiteral("1")); }},
        {4564, &calcFrame, calc, [&] { calc->SetBasisID(0); }, [&] { calc->SetBasisID(1); }},
        {4541, &calcFrame, calc, [&] { calcFrame.EDExp->setText(QString()); },
         [&] { calcFrame.EDExp->setText(QStringLiteral("$%MAECHT@SUM$")); }},
        {4565, &calcFrame, calc, [&] { calcFrame.RB[1]->setChecked(true); },
         [&] { calcFrame.RB[0]->setChecked(true); }},
        {4540, &calcFrame, calc,
         [&] {
             // Unlike the row for 4565, a generalisation is chosen here. Choosing it sets the
             // packet to 0, so the message is now about the packet.
             calcFrame.RB[1]->setChecked(true);
             calcFrame.CB1->setCurrentIndex(0);
         },
         [&] {
             // Returning to the first basis is not enough, because choosing the generalisation has
             // cleared BasisID; it must be set to 1 again for the calculation to be valid.
             calcFrame.RB[0]->setChecked(true);
             calc->SetBasisID(1);
         }},
        {8383, &calcFrame, calc, [&] { calcFrame.RB[3]->setChecked(true); },
         [&] { calcFrame.RB[0]->setChecked(true); }},
        {2257, &geoFrame, geo, [&] { geo->SetBasisID(0); }, [&] { geo->SetBasisID(1); }},
        {2260, &geoFrame, geo, [&] { geoFrame.MukWater->setPlainText(QStringLiteral("  ")); },
         [&] { geoFrame.MukWater->setPlainText(QStringLiteral("$Lf$ * 0.15")); }},
    };
    // Each row binds its frame afresh, since operationFrame serves three objects in turn and some
    // objects were changed without their frame. The check for 0 after Undo keeps a leftover error
    // from passing as the result of the next row.
    for (const auto& c : cases) {
        c.Frame->SetPropertyClassObject(c.Object, nullptr);
        c.Frame->SetupEdits();
        c.Edit();
        EXPECT_EQ(Message(c.Object), c.Expected) << c.Expected;
        EXPECT_FALSE(c.Frame->FrameIsValid(false)) << c.Expected;
        c.Undo();
        EXPECT_EQ(Message(c.Object), 0) << "after " << c.Expected;
    }
}

TEST_F(LayerQueryFrames, TransitionCodesAreEnabledOnlyForARuleWithTransitionsOrEnumerations)
{
    TYClass_SVQ_ClauselTransition* t = D()->Clausels()->ClauselAt(0)->ClauselTransition();
    TYFRM_SVQ_ClauselTransition frame;
    Bind(frame, t);
    EXPECT_TRUE(frame.RB[0]->isChecked());
    EXPECT_TRUE(frame.S_P3_P4RB1->isChecked());
    EXPECT_FALSE(frame.Must.Codes->isEnabled());
    EXPECT_FALSE(frame.CBAlTrans->isEnabled());
    // RB[2] alone unlocks the two boxes but not the codes. The codes need a rule and at least one
    // ticked box, and until then the object reports 4118.
    frame.RB[2]->setChecked(true);
    EXPECT_TRUE(frame.CBAlTrans->isEnabled());
    EXPECT_FALSE(frame.Must.Codes->isEnabled()) << "neither box ticked";
    EXPECT_EQ(Message(t), 4118);
    frame.CBAlSeq->setChecked(true);
    EXPECT_TRUE(frame.Must.Codes->isEnabled());
    EXPECT_TRUE(frame.S_P3_P4RB2->isEnabled());
    frame.S_P3_P4RB2->setChecked(true);
    // The blanks around the code are dropped on the way into the object: " fS " is stored as "fS".
    frame.OnlyExcl.Codes->setText(QStringLiteral(" fS "));
    EXPECT_EQ(t->ClauselMainOE(), qcp_excl);
    EXPECT_EQ(t->ClauselMainOEDef()->SingleDef(), QStringLiteral("fS"));

    // Attributes: only the rule counts.
    TYFRM_SVQ_ClauselAttributes attributes;
    Bind(attributes, D()->Clausels()->ClauselAt(0)->ClauselAttributes());
    EXPECT_FALSE(attributes.Must.Codes->isEnabled());
    attributes.RB[3]->setChecked(true);
    EXPECT_TRUE(attributes.Must.Codes->isEnabled());
}

TEST_F(LayerQueryFrames, OnlySubLayersDisablesTheSubLayerRulesAndKeepsTheirValues)
{
    TYClass_SVQ_LayerSearch* s = D()->Layers()->LayerAt(0)->LayerSearch();
    // This value belongs to RBSu[2] and is one under which the ID box is enabled, so the test can
    // see the box go off and come back.
    s->SetLayerSub(qsu_can);
    TYFRM_SVQ_LayerSearch frame;
    Bind(frame, s);
    EXPECT_TRUE(frame.EDSu.Edit->isEnabled());
    // Searching sub-layers only makes the sub-layer rule pointless, so its controls are disabled,
    // but the stored rule must survive. Going to RBS[1] afterwards has to show qsu_can again
    // without the user choosing it anew.
    frame.RBS[2]->setChecked(true);
    EXPECT_EQ(s->LayerSearch(), qls_subonly);
    EXPECT_FALSE(frame.RBSu[2]->isEnabled());
    EXPECT_FALSE(frame.EDSu.Edit->isEnabled());
    frame.RBS[1]->setChecked(true);
    EXPECT_EQ(s->LayerSearch(), qls_mainonly);
    EXPECT_TRUE(frame.RBSu[2]->isChecked());
    EXPECT_TRUE(frame.EDSu.Edit->isEnabled());
    EXPECT_EQ(s->LayerSub(), qsu_can);
}

TEST_F(LayerQueryFrames, AnIDListKeepsItsLastValidFormAndShowsTheImage)
{
    TYClass_SVQ_Paket* packet = D()->Pakete()->PaketAt(0);
    TYFRM_SVQ_Paket frame;
    Bind(frame, packet);
    EXPECT_EQ(frame.EDLList.Edit->text(), QStringLiteral("1"));
    EXPECT_EQ(frame.ClLV->topLevelItemCount(), 3);
    // The rows build on each other, because a refused text leaves what the row before stored. "1,
    // 3," passes, as an open comma at the end is normal while typing; "x" and 70000, which is
    // above 65535, leave 1,3 in place; 2,2 shows that duplicates are kept; and an empty text is
    // valid and clears the list.
    const struct {
        const char* Text;
        const char* Stored;
        bool Invalid;
    } cases[] = {
        {"1, 3", "1,3", false}, {"1, 3,", "1,3", false}, {"1, 3, x", "1,3", true},
        {"70000", "1,3", true}, {"2,2", "2,2", false},   {"", "", false},
    };
    for (const auto& c : cases) {
        frame.EDLList.Edit->setText(QString::fromLatin1(c.Text));
        EXPECT_EQ(packet->LayerList()->GetSeparatedIDs(QLatin1Char(',')), QString::fromLatin1(c.Stored))
            << c.Text;
        EXPECT_EQ(frame.EDLList.Invalid->isVisible(), c.Invalid) << c.Text;
    }
}

TEST_F(LayerQueryFrames, ASequenceRefusesTheSameEntryTwiceInARowAndNamesUnknownPackets)
{
    TYClass_SVQ_Folge* folge = D()->Folgen()->FolgeAt(0);
    // No packet has the ID 9. It is added before the frame is bound, so that filling has to cope
    // with it: the row shows text 4500, while the entry 0 in row 1 shows text 4501.
    folge->PaketList()->AddID(9);
    TYFRM_SVQ_Folge frame;
    Bind(frame, folge);
    ASSERT_EQ(frame.LVFL->topLevelItemCount(), 4);
    EXPECT_EQ(frame.LVFL->topLevelItem(0)->text(0), QStringLiteral("P1"));
    EXPECT_EQ(frame.LVFL->topLevelItem(1)->text(0), GetResString(4501));
    EXPECT_EQ(frame.LVFL->topLevelItem(3)->text(0), GetResString(4500));
    EXPECT_FALSE(frame.F_P2_BTAdd->isEnabled()) << "no packet chosen";
    // Only the last entry is compared. The list ends in 9, so a second 9 is refused with a dialog
    // and nothing is appended; 1, 2 and 1 then go in although 1 and 2 already stand further up.
    EXPECT_FALSE(frame.AddEntry(9));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).endsWith(GetResString(4506)));
    EXPECT_TRUE(frame.AddEntry(1));
    EXPECT_TRUE(frame.AddEntry(2)) << "the same packet again after another one";
    EXPECT_TRUE(frame.AddEntry(1));
    EXPECT_EQ(folge->PaketList()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1,0,2,9,1,2,1"));
    frame.ClLV->setCurrentItem(frame.ClLV->topLevelItem(0));
    EXPECT_TRUE(frame.F_P2_BTAdd->isEnabled());
}

TEST_F(LayerQueryFrames, AnotherGeneralisationClearsThePacketOfACalculation)
{
    auto* second = E()->Generalisations()->AddOperation();
    second->SetOperationName(QStringLiteral("Zwei"));
    // Packet 2 is in both generalisations and packet 7 does not exist. The first shows that the
    // choice is cleared even where it would still fit, the second that unknown packets are not
    // offered.
    second->IDs()->AddIDs({2, 7});
    auto* calc = E()->Calculations()->AddCalculation();
    calc->SetCalculationName(QStringLiteral("C"));
    calc->SetCalculationBasis(qlc_paket);
    calc->SetGeneralID(1);
    calc->SetBasisID(2);
    TYFRM_SVQ_Calculation frame;
    Bind(frame, calc);
    EXPECT_TRUE(frame.CB1->isEnabled());
    EXPECT_EQ(frame.CB1->currentText(), QStringLiteral("Pakete [1]"));
    EXPECT_EQ(frame.CB2->currentText(), QStringLiteral("P2 [2]"));
    // Entries carry their number in brackets, so "Zwei [2]" is the generalisation with ID 2.
    // Choosing it stores 2 and sets BasisID to 0, and CB2 is refilled with packet 2 alone and
    // nothing selected.
    frame.CB1->setCurrentIndex(frame.CB1->findText(QStringLiteral("Zwei [2]")));
    EXPECT_EQ(calc->GeneralID(), 2);
    EXPECT_EQ(calc->BasisID(), 0) << "also when the new one holds the same packet";
    EXPECT_EQ(frame.CB2->count(), 1) << "packet 7 does not exist";
    EXPECT_EQ(frame.CB2->currentIndex(), -1);
    frame.CB2->setCurrentIndex(0);
    EXPECT_EQ(calc->BasisID(), 2);

    // BasisID stays 2 but now counts among the layers, hence "Layer 2 [2]" where "P2 [2]" stood
    // before.
    frame.RB[0]->setChecked(true);
    EXPECT_EQ(calc->GeneralID(), 2) << "the generalisation stays stored";
    EXPECT_FALSE(frame.CB1->isEnabled());
    EXPECT_EQ(frame.CB2->currentText(), QStringLiteral("Layer 2 [2]"));
    frame.RB[3]->setChecked(true);
    // The frame itself is never shown, so isVisible() would be false for each of its children;
    // isVisibleTo asks whether the child would appear together with the frame.
    EXPECT_FALSE(frame.PNOps->isVisibleTo(&frame));
    EXPECT_TRUE(frame.PNMultiClass->isVisibleTo(&frame));
}

TEST_F(LayerQueryFrames, TheGroundwaterFrameOffersTheFourthRuleOnlyForSequences)
{
    TYClass_SVQ_GroundWater* layer = D()->Layers()->LayerAt(0)->LayerGroundWater();
    // This rule belongs to the fourth button, which a layer does not offer. The frame must then
    // leave all buttons unchecked and not pretend that another rule is stored.
    layer->SetGroundWater(qlw_zwischen);
    TYFRM_SVQ_GroundWater frame;
    Bind(frame, layer);
    EXPECT_FALSE(frame.RBS[3]->isVisibleTo(&frame));
    for (QRadioButton* b : frame.RBS)
        EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(frame.RBS[1]->text().contains(GetResString(4534)));
    TYClass_SVQ_GroundWater* sequence = D()->Folgen()->FolgeAt(0)->FolgeGroundWater();
    sequence->SetGroundWater(qlw_zwischen);
    // The same frame now takes the object of a sequence, so the fourth button has to come back, be
    // checked for the same stored value, and the second button has to change its text.
    Bind(frame, sequence);
    EXPECT_TRUE(frame.RBS[3]->isVisibleTo(&frame));
    EXPECT_TRUE(frame.RBS[3]->isChecked());
    EXPECT_TRUE(frame.RBS[1]->text().contains(GetResString(4466)));
    frame.RBS[1]->setChecked(true);
    EXPECT_EQ(sequence->GroundWater(), qlw_oben);
}

TEST_F(LayerQueryFrames, TheConditionFrameChecksItsConditionAndInsertsFields)
{
    TYClass_SVQ_Layer* layer = D()->Layers()->LayerAt(0);
    TYFRM_SVQ_Layer frame;
    Bind(frame, layer);
    EXPECT_EQ(frame.ClLV->topLevelItemCount(), 2) << "the two clauses";
    EXPECT_GT(frame.TVView->topLevelItemCount(), 0) << "the layer table's fields";
    frame.CheckClick();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(GetResString(1642)));
    EXPECT_TRUE(frame.FrameIsValid(false));
    // An invalid condition is stored as typed; the error shows up only when the frame is asked.
    // With true, FrameIsValid also raises the message, here naming the unknown field $FOO$.
    frame.EDCond->setPlainText(QStringLiteral("$1: and $FOO$ = 'A'"));
    EXPECT_EQ(layer->LayerDef(), QStringLiteral("$1: and $FOO$ = 'A'"));
    EXPECT_FALSE(frame.FrameIsValid(true));
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(GetResStringFmt(4380, {QStringLiteral("$FOO$")})));
    frame.EDCond->setPlainText(QStringLiteral("$1: and ("));
    frame.CheckClick();
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(GetResString(4381)));
    frame.EDCond->setPlainText(QStringLiteral("$x:"));
    EXPECT_FALSE(frame.FrameIsValid(false));
}

TEST_F(LayerQueryFrames, TheClauseFrameOffersTheDictionaryOnlyForDictionaryFields)
{
    TYClass_SVQ_Clausel* clause = D()->Clausels()->ClauselAt(0);
    TYFRM_SVQ_Clausel frame;
    Bind(frame, clause);
    EXPECT_EQ(frame.EDCodes->toPlainText(), QStringLiteral("mS,fS"));
    EXPECT_EQ(frame.CBField->currentIndex(), -1) << "PETRO carries no dictionary here, so it is not listed";
    EXPECT_EQ(clause->ClauselField(), QStringLiteral("PETRO")) << "the stored field stays";
    frame.Bt_Dict->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).startsWith(GetResString(4084) + QLatin1Char('|')));
    EXPECT_TRUE(Dialogs.Shown.at(0).endsWith(GetResString(2737)));
    EXPECT_TRUE(frame.EDQuant->isVisibleTo(&frame));
    frame.EDName->setText(QStringLiteral("Fine sand  "));
    EXPECT_EQ(clause->ClauselName(), QStringLiteral("Fine sand"));

    // A code-tree type has neither quantifiers nor certainty marks; stored
    // values stay.
    Q->SetObjectTypeDesc(QStringLiteral("TAMBREL"));
    // The value is set before the frame is bound again, because the changed object type takes
    // effect when the controls are filled. Hiding the quantifier box must not empty what is
    // stored.
    clause->ClauselDef()->SetSingleQuant(QStringLiteral("1,2"));
    Bind(frame, clause);
    EXPECT_FALSE(frame.EDQuant->isVisibleTo(&frame));
    EXPECT_TRUE(frame.PN2->text().endsWith(GetResString(9113)));
    EXPECT_EQ(clause->ClauselDef()->SingleQuant(), QStringLiteral("1,2"));
}

TEST_F(LayerQueryFrames, EveryLayerQueryClassOfTheFrameTableGetsItsFrame)
{
    // The frame classes have to be listed before LinkAvailable can tie them to their key classes.
    AddQuarvoFrameList(LayerQueryFrameClasses());
    TQuarvoFrameClasses registry;
    registry.LinkAvailable(QuarvoKnownFrameClasses(), &FindFrameKeyClass, false);
    QStringList missing;
    for (const TQuarvoFrameTableRow& row : QuarvoFrameTable())
        if (QByteArray(row.FrameName).startsWith("TYFRM_SVQ_")) {
            // A key name without a class, a class without a frame and a frame of another name all
            // count as failures. They are collected so that one run names all of them.
            const TY_ClassInfo* key = FindFrameKeyClass(QString::fromLatin1(row.KeyName));
            const TQuarvoFrameClass* frame = key ? registry.FindClassType(key) : nullptr;
            if (!frame || qstrcmp(frame->Name, row.FrameName) != 0)
                missing << QString::fromLatin1(row.KeyName);
        }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
