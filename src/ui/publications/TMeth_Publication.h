// The publication window (method 95): the publication methods offered for
// the node (built-in exports and configured publications) in an icon list,
// the selected one's settings beside it, and the run button, which checks
// the method and everything beneath it first. Started by automation with
// lines key=value, it runs the method named by "Method", checked as well,
// and closes at the next idle moment (rejected when the run failed).
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <memory>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TQuarvoClassEditPanel;
class TQuarvoPublicationNode;
class TYClass_Database;
class TYClass_PublicationMethod;
class TYClass_PublicationMethods;
class IQuarvoPublicationNode;

class TMeth_Publication : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_Publication(QWidget* Parent = nullptr);
    ~TMeth_Publication() override;

    // The node must have a database; fills the method collection.
    bool PrepareNode() override;
    void InitAfterShow() override;
    void AssignStartParams(TY_Quarvo* Params) override;

    // The same for any node (PrepareNode passes the tree node's adapter).
    bool SetupForNode(IQuarvoPublicationNode* Node, TYClass_Database* Database);
    // The list items: every method of the collection but those the rights
    // or the node hide; an item's icon index is its method's index.
    void FillMethodList();
    TYClass_PublicationMethods* Methods() const { return FPublicationMethods.get(); }
    TYClass_PublicationMethod* SelectedMethod() const;
    // The run button: false when the check refused (its message shown).
    bool ExecuteSelected(bool Validate = true);
    // Runs the automation text's method; false when none ran or it failed.
    bool RunAutomation();
    // The help topic of the selected method when it is above 0, else -1.
    qint32 HelpTopic() const;

    QListWidget* MethodListView = nullptr;
    TQuarvoClassEditPanel* ClassEditPanel = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QString FAutomationParams;
    // The last check's refusal.
    QString LastValidationMessage;

protected:
    // A method's frame reports that its executability changed (340): the
    // run button follows.
    void customEvent(QEvent* Event) override;

private:
    void SelectionChanged(QListWidgetItem* Current, QListWidgetItem* Previous);
    void RefreshRunButton();

    QuarvoPtr<TYClass_PublicationMethods> FPublicationMethods;
    std::unique_ptr<TQuarvoPublicationNode> FNode;
    TYClass_Database* FDatabase = nullptr;  // not owned
    TYClass_PublicationMethod* FShown = nullptr;
    bool FAutomationDone = false;
};
