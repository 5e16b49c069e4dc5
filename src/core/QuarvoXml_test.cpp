/*
 * Checks the XML wrapper and the style sheet wrapper through their public interface only. The XML
 * tests build or parse a small document, save it as bytes or text, and often parse the result
 * again to see that names, order and characters survived. The style sheet tests wrap a template
 * body into a whole sheet, apply it to one small layer document and compare the plain text output.
 * Expected failures have to arrive as EXmlError, whichever library raised them. Tests about file
 * access work in a temporary folder of their own, where a marker text shows whether a file was
 * read.
 */
#include "core/QuarvoXml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Turns each attribute into "name=value", so that one list comparison checks names, values and
// order together: z with the value 1 becomes "z=1".
QStringList Names(const QList<TQuarvoXmlAttribute>& attributes)
{
    QStringList names;
    for (const TQuarvoXmlAttribute& a : attributes)
        names.append(a.Name + QLatin1Char('=') + a.Value);
    return names;
}

TEST(QuarvoXml, AttributesKeepDocumentOrderBothWays)
{
    // z stands before a in the source, so a reader that sorted attributes by name would fail here.
    // The namespace declaration is expected in the same list, ahead of the plain attributes.
    const TQuarvoXmlDocument parsed =
        TQuarvoXmlDocument::ParseText(QStringLiteral("<r xmlns:q=\"urn:q\" z=\"1\" a=\"2\" q:m=\"3\"/>"));
    EXPECT_EQ(Names(parsed.DocumentElement().Attributes()),
              QStringList({QStringLiteral("xmlns:q=urn:q"), QStringLiteral("z=1"), QStringLiteral("a=2"),
                           QStringLiteral("q:m=3")}));

    TQuarvoXmlDocument doc;
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("r"));
    root.SetAttribute(QStringLiteral("z"), QStringLiteral("1"));
    root.SetAttribute(QStringLiteral("a"), QStringLiteral("2"));
    root.SetAttribute(QStringLiteral("z"), QStringLiteral("3"));  // replaced in place, never twice
    // The second call for z changes its value to 3 but leaves it ahead of a. Removing and
    // appending it again would give a="2" z="3". The declaration names no encoding because none
    // was set on this document.
    EXPECT_EQ(doc.SaveToText(), QStringLiteral("<?xml version=\"1.0\"?>\n<r z=\"3\" a=\"2\"/>\n"));
    // The document node already has r as its root element, and a document can hold just one, so a
    // second is refused rather than appended beside it.
    EXPECT_THROW(doc.DocumentNode().AddElement(QStringLiteral("second")), EXmlError);
}

TEST(QuarvoXml, SpecialCharactersInAttributesTravel)
{
    // One value gathers the characters that escaping can damage: a carriage return, a line feed, a
    // tab, the markup characters, and letters that take two and three bytes in UTF-8.
    const QString value = QStringLiteral("a\r\nb\tc <&\"> \u00e4\u4e2d");
    TQuarvoXmlDocument doc;
    doc.SetEncoding(QStringLiteral("UTF-8"));
    doc.DocumentNode().AddElement(QStringLiteral("r")).SetAttribute(QStringLiteral("v"), value);
    const QByteArray bytes = doc.SaveToBytes();
    // Line breaks and tabs are written as character references: a parser
    // would turn literal ones into blanks.
    EXPECT_TRUE(bytes.contains("a&#13;&#10;b&#9;c &lt;&amp;&quot;&gt; \xC3\xA4")) << bytes.constData();
    // Both ways out are read back, bytes through Parse and characters through ParseText. The value
    // must be equal to the last character, carriage return included.
    EXPECT_EQ(TQuarvoXmlDocument::Parse(bytes).DocumentElement().Attribute(QStringLiteral("v")), value);
    EXPECT_EQ(
        TQuarvoXmlDocument::ParseText(doc.SaveToText()).DocumentElement().Attribute(QStringLiteral("v")),
        value);
}

