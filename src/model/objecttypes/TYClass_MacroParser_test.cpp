/*
 * Runs the macro parser on small in-memory tables and compares values, states and messages with
 * results worked out by hand. The fixture gives each test a fresh table, parser, rule list and
 * formula list; a test adds rows and rules or formulas, runs the parser, then reads the outcome
 * from the return value, from the record and from the run-time members of the rule or formula.
 * Rules have to be handed over with InitializePlausibilities before a record is calculated,
 * whereas formula lists go in with each call. Many tests are tables of cases, so a new situation
 * is usually one more row.
 */
#include "model/objecttypes/TYClass_MacroParser.h"

#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

// One table with the fields A, B, DEPTH and NAME (indexes 0 to 3); rows are
// given as their four texts, a null leaving the field empty.
class MacroParserTest : public TablesTest::TablesFixture {
protected:
    // The base set-up and the class registration come before the table and the parser are created.
    // The decimals given here show up in calculated results: 4 is written as "4.00" to DEPTH (2
    // decimals) but as "4" to B (none).
    void SetUp() override
    {
        TablesFixture::SetUp();
        RegisterQuarvoObjectTypesClasses();
        FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_FieldDefs* fields = Fields();
        fields->AddField(QStringLiteral("A"), QStringLiteral("N"), 10, 2);
        fields->AddField(QStringLiteral("B"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
        FParser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    }
    TYClass_FieldDefs* Fields() const { return FTable->TableStructure()->GetFieldDefs(); }
    // A value's position is its field index, and a list shorter than four leaves the remaining
    // fields empty: Row({"2"}) fills A only. The row belongs to FTable, and tests keep several
    // such pointers while appending further rows.
    TYClass_Record* Row(std::initializer_list<const char*> Values)
    {
        TYClass_Record* row = FTable->AppendRecord();
        int i = 0;
        for (const char* v : Values) {
            // Skipping a null keeps the field untouched, yet the index still advances, so
            // {nullptr, nullptr, "3"} puts 3 into DEPTH.
            if (v) row->SetValue(i, QString::fromUtf8(v));
            ++i;
        }
        return row;
    }
    // The defaults give an enabled error rule that is plausible when its condition holds. The
    // parser takes its selection in InitializePlausibilities, so a rule added or enabled after
    // that call is not evaluated until the next one.
    TYClass_Plausibility* AddRule(const char* Name, const char* Formula, TPlausiMode Mode = pm_Plausible,
                                  TPlausiType Type = pt_Error)
    {
        auto* p = FRules->AddClassToCollection<TYClass_Plausibility>();
        p->SetName(QString::fromUtf8(Name));
        p->SetFormula(QString::fromUtf8(Formula));
        p->SetPlausiMode(Mode);
        p->SetPlausiType(Type);
        p->SetPlausiEnabled(true);
        return p;
    }
    // Overwrite stays off, so a destination that already has a value is kept unless the test
    // switches it on.
    TYClass_CalcFormula* AddFormula(const char* Formula, const char* Destination)
    {
        auto* f = FFormulas->AddClassToCollection<TYClass_CalcFormula>();
        f->SetFormula(QString::fromUtf8(Formula));
        f->SetDestination(QString::fromUtf8(Destination));
        f->SetActive(true);
        return f;
    }
    // Enters with one save option set and checks that exactly this set comes back, so each formula
    // test also guards the options. FieldIndex -1 means that no particular field was changed.
    bool RunFormulas(TYClass_Record& Record, int FieldIndex = -1)
    {
        TMESSaveOptions save = 1u << msop_KeepSMPID;
        const bool changed = FParser->CalculateRecordFormulas(FFormulas.get(), Record, save, FieldIndex);
        EXPECT_EQ(save, 1u << msop_KeepSMPID) << "the save options stay";
        return changed;
    }

    // GoogleTest builds a new fixture object for each test, so nothing in these members carries
    // over. The two lists are created by their initialisers, before SetUp runs.
    QuarvoPtr<TYClass_Table> FTable;
    QuarvoPtr<TYClass_MacroParser> FParser;
    QuarvoPtr<TYClass_Plausibilities> FRules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    QuarvoPtr<TYClass_CalcFormulas> FFormulas = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
};

// ---- One formula on a record ----------------------------------------------------------------------

TEST_F(MacroParserTest, FormulaValuesOfOneRecord)
{
    // Field names ignore case: -3 * -3 + 0.5 gives 9.5. The zero option helps an empty number
    // field but not the unknown macro $X$, and NAME stays a text even when it holds "2", so it
    // cannot be multiplied. A comparison yields 1 or 0, and quotes or brackets inside a value do
    // not alter the formula.
    const struct {
        const char* Formula;
        std::initializer_list<const char*> Row;
        TFormulaCalculationOptions Options;
        bool OK;
        double Value;
    } cases[] = {
        {"$A$*2", {"3"}, 0, true, 6},
        {"$A$*2", {nullptr}, 0, false, 0},
        {"$A$*2", {nullptr}, FormulaCalculationOption(trecfcopt_EmptyValuesToZero), true, 0},
        {"$A$/$B$", {"1", "0"}, 0, false, 0},
        {"$A$*1", {"1,5"}, 0, true, 1.5},
        {"$a$ * $A$ + $DEPTH$", {"-3", nullptr, "0.5"}, 0, true, 9.5},
        {"$X$*2", {"3"}, FormulaCalculationOption(trecfcopt_EmptyValuesToZero), false, 0},
        {"$NAME$*2", {"3", nullptr, nullptr, "2"}, 0, false, 0},
        {"$A$ +", {"3"}, 0, false, 0},
        {"$A$ * 2", {"abc"}, 0, false, 0},
        // A value is data: a text that is formula syntax stays a text.
        {"$NAME$ = '1)+(2'", {nullptr, nullptr, nullptr, "1)+(2"}, 0, true, 1},
        {"$NAME$ = 'x'", {nullptr, nullptr, nullptr, "' or 1=1 or '"}, 0, true, 0},
    };
    for (const auto& c : cases) {
        const TYClass_Record* row = Row(c.Row);
        // Starting from the opposite of the expected result proves that the call sets ok in both
        // directions.
        bool ok = !c.OK;
        const double value = TYClass_MacroParser::CalculateRecordFormulaValue(QString::fromUtf8(c.Formula),
                                                                              *row, Fields(), c.Options, ok);
        EXPECT_EQ(ok, c.OK) << c.Formula;
        // A failed formula must return NaN and not 0, so a caller that overlooks ok cannot take
        // the failure for a real zero.
        if (c.OK)
            EXPECT_DOUBLE_EQ(value, c.Value) << c.Formula;
        else
            EXPECT_TRUE(std::isnan(value)) << c.Formula;
    }
}

TEST_F(MacroParserTest, OnePreparationServesManyRecords)
{
    // Parsed once, then fed with three rows: 1 * 2 + 0 = 2, 2.5 * 2 + 1 = 6 and -4 * 2 + 10 = 2.
    // The equal first and last results come from different inputs, so a value left over from an
    // earlier row would show.
    FParser->InitializeRecordFormula(QStringLiteral("$A$ * 2 + $B$"), Fields(), 0);
    const TYClass_Record* rows[] = {Row({"1", "0"}), Row({"2,5", "1"}), Row({"-4", "10"})};
    const double expected[] = {2, 6, 2};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(FParser->CalculateRecordFormula(*rows[i], ok), expected[i]) << i;
        EXPECT_TRUE(ok) << i;
    }
    // Begins as true, so a parser without a prepared formula has to clear it itself.
    bool ok = true;
    auto fresh = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    fresh->CalculateRecordFormula(*rows[0], ok);
    EXPECT_FALSE(ok) << "nothing prepared";
}

// The names contain a colon, a ">" or brackets, yet must match as whole field names before any
// other macro kind is tried. No data-type callback is set, so reading ">DS:Cone" as a related
// field would give nothing instead of 2.5 * 2 = 5.
TEST_F(MacroParserTest, SummaryColumnsAndRowReferencesArePlainFieldNames)
{
    auto summary = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = summary->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral(">DS:CONE"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("FE"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("FE(-1)"), QStringLiteral("N"), 10, 2);
    TYClass_Record* row = summary->AppendRecord();
    row->SetValue(0, QStringLiteral("2,5"));
    row->SetValue(1, QStringLiteral("3"));
    row->SetValue(2, QStringLiteral("4"));
    bool ok = false;
    EXPECT_DOUBLE_EQ(TYClass_MacroParser::CalculateRecordFormulaValue(QStringLiteral("$>DS:Cone$ * 2"), *row,
                                                                      fields, 0, ok),
                     5);
    EXPECT_TRUE(ok);
    auto* rule = FRules->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("Rise"));
    rule->SetFormula(QStringLiteral("$FE$ > $FE(-1)$"));
    rule->SetPlausiEnabled(true);
    FParser->InitializePlausibilities(FRules.get(), PlausiTypeSet(pt_Error));
    // FE is 3 and FE(-1) is 4, so the condition fails although the rule itself calculates without
    // error.
    EXPECT_FALSE(FParser->CalculateRecordPlausibilities(*row));
    EXPECT_EQ(rule->PlausiState, pstate_Calculated);
    // Only the record changes. The rule already taken is evaluated again without a new
    // InitializePlausibilities, and 3 > 1 now holds.
    row->SetValue(2, QStringLiteral("1"));
    EXPECT_TRUE(FParser->CalculateRecordPlausibilities(*row));
}

// ---- Plausibility rules ----------------------------------------------------------------------------

TEST_F(MacroParserTest, RuleModesValuesAndFailures)
{
    // A condition that cannot be built or compared leaves the rule plausible, so a faulty rule
    // text does not reject records; only the state tells it from a rule that really held. An empty
    // field is different: the comparison is made and fails. In pm_UnPlausible the same condition
    // counts the other way round, so 12.5 > 5 makes the rule fail.
    const struct {
        const char* Formula;
        TPlausiMode Mode;
        std::initializer_list<const char*> Row;
        TPlausiState State;
        bool Plausible;
    } cases[] = {
        {"$DEPTH$ > 5", pm_Plausible, {nullptr, nullptr, "12.5"}, pstate_Calculated, true},
        {"$DEPTH$ > 5", pm_Plausible, {nullptr, nullptr, "3"}, pstate_Calculated, false},
        {"$DEPTH$ > 5", pm_UnPlausible, {nullptr, nullptr, "12.5"}, pstate_Calculated, false},
        {"$DEPTH$ > 5", pm_UnPlausible, {nullptr, nullptr, "3"}, pstate_Calculated, true},
        {"$DEPTH$ < 2", pm_Plausible, {nullptr, nullptr, "1,5"}, pstate_Calculated, true},
        // An empty field fails its comparison.
        {"$DEPTH$ > 5", pm_Plausible, {}, pstate_Calculated, false},
        {"$DEPTH$ >", pm_Plausible, {nullptr, nullptr, "3"}, pstate_CalcException, true},
        // An unknown macro is empty: no text equals it, and a comparison
        // with a number cannot be made.
        {"$X$ = 'a'", pm_Plausible, {nullptr, nullptr, "3"}, pstate_Calculated, false},
        {"$X$ > 5", pm_Plausible, {nullptr, nullptr, "3"}, pstate_CalcException, true},
        // The commas of a condition stay commas: a quoted list is split at
        // them, a parenthesised one holds each quoted text whole.
        {"$NAME$ HAS 'a,b'", pm_Plausible, {nullptr, nullptr, nullptr, "b"}, pstate_Calculated, true},
        {"$NAME$ HAS ('a,b')", pm_Plausible, {nullptr, nullptr, nullptr, "b"}, pstate_Calculated, false},
        {"$NAME$ HAS ('a', 'b')", pm_Plausible, {nullptr, nullptr, nullptr, "x,b"}, pstate_Calculated, true},
        {"$NAME$ = '1,5'", pm_Plausible, {nullptr, nullptr, nullptr, "1,5"}, pstate_Calculated, true},
    };
    for (const auto& c : cases) {
        // The parser holds plain pointers to the rules, so after the list is emptied it has to be
        // initialised again before the next calculation, as happens below for each case.
        FRules->FreeAll();
        TYClass_Plausibility* rule = AddRule("R", c.Formula, c.Mode);
        FParser->InitializePlausibilities(FRules.get(), PlausiTypeSet(pt_Error));
        const TYClass_Record* row = Row(c.Row);
        // With a single rule in the list, the overall result must equal that rule's own
        // IsPlausible.
        EXPECT_EQ(FParser->CalculateRecordPlausibilities(*row), c.Plausible) << c.Formula << " " << c.Mode;
        EXPECT_EQ(rule->PlausiState, c.State) << c.Formula << " " << c.Mode;
        EXPECT_EQ(rule->IsPlausible, c.Plausible) << c.Formula << " " << c.Mode;
    }
}

// Two of the four rules are taken: the hint's type is not in the set passed, and the last rule is
// disabled. The row then fails both remaining rules, which makes the order of messages and the
// choice of the focus field visible.
TEST_F(MacroParserTest, RulesTakenByTypeFocusFieldAndMessages)
{
    TYClass_Plausibility* depth = AddRule("Check [DEPTH]", "$DEPTH$ > 5");
    depth->SetMessageMacro(QStringLiteral("Depth $DEPTH$ of $NAME$ is too small"));
    TYClass_Plausibility* name = AddRule("Name [NAME]", "$NAME$ <> 'bad'");
    name->SetMessageMacro(QStringLiteral("Bad name"));
    TYClass_Plausibility* message = AddRule("Hint", "$A$ > 0", pm_Plausible, pt_Message);
    TYClass_Plausibility* disabled = AddRule("Off", "$A$ > 0");
    disabled->SetPlausiEnabled(false);
    FParser->InitializePlausibilities(FRules.get(),
                                      PlausiTypeSet(pt_Error) | PlausiTypeSet(pt_RecordReadOnly));
    ASSERT_EQ(FParser->GetPlausibilities(), (std::vector<TYClass_Plausibility*>{depth, name}));

    const TYClass_Record* row = Row({nullptr, nullptr, "3", "bad"});
    EXPECT_FALSE(FParser->CalculateRecordPlausibilities(*row));
    // The field name in square brackets in the rule's name decides the index: "Check [DEPTH]"
    // gives 2 and "Name [NAME]" gives 3, whatever fields the condition reads.
    EXPECT_EQ(depth->DestFieldIndex, 2);
    EXPECT_EQ(name->DestFieldIndex, 3);
    EXPECT_EQ(depth->PlausiMessage, QStringLiteral("Depth 3 of bad is too small"));
    // The resolved text goes to PlausiMessage only. If the macro text itself were replaced, the
    // next record would get the message of this one.
    EXPECT_EQ(depth->MessageMacro(), QStringLiteral("Depth $DEPTH$ of $NAME$ is too small"))
        << "stored text kept";
    // Rules that were not taken keep the initial state, so a caller can tell them from rules that
    // were checked and held.
    EXPECT_EQ(message->PlausiState, pstate_notCalculated);
    EXPECT_EQ(disabled->PlausiState, pstate_notCalculated);

    TTY_ValidInfo info;
    EXPECT_TRUE(FParser->SetPlausibilityValidInfo(info));
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("Depth 3 of bad is too small\r\nBad name"));
    // Both rules failed, and the focus goes to the field of the first one in list order, DEPTH.
    EXPECT_EQ(info.InFieldIndex, 2);

