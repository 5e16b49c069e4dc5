// The class JSON form and the JSON export form of TY_Quarvo.
#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoJSONValue.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/TY_TextFormFiles.h"
#include "core/TY_ValueTexts.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

using TAttributes = std::vector<const TQuarvoAttribute*>;

// Runs AfterTGStore also when writing failed.
template <class F>
auto Storing(TY_Quarvo& Object, F&& write)
{
    Object.BeforeTGStore();
    try {
        auto result = write();
        Object.AfterTGStore();
        return result;
    } catch (...) {
        Object.AfterTGStore();
        throw;
    }
}

// The name of the root member: the class's text-form name after its first "_".
QString RootMemberName(const TY_ClassInfo& Class)
{
    const QString name = QuarvoClassTextName(Class);
    const qsizetype i = name.indexOf(QLatin1Char('_'));
    return i < 0 ? name : name.mid(i + 1);
}

bool NamesClass(const QString& YClassName, const TY_ClassInfo& Class)
{
    return YClassName == QLatin1StringView(Class.Name) || YClassName == QuarvoClassTextName(Class);
}

const TY_ClassInfo* RegisteredClass(const QString& Name)
{
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    const quint16 id = registry.FindQuarvoClassGUID(Name);
    return id ? registry.GetQuarvoClass(id) : nullptr;
}

// ---- Writing ----------------------------------------------------------------------------------

// The attribute of an item: one of its ident; among several (a collection
// of several item classes) the one naming the item's class, else the first.
const TQuarvoAttribute* AttributeFor(const TAttributes& attributes, const TY_Object& item)
{
    const TQuarvoAttribute* first = nullptr;
    for (const TQuarvoAttribute* a : attributes) {
        if (a->StreamIdent != item.Ident) continue;
        if (!first) first = a;
        if (item.IsQuarvo() ? NamesClass(a->YClassName, static_cast<const TY_Quarvo&>(item).ClassType())
                            : a->PropertyTag() == item.Tag())
            return a;
    }
    return first;
}

TQuarvoJSONValue DateTimeJSON(double value)
{
    const QString text = QuarvoDateTimeToISO8601(value);
    return text.isEmpty() ? TQuarvoJSONValue() : TQuarvoJSONValue::String(text);
}

// The member value of a property; nothing for a 64-bit value.
std::optional<TQuarvoJSONValue> PropertyJSON(const TY_Property& p)
{
    switch (p.Tag()) {
    case ptString:
    case ptMemo: return TQuarvoJSONValue::String(p.AsString());
    case ptByte:
    case ptInt16:
    case ptInt32: return TQuarvoJSONValue::Integer(p.AsInt64());
    case ptWord16:
    case ptWord32: return TQuarvoJSONValue::Unsigned(quint64(p.AsInt64()));
    case ptReal: return TQuarvoJSONValue::Real(p.AsDouble());
    case ptDateTime:
    case ptTime: return DateTimeJSON(p.AsDouble());
    case ptStream: {
        TQuarvoJSONValue bytes(TQuarvoJSONValue::jvArray);
        if (const TQuarvoStream* s = static_cast<const TY_PropertyStream&>(p).Data())
            for (char b : s->Bytes())
                bytes.Append(TQuarvoJSONValue::Unsigned(quint8(b)));
        return bytes;
    }
    default: return std::nullopt;  // the JSON forms carry no 64-bit values
    }
}

// The array of a property collection: texts, unsigned 32-bit numbers or
// reals; other value classes give an empty array. (Reals are written
// because the reader takes them: an empty array would lose them.)
TQuarvoJSONValue ValueListJSON(const TY_Quarvo& Object, TPropTag PropertyClass)
{
    TQuarvoJSONValue list(TQuarvoJSONValue::jvArray);
    if (PropertyClass != ptString && PropertyClass != ptWord32 && PropertyClass != ptReal) return list;
    for (const TY_Object* item : Object)
        if (item->IsProperty() && item->Tag() == PropertyClass)
            list.Append(*PropertyJSON(*static_cast<const TY_Property*>(item)));
    return list;
}

// An object whose class is not the one the reader will take is written with
// its class: a one-member object named with its class name.
TQuarvoJSONValue WithClass(const TY_Quarvo& Object, TQuarvoJSONValue value)
{
    TQuarvoJSONValue wrapper(TQuarvoJSONValue::jvObject);
    wrapper.AddMember(QuarvoClassTextName(Object.ClassType()), std::move(value));
    return wrapper;
}

