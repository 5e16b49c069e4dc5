// The fill sign frames: the merged sign (a raster sign, or up to four vector
// signs of a library mixed by strength with an extra fill and four overlay
// signs) and the sign colours. The user works on nine slots; the stored
// main signs are the used slots packed from the first, with strengths by
// how many there are and whether they are neighbours. The slot rules are
// pure functions below; the frame only calls them.
#pragma once

#include "graphics/basic/TSignStyle.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QWidget>

#include <array>
#include <vector>

class QButtonGroup;
class QComboBox;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TSignBox;
class TYClass_GraphicSign;
class TYClass_MergedSign;
class TYClass_SignColors;

// The slots of the merged-sign frame, numbered as the user sees them:
// 1 to 4 the main signs, 5 the extra fill, 6 to 9 the overlay signs
// (position 0 unused). Raster mode keeps raster sign indexes, vector mode
// sign numbers of the library; 0 is an empty slot.
struct TMergedWorkSgn {
    std::array<int, 10> Slot{};
    int& operator[](int Position) { return Slot[size_t(Position)]; }
    int operator[](int Position) const { return Slot[size_t(Position)]; }
    void Clear() { Slot.fill(0); }
    bool operator==(const TMergedWorkSgn&) const = default;
};

// One stored main sign: its number (or raster index) and its strength
// (1 to 5 for 100 % down to 0 %).
struct TGrfMainSign {
    int Index = 0;
    quint8 Intensity = 1;
    bool operator==(const TGrfMainSign&) const = default;
};

// The slots 1 to 4 of stored vector main signs (packed, an index of 0
// ends them): the first in slot 1; the second in slot 2 at 50 % (3), else
// in slot 3 when it is the last, else in slot 2; the others follow.
TMergedWorkSgn GrfVectorSlotsOfMainSigns(const std::array<TGrfMainSign, 4>& Main);

// The used slots 1 to 4 packed into main signs, in slot order; the rest
// empty. With Vector the strengths by the count: one 100 %; two 50 % each
// as neighbours, else 75 % and 25 %; three 50, 25, 25; four 25 each.
// Raster keeps the strengths of Stored.
std::array<TGrfMainSign, 4> GrfPackMainSigns(const TMergedWorkSgn& Work, bool Vector,
                                             const std::array<TGrfMainSign, 4>& Stored = {});

// "100%", "75%", "50%", "25%", "0%" for strengths 1 to 5 (others read as 1).
QString GrfSignIntensityText(quint8 Intensity);

// The captions of the slot buttons 1 to 4: a used slot shows the strength
// of the next packed main sign, an empty one "0%"; with no main sign
// slot 1 shows "100%".
std::array<QString, 4> GrfMainSlotCaptions(const TMergedWorkSgn& Work,
                                           const std::array<TGrfMainSign, 4>& Main);

// Whether a vector sign of that type may go into the slot: any into 1 to 4;
// the extra fill takes only the empty and the 1a, 1b, 1c types, the
// overlays only the empty and the overlay types.
bool GrfSlotTakesSignType(int Slot, TSgnDrawType Type);

// The default background and sign colours of a fill: the library sign's
// own in vector mode, white and black in raster mode or without the sign.
void GrfDefaultSignColors(bool Vector, const TYClass_BasicSign* LibrarySign, quint32& BackColor,
                          quint32& SignColor);

// A row of preview cells that takes no input and shows no selection; each
// cell is the palette registry's cell drawing of one entry.
class TGrfSignPreviewGrid : public QWidget {
    Q_OBJECT
public:
    TGrfSignPreviewGrid(QWidget* Parent, int Cells);
    int CellCount() const { return int(FIndexes.size()); }
    // The style, the library and one entry index per cell.
    void SetCells(TSignStyle Style, const QString& SignTable, const std::vector<int>& Indexes);
    QRect CellRect(int Cell) const;
    // Cell as the palette registry draws it, at the cell's size.
    QImage CellImage(int Cell) const;
    TSignStyle Style() const { return FStyle; }
    int Index(int Cell) const { return FIndexes[size_t(Cell)]; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TSignStyle FStyle = sbsBitMap;
    QString FSignTable;
    std::vector<int> FIndexes;
};

class TYFRM_MergedSign : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MergedSign)
public:
    explicit TYFRM_MergedSign(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void RBRasterClick();
    void RBVectorClick();
    // Raises 1614 (after putting the previous library back) when the
    // chosen library cannot be loaded.
    void CBSignTabsChange();
    void TheSignBoxSgnChange();
    void CHZusClick();
    void BTResetClick();
    // The slot the picker fills: the checked slot button, else 1.
    int TargetSlot() const;
    // Writes the active work array into the merged sign, posts 201.
    void ApplyWorkSigns();

    const TMergedWorkSgn& WorkSgnR() const { return FWorkSgnR; }
    const TMergedWorkSgn& WorkSgnV() const { return FWorkSgnV; }
    TYClass_MergedSign* MergedSign() const;

    TQuarvoRadioButton *RBRaster, *RBVector;
    QComboBox* CBSignTabs;
    TSignBox* TheSignBox;
    // Slot buttons by slot number (index 0 unused): RB1..RB4, RBZ, RBO1..RBO4.
    std::array<TQuarvoRadioButton*, 10> SlotButton{};
    TQuarvoRadioButton *RB1, *RB2, *RB3, *RB4, *RBZ, *RBO1, *RBO2, *RBO3, *RBO4;
    TGrfSignPreviewGrid* PrevGridMain;
    TGrfSignPreviewGrid* PrevGridNeben;
    TGrfSignPreviewGrid* PrevGridOverlay;
    TQuarvoCheckBox* CHZus;
    TQuarvoLabel* LBOv;
    TQuarvoButton* BTReset;

protected:
    void FillEdits() override;

private:
    bool IsVector() const;
    void SwitchMode(bool Vector);
    void SelectSlot1InPicker();
    void ShowLibrary(const QString& Name);
    void SelectLibraryInList(const QString& Name);
    void ShowSlotCaptions();
    void RefreshPreviews();
    void ApplyDefaultColors();
    std::array<TGrfMainSign, 4> StoredMainSigns() const;

    TMergedWorkSgn FWorkSgnR;
    TMergedWorkSgn FWorkSgnV;
    QButtonGroup* FSlotGroup;
};

// The colours of a graphic sign: the library's defaults or the user's two,
// transparency and the line thickness of vector signs.
class TYFRM_SignColors : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SignColors)
public:
    explicit TYFRM_SignColors(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void RBDefaultClick();
    void RBUserClick();
    void BackColBoxChange();
    void SignColBoxChange();
    void CBTransClick();
    void EdWidthChange();

    TQuarvoRadioButton *RBDefault, *RBUser;
    TQuarvoLabel *LBBack, *LBSign;
    TQuarvoGDIComboBox *BackColBox, *SignColBox;
    TQuarvoCheckBox* CBTrans;
    TQuarvoLabel *LBWidth, *LBWidthNote;
    TQuarvoSpinEdit* EdWidth;

protected:
    void FillEdits() override;

private:
    TYClass_SignColors* Colors() const;
    TYClass_GraphicSign* OwnerSign() const;
    bool OwnerIsVector() const;
    void SetStatus();
};
