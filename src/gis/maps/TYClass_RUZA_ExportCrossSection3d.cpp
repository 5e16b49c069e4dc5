/*
 * Turns the closed outlines of cross-section documents into polygons of a map layer, either flat
 * in a chosen pair of axes or in 3D. A line layer supplies the sections: each line's ADC_ID value
 * leads through the document source to a prepared graphic, whose section converts drawing points
 * to world coordinates, and the option object maps these to output coordinates.
 * MapPreview_InitByLayer has to remember the line layer before Execute can run. Execute rebuilds
 * the polygon layer in the preview, and CanSaveData and SaveData later find it there by its name,
 * so the preview holds the result between running and saving.
 */
#include "gis/maps/TYClass_RUZA_ExportCrossSection3d.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisLayerStyle.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/logs/section/TYClass_Section.h"

#include <QFileInfo>

#include <ogrsf_frmts.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_ExportOption2D3D)
QUARVO_ITEMS_IMPL(TYClass_RUZA_ExportOption2D3D)
QUARVO_CLASS_IMPL(TYClass_RUZA_ExportCrossSection3d)
QUARVO_ITEMS_IMPL(TYClass_RUZA_ExportCrossSection3d)

void TYClass_RUZA_ExportOption2D3D::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go only to items reported as created by InitItems, so values that exist already are
    // not overwritten.
    if (created.Created(1)) SetDimension(ed_2D);
    if (created.Created(2)) SetSourceX(useX);
    if (created.Created(3)) SetSourceY(useZ);
    if (created.Created(4)) SetFactorX(1);
    if (created.Created(5)) SetFactorY(-1);
}

QString TYClass_RUZA_ExportOption2D3D::GetUserClassName() const
{
    // The message has a German text only, which the message table lacks.
    const QString text = GetResString(11099);
    return text.isEmpty() ? QStringLiteral("2D/3D-Einstellungen") : text;
}

std::array<double, 3> TYClass_RUZA_ExportOption2D3D::MapVertex(double X, double Y, double Z) const
{
    // In 3D the factors and source axes are ignored and only Z changes sign: (10, 20, 5) becomes
    // (10, 20, -5).
    if (Dimension() == ed_3D) return {X, Y, -Z};
    const double world[3] = {X, Y, Z};
    // The enum value serves as an index into X, Y, Z, and the cap at 2 makes larger values read Z
    // instead of running past the array. With index 2 and factor -1, a Z of 5 gives -5.
    const auto pick = [&](TValueToUse Use) { return world[std::min<int>(Use, 2)]; };
    return {FactorX() * pick(SourceX()), FactorY() * pick(SourceY()), 0.0};
}

void TYClass_RUZA_ExportCrossSection3d::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetExportOption(teo_ExportSelected);
    if (created.Created(2)) SetSplitMode(psm_Difference);
    if (created.Created(3)) SetIgnoreRasterPolygons(true);
}

QString TYClass_RUZA_ExportCrossSection3d::GetUserClassName() const
{
    return GetResString(11091);
}

IMapDocumentSource* TYClass_RUZA_ExportCrossSection3d::DocumentSource() const
{
    // A source set directly on the generator wins over that of the parent map. With neither the
    // result is null, and Execute then skips every line.
    if (FDocumentSource) return FDocumentSource;
    const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(FParentMap);
    return map ? map->DocumentSource() : nullptr;
}

TGisVectorLayer* TYClass_RUZA_ExportCrossSection3d::Polygons() const
{
    return dynamic_cast<TGisVectorLayer*>(PreviewLayer(PolygonsName));
}

void TYClass_RUZA_ExportCrossSection3d::MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer)
{
    inherited::MapPreview_InitByLayer(ALayer);
    // Reset ahead of the early return, so that a null layer or an absent preview leaves no pointer
    // to an earlier layer behind.
    FPolygonCount = 0;
    FSectionLines = nullptr;
    if (!ALayer || !PreviewGIS()) return;
    FSectionLines = ALayer->AsVectorLayer();
    // The map's own layer keeps its name; the suggestion uses the display
    // name remembered here.
    FSectionLinesName = ALayer->DisplayName();
}

