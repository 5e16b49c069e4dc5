// The inputs of a publication's parameters by their field's dictionary (a
// drop-down of long texts for the choice types, an edit with the code search
// for the others, read-only for several codes), the translations buttons of
// a parameter's hint and an entry's display text, and the publication
// window's run button following a frame's report (340) and its help topic.
#include "ui/publications/FRM_Publications.h"

#include "core/TVAL_Types.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/publications/PublicationsTestSupport.h"
#include "model/publications/TYClass_SQLParams.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/publications/TMeth_Publication.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace PublicationsTest;

namespace {

// Each test gets a new fixture, so the SOIL dictionary and the parameter start out the same
// whatever an earlier test stored. Tests prepare the parameter first and call Frame() afterwards,
// because the frame chooses its input from the field definition it finds at setup.
class ParameterInputs : public ::testing::Test {
protected:
    ParameterInputs()
    {
        AddPublicationsTestRegistrations();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        dictionaries.Add(QStringLiteral("SOIL"))
            .Add(QStringLiteral("G"), QStringLiteral("gravel"))
            .Add(QStringLiteral("S"), QStringLiteral("sand"))
            .Add(QStringLiteral("U"), QStringLiteral("silt"));
        Param = TY_Quarvo::CreateRoot<TYClass_SQLParam>();
    }
    // The parameter's input as a field of the dictionary with that input type.
    void UseDictionary(TVAL_InpFldType Type)
    {
        // A new definition is built on each call and replaces the parameter's former one, which
        // lets a test loop over several input types with a single parameter.
        auto def = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        def->SetField_Name(QStringLiteral("SOILTYPE"));
        def->SetField_Type(QStringLiteral("C"));
        def->SetField_Len(10);
        def->SetField_Fmt();
        // A field without dictionary has no descriptor either.
        if (Type != TV_NoDict) def->SetField_Dic(QStringLiteral("SOIL"));
        def->SetDictionaryInputType(Type);
        // The parameter takes the definition over here, so def must not be used after this line.
        Param->SetInputFieldDef(std::move(def));
    }
    // Binds the parameter before SetupEdits, so the setup has an object to read. The frame works
    // on the fixture's own Param, which is why tests can check Param->InputValue after acting on
    // the frame.
    std::unique_ptr<TYFRM_SQLParamValue> Frame()
    {
        auto frame = std::make_unique<TYFRM_SQLParamValue>();
        frame->SetPropertyClassObject(Param.get(), nullptr);
        frame->SetupEdits();
        return frame;
    }

