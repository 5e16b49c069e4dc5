/*
 * Shows a restriction as two radio buttons and two lists, and writes each change straight to the
 * bound object. The object holds only GUID references; FillLists asks it for the names and keeps
 * the GUIDs of the rows in two parallel lists. Adding or deleting changes the references first and
 * then rebuilds both views, so rows and GUIDs are replaced together. UpdateStates follows the
 * radio buttons and must run after they are set.
 */
#include "ui/model/FRM_UserRestrictions.h"

#include "core/TY_ValueLists.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"

#include <QHeaderView>
#include <QRadioButton>

QUARVO_FRAME_IMPL(TYFRM_UserRestrictions)

namespace {

TQuarvoListView* MakeView(QWidget* Parent, const char* Name, int Top)
{
    auto* v = new TQuarvoListView(Parent);
    v->setObjectName(QLatin1String(Name));
    v->setGeometry(8, Top, 316, 100);
    v->setHeaderHidden(true);
    v->setRootIsDecorated(false);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Deleting works on the first selected row, so more than one selected row would be misleading.
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->header()->setStretchLastSection(true);
    return v;
}

// The two classes share no GUID accessor used here, so each is tried in turn. Any other object
// gives an empty string, which the add handlers take as nothing to add.
QString GuidOf(const TY_Quarvo* Item)
{
    if (const auto* g = QuarvoCast<TYClass_UserGroup>(Item)) return g->GUID();
    if (const auto* u = QuarvoCast<TYClass_User>(Item)) return u->GUID();
    return QString();
}

// Removes every reference of that GUID (a group chosen twice is listed twice).
void RemoveAll(TYClass_StringList* List, const QString& Guid)
{
    if (!List) return;
    // Counts down because a removal shifts the later entries. With A, B, A and the GUID A, index 2
    // goes, 1 stays and 0 goes, leaving B.
    for (int i = List->Count() - 1; i >= 0; --i)
        if (List->GetString(i) == Guid) List->AtFree(i);
}

}  // namespace

TYFRM_UserRestrictions::TYFRM_UserRestrictions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 330);
    LB_HelpText = new TQuarvoLabel(panel);
    LB_HelpText->setObjectName(QStringLiteral("LB_HelpText"));
    LB_HelpText->setGeometry(8, 6, 344, 16);
    RB_All = new QRadioButton(GetResString(1733), panel);
    RB_All->setObjectName(QStringLiteral("RB_All"));
    RB_All->setGeometry(8, 26, 344, 20);
    RB_UserGroups = new QRadioButton(GetResString(11055), panel);
    RB_UserGroups->setObjectName(QStringLiteral("RB_UserGroups"));
    RB_UserGroups->setGeometry(8, 48, 344, 20);
    auto* lbGroups = new TQuarvoLabel(panel);
    lbGroups->setObjectName(QStringLiteral("LB_Goups"));
    lbGroups->setGeometry(8, 74, 316, 16);
    lbGroups->setText(GetResStringColon(11025));
    GroupView = MakeView(panel, "GroupView", 92);
    auto* lbUsers = new TQuarvoLabel(panel);
    lbUsers->setObjectName(QStringLiteral("LB_Users"));
    lbUsers->setGeometry(8, 198, 316, 16);
    lbUsers->setText(GetResStringColon(11128));
    UserView = MakeView(panel, "UserView", 216);
    // Places a button in the column right of the views; Top matches the view it belongs to. Glyph
    // 0 is used for adding and 1 for deleting.
    auto button = [panel](const char* Name, int Top, std::function<void()> Click, int Glyph, quint32 Hint) {
        auto* b = new TQuarvoSpeedButton(panel);
        b->setObjectName(QLatin1String(Name));
        b->QuarvoSetup(330, Top, std::move(Click), Glyph, Hint, 0, 0);
        return b;
    };
    SB_AddGroup = button(
        "SB_AddGroup", 92, [this] { SB_AddGroupClick(); }, 0, 1084);
    SB_DeleteGroup = button(
        "SB_DeleteGroup", 120, [this] { SB_DeleteGroupClick(); }, 1, 1086);
    SB_AddUser = button(
        "SB_AddUser", 216, [this] { SB_AddUserClick(); }, 0, 1084);
    SB_DeleteUser = button(
        "SB_DeleteUser", 244, [this] { SB_DeleteUserClick(); }, 1, 1086);

    ChooseItem = [](const TY_Quarvo* Collection, TY_Quarvo*& Item) {
        return SelectCollectionItemDlg(1163, Collection, Item);
    };
    auto onRadio = [this](bool On) {
        // Moving the choice toggles both buttons. The one switched off is ignored here, so a
        // change is stored once, by the button switched on. FInSetup keeps FillEdits from storing
        // what it has just read.
        if (FInSetup || !On || !Restrictions()) return;
        Restrictions()->SetRestrictionsEnabled(RB_UserGroups->isChecked());
        UpdateStates();
    };
    connect(RB_All, &QRadioButton::toggled, this, onRadio);
    connect(RB_UserGroups, &QRadioButton::toggled, this, onRadio);
}

