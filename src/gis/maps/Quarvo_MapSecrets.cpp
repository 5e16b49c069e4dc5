/*
 * Builds, stores, resolves and masks secrets in layer texts. Both text functions walk a pattern's
 * matches, copy the stretches between them unchanged and replace each match. A name passed to
 * StoreMapSecret is looked up again under the same two settings constants.
 */
#include "gis/maps/Quarvo_MapSecrets.h"

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Secrets.h"

#include <QRegularExpression>

namespace {

const QString kSecretsKey = QStringLiteral("Maps");
const QString kSecretsSection = QStringLiteral("Secrets");

const QRegularExpression& ReferencePattern()
{
    // The name ends at the next "$" and cannot cross a line, so names must hold neither:
    // "a=$%SECRET:none$;b" captures "none".
    static const QRegularExpression pattern(QStringLiteral("\\$%SECRET:([^$\\r\\n]*)\\$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

}  // namespace

QString MapSecretReference(const QString& Name)
{
    return QStringLiteral("$%SECRET:") + Name + QLatin1Char('$');
}

void StoreMapSecret(const QString& Name, const QString& Secret)
{
    RegWriteString(kSecretsKey, kSecretsSection, Name, ProtectSecret(Secret));
}

QString ResolveMapSecrets(const QString& Text)
{
    QString result;
    qsizetype last = 0;
    auto matches = ReferencePattern().globalMatch(Text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += Text.mid(last, match.capturedStart() - last);
        // Matching runs on Text, not on result, so a reference inside a secret is not resolved
        // again.
        result += UnprotectSecret(RegReadString(kSecretsKey, kSecretsSection, match.captured(1), QString()));
        last = match.capturedEnd();
    }
    result += Text.mid(last);
    return result;
}

QString HideMapSecrets(const QString& Text)
{
    // An address ends at white space, a quote or an angle bracket; a following "Format=png" line
    // stays outside it.
    static const QRegularExpression address(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://[^\\s\"'<>]+"));
    QString result;
    qsizetype last = 0;
    auto matches = address.globalMatch(Text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += Text.mid(last, match.capturedStart() - last);
        result += RemoveURLSecrets(match.captured());
        last = match.capturedEnd();
    }
    result += Text.mid(last);
    return result;
}
