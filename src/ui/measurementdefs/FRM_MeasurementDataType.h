// The property frame of one measurement data type of the system
// configuration: name and short name, data model, sort order, the shortcut
// of the measurement editor, the option bits in a check tree, and the
// measuring-point types that may hold it.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTreeWidgetItem;
class QWidget;
class TQuarvoCxTreeList;
class TYClass_MeasurementDataType;

class TYFRM_MeasurementDataType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementDataType)
public:
    explicit TYFRM_MeasurementDataType(QWidget* Parent = nullptr);

    // A data type without short name (just made) gets the time stamp (bit 18).
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCxTreeList* OptionsTree() const { return FOptions; }
    TQuarvoCxTreeList* InvTypesList() const { return FInvTypes; }
    // The option node of a bit, or null.
    QTreeWidgetItem* OptionNode(int Bit) const;

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementDataType* DataType() const;
    void BuildOptions(bool HelpMode);
    void ApplyOptionEnabling();
    void BuildInvTypes();
    void OptionChanged(QTreeWidgetItem* Node, int Column);
    void InvTypeChanged(QTreeWidgetItem* Node, int Column);
    void InvTypeTranslations();
    void NameChanged(const QString& Text);
    void NameButton();
    // The short name is taken when editing ends: the measuring-point types
    // that allowed the old name allow the new one.
    void DescriptorFinished();
    void ApplyReadOnly();

    QLineEdit* FName = nullptr;
    QLineEdit* FDescriptor = nullptr;
    QRadioButton* FSDM = nullptr;
    QRadioButton* FLDM = nullptr;
    QComboBox* FSortField = nullptr;
    QCheckBox* FSortDown = nullptr;
    QGroupBox* FKeyBox = nullptr;
    QComboBox* FCtrl = nullptr;
    QComboBox* FChar = nullptr;
    TQuarvoCxTreeList* FOptions = nullptr;
    QGroupBox* FInvBox = nullptr;
    TQuarvoCxTreeList* FInvTypes = nullptr;
    QWidget* FTop = nullptr;
    bool FHelpMode = false;
};
