// The mask edit dialog: sized to its mask, read-only without CanEdit, the
// typed record after OK, an invalid record that keeps it open, and the
// messages of a missing descriptor and of a mask that cannot be loaded.
#include "ui/editors/DLG_MaskEdit.h"

#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/table/TY_Table.h"
#include "ui/editors/MaskEditorTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QFile>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using namespace MaskEditorTest;

namespace {

// Gives each test a table with one record, whose NAME is "well 7" and whose DATUM is not set, and
// a mask registered under ATTR, the descriptor the table's description carries. Execute runs the
// real modal dialog on that record, and Control finds the widget of a field inside it.
class MaskEditDialog : public MaskDialogFixture {
protected:
    void SetUp() override
    {
        MaskDialogFixture::SetUp();
        Table = TY_Quarvo::CreateRuntime<TYClass_Table>();
        TYClass_TableStructure* s = Table->GetTableStructure();
        s->GetDescription()->SetTab_Desc(QStringLiteral("ATTR"));
        // The order fixes the indexes the tests use on the record: NAME is 0 and DATUM is 1.
        s->GetFieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("DATUM"), QStringLiteral("D"), 10, 0);
        s->GetFieldDefs()->FindFieldDef(QStringLiteral("DATUM"))->SetField_Long(QStringLiteral("Date"));
        Record = Table->AppendRecord();
        Record->SetValue(0, QStringLiteral("well 7"));
        // The tests' sizes follow from these numbers: the dialog adds 10 to the width and 91 to
        // the height.
        TMaskBuilder attributes(400, 200);
        TYClass_MaskPage* page = attributes.Page(QStringLiteral("Attributes"));
        TMaskBuilder::Label(page, QStringLiteral("Name"), ItemRect(10, 10, 80, 20));
        TMaskBuilder::Edit(page, "NAME", VNoV, ItemRect(100, 10, 150, 20))
            ->ShortHelpLocalizeStrings()
            ->SetString(ystr_english, QStringLiteral("The name of the well"));
        TMaskBuilder::Edit(page, "DATUM", VPxPV, ItemRect(100, 40, 90, 20));
        attributes.Mask->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Well attributes"));
        Register(*attributes.Mask, QStringLiteral("ATTR"));
    }
    // The step is handed over before the dialog is opened, because ExecuteDlgMaskEdit blocks in
    // exec until the dialog closes. The step therefore runs inside the modal loop, and the result
    // tells whether the dialog was accepted.
    bool Execute(bool CanEdit, std::function<void(TDlg_MaskEdit&)> Step,
                 const QString& Descriptor = QStringLiteral("ATTR"))
    {
        WidgetTest::WhenModal([Step](QWidget* AModal) {
            auto* dialog = qobject_cast<TDlg_MaskEdit*>(AModal);
            ASSERT_NE(dialog, nullptr);
            Step(*dialog);
            // A step that leaves the dialog open would otherwise keep exec, and with it the test,
            // from returning. It then counts as cancelled.
            if (dialog->isVisible()) dialog->reject();
        });
        return ExecuteDlgMaskEdit(QStringLiteral("Attributes of well 7"), Descriptor,
                                  Table->GetTableStructure(), CanEdit, Record);
    }
    // Searches the first page only and returns null when no item there has the field name, or when
    // its edit component is no widget.
    static QWidget* Control(TDlg_MaskEdit& Dialog, const char* Field)
    {
        for (TYClass_MaskItem_Edit* item : Dialog.EditNote()->PageEditItems(0))
            if (item->FieldName() == QLatin1String(Field)) return qobject_cast<QWidget*>(item->EditComponent);
        return nullptr;
    }

    QuarvoPtr<TYClass_Table> Table;
    TYClass_Record* Record = nullptr;
};

