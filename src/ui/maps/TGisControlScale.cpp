/*
 * Draws a scale bar of a round length over a map and converts between stored unit numbers and unit
 * options. Compute derives the length, its map units and the caption from the bound view's
 * viewport; the Bar methods and paintEvent ask it afresh each time, so no result is kept that
 * could go stale. Changes of view, units or colour therefore only need a repaint. An event filter
 * on the parent keeps the control at its distance from the lower right corner.
 */
#include "ui/maps/TGisControlScale.h"

#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "ui/maps/TGisMapView.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kEarthRadius = 6378137.0;
constexpr double kFeetPerMetre = 1.0 / 0.3048;
constexpr double kFeetPerMile = 5280.0;

// The largest of 1, 2 and 5 times a power of ten not above the value.
double RoundDown(double Value)
{
    // Written as a negation so that NaN is refused too; zero and negative values have no logarithm
    // to work with.
    if (!(Value > 0) || !std::isfinite(Value)) return 0;
    // For 437 the logarithm is about 2.64, so the power is 100; 500 is too much and 200 is
    // returned. For 0.07 the power is 0.01 and the result 0.05.
    const double power = std::pow(10.0, std::floor(std::log10(Value)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= Value) return step * power;
    return power;
}

QString Number(double Value)
{
    return QString::number(Value, 'g', 12);
}

}  // namespace

TScaleUnitOptionEnum ScaleUnitsOfStoredValue(int Value)
{
    switch (Value) {
    case ScaleUnitStoredMetric: return suo_UseMetric;
    case ScaleUnitStoredUSCustomary: return suo_UseImperial;
    default: return suo_UseMapUnitsystem;
    }
}

int StoredValueOfScaleUnits(TScaleUnitOptionEnum Units)
{
    switch (Units) {
    case suo_UseMetric: return ScaleUnitStoredMetric;
    case suo_UseImperial: return ScaleUnitStoredUSCustomary;
    // Zero equals neither stored value, so ScaleUnitsOfStoredValue turns it back into the map's
    // own units.
    default: return 0;
    }
}

