// The projects of a database as the program works with them: one open
// project (its parameters, its parent the database) and the lists of them,
// above all the cache of the projects a database has opened.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TYClass_ProjectParams.h"

#include <QString>

class TYClass_Database;

#define TYClass_DatabaseProject_ITEMS(X) X(CHILD, 1, TYClass_ProjectParams, ProjectParams, "")

class TYClass_DatabaseProject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseProject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseProject)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetProjectName(); }

    // The database the project belongs to (its nearest database parent), or
    // null for a project outside one.
    TYClass_Database* GetDatabase() const;
    TYClass_ProjectParams* GetProjectParams() const { return ProjectParams(); }
    QString GetProjectID() const;
    QString GetProjectName() const;
    // "P," + database name + "," + project ID, with WithName and a name
    // ", " + name appended.
    QString PROJECT_CreateString(bool WithName = true) const;
    // The largest LOCID of the project's locations in LOC_LOCREG plus 1 (1
    // for none). Raises without an open database; the range the caller
    // allows is its own check.
    qint32 OBJECT_GetFirstFreeID() const;

    // The project's query definitions, loaded by the query services when
    // the database opens the project; null without them.
    TY_Quarvo* ProjectQueries() const { return FProjectQueries.get(); }
    QuarvoPtr<TY_Quarvo> FProjectQueries;
};

#define TYClass_DatabaseProjects_ITEMS(X) X(COLLECTION, TYClass_DatabaseProject, "")

class TYClass_DatabaseProjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseProjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseProjects)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_DatabaseProject* ProjectAt(int Index) const
    {
        return CollectionItemClass<TYClass_DatabaseProject>(Index);
    }
    // The project of that ID (case ignored), or null.
    TYClass_DatabaseProject* FindProject(const QString& ProjectID) const;
};

#define TYClass_DatabaseProjectsCache_ITEMS(X) X(COLLECTION, TYClass_DatabaseProject, "")

class TYClass_DatabaseProjectsCache : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseProjectsCache, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseProjectsCache)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_DatabaseProject* ProjectAt(int Index) const
    {
        return CollectionItemClass<TYClass_DatabaseProject>(Index);
    }
    // The open project of that ID (case ignored), or null.
    TYClass_DatabaseProject* FindProject(const QString& ProjectID) const;
};
