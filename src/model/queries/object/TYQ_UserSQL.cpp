#include "model/queries/object/TYQ_UserSQL.h"

#include "core/EQuarvoError.h"
#include "data/database/TYDOLogger.h"

namespace {

bool YQScanNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The end of a dollar-quoted string ($tag$ ... $tag$, PostgreSQL) that
// begins at I, or -1 when none begins there: a tag does not begin with a
// digit, and a "$tag$" without its closing one (the object macros "$INVID$"
// and the like) is no quote.
qsizetype YQDollarQuoteEnd(const QString& S, qsizetype I)
{
    if (S[I] != QLatin1Char('$') || (I > 0 && (YQScanNameChar(S[I - 1]) || S[I - 1] == QLatin1Char('$'))))
        return -1;
    qsizetype t = I + 1;
    if (t < S.size() && S[t].isDigit()) return -1;
    while (t < S.size() && YQScanNameChar(S[t]))
        ++t;
    if (t >= S.size() || S[t] != QLatin1Char('$')) return -1;
    const QString tag = S.mid(I, t - I + 1);
    const qsizetype close = S.indexOf(tag, t + 1);
    return close < 0 ? -1 : close + tag.size();
}

// Calls Visit for each character that stands outside literals, quoted names
// and comments, with its position; returns early when Visit answers false.
// The literals are those of every system: quotes doubled inside, E'...'
// with backslash escapes and dollar quotes (PostgreSQL).
template <class F>
void YQScanCode(const QString& S, F&& Visit)
{
    const qsizetype n = S.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = S[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // E'..' escapes with a backslash; a doubled quote stays inside.
            const bool escapes = c == QLatin1Char('\'') && i > 0 &&
                                 (S[i - 1] == QLatin1Char('E') || S[i - 1] == QLatin1Char('e')) &&
                                 (i < 2 || !YQScanNameChar(S[i - 2]));
            qsizetype j = i + 1;
            while (j < n) {
                if (escapes && S[j] == QLatin1Char('\\')) {
                    j += 2;
                    continue;
                }
                if (S[j] == c) {
                    if (j + 1 < n && S[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('$')) {
            const qsizetype end = YQDollarQuoteEnd(S, i);
            if (end > 0) {
                i = end;
                continue;
            }
        }
        if (c == QLatin1Char('-') && i + 1 < n && S[i + 1] == QLatin1Char('-')) {
            while (i < n && S[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && S[i + 1] == QLatin1Char('*')) {
            const qsizetype end = S.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (!Visit(i)) return;
        ++i;
    }
}

bool YQUserSQLNameChar(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

}  // namespace

bool YQ_HasStatementSeparator(const QString& SQL)
{
    QList<qsizetype> separators;
    bool codeAfter = false;
    YQScanCode(SQL, [&](qsizetype i) {
        if (SQL[i] == QLatin1Char(';')) {
            if (codeAfter) return false;
            separators.append(i);
        } else if (!SQL[i].isSpace() && !separators.isEmpty()) {
            codeAfter = true;
            return false;
        }
        return true;
    });
    return codeAfter || separators.size() > 1;
}

void YQ_LogRefusedUserSQL(const QString& SQL, const QString& Reason)
{
    // Refused before any database sees it: the SQL log still shows what.
    if (TYDOLogger* log = TYDOLogger::Instance())
        log->AddCommand(QStringLiteral("user SQL"), QStringLiteral("READ ONLY REFUSED"), SQL, 0, -1,
                        {{QStringLiteral("reason"), Reason}});
}

QString YQ_CheckSingleStatement(const QString& SQL)
{
    if (YQ_HasStatementSeparator(SQL)) {
        YQ_LogRefusedUserSQL(SQL, QStringLiteral("a second statement"));
        throw EQuarvoError::CreateRes(2566);
    }
    qsizetype last = -1;
    YQScanCode(SQL, [&](qsizetype i) {
        if (SQL[i] == QLatin1Char(';')) last = i;
        return true;
    });
    return last < 0 ? SQL : SQL.left(last);
}

QList<TYQ_Placeholder> YQ_FindPlaceholders(const QString& SQL)
{
    // Longest first, so that "%DATETIME" is never read as "%DATE" + "TIME...".
    static const struct {
        QLatin1StringView Prefix;
        TYQ_PlaceholderType Type;
    } prefixes[] = {{QLatin1StringView("%DATETIME"), yqph_DateTime},
                    {QLatin1StringView("%NUMERIC"), yqph_Numeric},
                    {QLatin1StringView("%STRING"), yqph_String},
                    {QLatin1StringView("%DATE"), yqph_Date}};
    QList<TYQ_Placeholder> found;
    qsizetype skipTo = -1;
    YQScanCode(SQL, [&](qsizetype i) {
        if (i < skipTo || SQL[i] != QLatin1Char('%')) return true;
        for (const auto& p : prefixes) {
            if (QStringView(SQL).mid(i, p.Prefix.size()).compare(p.Prefix, Qt::CaseInsensitive) != 0)
                continue;
            qsizetype end = i + p.Prefix.size();
            while (end < SQL.size() && YQUserSQLNameChar(SQL[end]))
                ++end;
            if (end == i + p.Prefix.size()) continue;
            found.append({p.Type, SQL.mid(i + p.Prefix.size(), end - i - p.Prefix.size()), i, end - i});
            skipTo = end;
            break;
        }
        return true;
    });
    return found;
}

TYQ_SQLFragment YQ_BindPlaceholders(const QString& SQL, const TYQ_PlaceholderValue& Value)
{
    TYQ_SQLFragment result;
    qsizetype at = 0;
    for (const TYQ_Placeholder& p : YQ_FindPlaceholders(SQL)) {
        QVariant v;
        QString display;
        if (!Value(p, v, display)) continue;
        result += SQL.mid(at, p.Position - at);
        result.AppendValue(v, display);
        at = p.Position + p.Length;
    }
    result += SQL.mid(at);
    return result;
}
