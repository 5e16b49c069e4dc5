// The import of one kernel run into the generator's project: per result
// file a new analysis result ("Y1GRANLY", or "Y1GRPANL" for a
// post-processing generator) and, when the file describes them, a
// ground-model result ("Y1GRGRM") and an action result ("Y1GRACTN"),
// linked by "PARENTGUID" (the analysis result to the generator, the others
// to the analysis result), holding copies of the inputs that produced them,
// saved in the order ground model, action, analysis. A file that fails
// leaves none of its objects behind. The summary's records go into the
// generator object's table "Y1GRWAER" (fields 2 to 6) when its type has it.
#pragma once

#include "geotech/kernel/TQuarvoKernelExecution.h"

#include <QList>
#include <functional>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_MorvelO_AnalyseExecute;
class TYClass_QuarvoObject;

class TYClass_InputPropertiesValues;
class TYClass_Morvel_ParameterTranslations;

// The computed series of a result file as data sequences of Object: all
// its sequences removed first; with a data set of more than one series,
// one sequence per series whose independent series exists, its description
// "MorvelDepthName:" with the independent series' name (translated by
// Translations, when given) and unit. Nothing when the object's type keeps
// no data sequences. Returns the number of sequences made.
int AddKernelDataSequences(TYClass_QuarvoObject& Object, const TKernelResultFile& Result,
                           const TYClass_Morvel_ParameterTranslations* Translations);

// The profiles over depth among Values (a ground mass's or a foundation's
// inputs) as data sequences of Object, each named Prefix ("GM ", "FD ")
// and the profile value's display name: per depth that is a number one
// line, the depth rounded to three decimals and the profile value's number
// of the same index; a depth beyond the last number stands alone. Nothing
// when the object's type keeps no data sequences. Returns the number made.
int AddKernelProfileSequences(TYClass_QuarvoObject& Object, const TYClass_InputPropertiesValues* Values,
                              const QString& Prefix);

// The XY tables of a result file as the result tables of Object (its
// "Y1GRDYDA" class data): the table cleared with one new record, every
// result table removed, one per container with headers (table type 38, a
// float header a number field of 20 with 4 decimals, any other a text of
// 254), one record per data point. Nothing when the file has no containers
// or the type keeps no result tables. Returns the number of tables made.
int AddKernelXYTables(TYClass_QuarvoObject& Object, const TKernelResultFile& Result);

class TQuarvoKernelResultImporter : public IQuarvoKernelRunHost {
public:
    // GeneratorObject owns Generator as its class data.
    TQuarvoKernelResultImporter(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                TYClass_QuarvoObject& GeneratorObject,
                                TYClass_MorvelO_AnalyseExecute& Generator);

    bool Cancelled() override { return OnCancelled && OnCancelled(); }
    bool ImportPartialResults(const QString& Failure, int Count) override
    {
        return OnPartial && OnPartial(Failure, Count);
    }
    void SummaryRead(const TKernelSummary& Summary) override;
    void ImportResult(const TKernelResultFile& Result) override;

    std::function<bool()> OnCancelled;
    std::function<bool(const QString& Failure, int Count)> OnPartial;
    // The object IDs this importer created and saved, in order.
    QList<qint32> Created;

private:
    TYClass_Database& FDatabase;
    TYClass_DBData_Object& FAccess;
    TYClass_QuarvoObject& FGeneratorObject;
    TYClass_MorvelO_AnalyseExecute& FGenerator;
};
