/*
 * Answers Qt's requests for translated texts from the program's string resources. The installed
 * translator passes the English source text to a search through a constant table; the row found
 * names the resource, whose text is cut at its shortcut part and then given the brackets or dots
 * the row asks for. A null string means that there is no translation, and Qt then asks its other
 * translators or shows the source text. The only state is the one translator object, and
 * installing it needs an existing QCoreApplication.
 */
#include "ui/framework/platformtexts/QuarvoPlatformTexts.h"

#include "core/TY_Resources.h"

#include <QCoreApplication>

#include <memory>

namespace {

// clang-format off
const TPlatformTextRow platformTextRows[] = {
    {u"<No data to display>", 4717, ptd_AngleBrackets},
    {u"Click here to define a filter", 4750, ptd_None},
    {u"Click here to add a new row", 4751, ptd_None},
    {u"<Filter is Empty>", 4752, ptd_AngleBrackets},
    {u"Customization", 4753, ptd_None},
    {u"Columns", 6890, ptd_None},
    {u"Drag a column header here to group by that column", 4718, ptd_None},
    {u"Apply Filter", 4754, ptd_None},
    {u"Customize...", 4722, ptd_Ellipsis},
    {u"Click here to show/hide/move columns", 4723, ptd_None},
    {u"Rows", 4755, ptd_None},
    {u"Import error", 4756, ptd_None},
    {u"Yesterday", 4758, ptd_None},
    {u"Today", 4759, ptd_None},
    {u"Tomorrow", 4760, ptd_None},
    {u"Last 30 days", 4761, ptd_None},
    {u"Last 14 days", 4762, ptd_None},
    {u"Last 7 days", 4763, ptd_None},
    {u"Next 30 days", 4764, ptd_None},
    {u"Next 14 days", 4765, ptd_None},
    {u"Next 7 days", 4766, ptd_None},
    {u"Last two weeks", 4767, ptd_None},
    {u"Next two weeks", 4768, ptd_None},
    {u"Last week", 4769, ptd_None},
    {u"This week", 4770, ptd_None},
    {u"Next week", 4771, ptd_None},
    {u"Last month", 4772, ptd_None},
    {u"This month", 4773, ptd_None},
    {u"Next month", 4774, ptd_None},
    {u"Last year", 4775, ptd_None},
    {u"This year", 4776, ptd_None},
    {u"Next year", 4777, ptd_None},
    {u"Past", 4778, ptd_None},
    {u"Future", 4779, ptd_None},
    {u"equals", 4724, ptd_None},
    {u"does not equal", 4725, ptd_None},
    {u"is less than", 4726, ptd_None},
    {u"is less than or equal to", 4727, ptd_None},
    {u"is greater than", 4728, ptd_None},
    {u"is greater than or equal to", 4729, ptd_None},
    {u"like", 4730, ptd_None},
    {u"not like", 4731, ptd_None},
    {u"between", 4732, ptd_None},
    {u"not between", 4733, ptd_None},
    {u"in", 4734, ptd_None},
    {u"not in", 4735, ptd_None},
    {u"is yesterday", 4780, ptd_None},
    {u"is today", 4781, ptd_None},
    {u"is tomorrow", 4782, ptd_None},
    {u"is last 7 days", 4783, ptd_None},
    {u"is last week", 4784, ptd_None},
    {u"is last 14 days", 4785, ptd_None},
    {u"is last two weeks", 4786, ptd_None},
    {u"is last 30 days", 4787, ptd_None},
    {u"is last month", 4788, ptd_None},
    {u"is last year", 4789, ptd_None},
    {u"is past", 4790, ptd_None},
    {u"is this week", 4791, ptd_None},
    {u"is this month", 4792, ptd_None},
    {u"is this year", 4793, ptd_None},
    {u"is next 7 days", 4794, ptd_None},
    {u"is next week", 4795, ptd_None},
    {u"is next 14 days", 4796, ptd_None},
    {u"is next two weeks", 4797, ptd_None},
    {u"is next 30 days", 4798, ptd_None},
    {u"is next month", 4799, ptd_None},
    {u"is next year", 5086, ptd_None},
    {u"is future", 5087, ptd_None},
    {u"and", 4742, ptd_None},
    {u"or", 4743, ptd_None},
    {u"not", 4744, ptd_None},
    {u"blank", 4745, ptd_None},
    {u"is blank", 4740, ptd_None},
    {u"is not blank", 4741, ptd_None},
    {u"begins with", 5088, ptd_None},
    {u"does not begin with", 5089, ptd_None},
    {u"ends with", 5090, ptd_None},
    {u"does not end with", 5091, ptd_None},
    {u"contains", 5092, ptd_None},
    {u"does not contain", 5093, ptd_None},
    {u"(All)", 1733, ptd_Parentheses},
    {u"(Custom...)", 4721, ptd_EllipsisInParentheses},
    {u"(Blanks)", 4719, ptd_Parentheses},
    {u"(NonBlanks)", 4720, ptd_Parentheses},
    {u"AND", 5094, ptd_None},
    {u"OR", 5095, ptd_None},
    {u"NOT AND", 5096, ptd_None},
    {u"NOT OR", 5097, ptd_None},
    {u"Filter", 5098, ptd_None},
    {u"Add &Condition", 5099, ptd_None},
    {u"Add &Group", 5100, ptd_None},
    {u"&Remove Row", 5101, ptd_None},
    {u"Clear &All", 5102, ptd_None},
    {u"press the button to add a new condition", 5103, ptd_None},
    {u"applies to the following conditions", 5104, ptd_None},
    {u"<root>", 5105, ptd_AngleBrackets},
    {u"<empty>", 5106, ptd_AngleBrackets},
    {u"Can't build filter from source", 5107, ptd_None},
    {u"Custom Filter", 5108, ptd_None},
    {u"Invalid value", 5109, ptd_None},
    {u"Use", 5110, ptd_None},
    {u"to represent any single character", 5111, ptd_None},
    {u"to represent any series of characters", 5112, ptd_None},
    {u"AND", 5094, ptd_None},
    {u"OR", 5095, ptd_None},
    {u"Show rows where:", 5113, ptd_None},
    {u"Filter builder", 5114, ptd_None},
    {u"untitled.flt", 5115, ptd_None},
    {u"Open an existing filter", 5116, ptd_None},
    {u"Save the active filter to file", 5117, ptd_None},
    {u"&Save As...", 1675, ptd_None},
    {u"&Open...", 5118, ptd_Ellipsis},
    {u"&Apply", 5119, ptd_None},
    {u"OK", 1651, ptd_None},
    {u"Cancel", 1652, ptd_None},
    {u"Filters (*.flt)|*.flt", 5120, ptd_None},
    {u"Cancel", 1652, ptd_None},
    {u"OK", 1651, ptd_None},
    {u"Could not convert to date", 5121, ptd_None},
    {u"Could not convert to numeric value", 5122, ptd_None},
    {u"Could not convert to time", 5123, ptd_None},
    {u"Invalid input value. Use escape key to abandon changes", 5124, ptd_None},
    {u"Value out of bounds", 5125, ptd_None},
    {u"True", 5126, ptd_None},
    {u"True", 5126, ptd_None},
    {u"False", 5127, ptd_None},
    {u"False", 5127, ptd_None},
    {u"&OK", 1651, ptd_None},
    {u"&Cancel", 1652, ptd_None},
    {u"&Close", 3195, ptd_None},
    {u"Cu&t", 1668, ptd_None},
    {u"&Copy", 1669, ptd_None},
    {u"&Paste", 1670, ptd_None},
    {u"&Delete", 1671, ptd_None},
    {u"&Load...", 6024, ptd_Ellipsis},
    {u"Save &As...", 1675, ptd_None},
    {u"Clear", 5128, ptd_None},
    {u"Now", 5129, ptd_None},
    {u"OK", 1651, ptd_None},
    {u"Today", 4759, ptd_None},
    {u"Invalid Date", 5130, ptd_None},
    {u"Error", 5131, ptd_None},
    {u"Invalid characters in the text", 5243, ptd_None},
    {u"Invalid text format", 5823, ptd_None},
    {u"today", 4759, ptd_None},
    {u"yesterday", 4758, ptd_None},
    {u"tomorrow", 4760, ptd_None},
    {u"Monday", 1517, ptd_None},
    {u"Tuesday", 1551, ptd_None},
    {u"Wednesday", 1593, ptd_None},
    {u"Thursday", 1594, ptd_None},
    {u"Friday", 1596, ptd_None},
    {u"Saturday", 1598, ptd_None},
    {u"Sunday", 1603, ptd_None},
    {u"first", 1604, ptd_None},
    {u"second", 1606, ptd_None},
    {u"third", 1624, ptd_None},
    {u"fourth", 1628, ptd_None},
    {u"fifth", 1649, ptd_None},
    {u"sixth", 1678, ptd_None},
    {u"seventh", 1690, ptd_None},
    {u"bom", 1691, ptd_None},
    {u"eom", 1698, ptd_None},
    {u"now", 5129, ptd_None},
    {u"None", 5132, ptd_None},
    {u"Sort Ascending", 5133, ptd_None},
    {u"Sort Descending", 5134, ptd_None},
    {u"Clear Sorting", 5135, ptd_None},
    {u"Group By This Field", 5136, ptd_None},
    {u"Remove from grouping", 5137, ptd_None},
    {u"Group By Box", 5138, ptd_None},
    {u"Alignment", 1168, ptd_None},
    {u"Align Left", 5802, ptd_None},
    {u"Align Right", 5804, ptd_None},
    {u"Align Center", 5803, ptd_None},
    {u"Remove This Column", 5139, ptd_None},
    {u"Field Chooser", 5140, ptd_None},
    {u"Best Fit", 5141, ptd_None},
    {u"Best Fit (all columns)", 5142, ptd_None},
    {u"Footer", 5143, ptd_None},
    {u"Group Footers", 5144, ptd_None},
    {u"None", 5132, ptd_None},
    {u"Sum", 5145, ptd_None},
    {u"Min", 3501, ptd_None},
    {u"Max", 3502, ptd_None},
    {u"Count", 3940, ptd_None},
    {u"Average", 5146, ptd_None},
    {u"Full Expand", 2878, ptd_None},
    {u"Full Collapse", 2946, ptd_None},
    {u"Clear Grouping", 6020, ptd_None},
    {u"Hide Group By Box", 6023, ptd_None},
};
// clang-format on

QString DecoratePlatformText(const QString& Text, TPlatformTextDecoration Decoration)
{
    // The resources behind decorated rows hold the bare words, so the punctuation of the English
    // text is put back here: "Alle" with ptd_Parentheses becomes "(Alle)". Rows with ptd_None take
    // the resource as it stands, even where the English text ends in dots, as "&Save As..." does.
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // decoration that is not handled.
    switch (Decoration) {
    case ptd_None: break;
    case ptd_AngleBrackets: return QLatin1Char('<') + Text + QLatin1Char('>');
    case ptd_Parentheses: return QLatin1Char('(') + Text + QLatin1Char(')');
    case ptd_Ellipsis: return Text + QLatin1String("...");
    case ptd_EllipsisInParentheses: return QLatin1Char('(') + Text + QLatin1String("...)");
    }
    // Reached through the break of ptd_None, and also by a value outside the enum.
    return Text;
}

// Returns a reference to the owning pointer, not the translator, so that LocalizePlatformTexts can
// fill it on its first call. Until then the pointer is null.
std::unique_ptr<TQuarvoPlatformTranslator>& InstalledPlatformTranslator()
{
    // A function-local static is created at the first call and destroyed at program exit. The
    // translator therefore stays alive while Qt holds its raw pointer in the list of installed
    // translators.
    static std::unique_ptr<TQuarvoPlatformTranslator> translator;
    return translator;
}

}  // namespace

