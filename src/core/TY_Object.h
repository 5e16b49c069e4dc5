// TY_Object, the root of every stored item (property values and persistent
// objects alike), and the ownership helpers of the object model.
#pragma once

#include <QtGlobal>
#include <memory>

class TSReader;
class TSWriter;

// The plain root of objects that are freed by their owner: persistent items
// and the run-time objects kept in the object collections. Its destructor is
// protected; objects are freed with Free, which runs the release hooks of the
// object's own class first (C++ does not dispatch virtual calls to the derived
// class from a destructor).
class TObject {
public:
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    static void Free(TObject* item) noexcept
    {
        if (!item) return;
        item->BeforeDestruction();
        delete item;
    }

protected:
    TObject() = default;
    virtual ~TObject() = default;
    // Runs before destruction while the object is still of its own class.
    virtual void BeforeDestruction() noexcept {}
};

struct QuarvoDeleter {
    void operator()(TObject* item) const noexcept { TObject::Free(item); }
};
// The owning pointer of everything derived from TObject.
template <class T>
using QuarvoPtr = std::unique_ptr<T, QuarvoDeleter>;

// First byte of an item's record in the object stream: 1 for a persistent
// object, the property tag (2..12, 14) for a value.
enum TPropTag : quint8 {
    ptObject = 1,
    ptString = 2,
    ptByte = 3,
    ptInt16 = 4,
    ptInt32 = 5,
    ptWord16 = 6,
    ptWord32 = 7,
    ptReal = 8,
    ptDateTime = 9,
    ptStream = 10,
    ptMemo = 11,
    ptTime = 12,
    ptUInt64 = 14,
};

class TY_Object : public TObject {
public:
    // Property ident, or the ident under which a parent declared a child
    // object (0 for collection items).
    quint8 Ident = 0;

    // The record tag: ptObject for TY_Quarvo and its descendants.
    TPropTag Tag() const { return FTag; }
    bool IsQuarvo() const { return FTag == ptObject; }
    bool IsProperty() const { return FTag != ptObject; }

    virtual void TYStore(TSWriter& Writer) = 0;
    virtual void TYLoad(TSReader& Reader) = 0;

    // True while some list holds this item without owning it (a collector, a
    // selection); those lists drop the item when it is freed.
    bool IsBorrowed() const { return FBorrowed; }

protected:
    explicit TY_Object(TPropTag tag) : FTag(tag) {}
    ~TY_Object() override
    {
        if (FBorrowed) ForgetBorrowedItem(this);
    }

private:
    friend class TY_Quarvo;
    // Takes the freed item out of every list that borrowed it (TY_Quarvo.cpp).
    static void ForgetBorrowedItem(TY_Object* Item) noexcept;

    TPropTag FTag;
    // Fits beside the ident and the tag: borrowing costs nothing per item.
    bool FBorrowed = false;
    // TY_Quarvo::CreationNumber; fits beside them too.
    quint32 FCreationNumber = 0;
};
