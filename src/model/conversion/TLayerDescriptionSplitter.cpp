/*
 * Takes a description apart into two parallel lists, edits them and joins them again. SetText
 * fills the lists so that delimiter i stands between code i and code i + 1, and every later step
 * relies on that numbering. The checks rewrite codes in place, while DeleteRange removes codes
 * together with the delimiters and brackets around them. GetText writes whatever state the lists
 * are in. Out-of-range reads of a delimiter give an empty string, which keeps the edge cases at
 * both ends of the text short.
 */
#include "model/conversion/TLayerDescriptionSplitter.h"

#include "core/TY_Resources.h"

#include <QRegularExpression>

namespace {

// Delimiters are compared as one-character strings. The empty string that Delimiter returns for an
// index outside the list equals none of them, so a comparison at either end of the text is simply
// false.
const QString kOpen = QStringLiteral("(");
const QString kClose = QStringLiteral(")");
const QString kDash = QStringLiteral("-");
const QString kComma = QStringLiteral(",");

// A code is never found in a list by being empty.
int IndexOfCode(const QStringList& List, const QString& Code)
{
    return Code.isEmpty() ? -1 : int(List.indexOf(Code));
}

}  // namespace

bool TLayerDescriptionSplitter::IsDelimiter(QChar C) const
{
    if (C == QLatin1Char(';') || C == QLatin1Char(',') || C == QLatin1Char('-')) return true;
    return UseBrackets && (C == QLatin1Char('(') || C == QLatin1Char(')'));
}

// "G,s;u" gives the codes G, s, u, the delimiters "," and ";" and the semicolon index 1. That
// index is also the index of the last main-rock code, the one in front of the semicolon.
void TLayerDescriptionSplitter::SetText(const QString& AText)
{
    FCodes.clear();
    FDelimiters.clear();
    FSemicolonIndex = -1;
    // An empty text leaves both lists empty instead of holding one empty code; the other methods
    // then find nothing to do.
    if (AText.isEmpty()) return;
    QString code;
    for (QChar c : AText) {
        if (!IsDelimiter(c)) {
            code += c;
            continue;
        }
        FCodes << code;
        code.clear();
        // The size is read before the delimiter is added, so it is the index the semicolon is
        // about to get. With several semicolons the last one counts: "a;b;c" gives 1.
        if (c == QLatin1Char(';')) FSemicolonIndex = int(FDelimiters.size());
        FDelimiters << QString(c);
    }
    FCodes << code;
}

// After deletions there can be as many delimiters as codes. Deleting "u" from "G(s,u)" leaves the
// codes G, s and the delimiters "(" and ")"; the closing bracket after the last code is then still
// written, which gives "G(s)".
QString TLayerDescriptionSplitter::GetText() const
{
    QString text;
    const int last = int(FCodes.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        text += FCodes.at(i);
        if (i < last)
            text += Delimiter(i);
        else if (Delimiter(i) == kClose)
            text += kClose;
    }
    return text;
}

bool TLayerDescriptionSplitter::CheckMainRock(QStringList& AnActionList)
{
    bool changed = false;
    // The lambda looks a code up among the secondary forms and puts the main-rock form with the
    // same index in its place. The test against the size of Uppers covers lists of different
    // length.
    const auto toUpper = [&](int k) {
        const int l = IndexOfCode(Lowers, FCodes.at(k));
        if (l < 0 || l >= Uppers.size()) return false;
        AnActionList << GetResStringFmt(9122, {FCodes.at(k), Uppers.at(l)});
        FCodes[k] = Uppers.at(l);
        return true;
    };
    if (FSemicolonIndex < 0) return !FCodes.isEmpty() && toUpper(0);
    const int s = FSemicolonIndex;
    // The call stands before "|| changed" on purpose: the other way round, the first change would
    // stop the remaining codes from being converted.
    for (int k = 0; k <= s && k < FCodes.size(); ++k)
        changed = toUpper(k) || changed;
    // The walk stops at the first code that is no main-rock form: in "G,S,t" after the semicolon,
    // G and S become g and s, and t ends it.
    for (int k = s + 1; k < FCodes.size(); ++k) {
        const int u = IndexOfCode(Uppers, FCodes.at(k));
        if (u < 0 || u >= Lowers.size()) break;
        AnActionList << GetResStringFmt(9271, {FCodes.at(k), Lowers.at(u)});
        FCodes[k] = Lowers.at(u);
        changed = true;
    }
    return changed;
}

