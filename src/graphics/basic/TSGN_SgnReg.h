// The registry of the sign libraries: which libraries the system library
// folder holds, the loaded ones (found by name at every drawing; nothing
// keeps a library across a rebuild of the registry), every lookup by
// library name and sign number or position with its fallback for a library
// that is not loaded, and the drawing services of the fill engine.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/TYClass_BasicSign.h"

#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TYClass_ColorPalette;
class TYClass_GraphicSign;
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
    int LoadedCount() const { return int(FLoaded.size()); }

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

private:
    QString FSyslibFolder;
    QStringList FSGN_List;
    std::vector<QuarvoPtr<TYClass_SignLib>> FLoaded;
};

// The registry of the program, or null.
TSGN_SgnReg* QuarvoSgnReg();
// The start-up step: a new registry on the folder (installed as the sign
// registry of the elements), ReadSignList, LoadSignLib("QUARDEF") raising,
// InitializeDefaultSignTable.
void CreateQuarvoSgnReg(const QString& SyslibFolder, const QString& UILanguageSignTable);
void FreeQuarvoSgnReg();
