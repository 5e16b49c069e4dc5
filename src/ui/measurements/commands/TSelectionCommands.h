// The pre-selections of a measuring-point query, from the tree: a new one
// below the query node or an edited one (idents 115 and 114, one class),
// a duplicate (117) and the deletion (116). Each stores the changed query
// definition in the database (an update of its definition row) and changes
// the tree only once the store succeeded; a store that fails leaves the
// in-memory query as it was.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QLabel;
class QPushButton;
class TY_Quarvo;
class TYClass_Database;
class TYClass_PreSelection;
class TYClass_PrjDefItem;
class TYClass_PrjDefItems;
class TYClass_YQQuery;
class TYOMDB_MesQuery;
class TYOMDB_MesSelection;

// What the selection methods share: the node's query node, its query and
// the definition it is stored by.
struct TMesSelectionContext {
    TYOMDB_MesQuery* QueryNode = nullptr;
    TYOMDB_MesSelection* SelectionNode = nullptr;  // null on a query node
    TYClass_YQQuery* Query = nullptr;
    TYClass_Database* Database = nullptr;
    TYClass_PrjDefItem* Item = nullptr;
    TYClass_PrjDefItems* Items = nullptr;
    QString Pool;
    // From a query node or a selection node; false when the node has none
    // of them, or the database may not be written.
    bool Read(TYOM_Elementar* Node);
    // The query definition stored (update).
    void Store() const;
};

class TFuncDBCreateEditSelection : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFuncDBCreateEditSelection(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TY_Quarvo* Selection, const QString& Caption)> EditSelection;
    // The selection node added by the last new selection.
    TYOMDB_MesSelection* AddedNode = nullptr;

private:
    TMesSelectionContext FContext;
};

class TDuplicateSelection : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TDuplicateSelection(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TYOMDB_MesSelection* AddedNode = nullptr;

private:
    TMesSelectionContext FContext;
};

class TFrmDeleteSelection : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFrmDeleteSelection(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    QLabel* SelectionName = nullptr;
    QPushButton* BtnYes = nullptr;
    QPushButton* BtnNo = nullptr;

private:
    TMesSelectionContext FContext;
};

void RegisterQuarvoSelectionCommands();
void UnregisterQuarvoSelectionCommands();
