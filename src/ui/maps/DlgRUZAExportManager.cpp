/*
 * Turns the dialog's options into a preview layer and writes that layer to a file. A change that
 * affects the content ends in RebuildPreview, which collects the chosen objects on the calling
 * thread and hands the copy to a pool task for conversion. PreviewReady takes the task's result
 * into FPreview, and UpdateState derives from it whether saving is possible. FPreviewPending is
 * true from the start of a task until its result is taken, so a result is taken once. Save writes
 * FPreview and does not read the source layer again.
 */
#include "ui/maps/DlgRUZAExportManager.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TRUZALayerExport.h"
#include "ui/maps/TGisMapView.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>
#include <QVBoxLayout>

TDlgRUZAExportManager::TDlgRUZAExportManager(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(GetResString(2438));
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(GetResString(10099), this));
    BtnEdit_SaveFileName = new QLineEdit(this);
    fileRow->addWidget(BtnEdit_SaveFileName, 1);
    Btn_Browse = new QPushButton(QStringLiteral("..."), this);
    fileRow->addWidget(Btn_Browse);
    layout->addLayout(fileRow);

    auto* options = new QHBoxLayout;
    // Radio buttons exclude each other within one parent, so the two group boxes keep the choice
    // of objects and the choice of geometry type independent.
    Group_ExportSet = new QGroupBox(GetResString(1408), this);
    auto* setLayout = new QVBoxLayout(Group_ExportSet);
    RB_All = new QRadioButton(GetResString(10267), Group_ExportSet);
    RB_Selected = new QRadioButton(GetResString(10259), Group_ExportSet);
    RB_VisibleExtent = new QRadioButton(GetResString(4213), Group_ExportSet);
    RB_All->setChecked(true);
    for (QRadioButton* b : {RB_All, RB_Selected, RB_VisibleExtent})
        setLayout->addWidget(b);
    options->addWidget(Group_ExportSet);
    Group_GeometrieType = new QGroupBox(GetResString(10260), this);
    auto* typeLayout = new QVBoxLayout(Group_GeometrieType);
    RB_Points = new QRadioButton(GetResString(1447), Group_GeometrieType);
    RB_Arcs = new QRadioButton(GetResString(10261), Group_GeometrieType);
    RB_Polygons = new QRadioButton(GetResString(10262), Group_GeometrieType);
    RB_Points->setChecked(true);
    for (QRadioButton* b : {RB_Points, RB_Arcs, RB_Polygons})
        typeLayout->addWidget(b);
    options->addWidget(Group_GeometrieType);
    layout->addLayout(options);

    auto* epsgRow = new QHBoxLayout;
    epsgRow->addWidget(new QLabel(GetResString(5084), this));
    BtnEdit_EPSG = new QLineEdit(this);
    epsgRow->addWidget(BtnEdit_EPSG, 1);
    layout->addLayout(epsgRow);

    Group_Preview = new QGroupBox(GetResString(7976), this);
    auto* previewLayout = new QVBoxLayout(Group_Preview);
    Panel_GIS = new TGisMapView(Group_Preview);
    Panel_GIS->setMinimumSize(240, 180);
    Panel_GIS->SetMouseMode(TGisMouseMode::Zoom);
    previewLayout->addWidget(Panel_GIS);
    layout->addWidget(Group_Preview, 1);

    LB_Status = new QLabel(this);
    LB_Status->setWordWrap(true);
    layout->addWidget(LB_Status);
    TBtn_Save = new QPushButton(GetResString(1374), this);
    layout->addWidget(TBtn_Save);

    // A change toggles two buttons, one off and one on; testing On gives one rebuild instead of
    // two.
    for (QRadioButton* b : {RB_All, RB_Selected, RB_VisibleExtent, RB_Points, RB_Arcs, RB_Polygons})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On && !FInSetup) RebuildPreview();
        });
    // This runs on each edit of the text, so a code typed by hand passes through partial values;
    // those that are not known codes end in RebuildPreview without a task.
    connect(BtnEdit_EPSG, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) RebuildPreview();
    });
    // Going from out.gml to out.shp rebuilds, since the content may change; from out.shp to
    // other.shp only the save condition is checked again.
    connect(BtnEdit_SaveFileName, &QLineEdit::textChanged, this, [this] {
        if (FInSetup) return;
        // The geometry type counts for shapefiles only.
        if (TRUZALayerExport::IsShapeFile(BtnEdit_SaveFileName->text()) != FWasShapeFile)
            RebuildPreview();
        else
            UpdateState();
    });
    connect(Btn_Browse, &QPushButton::clicked, this, &TDlgRUZAExportManager::BrowseFile);
    connect(TBtn_Save, &QPushButton::clicked, this, &TDlgRUZAExportManager::Save);
    // Connected before any future is set, so no finish can be missed; the signal arrives through
    // the event loop of the dialog's thread.
    connect(&FPreviewWatcher, &QFutureWatcher<TPreviewResult>::finished, this,
            &TDlgRUZAExportManager::PreviewReady);
    UpdateState();
}

