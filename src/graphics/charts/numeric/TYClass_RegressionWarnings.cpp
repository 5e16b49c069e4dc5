/*
 * Collects the warnings of a regression calculation and, if a protocol is wanted, writes up to
 * four log files beside them. InitNewCalulation has to run first: it empties the list, asks the
 * options for a common file base and sets a name for each log that is switched on. The later Add
 * and Log calls look at their own name, and an empty name means nothing is written. The options
 * yield a base when the owner asks for a protocol, some log is enabled, and the folder exists and
 * was confirmed; confirmed folders are kept in the registry.
 */
#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RegressionWarning)
QUARVO_ITEMS_IMPL(TYClass_RegressionWarning)
QUARVO_CLASS_IMPL(TYClass_RegressionLogOptions)
QUARVO_ITEMS_IMPL(TYClass_RegressionLogOptions)
QUARVO_CLASS_IMPL(TYClass_RegressionWarningList)
QUARVO_ITEMS_IMPL(TYClass_RegressionWarningList)

namespace {

const QString kProtocolKeyPath = QStringLiteral("UserSettings\\");
const QString kProtocolSection = QStringLiteral("RegressionProtocolFolders");
const QString kProtocolPrefix = QStringLiteral("Folder");
constexpr quint8 kMaxConfirmedFolders = 200;

const QString kWarningsSuffix = QStringLiteral("_Warnings.txt");
const QString kMergeSuffix = QStringLiteral("_MergeResults.txt");
const QString kInputSuffix = QStringLiteral("_InputValues.csv");
const QString kInvolveSuffix = QStringLiteral("_InvolvedMeasures.txt");

// Brings a folder into one absolute form, so that spellings such as C:/logs/ and C:/x/../logs
// compare equal. Blank input gives an empty string, which the callers take as no folder.
QString ComparableFolder(const QString& AFolder)
{
    if (AFolder.trimmed().isEmpty()) return QString();
    return QDir::cleanPath(QFileInfo(AFolder).absoluteFilePath());
}

bool AnyProtocolFileExists(const QString& ABase)
{
    // All four suffixes are tested because the logs of one run share the base; a single leftover
    // file makes the base count as taken.
    for (const QString& suffix : {kWarningsSuffix, kMergeSuffix, kInputSuffix, kInvolveSuffix})
        if (QFileInfo::exists(ABase + suffix)) return true;
    return false;
}

// The first column's times in days as "dd.mm.yyyy hh:mm", on the nearest
// whole second first: a table's 12 digits leave 07:04 as 07:03:59.996.
QString InvolvedDateText(double ADays)
{
    if (!std::isfinite(ADays) || ADays == 0) return QString();
    const qint64 ms = ChartTimeToMSecs(ADays);
    // Rounds to whole seconds, halves away from zero. 07:03:59.996 is 25439996 ms of the day; plus
    // 500 and cut to thousands it becomes 25440000, which is 07:04. The format drops the seconds,
    // so unrounded it would read 07:03. The sign is handled apart because integer division cuts
    // towards zero.
    const qint64 second = ms >= 0 ? (ms + 500) / 1000 * 1000 : -((-ms + 500) / 1000 * 1000);
    return ChartTimeToDateTime(MSecsToChartTime(second)).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

}  // namespace

// ---- Warnings -----------------------------------------------------------------------------------------

void TYClass_RegressionWarning::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RegressionWarning::TypeCaption(TRegressionWarningType AType)
{
    switch (AType) {
    case ret_SourceSerie: return GetResString(5748) + QLatin1Char(':');
    case ret_SourceData: return GetResString(5793) + QLatin1Char(':');
    case ret_NoResidualStatAvail: return GetResString(10108) + QLatin1Char(':');
    default: return QString();
    }
}

// ---- Log options --------------------------------------------------------------------------------------

void TYClass_RegressionLogOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The four switches with idents 2 to 5 start as true; one not reported as created keeps its
    // value.
    for (quint8 ident = 2; ident <= 5; ++ident)
        if (created.Created(ident)) SetPVBoolean(ident, true);
}

QString TYClass_RegressionLogOptions::GetUserClassName() const
{
    return GetResString(6634);
}

QString TYClass_RegressionLogOptions::ResolvedLogFolder() const
{
    return ExpandRootMacro(LogFolder());
}

bool TYClass_RegressionLogOptions::IsConfirmedLogFolder(const QString& AResolvedFolder)
{
    const QString folder = ComparableFolder(AResolvedFolder);
    if (folder.isEmpty()) return false;
    QStringList confirmed;
    RegReadStringList(kProtocolKeyPath, kProtocolSection, kProtocolPrefix, kMaxConfirmedFolders, confirmed);
    for (const QString& c : confirmed)
        if (ComparableFolder(c) == folder) return true;
    return false;
}

void TYClass_RegressionLogOptions::ConfirmLogFolder(const QString& AResolvedFolder)
{
    const QString folder = ComparableFolder(AResolvedFolder);
    if (folder.isEmpty() || IsConfirmedLogFolder(folder)) return;
    QStringList confirmed;
    RegReadStringList(kProtocolKeyPath, kProtocolSection, kProtocolPrefix, kMaxConfirmedFolders, confirmed);
    // Appended at the end, since the shortening below takes from the front: the oldest entries go
    // first and the new one stays.
    confirmed.append(folder);
    while (confirmed.size() >= kMaxConfirmedFolders)
        confirmed.removeFirst();
    RegWriteStringList(kProtocolKeyPath, kProtocolSection, kProtocolPrefix, confirmed);
}