TQuarvoJSONValue ObjectJSON(TY_Quarvo& Object);

TQuarvoJSONValue CollectionJSON(TY_Quarvo& Child, const TTextFormCollection& info);

TQuarvoJSONValue ChildJSON(TY_Quarvo& Child, const TQuarvoAttribute& Attribute)
{
    const TTextFormCollection info = DeclaredCollectionInfo(Child);
    TQuarvoJSONValue value =
        info.Kind == TTextFormCollection::tfcNone ? ObjectJSON(Child) : CollectionJSON(Child, info);
    // A collection too is written with its class when it is not the one the
    // reader will take (an item of a collection of any class).
    return NamesClass(Attribute.YClassName, Child.ClassType()) ? std::move(value)
                                                               : WithClass(Child, std::move(value));
}

TQuarvoJSONValue CollectionJSON(TY_Quarvo& Child, const TTextFormCollection& info)
{
    if (info.Kind == TTextFormCollection::tfcProperties)
        return Storing(Child, [&] { return ValueListJSON(Child, info.PropertyClass); });
    return Storing(Child, [&Child] {
        // The reader takes every element as the class of the collection's
        // last attribute.
        const TAttributes attributes = QuarvoClassAttributes(Child.ClassType());
        const QString itemClass = attributes.empty() ? QString() : attributes.back()->YClassName;
        TQuarvoJSONValue list(TQuarvoJSONValue::jvArray);
        for (TY_Object* item : Child) {
            if (!item->IsQuarvo()) continue;
            auto& itemObject = *static_cast<TY_Quarvo*>(item);
            TQuarvoJSONValue value = ObjectJSON(itemObject);
            list.Append(NamesClass(itemClass, itemObject.ClassType())
                            ? std::move(value)
                            : WithClass(itemObject, std::move(value)));
        }
        return list;
    });
}

TQuarvoJSONValue ObjectJSON(TY_Quarvo& Object)
{
    if (&Object.ClassType() == &TY_Quarvo::QClass) return TQuarvoJSONValue(TQuarvoJSONValue::jvObject);
    return Storing(Object, [&Object] {
        TQuarvoJSONValue json(TQuarvoJSONValue::jvObject);
        const TAttributes attributes = QuarvoClassAttributes(Object.ClassType());
        std::vector<TY_Object*> items(Object.begin(), Object.end());
        if (!items.empty() && items.front()->Ident != 0)
            std::stable_sort(items.begin(), items.end(),
                             [](const TY_Object* a, const TY_Object* b) { return a->Ident < b->Ident; });
        for (TY_Object* item : items) {
            const TQuarvoAttribute* a = AttributeFor(attributes, *item);
            if (!a) continue;
            if (item->IsProperty()) {
                if (auto value = PropertyJSON(*static_cast<const TY_Property*>(item)))
                    json.AddMember(a->PropertyName(), std::move(*value));
            } else {
                json.AddMember(a->PropertyName(), ChildJSON(*static_cast<TY_Quarvo*>(item), *a));
            }
        }
        return json;
    });
}

// ---- Reading ------------------------------------------------------------------------------------

// A one-member object named with a registered class name whose value is an
// object or an array: an object or a collection written with its class.
const TY_ClassInfo* WrappedClass(const TQuarvoJSONValue& value, const TQuarvoJSONValue*& inner)
{
    if (!value.IsObject() || value.Members.size() != 1) return nullptr;
    if (!value.Members[0].Value.IsObject() && !value.Members[0].Value.IsArray()) return nullptr;
    const TY_ClassInfo* cls = RegisteredClass(value.Members[0].Name);
    if (cls) inner = &value.Members[0].Value;
    return cls;
}

void FillNode(TY_QuarvoLoaded& Node, const TQuarvoJSONValue& Json, const TY_ClassInfo& Class);
void FillCollection(TY_QuarvoLoaded& Node, const TQuarvoJSONValue& Array, const TY_ClassInfo& Class);

QuarvoPtr<TY_QuarvoLoaded> NewNode(const TY_ClassInfo& Class, quint8 Ident)
{
    QuarvoPtr<TY_QuarvoLoaded> node = TY_Quarvo::Create<TY_QuarvoLoaded>();
    node->LoadedQuarvoClassID = Class.RegisteredID;
    node->Ident = Ident;
    return node;
}

