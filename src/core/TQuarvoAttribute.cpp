/*
 * Keeps the tables that describe how classes appear in the text form and answers questions from
 * them. Tables enter a registry by class on construction and leave it on destruction; a query
 * walks from the class up to its root and merges the tables found, the root's first. Attributes
 * also turn JSON values into property values. What a collection holds is worked out from the
 * object's options, then from its attributes of ident 0, and, when neither declares anything, from
 * the items themselves.
 */
#include "core/TQuarvoAttribute.h"

#include "core/TQuarvoJSONValue.h"
#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_ValueTexts.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace {

// The tables are registered by static objects of the classes' source files,
// possibly before main; the maps are made on first use for that reason.
template <class Table>
struct TTableRegistry {
    // Guards ByClass, since tables may come and go while another thread looks one up.
    std::mutex Lock;
    // Classes are matched by the address of their info object, not by name. The tables are not
    // owned; each removes itself when destroyed.
    std::unordered_map<const TY_ClassInfo*, const Table*> ByClass;
};

template <class Table>
TTableRegistry<Table>& Registry()
{
    // One instance for each table type, so a class may have an attribute table and an export table
    // side by side.
    static TTableRegistry<Table> registry;
    return registry;
}

template <class Table>
void Register(const Table* table)
{
    auto& r = Registry<Table>();
    std::lock_guard guard(r.Lock);
    // A class gives its table once; a second one would make the form depend
    // on the order of static initialisation.
    if (!r.ByClass.emplace(&table->Class, table).second)
        qFatal("Text-form table declared twice for %s", table->Class.Name);
}

template <class Table>
void Unregister(const Table* table)
{
    auto& r = Registry<Table>();
    std::lock_guard guard(r.Lock);
    auto it = r.ByClass.find(&table->Class);
    // The pointer is compared as well, so that a table cannot remove an entry that belongs to
    // another table of the same class.
    if (it != r.ByClass.end() && it->second == table) r.ByClass.erase(it);
}

// The tables of the class and its ancestors, the root class's first.
template <class Table>
std::vector<const Table*> Chain(const TY_ClassInfo& Class)
{
    // Collected from the class up to its root, then walked backwards below. Classes without a
    // table are passed over. The lock is released on return while the caller goes on using the
    // pointers, so the tables must outlive that use.
    std::vector<const TY_ClassInfo*> classes;
    for (const TY_ClassInfo* c = &Class; c; c = c->Parent)
        classes.push_back(c);
    std::vector<const Table*> tables;
    auto& r = Registry<Table>();
    std::lock_guard guard(r.Lock);
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
        auto found = r.ByClass.find(*it);
        if (found != r.ByClass.end()) tables.push_back(found->second);
    }
    return tables;
}

// Blanks around a name and empty parts are dropped: "A, ,B" gives A and B.
QStringList SplitNames(const char* names)
{
    QStringList list;
    for (const QString& part : QString::fromLatin1(names).split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) list.append(name);
    }
    return list;
}

}  // namespace

// ---- TQuarvoAttribute ----------------------------------------------------------------------

TQuarvoAttribute::TQuarvoAttribute(quint8 AStreamIdent, const char* AYClassName, const char* APropertyName)
    : StreamIdent(AStreamIdent), YClassName(QString::fromLatin1(AYClassName)),
      PropertyNames(SplitNames(APropertyName))
{
}

// Compares the name with the class name of each value property. An unknown name gives ptObject,
// which callers read as "no value property" rather than as an error.
TPropTag PropertyTagOfClassName(const QString& Name)
{
    static constexpr TPropTag tags[] = {ptString, ptByte,     ptInt16,  ptInt32, ptWord16, ptWord32,
                                        ptReal,   ptDateTime, ptStream, ptMemo,  ptTime,   ptUInt64};
    for (TPropTag tag : tags)
        if (Name == QLatin1StringView(TY_Property::PropertyClassName(tag))) return tag;
    return ptObject;
}

TPropTag TQuarvoAttribute::PropertyTag() const
{
    return IsClass() ? ptObject : PropertyTagOfClassName(YClassName);
}

