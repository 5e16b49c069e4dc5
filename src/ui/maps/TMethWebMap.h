// The map view method (CWT_WebMap): the locations of an object-query node,
// or the one location of an object node, as labelled points over the web
// base map, with the pointer's coordinates in the status bar, pan and wheel
// zoom, the world locator at the lower left and a click on a point that
// opens the location's data or measurement editor. The window builds a map
// document of its own; nothing of it is stored but the label setting.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"

#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;
class TEGISFormatConverter;
class TEGISWorldLocator;
class TGisControlScale;
class TGisMapView;
class TYClass_RUZA_LayerADC;
class TYClass_RUZA_LayerQuery;
class TYClass_RUZA_Map;
class TYClass_Table;
class TYClass_YQQuery;

class TMethWebMap : public TQuarvoMethodForm {
    Q_OBJECT
public:
    // The registry place of the label setting.
    static inline const QString LabelsKey = QStringLiteral("ChildWindows\\");
    static inline const QString LabelsSection = QStringLiteral("MapView");
    static inline const QString LabelsIdent = QStringLiteral("ShowLabels");
    // Pixels around the pointer within which a point is hit.
    static constexpr double HitPixels = 5.0;

    explicit TMethWebMap(QWidget* Parent = nullptr);
    ~TMethWebMap() override;

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    // The node check: an object-query or an object node gets its map.
    bool PrepareNode() override;

    // The node selected in the database tree becomes the method's node and
    // gets its map; false when it cannot be shown.
    bool BuildMap();
    // Toggles the labels (Btn_Labels).
    void ToggleLabels();
    // Copies the view's picture to the clipboard (Btn_Clipboard, Ctrl+C).
    void CopyToClipboard();
    // The popup's items: tag 1 the data editor, tag 2 the measurement editor
    // of the location last clicked.
    void PopupItemClick(QAction* Item);

    // ---- What the window shows (for its callers and tests) ----
    TGisMapView* MapView() const { return FMapView; }
    TYClass_RUZA_Map* QuarvoMap() const { return FQuarvoMap.get(); }
    TYClass_Table* WorkTable() const { return FWorkTable.get(); }
    TYClass_YQQuery* Query() const { return FQuery; }
    TEGISWorldLocator* WorldLocator() const { return FWorldLocator; }
    TGisControlScale* ScaleControl() const { return FScale; }
    // The base-map layer (null when it failed to load) and the point layer.
    TYClass_RUZA_LayerADC* BaseLayer() const { return FBaseLayer; }
    TYClass_RUZA_LayerQuery* PointLayer() const { return FPointLayer; }
    bool ShowLabels() const { return FShowLabels; }
    const QString& ClickedINVID() const { return FINVID; }
    QMenu* Popup() const { return FPopup; }
    QAction* PopupBaseEdit() const { return FPopupBaseEdit; }
    QAction* PopupMeasurementEdit() const { return FPopupMeasurementEdit; }
    QToolButton* LabelsButton() const { return FBtnLabels; }
    QToolButton* ClipboardButton() const { return FBtnClipboard; }
    QWidget* WorldLocatorPanel() const { return FPanelWorldLocator; }
    // Status panel 0 to 4, and the message panel after them.
    QString StatusText(int Panel) const;
    QString StatusMessage() const;
    // The locations of a query left out: without coordinates or system, and
    // of a system PROJ does not know.
    int LeftOutWithoutCoordinates() const { return FWithoutCoordinates; }
    int LeftOutUnknownSystem() const { return FUnknownSystem; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void BuildWorkTableOfQuery();
    void BuildWorkTableOfObject(const QString& ProjectID, qint32 LocationID);
    void PrepareBaseMap();
    void ShowData();
    // The view on the points' extent with the margins, at the view's size.
    void FitView(QSize ViewSize);
    void ApplyLabels();
    void ShowLeftOut();
    // The map's point layer still in place (the check before every use of
    // the points).
    bool HasPoints() const;
    void MouseMoveAt(QPoint ViewPoint);
    // True when a point was hit (the popup opened).
    bool MouseDownAt(QPoint ViewPoint, QPoint GlobalPoint, Qt::MouseButton Button);

    TYClass_YQQuery* FQuery = nullptr;  // not owned
    QuarvoPtr<TYClass_Table> FWorkTable;
    QuarvoPtr<TYClass_RUZA_Map> FQuarvoMap;
    TEGISWorldLocator* FWorldLocator = nullptr;  // child widget
    std::unique_ptr<TEGISFormatConverter> FFormatConverter;
    bool FShowLabels = true;
    QString FINVID;
    // The query's label macro, shown while the labels are on.
    QString FLabelMacro;
    // The system of the point layer's source: the first shown record's.
    int FSourceEPSG = 0;
    // The extent the points are fitted into until the user moves the map.
    std::optional<QRectF> FFitExtent;
    int FWithoutCoordinates = 0;
    int FUnknownSystem = 0;
    QString FBaseMapError;

    TYClass_RUZA_LayerADC* FBaseLayer = nullptr;
    TYClass_RUZA_LayerQuery* FPointLayer = nullptr;
    QWidget* FCaptionPanel = nullptr;
    QToolButton* FBtnLabels = nullptr;
    QToolButton* FBtnClipboard = nullptr;
    QWidget* FPanelMapView = nullptr;
    QWidget* FPanelWorldLocator = nullptr;
    TGisMapView* FMapView = nullptr;
    TGisControlScale* FScale = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FPanels[5] = {};
    QLabel* FMessagePanel = nullptr;
    QMenu* FPopup = nullptr;
    QAction* FPopupBaseEdit = nullptr;
    QAction* FPopupMeasurementEdit = nullptr;
};

// Binds CWT_WebMap to its window (start-up); the second form unbinds it.
void RegisterQuarvoMapMethods();
void UnregisterQuarvoMapMethods();
