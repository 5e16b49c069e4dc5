// The map preview of the object editor: the location's point ("XCOORD",
// "YCOORD" in the system of "EPSG") or the geometry of the object's
// geometry table ("GEOWKT" of its first record) on the maps' geometry
// editor, drawn and moved by the user and written back; with the mode
// buttons, the geometry kinds, the scale bar, the display settings and the
// coordinate row of the point.
#pragma once

#include "ui/editors/object/IQuarvoGeometryEditor.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class TQuarvoSpinEdit;
class TYClass_QuarvoEditObject;
class TYClass_Table;

inline const QString GeometryEditorRegistryKey = QStringLiteral("ChildWindows\\GeometryEditor");
inline const QString GeometryEditorRegistryValue = QStringLiteral("UserSettings");

class TQuarvoGeometrieEditorPanel : public TQuarvoPanel {
    Q_OBJECT
public:
    TQuarvoGeometrieEditorPanel(QWidget* Parent, std::unique_ptr<IQuarvoGeometryEditor> AEditor);
    // Stores the display settings.
    ~TQuarvoGeometrieEditorPanel() override;

    // Once, after MessageHandler is set.
    void SetupControls();
    // Shows the object (the zoom last used stays).
    void SetupEdits(TYClass_QuarvoEditObject* AQuarvoObject);
    // Writes a changed geometry into the object; raises the conversion's
    // errors, and 20990 for a geometry that is not a point in point mode.
    void PostDataEdit();
    // The coordinate row into the object, then the map.
    void UpdatePreviewAndQuarvoObject();
    // The object's "XCOORD", "YCOORD" or "EPSG" changed elsewhere.
    void UpdateCoordinatesByQuarvoObject();
    void SetInputEnabled(bool AValue);
    bool InputEnabled() const { return FInputEnabled; }
    void LanguageChanged();
    void UpdateDisplaySettings();

    // The panel changed the object's coordinates or coordinate system.
    std::function<void(QObject* Sender, double X, double Y, int EPSGCode)> OnCoordinateChanged;
    std::function<void(QObject* Sender)> OnActivateGeometryEditor;
    // Receives the display dialog's change notifications.
    QObject* MessageHandler = nullptr;

    bool GeometryTableMode() const { return FGeometryTableMode; }
    TSupportedGeometries GeometryTypes() const { return FGeometryTypes; }
    double LastZoom() const { return FLastZoom; }
    const QString& BufferedWKT() const { return FBufferedWKT; }
    IQuarvoGeometryEditor& Editor() const { return *FEditor; }

    QAction* BtnWholeMap = nullptr;
    QAction* BtnZoom = nullptr;
    QAction* BtnMove = nullptr;
    QAction* BtnDraw = nullptr;
    QAction* BtnModify = nullptr;
    QAction* BtnDelete = nullptr;
    QToolButton* cbGeometryMode = nullptr;
    QToolButton* cbUnitsScaleControl = nullptr;
    QAction* ButtonShapeProperties = nullptr;
    QMenu* PopUpMenuShapePattern = nullptr;
    QMenu* PopUpMenuUnitsScaleControl = nullptr;
    QWidget* PanelCoordinateEdits = nullptr;
    TQuarvoSpinEdit* EditXCoord = nullptr;
    TQuarvoSpinEdit* EditYCoord = nullptr;
    QLineEdit* BtnEdit_EPSG = nullptr;
    QToolButton* BtnEdit_EPSGButton = nullptr;
    QToolButton* BtnRefreshMap = nullptr;
    QLabel* StatusBar = nullptr;

    // The geometry-kind item of the tag chosen by the user.
    void ShapePatternClick(int ATag);
    // The coordinate-system choice of the EPSG button.
    void ChooseCoordSystem();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void CheckShapePattern(int ATag);
    void SetupGeometry();
    void BuildShapePatternMenu();
    void UpdateRefreshButton();
    void EditorGeometryChanged();
    void EditorGeometryModeChanged();
    void ModeButtonClick(QAction* AButton);
    void DeleteClick();
    void ScaleUnitClick(int ATag);
    void ShowDisplayOptions();
    void SetHints();
    int ObjectEPSG() const;
    bool ParentShown() const;

    bool FInSetup = false;
    std::unique_ptr<IQuarvoGeometryEditor> FEditor;
    QString FBufferedWKT;
    TYClass_Table* FEGISTable = nullptr;                // not owned
    TYClass_QuarvoEditObject* FQuarvoObject = nullptr;  // not owned
    bool FGeometryTableMode = false;
    bool FInputEnabled = true;
    QToolBar* FToolBarForButtons = nullptr;
    QToolBar* FToolBarForShapeProperties = nullptr;
    QActionGroup* FModeGroup = nullptr;
    TSupportedGeometries FGeometryTypes = 0;
    int FCheckedPattern = -1;  // the tag of the checked geometry kind
    double FLastZoom;
};
