// The search in polygon tool beside a map (TDlgRUZASearchInPolygon): the
// objects of one of the map's query layers that lie inside the selected
// polygons of another layer, or inside those a condition holds for,
// optionally widened by a buffer. The search area and the hits show in a
// small preview map of the dialog's own; "Select Objects" also selects the
// hits in the map. A preview search never changes the map's selection.
//
// The polygons are united in one union, the objects tested with a prepared
// search area over the layer's STR-tree. The condition is the kernel's
// attribute condition on the polygon layer, never SQL; one that does not
// compile shows its message in the status line and searches nothing. The
// choices are kept in the user settings ("ChildWindows\RUZA", "TopoSearch*").
#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>

class IQuarvoRUZAMap;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TGisMapView;
class TGisVectorLayer;
class TYClass_RUZA_LayerElementarVector;

class TDlgRUZASearchInPolygon : public QDialog {
    Q_OBJECT
public:
    static inline const QString SettingsKey = QStringLiteral("ChildWindows");
    static inline const QString SettingsSection = QStringLiteral("RUZA");
    static constexpr qint32 HelpTopic = 10745;

    explicit TDlgRUZASearchInPolygon(QWidget* Parent = nullptr);
    ~TDlgRUZASearchInPolygon() override;

    // Prepares the dialog for the map (not owned) and moves it to the point.
    void SetupEdits(IQuarvoRUZAMap* AMap, QPoint AScreenPoint);
    // The map's selection changed: a preview search while the dialog shows.
    void MapSelectionChanged();
    // A preview search (only with the automatic preview on) or an executed
    // search (always; writes the settings first, selects the hits).
    void Search(bool AExecute);
    void UpdateControlStates();

    // What the last search found: the hits' UIDs in the object layer.
    const std::vector<qint64>& Hits() const { return FHits; }
    const TGisVectorLayer* DemoLayer() const { return FDemoLayer.get(); }
    TGisMapView* PreviewView() const { return FGISDemo; }
    IQuarvoRUZAMap* QuarvoMap() const { return FQuarvoMap; }

    QLabel* LB_QuarvoHelpText;
    QLabel* LB_QuarvoLayer;
    QComboBox* Cbx_QuarvoLayer;
    QLabel* LB_BaseLayer;
    QComboBox* Cbx_BaseLayer;
    QRadioButton* RB_PolygonSelected;
    QRadioButton* RB_PolygonCondition;
    QPlainTextEdit* Memo_PolygonCondition;
    QToolButton* SBtn_RefreshCondition;
    QCheckBox* Check_UseBuffer;
    QSpinBox* SpinEdit_Buffer;
    QLabel* LB_MapUnit;
    QCheckBox* Check_AutoRefresh;
    QLabel* Img_State;
    QLabel* LB_ProcessInfo;
    QPushButton* Btn_Execute;
    QPushButton* Btn_Help;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    TYClass_RUZA_LayerElementarVector* ChosenLayer(const QComboBox* Box) const;
    void ReadSettings();
    void WriteSettings() const;
    void ClearDemoLayer();
    void FitPreview();
    void SetStatus(const QString& Text, bool Good);
    void Changed();

    IQuarvoRUZAMap* FQuarvoMap = nullptr;
    TGisMapView* FGISDemo = nullptr;
    std::unique_ptr<TGisVectorLayer> FDemoLayer;
    std::vector<qint64> FHits;
    bool FInSetup = false;
    bool FInSearch = false;
};
