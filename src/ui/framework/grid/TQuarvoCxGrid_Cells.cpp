// What acts on one cell or on the grid as a whole: the help texts of a
// field from the view's input mask.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"

QString TQuarvoCxTableView::GetEditShortHelp() const
{
    TYClass_FieldDef* field = FocusedField();
    if (!FGridMask || !field) return QString();
    TYClass_MaskItem_Edit* item = FGridMask->FindItem_Edit(field->Field_Name());
    return item ? item->ShortHelpLocalizeStrings()->GetUIString() : QString();
}

void TQuarvoCxTableView::ShowLongHelp()
{
    TYClass_FieldDef* field = FocusedField();
    if (!FGridMask || !field) return;
    TYClass_MaskItem_Edit* item = FGridMask->FindItem_Edit(field->Field_Name());
    const QString text = item ? item->LongHelpLocalizeStrings()->GetUIString() : QString();
    if (text.isEmpty()) return;
    const QString caption = FParentGrid->UseLocalizeStrings() && !field->Field_LocalizedLong().isEmpty()
                                ? field->Field_LocalizedLong()
                                : field->Field_Long();
    ShowMessageDlg(text, caption, mtInformation);
}

QString TQuarvoCxGrid::GetEditShortHelp() const
{
    return FFocusedView ? FFocusedView->GetEditShortHelp() : QString();
}
