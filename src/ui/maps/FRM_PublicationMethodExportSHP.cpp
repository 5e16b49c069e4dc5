/*
 * Previews the layer of a shapefile export as a map and as an attribute table. Filling the frame
 * hooks it to the method's before and after callbacks, then has the method create its layer in the
 * viewer and fills the table from that result layer. The callbacks later decide whether the export
 * may run and report its success. They point back at the frame, so the destructor must undo them.
 */
#include "ui/maps/FRM_PublicationMethodExportSHP.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "ui/maps/TGisMapView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <ogr_feature.h>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodExportSHP)

TYFRM_PublicationMethodExportSHP::TYFRM_PublicationMethodExportSHP(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(this);
    LBHint = new QLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setWordWrap(true);
    layout->addWidget(LBHint);
    LB_ProcessPreview = new QLabel(GetResString(10086), this);
    LB_ProcessPreview->setObjectName(QStringLiteral("LB_ProcessPreview"));
    LB_ProcessPreview->hide();
    layout->addWidget(LB_ProcessPreview);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Tab_Preview = new QWidget(PageControl);
    Tab_Preview->setObjectName(QStringLiteral("Tab_Preview"));
    auto* previewLayout = new QVBoxLayout(Tab_Preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    GISViewer = new TGisMapView(Tab_Preview);
    GISViewer->setObjectName(QStringLiteral("GISViewer"));
    previewLayout->addWidget(GISViewer);
    PageControl->addTab(Tab_Preview, GetResString(7976));
    Tab_Data = new QWidget(PageControl);
    Tab_Data->setObjectName(QStringLiteral("Tab_Data"));
    auto* dataLayout = new QVBoxLayout(Tab_Data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new QTableView(Tab_Data);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not own its model, so the frame is made its parent and deletes it.
    FDataSet = new QStandardItemModel(this);
    DBGrid1->setModel(FDataSet);
    dataLayout->addWidget(DBGrid1);
    PageControl->addTab(Tab_Data, GetResString(5058));
    layout->addWidget(PageControl, 1);
}

TYFRM_PublicationMethodExportSHP::~TYFRM_PublicationMethodExportSHP()
{
    // The callbacks capture this frame and the method can outlive it, so they are removed first.
    // The layer is released here because the viewer, a child widget, still exists in the
    // destructor's body and is deleted only afterwards.
    if (TYClass_PublicationMethodExportSHP* m = Method()) {
        m->OnBeforeExecute = nullptr;
        m->OnAfterExecute = nullptr;
        // The map's layers leave the viewer, which goes with the frame.
        m->ReleaseLayer();
    }
}

TYClass_PublicationMethodExportSHP* TYFRM_PublicationMethodExportSHP::Method() const
{
    return QuarvoCast<TYClass_PublicationMethodExportSHP>(GetPropertyClassObject());
}

void TYFRM_PublicationMethodExportSHP::FillEdits()
{
    TYClass_PublicationMethodExportSHP* m = Method();
    if (!m) return;
    // Assigned at every filling; the new callback replaces the one before, so they do not pile up.
    m->OnBeforeExecute = [this](TYClass_PublicationMethod*, bool& CanExecute) { BeforeExecute(CanExecute); };
    m->OnAfterExecute = [this](TYClass_PublicationMethod*) { AfterExecute(); };
    LBHint->setText(GetResString(m->ProduceMode() == prod_Lines ? 8457 : 5755));
    BuildPreview();
}

void TYFRM_PublicationMethodExportSHP::BuildPreview()
{
    TYClass_PublicationMethodExportSHP* m = Method();
    // The label stands in for the pages while the build keeps the event loop from running. User
    // input is left out of the event pass below, so no click can act on the half-built frame.
    PageControl->hide();
    LB_ProcessPreview->show();
    // The label is painted before the layer is built.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Errors are kept until the pages are back and the label is gone, and only then shown.
    QStringList errors;
    try {
        // A viewer that already holds a layer keeps it, so a repeated filling does not add a
        // second one.
        if (GISViewer->Layers().Count() == 0) m->CreateLayer(GISViewer);
    } catch (const EQuarvoError& e) {
        errors = e.Errors();
    }
    // Runs after a failed build too; without a result layer the table is just emptied.
    FillAttributeTable();
    PageControl->show();
    LB_ProcessPreview->hide();
    if (!errors.isEmpty()) {
        // A set ShowError takes the place of the message dialog.
        if (ShowError)
            ShowError(errors);
        else
            ShowMessageDlg(errors.join(u'\n'), GetResString(5754), mtError);
    }
    // Once shown: the whole layer, a little smaller than the window.
    QTimer::singleShot(0, GISViewer, [view = GISViewer] {
        // The zoom is anchored at the window's centre: in a view of 800 by 600 that is (400, 300),
        // and 0.95 leaves a small margin. The viewer is the timer's context object, so the call is
        // dropped if the viewer goes first.
        view->FullExtentZoom();
        view->Zoom(QPointF(view->width() / 2.0, view->height() / 2.0), 0.95);
    });
}

void TYFRM_PublicationMethodExportSHP::FillAttributeTable()
{
    // Clearing removes the headers with the rows, so they are set anew below. An early return
    // leaves an empty table, not the previous layer's data.
    FDataSet->clear();
    TYClass_PublicationMethodExportSHP* m = Method();
    // The cast gives null for a layer that is not a vector layer, which is treated like no layer.
    const auto* layer =
        m && m->ResultLayer ? dynamic_cast<const TGisVectorLayer*>(m->ResultLayer->TatukLayer()) : nullptr;
    if (!layer) return;
    QStringList headers;
    for (int f = 0; f < layer->FieldCount(); ++f)
        headers << layer->FieldName(f);
    FDataSet->setHorizontalHeaderLabels(headers);
    for (qint64 uid : layer->UIDs()) {
        const OGRFeature* feature = layer->Feature(uid);
        // An id without a feature gives no row, so the table can have fewer rows than there are
        // ids.
        if (!feature) continue;
        QList<QStandardItem*> row;
        // The returned text belongs to the feature and may be overwritten by a later call;
        // fromUtf8 copies it at once.
        for (int f = 0; f < layer->FieldCount(); ++f)
            row << new QStandardItem(QString::fromUtf8(feature->GetFieldAsString(f)));
        FDataSet->appendRow(row);
    }
}

void TYFRM_PublicationMethodExportSHP::BeforeExecute(bool& CanExecute)
{
    TYClass_PublicationMethodExportSHP* m = Method();
    // Replaces whatever value came in: the export may run only when the method has a result layer
    // with a map layer behind it.
    CanExecute = m && m->ResultLayer && m->ResultLayer->TatukLayer();
}

void TYFRM_PublicationMethodExportSHP::AfterExecute()
{
    TYClass_PublicationMethodExportSHP* m = Method();
    // Silent in automation mode, where nobody may be there to close a dialog, and after an export
    // that did not succeed.
    if (!m || m->InAutomationMode() || !m->ExportOK) return;
    if (ShowInformation)
        ShowInformation(GetResString(8176));
    else
        ShowMessageDlg(GetResString(8176), GetResString(3189), mtInformation);
}