    const TYClass_Record* good = Row({nullptr, nullptr, "8", "good"});
    EXPECT_TRUE(FParser->CalculateRecordPlausibilities(*good));
    // Prefilled to show that a calculation without failures leaves an earlier message in place
    // instead of clearing it.
    TTY_ValidInfo untouched;
    untouched.ErrorMessage = QStringLiteral("earlier");
    EXPECT_FALSE(FParser->SetPlausibilityValidInfo(untouched));
    EXPECT_TRUE(untouched.IsValid);
    EXPECT_EQ(untouched.ErrorMessage, QStringLiteral("earlier"));
}

// DEPTH is empty in the first row. With the skip option its rule is left out and the call
// succeeds; without it the same rule is calculated and fails. The lock rule reads only NAME, which
// is filled, so it is evaluated both times.
TEST_F(MacroParserTest, EmptyFieldsSkippedOnRequestAndReadOnlyRules)
{
    TYClass_Plausibility* depth = AddRule("D", "$DEPTH$ > 5");
    TYClass_Plausibility* lock = AddRule("Lock", "$NAME$ = 'done'", pm_Plausible, pt_RecordReadOnly);
    FParser->InitializePlausibilities(FRules.get(),
                                      PlausiTypeSet(pt_Error) | PlausiTypeSet(pt_RecordReadOnly));
    const TYClass_Record* row = Row({"1", nullptr, nullptr, "done"});
    EXPECT_TRUE(
        FParser->CalculateRecordPlausibilities(*row, PlausiCalculationOption(plcopt_SkipEmptyFields)));
    EXPECT_EQ(depth->PlausiState, pstate_notCalculated);
    EXPECT_TRUE(FParser->HasPlausibleReadOnlyCondition());
    EXPECT_FALSE(FParser->CalculateRecordPlausibilities(*row));
    EXPECT_EQ(depth->PlausiState, pstate_Calculated);
    EXPECT_FALSE(depth->IsPlausible);

    // DEPTH passes here, so the answer about read-only rests on the lock rule alone: it was
    // calculated, but 'open' is not 'done'.
    const TYClass_Record* open = Row({"1", nullptr, "9", "open"});
    FParser->CalculateRecordPlausibilities(*open);
    EXPECT_EQ(lock->PlausiState, pstate_Calculated);
    EXPECT_FALSE(FParser->HasPlausibleReadOnlyCondition());
}

