// The version history of object types in the editor: the entry frame, the
// entries a database of an older version receives, and the dialog that
// lists them when the database is opened.
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/Dlg_ShowObjectTypeVersion.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"
#include "ui/model/frm_ObjectTypeVersionOptionSet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace ModelEditorsTest;

// Supplies version entries for the tests below. T1, the object type they are added to, comes from
// the base fixture, as does the resource text lookup the checks compare with.
class ObjectTypeVersionsTest : public TObjectTypeFixture {
protected:
    TYClass_ObjectTypeVersionOptionSet* AddEntry(TYClass_ObjectType& Type, const char* Version,
                                                 const char* ValidVersion, TErrorType Kind,
                                                 TActionType Action = TActionType::at_OnOpenDB)
    {
        // The entry is created inside the type's own collection, so the pointer handed back is for
        // setting and reading values and is not the caller's to delete.
        auto* e =
            Type.ObjectTypeVersionOptionSets()->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
        e->SetVersionStr(QString::fromLatin1(Version));
        e->SetValidVersion(QString::fromLatin1(ValidVersion));
        e->SetErrorType(Kind);
        e->SetActionType(Action);
        // The message is built from the entry's version, so "1.1" gives "Update to 1.1". The
        // dialog test relies on this to tell which entry a row came from. VersionMessage is left
        // alone, and a test that needs it sets it up itself.
        e->ValidVersionMessage()->SetupNew(QStringLiteral("Update to ") + QString::fromLatin1(Version));
        return e;
    }
};

TEST_F(ObjectTypeVersionsTest, EntryFrameWritesItsValuesAndEditsMemosInTheDialog)
{
    TYClass_ObjectTypeVersionOptionSet* entry = AddEntry(*T1, "1.1", "1.0", TErrorType::et_Error);
    entry->VersionMessage()->SetupNew(QStringLiteral("New layer fields"));
    TYFRM_ObjectTypeVersionOptionSet frame;
    QStringList captions;
    QPoint at;
    // This callback takes the place of the translation dialog: it records the caption and position
    // it is called with, changes the text and returns true as an accepted edit would. The changed
    // text can then be followed into the entry and the memo without a window opening.
    frame.EditStrings = [&](const QString& Caption, TYClass_LocalizeStrings& Strings, QPoint At) {
        captions << Caption;
        at = At;
        Strings.SetUIString(QStringLiteral("Edited"));
        return true;
    };
    frame.SetPropertyClassObject(entry, nullptr);
    frame.SetupEdits();
    frame.resize(408, 546);
    EXPECT_EQ(frame.tbx_VersionStr->text(), QStringLiteral("1.1"));
    EXPECT_EQ(frame.ddl_Errortype->currentText(), GetResString(2787));
    EXPECT_EQ(frame.ddl_ActionType->currentText(), GetResString(2325));
    EXPECT_EQ(frame.mem_VersionMessage->toPlainText(), QStringLiteral("New layer fields"));
    // Filling the edits must not open the translations; only entering a memo may. The empty list
    // here also ensures that the caption found later comes from the focus event alone.
    EXPECT_TRUE(captions.isEmpty());

    // Each control writes to the entry as soon as it changes, with no separate apply step. Index 1
    // stands for et_Warning in the first list and for at_None in the second, so reordering either
    // list would store a different value.
    frame.tbx_VersionStr->setText(QStringLiteral("1.2"));
    frame.tbx_ValidVersionStr->setText(QStringLiteral("1.1"));
    frame.ddl_Errortype->setCurrentIndex(1);
    frame.ddl_ActionType->setCurrentIndex(1);
    EXPECT_EQ(entry->VersionStr(), QStringLiteral("1.2"));
    EXPECT_EQ(entry->ValidVersion(), QStringLiteral("1.1"));
    EXPECT_EQ(entry->ErrorType(), TErrorType::et_Warning);
    EXPECT_EQ(entry->ActionType(), TActionType::at_None);

    // Entering a memo opens the translations at its lower left corner.
    QFocusEvent focus(QEvent::FocusIn);
    // The event is sent straight to the memo because the frame is never shown, and a hidden widget
    // does not receive the keyboard focus through setFocus.
    QCoreApplication::sendEvent(frame.mem_ValidVersionMessage, &focus);
    ASSERT_EQ(captions, QStringList{GetResString(1880)});
    // The expected point is worked out from the memo's actual height in global coordinates, so the
    // check holds for whatever height the layout gives it; the offset of 5 and 4 pixels is fixed.
    EXPECT_EQ(at,
              frame.mem_ValidVersionMessage->mapToGlobal(QPoint(0, frame.mem_ValidVersionMessage->height())) +
                  QPoint(5, 4));
    EXPECT_EQ(entry->ValidVersionMessage()->GetUIString(), QStringLiteral("Edited"));
    EXPECT_EQ(frame.mem_ValidVersionMessage->toPlainText(), QStringLiteral("Edited"));
    // The other message keeps its text, which shows that the callback was given the strings of the
    // entered memo and not those of its neighbour.
    EXPECT_EQ(entry->VersionMessage()->GetUIString(), QStringLiteral("New layer fields"));
}

