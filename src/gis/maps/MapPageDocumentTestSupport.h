// For tests of maps on graphic pages: the archive's map document as a
// variable picture element sees it; its map draws itself with the map
// information the element's layout makes.
#pragma once

#include "gis/maps/TQuarvoRUZAMapInfo.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"

#include <memory>

namespace MapsTest {

class TMapPageDocument : public IADCGraphicDocumentItem {
public:
    QString ADC_TYPE() const override { return QStringLiteral("YGM"); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    qint32 ADC_ID() const override { return 42; }
    bool IsRUZAMap() const override { return true; }
    TADC_RUZAMapInfo* RUZAMapInfo() const override { return Info.get(); }
    void RUZA_CreateMapInfo(IQuarvoRUZAMapLayout* Layout) override
    {
        if (!Info) Info = MakeRUZAMapInfo(Layout);
    }
    bool StrBlt(TQuarvoDC& DC, const TIntRect& DeviceRect, bool) override
    {
        if (!Map || !Info) return false;
        TIntRect destination = DeviceRect;
        return Map->DrawQuarvoClass(DC, DC.DpiX(), destination, DeviceRect, Info.get());
    }
    void BorrowPreparedObject(TY_Quarvo* Object) override { Map = dynamic_cast<TYClass_RUZA_Map*>(Object); }
    void UnPrepareData() override { Map = nullptr; }
    std::unique_ptr<TADC_RUZAMapInfo> Info;
    TYClass_RUZA_Map* Map = nullptr;
};

}  // namespace MapsTest
