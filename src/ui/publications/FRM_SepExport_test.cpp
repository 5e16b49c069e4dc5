// The SEP export frame: the kind of export chooses the dialog, and the end
// message follows the cancel.
#include "ui/publications/FRM_SepExport.h"

#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/publications/FRM_AgsExport.h"
#include "ui/publications/Quarvo_PublicationsUI.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace {

// The publication window's start-up makes the file exports' frames known,
// so choosing the AGS or SEP method shows its frame.
TEST(SepExportFrame, TheFileExportFramesAreKnownAfterTheStartUp)
{
    // The start-up is called without an argument object, and the frames of both exports have to be
    // in the known list afterwards.
    RegisterQuarvoPublicationsUI(nullptr);
    const std::vector<const TQuarvoFrameClass*> known = QuarvoKnownFrameClasses();
    for (const TQuarvoFrameClass* frame :
         {&TYFRM_PublicationMethodExportAGS::QFrameClass, &TYFRM_PublicationMethodExportSEP::QFrameClass})
        EXPECT_NE(std::find(known.begin(), known.end(), frame), known.end()) << frame->Name;
    // Takes the registration back, so tests that run later in the same process do not find it.
    UnregisterQuarvoPublicationsUI();
}

// Runs the callbacks directly, without an export, and records in two lists which dialog was asked
// and which message was shown, each in order of the calls.
TEST(SepExportFrame, TheKindChoosesTheDialogAndTheEndMessageFollowsTheCancel)
{
    TestResourceTable texts;
    RegisterQuarvoPublicationsClasses();
    RegisterQuarvoExportsClasses();
    QuarvoPtr<TYClass_PublicationMethodExportSEP> m =
        TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportSEP>();
    TYFRM_PublicationMethodExportSEP frame;
    QStringList asked, shown;
    frame.SelectFolder = [&](QString& F) {
        asked << QStringLiteral("folder");
        // Given without a closing slash on purpose: the destination checked below has to be
        // "/out/".
        F = QStringLiteral("/out");
        return true;
    };
    frame.SelectCatalogFile = [&](QString& F) {
        asked << QStringLiteral("catalogue");
        F = QStringLiteral("/out/data.KHY");
        return true;
    };
    frame.ShowInformation = [&](const QString& T) { shown << T; };
    frame.SetPropertyClassObject(m.get(), nullptr);
    frame.SetupEdits();
    EXPECT_TRUE(frame.RBSingleFile->isChecked());
    bool can = false;
    frame.BeforeExecute(can);
    EXPECT_TRUE(can);
    EXPECT_EQ(m->OutputDestination, QStringLiteral("/out/"));
    // Checking the button is enough to change the method's kind, because the frame listens to the
    // toggle and not to a mouse click.
    frame.RBCatalog->setChecked(true);
    EXPECT_EQ(m->ExportType(), texpst_Catalog);
    frame.BeforeExecute(can);
    EXPECT_EQ(m->OutputDestination, QStringLiteral("/out/data.KHY"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("folder"), QStringLiteral("catalogue")}));
    // The variable is still true from the run before, so the false expected below proves that an
    // aborted dialog really resets it.
    frame.SelectCatalogFile = [](QString&) { return false; };
    frame.BeforeExecute(can);
    EXPECT_FALSE(can);
    // BeforeExecute has cleared Cancel, so the first message is 7321. Only the flag set by hand
    // afterwards leads to 2411.
    frame.AfterExecute();
    m->Cancel = true;
    frame.AfterExecute();
    EXPECT_EQ(shown, (QStringList{GetResString(7321), GetResString(2411)}));
    frame.SetPropertyClassObject(nullptr, nullptr);
}

}  // namespace
