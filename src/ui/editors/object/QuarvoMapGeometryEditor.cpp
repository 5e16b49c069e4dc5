/*
 * Wraps a TGeometryEditor in a host widget and passes calls on to it, while the editor's events
 * travel back out through the callbacks its user has set. Two pieces of state are kept beside the
 * editor: the display options, which reach the drawing when they are applied or the geometry mode
 * changes, and the text read back after the last Setup, against which changes are judged. The
 * calls that reach the editor need the host widget to be still alive.
 */
#include "ui/editors/object/QuarvoMapGeometryEditor.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/maps/TGeometryEditor.h"
#include "ui/maps/TGisMapView.h"

#include <QVBoxLayout>
#include <QWidget>

TQuarvoMapGeometryEditor::TQuarvoMapGeometryEditor(QWidget* Parent)
{
    // The display options are stored as class XML: their classes must be
    // known by their IDs.
    EnsureQuarvoTableClass<TYClass_GeoEditor_DisplaySet>();
    EnsureQuarvoTableClass<TYClass_GeoEditor_Line>();
    EnsureQuarvoTableClass<TYClass_GeoEditor_Marker>();
    EnsureQuarvoTableClass<TYClass_GeoEditor_VirtualMarker>();
    EnsureQuarvoTableClass<TYClass_GeoEditor_Behavior>();
    // Two owners can free the host: Parent, as its Qt parent, and this object's destructor. FHost
    // is therefore a QPointer, which turns null when Parent goes first.
    FHost = new QWidget(Parent);
    FHost->setObjectName(QStringLiteral("GeometryEditorMap"));
    auto* layout = new QVBoxLayout(FHost);
    layout->setContentsMargins(0, 0, 0, 0);
    FEditor = new TGeometryEditor(FHost, lnYes);
    FBehavior = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Behavior>();
    // These handlers look up the outer callback at the moment of the event, so it may be set after
    // construction, replaced or left empty.
    FEditor->OnChangeGeometryEvent = [this](const QString&) {
        if (OnGeometryChanged) OnGeometryChanged();
    };
    FEditor->OnChangeMousePositionEvent = [this](const QString& AText) {
        if (OnMousePosition) OnMousePosition(AText);
    };
    FEditor->OnChangeGeometryModeEvent = [this](TGeometryMode) {
        // The outline's look follows the kind (line width or area outline),
        // also for the kind a Setup takes from its text.
        if (FBehavior) FEditor->SetShapeProperties(FBehavior.get());
        if (OnGeometryModeChanged) OnGeometryModeChanged();
    };
    FEditor->OnZoomChange = [this] {
        if (OnZoomChanged) OnZoomChanged();
    };
    FEditor->OnActivateGeometryEditor = [this](TGeometryEditor* ASender) {
        if (OnActivate) OnActivate(ASender);
    };
}

TQuarvoMapGeometryEditor::~TQuarvoMapGeometryEditor()
{
    // A null FHost means that Qt has already deleted the host and the editor as its child, so
    // FEditor dangles and must not be touched. Otherwise the editor goes first and takes itself
    // off the host's child list, so that it is not deleted twice.
    if (FHost) {
        delete FEditor;
        delete FHost.data();
    }
}

QWidget* TQuarvoMapGeometryEditor::Widget()
{
    return FHost;
}

void TQuarvoMapGeometryEditor::Setup(const QString& AWKT, bool AUpdateOnly)
{
    FEditor->Setup(AWKT, AUpdateOnly);
    // The baseline is the editor's own output, not AWKT: a text that differs just in spacing or
    // number format, or was drawn in part, would otherwise compare as changed.
    FSetupWKT = FEditor->GetWKTString();
    if (!FEditor->SetupProblem().isEmpty() && OnMousePosition) OnMousePosition(FEditor->SetupProblem());
}

QString TQuarvoMapGeometryEditor::GetWKTString() const
{
    return FEditor->GetWKTString();
}

void TQuarvoMapGeometryEditor::ClearLayer()
{
    FEditor->ClearLayer();
}