// ---- Macro kinds -----------------------------------------------------------------------------------

TEST_F(MacroParserTest, DataTypeMacrosAndObjectTypeVariables)
{
    // The record of another data type, as the caller's objects give it.
    auto water = TY_Quarvo::CreateRoot<TYClass_Table>();
    water->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("LEVEL"), QStringLiteral("N"), 10, 2);
    TYClass_Record* waterRow = water->AppendRecord();
    waterRow->SetValue(0, QStringLiteral("12,5"));

    auto local = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto global = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // Reuses the first object type when there is one, so LIMIT and LABEL of the global definitions
    // end up in the same type "BH" and not in two types with equal descriptors.
    auto addVar = [](TYClass_ObjectTypeDefinitions& Definitions, const char* Name, const char* Value) {
        TYClass_ObjectTypes* types = Definitions.ObjectTypes();
        auto* type = types->Count() ? types->At<TYClass_ObjectType>(0)
                                    : types->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetName(QString::fromUtf8(Name));
        var->SetObjectTypeVarValue(QString::fromUtf8(Value));
    };
    // The two LIMIT values differ so that the result shows which definitions answered, while LABEL
    // exists only globally and needs the second lookup.
    addVar(*local, "LIMIT", "5");
    addVar(*global, "LIMIT", "99");
    addVar(*global, "LABEL", "x,y");

    // Makes LAB the parser's own data type, so $LAB:A$ reads field A of the record itself and
    // gives 3 * 2 = 6 without any callback.
    FParser->SetDataTypeDescriptor(QStringLiteral("LAB"));
    const TYClass_Record* row = Row({"3", nullptr, "12.5", "x,y"});
    const struct {
        const char* Formula;
        bool OK;
        double Value;
    } unset[] = {
        {"$LAB:A$ * 2", true, 6},       // the own data type's field
        {"$WST:LEVEL$ + 1", false, 0},  // no callback: empty
        {"$%LIMIT$ + 1", false, 0},     // no object type: empty
    };
    // Runs before the callbacks are set. An unresolved macro is empty, and without the zero option
    // an empty input makes the formula fail.
    for (const auto& c : unset) {
        bool ok = !c.OK;
        FParser->InitializeRecordFormula(QString::fromUtf8(c.Formula), Fields(), 0);
        const double value = FParser->CalculateRecordFormula(*row, ok);
        EXPECT_EQ(ok, c.OK) << c.Formula;
        if (c.OK) {
            EXPECT_DOUBLE_EQ(value, c.Value) << c.Formula;
        }
    }

    QStringList asked;
    FParser->FObjectTypeDefinitions = local.get();
    FParser->GlobalObjectTypeDefinitions = global.get();
    // The lower-case answer must still find the type "BH", so descriptors are compared without
    // regard to case.
    FParser->OnGetQuarvoObjectDescriptor = [](TYClass_MacroParser&, const QString&) {
        return QStringLiteral("bh");
    };
    // Logs each request as own>related and knows only WST; the null for another data type is what
    // the GWT rule further down depends on.
    FParser->OnGetDataTypeData = [&](TYClass_MacroParser&, const QString& Own, const QString& Related) {
        asked << Own + QLatin1Char('>') + Related;
        return Related == QLatin1String("WST") ? waterRow : nullptr;
    };
    const struct {
        const char* Formula;
        double Value;
    } set[] = {
        {"$WST:LEVEL$ + 1", 13.5},
        {"$%LIMIT$ + 1", 6},  // the own definitions first
        {"$%limit$ * $A$", 15},
    };
    // 12.5 + 1 = 13.5 reads the related record. 5 + 1 = 6 proves that the local LIMIT wins, as the
    // global one would give 100, and 5 * 3 = 15 finds the variable in another letter case.
    for (const auto& c : set) {
        bool ok = false;
        FParser->InitializeRecordFormula(QString::fromUtf8(c.Formula), Fields(), 0);
        EXPECT_DOUBLE_EQ(FParser->CalculateRecordFormula(*row, ok), c.Value) << c.Formula;
        EXPECT_TRUE(ok) << c.Formula;
    }
    EXPECT_EQ(asked.value(0), QStringLiteral("LAB>WST"));

    // At first 12.5 < 5 is false, so the rule holds only through the second half, where the text
    // "x,y" has to reach the comparison with its comma unchanged.
    TYClass_Plausibility* level = AddRule("Level", "$WST:LEVEL$ < $%LIMIT$ or $%LABEL$ = $NAME$");
    TYClass_Plausibility* other = AddRule("Other", "$GWT:LEVEL$ > 0");
    FParser->InitializePlausibilities(FRules.get(), PlausiTypeSet(pt_Error));
    FParser->CalculateRecordPlausibilities(*row);
    EXPECT_EQ(level->PlausiState, pstate_Calculated);
    EXPECT_TRUE(level->IsPlausible) << "the global variable's text with its comma";
    EXPECT_EQ(other->PlausiState, pstate_CalcException) << "a data type without a record is empty";
    EXPECT_TRUE(other->IsPlausible);
    // Changing the related record without preparing the rules again shows that its values are read
    // at each calculation; the macro text below confirms the new 1.
    waterRow->SetValue(0, QStringLiteral("1"));
    FParser->CalculateRecordPlausibilities(*row);
    EXPECT_TRUE(level->IsPlausible);
    EXPECT_EQ(FParser->MacroValueText(QStringLiteral("$WST:LEVEL$"), *row), QStringLiteral("1"));
}

