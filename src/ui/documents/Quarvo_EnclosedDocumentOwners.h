// The archive owners enclosed in an owner, for the document manager's
// "enclosed objects": the projects of a database, the objects of a project,
// the measuring points of a location. Each link carries the owner's
// project ID, inventory ID ("PROJECT" for a project), display name and
// whether its documents are read only: so when the parent's are, when the
// database keeps no documents on that level, or when the user's rights do
// not allow editing the project's documents.
#pragma once

#include "core/legacy/SignRecords.h"

#include <QString>

class TYClass_Database;
class TYClass_DocumentLinks;

// Only the owners that have documents.
void DOCUMENTS_GetChildDocumentsList(TYClass_Database& Database, TADC_TreeEntryType ParentKind,
                                     const QString& ProjectID, TYClass_DocumentLinks& Links,
                                     bool ParentReadOnly, qint32 LocationID);
// Every owner of the level.
void DOCUMENTS_GetAllDocumentsList(TYClass_Database& Database, TADC_TreeEntryType ParentKind,
                                   const QString& ProjectID, TYClass_DocumentLinks& Links,
                                   bool ParentReadOnly, qint32 LocationID);
