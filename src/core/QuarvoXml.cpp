#include "core/QuarvoXml.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxslt/documents.h>
#include <libxslt/extensions.h>
#include <libxslt/extra.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QStringList>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

void EnsureLibXml()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

const xmlChar* X(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

QString FromX(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

// Takes over a string that libxml2 allocated.
QString TakeX(xmlChar* text)
{
    QString s = FromX(text);
    if (text) xmlFree(text);
    return s;
}

QString NodeName(const xmlNode* n)
{
    QString name = FromX(n->name);
    if (n->ns && n->ns->prefix) name = FromX(n->ns->prefix) + QLatin1Char(':') + name;
    return name;
}

QString AttrName(const xmlAttr* a)
{
    QString name = FromX(a->name);
    if (a->ns && a->ns->prefix) name = FromX(a->ns->prefix) + QLatin1Char(':') + name;
    return name;
}

// The attribute of that qualified name, or null.
xmlAttr* FindAttr(xmlNode* n, const QString& name)
{
    if (!n || n->type != XML_ELEMENT_NODE) return nullptr;
    for (xmlAttr* a = n->properties; a; a = a->next)
        if (AttrName(a) == name) return a;
    return nullptr;
}

// A node the program's walks see: elements, text and CDATA, comments and
// processing instructions. The DTD of a document and entity references stay
// out of sight: following them would read declarations as content.
bool Visible(const xmlNode* n)
{
    switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return true;
    default: return false;
    }
}

xmlNode* FirstVisible(xmlNode* n)
{
    while (n && !Visible(n))
        n = n->next;
    return n;
}

bool IsTextNode(const xmlNode* n)
{
    return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE;
}

QByteArray TextBytes(const xmlNode* n)
{
    return n->content ? QByteArray(reinterpret_cast<const char*>(n->content)) : QByteArray();
}

// The attribute's text as the parser left it. Only text children count: an
// entity reference is never expanded here, since expanding a reference for
// every occurrence is what lets a small document grow without bound.
QString AttrValue(const xmlAttr* a)
{
    QByteArray utf8;
    for (const xmlNode* c = a->children; c; c = c->next)
        if (IsTextNode(c)) utf8 += TextBytes(c);
    return QString::fromUtf8(utf8);
}

// The text of an element's text descendants in document order, walked
// without recursion and without entering anything but elements.
QString ElementText(const xmlNode* element)
{
    QByteArray utf8;
    const xmlNode* n = element->children;
    while (n) {
        if (IsTextNode(n)) utf8 += TextBytes(n);
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && !n->next && n != element)
            n = n->parent;
        if (!n || n == element) break;
        n = n->next;
    }
    return QString::fromUtf8(utf8);
}

// XML 1.0 has no way to carry control characters other than tab, line
// feed and carriage return, nor unpaired surrogates: libxml2 would write them
// as they are and no parser would read the document again. Refusing them
// when writing keeps a save from producing a document that cannot be loaded.
void CheckXmlChars(const QString& text, const QString& where)
{
    for (qsizetype i = 0; i < text.size();) {
        const int length = TQuarvoXmlNode::XmlCharLength(text, i);
        if (length == 0)
            throw EXmlError(QStringLiteral("XML cannot carry the character U+%1 in %2")
                                .arg(uint(text[i].unicode()), 4, 16, QLatin1Char('0'))
                                .arg(where));
        i += length;
    }
}

[[noreturn]] void RaiseParseError(xmlParserCtxtPtr ctxt)
{
    QString text = QStringLiteral("XML document could not be parsed");
    if (const xmlError* e = ctxt ? xmlCtxtGetLastError(ctxt) : nullptr) {
        if (e->message) text = FromX(reinterpret_cast<const xmlChar*>(e->message)).trimmed();
        if (e->line > 0) text += QStringLiteral(" (line %1)").arg(e->line);
    }
    throw EXmlError(text);
}

// The first entity declaration a parse met; the parser stops there.
struct TEntityRefusal {
    bool Declared = false;
    QString Name;
    int Line = 0;
};

// The program's own XML never declares entities, and an entity is the one
// thing in a document that lets a few bytes stand for megabytes or for
// a loop. A declaration therefore ends the parse before it is stored.
void RefuseEntity(void* context, const xmlChar* name)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
    auto* refusal = static_cast<TEntityRefusal*>(ctxt->_private);
    if (!refusal->Declared) {
        refusal->Declared = true;
        refusal->Name = FromX(name);
        refusal->Line = xmlSAX2GetLineNumber(context);
    }
    xmlStopParser(ctxt);
}

