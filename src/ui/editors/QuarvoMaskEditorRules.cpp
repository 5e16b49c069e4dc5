/*
 * Gives a mask editor its default answers, which derived rules can override one by one. Two states
 * are worked out here: a template helper walks the items of all pages, and the widgets found are
 * set from the edit mode, radios also from their item. A radio click ends in that same refresh, so
 * the mask item decides what shows, not the click. The other hooks do nothing or return a
 * constant. Nothing is stored between calls; the editor passed in is the only source.
 */
#include "ui/editors/QuarvoMaskEditorRules.h"

#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoMaskEditor.h"

#include <QAbstractButton>

namespace {

// Every radio or button item of the mask with its control.
template <typename TItem, typename TVisit>
void ForEachMaskControl(TQuarvoMaskEditor& AEditor, TVisit AVisit)
{
    for (int p = 0; p < AEditor.MaskPageCount(); ++p) {
        // A page may have no item list: the null test in the inner loop's condition then passes
        // over it.
        const TYClass_MaskItems* items = AEditor.MaskPage(p)->GetMaskItems();
        for (int i = 0; items && i < items->Count(); ++i)
            if (auto* item = QuarvoCast<TItem>(items->At(i))) AVisit(*item);
    }
}

}  // namespace

void TQuarvoMaskEditorRules::ButtonClick(TQuarvoMaskEditor& Editor, QAbstractButton& Button, int Number)
{
    Q_UNUSED(Editor);
    Q_UNUSED(Button);
    Q_UNUSED(Number);
}

void TQuarvoMaskEditorRules::RadioClick(TQuarvoMaskEditor& Editor, QAbstractButton& Radio)
{
    Q_UNUSED(Radio);
    // Without rules a click changes nothing: the items' states come back.
    RadioStates(Editor);
}

void TQuarvoMaskEditorRules::ButtonStates(TQuarvoMaskEditor& Editor)
{
    const bool edit = Editor.InEditMode();
    ForEachMaskControl<TYClass_MaskItem_Button>(Editor, [edit](TYClass_MaskItem_Button& AItem) {
        // An item whose control is not made yet, or is no button, fails the cast and is left out.
        if (auto* button = qobject_cast<QAbstractButton*>(AItem.ButtonComponent)) button->setEnabled(edit);
    });
}

void TQuarvoMaskEditorRules::RadioStates(TQuarvoMaskEditor& Editor)
{
    const bool edit = Editor.InEditMode();
    ForEachMaskControl<TYClass_MaskItem_Radio>(Editor, [edit](TYClass_MaskItem_Radio& AItem) {
        if (auto* radio = qobject_cast<QAbstractButton*>(AItem.RadioComponent)) {
            radio->setEnabled(edit);
            // setChecked() emits no clicked(), so putting the state back does not count as another
            // click.
            radio->setChecked(AItem.Checked());
        }
    });
}

bool TQuarvoMaskEditorRules::SubLayerEnabled(const TQuarvoMaskEditor& Editor) const
{
    Q_UNUSED(Editor);
    return true;
}

bool TQuarvoMaskEditorRules::FELTAbf(const TQuarvoMaskEditor& Editor) const
{
    Q_UNUSED(Editor);
    return false;
}

void TQuarvoMaskEditorRules::PageChanged(TQuarvoMaskEditor& Editor)
{
    Q_UNUSED(Editor);
}

void TQuarvoMaskEditorRules::CoordinateRule(TQuarvoMaskEditor& Editor, TYClass_MaskItem_Edit& Item,
                                            bool Typing)
{
    Q_UNUSED(Editor);
    Q_UNUSED(Item);
    Q_UNUSED(Typing);
}

int TQuarvoMaskEditorRules::ButtonNumber(const QAbstractButton& Button)
{
    bool ok = false;
    // The first character is skipped whatever it is: "B205" gives 205, while "B" or "Bx" fails in
    // toInt() and gives -1.
    const int number = Button.objectName().mid(1, 10).toInt(&ok);
    return ok ? number : -1;
}
