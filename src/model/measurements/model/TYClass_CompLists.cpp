#include "model/measurements/model/TYClass_CompLists.h"

#include "data/tables/TYClass_FieldDef.h"

#define QUARVO_MEAS_PLAIN(ClassName)                                                                         \
    QUARVO_CLASS_IMPL(ClassName)                                                                             \
    QUARVO_ITEMS_IMPL(ClassName)                                                                             \
    void ClassName::InitProperties()                                                                         \
    {                                                                                                        \
        inherited::InitProperties();                                                                         \
        InitItems(QItems);                                                                                   \
    }

QUARVO_MEAS_PLAIN(TYClass_CompListFields)
QUARVO_MEAS_PLAIN(TYClass_CompList)
QUARVO_MEAS_PLAIN(TYClass_CompLists)
QUARVO_MEAS_PLAIN(TYClass_CompListGroup)
QUARVO_MEAS_PLAIN(TYClass_CompListGroups)
QUARVO_MEAS_PLAIN(TYClass_CompListDatTyp)
QUARVO_MEAS_PLAIN(TYClass_CompListCollection)

QUARVO_CLASS_IMPL(TYClass_CompListField)
QUARVO_ITEMS_IMPL(TYClass_CompListField)

void TYClass_CompListField::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(6)) SetDecimals(-1);
}

void TYClass_CompListCollection::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2109;
    Idf = QuarvoStmIdf(u"Quarvo20-CompListObj");
}
