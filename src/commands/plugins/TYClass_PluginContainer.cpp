/*
 * Keeps the configured plug-ins as an object tree, moves it to and from a file, and flattens it
 * into plain records for the method framework. For the framework a temporary container is built
 * and loaded, and each configuration in it is asked for its record. Validity and user restriction
 * are evaluated at that moment, so later edits reach the framework only when the file is saved and
 * read again. Editing works on a lasting container instead, which loads and saves itself.
 */
#include "commands/plugins/TYClass_PluginContainer.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/TYClass_UserRestrictions.h"

#include <QFileInfo>
#include <QSaveFile>

QUARVO_CLASS_IMPL(TYClass_PluginNode)
QUARVO_ITEMS_IMPL(TYClass_PluginNode)
QUARVO_CLASS_IMPL(TYClass_PluginConfiguration)
QUARVO_ITEMS_IMPL(TYClass_PluginConfiguration)
QUARVO_CLASS_IMPL(TYClass_PluginConfigurations)
QUARVO_ITEMS_IMPL(TYClass_PluginConfigurations)
QUARVO_CLASS_IMPL(TYClass_PluginContainer)
QUARVO_ITEMS_IMPL(TYClass_PluginContainer)

namespace {

// The picture an administrator puts beside a plug-in program; a program
// file of this platform carries none.
QString PictureBeside(const QString& FileName)
{
    // PNG wins over SVG when both exist. For "/opt/p/stat.v2.so" the names tried are
    // "/opt/p/stat.v2.png" and "/opt/p/stat.v2.svg", as only the last extension is dropped.
    const QFileInfo info(FileName);
    for (const char* suffix : {".png", ".svg"}) {
        const QString picture =
            info.path() + QLatin1Char('/') + info.completeBaseName() + QString::fromLatin1(suffix);
        if (QFileInfo(picture).isFile()) return picture;
    }
    return QString();
}

}  // namespace

// ---- Display conditions -------------------------------------------------------------------------

void TYClass_PluginNode::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A new node is offered on databases, in both node states. The items without a line here, such
    // as AvailableOnProject, keep what InitItems gives them.
    if (created.Created(1)) SetAllowOpenMethods(true);
    if (created.Created(2)) SetDBNodeState(pns_both);
    if (created.Created(3)) SetAvailableOnDatabase(true);
    if (created.Created(10)) SetProjectNodeState(pns_both);
}

QString TYClass_PluginNode::GetUserClassName() const
{
    return GetResString(3488);
}

// ---- One configuration --------------------------------------------------------------------------

void TYClass_PluginConfiguration::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetPluginType(pt_QuarvoMonitored);
    if (created.Created(2)) SetPluginVersion(QStringLiteral("1.0"));
    if (created.Created(3)) SetRequiredQuarvoVersion(QStringLiteral("9.0"));
    if (created.Created(6)) SetActive(true);
    SetHelpClassID(11295);
}

QString TYClass_PluginConfiguration::GetUserClassName() const
{
    return DisplayName().isEmpty() ? GetResString(1042) : DisplayName();
}

void TYClass_PluginConfiguration::TreeViewUI_CreateChildNodes()
{
    // The description is listed in the tree for these two kinds only, but the child object exists
    // for the others as well, and MethodConfiguration reads it for every kind.
    if (PluginType() == pt_QuarvoMonitored || PluginType() == pt_WPF)
        TreeViewUI_AddChildClass(DescriptionLocalizeStrings());
    TreeViewUI_AddChildClass(PluginNode());
    TreeViewUI_AddChildClass(UserRestrictions());
}

bool TYClass_PluginConfiguration::SettingValid() const
{
    // The checks need the usable path, so they take DLLFile() and not the stored text of item 5,
    // which may begin with the root macro.
    const QString file = DLLFile();
    if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
    switch (PluginType()) {
    case pt_QuarvoMonitored:
    case pt_ExePlugin: return QFileInfo(file).isAbsolute() && !PluginFileWritableByOthers(file);
    // Only existence and the two names are checked for a widget library. Its path rules, such as
    // being absolute, are applied by LoadQuarvoWidgetPlugin when it is loaded.
    case pt_WPF: return !ASMID().isEmpty() && !ProgID().isEmpty();
    case pt_ServerPlugin: return true;
    }
    // Reached when the stored kind is a number outside the enum, which then counts as not valid.
    return false;
}

