/*
 * Runs a configured external program for a report element and turns what it prints into a drawn
 * report. ReadFromConfig fills the plug-in list from the ini file; ExecuteReportPlugin then finds
 * the entry the element names, has ReportPluginParams build the text, passes it to
 * CallReportPlugin and hands the output to LoadGraphicDrawReportXML. CallReportPlugin reports a
 * failure as a reason text, the loader by throwing, and ExecuteReportPlugin turns both into the
 * element's LastPluginError. The list must therefore be filled before an element can find its
 * plug-in.
 */
#include "graphics/reports/TYClass_ReportPlugins.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/EXT_INIT.h"
#include "graphics/reports/TYClass_DrawReport.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

QUARVO_CLASS_IMPL(TYClass_ReportPlugin)
QUARVO_ITEMS_IMPL(TYClass_ReportPlugin)
QUARVO_CLASS_IMPL(TYClass_ReportPlugins)
QUARVO_ITEMS_IMPL(TYClass_ReportPlugins)

Q_LOGGING_CATEGORY(lcQuarvoReportPlugins, "quarvo.reports.plugins")

namespace {

// Shared by the filter in ReportPluginParams and by MaskedPluginParams, so the line that is
// withheld and the line that is masked are recognised by the same prefix, in any case.
const QString kPasswordKey = QStringLiteral("Password=");

// Accepts the word True in any case with blanks around it. Other spellings such as "1" or "yes"
// are false, and so is a missing key, which is read as an empty text.
bool IniTrue(const QString& Value)
{
    return Value.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// Puts the reason after a colon and a blank line; without a reason the message 3548 stands alone,
// with no colon left hanging.
QString PluginFailure(const QString& Name, const QString& Reason)
{
    QString text = GetResStringFmt(3548, TY_VarArgs{Name});
    if (!Reason.isEmpty()) text += QStringLiteral(":\r\n\r\n") + Reason;
    return text;
}

}  // namespace

void TYClass_ReportPlugin::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// SendPassword and TimeoutMs are not in the item list of the class, so they are copied by hand
// here. A further run-time field needs its own line, or a copied plug-in would run with that
// field's default.
void TYClass_ReportPlugin::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* other = QuarvoCast<TYClass_ReportPlugin>(Source)) {
        SendPassword = other->SendPassword;
        TimeoutMs = other->TimeoutMs;
    }
}

void TYClass_ReportPlugins::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ReportPlugins::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_ReportPlugin::QClass;
}

void TYClass_ReportPlugins::ReadFromConfig(const QString& IniFileName)
{
    // The old entries go first, so reading a second time replaces the list instead of adding to
    // it.
    FreeAll();
    const TExtIniFile ini(IniFileName);
    QStringList entries;
    ini.ReadSectionValues(QStringLiteral("ReportPlugins"), entries);
    for (const QString& entry : entries) {
        // The key before the first "=" has no meaning: "a=One" leads to the section One. An entry
        // without "=" is itself taken as the section name.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const QString section = (equals >= 0 ? entry.mid(equals + 1) : entry).trimmed();
        // An entry without a value, or one naming a section the ini file does not have, is passed
        // over without a message.
        if (section.isEmpty() || !ini.SectionExists(section)) continue;
        const QString name = ini.ReadString(section, QStringLiteral("Name"), QString());
        const QString server = ini.ReadString(section, QStringLiteral("Server"), QString());
        if (name.isEmpty() || server.isEmpty()) continue;
        auto* plugin = AddClassToCollection<TYClass_ReportPlugin>();
        plugin->SetPluginName(name);
        plugin->SetPluginServer(server);
        plugin->SetPluginModul(ini.ReadString(section, QStringLiteral("Module"), QString()));
        plugin->SetExecuteWithoutData(
            IniTrue(ini.ReadString(section, QStringLiteral("ExecuteWithoutData"), {})));
        plugin->SendPassword = IniTrue(ini.ReadString(section, QStringLiteral("SendPassword"), {}));
        const qint32 seconds = ini.ReadInteger(section, QStringLiteral("Timeout"), 60);
        // Limited before the multiplication, so a huge number in the ini file cannot overflow
        // qint32: 2 gives 2000 ms, 0 or less gives 1000 ms and 5000 gives 3600000 ms.
        plugin->TimeoutMs = std::clamp(seconds, 1, 3600) * 1000;
    }
}

