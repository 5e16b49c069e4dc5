/*
 * Tests a single input value of a geotechnical property: its text and default, its validity
 * messages, how many variations it stands for, and how it is read from kernel files and moved
 * between unit systems. A test registers property definitions through the fixture, prepares a set
 * of values from them, then changes one value and compares its message, text or count. Definitions
 * and values are separate objects, so where a test edits a definition after the set was prepared,
 * it mostly calls PrepareFromConfig again before looking at the value. Later tests let two values
 * work together: sections in a series, a depth with its profile numbers, and the head of a
 * parameter group with its member.
 */
#include "geotech/model/TYClass_InputPropertyValue.h"

#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "geotech/model/GeotechTestSupport.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "model/dictionaries/TYClass_Dictionary.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace {

using namespace GeotechTest;

// Stands for a bound or step that is no number. Any ordered comparison with it is false, so a
// check passes or fails on NaN depending on which way round it is written; the range tests pin
// that down.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Looks for the whole entry "name=value" in the node's attribute list, so case and blanks must
// match exactly. A node without an attribute list gives false, because the null test comes first.
bool NodeAttributeIs(const TYClass_QuarvoTreeNode& Node, const char* Name, const char* Value)
{
    return Node.Attributes() &&
           Node.Attributes()->contains(QString::fromUtf8(Name) + QLatin1Char('=') + QString::fromUtf8(Value));
}

// Adds two ready-made properties to the base fixture. GoogleTest builds a new fixture object for
// each test, so FSet starts empty every time and nothing carries over between tests.
class InputPropertyValue : public GeotechFixture {
protected:
    // Phi [°]: 1 decimal, valid 0 (excluded) to 45, recommended 20 to 40.
    TYClass_InputProperty* Phi()
    {
        // The default of 30 lies inside both ranges. The limits go on the main numeric definition,
        // and the caller prepares its set only after this has returned.
        TYClass_InputProperty* p = Numeric("PHI", "Friction angle", 1, 30);
        TYClass_InputPropertyNumeric* n = p->NumericDefinitions();
        n->SetPropertyUnit(QStringLiteral("°"));
        n->SetMinValue(0), n->SetMinValueExclude(true), n->SetMaxValue(45);
        n->SetMinValueWarning(20), n->SetMaxValueWarning(40);
        return p;
    }
    // A value of a property without ranges, prepared, as a range.
    TYClass_InputPropertyValue* Range(double Start, double End, double Step)
    {
        // Only the first call in a test registers the property and prepares the set. Later calls
        // reconfigure the same value, so a pointer from an earlier call shows the newest range,
        // and two ranges cannot be held side by side.
        if (!FSet) {
            Numeric("D", "Depth", 2);
            FSet = PreparedSet();
        }
        // Index 0 is the depth value only as long as the test has registered no other property
        // before its first call of Range.
        TYClass_InputPropertyValue* v = FSet->ValueAt(0);
        v->SetVariationType(ipnt_increment);
        v->SetIncrementStart(Start), v->SetIncrementEnd(End), v->SetIncrement(Step);
        return v;
    }
    // Starts from a new list on each call, so the result holds the depths of this call alone.
    static QStringList Depths(const TYClass_InputPropertyValue& V)
    {
        QStringList list;
        V.GetProfileDepthValues(list);
        return list;
    }
    // Held for the whole test, because Range hands out plain pointers to a value inside this set.
    QuarvoPtr<TYClass_InputPropertiesValues> FSet;
};

TEST_F(InputPropertyValue, DefaultValueAndEmptyValue)
{
    TYClass_InputProperty* c = Numeric("C", "Cohesion", 2, 2.5, KPa);
    auto set = PreparedSet();
    TYClass_InputPropertyValue* v = ValueOf(*set, c);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetDisplayName(), QStringLiteral("Cohesion [kPa]"));
    EXPECT_EQ(v->MorvelUnitGUID(), KPa);
    // An empty entry falls back to the definition's default, written with the property's decimals:
    // 2.5 with 2 decimals gives "2.50". The value therefore counts as entered and has no message.
    v->SetInputValue(QString());
    EXPECT_EQ(v->ResultValue(), QStringLiteral("2.50"));
    EXPECT_EQ(Message(*v), QString());
    // With the default switched off, the same empty entry has nothing to fall back to and becomes
    // an error. The set is prepared again after the change, and v is used on, so preparing must
    // keep the existing value objects.
    c->NumericDefinitions()->SetWithoutDefaultValue(true);
    set->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    v->SetInputValue(QString());
    EXPECT_EQ(v->ResultValue(), QString());
    EXPECT_EQ(Message(*v),
              ValueMessage(QStringLiteral("Cohesion [kPa]"), QStringLiteral("A value must be entered.")));
    // A text with letters is no value either.
    v->SetInputValue(QStringLiteral("2a"));
    EXPECT_EQ(Message(*v),
              ValueMessage(QStringLiteral("Cohesion [kPa]"), QStringLiteral("A value must be entered.")));
    // No value and automatic values have no text and are valid.
    for (TInputPropertyVariationType type : {ipnt_novalue, ipnt_auto}) {
        // The text "2a" from the step before is still stored, so an empty message shows that these
        // two types do not look at the text at all.
        v->SetVariationType(type);
        EXPECT_EQ(Message(*v), QString());
    }
}

