/*
 * Keeps one ordered list of databases, filled from the configuration and the user's registry and
 * searched by name through FindDataBase. A refresh empties the list and rebuilds it through
 * AddDatabase, which makes the name unique and picks the position, and then reads each entry's
 * connection settings. Opening is left to the methods that need a live database, which raise
 * numbered errors when the name is missing or the opening is refused. Positions shift with each
 * insertion, so an index holds only until the list next changes. Choices made for missing names
 * are kept apart from the list and outlast a refresh.
 */
#include "data/database/TYClass_Databases.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ViewHandlers.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"

QUARVO_CLASS_IMPL(TYClass_Databases)
QUARVO_ITEMS_IMPL(TYClass_Databases)

namespace {

const QString kDatabaseKey = QStringLiteral("Database");

bool DbsSameName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// A database without settings counts as a system database.
bool IsUserDatabase(const TYClass_Database* Database)
{
    const TYClass_DatabaseSettings* settings = Database->Settings();
    return settings && settings->UserRegistry;
}

}  // namespace

void QuarvoScrubSecret(EQuarvoError& Error, const QString& Secret)
{
    // Replacing an empty string in Qt inserts the mask around every character, so an empty secret
    // has to leave here.
    if (Secret.isEmpty()) return;
    const QString mask = QStringLiteral("***");
    QStringList lines = Error.Errors();
    for (QString& line : lines)
        line.replace(Secret, mask);
    Error.SetErrors(lines);
    Error.SetMessage(QString(Error.Message()).replace(Secret, mask));
}

void TYClass_Databases::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Databases::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

void TYClass_Databases::InitConfigDataBases()
{
    if (!FConfigRead) RefreshConfigDataBases();
}

void TYClass_Databases::RefreshConfigDataBases()
{
    // Set before any reading, so InitConfigDataBases does not try again even when there is no
    // configuration yet; a direct call of this method still does.
    FConfigRead = true;
    FreeAll();
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return;
    // Index must be the result of the AddDatabase call just made, since a later insertion may move
    // the entry. Name is the configured name, not the one made unique, because the settings are
    // looked up by it.
    const auto readSettings = [&](int Index, const QString& Name) {
        TYDOBASDatabase* link = DatabaseAt(Index)->YDODatabase();
        try {
            link->YDO_GetIniParams(Name, false);
        } catch (const EQuarvoError&) {
            // Listed all the same: opening reads the settings again and
            // raises what they raise.
        }
    };
    for (const QString& name : config->SystemDataBases())
        readSettings(AddDatabase(FDC_DataBase, name, false, QString()), name);
    if (!config->ConfigDatabase()->UserDatabases()) return;
    QStringList keys;
    RegReadSections(kDatabaseKey, keys);
    for (const QString& name : keys) {
        const QString fireDAC =
            RegReadString(kDatabaseKey, name, QStringLiteral("FireDACConnection"), QString());
        const QString ado = RegReadString(kDatabaseKey, name, QStringLiteral("ADOConnection"), QString());
        // A key with neither connection is skipped. With both values filled, the FireDAC one
        // decides the kind.
        if (fireDAC.isEmpty() && ado.isEmpty()) continue;
        readSettings(AddDatabase(fireDAC.isEmpty() ? ADO_DataBase : FDC_DataBase, name, true, QString()),
                     name);
    }
}

QString TYClass_Databases::GetUniqueDatabaseName(const QString& Name) const
{
    if (!FindDataBase(Name)) return Name;
    // With "Sales" and "sales [1]" in the list, asking for "Sales" tries "Sales [1]", finds it
    // taken regardless of case, and returns "Sales [2]".
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1 [%2]").arg(Name).arg(n);
        if (!FindDataBase(candidate)) return candidate;
    }
}

int TYClass_Databases::AddDatabase(TYDO_DataBaseType Kind, const QString& Name, bool UserRegistry,
                                   const QString& TreeGroup)
{
    const QString unique = GetUniqueDatabaseName(Name);
    int at = 0;
    // Finds the insertion point in a list already sorted this way. With system A and C followed by
    // user B, a new system D stops at B because the system group ends there, giving 2; a new user
    // "a" passes A and C as the other group and stops before B, also giving 2. Without a stop the
    // entry goes to the end.
    while (at < Count()) {
        const TYClass_Database* other = DatabaseAt(at);
        const bool otherUser = IsUserDatabase(other);
        if (otherUser && !UserRegistry) break;
        if (otherUser == UserRegistry && other->DatabaseName().compare(unique, Qt::CaseInsensitive) > 0)
            break;
        ++at;
    }
    TYClass_Database* database = InsertClassToCollection<TYClass_Database>(at);
    database->SetDatabaseName(unique);
    database->DuplicateName = unique != Name;
    database->INIT_CreatePhysicalLink(Kind, Name);
    TYClass_DatabaseSettings* settings = database->Settings();
    settings->UserRegistry = UserRegistry;
    settings->SetYOMGroup(TreeGroup);
    // The hidden list is matched against the configured name, so a system database renamed to
    // "Sales [1]" is still hidden by an entry "Sales".
    if (!UserRegistry)
        if (const TYClass_QuarvoConfig* config = QuarvoConfig())
            if (config->DBHiddenList.contains(Name, Qt::CaseInsensitive)) database->SetYOMVisible(false);
    return at;
}

