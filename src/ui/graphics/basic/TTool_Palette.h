// The palette tool window of the graphic editor: a small window on top of
// the editor with the active user palette's name, the menu of the loaded
// palettes, five exclusive buttons for its kinds, the picker of the entries
// and "Apply", which hands the chosen entry to the graphic window through
// the program's message (code 22, parameter 2; 1 when the window closes).
#pragma once

#include "graphics/basic/TSignStyle.h"
#include "ui/main/TQuarvoMethodForm.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TSignBox;
class TYClass_UserPalette;

class TTool_Palette : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TTool_Palette(QWidget* Parent = nullptr);

    void CreateHintsAndTags() override;
    void SetControlText() override;

    // The palette kind of a button (BtPalFill ... BtPalSymbol: 0 to 4).
    void ChooseKind(int Button);
    void BtnAssignClick();
    void BtnMenuClick();
    // The palette at that menu position becomes active.
    void PopupHandler(int Position);
    // The active palette in the property dialog; saved after OK.
    void PopupEdit();

    QLabel* LBPalName = nullptr;
    QToolButton* BtnMenu = nullptr;
    QToolButton* BtPalFill = nullptr;
    QToolButton* BtPalColor = nullptr;
    QToolButton* BtPalLine = nullptr;
    QToolButton* BtPalFont = nullptr;
    QToolButton* BtPalSymbol = nullptr;
    TSignBox* SignBox = nullptr;
    QPushButton* BtnAssign = nullptr;
    QMenu* PalMenu = nullptr;
    QAction* EditAction = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void BuildMenu();
    void ShowPaletteName();
    TY_Quarvo* EntryAtPicker() const;

    QButtonGroup* FKinds = nullptr;
    QList<QAction*> FPaletteItems;
};

// The palette menu caption of a palette: its name and, in brackets, its file.
QString PaletteMenuCaption(const TYClass_UserPalette& Palette);
