// The frames of a topology operation's sources: the source with its type
// (layer or result reference), the layer source (layer, selection,
// condition or all objects, merge, and the search's count), and the result
// reference (another operation of the process).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRUZAConditionPanel;
class TYClass_RUZA_TSQLayerSource;
class TYClass_RUZA_TSQLinkSource;
class TYClass_RUZA_TSQSource;

class TYFRM_RUZA_TSQSource : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_TSQSource)
public:
    explicit TYFRM_RUZA_TSQSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBx_SourceTypeChange();

    TQuarvoLabel* LB_SourceType;
    QComboBox* CBx_SourceType;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_TSQSource* Source() const;
};

class TYFRM_RUZA_TSQLayerSource : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_TSQLayerSource)
public:
    explicit TYFRM_RUZA_TSQLayerSource(QWidget* Parent = nullptr);
    ~TYFRM_RUZA_TSQLayerSource() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void CBx_LayersChange();
    void RB_SourceTypeClick();
    void CBx_MergeClick();
    void ConditionChange();
    // The source's search ended: its count (and "Merged") in LB_Info.
    void SearchResultAvailable();
    void UpdatePanelStates();

    TQuarvoLabel* LB_Layers;
    QComboBox* CBx_Layers;
    QRadioButton* RB_Selection;
    QRadioButton* RB_Condition;
    QRadioButton* RB_AllObjects;
    TQuarvoPanel* Panel_MergeOption;
    QCheckBox* CBx_Merge;
    TQuarvoPanel* Panel_Memo;
    TQuarvoRUZAConditionPanel* ConditionPanel;
    TQuarvoLabel* LB_Info;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_TSQLayerSource* LayerSource() const;
    void RefreshSourceName();
    void StartSearch();
    void ConnectChosenLayer();
};

class TYFRM_RUZA_TSQLinkSource : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_TSQLinkSource)
public:
    explicit TYFRM_RUZA_TSQLinkSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void Cbx_LinkSourceChange();

    TQuarvoLabel* LB_LinkSource;
    QComboBox* Cbx_LinkSource;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_TSQLinkSource* LinkSource() const;
};
