// The symbol library: a named set of point symbols (site-plan locations,
// symbol logs, chart series, legends) stored as a ".SYM" object stream and
// compiled from its ASCII source ".SYA". Each symbol is drawn in a square of
// 0..100 scaled onto its target. A number index is rebuilt after every
// load, copy and compile. Older ".SYM" files (first version byte below 2)
// are read by the legacy reader and converted.
#pragma once

#include "graphics/basic/TQuarvoNumberedLibrary.h"
#include "graphics/basic/TYClass_BasicSign.h"

#include <QHash>
#include <QStringList>

class TAllSym;

// Descriptor: the library's name (the file name without folder and
// extension), the registry's key; DisplayName "QUARVO-SYMTAB" once compiled
// from ASCII; Symbols in file order.
#define TYClass_SymbolLib_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(CHILD, 3, TYClass_BasicSymbols, Symbols, "Symbols")

using TQuarvoSymbolLibraryBase =
    TQuarvoNumberedLibrary<TYClass_BasicSymbols, TYClass_BasicSymbol, &TYClass_BasicSymbol::SymbolNumber,
                           &TYClass_BasicSymbol::SymbolName, 1615>;

class TYClass_SymbolLib : public TQuarvoSymbolLibraryBase {
    QUARVO_CLASS(TYClass_SymbolLib, TQuarvoSymbolLibraryBase)
    QUARVO_ITEMS(TYClass_SymbolLib)
    void InitProperties() override;

    // Old class ID 1605, "Quarvo20-SYMLIB" 2.2.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Another identifier or a newer version raises before anything changes;
    // a file of version 1.x is the legacy library, read with single-byte
    // texts (the setting comes back on every exit) and converted.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // ---- Lookups (by the number index) --------------------------------------------------------
    TYClass_BasicSymbols* GetSymbols() const { return Symbols(); }
    int SymbolCount() const { return ItemCount(); }
    TYClass_BasicSymbol* SymbolAt(int Index) const { return ItemAt(Index); }
    // The first symbol of that number, or none.
    TYClass_BasicSymbol* GetSymbolByNumber(quint16 Number) const { return ItemByNumber(Number); }
    // Its position; 0 for an unknown number (the drawing then takes the
    // library's first symbol).
    int GetSymbolIndexByNumber(quint16 Number) const { return ItemIndexByNumber(Number); }
    bool HasSymbolNumber(quint16 Number) const { return HasItemNumber(Number); }
    // -1 outside the collection.
    int GetSymbolNumberByIndex(int Index) const { return ItemNumberByIndex(Index); }
    // Empty outside the collection.
    QString GetSymbolNameByIndex(int Index) const { return ItemNameByIndex(Index); }
    // The first symbol of that name, case ignored; -1 when absent.
    int GetSymbolIndexByName(const QString& Name) const { return ItemIndexByName(Name); }

    // Rebuilds the number index: a repeated number keeps its first position;
    // with Raise the first repeat raises 1615 with the number.
    void CreateNumberIdxTab(bool Raise) { RebuildNumberIndex(Raise); }

    // Compiles an ASCII source (one text per line) into the library, whose
    // symbols it replaces. Descriptor, when not empty, becomes the library's
    // name (else the library keeps its own). Errors raise
    // 1615, 1618, 1620 or 1621 with the line and its number; the library
    // keeps the symbols compiled up to there. CurrentLine: the line read
    // last, or for a symbol without commands the line after its header.
    void CreateFromASCII(const QStringList& Lines, const QString& Descriptor, qint32& CurrentLine);

    // Writes every symbol as clear-text CGM into TargetFolder (made when
    // missing; 2759 when it cannot be), one file
    // "<Descriptor>_<number, 5 digits>.cgm" each, under the progress
    // window, which stops also on failure. A file that cannot be written
    // raises 1709 with its name.
    void CreateCGM(const QString& TargetFolder) const;
    // The file name of one symbol's CGM.
    QString CGMFileName(quint16 Number) const;

    // The legacy library's names, symbols and commands replace this library's.
    void ConvertLegacySymbolLibrary(const TAllSym& Legacy);
};