// The number writer of every stored value rounds half away from zero; the
// cases are those where the plain binary value lies below the half.
TEST_F(InputPropertyValue, NumbersRoundHalfAwayFromZero)
{
    // The two properties differ in their decimals, and Case::Value picks one by index: 0 writes
    // two decimals, 1 writes none.
    Numeric("X", "X", 2);
    Numeric("Y", "Y", 0);
    auto set = PreparedSet();
    struct Case {
        int Value;
        double Number;
        const char* Text;
    };
    // 0.125 and 2.5 are exact in binary, so rounding half to even would give 0.12 and 2. 2.675 and
    // 0.045 are stored slightly below the half, so rounding the binary value directly would give
    // 2.67 and 0.04. The negative case shows that the rounding goes away from zero, not upwards.
    for (const Case& c : {Case{0, 0.125, "0.13"}, Case{0, -0.125, "-0.13"}, Case{0, 2.675, "2.68"},
                          Case{0, 0.045, "0.05"}, Case{1, 2.5, "3"}}) {
        TYClass_InputPropertyValue* v = set->ValueAt(c.Value);
        v->SetRealValue(c.Number);
        EXPECT_EQ(v->InputValue(), QString::fromUtf8(c.Text)) << c.Number;
    }
    // No number is written as an empty text, never as "nan".
    set->ValueAt(0)->SetRealValue(NaN);
    EXPECT_EQ(set->ValueAt(0)->InputValue(), QString());
    // Each part is trimmed and rounded by itself: 1.005 becomes 1.01 and 2 becomes 2.00. The empty
    // part is dropped, but "x" stays as it is, so that a wrong entry is not lost by rounding the
    // list.
    EXPECT_EQ(set->ValueAt(0)->RoundNumericValueList(QStringLiteral("1.005, x ,,2")),
              QStringLiteral("1.01,x,2.00"));
}

// Ranges count floor((end - start) / step + 1e-9) + 1 values, so that the
// last step lands on the end whatever the binary rounding; no range, a step
// of 0, a negative step or one that is no number count 1; huge counts
// saturate. Every count takes the same time.
TEST_F(InputPropertyValue, RangeVariationCounts)
{
    struct Case {
        double Start, End, Step;
        qint64 Count;
    };
    // 0.3 / 0.1 is 2.9999999999999996 in binary; without the added 1e-9 the floor would be 2 and
    // the count 3 instead of 4. A step of 2 over a span of 1 gives floor(0.5) + 1 = 1. 1e300 /
    // 1e-300 overflows to infinity, so the limit must be applied before the quotient is turned
    // into an integer.
    for (const Case& c :
         {Case{0, 1, 0.1, 11}, Case{0, 1, 0.01, 101}, Case{0, 0.3, 0.1, 4}, Case{0, 1, 1, 2},
          Case{0, 1, 2, 1}, Case{0, 1, -0.5, 1}, Case{0, 1, 0, 1}, Case{0, 1, NaN, 1}, Case{1, 0, 0.1, 1},
          Case{NaN, 1, 0.1, 1}, Case{0, 1000, 1e-6, 1000000001}, Case{0, Inf, 1, MorvelMaxVariationCount},
          Case{0, 1e300, 1e-300, MorvelMaxVariationCount}}) {
        // The time limit catches a count that walks through the steps, which would take a billion
        // rounds for the step of 1e-6. The clock also covers Range itself, which builds the set in
        // the first case.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Range(c.Start, c.End, c.Step)->VariationCount(), c.Count)
            << c.Start << ".." << c.End << " by " << c.Step;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    }
}

// Covers the two messages a range can give here: one for bounds in the wrong order, one for a step
// that does not fit between them.
TEST_F(InputPropertyValue, RangeValidity)
{
    const QString name = QStringLiteral("Depth");
    struct Case {
        double Start, End, Step;
        QString Message;
    };
    const QString order =
        ValueMessage(name, QStringLiteral("The maximum cannot be smaller or equal than the minimum!"));
    const QString step = ValueMessage(name, QStringLiteral("The increment value is invalid."));
    // A step may be as large as the span (1 over 0 to 1) but not larger (2). A negative step is
    // valid although such a range counts only one value. Equal bounds are an order error, and so
    // is a start that is no number, so the order test must fail on NaN instead of letting it pass.
    for (const Case& c : {Case{0, 1, 1, QString()}, Case{0, 1, 0.1, QString()}, Case{0, 1, -0.5, QString()},
                          Case{0, 1, 2, step}, Case{0, 1, 0, step}, Case{0, 1, NaN, step},
                          Case{1, 1, 0.1, order}, Case{2, 1, 0.1, order}, Case{NaN, 1, 0.1, order}})
        EXPECT_EQ(Message(*Range(c.Start, c.End, c.Step)), c.Message)
            << c.Start << ".." << c.End << " by " << c.Step;
}

