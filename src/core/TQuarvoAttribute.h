// What a class declares once about its items for the text forms:
// - its JSON attributes (TQuarvoAttribute): for each stored ident, the value
//   class or child class stored there and the JSON names under which it is
//   written and read;
// - its JSON export properties: the public properties that the JSON export
//   form can write, each with its name, kind and getter.
// The JSON attributes normally come from the class's item list
// (TY_QuarvoItems.h); a class without one, and the export properties, give
// tables in the source file holding its QUARVO_CLASS_IMPL:
//
//   QUARVO_ATTRIBUTES(TYClass_StringResourceEntry,
//                     {1, "TY_PropertyWord32", "ResourceID"},
//                     {2, "TY_PropertyString", "ResourceStringDEU"});
//   QUARVO_EXPORT_PROPERTIES(TYClass_PluginNodeInfo,
//       QuarvoExportValue<&TYClass_PluginNodeInfo::GetScreenX>("ScreenX", TQuarvoExportKind::Integer));
//
// A class also has the tables of its ancestors: for the attributes, those of
// an ident the class declares itself are replaced by its own.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_ClassInfo.h"
#include "core/TY_Object.h"
#include "core/TY_Variant.h"

#include <QStringList>
#include <initializer_list>
#include <type_traits>
#include <vector>

class TY_Property;
class TY_Quarvo;
class TQuarvoJSONValue;

// The platform's JSON conversion error.
class EJSONError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

class TQuarvoAttribute {
public:
    // APropertyName is a comma-separated list of the names accepted when
    // reading; the last one is written.
    TQuarvoAttribute(quint8 AStreamIdent, const char* AYClassName, const char* APropertyName);

    quint8 StreamIdent;
    // A value class ("TY_PropertyString") or a child's class ("TYClass_...").
    QString YClassName;
    QStringList PropertyNames;

    QString PropertyName() const { return PropertyNames.isEmpty() ? QString() : PropertyNames.last(); }
    // A "TYClass_" class, or TY_Quarvo itself (the item class of a collection
    // of any class, whose items are written with their own class names).
    bool IsClass() const
    {
        return YClassName.startsWith(QLatin1StringView("TYClass_")) ||
               YClassName == QLatin1StringView("TY_Quarvo");
    }
    bool IsProperty() const { return !IsClass(); }
    // The tag of the value class named exactly YClassName; ptObject for a
    // class or a name that is no value class.
    TPropTag PropertyTag() const;
    // A new value of that class; null for any other name, the 64-bit class
    // included (the JSON forms do not carry 64-bit values).
    QuarvoPtr<TY_Property> GetPropertyInstance() const;
    // Date-time and time values read ISO 8601 text (JSON null: not a
    // number), a stream takes an array of numbers 0 to 255 (anything else
    // raises EJSONError), a real takes null as not a number, all others take
    // the value's text through SetVariantValue (EVariantConvertError when it
    // does not convert).
    void ReadPropertyValue(const TQuarvoJSONValue& AJSONValue, TY_Property& AProperty) const;
};

class TQuarvoAttributeTable {
public:
    TQuarvoAttributeTable(const TY_ClassInfo& Class, std::initializer_list<TQuarvoAttribute> Attributes);
    // The rows an item list makes (TY_QuarvoItems.h).
    TQuarvoAttributeTable(const TY_ClassInfo& Class, std::vector<TQuarvoAttribute> Attributes);
    ~TQuarvoAttributeTable();
    TQuarvoAttributeTable(const TQuarvoAttributeTable&) = delete;
    TQuarvoAttributeTable& operator=(const TQuarvoAttributeTable&) = delete;

    const TY_ClassInfo& Class;
    const std::vector<TQuarvoAttribute> Attributes;
};

#define QUARVO_ATTRIBUTES(ClassName, ...)                                                                    \
    static const TQuarvoAttributeTable QuarvoAttributes_##ClassName(ClassName::QClass, {__VA_ARGS__})

// The attributes that apply to a class, in order: the inherited ones whose
// idents the class does not declare, then its own.
std::vector<const TQuarvoAttribute*> QuarvoClassAttributes(const TY_ClassInfo& Class);

// ---- JSON export properties ---------------------------------------------------------------

enum class TQuarvoExportKind : quint8 {
    Integer,      // a number
    Char,         // a string
    String,       // a string
    Boolean,      // true or false
    Enumeration,  // its ordinal number
    Float,        // a number
    DateTime,     // ISO 8601 text
    Time,         // ISO 8601 text
    Object,       // the export value of a TYClass_ object
};

