// The VEKT dictionary comparison against a master table of "Geo": two file
// dictionaries of the test installation's SYSLIB, their codes, texts and
// code trees brought in line with the table's lists.
#include "commands/customer/Meth_VEKT_Dictionary.h"

#include "commands/projects/ProjectCommandsTestSupport.h"
#include "core/EQuarvoError.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace ProjectTest;

// Rows are filled by position from brace lists, so the member order is part of every test's data.
// Swapping two neighbours of the same type, such as Short and Long or Rank and Order, would still
// compile and quietly change what the tests insert.
struct TMasterRow {
    int List;
    const char* Code;
    const char* Short;
    const char* Long;
    // An empty text puts the row directly under the root; otherwise it is the Code of another row
    // of the same list.
    const char* Parent;
    int Rank;
    int Order;
};

// Gives each test an empty master table, two registered dictionaries with files on disk, and
// helpers that read those files back. A test inserts its rows, calls Run and then judges the saved
// files rather than objects in memory.
class VEKTDictionary : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        Geo = OpenGeo();
        // A fatal check, because the next statement dereferences Geo.
        ASSERT_TRUE(Geo);
        Link(*Geo).ExecuteSQL(QStringLiteral(
            "CREATE TABLE VEKTLISTEN (MDEFID INTEGER, BID VARCHAR(20), KURZ VARCHAR(20), LANG VARCHAR(80), "
            "VATER VARCHAR(20), RANG INTEGER, FOLGE INTEGER)"));
        // Both dictionaries start with the same two codes, so a run can be seen to drop one (OLD),
        // refresh one (A) and add others.
        for (const char* d : {"BL30250", "BL30252"}) {
            const QString descriptor = QString::fromLatin1(d);
            Dictionaries->AddRegistrationItem(descriptor, QStringLiteral("List ") + descriptor,
                                              QStringLiteral(","), 0, 1, QString());
            WriteDictionary(descriptor, {{"OLD", "old text"}, {"A", "alpha"}});
        }
    }
    QString File(const QString& Descriptor) const
    {
        return Installation.Q(QStringLiteral("SYSLIB/") + Descriptor + QStringLiteral(".YSD"));
    }
    // The tree gets its node OLD whatever Codes holds, so a caller should have OLD among the codes
    // it passes.
    void WriteDictionary(const QString& Descriptor,
                         std::initializer_list<std::pair<const char*, const char*>> Codes)
    {
        auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->Description()->SetDescriptor(Descriptor);
        dic->Description()->SetDisplayName(QStringLiteral("List ") + Descriptor);
        dic->Description()->SetClassLanguage(1);
        for (const auto& [code, text] : Codes) {
            auto* c = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            c->SetCode(QString::fromLatin1(code));
            c->SetDefaultLong(QString::fromUtf8(text));
        }
        dic->REFRESH_CodesRuntimes();
        dic->TREE_Reset();
        // The one starting node makes an emptied tree a visible change; without it the test of a
        // list without rows would pass even if the run did nothing.
        dic->RootNode()->AddChildNode(dicttn_code, QStringLiteral("OLD"));
        dic->SaveQuarvoClassToFile(File(Descriptor));
    }
    // Loads into a new object each time, so the checks see what reached the disk and not a state
    // left over from the run.
    QuarvoPtr<TYClass_Dictionary> ReadDictionary(const QString& Descriptor)
    {
        auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->LoadQuarvoClassFromFile(File(Descriptor), true);
        return dic;
    }
    QByteArray Bytes(const QString& Descriptor)
    {
        QFile f(File(Descriptor));
        // A non-fatal check, since GoogleTest's fatal ones need a function returning void. When
        // the file can't be opened the result is empty, but the test has already been marked as
        // failed.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void Insert(std::initializer_list<TMasterRow> Rows)
    {
        for (const TMasterRow& r : Rows)
            Link(*Geo).ExecuteSQL(
                QStringLiteral("INSERT INTO VEKTLISTEN (MDEFID, BID, KURZ, LANG, VATER, RANG, FOLGE) "
                               "VALUES (:M, :B, :K, :L, :V, :R, :F)"),
                {{QStringLiteral("M"), r.List},
                 {QStringLiteral("B"), QString::fromUtf8(r.Code)},
                 {QStringLiteral("K"), QString::fromUtf8(r.Short)},
                 {QStringLiteral("L"), QString::fromUtf8(r.Long)},
                 {QStringLiteral("V"), QString::fromUtf8(r.Parent)},
                 {QStringLiteral("R"), r.Rank},
                 {QStringLiteral("F"), r.Order}});
    }
    // The tree as "parent>child" lines, depth first.
    static QStringList TreeLines(const TYClass_Dictionary& Dic)
    {
        QStringList lines;
        // A std::function rather than auto, because the lambda calls itself by name.
        std::function<void(TYClass_DictionaryTreeNode*)> walk = [&](TYClass_DictionaryTreeNode* Node) {
            for (int i = 0; i < Node->ChildCount(); ++i) {
                TYClass_DictionaryTreeNode* child = Node->Child(i);
                // A child that is no code node is marked "(class)", so expected lines without the
                // mark check the node type as well.
                lines << Node->NodeName() + QLatin1Char('>') + child->NodeName() +
                             (child->NodeType() == dicttn_code ? QString() : QStringLiteral("(class)"));
                // Descends before the next sibling is listed: with B under A and C beside A, the
                // line "A>B" stands before the line that ends in ">C".
                walk(child);
            }
        };
        walk(Dic.RootNode());
        return lines;
    }
    int Run(const QStringList& Descriptors = {QStringLiteral("BL30250"), QStringLiteral("BL30252")})
    {
        // The folder must end with the slash, as the run appends the descriptor and ".YSD"
        // directly; the result is the same path that File builds.
        return VEKTDict_Run(Link(*Geo), QStringLiteral("VEKTLISTEN"), Descriptors, *Dictionaries,
                            Installation.Q(QStringLiteral("SYSLIB/")));
    }
    TYOMDB_Database* Geo = nullptr;
};

