/*
 * Connects input masks with the structures and object types that own them: it finds a language ID
 * for a mask, loads general-data masks ahead of use, and carries dictionary settings from masks
 * over to the validation options of fields. The work is done against a registration passed in by
 * the caller. The overloads without that argument fetch one from QuarvoInputMaskRegistration() and
 * do nothing when it is null. BindInputMaskTranslation hooks the language lookup into a
 * registration as a callback.
 */
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

// Two separate passes give core structures precedence: a structure found for the last owner still
// wins over an object type found for the first. The first structure decides even if its language
// ID is 0; the object types are then not tried.
qint32 TYClass_ObjectTypeDefinitions::FindMaskTranslationID(const TYClass_InputMaskRegistration& Registration,
                                                            const QString& AMaskDescriptor) const
{
    const QStringList owners = Registration.OwnersOfMask(AMaskDescriptor);
    for (const QString& owner : owners)
        if (const TYClass_TableStructure* structure = FindDefinitionsCoreStructure(owner))
            return structure->GetLanguageID();
    // An object type without language IDs is passed over, so a later owner can still supply one.
    for (const QString& owner : owners)
        if (const TYClass_ObjectType* type = FindObjectType(owner))
            if (const TYClass_IDList* languages = type->TRCList(); languages && languages->Count() > 0)
                return qint32(languages->GetID(0));
    return 0;
}

void TYClass_ObjectTypeDefinitions::PreLoadInputMasks(TYClass_InputMaskRegistration& Registration) const
{
    // General-data masks are assigned to the general-data structures and to
    // the object types made of them.
    QStringList owners;
    const TYClass_TableStructures* structures = CoreStructures();
    for (int i = 0; structures && i < structures->Count(); ++i) {
        const auto* s = QuarvoCast<TYClass_TableStructure>(structures->At(i));
        if (s && s->GetDescription() && s->GetDescription()->Tab_Type() == 1)
            owners << s->GetStructureDescriptor();
    }
    // Object types are added without a test of their tables; only the mask kind passed to
    // SelectableMasks below narrows the choice.
    const TYClass_ObjectTypes* types = ObjectTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (const TYClass_ObjectType* t = types->ObjectType(i)) owners << t->Descriptor();
    for (const QString& owner : owners)
        for (const QString& mask : Registration.SelectableMasks(owner, ymaskt_GeneralData, QString()))
            Registration.LoadQuarvoMask(mask);
}

// Changes the field definitions of AStructure, although the method itself is const. Masks are
// visited in list order and each match overwrites the validate type, so when two masks edit the
// same dictionary field the later one decides.
void TYClass_ObjectTypeDefinitions::PrepareMaskDictionaryDisplayType(
    TYClass_InputMaskRegistration& Registration, TYClass_TableStructure* AStructure) const
{
    TYClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
    const TYClass_InputMaskList* list =
        fields ? Registration.GetMaskList(AStructure->GetStructureDescriptor()) : nullptr;
    // The loop runs over its own copy of the descriptors, so it does not depend on the list
    // staying unchanged while masks are loaded.
    const QStringList masks = list ? list->MaskDescriptors()->Strings() : QStringList();
    for (const QString& descriptor : masks) {
        const TYClass_Mask* mask = Registration.LoadQuarvoMask(descriptor);
        for (int i = 0; mask && i < fields->Count(); ++i) {
            TYClass_FieldDef* field = fields->Field(i);
            if (!field || !field->IsDicField()) continue;
            const TYClass_MaskItem_Edit* edit = mask->FindItem_Edit(field->Field_Name());
            if (!edit || (edit->ValidationType() != VDictV && edit->ValidationType() != VDictComboV))
                continue;
            // Options are created only here, after the mask is known to edit the field as a
            // dictionary; other fields are left as they were.
            TYClass_FieldValidate* options =
                field->ValidateOptions() ? field->ValidateOptions() : field->PrepareValidationOptions();
            if (!options) continue;
            // The comparison relies on the order of the enum: TVKK_NoEditC and the values after it
            // give the combo form, the values before it the plain one.
            const TVAL_InpFldType input = edit->EditValidDictionary()->DictionaryInputType();
            options->SetValidateType(input >= TVKK_NoEditC ? VDictComboV : VDictV);
        }
    }
}

void TYClass_ObjectTypeDefinitions::PreLoadInputMasks() const
{
    if (TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration())
        PreLoadInputMasks(*registration);
}

void TYClass_ObjectTypeDefinitions::PrepareMaskDictionaryDisplayType(TYClass_TableStructure* AStructure) const
{
    if (TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration())
        PrepareMaskDictionaryDisplayType(*registration, AStructure);
}

void BindInputMaskTranslation(TYClass_InputMaskRegistration& Registration,
                              const TYClass_ObjectTypeDefinitions& Definitions)
{
    // The callback keeps plain pointers to both objects, so each must outlive its last call.
    // Binding again puts a new callback in place of the old one.
    TYClass_InputMaskRegistration* registration = &Registration;
    const TYClass_ObjectTypeDefinitions* definitions = &Definitions;
    Registration.OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID =
        [registration, definitions](const QString& AMaskDescriptor) {
            return definitions->FindMaskTranslationID(*registration, AMaskDescriptor);
        };
}
