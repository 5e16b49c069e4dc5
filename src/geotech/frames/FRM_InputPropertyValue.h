// The editor of one geotechnical input value: its label, the variation
// button (constant, values, range, statistic, no value, automatic), the
// unit button, the editor that fits the value's input type, "Auto", the box
// that puts the value into the analysis name, and for profile and
// parameter-group definitions a grid. Every edit goes into the value at
// once and is reported to the frame handler and to the frame holding it.
#pragma once

#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"
#include "ui/framework/frames/Y3BFrame.h"

#include "core/TY_Quarvo.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolButton;
class TQuarvoPanel;
class TQuarvoSpinEdit;
class TYClass_InputPropertyValue;
class TYClass_Table;

class TYFRM_InputPropertyValue : public TY3PropertyFrame, public IQuarvoInputPropertyValueFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputPropertyValue)
public:
    explicit TYFRM_InputPropertyValue(QWidget* Parent = nullptr);
    ~TYFRM_InputPropertyValue() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetFrameEditMode(bool EditMode) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    int HorAlignInputPropertyValue(int MaxLength) override;
    void SetOnValueChange(TQuarvoInputPropertyValueChange OnChange) override { FOnValueChange = OnChange; }

    TYClass_InputPropertyValue* Value() const;
    // The caption of a variation type (4215, 4216, 4217, 6687, 4588, 1038).
    static QString VariationCaption(int VariationType);

    // The handlers, public so that the embedding frames and tests reach them.
    void IPVInputNumericValueChange();
    void IPVIncFromChange();
    void IPVIncToChange();
    void IPVIncChange();
    void IPVInputNumericListChange();
    void IPVInputNumericListExit();
    void IPVPickupValueChange();
    void IPVInputEditTextChange();
    void IPVFilenameChange();
    void IPVFilenameButtonClick();
    void IPVInputPickupListButtonClick();
    void CBGIDClick();
    void CBAutoClick();
    void btn_VariationClick();
    void UnitItemClick(const QString& UnitGUID);
    void PU_ValueClick();
    void PU_ListClick();
    void PU_IncrementClick();
    void PU_StatisticClick();
    void PU_NoValueClick();
    void PU_AutoClick();
    void ParamGroupValuesChange();
    // A cell of the parameter-group grid changed.
    void ParameterGroup_OnFieldContentChanged(int Row, int Column);
    void ProfileGridCellChanged(int Row, int Column);

    TQuarvoPanel* PNIPVLabel = nullptr;
    QLabel* IPVLabel = nullptr;
    TQuarvoPanel* PNUnit = nullptr;
    QToolButton* btn_Unit = nullptr;
    QMenu* PopupUnit = nullptr;
    TQuarvoPanel* PNVariation = nullptr;
    QToolButton* btn_Variation = nullptr;
    QMenu* PopupVariation = nullptr;
    QAction* PU_Value = nullptr;
    QAction* PU_List = nullptr;
    QAction* PU_Increment = nullptr;
    QAction* PU_Statistic = nullptr;
    QAction* PU_NoValue = nullptr;
    QAction* PU_Auto = nullptr;
    TQuarvoPanel* PNAuto = nullptr;
    QCheckBox* CBAuto = nullptr;
    TQuarvoPanel* PNIPVNumericValue = nullptr;
    TQuarvoSpinEdit* IPVInputNumericValue = nullptr;
    TQuarvoPanel* PNIPVIncrement = nullptr;
    QLabel* LBMin = nullptr;
    QLabel* LBMax = nullptr;
    QLabel* LBInc = nullptr;
    TQuarvoSpinEdit* IPVIncFrom = nullptr;
    TQuarvoSpinEdit* IPVIncTo = nullptr;
    TQuarvoSpinEdit* IPVInc = nullptr;
    TQuarvoPanel* PNIPVPickupValue = nullptr;
    QComboBox* IPVPickupValue = nullptr;
    TQuarvoPanel* PNIPVEditText = nullptr;
    QLineEdit* IPVInputEditText = nullptr;
    TQuarvoPanel* PNIPVPickupList = nullptr;
    QLineEdit* IPVInputPickupList = nullptr;
    TQuarvoPanel* PNIPVEditNumericList = nullptr;
    QLineEdit* IPVInputNumericList = nullptr;
    TQuarvoPanel* PNIPVFilename = nullptr;
    QLineEdit* IPVFilename = nullptr;
    TQuarvoPanel* PNGID = nullptr;
    QCheckBox* CBGID = nullptr;
    TQuarvoPanel* PNIPVParameterGroup = nullptr;
    TQuarvoSpinEdit* ParamGroupValues = nullptr;
    TQuarvoPanel* PNProfileGrid = nullptr;
    // The profile grid or the parameter-group grid, made on first need.
    QTableWidget* ProfileGrid = nullptr;
    QTableWidget* ParamGroupGrid = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Announce(TY_Quarvo* SelectedItem = nullptr);
    void ShowEditor();
    void PrepareMenus();
    void RefreshUnitCaption();
    void RefreshLabel(bool WithoutUnit);
    void VariationChange();
    void SetVariation(int VariationType);
    void SetupNumericSpin(TQuarvoSpinEdit* Spin, double Step, bool Limited);
    bool IsParameterGroupHead() const;
    void FillProfileGrid();
    void WriteProfileColumn();
    void FillParamGroupGrid();
    void WriteParamGroupBack();
    void LayoutGridPanel();
    QList<TQuarvoPanel*> EditorPanels() const;
    QString NumberText(double Value, int Decimals) const;

    TQuarvoInputPropertyValueChange FOnValueChange;
    QuarvoPtr<TY_Quarvo> FPickupItems;
    QuarvoPtr<TYClass_Table> FProfileTable;
    QuarvoPtr<TYClass_Table> FParamGroupTable;
    QList<TYClass_InputPropertyValue*> FGroupValues;
    int FLabelHeight = 0;
    bool FChangingGroupRows = false;
    bool FFillingGrid = false;
    bool FUnreadableNumber = false;
};
