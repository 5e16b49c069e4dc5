/*
 * Keeps the symbol libraries by name on a shelf that does the loading, storing and searching, and
 * answers lookups through it. The constructor fills the shelf with four libraries made in code, so
 * these are there before any file is read. Each lookup first finds the library and then asks it,
 * or returns a fallback when it is not loaded. One instance serves the whole program; it is
 * installed only after its default library has loaded.
 */
#include "graphics/basic/TSGN_SymReg.h"

#include "core/TY_Resources.h"
#include "graphics/basic/TYClass_SymbolLib.h"

namespace {

// Owns the program's registry; QuarvoSymReg hands out the bare pointer, which is invalid after
// FreeQuarvoSymReg or a new CreateQuarvoSymReg.
std::unique_ptr<TSGN_SymReg> GSymReg;

const QString kSymbolFileExtension = QStringLiteral(".SYM");

// A library drawn in code: symbols without commands, numbered From..To
// (Skip left out), each named by its number.
QuarvoPtr<TYClass_SymbolLib> BuiltInSymbolLib(const char* Name, int From, int To, int Skip = -1)
{
    QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    lib->SetDescriptor(QString::fromLatin1(Name));
    lib->SetDisplayName(QString::fromLatin1(Name));
    for (int n = From; n <= To; ++n) {
        // The default Skip of -1 matches no number from 0 upwards. For 1..44 without 42 there are
        // 43 symbols, and from the gap on position and number drift apart: number 43 is at
        // position 41.
        if (n == Skip) continue;
        auto* s = lib->Symbols()->AddClassToCollection<TYClass_BasicSymbol>();
        s->SetSymbolNumber(quint16(n));
        s->SetSymbolName(QString::number(n));
    }
    // The number table is built after the last symbol has been added and numbered, so that it
    // covers all of them.
    lib->CreateNumberIdxTab(false);
    return lib;
}

}  // namespace

TSGN_SymReg::TSGN_SymReg(const QString& SyslibFolder) : FSyslibFolder(SyslibFolder)
{
    QuarvoPtr<TYClass_SymbolLib> empty = BuiltInSymbolLib(kBuiltInSymbolTable, 0, 0);
    // The range 0..0 gives exactly one symbol, so position 0 exists. Its name "0" is replaced by a
    // resource text.
    empty->SymbolAt(0)->SetSymbolName(GetResString(1617));
    FLoaded.Add(std::move(empty));
    FLoaded.Add(BuiltInSymbolLib(kConsistencySymbolTable, 1, 44, 42));
    FLoaded.Add(BuiltInSymbolLib(kSampleTypesSymbolTable, 0, 21));
    FLoaded.Add(BuiltInSymbolLib(kGroundwaterSymbolTable, 0, 21));
}

TSGN_SymReg::~TSGN_SymReg() = default;

void TSGN_SymReg::ReadSymbList()
{
    // The assignment drops the old list before the built-in names are appended, so repeated calls
    // do not add them twice. kBuiltInSymbolTable is loaded but not listed.
    FSYM_List = ReadQuarvoLibraryNames(FSyslibFolder, kSymbolFileExtension);
    FSYM_List << QString::fromLatin1(kConsistencySymbolTable) << QString::fromLatin1(kSampleTypesSymbolTable)
              << QString::fromLatin1(kGroundwaterSymbolTable);
}

void TSGN_SymReg::LoadSymbolLib(const QString& Name, bool IgnoreErrors)
{
    FLoaded.Load(FSyslibFolder, Name, kSymbolFileExtension, IgnoreErrors);
}

void TSGN_SymReg::UnLoadSymbolLib(const QString& Name)
{
    FLoaded.Unload(Name);
}

void TSGN_SymReg::StoreSymbolLib(const QString& Name, const QString& FileName)
{
    FLoaded.Store(Name, FileName);
}

void TSGN_SymReg::RefreshSymbolLib(const QString& Name, QuarvoPtr<TYClass_SymbolLib> Lib)
{
    FLoaded.Refresh(Name, std::move(Lib));
}

TYClass_SymbolLib* TSGN_SymReg::FindSymbolLib(const QString& Name) const
{
    return FLoaded.Find(Name);
}

// ---- Lookups -------------------------------------------------------------------------------------

int TSGN_SymReg::GetSymbolCount(const QString& Lib) const
{
    const TYClass_SymbolLib* l = FindSymbolLib(Lib);
    return l ? l->SymbolCount() : 0;
}

QString TSGN_SymReg::GetSymbolName(const QString& Lib, int Index) const
{
    const TYClass_SymbolLib* l = FindSymbolLib(Lib);
    return l ? l->GetSymbolNameByIndex(Index) : QString();
}

int TSGN_SymReg::GetSymbolIndexByName(const QString& Lib, const QString& Name) const
{
    const TYClass_SymbolLib* l = FindSymbolLib(Lib);
    return l ? l->GetSymbolIndexByName(Name) : -1;
}

int TSGN_SymReg::GetSymbolIndexByNumber(const QString& Lib, quint16 Number) const
{
    const TYClass_SymbolLib* l = FindSymbolLib(Lib);
    return l ? l->GetSymbolIndexByNumber(Number) : -1;
}

int TSGN_SymReg::GetSymbolNumberByIndex(const QString& Lib, int Index) const
{
    const TYClass_SymbolLib* l = FindSymbolLib(Lib);
    return l ? l->GetSymbolNumberByIndex(Index) : -1;
}

// ---- The program's registry ----------------------------------------------------------------------

TSGN_SymReg* QuarvoSymReg()
{
    return GSymReg.get();
}

void CreateQuarvoSymReg(const QString& SyslibFolder)
{
    FreeQuarvoSymReg();
    // The new registry stays local until the default library is loaded. If that raises, it is
    // destroyed here and QuarvoSymReg stays null, as the old one is already gone.
    auto reg = std::make_unique<TSGN_SymReg>(SyslibFolder);
    reg->ReadSymbList();
    reg->LoadSymbolLib(QString::fromLatin1(kQuarvoDefaultSymbolTable), false);
    GSymReg = std::move(reg);
}

void FreeQuarvoSymReg()
{
    GSymReg.reset();
}
