/*
 * Checks the editor rules with tables of cases: each test lists inputs beside the expected
 * results, loops over them and prints the case when it fails. Button states are spelled as short
 * letter strings that a helper turns into the state structure, while facts without a letter are
 * set by hand afterwards. The expectations do not stop a test, so one run reports all the rows
 * that differ.
 */
#include "ui/measurements/editor/TMES_EditorRules.h"

#include <gtest/gtest.h>

namespace {

// The state by its letters: E D R C L S M (upper case: set).
TMesEditorState State(const char* Letters)
{
    // All flags start false, so the empty string stands for an editor without any edit target.
    TMesEditorState s;
    for (const char* c = Letters; *c; ++c)
        switch (*c) {
        case 'E': s.E = true; break;
        case 'D': s.D = true; break;
        case 'R': s.R = true; break;
        case 'C': s.C = true; break;
        case 'L': s.L = true; break;
        case 'S': s.S = true; break;
        case 'M': s.M = true; break;
        // An unknown letter is ignored without a failure, so a typing error in a case merely
        // yields a weaker state.
        default: break;
        }
    return s;
}

}  // namespace

TEST(MesEditorRules, TheButtonsFollowTheStatusTable)
{
    // Visible and Enabled are independent answers: {107, "EDC", false, true} expects a button that
    // is hidden by the class panel and still counts as enabled.
    const struct {
        qint32 Tag;
        const char* State;
        bool Visible;
        bool Enabled;
    } cases[] = {
        {102, "", true, false},    {102, "E", true, true},     {102, "ER", true, false},
        {103, "E", true, false},   {103, "ED", true, true},    {104, "ED", true, true},
        {107, "EDC", false, true}, {141, "ED", true, true},    {185, "E", true, true},
        {185, "EC", false, true},  {122, "ED", true, true},    {122, "EDS", true, false},
        {122, "EDL", false, true}, {123, "EDS", true, false},  {124, "EDS", true, false},
        {124, "EDL", false, true}, {124, "EDC", true, true},   {140, "ED", false, true},
        {140, "EDM", true, true},  {147, "EDLM", false, true}, {186, "EDM", true, true},
        {138, "EDM", true, true},  {137, "EDC", false, true},  {1077, "E", true, true},
        {148, "ED", false, true},  {177, "ED", false, true},   {190, "EDM", false, true},
    };
    for (const auto& c : cases) {
        const TMesEditorState s = State(c.State);
        EXPECT_EQ(MesButtonVisible(c.Tag, s), c.Visible) << c.Tag << " " << c.State;
        EXPECT_EQ(MesButtonEnabled(c.Tag, s), c.Enabled) << c.Tag << " " << c.State;
    }
    // The facts of the focused data type.
    TMesEditorState s = State("EDM");
    // The same state gathers flags from here on, so the order of these checks matters. Tag 138 was
    // visible for "EDM" in the table and disappears through this flag alone.
    s.ComplexDataType = true;
    EXPECT_FALSE(MesButtonVisible(138, s)) << "combining a tree of data types is not offered";
    s.DescriptorL21 = true;
    EXPECT_TRUE(MesButtonVisible(148, s));
    EXPECT_TRUE(MesButtonVisible(149, s));
    s.LabCondition = true;
    EXPECT_TRUE(MesButtonVisible(177, s));
    // Tag 190 needs this flag together with M, which "EDM" supplied; the table row with the same
    // letters expects it hidden.
    s.CodeScanRecord = true;
    EXPECT_TRUE(MesButtonVisible(190, s));
    EXPECT_TRUE(MesButtonEnabled(190, s));
    TMesEditorState refresh;
    EXPECT_FALSE(MesButtonEnabled(1076, refresh));
    // E and D are still false here, which shows that refreshing does not depend on edit mode.
    refresh.HasPages = refresh.GridWithFocusedView = true;
    EXPECT_TRUE(MesButtonEnabled(1076, refresh));
    // Every button of the bars has a name and a hint.
    for (const TMesEditorButton& b : MesEditorButtons()) {
        EXPECT_TRUE(QByteArray(b.Name).startsWith("TB_")) << b.Tag;
        EXPECT_GT(b.Hint, 0u) << b.Tag;
        // Comparing addresses also proves the tags unique: a second entry with a used tag would
        // find the first one and fail.
        EXPECT_EQ(FindMesEditorButton(b.Tag), &b);
    }
}

