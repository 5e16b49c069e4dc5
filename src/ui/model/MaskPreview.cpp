/*
 * Renders an input mask off screen and hands it back as an image, or paints that image scaled to
 * fit a given rectangle. A field structure is gathered from the mask's edit items, a copy of the
 * mask and an empty record are set beside it, and the mask editor is built over the three inside a
 * host widget that is drawn into the image. Nothing is kept between calls, so each preview builds
 * and drops its own copy, record, structure and widgets.
 */
#include "ui/model/MaskPreview.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/model/FRM_MaskItems.h"

#include <QPainter>
#include <QWidget>

namespace {

// Names the table both in the structure's description and in the call that creates the editor; the
// two must agree.
constexpr const char* kPreviewTable = "MSKPREVW";

// The table the mask is assigned to in the program's registration, or none.
const TYClass_TableStructure* MaskOwnerStructure(const TYClass_Mask& Mask)
{
    const TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration();
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    if (!registration || !defs || Mask.Descriptor().isEmpty()) return nullptr;
    // The first owner with a known structure wins; later owners are not looked at.
    for (const QString& owner : registration->OwnersOfMask(Mask.Descriptor()))
        if (const TYClass_TableStructure* s = defs->FindDefinitionsCoreStructure(owner)) return s;
    return nullptr;
}

// A structure of the fields the mask's edit items name: those of the table
// the mask belongs to, else the master-data fields of that name, else text.
QuarvoPtr<TYClass_TableStructure> PreviewStructure(const TYClass_Mask& Mask)
{
    QuarvoPtr<TYClass_TableStructure> structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QString::fromLatin1(kPreviewTable));
    TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const TYClass_TableStructure* owner = MaskOwnerStructure(Mask);
    const TYClass_MaskPages* pages = Mask.GetMaskPages();
    for (int p = 0; pages && p < pages->Count(); ++p) {
        const TYClass_MaskPage* page = pages->Page(p);
        const TYClass_MaskItems* items = page ? page->GetMaskItems() : nullptr;
        for (int i = 0; items && i < items->Count(); ++i) {
            const auto* edit = QuarvoCast<TYClass_MaskItem_Edit>(items->At(i));
            // A field named by two edit items is added once, because the second finds the
            // definition already there.
            if (!edit || edit->FieldName().isEmpty() || fields->FindFieldDef(edit->FieldName())) continue;
            const TYClass_FieldDef* source =
                owner ? owner->GetFieldDefs()->FindFieldDef(edit->FieldName()) : nullptr;
            if (!source) source = FindMaskFieldDef(edit->FieldName());
            if (source) {
                fields->AddClassToCollection<TYClass_FieldDef>()->AssignClass(source);
            } else {
                fields->AddField(edit->FieldName(), QStringLiteral("C"), 40, 0);
            }
        }
    }
    return structure;
}

}  // namespace

QImage RenderMaskPreview(const TYClass_Mask& Mask)
{
    // At least one pixel each way: a QImage of zero width or height is null, and DrawMaskPreview
    // divides by both.
    const QSize size(qMax(1, int(Mask.Width())), qMax(1, int(Mask.Height())));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The editor binds its controls to the items: it gets a copy, so the
    // edited mask keeps no link to widgets that go with the preview.
    QuarvoPtr<TY_Quarvo> copy = Mask.CreateRootClassCopy();
    auto* mask = QuarvoCast<TYClass_Mask>(copy.get());
    QuarvoPtr<TYClass_TableStructure> structure = PreviewStructure(Mask);
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
    // Declared after the copy, record and structure, so it is destroyed before them, along with
    // any child widgets left by an exception.
    QWidget host;
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.resize(size);
    try {
        TQuarvoMaskEditor* editor = TQuarvoMaskEditor::CreateQuarvoPanelDS(
            &host, false, false, mask, QString::fromLatin1(kPreviewTable), record.get(), structure.get());
        if (editor) editor->resize(size);
        host.render(&image);
        delete editor;
    } catch (const EQuarvoError& e) {
        QPainter painter(&image);
        // The text keeps a margin of six pixels: an image of 300 x 200 gives it 288 x 188 from (6,
        // 6).
        painter.drawText(QRect(QPoint(6, 6), size - QSize(12, 12)), Qt::TextWordWrap, e.Message().trimmed());
    }
    return image;
}

void DrawMaskPreview(const TYClass_Mask& Mask, QPainter* Painter, const QRect& Rect)
{
    if (!Painter || Rect.isEmpty()) return;
    const QImage image = RenderMaskPreview(Mask);
    // An image of 800 x 600 in a Rect of 400 x 400 takes min(1, 0.5, 0.67) = 0.5 and is drawn as
    // 400 x 300.
    const double scale =
        std::min({1.0, double(Rect.width()) / image.width(), double(Rect.height()) / image.height()});
    Painter->save();
    Painter->setRenderHint(QPainter::SmoothPixmapTransform);
    Painter->drawImage(QRectF(Rect.topLeft(), QSizeF(image.size()) * scale), image);
    Painter->restore();
}