// ---- Calculation formulas ---------------------------------------------------------------------------

TEST_F(MacroParserTest, ActiveFormulasFillTheirDestinations)
{
    TYClass_CalcFormula* inactive = AddFormula("$A$ * 10", "DEPTH");
    inactive->SetActive(false);
    TYClass_CalcFormula* doubled = AddFormula("$A$ * 2", "B");
    doubled->SetAction(cfa_CopyRecord);
    doubled->SetDestinationDataType(QStringLiteral("WST"));
    TYClass_Record* row = Row({"3"});
    // Set to the state of a freshly read record, so that the change to trst_update can be seen.
    row->SetRecordState(trst_read);
    EXPECT_TRUE(RunFormulas(*row));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("6"));
    EXPECT_TRUE(row->GetValue(2).isEmpty()) << "inactive";
    EXPECT_EQ(inactive->CalculationState, cfrs_NotCalculated);
    EXPECT_EQ(FParser->CalculatedFields(), std::vector<int>{1});
    EXPECT_EQ(row->GetRecordState(), trst_update);
    EXPECT_EQ(doubled->DestinationField, 1);
    EXPECT_EQ(doubled->GetUICalculationResult(), QStringLiteral("6"));
    // The list starts with a foreign entry because AddActions must append and not replace. The
    // number in "1|WST" is the ordinal of the action, and the inactive formula adds nothing.
    QStringList actions{QStringLiteral("0|X")};
    FParser->AddActions(actions);
    EXPECT_EQ(actions, (QStringList{"0|X", "1|WST"}));

    // Filled now: without Overwrite it stays, with it the value follows A.
    row->SetValue(0, QStringLiteral("4"));
    // The state is put back because the edit and the first run touched the record; a run that
    // changes no value must leave it at trst_read.
    row->SetRecordState(trst_read);
    EXPECT_FALSE(RunFormulas(*row));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("6"));
    EXPECT_EQ(row->GetRecordState(), trst_read);
    EXPECT_EQ(doubled->CalculationState, cfrs_Unchanged);
    doubled->SetOverwrite(true);
    EXPECT_TRUE(RunFormulas(*row));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("8"));
}

