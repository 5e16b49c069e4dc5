// The quick settings that stand for parts of the owning graphic or of the
// measurement description: the drawing layers a layout offers for
// switching on and off, the measurement programme of a data type and the
// comparison list of a data type.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QTreeWidgetItem;
class TQuarvoComboBox;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;
class TYClass_Graphic;
class TYClass_Layer;
class TYClass_MeasurementDescription;

// The height of the layers panel for that many quick-setting layers:
// 22 a layer and 35 more, at most 169.
int QVCLayersPanelHeight(int QuickSettingLayers);

// The graphic's quick-setting layers, one checked node per visible layer;
// a check switches the layer (code 271) and refreshes all frames.
class TYFRM_QVC_Layers : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_Layers)
public:
    explicit TYFRM_QVC_Layers(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TYClass_Layer* NodeLayer(const QTreeWidgetItem* Node) const;

    TQuarvoPanel* Panel;
    TQuarvoCxTreeList* TreeLayers;

protected:
    void FillEdits() override;

private:
    TYClass_Graphic* Graphic() const;
    void NodeChanged(QTreeWidgetItem* Node);
};

// The text the programme list shows for all parameters.
QString QVCAllParametersItem();

// The data type (root data types, "name  [descriptor]") and its programme,
// "<All parameters>" standing for none.
class TYFRM_QVC_MesProgram : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_MesProgram)
public:
    explicit TYFRM_QVC_MesProgram(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The description the lists come from; null: the system's.
    TYClass_MeasurementDescription* Description = nullptr;

    TQuarvoLabel *LBDatType, *LBMesProgram;
    TQuarvoComboBox *CBDatType, *CBMesProgram;

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementDescription* UsedDescription() const;
    void FillPrograms();
};

// The comparison-list group and list of the class's run-time data type;
// both drop-downs take typed names too.
class TYFRM_QVC_ListComparison : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_ListComparison)
public:
    explicit TYFRM_QVC_ListComparison(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The description the lists come from; null: the system's.
    TYClass_MeasurementDescription* Description = nullptr;

    TQuarvoLabel *LBGroup, *LBList;
    TQuarvoComboBox *CBGroup, *CBList;

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementDescription* UsedDescription() const;
    void FillLists(const QString& Group);
    void GroupChanged(const QString& Text);
};
