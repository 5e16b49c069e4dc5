// The measurement export frame (the format's option box, the shared option
// checks, the data-type choice clearing the parameter selection, the
// closing message), the parameter selection dialog (search, preselection,
// selection files) and the Access file dialog (its refusals, presets and
// the template copy), and the frame's screenshot with the workbook options.
#include "ui/publications/FRM_MeasurementExport.h"

#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/measurementdefs/DLG_SelectParameters.h"
#include "ui/publications/DLG_SelectAccessDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Fixture for the frame, dialog and screenshot tests. The members are built before the constructor
// body runs, and Settings takes its path from Dir, so Dir must stay declared ahead of it.
class MesExportFrame : public ::testing::Test {
protected:
    MesExportFrame()
    {
        // The program gets a pointer to the Settings member, so the destructor has to withdraw it
        // before the member goes.
        SetQuarvoSettingsStore(&Settings);
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoExportsClasses();
        System = MeasurementsDatabaseTesting::MakeSystemDescription();
        Method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportMES>();
        // With StartExcel on, AfterExecute would return without the closing message for Excel
        // output.
        Method->ExportOptions_Excel()->SetStartExcel(false);
    }
    ~MesExportFrame() override
    {
        Method.reset();
        SetQuarvoSettingsStore(nullptr);
    }
    std::unique_ptr<TYFRM_PublicationMethodExportMES> MakeFrame()
    {
        auto frame = std::make_unique<TYFRM_PublicationMethodExportMES>();
        // SetupEdits fills the frame, and lists that have entries by then are kept, so the tests
        // need no database and no program unit systems.
        frame->DataTypes = {QStringLiteral("Groundwater  [W01]"), QStringLiteral("Laboratory  [L01]")};
        frame->UnitSystems = {{QStringLiteral("Database units"), QString()},
                              {QStringLiteral("Metric"), QStringLiteral("{M}")}};
        frame->SetPropertyClassObject(Method.get(), nullptr);
        frame->SetupEdits();
        return frame;
    }
    TestResourceTable Texts;
    QTemporaryDir Dir;
    TQuarvoSettingsStore Settings{Dir.filePath(QStringLiteral("settings"))};
    QuarvoPtr<TYClass_MeasurementDescription> System;
    QuarvoPtr<TYClass_PublicationMethodExportMES> Method;
};

TEST_F(MesExportFrame, TheFormatShowsItsOptionsAndTheChecksShareTheirProperty)
{
    // L01 is the second entry of the fixture's list, so index 1 below proves that FillEdits looked
    // the descriptor up and didn't fall back to 0.
    Method->SetDataTypeDescriptor(QStringLiteral("L01"));
    auto frame = MakeFrame();
    EXPECT_EQ(frame->cbDataTypes->currentIndex(), 1);
    // isHidden reads the box's own state. isVisible would be false for all three boxes here, since
    // the frame is never shown.
    EXPECT_FALSE(frame->gbOptionsExcel->isHidden());
    EXPECT_TRUE(frame->gbOptionsCSV->isHidden());
    frame->RB_CSV->setChecked(true);
    EXPECT_EQ(Method->OutputFormat(), meff_CSV);
    EXPECT_TRUE(frame->gbOptionsExcel->isHidden());
    EXPECT_FALSE(frame->gbOptionsCSV->isHidden());
    frame->cbOpIDFields_CSV->setChecked(true);
    EXPECT_TRUE(Method->ExportIdFields());
    EXPECT_TRUE(frame->cbOpIDFields_Excel->isChecked()) << "one property, three boxes";
    frame->cbCSVHeader->setCurrentIndex(meh_LongWithUnit);
    EXPECT_EQ(Method->ExportOptions_CSV()->HeaderType(), meh_LongWithUnit);
    frame->cbUnitSystem->setCurrentIndex(1);
    EXPECT_EQ(Method->UnitSystem(), QStringLiteral("{M}"));

    frame->SelectTargetFile = [](const QString& Filter, QString& File) {
        EXPECT_EQ(Filter, QStringLiteral("CSV file (*.csv)|*.csv"));
        File = QStringLiteral("/exp/mes.csv");
        return true;
    };
    // Sending the signal by hand stands for a click on the edit's button and runs the handler at
    // once, with the hook above as the dialog.
    emit frame->bteOptDestFile_CSV->ButtonClick();
    EXPECT_EQ(Method->ExportOptions_CSV()->OutFileName(), QStringLiteral("/exp/mes.csv"));

    // Another data type drops the parameter selection.
    Method->SetParameterSelection(System->DATATYPE_ROOT_FindDataType(QStringLiteral("L01")));
    // The step from index 1 to 0 makes the box emit its change signal; choosing the current entry
    // again would not.
    frame->cbDataTypes->setCurrentIndex(0);
    EXPECT_EQ(Method->DataTypeDescriptor(), QStringLiteral("W01"));
    // A cleared selection reads back as a data type with an empty descriptor, not as null.
    EXPECT_TRUE(Method->ParameterSelection()->Descriptor().isEmpty());

    QStringList shown;
    frame->ShowInformation = [&](const QString& T, const QString&) { shown << T; };
    Method->ExportCount = 12;
    frame->AfterExecute();
    EXPECT_EQ(shown,
              QStringList{QStringLiteral("Export sucessfully completed! 12 data sets were exported!")});
    // The frame is detached while both objects still exist, so its destructor finds no method.
    frame->SetPropertyClassObject(nullptr, nullptr);
}

