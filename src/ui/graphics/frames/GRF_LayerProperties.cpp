/*
 * Builds the layer popup and carries a layer's values into its controls and back.
 * ExecuteLayerPropertiesDlg creates the popup, lets Prepare fill it, places it and runs it
 * modally. TryAccept, reached from the OK button and the enter key, checks the name first and
 * writes to the layer only when it passes, so a refused or cancelled popup leaves the layer as it
 * was.
 */
#include "ui/graphics/frames/GRF_LayerProperties.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>

QStringList LayerPageVisibilityCaptions()
{
    // The values are contiguous, their texts are not.
    QStringList captions;
    // The position in this list is the page-visibility value: Prepare and TryAccept cast between
    // the combo box index and the value, so the order must not change.
    for (quint32 id : {2088u, 2089u, 2090u, 2091u, 2093u, 2096u})
        captions << GetResString(id);
    return captions;
}

TGRF_LayerProperties::TGRF_LayerProperties(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("GRF_LayerProperties"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(300, 190);
    auto* frame = new TQuarvoBevel(this);
    frame->setGeometry(0, 0, 300, 190);
    // The lambdas bind the parent and the shared geometry, and turn a resource number into its
    // text.
    auto label = [this](const char* Name, int Top, quint32 Text) {
        return GrfLabel(this, Name, 8, Top, 280, GrfLabelColon(GetResString(Text)));
    };
    auto check = [this](const char* Name, int Left, int Top, int Width, quint32 Text) {
        return GrfCheck(this, Name, Left, Top, Width, GetResString(Text));
    };
    label("LBName", 6, 1087);
    EdName = GrfLineEdit(this, "EdName", QRect(8, 24, 284, 22));
    EdName->setMaxLength(1024);
    label("LBDraw", 54, 4135);
    CBScreen = check("CBScreen", 8, 72, 130, 4136);
    CBPrinter = check("CBPrinter", 150, 72, 130, 2615);
    CBPages = new QComboBox(this);
    CBPages->setObjectName(QStringLiteral("CBPages"));
    CBPages->setGeometry(8, 98, 284, 22);
    CBPages->addItems(LayerPageVisibilityCaptions());
    CBQuickSetting = check("CBQuickSetting", 8, 126, 284, 3623);
    BtCancel = GrfSpeedButton(this, "BtCancel", 234, 156, 1, 0, [this] { reject(); });
    BtOK = GrfSpeedButton(this, "BtOK", 264, 156, 5, 0, [this] { TryAccept(); });
}

// Without a layer the popup shows an empty name, cleared boxes and the first caption, and
// TryAccept then refuses.
void TGRF_LayerProperties::Prepare(TYClass_Layers* Layers, TYClass_Layer* Layer)
{
    FLayers = Layers;
    FLayer = Layer;
    EdName->setText(Layer ? Layer->Name() : QString());
    // The layer stores what is switched off, the boxes show what is switched on; TryAccept turns
    // the two flags round again.
    CBScreen->setChecked(Layer && !Layer->NoScreen());
    CBPrinter->setChecked(Layer && !Layer->NoPrinter());
    CBPages->setCurrentIndex(Layer ? int(Layer->PageVisibility()) : 0);
    CBQuickSetting->setChecked(Layer && Layer->QuickSetting());
    EdName->setFocus();
    EdName->selectAll();
}

bool TGRF_LayerProperties::TryAccept()
{
    if (!FLayer) return false;
    const QString name = EdName->text();
    // A name of blanks only names nothing either.
    if (name.trimmed().isEmpty()) {
        ShowMessageDlgRes(1643, 3114, mtWarning);
        EdName->setFocus();
        return false;
    }
    // The layer's own name in another letter case is no conflict: only
    // another layer's name is.
    if (FLayers)
        for (int i = 0; i < FLayers->Count(); ++i) {
            // The edited layer is told apart by its pointer. A new layer that is not in the table
            // is therefore compared with every entry.
            const TYClass_Layer* other = FLayers->LayerAt(i);
            if (other && other != FLayer && other->Name().compare(name, Qt::CaseInsensitive) == 0) {
                ShowMessageDlgRes(1090, 3114, mtWarning);
                EdName->setFocus();
                return false;
            }
        }
    // All checks are done by now, so the layer gets all its values or none.
    FLayer->SetName(name);
    FLayer->SetNoScreen(!CBScreen->isChecked());
    FLayer->SetNoPrinter(!CBPrinter->isChecked());
    // A combo box without a selection has index -1, which becomes 0 here.
    FLayer->SetPageVisibility(TYL_PageVisibility(std::clamp(CBPages->currentIndex(), 0, 5)));
    FLayer->SetOption(TYClass_Layer::lo_QuickSetting, CBQuickSetting->isChecked());
    accept();
    return true;
}

bool ExecuteLayerPropertiesDlg(TYClass_Layers* Layers, TYClass_Layer* Layer, QPoint TopLeft)
{
    TGRF_LayerProperties dlg(GetModalOrMainForm());
    dlg.Prepare(Layers, Layer);
    int left = 0;
    int top = 0;
    // The fixed size from the constructor is what the position is worked out with; when none is
    // found, the popup is not moved.
    if (CalcWindowPosition(TopLeft, ewpt_TopLeft, dlg.width(), dlg.height(), left, top)) dlg.move(left, top);
    return dlg.exec() == QDialog::Accepted;
}