TDlgRUZAExportManager::~TDlgRUZAExportManager()
{
    // The task holds its own copy of the shapes; the dialog only waits for it
    // to end before its members go.
    FPreviewWatcher.disconnect(this);
    // Returns at once when no task was ever started.
    FPreviewFuture.waitForFinished();
    // The layer stack holds a plain pointer. FPreview goes with the members, but Panel_GIS goes
    // later, as a child widget in the base destructor, so the layer has to leave the stack here.
    if (FPreview) Panel_GIS->Layers().Remove(FPreview.get());
}

// FInSetup silences the text handlers, otherwise the new code would start a preview while the old
// file name still stands. Source and SourceView are read again at each rebuild, so both must
// outlive their use here. A StartEPSG of 0 or less leaves the field empty, and no preview is
// built.
void TDlgRUZAExportManager::SetVectorSource(const TGisVectorLayer* Source, IGisMapViewer* SourceView,
                                            int StartEPSG, const QString& FileName)
{
    FInSetup = true;
    FVectorSource = Source;
    FSourceView = SourceView;
    BtnEdit_EPSG->setText(StartEPSG > 0 ? QString::number(StartEPSG) : QString());
    BtnEdit_SaveFileName->setText(FileName);
    FInSetup = false;
    RebuildPreview();
}

// " 4326 " gives 4326; "x", an empty field, a negative number or a code the registry does not know
// gives 0.
int TDlgRUZAExportManager::DisplayEPSG() const
{
    bool ok = false;
    const int code = BtnEdit_EPSG->text().trimmed().toInt(&ok);
    return ok && code > 0 && TGisCrsRegistry::Instance().IsKnown(code) ? code : 0;
}

void TDlgRUZAExportManager::RebuildPreview()
{
    // Takes over a running task first, so that its late result cannot replace the new preview;
    // what it delivers is dropped by the next lines.
    WaitForPreview();
    if (FPreview) Panel_GIS->Layers().Remove(FPreview.get());
    FPreview.reset();
    Panel_GIS->InvalidateMap();
    LB_Status->clear();
    // Set before the early return, so the file name handler compares with the current kind even
    // when no preview is built.
    FWasShapeFile = TRUZALayerExport::IsShapeFile(BtnEdit_SaveFileName->text());
    const int epsg = DisplayEPSG();
    if (!FVectorSource || epsg == 0) {
        UpdateState();
        return;
    }
    TRUZAExportOptions options;
    options.Set = RB_Selected->isChecked()        ? es_Selected
                  : RB_VisibleExtent->isChecked() ? es_VisibleExtent
                                                  : es_All;
    // The extent is the one the map shows at this moment. Without a map view there is none, and
    // the choice falls back to all objects.
    if (FSourceView) {
        options.VisibleExtent = FSourceView->Viewport().VisibleExtent();
        options.ViewEPSG = FSourceView->Viewport().EPSG();
    } else if (options.Set == es_VisibleExtent) {
        options.Set = es_All;
    }
    options.Geometry = RB_Polygons->isChecked() ? eg_Polygons : RB_Arcs->isChecked() ? eg_Arcs : eg_Points;
    // The shapes are taken here, where the map changes them; the task works
    // on its own copy only.
    std::shared_ptr<TGisVectorLayer> snapshot;
    try {
        snapshot = TRUZALayerExport::BuildPreview(*FVectorSource, options, FWasShapeFile);
    } catch (const EQuarvoError& e) {
        // The detailed error list is preferred, one entry per line; the general message stands in
        // when the list is empty.
        LB_Status->setText(e.Errors().isEmpty() ? e.Message() : e.Errors().join(QLatin1Char('\n')));
        UpdateState();
        return;
    }
    // Set before the task starts, so the UpdateState at the end already keeps Save disabled.
    FPreviewPending = true;
    // QPromise can only be moved; the shared pointer lets the lambda be copied and keeps the
    // promise alive until the task ends. The lambda captures no dialog member.
    auto promise = std::make_shared<QPromise<TPreviewResult>>();
    FPreviewFuture = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, snapshot, epsg] {
        TPreviewResult result;
        result.EPSG = epsg;
        // An exception must not leave the pool thread, so a failure travels as text in the result,
        // with Layer left null. Only the code is set here because objects and geometry type were
        // already settled in the snapshot.
        try {
            TRUZAExportOptions convert;
            convert.EPSG = epsg;
            result.Layer = TRUZALayerExport::BuildPreview(*snapshot, convert, false);
        } catch (const EQuarvoError& e) {
            result.Error = e.Errors().isEmpty() ? e.Message() : e.Errors().join(QLatin1Char('\n'));
        } catch (const std::exception& e) {
            result.Error = QString::fromLocal8Bit(e.what());
        }
        // The conversions this thread cached go with the task.
        TGisCrsRegistry::ReleaseThreadCache();
        // Whoever waits for the future wakes after finish, when the cache above has already been
        // released.
        promise->addResult(result);
        promise->finish();
    });
    FPreviewWatcher.setFuture(FPreviewFuture);
    UpdateState();
}