TEST(QuarvoXml, CharactersXmlCannotCarryAreRefusedWhenWriting)
{
    TQuarvoXmlDocument doc;
    TQuarvoXmlNode r = doc.DocumentNode().AddElement(QStringLiteral("r"));
    // The first literal is split in two because a hex escape takes every hex digit that follows:
    // "\x01b" would be the single character 0x1B. The others are a form feed, a high surrogate
    // with nothing after it, a low surrogate with no high one before it, and U+FFFE.
    for (const QString& bad : {QStringLiteral("a\x01"
                                              "b"),
                               QStringLiteral("page\x0c"), QString(QChar(0xD800)),
                               QString(QChar(0xDC00)) + QLatin1Char('x'), QString(QChar(0xFFFE))}) {
        // Attribute values and text nodes are separate ways into the tree, so each bad string is
        // tried on both.
        EXPECT_THROW(r.SetAttribute(QStringLiteral("v"), bad), EXmlError);
        EXPECT_THROW(r.AddText(bad), EXmlError);
    }
    // The permitted neighbours of the refused characters: the three control characters XML allows,
    // a character stored as a complete surrogate pair, and U+FFFD, which lies directly below
    // U+FFFE. A check that refused all control characters or all surrogates would fail here.
    const QString fine = QStringLiteral("tab\t cr\r lf\n \U0001F600 \uFFFD");
    r.SetAttribute(QStringLiteral("v"), fine);
    EXPECT_EQ(
        TQuarvoXmlDocument::ParseText(doc.SaveToText()).DocumentElement().Attribute(QStringLiteral("v")),
        fine);
}

TEST(QuarvoXml, DeclaredEncodingOfBytesAndText)
{
    // Bytes follow their declaration; characters ignore it.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"\xE4\"/>";
    // The lone byte E4 is a whole character in ISO-8859-1 but only the start of a sequence in
    // UTF-8, so this value can only come out when the declaration is followed.
    EXPECT_EQ(TQuarvoXmlDocument::Parse(latin1).DocumentElement().Attribute(QStringLiteral("v")),
              QStringLiteral("\u00e4"));
    // U+4E2D does not exist in ISO-8859-1. Text that names this encoding and still keeps the
    // character shows that the declaration played no part in reading it.
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"\u00e4\u4e2d\"/>");
    EXPECT_EQ(TQuarvoXmlDocument::ParseText(text).DocumentElement().Attribute(QStringLiteral("v")),
              QStringLiteral("\u00e4\u4e2d"));

    TQuarvoXmlDocument doc;
    doc.SetEncoding(QStringLiteral("ISO-8859-1"));
    doc.DocumentNode()
        .AddElement(QStringLiteral("r"))
        .SetAttribute(QStringLiteral("v"), QStringLiteral("\u00e4"));
    // The same document is saved both ways: as bytes the letter is the single byte E4, while the
    // text below holds the character itself and yet names the same encoding.
    EXPECT_EQ(doc.SaveToBytes(),
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r v=\"\xE4\"/>\n"));
    EXPECT_EQ(doc.SaveToText(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r v=\"\u00e4\"/>\n"));
}

TEST(QuarvoXml, ParseErrorsAndUnreadableFiles)
{
    try {
        TQuarvoXmlDocument::ParseText(QStringLiteral("<a>\n<b></a>"));
        FAIL() << "no error";
    } catch (const EXmlError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("line 2"))) << e.what();
    }
    // An empty text has no root element, so it counts as a parse error and does not give an empty
    // document.
    EXPECT_THROW(TQuarvoXmlDocument::ParseText(QString()), EXmlError);
    QTemporaryDir dir;
    EXPECT_THROW(TQuarvoXmlDocument::ParseFile(dir.filePath(QStringLiteral("missing.xml"))), EXmlError);
}

