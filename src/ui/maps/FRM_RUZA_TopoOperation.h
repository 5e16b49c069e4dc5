// The frame of one topology operation (TYClass_RUZA_TopoOperation): its
// name, its type, the buffer distance (shown for buffers only) and a
// preview in a small map view of its own, either the operation on fixed
// demonstration polygons or its result on the real sources.
//
// The preview draws the input shapes and the result as two layers of the
// view (inputs red and half transparent, the result green), each shape
// labelled. A real-data run that fails shows its message below the preview
// instead of ending the program.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class TGisGeometry;
class TGisMapView;
class TGisVectorLayer;
class TQuarvoLabel;
class TQuarvoPanel;
class TYClass_RUZA_TopoOperation;

class TYFRM_RUZA_TopoOperation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_TopoOperation)
public:
    explicit TYFRM_RUZA_TopoOperation(QWidget* Parent = nullptr);
    ~TYFRM_RUZA_TopoOperation() override;
    // The help preview: "Convex hull" and "Operation A".
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void CBx_OpTypeChange();
    void Edit_NameChange();
    void RB_PreviewModeClick();
    void SpinEdit_BufferChange();

    void ClearPreviewLayer();
    void UpdatePreviewLayer();
    void UpdateTopoPreview();
    void UpdateTopoDemoPreview();
    void UpdateTopoRealDataPreview();

    // The preview's layers: the inputs and the result shapes.
    const TGisVectorLayer* PreviewLayer() const { return FPreviewLayer.get(); }
    const TGisVectorLayer* PreviewResultLayer() const { return FPreviewResult.get(); }
    TGisMapView* PreviewView() const { return FGISDemo; }

    TQuarvoLabel* LB1;
    QLineEdit* Edit_Name;
    TQuarvoLabel* LB2;
    QComboBox* CBx_OpType;
    QRadioButton* RB_SymbolPreview;
    QRadioButton* RB_DataPreview;
    TQuarvoPanel* Panel_TopoParams;
    TQuarvoLabel* LB3;
    QDoubleSpinBox* SpinEdit_Buffer;
    TQuarvoPanel* Panel_PreviewGIS;
    // The message of a real-data run that failed, and its notes.
    TQuarvoLabel* LB_PreviewInfo;

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TYClass_RUZA_TopoOperation* Operation() const;
    void SetParamsPanelHeight();
    void AddPreviewShape(TGisVectorLayer& Layer, const TGisGeometry& Shape, const QString& Label);
    void LayoutPanels();

    TGisMapView* FGISDemo = nullptr;
    std::unique_ptr<TGisVectorLayer> FPreviewLayer;
    std::unique_ptr<TGisVectorLayer> FPreviewResult;
};
