// The save step's frames: the configuration binds its settings (the
// suffix choice only with a file name), and the run-time settings show only
// what the step leaves open (no file box for a step appending to the
// earlier step's workbook, no heading choice for Access).
#include "ui/publications/FRM_SaveData.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class SaveDataFrames : public ::testing::Test {
protected:
    SaveDataFrames()
    {
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoExportsClasses();
        Run = TY_Quarvo::CreateRoot<TYClass_PublicationMethodUserConfig>();
    }
    // Appends an active step to the run's one collection, so steps added by successive calls lie
    // behind each other and a later one can refer to an earlier one. The test only borrows the
    // returned pointer and never deletes it.
    TYClass_PublicationElementSaveData* Add()
    {
        auto* s = Run->PublicationConfig()
                      ->GetElements()
                      ->AddClassToCollection<TYClass_PublicationElementSaveData>();
        s->SetActive(true);
        return s;
    }
    TestResourceTable Texts;
    // Declared after Texts and therefore destroyed before it, so the text table still exists while
    // the run and its steps go away. It is null until the constructor body assigns it, after both
    // class registrations.
    QuarvoPtr<TYClass_PublicationMethodUserConfig> Run;
};

TEST_F(SaveDataFrames, TheConfigurationBindsItsSettings)
{
    auto step = TY_Quarvo::CreateRoot<TYClass_PublicationElementSaveData>();
    // The step counts worksheets from 0 and the spin box from 1: index 2 has to appear as 3, and
    // the 1 entered further down has to come back as 0.
    step->SetExportWorksheetIndex(2);
    TYFRM_PublicationElementSaveData frame;
    frame.SetPropertyClassObject(step.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.CBFormat->count(), 4);
    EXPECT_EQ(frame.CBFormat->currentIndex(), int(meff_UserDefined));
    EXPECT_EQ(frame.CBHeaderType->count(), 6);
    EXPECT_EQ(frame.EDWSIndex->value(), 3);
    EXPECT_FALSE(frame.CBFileNameEnh->isEnabled());
    // The blanks on both sides have to be gone in the step. Setting the text alone is enough to
    // store the name and to enable the suffix choice, which was disabled while the name was empty.
    frame.EDFileName->setText(QStringLiteral(" /exp/wells.xlsx "));
    EXPECT_EQ(step->ExportFileName(), QStringLiteral("/exp/wells.xlsx"));
    EXPECT_TRUE(frame.CBFileNameEnh->isEnabled());
    frame.CBFileNameEnh->setCurrentIndex(mefne_DateTime);
    EXPECT_EQ(step->ExportFileNameEnhancement(), mefne_DateTime);
    frame.CBFormat->setCurrentIndex(meff_CSV);
    frame.EDWSIndex->setValue(1);
    frame.CBExcelAppend->setChecked(true);
    EXPECT_EQ(step->ExportFormat(), meff_CSV);
    EXPECT_EQ(step->ExportWorksheetIndex(), 0);
    EXPECT_TRUE(step->ExcelAppend());
    frame.SetPropertyClassObject(nullptr, nullptr);
}

TEST_F(SaveDataFrames, TheRunTimeSettingsShowWhatTheStepLeavesOpen)
{
    TYClass_PublicationElementSaveData* first = Add();
    TYClass_PublicationElementSaveData* second = Add();
    // This step fixes its format and heading and appends to a workbook that the step before it
    // supplies, so no question remains for the user and all three boxes stay hidden.
    second->SetExportFormat(meff_Excel);
    second->SetExportHeaderType(meh_Shortname);
    second->SetExcelAppend(true);
    TYFRM_PublicationElementSaveData_Options frame;
    frame.SetPropertyClassObject(second, nullptr);
    frame.SetupEdits();
    // The frame itself is never shown, so isVisible() would be false for every box. isHidden()
    // tells whether the box itself was hidden.
    EXPECT_TRUE(frame.GB_Format->isHidden());
    EXPECT_TRUE(frame.GB_Header->isHidden());
    EXPECT_TRUE(frame.GB_File->isHidden()) << "the first step's workbook is taken";

    // The same frame is bound to the open step, which proves that boxes hidden for one step come
    // back for the next.
    frame.SetPropertyClassObject(first, nullptr);
    frame.SetupEdits();
    EXPECT_FALSE(frame.GB_Format->isHidden());
    EXPECT_FALSE(frame.GB_Header->isHidden());
    EXPECT_FALSE(frame.GB_File->isHidden());
    // One entry fewer than the four of the configuration frame. The list position still equals the
    // format's enum value, which the Access choice below relies on.
    EXPECT_EQ(frame.CBFormat->count(), 3);
    frame.CBFormat->setCurrentIndex(meff_Access);
    EXPECT_EQ(first->UserFormat, meff_Access);
    EXPECT_FALSE(frame.GB_Header->isEnabled());
    // The Access target is one string, file and table joined by "|". From "/exp/x.mdb|WELLS" the
    // step has to return WELLS as its table name.
    frame.SelectAccessTarget = [](QString& Value) {
        Value = QStringLiteral("/exp/x.mdb|WELLS");
        return true;
    };
    frame.FileButtonClick();
    EXPECT_EQ(first->UserFileName, QStringLiteral("/exp/x.mdb|WELLS"));
    EXPECT_EQ(first->AccessTableName(), QStringLiteral("WELLS"));

    // A configured file: shown with the suffix of the chosen format, not editable.
    first->ExportFileNameLocalizeStrings()->SetUIString(QStringLiteral("/exp/wells"));
    // The file name was set on the step and not through the frame, so the frame has to be filled
    // again to notice it. The step still holds the user's Access target at this point, yet the
    // configured name must win: "/exp/wells" with CSV is shown as "/exp/wells.csv".
    frame.SetupEdits();
    frame.CBFormat->setCurrentIndex(meff_CSV);
    EXPECT_EQ(frame.EDFile->text(), QStringLiteral("/exp/wells.csv"));
    EXPECT_FALSE(frame.GB_File->isEnabled());
    EXPECT_TRUE(frame.GB_Header->isEnabled());
    frame.SetPropertyClassObject(nullptr, nullptr);
}

// The help picture shows "Export", the first format and the third heading
// type, and writes nothing.
TEST_F(SaveDataFrames, TheHelpPictureShowsItsSample)
{
    TYFRM_PublicationElementSaveData frame;
    // The help mode is switched on before the filling and no step is bound, so the values checked
    // below can only come from the sample.
    frame.SetHelpCtrlClassMode(1);
    frame.SetupEdits();
    EXPECT_EQ(frame.EDName->text(), QStringLiteral("Export"));
    EXPECT_EQ(frame.CBFormat->currentIndex(), 0);
    EXPECT_EQ(frame.CBHeaderType->currentIndex(), 2);
}

}  // namespace
