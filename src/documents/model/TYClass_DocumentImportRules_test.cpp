/*
 * Runs file names through import rules and checks the object names, depths, suffixes and rule
 * errors that come out, then takes the rule list through validity, sorting, streams, the
 * configuration file and the download. Each test starts with an empty rule list, an empty result
 * list and a temporary folder of its own; rules go into the list, ProcessExpression fills the
 * results, and the assertions read them back. One result list serves several runs within a test
 * because each run clears it first. The tests of bad files and downloads put known content in
 * place, feed the bad input and check that the content is still there.
 */
#include "documents/model/TYClass_DocumentImportRules.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValidInfo.h"
#include "documents/model/DocumentsTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/download/DownloadTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using DocumentsTest::DocumentsFixture;

// The raw rule pointers that AddRule and StandardRule return stay in the collection of Rules, so
// they are good only as long as that list keeps them.
class ImportRules : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        Rules = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
        Depths = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(Dir.isValid());
    }
    TYClass_DocumentImportRegExStandard* AddRule(const QString& Name, const QString& RegEx, TDIRSType Type,
                                                 bool Default = false)
    {
        auto* rule = Rules->AddClassToCollection<TYClass_DocumentImportRegExStandard>();
        rule->SetName(Name);
        rule->SetRegEx(RegEx);
        rule->SetDIRSType(Type);
        rule->SetIsDefault(Default);
        return rule;
    }
    // Adds a blank depth rule and lets SetStandardExampleRule fill it, so the tests use the same
    // pattern and example as the program's standard rule.
    TYClass_DocumentImportRegExStandard* StandardRule()
    {
        auto* rule = AddRule(QString(), QString(), dirs_Depth);
        SetStandardExampleRule(*rule);
        return rule;
    }
    // The file closes when the function returns, so the bytes are on disk before a caller opens
    // the path. EXPECT is used because the ASSERT macros need a function returning void.
    QString WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }
    // Turns a raised error into its number, with 0 for no error. Exceptions of types other than
    // EQuarvoError pass through and fail the test.
    static qint32 ErrorOf(const std::function<void()>& Action)
    {
        try {
            Action();
        } catch (const EQuarvoError& e) {
            return e.GDError();
        }
        return 0;
    }

    QuarvoPtr<TYClass_DocumentImportRegExStandards> Rules;
    QuarvoPtr<TYClass_DocImportDepths> Depths;
    // Deletes the folder with all files the test wrote when the fixture goes.
    QTemporaryDir Dir;
};