TEST(QuarvoXml, ExternalEntitiesAreNeverLoaded)
{
    QTemporaryDir dir;
    // The file really exists and has known content. Without it, a result lacking the marker could
    // simply mean that there was nothing to load.
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    {
        // The inner block closes the file, and so flushes it, before any document refers to it.
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SECRET");
    }
    const QString xml =
        QStringLiteral("<!DOCTYPE r [<!ENTITY e SYSTEM \"file://%1\">]><r>&e;</r>").arg(secret);
    EXPECT_THROW(TQuarvoXmlDocument::ParseText(xml), EXmlError);
    // Neither an external DTD nor an XInclude is followed.
    const TQuarvoXmlDocument external = TQuarvoXmlDocument::ParseText(
        QStringLiteral("<!DOCTYPE r SYSTEM \"file://%1\"><r xmlns:xi=\"http://www.w3.org/2001/XInclude\">"
                       "<xi:include href=\"file://%1\" parse=\"text\"/></r>")
            .arg(secret));
    EXPECT_FALSE(external.DocumentElement().Text().contains(QStringLiteral("SECRET")));
    // The include element is still there as an ordinary child. Had it been processed, the content
    // of the file would have taken its place.
    EXPECT_EQ(external.DocumentElement().ChildElements().size(), 1);
}

// Reads a test file below the QUARVO_TESTDATA folder, a string literal joined to the path at
// compile time. A file that does not open is recorded as a failure, but the function still
// returns, with empty bytes: gtest's ASSERT macros cannot be used in a function that returns a
// value.
QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(QUARVO_TESTDATA "/xml/") + QLatin1StringView(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Every kind of declaration is refused, with a text that names the entity;
// the entities XML predefines and character references are no declarations.
TEST(QuarvoXml, DocumentsThatDeclareEntitiesAreRefused)
{
    // The last field is the name expected between quotes in the error message. In the parameter
    // entity case that is p, whose declaration comes first, although the document's text refers to
    // q.
    struct Case {
        const char* what;
        QByteArray xml;
        const char* entity;
    };
    const Case cases[] = {
        {"chain of references (stack overflow in the tree walk)", Fixture("entity-chain.xml"), "a"},
        {"markup in an entity (DTD content in the tree)", Fixture("entity-markup.xml"), "b"},
        {"one entity referenced thousands of times in an attribute", Fixture("entity-attribute-growth.xml"),
         "e"},
        {"parameter entity", "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY q 'x'>\">%p;]><r>&q;</r>", "p"},
        {"unparsed entity", "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>]><r/>",
         "u"},
        {"declaration never referenced", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY e \"x\">]><r/>",
         "e"},
    };
    for (const Case& c : cases) {
        try {
            TQuarvoXmlDocument::Parse(c.xml);
            ADD_FAILURE() << c.what << ": read";
        } catch (const EXmlError& e) {
            EXPECT_TRUE(
                e.Message().contains(QStringLiteral("entity \"%1\"").arg(QLatin1StringView(c.entity))))
                << c.what << ": " << e.what();
        }
        // The same source is given as characters too, so that the second entry point cannot skip
        // the refusal.
        EXPECT_THROW(TQuarvoXmlDocument::ParseText(QString::fromUtf8(c.xml)), EXmlError) << c.what;
    }
}

TEST(QuarvoXml, DoctypeWithoutEntitiesStaysReadableAndOutOfTheWalk)
{
    const TQuarvoXmlDocument doc = TQuarvoXmlDocument::Parse(Fixture("doctype-without-entities.xml"));
    // The DTD is no child of the document for the walks.
    const QList<TQuarvoXmlNode> top = doc.DocumentNode().Children();
    // An assertion that ends the test, because the next line reads the first entry. Handles
    // compare by the node they point to, so the comparison there proves it is the very same root
    // element.
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0], doc.DocumentElement());
    EXPECT_EQ(doc.DocumentElement().Attribute(QStringLiteral("a")), QStringLiteral("<A"));
    EXPECT_EQ(doc.DocumentElement().Text(), QStringLiteral("t&u"));
    EXPECT_EQ(
        TQuarvoXmlDocument::ParseText(QStringLiteral("<!DOCTYPE r><r/>")).DocumentNode().Children().size(),
        1);
}