// A profile lists the start and at most 51 more depths, each the start plus
// i steps (never summed step by step), with 12 significant digits.
TEST_F(InputPropertyValue, ProfileDepths)
{
    // The 12 digits matter here: 3 * 0.1 is 0.30000000000000004 in binary and has to appear as
    // "0.3".
    EXPECT_EQ(Depths(*Range(0, 1, 0.1)), QString("0,0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,1").split(','));
    // The full range would have 1001 depths. The list stops at index 51, and 0 + 51 * 0.01 is the
    // 0.51 expected as its last entry.
    const QStringList fine = Depths(*Range(0, 10, 0.01));
    ASSERT_EQ(fine.size(), 52);
    EXPECT_EQ(fine.last(), QStringLiteral("0.51"));
    // The limit of 52 applies to the list of depths only; the variation count of the same range
    // stays at 101.
    EXPECT_EQ(Range(0, 1, 0.01)->VariationCount(), 101);
    EXPECT_EQ(Depths(*Range(0, 1, 0.01)).size(), 52);
    // Summed step by step, 0.1 + 0.1 + 0.1 passes 0.3 and the last depth is lost.
    EXPECT_EQ(Depths(*Range(0, 0.3, 0.1)), QString("0,0.1,0.2,0.3").split(','));
    // A step of 0 gives no depths, not even the start, although VariationCount returns 1 for such
    // a range.
    EXPECT_EQ(Depths(*Range(0, 1, 0)), QStringList());
    // Range serves here only to get at the value; its numbers no longer matter once the type is a
    // list. The depths are then the parts of the list, trimmed and without the empty one.
    TYClass_InputPropertyValue* list = Range(0, 0, 0);
    list->SetVariationType(ipnt_list);
    list->SetInputValueList(QStringLiteral("0, 1.5,,3"));
    EXPECT_EQ(Depths(*list), QString("0,1.5,3").split(','));
}

// Follows one list value through counting, validity and comparison. A blank part is ignored by the
// count and by the validity test alike, so "1, ,2" is a valid list of two.
TEST_F(InputPropertyValue, ListsCountTheirParts)
{
    TYClass_InputProperty* p = Numeric("N", "Number", 1);
    auto set = PreparedSet();
    TYClass_InputPropertyValue* v = ValueOf(*set, p);
    v->SetVariationType(ipnt_list);
    v->SetInputValueList(QStringLiteral("1, ,2"));
    EXPECT_EQ(v->InputValueListCount(), 2);
    EXPECT_EQ(v->VariationCount(), 2);
    EXPECT_EQ(Message(*v), QString());
    v->SetInputValueList(QStringLiteral("1,2,3,4,5"));
    EXPECT_EQ(v->VariationCount(), 5);
    // The option keeps the list from multiplying the runs, but the entries themselves stay: the
    // sorted list below still returns all five numbers.
    p->NumericDefinitions()->SetDoNotCountVariations(true);
    set->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    EXPECT_EQ(v->VariationCount(), 1);
    EXPECT_EQ(v->GetSortedNumericValueList(), (QList<double>{1, 2, 3, 4, 5}));
    v->SetInputValueList(QString());
    EXPECT_EQ(v->VariationCount(), 1);  // at least 1
    EXPECT_EQ(Message(*v),
              ValueMessage(QStringLiteral("Number"),
                           QStringLiteral("The value list is empty or contains invalid characters.")));
    // One part that is no number makes the whole list invalid, with the same message as an empty
    // list.
    v->SetInputValueList(QStringLiteral("1,b"));
    EXPECT_EQ(Message(*v),
              ValueMessage(QStringLiteral("Number"),
                           QStringLiteral("The value list is empty or contains invalid characters.")));
    // Lists are compared by number, so blanks and trailing zeros make no difference. Repeated
    // numbers do count: "1,2" and "1,2,2" are different lists.
    EXPECT_TRUE(
        TYClass_InputPropertyValue::SameNumericValueList(QStringLiteral("1, 2.0"), QStringLiteral("1.00,2")));
    EXPECT_FALSE(
        TYClass_InputPropertyValue::SameNumericValueList(QStringLiteral("1,2"), QStringLiteral("1,2,2")));
}