void TYClass_ReportPlugins::GetItems(QStringList& Strings) const
{
    // The first text stands for no plug-in, so positions in Strings are shifted against the list:
    // plug-in 0 comes after this text.
    Strings << GetResString(3343);
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ReportPlugin* plugin = PluginAt(i)) Strings << plugin->PluginName();
}

// Walks the list from the front, so of two plug-ins with the same name the later one is never
// found. The result points to the list's own entry, not to a copy.
TYClass_ReportPlugin* TYClass_ReportPlugins::FindPlugin(const QString& AName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ReportPlugin* plugin = PluginAt(i);
            plugin && plugin->GetUserClassName().compare(AName, Qt::CaseInsensitive) == 0)
            return plugin;
    return nullptr;
}

// Created on the first call and kept from then on. All callers share the one list, so entries that
// one of them adds or frees change it for the others too.
TYClass_ReportPlugins& QuarvoReportPlugins()
{
    static QuarvoPtr<TYClass_ReportPlugins> plugins = TY_Quarvo::CreateRoot<TYClass_ReportPlugins>();
    return *plugins;
}

// A masked line is written with the constant's spelling: "password=abc" becomes "Password=***". A
// line with no value looks the same, so a log does not tell whether a password was set.
QString MaskedPluginParams(const QStringList& Params)
{
    QStringList masked;
    for (const QString& line : Params)
        masked << (line.startsWith(kPasswordKey, Qt::CaseInsensitive) ? kPasswordKey + QStringLiteral("***")
                                                                      : line);
    return masked.join(QStringLiteral("\r\n"));
}

// Blocks the caller: up to 10 s for the start, then the plug-in's TimeoutMs, then up to 5 s for a
// killed program to end. Ok is set just before the last return, so each early return is a failure
// with its Reason.
TQuarvoPluginAnswer CallReportPlugin(const TYClass_ReportPlugin& Plugin, const QStringList& Params)
{
    TQuarvoPluginAnswer answer;
    const QString server = Plugin.PluginServer();
    // Only a program named by its full path: a bare name would be looked up
    // along the search path of whoever runs the program.
    if (!QFileInfo(server).isAbsolute()) {
        answer.Reason = QStringLiteral("The server \"%1\" is no absolute path.").arg(server);
        return answer;
    }
    // The text is masked before it is logged, and its line ends become bars so that one call stays
    // one log line.
    qCDebug(lcQuarvoReportPlugins).noquote()
        << "calling" << server << "with"
        << MaskedPluginParams(Params).replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    QProcess process;
    process.setProgram(server);
    process.setArguments({});
    // Standard error is kept apart because standard output is parsed as XML; the error text is
    // used further down for the reason.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(10000)) {
        answer.Reason =
            QStringLiteral("The server \"%1\" could not be started: %2").arg(server, process.errorString());
        return answer;
    }
    // The text goes on standard input only: a command line is readable by
    // every user of the machine.
    QByteArray input;
    for (const QString& line : Params)
        input += line.toUtf8() + "\r\n";
    process.write(input);
    // Gives the program the end of its input once the text is written. A program that reads to the
    // end, such as one using cat, would otherwise wait until the deadline.
    process.closeWriteChannel();

    // Counted from here, so the time the start took does not shorten the plug-in's own time.
    QDeadlineTimer deadline(Plugin.TimeoutMs);
    QByteArray output;
    bool tooLarge = false;
    // Waits in slices of at most 200 ms, so that the deadline and the size are checked even while
    // the program is silent. The lower bound of 1 matters because Qt takes -1 as waiting without
    // limit.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        process.waitForReadyRead(int(std::min<qint64>(200, std::max<qint64>(1, deadline.remainingTime()))));
        output += process.readAllStandardOutput();
        if (output.size() > kMaxReportXmlBytes) {
            tooLarge = true;
            break;
        }
    }
    // Asks for the state, not for the deadline: a program that ended during the last slice still
    // counts as having answered.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        answer.Reason = tooLarge ? QStringLiteral("The server \"%1\" answered more than %2 bytes.")
                                       .arg(server)
                                       .arg(kMaxReportXmlBytes)
                                 : QStringLiteral("The server \"%1\" did not answer within %2 s.")
                                       .arg(server)
                                       .arg(Plugin.TimeoutMs / 1000);
        return answer;
    }
    // Collects what arrived between the last read in the loop and the exit; without it the end of
    // the XML could be missing.
    output += process.readAllStandardOutput();
    // The exit status is asked as well, because the exit code means nothing after a crash. Up to
    // 2000 bytes of standard error go into the reason: "exit 3" after "broken" gives "ended with
    // the code 3. broken".
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString error = QString::fromUtf8(process.readAllStandardError().left(2000)).trimmed();
        answer.Reason =
            QStringLiteral("The server \"%1\" ended with the code %2.").arg(server).arg(process.exitCode());
        if (!error.isEmpty()) answer.Reason += QLatin1Char(' ') + error;
        return answer;
    }
    // Exit code 0 with nothing but white space is a failure too, so the XML loader is not given a
    // blank text.
    if (output.trimmed().isEmpty()) {
        answer.Reason = QStringLiteral("The server \"%1\" answered nothing.").arg(server);
        return answer;
    }
    answer.Ok = true;
    answer.Output = std::move(output);
    return answer;
}

