// The run of the bulk document import: the objects of a query (each with
// its owner IDs, display name and match key), the files found in the source
// folder and the chosen options; each object's files are found (by import
// rule, or by the name key + "." + type), each file is stored by one store
// call (a replacement adds the new document and deletes the old one in the
// same transaction), and every step is written to the protocol after its
// commit. An error ends the run; what was done so far stays in the protocol.
//
// Rule-based import with a rule that matched no file at all falls back to
// the plain file name, and a file found so is imported like one found
// without rules (with the plain name, no parameters).
#pragma once

#include "documents/model/TYClass_DocumentImportRules.h"
#include "documents/model/TYClass_DocumentStructure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class TQuarvoDocumentStore;
class TYClass_DocumentsOfObject;

// The import options (bits).
enum TDocImportOption : quint32 {
    dio_Zip = 1,
    dio_Overwrite = 2,
    dio_SaveAsFile = 4,
    dio_Depth = 8,
    dio_MultipleFiles = 16,
};

// One object of the query.
struct TDocImportTarget {
    TADC_TreeEntryType LinkType = AdcTet_Location;
    QString PRJID;
    QString INVID;
    QString DisplayName;
    // The general-data field's content or the display name; empty skips.
    QString Key;
};

struct TDocImportSettings {
    QString FileType;      // extension without dot
    quint32 Options = 0;   // TDocImportOption bits
    QString DocumentName;  // entered name; empty: the file's base name
    QString FolderPath;    // entered folder below the root ("Photos\Core"); empty: the root
    QString Descriptor;    // the document-description type
    QString DatabaseName;
    qint64 MaxSizeBytes = 0;                                    // 0: no limit
    const TYClass_DocumentImportRegExStandard* Rule = nullptr;  // used with dio_MultipleFiles
};

struct TDocImportCounts {
    int Imported = 0;  // new and replaced
    int Replaced = 0;
    int Present = 0;
    int SizeViolations = 0;
};

class TDocumentImportRun {
public:
    TDocumentImportRun(TQuarvoDocumentStore& Store, TDocImportSettings Settings);

    void Run(const QList<TDocImportTarget>& Targets, const QStringList& Files);
    // The summary lines (only counts above 0, then an empty line) followed
    // by the per-object lines.
    QStringList Protocol() const;

    // Before each object (index from 0, count); false cancels the run.
    std::function<bool(int Index, int Count)> Progress;
    // The stored path of a linked file (alias form); the path itself when unset.
    std::function<QString(const QString& File)> LinkPath;
    // Reads an owner's documents; the store's read (no aliases, no default
    // tree) when unset.
    std::function<void(TYClass_DocumentsOfObject& Set)> ReadDocuments;
    // After an object's files were stored, with its documents as they are
    // now (the window refreshes the object's documents node from it).
    std::function<void(const TDocImportTarget& Target, TYClass_DocumentsOfObject& Set)> AfterObject;

    TDocImportCounts Counts;
    QStringList Lines;
    // The error that ended the run, or null.
    std::exception_ptr Error;
    bool Cancelled = false;

private:
    void ImportObject(const TDocImportTarget& Target, const QStringList& Files,
                      const QHash<QString, QList<TYClass_DocImportDepth*>>& ByName, bool RuleMatched);
    void ImportFile(TYClass_DocumentsOfObject& Set, const TDocImportTarget& Target, const QString& File,
                    const TYClass_DocImportDepth* Result);
    void Line(const TDocImportTarget& Target, const QString& Message);

    TQuarvoDocumentStore& FStore;
    TDocImportSettings FSettings;
};
