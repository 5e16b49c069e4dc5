// The frame of one user group of the users-and-groups editor: its name and
// the users it refers to.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <vector>

class QLineEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;
class TYClass_UserGroup;

class TYFRM_UserGroup : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserGroup)
public:
    explicit TYFRM_UserGroup(QWidget* Parent = nullptr);

    // Chooses a user of Users (the owner's user collection); false when
    // cancelled. The collection-item dialog by default; tests replace it.
    std::function<bool(const TY_Quarvo* Users, TY_Quarvo*& User)> ChooseUser;

    void AddUserClick();
    void DeleteUserClick();

protected:
    void FillEdits() override;

private:
    TYClass_UserGroup* Group() const;
    void FillUserView();
    void UpdateDeleteButton();

    TQuarvoLabel* LB_GroupName;
    QLineEdit* Edit_UserGroupName;
    TQuarvoLabel* LB_Users;
    TQuarvoListView* UserView;
    TQuarvoSpeedButton* SB_Add;
    TQuarvoSpeedButton* SB_Delete;
    // The reference of each row, weakly: an OK of the frame dialog replaces
    // the group's references while the rows still show the old ones.
    std::vector<TQuarvoFrameSender> FUserRefs;
};
