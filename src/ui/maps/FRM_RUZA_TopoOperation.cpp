/*
 * Edits one topology operation: its name, type, buffer distance and preview mode, with a small map
 * that shows what the operation does. The handlers write to the operation first and then redraw,
 * because the preview is computed from the operation and not from the controls. Either preview
 * starts by replacing two layers, one for inputs and one for results, and ends by fitting the view
 * to their shapes. The symbol preview uses fixed polygons, while the data preview executes the
 * operation itself. The map view refers to layers that this frame owns, so they must leave its
 * stack before they are freed.
 */
#include "ui/maps/FRM_RUZA_TopoOperation.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisLayerStyle.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_TopoOperation.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/maps/TGisMapView.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>

#include <ogr_feature.h>
#include <ogr_geometry.h>

QUARVO_FRAME_IMPL(TYFRM_RUZA_TopoOperation)

namespace {

// The demonstration polygons (rings closed).
constexpr const char* TopoDemoA = "POLYGON ((0 3, 3 6, 6 3, 3 0, 0 3))";
// Overlaps the first diamond between x = 4 and x = 6. The outlines cross at (5, 2) and (5, 4), so
// operations on two shapes give visibly different results.
constexpr const char* TopoDemoB = "POLYGON ((4 3, 7 6, 10 3, 7 0, 4 3))";
// The corner at (5, 4) is a notch between (6, 5) and (6, 2). A convex hull closes it, so the
// result differs from the input. These constants must stay parseable WKT, because
// UpdateTopoDemoPreview dereferences the parsed result directly.
constexpr const char* TopoDemoSingle = "POLYGON ((0 3, 3 6, 6 5, 5 4, 6 2, 3 0, 0 3))";

// The height taken by the name, the type and the two radio buttons, which end at 106. LayoutPanels
// places the remaining panels below it.
constexpr int TopoHeaderHeight = 112;
constexpr int TopoParamsHeight = 40;
constexpr int TopoInfoHeight = 34;

// Inputs: red outline 2 wide over a half transparent red; the result: green
// outline 4 wide, no fill, green points of 6 pixels; both labelled.
TGisLayerStyle TopoInputStyle()
{
    return TGisLayerStyle::Parse(QStringLiteral("Area.Color=255:0:0:64\nArea.Pattern=Solid\n"
                                                "Area.OutlineColor=255:0:0\nArea.OutlineWidth=2\n"
                                                "Label.Field=LABEL\nLabel.Color=255:0:0\nLabel.Size=14\n"));
}

TGisLayerStyle TopoResultStyle()
{
    return TGisLayerStyle::Parse(QStringLiteral(
        "Area.Color=0:128:0:128\nArea.Pattern=Clear\nArea.OutlineColor=0:128:0\nArea.OutlineWidth=4\n"
        "Line.Color=0:128:0\nLine.Width=4\nMarker.Color=0:128:0\nMarker.OutlineColor=0:128:0\nMarker.Size=6\n"
        "Label.Field=LABEL\nLabel.Color=0:128:0\nLabel.Size=14\n"));
}

std::unique_ptr<TGisVectorLayer> TopoPreviewLayer(const QString& Name)
{
    auto layer = std::make_unique<TGisVectorLayer>(Name);
    // LABEL is the first field and so has index 0, which AddPreviewShape relies on. Both styles
    // name it in Label.Field, so renaming or moving it affects all three places.
    layer->AddField(QStringLiteral("LABEL"), OFTString, 8);
    return layer;
}

}  // namespace

