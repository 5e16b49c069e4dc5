// The frames of the grain-size report tables: the captions of the header
// rows of the sieve (and presieve) and hydrometer tables with their header
// switch, cell width and decimals, and the parameter macro of the
// particle-size table.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QList>

class QLineEdit;
class QTimer;
class TQuarvoButton;
class TQuarvoPanel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoSpinEdit;

std::span<const TGrfBinding> ReportGrainConfigFBindings();
std::span<const TGrfBinding> ReportGrainConfigABindings();

// The rows of a sieve or hydrometer table: a header switch, the row
// captions (enabled only while the header is drawn), the cell width.
class TYFRM_ReportGrainRows : public TYFRM_GrfBoundFrame {
    Q_OBJECT
public:
    TQuarvoPanel *pan_Header, *pan_Wide;
    TQuarvoCheckBox* cbx_DrawHeader;
    QList<TQuarvoLabel*> RowLabels;
    QList<QLineEdit*> RowEdits;
    TQuarvoLabel* LBBasicWide;
    TQuarvoSpinEdit* EDBasicWide;
    // The hydrometer table's decimals; null in the sieve table.
    TQuarvoLabel* LBDecimals = nullptr;
    TQuarvoSpinEdit* EDDecimals = nullptr;

protected:
    // The captions of the rows, in order; the frame names them lbl_RowN and tbx_RowN.
    TYFRM_ReportGrainRows(std::span<const TGrfBinding> Bindings, const QStringList& Captions, bool Decimals,
                          QWidget* Parent);
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void Enable();
};

class TYFRM_ReportGrainConfigF : public TYFRM_ReportGrainRows {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportGrainConfigF)
public:
    explicit TYFRM_ReportGrainConfigF(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
};

class TYFRM_ReportGrainConfigA : public TYFRM_ReportGrainRows {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportGrainConfigA)
public:
    explicit TYFRM_ReportGrainConfigA(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
};

class TYFRM_ReportGrainConfigMain : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportGrainConfigMain)
public:
    explicit TYFRM_ReportGrainConfigMain(QWidget* Parent = nullptr);
    ~TYFRM_ReportGrainConfigMain() override;

    // The macro editor (tests answer for it).
    TGrfEditMacro EditMacro;
    // How long the memo waits after a keystroke before it writes: a change
    // of the parameter text recomputes the report.
    static constexpr int kParamsDelayMs = 250;

    TQuarvoMemo* mem_Params;
    TQuarvoButton* btn_Create;
    TQuarvoLabel* lbl_Wide;
    TQuarvoSpinEdit* tbx_Wide;

    // Writes a pending memo text now.
    void CommitParams();

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void WideChange();
    void CreateClick();

    QTimer* FParamsTimer;
};
