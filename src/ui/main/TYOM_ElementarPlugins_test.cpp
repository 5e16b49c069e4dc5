/*
 * Checks which plug-in entries a tree node offers and what it hands to a plug-in it starts: a
 * command line, a parameter text or a JSON description. The tests put method references into the
 * handler through AddPlugin or AddConfigured; a node turns them into entries when
 * GetPluginMethodList runs after GetMethodList. An entry's global index is the position of its
 * reference in the handler's list, so the order of the Add calls decides the numbers expected.
 * SetUp expands database A but not B, which gives the tests one open and one closed database node.
 */
#include "ui/main/TYOM_Elementar.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "ui/main/DocumentArchiveFake.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"
#include "ui/main/TYOMDB_Documents.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace MainTest;

namespace {

// Two databases (A of the FireDAC kind, B of the ADO kind), A open with the
// project PRJ001, and a handler whose method references the test fills.
class PluginNodes : public DatabaseBranch {
protected:
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        // Both definitions are written before Build(), because the tree it returns is searched for
        // A and B right afterwards.
        WriteCon(QStringLiteral("A"));
        WriteCon(QStringLiteral("B"), ADO_DataBase);
        Databases = Build();
        A = Databases->FindDatabaseByName(QStringLiteral("A"));
        B = Databases->FindDatabaseByName(QStringLiteral("B"));
        // Expanding the node is what opens the connection. B is left unexpanded, and the tests on
        // closed databases rely on that.
        A->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(A->ConnectionIsOpen());
        Project = CreateProject(*A, QStringLiteral("PRJ001"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Project
        // without a check of their own.
        ASSERT_NE(Project, nullptr);
        Handler = std::make_unique<TQuarvoMethodHandler>();
    }
    void TearDown() override
    {
        // The handler and its references go before the base fixture takes down its part. TearDown
        // also runs after a failed SetUp; Handler is then empty and reset() does nothing.
        Handler.reset();
        DatabaseBranch::TearDown();
    }
    // Each row of Nodes is one place where the plug-in is offered: its first text becomes NodeID,
    // the rest NodeParams. {"2", "", "", "", "1"} therefore gives NodeID 2 and NodeParams[3] "1".
    // A row needs at least the node number, since first() requires an element. The returned
    // plug-in belongs to the handler's list.
    TY3_PluginReferenz& AddPlugin(const QString& Section, qint32 Image, QList<QStringList> Nodes)
    {
        auto plugin = std::make_unique<TY3_PluginReferenz>();
        plugin->SectionName = Section;
        plugin->VisibleName = Section + QStringLiteral(" tool");
        plugin->ImageIndex = Image;
        for (const QStringList& n : Nodes) {
            auto desc = std::make_unique<TY3_PluginNodeDesc>();
            desc->NodeID = n.first().toInt();
            desc->NodeParams = n.mid(1);
            plugin->DBNodes.push_back(std::move(desc));
        }
        auto ref = std::make_unique<TY3_MethodReferenz>();
        ref->MethodIdent = CWT_ExecutePIFunc;
        ref->FMethodPlugin = std::move(plugin);
        // The local pointers are empty after the moves, so the plug-in is reached through the
        // reference that Add returns.
        return *Handler->Methods().MethodReferenzes.Add(std::move(ref))->FMethodPlugin;
    }
    // The second way to register a plug-in: FPluginConfig is filled instead of FMethodPlugin, and
    // flags in Node replace the text rows. The references share one method ident and image 44, so
    // the tests tell them apart by name and global index.
    void AddConfigured(const QString& Name, TPluginType Type, TQuarvoPluginNode Node)
    {
        auto ref = std::make_unique<TY3_MethodReferenz>();
        ref->MethodIdent = CWT_ExecuteExePlugin;
        ref->FPluginConfig = std::make_unique<TQuarvoPluginConfiguration>();
        ref->FPluginConfig->DisplayName = Name;
        ref->FPluginConfig->PluginType = Type;
        ref->FPluginConfig->PluginNode = Node;
        ref->FPluginConfig->ImageIndex = 44;
        Handler->Methods().MethodReferenzes.Add(std::move(ref));
    }
    // The node's entries with the plug-ins: name, call type, image, global index.
    QStringList Entries(TYOM_Elementar& Node)
    {
        // GetMethodList starts the list afresh, and GetPluginMethodList then adds to it. The other
        // way round the plug-in entries would be lost.
        Node.GetMethodList();
        Node.GetPluginMethodList();
        QStringList list;
        for (int i = 0; i < Node.MethodList()->Count(); ++i) {
            const TY3_Method* m = Node.MethodList()->At(i);
            // A negative global index marks an entry of the node itself. It is reduced to "own",
            // which keeps the expectations free of the node's own names and images.
            if (m->GlobalMethodIndex < 0) {
                list << QStringLiteral("own");
                continue;
            }
            // An example is "First tool icon 12 #0". The "#" occurs in plug-in entries but not in
            // "own", so tests filter on it to leave out the node's own entries.
            list << QStringLiteral("%1 %2 %3 #%4")
                        .arg(m->MethodName, m->MethodCallType == MCT_Popup ? QStringLiteral("popup")
                                                                           : QStringLiteral("icon"))
                        .arg(m->MethodImage)
                        .arg(m->GlobalMethodIndex);
        }
        return list;
    }
    // Builds the expected connection text from the current settings, so it has to be called after
    // a test has changed them.
    static QString Connection(TYOMDB_Database& Db)
    {
        return TYDO_ConnectionString(Db.NodeDatabase()->Settings()->ConnectionString()).Text();
    }

    // Plain pointers into the tree. TearDown releases Handler alone.
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* A = nullptr;
    TYOMDB_Database* B = nullptr;
    TYOMDB_Project* Project = nullptr;
    std::unique_ptr<TQuarvoMethodHandler> Handler;
};

}  // namespace

TEST_F(PluginNodes, EntriesGoWhereTheirInsertIndexSaysAndOnlyWhereTheirDescriptionMatches)
{
    A->GetMethodList();
    const int own = A->MethodList()->Count();
    ASSERT_GE(own, 2);
    // NodeParams[3] is the insert position, counted from one: "1" puts the entry at the front,
    // while "0" appends it. own + 3 is the place just behind the own + 2 entries present by then,
    // so that entry ends up last as well.
    AddPlugin(QStringLiteral("First"), 12, {{"2", "", "", "", "1"}});
    AddPlugin(QStringLiteral("Zero"), -1, {{"2", "", "", "", "0"}});
    AddPlugin(QStringLiteral("Beyond"), 13, {{"2", "", "", "", QString::number(own + 3)}});
    // The first parameter names the database, the second its state, "1" for open and "2" for
    // closed. "B" does not match A, and "2" does not match an open node; "a" matches A because
    // case is ignored.
    AddPlugin(QStringLiteral("OtherDB"), 14, {{"2", "B"}});
    AddPlugin(QStringLiteral("Closed"), 15, {{"2", "A", "2"}});
    AddPlugin(QStringLiteral("Open"), 16, {{"2", "a", "1"}});

    // OtherDB and Closed yield no entry but keep their positions 3 and 4 in the handler's list,
    // which is why Open comes out as #5. Image -1 turns Zero into a popup entry with image 0.
    QStringList expected{QStringLiteral("First tool icon 12 #0")};
    for (int i = 0; i < own; ++i)
        expected << QStringLiteral("own");
    expected << QStringLiteral("Zero tool popup 0 #1") << QStringLiteral("Beyond tool icon 13 #2")
             << QStringLiteral("Open tool icon 16 #5");
    EXPECT_EQ(Entries(*A), expected);
    const TY3_Method* first = A->MethodList()->At(0);
    EXPECT_EQ(first->MethodIdent, CWT_ExecutePIFunc);
    EXPECT_EQ(first->PopupImage, 259);

    // The search uses the section name without regard to case, so "zero" finds the entry shown as
    // "Zero tool". It relies on the list that Entries has just filled.
    EXPECT_EQ(A->COM_CheckCalledPluginReferenz(QStringLiteral("zero"))->MethodName,
              QStringLiteral("Zero tool"));
    // The code is global and keeps its last value, so it is zeroed first; the 14 below then comes
    // from this call.
    COMErrorCode = 0;
    try {
        A->COM_CheckCalledPluginReferenz(QStringLiteral("OtherDB"));
        ADD_FAILURE() << "a plug-in the node does not offer";
    } catch (const EQuarvoError&) {
        EXPECT_EQ(COMErrorCode, 14);
    }
}

TEST_F(PluginNodes, ProjectIDsAreComparedWithoutCaseAndNeedAProjectAbove)
{
    // A plug-in appears once as soon as one of its rows matches. "prj001" fits PRJ001 despite the
    // case, so the PRJ002 row does no harm.
    AddPlugin(QStringLiteral("ForPrj"), 12, {{"3", "", "", "prj001"}, {"3", "", "", "PRJ002"}});
    AddPlugin(QStringLiteral("Any"), 13, {{"3"}, {"1"}});
    EXPECT_EQ(Entries(*Project).filter(QStringLiteral("#")),
              QStringList({"ForPrj tool icon 12 #0", "Any tool icon 13 #1"}));
    // Node number 2 stands in neither plug-in's rows, so the database offers nothing. The root
    // gets Any through its {"1"} row.
    EXPECT_EQ(Entries(*A).filter(QStringLiteral("#")), QStringList());
    EXPECT_EQ(Entries(*Databases).filter(QStringLiteral("#")), QStringList({"Any tool icon 13 #1"}));
}

TEST_F(PluginNodes, ConfiguredPluginsFollowTheNodeStatesAndServersGiveNoEntry)
{
    // The three database variants are copies that differ in DBNodeState alone, so a difference in
    // the lists can come from nothing but the state.
    TQuarvoPluginNode openOnly;
    openOnly.AvailableOnDatabase = true;
    openOnly.DBNodeState = pns_open;
    TQuarvoPluginNode both = openOnly;
    both.DBNodeState = pns_both;
    TQuarvoPluginNode closedOnly = openOnly;
    closedOnly.DBNodeState = pns_closed;
    TQuarvoPluginNode projects;
    projects.AvailableOnProject = true;
    projects.ProjectNodeState = pns_open;
    AddConfigured(QStringLiteral("OpenOnly"), pt_ExePlugin, openOnly);
    AddConfigured(QStringLiteral("Both"), pt_ExePlugin, both);
    AddConfigured(QStringLiteral("ClosedOnly"), pt_ExePlugin, closedOnly);
    // Has the same node settings as Both, yet its type keeps it out of the lists. It still takes
    // position 3, so Projects is #4.
    AddConfigured(QStringLiteral("Server"), pt_ServerPlugin, both);
    AddConfigured(QStringLiteral("Projects"), pt_ExePlugin, projects);

    EXPECT_EQ(Entries(*A).filter(QStringLiteral("#")),
              QStringList({"OpenOnly icon 44 #0", "Both icon 44 #1"}));
    EXPECT_EQ(Entries(*B).filter(QStringLiteral("#")),
              QStringList({"Both icon 44 #1", "ClosedOnly icon 44 #2"}));
    EXPECT_EQ(Entries(*Project).filter(QStringLiteral("#")), QStringList({"Projects icon 44 #4"}));
    // OpenOnly and Both share this ident; the search returns the one that stands first.
    EXPECT_EQ(A->MethodList()->FindMethod(CWT_ExecuteExePlugin)->MethodName, QStringLiteral("OpenOnly"));
}

TEST_F(PluginNodes, CommandLinesByNodeKind)
{
    B->NodeDatabase()->Settings()->SetUserName(QStringLiteral("miller"));
    B->NodeDatabase()->Settings()->SetPassword(QStringLiteral("s3cret"));
    A->NodeDatabase()->Settings()->SetUserName(QString());
    A->NodeDatabase()->Settings()->SetPassword(QString());
    // Composed after the login was cleared. An empty name or password is written as a quoted
    // blank, so the later fields keep their places.
    const QString a = QStringLiteral("\"A:%1\" \" \" \" \"").arg(Connection(*A));
    struct Case {
        const char* Name;
        TYOM_Elementar* Node;
        QString Text;
        QStringList Arguments;
    };
    // The number after the coordinates tells the node kind: 1 root, 2 database, 3 project. A, of
    // the FireDAC kind, passes its name, a colon and the connection string, whereas B passes its
    // name alone. The password stands in Text, while Arguments holds a blank in its place.
    const Case cases[] = {
        {"databases root", Databases, QStringLiteral(" 10 -20 1 "), {"10", "-20", "1"}},
        {"ADO database with a login",
         B,
         QStringLiteral(" 10 -20 2 \"B\" \"miller\" \"s3cret\""),
         {"10", "-20", "2", "B", "miller", " "}},
        {"FireDAC database without a login",
         A,
         QStringLiteral(" 10 -20 2 ") + a,
         {"10", "-20", "2", "A:" + Connection(*A), " ", " "}},
        {"project",
         Project,
         QStringLiteral(" 10 -20 3 ") + a + QStringLiteral(" \"PRJ001\""),
         {"10", "-20", "3", "A:" + Connection(*A), " ", " ", "PRJ001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TQuarvoPluginCommandLine line;
        c.Node->BuildPluginExecuteParams(10, -20, line);
        EXPECT_EQ(line.Text, c.Text);
        EXPECT_EQ(line.Arguments, c.Arguments);
        EXPECT_EQ(c.Node->GetPluginExecuteParams(10, -20), c.Text);
    }
    TQuarvoPluginCommandLine line;
    B->BuildPluginExecuteParams(0, 0, line);
    EXPECT_EQ(line.Password, QStringLiteral("s3cret")) << "for the plug-in's environment";
}

TEST_F(PluginNodes, ADocumentsNodeHandsItsDocumentIDsOverInATemporaryFile)
{
    DatabaseTest::FakeDocumentServices services;
    FakeDocumentArchive archive;
    // Document 5 lies at the top and document 9 inside a folder, so a list holding both shows that
    // subfolders are gone through. Fill is set before the documents node is created.
    archive.Fill = [](FakeDocumentsOfObject& Docs) {
        Docs.RootNode->Document(Docs.Add(5, QStringLiteral("Plan"), QStringLiteral("PDF")));
        Docs.RootNode->Folder(QStringLiteral("Photos"))
            .Document(Docs.Add(9, QStringLiteral("Pit"), QStringLiteral("JPG")));
    };
    TYOMDB_Documents* documents = Project->AddDocumentsNode();
    ASSERT_NE(documents, nullptr);
    TQuarvoPluginCommandLine line;
    documents->BuildPluginExecuteParams(1, 2, line);
    // Two coordinates, the node number 8, database, user, password, project and file make eight.
    // The assertion also guards last() on the next line.
    ASSERT_EQ(line.Arguments.size(), 8);
    const QString file = line.Arguments.last();
    EXPECT_EQ(line.Text,
              QStringLiteral(" 1 2 8 \"A:%1\" \" \" \" \" \"PRJ001\" \"%2\"").arg(Connection(*A), file));
    EXPECT_TRUE(file.startsWith(GetTempFolder())) << "the user's own temporary folder";
    EXPECT_TRUE(TempFileList().contains(file)) << "deleted at the end of the run";
    QFile content(file);
    ASSERT_TRUE(content.open(QIODevice::ReadOnly | QIODevice::Text));
    // Text mode turns line ends into "\n" on reading, so this comparison holds for "\r\n" in the
    // file too; GetPluginObjects shows the ids with "\r\n".
    EXPECT_EQ(QString::fromUtf8(content.readAll()), QStringLiteral("5\n9\n"));
    EXPECT_EQ(documents->GetPluginObjects(), QStringLiteral("5\r\n9\r\n"));

    auto* pdf = dynamic_cast<TYOMDB_DocumentElement*>(documents->AtQuarvo(0));
    ASSERT_NE(pdf, nullptr);
    // A single document has node number 9 and passes its id directly, unquoted, instead of the
    // name of a file.
    EXPECT_EQ(pdf->PluginNodeID(), 9);
    EXPECT_EQ(pdf->GetPluginExecuteParams(1, 2),
              QStringLiteral(" 1 2 9 \"A:%1\" \" \" \" \" \"PRJ001\" 5").arg(Connection(*A)));
    // For this node number NodeParams[4] restricts the document type. "pdf" accepts the PDF
    // document regardless of case, "DOC" rejects it.
    TY3_PluginNodeDesc pdfOnly;
    pdfOnly.NodeID = 9;
    pdfOnly.NodeParams = {QString(), QString(), QString(), QString(), QStringLiteral("pdf")};
    TY3_PluginReferenz plugin;
    EXPECT_TRUE(pdf->PluginEnable(plugin, pdfOnly));
    pdfOnly.NodeParams[4] = QStringLiteral("DOC");
    EXPECT_FALSE(pdf->PluginEnable(plugin, pdfOnly));
    auto* photos = dynamic_cast<TYOMDB_DocumentElement*>(documents->AtQuarvo(1));
    // A folder reports the same number 8 as the documents node, but lists just the ids inside it.
    EXPECT_EQ(photos->PluginNodeID(), 8);
    EXPECT_EQ(photos->GetPluginObjects(), QStringLiteral("9\r\n"));
}

TEST_F(PluginNodes, ParamsTextsWithAndWithoutADatabase)
{
    A->NodeDatabase()->Settings()->SetUserName(QStringLiteral("miller"));
    A->NodeDatabase()->Settings()->SetPassword(QStringLiteral("pw"));
    A->NodeDatabase()->Settings()->SetSchema(QStringLiteral("GEO"));
    EXPECT_EQ(Project->GetPluginServerParams(3, 4, QStringLiteral("Tool"), QStringLiteral("Mod")),
              QStringLiteral("[Params]\r\nLeft=3\r\nTop=4\r\nPluginName=Tool\r\nModule=Mod\r\nDBNode=3\r\n"
                             "Database=A:%1\r\nUsername=miller\r\nPassword=pw\r\nOwner=GEO\r\n"
                             "PRJID=PRJ001\r\n\r\n")
                  .arg(Connection(*A)));

    // Without a database above, the Database, Username, Password and Owner lines drop out, while
    // an empty module still leaves its "Module=" line.
    auto loose = TY_Quarvo::CreateRoot<TTestNode>();
    EXPECT_EQ(loose->GetPluginServerParams(0, 0, QStringLiteral("P"), QString()),
              QStringLiteral("[Params]\r\nLeft=0\r\nTop=0\r\nPluginName=P\r\nModule=\r\nDBNode=0\r\n"
                             "PRJID=DB\r\n\r\n"));
    EXPECT_EQ(loose->GetPluginExecuteParams(0, 0), QStringLiteral(" 0 0 0 "));
}

TEST_F(PluginNodes, TheJSONDescriptionCarriesNoLoginAndSignedScreenPositions)
{
    // The login parts must vanish from the description while the other parts keep their order,
    // leaving "DriverID=SQLite;Database=x.db".
    A->NodeDatabase()->Settings()->SetConnectionString(
        QStringLiteral("DriverID=SQLite;Database=x.db;User_Name=sa;Password=s3cret"));
    A->NodeDatabase()->Settings()->SetSchema(QStringLiteral("GEO"));
    Tree.Position = QPoint(-1200, -30);
    // The description is nested one level deep. A missing key would give an empty object here, and
    // the checks below would fail on its values.
    const QJsonObject json = QJsonDocument::fromJson(Project->CollectPluginNodeInfo().toUtf8())
                                 .object()
                                 .value("TYClass_PluginNodeInfo")
                                 .toObject();
    EXPECT_EQ(json.value("ScreenX").toInt(), -1200);
    EXPECT_EQ(json.value("ScreenY").toInt(), -30);
    EXPECT_EQ(json.value("NodeType").toString(), QStringLiteral("TYOMDB_Project"));
    const QJsonObject db = json.value("PluginNodeInfo_DB").toObject();
    EXPECT_EQ(db.value("Name").toString(), QStringLiteral("A"));
    EXPECT_EQ(db.value("Schema").toString(), QStringLiteral("GEO"));
    EXPECT_EQ(db.value("Connection").toString(), QStringLiteral("DriverID=SQLite;Database=x.db"));
    const QJsonObject project = json.value("PluginNodeInfo_Project").toObject();
    EXPECT_EQ(project.value("ProjectID").toString(), QStringLiteral("PRJ001"));
    EXPECT_EQ(project.value("Name").toString(), QStringLiteral("Site PRJ001"));
    // An absent query object and an empty name both read as an empty string.
    EXPECT_EQ(json.value("PluginNodeInfo_Query").toObject().value("Name").toString(), QString());

    // The password of an ODBC text inside the string is masked too.
    A->NodeDatabase()->Settings()->SetConnectionString(
        QStringLiteral("Provider=MSDASQL;Extended Properties=\"DSN=geo;PWD=s3cret\";Password=s3cret"));
    // The secret stands in the string twice, once inside the quoted part. Searching the raw JSON
    // text covers both places.
    const QString again = Project->CollectPluginNodeInfo();
    EXPECT_FALSE(again.contains(QStringLiteral("s3cret"))) << again.toStdString();
    EXPECT_TRUE(again.contains(QStringLiteral("PWD=***"))) << again.toStdString();
}
