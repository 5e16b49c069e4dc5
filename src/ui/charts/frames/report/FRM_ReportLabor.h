// The frames of a laboratory control report: its analyses per line, each
// line's kind, a line's parameter and measurement programme, and the macro
// text of a text line (the same frame edits the texts of site-plan scenes).
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_RTFText.h"

#include <functional>

class QComboBox;
class QLabel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_MeasurementDescription;

std::span<const TGrfBinding> ReportLaborLineBindings();

class TYFRM_ReportLabor : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportLabor)
public:
    explicit TYFRM_ReportLabor(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoGroupBox* GB1;
    TQuarvoCheckBox* CBMulti;
    TQuarvoLabel* LBCount;
    TQuarvoSpinEdit* EDCount;
};

class TYFRM_ReportLaborLine : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportLaborLine)
public:
    explicit TYFRM_ReportLaborLine(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LBName, *LBRH;
    QLineEdit* EDName;
    TQuarvoGroupBox* GBType;
    TQuarvoRadioButton *RBMesParam, *RBText, *RBNewPage, *RBMesProg, *RBDynCaptions;
    TQuarvoCheckBox *CBEmptyHeaders, *CBRDyn;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void Enable();
    void NameChange();
};

class TYFRM_ReportLaborLineParam : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportLaborLineParam)
public:
    explicit TYFRM_ReportLaborLineParam(QWidget* Parent = nullptr);
    ~TYFRM_ReportLaborLineParam() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The parameter chooser (true on OK, the key in and out; tests answer).
    std::function<bool(QString& Key)> ChooseParameter;
    TQuarvoButtonEdit* EDParam;

protected:
    void FillEdits() override;

private:
    void StoreParam(const QString& Key);
};

class TYFRM_ReportLaborLineMesProg : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportLaborLineMesProg)
public:
    explicit TYFRM_ReportLaborLineMesProg(QWidget* Parent = nullptr);
    ~TYFRM_ReportLaborLineMesProg() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The measurement description (the program's unless a test hands its
    // own) and the data-type chooser.
    std::function<const TYClass_MeasurementDescription*()> Description;
    TGrfChooseTable ChooseDataType;
    const QString AllParamsPlaceHolder;

    TQuarvoLabel *LB2, *LB3;
    QLabel* Leg1;
    TQuarvoButtonEdit* Edit_DatType;
    QComboBox* Cbx_Messprogramm;
    TQuarvoCheckBox* cbx_UseSignifikant;
    TQuarvoSpinEdit* tbx_SignifikantAnzahl;

protected:
    void FillEdits() override;

private:
    void FillProgrammes();
    void Renamed();
    void DataTypeChanged(const QString& DataType);
};

// The macro text of a text parameter object, without the formatted-text
// choice: a laboratory line's text (its changes post 203, no word break)
// or a site-plan scene's text (202, word break offered but disabled).
class TYFRM_VarTextMacro : public TYFRM_RTFVarTextMacro {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_VarTextMacro)
public:
    explicit TYFRM_VarTextMacro(QWidget* Parent = nullptr);
    quint16 ChangeCode() const { return PropsMessage(); }

protected:
    void FillEdits() override;
};
