/*
 * Tests the SEP1 import on three levels: the cut of a catalogue on byte lines alone,
 * TQuarvoSEP1Import against the fixture's database, and the import window driven through Runner.
 * The fixture supplies a DEMO type with a filter that takes the long name and the note from the
 * first two lines of a file. Files come from Write and Object; outcomes are read from the
 * register's names, from error messages whose texts the tests set themselves, and from the
 * temporary files left behind.
 */
#include "ui/editors/object/QuarvoSEP1Import.h"
#include "ui/editors/object/Quarvo_ObjectEditor.h"
#include "ui/editors/object/TMethImport_SEP1.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "core/EQuarvoError.h"
#include "core/legacy/SV_ImExFilters.h"
#include "data/tables/TYClass_TableDescription.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

TEST(SEP1Catalogue, ACodeCountsOnlyAtItsFirstOccurrenceInTheFifthColumn)
{
    // The uncoded rows each miss in a different way: "HY01HY" has its first HY at index 0, "00HY"
    // at index 2, "0001XX HY" at index 7, and "0001hy" differs in case.
    const struct {
        const char* Line;
        bool Coded;
    } cases[] = {
        {"0001HY  2.5/S$\r\n", true},
        {"HY01HY  2.5/S$\r\n", false},
        {"0001GE x", true},
        {"0001SE", true},
        {"0001IG", true},
        {"0001BV", true},
        {"0001hy x", false},
        {"00HY", false},
        {"0001XX HY", false},
        {"HY01GE x", true},  // HY is not at column 5, but GE is (its own first occurrence)
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSEPCodedLine(QByteArray(c.Line)), c.Coded) << c.Line;
}

TEST(SEP1Catalogue, GroupsEndWithTheirCodedLinesAndKeepTheBytes)
{
    // Two objects, then lines without codes that end no group.
    const QList<QByteArray> lines = {"0001 Alpha\r\n",  "0001 n\xe4he\r\n", "0001HY 1/A$\r\n",
                                     "0001HY 2/B$\r\n", "0002 Beta\r\n",    "0002GE 3/C$",
                                     "0003 Gamma\r\n",  "0003 rest\r\n"};
    const QList<QList<QByteArray>> objects = SEPCatalogueObjects(lines);
    // "0002 Beta" closes the first group after four lines and "0003 Gamma" the second after two.
    // The Gamma lines have no coded line after them and are left out. The byte \xe4 has to come
    // through undecoded.
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects.at(0), lines.mid(0, 4));
    EXPECT_EQ(objects.at(1), lines.mid(4, 2));
    EXPECT_TRUE(SEPCatalogueObjects({"0001 a\r\n", "0001 b\r\n"}).isEmpty());
    // Coded lines at the very start make an object of their own.
    EXPECT_EQ(SEPCatalogueObjects({"0001HY x\n", "0002 y\n", "0002HY z\n"}),
              (QList<QList<QByteArray>>{{"0001HY x\n"}, {"0002 y\n", "0002HY z\n"}}));
}

// Adds a SEP1-compatible table for DEMO and an import filter to the project fixture; WELL gets no
// filter, which the test for the missing one relies on.
class SEP1Import : public ProjectTest::LocationCommands {
protected:
    void SetUp() override
    {
        LocationCommands::SetUp();
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSEP"), 2, {QStringLiteral("SOIL")},
                 {QStringLiteral("DEPTH")})
            ->Description()
            ->SetIsSEP1Compatible(true);
        // The long name on line 1 (from column 6), the note on line 2.
        auto filter = std::make_unique<TSVO_SEPFltr>();
        // Lower case on purpose of the lookup: the tests ask for DEMO and have to find this
        // filter.
        filter->HeadDesc = QStringLiteral("demo");
        filter->Entrys = std::make_unique<TColl>();
        const TYClass_FieldDefs* fields =
            Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))->FieldDefs();
        for (auto [line, field] : {std::pair{1, "LONGNAME"}, std::pair{2, "NOTE"}}) {
            auto e = std::make_unique<TSVO_SEPEntry>();
            e->LineNr = quint8(line);
            // Columns count from 1: in "0001 Alpha" the four digits and the space fill 1 to 5, and
            // the name begins at 6.
            e->FBeg = 6;
            e->FLen = 0;  // the rest of the line
            // Field positions count from 1 in the filter, while FindFieldIndex counts from 0.
            e->FPos = quint8(fields->FindFieldIndex(QLatin1String(field)) + 1);
            filter->Entrys->Insert(std::move(e));
        }
        Filters = std::make_unique<TSVO_SEPFltrs>();
        Filters->Insert(std::move(filter));
        // Only the raw pointer is handed over and Filters stays the owner, so TearDown has to set
        // it back to null before the member is destroyed.
        SetQuarvoSEPFilters(Filters.get());
    }
    void TearDown() override
    {
        SetQuarvoSEPFilters(nullptr);
        LocationCommands::TearDown();
    }
    // The file is closed when f goes out of scope, so the bytes are on the disk before an import
    // opens the returned path.
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = Dir.filePath(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return path;
    }
    // The smallest object the filter can read: name, note and one coded line. As the coded line
    // stands last, several of these joined together form a catalogue.
    static QByteArray Object(const char* Name)
    {
        return QByteArray("0001 ") + Name + "\r\n0001 note\r\n0001HY 2.5/S$\r\n";
    }
    // Catches EQuarvoError alone; another exception goes on and fails the test. The text for a run
    // without an error cannot be mistaken for an expected message.
    QString ErrorOf(const std::function<void()>& Run)
    {
        try {
            Run();
        } catch (const EQuarvoError& e) {
            return e.Message();
        }
        return QStringLiteral("<no error>");
    }
    // The pattern fits the name template of the catalogue import. Tests compare the list before
    // and after a run, because the temporary folder may hold such files from elsewhere.
    QStringList TemporaryParts() const
    {
        return QDir(GetTempFolder()).entryList({QStringLiteral("QVRSEP_*")}, QDir::Files);
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    std::unique_ptr<TSVO_SEPFltrs> Filters;
};

