// The base of the map layers whose kit layer is a vector layer
// (TYClass_RUZA_LayerElementarVector): selection by mouse, rectangle,
// condition, UID and inversion with the list of selected object IDs, field
// and value lists, the scope (filter) and select conditions, the shape kinds
// present, the colour-normalised style text and the web map's JSON export.
//
// Conditions, the user's as the program's, are the kernel's attribute
// conditions (TGisCondition) over the layer's features and never reach the
// SQL of a database. A scope condition that does not compile puts its
// message on the error stack and hides every feature: the layer then shows
// nothing rather than everything.
#pragma once

#include "gis/maps/TYClass_RUZA_LayerElementar.h"

#include <QPointF>
#include <QStringList>

class OGRFeature;
class TGisGeometry;

class TYClass_RUZA_LayerElementarVector : public TYClass_RUZA_LayerElementar {
    QUARVO_CLASS(TYClass_RUZA_LayerElementarVector, TYClass_RUZA_LayerElementar)
    void InitRuntime() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // ---- Operations of the layer kinds ----
    // Keeps a kind's own ID list in step with a shape's selection; nothing
    // in the base.
    virtual void UpdateSelectedObjectID(qint64 UID) { Q_UNUSED(UID); }
    // The field holding the objects' IDs; empty in the base.
    virtual QString GetObjIDFieldname() const { return QString(); }
    // Writes the layer's features as a GeoJSON file (in the layer's system).
    virtual void WEBMAP_LayerToJSON(const QString& ATempFileName);
    // WEBMAP_LayerToJSON, then the file's text (empty when none was written).
    QString WEBMAP_ExportToJSON(const QString& ATempFileName);

    TGisVectorLayer* TatukVectorLayer() const { return AsVectorLayer(); }

    // ---- Selection ----
    void OnDoSelect();
    void OnDoSelectRect();
    // Sets the shape's selection and lists its object ID when selected.
    void SelectShape(qint64 UID, bool AFlag);
    void SelectShapeByID(qint64 UID, bool AFlag) { SelectShape(UID, AFlag); }
    void DeselectAll();
    void DeselectIfNessesary();
    void InvertSelection();
    // The object IDs of the selected shapes, sorted.
    const QStringList& SelectedObjectIDs() const { return FSelectedObjectIDs; }
    QStringList& SelectedObjectIDs() { return FSelectedObjectIDs; }
    QString SelectCondition() const { return FSelectCondition; }
    // Selects exactly the shapes the condition holds for; false with the
    // condition's message in AError when it does not compile (the selection
    // is then empty).
    bool SetSelectCondition(const QString& Value, QString* AError = nullptr);
    void ZoomToShape(qint64 UID);

    // ---- Fields and values ----
    void GetFieldNames(TRUZAFieldList& AList, TConnectedObject AAppendObject) const;
    void GetNumericFieldNames(TRUZAFieldList& AList, TConnectedObject AAppendObject) const;
    // The cached names, filled once.
    const QStringList& FieldNames() const;
    const OGRFieldDefn* GetFieldInfo(const QString& AFieldName) const;
    bool HasField(const QString& AFieldName) const { return GetFieldInfo(AFieldName) != nullptr; }
    // The field's non-empty values of the shapes the condition holds for
    // (all without one), in layer order; AMaxToFetch -1 for no limit. False
    // with the message in AError when the condition does not compile.
    bool GetFieldValues(const QString& AFieldName, const QString& ACondition, TRUZAValueList& AValueList,
                        bool noDuplicates, qint32 AMaxToFetch, bool withObjects,
                        QString* AError = nullptr) const;
    void GetFieldValues(const QString& AFieldName, TRUZAValueList& AValueList, bool withObjects) const
    {
        GetFieldValues(AFieldName, QString(), AValueList, false, -1, withObjects);
    }
    QString GetFieldValuesAtPoint(QPointF AGisPoint, const QString& AFieldName) const;
    // The field's values in every shape not disjoint from the geometry,
    // joined with ";" in layer order.
    QString GetFieldValuesByMatchingShape(const TGisGeometry& AShape, const QString& AFieldName) const;
    // The value of the field of a feature as text.
    static QString FieldText(const OGRFeature& Feature, int Field);

    // ---- Conditions and kinds ----
    QString ScopeCondition() const;
    // Hides the features the condition does not hold for; a condition that
    // does not compile goes on the error stack and hides them all (false).
    bool SetScopeCondition(const QString& Value);
    bool HasScopeCondition() const { return !ScopeCondition().isEmpty(); }
    bool HasPoints() const;
    bool HasLines() const;
    bool HasPolygons() const;

    // The configuration text with every colour value as "$RRGGBB".
    QString StyleLayerConfigString() const;
    static QString NormalizeStyleColors(const QString& Text);

    bool UseForSearch() const { return FUseForSearch; }
    void SetUseForSearch(bool Value) { FUseForSearch = Value; }
    // Parameter values handed in from outside (query layers); not owned.
    const QStringList* ExternalQueryParams() const { return FExternalQueryParams; }
    void SetExternalQueryParams(const QStringList* Value) { FExternalQueryParams = Value; }

protected:
    // The shapes outside the scope are hidden: every walk skips them.
    bool InScope(qint64 UID) const;
    // The shape within the tolerance of the point nearest to it, of those in
    // the scope; 0 for none.
    qint64 LocateInScope(QPointF Point, double Tolerance) const;
    void ListObjectID(qint64 UID);
    // Between them the IDs are not listed shape by shape: the end lists the
    // IDs of every selected shape, sorted once.
    void BeginIDBatch();
    void EndIDBatch();
    bool ApplyScope();

private:
    QStringList FSelectedObjectIDs;
    mutable QStringList FFieldNames;
    bool FUseForSearch = true;
    QString FSelectCondition;
    const QStringList* FExternalQueryParams = nullptr;
    int FIDBatch = 0;
};