bool TLayerDescriptionSplitter::CheckUebergang(QStringList& AnActionList)
{
    Q_UNUSED(AnActionList);
    bool changed = false;
    // The bracket closes behind the next code when a dash follows, so that a transition stays
    // whole: "Z:Fl:a-b" becomes "Z:Fl(a-b)".
    const auto closeAfter = [&](int i) {
        if (Delimiter(i) == kDash && i + 1 < FCodes.size())
            FCodes[i + 1] += kClose;
        else
            FCodes[i] += kClose;
    };
    for (int i = 0; i < FCodes.size(); ++i) {
        const QString code = FCodes.at(i);
        bool isNumber = false;
        const int value = code.toInt(&isNumber);
        // "T2-3" is read as a shortened "T2-T3": the previous code without its digits 1 to 9 is
        // put before the digit. As the previous code has already been completed, "T2-3-4" goes on
        // to "T2-T3-T4".
        if (code.size() == 1 && isNumber && value != -1 && i > 0 && Delimiter(i - 1) == kDash) {
            QString previous = FCodes.at(i - 1);
            previous.remove(QRegularExpression(QStringLiteral("[1-9]")));
            FCodes[i] = previous + code;
            changed = true;
        } else if (code.startsWith(QLatin1String("Z:l:"))) {
            FCodes[i] = QStringLiteral("du(") + code.mid(4);
            if (Delimiter(i) == kDash) {
                if (i + 1 < FCodes.size()) FCodes[i + 1] += kClose;
                // "Z:l:-y" has nothing before the dash. The delimiter is emptied, not removed, so
                // the lists keep their numbering and the text becomes "duh(y)".
                if (code == QLatin1String("Z:l:")) {
                    FCodes[i] = QStringLiteral("duh(");
                    FDelimiters[i] = QString();
                }
            } else {
                FCodes[i] += kClose;
            }
            changed = true;
        } else if (code.startsWith(QLatin1String("Z:FL:")) || code.startsWith(QLatin1String("Z:Fl:"))) {
            FCodes[i] = code.left(4) + kOpen + code.mid(5);
            closeAfter(i);
            changed = true;
        } else if (code.indexOf(QLatin1Char(':')) == 1) {
            // The marker passes to the next end only if that end has no colon. The loop then meets
            // the completed code itself, so "G:x-y-z" becomes "G:x-G:y-G:z".
            if (Delimiter(i) == kDash && i + 1 < FCodes.size() &&
                !FCodes.at(i + 1).contains(QLatin1Char(':'))) {
                FCodes[i + 1] = code.left(2) + FCodes.at(i + 1);
                changed = true;
            }
        }
    }
    return changed;
}

// After the opening bracket is gone, entry J is the delimiter that followed it, so the search for
// the partner starts at J. Inner pairs are counted and skipped; without a partner only the opening
// bracket goes.
void TLayerDescriptionSplitter::RemoveBracketPair(int J)
{
    if (Delimiter(J) != kOpen) return;
    DeleteDelimiter(J);
    int nesting = 0;
    for (int m = J; m < FDelimiters.size(); ++m) {
        if (FDelimiters.at(m) == kClose) {
            if (nesting == 0) {
                DeleteDelimiter(m);
                return;
            }
            --nesting;
        } else if (FDelimiters.at(m) == kOpen) {
            ++nesting;
        }
    }
}

int TLayerDescriptionSplitter::NonEmptyCodeCount() const
{
    int n = 0;
    for (const QString& c : FCodes)
        if (!c.isEmpty()) ++n;
    return n;
}