TEST_F(MaskEditDialog, TheDialogFitsItsMaskAndOKLeavesTheTypedValuesInTheRecord)
{
    const bool accepted = Execute(true, [](TDlg_MaskEdit& AD) {
        EXPECT_EQ(AD.size(), QSize(410, 291)) << "200 + 28 + 22 + 41";
        EXPECT_EQ(AD.EditPanel()->geometry(), QRect(0, 28, 410, 200));
        EXPECT_EQ(AD.windowTitle(), QStringLiteral("Attributes of well 7"));
        EXPECT_EQ(AD.LBHeader()->text(), QStringLiteral("Well attributes"));
        EXPECT_EQ(AD.ButtonOK()->text(), QStringLiteral("OK"));
        EXPECT_EQ(AD.ButtonCancel()->text(), QStringLiteral("Cancel"));
        ASSERT_NE(AD.EditNote(), nullptr);
        QWidget* name = Control(AD, "NAME");
        // hasFocus holds only in the active window, so the activation has to be waited for before
        // the focus is tested.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&AD));
        EXPECT_TRUE(name->hasFocus());
        EXPECT_EQ(qobject_cast<QLineEdit*>(name)->text(), QStringLiteral("well 7"));
        EXPECT_EQ(AD.LBHint()->text(), QStringLiteral("The name of the well"));
        // The field is entered with its text selected, as a Tab enters it.
        EXPECT_EQ(qobject_cast<QLineEdit*>(name)->selectedText(), QStringLiteral("well 7"));
        // End drops the selection and puts the cursor behind the text. Without it the typed "
        // north" would replace "well 7" instead of extending it.
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, QStringLiteral(" north"));
        QTest::mouseClick(AD.ButtonOK(), Qt::LeftButton);
        EXPECT_FALSE(AD.isVisible());
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Record->GetValue(0), QStringLiteral("well 7 north"));
    // Checked after Execute has returned, when the dialog and its editor are destroyed and the
    // record must have its parent again.
    EXPECT_EQ(Record->ParentQuarvo, Table->TableData()) << "the record back in its own table";
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(MaskEditDialog, AnInvalidRecordKeepsTheDialogOpenAtItsFaultyField)
{
    const bool accepted = Execute(true, [this](TDlg_MaskEdit& AD) {
        QWidget* date = Control(AD, "DATUM");
        date->setFocus();
        // February has no 31st day, so the text has the form of a date but fails the check.
        QTest::keyClicks(date, QStringLiteral("31.02.2020"));
        QTest::mouseClick(AD.ButtonOK(), Qt::LeftButton);
        // Lets pending events run first, so that a late close or change of focus would show in the
        // checks below.
        QTest::qWait(20);
        EXPECT_TRUE(AD.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), date);
        ASSERT_EQ(Dialogs.Shown.size(), 1);
        EXPECT_TRUE(Dialogs.Shown[0].endsWith(QStringLiteral("The date 31.02.2020 is invalid!")));
        // An empty date passes the check, so the second OK closes the dialog.
        qobject_cast<QLineEdit*>(date)->clear();
        QTest::mouseClick(AD.ButtonOK(), Qt::LeftButton);
        EXPECT_FALSE(AD.isVisible());
    });
    EXPECT_TRUE(accepted);
    // Still the one message of the first OK; the second added none.
    EXPECT_EQ(Dialogs.Shown.size(), 1);
}

