// The commands of the query nodes of the database tree: add a query (and
// open the builder on it), delete one, duplicate one in its project or into
// chosen projects, and ask for new parameter values at the next run. Each
// node check asks the node's rights again: the commands can also be started
// by a posted message, past the method list that offered them.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TYClass_Database;
class TYClass_PrjDefItem;
class TYClass_PrjDefItems;
class TYClass_YQQuery;
class TYOMDB_Project;

// Ident 23, a function: a new query below the objects or measuring-points
// node (the pool "DBDEF" below the database-wide node), named 2341, its node
// selected, and the builder started on it.
class TFunc_AddObjectQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_AddObjectQuery(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 ResultType = 0;
    // The item added by the last execution (owned by its collection).
    TYClass_PrjDefItem* AddedItem = nullptr;
};

// Ident 25, modal: asks, then deletes the definition and the node.
class TMethDeleteObjectQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDeleteObjectQuery(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 GetHelpID() const override { return 2987; }
    QLabel* QueryName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Ident 32, a function: a copy of the query in the same collection.
class TFunc_DuplicateObjectQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_DuplicateObjectQuery(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TYClass_PrjDefItem* AddedItem = nullptr;
};

// Ident 33, modal: copies of the query into the projects chosen in PrjView,
// which lists only the projects the user sees and may edit queries in.
class TMethDuplicateObjectQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDuplicateObjectQuery(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 GetHelpID() const override { return 2984; }
    QTreeWidget* PrjView = nullptr;
    QPushButton* ButtonAlle = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The copies written by the last execution, in list order.
    QList<TYClass_PrjDefItem*> AddedItems;
};

// Ident 31, a function: the next run of the query asks for all parameters.
class TFunc_NewQueryParams : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_NewQueryParams(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TYClass_YQQuery* TheQuery = nullptr;  // not owned
};

// The copy's conditions and user SQL with the quoted source project ID
// replaced by the target's; the number of replacements.
int ReplaceQueryProjectID(TYClass_YQQuery& Query, const QString& SourceID, const QString& TargetID);
