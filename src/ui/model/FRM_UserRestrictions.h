// The frame of a user restriction: visible to everybody, or only to the
// listed user groups and single users of the global users and groups.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QStringList>
#include <functional>

class QRadioButton;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;
class TYClass_UserRestrictions;

class TYFRM_UserRestrictions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserRestrictions)
public:
    explicit TYFRM_UserRestrictions(QWidget* Parent = nullptr);

    // Chooses an item of Collection (the global user groups or users); false
    // when cancelled. The collection-item dialog by default; tests replace it.
    std::function<bool(const TY_Quarvo* Collection, TY_Quarvo*& Item)> ChooseItem;

    TQuarvoLabel* LB_HelpText;
    QRadioButton* RB_All;
    QRadioButton* RB_UserGroups;
    TQuarvoListView* GroupView;
    TQuarvoListView* UserView;
    TQuarvoSpeedButton* SB_AddGroup;
    TQuarvoSpeedButton* SB_DeleteGroup;
    TQuarvoSpeedButton* SB_AddUser;
    TQuarvoSpeedButton* SB_DeleteUser;

    void SB_AddGroupClick();
    void SB_AddUserClick();
    void SB_DeleteGroupClick();
    void SB_DeleteUserClick();

protected:
    void FillEdits() override;

private:
    TYClass_UserRestrictions* Restrictions() const;
    void FillLists();
    void UpdateStates();
    // The GUIDs of the rows, in step with the views: the rows keep no object.
    QStringList FGroupGuids;
    QStringList FUserGuids;
};
