/*
 * Checks the decision functions of the document manager with fixed inputs and literal expected
 * results, mostly as tables of rows walked by one loop. The tests of the buttons and of the sort
 * state change one input step by step, so the order of their statements matters. Two tests need
 * more than values: the one for equal base names writes files into a temporary folder, and the one
 * for drops builds folder trees under two owners. The loops use EXPECT, so one failing row does
 * not hide the rows after it.
 */
#include "ui/documents/Quarvo_DocumentManagerRules.h"

#include "core/TY_QuarvoDialogs.h"
#include "documents/model/TADCAddObjectInfo.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "ui/documents/DocumentManagerTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DocumentManagerDetails, TheSizeLabelCountsKilobytesFromOneAndMarksWhatHasNoSize)
{
    struct Row {
        qint64 Size;
        bool WithoutData;
        bool Compressed;
        const char* Expected;
    };
    // 1024 div 1024 + 1 gives 2, so an exact kilobyte already shows the next number, while 1023
    // stays at 0 + 1 = 1. The last row has a size of 500 and still shows a dash, because
    // WithoutData outranks the size.
    const Row rows[] = {
        {0, false, false, "Size:  0 Byte  (1 KB)"},
        {1024, false, false, "Size:  1024 Byte  (2 KB)"},
        {1023, false, true, "Size:  1023 Byte  (1 KB) (compressed)"},
        {-1, false, false, "Size:  unknown"},
        {500, true, false, "Size:  -"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ADC_SizeLabelText(r.Size, r.WithoutData, r.Compressed), QString::fromLatin1(r.Expected))
            << r.Size;
}

TEST(DocumentManagerDetails, ThePositionLabelHoldsThePointInsideThePicture)
{
    // 10.4 rounds down to 10 and 20.6 rounds up to 21.
    EXPECT_EQ(ADC_PositionLabelText(160, 120, 10.4, 20.6),
              QStringLiteral("Width: 160  Height: 120    Position  X: 10  Y: 21"));
    // The bounds belong to the range: -5 is raised to 0 and 500 is lowered to the full height of
    // 120, not to 119.
    EXPECT_EQ(ADC_PositionLabelText(160, 120, -5, 500),
              QStringLiteral("Width: 160  Height: 120    Position  X: 0  Y: 120"));
    // A comparison with a null QString also holds for an empty one, so the test does not fix which
    // of the two comes back.
    EXPECT_EQ(ADC_PositionLabelText(0, 0, 1, 1), QString());
}

TEST(DocumentManagerList, ColumnsCompareAsNamesNumbersAndDates)
{
    struct Row {
        int Column;
        const char* A;
        const char* B;
        int Expected;
    };
    // The rows are chosen so that a plain text comparison would fail: "10" sorts before "9" as
    // text, and "01.02.2025" before "02.01.2025", though 2 January is the earlier day. "x" counts
    // 0 as a size and so equals "0".
    const Row rows[] = {
        {0, "alpha", "Beta", -1},
        {0, "ALPHA", "alpha", 0},
        {1, "PDF", "png", -1},
        {2, "9", "10", -1},
        {2, "-", "1", -1},
        {2, "x", "0", 0},
        {3, "02.01.2025 10:00", "01.02.2025 09:00", -1},
        {3, "-", "01.01.2000 00:00", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(r.Column).arg(r.A, r.B).toStdString());
        // The result is compared exactly, so the function must return -1, 0 or 1 and not just some
        // number of the right sign.
        EXPECT_EQ(ADC_CompareListTexts(r.Column, QString::fromLatin1(r.A), QString::fromLatin1(r.B), true),
                  r.Expected);
        // Descending is the negated ascending result; the rows expecting 0 stay at 0.
        EXPECT_EQ(ADC_CompareListTexts(r.Column, QString::fromLatin1(r.A), QString::fromLatin1(r.B), false),
                  -r.Expected);
    }
}

TEST(DocumentManagerList, EveryFillInvertsTheNameDirectionAndAClickSortsBeforeItInverts)
{
    // One object runs through the whole test, so each expectation depends on the calls before it.
    // After the three fills Ascending[0] is false, since each fill returned the old value and
    // turned it.
    TADCListSort sort;
    // Filled three times: ascending, descending, ascending.
    EXPECT_TRUE(sort.AfterFill());
    EXPECT_FALSE(sort.AfterFill());
    EXPECT_TRUE(sort.AfterFill());
    // The size column: sorted ascending, then its direction turns.
    EXPECT_TRUE(sort.Click(2));
    // The second click returns the direction the first one left behind and turns it again, so
    // Ascending[2] is back at true for the fill below.
    EXPECT_FALSE(sort.Click(2));
    EXPECT_EQ(sort.Column, 2);
    // A fill by size sorts in the size direction and still turns the names.
    const bool names = sort.Ascending[0];
    // The fill returns Ascending[2], which is true, and leaves it alone; only the entry of the
    // names is turned, here from false to true.
    EXPECT_TRUE(sort.AfterFill());
    EXPECT_EQ(sort.Ascending[0], !names);
}

TEST(DocumentManagerRename, TrailingBlanksGoAndNothingBecomesUntitled)
{
    EXPECT_EQ(ADC_NormalizedNodeName(QStringLiteral("Report  ")), QStringLiteral("Report"));
    // Leading blanks are part of the name and stay.
    EXPECT_EQ(ADC_NormalizedNodeName(QStringLiteral("  Report")), QStringLiteral("  Report"));
    // Trimming comes before the test for an empty name, so three blanks end as the placeholder
    // too.
    EXPECT_EQ(ADC_NormalizedNodeName(QStringLiteral("   ")), QStringLiteral("[untitled]"));
    EXPECT_EQ(ADC_NormalizedNodeName(QString()), QStringLiteral("[untitled]"));
}

TEST(DocumentManagerButtons, TheNodeKindAndItsRightsDecideTheCommands)
{
    TADCButtonInput doc;
    // Everything not set here keeps its default of false, so the document has no parent folder and
    // no folder rights.
    doc.Kind = adcnk_Document;
    doc.CanModifyDocument = true;
    TADCButtonStates s = ADC_ButtonStates(doc);
    EXPECT_TRUE(s.Editable && s.Exchange && s.Delete && s.Apply && s.SaveAs);
    EXPECT_FALSE(s.NewFolder || s.NewDocument);
    // The right to modify is still set; use by an open method overrides it.
    doc.InUseByMethod = true;
    s = ADC_ButtonStates(doc);
    EXPECT_FALSE(s.Editable || s.Exchange || s.Delete);
    doc.InUseByMethod = false;
    doc.IsUrlLinkOrEmpty = true;
    EXPECT_FALSE(ADC_ButtonStates(doc).SaveAs);
    // The flag is taken back so that the next refusal comes from the graphic flag alone.
    doc.IsUrlLinkOrEmpty = false;
    doc.IsGraphicFile = true;
    EXPECT_FALSE(ADC_ButtonStates(doc).SaveAs);

    // A folder whose HasParentFolder is left false stands for the root.
    TADCButtonInput root;
    root.Kind = adcnk_Folder;
    root.CanModifyFolder = true;
    root.CanAddDocumentToFolder = true;
    s = ADC_ButtonStates(root);
    EXPECT_TRUE(s.NewFolder && s.NewDocument);
    EXPECT_FALSE(s.Delete);  // the root folder stays
    // The rights are unchanged; the parent alone makes the folder deletable.
    root.HasParentFolder = true;
    EXPECT_TRUE(ADC_ButtonStates(root).Delete);
    // NewFolder and Delete hang on CanModifyFolder, NewDocument on CanAddDocumentToFolder, so
    // taking the first right leaves the last button enabled.
    root.CanModifyFolder = false;
    s = ADC_ButtonStates(root);
    EXPECT_FALSE(s.Delete || s.NewFolder);
    EXPECT_TRUE(s.NewDocument);
    TADCButtonInput owner;
    owner.Kind = adcnk_Owner;
    s = ADC_ButtonStates(owner);
    EXPECT_FALSE(s.Delete || s.NewFolder || s.NewDocument || s.Exchange || s.SaveAs);
}

TEST(DocumentManagerButtons, OpenGoesByKindAndIsOfferedUnlessForbidden)
{
    const struct {
        const char* Type;
        TADCOpenKind Kind;
        quint32 Caption;
    } kinds[] = {{"YLO", adcok_Graphic, 2315}, {"ygf", adcok_Graphic, 2315},
                 {"YLL", adcok_Graphic, 2315}, {"RTF", adcok_RTF, 3302},
                 {"YGM", adcok_Map, 4846},     {"DOCX", adcok_Application, 2879},
                 {"", adcok_Application, 2879}};
    for (const auto& k : kinds) {
        EXPECT_EQ(ADC_OpenKind(QString::fromLatin1(k.Type)), k.Kind) << k.Type;
        // The caption is looked up from the kind the function found, not from the row's kind, so
        // the row tests both functions as a chain.
        EXPECT_EQ(ADC_OpenCaption(ADC_OpenKind(QString::fromLatin1(k.Type))), k.Caption) << k.Type;
    }
    // Offered even on a document the user may not change (it then opens
    // read-only); the type, the document's own option, an entry without a
    // file and a hidden graphic window for a graphic forbid it.
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing; a case can
        // change just the input it is handed.
        void (*Set)(TADCButtonInput&);
        bool Open;
    } cases[] = {
        {[](TADCButtonInput&) {}, true},
        {[](TADCButtonInput& I) { I.CanModifyDocument = false; }, true},
        {[](TADCButtonInput& I) { I.TypeForbidsEditing = true; }, false},
        {[](TADCButtonInput& I) { I.NoExternalEditing = true; }, false},
        {[](TADCButtonInput& I) { I.IsUrlLinkOrEmpty = true; }, false},
        {[](TADCButtonInput& I) { I.GraphicMethodHidden = true; }, true},
        {[](TADCButtonInput& I) { I.IsGraphicFile = I.GraphicMethodHidden = true; }, false},
        {[](TADCButtonInput& I) { I.Kind = adcnk_Folder; }, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A fresh, modifiable document for each case keeps the changes of one case out of the
        // next. Cases 5 and 6 belong together: a hidden graphic window matters only when the
        // document is a graphic file.
        TADCButtonInput in;
        in.Kind = adcnk_Document;
        in.CanModifyDocument = true;
        c.Set(in);
        EXPECT_EQ(ADC_ButtonStates(in).Open, c.Open) << "case " << index;
        ++index;
    }
}

TEST(DocumentManagerLeaveCheck, TheStepsRunInOrderAndTheFirstRefusalEndsThem)
{
    struct Row {
        const char* Case;
        TADCLeaveInput In;
        bool Allowed;
        QList<int> Questions;
        QList<TADCLeaveStep> Steps;
    };
    // Builds a row's input from the defaults and the few fields the row changes. EditorValid
    // starts as true, so a row has to mention it just to make the syntax check fail.
    auto in = [](auto Change) {
        TADCLeaveInput i;
        Change(i);
        return i;
    };
    const QList<Row> rows = {
        {"nothing open", {}, true, {}, {}},
        {"invalid description",
         in([](auto& i) { i.HasEditor = true, i.EditorValid = false; }),
         false,
         {},
         {}},
        {"changed, yes",
         in([](auto& i) { i.HasEditor = true, i.RecordChanged = true, i.SaveAnswer = mrYes; }),
         true,
         {1685},
         {adcls_SaveDescription}},
        {"changed, no",
         in([](auto& i) { i.HasEditor = true, i.RecordChanged = true, i.SaveAnswer = mrNo; }),
         true,
         {1685},
         {}},
        {"save fails",
         in([](auto& i) {
             // The user agreed, so 1685 is among the questions, but Steps stays empty: a write
             // that fails is not listed as done, and leaving is refused.
             i.HasEditor = true, i.RecordChanged = true, i.SaveAnswer = mrYes, i.SaveFails = true;
         }),
         false,
         {1685},
         {}},
        {"running, OK",
         in([](auto& i) { i.ExternalOpen = true, i.ExternalRunning = true, i.RunningAnswer = mrOk; }),
         false,
         {2881},
         {}},
        {"running, cancel, changed, yes",
         in([](auto& i) {
             // Cancel at 2881 does not end the check, unlike OK; it goes on to the question about
             // the changed file, and yes there writes the data.
             i.ExternalOpen = true, i.ExternalRunning = true, i.RunningAnswer = mrCancel,
             i.ExternalChanged = true, i.ChangedAnswer = mrYes;
         }),
         true,
         {2881, 2883},
         {adcls_UpdateData}},
        {"changed, cancel",
         in([](auto& i) { i.ExternalOpen = true, i.ExternalChanged = true, i.ChangedAnswer = mrCancel; }),
         false,
         {2883},
         {}},
        {"update fails",
         in([](auto& i) {
             // The same rule as for the description: the question is recorded, the failed write is
             // not.
             i.ExternalOpen = true, i.ExternalChanged = true, i.ChangedAnswer = mrYes, i.UpdateFails = true;
         }),
         false,
         {2883},
         {}},
        {"both",
         in([](auto& i) {
             // The description comes before the external document, so 1685 is asked before 2883.
             // The no at 2883 drops the changed data but still allows leaving.
             i.HasEditor = true, i.RecordChanged = true, i.SaveAnswer = mrYes, i.ExternalOpen = true,
             i.ExternalChanged = true, i.ChangedAnswer = mrNo;
         }),
         true,
         {1685, 2883},
         {adcls_SaveDescription}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Case);
        const TADCLeaveResult result = ADC_LeaveCheck(r.In);
        EXPECT_EQ(result.Allowed, r.Allowed);
        EXPECT_EQ(result.Questions, r.Questions);
        EXPECT_EQ(result.Steps, r.Steps);
    }
    // "Apply" saves without the question.
    TADCLeaveInput apply;
    // SaveAnswer stays 0, which is no mrYes, so the save seen below cannot come from an answer.
    apply.HasEditor = apply.RecordChanged = true;
    EXPECT_EQ(ADC_LeaveCheck(apply, false).Steps, QList<TADCLeaveStep>{adcls_SaveDescription});
    EXPECT_TRUE(ADC_LeaveCheck(apply, false).Questions.isEmpty());
}

TEST(DocumentAddChecks, TypesAreRefusedWithoutExtensionOrPermission)
{
    // Three permission records: everything allowed, nothing set, and one that may be added but
    // stored neither in the database nor as a link.
    TADCAddObjectInfo allowed;
    allowed.CanAdd = allowed.CanStoreInDB = allowed.CanStoreLink = true;
    TADCAddObjectInfo unregistered;
    TADCAddObjectInfo neither;
    neither.CanAdd = true;
    EXPECT_EQ(ADC_TypeRefusal(QString(), false, allowed), 2855u);
    // Nine characters are refused and eight are accepted, so the limit of 8 is inclusive.
    EXPECT_EQ(ADC_TypeRefusal(QStringLiteral("ABCDEFGHI"), false, allowed), 2855u);
    EXPECT_EQ(ADC_TypeRefusal(QStringLiteral("ABCDEFGH"), false, allowed), 0u);
    EXPECT_EQ(ADC_TypeRefusal(QStringLiteral("PDF"), true, unregistered), 2908u);
    // CanAdd alone is not enough: without a way to store the document the type is refused as well.
    EXPECT_EQ(ADC_TypeRefusal(QStringLiteral("PDF"), true, neither), 2908u);
    // The same record passes once RegisteredOnly is false, so the permissions are not consulted
    // then.
    EXPECT_EQ(ADC_TypeRefusal(QStringLiteral("PDF"), false, unregistered), 0u);
    EXPECT_EQ(ADC_TypeRefusal(QStringLiteral("PDF"), true, allowed), 0u);
}

TEST(DocumentAddChecks, SizeHintsCompressionQuestionsAndTheLimit)
{
    // 5242880 is 5 * 1024 * 1024; the hint starts one byte above it.
    EXPECT_EQ(ADC_FileHint(5242880, false), 0u);
    EXPECT_EQ(ADC_FileHint(5242881, false), 2208u);
    EXPECT_EQ(ADC_FileHint(10, true), 2205u);
    EXPECT_EQ(ADC_FileHint(5242881, true), 2205u);  // the same base name wins

    struct Row {
        qint64 Plain;
        qint64 Zipped;
        quint32 Question;
        const char* Value;
    };
    // The percentage is rounded to a tenth before it is compared with 5. From 100000 to 95060
    // saves 4.94, shown as 4.9 and asked about; to 95040 saves 4.96, which rounds to 5.0 and
    // passes without a question. From 1000 to 1020 is a growth, reported as 2 without a sign. The
    // row with 0 bytes has no base for a percentage.
    const Row rows[] = {
        {1000, 951, 2984, "4.9"}, {1000, 1020, 2987, "2"}, {1000, 950, 0, ""}, {100000, 95060, 2984, "4.9"},
        {100000, 95040, 0, ""},   {1000, 1000, 2984, "0"}, {0, 22, 0, ""},
    };
    for (const Row& r : rows) {
        // A new string for each row, so a value left by an earlier row cannot satisfy the
        // comparison.
        QString value;
        EXPECT_EQ(ADC_ZipQuestion(r.Plain, r.Zipped, value), r.Question) << r.Zipped;
        EXPECT_EQ(value, QString::fromLatin1(r.Value)) << r.Zipped;
    }
    // 4.95 rounds as the archive rounds (half to even on the tenth).
    QString value;
    // A saving of 4.95 lies on the edge between 4.9 and 5.0, so the expected question is derived
    // from ZipProzent itself instead of being written down.
    const double saving = TYClass_DocumentItem::ZipProzent(100000, 95050);
    EXPECT_EQ(ADC_ZipQuestion(100000, 95050, value), saving < 5 ? 2984u : 0u);

    // 2048 KB are 2048 * 1024 = 2097152 bytes; that size still fits, one byte more does not.
    EXPECT_TRUE(ADC_WithinSizeLimit(2097152, 2048));
    EXPECT_FALSE(ADC_WithinSizeLimit(2097153, 2048));
    // The cast has to come before the shift, because shifting a 32-bit int by 40 is undefined.
    EXPECT_TRUE(ADC_WithinSizeLimit(qint64(1) << 40, 0));
}

TEST(DocumentAddChecks, ALinkIsInsideTheDatabaseFolderByWholePathElements)
{
    EXPECT_TRUE(ADC_LinkInsideFolder(QStringLiteral("C:\\Data\\x.pdf"), QStringLiteral("C:\\Data")));
    // "C:\Data" is a prefix of this path as text but not as a path element.
    EXPECT_FALSE(ADC_LinkInsideFolder(QStringLiteral("C:\\Database\\x.pdf"), QStringLiteral("C:\\Data")));
    // Neither the letter case nor a trailing separator on the folder changes the result.
    EXPECT_TRUE(ADC_LinkInsideFolder(QStringLiteral("c:\\data\\sub\\x.pdf"), QStringLiteral("C:\\Data\\")));
    EXPECT_TRUE(ADC_LinkInsideFolder(QStringLiteral("/srv/site/photos/a.png"), QStringLiteral("/srv/site")));
    EXPECT_FALSE(ADC_LinkInsideFolder(QStringLiteral("/srv/site2/a.png"), QStringLiteral("/srv/site")));
    // The path is resolved before it is compared: "/srv/site/../other" is "/srv/other" and lies
    // outside.
    EXPECT_FALSE(
        ADC_LinkInsideFolder(QStringLiteral("/srv/site/../other/a.png"), QStringLiteral("/srv/site")));
    // The folder itself does not count as lying inside.
    EXPECT_FALSE(ADC_LinkInsideFolder(QStringLiteral("/srv/site"), QStringLiteral("/srv/site")));
}

TEST(DocumentAddChecks, FilesOfTheSameBaseNameAreFoundBesideTheFile)
{
    // The folder and the files in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    auto make = [&](const char* Name) {
        QFile f(dir.filePath(QString::fromLatin1(Name)));
        // ASSERT_TRUE needs a function returning void, which this lambda is. The file stays empty,
        // since just its name matters here.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    make("report.pdf");
    make("photo.png");
    // The folder also holds photo.png at this point, which has another base name.
    EXPECT_FALSE(ADC_SameBaseNameExists(dir.filePath(QStringLiteral("report.pdf"))));
    make("report.dwg");
    EXPECT_TRUE(ADC_SameBaseNameExists(dir.filePath(QStringLiteral("report.pdf"))));
    make("report.old.pdf");
    EXPECT_FALSE(ADC_SameBaseNameExists(dir.filePath(QStringLiteral("photo.png"))));
}

// ---- Drops, on a real tree ------------------------------------------------------------------

class DocumentManagerDrops : public DocumentManagerTest::DocumentArchiveFixture {};

TEST_F(DocumentManagerDrops, TheRulesRefuseTheRootCyclesNoOpsAndProtectedTargets)
{
    auto owner = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    auto other = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    TYClass_DocumentStructure* tree = owner->DocumentStructure();
    TYClass_DocumentStructureNode* root = tree->RootNode();
    // The tree becomes root with A and C, B inside A, and the documents 1 and 2 inside C in that
    // order.
    TYClass_DocumentStructureNode* a = tree->AddFolder(root, QStringLiteral("A"));
    TYClass_DocumentStructureNode* b = tree->AddFolder(a, QStringLiteral("B"));
    TYClass_DocumentStructureNode* c = tree->AddFolder(root, QStringLiteral("C"));
    // The items get their IDs before the nodes are added, because AddDocument names a document by
    // its ID.
    owner->DocumentItems()->AddDocumentName(QStringLiteral("first"))->SetADC_ID(1);
    owner->DocumentItems()->AddDocumentName(QStringLiteral("second"))->SetADC_ID(2);
    TYClass_DocumentStructureNode* d1 = tree->AddDocument(c, 1);
    TYClass_DocumentStructureNode* d2 = tree->AddDocument(c, 2);
    TYClass_DocumentStructureNode* otherRoot = other->DocumentStructure()->RootNode();
    const auto none = [](qint32) { return false; };
    // Shortens the calls: without TO the target belongs to the dragged node's owner, and without
    // InUse no document counts as in use.
    auto can = [&](TYClass_DocumentStructureNode* D, TYClass_DocumentStructureNode* T,
                   TYClass_DocumentsOfObject* TO = nullptr, const TADCInUse& InUse = nullptr) {
        return ADC_CanDrop({owner.get(), D}, {TO ? TO : owner.get(), T}, InUse ? InUse : TADCInUse(none));
    };
    EXPECT_FALSE(can(root, c));  // the root is not moved
    EXPECT_FALSE(can(a, b));     // not into its own subfolder
    EXPECT_FALSE(can(a, a));
    EXPECT_FALSE(can(d1, c));  // already the folder's first child
    EXPECT_TRUE(can(d2, c));   // to the first place
    // The target may be a document too; the dragged one then takes the place before it.
    EXPECT_TRUE(can(d2, d1));  // before the other document
    EXPECT_TRUE(can(a, c));
    EXPECT_TRUE(can(d1, otherRoot, other.get()));                          // to another owner
    // ID 1 is the dragged document d1, so the callback reports exactly this one as held.
    EXPECT_FALSE(can(d1, b, nullptr, [](qint32 ID) { return ID == 1; }));  // in use
    c->NodeSourceType = AdcNode_AutoLink;
    EXPECT_FALSE(can(d1, root));  // its folder mirrors a folder on disk
    // C becomes a user folder again, so the refusals below come from B's new source type and not
    // from C's.
    c->NodeSourceType = AdcNode_User;
    b->NodeSourceType = AdcNode_UserWithAutoLink;
    EXPECT_FALSE(can(d1, b));  // no target with automatic links
    EXPECT_FALSE(can(c, b));
    // A side without an owner is refused, although its node is set.
    EXPECT_FALSE(ADC_CanDrop({nullptr, d1}, {owner.get(), c}, none));
}

}  // namespace
