// The query methods of "Data checks and calculations": each runs once over
// the objects of an executed object query, loading, changing and saving one
// object at a time. No widgets: the method window gathers the inputs and
// shows the outcome.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QString>
#include <QStringList>

#include <functional>

class TYClass_Database;
class TYClass_DataseqCalculation;
class TYClass_YQQuery;
class TYClass_YQResultObject;

// What one run over a query did.
struct TQueryMethodRun {
    int Objects = 0;    // result objects of the query
    int Processed = 0;  // objects loaded and handed to the method
    // Objects skipped because they or their project are write protected.
    int Protected = 0;
    bool Cancelled = false;
    // Objects that could not be loaded ("name: message"), and the line
    // "cancelled after n of m" of a cancelled run.
    QStringList Problems;
};

// The loop every query method shares: a progress window with the caption
// (one step per result object, its name as the step text, cancel allowed);
// for each location object a fresh object image loaded with the tables,
// handed to Process, then freed. With SkipProtected an object that is read
// only, or whose project is, is counted and not processed. A load failure
// is written down and the run goes on; an error of Process ends the run.
// The progress window stops also then.
void RunQueryMethod(TYClass_Database& Database, const TYClass_YQQuery& Query, quint32 CaptionResID,
                    const TLTO_TabSet& Tables, bool SkipProtected, TQueryMethodRun& Run,
                    const std::function<void(TYClass_QuarvoObject&, const TYClass_YQResultObject&)>& Process);

// The load set of the table types given.
TLTO_TabSet QueryMethodTables(std::initializer_list<int> TableTypes);

// NEN 5104 over the records of every object's table "NLGCLAAG".
class TYClass_QueryMethod_CalcNEN : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_CalcNEN, TY_Quarvo)
public:
    // Protected objects are skipped; a record whose fractions are no numbers
    // is left as it is and named in Run.Problems.
    void Execute(TYClass_Database& Database, const TYClass_YQQuery& Query);
    TQueryMethodRun Run;
    int Classified = 0;  // records classified
};

// The calculated layer tables of every object rebuilt from its other layer tables.
class TYClass_QueryMethod_CalcLayerSumTables : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_CalcLayerSumTables, TY_Quarvo)
public:
    void Execute(TYClass_Database& Database, const TYClass_YQQuery& Query);
    TQueryMethodRun Run;
};

// Rebuilds the calculated table Summary of the object from the layer tables
// (type 2, not calculated) that hold its property fields; false when the
// object type has no such structure.
bool BuildLayerSummaryTable(TYClass_QuarvoObject& Object, const TYClass_TableStructure& Summary);

// The syntax of every object's layer descriptions; faulty objects go into
// the group query.
class TYClass_QueryMethod_ValidateLayerData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_ValidateLayerData, TY_Quarvo)
public:
    // Returns the number of faulty objects.
    int Execute(TYClass_Database& Database, const TYClass_YQQuery& Query, QStringList* ErrorLog,
                TYClass_YQQuery& Group);
    TQueryMethodRun Run;
};

// One value replaced in one field of one table of every object.
class TYClass_QueryMethod_SearchAndReplace : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_SearchAndReplace, TY_Quarvo)
public:
    // Returns the changed records over all objects; Protected counts the
    // objects that are write protected (themselves, their project, or the
    // table or field); Protocol gets "(0003)  name" per changed object.
    int Execute(TYClass_Database& Database, const TYClass_YQQuery& Query, bool GeneralData, int& Protected,
                QStringList& Protocol, const TLTO_TabSet& Tables, const QString& Replacement,
                const QString& Search, const QString& FieldName, const QString& TableDescriptor);
    TQueryMethodRun Run;
};

// The protocol line of an object with changes: the count with four digits.
QString SearchAndReplaceProtocolLine(int Changes, const QString& ObjectName);

// The data-sequence series of every object recalculated after a template.
class TYClass_QueryMethod_CalcDataSequences : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_CalcDataSequences, TY_Quarvo)
public:
    // A layout template's series are calculated by the graphic document,
    // which lives above these methods; the caller installs it.
    std::function<void(TYClass_QuarvoObject& Object, const QString& LayoutFile, const QString& DatabaseName)>
        CalculateLayoutSeries;
    void Execute(TYClass_Database& Database, const TYClass_YQQuery& Query,
                 const TYClass_DataseqCalculation& Template);
    TQueryMethodRun Run;
};