// Needs no database. The number is read from the third character on, so "BLX" leaves "X", which is
// no number, and gives -1. Without object types the two fixed descriptors remain.
TEST(VEKTDictionaryRules, ListNumberAndDescriptors)
{
    EXPECT_EQ(VEKTDict_ListNumber(QStringLiteral("BL30250")), 30250);
    EXPECT_EQ(VEKTDict_ListNumber(QStringLiteral("BLX")), -1);
    EXPECT_EQ(VEKTDict_Descriptors(nullptr),
              (QStringList{QStringLiteral("BL30250"), QStringLiteral("BL30252")}));
}

// Sorted by rank and then order, the rows of list 30250 come as A (1,1), B (1,2), C (2,1),
// although B is inserted first. A therefore already has its node when B asks for it as parent. The
// row of list 99999 belongs to no descriptor of the run and must not show up anywhere.
TEST_F(VEKTDictionary, CodesTextsAndTreeFollowTheListsAndEachFileIsSaved)
{
    // Rows out of table order: the rank and order put the parent first.
    Insert({{30250, "B", "b-kurz", "beta", "A", 1, 2},
            {30250, "A", "a-kurz", "Alpha neu", "", 1, 1},
            {30250, "C", "", "gamma", "", 2, 1},
            {30252, "X", "", "x-text", "", 1, 1},
            {99999, "Z", "", "other list", "", 1, 1}});
    // Unregistered and database dictionaries are passed over; their files
    // are not touched.
    Dictionaries
        ->AddRegistrationItem(QStringLiteral("BL30260"), QStringLiteral("Rows"), QString(), 0, 1, QString())
        ->SetIsDatabaseDictionary(true);
    // Four descriptors go in and two are counted: BL30260 is a database dictionary and BL39999 was
    // never registered.
    EXPECT_EQ(Run({QStringLiteral("BL30250"), QStringLiteral("BL30252"), QStringLiteral("BL30260"),
                   QStringLiteral("BL39999")}),
              2);

    QuarvoPtr<TYClass_Dictionary> first = ReadDictionary(QStringLiteral("BL30250"));
    QStringList codes;
    for (int i = 0; i < first->Codes()->Count(); ++i) {
        auto* c = first->Codes()->At<TYClass_DictionaryCode>(i);
        // Puts both texts of a code in one line: LANG arrives as the long text and KURZ as the
        // norm text, so C with its empty KURZ reads "C=gamma/".
        codes << c->Code() + QLatin1Char('=') + c->DefaultLong() + QLatin1Char('/') + c->DefaultNormText();
    }
    // OLD has no row in the list and is gone, and the old text "alpha" of A has been replaced.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("A=Alpha neu/a-kurz"), QStringLiteral("B=beta/b-kurz"),
                                  QStringLiteral("C=gamma/")}));
    // The rebuilt tree still hangs under a class node that bears the dictionary's display name.
    EXPECT_EQ(first->RootNode()->NodeName(), QStringLiteral("List BL30250"));
    EXPECT_EQ(first->RootNode()->NodeType(), dicttn_class);
    EXPECT_EQ(TreeLines(*first), (QStringList{QStringLiteral("List BL30250>A"), QStringLiteral("A>B"),
                                              QStringLiteral("List BL30250>C")}));
    EXPECT_EQ(TreeLines(*ReadDictionary(QStringLiteral("BL30252"))),
              QStringList{QStringLiteral("List BL30252>X")});
}

