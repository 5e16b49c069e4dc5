// The loaded user palettes of the palette folder, the active one, the entry
// the user last assigned from the palette tool window, and the preview cell
// of every styling entry that the pickers of the whole program draw.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TSignStyle.h"
#include "graphics/basic/TYClass_UserPalette.h"

#include <QRect>
#include <QString>

#include <vector>

class TQuarvoDC;

// Where the palette options live: "ChildWindows\GRFMAIN\", section "UserPalOpt".
inline constexpr const char* kUserPalOptKey = "ChildWindows\\GRFMAIN\\";
inline constexpr const char* kUserPalOptSection = "UserPalOpt";
// The file of the palette made when the folder holds none.
inline constexpr const char* kDefaultUserPaletteFile = "USER.PAL";

class TGRF_UserPalettesREG {
public:
    TGRF_UserPalettesREG() = default;
    TGRF_UserPalettesREG(const TGRF_UserPalettesREG&) = delete;
    TGRF_UserPalettesREG& operator=(const TGRF_UserPalettesREG&) = delete;

    // The palettes in load order.
    int Count() const { return int(FPalettes.size()); }
    TYClass_UserPalette* Palette(int Index) const;
    int IndexOf(const TYClass_UserPalette* Palette) const;

    // Loads every "*.PAL" of SearchPath (sorted): a file that fails to load
    // is skipped with a log line. The palette whose name equals ActivePal
    // (case ignored) becomes active, else the first. Without any palette one
    // new palette named after SearchPath + "USER.PAL" is added (not written).
    void LoadPalettes(const QString& SearchPath, const QString& ActivePal);

    // The preview of entry SgnIdx of the kind SgnStyle in ARect of DC: the
    // cell white, then the entry drawn one pixel inside. The library names
    // are those of the signs, symbols and colours. An index outside the
    // kind's entries or a kind without preview leaves the white cell;
    // failures while drawing leave what was drawn.
    void DrawCell(TQuarvoDC& DC, TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                  const QString& TheColTable, int SgnIdx, bool UseDefaultVectorColor,
                  const QRect& ARect) const;

private:
    std::vector<QuarvoPtr<TYClass_UserPalette>> FPalettes;
};

// ---- Process-wide state -------------------------------------------------------------------------

// The registry, or null before LoadUserPalettes and after FreeUserPalettes.
TGRF_UserPalettesREG* UserPalettesReg();
// The active palette (one of the registry's), or null.
TYClass_UserPalette* ActiveUserPalette();
void SetActiveUserPalette(TYClass_UserPalette* Palette);
// The kind and position of the entry last assigned from the tool window.
TSignStyle SelectedPaletteStyle();
void SetSelectedPaletteStyle(TSignStyle Style);
qint32 SelectedPaletteIndex();
void SetSelectedPaletteIndex(qint32 Index);

// The start-up step "user palettes": reads "Directory" and "Active" of the
// palette options, makes the registry and loads the folder (the one before
// it freed first).
void LoadUserPalettes();
// Frees the registry with all palettes; the active palette becomes null.
void FreeUserPalettes();

// The number of entries a picker offers for the kind: brush and pen styles,
// the signs, symbols and colour tables of the named libraries (when loaded)
// and the kinds of the active user palette. Fonts, character sets and
// sbsNone have none here.
int SignStyleEntryCount(TSignStyle Style, const QString& SignTable, const QString& SymbTable,
                        const QString& ColTable);
