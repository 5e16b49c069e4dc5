// The export of a map layer to a GIS file: the locations of an object or
// measuring-point query as points, or the section lines of the cross-section
// graphics of a document folder as lines. The layer is built first (the
// property frame shows it) and written through the GIS kit by the file
// name's type: a shapefile, or in automation GeoJSON, KML, GML or MIF.
#pragma once

#include "model/publications/TYClass_PublicationMethod.h"

#include <QList>
#include <QStringList>

#include <memory>

class IGisMapViewer;
class IMapDocumentSource;
class TYClass_RUZA_LayerElementar;
class TYClass_RUZA_Map;

enum TProduceMode : quint8 { prod_Undefined = 0, prod_Points = 1, prod_Lines = 2 };

class TYClass_PublicationMethodExportSHP : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodExportSHP, TYClass_PublicationMethod)
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 MethodVUID() const override { return 64; }
    bool CloseMethodAfterExecute() const override { return true; }
    // The mode of the node the method list set it up for: points on an
    // object or measuring-point query, lines on documents and a document
    // folder.
    void InitMethod() override;

    TProduceMode ProduceMode() const { return FProduceMode; }
    // For prod_Lines also the node's graphic documents into ADCIDs.
    void SetProduceMode(TProduceMode Value);
    // Builds ResultLayer in a new map bound to the viewer (none may be
    // given: the layer is built without being shown). 8559 when the
    // documents hold no cross-section graphic.
    void CreateLayer(IGisMapViewer* GISView);
    // The map and its layer go; before the viewer they are shown in goes.
    void ReleaseLayer();
    // Writes ResultLayer: the attribute names without their table prefix,
    // the file asked (the save dialog "ExportMapLayer") unless automation's
    // "FileName" gives it, its type by its extension; ExportOK tells
    // whether it was written.
    void Execute() override;

    // The file type (a filter ID of the GIS kit) of a file name: ".json"
    // and ".geojson" GeoJSON, ".kml", ".gml", ".mif" theirs, any other a
    // shapefile.
    static int FilterIDOfFile(const QString& FileName);

    // Run time.
    QStringList ADCIDs;
    TYClass_RUZA_LayerElementar* ResultLayer = nullptr;  // owned by the map
    bool ExportOK = false;
    TYClass_RUZA_Map* QuarvoMap() const { return FQuarvoMap.get(); }
    // The archive the line export reads its graphics from; by default the
    // node's database's.
    std::unique_ptr<IMapDocumentSource> DocumentSource;
    // The file the interactive run writes; empty asks the save dialog.
    QString TargetFileName;

private:
    TProduceMode FProduceMode = prod_Undefined;
    QuarvoPtr<TYClass_RUZA_Map> FQuarvoMap;
};