TQuarvoPluginConfiguration TYClass_PluginConfiguration::MethodConfiguration() const
{
    TQuarvoPluginConfiguration c;
    c.PluginType = PluginType();
    c.DisplayName = DisplayName();
    // The stored form with the root macro goes into the record, while the picture below is looked
    // up with the usable path.
    c.ProgramFileName = GetPVString(5);
    c.Description = DescriptionLocalizeStrings()->GetUIString();
    const QString file = DLLFile();
    c.IconPath = file.isEmpty() ? QString() : PictureBeside(file);
    const TYClass_UserRestrictions* restrictions = UserRestrictions();
    c.UserRestricted = restrictions->RestrictionsEnabled();
    // Without restrictions everyone is allowed and the current user is not looked up at all.
    c.CurrentUserAllowed = !c.UserRestricted || restrictions->GetCurrentUserAllowed();
    c.SettingsValid = SettingValid();
    const TYClass_PluginNode* node = PluginNode();
    // The display conditions are copied one by one. An item added to TYClass_PluginNode stays
    // unknown to the framework until it is copied here too.
    c.PluginNode.AvailableOnDatabase = node->AvailableOnDatabase();
    c.PluginNode.AvailableOnProject = node->AvailableOnProject();
    c.PluginNode.AvailableOnObjectQuery = node->AvailableOnObjectQuery();
    c.PluginNode.AvailableOnMESQuery = node->AvailableOnMESQuery();
    c.PluginNode.AvailableOnObject = node->AvailableOnObject();
    c.PluginNode.AvailableOnMESPoint = node->AvailableOnMESPoint();
    c.PluginNode.DBNodeState = node->DBNodeState();
    c.PluginNode.ProjectNodeState = node->ProjectNodeState();
    c.PluginNode.AllowOpenMethods = node->AllowOpenMethods();
    c.PluginNode.NoOtherMethods = node->NoOtherMethods();
    c.PluginNode.WaitForFinish = node->WaitForFinish();
    c.ImageIndex = -1;
    return c;
}

// ---- The list -----------------------------------------------------------------------------------

void TYClass_PluginConfigurations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(11290);
}

void TYClass_PluginConfigurations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_PluginConfiguration::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_PluginConfigurations::GetUserClassName() const
{
    return GetResString(5859);
}

// ---- The container ------------------------------------------------------------------------------

void TYClass_PluginContainer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PluginContainer::GetUserClassName() const
{
    return GetResString(10365);
}

QString TYClass_PluginContainer::ConfigFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return QString();
    // No separator is added, so ConfigFolder has to end in one.
    return config->ConfigSystem()->ConfigFolder() + QStringLiteral("plugins.cfg");
}

bool TYClass_PluginContainer::InitFromConfig()
{
    return InitFromFile(ConfigFileName());
}

bool TYClass_PluginContainer::InitFromFile(const QString& FileName)
{
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) return false;
    // This file carries no header, hence false, unlike the interpolation templates, whose header
    // is checked before loading.
    LoadQuarvoClassFromFile(FileName, false);
    return true;
}

void TYClass_PluginContainer::SaveToConfig()
{
    SaveToFile(ConfigFileName());
}

void TYClass_PluginContainer::SaveToFile(const QString& FileName)
{
    // The tree is written to memory first, so an error while streaming leaves the file untouched.
    TQuarvoStream stream;
    SaveQuarvoClassToStream(stream);
    QSaveFile file(FileName);
    // A short write counts as a failure: 1000 of 4096 bytes raises 1709. Without commit QSaveFile
    // drops its temporary file and the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(stream.Bytes()) != stream.Bytes().size() ||
        !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}

bool TYClass_PluginContainer::InitFromConfig(const QString& FileName,
                                             std::vector<TQuarvoPluginConfiguration>& Configurations,
                                             QString& Error)
{
    Configurations.clear();
    try {
        auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
        // The result is left aside on purpose of the contract: a missing file gives an empty list
        // and true, and only a file that cannot be read gives false.
        container->InitFromFile(FileName);
        const TYClass_PluginConfigurations* list = container->PluginConfigurations();
        for (int i = 0; i < list->Count(); ++i)
            Configurations.push_back(list->Configuration(i)->MethodConfiguration());
        return true;
    } catch (const EPlatformError& e) {
        // The error may come halfway through the list, so the records made so far are dropped and
        // the caller never sees a partial one. Exceptions of other types pass through.
        Configurations.clear();
        Error = e.Message();
        return false;
    }
}
