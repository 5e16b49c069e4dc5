// The rules without widgets: parameter numbers, drops, the shortcut choice,
// formats, descriptors of choice entries, short names and the option tables.
#include "ui/measurementdefs/MeasurementDefRules.h"

#include "ui/measurementdefs/TQuarvoShortNameValidator.h"

#include <gtest/gtest.h>

namespace {

// The cases sit on both sides of the limit: 49998 + 1 is still below 50000 and jumps to 50001,
// while 50000 + 1 reaches the same number by plain counting.
TEST(MeasurementDefRules, NewParamIDKeepsTheStatedValues)
{
    // The frame's own rule: 49999 gives 50000 (the model's renumbering would
    // start above 50000; the frame keeps its values).
    struct Case {
        quint32 Highest;
        quint32 Expected;
    } cases[] = {{0, 50001}, {120, 50001}, {49998, 50001}, {49999, 50000}, {50000, 50001}, {61234, 61235}};
    for (const Case& c : cases)
        EXPECT_EQ(NewParamID(c.Highest), c.Expected) << c.Highest;
}

TEST(MeasurementDefRules, DroppedGroupsFollowTheTargetInDraggedOrder)
{
    // PlanGroupDrop takes the order by value, so every case starts from this same list.
    const QStringList order{"T", "X", "A", "B", "Y"};
    struct Case {
        QStringList Dragged;
        QString Target;
        QStringList Expected;
    } cases[] = {
        {{"A", "B"}, "T", {"T", "A", "B", "X", "Y"}},
        {{"B", "A"}, "T", {"T", "B", "A", "X", "Y"}},
        {{"T", "X"}, "Y", {"A", "B", "Y", "T", "X"}},  // dragged from before the target
        {{"A"}, "A", order},                           // onto itself
        {{"A", "Q"}, "Y", {"T", "X", "B", "Y", "A"}},  // an unknown dragged group is skipped
        {{"A"}, "Q", order},                           // an unknown target changes nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanGroupDrop(order, c.Dragged, c.Target), c.Expected) << c.Target.toStdString();
}

// Covers the two branches of PlanParamDrop, a move inside the target's group and a transfer
// between groups, and then the targets it refuses.
TEST(MeasurementDefRules, DroppedParametersKeepTheirDraggedOrder)
{
    // In the mixed case below, C lands behind X first, then A, then D, each pushing the earlier
    // ones back: T X D A C B. The second group ends up empty but stays in the result, so the group
    // positions do not change.
    const QList<QStringList> groups{{"T", "X", "A", "B"}, {"C", "D"}};
    // Within the group: T, A, B (not T, B, A).
    EXPECT_EQ(PlanParamDrop(groups, {{0, "A"}, {0, "B"}}, {0, "T"}),
              (QList<QStringList>{{"T", "A", "B", "X"}, {"C", "D"}}));
    // From another group, names compared ignoring case, mixed with one of the target's group.
    EXPECT_EQ(PlanParamDrop(groups, {{1, "d"}, {0, "A"}, {1, "C"}}, {0, "x"}),
              (QList<QStringList>{{"T", "X", "D", "A", "C", "B"}, {}}));
    // Dropping on a parameter of another group moves the target's neighbours only.
    EXPECT_EQ(PlanParamDrop(groups, {{0, "T"}}, {1, "C"}),
              (QList<QStringList>{{"X", "A", "B"}, {"C", "T", "D"}}));
    // An unknown target or group changes nothing.
    EXPECT_EQ(PlanParamDrop(groups, {{0, "A"}}, {0, "Q"}), groups);
    // Only positions 0 and 1 exist, so 5 has to be refused before it is used as an index.
    EXPECT_EQ(PlanParamDrop(groups, {{0, "A"}}, {5, "T"}), groups);
}

TEST(MeasurementDefRules, ShortCutChoiceAndFlagsGoBothWays)
{
    // Ties the order of the texts to the enumeration; value() would give an empty string if the
    // list were too short.
    EXPECT_EQ(ShortCutChoiceTexts().value(scc_AltShift), QStringLiteral("ALT+SHIFT"));
    EXPECT_EQ(ShortCutFlagsOf(scc_None), (TShortCutFlags{false, false, false}));
    EXPECT_EQ(ShortCutFlagsOf(scc_CtrlShift), (TShortCutFlags{true, true, false}));
    EXPECT_EQ(ShortCutFlagsOf(scc_AltShift), (TShortCutFlags{true, false, true}));
    // Each choice has to survive the way to flags and back, which works without Shift because Ctrl
    // and Alt alone tell the three apart.
    for (TShortCutChoice c : {scc_None, scc_CtrlShift, scc_AltShift}) {
        const TShortCutFlags f = ShortCutFlagsOf(c);
        EXPECT_EQ(ShortCutChoiceOf(f.Ctrl, f.Alt), c);
    }
    // No choice produces both flags, so this input lies outside the round trip and pins the
    // precedence.
    EXPECT_EQ(ShortCutChoiceOf(true, true), scc_CtrlShift);
}

TEST(MeasurementDefRules, FormatsAndBracketDescriptors)
{
    // 4 + 2 + 1 = 7 and 16 + 3 + 1 = 20: the width includes the decimals and the point.
    EXPECT_EQ(FieldFmtText(4, 2), QStringLiteral("7.2"));
    EXPECT_EQ(FieldFmtText(0, 0), QStringLiteral("1.0"));
    EXPECT_EQ(FieldFmtText(16, 3), QStringLiteral("20.3"));

    struct Case {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {" <not selected>", ""},  // no brackets: nothing, never the text itself
        {"<all parameters>", ""},
        {"Soil types [SOIL]", "SOIL"},
        {"Odd [name] [ DESC ]", "DESC"},  // the last brackets, trimmed
        {"Open [DESC", ""},
        {"[]", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractBracketDescriptor(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Expected))
            << c.Text;
}

// Each text breaks one rule or none, which shows the order of the checks: length, characters,
// siblings. "ÄB1" must be read as UTF-8 to count as three characters and so reach the character
// check.
TEST(MeasurementDefRules, GroupShortNameChecksInOrder)
{
    const QStringList siblings{"G01", "G02"};
    struct Case {
        const char* Text;
        quint32 Message;
    } cases[] = {
        {"", 1899},    {"AB", 1899},  {"ABCD", 1899}, {"A_1", 8709}, {"ab1", 8709},
        {"ÄB1", 8709}, {"G01", 8612}, {"G03", 0},     {"0A9", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckGroupShortName(QString::fromUtf8(c.Text), siblings).Message, c.Message) << c.Text;
    // The full sentences depend on the English resource texts; they show that 1899 receives both
    // arguments and 8612 the name.
    EXPECT_EQ(CheckGroupShortName("AB", siblings).Text(),
              QStringLiteral("The length of the text-field Short name is not allowed (3)."));
    EXPECT_EQ(CheckGroupShortName("G02", siblings).Text(),
              QStringLiteral("A parameter group with the short name G02 already exists."));
}

// validate takes its input by reference and may rewrite it, so the state and the text left behind
// are both compared.
TEST(MeasurementDefRules, ShortNameValidatorUpperCasesAndRefusesAtTheKey)
{
    // In this mode a text that is too short is Intermediate, so typing can go on, while a foreign
    // character or a fourth one is Invalid. "ß" has to stay as it is and not become "SS", which
    // full Unicode upper-casing would make of it.
    TQuarvoShortNameValidator v(3, true);
    struct Case {
        const char* Input;
        QValidator::State State;
        const char* After;
    } cases[] = {
        {"a", QValidator::Intermediate, "A"}, {"ab1", QValidator::Acceptable, "AB1"},
        {"ÄB1", QValidator::Invalid, "ÄB1"},  {"ß", QValidator::Invalid, "ß"},
        {"A_", QValidator::Invalid, "A_"},    {"ABCD", QValidator::Invalid, "ABCD"},
        {"", QValidator::Intermediate, ""},
    };
    for (const Case& c : cases) {
        QString input = QString::fromUtf8(c.Input);
        int pos = 0;
        EXPECT_EQ(v.validate(input, pos), c.State) << c.Input;
        EXPECT_EQ(input, QString::fromUtf8(c.After)) << c.Input;
    }
    // Upper-casing only: the text stays for the check to name its fault.
    TQuarvoShortNameValidator upper(3, false);
    // Four characters, one of them "_", are still accepted in this mode; "a" is raised but "ä" is
    // not.
    QString input = QStringLiteral("a_1ä");
    int pos = 0;
    EXPECT_EQ(upper.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, QStringLiteral("A_1ä"));
}

TEST(MeasurementDefRules, DataTypeOptionsEnableAsTheirRulesSay)
{
    ASSERT_EQ(DataTypeOptionDefs().size(), 14u);
    // Finds a row by its bit, not its position, so the cases do not depend on the table order.
    // ADD_FAILURE does not end the test, hence the empty definition returned after it.
    auto def = [](int bit) {
        for (const TDataTypeOptionDef& s : DataTypeOptionDefs())
            if (s.Bit == bit) return s;
        ADD_FAILURE() << bit;
        return TDataTypeOptionDef{};
    };
    constexpr quint32 b5 = 1u << 5, b10 = 1u << 10;
    // Bit 10 stays enabled while it is set itself, and bit 20 even with all 32 bits set, since
    // dtoe_Always ignores Options.
    struct Case {
        int Bit;
        quint32 Options;
        bool Enabled;
    } cases[] = {
        {10, 0, true},   {10, b5, false},  {10, b10, true},        {18, 0, true},
        {18, b5, false}, {18, b10, false}, {18, b5 | b10, false},  {5, b5, true},
        {9, 0, false},   {12, 0, false},   {20, 0xFFFFFFFF, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataTypeOptionEnabled(def(c.Bit), c.Options), c.Enabled) << c.Bit << " " << c.Options;
    EXPECT_FALSE(DataTypeOptionShown(def(14), false));
    EXPECT_TRUE(DataTypeOptionShown(def(14), true));
    EXPECT_TRUE(DataTypeOptionShown(def(11), false));
    // The groups in their order, each option under its group in table order.
    int lastGroup = -1;
    // Starting from -1 lets the first group, 0, pass; equal values are allowed because several
    // options share a group.
    for (const TDataTypeOptionDef& s : DataTypeOptionDefs()) {
        EXPECT_GE(int(s.Group), lastGroup);
        lastGroup = s.Group;
    }
    // Bit 5 is the row with a second caption, so this also checks the joining "/".
    EXPECT_EQ(DataTypeOptionCaption(def(5)), QStringLiteral("without date/Sample time"));
}

TEST(MeasurementDefRules, FieldOptionsOfferedByType)
{
    // Reduces the definitions to their bits so that content and order are compared at once. The
    // order is that of the table, not numeric: 21 comes before 20, and 10 is last.
    auto bits = [](const QList<const TFieldOptionDef*>& List) {
        QList<int> b;
        for (const TFieldOptionDef* s : List)
            b << s->Bit;
        return b;
    };
    EXPECT_EQ(bits(FieldOptionsFor(quarft_Int)), (QList<int>{5, 14, 21, 20, 25, 10}));
    EXPECT_EQ(bits(FieldOptionsFor(quarft_Double)), (QList<int>{2, 5, 14, 22, 21, 20, 10}));
    EXPECT_EQ(bits(FieldOptionsFor(quarft_Text)), (QList<int>{5, 14, 16, 21, 20, 23, 24, 10}));
    EXPECT_EQ(bits(FieldOptionsFor(quarft_Memo)), (QList<int>{5, 14, 21, 20, 23, 24, 10}));
    // Equal to the Double list above, as none of its bits is 16 or higher than 22.
    EXPECT_EQ(bits(FieldOptionsHelpPicture()), (QList<int>{2, 5, 14, 22, 21, 20, 10}));
}

}  // namespace
