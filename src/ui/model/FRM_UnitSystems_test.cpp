/*
 * Tests the creator check of a unit system on its own, then through the frame bound to a real
 * system. The fixture builds the predefined systems plus one user system, and Bind puts a system
 * into the frame and fills its edits. From there the tests type into the edits and read back the
 * notification image and the stored value, so a refused entry must show in both places.
 */
#include "ui/model/FRM_UnitSystems.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

namespace {

TEST(UnitSystemCreatorCheck, QuarvoIsRefusedOnlyForAUserSystem)
{
    // The whole trimmed text is compared, so " qUARVO  " is refused while "Quarvo Lab" passes. An
    // empty creator is refused even for a predefined system.
    struct {
        const char* Text;
        bool Predefined;
        int Image;
    } const cases[] = {
        {"Quarvo", false, 93}, {" qUARVO  ", false, 93}, {"Quarvo", true, 364},      {"", false, 93},
        {"   ", true, 93},     {"Geo Lab", false, 364},  {"Quarvo Lab", false, 364},
    };
    for (const auto& c : cases) {
        QString message;
        // Zero is neither of the expected images, so a check that leaves the image unset fails
        // here.
        int image = 0;
        CheckUnitSystemCreator(QString::fromLatin1(c.Text), c.Predefined, message, image);
        EXPECT_EQ(image, c.Image) << c.Text;
        EXPECT_EQ(message.isEmpty(), c.Image == 364) << c.Text;
    }
}

class UnitSystemFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        Systems = TY_Quarvo::CreateRoot<TYClass_UnitSystems>();
        Systems->AddPredefinedUnitSystems();
        User = Systems->AddClassToCollection<TYClass_UnitSystem>();
        User->SetCreatedBy(QStringLiteral("Geo Lab"));
        User->Name()->SetUIString(QStringLiteral("Site units"));
    }
    void Bind(TYClass_UnitSystem* System)
    {
        Frame.SetPropertyClassObject(System, nullptr);
        Frame.SetupEdits();
    }

    // Members are destroyed in reverse order: the frame goes first, then the systems, and the
    // registry last.
    ScopedClassRegistry Registry;
    QuarvoPtr<TYClass_UnitSystems> Systems;
    TYClass_UnitSystem* User = nullptr;
    TYfrm_UnitSystem Frame;
};

TEST_F(UnitSystemFrame, AUserSystemWithoutCorrelationsWarnsAndRefusesQuarvoAsCreator)
{
    Bind(User);
    EXPECT_FALSE(Frame.TopPanel->isHidden());
    EXPECT_TRUE(Frame.tbx_Name->isEnabled());
    EXPECT_EQ(Frame.tbx_Name->text(), QStringLiteral("Site units"));
    Frame.tbx_CreatedBy->setText(QStringLiteral("  quarvo "));
    EXPECT_EQ(Frame.tbx_CreatedBy->Notify()->ImageIndex(), 93);
    // Typing the refused text leaves the creator that SetUp stored.
    EXPECT_EQ(User->CreatedBy(), QStringLiteral("Geo Lab"));
    Frame.tbx_CreatedBy->setText(QStringLiteral("Survey office "));
    EXPECT_EQ(Frame.tbx_CreatedBy->Notify()->ImageIndex(), 364);
    EXPECT_EQ(User->CreatedBy(), QStringLiteral("Survey office ")) << "as typed";

    Frame.tbx_Name->setText(QStringLiteral(" Dam units "));
    // Unlike the creator, the name reaches the system without its outer spaces.
    EXPECT_EQ(User->Name()->GetUIString(), QStringLiteral("Dam units"));
}

TEST_F(UnitSystemFrame, OpeningStoresNothingAndAPredefinedSystemIsReadOnly)
{
    // A name only in another language is shown as the fallback and not
    // copied into the user-interface language by opening the frame.
    User->Name()->SetUIString(QString());
    User->Name()->SetString(ystr_dutch, QStringLiteral("Eenheden"));
    // Copied before Bind, so a write made while the frame opens would show as a difference.
    const QuarvoPtr<TY_Quarvo> before = User->CreateCopy();
    Bind(User);
    EXPECT_FALSE(Frame.tbx_Name->text().isEmpty());
    EXPECT_TRUE(User->Compare_ClassIdenticalWith(before.get()));

    TYfrm_UnitSystem predefined;
    TYClass_UnitSystem* metric = Systems->System(1);
    ASSERT_TRUE(metric->IsPredefinedUnitSystem());
    predefined.SetPropertyClassObject(metric, nullptr);
    predefined.SetupEdits();
    EXPECT_TRUE(predefined.TopPanel->isHidden());
    EXPECT_FALSE(predefined.tbx_Name->isEnabled());
    EXPECT_FALSE(predefined.tbx_CreatedBy->isEnabled());
}

}  // namespace