// The range messages name the bounds with the unit's decimals, each between
// blanks, ">" or "<" before an excluded bound; lists name them without.
TEST_F(InputPropertyValue, RangeMessagesAndTheWarningShownOnce)
{
    TYClass_InputProperty* phi = Phi();
    auto set = PreparedSet();
    TYClass_InputPropertyValue* v = ValueOf(*set, phi);
    const QString name = QStringLiteral("Friction angle [°]");
    const QString outside = ValueMessage(
        name,
        QStringLiteral("The entered value for 'Friction angle [°]' is outside the valid range of  >0.0  to  "
                       "45.0. Please check the entry."));
    const QString warning = ValueMessage(
        name, QStringLiteral(
                  "The entered value for 'Friction angle [°]' is outside the recommended range of  20.0  "
                  "to  40.0. Please check the entry."));
    // 0 fails because the lower bound is excluded, -1 lies below it, and 45.1 lies above the
    // included upper bound of 45.
    for (const char* value : {"0", "-1", "45.1"}) {
        v->SetInputValue(QString::fromUtf8(value));
        EXPECT_EQ(Message(*v), outside) << value;
    }
    v->SetInputValue(QStringLiteral("45"));
    EXPECT_EQ(Message(*v), QString());  // the upper bound is inside

    // Outside the recommended range: valid until the user changed the value.
    v->SetInputValue(QStringLiteral("42"));
    EXPECT_EQ(Message(*v), QString());
    v->CheckWarning = true;
    TTY_ValidInfo info;
    info.WithShowMessage = false;
    // A warning also makes ClassIsValid return false; only IsWarning tells it apart from an error,
    // so a caller has to look at both.
    EXPECT_FALSE(v->ClassIsValid(v, info));
    EXPECT_EQ(info.ErrorMessage, warning);
    EXPECT_TRUE(info.IsWarning);
    EXPECT_TRUE(v->CheckWarning);  // not shown: raised again
    // With true as second argument the message counts as shown and CheckWarning is used up. That
    // is why the same call on the next line returns nothing, although the value is still 42.
    EXPECT_EQ(Message(*v, true), warning);
    EXPECT_EQ(Message(*v, true), QString());  // shown once

    v->SetVariationType(ipnt_list);
    // 30 is fine and 50 lies above 45, so a single part outside the valid range is enough to
    // reject the list.
    v->SetInputValueList(QStringLiteral("30,50"));
    EXPECT_EQ(
        Message(*v),
        ValueMessage(name, QStringLiteral("The entered value for 'Friction angle [°]' is outside "
                                          "the valid range of  0.0  to  45.0. Please check the entry.")));
    // A later invalid part wins over an earlier warning.
    v->CheckWarning = true;
    v->SetInputValueList(QStringLiteral("42,x"));
    EXPECT_EQ(Message(*v),
              ValueMessage(name, QStringLiteral("The value list is empty or contains invalid characters.")));
    // 42 is above the recommended 40, but no later part is invalid, so the warning is now what
    // remains. CheckWarning is still raised from before, because asking for the message without
    // showing it does not clear it.
    v->SetInputValueList(QStringLiteral("42,30"));
    EXPECT_EQ(Message(*v),
              ValueMessage(
                  name, QStringLiteral("The entered value for 'Friction angle [°]' is outside "
                                       "the recommended range of  20.0  to  40.0. Please check the entry.")));

    // Hidden, read-only and auto-corrected values are not tested.
    v->SetInputValueList(QStringLiteral("30,50"));
    // The list still holds the invalid 50, so an empty message can only mean that the test was
    // skipped. Each flag is set back before the next one is tried, so that each is seen to work
    // alone.
    v->DependenceUnvisible = true;
    EXPECT_EQ(Message(*v), QString());
    v->DependenceUnvisible = false;
    v->AllowEdit = false;
    EXPECT_EQ(Message(*v), QString());
    v->AllowEdit = true;
    v->SetVariationType(ipnt_constant);
    v->SetInputValue(QStringLiteral("50"));
    v->CheckWarning = false;
    // 50 lies above the maximum of 45 and would be an error without this flag.
    v->UseMinMaxAutoCorrect = true;
    EXPECT_EQ(Message(*v), QString());
}

