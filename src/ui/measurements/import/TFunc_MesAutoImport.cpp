/*
 * Carries out a measurement import from a parameter text without asking the user anything. Run
 * moves through stages: resolve the file names against the configured folders, open the database,
 * set up the import job, read the source, import, write the report. The list of problems controls
 * the way: a stage starts only while it is empty, its first line becomes the result's message, and
 * the report is attempted in either case. ExecuteModalOK posts that result to the main window, and
 * the register functions tie the form to its method code.
 */
#include "ui/measurements/import/TFunc_MesAutoImport.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/measurements/import/TQuarvoImportSource.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString FolderSetting(const QString& AIdent, const QString& ADefaultName)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a configuration the current directory takes the place of the data folder.
    const QString data = config ? config->ConfigSystem()->ProgramDataFolder() : QDir::currentPath();
    QString folder = RegReadString(QStringLiteral("Import\\"), QStringLiteral("MesAutoImport"), AIdent,
                                   QDir(data).filePath(ADefaultName));
    // A relative setting counts from the data folder: "../Imp" under "D:/App/Data" becomes
    // "D:/App/Imp/". An absolute one stands as it is. Callers append file names directly and rely
    // on the slash added below.
    folder = QDir::cleanPath(QDir(data).absoluteFilePath(folder));
    return folder + QLatin1Char('/');
}

// The real path of the deepest existing part of APath with the rest
// appended: links of the existing part are followed.
QString RealPath(const QString& APath)
{
    QString existing = APath;
    QString rest;
    // Moves missing parts from the end of the path into rest. If only "D:/App/IMPORT" exists,
    // "D:/App/IMPORT/a/b.csv" first gives rest "/b.csv", then "/a/b.csv", and the loop stops at
    // the folder.
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        // No shorter part is left to try, so the path goes back unchanged; this also makes the
        // loop end.
        if (slash <= 0) return APath;
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return (canonical.isEmpty() ? existing : canonical) + rest;
}

bool Inside(const QString& AFolder, const QString& APath)
{
    // Both sides are resolved the same way, so a configured folder that is itself reached through
    // a link still matches its files.
    const QString folder = RealPath(QDir::cleanPath(AFolder));
    const QString path = RealPath(APath);
    // The added slash keeps "D:/IMPORT2/x" from counting as part of "D:/IMPORT". The folder itself
    // is not inside itself either.
    return path.startsWith(folder + QLatin1Char('/'));
}

// The message lines of an exception, the password taken out.
QStringList ErrorLines(std::exception_ptr AError, const QString& APassword)
{
    QStringList lines;
    try {
        // Rethrown to get at its type. Anything that is not a std::exception has no text to show
        // and gets a general message.
        std::rethrow_exception(AError);
    } catch (const std::exception& Error) {
        lines = QString::fromUtf8(Error.what()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } catch (...) {
        lines << GetResString(8955);
    }
    // Replacing an empty string would insert the stars between all characters, so an empty
    // password is left out.
    if (!APassword.isEmpty())
        for (QString& line : lines)
            line.replace(APassword, QStringLiteral("***"));
    return lines;
}

}  // namespace

QString MesAutoImportFolder()
{
    return FolderSetting(QStringLiteral("ImportFolder"), QStringLiteral("IMPORT"));
}

QString MesAutoImportReportFolder()
{
    return FolderSetting(QStringLiteral("ReportFolder"), QStringLiteral("REPORTS"));
}

QString MesAutoImportResolvePath(const QString& AFolder, const QString& APath)
{
    // Blank input gives the same empty answer as a path leading outside. Callers that must tell
    // them apart test for blank first, as Run does.
    if (APath.trimmed().isEmpty()) return {};
    QString path = APath.trimmed();
    // Done before cleaning, so that "..\x.csv" is understood as a step up: under "D:/App/IMPORT/"
    // it becomes "D:/App/x.csv", which is outside and gives an empty string.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString absolute = QDir::cleanPath(QDir(AFolder).absoluteFilePath(path));
    return Inside(AFolder, absolute) ? absolute : QString();
}

TFunc_MesAutoImport::TFunc_MesAutoImport(QWidget* AParent) : TQuarvoMethodForm(AParent)
{
    setObjectName(QStringLiteral("TFunc_MesAutoImport"));
}

TFunc_MesAutoImport::~TFunc_MesAutoImport() = default;

