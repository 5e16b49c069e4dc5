// The frame of one measurement parameter: which settings apply to its field
// type, the option bits the type offers, dictionary and input type, unit
// with its display units, decimals, the laboratory settings, and the live
// checks of its names against its data type.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class TQuarvoEditNotify;
class TYClass_FieldDef;
class TYClass_MesValueMethod;
class TYFRM_ParameterViews;

class TYFRM_MeasurementFieldDef : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementFieldDef)
public:
    explicit TYFRM_MeasurementFieldDef(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // What the frame asks outside itself (tests replace them): the
    // dictionaries as "name [descriptor]", the unit, method and
    // new-dictionary pickers (empty or false: nothing chosen).
    std::function<QStringList()> DictionaryList;
    std::function<QString()> SelectUnit;
    std::function<bool(TYClass_MesValueMethod*& Method)> SelectMethod;
    std::function<QString()> CreateDictionary;

    TYFRM_ParameterViews* ViewsFrame() const { return FViewsFrame; }
    QTreeWidget* OptionList() const { return FOptions; }
    // The option node of a bit, or null.
    QTreeWidgetItem* OptionNode(int Bit) const;
    TQuarvoEditNotify* ShortNameNotify() const { return FShortNameNotify; }
    TQuarvoEditNotify* LongNameNotify() const { return FLongNameNotify; }
    TQuarvoEditNotify* UnitNotify() const { return FUnitNotify; }
    TQuarvoEditNotify* DetectionLimitNotify() const { return FDtlNotify; }

protected:
    void FillEdits() override;

private:
    TYClass_FieldDef* Field() const;
    void FillLists();
    void BuildOptions(bool HelpMode);
    void ApplyTypeControls();
    void ApplySystemEdit();
    void TypeChosen(int Index);
    void OptionChanged(QTreeWidgetItem* Node, int Column);
    void DictionaryChosen(int Index);
    void UnitChanged(const QString& Text);
    void ValidateUnit(const QString& Text, QString& Message, int& Image);
    void DetectionLimitChanged(const QString& Text);
    void MethodButton();
    void CreateDictionaryButton();
    void ShowMethodName();

    bool FHelpMode = false;
    QWidget* FPanel = nullptr;
    QLineEdit* FLongName = nullptr;
    QLineEdit* FShortName = nullptr;
    QComboBox* FType = nullptr;
    QLabel* FLengthLabel = nullptr;
    QSpinBox* FLength = nullptr;
    QCheckBox* FNegative = nullptr;
    QLineEdit* FDefault = nullptr;
    QLabel* FColWidthLabel = nullptr;
    QSpinBox* FColWidth = nullptr;
    QLabel* FColWidthAuto = nullptr;
    QLineEdit* FUnit = nullptr;
    QLabel* FDecimalsLabel = nullptr;
    QSpinBox* FDecimals = nullptr;
    QLabel* FMaxDigitsLabel = nullptr;
    QSpinBox* FMaxDigits = nullptr;
    QWidget* FViewsPanel = nullptr;
    TYFRM_ParameterViews* FViewsFrame = nullptr;
    QTreeWidget* FOptions = nullptr;
    QComboBox* FDictionaries = nullptr;
    QToolButton* FDicAdd = nullptr;
    QComboBox* FDicType = nullptr;
    QPlainTextEdit* FProperties = nullptr;
    QPlainTextEdit* FComment = nullptr;
    QGroupBox* FLabor = nullptr;
    QLineEdit* FLaboratory = nullptr;
    QLineEdit* FMethod = nullptr;
    QLineEdit* FDetectionLimit = nullptr;
    TQuarvoEditNotify* FShortNameNotify = nullptr;
    TQuarvoEditNotify* FLongNameNotify = nullptr;
    TQuarvoEditNotify* FUnitNotify = nullptr;
    TQuarvoEditNotify* FDtlNotify = nullptr;
};
