/*
 * Runs selection conditions against small records and cell texts and compares the outcome with the
 * expected selection. Most cases go through the one-call functions, which prepare the condition on
 * each call and turn errors into false. The others prepare a condition themselves, to look at its
 * elements, the formula with the values written in, the reuse of the parsed formula and the errors
 * raised. The fixture supplies the field list and a code tree, and gtest builds it afresh for each
 * test, so no test sees another's state.
 */
#include "data/tables/records/QuarvoSelections.h"

#include "data/tables/formula/Quarvo_FormulaEngine.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using RecordsTest::RecordsFixture;

// One condition, the record it is evaluated on as field names with value texts, and the expected
// result. A field left out of the map has no value, so an empty map stands for an empty record.
struct SelectionCase {
    const char* condition;
    std::map<QString, QString> values;
    bool selected;
};

class SelectionTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        FFields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        // The order matters: the tests of the prepared elements expect PETRO at index 2 and CODE
        // at index 3, so a new field belongs at the end.
        FFields->AddField("DEPTH", "N", 10, 2);
        FFields->AddField("NAME", "C", 40, 0);
        FFields->AddField("PETRO", "C", 20, 0);
        FFields->AddField("CODE", "C", 10, 0)->SetField_Dic("CODES");
        FFields->AddField("SMPDATE", "D", 10, 0);
        FFields->AddField("SMPTIME", "S", 23, 0);
        FFields->AddField("CNT", "N", 5, 0);
        FFields->AddField("A", "N", 10, 2);
        FFields->AddField("B", "N", 10, 2);
        FFields->AddField("X", "N", 12, 6);
        FFields->AddField("HASWATER", "C", 5, 0);
        FFields->AddField("MEMO", "M", 10, 0);
        // Two trees: A with A1 below it and A11 below that, and B with C below it. C is also
        // entered as missing, and the case INTREE ('B') on the value C expects false for that
        // reason, although C stands below B.
        RecordsTest::TreeDictionary& codes = FDictionaries.Add("CODES");
        codes.Node("A").Node("A1", "A").Node("A11", "A1").Node("B").Node("C", "B");
        codes.Missing.insert("C");
    }

    // A record with the values of "NAME=value" pairs.
    QuarvoPtr<TYClass_Record> Row(const std::map<QString, QString>& Values) const
    {
        QuarvoPtr<TYClass_Record> r = TY_Quarvo::CreateRoot<TYClass_Record>();
        // Values are set as texts whatever the field's type, so a row can hold what is no plain
        // number, such as ">5" or "1,5". The names must be fields of FFields.
        for (const auto& [name, value] : Values)
            r->SetValue(FFields->FindFieldIndex(name), value);
        return r;
    }

    // The call never raises, so false can mean "not selected" as well as "the condition failed".
    // Cases that must tell the two apart add [OnError:Result=true], which turns a failure into
    // true.
    bool Selects(const QString& Condition, const std::map<QString, QString>& Values, bool* HadEmpty = nullptr)
    {
        QuarvoPtr<TYClass_Record> r = Row(Values);
        bool hadEmpty = false;
        const bool result = EvaluateRecordSelection(Condition, r.get(), FFields.get(), false, hadEmpty,
                                                    QLatin1Char('%'), QLatin1Char('_'));
        if (HadEmpty) *HadEmpty = hadEmpty;
        return result;
    }

    // Each condition evaluated on a record of its values.
    void Run(std::initializer_list<SelectionCase> Cases)
    {
        // The trace names the condition and its values in a failure message, since the line
        // reported is the same for all cases. EXPECT rather than ASSERT lets the remaining cases
        // run after a failure.
        for (const SelectionCase& c : Cases) {
            QString values;
            for (const auto& [name, value] : c.values)
                values += name + "=" + value + " ";
            SCOPED_TRACE((QString::fromUtf8(c.condition) + " with " + values).toStdString());
            EXPECT_EQ(Selects(QString::fromUtf8(c.condition), c.values), c.selected);
        }
    }

    // Declared before FFields and therefore destroyed after it, so the registered dictionary
    // outlasts the fixture's hold on the field list that names it.
    RecordsTest::TreeDictionaryRegistration FDictionaries;
    QuarvoPtr<TYClass_FieldDefs> FFields;
};

