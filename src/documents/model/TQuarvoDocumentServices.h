// The database's document services on the archive's model and store: what
// the opened database offers the object manager, the object layer and the
// graphics about documents. Operations on objects of other libraries (the
// document lists of a graphic) are not the archive model's; for them this
// service raises internal error 11 as while none is registered, until the
// graphics install their own bridge.
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"
#include "documents/model/TQuarvoDocumentStore.h"

#include <map>

#include <memory>

#define QUARVO_DOCUMENT_SEAM_OVERRIDE(Result, Name, Params, Args)                                            \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override;

class TQuarvoDocumentServices : public IQuarvoDocumentServices {
public:
    QUARVO_DOCUMENT_SEAMS(QUARVO_DOCUMENT_SEAM_OVERRIDE)

    // The store of a database (made at its first use, kept while the
    // database keeps its connection).
    TQuarvoDocumentStore& Store(TYClass_Database& Database);
    // The database's aliases, read at their first use.
    const TADCAliasNames& Aliases(TYClass_Database& Database);
    // The folder "$%QUARVOROOT$" stands for (the configuration's program
    // data folder while empty).
    QString ProgramDataFolder;

private:
    struct TPerDatabase {
        int Generation = -1;
        std::unique_ptr<TQuarvoDocumentStore> Store;
        std::unique_ptr<TADCAliasNames> Aliases;
        bool TablesChecked = false;
    };
    TPerDatabase& Of(TYClass_Database& Database);
    // The documents of an item's owner, read.
    QuarvoPtr<TYClass_DocumentsOfObject> OwnerSet(TYClass_Database& Database,
                                                  const TYClass_DocumentItem& Item);
    // Copies the owners' documents from Source into Destination (under the
    // owners rewritten to the project and location when a project is given),
    // in one unit of the destination; Options as DOCUMENTS_CopyADCs.
    void CopyOwners(TYClass_Database& Source, TYClass_Database& Destination,
                    const QList<QPair<QString, QString>>& Owners, quint32 Options,
                    const QString& DestinationProjectID, qint32 DestinationObjectID);
    std::map<const TYClass_Database*, TPerDatabase> FDatabases;
};

// Registers the services (and the archive's classes) for the program.
void RegisterQuarvoDocumentDatabaseServices();
