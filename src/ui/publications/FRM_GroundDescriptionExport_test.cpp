// The ground-description frames: the method's choice becomes the data
// source of the run, the step's choice its macro (and back).
#include "ui/publications/FRM_GroundDescriptionExport.h"

#include "core/testsupport/CoreTestSupport.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/publications/Quarvo_PublicationsClasses.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(GroundDescriptionFrames, TheChosenTypeBecomesTheDataSource)
{
    TestResourceTable texts;
    RegisterQuarvoPublicationsClasses();
    RegisterQuarvoExportsClasses();
    const QList<TGroundDescriptionTypeEntry> types{{QStringLiteral("Site log"), QStringLiteral("$SITE$")},
                                                   {QStringLiteral("Archive"), QStringLiteral("$ARCH$")}};
    auto method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportGroundDescriptions>();
    TYFRM_PublicationMethodExportGroundDescriptions frame;
    frame.DescriptionTypes = types;
    frame.GroundDescriptionDescriptor = QStringLiteral("GD");
    frame.SetPropertyClassObject(method.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.ddl_DescriptionTypes->itemText(0), QStringLiteral("First borehole log"));
    bool can = false;
    frame.BeforeExecute(can);
    EXPECT_TRUE(can);
    EXPECT_EQ(method->DescriptionTypeDesc, QStringLiteral("GD"));
    frame.ddl_DescriptionTypes->setCurrentIndex(1);
    EXPECT_EQ(method->DescriptionItemIndex, 1);
    frame.BeforeExecute(can);
    EXPECT_EQ(method->DescriptionTypeDesc, QStringLiteral("GD:$SITE$"));
    frame.SetPropertyClassObject(nullptr, nullptr);

    auto step = TY_Quarvo::CreateRoot<TYClass_PublicationElementExportGroundDesc>();
    step->SetDescriptionTypeMacro(QStringLiteral("$site$"));
    TYFRM_PublicationElementExportGroundDesc stepFrame;
    stepFrame.DescriptionTypes = types;
    stepFrame.SetPropertyClassObject(step.get(), nullptr);
    stepFrame.SetupEdits();
    EXPECT_EQ(stepFrame.ddl_DescriptionTypes->currentText(), QStringLiteral("Site log"));
    EXPECT_EQ(stepFrame.ddl_DescriptionTypes->itemText(0), QStringLiteral("Archive")) << "sorted";
    stepFrame.ddl_DescriptionTypes->setCurrentIndex(
        stepFrame.ddl_DescriptionTypes->findText(QStringLiteral("First borehole log")));
    EXPECT_EQ(step->DescriptionTypeMacro(), QString());
    stepFrame.SetPropertyClassObject(nullptr, nullptr);
}

}  // namespace
