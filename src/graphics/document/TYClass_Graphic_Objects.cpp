// The document's builders of single elements: each element is made by its
// class ID through the class registry (the standard elements come after
// this library) and set through the element base.
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphicPictureElement.h"
#include "graphics/document/element/IQuarvoGraphicTextElement.h"

namespace {

// These IDs have to be the ones under which the element classes are registered. When an ID is not
// registered the builders return null and throw nothing, so callers have to check the result.
constexpr quint16 kDrawRectangleClassID = 111;
constexpr quint16 kDrawLineClassID = 112;
constexpr quint16 kDrawSymbolClassID = 145;
constexpr quint16 kDrawTextClassID = 166;
constexpr quint16 kDrawPictureClassID = 148;

// A new element of the registered class ClassID appended to List; null when
// the class is not registered or is no graphic element.
TYClass_GraphicElementar* AppendElement(TY_Quarvo* List, quint16 ClassID)
{
    // The list makes the item and holds it from here on; the returned pointer is for setting it up
    // and is not to be deleted by the caller.
    TY_Quarvo* item = List->AddClassToCollection(ClassID);
    if (!item) return nullptr;
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(item);
    // The item is already in the list when its type turns out to be wrong, so it is freed through
    // the list. Returning null alone would leave a foreign object among the elements.
    if (!element) List->FreeI(item);
    return element;
}

// For the elements whose size is known beforehand. Null is passed on, so the builders need to test
// for it only once, when they set their own part.
TYClass_GraphicElementar* AppendPlaced(TY_Quarvo* List, quint16 ClassID, qint32 AXPos, qint32 AYPos,
                                       qint32 AXWide, qint32 AYWide, quint8 ALayer)
{
    TYClass_GraphicElementar* element = AppendElement(List, ClassID);
    if (element) element->SetBasicProperties(AXPos, AYPos, AXWide, AYWide, ALayer);
    return element;
}

}  // namespace

TY_Quarvo* TYClass_Graphic::ElementListOrOwn(TY_Quarvo* ElementList) const
{
    // Null stands for the document's own elements. A caller that builds a group or another
    // collection passes its list, and the new element goes there instead.
    return ElementList ? ElementList : GraphicObjects();
}

TYClass_GraphicElementar* TYClass_Graphic::OBJECTS_AddRectangle(TY_Quarvo* ElementList, qint32 AXPos,
                                                                qint32 AYPos, qint32 AXWide, qint32 AYWide,
                                                                quint8 ALayer,
                                                                const TYClass_SignOutLine* ASignOutLine)
{
    TYClass_GraphicElementar* element = AppendPlaced(ElementListOrOwn(ElementList), kDrawRectangleClassID,
                                                     AXPos, AYPos, AXWide, AYWide, ALayer);
    // The element keeps its own outline object and gets the settings through AssignClass. Without
    // ASignOutLine its defaults stay. An element that has no such outline is still returned,
    // placed but without the settings. Lines and symbols are handled in the same way.
    if (element && ASignOutLine)
        if (TYClass_SignOutLine* own = element->GetSignOutLine()) own->AssignClass(ASignOutLine);
    return element;
}

TYClass_GraphicElementar* TYClass_Graphic::OBJECTS_AddLine(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                           qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                           const TYClass_Line* ALine)
{
    TYClass_GraphicElementar* element =
        AppendPlaced(ElementListOrOwn(ElementList), kDrawLineClassID, AXPos, AYPos, AXWide, AYWide, ALayer);
    if (element && ALine)
        if (TYClass_Line* own = element->GetOutLine()) own->AssignClass(ALine);
    return element;
}

TYClass_GraphicElementar* TYClass_Graphic::OBJECTS_AddSymbol(TY_Quarvo* ElementList, qint32 AXPos,
                                                             qint32 AYPos, qint32 AXWide, qint32 AYWide,
                                                             quint8 ALayer,
                                                             const TYClass_GraphicSymbol* AGraphicSymbol)
{
    TYClass_GraphicElementar* element =
        AppendPlaced(ElementListOrOwn(ElementList), kDrawSymbolClassID, AXPos, AYPos, AXWide, AYWide, ALayer);
    if (element && AGraphicSymbol)
        if (TYClass_GraphicSymbol* own = element->GetSymbol()) own->AssignClass(AGraphicSymbol);
    return element;
}

