/*
 * Fills in the defaults of the script template objects, and loads, sets aside and saves the file
 * that keeps them. Prepare reads the stream header first and then either loads the whole object
 * tree or, for an old file, asks the user and renames it. UpdateToFile writes the tree back to the
 * same path. Both take that path from ConfigFileName, and an empty path makes both return without
 * touching the disk.
 */
#include "commands/plugins/TYClass_CommandScript.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_FileReading.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_CommandScript)
QUARVO_ITEMS_IMPL(TYClass_CommandScript)
QUARVO_CLASS_IMPL(TYClass_CommandScripts)
QUARVO_ITEMS_IMPL(TYClass_CommandScripts)
QUARVO_CLASS_IMPL(TYClass_SurferScriptContainer)
QUARVO_ITEMS_IMPL(TYClass_SurferScriptContainer)
QUARVO_CLASS_IMPL(TYClass_InterpolationExport)
QUARVO_ITEMS_IMPL(TYClass_InterpolationExport)

const QString TYClass_SurferScriptContainer::DefaultScripterPath =
    QStringLiteral("C:\\program files\\golden software\\surfer\\scripter\\scripter.exe");

void TYClass_CommandScript::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The number is the item's number in the ITEMS list of the header, here 4 for
    // CSVTempFileFormat. Renumbering the list means changing it here too.
    if (created.Created(4)) SetCSVTempFileFormat(sctf_US);
    SetHelpClassID(7284);
}

QString TYClass_CommandScript::GetUserClassName() const
{
    return DisplayName().isEmpty() ? GetResString(5740) : DisplayName();
}

void TYClass_CommandScripts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CommandScripts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_CommandScript::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_CommandScripts::GetUserClassName() const
{
    return GetResString(5739);
}

void TYClass_SurferScriptContainer::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetScripterPath(DefaultScripterPath);
    if (created.Created(2)) SetScripterExecuteParam(QStringLiteral("-x"));
    SetHelpClassID(7280);
}

QString TYClass_SurferScriptContainer::GetUserClassName() const
{
    return GetResString(3489);
}

void TYClass_InterpolationExport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InterpolationExport::ConfigFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->ConfigSystem()->SurferTemplateFile() : QString();
}

QString TYClass_InterpolationExport::GetUserClassName() const
{
    return GetResString(4951);
}

void TYClass_InterpolationExport::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo20-InterpolationExport");
}

QString TYClass_InterpolationExport::FreeBackupName(const QString& AFileName)
{
    const QFileInfo info(AFileName);
    // completeBaseName drops the last extension only. "InterpolationTemplates.set" therefore gives
    // "InterpolationTemplates.bak", then "InterpolationTemplates.1.bak" and
    // "InterpolationTemplates.2.bak" while the earlier names are taken.
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    QString candidate = stem + QStringLiteral(".bak");
    // An earlier backup is the user's only copy of older scripts: it is
    // never overwritten.
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = stem + QStringLiteral(".%1.bak").arg(n);
    return candidate;
}

bool TYClass_InterpolationExport::Prepare()
{
    const QString file = ConfigFileName();
    // Set before the header is read, so the flag tells that a file was found, not that it was
    // loaded. A folder of that name does not count.
    FScriptsOK = !file.isEmpty() && QFileInfo(file).isFile();
    if (!FScriptsOK) return false;
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    quint16 version = 0;
    try {
        TQuarvoStream stream(QuarvoReadRegularFile(file));
        try {
            // A header that does not fit is wrapped twice, in 1629 here and in 1686 outside. A
            // file that cannot be read at all gets 1686 alone.
            version = stream.CheckStream(idf);
        } catch (...) {
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1629, {file}, EC_IOError);
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {file}, EC_IOError);
    }
    // The low byte alone decides: 0x0003 is loaded, while 0x0902 counts as 2 and goes the way of
    // an old file.
    if ((version & 0xFF) >= 3) {
        LoadQuarvoClassFromFile(file, true);
        return true;
    }
    const QString backup = FreeBackupName(file);
    const int answer = AskMessageDlg(GetResStringFmt(10127, {file, backup}), GetResString(1732),
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation);
    // The rename is tried only after Yes. QFile::rename does not overwrite, so a backup name taken
    // while the question was open ends in the error and the older backup stays.
    if (answer != mrYes || !QFile::rename(file, backup)) throw EQuarvoError::CreateResFmt(1044, {file});
    return true;
}

void TYClass_InterpolationExport::UpdateToFile()
{
    const QString file = ConfigFileName();
    if (file.isEmpty()) return;
    ForceFileDirectory(file);
    SaveQuarvoClassToFile(file);
}
