// What the section's tool windows share: how they tell the section of a
// change (a seam the tests record through), running a handler so that no
// exception leaves a Qt slot, the window placement kept in the owner, and
// the map box bound to a section.
#pragma once

#include "graphics/logs/section/TYClass_Section.h"
#include "ui/logs/tools/section/TSectionOverviewMap.h"

#include <QHash>
#include <QRect>
#include <QSet>
#include <QStaticText>
#include <QString>

#include <functional>

class QEvent;
class QMimeData;
class QObject;
class QWidget;

// The windows' size, also their smallest.
inline constexpr int kSectionToolWidth = 800;
inline constexpr int kSectionToolHeight = 600;
// The half width of the hit square around an object's map pixel.
inline constexpr qint32 kSectionHitHalfWidth = 3;

// The section's two change reports; both call the section unless replaced.
struct TSectionReporter {
    std::function<void(TYClass_Section&, TSectionObjectsChangeFlag)> ObjectsChanged =
        [](TYClass_Section& S, TSectionObjectsChangeFlag F) { S.SectionObjectsChanged(F); };
    std::function<void(TYClass_Section&)> DimensionChanged = [](TYClass_Section& S) {
        S.SectionDimensionChanged(socfl_DimensionChanged);
    };
};
// The reporter of every section tool window (tests replace its functions).
TSectionReporter& SectionToolReporter();

// Runs Body; an error it raises is shown to the user instead of leaving
// the slot that called it.
void RunSectionToolHandler(const std::function<void()>& Body);

// The window back at the stored rectangle when it has a size.
void RestoreToolPlacement(QWidget& Window, const QRect& Stored);

// A drag over or a drop onto an objects window's list: accepted when Check
// allows the data and its source, a drop then handed to Drop. False for
// every other event (the caller passes it on).
bool HandleToolListDrag(QEvent* Event, const std::function<bool(const QMimeData*, QObject*)>& Check,
                        const std::function<void(const QMimeData*, QObject*)>& Drop);

// The names of the map, laid out once: a paint draws each as a static text.
class TSectionMapNames {
public:
    const QStaticText& Of(const QString& Name);
    void Clear() { FTexts.clear(); }

private:
    QHash<QString, QStaticText> FTexts;
};

// The section's overview map at the offset VX, VY: the extent frame, the
// objects strictly inside the box as circles of radius 3 with their names
// (7 pixels left of and 16 above the object), and for the line window the
// placements (direct red, projected purple with a line to the foot), the
// free nodes as green squares and the line in blue; else the selected
// objects red.
void PaintSectionMap(TYClass_Section& Section, QPainter& Painter, QSize Box, qint32 VX, qint32 VY, bool Line,
                     const QSet<const TYClass_SectionObject*>& Selected, TSectionMapNames& Names);

// The owner functions of the map box over a section; Line draws the line
// window's map (line, placements), else the objects window's (selection).
TOverviewMapOwner SectionMapOwner(TYClass_Section& Section, bool Line,
                                  std::function<QSet<const TYClass_SectionObject*>()> Selected = {});

// The tool window's caption: "Cross-section: " and the part.
QString SectionToolCaption(quint32 Part);
// A hint with the mouse wheel's note below it.
QString SectionZoomHint(quint32 Text);

// The map pixels of the section's objects and nodes for a box of that size
// (as the paint computes them), so that a press finds what is drawn.
void PrepareSectionMap(TYClass_Section& Section, QSize Box);
// The world point of a map pixel.
TSectionXY SectionMapToWorld(const TYClass_Section& Section, QPoint MapPoint);
