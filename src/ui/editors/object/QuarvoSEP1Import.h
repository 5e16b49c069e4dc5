// SEP1 files and catalogues as new objects of a project: a file holds one
// object; a catalogue many, one after another, cut into single files first.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TSVO_SEPFltr;
class TYClass_Database;

// Whether the raw line belongs to an object's coded records: one of the
// record codes "HY", "GE", "SE", "IG" or "BV" occurs first at the fifth
// column (index 4).
bool IsSEPCodedLine(const QByteArray& Line);

// The cut of a catalogue line by line: Step tells whether the line closes
// the object gathered so far (the first uncoded line after coded ones); the
// line itself then begins the next object.
class TSEPCatalogueCut {
public:
    bool Step(const QByteArray& Line);
    // An object with coded records is still open (imported at the end).
    bool HasCodedRecords() const { return FCoded; }

private:
    bool FCoded = false;
};

// The objects of a catalogue as groups of its raw lines (line ends kept,
// nothing decoded): each group ends with its coded lines; lines after the
// last coded group belong to no object.
QList<QList<QByteArray>> SEPCatalogueObjects(const QList<QByteArray>& Lines);

// One run of the import into a project of a database (the objects node's).
class TQuarvoSEP1Import {
public:
    TQuarvoSEP1Import(TYClass_Database& Database, const QString& ProjectID);

    // The whole import: the type's SEP filter (2246 without one), the linked
    // types registered for the project, then the catalogue (Catalogue set:
    // the list holds the catalogue files) or the files. Returns the number
    // of objects added; an error ends the run with the objects before kept.
    int Execute(const QStringList& Files, const QString& ObjectTypeDesc, bool Catalogue);
    // Each file one object (2074 naming a file the object cannot read).
    int ImportSEPFiles(const QStringList& Files, const QString& ObjectTypeDesc, const TSVO_SEPFltr& Filter);
    // Each catalogue cut into objects through a temporary file (1686 for a
    // catalogue that cannot be opened or read).
    int ImportSEPCatalogue(const QStringList& Files, const QString& ObjectTypeDesc,
                           const TSVO_SEPFltr& Filter);

private:
    TYClass_Database& FDatabase;
    QString FProjectID;
};
