/*
 * Runs the import against a real test database and real files in a temporary folder. The fixture
 * creates the document tables and three objects, B1 to B3; a test writes files, runs the import
 * over the objects and compares the protocol, the counts and the documents read back. Expected
 * lines are built from the same resource texts the run uses, so the tests check the layout and
 * order of the lines, not their wording. Tables are dropped before and after each test, so no test
 * sees another's documents.
 */
#include "documents/model/TDocumentImportRun.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "documents/model/DocumentsTestSupport.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Not derived from std::exception, so only the catch-all in Run can take it.
struct TImportFault {};

// Holds the database, the store and the three objects, with helpers that write files, run the
// import and build the expected lines.
class DocumentImportRun : public DocumentsTest::DocumentsFixture {
protected:
    // Tables left by a test that broke off are dropped before the store creates them anew;
    // otherwise old documents would count as present.
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Db = DatabaseTest::OpenTestDatabase(QStringLiteral("Import"),
                                            DatabaseTest::SystemUnderTest().ConnectionString);
        DatabaseTest::DropExistingTables(*Db->YDODatabase(), Tables());
        Store = std::make_unique<TQuarvoDocumentStore>(*Db);
        Store->CheckOrCreateTables();
        Store->CheckDescriptionTable(QStringLiteral("TDESC"));
        for (const char* name : {"B1", "B2", "B3"}) {
            TDocImportTarget target;
            target.PRJID = QStringLiteral("PRJ001");
            // The running number is padded to two digits, so the first object gets
            // "PRJ0010001BHR000" and each object is an owner of its own.
            target.INVID =
                QStringLiteral("PRJ00100%1BHR000").arg(Targets.size() + 1, 2, 10, QLatin1Char('0'));
            target.DisplayName = QString::fromLatin1(name);
            // The key equals the display name, so "B1.jpg" is the plain-name match for B1.
            target.Key = target.DisplayName;
            Targets.append(target);
        }
    }
    // Both SetUp and TearDown drop what is listed here; a table the store newly creates has to be
    // added, or its rows live on into the next test.
    QStringList Tables() const
    {
        QStringList tables;
        for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_ADCSTRUC", "ADC_ADCALIAS", "ADC_TDESC"})
            tables << Db->YDODatabase()->YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
        return tables;
    }
    // The store refers to the database and goes first. The tables are dropped only when the
    // database is open and no transaction is pending, which also covers a SetUp that stopped
    // halfway.
    void TearDown() override
    {
        Store.reset();
        if (Db && Db->YDODatabase()->FIsOpen() && Db->YDODatabase()->TransactionDepth() == 0)
            DatabaseTest::DropExistingTables(*Db->YDODatabase(), Tables());
        Db.reset();
        DocumentsFixture::TearDown();
    }
    // Writing a name again replaces the content under the same path, so a list of files made
    // earlier then points to the new bytes.
    QString File(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }
    // Without further changes: jpg files stored with their data, named after the file, in the root
    // folder, with no rule and no size limit.
    TDocImportSettings Settings(quint32 Options = dio_SaveAsFile) const
    {
        TDocImportSettings settings;
        settings.FileType = QStringLiteral("jpg");
        settings.Options = Options;
        settings.Descriptor = QStringLiteral("TDESC");
        settings.DatabaseName = Db->DatabaseName();
        return settings;
    }
    // Each call uses a fresh run over all three objects and fails the test if the run ended with
    // an error; the counts are left in Last.
    QStringList Run(const TDocImportSettings& Settings, const QStringList& Files)
    {
        TDocumentImportRun run(*Store, Settings);
        run.Run(Targets, Files);
        EXPECT_FALSE(run.Error);
        Last = run.Counts;
        return run.Protocol();
    }
    // A new store and a new set are used, so the answer comes from the database and not from what
    // the run held in memory.
    QuarvoPtr<TYClass_DocumentsOfObject> Read(int Target)
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = Targets.at(Target).PRJID;
        set->INVID = Targets.at(Target).INVID;
        TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*set, nullptr, nullptr);
        return set;
    }
    static QString Summary(quint32 ID, int Count)
    {
        return GetResString(ID) + QStringLiteral(": ") + QString::number(Count);
    }
    // The layout of a successful import: the document name stands in parentheses directly after
    // the display name. A replacement adds one more text at the end.
    QString Success(int Target, const QString& Name) const
    {
        return Targets.at(Target).INVID + QStringLiteral(":--  ") + Targets.at(Target).DisplayName +
               QStringLiteral("(") + Name + QStringLiteral(")  ----") + GetResString(1043);
    }
    // The layout of lines without a document name, as TDocumentImportRun::Line writes them.
    QString ObjectLine(int Target, const QString& Message) const
    {
        return Targets.at(Target).INVID + QStringLiteral(":--  ") + Targets.at(Target).DisplayName +
               QStringLiteral("  ----") + Message;
    }

    QTemporaryDir Dir;
    QuarvoPtr<TYClass_Database> Db;
    std::unique_ptr<TQuarvoDocumentStore> Store;
    QList<TDocImportTarget> Targets;
    TDocImportCounts Last;
};

