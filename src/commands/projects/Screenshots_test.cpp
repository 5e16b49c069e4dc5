// Pictures of the project and location windows for a person to look at,
// written by the screenshot run under Xvfb (CTest
// quarvo_commands_projects_screenshots) into <build>/screenshots; skipped in
// the ordinary offscreen run. The windows show the program's own texts (the
// widget test main loads them).
#include "commands/database/Meth_DBImportQueries.h"
#include "commands/database/Meth_DatabaseAddObjects.h"
#include "commands/projects/Dlg_ShowCopyDiffs.h"
#include "commands/projects/Meth_DBSampleMixer.h"
#include "commands/projects/Meth_LocationCreate.h"
#include "commands/projects/Meth_LocationDuplicate.h"
#include "commands/projects/Meth_ProjectCopy.h"
#include "commands/projects/Meth_ProjectCreate.h"

#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Every test gets a fresh fixture object, so the registry lives from before SetUp until after the
// test body. A test that needs model classes registers them itself and must do so at its start.
class ProjectScreenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so without a screenshot folder no
        // window is built at all.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
    ScopedClassRegistry registry;
};

TEST_F(ProjectScreenshots, ProjectCreate)
{
    // The texts are set straight into the edits, and adjustSize comes after them so that the
    // window has its final size when the picture is taken.
    TMethProjectCreate form;
    form.Initialize();
    form.setWindowTitle(QStringLiteral("Database Site North"));
    form.Edit_Name->setText(QStringLiteral("Dam extension 2024"));
    form.Edit_Author->setText(QStringLiteral("A. Example"));
    form.adjustSize();
    WidgetTest::SaveScreenshot(&form, QStringLiteral("project-create"));
}

TEST_F(ProjectScreenshots, LocationCreate)
{
    // The registrations stand before the definitions and before the four types added to them,
    // which are objects of registered classes.
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoObjectTypesClasses();
    // The pointer does not own the definitions: they are released by the free call at the end of
    // the test.
    TYClass_ObjectTypeDefinitions* types = CreateQuarvoObjectTypeDefinitions();
    for (const auto& [descriptor, name] :
         {std::pair{"BOREHOLE", "Borehole"}, std::pair{"GWWELL", "Groundwater well"},
          std::pair{"CPT", "Cone penetration test"}, std::pair{"MESPNT", "Monitoring point"}}) {
        auto* type = types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QString::fromLatin1(descriptor));
        type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(name));
        type->SetCanCreate(true);
    }
    {
        // The inner block destroys the form before the definitions are freed, so the form never
        // outlives the object types it lists.
        TMethLocationCreate form;
        form.Initialize();
        // Fixed facts take the place of those read from a database. TypeSelected follows the
        // argument: "GWWELL" gives true, an empty type gives false. The function is set before the
        // type is selected, so that the selection already works with it.
        form.MesProgramFacts = [](TYClass_Database*, const QString& Type) {
            TMesProgramFacts facts;
            facts.TypeSelected = !Type.isEmpty();
            facts.CanCreateMesProgramms = true;
            facts.AutoCreateDataTypes = 3;
            facts.RootDataTypes = 5;
            return facts;
        };
        form.SetHelpCtrlClassMode(1);
        form.SelectObjectType(QStringLiteral("GWWELL"));
        // A failed EXPECT does not leave the test, so the picture is still written and the
        // definitions below are still freed.
        EXPECT_TRUE(form.CB_MesProgram->isChecked());
        WidgetTest::SaveScreenshot(&form, QStringLiteral("location-create"));
    }
    FreeQuarvoObjectTypeDefinitions();
}

TEST_F(ProjectScreenshots, LocationDuplicate)
{
    TMethLocationDuplicate form;
    form.Initialize();
    // A borehole without measuring points or documents: those two options
    // are disabled and say why.
    TDuplicateFacts facts;
    facts.HasLayers = true;
    facts.HasWell = true;
    facts.HasDataSequences = true;
    // BuildOptionsList has to come before the next lines, which use the option nodes it makes from
    // the facts.
    form.BuildOptionsList(facts);
    // The well is there but not wanted: the picture shows an unticked option next to the two
    // disabled ones.
    form.FOptionNodeWell->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(form.FOptionNodeMES->isDisabled());
    WidgetTest::SaveScreenshot(&form, QStringLiteral("location-duplicate"));
    form.Finalize();
}

TEST_F(ProjectScreenshots, MixedSample)
{
    TSampleMixer form;
    form.Initialize();
    form.SetHelpCtrlClassMode(1);
    // Rows count from 0, so this selects the second member. The test supplies no samples; the two
    // mixed samples and two members expected below are what the form itself shows after the calls
    // above.
    form.LB_Members->setCurrentRow(1);
    EXPECT_EQ(form.LB_MixedSamples->count(), 2);
    EXPECT_EQ(form.LB_Members->count(), 2);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("mixed-sample"));
    form.Finalize();
}

