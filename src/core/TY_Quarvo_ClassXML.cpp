// The class XML form of TY_Quarvo and the operations that write a class's own
// XML form (TYStoreXML).
#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TQuarvoAttribute.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/TY_TextFormFiles.h"
#include "core/TY_ValueTexts.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QLatin1StringView kClassPrefix("TYClass_");
const QLatin1StringView kRootName("QuarvoClass");

// The element of an object is named after its class without the prefix
// "TYClass_". A class named otherwise (TY_Quarvo itself, the object-manager
// node classes) keeps its whole name: cutting eight characters off would
// leave a name that the reader can never map back to the class.
QString ElementName(const TY_ClassInfo& Class)
{
    const QString name = QuarvoClassTextName(Class);
    return name.startsWith(kClassPrefix) ? name.mid(kClassPrefix.size()) : name;
}

// The class ID of an element name: "TYClass_" + name as the form writes it,
// then the name itself for the classes written under their whole name; 0
// when neither is registered.
quint16 ElementClassID(const QString& Name)
{
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    if (const quint16 id = registry.FindQuarvoClassGUID(kClassPrefix + Name)) return id;
    return registry.FindQuarvoClassGUID(Name);
}

TPropTag TagOfXMLIdent(QStringView ident)
{
    static constexpr TPropTag tags[] = {ptString, ptByte,     ptInt16,  ptInt32, ptWord16, ptWord32,
                                        ptReal,   ptDateTime, ptStream, ptMemo,  ptTime,   ptUInt64};
    for (TPropTag tag : tags)
        if (ident == QLatin1StringView(TY_Property::ClassXMLIdent(tag))) return tag;
    return ptObject;
}

QString ValueText(const TY_Property& p)
{
    switch (p.Tag()) {
    case ptReal: return ClassXMLRealText(p.AsDouble());
    case ptDateTime: return ClassXMLDateTimeText(p.AsDouble());
    case ptTime: return ClassXMLTimeText(p.AsDouble());
    case ptStream: return QStringLiteral("0");  // stream contents are not carried
    case ptUInt64: return p.GetVariantValue().ToString();
    case ptString:
    case ptMemo: return p.AsString();
    default: return QString::number(p.AsInt64());
    }
}

// Every stored line break comes back as CR LF, whichever form the text or
// the parser gave it. (Turning each LF into CR and then each CR into CR LF,
// step by step, would double a CR LF that the parser delivered intact.)
QString NormalizeLineBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
    QString t = text;
    t.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1StringView("\r\n"));
    return t;
}

void SetValueFromText(TY_Property& p, const QString& text)
{
    double v;
    switch (p.Tag()) {
    case ptString: static_cast<TY_PropertyString&>(p).SetValue(NormalizeLineBreaks(text)); break;
    case ptMemo: static_cast<TY_PropertyMemo&>(p).SetValue(text); break;
    case ptReal: p.SetVariantValue(TY_Variant::Double(ClassXMLTextToReal(text))); break;
    case ptDateTime:
        if (!TryClassXMLTextToDateTime(text, v))
            throw EVariantConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
        p.SetVariantValue(TY_Variant::Double(v));
        break;
    case ptTime:
        if (!TryClassXMLTextToTime(text, v))
            throw EVariantConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
        p.SetVariantValue(TY_Variant::Double(v));
        break;
    case ptStream: break;  // the form carries no stream contents
    default: p.SetVariantValue(TY_Variant(text)); break;
    }
}

QString AttributeName(const TY_Property& p)
{
    return QStringLiteral("P%1%2")
        .arg(int(p.Ident), 2, 10, QLatin1Char('0'))
        .arg(QLatin1StringView(p.GetClassXMLIdent()));
}

// ---- Writing ---------------------------------------------------------------------------------

void WriteElement(TY_Quarvo& Object, TQuarvoXmlNode& Parent, TY_Quarvo::TTY_ClassXMLOptions Options);

void WriteItems(TY_Quarvo& Object, TQuarvoXmlNode& Element, TY_Quarvo::TTY_ClassXMLOptions Options)
{
    const TTextFormCollection info = TextFormCollectionInfo(Object);
    const bool allValues =
        std::all_of(Object.begin(), Object.end(), [](const TY_Object* i) { return i->IsProperty(); });
    if (info.Kind == TTextFormCollection::tfcProperties && allValues) {
        Element.SetAttribute(QStringLiteral("PropertyClass"),
                             QLatin1StringView(TY_Property::ClassXMLIdent(info.PropertyClass)));
        for (const TY_Object* item : Object)
            Element.AddElement(QStringLiteral("Item"))
                .SetAttribute(QStringLiteral("Value"), ValueText(*static_cast<const TY_Property*>(item)));
        return;
    }
    std::vector<TY_Object*> items(Object.begin(), Object.end());
    // A layout (first item with an ident) is written in ident order, a
    // collection in list order.
    if (!items.empty() && items.front()->Ident != 0)
        std::stable_sort(items.begin(), items.end(),
                         [](const TY_Object* a, const TY_Object* b) { return a->Ident < b->Ident; });
    for (TY_Object* item : items) {
        if (item->IsProperty()) {
            const auto* p = static_cast<const TY_Property*>(item);
            Element.SetAttribute(AttributeName(*p), ValueText(*p));
        } else {
            WriteElement(*static_cast<TY_Quarvo*>(item), Element, Options);
        }
    }
}