// Takes no width or height: the text is measured with CalcDC, together with the font and the
// alignment. That is why the element is appended without AppendPlaced and gets its position
// through SetProperties.
TYClass_GraphicElementar* TYClass_Graphic::OBJECTS_AddText(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                           quint8 ALayer, const QString& AText,
                                                           quint16 AAlign, const TYClass_Font* AFont,
                                                           TQuarvoDC& CalcDC)
{
    TY_Quarvo* list = ElementListOrOwn(ElementList);
    TYClass_GraphicElementar* element = AppendElement(list, kDrawTextClassID);
    if (!element) return nullptr;
    auto* text = dynamic_cast<IQuarvoGraphicTextElement*>(element);
    // A class registered under the text ID that does not offer the text interface is taken out of
    // the list again, so a null result leaves no element behind.
    if (!text) {
        list->FreeI(element);
        return nullptr;
    }
    text->SetProperties(AXPos, AYPos, ALayer, AText, AAlign, AFont, CalcDC);
    return element;
}

TYClass_GraphicElementar* TYClass_Graphic::AddMeasuredText(TY_Quarvo* List, quint8 ALayer,
                                                           const QString& AText, const TYClass_Font* AFont,
                                                           qint32 AX, qint32 AY, TQuarvoDC& CalcDC)
{
    // The alignment comes from the font here, while OBJECTS_AddText takes it from its caller.
    // Without a font it is 0.
    const quint16 align = AFont ? AFont->TextAlign() : 0;
    return OBJECTS_AddText(List, AX, AY, ALayer, AText, align, AFont, CalcDC);
}

TYClass_GraphicElementar* TYClass_Graphic::OBJECTS_AddTextClipped(TY_Quarvo* ElementList, quint8 ALayer,
                                                                  const QString& AText,
                                                                  const TYClass_Font* AFont, qint32 AX,
                                                                  qint32 AY, qint32 AWidth)
{
    // Left before a device context is made or the list is touched, so an empty text adds nothing.
    if (AText.isEmpty()) return nullptr;
    TY_Quarvo* list = ElementListOrOwn(ElementList);
    // One screen context serves all rounds below and has to live until the last text is measured.
    const std::unique_ptr<TQuarvoDC> display = CreateScreenInfoDC();
    TYClass_GraphicElementar* element = AddMeasuredText(list, ALayer, AText, AFont, AX, AY, *display);
    QString rest = AText;
    // An element without basic data counts as 0 wide, so it is kept uncut for any positive AWidth.
    auto width = [](const TYClass_GraphicElementar* e) { return e->GetBasic() ? e->GetBasic()->XWide() : 0; };
    // Shortens by trial: the element is freed, one character is cut off and a new element is made
    // with "..." behind the rest. A width equal to AWidth is already too wide. If "abc" does not
    // fit, "ab...", "a..." and "..." are tried in turn; after "..." the rest is empty and the loop
    // ends, so that element stays even when it is wider than AWidth. A null element also ends the
    // loop and is returned.
    while (element && width(element) >= AWidth && !rest.isEmpty()) {
        list->FreeI(element);
        rest.chop(1);
        element = AddMeasuredText(list, ALayer, rest + QStringLiteral("..."), AFont, AX, AY, *display);
    }
    return element;
}

TYClass_GraphicElementar* TYClass_Graphic::OBJECTS_AddImage(TY_Quarvo* ElementList, quint8 ALayer,
                                                            qint32 AXPos, qint32 AYPos, qint32 AXWidth,
                                                            qint32 AYHeight, const QByteArray& AStream)
{
    TY_Quarvo* list = ElementListOrOwn(ElementList);
    TYClass_GraphicElementar* element =
        AppendPlaced(list, kDrawPictureClassID, AXPos, AYPos, AXWidth, AYHeight, ALayer);
    if (!element) return nullptr;
    auto* picture = dynamic_cast<IQuarvoGraphicPictureElement*>(element);
    // As with the text: an element that cannot take a picture is freed from the list before null
    // is returned.
    if (!picture) {
        list->FreeI(element);
        return nullptr;
    }
    picture->LoadPictureFromStream(AStream);
    // Comes after the picture is loaded, so that the calculation finds the element with its
    // picture, its place and its size.
    element->CalcDrawDC();
    return element;
}
