// The map window (CWT_RUZA): an archived map document ("YGM") on the canvas
// with its layer tree (check boxes switch layers, dragging reorders them and
// moves them between the layer groups), the map's object tree with the
// frames of its settings, the legend of the drawn layers, the mouse tools,
// the scale bar and the pointer's coordinates in the map's decimals. The
// map is saved back into its document with a new thumbnail. CWT_RebuildRUZA
// (TFunc_RebuildRUZA) hands the window another map document while it is
// open. A document that does not read as a map shows its error list and no
// map at all; a layer that fails shows its errors beside the others.
//
// Closing waits for the layers still loading in the background (at most
// WaitForLoadersMs), so that no load reports into a window that is gone.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"
#include "gis/maps/IQuarvoRUZAMap.h"

#include <QPointer>
#include <QString>
#include <QTreeWidget>

#include <memory>

class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TDlgRUZADigitisingAssistent;
class TDlgRUZAExportManager;
class TDlgRUZASearchInPolygon;
class TGisControlScale;
class TQuarvoClassEditPanel;
class TQuarvoMapDocumentSource;
class TQuarvoRUZALegend;
class TQuarvo_GisViewerWnd;
class TRUZAMapSearchPanel;
class TYClass_Database;
class TYClass_RUZA_LayerElementar;
class TYClass_RUZA_Map;
class TYOMDB_Object;

// The layer tree: groups with their layers, the top layer first. A drop
// reports the new arrangement; a layer never takes another as its child.
class TRUZALayerTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TRUZALayerTree(QWidget* Parent = nullptr);

signals:
    void layersRearranged();

protected:
    void dropEvent(QDropEvent* Event) override;
};

class TMethRUZA : public TQuarvoMethodForm {
    Q_OBJECT
public:
    static constexpr int WaitForLoadersMs = 15000;
    // The size of the thumbnail saved with the map.
    static constexpr int ThumbSize = 256;
    // The item data roles of the layer tree.
    static constexpr int LayerRole = Qt::UserRole + 1;
    static constexpr int GroupRole = Qt::UserRole + 2;

