/*
 * Maps the program's cursor numbers to Qt cursor shapes and applies a mouse mode together with the
 * shape of its number; the constructor takes the same path, so number, mode and shape agree from
 * the start.
 */
#include "ui/maps/TQuarvo_GisViewerWnd.h"

TQuarvo_GisViewerWnd::TQuarvo_GisViewerWnd(QWidget* Parent) : TGisMapView(Parent)
{
    setMouseTracking(true);
    SetModeAndCursor(TGisMouseMode::Drag, CursorForDrag);
}

Qt::CursorShape TQuarvo_GisViewerWnd::CursorShapeOf(qint32 CursorID)
{
    switch (CursorID) {
    case CursorForDrag: return Qt::OpenHandCursor;
    case CursorForZoom: return Qt::CrossCursor;
    case CursorForSelect: return Qt::ArrowCursor;
    case 3436: return Qt::WhatsThisCursor;  // object information
    case 3437: return Qt::CrossCursor;      // distance
    case 3440: return Qt::PointingHandCursor;
    // An unknown number, say 3500, gets the hand too.
    default: return Qt::PointingHandCursor;
    }
}

void TQuarvo_GisViewerWnd::SetModeAndCursor(TGisMouseMode Mode, qint32 CursorID)
{
    FCursorID = CursorID;
    SetMouseMode(Mode);
    // The widget sets the mode's own cursor; the number's shape goes over it.
    setCursor(CursorShapeOf(CursorID));
}
