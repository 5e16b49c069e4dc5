/*
 * Readies a quick view print layout for the printer and posts a code when a button is pressed; it
 * neither prints nor opens anything itself. Filling the frame sets the layout's output destination
 * and stores the extent of its graphic in a value shared by the whole process, which
 * GrfPrintLayoutMaxExtent hands out.
 */
#include "ui/graphics/frames/FRM_RUZA_PrintLayout.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <atomic>

namespace {
// Outlives the frame, so the extent can still be read after the frame is gone.
std::atomic<qint32> GPrintLayoutMaxExtent{0};
}

qint32 GrfPrintLayoutMaxExtent()
{
    return GPrintLayoutMaxExtent.load();
}

QUARVO_FRAME_IMPL(TYFRM_RUZA_PrintLayout)

TYFRM_RUZA_PrintLayout::TYFRM_RUZA_PrintLayout(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 41);
    BtPrint = new TQuarvoButton(panel);
    BtPrint->setObjectName(QStringLiteral("BtPrint"));
    BtPrint->setGeometry(8, 8, 148, 25);
    BtPrint->setText(QStringLiteral("Print"));
    BtEdit = new TQuarvoButton(panel);
    BtEdit->setObjectName(QStringLiteral("BtEdit"));
    BtEdit->setGeometry(164, 8, 148, 25);
    BtEdit->setText(QStringLiteral("Edit graphic"));
    // 286 prints the layout as the quick view's print does (283); 287 takes
    // it for editing as the graphic's own editing (911) does.
    connect(BtPrint, &QPushButton::clicked, this,
            [this] { PropertyChange(GrfQuickViewChange::MapLayoutPrint); });
    connect(BtEdit, &QPushButton::clicked, this,
            [this] { PropertyChange(GrfQuickViewChange::MapLayoutEdit); });
}

void TYFRM_RUZA_PrintLayout::FillEdits()
{
    auto* layout = dynamic_cast<TYClass_QVLayout*>(FPropQuarvo);
    if (!layout) return;
    layout->SetOutputDestination(qvlprd_printer);
    // A layout without a graphic leaves the extent of the one before in place.
    if (TYClass_Graphic* graphic = layout->Graphic()) GPrintLayoutMaxExtent.store(graphic->GetMaxExtend());
}
