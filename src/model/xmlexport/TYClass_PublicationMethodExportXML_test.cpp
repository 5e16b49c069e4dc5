// The XML export method: file names, the log, the events of a run, objects
// that fail, the zip target, the style sheet post-processing and its
// sandbox, and the template configuration file.
#include "model/xmlexport/XmlExportMethodTestSupport.h"

#include "core/QuarvoXml.h"
#include "core/TY_ValidInfo.h"
#include "model/xmlexport/TQuarvoXmlExportZip.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <fstream>
#include <string>

using namespace XmlExportTest;

namespace {

class XmlExportMethod : public XmlMethodFixture {
protected:
    // Runs a tool; its exit code, and its output in Out.
    static int RunTool(const QString& Tool, const QStringList& Args, QByteArray* Out = nullptr)
    {
        QProcess p;
        p.start(Tool, Args);
        if (!p.waitForFinished(20000)) return -1;
        if (Out) *Out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    static QString Tool(const char* Name)
    {
        return QStandardPaths::findExecutable(QString::fromLatin1(Name));
    }
    // xmllint on a file: empty when it accepts it (with the schema when one
    // is named).
    static QString LintFile(const QString& File, const QString& Schema = QString())
    {
        QStringList args{QStringLiteral("--noout")};
        if (!Schema.isEmpty()) args << QStringLiteral("--schema") << Schema;
        QProcess p;
        p.start(Tool("xmllint"), args << File);
        p.waitForFinished(20000);
        return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError()) + File;
    }
    QString WriteFile(const QString& AName, const QByteArray& AText) const
    {
        const QString path = FDataDir.filePath(AName);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AText);
        return path;
    }

    // What the events of a run said.
    struct TEvents {
        QStringList Started, CannotWrite, Texts;
        QList<int> Finished, ErrorRows;
        QList<QStringList> ErrorLines;
        int Begins = 0, Ends = 0, Steps = 0;
    } Seen;
    void Watch(TYClass_PublicationMethodExportXML& M)
    {
        M.OnSingleItemStart = [this](const QString& N) { Seen.Started << N; };
        M.OnSingleItemFinish = [this](int Row, qint64, int Image) {
            Seen.Finished << Row;
            EXPECT_EQ(Image, 364);
        };
        M.OnProgressEventErrorDoc = [this](int Row, std::unique_ptr<QStringList> Lines) {
            Seen.ErrorRows << Row;
            Seen.ErrorLines << *Lines;
        };
        M.OnCanNotWriteFile = [this](const QString& N) { Seen.CannotWrite << N; };
        M.OnProgressTextMessage = [this](int Panel, const QString& T) {
            Seen.Texts << QString::number(Panel) + QLatin1Char(':') + T;
        };
        M.OnExportProgressBegin = [this](int) { ++Seen.Begins; };
        M.OnExportProgress = [this](int, int, const QString&) { ++Seen.Steps; };
        M.OnExportProgressEnd = [this](TYClass_PublicationMethod*) { ++Seen.Ends; };
    }
};

}  // namespace

