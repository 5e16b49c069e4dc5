// The map generators' common base: a generator derives a new layer from a
// map (an interpolated grid, contour lines, a clipped grid). A host window
// gives it a preview viewer; the generator copies its sources into the
// preview under fixed layer names, runs, shows its result there and, on
// request, writes the result to a file and hands the result layer's
// display settings to the host.
//
// A run works as a task on the thread pool. The generator keeps the task's
// future: a second run is refused while one works, DoCancel makes GDAL's
// progress callback answer FALSE, and the generator's end (DoneRuntime)
// cancels and waits. The task never touches the preview or the events: its
// progress and its final step reach the user-interface thread as queued
// calls on a context object that the generator owns, so a call still queued
// when the generator goes is dropped with that object.
//
// The generator owns the layers it puts into the preview (the preview's
// stack never owns a layer); the host detaches the preview (SetPreviewGIS
// with null) or frees the generator before it frees the preview.
#pragma once

#include "core/TY_Quarvo.h"

#include <QFuture>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class IGisMapViewer;
class IQuarvoRUZAMap;
class QImage;
class TGisLayer;
class TGisLayerStyle;
class TGisRasterLayer;
class TGisVectorLayer;
class TYClass_RUZA_LayerElementar;

// Progress and cancel of a kit operation: the position, its end, and an
// abort flag the handler may set. Always called on the user-interface
// thread.
using TGIS_BusyEvent = std::function<void(qint64 Pos, qint64 End, bool& Abort)>;
using TGIS_NotifyEvent = std::function<void()>;

// One proposed file for saving a result: a base name without folder and a
// file-dialog filter ("description|pattern").
struct TFileSuggestion {
    TFileSuggestion(const QString& AFileName, const QString& AFileFilter)
        : FileName(AFileName), FileFilter(AFileFilter)
    {
    }
    QString FileName;
    QString FileFilter;
};
using TFileSuggestions = std::vector<std::unique_ptr<TFileSuggestion>>;

enum TEGIS_WorkExtentType : quint8 { wet_wholeMap = 0, wet_currentView = 1, wet_inputExtent = 2 };

#define TYClass_RUZA_GeneratorWorkExtent_ITEMS(X)                                                            \
    X(ENUM, 1, TY_PropertyByte, TEGIS_WorkExtentType, BorderType, SetBorderType, "BorderType")

// The stored choice of the area a generator works on.
class TYClass_RUZA_GeneratorWorkExtent : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_GeneratorWorkExtent, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_GeneratorWorkExtent)
public:
    static constexpr quint8 AllOptions = 7;
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 150; }
    // The types the frame offers, as bits 0-2 (bit n: type n); all three
    // after every create and load.
    quint8 PossibleOptions() const { return FPossibleOptions; }
    void SetPossibleOptions(quint8 Value) { FPossibleOptions = Value & AllOptions; }
    bool Offers(TEGIS_WorkExtentType Type) const { return (FPossibleOptions >> quint8(Type)) & 1U; }

private:
    quint8 FPossibleOptions = AllOptions;
};

#define TYClass_RUZA_GeneratorAbstract_ITEMS(X)

