// The choice of the earlier results a post-processing generator considers:
// every project of the database with its analysis generators, their results
// grouped by analysis type and checkable one by one; OK takes the checked
// results over into the generator.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include "core/TY_Quarvo.h"

class QDialogButtonBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Database;
class TYClass_MorvelO_AnalyseExecute;
class TYClass_MorvelO_Analyse_ExeResults;

class TDlgMorvelSelectAnalysisResults : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgMorvelSelectAnalysisResults(TYClass_Database& Database, const QString& ProjectID,
                                    TYClass_MorvelO_AnalyseExecute& Execution, QWidget* Parent = nullptr);
    ~TDlgMorvelSelectAnalysisResults() override;

    // Lists the projects and their results (done once, on the first show).
    void FillTree();
    // OK: the checked results replace the generator's, in tree order.
    void OKClick();
    int CheckedCount() const;
    // The result leaves, in tree order.
    QList<QTreeWidgetItem*> ResultItems() const;

    QLabel* LBHint = nullptr;
    QTreeWidget* TLResults = nullptr;
    QDialogButtonBox* Buttons = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ItemChanged(QTreeWidgetItem* Item, int Column);
    void UpdateOK();

    TYClass_Database& FDatabase;
    QString FProjectID;
    TYClass_MorvelO_AnalyseExecute& FExecution;
    // The results listed, one per leaf (the leaf keeps its index).
    QuarvoPtr<TYClass_MorvelO_Analyse_ExeResults> FListed;
    bool FFilled = false;
};

// Shows the dialog modally, centred on its parent; true after OK.
bool SelectMorvelAnalysisResults(TYClass_Database& Database, const QString& ProjectID,
                                 TYClass_MorvelO_AnalyseExecute& Execution);
