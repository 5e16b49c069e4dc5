// Publications: the ".YPC" files and the list read from the configuration
// folder, where a publication is offered, the method list of a node, the
// run protocol (progress, cancel, the close-database step, first export)
// and the node's identifiers in names and statements.
#include "model/publications/TYClass_Publication.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/publications/PublicationsTestSupport.h"
#include "model/publications/TYClass_PublicationElementSQLExecute.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/publications/TYClass_SQLParams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QUARVO_CLASS_IMPL(PublicationsTest::TTestSaveElement)

using namespace PublicationsTest;

namespace {

// The tests share one shape: NewPublication builds a publication in memory, RunOf copies it into a
// run method, and Save looks up an element of that copy. Expectations about a run therefore belong
// to the method's elements, not to those of the publication it was made from.
class Publications : public TPublicationsFixture {
protected:
    // The node class IDs decide where the publication is offered. The default binds it to project
    // nodes, so a test that passes no list gets a publication which a plain project node accepts.
    static QuarvoPtr<TYClass_Publication> NewPublication(const QString& Name,
                                                         std::initializer_list<quint16> Nodes = {
                                                             QuarvoPublicationNode_Project})
    {
        // The caller receives the owning pointer and has to keep it while it uses raw element or
        // parameter pointers taken from inside the publication.
        auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
        p->YOMNameLocalizeStrings()->SetUIString(Name);
        for (quint16 id : Nodes)
            p->GetConfig()->YOMClassIDs()->AddID(id);
        return p;
    }
    // A run method over a copy of the publication, as the window makes it.
    static QuarvoPtr<TYClass_PublicationMethodUserConfig> RunOf(const TYClass_Publication& P,
                                                                IQuarvoPublicationNode* Node = nullptr)
    {
        auto m = TY_Quarvo::CreateRoot<TYClass_PublicationMethodUserConfig>();
        // The configuration is copied here, so the source may be a temporary, and changes made to
        // it after this line do not reach the method. A test that changes the source needs a new
        // RunOf call to see the effect.
        m->PublicationConfig()->AssignClass(&P);
        // The node is held as a plain pointer, so it has to outlive the method. Null stands for a
        // run without a node.
        m->YOMClass = Node;
        return m;
    }
    // Index counts every element of the run's copy, whatever its class. In the close-database test
    // the save element is therefore at 1, because the close step takes 0. The callers dereference
    // the result unchecked, so the index must name a TTestSaveElement.
    static TTestSaveElement* Save(TYClass_PublicationMethodUserConfig& M, int Index)
    {
        return QuarvoCast<TTestSaveElement>(M.GetPublicationConfig()->GetElements()->Element(Index));
    }
    static void WriteFile(const QString& Path, const QByteArray& Bytes)
    {
        QFile f(Path);
        // A fatal assertion needs a function that returns void, and it leaves just this helper;
        // the calling test goes on. The file is closed when f goes out of scope, so the bytes are
        // on disk before the caller reads the folder.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
};

TEST_F(Publications, AFileReloadsEqualAndBeginsWithItsIdentifier)
{
    auto p = NewPublication(QStringLiteral("Wells"),
                            {QuarvoPublicationNode_Project, QuarvoPublicationNode_Object});
    p->MethodHintLocalizeStrings()->SetUIString(QStringLiteral("All wells"));
    p->GetConfig()->SetDatabaseConditions(QStringLiteral("LOCTYPE=ENISOBOR"));
    // The length is given explicitly: one byte 0x89, three letters, a space and four letters make
    // 9. The round trip compares bytes, so the content need not be a real image.
    p->SetMethodIconPNG(QByteArray("\x89PNG fake", 9));
    TYClass_SQLParam* param =
        p->GetSQLParamsDef()->GetSQLParams()->AddParam(SQLParamType_Replace, QStringLiteral("ORDER"));
    param->EnumerationValues()->AddEntry(QStringLiteral("ASC"), QStringLiteral("up"));
    auto* sql = p->GetElements()->AddClassToCollection<TYClass_PublicationElementSQLExecute>();
    sql->SetName(QStringLiteral("Collect"));
    sql->SetSelectData(true);
    sql->GetSQLExecute()->GetSQLCommands()->AddCommand(ProviderType_Unknown, QStringLiteral("SELECT 1"));
    sql->GetSQLExecute()->GetTableNames()->AddTable(QStringLiteral("LOCREG"));
    sql->GetWebConfig()->SetStyleDescription(QStringLiteral("plain"));
    // The step is saved inactive so that the reload has to bring back a flag that differs from the
    // active steps of the other tests.
    p->GetElements()->AddClassToCollection<TYClass_PublicationElementCloseDatabase>()->SetActive(false);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("b.YPC"));
    p->SaveQuarvoClassToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The header: old class ID 0, the identifier's length and text, 1.1.
    EXPECT_EQ(bytes.mid(4, 18), QByteArray("Quarvo-Publication"));
    // The 18 characters of the identifier start at offset 4 and end before offset 22, so the two
    // version bytes follow directly. A change in the header's layout shows up here even if saving
    // and loading still agree with each other.
    EXPECT_EQ(bytes.mid(22, 2), QByteArray("\x01\x01", 2));