class TYClass_RUZA_GeneratorAbstract : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_GeneratorAbstract, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_GeneratorAbstract)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // ---- The protocol, in slot order ----
    // ParentMap := the layer's map (nearest map ancestor); the preview's
    // system := the map's EPSG code. Nothing for a missing layer.
    virtual void MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer);
    virtual void MapPreview_InitByMap(IQuarvoRUZAMap* AMap);
    virtual void MapPreview_UpdateSources() {}
    virtual void CanExecuteHint(QString& AText) { AText.clear(); }
    virtual void GetSaveDataDescription(QString& AText) { AText.clear(); }
    virtual void GetSuggestionSaveFileNames(TFileSuggestions& AList) { Q_UNUSED(AList); }
    virtual void GetSaveConfigExtension(QString& AText) { AText.clear(); }
    virtual void SaveData(int AResultIndex, const QString& AFileName)
    {
        Q_UNUSED(AResultIndex);
        Q_UNUSED(AFileName);
    }
    virtual void GetDisplaySettings(int AResultIndex, QString& AText)
    {
        Q_UNUSED(AResultIndex);
        AText.clear();
    }
    virtual void Execute() {}
    virtual bool CanSaveData() { return false; }
    virtual void GetFinishedMessage(QString& AText) { AText = FFinishedMessage; }
    // Asks a running task to stop; its final step then runs as a cancel.
    virtual void DoCancel();
    virtual void DoResizeUI() {}

    // True exactly when CanExecuteHint gives an empty text.
    bool CanExecute();
    QString CanExecuteHintText();

    // ---- Run-time fields ----
    IQuarvoRUZAMap* ParentMap() const { return FParentMap; }
    IGisMapViewer* PreviewGIS() const { return FPreviewGIS; }
    // Detaching (null) takes the generator's layers off the old preview.
    void SetPreviewGIS(IGisMapViewer* Value);
    QImage* MapImage() const { return FMapImage; }
    void SetMapImage(QImage* Value) { FMapImage = Value; }
    bool Running() const { return FRunning.load(); }
    // A task is working (set from its start to its final step).
    bool TaskActive() const;
    // Blocks until the task has ended and delivers its final step (tests,
    // closing hosts).
    void WaitForTask();
    TGIS_BusyEvent OnBusyEvent;
    TGIS_NotifyEvent OnDone;
    TGIS_NotifyEvent OnUpdateUIControls;

    // ---- Preview helpers ----
    // Replaces a preview layer of the name by an in-memory copy of the
    // source: all fields for an empty label field, else only that field
    // when the source has it (labelled by it); every shape with its values,
    // counted into ACount; the source's display parameters.
    TGisVectorLayer* PreviewAddVectorCopy(const TGisVectorLayer* ASource, const QString& AName, int& ACount,
                                          const QString& AFieldName, const TGisLayerStyle* AStyle = nullptr);
    // Opens the source's file again under the name (another handle: GDAL's
    // datasets are used by one thread at a time); null when it cannot.
    TGisRasterLayer* PreviewAddPixelCopy(const TGisRasterLayer* ASource, const QString& AName,
                                         const TGisLayerStyle* AStyle = nullptr);
    // The OpenStreetMap tile layer of a default tile configuration; null
    // when GDAL cannot open the service.
    TGisRasterLayer* PreviewAddOSMLayer();
    // Writes a preview pixel or grid layer to the file (type by extension)
    // within the extent in its own system; raises 1709 when it cannot, and
    // removes what the failed write left.
    void SavePreviewPixelLayer(const QString& AFileName, const QString& ALayerName, const QRectF& AExtent);
    // Writes a preview vector layer to the file in its own system; a
    // companion "<file>.fld" is deleted afterwards.
    void ExportPreviewLayer(const QString& AFileName, const QString& ALayerName);
    // The display parameters of a preview layer as text; empty without it.
    QString GetPreviewLayerParams(const QString& ALayerName) const;
    // Copies a map layer's kit vector layer into the preview (the named
    // form of PreviewAddVectorCopy with the map layer's parameters).
    TGisVectorLayer* CopyLayerToPreview(TYClass_RUZA_LayerElementar* ASource, const QString& AName,
                                        int& ACount, const QString& AFieldName);

    // The same operations under the names the interpolation's side uses.
    TGisRasterLayer* AddPixelLayerToPreview(const TGisRasterLayer* APixelLayer, const QString& AName)
    {
        return PreviewAddPixelCopy(APixelLayer, AName);
    }
    TGisRasterLayer* AddOSMBackground() { return PreviewAddOSMLayer(); }
    // A pixel layer within the extent (a vector layer whole) into the file.
    void ExportPreviewLayer(const QString& AFileName, const QString& ALayerName, const QRectF& AExtent);
    void ExportPreviewLayerAsShape(const QString& AFileName, const QString& ALayerName)
    {
        ExportPreviewLayer(AFileName, ALayerName);
    }
    void GetPreviewLayerDisplaySettings(const QString& ALayerName, QString& AText) const
    {
        AText = GetPreviewLayerParams(ALayerName);
    }

    TGisLayer* PreviewLayer(const QString& AName) const;
    bool PreviewHasLayer(const QString& AName) const { return PreviewLayer(AName) != nullptr; }
    // Takes the layer off the preview and frees it (when the generator owns
    // it).
    void PreviewRemoveLayer(const QString& AName);
    // Puts the layer on top of the preview; the generator owns it.
    TGisLayer* PreviewAddLayer(std::unique_ptr<TGisLayer> ALayer, const TGisLayerStyle* AStyle = nullptr);
    // The extent of every preview layer, in the preview's system.
    std::optional<QRectF> PreviewFullExtent() const;
    void PreviewFullExtentZoom();
    void PreviewSetExtent(const QRectF& AExtent);
    // The parent map's EPSG code (its settings' code; the viewer's without
    // settings); 0 without a map.
    int ParentMapEPSG() const;

    // ---- The task ----
    // What a task body gets: GDAL's progress callback with its argument
    // (FALSE once cancelled) and the cancel flag.
    struct TTaskState {
        std::atomic<bool> Cancelled{false};
        std::atomic<int> LastPercent{-1};
        QObject* Context = nullptr;
        TYClass_RUZA_GeneratorAbstract* Owner = nullptr;
        bool IsCancelled() const { return Cancelled.load(); }
    };
    // GDAL's progress callback: the position goes to OnBusyEvent by a
    // queued call; FALSE once the task is cancelled.
    static int GDALProgress(double Complete, const char* Message, void* Arg);

protected:
    // Starts Body on the thread pool; Final runs on the user-interface
    // thread afterwards, with Cancelled true when the task was cancelled or
    // Body returned false, and the error text of an exception Body threw.
    // False (nothing started) while a task works.
    bool StartTask(std::function<bool(TTaskState&)> Body,
                   std::function<void(bool Cancelled, const QString& Error)> Final);
    // Marks the run as begun; false when one runs already (atomic).
    bool BeginRun();
    void EndRun() { FRunning.store(false); }
    void SetFinishedMessage(const QString& Text) { FFinishedMessage = Text; }
    void FireDone()
    {
        if (OnDone) OnDone();
    }
    void FireUpdateUIControls()
    {
        if (OnUpdateUIControls) OnUpdateUIControls();
    }
    IQuarvoRUZAMap* FParentMap = nullptr;

private:
    IGisMapViewer* FPreviewGIS = nullptr;
    QImage* FMapImage = nullptr;
    std::atomic<bool> FRunning{false};
    QString FFinishedMessage;
    std::map<QString, std::unique_ptr<TGisLayer>> FOwnedLayers;
    std::unique_ptr<QObject> FContext;
    std::shared_ptr<TTaskState> FTaskState;
    QFuture<void> FFuture;
    std::atomic<bool> FTaskActive{false};
};

// The extent of a layer of any kind in its own system.
std::optional<QRectF> GeneratorLayerExtent(const TGisLayer* ALayer);
// The layer's extent in the system of the code (its own for 0); none when
// it has none or cannot be transformed.
std::optional<QRectF> GeneratorExtentIn(const TGisLayer* ALayer, int AEPSG);
// The extent of every layer of the viewer, in the viewer's system.
std::optional<QRectF> GeneratorViewerExtent(IGisMapViewer* AViewer);
