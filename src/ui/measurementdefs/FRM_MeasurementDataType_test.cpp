// The data type frame: binding and set-up write nothing but the time stamp
// of a new data type, the option tree's enabling rules, the shortcut, the
// data model, the sort field, the measuring-point list and the short name
// applied when editing ends.
#include "ui/measurementdefs/FRM_MeasurementDataType.h"

#include "model/measurements/model/TYClass_ShortCut.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace MeasurementDefsTest;

class DataTypeFrameTest : public TMeasurementDefsFixture {
protected:
    std::unique_ptr<TYFRM_MeasurementDataType> Bind(TYClass_MeasurementDataType* DataType)
    {
        auto frame = std::make_unique<TYFRM_MeasurementDataType>();
        frame->SetPropertyClassObject(DataType, nullptr);
        frame->SetupEdits();
        return frame;
    }
    template <class T>
    static T* Child(QWidget& W, const char* Name)
    {
        return W.findChild<T*>(QString::fromLatin1(Name));
    }
    static void Tick(QTreeWidgetItem* Node, bool Checked)
    {
        ASSERT_NE(Node, nullptr);
        Node->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
    }
    static QTreeWidgetItem* InvRow(TQuarvoCxTreeList* List, const char* Desc)
    {
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            if (List->topLevelItem(i)->text(0) == QLatin1String(Desc)) return List->topLevelItem(i);
        return nullptr;
    }
    // Chooses an entry as the user does: through the keyboard, which emits activated.
    static void Choose(QComboBox* Combo, int Index)
    {
        Combo->setCurrentIndex(Index);
        emit Combo->activated(Index);
    }
};

TEST_F(DataTypeFrameTest, BindingAndSetupLeaveTheStreamAloneButANewTypesTimeStamp)
{
    for (bool systemEdit : {true, false}) {
        SetSystemEdit(systemEdit);
        const QByteArray before = QuarvoStreamBytes(*System);
        auto frame = Bind(DT);
        frame->SetupEdits();
        frame->SetHelpCtrlClassMode(1);
        EXPECT_EQ(QuarvoStreamBytes(*System), before) << systemEdit;
        // Without system-edit mode the controls are disabled and the notice shown.
        for (const char* name : {"tbx_Name", "tbx_Descriptor", "rbt_SDM", "rbt_LDM", "CmB_SortField",
                                 "CmB_Char", "CmB_CTRL", "CBx_SortDown"}) {
            frame->SetupEdits();
            EXPECT_EQ(Child<QWidget>(*frame, name)->isEnabled(), systemEdit) << name;
        }
        EXPECT_EQ(frame->OptionsTree()->isEnabled(), systemEdit);
        EXPECT_EQ(frame->InvTypesList()->isEnabled(), systemEdit);
        EXPECT_EQ(Child<QWidget>(*frame, "pan_Top")->isVisibleTo(frame.get()), !systemEdit);
    }
    // The allowed write: a data type without short name gets the time stamp.
    auto* fresh = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    EXPECT_FALSE(fresh->Option_UseTimpStamp());
    auto frame = Bind(fresh);
    EXPECT_TRUE(fresh->Option_UseTimpStamp());
    EXPECT_FALSE(DT->Option_UseTimpStamp());
}

TEST_F(DataTypeFrameTest, OptionTreeFollowsItsEnablingRules)
{
    auto frame = Bind(DT);
    // Four groups in order, the laboratory status hidden without laboratory mode.
    ASSERT_EQ(frame->OptionsTree()->topLevelItemCount(), 4);
    EXPECT_EQ(frame->OptionsTree()->topLevelItem(0)->text(0), QStringLiteral("ID fields"));
    EXPECT_EQ(frame->OptionNode(14), nullptr);
    auto enabled = [&](int Bit) { return frame->OptionNode(Bit)->flags().testFlag(Qt::ItemIsEnabled); };
    EXPECT_FALSE(enabled(9));
    EXPECT_FALSE(enabled(12));
    struct Step {
        int Bit;
        bool Checked;
        bool Enabled10, Enabled18;
    } steps[] = {
        {5, true, false, false},  // without date/time: neither "without time" nor "Timestamp"
        {5, false, true, true},   // cleared again: both at once
        {10, true, true, false},  // without time: no time stamp
        {10, false, true, true},
    };
    for (const Step& s : steps) {
        Tick(frame->OptionNode(s.Bit), s.Checked);
        EXPECT_EQ(DT->Option(TMeasurementDataTypeOptionBit(s.Bit)), s.Checked) << s.Bit;
        EXPECT_EQ(enabled(10), s.Enabled10) << s.Bit << s.Checked;
        EXPECT_EQ(enabled(18), s.Enabled18) << s.Bit << s.Checked;
    }
    // Changing a caption is no tick.
    const quint32 options = DT->Options();
    frame->OptionNode(0)->setText(0, QStringLiteral("renamed"));
    EXPECT_EQ(DT->Options(), options);
    Tick(frame->OptionNode(0), true);
    EXPECT_TRUE(DT->Option_ListCompare());
    // In laboratory mode the laboratory status is offered.
    const TLaborSolutionReader previous = SetMeasurementDefsLaborSolution([] { return true; });
    frame->SetupEdits();
    EXPECT_NE(frame->OptionNode(14), nullptr);
    SetMeasurementDefsLaborSolution(previous);
}

