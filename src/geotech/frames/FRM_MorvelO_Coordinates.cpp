/*
 * Shows one table record of a ground mass in a mask editor that is built anew for each object the
 * frame is given. SetPropertyClassObject is the only place that makes the editor, and it can end
 * without one, so the other methods test FEditor first. Changes in a field go through a callback
 * to the edit object that owns the mass, and FrameIsValid posts what was typed.
 */
#include "geotech/frames/FRM_MorvelO_Coordinates.h"

#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/table/TY_Table.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "ui/editors/QuarvoMaskEditor.h"

QUARVO_FRAME_IMPL(TYFRM_MorvelO_Coordinates)

TYFRM_MorvelO_Coordinates::TYFRM_MorvelO_Coordinates(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    resize(560, 260);
}

TYFRM_MorvelO_Coordinates::~TYFRM_MorvelO_Coordinates()
{
    FreeEditor();
}

TYClass_MorvelO_GroundMass* TYFRM_MorvelO_Coordinates::Mass() const
{
    // The frame is bound to the coordinates object, so the mass is found as its parent; the result
    // is null before an object is set.
    return FPropQuarvo ? QuarvoCast<TYClass_MorvelO_GroundMass>(FPropQuarvo->ParentQuarvo) : nullptr;
}

TQuarvoMaskEditor* TYFRM_MorvelO_Coordinates::MaskEditor() const
{
    return FEditor.data();
}

void TYFRM_MorvelO_Coordinates::FreeEditor()
{
    // Deleting a null pointer does nothing, so this may run when no editor was made or when it is
    // already gone.
    delete FEditor.data();
    FEditor = nullptr;
}

void TYFRM_MorvelO_Coordinates::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Done before the early returns below, so an object without a row or mask does not keep the
    // editor of the previous one.
    FreeEditor();
    TYClass_MorvelO_GroundMass* mass = Mass();
    TYClass_Table* table = mass ? mass->Y1GROOPTTable.get() : nullptr;
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    if (!table || table->GetRecordCount() == 0 || !masks) return;
    TYClass_Mask* mask = masks->LoadQuarvoMask(QString::fromLatin1(kMask));
    if (!mask) return;
    FEditor =
        TQuarvoMaskEditor::CreateQuarvoPanelDS(this, false, ShowEnabled(), mask, QStringLiteral("Y1GROOPT"),
                                               table->GetRecord(0), table->GetTableStructure());
    if (!FEditor) return;
    FEditor->OnFieldContentChanged =
        [this](QObject*, TYClass_Table* Table, QString& Message, TYClass_IDList& DictionaryFields,
               TYClass_IDList& CalculatedFields, int FieldIndex, TYClass_Record* Record) {
            // The mass is looked up at each change instead of being captured, so the callback
            // follows the object the frame holds now.
            TYClass_MorvelO_GroundMass* owner = Mass();
            auto* edit = owner ? QuarvoCast<TYClass_QuarvoEditObject>(
                                     owner->GetParentClass(TYClass_QuarvoEditObject::QClass))
                               : nullptr;
            if (edit && Table && Record)
                edit->Edit_FieldContentChanged(*Table, *Record, FieldIndex, CalculatedFields,
                                               DictionaryFields, Message);
        };
}

void TYFRM_MorvelO_Coordinates::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    if (FEditor) FEditor->SetEditMode(EditMode, false);
}

bool TYFRM_MorvelO_Coordinates::FrameIsValid(bool ShowErrorMessage)
{
    if (!FEditor) return true;
    if (FEditor->HasSyntaxMsg()) {
        if (ShowErrorMessage) FEditor->ShowErrorFieldAndMsg();
        return false;
    }
    // Posting comes before the refresh, so the mass passes on the values just typed and not the
    // earlier ones.
    FEditor->PostDataEdit();
    if (TYClass_MorvelO_GroundMass* mass = Mass()) mass->RefreshFieldContentOnSVObject();
    return true;
}
