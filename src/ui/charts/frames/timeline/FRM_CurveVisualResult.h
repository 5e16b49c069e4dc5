// The frames of what a regression, a function generator or a fitted line
// produces: a result curve or band, a result text, a value event on a
// band (which data type it writes into, and when) and one field value the
// event writes. Which types the lists offer depends on where the object
// lies.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"

#include <QPair>
#include <QStringList>

#include <functional>

class QComboBox;
class QStringListModel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

std::span<const TGrfBinding> ChartCurveVisualResultBindings();
std::span<const TGrfBinding> ChartRegressionTextResultBindings();
std::span<const TGrfBinding> ChartRegressionMesValueEventBindings();

// Where a result lies, which decides the types it offers.
enum class TResultPlace : quint8 { Regression, Generator, Elsewhere };
TResultPlace ResultPlaceOf(const TY_Quarvo* Object);
// The calculation modes and the text types a place offers, in list order.
QList<quint8> CurveResultModes(TResultPlace Place);
QList<quint8> RegressionTextTypes(TResultPlace Place);

class TYFRM_CurveVisualResult : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_CurveVisualResult)
public:
    explicit TYFRM_CurveVisualResult(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LB_DisplayName, *LB_ResultType, *LB_AdditionalParam;
    QLineEdit* Edit_DisplayName;
    QComboBox* Cbx_ResultType;
    TQuarvoSpinEdit *Spin_Confidence, *Spin_Tolerance;
    TQuarvoRadioButton *RB_HighBand, *RB_LowBand, *RB_BothBand;
    TQuarvoCheckBox *CB_ShowCurve, *CB_ShowSymbol, *CB_ShowInLegend;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void TypeChange();
    void LevelChange(TQuarvoSpinEdit* Spin);
};

class TYFRM_RegressionTextResult : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RegressionTextResult)
public:
    explicit TYFRM_RegressionTextResult(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LBX1, *LBY1, *LB_TextType;
    TQuarvoSpinEdit *REX, *REY;
    TQuarvoCheckBox* CBClip;
    QComboBox* CB_TextTypes;

protected:
    void AfterBindingChange(const TGrfBinding& Binding) override;
};

// The destination data types as ("name  [descriptor]", data type) pairs.
using TEventDataTypes = QList<QPair<QString, TY_Quarvo*>>;

class TYFRM_RegressionMesValueEvent : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RegressionMesValueEvent)
public:
    explicit TYFRM_RegressionMesValueEvent(QWidget* Parent = nullptr);

    // The data types of the database, and question 10195 (true for Yes);
    // tests answer for both.
    std::function<void(const TY_Quarvo& Event, TEventDataTypes& List)> DataTypes;
    std::function<bool()> AskDropActions;

    TQuarvoLabel *LB_DestDatatype, *LB_TriggerAt;
    QComboBox* DropDown_Datatypes;
    TQuarvoRadioButton *RB_Exceed, *RB_Below, *RB_BelowOrExceed, *RB_InRange;

protected:
    void FillEdits() override;

private:
    void DataTypeChange();
    void SelectStored();
};

// A dictionary's codes as (long text, code) pairs; false without one.
using TEventCodes = QList<QPair<QString, QString>>;

class TYFRM_EventFieldAction : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_EventFieldAction)
public:
    explicit TYFRM_EventFieldAction(QWidget* Parent = nullptr);
    ~TYFRM_EventFieldAction() override;

    // The field names of the event's data type and the codes of the
    // destination field's dictionary (tests answer for both).
    std::function<void(const TY_Quarvo& Action, QStringList& Fields)> FieldNames;
    std::function<bool(const TY_Quarvo& Action, TEventCodes& Codes)> FieldCodes;

    TQuarvoLabel *LB_DestField, *LB_DestFieldValue, *IMInvalidField;
    QComboBox *CBX_DestFieldNames, *CBX_AlarmValues;
    QLineEdit* Edit_DestFieldValue;

protected:
    void FillEdits() override;

private:
    void FieldCommit();
    void CodeChange();
    void ValueEdit();
    void RefreshValue();
    void Changed(const QString& Before);

    // The codes behind CBX_AlarmValues: one model, set into the list, not
    // copied item by item (a dictionary may hold tens of thousands).
    QStringListModel* FCodeTexts;
    QStringList FCodes;
};