struct TQuarvoExportProperty {
    const char* Name;
    TQuarvoExportKind Kind;
    TY_Variant (*GetValue)(const TY_Quarvo&) = nullptr;   // all kinds but Object
    TY_Quarvo* (*GetObject)(const TY_Quarvo&) = nullptr;  // Object
};

class TQuarvoExportPropertyTable {
public:
    TQuarvoExportPropertyTable(const TY_ClassInfo& Class,
                               std::initializer_list<TQuarvoExportProperty> Properties);
    ~TQuarvoExportPropertyTable();
    TQuarvoExportPropertyTable(const TQuarvoExportPropertyTable&) = delete;
    TQuarvoExportPropertyTable& operator=(const TQuarvoExportPropertyTable&) = delete;

    const TY_ClassInfo& Class;
    const std::vector<TQuarvoExportProperty> Properties;
};

#define QUARVO_EXPORT_PROPERTIES(ClassName, ...)                                                             \
    static const TQuarvoExportPropertyTable QuarvoExportProperties_##ClassName(ClassName::QClass,            \
                                                                               {__VA_ARGS__})

// The export properties of a class in declaration order, those of its
// ancestors first.
std::vector<const TQuarvoExportProperty*> QuarvoClassExportProperties(const TY_ClassInfo& Class);

namespace QuarvoExportDetail {
template <class>
struct MemberOf;
template <class C, class R>
struct MemberOf<R (C::*)() const> {
    using Class = C;
};
template <class C, class R>
struct MemberOf<R (C::*)() const noexcept> {
    using Class = C;
};

inline TY_Variant ToVariant(bool v)
{
    return TY_Variant(v);
}
inline TY_Variant ToVariant(double v)
{
    return TY_Variant::Double(v);
}
inline TY_Variant ToVariant(const QString& v)
{
    return TY_Variant(v);
}
inline TY_Variant ToVariant(QChar v)
{
    return TY_Variant(QString(v));
}
template <class T>
TY_Variant ToVariant(T v) requires std::is_integral_v<T> || std::is_enum_v<T>
{
    if constexpr (std::is_enum_v<T>)
        return TY_Variant::Int64(qint64(v));
    else if constexpr (std::is_signed_v<T>)
        return TY_Variant::Int64(qint64(v));
    else
        return TY_Variant::UInt64(quint64(v));
}

template <auto Getter>
TY_Variant GetValue(const TY_Quarvo& o)
{
    using C = typename MemberOf<decltype(Getter)>::Class;
    return ToVariant((static_cast<const C&>(o).*Getter)());
}
template <auto Getter>
TY_Quarvo* GetObject(const TY_Quarvo& o)
{
    using C = typename MemberOf<decltype(Getter)>::Class;
    return (static_cast<const C&>(o).*Getter)();
}
}  // namespace QuarvoExportDetail

// An export property read through a const member function of the class.
template <auto Getter>
TQuarvoExportProperty QuarvoExportValue(const char* Name, TQuarvoExportKind Kind)
{
    return {Name, Kind, &QuarvoExportDetail::GetValue<Getter>, nullptr};
}
template <auto Getter>
TQuarvoExportProperty QuarvoExportObject(const char* Name)
{
    return {Name, TQuarvoExportKind::Object, nullptr, &QuarvoExportDetail::GetObject<Getter>};
}

// ---- Collections in the text forms ----------------------------------------------------------

// How the text forms write an object: as a list of plain values (a property
// collection of one value class), as a list of child objects, or as a
// plain object. The object's collection options say it first (a value class
// or an item class); else a JSON attribute of ident 0 (its class names the
// item class); otherwise the items tell: all values of ident 0 of one class,
// or all child objects of ident 0.
struct TTextFormCollection {
    enum TKind : quint8 { tfcNone, tfcProperties, tfcObjects } Kind = tfcNone;
    TPropTag PropertyClass = ptObject;
};
TTextFormCollection TextFormCollectionInfo(TY_Quarvo& Object);
// The same from the collection options and the JSON attributes alone,
// without looking at the items.
TTextFormCollection DeclaredCollectionInfo(TY_Quarvo& Object);

// The value class of a value class name ("TY_PropertyString"); ptObject for
// any other name.
TPropTag PropertyTagOfClassName(const QString& Name);
