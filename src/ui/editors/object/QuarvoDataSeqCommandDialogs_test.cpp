// The dialogs of the data-sequence commands without a window: a new design
// profile, the name and type of a sequence from the object type's types,
// and the choice of a calculation.
#include "ui/editors/object/QuarvoDataSeqCommandDialogs.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Provides one design-profile type, "Strength" in kPa with two names, and the texts the dialogs
// look up by number. The tests call Confirm or click buttons directly instead of running exec,
// then read result() and the public fields.
class DataSeqCommandDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectTypesClasses();
        for (auto [id, text] :
             {std::pair{1643, "A name must be entered."}, std::pair{1644, "This name already exists."},
              std::pair{1219, "User-defined"}, std::pair{1635, "Input control"}})
            Texts.Set(quint16(id), QString::fromLatin1(text));
        Types = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
        // Only the design-profile collection gets a type. A dialog for another list kind therefore
        // finds none, which the sndlt_gds case below depends on.
        auto* type = Types->DataSequenceTypesDP()->AddClassToCollection<TYClass_DataSequenceType>();
        type->SetName(QStringLiteral("Strength"));
        type->FieldDef()->SetField_Unit(QStringLiteral("kPa"));
        for (const char* name : {"cu", "phi"}) {
            auto* n = type->DataSequenceNameObjs()->AddClassToCollection<TYClass_DataSequenceNameObj>();
            n->SetSNDName(QString::fromLatin1(name));
            // Display and stored name differ on purpose, so a test can tell which of them ends up
            // in the list and which in the name field.
            n->SetDisplayName(QStringLiteral("Shear ") + QString::fromLatin1(name));
        }
    }
    TestResourceTable Texts;
    // Collects the messages shown, so a refusal can be checked by its text and does not wait for a
    // user.
    RecordingDialogs Dialogs;
    QuarvoPtr<TYClass_DataSequenceTypesHolder> Types;
};

TEST_F(DataSeqCommandDialogs, ADesignProfileNeedsANewNameAndTakesItsDepthBoundaries)
{
    TDlg_DesignProfile dialog;
    dialog.Existing = {QStringLiteral("Upper")};
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert new design profile"));
    EXPECT_EQ(dialog.EDName->maxLength(), 34);
    struct Case {
        const char* Typed;
        const char* Message;
    };
    // Both inputs need trimming to be refused: the first is empty only without its blanks, the
    // second equals the existing "Upper" only without them.
    for (const Case& c :
         {Case{"   ", "A name must be entered."}, Case{" Upper ", "This name already exists."}}) {
        // Emptied for each case, so the count of one below belongs to this Confirm alone.
        Dialogs.Shown.clear();
        dialog.EDName->setText(QString::fromLatin1(c.Typed));
        dialog.Confirm();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.Typed;
        ASSERT_EQ(Dialogs.Shown.size(), 1) << c.Typed;
        EXPECT_TRUE(Dialogs.Shown.first().contains(QString::fromLatin1(c.Message))) << c.Typed;
    }
    dialog.RBDouble->setChecked(true);
    dialog.EDName->setText(QStringLiteral(" Lower "));
    dialog.Confirm();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name in the field is the trimmed one, which is what InputDesignProfile would return.
    EXPECT_EQ(dialog.EDName->text(), QStringLiteral("Lower"));
    EXPECT_EQ(dialog.ProfileType(), int(dpt_doubleLayer));
    dialog.RBUser->setChecked(true);
    EXPECT_EQ(dialog.ProfileType(), int(dpt_user));
}

