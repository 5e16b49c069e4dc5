/*
 * Takes a stored INVID apart and rebuilds it with a new number. The string item Invid is the only
 * state, and the getters read it afresh on each call, so a change made by SetNr shows at once.
 * They differ on malformed text: InvTyp answers empty and Locid -1, while Nr throws.
 */
#include "model/objects/TY_Invid.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/TQuarvoInvid.h"

QUARVO_CLASS_IMPL(TYClass_Invid)
QUARVO_ITEMS_IMPL(TYClass_Invid)

void TYClass_Invid::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Invid::PrjId() const
{
    return TQuarvoInvid::ProjectOf(Invid());
}

QString TYClass_Invid::InvTyp() const
{
    const QString invid = Invid();
    return invid.size() == TQuarvoInvid::Length ? TQuarvoInvid::InvTypeOf(invid) : QString();
}

qint32 TYClass_Invid::Locid() const
{
    const QString invid = Invid();
    qint32 number = -1;
    if (invid.size() < 10) return -1;
    return TQuarvoInvid::TryLocationIDOf(invid, number) ? number : -1;
}

qint32 TYClass_Invid::Nr() const
{
    const QString invid = Invid();
    qint32 value = 0;
    // Only digits: a sign or blanks are no number of the stored layout.
    if (!TQuarvoInvid::TryNumberOf(invid, value))
        throw EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(TQuarvoInvid::NumberTextOf(invid)));
    return value;
}

void TYClass_Invid::SetNr(qint32 Value)
{
    if (Value < 0) return;
    SetInvid(TQuarvoInvid::WithNumber(Invid(), Value));
}

QString TYClass_Invid::GetClauselPrjIDLocId() const
{
    QString project = PrjId();
    // A single quote in the project ID would otherwise end the SQL literal early.
    project.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("PRJ_ID = '%1' AND LOCID = %2").arg(project).arg(Locid());
}
