// The window that transfers existing locations of other projects or
// databases into one project (ident 21, embedded and bound to the project
// node), and the function that hands a tree node to it (ident 22). The
// window is the face of one object transfer: the transfer holds the list,
// the options, the run (each object whole or not at all) and its protocol.
#pragma once

#include "ui/conversion/Meth_AddObjectsWindow.h"

class TYOMDB_Project;

class TMethProjectAddObjects : public TMethAddObjectsWindow {
    Q_OBJECT
public:
    explicit TMethProjectAddObjects(QWidget* Parent = nullptr);

    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 93; }
    bool CanAddToProject(TYOM_Elementar* Node) override;

    TYOMDB_Project* DestinationProject = nullptr;  // not owned

protected:
    bool AcceptsNode(TYOM_Elementar* Node) override { return CanAddToProject(Node); }
    bool HasDestination() const override { return DestinationProject != nullptr; }
    void ClearDestination() override { DestinationProject = nullptr; }
    QString DestinationName() const override;
    void AfterTransfer() override;
    // The dropped node's methods are shown again in the tree.
    void AfterDrop() override;
};

class TFunc_ProjectAddObjects : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ProjectAddObjects(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