void RefuseEntityDecl(void* context, const xmlChar* name, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    RefuseEntity(context, name);
}

void RefuseUnparsedEntityDecl(void* context, const xmlChar* name, const xmlChar*, const xmlChar*,
                              const xmlChar*)
{
    RefuseEntity(context, name);
}

// Internal entities of a style sheet are kept; external ones are refused.
void RefuseExternalEntityDecl(void* context, const xmlChar* name, int type, const xmlChar* publicId,
                              const xmlChar* systemId, xmlChar* content)
{
    if (type == XML_INTERNAL_GENERAL_ENTITY || type == XML_INTERNAL_PARAMETER_ENTITY ||
        type == XML_INTERNAL_PREDEFINED_ENTITY) {
        xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
        return;
    }
    RefuseEntity(context, name);
}

// Every parse must free its context on each way out and must not hand back a
// document whose entity declaration was refused, even if libxml2 built one.
// refusalMessage takes the entity's name as %1 and its line as %2.
xmlDocPtr FinishParse(xmlParserCtxtPtr ctxt, xmlDocPtr doc, const TEntityRefusal& refusal,
                      const QString& refusalMessage)
{
    if (refusal.Declared) {
        if (doc) xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw EXmlError(refusalMessage.arg(refusal.Name).arg(refusal.Line));
    }
    if (!doc || !ctxt->wellFormed) {
        if (doc) xmlFreeDoc(doc);
        try {
            RaiseParseError(ctxt);
        } catch (...) {
            xmlFreeParserCtxt(ctxt);
            throw;
        }
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

// Parses with the options that keep outside input from reaching anything but
// the document: no network, no external DTD, no XInclude, no entity
// substitution, and no document that declares an entity at all.
xmlDocPtr ParseMemory(const QByteArray& data, const char* encoding, int extraOptions = 0)
{
    EnsureLibXml();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt || !ctxt->sax) {
        if (ctxt) xmlFreeParserCtxt(ctxt);
        throw EXmlError(QStringLiteral("Out of memory while parsing XML"));
    }
    TEntityRefusal refusal;
    ctxt->_private = &refusal;
    ctxt->sax->entityDecl = RefuseEntityDecl;
    ctxt->sax->unparsedEntityDecl = RefuseUnparsedEntityDecl;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | extraOptions;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, data.constData(), int(data.size()), nullptr, encoding, options);
    return FinishParse(ctxt, doc, refusal,
                       QStringLiteral("XML document declares the entity \"%1\" (line %2); documents that "
                                      "declare entities are not read"));
}

QByteArray Dump(xmlDocPtr doc, const char* encoding)
{
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &mem, &size, encoding, 0);
    if (!mem)
        throw EXmlError(QStringLiteral("XML document could not be written in the encoding %1")
                            .arg(QString::fromLatin1(encoding)));
    QByteArray bytes(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    return bytes;
}

const QLatin1StringView kUtf8Declaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// A UTF-8 serialisation whose declaration names the given encoding, or none.
QString DeclaredText(const QByteArray& utf8, const QString& encoding)
{
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(kUtf8Declaration)) {
        const QString decl = encoding.isEmpty()
                                 ? QStringLiteral("<?xml version=\"1.0\"?>")
                                 : QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding);
        text.replace(0, kUtf8Declaration.size(), decl);
    }
    return text;
}

}  // namespace

// ---- TQuarvoXmlNode -------------------------------------------------------------------

bool TQuarvoXmlNode::IsDocument() const
{
    return FNode && (FNode->type == XML_DOCUMENT_NODE || FNode->type == XML_HTML_DOCUMENT_NODE);
}

bool TQuarvoXmlNode::IsElement() const
{
    return FNode && FNode->type == XML_ELEMENT_NODE;
}

bool TQuarvoXmlNode::IsText() const
{
    return FNode && (FNode->type == XML_TEXT_NODE || FNode->type == XML_CDATA_SECTION_NODE);
}

bool TQuarvoXmlNode::IsBlankText() const
{
    return FNode && FNode->type == XML_TEXT_NODE && xmlIsBlankNode(FNode);
}

QString TQuarvoXmlNode::Name() const
{
    if (!FNode) return QString();
    if (FNode->type == XML_ELEMENT_NODE) return NodeName(FNode);
    return FromX(FNode->name);
}