// Each file name with the standard rule: the object name (empty for no
// result) and the two depths.
TEST_F(ImportRules, StandardRuleTakesObjectAndDepthsFromTheCompleteBaseName)
{
    struct Case {
        QString File;
        QString Object;
        QString From;
        QString To;
    };
    // Both kinds of path must be cut down to the file name, the backslash form on every platform:
    // an object name of "BH 12" without the folder shows it. "BH12" has no underscore and no
    // depths and therefore doesn't match.
    const Case cases[] = {
        {QStringLiteral("D:\\Photos\\BH 12_10.50-12.00.jpg"), QStringLiteral("BH 12"),
         QStringLiteral("10.50"), QStringLiteral("12.00")},
        {QStringLiteral("/data/photos/BH 12_10.50-12.00.jpg"), QStringLiteral("BH 12"),
         QStringLiteral("10.50"), QStringLiteral("12.00")},
        {QStringLiteral("D:\\Photos\\BH12.jpg"), QString(), QString(), QString()},
        // A file name without extension loses its last ".00" as one.
        {QStringLiteral("Bohrung 1_00.00-2.00"), QStringLiteral("Bohrung 1"), QStringLiteral("00.00"),
         QStringLiteral("2")},
        // The last extension only goes: "BH 1_1.0-2" is the subject.
        {QStringLiteral("BH 1_1.0-2.jpg"), QStringLiteral("BH 1"), QStringLiteral("1.0"),
         QStringLiteral("2")},
    };
    TYClass_DocumentImportRegExStandard* rule = StandardRule();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        Depths->ProcessExpression({c.File}, rule);
        EXPECT_TRUE(Depths->RuleErrors.isEmpty());
        // A plain miss leaves neither a result nor a rule error; the error list was checked just
        // above.
        if (c.Object.isEmpty()) {
            EXPECT_EQ(Depths->Count(), 0);
            continue;
        }
        ASSERT_EQ(Depths->Count(), 1);
        const TYClass_DocImportDepth* result = Depths->Result(0);
        EXPECT_EQ(result->FileName(), c.File);
        EXPECT_EQ(result->ObjectName(), c.Object);
        // The keys are upper-case whatever the pattern's spelling, and their order matters because
        // GetDocumentName appends the values in it.
        EXPECT_EQ(result->ParameterKeys(),
                  (QStringList{QStringLiteral("DEPTHFROM"), QStringLiteral("DEPTHTO")}));
        EXPECT_EQ(result->Param(QStringLiteral("DEPTHFROM")), c.From);
        EXPECT_EQ(result->Param(QStringLiteral("DEPTHTO")), c.To);
    }
    // The rule's example is the subject as written.
    Depths->ProcessExpression({rule->Example()}, rule, true);
    ASSERT_EQ(Depths->Count(), 1);
    // As a whole name the example keeps "2.00", whereas the same text taken as a file name in the
    // table above gives "2".
    EXPECT_EQ(Depths->Result(0)->Param(QStringLiteral("DEPTHTO")), QStringLiteral("2.00"));
    EXPECT_EQ(Depths->Result(0)->GetDocumentName(QStringLiteral("Core")), QStringLiteral("Core_00.00_2.00"));
}

// The pattern keeps the case it was written in: an upper-case escape keeps
// its meaning and the groups are found whatever case they were named in.
TEST_F(ImportRules, PatternIsCompiledAsWrittenAndGroupsAreFoundWithoutCase)
{
    // The second file name guards the escape: were the pattern lower-cased, \D would turn into \d,
    // "12" would match as "1" and "2", and "Photo12" would not match at all.
    auto* rule = AddRule(QStringLiteral("photo"), QStringLiteral(R"(^(?<ObjectName>\D+)(?<Suffix>\d+)$)"),
                         dirs_standard);
    Depths->ProcessExpression({QStringLiteral("/p/Photo12.png"), QStringLiteral("/p/12.png")}, rule);
    ASSERT_EQ(Depths->Count(), 1);
    EXPECT_EQ(Depths->Result(0)->ObjectName(), QStringLiteral("Photo"));
    EXPECT_EQ(Depths->Result(0)->Param(QStringLiteral("SUFFIX")), QStringLiteral("12"));
    EXPECT_EQ(Depths->Result(0)->GetDocumentName(QStringLiteral("Pic")), QStringLiteral("Pic_12"));

    // Lower-case classes meet an upper-case name here. Matching ignores case, but the captured
    // text keeps the case of the file name, hence "ABC" and "X1" below.
    rule->SetRegEx(QStringLiteral(R"((?<objectname>[a-z]+)-(?<SUFFIX>x\d))"));
    Depths->ProcessExpression({QStringLiteral("ABC-X1")}, rule);
    ASSERT_EQ(Depths->Count(), 1);
    EXPECT_EQ(Depths->Result(0)->ObjectName(), QStringLiteral("ABC"));
    EXPECT_EQ(Depths->Result(0)->Param(QStringLiteral("SUFFIX")), QStringLiteral("X1"));

    // A required group the pattern lacks gives an empty text.
    rule->SetRegEx(QStringLiteral(R"(^(?<ObjectName>[A-Z]+)\d$)"));
    Depths->ProcessExpression({QStringLiteral("AB7")}, rule);
    // The missing group doesn't cost the match: the result is there, with its SUFFIX empty.
    ASSERT_EQ(Depths->Count(), 1);
    EXPECT_EQ(Depths->Result(0)->Param(QStringLiteral("SUFFIX")), QString());
}

