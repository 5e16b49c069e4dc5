// The programme frames: one standard programme per data type, the
// parameter choice kept in order with the new ones appended, delete and
// move with their enabling, and the programme file written and read back.
#include "ui/measurementdefs/FRM_MesPrograms.h"

#include "core/TY_ValueLists.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

// Two programmes on the fixture's data type DT, with P1 flagged as standard so that a test can
// watch the flag move. P1 and P2 point into DT's own collection, so a test that empties the
// collection must not use them afterwards.
class ProgramFrameTest : public TMeasurementDefsFixture {
protected:
    ProgramFrameTest()
    {
        // CU belongs to the data type but to neither programme, which gives the tests a parameter
        // that can be newly chosen.
        AddParam(*DT, "G02", "CU", "N", 10, 3, "Copper", 123);
        P1 = AddProgram("P1", {"NO3", "PH", "NOTE"});
        P2 = AddProgram("P2", {"PH"});
        P1->SetStandardProgram(true);
    }
    // The field names are added in the order given, and that order is what Fields reads back.
    TYClass_MesProgram* AddProgram(const char* Name, const QStringList& Fields)
    {
        auto* p = DT->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
        p->SetName(QString::fromLatin1(Name));
        for (const QString& f : Fields)
            p->FieldList()->AddString(f);
        return p;
    }
    // Returns the parameters in programme order, so a comparison with a QStringList checks the
    // order as well as the content.
    static QStringList Fields(const TYClass_MesProgram* P)
    {
        QStringList list;
        P->GetFields(list);
        return list;
    }
    TYClass_MesProgram* P1 = nullptr;
    TYClass_MesProgram* P2 = nullptr;
};

TEST_F(ProgramFrameTest, OneStandardProgramme)
{
    // The frame is bound to P2 while P1 holds the flag, so the first click has to reach a
    // programme the frame does not show.
    auto frame = Bind<TYFRM_MesProgram>(P2);
    auto* standard = Child<QCheckBox>(*frame, "cbx_Standard");
    EXPECT_FALSE(standard->isChecked());
    standard->click();
    EXPECT_TRUE(P2->Standard());
    EXPECT_FALSE(P1->Standard()) << "P2 made standard clears P1";
    // The box is a plain toggle: a second click takes the flag off P2 again and is not refused for
    // lack of another standard programme.
    standard->click();
    EXPECT_FALSE(P2->Standard());
}

TEST_F(ProgramFrameTest, ParameterChoiceKeepsTheOrderAndAppendsNewOnes)
{
    auto frame = Bind<TYFRM_MesProgram>(P1);
    // Replacing SelectParameters keeps a modal dialog from opening. The lambda checks what the
    // frame hands over and then answers like a user who changed the choice.
    frame->SelectParameters = [](const QString& Caption, const QString& Text, QStringList& Chosen,
                                 const TYClass_MeasurementDataType& DataType) {
        EXPECT_EQ(Caption, QStringLiteral("P1"));
        EXPECT_TRUE(Text.startsWith(QStringLiteral("Chose the parameters")));
        EXPECT_EQ(Chosen, (QStringList{"NO3", "PH", "NOTE"})) << "the programme's parameters preselected";
        // CU is found although P1 does not hold it: the selection gets the whole data type, not
        // just the programme's parameters.
        EXPECT_NE(DataType.MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("CU")), nullptr);
        // The answer drops PH, names NOTE before NO3 and adds CU. The parameters that stay keep
        // their old order (NO3, NOTE) and CU goes to the end, so the result is NO3, NOTE, CU and
        // not the order of the answer.
        Chosen = QStringList{"NOTE", "NO3", "CU"};
        return true;
    };
    Child<QToolButton>(*frame, "SB_Work")->click();
    EXPECT_EQ(Fields(P1), (QStringList{"NO3", "NOTE", "CU"}));
    EXPECT_EQ(frame->FieldList()->count(), 3);
    EXPECT_EQ(frame->FieldList()->item(2)->text(), QStringLiteral("CU"));
    // Cancelled: nothing changes.
    frame->SelectParameters = [](const QString&, const QString&, QStringList& Chosen,
                                 const TYClass_MeasurementDataType&) {
        // The list is emptied before the cancel, so the check below fails if the frame takes over
        // the list without looking at the return value.
        Chosen.clear();
        return false;
    };
    frame->EditClick();
    EXPECT_EQ(Fields(P1), (QStringList{"NO3", "NOTE", "CU"}));
}