// Equal names get their counter, the characters a file name may not hold
// become "_" (no name leaves the folder), every file is well-formed and
// valid against the schema, starts with the byte-order mark, and the log
// says all went well.
TEST_F(XmlExportMethod, QueryExportWritesOneFilePerObjectUnderCleanedNames)
{
    AddObject(QStringLiteral("B-1"), 1);
    AddObject(QStringLiteral("B-1"), 2);
    AddObject(QStringLiteral("a.b/c"), 3);
    AddObject(QStringLiteral("../x"), 4);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    Watch(m);
    EXPECT_EQ(m.ExportMode, em_Query);
    ASSERT_TRUE(m.GetExecuteEnabled());
    m.Execute();

    EXPECT_EQ(ExportedFiles(),
              QStringList({QStringLiteral("B-1 (1).xml"), QStringLiteral("B-1 (2).xml"),
                           QStringLiteral("Export_17.05.2024 (09.05.07).log"), QStringLiteral("___x (4).xml"),
                           QStringLiteral("a_b_c (3).xml")}));
    EXPECT_EQ(QDir(FDataDir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(LogText(), QStringLiteral("All objects successfully exported\r\n"));
    EXPECT_EQ(m.FailedCount(), 0);
    EXPECT_EQ(m.CurrentExportCount, 4);
    EXPECT_EQ(Seen.Started, QStringList({QStringLiteral("B-1"), QStringLiteral("B-1"),
                                         QStringLiteral("a.b/c"), QStringLiteral("../x")}));
    EXPECT_EQ(Seen.Finished, QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(Seen.Begins, 1);
    EXPECT_EQ(Seen.Steps, 4);
    EXPECT_EQ(Seen.Ends, 1);

    const QByteArray first = ReadExported(QStringLiteral("B-1 (2).xml"));
    EXPECT_TRUE(
        first.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Borehole id=\"2\">\n"
                         "  <Name>B-1</Name>\n</Borehole>"))
        << first.constData();
    if (Tool("xmllint").isEmpty()) GTEST_SKIP() << "xmllint is not installed";
    for (const QString& f : ExportedFiles())
        if (f.endsWith(QLatin1String(".xml")))
            EXPECT_EQ(LintFile(QDir(ExportDir).filePath(f), QStringLiteral(QUARVO_TESTDATA "/borehole.xsd")),
                      QString());
}

// One object: no counter in the name; without WriteBOM no byte-order mark;
// the name goes to status panel 1.
TEST_F(XmlExportMethod, SingleObjectHasNoCounterAndNoMarkWithoutWriteBOM)
{
    TExportNode object;
    object.ClassID = QuarvoPublicationNode_Object;
    object.Caption = QStringLiteral("B:7");
    object.Location = 7;
    Names.insert(7, QStringLiteral("Well 7"));
    TYClass_PublicationMethodExportXML& m = MakeMethod(object);
    Watch(m);
    Template->SetWriteBOM(false);
    EXPECT_EQ(m.ExportMode, em_singleObject);
    m.Execute();
    EXPECT_TRUE(
        ReadExported(QStringLiteral("B_7.xml")).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(Seen.Texts.contains(QStringLiteral("1:B:7")));
    EXPECT_EQ(Seen.Finished, QList<int>({0}));
    EXPECT_EQ(LogText(), QStringLiteral("All objects successfully exported\r\n"));
}

// The second of three objects raises: the others are written, the log
// names it with its message and never claims success, the list gets one
// error row, the run counts one failure and the progress ends.
TEST_F(XmlExportMethod, AnObjectThatRaisesIsLoggedListedAndCounted)
{
    AddObject(QStringLiteral("B-1"), 1);
    AddObject(QStringLiteral("B-2"), 2);
    AddObject(QStringLiteral("B-3"), 3);
    FailingLocations.insert(2);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    Watch(m);
    m.Execute();
    EXPECT_EQ(ExportedFiles().filter(QStringLiteral(".xml")),
              QStringList({QStringLiteral("B-1 (1).xml"), QStringLiteral("B-3 (3).xml")}));
    EXPECT_EQ(m.FailedCount(), 1);
    EXPECT_EQ(Seen.ErrorRows, QList<int>({1}));
    EXPECT_EQ(Seen.Finished, QList<int>({0, 2}));
    EXPECT_EQ(Seen.Started.size(), 3);  // the failed object has its row too
    ASSERT_EQ(Seen.ErrorLines.size(), 1);
    EXPECT_TRUE(Seen.ErrorLines[0].contains(QStringLiteral("Object 2 cannot be read")));
    EXPECT_EQ(Seen.Ends, 1);
    const QString log = LogText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("[B-2 (2)]\r\nPRJ_ID=ABC123\r\nLOCID=2\r\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Object 2 cannot be read")));
    EXPECT_FALSE(log.contains(QStringLiteral("All objects successfully exported")));
}

// Existing files are kept when they may not be overwritten: the object is
// reported, not loaded, and the file stays as it was.
TEST_F(XmlExportMethod, ExistingFileIsKeptWithoutOverride)
{
    AddObject(QStringLiteral("B-1"), 1);
    AddObject(QStringLiteral("B-2"), 2);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    Watch(m);
    {
        QFile f(QDir(ExportDir).filePath(QStringLiteral("B-1 (1).xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    struct TCase {
        bool Override;
        TExportTarget Target;
        bool Writable;
    };
    for (const TCase& c : {TCase{false, xmlET_File, false}, TCase{true, xmlET_File, true},
                           TCase{false, xmlET_ZipFile, true}}) {
        m.GetExportOptions()->SetOverrideExisting(c.Override);
        m.GetExportOptions()->SetExportTarget(c.Target);
        EXPECT_EQ(m.GetExportOptions()->CanWriteFile(QDir(ExportDir).filePath(QStringLiteral("B-1 (1).xml"))),
                  c.Writable);
        EXPECT_TRUE(m.GetExportOptions()->CanWriteFile(QDir(ExportDir).filePath(QStringLiteral("new.xml"))));
    }
    m.GetExportOptions()->SetExportTarget(xmlET_File);
    m.GetExportOptions()->SetOverrideExisting(false);
    m.Execute();
    EXPECT_EQ(ReadExported(QStringLiteral("B-1 (1).xml")), QByteArray("mine"));
    EXPECT_EQ(Seen.CannotWrite, QStringList({QStringLiteral("B-1")}));
    EXPECT_EQ(Loaded, QList<qint32>({2}));
}

// A folder that cannot take files stops the run before the first object;
// a query without results raises 8297 before anything is written.
TEST_F(XmlExportMethod, UnwritableFolderAndEmptyQueryStopBeforeTheFirstObject)
{
    AddObject(QStringLiteral("B-1"), 1);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    Watch(m);
    const QString missing = FDataDir.filePath(QStringLiteral("missing"));
    m.GetExportOptions()->SetExportFolder(missing);
    EXPECT_FALSE(m.GetExecuteEnabled());
    m.Execute();
    EXPECT_EQ(Seen.CannotWrite, QStringList({missing}));
    EXPECT_TRUE(Loaded.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));

    TExportNode empty;
    TYClass_PublicationMethodExportXML& m2 = MakeMethod(empty);
    try {
        m2.Execute();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 8297);
    }
    EXPECT_EQ(ExportedFiles().filter(QStringLiteral(".xml")), QStringList());
}

// One archive for the run, named by the run's start, with deflated entries
// that Python's zipfile and unzip accept; every entry is well-formed XML;
// an existing single file plays no part.
TEST_F(XmlExportMethod, ZipTargetWritesOneDeflatedArchive)
{
    AddObject(QStringLiteral("B-1"), 1);
    AddObject(QStringLiteral("B-1"), 2);
    AddObject(QStringLiteral("a.b/c"), 3);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    m.GetExportOptions()->SetExportTarget(xmlET_ZipFile);
    m.GetExportOptions()->SetOverrideExisting(false);
    WriteFile(QStringLiteral("out/B-1 (1).xml"), "mine");
    m.Execute();
    const QString zip = QDir(ExportDir).filePath(QStringLiteral("Export_17.05.2024 (09.05.07).zip"));
    ASSERT_TRUE(QFileInfo::exists(zip));
    EXPECT_EQ(m.GetExportOptions()->ExportZipFileName(), zip);
    EXPECT_EQ(ReadExported(QStringLiteral("B-1 (1).xml")), QByteArray("mine"));
    if (Tool("python3").isEmpty()) GTEST_SKIP() << "python3 is not installed";
    QByteArray out;
    EXPECT_EQ(RunTool(Tool("python3"),
                      {QStringLiteral("-c"),
                       QStringLiteral("import sys, zipfile\n"
                                      "z = zipfile.ZipFile(sys.argv[1])\n"
                                      "assert z.testzip() is None\n"
                                      "for i in z.infolist():\n"
                                      "    assert i.compress_type == zipfile.ZIP_DEFLATED\n"
                                      "    print(i.filename)\n"),
                       zip},
                      &out),
              0);
    EXPECT_EQ(QString::fromUtf8(out), QStringLiteral("B-1 (1).xml\nB-1 (2).xml\na_b_c (3).xml\n"));
    if (!Tool("unzip").isEmpty()) EXPECT_EQ(RunTool(Tool("unzip"), {QStringLiteral("-tq"), zip}), 0);
    if (Tool("unzip").isEmpty() || Tool("xmllint").isEmpty()) return;
    const QString entries = FDataDir.filePath(QStringLiteral("entries"));
    ASSERT_EQ(RunTool(Tool("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), entries}), 0);
    for (const QString& f : QDir(entries).entryList(QDir::Files))
        EXPECT_EQ(LintFile(QDir(entries).filePath(f), QStringLiteral(QUARVO_TESTDATA "/borehole.xsd")),
                  QString());
}

// The archive writer keeps the entries on the disk until it closes, so 300
// entries of 1 MiB raise the peak memory by far less than the archive's
// size.
TEST_F(XmlExportMethod, ZipArchiveMemoryDoesNotGrowWithItsEntries)
{
    // The measurement runs in a child of this test binary: the sanitizers'
    // quarantine of freed blocks, which is theirs and not the program's,
    // is switched off there.
    if (!qEnvironmentVariableIsSet("QUARVO_ZIP_MEMORY_CHILD")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                                                       QStringLiteral("quarantine_size_mb=0"));
        env.insert(QStringLiteral("QUARVO_ZIP_MEMORY_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
            {QStringLiteral("--gtest_filter=XmlExportMethod.ZipArchiveMemoryDoesNotGrowWithItsEntries")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
        return;
    }
    auto statusKiB = [](const char* Key) -> long {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(Key, 0) == 0) return std::stol(line.substr(std::string(Key).size()));
        return -1;
    };
    {
        std::ofstream clear("/proc/self/clear_refs");
        if (!clear) GTEST_SKIP() << "the peak memory cannot be reset here";
        clear << "5";
    }
    const long before = statusKiB("VmRSS:");
    QByteArray entry;
    entry.reserve(1 << 20);
    for (int i = 0; entry.size() < (1 << 20); ++i)
        entry += "<Layer depth=\"" + QByteArray::number(i % 100) + "\">sand, silty</Layer>\n";
    entry.truncate(1 << 20);
    const QString zip = FDataDir.filePath(QStringLiteral("big.zip"));
    {
        TQuarvoXmlExportZip archive;
        archive.Open(zip);
        for (int i = 0; i < 300; ++i)
            archive.AddEntry(QStringLiteral("object (%1).xml").arg(i + 1), entry);
        archive.Close();
    }
    const long peak = statusKiB("VmHWM:");
    ASSERT_GT(before, 0);
    EXPECT_LT(peak - before, 100 * 1024) << "peak " << peak << " KiB, before " << before << " KiB";
    QByteArray list;
    if (!Tool("unzip").isEmpty()) {
        EXPECT_EQ(RunTool(Tool("unzip"), {QStringLiteral("-Z1"), zip}, &list), 0);
        EXPECT_EQ(list.count('\n'), 300);
    }
}

// The style sheet's output equals xsltproc's on the same document once both
// are formatted by xmllint; output declared in another encoding is written
// and declared as UTF-8; a missing sheet gives plain XML.
TEST_F(XmlExportMethod, StyleSheetOutputMatchesXsltprocAndIsUtf8)
{
    AddObject(QStringLiteral("B-1"), 1, QStringLiteral("Brunnen \u00fc"));
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    Watch(m);
    const QString sheet = WriteFile(
        QStringLiteral("well.xsl"),
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"xml\" encoding=\"ISO-8859-1\"/>"
        "<xsl:template match=\"/Borehole\"><Well no=\"{@id}\"><Title><xsl:value-of select=\"Name\"/></Title>"
        "<Copy><xsl:copy-of select=\"Name\"/></Copy></Well></xsl:template></xsl:stylesheet>");
    Template->SetPostProcXSLT(sheet);
    Template->SetWriteBOM(false);
    m.Execute();
    const QByteArray written = ReadExported(QStringLiteral("B-1 (1).xml"));
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Well no=\"1\">\n"))
        << written.constData();
    EXPECT_TRUE(written.contains("<Title>Brunnen \xC3\xBC</Title>"));
    EXPECT_EQ(Seen.ErrorRows, QList<int>());

    if (Tool("xsltproc").isEmpty() || Tool("xmllint").isEmpty()) GTEST_SKIP() << "xsltproc is not installed";
    // The same document, unformatted, through xsltproc.
    auto doc = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
    doc->AssignClass(Template);
    doc->LocObj()->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), *Defs);
    doc->LocObj()->GENDATA_SetFieldContent(QStringLiteral("LOCID"), QStringLiteral("1"), false, true);
    doc->LocObj()->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Names.value(1), false, true);
    doc->RunTransformation();
    const QString plain = WriteFile(QStringLiteral("plain.xml"), doc->SaveOutputBytes());
    QByteArray reference, ours, theirs;
    ASSERT_EQ(RunTool(Tool("xsltproc"), {QStringLiteral("--nonet"), sheet, plain}, &reference), 0);
    const QString referenceFile = WriteFile(QStringLiteral("reference.xml"), reference);
    ASSERT_EQ(RunTool(Tool("xmllint"),
                      {QStringLiteral("--format"), QStringLiteral("--encode"), QStringLiteral("UTF-8"),
                       referenceFile},
                      &theirs),
              0);
    ASSERT_EQ(RunTool(Tool("xmllint"),
                      {QStringLiteral("--format"), QStringLiteral("--encode"), QStringLiteral("UTF-8"),
                       QDir(ExportDir).filePath(QStringLiteral("B-1 (1).xml"))},
                      &ours),
              0);
    EXPECT_EQ(ours, theirs);
}

// A style sheet that writes files, reads outside the document or does not
// compile fails its object with an export error (written as plain XML) and
// the other objects go on; a missing sheet is no error.
TEST_F(XmlExportMethod, RefusedOrBrokenStyleSheetsFailTheirObjectOnly)
{
    struct TCase {
        const char* Name;
        QByteArray Sheet;
    };
    const QByteArray head =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
        "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">";
    const QString written = FDataDir.filePath(QStringLiteral("written.txt"));
    const std::vector<TCase> cases = {
        {"exsl:document", head + "<xsl:template match=\"/\"><exsl:document href=\"" + written.toUtf8() +
                              "\"><x/></exsl:document><Done/></xsl:template></xsl:stylesheet>"},
        {"document()",
         head + "<xsl:template match=\"/\"><Host><xsl:value-of select=\"document('/etc/hostname')\"/></Host>"
                "</xsl:template></xsl:stylesheet>"},
        {"no sheet", head + "<xsl:template match=\"/\"><xsl:bogus/></xsl:template>"},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Seen = {};
        Loaded.clear();
        Query.Children.clear();
        AddObject(QStringLiteral("B-1"), 1);
        AddObject(QStringLiteral("B-2"), 2);
        TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
        Watch(m);
        m.GetExportOptions()->SetExportFolder(FDataDir.filePath(QString::number(++n)));
        QDir().mkpath(m.GetExportOptions()->ExportFolder());
        Template->SetPostProcXSLT(WriteFile(QStringLiteral("sheet%1.xsl").arg(n), c.Sheet));
        m.Execute();
        EXPECT_EQ(Seen.ErrorRows, QList<int>({0, 1}));
        EXPECT_EQ(m.FailedCount(), 2);
        ASSERT_EQ(Seen.ErrorLines.size(), 2);
        EXPECT_GE(Seen.ErrorLines[0].size(), 3) << Seen.ErrorLines[0].join(QLatin1Char('\n')).toStdString();
        const QByteArray file = [&] {
            QFile f(QDir(m.GetExportOptions()->ExportFolder()).filePath(QStringLiteral("B-2 (2).xml")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        EXPECT_TRUE(file.contains("<Borehole id=\"2\"><Name>B-2</Name></Borehole>")) << file.constData();
        EXPECT_FALSE(QFileInfo::exists(written));
    }

    // A sheet file that is missing: plain XML, no error.
    Seen = {};
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    Watch(m);
    Template->SetPostProcXSLT(FDataDir.filePath(QStringLiteral("gone.xsl")));
    m.Execute();
    EXPECT_EQ(Seen.ErrorRows, QList<int>());
    EXPECT_TRUE(ReadExported(QStringLiteral("B-1 (1).xml")).contains("<Borehole id=\"1\">"));
}

// Compiled sheets are kept per path and modification time: a second
// template's sheet is its own, and a changed file is compiled again.
TEST_F(XmlExportMethod, StyleSheetsAreCachedByPathAndTime)
{
    AddObject(QStringLiteral("B-1"), 1);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    Template->SetWriteBOM(false);
    auto sheetText = [](const char* Tag) {
        return QByteArray(
                   "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                   "<xsl:template match=\"/\"><") +
               Tag + "/></xsl:template></xsl:stylesheet>";
    };
    const QString a = WriteFile(QStringLiteral("a.xsl"), sheetText("A"));
    const QString b = WriteFile(QStringLiteral("b.xsl"), sheetText("B"));
    auto runWith = [&](const QString& Sheet) {
        Template->SetPostProcXSLT(Sheet);
        m.Execute();
        return ReadExported(QStringLiteral("B-1 (1).xml"));
    };
    EXPECT_TRUE(runWith(a).contains("<A/>"));
    EXPECT_TRUE(runWith(b).contains("<B/>"));
    WriteFile(QStringLiteral("a.xsl"), sheetText("A2"));
    QFile touched(a);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_TRUE(runWith(a).contains("<A2/>"));
}

// The template configuration is loaded when the method is made and written
// only by SaveTemplateCollection; a run leaves the configuration's settings
// as they were.
TEST_F(XmlExportMethod, TemplateConfigurationIsLoadedAndSavedWhole)
{
    AddObject(QStringLiteral("B-1"), 1);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    // A macro item carries settings of a simple item, which cleaning a run
    // copy removes.
    TYClass_XML_Node* extra = Macro(Template->GetRootNode(), "Extra", "$LONGNAME$");
    extra->XML_TransformItem()->XML_TransformItem_Simple()->SetMacroText(QStringLiteral("kept"));
    EXPECT_FALSE(QFileInfo::exists(TemplateFile()));
    m.Execute();
    EXPECT_EQ(extra->XML_TransformItem()->XML_TransformItem_Simple()->MacroText(), QStringLiteral("kept"));
    m.SaveTemplateCollection();
    ASSERT_TRUE(QFileInfo::exists(TemplateFile()));

    auto again = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportXML>();
    ASSERT_EQ(again->GetTemplateColl()->GetXML_Documents()->Count(), 1);
    EXPECT_EQ(again->GetCurrentTemplate(), nullptr);
    again->GetExportOptions()->SetTemplateName(QStringLiteral("Borehole XML"));
    ASSERT_NE(again->GetCurrentTemplate(), nullptr);
    EXPECT_TRUE(again->GetCurrentTemplate()->Compare_ClassIdenticalWith(Template));
    again->GetExportOptions()->SetExportFolder(ExportDir);
    EXPECT_TRUE(again->GetExecuteEnabled());
    again->ExportRunning = true;
    EXPECT_FALSE(again->GetExecuteEnabled());
}

// An automated start names the template and the folder in its text; a
// template that is not there makes the start invalid (the publication
// window then ends the automation with a failure).
TEST_F(XmlExportMethod, AutomatedStartTakesTemplateAndFolderFromItsText)
{
    auto methods = TY_Quarvo::CreateRoot<TYClass_PublicationMethods>();
    auto* m = QuarvoCast<TYClass_PublicationMethodExportXML>(methods->AddClassToCollection(1248));
    ASSERT_NE(m, nullptr);
    AddTemplate(*m->GetTemplateColl());
    struct TCase {
        QString Text;
        bool Valid;
        QString Message;
    };
    const QString folder = ExportDir;
    for (const TCase& c :
         {TCase{QStringLiteral("Method=XMLExport\nTemplate=Borehole XML\nExportFolder=") + folder, true,
                QString()},
          TCase{QStringLiteral("Method=XMLExport\nTemplate=Gone\nExportFolder=") + folder, false,
                QStringLiteral("The selected XML template [Gone] contains errors in the configuration.")},
          TCase{QStringLiteral("Method=XMLExport\ntemplate = Borehole XML\nExportFolder=/no/such/folder"),
                false, QStringLiteral("The folder /no/such/folder does not exist.")}}) {
        SCOPED_TRACE(c.Text.toStdString());
        methods->AutomationParams = c.Text;
        m->AutoStart = false;
        TTY_ValidInfo info;
        EXPECT_EQ(m->CheckClassValid(info, false), c.Valid);
        EXPECT_EQ(info.ErrorMessage, c.Message);
        EXPECT_TRUE(m->AutoStart);
    }
}
