// The layer preview: a document built in code with one frame and one log
// column, bound to a run-time copy of the edited object and styled from the
// template layout of the system library folder.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "foundation/config/ConfigLocal.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/operations/Quarvo_OperationsFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"

#include <QDir>

namespace {

// Height exceeds width by 2, and LayerPreview_Change subtracts the same 2 again; the column itself
// is 200 high. Change these numbers together.
constexpr qint32 kPreviewWidth = 200;
constexpr qint32 kPreviewHeight = 202;
constexpr TWinColor kPreviewBackground = 16777214;
const QString kTemplateFile = QStringLiteral("LAYERPREVIEW.YLO");

// The frame's first log column, or the first one named Name (any case).
TYClass_DrawLog* FrameLog(const TYClass_SObjectFrame& Frame, const QString* Name = nullptr)
{
    // Looks at the frame's direct children only; a column nested deeper is not found. Without a
    // name the first column wins.
    const TY_Quarvo& children = *Frame.GroupObjects();
    for (int i = 0; i < children.Count(); ++i)
        if (auto* log = dynamic_cast<TYClass_DrawLog*>(children.At(i)))
            if (!Name || log->ElementName().compare(*Name, Qt::CaseInsensitive) == 0) return log;
    return nullptr;
}

// The template file in the system library folder, found ignoring case.
QString TemplatePath()
{
    // An empty result stands for no configuration, no folder or no such file, and the caller then
    // works without a template.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString folder =
        config ? ConfigLocal::LocalPathFromStored(config->ConfigSystem()->SyslibFolder()) : QString();
    if (folder.isEmpty()) return QString();
    const QDir dir(folder);
    // The folder is listed and compared name by name because a file system may tell upper from
    // lower case.
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(kTemplateFile, Qt::CaseInsensitive) == 0) return dir.filePath(name);
    return QString();
}

}  // namespace

// Builds the document from nothing, dropping all earlier objects. It has to run before the other
// preview methods, which find no frame or column otherwise and then return without effect.
void TQuarvoGraphicOperations::LayerPreview_Prepare()
{
    FGraphic.GraphicObjects()->FreeAll();
    GraphicEditing(FGraphic).SetNewPage(kPreviewWidth, kPreviewHeight);
    // Taller than the page, from y -5 to 201, and added first, ahead of the frame.
    if (TYClass_GraphicElementar* background = FGraphic.OBJECTS_AddRectangle(
            nullptr, 0, -5, kPreviewWidth, kPreviewHeight + 4, FGraphic.ActLayer(), nullptr)) {
        background->GetBasic()->SetAnchorType(at_Center);
        if (TYClass_SignOutLine* style = background->GetSignOutLine())
            style->SetSolidSingleColor(kPreviewBackground);
        if (TYClass_Line* outline = background->GetOutLine()) outline->SetStyle(0);
    }
    auto* frame = dynamic_cast<TYClass_SObjectFrame*>(
        FGraphic.GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>());
    if (frame) {
        frame->AfterInsert(kPreviewWidth, kPreviewWidth, kPreviewWidth, FGraphic.ActLayer());
        frame->GetBasic()->SetAnchorType(at_Center);
        if (auto* log = dynamic_cast<TYClass_DrawLog*>(
                frame->GroupObjects()->AddClassToCollection<TYClass_DrawLog>())) {
            log->SetElementPosition(15, 0, kPreviewWidth, kPreviewWidth);
            log->GetBasic()->SetAnchorType(at_Center);
            // On the frame's layer: a child is drawn only on a visible layer,
            // and a new element's layer 0 is none.
            log->GetBasic()->SetLayer(FGraphic.ActLayer());
        }
    }
    FGraphic.CalcAllDraw();
}

