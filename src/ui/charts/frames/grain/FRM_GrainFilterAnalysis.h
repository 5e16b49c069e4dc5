// The sieve analysis (also the pre-sieving) and the Koehn analysis of a
// grain-size analysis: the masses, the sieve set chosen from the
// configuration, and per sieve the residue (or the summed residue) in a
// record grid over a table copy of the sieves. A row written back is the
// analysis recalculated and the grid refilled; no codes are posted.
#pragma once

#include <functional>

#include "ui/charts/frames/grain/GrainFrameKit.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QList>

#include <memory>

class QComboBox;
class QLineEdit;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;
class TYClass_GrainFilterAnalysis;
class TYClass_GrainFilterSet;
class TYClass_GrainKoehnAnalysis;
class TYClass_GrainMain;
class TYClass_Record;
class TYClass_Table;

// The grid of one sieve set: the table (a copy of a system structure, type
// 39, no inserts) with one row per sieve, column q holding the sieve's
// property Props[q], and the record grid over it in panel Panel.
class TGrainSieveGrid {
public:
    TGrainSieveGrid(TQuarvoPanel* Panel, const QString& Structure, QList<quint8> Props);
    ~TGrainSieveGrid();
    // A new table and grid for the set (none without a set); the grid enters
    // its edit mode when Edit is set.
    void Bind(TYClass_GrainFilterSet* Set, bool Edit);
    // Bind, and the grid's edits routed: a changed cell to FieldChanged
    // unless Frame is filling, a posted row to Posted.
    void BindEdits(TYClass_GrainFilterSet* Set, bool Edit, const TY3PropertyFrame& Frame,
                   std::function<void()> Posted);
    // The rows take the sieves' values again (rebuilt when their number changed).
    void Refill();
    TQuarvoCxGrid* Grid() const { return FGrid; }
    TYClass_Table* Table() const { return FTable.get(); }
    // Residue (position 1) or summed residue (position 2) edited in a row:
    // the sieve takes it; an unreadable number puts the sieve's value back.
    void FieldChanged(TYClass_Record* Record, int Field);
    // Posts a pending row edit; false when the grid refused it.
    bool PostPending();
    // Drops a pending row edit: its sieve is about to go.
    void DropPending();

private:
    void FillRow(TYClass_Record* Record, const TY_Quarvo* Sieve) const;
    TQuarvoPanel* FPanel;
    QString FStructure;
    QList<quint8> FProps;
    TYClass_GrainFilterSet* FSet = nullptr;  // not owned
    QuarvoPtr<TYClass_Table> FTable;
    TQuarvoCxGrid* FGrid = nullptr;  // a child of the panel
    // Leaving the edit mode posts a pending row, whose handler refills again.
    bool FRefilling = false;
};

class TYFRM_GrainFilterAnalysis : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainFilterAnalysis)
public:
    explicit TYFRM_GrainFilterAnalysis(QWidget* Parent = nullptr);
    ~TYFRM_GrainFilterAnalysis() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // Loss above 1 % asks 5330, a negative loss refuses with 5327; then the
    // analysis's own check; valid, a pending grid row is posted.
    bool FrameIsValid(bool ShowErrorMessage) override;

    // Entering a mass edit: the number dialog at the edit, on OK the mass
    // rule of that edit, then the focus to the frame panel.
    void EnterMass(TQuarvoSpinEdit* Edit);
    // The mass rule of an edit after its value changed.
    void MassChanged(TQuarvoSpinEdit* Edit);
    void FilterSetChange();
    void RowPosted();

    TGrainInputNumber InputNumber = GrainNumberDialog();

    TQuarvoLabel *lbl_WetWeight, *lbl_WetPercent, *lbl_ProbeWeight, *lbl_NetWeight, *lbl_Percent,
        *lbl_PortionWeight, *lbl_Percent2, *lbl_FilterSets, *lbl_Remainder, *lbl_Loss, *lbl_Loss2,
        *lbl_LargestGrain, *lbl_Help;
    TQuarvoSpinEdit *tbx_WetWeight, *tbx_WetPercent, *tbx_ProbeWeight, *tbx_NetWeight;
    QLineEdit *tbx_NetWeightPercent, *tbx_PortionWeight, *tbx_PortionWeightPercent, *tbx_Remainder, *tbx_Loss,
        *tbx_LossPercent, *tbx_LargestGrain;
    QComboBox* ddl_FilterSets;
    TQuarvoPanel *pan_Top, *pan_Grid, *pan_Bottom, *pan_Help;
    std::unique_ptr<TGrainSieveGrid> Sieves;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_GrainFilterAnalysis* Analysis() const;
    void WetRule(double Wet, double Percent);
    void DryRule(double Dry, double Net);
    void InitialRule(double Net, double Dry);
    void Recalc();
    TGrainNameList FSets;
    double FLossPercent = 0;
    bool FInDialog = false;
};

class TYFRM_GrainKoehnAnalysis : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainKoehnAnalysis)
public:
    explicit TYFRM_GrainKoehnAnalysis(QWidget* Parent = nullptr);
    ~TYFRM_GrainKoehnAnalysis() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;

    void WeightChange();
    void FromFilterAnalysisClick();
    void FilterSetChange();
    void RowPosted();

    TQuarvoLabel *lbl_NetWeight, *lbl_DispWeight, *lbl_FilterSets;
    TQuarvoSpinEdit *tbx_NetWeight, *tbx_DispWeight;
    TQuarvoCheckBox* cbx_FromFilterAnalysis;
    QComboBox* ddl_FilterSets;
    TQuarvoPanel *pan_Top, *pan_Grid;
    std::unique_ptr<TGrainSieveGrid> Sieves;

protected:
    void FillEdits() override;

private:
    TYClass_GrainKoehnAnalysis* Analysis() const;
    TYClass_GrainMain* Main() const;
    TGrainNameList FSets;
};

// The sieves of a configured set largest first, then the pan (0):
// what an analysis takes when the set is chosen.
QList<double> GrainSieveSeries(const TY_Quarvo* ConfiguredSet);
