#include "ui/logs/tools/section/SectionToolSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"

#include <QWidget>

#include <algorithm>

TSectionReporter& SectionToolReporter()
{
    static TSectionReporter reporter;
    return reporter;
}

void RunSectionToolHandler(const std::function<void()>& Body)
{
    try {
        Body();
    } catch (...) {
        QStringList lines;
        GetQuarvoErrorLines(std::current_exception(), lines);
        ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(2787), mtError);
    }
}

void RestoreToolPlacement(QWidget& Window, const QRect& Stored)
{
    if (Stored.width() > 0 && Stored.height() > 0) Window.setGeometry(Stored);
}

TOverviewMapOwner SectionMapOwner(TYClass_Section& Section, bool Line,
                                  std::function<QSet<const TYClass_SectionObject*>()> Selected)
{
    TOverviewMapOwner owner;
    TYClass_Section* s = &Section;
    owner.HasObjects = [s] { return s->SectionObjects()->Count() > 0; };
    owner.Paint = [s, Line, Selected](QPainter& Painter, QSize Box, qint32 VX, qint32 VY) {
        s->DrawMapFrame(VX, VY, Painter, Box);
        if (Line)
            s->DrawMapObjectsLine(VX, VY, Painter, Box);
        else
            s->DrawMapObjects(VX, VY, Painter, Box,
                              Selected ? Selected() : QSet<const TYClass_SectionObject*>());
    };
    owner.Zoom = [s](quint16 Action, QPoint MapPoint, TSectionMapScroll& H, TSectionMapScroll& V) {
        s->MapZoom(Action, MapPoint, H, V);
    };
    owner.SetFactor = [s](qint32 Factor) { s->MapScaleFactor = Factor; };
    return owner;
}

QString SectionToolCaption(quint32 Part)
{
    return GetResStringColon(2382) + QLatin1Char(' ') + GetResString(Part);
}

QString SectionZoomHint(quint32 Text)
{
    return GetResString(Text) + QLatin1Char('\n') + QLatin1Char('(') + GetResString(4691) + QLatin1Char(')');
}

void PrepareSectionMap(TYClass_Section& Section, QSize Box)
{
    constexpr int kMargins = 40;
    const double height = std::max(1, Box.height() - kMargins);
    const double width = std::max(1, Box.width() - kMargins);
    const double scale = std::max((Section.MaxSectionYCoord - Section.MinSectionYCoord) / height,
                                  (Section.MaxSectionXCoord - Section.MinSectionXCoord) / width) /
                         std::max(1, Section.MapScaleFactor);
    if (!(scale > 0)) return;
    Section.MapScreenScale = scale;
    Section.CalcMapObjectsCoords(scale, Section.MaxSectionYCoord, Section.MinSectionYCoord,
                                 Section.MinSectionXCoord);
}

TSectionXY SectionMapToWorld(const TYClass_Section& Section, QPoint MapPoint)
{
    const double scale = Section.MapScreenScale;
    const double x = MapPoint.x() * scale + Section.MinSectionXCoord;
    const double y = Section.SectionParams()->SouthernHemisphere()
                         ? MapPoint.y() * scale + Section.MinSectionYCoord
                         : Section.MaxSectionYCoord - MapPoint.y() * scale;
    return {x, y};
}
