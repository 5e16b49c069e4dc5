// Two jobs over the objects of an object query that write into the object
// database itself, so that other programs can read the data in plain
// tables: the ground-description export (an excerpt of each object's
// standardised ground description into "EXP_" + descriptor) and the
// unpacking of compressed sounding values into single records of the
// object type's sounding-data table. Each object is written in one unit of
// work: its delete and its inserts land together or not at all.
//
// Both jobs exist as built-in publication methods (on the node's executed
// query) and as publication elements (inside a configured publication).
#pragma once

#include "core/TY_Quarvo.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationMethod.h"

#include <functional>

class IQuarvoPublicationNode;
class TYClass_Database;
class TYClass_QuarvoObject;
class TYClass_UGL_Borehole;

// One object of the query as the ground-description export sees it: the
// ground-description structure of its own definitions and the description
// of the data source (none when it has none). Object keeps what they
// point into.
struct TGroundDescriptionObject {
    QString StructureDescriptor;
    const TYClass_UGL_Borehole* Borehole = nullptr;
    QuarvoPtr<TY_Quarvo> Object;
};

// The workers are run-time helpers without properties, held by the
// methods and elements that run them.
class TYClass_QueryMethod_ExportGroundDescriptions {
public:
    // "EXP_" + the data source up to its first ":" with the table prefix.
    static QString ExportTableName(TYClass_Database& Database, const QString& DataSource);
    // Makes sure the export table has the structure "EXPY1GD" (a table whose
    // columns do not fit is dropped and made again; any other failure of
    // the check raises and leaves the table), then per object of the query
    // whose ground-description structure is the data source's: its rows
    // deleted and one row per layer inserted, in one unit. False when the
    // user aborted (Progress's cancel) before an object.
    bool Execute(TYClass_Database& Database, IQuarvoPublicationNode& Query, const QString& DataSource,
                 TYClass_PublicationMethod* Progress);

    // Loads an object with its layer tables (2, 18, 19); by default through
    // the installed object loader.
    std::function<TGroundDescriptionObject(TYClass_Database& Database, const QString& ProjectID,
                                           qint32 LocationID, const QString& DataSource)>
        ObjectSource;
};

class TYClass_QueryMethod_ExtractDataSequences {
public:
    // Per object of the query whose type keeps its sounding values
    // compressed (a main sounding-register table and a sounding-data
    // table) and that has loaded sounding data: its single records deleted
    // and its values written as single records, in one unit. Nothing at
    // all when the first object's type keeps no compressed values. An
    // object without values to write back keeps its rows. False when
    // aborted. A failing object raises; the objects before it stay written.
    bool Execute(TYClass_Database& Database, IQuarvoPublicationNode& Query,
                 TYClass_PublicationMethod* Progress);

    // Loads an object with its sounding tables (10, 11); by default through
    // the installed object loader.
    std::function<QuarvoPtr<TYClass_QuarvoObject>(TYClass_Database& Database, const QString& ProjectID,
                                                  qint32 LocationID)>
        ObjectLoader;
    // Writes the object's sounding data as single records (its records
    // marked new); by default the object save with slo_ExtractDSBlobs.
    std::function<void(TYClass_Database& Database, TYClass_QuarvoObject& Object)> ObjectSaver;
    // The objects unpacked by the last run.
    int UnpackedCount = 0;
};

class TYClass_PublicationMethodExportGroundDescriptions : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodExportGroundDescriptions, TYClass_PublicationMethod)
    QString GetUserClassName() const override;
    void Execute() override;

    // The ground-description structure descriptor, optionally ":" and the
    // chosen description type's data-source macro.
    QString DescriptionTypeDesc;
    qint32 DescriptionItemIndex = 0;
    TYClass_QueryMethod_ExportGroundDescriptions Worker;
};

class TYClass_PublicationMethodUnzipDataSequences : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodUnzipDataSequences, TYClass_PublicationMethod)
    QString GetUserClassName() const override;
    // After a run outside automation the success box (2410, caption 2135)
    // is shown through OnInformation.
    void Execute() override;

    TYClass_QueryMethod_ExtractDataSequences Worker;
    std::function<void(const QString& Text, const QString& Caption)> OnInformation;
};

#define TYClass_PublicationElementExportGroundDesc_ITEMS(X)                                                  \
    X(VALUE, 6, TY_PropertyString, String, DescriptionTypeMacro, SetDescriptionTypeMacro,                    \
      "DescriptionTypeMacro")

class TYClass_PublicationElementExportGroundDesc : public TYClass_PublicationElement {
    QUARVO_CLASS(TYClass_PublicationElementExportGroundDesc, TYClass_PublicationElement)
    QUARVO_ITEMS(TYClass_PublicationElementExportGroundDesc)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 28; }
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 10615;
    }
    // The node's query with the data source of the database's
    // ground-description structure and DescriptionTypeMacro; false when
    // the user aborted.
    bool Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node) override;
    // The data source of the database: its ground-description structure,
    // ":" and the macro when one is set.
    QString DataSource(TYClass_Database& Database) const;

    TYClass_QueryMethod_ExportGroundDescriptions Worker;
};

class TYClass_PublicationElementUnzipDataSequences : public TYClass_PublicationElement {
    QUARVO_CLASS(TYClass_PublicationElementUnzipDataSequences, TYClass_PublicationElement)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 9; }
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 10616;
    }
    bool Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node) override;

    TYClass_QueryMethod_ExtractDataSequences Worker;
};
