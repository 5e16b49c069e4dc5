// The import wizard's import page with the validation frame of the
// measurement definitions registered: the page shows that frame, ticking
// "Shorten overlong texts" there rebuilds the preview once, and a text too
// long for its parameter is then imported cut instead of refused; without a
// record change protocol its change-protocol box stays disabled.
#include "ui/measurements/import/MeasurementImportTestSupport.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/measurementdefs/FRM_YMesImportOptions.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"
#include "ui/measurements/import/TMesImportValidationFrame.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using namespace MesImportTest;

// Runs one CSV line through the real wizard, from the file on disk to the stored TW1 record, with
// the frame registry filled for this fixture alone. The test reads the preview table before and
// after the click on the cut option, then executes the import and looks for the shortened note
// among the stored records. The steps build on each other: the frame exists only once the execute
// page is open, and the stored text depends on the option set before.
class ImportWizardWithDefinitions : public MesImportFixture {
protected:
    void SetUp() override
    {
        MesImportFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // registration would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        RegisterQuarvoMeasurementDefFrames();
        QuarvoFrameClasses().Clear();
        RegisterPropertyFrames();
    }
    void TearDown() override
    {
        MesImportFixture::TearDown();
        QuarvoFrameClasses().Clear();
    }
};

TEST_F(ImportWizardWithDefinitions, CutTextInTheRegisteredFrameRebuildsThePreviewAndCutsTheText)
{
    const QString longNote = QString(55, QLatin1Char('x'));
    const QString file = ImportFolder + QStringLiteral("/lab-long.csv");
    {
        // The inner block ends the QFile's life, which flushes and closes the file before the
        // wizard reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("POINT;DATE;PH;COND;NOTE\r\nWell 1;01/03/2025;7,25;<5;");
        out.write(longNote.toLatin1());
        out.write("\r\n");
    }
    TMeth_Import_MeasurementData* w = LinkedWizard(file);
    ASSERT_NE(w, nullptr);
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    auto* host = w->findChild<TMesImportValidationFrame*>();
    ASSERT_NE(host, nullptr);
    auto* frame = qobject_cast<TYFRM_YMesImportOptionsValidation*>(host->RegisteredFrame());
    ASSERT_NE(frame, nullptr) << "the page shows the registered frame";
    EXPECT_TRUE(frame->isVisibleTo(w));
    EXPECT_FALSE(host->CBOptionsCutText->isVisibleTo(w));
    // TW1 keeps no change protocol: its box is disabled.
    EXPECT_FALSE(frame->findChild<QCheckBox*>(QStringLiteral("CBOptionsCalcRecordChanges"))->isEnabled());
    auto valueState = [w] {
        // The table is fetched anew on each call, because a rebuild may replace it and a kept
        // pointer could then dangle.
        const TYClass_Table* data = w->MesImport()->Run().ImportData.get();
        return data->GetRecord(0)->GetValue(data->FindFieldIndex(QStringLiteral("MIMPRECVALSTATE")));
    };
    auto previewNote = [w] {
        const TYClass_Table* data = w->MesImport()->Run().ImportData.get();
        return data->GetRecord(0)->GetValue(data->FindFieldIndex(QStringLiteral("NOTE")));
    };
    EXPECT_EQ(valueState(), QStringLiteral("1")) << "the long text is an error";
    EXPECT_EQ(previewNote(), longNote);

    int rebuilds = 0;
    // A copy, not a reference: the wrapper assigned next calls it, and through a reference it
    // would call itself without end.
    const std::function<void()> rebuild = host->OnOptionsValidationChanged;
    host->OnOptionsValidationChanged = [&] {
        ++rebuilds;
        rebuild();
    };
    frame->findChild<QCheckBox*>(QStringLiteral("CBOptionsCutText"))->click();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(w->MesImport()->Options()->Validation()->CutText());
    EXPECT_NE(valueState(), QStringLiteral("1")) << "the rebuilt preview cut it";
    // Of the 55 characters written, the first 40 remain and 15 are dropped.
    EXPECT_EQ(previewNote(), longNote.left(40));

    const size_t before = StoredTW1();
    // The answer must be in place before the click, which runs the import synchronously.
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    ASSERT_EQ(StoredTW1(), before + 1);
    bool found = false;
    for (const auto& [id, record] : Stored(QStringLiteral("TW1"), Demo1, QStringLiteral("NOTE")))
        found = found || record.Level == longNote.left(40);
    EXPECT_TRUE(found) << "the note is stored cut to its 40 characters";
}

}  // namespace