// BL30250 is complete and saved before BL30252 is begun, so the error in the second must leave the
// first one's new tree on disk.
TEST_F(VEKTDictionary, AChildBeforeItsParentStopsAtThatDictionaryAndKeepsItsFile)
{
    Insert({{30250, "A", "", "alpha", "", 1, 1},
            // In the second list the child sorts before its parent.
            {30252, "K", "", "kind", "P", 1, 1},
            {30252, "P", "", "parent", "", 1, 2}});
    // Taken before the run, as it is the only record of the untouched file.
    const QByteArray before = Bytes(QStringLiteral("BL30252"));
    try {
        Run();
        // FAIL leaves the test function, so the checks of the files below run only after the
        // expected error.
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ParentNode mit der ID: P für ID: K nicht gefunden!"));
    }
    EXPECT_EQ(TreeLines(*ReadDictionary(QStringLiteral("BL30250"))),
              QStringList{QStringLiteral("List BL30250>A")});
    EXPECT_EQ(Bytes(QStringLiteral("BL30252")), before);
}

// The table does hold a row, but for list 30250, so this also shows that rows are picked by their
// list number.
TEST_F(VEKTDictionary, AListWithoutRowsKeepsItsCodesAndEmptiesItsTree)
{
    Insert({{30250, "A", "", "alpha", "", 1, 1}});
    Run({QStringLiteral("BL30252")});
    QuarvoPtr<TYClass_Dictionary> dic = ReadDictionary(QStringLiteral("BL30252"));
    // The two codes are OLD and A from SetUp.
    EXPECT_EQ(dic->Codes()->Count(), 2);
    EXPECT_TRUE(TreeLines(*dic).isEmpty());
}

TEST_F(VEKTDictionary, TablesThatAreNoPlainMasterTableAreRefusedBeforeAnyRead)
{
    // Gives the statement inside the first case's table name a real table to act on; otherwise the
    // check for PROJEKTE at the end would prove nothing.
    Link(*Geo).ExecuteSQL(QStringLiteral("CREATE TABLE PROJEKTE (PNR INTEGER)"));
    // LANG, VATER, RANG and FOLGE are all absent here, and the error is expected to name LANG, the
    // first of them in the order of the check.
    Link(*Geo).ExecuteSQL(
        QStringLiteral("CREATE TABLE HALB (MDEFID INTEGER, BID VARCHAR(9), KURZ VARCHAR(9))"));
    const QByteArray before = Bytes(QStringLiteral("BL30250"));
    struct TCase {
        QString Table;
        QString Message;
    } cases[] = {
        {QStringLiteral("x\"; DROP TABLE PROJEKTE; --"),
         QStringLiteral("no table(s) 'x\"; DROP TABLE PROJEKTE; --'")},
        {QStringLiteral("FEHLT"), QStringLiteral("no table(s) 'FEHLT'")},
        {QStringLiteral("HALB"), QStringLiteral("with the name LANG not found")},
    };
    for (const TCase& c : cases) {
        try {
            VEKTDict_Run(Link(*Geo), c.Table, {QStringLiteral("BL30250")}, *Dictionaries,
                         Installation.Q(QStringLiteral("SYSLIB/")));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.Table.toStdString();
        } catch (const EQuarvoError& e) {
            EXPECT_TRUE(e.Message().contains(c.Message)) << e.Message().toStdString();
        }
    }
    EXPECT_TRUE(Link(*Geo).TableInDBExists(QStringLiteral("PROJEKTE")));
    EXPECT_EQ(Bytes(QStringLiteral("BL30250")), before);
}

}  // namespace