TEST(QuarvoXml, NodeKindsAndText)
{
    const TQuarvoXmlDocument doc =
        TQuarvoXmlDocument::ParseText(QStringLiteral("<a>\n  <b>hi</b><!--c--><c><![CDATA[x<y]]></c>\n</a>"));
    const TQuarvoXmlNode a = doc.DocumentElement();
    EXPECT_TRUE(doc.DocumentNode().IsDocument());
    EXPECT_EQ(a.Name(), QStringLiteral("a"));
    const QList<TQuarvoXmlNode> children = a.Children();
    // The five are the line break with its indentation, b, the comment, c and the final line
    // break. Blank text is kept by the parser, so code that walks Children has to expect it, while
    // ChildElements sees only b and c.
    ASSERT_EQ(children.size(), 5);
    EXPECT_TRUE(children[0].IsBlankText());
    EXPECT_FALSE(children[2].IsElement());  // the comment
    ASSERT_EQ(a.ChildElements().size(), 2);
    EXPECT_EQ(a.ChildElements()[0].Text(), QStringLiteral("hi"));
    // A CDATA section counts as text, and its content comes back without the section marks.
    EXPECT_TRUE(a.ChildElements()[1].FirstChild().IsText());
    EXPECT_EQ(a.ChildElements()[1].Text(), QStringLiteral("x<y"));
    EXPECT_EQ(a.ChildElements()[1].Parent(), a);
    EXPECT_FALSE(a.HasAttribute(QStringLiteral("x")));
    // A default handle points to no node. Asking it for an attribute gives an empty string and
    // does not raise an error.
    EXPECT_EQ(TQuarvoXmlNode().Attribute(QStringLiteral("x")), QString());
}

}  // namespace

// ---- XSLT ------------------------------------------------------------------------------

namespace {

// Both places are filled in one call, so a percent mark with a number inside Body is not replaced
// by mistake; callers fill their own places first. Output is plain text, which lets the tests
// compare without markup or a declaration. Body follows xsl:output, so it may hold xsl:include but
// not xsl:import, which has to come before all other children.
QString XslSheet(const QString& Body, const QString& Namespaces = QString())
{
    return QStringLiteral("<xsl:stylesheet version=\"1.0\" "
                          "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" %1>"
                          "<xsl:output method=\"text\" encoding=\"UTF-8\"/>%2</xsl:stylesheet>")
        .arg(Namespaces, Body);
}

// The first Value holds markup characters on purpose: text output must show them unescaped.
TQuarvoXmlDocument XslInput()
{
    TQuarvoXmlDocument doc;
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("MAINLAYER"));
    root.SetAttribute(QStringLiteral("To"), QStringLiteral("2.50"));
    root.AddElement(QStringLiteral("CONTENT"))
        .SetAttribute(QStringLiteral("Value"), QStringLiteral("Sand <&\""));
    root.AddElement(QStringLiteral("CONTENT")).SetAttribute(QStringLiteral("Value"), QStringLiteral("grau"));
    return doc;
}

// The content is well-formed XML, so document() could read it if access were granted. A refusal
// therefore comes from the access rules and not from a parse error. The file is closed on return,
// and Dir has to outlive every use of the path, since it deletes the folder.
QString WriteSecret(const QTemporaryDir& Dir)
{
    const QString secret = Dir.filePath(QStringLiteral("secret.txt"));
    QFile f(secret);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<r>SECRET</r>");
    return secret;
}

}  // namespace

TEST(QuarvoXsl, CompiledSheetTransformsAgainAndAgain)
{
    const TQuarvoXslStyleSheet sheet = TQuarvoXslStyleSheet::ParseText(XslSheet(QStringLiteral(
        "<xsl:template match=\"/MAINLAYER\"><xsl:for-each select=\"CONTENT\"><xsl:value-of "
        "select=\"@Value\"/>"
        "<xsl:text>, </xsl:text></xsl:for-each><xsl:text>bis </xsl:text><xsl:value-of select=\"@To\"/>"
        "</xsl:template>")));
    const TQuarvoXmlDocument input = XslInput();
    // Each pass writes both values followed by a comma and a blank, then "bis " and the To
    // attribute. The same result three times shows that a run changes neither the sheet nor the
    // input.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sheet.TransformToText(input), QStringLiteral("Sand <&\", grau, bis 2.50"));
}

