// Pictures of the dictionary frames for a person to look at, written by the
// screenshot run under Xvfb into <build>/screenshots; skipped in the
// ordinary offscreen run: the registration of the demo soils with the object
// type that uses them, the drawing sign of a code, and a code transform.
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/DictionaryEditorTestSupport.h"
#include "ui/model/FRM_CodeTransform.h"
#include "ui/model/FRM_Dictionary.h"
#include "ui/model/FRM_DictionaryRegistration.h"

namespace {

using namespace DictionaryEditorTest;

class DictionaryFrameScreenshots : public TDictionaryEditorFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

TEST_F(DictionaryFrameScreenshots, Registration)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    AddQuarvoDemoObjectType(*defs);
    TYFRM_DictionaryRegistrationItem frame;
    frame.ObjectTypeDefinitions = defs.get();
    frame.SetPropertyClassObject(Reg->GetRegistrationItemByDescriptor(QuarvoDemoSoilDictionary), nullptr);
    frame.SetupEdits();
    frame.resize(660, 640);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("dictionary-registration"));
}

TEST_F(DictionaryFrameScreenshots, CodeSign)
{
    TYClass_Dictionary* dic = Reg->LoadStreamDictionary(QuarvoDemoSoilDictionary);
    TYClass_DictionaryCodeDef* def = dic->Codes()->CodeAt(0)->DefaultCodeDef();
    def->SetNorm(QStringLiteral("S"));
    def->Sign()->SetSign1(3);
    def->Sign()->SetSignColor(0x404040);
    def->Sign()->SetBackColor(0x60C0E0);
    def->Sign()->SetIntensity(4);
    TYFRM_DictionaryCodeSign frame;
    frame.SetPropertyClassObject(def->Sign(), nullptr);
    frame.SetupEdits();
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("dictionary-code-sign"));
}

TEST_F(DictionaryFrameScreenshots, CodeTransform)
{
    AddQuarvoConversionClassRegistration();
    auto dict = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformDictionary>();
    dict->SetInputFieldName(QStringLiteral("PETRO"));
    dict->SetOutputFieldName(QStringLiteral("SOIL"));
    dict->SetInputTableName(QStringLiteral("BHLAYER"));
    dict->SetDefaultValue(QStringLiteral("U"));
    dict->SetRemarks(QStringLiteral("Old petrography codes into the soil codes."));
    dict->AddSimpleTransformItem(QStringLiteral("Sa"), QStringLiteral("S"));
    TYFRM_DictCodeTransformDictionary frame;
    frame.SetPropertyClassObject(dict.get(), nullptr);
    frame.SetupEdits();
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("code-transform"));
}

}  // namespace