TEST_F(ImportRules, MatchLimitAndBadPatternAreRuleErrorsNotMisses)
{
    // The nested quantifier (a+)+ can divide a run of n letters in 2^(n-1) ways, and a subject
    // that fails after the run makes the engine try them one after another.
    auto* rule = AddRule(QStringLiteral("bad"), QStringLiteral(R"(^(?<ObjectName>(a+)+)_(?<Suffix>\d+)$)"),
                         dirs_standard);
    // Thirty letters give 2^29 divisions, and the "x" where a digit is needed makes each of them
    // fail, which drives PCRE2 to its match limit.
    const QString catastrophic = QString(30, QLatin1Char('a')) + QStringLiteral("_x.jpg");
    Depths->ProcessExpression({catastrophic, QStringLiteral("aa_1.jpg")}, rule);
    ASSERT_EQ(Depths->RuleErrors.size(), 1);
    EXPECT_EQ(Depths->RuleErrors.at(0).FileName, catastrophic);
    // Giving up on one file doesn't end the run: "aa_1.jpg" comes after it in the list and still
    // gives its result.
    ASSERT_EQ(Depths->Count(), 1);
    EXPECT_EQ(Depths->Result(0)->ObjectName(), QStringLiteral("aa"));

    // The character class is never closed, so the pattern doesn't compile.
    rule->SetRegEx(QStringLiteral("(?<ObjectName>[a-"));
    EXPECT_FALSE(rule->PatternError().isEmpty());
    Depths->ProcessExpression({QStringLiteral("a.jpg")}, rule);
    // The result and the error of the previous run are gone; the one error counted below belongs
    // to this pattern.
    EXPECT_EQ(Depths->Count(), 0);
    ASSERT_EQ(Depths->RuleErrors.size(), 1);
    EXPECT_EQ(Depths->RuleErrors.at(0).Message, rule->PatternError());

    // A run without a rule still clears the list, so the compile error of the run before must not
    // remain.
    Depths->ProcessExpression({QStringLiteral("a.jpg")}, nullptr);
    EXPECT_EQ(Depths->Count(), 0);
    EXPECT_TRUE(Depths->RuleErrors.isEmpty());
}

