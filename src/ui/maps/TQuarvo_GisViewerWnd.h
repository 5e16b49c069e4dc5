// The map viewer of the map window and the generator previews: the map
// widget with the program's cursor numbers for its three mouse modes and a
// select cursor that follows the map's tool. The wheel rule (zoom by 1.25
// or 0.8 about the pointer, only inside the client rectangle and never on
// an empty viewer, the event left unhandled otherwise) is the widget's own.
#pragma once

#include "ui/maps/TGisMapView.h"

#include <QCursor>

class TQuarvo_GisViewerWnd : public TGisMapView {
    Q_OBJECT
public:
    static constexpr qint32 CursorForDrag = 3424;
    static constexpr qint32 CursorForSelect = 3441;
    static constexpr qint32 CursorForZoom = 3435;

    explicit TQuarvo_GisViewerWnd(QWidget* Parent = nullptr);

    // The mouse mode with the cursor of its number (a tool of the select mode
    // brings its own number: information, distance, cross section ...).
    void SetModeAndCursor(TGisMouseMode Mode, qint32 CursorID);
    qint32 CurrentCursorID() const { return FCursorID; }
    // The shape of a cursor number.
    static Qt::CursorShape CursorShapeOf(qint32 CursorID);

private:
    qint32 FCursorID = CursorForDrag;
};
