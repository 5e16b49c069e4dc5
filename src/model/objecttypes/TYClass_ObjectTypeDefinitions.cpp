/*
 * Loads the data model, prepares it for the session and answers look-ups and unit-system questions
 * about it. LoadSystemDefinitions drives the start: the file is read in its current or older form,
 * then four passes work on the loaded types and structures. Object types name their tables by
 * descriptor, so queries go from a type through CoreTableNames to FindDefinitionsCoreStructure and
 * skip names without a structure. For the same reason, deleting a structure also has to remove its
 * name from the types. A load that fails empties both lists before the error goes on.
 */
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/LTO_LocTypes.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/Quarvo_LegacyObjectTypes.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeDefinitions)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeDefinitions)

namespace {

// The tables whose investigation type the structure check corrects: the
// main table, the well pipes and filters (also their versions) and the samples.
bool IsInvTypeCheckedTable(const TYClass_TableDescription& D)
{
    switch (D.Tab_Type()) {
    // Table type 1 alone is not enough, since such a table need not be the main one.
    case 1: return D.IsMainTab();
    case 6:
    case 8:
    case 9:
    case 29:
    case 31: return true;
    default: return false;
    }
}

}  // namespace

void TYClass_ObjectTypeDefinitions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeDefinitions::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2081;
    // LoadQuarvoClassFromStream takes its identifier from here, so a change to this text also
    // changes which files it accepts.
    Idf = QuarvoStmIdf(u"Quarvo20-LTPDEF");
}

void TYClass_ObjectTypeDefinitions::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    try {
        // One identifier for both forms: up to 1.x the file is the older
        // tree, which only its own reader can read.
        LoadQuarvoStoredVersions(
            S, idf, {{.UpToHi = 1, .Read = qsr_OlderTree, .OlderClass = &TLTO_LTP::SClass}},
            {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); },
             .ConvertOlder =
                 [this](const TSObject& Older) {
                     // The conversion fills this object, so what it held before is removed first.
                     // The cast in the next step relies on OlderClass above naming the same class,
                     // TLTO_LTP.
                     ClearDefinitions();
                     ConvertLegacyObjectTypeDefinitions(static_cast<const TLTO_LTP&>(Older), *this);
                 }});
    } catch (...) {
        // Reading may stop halfway, with types present whose structures are not. Both lists are
        // emptied and the same exception goes on to the caller.
        ClearDefinitions();
        throw;
    }
}

void TYClass_ObjectTypeDefinitions::LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader)
{
    try {
        inherited::LoadQuarvoClassFromFile(AFileName, CheckHeader);
    } catch (...) {
        // Covers failures outside the stream reader, such as a file that cannot be opened;
        // definitions held before the call go too. After a failure inside the reader this clears a
        // second time and finds the lists already empty.
        ClearDefinitions();
        throw;
    }
}

void TYClass_ObjectTypeDefinitions::LoadSystemDefinitions(const QString& AFileName)
{
    // An exception here ends the method, so none of the passes below runs on empty definitions.
    LoadQuarvoClassFromFile(AFileName, true);
    CheckObjectTypeStructures();
    InitalizeInputCategories();
    LoadDataSequenceTypes();
    ConvertDynamicUnitToUCSSystem();
}

void TYClass_ObjectTypeDefinitions::CheckObjectTypeStructures()
{
    // The padded investigation type is built but not stored: inventory IDs
    // already made from the stored value must keep matching.
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* type = ObjectTypes()->ObjectType(i);
        if (!type) continue;
        const TYClass_StringList* tables = type->CoreTableNames();
        for (int t = 0; t < tables->Count(); ++t)
            if (const TYClass_TableStructure* s = FindDefinitionsCoreStructure(tables->GetString(t)))
                if (IsInvTypeCheckedTable(*s->GetDescription())) (void)s->GetDescription()->CorrectInvType();
    }
}