TEST_F(MesExportFrame, TheParameterChoiceKeepsOrRestoresTheSelection)
{
    Method->SetDataTypeDescriptor(QStringLiteral("W01"));
    auto frame = MakeFrame();
    // Takes the place of the lookup through the method's database.
    frame->FindDataType = [this](const QString& D) { return System->DATATYPE_ROOT_FindDataType(D); };
    QStringList preselected;
    bool answer = true;
    frame->SelectParameters = [&](TYClass_MeasurementDataType& Selection,
                                  const TYClass_MeasurementDataType* Pre) {
        // A dash records a call without preselection, so the list later shows what both calls were
        // given.
        preselected << (Pre ? Pre->Descriptor() : QStringLiteral("-"));
        // Cuts down the copy it is given, on cancel too; the frame must then discard that copy.
        Selection.MESPARAM_DATTYPE_ReduceOnFieldList({QStringLiteral("PH")});
        return answer;
    };
    frame->SelectParametersClick();
    EXPECT_EQ(Method->ParameterSelection()->Descriptor(), QStringLiteral("W01"));
    EXPECT_FALSE(Method->ParameterSelection()->MESPARAM_DATTYPE_HasField(QStringLiteral("COND")));
    // Cancel the second time: the first choice comes back.
    answer = false;
    frame->SelectParametersClick();
    // The first call has nothing to preselect, the second gets the W01 selection stored by the
    // first.
    EXPECT_EQ(preselected, (QStringList{QStringLiteral("-"), QStringLiteral("W01")}));
    EXPECT_TRUE(Method->ParameterSelection()->MESPARAM_DATTYPE_HasField(QStringLiteral("PH")));
    EXPECT_FALSE(Method->ParameterSelection()->MESPARAM_DATTYPE_HasField(QStringLiteral("COND")));
    frame->SetPropertyClassObject(nullptr, nullptr);
}

// The help picture shows the Excel options only.
TEST_F(MesExportFrame, TheHelpPictureShowsTheExcelOptions)
{
    // No method is attached, so the picture rests on SetHelpCtrlClassMode alone, and the later
    // SetupEdits must not undo it.
    TYFRM_PublicationMethodExportMES frame;
    frame.SetHelpCtrlClassMode(1);
    frame.SetupEdits();
    // isVisibleTo asks whether the box would show if the frame did, so the frame needn't be shown.
    EXPECT_TRUE(frame.gbOptionsExcel->isVisibleTo(&frame));
    EXPECT_FALSE(frame.gbOptionsAccess->isVisibleTo(&frame));
    EXPECT_FALSE(frame.gbOptionsCSV->isVisibleTo(&frame));
    EXPECT_TRUE(frame.RB_Excel->isChecked());
}