TEST_F(DataSeqCommandDialogs, TheTypeDialogOffersTheTypesOfTheKindWithTheirUnits)
{
    // A new profile with an empty name: the constructor leaves cbx_User unticked, lists the one
    // type and, as EDName is empty, takes its first name.
    TDlg_BaseEdit_SndDSType fresh(nullptr, Types.get(), sndlt_dp, dpt_singleLayer, QString());
    ASSERT_EQ(fresh.EDF_Names->count(), 1);
    EXPECT_EQ(fresh.EDF_Names->itemText(0), QStringLiteral("Strength [kPa]"));
    ASSERT_EQ(fresh.dd_Names->count(), 2);
    EXPECT_EQ(fresh.dd_Names->itemText(1), QStringLiteral("Shear phi"));
    // The stored name is expected here, not the "Shear cu" that the list displays.
    EXPECT_EQ(fresh.EDName->text(), QStringLiteral("cu")) << "the first name taken";
    EXPECT_FALSE(fresh.EDName->isEnabled());
    // isHidden is used because the dialog is never shown: isVisible would be false for every
    // child, while isHidden tells whether the group itself was hidden.
    EXPECT_FALSE(fresh.GBDepthB->isHidden());
    EXPECT_TRUE(fresh.RBSingleLayer->isChecked());
    // Runs the toggled handler, which is what carries the button's state into ProfileType.
    fresh.RBDoubleLayer->setChecked(true);
    EXPECT_EQ(fresh.ProfileType, int(dpt_doubleLayer));
    // The old name is empty in this dialog, so "cu" counts as a new name and is looked up in
    // Existing.
    fresh.Existing = {QStringLiteral("cu")};
    fresh.Confirm();
    EXPECT_NE(fresh.result(), QDialog::Accepted) << "a name in use";
    // Ticking the box replaces the proposed "cu" with text 1219 and swaps which fields can be
    // edited.
    fresh.cbx_User->setChecked(true);
    EXPECT_EQ(fresh.EDName->text(), QStringLiteral("User-defined"));
    EXPECT_TRUE(fresh.EDName->isEnabled());
    EXPECT_FALSE(fresh.EDF_Names->isEnabled());

    // No types of the kind: free names only; no depth boundaries outside
    // the design profiles, nor for a rename, which keeps an unchanged name.
    TDlg_BaseEdit_SndDSType general(nullptr, Types.get(), sndlt_gds, dpt_user, QString());
    EXPECT_TRUE(general.cbx_User->isChecked());
    EXPECT_FALSE(general.cbx_User->isEnabled());
    EXPECT_TRUE(general.GBDepthB->isHidden());
    TDlg_BaseEdit_SndDSType rename(nullptr, Types.get(), sndlt_dp, dpt_rename, QStringLiteral("Mine"));
    EXPECT_TRUE(rename.GBDepthB->isHidden());
    EXPECT_EQ(rename.EDName->text(), QStringLiteral("Mine"));
    // "Mine" equals the old name, so Confirm rejects the dialog without a message, and the caller
    // would see no change.
    rename.Confirm();
    EXPECT_EQ(rename.result(), QDialog::Rejected) << "the unchanged name";
}

TEST_F(DataSeqCommandDialogs, TheCalculationDialogOffersTheFormulasAndTheBaseLineOnlyForRost)
{
    QTemporaryDir folder;
    ASSERT_TRUE(CreateQuarvoConfig(folder.path() + QLatin1Char('/')));
    // One calculation of each type is added, so the single row expected below shows that the
    // layout calculation was filtered out.
    for (auto [text, type] :
         {std::pair{"$B$ = $>DS:A$ * 2", tdsct_formula}, std::pair{"C:/x/Plot.ygf", tdsct_layout}}) {
        auto* c = QuarvoConfig()->DataseqCalculations()->AddClassToCollection<TYClass_DataseqCalculation>();
        c->SetName(QString::fromLatin1(text));
        c->SetCalculationType(type);
    }
    {
        TDlgDSCalc dialog(nullptr, false, 0.5);
        ASSERT_EQ(dialog.TemplateLV->count(), 1) << "the formula only";
        EXPECT_FALSE(dialog.BTDSCalc->isEnabled());
        EXPECT_FALSE(dialog.BTRost->isEnabled());
        EXPECT_DOUBLE_EQ(dialog.BEd->value(), 0.5);
        // Selecting the row has to come before the click, because click() on a disabled button
        // does nothing and Operation would stay 0.
        dialog.TemplateLV->setCurrentRow(0);
        EXPECT_TRUE(dialog.BTDSCalc->isEnabled());
        dialog.BTDSCalc->click();
        EXPECT_EQ(dialog.Operation, 1);
        ASSERT_NE(dialog.Template(), nullptr);
        EXPECT_EQ(dialog.Template()->Name(), QStringLiteral("$B$ = $>DS:A$ * 2"));
    }
    // No template is selected here; the base line can be executed without one.
    TDlgDSCalc rost(nullptr, true, 0.5);
    EXPECT_TRUE(rost.BTRost->isEnabled());
    rost.BEd->setValue(0.8);
    rost.BTRost->click();
    EXPECT_EQ(rost.Operation, 2);
    FreeQuarvoConfig();
}

}  // namespace
