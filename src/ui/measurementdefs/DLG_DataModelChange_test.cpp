// The data-model question: texts by action, the read-only data type, Enter
// cancels, and its installation as the user interface handler's dialog.
#include "ui/measurementdefs/DLG_DataModelChange.h"

#include "core/TY_Resources.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace MeasurementDefsTest;

class DataModelChangeDialog : public TMeasurementDefsFixture {};

TEST_F(DataModelChangeDialog, TextsFollowTheAction)
{
    struct Case {
        qint32 Action;
        int Text;
        int Ask;
    };
    // The two conversions share their introduction, 7554, and differ in the question; 7982 has
    // both texts of its own.
    for (const Case c : {Case{6293, 7554, 7556}, Case{6292, 7554, 7555}, Case{7982, 7982, 7984}}) {
        TFrmDatMakAsk dialog;
        dialog.Prepare(c.Action, DT);
        // Only the start is compared, because the label joins two strings with an empty line
        // between them.
        EXPECT_TRUE(dialog.LabText->text().startsWith(GetResString(c.Text))) << c.Action;
        EXPECT_EQ(dialog.LabAsk->text(),
                  GetResString(c.Ask).replace(QStringLiteral("%s"), QStringLiteral("Water")))
            << c.Action;
        EXPECT_EQ(dialog.LabDatTyp->text(), QStringLiteral("Water"));
        EXPECT_EQ(dialog.windowTitle(), GetResString(6421));
        EXPECT_TRUE(dialog.BtnOk->isEnabled());
    }
}

TEST_F(DataModelChangeDialog, ReadOnlyTypeCanOnlyBeCancelledAndEnterCancels)
{
    // Options is a bit set and mdtob_ReadOnly a bit position, hence the shift. The bit is cleared
    // again below so that the second dialog gets a writable type.
    DT->SetOptions(DT->Options() | (1u << mdtob_ReadOnly));
    TFrmDatMakAsk dialog;
    dialog.Prepare(6293, DT);
    EXPECT_FALSE(dialog.BtnOk->isEnabled());
    EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(" - ") + GetResString(4947)));
    EXPECT_TRUE(dialog.BtnCancel->isDefault());

    DT->SetOptions(DT->Options() & ~(1u << mdtob_ReadOnly));
    TFrmDatMakAsk writable;
    writable.Prepare(6293, DT);
    writable.show();
    // The key goes to the dialog itself, which clicks its default button. OK is enabled here, so
    // the rejection comes from Cancel being the default.
    QTest::keyClick(&writable, Qt::Key_Return);
    EXPECT_FALSE(writable.isVisible());
    EXPECT_EQ(writable.result(), QDialog::Rejected);
}

TEST_F(DataModelChangeDialog, RegistrationInstallsTheHandlersDialogs)
{
    TQuarvoUIHandler& handler = QuarvoUIHandler();
    // The handler is shared beyond this test, so its dialogs are saved here and put back at the
    // end. Setting them to null first proves that the registration installs them.
    const auto previousAsk = handler.AskDatatypeModelChangeDialog;
    IQuarvoDataSequenceErrorDialog* previousErrors = handler.DataSequenceErrorDialog;
    handler.AskDatatypeModelChangeDialog = nullptr;
    handler.DataSequenceErrorDialog = nullptr;
    RegisterQuarvoMeasurementDefFrames();
    EXPECT_TRUE(bool(handler.AskDatatypeModelChangeDialog));
    EXPECT_NE(handler.DataSequenceErrorDialog, nullptr);

    // The handler's question is this dialog: "Proceed" answers true.
    bool answered = false;
    // The question blocks in its own event loop, so the click has to be queued beforehand; the
    // timer fires once that loop runs.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFrmDatMakAsk*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->LabAsk->text().contains(QStringLiteral("Water")));
        answered = true;
        dialog->BtnOk->click();
    });
    EXPECT_TRUE(handler.UIOnAskDatatypeModelChange(7982, DT));
    // Shows that the dialog really appeared and that the true answer did not come from the handler
    // alone.
    EXPECT_TRUE(answered);
    handler.AskDatatypeModelChangeDialog = previousAsk;
    handler.DataSequenceErrorDialog = previousErrors;
}

}  // namespace