// The value of each section against the same value of the section before.
TEST_F(InputPropertyValue, SeriesChecksAgainstThePreviousSection)
{
    TYClass_InputProperty* d = Numeric("D", "Diameter", 1);
    auto sections = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValuesCollection>();
    // The order in which sections are added decides which one is the previous one. Both are
    // prepared from the same configuration, so the same property can be found in each.
    for (int i = 0; i < 2; ++i)
        sections->AddSection()->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    TYClass_InputPropertyValue* first = ValueOf(*sections->SectionAt(0), d);
    TYClass_InputPropertyValue* second = ValueOf(*sections->SectionAt(1), d);
    const QString prefix = QStringLiteral("The entered value for this parameter must be ");
    const QString suffix = QStringLiteral(" the value of the same parameter in the previous section.");
    struct Case {
        TPropRefSeriesValueCheck Check;
        const char* Previous;
        const char* Current;
        const char* Message;  // between prefix and suffix; null: valid
    };
    // The strict checks reject equal values and the "equal" ones accept them. A previous value
    // that is no number ("x") fails the check instead of being skipped, while with prrsvch_none
    // even a jump from 3 to 9 is valid.
    for (const Case& c :
         {Case{prrsvch_decrease_equal, "3", "3", nullptr}, Case{prrsvch_decrease, "3", "3", "less than"},
          Case{prrsvch_decrease, "3", "2", nullptr}, Case{prrsvch_increase, "3", "3", "greater than"},
          Case{prrsvch_increase_equal, "3", "2", "greater or stay equal than"},
          Case{prrsvch_decrease_equal, "3", "4", "less or stay equal than"},
          Case{prrsvch_increase_equal, "x", "3", "greater or stay equal than"},
          Case{prrsvch_none, "3", "9", nullptr}}) {
        first->SetInputValue(QString::fromUtf8(c.Previous));
        second->SetInputValue(QString::fromUtf8(c.Current));
        first->SeriesValueCheck = second->SeriesValueCheck = c.Check;
        const QString expected = c.Message ? ValueMessage(QStringLiteral("Diameter"),
                                                          prefix + QString::fromUtf8(c.Message) + suffix)
                                           : QString();
        EXPECT_EQ(Message(*second), expected) << c.Check << " " << c.Previous << " " << c.Current;
    }
    // The first section has none before it.
    first->SetInputValue(QStringLiteral("1"));
    EXPECT_EQ(Message(*first), QString());
}

// Checks which fields ContentFromXMLValue sets from a node's "name=value" attributes and, just as
// much, which ones it leaves alone.
TEST_F(InputPropertyValue, ContentReadBackFromAKernelFile)
{
    TYClass_InputProperty* p = Numeric("N", "Number", 2);
    auto set = PreparedSet();
    TYClass_InputPropertyValue* v = ValueOf(*set, p);
    struct Case {
        QStringList Attributes;
        TInputPropertyVariationType Type;
        const char* Value;
        const char* List;
    };
    // A "values" entry with one part becomes a constant and fills both texts; with two parts it
    // becomes a list and the single value stays. An empty "values" falls back to "value", and an
    // unknown variation is read as a constant. Names and keywords match in any case. The range
    // must remain the last case, because the checks after the loop read the bounds it leaves
    // behind.
    for (const Case& c : {Case{{"variation=values", "values=5"}, ipnt_constant, "5", "5"},
                          Case{{"VARIATION=Values", "values=1,2"}, ipnt_list, "keep", "1,2"},
                          Case{{"variation=values", "values=", "value=7"}, ipnt_constant, "7", "7"},
                          Case{{"variation=noValue"}, ipnt_novalue, "keep", "keep"},
                          Case{{"variation=auto", "value=3"}, ipnt_auto, "keep", "keep"},
                          Case{{"value=3.25"}, ipnt_constant, "3.25", "keep"},
                          Case{{"variation=other", "values=9"}, ipnt_constant, "9", "keep"},
                          Case{{"variation=range", "min-value=0", "max-value=1,5", "inc-value=0.5"},
                               ipnt_increment,
                               "keep",
                               "keep"}}) {
        // Each case starts from a type that no case expects and from the text "keep", so whatever
        // the reader did not touch can be recognised afterwards.
        v->SetVariationType(ipnt_statistic);
        v->SetInputValue(QStringLiteral("keep"));
        v->SetInputValueList(QStringLiteral("keep"));
        auto node = TY_Quarvo::CreateRoot<TYClass_QuarvoTreeNode>();
        node->AttributesNeeded() = c.Attributes;
        v->ContentFromXMLValue(node.get());
        EXPECT_EQ(v->VariationType(), c.Type) << c.Attributes.join(' ').toStdString();
        EXPECT_EQ(v->InputValue(), QString::fromUtf8(c.Value)) << c.Attributes.join(' ').toStdString();
        EXPECT_EQ(v->InputValueList(), QString::fromUtf8(c.List)) << c.Attributes.join(' ').toStdString();
    }
    // The bound was given as "1,5", so a decimal comma is accepted. From 0 to 1.5 by 0.5 makes 3
    // steps and therefore 4 values.
    EXPECT_EQ(v->IncrementEnd(), 1.5);
    EXPECT_EQ(v->VariationCount(), 4);
    // A node without attributes changes nothing.
    auto empty = TY_Quarvo::CreateRoot<TYClass_QuarvoTreeNode>();
    v->ContentFromXMLValue(empty.get());
    EXPECT_EQ(v->VariationType(), ipnt_increment);

    // A dictionary property shows the long text of the code.
    TYClass_InputProperty* soil = Text("SOIL", "Soil");
    soil->StringDefinitions()->SetPropertyType(tipt_Dict);
    soil->StringDefinitions()->Dictionary()->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"), QString());
    soil->StringDefinitions()->Dictionary()->REFRESH_CodesRuntimes();
    // The set was prepared before the soil property existed, so it has to be prepared again before
    // ValueOf can find a value for it.
    set->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    TYClass_InputPropertyValue* s = ValueOf(*set, soil);
    // "S" is in the dictionary and is shown as "Sand"; "G" is unknown and stays as the code itself
    // instead of being dropped.
    for (const char* code : {"S", "G"}) {
        auto node = TY_Quarvo::CreateRoot<TYClass_QuarvoTreeNode>();
        node->AttributesNeeded() = {QStringLiteral("value=") + QString::fromUtf8(code)};
        s->ContentFromXMLValue(node.get());
        EXPECT_EQ(s->InputValue(), QString::fromUtf8(code[0] == 'S' ? "Sand" : "G"));
    }
    s->SetVariationType(ipnt_list);
    // The way back from text to code ignores case, so "sand" gives S. The unknown "G" is passed on
    // unchanged, which is why the codes look complete while the validity test still rejects the
    // list.
    s->SetInputValueList(QStringLiteral("sand, G"));
    EXPECT_EQ(s->GetCodesForStringValueList(), QStringLiteral("S,G"));
    EXPECT_EQ(Message(*s), ValueMessage(QStringLiteral("Soil"),
                                        QStringLiteral("The text could not be found in the dictionary!")));
    s->SetInputValueList(QStringLiteral("Sand"));
    EXPECT_EQ(Message(*s), QString());
}