TEST(QuarvoXsl, MalformedSheetsAndTransformErrorsCarryTheLibraryMessages)
{
    // An empty Fragment matches any message and is used where the wording belongs to the library.
    // AtTransform marks the sheets that may compile and must fail only when applied, such as a
    // call to an unknown function, which is looked up while running.
    struct TCase {
        const char* Name;
        QString Sheet;
        const char* Fragment;  // in the message
        bool AtTransform;
    };
    const TCase cases[] = {
        {"not XML", QStringLiteral("<xsl:stylesheet"), "", false},
        {"no sheet", QStringLiteral("<root/>"), "", false},
        {"bad XPath",
         XslSheet(QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"((\"/></xsl:template>")),
         "", false},
        {"terminating message",
         XslSheet(QStringLiteral("<xsl:template match=\"/\"><xsl:message terminate=\"yes\">STOP</xsl:message>"
                                 "</xsl:template>")),
         "STOP", true},
        {"unknown function",
         XslSheet(
             QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"x:nope()\"/></xsl:template>"),
             QStringLiteral("xmlns:x=\"urn:x\"")),
         "", true},
    };
    const TQuarvoXmlDocument input = XslInput();
    for (const TCase& c : cases) {
        try {
            const TQuarvoXslStyleSheet sheet = TQuarvoXslStyleSheet::ParseText(c.Sheet);
            EXPECT_TRUE(c.AtTransform) << c.Name << " compiled";
            sheet.TransformToText(input);
            ADD_FAILURE() << c.Name << " transformed";
        } catch (const EXmlError& e) {
            EXPECT_FALSE(e.Message().isEmpty()) << c.Name;
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Fragment)))
                << c.Name << ": " << e.Message().toStdString();
        }
    }
}

// Style sheets come from configuration files that updates copy in: they may
// not write files, read files or reach the network.
TEST(QuarvoXsl, SheetsCannotReachFilesOrTheNetwork)
{
    QTemporaryDir dir;
    const QString secret = WriteSecret(dir);
    const QString written = dir.filePath(QStringLiteral("written.txt"));
    // The folder "sub" does not exist, so writing this file would first mean creating it; the case
    // covers folder creation as well as writing.
    const QString madeDir = dir.filePath(QStringLiteral("sub/written.txt"));
    const QString url = QUrl::fromLocalFile(secret).toString();
    // The sheets try three elements that write files, document() with a file URL, a plain path and
    // a network address, and finally an include, which is already resolved while compiling.
    const QString sheets[] = {
        XslSheet(
            QStringLiteral("<xsl:template match=\"/\"><exsl:document href=\"%1\" method=\"text\">X"
                           "</exsl:document></xsl:template>")
                .arg(written),
            QStringLiteral("xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\"")),
        XslSheet(QStringLiteral("<xsl:template match=\"/\"><xsl:document href=\"%1\" method=\"text\">X"
                                "</xsl:document></xsl:template>")
                     .arg(madeDir)),
        XslSheet(QStringLiteral("<xsl:template match=\"/\"><redirect:write file=\"%1\">X</redirect:write>"
                                "</xsl:template>")
                     .arg(written),
                 QStringLiteral("xmlns:redirect=\"org.apache.xalan.xslt.extensions.Redirect\" "
                                "extension-element-prefixes=\"redirect\"")),
        XslSheet(QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"document('%1')\"/>"
                                "</xsl:template>")
                     .arg(url)),
        XslSheet(QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"document('%1')\"/>"
                                "</xsl:template>")
                     .arg(secret)),
        XslSheet(QStringLiteral(
            "<xsl:template match=\"/\"><xsl:value-of select=\"document('http://127.0.0.1:9/x')\"/>"
            "</xsl:template>")),
        XslSheet(QStringLiteral("<xsl:include href=\"%1\"/>").arg(url)),
    };
    const TQuarvoXmlDocument input = XslInput();
    for (const QString& text : sheets) {
        // Declared outside the try block so that the checks after it run whether or not an error
        // was raised; it stays empty when one was.
        QString out;
        try {
            out = TQuarvoXslStyleSheet::ParseText(text).TransformToText(input);
            ADD_FAILURE() << "ran: " << text.toStdString();
        } catch (const EXmlError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_FALSE(out.contains(QStringLiteral("SECRET")));
        // An error alone is not enough: the sheet could have written its file before failing, so
        // the disk is checked too.
        EXPECT_FALSE(QFile::exists(written)) << text.toStdString();
        EXPECT_FALSE(QFile::exists(madeDir)) << text.toStdString();
    }
}

