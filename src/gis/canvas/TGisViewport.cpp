/*
 * Holds the state of a map view and derives the rest from it on demand. The world-to-device
 * transform is built anew at each call from centre, resolution, size and rotation; both point
 * conversions, the rotated extent and the zoom rely on it, so there is no stored matrix to keep in
 * step. The scale follows from the resolution, the PPI and the metres of a map unit, for which the
 * coordinate system registry is asked. The methods here that change the view check their arguments
 * first and leave the state alone when they refuse them.
 */
#include "gis/canvas/TGisViewport.h"

#include "gis/kernel/TGisCrs.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace {

// The semi-major axis of WGS 84: the metres of a degree of longitude at the
// equator follow from it.
constexpr double kEarthRadius = 6378137.0;
constexpr double kMetresPerInch = 0.0254;

bool Finite(QPointF Point)
{
    return std::isfinite(Point.x()) && std::isfinite(Point.y());
}

}  // namespace

// FSize is set in the initialiser list because SetExtent divides by it. If the extent is refused,
// FResolution stays 0 and the view starts out invalid.
TGisViewport::TGisViewport(QSize Size, const QRectF& Extent, int EPSG, double PPI) : FSize(Size), FEPSG(EPSG)
{
    SetPPI(PPI);
    SetExtent(Extent);
}

bool TGisViewport::IsValid() const
{
    // FPPI needs no test here: SetPPI lets only finite positive values in.
    return FSize.width() > 0 && FSize.height() > 0 && std::isfinite(FResolution) && FResolution > 0.0 &&
           Finite(FCenter) && std::isfinite(FRotation) && Finite(FRotationPoint);
}

void TGisViewport::SetPPI(double Value)
{
    if (std::isfinite(Value) && Value > 0.0) FPPI = Value;
}

bool TGisViewport::SetExtent(const QRectF& Extent)
{
    const QRectF extent = Extent.normalized();
    // The negated comparisons also turn away NaN, for which a plain <= 0 would be false.
    if (!Finite(extent.topLeft()) || !Finite(extent.bottomRight()) || !(extent.width() > 0.0) ||
        !(extent.height() > 0.0) || FSize.width() <= 0 || FSize.height() <= 0)
        return false;
    FCenter = extent.center();
    // An extent of 1000 x 900 on 500 x 300 pixels needs 2 and 3 units per pixel; 3 wins, and 1500
    // x 900 units are visible.
    FResolution = std::max(extent.width() / FSize.width(), extent.height() / FSize.height());
    return true;
}

QRectF TGisViewport::VisibleExtent() const
{
    if (!IsValid()) return {};
    if (FRotation == 0.0) {
        const double w = FSize.width() * FResolution;
        const double h = FSize.height() * FResolution;
        return {FCenter.x() - w / 2, FCenter.y() - h / 2, w, h};
    }
    // The device rectangle is mapped as a polygon with all its corners and then bounded; under a
    // rotation two opposite corners would not be enough.
    const QTransform inverse = WorldToDevice().inverted();
    return inverse.map(QRectF(QPointF(0, 0), QSizeF(FSize))).boundingRect();
}

void TGisViewport::SetRotation(double Degrees, QPointF MapPoint)
{
    if (!std::isfinite(Degrees) || !Finite(MapPoint)) return;
    FRotation = Degrees;
    FRotationPoint = MapPoint;
}

QTransform TGisViewport::WorldToDevice() const
{
    if (!IsValid()) return {};
    // The map turned about the rotation point, then the centre moved to the
    // device's middle with y flipped.
    QTransform transform;
    // QTransform applies the last call to a point first, so read these upwards. With 400 x 300
    // pixels, centre (1000, 500), resolution 2 and no rotation, (1100, 560) becomes (100, 60),
    // then (50, -30), then (250, 120).
    transform.translate(FSize.width() / 2.0, FSize.height() / 2.0);
    transform.scale(1.0 / FResolution, -1.0 / FResolution);
    transform.translate(-FCenter.x(), -FCenter.y());
    if (FRotation != 0.0) {
        transform.translate(FRotationPoint.x(), FRotationPoint.y());
        transform.rotate(FRotation);
        transform.translate(-FRotationPoint.x(), -FRotationPoint.y());
    }
    return transform;
}