QuarvoPtr<TY_Property> TQuarvoAttribute::GetPropertyInstance() const
{
    const TPropTag tag = PropertyTag();
    // No property is made for objects or for ptUInt64, although the latter has a tag of its own;
    // the caller has to expect null.
    if (tag == ptObject || tag == ptUInt64) return nullptr;
    return TY_Property::CreateProperty(tag);
}

// The property's own tag picks the conversion, not the one this attribute declares. Dates, streams
// and a null real are handled here; the rest is passed on as text.
void TQuarvoAttribute::ReadPropertyValue(const TQuarvoJSONValue& AJSONValue, TY_Property& AProperty) const
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    switch (AProperty.Tag()) {
    case ptDateTime:
    case ptTime: {
        // Not-a-number values are written as null: JSON has no such number.
        if (AJSONValue.IsNull()) {
            AProperty.SetVariantValue(TY_Variant::Double(nan));
            return;
        }
        double value;
        if (!TryISO8601ToQuarvoDateTime(AJSONValue.ValueText(), value))
            throw EVariantConvertError(
                QStringLiteral("'%1' is not a valid ISO 8601 date and time").arg(AJSONValue.ValueText()));
        AProperty.SetVariantValue(TY_Variant::Double(value));
        return;
    }
    case ptStream: {
        if (!AJSONValue.IsArray())
            throw EJSONError(QStringLiteral("Cannot convert JSON input into a stream"));
        QByteArray bytes;
        bytes.reserve(qsizetype(AJSONValue.Elements.size()));
        for (const TQuarvoJSONValue& e : AJSONValue.Elements) {
            qint64 b;
            // Each element must be a whole number from 0 to 255: [0, 255] gives two bytes, while
            // 256, -1 or the string "1" raises. The bytes are gathered first, so a bad element
            // leaves the property's stream untouched.
            if (e.Kind != TQuarvoJSONValue::jvNumber || !TryPointTextToInt64(e.Text, b) || b < 0 || b > 255)
                throw EJSONError(QStringLiteral("Cannot convert JSON input into a stream"));
            bytes.append(char(b));
        }
        auto& stream = static_cast<TY_PropertyStream&>(AProperty);
        stream.Prepare().WriteBuffer(bytes.constData(), bytes.size());
        // Writing leaves the position behind the last byte; it is set back so that the next reader
        // starts at the first.
        stream.Data()->SetPosition(0);
        return;
    }
    case ptReal:
        if (AJSONValue.IsNull()) {
            AProperty.SetVariantValue(TY_Variant::Double(nan));
            return;
        }
        // A real that is not null takes the text path below, like the types without a case.
        break;
    default: break;
    }
    AProperty.SetVariantValue(TY_Variant(AJSONValue.ValueText()));
}

// ---- Attribute tables --------------------------------------------------------------------------

TQuarvoAttributeTable::TQuarvoAttributeTable(const TY_ClassInfo& AClass,
                                             std::initializer_list<TQuarvoAttribute> AAttributes)
    : Class(AClass), Attributes(AAttributes)
{
    // Runs after the members are set, because the registry reads Class. It keeps this address, so
    // the table has to stay where it was built.
    Register(this);
}

TQuarvoAttributeTable::TQuarvoAttributeTable(const TY_ClassInfo& AClass,
                                             std::vector<TQuarvoAttribute> AAttributes)
    : Class(AClass), Attributes(std::move(AAttributes))
{
    Register(this);
}

TQuarvoAttributeTable::~TQuarvoAttributeTable()
{
    Unregister(this);
}

std::vector<const TQuarvoAttribute*> QuarvoClassAttributes(const TY_ClassInfo& Class)
{
    std::vector<const TQuarvoAttribute*> result;
    // If the root declares idents 5 and 6 and a derived class declares 5, the result is the root's
    // 6 followed by the derived 5. The erasing comes before the class's own attributes are added,
    // so several of one ident within a single table all stay.
    for (const TQuarvoAttributeTable* table : Chain<TQuarvoAttributeTable>(Class)) {
        // A class's own attributes of an ident replace every inherited one of it.
        std::erase_if(result, [table](const TQuarvoAttribute* inherited) {
            for (const TQuarvoAttribute& own : table->Attributes)
                if (own.StreamIdent == inherited->StreamIdent) return true;
            return false;
        });
        for (const TQuarvoAttribute& own : table->Attributes)
            result.push_back(&own);
    }
    return result;
}