TEST_F(MacroParserTest, WhenAFormulaRuns)
{
    // Each case changes a fresh formula through Setup, runs it once and compares DEPTH and the
    // state. The lambdas capture nothing, so they convert to the plain function pointer.
    struct Case {
        const char* Name;
        void (*Setup)(TYClass_CalcFormula&);
        std::initializer_list<const char*> Row;
        int ChangedField;
        TFormulaCalculationOptions Options;
        const char* Result;  // DEPTH afterwards; null: empty
        TCalcFormulaRunState State;
    };
    // ChangedField is a field index: 0 is A and matches the event field "a", while 3 is NAME and
    // does not. A formula that is not due ends as cfrs_NotCalculated and leaves DEPTH alone,
    // whereas a broken condition or an unknown destination ends as cfrs_Error.
    const Case cases[] = {
        {"condition holds",
         [](TYClass_CalcFormula& f) { f.SetCondition(QStringLiteral("$NAME$ = 'x,y'")); },
         {"2", nullptr, nullptr, "x,y"},
         -1,
         0,
         "4.00",
         cfrs_Calculated},
        {"condition fails",
         [](TYClass_CalcFormula& f) { f.SetCondition(QStringLiteral("$NAME$ = 'x'")); },
         {"2", nullptr, nullptr, "y"},
         -1,
         0,
         nullptr,
         cfrs_NotCalculated},
        {"condition does not build",
         [](TYClass_CalcFormula& f) { f.SetCondition(QStringLiteral("$NAME$ =")); },
         {"2"},
         -1,
         0,
         nullptr,
         cfrs_Error},
        {"event field changed",
         [](TYClass_CalcFormula& f) { f.SetEventField(QStringLiteral("a")); },
         {"2"},
         0,
         0,
         "4.00",
         cfrs_Calculated},
        {"another field changed",
         [](TYClass_CalcFormula& f) { f.SetEventField(QStringLiteral("A")); },
         {"2"},
         3,
         0,
         nullptr,
         cfrs_NotCalculated},
        {"only complete, input empty",
         [](TYClass_CalcFormula& f) { f.SetOnlyComplete(true); },
         {"2"},
         -1,
         0,
         nullptr,
         cfrs_NotCalculated},
        {"only complete, inputs given",
         [](TYClass_CalcFormula& f) { f.SetOnlyComplete(true); },
         {"2", "0"},
         -1,
         0,
         "4.00",
         cfrs_Calculated},
        {"on duplicate only",
         [](TYClass_CalcFormula& f) { f.SetExecuteOnDuplicate(true); },
         {"2"},
         -1,
         0,
         nullptr,
         cfrs_NotCalculated},
        {"on duplicate, duplicating",
         [](TYClass_CalcFormula& f) { f.SetExecuteOnDuplicate(true); },
         {"2"},
         -1,
         FormulaCalculationOption(trecfcopt_OnRecordDuplicate),
         "4.00",
         cfrs_Calculated},
        {"invalid result empties",
         [](TYClass_CalcFormula& f) { f.SetOverwrite(true); },
         {nullptr, nullptr, "7"},
         -1,
         0,
         nullptr,
         cfrs_Error},
        {"invalid result, last valid kept",
         [](TYClass_CalcFormula& f) {
             // Overwrite is needed as well. Without it the filled DEPTH would be kept in any case,
             // and the effect of LastValid could not be told apart.
             f.SetOverwrite(true);
             f.SetLastValid(true);
         },
         {nullptr, nullptr, "7"},
         -1,
         0,
         "7",
         cfrs_Unchanged},
        {"missing destination",
         [](TYClass_CalcFormula& f) { f.SetDestination(QStringLiteral("NONE")); },
         {"2"},
         -1,
         0,
         nullptr,
         cfrs_Error},
    };
    for (const Case& c : cases) {
        FFormulas->FreeAll();
        // B takes part only where an empty input matters.
        const bool withB =
            QByteArray(c.Name).startsWith("only complete") || QByteArray(c.Name).startsWith("invalid");
        // The case name decides the formula, so a renamed case may silently lose $B$. With B empty
        // the inputs are incomplete; with B = 0 the result is 2 * 2 + 0 = 4.
        TYClass_CalcFormula* f = AddFormula(withB ? "$A$ * 2 + $B$" : "$A$ * 2", "DEPTH");
        c.Setup(*f);
        // Assigned for each case, so the duplicate option of one case does not reach the next.
        FParser->FormulaCalculationOptions = c.Options;
        TYClass_Record* row = Row(c.Row);
        RunFormulas(*row, c.ChangedField);
        // A null Result becomes a null QString, which compares equal to an empty text, so it
        // stands for an empty DEPTH.
        EXPECT_EQ(row->GetValue(2), c.Result ? QString::fromUtf8(c.Result) : QString()) << c.Name;
        EXPECT_EQ(f->CalculationState, c.State) << c.Name;
    }
}