// B1.jpg and B2.jpg for the objects B1, B2 and B3: twice, then with
// "Overwrite".
TEST_F(DocumentImportRun, PlainNamesImportThenReportPresentThenReplace)
{
    // "b2.JPG" matches B2 because case is ignored, yet the document takes the file's own spelling,
    // "b2".
    const QStringList files = {File(QStringLiteral("B1.jpg"), "one"), File(QStringLiteral("b2.JPG"), "two")};
    EXPECT_EQ(Run(Settings(), files),
              (QStringList{Summary(8337, 2), QString(), Success(0, QStringLiteral("B1")),
                           Success(1, QStringLiteral("b2")),
                           ObjectLine(2, GetResStringFmt(2956, {QStringLiteral("B3")}))}));
    ASSERT_EQ(Read(0)->DocumentCount(), 1);
    const qint32 firstID = Read(0)->Document(0)->ADC_ID();

    // Without the overwrite option nothing is imported, so the summary has only the "present"
    // count.
    EXPECT_EQ(Run(Settings(), files),
              (QStringList{Summary(8339, 2), QString(),
                           ObjectLine(0, GetResStringFmt(3539, {QStringLiteral("B1")})),
                           ObjectLine(1, GetResStringFmt(3539, {QStringLiteral("b2")})),
                           ObjectLine(2, GetResStringFmt(2956, {QStringLiteral("B3")}))}));

    // Same path, new content: the list in files stays valid for the third run.
    File(QStringLiteral("B1.jpg"), "one, newer");
    const QStringList protocol = Run(Settings(dio_SaveAsFile | dio_Overwrite), files);
    // A replacement counts as imported as well, hence 2 and 2 for two files.
    EXPECT_EQ(protocol.mid(0, 3), (QStringList{Summary(8337, 2), Summary(8338, 2), QString()}));
    EXPECT_EQ(protocol.at(3), Success(0, QStringLiteral("B1")) + QLatin1Char(' ') + GetResString(8326));
    EXPECT_EQ(Last.Replaced, 2);
    auto b1 = Read(0);
    ASSERT_EQ(b1->DocumentCount(), 1);
    // A replacement is a new document with the old one deleted, so the ID has to differ while the
    // count stays 1.
    EXPECT_NE(b1->Document(0)->ADC_ID(), firstID);
    TQuarvoDocumentStore(*Db).ReadDocumentData(*b1->Document(0), true);
    EXPECT_EQ(b1->Document(0)->ADC_DATA()->Bytes(), QByteArray("one, newer"));
    EXPECT_EQ(Read(2)->DocumentCount(), 0);
}

// A same-name document of another type is no match for "exists" nor for
// the replacement: the import adds beside it and counts no replacement.
TEST_F(DocumentImportRun, ExistsAndReplaceLookByNameAndType)
{
    const QStringList files = {File(QStringLiteral("B1.jpg"), "jpg")};
    TDocImportSettings png = Settings(dio_SaveAsFile);
    // The type decides both which file is looked for ("B1.png") and the type of the stored
    // document.
    png.FileType = QStringLiteral("png");
    Run(png, {File(QStringLiteral("B1.png"), "png")});
    const QStringList protocol = Run(Settings(dio_SaveAsFile | dio_Overwrite), files);
    EXPECT_EQ(protocol.first(), Summary(8337, 1));
    EXPECT_EQ(Last.Replaced, 0);
    EXPECT_EQ(Read(0)->DocumentCount(), 2);
}