// The second file has no coded line and cannot be read as an object. First has been added by then
// and stays; Third is not reached, and the message names the second file.
TEST_F(SEP1Import, ADamagedFileEndsTheRunAndKeepsTheObjectsBefore)
{
    Texts.Set(2074, QStringLiteral("The SEP-file %s format is damaged."));
    const QStringList files = {Write(QStringLiteral("a.hy"), Object("First")),
                               Write(QStringLiteral("b.hy"), "0001 Broken\r\n"),
                               Write(QStringLiteral("c.hy"), Object("Third"))};
    TQuarvoSEP1Import run(Database(), PrjID);
    EXPECT_EQ(ErrorOf([&] { run.Execute(files, QStringLiteral("DEMO"), false); }),
              QStringLiteral("The SEP-file %1 format is damaged.").arg(files.at(1)));
    EXPECT_EQ(RegisterNames(), QStringList({QStringLiteral("First")}));
}

// The line "0001 Trailing" closes Beta, so both objects are imported while the catalogue is still
// being read. The part begun with the trailing lines has no coded record at the end and gives no
// third object.
TEST_F(SEP1Import, ACatalogueGivesOneObjectPerCodedGroupAndLeavesNoTemporaryFile)
{
    const QStringList before = TemporaryParts();
    const QString catalogue = Write(QStringLiteral("cat.txt"),
                                    Object("Alpha") + Object("Beta") + "0001 Trailing\r\n0001 lines\r\n");
    TQuarvoSEP1Import run(Database(), PrjID);
    EXPECT_EQ(run.Execute({catalogue}, QStringLiteral("DEMO"), true), 2);
    QStringList names = RegisterNames();
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(TemporaryParts(), before);

    // A damaged object inside the catalogue: the error, and still no part left.
    Texts.Set(2074, QStringLiteral("The SEP-file %s format is damaged."));
    // The first line is coded already, so "0002 next" closes a part of one line that the object
    // cannot read. The error is thrown while that part is on the disk, which tests its removal on
    // the way out.
    const QString damaged = Write(QStringLiteral("bad.txt"), "0001HY only coded\r\n0002 next\r\n");
    // Only the start is compared, since the message names the temporary part and its name changes
    // from run to run.
    EXPECT_TRUE(ErrorOf([&] {
                    run.Execute({damaged}, QStringLiteral("DEMO"), true);
                }).startsWith(QStringLiteral("The SEP-file ")));
    EXPECT_EQ(TemporaryParts(), before);
}

TEST_F(SEP1Import, MissingFilterAndUnreadableCatalogueAreNamed)
{
    Texts.Set(2246, QStringLiteral("There is no import filter for the object type %s."));
    Texts.Set(1686, QStringLiteral("Unable to open file %s."));
    TQuarvoSEP1Import run(Database(), PrjID);
    // The list is empty, so the error can come only from the filter lookup ahead of any file.
    EXPECT_EQ(ErrorOf([&] { run.Execute({}, QStringLiteral("WELL"), false); }),
              QStringLiteral("There is no import filter for the object type WELL."));
    const QString missing = Dir.filePath(QStringLiteral("none.txt"));
    EXPECT_EQ(ErrorOf([&] { run.Execute({missing}, QStringLiteral("DEMO"), true); }),
              QStringLiteral("Unable to open file %1.").arg(missing));
    EXPECT_TRUE(RegisterNames().isEmpty());
}