    auto loaded = TY_Quarvo::CreateRoot<TYClass_Publication>();
    loaded->LoadQuarvoClassFromFile(file, true);
    // Three comparisons back each other up: the class comparison, the icon bytes on their own, and
    // the full stream of both objects. The stream would reveal a stored value that the class
    // comparison does not look at.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(p.get()));
    EXPECT_EQ(loaded->MethodIconPNG(), p->MethodIconPNG());
    EXPECT_EQ(QuarvoStreamBytes(*loaded), QuarvoStreamBytes(*p));
    // Element 1 is the close-database step, because elements keep the order in which they were
    // added.
    EXPECT_FALSE(loaded->GetElements()->Element(1)->Active());
}

TEST_F(Publications, ReadFromConfigKeepsABrokenFileWithItsErrorAndNeverOffersIt)
{
    QTemporaryDir dir;
    auto good = NewPublication(QStringLiteral("Good"));
    good->SaveQuarvoClassToFile(dir.filePath(QStringLiteral("b.YPC")));
    QFile f(dir.filePath(QStringLiteral("b.YPC")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Half of a good file gives a stream that breaks off in the middle.
    WriteFile(dir.filePath(QStringLiteral("a.YPC")), bytes.left(bytes.size() / 2));
    // The content is that of the good file, so its extension is the one reason to leave it out of
    // the list.
    WriteFile(dir.filePath(QStringLiteral("c.txt")), bytes);
    // A foreign stream: another identifier.
    QByteArray foreign = bytes;
    // Both identifiers have 18 characters, so the stored length stays right and the text alone
    // makes the file foreign. The replace works on a detached copy; bytes keeps its content.
    foreign.replace("Quarvo-Publication", "Quarvo-Xublication");
    WriteFile(dir.filePath(QStringLiteral("d.YPC")), foreign);

    auto list = TY_Quarvo::CreateRoot<TYClass_Publications>();
    list->ReadFromConfig(dir.path());
    // The three .YPC files a, b and d are listed in name order and c.txt is missing. A file that
    // fails to load keeps its place, with the error text in LoadException, and does not stop the
    // files after it from loading.
    ASSERT_EQ(list->Count(), 3);
    EXPECT_TRUE(list->Publication(0)->FileName.endsWith(QStringLiteral("a.YPC")));
    EXPECT_FALSE(list->Publication(0)->LoadException.isEmpty());
    EXPECT_TRUE(list->Publication(1)->LoadException.isEmpty());
    EXPECT_EQ(list->Publication(1)->GetUserClassName(), QStringLiteral("Good"));
    EXPECT_FALSE(list->Publication(2)->LoadException.isEmpty());

    TFakeNode node;
    auto methods = TY_Quarvo::CreateRoot<TYClass_PublicationMethods>();
    // The list still holds three entries here, so it is SetupMethods that drops the two with a
    // load error.
    methods->SetupMethods(nullptr, &node, list.get());
    ASSERT_EQ(methods->Count(), 1) << "only the good file is offered";
    EXPECT_EQ(methods->Method(0)->YOMName(), QStringLiteral("Good"));

    auto none = TY_Quarvo::CreateRoot<TYClass_Publications>();
    // A folder that does not exist gives an empty list and raises nothing.
    none->ReadFromConfig(dir.filePath(QStringLiteral("missing")));
    EXPECT_EQ(none->Count(), 0);
}

TEST_F(Publications, WhereAPublicationIsOffered)
{
    // A fake node whose ClassID is left alone counts as a project here; the other kinds set the ID
    // explicitly.
    TFakeNode project;
    auto p = NewPublication(QStringLiteral("P"));
    EXPECT_TRUE(p->CheckPublicationConditions(nullptr, &project));
    TFakeNode object;
    object.ClassID = QuarvoPublicationNode_Object;
    EXPECT_FALSE(p->CheckPublicationConditions(nullptr, &object)) << "not bound to objects";
    EXPECT_FALSE(p->CheckPublicationConditions(nullptr, nullptr));

    // A database node needs an open connection.
    auto onDatabase = NewPublication(QStringLiteral("D"), {QuarvoPublicationNode_Database});
    TFakeNode database;
    database.ClassID = QuarvoPublicationNode_Database;
    // The node's ID matches the publication, so the refusal comes from the missing connection
    // alone.
    EXPECT_FALSE(onDatabase->CheckPublicationConditions(nullptr, &database));

    // A query node is expanded for the steps.
    auto onQuery = NewPublication(QStringLiteral("Q"), {QuarvoPublicationNode_ObjectQuery});
    TFakeNode query;
    query.ClassID = QuarvoPublicationNode_ObjectQuery;
    EXPECT_TRUE(onQuery->CheckPublicationConditions(nullptr, &query));
    // Exactly one expansion is expected; a second one during the same check would give 2.
    EXPECT_EQ(query.QueryRuns, 1);

    // Conditions need a database to be met.
    p->GetConfig()->SetDatabaseConditions(QStringLiteral("LOCTYPE=ENISOBOR"));
    // The same publication accepted this node at the start of the test, so the added condition is
    // what turns the answer around.
    EXPECT_FALSE(p->CheckPublicationConditions(nullptr, &project));
}

TEST_F(Publications, TheMethodListSortsByNameAndKeepsEqualNames)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_Publications>();
    // The names are added unsorted and with a duplicate, so neither insertion order nor a list
    // keyed by name could pass the checks below.
    for (const char* name : {"beta", "Alpha", "beta", "Gamma"}) {
        auto* p = list->AddClassToCollection<TYClass_Publication>();
        p->YOMNameLocalizeStrings()->SetUIString(QString::fromLatin1(name));
        p->GetConfig()->YOMClassIDs()->AddID(QuarvoPublicationNode_Project);
    }
    // Index 3 is "Gamma", as the list is still in insertion order. Without its project ID it is
    // not offered, which leaves three of the four.
    list->Publication(3)->GetConfig()->YOMClassIDs()->DeleteID(QuarvoPublicationNode_Project);
    TFakeNode node;
    // Questions answered yes for methods the program does not have add
    // nothing.
    node.Yes = {pubq_CanXMLExport, pubq_CanAGSExport};
    auto methods = TY_Quarvo::CreateRoot<TYClass_PublicationMethods>();
    methods->SetupMethods(nullptr, &node, list.get());
    ASSERT_EQ(methods->Count(), 3);
    EXPECT_EQ(methods->Method(0)->YOMName(), QStringLiteral("Alpha"));
    EXPECT_EQ(methods->Method(1)->YOMName(), QStringLiteral("beta"));
    EXPECT_EQ(methods->Method(2)->YOMName(), QStringLiteral("beta"));
    // A method made from a publication has the VUID -1.
    EXPECT_EQ(methods->Method(0)->MethodVUID(), -1);
    EXPECT_EQ(methods->Method(0)->YOMClass, &node);

    // An unnamed publication is "untitled".
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_Publication>()->GetUserClassName(), GetResString(1042));
}

TEST_F(Publications, ARunReportsEveryElementAndEndsItsProgressAlways)
{
    // Records the events of a run in plain lists and counters, so that a test can check how often
    // an event came as well as what it carried.
    struct Events {
        QList<int> Begins;
        QStringList Steps;
        int Ends = 0;
        int After = 0;
    };
    // The handlers hold a reference to E, so they may fire only while that recorder exists. Each
    // block uses its own recorder, and counts do not carry over from one run to the next.
    const auto wire = [](TYClass_PublicationMethod& M, Events& E) {
        M.OnExportProgressBegin = [&E](int Max) { E.Begins.append(Max); };
        M.OnExportProgress = [&E](int Done, int Count, const QString& Text) {
            E.Steps.append(QStringLiteral("%1/%2 %3").arg(Done).arg(Count).arg(Text));
        };
        M.OnExportProgressEnd = [&E](TYClass_PublicationMethod*) { ++E.Ends; };
        M.OnAfterExecute = [&E](TYClass_PublicationMethod*) { ++E.After; };
    };
    {
        // Without elements: maximum 1, no cancel.
        auto m = RunOf(*NewPublication(QStringLiteral("Empty")));
        Events e;
        wire(*m, e);
        m->Run();
        EXPECT_EQ(e.Begins, QList<int>{1});
        EXPECT_TRUE(e.Steps.isEmpty());
        EXPECT_EQ(e.Ends, 1);
        EXPECT_EQ(e.After, 1);
        EXPECT_FALSE(m->Cancel);
    }
    {
        // An inactive element is reported but does not run; one that
        // returns false cancels the run and the rest do not run.
        auto p = NewPublication(QStringLiteral("P"));
        // The names matter because they are the text that the progress steps report.
        for (const char* name : {"one", "two", "three"})
            p->GetElements()->AddClassToCollection<TTestSaveElement>()->SetName(QString::fromLatin1(name));
        p->GetElements()->Element(0)->SetActive(false);
        auto m = RunOf(*p);
        // Set on the method's copy, because that is the element which runs; the deactivation above
        // came before RunOf and was copied along.
        Save(*m, 1)->Result = false;
        Events e;
        wire(*m, e);
        m->Run();
        // The maximum is the number of elements plus one: 3 + 1 = 4 here, and 0 + 1 = 1 in the
        // empty run above. Inactive elements are counted too.
        EXPECT_EQ(e.Begins, QList<int>{4});
        // Element "one" takes up a step although it is inactive, so the count goes on to 2 for
        // "two". "three" is missing because the run stopped before reaching it.
        EXPECT_EQ(e.Steps, QStringList({QStringLiteral("1/3 one"), QStringLiteral("2/3 two")}));
        EXPECT_FALSE(Save(*m, 0)->Ran);
        EXPECT_TRUE(Save(*m, 1)->Ran);
        EXPECT_FALSE(Save(*m, 2)->Ran);
        EXPECT_TRUE(m->Cancel);
        EXPECT_EQ(e.Ends, 1);
    }
    {
        // An exception ends the run and passes on; the progress still ends,
        // the after-execute event does not come.
        auto p = NewPublication(QStringLiteral("P"));
        p->GetElements()->AddClassToCollection<TTestSaveElement>();
        p->GetElements()->AddClassToCollection<TTestSaveElement>();
        auto m = RunOf(*p);
        Save(*m, 0)->OnRun = [] { throw EQuarvoError::CreateRes(5109); };
        Events e;
        wire(*m, e);
        // The error number must come through Run unchanged, so the progress has to be ended
        // without swallowing or replacing the exception.
        EXPECT_EQ(RaisedBy([&] { m->Run(); }), 5109);
        EXPECT_EQ(e.Ends, 1);
        EXPECT_EQ(e.After, 0);
        EXPECT_FALSE(Save(*m, 1)->Ran);
    }
    {
        // A cancel while the last element runs: the element's result stands,
        // and the run does not end as a success.
        auto p = NewPublication(QStringLiteral("P"));
        p->GetElements()->AddClassToCollection<TTestSaveElement>();
        auto m = RunOf(*p);
        bool cancelled = false;
        // The run learns of the cancel by asking this handler. The element sets the flag while it
        // runs, so the answer changes from false to true after the run has started.
        m->OnCancelQuery = [&cancelled] { return cancelled; };
        Save(*m, 0)->OnRun = [&cancelled] { cancelled = true; };
        m->Run();
        EXPECT_TRUE(Save(*m, 0)->Ran);
        // No element is left to skip, so the request itself must still be visible after the run
        // for the caller to tell it from a success.
        EXPECT_TRUE(m->CancelRequested());
    }
    {
        // A refusing before-execute handler stops everything.
        auto p = NewPublication(QStringLiteral("P"));
        p->GetElements()->AddClassToCollection<TTestSaveElement>();
        auto m = RunOf(*p);
        Events e;
        wire(*m, e);
        m->OnBeforeExecute = [](TYClass_PublicationMethod*, bool& Can) { Can = false; };
        m->Run();
        // The refusal takes effect before the progress begins, so there is no begin event for
        // which a display would need a matching end.
        EXPECT_TRUE(e.Begins.isEmpty());
        EXPECT_FALSE(Save(*m, 0)->Ran);
    }
}

TEST_F(Publications, TheCloseDatabaseStepQueuesCode81OnlyWhenActive)
{
    QList<QPair<int, int>> queued;
    // The handler records what the step queues and carries nothing out, so the test sees the
    // request and no database is closed.
    SetQuarvoPublicationStartupQueue([&queued](int Code, int Param) { queued.append({Code, Param}); });
    auto p = NewPublication(QStringLiteral("P"));
    auto* close = p->GetElements()->AddClassToCollection<TYClass_PublicationElementCloseDatabase>();
    p->GetElements()->AddClassToCollection<TTestSaveElement>();
    close->SetActive(false);
    auto inactive = RunOf(*p);
    // The answer is available before Run and depends on the step being active, not merely on its
    // presence in the publication.
    EXPECT_FALSE(inactive->CloseMethodAfterExecute());
    inactive->Run();
    EXPECT_TRUE(queued.isEmpty());
    EXPECT_TRUE(Save(*inactive, 1)->Ran);

    close->SetActive(true);
    // A new method is needed, because the first one copied the step while it was inactive.
    auto active = RunOf(*p);
    EXPECT_TRUE(active->CloseMethodAfterExecute());
    active->Run();
    // The list must hold exactly one pair, code 81 with parameter 0; queuing the step twice would
    // fail here as well.
    EXPECT_EQ(queued, (QList<QPair<int, int>>{{81, 0}}));
    EXPECT_TRUE(Save(*active, 1)->Ran) << "steps after it still run";
}

TEST_F(Publications, FirstExportAndThePreviousExportFile)
{
    auto p = NewPublication(QStringLiteral("P"));
    // The four elements play different parts: 0 writes a file, 1 writes none, 2 is inactive but
    // has a file name, and 3 has to search back past both.
    for (int i = 0; i < 4; ++i)
        p->GetElements()->AddClassToCollection<TTestSaveElement>();
    auto m = RunOf(*p);
    Save(*m, 0)->FileName = QStringLiteral("/exp/first.xlsx");
    Save(*m, 2)->SetActive(false);
    // The inactive element gets a name on purpose. With an empty one, element 3 would skip it for
    // lack of a file, and the test would not show that inactive elements are passed over.
    Save(*m, 2)->FileName = QStringLiteral("/exp/inactive.xlsx");
    m->Run();
    EXPECT_TRUE(Save(*m, 0)->FirstExport);
    EXPECT_TRUE(Save(*m, 0)->PreviousFile.isEmpty());
    EXPECT_FALSE(Save(*m, 1)->FirstExport);
    EXPECT_EQ(Save(*m, 1)->PreviousFile, QStringLiteral("/exp/first.xlsx"));
    // Element 1 wrote no file: the search goes further back past it and past
    // the inactive one.
    EXPECT_EQ(Save(*m, 3)->PreviousFile, QStringLiteral("/exp/first.xlsx"));
}

TEST_F(Publications, TheNodesIdentifiersFillNamesAndStatements)
{
    TFakeNode node;
    // The hyphen and the underscore are part of the test: the check on identifiers must let both
    // through.
    node.Project = QStringLiteral("AB-1_x");
    node.Location = 42;
    node.Inventory = QStringLiteral("INV7");
    // The placeholders match in any mixture of upper and lower case. The quotes belong to the
    // statement and are not added: the last $PRJID$ has none and becomes a bare AB-1_x.
    EXPECT_EQ(TYClass_PublicationElement::ParseIDs(
                  &node,
                  QStringLiteral("WHERE PRJ_ID = '$prjid$' AND LOCID = $LOCID$ AND INV = '$InvId$' $PRJID$")),
              QStringLiteral("WHERE PRJ_ID = 'AB-1_x' AND LOCID = 42 AND INV = 'INV7' AB-1_x"));
    // Without a node the text comes back with its placeholders untouched.
    EXPECT_EQ(TYClass_PublicationElement::ParseIDs(nullptr, QStringLiteral("$PRJID$")),
              QStringLiteral("$PRJID$"));
    // An identifier that could end the literal is refused.
    node.Project = QStringLiteral("A'; DELETE FROM LOC; --");
    // The placeholder stands outside quotes here and the value is still refused, so the check
    // concerns the identifier and not its place in the statement.
    EXPECT_EQ(RaisedBy([&] { TYClass_PublicationElement::ParseIDs(&node, QStringLiteral("$PRJID$")); }),
              5109);
}

TEST_F(Publications, DuplicateParameterNamesAndRunValidity)
{
    auto p = NewPublication(QStringLiteral("P"));
    // One name is declared in the publication's own set and the other in a step's set. They differ
    // in case alone, which still counts as a duplicate, since placeholders are looked up without
    // regard to case.
    p->GetSQLParamsDef()->GetSQLParams()->AddParam(SQLParamType_String, QStringLiteral("NAME"));
    auto* sql = p->GetElements()->AddClassToCollection<TYClass_PublicationElementSQLExecute>();
    sql->GetSQLExecute()->GetSQLParamsDef()->GetSQLParams()->AddParam(SQLParamType_String,
                                                                      QStringLiteral("name"));
    TTY_ValidInfo info;
    EXPECT_FALSE(p->CheckClassValid(info, false));
    EXPECT_EQ(info.ErrorNumber, 8331);
    // The message gives the full placeholder, prefix included, in the spelling of the step's
    // parameter.
    EXPECT_TRUE(info.ErrorMessage.contains(QStringLiteral("%STRINGPARAMname")))
        << info.ErrorMessage.toStdString();
    sql->SetActive(false);
    EXPECT_TRUE(p->CheckClassValid(info, false)) << "inactive steps do not count";

    // The stored configuration is never blocked by empty values; a run is.
    EXPECT_TRUE(p->CheckClassValid(info, true));
    sql->SetActive(true);
    // The rename removes the duplicate, so that the next failure can come from the empty values
    // alone.
    sql->GetSQLExecute()->GetSQLParamsDef()->GetSQLParams()->Param(0)->SetParamExt(QStringLiteral("OTHER"));
    auto m = RunOf(*p);
    // Prepares the parameters for input; the sets returned by ParamSets are used after this call.
    m->BeforeCreateUserUI();
    EXPECT_FALSE(m->CheckClassValid(info, true));
    EXPECT_EQ(info.ErrorNumber, 4579);
    // Both sets need a value, the publication's and the step's, because one empty parameter is
    // enough to block the run.
    for (TYClass_SQLParamsDef* set : m->ParamSets())
        set->GetSQLParams()->Param(0)->InputValue = QStringLiteral("x");
    EXPECT_TRUE(m->CheckClassValid(info, true));
    // Values start from the defaults at every preparation.
    m->AfterDestroyUserUI();
    m->BeforeCreateUserUI();
    // The parameters were added without a default, so the "x" entered before must be gone after
    // the second preparation.
    EXPECT_TRUE(m->ParamSets().at(0)->GetSQLParams()->Param(0)->InputValue.isEmpty());
    // An input field is prepared even for a parameter that names no field of its own.
    EXPECT_NE(m->ParamSets().at(0)->GetSQLParams()->Param(0)->InputFieldDef(), nullptr);
}

TEST_F(Publications, ANewPublicationsNameStaysInTheConfigurationFolder)
{
    // Blanks around the name are cut off before the folder and the extension are added.
    EXPECT_EQ(QuarvoPublicationFileName(QStringLiteral("/cfg"), QStringLiteral(" Wells ")),
              QStringLiteral("/cfg/Wells.YPC"));
    // A name with a path separator, a drive-like colon, just dots or nothing but blanks raises
    // 5109; it is not repaired into some other file name.
    for (const char* bad : {"../x", "a/b", "a\\b", "..", "", "   ", "C:x"})
        EXPECT_EQ(
            RaisedBy([&] { QuarvoPublicationFileName(QStringLiteral("/cfg"), QString::fromLatin1(bad)); }),
            5109)
            << bad;
}

}  // namespace
