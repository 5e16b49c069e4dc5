/*
 * Runs an execution's analyses as kernel runs and swaps the stored results of its generator.
 * ExecuteAnalyse first does the checks that can refuse, then notes which results exist, loads the
 * ground masses and foundations once, and gives each run's input and a shared importer to
 * ExecuteKernelRun. A run that is not imported undoes what this call created; after the last run
 * the noted results are deleted and the generator is saved. AnalyseVariationCount supplies the
 * numbers for the expected result count. The object access at the end answers the same kind of
 * project-bound reads for callers elsewhere.
 */
#include "geotech/kernel/TQuarvoAnalyseExecution.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/table/TY_Table.h"
#include "geotech/kernel/TQuarvoAnalysisResults.h"
#include "geotech/kernel/TQuarvoConsideredResults.h"
#include "geotech/kernel/TQuarvoKernelInputFile.h"
#include "geotech/kernel/TQuarvoKernelResultImport.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QFile>
#include <vector>

namespace {

// Passed to TABLES_FindTableClassData to pick the class data; the static_casts further down rely
// on each ID being paired with its own class.
constexpr quint16 GroundMassClass = 804;
constexpr quint16 FoundationClass = 810;

// The generator objects of the project of the type named by the GUIDs, in
// GUID order (a GUID twice gives the object twice; a GUID without object
// in the project nothing).
struct TLoaded {
    // Owns the objects. ClassData holds plain pointers to data found in them, so a TLoaded must
    // live as long as its ClassData is used.
    std::vector<QuarvoPtr<TY_Quarvo>> Objects;
    QList<TY_Quarvo*> ClassData;
};

TLoaded LoadGenerators(TYClass_Database& Database, TYClass_DBData_Object& Access, const QString& ProjectID,
                       const QString& Type, quint16 ClassID, const QStringList& GUIDs)
{
    TLoaded loaded;
    for (const QString& guid : GUIDs) {
        // A fresh list for each GUID: objects that are passed over are released at the end of the
        // turn and do not pile up.
        std::vector<QuarvoPtr<TY_Quarvo>> found;
        Access.MORVEL_ReadObjects(Database, ProjectID, Type, found, 1, guid, true);
        for (QuarvoPtr<TY_Quarvo>& o : found) {
            // Read by GUID alone, a project copied with its objects would
            // answer too: only this project's generator counts.
            auto* object = QuarvoCast<TYClass_QuarvoObject>(o.get());
            if (object && object->ProjectID() != ProjectID) continue;
            if (TY_Quarvo* data = object ? object->TABLES_FindTableClassData(ClassID) : nullptr) {
                // The data pointer is taken before the move, because o is empty afterwards. Moving
                // the owner leaves the object where it is, so the pointer stays valid. The break
                // keeps one object per listed GUID.
                loaded.ClassData << data;
                loaded.Objects.push_back(std::move(o));
                break;
            }
        }
    }
    return loaded;
}

// Adds without passing MorvelMaxVariationCount. The test subtracts rather than adds, so the sum
// itself cannot overflow; A must not exceed the maximum and neither value may be negative. With a
// maximum of 100, 70 and 40 give 100 because 40 > 30, while 70 and 20 give 90.
qint64 SaturatedSum(qint64 A, qint64 B)
{
    return B > MorvelMaxVariationCount - A ? MorvelMaxVariationCount : A + B;
}

// Keeps the text in the result even when no dialog is connected, so a caller without a user
// interface still learns the reason. A later call overwrites an earlier text.
void Show(const TAnalyseExecutionUi& Ui, TAnalyseExecutionResult& Result, const QString& Text,
          quint32 Caption)
{
    Result.Message = Text;
    if (Ui.ShowError) Ui.ShowError(Text, GetResString(Caption));
}

void Post(const TAnalyseExecutionUi& Ui)
{
    if (Ui.PostMainWindowCode) Ui.PostMainWindowCode(MainWindowRefreshNode);
}

}  // namespace

QString KernelMessagesQuestion(int Errors, int Warnings)
{
    // A count of zero drops its line. For 2 errors and 0 warnings the text is string 4334 with
    // ":", a blank line, string 4336 with ":  2", another blank line and string 4346.
    QString text = GetResString(4334) + QStringLiteral(":\n\n");
    if (Errors > 0)
        text += GetResString(4336) + QStringLiteral(":  ") + QString::number(Errors) + QLatin1Char('\n');
    if (Warnings > 0)
        text += GetResString(4335) + QStringLiteral(":  ") + QString::number(Warnings) + QLatin1Char('\n');
    return text + QLatin1Char('\n') + GetResString(4346);
}