void WriteElement(TY_Quarvo& Object, TQuarvoXmlNode& Parent, TY_Quarvo::TTY_ClassXMLOptions Options)
{
    Object.BeforeTGStore();
    try {
        TQuarvoXmlNode element = Parent.AddElement(ElementName(Object.ClassType()));
        if (Object.Ident != 0) element.SetAttribute(QStringLiteral("ID"), QString::number(Object.Ident));
        WriteItems(Object, element, Options);
    } catch (...) {
        Object.AfterTGStore();
        throw;
    }
    Object.AfterTGStore();
}

TQuarvoXmlDocument ClassXMLDocument(TY_Quarvo& Object, TY_Quarvo::TTY_ClassXMLOptions Options)
{
    TQuarvoXmlDocument doc;
    doc.SetEncoding(QStringLiteral("UTF-8"));
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(kRootName);
    root.SetAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    WriteElement(Object, root, Options);
    return doc;
}

// ---- Reading ---------------------------------------------------------------------------------------

// Depth-first in document order; the parser bounds the depth.
TQuarvoXmlNode FindElement(const TQuarvoXmlNode& Node, const QString& Name)
{
    for (TQuarvoXmlNode c = Node.FirstChild(); c; c = c.NextSibling()) {
        if (!c.IsElement()) continue;
        if (c.Name().compare(Name, Qt::CaseInsensitive) == 0) return c;
        if (TQuarvoXmlNode found = FindElement(c, Name)) return found;
    }
    return TQuarvoXmlNode();
}

quint8 IdentOf(const TQuarvoXmlNode& Element)
{
    qint64 id;
    if (TryPointTextToInt64(Element.Attribute(QStringLiteral("ID")), id) && id >= 0 && id <= 255)
        return quint8(id);
    return 0;
}

// "P" + at least two digits of the ident + the XML ident of the value class.
// The digits are read up to the first letter: idents of 100 and above are
// written with three digits and must read back.
bool ParsePropertyAttributeName(const QString& Name, quint8& Ident, TPropTag& Tag)
{
    if (!Name.startsWith(QLatin1Char('P'))) return false;
    qsizetype i = 1;
    int ident = 0;
    while (i < Name.size() && Name[i].isDigit() && Name[i].unicode() < 0x80) {
        ident = ident * 10 + (Name[i].unicode() - '0');
        if (ident > 255) return false;
        ++i;
    }
    if (i < 3) return false;
    Tag = TagOfXMLIdent(QStringView(Name).mid(i, 2));
    if (Tag == ptObject) return false;
    Ident = quint8(ident);
    return true;
}

void BuildNode(TY_QuarvoLoaded& Node, const TQuarvoXmlNode& Element)
{
    Node.Ident = IdentOf(Element);
    if (Element.HasAttribute(QStringLiteral("PropertyClass"))) {
        const TPropTag tag = TagOfXMLIdent(Element.Attribute(QStringLiteral("PropertyClass")));
        if (tag == ptObject) return;
        // An empty text is a value of a text list; for other value classes an
        // empty Value stands for nothing.
        const bool emptyIsValue = tag == ptString || tag == ptMemo;
        for (const TQuarvoXmlNode& item : Element.ChildElements()) {
            if (!item.HasAttribute(QStringLiteral("Value"))) continue;
            const QString text = item.Attribute(QStringLiteral("Value"));
            if (text.isEmpty() && !emptyIsValue) continue;
            QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(tag, 0);
            SetValueFromText(*p, text);
            Node.Insert(std::move(p));
        }
        return;
    }
    for (const TQuarvoXmlAttribute& a : Element.Attributes()) {
        quint8 ident;
        TPropTag tag;
        if (a.Value.isEmpty() || !ParsePropertyAttributeName(a.Name, ident, tag)) continue;
        QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(tag, ident);
        SetValueFromText(*p, a.Value);
        Node.Insert(std::move(p));
    }
    for (const TQuarvoXmlNode& childElement : Element.ChildElements()) {
        const quint16 id = ElementClassID(childElement.Name());
        // A child of a class without an ID of its own (the object stream
        // writes it with class ID 0) is adopted by the class its owner
        // declares at its ident, as a stream load does; only a collection
        // item needs a class the registry knows.
        if (id == 0 && IdentOf(childElement) == 0) continue;
        QuarvoPtr<TY_QuarvoLoaded> child = TY_Quarvo::Create<TY_QuarvoLoaded>();
        child->LoadedQuarvoClassID = id;
        BuildNode(*child, childElement);
        Node.Insert(std::move(child));
    }
}

