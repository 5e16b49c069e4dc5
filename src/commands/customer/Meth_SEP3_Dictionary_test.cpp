// The SEP3 dictionary comparison against a SQLite master file (and, as
// "CustomerCommandsSystemsSEP3", the same master through the ODBC driver of
// the ODBC suite): two dictionaries of the object type "KWOBSEP3" in the
// test installation's SYSLIB.
#include "commands/customer/Meth_SEP3_Dictionary.h"

#include "commands/projects/ProjectCommandsTestSupport.h"
#include "core/EQuarvoError.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ProjectTest;

// Each option is an ordinal shifted to its own bit, and the mask is what SetOptions takes. SEPPET
// is written with both bits and SEPFARBE with 0, so a single master drives a SEP3 dictionary and a
// plain one through the same run.
constexpr quint32 SEP3Options = (1u << dico_IsSEP3) | (1u << dico_UseExtIntCodes);

// Each test gets its own installation, two dictionary files and a fresh master. The tests let the
// window change the files in SYSLIB and then judge the files, not the window's objects.
class SEP3Dictionary : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        AddType(QStringLiteral("KWOBSEP3"), QStringLiteral("SEP3"), true);
        // The fields of the location structure tie the object type to its dictionaries through
        // SetField_Dic. SEPNOVIEW is tied and registered like the other two but has no view in the
        // master, so the window's list has to leave it out.
        TYClass_FieldDefs* fields =
            Types->FindDefinitionsCoreStructure(QStringLiteral("KWOBSEP3LOC"))->FieldDefs();
        for (const char* d : {"SEPPET", "SEPFARBE", "SEPNOVIEW"})
            fields->AddField(QString::fromLatin1(d), QStringLiteral("C"), 20, 0, 0, 0, QString::fromLatin1(d))
                ->SetField_Dic(QString::fromLatin1(d));
        // The display name "Name SEPPET" and the descriptor together form the list text "Name
        // SEPPET [SEPPET]", which one test passes to UpdateDictionary by hand. A change of the
        // name pattern has to be made there too.
        for (const char* d : {"SEPPET", "SEPFARBE", "SEPNOVIEW"})
            Dictionaries->AddRegistrationItem(QString::fromLatin1(d),
                                              QStringLiteral("Name ") + QString::fromLatin1(d),
                                              QStringLiteral(","), 0, 1, QString());
        // Only the two dictionaries with a view in the master get a file; SEPNOVIEW has none.
        WriteDictionary(QStringLiteral("SEPPET"), SEP3Options);
        WriteDictionary(QStringLiteral("SEPFARBE"), 0);
        Master = Dir.filePath(QStringLiteral("master.db"));
        MakeMaster(Master, {});
    }
    void TearDown() override
    {
        // The window goes first because it works on the installation's SYSLIB folder and on a
        // master inside Dir, which are cleared away after it.
        Form.reset();
        ProjectCommands::TearDown();
    }
    QString File(const QString& Descriptor) const
    {
        return Installation.Q(QStringLiteral("SYSLIB/") + Descriptor + QStringLiteral(".YSD"));
    }
    // Writes the starting state of a dictionary: one code and one standard parameter, both with
    // content the tests can tell from the master's. Calling it again puts a file back to that
    // state, which the ODBC comparison depends on.
    void WriteDictionary(const QString& Descriptor, quint32 Options)
    {
        auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->Description()->SetDescriptor(Descriptor);
        dic->Description()->SetDisplayName(QStringLiteral("Name ") + Descriptor);
        dic->Description()->SetClassLanguage(1);
        dic->Description()->SetOptions(Options);
        // The master has "Kies" for the same code in SEPPET, so the old text "alt" shows whether
        // the existing code was really brought up to date.
        dic->CODE_Add(QStringLiteral("G"), QStringLiteral("alt"), QString());
        dic->REFRESH_CodesRuntimes();
        auto* p = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        // The content differs from anything the update would write by itself, which lets a test
        // see that an existing parameter is kept.
        p->SetParamName(QStringLiteral("$TRCODE1F"));
        p->SetDefaultContent(QStringLiteral("bestehend"));
        dic->TREE_Reset();
        dic->SaveQuarvoClassToFile(File(Descriptor));
    }
    QuarvoPtr<TYClass_Dictionary> Read(const QString& Descriptor)
    {
        // A new object is filled from the file, so the expectations cover what was saved and not
        // what the window still has in memory.
        auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->LoadQuarvoClassFromFile(File(Descriptor), true);
        return dic;
    }
    // The raw content serves to show that a file is unchanged or that two runs wrote the same.
    // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value; a
    // file that does not open fails the test and gives an empty array.
    QByteArray Bytes(const QString& Descriptor)
    {
        QFile f(File(Descriptor));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The master: "Typen", the SEP view "SEPPET" and the plain "SEPFARBE"
    // (without "Bundesland"); Replace gives statements run afterwards.
    static void MakeMaster(const QString& FileName, const QStringList& Extra, bool WithTypen = true)
    {
        {
            // The inner block ends the life of the database object and the query before
            // removeDatabase is called. Qt would otherwise warn that the connection is still in
            // use.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("SEP3Master"));
            db.setDatabaseName(FileName);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            QStringList sql;
            // The order of the rows matters: the tests expect "Boden", "Fels" and "Quant_S" under
            // the type IDs 1000, 1001 and 1002.
            if (WithTypen)
                sql << QStringLiteral("CREATE TABLE Typen (ID INTEGER, TypName VARCHAR(50))")
                    << QStringLiteral("INSERT INTO Typen VALUES (1, 'Boden'), (2, 'Fels'), (3, 'Quant_S')");
            // ZS holds the place in the code tree. Row "1" has no Kuerzel and becomes the class
            // "Lockergestein"; "1.1" and "1.2" carry the codes G and S and hang below it.
            sql << QStringLiteral(
                       "CREATE TABLE SEPPET (Dictionary VARCHAR(50), ZS VARCHAR(50), Kuerzel VARCHAR(50), "
                       "Klartext VARCHAR(50), Typen VARCHAR(50), Attribute VARCHAR(50), Uebergang "
                       "VARCHAR(50), Typen2 VARCHAR(50), Bundesland VARCHAR(50), Normtext VARCHAR(50))")
                << QStringLiteral(
                       "INSERT INTO SEPPET VALUES ('SEPPET', '1', NULL, 'Lockergestein', NULL, NULL, NULL, "
                       "NULL, NULL, NULL)")
                << QStringLiteral(
                       "INSERT INTO SEPPET VALUES ('SEPPET', '1.1', 'G', 'Kies', 'Boden', 'Quant_S', "
                       "'Fels', NULL, 'NI, HB', 'Ki')")
                << QStringLiteral("INSERT INTO SEPPET VALUES ('SEPPET', '1.2', 'S', 'Sand', 'Boden', NULL, "
                                  "NULL, 'Fels', 'NI', NULL)")
                << QStringLiteral("CREATE TABLE SEPFARBE (Dictionary VARCHAR(50), ZS VARCHAR(50), Kuerzel "
                                  "VARCHAR(50), Klartext VARCHAR(50))")
                << QStringLiteral("INSERT INTO SEPFARBE VALUES ('SEPFARBE', NULL, 'rt', 'rot')");
            // The extra statements come last, so they can insert into, alter or drop the tables
            // made above.
            sql << Extra;
            // The statements run one by one because Qt's SQLite driver takes a single statement
            // per exec. A failing one is named by its text and the rest still run.
            for (const QString& s : sql)
                EXPECT_TRUE(q.exec(s)) << s.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("SEP3Master"));
    }
    // Each call replaces the window, so a reference from an earlier call is no longer valid.
    // SyslibFolder is set before Initialize; left empty, the registration's folder would be used
    // and the test files missed.
    TSEP3DictDlg& Window()
    {
        Form = std::make_unique<TSEP3DictDlg>();
        Form->SyslibFolder = Installation.Q(QStringLiteral("SYSLIB/"));
        Form->Initialize();
        return *Form;
    }
    // Lists the code tree depth first without its root, two blanks per level, each line as name,
    // class mark and categories. For SEPPET this gives "Lockergestein (class)|", then "  G|NI,HB"
    // and "  S|NI".
    static QStringList Tree(const TYClass_Dictionary& Dic)
    {
        QStringList lines;
        // The walk calls itself, which a lambda held in "auto" could not do by capture; hence the
        // std::function.
        std::function<void(TYClass_DictionaryTreeNode*, const QString&)> walk =
            [&](TYClass_DictionaryTreeNode* Node, const QString& Indent) {
                for (int i = 0; i < Node->ChildCount(); ++i) {
                    TYClass_DictionaryTreeNode* c = Node->Child(i);
                    lines << Indent + c->NodeName() +
                                 (c->NodeType() == dicttn_class ? QStringLiteral(" (class)") : QString()) +
                                 QLatin1Char('|') + c->NodeCategories();
                    walk(c, Indent + QStringLiteral("  "));
                }
            };
        walk(Dic.RootNode(), QString());
        return lines;
    }
    // Returns the error's message lines joined, so a test can look for one text among several.
    // Without an error the result is empty and a search for an expected text fails; exceptions of
    // other types pass through to the test.
    static QString Message(const std::function<void()>& Work)
    {
        try {
            Work();
        } catch (const EQuarvoError& e) {
            QStringList lines;
            GetQuarvoErrorLines(std::current_exception(), lines);
            return lines.join(QLatin1Char('\n'));
        }
        return QString();
    }

    QTemporaryDir Dir;
    QString Master;
    std::unique_ptr<TSEP3DictDlg> Form;
};

