/*
 * Reads stored analysis results back from the project database and turns each into a result
 * description for the kernel input. ReadConsideredResults takes the GUIDs in turn: it loads the
 * execution object, finds its analysis, then loads the ground mass and foundation the execution
 * names and collects the data sequences. All three loads go through ReadProjectObject, which
 * returns a raw pointer and moves the owning object into the answer's Objects. The pointers in
 * Results are therefore valid only while that answer keeps its Objects.
 */
#include "geotech/kernel/TQuarvoConsideredResults.h"

#include "core/EQuarvoError.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QDateTime>
#include <cmath>

namespace {

// Each class id belongs to the object type passed beside it in ReadConsideredResults: 811 to
// Y1GRANLY, 804 to Y1GRGRM, 810 to Y1GRACTN. The static_casts there check nothing at run time and
// rely on this pairing.
constexpr quint16 ConsideredExecuteClass = 811;
constexpr quint16 ConsideredGroundMassClass = 804;
constexpr quint16 ConsideredFoundationClass = 810;

// The class data of the first object of the project with the GUID; the
// object is kept in Keep.
TY_Quarvo* ReadProjectObject(TYClass_Database& Database, TYClass_DBData_Object& Access,
                             const QString& ProjectID, const QString& Type, quint16 ClassID,
                             const QString& GUID, TKernelConsideredResults& Keep,
                             TYClass_QuarvoObject** Object = nullptr)
{
    // A result that names no ground mass or foundation arrives here with an empty GUID and gets
    // null without a database read.
    if (GUID.isEmpty()) return nullptr;
    std::vector<QuarvoPtr<TY_Quarvo>> found;
    Access.MORVEL_ReadObjects(Database, ProjectID, Type, found, 0, GUID, true);
    for (QuarvoPtr<TY_Quarvo>& o : found) {
        auto* object = QuarvoCast<TYClass_QuarvoObject>(o.get());
        if (!object || object->ProjectID() != ProjectID) continue;
        TY_Quarvo* data = object->TABLES_FindTableClassData(ClassID);
        if (!data) continue;
        if (Object) *Object = object;
        // The move passes on ownership and leaves the object where it is, so data and *Object
        // still point to it once found is gone.
        Keep.Objects.push_back(std::move(o));
        return data;
    }
    return nullptr;
}

// A stored run time (days since 1899-12-30, the fraction the time of day).
QDateTime ConsideredRunTime(double Days)
{
    // Written as !(Days > 0) so that NaN is rejected along with zero and negative values; all of
    // these give an invalid QDateTime.
    if (!(Days > 0) || !std::isfinite(Days) || Days > 2958465.0) return {};
    const double whole = std::floor(Days);
    // For example 2.25 gives whole = 2, which is 1900-01-01, and 0.25 * 86400000 = 21600000 ms,
    // which is 06:00.
    const qint64 ms = std::llround((Days - whole) * 86400000.0);
    // A fraction just below 1 can round up to 86400000 ms, which is no time of day; the cap keeps
    // it in the last millisecond of the same day.
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(whole)),
                     QTime::fromMSecsSinceStartOfDay(int(std::min<qint64>(ms, 86399999))));
}

}  // namespace

QList<TKernelInputSequence> ConsideredResultSequences(const TYClass_QuarvoObject& Object)
{
    QList<TKernelInputSequence> sequences;
    const TYClass_Table* reg = Object.TABLES_FindTableByType(10);
    // Without a registry table the loop does not run and the list stays empty.
    for (int i = 0; reg && i < reg->GetRecordCount(); ++i) {
        const TYClass_Record* record = reg->GetRecord(i);
        // Field 2 of a registry record is the number that leads to the sequence's own table.
        const TYClass_Table* values = Object.DATASEQ_GetTable(record->GetValueInt(2));
        if (!values) continue;
        TKernelInputSequence s;
        s.Name = record->GetValue(3);
        for (int r = 0; r < values->GetRecordCount(); ++r) {
            // A line without depth stays without one (not 0).
            const TYClass_Record* line = values->GetRecord(r);
            s.Depths << (line->GetValue(3).trimmed().isEmpty() ? qQNaN() : line->GetValueReal(3));
            // Each line adds one entry to both lists, so Depths and Values stay parallel by index.
            // The value is passed on as its stored text; only the depth becomes a number.
            s.Values << line->GetValue(4);
        }
        sequences << s;
    }
    return sequences;
}

TKernelConsideredResults ReadConsideredResults(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                               const QString& ProjectID, const QStringList& ResultGUIDs)
{
    TKernelConsideredResults read;
    for (const QString& guid : ResultGUIDs) {
        TYClass_QuarvoObject* object = nullptr;
        auto* result = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(
            ReadProjectObject(Database, Access, ProjectID, QStringLiteral("Y1GRANLY"), ConsideredExecuteClass,
                              guid, read, &object));
        if (!result) continue;
        // The wanted GUID is a field of the database object, while the analyses searched are the
        // result's own. object is set here because ReadProjectObject fills it before returning
        // data.
        const TYClass_MorvelO_Analyse* analyse = result->MorvelO_Analyses()->FindAnalyse(
            object->GENDATA_GetFieldContent(QStringLiteral("ANTYPEGUID")));
        // The throw abandons the whole read, including results already collected for earlier
        // GUIDs.
        if (!analyse)
            throw EQuarvoError::CreateStr(
                QStringLiteral("Analysis type of considered result analysis object \"") + result->TreeName() +
                QStringLiteral("\" not found!"));
        TKernelInputResult r;
        r.KernelRun = ConsideredRunTime(result->KernelRun());
        r.KernelVersion = result->KernelVersion();
        r.KernelName = result->KernelName();
        r.Name = result->Name();
        r.Variation = result->VariationName();
        r.TreeName = result->TreeName();
        r.FullName = result->FullName();
        r.Analysis = {analyse->AnalyseConfig(), analyse->Name(), analyse->ModelNorms()};
        r.Values = result->InputPropertiesValues();
        // Null when nothing matches; the result is still added, so users of GroundMass and
        // Foundation must allow for null.
        r.GroundMass = static_cast<const TYClass_MorvelO_GroundMass*>(
            ReadProjectObject(Database, Access, ProjectID, QStringLiteral("Y1GRGRM"),
                              ConsideredGroundMassClass, result->FirstGroundMassGUID(), read));
        r.Foundation = static_cast<const TYClass_MorvelO_Foundation*>(
            ReadProjectObject(Database, Access, ProjectID, QStringLiteral("Y1GRACTN"),
                              ConsideredFoundationClass, result->FirstActionGUID(), read));
        r.Sequences = ConsideredResultSequences(*object);
        read.Results << r;
    }
    return read;
}