TEST_F(SEP1Import, TheWindowTakesTheObjectsNodeOfAProjectAndImportsTheChoice)
{
    // The database knows the types it holds objects of.
    OBJECT_PrepareLinkedObjectTypes(Database(), QStringLiteral("DEMO"), nullptr, 0, 0, 0, PrjID);
    OBJECT_PrepareLinkedObjectTypes(Database(), QStringLiteral("WELL"), nullptr, 0, 0, 0, PrjID);
    // The option is set in the fixture's definitions and in the database's own, and a set without
    // DEMO is passed over. WELL is left without it and must not be offered.
    for (TYClass_ObjectTypeDefinitions* types : {Types, ObjectTypeDefinitionsOf(Database())})
        if (TYClass_ObjectType* demo = types->FindObjectType(QStringLiteral("DEMO")))
            demo->SetItemOption(3, otob_SEP1Compatible, true);
    RegisterQuarvoObjectEditor();
    Project->TreeViewUI_ExpandNode(false);
    TYOMDB_Objects* objects = Project->GetLocationsNode();
    ASSERT_TRUE(objects);
    const QString file = Write(QStringLiteral("a.hy"), Object("Window"));
    Write(QStringLiteral("b.txt"), Object("Not SEP"));
    QStringList offered;
    bool enabledBefore = true;
    // Takes the place of the user: it gets the form when the method shows it, fills in the choice
    // and clicks. The cast to a reference throws if another form arrives.
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethImport_SEP1&>(Form);
        for (int i = 0; i < f.DescView->count(); ++i)
            offered << f.DescView->item(i)->data(Qt::UserRole).toString();
        f.DescView->setCurrentRow(0);
        // Read with a type selected but no file yet, so a type alone must not enable the button.
        enabledBefore = f.ButtonOK->isEnabled();
        // The folder mask takes a.hy and leaves out b.txt, which is why just "Window" is
        // registered at the end.
        GetFileList(Dir.path(), QLatin1String(TMethImport_SEP1::FolderMask), f.FList, false);
        f.AnDir = Dir.path();
        // With 2 the choice is a folder, shown by its path; the test below uses 3 for a catalogue.
        f.Choose = 2;
        f.ShowChoice();
        EXPECT_EQ(f.LBSelected->text(), Dir.path());
        f.ButtonOK->click();
        EXPECT_EQ(f.Choose, 0) << "the choice cleared for the next import";
        return 0;
    };
    Start(CWT_ImportSEP, objects);
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(offered, QStringList({QStringLiteral("DEMO")})) << "SEP1-compatible types that can be made";
    EXPECT_FALSE(enabledBefore) << "nothing chosen yet";
    EXPECT_EQ(RegisterNames(), QStringList({QStringLiteral("Window")}));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();

    // The database node is no objects node of a project.
    Shown = 0;
    // Shown was set back to 0, so it would count a window opened for this node.
    Start(CWT_ImportSEP, Geo);
    EXPECT_EQ(Shown, 0);
    UnregisterQuarvoObjectEditor();
}

// A failing import: its error reaches the program's error dialog instead
// of leaving the button's handler, no "completed" message, and the choice
// stays for another try.
TEST_F(SEP1Import, TheWindowHandsAnImportErrorToTheProgramAndKeepsTheChoice)
{
    Texts.Set(1686, QStringLiteral("Unable to open file %s."));
    OBJECT_PrepareLinkedObjectTypes(Database(), QStringLiteral("DEMO"), nullptr, 0, 0, 0, PrjID);
    for (TYClass_ObjectTypeDefinitions* types : {Types, ObjectTypeDefinitionsOf(Database())})
        if (TYClass_ObjectType* demo = types->FindObjectType(QStringLiteral("DEMO")))
            demo->SetItemOption(3, otob_SEP1Compatible, true);
    RegisterQuarvoObjectEditor();
    Project->TreeViewUI_ExpandNode(false);
    TYOMDB_Objects* objects = Project->GetLocationsNode();
    ASSERT_TRUE(objects);
    const QString missing = Dir.filePath(QStringLiteral("none.txt"));
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethImport_SEP1&>(Form);
        f.DescView->setCurrentRow(0);
        f.FList = {missing};
        f.Choose = 3;
        f.ShowChoice();
        EXPECT_EQ(f.LBSelected->text(), missing) << "a catalogue shows its name alone";
        EXPECT_TRUE(f.ButtonOK->isEnabled());
        // The click runs the import and returns normally although it fails; an exception leaving
        // the handler would end the test here.
        f.ButtonOK->click();
        EXPECT_EQ(f.Choose, 3);
        EXPECT_EQ(f.FList, QStringList{missing});
        return 0;
    };
    Start(CWT_ImportSEP, objects);
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Unable to open file %1.").arg(missing)});
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(RegisterNames().isEmpty());
    UnregisterQuarvoObjectEditor();
}

}  // namespace
