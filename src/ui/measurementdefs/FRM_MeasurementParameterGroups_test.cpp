// The parameter groups frame: the tree and its search, the buttons by
// selection, new parameters and their numbers, deleting, moving, the drops
// and the renumbering of FrameIsValid.
#include "ui/measurementdefs/FRM_MeasurementParameterGroups.h"

#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

using namespace MeasurementDefsTest;

// The frame's dialogs are replaced by lambdas that read and write the members below, so a bound
// frame must not outlive the fixture. The starting data, as the tests rely on it, is group G01
// with NO3 and PH and group G02 with NOTE.
class ParameterGroupsFrameTest : public TMeasurementDefsFixture {
protected:
    // Binds a fresh frame to the data type and fills it. Both edit dialogs are replaced, so no
    // modal window can stop a test; each call is logged in Edited and answered with Answer.
    std::unique_ptr<TYFRM_MeasurementParameterGroupsSYS> Bind()
    {
        auto frame = std::make_unique<TYFRM_MeasurementParameterGroupsSYS>();
        frame->SetPropertyClassObject(DT->MeasurementParameterGroups(), nullptr);
        frame->SetupEdits();
        frame->EditParameterDlg = [this](TYClass_FieldDef* Field, QPoint, bool New) {
            Edited << Field->Field_Name();
            // Only a new field is renamed, which lets a test find it under NextName afterwards. A
            // copied parameter arrives with New set as well.
            if (New) Field->SetField_Name(NextName);
            return Answer;
        };
        frame->EditGroupDlg = [this](TYClass_MeasurementParameterGroup* Group, QPoint, bool EditMode) {
            // The flag is logged as a digit: "group 0" for a new group, "group 1" for an existing
            // one.
            Edited << QStringLiteral("group %1").arg(EditMode);
            if (!EditMode) Group->SetDescriptor(QStringLiteral("G03"));
            return Answer;
        };
        return frame;
    }
    // Reads the order from the model and not from the tree, so a test sees what was really changed
    // in the data.
    QStringList Names(const char* Group) const
    {
        QStringList names;
        // The parameter Group hides the fixture's method of that name, hence the explicit this.
        TYClass_MeasurementParameterGroup* g = this->Group(Group);
        for (int i = 0; i < g->ParamCount(); ++i)
            names << g->Param(i)->Field_Name();
        return names;
    }
    QStringList GroupOrder() const
    {
        QStringList order;
        for (int g = 0; g < DT->MeasurementParameterGroups()->Count(); ++g)
            order << DT->MeasurementParameterGroups()->Group(g)->Descriptor();
        return order;
    }
    TYClass_FieldDef* Param(const char* Name) const
    {
        return DT->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(Name));
    }
    static QToolButton* Button(QWidget& W, const char* Name)
    {
        return W.findChild<QToolButton*>(QString::fromLatin1(Name));
    }
    QStringList Edited;
    QString NextName = QStringLiteral("NEW1");
    // What both replaced dialogs return: true acts as OK, false as Cancel.
    bool Answer = true;
};

TEST_F(ParameterGroupsFrameTest, TreeAndSearch)
{
    auto frame = Bind();
    QTreeWidgetItem* root = frame->Tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("Water"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(1), QStringLiteral("G01"));
    QTreeWidgetItem* nitrate = frame->NodeOf(Param("NO3"));
    ASSERT_NE(nitrate, nullptr);
    EXPECT_EQ(nitrate->text(0), QStringLiteral("Nitrate"));
    EXPECT_EQ(nitrate->text(1), QStringLiteral("NO3"));
    EXPECT_EQ(nitrate->text(3), QStringLiteral("Double"));
    EXPECT_FALSE(frame->CASMode());
    // A search hides what does not match and groups left without parameters.
    frame->findChild<QLineEdit*>(QStringLiteral("EDSearch"))->setText(QStringLiteral("note"));
    // The search builds the tree again, so nodes are looked up anew through NodeOf() instead of
    // reusing pointers such as nitrate.
    EXPECT_TRUE(frame->NodeOf(Param("NO3"))->isHidden());
    EXPECT_TRUE(frame->NodeOf(Group("G01"))->isHidden());
    EXPECT_FALSE(frame->NodeOf(Param("NOTE"))->isHidden());
    // While a search text is set, nothing can be dragged.
    frame->SelectNodes({frame->NodeOf(Param("NOTE"))});
    EXPECT_FALSE(frame->CanDragSelection());
}

