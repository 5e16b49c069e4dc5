#include "commands/database/Meth_SystemDatabaseConfigRules.h"

#include "core/EQuarvoError.h"
#include "core/TY_Variant.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"

#include "core/TQuarvoStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The characters a configuration's name may not hold: it becomes a file
// name in the configuration folder.
constexpr char16_t kConfigNameForbiddenChars[] = u"\\:/";

QString LineName(const QString& Line)
{
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return (eq < 0 ? Line : Line.left(eq)).trimmed();
}

}  // namespace

TSystemConfigNameCheck CheckSystemConfigName(const QString& Text)
{
    TSystemConfigNameCheck check;
    check.Name = Text.trimmed();
    const auto refuse = [&check](const QString& Character) {
        check.MessageID = 3071;
        check.Character = Character;
        check.FileName.clear();
        return check;
    };
    for (const QChar c : QStringView(kConfigNameForbiddenChars))
        if (check.Name.contains(c)) return refuse(QString(c));
    // A leading "." would be a hidden file, or ".." the folder above.
    if (check.Name.startsWith(QLatin1Char('.'))) return refuse(QStringLiteral("."));
    check.FileName =
        check.Name.isEmpty() ? QString() : TYClass_DatabaseSettings::SystemConfigFileName(check.Name);
    if (check.FileName.isEmpty()) return refuse(QString::fromUtf16(kConfigNameForbiddenChars));
    return check;
}

QString SystemDatabaseConfigFile(const QString& Name)
{
    return CheckSystemConfigName(Name).FileName;
}

namespace {

// The folders of the file that are missing, made readable for their owner
// only (2759 when one cannot be made); those that exist keep theirs.
void ForcePrivateFileDirectory(const QString& FileName)
{
    QStringList missing;
    for (QDir dir = QFileInfo(FileName).absoluteDir(); !dir.exists();
         dir = QFileInfo(dir.path()).absoluteDir()) {
        missing.prepend(dir.path());
        if (dir.isRoot()) break;
    }
    for (const QString& folder : std::as_const(missing))
        if (!QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
            !QFileInfo(folder).isDir())
            throw EQuarvoError::CreateResFmt(2759, {TY_Variant(FileName)});
}

}  // namespace

void SaveSystemDatabaseConfig(TYClass_DatabaseSettings& Settings, const QString& FileName)
{
    ForcePrivateFileDirectory(FileName);
    TQuarvoStream stream;
    Settings.SaveQuarvoClassToStream(stream);
    // Through a save file: the old file stays until the new one is
    // complete. Readable and writable by its owner only, as the key file
    // is, from before its first byte: a connection names servers, users and
    // options.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(stream.Bytes()) != stream.Size() || !file.commit()) {
        EQuarvoError error = EQuarvoError::CreateResFmt(1709, {TY_Variant(FileName)});
        error.AddError(file.errorString());
        error.SetErrorCategorie(EC_IOError);
        throw error;
    }
}

void CreateSystemDatabaseConfig(const QString& FileName)
{
    QuarvoPtr<TYClass_DatabaseSettings> settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    SaveSystemDatabaseConfig(*settings, FileName);
}

QList<TImportConnection> ImportableConnections(const QString& IniFileName, const QStringList& Existing)
{
    QList<TImportConnection> items;
    if (IniFileName.isEmpty() || !QFileInfo(IniFileName).isFile()) return items;
    const TExtIniFile ini(IniFileName);
    QStringList names;
    ini.ReadSectionValuesReduced(QStringLiteral("SystemDataBases"), names);
    for (const QString& value : names) {
        const QString name = value.trimmed();
        if (name.isEmpty()) continue;
        TImportConnection item;
        item.Name = name;
        item.Exists = Existing.contains(name, Qt::CaseInsensitive);
        if (const TSystemConfigNameCheck check = CheckSystemConfigName(name); !check.Passed())
            item.Refused = check.Character;
        items.append(item);
    }
    return items;
}

void ImportSystemDatabaseConfig(const TQuarvoCustomIniFile& Ini, const QString& Name)
{
    const TSystemConfigNameCheck check = CheckSystemConfigName(Name);
    if (!check.Passed()) throw EQuarvoError::CreateResFmt(check.MessageID, {TY_Variant(check.Character)});
    QuarvoPtr<TYClass_DatabaseSettings> settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    settings->ReadFromConfigFile(Ini, check.Name);
    // A further line holding a password would be kept in clear; the
    // connection reads its password from the connection string or the
    // stored password only, so the line is of no use there.
    QStringList kept;
    for (const QString& line : settings->CompatibilityString().split(QStringLiteral("\r\n")))
        if (!line.trimmed().isEmpty() && !TYDO_ConnectionString::IsSecretName(LineName(line))) kept << line;
    settings->SetCompatibilityString(kept.join(QStringLiteral("\r\n")));
    SaveSystemDatabaseConfig(*settings, check.FileName);
}

void DeleteSystemDatabaseConfigFile(const QString& Name)
{
    const QString file = SystemDatabaseConfigFile(Name);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    if (!QFile::remove(file)) throw EQuarvoError::CreateResFmt(2030, {TY_Variant(file)});
}

bool RefreshSystemDatabases(TYOM_Elementar* ConfigsNode, TYOM_Elementar* DatabasesNode)
{
    TYClass_Databases* databases = QuarvoDatabases();
    if (!databases) return false;
    if (TQuarvoMethods* keeper = QuarvoMethods()) {
        TMethodIdent refusing = CWT_Unknown;
        if (!keeper->CanChangeNode(true, refusing)) return false;
    }
    // The databases go: every open one is closed through its node first
    // (its methods asked, its projects closed), so that no node is left
    // with a freed database.
    if (auto* node = dynamic_cast<TYOMDB_Databases*>(DatabasesNode))
        for (TYOMDB_Database* db : node->DatabaseNodes())
            if (db->ConnectionIsOpen()) {
                db->Close();
                if (db->ConnectionIsOpen()) return false;
            }
    struct TNode {
        TYOM_Elementar* Node;
        bool Expanded;
    };
    QList<TNode> nodes;
    for (TYOM_Elementar* node : {ConfigsNode, DatabasesNode})
        if (node) nodes.append({node, node->TreeViewUI_NodeIsExpanded()});
    for (const TNode& n : nodes) {
        n.Node->BeforeRefreshChilds();
        n.Node->TreeViewUI_RemoveChildNodes();
    }
    databases->RefreshConfigDataBases();
    for (const TNode& n : nodes) {
        n.Node->TreeViewUI_SetHasChildren(true);
        if (!n.Expanded) continue;
        // A view keeps an emptied node open; closing it first makes the
        // expansion build the children again.
        n.Node->TreeViewUI_CollapseNode(false);
        n.Node->TreeViewUI_ExpandNode(false);
    }
    return true;
}
