/*
 * Sets the starting values of an element's data-source link and hands its frame questions to the
 * element that carries it.
 */
#include "graphics/document/element/TYClass_GraphicObjectLink.h"

#include "core/TY_Resources.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

QUARVO_CLASS_IMPL(TYClass_GraphicObjectLink)
QUARVO_ITEMS_IMPL(TYClass_GraphicObjectLink)

// ---- The data-source link ------------------------------------------------------------------------------

void TYClass_GraphicObjectLink::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults are set only for items reported as created, so an existing value is not
    // overwritten.
    if (created.Created(1)) SetMFrameObjIndex(1);
    if (created.Created(2)) SetQueryName(QStringLiteral("->UTQREP"));
}

QString TYClass_GraphicObjectLink::GetUserClassName() const
{
    return GetResString(3141);
}

TY_Quarvo* TYClass_GraphicObjectLink::GetFrameInfoHandler()
{
    TY_Quarvo* element = GetParentClass(TYClass_GraphicElementar::QClass);
    // Without an element above, the link answers for itself, so the result is never null.
    return element ? element : this;
}