QString TQuarvoXmlNode::Text() const
{
    if (!FNode) return QString();
    if (FNode->type == XML_ELEMENT_NODE) return ElementText(FNode);
    return TakeX(xmlNodeGetContent(FNode));
}

TQuarvoXmlNode TQuarvoXmlNode::FirstChild() const
{
    return TQuarvoXmlNode(FNode ? FirstVisible(FNode->children) : nullptr);
}

TQuarvoXmlNode TQuarvoXmlNode::NextSibling() const
{
    return TQuarvoXmlNode(FNode ? FirstVisible(FNode->next) : nullptr);
}

TQuarvoXmlNode TQuarvoXmlNode::Parent() const
{
    return TQuarvoXmlNode(FNode ? FNode->parent : nullptr);
}

QList<TQuarvoXmlNode> TQuarvoXmlNode::Children() const
{
    QList<TQuarvoXmlNode> list;
    for (TQuarvoXmlNode c = FirstChild(); c; c = c.NextSibling())
        list.append(c);
    return list;
}

QList<TQuarvoXmlNode> TQuarvoXmlNode::ChildElements() const
{
    QList<TQuarvoXmlNode> list;
    for (TQuarvoXmlNode c = FirstChild(); c; c = c.NextSibling())
        if (c.IsElement()) list.append(c);
    return list;
}

QList<TQuarvoXmlAttribute> TQuarvoXmlNode::Attributes() const
{
    QList<TQuarvoXmlAttribute> list;
    if (!IsElement()) return list;
    for (const xmlNs* ns = FNode->nsDef; ns; ns = ns->next) {
        const QString name =
            ns->prefix ? QStringLiteral("xmlns:") + FromX(ns->prefix) : QStringLiteral("xmlns");
        list.append({name, FromX(ns->href)});
    }
    for (const xmlAttr* a = FNode->properties; a; a = a->next)
        list.append({AttrName(a), AttrValue(a)});
    return list;
}

bool TQuarvoXmlNode::HasAttribute(const QString& Name) const
{
    return FindAttr(FNode, Name) != nullptr;
}

QString TQuarvoXmlNode::Attribute(const QString& Name) const
{
    const xmlAttr* a = FindAttr(FNode, Name);
    return a ? AttrValue(a) : QString();
}

void TQuarvoXmlNode::SetAttribute(const QString& Name, const QString& Value)
{
    if (!IsElement())
        throw EXmlError(QStringLiteral("XML: attribute %1 set on a node that is no element").arg(Name));
    CheckXmlChars(Value, QStringLiteral("attribute %1").arg(Name));
    // xmlSetProp takes the value as plain text and replaces an attribute of
    // the same name, so the document never holds an attribute twice.
    if (!xmlSetProp(FNode, X(Name.toUtf8()), X(Value.toUtf8())))
        throw EXmlError(QStringLiteral("XML: attribute %1 could not be set").arg(Name));
}

int TQuarvoXmlNode::XmlCharLength(const QString& Text, qsizetype At)
{
    const char16_t c = Text[At].unicode();
    if (QChar::isHighSurrogate(c))
        return At + 1 < Text.size() && QChar::isLowSurrogate(Text[At + 1].unicode()) ? 2 : 0;
    const bool carried =
        c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xFFFD && !QChar::isLowSurrogate(c));
    return carried ? 1 : 0;
}

bool TQuarvoXmlNode::IsValidName(const QString& Name)
{
    if (Name.isEmpty()) return false;
    const QByteArray utf8 = Name.toUtf8();
    // xmlValidateQName stops at a NUL: the whole text must be the name.
    if (utf8.contains('\0')) return false;
    return xmlValidateQName(X(utf8), 0) == 0;
}

TQuarvoXmlNode TQuarvoXmlNode::AddElement(const QString& Name)
{
    if (!FNode) throw EXmlError(QStringLiteral("XML: element %1 added to no node").arg(Name));
    xmlNodePtr child = xmlNewDocNode(FNode->doc, nullptr, X(Name.toUtf8()), nullptr);
    if (!child) throw EXmlError(QStringLiteral("XML: element %1 could not be created").arg(Name));
    if (IsDocument()) {
        if (xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(FNode))) {
            xmlFreeNode(child);
            throw EXmlError(QStringLiteral("XML: a document has one root element"));
        }
        xmlDocSetRootElement(reinterpret_cast<xmlDocPtr>(FNode), child);
    } else {
        xmlAddChild(FNode, child);
    }
    return TQuarvoXmlNode(child);
}

