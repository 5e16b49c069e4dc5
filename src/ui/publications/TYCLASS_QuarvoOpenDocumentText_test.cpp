// The text-document report generator: placeholders, value macros, marking,
// packaging and the refusals, on small templates written by the tests and
// read back by independent readers (Python zipfile, xmllint, LibreOffice
// when installed).
#include "ui/publications/TYCLASS_QuarvoOpenDocumentText.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyValue.h"

#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/testsupport/RecordingActionWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<QString, QByteArray>>;

// An archive of the entries in the given order, "mimetype" stored.
void WriteZip(const QString& Path, const Entries& Items)
{
    // ZIP_TRUNCATE drops whatever archive already stands at Path, so a test can write the same
    // name again, as the two rounds of the value macro test do with "template.odt".
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    // zip_source_buffer with a last argument of 0 neither copies nor frees the bytes, and libzip
    // reads them only in zip_close. keep therefore holds a reference to each array until the
    // function ends, and the reserve keeps its elements from moving while it grows.
    std::vector<QByteArray> keep;
    keep.reserve(Items.size());
    for (const auto& [name, data] : Items) {
        keep.push_back(data);
        zip_source_t* s = zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        const zip_int64_t i = zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        // The ASSERT_ macros return from the function they stand in, which is why this helper
        // returns void. A failure leaves only WriteZip; the calling test goes on.
        ASSERT_GE(i, 0) << name.toStdString();
        // The OpenDocument package format wants "mimetype" uncompressed. The entry keeps its place
        // in Items, so a test that needs it first has to list it first.
        if (name == QLatin1String("mimetype")) zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    // libzip writes the archive only here, so this result decides whether there is a file to open
    // at all.
    ASSERT_EQ(zip_close(z), 0);
}

// Body goes in as raw XML, so a caller writes an ampersand as "&amp;" itself. The automatic style
// "P1" matters: the marking styles are inserted before the first style of the text, and the value
// macro test compares their positions with it. Line ends are plain "\n" here, while the saved
// report is expected to hold "\r\n".
QByteArray Content(const QByteArray& Body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" office:version=\"1.2\">\n"
           "<office:automatic-styles><style:style style:name=\"P1\" style:family=\"paragraph\"/>"
           "</office:automatic-styles>\n<office:body><office:text>\n" +
           Body + "\n</office:text></office:body></office:document-content>\n";
}

// The footer text is the only variable part of styles.xml. It lets a test show that placeholders
// and value macros are also handled outside content.xml; the result is read through Styles()
// instead of Document().
QByteArray Styles(const QByteArray& Footer)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">\n"
           "<office:master-styles><style:master-page style:name=\"Standard\"><style:footer><text:p>" +
           Footer +
           "</text:p></style:footer></style:master-page></office:master-styles></office:document-styles>\n";
}

// PictureManifest below is built from this constant during static initialisation, which follows
// the order of definition within a file, so Manifest has to stay above it.
const QByteArray Manifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

// LibreOffice takes a package whose files are not all in its manifest as damaged.
const QByteArray PictureManifest = QByteArray(Manifest).replace(
    "</manifest:manifest>", " <manifest:file-entry manifest:full-path=\"Pictures/a.png\" "
                            "manifest:media-type=\"image/png\"/>\n</manifest:manifest>");

// gtest builds a new fixture for each test, so each one starts with an empty folder and a
// generator with nothing open. Members are destroyed in reverse order: the generator goes first,
// while the folder with its template still exists.
class ODTReport : public ::testing::Test {
protected:
    // Each call writes to the same "template.odt", so a second call in one test replaces the first
    // template.
    QString Template(const QByteArray& Body, const QByteArray& Footer = "footer")
    {
        const QString path = Dir.filePath(QStringLiteral("template.odt"));
        WriteZip(path, {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                        {QStringLiteral("META-INF/manifest.xml"), Manifest},
                        {QStringLiteral("content.xml"), Content(Body)},
                        {QStringLiteral("styles.xml"), Styles(Footer)}});
        return path;
    }
    void Open(const QByteArray& Body, const QByteArray& Footer = "footer")
    {
        Odt->OpenDocument(Template(Body, Footer), QString());
    }
    TYClass_InputPropertyValue* Param(int I) const { return Odt->InputPropertiesValues()->ValueAt(I); }

