// The stored items of a persistent class, declared once. A class lists its
// items in one macro before its body; from that list come its layout (the
// InitProperty, InitQuarvoClass and collection lines of InitProperties, in
// list order), its JSON attribute rows and its typed accessors. The list is
// one macro named after the class, each line continued with a backslash:
//
//   #define TYClass_CodeScanConfig_ITEMS(X)
//       X(VALUE, 1, TY_PropertyByte, Boolean, NewRecord, SetNewRecord, "NewRecord")
//       X(ENUM, 2, TY_PropertyByte, TCalcFormulaAction, Action, SetAction, "Action")
//       X(CHILD, 5, TYClass_CalcFormulas, Formulas, "Formulas")
//
//   class TYClass_CodeScanConfig : public TY_Quarvo {
//       QUARVO_CLASS(TYClass_CodeScanConfig, TY_Quarvo)
//       QUARVO_ITEMS(TYClass_CodeScanConfig)
//       void InitProperties() override;
//   };
//
//   // in the source, beside QUARVO_CLASS_IMPL:
//   QUARVO_ITEMS_IMPL(TYClass_CodeScanConfig)
//   void TYClass_CodeScanConfig::InitProperties()
//   {
//       inherited::InitProperties();
//       // Defaults apply only to values that were not loaded.
//       if (InitItems(QItems).Created(1)) SetNewRecord(true);
//   }
//
// The item kinds, each with its ident first (collections have none):
//   X(VALUE, Ident, ValueClass, Kind, Getter, Setter, "Names")
//       Kind is the accessor family of TY_Quarvo (String, PathString, Byte,
//       Boolean, Word16, Word32, UInt64, Int16, Int32, Int64, Real, TDateTime,
//       TTime): the getter returns GetPV<Kind>(Ident).
//   X(ENUM, Ident, ValueClass, EnumType, Getter, Setter, "Names")
//       an enumeration kept in a byte value.
//   X(STREAM, Ident, ValueClass, Getter, Setter, "Names")
//       a stream value: the getter gives the stream or null.
//   X(STORED, Ident, ValueClass, "Names")
//       a value without accessors (read through the ident by a table).
//   X(CHILD, Ident, ChildClass, Getter, "Names")
//   X(CHILD_AT, Ident, ChildClass, SortID, Getter, "Names")
//       a child object, always present; CHILD_AT gives it a tree position.
//   X(CHILD_IF_STORED, Ident, ChildClass, Getter, "Names")
//       a child made only when the loaded data holds one (null otherwise).
//   X(CHILD_NEW_OR_STORED, Ident, ChildClass, Getter, "Names")
//       a child of every new object; a loaded object has it only when stored.
//   X(ANY_CHILD, Ident, Getter, "Names")
//       a child of the class that was stored (a plain TY_Quarvo when new).
//   X(COLLECTION, ItemClass, "Names")
//       the collection items (ident 0) of that class (TY_Quarvo: any class).
//   X(VALUES, ValueClass, "Names")
//       the collection items as plain values of that class.
// "Names" are the JSON names of the item (comma-separated: all are read,
// the last is written); "" gives the item no JSON attribute row, and then the
// JSON form does not carry it. A class lists only its own items: those of its
// ancestors come from their lists (its InitProperties calls inherited first).
#pragma once

#include "core/TY_ClassInfo.h"
#include "core/TY_Object.h"
#include "core/TY_Variant.h"

#include <QString>
#include <initializer_list>
#include <vector>

class TQuarvoAttributeTable;
class TQuarvoStream;
class TY_Quarvo;

enum class TQuarvoItemKind : quint8 {
    Value,             // VALUE, ENUM, STREAM, STORED
    Child,             // CHILD, CHILD_AT
    ChildIfStored,     // CHILD_IF_STORED
    ChildNewOrStored,  // CHILD_NEW_OR_STORED
    AnyChild,          // ANY_CHILD
    Collection,        // COLLECTION
    ValueCollection,   // VALUES
};

