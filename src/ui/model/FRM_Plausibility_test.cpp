/*
 * Binds the frames to real rules, calculators and collections, operates their widgets as a user
 * would, and checks what reaches the object and which change codes reach the host. The fixture
 * supplies one rule under a table structure and switches system editing on, since without it the
 * rule's panel is disabled. Replacing the macro editor by a lambda lets the build buttons run
 * without a dialog. The last tests cover the neighbouring field dependency frames and the registry
 * that finds a frame for a node.
 */
#include "ui/model/FRM_Plausibility.h"

#include "core/TY_QuarvoCompare.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_PlausiCalculator.h"
#include "graphics/reports/TYClass_Report.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/model/FRM_FieldDependency.h"
#include "ui/model/InputDefinitionFrameClasses.h"
#include "ui/model/InputDefinitionsTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace ModelEditorsTest;

class PlausibilityFrames : public TInputDefinitionsFixture {
protected:
    PlausibilityFrames()
    {
        AddQuarvoReportsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        // Remembers whether the configuration was created here, so that the destructor frees only
        // its own and leaves one that already existed.
        FConfigMade = !QuarvoConfig();
        if (FConfigMade) CreateQuarvoConfig(QString());
        // The earlier setting is kept for the destructor, because the configuration may outlive
        // this test.
        FEdit = QuarvoConfig()->ConfigSystem()->SystemEdit();
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        // The collection holds the rule; this pointer only refers to it and is not deleted here.
        Rule = Head->GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>();
        Rule->SetName(QStringLiteral("Water [WATER]"));
        Rule->SetFormula(QStringLiteral("$WATER$ > 0"));
        // The message action is available only under a table structure, and it differs from the
        // pt_Error rule used in the comparison test.
        Rule->SetPlausiType(pt_Message);
    }
    ~PlausibilityFrames() override
    {
        // Restored before the configuration may be freed, since the setting lives in it.
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(FEdit);
        if (FConfigMade) FreeQuarvoConfig();
    }
    template <class F>
    void Bind(F& Frame, TY_Quarvo* Object)
    {
        // Binding decides on labels and enabled state, SetupEdits then fills in the values; tests
        // that change the rule behind the frame call SetupEdits again. Host collects the posted
        // change codes.
        Frame.SetPropertyClassObject(Object, &Host);
        Frame.SetupEdits();
    }

    TYClass_Plausibility* Rule = nullptr;
    bool FConfigMade = false;
    bool FEdit = false;
};

TEST_F(PlausibilityFrames, TheNameShowsWhetherItNamesAFieldAndEveryControlWritesAtOnceWithoutReport)
{
    TYFRM_Plausibility frame;
    Bind(frame, Rule);
    // The end of the label is the bracket hint, added only for rules under a table structure. The
    // data type test below expects the bare "Name:".
    EXPECT_TRUE(frame.LBName->text().endsWith(QStringLiteral("Feldname] mit angegeben werden um das Feld "
                                                             "später fokussieren zu können.")));
    EXPECT_TRUE(frame.rbt_Message->isChecked());
    EXPECT_TRUE(frame.rbt_Message->isEnabled());
    EXPECT_EQ(frame.Edit_Name->Notify()->ImageIndex(), 364);
    struct Case {
        const char* Name;
        int Image;
    };
    // One case for each way through the check: blank after trimming, no bracket, brackets around a
    // blank, a bracket never closed, and a complete one. The valid name comes last because the
    // rule's name is compared after the loop.
    for (const Case& c : {Case{"  ", 93}, Case{"Low water", 420}, Case{"Low [ ]", 420},
                          Case{"Low [WATER", 420}, Case{"Low [WATER]", 364}}) {
        frame.Edit_Name->setText(QString::fromUtf8(c.Name));
        EXPECT_EQ(frame.Edit_Name->Notify()->ImageIndex(), c.Image) << c.Name;
    }
    EXPECT_EQ(Rule->Name(), QStringLiteral("Low [WATER]"));
    // The check box writes on toggled, so setChecked() is enough. The radio buttons write on
    // clicked and need click(); setChecked() would change the display but not the rule.
    frame.cbx_Enabled->setChecked(true);
    frame.RdB_Unplausible->click();
    frame.rbt_ReadOnly->click();
    frame.Memo_Formula->setPlainText(QStringLiteral("WATER<20"));
    frame.Memo_Message->setPlainText(QStringLiteral("low"));
    EXPECT_TRUE(Rule->PlausiEnabled());
    EXPECT_EQ(Rule->PlausiMode(), pm_UnPlausible);
    EXPECT_EQ(Rule->PlausiType(), pt_RecordReadOnly);
    EXPECT_EQ(Rule->Formula(), QStringLiteral("WATER<20"));
    EXPECT_EQ(Rule->MessageMacro(), QStringLiteral("low"));
    // The edits above were all written, yet a table's rule has 0 for both change codes, so nothing
    // is posted.
    EXPECT_TRUE(Host.Posted().isEmpty());
    // Outside a table structure no field is needed.
    QString message;
    // The name that gave 420 above is valid here, because the bracket check is skipped. An empty
    // name is an error in either case.
    EXPECT_EQ(PlausibilityNameImage(QStringLiteral("Low water"), false, message), 364);
    EXPECT_EQ(PlausibilityNameImage(QString(), false, message), 93);
    EXPECT_EQ(message, QStringLiteral("The name cannot be empty!"));
}

