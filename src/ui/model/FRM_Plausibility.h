// The frames of plausibility rules: the rule list of a table structure, a
// measurement data type or a report; one rule of a table or data type (its
// name, activation, mode, action, condition and message); one rule of a
// report; and the report's choice of the rows it shows.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TQuarvoEdit;
class TYClass_FieldDefs;
class TYClass_Plausibility;

// The validation image of a rule's name: 93 empty, 420 without a field in
// square brackets where one is needed, else 364; the hint goes to Message.
int PlausibilityNameImage(const QString& Name, bool UnderTableStructure, QString& Message);
// The parser's message for a condition that does not build or calculate on a
// record of the fields (numbers 1, texts "x"); empty when it does. Macros of
// other data types count as unknown fields.
QString PlausibilityConditionError(const QString& Formula, const TYClass_FieldDefs* Fields);

class TYFRM_Plausibilities : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Plausibilities)
public:
    explicit TYFRM_Plausibilities(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TY3PropertyFrame* CollectionFrame = nullptr;
    QWidget* TopPanel = nullptr;  // Import and Export, hidden

protected:
    void FillEdits() override;
};

// The parts both rule frames share: name, mode, condition and message with
// their build buttons.
class TYFRM_PlausibilityBase : public TY3PropertyFrame {
    Q_OBJECT
public:
    explicit TYFRM_PlausibilityBase(QWidget* Parent = nullptr);

    // The macro editor: the rule, the property (2 or 3), the caption, the
    // text to start from and the point to centre on; true on OK with Macro
    // the result. Tests put their own in.
    std::function<bool(TY_Quarvo* Object, quint8 PropID, const QString& Caption, QString& Macro, QPoint At)>
        EditMacro;

    QWidget* Panel = nullptr;
    QLabel* LBName = nullptr;
    TQuarvoEdit* Edit_Name = nullptr;
    QGroupBox* GBx_ExpressionType = nullptr;
    QRadioButton* RdB_Plausible = nullptr;
    QRadioButton* RdB_Unplausible = nullptr;
    QLabel* LBCond = nullptr;
    QPlainTextEdit* Memo_Formula = nullptr;
    // The parser's message while the condition does not parse.
    QLabel* LBCondError = nullptr;
    QPushButton* Btn_Build1 = nullptr;
    QLabel* LBMsg = nullptr;
    QPlainTextEdit* Memo_Message = nullptr;
    QPushButton* Btn_Build2 = nullptr;

protected:
    TYClass_Plausibility* Rule() const;
    // What a change reports: nothing (0) for a table's rule.
    virtual quint16 NameChange() const { return 0; }
    virtual quint16 OtherChange() const { return 0; }
    // Whether the condition's build button may open the editor.
    virtual bool CanBuildCondition() { return true; }
    virtual void NameChanged() {}
    void FillCommon();
    void ShowHelpSample();
    void Report(quint16 Code);
    void CheckCondition();

private:
    void Build(quint8 PropID, QPlainTextEdit* Memo);
};

class TYFRM_Plausibility : public TYFRM_PlausibilityBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Plausibility)
public:
    explicit TYFRM_Plausibility(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QCheckBox* cbx_Enabled = nullptr;
    QGroupBox* GBAction = nullptr;
    QRadioButton* rbt_Error = nullptr;
    QRadioButton* rbt_Message = nullptr;
    QRadioButton* rbt_ReadOnly = nullptr;

protected:
    void FillEdits() override;
    void NameChanged() override;

private:
    void ValidateName();
    void ColourComparison();
    bool FUnderTable = false;
};

class TYFRM_PlausibilityReport : public TYFRM_PlausibilityBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PlausibilityReport)
public:
    explicit TYFRM_PlausibilityReport(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;
    quint16 NameChange() const override { return 201; }
    quint16 OtherChange() const override { return 203; }
    bool CanBuildCondition() override;
};

class TYFRM_PlausiCalculator : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PlausiCalculator)
public:
    explicit TYFRM_PlausiCalculator(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QGroupBox* Group1 = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3 = nullptr;

protected:
    void FillEdits() override;
};
