// The quick settings that stand for parts of the owning graphic or of the
// measurement description: the drawing layers a layout offers for
// switching on and off, the selector of a selection with its parameter,
// the measurement programme of a data type and the comparison list of a
// data type.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>

class QTreeWidgetItem;
class TQuarvoComboBox;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;
class TYClass_Graphic;
class TYClass_Layer;
class TYClass_MeasurementDescription;
class TYClass_QVC_SelectionSelElement;
class TYClass_Selector;
class QLineEdit;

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

// The selector-parameter dialog of the selection frames (installed by
// their library): true after OK, the selector's default parameter then
// changed. Without one the parameter field of the selection is read-only.
using TEditSelectorParam = std::function<bool(TYClass_Selector& Selector, const QString& Caption, QPoint At)>;
void SetEditSelectorParam(TEditSelectorParam Dialog);
const TEditSelectorParam& EditSelectorParam();

// The selector a selection names, chosen among the graphic's quick-view
// selectors, and its parameter (or, without one, its expression).
class TYFRM_QVC_SelectionSelElement : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_SelectionSelElement)
public:
    explicit TYFRM_QVC_SelectionSelElement(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void ParamEnter();

    // The graphic's selector names for the class, resolving its
    // SelectorInstance (QView_GetQVSelectorNames of the owning graphic by
    // default; tests replace it).
    std::function<void(TYClass_QVC_SelectionSelElement& Selection, QStringList& Names)> SelectorNames;

    TQuarvoLabel *LBSelector, *LBParam;
    TQuarvoComboBox* CBSelector;
    QLineEdit* EDParam;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_QVC_SelectionSelElement* Selection() const;
    TYClass_Selector* Selector() const;
    void ShowParam();
    void LinkChanged();
};
