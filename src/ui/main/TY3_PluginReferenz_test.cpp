/*
 * Checks how plug-ins become method references of the handler, either from the ini file or from
 * the plug-in configuration file, where a fake container supplies the configurations. The fixture
 * writes real files into a temporary folder, because the reading depends on whether programs exist
 * and on who may write them. It also replaces the handler's picture callbacks, which makes the
 * image indexes predictable. Each test prepares files and callbacks first, then starts the reading
 * and looks at the resulting references in their order.
 */
#include "ui/main/TY3_PluginReferenz.h"

#include "ui/main/MainTestSupport.h"
#include "ui/main/TY3_MethodReferenz.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace MainTest;

namespace {

// A plug-in configuration file as the plug-in commands would read it.
class FakePluginContainer : public IQuarvoPluginContainer {
public:
    // Registered for exactly its own lifetime. The destructor sets null and does not restore an
    // earlier container, so two fakes must not overlap, and no later test meets a dangling
    // pointer.
    FakePluginContainer() { SetQuarvoPluginContainer(this); }
    ~FakePluginContainer() override { SetQuarvoPluginContainer(nullptr); }
    bool InitFromConfig(const QString& FileName, std::vector<TQuarvoPluginConfiguration>& Out,
                        QString& Error) override
    {
        // Noted before the Readable check, so a failed read counts too and an empty list proves
        // that the container was not called at all.
        ReadFiles << FileName;
        if (!Readable) {
            Error = QStringLiteral("broken");
            return false;
        }
        Out = Configurations;
        return true;
    }
    std::vector<TQuarvoPluginConfiguration> Configurations;
    bool Readable = true;
    QStringList ReadFiles;
};

// A folder with QUARVO.INI, a program a plug-in can start and a readable
// and an unreadable icon; plug-in pictures get the indexes 500, 501 ...
class PluginReading : public MethodHandlerFixture {
protected:
    void SetUp() override
    {
        MethodHandlerFixture::SetUp();
        // The size is stored before the index is computed, so the first picture gives 499 + 1 =
        // 500. Pictures also tells how many images were really added.
        Handler->AddPluginImage = [this](const QPixmap& Picture) {
            Pictures << Picture.size();
            return qint32(499 + Pictures.size());
        };
        // A null pixmap keeps the platform's own icons out of the results; the icon test puts a
        // real one in its place.
        Handler->ProgramIcon = [] { return QPixmap(); };
        Tool = Write(QStringLiteral("tool.sh"), "#!/bin/sh\n");
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(Dir.filePath(QStringLiteral("tool.png"))));
        Write(QStringLiteral("broken.png"), "no picture");
    }
    QString Write(const QString& Name, const QByteArray& Content)
    {
        QFile file(Dir.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Content);
        file.close();
        // Sets mode 0744 whatever the umask is, so that only the owner may write. With a group or
        // other write bit left on, the reading would drop the file; tests that want this add the
        // bit afterwards.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return file.fileName();
    }
    void ReadIni(const QString& Text)
    {
        Handler->PLUGINS_ReadFromConfig(Write(QStringLiteral("QUARVO.INI"), Text.toUtf8()));
    }
    // Lists only the references with an ini description, in list order. The pointers belong to the
    // handler's references and end with them, so fetch them again after a rebuild.
    QList<TY3_PluginReferenz*> Plugins() const
    {
        QList<TY3_PluginReferenz*> list;
        const TY3_MethodReferenzes& refs = Handler->Methods().MethodReferenzes;
        for (int i = 0; i < refs.Count(); ++i)
            if (refs.At(i)->FMethodPlugin) list << refs.At(i)->FMethodPlugin.get();
        return list;
    }

    // Each test gets a new fixture, and with it an empty folder that is removed at the end and a
    // picture count that starts again at 500.
    QTemporaryDir Dir;
    QString Tool;
    QList<QSize> Pictures;
};

}  // namespace

