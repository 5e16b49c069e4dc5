/*
 * Turns the content of a publication node into a map layer and writes that layer to a GIS file.
 * InitMethod derives the mode from the node, CreateLayer builds a map and the layer in it, and
 * Execute writes whatever ResultLayer then points to. The map owns the layer and ResultLayer
 * merely borrows it, so the pointer is cleared before the map is replaced or released.
 */
#include "gis/maps/TYClass_PublicationMethodExportSHP.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TQuarvoMapDocumentSource.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

QUARVO_CLASS_IMPL(TYClass_PublicationMethodExportSHP)

void TYClass_PublicationMethodExportSHP::InitRuntime()
{
    inherited::InitRuntime();
    FProduceMode = prod_Undefined;
    ADCIDs.clear();
    ResultLayer = nullptr;
    ExportOK = false;
}

void TYClass_PublicationMethodExportSHP::DoneRuntime()
{
    // The layer belongs to the map; the map leaves its viewer as it goes.
    ResultLayer = nullptr;
    FQuarvoMap.reset();
    // The map was given this object as a raw pointer in CreateLayer, so it has to outlive the map.
    DocumentSource.reset();
    ADCIDs.clear();
    inherited::DoneRuntime();
}

QString TYClass_PublicationMethodExportSHP::GetUserClassName() const
{
    return GetResString(5754);
}

void TYClass_PublicationMethodExportSHP::InitMethod()
{
    inherited::InitMethod();
    // Without a node, or with a node class not listed below, the mode stays as it was.
    if (!YOMClass) return;
    switch (YOMClass->PublicationNodeClassID()) {
    case QuarvoPublicationNode_ObjectQuery:
    case QuarvoPublicationNode_MesQuery: SetProduceMode(prod_Points); break;
    case QuarvoPublicationNode_Documents:
    case QuarvoPublicationNode_DocumentElement: SetProduceMode(prod_Lines); break;
    default: break;
    }
}

void TYClass_PublicationMethodExportSHP::SetProduceMode(TProduceMode Value)
{
    // Choosing lines rebuilds ADCIDs from the node, so IDs set by hand have to follow this call.
    // Other modes leave the list alone; the points branch does not read it.
    FProduceMode = Value;
    if (Value != prod_Lines) return;
    ADCIDs.clear();
    if (YOMClass)
        for (qint32 id : YOMClass->PublicationGraphicDocumentIDs())
            ADCIDs << QString::number(id);
}