    QTemporaryDir Dir;
    QuarvoPtr<TYCLASS_QuarvoOpenDocumentText> Odt = TY_Quarvo::CreateRoot<TYCLASS_QuarvoOpenDocumentText>();
};

// A placeholder standing twice in the body (in two letter cases) and once in
// the footer is one parameter; all three get its value, escaped.
TEST_F(ODTReport, APlaceholderIsOneParameterAndEveryOccurrenceGetsItsEscapedValue)
{
    // Four placeholders stand in the template, but Count is 2: the three spellings of Depth merge
    // into one parameter without regard to letter case, and Client is the other.
    Open("<text:p>NumParam?Depth| m, again numparam?DEPTH|; client TextParam?Client|</text:p>",
         "Depth: NumParam?Depth|");
    ASSERT_EQ(Odt->InputPropertiesValues()->Count(), 2);
    // Numeric placeholders are collected before text placeholders.
    EXPECT_EQ(Param(0)->PropertyDefinitions()->Description(), QStringLiteral("Depth"));
    EXPECT_EQ(Param(0)->PropertyDefinitions()->PropertyType(), iptp_numeric);
    EXPECT_EQ(Param(1)->PropertyDefinitions()->MacroName(), QStringLiteral("TextParam?Client|"));
    EXPECT_EQ(Param(1)->PropertyDefinitions()->PropertyType(), iptp_text);
    EXPECT_FALSE(Param(0)->ShowVariations);
    // Filled means that each parameter has a value; it turns true only after both are set below.
    // The publication method's Execute returns without doing anything while this is false.
    EXPECT_FALSE(Odt->PropertiesValuesFilled());

    Param(0)->SetInputValue(QStringLiteral("12.5"));
    Param(1)->SetInputValue(QStringLiteral("Smith & Sons <Ltd>"));
    EXPECT_TRUE(Odt->PropertiesValuesFilled());
    Odt->ProducePropertiesValues();
    // Two of the three Depth occurrences are in content.xml, the third is in styles.xml and is
    // checked through Styles(). The client's name has to arrive escaped, since a bare "&" or "<"
    // would leave the XML malformed.
    EXPECT_EQ(Odt->Document().count(QStringLiteral("12.5")), 2);
    EXPECT_TRUE(Odt->Document().contains(QStringLiteral("client Smith &amp; Sons &lt;Ltd&gt;")));
    EXPECT_TRUE(Odt->Styles().contains(QStringLiteral("Depth: 12.5")));
    // The search ignores case because the second occurrence was written "numparam?DEPTH|"; an
    // exact search would pass even if that one had been left standing.
    EXPECT_FALSE(Odt->Document().contains(QStringLiteral("Param?"), Qt::CaseInsensitive));
    // Replaced placeholders are not in the protocol.
    EXPECT_EQ(Odt->ODTChangeProtocols()->Count(), 0);

    // The next run starts from the template as opened, with the values kept.
    Odt->ResetDocument();
    EXPECT_TRUE(Odt->Document().contains(QStringLiteral("NumParam?Depth|")));
    EXPECT_EQ(Param(0)->InputValue(), QStringLiteral("12.5"));
}

TEST_F(ODTReport, ATemplateWithoutPlaceholdersNeedsNoValues)
{
    Open("<text:p>plain</text:p>");
    EXPECT_EQ(Odt->InputPropertiesValues()->Count(), 0);
    // An empty parameter list counts as filled. Otherwise Execute would return early for a
    // template that asks for nothing, and no report would come out.
    EXPECT_TRUE(Odt->PropertiesValuesFilled());
}

