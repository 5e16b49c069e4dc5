/*
 * Gives a user-drawn chart area its default decimals, its display name and its tree nodes, with
 * the parts of the outline's sign placed directly below the area.
 */
#include "graphics/document/elements/TYClass_UserPolyLine.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"

QUARVO_CLASS_IMPL(TYClass_UserPolyLine)
QUARVO_ITEMS_IMPL(TYClass_UserPolyLine)

void TYClass_UserPolyLine::InitProperties()
{
    inherited::InitProperties();
    // Item 5 is Decimals. The default is set only when InitItems reports the item as created.
    if (InitItems(QItems).Created(5)) SetDecimals(2);
}

QString TYClass_UserPolyLine::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(3458) : Name();
}

void TYClass_UserPolyLine::TreeViewUI_CreateChildNodes()
{
    inherited::TreeViewUI_CreateChildNodes();
    // The class is looked up by name, and an ID of 0 skips the parent test.
    const quint16 grainSetup = QuarvoTableClassID(QStringLiteral("TYClass_GrainChartSetup"));
    if (grainSetup != 0 && GetParentClass(grainSetup)) PolyPoints()->TreeViewUI_RemoveClass();
    // The sign outline shows through its parts.
    TYClass_SignOutLine* outline = SignOutLine();
    outline->TreeViewUI_RemoveClass();
    // The curve node is removed here and added again last, so it follows the sign's parts and the
    // line.
    PolyCurve()->TreeViewUI_RemoveClass();
    if (TYClass_GraphicSign* sign = outline->GetSign()) {
        TreeViewUI_AddChildNode(sign->SignDefs(), this);
        TreeViewUI_AddChildNode(sign->Colors(), this);
    }
    if (TYClass_Line* line = outline->GetOutLine()) TreeViewUI_AddChildNode(line, this);
    TreeViewUI_AddChildNode(PolyCurve(), this);
}
