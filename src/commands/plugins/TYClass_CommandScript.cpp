#include "commands/plugins/TYClass_CommandScript.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"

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

bool TYClass_InterpolationExport::InitFromConfig()
{
    const QString file = ConfigFileName();
    if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
    LoadQuarvoClassFromFile(file, true);
    return true;
}

void TYClass_InterpolationExport::SaveToConfig()
{
    const QString file = ConfigFileName();
    if (file.isEmpty()) return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    SaveQuarvoClassToFile(file);
}