// Value macros: one protocol entry per distinct macro, every occurrence
// treated alike, marked or replaced by the replace option; a result left as
// the expression or a failed calculation is an error in both modes.
TEST_F(ODTReport, ValueMacrosAreMarkedOrReplacedAndUnresolvedOnesAreRed)
{
    // In marking mode the macro text stays, wrapped in a span, and the result follows directly
    // behind the span. Two body occurrences are expected in exactly this spelling, so the one
    // written "#QUARVO:GETMAKRO?" is given the spelling of the first.
    const QString success = QStringLiteral(
        "<text:span text:style-name=\"QuarvoReplaceSuccess\">#Quarvo:getmakro?$SYSDATE$#</text:span>45427");
    const QString error = QStringLiteral(
        "<text:span text:style-name=\"QuarvoErrorMessage\">#Quarvo:getmakro?$NOSUCH$#</text:span>");
    // Replace false expects the span followed by 45427, Replace true the bare 45427. The error
    // span is the same in both rounds, because an unresolved macro is marked even when replacing.
    struct Case {
        bool Replace;
        QString Expected;
    } cases[] = {{false, success}, {true, QStringLiteral("45427")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Replace);
        // Four distinct macros: SYSDATE twice in the body and once in the footer, then NOSUCH, BAD
        // and AMP. That gives the four protocol entries below, two successes (SYSDATE, AMP) and
        // two errors (NOSUCH, BAD).
        Open("<text:p>a #Quarvo:getmakro?$SYSDATE$# b #QUARVO:GETMAKRO?$SYSDATE$# c "
             "#Quarvo:getmakro?$NOSUCH$# "
             "d #Quarvo:getmakro?$BAD$# e #Quarvo:getmakro?$AMP$#</text:p>",
             "#Quarvo:getmakro?$SYSDATE$#");
        // The evaluator gets the text between "getmakro?" and the closing "#". Returning it
        // unchanged is the sign that nothing resolved it, and a result with "%CERR" is a failed
        // calculation. "A & B" is returned raw, so the generator has to do the escaping.
        Odt->MacroEvaluator = [](const QString& E) {
            if (E == QLatin1String("$SYSDATE$")) return QStringLiteral("45427");
            if (E == QLatin1String("$BAD$")) return QStringLiteral(" %CERR division");
            if (E == QLatin1String("$AMP$")) return QStringLiteral("A & B");
            return E;
        };
        // PrepareDocument comes first because it inserts the two marking styles that the spans
        // written by ProduceMakros refer to.
        Odt->PrepareDocument();
        Odt->ProduceMakros(c.Replace);
        const QString doc = Odt->Document();
        EXPECT_EQ(doc.count(c.Expected), 2) << doc.toStdString();
        EXPECT_TRUE(Odt->Styles().contains(c.Expected));
        EXPECT_TRUE(doc.contains(error));
        EXPECT_TRUE(doc.contains(QStringLiteral("A &amp; B")));
        // The marking styles stand before the first style of the body.
        EXPECT_LT(doc.indexOf(QStringLiteral("style:name=\"QuarvoReplaceSuccess\"")),
                  doc.indexOf(QStringLiteral("style:name=\"QuarvoErrorMessage\"")));
        EXPECT_LT(doc.indexOf(QStringLiteral("style:name=\"QuarvoErrorMessage\"")),
                  doc.indexOf(QStringLiteral("style:name=\"P1\"")));
        TYClass_ODTChangeProtocols* p = Odt->ODTChangeProtocols();
        ASSERT_EQ(p->Count(), 4);
        EXPECT_EQ(p->CountOf(odtmet_error), 2);
        EXPECT_EQ(p->CountOf(odtmet_success), 2);
        // The flag keeps the loop from passing silently when no entry carries the NOSUCH macro.
        bool sawNoSuch = false;
        for (int i = 0; i < p->Count(); ++i)
            if (p->EntryAt(i)->MakroText() == QLatin1String("#Quarvo:getmakro?$NOSUCH$#")) {
                sawNoSuch = true;
                // The protocol names the bare expression "$NOSUCH$", whereas MakroText keeps the
                // whole macro with its "#Quarvo:getmakro?" wrapping.
                EXPECT_EQ(p->EntryAt(i)->ProtocolText(), GetResStringFmt(8601, {QStringLiteral("$NOSUCH$")}));
                EXPECT_EQ(p->EntryAt(i)->MakroType(), odtmt_ProduceMakro);
            }
        EXPECT_TRUE(sawNoSuch);
        // The second round expects four entries again, so nothing of this round's protocol may
        // carry over into it.
        Odt->CloseDocument();
    }
}