TEST_F(ParameterGroupsFrameTest, ButtonsFollowTheSelection)
{
    auto frame = Bind();
    // A parameter and a group selected together allow neither deleting, editing nor dragging.
    frame->SelectNodes({frame->NodeOf(Param("NO3")), frame->NodeOf(Group("G02"))});
    EXPECT_FALSE(Button(*frame, "SB_Del")->isEnabled());
    EXPECT_FALSE(Button(*frame, "SB_Edit")->isEnabled());
    EXPECT_FALSE(frame->CanDragSelection());
    frame->SelectNodes({frame->NodeOf(Param("NO3"))});
    EXPECT_TRUE(Button(*frame, "SB_Del")->isEnabled());
    EXPECT_EQ(Button(*frame, "SB_Del")->toolTip(), QStringLiteral("Delete parameter(s)"));
    // NO3 is the first of two parameters in G01, so it can move down but not up.
    EXPECT_FALSE(Button(*frame, "SB_Up")->isEnabled());
    EXPECT_TRUE(Button(*frame, "SB_Down")->isEnabled());
    EXPECT_TRUE(Button(*frame, "SB_Copy")->isEnabled());
    // On the root, Add creates a group, and the root itself cannot be deleted.
    frame->SelectNodes({frame->Tree()->topLevelItem(0)});
    EXPECT_EQ(Button(*frame, "SB_Add")->toolTip(), QStringLiteral("Add parameter group"));
    EXPECT_FALSE(Button(*frame, "SB_Del")->isEnabled());
    // The menu by node kind.
    frame->PreparePopup(frame->NodeOf(Group("G01")));
    QStringList shown;
    // Actions that do not apply stay in the menu and are only made invisible, so the test filters
    // by visibility instead of counting actions.
    for (QAction* a : frame->Popup()->actions())
        if (a->isVisible()) shown << a->objectName();
    EXPECT_EQ(shown, (QStringList{"ParamAdd", "GroupEdit", "GroupDel"}));
    // Without system-edit mode the editing buttons are hidden and the menu empty.
    SetSystemEdit(false);
    frame->SetupEdits();
    // The frame is never shown, so isVisible() would be false for every child. isVisibleTo() asks
    // whether the button would appear if the frame did.
    EXPECT_FALSE(Button(*frame, "SB_Add")->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->findChild<QWidget*>(QStringLiteral("pan_NoSystemRights"))->isVisibleTo(frame.get()));
    frame->PreparePopup(frame->NodeOf(Group("G01")));
    for (QAction* a : frame->Popup()->actions())
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

TEST_F(ParameterGroupsFrameTest, NewParameterGetsItsNumberOptionsAndCounter)
{
    // The cases pin the limit of the number range: a highest number of 120 jumps to 50001, while
    // 49999, 50000 and 61234 are each followed by the next number.
    struct Case {
        quint32 Highest;
        quint32 Expected;
    } cases[] = {{120, 50001}, {49999, 50000}, {50000, 50001}, {61234, 61235}};
    int n = 0;
    for (const Case& c : cases) {
        // The highest number of all data types of the description counts.
        auto* other = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        other->SetDescriptor(QStringLiteral("X%1").arg(n, 2, 10, QLatin1Char('0')));
        // The highest number is planted in a different data type from the one the frame edits, so
        // a search limited to the frame's own data type would fail the test.
        AddParam(*other, "G01", "P", "N", 10, 0, "P", c.Highest);
        auto frame = Bind();
        NextName = QStringLiteral("NEW%1").arg(++n);
        // With a parameter selected, the new one goes into that parameter's group; its counter is
        // therefore the old parameter count plus one.
        frame->SelectNodes({frame->NodeOf(Param("PH"))});
        const int before = Group("G01")->ParamCount();
        frame->AddClick();
        // Found without any call to MESPARAM_Changed() here, so adding through the frame must
        // itself keep the lookup by name up to date.
        TYClass_FieldDef* added = Param(NextName.toLatin1().constData());
        ASSERT_NE(added, nullptr) << c.Highest;
        EXPECT_EQ(added->Param_ID(), c.Expected) << c.Highest;
        EXPECT_EQ(added->Field_Opt(), 768u);
        EXPECT_EQ(added->Field_Cnt(), before + 1);
        EXPECT_EQ(added->Field_Grp(), QStringLiteral("G01"));
        EXPECT_NE(frame->NodeOf(added), nullptr);
        // Both additions are removed before the next round. If the 50001 of the first case stayed,
        // the second would find it as the highest number and give 50002 instead of 50000.
        System->DataTypes()->FreeCollectionItem(other);
        Group("G01")->ParamDefs()->FreeCollectionItem(added);
        DT->MESPARAM_Changed();
    }
    // A declined dialog adds nothing.
    Answer = false;
    auto frame = Bind();
    frame->SelectNodes({frame->NodeOf(Group("G02"))});
    frame->AddClick();
    EXPECT_EQ(Names("G02"), (QStringList{"NOTE"}));
}

TEST_F(ParameterGroupsFrameTest, AddGroupCopyAndDelete)
{
    auto frame = Bind();
    frame->SelectNodes({frame->Tree()->topLevelItem(0)});
    frame->AddClick();
    // The name G03 comes from the replaced group dialog; the new group is placed last.
    EXPECT_EQ(GroupOrder(), (QStringList{"G01", "G02", "G03"}));
    EXPECT_EQ(Edited.value(0), QStringLiteral("group 0"));

    NextName = QStringLiteral("unused");
    frame->SelectNodes({frame->NodeOf(Param("PH"))});
    frame->CopyClick();
    // The copy keeps the name until the user changes it (here: the dialog renamed it).
    TYClass_FieldDef* copy = Param("unused");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Field_Long(), QStringLiteral("pH value"));
    // The copy takes over the long text of PH but gets a number of its own, by the same rule as a
    // new parameter.
    EXPECT_EQ(copy->Param_ID(), 50001u);

    // Declining the deletion of a non-empty group keeps it; an empty one goes unasked.
    Messages.Answer = mrNo;
    // G01 still has parameters and G03 has none. The answer No therefore keeps G01 while G03 goes,
    // and exactly one question is logged.
    frame->SelectNodes({frame->NodeOf(Group("G01")), frame->NodeOf(Group("G03"))});
    frame->DeleteClick();
    EXPECT_EQ(GroupOrder(), (QStringList{"G01", "G02"}));
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].startsWith(QStringLiteral("Delete group|3|The parameter group G01 still")));
    EXPECT_NE(frame->NodeOf(Group("G01")), nullptr);
    Messages.Answer = mrYes;
    // G02 still holds NOTE, so this deletion asks too; Yes removes the group together with its
    // parameter.
    frame->SelectNodes({frame->NodeOf(Group("G02"))});
    frame->DeleteClick();
    EXPECT_EQ(GroupOrder(), (QStringList{"G01"}));
    // Parameters go without asking.
    Messages.Shown.clear();
    frame->SelectNodes({frame->NodeOf(Param("NO3")), frame->NodeOf(Param("unused"))});
    frame->DeleteClick();
    EXPECT_EQ(Names("G01"), (QStringList{"PH"}));
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

