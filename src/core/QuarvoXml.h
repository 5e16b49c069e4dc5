// The program's one door to XML: a small wrapper over libxml2 that the class
// XML form, the persistent tree and later the XML exports share. It keeps
// attributes in document order (which the tree's attribute lines and the
// class XML reader rely on) and never loads anything from the network.
//
// No other file includes libxml2 headers.
#pragma once

#include "core/EQuarvoError.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct _xmlDoc;
struct _xmlNode;
struct _xsltStylesheet;

// The error of a document that does not parse, with libxml2's message and
// the line of the fault.
class EXmlError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

struct TQuarvoXmlAttribute {
    QString Name;
    QString Value;
};

// A non-owning handle to a node of a TQuarvoXmlDocument; valid while the
// document lives. A null handle answers every question with nothing.
class TQuarvoXmlNode {
public:
    TQuarvoXmlNode() = default;

    bool IsNull() const { return FNode == nullptr; }
    explicit operator bool() const { return FNode != nullptr; }
    bool IsDocument() const;
    bool IsElement() const;
    // A text or CDATA node.
    bool IsText() const;
    // A text node of blanks, tabs and line breaks only.
    bool IsBlankText() const;

    // An element's qualified name ("prefix:local" when it has a prefix).
    QString Name() const;
    // A text node's text; an element's text content, descendants included.
    QString Text() const;

    // Whether the text is a name XML allows for an element or an attribute
    // (a qualified name: "local" or "prefix:local").
    static bool IsValidName(const QString& Name);
    // How many code units of Text at At make one character XML 1.0 can
    // carry (2 for a surrogate pair); 0 for one it cannot (control
    // characters other than tab, line feed and carriage return, unpaired
    // surrogates, U+FFFE and U+FFFF).
    static int XmlCharLength(const QString& Text, qsizetype At);

    // The children are elements, text and CDATA, comments and processing
    // instructions, in document order; the DTD is never among them.
    TQuarvoXmlNode FirstChild() const;
    TQuarvoXmlNode NextSibling() const;
    TQuarvoXmlNode Parent() const;
    QList<TQuarvoXmlNode> Children() const;
    QList<TQuarvoXmlNode> ChildElements() const;

    // Namespace declarations first ("xmlns", "xmlns:p"), then the attributes
    // in document order, with their values as the parser gave them.
    QList<TQuarvoXmlAttribute> Attributes() const;
    bool HasAttribute(const QString& Name) const;
    // The attribute's value; empty when the element has none.
    QString Attribute(const QString& Name) const;
    // Sets the attribute; an attribute of that name is replaced in place. A
    // character that XML cannot carry (a control character other than tab,
    // line feed and carriage return, an unpaired surrogate) raises EXmlError.
    void SetAttribute(const QString& Name, const QString& Value);

    // Appends a child element. Below the document node it becomes the root
    // element (a document has one: EXmlError when it has one already).
    TQuarvoXmlNode AddElement(const QString& Name);
    // The same characters as SetAttribute are refused.
    void AddText(const QString& Text);

    bool operator==(const TQuarvoXmlNode& other) const { return FNode == other.FNode; }

private:
    friend class TQuarvoXmlDocument;
    explicit TQuarvoXmlNode(_xmlNode* node) : FNode(node) {}
    _xmlNode* FNode = nullptr;
};

// An XML document that owns its tree.
class TQuarvoXmlDocument {
public:
    // An empty document of version 1.0 without encoding.
    TQuarvoXmlDocument();
    ~TQuarvoXmlDocument();
    TQuarvoXmlDocument(TQuarvoXmlDocument&& other) noexcept;
    TQuarvoXmlDocument& operator=(TQuarvoXmlDocument&& other) noexcept;
    TQuarvoXmlDocument(const TQuarvoXmlDocument&) = delete;
    TQuarvoXmlDocument& operator=(const TQuarvoXmlDocument&) = delete;

    // Parses bytes; the declaration or a byte-order mark names the encoding.
    // EXmlError when they do not parse, and for a document that declares an
    // entity (the program's own XML never does; the parse stops at the
    // declaration). External DTDs and XIncludes are never fetched; a DOCTYPE
    // without entity declarations is read.
    static TQuarvoXmlDocument Parse(const QByteArray& Data);
    // Parses characters: an encoding named in the declaration is ignored.
    static TQuarvoXmlDocument ParseText(const QString& Text);
    // Reads the whole file and parses it; a file that cannot be read raises
    // EXmlError as well.
    static TQuarvoXmlDocument ParseFile(const QString& FileName);

    TQuarvoXmlNode DocumentNode() const;
    // The root element, or a null handle.
    TQuarvoXmlNode DocumentElement() const;

    // The encoding named in the declaration when saved; empty for none.
    QString Encoding() const;
    void SetEncoding(const QString& Name);

    // The document in its encoding (UTF-8 when it names none), with its
    // declaration, unindented.
    QByteArray SaveToBytes() const;
    // The document's characters: the declaration names the document's
    // encoding, or none.
    QString SaveToText() const;
    // The document re-indented (two blanks a level) as UTF-8, declared as
    // UTF-8 when it has a declaration; its version and standalone are kept.
    QByteArray SaveToBytesFormatted(bool WithDeclaration) const;
    // The text parsed again without its blank text and written as
    // SaveToBytesFormatted does, with a declaration only when the text
    // began with one. EXmlError when it does not parse.
    static QByteArray FormatText(const QString& Text);

private:
    friend class TQuarvoXslStyleSheet;
    explicit TQuarvoXmlDocument(_xmlDoc* doc) : FDoc(doc) {}
    _xmlDoc* FDoc = nullptr;
};

// A compiled XSLT 1.0 style sheet. Style sheets come from configuration files
// that updates copy in, so they run with no access to anything outside the
// document: reading and writing files, creating folders and the network are
// refused, while parsing and while transforming (a sheet read from a file may
// read the files below its own folder). "msxsl:node-set" works as
// libxslt's own node-set function; "msxsl:script" cannot run here and is
// refused when the sheet is compiled. A compiled sheet is immutable and may
// be applied again and again.
class TQuarvoXslStyleSheet {
public:
    ~TQuarvoXslStyleSheet();
    TQuarvoXslStyleSheet(TQuarvoXslStyleSheet&& other) noexcept;
    TQuarvoXslStyleSheet& operator=(TQuarvoXslStyleSheet&& other) noexcept;
    TQuarvoXslStyleSheet(const TQuarvoXslStyleSheet&) = delete;
    TQuarvoXslStyleSheet& operator=(const TQuarvoXslStyleSheet&) = delete;

    // Parses and compiles the sheet: no network, no DTD loading, no entity
    // substitution. EXmlError with libxml2's or libxslt's messages.
    static TQuarvoXslStyleSheet ParseText(const QString& Text);
    // A sheet from a file: as ParseText, but the sheet and what it runs may
    // read the files below the file's own folder (xsl:include, xsl:import,
    // document()), and nothing else; relative names are taken from there.
    static TQuarvoXslStyleSheet ParseFile(const QString& FileName);

    // The whole output of the sheet applied to the document's node, as text
    // (as the sheet's xsl:output writes it). EXmlError with libxslt's messages
    // when the transform fails or tries to reach outside the document.
    QString TransformToText(const TQuarvoXmlDocument& Document) const;

private:
    explicit TQuarvoXslStyleSheet(_xsltStylesheet* sheet) : FSheet(sheet) {}
    static TQuarvoXslStyleSheet Parse(const QByteArray& Bytes, const char* Encoding, const QString& FileName);
    _xsltStylesheet* FSheet = nullptr;
    QString FReadRoot;
};