TEST_F(ProjectScreenshots, ProjectCopy)
{
    // The transfer class is registered before Initialize, after which the form's
    // FQuarvoObjectTransfer is used without a null check.
    RegisterQuarvoObjectTransferClass();
    TMethProjectCopy form;
    form.Initialize();
    form.SetHelpCtrlClassMode(1);
    form.Edit_Alias->setText(QStringLiteral("North"));
    // Codes and texts belong together: each code has its text under the same key, "ERST" with
    // "First description" and "BEARB" with "Revised".
    form.FQuarvoObjectTransfer->VersionCodes = {QStringLiteral("ERST"), QStringLiteral("BEARB")};
    form.FQuarvoObjectTransfer->VersionTexts = {{QStringLiteral("ERST"), QStringLiteral("First description")},
                                                {QStringLiteral("BEARB"), QStringLiteral("Revised")}};
    form.FirstActivate = false;
    // The activation is called by hand, after the version codes are in place, because the version
    // nodes unticked below must exist by then.
    form.FormActivate();
    // Child 1 is the second version. The codes were given as ERST, BEARB, so unticking it must
    // yield exactly "BEARB" from UntickedVersionCodes.
    form.FOptionNodeVersions->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(form.UntickedVersionCodes(), QStringList{QStringLiteral("BEARB")});
    form.adjustSize();
    WidgetTest::SaveScreenshot(&form, QStringLiteral("project-copy"));
    form.Finalize();
}

TEST_F(ProjectScreenshots, ProjectCopyGuidConflicts)
{
    RegisterQuarvoCoreClasses();
    // Declared before the dialog and therefore destroyed after it: the dialog gets a plain pointer
    // and does not keep the list alive.
    QuarvoPtr<TYClass_CopyGUIDsDiffs> diffs = TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>();
    for (const auto& [type, source, dest] :
         {std::tuple{1, "B 12", "B 12 (old)"}, std::tuple{1, "B 14", "B 14"},
          std::tuple{2, "Dam extension", "Dam extension 2019"}}) {
        auto* diff = diffs->AddClassToCollection<TYClass_CopyGUIDsDiff>();
        diff->SetTypeObject(quint8(type));
        diff->SetSourceName(QString::fromLatin1(source));
        diff->SetDestName(QString::fromLatin1(dest));
    }
    TDlgShowCopyDiffs dialog;
    dialog.CopyGUIDsDiffs = diffs.get();
    dialog.FillList();
    // One row for each difference, also for "B 14", whose name is the same on both sides: the
    // conflict lies in the GUID, not in the name.
    EXPECT_EQ(dialog.LV_Diffs->topLevelItemCount(), 3);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("project-copy-guid-conflicts"));
}

TEST_F(ProjectScreenshots, DatabaseAddObjects)
{
    RegisterQuarvoObjectTransferClass();
    TMethDatabaseAddObjects form;
    form.Initialize();
    form.setWindowTitle(GetResString(2393) + QStringLiteral(" : Archive"));
    // The entries go directly into the transfer object's collection, so no source database is
    // needed for the picture.
    for (const char* name : {"B 12", "B 14"}) {
        TTransferObjectEntry entry;
        entry.ProjectID = QStringLiteral("AB0001");
        entry.VisName = QString::fromLatin1(name);
        entry.ImageIndex = 229;
        form.FQuarvoObjectTransfer->ObjectCollection.push_back(entry);
    }
    // The form was initialized while the collection was still empty; the refresh brings the two
    // entries into the list.
    form.RefreshState();
    EXPECT_EQ(form.LocListView->count(), 2);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("database-add-objects"));
    form.Finalize();
}

TEST_F(ProjectScreenshots, Sep3DatabaseConversion)
{
    RegisterQuarvoConversionClasses();
    // The folder and the file in it are removed when this object goes out of scope, which is after
    // the form declared below is gone.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("KWOBSEP3.CNV"));
    {
        // The block ends the life of the configuration once it is saved, so that the form can take
        // the conversion "SEP1" from the file alone.
        QuarvoPtr<TYClass_ObjectConvertConfig> config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
        auto* conversion = config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
        conversion->SetName(QStringLiteral("SEP1"));
        conversion->SetObjectTypes(QStringLiteral("SSGBENV1"));
        config->SaveStandard(file);
    }
    TImportQueriesDlg form;
    // The path is set before Initialize, so that the form starts with the file written above
    // instead of the installed one.
    form.StandardConversionFile = file;
    form.Initialize();
    form.Edt_SrcDatabase->setText(QStringLiteral("Archive 1998"));
    form.Mem_Excludes->setPlainText(QStringLiteral("TEST*"));
    form.Edt_Projekt->setText(QStringLiteral("AB0001"));
    form.adjustSize();
    WidgetTest::SaveScreenshot(&form, QStringLiteral("sep3-database-conversion"));
    form.Finalize();
}

}  // namespace
