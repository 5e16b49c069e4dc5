/*
 * Derives the name and the image shown for a calculation from whether it is a layout or a formula,
 * and sets up the collection that holds such calculations.
 */
#include "foundation/config/TYClass_DataseqCalculation.h"

QUARVO_CLASS_IMPL(TYClass_DataseqCalculation)
QUARVO_ITEMS_IMPL(TYClass_DataseqCalculation)
QUARVO_CLASS_IMPL(TYClass_DataseqCalculations)
QUARVO_ITEMS_IMPL(TYClass_DataseqCalculations)

void TYClass_DataseqCalculation::InitProperties()
{
    inherited::InitProperties();
    // 2 is the number of CalculationType in the item list.
    if (InitItems(QItems).Created(2)) SetCalculationType(tdsct_layout);
}

QString TYClass_DataseqCalculation::GetUserClassName() const
{
    QString name = Name();
    if (CalculationType() == tdsct_formula) {
        // "$" goes first, so that ">$DS:a" also ends as "a".
        name.remove(QLatin1Char('$'));
        name.remove(QStringLiteral(">DS:"));
        return name;
    }
    // Stored names may use either separator.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // Without a separator slash is -1 and the whole name stays; "dir\a.b.lay" gives "a.b".
    name = name.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

qint32 TYClass_DataseqCalculation::GetImageIndex() const
{
    return CalculationType() == tdsct_formula ? 46 : 123;
}

void TYClass_DataseqCalculations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