TYFRM_RUZA_TopoOperation::TYFRM_RUZA_TopoOperation(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    resize(420, 420);
    auto label = [this](const char* Name, int Y, const QString& Text) {
        auto* l = new TQuarvoLabel(this);
        l->setObjectName(QLatin1String(Name));
        l->setGeometry(8, Y + 3, 90, 16);
        l->setText(Text);
        return l;
    };
    LB1 = label("LB1", 6, GetResStringColon(2051));
    Edit_Name = new QLineEdit(this);
    Edit_Name->setObjectName(QStringLiteral("Edit_Name"));
    LB2 = label("LB2", 34, GetResStringColon(8204));
    CBx_OpType = new QComboBox(this);
    CBx_OpType->setObjectName(QStringLiteral("CBx_OpType"));
    QStringList names;
    TYClass_RUZA_TopoOperation::GetOperationNames(names);
    CBx_OpType->addItems(names);
    RB_SymbolPreview = new QRadioButton(GetResString(8222), this);
    RB_SymbolPreview->setObjectName(QStringLiteral("RB_SymbolPreview"));
    RB_DataPreview = new QRadioButton(GetResString(8223), this);
    RB_DataPreview->setObjectName(QStringLiteral("RB_DataPreview"));
    RB_SymbolPreview->setChecked(true);

    Panel_TopoParams = new TQuarvoPanel(this);
    Panel_TopoParams->setObjectName(QStringLiteral("Panel_TopoParams"));
    LB3 = new TQuarvoLabel(Panel_TopoParams);
    LB3->setObjectName(QStringLiteral("LB3"));
    LB3->setGeometry(8, 11, 90, 16);
    LB3->setText(GetResStringColon(3045));
    SpinEdit_Buffer = new QDoubleSpinBox(Panel_TopoParams);
    SpinEdit_Buffer->setObjectName(QStringLiteral("SpinEdit_Buffer"));
    SpinEdit_Buffer->setGeometry(104, 8, 120, 22);
    SpinEdit_Buffer->setDecimals(2);
    // Must be set before a value is loaded: a QDoubleSpinBox starts with 0 to 99.99 and would
    // clamp a larger or negative distance. With two decimals a stored 12.347 is shown as 12.35.
    SpinEdit_Buffer->setRange(-1e7, 1e7);

    Panel_PreviewGIS = new TQuarvoPanel(this);
    Panel_PreviewGIS->setObjectName(QStringLiteral("Panel_PreviewGIS"));
    FGISDemo = new TGisMapView(Panel_PreviewGIS);
    FGISDemo->setObjectName(QStringLiteral("GISDemo"));
    LB_PreviewInfo = new TQuarvoLabel(this);
    LB_PreviewInfo->setObjectName(QStringLiteral("LB_PreviewInfo"));
    LB_PreviewInfo->setWordWrap(true);
    LB_PreviewInfo->hide();
    // Called by hand because Qt holds back the resize event of a widget that is not shown yet, and
    // the controls would have no proper geometry until then.
    LayoutPanels();

    connect(CBx_OpType, &QComboBox::currentIndexChanged, this, [this] { CBx_OpTypeChange(); });
    connect(Edit_Name, &QLineEdit::textChanged, this, [this] { Edit_NameChange(); });
    // The radio buttons use clicked, which setChecked does not send, so FillEdits can set them
    // without starting a preview twice.
    connect(RB_SymbolPreview, &QRadioButton::clicked, this, [this] { RB_PreviewModeClick(); });
    connect(RB_DataPreview, &QRadioButton::clicked, this, [this] { RB_PreviewModeClick(); });
    connect(SpinEdit_Buffer, &QDoubleSpinBox::valueChanged, this, [this] { SpinEdit_BufferChange(); });
}

// The layers are members and go right after this body, whereas FGISDemo is a child widget that Qt
// deletes later, in the base destructor. Without the Clear the view would still refer to freed
// layers in between.
TYFRM_RUZA_TopoOperation::~TYFRM_RUZA_TopoOperation()
{
    // The view lets go of the layers before they are freed.
    FGISDemo->Layers().Clear();
}

TYClass_RUZA_TopoOperation* TYFRM_RUZA_TopoOperation::Operation() const
{
    return QuarvoCast<TYClass_RUZA_TopoOperation>(FPropQuarvo);
}

// Stacks the header, the optional buffer row, the map and the optional info text. At a height of
// 420 with both optional parts shown, the map starts at 112 + 40 = 152 and gets 420 - 152 - 34 - 4
// = 230, and the info text lies from 384 to 418. With both hidden the map gets 304. It has to run
// again after either part is shown or hidden.
void TYFRM_RUZA_TopoOperation::LayoutPanels()
{
    const int w = std::max(width(), 200);
    Edit_Name->setGeometry(104, 6, w - 112, 22);
    CBx_OpType->setGeometry(104, 34, w - 112, 22);
    RB_SymbolPreview->setGeometry(8, 62, w - 16, 20);
    RB_DataPreview->setGeometry(8, 86, w - 16, 20);
    // isHidden, not isVisible: before the frame itself is shown, isVisible is false for its
    // children as well, and the row would get no height.
    const int params = Panel_TopoParams->isHidden() ? 0 : TopoParamsHeight;
    Panel_TopoParams->setGeometry(0, TopoHeaderHeight, w, params);
    const int info = LB_PreviewInfo->isHidden() ? 0 : TopoInfoHeight;
    const int top = TopoHeaderHeight + params;
    // In a low frame the map keeps at least 60, even if the lower part then runs past the frame's
    // edge.
    const int previewHeight = std::max(60, height() - top - info - 4);
    Panel_PreviewGIS->setGeometry(4, top, w - 8, previewHeight);
    FGISDemo->setGeometry(0, 0, w - 8, previewHeight);
    LB_PreviewInfo->setGeometry(8, top + previewHeight + 2, w - 16, info);
}

