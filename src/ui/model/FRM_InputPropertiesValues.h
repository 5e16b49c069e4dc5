// The frame of a set of input values of a geotechnical analysis: one
// sub-frame per value (the frame registered for the value's class), stacked
// in rows. A value that a dependency hides has its row removed and the rows
// below move up; every value change applies the dependencies again. Frames
// that embed it hear of each value change through OnValueChange.
#pragma once

#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QList>

class QLabel;
class TQuarvoPanel;
class TYClass_InputPropertiesValues;
class TYClass_InputPropertyValue;

class TYFRM_InputPropertiesValues : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputPropertiesValues)
public:
    explicit TYFRM_InputPropertiesValues(QWidget* Parent = nullptr);
    ~TYFRM_InputPropertiesValues() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    int HorAlignInputPropertyValue(int MaxLength) override;

    // Frees every sub-frame.
    void Clear();
    // The sub-frames in the order of their values.
    const QList<TY3PropertyFrame*>& SubFrames() const { return FSubFrames; }
    // A sub-frame reported a change of its value.
    void ValueChange(TYClass_InputPropertyValue* Value, TY_Quarvo* SelectedItem);
    // Places the shown rows from the top again; hidden values get no row.
    void StackSubFrames();

    // Called with each change report of a sub-frame (empty: nobody listens).
    TQuarvoInputPropertyValueChange OnValueChange;

    TQuarvoPanel* FramePanel = nullptr;
    QLabel* LBParHint = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_InputPropertiesValues* Values() const;
    static TYClass_InputPropertyValue* ValueOf(const TY3PropertyFrame* Frame);

    QList<TY3PropertyFrame*> FSubFrames;
};
