#include "ui/framework/frames/FRM_UserGroup.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"

#include <QHeaderView>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_UserGroup)

TYFRM_UserGroup::TYFRM_UserGroup(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 214);
    LB_GroupName = new TQuarvoLabel(panel);
    LB_GroupName->setObjectName(QStringLiteral("LB_GroupName"));
    LB_GroupName->setGeometry(8, 6, 344, 16);
    LB_GroupName->setText(GetResStringColon(2051));
    Edit_UserGroupName = new QLineEdit(panel);
    Edit_UserGroupName->setObjectName(QStringLiteral("Edit_UserGroupName"));
    Edit_UserGroupName->setGeometry(8, 24, 344, 22);
    LB_Users = new TQuarvoLabel(panel);
    LB_Users->setObjectName(QStringLiteral("LB_Users"));
    LB_Users->setGeometry(8, 52, 316, 16);
    LB_Users->setText(GetResStringColon(1163));
    UserView = new TQuarvoListView(panel);
    UserView->setObjectName(QStringLiteral("UserView"));
    UserView->setGeometry(8, 70, 316, 136);
    UserView->setHeaderHidden(true);
    UserView->setRootIsDecorated(false);
    UserView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UserView->setSelectionMode(QAbstractItemView::SingleSelection);
    UserView->header()->setStretchLastSection(true);
    SB_Add = new TQuarvoSpeedButton(panel);
    SB_Add->setObjectName(QStringLiteral("SB_Add"));
    SB_Add->QuarvoSetup(
        330, 70, [this] { AddUserClick(); }, 0, 1084, 0, 0);
    SB_Delete = new TQuarvoSpeedButton(panel);
    SB_Delete->setObjectName(QStringLiteral("SB_Delete"));
    SB_Delete->QuarvoSetup(
        330, 98, [this] { DeleteUserClick(); }, 1, 1086, 0, 0);

    ChooseUser = [](const TY_Quarvo* Users, TY_Quarvo*& User) {
        return SelectCollectionItemDlg(1163, Users, User);
    };
    connect(Edit_UserGroupName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && Group() && CheckDuplicateName(Edit_UserGroupName, 2, false)) RefreshClassName();
    });
    connect(UserView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup) UpdateDeleteButton();
    });
    connect(UserView, &QTreeWidget::itemClicked, this, [this] {
        if (!FInSetup) UpdateDeleteButton();
    });
}

TYClass_UserGroup* TYFRM_UserGroup::Group() const
{
    return QuarvoCast<TYClass_UserGroup>(FPropQuarvo);
}

void TYFRM_UserGroup::FillEdits()
{
    TYClass_UserGroup* group = Group();
    if (!group) return;
    Edit_UserGroupName->setText(group->GroupName());
    FillUserView();
    UpdateDeleteButton();
}

void TYFRM_UserGroup::FillUserView()
{
    UserView->clear();
    FUserRefs.clear();
    TQuarvoTextList names;
    if (TYClass_UserGroup* group = Group()) group->GetUserNames(names);
    // The rows carry no object of their own: the view would read it when
    // cleared, after the reference may have gone.
    for (TQuarvoTextItem& line : names) {
        FUserRefs.emplace_back(line.Object);
        line.Object = nullptr;
    }
    UserView->AddDescItems(names);
}

void TYFRM_UserGroup::UpdateDeleteButton()
{
    SB_Delete->setEnabled(UserView->GetFirstSelected() != nullptr);
}

void TYFRM_UserGroup::AddUserClick()
{
    TYClass_UserGroup* group = Group();
    TYClass_UsersAndGroups* owner = group ? group->OwningUsersAndGroups() : nullptr;
    if (!owner || !owner->GetUsers() || !ChooseUser) return;
    TY_Quarvo* chosen = nullptr;
    if (!ChooseUser(owner->GetUsers(), chosen)) return;
    auto* user = QuarvoCast<TYClass_User>(chosen);
    // A user already in the group is not added twice; the list stays.
    if (!user || !group->AddUserRef(user->GUID())) return;
    FillUserView();
    UpdateDeleteButton();
}

void TYFRM_UserGroup::DeleteUserClick()
{
    TYClass_UserGroup* group = Group();
    QTreeWidgetItem* item = UserView->GetFirstSelected();
    if (!group || !group->UserList() || !item) return;
    const size_t row = size_t(UserView->indexOfTopLevelItem(item));
    TY_Quarvo* ref = row < FUserRefs.size() ? FUserRefs[row].Resolve(group->UserList()) : nullptr;
    if (ref) {
        QuarvoPtr<TY_Object> freed = group->UserList()->Delete(ref);
    }
    FillUserView();
    UpdateDeleteButton();
}