TEST(SEP3DictionaryRules, TheCodeTypeStepPassesAllButPositiveNumbers)
{
    // " 0,0 " is trimmed and read with its comma as 0, which is not greater than 0, so it passes.
    // "-1" is a number too but passes for the same reason, while "G" and "fS" are no numbers at
    // all.
    for (const char* code : {"G", "fS", "0", "-1", " 0,0 "})
        EXPECT_TRUE(SEP3Dict_CodeTypeRowPasses(QString::fromLatin1(code))) << code;
    // "2,5" reads as 2.5 and " 7 " as 7, both greater than 0, so these rows are held back.
    for (const char* code : {"1", "2,5", " 7 "})
        EXPECT_FALSE(SEP3Dict_CodeTypeRowPasses(QString::fromLatin1(code))) << code;
}

// The full run over both dictionaries. SEPPET shows codes, types, parameters and tree; SEPFARBE
// shows what happens when the optional columns are absent.
TEST_F(SEP3Dictionary, AllDictionariesAreUpdatedAndTheOnesWithoutBundeslandAreNamed)
{
    TSEP3DictDlg& form = Window();
    form.OpenMaster(Master);
    // Listed: the type's dictionaries that the master has a view of.
    ASSERT_EQ(form.TabList->count(), 2);
    EXPECT_TRUE(form.BtnDoItAll->isEnabled());
    form.BtnDoItAllClick();
    // Row 1 is the last of the two, so the selection has moved to the end of the list.
    EXPECT_EQ(form.TabList->currentRow(), 1);
    EXPECT_TRUE(
        ShownWith(QStringLiteral("Folgende Wörterbücher haben keine Spalte \"Bundesland\":\n\nSEPFARBE")));
    EXPECT_TRUE(ShownWith(QStringLiteral("The dictionary comparison is completed")));

    QuarvoPtr<TYClass_Dictionary> pet = Read(QStringLiteral("SEPPET"));
    // The file began with G alone. G is updated in place, S is added, and the class row without a
    // Kuerzel gives no code, which makes two.
    ASSERT_EQ(pet->Codes()->Count(), 2);
    const TYClass_DictionaryCode* g = pet->Codes()->CodeAt(0);
    EXPECT_EQ(g->Code(), QStringLiteral("G"));
    EXPECT_EQ(g->DefaultLong(), QStringLiteral("Kies"));
    // The master has "NI, HB"; the blank after the comma is dropped on the way.
    EXPECT_EQ(g->CodeCategories(), QStringLiteral("NI,HB"));
    EXPECT_EQ(g->TranslateNumberType(), dctnu_Anteil1);
    QStringList types, transitions, attributes;
    g->CodeTypes()->Types()->GetIDsToList(types);
    g->CodeTypes()->Transitions()->GetIDsToList(transitions);
    g->CodeTypes()->Attributes()->GetIDsToList(attributes);
    // Names from the master arrive as type IDs: Typen "Boden" is 1000, Uebergang "Fels" is 1001
    // and Attribute "Quant_S" is 1002.
    EXPECT_EQ(types, QStringList{QStringLiteral("1000")});
    EXPECT_EQ(transitions, QStringList{QStringLiteral("1001")});
    EXPECT_EQ(attributes, QStringList{QStringLiteral("1002")});
    QStringList sandTypes;
    pet->Codes()->CodeAt(1)->CodeTypes()->Types()->GetIDsToList(sandTypes);
    // Sand has "Boden" in Typen and "Fels" in Typen2; both columns feed the same list of types.
    EXPECT_EQ(sandTypes, (QStringList{QStringLiteral("1000"), QStringLiteral("1001")}));
    // The type parameters: one per row of "Typen", then the fixed ones.
    EXPECT_EQ(pet->TypeParams()->Count(), 3 + 9);
    // The three names from the master take IDs from 1000 on, so this name with ID 63 is one of the
    // fixed types.
    EXPECT_EQ(pet->TYPES_GetTypeID(QStringLiteral("prozentzahl")), 63u);
    // An existing standard parameter keeps its content; the missing ones are added.
    QStringList params;
    // Name and content are joined in one string, so a single search checks both.
    for (int i = 0; i < pet->Params()->Count(); ++i) {
        auto* p = pet->Params()->At<TYClass_DictionaryParam>(i);
        params << p->ParamName() + QLatin1Char('=') + p->DefaultContent();
    }
    EXPECT_TRUE(params.contains(QStringLiteral("$TRCODE1F=bestehend")));
    EXPECT_TRUE(params.contains(QStringLiteral("$TRCODE5F=sehr viele")));
    EXPECT_EQ(Tree(*pet), (QStringList{QStringLiteral("Lockergestein (class)|"), QStringLiteral("  G|NI,HB"),
                                       QStringLiteral("  S|NI")}));
    // A view whose column 1 is empty in every row leaves the tree alone.
    EXPECT_TRUE(Tree(*Read(QStringLiteral("SEPFARBE"))).isEmpty());
    // The file held only "G" before, so "rt" in first place proves that the row came over although
    // the view has no "Bundesland" and no tree was built.
    EXPECT_EQ(Read(QStringLiteral("SEPFARBE"))->Codes()->CodeAt(0)->Code(), QStringLiteral("rt"));
}