void ReadMember(TY_QuarvoLoaded& Node, const TQuarvoAttribute& Attribute, const TQuarvoJSONValue& Value)
{
    if (Attribute.IsClass()) {
        const TQuarvoJSONValue* inner = &Value;
        const TY_ClassInfo* cls = WrappedClass(Value, inner);
        if (!cls) cls = RegisteredClass(Attribute.YClassName);
        if (!cls) return;
        QuarvoPtr<TY_QuarvoLoaded> child = NewNode(*cls, Attribute.StreamIdent);
        if (inner->IsObject())
            FillNode(*child, *inner, *cls);
        else if (inner->IsArray())
            FillCollection(*child, *inner, *cls);
        Node.Insert(std::move(child));
        return;
    }
    QuarvoPtr<TY_Property> p = Attribute.GetPropertyInstance();
    if (!p) return;
    // Null stands for a real, date or time that is no number; for any other
    // value it is no value at all.
    const bool nullIsValue = p->Tag() == ptReal || p->Tag() == ptDateTime || p->Tag() == ptTime;
    if (Value.IsNull() && !nullIsValue) return;
    Attribute.ReadPropertyValue(Value, *p);
    p->Ident = Attribute.StreamIdent;
    Node.Insert(std::move(p));
}

const TQuarvoAttribute* ItemAttributeNamed(const TAttributes& attributes, const QString& name)
{
    for (const TQuarvoAttribute* a : attributes)
        if (a->StreamIdent == 0 && a->PropertyNames.contains(name)) return a;
    return nullptr;
}

void FillNode(TY_QuarvoLoaded& Node, const TQuarvoJSONValue& Json, const TY_ClassInfo& Class)
{
    const TAttributes attributes = QuarvoClassAttributes(Class);
    bool itemsRead = false;
    for (const TQuarvoAttribute* a : attributes) {
        if (a->StreamIdent == 0) {
            // Collection items: a collection at the root writes each item as
            // a member of the same name, so every such member is an item, in
            // the order of the text.
            if (itemsRead) continue;
            itemsRead = true;
            for (const TQuarvoJSONMember& m : Json.Members)
                if (const TQuarvoAttribute* item = ItemAttributeNamed(attributes, m.Name))
                    ReadMember(Node, *item, m.Value);
            continue;
        }
        const TQuarvoJSONValue* value = nullptr;
        for (const QString& name : a->PropertyNames)
            if ((value = Json.FindMember(name))) break;
        if (value) ReadMember(Node, *a, *value);
    }
}

void FillCollection(TY_QuarvoLoaded& Node, const TQuarvoJSONValue& Array, const TY_ClassInfo& Class)
{
    const TAttributes attributes = QuarvoClassAttributes(Class);
    if (attributes.empty()) return;
    const TQuarvoAttribute& last = *attributes.back();
    if (!last.IsClass() && last.YClassName.startsWith(QLatin1StringView("TY_"))) {
        const TPropTag tag = last.PropertyTag();
        if (tag != ptString && tag != ptWord32 && tag != ptReal) return;
        for (const TQuarvoJSONValue& e : Array.Elements) {
            if (!e.IsScalar() && !(tag == ptReal && e.IsNull())) continue;
            QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(tag, 0);
            last.ReadPropertyValue(e, *p);
            Node.Insert(std::move(p));
        }
        return;
    }
    if (!last.IsClass()) return;
    const TY_ClassInfo* itemClass = RegisteredClass(last.YClassName);
    for (const TQuarvoJSONValue& e : Array.Elements) {
        if (!e.IsObject()) continue;
        const TQuarvoJSONValue* inner = &e;
        const TY_ClassInfo* cls = WrappedClass(e, inner);
        if (!cls) cls = itemClass;
        if (!cls) continue;
        QuarvoPtr<TY_QuarvoLoaded> child = NewNode(*cls, 0);
        if (inner->IsArray())
            FillCollection(*child, *inner, *cls);
        else
            FillNode(*child, *inner, *cls);
        Node.Insert(std::move(child));
    }
}

// ---- JSON export ----------------------------------------------------------------------------------

std::optional<TQuarvoJSONValue> ExportValue(TY_Quarvo& Object);

