/*
 * Adds the systems defined in projection files to the coordinate services built on PROJ. Names and
 * lookups ask the base class first and turn to the registry's user systems when it has no answer.
 * Conversions go to the base class unless one of the codes is known only from a projection file;
 * then TEGISFormatConverter does the work.
 */
#include "gis/kernel/TGisKernelServices.h"

#include "core/EQuarvoError.h"
#include "gis/kernel/TEGISFormatConverter.h"

#include <QPointF>

#include <cmath>

namespace {

// Whether only a projection file knows the code.
bool OnlyInProjectionFiles(int Code)
{
    // The list is searched first, so the EPSG lookup runs only for a code that a file defines. A
    // code both know gives false and stays with the base class.
    if (Code <= 0) return false;
    for (const TGisUserCrs& entry : TGisCrsRegistry::Instance().UserSystems())
        if (entry.EPSG == Code) {
            OGRSpatialReference probe;
            return probe.importFromEPSG(Code) != OGRERR_NONE;
        }
    return false;
}

}  // namespace

bool TGisKernelCoordinateServices::FindCoordSystemByEPSG(int AEPSG, TQuarvoCoordSystemExtent& AExtent) const
{
    if (TQuarvoProjCoordinateServices::FindCoordSystemByEPSG(AEPSG, AExtent)) return true;
    return OnlyInProjectionFiles(AEPSG);
}

QString TGisKernelCoordinateServices::GetCoordSystemName(int AEPSG) const
{
    const QString name = TQuarvoProjCoordinateServices::GetCoordSystemName(AEPSG);
    if (!name.isEmpty() || AEPSG <= 0) return name;
    for (const TGisUserCrs& entry : TGisCrsRegistry::Instance().UserSystems())
        if (entry.EPSG == AEPSG) return entry.Name;
    return QString();
}

void TGisKernelCoordinateServices::ConvertCoordinate2D(int AFromEPSG, int AToEPSG, double& AX,
                                                       double& AY) const
{
    // One such code, on either side, is enough to leave the base class out.
    if (!OnlyInProjectionFiles(AFromEPSG) && !OnlyInProjectionFiles(AToEPSG)) {
        // PROJ's own 3785 reaches other datums only by a ballpark conversion
        // (140 m off in Germany): it is converted as 3857, as in the kernel.
        const auto webMercator = [](int C) { return C == 3785 ? 3857 : C; };
        TQuarvoProjCoordinateServices::ConvertCoordinate2D(webMercator(AFromEPSG), webMercator(AToEPSG), AX,
                                                           AY);
        return;
    }
    TEGISFormatConverter converter;
    const std::optional<QPointF> converted = converter.CoordConvert2D(AFromEPSG, AToEPSG, QPointF(AX, AY));
    if (!converted)
        throw EQuarvoError::CreateResFmt(20971, {QString::number(AX, 'g', 15), QString::number(AY, 'g', 15),
                                                 QString::number(AFromEPSG), QString::number(AToEPSG)});
    // Written only after success, so the caller's values are unchanged when the exception is
    // thrown.
    AX = converted->x();
    AY = converted->y();
}

QString TGisKernelCoordinateServices::GetFieldValueFromGISFile(const QString& AFileName,
                                                               const QString& AFieldName, double AX,
                                                               double AY, int AEPSG) const
{
    TEGISFormatConverter converter;
    QString value;
    if (!converter.GetFieldValueFromGISFile(AFileName, AFieldName, value, AEPSG, QPointF(AX, AY)))
        return QString();
    // An empty string may mean a failed lookup or an empty field; the caller cannot tell them
    // apart.
    return value;
}

QString TGisKernelCoordinateServices::GetTK25Sheet(double AX, double AY, int AEPSG) const
{
    // NaN and infinity lie on no sheet, so they are answered before the lookup.
    if (!std::isfinite(AX) || !std::isfinite(AY)) return QString();
    return TK25SheetNumberFromEPSG(AEPSG, QPointF(AX, AY));
}

void InstallQuarvoGisKernelServices()
{
    // Static, because its address is handed out and must outlive this call; calling again installs
    // the same object.
    static TGisKernelCoordinateServices services;
    SetQuarvoEditCoordinateServices(&services);
}