void TYFRM_RUZA_TopoOperation::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    LayoutPanels();
}

void TYFRM_RUZA_TopoOperation::SetParamsPanelHeight()
{
    const TYClass_RUZA_TopoOperation* operation = Operation();
    // The distance matters for a buffer alone, so the row disappears for the other types and the
    // map takes its place.
    Panel_TopoParams->setVisible(operation && operation->OperationType() == tot_Buffer);
    LayoutPanels();
}

void TYFRM_RUZA_TopoOperation::FillEdits()
{
    TYClass_RUZA_TopoOperation* operation = Operation();
    if (!operation) return;
    CBx_OpType->setCurrentIndex(
        CBx_OpType->findText(TYClass_RUZA_TopoOperation::OpNameByType(operation->OperationType())));
    Edit_Name->setText(operation->DisplayName());
    // The checked button of an exclusive pair ignores setChecked(false). The switch is made by
    // whichever of these two calls passes true, so both are needed to cover both modes.
    RB_DataPreview->setChecked(operation->RealDataPreview());
    RB_SymbolPreview->setChecked(!operation->RealDataPreview());
    SpinEdit_Buffer->setValue(operation->BufferDistance());
    SetParamsPanelHeight();
    // Comes last because it reads the radio buttons to pick the preview. The handlers are silent
    // during setup, so nothing else draws it.
    UpdateTopoPreview();
}

void TYFRM_RUZA_TopoOperation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample type and name fire the change signals, and the flag keeps them out of a connected
    // operation. The previous value is restored, so a surrounding setup goes on.
    const bool setup = FInSetup;
    FInSetup = true;
    CBx_OpType->setCurrentIndex(CBx_OpType->findText(GetResString(8202)));
    Edit_Name->setText(QStringLiteral("Operation A"));
    FInSetup = setup;
}

void TYFRM_RUZA_TopoOperation::CBx_OpTypeChange()
{
    TYClass_RUZA_TopoOperation* operation = Operation();
    if (FInSetup || !operation) return;
    // The type is stored before the refreshes below, as the buffer row and the preview both read
    // it from the operation.
    operation->SetOperationType(TYClass_RUZA_TopoOperation::OpTypeByName(CBx_OpType->currentText()));
    RefreshClassName();
    operation->TreeViewUI_RefreshChildNodes(false);
    SetParamsPanelHeight();
    UpdateTopoPreview();
}

// textChanged also fires for setText, so the FInSetup test is what separates loading a name from
// typing one. The name is stored at each keystroke.
void TYFRM_RUZA_TopoOperation::Edit_NameChange()
{
    TYClass_RUZA_TopoOperation* operation = Operation();
    if (FInSetup || !operation) return;
    operation->SetDisplayName(Edit_Name->text());
    RefreshClassName();
}

void TYFRM_RUZA_TopoOperation::RB_PreviewModeClick()
{
    TYClass_RUZA_TopoOperation* operation = Operation();
    if (FInSetup || !operation) return;
    operation->SetRealDataPreview(RB_DataPreview->isChecked());
    UpdateTopoPreview();
}

void TYFRM_RUZA_TopoOperation::SpinEdit_BufferChange()
{
    TYClass_RUZA_TopoOperation* operation = Operation();
    if (FInSetup || !operation) return;
    operation->SetBufferDistance(SpinEdit_Buffer->value());
    // The symbol does not depend on the distance.
    if (RB_DataPreview->isChecked()) UpdateTopoPreview();
}

void TYFRM_RUZA_TopoOperation::UpdateTopoPreview()
{
    if (RB_SymbolPreview->isChecked())
        UpdateTopoDemoPreview();
    else
        UpdateTopoRealDataPreview();
}

// Gives both previews a fresh pair of empty layers and an empty info text. Later code may
// therefore use FPreviewLayer and FPreviewResult without a null check.
void TYFRM_RUZA_TopoOperation::ClearPreviewLayer()
{
    TGisLayerStack& stack = FGISDemo->Layers();
    stack.Lock();
    // The stack holds plain pointers, so the old layers are taken out before the assignments below
    // free them. On the first call there are none yet.
    if (FPreviewLayer) stack.Remove(FPreviewLayer.get());
    if (FPreviewResult) stack.Remove(FPreviewResult.get());
    FPreviewLayer = TopoPreviewLayer(QStringLiteral("PreviewLayer"));
    FPreviewResult = TopoPreviewLayer(QStringLiteral("PreviewResult"));
    stack.Add(FPreviewLayer.get(), TopoInputStyle());
    // Added after the inputs, with its own style, so that the result stays a separate layer from
    // the shapes it was made of.
    stack.Add(FPreviewResult.get(), TopoResultStyle());
    stack.Unlock();
    LB_PreviewInfo->clear();
    LB_PreviewInfo->hide();
}

