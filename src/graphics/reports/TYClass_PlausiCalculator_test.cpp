// The plausibility report: row references filled in before the rules run,
// a result field per rule, the presentation's filter, rules that cannot be
// evaluated or are switched off, one record at a time, and values quoted
// into a formula.
#include "graphics/reports/TYClass_PlausiCalculator.h"

#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/reports/ReportsTestSupport_test.h"

namespace {

// General data in a dictionary; "$%OWNER$" is a text of the object.
class FakeObject : public IQuarvoPlausiObject {
public:
    // Stands in for both ways of translating: O'Brien goes into a message as it is, but into a
    // formula as a quoted literal with its apostrophe doubled.
    QString TranslateGeneralData(const QString& AMacro, bool AInApostrophes) override
    {
        QString text = AMacro;
        return text.replace(QStringLiteral("$%OWNER$"), AInApostrophes ? FormulaTextLiteral(Owner) : Owner);
    }
    QString TranslateRecordData(const QString& AMacro, const TYClass_Table& ATable,
                                const TYClass_Record& ARecord) override
    {
        QString text = AMacro;
        // The field is looked up by name in the table passed in, so the message shows the FE of
        // the very record under check.
        const int fe = ATable.FieldDefs()->FindFieldIndex(QStringLiteral("FE"));
        return text.replace(QStringLiteral("$FE$"), ARecord.GetValue(fe));
    }
    // The apostrophe is deliberate: written unquoted or undoubled into a formula, it would end the
    // text too early.
    QString Owner = QStringLiteral("O'Brien");
};

class PlausibilityReport : public ReportsTest {
protected:
    // Four records are enough for first, last and middle positions. FE runs 1, 5, 2, 9 with one
    // fall at C, and PH runs 7, 3, 8, 6; the expected marks below follow from these numbers.
    PlausibilityReport()
    {
        Calculator = TY_Quarvo::CreateRoot<TYClass_PlausiCalculator>();
        Table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_FieldDefs& fields = *Table->FieldDefs();
        fields.AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        fields.AddField(QStringLiteral("FE"), QStringLiteral("N"), 10, 2);
        fields.AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
        for (const auto& [name, fe, ph] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"A", "1", "7"}, {"O'Brien", "5", "3"}, {"C", "2", "8"}, {"D", "9", "6"}}) {
            TYClass_Record* r = Table->AppendRecord();
            r->SetValue(0, QString::fromLatin1(name));
            r->SetValue(1, QString::fromLatin1(fe));
            r->SetValue(2, QString::fromLatin1(ph));
        }
    }
    // Adds a rule at the end of the list, so its index and with it the result field name follow
    // the order of the calls. The FE in the message tells which record was marked.
    TYClass_Plausibility* Rule(const char* AName, const char* AFormula, TPlausiMode AMode = pm_Plausible)
    {
        auto* rule = QuarvoCast<TYClass_Plausibility>(
            Calculator->Plausibilities()->AddClassToCollection(TYClass_Plausibility::QClass));
        rule->SetName(QString::fromLatin1(AName));
        rule->SetFormula(QString::fromLatin1(AFormula));
        rule->SetMessageMacro(QStringLiteral("%1 at FE $FE$").arg(QString::fromLatin1(AName)));
        rule->SetPlausiMode(AMode);
        rule->SetPlausiEnabled(true);
        return rule;
    }
    // Reads one column from top to bottom. A missing field gives "?" for each row, so it cannot be
    // mistaken for a field that exists but is empty.
    QStringList Column(const QString& AField) const
    {
        const int index = Table->FieldDefs()->FindFieldIndex(AField);
        QStringList values;
        for (int i = 0; i < Table->GetRecordCount(); ++i)
            values << (index < 0 ? QStringLiteral("?") : Table->GetRecord(i)->GetValue(index));
        return values;
    }

    QuarvoPtr<TYClass_PlausiCalculator> Calculator;
    QuarvoPtr<TYClass_Table> Table;
    FakeObject Object;
};

