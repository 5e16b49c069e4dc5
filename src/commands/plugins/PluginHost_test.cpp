// The plug-in host: the file "plugins.cfg" and the registration of its
// configurations, the system-data answers, the channel of a run, and the
// commands of configured and ini plug-ins with the waiting dialog.
#include "commands/plugins/Func_ExecutePlugin.h"
#include "commands/plugins/Meth_ExecuteExePlugin.h"
#include "commands/plugins/PluginsTestSupport.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/THTTP_SystemHelper.h"
#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TQuarvoPluginChannel.h"
#include "commands/plugins/TYClass_PluginContainer.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPixmap>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <csignal>

QUARVO_CLASS_IMPL(MainTest::TTestNode)
QUARVO_CLASS_IMPL(PluginsTest::TPluginTestNode)

using namespace PluginsTest;

namespace {

struct TConfigCase {
    const char* Name;
    TPluginType Type;
    bool FileExists;
    bool Restricted;
    bool Registers;
};

// Adds the entry to the container's collection and returns it for further settings. The file name
// is stored as given, even when there is no such file, so a test can name a program that is
// missing.
TYClass_PluginConfiguration* AddConfiguration(TYClass_PluginContainer& Container, const QString& Name,
                                              TPluginType Type, const QString& File)
{
    auto* c = Container.PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
    c->SetDisplayName(Name);
    c->SetPluginType(Type);
    c->SetDLLFile(File);
    return c;
}

// Polls until the file holds a whole JSON object. A file that is missing or still half written
// does not parse and is tried again after 20 ms. When the time is up the result is an empty
// object, which callers tell from a report with isEmpty().
QJsonObject ReadReport(const QString& File, int WaitMs = 4000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < WaitMs) {
        QFile f(File);
        if (f.open(QIODevice::ReadOnly)) {
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
            if (doc.isObject()) return doc.object();
        }
        // qWait keeps the event loop running, so requests that the program sends over its channel
        // can still be answered while the test waits.
        QTest::qWait(20);
    }
    return {};
}

// Asks Done once more after the time is up, so a condition met during the last wait still counts.
// Done is called repeatedly, again after a success, and should therefore change nothing.
bool WaitUntil(const std::function<bool()>& Done, int WaitMs = 4000)
{
    QElapsedTimer timer;
    timer.start();
    while (!Done() && timer.elapsed() < WaitMs)
        QTest::qWait(10);
    return Done();
}

