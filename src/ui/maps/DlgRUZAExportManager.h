// The layer export dialog (TDlgRUZAExportManager): the objects of one vector
// layer of a map (all, the selected ones, those in the map's view), for a
// shapefile their geometry type, the EPSG code and the file; a preview of
// exactly what will be written, and the save. The shapes are taken from the
// layer on the user-interface thread; the conversion into the chosen system
// runs in a task whose future the dialog keeps and waits for before a new
// preview, a save and its own end.
#pragma once

#include <QDialog>
#include <QFuture>
#include <QFutureWatcher>

#include <QString>

#include <memory>

class IGisMapViewer;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TGisMapView;
class TGisVectorLayer;

class TDlgRUZAExportManager : public QDialog {
    Q_OBJECT
public:
    explicit TDlgRUZAExportManager(QWidget* Parent = nullptr);
    ~TDlgRUZAExportManager() override;

    // The layer to export and the map view it lies in (neither owned), the
    // code and the file name to start with; builds the first preview.
    void SetVectorSource(const TGisVectorLayer* Source, IGisMapViewer* SourceView, int StartEPSG,
                         const QString& FileName);
    // Builds the preview anew (after a change of the options).
    void RebuildPreview();
    // Blocks until the running preview task has finished and its layer is in
    // the preview.
    void WaitForPreview();
    // Writes the preview's content to the file; the result or the error in
    // LB_Status.
    bool Save();
    // The preview layer (owned), or null before one is built.
    const TGisVectorLayer* PreviewLayer() const { return FPreview.get(); }

    QLineEdit* BtnEdit_SaveFileName = nullptr;
    QPushButton* Btn_Browse = nullptr;
    QGroupBox* Group_ExportSet = nullptr;
    QRadioButton* RB_All = nullptr;
    QRadioButton* RB_Selected = nullptr;
    QRadioButton* RB_VisibleExtent = nullptr;
    QGroupBox* Group_GeometrieType = nullptr;
    QRadioButton* RB_Points = nullptr;
    QRadioButton* RB_Arcs = nullptr;
    QRadioButton* RB_Polygons = nullptr;
    QLineEdit* BtnEdit_EPSG = nullptr;
    QGroupBox* Group_Preview = nullptr;
    TGisMapView* Panel_GIS = nullptr;
    QPushButton* TBtn_Save = nullptr;
    QLabel* LB_Status = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // The code of BtnEdit_EPSG when PROJ knows it, else 0.
    int DisplayEPSG() const;
    void UpdateState();
    void PreviewReady();
    void BrowseFile();

    const TGisVectorLayer* FVectorSource = nullptr;
    IGisMapViewer* FSourceView = nullptr;
    bool FInSetup = false;
    bool FWasShapeFile = false;
    // The preview task's outcome: the layer, or the reason there is none.
    struct TPreviewResult {
        std::shared_ptr<TGisVectorLayer> Layer;
        QString Error;
        int EPSG = 0;
    };
    std::shared_ptr<TGisVectorLayer> FPreview;
    QFuture<TPreviewResult> FPreviewFuture;
    QFutureWatcher<TPreviewResult> FPreviewWatcher;
    bool FPreviewPending = false;
};