// Multiplies the choices that vary independently, but adds within the masses and within the
// foundations, since one combination uses one of each. With 2 value variations, 3 norm variations,
// masses of 4 and 1 and one foundation of 2 the count is 2 * 3 * 5 * 2 = 60. An analysis the
// execution does not hold counts 0.
qint64 AnalyseVariationCount(TYClass_Database& Database, TYClass_DBData_Object& Access,
                             const TYClass_MorvelO_AnalyseExecute& Execution, const QString& AnalyseGUID)
{
    const TYClass_MorvelO_Analyse* analyse = Execution.MorvelO_Analyses()->FindAnalyse(AnalyseGUID);
    if (!analyse) return 0;
    const QString project = Execution.ParentProjectID();
    qint64 masses = 0, foundations = 0;
    // Loaded anew on each call, so the count follows the database and not objects a caller may
    // already hold.
    TLoaded m = LoadGenerators(Database, Access, project, QStringLiteral("Y1GRGRM"), GroundMassClass,
                               Execution.GroundMassGUIDList());
    for (TY_Quarvo* d : m.ClassData)
        masses = SaturatedSum(masses, static_cast<TYClass_MorvelO_GroundMass*>(d)->VariationCount());
    TLoaded f = LoadGenerators(Database, Access, project, QStringLiteral("Y1GRACTN"), FoundationClass,
                               Execution.ActionGUIDList());
    for (TY_Quarvo* d : f.ClassData)
        foundations =
            SaturatedSum(foundations, static_cast<TYClass_MorvelO_Foundation*>(d)->VariationCount());
    qint64 n = MorvelSaturatedProduct(Execution.InputPropertiesValues()->VariationCount(),
                                      analyse->ModelNorms()->VariationCount());
    return MorvelSaturatedProduct(MorvelSaturatedProduct(n, masses), foundations);
}