void TQuarvoXmlNode::AddText(const QString& Text)
{
    if (!IsElement()) throw EXmlError(QStringLiteral("XML: text added to a node that is no element"));
    CheckXmlChars(Text, QStringLiteral("the text of %1").arg(Name()));
    const QByteArray utf8 = Text.toUtf8();
    xmlNodePtr t = xmlNewDocTextLen(FNode->doc, X(utf8), int(utf8.size()));
    if (t) xmlAddChild(FNode, t);
}

// ---- TQuarvoXmlDocument -----------------------------------------------------------------

TQuarvoXmlDocument::TQuarvoXmlDocument()
{
    EnsureLibXml();
    FDoc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!FDoc) throw EXmlError(QStringLiteral("Out of memory while creating an XML document"));
}

TQuarvoXmlDocument::~TQuarvoXmlDocument()
{
    if (FDoc) xmlFreeDoc(FDoc);
}

TQuarvoXmlDocument::TQuarvoXmlDocument(TQuarvoXmlDocument&& other) noexcept : FDoc(other.FDoc)
{
    other.FDoc = nullptr;
}

TQuarvoXmlDocument& TQuarvoXmlDocument::operator=(TQuarvoXmlDocument&& other) noexcept
{
    if (this != &other) {
        if (FDoc) xmlFreeDoc(FDoc);
        FDoc = other.FDoc;
        other.FDoc = nullptr;
    }
    return *this;
}

TQuarvoXmlDocument TQuarvoXmlDocument::Parse(const QByteArray& Data)
{
    return TQuarvoXmlDocument(ParseMemory(Data, nullptr));
}

TQuarvoXmlDocument TQuarvoXmlDocument::ParseText(const QString& Text)
{
    return TQuarvoXmlDocument(ParseMemory(Text.toUtf8(), "UTF-8"));
}

TQuarvoXmlDocument TQuarvoXmlDocument::ParseFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EXmlError(QStringLiteral("%1: %2").arg(FileName, file.errorString()));
    return Parse(file.readAll());
}

TQuarvoXmlNode TQuarvoXmlDocument::DocumentNode() const
{
    return TQuarvoXmlNode(reinterpret_cast<xmlNodePtr>(FDoc));
}

TQuarvoXmlNode TQuarvoXmlDocument::DocumentElement() const
{
    return TQuarvoXmlNode(FDoc ? xmlDocGetRootElement(FDoc) : nullptr);
}

QString TQuarvoXmlDocument::Encoding() const
{
    return FDoc ? FromX(FDoc->encoding) : QString();
}

void TQuarvoXmlDocument::SetEncoding(const QString& Name)
{
    if (!FDoc) return;
    if (FDoc->encoding) xmlFree(const_cast<xmlChar*>(FDoc->encoding));
    FDoc->encoding = Name.isEmpty() ? nullptr : xmlStrdup(X(Name.toUtf8()));
}

QByteArray TQuarvoXmlDocument::SaveToBytes() const
{
    const QString encoding = Encoding();
    if (encoding.isEmpty()) return DeclaredText(Dump(FDoc, "UTF-8"), QString()).toUtf8();
    return Dump(FDoc, encoding.toLatin1().constData());
}

QString TQuarvoXmlDocument::SaveToText() const
{
    return DeclaredText(Dump(FDoc, "UTF-8"), Encoding());
}

QByteArray TQuarvoXmlDocument::SaveToBytesFormatted(bool WithDeclaration) const
{
    if (!FDoc) throw EXmlError(QStringLiteral("No XML document to write"));
    // The bytes are UTF-8, so the declaration says so whatever the document
    // names; its own encoding comes back afterwards.
    const xmlChar* named = FDoc->encoding;
    FDoc->encoding = reinterpret_cast<const xmlChar*>("UTF-8");
    struct TRestore {
        xmlDocPtr Doc;
        const xmlChar* Named;
        ~TRestore() { Doc->encoding = Named; }
    } restore{FDoc, named};
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer) throw EXmlError(QStringLiteral("Out of memory while writing XML"));
    int options = XML_SAVE_FORMAT;
    if (!WithDeclaration) options |= XML_SAVE_NO_DECL;
    xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer, "UTF-8", options);
    if (!ctxt) {
        xmlBufferFree(buffer);
        throw EXmlError(QStringLiteral("Out of memory while writing XML"));
    }
    const long written = xmlSaveDoc(ctxt, FDoc);
    xmlSaveClose(ctxt);
    QByteArray bytes;
    if (written >= 0)
        bytes = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    if (written < 0) throw EXmlError(QStringLiteral("The XML document could not be written"));
    return bytes;
}

