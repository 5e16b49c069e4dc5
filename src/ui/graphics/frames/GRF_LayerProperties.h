// The layer-properties popup of the layer frame: a layer's name, whether its
// elements go to the screen and the printer, on which pages, and whether it
// is offered as a quick setting. It changes the layer only on OK.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

class QComboBox;
class QLineEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TYClass_Layer;
class TYClass_Layers;

class TGRF_LayerProperties : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TGRF_LayerProperties(QWidget* Parent = nullptr);

    // Layers is the table the name must be unique in; Layer the layer edited
    // (a temporary one for a new layer, which the table does not hold).
    void Prepare(TYClass_Layers* Layers, TYClass_Layer* Layer);
    // OK: an empty name (1643) or another layer's name in any letter case
    // (1090) is refused and the popup stays; else the values go into the
    // layer and the popup closes.
    bool TryAccept();

    QLineEdit* EdName = nullptr;
    TQuarvoCheckBox* CBScreen = nullptr;
    TQuarvoCheckBox* CBPrinter = nullptr;
    QComboBox* CBPages = nullptr;
    TQuarvoCheckBox* CBQuickSetting = nullptr;
    TQuarvoSpeedButton* BtOK = nullptr;
    TQuarvoSpeedButton* BtCancel = nullptr;

protected:
    void EnterKey() override { TryAccept(); }

private:
    TYClass_Layers* FLayers = nullptr;  // not owned
    TYClass_Layer* FLayer = nullptr;    // not owned
};

// The popup with its top left corner at the screen point; true after OK,
// the layer then holding the new values.
bool ExecuteLayerPropertiesDlg(TYClass_Layers* Layers, TYClass_Layer* Layer, QPoint TopLeft);

// The page-visibility captions in the order of the values 0 to 5.
QStringList LayerPageVisibilityCaptions();
