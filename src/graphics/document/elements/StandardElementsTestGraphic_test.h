// A test graphic whose builders make the standard elements, as the graphic
// document makes them through the class registry: the draw elements of a
// legend are then real rectangles, lines, symbols and texts that draw.
#pragma once

#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"

class TYTest_StandardGraphic : public TYTest_Graphic {
    QUARVO_CLASS(TYTest_StandardGraphic, TYTest_Graphic)

public:
    TYClass_GraphicElementar* OBJECTS_AddRectangle(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                   qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                   const TYClass_SignOutLine* ASignOutLine) override;
    TYClass_GraphicElementar* OBJECTS_AddLine(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                              qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                              const TYClass_Line* ALine) override;
    TYClass_GraphicElementar* OBJECTS_AddSymbol(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                const TYClass_GraphicSymbol* AGraphicSymbol) override;
    TYClass_GraphicElementar* OBJECTS_AddText(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                              quint8 ALayer, const QString& AText, quint16 AAlign,
                                              const TYClass_Font* AFont, TQuarvoDC& CalcDC) override;
};

// A source element whose legend is a list the test fills (class ID 60199).
class TYTest_LegendSource : public TYTest_RectElement {
    QUARVO_CLASS(TYTest_LegendSource, TYTest_RectElement)

public:
    TYClass_LegendItems* LEGEND_GetItems() override { return Items.get(); }
    QuarvoPtr<TYClass_LegendItems> Items = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
};

// The graphic under the class ID 60198; call after RegisterGraphicElementTestClasses.
void RegisterStandardGraphicTestClass();
