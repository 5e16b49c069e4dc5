// The ground-description frames: the method's choice becomes the data
// source of the run, the step's choice its macro (and back).
#include "ui/publications/FRM_GroundDescriptionExport.h"

#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/TYClass_TableDescription.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/publications/Quarvo_PublicationsClasses.h"

#include <QComboBox>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// The method frame and the step frame offer the same two types but store the choice differently:
// the method gets a data source text when the run starts, the step gets the bare macro at once.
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
    // Entry 0 of the method frame stands for no particular type, so the caller's types start at
    // index 1 and keep their given order.
    EXPECT_EQ(frame.ddl_DescriptionTypes->itemText(0), QStringLiteral("First borehole log"));
    bool can = false;
    // can starts out false, so the frame itself must give the permission. With entry 0 the data
    // source is the plain descriptor GD; further down, entry 1 adds a colon and the macro of
    // types[0], giving GD:$SITE$.
    frame.BeforeExecute(can);
    EXPECT_TRUE(can);
    EXPECT_EQ(method->DescriptionTypeDesc, QStringLiteral("GD"));
    frame.ddl_DescriptionTypes->setCurrentIndex(1);
    EXPECT_EQ(method->DescriptionItemIndex, 1);
    frame.BeforeExecute(can);
    EXPECT_EQ(method->DescriptionTypeDesc, QStringLiteral("GD:$SITE$"));
    frame.SetPropertyClassObject(nullptr, nullptr);

    auto step = TY_Quarvo::CreateRoot<TYClass_PublicationElementExportGroundDesc>();
    // The step's macro differs from the type's $SITE$ in case only, and the frame still finds Site
    // log.
    step->SetDescriptionTypeMacro(QStringLiteral("$site$"));
    TYFRM_PublicationElementExportGroundDesc stepFrame;
    stepFrame.DescriptionTypes = types;
    stepFrame.SetPropertyClassObject(step.get(), nullptr);
    stepFrame.SetupEdits();
    EXPECT_EQ(stepFrame.ddl_DescriptionTypes->currentText(), QStringLiteral("Site log"));
    EXPECT_EQ(stepFrame.ddl_DescriptionTypes->itemText(0), QStringLiteral("Archive")) << "sorted";
    // The step's list is sorted by text, so the entry without a type is looked up by its text;
    // index 0 holds Archive. Choosing it empties the macro.
    stepFrame.ddl_DescriptionTypes->setCurrentIndex(
        stepFrame.ddl_DescriptionTypes->findText(QStringLiteral("First borehole log")));
    EXPECT_EQ(step->DescriptionTypeMacro(), QString());
    stepFrame.SetPropertyClassObject(nullptr, nullptr);
}

// Without types named by the caller, the step offers those of the loaded
// configuration of the program's ground-description structure.
class GroundDescriptionFrameTypes : public GroundDescriptionTest::TUGLObjectFixture {};

TEST_F(GroundDescriptionFrameTypes, TheStepOffersTheConfiguredTypes)
{
    RegisterQuarvoPublicationsClasses();
    RegisterQuarvoExportsClasses();
    AddDescriptionType(*Standard, "Field log", "$FIELD$");
    Load();
    const TUGLConfigsInstallation installed(Configs);
    TYClass_ObjectTypeDefinitions* definitions = CreateQuarvoObjectTypeDefinitions();
    // Runs after a failed ASSERT too, which returns from the test early, so the global definitions
    // don't stay behind for the next test.
    const auto freeDefinitions = qScopeGuard([] { FreeQuarvoObjectTypeDefinitions(); });
    auto* ground = definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    ground->GetDescription()->SetTab_Desc(QStringLiteral("GEOLAY"));
    ground->GetDescription()->SetTab_Type(2);
    ground->GetDescription()->SetIsClassData(true);
    // The types offered depend on this structure, so the test stops here if the one filled above
    // isn't taken as the ground description.
    ASSERT_EQ(definitions->GroundDescription_GetObjectStructureDescriptor(), QStringLiteral("GEOLAY"));

    auto step = TY_Quarvo::CreateRoot<TYClass_PublicationElementExportGroundDesc>();
    step->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
    TYFRM_PublicationElementExportGroundDesc frame;
    frame.SetPropertyClassObject(step.get(), nullptr);
    frame.SetupEdits();
    // No DescriptionTypes are set on this frame. The two entries are the one without a type and
    // Field log, whose text carries the DIN prefix here.
    ASSERT_EQ(frame.ddl_DescriptionTypes->count(), 2);
    EXPECT_EQ(frame.ddl_DescriptionTypes->currentText(), QStringLiteral("DIN Field log"));
    frame.SetPropertyClassObject(nullptr, nullptr);
}

}  // namespace