TAnalyseExecutionResult ExecuteAnalyse(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                       TYClass_QuarvoObject& GeneratorObject,
                                       TYClass_MorvelO_AnalyseExecute& Generator,
                                       const TAnalyseExecutionOptions& Options, const TAnalyseExecutionUi& Ui)
{
    TAnalyseExecutionResult result;
    const QString project = GeneratorObject.ProjectID();
    // A file name alone switches to the debug run, which writes input files, starts no kernel and
    // leaves the stored results alone.
    const bool debug = !Options.DebugXMLFileName.isEmpty();
    const QList<TYClass_MorvelO_Analyse*> runs = Generator.AnalysesToRun();

    // Every check before anything is touched.
    if (!debug)
        for (const TYClass_MorvelO_Analyse* a : runs)
            if (const QString why = CheckKernelProgram(a->AnalyseConfig()->FinalExecuteApplication());
                !why.isEmpty()) {
                // The first program that is refused ends the call, even if other analyses could
                // run: a partly executed set could not replace the earlier results.
                Show(Ui, result, why, 3526);
                Post(Ui);
                return result;
            }

    // A post-processing analysis works on the chosen results: read before
    // anything is touched, a result without its analysis ends the Run.
    const bool post = Generator.AnalysisProcessType() == ganltp_postprocessing;
    // Stays empty for other process types; build then never uses the input that carries it.
    TKernelConsideredResults considered;
    if (post) {
        QStringList chosen;
        const TYClass_MorvelO_Analyse_ExeResults* results = Generator.PostProcExeResults();
        for (int i = 0; i < results->Count(); ++i)
            if (const TYClass_MorvelO_Analyse_ExeResult* r = results->ResultAt(i))
                chosen << r->ResultAnalysisGUID();
        try {
            // Only EQuarvoError becomes a message here; another exception leaves the function,
            // still before the generator has been changed.
            considered = ReadConsideredResults(Database, Access, project, chosen);
        } catch (const EQuarvoError& e) {
            Show(Ui, result, e.Message(), 3526);
            Post(Ui);
            return result;
        }
    }

    // From here on the generator's state changes, so a new check that can refuse the Run belongs
    // above this line.
    Generator.FCurrentErrors = 0;
    Generator.FCurrentWarnings = 0;
    if (TYClass_Table* messages = GeneratorObject.TABLES_FindTable(QStringLiteral("Y1GRWAER")))
        messages->ClearRecords();
    // Must be read before the first import. New results hang below the same generator GUID, so a
    // later read would list them too and the clean-up at the end would delete them.
    const QList<TAnalysisResultRow> earlier = ReadAnalysisResultRows(Database, project, Generator.GUID());
    // Loaded once for all runs. The inputs built in the loop hold pointers into these two, so both
    // must outlive it.
    TLoaded masses = LoadGenerators(Database, Access, project, QStringLiteral("Y1GRGRM"), GroundMassClass,
                                    Generator.GroundMassGUIDList());
    TLoaded foundations = LoadGenerators(Database, Access, project, QStringLiteral("Y1GRACTN"),
                                         FoundationClass, Generator.ActionGUIDList());
    // One importer serves every run, because the failure branch walks its Created list to take
    // back what this call has stored.
    TQuarvoKernelResultImporter importer(Database, Access, GeneratorObject, Generator);
    importer.OnCancelled = Ui.Cancelled;
    importer.OnPartial = Ui.ImportPartial;

    for (TYClass_MorvelO_Analyse* a : runs) {
        TKernelInputBasic input;
        input.GeneratorName = Generator.Name();
        for (TYClass_MorvelO_Analyse* member : Generator.AnalysisSerie(a))
            input.Serie.append({member->AnalyseConfig(), member->Name(), member->ModelNorms()});
        input.Values = Generator.InputPropertiesValues();
        for (TY_Quarvo* d : masses.ClassData)
            input.GroundMasses << static_cast<TYClass_MorvelO_GroundMass*>(d);
        // A foundation without a foundation type is left out of the kernel input.
        for (TY_Quarvo* d : foundations.ClassData)
            if (static_cast<TYClass_MorvelO_Foundation*>(d)->GetFoundationType())
                input.Foundations << static_cast<TYClass_MorvelO_Foundation*>(d);
        input.UseGroundMassInName = Generator.UseGroundMassInAnalysisName();
        input.UseActionInName = Generator.UseActionInAnalysisName();
        // Both inputs are filled whatever the process type; build picks one of them by post.
        TKernelInputPostProcessing postInput;
        postInput.GeneratorName = input.GeneratorName;
        postInput.Serie = input.Serie;
        postInput.Values = input.Values;
        postInput.Results = considered.Results;
        // The output file name is known only when the input is written, so it arrives as an
        // argument. The lambda refers to input and postInput, locals of this turn, and must not be
        // called after the turn ends.
        const auto build = [&input, &postInput, post](const QString& Output) {
            input.OutputFile = Output;
            postInput.OutputFile = Output;
            return post ? KernelInputPostProcessingXML(postInput) : KernelInputBasicXML(input);
        };

        if (debug) {
            QString in, out;
            // The names depend on the analysis's user class name as well as the chosen file, since
            // each analysis writes its own pair.
            TYClass_MorvelO_AnalyseExecute::DebugRunFileNames(
                Options.DebugXMLFileName, a->AnalyseConfig()->GetUserClassName(), &in, &out);
            QString why;
            // The input goes first, already naming the output file; the output file is then
            // created empty. If the first write fails the second is not tried.
            if (!WriteKernelInputFile(in, build(out), &why) ||
                !WriteKernelInputFile(out, QByteArray(), &why)) {
                Show(Ui, result, GetResStringFmt(2082, {in}) + QLatin1Char('\n') + why, 3526);
                return result;
            }
            continue;
        }

        TKernelExecutionRequest request;
        request.Program = a->AnalyseConfig()->FinalExecuteApplication();
        // The limit is applied in 64 bits before the cast: a count such as 5,000,000,000 does not
        // fit an int and would be garbled if it were narrowed first. The callback counts the
        // variations of the analysis it is handed.
        request.ExpectedResults = int(std::min<qint64>(
            Generator.ExpectedResults(a,
                                      [&](const TYClass_MorvelO_Analyse& m) {
                                          return AnalyseVariationCount(Database, Access, Generator, m.GUID());
                                      }),
            MaxKernelResultFiles));
        Generator.CurrentMaxResults = request.ExpectedResults;
        request.BuildInput = build;
        request.PostProcessing = post;
        // Looks the configuration up at each call; without one, no analysis counts as known.
        request.KnownAnalysis = [&](const QString& GUID) {
            const TYClass_Morvel_Config* config = MorvelConfigOf(&Generator);
            return config && config->FindAnalyse(GUID);
        };
        request.KeepFilesIn = Options.KeepFilesIn;
        request.RunFolderParent = Options.RunFolderParent;
        const TKernelExecutionResult run = ExecuteKernelRun(request, importer);
        // Added before the status is looked at, so a Run that ends early still reports the
        // messages of its last kernel run.
        result.Errors += run.Errors;
        result.Warnings += run.Warnings;
        // This covers results of earlier turns of the loop as well: if the third run fails, what
        // the first two imported goes too. The function returns before the deletion of the earlier
        // results is reached.
        if (run.Status != TKernelExecutionStatus::Imported) {
            // This Run's new results go; the earlier ones stay.
            for (qint32 id : importer.Created)
                Access.OBJECT_Delete(Database, project, id, DeleteObjectOption(doopt_WithoutMeasurements));
            if (!run.Message.isEmpty()) Show(Ui, result, run.Message, 3526);
            Post(Ui);
            return result;
        }
        // An imported run may still carry a message; it is shown and the loop goes on.
        if (!run.Message.isEmpty()) Show(Ui, result, run.Message, 3526);
        result.Imported += run.Imported;
    }
    // Works from the list read at the start. DeleteAnalysisResults would not do here, as it reads
    // the generator's rows afresh and would take the new results with the old.
    if (!debug) {
        // Only now do the earlier results go, with the results below them.
        for (const TAnalysisResultRow& old : earlier) {
            // The parts are found through the GUID of their analysis result and go before it. An
            // empty GUID yields no parts.
            for (const TAnalysisResultRow& part : ReadAnalysisResultRows(Database, project, old.ObjectGUID))
                Access.OBJECT_Delete(Database, project, part.LocID, 0);
            Access.OBJECT_Delete(Database, project, old.LocID, 0);
        }
        // The totals over all runs, set ahead of the save below.
        Generator.FCurrentErrors = result.Errors;
        Generator.FCurrentWarnings = result.Warnings;
        // The execute message and the kernel's messages are the generator's.
        if (TYClass_Table* table = GeneratorObject.TABLES_FindTable(GeneratorObject.ObjectDescriptor()))
            table->TableData()->WasUpdateC = true;
        Access.OBJECT_SaveData(Database, GeneratorObject, SaveLOCOption(slo_CalcUpdateFlags));
    }
    // A debug run gets here too, with Imported still 0.
    result.Completed = true;
    Post(Ui);
    // With 1 error and 3 warnings the user is asked once, as an error. Yes gives code 2; No, or no
    // callback, gives 1.
    if (result.Errors > 0 || result.Warnings > 0) {
        const bool view =
            Ui.AskViewMessages &&
            Ui.AskViewMessages(KernelMessagesQuestion(result.Errors, result.Warnings), result.Errors > 0);
        result.Code = view ? 2 : 1;
    }
    return result;
}

