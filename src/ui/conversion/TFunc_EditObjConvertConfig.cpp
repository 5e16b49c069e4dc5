/*
 * Edits one conversion file per object type. ConversionFileName derives the path from the node's
 * descriptor, and ExecuteModalOK loads that file if it exists, lets the user edit the object in
 * memory and saves it on confirmation. An empty path means there is nothing to edit and ends the
 * command quietly. The two functions at the end register and withdraw the command's window
 * factory.
 */
#include "ui/conversion/TFunc_EditObjConvertConfig.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "ui/conversion/FRM_ObjectConversion.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFileInfo>

bool TFunc_EditObjConvertConfig::PrepareNode()
{
    // The file is part of the system configuration: only its editors may write it.
    return dynamic_cast<TYOMSY_ObjectType*>(YOMClass()) != nullptr && QuarvoSystemEditMode();
}

QString TFunc_EditObjConvertConfig::ConversionFileName() const
{
    const auto* node = dynamic_cast<const TYOMSY_ObjectType*>(YOMClass());
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!node || !config || node->ObjectTypeDesc.isEmpty()) return QString();
    // The descriptor names a file of the configuration folder, never another folder.
    const QString& descriptor = node->ObjectTypeDesc;
    // A descriptor such as "a/b", "a\b" or ".x" yields an empty name, which ExecuteModalOK treats
    // as nothing to edit.
    if (descriptor.contains(QLatin1Char('/')) || descriptor.contains(QLatin1Char('\\')) ||
        descriptor.startsWith(QLatin1Char('.')))
        return QString();
    QString folder = config->ConfigSystem()->ConfigFolder();
    // Adds the separator only if it is absent: folder "cfg" or "cfg/" with descriptor "Loc" gives
    // "cfg/Loc.CNV" either way.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + node->ObjectTypeDesc + QStringLiteral(".CNV");
}

void TFunc_EditObjConvertConfig::ExecuteModalOK(bool& TreeFocus)
{
    // Set before the first return, so the caller gets true even when nothing is edited or the
    // dialog is cancelled.
    TreeFocus = true;
    const QString file = ConversionFileName();
    if (file.isEmpty()) return;
    QuarvoPtr<TYClass_ObjectConvertConfig> config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    // A missing file is no error: editing starts from a newly created configuration, and the file
    // comes into being on the first confirmed save.
    if (QFileInfo::exists(file)) {
        try {
            config->LoadQuarvoClassFromFile(file, true);
        } catch (...) {
            ReRaiseQuarvoErrorRes(std::current_exception(), 1, 6100);
        }
    }
    // Assigned after loading, so it replaces whatever type the file held and is what gets saved.
    config->ConversionType = cotOther;
    const QString caption = GetResString(6110);
    const bool confirmed =
        EditConfig ? EditConfig(config.get(), caption)
                   : ShowPropertiesDlg(config.get(), caption, nullptr, mapToGlobal(QPoint(0, 0)),
                                       ewpt_TopLeft, TPropertyEditOptions(0), 800, 600, 400, nullptr);
    // The edits were made on the local object only, so returning here discards them and leaves the
    // file untouched.
    if (!confirmed) return;
    // Creates the folder, with any missing parents, before the first save; an existing folder is
    // no problem for mkpath.
    QDir().mkpath(QFileInfo(file).absolutePath());
    config->SaveQuarvoClassToFile(file);
}

void RegisterQuarvoConversionEditors()
{
    RegisterQuarvoObjectTransferClass();
    AddQuarvoFrameList(ConversionFrameClasses());
    RegisterQuarvoMethodForm(CWT_ObjConvertConfig, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditObjConvertConfig>();
    });
}

void UnregisterQuarvoConversionEditors()
{
    // Replaces the factory with null for this ident only; the frame list and the transfer class
    // registered above are not touched.
    RegisterQuarvoMethodForm(CWT_ObjConvertConfig, nullptr);
}
