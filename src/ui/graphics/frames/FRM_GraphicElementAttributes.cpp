/*
 * Edits the attribute record of a drawn element in a dialog that is handed in as a function.
 * SetPropertyClassObject finds the element and the attribute definition, FillEdits enables the
 * button if these and the dialog are there, and BTAttrClick picks the table structure, loads the
 * dictionaries and runs the dialog on the record. The dialog is stored once and shared by all
 * frames of this class. It has to be installed before a frame is set up, since the button's state
 * is decided there and not when the dialog changes.
 */
#include "ui/graphics/frames/FRM_GraphicElementAttributes.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QPushButton>

namespace {

// A static local is built on first use, so a call during the start-up of another source file
// already finds a valid, empty function.
TGrfAttributeMaskEdit& AttributeMaskEdit()
{
    static TGrfAttributeMaskEdit maskEdit;
    return maskEdit;
}

}  // namespace

void SetGrfAttributeMaskEdit(TGrfAttributeMaskEdit MaskEdit)
{
    AttributeMaskEdit() = std::move(MaskEdit);
}

bool HasGrfAttributeMaskEdit()
{
    return bool(AttributeMaskEdit());
}

QUARVO_FRAME_IMPL(TYFRM_GraphicElementAttributes)

TYFRM_GraphicElementAttributes::TYFRM_GraphicElementAttributes(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 36);
    BTAttr = new QPushButton(panel);
    BTAttr->setObjectName(QStringLiteral("BTAttr"));
    BTAttr->setGeometry(8, 6, 160, 24);
    BTAttr->setText(GetResString(2745));
    connect(BTAttr, &QPushButton::clicked, this, [this] { BTAttrClick(); });
}

void TYFRM_GraphicElementAttributes::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                            QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The search begins at the parent of the edited object. With a null object the element, the
    // definition and the flag all become null or false, so nothing of an earlier object is left
    // behind.
    Elementar = GrfAbove<TYClass_GraphicElementar>(AProperty ? AProperty->ParentQuarvo : nullptr);
    CanAttribute = Elementar && Elementar->ATTRIBUTES_Defined();
    AttributeDef = Elementar
                       ? QuarvoCast<TYClass_GraphicAttributes>(Elementar->ATTRIBUTES_GraphicAttributes())
                       : nullptr;
}

void TYFRM_GraphicElementAttributes::FillEdits()
{
    // Without the object editors' mask dialog there is nothing to edit in.
    BTAttr->setEnabled(CanAttribute && AttributeDef && HasGrfAttributeMaskEdit());
}

void TYFRM_GraphicElementAttributes::BTAttrClick()
{
    auto* attributes = QuarvoCast<TYClass_GraphicElementAttributes>(FPropQuarvo);
    // The method is public and can be called without the button, so it repeats the conditions that
    // FillEdits checks.
    if (FInSetup || !attributes || !Elementar || !AttributeDef || !HasGrfAttributeMaskEdit()) return;
    // Must run before GetType and before the record is handed on, because structure and record
    // have to fit the element's current type.
    Elementar->ATTRIBUTES_CheckType();
    // Type 1 takes the polyline attributes, any other value the line attributes.
    TYClass_TableStructure* structure = Elementar->ATTRIBUTES_GetType() == 1
                                            ? AttributeDef->PolylineAttributes()
                                            : AttributeDef->LineAttributes();
    try {
        if (TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions())
            types->LoadObjectTypeDictionaries(AttributeDef->ObjectTypeDescription()->GetPVString(1),
                                              DictionaryLoadOption(dilopt_CheckObjectTypeInstalled), nullptr);
    } catch (...) {
        // An object type that is not installed: its mask cannot be shown.
        ShowMessageDlg(GetQuarvoErrorText(std::current_exception(), false), GetResString(2745), mtError);
        // Leaves before the dialog opens, with no change code posted.
        return;
    }
    // The dialog works on the element's own record. When it returns false, no change is reported.
    if (!AttributeMaskEdit()(GetResString(2745), structure->GetStructureDescriptor(), structure, true,
                             attributes->AttributeRecord()))
        return;
    PropertyChange(GrfChange::Modified);
}
