// The quick view's operations on a graphic document: the run-time instances
// of the classes a layout offers with their handlers, the selector-content
// macros, the element references, the right-click information of a quick
// layout and the thumbnails. A collaborator of the document, defined here
// with the quick view's classes: it holds the document (never owns it) and
// keeps no state of its own, so that one made for a call is as good as one
// kept; reach it through GraphicQuickView(Document).
#pragma once

#include "graphics/document/TYClass_Graphic.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

class TWO_System;

class TQuarvoGraphicQuickView {
public:
    explicit TQuarvoGraphicQuickView(TYClass_Graphic& AGraphic) : FGraphic(AGraphic) {}

    TYClass_Graphic& Graphic() const { return FGraphic; }

    // The run-time instances made anew (the offered classes that something
    // handles, in list order), filled from their handlers, and changes
    // handed to the handlers; see the quick-view library's README.
    void QView_PrepareGraphic();
    void QView_CreateClasses();
    void QView_PrepareClass(TY_Quarvo* Config);
    void QView_PrepareClasses();
    void QView_PrepareInternalClasses() { QView_PrepareClasses(); }
    void QView_RefreshClasses();
    TY_Quarvo* QView_FindQVClassHandler(TY_Quarvo* Config) const;
    void QView_GetQVClassHandlerReferences(TY_Quarvo* Config, TYL_OTypes ElementTypes,
                                           TY_Quarvo* QVC_ElementReferences);
    void QView_GetQVSelectorNames(TY_Quarvo* Config, QStringList& List);
    TY_Quarvo* QView_SelectorInstanceByName(const QString& Name);
    void QView_ReplaceSelectorContent(const QString& Text, bool AsRTF, QString& Result, bool& Changed);
    void QView_DoPropChange(TY_Quarvo* Config, qint32 TheAction);
    void QView_AllParamsToGraphic();
    void QView_SetSelectedObjectIDsToMFrames(const QString& INVID);
    void QView_RedrawAllMFrameDataSequences();
    bool G4_RightInfoOK(const TWO_System* World, QPoint AMousePos, TYL_RightInfo& ARightInfo);
    // Thumbnails (TYClass_Graphic::kThumbWidth and its kin; the document
    // keeps the picture, ThumbBitmap).
    void QView_CreateThumb();
    QImage QView_ThumbNeeded();
    void QView_CallThumbNeeded() { QView_ThumbNeeded(); }
    bool QView_HasStoredThumbNeeded() const;
    void QView_ClearThumbFull();
    void QView_MakeStoredThumb();

private:
    TYClass_Graphic& FGraphic;
};

// The document's quick view; a const document offers only the operations
// that leave it as it is.
inline TQuarvoGraphicQuickView GraphicQuickView(TYClass_Graphic& Graphic)
{
    return TQuarvoGraphicQuickView(Graphic);
}
inline const TQuarvoGraphicQuickView GraphicQuickView(const TYClass_Graphic& Graphic)
{
    return TQuarvoGraphicQuickView(const_cast<TYClass_Graphic&>(Graphic));
}