void TYClass_ObjectTypeDefinitions::InitalizeInputCategories()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const TYClass_QuarvoConfigInputCategories* ini = config ? config->ConfigInputCategories() : nullptr;
    // Without a configuration the function returns an empty text for every descriptor, which
    // clears the category of each type. The captured pointer is used only during this call.
    InitalizeInputCategories(
        [ini](const QString& desc) { return ini ? ini->ObjectTypeInputCategory(desc) : QString(); });
}

void TYClass_ObjectTypeDefinitions::InitalizeInputCategories(
    const std::function<QString(const QString&)>& ACategoryOfType)
{
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        TYClass_ObjectType* type = ObjectTypes()->ObjectType(i);
        if (!type) continue;
        const QString wanted = ACategoryOfType(type->Descriptor()).trimmed();
        // Cleared before any test, so an earlier choice does not survive when the setting is now
        // empty or names no category of this type.
        type->CurrentInputCategory.clear();
        if (wanted.isEmpty()) continue;
        const TYClass_ObjectTypeInputCategories* categories = type->InputCategories();
        for (int c = 0; c < categories->Count(); ++c)
            if (const TYClass_ObjectTypeInputCategory* category = categories->Category(c))
                if (category->CategoryCode().compare(wanted, Qt::CaseInsensitive) == 0) {
                    // Keeps the category's own spelling, not that of the setting: " abc " is
                    // trimmed, matches the code "ABC" and is stored as "ABC". The first match ends
                    // the search.
                    type->CurrentInputCategory = category->CategoryCode();
                    break;
                }
    }
}

void TYClass_ObjectTypeDefinitions::LoadDataSequenceTypes()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a configuration the folder is empty, and the overload below then leaves every type
    // without a holder.
    LoadDataSequenceTypes(config ? config->ConfigSystem()->SyslibFolder() : QString());
}

void TYClass_ObjectTypeDefinitions::LoadDataSequenceTypes(const QString& ASyslibFolder)
{
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        TYClass_ObjectType* type = ObjectTypes()->ObjectType(i);
        if (!type) continue;
        // The old holder goes first, so that an empty folder or an unsuccessful load leaves null
        // and not the types of an earlier run.
        type->SetDataSequenceTypes(nullptr);
        if (ASyslibFolder.isEmpty()) continue;
        // The holder stays local until loading reports success. Otherwise it goes out of scope
        // here and the type keeps null, which callers read as having no data-sequence types.
        QuarvoPtr<TYClass_DataSequenceTypesHolder> holder =
            TY_Quarvo::CreateRuntime<TYClass_DataSequenceTypesHolder>(type);
        if (holder->LoadByObjecttypeDesc(ASyslibFolder, type->Descriptor()))
            type->SetDataSequenceTypes(std::move(holder));
    }
}

void TYClass_ObjectTypeDefinitions::ConvertDynamicUnitToUCSSystem()
{
    // Reaches the core structures only; the system-view structures kept under the single types are
    // not part of this list.
    CoreStructures()->ConvertDynamicUnitToUCSSystem();
}

void TYClass_ObjectTypeDefinitions::ClearDefinitions()
{
    // Runs inside the catch blocks of the load methods, so it accepts a missing list and does not
    // assume a complete object.
    if (TYClass_ObjectTypes* types = ObjectTypes()) types->FreeAll();
    if (TYClass_TableStructures* structures = CoreStructures()) structures->FreeAll();
}

void TYClass_ObjectTypeDefinitions::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    TYClass_ObjectTypes* types = ObjectTypes();
    if (!types) return;
    if (auto* structure = dynamic_cast<TYClass_TableStructure*>(Item)) {
        // The descriptor is read while the structure still exists. ItemRemoved is left alone,
        // which leaves the freeing of the structure to the calling list.
        if (const TYClass_TableDescription* description = structure->GetDescription())
            types->DeleteTable(description->Tab_Desc());
        return;
    }
    // The IndexOf test limits this to types in this very list; an object type held elsewhere is
    // not touched.
    if (auto* type = dynamic_cast<TYClass_ObjectType*>(Item); type && types->IndexOf(Item) >= 0) {
        // Here and only here: the list then leaves the item alone.
        DeleteObjectTypeFromDefinitions(type);
        // This ends the life of the type, so the clean-up that needs it has to come before, and
        // neither type nor Item may be used afterwards.
        types->FreeI(Item);
        ItemRemoved = true;
    }
}

