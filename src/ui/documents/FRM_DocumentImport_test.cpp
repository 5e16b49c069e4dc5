/*
 * Tests the three import frames against real model objects, without showing a window except for
 * the optional screenshots. The fixture builds a list of two rules, the first being the default,
 * and binds frames to them the way the program does: set the object, then call SetupEdits. The
 * tests drive the controls from code and check the model, or change the model and check the
 * controls. Preview trees are flattened to text lines so that one comparison covers grouping,
 * order and cells.
 */
#include "ui/documents/FRM_DocumentImport.h"

#include "core/testsupport/CoreTestSupport.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TYClass_DocumentImportRules.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Provides two contrasting rules: First is the standard example and the default, Second is a plain
// rule with a name pattern of its own.
class DocumentImportFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before the first CreateRoot, as the objects below belong to
        // them.
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDocumentsClasses();
        RegisterQuarvoDictionariesClasses();
        Rules = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
        First = Rules->AddClassToCollection<TYClass_DocumentImportRegExStandard>();
        SetStandardExampleRule(*First);
        First->SetIsDefault(true);
        Second = Rules->AddClassToCollection<TYClass_DocumentImportRegExStandard>();
        Second->SetName(QStringLiteral("Suffix"));
        Second->SetDIRSType(dirs_standard);
        // \D+ cannot take digits, so the example Photo12 splits into ObjectName Photo and Suffix
        // 12.
        Second->SetRegEx(QStringLiteral(R"(^(?<ObjectName>\D+)(?<Suffix>\d+)$)"));
        Second->SetExample(QStringLiteral("Photo12"));
    }
    // Binding alone is not relied on to fill the controls; SetupEdits follows at once.
    void Bind(TYFRM_DocumentImportRegExStandard& Frame, TYClass_DocumentImportRegExStandard* Rule)
    {
        Frame.SetPropertyClassObject(Rule, nullptr);
        Frame.SetupEdits();
    }
    // Writes a group as its name and a file row as two blanks plus its cells joined by "|", for
    // example "  /p/B1_0.00-1.00.jpg|0.00|1.00". Groups and rows keep the order of the tree.
    static QStringList Rows(const QTreeWidget& Tree)
    {
        QStringList rows;
        for (int i = 0; i < Tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* parent = Tree.topLevelItem(i);
            rows << parent->text(0);
            for (int j = 0; j < parent->childCount(); ++j) {
                QStringList cells;
                for (int c = 0; c < Tree.columnCount(); ++c)
                    cells << parent->child(j)->text(c);
                rows << QStringLiteral("  ") + cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    // Declared first and therefore destroyed last, after Rules has let go of its objects.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_DocumentImportRegExStandards> Rules;
    // Plain pointers to rules added to the Rules collection; the fixture does not delete them
    // itself.
    TYClass_DocumentImportRegExStandard* First = nullptr;
    TYClass_DocumentImportRegExStandard* Second = nullptr;
};

TEST_F(DocumentImportFrames, RuleFrameStoresEditsAndMovesTheDefault)
{
    TYFRM_DocumentImportRegExStandard frame;
    Bind(frame, Second);
    EXPECT_EQ(frame.dd_Type->currentIndex(), int(dirs_standard));
    EXPECT_FALSE(frame.cbx_Default->isChecked());
    frame.tbx_Name->setText(QStringLiteral("Renamed"));
    // Second starts as dirs_standard, so this is a real change of index and the signal fires;
    // setting the same index again would emit nothing.
    frame.dd_Type->setCurrentIndex(int(dirs_Depth));
    frame.tbx_Example->setText(QStringLiteral("X_1.0-2.0"));
    EXPECT_EQ(Second->Name(), QStringLiteral("Renamed"));
    EXPECT_EQ(Second->DIRSType(), dirs_Depth);
    EXPECT_EQ(Second->Example(), QStringLiteral("X_1.0-2.0"));

    // click() is needed here: the frame listens to clicked, which setChecked does not emit.
    frame.cbx_Default->click();
    EXPECT_TRUE(Second->IsDefault());
    // Second was marked through the frame, yet First has to lose its flag too, which shows that
    // the whole list was updated.
    EXPECT_FALSE(First->IsDefault());
    // Unchecking stores nothing: the box shows the stored flag again.
    frame.cbx_Default->click();
    EXPECT_TRUE(Second->IsDefault());
    EXPECT_TRUE(frame.cbx_Default->isChecked());

    // Filling stores nothing.
    TYFRM_DocumentImportRegExStandard other;
    // First lost the default above. If filling wrote back, its name or its flag could differ after
    // this call.
    Bind(other, First);
    EXPECT_EQ(First->Name(), QStringLiteral("Tiefenorientierte Dokumente"));
    EXPECT_FALSE(First->IsDefault());
}

TEST_F(DocumentImportFrames, RuleFrameShowsPatternErrorsAndTestsTheExample)
{
    TYFRM_DocumentImportRegExStandard frame;
    Bind(frame, First);
    // isHidden rather than isVisible, because the frame is not shown and isVisible would be false
    // for every child.
    EXPECT_TRUE(frame.lbl_PatternError->isHidden());
    // Both the character class and the named group are left open, so the pattern cannot compile.
    frame.mem_RegEx->setPlainText(QStringLiteral("(?<ObjectName>[a-"));
    EXPECT_FALSE(frame.lbl_PatternError->isHidden());
    // Holds as long as the frame and the model compile the pattern with the same trimming and
    // options and report the same message.
    EXPECT_EQ(frame.lbl_PatternError->text(), First->PatternError());
    // Repairs the rule behind the frame's back; the label can follow only after SetupEdits.
    SetStandardExampleRule(*First);
    frame.SetupEdits();
    EXPECT_TRUE(frame.lbl_PatternError->isHidden());

    QStringList shown;
    // Replaced before the click, because the default function would open a modal dialog and stop
    // the test. It notes name and both depths of each result as one string.
    frame.ShowPreview = [&](TYClass_DocImportDepths& Results, QPoint) {
        for (int i = 0; i < Results.Count(); ++i)
            shown << Results.Result(i)->ObjectName() + QLatin1Char('/') +
                         Results.Result(i)->Param(QStringLiteral("DEPTHFROM")) + QLatin1Char('/') +
                         Results.Result(i)->Param(QStringLiteral("DEPTHTO"));
    };
    frame.spd_Info->click();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Bohrung 1/00.00/2.00")}));

    // Help mode shows the standard example and leaves the edited rule alone.
    TYFRM_DocumentImportRegExStandard help;
    Bind(help, Second);
    // The frame is already filled from Second at this point, so the checks below prove that help
    // mode refills the controls.
    help.SetHelpCtrlClassMode(1);
    EXPECT_EQ(help.tbx_Name->text(), QStringLiteral("Tiefenorientierte Dokumente"));
    EXPECT_EQ(help.dd_Type->currentIndex(), int(dirs_Depth));
    EXPECT_EQ(Second->Name(), QStringLiteral("Suffix"));
}

TEST_F(DocumentImportFrames, PreviewGroupsRowsByObjectAndSaysWhenThereAreNone)
{
    // b1 differs from B1 only in case but comes after B2. Groups join neighbouring results, so it
    // opens a third group and keeps its own spelling.
    auto results = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
    results->ProcessExpression({QStringLiteral("/p/B1_0.00-1.00.jpg"), QStringLiteral("/p/B2_0.00-1.00.jpg"),
                                QStringLiteral("/p/b1_1.00-2.50.jpg")},
                               First);
    TYFRM_DocImportDepths frame;
    frame.SetPropertyClassObject(results.get(), nullptr);
    frame.SetupEdits();
    // One column for the file and one for each of the two depth parameters.
    ASSERT_EQ(frame.tree_Results->columnCount(), 3);
    EXPECT_EQ(frame.tree_Results->headerItem()->text(1), QStringLiteral("DEPTHFROM"));
    EXPECT_EQ(Rows(*frame.tree_Results),
              (QStringList{"B1", "  /p/B1_0.00-1.00.jpg|0.00|1.00", "B2", "  /p/B2_0.00-1.00.jpg|0.00|1.00",
                           "b1", "  /p/b1_1.00-2.50.jpg|1.00|2.50"}));
    EXPECT_EQ(frame.lbl_Hint->text(), GetResString(5581));

    // Runs on the same results object and expects no rows, so the earlier three matches must be
    // gone after a new run.
    results->ProcessExpression({QStringLiteral("/p/nothing.jpg")}, First);
    frame.SetupEdits();
    EXPECT_EQ(frame.tree_Results->topLevelItemCount(), 0);
    EXPECT_EQ(frame.lbl_Hint->text(), GetResString(5583));
}

TEST_F(DocumentImportFrames, LinkInfoStoresTheBaseTrimmedWithOneSlash)
{
    auto info = TY_Quarvo::CreateRoot<TYClass_DRIL_LinkInfo>();
    TYFRM_DRIL_LinkInfo frame;
    frame.SetPropertyClassObject(info.get(), nullptr);
    frame.SetupEdits();
    struct Case {
        QString Typed;
        QString Stored;
    };
    const Case cases[] = {
        {QStringLiteral("  https://codes.example/info  "), QStringLiteral("https://codes.example/info/")},
        {QStringLiteral("https://codes.example/info/"), QStringLiteral("https://codes.example/info/")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // Moves the edit away from the previous text first. setText emits no textChanged for an
        // unchanged text, and the x also makes sure that the stored value checked next comes from
        // this case.
        frame.tbx_BaseURL->setText(QStringLiteral("x"));
        frame.tbx_BaseURL->setText(c.Typed);
        // Before validation the model has the trimmed text without an added slash; the slash
        // arrives with FrameIsValid.
        EXPECT_EQ(info->LinkInfoBaseURL(), c.Typed.trimmed());
        EXPECT_TRUE(frame.FrameIsValid(false));
        EXPECT_EQ(info->LinkInfoBaseURL(), c.Stored);
        // A second validation appends nothing more.
        EXPECT_TRUE(frame.FrameIsValid(false));
        EXPECT_EQ(info->LinkInfoBaseURL(), c.Stored);
    }
    // setChecked is enough here, since this box is connected through toggled.
    frame.cbx_UseLinkInfo->setChecked(true);
    EXPECT_TRUE(info->UseLinkInfo());
    // The page address encodes its values.
    info->SetLinkInfoBaseURL(QStringLiteral("https://codes.example/info/"));
    // An unencoded & in D&1 would end the Dictionary value after the D; as %26 it stays part of
    // the value.
    EXPECT_EQ(info->GetURL(QStringLiteral("D&1"), QStringLiteral("a b")),
              QStringLiteral("https://codes.example/info/DictionaryItemInfo?Dictionary=D%261&Code=a%20b"));
}

// Under Xvfb with the document manager's screenshots.
class DocumentManagerScreenshotsImport : public DocumentImportFrames {};

TEST_F(DocumentManagerScreenshotsImport, RuleFramePreviewAndLinkInfo)
{
    // Without a screenshot folder there is nothing to write, so the test reports itself as skipped
    // instead of passing.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "SKIPPED: screenshots are taken under Xvfb";
    TYFRM_DocumentImportRegExStandard rule;
    Bind(rule, First);
    rule.resize(460, 330);
    WidgetTest::SaveScreenshot(&rule, QStringLiteral("import-rule-frame"));
    auto results = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
    // The two files of BH 1 are neighbours and share a group, so the picture shows one group with
    // two rows and one with a single row.
    results->ProcessExpression({QStringLiteral("/data/photos/BH 1_0.00-1.00.jpg"),
                                QStringLiteral("/data/photos/BH 1_1.00-2.00.jpg"),
                                QStringLiteral("/data/photos/BH 2_0.00-1.50.jpg")},
                               First);
    TYFRM_DocImportDepths preview;
    preview.SetPropertyClassObject(results.get(), nullptr);
    preview.SetupEdits();
    preview.resize(480, 400);
    WidgetTest::SaveScreenshot(&preview, QStringLiteral("import-rule-preview"));
    auto info = TY_Quarvo::CreateRoot<TYClass_DRIL_LinkInfo>();
    info->SetLinkInfoBaseURL(QStringLiteral("https://codes.example/info/"));
    info->SetUseLinkInfo(true);
    TYFRM_DRIL_LinkInfo link;
    link.SetPropertyClassObject(info.get(), nullptr);
    link.SetupEdits();
    link.resize(420, 90);
    WidgetTest::SaveScreenshot(&link, QStringLiteral("link-info-frame"));
}

}  // namespace