TEST_F(ProgramFrameTest, DeleteAndMoveFollowTheSelection)
{
    auto frame = Bind<TYFRM_MesProgram>(P1);
    auto* del = Child<QToolButton>(*frame, "SB_Delete");
    auto* up = Child<QToolButton>(*frame, "SB_Up");
    auto* down = Child<QToolButton>(*frame, "SB_Down");
    for (QToolButton* b : {del, up, down})
        EXPECT_FALSE(b->isEnabled()) << "nothing selected";
    EXPECT_TRUE(Child<QToolButton>(*frame, "SB_Work")->isEnabled());
    // Row 0 of three can be deleted or moved down, but has nothing above it.
    frame->FieldList()->setCurrentRow(0);
    EXPECT_TRUE(del->isEnabled());
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    // NO3 goes from row 0 to row 1. The selection must follow the parameter and not stay on the
    // row, so that repeated clicks keep moving the same one.
    down->click();
    EXPECT_EQ(Fields(P1), (QStringList{"PH", "NO3", "NOTE"}));
    ASSERT_EQ(frame->FieldList()->selectedItems().size(), 1);
    EXPECT_EQ(frame->FieldList()->selectedItems().first()->text(), QStringLiteral("NO3"));
    // Row 2 is now NOTE, the last one, so it can only go up; that swaps it with NO3 and gives PH,
    // NOTE, NO3.
    frame->FieldList()->setCurrentRow(2);
    EXPECT_FALSE(down->isEnabled());
    up->click();
    EXPECT_EQ(Fields(P1), (QStringList{"PH", "NOTE", "NO3"}));
    frame->FieldList()->setCurrentRow(0);
    del->click();
    EXPECT_EQ(Fields(P1), (QStringList{"NOTE", "NO3"}));
    // Outside system-edit mode the programme is read-only.
    SetSystemEdit(false);
    auto shown = Bind<TYFRM_MesProgram>(P1);
    // A row is selected so that the delete and move buttons can only be disabled because of the
    // mode, not for lack of a selection.
    shown->FieldList()->setCurrentRow(0);
    for (const char* name : {"SB_Work", "SB_Delete", "SB_Up", "SB_Down", "cbx_Standard"})
        EXPECT_FALSE(Child<QWidget>(*shown, name)->isEnabled()) << name;
    // The name box is read-only where the buttons and the check box are disabled.
    EXPECT_TRUE(Child<QLineEdit>(*shown, "tbx_MesProgNameBtn")->isReadOnly());
}