// One line of an item list.
struct TQuarvoItemDecl {
    TQuarvoItemKind Kind;
    quint8 Ident;
    TPropTag PropertyClass;     // values and value collections; ptObject otherwise
    const TY_ClassInfo* Class;  // children and collections; null otherwise
    qint32 SortID;              // -1: none
    const char* ClassName;      // the value class or child class, as the JSON rows name it
    const char* Names;          // the JSON names; "" for none
    const char* Getter;         // the accessor's name; "" for none
    // The typed accessors, for the check that they use the declared ident
    // (null where the kind has none).
    TY_Variant (*GetTyped)(const TY_Quarvo&) = nullptr;
    void (*SetTyped)(TY_Quarvo&, const TY_Variant&) = nullptr;
    TY_Quarvo* (*GetChildTyped)(const TY_Quarvo&) = nullptr;

    bool IsValue() const { return Kind == TQuarvoItemKind::Value; }
    bool IsChild() const
    {
        return Kind == TQuarvoItemKind::Child || Kind == TQuarvoItemKind::ChildIfStored ||
               Kind == TQuarvoItemKind::ChildNewOrStored || Kind == TQuarvoItemKind::AnyChild;
    }
    bool HasJSONRow() const { return Names && *Names; }
};

// The item list of one class; it registers itself (and the JSON attribute
// rows made from it) for the class while it exists.
class TQuarvoItemList {
public:
    TQuarvoItemList(const TY_ClassInfo& Class, std::initializer_list<TQuarvoItemDecl> Items);
    ~TQuarvoItemList();
    TQuarvoItemList(const TQuarvoItemList&) = delete;
    TQuarvoItemList& operator=(const TQuarvoItemList&) = delete;

    const TY_ClassInfo& Class;
    const std::vector<TQuarvoItemDecl> Items;

    // The item class of the list's collection line; null without one. A
    // class's GetCollectionClassInfo names its item class through it.
    const TY_ClassInfo* CollectionClass() const;
    // The value class of the list's value collection line; ptNone without one.
    TPropTag ValueCollectionClass() const;

private:
    TQuarvoAttributeTable* FAttributes = nullptr;  // owned; null without JSON names
};

// The item list a class declares itself, or null.
const TQuarvoItemList* QuarvoClassItemList(const TY_ClassInfo& Class);

// Which items a layout made new (true) rather than adopted from loaded data.
class TQuarvoItemsCreated {
public:
    bool Created(quint8 Ident) const { return FBits[Ident >> 6] & (quint64(1) << (Ident & 63)); }
    void Set(quint8 Ident) { FBits[Ident >> 6] |= quint64(1) << (Ident & 63); }

private:
    quint64 FBits[4] = {0, 0, 0, 0};
};

// ---- Conversions of the generated accessors' check thunks ---------------------------------

