// The graphic editor's options: one process-wide set (undo, markers,
// colours, metafile and DXF export settings, the colour dialog's sixteen
// custom colours, the section tool), read once at start-up from the
// registry key "ChildWindows\GRFMAIN" and its sections, changed by the
// editor's dialogs and saved by them.
#pragma once

#include "graphics/basic/QuarvoGDI.h"

#include <array>

struct TGraphicEditorOptions {
    // Section "Graphic". UndoStepCount holds the stored count (0 to 20)
    // plus one; UndoStepMemory the stored kilobytes (100 to 500000) in bytes.
    qint32 UndoStepCount = 6;
    qint64 UndoStepMemory = 5000 * 1024;
    // 3 to 20 pixels, with MarkerWide + 1 beside it.
    qint32 MarkerWide = 3;
    qint32 MarkerWide1 = 4;
    bool AutoSignScale = true;
    bool ShowPositionPoint = false;
    bool ShowAnchorPoint = false;
    bool ShowFrameIcons = true;
    bool QVDisplayEmpty = false;
    bool QVDisplayGroups = false;
    qint32 PropertyAlign = 0;
    bool ShowAlignLines = true;
    bool DXFExportBlockStructure = true;
    bool DXFRemoveSolids = false;
    // 1 (tenths of a millimetre), 10 (millimetres) or 100 (centimetres).
    qint32 DXFExportScale = 1;
    TWinColor DefaultSelectionColor = WinRGB(192, 192, 192);
    TWinColor FixedSelectionColor = WinRGB(255, 167, 80);
    TWinColor PositionPointColor = WinRGB(0, 0, 255);
    TWinColor SectionToolColor = WinRGB(255, 0, 0);
    TWinColor AnchorPointColor = WinRGB(255, 0, 0);
    // The distance (page units) within which a corner catches the mouse;
    // the editor's snap option sets it (not stored).
    qint32 SnapTolerance = 20;
    // The editor's "Show polygon points": every polyline draws its nodes on
    // the screen (not stored).
    bool ShowPolyPoints = false;
    // Section "WMFEMF": "Scale" is stored as text with "." as decimal separator.
    double Scale = 1.0;
    bool UseScale = false;
    bool WMFToClipBoard = true;
    // Section "ColorDialogColors": "C0" ... "C15".
    std::array<TWinColor, 16> CustomColors{};
    // Section "SectionTool": ConnectionBorder 1 to 4.
    qint32 ConnectionBorder = 1;
    bool AutoFillSign = false;
    bool AutoConnect2 = false;
};

// The process-wide options.
TGraphicEditorOptions& GraphicEditorOptions();

// Reads every option with its current value as the default: a value outside
// its range keeps the current one ("UndoStepCount", "UndoStepMemory",
// "MarkerWide") or reads as 1 ("DXFExportScale" other than 1, 10 and 100,
// "ConnectionBorder" outside 1 to 4); a "Scale" that is no number reads as
// 1.0; a custom colour that is no integer keeps its colour.
void ReadGraphicEditorOptions();
// Writes what the environment dialog edits: the undo count and memory (in
// the stored units), markers, "Scale", the switches of "Graphic" and
// "WMFEMF" but the DXF and quick-view ones, "PropertyAlign" and the five colours.
void SaveGraphicEditorOptions();
// Replaces the section "ColorDialogColors" by "C0" ... "C15" as decimal integers.
void SaveColorDialogColors();