void TYClass_RUZA_ExportCrossSection3d::MapPreview_UpdateSources()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview) return;
    if (const std::optional<QRectF> extent =
            FSectionLines ? GeneratorExtentIn(FSectionLines, preview->Viewport().EPSG()) : std::nullopt) {
        const QPointF centre = extent->center();
        // Dividing by 0.95 leaves a margin around the lines: a width of 950 becomes 1000, which is
        // 25 free on either side.
        const double w = extent->width() / 0.95, h = extent->height() / 0.95;
        PreviewSetExtent(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
    }
    preview->InvalidateMap();
    FireUpdateUIControls();
}

void TYClass_RUZA_ExportCrossSection3d::CanExecuteHint(QString& AText)
{
    AText.clear();
    // Only the selection mode can produce a text here; when all lines are exported, a missing line
    // layer is caught by Execute itself.
    if (ExportOption() == teo_ExportSelected && (!FSectionLines || FSectionLines->SelectedUIDs().empty()))
        AText = GetResString(11092);
}

void TYClass_RUZA_ExportCrossSection3d::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    // BeginRun comes last because every run it opens must be closed by EndRun in finish; the
    // checks before it can return without that.
    if (!preview || !FSectionLines || !CanExecute() || !BeginRun()) return;
    const TYClass_RUZA_ExportOption2D3D* options = ExportOption2D3D();
    const bool threeD = options->Dimension() == ed_3D;
    PreviewRemoveLayer(PolygonsName);
    FPolygonCount = 0;
    FLineCount = 0;
    auto made = std::make_unique<TGisVectorLayer>(PolygonsName);
    // The EPSG code takes precedence, and the coordinate system object is used only when the code
    // is 0.
    if (FSectionLines->EPSG() != 0)
        made->SetEPSG(FSectionLines->EPSG());
    else if (FSectionLines->Crs())
        made->SetCrs(FSectionLines->Crs());
    const int layerField = made->AddField(QStringLiteral("Layer"), OFTString, 255);
    const int elementField = made->AddField(QStringLiteral("Element"), OFTString, 255);
    const TGisLayerStyle style = TGisLayerStyle::Parse(QStringLiteral("Area.Color=211:211:211:160"));
    // The preview takes over the layer here; the raw pointer is used to fill it during the run.
    auto* polygons = static_cast<TGisVectorLayer*>(PreviewAddLayer(std::move(made), &style));

    IMapDocumentSource* documents = DocumentSource();
    const std::vector<qint64> lines =
        ExportOption() == teo_ExportSelected ? FSectionLines->SelectedUIDs() : FSectionLines->UIDs();
    const int idField = FSectionLines->FindField(QStringLiteral("ADC_ID"));
    // Shared by the normal end and the exception path, so the run is closed and completion
    // reported in both. Overlaps are removed only from flat results.
    const auto finish = [&] {
        if (!threeD && SplitMode() == psm_Difference) TGisHelper::RemoveOverlappings(*polygons);
        if (const std::optional<QRectF> extent = polygons->Extent()) {
            const QPointF centre = extent->center();
            const double w = extent->width() / 0.95, h = extent->height() / 0.95;
            PreviewSetExtent(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
        }
        preview->InvalidateMap();
        EndRun();
        FireDone();
    };
    try {
        for (qint64 uid : lines) {
            const OGRFeature* line = FSectionLines->Feature(uid);
            // Lines without a usable document number are passed over without an error; if the
            // field is absent, this holds for all lines and the layer stays empty.
            if (!line || idField < 0 || !line->IsFieldSetAndNotNull(idField) || !documents) continue;
            const std::optional<TMapDocumentInfo> item =
                documents->ReadDocumentItem(line->GetFieldAsInteger(idField));
            if (!item) continue;
            // The prepared graphic is released at the end of each document.
            QuarvoPtr<TY_Quarvo> prepared = documents->PrepareGraphic(*item);
            auto* graphic = QuarvoCast<TYClass_Graphic>(prepared.get());
            auto* section = graphic ? QuarvoCast<TYClass_Section>(graphic->MasterCross()) : nullptr;
            if (!section) continue;
            section->CalcSectionPointsDistance();
            const TY_Quarvo* objects = graphic->GraphicObjects();
            for (int i = 0; i < objects->Count(); ++i) {
                auto* poly = QuarvoCast<TYClass_DrawPolyLine>(objects->AtQuarvo(i));
                if (!poly) continue;
                if (IgnoreRasterPolygons()) {
                    // Outlines with a brush sign are left out before either counter is touched.
                    const TYClass_GraphicSign* sign = poly->SignOutLine()->Sign();
                    if (sign && sign->SignDefs()->SignType() == FTYL_Brush) continue;
                }
                if (!poly->IsClosed()) {
                    ++FLineCount;
                    continue;
                }
                // Counts closed outlines before their corners are converted, so it can exceed the
                // number of features in the layer.
                ++FPolygonCount;
                std::vector<std::array<double, 3>> vertices;
                const TYClass_PolyPoints* points = poly->PolyPoints();
                for (int v = 0; v < points->Count(); ++v) {
                    const TYClass_PolyPoint* p = points->PointAt(v);
                    double x = 0, y = 0, z = 0;
                    // A point that cannot be converted is dropped and its neighbours are joined
                    // directly.
                    if (section->CalcWorldVertex(p->X(), p->Y(), x, y, z))
                        vertices.push_back(options->MapVertex(x, y, z));
                }
                // A repeated closing point is removed so that the check below counts real corners:
                // A, B, C, A leaves three, while A, B, A leaves two and is rejected.
                if (vertices.size() > 1 && vertices.back() == vertices.front()) vertices.pop_back();
                // A ring needs three corners; fewer leave an empty shape,
                // which is not kept.
                if (vertices.size() < 3) continue;
                auto ring = std::make_unique<OGRLinearRing>();
                // The two-argument call keeps the ring two-dimensional; passing a zero height
                // would make it a 3D geometry.
                for (const auto& v : vertices)
                    if (threeD)
                        ring->addPoint(v[0], v[1], v[2]);
                    else
                        ring->addPoint(v[0], v[1]);
                // Adds the starting point again at the end, since a repeated one was removed
                // above.
                ring->closeRings();
                auto polygon = std::make_unique<OGRPolygon>();
                polygon->addRingDirectly(ring.release());
                std::unique_ptr<OGRFeature> feature = polygons->NewFeature();
                // Ownership moves from ring to polygon to feature, which is why each pointer is
                // released on being handed over.
                feature->SetGeometryDirectly(polygon.release());
                qint32 layerNumber = 0;
                QString layerName;
                poly->GetLayerName(layerNumber, layerName);
                feature->SetField(layerField, layerName.toUtf8().constData());
                feature->SetField(elementField, poly->ElementName().toUtf8().constData());
                polygons->AddFeature(std::move(feature));
            }
        }
    } catch (...) {
        // Polygons finished before the failure stay in the preview, and completion is reported
        // before the caller receives the exception.
        finish();
        throw;
    }
    finish();
}

bool TYClass_RUZA_ExportCrossSection3d::CanSaveData()
{
    const TGisVectorLayer* polygons = Polygons();
    return polygons && polygons->FeatureCount() > 0;
}

void TYClass_RUZA_ExportCrossSection3d::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(11100) + QStringLiteral("...");
}

void TYClass_RUZA_ExportCrossSection3d::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    // Only the last extension is cut off: "lines.v2.shp" suggests "lines.v2_polygons".
    AList.push_back(std::make_unique<TFileSuggestion>(
        QFileInfo(FSectionLinesName).completeBaseName() + QStringLiteral("_polygons"), GetResString(5756)));
}

void TYClass_RUZA_ExportCrossSection3d::SaveData(int AResultIndex, const QString& AFileName)
{
    // There is a single result, so the index selects nothing.
    Q_UNUSED(AResultIndex);
    ExportPreviewLayer(AFileName, PolygonsName);
}