namespace QuarvoItemDetail {
inline TY_Variant ToVariant(bool v)
{
    return TY_Variant(v);
}
inline TY_Variant ToVariant(quint8 v)
{
    return TY_Variant::Byte(v);
}
inline TY_Variant ToVariant(qint16 v)
{
    return TY_Variant::Int16(v);
}
inline TY_Variant ToVariant(quint16 v)
{
    return TY_Variant::Word16(v);
}
inline TY_Variant ToVariant(qint32 v)
{
    return TY_Variant::Int32(v);
}
inline TY_Variant ToVariant(quint32 v)
{
    return TY_Variant::Word32(v);
}
inline TY_Variant ToVariant(qint64 v)
{
    return TY_Variant::Int64(v);
}
inline TY_Variant ToVariant(quint64 v)
{
    return TY_Variant::UInt64(v);
}
inline TY_Variant ToVariant(double v)
{
    return TY_Variant::Double(v);
}
inline TY_Variant ToVariant(const QString& v)
{
    return TY_Variant(v);
}

// The accessor types of each family: value type and setter argument type.
using T_String = QString;
using T_PathString = QString;
using T_Byte = quint8;
using T_Boolean = bool;
using T_Word16 = quint16;
using T_Word32 = quint32;
using T_UInt64 = quint64;
using T_Int16 = qint16;
using T_Int32 = qint32;
using T_Int64 = qint64;
using T_Real = double;
using T_TDateTime = double;
using T_TTime = double;
using A_String = const QString&;
using A_PathString = const QString&;
using A_Byte = quint8;
using A_Boolean = bool;
using A_Word16 = quint16;
using A_Word32 = quint32;
using A_UInt64 = quint64;
using A_Int16 = qint16;
using A_Int32 = qint32;
using A_Int64 = qint64;
using A_Real = double;
using A_TDateTime = double;
using A_TTime = double;

// (Q is TY_Quarvo, a parameter only because that class is not complete here.)
template <class T, class Q>
T* ChildAs(Q* Child)
{
    return Child && Child->IsClassType(T::QClass) ? static_cast<T*>(Child) : nullptr;
}

inline QString From_String(const TY_Variant& v)
{
    return v.ToString();
}
inline QString From_PathString(const TY_Variant& v)
{
    return v.ToString();
}
inline quint8 From_Byte(const TY_Variant& v)
{
    return quint8(v.ToInt64());
}
inline bool From_Boolean(const TY_Variant& v)
{
    return v.ToInt64() != 0;
}
inline quint16 From_Word16(const TY_Variant& v)
{
    return quint16(v.ToInt64());
}
inline quint32 From_Word32(const TY_Variant& v)
{
    return quint32(v.ToInt64());
}
inline quint64 From_UInt64(const TY_Variant& v)
{
    return v.ToUInt64();
}
inline qint16 From_Int16(const TY_Variant& v)
{
    return qint16(v.ToInt64());
}
inline qint32 From_Int32(const TY_Variant& v)
{
    return qint32(v.ToInt64());
}
inline qint64 From_Int64(const TY_Variant& v)
{
    return v.ToInt64();
}
inline double From_Real(const TY_Variant& v)
{
    return v.ToDouble();
}
inline double From_TDateTime(const TY_Variant& v)
{
    return v.ToDouble();
}
inline double From_TTime(const TY_Variant& v)
{
    return v.ToDouble();
}
}  // namespace QuarvoItemDetail

// ---- In the class body: the accessors --------------------------------------------------------