// A sheet read from a file may include and read the files below its own
// folder, never one outside it (also not through a link or an entity of a
// document it reads).
TEST(QuarvoXsl, SheetFromAFileReadsOnlyBelowItsFolder)
{
    QTemporaryDir dir;
    const QString secret = WriteSecret(dir);
    // The sheets get a folder of their own one level below the marker file, which makes
    // "../secret.txt" a valid path to a real file outside the permitted folder.
    const QString folder = dir.filePath(QStringLiteral("sheets"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/lists")));
    auto write = [](const QString& Name, const QString& Text) {
        QFile f(Name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text.toUtf8());
    };
    write(folder + QStringLiteral("/lists/codes.xml"), QStringLiteral("<codes><c>listed</c></codes>"));
    write(folder + QStringLiteral("/part.xsl"),
          XslSheet(QStringLiteral("<xsl:template name=\"part\">included</xsl:template>")));
    write(folder + QStringLiteral("/entity.xml"),
          QStringLiteral("<!DOCTYPE c [<!ENTITY e SYSTEM \"%1\">]><c>&e;</c>").arg(secret));
    // The link itself lies inside the permitted folder and only its target lies outside, so
    // comparing the path as written would let it through.
    ASSERT_TRUE(QFile::link(secret, folder + QStringLiteral("/link.xml")));
    struct TCase {
        const char* Name;
        QString Body;
        const char* Result;  // null: refused
    };
    const TCase cases[] = {
        {"include and document beside",
         QStringLiteral("<xsl:include href=\"part.xsl\"/><xsl:template match=\"/\">"
                        "<xsl:call-template name=\"part\"/>,<xsl:value-of "
                        "select=\"document('lists/codes.xml')/codes/c\"/>"
                        "</xsl:template>"),
         "included,listed"},
        {"outside by ..",
         QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"document('../secret.txt')\"/>"
                        "</xsl:template>"),
         nullptr},
        {"outside absolute",
         QStringLiteral("<xsl:template match=\"/\"><xsl:value-of "
                        "select=\"document('/etc/hostname')\"/></xsl:template>"),
         nullptr},
        {"link out",
         QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"document('link.xml')\"/>"
                        "</xsl:template>"),
         nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = folder + QStringLiteral("/sheet.xsl");
        // Each case overwrites the same sheet file, so relative names are always resolved from the
        // same folder.
        write(file, XslSheet(c.Body));
        QString out;
        try {
            out = TQuarvoXslStyleSheet::ParseFile(file).TransformToText(XslInput());
            // Getting here means the sheet ran, which is right only for a case with a Result; the
            // catch block checks the opposite. In the first case the named template gives
            // "included", then come the comma and "listed" from the codes file.
            EXPECT_TRUE(c.Result) << "ran: " << out.toStdString();
            if (c.Result) EXPECT_TRUE(out.contains(QString::fromLatin1(c.Result))) << out.toStdString();
        } catch (const EXmlError& e) {
            EXPECT_FALSE(c.Result) << e.Message().toStdString();
        }
        EXPECT_FALSE(out.contains(QStringLiteral("SECRET")));
    }
    // The entity of a document beside the sheet is not followed.
    const QString file = folder + QStringLiteral("/sheet.xsl");
    write(file, XslSheet(QStringLiteral(
                    "<xsl:template match=\"/\">[<xsl:value-of select=\"document('entity.xml')\"/>]"
                    "</xsl:template>")));
    QString out;
    // Either outcome is accepted, an error or output without the entity's content. What counts is
    // that the marker text never reaches the output.
    try {
        out = TQuarvoXslStyleSheet::ParseFile(file).TransformToText(XslInput());
    } catch (const EXmlError&) {
    }
    EXPECT_FALSE(out.contains(QStringLiteral("SECRET"))) << out.toStdString();
    // The same sheet as text reads nothing.
    EXPECT_THROW(TQuarvoXslStyleSheet::ParseText(XslSheet(cases[0].Body)).TransformToText(XslInput()),
                 EXmlError);
}

// A sheet may name characters through internal entities; an external entity
// is never read, the sheet is refused.
TEST(QuarvoXsl, ExternalEntitiesOfASheetAreNeverRead)
{
    QTemporaryDir dir;
    const QString secret = WriteSecret(dir);
    // The entity names the file once as a URL and once as a plain path, since both forms can lead
    // to a local file.
    for (const QString& where : {QUrl::fromLocalFile(secret).toString(), secret}) {
        const QString text =
            QStringLiteral("<!DOCTYPE xsl:stylesheet [<!ENTITY e SYSTEM \"%1\">]>").arg(where) +
            XslSheet(QStringLiteral("<xsl:template match=\"/\">&e;</xsl:template>"));
        try {
            const QString out = TQuarvoXslStyleSheet::ParseText(text).TransformToText(XslInput());
            ADD_FAILURE() << "ran: " << out.toStdString();
        } catch (const EXmlError& e) {
            // The message has to name the entity in quotes, so the user can find it in the sheet,
            // and must not quote the content of the file.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("\"e\""))) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("SECRET")));
        }
    }
    // Sheets differ here from documents read by TQuarvoXmlDocument, which refuses every entity
    // declaration. An entity whose value stands in the sheet itself is expanded, here to U+00A0
    // between a and b.
    const QString internal = QStringLiteral("<!DOCTYPE xsl:stylesheet [<!ENTITY nbsp \"&#160;\">]>") +
                             XslSheet(QStringLiteral("<xsl:template match=\"/\">a&nbsp;b</xsl:template>"));
    EXPECT_EQ(TQuarvoXslStyleSheet::ParseText(internal).TransformToText(XslInput()),
              QStringLiteral("a\u00A0b"));
}

TEST(QuarvoXsl, MsxslNodeSetWorksAndScriptsAreRefused)
{
    const QString ns = QStringLiteral("xmlns:msxsl=\"urn:schemas-microsoft-com:xslt\"");
    // In XSLT 1.0 a variable with element content is a result tree fragment, which path steps
    // cannot enter. node-set turns it into a node set first, after which the three a elements can
    // be counted.
    const TQuarvoXslStyleSheet sheet = TQuarvoXslStyleSheet::ParseText(
        XslSheet(QStringLiteral("<xsl:variable name=\"v\"><a/><a/><a/></xsl:variable>"
                                "<xsl:template match=\"/\"><xsl:value-of "
                                "select=\"count(msxsl:node-set($v)/a)\"/></xsl:template>"),
                 ns));
    EXPECT_EQ(sheet.TransformToText(XslInput()), QStringLiteral("3"));
    try {
        // Only compiling is called here, with no transform after it, so the refusal has to come at
        // that stage even though no template uses the script's function.
        TQuarvoXslStyleSheet::ParseText(XslSheet(
            QStringLiteral(
                "<msxsl:script language=\"JScript\" implements-prefix=\"u\">function f(){}</msxsl:script>"
                "<xsl:template match=\"/\">x</xsl:template>"),
            ns + QStringLiteral(" xmlns:u=\"urn:u\"")));
        ADD_FAILURE() << "a script block compiled";
    } catch (const EXmlError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("msxsl:script"))) << e.Message().toStdString();
    }
}
