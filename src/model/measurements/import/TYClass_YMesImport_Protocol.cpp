// The run of a job: its state columns, counters and text protocol.
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"

namespace {

// Turns the outcome of an import job into three state columns with four counters, and into a text
// protocol. Its methods share one run object, reached through Run(), which holds the import table,
// the counters and the protocol lines. FillStateColumns has to come before the protocol, because
// ProtocolHead prints the counters it leaves behind. ProtocolPreview then clears the old lines,
// writes the head and adds a block for each import record. The order of the names below matters:
// FillStateColumns fills them by position with the write, value and update state.
const char* const StateColumns[] = {"MIMPRECWRISTATE", "MIMPRECVALSTATE", "MIMPRECUPDSTATE"};

// The first parameter field of a record of the target.
int FirstParameterField(TYMesImportMode AMode)
{
    // Object records have their first two fields left out of the parameter counts; the other modes
    // start at the constant of the measurement layout.
    return AMode == YMesImportGenData_NewObjects || AMode == YMesImportGenData_UpdateObjects
               ? 2
               : MESPARAM_DATATYPE_ParameterStart;
}

}  // namespace

TYMesImportRun::TYMesImportRun() = default;
TYMesImportRun::~TYMesImportRun() = default;

void TYMesImportRun::StartBuild(TYClass_Database* ADatabase)
{
    // Readies a run for a build. Protocol lines and the objects cache are not touched here; they
    // go only when NewRun replaces the whole run.
    Database = ADatabase;
    CountNewRecords = CountUpdateRecords = CountKeepRecords = CountNoImportRecords = 0;
    ImportData = TY_Quarvo::CreateRoot<TYClass_Table>();
    ImportData->InitQuarvoClass<TYClass_TableStructure>(1);
    SourceRows.clear();
    Destinations.clear();
    RefusedINVIDs.clear();
    SearchIDs = TY_Quarvo::CreateRoot<TYClass_StringSearchIDs>();
}

TYMesImportRun& TYClass_YMesImport::Run() const
{
    // Created on first use, so callers get a run even before a build. The reference holds only
    // until NewRun.
    if (!FRun) FRun = std::make_unique<TYMesImportRun>();
    return *FRun;
}

void TYClass_YMesImport::NewRun()
{
    // Destroys the previous run with its table and protocol, so a reference taken from Run()
    // earlier must not be used afterwards.
    FRun = std::make_unique<TYMesImportRun>();
}

void TYClass_YMesImport::FillStateColumns()
{
    TYMesImportRun& run = Run();
    // Zeroed before the table is tested: without a table the counters read 0, and a repeated call
    // does not add to old sums.
    run.CountNewRecords = run.CountUpdateRecords = run.CountKeepRecords = run.CountNoImportRecords = 0;
    TYClass_Table* table = run.ImportData.get();
    if (!table) return;
    int columns[3];
    for (int c = 0; c < 3; ++c) {
        columns[c] = table->FindFieldIndex(QLatin1String(StateColumns[c]));
        // A column is added only when missing, so a second fill reuses it. The index is looked up
        // again after the add.
        if (columns[c] < 0) {
            table->FieldDefs()->AddField(QLatin1String(StateColumns[c]), QStringLiteral("C"), 5, 0);
            columns[c] = table->FindFieldIndex(QLatin1String(StateColumns[c]));
        }
    }
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        TYClass_Record* r = table->GetRecord(i);
        const auto* info = QuarvoCast<TYClass_YMesImportRecordInfo>(r->RecordClassData());
        // A record without import info gets no states and enters no counter, so the four counters
        // can sum to less than the record count.
        if (!info) continue;
        const TYMesImportStateColumns states = YMesImportStateColumnsOf(*info, r->GetRecordState());
        // Written directly: the state of the record in the table layer must
        // stay what the build made it.
        r->SetValue(columns[0], QString::number(states.WriteState));
        // A state that does not apply becomes an empty text, which keeps it apart from a real
        // state 0.
        r->SetValue(columns[1], states.ValueState ? QString::number(*states.ValueState) : QString());
        r->SetValue(columns[2], states.UpdateState ? QString::number(*states.UpdateState) : QString());
        switch (states.WriteState) {
        case 1: ++run.CountNewRecords; break;
        case 2: ++run.CountUpdateRecords; break;
        case 3: ++run.CountKeepRecords; break;
        // Every write state other than 1, 2 and 3 counts as not imported.
        default: ++run.CountNoImportRecords; break;
        }
    }
}