// QIdent names the idents of the items by their getters
// (GetItemOption(QIdent::Options, Bit)); the stored values stay the numbers.
#define QUARVO_ITEMS(ClassName)                                                                              \
public:                                                                                                      \
    using QItemsClass = ClassName;                                                                           \
    static const TQuarvoItemList QItems;                                                                     \
    struct QIdent {                                                                                          \
        enum : quint8 { ClassName##_ITEMS(QUARVO_ITEM_IDENT_) };                                             \
    };                                                                                                       \
    ClassName##_ITEMS(QUARVO_ITEM_DECLARE_)

#define QUARVO_ITEM_IDENT_(Kind, ...) QUARVO_ITEM_IDENT_##Kind(__VA_ARGS__)
#define QUARVO_ITEM_IDENT_VALUE(Ident, ValueClass, Kind, Getter, Setter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_ENUM(Ident, ValueClass, EnumType, Getter, Setter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_STREAM(Ident, ValueClass, Getter, Setter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_STORED(Ident, ValueClass, Names)
#define QUARVO_ITEM_IDENT_CHILD(Ident, ChildClass, Getter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_CHILD_AT(Ident, ChildClass, SortID, Getter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_CHILD_IF_STORED(Ident, ChildClass, Getter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_CHILD_NEW_OR_STORED(Ident, ChildClass, Getter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_ANY_CHILD(Ident, Getter, Names) Getter = Ident,
#define QUARVO_ITEM_IDENT_COLLECTION(ItemClass, Names)
#define QUARVO_ITEM_IDENT_VALUES(ValueClass, Names)

#define QUARVO_ITEM_DECLARE_(Kind, ...) QUARVO_ITEM_DECLARE_##Kind(__VA_ARGS__)
#define QUARVO_ITEM_DECLARE_VALUE(Ident, ValueClass, Kind, Getter, Setter, Names)                            \
    QuarvoItemDetail::T_##Kind Getter() const                                                                \
    {                                                                                                        \
        return GetPV##Kind(Ident);                                                                           \
    }                                                                                                        \
    void Setter(QuarvoItemDetail::A_##Kind Value)                                                            \
    {                                                                                                        \
        SetPV##Kind(Ident, Value);                                                                           \
    }
#define QUARVO_ITEM_DECLARE_ENUM(Ident, ValueClass, EnumType, Getter, Setter, Names)                         \
    EnumType Getter() const                                                                                  \
    {                                                                                                        \
        return EnumType(GetPVByte(Ident));                                                                   \
    }                                                                                                        \
    void Setter(EnumType Value)                                                                              \
    {                                                                                                        \
        SetPVByte(Ident, quint8(Value));                                                                     \
    }
#define QUARVO_ITEM_DECLARE_STREAM(Ident, ValueClass, Getter, Setter, Names)                                 \
    TQuarvoStream* Getter() const                                                                            \
    {                                                                                                        \
        return GetStreamProperty(Ident);                                                                     \
    }                                                                                                        \
    void Setter(std::unique_ptr<TQuarvoStream> Stream)                                                       \
    {                                                                                                        \
        SetStreamProperty(Ident, std::move(Stream));                                                         \
    }
#define QUARVO_ITEM_DECLARE_STORED(Ident, ValueClass, Names)
// A child accessor is a template only so that the header needs no more than
// a declaration of the child class: the cast is made where it is called. A
// child that SetObject replaced by one of another class reads as null.
#define QUARVO_ITEM_DECLARE_CHILD_(Ident, ChildClass, Getter)                                                \
    template <class T = ChildClass>                                                                          \
    T* Getter() const                                                                                        \
    {                                                                                                        \
        return QuarvoItemDetail::ChildAs<T>(GetChild(Ident));                                                \
    }
#define QUARVO_ITEM_DECLARE_CHILD(Ident, ChildClass, Getter, Names)                                          \
    QUARVO_ITEM_DECLARE_CHILD_(Ident, ChildClass, Getter)
#define QUARVO_ITEM_DECLARE_CHILD_AT(Ident, ChildClass, SortID, Getter, Names)                               \
    QUARVO_ITEM_DECLARE_CHILD_(Ident, ChildClass, Getter)
#define QUARVO_ITEM_DECLARE_CHILD_IF_STORED(Ident, ChildClass, Getter, Names)                                \
    QUARVO_ITEM_DECLARE_CHILD_(Ident, ChildClass, Getter)
#define QUARVO_ITEM_DECLARE_CHILD_NEW_OR_STORED(Ident, ChildClass, Getter, Names)                            \
    QUARVO_ITEM_DECLARE_CHILD_(Ident, ChildClass, Getter)
#define QUARVO_ITEM_DECLARE_ANY_CHILD(Ident, Getter, Names)                                                  \
    TY_Quarvo* Getter() const                                                                                \
    {                                                                                                        \
        return GetChild(Ident);                                                                              \
    }
#define QUARVO_ITEM_DECLARE_COLLECTION(ItemClass, Names)
#define QUARVO_ITEM_DECLARE_VALUES(ValueClass, Names)

// ---- In the source: the item list ---------------------------------------------------------------
// The source includes the headers of the child classes (the check of the
// child accessors casts to them).

#define QUARVO_ITEMS_IMPL(ClassName)                                                                         \
    const TQuarvoItemList ClassName::QItems{ClassName::QClass, {ClassName##_ITEMS(QUARVO_ITEM_ROW_)}};

#define QUARVO_ITEM_ROW_(Kind, ...) QUARVO_ITEM_ROW_##Kind(__VA_ARGS__)
#define QUARVO_ITEM_ROW_VALUE(Ident, ValueClass, Kind, Getter, Setter, Names)                                \
    {TQuarvoItemKind::Value,                                                                                 \
     Ident,                                                                                                  \
     ValueClass::PropTag,                                                                                    \
     nullptr,                                                                                                \
     -1,                                                                                                     \
     #ValueClass,                                                                                            \
     Names,                                                                                                  \
     #Getter,                                                                                                \
     [](const TY_Quarvo& o) {                                                                                \
         return QuarvoItemDetail::ToVariant(static_cast<const QItemsClass&>(o).Getter());                    \
     },                                                                                                      \
     [](TY_Quarvo& o, const TY_Variant& v) {                                                                 \
         static_cast<QItemsClass&>(o).Setter(QuarvoItemDetail::From_##Kind(v));                              \
     }},
#define QUARVO_ITEM_ROW_ENUM(Ident, ValueClass, EnumType, Getter, Setter, Names)                             \
    {TQuarvoItemKind::Value,                                                                                 \
     Ident,                                                                                                  \
     ValueClass::PropTag,                                                                                    \
     nullptr,                                                                                                \
     -1,                                                                                                     \
     #ValueClass,                                                                                            \
     Names,                                                                                                  \
     #Getter,                                                                                                \
     [](const TY_Quarvo& o) {                                                                                \
         return TY_Variant::Byte(quint8(static_cast<const QItemsClass&>(o).Getter()));                       \
     },                                                                                                      \
     [](TY_Quarvo& o, const TY_Variant& v) { static_cast<QItemsClass&>(o).Setter(EnumType(v.ToInt64())); }},
#define QUARVO_ITEM_ROW_STREAM(Ident, ValueClass, Getter, Setter, Names)                                     \
    {TQuarvoItemKind::Value, Ident, ValueClass::PropTag, nullptr, -1, #ValueClass, Names, #Getter},
#define QUARVO_ITEM_ROW_STORED(Ident, ValueClass, Names)                                                     \
    {TQuarvoItemKind::Value, Ident, ValueClass::PropTag, nullptr, -1, #ValueClass, Names, ""},
#define QUARVO_ITEM_ROW_CHILD_(KindValue, Ident, ChildClass, SortID, Getter, Names)                          \
    {KindValue,                                                                                              \
     Ident,                                                                                                  \
     ptObject,                                                                                               \
     &ChildClass::QClass,                                                                                    \
     SortID,                                                                                                 \
     #ChildClass,                                                                                            \
     Names,                                                                                                  \
     #Getter,                                                                                                \
     nullptr,                                                                                                \
     nullptr,                                                                                                \
     [](const TY_Quarvo& o) -> TY_Quarvo* { return static_cast<const QItemsClass&>(o).Getter(); }},
#define QUARVO_ITEM_ROW_CHILD(Ident, ChildClass, Getter, Names)                                              \
    QUARVO_ITEM_ROW_CHILD_(TQuarvoItemKind::Child, Ident, ChildClass, -1, Getter, Names)
#define QUARVO_ITEM_ROW_CHILD_AT(Ident, ChildClass, SortID, Getter, Names)                                   \
    QUARVO_ITEM_ROW_CHILD_(TQuarvoItemKind::Child, Ident, ChildClass, SortID, Getter, Names)
#define QUARVO_ITEM_ROW_CHILD_IF_STORED(Ident, ChildClass, Getter, Names)                                    \
    QUARVO_ITEM_ROW_CHILD_(TQuarvoItemKind::ChildIfStored, Ident, ChildClass, -1, Getter, Names)
#define QUARVO_ITEM_ROW_CHILD_NEW_OR_STORED(Ident, ChildClass, Getter, Names)                                \
    QUARVO_ITEM_ROW_CHILD_(TQuarvoItemKind::ChildNewOrStored, Ident, ChildClass, -1, Getter, Names)
#define QUARVO_ITEM_ROW_ANY_CHILD(Ident, Getter, Names)                                                      \
    QUARVO_ITEM_ROW_CHILD_(TQuarvoItemKind::AnyChild, Ident, TY_Quarvo, -1, Getter, Names)
#define QUARVO_ITEM_ROW_COLLECTION(ItemClass, Names)                                                         \
    {TQuarvoItemKind::Collection, 0, ptObject, &ItemClass::QClass, -1, #ItemClass, Names, ""},
#define QUARVO_ITEM_ROW_VALUES(ValueClass, Names)                                                            \
    {TQuarvoItemKind::ValueCollection, 0, ValueClass::PropTag, nullptr, -1, #ValueClass, Names, ""},