// Both matching files belong to B1, since the object name is compared without case, and each range
// goes into the document's name: "B1_0.00-1.00.jpg" gives "Document_0.00_1.00". "other.jpg" fits
// no object and leaves no line.
TEST_F(DocumentImportRun, DepthRuleNamesDocumentsWithTheirRanges)
{
    auto rules = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    auto* rule = rules->AddClassToCollection<TYClass_DocumentImportRegExStandard>();
    SetStandardExampleRule(*rule);
    TDocImportSettings settings = Settings(dio_SaveAsFile | dio_MultipleFiles | dio_Depth);
    settings.Rule = rule;
    settings.DocumentName = QStringLiteral("Document");
    settings.FolderPath = QStringLiteral("Photos\\Core");
    TDocumentImportRun run(*Store, settings);
    run.Run(Targets, {File(QStringLiteral("B1_0.00-1.00.jpg"), "a"),
                      File(QStringLiteral("b1_1.00-2.50.jpg"), "b"), File(QStringLiteral("other.jpg"), "c")});
    ASSERT_FALSE(run.Error);
    EXPECT_EQ(run.Counts.Imported, 2);
    auto b1 = Read(0);
    ASSERT_EQ(b1->DocumentCount(), 2);
    QStringList names;
    for (int i = 0; i < b1->DocumentCount(); ++i) {
        names << b1->Document(i)->ADC_NAME();
        // The entered "Photos\Core" ends up below the root node "Documents".
        EXPECT_EQ(b1->GetFullDocumentPath(b1->Document(i)->ADC_ID()),
                  QStringLiteral("\\\\Documents\\Photos\\Core\\"));
    }
    // Sorted, so that the test does not depend on the order in which the documents are read.
    names.sort();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Document_0.00_1.00"), QStringLiteral("Document_1.00_2.50")}));
    // B2 and B3 have no result of the rule.
    EXPECT_EQ(run.Lines.mid(2), (QStringList{ObjectLine(1, GetResStringFmt(2956, {QStringLiteral("B2")})),
                                             ObjectLine(2, GetResStringFmt(2956, {QStringLiteral("B3")}))}));
}

// A rule that matched no file at all: the plain file name is looked up and
// a file found so is imported under its plain name; once the rule matched
// any file, an object without results has none (no fallback for it).
TEST_F(DocumentImportRun, RuleWithoutAnyMatchFallsBackToThePlainName)
{
    auto rule = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandard>();
    SetStandardExampleRule(*rule);
    TDocImportSettings settings = Settings(dio_SaveAsFile | dio_MultipleFiles);
    settings.Rule = rule.get();
    settings.DocumentName = QStringLiteral("Document");
    TDocumentImportRun plain(*Store, settings);
    // "B1.jpg" has no depth part, so the rule yields nothing and the entered name is used
    // unextended: "Document".
    plain.Run(Targets, {File(QStringLiteral("B1.jpg"), "a")});
    ASSERT_FALSE(plain.Error);
    EXPECT_EQ(plain.Counts.Imported, 1);
    EXPECT_EQ(plain.Lines.first(), Success(0, QStringLiteral("Document")));

    TDocumentImportRun mixed(*Store, settings);
    // "B2.jpg" would be found by its plain name, but the match for B1 has switched that look-up
    // off for the whole run.
    mixed.Run(Targets, {File(QStringLiteral("B2.jpg"), "b"), File(QStringLiteral("B1_0.00-1.00.jpg"), "c")});
    ASSERT_FALSE(mixed.Error);
    EXPECT_EQ(mixed.Counts.Imported, 1);
    EXPECT_EQ(mixed.Lines.at(1), ObjectLine(1, GetResStringFmt(2956, {QStringLiteral("B2")})));
}

// The depths reach the new items read as numbers with either separator.
TEST_F(DocumentImportRun, DepthInfoFollowsTheResult)
{
    auto rule = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandard>();
    // From "B1_1,50-2.25" the groups take "B1", "1,50" and "2.25": one comma and one point in the
    // same name.
    rule->SetRegEx(QStringLiteral(R"(^(?<ObjectName>[^_]+)_(?<DepthFrom>[\d.,]+)-(?<DepthTo>[\d.,]+)$)"));
    TDocImportSettings settings = Settings(dio_SaveAsFile | dio_MultipleFiles | dio_Depth);
    settings.Rule = rule.get();
    TDocumentImportRun run(*Store, settings);
    QList<QPair<double, double>> depths;
    // Reads the depths from the set the run itself worked on, after the store call has put the new
    // item into it.
    run.AfterObject = [&](const TDocImportTarget&, TYClass_DocumentsOfObject& Set) {
        for (int i = 0; i < Set.DocumentCount(); ++i)
            if (const TADC_DepthInfo* info = Set.Document(i)->ADC_DepthInfo.get())
                depths.append({info->DepthTop, info->DepthBottom});
    };
    run.Run(Targets.mid(0, 1), {File(QStringLiteral("B1_1,50-2.25.jpg"), "a")});
    ASSERT_FALSE(run.Error);
    ASSERT_EQ(run.Counts.Imported, 1);
    // 1.5 and 2.25 are exact in binary, so a plain comparison of doubles holds.
    EXPECT_EQ(depths, (QList<QPair<double, double>>{{1.5, 2.25}}));
}

