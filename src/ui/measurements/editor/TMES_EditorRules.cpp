/*
 * Every function here answers from its arguments alone, and the one thing kept between calls is a
 * constant button list, so the calls may come in any order. The list, the visibility switch, the
 * enabling switch and the switch of built commands are separate tables joined only by the tag
 * number, so a new button has to be considered in each. Programme selection is a pair: one
 * function turns an item into its stored text, the other finds the item again from that text. Page
 * order and short cuts are worked out from what the caller passes in, including the test a data
 * type must pass.
 */
#include "ui/measurements/editor/TMES_EditorRules.h"

const QList<TMesEditorButton>& MesEditorButtons()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid and can be compared by address.
    static const QList<TMesEditorButton> buttons{
        {102, "TB_Edit", false, 56, 6188},           {103, "TB_Save", false, 43, 2274},
        {104, "TB_Undo", false, 57, 2136},           {1076, "TB_Refresh", false, 19, 6200},
        {185, "TB_Export", false, 182, 2438},        {107, "TB_Cut", false, 58, 1726},
        {108, "TB_Copy", false, 59, 1727},           {110, "TB_Paste", false, 60, 1728},
        {187, "TB_InputLanguage", false, 163, 1988}, {146, "TB_Help", false, 20, 3005},
        {141, "TB_NavigateFirst", true, 53, 5155},   {120, "TB_NavigatePrev", true, 10, 5622},
        {121, "TB_NavigateNext", true, 11, 5621},    {142, "TB_NavigateLast", true, 54, 5156},
        {122, "TB_InsertRecord", true, 33, 5157},    {190, "TB_NewBarCodeRecord", true, 223, 4620},
        {123, "TB_DuplicateRecord", true, 18, 2668}, {124, "TB_DeleteRecord", true, 52, 5623},
        {186, "TB_Import", true, 202, 7125},         {147, "TB_AddMultiLine", true, 134, 7769},
        {140, "TB_SmpLink", true, 131, 8812},        {138, "TB_Compact", true, 133, 7404},
        {137, "TB_Calculate", true, 136, 6295},      {148, "TB_GenDesc", true, 137, 7884},
        {149, "TB_KillDesc", true, 138, 7885},       {177, "TB_ExtDataAllRecords", true, 104, 6059},
        {1077, "TB_Options", true, 3, 2253},
    };
    return buttons;
}

const TMesEditorButton* FindMesEditorButton(qint32 Tag)
{
    // The result points into the shared list and must not be deleted. A tag that is not listed,
    // such as 105, gives nullptr.
    for (const TMesEditorButton& b : MesEditorButtons())
        if (b.Tag == Tag) return &b;
    return nullptr;
}

bool MesButtonVisible(qint32 Tag, const TMesEditorState& S)
{
    switch (Tag) {
    case 102:
    case 103:
    case 104:
    case 146:
    case 187: return true;
    case 1076:
    case 107:
    case 108:
    case 110:
    case 141:
    case 120:
    case 121:
    case 142:
    case 185:
    case 137:
    // All tags from 1076 down to here share this answer: a shown class panel hides them.
    case 1077: return !S.C;
    case 140:
    case 147:
    case 186: return !S.C && !S.L && S.M;
    case 122:
    case 123: return !S.C && !S.L;
    case 190: return S.M && S.CodeScanRecord && !S.C && !S.L;
    // Unlike 122 and 123 this stays visible beside a class panel, because the record behind the
    // panel can be deleted too.
    case 124: return !S.L;
    case 138: return !S.ComplexDataType && !S.C && !S.L && S.M;
    case 148:
    case 149: return S.DescriptorL21;
    case 177: return S.LabCondition && !S.C;
    default: return false;
    }
}

bool MesButtonEnabled(qint32 Tag, const TMesEditorState& S)
{
    switch (Tag) {
    // Must not ask for X(): D means this very button is down, so requiring it would leave no way
    // into editing.
    case 102: return S.E && !S.R;
    case 1076: return S.HasPages && S.GridWithFocusedView;
    case 185:
    case 1077: return S.E;
    case 122:
    case 123:
    case 190:
    case 124: return S.X() && !S.S;
    case 146:
    case 187: return true;
    // Save, undo, clipboard and navigation tags land here, but so does an unknown tag. It is the
    // visibility switch that hides unknown ones.
    default: return S.X();
    }
}

