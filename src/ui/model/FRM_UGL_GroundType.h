// The frame of one ground type of a layer's standardised description: the
// choice among the standard's configured ground types, and the values of the
// properties linked to it in an input mask generated at run time and shown
// by the program's mask editor.
#pragma once

#include "core/TY_QuarvoTypes.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QScrollArea;
class TQuarvoCaptionPanel;
class TQuarvoMaskEditor;
class TYClass_Mask;
class TYClass_Record;
class TYClass_TableStructure;
class TYClass_UGL_Borehole;
class TYClass_UGL_GroundType;

class TYFRM_UGL_GroundType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_GroundType)
public:
    explicit TYFRM_UGL_GroundType(QWidget* Parent = nullptr);
    ~TYFRM_UGL_GroundType() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Invalid while the focused mask value has a syntax message; else the
    // pending edit is posted and written into the property values.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;

    QComboBox* CB1() const { return FCB1; }
    // Why the mask could not be shown; hidden while there is a mask or no error.
    QLabel* MaskError() const { return FMaskError; }
    TQuarvoMaskEditor* MaskEditor() const { return FEditor; }
    TYClass_Mask* Mask() const { return FMask.get(); }
    TYClass_Record* Record() const { return FRecord.get(); }
    // The width of the label column the mask was built with.
    int LabelWidth() const { return FLabelWidth; }
    // The user's choice of entry Index.
    void Choose(int Index);
    // The mask editor's change of the record (its layer-preview event).
    void RecordChanged(TYClass_Record* ARecord);

protected:
    void FillEdits() override;

private:
    TYClass_UGL_GroundType* GroundType() const;
    void FreeMask();
    void BuildMask();
    void CheckLayerText();
    void ColourComparison(TYClass_Mask& AMask) const;

    TQuarvoCaptionPanel* FPanelTop = nullptr;
    QLabel* FLB1 = nullptr;
    QComboBox* FCB1 = nullptr;
    QWidget* FMaskPanel = nullptr;
    QScrollArea* FMaskScrollbox = nullptr;
    QLabel* FMaskError = nullptr;
    QWidget* FMaskHost = nullptr;
    TYClass_UGL_Borehole* FBorehole = nullptr;  // not owned
    TQuarvoMaskEditor* FEditor = nullptr;       // a child of the mask host, freed by FreeMask
    QuarvoPtr<TYClass_TableStructure> FStructure;
    QuarvoPtr<TYClass_Record> FRecord;
    QuarvoPtr<TYClass_Mask> FMask;
    QList<TY_Quarvo*> FEntries;
    int FLabelWidth = 0;
};
