#include "core/QuarvoXml.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Names(const QList<TQuarvoXmlAttribute>& attributes) {
    QStringList names;
    for (const TQuarvoXmlAttribute& a : attributes)
        names.append(a.Name + QLatin1Char('=') + a.Value);
    return names;
}

TEST(QuarvoXml, AttributesKeepDocumentOrderBothWays) {
    const TQuarvoXmlDocument parsed =
        TQuarvoXmlDocument::ParseText(QStringLiteral("<r xmlns:q=\"urn:q\" z=\"1\" a=\"2\" q:m=\"3\"/>"));
    EXPECT_EQ(Names(parsed.DocumentElement().Attributes()),
              QStringList({QStringLiteral("xmlns:q=urn:q"), QStringLiteral("z=1"), QStringLiteral("a=2"),
                           QStringLiteral("q:m=3")}));

    TQuarvoXmlDocument doc;
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("r"));
    root.SetAttribute(QStringLiteral("z"), QStringLiteral("1"));
    root.SetAttribute(QStringLiteral("a"), QStringLiteral("2"));
    root.SetAttribute(QStringLiteral("z"), QStringLiteral("3")); // replaced in place, never twice
    EXPECT_EQ(doc.SaveToText(), QStringLiteral("<?xml version=\"1.0\"?>\n<r z=\"3\" a=\"2\"/>\n"));
    EXPECT_THROW(doc.DocumentNode().AddElement(QStringLiteral("second")), EXmlError);
}

TEST(QuarvoXml, SpecialCharactersInAttributesTravel) {
    const QString value = QStringLiteral("a\r\nb\tc <&\"> \u00e4\u4e2d");
    TQuarvoXmlDocument doc;
    doc.SetEncoding(QStringLiteral("UTF-8"));
    doc.DocumentNode().AddElement(QStringLiteral("r")).SetAttribute(QStringLiteral("v"), value);
    const QByteArray bytes = doc.SaveToBytes();
    // Line breaks and tabs are written as character references: a parser
    // would turn literal ones into blanks.
    EXPECT_TRUE(bytes.contains("a&#13;&#10;b&#9;c &lt;&amp;&quot;&gt; \xC3\xA4")) << bytes.constData();
    EXPECT_EQ(TQuarvoXmlDocument::Parse(bytes).DocumentElement().Attribute(QStringLiteral("v")), value);
    EXPECT_EQ(
        TQuarvoXmlDocument::ParseText(doc.SaveToText()).DocumentElement().Attribute(QStringLiteral("v")),
        value);
}

TEST(QuarvoXml, CharactersXmlCannotCarryAreRefusedWhenWriting) {
    TQuarvoXmlDocument doc;
    TQuarvoXmlNode r = doc.DocumentNode().AddElement(QStringLiteral("r"));
    for (const QString& bad : {QStringLiteral("a\x01"
                                              "b"),
                               QStringLiteral("page\x0c"), QString(QChar(0xD800)),
                               QString(QChar(0xDC00)) + QLatin1Char('x'), QString(QChar(0xFFFE))}) {
        EXPECT_THROW(r.SetAttribute(QStringLiteral("v"), bad), EXmlError);
        EXPECT_THROW(r.AddText(bad), EXmlError);
    }
    const QString fine = QStringLiteral("tab\t cr\r lf\n \U0001F600 \uFFFD");
    r.SetAttribute(QStringLiteral("v"), fine);
    EXPECT_EQ(
        TQuarvoXmlDocument::ParseText(doc.SaveToText()).DocumentElement().Attribute(QStringLiteral("v")),
        fine);
}