// Builds on the method handler fixture: configured programs go into plugins.cfg in a temporary
// folder, Handler reads that file into the global list of methods, and a program is started by its
// index in that list. What the program received comes back as a JSON report in the same folder,
// and messages land in Dialogs.Shown.
class PluginHost : public MainTest::MethodHandlerFixture {
protected:
    void SetUp() override
    {
        MethodHandlerFixture::SetUp();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoPluginCommands();
        ASSERT_TRUE(Dir.isValid());
        TPluginProcess::SetLogFolder(Dir.filePath(QStringLiteral("logs")));
        // Leaves the folder to its owner alone. Registration looks at permissions too: a program
        // that others may write to is not registered, as the registration test shows.
        QFile::setPermissions(Dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override
    {
        // The hook and the log folder are static and outlive the test. The hook's lambdas capture
        // locals by reference, and the log folder lies in Dir, so both are reset.
        TMeth_ExecuteExePlugin::OnDialogShown = nullptr;
        TPluginProcess::SetLogFolder(QString());
        MethodHandlerFixture::TearDown();
    }
    // A configuration file with the one configured program; its global index.
    int RegisterProgram(const QString& Program, bool Wait, bool AllowOpen = true)
    {
        // The container is needed only to write the file. The registered entries hold their own
        // configuration data in FPluginConfig, so it may go out of scope at the end of this
        // method.
        auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
        auto* c = AddConfiguration(*container, QStringLiteral("Test plug-in"), pt_ExePlugin, Program);
        c->PluginNode()->SetAvailableOnObjectQuery(true);
        c->PluginNode()->SetWaitForFinish(Wait);
        c->PluginNode()->SetAllowOpenMethods(AllowOpen);
        const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
        container->SaveToFile(file);
        Handler->PLUGINS_ReadNetDLLConfig(file);
        const TY3_MethodReferenzes& refs = QuarvoMethods()->MethodReferenzes;
        // Searched from the end, since a test may register more than once and the newest entry is
        // the one wanted. -1 says that the list has no configured program.
        for (int i = refs.Count() - 1; i >= 0; --i)
            if (refs.At(i)->FPluginConfig) return i;
        return -1;
    }
    void StartExe(int Index, TYOM_Elementar* Node)
    {
        // Configured programs share the identifier CWT_ExecuteExePlugin, so the index alone
        // decides which one starts.
        Handler->ShowQuarvoMethod(CWT_ExecuteExePlugin, Index, QPoint(-1, -1), ewpt_Ignore, Node);
    }

    QTemporaryDir Dir;
    RecordingPluginDialogs Dialogs;
};

// ---- plugins.cfg ----------------------------------------------------------------------------------

TEST_F(PluginHost, ContainerFileRoundTripsWithoutHeaderAndDefaults)
{
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    auto* c = AddConfiguration(*container, QStringLiteral("Geo export"), pt_ExePlugin,
                               QStringLiteral("/opt/geo/export"));
    // Defaults of a new configuration and of its display conditions.
    EXPECT_EQ(QStringLiteral("1.0"), c->PluginVersion());
    EXPECT_EQ(QStringLiteral("9.0"), c->RequiredQuarvoVersion());
    EXPECT_TRUE(c->Active());
    EXPECT_TRUE(c->PluginNode()->AllowOpenMethods());
    EXPECT_TRUE(c->PluginNode()->AvailableOnDatabase());
    EXPECT_FALSE(c->PluginNode()->AvailableOnProject());
    EXPECT_EQ(pns_both, c->PluginNode()->DBNodeState());
    EXPECT_EQ(pns_both, c->PluginNode()->ProjectNodeState());
    EXPECT_FALSE(c->PluginNode()->WaitForFinish());
    c->SetASMID(QStringLiteral("asm"));
    c->SetProgID(QStringLiteral("Geo.Export"));
    c->SetDeveloperKey(QStringLiteral("k"));
    c->PluginNode()->SetDBNodeState(pns_closed);
    c->PluginNode()->SetWaitForFinish(true);
    c->PluginNode()->SetNoOtherMethods(true);
    // A second entry left as it comes: its kind is the monitored one, and without a display name
    // GetUserClassName gives the text 1042. It is saved too, hence two entries after the load.
    auto* untitled = container->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
    EXPECT_EQ(pt_QuarvoMonitored, untitled->PluginType());
    EXPECT_EQ(GetResString(1042), untitled->GetUserClassName());

    const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(file);
    // The file is the root object's record and nothing before it.
    TQuarvoStream stream;
    container->SaveQuarvoClassToStream(stream);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(stream.Bytes(), f.readAll());
    qint16 oldID = -1;
    TSTMIdf idf;
    EXPECT_FALSE(container->GetStreamHeader(oldID, idf));

    auto loaded = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    ASSERT_TRUE(loaded->InitFromFile(file));
    ASSERT_EQ(2, loaded->PluginConfigurations()->Count());
    const TYClass_PluginConfiguration* back = loaded->PluginConfigurations()->Configuration(0);
    EXPECT_EQ(QStringLiteral("Geo export"), back->DisplayName());
    EXPECT_EQ(pt_ExePlugin, back->PluginType());
    EXPECT_EQ(QStringLiteral("/opt/geo/export"), back->DLLFile());
    EXPECT_EQ(QStringLiteral("asm"), back->ASMID());
    EXPECT_EQ(QStringLiteral("Geo.Export"), back->ProgID());
    EXPECT_EQ(QStringLiteral("k"), back->DeveloperKey());
    EXPECT_EQ(pns_closed, back->PluginNode()->DBNodeState());
    EXPECT_TRUE(back->PluginNode()->WaitForFinish());
    EXPECT_TRUE(back->PluginNode()->NoOtherMethods());
    // The picture index does not come back from the file: a loaded configuration has -1 until
    // registration sets it.
    EXPECT_EQ(-1, back->ImageIndex);

    // A missing file is no error: nothing is read.
    auto none = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    EXPECT_FALSE(none->InitFromFile(Dir.filePath(QStringLiteral("missing.cfg"))));
    EXPECT_EQ(0, none->PluginConfigurations()->Count());
}

TEST_F(PluginHost, DamagedFileGivesTheStreamErrorAndNoPlugin)
{
    const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 34 is the two control bytes plus 32 characters of text; the length has to follow a change of
    // the text.
    f.write(QByteArray("\x01\x02garbage that is no object stream", 34));
    f.close();
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    // The same damage reaches callers in three ways: InitFromFile throws, InitFromConfig turns the
    // error into a text with false and an empty list, and the handler's reader registers nothing
    // and lets no exception out.
    EXPECT_THROW(container->InitFromFile(file), EPlatformError);
    std::vector<TQuarvoPluginConfiguration> configurations;
    QString error;
    EXPECT_FALSE(container->InitFromConfig(file, configurations, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(configurations.empty());
    const int before = QuarvoMethods()->MethodReferenzes.Count();
    Handler->PLUGINS_ReadNetDLLConfig(file);
    EXPECT_EQ(before, QuarvoMethods()->MethodReferenzes.Count());
}

TEST_F(PluginHost, RegistrationSkipsServerRestrictedAndMissingButEditorListsAll)
{
    const QString program = WriteWrapper(Dir.path(), QStringLiteral("plugin"), QString());
    const QString writable = WriteWrapper(Dir.path(), QStringLiteral("shared"), QString());
    // Differs from the usable program in its name and in the write permission for others; this bit
    // is what makes its setting invalid.
    QFile::setPermissions(writable, QFile::permissions(writable) | QFileDevice::WriteOther);
    // Each row after the first changes one thing against the usable program: the kind, a
    // restriction or the file. A wrong result thus points to a single condition.
    const TConfigCase cases[] = {
        {"usable", pt_ExePlugin, true, false, true},
        {"server", pt_ServerPlugin, true, false, false},
        {"restricted", pt_ExePlugin, true, true, false},
        {"missing", pt_ExePlugin, false, false, false},
    };
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    for (const TConfigCase& k : cases) {
        auto* c = AddConfiguration(*container, QString::fromLatin1(k.Name), k.Type,
                                   k.FileExists ? program : Dir.filePath(QStringLiteral("gone")));
        // Restricted with no user or group allowed: nobody may use it.
        c->UserRestrictions()->SetRestrictionsEnabled(k.Restricted);
    }
    // A program with its picture beside it.
    const QString pictured = WriteWrapper(Dir.path(), QStringLiteral("pictured"), QString());
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Dir.filePath(QStringLiteral("pictured.png"))));
    AddConfiguration(*container, QStringLiteral("pictured"), pt_ExePlugin, pictured);
    // Stands for the image list. 500 is a number the test can tell from the stock image 73, and a
    // null picture gives -1.
    Handler->AddPluginImage = [](const QPixmap& Picture) { return Picture.isNull() ? -1 : 500; };
    // A file named "plugin" does exist in Dir, yet the bare name without a folder does not count
    // as a valid setting.
    AddConfiguration(*container, QStringLiteral("relative"), pt_ExePlugin, QStringLiteral("plugin"));
    AddConfiguration(*container, QStringLiteral("writable"), pt_ExePlugin, writable);
    const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(file);

    auto editor = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    ASSERT_TRUE(editor->InitFromFile(file));
    ASSERT_EQ(7, editor->PluginConfigurations()->Count());
    // In the order added: usable, server, restricted, missing, pictured, relative, writable.
    // Validity is judged apart from kind and user rights, so server and restricted are valid here
    // although registration leaves them out below.
    const bool valid[] = {true, true, true, false, true, false, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(valid[i], editor->PluginConfigurations()->Configuration(i)->SettingValid()) << i;

    Handler->PLUGINS_ReadNetDLLConfig(file);
    QStringList registered;
    const TY3_MethodReferenzes& refs = QuarvoMethods()->MethodReferenzes;
    for (int i = 0; i < refs.Count(); ++i)
        if (const TQuarvoPluginConfiguration* c = refs.At(i)->FPluginConfig.get()) {
            registered << c->DisplayName;
            EXPECT_EQ(CWT_ExecuteExePlugin, refs.At(i)->MethodIdent);
            // The picture beside the program, else the stock image.
            EXPECT_EQ(c->DisplayName == QStringLiteral("pictured") ? 500 : 73, c->ImageIndex)
                << qPrintable(c->DisplayName);
        }
    EXPECT_EQ((QStringList{QStringLiteral("usable"), QStringLiteral("pictured")}), registered);
}

TEST_F(PluginHost, DisplayConditionsFollowTheNodeAndItsOpenState)
{
    TQuarvoPluginNode closedOnly;
    closedOnly.AvailableOnDatabase = true;
    closedOnly.DBNodeState = pns_closed;
    TQuarvoPluginNode queries;
    queries.AvailableOnDatabase = false;
    queries.AvailableOnObjectQuery = true;
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    // NodeID 2 stands for a database and 4 for an object query. closedOnly therefore fits this
    // node while it is closed and not once it is open. Open is still true when the ID becomes 4,
    // so the rule for queries is met by an open node.
    node->NodeID = 2;
    node->Open = false;
    EXPECT_TRUE(node->IsPossiblePluginNode(closedOnly));
    node->Open = true;
    EXPECT_FALSE(node->IsPossiblePluginNode(closedOnly));
    EXPECT_FALSE(node->IsPossiblePluginNode(queries));
    node->NodeID = 4;
    EXPECT_TRUE(node->IsPossiblePluginNode(queries));
    EXPECT_FALSE(node->IsPossiblePluginNode(closedOnly));
}

// ---- System-data answers --------------------------------------------------------------------------

TEST_F(PluginHost, SystemDataAnswersByKind)
{
    QTemporaryDir syslib;
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    registration->SetSystemFolder(syslib.path() + QLatin1Char('/'));
    registration->AddRegistrationItem(QStringLiteral("BAD"), QStringLiteral("Bad"), QString(), 0, 1,
                                      QString());
    // Puts the test's registration in the place of the global one by its getter and setter.
    // Declared after registration, it is destroyed before it, so it never outlives the object it
    // was given.
    TQuarvoInstaller<TYClass_DictionaryRegistration*, TYClass_DictionaryRegistration*> installed{
        QuarvoGlobalDictionaryRegistration, SetQuarvoGlobalDictionaryRegistration, registration.get()};
    THTTP_SystemHelper helper;
    ASSERT_EQ(8u, helper.Requests().size());
    EXPECT_EQ(QStringLiteral("ServerConfig"), helper.Requests().front().Name);
    EXPECT_EQ(QStringLiteral("UGLConfStandards"), helper.Requests().back().Name);
    const QString unable =
        QStringLiteral("{\n    \"TYClass_SystemDataActionResult\": {\n        \"Success\": "
                       "false,\n        \"ResultMessage\": \"unable to load dictionary\"\n    }\n}");
    // Case does not matter in key and kind: the first row gets the same answer as the next two.
    // Names with "$", "../" or a blank are answered with the failure text. A kind that is unknown,
    // empty, left out or without data here gives no text, for StartupInformation because the
    // helper has no node.
    struct {
        const char* Request;
        QString Answer;
    } const cases[] = {
        {"requestdata=dictionary&Dictionary=$X", unable},
        {"RequestData=Dictionary&Dictionary=../x", unable},
        {"RequestData=Dictionary&Dictionary=A B", unable},
        {"RequestData=ServerConfig", QString()},
        {"RequestData=NoSuchKind", QString()},
        {"RequestData=", QString()},
        {"Dictionary=X", QString()},
        {"RequestData=ObjectTypeTables", QString()},
        {"RequestData=StartupInformation", QString()},
    };
    for (const auto& k : cases) {
        QString answer;
        // RequestLines cuts the text at "&" into the list of "key=value" lines that the other
        // tests pass directly.
        helper.PLUGIN_ProduceSystemDataResult(
            THTTP_SystemHelper::RequestLines(QString::fromLatin1(k.Request)), answer);
        EXPECT_EQ(k.Answer, answer) << k.Request;
    }
    // The whole registration without a descriptor.
    QString all;
    helper.PLUGIN_ProduceSystemDataResult({QStringLiteral("RequestData=Dictionary")}, all);
    EXPECT_TRUE(all.startsWith(QStringLiteral("{\n    \"TYClass_DictionaryRegistration\"")))
        << qPrintable(all);
    // A file that does not load raises 1745 to the caller.
    QFile bad(syslib.filePath(QStringLiteral("BAD.YSD")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The name BAD is registered and its file exists, so this request gets as far as loading,
    // which throws instead of giving the failure text of the rows above. The answer stays empty.
    bad.write("no dictionary");
    bad.close();
    QString answer;
    EXPECT_THROW(helper.PLUGIN_ProduceSystemDataResult(THTTP_SystemHelper::RequestLines(QStringLiteral(
                                                           "RequestData=Dictionary&Dictionary=BAD")),
                                                       answer),
                 EPlatformError);
    EXPECT_TRUE(answer.isEmpty());
}

TEST_F(PluginHost, StartupInformationIsTheNodesAndActionsNeedADatabase)
{
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->Caption = QStringLiteral("Query");
    node->InvID = QStringLiteral("INV-7");
    THTTP_SystemHelper helper;
    // The helper takes the start information from this node, so it has to be set before the
    // request. In the test above, without a node, the same kind gave nothing.
    helper.SetYOMClass(node.get());
    QString answer;
    helper.PLUGIN_ProduceSystemDataResult({QStringLiteral("RequestData=startupinformation")}, answer);
    EXPECT_EQ(node->CollectPluginNodeInfo(), answer);
    EXPECT_TRUE(answer.contains(QStringLiteral("\"INVID\": \"INV-7\"")));
    QString action;
    // The node has no database above it, so the action is not carried out: the answer is a result
    // with Success false and the text 7659.
    helper.PLUGIN_ProduceSystemDataResult(
        {QStringLiteral("RequestData=DatabaseActionAddObjectType"), QStringLiteral("ObjectTypeDesc=BOHR")},
        action);
    EXPECT_EQ(SystemDataActionResultJSON(false, GetResString(7659)), action);
    QString ground;
    helper.PLUGIN_ProduceSystemDataResult({QStringLiteral("RequestData=UGLConfStandards")}, ground);
    EXPECT_EQ(SystemDataActionResultJSON(false, GetResStringFmt(9365, {TY_Variant(QString())})), ground);
}

TEST_F(PluginHost, ConnectionTextsLoseTheirLogin)
{
    const QString postgres =
        QStringLiteral("DriverID=PG;Server=db.example;Database=geo;User_Name=geo;Password=s3cr3t-pw");
    // The login parts go and the rest stays: the password must be lost under both spellings,
    // Password and PWD, while Server is kept.
    const QString stripped = ConnectionWithoutLogin(postgres);
    EXPECT_FALSE(stripped.contains(QStringLiteral("s3cr3t-pw")));
    EXPECT_FALSE(stripped.contains(QStringLiteral("User_Name"), Qt::CaseInsensitive));
    EXPECT_TRUE(stripped.contains(QStringLiteral("Server=db.example")));
    EXPECT_FALSE(ConnectionWithoutLogin(QStringLiteral("DSN=x;UID=u;PWD=topsecret"))
                     .contains(QStringLiteral("topsecret")));
    QString list;
    THTTP_SystemHelper helper;
    helper.PLUGIN_ProduceSystemDataResult({QStringLiteral("RequestData=Databases")}, list);
    EXPECT_TRUE(list.startsWith(QStringLiteral("{\n    \"TYClass_DatabaseSettingsList\": [")))
        << qPrintable(list);
}

// ---- The channel ----------------------------------------------------------------------------------

TEST_F(PluginHost, ChannelAnswersRequestsAndEndsOnBadMessages)
{
    QStringList asked;
    // The callback gets the text of "request", and its return value goes out as "answer". asked is
    // declared first because the lambda writes to it.
    TQuarvoPluginChannel channel([&asked](const QString& Request) {
        asked << Request;
        return QStringLiteral("{\n    \"X\": 1\n}");
    });
    QString error;
    ASSERT_TRUE(channel.Open(QStringLiteral("{\"start\": 1}"), error)) << qPrintable(error);
    // The mask keeps the bits of owner, group and others, 0x7000, 0x0070 and 0x0007, and drops
    // 0x0700, which Qt reports for the current user. The folder must then give 0x7000 and the
    // start file 0x6000, so group and others have no rights.
    EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner,
              QFile::permissions(channel.Folder()) & 0x7077);
    EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner,
              QFile::permissions(channel.StartFileName()) & 0x7077);
    QList<int> progress;
    QObject::connect(&channel, &TQuarvoPluginChannel::Progress,
                     [&progress](int Percent, const QString&) { progress << Percent; });

    QLocalSocket socket;
    socket.connectToServer(channel.SocketName());
    ASSERT_TRUE(socket.waitForConnected(2000));
    // Two messages in one write, each ended by a line break, so the channel must split them
    // itself. Progress gets no reply: the first line that comes back already holds the answer to
    // the request.
    socket.write("{\"progress\": 40, \"message\": \"half\"}\n{\"request\": \"RequestData=Databases\"}\n");
    ASSERT_TRUE(WaitUntil([&] { return socket.canReadLine(); }));
    const QJsonObject reply = QJsonDocument::fromJson(socket.readLine()).object();
    // The answer text arrives as it was made, byte for byte.
    EXPECT_EQ(QStringLiteral("{\n    \"X\": 1\n}"), reply.value(QStringLiteral("answer")).toString());
    EXPECT_EQ(QStringList{QStringLiteral("RequestData=Databases")}, asked);
    EXPECT_EQ(QList<int>{40}, progress);

    // A line that is no JSON object ends the connection.
    socket.write("this is no json\n");
    // The channel ends this connection but goes on listening, as the next two sockets connect to
    // the same name.
    EXPECT_TRUE(WaitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(QStringLiteral("a message that is no JSON object"), channel.LastError());

    // A peer that goes in the middle of a line.
    QLocalSocket half;
    half.connectToServer(channel.SocketName());
    ASSERT_TRUE(half.waitForConnected(2000));
    // No line break ends this message, so it is still open when the peer goes. The flush and the
    // short wait give the bytes time to arrive before the disconnect.
    half.write("{\"request\": \"Request");
    half.flush();
    QTest::qWait(50);
    half.disconnectFromServer();
    EXPECT_TRUE(WaitUntil([&] { return channel.LastError().contains(QStringLiteral("went")); }));

    // A message over 16 MiB.
    QLocalSocket big;
    big.connectToServer(channel.SocketName());
    ASSERT_TRUE(big.waitForConnected(2000));
    // 1024 bytes over the limit even before the prefix is added, and without a line break: the
    // channel must stop on the size of an unfinished message, as it would otherwise wait for the
    // end of the line.
    QByteArray huge(TQuarvoPluginChannel::MaxMessageSize + 1024, 'a');
    huge.prepend("{\"request\": \"");
    big.write(huge);
    EXPECT_TRUE(WaitUntil([&] { return channel.LastError().contains(QStringLiteral("16 MiB")); }, 4500));
    // Counts the one good request; the progress report and the three bad messages are not counted.
    EXPECT_EQ(1, channel.AnsweredRequests());

    const QString folder = channel.Folder();
    EXPECT_TRUE(QFileInfo::exists(folder));
}

// ---- Configured programs --------------------------------------------------------------------------

TEST_F(PluginHost, ConfiguredProgramStartsFromTheNodeAndAsksOverTheChannel)
{
    const QString report = Dir.filePath(QStringLiteral("report.json"));
    // The program's name holds a blank, so a start that split the path at blanks would fail. The
    // sleep keeps the process alive for a while, for the look into /proc below.
    const QString program = WriteWrapper(
        Dir.path(), QStringLiteral("geo plugin"),
        QStringLiteral(
            "--out '%1' --request 'RequestData=StartupInformation' --request 'RequestData=ServerConfig' "
            "--sleep 200")
            .arg(report));
    const int index = RegisterProgram(program, false);
    ASSERT_GE(index, 0);
    // An object query below an open-looking database with a login.
    const QString password = QStringLiteral("pw-9f3Kq7");
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Geo Site"));
    database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo Site"));
    database->Settings()->SetConnectionString(
        QStringLiteral("DriverID=PG;Server=127.0.0.1;Database=geo;User_Name=geo;Password=") + password);
    database->Settings()->SetUserName(QStringLiteral("geo"));
    database->Settings()->SetPassword(password);
    auto root = TY_Quarvo::CreateRoot<MainTest::TTestNode>();
    // The tree is root, database node, object query. The plug-in node is given no database of its
    // own and finds it through its parent.
    auto* db = root->AddClassToCollection<MainTest::TTestNode>();
    db->Kind = yomk_Database;
    db->Database = database.get();
    root->TreeViewUI_AddChildNode(db, nullptr);
    auto* node = db->AddClassToCollection<TPluginTestNode>();
    node->Kind = yomk_ObjectQuery;
    node->NodeID = 4;
    node->InvID = QStringLiteral("INV-42");
    db->TreeViewUI_AddChildNode(node, nullptr);
    ASSERT_EQ(database.get(), node->GetDatabase());
    // Offered on the node's method list, and started from it.
    node->GetMethodList();
    node->GetPluginMethodList();
    bool offered = false;
    for (const auto& m : node->MethodList()->Methods)
        offered = offered || (m->MethodIdent == CWT_ExecuteExePlugin && m->GlobalMethodIndex == index);
    EXPECT_TRUE(offered);
    StartExe(index, node);
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << qPrintable(Dialogs.Shown.join(QLatin1Char('\n')));
    // Looked at while the program runs.
    QByteArray commandLine;
    QByteArray environment;
    QElapsedTimer timer;
    timer.start();
    // Runs until the report exists, as the process can be watched only while it runs. Each round
    // goes through the whole of /proc, where a process may end between the listing and the open,
    // so a file that cannot be opened is passed over.
    while (!QFileInfo::exists(report) && timer.elapsed() < 4000) {
        QDir proc(QStringLiteral("/proc"));
        for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (!cmd.open(QIODevice::ReadOnly)) continue;
            const QByteArray text = cmd.readAll();
            // Both texts must be there: the first names the test program, the second the option
            // that carries the start file, so other processes do not match.
            if (!text.contains("quarvo_test_plugin") || !text.contains("--quarvo-start")) continue;
            commandLine = text;
            QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
            if (env.open(QIODevice::ReadOnly)) environment = env.readAll();
        }
        QTest::qWait(10);
    }
    EXPECT_FALSE(commandLine.isEmpty());
    EXPECT_FALSE(commandLine.contains(password.toUtf8()));
    EXPECT_FALSE(environment.contains(password.toUtf8()));
    const QJsonObject got = ReadReport(report);
    ASSERT_FALSE(got.isEmpty());
    const QString start = got.value(QStringLiteral("start")).toString();
    EXPECT_EQ(node->CollectPluginNodeInfo(), start);
    EXPECT_TRUE(start.contains(QStringLiteral("\"NodeType\": \"PluginsTest::TPluginTestNode\"")))
        << qPrintable(start);
    EXPECT_TRUE(start.contains(QStringLiteral("\"INVID\": \"INV-42\"")));
    EXPECT_TRUE(start.contains(QStringLiteral("\"Name\": \"Geo Site\"")));
    EXPECT_FALSE(start.contains(password));
    // A configured program reports no password: neither command line, environment nor start
    // information has it, unlike for an ini plug-in, which gets it in its environment.
    EXPECT_TRUE(got.value(QStringLiteral("password")).toString().isEmpty());
    const QJsonArray answers = got.value(QStringLiteral("answers")).toArray();
    ASSERT_EQ(2, answers.size());
    // The node's start information again over the channel, though the
    // command's window has closed; a web-only kind gets nothing.
    EXPECT_EQ(start, answers.at(0).toString());
    EXPECT_EQ(QString(), answers.at(1).toString());
    const QStringList arguments = got.value(QStringLiteral("arguments")).toVariant().toStringList();
    // The value after --quarvo-start is the start file, which lies in the run's own folder; its
    // path therefore names the folder that has to vanish.
    const qsizetype at = arguments.indexOf(QStringLiteral("--quarvo-start"));
    ASSERT_GE(at, 0);
    const QString folder = QFileInfo(arguments.at(at + 1)).path();
    // The run's folder goes once the program has ended.
    EXPECT_TRUE(WaitUntil([&] { return !QFileInfo::exists(folder); })) << qPrintable(folder);
    db->Database = nullptr;
}

TEST_F(PluginHost, WaitingDialogClosesAtTheEndOfTheProgram)
{
    const QString program = WriteWrapper(Dir.path(), QStringLiteral("slow"), QStringLiteral("--sleep 1200"));
    const int index = RegisterProgram(program, true);
    ASSERT_GE(index, 0);
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->NodeID = 4;
    bool modal = false;
    // A QPointer becomes null when its object is deleted. The run object goes away by itself after
    // the program, so a plain pointer could dangle in the check after StartExe.
    QPointer<TPluginProcess> process;
    // Called while the modal dialog is up, during StartExe, so what is true only then is copied
    // into locals and checked afterwards.
    TMeth_ExecuteExePlugin::OnDialogShown = [&](TDlg_PluginProcess& Dialog) {
        modal = QApplication::activeModalWidget() == &Dialog && Dialog.isModal();
        process = Dialog.WorkerThread();
        EXPECT_EQ(QStringLiteral("Test plug-in"), Dialog.ProcessCaption());
        EXPECT_FALSE(Dialog.PanelCancel->isHidden());
    };
    StartExe(index, node.get());
    EXPECT_TRUE(modal);
    // The dialog ended with the program: its run is over (and gone).
    EXPECT_TRUE(!process || !process->IsRunning());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(PluginHost, StopEndsOnlyTheWaiting)
{
    const QString program = WriteWrapper(Dir.path(), QStringLiteral("slow"), QStringLiteral("--sleep 1500"));
    const int index = RegisterProgram(program, true);
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->NodeID = 4;
    QPointer<TPluginProcess> process;
    TMeth_ExecuteExePlugin::OnDialogShown = [&](TDlg_PluginProcess& Dialog) {
        process = Dialog.WorkerThread();
        // The click closes the dialog at once, long before the program's sleep is over. So after
        // StartExe the run must still be going without a modal window, and its object vanishes
        // when the program ends.
        QTest::mouseClick(Dialog.Img_Cancel, Qt::LeftButton);
    };
    StartExe(index, node.get());
    ASSERT_TRUE(process);
    EXPECT_TRUE(process->IsRunning());
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    // The program ends by itself later, and its run object goes.
    EXPECT_TRUE(WaitUntil([&] { return !process; }, 4000));
}

TEST_F(PluginHost, StartFailuresShowTheProgramPath)
{
    const QString notExecutable = Dir.filePath(QStringLiteral("plain"));
    QFile f(notExecutable);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QFile::setPermissions(notExecutable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->NodeID = 4;
    // Registered while it existed; later gone or without execute permission.
    const QString gone = WriteWrapper(Dir.path(), QStringLiteral("gone"), QString());
    for (const QString& program : {gone, notExecutable}) {
        Dialogs.Shown.clear();
        // Registration leaves out a program that is missing, so a usable one is registered first.
        // Its path is then switched to the other file, or the file is deleted, and the failure
        // comes at the start.
        const int index = RegisterProgram(
            program == gone ? gone : WriteWrapper(Dir.path(), QStringLiteral("tmp"), QString()), false);
        ASSERT_GE(index, 0);
        QuarvoMethods()->MethodReferenzes.At(index)->FPluginConfig->ProgramFileName = program;
        if (program == gone) QFile::remove(gone);
        StartExe(index, node.get());
        ASSERT_EQ(1, Dialogs.Shown.size()) << qPrintable(program);
        EXPECT_TRUE(Dialogs.Shown.front().contains(program));
        EXPECT_TRUE(TQuarvoMethodForm::LiveForms().isEmpty());
    }
}

TEST_F(PluginHost, ConfiguredProgramRefusedBesideOpenMethodsWhenEitherFlagSaysSo)
{
    // A recording method stands in for an open, non-modal method window, so that the plug-in is
    // started beside it.
    AddRecordingMethod(CWT_GrfMain, CWS_NoModal);
    auto other = TY_Quarvo::CreateRoot<MainTest::TTestNode>();
    ASSERT_TRUE(Start(CWT_GrfMain, other.get()));
    // AllowOpen false or NoOthers true is enough for a refusal, so of the three rows just the
    // first starts its program.
    struct {
        bool AllowOpen;
        bool NoOthers;
        bool Starts;
    } const cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(int(&k - cases));
        Dialogs.Shown.clear();
        // A report name per case, so that the file of the first, started case does not look like a
        // start in a later one.
        const QString report = Dir.filePath(QStringLiteral("beside%1.json").arg(int(&k - cases)));
        auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
        auto* c = AddConfiguration(
            *container, QStringLiteral("Beside"), pt_ExePlugin,
            WriteWrapper(Dir.path(), QStringLiteral("beside"), QStringLiteral("--out '%1'").arg(report)));
        c->PluginNode()->SetAllowOpenMethods(k.AllowOpen);
        c->PluginNode()->SetNoOtherMethods(k.NoOthers);
        const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
        container->SaveToFile(file);
        Handler->PLUGINS_ReadNetDLLConfig(file);
        // The configuration just read is appended, so the last entry is this case's, not one from
        // an earlier round.
        const int index = QuarvoMethods()->MethodReferenzes.Count() - 1;
        auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
        node->NodeID = 4;
        StartExe(index, node.get());
        if (k.Starts) {
            EXPECT_TRUE(Dialogs.Shown.isEmpty());
            EXPECT_FALSE(ReadReport(report).isEmpty());
        } else {
            EXPECT_EQ(QStringList{QStringLiteral("Beside: ") + GetResString(2570)}, Dialogs.Shown);
            // Gives a program that was started in spite of the message time to write its report;
            // without it the check would pass too early.
            QTest::qWait(200);
            EXPECT_FALSE(QFileInfo::exists(report));
        }
    }
}

// ---- Ini plug-ins ---------------------------------------------------------------------------------

class IniPluginHost : public PluginHost {
protected:
    // Writes an ini file whose [Plugins] section names one section, [Tool], and reads it into the
    // global list. Extra holds further lines of [Tool]. The index returned is that of the newest
    // ini entry, told from configured programs by FMethodPlugin, or -1.
    int RegisterIni(const QString& Program, const QString& Extra)
    {
        const QString ini = Dir.filePath(QStringLiteral("QUARVO.INI"));
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Both values are filled in by one call of arg, so a "%2" within the program path would
        // not be replaced. DBNode=4 offers the tool on object queries.
        f.write(QStringLiteral("[Plugins]\nP1=Tool\n[Tool]\nName=Tool\nExecute=%1\nDBNode=4\n%2\n")
                    .arg(Program, Extra)
                    .toUtf8());
        f.close();
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Handler->PLUGINS_ReadFromConfig(ini);
        const TY3_MethodReferenzes& refs = QuarvoMethods()->MethodReferenzes;
        for (int i = refs.Count() - 1; i >= 0; --i)
            if (refs.At(i)->FMethodPlugin) return i;
        return -1;
    }
    void StartIni(int Index, TYOM_Elementar* Node)
    {
        Handler->ShowQuarvoMethod(CWT_ExecutePIFunc, Index, QPoint(-1, -1), ewpt_Ignore, Node);
    }
};

TEST_F(IniPluginHost, RefusedBesideAnOpenMethodWhenTheDeclarationSaysSo)
{
    const QString report = Dir.filePath(QStringLiteral("ini.json"));
    const QString program =
        WriteWrapper(Dir.path(), QStringLiteral("tool"), QStringLiteral("--out '%1'").arg(report));
    const int index = RegisterIni(program, QStringLiteral("AllowOpenMethods=False"));
    ASSERT_GE(index, 0);
    AddRecordingMethod(CWT_GrfMain, CWS_NoModal);
    auto other = TY_Quarvo::CreateRoot<MainTest::TTestNode>();
    ASSERT_TRUE(Start(CWT_GrfMain, other.get()));
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->NodeID = 4;
    StartIni(index, node.get());
    ASSERT_EQ(1, Dialogs.Shown.size());
    EXPECT_EQ(QStringLiteral("Tool: ") + GetResString(2570), Dialogs.Shown.front());
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(report));
}

TEST_F(IniPluginHost, WaitedPluginGetsArgumentsAndRefreshesDictionariesOnce)
{
    const QString report = Dir.filePath(QStringLiteral("ini.json"));
    const QString program = WriteWrapper(Dir.path(), QStringLiteral("tool"),
                                         QStringLiteral("--out '%1' --sleep 300").arg(report));
    // Module holds a blank to show that it arrives as one argument, not two.
    const int index =
        RegisterIni(program, QStringLiteral("Wait=True\nRefreshDatabaseDictionaries=True\nModule=M 1"));
    ASSERT_GE(index, 0);
    int refreshed = 0;
    // The refresh function is static and reached by reference. The old one is kept and put back
    // right after the start, with no assertion in between that could leave the test early.
    std::function<void()> saved = TFunc_ExecutePlugin::RefreshDatabaseDictionaries();
    TFunc_ExecutePlugin::RefreshDatabaseDictionaries() = [&refreshed] { ++refreshed; };
    bool shown = false;
    TMeth_ExecuteExePlugin::OnDialogShown = [&](TDlg_PluginProcess& Dialog) {
        shown = Dialog.ProcessCaption() == QStringLiteral("Tool");
    };
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->NodeID = 4;
    StartIni(index, node.get());
    TFunc_ExecutePlugin::RefreshDatabaseDictionaries() = saved;
    EXPECT_TRUE(shown);
    EXPECT_EQ(1, refreshed);
    const QJsonObject got = ReadReport(report);
    const QStringList arguments = got.value(QStringLiteral("arguments")).toVariant().toStringList();
    // The module as one argument however it is written, then the node's.
    ASSERT_GE(arguments.size(), 9);
    // Position 5 carries the module and position 8 the NodeID, so the arguments keep fixed places;
    // the size check before makes index 8 valid.
    EXPECT_EQ(QStringLiteral("M 1"), arguments.at(5));
    EXPECT_EQ(QStringLiteral("4"), arguments.at(8));
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(PluginHost, TwoProgramsShareTheIdentAndStartByTheirIndex)
{
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    for (const char* name : {"first", "second"}) {
        const QString report = Dir.filePath(QString::fromLatin1(name) + QStringLiteral(".json"));
        auto* c = AddConfiguration(
            *container, QString::fromLatin1(name), pt_ExePlugin,
            WriteWrapper(Dir.path(), QString::fromLatin1(name), QStringLiteral("--out '%1'").arg(report)));
        c->PluginNode()->SetAvailableOnObjectQuery(true);
    }
    const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(file);
    Handler->PLUGINS_ReadNetDLLConfig(file);
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->NodeID = 4;
    node->GetMethodList();
    node->GetPluginMethodList();
    std::vector<int> indexes;
    for (const auto& m : node->MethodList()->Methods)
        if (m->MethodIdent == CWT_ExecuteExePlugin) indexes.push_back(m->GlobalMethodIndex);
    ASSERT_EQ(2u, indexes.size());
    // The second entry starts the second program only.
    StartExe(indexes[1], node.get());
    // Waiting for the report of the second also gives a wrongly started first program time to show
    // up before its file is looked for.
    EXPECT_FALSE(ReadReport(Dir.filePath(QStringLiteral("second.json"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("first.json"))));
    StartExe(indexes[0], node.get());
    EXPECT_FALSE(ReadReport(Dir.filePath(QStringLiteral("first.json"))).isEmpty());
}

TEST_F(IniPluginHost, DeclarationsAndWhereTheirEntriesGo)
{
    const QString program = WriteWrapper(Dir.path(), QStringLiteral("tool"), QString());
    // Each row puts its Section text below [Tool]. DBNode is split at commas: the NodeID comes
    // first, then the items, of which item 0 is the database name with its blanks kept and item 3
    // the insert index, counted from 1. Beside three own entries, 2 gives position 1, while 9 or
    // no index gives the end, position 3. A NodeID that is no number registers but is not offered
    // on the node.
    struct {
        const char* Name;
        const char* Section;
        bool Registers;
        QString DBParam;
        int Position;  // in the node's list of three own entries and the plug-in; -1: none
    } const cases[] = {
        // Node ID 2 with a blank before 1: the database named " 1".
        {"blank item", "Execute=%1\nDBNode=2, 1\n", true, QStringLiteral(" 1"), -1},
        // Items 0 to 2 empty, item 3 = 2: the second entry of every object query.
        {"insert index", "Execute=%1\nDBNode=4,,,,2\n", true, QString(), 1},
        {"at the end", "Execute=%1\nDBNode=4\n", true, QString(), 3},
        {"index beyond the list", "Execute=%1\nDBNode=4,,,,9\n", true, QString(), 3},
        // An existing program wins over a server.
        {"program and server", "Execute=%1\nServer=Geo.Server\nDBNode=4\n", true, QString(), 3},
        {"server only", "Server=Geo.Server\nDBNode=4\n", false, QString(), -1},
        {"missing program", "Execute=/nonexistent/tool\nDBNode=4\n", false, QString(), -1},
        {"no number", "Execute=%1\nDBNode=x,1\n", true, QString(), -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        // Destroyed before the new one is made, since a plain assignment would build the new
        // handler first. Each row thus starts without the plug-in of the row before.
        Handler.reset();
        Handler = std::make_unique<TQuarvoMethodHandler>();
        const QString ini = Dir.filePath(QStringLiteral("QUARVO.INI"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A "Plugins" line with an empty value names no section.
        f.write((QStringLiteral(
                     "[Plugins]\nEmpty=\nP1=Tool\n[Empty]\nExecute=%1\nDBNode=4\n[Tool]\nName=Tool\n") +
                 QString::fromLatin1(k.Section).replace(QStringLiteral("%1"), program))
                    .toUtf8());
        f.close();
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Handler->PLUGINS_ReadFromConfig(ini);
        const TY3_MethodReferenzes& refs = QuarvoMethods()->MethodReferenzes;
        QStringList sections;
        // Set anew for each entry in the loop, so afterwards it belongs to the last one. The
        // DBNodes check below relies on the ini plug-in standing at the end of the list.
        const TY3_PluginReferenz* plugin = nullptr;
        for (int i = 0; i < refs.Count(); ++i)
            if ((plugin = refs.At(i)->FMethodPlugin.get())) sections << plugin->SectionName;
        EXPECT_EQ(k.Registers ? QStringList{QStringLiteral("Tool")} : QStringList(), sections);
        if (!k.Registers) continue;
        if (!k.DBParam.isEmpty()) {
            ASSERT_EQ(1u, plugin->DBNodes.size());
            EXPECT_EQ(k.DBParam, plugin->DBNodes.front()->GetDBParam());
        }
        auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
        node->NodeID = 4;
        for (const char* own : {"a", "b", "c"})
            node->Entries << MainTest::TTestNode::TEntry{CWT_BASEditor, MCT_Icon, QString::fromLatin1(own),
                                                         true, 1};
        node->GetMethodList();
        node->GetPluginMethodList();
        int position = -1;
        const auto& methods = node->MethodList()->Methods;
        for (int i = 0; i < int(methods.size()); ++i)
            if (methods[size_t(i)]->MethodIdent == CWT_ExecutePIFunc) position = i;
        EXPECT_EQ(k.Position, position);
    }
}

TEST_F(IniPluginHost, ThePasswordGoesOnlyIntoTheEnvironmentAndTheLogMasksIt)
{
    const QString report = Dir.filePath(QStringLiteral("ini.json"));
    // The program stays until the test has read its command line.
    const QString go = Dir.filePath(QStringLiteral("go"));
    const QString program = WriteWrapper(Dir.path(), QStringLiteral("tool"),
                                         QStringLiteral("--out '%1' --until '%2'").arg(report, go));
    const int index = RegisterIni(program, QStringLiteral("Wait=True"));
    ASSERT_GE(index, 0);
    const QString password = QStringLiteral("iniPw-77x");
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Geo"));
    database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
    database->Settings()->SetConnectionString(QStringLiteral("DriverID=PG;Server=h;User_Name=geo;Password=") +
                                              password);
    database->Settings()->SetUserName(QStringLiteral("geo"));
    database->Settings()->SetPassword(password);
    auto root = TY_Quarvo::CreateRoot<MainTest::TTestNode>();
    auto* db = root->AddClassToCollection<MainTest::TTestNode>();
    db->Kind = yomk_Database;
    db->Database = database.get();
    root->TreeViewUI_AddChildNode(db, nullptr);
    auto* node = db->AddClassToCollection<TPluginTestNode>();
    node->NodeID = 4;
    db->TreeViewUI_AddChildNode(node, nullptr);

    // A message handler is a plain function pointer, so its lambda cannot capture; a static list
    // is how it reaches the texts. Static also means that the list keeps its content, hence the
    // clear.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& Text) { logged << Text; });
    QByteArray commandLine;
    TMeth_ExecuteExePlugin::OnDialogShown = [&](TDlg_PluginProcess& Dialog) {
        // The dialog may show before the program has started: its command
        // line is read once it runs (the program waits for "go").
        for (int i = 0; i < 400 && commandLine.isEmpty(); ++i) {
            // The loop ends when the line was read or after 400 rounds of at least 5 ms, about 2
            // s. Before the start the open fails or the read gives nothing, and the next round
            // tries again.
            QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(Dialog.WorkerThread()->ProcessId()));
            if (cmd.open(QIODevice::ReadOnly)) commandLine = cmd.readAll();
            if (commandLine.isEmpty()) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
        }
        // Creates the empty file the program waits for, even when no command line was read, so
        // that the program and with it the dialog can end.
        QFile(go).open(QIODevice::WriteOnly);
    };
    StartIni(index, node);
    qInstallMessageHandler(previous);
    db->Database = nullptr;

    const QJsonObject got = ReadReport(report);
    // The program reports the password it was given, so it did arrive; the checks that follow show
    // that it is not in the arguments, the command line or the log.
    EXPECT_EQ(password, got.value(QStringLiteral("password")).toString());
    const QStringList arguments = got.value(QStringLiteral("arguments")).toVariant().toStringList();
    EXPECT_FALSE(arguments.join(QLatin1Char('|')).contains(password));
    // User and password keep their places; the password's is a blank.
    ASSERT_GE(arguments.size(), 3);
    // Dropping the argument altogether would shift the places, so a single blank stands in for the
    // password, right after the user name.
    EXPECT_EQ(QStringLiteral(" "), arguments.back());
    EXPECT_EQ(QStringLiteral("geo"), arguments.at(arguments.size() - 2));
    EXPECT_FALSE(commandLine.isEmpty());
    EXPECT_FALSE(commandLine.contains(password.toUtf8()));
    const QString log = logged.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(password)) << qPrintable(log);
    // The mask must be in the log too: an empty log would pass the check before it without having
    // proved anything.
    EXPECT_TRUE(log.contains(QStringLiteral("\"***\""))) << qPrintable(log);
}

}  // namespace