bool TYClass_RegressionLogOptions::LogFolderUsable() const
{
    const QString folder = ResolvedLogFolder();
    return !folder.trimmed().isEmpty() && QFileInfo(folder).isDir() && IsConfirmedLogFolder(folder);
}

bool TYClass_RegressionLogOptions::CanLog() const
{
    const IQuarvoRegressionProtocolOwner* owner = ParentSupports<IQuarvoRegressionProtocolOwner>();
    if (!owner || !owner->UseDetailProtocol()) return false;
    if (!LogMissingInfluencingParam() && !LogMergedInfluencingParams() && !LogUsedInputValues() &&
        !LogWarnings())
        return false;
    return LogFolderUsable();
}

// With ACheckNeeded a blank or missing folder throws. An existing folder that was not confirmed
// does not throw: CanLog fails and the name stays empty, so no logs are written. The name is
// cleared at the start, so a throw leaves no name from the previous run.
void TYClass_RegressionLogOptions::CheckGenerateLogFileName(bool ACheckNeeded)
{
    FLogFileName.clear();
    const QString folder = ResolvedLogFolder();
    if (ACheckNeeded && (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()))
        throw EQuarvoError::CreateResFmt(8212, {LogFolder()});
    if (!CanLog()) return;
    const QDateTime now = QuarvoNow();
    const QString base = QDir(folder).filePath(
        QStringLiteral("LOG_") + now.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
        now.toString(QStringLiteral("HH.mm.ss.zzz")) + QLatin1Char(')'));
    QString name = base;
    // Counting starts at 2: if the base is taken, base_2 is tried, then base_3, until none of the
    // four files exists.
    for (int counter = 2; AnyProtocolFileExists(name); ++counter)
        name = base + QLatin1Char('_') + QString::number(counter);
    FLogFileName = name;
}

// ---- Warning list -------------------------------------------------------------------------------------

void TYClass_RegressionWarningList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RegressionWarningList::InitNewCalulation(TYClass_RegressionLogOptions* ALogOptions)
{
    // List and names are cleared before any early return, so warnings and logs of the previous
    // calculation cannot mix with the new one.
    Clear();
    FWarningsLogName.clear();
    FMatchLogName.clear();
    FInputLogName.clear();
    FInvolveLogName.clear();
    if (!ALogOptions) return;
    const IQuarvoRegressionProtocolOwner* owner =
        ALogOptions->ParentSupports<IQuarvoRegressionProtocolOwner>();
    try {
        ALogOptions->CheckGenerateLogFileName(owner && owner->UseDetailProtocol());
    } catch (const EQuarvoError& e) {
        // No protocol, but the calculation goes on and says why.
        AddError(ret_unknown, e.Message());
        // The log names are still empty here, so the error stands in the list and in no file.
        return;
    }
    const QString base = ALogOptions->LogFileName();
    if (base.isEmpty()) return;
    if (ALogOptions->CanLogWarnigns()) FWarningsLogName = base + kWarningsSuffix;
    if (ALogOptions->CanLogParamEvents()) FMatchLogName = base + kMergeSuffix;
    if (ALogOptions->CanLogInputValues()) {
        FInputLogName = base + kInputSuffix;
        FInvolveLogName = base + kInvolveSuffix;
    }
    // These two logs grow line by line, and their files exist even if no line follows. The two
    // tables are written whole by the Log methods and are not created in advance.
    if (!FWarningsLogName.isEmpty()) CreateEmptyFile(FWarningsLogName);
    if (!FMatchLogName.isEmpty()) CreateEmptyFile(FMatchLogName);
}

void TYClass_RegressionWarningList::AddError(TRegressionWarningType AErrorType, const QString& ADescription)
{
    auto* warning = AddClassToCollection<TYClass_RegressionWarning>();
    warning->SetErrorType(AErrorType);
    warning->SetDescription(ADescription);
    if (!FWarningsLogName.isEmpty()) AppendLineToFile(FWarningsLogName, ADescription);
}

// Goes to the file alone; the warning list does not take it up.
void TYClass_RegressionWarningList::AddPreProcessMessage(const QString& AMessage)
{
    if (!FMatchLogName.isEmpty()) AppendLineToFile(FMatchLogName, AMessage);
}

void TYClass_RegressionWarningList::LogInputValues(const TYClass_Table& ATable)
{
    if (!FInputLogName.isEmpty()) ATable.SaveToSimpleCSV(FInputLogName, meh_Shortname, QString());
}

void TYClass_RegressionWarningList::LogInvolvedMeasures(const TYClass_Table& ATable)
{
    if (FInvolveLogName.isEmpty()) return;
    // ATable is const and its first column has to become date text, so the rows are rebuilt in a
    // copy. The other columns are taken over as they are.
    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRoot<TYClass_Table>();
    copy->FieldDefs()->AppendFields(ATable.FieldDefs(), 0, QString());
    const int fields = ATable.FieldDefs()->Count();
    for (int r = 0; r < ATable.GetRecordCount(); ++r) {
        const TYClass_Record* source = ATable.GetRecord(r);
        TYClass_Record* target = copy->AppendRecord();
        for (int f = 0; f < fields; ++f)
            target->SetValue(f, f == 0 ? InvolvedDateText(source->GetValueReal(0)) : source->GetValue(f));
    }
    copy->SaveToSimpleCSV(FInvolveLogName, meh_Shortname, QString());
}

QString TYClass_RegressionWarningList::ErrorText() const
{
    QString text;
    // Each description is followed by a line break, the last one too. An empty list gives an empty
    // text.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_RegressionWarning* w = WarningAt(i))
            text += w->Description() + QStringLiteral("\r\n");
    return text;
}
