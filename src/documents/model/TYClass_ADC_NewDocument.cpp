/*
 * Builds the list of things a user can create as a new document, and the RTF template that starts
 * from a fixed empty text. The list takes its choices from the class registry, so an id that finds
 * no class there is left out. The template resets its stream after it is created or loaded and
 * hands the text out through RTFBytes. A graphic's record takes its store date from the clock when
 * it is constructed.
 */
#include "documents/model/TYClass_ADC_NewDocument.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "foundation/helpers/Quarvo_Clock.h"

QUARVO_CLASS_IMPL(TYClass_ADC_NewDocument)
QUARVO_ITEMS_IMPL(TYClass_ADC_NewDocument)
QUARVO_CLASS_IMPL(TYClass_ADC_NewRTFTemplate)
QUARVO_ITEMS_IMPL(TYClass_ADC_NewRTFTemplate)

const QByteArray ADC_EmptyRTFDocument =
    QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                      "Verdana;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\par}");

// ---- TYClass_ADC_NewDocument ---------------------------------------------------------

void TYClass_ADC_NewDocument::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ADC_NewDocument::GetUserClassName() const
{
    return GetResString(1661);
}

void TYClass_ADC_NewDocument::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited options are filled in first so that the values set below win.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons | tcfb_selectnewclass;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_ADC_NewDocument::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                               TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

QString TYClass_ADC_NewDocument::ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses)
{
    // The order of the ids is the order of the choices. An id that yields no class info is
    // skipped: with 135 unknown, the list gains 684 and then 1004. Entries already in NewClasses
    // stay, since this only appends.
    for (const quint16 id : {quint16(684), quint16(135), quint16(1004)}) {
        QString name;
        qint32 image = 0;
        if (const TY_ClassInfo* info = GetQuarvoClassInfo(id, name, image)) NewClasses.append(info);
    }
    return GetResString(1661);
}

// ---- TYClass_ADC_NewRTFTemplate -------------------------------------------------------

void TYClass_ADC_NewRTFTemplate::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ADC_NewRTFTemplate::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Has to run before SetBytes: it makes sure a stream exists, so the pointer used on the next
    // line is not null.
    PrepareRTFTemplateData();
    RTFTemplateData()->SetBytes(ADC_EmptyRTFDocument);
}

QString TYClass_ADC_NewRTFTemplate::GetUserClassName() const
{
    return GetResString(4638);
}

void TYClass_ADC_NewRTFTemplate::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                  TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_ADC_NewRTFTemplate::PrepareRTFTemplateData()
{
    if (TQuarvoStream* stream = RTFTemplateData())
        stream->SetBytes(QByteArray());
    else
        SetRTFTemplateData(std::make_unique<TQuarvoStream>());
}

QByteArray TYClass_ADC_NewRTFTemplate::RTFBytes() const
{
    const TQuarvoStream* stream = RTFTemplateData();
    // A template without a stream gives an empty array, so callers need no null check.
    return stream ? stream->Bytes() : QByteArray();
}

// ---- TADCAddGraphic ------------------------------------------------------------------

TADCAddGraphic::TADCAddGraphic() : ADCStoreDate(ADC_DateTimeValue(QuarvoNow())) {}