QPointF TGisViewport::ToScreen(QPointF MapPoint) const
{
    if (!IsValid() || !Finite(MapPoint)) return {qQNaN(), qQNaN()};
    return WorldToDevice().map(MapPoint);
}

QPointF TGisViewport::ToMap(QPointF ScreenPoint) const
{
    if (!IsValid() || !Finite(ScreenPoint)) return {qQNaN(), qQNaN()};
    return WorldToDevice().inverted().map(ScreenPoint);
}

bool TGisViewport::ZoomAt(QPointF ScreenPoint, double Factor)
{
    if (!IsValid() || !std::isfinite(Factor) || Factor <= 0.0 || !Finite(ScreenPoint)) return false;
    // Must be read before the resolution changes, while the screen point still maps to the old
    // position.
    const QPointF fixed = ToMap(ScreenPoint);
    const double resolution = FResolution / Factor;
    // A finite factor can still overflow the quotient or bring it down to 0; this refuses it
    // before anything is stored.
    if (!(resolution > 0.0) || !std::isfinite(resolution)) return false;
    FResolution = resolution;
    // The transform is affine: one correction of the centre by the screen
    // offset the fixed point now has puts it back exactly.
    const QPointF moved = ToScreen(fixed);
    Pan(ScreenPoint.x() - moved.x(), ScreenPoint.y() - moved.y());
    return true;
}

// At resolution 2 a pan by (100, 40) takes 200 units off the centre's x and adds 80 to its y,
// since device y runs against map y.
void TGisViewport::Pan(double Dx, double Dy)
{
    if (!IsValid() || !std::isfinite(Dx) || !std::isfinite(Dy)) return;
    // The centre is taken off after the rotation: a shift of it moves the
    // map along the device's axes.
    FCenter -= QPointF(Dx * FResolution, -Dy * FResolution);
}

double TGisViewport::MetresPerUnit() const
{
    if (FEPSG <= 0) return 0.0;
    const TGisSrs srs = TGisCrsRegistry::Instance().ByEPSG(FEPSG);
    if (!srs) return 0.0;
    if (srs->IsGeographic()) {
        const double latitude = FCenter.y() * std::numbers::pi / 180.0;
        // At the poles a degree of longitude has no length, so the unit counts as unknown. At
        // latitude 60 the cosine halves the equator's 111319 m to about 55660 m.
        if (!std::isfinite(latitude) || std::abs(FCenter.y()) >= 90.0) return 0.0;
        return kEarthRadius * std::numbers::pi / 180.0 * std::cos(latitude);
    }
    const double metres = srs->GetLinearUnits();
    return std::isfinite(metres) && metres > 0.0 ? metres : 0.0;
}

double TGisViewport::Scale() const
{
    if (!IsValid()) return 0.0;
    const double metresPerUnit = MetresPerUnit();
    if (metresPerUnit <= 0.0) return 0.0;
    const double groundPerPixel = FResolution * metresPerUnit;
    // At 254 PPI a pixel is 0.0001 m wide, so 0.5 ground metres per pixel make a scale of 5000.
    const double devicePerPixel = kMetresPerInch / FPPI;
    return groundPerPixel / devicePerPixel;
}

bool TGisViewport::SetScale(double Scale)
{
    if (!std::isfinite(Scale) || Scale <= 0.0) return false;
    const double metresPerUnit = MetresPerUnit();
    if (metresPerUnit <= 0.0) return false;
    // Scale() solved for the resolution. In a geographic system it holds for the present centre
    // latitude; a later move north or south changes the scale.
    FResolution = Scale * kMetresPerInch / FPPI / metresPerUnit;
    return true;
}

QString TGisViewport::ScaleText() const
{
    const double scale = Scale();
    if (scale <= 0.0) return {};
    return QStringLiteral("1:%1").arg(std::llround(scale));
}

double TGisViewport::GetCurrentScale(const QString& Text)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*1\s*:\s*([0-9][0-9 .]*)\s*$)"));
    const QRegularExpressionMatch match = form.match(Text);
    if (!match.hasMatch()) return -1;
    QString digits = match.captured(1);
    // Dots only group digits and are never a decimal point, so "25.000" is read as 25000.
    digits.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && value > 0.0 ? value : -1;
}
