#include "graphics/basic/elements/TYClass_DrawVarPicture.h"

#include "core/TQuarvoStream.h"
#include "graphics/basic/elements/Quarvo_StandardElements.h"

QUARVO_CLASS_IMPL(TYClass_DrawVarPicture)

namespace {

const TStandardElementKind& VarPictureKind()
{
    return *StandardElementKind(212);
}

QString VariableImage()
{
    return QStringLiteral("Variable image");
}

}  // namespace

void TYClass_DrawVarPicture::InitProperties()
{
    inherited::InitProperties();
    // The map layout belongs to the map subsystem: without it a new element
    // has none, and a stored one is kept as it was read.
    InitKeptQuarvoClass(kMapLayoutClassID, 4);
}

void TYClass_DrawVarPicture::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, VarPictureKind());
}

void TYClass_DrawVarPicture::InitHelp()
{
    StandardInitHelp(*this, VarPictureKind());
}

QString TYClass_DrawVarPicture::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? VariableImage() : name;
}

QString TYClass_DrawVarPicture::GetObjName() const
{
    return VariableImage();
}

qint32 TYClass_DrawVarPicture::GetImageIndex() const
{
    return VarPictureKind().ImageIndex;
}

void TYClass_DrawVarPicture::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // The chosen picture comes from data: the document keeps only how to
    // choose it. The decoded picture stays, so the element still shows it.
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    FStoring = true;
    FOriginalPictureType = source->PictureType();
    const TQuarvoStream* data = source->PictureData();
    FHadPictureData = data != nullptr;
    FOriginalPictureData = data ? data->Bytes() : QByteArray();
    source->SetPictureData(nullptr);
    source->SetPictureType(gpt_empty);
}

void TYClass_DrawVarPicture::AfterTGStore()
{
    if (FStoring) {
        TYClass_PictureDataSource* source = Picture()->PictureDataSource();
        if (FHadPictureData) source->PictureDataNeeded().SetBytes(FOriginalPictureData);
        source->SetPictureType(FOriginalPictureType);
        FOriginalPictureData.clear();
        FStoring = false;
    }
    inherited::AfterTGStore();
}

void TYClass_DrawVarPicture::ClearElementPictures()
{
    Picture()->PictureDataSource()->ClearPicture();
    GraphicADCs().Clear();
}

QString TYClass_DrawVarPicture::TranslatedMacro() const
{
    // Translating against an object's data comes with the element's data
    // access; without an object the macro is the name itself.
    return Picture()->PictureDataSource()->PictureSourceMacro();
}

void TYClass_DrawVarPicture::CreateElementPictures()
{
    ClearElementPictures();
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    if (source->VarPictureSource() == gvps_classdata) {
        if (!source->MacroDataSource().isEmpty()) source->SetPictureType(gpt_classdata);
        return;
    }
    if (source->PictureSourceMacro().isEmpty() || !source->MacroDataSource().isEmpty()) return;
    const QString name = TranslatedMacro();
    switch (source->VarPictureSource()) {
    case gvps_file: CheckLoadGraphDisplayFile(name); break;
    case gvps_layoutlist:
        source->SetDataSourceName(name);
        source->SetPictureType(gpt_Layoutlist);
        break;
    case gvps_BarCode:
        source->SetDataSourceName(name);
        source->SetPictureType(gpt_BarCode);
        break;
    default: break;
    }
}

qint32 TYClass_DrawVarPicture::CALC_GetPageCount() const
{
    const qint32 count = qint32(GraphicADCs().ADCList.size());
    return count > 0 ? count : inherited::CALC_GetPageCount();
}