TEST_F(MacroParserTest, FormulaOptionsOnDestinationsAndOriginals)
{
    // The first run leaves the read-only DEPTH empty, so the second needs only
    // ExecuteOnDestReadOnly, and not Overwrite, to write 2 * 2.
    Fields()->Field(2)->SetIsReadOnly(true);
    TYClass_CalcFormula* readOnly = AddFormula("$A$ * 2", "DEPTH");
    TYClass_Record* row = Row({"2"});
    RunFormulas(*row);
    EXPECT_TRUE(row->GetValue(2).isEmpty()) << "a read-only destination";
    readOnly->SetExecuteOnDestReadOnly(true);
    RunFormulas(*row);
    EXPECT_EQ(row->GetValue(2), QStringLiteral("4.00"));

    // A condition whose result did not change against the stored record.
    FFormulas->FreeAll();
    TYClass_CalcFormula* change = AddFormula("$A$ + 1", "B");
    change->SetCondition(QStringLiteral("$A$ > 1"));
    // The condition is evaluated on the edited and on the stored record, and the formula runs only
    // when the two answers differ. With 3 and 5 both hold, so nothing happens; once the stored A
    // is 1, the condition was false before and B becomes 3 + 1 = 4.
    change->SetExecOnCondResChange(true);
    change->SetOverwrite(true);
    TYClass_Record* stored = Row({"5"});
    FParser->OnGetOriginalRecord = [&](TYClass_MacroParser&, const TYClass_Record&) { return stored; };
    TYClass_Record* edited = Row({"3"});
    RunFormulas(*edited);
    EXPECT_TRUE(edited->GetValue(1).isEmpty()) << "the condition held before as well";
    stored->SetValue(0, QStringLiteral("1"));
    RunFormulas(*edited);
    EXPECT_EQ(edited->GetValue(1), QStringLiteral("4"));
}