TEST(QuarvoXml, DeclaredEncodingOfBytesAndText) {
    // Bytes follow their declaration; characters ignore it.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"\xE4\"/>";
    EXPECT_EQ(TQuarvoXmlDocument::Parse(latin1).DocumentElement().Attribute(QStringLiteral("v")),
              QStringLiteral("\u00e4"));
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"\u00e4\u4e2d\"/>");
    EXPECT_EQ(TQuarvoXmlDocument::ParseText(text).DocumentElement().Attribute(QStringLiteral("v")),
              QStringLiteral("\u00e4\u4e2d"));

    TQuarvoXmlDocument doc;
    doc.SetEncoding(QStringLiteral("ISO-8859-1"));
    doc.DocumentNode()
        .AddElement(QStringLiteral("r"))
        .SetAttribute(QStringLiteral("v"), QStringLiteral("\u00e4"));
    EXPECT_EQ(doc.SaveToBytes(),
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r v=\"\xE4\"/>\n"));
    EXPECT_EQ(doc.SaveToText(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r v=\"\u00e4\"/>\n"));
}

TEST(QuarvoXml, ParseErrorsAndUnreadableFiles) {
    try {
        TQuarvoXmlDocument::ParseText(QStringLiteral("<a>\n<b></a>"));
        FAIL() << "no error";
    } catch (const EXmlError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("line 2"))) << e.what();
    }
    EXPECT_THROW(TQuarvoXmlDocument::ParseText(QString()), EXmlError);
    QTemporaryDir dir;
    EXPECT_THROW(TQuarvoXmlDocument::ParseFile(dir.filePath(QStringLiteral("missing.xml"))), EXmlError);
}

TEST(QuarvoXml, ExternalEntitiesAreNeverLoaded) {
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    {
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
    EXPECT_EQ(external.DocumentElement().ChildElements().size(), 1);
}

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
        EXPECT_THROW(TQuarvoXmlDocument::ParseText(QString::fromUtf8(c.xml)), EXmlError) << c.what;
    }
}

TEST(QuarvoXml, DoctypeWithoutEntitiesStaysReadableAndOutOfTheWalk)
{
    const TQuarvoXmlDocument doc = TQuarvoXmlDocument::Parse(Fixture("doctype-without-entities.xml"));
    // The DTD is no child of the document for the walks.
    const QList<TQuarvoXmlNode> top = doc.DocumentNode().Children();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0], doc.DocumentElement());
    EXPECT_EQ(doc.DocumentElement().Attribute(QStringLiteral("a")), QStringLiteral("<A"));
    EXPECT_EQ(doc.DocumentElement().Text(), QStringLiteral("t&u"));
    EXPECT_EQ(
        TQuarvoXmlDocument::ParseText(QStringLiteral("<!DOCTYPE r><r/>")).DocumentNode().Children().size(),
        1);
}

TEST(QuarvoXml, NodeKindsAndText) {
    const TQuarvoXmlDocument doc =
        TQuarvoXmlDocument::ParseText(QStringLiteral("<a>\n  <b>hi</b><!--c--><c><![CDATA[x<y]]></c>\n</a>"));
    const TQuarvoXmlNode a = doc.DocumentElement();
    EXPECT_TRUE(doc.DocumentNode().IsDocument());
    EXPECT_EQ(a.Name(), QStringLiteral("a"));
    const QList<TQuarvoXmlNode> children = a.Children();
    ASSERT_EQ(children.size(), 5);
    EXPECT_TRUE(children[0].IsBlankText());
    EXPECT_FALSE(children[2].IsElement()); // the comment
    ASSERT_EQ(a.ChildElements().size(), 2);
    EXPECT_EQ(a.ChildElements()[0].Text(), QStringLiteral("hi"));
    EXPECT_TRUE(a.ChildElements()[1].FirstChild().IsText());
    EXPECT_EQ(a.ChildElements()[1].Text(), QStringLiteral("x<y"));
    EXPECT_EQ(a.ChildElements()[1].Parent(), a);
    EXPECT_FALSE(a.HasAttribute(QStringLiteral("x")));
    EXPECT_EQ(TQuarvoXmlNode().Attribute(QStringLiteral("x")), QString());
}

} // namespace