// Both limits are checked before anything is parsed or created. The count of "<" also takes in
// closing tags, so it is an upper bound: <a><b/></a> counts 3 for two elements.
QuarvoPtr<TYClass_GraphicDrawReport> LoadGraphicDrawReportXML(const QByteArray& AXML)
{
    if (AXML.size() > kMaxReportXmlBytes)
        throw EQuarvoError::CreateStr(
            QStringLiteral("The report is larger than %1 bytes.").arg(kMaxReportXmlBytes));
    // Every object is an element: counting the tags bounds the objects the
    // load can make before it makes any.
    if (AXML.count('<') > kMaxReportXmlElements)
        throw EQuarvoError::CreateStr(
            QStringLiteral("The report holds more than %1 elements.").arg(kMaxReportXmlElements));
    QuarvoPtr<TYClass_GraphicDrawReport> report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->LoadFromClassXMLVariant(AXML);
    // The run-time column widths come from the loaded ones, so this has to follow the load.
    report->GetColumnDefaults()->PrepareColumnWidthDynamic();
    return report;
}

// The database writes its whole text first and the password line is taken out afterwards. Without
// a database ObjectIDs is ignored: the module LAB gives just "[Params]" and "Module=LAB".
QStringList ReportPluginParams(const TYClass_Database* Database, const QStringList& ObjectIDs,
                               const TYClass_ReportPlugin& Plugin)
{
    QStringList params;
    if (Database) {
        Database->INFO_GetPluginParams(params, ObjectIDs, Plugin.PluginModul());
        if (!Plugin.SendPassword)
            params.removeIf(
                [](const QString& line) { return line.startsWith(kPasswordKey, Qt::CaseInsensitive); });
    } else {
        params << QStringLiteral("[Params]") << QStringLiteral("Module=") + Plugin.PluginModul();
    }
    return params;
}

// A null result has two meanings, told apart by LastPluginError: empty means that no call was due,
// filled means that the plug-in failed.
QuarvoPtr<TYClass_GraphicDrawReport> ExecuteReportPlugin(TYClass_DrawReport& Element,
                                                         const TYClass_ReportPlugins& APlugins)
{
    // Cleared before the first return, so the message of an earlier run cannot be taken for one of
    // this run.
    Element.LastPluginError.clear();
    const QString name = Element.Report()->PluginName();
    if (name.isEmpty()) return nullptr;
    const TYClass_ReportPlugin* plugin = APlugins.FindPlugin(name);
    if (!plugin) {
        Element.LastPluginError = PluginFailure(name, QString());
        return nullptr;
    }
    const TYClass_Database* database = Element.GetDATA_Database();
    // Returns without a message: a plug-in that needs data is simply not run while the element has
    // no database.
    if (!database && !plugin->ExecuteWithoutData()) return nullptr;
    QStringList ids;
    if (database) Element.DATA_AddObjectIDs(ids);
    const QStringList params = ReportPluginParams(database, ids, *plugin);
    const TQuarvoPluginAnswer answer = CallReportPlugin(*plugin, params);
    if (!answer.Ok) {
        // A plug-in that gives no report says why: an empty answer is no success.
        Element.LastPluginError = PluginFailure(plugin->PluginName(), answer.Reason);
        return nullptr;
    }
    // What the loader throws ends here as text, so output that is too large or does not parse
    // costs the caller this report and no more.
    try {
        return LoadGraphicDrawReportXML(answer.Output);
    } catch (const std::exception& e) {
        Element.LastPluginError = PluginFailure(plugin->PluginName(), QString::fromUtf8(e.what()));
        return nullptr;
    }
}
