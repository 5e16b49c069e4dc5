// What the buttons and radio items of a mask do, and the rules of the mask
// editor that depend on the object type or table edited: one rules object
// per editor, which the editor calls at fixed points. The rules of the
// customer masks fill it; until then its answers follow the edit mode and a
// click does nothing.
#pragma once

class QAbstractButton;
class TQuarvoMaskEditor;
class TYClass_MaskItem_Edit;

class TQuarvoMaskEditorRules {
public:
    virtual ~TQuarvoMaskEditorRules() = default;

    // A push button of the mask was clicked; Number is the one its name
    // carries (-1 when the name carries none).
    virtual void ButtonClick(TQuarvoMaskEditor& Editor, QAbstractButton& Button, int Number);
    // A radio item was clicked (by default the states come back).
    virtual void RadioClick(TQuarvoMaskEditor& Editor, QAbstractButton& Radio);
    // The enabled state of every push button (after every enabled-state
    // update and when an edit control gets the focus): the edit mode.
    virtual void ButtonStates(TQuarvoMaskEditor& Editor);
    // The radio items (ShowData, SetEditMode): enabled in edit mode only,
    // checked as their mask item says.
    virtual void RadioStates(TQuarvoMaskEditor& Editor);
    // Whether the host may offer its sub-layer command: true.
    virtual bool SubLayerEnabled(const TQuarvoMaskEditor& Editor) const;
    // Whether the current record is locked against duplicating: false.
    virtual bool FELTAbf(const TQuarvoMaskEditor& Editor) const;
    // After the active page changed (not while the pages are built).
    virtual void PageChanged(TQuarvoMaskEditor& Editor);
    // Inside every write of a control into its field, also while typing
    // (Typing set; false for a commit).
    virtual void CoordinateRule(TQuarvoMaskEditor& Editor, TYClass_MaskItem_Edit& Item, bool Typing);

    // The number a button's name carries: its characters 2 to 11 ("B" + the
    // button ID) as an integer; -1 when they are none.
    static int ButtonNumber(const QAbstractButton& Button);
};