// Exports, deletes the programmes, imports them and exports again. Equal bytes in both files show
// that nothing the file holds is lost or reordered on the way.
TEST_F(ProgramFrameTest, ProgrammesExportedAndImportedBackGiveTheSameFile)
{
    auto frame = Bind<TYFRM_MesPrograms>(DT->MesPrograms());
    EXPECT_NE(frame->CollectionFrame(), nullptr);
    const QString first = Dir.filePath(QStringLiteral("programs.txt"));
    const QString second = Dir.filePath(QStringLiteral("programs2.txt"));
    // Captured by reference in the save lambda, so a later assignment sends the next export to
    // another file without a new lambda.
    QString target = first;
    QStringList keys;
    const TSatelliteFileDialog save = [&](const QString& Filter, QString& FileName, const QString& Key) {
        EXPECT_EQ(Filter, QStringLiteral("exported measurement program (*.txt)|*.txt"));
        keys << Key;
        FileName = target;
        return true;
    };
    const TSatelliteFileDialog open = [&](const QString&, QString& FileName, const QString& Key) {
        keys << Key;
        FileName = first;
        return true;
    };
    frame->SaveDialog = save;
    frame->OpenDialog = open;
    frame->ExportClick();
    // The programmes go while no frame shows them.
    frame.reset();
    // Deleting index 0 moves the rest down, so the loop keeps to index 0 until the collection is
    // empty. P1 and P2 are invalid from here on.
    while (DT->MesPrograms()->Count() > 0)
        DT->MesPrograms()->AtFree(0);
    frame = Bind<TYFRM_MesPrograms>(DT->MesPrograms());
    // The dialogs are members of the frame, so the newly bound frame needs them set again.
    frame->SaveDialog = save;
    frame->OpenDialog = open;
    frame->ImportClick();
    ASSERT_EQ(DT->MesPrograms()->Count(), 2);
    EXPECT_EQ(Fields(DT->MesPrograms()->Program(0)), (QStringList{"NO3", "PH", "NOTE"}));
    target = second;
    frame->ExportClick();
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    // Comparing the whole content also covers what the checks on count and fields above do not
    // look at.
    EXPECT_EQ(a.readAll(), b.readAll());
    // Three dialogs were opened, for export, import and export, and all of them pass the same key.
    EXPECT_EQ(keys, QStringList(3, QStringLiteral("MeasurementPrograms")));
    // A file that is no programme file adds nothing and says why.
    QFile bad(Dir.filePath(QStringLiteral("empty.txt")));
    // Opening for writing and closing at once leaves an existing file of zero length.
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.close();
    frame->OpenDialog = [&](const QString&, QString& FileName, const QString&) {
        FileName = bad.fileName();
        return true;
    };
    frame->ImportClick();
    EXPECT_EQ(DT->MesPrograms()->Count(), 2);
    // One message in the whole test: the rejected file caused it, and the exports and the good
    // import before it showed none.
    EXPECT_EQ(Messages.Shown.size(), 1);
    // Import and export belong to system-edit mode.
    SetSystemEdit(false);
    // The mode changed under a frame that is already bound, so the frame is set up again before
    // its buttons are looked at.
    frame->SetupEdits();
    EXPECT_FALSE(Child<QWidget>(*frame, "btn_Import")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(*frame, "btn_Export")->isEnabled());
}

}  // namespace

namespace {

// The program's own parameter choice: the programme's parameters ticked, the
// ticked ones handed back in the data type's order; Cancel hands back nothing.
TEST_F(ProgramFrameTest, ParameterDialogTicksAndHandsBack)
{
    // One pass confirms and one cancels; the list is created inside the loop, so both start from
    // PH and NOTE.
    for (bool confirm : {true, false}) {
        QStringList chosen{"PH", "NOTE"};
        // The handler has to be registered before the dialog is opened, because the call below
        // returns only once the dialog is closed.
        WidgetTest::WhenModal([confirm](QWidget* Dialog) {
            auto* list = Dialog->findChild<QListWidget*>(QStringLiteral("LVParameters"));
            ASSERT_NE(list, nullptr);
            QStringList ticked;
            // The short name is read from the item's UserRole data, so the test does not depend on
            // the visible text.
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->checkState() == Qt::Checked)
                    ticked << list->item(i)->data(Qt::UserRole).toString();
            EXPECT_EQ(ticked, (QStringList{"PH", "NOTE"}));
            // CU is ticked in both passes, so the cancelled one also has a change to throw away.
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->data(Qt::UserRole).toString() == QLatin1String("CU"))
                    list->item(i)->setCheckState(Qt::Checked);
            auto* buttons = Dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            buttons->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        const bool ok =
            SelectProgramParametersDlg(QStringLiteral("P1"), QStringLiteral("Choose"), chosen, *DT);
        EXPECT_EQ(ok, confirm);
        EXPECT_EQ(chosen, (confirm ? QStringList{"PH", "NOTE", "CU"} : QStringList{"PH", "NOTE"}));
    }
}

}  // namespace
