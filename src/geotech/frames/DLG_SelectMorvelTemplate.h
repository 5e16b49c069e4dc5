// The choice of the template a new foundation object starts from: the
// predefined foundations of the active foundation classes' types, and the
// foundation generators of the project whose type still exists. The chosen
// foundation becomes the configuration's foundation template.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include "core/TY_Quarvo.h"

#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Database;
class TYClass_MorvelO_Foundation;
class TYClass_Morvel_FoundationClasses;

class TDlgSelectMorvelTemplate : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgSelectMorvelTemplate(TY_Quarvo* Database, const QString& ProjectID, const QString& Descriptor,
                             QWidget* Parent = nullptr);
    ~TDlgSelectMorvelTemplate() override;

    // Fills the tree (done once, on the first show).
    void FillTree();
    // The foundation of the selected node, or null.
    TYClass_MorvelO_Foundation* SelectedFoundation() const;
    void UpdateOK();
    void OKClick();

    QTreeWidget* TVTemplates = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BTCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool IsFoundationDescriptor() const;
    void AddProjectFoundations();

    TYClass_Database* FDatabase = nullptr;
    QString FProjectID;
    QString FDescriptor;
    // The working copy of the configuration's foundation classes.
    QuarvoPtr<TYClass_Morvel_FoundationClasses> FClasses;
    bool FFilled = false;
};

// Shows the dialog modally, centred on its parent; true after OK. The
// handler of the user-interface handler's UIOnSelectMorvelTemplate.
bool SelectMorvelTemplate(TY_Quarvo* Database, const QString& ProjectID, const QString& Descriptor);