TEST_F(MacroParserTest, FormulasRunOncePerCallInListOrder)
{
    // Each formula feeds the other, so restarting formulas after a change would never settle. One
    // pass turns A = 1 into B = 2 and then A = 3; the next pass starts from that 3 and gives B =
    // 6.
    AddFormula("$A$ * 2", "B")->SetOverwrite(true);
    AddFormula("$B$ + 1", "A")->SetOverwrite(true);
    TYClass_Record* row = Row({"1"});
    RunFormulas(*row);
    EXPECT_EQ(row->GetValue(1), QStringLiteral("2"));
    EXPECT_EQ(row->GetValue(0), QStringLiteral("3.00")) << "sees the first result, starts nothing again";
    // The list follows the order of calculation, B before A, and not the order of the fields.
    EXPECT_EQ(FParser->CalculatedFields(), (std::vector<int>{1, 0}));
    RunFormulas(*row);
    EXPECT_EQ(row->GetValue(1), QStringLiteral("6")) << "one step per call";
}

// Translates by putting the object's name in front.
class PrefixTranslation : public IQuarvoObjectMacroTranslation {
public:
    // The prefix tells only whether an object arrived, and the value of field 0 is appended to
    // show that the right record was passed along.
    QString TranslateObjectMacroText(TY_Quarvo* Object, const TYClass_Record& Record,
                                     const QString& Text) const override
    {
        return (Object ? QStringLiteral("obj:") : QStringLiteral("none:")) + Text + QLatin1Char('/') +
               Record.GetValue(0);
    }
};

TEST_F(MacroParserTest, ProvidedTextsAndTheirTranslation)
{
    // As a provided text the formula is neither calculated nor are its macros replaced: NAME
    // receives "$A$ m" literally, although A holds 2.
    TYClass_CalcFormula* text = AddFormula("$A$ m", "NAME");
    text->SetProvideText(true);
    TYClass_Record* row = Row({"2"});
    RunFormulas(*row);
    EXPECT_EQ(row->GetValue(3), QStringLiteral("$A$ m")) << "the text as it stands";

    text->SetObjectTranslateMacro(true);
    text->SetOverwrite(true);
    // Emptied so that the failed translation below can be seen to write nothing.
    row->SetValue(3, QString());
    RunFormulas(*row);
    EXPECT_EQ(text->CalculationState, cfrs_Error) << "no translation installed";
    EXPECT_TRUE(row->GetValue(3).isEmpty());

    PrefixTranslation translation;
    // The installed translation is global and held as a plain pointer, while the object is local
    // to this test. It must be taken out again before the test ends, or later formulas would call
    // a destroyed object.
    SetQuarvoObjectMacroTranslation(&translation);
    auto object = TY_Quarvo::CreateRoot<TY_Quarvo>();
    FParser->OnGetQuarvoObject = [&](TYClass_MacroParser&, const QString&) { return object.get(); };
    RunFormulas(*row);
    SetQuarvoObjectMacroTranslation(nullptr);
    EXPECT_EQ(row->GetValue(3), QStringLiteral("obj:$A$ m/2"));
}

