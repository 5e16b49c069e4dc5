// The frame of the database action that lists the stored object queries and
// object groups with the user groups allowed to see them: their permissions
// are edited, and stored queries deleted, here.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QToolButton;
class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TYClass_DatabaseAction_QueryGroupRestrictionView;
class TYClass_UserRestrictions;
struct TQueryGroupRestrictionRow;

// The kinds the list shows: the stored object and measuring-point queries
// and groups (case ignored). Layer-query runs and any other kind stored in
// the same table are no queries a user group could be allowed to see.
bool IsListedQueryKind(const QString& Kind);

class TYFRM_DatabaseAction_QueryGroupRestrictionView : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DatabaseAction_QueryGroupRestrictionView)
public:
    explicit TYFRM_DatabaseAction_QueryGroupRestrictionView(QWidget* Parent = nullptr);

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Edits a query's restrictions in the modal property dialog; true on OK.
    // Tests replace it.
    std::function<bool(TYClass_UserRestrictions& Restrictions, QPoint At)> EditRestrictions;
    // Whether the permissions of the queries of that pool ("DBDEF" or a
    // project ID) may be changed: in system-edit mode by default.
    std::function<bool(const QString& ProjectID)> MayChangeQueries;
    // Told after a write, so that the object manager reads the pool's
    // queries again; the maintenance window sets it.
    std::function<void(const QString& ProjectID)> QueriesChanged;

    TQuarvoLabel* LB_Info;
    TQuarvoCxTreeList* List;
    QToolButton* TBtn_Delete;
    QToolButton* TBtn_EditProperties;

    void TBtn_EditPropertiesClick();
    void TBtn_DeleteClick();
    // The row of a list item, or null (the help picture's row has none).
    const TQueryGroupRestrictionRow* RowOf(const QTreeWidgetItem* Item) const;

protected:
    void FillEdits() override;

private:
    TYClass_DatabaseAction_QueryGroupRestrictionView* Action() const;
    const TQueryGroupRestrictionRow* SelectedRow() const;
    void FillList();
    void UpdateButtons();
    bool FHelpMode = false;
};