void TYFRM_RUZA_TopoOperation::AddPreviewShape(TGisVectorLayer& Layer, const TGisGeometry& Shape,
                                               const QString& Label)
{
    // An operation may have no result, for example when two shapes do not meet. A null shape adds
    // no feature.
    if (Shape.IsNull()) return;
    const qint64 uid = Layer.AddGeometry(Shape);
    // OGR expects texts in UTF-8. The temporary byte array lives until the end of the statement,
    // so the pointer is valid during the call.
    if (!Label.isEmpty()) Layer.Feature(uid)->SetField(0, Label.toUtf8().constData());
}

void TYFRM_RUZA_TopoOperation::UpdateTopoDemoPreview()
{
    ClearPreviewLayer();
    const TYClass_RUZA_TopoOperation* operation = Operation();
    if (operation) {
        // Types with one input fill c, the others fill a and b, and the unused ones stay null. All
        // three are passed to CalculatePreview, so this choice must match the shapes it reads for
        // each type. The variable c is an input; the shape labelled "C" is the result.
        TGisGeometry a, b, c;
        if (operation->OperationType() == tot_ConvexHull || operation->OperationType() == tot_Buffer) {
            c = *TGisGeometry::FromWKT(QString::fromLatin1(TopoDemoSingle));
            AddPreviewShape(*FPreviewLayer, c, QStringLiteral("A"));
        } else {
            a = *TGisGeometry::FromWKT(QString::fromLatin1(TopoDemoA));
            b = *TGisGeometry::FromWKT(QString::fromLatin1(TopoDemoB));
            AddPreviewShape(*FPreviewLayer, a, QStringLiteral("A"));
            AddPreviewShape(*FPreviewLayer, b, QStringLiteral("B"));
        }
        AddPreviewShape(*FPreviewResult, operation->CalculatePreview(a, b, c), QStringLiteral("C"));
    }
    UpdatePreviewLayer();
}

// Runs the operation on its real sources and draws the results without labels. The input layer
// stays empty in this mode. Because the run happens inside the call, each edit that updates this
// preview waits for it.
void TYFRM_RUZA_TopoOperation::UpdateTopoRealDataPreview()
{
    ClearPreviewLayer();
    TYClass_RUZA_TopoOperation* operation = Operation();
    if (operation) {
        // A failed run is shown here; an exception must not leave the
        // control's event handler.
        QString info;
        try {
            operation->Execute();
            for (int i = 0; i < operation->GetResultCount(); ++i)
                AddPreviewShape(*FPreviewResult, operation->GetResult(i), QString());
            // Notes of a successful run use the same label as an error, one note to a line. With
            // neither, the label stays hidden.
            info = operation->Notes().join(QLatin1Char('\n'));
        } catch (const EQuarvoError& e) {
            info = e.Message();
        }
        LB_PreviewInfo->setText(info);
        LB_PreviewInfo->setVisible(!info.isEmpty());
        // Showing or hiding the info text changes the height left for the map, so the layout is
        // done before the view is fitted.
        LayoutPanels();
    }
    UpdatePreviewLayer();
}

// Fits the view to the inputs and results together, since a result such as a buffer can reach
// beyond its input. When neither layer has an extent, the view keeps its position and is only
// redrawn.
void TYFRM_RUZA_TopoOperation::UpdatePreviewLayer()
{
    std::optional<QRectF> extent = FPreviewLayer ? FPreviewLayer->Extent() : std::nullopt;
    if (FPreviewResult)
        if (const std::optional<QRectF> result = FPreviewResult->Extent())
            extent = extent ? extent->united(*result) : *result;
    FGISDemo->Layers().InvalidateAll();
    if (extent) {
        // The shapes fill 80 % of the view.
        const QPointF centre = extent->center();
        // The two demonstration diamonds span 10 by 6 around (5, 3). Dividing by 0.8 gives 12.5 by
        // 7.5, so the view runs from -1.25 to 11.25 across. The lower bound of 1e-9 keeps a single
        // point or a straight line from producing a view of zero size.
        const double w = std::max(extent->width(), 1e-9) / 0.8, h = std::max(extent->height(), 1e-9) / 0.8;
        FGISDemo->SetExtent(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
    }
    FGISDemo->InvalidateMap();
}