    // Members are destroyed in reverse order: Param goes first, then the dictionaries and texts,
    // and the class registry last. Keep Param at the end so that it never outlives what it was set
    // up with.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    TablesTest::FakeDictionaryRegistration dictionaries;
    QuarvoPtr<TYClass_SQLParam> Param;
};

// Runs through six input types and expects exactly one of the four inputs for each. The date edit
// is checked too but never expected, since the field has type C.
TEST_F(ParameterInputs, TheFieldsDictionaryChoosesTheInput)
{
    struct Case {
        TVAL_InpFldType Type;
        const char* Shown;
    };
    const Case cases[] = {{TV_NoDict, "ED_TextEdit"},    {TVKK_NoEditC, "ED_DropDown"},
                          {TVKK_NoEditK, "ED_DropDown"}, {TVKK_EditK, "ED_DropDown"},
                          {TVQK_Single, "ED_DictEdit"},  {TVQK_Multi, "ED_DictEdit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        UseDictionary(c.Type);
        auto frame = Frame();
        // The frame is never shown, so isVisible() would be false for every input; isVisibleTo()
        // tells what would appear if the frame were shown. The comparison needs each widget's
        // object name to equal its member name.
        for (QWidget* w : std::initializer_list<QWidget*>{frame->ED_TextEdit, frame->ED_DropDown,
                                                          frame->ED_DictEdit, frame->ED_DateEdit})
            EXPECT_EQ(w->isVisibleTo(frame.get()), w->objectName() == QLatin1String(c.Shown)) << c.Shown;
        // Only the two types that lead to the dictionary edit are compared: TVQK_Multi must make
        // it read-only, TVQK_Single must leave it open for typing.
        if (c.Type == TVQK_Multi || c.Type == TVQK_Single)
            EXPECT_EQ(frame->ED_DictEdit->isReadOnly(), c.Type == TVQK_Multi) << "several codes are chosen";
    }
    // Without a field definition the text goes in as it stands.
    Param->ReleaseInput();
    auto plain = Frame();
    EXPECT_TRUE(plain->ED_TextEdit->isVisibleTo(plain.get()));
}

// The three SOIL entries plus a leading empty one give four lines. The stored code S must appear
// as "sand", and picking "silt" must store U, not the text.
TEST_F(ParameterInputs, AChoiceListShowsLongTextsAndStoresTheCode)
{
    UseDictionary(TVKK_NoEditC);
    Param->InputValue = QStringLiteral("S");
    auto frame = Frame();
    QStringList listed;
    for (int i = 0; i < frame->ED_DropDown->count(); ++i)
        listed << frame->ED_DropDown->itemText(i);
    EXPECT_EQ(listed, (QStringList{QString(), QStringLiteral("gravel"), QStringLiteral("sand"),
                                   QStringLiteral("silt")}));
    EXPECT_EQ(frame->ED_DropDown->currentText(), QStringLiteral("sand"));
    // Changing the index emits the same signal as a user's choice, so the frame's own handler does
    // the storing that the next line checks.
    frame->ED_DropDown->setCurrentIndex(frame->ED_DropDown->findText(QStringLiteral("silt")));
    EXPECT_EQ(Param->InputValue, QStringLiteral("U"));
}

TEST_F(ParameterInputs, TheCodeSearchWritesTheChosenCodeBack)
{
    UseDictionary(TVQK_Single);
    auto frame = Frame();
    QString askedWith;
    IQuarvoDictionary* askedFor = nullptr;
    // The query object carries text both ways: it arrives with the edit's "gr" and leaves with the
    // chosen code "G". Returning true stands for OK.
    frame->QueryDictionaryCode = [&](IQuarvoDictionary* Dictionary, TDictionaryQueryHelper& Query) {
        askedFor = Dictionary;
        askedWith = Query.EditText;
        Query.EditText = QStringLiteral("G");
        return true;
    };
    frame->ED_DictEdit->setText(QStringLiteral("gr"));
    frame->ED_DictEditButtonClick();
    EXPECT_EQ(askedFor, dictionaries.GetDictionaryByDescriptor(QStringLiteral("SOIL")));
    EXPECT_EQ(askedWith, QStringLiteral("gr"));
    EXPECT_EQ(frame->ED_DictEdit->text(), QStringLiteral("G"));
    EXPECT_EQ(Param->InputValue, QStringLiteral("G"));
    // A search given up changes nothing.
    frame->QueryDictionaryCode = [](IQuarvoDictionary*, TDictionaryQueryHelper& Query) {
        // The code is changed although the search is given up, which shows that the returned false
        // decides and not what the query holds. InputValue must therefore stay at G.
        Query.EditText = QStringLiteral("U");
        return false;
    };
    frame->ED_DictEditButtonClick();
    EXPECT_EQ(Param->InputValue, QStringLiteral("G"));
}

// Covers both translation buttons: the parameter's hint with an accepted dialog, the entry's
// display text with a cancelled one.
TEST_F(ParameterInputs, TheTranslationsButtonsEditTheTextsLanguages)
{
    TYFRM_SQLParam param;
    param.SetPropertyClassObject(Param.get(), nullptr);
    param.SetupEdits();
    int asked = 0;
    param.EditTranslations = [&](const QString&, TYClass_LocalizeStrings& Strings, QPoint) {
        ++asked;
        Strings.SetUIString(QStringLiteral("Borehole depth"));
        return true;
    };
    // Emitting the signal stands for a click on the button. The handler has finished when emit
    // returns, so the results can be checked at once, in the edit as well as in the parameter's
    // strings.
    emit param.EDHint->ButtonClick();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(param.EDHint->text(), QStringLiteral("Borehole depth"));
    EXPECT_EQ(Param->HintTextLocalizeStrings()->GetUIString(), QStringLiteral("Borehole depth"));

    auto entry = TY_Quarvo::CreateRoot<TYClass_SQLParamEnumerationValue>();
    TYFRM_SQLParamEnumerationValue value;
    value.SetPropertyClassObject(entry.get(), nullptr);
    value.SetupEdits();
    value.EditTranslations = [](const QString&, TYClass_LocalizeStrings& Strings, QPoint) {
        Strings.SetUIString(QStringLiteral("changed"));
        return false;  // Cancel: the dialog gives the texts back, the edit keeps its text
    };
    value.EDText->setText(QStringLiteral("Sand"));
    emit value.EDText->ButtonClick();
    EXPECT_EQ(value.EDText->text(), QStringLiteral("Sand"));
}

// A method whose executability its frame reports.
class TSwitchingMethod : public TYClass_PublicationMethod {
    QUARVO_CLASS(TSwitchingMethod, TYClass_PublicationMethod)
public:
    // Reads the flag at each call, so a test can switch the method off without any notice going
    // out. The window then learns of it only through a frame event.
    bool GetExecuteEnabled() const override { return Enabled; }
    // The number only has to be recognisable in HelpTopic() and differ from the -1 that means no
    // selection.
    qint32 GetHelpClassID(int) const override { return 4711; }
    bool Enabled = true;
};

// Selecting the method enables the run button. After the method turns itself off, the button must
// stay as it is on event 306 and follow the method only on 340.
TEST_F(ParameterInputs, TheRunButtonFollowsTheFramesReportAndHelpIsTheMethods)
{
    TMeth_Publication window;
    auto* method = window.Methods()->AddClassToCollection<TSwitchingMethod>();
    method->SetYOMName(QStringLiteral("Switching"));
    EXPECT_EQ(window.HelpTopic(), -1) << "no method selected";
    window.FillMethodList();
    ASSERT_EQ(window.MethodListView->count(), 1);
    window.MethodListView->setCurrentRow(0);
    EXPECT_TRUE(window.Btn_Ok->isEnabled());
    EXPECT_EQ(window.HelpTopic(), 4711);
    method->Enabled = false;
    // sendEvent delivers before it returns and does not take ownership, so the event may live on
    // the stack and the button can be checked straight away.
    TQuarvoFrameEvent ordinary(yfn_PropertyChange, 306, TQuarvoFrameSender());
    QApplication::sendEvent(&window, &ordinary);
    EXPECT_TRUE(window.Btn_Ok->isEnabled()) << "an ordinary change leaves the button";
    TQuarvoFrameEvent report(yfn_PropertyChange, 340, TQuarvoFrameSender());
    QApplication::sendEvent(&window, &report);
    EXPECT_FALSE(window.Btn_Ok->isEnabled());
}

}  // namespace
// Stands outside the unnamed namespace; the class name is still found here because the members of
// an unnamed namespace are visible in the rest of the file.
QUARVO_CLASS_IMPL(TSwitchingMethod)
