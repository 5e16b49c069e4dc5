// The overview map box of the section and site-plan tool windows: a paint
// area on white with two scroll bars (0 to 32000, step 8), zoom, pan and
// the mouse wheel over the area. It keeps no data: the owner (a section or
// a site plan) draws itself at the scroll offset, holds the zoom factor and
// computes the zoom; the window that uses the box handles the presses of
// its own tools. Everything is painted in paintEvent: a press changes the
// model or the feedback state (the rubber band) and asks for an update.
#pragma once

#include "graphics/logs/section/TYClass_Section.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QScrollBar;

// The map tools of the tool windows.
enum TSectionMapToolType : quint8 {
    Zeiger = 0,
    ZoomIn = 1,
    ZoomOut = 2,
    Pan = 3,
    DrawLine = 4,
    DrawPrj = 5,
};

// What the box asks of the object it shows.
struct TOverviewMapOwner {
    // Whether there is anything to draw (an empty owner shows white only).
    std::function<bool()> HasObjects;
    // Draws the extent frame and the objects with the map's origin at VX, VY.
    std::function<void(QPainter& Painter, QSize Box, qint32 VX, qint32 VY)> Paint;
    // Action YLOT_ZoomIn or YLOT_ZoomOut at the map point; moves the bars.
    std::function<void(quint16 Action, QPoint MapPoint, TSectionMapScroll& Horizontal,
                       TSectionMapScroll& Vertical)>
        Zoom;
    // Sets the zoom factor (1 for "Show all").
    std::function<void(qint32 Factor)> SetFactor;
};

class TSectionMapArea;

class TSectionOverviewMap : public QWidget {
    Q_OBJECT
public:
    explicit TSectionOverviewMap(QWidget* Parent = nullptr);

    void SetOwner(TOverviewMapOwner Owner);
    void ClearOwner();
    bool HasOwner() const { return bool(FOwner.Paint); }

    TSectionMapToolType Tool() const { return FTool; }
    void SetTool(TSectionMapToolType Tool);

    // Map pixel = client pixel + scroll position - 20 on each axis.
    QPoint ClientToMap(QPoint Client) const;
    // Zooms at a client point of the area (YLOT_ZoomIn / YLOT_ZoomOut).
    void ZoomAt(quint16 Action, QPoint Client);
    // Factor 1, both scroll positions 0.
    void ShowAll();

    QScrollBar* HorSB() const { return FHorSB; }
    QScrollBar* VerSB() const { return FVerSB; }
    QWidget* Area() const;
    // The dotted rubber band drawn last, in client pixels; none hides it.
    void SetRubberBand(std::optional<QRect> Band);
    std::optional<QRect> RubberBand() const { return FBand; }

    // The presses, moves and releases of the window's own tools (Zeiger,
    // DrawLine, DrawPrj): the client point of the area.
    std::function<void(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)> OnPress;
    std::function<void(QPoint Client, Qt::MouseButtons Buttons)> OnMove;
    std::function<void(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)> OnRelease;
    // A drag entering or dropped on the area (the windows that collect
    // objects); false refuses it.
    std::function<bool(const QMimeData* Data, QObject* Source)> OnDragOver;
    std::function<void(const QMimeData* Data, QObject* Source)> OnDrop;

    QPoint MousePosDown() const { return FMousePosDown; }

private:
    friend class TSectionMapArea;
    void AreaPaint(QPainter& Painter, QSize Size);
    void AreaPress(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void AreaMove(QPoint Client, Qt::MouseButtons Buttons);
    void AreaRelease(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    bool AreaWheel(QPoint Client, int DeltaY);
    void ApplyCursor();

    TSectionMapArea* FArea;
    QScrollBar* FHorSB;
    QScrollBar* FVerSB;
    TOverviewMapOwner FOwner;
    TSectionMapToolType FTool = Zeiger;
    // The crosshair serves the pointer of the windows that collect objects.
    bool FPointerIsArrow = false;
    QPoint FMousePosDown;
    QPoint FPanStart;
    bool FPanning = false;
    std::optional<QRect> FBand;

public:
    void SetPointerIsArrow(bool Value)
    {
        FPointerIsArrow = Value;
        ApplyCursor();
    }
};
