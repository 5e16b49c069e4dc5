/*
 * Builds real rectangles, lines, symbols and texts for a test graphic. A builder appends a new
 * element to the list the caller passes, places it, hands it the style it was given and returns
 * it, or returns null when there is no list. The list, not the graphic, is what the builders
 * change. RegisterStandardGraphicTestClass ties the graphic to its class ID, which has to happen
 * before the registry can find it by that ID.
 */
#include "graphics/document/elements/StandardElementsTestGraphic_test.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"

QUARVO_CLASS_IMPL(TYTest_StandardGraphic)
QUARVO_CLASS_IMPL(TYTest_LegendSource)

namespace {

// Shared first step of the rectangle, line and symbol builders. T sets both the class that is
// created and the pointer type returned, so a builder reaches the getters of that class without a
// cast. A null list gives null, which is why the callers test the result before they assign a
// style.
template <class T>
T* AppendPlaced(TY_Quarvo* List, qint32 AXPos, qint32 AYPos, qint32 AXWide, qint32 AYWide, quint8 ALayer)
{
    if (!List) return nullptr;
    T* element = List->AddClassToCollection<T>();
    element->SetBasicProperties(AXPos, AYPos, AXWide, AYWide, ALayer);
    return element;
}

}  // namespace

TYClass_GraphicElementar*
TYTest_StandardGraphic::OBJECTS_AddRectangle(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                             qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                             const TYClass_SignOutLine* ASignOutLine)
{
    auto* e = AppendPlaced<TYClass_DrawRectangle>(ElementList, AXPos, AYPos, AXWide, AYWide, ALayer);
    // Without a given outline the rectangle keeps the one it was created with.
    if (e && ASignOutLine) e->GetSignOutLine()->AssignClass(ASignOutLine);
    return e;
}

TYClass_GraphicElementar* TYTest_StandardGraphic::OBJECTS_AddLine(TY_Quarvo* ElementList, qint32 AXPos,
                                                                  qint32 AYPos, qint32 AXWide, qint32 AYWide,
                                                                  quint8 ALayer, const TYClass_Line* ALine)
{
    auto* e = AppendPlaced<TYClass_DrawLine>(ElementList, AXPos, AYPos, AXWide, AYWide, ALayer);
    if (e && ALine) e->GetOutLine()->AssignClass(ALine);
    return e;
}

TYClass_GraphicElementar*
TYTest_StandardGraphic::OBJECTS_AddSymbol(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos, qint32 AXWide,
                                          qint32 AYWide, quint8 ALayer,
                                          const TYClass_GraphicSymbol* AGraphicSymbol)
{
    auto* e = AppendPlaced<TYClass_DrawSymbol>(ElementList, AXPos, AYPos, AXWide, AYWide, ALayer);
    if (e && AGraphicSymbol) e->GetSymbol()->AssignClass(AGraphicSymbol);
    return e;
}

TYClass_GraphicElementar* TYTest_StandardGraphic::OBJECTS_AddText(TY_Quarvo* ElementList, qint32 AXPos,
                                                                  qint32 AYPos, quint8 ALayer,
                                                                  const QString& AText, quint16 AAlign,
                                                                  const TYClass_Font* AFont,
                                                                  TQuarvoDC& CalcDC)
{
    // The caller gives no width or height for a text, so AppendPlaced does not fit and its null
    // test is repeated here.
    if (!ElementList) return nullptr;
    auto* e = ElementList->AddClassToCollection<TYClass_DrawText>();
    e->SetProperties(AXPos, AYPos, ALayer, AText, AAlign, AFont, CalcDC);
    return e;
}

void RegisterStandardGraphicTestClass()
{
    RegisterQuarvoClass<TYTest_StandardGraphic>(60198);
}
