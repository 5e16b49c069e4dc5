// The layer-preview graphic the object data editor's layer preview draws its
// column with: a graphic document prepared for layer previews, and the
// layer texts of the object graphics for the descriptions. The program
// installs it at start-up (the editor's library comes before the graphic
// documents).
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/editors/object/LayerPreview.h"

class TYClass_Graphic;

class TQuarvoLayerPreviewGraphic final : public ILayerPreviewGraphic {
public:
    TQuarvoLayerPreviewGraphic();
    ~TQuarvoLayerPreviewGraphic() override;

    void LayerPreview_Prepare() override;
    bool LayerPreview_Init(TYClass_QuarvoObject* Object, const QString& DrawTableDescriptor,
                           qint32 Language) override;
    QString LayerPreview_GetMacro(qint32 Language) const override;
    void SetPageSizeY(qint32 Height) override;
    qint32 PageSizeY() const override;
    void LayerPreview_Change(TYClass_QuarvoObject* Object, const QString& DataTableDescriptor,
                             qint32 Language, int RowIndex, const TYClass_UGL_Layers* Layers,
                             const QString& DrawTableDescriptor) override;
    std::unique_ptr<QImage> CreateBitmap(int Height) override;
    QString CalculateRecordMacro(TYClass_QuarvoObject& Object, const QString& Macro,
                                 const TYClass_Record& Record, const TYClass_Table& Table,
                                 const QString& UnitSystem, qint32 Language) override;

    TYClass_Graphic* Document() const { return FDocument.get(); }

private:
    QuarvoPtr<TYClass_Graphic> FDocument;
};

// The maker of the layer preview: a new graphic per preview grid.
void InstallQuarvoLayerPreviewGraphic();
