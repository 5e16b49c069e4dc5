/*
 * Replaces "<#Name key=value>" tags in a text by what the handler returns for them. Content looks
 * for each tag start, lets ReadProducerTag split the tag into name and parameters, and copies the
 * text between the tags as it stands. The handler receives the producer itself, so it can read the
 * table structure, unit system or field name stored there, and picks its parameters with TagParam.
 */
#include "model/objects/TQuarvoTranslateCOREProducer.h"

namespace {

bool IsTagBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

// Reads the tag body after "<#" from AAt; false when no ">" closes it.
bool ReadProducerTag(const QString& AText, qsizetype& AAt, QString& AName, TQuarvoTagParams& AParams)
{
    // Works on a copy of the position: AAt moves behind the ">" only on success.
    qsizetype i = AAt;
    const qsizetype n = AText.size();
    while (i < n && !IsTagBlank(AText[i]) && AText[i] != QLatin1Char('>'))
        ++i;
    AName = AText.mid(AAt, i - AAt);
    for (;;) {
        while (i < n && IsTagBlank(AText[i]))
            ++i;
        if (i >= n) return false;
        if (AText[i] == QLatin1Char('>')) {
            AAt = i + 1;
            return true;
        }
        // Blanks separate parameters, so none may stand around "=": "a=b" is one parameter, "a =
        // b" gives three. A word without "=" becomes a key with an empty value.
        const qsizetype keyStart = i;
        while (i < n && !IsTagBlank(AText[i]) && AText[i] != QLatin1Char('=') && AText[i] != QLatin1Char('>'))
            ++i;
        const QString key = AText.mid(keyStart, i - keyStart);
        QString value;
        if (i < n && AText[i] == QLatin1Char('=')) {
            ++i;
            if (i < n && AText[i] == QLatin1Char('"')) {
                const qsizetype close = AText.indexOf(QLatin1Char('"'), i + 1);
                // An opened quote must be closed, otherwise the whole tag counts as incomplete.
                if (close < 0) return false;
                value = AText.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !IsTagBlank(AText[i]) && AText[i] != QLatin1Char('>'))
                    ++i;
                value = AText.mid(valueStart, i - valueStart);
            }
        }
        AParams.append({key, value});
    }
}

}  // namespace

QString TQuarvoTranslateCOREProducer::Content(const QString& AText) const
{
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = AText.indexOf(QLatin1String("<#"), from);
        if (start < 0) break;
        qsizetype at = start + 2;
        QString name;
        TQuarvoTagParams params;
        // An incomplete tag ends the search; everything from the last complete tag on is appended
        // unchanged below.
        if (!ReadProducerTag(AText, at, name, params)) break;
        result += AText.mid(from, start - from);
        if (OnHTMLTag) result += OnHTMLTag(*this, name, params);
        // Continues behind the tag in the source text, so tags inside a replacement are not
        // expanded again.
        from = at;
    }
    result += AText.mid(from);
    return result;
}

QString TQuarvoTranslateCOREProducer::TagParam(const TQuarvoTagParams& AParams, const QString& AName)
{
    for (const auto& p : AParams)
        if (p.first.compare(AName, Qt::CaseInsensitive) == 0) return p.second;
    return QString();
}
