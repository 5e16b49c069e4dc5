// What the frames of the geotechnical input values need from the data-model
// editors, which come later in the build: the value pick dialog, installed
// at start-up, and the change report of a value frame, by which a frame
// that stacks value frames hears of every change.
#pragma once

#include <QPoint>

#include <functional>

class TY_Quarvo;
class TYClass_InputPropertyValue;

// The pick dialog: moves copies of Possible's objects into Selected. Value
// (may be null) adds the buttons "add all" and "reset". Shown below an edit
// at ScreenPoint, Width wide; true after OK, and only then is Selected
// changed.
using TQuarvoPropertyValueEnumerationDlg =
    std::function<bool(TYClass_InputPropertyValue* Value, TY_Quarvo* Selected, const TY_Quarvo* Possible,
                       int Width, QPoint ScreenPoint)>;

// The installed dialog; empty until the model editors install theirs.
const TQuarvoPropertyValueEnumerationDlg& QuarvoPropertyValueEnumerationDlg();
void SetQuarvoPropertyValueEnumerationDlg(TQuarvoPropertyValueEnumerationDlg Dialog);

// A change report: the value changed, with the pick item chosen (or null).
using TQuarvoInputPropertyValueChange =
    std::function<void(TYClass_InputPropertyValue* Value, TY_Quarvo* SelectedItem)>;

// A frame of one input value implements it, so that the frame holding it
// hears of its changes.
class IQuarvoInputPropertyValueFrame {
public:
    virtual ~IQuarvoInputPropertyValueFrame() = default;
    // Replaces the receiver of the frame's change reports (empty: none).
    virtual void SetOnValueChange(TQuarvoInputPropertyValueChange OnChange) = 0;
};