// The click methods are called directly, past any hidden or disabled button, so the permission
// check has to sit in the methods themselves. Each refused call shows one message, and Edited
// stays empty because the refusal comes before the dialog.
TEST_F(ParameterGroupsFrameTest, WithoutSystemEditNothingIsAddedOrDeleted)
{
    auto frame = Bind();
    SetSystemEdit(false);
    frame->SelectNodes({frame->NodeOf(Param("NO3"))});
    frame->DeleteClick();
    frame->AddClick();
    EXPECT_EQ(Names("G01"), (QStringList{"NO3", "PH"}));
    ASSERT_EQ(Messages.Shown.size(), 2);
    EXPECT_EQ(
        Messages.Shown[0],
        QStringLiteral("Edit parameter property in the system configuration|2|You do not have permission to "
                       "edit the system configuarion.\nPlease contact your system administrator."));
    EXPECT_TRUE(Edited.isEmpty());
}

TEST_F(ParameterGroupsFrameTest, MovesAndDropsKeepTheDraggedOrder)
{
    AddParam(*DT, "G01", "CL", "N", 10, 2, "Chloride", 123);
    AddParam(*DT, "G03", "T1", "N", 10, 2, "T1", 124);
    auto frame = Bind();
    frame->SelectNodes({frame->NodeOf(Param("PH"))});
    // PH moves from position 1 to 0, in front of NO3.
    frame->MoveClick(-1);
    EXPECT_EQ(Names("G01"), (QStringList{"PH", "NO3", "CL"}));
    // The moved parameter stays selected.
    ASSERT_EQ(frame->Tree()->selectedItems().size(), 1);
    EXPECT_EQ(frame->Tree()->selectedItems().first()->text(1), QStringLiteral("PH"));

    // Parameters NOTE (other group) and CL dropped on PH: PH, NOTE, CL.
    frame->SelectNodes({frame->NodeOf(Param("NOTE")), frame->NodeOf(Param("CL"))});
    // A parameter can be dropped on another parameter, even one of a different group, but not on a
    // group node.
    ASSERT_TRUE(frame->CanDropOn(frame->NodeOf(Param("PH"))));
    EXPECT_FALSE(frame->CanDropOn(frame->NodeOf(Group("G01"))));
    // The dropped parameters land directly behind the target in the order they were selected, not
    // in tree order: CL stands before NOTE in the tree, yet NOTE comes first here.
    frame->DropSelectionOn(frame->NodeOf(Param("PH")));
    EXPECT_EQ(Names("G01"), (QStringList{"PH", "NOTE", "CL", "NO3"}));
    EXPECT_TRUE(Names("G02").isEmpty());
    // A move between groups must change both the group name stored in the field and the collection
    // that holds it.
    EXPECT_EQ(Param("NOTE")->Field_Grp(), QStringLiteral("G01"));
    EXPECT_EQ(Param("NOTE")->ParentQuarvo, Group("G01")->ParamDefs());
    EXPECT_EQ(DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE")), Param("NOTE"));

    // Groups G02, G03 dropped on G01.
    frame->SelectNodes({frame->NodeOf(Group("G03")), frame->NodeOf(Group("G02"))});
    frame->DropSelectionOn(frame->NodeOf(Group("G01")));
    EXPECT_EQ(GroupOrder(), (QStringList{"G01", "G03", "G02"}));

    // Validating renumbers the counters without gaps.
    Param("NO3")->SetField_Cnt(9);
    EXPECT_TRUE(frame->FrameIsValid(true));
    for (int i = 0; i < Group("G01")->ParamCount(); ++i)
        EXPECT_EQ(Group("G01")->Param(i)->Field_Cnt(), i + 1);
}

}  // namespace