void TQuarvoGraphicOperations::LayerPreview_Init(const TYClass_QuarvoObject& QuarvoObject,
                                                 const QString& DrawTableDescriptor, quint8 TranslationID)
{
    // The template: a file that cannot be loaded gives none.
    QuarvoPtr<TYClass_Graphic> templateDoc;
    // Points into templateDoc and is valid only as long as that document lives, which is why the
    // handler below clears both.
    const TYClass_DrawLog* templateLog = nullptr;
    if (const QString path = TemplatePath(); !path.isEmpty()) {
        try {
            templateDoc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
            templateDoc->LoadFromFileExt(path);
            if (const TYClass_SObjectFrame* f = FirstSingleFrame(*templateDoc->GraphicObjects()))
                templateLog = FrameLog(*f, &DrawTableDescriptor);
        } catch (...) {
            templateLog = nullptr;
            templateDoc.reset();
        }
    }

    TYClass_SObjectFrame* frame = FirstSingleFrame(*FGraphic.GraphicObjects());
    if (!frame) return;
    TYClass_ScaleParams* scale = frame->FrameParams()->ScaleParams();
    scale->SetAutoScale(false);
    // Fixed, with automatic scaling off, so that the layer height worked out in
    // LayerPreview_Change fits the column.
    scale->SetScale(100);
    const TYClass_ObjectType* type = QuarvoObject.ObjectType();
    const QString typeDesc = type ? type->Descriptor() : QString();
    if (TYClass_DrawLog* log = FrameLog(*frame))
        log->LayerPreview_Init(typeDesc, DrawTableDescriptor, templateLog, TranslationID);

    TYClass_QuarvoObjectsCache* cache = frame->QuarvoObjectsCache();
    // Init may be called again for another object, so the copy from the last call goes first.
    cache->ClearCache();
    try {
        QuarvoPtr<TYClass_QuarvoObject> runtime = TYClass_QuarvoObject::Graphic_Create(&FGraphic);
        const TYClass_ObjectTypeDefinitions* definitions = QuarvoObject.QuarvoObjectDefinitions();
        // Without definitions the run-time object is dropped at the end of the block and the frame
        // stays unconnected.
        if (definitions) {
            runtime->RUNTIME_Initialisation(QuarvoObject.ProjectID(), QuarvoObject.ObjectID(), typeDesc,
                                            *definitions);
            cache->AddRuntimeFrameQuarvoObject(std::move(runtime));
            // Stays on loaded data, as the preview goes on showing this run-time copy;
            // CALC_WASKGeothermic sets its frame back to the database.
            frame->FrameParams()->SetConnectionType(YLSCon_Data);
            frame->DATA_ConnectToDrawElements();
        }
    } catch (...) {
        // The preview stays without object; the editor shows it empty.
        cache->ClearCache();
    }
    // Safe to release only after the column's LayerPreview_Init has used templateLog; nothing
    // below reads that pointer.
    templateDoc.reset();
    FGraphic.CalcAllDraw();
}

QString TQuarvoGraphicOperations::LayerPreview_GetMacro(quint8 TranslationID)
{
    const TYClass_SObjectFrame* frame = FirstSingleFrame(*FGraphic.GraphicObjects());
    TYClass_DrawLog* log = frame ? FrameLog(*frame) : nullptr;
    if (!log) return QString();
    TYClass_Log* params = log->LogParams();
    // Not a plain read: the column's text language is changed first, then the calculation is
    // prepared, and the macro is fetched last so that it reflects both.
    params->LogText()->LogTextOptions()->SetTextTRC(TranslationID);
    log->PrepareCalculation(TWO_System::CreatePage(FGraphic.GetPageSizeX(), FGraphic.GetPageSizeY()));
    return params->LogText()->LogTextMacro()->TextMacro();
}

void TQuarvoGraphicOperations::LayerPreview_Change(const TYClass_QuarvoObject& QuarvoObject,
                                                   const QString& DataTableDescriptor,
                                                   const QString& DrawTableDescriptor,
                                                   const TYClass_UGL_Layers* UGL_Layers, int RecordIndex,
                                                   quint8 TranslationID)
{
    TYClass_SObjectFrame* frame = FirstSingleFrame(*FGraphic.GraphicObjects());
    if (!frame) return;
    QString token;
    // The token filled here is handed back with false on each way out below, by return or by
    // exception.
    SetProcessingToken(true, token);
    try {
        TYClass_LoadedQuarvoObject* loaded = frame->GetDATA_FirstObject();
        TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
        TYClass_DrawLog* log = FrameLog(*frame);
        // With no object or no column nothing is copied, but the document is still recalculated
        // and the token released.
        if (object && log) {
            log->LogParams()->LogText()->LogTextOptions()->SetTextTRC(TranslationID);
            // The page height less 2, divided by 100: with the 202 set in LayerPreview_Prepare
            // this gives a layer 2 high, which at scale 100 fills the column.
            const double layerHeight = double(FGraphic.GetPageSizeY() - 2) / 100;
            object->LAYERS_LayerPreview_Change(QuarvoObject, DataTableDescriptor, DrawTableDescriptor,
                                               UGL_Layers, RecordIndex, layerHeight);
            // Comes after the copy has changed, since the pictures are made from its new layer
            // data.
            frame->CALC_CreateAllPictures();
        }
    } catch (...) {
        // Recalculated and released also then; the copy's error is the one reported.
        try {
            // A second error is swallowed here so that the bare throw below passes on the first
            // one.
            FGraphic.CalcAllDraw();
        } catch (...) {
        }
        SetProcessingToken(false, token);
        throw;
    }
    try {
        // In a block of its own, because an error in this calculation must release the token too
        // and needs no second attempt.
        FGraphic.CalcAllDraw();
    } catch (...) {
        SetProcessingToken(false, token);
        throw;
    }
    SetProcessingToken(false, token);
}
