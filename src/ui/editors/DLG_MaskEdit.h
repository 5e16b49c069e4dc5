// The mask edit dialog: one record edited through the input mask registered
// for its table, in a single-record mask editor. The object data editor uses
// it for the records of register tables, the attributes frame of the graphic
// editor for the attribute record of a graphic element (ExecuteDlgMaskEdit
// is the function it installs as its callback).
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>

class QLabel;
class QPushButton;
class TQuarvoMaskEditor;
class TQuarvoPanel;
class TYClass_Mask;
class TYClass_Record;
class TYClass_TableStructure;

class TDlg_MaskEdit : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MaskEdit(QWidget* Parent = nullptr);
    ~TDlg_MaskEdit() override;

    // The record's structure, the record (edited in place, not owned), the
    // descriptor of its table and whether it may be edited.
    TYClass_TableStructure* RecordStructure = nullptr;
    TYClass_Record* DS = nullptr;
    QString TabDesc;
    bool CanEdit = false;

    // Loads the mask, sizes the dialog to it and builds the editor on the
    // edit panel; without a descriptor only the message 2749 shows. A mask
    // that cannot be loaded shows 2750 and its error passes on.
    void PrepareShow();
    void SetControlText() override;

    TYClass_Mask* UsedMask() const { return FUsedMask; }
    TQuarvoMaskEditor* EditNote() const { return FEditNote; }
    QLabel* LBHeader() const { return FLBHeader; }
    QLabel* LBPanel() const { return FLBPanel; }
    QLabel* LBHint() const { return FLBHint; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    TQuarvoPanel* EditPanel() const { return FEditPanel; }

    // The panels' heights as designed (the edit panel takes the mask's).
    static constexpr int kHeaderHeight = 28;
    static constexpr int kStatusHeight = 22;
    static constexpr int kButtonPanelHeight = 41;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    // The first field takes the focus once the dialog is shown.
    void showEvent(QShowEvent* Event) override;

private:
    void ButtonOKClick();
    // The panels on a client area of that size, the edit panel EditHeight high.
    void LayoutPanels(int ClientWidth, int EditHeight);

    TYClass_Mask* FUsedMask = nullptr;  // owned by the input-mask registration
    TQuarvoMaskEditor* FEditNote = nullptr;
    TQuarvoPanel* FHeaderPanel;
    TQuarvoPanel* FEditPanel;
    TQuarvoPanel* FStatusPanel;
    TQuarvoPanel* FBTPanel;
    QLabel* FLBHeader;
    QLabel* FLBPanel;
    QLabel* FLBHint;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

// Edits the record through the mask of the table in a modal dialog centred
// on the active window; true when it closed with OK. Raises what loading the
// mask raises.
bool ExecuteDlgMaskEdit(const QString& Caption, const QString& TableDescriptor,
                        TYClass_TableStructure* Structure, bool CanEdit, TYClass_Record* Record);