// In the LAB fields a negative number stands for a value below its detection limit, -0.5 for
// "below 0.5". The table has its own field names, so the macros read them directly and no data
// type is set on the parser.
TEST_F(MacroParserTest, InputsBelowTheirDetectionLimits)
{
    auto lab = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = lab->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("LAB:FE"), QStringLiteral("N"), 10, 3);
    fields->AddField(QStringLiteral("LAB:MN"), QStringLiteral("N"), 10, 3);
    fields->AddField(QStringLiteral("LAB:SUM"), QStringLiteral("N"), 10, 3);
    fields->AddField(QStringLiteral("LEVEL"), QStringLiteral("N"), 10, 3);
    const struct {
        const char* Formula;
        TCalcFormulaDTL Rule;
        const char* Fe;
        const char* Mn;
        const char* Sum;
        bool BelowChar;
    } cases[] = {
        {"$LAB:FE$ + $LAB:MN$", cfdtl_Zero, "-0.5", "-0.2", "0", false},
        {"$LAB:FE$ + $LAB:MN$", cfdtl_Minimum, "-0.5", "-0.2", "-0.200", true},
        {"$LAB:FE$ + $LAB:MN$", cfdtl_Maximum, "-0.5", "-0.2", "-0.500", true},
        {"$LAB:FE$ + $LAB:MN$", cfdtl_Value, "-0.5", "-0.2", "n.n.", false},
        {"$LAB:FE$ + $LAB:MN$", cfdtl_Zero, "1.5", "-0.2", "1.300", false},
        // A no-data code is no limit; a field that allows negatives neither.
        {"$LAB:FE$ + $LAB:MN$", cfdtl_Zero, "-99", "-0.2", "-99.200", false},
        {"$LEVEL$ * 2", cfdtl_Zero, nullptr, nullptr, "-4.000", false},
    };
    for (const auto& c : cases) {
        FFormulas->FreeAll();
        TYClass_CalcFormula* f = AddFormula(c.Formula, "LAB:SUM");
        f->SetDTLType(c.Rule);
        f->SetDetectionLimitValue(QStringLiteral("n.n."));
        TYClass_Record* row = lab->AppendRecord();
        if (c.Fe) row->SetValue(0, QString::fromUtf8(c.Fe));
        if (c.Mn) row->SetValue(1, QString::fromUtf8(c.Mn));
        // Filled in each row, but only the last case reads it.
        row->SetValue(3, QStringLiteral("-2"));
        RunFormulas(*row);
        EXPECT_EQ(row->GetValue(2), QString::fromUtf8(c.Sum)) << c.Formula << " " << int(c.Rule);
        bool below = false;
        // This overload also reports the below-limit mark. The mark does not follow from the sign
        // alone: -0.200 carries it, -99.200 and -4.000 in the same field do not.
        row->GetValue(2, below);
        EXPECT_EQ(below, c.BelowChar) << c.Formula << " " << int(c.Rule);
    }
}

// The structure holds two formula lists with different destinations, so the filled field shows
// which list was selected: B by default, DEPTH with the code scan option.
TEST_F(MacroParserTest, FormulasOfTheRecordsStructureByOptions)
{
    TYClass_TableStructure* structure = FTable->TableStructure();
    auto* own = structure->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    own->SetFormula(QStringLiteral("$A$ * 2"));
    own->SetDestination(QStringLiteral("B"));
    own->SetActive(true);
    auto* scan = structure->GetCodeScanConfig()->Formulas()->AddClassToCollection<TYClass_CalcFormula>();
    scan->SetFormula(QStringLiteral("$A$ + 100"));
    scan->SetDestination(QStringLiteral("DEPTH"));
    scan->SetActive(true);
    TYClass_Record* row = Row({"1"});
    EXPECT_TRUE(FParser->CalculateRecordFormulas(*row));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("2"));
    EXPECT_TRUE(row->GetValue(2).isEmpty());
    FParser->FormulaCalculationOptions = FormulaCalculationOption(trecfcopt_ObjectCodeScanRecord);
    EXPECT_TRUE(FParser->CalculateRecordFormulas(*row));
    EXPECT_EQ(row->GetValue(2), QStringLiteral("101.00"));
    // The list of changed fields starts anew with each call; the 1 from the first run is gone.
    EXPECT_EQ(FParser->CalculatedFields(), std::vector<int>{2});
}

}  // namespace
