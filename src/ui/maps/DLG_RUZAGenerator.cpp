/*
 * Runs a map generator from a dialog: property frames on the left edit it, a map view on the right
 * previews it, and buttons start, cancel and save. The dialog owns the generator. After
 * construction one of the two Init methods binds it to a layer or map, builds the frames, reads
 * the sources and notes the extent for the first show. Later changes arrive as events from the
 * frames or callbacks from the generator, and UpdateControls derives the button states and status
 * text from the generator again. A menu helper opens such dialogs for a layer.
 */
#include "ui/maps/DLG_RUZAGenerator.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/maps/TYClass_RUZA_ExportCrossSection3d.h"
#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"
#include "gis/maps/TYClass_RUZA_GridGenerators.h"
#include "gis/maps/TYClass_RUZA_Interpolation.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/maps/FRM_RUZA_Elevation.h"
#include "ui/maps/FRM_RUZA_ExportCrossSection3d.h"
#include "ui/maps/FRM_RUZA_Generators.h"
#include "ui/maps/FRM_RUZA_Triangulation.h"
#include "ui/maps/TGisMapView.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// "Grid (GRD)|*.grd" as a file dialog's filter "Grid (GRD) (*.grd)".
QString GenDialogFilter(const QString& Filter)
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    // Label and pattern are taken in pairs, and a label left over without a pattern is dropped.
    // "Grids|*.grd;*.asc|Text|*.txt" becomes "Grids (*.grd *.asc);;Text (*.txt)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

}  // namespace

// A frame registered for the class itself is preferred. Otherwise the table row for the class name
// gives a frame name, which is looked up in the four generator lists. The result is null without
// an object or a matching frame, so callers have to check it.
std::unique_ptr<TY3PropertyFrame> CreateGeneratorFrame(TY_Quarvo* Object, QWidget* Parent)
{
    if (!Object) return nullptr;
    const TQuarvoFrameClass* frameClass = QuarvoFrameClasses().FindClassType(&Object->ClassType());
    if (!frameClass)
        if (const TQuarvoFrameTableRow* row = FindQuarvoFrameTableRow(Object->ClassType().ClassName()))
            for (const auto& list : {GeneratorFrameClasses(), VectorGeneratorFrameClasses(),
                                     CrossSectionExportFrameClasses(), MeasurementGeneratorFrameClasses()})
                for (const TQuarvoFrameClass* candidate : list)
                    if (qstrcmp(candidate->Name, row->FrameName) == 0) frameClass = candidate;
    return frameClass ? frameClass->Create(Parent) : nullptr;
}

