/*
 * Runs one SELECT with the key bound as :K and counts the rows as they arrive. An object's keys
 * are handed out only when the count ends at exactly one.
 */
#include "commands/customer/ArchiveMatch.h"

#include "data/database/TYDOBASDatabase.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

TArchiveMatch ArchiveMatch(TYDOBASDatabase& Archive, const QString& Table, const QString& KeyField,
                           const QString& Key, TArchiveKeyMode Mode)
{
    TArchiveMatch match;
    QVariant value;
    if (Mode == akm_Number) {
        bool ok = false;
        // The trim lets " 11 " through as 11. Text that is no integer, such as "11 OR 1=1" or an
        // empty key, answers FoundNot with Count 0 before a query is sent.
        const qint64 number = Key.trimmed().toLongLong(&ok);
        if (!ok) return match;
        value = number;
    } else {
        value = Key;
    }
    QList<bool> present;
    Archive.ReadRowTexts(QStringLiteral("SELECT PRJ_ID, LOCID FROM ") + Table + QStringLiteral(" WHERE ") +
                             KeyField + QStringLiteral(" = :K"),
                         QVariantMap{{QStringLiteral("K"), value}},
                         {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")}, present,
                         [&match](const QStringList& Texts) {
                             if (++match.Count == 1) {
                                 match.ProjectID = Texts.value(0);
                                 match.ObjectID = Texts.value(1).toInt();
                             }
                         });
    if (match.Count == 1) {
        match.Result = FoundUnique;
    } else {
        // With two hits the first row's keys are already in match, so they are cleared and no
        // caller can take one of several objects for the match.
        match.Result = match.Count == 0 ? FoundNot : FoundMultiple;
        match.ProjectID.clear();
        match.ObjectID = 0;
    }
    return match;
}
