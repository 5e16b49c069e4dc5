// The manager of the stored layer-query results of one project (method 97,
// on the project's object-queries node): every definition of the kind
// "YLQEXEC" as a line with its state, the deletion of a run with its rows
// and its definitions, and the clearing of a run before it is executed
// again.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/queries/LayerQueryEditorLogic.h"

class QPushButton;
class QTreeWidget;
class TYClass_Database;
class TYClass_PrjDefItems;
class TYClass_Table;

// One line of the list.
struct TYLQManagerLine {
    QString Caption;          // the definition's text
    qint64 RunNumber = -1;    // -1: the text is no number
    qint32 DefinitionID = 0;  // the definition's object ID
    int Record = -1;          // the run's row of the execution table, -1 none
    TYLQResultState State = ylqr_PartlyDeleted;
    QString Name;        // OP_NAME
    QString ResultName;  // OP_COMMENT
    QString Execution;   // date and time
    bool FileLoadable = false;
};

class TMeth_YLQ_Manager : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_YLQ_Manager(QWidget* Parent = nullptr);
    ~TMeth_YLQ_Manager() override;

    bool PrepareNode() override;
    // The first activation reads the execution table and builds the list.
    void InitAfterShow() override;
    void SetControlStatus() override;
    qint32 GetHelpID() const override { return 1736; }

    // All rows of YLQ_EXECUTE, read only when a definition of the kind is there.
    void ReadExecutions();
    void BuildList();
    const QList<TYLQManagerLine>& Lines() const { return FLines; }
    // Selects the line of that caption; false when there is none.
    bool SelectLine(const QString& Caption);
    // After 4421 answered Yes: the run's rows, its definition and the result
    // node "name [n]" with its definition, in one unit of work.
    bool DeleteSelected();
    // After 4429 answered Yes: the run's rows only; the definition and the
    // node stay for the next run.
    bool ExecuteAgainSelected();

    QTreeWidget* YLQList = nullptr;
    QPushButton* BTDelete = nullptr;
    QPushButton* BTRefresh = nullptr;
    QPushButton* ButtonOK = nullptr;

private:
    const TYLQManagerLine* SelectedLine() const;
    void RemoveRun(const TYLQManagerLine& Line);

    TYClass_Database* FDatabase = nullptr;        // not owned
    TYClass_PrjDefItems* FDefinitions = nullptr;  // the node's
    QString FPool;
    QuarvoPtr<TYClass_Table> FExecutions;
    QList<TYLQManagerLine> FLines;
    bool FFirstActivation = true;
};
