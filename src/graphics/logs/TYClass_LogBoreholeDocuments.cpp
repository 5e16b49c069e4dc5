/*
 * Sets up the stored items of the document column and its header, and carries along the two pixel
 * values that are not stored: they start at 0 and are copied on assignment.
 */
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include "graphics/basic/TYClass_SignOutLine.h"

QUARVO_CLASS_IMPL(TYClass_LogBoreholeDocumentsHeader)
QUARVO_ITEMS_IMPL(TYClass_LogBoreholeDocumentsHeader)
QUARVO_CLASS_IMPL(TYClass_LogBoreholeDocuments)
QUARVO_ITEMS_IMPL(TYClass_LogBoreholeDocuments)

void TYClass_LogBoreholeDocumentsHeader::InitProperties()
{
    inherited::InitProperties();
    // Ident 2 is RepeatHeader. The default is set only when the item was newly created, so a value
    // of false that already exists is not overwritten.
    if (InitItems(QItems).Created(2)) SetRepeatHeader(true);
}

void TYClass_LogBoreholeDocumentsHeader::InitRuntime()
{
    inherited::InitRuntime();
    Pixel = 0;
}

void TYClass_LogBoreholeDocumentsHeader::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // Only a source of the same kind has this value; for others the cast gives null and Pixel
    // stays as it is.
    if (const auto* s = QuarvoCast<TYClass_LogBoreholeDocumentsHeader>(Source)) Pixel = s->Pixel;
}

void TYClass_LogBoreholeDocuments::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LogBoreholeDocuments::InitRuntime()
{
    inherited::InitRuntime();
    MaxCutLeft = 0;
}

void TYClass_LogBoreholeDocuments::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_LogBoreholeDocuments>(Source)) MaxCutLeft = s->MaxCutLeft;
}