// A condition that does not parse shows the parser's message below it; the
// text stays as typed.
TEST_F(PlausibilityFrames, AConditionThatDoesNotParseShowsTheParsersMessage)
{
    TYFRM_Plausibility frame;
    Bind(frame, Rule);
    // isHidden() reads the label's own state. The frame is never shown in this test, so
    // isVisible() would be false whatever the check found.
    EXPECT_TRUE(frame.LBCondError->isHidden());
    for (const char* bad : {"$WATER$ > (", "$WATER$ >> 2 and", "'abc"}) {
        frame.Memo_Formula->setPlainText(QString::fromLatin1(bad));
        EXPECT_FALSE(frame.LBCondError->isHidden()) << bad;
        EXPECT_FALSE(frame.LBCondError->text().isEmpty()) << bad;
        // The same text as from a direct call with the table's fields, which shows that the frame
        // passes on the fields of the structure its rule belongs to.
        EXPECT_EQ(frame.LBCondError->text(),
                  PlausibilityConditionError(QString::fromLatin1(bad), Head->GetFieldDefs()));
        // The faulty condition is stored all the same; the check informs and does not block.
        EXPECT_EQ(Rule->Formula(), QString::fromLatin1(bad));
    }
    // The macros with a WST: prefix stand for another data type's values and are tried as number
    // and as text. The last condition is false for a count of 1, as half of it is below 1, but a
    // false result is no error.
    for (const char* good :
         {"$WATER$ > 0 and $NAME$ <> 'x'", "$WST:WASSPNN$<20", "$WST:NAME$ = 'abc'", "$COUNT$ / 2 >= 1"}) {
        frame.Memo_Formula->setPlainText(QString::fromLatin1(good));
        EXPECT_TRUE(frame.LBCondError->isHidden()) << good << ' ' << frame.LBCondError->text().toStdString();
    }
}

TEST_F(PlausibilityFrames, ADataTypeRuleCannotShowAMessageAndWithoutSystemEditingNothingCanChange)
{
    auto* dataType = Description->DataTypes()->DataType(0);
    ASSERT_NE(dataType, nullptr);
    auto* rule = dataType->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    TYFRM_Plausibility frame;
    Bind(frame, rule);
    // A data type's rule has no table structure above it, so the message action is disabled and
    // the label goes without the hint.
    EXPECT_FALSE(frame.rbt_Message->isEnabled());
    EXPECT_EQ(frame.LBName->text(), QStringLiteral("Name:"));

    // Switched off before binding, because the panel's enabled state is worked out when the object
    // is set. The fixture's destructor restores the setting.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    TYFRM_Plausibility locked;
    Bind(locked, Rule);
    EXPECT_FALSE(locked.Panel->isEnabled());
}

