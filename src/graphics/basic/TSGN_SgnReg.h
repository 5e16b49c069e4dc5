// The registry of the sign libraries: which libraries the system library
// folder holds, the loaded ones (found by name at every drawing; nothing
// keeps a library across a rebuild of the registry), every lookup by
// library name and sign number or position with its fallback for a library
// that is not loaded, and the drawing services of the fill engine.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/QuarvoLibraryShelf.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_SignLib.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TYClass_ColorPalette;
class TYClass_GraphicSign;
class TYClass_GraphicSymbol;
class TYClass_Line;
class TYClass_SignLib;

// The built-in library of one empty sign, never read from disk.
inline constexpr const char* kBuiltInSignTable = "$TSISYTB";
inline constexpr const char* kQuarvoDefaultSignTable = "QUARDEF";

// The name of the default sign library ("QUARDEF" until the start-up sets it).
QString DefaultSignTable();
void SetDefaultSignTable(const QString& Name);

class TSGN_SgnReg : public IQuarvoSignRegistry {
public:
    // SyslibFolder: where the ".SGN" files are.
    explicit TSGN_SgnReg(const QString& SyslibFolder);
    ~TSGN_SgnReg() override;
    TSGN_SgnReg(const TSGN_SgnReg&) = delete;
    TSGN_SgnReg& operator=(const TSGN_SgnReg&) = delete;

    QString SyslibFolder() const { return FSyslibFolder; }
    // The names of the library files, sorted without regard to case.
    const QStringList& SGN_List() const { return FSGN_List; }
    int LoadedCount() const { return FLoaded.Count(); }

    // ---- Library management -----------------------------------------------------------------------
    // Refills SGN_List from "*.SGN" of the folder: names shorter than 9 characters.
    void ReadSignList();
    // Loads "<Name>.SGN" unless the name is empty or a library of that name
    // (case ignored) is loaded; the library takes the name. A failure frees
    // it and raises with 1614 added, or ends silently with IgnoreErrors.
    void LoadSignLib(const QString& Name, bool IgnoreErrors) override;
    void UnLoadSignLib(const QString& Name);
    // Saves the loaded library as an object-stream file (nothing when not loaded).
    void StoreSignLib(const QString& Name, const QString& FileName);
    // Replaces the library of that name by Lib, which takes the name.
    void RefreshSignLib(const QString& Name, QuarvoPtr<TYClass_SignLib> Lib);
    TYClass_SignLib* FindSignLib(const QString& Name) const;
    // Chooses the default library: "DefaultSignLIB" of "ChildWindows\GRFMAIN"
    // "UserPalOpt", else UILanguageSignTable; a name not in SGN_List or a
    // library that does not load gives "QUARDEF"; the choice is written back.
    void InitializeDefaultSignTable(const QString& UILanguageSignTable);

    // ---- Lookups: the fallback is for a library that is not loaded ----------------------------------
    int GetSignCount(const QString& Lib) const;                                    // 0
    QString GetSignName(const QString& Lib, int Index) const;                      // empty
    int GetSignIndexByName(const QString& Lib, const QString& Name) const;         // -1
    int GetSignIndexByNumber(const QString& Lib, quint16 Number) const;            // 0
    TYClass_BasicSign* GetSignByNumber(const QString& Lib, quint16 Number) const;  // none
    int GetSignNumberByIndex(const QString& Lib, int Index) const;                 // -1
    // SgnNull also for a position outside.
    TSgnDrawType GetSignType(const QString& Lib, int Index) const;
    TSgnDrawType GetSignTypeByNumber(const QString& Lib, quint16 Number) const;
    // The library's colours, or the global standard palette.
    TYClass_ColorPalette* GetColorTable(const QString& Lib) const;
    int GetColorCount(const QString& Lib) const;
    QString GetColorName(const QString& Lib, int Index) const;
    int GetColorIndexByName(const QString& Lib, const QString& Name) const;
    int GetColorIndexByColor(const QString& Lib, quint32 Color) const;
    quint32 GetColorByIndex(const QString& Lib, int Index) const;
    TYClass_ColorPalette* GetUniqueColorTable(const QString& Lib) const;
    int GetUniqueColorCount(const QString& Lib) const;
    int GetUniqueColorIndexByColor(const QString& Lib, quint32 Color) const;
    quint32 GetUniqueColorByIndex(const QString& Lib, int Index) const;
    // A vector sign: the background of its first main sign; else white. The sign colour is black.
    void GetDefaultSignColors(const TYClass_GraphicSign& Sign, quint32& BackColor, quint32& SignColor) const;

