// What a sign library and a symbol library are alike: a persistent library
// of numbered items (the collection of its child 3) with the index of their
// numbers rebuilt after every creation, load and copy, and the look-ups by
// position, number and name. Each library names these operations after its
// items (SignAt, GetSymbolByNumber ...) and hands them to this base; a
// repeated number raises RepeatError. The base has no class information of
// its own: a library's class stays a child of TY_Quarvo.
#pragma once

#include "core/TQuarvoStoredVersions.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/TSObject.h"
#include "graphics/basic/QuarvoLibraryShelf.h"

#include <QString>

template <class TItems, class TItem, quint16 (TItem::*NumberOf)() const, QString (TItem::*NameOf)() const,
          quint16 RepeatError>
class TQuarvoNumberedLibrary : public TY_Quarvo, public IQuarvoStream {
public:
    void InitRuntime() override
    {
        TY_Quarvo::InitRuntime();
        FNumb2Idx.Clear();
    }
    void DoneRuntime() override
    {
        FNumb2Idx.Clear();
        TY_Quarvo::DoneRuntime();
    }
    void AfterCreateOrLoad() override
    {
        TY_Quarvo::AfterCreateOrLoad();
        RebuildRuntimeTables();
    }
    void AssignRuntime(const TY_Quarvo* Source) override
    {
        TY_Quarvo::AssignRuntime(Source);
        RebuildRuntimeTables();
    }

protected:
    // The run-time tables after a change of the items: the number index
    // (a library with more tables adds them).
    virtual void RebuildRuntimeTables() { RebuildNumberIndex(false); }

    // The items are child 3 of both libraries.
    TItems* LibraryItems() const { return QuarvoCast<TItems>(GetChild(3)); }
    int ItemCount() const { return LibraryItems() ? LibraryItems()->Count() : 0; }
    TItem* ItemAt(int Index) const
    {
        return LibraryItems() ? LibraryItems()->template CollectionItemClass<TItem>(Index) : nullptr;
    }
    // The first item of that number, or none.
    TItem* ItemByNumber(quint16 Number) const
    {
        const int i = FNumb2Idx.Find(Number);
        return i < 0 ? nullptr : ItemAt(i);
    }
    // Its position; 0 for an unknown number.
    int ItemIndexByNumber(quint16 Number) const { return FNumb2Idx.IndexOf(Number); }
    bool HasItemNumber(quint16 Number) const { return FNumb2Idx.Contains(Number); }
    // -1 outside the collection.
    int ItemNumberByIndex(int Index) const
    {
        const TItem* item = ItemAt(Index);
        return item ? int((item->*NumberOf)()) : -1;
    }
    // Empty outside the collection.
    QString ItemNameByIndex(int Index) const
    {
        const TItem* item = ItemAt(Index);
        return item ? (item->*NameOf)() : QString();
    }
    // The first item of that name, case ignored; -1 when absent.
    int ItemIndexByName(const QString& Name) const
    {
        return QuarvoIndexByName(
            ItemCount(), [this](int i) { return (ItemAt(i)->*NameOf)(); }, Name);
    }
    // The load of a library file: another identifier (GetStmIdf) or a newer
    // version raises before anything changes; a file of version 1.x holds
    // the older library TOlder, read with single-byte texts (the setting
    // comes back on every exit) and converted by ConvertOlder into a new
    // library that replaces this one's contents; then the tables.
    template <class TLib, class TOlder>
    void LoadLibraryStream(TQuarvoStream& S, void (TLib::*ConvertOlder)(const TOlder&))
    {
        qint16 oldID = 0;
        TSTMIdf idf;
        GetStmIdf(oldID, idf);
        LoadQuarvoStoredVersions(
            S, idf,
            {{.UpToHi = 1, .Read = qsr_OlderTree, .Encoding = sse_SystemAnsi, .OlderClass = &TOlder::SClass}},
            {.LoadOwnItems = [&] { TY_Quarvo::LoadQuarvoClassFromStream(S); },
             .ConvertOlder =
                 [this, ConvertOlder](const TSObject& Older) {
                     QuarvoPtr<TLib> converted = CreateRoot<TLib>();
                     (converted.get()->*ConvertOlder)(static_cast<const TOlder&>(Older));
                     AssignClass(converted.get());
                 }});
        RebuildRuntimeTables();
    }
    // A repeated number keeps its first position; with Raise the first
    // repeat raises RepeatError with the number.
    void RebuildNumberIndex(bool Raise)
    {
        FNumb2Idx.Rebuild(
            ItemCount(), [this](int i) { return (ItemAt(i)->*NumberOf)(); }, Raise ? RepeatError : 0);
    }

private:
    TQuarvoNumberIndex FNumb2Idx;
};