TEST_F(ImportRules, ResultsByObjectNameIgnoreCase)
{
    TYClass_DocumentImportRegExStandard* rule = StandardRule();
    // The first and third names differ only in the case of the object, with another object between
    // them.
    Depths->ProcessExpression({QStringLiteral("/p/B1_0.00-1.00.jpg"), QStringLiteral("/p/B2_0.00-1.00.jpg"),
                               QStringLiteral("/p/b1_1.00-2.50.jpg")},
                              rule);
    ASSERT_EQ(Depths->Count(), 3);
    auto found = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
    Depths->GetCollectionByObjectName(QStringLiteral("b1"), *found);
    ASSERT_EQ(found->Count(), 2);
    // The copies come in the order of the results, so index 1 is the third file, "b1" with 1.00 to
    // 2.50.
    EXPECT_EQ(found->Result(1)->Param(QStringLiteral("DEPTHTO")), QStringLiteral("2.50"));
    // Copies carry their parameters.
    EXPECT_EQ(found->Result(1)->GetDocumentName(QStringLiteral("Document")),
              QStringLiteral("Document_1.00_2.50"));
    const auto byName = Depths->ResultsByObjectName();
    // The hash itself compares keys exactly, so a lookup has to go through DocImportObjectKey; a
    // plain "B1" would miss the folded key.
    EXPECT_EQ(byName.value(DocImportObjectKey(QStringLiteral("B1"))).size(), 2);
    EXPECT_EQ(byName.value(DocImportObjectKey(QStringLiteral("b2"))).size(), 1);
    double value = 0;
    EXPECT_TRUE(found->Result(1)->DepthValue(QStringLiteral("DEPTHTO"), value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    // The decimal comma is read like the point, so "2,75" gives 2.75.
    found->Result(1)->SetParam(QStringLiteral("DEPTHTO"), QStringLiteral("2,75"));
    EXPECT_TRUE(found->Result(1)->DepthValue(QStringLiteral("DEPTHTO"), value));
    EXPECT_DOUBLE_EQ(value, 2.75);
    // An empty value counts as no number, and the caller learns it from the return value.
    found->Result(1)->SetParam(QStringLiteral("DEPTHTO"), QString());
    EXPECT_FALSE(found->Result(1)->DepthValue(QStringLiteral("DEPTHTO"), value));
}

TEST_F(ImportRules, ValidityLooksForTheGroupWordsOfTheType)
{
    struct Case {
        TDIRSType Type;
        QString RegEx;
        qint32 Error;  // 0: valid
    };
    // The words are looked for without regard to case. A depth rule needs both depth words, so
    // DepthTo alone gives 5567; a depth word doesn't replace Suffix in a general rule, and an
    // empty pattern fails the same way with 8733.
    const Case cases[] = {
        {dirs_Depth, QStringLiteral(R"(^(?<ObjectName>[^_]+)_(?<DepthFrom>\d+)-(?<DepthTo>\d+)$)"), 0},
        // Plain text: a word in a comment counts.
        {dirs_Depth, QStringLiteral(R"((?<objectname>.+)_(?<DEPTHTO>\d+)(?#DepthFrom))"), 0},
        {dirs_Depth, QStringLiteral(R"((?<ObjectName>.+)_(?<DepthTo>\d+))"), 5567},
        {dirs_standard, QStringLiteral(R"((?<ObjectName>.+)_(?<Suffix>\d+))"), 0},
        {dirs_standard, QStringLiteral(R"((?<ObjectName>.+)_(?<DepthFrom>\d+))"), 8733},
        {dirs_standard, QString(), 8733},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.RegEx.toStdString());
        // The rules pile up in one list under the same name "r", and the valid rows show that a
        // duplicate name doesn't make a rule invalid.
        auto* rule = AddRule(QStringLiteral("r"), c.RegEx, c.Type);
        TTY_ValidInfo info;
        EXPECT_EQ(rule->ClassIsValid(rule, info), c.Error == 0);
        if (c.Error) {
            EXPECT_EQ(info.ErrorNumber, c.Error);
            // The message is the resource text with the number of the error, so the two must stay
            // paired.
            EXPECT_EQ(info.ErrorMessage, GetResString(quint32(c.Error)));
        }
    }
}

TEST_F(ImportRules, NamesDefaultAndSorting)
{
    auto* unnamed = AddRule(QString(), QString(), dirs_Depth);
    EXPECT_EQ(unnamed->GetUserClassName(), QStringLiteral("Import format"));
    auto* b = AddRule(QStringLiteral("b rule"), QString(), dirs_Depth, true);
    auto* a = AddRule(QStringLiteral("A rule"), QString(), dirs_standard);
    EXPECT_EQ(Rules->DefaultRule(), b);
    // The flag has to go from b before a gets it: DefaultRule returns the first flagged rule, and
    // b stands before a in the list at this point.
    Rules->RemoveDefault();
    a->SetIsDefault(true);
    EXPECT_FALSE(b->IsDefault());
    EXPECT_EQ(Rules->DefaultRule(), a);
    EXPECT_EQ(Rules->FindRule(QStringLiteral("B RULE")), b);
    TTY_ValidInfo info;
    // The validity check reorders the list as a side effect: unnamed, b, a becomes unnamed, a, b,
    // with the empty name first. Indexes taken earlier no longer fit, while the rule pointers
    // still do.
    EXPECT_TRUE(Rules->ClassIsValid(Rules.get(), info));
    ASSERT_EQ(Rules->Count(), 3);
    EXPECT_EQ(Rules->Rule(0), unnamed);
    EXPECT_EQ(Rules->Rule(1), a);
    EXPECT_EQ(Rules->Rule(2), b);
}

TEST_F(ImportRules, ConfigFileLoadsByTypeOnceUnlessForced)
{
    AddRule(QStringLiteral("depth"), QStringLiteral("d"), dirs_Depth, true);
    AddRule(QStringLiteral("general"), QStringLiteral("g"), dirs_standard);
    const QString path = Dir.filePath(QString::fromLatin1(DocumentImportRuleFileName));
    Rules->SaveConfigFile(path);

    auto loaded = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    // A missing file is no error, even when the load is forced. The flag stays false, so the next
    // unforced load still reads its file.
    loaded->LoadConfigFile(Dir.filePath(QStringLiteral("missing.cfg")), 0, true);
    EXPECT_FALSE(loaded->FLoadedFromFile);
    // dirs_standard has ordinal 1, so the set is 1 << 1 = 2 and the depth rule, with bit value 1,
    // is dropped.
    loaded->LoadConfigFile(path, DIRSTypeSet(dirs_standard), false);
    EXPECT_TRUE(loaded->FLoadedFromFile);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Rule(0)->Name(), QStringLiteral("general"));
    // Already loaded: a second plain load does nothing, a forced one reloads.
    loaded->LoadConfigFile(path, 0, false);
    EXPECT_EQ(loaded->Count(), 1);
    // Only the forced load applies the new set; 0 is the empty set and brings back both rules in
    // the order they were saved.
    loaded->LoadConfigFile(path, 0, true);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_TRUE(loaded->Rule(0)->IsDefault());
    EXPECT_EQ(loaded->Rule(1)->DIRSType(), dirs_standard);
}