void TYClass_PublicationMethodExportSHP::CreateLayer(IGisMapViewer* GISView)
{
    ResultLayer = nullptr;
    FQuarvoMap = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    // Points: a new map's system, into which the records' own systems are
    // transformed and which the file takes. Lines keep the system of their
    // sections (the layer takes the first one's and refuses others).
    if (FProduceMode == prod_Points) FQuarvoMap->MapsManager_PrepareDefaultsNonVisual(false);
    // The viewer gets its map before the mode is checked, so an undefined mode ends with a bound
    // map and no ResultLayer.
    FQuarvoMap->RenderMap(GISView, nullptr, UseCompleteLoading);
    if (FProduceMode == prod_Undefined || !YOMClass) return;
    // A database set on the method takes precedence over the node's.
    TYClass_Database* db = Database ? Database : YOMClass->PublicationDatabase();
    FQuarvoMap->SetCurrentDB(db);
    // A layer that fails to load is reported and taken out of the map
    // again: its errors become this call's, and no pointer to it is kept.
    QStringList failed;
    FQuarvoMap->OnLayerFailed = [&failed](const QStringList& Errors) { failed << Errors; };
    TYClass_RUZA_LayerElementar* layer = nullptr;
    if (FProduceMode == prod_Points) {
        if (TYClass_YQQuery* query = YOMClass->PublicationQuery())
            layer = FQuarvoMap->PrepareQuarvoQueryLayerFromYOMNode(query, query->TemplateObjID,
                                                                   YOMClass->PublicationCaption());
    } else {
        // A document source set beforehand is kept; the database's own is created when there is
        // none.
        if (!DocumentSource && db) DocumentSource = std::make_unique<TQuarvoMapDocumentSource>(*db);
        FQuarvoMap->SetDocumentSource(DocumentSource.get());
        std::vector<TMapDocumentInfo> graphics;
        for (const QString& text : ADCIDs) {
            bool ok = false;
            const qint32 id = text.toInt(&ok);
            // Entries that are no number, cannot be read or are not of type YGF are skipped: of
            // "12" and "abc" only 12 is looked up. The error below is raised when nothing remains.
            if (!ok || !DocumentSource) continue;
            if (std::optional<TMapDocumentInfo> doc = DocumentSource->ReadDocumentItem(id);
                doc && doc->ADC_TYPE.compare(QLatin1String("YGF"), Qt::CaseInsensitive) == 0)
                graphics.push_back(*doc);
        }
        if (graphics.empty()) throw EQuarvoError::CreateRes(8559);
        layer = FQuarvoMap->PrepareCrossSectionFromMultiDoc(graphics);
    }
    FQuarvoMap->OnLayerFailed = nullptr;
    TYClass_RUZA_Layers* layers = FQuarvoMap->RUZA_Layers();
    bool kept = false;
    // Compares addresses without dereferencing layer, since a layer that failed may already have
    // left the map. A null layer skips the loop.
    for (int i = 0; layer && layers && i < layers->Count(); ++i)
        kept = kept || layers->Layer(i) == layer;
    if (kept) ResultLayer = layer;
    // Thrown after ResultLayer is set, so a layer that stayed in the map remains available despite
    // the reported errors.
    if (!failed.isEmpty()) throw EQuarvoError::CreateList(failed);
}

void TYClass_PublicationMethodExportSHP::ReleaseLayer()
{
    // DocumentSource is kept, so a later CreateLayer can use it again.
    ResultLayer = nullptr;
    FQuarvoMap.reset();
}

int TYClass_PublicationMethodExportSHP::FilterIDOfFile(const QString& FileName)
{
    // The suffix is the text after the last dot, so "wells.v2.KML" gives "kml". A name without a
    // dot gives an empty suffix and falls through to the shapefile.
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == QLatin1String("json") || suffix == QLatin1String("geojson")) return 1156;
    if (suffix == QLatin1String("kml")) return 1105;
    if (suffix == QLatin1String("gml")) return 1153;
    if (suffix == QLatin1String("mif")) return 1154;
    return 1152;
}

void TYClass_PublicationMethodExportSHP::Execute()
{
    ExportOK = false;
    TGisLayer* source = ResultLayer ? ResultLayer->TatukLayer() : nullptr;
    // Without a layer the method returns quietly, with ExportOK false.
    if (!source) return;
    if (auto* vector = dynamic_cast<TGisVectorLayer*>(source))
        TEGISFormatConverter::StripLayerFieldTablePrefixes(*vector);
    QString file = TargetFileName;
    int filter = 1152;
    if (InAutomationMode()) {
        QHash<QString, QString> params;
        for (const QString& line :
             GetAutomationParams().split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
            // The first equals sign splits the line, so "FileName=a=b.kml" yields the name
            // "a=b.kml". Lines without a key are dropped, and of repeated keys the last one wins.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0) params.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        file = params.value(QStringLiteral("FileName"));
        // Without a name the dialog offers GeoJSON.
        filter = file.isEmpty() ? 1156 : FilterIDOfFile(file);
    } else if (!file.isEmpty()) {
        filter = FilterIDOfFile(file);
    }
    // The layer's own system; the kit adds the extension a name lacks and
    // deletes the side file ".fld".
    ExportOK = ExportLayerToFile(*source, filter, file, 0) == 1;
    // The name is stored after a successful export; any other result leaves the earlier one in
    // place.
    if (ExportOK) TargetFileName = file;
}