    // ---- Drawing (nothing when the library is not loaded) -------------------------------------------
    void FillWithHatch(TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup, qint32 MaxXWide,
                       qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign, bool WhiteToHollow,
                       const TDrawSign& Sign, const QString& LibName, const QRegion& Region) override;
    // One pattern cell of the cell size on DC's resolution, filled with the
    // background and, for a loaded library, the pattern; at least 1 x 1
    // pixel; a null image on failure.
    QImage CreateSignBitmap(TQuarvoDC& DC, const TWO_System& World, qint32& TileHeight, qint32& TileWidth,
                            qint32 MaxXWide, bool AutoScaleSign, bool WhiteToHollow, const TDrawSign& Sign,
                            const QString& LibName) override;
    // The graphic sign's pattern of Size units drawn into Target (device pixels).
    void DrawVectorSignPreview(const TYClass_GraphicSign& Sign, TQuarvoDC& DC, qint32 Size,
                               const QRect& Target);
    // A dictionary code's sign drawn into Target shrunk by 8 pixels a side.
    void ShowCodeEditSign(TQuarvoDC& DC, const QRect& Target, const TCodeEditSign& Sign,
                          const QString& LibName, qint32 Size);

    // ---- Layer fill (TSGN_SgnReg_LayerFill.cpp) ------------------------------------------------------
    // Fills the world rectangle OP with the layer sign's components as
    // SignType lays them out: each column with its background (a coloured
    // one mixed with what lies below when Transparent, a white one then
    // left out), its pattern (the fill engine, or with BMPFill tiles of one
    // pattern cell, combined with SRCAND when Transparent) and its edge
    // lines (RandLine left and right, GrenzeLine top and bottom, each when
    // given and visible). DrawWithCol off: black on white. With an export
    // parent one new export group (BlockName, Layer) holds all of it and
    // DC is not used. SignLineWidth is not used: the fill draws with pen
    // width 1. Column edges stay inside OP. Failures inside end the fill,
    // are logged once and swallowed.
    void DINFillRect(TQuarvoDC* DC, TY_Quarvo* ExportParent, qint32 BreakProz, TLayerSignType SignType,
                     bool AutoScaleSign, bool Transparent, bool DrawWithCol, const TYClass_Line* GrenzeLine,
                     const TYClass_Line* RandLine, qint32 SignLineWidth, const TLayerSign& LayerSign,
                     const QString& LibName, const TIntRect& OP, bool BMPFill, const QString& BlockName,
                     quint8 Layer, const TWO_System& World);

    // ---- Symbols (TSGN_SgnReg_Symbols.cpp) ------------------------------------------------------------
    // The graphic symbol in the box (world units) on DC through World, or
    // into ExportParent when one is given (no pen or brush is selected on
    // DC then): a symbol of a library of the symbol registry (its first
    // symbol for a number it lacks; nothing for a library that is not
    // loaded), or a mark of the built-in families. Failures inside end the
    // drawing, are logged once and swallowed.
    void DrawSymbolToWorld(TQuarvoDC* DC, TY_Quarvo* ExportParent, qint32 BoxHeight, qint32 BoxWidth,
                           qint32 BoxTop, qint32 BoxLeft, quint8 Layer, const TWO_System& World,
                           const TYClass_GraphicSymbol& Symbol);
    // The two consistency marks of a layer from Top to Bottom around
    // CenterX, the second Distance to the right; kinds 1 to 44 (Refs'
    // DrawType). Failures inside end the drawing, are logged once and
    // swallowed.
    void DrawKons(TQuarvoDC* DC, TY_Quarvo* ExportParent, const TYClass_Line& LineType,
                  const QString& SignLib, const QString& SymbolLib, const TConsistencyRefPair& Refs,
                  qint32 Distance, qint32 Width, qint32 Bottom, qint32 Top, qint32 CenterX, bool Bitmap,
                  const QString& BlockName, quint8 Layer, const TWO_System& World);

