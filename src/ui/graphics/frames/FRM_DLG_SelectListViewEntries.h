// The choice of entries of a collection in a small list dialog: the layout
// groups and reports take their layouts through it.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>
#include <QString>

class QPushButton;
class TQuarvoLabel;
class TQuarvoListView;
class TY_Quarvo;

class TYFRM_DLG_SelectListViewEntries : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TYFRM_DLG_SelectListViewEntries(QWidget* Parent = nullptr);
    ~TYFRM_DLG_SelectListViewEntries() override;

    // Centred on At; the list is filled from the collection when the dialog
    // is first activated (Activate).
    void Prepare(TY_Quarvo* Collection, const QString& Caption, const QString& LabelText, QPoint At,
                 bool MultiSelect);
    void Activate();
    // Always true: an empty choice is a choice.
    bool TryAccept();
    // Result is emptied (its items are not freed: it only borrows) and
    // borrows the objects of the selected entries in list order.
    void Result(TY_Quarvo& ResultCollection) const;
    TQuarvoListView* ListView() const { return FList; }
    void accept() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TY_Quarvo* FCollection = nullptr;  // not owned
    bool FActivated = false;
    TQuarvoLabel* FLabel;
    TQuarvoListView* FList;
    QPushButton* FOk;
};

// True after OK, with ResultCollection holding the chosen objects.
bool SelectListViewEntriesDlg(TY_Quarvo* Collection, const QString& Caption, const QString& LabelText,
                              QPoint At, TY_Quarvo& ResultCollection, bool MultiSelect);
