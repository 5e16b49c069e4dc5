// The one place that holds SQL on the document archive's tables
// (ADC_ADCDATA, ADC_ADCLINK, ADC_ADCSTRUC, ADC_ADCALIAS and the description
// tables ADC_<descriptor>). Every user action is one transaction: the data
// row with its blob bound in the same statement, the link row, the
// description row and the owner's tree all commit together or not at all,
// and the objects in memory change only after the commit, so that a failure
// leaves both the database and the window as they were.
//
// The owner's tree is written optimistically: the store remembers the tree
// bytes it read, takes the row's lock inside the transaction, reads it again,
// and when another writer changed it in between, applies this action's
// nodes to the stored tree instead of overwriting it.
//
// Values are always bound; table names come from the database's prefix and
// the registered description types, never from a document's text.
#pragma once

#include "data/database/TYDO_RowTypes.h"
#include "documents/model/TYClass_DocumentsOfObject.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class TYClass_Database;
class TYClass_TableStructure;
class TYDOBASDatabase;

// One document to add: the item (name, type, description type, options,
// file for a link, date, data for a stored document), whether its data is
// stored zipped (the type's settings can force or forbid it), and the
// folder (a full folder name, "\\Documents\Reports\"; the root when empty).
struct TADCNewDocument {
    QuarvoPtr<TYClass_DocumentItem> Item;
    bool Zip = false;
    QString FolderPath;
};

// One row of the archive's aliases: "$" + Name + "$" in stored paths stands
// for Folder. ID 0: not stored yet.
struct TADCAliasRow {
    qint32 ID = 0;
    QString Name;
    QString Folder;
};

class TQuarvoDocumentStore {
public:
    explicit TQuarvoDocumentStore(TYClass_Database& Database);

    // ---- DDL (outside any data transaction) -------------------------------------
    // Checks or creates the four tables, the unique index on ADC_ID and the
    // index ADC_ADCLINK(PRJ_ID, INVID).
    void CheckOrCreateTables();
    // The description table of a descriptor ("ADC_" + descriptor) with its
    // key, when it does not exist (a table of a registered description type
    // has more fields; it is made by the object types).
    void CheckDescriptionTable(const QString& Descriptor);

    // ---- Reads -----------------------------------------------------------------------
    // The owner's tree (a stored tree that cannot be read starts anew, with a
    // line in the log), its items (metadata only) and the check against the
    // default tree and the aliases.
    void ReadDocumentsOfObject(TYClass_DocumentsOfObject& Set, const TADCAliasNames* Aliases,
                               const QStringList* DefaultTree);
    // The blob into the item's data; unzipped when asked and flagged. An
    // empty blob is an empty document only when ADC_SIZE is 0 and the data
    // is not flagged compressed; otherwise 2886.
    void ReadDocumentData(TYClass_DocumentItem& Item, bool UnZip);
    // The item of that ID with its owner, or null.
    QuarvoPtr<TYClass_DocumentItem> ReadDocumentItem(qint32 ID);
    // The rows of ADC_ADCALIAS in ID order as aliases "$" + name + "$".
    void ReadAliasNames(TADCAliasNames& Aliases, const QString& ProgramDataFolder);
    // The owners (project ID, inventory ID) that have documents in a project.
    QList<QPair<QString, QString>> OwnersWithDocuments(const QString& ProjectID);

    // The rows of ADC_ADCALIAS as stored, in ID order.
    QList<TADCAliasRow> ReadAliasRows();
    // The item's description record from the table of its description type
    // (ADC_DESC), read into a table of Structure (the type's description
    // structure); a document without a stored row gets an empty record of
    // its ADC_ID in the insert state. False, nothing changed, when the item
    // names no description type or its table does not exist.
    bool LoadDocumentDescription(TYClass_DocumentItem& Item, const TYClass_TableStructure& Structure);
    // An empty table of the description structure with the key ADC_ID in
    // front, as the description tables hold it.
    QuarvoPtr<TYClass_Table> NewDescriptionTable(const TYClass_TableStructure& Structure);