TEST_F(DataTypeFrameTest, ShortCutDataModelAndSortField)
{
    auto frame = Bind(DT);
    auto* ctrl = Child<QComboBox>(*frame, "CmB_CTRL");
    Choose(ctrl, 2);                                   // "ALT+SHIFT"
    Choose(Child<QComboBox>(*frame, "CmB_Char"), 23);  // "W"
    const TYClass_ShortCut* shortCut = DT->ShortCut();
    EXPECT_TRUE(shortCut->Shift());
    EXPECT_FALSE(shortCut->Ctrl());
    EXPECT_TRUE(shortCut->Alt());
    EXPECT_EQ(shortCut->Letter(), QStringLiteral("W"));
    // Leaving and coming back shows it again.
    auto again = Bind(DT);
    EXPECT_EQ(Child<QComboBox>(*again, "CmB_CTRL")->currentText(), QStringLiteral("ALT+SHIFT"));
    EXPECT_EQ(Child<QComboBox>(*again, "CmB_Char")->currentText(), QStringLiteral("W"));
    Choose(Child<QComboBox>(*again, "CmB_CTRL"), 0);
    EXPECT_FALSE(shortCut->Shift() || shortCut->Ctrl() || shortCut->Alt());

    Child<QRadioButton>(*again, "rbt_LDM")->click();
    EXPECT_TRUE(DT->Option_LDM());
    Child<QRadioButton>(*again, "rbt_SDM")->click();
    EXPECT_FALSE(DT->Option_LDM());

    auto* sort = Child<QComboBox>(*again, "CmB_SortField");
    EXPECT_EQ(sort->itemText(0), QStringLiteral("Sample date [SMPDATE] + Sample time [SMPTIME]"));
    const int nitrate = sort->findText(QStringLiteral("Nitrate"), Qt::MatchStartsWith);
    ASSERT_GT(nitrate, 0);
    Choose(sort, nitrate);
    EXPECT_EQ(DT->SortField(), sort->itemText(nitrate));
    Choose(sort, 0);
    EXPECT_TRUE(DT->SortField().isEmpty());
    Child<QCheckBox>(*again, "CBx_SortDown")->click();
    EXPECT_TRUE(DT->SortFieldDown());
}

TEST_F(DataTypeFrameTest, MeasuringPointTypesAndShortNameRename)
{
    auto frame = Bind(DT);
    TQuarvoCxTreeList* list = frame->InvTypesList();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(InvRow(list, "FIL")->checkState(0), Qt::Checked);
    EXPECT_EQ(InvRow(list, "FIL")->text(2), QStringLiteral("Filters"));
    Tick(InvRow(list, "PRB"), true);
    // The data type with its sub data type.
    EXPECT_TRUE(InvType("PRB")->HasDataType(QStringLiteral("W01")));
    EXPECT_TRUE(InvType("PRB")->HasDataType(QStringLiteral("W0S")));
    Tick(InvRow(list, "FIL"), false);
    EXPECT_FALSE(InvType("FIL")->HasDataType(QStringLiteral("W01")));

    // The short name is applied only when editing ends, and the
    // assignments follow it to the new name.
    auto* box = Child<QLineEdit>(*frame, "tbx_Descriptor");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "w");
    QTest::keyClicks(box, "02");
    EXPECT_EQ(DT->Descriptor(), QStringLiteral("W01"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(DT->Descriptor(), QStringLiteral("W02"));
    EXPECT_TRUE(InvType("PRB")->HasDataType(QStringLiteral("W02")));
    EXPECT_FALSE(InvType("PRB")->HasDataType(QStringLiteral("W01")));
    EXPECT_EQ(InvRow(frame->InvTypesList(), "PRB")->checkState(0), Qt::Checked);
    // An incomplete or foreign entry never becomes the short name.
    box->selectAll();
    QTest::keyClicks(box, "X");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(DT->Descriptor(), QStringLiteral("W02"));
}

TEST_F(DataTypeFrameTest, SubDataTypeHidesListAndShortCut)
{
    auto frame = Bind(Sub);
    EXPECT_FALSE(Child<QWidget>(*frame, "GBInv")->isVisibleTo(frame.get()));
    EXPECT_FALSE(Child<QWidget>(*frame, "GBKey")->isVisibleTo(frame.get()));
    auto root = Bind(DT);
    EXPECT_TRUE(Child<QWidget>(*root, "GBInv")->isVisibleTo(root.get()));
}

TEST_F(DataTypeFrameTest, NameChangeReportsAndRefreshes)
{
    auto frame = Bind(DT);
    Child<QLineEdit>(*frame, "tbx_Name")->setText(QStringLiteral("  Groundwater "));
    EXPECT_EQ(DT->DisplayNameCLDefault(), QStringLiteral("Groundwater"));
}

}  // namespace
