// The hydrometer (sedimentation) analysis of a grain-size analysis: the
// hydrometer and flocculant chosen from the configuration, the grain
// density, the start time, how the dry mass is obtained (by drying, by
// under-water weighing, from wet mass and water content, or the sieving's
// sample) and the readings in a record grid. No codes are posted.
#pragma once

#include "ui/charts/frames/grain/GrainFrameKit.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <memory>

class QComboBox;
class QTimeEdit;
class TQuarvoCheckBox;
class TQuarvoCxDateEdit;
class TQuarvoCxGrid;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_GrainAlluviumAnalysis;
class TYClass_GrainAreometer;
class TYClass_Record;
class TYClass_Table;

// A reading taken before the start of the sedimentation: its run time is
// negative, which the grid marks.
bool GrainReadingBeforeStart(const TYClass_GrainAreometer& Reading);
// The run time up to which the first reading's temperature is copied (5 min).
inline constexpr double kGrainTemperatureCopyDays = 5.0 / 1440.0;

class TYFRM_GrainAlluviumAnalysis : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainAlluviumAnalysis)
public:
    explicit TYFRM_GrainAlluviumAnalysis(QWidget* Parent = nullptr);
    ~TYFRM_GrainAlluviumAnalysis() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    bool FrameIsValid(bool ShowErrorMessage) override;

    // Entering one of the ten spin edits: the number dialog at the edit, on
    // OK the mass calculation with that edit as the changed one.
    void EnterValue(TQuarvoSpinEdit* Edit);
    // The check of the mass inputs (marking the failing field red) and, when
    // it passes, the dry mass and the mass under water.
    void MassCalculation(TQuarvoSpinEdit* Changed);
    bool CheckMassInputs(TQuarvoSpinEdit* Changed);
    void MassTypeClick(QObject* Sender);
    void SampleClick(QObject* Sender);
    void AlignmentClick(QObject* Sender);
    void AreometerChange();
    void DispersionChange();
    void StartTimeChange();
    // A cell of the focused reading's row written.
    void FieldChanged(TYClass_Record* Record, int Field);
    void RowPosted();
    // The table takes the readings again.
    void Refill();
    // Whether an edit is marked invalid (red).
    static bool IsMarked(const QWidget* Edit);

    TGrainInputNumber InputNumber = GrainNumberDialog();

    TQuarvoLabel *lbl_Areometer, *lbl_Dispersion, *lbl_GrainDensity, *lbl_Time, *lbl_DryMass, *lbl_DrySample,
        *cpa_DrySample, *lbl_WetSample, *cpa_WetSample, *lbl_DryMassCompl2, *lbl_Flask2, *lbl_WetMassCompl3,
        *lbl_Flask3, *lbl_WetMassCompl1, *lbl_Flask1, *lbl_DryMass1, *lbl_WetMass1, *lbl_Water1, *lbl_Help;
    QComboBox *ddl_Areometers, *ddl_Dispersions;
    TQuarvoSpinEdit *tbx_GrainDensity, *tbx_DryMassCompl2, *tbx_Flask2, *tbx_WetMassCompl3, *tbx_Flask3,
        *tbx_WetMassCompl1, *tbx_Flask1, *tbx_DryMass1, *tbx_WetMass1, *tbx_Water1;
    TQuarvoCxDateEdit* dtp_Date;
    QTimeEdit* dtp_Time;
    TQuarvoRadioButton *rbt_equal_din, *rbt_equal_last, *rbt_SingleProbe, *rbt_MultiProbe, *rbt_Dry,
        *rbt_UnderWater;
    TQuarvoCheckBox* cbx_DryWetMass;
    TQuarvoPanel *pan_Top, *pan_equal, *pan_Probe, *pan_Mass, *pan_DryMass, *pan_WetMass, *pan_DryWetMass,
        *pan_Grid, *pan_Help;
    TQuarvoCxGrid* Grid = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_GrainAlluviumAnalysis* Analysis() const;
    void ApplyVisibility();
    void Mark(QWidget* Edit, bool Invalid);
    void BuildGrid();
    void Recalculate();
    QuarvoPtr<TYClass_Table> FTable;
    TGrainNameList FAreometers, FDispersions;
    bool FInDialog = false;
};