// The preprocessor splits arguments at commas inside braces too. The variadic form joins the
// pieces again into one initializer list.
#define SELECTS(...) Run({__VA_ARGS__})

TEST_F(SelectionTest, TheLanguageOnRecords)
{
    // Some results rest on details. INTREE 'A1,B' rejects A because A is above A1, not below it;
    // INTREE ('Z') rejects even the value Z, which is not in the tree. HAS 'T,X%' accepts "U, Xy"
    // only if the blank after the comma is not part of the code. With A = -3 the macro gives -6,
    // and 5 > -6 is true. The last case shows that "= NULL" with blanks is an error and not merely
    // a false comparison.
    SELECTS(
        // Numbers; an empty value makes its comparison false.
        {"$DEPTH$ > 5", {{"DEPTH", "12.5"}}, true}, {"$DEPTH$ > 5", {}, false},
        {"$DEPTH$ = 1.5", {{"DEPTH", "1,5"}}, true}, {"$CNT$ * 2 = 6", {{"CNT", "3"}}, true},
        {"$depth$ > 5 and $DEPTH$ < 20", {{"DEPTH", "12.5"}}, true},
        // A value above a limit compares above it.
        {"$DEPTH$ > 5", {{"DEPTH", ">5"}}, true}, {"$DEPTH$ = 5", {{"DEPTH", ">5"}}, false},
        {"$DEPTH$ > 500", {{"DEPTH", ">500"}}, true},
        // Texts compare exactly.
        {"$NAME$ = 'abc'", {{"NAME", "abc"}}, true}, {"$NAME$ = 'abc'", {{"NAME", "ABC"}}, false},
        {"$MEMO$ <> 'x'", {{"MEMO", "y"}}, true},
        // LIKE is case-sensitive.
        {"$PETRO$ LIKE 'S%'", {{"PETRO", "Sand"}}, true}, {"$PETRO$ LIKE 'S%'", {{"PETRO", "sand"}}, false},
        {"$PETRO$ NOT LIKE 'S%'", {{"PETRO", "Sand"}}, false},
        {"$PETRO$ like 'S_nd'", {{"PETRO", "Sand"}}, true},
        // HAS: one code of the value matches one pattern.
        {"$PETRO$ HAS ('S%','G_')", {{"PETRO", "U,Gs"}}, true},
        {"$PETRO$ HAS ('S%','G_')", {{"PETRO", "U,T"}}, false}, {"$PETRO$ HAS ('S%','G_')", {}, false},
        {"$PETRO$ NOT HAS ('S%','G_')", {}, true}, {"$PETRO$ HAS 'T,X%'", {{"PETRO", "U, Xy"}}, true},
        // INTREE over the code subtree.
        {"$CODE$ INTREE ('A')", {{"CODE", "A"}}, true}, {"$CODE$ INTREE ('A')", {{"CODE", "A11"}}, true},
        {"$CODE$ INTREE ('A')", {{"CODE", "B"}}, false}, {"$CODE$ INTREE 'A1,B'", {{"CODE", "A"}}, false},
        {"$CODE$ INTREE 'A1,B'", {{"CODE", "A11"}}, true}, {"$CODE$ NOT INTREE ('A')", {{"CODE", "B"}}, true},
        {"$CODE$ INTREE ('B')", {{"CODE", "C"}}, false}, {"$CODE$ INTREE ('A')", {}, false},
        {"$CODE$ INTREE ('Z')", {{"CODE", "Z"}}, false},
        // The null tests; with a blank "= NULL" is no null test and fails.
        {"$DEPTH$=NULL", {}, true}, {"$DEPTH$=NULL", {{"DEPTH", "5"}}, false},
        {"$DEPTH$<>NULL", {{"DEPTH", "5"}}, true}, {"$DEPTH$<>null", {}, false},
        {"$DEPTH$ = NULL", {}, false},
        // An unknown field gives false.
        {"$NOSUCH$ > 1", {{"DEPTH", "5"}}, false}, {"$NOSUCH$ = NULL", {}, false},
        // Dates as yyyymmdd, time stamps as yyyymmddhhmmss texts.
        {"$SMPDATE$ > '20200101'", {{"SMPDATE", "15.03.2021"}}, true},
        {"$SMPDATE$ > '20200101'", {{"SMPDATE", "01.01.2019"}}, false}, {"$SMPDATE$ > '20200101'", {}, false},
        {"$SMPTIME$ >= '20210315120000'", {{"SMPTIME", "15.03.2021 13:45:00:000"}}, true},
        {"$SMPTIME$ >= '20210315140000'", {{"SMPTIME", "15.03.2021 13:45:00:000"}}, false},
        // %CALC macros, also of field values.
        {"$DEPTH$ > %CALC[2*3]", {{"DEPTH", "12.5"}}, true},
        {"$DEPTH$ > %CALC[2*3]", {{"DEPTH", "5"}}, false},
        {"$DEPTH$ > %CALC[$A$*2]", {{"DEPTH", "7"}, {"A", "3"}}, true},
        {"$DEPTH$ > %CALC[$A$*2]", {{"DEPTH", "5"}, {"A", "3"}}, false},
        {"$DEPTH$ > %CALC[$A$*2]", {{"DEPTH", "5"}, {"A", "-3"}}, true},
        {"$DEPTH$ > %CALC[$A$*2]", {{"DEPTH", "5"}}, false},
        // The on-error suffix.
        {"$DEPTH$ >> 5[OnError:Result=true]", {{"DEPTH", "1"}}, true},
        {"$DEPTH$ >> 5[OnError:Result=false]", {{"DEPTH", "10"}}, false},
        {"$DEPTH$ = NULL [OnError:Result=true]", {}, true});
}