TEST_F(PlausibilityReport, RowReferencesHoldTheValuesOfOtherRecords)
{
    Rule("Rise", "$FE$ >= $FE(-1)$");
    // This rule exists mainly to bring every form of reference into the table, including one that
    // is no number.
    Rule("Last", "$FE(+~)$ > 0 and $FE(~)$ > 0 and $FE(-~)$ > 0 and $FE(1)$ >= 0 and $FE(x)$ >= 0");
    Calculator->SetPlausiPresentation(pp_ShowAll);
    Calculator->CalculatePlausis(&Object, *Table);
    // The list is sorted by character code, so "+" comes before "-", then digits, letters and "~".
    // FE appears once however often it is used.
    EXPECT_EQ(Calculator->AllMacroVariables,
              (QStringList{"FE", "FE(+~)", "FE(-1)", "FE(-~)", "FE(1)", "FE(x)", "FE(~)"}));
    EXPECT_EQ(Column("FE(-1)"), (QStringList{"", "1", "5", "2"})) << "the first record has no previous one";
    EXPECT_EQ(Column("FE(+~)"), (QStringList{"9", "9", "9", "9"}));
    EXPECT_EQ(Column("FE(~)"), (QStringList{"9", "9", "9", "9"}));
    EXPECT_EQ(Column("FE(-~)"), (QStringList{"1", "1", "1", "1"}));
    EXPECT_EQ(Column("FE(1)"), (QStringList{"5", "2", "9", ""}));
    EXPECT_EQ(Column("FE(x)"), (QStringList{"1", "5", "2", "9"})) << "no number: the record itself";
    // The first record compares with an empty value; the fall at C breaks the rule.
    EXPECT_EQ(Column("%P0_Rise"), (QStringList{"Rise at FE 1", "", "Rise at FE 2", ""}));
    // D is the last record, so its FE(1) is empty and the condition FE(1) >= 0 does not hold; the
    // other three records satisfy every part.
    EXPECT_EQ(Column("%P1_Last"), (QStringList{"", "", "", "Last at FE 9"}));
    EXPECT_EQ(Table->GetRecordCount(), 4) << "all records are kept";
}

TEST_F(PlausibilityReport, OneResultFieldPerRuleAndThePresentationsFilter)
{
    Rule("Acid", "$PH$ >= 5");
    // PH 8 is the highest value and is not above 8, so this rule marks nobody and its column stays
    // empty. It shares its name with the first rule on purpose.
    Rule("Acid", "$PH$ > 8", pm_UnPlausible);
    Rule("pH", "$PH$ <> 6");
    struct Case {
        TPlausiPresentation Presentation;
        QStringList Names;
    };
    // PH 3 breaks the first rule and PH 6 the third, so O'Brien and D are implausible while A and
    // C are plausible. One broken rule is enough to count.
    for (const Case& c : {Case{pp_ShowAll, {"A", "O'Brien", "C", "D"}},
                          Case{pp_ShowImplausible, {"O'Brien", "D"}}, Case{pp_ShowPlausible, {"A", "C"}}}) {
        // The filter deletes records, so each case works on a copy; otherwise the second case
        // would start with what the first had left.
        auto table = QuarvoPtr<TYClass_Table>(static_cast<TYClass_Table*>(Table->CreateCopy().release()));
        Calculator->SetPlausiPresentation(c.Presentation);
        Calculator->CalculatePlausis(&Object, *table);
        // Column reads the member Table, so the copy is swapped in for the check and swapped out
        // again before the next case copies the full table.
        std::swap(table, Table);
        EXPECT_EQ(Column(QStringLiteral("NAME")), c.Names) << int(c.Presentation);
        std::swap(table, Table);
    }
    Calculator->SetPlausiPresentation(pp_ShowAll);
    Calculator->CalculatePlausis(&Object, *Table);
    // Two rules of one name keep apart by their index.
    EXPECT_EQ(Column("%P0_Acid"), (QStringList{"", "Acid at FE 5", "", ""}));
    EXPECT_EQ(Column("%P1_Acid"), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Column("%P2_pH"), (QStringList{"", "", "", "pH at FE 9"}));
    // The index stored in the rule must point to its field in the table checked last, because
    // messages are written through it.
    EXPECT_EQ(Calculator->Plausibilities()->Plausibility(2)->DestFieldIndex,
              Table->FieldDefs()->FindFieldIndex(QStringLiteral("%P2_pH")));
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_PlausiCalculator>()->PlausiPresentation(), pp_ShowImplausible);
}