// The stream with and without header; the header-less form is written
// again without one, once.
TEST_F(ImportRules, StreamWithoutHeaderIsReadAndWrittenBackSo)
{
    AddRule(QStringLiteral("r"), QStringLiteral("x"), dirs_standard);
    TQuarvoStream withHeader;
    Rules->SaveQuarvoClassToStream(withHeader);
    // Set by hand, the flag puts the list in the state it has after reading a header-less stream.
    Rules->FWithOutStreamVersion = true;
    TQuarvoStream bare;
    Rules->SaveQuarvoClassToStream(bare);
    // Writing has used up the flag, although saving looks like a call that leaves the list alone.
    EXPECT_FALSE(Rules->FWithOutStreamVersion);
    EXPECT_LT(bare.Size(), withHeader.Size());
    // Without a header the stream starts directly with the object marker.
    EXPECT_EQ(quint8(bare.Bytes().at(0)), quint8(ptObject));

    auto loaded = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    bare.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(bare);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_TRUE(loaded->FWithOutStreamVersion);
    TQuarvoStream again;
    loaded->SaveQuarvoClassToStream(again);
    // The first save after the header-less load repeats its bytes exactly; the second one, below,
    // has the header again.
    EXPECT_EQ(again.Bytes(), bare.Bytes());
    TQuarvoStream third;
    loaded->SaveQuarvoClassToStream(third);
    EXPECT_EQ(third.Bytes(), withHeader.Bytes());

    withHeader.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(withHeader);
    EXPECT_FALSE(loaded->FWithOutStreamVersion);
}