// ---- Export property tables ---------------------------------------------------------------------

TQuarvoExportPropertyTable::TQuarvoExportPropertyTable(
    const TY_ClassInfo& AClass, std::initializer_list<TQuarvoExportProperty> AProperties)
    : Class(AClass), Properties(AProperties)
{
    Register(this);
}

TQuarvoExportPropertyTable::~TQuarvoExportPropertyTable()
{
    Unregister(this);
}

// Unlike attributes, nothing inherited is replaced here: the properties of all tables are listed,
// the root's first.
std::vector<const TQuarvoExportProperty*> QuarvoClassExportProperties(const TY_ClassInfo& Class)
{
    std::vector<const TQuarvoExportProperty*> result;
    for (const TQuarvoExportPropertyTable* table : Chain<TQuarvoExportPropertyTable>(Class))
        for (const TQuarvoExportProperty& p : table->Properties)
            result.push_back(&p);
    return result;
}

// ---- Collections ------------------------------------------------------------------------------------

namespace {

// The options win over the attributes, and a property class wins over a collection class. The flag
// is separate from the result because a declaration may leave the kind at its default.
TTextFormCollection Declared(TY_Quarvo& Object, bool& declared)
{
    TTextFormCollection info;
    declared = false;
    TCollectionOptions options;
    Object.GetCollectionClassInfo(options);
    if (options.PropertyClass != ptNone) {
        declared = true;
        info.Kind = TTextFormCollection::tfcProperties;
        info.PropertyClass = options.PropertyClass;
        return info;
    }
    if (options.CollectionClass) {
        declared = true;
        info.Kind = TTextFormCollection::tfcObjects;
        return info;
    }
    for (const TQuarvoAttribute* a : QuarvoClassAttributes(Object.ClassType())) {
        if (a->StreamIdent != 0) continue;
        declared = true;
        // A class attribute settles the matter at once, even after a value attribute was seen.
        // Among value attributes the last one stands.
        if (a->IsClass()) {
            info.Kind = TTextFormCollection::tfcObjects;
            info.PropertyClass = ptObject;
            return info;
        }
        // A class name that is no value property leaves the kind unset, yet it counts as declared,
        // so the items are not consulted later.
        if (const TPropTag tag = a->PropertyTag(); tag != ptObject) {
            info.Kind = TTextFormCollection::tfcProperties;
            info.PropertyClass = tag;
        }
    }
    return info;
}

}  // namespace

TTextFormCollection DeclaredCollectionInfo(TY_Quarvo& Object)
{
    bool declared;
    return Declared(Object, declared);
}

// Goes by the items when nothing is declared. An empty collection offers none to judge by and
// keeps the default, which also makes the access to item 0 valid.
TTextFormCollection TextFormCollectionInfo(TY_Quarvo& Object)
{
    bool declared;
    TTextFormCollection info = Declared(Object, declared);
    if (declared || Object.Count() == 0) return info;

    const TY_Object* first = Object.At(0);
    bool allValues = first->IsProperty(), allObjects = first->IsQuarvo();
    for (const TY_Object* item : Object) {
        // A single item with an ident of its own ends the search with the default result, whatever
        // the others are.
        if (item->Ident != 0) return info;
        // Values must share the first item's tag: two ptInt32 items make a value collection, a
        // ptInt32 and a ptReal do not. Such a mix, or values among objects, leaves both flags
        // false and the default result.
        allValues = allValues && item->IsProperty() && item->Tag() == first->Tag();
        allObjects = allObjects && item->IsQuarvo();
    }
    if (allValues) {
        info.Kind = TTextFormCollection::tfcProperties;
        info.PropertyClass = first->Tag();
    } else if (allObjects) {
        info.Kind = TTextFormCollection::tfcObjects;
    }
    return info;
}