TYClass_ObjectType* TYClass_ObjectTypeDefinitions::FindObjectType(const QString& ADescriptor,
                                                                  bool AOnlyCreatable) const
{
    if (ADescriptor.isEmpty()) return nullptr;
    // The first type with the descriptor decides. If it does not allow creation and AOnlyCreatable
    // is set, the answer is null and no later duplicate is tried.
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (TYClass_ObjectType* type = ObjectTypes()->ObjectType(i))
            if (SameTextAscii(type->Descriptor(), ADescriptor))
                return !AOnlyCreatable || type->CanCreate() ? type : nullptr;
    return nullptr;
}

TYClass_TableStructure*
TYClass_ObjectTypeDefinitions::FindDefinitionsCoreStructure(const QString& ADescriptor) const
{
    return CoreStructures()->TableStructureByDescriptor(ADescriptor);
}

TYClass_DataSequenceTypesHolder*
TYClass_ObjectTypeDefinitions::GetDataSequenceTypesHolder(const QString& AObjectTypeDesc) const
{
    const TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc);
    return type ? type->DataSequenceTypes() : nullptr;
}

void TYClass_ObjectTypeDefinitions::GetObjectTypeValidVersionMessage(
    const QString& AObjectTypeDesc, const QString& ADBVersion,
    TYClass_ObjectTypeVersionOptionSets& ADestination, TActionType AAction) const
{
    const TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc);
    if (!type) return;
    type->ObjectTypeVersionOptionSets()->GetObjectTypeValidVersionMessage(
        ADBVersion, type->VersionStr(), ADestination, AAction, type->DisplayNameCLDefault());
}

bool TYClass_ObjectTypeDefinitions::HasUnitSystem(const QString& AUnitSystem) const
{
    // Asks the core structures whether or not a type names them, unlike the overload below, which
    // starts from the types.
    for (int i = 0; i < CoreStructures()->Count(); ++i)
        if (const TYClass_TableStructure* s = CoreStructures()->Structure(i))
            if (s->GetFieldDefs()->HasUnitSystem(AUnitSystem)) return true;
    return false;
}

bool TYClass_ObjectTypeDefinitions::HasUnitSystem(const QStringList& AObjectTypeList,
                                                  const QString& AUnitSystem) const
{
    // An empty list gives false; it does not stand for all types. Unknown descriptors are skipped,
    // and a structure shared by two listed types may be asked twice without changing the answer.
    for (const QString& desc : AObjectTypeList) {
        const TYClass_ObjectType* type = FindObjectType(desc);
        if (!type) continue;
        const TYClass_StringList* tables = type->CoreTableNames();
        for (int t = 0; t < tables->Count(); ++t)
            if (const TYClass_TableStructure* s = FindDefinitionsCoreStructure(tables->GetString(t)))
                if (s->GetFieldDefs()->HasUnitSystem(AUnitSystem)) return true;
    }
    return false;
}

void TYClass_ObjectTypeDefinitions::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID)
{
    // Runs through all core structures with no early end, because the setting has to be copied
    // wherever the source unit system is used.
    for (int i = 0; i < CoreStructures()->Count(); ++i)
        if (TYClass_TableStructure* s = CoreStructures()->Structure(i))
            s->GetFieldDefs()->CopyUnitSystem(ASourceGUID, ADestGUID);
}

void TYClass_ObjectTypeDefinitions::RemoveUnitSystem(const QString& AUnitSystem)
{
    // Walks the same structures as the first HasUnitSystem, including those no object type names.
    for (int i = 0; i < CoreStructures()->Count(); ++i)
        if (TYClass_TableStructure* s = CoreStructures()->Structure(i))
            s->GetFieldDefs()->RemoveUnitSystem(AUnitSystem);
}
