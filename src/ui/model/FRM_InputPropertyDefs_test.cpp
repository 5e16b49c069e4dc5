// The text, file-name, dependence and reference frames of an input
// property: their radio mappings both ways, what enabling keeps, a length
// typed without a click, a reference to a property that is gone, and that
// none of them reports a change type.
#include "ui/model/FRM_InputPropertyDefs.h"

#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/model/InputPropertyFramesTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using namespace InputPropertyTest;

class DefinitionFramesTest : public TInputPropertyFixture {
protected:
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // A reference held by the configuration's first analysis.
    TYClass_InputPropertyRef* NewRef() const
    {
        return Config->Morvel_Analyses()->AnalyseAt(0)->PropertyRefs()->AddRef();
    }
};

TEST_F(DefinitionFramesTest, TextDefinitionTypesVariantsAndLength)
{
    QuarvoPtr<TYClass_InputPropertyString> s = TY_Quarvo::CreateRoot<TYClass_InputPropertyString>();
    s->SetPropertyType(tipt_Enum);
    s->SetEnumeration(QStringLiteral("sand\nclay"));
    s->SetAllowInputTypeList(true);
    s->SetAllowInputTypeNoValue(true);
    s->SetAllowInputTypeAuto(true);
    auto frame = Bind<TYFRM_InputPropertyString>(s.get());
    EXPECT_TRUE(frame->RB_Enum->isChecked());
    EXPECT_TRUE(frame->MeEnum->isEnabled());
    EXPECT_FALSE(frame->Spin_Length->isEnabled());

    const std::pair<QRadioButton*, TInpPropTp> types[] = {
        {frame->RB_FreeText, tipt_Simple}, {frame->RB_Dictionary, tipt_Dict}, {frame->RB_Enum, tipt_Enum}};
    for (const auto& [radio, type] : types) {
        radio->click();
        EXPECT_EQ(s->PropertyType(), type) << radio->objectName().toStdString();
    }
    // Free text disables the enumeration but keeps its text.
    frame->RB_FreeText->click();
    EXPECT_FALSE(frame->MeEnum->isEnabled());
    EXPECT_TRUE(frame->Spin_Length->isEnabled());
    EXPECT_EQ(s->Enumeration(), QStringLiteral("sand\nclay"));

    // A typed length is stored without a click on the spin buttons.
    Type(frame->Spin_Length, QStringLiteral("120"));
    EXPECT_EQ(s->PropertyLength(), 120);

    const std::pair<QRadioButton*, TInputPropertyVariationType> defaults[] = {
        {frame->RBDNoValue, ipnt_novalue},
        {frame->RBDAuto, ipnt_auto},
        {frame->RBDConstant, ipnt_constant},
        {frame->RBDList, ipnt_list}};
    for (const auto& [radio, type] : defaults) {
        radio->click();
        EXPECT_EQ(s->DefaultInputType(), type) << radio->objectName().toStdString();
    }
    // Any other stored default shows the list.
    s->SetDefaultInputType(ipnt_increment);
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBDList->isChecked());

    // Each allow box stores its flag and enables its default radio.
    const std::pair<QCheckBox*, QRadioButton*> allows[] = {{frame->CBConstant, frame->RBDConstant},
                                                           {frame->CBList, frame->RBDList},
                                                           {frame->CBNoValue, frame->RBDNoValue},
                                                           {frame->CBAuto, frame->RBDAuto}};
    for (const auto& [box, radio] : allows) {
        const bool was = box->isChecked();
        box->click();
        EXPECT_EQ(radio->isEnabled(), !was) << box->objectName().toStdString();
    }
    EXPECT_EQ(s->AllowInputTypeConstant(), frame->CBConstant->isChecked());
    EXPECT_EQ(s->AllowInputTypeList(), frame->CBList->isChecked());
    EXPECT_EQ(s->AllowInputTypeNoValue(), frame->CBNoValue->isChecked());
    EXPECT_EQ(s->AllowInputTypeAuto(), frame->CBAuto->isChecked());

    Type(frame->EDDef, QStringLiteral(" sand "));
    EXPECT_EQ(s->DefaultValue(), QStringLiteral(" sand ")) << "as typed";
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(DefinitionFramesTest, FileNameDefinition)
{
    QuarvoPtr<TYClass_InputPropertyFileName> f = TY_Quarvo::CreateRoot<TYClass_InputPropertyFileName>();
    f->SetFileType(ipfnt_Out);
    f->SetFileExtensions(QStringLiteral("Text (*.txt)|*.txt"));
    auto frame = Bind<TYFRM_InputPropertyFileName>(f.get());
    EXPECT_TRUE(frame->RBOut->isChecked());
    EXPECT_EQ(frame->EDExt->text(), QStringLiteral("Text (*.txt)|*.txt"));
    EXPECT_TRUE(frame->LBExt->text().contains(GetResString(2206)));
    frame->RBIn->click();
    EXPECT_EQ(f->FileType(), ipfnt_In);
    frame->RBOut->click();
    EXPECT_EQ(f->FileType(), ipfnt_Out);
    Type(frame->EDExt, QStringLiteral("  CSV (*.csv)|*.csv "));
    EXPECT_EQ(f->FileExtensions(), QStringLiteral("CSV (*.csv)|*.csv"));
    frame->CBNoValue->click();
    EXPECT_TRUE(f->AllowInputTypeNoValue());
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(DefinitionFramesTest, DependenceIsAlwaysAHidingOne)
{
    TYClass_InputPropertyDependence* d = Property(MorvelDefault::Phi)->Dependencies()->AddDependence();
    d->SetName(QStringLiteral("Drained only"));
    d->SetExpression(QStringLiteral("%CU > 0"));
    auto frame = Bind<TYFRM_InputPropertyDependence>(d);
    EXPECT_TRUE(frame->RB_Visibility->isChecked());
    EXPECT_FALSE(frame->RB_Visibility->isEnabled());
    EXPECT_EQ(frame->ExpMemo->toPlainText(), QStringLiteral("%CU > 0"));
    Type(frame->EDName, QStringLiteral("  Undrained "));
    EXPECT_EQ(d->Name(), QStringLiteral("Undrained"));
    frame->ExpMemo->setPlainText(QStringLiteral(" %CU = 0 "));
    EXPECT_EQ(d->Expression(), QStringLiteral(" %CU = 0 "));
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(DefinitionFramesTest, ReferenceShowsTheReferencedPropertyAndItsSeriesCheck)
{
    TYClass_InputPropertyRef* r = NewRef();
    const TYClass_InputProperty* phi = Property(MorvelDefault::Phi);
    r->SetGUID(phi->PropertyGUID());
    r->SetSeriesValueCheck(prrsvch_increase_equal);
    auto frame = Bind<TYFRM_InputPropertyRef>(r);
    EXPECT_TRUE(frame->ReferenceFound());
    EXPECT_EQ(frame->CbxName->count(), Config->InputProperties()->Count());
    EXPECT_EQ(frame->CbxName->currentText(), phi->MacroName());
    EXPECT_EQ(frame->LBGUID->text(), phi->PropertyGUID());
    EXPECT_EQ(frame->LB_Comment->text(), phi->Description());
    EXPECT_EQ(frame->LB_Type->text(), GetResString(3444));
    EXPECT_TRUE(frame->RBVIE->isChecked());

    const std::pair<QRadioButton*, TPropRefSeriesValueCheck> series[] = {
        {frame->RBVNo, prrsvch_none},
        {frame->RBVI, prrsvch_increase},
        {frame->RBVIE, prrsvch_increase_equal},
        {frame->RBVD, prrsvch_decrease},
        {frame->RBVDE, prrsvch_decrease_equal}};
    for (const auto& [radio, value] : series) {
        radio->click();
        EXPECT_EQ(r->SeriesValueCheck(), value) << radio->objectName().toStdString();
        r->SetSeriesValueCheck(value);
        frame->SetupEdits();
        EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
    }

    // Another property chosen by name.
    const TYClass_InputProperty* depth = Property(MorvelDefault::Depth);
    frame->CbxName->setCurrentIndex(frame->CbxName->findText(depth->MacroName()));
    EXPECT_EQ(r->GUID(), depth->PropertyGUID());
    EXPECT_EQ(frame->LBGUID->text(), depth->PropertyGUID());
    EXPECT_EQ(frame->LB_Comment->text(), depth->Description());
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(DefinitionFramesTest, ReferenceToAPropertyThatIsGoneShowsAsInvalid)
{
    TYClass_InputPropertyRef* r = NewRef();
    r->SetGUID(QStringLiteral("{00000000-0000-0000-0000-0000000000EE}"));
    auto frame = Bind<TYFRM_InputPropertyRef>(r);
    EXPECT_FALSE(frame->ReferenceFound());
    EXPECT_EQ(frame->CbxName->currentIndex(), -1);
    EXPECT_TRUE(frame->LBGUID->text().isEmpty());
    EXPECT_TRUE(frame->LB_Comment->text().isEmpty());
    EXPECT_TRUE(frame->LB_Type->text().isEmpty());
    EXPECT_TRUE(frame->CbxName->property("quarvoInvalid").toBool());
    // Choosing a property mends it.
    frame->CbxName->setCurrentIndex(0);
    EXPECT_TRUE(frame->ReferenceFound());
    EXPECT_FALSE(frame->CbxName->property("quarvoInvalid").toBool());

    // A new, empty reference is not marked.
    auto empty = Bind<TYFRM_InputPropertyRef>(NewRef());
    EXPECT_FALSE(empty->CbxName->property("quarvoInvalid").toBool());
}

TEST_F(DefinitionFramesTest, AutomaticValueSwitchKeepsItsDefaultFlag)
{
    TYClass_InputPropertyRef* r = NewRef();
    r->SetAllowAutomaticValue(true);
    r->SetAutomaticValueIsDefault(true);
    auto frame = Bind<TYFRM_InputPropertyRef>(r);
    EXPECT_TRUE(frame->CBAutoIsDefault->isEnabled());
    frame->CBAuto->click();
    EXPECT_FALSE(r->AllowAutomaticValue());
    EXPECT_FALSE(frame->CBAutoIsDefault->isEnabled());
    EXPECT_TRUE(r->AutomaticValueIsDefault());
    frame->CBAuto->click();
    frame->CBAutoIsDefault->click();
    EXPECT_FALSE(r->AutomaticValueIsDefault());
}

TEST_F(DefinitionFramesTest, ReferenceHelpPicture)
{
    TYClass_InputPropertyRef* r = NewRef();
    const QByteArray before = QuarvoStreamBytes(*r);
    auto frame = Bind<TYFRM_InputPropertyRef>(r);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->LBGUID->text(), QStringLiteral("GUID"));
    EXPECT_EQ(frame->CbxName->currentText(), QStringLiteral("Par1"));
    EXPECT_EQ(frame->LB_Type->text(), GetResString(3444));
    EXPECT_TRUE(frame->RBVNo->isChecked());
    EXPECT_EQ(QuarvoStreamBytes(*r), before);
}

}  // namespace