TEST_F(PlausibilityFrames, TheMacroEditorWritesOnOkOnlyAndDifferencesToTheComparedRuleAreRed)
{
    TYFRM_Plausibility frame;
    Bind(frame, Rule);
    QList<quint8> props;
    bool ok = false;
    // Changes its text even when it then returns false, so the comparison below also proves that
    // the frame handed out a copy.
    frame.EditMacro = [&](TY_Quarvo* Object, quint8 PropID, const QString& Caption, QString& Macro, QPoint) {
        EXPECT_EQ(Object, Rule);
        EXPECT_EQ(Caption, Rule->Name());
        props << PropID;
        Macro += QStringLiteral(" AND WATER<99");
        return ok;
    };
    // Comparing the rule's streamed bytes covers more than the condition and message the two
    // buttons deal with.
    const QByteArray before = QuarvoStreamBytes(*Rule);
    frame.Btn_Build1->click();
    frame.Btn_Build2->click();
    EXPECT_EQ(QuarvoStreamBytes(*Rule), before);
    ok = true;
    frame.Btn_Build1->click();
    // The condition is property 2 and the message property 3; cancelled calls are listed too.
    EXPECT_EQ(props, (QList<quint8>{2, 3, 2}));
    // The addition appears once: the cancelled first call left the memo at "$WATER$ > 0", and the
    // accepted one started from there.
    EXPECT_EQ(Rule->Formula(), QStringLiteral("$WATER$ > 0 AND WATER<99"));
    EXPECT_EQ(frame.Memo_Formula->toPlainText(), Rule->Formula());

    QuarvoPtr<TYClass_Plausibility> other = TY_Quarvo::CreateRoot<TYClass_Plausibility>();
    other->SetPlausiType(pt_Error);
    Rule->Compare_QuarvoCompareNeeded()->CompareClass = other.get();
    // The colours are worked out while the edits are filled, so the new comparison shows only
    // after another setup.
    frame.SetupEdits();
    // pt_Message against pt_Error marks the action buttons, including rbt_Error, which is not the
    // one checked. The mode was set on neither rule and stays unmarked.
    EXPECT_TRUE(frame.rbt_Error->styleSheet().contains(QStringLiteral("255, 0, 0")));
    EXPECT_TRUE(frame.RdB_Plausible->styleSheet().isEmpty());
    // The link has to go before the test ends: other is released with this scope, while Rule lives
    // on in the fixture and would keep pointing at it.
    Rule->Compare_QuarvoCompareClear();
}

TEST_F(PlausibilityFrames, AReportRuleReportsItsChangesAndBuildsOnlyWithADataSource)
{
    QuarvoPtr<TYClass_Report> report = TY_Quarvo::CreateRoot<TYClass_Report>();
    TYClass_PlausiCalculator* calc = report->PlausiCalculator();
    auto* rule = calc->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    EXPECT_EQ(&rule->GetFrameClass(nullptr), &TYFrame_PlausibilityReport::QClass);
    TYFRM_PlausibilityReport frame;
    Bind(frame, rule);
    int calls = 0;
    frame.EditMacro = [&](TY_Quarvo*, quint8, const QString&, QString& Macro, QPoint) {
        ++calls;
        Macro = QStringLiteral("FE>1");
        return true;
    };
    // Without a data source the click leads to one message box and the editor is not called.
    frame.Btn_Build1->click();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Boxes.Texts.size(), 1);  // no data source chosen
    report->ReportDataSource()->SetDataSource(QStringLiteral("BHHEAD"));
    frame.Btn_Build1->click();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rule->Formula(), QStringLiteral("FE>1"));
    frame.Edit_Name->setText(QStringLiteral("High"));
    frame.RdB_Unplausible->click();
    EXPECT_EQ(rule->PlausiMode(), pm_UnPlausible);
    // In order: the accepted build, the name, the mode. The build posts a single 203 although it
    // also sets the memo, because the memo's own handler is held back by the setup guard.
    EXPECT_EQ(Host.Posted(), (QList<int>{203, 201, 203}));

    TYFRM_PlausiCalculator presentation;
    Bind(presentation, calc);
    EXPECT_TRUE(presentation.RB3->isChecked());  // a new calculator shows the implausible rows
    presentation.RB1->click();
    EXPECT_EQ(calc->PlausiPresentation(), pp_ShowAll);
    presentation.RB2->click();
    EXPECT_EQ(calc->PlausiPresentation(), pp_ShowPlausible);
    // Fills the buttons from the calculator again, which shows that the choice was stored there
    // and not just displayed.
    presentation.SetupEdits();
    EXPECT_TRUE(presentation.RB2->isChecked());
    // The host is shared, so the three codes from before are still listed. The two clicks added
    // one 203 each, and the repeated setup added none.
    EXPECT_EQ(Host.Posted(), (QList<int>{203, 201, 203, 203, 203}));
}

TEST_F(PlausibilityFrames, TheHelpPictureShowsTheSampleAndWritesNothing)
{
    const QByteArray before = QuarvoStreamBytes(*Rule);
    TYFRM_Plausibility frame;
    Bind(frame, Rule);
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame.Edit_Name->text(), QStringLiteral("Groundwater level low"));
    EXPECT_EQ(frame.Memo_Formula->toPlainText(), QStringLiteral("$WST:WASSPNN$<20"));
    // The sample replaced name, condition and message in the widgets of a bound frame, and the
    // rule's bytes are still the same.
    EXPECT_EQ(QuarvoStreamBytes(*Rule), before);
    // No object is bound here, so the help sample has to work without a calculator.
    TYFRM_PlausiCalculator calc;
    calc.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(calc.RB3->isChecked());
}

