// The service's life, the definitions of a database, the version check on
// open and the object-type updates of the update window.
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <vector>

using namespace QuarvoDBObjectTypes;

namespace {

TYClass_ObjectTypeDefinitions* GSystemDefinitions = nullptr;
TQuarvoObjectTypeDatabaseServices* GRegisteredServices = nullptr;

// The entries at_OnOpenDB gives for every type of the database.
QuarvoPtr<TYClass_ObjectTypeVersionOptionSets>
OpenVersionEntries(const TYClass_ObjectTypeDefinitions& System, const TYClass_ObjectTypeDefinitions& Database)
{
    QuarvoPtr<TYClass_ObjectTypeVersionOptionSets> entries =
        TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    std::vector<TYClass_ObjectType*> types;
    Database.GetObjectTypes(types);
    for (const TYClass_ObjectType* type : types)
        System.GetObjectTypeValidVersionMessage(type->Descriptor(), DatabaseObjectTypeVersion(*type),
                                                *entries, TActionType::at_OnOpenDB);
    return entries;
}

// The main window starts the object-type update of the database named in
// the settings value once the message arrives. Without the name written the
// message would start the update for no database, so it is posted only then.
void RequestObjectTypeUpdate(const QString& DatabaseName)
{
    try {
        RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ObjectTypeUpdatesDB"),
                                DatabaseName);
    } catch (const EQuarvoError&) {
        // The opening fails with the version error all the same; the user
        // can start the update from the database's node.
        return;
    }
    PostQuarvoMainMessage(QuarvoCodeObjectTypeUpdatesDB, 0, DatabaseName);
}

}  // namespace

void TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(TYClass_ObjectTypeDefinitions* Definitions)
{
    GSystemDefinitions = Definitions;
}

TYClass_ObjectTypeDefinitions* TQuarvoObjectTypeDatabaseServices::SystemDefinitions()
{
    return GSystemDefinitions ? GSystemDefinitions : QuarvoObjectTypeDefinitions();
}

void RegisterQuarvoObjectTypeDatabaseServices()
{
    static TQuarvoObjectTypeDatabaseServices services;
    GRegisteredServices = &services;
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(&services);
}

void UnregisterQuarvoObjectTypeDatabaseServices()
{
    if (QuarvoDatabaseServices<IQuarvoObjectTypeServices>() == GRegisteredServices)
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(nullptr);
    GRegisteredServices = nullptr;
}

QuarvoPtr<TY_Quarvo>
TQuarvoObjectTypeDatabaseServices::CreateObjectTypeDefinitions(TYClass_Database& Database)
{
    QuarvoPtr<TYClass_ObjectTypeDefinitions> definitions = ReadDatabaseDefinitions(Database);
    TakeProgramParts(*definitions, SystemDefinitions());
    return definitions;
}

void TQuarvoObjectTypeDatabaseServices::CheckObjectTypeVersions(TYClass_Database& Database)
{
    const TYClass_ObjectTypeDefinitions* system = SystemDefinitions();
    if (!system) return;
    QuarvoPtr<TYClass_ObjectTypeVersionOptionSets> entries =
        OpenVersionEntries(*system, DatabaseDefinitions(Database));
    if (entries->Count() == 0) return;
    // The user sees every entry in the version dialog, warnings and errors
    // alike; an error then stops the opening all the same.
    if (const auto& show = QuarvoUIBridge().UIOnShowObjectTypeVersion) show(entries.get());
    if (entries->HasError()) {
        RequestObjectTypeUpdate(Database.DatabaseName());
        throw EQuarvoError::Create(8797, entries->GetErrorTexts(Database.DatabaseName()),
                                   EC_DBObjectTypeVersion, -1);
    }
}

bool TQuarvoObjectTypeDatabaseServices::CheckConfigCondition(const TYClass_Database& Database,
                                                             const QString& Key, const QString& Value)
{
    if (Key.compare(QLatin1String("LOCTYPE"), Qt::CaseInsensitive) != 0) return false;
    // The condition asks the database's own definitions, which reading
    // does not change.
    auto& database = const_cast<TYClass_Database&>(Database);
    return DatabaseDefinitions(database).HasObjectType(Value);
}

QuarvoPtr<TY_Quarvo> TQuarvoObjectTypeDatabaseServices::CreateObjectTypeUpdates(TYClass_Database& Database)
{
    QuarvoPtr<TYClass_ObjectTypeUpdates> updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    const TYClass_ObjectTypeDefinitions* system = SystemDefinitions();
    if (!system) return updates;
    // What the database holds now, whatever was read before.
    RefreshDatabaseDefinitions(Database);
    const TYClass_ObjectTypeDefinitions& database = DatabaseDefinitions(Database);
    std::vector<TYClass_ObjectType*> types;
    database.GetObjectTypes(types);
    for (const TYClass_ObjectType* type : types) {
        const TYClass_ObjectType* current = system->FindObjectType(type->Descriptor());
        if (!current) continue;
        const QString version = DatabaseObjectTypeVersion(*type);
        if (version == current->VersionStr() && system->ObjectType_Identical(type->Descriptor(), database))
            continue;
        auto* update = updates->AddClassToCollection<TYClass_ObjectTypeUpdate>();
        update->SourceObjectType()->AssignClass(type);
        update->DestObjectType()->AssignClass(current);
        QuarvoPtr<TYClass_ObjectTypeVersionOptionSets> entries =
            TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
        system->GetObjectTypeValidVersionMessage(type->Descriptor(), version, *entries,
                                                 TActionType::at_OnOpenDB);
        update->SetHasError(entries->HasError());
    }
    return updates;
}

TYClass_ObjectTypeDefinitions* ObjectTypeDefinitionsOf(TYClass_Database& Database)
{
    return QuarvoCast<TYClass_ObjectTypeDefinitions>(Database.ObjectTypeDefinitions());
}

void OBJECT_PrepareLinkedObjectTypes(TYClass_Database& Database, const QString& ObjectTypeDesc,
                                     TYClass_ObjectTypeDefinitions* SourceDefinitions, quint32 Options,
                                     quint32 RestrictionOptions, qint32 Mode, const QString& Text)
{
    RequireQuarvoDatabaseServices<IQuarvoObjectTypeServices>("OBJECT_PrepareLinkedObjectTypes")
        .OBJECT_PrepareLinkedObjectTypes(Database, ObjectTypeDesc, SourceDefinitions, Options,
                                         RestrictionOptions, Mode, Text);
}