bool MesCommandBuilt(qint32 Tag)
{
    switch (Tag) {
    // The edit cycle, the grid's record and clipboard commands, the export
    // of the view and the help.
    case 102:
    case 103:
    case 104:
    case 1076:
    case 185:
    case 107:
    case 108:
    case 110:
    case 146:
    case 141:
    case 120:
    case 121:
    case 142:
    case 122:
    case 123:
    case 124:
    // The input options and the bulk commands: several records, combine,
    // work status, assignment.
    case 1077:
    case 186:
    case 147:
    case 138:
    case 137:
    case 177:
    case 140:
    // The layer descriptions of "L21".
    case 148:
    case 149: return true;
    default: return false;
    }
}

int MesProgramItemIndex(const QList<TMesProgramItem>& Items, const QString& Stored)
{
    qint32 tag = mpt_Program;
    if (Stored == MesProgAll)
        tag = mpt_AllParameters;
    else if (Stored == MesProgUsed)
        tag = mpt_UsedParameters;
    else if (Stored == MesProgLabOrder)
        tag = mpt_LabOrder;
    for (int i = 0; i < Items.size(); ++i) {
        const TMesProgramItem& item = Items.at(i);
        // A special value matches by tag whatever text the item shows. A programme needs tag 0 and
        // exactly the same text, so "field" does not find "Field"; the first match wins.
        if (tag != mpt_Program ? item.Tag == tag : item.Tag == mpt_Program && item.Text == Stored) return i;
    }
    return -1;
}

QString MesProgramStoredValue(const TMesProgramItem& Item)
{
    switch (Item.Tag) {
    case mpt_AllParameters: return MesProgAll;
    case mpt_UsedParameters: return MesProgUsed;
    case mpt_LabOrder: return MesProgLabOrder;
    default: return Item.Text;
    }
}

QStringList MesOrderDataTypes(const QStringList& Possible, const QStringList& OrderLines,
                              const QString& InvType, const std::function<bool(const QString&)>& Passes)
{
    QStringList result;
    // Translates a name from the line into the spelling used in Possible. Unknown names are
    // dropped, and a name already taken is not added twice.
    const auto take = [&](const QString& Descriptor) {
        for (const QString& p : Possible)
            if (p.compare(Descriptor, Qt::CaseInsensitive) == 0) {
                if (!result.contains(p) && Passes(p)) result << p;
                return;
            }
    };
    for (const QString& line : OrderLines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed().compare(InvType, Qt::CaseInsensitive) != 0) continue;
        for (const QString& part : line.mid(eq + 1).split(QLatin1Char(',')))
            if (!part.trimmed().isEmpty()) take(part.trimmed());
        // Only the first line of the type counts, even when its list is empty.
        break;
    }
    for (const QString& p : Possible)
        if (!result.contains(p) && Passes(p)) result << p;
    return result;
}

bool MesShortCutMatches(bool Shift, bool Ctrl, bool Alt, const QString& Letter, int Key,
                        Qt::KeyboardModifiers Modifiers)
{
    if (Key < Qt::Key_A || Key > Qt::Key_Z || (!Ctrl && !Alt)) return false;
    const QString letter = Letter.trimmed();
    // Qt's codes for A to Z equal the upper-case character codes, so "a" becomes 65 and matches
    // Key_A.
    if (letter.size() != 1 || letter.at(0).toUpper().unicode() != char16_t(Key)) return false;
    // Compared for equality in both directions, so an extra Shift fails as surely as a missing
    // Ctrl. Other modifiers are not looked at.
    return Shift == bool(Modifiers & Qt::ShiftModifier) && Ctrl == bool(Modifiers & Qt::ControlModifier) &&
           Alt == bool(Modifiers & Qt::AltModifier);
}

QColor MesConditionColour(int Condition)
{
    switch (Condition) {
    case 2: return MesEditorColours::Condition2;
    case 3: return MesEditorColours::Condition3;
    case 5: return MesEditorColours::Condition5;
    default: return QColor();
    }
}
