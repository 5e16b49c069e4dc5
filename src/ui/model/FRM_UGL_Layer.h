// The frame of one layer of a borehole's standardised ground description: a
// main layer (bottom, ground unit, unit symbol) or a sub-layer (one depth,
// or a top and a bottom, and its plotting flags), its interbedding and its
// description text, generated from the ground types by the standard's style
// sheets until the user types a text of their own.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoMemo;
class TQuarvoSpinEdit;
class TYClass_UGL_Borehole;
class TYClass_UGL_Description;
class TYClass_UGL_LayerData;
class TYClass_UGL_Layer;
class TYClass_UGL_SubLayer;
class QLineEdit;

class TYFRM_UGL_Layer : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Layer)
public:
    explicit TYFRM_UGL_Layer(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Valid while the interbedding code is valid (5864 otherwise).
    bool FrameIsValid(bool ShowErrorMessage) override;

    // The layer's XML fragments for the translation types 0, 31, 22 and 25,
    // each into "<FileName without extension>_<type>.xml"; the files written.
    QStringList ExportDebugXML(const QString& FileName);

    bool IsMainLayer() const { return FIsMainLayer; }
    // A layer below a sample.
    bool IsSampleDescription() const;

    // The controls, for the tests and the screenshots.
    QRadioButton* RBAt() const { return FRBAt; }
    QRadioButton* RBFromTo() const { return FRBFromTo; }
    TQuarvoSpinEdit* EDOK() const { return FEDOK; }
    TQuarvoSpinEdit* EDUK() const { return FEDUK; }
    QLabel* LBFrom() const { return FLBFrom; }
    QLabel* LBm1() const { return FLBm1; }
    QWidget* PNFrom() const { return FPNFrom; }
    QWidget* PNTo() const { return FPNTo; }
    QWidget* PNGUnit() const { return FPNGUnit; }
    QWidget* PNSub() const { return FPNSub; }
    QWidget* PNSubLayerOptions() const { return FPNSubLayerOptions; }
    QLineEdit* EDGroundUnit() const;
    TQuarvoButtonEdit* EDUnitSymbol() const { return FEDUnitSymbol; }
    QLabel* LBUSYM() const { return FLBUSYM; }
    TQuarvoButtonEdit* EDInter() const { return FEDInter; }
    QPushButton* BTDesc() const { return FBTDesc; }
    QPushButton* BTUser() const { return FBTUser; }
    QPushButton* BTXML() const { return FBTXML; }
    QLabel* LBAuto() const { return FLBAuto; }
    TQuarvoMemo* MDescription() const { return FMDescription; }
    TQuarvoCheckBox* CBPlotToGraphic() const { return FCBPlotToGraphic; }
    TQuarvoCheckBox* CBTransparentGraphic() const { return FCBTransparentGraphic; }

protected:
    void FillEdits() override;

private:
    TYClass_UGL_Layer* MainLayer() const;
    TYClass_UGL_SubLayer* SubLayer() const;
    TYClass_UGL_Description* Description() const;
    QString DescriptionText() const;
    bool UserDefined() const;
    bool MustCalc() const;
    void ShowDepth(TQuarvoSpinEdit* Edit, bool Defined, double Value);
    void ApplyAtLayout();
    void RefreshTextState();
    // The text checked again (generated, or marked when the user's), shown,
    // the node renamed, change 296.
    void AfterChange();
    // Runs a generation; its error is shown and the text stays as it was.
    bool Generate(void (*Step)(TY_Quarvo*));
    void AtFromToClicked();
    void TopChanged();
    void BottomChanged();
    void InterbeddingChanged();
    void InterbeddingSearch();
    void UnitSymbolSearch();
    void DescriptionEdited();
    void GenerateClicked();
    void CheckedClicked();
    void DebugXMLClicked();
    void ColourComparison();
    // The depth typed into the edit: empty, a number, or refused.
    enum class TDepthInput : quint8 { Empty, Number, Refused };
    TDepthInput ReadDepth(TQuarvoSpinEdit* Edit, double& Value) const;

    TYClass_UGL_LayerData* FLayerData = nullptr;  // not owned
    TYClass_UGL_Borehole* FBorehole = nullptr;    // not owned
    bool FIsMainLayer = true;

    QWidget* FPNDepth = nullptr;
    QWidget* FPNSub = nullptr;
    QWidget* FPNFrom = nullptr;
    QWidget* FPNTo = nullptr;
    QWidget* FPNGUnit = nullptr;
    QWidget* FPNSubLayerOptions = nullptr;
    QRadioButton* FRBAt = nullptr;
    QRadioButton* FRBFromTo = nullptr;
    QLabel* FLBFrom = nullptr;
    QLabel* FLBTo = nullptr;
    QLabel* FLBm1 = nullptr;
    QLabel* FLBm2 = nullptr;
    TQuarvoSpinEdit* FEDOK = nullptr;
    TQuarvoSpinEdit* FEDUK = nullptr;
    QLabel* FLBGUnit = nullptr;
    QLineEdit* FEDGroundUnit = nullptr;
    QLabel* FLBUSYM = nullptr;
    TQuarvoButtonEdit* FEDUnitSymbol = nullptr;
    QLabel* FLB3 = nullptr;
    TQuarvoButtonEdit* FEDInter = nullptr;
    QPushButton* FBTDesc = nullptr;
    QPushButton* FBTUser = nullptr;
    QPushButton* FBTXML = nullptr;
    QLabel* FLBAuto = nullptr;
    TQuarvoMemo* FMDescription = nullptr;
    TQuarvoCheckBox* FCBPlotToGraphic = nullptr;
    TQuarvoCheckBox* FCBTransparentGraphic = nullptr;
};
