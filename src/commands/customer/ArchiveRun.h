// The run shared by the archive transfers: the protocol head, the progress
// window with Cancel tested before each object, and per object its load,
// check, change and save. A step writes its archived object with one save
// of the objects access (general data, tables and register in one unit of
// work, whose table checks run before it), so that the object is changed
// whole or not at all. A failing object's entry gets the error's lines
// newest first and the run goes on with the next object; the objects
// before it stay saved.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TPTO_Protokoll;
class TYClass_Database;
class TYDOBASDatabase;

struct TArchiveRunObject {
    QString ProjectID;
    qint32 ObjectID = 0;
    QString Name;  // the progress text
};

struct TArchiveRunCount {
    int Visited = 0;
    int Saved = 0;        // steps that committed
    int Failed = 0;       // steps that raised
    int AfterFailed = 0;  // committed steps whose follow-up raised
    bool Cancelled = false;
};

// "finish the entry": an underline of "_" as long as the line above (at
// most 50 characters), then an empty line.
void ArchiveFinishEntry(TPTO_Protokoll& Protocol);
// The head lines, then the entry finished.
void ArchiveProtocolHead(TPTO_Protokoll& Protocol, const QStringList& Lines);

// The customer table of the archive (name without the prefix) with the
// fields a run reads, checked before any object: empty when both are
// there, else the protocol line naming the missing table or field.
QString ArchiveMissingTable(TYDOBASDatabase& Link, const QString& Table, const QStringList& Fields);

// The archive's document links of a location and its measuring points.
int ArchiveDocumentCount(TYClass_Database& Database, const QString& ProjectID, qint32 ObjectID);
// Before a run that copies documents: the archive's document tables made
// (DDL, outside the objects' units) when the working database has documents.
void ArchivePrepareDocuments(TYClass_Database& Working, TYClass_Database& Archive);

// Copies the working location's documents (with its measuring points') to
// the archived location; Options are the add-object options' document bits.
// Nothing when the working database keeps no documents or the program has
// no archive.
void ArchiveCopyDocuments(TYClass_Database& Working, TYClass_Database& Archive,
                          const QString& WorkingProjectID, qint32 WorkingObjectID,
                          const QString& ArchiveProjectID, qint32 ArchiveObjectID, quint32 Options);

class ArchiveRun {
public:
    // One object's step: writes its entry's lines (not the finishing
    // underline) and answers whether it saved the object; a step that
    // answers false has written nothing.
    using TStep = std::function<bool(const TArchiveRunObject& Object)>;
    // What follows a step that saved (the delete of a moved object in the
    // working database): its failure is written into the entry, the
    // archive's save stands.
    using TAfterCommit = std::function<void(const TArchiveRunObject& Object)>;

    // What goes before the step: the loads and checks that write nothing.
    // Answers whether the step is to run; a failure is written into the entry.
    using TPrepare = std::function<bool(const TArchiveRunObject& Object)>;

    ArchiveRun(TPTO_Protokoll& Protocol, quint32 CaptionResID);
    void SetPrepare(TPrepare Prepare) { FPrepare = std::move(Prepare); }

    TArchiveRunCount Run(const QList<TArchiveRunObject>& Objects, const TStep& Step,
                         const TAfterCommit& AfterCommit = {});

private:
    TPTO_Protokoll& FProtocol;
    quint32 FCaptionResID;
    TPrepare FPrepare;
};
