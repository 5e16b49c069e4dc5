// The system queries: object queries that come with the configuration, one
// ".YSQ" file each below the query-definition folder, loaded for every
// database.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/queries/object/TYClass_YQQuery.h"

#define TYClass_YQSystemQuery_ITEMS(X) X(CHILD_AT, 1, TYClass_YQQuery, 1, YQQuery, "YQQuery")

class TYClass_YQSystemQuery : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQSystemQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQSystemQuery)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The file name without folder and extension.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 203; }
    TY_Variant GetSortValue() const override;
    bool CollectionCompareItemID(QString& ID) override;

    // The full path of its file.
    QString FileName;
    // Why the file could not be read; such an entry is never saved over its
    // file (it holds a default query, not the file's).
    QString LoadError;
    bool HasLoadError() const { return !LoadError.isEmpty(); }
};

#define TYClass_YQSystemQueries_ITEMS(X) X(COLLECTION, TYClass_YQSystemQuery, "")

class TYClass_YQSystemQueries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQSystemQueries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQSystemQueries)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 192; }
    void InitHelp() override;

    TYClass_YQSystemQuery* SystemQueryAt(int Index) const { return At<TYClass_YQSystemQuery>(Index); }
    // Every "*.YSQ" (any case) of the folder and its subfolders, in sorted
    // order of the full paths; an empty folder is the configuration's
    // query-definition folder. Of two paths that differ only in case the
    // first counts; the other is skipped (SkippedFiles) and logged.
    void LoadSysQueries(const QString& Folder = {});
    // Writes each named system query to its file; the folder is created
    // (2759 when it cannot be). An entry whose file could not be read is
    // never written.
    void SaveSysQueries(const QStringList& FileNames);
    void SysQueryChanged(const QString& FileName, const TYClass_YQQuery* Query);
    // Ignoring case; null when none.
    TYClass_YQSystemQuery* FindSystemQueryByFileName(const QString& FileName) const;
    // The files of this collection that the older copy lacks or holds
    // otherwise.
    void GetChangedQueryFiles(TYClass_YQSystemQueries* OlderCopy, QStringList& FileNames) const;

    QString Folder;
    QStringList SkippedFiles;
};

// The one collection of the program: created at start-up and loaded from the
// configuration's query-definition folder (freeing one that exists), freed at
// the end.
TYClass_YQSystemQueries* CreateQuarvoSystemQueries();
void FreeQuarvoSystemQueries();
// The global collection, or null.
TYClass_YQSystemQueries* QuarvoSystemQueries();