// Each case lacks one thing the master needs: "Typen", any dictionary view, or the file itself.
TEST_F(SEP3Dictionary, MastersThatCannotServeAreRefusedWithTheirMessages)
{
    const QString noTypen = Dir.filePath(QStringLiteral("ohne.db"));
    MakeMaster(noTypen, {}, false);
    const QString noViews = Dir.filePath(QStringLiteral("leer.db"));
    // "Typen" stays in this master, so the refusal can only come from the absent views.
    MakeMaster(noViews, {QStringLiteral("DROP TABLE SEPPET"), QStringLiteral("DROP TABLE SEPFARBE")});
    const QString missing = Dir.filePath(QStringLiteral("fehlt.mdb"));
    struct TCase {
        QString File;
        QString Message;
    } cases[] = {
        {noTypen, QStringLiteral("Der View 'Typen' existiert nicht in der Datenbank!")},
        {noViews,
         QStringLiteral("In der Datenbank befindet sich kein View für die Aktualisierung der Wörterbücher!")},
        {missing, QStringLiteral("The file %1 could not be opened.").arg(missing)},
    };
    // A new window per case keeps a refused master from influencing the next one.
    for (const TCase& c : cases) {
        TSEP3DictDlg& form = Window();
        EXPECT_TRUE(Message([&] { form.OpenMaster(c.File); }).contains(c.Message)) << c.File.toStdString();
    }
}

