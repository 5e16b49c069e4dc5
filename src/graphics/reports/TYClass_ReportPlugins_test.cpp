/*
 * Tests the plug-in list, the parameter text, the call of a real program and the limits of the XML
 * loader. The fixture writes shell scripts into a temporary directory and enters them as plug-ins,
 * so ExecuteReportPlugin starts true processes and the tests can read back what a script was
 * given. Since the scripts use /bin/sh and /proc, the calls need a Linux system.
 */
#include "graphics/reports/TYClass_ReportPlugins.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_DrawReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ReportPlugins : public ReportsTest {
protected:
    // The element asks for "demo" while AddPlugin enters "Demo", so each successful call also
    // shows that the lookup ignores case. The two texts are set because the expected messages are
    // built from them.
    ReportPlugins()
    {
        Texts.Set(3343, QStringLiteral("not chosen"));
        Texts.Set(3548, QStringLiteral("Whilst calculating the report via the external module Modul '%s'"));
        Element = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
        Element->Report()->SetReportType(grfrp_plugin);
        Element->Report()->SetPluginName(QStringLiteral("demo"));
        Plugins = TY_Quarvo::CreateRoot<TYClass_ReportPlugins>();
    }

    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    // ASSERT_TRUE leaves only this function, not the test that called it, so a failed write is
    // recorded and the test goes on.
    void Write(const QString& Name, const QByteArray& Bytes) const
    {
        QFile file(Path(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    }
    // A file that cannot be opened reads as empty, so a script that never ran shows up in the
    // comparison of the contents.
    static QByteArray Read(const QString& FileName)
    {
        QFile file(FileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A plug-in program: a shell script that keeps what it was given (its
    // input and its command line) beside itself, then runs Body.
    TYClass_ReportPlugin& AddPlugin(const QByteArray& Body, qint32 TimeoutMs = 10000, bool WithoutData = true)
    {
        // The script always has the same name, so a second call overwrites the first program. It
        // changes to its own directory because a started process inherits the working directory of
        // the test, and its arguments in /proc are separated by zero bytes, which tr turns into
        // blanks.
        const QString script = Path(QStringLiteral("plugin.sh"));
        Write(QStringLiteral("plugin.sh"), "#!/bin/sh\ncd \"$(dirname \"$0\")\"\ncat > input.txt\n"
                                           "tr '\\0' ' ' < /proc/$$/cmdline > cmdline.txt\n" +
                                               Body + "\n");
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto* plugin = Plugins->AddClassToCollection<TYClass_ReportPlugin>();
        plugin->SetPluginName(QStringLiteral("Demo"));
        plugin->SetPluginServer(script);
        plugin->SetPluginModul(QStringLiteral("LAB"));
        plugin->SetExecuteWithoutData(WithoutData);
        // Set directly in milliseconds, past the lower bound of one second in ReadFromConfig, so a
        // test can use a deadline of 300 ms.
        plugin->TimeoutMs = TimeoutMs;
        return *plugin;
    }
    // Builds the expected message separately from the code under test, so a change of its layout
    // is noticed.
    QString Failure(const QString& Reason) const
    {
        QString text = GetResStringFmt(3548, TY_VarArgs{QStringLiteral("Demo")});
        return Reason.isEmpty() ? text : text + QStringLiteral(":\r\n\r\n") + Reason;
    }
    // A drawn report of two lines as class XML.
    static QByteArray ReportXML()
    {
        // The width 321 is an arbitrary value that is easy to recognise once the report has been
        // saved, sent through the script and loaded.
        auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        auto* def = drawn->GetColumnDefaults()->AddClassToCollection<TYClass_YReportColumnDefault>();
        def->ColParams()->SetColumnWidth(321);
        for (const char* text : {"from the plug-in", "second line"})
            drawn->GetLines()->AddLine()->Cells()->AddCell()->SetCellText(QString::fromLatin1(text));
        return drawn->SaveToClassXMLString().toUtf8();
    }

    // gtest makes a new fixture for each test, so every test gets a directory of its own, which is
    // removed with its contents at the end.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_DrawReport> Element;
    QuarvoPtr<TYClass_ReportPlugins> Plugins;
};

TEST_F(ReportPlugins, TheIniListsTheSectionsWithNameAndServer)
{
    // Six entries of which three remain: b has no server, e names a section that is not there and
    // f has no value, while a and d both lead to One.
    Write(QStringLiteral("quarvo.ini"),
          "[ReportPlugins]\r\n"
          "a=One\r\nb=NoServer\r\nc=Three\r\nd=One\r\ne=Missing\r\nf=\r\n"
          "[One]\r\nName=First\r\nServer=/opt/first\r\nModule=M1\r\n"
          "ExecuteWithoutData=true\r\n"
          "[NoServer]\r\nName=Lost\r\nModule=M2\r\n"
          "[Three]\r\nName=Third\r\nServer=/opt/third\r\nExecuteWithoutData=1\r\n"
          "SendPassword=True\r\nTimeout=2\r\n");
    Plugins->ReadFromConfig(Path(QStringLiteral("quarvo.ini")));
    QStringList items;
    Plugins->GetItems(items);
    EXPECT_EQ(items, QStringList({"not chosen", "First", "Third", "First"}))
        << "a section named twice comes twice";
    EXPECT_TRUE(Plugins->PluginAt(0)->ExecuteWithoutData()) << "\"true\" in any case";
    EXPECT_EQ(Plugins->PluginAt(0)->PluginModul(), "M1");
    EXPECT_FALSE(Plugins->PluginAt(0)->SendPassword);
    EXPECT_EQ(Plugins->PluginAt(0)->TimeoutMs, 60000);
    EXPECT_FALSE(Plugins->PluginAt(1)->ExecuteWithoutData()) << "only \"True\" counts";
    EXPECT_TRUE(Plugins->PluginAt(1)->SendPassword);
    EXPECT_EQ(Plugins->PluginAt(1)->TimeoutMs, 2000);
    EXPECT_EQ(Plugins->FindPlugin(QStringLiteral("third")), Plugins->PluginAt(1));
    EXPECT_EQ(Plugins->FindPlugin(QStringLiteral("first")), Plugins->PluginAt(0)) << "the first of the two";
    EXPECT_EQ(Plugins->FindPlugin(QStringLiteral("Lost")), nullptr);
}

// Checks both sides of the rule: the line is missing by default and present once SendPassword is
// set, while the module and the object ID are there in any case.
TEST_F(ReportPlugins, ThePasswordGoesOnlyWhereTheSectionSendsIt)
{
    // A database without connection: its password line is empty, which
    // shows whether the line goes at all.
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    TYClass_ReportPlugin& plugin = *Plugins->AddClassToCollection<TYClass_ReportPlugin>();
    plugin.SetPluginModul(QStringLiteral("LAB"));
    const QStringList ids{QStringLiteral("PRJ001LOC1")};

    const QStringList withheld = ReportPluginParams(database.get(), ids, plugin);
    EXPECT_FALSE(withheld.join(QLatin1Char('\n')).contains(QLatin1String("Password")));
    EXPECT_TRUE(withheld.contains(QStringLiteral("Module=LAB")));
    EXPECT_TRUE(withheld.contains(QStringLiteral("PRJ001LOC1")));

    plugin.SendPassword = true;
    // Compares whole lines, so it asks for a line that is exactly "Password=" with no value after
    // it.
    EXPECT_TRUE(ReportPluginParams(database.get(), ids, plugin).contains(QStringLiteral("Password=")));
    const QString logged = MaskedPluginParams(
        {QStringLiteral("[Params]"), QStringLiteral("Password=s3cret"), QStringLiteral("x")});
    EXPECT_EQ(logged, "[Params]\r\nPassword=***\r\nx");

    // SendPassword is still true here, yet without a database there is no password line to send.
    EXPECT_EQ(ReportPluginParams(nullptr, ids, plugin), QStringList({"[Params]", "Module=LAB"}));
}

TEST_F(ReportPlugins, APluginProgramAnswersTheDrawnReport)
{
    // The answer is written to a file beforehand and the script merely prints it, so the XML does
    // not have to pass through shell quoting.
    Write(QStringLiteral("answer.xml"), ReportXML());
    AddPlugin("cat answer.xml");
    QuarvoPtr<TYClass_GraphicDrawReport> report = ExecuteReportPlugin(*Element, *Plugins);
    ASSERT_TRUE(report) << Element->LastPluginError.toStdString();
    EXPECT_TRUE(Element->LastPluginError.isEmpty());
    EXPECT_EQ(report->LineCount(), 2);
    EXPECT_EQ(report->GetCellText(0, 0), "from the plug-in");
    EXPECT_EQ(report->GetColumnDefault(0)->ColParams()->ColumnWidthDynamic, 321);
    EXPECT_EQ(Read(Path(QStringLiteral("input.txt"))), "[Params]\r\nModule=LAB\r\n") << "no database";
    const QByteArray cmdline = Read(Path(QStringLiteral("cmdline.txt")));
    // Asked first because an empty file would also contain no password and let the next check pass
    // for nothing.
    EXPECT_FALSE(cmdline.isEmpty());
    EXPECT_FALSE(cmdline.contains("Password")) << cmdline.toStdString();

    // Through the element.
    QuarvoReportPlugins().FreeAll();
    // This list belongs to the whole process and outlives the test, so it is emptied before the
    // copy goes in and again at the end.
    QuarvoReportPlugins().AddClassCopyToCollection(Plugins->PluginAt(0));
    Element->CreateElementPictures();
    EXPECT_TRUE(Element->HasPict());
    QuarvoReportPlugins().FreeAll();
}

TEST_F(ReportPlugins, AFailingPluginSaysWhy)
{
    struct Case {
        const char* Body;
        qint32 TimeoutMs;
        const char* Reason;
    };
    // In order: a program slower than its deadline, a non-zero exit with an error text, an exit
    // with 0 but no output, well-formed XML of the wrong shape and XML that does not parse.
    const Case cases[] = {
        {"sleep 5", 300, "did not answer within"},
        {"echo broken >&2; exit 3", 10000, "ended with the code 3. broken"},
        {"true", 10000, "answered nothing"},
        {"echo '<QuarvoClass><Other/></QuarvoClass>'", 10000, ""},
        {"echo '<not xml'", 10000, ""},
    };
    for (const Case& c : cases) {
        // FindPlugin returns the first match, so without this the entry of the first round, with
        // its deadline of 300 ms, would be used in all later rounds.
        Plugins->FreeAll();
        AddPlugin(c.Body, c.TimeoutMs);
        EXPECT_EQ(ExecuteReportPlugin(*Element, *Plugins), nullptr) << c.Body;
        EXPECT_TRUE(Element->LastPluginError.startsWith(Failure(QString()) + QStringLiteral(":\r\n\r\n")))
            << c.Body;
        EXPECT_TRUE(Element->LastPluginError.contains(QLatin1String(c.Reason)))
            << c.Body << ": " << Element->LastPluginError.toStdString();
        // The message must also reach the user unchanged through the element's problem info.
        TYL_ProblemInfo info;
        Element->GetProblemInfo(info);
        EXPECT_EQ(info.TheProblemStr, Element->LastPluginError);
        EXPECT_EQ(info.TheLoesung, 3549);
    }
}

TEST_F(ReportPlugins, WhatIsNoCallAtAll)
{
    // If this program were run it would answer nothing and leave a message, so the empty error
    // proves that it was not started.
    AddPlugin("cat /dev/null", 10000, false);
    EXPECT_EQ(ExecuteReportPlugin(*Element, *Plugins), nullptr);
    EXPECT_TRUE(Element->LastPluginError.isEmpty()) << "no database and not without data";

    Element->Report()->SetPluginName(QStringLiteral("unknown"));
    EXPECT_EQ(ExecuteReportPlugin(*Element, *Plugins), nullptr);
    EXPECT_EQ(Element->LastPluginError, GetResStringFmt(3548, TY_VarArgs{QStringLiteral("unknown")}));

    // The step before left a message, so this one also shows that the old text is cleared before
    // the return for an empty name.
    Element->Report()->SetPluginName(QString());
    EXPECT_EQ(ExecuteReportPlugin(*Element, *Plugins), nullptr);
    EXPECT_TRUE(Element->LastPluginError.isEmpty());

    Element->Report()->SetPluginName(QStringLiteral("Demo"));
    Plugins->PluginAt(0)->SetExecuteWithoutData(true);
    // The script of that name does exist in the temporary directory; it is refused because the
    // path is relative.
    Plugins->PluginAt(0)->SetPluginServer(QStringLiteral("plugin.sh"));
    EXPECT_EQ(ExecuteReportPlugin(*Element, *Plugins), nullptr);
    EXPECT_TRUE(Element->LastPluginError.contains(QLatin1String("no absolute path")));
}

TEST_F(ReportPlugins, StoredReportsAreLoadedWithinLimits)
{
    EXPECT_EQ(LoadGraphicDrawReportXML(ReportXML())->LineCount(), 2);
    // One "<" more than allowed is about 4 MB, far below the limit of 64 MB, so it is the element
    // limit that refuses it.
    EXPECT_THROW(LoadGraphicDrawReportXML(QByteArray(kMaxReportXmlElements + 1, '<')), EQuarvoError);
    // An external entity naming a local file must make the load fail instead of bringing the
    // file's content into the report.
    const QByteArray entity =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<QuarvoClass>&e;</QuarvoClass>";
    EXPECT_THROW(LoadGraphicDrawReportXML(entity), EPlatformError);
}

}  // namespace