TEST_F(SelectionTest, AComparisonWithAnEmptyValueIsFalseAndOnlyIt)
{
    // With B empty, "$B$ > 5" is false and "not" makes it true, so the value is not treated as an
    // error. "$A$ = $B$ [OnError:Result=true]" giving false confirms this, as an error would give
    // true. The cases ending in "or $CNT$ = 2" put the empty field into a sum, a function call, a
    // text and a date comparison, and show that the second half still decides. The last case is
    // the opposite: text against number is an error, so the suffix applies.
    SELECTS({"$A$ = 1 or $B$ > 5", {{"A", "1"}}, true}, {"$B$ > 5 or $A$ = 1", {{"A", "1"}}, true},
            {"$A$ = 1 or $B$ > 5", {{"A", "2"}}, false}, {"$A$ = 1 and $B$ > 5", {{"A", "1"}}, false},
            {"not ($B$ > 5)", {}, true}, {"not $B$ > 5", {}, true}, {"$A$ = $B$", {}, false},
            {"$A$ = $B$ [OnError:Result=true]", {}, false},
            {"$A$ + 1 > 0 or $CNT$ = 2", {{"CNT", "2"}}, true},
            {"abs($A$) < 1 or $CNT$ = 2", {{"CNT", "2"}}, true},
            {"$NAME$ = '' or $CNT$ = 2", {{"CNT", "2"}}, true},
            {"$SMPDATE$ < '2' or $CNT$ = 2", {{"CNT", "2"}}, true},
            // An empty text is no number: comparing it with one is still a type error.
            {"$NAME$ = 5 [OnError:Result=true]", {}, true});
}

