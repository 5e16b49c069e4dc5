// The window a map generator runs in: the generator's property frames
// (for the interpolation also those of its method and of its work extent)
// beside a preview map, with the commands Execute, Cancel and Save and a
// line that says why the generator cannot run or what the last run left.
//
// The window owns the generator. Frame changes reach it as frame events:
// change code 314 reloads the generator's sources into the preview, both
// 314 and 315 re-check the run condition. Progress and the end of a run
// arrive on the user-interface thread (the generator's queued calls).
// The right mouse button drags the preview whatever its mode; a clipping
// generator gets its polygon from a click into the preview.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QDialog>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <vector>

class IQuarvoRUZAMap;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class TGisMapView;
class TYClass_RUZA_GeneratorAbstract;
class TYClass_RUZA_LayerElementar;

class DLG_RUZAGenerator : public QDialog, public IQuarvoFrameHost {
    Q_OBJECT
public:
    DLG_RUZAGenerator(QuarvoPtr<TYClass_RUZA_GeneratorAbstract> Generator, QWidget* Parent = nullptr);
    ~DLG_RUZAGenerator() override;

    // The generator's source: a map layer, or the map as a whole.
    void InitByLayer(TYClass_RUZA_LayerElementar* Layer);
    void InitByMap(IQuarvoRUZAMap* Map);

    TYClass_RUZA_GeneratorAbstract* Generator() const { return FGenerator.get(); }
    TGisMapView* Preview() const { return FPreview; }
    const std::vector<TY3PropertyFrame*>& Frames() const { return FFrames; }
    void ExecuteClick();
    void CancelClick();
    // Asks for a file (the generator's suggestion and filter) and saves.
    void SaveClick();
    // Saves the result into the file; false with the error shown in the
    // status line.
    bool SaveResult(const QString& FileName);
    // The generator's settings into a file of its settings kind (offered
    // when the generator names one); false with the error in the status
    // line.
    void SaveConfigClick();
    bool SaveConfig(const QString& FileName);
    // Enables the commands by the generator's state.
    void UpdateControls();
    QString StatusText() const;

    QPushButton* Btn_Execute;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_Save;
    QPushButton* Btn_SaveConfig;

    // ---- IQuarvoFrameHost ----
    QPointer<QObject> MsgHandler() const override { return const_cast<DLG_RUZAGenerator*>(this); }
    bool ShowDisabled() const override { return false; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo* Object) override { Q_UNUSED(Object); }
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo* Object, quint16 ParentClassID) override
    {
        Q_UNUSED(Object);
        Q_UNUSED(ParentClassID);
    }
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int FrameBottom) override { Q_UNUSED(FrameBottom); }
    void RefreshCaptions() override {}
    void SetExecuteAsDialogButton(bool Visible) override { Q_UNUSED(Visible); }

protected:
    void customEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void BuildFrames();
    void UpdateSources();
    void AddFrame(TY_Quarvo* Object);
    void Started();

    QuarvoPtr<TYClass_RUZA_GeneratorAbstract> FGenerator;
    TGisMapView* FPreview;
    QVBoxLayout* FFrameLayout;
    std::vector<TY3PropertyFrame*> FFrames;
    QLabel* FStatus;
    QProgressBar* FProgress;
    int FSavedMode = -1;
    int FBuiltType = -1;
    bool FShown = false;
    bool FForwarding = false;
    QString FSourceError;
    QRectF FInitialExtent;
};

// The frame that edits the object among the generator frames; null when
// none does.
std::unique_ptr<TY3PropertyFrame> CreateGeneratorFrame(TY_Quarvo* Object, QWidget* Parent);

// The generator commands for a map layer, for the map window's generator
// menu: interpolation of a vector layer, contour lines and clipping of a
// pixel layer. Each opens its window (freed when closed).
void FillGeneratorMenu(QMenu* Menu, TYClass_RUZA_LayerElementar* Layer, QWidget* Parent);