namespace {

class TKernelMorvelObjectAccess : public IQuarvoMorvelObjectAccess {
public:
    // Unlike LoadGenerators this keeps every match and passes Kind through. Objects of another
    // project, or without class data for ClassID, are left out, so the list may be empty.
    std::vector<TMorvelReadObject> ReadObjects(TYClass_Database& Database, const QString& ProjectID,
                                               const QString& ObjectType, quint16 ClassID, qint32 Kind,
                                               const QString& GUID) const override
    {
        std::vector<TMorvelReadObject> read;
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        std::vector<QuarvoPtr<TY_Quarvo>> found;
        access->MORVEL_ReadObjects(Database, ProjectID, ObjectType, found, Kind, GUID.trimmed(), true);
        for (QuarvoPtr<TY_Quarvo>& o : found) {
            auto* object = QuarvoCast<TYClass_QuarvoObject>(o.get());
            if (!object || object->ProjectID() != ProjectID) continue;
            if (TY_Quarvo* data = object->TABLES_FindTableClassData(ClassID)) {
                TMorvelReadObject r;
                // ClassData points into the object that r.Object owns, so the two are handed over
                // together. It is set before o is moved.
                r.ClassData = data;
                r.Object = std::move(o);
                read.push_back(std::move(r));
            }
        }
        return read;
    }
    // Asks by GUID alone, without a project.
    bool HasResultObject(TYClass_Database& Database, const QString& GUID) const override
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        return access->MORVEL_HasResultObject(Database, GUID);
    }
};

}  // namespace

// The single instance is created at the first call and lives until the program ends. Callers may
// keep the reference but do not own it.
const IQuarvoMorvelObjectAccess& QuarvoMorvelObjectAccess()
{
    static const TKernelMorvelObjectAccess access;
    return access;
}