class ParameterDialog : public MesExportFrame {
protected:
    // Builds a prepared dialog on its own copy of W01, so a test can rename or reduce the type
    // without changing System. Preselect is handed over as a pointer and the list is written by
    // ApplyResult, so it must outlive the dialog.
    std::unique_ptr<TDlgSelectParameters> Make(QStringList* Preselect = nullptr)
    {
        auto dialog = std::make_unique<TDlgSelectParameters>();
        dialog->MeasurementDataTypes->AddClassToCollection<TYClass_MeasurementDataType>()->AssignClass(
            System->DATATYPE_ROOT_FindDataType(QStringLiteral("W01")));
        dialog->PreselectList = Preselect;
        dialog->WithLoad = true;
        dialog->Prepare();
        return dialog;
    }
    // Column 0 holds the check mark, column 1 the field name; the names come in the order of
    // ParameterItems.
    static QStringList Checked(const TDlgSelectParameters& D)
    {
        QStringList names;
        for (QTreeWidgetItem* i : D.ParameterItems())
            if (i->checkState(0) == Qt::Checked) names << i->text(1);
        return names;
    }
    // A parameter counts as visible only if neither it nor its parent item is hidden.
    static QStringList Visible(const TDlgSelectParameters& D)
    {
        QStringList names;
        for (QTreeWidgetItem* i : D.ParameterItems())
            if (!i->isHidden() && !i->parent()->isHidden()) names << i->text(1);
        return names;
    }
};

TEST_F(ParameterDialog, SearchPreselectionAndSelectionFiles)
{
    auto dialog = Make();
    // Without a preselection all three parameters start out checked.
    EXPECT_EQ(Checked(*dialog),
              (QStringList{QStringLiteral("PH"), QStringLiteral("COND"), QStringLiteral("NOTE")}));
    // The outer blanks don't prevent the match. The text isn't part of the field name COND, so the
    // search must look at more than that name.
    dialog->EDSearch->setText(QStringLiteral("  long co "));
    EXPECT_EQ(Visible(*dialog), QStringList{QStringLiteral("COND")});
    dialog->EDSearch->setText(QStringLiteral("nothing like it"));
    EXPECT_EQ(Visible(*dialog), QStringList{});
    dialog->EDSearch->clear();
    EXPECT_EQ(Visible(*dialog).size(), 3);

    // Saved with one parameter, loaded into a dialog whose data type has
    // another descriptor: nothing of it is checked there.
    dialog->ParameterItems()[0]->setCheckState(0, Qt::Unchecked);
    dialog->ParameterItems()[2]->setCheckState(0, Qt::Unchecked);
    const QString file = Dir.filePath(QStringLiteral("sel.YPS"));
    dialog->SaveSelection(file);
    auto other = Make();
    other->LoadSelection(file);
    // All three were checked in the new dialog, so loading also takes marks away.
    EXPECT_EQ(Checked(*other), QStringList{QStringLiteral("COND")});
    TYClass_MeasurementDataType* renamed = other->MeasurementDataTypes->DataType(0);
    renamed->SetDescriptor(QStringLiteral("W99"));
    other->Prepare();
    other->LoadSelection(file);
    EXPECT_EQ(Checked(*other), QStringList{});

    // Field names preselect and come back checked.
    QStringList names{QStringLiteral("NOTE")};
    auto byNames = Make(&names);
    EXPECT_EQ(Checked(*byNames), QStringList{QStringLiteral("NOTE")});
    byNames->ParameterItems()[0]->setCheckState(0, Qt::Checked);
    byNames->ApplyResult();
    // The result follows the order of the tree: PH, ticked last, stands before NOTE.
    EXPECT_EQ(names, (QStringList{QStringLiteral("PH"), QStringLiteral("NOTE")}));

    // Without a list the data type keeps only the checked parameters.
    auto reduce = Make();
    reduce->ParameterItems()[1]->setCheckState(0, Qt::Unchecked);
    reduce->ApplyResult();
    const TYClass_MeasurementDataType* result = reduce->MeasurementDataTypes->DataType(0);
    EXPECT_TRUE(result->MESPARAM_DATTYPE_HasField(QStringLiteral("PH")));
    EXPECT_FALSE(result->MESPARAM_DATTYPE_HasField(QStringLiteral("COND")));
}