// The elements of a kernel file as the tree reader gives them.
TEST_F(InputPropertyValue, KernelFileElementsReadIntoValues)
{
    TYClass_InputProperty* n = Numeric("N", "Number", 2);
    TYClass_InputProperty* soil = Text("SOIL", "Soil");
    soil->StringDefinitions()->SetPropertyType(tipt_Dict);
    soil->StringDefinitions()->Dictionary()->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"), QString());
    soil->StringDefinitions()->Dictionary()->REFRESH_CodesRuntimes();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    tree->LoadXMLFile(QStringLiteral(QUARVO_TESTDATA "/kernel_parameters.xml"));
    QStringList read;
    // Visits the nodes one after another from the root and skips those that are not parameters.
    // The name attribute decides whether the element goes to the dictionary property or to the
    // numeric one.
    for (TYClass_QuarvoTreeNode* node = tree->RootNode(); node; node = node->GetNext()) {
        if (node->Text() != QStringLiteral("parameter")) continue;
        // Each element gets a new set, so fields it does not mention show the defaults and not the
        // content of the element before.
        auto set = PreparedSet();
        TYClass_InputPropertyValue* v = ValueOf(*set, NodeAttributeIs(*node, "name", "soil") ? soil : n);
        v->ContentFromXMLValue(node);
        read.append(QStringLiteral("%1 %2 %3 %4")
                        .arg(int(v->VariationType()))
                        .arg(v->InputValue(), v->InputValueList())
                        .arg(v->VariationCount()));
    }
    // Each entry holds the type as a number, the value, the list and the count; an empty list
    // leaves two blanks in a row. "0 4 4 1" is a list of one part read as a constant, and 0.00 is
    // the untouched default. Renumbering the variation types would change these texts.
    EXPECT_EQ(read, QStringList({"0 30.00  1", "1 0.00 1.5,2.5,3.5 3", "0 4 4 1", "2 0.00  7", "4 0.00  1",
                                 "5 0.00  1", "0 Sand  1"}));
}

