// The frames of one symbol of a symbol library (its library, number, angle
// and whether a rotated symbol is scaled) and of a user palette (its name
// and what applying its entries also applies).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class QComboBox;
class QLineEdit;
class QSlider;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TSignBox;
class TYClass_SingleSymbol;
class TYClass_UserPalette;

// The stored angle of typed degrees: tenths, the degrees kept within 0 to
// 360 and rounded.
quint16 GrfSymbolAngleStored(double Degrees);
// The built-in libraries "$Consistency" and "$Sampletypes" (case ignored).
bool GrfIsBuiltInSymbolLibrary(const QString& Name);
// Whether the symbols of the library are drawn at an angle: not those of
// the built-in libraries and "$Groundwater".
bool GrfSymbolLibraryUsesAngle(const QString& Name);

class TYFRM_SingleSymbol : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SingleSymbol)
public:
    explicit TYFRM_SingleSymbol(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Raises 1614 (after putting the previous library back) when the
    // chosen library cannot be loaded.
    void CBSymbTabsChange();
    void TheSymbBoxChange();
    void EdAngleChange();
    void TBAngleChange();
    void CBScaleClick();

    QComboBox* CBSymbTabs;
    TSignBox* TheSymbBox;
    TQuarvoLabel* LBAngle;
    TQuarvoSpinEdit* EdAngle;
    QSlider* TBAngle;
    TQuarvoCheckBox* CBScale;

protected:
    void FillEdits() override;

private:
    TYClass_SingleSymbol* Symbol() const;
    void SelectLibraryInList(const QString& Name);
    void ShowLibrary(const QString& Name, quint16 Number);
    void SetStatus();
};

class TYFRM_UserPalette : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserPalette)
public:
    explicit TYFRM_UserPalette(QWidget* Parent = nullptr);

    void EDNameChange();

    TQuarvoLabel* LBName;
    QLineEdit* EDName;
    TQuarvoGroupBox *GBSigns, *GBSymbols;
    TQuarvoCheckBox *CBBackColor, *CBSignColor, *CBSignOutLine;

protected:
    void FillEdits() override;

private:
    TYClass_UserPalette* Palette() const;
};
