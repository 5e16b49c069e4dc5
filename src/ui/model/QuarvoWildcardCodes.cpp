/*
 * Splits a code condition into patterns and tree values and collects the codes that it finds.
 * splitCodeCondition prepares the lists, and findConditionCodes runs matchCodePattern over the
 * patterns before it asks the callback for the tree values.
 */
#include "ui/model/QuarvoWildcardCodes.h"

bool matchCodePattern(QStringView Code, QStringView Pattern)
{
    // The greedy walk with one back-track point: after a "%" a mismatch
    // retries with the "%" taking one character more, which is linear for
    // patterns with one "%" and never exponential.
    qsizetype c = 0, p = 0;
    qsizetype starP = -1, starC = 0;
    const qsizetype cn = Code.size(), pn = Pattern.size();
    while (c < cn) {
        // The wildcard is tested before the literal comparison, so a "%" in the pattern stays a
        // wildcard even where the code itself holds a "%".
        if (p < pn && Pattern[p] == u'%') {
            starP = p++;
            starC = c;
        } else if (p < pn && (Pattern[p] == u'_' || Pattern[p] == Code[c])) {
            ++p;
            ++c;
        } else if (starP >= 0) {
            // For "ABCB" and "%B" the first B uses up the pattern while "CB" is still left, so the
            // "%" is widened until the last B matches.
            p = starP + 1;
            c = ++starC;
        } else {
            return false;
        }
    }
    // The code is used up here, and only "%" can match nothing, so "B%" accepts "B" but "B_" does
    // not.
    while (p < pn && Pattern[p] == u'%')
        ++p;
    return p == pn;
}

TCodeCondition splitCodeCondition(const QString& Condition)
{
    static const QString keyword = QStringLiteral("INTREE");
    TCodeCondition out;
    QString rest = Condition;
    for (;;) {
        const qsizetype at = rest.toUpper().indexOf(keyword);
        if (at < 0) break;
        const qsizetype open = rest.indexOf(u'(', at + keyword.size());
        qsizetype end = rest.size();
        if (open >= 0) {
            const qsizetype close = rest.indexOf(u')', open + 1);
            end = close >= 0 ? close + 1 : rest.size();
            const QString values = rest.mid(open + 1, (close >= 0 ? close : rest.size()) - open - 1);
            for (const QString& value : values.split(u','))
                if (const QString v = value.trimmed(); !v.isEmpty()) out.TreeCodes << v;
        } else {
            end = at + keyword.size();
        }
        // From "G%,InTree( A , B ),S" this leaves "G%,,S"; the empty part between the commas is
        // dropped below.
        rest.remove(at, end - at);
    }
    for (const QString& part : rest.split(u','))
        if (const QString p = part.trimmed(); !p.isEmpty()) out.Patterns << p;
    return out;
}

QStringList findConditionCodes(const QStringList& Codes, const TCodeCondition& Condition, bool HasTree,
                               const std::function<bool(const QString&, QStringList&)>& TreeCodes)
{
    QStringList found;
    for (const QString& code : Codes)
        for (const QString& pattern : Condition.Patterns)
            if (matchCodePattern(code, pattern)) found << code;
    // Both conditions are needed, because calling an empty std::function throws.
    if (HasTree && TreeCodes)
        for (const QString& node : Condition.TreeCodes)
            TreeCodes(node, found);
    return found;
}
