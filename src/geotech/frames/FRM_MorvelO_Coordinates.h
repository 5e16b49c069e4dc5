// The coordinates of a ground mass in the object data editor: the first
// record of its "Y1GROOPT" rows in the input mask "Y1GRCOOR"; a changed
// field reaches the edit object's calculations, and a valid frame copies
// the coordinates to the owning object.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPointer>

class TQuarvoMaskEditor;
class TYClass_MorvelO_GroundMass;

class TYFRM_MorvelO_Coordinates : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_Coordinates)
public:
    explicit TYFRM_MorvelO_Coordinates(QWidget* Parent = nullptr);
    ~TYFRM_MorvelO_Coordinates() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetFrameEditMode(bool EditMode) override;
    bool FrameIsValid(bool ShowErrorMessage) override;

    // The ground mass of the shown coordinates, or none.
    TYClass_MorvelO_GroundMass* Mass() const;
    // The editor of the record; none while the mass has no coordinates row
    // or the mask is not registered.
    TQuarvoMaskEditor* MaskEditor() const;

    // The mask the coordinates are shown in.
    static constexpr const char* kMask = "Y1GRCOOR";

private:
    void FreeEditor();

    QPointer<TQuarvoMaskEditor> FEditor;
};
