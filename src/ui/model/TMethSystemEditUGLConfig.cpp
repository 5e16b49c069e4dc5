/*
 * Runs the command that edits one loaded UGL configuration and stores it. PrepareNode decides
 * whether the command is offered; ExecuteModalOK then picks the configuration, works out its
 * target file, lets the user edit it and writes it after confirmation. Each step that yields
 * nothing ends the command without writing. The two free functions at the end enter the form under
 * its ident and withdraw it.
 */
#include "ui/model/TMethSystemEditUGLConfig.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFileInfo>

bool TMethSystemEditUGLConfig::PrepareNode()
{
    // The configurations are system files: only the system's editors write them.
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    // dynamic_cast yields null for a null node as well as for one of another class, so both are
    // turned down here.
    return dynamic_cast<TYOMSY_System*>(YOMClass()) != nullptr && QuarvoSystemEditMode() && configs &&
           configs->Count() > 0;
}

TYClass_UGL_Conf* TMethSystemEditUGLConfig::ChooseConfiguration() const
{
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    if (!configs || configs->Count() == 0) return nullptr;
    // A single configuration is taken without asking.
    if (configs->Count() == 1) return configs->File(0)->UGL_Conf();
    QStringList names;
    for (int i = 0; i < configs->Count(); ++i)
        names << configs->File(i)->UGL_Descriptor;
    const int chosen = ChooseFromList(GetResString(1128), QStringLiteral("Edit configuration"), names);
    // An index outside the list, such as a negative one, counts as no choice.
    return chosen >= 0 && chosen < configs->Count() ? configs->File(chosen)->UGL_Conf() : nullptr;
}

QString TMethSystemEditUGLConfig::ConfigurationFileName(const QString& Folder, const QString& Descriptor)
{
    // "GEOLAY" passes; "../X" and "A/B" fail on the slash, ".X" on its leading dot.
    if (Folder.isEmpty() || Descriptor.isEmpty() || Descriptor.contains(u'/') || Descriptor.contains(u'\\') ||
        Descriptor.startsWith(u'.'))
        return QString();
    const QDir folder(Folder);
    const QString file = folder.filePath(Descriptor + QStringLiteral(".UGL"));
    // Second guard, on the finished path: for "/lib/" and "GEOLAY" both sides are "/lib", so
    // "/lib/GEOLAY.UGL" is returned.
    return QFileInfo(file).absoluteDir().absolutePath() == folder.absolutePath() ? file : QString();
}

void TMethSystemEditUGLConfig::ExecuteModalOK(bool& TreeFocus)
{
    // Set before the early returns, so that it holds on cancel too.
    TreeFocus = true;
    TYClass_UGL_Conf* conf = ChooseConfiguration();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!conf || !config) return;
    // The target is settled before the dialog opens, so an unusable descriptor ends the command
    // before anything is edited.
    const QString file = ConfigurationFileName(config->ConfigSystem()->SyslibFolder(), conf->ConfDescriptor);
    if (file.isEmpty()) return;
    const QString caption =
        QStringLiteral("Edit configuration") + QStringLiteral(" - ") + conf->ConfDescriptor;
    // Without OK the dialog puts the configuration back as it was.
    const bool confirmed =
        EditConfig ? EditConfig(conf, caption)
                   : ShowPropertiesDlg(conf, caption, nullptr, mapToGlobal(QPoint(0, 0)), ewpt_TopLeft,
                                       TPropertyEditOptions(0), 900, 650, 400, nullptr);
    if (!confirmed) return;
    conf->DoCommit();
    conf->SaveQuarvoClassToFile(file);
}

void RegisterUGLConfigMethod()
{
    RegisterQuarvoMethodForm(CWT_EditUGLConfig, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethSystemEditUGLConfig>();
    });
}

void UnregisterUGLConfigMethod()
{
    // An empty factory under the same ident withdraws the form.
    RegisterQuarvoMethodForm(CWT_EditUGLConfig, nullptr);
}
