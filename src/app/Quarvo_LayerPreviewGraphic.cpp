#include "app/Quarvo_LayerPreviewGraphic.h"

#include "core/TSVO_TransOpt.h"
#include "data/tables/TYClass_FieldDef.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QtMath>

#include <exception>

TQuarvoLayerPreviewGraphic::TQuarvoLayerPreviewGraphic() : FDocument(TY_Quarvo::CreateRoot<TYClass_Graphic>())
{
}

TQuarvoLayerPreviewGraphic::~TQuarvoLayerPreviewGraphic() = default;

void TQuarvoLayerPreviewGraphic::LayerPreview_Prepare()
{
    GraphicOperations(*FDocument).LayerPreview_Prepare();
}

bool TQuarvoLayerPreviewGraphic::LayerPreview_Init(TYClass_QuarvoObject* Object,
                                                   const QString& DrawTableDescriptor, qint32 Language)
{
    if (!Object) return false;
    GraphicOperations(*FDocument).LayerPreview_Init(*Object, DrawTableDescriptor, quint8(Language));
    return true;
}

QString TQuarvoLayerPreviewGraphic::LayerPreview_GetMacro(qint32 Language) const
{
    return GraphicOperations(*FDocument).LayerPreview_GetMacro(quint8(Language));
}

void TQuarvoLayerPreviewGraphic::SetPageSizeY(qint32 Height)
{
    if (Height == FDocument->GetPageSizeY()) return;
    // Through the document, so that the background, the frame and its column
    // (anchored on every side) grow with the page: the edited layer is made
    // as high as the page, and a column shorter than its one layer fits no
    // page and draws nothing.
    GraphicEditing(*FDocument).SetNewPage(FDocument->GetPageSizeX(), Height);
}

qint32 TQuarvoLayerPreviewGraphic::PageSizeY() const
{
    return FDocument->GetPageSizeY();
}

void TQuarvoLayerPreviewGraphic::LayerPreview_Change(TYClass_QuarvoObject* Object,
                                                     const QString& DataTableDescriptor, qint32 Language,
                                                     int RowIndex, const TYClass_UGL_Layers* Layers,
                                                     const QString& DrawTableDescriptor)
{
    if (!Object) return;
    // A layer the column cannot take leaves the picture as it was drawn
    // last: the preview is painted again at every change, and a paint must
    // not end in an error dialog.
    try {
        GraphicOperations(*FDocument)
            .LayerPreview_Change(*Object, DataTableDescriptor, DrawTableDescriptor, Layers, RowIndex,
                                 quint8(Language));
    } catch (const std::exception&) {
    }
}

std::unique_ptr<QImage> TQuarvoLayerPreviewGraphic::CreateBitmap(int Height)
{
    const qint32 pageX = FDocument->GetPageSizeX();
    const qint32 pageY = FDocument->GetPageSizeY();
    if (Height <= 0 || pageX <= 0 || pageY <= 0) return nullptr;
    // The page keeps its proportions at the cell's height.
    const qint32 width = std::max(1, qRound(double(Height) * pageX / pageY));
    return FDocument->CreateBitmap(FDocument->GetFullPageRect(), width, Height, 5, 1, false, YLDT_Screen);
}

QString TQuarvoLayerPreviewGraphic::CalculateRecordMacro(TYClass_QuarvoObject& Object, const QString& Macro,
                                                         const TYClass_Record& Record,
                                                         const TYClass_Table& Table,
                                                         const QString& UnitSystem, qint32 Language)
{
    QuarvoPtr<TYClass_QuarvoObjectGraphics> graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    try {
        return graphics->LAYERS_CalculateRecordMacro(Object, FieldUnitSystemUnit, UnitSystem, Table, Record,
                                                     Macro, Language, TransOpt(to_UseChar13));
    } catch (const std::exception&) {
        // A macro that cannot be translated leaves the description empty.
        return QString();
    }
}

void InstallQuarvoLayerPreviewGraphic()
{
    SetLayerPreviewGraphicMaker([] { return std::make_unique<TQuarvoLayerPreviewGraphic>(); });
}