// Blocks the event loop, so the watcher's signal cannot arrive meanwhile; PreviewReady is
// therefore called directly, and the later signal finds nothing pending.
void TDlgRUZAExportManager::WaitForPreview()
{
    if (!FPreviewPending) return;
    FPreviewFuture.waitForFinished();
    PreviewReady();
}

void TDlgRUZAExportManager::PreviewReady()
{
    // The watcher's report of a task already taken by WaitForPreview.
    if (!FPreviewPending || !FPreviewFuture.isFinished()) return;
    FPreviewPending = false;
    // Exactly one of two outcomes follows: a null Layer shows the error and leaves FPreview empty,
    // otherwise the layer is shown.
    const TPreviewResult result = FPreviewFuture.result();
    if (!result.Layer) {
        LB_Status->setText(result.Error);
    } else {
        FPreview = result.Layer;
        // The view takes the layer's system before the layer is added, and the zoom comes last so
        // that it covers the new layer.
        Panel_GIS->SetEPSG(result.EPSG);
        Panel_GIS->Layers().Add(FPreview.get());
        Panel_GIS->FullExtentZoom();
    }
    UpdateState();
}

// Must run after every change of file name, code, preview or pending flag, because Save relies on
// the button's state as its own condition.
void TDlgRUZAExportManager::UpdateState()
{
    const QString file = BtnEdit_SaveFileName->text();
    Group_GeometrieType->setVisible(TRUZALayerExport::IsShapeFile(file));
    // Nothing to write, no known system or no place to write it: no save.
    TBtn_Save->setEnabled(!FPreviewPending && FPreview && FPreview->FeatureCount() > 0 &&
                          DisplayEPSG() != 0 && TRUZALayerExport::CanSave(file));
}

bool TDlgRUZAExportManager::Save()
{
    // Save can be called without the button, so the state is brought up to date before it is
    // tested. A task still running is waited for, not refused.
    WaitForPreview();
    UpdateState();
    if (!TBtn_Save->isEnabled()) return false;
    try {
        const TRUZAExportResult result = TRUZALayerExport::Save(*FPreview, BtnEdit_SaveFileName->text());
        // Three written objects give the text of resource 1043 followed by " (3)"; warnings are
        // added only when objects were skipped.
        QStringList lines{QStringLiteral("%1 (%2)").arg(GetResString(1043)).arg(result.Written)};
        if (result.Skipped > 0) lines << result.Warnings;
        LB_Status->setText(lines.join(QLatin1Char('\n')));
        return true;
    } catch (const EQuarvoError& e) {
        LB_Status->setText(e.Errors().isEmpty() ? e.Message() : e.Errors().join(QLatin1Char('\n')));
        return false;
    }
}

void TDlgRUZAExportManager::BrowseFile()
{
    // Turns entries of the form "A|*.a" into Qt's filter syntax: "A|*.a;;B|*.b" becomes "A (*.a;;B
    // (*.b", then "A (*.a);;B (*.b", and the last bracket is appended.
    const QString filter = QStringList{GetResString(5756), GetResString(8520), GetResString(8523),
                                       GetResString(8526), GetResString(5003), GetResString(1613)}
                               .join(QStringLiteral(";;"))
                               .replace(QLatin1Char('|'), QStringLiteral(" ("))
                               .replace(QStringLiteral(";;"), QStringLiteral(");;")) +
                           QLatin1Char(')');
    const QString name =
        QFileDialog::getSaveFileName(this, GetResString(2438), BtnEdit_SaveFileName->text(), filter);
    // An empty name means the file dialog was cancelled. Otherwise setText triggers the handler
    // that rebuilds or checks again.
    if (!name.isEmpty()) BtnEdit_SaveFileName->setText(name);
}

// Escape and Ctrl+F4 both reject the dialog, but only after a running task has been taken over.
void TDlgRUZAExportManager::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape ||
        (Event->key() == Qt::Key_F4 && Event->modifiers() & Qt::ControlModifier)) {
        WaitForPreview();
        reject();
        return;
    }
    QDialog::keyPressEvent(Event);
}