void TYClass_Databases::DeleteDataBase(const QString& Name)
{
    if (TYClass_Database* database = FindDataBase(Name)) FreeI(database);
}

TYClass_Database* TYClass_Databases::FindDataBase(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Database* database = DatabaseAt(i); DbsSameName(database->DatabaseName(), Name))
            return database;
    return nullptr;
}

TYClass_Database* TYClass_Databases::DataBaseNeed(const QString& Name)
{
    TYClass_Database* database = FindDataBase(Name);
    if (!database) throw EQuarvoError::CreateResFmt(2465, {Name});
    // An open database is returned without another opening attempt. A false result becomes error
    // 2729, while an exception from the opening reaches the caller unchanged.
    if (!database->IsOpen() && !database->QuarvoOpen()) throw EQuarvoError::CreateResFmt(2729, {Name});
    return database;
}

TYClass_Database* TYClass_Databases::WebServiceDataBaseNeeded(const QString& Name, const QString& UserName,
                                                              const QString& Password)
{
    TYClass_Database* database = FindDataBase(Name);
    if (!database) throw EQuarvoError::CreateResFmt(2465, {Name});
    if (database->IsOpen()) return database;
    try {
        // Thrown inside the try so that a refused opening takes the same cleanup path as an
        // opening that raises.
        if (!database->INIT_OpenPhysicalLink(UserName, Password, true))
            throw EQuarvoError::CreateResFmt(2729, {Name});
    } catch (EQuarvoError& e) {
        // The request's login must not open the database for the next
        // caller either.
        database->Settings()->ClearRunLogin();
        // The exception is caught by reference and rethrown with a bare throw, so the caller
        // receives this same object with the masked texts.
        QuarvoScrubSecret(e, Password);
        throw;
    }
    return database;
}

bool TYClass_Databases::CheckChooseDatabaseName(QString& DatabaseName)
{
    if (FindDataBase(DatabaseName)) return false;
    // Keys are upper-cased so that spellings differing only in case share one remembered choice.
    // The choice counts only while its database is still listed; otherwise the user is asked again
    // and the new answer replaces it.
    const QString chosen = FChosenNames.value(DatabaseName.toUpper());
    if (!chosen.isEmpty() && FindDataBase(chosen)) {
        DatabaseName = chosen;
        return true;
    }
    QStringList names;
    // Names are collected in list order without gaps, so the dialog's result indexes this list
    // directly.
    for (int i = 0; i < Count(); ++i)
        names.append(DatabaseAt(i)->DatabaseName());
    // "The database %s could not be found." above the list, "Open database".
    const int choice = ChooseFromList(GetResStringFmt(2465, {DatabaseName}), GetResString(2325), names);
    // A cancelled or out-of-range choice leaves the name as it was and remembers nothing, so the
    // next call asks again.
    if (choice < 0 || choice >= names.size()) return false;
    FChosenNames.insert(DatabaseName.toUpper(), names[choice]);
    DatabaseName = names[choice];
    return true;
}

TYClass_Database* TYClass_Databases::ProjectDatabaseNeeded(QString& DatabaseName, bool& DatabaseNameChanged)
{
    // Has to come first, as it may replace the name that DataBaseNeed looks up. If nothing was
    // chosen, the missing name goes on and raises 2465.
    DatabaseNameChanged = CheckChooseDatabaseName(DatabaseName);
    return DataBaseNeed(DatabaseName);
}

void TYClass_Databases::ChangeProjectParams(const QString& DatabaseName, const QString& ProjectID,
                                            TYClass_ProjectParams& Params)
{
    TYClass_Database* database = DataBaseNeed(DatabaseName);
    const TYClass_ProjectParams* stored = database->PROJECT_FindParams(ProjectID);
    // Both lookups that can fail come before the first write to Params.
    if (!stored) throw EQuarvoError::CreateResFmt(2466, {ProjectID});
    Params.AssignClass(stored);
    // Set after AssignClass so that the copied parameters cannot overwrite it. The name is taken
    // from the database itself, so its own spelling replaces the caller's.
    Params.SetPrjDatabaseName(database->DatabaseName());
    Params.DatabaseNameChanged = false;
}

void TYClass_Databases::ListViewUI_AddDatabases(TYE_CustomListViewHandler& Handler, quint32 Kinds)
{
    Handler.BeginUpdate();
    for (int i = 0; i < Count(); ++i) {
        TYClass_Database* database = DatabaseAt(i);
        const TYClass_DatabaseSettings* settings = database->Settings();
        // Kinds is a bit set indexed by connection kind: a kind of 1 tests the mask 2, so Kinds =
        // 3 lets kinds 0 and 1 through. The kind must stay below 32 for the shift to be valid.
        // Databases without settings are left out.
        if (!settings || (Kinds & (quint32(1) << settings->DatabaseType())) == 0) continue;
        Handler.Add(database, -1, database->GetImageIndex(), QString(), database->DatabaseName());
    }
    Handler.EndUpdate();
}