std::span<const TPlatformTextRow> PlatformTextRows()
{
    // The span views the static array without copying it, so it stays valid for the whole run.
    // Repeated texts appear in it as often as they are listed.
    return platformTextRows;
}

// The comparison is exact, including case and the ampersand: "Today" and "today" need a row each
// although both name resource 4759, and "&Cancel" does not match the row of "Cancel". When a Qt
// text changes by a single character, its row stops matching and the English text shows again.
QString LocalizedPlatformText(const QString& BuiltInText)
{
    // The first match ends the search in every case, even if its resource turns out to have no
    // text. A second row for the same text, such as the later "Cancel", is never reached, so
    // giving it another resource ID would change nothing.
    for (const TPlatformTextRow& row : platformTextRows) {
        if (row.BuiltInText != BuiltInText) continue;
        QString text = GetResString(row.ResourceID);
        // The stored texts write the accelerator's tab as "\t".
        qsizetype tab = text.indexOf(QLatin1Char('\t'));
        // A real tab character is looked for first, then the two characters backslash and t. For
        // "Aus&schneiden\tStrg+X" in the written form the position is 13, and cutting there leaves
        // "Aus&schneiden".
        if (tab < 0) tab = text.indexOf(QLatin1String("\\t"));
        if (tab >= 0) text.truncate(tab);
        // Has to come after the cut and before the decoration. A text that consists of nothing but
        // a shortcut part is empty by now, and decorating it would give "<>" or "..." in place of
        // Qt's own wording. The result is a null string, because Qt takes a string that is merely
        // empty as a valid translation.
        if (text.isEmpty()) return QString();
        // Decorating last puts the dots directly behind the caption; before the cut they would
        // have ended up behind the shortcut and been lost with it.
        return DecoratePlatformText(text, row.Decoration);
    }
    return QString();
}

// The context, the disambiguation and the plural number are ignored. One English text therefore
// gets the same translation in whichever class asks for it, including the program's own tr() calls
// that happen to use a text of the table, and a count does not select a plural form.
QString TQuarvoPlatformTranslator::translate(const char*, const char* SourceText, const char*, int) const
{
    if (!SourceText) return QString();
    return LocalizedPlatformText(QString::fromUtf8(SourceText));
}

// Must run after the application object exists, since Qt refuses to install a translator without
// one. Calling it repeatedly is fine: the same object is taken out and put in again.
void LocalizePlatformTexts()
{
    auto& translator = InstalledPlatformTranslator();
    // On the first call there is nothing to remove. On later calls the removal keeps Qt's list
    // from holding the same pointer several times.
    if (!translator)
        translator = std::make_unique<TQuarvoPlatformTranslator>();
    else
        QCoreApplication::removeTranslator(translator.get());
    // Qt asks the translator installed last first, so installing again also moves this one ahead
    // of others added in the meantime. Qt sends the language-change event only for a translator
    // that does not report itself as empty; this one loads no translation file, which is why its
    // class overrides isEmpty.
    QCoreApplication::installTranslator(translator.get());
}
