// The frames of one grain-size analysis itself: its type with the
// questions before data are lost, the header data and the list of
// fractions (TYFRM_GrainMain), the add-on results after W 113 and DIN 18196
// (TYFRM_GrainAddon) and the chart setup (TYFRM_GrainChartSetup). They
// write into the analysis and post no codes: the analysis is no graphic
// element, the editor around it stores it.
#pragma once

#include "ui/charts/frames/grain/GrainFrameKit.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <array>
#include <memory>

class QComboBox;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoCxDateEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpinEdit;
class QLineEdit;
class TYClass_GrainAddon;
class TYClass_GrainChartSetup;
class TYClass_GrainMain;
class TYFRM_PolyCurve;

// The grain groups after DIN 4924 and the lower bound (mm) by which each is
// chosen, smallest first.
struct TGrainGroup {
    const char* Name;
    double LowerBound;
};
const std::array<TGrainGroup, 8>& GrainGroups();
// The group of a grain size: the highest group whose lower bound lies below
// Ds; empty when Ds is at most 0.4 (the stored group then stays).
QString GrainGroupOf(double Ds);

class TYFRM_GrainMain : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainMain)
public:
    explicit TYFRM_GrainMain(QWidget* Parent = nullptr);
    ~TYFRM_GrainMain() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void AnalysisTypeChange();
    void FilterPortionClick();
    void PreSieveClick();
    void TextChange();
    void CommentChange();
    void CompletedChange();
    void ExtractionDateChange();
    // The calculator of the list of fractions; raises 5345 without a rule.
    void RatesButtonClick();

    TQuarvoLabel *lbl_AnalysisType, *lbl_Number, *lbl_Rates, *lbl_ExtractionType, *lbl_Person, *lbl_Completed,
        *lbl_ExtractionDate, *lbl_Comment, *lbl_SoilType;
    QComboBox* ddl_AnalysisType;
    TQuarvoCheckBox *cbx_FilterPortion, *cbx_PreSieve;
    QLineEdit *tbx_Number, *tbx_ExtractionType, *tbx_Person, *tbx_SoilType;
    TQuarvoButtonEdit* tbx_Rates;
    TQuarvoCxDateEdit *dtp_Completed, *dtp_ExtractionDate;
    TQuarvoMemo* mem_Comment;

protected:
    void FillEdits() override;
    // A click on a picker that shows a date opens its calendar at once.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_GrainMain* Main() const;
    void RefreshChildren();
};

class TYFRM_GrainAddon : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainAddon)
public:
    explicit TYFRM_GrainAddon(QWidget* Parent = nullptr);
    ~TYFRM_GrainAddon() override;

    // Dg or Fg typed (committed when the edit is left or Enter pressed).
    void DgChange();
    void FgChange();
    void DgButtonClick();
    void FgButtonClick();
    void DIN18196ButtonClick();
    void KorngrpChange();
    void DIN18196Change();
    void FlowRollChange();

    TQuarvoPanel *pan_W113, *pan_DIN18196;
    TQuarvoLabel *lbl_W113, *lbl_Dg, *lbl_Fg, *lbl_Ds, *lbl_Korngrp, *lbl_DIN18196Head, *lbl_Flow, *lbl_Roll,
        *lbl_DIN18196;
    TQuarvoButtonEdit *tbx_Dg, *tbx_Fg, *tbx_DIN18196;
    QLineEdit* tbx_Ds;
    QComboBox* ddl_Korngrp;
    TQuarvoSpinEdit *tbx_Flow, *tbx_Roll;

protected:
    void FillEdits() override;

private:
    TYClass_GrainAddon* Addon() const;
    // Ds := Fg x Dg and the group chosen from it.
    void DeriveDs();
    // Asks 5447 with the caption unless Empty; true to go on.
    static bool ConfirmOverwrite(bool Empty, quint32 Caption);
};

class TYFRM_GrainChartSetup : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainChartSetup)
public:
    explicit TYFRM_GrainChartSetup(QWidget* Parent = nullptr);
    ~TYFRM_GrainChartSetup() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void RegulationChange();
    void ShowCurveAreasClick();
    void CurveAreasChange();
    void StorageTypeBeyerChange();

    TQuarvoLabel *lbl_Regulation, *lbl_StorageTypeBeyer, *lbl_Quality, *lbl_PolyCurve;
    QComboBox *ddl_Regulation, *ddl_CurveAreas, *ddl_StorageTypeBeyer;
    TQuarvoCheckBox* cbx_ShowCurveAreas;
    TQuarvoSpinEdit* tbx_Quality;
    TYFRM_PolyCurve* PolyCurve;

protected:
    void FillEdits() override;

private:
    TYClass_GrainChartSetup* Setup() const;
    TGrainNameList FRules, FAreas;
};