std::optional<TQuarvoJSONValue> ExportObject(TY_Quarvo& Object)
{
    QStringList names;
    Object.GetJSONExportPropertyNames(names);
    if (names.isEmpty()) return std::nullopt;
    TQuarvoJSONValue json(TQuarvoJSONValue::jvObject);
    for (const TQuarvoExportProperty* p : QuarvoClassExportProperties(Object.ClassType())) {
        const QString name = QString::fromLatin1(p->Name);
        if (!names.contains(name)) continue;
        if (p->Kind == TQuarvoExportKind::Object) {
            TY_Quarvo* child = p->GetObject ? p->GetObject(Object) : nullptr;
            if (!child) continue;
            auto value = Storing(Object, [child] { return ExportValue(*child); });
            if (value) json.AddMember(name, std::move(*value));
            continue;
        }
        if (!p->GetValue) continue;  // a property that cannot be read
        const TY_Variant v = p->GetValue(Object);
        switch (p->Kind) {
        case TQuarvoExportKind::Integer:
        case TQuarvoExportKind::Enumeration:
            json.AddMember(name, v.Kind() == TVarKind::UInt64 ? TQuarvoJSONValue::Unsigned(v.ToUInt64())
                                                              : TQuarvoJSONValue::Integer(v.ToInt64()));
            break;
        case TQuarvoExportKind::Char:
        case TQuarvoExportKind::String: json.AddMember(name, TQuarvoJSONValue::String(v.ToString())); break;
        case TQuarvoExportKind::Boolean:
            json.AddMember(name, TQuarvoJSONValue::Boolean(v.ToBoolean()));
            break;
        case TQuarvoExportKind::Float: json.AddMember(name, TQuarvoJSONValue::Real(v.ToDouble())); break;
        case TQuarvoExportKind::DateTime:
        case TQuarvoExportKind::Time: json.AddMember(name, DateTimeJSON(v.ToDouble())); break;
        case TQuarvoExportKind::Object: break;
        }
    }
    return json;
}

std::optional<TQuarvoJSONValue> ExportValue(TY_Quarvo& Object)
{
    const TTextFormCollection info = TextFormCollectionInfo(Object);
    if (info.Kind == TTextFormCollection::tfcObjects) {
        TQuarvoJSONValue list(TQuarvoJSONValue::jvArray);
        for (TY_Object* item : Object)
            if (item->IsQuarvo())
                if (auto value = ExportValue(*static_cast<TY_Quarvo*>(item))) list.Append(std::move(*value));
        return list;
    }
    if (info.Kind == TTextFormCollection::tfcProperties) return ValueListJSON(Object, info.PropertyClass);
    return ExportObject(Object);
}

QString DecodeJSONFile(const QByteArray& bytes)
{
    // The byte-order mark decides; without one the text is UTF-8.
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}

}  // namespace

// ---- Class JSON form --------------------------------------------------------------------------------

QString TY_Quarvo::SaveToClassJSONString()
{
    TQuarvoJSONValue root(TQuarvoJSONValue::jvObject);
    root.AddMember(RootMemberName(ClassType()), ObjectJSON(*this));
    return root.Serialize(4);
}

void TY_Quarvo::SaveToClassJSONFile(const QString& FileName)
{
    WriteTextFormFile(FileName, QByteArray("\xEF\xBB\xBF") + SaveToClassJSONString().toUtf8());
}

void TY_Quarvo::LoadFromClassJSONString(const QString& AClassJSON)
{
    TQuarvoJSONValue doc;
    if (!TQuarvoJSONValue::Parse(AClassJSON.toUtf8(), doc)) return;
    // The first member's value is the object; its name plays no part.
    if (!doc.IsObject() || doc.Members.empty() || !doc.Members.front().Value.IsObject()) return;
    QuarvoPtr<TY_QuarvoLoaded> node = TY_Quarvo::Create<TY_QuarvoLoaded>();
    // The object's own class gives the attributes, registered or not.
    FillNode(*node, doc.Members.front().Value, ClassType());
    ReloadFrom(node.get());
}

void TY_Quarvo::LoadFromClassJSONFile(const QString& FileName)
{
    LoadFromClassJSONString(DecodeJSONFile(ReadTextFormFile(FileName)));
}

// ---- JSON export form -----------------------------------------------------------------------------------

QString TY_Quarvo::SaveToJSONExportString()
{
    return Storing(*this, [this] {
        TQuarvoJSONValue root(TQuarvoJSONValue::jvObject);
        if (auto value = ExportValue(*this)) root.AddMember(ClassName(), std::move(*value));
        return root.Serialize(4);
    });
}
