/*
 * Checks how a selector turns its macro and parameter into an expression, and how a pre-selection
 * works on its selectors as a group. The first tests compare expression texts; one also runs the
 * expression on a small in-memory table, so that quoting is proved by the rows kept and not by the
 * text alone. The later tests go through the pre-selection: loop lines, quick-view values and
 * relations. Selectors are made in the collection of a pre-selection, which a test must keep alive
 * while it uses their pointers.
 */
#include "model/queries/object/TYClass_Selector.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "model/queries/QueriesTestSupport.h"

namespace {

using namespace QueriesTest;

// The test framework builds a new fixture for each test, so Pre starts empty every time and
// selectors gather in it only within one test.
class SelectorTest : public TQueriesFixture {
protected:
    QuarvoPtr<TYClass_PreSelection> Pre = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
    // Appends to Pre and returns a borrowed pointer. The order of the calls is the collection
    // order that index and list checks rely on.
    TYClass_Selector* Add(const QString& Macro, const QString& Param = {})
    {
        TYClass_Selector* s = Pre->Selectors()->AddSelector();
        s->SetExpressionMacro(Macro);
        s->SetSelectorDefaultParam(Param);
        return s;
    }
    // The values of field K that a selection keeps.
    static QStringList Kept(const QString& Selection, const QStringList& Values)
    {
        // The table has K as its only field, so position 0 addresses it in both SetValue and
        // GetRecordFieldData. Once the selection is made, the record count and indexes cover just
        // the kept rows.
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->FieldDefs()->AddClassToCollection<TYClass_FieldDef>()->SetField_Name(QStringLiteral("K"));
        for (const QString& v : Values)
            table->AppendRecord()->SetValue(0, v);
        table->TryMakeSelection(Selection, QLatin1Char('%'), QLatin1Char('_'));
        QStringList kept;
        for (int i = 0; i < table->RecordCount(); ++i)
            kept << table->GetRecordFieldData(i, 0);
        return kept;
    }
};

TEST_F(SelectorTest, TheParameterEntersAsALiteralOfItsType)
{
    struct Case {
        const char* Macro;
        const char* Param;
        TSelectorParamType Type;
        const char* Expression;
    };
    // The rows cover a placeholder in lower case, a decimal comma turned into a point, and a
    // doubled quote. With two placeholders the numeric one decides the type and the other stays as
    // text. "1 OR 1=1" is no number, so nothing follows the equals sign.
    const Case cases[] = {
        {"ABC = %NUMERICPARAM", "5", tspt_numeric, "ABC = 5"},
        {"ABC = %numericparam", "2,5", tspt_numeric, "ABC = 2.5"},
        {"ABC = %STRINGPARAM", "O'Brien", tspt_string, "ABC = 'O''Brien'"},
        {"D = %DATEPARAM", "20240131", tspt_date, "D = '20240131'"},
        {"A = %NUMERICPARAM AND B = %STRINGPARAM", "7", tspt_numeric, "A = 7 AND B = %STRINGPARAM"},
        {"ABC = %NUMERICPARAM", "1 OR 1=1", tspt_numeric, "ABC = "},
        {"ABC = 1", "x", tspt_without, "ABC = 1"},
    };
    for (const Case& c : cases) {
        TYClass_Selector* s = Add(QString::fromUtf8(c.Macro), QString::fromUtf8(c.Param));
        EXPECT_EQ(s->ParamType(), c.Type) << c.Macro;
        EXPECT_EQ(s->Expression(), QString::fromUtf8(c.Expression)) << c.Macro;
    }
}

TEST_F(SelectorTest, AQuotedTextParameterIsDataForTheSelection)
{
    // The expression becomes $K$ = 'O''Brien'. The selection must read the doubled quote back as
    // one, or the matching row would be lost.
    TYClass_Selector* s = Add(QStringLiteral("$K$ = %STRINGPARAM"), QStringLiteral("O'Brien"));
    const QStringList values = {QStringLiteral("O'Brien"), QStringLiteral("Brien"), QStringLiteral("x")};
    EXPECT_EQ(Kept(s->Expression(), values), QStringList{QStringLiteral("O'Brien")});
    // As one literal this text equals none of the three values, so no row stays. Were its quotes
    // to end the literal, '1'='1' would hold for each row and all three would be kept.
    s->SetSelectorDefaultParam(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(Kept(s->Expression(), values), QStringList());
}

TEST_F(SelectorTest, ParameterAsNumberAndDate)
{
    TYClass_Selector* s = Add(QStringLiteral("A = %NUMERICPARAM"), QStringLiteral("abc"));
    EXPECT_EQ(s->ParamAsNumber(), 0);
    // 2.25 has an exact binary form, so the text and the number can be compared for equality after
    // the round trip.
    s->SetParamAsNumber(2.25);
    EXPECT_EQ(s->SelectorDefaultParam(), QStringLiteral("2.25"));
    EXPECT_EQ(s->ParamAsNumber(), 2.25);
    s->SetSelectorDefaultParam(QString());
    EXPECT_EQ(s->ParamAsDate(), 0);
    // Reading accepts quotes around the date, while writing it back leaves the bare eight digits.
    s->SetSelectorDefaultParam(QStringLiteral("'20240131'"));
    const double d = s->ParamAsDate();
    EXPECT_NE(d, 0);
    s->SetParamAsDate(d);
    EXPECT_EQ(s->SelectorDefaultParam(), QStringLiteral("20240131"));
    // Month 13 and day 99 make no date, which gives the same 0 as an empty parameter.
    s->SetSelectorDefaultParam(QStringLiteral("20241399"));
    EXPECT_EQ(s->ParamAsDate(), 0);
}

TEST_F(SelectorTest, LoopLinesAndTheirUse)
{
    Add(QStringLiteral("FIELD HASLOOP ('A','B','C')"));
    QStringList lines;
    EXPECT_EQ(Pre->GetLOOPSelection(lines), Pre->Selectors()->SelectorAt(0));
    EXPECT_EQ(lines, (QStringList{"FIELD HAS %STRINGPARAM\tA", "FIELD HAS %STRINGPARAM\tB",
                                  "FIELD HAS %STRINGPARAM\tC"}));
    // The line is split at its tab: the part before it becomes the condition and "B" the
    // parameter, so the selector now stands for a single value of the loop.
    Pre->SetLOOPSelection(lines[1]);
    EXPECT_EQ(Pre->Selectors()->SelectorAt(0)->Expression(), QStringLiteral("FIELD HAS 'B'"));

    auto quoted = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
    TYClass_Selector* q = quoted->Selectors()->AddSelector();
    // The second loop form holds its values in one quoted text, parted by commas, and must give
    // the same kind of lines as the bracketed list.
    q->SetExpressionMacro(QStringLiteral("F HASLOOP 'x,y'"));
    // Emptied so that the comparison sees only lines from the next call.
    lines.clear();
    EXPECT_TRUE(quoted->GetLOOPSelection(lines));
    EXPECT_EQ(lines, (QStringList{"F HAS %STRINGPARAM\tx", "F HAS %STRINGPARAM\ty"}));

    auto empty = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
    EXPECT_EQ(empty->GetLOOPSelection(lines), nullptr);
}

// A quick-view value (from a portal page too) sets only the parameter, and
// only with a value of its type; the condition stays the selector's own.
TEST_F(SelectorTest, AQuickViewValueSetsOnlyAParameterOfItsType)
{
    struct Case {
        const char* Macro;
        const char* Value;
        bool Changed;
        const char* Expression;
    };
    const Case cases[] = {
        {"$A$ > %NUMERICPARAM", "1 OR 1=1", false, "$A$ > 2"},
        {"$A$ > %NUMERICPARAM", "3,5", true, "$A$ > 3.5"},
        {"$A$ = %STRINGPARAM", "O'Brien", true, "$A$ = 'O''Brien'"},
        {"$D$ >= %DATEPARAM", "20240131", true, "$D$ >= '20240131'"},
        {"$D$ >= %DATEPARAM", "1' OR '1'='1", false, "$D$ >= '20200101'"},
        {"$A$ = 1", "$A$ = 1 OR 1=1", false, "$A$ = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Macro + std::string(" <- ") + c.Value);
        // A new pre-selection per row, because a value goes to the quick-view selectors by name
        // and selectors "Q" from earlier rows would be reached too.
        auto pre = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
        TYClass_Selector* s = pre->Selectors()->AddSelector();
        s->SetSelectorName(QStringLiteral("Q"));
        s->SetAllowQuickConfig(true);
        s->SetExpressionMacro(QString::fromUtf8(c.Macro));
        // ParamType is read from the macro, so the macro has to be set before the starting
        // parameter is chosen. In the refused rows with a placeholder, this start value must still
        // be in the expression.
        s->SetSelectorDefaultParam(s->ParamType() == tspt_date ? QStringLiteral("20200101")
                                                               : QStringLiteral("2"));
        EXPECT_EQ(pre->HasChangedQVSelectors(QStringLiteral("q"), QString::fromUtf8(c.Value)), c.Changed);
        EXPECT_EQ(s->Expression(), QString::fromUtf8(c.Expression));
        EXPECT_EQ(s->ExpressionMacro(), QString::fromUtf8(c.Macro));
    }
}

TEST_F(SelectorTest, QuickViewSelectorsAndRelations)
{
    TYClass_Selector* withParam = Add(QStringLiteral("A = %NUMERICPARAM"), QStringLiteral("1"));
    withParam->SetSelectorName(QStringLiteral("Depth"));
    withParam->SetAllowQuickConfig(true);
    withParam->SetSelectionObject(QStringLiteral("BH_DATA"));
    TYClass_Selector* plain = Add(QStringLiteral("B = 1"));
    // Differs from the first name only in case, so "DEPTH" addresses both selectors. One taking
    // the value is enough for true, though this one has no placeholder to fill.
    plain->SetSelectorName(QStringLiteral("depth"));
    plain->SetAllowQuickConfig(true);
    // The blanks around ABC must not stop it from counting as a data type selection.
    plain->SetSelectionObject(QStringLiteral(" ABC "));

    QList<QPair<QString, TYClass_Selector*>> list;
    EXPECT_TRUE(Pre->HasQVSelectors(&list));
    EXPECT_EQ(list.size(), 2);
    EXPECT_FALSE(Pre->HasChangedQVSelectors(QStringLiteral("Width"), QStringLiteral("9")));
    EXPECT_EQ(withParam->SelectorDefaultParam(), QStringLiteral("1"));
    EXPECT_TRUE(Pre->HasChangedQVSelectors(QStringLiteral("DEPTH"), QStringLiteral("9")));
    EXPECT_EQ(withParam->SelectorDefaultParam(), QStringLiteral("9"));
    EXPECT_EQ(plain->ExpressionMacro(), QStringLiteral("B = 1")) << "a value never becomes the condition";

    EXPECT_TRUE(plain->IsDataTypeSelection());
    EXPECT_FALSE(withParam->IsDataTypeSelection());
    EXPECT_TRUE(Pre->HasRelatedSelection(QStringLiteral("bh_data")));
    EXPECT_FALSE(Pre->HasRelatedSelection(QStringLiteral("LOC")));
    // This selector names no selection object. That alone makes the pre-selection related to LOC,
    // which neither BH_DATA nor ABC did.
    Add(QStringLiteral("C = 1"));
    EXPECT_TRUE(Pre->HasRelatedSelection(QStringLiteral("LOC")));
    QStringList expressions;
    Pre->AddSelectorsToList(expressions);
    // The list holds finished expressions in collection order, so the 9 set above shows in place
    // of the first parameter 1.
    EXPECT_EQ(expressions, (QStringList{"A = 9", "B = 1", "C = 1"}));
}

}  // namespace