// Casts afresh on each call, so the handlers follow whatever object is bound now; null when it is
// not a user restriction.
TYClass_UserRestrictions* TYFRM_UserRestrictions::Restrictions() const
{
    return QuarvoCast<TYClass_UserRestrictions>(FPropQuarvo);
}

void TYFRM_UserRestrictions::FillEdits()
{
    TYClass_UserRestrictions* r = Restrictions();
    if (!r) return;
    // A restriction without a parent has nothing to name, so the help text stays empty.
    LB_HelpText->setText(r->ParentQuarvo ? GetResStringFmt(11054, {r->ParentQuarvo->GetUserClassName()}) +
                                               QLatin1Char(':')
                                         : QString());
    // One of these two calls passes true, and checking that button clears the other. Both are
    // needed, since Qt does not let the checked button of an exclusive pair be unchecked directly.
    RB_All->setChecked(!r->RestrictionsEnabled());
    RB_UserGroups->setChecked(r->RestrictionsEnabled());
    FillLists();
    // Needed even though the radio handler calls it too, because that handler returns early during
    // setup.
    UpdateStates();
}

void TYFRM_UserRestrictions::FillLists()
{
    GroupView->clear();
    UserView->clear();
    // Cleared together with the views and before the null test, so no GUIDs of an earlier object
    // remain beside empty views.
    FGroupGuids.clear();
    FUserGuids.clear();
    TYClass_UserRestrictions* r = Restrictions();
    if (!r) return;
    auto fill = [](TQuarvoListView* View, TQuarvoTextList& Names, QStringList& Guids) {
        for (TQuarvoTextItem& line : Names) {
            // The GUID has to be read before the object pointer is dropped. Each line adds exactly
            // one entry, an empty one if need be, so row n of the view belongs to entry n.
            Guids << GuidOf(line.Object);
            line.Object = nullptr;
        }
        View->AddDescItems(Names);
    };
    TQuarvoTextList groups;
    r->GetUserGroupNames(groups);
    fill(GroupView, groups, FGroupGuids);
    TQuarvoTextList users;
    r->GetSingleUserNames(users);
    fill(UserView, users, FUserGuids);
}

void TYFRM_UserRestrictions::UpdateStates()
{
    // Only the controls are switched off. Choosing RB_All leaves the references in the object, and
    // they are there again when the choice goes back.
    const bool on = RB_UserGroups->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupView, UserView, SB_AddGroup, SB_DeleteGroup,
                                                      SB_AddUser, SB_DeleteUser})
        w->setEnabled(on);
}

void TYFRM_UserRestrictions::SB_AddGroupClick()
{
    TYClass_UserRestrictions* r = Restrictions();
    const TYClass_UsersAndGroups* all = QuarvoUsersAndGroups();
    if (!r || !all || !all->GetUserGroups() || !ChooseItem) return;
    TY_Quarvo* chosen = nullptr;
    // Cancelling leaves the references and the views as they were.
    if (!ChooseItem(all->GetUserGroups(), chosen)) return;
    const QString guid = GuidOf(chosen);
    if (guid.isEmpty() || !r->UserGroupRefs()) return;
    // Added without looking for the same GUID, so a second choice of one group makes a second
    // reference.
    r->UserGroupRefs()->AddString(guid);
    FillLists();
    UpdateStates();
}

void TYFRM_UserRestrictions::SB_AddUserClick()
{
    TYClass_UserRestrictions* r = Restrictions();
    const TYClass_UsersAndGroups* all = QuarvoUsersAndGroups();
    if (!r || !all || !all->GetUsers() || !ChooseItem) return;
    TY_Quarvo* chosen = nullptr;
    if (!ChooseItem(all->GetUsers(), chosen)) return;
    const QString guid = GuidOf(chosen);
    // Nothing is stored for an item without a GUID, as the reference could not lead back to a
    // user.
    if (guid.isEmpty() || !r->SingleUserRefs()) return;
    r->SingleUserRefs()->AddString(guid);
    FillLists();
    UpdateStates();
}

void TYFRM_UserRestrictions::SB_DeleteGroupClick()
{
    TYClass_UserRestrictions* r = Restrictions();
    const int row = GroupView->GetFirstSelectedIndex();
    // Covers a click with no row selected as well as a row that has no GUID.
    if (!r || row < 0 || row >= FGroupGuids.size()) return;
    // The GUID is passed by reference out of FGroupGuids, so the removal must finish before
    // FillLists clears that list.
    RemoveAll(r->UserGroupRefs(), FGroupGuids[row]);
    FillLists();
    UpdateStates();
}

void TYFRM_UserRestrictions::SB_DeleteUserClick()
{
    TYClass_UserRestrictions* r = Restrictions();
    const int row = UserView->GetFirstSelectedIndex();
    if (!r || row < 0 || row >= FUserGuids.size()) return;
    // Removes the references, not the user, who stays in the global list.
    RemoveAll(r->SingleUserRefs(), FUserGuids[row]);
    FillLists();
    UpdateStates();
}