    // One sample symbol of a sample picture's draw type (0 to 21) in the
    // world box: frames, axes, triangles, circles, arcs and bars in
    // LineType, a layer fill of the picture's fill sign (type 0, colours as
    // UseColors says), or the picture's symbol SymbolNr of SymLib (type 8).
    // Failures inside end the drawing, are logged once and swallowed.
    void DrawSample(TQuarvoDC* DC, TY_Quarvo* ExportParent, bool UseColors, const QString& SymLib,
                    const QString& SignLib, const TIntRect& Box, const TYClass_Line& LineType,
                    quint8 DrawType, const TDrawSign& FillSign, qint32 SymbolNr, bool Bitmap, quint8 Layer,
                    const TWO_System& World);

private:
    void DrawKonsMark(TQuarvoDC* DC, TY_Quarvo* ExportParent, const TYClass_Line& LineType,
                      const QString& SignLib, const QString& SymbolLib, const TConsistencyRef& Ref, int I,
                      qint32 Distance, qint32 Width, qint32 Bottom, qint32 Top, qint32 CenterX, bool Bitmap,
                      const QString& BlockName, quint8 Layer, const TWO_System& World);

    QString FSyslibFolder;
    QStringList FSGN_List;
    TQuarvoLibraryShelf<TYClass_SignLib> FLoaded;
    // The pattern cells made so far, by everything a cell depends on: a log
    // page fills hundreds of layers with a few signs. Emptied whenever a
    // library is loaded, replaced or unloaded, and when it grows too large.
    struct TSignCell {
        QByteArray Key;
        QImage Image;
    };
    std::unordered_multimap<quint64, TSignCell> FCellCache;  // by the key's hash
    qsizetype FCellCacheBytes = 0;
    // The signs' commands as the layer fill's pattern fills read them, kept
    // by the same rule (their signs live as long as their library).
    TSignFillCommandCache FFillCommands;
    // The library the last drawing named (a log page names one for all its
    // layers), found again without comparing the loaded libraries' names.
    QString FDrawingLibName;
    TYClass_SignLib* FDrawingLib = nullptr;
    bool FDrawingLibFound = false;
    TYClass_SignLib* DrawingLib(const QString& Name)
    {
        if (!FDrawingLibFound || Name != FDrawingLibName) {
            FDrawingLib = FindSignLib(Name);
            FDrawingLibName = Name;
            FDrawingLibFound = true;
        }
        return FDrawingLib;
    }
    // What the symbol drawings keep of the symbol libraries they found (the
    // library of a name, a symbol's commands as plain data), until a library
    // shelf changes (TSGN_SgnReg_Symbols.cpp).
    struct TSymbolDrawCache;
    struct TSymbolDrawCacheDeleter {
        void operator()(TSymbolDrawCache* Cache) const;
    };
    std::unique_ptr<TSymbolDrawCache, TSymbolDrawCacheDeleter> FSymbolCache;
    TSymbolDrawCache& SymbolDrawCache();
    void ClearCellCache()
    {
        FCellCache.clear();
        FCellCacheBytes = 0;
        FFillCommands.Clear();
        FDrawingLibFound = false;
        FDrawingLib = nullptr;
    }
};

// The registry of the program, or null.
TSGN_SgnReg* QuarvoSgnReg();
// The start-up step: a new registry on the folder (installed as the sign
// registry of the elements), ReadSignList, LoadSignLib("QUARDEF") raising,
// InitializeDefaultSignTable.
void CreateQuarvoSgnReg(const QString& SyslibFolder, const QString& UILanguageSignTable);
void FreeQuarvoSgnReg();