TGisControlScale::TGisControlScale(QWidget* Parent) : QWidget(Parent)
{
    // Drags, clicks and wheel turns over the bar go through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TGisControlScale::SetMapView(TGisMapView* View)
{
    // Without this the old view would go on causing repaints, and setting the same view twice
    // would double its connections.
    if (FView) disconnect(FView, nullptr, this, nullptr);
    FView = View;
    if (FView) {
        connect(FView, &TGisMapView::extentChanged, this, qOverload<>(&QWidget::update));
        connect(FView, &TGisMapView::updateFinished, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TGisControlScale::SetUnits(TScaleUnitOptionEnum Value)
{
    FUnits = Value;
    update();
}

void TGisControlScale::SetColor(const QColor& Value)
{
    FColor = Value;
    update();
}

void TGisControlScale::AnchorRightBottom()
{
    QWidget* owner = parentWidget();
    if (!owner) return;
    // right() is left + width - 1, which the + 1 in eventFilter makes up for. With an owner 800
    // wide and the control at 470, 300 wide, the gap is 31; at an owner width of 1000 the control
    // moves to 1000 - 31 - 300 + 1 = 670, again 330 from the edge.
    FRightGap = owner->width() - geometry().right();
    FBottomGap = owner->height() - geometry().bottom();
    if (!FAnchored) owner->installEventFilter(this);
    FAnchored = true;
}

bool TGisControlScale::eventFilter(QObject* Watched, QEvent* Event)
{
    if (FAnchored && Watched == parentWidget() && Event->type() == QEvent::Resize) {
        QWidget* owner = parentWidget();
        move(owner->width() - FRightGap - width() + 1, owner->height() - FBottomGap - height() + 1);
    }
    return QWidget::eventFilter(Watched, Event);
}

void TGisControlScale::Compute(double& Length, double& MapUnits, QString& Text) const
{
    // Cleared first, so that each early return leaves zeros and an empty text, which paintEvent
    // takes as nothing to draw.
    Length = 0;
    MapUnits = 0;
    Text.clear();
    if (!FView || !FView->Viewport().IsValid()) return;
    const TGisViewport& viewport = FView->Viewport();
    // Up to 80 % of the control's width for the bar.
    const double maxMapUnits = viewport.Resolution() * width() * 0.8;
    if (!(maxMapUnits > 0)) return;
    if (FUnits == suo_UseMapUnitsystem) {
        MapUnits = Length = RoundDown(maxMapUnits);
        Text = Number(Length);
        return;
    }
    // Metres on the ground per map unit; Web Mercator stretches by
    // 1 / cos(latitude) at the view's centre.
    double metresPerUnit = viewport.MetresPerUnit();
    // The max keeps a negative code from wrapping to a huge unsigned number.
    if (IsWebMercatorEPSG(quint32(std::max(0, viewport.EPSG())))) {
        // The inverse of the Mercator northing: y = 0 gives latitude 0 and a factor of 1. At 60
        // degrees the cosine is 0.5, so a bar of 200 m spans 400 map units.
        const double latitude = 2 * std::atan(std::exp(viewport.Center().y() / kEarthRadius)) - M_PI / 2;
        metresPerUnit *= std::cos(latitude);
    }
    if (!(metresPerUnit > 0)) return;
    const double maxMetres = maxMapUnits * metresPerUnit;
    if (FUnits == suo_UseImperial) {
        const double feet = maxMetres * kFeetPerMetre;
        // From one mile up the bar counts miles: 7920 ft are 1.5 miles, rounded down to "1 mi".
        // 5000 ft stay feet and give "5000 ft".
        if (feet >= kFeetPerMile) {
            Length = RoundDown(feet / kFeetPerMile);
            Text = Number(Length) + QStringLiteral(" mi");
            MapUnits = Length * kFeetPerMile / kFeetPerMetre / metresPerUnit;
        } else {
            Length = RoundDown(feet);
            Text = Number(Length) + QStringLiteral(" ft");
            MapUnits = Length / kFeetPerMetre / metresPerUnit;
        }
        return;
    }
    // At 10 map units per pixel, a width of 300 and one metre per unit, maxMetres is 2400: 2.4 km
    // round down to "2 km", 2000 map units and 200 pixels in BarPixels.
    if (maxMetres >= 1000) {
        Length = RoundDown(maxMetres / 1000);
        Text = Number(Length) + QStringLiteral(" km");
        MapUnits = Length * 1000 / metresPerUnit;
    } else {
        Length = RoundDown(maxMetres);
        Text = Number(Length) + QStringLiteral(" m");
        MapUnits = Length / metresPerUnit;
    }
}

double TGisControlScale::BarMapUnits() const
{
    double length = 0, units = 0;
    QString text;
    Compute(length, units, text);
    return units;
}

QString TGisControlScale::BarText() const
{
    double length = 0, units = 0;
    QString text;
    Compute(length, units, text);
    return text;
}

int TGisControlScale::BarPixels() const
{
    if (!FView || !FView->Viewport().IsValid() || !(FView->Viewport().Resolution() > 0)) return 0;
    return int(std::lround(BarMapUnits() / FView->Viewport().Resolution()));
}

void TGisControlScale::paintEvent(QPaintEvent*)
{
    double length = 0, units = 0;
    QString text;
    Compute(length, units, text);
    if (text.isEmpty()) return;
    const int bar = BarPixels();
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, height() / 2));
    painter.setFont(font);
    const int right = width() - 1, bottom = height() - 3, left = std::max(0, right - bar);
    // A dark halo keeps the white bar readable over light tiles.
    for (const auto& [colour, penWidth] : {std::pair{QColor(0, 0, 0, 160), 3}, std::pair{FColor, 1}}) {
        painter.setPen(QPen(colour, penWidth));
        painter.drawLine(left, bottom, right, bottom);
        painter.drawLine(left, bottom, left, bottom - 5);
        painter.drawLine(right, bottom, right, bottom - 5);
    }
    // The caption gets the space left of the bar less 4 pixels, right-aligned against it; its dark
    // copy goes first, one pixel down and right, as a shadow.
    const QRect textRect(0, 0, std::max(0, left - 4), height());
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawText(textRect.translated(1, 1), Qt::AlignRight | Qt::AlignVCenter, text);
    painter.setPen(FColor);
    painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, text);
}

TGisControlScale* TCreateControlScale::PrepareControlScale(QWidget* AOwner, TGisMapView* AViewer)
{
    auto* scale = new TGisControlScale(AOwner);
    scale->setObjectName(QStringLiteral("GIS_ControlScale1"));
    const int width = 300, height = 20;
    const int left = AOwner ? AOwner->width() - 330 : 0;
    const int top = AOwner ? AOwner->height() - 50 : 0;
    scale->setGeometry(left, top, width, height);
    scale->SetUnits(suo_UseMetric);
    scale->SetColor(Qt::white);
    scale->SetMapView(AViewer);
    scale->AnchorRightBottom();
    scale->setVisible(true);
    // Puts the control above its siblings, or a map view with the same parent could cover it.
    scale->raise();
    return scale;
}
