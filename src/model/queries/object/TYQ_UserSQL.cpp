#include "model/queries/object/TYQ_UserSQL.h"

#include "core/EQuarvoError.h"

namespace {

// Calls Visit for each character that stands outside literals, quoted names
// and comments, with its position; returns early when Visit answers false.
template <class F>
void YQScanCode(const QString& S, F&& Visit)
{
    const qsizetype n = S.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = S[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // A doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n) {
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

QString YQ_CheckSingleStatement(const QString& SQL)
{
    if (YQ_HasStatementSeparator(SQL)) throw EQuarvoError::CreateRes(2566);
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