TEST_F(ObjectTypeVersionsTest, EntriesApplyUpToTheirValidVersion)
{
    // Only the first entry can ever be received here. The second has no valid version and the
    // third has an action other than the requested at_OnOpenDB.
    AddEntry(*T1, "1.1", "1.0.0", TErrorType::et_Warning);
    AddEntry(*T1, "1.2", "", TErrorType::et_Error);
    AddEntry(*T1, "1.3", "1.2", TErrorType::et_Error, TActionType::at_None);
    // Missing version parts count as zero, so "1" and "1.0" equal the valid version "1.0.0" and
    // still receive the entry, while "1.0.1" lies past it. That case also proves the action
    // filter, since 1.0.1 is below the third entry's 1.2. An empty or unreadable database version
    // receives the entry as well.
    const struct {
        const char* Database;
        int Entries;
    } cases[] = {{"1.0", 1}, {"1", 1}, {"1.0.1", 0}, {"0.9", 1}, {"", 1}, {"x.y", 1}};
    for (const auto& c : cases) {
        // Every case gets a new list, so the count belongs to one database version alone.
        QuarvoPtr<TYClass_ObjectTypeVersionOptionSets> out =
            TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
        T1->ObjectTypeVersionOptionSets()->GetObjectTypeValidVersionMessage(
            QString::fromLatin1(c.Database), T1->VersionStr(), *out, TActionType::at_OnOpenDB,
            T1->DisplayNameCLDefault());
        ASSERT_EQ(out->Count(), c.Entries) << c.Database;
        // The first entry may be read only when one is expected; for "1.0.1" the list is empty.
        if (c.Entries) {
            EXPECT_EQ(out->Entry(0)->VersionStr(), QStringLiteral("1.1"));
            EXPECT_EQ(out->Entry(0)->OTLongName, QStringLiteral("Boring"));
        }
    }
}

TEST_F(ObjectTypeVersionsTest, DialogListsEachEntryWithItsKindAndVersions)
{
    QuarvoPtr<TYClass_ObjectTypeVersionOptionSets> entries =
        TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    AddEntry(*T1, "1.1", "1.0", TErrorType::et_Warning);
    AddEntry(*T1, "1.2", "1.1", TErrorType::et_Error);
    // Both entries reach the list, because database version 1.0 is not above either valid version,
    // 1.0 or 1.1. The type version is passed as a literal and need not match the one stored in T1.
    T1->ObjectTypeVersionOptionSets()->GetObjectTypeValidVersionMessage(
        QStringLiteral("1.0"), QStringLiteral("1.2"), *entries, TActionType::at_OnOpenDB,
        QStringLiteral("Boring"));
    TDlgShowObjectTypeVersion dialog;
    dialog.Fill(entries.get());
    EXPECT_EQ(dialog.windowTitle(), GetResString(8766));
    QTreeWidget* list = dialog.List();
    // The test has to stop here on a wrong count, because topLevelItem returns null for a missing
    // row and the lines below dereference it.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QTreeWidgetItem* warning = list->topLevelItem(0);
    EXPECT_EQ(warning->text(0), QStringLiteral("Boring"));
    EXPECT_EQ(warning->text(1), GetResString(6291));
    EXPECT_EQ(warning->data(1, Qt::UserRole + 3).toInt(), 420);
    EXPECT_EQ(warning->text(2), QStringLiteral("1.0"));
    // This column shows 1.2, the type version passed to the call above, and not the entry's own
    // 1.1, which appears only inside the message text.
    EXPECT_EQ(warning->text(3), QStringLiteral("1.2"));
    EXPECT_EQ(warning->text(4), QStringLiteral("Update to 1.1"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), GetResString(2787));
    EXPECT_EQ(list->topLevelItem(1)->data(1, Qt::UserRole + 3).toInt(), 93);
    EXPECT_EQ(list->headerItem()->text(2), GetResString(8768));
}

TEST_F(ObjectTypeVersionsTest, RoutineShowsTheDialogModallyUntilOK)
{
    QuarvoPtr<TYClass_ObjectTypeVersionOptionSets> entries =
        TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    // The entry is placed directly in the list with nothing but its long name set, so a row has to
    // appear even when versions and messages are empty.
    auto* e = entries->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
    e->OTLongName = QStringLiteral("Boring");
    // The value -1 cannot be a row count, so it would reveal that the callback never reached the
    // dialog.
    int rows = -1;
    // The callback has to be in place before the dialog is opened, because
    // ShowObjectTypeVersionDlg does not return until the dialog is closed.
    WidgetTest::WhenModal([&](QWidget* W) {
        auto* dialog = qobject_cast<TDlgShowObjectTypeVersion*>(W);
        ASSERT_NE(dialog, nullptr);
        rows = dialog->List()->topLevelItemCount();
        // The click on OK ends the modal loop and lets the call below return. The button is found
        // by its object name, so renaming it in the dialog breaks this test.
        dialog->findChild<QPushButton*>(QStringLiteral("btn_OK"))->click();
    });
    ShowObjectTypeVersionDlg(entries.get());
    EXPECT_EQ(rows, 1);
}

}  // namespace
