/*
 * Tests the editor frames of an object type: the main frame with its check lists and text fields,
 * the system frame, the properties dialog and the input category frame. The tests set up T1 or T2,
 * bind a frame and compare the widgets with the model, then change a widget and expect the model
 * to follow without a separate save step. Several also check that binding alone writes nothing.
 * Check lists are compared as text lines, so one comparison covers order, label and check state.
 */
#include "ui/model/FRM_ObjectType.h"

#include "core/TY_QuarvoTree.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/ModelCheckLists.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace ModelEditorsTest;

class ObjectTypeFrameTest : public TObjectTypeFixture {
protected:
    // Turns the top-level nodes into lines such as "+Head" for a checked node and "-Boring [T1]"
    // for an unchecked one, in display order.
    static QStringList Texts(const QTreeWidget* List)
    {
        QStringList out;
        for (int i = 0; i < List->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* n = List->topLevelItem(i);
            out << (n->checkState(0) == Qt::Checked ? u'+' : u'-') + n->text(0);
        }
        return out;
    }
    // Finds a node by its exact text, so a test does not depend on the sort order. Gives null when
    // there is none.
    static QTreeWidgetItem* Node(const QTreeWidget* List, const QString& Text)
    {
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            if (List->topLevelItem(i)->text(0) == Text) return List->topLevelItem(i);
        return nullptr;
    }
    // Returns the stored strings in their stored order and spelling, which the tests on linked
    // types and data types compare exactly.
    static QStringList Strings(const TYClass_StringList* List)
    {
        QStringList out;
        for (int i = 0; i < List->Count(); ++i)
            out << List->GetString(i);
        return out;
    }
    // Binds first and fills the widgets afterwards. The caller owns the frame, while the object
    // type has to outlive it.
    std::unique_ptr<TYFRM_ObjectType> Open(TYClass_ObjectType* Type)
    {
        auto frame = std::make_unique<TYFRM_ObjectType>();
        frame->SetPropertyClassObject(Type, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Records dialogs in Shown, so a test can check which messages were raised.
    RecordingDialogs FDialogs;
};

TEST_F(ObjectTypeFrameTest, OptionNodesFollowTheBitsAndWriteThem)
{
    T1->SetOptions((1u << otob_CanCreate) | (1u << otob_AllowOnMobileDevices));
    auto frame = Open(T1);
    QStringList texts;
    TYClass_ObjectType::GetOptionList(texts);
    ASSERT_EQ(frame->Options->topLevelItemCount(), 9);
    // The option texts are indexed by bit number, so texts.at(bit) names the node that belongs to
    // the bit.
    for (int bit = 0; bit < 9; ++bit) {
        QTreeWidgetItem* node = Node(frame->Options, texts.at(bit));
        ASSERT_NE(node, nullptr) << bit;
        EXPECT_EQ(node->checkState(0) == Qt::Checked,
                  bit == otob_CanCreate || bit == otob_AllowOnMobileDevices)
            << bit;
    }
    // Binding changed nothing; a user's check sets that bit only.
    EXPECT_EQ(T1->Options(), (1u << otob_CanCreate) | (1u << otob_AllowOnMobileDevices));
    // Changing the check state in code stands for the user's click. One bit is set and another
    // cleared; the mobile bit must survive both.
    Node(frame->Options, texts.at(otob_HasDynamicUnits))->setCheckState(0, Qt::Checked);
    Node(frame->Options, texts.at(otob_CanCreate))->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(T1->Options(), (1u << otob_HasDynamicUnits) | (1u << otob_AllowOnMobileDevices));
}

TEST_F(ObjectTypeFrameTest, TablesListShowsTheCoreStructuresCheckedAndDisabled)
{
    auto frame = Open(T1);
    EXPECT_EQ(Texts(frame->Tables), (QStringList{QStringLiteral("+Head"), QStringLiteral("+Layers")}));
    // Disabled nodes show what belongs to the type but cannot be unchecked here.
    for (int i = 0; i < frame->Tables->topLevelItemCount(); ++i)
        EXPECT_TRUE(frame->Tables->topLevelItem(i)->isDisabled());
}

TEST_F(ObjectTypeFrameTest, InputFormsListTheMasksRegisteredForTheType)
{
    TYClass_InputMaskRegistration* registration = Holder->GetInputMaskRegistration();
    // Two masks are registered for T1 and one for T2; the latter must not turn up in the list of
    // T1.
    for (const char* mask : {"T1MAIN", "T1LAYER", "T2MAIN"}) {
        auto* item =
            registration->GetRegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        item->SetDescriptor(QString::fromLatin1(mask));
        item->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Mask ") + QString::fromLatin1(mask));
    }
    registration->AddToMaskLists(QStringLiteral("T1"), QStringLiteral("T1MAIN"));
    registration->AddToMaskLists(QStringLiteral("T1"), QStringLiteral("T1LAYER"));
    registration->AddToMaskLists(QStringLiteral("T2"), QStringLiteral("T2MAIN"));
    auto frame = Open(T1);
    // The nodes are sorted by their display text, so T1LAYER precedes T1MAIN although it was
    // registered second.
    EXPECT_EQ(Texts(frame->InputMasks),
              (QStringList{QStringLiteral("+Mask T1LAYER"), QStringLiteral("+Mask T1MAIN")}));
    for (int i = 0; i < frame->InputMasks->topLevelItemCount(); ++i)
        EXPECT_TRUE(frame->InputMasks->topLevelItem(i)->isDisabled());
    // A loose copy of the type lies under no holder and lists none.
    QuarvoPtr<TYClass_ObjectType> loose = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    loose->AssignClass(T1);
    EXPECT_EQ(Open(loose.get())->InputMasks->topLevelItemCount(), 0);
}

TEST_F(ObjectTypeFrameTest, LinkedTypesCompareWithoutCaseBothWaysAndUnknownOnesCanBeDropped)
{
    // "t2" names the type T2 in another case; "ZZZ" names no installed type.
    T1->LinkedObjectTypes()->AddString(QStringLiteral("t2"));
    T1->LinkedObjectTypes()->AddString(QStringLiteral("ZZZ"));
    auto frame = Open(T1);
    // Checked nodes come first, then the text decides without regard to case. "[ZZZ]" precedes
    // "Abc well" because "[" sorts before letters. T1 itself is offered as a link target too.
    EXPECT_EQ(Texts(frame->LinkedObjectTypes),
              (QStringList{QStringLiteral("+[ZZZ]"), QStringLiteral("+Abc well [T2]"),
                           QStringLiteral("-Boring [T1]")}));
    QTreeWidgetItem* unknown = Node(frame->LinkedObjectTypes, QStringLiteral("[ZZZ]"));
    // Image 420 marks an entry that is stored but has no definition; the system data type list
    // uses the same image for "[OLD]".
    EXPECT_EQ(CheckListBinding::NodeImage(unknown), 420);
    // Opening the frame must neither normalise "t2" to "T2" nor drop the unknown entry.
    EXPECT_EQ(Strings(T1->LinkedObjectTypes()), (QStringList{QStringLiteral("t2"), QStringLiteral("ZZZ")}));

    unknown->setCheckState(0, Qt::Unchecked);
    // Unchecking the unknown entry removes its string and leaves the other one in its stored
    // spelling.
    EXPECT_EQ(Strings(T1->LinkedObjectTypes()), QStringList{QStringLiteral("t2")});
    // The node shown checked for the stored "t2" really unlinks it.
    Node(frame->LinkedObjectTypes, QStringLiteral("Abc well [T2]"))->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(Strings(T1->LinkedObjectTypes()).isEmpty());
    Node(frame->LinkedObjectTypes, QStringLiteral("Boring [T1]"))->setCheckState(0, Qt::Checked);
    // A new link is stored under the type's descriptor, not under the text of the node.
    EXPECT_EQ(Strings(T1->LinkedObjectTypes()), QStringList{QStringLiteral("T1")});
}

TEST_F(ObjectTypeFrameTest, SystemDataTypesListBoundOnesFirstAndOnlyChangeableOnesOffered)
{
    // "OLD" has no definition and "GW" has one. Both are bound, so both have to be listed as
    // checked.
    T1->SystemDataTypes()->AddString(QStringLiteral("OLD"));
    T1->SystemDataTypes()->AddString(QStringLiteral("GW"));
    auto frame = Open(T1);
    // LAB may not be bound as system data type and is not offered; equal
    // check states sort by text without case ("[" before letters).
    EXPECT_EQ(Texts(frame->SystemDataTypes),
              (QStringList{QStringLiteral("+[OLD]"), QStringLiteral("+Groundwater  [GW]")}));
    QTreeWidgetItem* old = Node(frame->SystemDataTypes, QStringLiteral("[OLD]"));
    EXPECT_EQ(CheckListBinding::NodeImage(old), 420);
    old->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Strings(T1->SystemDataTypes()), QStringList{QStringLiteral("GW")});

    // Here GW is defined but not bound: it is offered unchecked and sorts after the bound entry.
    T2->SystemDataTypes()->AddString(QStringLiteral("OLD"));
    auto other = Open(T2);
    EXPECT_EQ(Texts(other->SystemDataTypes),
              (QStringList{QStringLiteral("+[OLD]"), QStringLiteral("-Groundwater  [GW]")}));
    Node(other->SystemDataTypes, QStringLiteral("Groundwater  [GW]"))->setCheckState(0, Qt::Checked);
    // Checking adds the new descriptor behind the stored ones and keeps the unknown "OLD".
    EXPECT_EQ(Strings(T2->SystemDataTypes()), (QStringList{QStringLiteral("OLD"), QStringLiteral("GW")}));
}

// Two different reasons for empty lists: a loose copy has no definitions around it to draw from,
// while a document description shows none even though T2 has them.
TEST_F(ObjectTypeFrameTest, ListsStayEmptyWithoutDefinitionsOrForDocumentDescriptions)
{
    QuarvoPtr<TYClass_ObjectType> loose = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    loose->AssignClass(T1);
    loose->TRCList()->AddID(1);
    auto frame = Open(loose.get());
    EXPECT_EQ(frame->Tables->topLevelItemCount(), 0);
    EXPECT_EQ(frame->LinkedObjectTypes->topLevelItemCount(), 0);
    EXPECT_EQ(frame->SystemDataTypes->topLevelItemCount(), 0);
    // The loose copy still lists its language, because the row comes from the type's own ID list.
    EXPECT_EQ(frame->Languages->count(), 1);

    T2->SetIsDocumentDescription(true);
    T2->TRCList()->AddID(1);
    T2->SystemDataTypes()->AddString(QStringLiteral("GW"));
    auto document = Open(T2);
    EXPECT_EQ(document->LinkedObjectTypes->topLevelItemCount(), 0);
    EXPECT_EQ(document->SystemDataTypes->topLevelItemCount(), 0);
    // The ID added above is stored in T2, yet a document description does not show it.
    EXPECT_EQ(document->Languages->count(), 0);
}

TEST_F(ObjectTypeFrameTest, LanguagesNameTheTranslationTypesByID)
{
    // IDs with a gap: each row names its own ID's type, not the n-th type.
    for (quint32 id : {1u, 2u, 4u})
        T1->TRCList()->AddID(id);
    auto frame = Open(T1);
    ASSERT_EQ(frame->Languages->count(), 3);
    const TYClass_TranslationTypes& catalogue = QuarvoTranslationTypeCatalogue();
    // Row 2 holds ID 4. Taking the type by position would give the third one, which the next check
    // rules out.
    EXPECT_EQ(frame->Languages->item(2)->text(), catalogue.GetTypeName(4));
    EXPECT_NE(frame->Languages->item(2)->text(), catalogue.GetTypeName(3));
}

TEST_F(ObjectTypeFrameTest, TextEditsWriteThroughAndTheDictionaryButtonClears)
{
    T1->ObjectTypeDictionaries()->AddString(QStringLiteral("SOILDICT"));
    auto frame = Open(T1);
    EXPECT_EQ(frame->tbx_Desc->text(), QStringLiteral("T1"));
    EXPECT_EQ(frame->tbx_DisplayName->text(), QStringLiteral("Boring"));
    EXPECT_EQ(frame->tbx_Desc->maxLength(), 8);
    // The button is enabled because a dictionary is stored; after the click has emptied the list
    // it must be disabled.
    ASSERT_TRUE(frame->btn_ObjectTypeDictionaries->isEnabled());
    frame->tbx_Desc->setText(QStringLiteral("T9"));
    frame->tbx_DisplayName->setText(QStringLiteral("Drilling"));
    frame->cbx_CanInstall->setChecked(true);
    frame->btn_ObjectTypeDictionaries->click();
    EXPECT_EQ(T1->Descriptor(), QStringLiteral("T9"));
    EXPECT_EQ(T1->DisplayNameCLDefault(), QStringLiteral("Drilling"));
    EXPECT_TRUE(T1->CanInstall());
    EXPECT_EQ(T1->ObjectTypeDictionaries()->Count(), 0);
    EXPECT_FALSE(frame->btn_ObjectTypeDictionaries->isEnabled());
}

TEST_F(ObjectTypeFrameTest, VersionTextsAreCheckedWith8751)
{
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {{"1", true},        {"1.2", true}, {"1.2.3", true}, {"1.2.", false},
                 {"1.2.3.4", false}, {"", false},   {"1.a", false}};
    for (const auto& c : cases) {
        // Cleared for each case, so the count below belongs to this text alone: no dialog for a
        // valid version, exactly one for an invalid one.
        FDialogs.Shown.clear();
        EXPECT_EQ(CheckObjectTypeVersionText(QString::fromLatin1(c.Text), true), c.Valid) << c.Text;
        ASSERT_EQ(FDialogs.Shown.size(), c.Valid ? 0 : 1) << c.Text;
        if (!c.Valid) {
            // The recorded entry starts with the title and a bar and ends with the message, so
            // both are checked without fixing what stands between them.
            EXPECT_TRUE(FDialogs.Shown[0].startsWith(GetResString(1635) + u'|')) << c.Text;
            EXPECT_TRUE(FDialogs.Shown[0].endsWith(GetResString(8751))) << c.Text;
        }
    }
    auto frame = Open(T1);
    EXPECT_TRUE(frame->FrameIsValid(true));
}

// CB1 stands for the bit otob_CanCreate and CB2 for otob_CanCreateMesProgramms. Starting with just
// the second bit set shows at once if the boxes were exchanged.
TEST_F(ObjectTypeFrameTest, SystemFrameSetsTheCreationBitsAndShowsTheDependencies)
{
    T1->SetOptions(1u << otob_CanCreateMesProgramms);
    TYfrm_ObjectTypeSystem frame;
    frame.SetPropertyClassObject(T1, nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.LTName->text(), QStringLiteral("Boring"));
    EXPECT_EQ(frame.lbl_Version->text(), GetResString(2806) + QStringLiteral(": 1.0.0"));
    EXPECT_FALSE(frame.CB1->isChecked());
    EXPECT_TRUE(frame.CB2->isChecked());
    EXPECT_EQ(T1->Options(), 1u << otob_CanCreateMesProgramms);
    frame.CB1->setChecked(true);
    frame.CB2->setChecked(false);
    // Comparing the whole option value proves that one bit was set, the other cleared and no
    // further bit touched.
    EXPECT_EQ(T1->Options(), 1u << otob_CanCreate);
}

TEST_F(ObjectTypeFrameTest, SystemFrameCreationBoxesFollowTheSystemEditSetting)
{
    QTemporaryDir folder;
    // The configuration is global. One that exists already is used and left in place; one created
    // here is freed at the end, while its temporary folder still exists.
    const bool own = !QuarvoConfig();
    if (own) CreateQuarvoConfig(folder.path());
    ASSERT_NE(QuarvoConfig(), nullptr);
    TYClass_QuarvoConfigSystem* system = QuarvoConfig()->ConfigSystem();
    // The setting is remembered and restored, because a configuration not created here outlives
    // the test.
    const bool before = system->SystemEdit();
    TYfrm_ObjectTypeSystem frame;
    frame.SetPropertyClassObject(T1, nullptr);
    frame.SetupEdits();
    for (bool edit : {false, true}) {
        system->SetSystemEdit(edit);
        // The setting is read when edit mode is set, so the call has to be repeated after each
        // change of it.
        frame.SetFrameEditMode(true);
        EXPECT_EQ(frame.CB1->isEnabled(), edit);
        EXPECT_EQ(frame.CB2->isEnabled(), edit);
        // The dependencies stay usable with either setting; the creation boxes alone follow it.
        EXPECT_TRUE(frame.Dependencies->isEnabled());
    }
    system->SetSystemEdit(before);
    if (own) FreeQuarvoConfig();
}

TEST_F(ObjectTypeFrameTest, ThePropertiesDialogOfAnObjectTypeShowsTheSystemFrame)
{
    // The frame classes have to be registered before the dialog opens, since the dialog is
    // expected to contain the system frame.
    registerModelEditorFrames();
    RegisterPropertyFrames();
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Both passes start with no option set, so the final state depends on the button pressed
        // and not on the pass before.
        T1->SetOptions(0);
        bool shown = false;
        // Set up before the dialog opens, because ShowPropertiesDlg returns only after the dialog
        // has been closed by the click in this callback.
        WidgetTest::WhenModal([&](QWidget* W) {
            auto* dialog = qobject_cast<TDlg_TGProp*>(W);
            ASSERT_NE(dialog, nullptr);
            auto* frame = dialog->findChild<TYfrm_ObjectTypeSystem*>();
            shown = frame != nullptr;
            if (frame) frame->CB1->setChecked(true);
            (ok ? dialog->ButtonOK() : dialog->ButtonCancel())->click();
        });
        ShowPropertiesDlg(T1, GetResString(2494), nullptr, QPoint(-1, -1), ewpt_Center, {}, -1, -1, -1,
                          nullptr);
        // An ASSERT inside the callback leaves just the callback, not the test. The flag shows out
        // here that the dialog really contained the frame.
        EXPECT_TRUE(shown);
        // Cancel gives the object type back as it was.
        EXPECT_EQ(T1->CanCreate(), ok);
    }
}

// Blanks at both ends are removed on the way into the model, while the one inside "Core drilling"
// is kept.
TEST_F(ObjectTypeFrameTest, InputCategoryStoresTrimmedTexts)
{
    auto* category = T1->InputCategories()->AddClassToCollection<TYClass_ObjectTypeInputCategory>();
    TYFRM_ObjectTypeInputCategory frame;
    frame.SetPropertyClassObject(category, nullptr);
    frame.SetupEdits();
    frame.EDCode->setText(QStringLiteral("  K1 "));
    frame.EDName->setText(QStringLiteral(" Core drilling  "));
    EXPECT_EQ(category->CategoryCode(), QStringLiteral("K1"));
    EXPECT_EQ(category->CategoryName(), QStringLiteral("Core drilling"));
}

}  // namespace
