#include "model/objects/TY_Invid.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"

QUARVO_CLASS_IMPL(TYClass_Invid)
QUARVO_ITEMS_IMPL(TYClass_Invid)

void TYClass_Invid::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Invid::PrjId() const
{
    return Invid().left(6);
}

QString TYClass_Invid::InvTyp() const
{
    const QString invid = Invid();
    return invid.size() == 16 ? invid.mid(10, 3) : QString();
}

qint32 TYClass_Invid::Locid() const
{
    const QString invid = Invid();
    if (invid.size() < 10) return -1;
    QString prefix;
    int number = -1;
    return SplitInvIDPrefix(invid, prefix, number) ? number : -1;
}

qint32 TYClass_Invid::Nr() const
{
    const QString part = Invid().mid(13, 3);
    bool ok = false;
    const qint32 value = part.toInt(&ok);
    // Only digits: a sign or blanks are no number of the stored layout.
    const bool digits = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!ok || !digits) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
    return value;
}

void TYClass_Invid::SetNr(qint32 Value)
{
    if (Value < 0) return;
    SetInvid(Invid().left(13) + QStringLiteral("%1").arg(Value, 3, 10, QLatin1Char('0')));
}

QString TYClass_Invid::GetClauselPrjIDLocId() const
{
    QString project = PrjId();
    project.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("PRJ_ID = '%1' AND LOCID = %2").arg(project).arg(Locid());
}