    explicit TMethRUZA(QWidget* Parent = nullptr);
    ~TMethRUZA() override;

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    // The node's map document (a document node of a "YGM" document).
    bool PrepareNode() override;
    TY_Quarvo* ADCLoadDocument(TY_Quarvo* Document, TY_Quarvo* ExtraData) override;
    bool ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID) override;
    bool ADCCanDatabaseClose(const QString& DatabaseName) override;

    // Shows the map document of the database instead of the one shown; the
    // document's errors in the error list (and no map) when it does not read
    // as a map. False when there is no such document.
    bool OpenMap(TYClass_Database& Database, qint32 ADC_ID);
    // Writes the map with its current layers, groups and a new thumbnail
    // into its document; false (with the reason in the status bar) when
    // there is no map or the archive refused it.
    bool SaveMap();
    // The mouse tool with its viewer mode and cursor.
    void SetMouseTool(TEGIS_CurrentMethod Tool);
    // The layer tree, the legend and the object tree from the map.
    void RefreshLayerTree();
    void RefreshLegend();
    // Blocks until no layer loads any more, at most Milliseconds; false
    // when some still load.
    bool WaitForLoaders(int Milliseconds);
    // Whether a layer of the map is still loading.
    bool LayersLoading() const;
    // The node's data as a new layer: an object-query node's query layer
    // (built at once), a document node's document layer (loaded in the
    // background; it joins "All layers" once loaded, or is reported and
    // removed). Null when the node has neither or it failed (its message in
    // the error list).
    TYClass_RUZA_LayerElementar* AddLayerFromNode(TYOM_Elementar* Node);
    // The OpenStreetMap tile layer of the program's tile server (loaded in
    // the background); null, with 10359 in the error list, when the map has
    // it already.
    TYClass_RUZA_LayerElementar* AddWebTileLayer();
    // The search-in-polygon dialog for the map (made on first use).
    TDlgRUZASearchInPolygon* ShowSearchInPolygon();
    // The export dialog for the active vector layer, shown (the window's
    // child, freed when closed); null, with the reason in the status bar,
    // without a vector layer.
    TDlgRUZAExportManager* ExportActiveLayer();
    // The digitising assistant over the map (one at a time, the window's
    // child, freed when closed); null without a map.
    TDlgRUZADigitisingAssistent* StartDigitisingAssistent();
    TDlgRUZADigitisingAssistent* DigitisingAssistent() const;
    // An object the assistant made, shown in the object tree as one made
    // from the tree is: the project's query of all objects read again and
    // the object's node selected. Null when the window's database node, the
    // project or the object is not found (the project's 2466 then shown).
    TYOMDB_Object* ShowCreatedObject(const QString& PrjID, qint32 LocID);

    // ---- What the window shows (for its callers and tests) ----
    TQuarvo_GisViewerWnd* MapView() const { return FMapView; }
    TYClass_RUZA_Map* QuarvoMap() const { return FQuarvoMap.get(); }
    TRUZALayerTree* LayerTree() const { return FLayerTree; }
    QTreeWidget* LegendTree() const { return FLegendTree; }
    TQuarvoClassEditPanel* ObjectPanel() const { return FObjectPanel; }
    QListWidget* ErrorList() const { return FErrorList; }
    TRUZAMapSearchPanel* SearchPanel() const { return FSearchPanel; }
    TGisControlScale* ScaleControl() const { return FScale; }
    QToolButton* ToolButton(TEGIS_CurrentMethod Tool) const;
    QToolButton* FullExtentButton() const { return FBtnFullExtent; }
    QToolButton* SaveButton() const { return FBtnSave; }
    QToolButton* ExportButton() const { return FBtnExport; }
    QToolButton* SearchButton() const { return FBtnSearch; }
    QToolButton* SearchInPolygonButton() const { return FBtnSearchInPolygon; }
    QToolButton* DigitiseButton() const { return FBtnDigitise; }
    QToolButton* AddLayerButton() const { return FBtnAddLayer; }
    QToolButton* AddWebLayerButton() const { return FBtnAddWebLayer; }
    QMenu* GeneratorMenu() const { return FGeneratorMenu; }
    // Status panels: 0 x, 1 y, 2 scale; the message panel after them.
    QString StatusText(int Panel) const;
    QString StatusMessage() const;
    qint32 DocumentID() const { return FDocumentID; }
    const QString& DatabaseName() const { return FDatabaseName; }
    // The layer of a layer-tree item, or null (a group).
    TYClass_RUZA_LayerElementar* LayerOfItem(const QTreeWidgetItem* Item) const;
    // The layers by display name in the tree's order (top first).
    QStringList LayerTreeNames() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CloseMap();
    void ShowErrors(const QStringList& Errors);
    void MapLoaded();
    void ApplyLayerTree();
    void LayerItemChanged(QTreeWidgetItem* Item);
    void MouseMoveAt(QPoint ViewPoint);
    void ShowScale();
    void FillGeneratorMenu();
    void SetStatusMessage(const QString& Text);
    // The commands enabled by the map and its active layer.
    void UpdateControls();
    // The layers with their groups and switches, to see whether the tree
    // shows the map as it stands.
    QString LayerSignature() const;
    QString FShownSignature;

    QuarvoPtr<TYClass_RUZA_Map> FQuarvoMap;
    std::unique_ptr<TQuarvoMapDocumentSource> FDocumentSource;
    std::unique_ptr<TQuarvoRUZALegend> FLegend;
    TYClass_Database* FDatabase = nullptr;  // not owned
    QString FDatabaseName;
    qint32 FDocumentID = 0;
    bool FFillingTree = false;

    QWidget* FToolBar = nullptr;
    QToolButton* FBtnSelect = nullptr;
    QToolButton* FBtnPan = nullptr;
    QToolButton* FBtnZoom = nullptr;
    QToolButton* FBtnFullExtent = nullptr;
    QToolButton* FBtnSave = nullptr;
    QToolButton* FBtnAddLayer = nullptr;
    QToolButton* FBtnAddWebLayer = nullptr;
    QToolButton* FBtnSearch = nullptr;
    QToolButton* FBtnExport = nullptr;
    QToolButton* FBtnSearchInPolygon = nullptr;
    QToolButton* FBtnDigitise = nullptr;
    QPointer<TDlgRUZADigitisingAssistent> FAssistent;
    QToolButton* FBtnGenerators = nullptr;
    QMenu* FGeneratorMenu = nullptr;
    QSplitter* FSplitter = nullptr;
    QTabWidget* FLeftTabs = nullptr;
    TRUZALayerTree* FLayerTree = nullptr;
    TQuarvoClassEditPanel* FObjectPanel = nullptr;
    QTreeWidget* FLegendTree = nullptr;
    QWidget* FPanelMap = nullptr;
    TQuarvo_GisViewerWnd* FMapView = nullptr;
    TGisControlScale* FScale = nullptr;
    QListWidget* FErrorList = nullptr;
    TRUZAMapSearchPanel* FSearchPanel = nullptr;
    QPointer<TDlgRUZASearchInPolygon> FSearchInPolygon;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FPanels[3] = {};
    QLabel* FMessagePanel = nullptr;
};

// CWT_RebuildRUZA: the open map window shows the selected node's map.
class TFunc_RebuildRUZA : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_RebuildRUZA(QWidget* Parent = nullptr) : TQuarvoMethodForm(Parent) {}
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    QPointer<TMethRUZA> FWindow;
};

// Queues the map window for the selected node: CWT_RebuildRUZA while a map
// window is open, CWT_RUZA otherwise (the main window starts it next).
void QueueQuarvoMapWindow();
// Binds CWT_RUZA and CWT_RebuildRUZA to their windows (start-up); the second
// form unbinds them.
void RegisterQuarvoMapWindow();
void UnregisterQuarvoMapWindow();