void TYClass_YMesImport::ProtocolHead(double ADateTime)
{
    // Appends eleven lines and clears nothing: caption, three lines of heading, four counts and
    // three lines of heading. The first record therefore starts at index 11 of a fresh protocol.
    TYMesImportRun& run = Run();
    QString caption = GetResString(MethodCaptionID());
    // A caption text that already ends in a colon does not get a second one.
    if (!caption.endsWith(QLatin1Char(':'))) caption += QLatin1Char(':');
    run.ImportProtocol << caption + QLatin1Char(' ') + DateTimeToOrderedStr(ADateTime);
    run.ImportProtocol << QString() << GetResString(4899) + QLatin1Char(':') << QString();
    const std::pair<quint16, qint32> counts[] = {{8926, run.CountNewRecords},
                                                 {8927, run.CountUpdateRecords},
                                                 {8928, run.CountKeepRecords},
                                                 {8925, run.CountNoImportRecords}};
    for (const auto& [text, count] : counts)
        run.ImportProtocol << GetResString(text) + QStringLiteral(": ") + QString::number(count);
    run.ImportProtocol << QString() << GetResString(5210) + QLatin1Char(':') << QString();
}

void TYClass_YMesImport::ProtocolRecord(int ARecordNumber, const TYClass_Record& AImportRecord,
                                        const TYClass_Record* ASourceRecord, int ASourceColumns)
{
    QStringList& protocol = Run().ImportProtocol;
    QString values;
    // Index of the last column shown, at most 10, so eleven values. Twelve columns give min(11,
    // 10) = 10; zero columns give -1 and the loop does not run.
    const int k = std::min(ASourceColumns - 1, 10);
    for (int c = 0; ASourceRecord && c <= k; ++c) {
        if (!values.isEmpty()) values += QStringLiteral("; ");
        values += ASourceRecord->GetValue(c);
    }
    // Exactly 50 characters stay whole; 51 or more are cut to 50 and get the dots.
    if (values.size() > 50) values = values.left(50) + QStringLiteral("...");
    // Padded to six digits: record 1 becomes "000001: ". Without a source record the line ends
    // there.
    protocol << QStringLiteral("%1: ").arg(ARecordNumber, 6, 10, QLatin1Char('0')) + values;

    const auto* info = QuarvoCast<TYClass_YMesImportRecordInfo>(AImportRecord.RecordClassData());
    // A record without info falls to the other branch and is reported as not imported.
    if (info && YMesImportStateImport(info->RecordState())) {
        const TRecordState state = AImportRecord.GetRecordState();
        // Any table state besides new and update takes 8957, as for a record that is imported but
        // has nothing to change.
        const quint16 kind = state == trst_new ? 8949 : state == trst_update ? 8950 : 8957;
        protocol << GetResString(8947) + QStringLiteral(" (") + GetResString(kind) + QLatin1Char(')');
        if (Options()->Validation()->DetailProtocol() && ImportMode != YMesImportMesData_Samples) {
            int added = 0, updated = 0, unchanged = 0, invalid = 0;
            const TYClass_FieldDefs* fields = AImportRecord.TableFieldDefs();
            for (int f = FirstParameterField(ImportMode); fields && f < fields->Count(); ++f) {
                TYMesImportValueValidState valid;
                TYMesImportValueUpdateState update;
                info->GetFieldStates(f, fields->Field(f)->Field_Cnt() == 1, valid, update);
                // The order of the tests puts a field into one count at most: fields without a
                // parameter drop out first, then an invalid value counts as invalid whatever its
                // update state is.
                if (update == ymius_WithoutParameter) continue;
                if (valid != ymivs_IsValid)
                    ++invalid;
                else if (update == ymius_New)
                    ++added;
                else if (update == ymius_Update)
                    ++updated;
                else if (update == ymius_NoUpdate)
                    ++unchanged;
            }
            protocol << GetResString(5209) + QStringLiteral(": ") +
                            QStringList{GetResString(1084) + QStringLiteral(": ") + QString::number(added),
                                        GetResString(8951) + QStringLiteral(": ") + QString::number(updated),
                                        GetResString(8952) + QStringLiteral(": ") +
                                            QString::number(unchanged),
                                        GetResString(8953) + QStringLiteral(": ") + QString::number(invalid)}
                                .join(QStringLiteral("; "));
        }
    } else {
        protocol << GetResString(8948);
        if (info)
            protocol << GetRecordStateText(*info, Options()->Records()->UpdateRecords(),
                                           ImportMode == YMesImportGenData_NewObjects ||
                                               ImportMode == YMesImportGenData_UpdateObjects);
        // Only in this state does the plausibility message get a line of its own below the state
        // text.
        if (info && info->RecordState() == ymirs_WithoutMesPointLink && !info->PlausiMessage().isEmpty())
            protocol << info->PlausiMessage();
    }
    protocol << QString(100, QLatin1Char('-')) << QString();
}

void TYClass_YMesImport::ProtocolPreview(const TYClass_Table* ASourceTable, double ADateTime)
{
    // Cleared first, so a repeated preview replaces the lines. The head is written even when there
    // is no import table.
    Run().ImportProtocol.clear();
    ProtocolHead(ADateTime);
    const TYClass_Table* table = Run().ImportData.get();
    if (!table) return;
    const int columns = ASourceTable ? ASourceTable->GetFieldDefsCount_Intf() : 0;
    for (int i = 0; i < table->GetRecordCount(); ++i)
        ProtocolRecord(i + 1, *table->GetRecord(i), ASourceTable ? ASourceTable->FindRecord(i) : nullptr,
                       columns);
}
