// What the sign and the symbol libraries and their registries share: the
// number index of a library's items, the library files of the system
// library folder (plain names shorter than 9 characters, found whatever
// their case) and the shelf of loaded libraries, found by their Descriptor
// with case ignored, loaded once, replaced and stored by name.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_Quarvo.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>
#include <vector>

// The position of the first item of each number in a library.
class TQuarvoNumberIndex {
public:
    void Clear() { FIdx.clear(); }
    // NumberAt(i): the number of item i. With RaiseMessage (not 0) the first
    // repeated number raises that message with the number; else the first
    // position of a number wins.
    template <class TNumberAt>
    void Rebuild(int Count, TNumberAt NumberAt, quint16 RaiseMessage)
    {
        FIdx.clear();
        for (int i = 0; i < Count; ++i) {
            const quint16 n = NumberAt(i);
            if (FIdx.contains(n)) {
                if (RaiseMessage != 0) throw EQuarvoError::CreateResFmt(RaiseMessage, {qint32(n)});
                continue;
            }
            FIdx.insert(n, i);
        }
    }
    bool Contains(quint16 Number) const { return FIdx.contains(Number); }
    // The position; 0 for a number not in the library.
    int IndexOf(quint16 Number) const { return FIdx.value(Number, 0); }
    // The position; -1 for a number not in the library.
    int Find(quint16 Number) const { return FIdx.value(Number, -1); }

private:
    QHash<quint16, int> FIdx;
};

// The first position whose name (NameAt(i)) is Name, case ignored; -1 when none is.
template <class TNameAt>
int QuarvoIndexByName(int Count, TNameAt NameAt, const QString& Name)
{
    for (int i = 0; i < Count; ++i)
        if (NameAt(i).compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// "<Name><Extension>" in Folder, in whatever case the folder holds it. A
// name with a folder or a wildcard in it names no library (3692), so that a
// document cannot make a registry read outside the folder.
QString QuarvoLibraryFileName(const QString& Folder, const QString& Name, const QString& Extension);
// The names (without folder and extension) of the files "*<Extension>" of
// Folder that are not empty and shorter than 9 characters, once each,
// sorted with case ignored.
QStringList ReadQuarvoLibraryNames(const QString& Folder, const QString& Extension);

// Counts every change of any shelf (a library added, loaded, unloaded or
// replaced, a shelf destroyed): what a drawing keeps of a library it found
// (its address, its items read into plain data) holds while the count stays.
quint64 QuarvoLibraryShelfChanges();
void NoteQuarvoLibraryShelfChange();

template <class TLib>
class TQuarvoLibraryShelf {
public:
    TQuarvoLibraryShelf() = default;
    TQuarvoLibraryShelf(const TQuarvoLibraryShelf&) = delete;
    TQuarvoLibraryShelf& operator=(const TQuarvoLibraryShelf&) = delete;
    ~TQuarvoLibraryShelf() { NoteQuarvoLibraryShelfChange(); }

    int Count() const { return int(FLoaded.size()); }

    TLib* Find(const QString& Name) const
    {
        for (const auto& lib : FLoaded)
            if (lib->Descriptor().compare(Name, Qt::CaseInsensitive) == 0) return lib.get();
        return nullptr;
    }

    void Add(QuarvoPtr<TLib> Lib)
    {
        FLoaded.push_back(std::move(Lib));
        NoteQuarvoLibraryShelfChange();
    }

    // Loads "<Name><Extension>" of Folder unless the name is empty or a
    // library of that name is loaded; the library takes the name. A failure
    // leaves the shelf as it was and raises with 1614 added, or ends
    // silently with IgnoreErrors.
    void Load(const QString& Folder, const QString& Name, const QString& Extension, bool IgnoreErrors)
    {
        if (Name.isEmpty() || Find(Name)) return;
        try {
            QuarvoPtr<TLib> lib = TY_Quarvo::CreateRoot<TLib>();
            lib->LoadQuarvoClassFromFile(QuarvoLibraryFileName(Folder, Name, Extension), true);
            lib->SetDescriptor(Name);
            FLoaded.push_back(std::move(lib));
            NoteQuarvoLibraryShelfChange();
        } catch (...) {
            if (IgnoreErrors) return;
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1614, {Name}, EC_DataStructureError, -1);
        }
    }

    void Unload(const QString& Name)
    {
        const TLib* lib = Find(Name);
        if (!lib) return;
        std::erase_if(FLoaded, [lib](const QuarvoPtr<TLib>& p) { return p.get() == lib; });
        NoteQuarvoLibraryShelfChange();
    }

    // Saves the loaded library as an object-stream file (nothing when not loaded).
    void Store(const QString& Name, const QString& FileName)
    {
        if (TLib* lib = Find(Name)) lib->SaveQuarvoClassToFile(FileName);
    }

    // Replaces the library of that name by Lib, which takes the name.
    void Refresh(const QString& Name, QuarvoPtr<TLib> Lib)
    {
        Unload(Name);
        if (!Lib) return;
        Lib->SetDescriptor(Name);
        FLoaded.push_back(std::move(Lib));
        NoteQuarvoLibraryShelfChange();
    }

private:
    std::vector<QuarvoPtr<TLib>> FLoaded;
};