QString TFunc_MesAutoImport::NowText() const
{
    const QDateTime now = Clock ? Clock() : QDateTime::currentDateTime();
    double date = 0, time = 0;
    // The time goes through the program's own date numbers to get its usual text form;
    // milliseconds are dropped.
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
    return DateTimeToOrderedStr(ComposeDateTime(date, time));
}

void TFunc_MesAutoImport::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    // Errors from opening, reading or importing come back as problem lines in the result, so the
    // post follows a failed import too.
    TQuarvoMesAutoImportResult result = Run();
    PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, CWT_MesAutoImport, result);
}

TQuarvoMesAutoImportResult TFunc_MesAutoImport::Run()
{
    TQuarvoMesAutoImportResult result;
    TPTO_Protokoll protocol;
    protocol.Add(GetResString(2367) + QStringLiteral(": ") + NowText());
    protocol.AddUnderline(QLatin1Char('='));
    QStringList problems;
    // Writes a line to the report and also records it as a problem, which stops the later stages.
    auto problem = [&](const QString& ALine) {
        protocol.Add(ALine);
        problems << ALine;
    };

    // The caller's files only inside the configured folders; the login
    // never leaves this function.
    TExtMemIniFile ini;
    ini.SetStringsFromString(Params);
    const QString section = QStringLiteral("Params");
    QString password = ini.ReadString(section, QStringLiteral("Password"), QString());
    const QString databaseName = ini.ReadString(section, QStringLiteral("Database"), QString());
    const QString userName = ini.ReadString(section, QStringLiteral("Username"), QString());
    // Taken out of the parameters here, so text made from ini later does not contain it. It is put
    // back only into a separate copy, when the job has to log in itself.
    ini.WriteString(section, QStringLiteral("Password"), QString());
    const QString importFolder = MesAutoImportFolder();
    const QString reportFolder = MesAutoImportReportFolder();
    QString reportFile;
    {
        const QString given = ini.ReadString(section, QStringLiteral("ImpRepFile"), QString());
        if (!given.trimmed().isEmpty()) {
            // A report path leading outside is a problem and stops the import, but reportFile
            // stays empty and gets the default name below, so the refusal can still be reported.
            reportFile = MesAutoImportResolvePath(reportFolder, given);
            if (reportFile.isEmpty()) problem(GetResStringFmt(22873, {given, reportFolder}));
        }
    }
    if (reportFile.isEmpty()) {
        const QDateTime now = Clock ? Clock() : QDateTime::currentDateTime();
        reportFile = reportFolder + QStringLiteral("MesAutoImport-") +
                     now.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".txt");
    }
    // The job is given the resolved path in place of the caller's text.
    ini.WriteString(section, QStringLiteral("ImpRepFile"), reportFile);
    // A missing name is skipped, and a refused one does not end the loop, so both files are
    // checked and each refusal is reported.
    for (const char* key : {"ImpDatFile", "ImpCmdFile"}) {
        const QString ident = QString::fromLatin1(key);
        QString given = ini.ReadString(section, ident, QString());
        if (given.trimmed().isEmpty()) continue;
        // An Access source names its table after "|".
        QString table;
        const int bar = given.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            // The bar stays with the table: "data.mdb|T1" splits into "data.mdb" and "|T1". Only
            // the file part is resolved, then the table is appended again unchanged.
            table = given.mid(bar);
            given = given.left(bar);
        }
        const QString resolved = MesAutoImportResolvePath(importFolder, given);
        if (resolved.isEmpty()) {
            problem(GetResStringFmt(22873, {given, importFolder}));
            continue;
        }
        ini.WriteString(section, ident, resolved + table);
    }

    // Declared outside the try so that it can be released below after success and failure alike.
    QuarvoPtr<TYClass_YMesImport> job;
    try {
        if (problems.isEmpty()) {
            job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
            job->ImportMode = YMesImport_Undefined;
            TY_Quarvo* database = nullptr;
            // If the program's database list is not there, the cast gives null, database stays
            // null and the job is left to open it.
            if (auto* databases = dynamic_cast<TYOMDB_Databases*>(YOMDB_Databases)) {
                try {
                    database = databases->OpenDataBaseCOMEditMesData(databaseName, userName, password);
                } catch (...) {
                    for (const QString& line : ErrorLines(std::current_exception(), password))
                        problem(line);
                }
                // Covers an open call that returned nothing without throwing; after an exception
                // its own lines are already in the list.
                if (!database && problems.isEmpty()) problem(GetResStringFmt(2465, {databaseName}));
            }
            auto* opened = dynamic_cast<TYClass_Database*>(database);
            // A database that cannot be written to is refused before the job is set up.
            if (opened && (opened->INFO_StateIsReadOnly() || opened->INFO_StateQueriesOnly()))
                problem(GetResString(2624));
            if (problems.isEmpty()) {
                QStringList messages;
                qint32 code = 0;
                // Without the program's databases the job opens the named
                // one itself, with the login of the text.
                QString text = ini.GetText();
                if (!database) {
                    TExtMemIniFile login;
                    login.SetStringsFromString(text);
                    login.WriteString(section, QStringLiteral("Password"), password);
                    text = login.GetText();
                }
                job->InitializeFromParams(database, text, messages, code);
                text.fill(QChar(0));
                password.fill(QChar(0));
                password.clear();
                for (const QString& line : messages)
                    problem(line);
                // The cast is repeated because the job may have opened the database only now, so
                // the check above could not see it. It is left out if the job has already reported
                // messages.
                opened = dynamic_cast<TYClass_Database*>(database);
                if (messages.isEmpty() && opened &&
                    (opened->INFO_StateIsReadOnly() || opened->INFO_StateQueriesOnly()))
                    problem(GetResString(2624));
                if (problems.isEmpty()) {
                    job->ImportMode = YMesImportMesData_MesData;
                    TQuarvoTextImportSource source;
                    source.SelectedFile = job->ParamsImportFile;
                    source.SelectedTable = job->ParamsImportTable;
                    source.FirstLineHeader = job->ParamsFirstLineHeader;
                    bool read = source.Read();
                    // LDM data needs a further conversion after reading, and its outcome replaces
                    // read, so a failed conversion is handled like a failed read.
                    if (read && job->DataSource()->ImportFormat() == ymipfo_ldm)
                        read = source.TransformDataSourceLDM(job->DataSource()->OptionsLDM());
                    if (!read || !source.HasImportData()) {
                        problem(source.LastError.isEmpty() ? GetResString(8931) : source.LastError);
                    } else {
                        // The data types are built from the same table that is imported next, so
                        // this has to come first.
                        job->BuildDataTypeImportData(opened, source.TableData());
                        const bool done = job->ExecuteDataTypeImportData(source.TableData());
                        // The job's own lines go into the report whether or not the import
                        // succeeded.
                        for (const QString& line : job->Run().ImportProtocol)
                            protocol.Add(line);
                        // Added to the list directly, not through problem(), so this general line
                        // becomes the message without appearing in the report beside the job's
                        // lines.
                        if (!done) problems << GetResString(8955);
                    }
                }
            }
        }
    } catch (...) {
        for (const QString& line : ErrorLines(std::current_exception(), password))
            problem(line);
    }
    password.fill(QChar(0));
    job.reset();

    protocol.AddEmptyLine();
    protocol.Add(GetResString(2941) + QStringLiteral(": ") + NowText());
    protocol.AddUnderline(QLatin1Char('='));
    // Taken before saving, so the lines are available even if no file can be written.
    ReportLines = protocol.Lines();
    result.Success = problems.isEmpty();
    result.Message = problems.isEmpty() ? GetResString(8954) : problems.first();
    // Only the report folder itself is made (never a folder above it), and
    // below it the folders the report file names.
    const QString folder = QFileInfo(reportFile).absolutePath();
    // mkdir creates a single level and fails if the parent is missing, which the next test then
    // notices.
    if (!QDir(reportFolder).exists()) QDir().mkdir(reportFolder);
    const bool folderReady =
        QDir(reportFolder).exists() &&
        (QDir(folder).exists() || (Inside(reportFolder, folder) && QDir().mkpath(folder)));
    if (!folderReady) {
        // Without a report the run does not count as a success, even though the measurements may
        // already be imported. An earlier problem keeps its place as the message.
        result.Success = false;
        if (problems.isEmpty()) result.Message = GetResStringFmt(1709, {reportFile});
    } else {
        protocol.SetSaveName(reportFile);
        try {
            protocol.SaveToFile();
            // Set only after saving went through, so a failed save leaves it empty.
            result.ReportFile = reportFile;
        } catch (const std::exception& Error) {
            result.Success = false;
            if (problems.isEmpty()) result.Message = QString::fromUtf8(Error.what());
        }
    }
    return result;
}

void RegisterQuarvoMesAutoImport()
{
    RegisterQuarvoMethodForm(CWT_MesAutoImport, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_MesAutoImport>(Parent);
    });
}

void UnregisterQuarvoMesAutoImport()
{
    // Replaces the factory under this code with an empty one.
    RegisterQuarvoMethodForm(CWT_MesAutoImport, nullptr);
}