TEST_F(PlausibilityReport, RulesThatCannotApplyMarkNothing)
{
    struct Case {
        const char* Name;
        const char* Formula;
        TPlausiMode Mode;
        bool Enabled;
        QStringList Marks;
    };
    // The first four formulas cannot be evaluated, and the missing field is tried in both modes,
    // since an error must not count as broken in either. "on" and "off" share one formula, so only
    // the switch explains the different marks; no PH exceeds 100, hence four marks.
    const std::vector<Case> cases = {
        {"broken", "$PH$ >>> (", pm_Plausible, true, {"", "", "", ""}},
        {"unknown", "$NOFIELD$ > 1 +", pm_Plausible, true, {"", "", "", ""}},
        {"missing", "$NOFIELD$ > 1", pm_Plausible, true, {"", "", "", ""}},
        {"missingToo", "$NOFIELD$ > 1", pm_UnPlausible, true, {"", "", "", ""}},
        // A rule the user switched off is not meant to apply.
        {"off", "$PH$ > 100", pm_Plausible, false, {"", "", "", ""}},
        {"on", "$PH$ > 100", pm_Plausible, true, {"on at FE 1", "on at FE 5", "on at FE 2", "on at FE 9"}},
        // A value of the object quoted into the formula stays one text.
        {"owner", "$NAME$ <> $%OWNER$", pm_Plausible, true, {"", "owner at FE 5", "", ""}},
    };
    for (const Case& c : cases) {
        // Clearing the list gives each rule index 0, which is why the column is always looked up
        // as "%P0_" plus the name.
        Calculator->Plausibilities()->FreeAll();
        TYClass_Plausibility* rule = Rule(c.Name, c.Formula, c.Mode);
        // Rule switches every new rule on, so the case's own setting has to follow it.
        rule->SetPlausiEnabled(c.Enabled);
        auto table = QuarvoPtr<TYClass_Table>(static_cast<TYClass_Table*>(Table->CreateCopy().release()));
        Calculator->SetPlausiPresentation(pp_ShowAll);
        EXPECT_NO_THROW(Calculator->CalculatePlausis(&Object, *table));
        std::swap(table, Table);
        EXPECT_EQ(Column(QStringLiteral("%P0_") + QString::fromLatin1(c.Name)), c.Marks) << c.Name;
        std::swap(table, Table);
    }
}

TEST_F(PlausibilityReport, OneRecordListsTheRulesItBreaks)
{
    TYClass_Plausibility* low = Rule("Low", "$PH$ >= 5");
    Rule("Off", "$PH$ > 100")->SetPlausiEnabled(false);
    TYClass_Plausibility* iron = Rule("Iron", "$FE$ > 4", pm_UnPlausible);
    // The list starts with a leftover entry to prove that the check clears it and does not append.
    TPlausiMessages list{{QStringLiteral("stale"), nullptr}};
    // Record 1 has FE 5 and PH 3: 3 >= 5 is false and breaks Low, and 5 > 4 is true and breaks
    // Iron, whose mode forbids it. Off would break too but is skipped.
    Calculator->CalculatePlausisOnSingleDS(&Object, *Table, list, *Table->GetRecord(1));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], qMakePair(QStringLiteral("Low at FE 5"), low));
    EXPECT_EQ(list[1], qMakePair(QStringLiteral("Iron at FE 5"), iron));
    EXPECT_FALSE(low->IsPlausible);
    // Without an object the formulas are used as written. Record 0 has FE 1 and PH 7 and breaks
    // nothing, so the two earlier entries must be gone and the flag of Low turns true again.
    Calculator->CalculatePlausisOnSingleDS(nullptr, *Table, list, *Table->GetRecord(0));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(low->IsPlausible);
    // The calculator still has its default presentation, which hides plausible records in a full
    // run; the check of one record leaves all four.
    EXPECT_EQ(Table->GetRecordCount(), 4);
    // Checked again and again, the table keeps one result field per rule.
    const int fields = Table->FieldDefs()->Count();
    // The second run finds the fields by name and writes into them, so the field count stays the
    // same.
    Calculator->CalculatePlausisOnSingleDS(&Object, *Table, list, *Table->GetRecord(1));
    EXPECT_EQ(Table->FieldDefs()->Count(), fields);
    EXPECT_EQ(list.size(), 2);

    Texts.Set(5766, QStringLiteral("Plausibitlities"));
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Calculator->BuildPlausiCalculatorParameters(tree.get());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    const TYClass_QuarvoTreeNode* root = tree->GetItems()->Node(0);
    EXPECT_EQ(root->Text(), QStringLiteral("Plausibitlities   [CALCPARS]"));
    // All three rules get a node, the switched-off one too, so Iron keeps index 2 in both the tree
    // and its descriptor.
    ASSERT_EQ(root->GetItems()->NodeCount(), 3);
    EXPECT_EQ(root->GetItems()->Node(2)->Text(), QStringLiteral("Iron   [%P2_Iron]"));
}

}  // namespace