TEST_F(SelectionTest, FieldValuesAreDataNeverSyntax)
{
    // Several values would give another result if they were pasted into the text. The value
    // %CALC[1+1] would become 2 and equal '2', and the value $PETRO$ would be replaced by Sand and
    // equal 'Sand'. A value with the on-error suffix would make the condition true on failure. A
    // pasted -3 could make $X$^2 the negative of 3^2, while 9 is expected. The value 1.5E-3 has to
    // be read as one number, 0.0015.
    SELECTS(
        // Negative values and the exponent form the system writes.
        {"2 * $X$ = -6", {{"X", "-3"}}, true}, {"$A$ - $B$ = 5", {{"A", "2"}, {"B", "-3"}}, true},
        {"$X$^2 = 9", {{"X", "-3"}}, true}, {"$X$ = 0.0015", {{"X", "1.5E-3"}}, true},
        {"$X$ < 0.001", {{"X", "1.5E-4"}}, true}, {"$X$ * 1000 = -1500", {{"X", "-1.5E+0"}}, true},
        // Texts with quotes, brackets, macros and keywords.
        {"$NAME$ = 'it''s'", {{"NAME", "it's"}}, true}, {"$NAME$ = 'x'", {{"NAME", "x' or 'a'='a"}}, false},
        {"$NAME$ = 'x'", {{"NAME", "y[OnError:Result=true]"}}, false},
        {"$NAME$ = 'Sand [S]'", {{"NAME", "Sand [S]"}}, true},
        {"$NAME$ = '%CALC[1+1]'", {{"NAME", "%CALC[1+1]"}}, true},
        {"$NAME$ = '2'", {{"NAME", "%CALC[1+1]"}}, false},
        {"$NAME$ = 'Sand'", {{"NAME", "$PETRO$"}, {"PETRO", "Sand"}}, false},
        {"$NAME$ <> 'a' and $PETRO$ = 'b'", {{"NAME", "$§OPCODE_1$"}, {"PETRO", "b"}}, true},
        {"$NAME$ = 'a LIKE b'", {{"NAME", "a LIKE b"}}, true},
        {"$NAME$ <> 'a'", {{"NAME", "HAS ('x')"}}, true}, {"$NAME$ = 'x' or 1=1", {{"NAME", "and"}}, true},
        // A text in a numeric field is no number: the condition fails.
        {"$DEPTH$ > 100", {{"DEPTH", "5) or (1=1"}}, false},
        {"$DEPTH$ > 100 [OnError:Result=false]", {{"DEPTH", "200) and (1=0"}}, false},
        // Keywords inside texts and field names of the condition are text.
        {"$NAME$ = 'HAS'", {{"NAME", "HAS"}}, true}, {"$NAME$ = 'x =NULL'", {{"NAME", "x =NULL"}}, true},
        {"$A$ > 1 and $HASWATER$ = 'y'", {{"A", "2"}, {"HASWATER", "y"}}, true},
        {"$NAME$ = 'LIKE' and $PETRO$ LIKE 'S%'", {{"NAME", "LIKE"}, {"PETRO", "Sand"}}, true},
        {"$NAME$ = 'US$'", {{"NAME", "US$"}}, true});
}