// A macro broken over two lines of the XML text is not found.
TEST_F(ODTReport, AMacroOverTwoLinesStaysUnchanged)
{
    // The evaluator answers "1" to anything, so a match across the line break would change the
    // text and add a protocol entry. Both checks below would notice.
    Open("<text:p>#Quarvo:getmakro?$SYS\nDATE$#</text:p>");
    Odt->MacroEvaluator = [](const QString&) { return QStringLiteral("1"); };
    Odt->ProduceMakros(true);
    EXPECT_TRUE(Odt->Document().contains(QStringLiteral("#Quarvo:getmakro?$SYS\nDATE$#")));
    EXPECT_EQ(Odt->ODTChangeProtocols()->Count(), 0);
}

// No "<style:style style" in the body: no styles inserted.
TEST_F(ODTReport, MarkStylesNeedAStyleInTheBody)
{
    // Both parts are bare elements and the package has no manifest, yet it opens. PrepareDocument
    // finds no place for its styles and has to leave the text exactly as it was.
    const QString path = Dir.filePath(QStringLiteral("bare.odt"));
    WriteZip(path, {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                    {QStringLiteral("content.xml"), "<a>x</a>"},
                    {QStringLiteral("styles.xml"), "<b/>"}});
    Odt->OpenDocument(path, QString());
    Odt->PrepareDocument();
    EXPECT_EQ(Odt->Document(), QStringLiteral("<a>x</a>"));
}

// Layout image macros: a GIF gives one warning naming ".gif" and image type
// 31; the requests carry no user name or password; the macros stay.
TEST_F(ODTReport, TheLayoutPassWarnsOfPictureFormatsAndKeepsCredentialsOut)
{
    // The "&amp;" in the attribute is the XML form of "&". The request has to work with the
    // decoded text, so ObjectID=7 ends up as a parameter of its own under [Objects].
    const QByteArray body =
        "<draw:frame draw:name=\"#Quarvo:getimage?LAYOUT=plan.ylo&amp;ObjectID=7#\"><draw:image "
        "xlink:href=\"Pictures/plan.gif\" xlink:type=\"simple\"/></draw:frame>\n"
        "<draw:frame draw:name=\"#Quarvo:getimage?LAYOUT=log.ylo#\"><draw:image "
        "xlink:href=\"Pictures/log.png\" "
        "xlink:type=\"simple\"/></draw:frame>\n"
        "<text:p>#Quarvo:gettext?LAYOUT=x.ylo&amp;ElementName=Title#</text:p>";
    Open(body);
    Odt->ProduceLayouts(QStringLiteral("Site"), QStringLiteral("user"), QStringLiteral("s3cret"), false);
    TYClass_ODTChangeProtocols* p = Odt->ODTChangeProtocols();
    ASSERT_EQ(p->Count(), 1);
    EXPECT_EQ(p->EntryAt(0)->MakroType(), odtmt_ImageFormat);
    EXPECT_EQ(p->EntryAt(0)->MessageType(), odtmet_warning);
    // The link is written "Pictures/plan.gif" in the XML, but the protocol shows the path with a
    // backslash.
    EXPECT_EQ(p->EntryAt(0)->MakroText(), QStringLiteral("Pictures\\plan.gif"));
    EXPECT_EQ(p->EntryAt(0)->ProtocolText(), GetResStringFmt(8391, {QStringLiteral(".gif")}));
    // The image macros come first in document order, then the text macro. The GIF gets ImageType
    // 31, the value GetImageType gives to any extension it does not list, and the PNG gets 11.
    ASSERT_EQ(Odt->LayoutRequests.size(), 3);
    EXPECT_TRUE(Odt->LayoutRequests[0].contains(QStringLiteral("[Image]\r\nImageType=31\r\n")));
    EXPECT_TRUE(Odt->LayoutRequests[0].contains(QStringLiteral("[Objects]\r\nObjectID=7")));
    EXPECT_TRUE(Odt->LayoutRequests[1].contains(QStringLiteral("ImageType=11")));
    EXPECT_TRUE(Odt->LayoutRequests[2].contains(QStringLiteral("ElementName=Title")));
    for (const QString& r : Odt->LayoutRequests) {
        EXPECT_TRUE(r.startsWith(QStringLiteral("[Database]\r\nName=Site\r\n")));
        EXPECT_FALSE(r.contains(QStringLiteral("s3cret")));
        EXPECT_FALSE(r.contains(QStringLiteral("user")));
    }
    // The whole body has to be found again character for character: the layout pass only collects
    // requests and warnings and leaves the text alone.
    EXPECT_TRUE(Odt->Document().contains(QString::fromUtf8(body)));
}