// Oversized files, files gone since the listing, links and a catastrophic
// rule: each a line, the run goes on.
TEST_F(DocumentImportRun, PerFileProblemsAreLinesAndTheRunGoesOn)
{
    // Only the path matters here: the next line writes "small" over the file and imports it, then
    // the 3 MiB content comes back as the candidate for a replacement.
    const QString big = File(QStringLiteral("B1.jpg"), QByteArray(3 * 1024 * 1024, 'x'));
    Run(Settings(), {File(QStringLiteral("B1.jpg"), "small")});
    File(QStringLiteral("B1.jpg"), QByteArray(3 * 1024 * 1024, 'x'));
    const QString gone = File(QStringLiteral("B2.jpg"), "gone");
    // The path stays in the list although the file is gone, so B2 is matched by name and fails
    // only at the check on disk.
    QFile::remove(gone);
    TDocImportSettings settings = Settings(dio_SaveAsFile | dio_Overwrite);
    // 2 MiB, below the 3 MiB of the file.
    settings.MaxSizeBytes = 2048 * 1024;
    const QStringList protocol = Run(settings, {big, gone});
    // Nothing was imported, replaced or present, so the size count is the first line.
    EXPECT_EQ(protocol.first(), Summary(8340, 1));
    EXPECT_TRUE(protocol.contains(ObjectLine(0, GetResStringFmt(8329, {FormatByteSize(2048 * 1024)}))));
    EXPECT_EQ(protocol.filter(QStringLiteral("B2.jpg")).size(), 1);
    auto b1 = Read(0);
    ASSERT_EQ(b1->DocumentCount(), 1);
    // The 5 bytes of "small": the size check returns before the replacement, so the old document
    // survives.
    EXPECT_EQ(b1->Document(0)->ADC_SIZE(), 5);

    // A rule that hits PCRE2's match limit is a rule line, not a miss.
    auto rule = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandard>();
    rule->SetDIRSType(dirs_standard);
    // The nested repeat can split 30 letters "a" in 2^29 ways, and since "x" is no digit the match
    // fails for each, so the matcher gives up at its limit.
    rule->SetRegEx(QStringLiteral(R"(^(?<ObjectName>(a+)+)_(?<Suffix>\d+)$)"));
    TDocImportSettings byRule = Settings(dio_SaveAsFile | dio_MultipleFiles);
    byRule.Rule = rule.get();
    const QString catastrophic = File(QString(30, QLatin1Char('a')) + QStringLiteral("_x.jpg"), "a");
    TDocumentImportRun run(*Store, byRule);
    run.Run(Targets, {catastrophic});
    ASSERT_FALSE(run.Error);
    ASSERT_FALSE(run.Lines.isEmpty());
    // Rule errors are written before any object is handled, so this line comes first and names the
    // file.
    EXPECT_TRUE(run.Lines.first().contains(catastrophic)) << run.Lines.first().toStdString();
}

// A link stores the path in the form LinkPath gives and no data.
TEST_F(DocumentImportRun, LinksStoreThePathAndAnErrorEndsTheRunWithItsProtocol)
{
    // No option bits: the file is linked, not stored.
    TDocImportSettings settings = Settings(0);
    TDocumentImportRun run(*Store, settings);
    run.LinkPath = [](const QString& File) { return QStringLiteral("$P$\\") + QFileInfo(File).fileName(); };
    int asked = 0;
    run.Progress = [&](int Index, int) {
        ++asked;
        // True for B1 and B2, false for B3, so Progress is asked three times and B3 is left out
        // although its file is in the list.
        return Index < 2;
    };
    run.Run(Targets, {File(QStringLiteral("B1.jpg"), "a"), File(QStringLiteral("B3.jpg"), "c")});
    ASSERT_FALSE(run.Error);
    EXPECT_TRUE(run.Cancelled);
    EXPECT_EQ(asked, 3);
    auto b1 = Read(0);
    ASSERT_EQ(b1->DocumentCount(), 1);
    EXPECT_EQ(b1->Document(0)->ADC_FILE(), QStringLiteral("$P$\\B1.jpg"));
    // Size and data are set only for stored files.
    EXPECT_EQ(b1->Document(0)->ADC_SIZE(), 0);
    EXPECT_EQ(Read(2)->DocumentCount(), 0);

    // A store failure ends the run; the lines before it stay.
    TDocumentImportRun failing(*Store, Settings());
    // Throws from inside the store call, at the step named "tree".
    Store->StepHook = [](const QString& Step) {
        if (Step == QLatin1String("tree")) throw TImportFault();
    };
    failing.Run(Targets, {File(QStringLiteral("B2.jpg"), "b"), File(QStringLiteral("B3.jpg"), "c")});
    // Taken off again so that later use of this store does not throw.
    Store->StepHook = nullptr;
    EXPECT_TRUE(failing.Error);
    EXPECT_EQ(failing.Lines.size(), 1);  // B1: no file; B2 failed and ended the run
    EXPECT_EQ(failing.Lines.first(), ObjectLine(0, GetResStringFmt(2956, {QStringLiteral("B1")})));
    // The failed call left no document behind for B2.
    EXPECT_EQ(Read(1)->DocumentCount(), 0);
}

}  // namespace