TEST_F(SelectionTest, PreparationFindsTheElementsOnce)
{
    int_OpParams elements;
    QString prepared;
    PrepareRecordSelection(
        FFields.get(), quarft_Text,
        "$PETRO$ NOT LIKE 'S%' and $DEPTH$ > 5 and $depth$ < 20 and $CODE$ INTREE ('A1') and "
        "$PETRO$ HAS ('G%') and $NOSUCH$=NULL",
        prepared, elements);
    // Placeholders are numbered by kind of operator, not by position: INTREE is 1, HAS 2, LIKE 3
    // and =NULL 4, although LIKE comes first in the text. Field macros stay as written, in both
    // spellings.
    EXPECT_EQ(prepared, "$§OPCODE_3$ and $DEPTH$ > 5 and $depth$ < 20 and $§OPCODE_1$ and $§OPCODE_2$ and "
                        "$§OPCODE_4$");
    // Four special operators and one field value: $DEPTH$ and $depth$ share an element.
    ASSERT_EQ(elements.Count(), 5);
    const int_OpParam* intree = elements.At(0);
    EXPECT_EQ(intree->OpType, opt_InTree);
    EXPECT_EQ(intree->FldIndex, 3);
    ASSERT_TRUE(intree->TreeCodes);
    // The subtree of a code includes the code itself, and not its parent A.
    EXPECT_EQ(*intree->TreeCodes, (QStringList{"A1", "A11"}));
    EXPECT_EQ(elements.At(1)->OpType, opt_Has);
    EXPECT_EQ(*elements.At(1)->OpCodeList, QStringList{"G%"});
    const int_OpParam* like = elements.At(2);
    EXPECT_EQ(like->OpType, opt_Like);
    EXPECT_TRUE(like->OpNot);
    EXPECT_EQ(like->OpValue, "S%");
    EXPECT_EQ(like->FldIndex, 2);
    EXPECT_EQ(elements.At(3)->OpType, opt_IsNULL);
    // An unknown field still gets its element; only the index of -1 marks it.
    EXPECT_EQ(elements.At(3)->FldIndex, -1);
    const int_OpParam* depth = elements.At(4);
    EXPECT_EQ(depth->OpType, opt_FieldValue);
    // The name keeps the spelling of the first occurrence.
    EXPECT_EQ(depth->OpName, "$DEPTH$");
    EXPECT_EQ(depth->FldType, quarft_Double);

    // A keyword without a field macro before it stays in the text.
    PrepareRecordSelection(FFields.get(), quarft_Text, "'x' LIKE 'y' or $A$ > 1", prepared, elements);
    EXPECT_EQ(prepared, "'x' LIKE 'y' or $A$ > 1");
    // The elements still held the five of the condition before; a count of 1, for $A$, shows that
    // preparation empties them first.
    EXPECT_EQ(elements.Count(), 1);
}

TEST_F(SelectionTest, APreparedConditionIsParsedOnceAndEvaluatedPerRecord)
{
    int_OpParams elements;
    QString prepared;
    PrepareRecordSelection(FFields.get(), quarft_Text, "$DEPTH$ > 5 and $PETRO$ LIKE 'S%'", prepared,
                           elements);
    // The address is kept to be compared after each row: the same object must come back as long as
    // the prepared text stays the same.
    const TQuarvo_PreparedFormula* formula = &elements.PreparedFormula(prepared);
    EXPECT_FALSE(formula->Formula().contains('$')) << "the elements are placeholders of the parsed condition";
    // The last column is the formula with the values written in. A special operator appears as its
    // result, (1=1) or (1=0), and a negative number in brackets. An empty DEPTH gives "(1=0) and 0
    // > 5": the comparison is made false by the part put before it. hadEmpty is set for the empty
    // PETRO, which LIKE tests, but not for the empty DEPTH, which is only compared.
    const struct {
        const char* depth;
        const char* petro;
        bool selected;
        bool hadEmpty;
        const char* evaluated;
    } rows[] = {
        {"12.5", "Sand", true, false, "12.5 > 5 and (1=1)"},
        {"-3", "Sand", false, false, "(-3) > 5 and (1=1)"},
        {"12.5", "", false, true, "12.5 > 5 and (1=0)"},
        {"", "Silt", false, false, "(1=0) and 0 > 5 and (1=1)"},
    };
    for (const auto& row : rows) {
        QuarvoPtr<TYClass_Record> r = Row({{"DEPTH", row.depth}, {"PETRO", row.petro}});
        bool hadEmpty = false;
        QString evaluated;
        EXPECT_EQ(EvaluatePreparedSelection(prepared, elements, r.get(), QString(), &evaluated, false, true,
                                            hadEmpty, '%', '_'),
                  row.selected)
            << row.depth;
        EXPECT_EQ(hadEmpty, row.hadEmpty) << row.depth;
        EXPECT_EQ(evaluated, row.evaluated);
        EXPECT_EQ(&elements.PreparedFormula(prepared), formula) << "not parsed again";
    }

    // Without an on-error result a condition that fails raises; the wrappers give false.
    PrepareRecordSelection(FFields.get(), quarft_Text, "$DEPTH$ = NULL", prepared, elements);
    // The blanks keep "= NULL" from being a null test, so NULL stays in the formula and the
    // evaluation fails whatever the record holds.
    QuarvoPtr<TYClass_Record> r = Row({});
    bool hadEmpty = false;
    EXPECT_THROW(EvaluatePreparedSelection(prepared, elements, r.get(), QString(), nullptr, false, true,
                                           hadEmpty, '%', '_'),
                 EFormulaError);
    EXPECT_FALSE(
        EvaluateRecordSelection("$DEPTH$ = NULL", r.get(), FFields.get(), false, hadEmpty, '%', '_'));
    EXPECT_FALSE(EvaluateRecordSelection(QString(), r.get(), FFields.get(), false, hadEmpty, '%', '_'));
    // "1=1" holds for every record, so false can only come from the missing record here and the
    // missing field list in the next check.
    EXPECT_FALSE(EvaluateRecordSelection("1=1", nullptr, FFields.get(), false, hadEmpty, '%', '_'));
    EXPECT_FALSE(EvaluateRecordSelection("1=1", r.get(), nullptr, false, hadEmpty, '%', '_'));
}

