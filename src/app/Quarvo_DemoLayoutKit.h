// What every layout of a first start is made of: a layout document of one
// page size, a frame over the page less a margin, and elements placed in a
// frame on the first drawing layer (the layer the quick view prints).
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"

#include <QString>

namespace QuarvoDemoLayoutKit {

// A4 in page units (tenths of a millimetre).
inline constexpr qint32 kA4Short = 2100, kA4Long = 2970;

inline QuarvoPtr<TYClass_Graphic> NewLayout(const QString& Description, qint32 Wide, qint32 High)
{
    QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->SetIsLayout(true);
    doc->SetDescription(Description);
    doc->GraphicPage()->PageParams()->SetPageSizeX(Wide);
    doc->GraphicPage()->PageParams()->SetPageSizeY(High);
    return doc;
}

template <class T>
T* AddToFrame(TYClass_GraphicGroup& Frame, qint32 X, qint32 Y, qint32 Wide, qint32 High)
{
    T* element = Frame.GroupObjects()->template AddClassToCollection<T>();
    element->SetElementPosition(X, Y, Wide, High);
    element->GetBasic()->SetLayer(1);
    return element;
}

// The single-object frame over a page of Wide x High less a 10 mm margin:
// the bound location reaches every element through it.
inline TYClass_SObjectFrame* AddPageFrame(TYClass_Graphic& Doc, qint32 Wide, qint32 High)
{
    auto* frame = Doc.GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, Wide - 200, High - 200);
    frame->GetBasic()->SetLayer(1);
    return frame;
}

}  // namespace QuarvoDemoLayoutKit