// The special entries are found by their tags in the sorted list: a
// programme whose name sorts before "<" never stands for all parameters,
// and "LabOrder" outside laboratory mode selects nothing.
TEST(MesEditorRules, TheStoredProgrammeSelectsByTagNeverByPosition)
{
    // "(" and digits sort before "<", so the special entries sit at 2, 3 and 4 instead of at the
    // top. A lookup by fixed position would pick a programme.
    const QList<TMesProgramItem> lab{{QStringLiteral("(A) early"), mpt_Program},
                                     {QStringLiteral("2024 campaign"), mpt_Program},
                                     {QStringLiteral("<Laboratory contract>"), mpt_LabOrder},
                                     {QStringLiteral("<all parameters>"), mpt_AllParameters},
                                     {QStringLiteral("<used parameters>"), mpt_UsedParameters},
                                     {QStringLiteral("Field"), mpt_Program}};
    QList<TMesProgramItem> noLab = lab;
    // Removes the "LabOrder" entry, so the later ones move up by one: "NULL" is expected at 2
    // instead of 3.
    noLab.removeAt(2);
    const struct {
        const QList<TMesProgramItem>* Items;
        const char* Stored;
        int Index;
    } cases[] = {
        {&lab, "NULL", 3},        {&lab, "UsedCols", 4},   {&lab, "LabOrder", 2}, {&lab, "Field", 5},
        {&lab, "(A) early", 0},   {&lab, "Gone", -1},      {&lab, "", -1},        {&noLab, "NULL", 2},
        {&noLab, "LabOrder", -1}, {&noLab, "UsedCols", 3}, {&noLab, "field", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MesProgramItemIndex(*c.Items, QString::fromLatin1(c.Stored)), c.Index) << c.Stored;
    // What each entry stores.
    EXPECT_EQ(MesProgramStoredValue(lab[3]), QStringLiteral("NULL"));
    EXPECT_EQ(MesProgramStoredValue(lab[4]), QStringLiteral("UsedCols"));
    EXPECT_EQ(MesProgramStoredValue(lab[2]), QStringLiteral("LabOrder"));
    EXPECT_EQ(MesProgramStoredValue(lab[0]), QStringLiteral("(A) early"));
}

TEST(MesEditorRules, TheOrderLineOfTheInvestigationTypeComesFirst)
{
    // Deliberately not in alphabetical order, so a result that was sorted instead of kept in this
    // order would show.
    const QStringList possible{"M02", "M01", "M05", "M07"};
    // M07 is possible but never passes, so it must stay out even when an order line names it.
    const auto passes = [](const QString& D) { return D != QLatin1String("M07"); };
    const struct {
        QStringList Lines;
        const char* InvType;
        QStringList Pages;
    } cases[] = {
        {{}, "BH", {"M02", "M01", "M05"}},
        {{"BH=M01,M05"}, "BH", {"M01", "M05", "M02"}},
        {{"bh = m05 , XXX, M07,M01"}, "BH", {"M05", "M01", "M02"}},
        {{"GW=M05", "BH=M02"}, "BH", {"M02", "M01", "M05"}},
        {{"GW=M05"}, "BH", {"M02", "M01", "M05"}},
        {{"BH=M01,M01"}, "BH", {"M01", "M02", "M05"}},
    };
    // In the third case "m05" becomes M05, XXX is unknown, M07 does not pass and M01 follows; M02
    // is then appended as the remaining possible type.
    for (const auto& c : cases)
        EXPECT_EQ(MesOrderDataTypes(possible, c.Lines, QString::fromLatin1(c.InvType), passes), c.Pages)
            << c.Lines.join(u'|').toStdString();
}

TEST(MesEditorRules, AShortCutIsItsLetterWithTheSameModifiers)
{
    // The rows vary one thing at a time from Ctrl+A: the letter's case, the modifier, an
    // additional Shift, another letter, no modifier, an empty letter and a digit.
    const struct {
        bool Shift, Ctrl, Alt;
        const char* Letter;
        int Key;
        Qt::KeyboardModifiers Mods;
        bool Matches;
    } cases[] = {
        {false, true, false, "A", Qt::Key_A, Qt::ControlModifier, true},
        {false, true, false, "a", Qt::Key_A, Qt::ControlModifier, true},
        {false, false, true, "A", Qt::Key_A, Qt::AltModifier, true},
        {false, true, false, "A", Qt::Key_A, Qt::AltModifier, false},
        {false, true, false, "A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, false},
        {true, true, false, "A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, true},
        {false, true, false, "B", Qt::Key_A, Qt::ControlModifier, false},
        {false, false, false, "A", Qt::Key_A, Qt::NoModifier, false},
        {false, true, false, "", Qt::Key_A, Qt::ControlModifier, false},
        {false, true, false, "1", Qt::Key_1, Qt::ControlModifier, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MesShortCutMatches(c.Shift, c.Ctrl, c.Alt, QString::fromLatin1(c.Letter), c.Key, c.Mods),
                  c.Matches)
            << c.Letter << " " << c.Key;
}