void LoadFromDocument(TY_Quarvo& Object, const TQuarvoXmlDocument& Doc)
{
    const TQuarvoXmlNode element = FindElement(Doc.DocumentNode(), ElementName(Object.ClassType()));
    if (!element) throw EQuarvoError::CreateRes(1631);
    // The node is complete before the object changes: a value that does not
    // convert leaves the object as it was.
    QuarvoPtr<TY_QuarvoLoaded> node = TY_Quarvo::Create<TY_QuarvoLoaded>();
    BuildNode(*node, element);
    Object.ReloadFrom(node.get());
}

}  // namespace

// ---- Class XML form ----------------------------------------------------------------------------------

void TY_Quarvo::SaveToClassXMLStream(TQuarvoStream& S, TTY_ClassXMLOptions ClassXMLOptions)
{
    const QByteArray bytes = ClassXMLDocument(*this, ClassXMLOptions).SaveToBytes();
    S.WriteBuffer(bytes.constData(), bytes.size());
}

void TY_Quarvo::SaveToClassXMLFile(const QString& FileName, TTY_ClassXMLOptions ClassXMLOptions)
{
    WriteTextFormFile(FileName, ClassXMLDocument(*this, ClassXMLOptions).SaveToBytes());
}

QString TY_Quarvo::SaveToClassXMLString(TTY_ClassXMLOptions ClassXMLOptions)
{
    return ClassXMLDocument(*this, ClassXMLOptions).SaveToText();
}

void TY_Quarvo::LoadFromClassXMLStream(TQuarvoStream& S)
{
    const QByteArray bytes = S.Bytes().mid(S.Position());
    S.SetPosition(S.Size());
    LoadFromDocument(*this, TQuarvoXmlDocument::Parse(bytes));
}

void TY_Quarvo::LoadFromClassXMLFile(const QString& FileName)
{
    LoadFromDocument(*this, TQuarvoXmlDocument::Parse(ReadTextFormFile(FileName)));
}

void TY_Quarvo::LoadFromClassXMLString(const QString& AXML)
{
    LoadFromDocument(*this, TQuarvoXmlDocument::ParseText(AXML));
}

void TY_Quarvo::LoadFromClassXMLVariant(const QByteArray& V)
{
    LoadFromDocument(*this, TQuarvoXmlDocument::Parse(V));
}

void TY_Quarvo::DebugXML(const QString& ASuffix)
{
    // A dump for debugging goes to the system's temporary folder.
    SaveToClassXMLFile(QDir(QDir::tempPath()).filePath(ClassName() + ASuffix + QStringLiteral(".XML")));
}

// ---- A class's own XML form -----------------------------------------------------------------------------

void TY_Quarvo::TYStoreXML(TQuarvoXmlNode& ParentNode, TQuarvoXmlNode& Node)
{
    Q_UNUSED(ParentNode);
    Node = TQuarvoXmlNode();
}

void TY_Quarvo::TYStoreXMLCollection(TQuarvoXmlNode& ParentNode)
{
    for (TY_Object* item : FItems) {
        if (!item->IsQuarvo()) continue;
        TQuarvoXmlNode node;
        static_cast<TY_Quarvo*>(item)->TYStoreXML(ParentNode, node);
    }
}

namespace {

TQuarvoXmlDocument OwnXMLDocument(TY_Quarvo& Object, const QString& Encoding)
{
    TQuarvoXmlDocument doc;
    TQuarvoXmlNode top = doc.DocumentNode();
    TQuarvoXmlNode node;
    Object.TYStoreXML(top, node);
    doc.SetEncoding(Encoding);
    return doc;
}

}  // namespace

void TY_Quarvo::SaveToXMLFile(const QString& FileName)
{
    WriteTextFormFile(FileName, OwnXMLDocument(*this, QStringLiteral("UTF-8")).SaveToBytes());
}

void TY_Quarvo::SaveToXMLStream(TQuarvoStream& AStream)
{
    const QByteArray bytes = OwnXMLDocument(*this, QStringLiteral("UTF-8")).SaveToBytes();
    AStream.WriteBuffer(bytes.constData(), bytes.size());
}

QString TY_Quarvo::SaveToXMLString()
{
    return OwnXMLDocument(*this, QString()).SaveToText();
}

QString TY_Quarvo::SaveToXMLString(const QString& AEncodingName)
{
    QString text = SaveToXMLString();
    static const QRegularExpression declaration(
        QStringLiteral(R"(<\?xml\s+version\s*=\s*(["'])1\.0\1\s*\?>)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = declaration.match(text);
    if (m.hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(),
                     QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(AEncodingName));
    return text;
}