    // ---- Writes: one transaction each ----------------------------------------------
    // Inserts a row of ID 0 under the next free ID (taken inside the
    // transaction) or updates the row of its ID; returns the ID.
    qint32 SaveAliasRow(const TADCAliasRow& Row);
    void DeleteAliasRow(qint32 ID);
    // Checks every document first (type, lengths, settings, size, level,
    // read-only database: nothing is written when one fails), then adds all
    // with their nodes in the owner's tree. Returns the new IDs in order;
    // afterwards the items belong to the set.
    QList<qint32> AddDocuments(TYClass_DocumentsOfObject& Set, std::vector<TADCNewDocument>& Documents);
    // Adds the document and deletes the old one (its description, link and
    // data rows) in one transaction; the new document takes the old one's
    // node. A failure leaves the old document, its link and its node. 14 when
    // the old one is not in the set, 2624 when it may not be deleted.
    qint32 ReplaceDocument(TYClass_DocumentsOfObject& Set, TADCNewDocument& Document, qint32 OldID);
    // Deletes the documents (description, link and data rows) and their nodes.
    void DeleteDocuments(TYClass_DocumentsOfObject& Set, const QList<qint32>& IDs);
    // Deletes a folder with every document below it.
    void DeleteFolder(TYClass_DocumentsOfObject& Set, TYClass_DocumentStructureNode* Folder);
    void RenameDocument(TYClass_DocumentsOfObject& Set, qint32 ID, const QString& NewName);
    // Replaces the data after editing (zipped again when it was); false when
    // the result exceeds the type's maximum (nothing written). 14 when
    // another user deleted the document.
    bool UpdateDocumentData(TYClass_DocumentsOfObject& Set, qint32 ID, const QByteArray& Data,
                            double NewDate);
    // Moves documents to another owner: their link rows and both trees.
    void MoveDocuments(TYClass_DocumentsOfObject& Source, TYClass_DocumentsOfObject& Target,
                       const QList<qint32>& IDs, const QString& TargetFolderPath);
    // Deletes every document of a project's owners (ObjectID -1) or of one
    // location's owners (the location and its measuring points), with their
    // trees.
    void DeleteDocumentsOfObject(const QString& ProjectID, qint32 ObjectID);
    // Writes the tree after folder edits.
    void SaveStructure(TYClass_DocumentsOfObject& Set);
    // Inserts, updates or deletes the item's description record in its
    // description table, one transaction; an update of a row that is not
    // there inserts it. Afterwards the record reads as stored (trst_read).
    // 2624 for a document that may not be changed.
    void HandleDescription(TYDO_ExecuteCommandType Command, TYClass_DocumentItem& Item);

    // Runs between the statements of a unit with the name of the step just
    // done ("data", "link", "description", "tree"); a test raises from it.
    std::function<void(const QString& Step)> StepHook;
    // The tree rows' bytes as read or written last, by owner.
    QHash<QString, QByteArray> KnownTrees;

private:
    TYDOBASDatabase& Link() const;
    QString Table(const QString& Name) const;
    void Step(const QString& Name) const
    {
        if (StepHook) StepHook(Name);
    }
    static QString OwnerKey(const QString& PRJID, const QString& INVID);
    // AddDocuments; Replaced holds, per document, the ID of the document it
    // takes the place of (0: none).
    QList<qint32> AddOrReplaceDocuments(TYClass_DocumentsOfObject& Set,
                                        std::vector<TADCNewDocument>& Documents,
                                        const QList<qint32>& Replaced);
    // Checks of one document before any transaction begins.
    void CheckNewDocument(const TYClass_DocumentsOfObject& Set, const TADCNewDocument& Document) const;
    // Inside the transaction: the owner's row locked and read; the stored
    // tree when it differs from the one this store knows, else null.
    QuarvoPtr<TYClass_DocumentStructure> LockAndReadTree(const TYClass_DocumentsOfObject& Set,
                                                         bool& RowExists);
    // Inside the transaction: inserts or updates the owner's row.
    QByteArray WriteTree(const TYClass_DocumentsOfObject& Set, TYClass_DocumentStructure& Tree,
                         bool RowExists);
    // A working copy of the tree the action changes: the stored one when
    // another writer changed it, else a copy of the set's own.
    QuarvoPtr<TYClass_DocumentStructure> WorkingTree(const TYClass_DocumentsOfObject& Set, bool& RowExists);
    void DeleteRows(const TYClass_DocumentItem& Item);
    // The server's refusal of a too large packet as the size message.
    [[noreturn]] void RaiseWriteError(std::exception_ptr Error) const;

    TYClass_Database& FDatabase;
};