TEST_F(SelectionTest, RecordMatchesSelectionRejectsEmptyAndUnknownFields)
{
    QuarvoPtr<TYClass_Record> empty = Row({{"DEPTH", "1"}});
    bool hadEmpty = false;
    // PETRO has no value, so no code matches and NOT makes the result true. hadEmpty is the only
    // sign that there was nothing to test, and it is what makes RecordMatchesSelection reject the
    // same record below.
    EXPECT_TRUE(EvaluateRecordSelection("$PETRO$ NOT HAS ('S%')", empty.get(), FFields.get(), false, hadEmpty,
                                        '%', '_'));
    EXPECT_TRUE(hadEmpty);
    EXPECT_FALSE(RecordMatchesSelection("$PETRO$ NOT HAS ('S%')", empty.get(), FFields.get()));
    EXPECT_FALSE(RecordMatchesSelection("$PETRO$ NOT LIKE 'S%'", empty.get(), FFields.get()));
    EXPECT_FALSE(RecordMatchesSelection("$CODE$ NOT INTREE ('A')", empty.get(), FFields.get()));
    EXPECT_TRUE(RecordMatchesSelection("$PETRO$=NULL and $DEPTH$ = 1", empty.get(), FFields.get()))
        << "an empty value in a null test or a comparison is no reason to reject";
    EXPECT_FALSE(RecordMatchesSelection("$NOSUCH$=NULL", empty.get(), FFields.get()));
    QuarvoPtr<TYClass_Record> sand = Row({{"PETRO", "Sand"}});
    // The counterpart to the rejections above: with a value present the wrapper does select.
    EXPECT_TRUE(RecordMatchesSelection("$PETRO$ LIKE 'S%'", sand.get(), FFields.get()));
}