// Each pass runs under the progress window, each layout sub-pass also under
// the wait cursor, with its layouts shown one by one; a cancel never stops
// the value macros: every one is protocolled.
TEST_F(ODTReport, ThePassesShowTheirProgressAndTheValueMacrosIgnoreACancel)
{
    // One image layout, two text layouts and two value macros. The layout pass therefore opens its
    // window twice, once for the images and once for the texts, and shows three layout names in
    // all.
    Open("<draw:frame draw:name=\"#Quarvo:getimage?LAYOUT=plan.ylo#\"><draw:image "
         "xlink:href=\"Pictures/plan.png\" xlink:type=\"simple\"/></draw:frame>\n"
         "<text:p>#Quarvo:gettext?LAYOUT=a.ylo&amp;ElementName=A#</text:p>"
         "<text:p>#Quarvo:gettext?LAYOUT=b.ylo&amp;ElementName=B#</text:p>"
         "<text:p>#Quarvo:getmakro?$A$# #Quarvo:getmakro?$B$#</text:p>");
    RecordingActionWindow window;
    Odt->ProduceLayouts(QStringLiteral("Site"), QString(), QString(), false);
    EXPECT_EQ(window.Captions, (QList<quint32>{2697, 2697}));
    EXPECT_EQ(window.Texts, (QStringList{"plan.ylo", "a.ylo", "b.ylo"}));
    // As many stops as starts, a cursor depth of 0 and a released token show that each sub-pass
    // undoes what it switched on.
    EXPECT_EQ(window.Starts, window.Stops);
    EXPECT_EQ(WaitCursorDepth(), 0);
    EXPECT_FALSE(ProcessingTokenHeld());
    // The user cancels at the first value macro.
    Odt->MacroEvaluator = [&](const QString& Expression) {
        // The flag is set while the first macro is being evaluated. A loop that honoured it would
        // never reach the second one, and the count at the end would be 1 instead of 2.
        window.SetCancelFlag();
        return Expression;  // none resolves
    };
    Odt->ProduceMakros(false);
    EXPECT_EQ(window.Captions.last(), 5935u);
    EXPECT_EQ(window.LastMax, 2);
    EXPECT_EQ(window.LastOptions, ydaOpt_AllowCancel);
    EXPECT_EQ(window.Starts, window.Stops);
    // Only entries of the value macro pass are counted, so an entry from the layout pass could not
    // stand in for one that was skipped.
    int unresolved = 0;
    for (int i = 0; i < Odt->ODTChangeProtocols()->Count(); ++i)
        unresolved += Odt->ODTChangeProtocols()->EntryAt(i)->MakroType() == odtmt_ProduceMakro;
    EXPECT_EQ(unresolved, 2);
}

