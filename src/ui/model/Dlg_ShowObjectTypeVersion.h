// The list of outdated object types shown when a database is opened: one row
// per applicable version entry with its kind, both versions and the hint.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QLabel;
class QPushButton;
class TQuarvoCxTreeList;
class TY_Quarvo;

class TDlgShowObjectTypeVersion : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowObjectTypeVersion(QWidget* Parent = nullptr);
    // One row per entry of the version-entry list, in list order.
    void Fill(const TY_Quarvo* Entries);
    TQuarvoCxTreeList* List() const { return FList; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // Each row as tall as its hint needs at the hint column's width.
    void AdjustRowHeights();
    QLabel* FHint = nullptr;
    TQuarvoCxTreeList* FList = nullptr;
    QPushButton* FOK = nullptr;
};

// Creates the dialog over the active window, fills it, shows it modally and
// frees it; the database's opening hands the entries over.
void ShowObjectTypeVersionDlg(TY_Quarvo* Entries);