QByteArray TQuarvoXmlDocument::FormatText(const QString& Text)
{
    QStringView head(Text);
    while (!head.isEmpty() && (head.front() == QChar(0xFEFF) || head.front().isSpace()))
        head = head.mid(1);
    const bool declared = head.startsWith(QLatin1StringView("<?xml")) && head.size() > 5 &&
                          (head.at(5).isSpace() || head.at(5) == QLatin1Char('?'));
    const TQuarvoXmlDocument doc(ParseMemory(Text.toUtf8(), "UTF-8", XML_PARSE_NOBLANKS));
    return doc.SaveToBytesFormatted(declared);
}

// ---- TQuarvoXslStyleSheet ---------------------------------------------------------------

namespace {

// What libxml2 and libxslt report while one sheet is compiled or applied on
// this thread; the security callbacks and the error functions write here.
struct TXslErrorCollector {
    QStringList Messages;
    bool Denied = false;
};

thread_local TXslErrorCollector* tXslCollector = nullptr;

void CollectXslMessage(void* context, const char* format, ...)
{
    auto* collector = static_cast<TXslErrorCollector*>(context);
    if (!collector) collector = tXslCollector;
    if (!collector) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // libxslt writes one message in pieces; a piece without line break
    // continues the last message.
    QString piece = QString::fromUtf8(buffer);
    if (!collector->Messages.isEmpty() && !collector->Messages.last().endsWith(u'\n'))
        collector->Messages.last() += piece;
    else
        collector->Messages.append(piece);
}

// Every access outside the document is refused and remembered, so that a
// transform that tried one fails even where libxslt itself would go on with
// an empty result.
int DenyXslAccess(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* value)
{
    if (TXslErrorCollector* collector = tXslCollector) {
        collector->Denied = true;
        collector->Messages.append(
            QStringLiteral("access to \"%1\" denied: style sheets may not read or write files or reach the "
                           "network\n")
                .arg(QString::fromUtf8(value ? value : "")));
    }
    return 0;
}

// The folder a sheet read from a file may read below (canonical, without a
// trailing separator), while that sheet is compiled or applied on this
// thread; empty: no file may be read.
thread_local QString tXslReadRoot;

class TXslReadRootScope {
public:
    explicit TXslReadRootScope(const QString& Root) : FPrevious(tXslReadRoot) { tXslReadRoot = Root; }
    ~TXslReadRootScope() { tXslReadRoot = FPrevious; }
    TXslReadRootScope(const TXslReadRootScope&) = delete;
    TXslReadRootScope& operator=(const TXslReadRootScope&) = delete;

private:
    QString FPrevious;
};

// A file below the sheet's own folder may be read (xsl:include, xsl:import,
// document()); anything else is refused. Links are followed before the
// test, so none leads out of the folder.
int AllowXslReadBelowRoot(xsltSecurityPrefsPtr prefs, xsltTransformContextPtr ctxt, const char* value)
{
    const QString root = tXslReadRoot;
    if (!root.isEmpty() && value) {
        QString path = QString::fromUtf8(value);
        if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) path = QUrl(path).toLocalFile();
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty() && canonical.startsWith(root + QLatin1Char('/'))) return 1;
    }
    return DenyXslAccess(prefs, ctxt, value);
}

// The documents a sheet loads are parsed without entity substitution, DTD
// loading or the network, whatever libxslt asks for: a document beside the
// sheet may not pull in a file elsewhere through an entity.
xsltDocLoaderFunc gXslLibraryLoader = nullptr;

xmlDocPtr SafeXslDocLoader(const xmlChar* URI, xmlDictPtr dict, int options, void* ctxt, xsltLoadType type)
{
    options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_XINCLUDE);
    options |= XML_PARSE_NONET;
    return gXslLibraryLoader ? gXslLibraryLoader(URI, dict, options, ctxt, type) : nullptr;
}

const xmlChar kMsxslNamespace[] = "urn:schemas-microsoft-com:xslt";