DLG_RUZAGenerator::DLG_RUZAGenerator(QuarvoPtr<TYClass_RUZA_GeneratorAbstract> Generator, QWidget* Parent)
    : QDialog(Parent), FGenerator(std::move(Generator))
{
    setObjectName(QStringLiteral("DLG_RUZAGenerator"));
    setWindowTitle(FGenerator ? FGenerator->GetUserClassName() : QString());
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* frameArea = new QWidget(scroll);
    FFrameLayout = new QVBoxLayout(frameArea);
    FFrameLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last entry and keeps the frames at the top; AddFrame inserts in front
    // of it.
    FFrameLayout->addStretch(1);
    scroll->setWidget(frameArea);
    scroll->setMinimumWidth(370);
    left->addWidget(scroll, 1);
    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("LB_Status"));
    FStatus->setWordWrap(true);
    left->addWidget(FStatus);
    FProgress = new QProgressBar(this);
    FProgress->setRange(0, 100);
    FProgress->setValue(0);
    left->addWidget(FProgress);
    auto* buttons = new QHBoxLayout;
    Btn_Execute = new QPushButton(GetResString(3526), this);
    Btn_Execute->setObjectName(QStringLiteral("Btn_Execute"));
    Btn_Cancel = new QPushButton(GetResString(1560), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Save = new QPushButton(this);
    Btn_Save->setObjectName(QStringLiteral("Btn_Save"));
    buttons->addWidget(Btn_Execute);
    buttons->addWidget(Btn_Cancel);
    buttons->addWidget(Btn_Save);
    Btn_SaveConfig = new QPushButton(this);
    Btn_SaveConfig->setObjectName(QStringLiteral("Btn_SaveConfig"));
    buttons->addWidget(Btn_SaveConfig);
    left->addLayout(buttons);
    layout->addLayout(left);
    FPreview = new TGisMapView(this);
    FPreview->setObjectName(QStringLiteral("PreviewGIS"));
    FPreview->setMinimumSize(480, 400);
    // Lets eventFilter see the mouse events of the preview before the preview does, which the
    // dragging with the right button depends on.
    FPreview->installEventFilter(this);
    layout->addWidget(FPreview, 1);

    connect(Btn_Execute, &QPushButton::clicked, this, [this] { ExecuteClick(); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(Btn_Save, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(Btn_SaveConfig, &QPushButton::clicked, this, [this] { SaveConfigClick(); });
    // The click arrives in map coordinates while the clipping takes screen coordinates, so it is
    // converted back. With any other generator the click does nothing here.
    connect(FPreview, &TGisMapView::mapClicked, this, [this](QPointF MapPoint) {
        if (auto* clipping = dynamic_cast<TYClass_RUZA_Clipping*>(FGenerator.get()))
            clipping->PreviewMouseDown(FPreview->Viewport().ToScreen(MapPoint));
    });

    // Without a generator the window is still complete but has no callbacks, which is why the
    // handlers below test FGenerator.
    if (!FGenerator) return;
    FGenerator->SetPreviewGIS(FPreview);
    QPointer<DLG_RUZAGenerator> self(this);
    FGenerator->OnBusyEvent = [self](qint64 Pos, qint64 End, bool& Abort) {
        Q_UNUSED(Abort);
        // The percentage is worked out in 64-bit whole numbers before it is narrowed: Pos 3 of End
        // 8 gives 300 / 8 = 37. An End of 0 is passed over, as it would divide by zero.
        if (self && End > 0) self->FProgress->setValue(int(Pos * 100 / End));
    };
    FGenerator->OnDone = [self] {
        if (!self) return;
        self->FProgress->setValue(100);
        self->UpdateControls();
    };
    FGenerator->OnUpdateUIControls = [self] {
        if (self) self->UpdateControls();
    };
    if (dynamic_cast<TYClass_RUZA_Clipping*>(FGenerator.get())) FPreview->SetMouseMode(TGisMouseMode::Select);
    Btn_Save->setText(QString());
    resize(960, 560);
}

// The frames are detached before the generator is freed: they are child widgets and live on until
// the base class destructor deletes them, so they must not keep a pointer to it.
DLG_RUZAGenerator::~DLG_RUZAGenerator()
{
    // The generator waits for its task and takes its layers off the
    // preview while the preview still exists.
    for (TY3PropertyFrame* frame : FFrames)
        frame->SetPropertyClassObject(nullptr, nullptr);
    if (FGenerator) {
        // The guarded pointers in the callbacks are still set while this destructor body runs, so
        // they give no protection here. The callbacks are removed by hand so that a task ending
        // during reset() cannot reach a dialog that is being torn down.
        FGenerator->OnBusyEvent = nullptr;
        FGenerator->OnDone = nullptr;
        FGenerator->OnUpdateUIControls = nullptr;
        FGenerator.reset();
    }
}

void DLG_RUZAGenerator::InitByLayer(TYClass_RUZA_LayerElementar* Layer)
{
    if (!FGenerator) return;
    FGenerator->MapPreview_InitByLayer(Layer);
    BuildFrames();
    UpdateSources();
    // Read after the sources, which may change it. Without an extent this is an empty rectangle,
    // which showEvent finds invalid and replaces with the visible extent of the preview.
    FInitialExtent = FGenerator->PreviewFullExtent().value_or(QRectF());
    UpdateControls();
}

// Follows the same sequence as InitByLayer; only the call that binds the generator differs, so a
// change to one usually belongs in both.
void DLG_RUZAGenerator::InitByMap(IQuarvoRUZAMap* Map)
{
    if (!FGenerator) return;
    FGenerator->MapPreview_InitByMap(Map);
    BuildFrames();
    UpdateSources();
    FInitialExtent = FGenerator->PreviewFullExtent().value_or(QRectF());
    UpdateControls();
}

// Needs a generator, which the callers check. It shows nothing itself: the error text is kept
// until an update succeeds, and UpdateControls has to follow to bring it into the status line.
void DLG_RUZAGenerator::UpdateSources()
{
    // A source that cannot be read (a grid file gone) is said in the
    // status line; the window stays usable.
    try {
        FGenerator->MapPreview_UpdateSources();
        FSourceError.clear();
    } catch (const std::exception& E) {
        FSourceError = QString::fromUtf8(E.what());
    }
}

void DLG_RUZAGenerator::AddFrame(TY_Quarvo* Object)
{
    std::unique_ptr<TY3PropertyFrame> frame = CreateGeneratorFrame(Object, this);
    // A class without a frame is left out silently; the other frames still appear.
    if (!frame) return;
    frame->SetPropertyClassObject(Object, this);
    frame->SetupEdits();
    // The frames place their controls on a panel of fixed size.
    frame->setMinimumSize(frame->childrenRect().united(QRect(0, 0, 1, 1)).size() + QSize(0, 4));
    // The last index belongs to the stretch. With only the stretch present count() is 1 and the
    // frame goes to index 0, the next one to index 1, so the frames keep the order of the AddFrame
    // calls.
    FFrameLayout->insertWidget(FFrameLayout->count() - 1, frame.get());
    // The widget tree owns the frame from here on; FFrames only points to it.
    FFrames.push_back(frame.release());
}

// Also runs from customEvent, where the frame that sent the notice may still be at work, so the
// old frames are deleted later and not at once. Until then they stay in the layout, detached and
// hidden, which does not disturb the insertion before the stretch.
void DLG_RUZAGenerator::BuildFrames()
{
    for (TY3PropertyFrame* frame : FFrames) {
        frame->SetPropertyClassObject(nullptr, nullptr);
        frame->hide();
        frame->deleteLater();
    }
    FFrames.clear();
    AddFrame(FGenerator.get());
    if (auto* interpolation = dynamic_cast<TYClass_RUZA_Interpolation*>(FGenerator.get())) {
        // Remembered so that customEvent can tell a change of type from other edits. A type other
        // than IDW or kriging gets no frame of its own, only the general one and the work extent.
        FBuiltType = interpolation->InterpolationType();
        if (interpolation->InterpolationType() == eit_IDW)
            AddFrame(interpolation->RUZA_InterpolIDW());
        else if (interpolation->InterpolationType() == eit_Kriging)
            AddFrame(interpolation->RUZA_InterpolKriging());
        AddFrame(interpolation->RUZA_GeneratorWorkExtent());
    }
    // The cross-section export's coordinate options are its child.
    if (auto* exporter = dynamic_cast<TYClass_RUZA_ExportCrossSection3d*>(FGenerator.get()))
        AddFrame(exporter->ExportOption2D3D());
}

void DLG_RUZAGenerator::customEvent(QEvent* Event)
{
    if (Event->type() != TQuarvoFrameEvent::EventType()) {
        QDialog::customEvent(Event);
        return;
    }
    const auto* frameEvent = static_cast<TQuarvoFrameEvent*>(Event);
    if (frameEvent->Kind() != yfn_PropertyChange || !FGenerator) return;
    // The sources are read again only for this code, not after every edit. UpdateControls at the
    // end then shows an error or clears an old one.
    if (frameEvent->Code() == GeneratorSourcesChange) UpdateSources();
    // Frames are rebuilt only when the type differs from the one they were built for, since a
    // rebuild replaces the very controls the user is editing.
    if (auto* interpolation = dynamic_cast<TYClass_RUZA_Interpolation*>(FGenerator.get());
        interpolation && interpolation->InterpolationType() != FBuiltType)
        BuildFrames();
    UpdateControls();
}

// Turns dragging with the right button into a left-button drag: the right press, moves and release
// are swallowed, and left-button events at the same position are sent in their place. FSavedMode
// holds the mode to return to and also serves as a flag, a negative value meaning that no such
// drag is running.
bool DLG_RUZAGenerator::eventFilter(QObject* Watched, QEvent* Event)
{
    // The left-button events sent on below come through here again.
    if (Watched == FPreview && !FForwarding) {
        // Clears the flag on every way out of the block, the early returns included. A flag left
        // set would switch this filter off for good.
        const struct TForwarding {
            bool& Flag;
            explicit TForwarding(bool& F) : Flag(F) { Flag = true; }
            ~TForwarding() { Flag = false; }
        } forwarding(FForwarding);
        if (Event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton) {
            // The right button drags the preview in every mode; the mode
            // comes back on release.
            FSavedMode = int(FPreview->MouseMode());
            FPreview->SetMouseMode(TGisMouseMode::Drag);
            auto* mouse = static_cast<QMouseEvent*>(Event);
            QMouseEvent left(QEvent::MouseButtonPress, mouse->position(), mouse->globalPosition(),
                             Qt::LeftButton, Qt::LeftButton, mouse->modifiers());
            QCoreApplication::sendEvent(FPreview, &left);
            return true;
        }
        if (Event->type() == QEvent::MouseMove && FSavedMode >= 0) {
            auto* mouse = static_cast<QMouseEvent*>(Event);
            // A move has no button of its own, only the set of those held down, so buttons() is
            // tested here where press and release test button(). The event sent on follows the
            // same pattern, with NoButton as its button and the left one held.
            if (mouse->buttons() & Qt::RightButton) {
                QMouseEvent move(QEvent::MouseMove, mouse->position(), mouse->globalPosition(), Qt::NoButton,
                                 Qt::LeftButton, mouse->modifiers());
                QCoreApplication::sendEvent(FPreview, &move);
                return true;
            }
        }
        if (Event->type() == QEvent::MouseButtonRelease && FSavedMode >= 0) {
            auto* mouse = static_cast<QMouseEvent*>(Event);
            const bool right = mouse->button() == Qt::RightButton;
            if (right) {
                // Sent while the preview is still in Drag mode, so that the drag ends in the mode
                // it began in; the saved mode comes back only afterwards.
                QMouseEvent release(QEvent::MouseButtonRelease, mouse->position(), mouse->globalPosition(),
                                    Qt::LeftButton, Qt::NoButton, mouse->modifiers());
                QCoreApplication::sendEvent(FPreview, &release);
            }
            FPreview->SetMouseMode(TGisMouseMode(FSavedMode));
            FSavedMode = -1;
            if (right) return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void DLG_RUZAGenerator::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The preview has its size only now: the extent it showed before,
    // fitted to a widget of no size, is shown again.
    if (!FShown && FGenerator) {
        // Done on the first show only, so that hiding and showing the window again keeps the
        // extent the user has moved to.
        FShown = true;
        FGenerator->PreviewSetExtent(FInitialExtent.isValid() ? FInitialExtent : FPreview->VisibleExtent());
    }
}

void DLG_RUZAGenerator::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    if (FGenerator) FGenerator->DoResizeUI();
}

// Holds no state of its own and asks the generator afresh, so it can be called after any change.
// An empty hint means that the generator is ready to execute.
void DLG_RUZAGenerator::UpdateControls()
{
    if (!FGenerator) return;
    const QString hint = FGenerator->CanExecuteHintText();
    const bool running = FGenerator->Running();
    Btn_Execute->setEnabled(hint.isEmpty() && !running);
    Btn_Cancel->setEnabled(running);
    Btn_Save->setEnabled(!running && FGenerator->CanSaveData());
    QString save;
    FGenerator->GetSaveDataDescription(save);
    Btn_Save->setText(save.isEmpty() ? GetResString(1374) : save);
    // An empty description hides the button; the default caption set above is then not seen.
    Btn_Save->setVisible(!save.isEmpty());
    QString config;
    FGenerator->GetSaveConfigExtension(config);
    Btn_SaveConfig->setVisible(!config.isEmpty());
    // The part before the first bar becomes the caption: "Settings|*.cfg" gives "Settings".
    Btn_SaveConfig->setText(config.section(QLatin1Char('|'), 0, 0));
    QString finished;
    FGenerator->GetFinishedMessage(finished);
    // A source error comes first, then the hint as long as nothing is running, then the finished
    // message. During a run the hint is passed over even if it is not empty.
    FStatus->setText(!FSourceError.isEmpty() ? FSourceError : !hint.isEmpty() && !running ? hint : finished);
}

QString DLG_RUZAGenerator::StatusText() const
{
    return FStatus->text();
}

void DLG_RUZAGenerator::Started()
{
    FProgress->setValue(0);
    UpdateControls();
}

void DLG_RUZAGenerator::ExecuteClick()
{
    if (!FGenerator || !FGenerator->CanExecute()) return;
    try {
        FGenerator->Execute();
    } catch (const std::exception& E) {
        // Written straight to the label, and the method returns without UpdateControls, which
        // would replace the text at once. The message stays until the next refresh.
        FStatus->setText(QString::fromUtf8(E.what()));
        return;
    }
    Started();
}

// Only passes the request on. The buttons change when a callback of the generator leads to
// UpdateControls.
void DLG_RUZAGenerator::CancelClick()
{
    if (FGenerator) FGenerator->DoCancel();
}

// Takes a ready file name, so it works without the file dialog. It returns false both when there
// is nothing to save and when saving throws, but only the second case changes the status text.
bool DLG_RUZAGenerator::SaveResult(const QString& FileName)
{
    if (!FGenerator || !FGenerator->CanSaveData()) return false;
    try {
        FGenerator->SaveData(0, FileName);
    } catch (const std::exception& E) {
        FStatus->setText(QString::fromUtf8(E.what()));
        return false;
    }
    return true;
}

void DLG_RUZAGenerator::SaveClick()
{
    if (!FGenerator || !FGenerator->CanSaveData()) return;
    TFileSuggestions suggestions;
    FGenerator->GetSuggestionSaveFileNames(suggestions);
    // Only the first suggestion supplies the name and filter; without suggestions the file dialog
    // opens with neither.
    const QString name = suggestions.empty() ? QString() : suggestions.front()->FileName;
    const QString filter = suggestions.empty() ? QString() : GenDialogFilter(suggestions.front()->FileFilter);
    const QString file = QFileDialog::getSaveFileName(this, Btn_Save->text(), name, filter);
    // An empty name means that the user cancelled.
    if (!file.isEmpty()) SaveResult(file);
}

// Unlike SaveResult this does not ask CanSaveData, since it writes the generator object itself and
// not its result.
bool DLG_RUZAGenerator::SaveConfig(const QString& FileName)
{
    if (!FGenerator) return false;
    try {
        FGenerator->SaveQuarvoClassToFile(FileName);
    } catch (const std::exception& E) {
        FStatus->setText(QString::fromUtf8(E.what()));
        return false;
    }
    return true;
}

void DLG_RUZAGenerator::SaveConfigClick()
{
    if (!FGenerator) return;
    QString extension;
    FGenerator->GetSaveConfigExtension(extension);
    // The same text gives the button its caption and the dialog its filter; when it is empty,
    // UpdateControls hides the button as well.
    if (extension.isEmpty()) return;
    const QString file =
        QFileDialog::getSaveFileName(this, Btn_SaveConfig->text(), QString(), GenDialogFilter(extension));
    if (!file.isEmpty()) SaveConfig(file);
}

void FillGeneratorMenu(QMenu* Menu, TYClass_RUZA_LayerElementar* Layer, QWidget* Parent)
{
    if (!Menu || !Layer) return;
    // Each choice gets a generator and a dialog of its own. The layer is held as a plain pointer,
    // so it must still exist when an action is chosen. InitByLayer runs before show, because the
    // first show applies the extent it stores.
    const auto open = [Layer, Parent](QuarvoPtr<TYClass_RUZA_GeneratorAbstract> Generator) {
        auto* dialog = new DLG_RUZAGenerator(std::move(Generator), Parent);
        // Closing the window deletes the dialog, and its destructor then frees the generator.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->InitByLayer(Layer);
        dialog->show();
    };
    QAction* interpolation = Menu->addAction(
        GetResString(4951), Menu, [open] { open(TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>()); });
    interpolation->setEnabled(Layer->AsVectorLayer() != nullptr);
    QAction* contours = Menu->addAction(GetResString(10254), Menu,
                                        [open] { open(TY_Quarvo::CreateRoot<TYClass_RUZA_ContourLine>()); });
    QAction* clipping = Menu->addAction(GetResString(10290), Menu,
                                        [open] { open(TY_Quarvo::CreateRoot<TYClass_RUZA_Clipping>()); });
    // Entries that do not suit the layer are greyed out, not left out: interpolation needs a
    // vector layer, contours and clipping a pixel layer.
    const bool pixels = Layer->AsPixelLayer() != nullptr;
    contours->setEnabled(pixels);
    clipping->setEnabled(pixels);
}