// Switching the unit system moves a value still at its unit's default (and
// a default list) to the new unit's default; a number the user entered is
// never converted.
TEST_F(InputPropertyValue, UnitSystemSwitch)
{
    TYClass_InputProperty* c = Numeric("C", "Cohesion", 1, 10, KPa);
    c->NumericDefinitions()->SetPropertyUnitSystemGUIDs(SystemSI);
    c->NumericDefinitions()->SetDefaultValueList(QStringLiteral("10,20"));
    // The second definition belongs to the same property and takes over when its unit system is
    // chosen, with its own decimals and defaults. 0.01 MPa equals the 10 kPa of the main
    // definition.
    TYClass_InputPropertyNumeric* mpa = c->NumericsDefinitions()->AddNumeric();
    mpa->SetPropertyUnitGUID(MPa);
    mpa->SetPropertyUnitSystemGUIDs(SystemMPa);
    mpa->SetDecimals(3);
    mpa->SetDefaultValue(0.01);
    mpa->SetDefaultValueList(QStringLiteral("0.01,0.02"));
    auto atDefault = PreparedSet(SystemSI);
    auto changed = PreparedSet(SystemSI);
    TYClass_InputPropertyValue* d = ValueOf(*atDefault, c);
    TYClass_InputPropertyValue* u = ValueOf(*changed, c);
    EXPECT_EQ(d->InputValue(), QStringLiteral("10.0"));
    EXPECT_EQ(d->InputValueList(), QStringLiteral("10,20"));
    // Both entries differ from the defaults, so they count as the user's own. After the switch
    // 12.5 keeps its digits and is then read as MPa; converting it would have given 0.0125.
    u->SetInputValue(QStringLiteral("12.5"));
    u->SetInputValueList(QStringLiteral("10,30"));
    atDefault->SetupUnitSystem(SystemMPa);
    changed->SetupUnitSystem(SystemMPa);
    EXPECT_EQ(d->MorvelUnitGUID(), MPa);
    // The single default is written with the new unit's 3 decimals, 0.01 as "0.010", whereas the
    // default list is taken over as the text given in the definition.
    EXPECT_EQ(d->InputValue(), QStringLiteral("0.010"));
    EXPECT_EQ(d->InputValueList(), QStringLiteral("0.01,0.02"));
    EXPECT_EQ(d->GetDisplayName(), QStringLiteral("Cohesion [MPa]"));
    EXPECT_EQ(u->MorvelUnitGUID(), MPa);
    EXPECT_EQ(u->InputValue(), QStringLiteral("12.5"));
    EXPECT_EQ(u->InputValueList(), QStringLiteral("10,30"));
    // A system that no definition lists gives the main unit.
    changed->SetupUnitSystem(QStringLiteral("{00000000-0000-0000-0000-0000000000EE}"));
    EXPECT_EQ(u->MorvelUnitGUID(), KPa);
    // A unit that no definition and no unit configuration knows: the main
    // definition's numbers, and its unit text.
    c->NumericDefinitions()->SetPropertyUnit(QStringLiteral("kN/m²"));
    changed->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    u->SetMorvelUnitGUID(QStringLiteral("{00000000-0000-0000-0000-0000000000DD}"));
    EXPECT_EQ(u->UnitDependedDecimals(), 1);
    EXPECT_EQ(u->GetCurrentUnitAbbreviation(), QStringLiteral("kN/m²"));
}

// A variation type the stored data holds but the program does not know
// counts once and is tested as a number; the definition's check makes it
// a constant.
TEST_F(InputPropertyValue, UnknownStoredVariationType)
{
    TYClass_InputProperty* p = Numeric("N", "Number", 2);
    auto set = PreparedSet();
    TYClass_InputPropertyValue* v = ValueOf(*set, p);
    // 200 lies outside the known types and is put in by a cast, as if it came from stored data.
    v->SetVariationType(TInputPropertyVariationType(200));
    v->SetInputValue(QStringLiteral("3"));
    // Writing and reading back must keep the unknown number, and so must preparing the set. Only
    // the explicit call of CheckAllowVariation further down replaces it.
    auto loaded = QuarvoLoadedFromBytes<TYClass_InputPropertiesValues>(QuarvoStreamBytes(*set));
    loaded->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    TYClass_InputPropertyValue* l = loaded->ValueAt(0);
    EXPECT_EQ(int(l->VariationType()), 200);
    EXPECT_EQ(l->VariationCount(), 1);
    EXPECT_EQ(l->PropertyValueInputType(), ipft_numericValue);
    EXPECT_EQ(Message(*l), QString());
    l->CheckAllowVariation();
    EXPECT_EQ(l->VariationType(), ipnt_constant);
    // A range once the definition no longer allows one.
    l->SetVariationType(ipnt_increment);
    // The definition is changed while the value is already a range. The set has to be prepared
    // again first, then CheckAllowVariation turns the range into a constant.
    p->NumericDefinitions()->SetAllowInputTypeIncrement(false);
    loaded->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    l->CheckAllowVariation();
    EXPECT_EQ(l->VariationType(), ipnt_constant);
}

