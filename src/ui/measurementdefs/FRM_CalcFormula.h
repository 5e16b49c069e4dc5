// One calculation formula of a data type, a table structure or a
// code-scanner configuration: its name, formula and condition (written in
// the macro editor), the destination and initiating fields, when it runs,
// the rule for results below the detection limit, the copy action and a
// remark. Editable only in system-edit mode below a data type that lets its
// frames edit.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
class TYClass_CalcFormula;

class TYFRM_CalcFormula : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_CalcFormula)
public:
    explicit TYFRM_CalcFormula(QWidget* Parent = nullptr);

    // Binds and fills the destination, initiating-parameter and target lists.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    // The macro editor in mode 0 (tests replace it): true with the new text.
    std::function<bool(TY_Quarvo* Object, quint8 PropID, const QString& Caption, QString& Macro, QPoint At)>
        EditMacro;

    QWidget* Panel() const { return FPanel; }

protected:
    void FillEdits() override;

private:
    TYClass_CalcFormula* Formula() const;
    bool CanEdit() const;
    void MacroButton(quint8 PropID, QLineEdit* Box);
    void StoreDTL();
    void ApplyCompareColours();

    QWidget* FPanel = nullptr;
    QLineEdit* FName = nullptr;
    QLineEdit* FFormula = nullptr;
    QLineEdit* FCondition = nullptr;
    QComboBox* FDestination = nullptr;
    QLabel* FDestUnit = nullptr;
    QComboBox* FEventField = nullptr;
    QLabel* FEventUnit = nullptr;
    QCheckBox* FActive = nullptr;
    QCheckBox* FOverwrite = nullptr;
    QCheckBox* FProvideText = nullptr;
    QCheckBox* FMacro = nullptr;
    QComboBox* FAction = nullptr;
    QComboBox* FTargetType = nullptr;
    QCheckBox* FOnlyFull = nullptr;
    QCheckBox* FLastValid = nullptr;
    QCheckBox* FCondChange = nullptr;
    QCheckBox* FOnDuplicate = nullptr;
    QCheckBox* FOnReadOnly = nullptr;
    QRadioButton* FMax = nullptr;
    QRadioButton* FMin = nullptr;
    QRadioButton* FZero = nullptr;
    QRadioButton* FValue = nullptr;
    QLineEdit* FDTLValue = nullptr;
    QPlainTextEdit* FComment = nullptr;
};
