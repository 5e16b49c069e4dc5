// The controls of a grid's stored views: the small panel with the views
// drop-down and the reset, save and delete buttons, and the dialog that
// saves the present layout under a name.
#pragma once

#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPointer>

class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCxGrid;
class TYClass_QuarvoCxUserView;
class TYClass_QuarvoCxView;

class TQuarvoCxViewSettingsController : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoCxViewSettingsController(QWidget* AOwner = nullptr);
    // Binds the grid; the panel's drop-down becomes the grid's views drop-down.
    void SetQuarvoCxGrid(TQuarvoCxGrid* AGrid);
    TQuarvoCxGrid* QuarvoCxGrid() const { return FQuarvoCxGrid; }
    void LanguageChanged();

    TQuarvoLabel* LabelViews() const { return FLabelViews; }
    TQuarvoCBDropDownList* Views() const { return FViews; }
    TQuarvoSpeedButton* TB_VSDefault() const { return FDefault; }
    TQuarvoSpeedButton* TB_VSSave() const { return FSave; }
    TQuarvoSpeedButton* TB_VSDelete() const { return FDelete; }

    // The commands of the three buttons (tags 182, 183, 184).
    void ResetView();
    void SaveView();
    void DeleteView();

private:
    void Arrange();

    TQuarvoLabel* FLabelViews;
    TQuarvoCBDropDownList* FViews;
    TQuarvoSpeedButton* FDefault;
    TQuarvoSpeedButton* FSave;
    TQuarvoSpeedButton* FDelete;
    QPointer<TQuarvoCxGrid> FQuarvoCxGrid;
};

// Saving a view under a name: a new name or, after the question, an existing
// view. Prepare and TryAccept work without the dialog being shown.
class TDlg_Allg_CxUserViewSave : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Allg_CxUserViewSave(QWidget* AParent = nullptr);
    // Lists the named views and selects the current one.
    void Prepare(TYClass_QuarvoCxUserView* AUserView);
    TQuarvoCBDropDown* DropD() const { return FDropD; }
    // The checks of OK; true (and CXView set) when the dialog may close.
    bool TryAccept();
    TYClass_QuarvoCxView* CXView() const { return FCXView; }

private:
    TQuarvoLabel* FL1;
    TQuarvoCBDropDown* FDropD;
    TQuarvoButton* FButtonOK;
    TQuarvoButton* FButtonCancel;
    TYClass_QuarvoCxUserView* FCXUserView = nullptr;  // not owned
    TYClass_QuarvoCxView* FCXView = nullptr;          // not owned
};

// Runs the save dialog with its top-left corner at the screen point; true,
// with the chosen view, when confirmed.
bool ShowUserViewSaveDialog(TYClass_QuarvoCxUserView* AUserView, TYClass_QuarvoCxView*& AView, QPoint AAt);