// Files that are no rule stream, newer or cut short load nothing and leave
// the rules as they were.
TEST_F(ImportRules, BadRuleFilesLoadNothing)
{
    AddRule(QStringLiteral("r"), QStringLiteral("x"), dirs_standard);
    TQuarvoStream good;
    Rules->SaveQuarvoClassToStream(good);
    QByteArray newer = good.Bytes();
    // Old class ID (2 bytes), length (2 bytes), identifier, then Hi, Lo.
    const int hiAt = 4 + int(QByteArrayLiteral("Quarvo-DocumentImportRegExStandards").size());
    // Raises the version above the 1.0 that the list writes while the identifier stays right, so
    // the load is refused for the version and not for the name.
    newer[hiAt] = 2;
    struct Case {
        const char* Name;
        QByteArray Bytes;
        qint32 Error;
    };
    // The truncated row loses its last five bytes, so the header is intact and the failure comes
    // while the rules are read. The bare one begins with the object marker, as a header-less
    // stream does, and ends three bytes later.
    const Case cases[] = {
        {"html", QByteArrayLiteral("<html><body>Not found</body></html>"), 1686},
        {"newer", newer, 1627},
        {"truncated", good.Bytes().left(good.Size() - 5), 1686},
        {"bare truncated", QByteArray(1, char(ptObject)) + QByteArray(3, '\0'), 1686},
        {"empty", QByteArray(), 1686},
    };
    auto target = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    // One target goes through all rows, so a load that leaves half-read rules behind shows up at
    // once.
    target->AddClassToCollection<TYClass_DocumentImportRegExStandard>()->SetName(QStringLiteral("kept"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = WriteFile(QString::fromLatin1(c.Name) + QStringLiteral(".cfg"), c.Bytes);
        const qint32 error = ErrorOf([&] { target->LoadConfigFile(path, 0, true); });
        EXPECT_NE(error, 0);
        if (c.Error == 1627) EXPECT_EQ(error, 1627);
        ASSERT_EQ(target->Count(), 1);
        EXPECT_EQ(target->Rule(0)->Name(), QStringLiteral("kept"));
        // A failed load doesn't count as loaded, so a later unforced one tries again.
        EXPECT_FALSE(target->FLoadedFromFile);
    }
}

// The rule file from the update server replaces the local one only when it
// reads as rules.
TEST_F(ImportRules, DownloadKeepsTheFileUnlessABodyReadsAsRules)
{
    // The transfer runs an event loop; the proxy settings come from a store
    // of the test's own.
    std::unique_ptr<QCoreApplication> app;
    // Qt allows one application object per process, so one is made only when there is none. It
    // keeps a reference to argc and uses argv, which is why these are static. Declared first, it
    // is destroyed last, after the server and the settings store.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "quarvo_documents_test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTemporaryDir settings;
    ConfigTest::ScopedSettingsStore store{settings.path()};
    AddRule(QStringLiteral("served"), QStringLiteral("x"), dirs_standard);
    TQuarvoStream served;
    Rules->SaveQuarvoClassToStream(served);
    const QByteArray good = served.Bytes();
    QByteArray body;
    int status = 200;
    // The handler captures status and body by reference: assigning them before a download sets the
    // answer, and both must outlive the server.
    HTTPTest::LoopbackHTTPServer server([&](const HTTPTest::Request&, QTcpSocket& Socket) {
        HTTPTest::Respond(Socket, status, status == 200 ? "OK" : "Not Found", body);
    });
    // The address ends in a slash, yet the request seen below has the path with a single one. Its
    // http scheme is kept; only an address without a scheme gets https, as the next check shows.
    const QString server_ = QStringLiteral("http://127.0.0.1:%1/").arg(server.Port());
    EXPECT_EQ(DocumentImportRuleURL(QStringLiteral("updates.example")),
              QStringLiteral("https://updates.example/quarvo/CoreRegEx.cfg"));
    const QString target = WriteFile(QStringLiteral("CoreRegEx.cfg"), QByteArrayLiteral("old"));
    struct Case {
        const char* Name;
        QByteArray Body;
        int Status;
    };
    // A body that starts with a complete rule list is still refused when two bytes follow it, so
    // the list must use up the whole body.
    const Case bad[] = {
        {"truncated", good.left(good.size() - 4), 200},
        {"html", QByteArrayLiteral("<!DOCTYPE html><html><body>Update</body></html>"), 200},
        {"not found", QByteArrayLiteral("missing"), 404},
        {"trailing bytes", good + QByteArrayLiteral("xx"), 200},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.Name);
        body = c.Body;
        status = c.Status;
        QString error;
        EXPECT_FALSE(DownloadDocumentImportRules(server_, target, error));
        EXPECT_FALSE(error.isEmpty());
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArrayLiteral("old"));
    }
    body = good;
    status = 200;
    QString error;
    ASSERT_TRUE(DownloadDocumentImportRules(server_, target, error)) << error.toStdString();
    EXPECT_EQ(server.Requests().last().Target, QByteArrayLiteral("/quarvo/CoreRegEx.cfg"));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    // Loading the stored file shows that what was written is the served list and not merely a
    // changed file.
    loaded->LoadConfigFile(target, 0, true);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Rule(0)->Name(), QStringLiteral("served"));
}

}  // namespace
