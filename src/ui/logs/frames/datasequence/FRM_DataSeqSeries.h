// The property frames of a data-sequence series: its own title, and its
// data source (parameter or query macro, formula, object-frame query, depth
// fields, the sample filter, the data point of a sample interval and the
// object number inside a multi-object frame).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <functional>

class QLabel;
class QLineEdit;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoGroupBox;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_DataSeqParam;
class TYClass_DataSeqSerie;
class TYClass_GraphicElementar;

class TYFRM_DataSeqSerie : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqSerie)
public:
    explicit TYFRM_DataSeqSerie(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void EDNameChange();
    QLineEdit* EDName;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqSerie* Serie() const;
};

class TYFRM_DataSeqParam : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqParam)
public:
    explicit TYFRM_DataSeqParam(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDParamChange();
    void EDParamButtonClick();
    void EDFormelButtonClick();
    void EDQueryChange();
    void EDQueryButtonClick();
    void DepthFieldChange(TQuarvoButtonEdit* Edit);
    void DepthFieldButtonClick(TQuarvoButtonEdit* Edit);
    void EDArtenChange();
    void CBFieldsChange();
    void RBClick();
    void IntvTypeChange();
    void EDIndexChange();

    TQuarvoGroupBox *GBParam, *GBSed, *GBMultiFrame;
    QLabel *Leg1, *LegQuery, *LBF1, *LBF2, *LBA, *LBT, *lbl_INVZBEG, *LBArt, *LBField, *LBPoints, *LBIndex;
    TQuarvoButtonEdit *EDParam, *EDFormel, *EDQuery, *EDDepthField, *tbx_INVZBEG;
    QLineEdit* EDArten;
    TQuarvoCBDropDown* CBFields;
    TQuarvoRadioButton *RBInc, *RBEx;
    TQuarvoCBDropDownList* IntvType;
    TQuarvoSpinEdit* EDIndex;

    // The dialogs; the program's unless replaced (tests).
    TGrfEditMacro EditMacro;
    std::function<bool(const QString& Caption, QString& Value)> EditMacroField;
    std::function<bool(const QString& Label, QString& Text)> InputFormula;
    TGrfChooseTable ChooseQuery;

    // The nearest graphic element above the object and the default
    // sample-type field of the object's sample table.
    TYClass_GraphicElementar* GraphicElementar() const { return FGraphicElementar; }
    QString DefPrbSignField() const { return FDefPrbSignField; }

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqParam* Param() const;
    void Enabling();
    void FillFields();
    void RefreshIndexHint();
    TYClass_GraphicElementar* FGraphicElementar = nullptr;  // not owned
    QString FDefPrbSignField;
};