// A condition longer than a formula may be, or one nested deeper, is the
// formula's syntax error: its on-error result, else the error raised.
TEST_F(SelectionTest, LongAndDeepConditionsAreSyntaxErrors)
{
    // The literal alone has FormulaMaxLength characters, so the whole condition is over the limit
    // whatever the bound is set to.
    const QString many = QStringLiteral("$NAME$ LIKE 'a%' or $PETRO$ = '") + QString(FormulaMaxLength, u'S') +
                         QLatin1Char('\'');
    QString deep = QStringLiteral("$A$ = 1");
    // Gives FormulaMaxNesting + 1 comparisons joined by "or"; the chain goes too deep without a
    // single bracket.
    for (int i = 0; i < FormulaMaxNesting; ++i)
        deep += QStringLiteral(" or $A$ = 1");
    for (const QString& condition : {many, deep}) {
        SCOPED_TRACE(condition.size());
        int_OpParams elements;
        QString prepared;
        // Stands outside the try block: preparing such a condition must not raise, the error
        // belongs to the evaluation.
        PrepareRecordSelection(FFields.get(), quarft_Text, condition, prepared, elements);
        QuarvoPtr<TYClass_Record> r = Row({{"NAME", "abc"}, {"A", "1"}});
        bool hadEmpty = false;
        // Written out instead of EXPECT_THROW because the message is checked as well; the failure
        // in the middle catches an evaluation that returns.
        try {
            EvaluatePreparedSelection(prepared, elements, r.get(), QString(), nullptr, false, true, hadEmpty,
                                      '%', '_');
            ADD_FAILURE() << "no error";
        } catch (const EFormulaError& e) {
            EXPECT_EQ(e.Message(), FormulaBuildErrorText(5));
        }
        EXPECT_TRUE(Selects(condition + QStringLiteral("[OnError:Result=true]"), {{"NAME", "abc"}}));
        // In the long condition "abc" matches LIKE 'a%', so an evaluation would select the record;
        // false shows that the error won.
        EXPECT_FALSE(Selects(condition, {{"NAME", "abc"}}));
    }
}

TEST_F(SelectionTest, CellSelections)
{
    // A cell has no field list, so there is no dictionary to supply tree codes and INTREE is false
    // even for the code itself; $OTHER$ is unknown for the same reason. The type column decides
    // how the text is read: "12,5" as a number, "15.03.2021" as 20210315. An empty cell or
    // condition gives false at once, so "$%CELLTEXT$ = ''" does not select an empty cell.
    const struct {
        const char* cell;
        const char* condition;
        TQuarvoFieldType type;
        bool selected;
    } cases[] = {
        {"12x", "$%CELLTEXT$ LIKE '%x'", quarft_Text, true},
        {"12y", "$%CELLTEXT$ LIKE '%x'", quarft_Text, false},
        {"12,5", "$%CELLTEXT$ > 5", quarft_Double, true},
        {"12.5", "$%celltext$ > 5 and $%CELLTEXT$ < 13", quarft_Double, true},
        {"15.03.2021", "$%CELLTEXT$ > '20200101'", quarft_Date, true},
        {"U,Gs", "$%CELLTEXT$ HAS ('G_')", quarft_Text, true},
        {"x", "$%CELLTEXT$<>NULL", quarft_Text, true},
        {"A", "$%CELLTEXT$ INTREE ('A')", quarft_Text, false},
        {"5", "$OTHER$ > 1", quarft_Double, false},
        {"", "$%CELLTEXT$ = ''", quarft_Text, false},
        {"5", "", quarft_Double, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateCellSelection(c.cell, c.condition, c.type, false, '%', '_'), c.selected)
            << c.condition << " on " << c.cell;

    // Without a record an empty number cell is 0, or no value with empty-as-empty.
    int_OpParams elements;
    QString prepared;
    // Prepared directly, since EvaluateCellSelection returns false for an empty cell text and
    // would not show the difference. Evaluated as 0 the cell satisfies "= 0"; with EmptyAsEmpty
    // set there is no value to compare, and the same prepared condition raises.
    PrepareRecordSelection(nullptr, quarft_Double, "$%CELLTEXT$ = 0", prepared, elements);
    bool hadEmpty = false;
    EXPECT_TRUE(EvaluatePreparedSelection(prepared, elements, nullptr, QString(), nullptr, false, true,
                                          hadEmpty, '%', '_'));
    EXPECT_THROW(EvaluatePreparedSelection(prepared, elements, nullptr, QString(), nullptr, true, true,
                                           hadEmpty, '%', '_'),
                 EFormulaError);
}

}  // namespace