TEST_F(MaskEditDialog, WithoutEditPermissionEveryControlIsDisabledAndOKChecksNothing)
{
    // The invalid date goes straight into the record. If OK ran the check in spite of the missing
    // permission, it would report this date and keep the dialog open.
    Record->SetValue(1, QStringLiteral("31.02.2020"));
    const bool accepted = Execute(false, [](TDlg_MaskEdit& AD) {
        EXPECT_FALSE(Control(AD, "NAME")->isEnabled());
        EXPECT_FALSE(Control(AD, "DATUM")->isEnabled());
        QTest::mouseClick(AD.ButtonOK(), Qt::LeftButton);
        EXPECT_FALSE(AD.isVisible());
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Record->GetValue(0), QStringLiteral("well 7"));
}

TEST_F(MaskEditDialog, NoDescriptorShowsItsMessageAndAMaskThatCannotBeLoadedPassesItsError)
{
    // With an empty descriptor PrepareShow returns early without an editor, and OK still accepts.
    const bool accepted = Execute(
        true,
        [](TDlg_MaskEdit& AD) {
            EXPECT_EQ(AD.LBPanel()->text(), QStringLiteral("Attribute structure not available"));
            EXPECT_EQ(AD.EditNote(), nullptr);
            QTest::mouseClick(AD.ButtonOK(), Qt::LeftButton);
        },
        QString());
    EXPECT_TRUE(accepted);

    // Registered, but its file is damaged, of another kind, newer than the
    // program or gone; and not registered at all. The registration's lines
    // reach the caller unchanged.
    const QString file = Installation.Q(QStringLiteral("SYSLIB/ATTR.YSM"));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The intact bytes stay in memory as the source for each damaged variant, since the file
    // itself is removed and rewritten in the loop.
    const QByteArray good = saved.readAll();
    saved.close();
    // The header: two bytes, the identifier's length (two bytes, low first),
    // the identifier, the version's high and low byte.
    const int idLength = quint8(good[2]) | (quint8(good[3]) << 8);
    const QString identifier = QString::fromLatin1(good.mid(4, idLength));
    const QString unableToOpen = QStringLiteral("Unable to open file %1.").arg(file);
    const QString checked = QStringLiteral("Upon checking the file %1 an error was found.").arg(file);
    // One broken state of the mask file with the error lines expected from it, in order. Each
    // entry of Lines is the beginning of a line, not necessarily all of it.
    struct TCase {
        const char* What;
        const char* Descriptor;
        std::function<QByteArray()> Bytes;  // none: no file
        QStringList Lines;
    };
    const TCase cases[] = {
        {"damaged",
         "ATTR",
         [&] { return good.left(4 + idLength + 2) + QByteArray(40, '\xff'); },
         // The stream's own bad block, then the one of the file's load.
         {QStringLiteral("The file has an internal error (bad block)."),
          QStringLiteral("The file has an internal error (bad block)."), unableToOpen}},
        {"another kind of file",
         "ATTR",
         [&] {
             QByteArray bytes = good;
             // Changes the last character of the identifier and leaves its length alone, so the
             // rest of the header stays in place. The choice between X and Y makes sure the new
             // character differs from the old one.
             bytes[4 + idLength - 1] = bytes[4 + idLength - 1] == 'X' ? 'Y' : 'X';
             return bytes;
         },
         {QStringLiteral("The object type is not %1.").arg(identifier), checked, unableToOpen}},
        {"newer than the program",
         "ATTR",
         [&] {
             QByteArray bytes = good;
             // The version's high byte: 0xfe makes the version at least 254 * 256 = 65024.
             bytes[4 + idLength] = char(0xfe);
             return bytes;
         },
         {QStringLiteral("The file version number is higher than "), checked, unableToOpen}},
        {"gone", "ATTR", nullptr, {QStringLiteral("The file %1 does not exist.").arg(file), unableToOpen}},
        {"not registered", "NOTREG", nullptr, {QStringLiteral("Entry mask not available")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Every case starts without the file, so those without Bytes run with it missing.
        QFile::remove(file);
        if (c.Bytes) {
            // The file object ends with this block, which closes the file and writes out its data
            // before PrepareShow reads it.
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(c.Bytes());
        }
        // Drops a mask still held in memory, so that loading has to turn to the file just
        // prepared.
        Registration->UnloadQuarvoMask(QStringLiteral("ATTR"));
        // Built directly and never shown, because ExecuteDlgMaskEdit would destroy the dialog with
        // the error and its label could not be read afterwards.
        TDlg_MaskEdit dialog;
        dialog.TabDesc = QString::fromLatin1(c.Descriptor);
        dialog.DS = Record;
        dialog.RecordStructure = Table->GetTableStructure();
        const QStringList lines = QuarvoErrorLinesOf([&] { dialog.PrepareShow(); });
        EXPECT_EQ(dialog.LBPanel()->text(), QStringLiteral("Entry mask not available"));
        EXPECT_EQ(dialog.EditNote(), nullptr);
        // Has to stop the test on a difference, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(lines.size(), c.Lines.size()) << lines.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(c.Lines[i])) << lines[i].toStdString();
    }
    QFile::remove(file);
    // The same error through the whole function: it leaves ExecuteDlgMaskEdit before exec, so no
    // modal window may remain.
    EXPECT_EQ(QuarvoErrorLinesOf([&] {
                  ExecuteDlgMaskEdit(QString(), QStringLiteral("NOTREG"), Table->GetTableStructure(), true,
                                     Record);
              }),
              QStringList{QStringLiteral("Entry mask not available")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