TEST(PluginNodeDesc, ParametersAnswerByPositionAndNumbersDefaultToZero)
{
    TY3_PluginNodeDesc desc;
    // The positions count from behind the node ID: 0 database, 1 open state, 2 project, 3 insert
    // index, 4 the value that both GetADCParam and GetINVTYPEParam return. The "x" at position 3
    // fails the conversion and reads as 0.
    desc.NodeParams = {QStringLiteral("MyDB"), QStringLiteral("1"), QStringLiteral("P1"), QStringLiteral("x"),
                       QStringLiteral("PDF")};
    EXPECT_EQ(desc.GetDBParam(), QStringLiteral("MyDB"));
    EXPECT_TRUE(desc.GetMustBeOpen());
    EXPECT_FALSE(desc.GetMustBeClose());
    EXPECT_EQ(desc.GetPRJID(), QStringLiteral("P1"));
    EXPECT_EQ(desc.GetInsertIndex(), 0) << "an index that is no number";
    EXPECT_EQ(desc.GetADCParam(), QStringLiteral("PDF"));
    EXPECT_EQ(desc.GetINVTYPEParam(), QStringLiteral("PDF"));
    EXPECT_EQ(desc.GetNodeParam(9), QString());
    // Parameter 0 has two readings: above it was a database name, here "1" is the flag for
    // OnlyWhenYOMEmpty. The list is also shorter now, and parameter 1 changes from open to closed.
    desc.NodeParams = {QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_TRUE(desc.OnlyWhenYOMEmpty());
    EXPECT_TRUE(desc.GetMustBeClose());
    EXPECT_FALSE(desc.GetMustBeOpen());
}

TEST_F(PluginReading, BothLineFormsNameTheSectionAndTheKeysFillTheDescription)
{
    // "P1=MyTool" names its section by the value, the bare "Other" by the line itself. The flags
    // are spelled true, TRUE and True on purpose, as case must not matter. The two-argument arg()
    // fills both places in one pass, so a percent sign in a path is not replaced again.
    ReadIni(QStringLiteral("[Plugins]\nP1=MyTool\nOther\n"
                           "[MyTool]\nName=My tool\nExecute=%1\nCallType=mesedit\nWait=true\nHide=TRUE\n"
                           "AllowOpenMethods=false\nRefreshDatabaseDictionaries=True\nIcon=%2\n"
                           "DBNode1=12,MyDB,1\nDBNode2=x,MyDB\nDBNode3=\nDBNode4=6\n"
                           "[Other]\nExecute=%1\nPopup=True\n")
                .arg(Tool, Dir.filePath(QStringLiteral("tool.png"))));
    const QList<TY3_PluginReferenz*> plugins = Plugins();
    ASSERT_EQ(plugins.size(), 2);
    const TY3_PluginReferenz& tool = *plugins[0];
    EXPECT_EQ(tool.SectionName, QStringLiteral("MyTool"));
    EXPECT_EQ(tool.VisibleName, QStringLiteral("My tool"));
    EXPECT_EQ(tool.EXEFileName, Tool);
    EXPECT_TRUE(tool.CallMesEdit);
    EXPECT_FALSE(tool.CallAPI);
    EXPECT_TRUE(tool.Waiting);
    EXPECT_TRUE(tool.YOMHide);
    EXPECT_FALSE(tool.AllowOpenMethods);
    EXPECT_TRUE(tool.RefreshDBDictionaries);
    EXPECT_EQ(tool.ImageIndex, 500);
    // Of four lines two remain: "12,MyDB,1" gives ID 12 with the parameters MyDB and 1, and "6"
    // gives an ID without parameters. The empty DBNode3 does not end the reading, or DBNode4 would
    // be lost.
    ASSERT_EQ(tool.DBNodes.size(), 2u) << "a node ID that is no number and an empty line are dropped";
    EXPECT_EQ(tool.DBNodes[0]->NodeID, 12);
    EXPECT_EQ(tool.DBNodes[0]->NodeParams, QStringList({"MyDB", "1"}));
    EXPECT_TRUE(tool.DBNodes[0]->GetMustBeOpen());
    EXPECT_EQ(tool.DBNodes[1]->NodeID, 6);

    const TY3_PluginReferenz& other = *plugins[1];
    EXPECT_EQ(other.SectionName, QStringLiteral("Other"));
    EXPECT_EQ(other.VisibleName, QStringLiteral("Plugin"));
    EXPECT_EQ(other.ImageIndex, -1) << "a popup plug-in gets no picture";
    EXPECT_EQ(Pictures.size(), 1);

    const TY3_MethodReferenz* ref = Handler->Methods().MethodReferenzes.At(0);
    EXPECT_EQ(ref->MethodIdent, CWT_ExecutePIFunc);
    EXPECT_EQ(ref->MethodShowType, CWS_Function);
    // The picture's index is kept in the plug-in description, 500 for this one; the reference's
    // own image stays 0.
    EXPECT_EQ(ref->MethodImage, 0);
    EXPECT_EQ(Handler->FindMethodVCLForm(CWT_ExecutePIFunc)->MethodVCLFormClass,
              QStringLiteral("TFunc_ExecutePlugin"));
}

TEST_F(PluginReading, OnlyPluginsWithAnExistingProgramOfTheOwnerAreKept)
{
    const QString shared = Write(QStringLiteral("shared.sh"), "#!/bin/sh\n");
    // Apart from this one bit the file equals the accepted tool.sh, so the write permission alone
    // decides.
    QFile::setPermissions(shared, QFile::permissions(shared) | QFileDevice::WriteOther);
    // "Empty" is listed but has no section, and "NoProgram" has a section without Execute.
    ReadIni(QStringLiteral("[Plugins]\nServerOnly\nMissing\nShared\nEmpty\nNoProgram\n"
                           "[ServerOnly]\nServer=Tools.Server\n"
                           "[Missing]\nServer=Tools.Server\nExecute=%1\n"
                           "[Shared]\nExecute=%2\n"
                           "[NoProgram]\nName=Nothing to run\n")
                .arg(Dir.filePath(QStringLiteral("gone.sh")), shared));
    EXPECT_TRUE(Plugins().isEmpty())
        << "a server cannot run here, a missing program drops even a server plug-in, and a program others "
           "may write is never started";
}

TEST_F(PluginReading, AnIconThatCannotBeReadGivesImage73AndNoneTheProgramsIcon)
{
    Handler->ProgramIcon = [] {
        QPixmap p(48, 48);
        p.fill(Qt::blue);
        return p;
    };
    ReadIni(QStringLiteral("[Plugins]\nA\nB\n[A]\nExecute=%1\nIcon=%2\n[B]\nExecute=%1\n")
                .arg(Tool, Dir.filePath(QStringLiteral("broken.png"))));
    const QList<TY3_PluginReferenz*> plugins = Plugins();
    ASSERT_EQ(plugins.size(), 2);
    // A's broken icon does not fall back to the program's icon. B's 500 shows that A added no
    // picture, since otherwise B would get 501.
    EXPECT_EQ(plugins[0]->ImageIndex, 73);
    EXPECT_EQ(plugins[1]->ImageIndex, 500);
}

TEST_F(PluginReading, ConfiguredPluginsGiveOneMethodOfTheirKindsIdent)
{
    FakePluginContainer container;
    TQuarvoPluginConfiguration exe;
    exe.DisplayName = QStringLiteral("Export");
    exe.ProgramFileName = Tool;
    exe.IconPath = Dir.filePath(QStringLiteral("tool.png"));
    TQuarvoPluginConfiguration server = exe;
    server.PluginType = pt_ServerPlugin;
    TQuarvoPluginConfiguration net = exe;
    net.PluginType = pt_QuarvoMonitored;
    net.DisplayName = QStringLiteral("Monitored");
    TQuarvoPluginConfiguration widget = exe;
    widget.PluginType = pt_WPF;
    widget.DisplayName = QStringLiteral("Widget");
    TQuarvoPluginConfiguration refused = exe;
    refused.UserRestricted = true;
    refused.CurrentUserAllowed = false;
    TQuarvoPluginConfiguration invalid = exe;
    invalid.SettingsValid = false;
    TQuarvoPluginConfiguration noIcon = exe;
    noIcon.DisplayName = QStringLiteral("Plain");
    noIcon.IconPath.clear();
    // Three of the seven drop out: server by its kind, refused by its user restriction and invalid
    // by its settings. The other four keep their order from the file.
    container.Configurations = {server, net, refused, invalid, exe, noIcon, widget};

    // The fake does not open the file, so the content is irrelevant; its permissions matter
    // further down.
    const QString file = Write(QStringLiteral("plugins.cfg"), "{}");
    Handler->PLUGINS_ReadNetDLLConfig(file);
    EXPECT_EQ(container.ReadFiles, QStringList({file}));
    const TY3_MethodReferenzes& refs = Handler->Methods().MethodReferenzes;
    ASSERT_EQ(refs.Count(), 4);
    const std::pair<TMethodIdent, const char*> expected[] = {{CWT_ExecuteNETPlugin, "Monitored"},
                                                             {CWT_ExecuteExePlugin, "Export"},
                                                             {CWT_ExecuteExePlugin, "Plain"},
                                                             {CWT_ExecuteWPFPlugin, "Widget"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(refs.At(i)->MethodIdent, expected[i].first) << i;
        EXPECT_EQ(refs.At(i)->MethodShowType, CWS_Modal) << i;
        EXPECT_EQ(refs.At(i)->FPluginConfig->DisplayName, QLatin1String(expected[i].second)) << i;
    }
    EXPECT_EQ(refs.At(0)->FPluginConfig->ImageIndex, 500);
    // Export uses the same icon file as Monitored but still gets a picture of its own, 501 after
    // 500.
    EXPECT_EQ(refs.At(1)->FPluginConfig->ImageIndex, 501);
    EXPECT_EQ(refs.At(2)->FPluginConfig->ImageIndex, 73);

    container.Readable = false;
    Handler->PLUGINS_ReadNetDLLConfig(file);
    EXPECT_EQ(refs.Count(), 4) << "an unreadable file adds nothing";

    container.Readable = true;
    // Both earlier reads are recorded here, so without clearing the check below could not tell
    // whether a third one happened.
    container.ReadFiles.clear();
    // Write permission for the group is enough to have the file refused.
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteGroup);
    Handler->PLUGINS_ReadNetDLLConfig(file);
    EXPECT_TRUE(container.ReadFiles.isEmpty()) << "a file others may write is not even read";
    EXPECT_EQ(refs.Count(), 4);
}

TEST_F(PluginReading, ARebuildReadsThePluginsAgainAtTheirFormerIndexes)
{
    Handler->RegisterMethodClasses();
    // Taken before any plug-in is read, so this count is also the index of the first plug-in
    // behind the built-in methods.
    const int rows = Handler->Methods().MethodReferenzes.Count();
    Handler->ReadPlugins(Write(QStringLiteral("QUARVO.INI"),
                               QStringLiteral("[Plugins]\nA\n[A]\nExecute=%1\n").arg(Tool).toUtf8()),
                         Dir.filePath(QStringLiteral("plugins.cfg")));
    ASSERT_EQ(Handler->Methods().MethodReferenzes.Count(), rows + 1);
    // Takes no file names, so it relies on what ReadPlugins was given. An unchanged count
    // afterwards shows that the plug-in was neither lost nor added twice.
    Handler->RebuildMethodClasses();
    const TY3_MethodReferenzes& refs = Handler->Methods().MethodReferenzes;
    ASSERT_EQ(refs.Count(), rows + 1);
    ASSERT_TRUE(refs.At(rows)->FMethodPlugin);
    EXPECT_EQ(refs.At(rows)->FMethodPlugin->SectionName, QStringLiteral("A"));
}