// Each case spoils the good master in one place: "3.1" has no row "3" to hang under, "Eis" is not
// listed in "Typen", and a needed column is gone. The error must reach the caller and the file
// must stay as it was.
TEST_F(SEP3Dictionary, AFailingDictionaryIsNotSavedAndNamesItsFault)
{
    struct TCase {
        QStringList Extra;
        QString Message;
    } cases[] = {
        {{QStringLiteral("INSERT INTO SEPPET VALUES ('SEPPET', '3.1', 'U', 'Ton', 'Boden', NULL, NULL, NULL, "
                         "'NI', NULL)")},
         QStringLiteral("ParentNode mit der ID: 3 für ID: 3.1 nicht gefunden!")},
        {{QStringLiteral("UPDATE SEPPET SET Uebergang = 'Eis' WHERE Kuerzel = 'S'")},
         QStringLiteral("Kürzel S -> Übergänge: der Eintrag \"Eis\" ist ungültig!")},
        {{QStringLiteral("ALTER TABLE SEPPET DROP COLUMN Uebergang")}, QStringLiteral("Uebergang")},
    };
    for (const TCase& c : cases) {
        // The pointer difference is the index of the case, giving fault0.db to fault2.db. Separate
        // files are needed because MakeMaster creates its tables and would fail on ones already
        // there.
        const QString file = Dir.filePath(QStringLiteral("fault%1.db").arg(&c - cases));
        MakeMaster(file, c.Extra);
        const QByteArray before = Bytes(QStringLiteral("SEPPET"));
        TSEP3DictDlg& form = Window();
        form.OpenMaster(file);
        EXPECT_TRUE(Message([&] {
                        form.UpdateDictionary(QStringLiteral("Name SEPPET [SEPPET]"));
                    }).contains(c.Message))
            << c.Message.toStdString();
        // Equal bytes show that nothing was saved, not even the steps that ran before the fault.
        EXPECT_EQ(Bytes(QStringLiteral("SEPPET")), before);
    }
}

