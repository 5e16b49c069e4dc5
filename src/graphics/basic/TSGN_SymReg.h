// The registry of the symbol libraries: which libraries the system library
// folder holds, the loaded ones (found by name at every drawing), four
// built-in libraries whose symbols are drawn in code ("$TSISYTB" with the
// empty symbol, "$Consistency", "$Sampletypes", "$Groundwater"), and every
// lookup by library name and symbol number or position with its fallback
// for a library that is not loaded. Lookups never raise.
#pragma once

#include "graphics/basic/QuarvoLibraryShelf.h"

#include <QStringList>

#include <memory>

class TYClass_SymbolLib;

inline constexpr const char* kBuiltInSymbolTable = "$TSISYTB";
inline constexpr const char* kConsistencySymbolTable = "$Consistency";
inline constexpr const char* kSampleTypesSymbolTable = "$Sampletypes";
inline constexpr const char* kGroundwaterSymbolTable = "$Groundwater";
inline constexpr const char* kQuarvoDefaultSymbolTable = "QUARDEF";

class TSGN_SymReg {
public:
    // SyslibFolder: where the ".SYM" files are. The four built-in libraries
    // are made here, never read from disk.
    explicit TSGN_SymReg(const QString& SyslibFolder);
    ~TSGN_SymReg();
    TSGN_SymReg(const TSGN_SymReg&) = delete;
    TSGN_SymReg& operator=(const TSGN_SymReg&) = delete;

    QString SyslibFolder() const { return FSyslibFolder; }
    // What a picker offers: the library files, then the three built-ins drawn in code.
    const QStringList& SYM_List() const { return FSYM_List; }
    int LoadedCount() const { return FLoaded.Count(); }

    // ---- Library management -----------------------------------------------------------------------
    // Refills SYM_List: the names shorter than 9 characters of "*.SYM",
    // sorted, then "$Consistency", "$Sampletypes", "$Groundwater".
    void ReadSymbList();
    // Loads "<Name>.SYM" unless the name is empty or a library of that name
    // (case ignored) is loaded; the library takes the name. A failure leaves
    // the registry as it was and raises with 1614 added, or ends silently
    // with IgnoreErrors.
    void LoadSymbolLib(const QString& Name, bool IgnoreErrors);
    void UnLoadSymbolLib(const QString& Name);
    // Saves the loaded library as an object-stream file (nothing when not loaded).
    void StoreSymbolLib(const QString& Name, const QString& FileName);
    // Replaces the library of that name by Lib, which takes the name.
    void RefreshSymbolLib(const QString& Name, QuarvoPtr<TYClass_SymbolLib> Lib);
    TYClass_SymbolLib* FindSymbolLib(const QString& Name) const;

    // ---- Lookups: the fallback is for a library that is not loaded ----------------------------------
    int GetSymbolCount(const QString& Lib) const;                             // 0
    QString GetSymbolName(const QString& Lib, int Index) const;               // empty
    int GetSymbolIndexByName(const QString& Lib, const QString& Name) const;  // -1
    // 0 for a number the loaded library lacks.
    int GetSymbolIndexByNumber(const QString& Lib, quint16 Number) const;  // -1
    int GetSymbolNumberByIndex(const QString& Lib, int Index) const;       // -1

private:
    QString FSyslibFolder;
    QStringList FSYM_List;
    TQuarvoLibraryShelf<TYClass_SymbolLib> FLoaded;
};

// The registry of the program, or null.
TSGN_SymReg* QuarvoSymReg();
// The start-up step: a new registry on the folder, ReadSymbList,
// LoadSymbolLib("QUARDEF") raising. The registry before it is freed first.
void CreateQuarvoSymReg(const QString& SyslibFolder);
void FreeQuarvoSymReg();
