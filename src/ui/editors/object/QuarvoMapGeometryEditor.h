// The maps' geometry editor behind the object editor's map preview: the
// editor with its own viewer (the OpenStreetMap tiles in Web Mercator, the
// editing layers, the scale bar) and its display options, which are loaded
// from and stored in the user registry and edited in their property dialog.
// InstallQuarvoMapGeometryEditor makes it the preview's editor.
#pragma once

#include "core/TY_Object.h"
#include "ui/editors/object/IQuarvoGeometryEditor.h"

#include <QPointer>

class TGeometryEditor;
class TYClass_GeoEditor_Behavior;

class TQuarvoMapGeometryEditor : public IQuarvoGeometryEditor {
public:
    explicit TQuarvoMapGeometryEditor(QWidget* Parent);
    ~TQuarvoMapGeometryEditor() override;
    TQuarvoMapGeometryEditor(const TQuarvoMapGeometryEditor&) = delete;
    TQuarvoMapGeometryEditor& operator=(const TQuarvoMapGeometryEditor&) = delete;

    TGeometryEditor& Editor() const { return *FEditor; }
    TYClass_GeoEditor_Behavior& Behavior() const { return *FBehavior; }

    QWidget* Widget() override;
    // A geometry drawn only in part (parts, holes) or not at all (a text
    // that does not read) leaves the reason in the status line.
    void Setup(const QString& AWKT, bool AUpdateOnly) override;
    QString GetWKTString() const override;
    void ClearLayer() override;
    void FullExtent() override;
    double GetZoom() const override;
    void SetZoom(double AZoom) override;
    int GetEPSG() const override;
    TGeoEditMode EditMode() const override;
    void SetEditMode(TGeoEditMode AMode) override;
    TGeoViewerMode ViewerMode() const override;
    void SetViewerMode(TGeoViewerMode AMode) override;
    TGeometryMode GeometryMode() const override;
    void SetGeometryMode(TGeometryMode AMode) override;
    void SetSupportedGeometries(TSupportedGeometries AGeometries) override;
    void SetScaleUnit(int AUnit) override;
    void SetControlScaleVisible() override;
    // The drawing differs from what the last Setup drew.
    bool Modified() const override;
    void LoadDisplaySettings(const QString& AKey, const QString& AValue) override;
    void SaveDisplaySettings(const QString& AKey, const QString& AValue) override;
    void ApplyDisplaySettings() override;
    void EditDisplaySettings(QPoint AAt, QObject* AMessageHandler) override;

private:
    QPointer<QWidget> FHost;
    TGeometryEditor* FEditor;  // a child of FHost, freed first
    QuarvoPtr<TYClass_GeoEditor_Behavior> FBehavior;
    QString FSetupWKT;
};

// Installs the maker of TQuarvoMapGeometryEditor (start-up).
void InstallQuarvoMapGeometryEditor();
