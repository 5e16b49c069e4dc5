// The sign library: a named set of fill signs (area patterns of soil and
// rock layers, hatches and tiles) stored as a ".SGN" object stream and
// compiled from its ASCII source ".SGA". It keeps a number index and two
// colour tables beside its signs, rebuilt after every load, copy and
// compile, and fills regions with its signs (TYClass_SignLib_Fill.cpp).
// Older ".SGN" files (first version byte below 2) are read by the legacy
// reader and converted.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "graphics/basic/TQuarvoNumberedLibrary.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_ColorPalette.h"

#include <QHash>
#include <QRegion>
#include <QStringList>

#include <memory>

class TQuarvoDC;
class TWO_System;
class TAllSgn;

// Descriptor: the library's name (the file name without folder and
// extension), the registry's key; DisplayName "QUARVO-SGNTAB" once compiled
// from ASCII; Signs in file order.
#define TYClass_SignLib_ITEMS(X)                                                                             \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(CHILD, 3, TYClass_BasicSigns, Signs, "Signs")

// The commands of library signs as the pattern fill reads them, kept by a
// caller over many fills (the sign registry, until a library is loaded,
// replaced or unloaded): reading them from a sign's command lists for every
// column of a log page cost more than placing them.
class TSignFillCommandCache {
public:
    TSignFillCommandCache();
    ~TSignFillCommandCache();
    TSignFillCommandCache(const TSignFillCommandCache&) = delete;
    TSignFillCommandCache& operator=(const TSignFillCommandCache&) = delete;
    void Clear();

    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};

using TQuarvoSignLibraryBase =
    TQuarvoNumberedLibrary<TYClass_BasicSigns, TYClass_BasicSign, &TYClass_BasicSign::SignNumber,
                           &TYClass_BasicSign::SignName, 1616>;

class TYClass_SignLib : public TQuarvoSignLibraryBase {
    QUARVO_CLASS(TYClass_SignLib, TQuarvoSignLibraryBase)
    QUARVO_ITEMS(TYClass_SignLib)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // Old class ID 1607, "Quarvo20-SGNLIB" 2.2.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Another identifier or a newer version raises before anything changes;
    // a file of version 1.x is the legacy library, read with single-byte
    // texts (the setting comes back on every exit) and converted.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // ---- Lookups (by the run-time tables) ----------------------------------------------------
    TYClass_BasicSigns* GetSigns() const { return Signs(); }
    int SignCount() const { return ItemCount(); }
    TYClass_BasicSign* SignAt(int Index) const { return ItemAt(Index); }
    // The first sign of that number, or none.
    TYClass_BasicSign* GetSignByNumber(quint16 Number) const { return ItemByNumber(Number); }
    // Its position; 0 for an unknown number (callers rely on it).
    int GetSignIndexByNumber(quint16 Number) const { return ItemIndexByNumber(Number); }
    // Whether a sign of that number is in the library.
    bool HasSignNumber(quint16 Number) const { return HasItemNumber(Number); }
    // -1 outside the collection.
    int GetSignNumberByIndex(int Index) const { return ItemNumberByIndex(Index); }
    // Empty outside the collection.
    QString GetSignNameByIndex(int Index) const { return ItemNameByIndex(Index); }
    // The first sign of that name, case ignored; -1 when absent.
    int GetSignIndexByName(const QString& Name) const { return ItemIndexByName(Name); }
    // One entry per sign: its name and background colour.
    TYClass_ColorPalette* Colors() const { return FColors.get(); }
    // One entry per distinct background colour, named after its first sign.
    TYClass_ColorPalette* UniqueColors() const { return FUniqueColors.get(); }

    // Rebuilds the number index: a repeated number keeps its first position;
    // with Raise the first repeat raises 1616 with the number.
    void CreateNumberIdxTab(bool Raise) { RebuildNumberIndex(Raise); }
    void CreateColorTab();
    void CreateUniqueColorTab();

    // Compiles an ASCII source (one text per line) into the library, whose
    // signs it replaces. Descriptor, when not empty, becomes the library's
    // name. NumberOffset is added to the number of every sign but a
    // SgnNull one. Errors raise 1616, 1618, 1619, 1620 or 1621 with the line
    // and its number; the library keeps the signs compiled up to there.
    // CurrentLine: the line read last, or the header of the faulty sign.
    void CreateFromASCII(const QStringList& Lines, const QString& Descriptor, qint32& CurrentLine,
                         qint32 NumberOffset);

    // Fills Region (world coordinates divided by SHFactor) with the draw
    // sign: on DC through World, or into ExportGroup (an export group of
    // the DXF export model) when one is given. Failures inside end the
    // drawing and are swallowed.
    void FillWithHatch(TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup, qint32 MaxXWide,
                       qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign, bool WhiteToHollow,
                       const TDrawSign& Sign, const QRegion& Region) const;
    // The same fill of a rectangular region (QRegion(Region)), raising what
    // fails inside: for a caller that ends its whole drawing there (the
    // layer fill) and logs it once. Commands: the caller's cache of this
    // library's sign commands, or null.
    void FillWithHatchRaising(TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup, qint32 MaxXWide,
                              qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign, bool WhiteToHollow,
                              const TDrawSign& Sign, const QRect& Region,
                              TSignFillCommandCache* Commands = nullptr) const;

    // The cell of the draw sign's fill (its first step): the size of the
    // first wall-paper tile among the main components up to the first
    // number the library lacks, else 100 x 100. Commands as above.
    QSize SignCellSize(const TDrawSign& Sign, TSignFillCommandCache* Commands = nullptr) const;

    // The legacy library's names, signs and commands replace this library's.
    void ConvertLegacySignLibrary(const TAllSgn& Legacy);

protected:
    // The number index and the two colour tables.
    void RebuildRuntimeTables() override;

private:
    QuarvoPtr<TYClass_ColorPalette> FColors;
    QuarvoPtr<TYClass_ColorPalette> FUniqueColors;
};

// The text of an ASCII sign or symbol source: UTF-16 (LE or BE) or UTF-8
// by their byte-order marks, else the program's ANSI code page; split into
// lines at CR LF, LF or CR.
QStringList DecodeSignSourceText(const QByteArray& Data);
// The lines of a source file; raises 1686 with the file name when it
// cannot be read.
QStringList ReadSignSourceFile(const QString& FileName);

// For tests: the hook the fill engine calls once per cell (null: none),
// so that a failure inside a fill can be provoked.
void SetSignFillCellHook(void (*Hook)());
