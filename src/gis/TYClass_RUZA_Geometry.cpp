#include "gis/TYClass_RUZA_Geometry.h"

#include "core/TQuarvoStream.h"

QUARVO_CLASS_IMPL(TYClass_RUZA_Geometry)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Geometry)

void TYClass_RUZA_Geometry::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetGeometryType(gbt_polygon);
}

void TYClass_RUZA_Geometry::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-QuarvoEmbeddedGISGeometry");
}

void TYClass_RUZA_Geometry::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // The header check reads from the stream's start: a blob inside a
    // larger stream is checked on a copy of its own bytes.
    const qint64 start = S.Position();
    if (start == 0) {
        S.CheckStream(idf);
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    const QByteArray all = S.Bytes();
    TQuarvoStream own(all.mid(start));
    own.CheckStream(idf);
    inherited::LoadQuarvoClassFromStream(own);
    S.SetPosition(start + own.Position());
}