TEST_F(MesExportFrame, TheAccessDialogRefusesAndCopiesTheTemplate)
{
    TFrmSelectAccessDB dialog(7206, true);
    QStringList errors;
    dialog.ShowError = [&](const QString& Text, const QString& Caption) {
        errors << Text;
        EXPECT_EQ(Caption, QStringLiteral("Export measurement data"));
    };
    // The preset takes the frame's "file|table" form; here the bar is missing, so the whole text
    // is the file.
    dialog.Preset(QStringLiteral("/x/a.mdb"));
    EXPECT_EQ(dialog.Edt_Table->text(), QString()) << "no table part";
    EXPECT_EQ(dialog.LB_SelectFile->text(), QStringLiteral("/x/a.mdb"));
    // Cancelling the open dialog also drops the preset file, so the refusal that follows is the
    // one for a missing database.
    dialog.OpenFileDialog = [](QString&) { return false; };
    dialog.SelectClick();
    EXPECT_EQ(dialog.LB_SelectFile->text(), QStringLiteral("<not selected>"));
    EXPECT_FALSE(dialog.CheckAndAccept());
    // In create mode the select button is off, and the refusal changes to the one for a missing
    // new name.
    dialog.RdB_DBCreate->setChecked(true);
    EXPECT_FALSE(dialog.SB_Select->isEnabled());
    EXPECT_FALSE(dialog.CheckAndAccept());

    const QString target = Dir.filePath(QStringLiteral("new.accdb"));
    {
        // The inner scope closes the file, so its content is written before the dialog copies over
        // it. The text old shows later whether it was replaced.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    dialog.SaveFileDialog = [&](QString& F) {
        F = target;
        return true;
    };
    dialog.TemplateFolder = Dir.filePath(QStringLiteral("syslib"));
    try {
        // The template folder doesn't exist yet, so the copy has to fail with an exception; a
        // plain return counts as a failure.
        dialog.CreateClick();
        ADD_FAILURE() << "no template";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 7681);
    }
    ASSERT_TRUE(QDir().mkpath(dialog.TemplateFolder));
    {
        QFile t(dialog.TemplateFolder + QStringLiteral("/dbtemplate05.sys"));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("template");
    }
    dialog.CreateClick();
    QFile created(target);
    ASSERT_TRUE(created.open(QIODevice::ReadOnly));
    EXPECT_EQ(created.readAll(), QByteArray("template")) << "an existing file is overwritten";
    // The database is chosen now, so the two refusals that follow concern the table name: first
    // empty, then with a blank in it.
    EXPECT_FALSE(dialog.CheckAndAccept());
    dialog.Edt_Table->setText(QStringLiteral("my table"));
    EXPECT_FALSE(dialog.CheckAndAccept());
    dialog.Edt_Table->setText(QStringLiteral("MES"));
    EXPECT_TRUE(dialog.CheckAndAccept());
    // This is the form that the frame splits at the first bar.
    EXPECT_EQ(dialog.ResultName, target + QStringLiteral("|MES"));
    EXPECT_EQ(errors, (QStringList{QStringLiteral("No database was chosen!"),
                                   QStringLiteral("No name was entered for the database to be created!"),
                                   QStringLiteral("Enter a table name."),
                                   QStringLiteral("The table name may not contain any empty spaces!")}));
}

// The separate suite name lets a test filter pick the screenshots alone.
class MesExportScreenshots : public MesExportFrame {};

TEST_F(MesExportScreenshots, TheFrameWithTheWorkbookOptions)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    // The values are set before MakeFrame, because the frame reads the method while filling its
    // edits.
    Method->ExportOptions_Excel()->SetOutFileName(QStringLiteral("/exp/groundwater.xlsx"));
    Method->ExportOptions_Excel()->SetMesPointWorkSheets(true);
    Method->SetExportVisName(true);
    auto frame = MakeFrame();
    frame->resize(480, 480);
    frame->show();
    // Runs the event loop for a moment so the window can be laid out and painted before the
    // picture is taken.
    QTest::qWait(100);
    WidgetTest::SaveScreenshot(frame.get(), QStringLiteral("measurement-export-frame"));
}

}  // namespace
