// Opening a SQLite database whose object type is behind the program's
// version: the version dialog lists the type's entry before the opening
// decides, and an error entry stops it with 8797.
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/model/Dlg_ShowObjectTypeVersion.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// Runs the same opening twice on one database, first with a warning entry and then with an error
// entry. The database must be open at the start of each round, because the round sets its version
// and then closes it.
class ObjectTypeVersionDialogOnOpen : public DBObjectTypesTesting::DBObjectTypesTest {};

TEST_F(ObjectTypeVersionDialogOnOpen, AnOutdatedTypeShowsItsEntryAndAnErrorStopsTheOpening)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    TQuarvoUIHandler& ui = QuarvoUIHandler();
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Both slots belong to objects shared beyond this test, so their old values are kept and put
    // back at the end.
    const auto previousSlot = ui.ShowObjectTypeVersionDialog;
    const auto previousBridge = bridge.UIOnShowObjectTypeVersion;
    ui.ShowObjectTypeVersionDialog = ShowObjectTypeVersionDlg;
    // The bridge passes the call on to the handler, whose slot was set just above to the function
    // for the dialog. Both links are needed for the dialog to appear.
    bridge.UIOnShowObjectTypeVersion = [&ui](TY_Quarvo* S) { ui.UIOnShowObjectTypeVersion(S); };
    TYClass_ObjectTypeVersionOptionSet* entry =
        system->FindObjectType(QStringLiteral("T1"))->ObjectTypeVersionOptionSets()->Entry(0);
    for (TErrorType kind : {TErrorType::et_Warning, TErrorType::et_Error}) {
        SCOPED_TRACE(int(kind));
        entry->SetErrorType(kind);
        // One version behind the program's 1.6, within the entry's 1.5.
        SetDatabaseVersion(QStringLiteral("1.5"));
        db->QuarvoClose();
        QStringList rows;
        // Has to be arranged before QuarvoOpen, which does not return while the modal dialog
        // waits. The click on btn_OK ends that wait. An ASSERT in here leaves the lambda, not the
        // test.
        WidgetTest::WhenModal([&](QWidget* W) {
            auto* dialog = qobject_cast<TDlgShowObjectTypeVersion*>(W);
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->List()->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* r = dialog->List()->topLevelItem(i);
                rows << QStringList{r->text(0), r->text(1), r->text(2), r->text(3), r->text(4)}.join(u'|');
            }
            dialog->findChild<QPushButton*>(QStringLiteral("btn_OK"))->click();
        });
        // Stays 0 when the opening throws no EQuarvoError, which is the result expected for a
        // warning.
        int error = 0;
        try {
            db->QuarvoOpen();
        } catch (const EQuarvoError& e) {
            error = e.GDError();
        }
        const QString kindText = GetResString(kind == TErrorType::et_Warning ? 6291 : 2787);
        // Comparing the whole list also proves that there was exactly one row; if the dialog never
        // came, rows is empty and this fails.
        EXPECT_EQ(rows,
                  QStringList{QStringLiteral("Test boring|%1|1.5|1.6|The layers need 1.6").arg(kindText)});
        EXPECT_EQ(error, kind == TErrorType::et_Error ? 8797 : 0);
        EXPECT_EQ(db->IsOpen(), kind == TErrorType::et_Warning);
        // After the error round the database is closed. It is opened again with a warning entry
        // and with the bridge slot empty, since no handler is waiting to close another dialog.
        if (!db->IsOpen()) {
            entry->SetErrorType(TErrorType::et_Warning);
            bridge.UIOnShowObjectTypeVersion = nullptr;
            ASSERT_TRUE(db->QuarvoOpen());
            bridge.UIOnShowObjectTypeVersion = [&ui](TY_Quarvo* S) { ui.UIOnShowObjectTypeVersion(S); };
        }
    }
    bridge.UIOnShowObjectTypeVersion = previousBridge;
    ui.ShowObjectTypeVersionDialog = previousSlot;
}

}  // namespace