// The same master through the ODBC driver of the ODBC suite: the same
// dictionaries, byte for byte.
class CustomerCommandsSystemsSEP3 : public SEP3Dictionary {
protected:
    // The check comes before the base SetUp, so a skipped test builds no dictionaries. After a
    // skip gtest leaves out the test body but still calls TearDown, where Form is null and its
    // reset does nothing.
    void SetUp() override
    {
        const QString system = DatabaseTest::SystemUnderTest().ConnectionString;
        if (!system.contains(QStringLiteral("ODBCDriver=SQLite3"), Qt::CaseInsensitive))
            GTEST_SKIP() << "the master goes through the SQLite ODBC driver only";
        SEP3Dictionary::SetUp();
    }
};

TEST_F(CustomerCommandsSystemsSEP3, TheMasterThroughODBCGivesTheSameDictionaries)
{
    Window().OpenMaster(Master);
    Form->BtnDoItAllClick();
    const QByteArray direct = Bytes(QStringLiteral("SEPPET")) + Bytes(QStringLiteral("SEPFARBE"));
    // Both files go back to their starting state. Otherwise the second run would update
    // dictionaries that are already up to date and the comparison would prove little.
    WriteDictionary(QStringLiteral("SEPPET"), SEP3Options);
    WriteDictionary(QStringLiteral("SEPFARBE"), 0);
    // Window() replaces the first form, so the second run shares no state with it; only the way to
    // the master differs.
    Window().OpenMasterConnection(QStringLiteral("DriverID=ODBC;ODBCDriver=SQLite3;Database=") + Master,
                                  Master);
    Form->BtnDoItAllClick();
    EXPECT_EQ(Bytes(QStringLiteral("SEPPET")) + Bytes(QStringLiteral("SEPFARBE")), direct);
}

class CustomerTablesScreenshotsSEP3 : public SEP3Dictionary {
protected:
    void SetUp() override
    {
        // Without a screenshot folder the test is skipped before anything is built.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        SEP3Dictionary::SetUp();
    }
};

TEST_F(CustomerTablesScreenshotsSEP3, SEP3DictionaryCompare)
{
    TSEP3DictDlg& form = Window();
    form.OpenMaster(Master);
    form.TabList->setCurrentRow(0);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("sep3-dictionary-compare"));
}

}  // namespace