xsltSecurityPrefsPtr XslSecurityPrefs()
{
    static xsltSecurityPrefsPtr prefs = [] {
        EnsureLibXml();
        xsltInit();
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        for (xsltSecurityOption option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(p, option, DenyXslAccess);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_FILE, AllowXslReadBelowRoot);
        // libxslt's own loader is the variable the setter replaces.
        gXslLibraryLoader = xsltDocDefaultLoader;
        xsltSetLoaderFunc(SafeXslDocLoader);
        // The defaults govern xsl:import and xsl:include while compiling,
        // where no transform context exists yet.
        xsltSetDefaultSecurityPrefs(p);
        // Sheets written for processors with the msxsl extensions build node sets with
        // msxsl:node-set, which is libxslt's own node-set function.
        xsltRegisterExtModuleFunction(reinterpret_cast<const xmlChar*>("node-set"), kMsxslNamespace,
                                      xsltFunctionNodeSet);
        return p;
    }();
    return prefs;
}

// libxslt's generic error function is process-wide: compiles take turns.
std::mutex& XslCompileMutex()
{
    static std::mutex m;
    return m;
}

// Collects into the collector for as long as it lives.
class TXslErrorScope {
public:
    explicit TXslErrorScope(TXslErrorCollector& Collector)
        : FPrevious(tXslCollector), FPreviousFunc(xmlGenericError), FPreviousContext(xmlGenericErrorContext)
    {
        tXslCollector = &Collector;
        xmlSetGenericErrorFunc(&Collector, CollectXslMessage);
    }
    ~TXslErrorScope()
    {
        xmlSetGenericErrorFunc(FPreviousContext, FPreviousFunc);
        tXslCollector = FPrevious;
    }
    TXslErrorScope(const TXslErrorScope&) = delete;
    TXslErrorScope& operator=(const TXslErrorScope&) = delete;

private:
    TXslErrorCollector* FPrevious;
    xmlGenericErrorFunc FPreviousFunc;
    void* FPreviousContext;
};

QString XslErrorText(const TXslErrorCollector& Collector, const QString& Fallback)
{
    QStringList lines;
    for (const QString& m : Collector.Messages)
        if (!m.trimmed().isEmpty()) lines.append(m.trimmed());
    return lines.isEmpty() ? Fallback : lines.join(u'\n');
}

bool UsesMsxslScript(const xmlNode* n)
{
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (n->ns && n->ns->href && xmlStrEqual(n->ns->href, kMsxslNamespace) &&
            xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>("script")))
            return true;
        if (UsesMsxslScript(n->children)) return true;
    }
    return false;
}

}  // namespace

TQuarvoXslStyleSheet::~TQuarvoXslStyleSheet()
{
    if (FSheet) xsltFreeStylesheet(FSheet);
}

TQuarvoXslStyleSheet::TQuarvoXslStyleSheet(TQuarvoXslStyleSheet&& other) noexcept
    : FSheet(other.FSheet), FReadRoot(std::move(other.FReadRoot))
{
    other.FSheet = nullptr;
}

TQuarvoXslStyleSheet& TQuarvoXslStyleSheet::operator=(TQuarvoXslStyleSheet&& other) noexcept
{
    if (this != &other) {
        if (FSheet) xsltFreeStylesheet(FSheet);
        FSheet = other.FSheet;
        other.FSheet = nullptr;
        FReadRoot = std::move(other.FReadRoot);
    }
    return *this;
}

TQuarvoXslStyleSheet TQuarvoXslStyleSheet::ParseText(const QString& Text)
{
    return Parse(Text.toUtf8(), "UTF-8", QString());
}

TQuarvoXslStyleSheet TQuarvoXslStyleSheet::ParseFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EXmlError(QStringLiteral("%1: %2").arg(FileName, file.errorString()));
    const QFileInfo info(FileName);
    return Parse(file.readAll(), nullptr, info.absoluteFilePath());
}

