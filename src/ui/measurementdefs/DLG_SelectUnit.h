// The pickers of the units and methods of field definitions: a unit of the
// unit catalogue from a tree of its groups, and a measurement-value method of
// the catalogue, searched by its DIN reference.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TYClass_GUnitSystem;
class TYClass_MesValueExtensions;
class TYClass_MesValueMethod;

class TDlgSelectUnit : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectUnit(QWidget* Parent = nullptr);

    // Fills the tree from the catalogue (the program's when null): every
    // visible group with its units, or only the group of that name.
    void Prepare(const QString& UnitGroupName, const TYClass_GUnitSystem* Catalogue = nullptr);
    // OK: with a unit selected its symbol becomes the result; a group node
    // closes without one. True: the dialog closes.
    bool TryAccept();
    // The chosen symbol; empty when none was chosen.
    QString Result() const { return FResult; }
    TQuarvoCxTreeList* Tree() const { return FTree; }
    void Search(const QString& Text);

private:
    void DoubleClicked(QTreeWidgetItem* Node);

    TQuarvoCxTreeList* FTree = nullptr;
    QLineEdit* FSearch = nullptr;
    QString FResult;
};

// The symbol chosen, empty when cancelled or none was chosen.
QString ShowSelectUnitDlg(const QString& UnitGroupName);

class TDlgSelectMethod : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectMethod(QWidget* Parent = nullptr);

    // The catalogue's methods (the program's when null) whose DIN contains
    // the search text, ignoring case.
    void Prepare(const QString& Caption, const TYClass_MesValueExtensions* Catalogue = nullptr);
    void Search(const QString& Text);
    // With a method selected it becomes the result and true is returned;
    // without one nothing happens.
    bool TryAccept();
    TYClass_MesValueMethod* Result() const { return FResult; }
    QTreeWidget* List() const { return FList; }

private:
    void Fill();

    const TYClass_MesValueExtensions* FCatalogue = nullptr;
    QTreeWidget* FList = nullptr;
    QLineEdit* FSearch = nullptr;
    TYClass_MesValueMethod* FResult = nullptr;
};

// True and Method set to the chosen one on OK; Method unchanged otherwise.
bool ShowSelectMethodDlg(const QString& Caption, TYClass_MesValueMethod*& Method);