// A profile over depth: the depths of one value, the numbers of another;
// neither multiplies the analysis runs.
TEST_F(InputPropertyValue, ProfileTable)
{
    TYClass_InputProperty* e = Numeric("E", "Modulus", 1);
    TYClass_InputProperty* z = Numeric("Z", "Depth", 2);
    z->NumericDefinitions()->SetEditProfile(true);
    // The depth property names its partner by GUID. GetProfileValue follows this link from depth
    // to modulus, and IsProfileValue is true only for the value that is pointed to.
    z->NumericDefinitions()->SetProfileParam(e->PropertyGUID());
    auto set = PreparedSet();
    TYClass_InputPropertyValue* depth = ValueOf(*set, z);
    TYClass_InputPropertyValue* modulus = ValueOf(*set, e);
    depth->SetVariationType(ipnt_list);
    depth->SetInputValueList(QStringLiteral("0,x,2,4"));
    modulus->SetVariationType(ipnt_list);
    modulus->SetInputValueList(QStringLiteral("10,20,y"));
    EXPECT_EQ(depth->GetProfileValue(), modulus);
    EXPECT_TRUE(modulus->IsProfileValue());
    EXPECT_FALSE(depth->IsProfileValue());
    // Both values are lists of several parts, yet each counts once, so the whole set stays at one
    // run.
    EXPECT_EQ(depth->VariationCount(), 1);
    EXPECT_EQ(modulus->VariationCount(), 1);
    EXPECT_EQ(set->VariationCount(), 1);
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddDoubleFieldDef(QStringLiteral("DEPTH"));
    table->FieldDefs()->AddDoubleFieldDef(QStringLiteral("DEPTHV"));
    // Parts are paired by position before anything is skipped: 0 goes with 10, "x" is dropped
    // together with 20, 2 meets "y" and gets 0, and 4 has no partner and gets 0. That leaves three
    // records, with the depth in column 0 and the number in column 1.
    depth->BuildProfileInputTable(*table);
    ASSERT_EQ(table->RecordCount(), 3);  // "x" is skipped, and its number with it
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("10"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("2"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), QStringLiteral("0"));  // "y"
    EXPECT_EQ(table->GetRecord(2)->GetValue(1), QStringLiteral("0"));  // missing
}

TEST_F(InputPropertyValue, ParameterGroupTableAndRows)
{
    TYClass_InputProperty* b = Numeric("B", "Width", 1);
    TYClass_InputProperty* l = Numeric("L", "Length", 1);
    b->SetEditParameterGroup(true);
    // The second GUID belongs to no property registered here; the group must cope with such an
    // entry and still find its real member.
    b->SetParameterGroupParams(l->PropertyGUID() + QStringLiteral(",{00000000-0000-0000-0000-00000000DEAD}"));
    auto set = PreparedSet();
    TYClass_InputPropertyValue* head = ValueOf(*set, b);
    TYClass_InputPropertyValue* member = ValueOf(*set, l);
    EXPECT_TRUE(member->IsParameterGroupValue());
    EXPECT_FALSE(head->IsParameterGroupValue());
    head->SetVariationType(ipnt_list);
    head->SetInputValueList(QStringLiteral("1,2,3,4"));
    member->SetInputValueList(QStringLiteral("5,6,7,8"));
    EXPECT_EQ(set->VariationCount(), 4);  // the member counts once
    // The head adjusts its own list and that of its member together. Cutting to 2 loses the rest
    // for good: growing back to 4 fills up with zeros and gives "1,2,0,0", not the former 3 and 4.
    head->AdjustParameterGroupValueCount(2);
    EXPECT_EQ(member->InputValueList(), QStringLiteral("5,6"));
    head->AdjustParameterGroupValueCount(4);
    EXPECT_EQ(head->InputValueList(), QStringLiteral("1,2,0,0"));
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* f : {"V", "P1", "P2"})
        table->FieldDefs()->AddTextFieldDef(QString::fromUtf8(f), 20);
    member->SetInputValueList(QStringLiteral("5,z"));
    // The head's list sets the number of records, here 4. Column 0 numbers them from 1, column 1
    // holds the head and column 2 the member. The member's "z" is no number and becomes 0.
    head->BuildParameterGroupInputTable(*table);
    EXPECT_EQ(member->VariationType(), ipnt_list);  // members follow the head
    ASSERT_EQ(table->RecordCount(), 4);
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("5"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(2), QStringLiteral("0"));
    EXPECT_EQ(table->GetRecord(3)->GetValue(0), QStringLiteral("4"));
    head->SetVariationType(ipnt_increment);
    head->SetIncrementStart(0), head->SetIncrementEnd(10);
    // Five values need four steps, so the increment becomes (10 - 0) / 4 = 2.5 while the bounds
    // stay.
    head->AdjustParameterGroupIncrement(5);
    EXPECT_EQ(head->Increment(), 2.5);
    // Here the step is kept and the end moves instead: three values from 0 by 2.5 end at 0 + 2 *
    // 2.5 = 5.
    head->AdjustParameterIncrementEnd(3);
    EXPECT_EQ(head->IncrementEnd(), 5);
    // Building again replaces the four earlier records. A range needs just three, whatever its
    // count, and the last one, labelled "Inc", holds the step.
    head->BuildParameterGroupInputTable(*table);
    ASSERT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(table->GetRecord(2)->GetValue(0), QStringLiteral("Inc"));
    EXPECT_EQ(table->GetRecord(2)->GetValue(1), QStringLiteral("2.5"));
}

}  // namespace