TQuarvoXslStyleSheet TQuarvoXslStyleSheet::Parse(const QByteArray& utf8, const char* Encoding,
                                                 const QString& FileName)
{
    XslSecurityPrefs();
    const QString root = FileName.isEmpty() ? QString() : QFileInfo(FileName).canonicalPath();
    const QByteArray url = FileName.isEmpty() ? QByteArray() : QFile::encodeName(FileName);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt || !ctxt->sax) {
        if (ctxt) xmlFreeParserCtxt(ctxt);
        throw EXmlError(QStringLiteral("Out of memory while parsing a style sheet"));
    }
    // Sheets may name characters through internal entities, which are
    // replaced; an external entity would read a file or the network, so its
    // declaration ends the parse. No DTD is fetched.
    TEntityRefusal refusal;
    ctxt->_private = &refusal;
    ctxt->sax->entityDecl = RefuseExternalEntityDecl;
    ctxt->sax->unparsedEntityDecl = RefuseUnparsedEntityDecl;
    const int options = XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, utf8.constData(), int(utf8.size()),
                                      url.isEmpty() ? nullptr : url.constData(), Encoding, options);
    doc = FinishParse(ctxt, doc, refusal,
                      QStringLiteral("The style sheet declares the external entity \"%1\" (line %2); style "
                                     "sheets may not read files or reach the network"));
    if (UsesMsxslScript(xmlDocGetRootElement(doc))) {
        xmlFreeDoc(doc);
        throw EXmlError(
            QStringLiteral("The style sheet uses msxsl:script; script blocks cannot be run here"));
    }
    TXslErrorCollector collector;
    xsltStylesheetPtr sheet = nullptr;
    {
        const std::lock_guard<std::mutex> lock(XslCompileMutex());
        const TXslErrorScope scope(collector);
        const TXslReadRootScope readRoot(root);
        const xmlGenericErrorFunc previousFunc = xsltGenericError;
        void* const previousContext = xsltGenericErrorContext;
        xsltSetGenericErrorFunc(&collector, CollectXslMessage);
        sheet = xsltParseStylesheetDoc(doc);
        xsltSetGenericErrorFunc(previousContext, previousFunc);
    }
    // A sheet that failed to compile leaves the document to the caller; one
    // that compiled with errors owns it.
    if (!sheet) {
        xmlFreeDoc(doc);
        throw EXmlError(XslErrorText(collector, QStringLiteral("The style sheet could not be compiled")));
    }
    if (sheet->errors > 0 || collector.Denied) {
        xsltFreeStylesheet(sheet);
        throw EXmlError(XslErrorText(collector, QStringLiteral("The style sheet could not be compiled")));
    }
    TQuarvoXslStyleSheet compiled(sheet);
    compiled.FReadRoot = root;
    return compiled;
}

QString TQuarvoXslStyleSheet::TransformToText(const TQuarvoXmlDocument& Document) const
{
    if (!FSheet || !Document.FDoc)
        throw EXmlError(QStringLiteral("No style sheet or no document to transform"));
    TXslErrorCollector collector;
    const TXslErrorScope scope(collector);
    const TXslReadRootScope readRoot(FReadRoot);
    xsltTransformContextPtr ctxt = xsltNewTransformContext(FSheet, Document.FDoc);
    if (!ctxt) throw EXmlError(QStringLiteral("Out of memory while transforming XML"));
    xsltSetCtxtSecurityPrefs(XslSecurityPrefs(), ctxt);
    xsltSetTransformErrorFunc(ctxt, &collector, CollectXslMessage);
    xmlDocPtr result = xsltApplyStylesheetUser(FSheet, Document.FDoc, nullptr, nullptr, nullptr, ctxt);
    const bool failed = !result || ctxt->state != XSLT_STATE_OK || collector.Denied;
    xsltFreeTransformContext(ctxt);
    if (failed) {
        if (result) xmlFreeDoc(result);
        throw EXmlError(XslErrorText(collector, QStringLiteral("The style sheet could not be applied")));
    }
    xmlChar* text = nullptr;
    int size = 0;
    const int saved = xsltSaveResultToString(&text, &size, result, FSheet);
    xmlFreeDoc(result);
    if (saved < 0) {
        if (text) xmlFree(text);
        throw EXmlError(QStringLiteral("The result of the style sheet could not be written"));
    }
    // The bytes are in the encoding the sheet's xsl:output names; the text
    // is characters, so they are decoded from it.
    const QByteArray bytes = text ? QByteArray(reinterpret_cast<const char*>(text), size) : QByteArray();
    if (text) xmlFree(text);
    const QByteArray encoding =
        FSheet->encoding ? QByteArray(reinterpret_cast<const char*>(FSheet->encoding)) : QByteArray();
    if (encoding.isEmpty() || encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid())
        throw EXmlError(QStringLiteral("The output encoding %1 of the style sheet is not known")
                            .arg(QString::fromLatin1(encoding)));
    return decoder(bytes);
}
