// The frames of a log's components (sub-layers and interbeddings): the
// switch and the standard, the merge limits of two standards, and the areas
// and symbols of a standard's component column.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QComboBox;
class TQuarvoCheckBox;
class TQuarvoSpinEdit;

class TYFRM_LogSubLayers : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogSubLayers)
public:
    explicit TYFRM_LogSubLayers(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox* CBDrawSubLayers;
    QComboBox* CBLocTypes;

protected:
    void FillEdits() override;
};

// KORUNE's limits (with the share in percent) and Y1's interbedding limits
// (without): one frame each over the same controls.
class TYFRM_LogSubLayersMergeLimits : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_LogSubLayersMergeLimits(bool WithShare, QWidget* Parent);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoSpinEdit *EDAnzahl, *EDMenge = nullptr, *EDHeight;

protected:
    void FillEdits() override;

private:
    void Changed();
    bool FWithShare;
};

class TYFRM_LogSubLayersKORUNEParams : public TYFRM_LogSubLayersMergeLimits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogSubLayersKORUNEParams)
public:
    explicit TYFRM_LogSubLayersKORUNEParams(QWidget* Parent = nullptr)
        : TYFRM_LogSubLayersMergeLimits(true, Parent)
    {
    }
};

class TYFRM_SubLayersY1InterbeddingParams : public TYFRM_LogSubLayersMergeLimits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SubLayersY1InterbeddingParams)
public:
    explicit TYFRM_SubLayersY1InterbeddingParams(QWidget* Parent = nullptr)
        : TYFRM_LogSubLayersMergeLimits(false, Parent)
    {
    }
};

// The component areas of the five standards that draw them.
class TYFRM_LogSubLayersArea : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogSubLayersArea)
public:
    explicit TYFRM_LogSubLayersArea(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox* CBDrawSubLayersAreas;
    TQuarvoSpinEdit* EDOffset;

protected:
    void FillEdits() override;

private:
    void Changed();
};

// The component symbols of the two standards that draw them.
class TYFRM_LogSubLayersSymbol : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogSubLayersSymbol)
public:
    explicit TYFRM_LogSubLayersSymbol(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox* CBDrawSymbols;
    TQuarvoSpinEdit *EDX, *EDY, *EDOffset;

protected:
    void FillEdits() override;

private:
    void Changed();
};
