/*
 * Drives the dictionary property frames through their widgets and checks what reaches the
 * dictionary objects behind them. The fixture loads a demo dictionary and installs a sign library;
 * a test then opens a frame on one object, sets texts or clicks buttons, and reads the object
 * back. The checks cover trimming and upper-casing, which controls are shown or enabled, and the
 * rules that tie a sign's colours and second sign to the first. The sign registry is reached
 * through a global function, so the library is unloaded and loaded again for every fixture.
 */
#include "ui/model/FRM_Dictionary.h"

#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/model/DictionaryEditorTestSupport.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using namespace DictionaryEditorTest;

// GoogleTest builds a new fixture for each TEST_F, so the dictionary is loaded again before each
// test and a test may change Dic freely.
class DictionaryFramesTest : public TDictionaryEditorFixture {
protected:
    DictionaryFramesTest()
    {
        Dic = Reg->LoadStreamDictionary(QuarvoDemoSoilDictionary);
        // The sign library of the first language that has one, with a sign
        // of the additional kind (20) beside the library's seven.
        const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
        // The loop ends as soon as Library is filled, so the first type with a sign table wins. If
        // no type had one, Library would stay empty and Language 0.
        for (int i = 0; i < types.Count() && Library.isEmpty(); ++i)
            if (!types.GetSignTable(types.Type(i)->TranslationID()).isEmpty()) {
                Language = quint16(types.Type(i)->TranslationID());
                Library = types.GetSignTable(Language);
            }
        QStringList signs = SevenSigns();
        signs << QStringLiteral("[Dots#20][TYP5A][$FFFFFF]") << QStringLiteral("FullCircle=0,0,2");
        WriteSignLibrary(Library, signs);
        // Unloading comes first so that a copy already held under this name cannot stand in for
        // the file just written.
        QuarvoSgnReg()->UnLoadSignLib(Library);
        QuarvoSgnReg()->LoadSignLib(Library, false);
    }
    // The object must be set before SetupEdits, which prepares the controls for it. The caller
    // owns the returned frame but keeps the object separately, so the object has to outlive the
    // frame; the tests declare it first, and locals are destroyed in reverse order.
    template <class Frame>
    static std::unique_ptr<Frame> Open(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetPropertyClassObject(Object, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // A definition of the library's language with a sign of Sign1 and the
    // given colours.
    TYClass_DictionaryCodeSign* MakeSign(quint16 Sign1, quint32 Back, quint32 Pen)
    {
        TYClass_DictionaryCode* code = Dic->Codes()->CodeAt(0);
        // The definition is added to the first code's collection, and the returned sign is reached
        // through it, so callers must not delete the sign. Giving it Language is what lets the
        // frame find Library.
        auto* def = code->CodeDefs()->AddClassToCollection<TYClass_DictionaryCodeDef>();
        def->SetClassLanguage(Language);
        def->SetNorm(QStringLiteral("Sa"));
        TYClass_DictionaryCodeSign* sign = def->Sign();
        sign->SetSign1(Sign1);
        // A second sign other than 0 is set from the start, so that a test can see it being
        // cleared.
        sign->SetSign2(2);
        sign->SetBackColor(Back);
        sign->SetSignColor(Pen);
        return sign;
    }
    // Number must exist in the library, because the sign found is dereferenced without a test.
    quint32 LibraryBack(quint16 Number) const
    {
        return QuarvoSgnReg()->GetSignByNumber(Library, Number)->BKColor();
    }

    TYClass_Dictionary* Dic = nullptr;
    QString Library;
    quint16 Language = 0;
};

TEST_F(DictionaryFramesTest, EditsStoreTheirTextsAsEachControlWants)
{
    auto desc = Open<TYFRM_DictionaryDescription>(Dic);
    EXPECT_EQ(desc->EDDesc->text(), QuarvoDemoSoilDictionary);
    // The control and the object differ on purpose: "soil2 " shows as "SOIL2 " with its blank,
    // while the stored descriptor is trimmed to "SOIL2".
    desc->EDDesc->setText(QStringLiteral("soil2 "));
    EXPECT_EQ(desc->EDDesc->text(), QStringLiteral("SOIL2 "));
    EXPECT_EQ(Dic->Description()->Descriptor(), QStringLiteral("SOIL2"));
    // The display name is stored as typed, with both outer blanks, unlike the descriptor and the
    // delimiters.
    desc->EDName->setText(QStringLiteral(" Soil "));
    EXPECT_EQ(Dic->Description()->DisplayName(), QStringLiteral(" Soil "));
    desc->EDDelis->setText(QStringLiteral(" ;/ "));
    EXPECT_EQ(Dic->Description()->Delimiters(), QStringLiteral(";/"));
    // The delimiter setter prepares the cut characters too.
    EXPECT_EQ(Dic->Description()->Dic_CutChar, QStringLiteral(";/"));

    TYClass_DictionaryCode* code = Dic->Codes()->CodeAt(0);
    auto codeFrame = Open<TYFRM_DictionaryCode>(code);
    codeFrame->EDCode->setText(QStringLiteral(" mS "));
    codeFrame->EDCodeDB->setText(QStringLiteral(" MS "));
    codeFrame->EDLong->setText(QStringLiteral(" medium sand "));
    // The three texts are compared as one list: the code, its database form and its long text all
    // lose the blanks at both ends.
    EXPECT_EQ(QStringList({code->Code(), code->CodeDB(), code->DefaultLong()}),
              QStringList({QStringLiteral("mS"), QStringLiteral("MS"), QStringLiteral("medium sand")}));

    auto defFrame = Open<TYFRM_DictionaryCodeDef>(code->DefaultCodeDef());
    // A plain QLineEdit supplies the expected value, so this checks that the frame sets no length
    // limit of its own.
    EXPECT_EQ(defFrame->EDLong->maxLength(), QLineEdit().maxLength());
    defFrame->EDLong->setText(QStringLiteral(" Mittelsand  "));
    EXPECT_EQ(code->DefaultCodeDef()->Long(), QStringLiteral("Mittelsand"));
}

TEST_F(DictionaryFramesTest, TreeNodeSwitchesItsControlsAndKeepsTheName)
{
    auto tree = TY_Quarvo::CreateRoot<TYClass_DictionaryTreeNode>();
    TYClass_DictionaryTreeNode* node = tree->AddChildNode(dicttn_code, QStringLiteral("mS"));
    // The child gives the node a collection that is not empty for the frame's CollectionFrame to
    // show.
    node->AddChildNode(dicttn_code, QStringLiteral("fS"));
    auto frame = Open<TYFRM_DictionaryTreeNode>(node);
    EXPECT_TRUE(frame->RB1->isChecked());
    // The frame is never shown, so isVisible would be false for every control. isHidden tells
    // whether the control itself was hidden.
    EXPECT_FALSE(frame->EDCode->isHidden());
    EXPECT_TRUE(frame->EDClassNode->isHidden());
    EXPECT_TRUE(frame->EDClassData->isHidden());
    EXPECT_EQ(frame->LBCap->text(), QStringLiteral("Code:"));
    EXPECT_EQ(frame->CollectionFrame->GetPropertyClassObject(), node->ChildNodes());
    EXPECT_EQ(frame->CollectionFrame->objectName(), QStringLiteral("CollectionFrame"));

    // click() emits clicked as a user's click does, while setChecked would not. The node changes
    // its type, and the name "mS" moves over to the class edit.
    frame->RB2->click();
    EXPECT_EQ(node->NodeType(), dicttn_class);
    EXPECT_EQ(node->NodeName(), QStringLiteral("mS"));
    EXPECT_EQ(frame->EDClassNode->text(), QStringLiteral("mS"));
    EXPECT_FALSE(frame->EDClassNode->isHidden());
    EXPECT_FALSE(frame->EDClassData->isHidden());
    EXPECT_EQ(frame->LBCap->text(), QStringLiteral("Class node:"));
    // A class name keeps its leading blanks; the code drops both.
    frame->EDClassNode->setText(QStringLiteral("  Sands  "));
    EXPECT_EQ(node->NodeName(), QStringLiteral("  Sands"));
    frame->EDClassData->setText(QStringLiteral(" S* "));
    EXPECT_EQ(node->NodeData(), QStringLiteral(" S*"));
    frame->RB1->click();
    frame->EDCode->setText(QStringLiteral(" gS "));
    EXPECT_EQ(node->NodeName(), QStringLiteral("gS"));
    EXPECT_EQ(node->NodeType(), dicttn_code);
}

TEST_F(DictionaryFramesTest, AnAdditionalFirstSignClearsTheSecondAndDisablesItsButton)
{
    // The background equals the library's for sign 3 and the pen is 0, so the frame opens with the
    // standard colours selected and the colour box disabled.
    TYClass_DictionaryCodeSign* sign = MakeSign(3, LibraryBack(3), 0);
    auto frame = Open<TYFRM_DictionaryCodeSign>(sign);
    EXPECT_EQ(frame->SignLibrary(), Library);
    EXPECT_TRUE(frame->RBS1->isChecked());
    EXPECT_TRUE(frame->RBS2->isEnabled());
    EXPECT_TRUE(frame->RBDefault->isChecked());
    EXPECT_FALSE(frame->BackColBox->isEnabled());
    EXPECT_EQ(frame->EdNormText->text(), QStringLiteral("Sa"));
    EXPECT_EQ(sign->Sign2(), 2);

    // SignBoxChange takes an index into the library, not a sign number, hence the conversion.
    frame->SignBoxChange(QuarvoSgnReg()->GetSignIndexByNumber(Library, 20));
    EXPECT_EQ(sign->Sign1(), 20);
    // Sign2 was 2. Choosing the additional sign 20 as first sign resets it to 0 and locks the
    // button for the second.
    EXPECT_EQ(sign->Sign2(), 0);
    EXPECT_FALSE(frame->RBS2->isEnabled());

    // Another first sign under "Standard fill color" takes that sign's colours.
    frame->SignBoxChange(QuarvoSgnReg()->GetSignIndexByNumber(Library, 4));
    EXPECT_EQ(sign->Sign1(), 4);
    EXPECT_EQ(sign->BackColor(), LibraryBack(4));
    EXPECT_EQ(sign->SignColor(), 0u);
    EXPECT_TRUE(frame->RBS2->isEnabled());

    // The second sign goes to Sign2 only.
    frame->RBS2->click();
    // With RBS2 checked the same call goes to the other sign: number 3 lands in Sign2, and Sign1
    // keeps the 4 chosen before.
    frame->SignBoxChange(QuarvoSgnReg()->GetSignIndexByNumber(Library, 3));
    EXPECT_EQ(sign->Sign1(), 4);
    EXPECT_EQ(sign->Sign2(), 3);

    frame->EdInt->setValue(7);
    frame->EdNormText->setText(QStringLiteral(" Ms  "));
    EXPECT_EQ(sign->Intensity(), 7);
    // The norm text belongs to the definition that owns the sign, not to the sign. Only trailing
    // blanks go: " Ms  " becomes " Ms".
    EXPECT_EQ(frame->OwnerDef()->Norm(), QStringLiteral(" Ms"));
}

TEST_F(DictionaryFramesTest, UserColoursStayUntilStandardIsChosen)
{
    // These colours are not the standard ones for sign 3, so the frame opens with the user colours
    // selected and both colour boxes enabled.
    TYClass_DictionaryCodeSign* sign = MakeSign(3, 0x123456, 0x00FF00);
    auto frame = Open<TYFRM_DictionaryCodeSign>(sign);
    EXPECT_TRUE(frame->RBUser->isChecked());
    EXPECT_TRUE(frame->BackColBox->isEnabled());
    EXPECT_TRUE(frame->SignColBox->isEnabled());
    frame->SignBoxChange(QuarvoSgnReg()->GetSignIndexByNumber(Library, 4));
    EXPECT_EQ(sign->BackColor(), 0x123456u);
    EXPECT_EQ(sign->SignColor(), 0x00FF00u);
    // The switch acts at once on the current first sign: the user's 0x123456 gives way to the
    // background of sign 4, and the pen returns to 0.
    frame->RBDefault->click();
    EXPECT_EQ(sign->BackColor(), LibraryBack(4));
    EXPECT_EQ(sign->SignColor(), 0u);
    EXPECT_FALSE(frame->BackColBox->isEnabled());
}

TEST_F(DictionaryFramesTest, ASignWithoutDefinitionHasNoLibraryAndNoStandardText)
{
    // A sign created as a root has no definition above it, so there is no language from which a
    // library could be found.
    auto sign = TY_Quarvo::CreateRoot<TYClass_DictionaryCodeSign>();
    sign->SetSign1(3);
    auto frame = Open<TYFRM_DictionaryCodeSign>(sign.get());
    EXPECT_TRUE(frame->SignLibrary().isEmpty());
    EXPECT_TRUE(frame->EdNormText->text().isEmpty());
    frame->SignBoxChange(1);
    // Without a library the index cannot be turned into a sign number, so the call leaves Sign1 at
    // 3.
    EXPECT_EQ(sign->Sign1(), 3);
    frame->EdNormText->setText(QStringLiteral("x"));  // nowhere to store it

    // A definition of language 0 in a dictionary without a language of its
    // own draws with the default table.
    TYClass_DictionaryCodeDef* def = Dic->Codes()->CodeAt(0)->DefaultCodeDef();
    // The fallback is tested only if both languages are 0. ASSERT ends the test here if the demo
    // data differ, as the check below would then prove nothing.
    ASSERT_EQ(def->ClassLanguage(), 0);
    ASSERT_EQ(Dic->Description()->ClassLanguage(), 0);
    auto own = Open<TYFRM_DictionaryCodeSign>(def->Sign());
    EXPECT_EQ(own->SignLibrary(), QStringLiteral("QUARDEF"));
}

TEST_F(DictionaryFramesTest, HelpPictureSamplesChangeNoObject)
{
    auto tree = TY_Quarvo::CreateRoot<TYClass_DictionaryTreeNode>();
    TYClass_DictionaryTreeNode* node = tree->AddChildNode(dicttn_code, QStringLiteral("fS"));
    TYClass_DictionaryCode* code = Dic->Codes()->CodeAt(0);
    TYClass_DictionaryCodeSign* sign = MakeSign(3, LibraryBack(3), 0);
    // Values from the edited objects are joined into one string, taken before any frame is opened,
    // so that opening a frame counts as a possible change too.
    const QString before = Dic->Description()->Descriptor() + Dic->Description()->DisplayName() +
                           code->Code() + code->DefaultLong() + QString::number(sign->Intensity()) +
                           node->NodeName() + QString::number(int(node->NodeType()));
    auto a = Open<TYFRM_DictionaryDescription>(Dic);
    auto b = Open<TYFRM_DictionaryCode>(code);
    auto c = Open<TYFRM_DictionaryCodeDef>(code->DefaultCodeDef());
    auto d = Open<TYFRM_DictionaryCodeSign>(sign);
    auto e = Open<TYFRM_DictionaryTreeNode>(node);
    // The mode is set through the common base class, on all five frames while they are open
    // together.
    for (TY3PropertyFrame* f :
         std::initializer_list<TY3PropertyFrame*>{a.get(), b.get(), c.get(), d.get(), e.get()})
        f->SetHelpCtrlClassMode(1);
    EXPECT_EQ(b->EDCode->text(), QStringLiteral("mS"));
    // The parts must stand in the same order as in the first string, or the comparison fails
    // without any change to the objects.
    EXPECT_EQ(Dic->Description()->Descriptor() + Dic->Description()->DisplayName() + code->Code() +
                  code->DefaultLong() + QString::number(sign->Intensity()) + node->NodeName() +
                  QString::number(int(node->NodeType())),
              before);
}

}  // namespace