TEST_F(PlausibilityFrames, TheRuleListIsTheCollectionFrameWithoutImportAndExport)
{
    TYFRM_Plausibilities frame;
    Bind(frame, Head->GetPlausibilities());
    // Found by its object name, the string given when the sub frame was created.
    ASSERT_NE(frame.findChild<TY3PropertyFrame*>(QStringLiteral("CollectionFrame")), nullptr);
    EXPECT_EQ(frame.CollectionFrame->GetPropertyClassObject(), Head->GetPlausibilities());
    EXPECT_TRUE(frame.TopPanel->isHidden());
}

// Both dependency frames store their name without trailing blanks and keep
// the leading ones; an unnamed group or field shows its class caption.
TEST_F(PlausibilityFrames, FieldDependencyNamesLoseOnlyTheirTrailingBlanks)
{
    auto* def = Head->GetFieldDependencyDefs()->AddClassToCollection<TYClass_FieldDependencyDef>();
    auto* field = def->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>();
    // Read before a name is set; afterwards the caption would no longer come from the class alone.
    EXPECT_EQ(def->GetUserClassName(), QStringLiteral("Dependency"));
    EXPECT_EQ(field->GetUserClassName(), QStringLiteral("Data field"));
    TYFRM_FieldDependencyDef defFrame;
    Bind(defFrame, def);
    TYFRM_FieldDependency fieldFrame;
    Bind(fieldFrame, field);
    EXPECT_EQ(fieldFrame.LBName->text(), QStringLiteral("Database field name:"));
    // Blanks on both sides tell the two apart: "  Depths  " must be stored as "  Depths", so a
    // full trim would fail here.
    defFrame.EDName->setText(QStringLiteral("  Depths  "));
    fieldFrame.EDName->setText(QStringLiteral(" WATER   "));
    EXPECT_EQ(def->Name(), QStringLiteral("  Depths"));
    EXPECT_EQ(field->FieldName(), QStringLiteral(" WATER"));
    fieldFrame.EDName->setText(QStringLiteral("WATER"));
    // A second setup shows that the stored name comes back into the edit unchanged.
    fieldFrame.SetupEdits();
    EXPECT_EQ(fieldFrame.EDName->text(), QStringLiteral("WATER"));
}

// The nodes of a table structure and of a mask reach their frames through
// the registry: a rule under a report its own.
TEST_F(PlausibilityFrames, EveryNodeFindsItsFrame)
{
    TQuarvoFrameClasses registry;
    const auto frames = InputDefinitionFrameClasses();
    registry.LinkAvailable(std::vector<const TQuarvoFrameClass*>(frames.begin(), frames.end()),
                           FindFrameKeyClass, false);
    auto* def = Head->GetFieldDependencyDefs()->AddClassToCollection<TYClass_FieldDependencyDef>();
    auto* field = def->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>();
    // The mask and the report are held until the test ends, because page, edit and reportRule are
    // plain pointers to objects inside them.
    QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    auto* page = mask->GetMaskPages()->AddClassToCollection<TYClass_MaskPage>();
    auto* edit = page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
    QuarvoPtr<TYClass_Report> report = TY_Quarvo::CreateRoot<TYClass_Report>();
    auto* reportRule =
        report->PlausiCalculator()->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    // Rule and reportRule are of the same class but expect different frames, so the lookup has to
    // take account of where a node stands and not only of its class.
    const std::pair<TY_Quarvo*, const char*> nodes[] = {
        {Head->InputMasksRef(), "TYFRM_InputMasksRef"},
        {Head->GetPlausibilities(), "TYFRM_Plausibilities"},
        {Rule, "TYFRM_Plausibility"},
        {reportRule, "TYFRM_PlausibilityReport"},
        {report->PlausiCalculator(), "TYFRM_PlausiCalculator"},
        {def, "TYFRM_FieldDependencyDef"},
        {field, "TYFRM_FieldDependency"},
        {mask.get(), "TYFRM_Mask"},
        {page, "TYFRM_MaskPage"},
        {edit, "TYFRM_MaskItem_Edit"},
        {edit->GetPosition(), "TYFRM_MaskItem_Position"},
        {edit->EditValidRange(), "TYFRM_MaskItem_EditValidRange"},
        {edit->EditValidDictionary(), "TYFRM_MaskItem_EditValidDictionary"},
    };
    for (const auto& [node, name] : nodes) {
        const TQuarvoFrameClass* frame = registry.FindClass(node, nullptr);
        // Ends the test on a missing frame, since the next line reads through the pointer; the
        // name tells which entry failed.
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_STREQ(frame->Name, name);
    }
}

}  // namespace