void TQuarvoMapGeometryEditor::FullExtent()
{
    FEditor->FullExtent();
}

double TQuarvoMapGeometryEditor::GetZoom() const
{
    return FEditor->Zoom();
}

void TQuarvoMapGeometryEditor::SetZoom(double AZoom)
{
    FEditor->SetZoom(AZoom);
}

int TQuarvoMapGeometryEditor::GetEPSG() const
{
    return FEditor->EPSG();
}

TGeoEditMode TQuarvoMapGeometryEditor::EditMode() const
{
    // The cast goes by number, so both enums must keep equal values for the same mode; SetEditMode
    // relies on this too.
    return TGeoEditMode(FEditor->EditMode());
}

void TQuarvoMapGeometryEditor::SetEditMode(TGeoEditMode AMode)
{
    FEditor->SetEditMode(TGeometryEditor::TEditMode(AMode));
}

TGeoViewerMode TQuarvoMapGeometryEditor::ViewerMode() const
{
    switch (TGisMouseMode(FEditor->GISMode())) {
    case TGisMouseMode::Drag: return gvmDrag;
    case TGisMouseMode::Zoom: return gvmZoom;
    case TGisMouseMode::Select: break;
    }
    // Select and any value outside the three modes end here.
    return gvmSelect;
}

void TQuarvoMapGeometryEditor::SetViewerMode(TGeoViewerMode AMode)
{
    FEditor->SetGISMode(int(AMode == gvmDrag   ? TGisMouseMode::Drag
                            : AMode == gvmZoom ? TGisMouseMode::Zoom
                                               : TGisMouseMode::Select));
}

TGeometryMode TQuarvoMapGeometryEditor::GeometryMode() const
{
    return FEditor->GeometryMode();
}

void TQuarvoMapGeometryEditor::SetGeometryMode(TGeometryMode AMode)
{
    FEditor->SetGeometryMode(AMode);
}

void TQuarvoMapGeometryEditor::SetSupportedGeometries(TSupportedGeometries AGeometries)
{
    FEditor->SetSupportedGeometries(AGeometries);
}

void TQuarvoMapGeometryEditor::SetScaleUnit(int AUnit)
{
    FEditor->SetScaleUnit(AUnit);
}

void TQuarvoMapGeometryEditor::SetControlScaleVisible()
{
    FEditor->setControlScaleVisible();
}

bool TQuarvoMapGeometryEditor::Modified() const
{
    // The text is built only once the editor reports a change. A point moved from (1 2) and back
    // again gives the baseline text, and so counts as unmodified.
    return FEditor->Modify() && FEditor->GetWKTString() != FSetupWKT;
}

void TQuarvoMapGeometryEditor::LoadDisplaySettings(const QString& AKey, const QString& AValue)
{
    // This fills the options alone; shapes already drawn keep their look until
    // ApplyDisplaySettings or a change of geometry mode.
    FBehavior->LoadFromUserRegistry(AKey, AValue);
}

void TQuarvoMapGeometryEditor::SaveDisplaySettings(const QString& AKey, const QString& AValue)
{
    FBehavior->SaveToUserRegistry(AKey, AValue);
}

void TQuarvoMapGeometryEditor::ApplyDisplaySettings()
{
    FEditor->SetShapeProperties(FBehavior.get());
}

void TQuarvoMapGeometryEditor::EditDisplaySettings(QPoint AAt, QObject* AMessageHandler)
{
    // The dialog works on FBehavior itself, so a confirmed edit needs just the redraw with the
    // same object.
    if (ShowPropertiesDlg(FBehavior.get(), GetResString(2416), nullptr, AAt, ewpt_TopLeft, {}, -1, -1, -1,
                          AMessageHandler))
        ApplyDisplaySettings();
}

void InstallQuarvoMapGeometryEditor()
{
    // The caller owns the editor object made here, while its widget is also a child of Parent.
    SetQuarvoGeometryEditorMaker([](QWidget* Parent) -> std::unique_ptr<IQuarvoGeometryEditor> {
        return std::make_unique<TQuarvoMapGeometryEditor>(Parent);
    });
}