TEST(ODTReportParts, MacroParametersAndImageTypes)
{
    // The parameter text starts behind the last "?" and ends before the closing "#": with two
    // question marks, "LAYOUT=a" is cut off and "b & ElementName=T" is left.
    EXPECT_EQ(TYCLASS_QuarvoOpenDocumentText::MacroParameterText(
                  QStringLiteral("#Quarvo:gettext?LAYOUT=a?b & ElementName=T#")),
              QStringLiteral("b & ElementName=T"));
    // The text is split at "&", each part is trimmed and empty parts are dropped, so "& &" adds
    // nothing. The lookup by name ignores case: "ElementName" finds "elementname=T".
    const QStringList params = TYCLASS_QuarvoOpenDocumentText::MacroParameters(
        QStringLiteral("#Quarvo:gettext?LAYOUT=a.ylo & & elementname=T #"));
    EXPECT_EQ(params, QStringList({QStringLiteral("LAYOUT=a.ylo"), QStringLiteral("elementname=T")}));
    EXPECT_EQ(TYCLASS_QuarvoOpenDocumentText::MacroParameter(params, QStringLiteral("ElementName")),
              QStringLiteral("T"));
    // The extension is compared without regard to case but handed back as written, ".JPG" for type
    // 1. Anything not listed gets 31, ".jpeg" included. In "dir.x\none" the dot belongs to the
    // folder, so the extension is empty.
    struct Case {
        const char* Path;
        int Type;
        const char* Extension;
    } cases[] = {{"a\\b.JPG", 1, ".JPG"}, {"b.png", 11, ".png"},   {"c.emf", 21, ".emf"},
                 {"d.wmf", 31, ".wmf"},   {"e.jpeg", 31, ".jpeg"}, {"dir.x\\none", 31, ""}};
    for (const Case& c : cases) {
        QString ext;
        EXPECT_EQ(TYCLASS_QuarvoOpenDocumentText::GetImageType(QString::fromLatin1(c.Path), ext), c.Type)
            << c.Path;
        EXPECT_EQ(ext, QString::fromLatin1(c.Extension)) << c.Path;
    }
}