void TLayerDescriptionSplitter::DeleteRange(const QString& AFirstCode, const QString& ASecondCode)
{
    const int k = IndexOfCode(FCodes, AFirstCode);
    if (k < 0) return;
    // Once the code is gone, delimiter k - 1 is the one that stood before it and delimiter k the
    // one behind it. All branches below build on this.
    DeleteCode(k);
    int nesting = 0;
    // No delimiter precedes the first code: where a step would read one
    // before it, nothing is read or removed.
    if (ASecondCode == QLatin1String(kLdsDelOnlyOne)) {
        if (k == 0) {
            if (!FDelimiters.isEmpty()) {
                if (Delimiter(0) == kOpen)
                    RemoveBracketPair(0);
                else
                    DeleteDelimiter(0);
            }
            if (!FDelimiters.isEmpty() && Delimiter(0) == kOpen) RemoveBracketPair(0);
        } else {
            if (Delimiter(k - 1) == kOpen && Delimiter(k) == kClose) {
                // Both calls use k - 1 because the closing bracket moves up when the opening one
                // is removed: "G(s),u" without s becomes "G,u".
                DeleteDelimiter(k - 1);
                DeleteDelimiter(k - 1);
            } else if (Delimiter(k - 1) != kOpen) {
                DeleteDelimiter(k - 1);
            } else if (Delimiter(k) != kOpen) {
                DeleteDelimiter(k);
            } else {
                RemoveBracketPair(k);
            }
            if (!FDelimiters.isEmpty() && k < FDelimiters.size() && Delimiter(k - 1) == kOpen)
                RemoveBracketPair(k - 1);
        }
        if (k < FCodes.size() && FCodes.at(k).isEmpty()) DeleteCode(k);
        // A single remaining code needs no delimiters, so leftovers such as the comma of "(s),u"
        // after deleting s are dropped.
        if (NonEmptyCodeCount() == 1) FDelimiters.clear();
        return;
    }
    if (k == 0) {
        if (!FDelimiters.isEmpty()) {
            if (Delimiter(0) == kOpen)
                RemoveBracketPair(0);
            else
                DeleteDelimiter(0);
        }
    } else if (Delimiter(k - 1) == kOpen && Delimiter(k) == kClose) {
        DeleteDelimiter(k - 1);
        DeleteDelimiter(k - 1);
    } else {
        if (Delimiter(k - 1) == kOpen) ++nesting;
        if (Delimiter(k - 1) == kClose) --nesting;
        DeleteDelimiter(k - 1);
        if (nesting > 0 && k + 1 < FCodes.size() && FCodes.at(k + 1).isEmpty()) {
            const QString was = Delimiter(k);
            DeleteCode(k + 1);
            DeleteDelimiter(k);
            if (was == kClose) --nesting;
        }
    }
    // Codes are removed one by one while nesting counts the brackets opened inside the range. In
    // "G,s(x,T),T" from s to T, the first T is met at nesting 1 and removed; the closing bracket
    // brings the count back to 0, and the second T ends the range, leaving "G,T".
    int pos = k;
    while (pos < FCodes.size()) {
        if (!(FCodes.at(pos) == ASecondCode && nesting < 1)) {
            DeleteCode(pos);
            const QString before = Delimiter(pos - 1);
            if (before == kOpen) ++nesting;
            if (before == kClose) --nesting;
            if (pos < FCodes.size() && FCodes.at(pos).isEmpty() && nesting > 0 && Delimiter(pos) == kClose) {
                DeleteCode(pos);
                DeleteDelimiter(pos);
                --nesting;
            }
            DeleteDelimiter(pos - 1);
            --pos;
        }
        // After a removal at the very front pos is -1, hence the lower bound. The increment below
        // then returns to the same place, where the next code has moved up.
        if (pos >= 0 && pos < FCodes.size() && FCodes.at(pos) == ASecondCode && !ASecondCode.isEmpty()) {
            if (Delimiter(pos - 1) == kClose && nesting > 0) {
                DeleteCode(pos);
                DeleteDelimiter(pos - 1);
            }
            if (NonEmptyCodeCount() == 1) FDelimiters.clear();
            return;
        }
        ++pos;
    }
}

// Only the first occurrence of the code is looked at. A "voe" directly before it is stepped over
// once, and the delimiter before that "voe" decides: "G,voe,u" gives G for u, while "G;u" gives
// nothing.
QString TLayerDescriptionSplitter::FindPreviousInAufz(const QString& ACode) const
{
    int position = IndexOfCode(FCodes, ACode);
    if (position <= 0) return QString();
    if (FCodes.at(position - 1) == QLatin1String("voe")) {
        --position;
        if (position == 0) return QString();
    }
    return Delimiter(position - 1) == kComma ? FCodes.at(position - 1) : QString();
}

void TLayerDescriptionSplitter::ChangeCode(const QString& AOldCode, const QString& ANewCode)
{
    for (QString& code : FCodes)
        if (code == AOldCode) code = ANewCode;
}

void TLayerStatistic::Reset()
{
    LayerCnt = SubLayerCnt = succLayerCnt = succSubLayerCnt = ErrLayerCnt = ErrSubLayerCnt = 0;
    HSErrCode = 0;
    ObjectCount = 0;
    PrjStart = QDateTime();
}
