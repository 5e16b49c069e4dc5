// libFuzzer target of the XSLT style sheets (`make fuzz`): arbitrary bytes
// are compiled as a style sheet and applied to a small layer fragment, and
// the output is re-indented as the XML export writes it. Every failure must
// be an EXmlError, and no sheet may leave a file behind in the working
// folder, whatever it asks for.
#include "core/QuarvoXml.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

TQuarvoXmlDocument FuzzFragment()
{
    TQuarvoXmlDocument doc;
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("MAINLAYER"));
    root.SetAttribute(QStringLiteral("From"), QStringLiteral("0.00"));
    root.SetAttribute(QStringLiteral("To"), QStringLiteral("2.50"));
    TQuarvoXmlNode type =
        root.AddElement(QStringLiteral("INTERBEDDING")).AddElement(QStringLiteral("GROUNDTYPE"));
    TQuarvoXmlNode content =
        type.AddElement(QStringLiteral("PROPERTY")).AddElement(QStringLiteral("CONTENT"));
    content.SetAttribute(QStringLiteral("Code"), QStringLiteral("mS"));
    content.SetAttribute(QStringLiteral("Value"), QStringLiteral("Mittelsand <&>"));
    return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TQuarvoXmlDocument fragment = FuzzFragment();
    static const qsizetype entriesBefore = QDir::current().entryList(QDir::AllEntries | QDir::Hidden).size();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const TQuarvoXslStyleSheet sheet = TQuarvoXslStyleSheet::ParseText(text);
        const QString output = sheet.TransformToText(fragment);
        (void)TQuarvoXmlDocument::FormatText(output);
    } catch (const EXmlError&) {
    }
    if (QDir::current().entryList(QDir::AllEntries | QDir::Hidden).size() != entriesBefore) std::abort();
    return 0;
}