namespace {

using namespace MeasurementDefsTest;

class ParameterGroupsFrameScale : public TMeasurementDefsFixture {};

TEST_F(ParameterGroupsFrameScale, HundredGroupsOfHundredParameters)
{
    // The whole tree, and after a search only the matching rows and their
    // groups (the benchmark builds 20,000; this size keeps the sanitized run short).
    auto* dt = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    dt->SetDescriptor(QStringLiteral("BIG"));
    for (int g = 0; g < 100; ++g) {
        auto* group =
            dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0')));
        for (int i = 0; i < 100; ++i)
            group->ParamDefs()->AddField(QStringLiteral("P%1_%2").arg(g).arg(i), QStringLiteral("N"), 10, 2,
                                         QStringLiteral("Parameter %1 %2").arg(g).arg(i));
    }
    // Needed after adding fields directly to the groups, before the frame reads the data type.
    dt->MESPARAM_Changed();
    TYFRM_MeasurementParameterGroupsSYS frame;
    frame.SetPropertyClassObject(dt->MeasurementParameterGroups(), nullptr);
    frame.SetupEdits();
    QTreeWidgetItem* root = frame.Tree()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 100);
    int rows = 0;
    for (int g = 0; g < root->childCount(); ++g)
        rows += root->child(g)->childCount();
    EXPECT_EQ(rows, 10000);
    // Lower case checks that case is ignored. The text is matched as one connected piece, so
    // "Parameter 4 24" does not qualify although it has the same digits.
    frame.findChild<QLineEdit*>(QStringLiteral("EDSearch"))->setText(QStringLiteral("parameter 42 4"));
    root = frame.Tree()->topLevelItem(0);  // the search built the tree again
    int shown = 0, groups = 0;
    for (int g = 0; g < root->childCount(); ++g) {
        QTreeWidgetItem* group = root->child(g);
        // isHidden() tells only the item's own state, not its parent's. The rows of a hidden group
        // must therefore be hidden themselves, or they would be counted in shown below.
        groups += !group->isHidden();
        for (int i = 0; i < group->childCount(); ++i)
            shown += !group->child(i)->isHidden();
    }
    // "Parameter 42 4" and "Parameter 42 40" to "Parameter 42 49".
    EXPECT_EQ(shown, 11);
    EXPECT_EQ(groups, 1);
}

}  // namespace
