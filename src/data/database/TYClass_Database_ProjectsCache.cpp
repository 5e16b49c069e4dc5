// The projects a database has opened, and what the state of the database
// and the options of a project allow.
#include "data/database/TYClass_Database.h"

#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"

// Keeps the projects a database has opened and answers what may be changed in them. A project is
// looked for in the cache first, then in the project list, from which a copy of its parameters is
// added and opened. The permission checks take the parameters of the open project before those of
// the list and combine their options with the state of the database. The cache is made at its
// first use.
TYClass_DatabaseProjectsCache* TYClass_Database::GetDatabaseProjectsCache()
{
    if (!FProjectsCache) FProjectsCache = TY_Quarvo::CreateRuntime<TYClass_DatabaseProjectsCache>(this);
    return FProjectsCache.get();
}

TYClass_DatabaseProject* TYClass_Database::PROJECT_Needed(const QString& ProjectID)
{
    if (TYClass_DatabaseProject* open = GetDatabaseProjectsCache()->FindProject(ProjectID)) return open;
    // The list leaves out projects the rights hide, so a hidden project that is not open yet gives
    // nullptr like an unknown one.
    const TYClass_ProjectParams* params = GetProjectList()->FindProjectParams(ProjectID);
    if (!params) return nullptr;
    TYClass_DatabaseProject* project = PROJECT_Add(*params);
    try {
        PROJECT_Open(*project);
    } catch (...) {
        // A project that could not be opened is not left half open in the cache.
        PROJECT_Close(project);
        throw;
    }
    return project;
}

TYClass_DatabaseProject* TYClass_Database::PROJECT_Add(const TYClass_ProjectParams& Params)
{
    // Does not look for an entry with the same ID; PROJECT_Needed has done that before it calls
    // this.
    auto* project = GetDatabaseProjectsCache()->AddClassToCollection<TYClass_DatabaseProject>();
    project->GetProjectParams()->AssignClass(&Params);
    project->GetProjectParams()->DatabaseNameChanged = Params.DatabaseNameChanged;
    return project;
}

void TYClass_Database::PROJECT_Open(TYClass_DatabaseProject& Project)
{
    // Each step only while its subsystem is there: without them a project is
    // open once it is in the cache.
    if (IQuarvoObjectServices* objects = QuarvoDatabaseServices<IQuarvoObjectServices>())
        objects->RegisterProjectObjects(*this, Project);
    // Comes after the registration, so an exception there means no queries are loaded;
    // PROJECT_Needed then takes the project out again.
    if (IQuarvoQueryServices* queries = QuarvoDatabaseServices<IQuarvoQueryServices>())
        Project.FProjectQueries = queries->CreateProjectQueries(*this, Project);
}

void TYClass_Database::PROJECT_Close(TYClass_DatabaseProject* Project)
{
    // Tests the member itself, since the getter would create a cache just to close something in
    // it.
    if (!Project || !FProjectsCache) return;
    for (int i = 0; i < FProjectsCache->Count(); ++i)
        if (FProjectsCache->ProjectAt(i) == Project) {
            // Found by pointer, not by ID, so a project from elsewhere with an equal ID is left
            // alone. The caller's pointer must not be used afterwards.
            FProjectsCache->AtFree(i);
            return;
        }
}

const TYClass_ProjectParams* TYClass_Database::PROJECT_FindParams(const QString& ProjectID)
{
    if (const TYClass_DatabaseProject* open = GetDatabaseProjectsCache()->FindProject(ProjectID))
        return open->GetProjectParams();
    // A closed database gives nullptr here instead of an attempt to read the list.
    return IsOpen() ? GetProjectList()->FindProjectParams(ProjectID) : nullptr;
}

bool TYClass_Database::PROJECT_IsReadOnly(const QString& ProjectID)
{
    if (INFO_ObjectDataReadOnly()) return true;
    const TYClass_ProjectParams* params = PROJECT_FindParams(ProjectID);
    return params && params->HasProjectOption(prjo_ReadOnly);
}

namespace {

// Whether the project's parameters (none: no options) carry any of Options.
bool DbPrjHasAnyOption(const TYClass_ProjectParams* Params, qint32 Options)
{
    // An unknown project counts as one without options, so the database state alone decides for
    // it.
    return Params && (Params->PrjOptions() & Options) != 0;
}

}  // namespace

bool TYClass_Database::PROJECT_CanAddObjects(const QString& ProjectID)
{
    return INFO_AllowAddObject() &&
           !DbPrjHasAnyOption(PROJECT_FindParams(ProjectID), prjo_ReadOnly | prjo_NoNewObjects);
}

bool TYClass_Database::PROJECT_CanDeleteObjects(const QString& ProjectID)
{
    return !INFO_ObjectDataReadOnly() &&
           !DbPrjHasAnyOption(PROJECT_FindParams(ProjectID), prjo_ReadOnly | prjo_NoDeleteObjects);
}

bool TYClass_Database::PROJECT_CanEditMesData(const QString& ProjectID)
{
    return !INFO_ObjectDataReadOnly() && !DbPrjHasAnyOption(PROJECT_FindParams(ProjectID), prjo_ReadOnly);
}

bool TYClass_Database::PROJECT_CanEditDocuments(const QString& ProjectID)
{
    return !INFO_DocumentsReadOnly() && !DbPrjHasAnyOption(PROJECT_FindParams(ProjectID), prjo_ReadOnly);
}

bool TYClass_Database::PROJECT_CanEditQueries(const QString& ProjectID)
{
    // Asks a different state than the object checks do: a database opened for queries only blocks
    // object data but leaves queries editable.
    return !INFO_StateIsReadOnly() &&
           !DbPrjHasAnyOption(PROJECT_FindParams(ProjectID), prjo_ReadOnly | prjo_QueriesReadOnly);
}

bool TYClass_Database::PROJECT_CanExportObjects(const QString& ProjectID)
{
    // Export changes nothing in the database, so its state is not asked.
    return !DbPrjHasAnyOption(PROJECT_FindParams(ProjectID), prjo_NoExport);
}
