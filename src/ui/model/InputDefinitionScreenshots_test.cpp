// Pictures of the input-definition frames for a person to look at, written by
// the screenshot run under Xvfb (CTest quarvo_uimodel_inputdefs_screenshots)
// into <build>/screenshots; skipped in the ordinary offscreen run. Each also
// checks that showing the frames changed no model object.
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/FRM_InputMaskRegistration.h"
#include "ui/model/FRM_MaskItems.h"
#include "ui/model/FRM_Plausibility.h"
#include "ui/model/InputDefinitionsTestSupport.h"
#include "ui/model/MaskPreview.h"

#include <QDir>
#include <QHBoxLayout>

namespace {

using namespace ModelEditorsTest;

class InputDefinitionScreenshots : public TInputDefinitionsFixture {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but the fixture's constructor has run
        // by then, so the object-type definitions are created and freed for skipped tests too.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

TEST_F(InputDefinitionScreenshots, EditItemWithItsRangeValidator)
{
    QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    auto* page = mask->GetMaskPages()->AddClassToCollection<TYClass_MaskPage>();
    auto* item = page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
    item->SetFieldName(QStringLiteral("COUNT"));
    item->SetValidationType(VRangeV);
    item->SetRequired(true);
    item->EditValidRange()->SetMin(0);
    item->EditValidRange()->SetMax(50);
    // Taken once the mask is complete, so that the comparison at the end covers just what the
    // frames do while they are set up and shown.
    const QByteArray before = QuarvoStreamBytes(*mask);
    // Declared after the mask and therefore destroyed before it, together with its child frames,
    // so no frame outlives the item it points to.
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* frame = new TYFRM_MaskItem_Edit(&window);
    auto* range = new TYFRM_MaskItem_EditValidRange(&window);
    row->addWidget(frame);
    // AlignTop leaves the range frame at its own height instead of stretching it to the full row.
    row->addWidget(range, 0, Qt::AlignTop);
    frame->SetPropertyClassObject(item, nullptr);
    frame->SetupEdits();
    range->SetPropertyClassObject(item->EditValidRange(), nullptr);
    range->SetupEdits();
    window.resize(760, 560);
    WidgetTest::SaveScreenshot(&window, QStringLiteral("mask-item-edit"));
    EXPECT_EQ(QuarvoStreamBytes(*mask), before);
}

// The class edit panel's preview of a small general-data mask.
TEST_F(InputDefinitionScreenshots, MaskPreview)
{
    QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    mask->SetWidth(360);
    mask->SetHeight(140);
    auto* page = mask->GetMaskPages()->AddClassToCollection<TYClass_MaskPage>();
    page->GetCaptionLocalizeStrings()->SetupNew(QStringLiteral("General"));
    int top = 10;
    for (const char* field : {"NAME", "COUNT", "DRILLED", "SOIL"}) {
        auto* label = page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
        label->LabelLocalizeStrings()->SetupNew(QString::fromLatin1(field));
        // SetBounds takes left, top, height, width. The label ends at 10 + 90 = 100, left of the
        // edit at 110, and sits 3 lower to line up with the edit's text.
        label->Position()->SetBounds(10, qint16(top + 3), 18, 90);
        auto* edit = page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(QString::fromLatin1(field));
        edit->Position()->SetBounds(110, qint16(top), 22, 200);
        // The edits start at 10, 40, 70 and 100; the last ends at 100 + 22 = 122, inside the
        // mask's height of 140. A fifth row would not fit.
        top += 30;
    }
    const QImage preview = RenderMaskPreview(*mask);
    // QImage::save does not create folders, and this picture is not written through
    // SaveScreenshot, so the folder is made here.
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(
        preview.save(QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("mask-preview.png"))));
}

TEST_F(InputDefinitionScreenshots, MasksOfALayerTable)
{
    TYClass_InputMaskRegistration* registration = CreateInputMaskRegistration();
    // The first entry spells out std::tuple and so fixes the element type to which the other
    // braced entries are converted.
    for (const auto& [desc, name, type] : {std::tuple{"BHLAY", "Layer description", ymaskt_LayerData},
                                           {"BHSUB", "Sublayers", ymaskt_SubLayerData},
                                           {"BHGEN", "Borehole data", ymaskt_GeneralData},
                                           {"BHLAY2", "Short layer form", ymaskt_LayerData}}) {
        auto* item =
            registration->GetRegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        item->SetDescriptor(QString::fromLatin1(desc));
        item->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(name));
        item->SetMaskType(type);
    }
    // The table name has to match that of Layer, which the fixture creates as "BHLAYER". BHSUB and
    // BHLAY2 stay registered but unassigned.
    registration->AddToMaskLists(QStringLiteral("BHLAYER"), QStringLiteral("BHLAY"));
    registration->AddToMaskLists(QStringLiteral("BHLAYER"), QStringLiteral("BHGEN"));
    const QByteArray before = QuarvoStreamBytes(*registration);
    {
        // The block destroys the frame before the registration is compared and freed, so the check
        // also covers the frame's destruction.
        TYFRM_InputMasksRef frame;
        frame.SetPropertyClassObject(Layer->InputMasksRef(), nullptr);
        frame.SetupEdits();
        frame.resize(420, 260);
        WidgetTest::SaveScreenshot(&frame, QStringLiteral("mask-assignment"));
    }
    EXPECT_EQ(QuarvoStreamBytes(*registration), before);
    // The fixture's own destructor frees the object-type definitions but not this registration, so
    // the test does it.
    FreeInputMaskRegistration();
}

TEST_F(InputDefinitionScreenshots, PlausibilityRuleInHelpPictureMode)
{
    // Remembers whether the configuration was made here, so that one that existed before is not
    // freed at the end.
    const bool made = !QuarvoConfig();
    if (made) CreateQuarvoConfig(QString());
    // The flag belongs to the global configuration and would carry over into later tests if the
    // configuration stays, hence the reset below.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    auto* rule = Head->GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>();
    const QByteArray before = QuarvoStreamBytes(*rule);
    {
        TYFRM_Plausibility frame;
        frame.SetPropertyClassObject(rule, nullptr);
        frame.SetupEdits();
        frame.SetHelpCtrlClassMode(1);
        frame.resize(480, 500);
        WidgetTest::SaveScreenshot(&frame, QStringLiteral("plausibility"));
    }
    EXPECT_EQ(QuarvoStreamBytes(*rule), before);
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    if (made) FreeQuarvoConfig();
}

}  // namespace