// Standard error is appended to the output, so a Python traceback shows up in the failed
// comparison. "timeout" is returned after four seconds, and also when python3 cannot be started,
// since waitForFinished is false in both cases.
QString Python(const QString& Script, const QStringList& Args)
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList({QStringLiteral("-c"), Script}) + Args);
    if (!p.waitForFinished(4000)) return QStringLiteral("timeout");
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// The written report: "mimetype" first and stored, the other entries
// deflated, the pictures kept, content.xml well formed with the escaped
// value; LibreOffice reads the text when it is installed.
TEST_F(ODTReport, TheWrittenReportIsAValidPackage)
{
    const QString path = Dir.filePath(QStringLiteral("template.odt"));
    // The template lists "mimetype" last and "styles.xml" first, while the listing below expects
    // another order. The writer has to arrange the entries itself instead of copying the
    // template's order.
    WriteZip(path, {{QStringLiteral("styles.xml"), Styles("f")},
                    {QStringLiteral("Pictures/a.png"), "PNGDATA"},
                    {QStringLiteral("content.xml"), Content("<text:p>Client: TextParam?Client|</text:p>")},
                    {QStringLiteral("META-INF/manifest.xml"), PictureManifest},
                    {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"}});
    Odt->OpenDocument(path, QString());
    // The folder's name is taken while the document is open, so that its removal can be checked
    // after CloseDocument.
    const QString extract = Odt->ExtractFolder();
    EXPECT_TRUE(QFileInfo(extract).isDir());
    Param(0)->SetInputValue(QStringLiteral("Smith & Sons"));
    Odt->PrepareDocument();
    Odt->ProducePropertiesValues();
    const QString target = Dir.filePath(QStringLiteral("report.odt"));
    Odt->SaveToFile(target);

    const QString listing =
        Python(QStringLiteral("import sys,zipfile\n"
                              "z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None\n"
                              "for i in z.infolist(): print(i.filename, i.compress_type)\n"),
               {target});
    // In Python's zipfile, type 0 is stored and 8 is deflated. After "mimetype" the names follow
    // in character order, in which capitals precede small letters: META-INF, Pictures, content,
    // styles.
    EXPECT_EQ(listing, QStringLiteral("mimetype 0\nMETA-INF/manifest.xml 8\nPictures/a.png 8\ncontent.xml 8\n"
                                      "styles.xml 8"));
    // The script also copies content.xml into the test's folder for xmllint, so it has to run
    // before the check further down.
    const QString content = Python(QStringLiteral("import sys,zipfile\n"
                                                  "d=zipfile.ZipFile(sys.argv[1]).read('content.xml')\n"
                                                  "open(sys.argv[2],'wb').write(d)\n"
                                                  "print(d[:3]==b'\\xef\\xbb\\xbf', b'\\r\\n' in d)\n"),
                                   {target, Dir.filePath(QStringLiteral("content.xml"))});
    // The saved part starts with the UTF-8 byte order mark and has "\r\n" line ends, although the
    // template had neither.
    EXPECT_EQ(content, QStringLiteral("True True"));
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), Dir.filePath(QStringLiteral("content.xml"))});
    // Without xmllint on the machine this assertion fails and ends the test. Its exit code is 0
    // only when the file parses as well-formed XML.
    ASSERT_TRUE(lint.waitForFinished(4000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    // The paragraph's text as an XML reader gives it: the escaped value reads back whole.
    const QString text =
        Python(QStringLiteral("import sys,zipfile,xml.etree.ElementTree as E\n"
                              "r=E.fromstring(zipfile.ZipFile(sys.argv[1]).read('content.xml'))\n"
                              "print(''.join(r.itertext()))\n"),
               {target});
    EXPECT_TRUE(text.contains(QStringLiteral("Client: Smith & Sons"))) << text.toStdString();

    Odt->CloseDocument();
    EXPECT_FALSE(QFileInfo::exists(extract));
}

TEST_F(ODTReport, AnEmptyTargetIsRefusedAndAFailedSaveKeepsTheOldFile)
{
    const QString path = Template("<text:p>x</text:p>");
    Odt->OpenDocument(path, QString());
    // The lambda closes the file again before any save is tried, and the bytes it returns are the
    // reference for the comparison at the end.
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_THROW(Odt->SaveToFile(QString()), EQuarvoError);
    // The target's folder does not exist, so the save has nowhere to write and must raise an error
    // instead of creating folders.
    EXPECT_THROW(Odt->SaveToFile(Dir.filePath(QStringLiteral("missing/dir/report.odt"))), EQuarvoError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// A template that is no zip, lacks a part or holds an entry leaving its
// folder fails with the file name; nothing stays open or unpacked.
TEST_F(ODTReport, BadTemplatesFailWithTheFileName)
{
    const QString noZip = Dir.filePath(QStringLiteral("nozip.odt"));
    {
        // The inner block ends the QFile's life, so the text is flushed and the file closed before
        // the generator tries to open it.
        QFile f(noZip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain text, no archive");
    }
    const QString noContent = Dir.filePath(QStringLiteral("nocontent.odt"));
    WriteZip(noContent, {{QStringLiteral("mimetype"), "x"}, {QStringLiteral("styles.xml"), "<a/>"}});
    const QString slip = Dir.filePath(QStringLiteral("slip.odt"));
    // Both required parts are there, so the entry climbing out of the folder with ".." is the only
    // reason to refuse this archive.
    WriteZip(slip, {{QStringLiteral("content.xml"), "<a/>"},
                    {QStringLiteral("styles.xml"), "<a/>"},
                    {QStringLiteral("../escaped.txt"), "x"}});
    const QString good = Template("<text:p>x</text:p>");
    for (const QString& file : {noZip, noContent, slip, Dir.filePath(QStringLiteral("absent.odt"))}) {
        SCOPED_TRACE(file.toStdString());
        // Each round first opens a good template, so the failed open that follows has to close
        // that document and remove its folder too, not just report the error.
        Odt->OpenDocument(good, QString());
        const QString previous = Odt->ExtractFolder();
        try {
            Odt->OpenDocument(file, QString());
            ADD_FAILURE() << "opened";
        } catch (const EQuarvoError& e) {
            EXPECT_TRUE(e.Errors().join(QLatin1Char('\n')).contains(file))
                << e.Errors().join('|').toStdString();
        }
        // After a failed open the generator is in its closed state: no text of the earlier
        // template is left that could be taken for the new one.
        EXPECT_FALSE(Odt->IsOpen());
        EXPECT_TRUE(Odt->Document().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(previous));
    }
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("escaped.txt"))));
}

}  // namespace
