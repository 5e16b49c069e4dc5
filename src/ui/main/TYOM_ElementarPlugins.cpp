// The plug-in interface of the object-manager nodes: which plug-ins a node
// offers, the parameter texts a plug-in is started with, and the node's JSON
// description.
#include "ui/main/TYOM_Elementar.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"
#include "ui/main/TY3_PluginReferenz.h"
#include "ui/main/TYClass_PluginNodeInfo.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QFile>
#include <QTextStream>

namespace {

const QString PluginCRLF = QStringLiteral("\r\n");
// The popup image of every plug-in entry.
constexpr qint32 PluginPopupImage = 259;

QString Quoted(const QString& Text)
{
    return QLatin1Char('"') + Text + QLatin1Char('"');
}

// An empty value still takes its place on the command line, as a blank.
QString NonEmpty(const QString& Text)
{
    return Text.isEmpty() ? QStringLiteral(" ") : Text;
}

QString IniLine(const QString& Key, const QString& Value)
{
    return Key + QLatin1Char('=') + Value + PluginCRLF;
}

// The connection text without the login, which has lines of its own; a
// password inside it (an ODBC text's) as "***".
QString ConnectionWithout(const QString& Text, bool WithUser)
{
    TYDO_ConnectionString connection(TYDO_ConnectionString(Text).DisplayText());
    for (QStringView name : {u"Password", u"PWD"})
        connection.Remove(name);
    if (WithUser)
        for (QStringView name : {u"User_Name", u"User ID", u"UID", u"User"})
            connection.Remove(name);
    return connection.Text();
}

// The database's name, for a FireDAC connection with ":" and its
// connection parameter; the settings are read first while it is closed.
QString PluginDatabaseName(TYClass_Database& Database)
{
    QString name = Database.DatabaseName();
    TYClass_DatabaseSettings* settings = Database.Settings();
    if (!settings || settings->DatabaseType() != FDC_DataBase) return name;
    if (!Database.IsOpen() && Database.YDODatabase()) {
        try {
            settings->ReadIniParams(Database.YDODatabase()->YDODatabaseName(), false);
        } catch (const EQuarvoError&) {
            // The stored settings stay as they are.
        }
    }
    return name + QLatin1Char(':') + ConnectionWithout(settings->ConnectionString(), false);
}

TYOMDB_Database* DatabaseNodeAbove(const TYOM_Elementar& Node)
{
    return dynamic_cast<TYOMDB_Database*>(Node.GetDataBaseKnoten());
}

bool StateAllows(TPluginNodeState State, bool Open)
{
    return State == pns_both || (State == pns_open && Open) || (State == pns_closed && !Open);
}

}  // namespace

// ---- Which plug-ins apply ---------------------------------------------------------------------

bool TYOM_Elementar::PluginNodeDescMatches(const TY3_PluginReferenz& Plugin,
                                           const TY3_PluginNodeDesc& NodeDesc) const
{
    Q_UNUSED(Plugin);
    if (PluginNodeID() != NodeDesc.NodeID) return false;
    const TYOMDB_Database* database = DatabaseNodeAbove(*this);
    if (!database || !database->PluginDB(NodeDesc)) return false;
    const QString prjID = NodeDesc.GetPRJID();
    if (prjID.isEmpty()) return true;
    const TYOM_Elementar* project = GetProjektKnoten();
    return project && project->PRJ_ID().compare(prjID, Qt::CaseInsensitive) == 0;
}

bool TYOM_Elementar::IsPossiblePluginNode(const TQuarvoPluginNode& APluginNode) const
{
    switch (PluginNodeID()) {
    case 2:
        return APluginNode.AvailableOnDatabase && StateAllows(APluginNode.DBNodeState, PluginNodeIsOpen());
    case 3:
        return APluginNode.AvailableOnProject &&
               StateAllows(APluginNode.ProjectNodeState, PluginNodeIsOpen());
    case 4: return APluginNode.AvailableOnObjectQuery;
    case 5: return APluginNode.AvailableOnMESQuery;
    case 6: return APluginNode.AvailableOnObject;
    case 7: return APluginNode.AvailableOnMESPoint;
    default: return false;
    }
}

bool TYOMDB_Database::PluginDB(const TY3_PluginNodeDesc& NodeDesc) const
{
    const QString param = NodeDesc.GetDBParam();
    if (param.isEmpty() || param == QLatin1String("0") || param == QLatin1String("1")) return true;
    if (param == QLatin1String("2")) return FDatabase && FDatabase->FOneTableSetDB;
    return FDatabase && FDatabase->DatabaseName().compare(param, Qt::CaseInsensitive) == 0;
}

bool TYOMDB_Database::PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc)
{
    Q_UNUSED(Plugin);
    if (NodeDesc.NodeID != 2 || !PluginDB(NodeDesc)) return false;
    if (NodeDesc.GetMustBeOpen() && !ConnectionIsOpen()) return false;
    return !(NodeDesc.GetMustBeClose() && ConnectionIsOpen());
}

bool TYOMDB_Project::PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc)
{
    Q_UNUSED(Plugin);
    if (NodeDesc.NodeID != 3) return false;
    const TYOMDB_Database* database = DatabaseNodeAbove(*this);
    if (!database || !database->PluginDB(NodeDesc)) return false;
    if (NodeDesc.GetMustBeOpen() && !IsOpen()) return false;
    if (NodeDesc.GetMustBeClose() && IsOpen()) return false;
    const QString prjID = NodeDesc.GetPRJID();
    return prjID.isEmpty() || prjID.compare(PrjID(), Qt::CaseInsensitive) == 0;
}

// ---- Method entries ----------------------------------------------------------------------------

void TYOM_Elementar::GetPluginMethodList()
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    if (!MethodList() || !keeper) return;
    const TY3_MethodReferenzes& refs = keeper->MethodReferenzes;
    for (int i = 0; i < refs.Count(); ++i) {
        const TY3_PluginReferenz* plugin = refs.At(i)->FMethodPlugin.get();
        if (!plugin) continue;
        for (const auto& desc : plugin->DBNodes) {
            if (!PluginEnable(*plugin, *desc)) continue;
            auto method = std::make_unique<TY3_Method>();
            method->MethodIdent = CWT_ExecutePIFunc;
            method->MethodName = plugin->VisibleName;
            method->MethodYOMVisible = !plugin->YOMHide;
            method->GlobalMethodIndex = i;
            method->PopupImage = PluginPopupImage;
            method->MethodCallType = plugin->ImageIndex == -1 ? MCT_Popup : MCT_Icon;
            method->MethodImage = plugin->ImageIndex == -1 ? 0 : plugin->ImageIndex;
            const qint32 at = desc->GetInsertIndex();
            auto& methods = FMethodList->Methods;
            if (at >= 1 && at <= qint32(methods.size()))
                methods.insert(methods.begin() + (at - 1), std::move(method));
            else
                methods.push_back(std::move(method));
        }
    }
    for (int i = 0; i < refs.Count(); ++i) {
        const TQuarvoPluginConfiguration* config = refs.At(i)->FPluginConfig.get();
        if (!config || !IsPossiblePluginNode(config->PluginNode)) continue;
        TMethodIdent ident = CWT_Unknown;
        switch (config->PluginType) {
        case pt_QuarvoMonitored: ident = CWT_ExecuteNETPlugin; break;
        case pt_WPF: ident = CWT_ExecuteWPFPlugin; break;
        case pt_ExePlugin: ident = CWT_ExecuteExePlugin; break;
        case pt_ServerPlugin: continue;
        }
        auto method = std::make_unique<TY3_Method>();
        method->MethodIdent = ident;
        method->MethodCallType = MCT_Icon;
        method->MethodName = config->DisplayName;
        method->GlobalMethodIndex = i;
        method->PopupImage = PluginPopupImage;
        method->MethodImage = config->ImageIndex;
        FMethodList->Add(std::move(method));
    }
}

TY3_Method* TYOM_Elementar::COM_CheckCalledPluginReferenz(const QString& PluginName)
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    if (FMethodList && keeper) {
        for (const auto& method : FMethodList->Methods) {
            const int i = method->GlobalMethodIndex;
            if (i < 0 || i >= keeper->MethodReferenzes.Count()) continue;
            const TY3_PluginReferenz* plugin = keeper->MethodReferenzes.At(i)->FMethodPlugin.get();
            if (plugin && plugin->SectionName.compare(PluginName, Qt::CaseInsensitive) == 0)
                return method.get();
        }
    }
    COMErrorCode = 14;
    throw EQuarvoError::CreateResFmt(5874, {PluginName});
}

// ---- Command line ------------------------------------------------------------------------------

void TYOM_Elementar::AddPluginBaseParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) const
{
    const QString id = QString::number(PluginNodeID());
    Line.Text += QStringLiteral(" %1 %2 %3 ").arg(Left).arg(Top).arg(id);
    Line.Arguments << QString::number(Left) << QString::number(Top) << id;
}

void TYOM_Elementar::AddPluginDBParams(TQuarvoPluginCommandLine& Line) const
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    const TYClass_DatabaseSettings* settings = db->Settings();
    const QString name = PluginDatabaseName(*db);
    const QString user = settings ? settings->GetUserName() : QString();
    const QString password = settings ? settings->GetPassword() : QString();
    Line.Text += Quoted(name) + QLatin1Char(' ') + Quoted(NonEmpty(user)) + QLatin1Char(' ') +
                 Quoted(NonEmpty(password));
    Line.Arguments << name << NonEmpty(user) << QStringLiteral(" ");
    Line.Password = password;
}

void TYOM_Elementar::AddPluginProjectParams(TQuarvoPluginCommandLine& Line) const
{
    const TYOM_Elementar* project = GetProjektKnoten();
    const QString id = project ? project->PRJ_ID() : QStringLiteral("DB");
    Line.Text += QLatin1Char(' ') + Quoted(id);
    Line.Arguments << id;
}

void TYOM_Elementar::AddPluginTempFile(const QStringList& Lines, TQuarvoPluginCommandLine& Line)
{
    const QString fileName = CreateTempFileName();
    AddToTempFileList(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw EQuarvoError::CreateResFmt(1709, {fileName});
    QTextStream out(&file);
    for (const QString& line : Lines)
        out << line << '\n';
    out.flush();
    if (file.error() != QFileDevice::NoError) throw EQuarvoError::CreateResFmt(1709, {fileName});
    Line.Text += QLatin1Char(' ') + Quoted(fileName);
    Line.Arguments << fileName;
}

void TYOM_Elementar::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
}

QString TYOM_Elementar::GetPluginExecuteParams(qint32 Left, qint32 Top)
{
    TQuarvoPluginCommandLine line;
    BuildPluginExecuteParams(Left, Top, line);
    return line.Text;
}

QString TYOM_Elementar::GetPluginDBParams() const
{
    TQuarvoPluginCommandLine line;
    AddPluginDBParams(line);
    return line.Text;
}

QString TYOM_Elementar::GetPluginProjectParams() const
{
    TQuarvoPluginCommandLine line;
    AddPluginProjectParams(line);
    return line.Text;
}

void TYOMDB_Database::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    AddPluginDBParams(Line);
}

void TYOMDB_Project::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    AddPluginDBParams(Line);
    Line.Text += QLatin1Char(' ') + Quoted(PrjID());
    Line.Arguments << PrjID();
}

void TYOMDB_Object::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    AddPluginDBParams(Line);
    Line.Text += QStringLiteral(" \"%1\" %2").arg(PrivPRJID).arg(PrivLOCID);
    Line.Arguments << PrivPRJID << QString::number(PrivLOCID);
}

QString TYOMDB_Object::GetPluginObjects()
{
    return PrivPRJID + QLatin1Char(',') + QString::number(PrivLOCID) + PluginCRLF;
}

void TYOMDB_ObjectQuery::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    TYClass_YQQuery* query = RunForPlugin();
    AddPluginDBParams(Line);
    AddPluginProjectParams(Line);
    QStringList objects;
    query->GetObjectList(yqqrt_loc, objects);
    AddPluginTempFile(objects, Line);
}

QString TYOMDB_ObjectQuery::GetPluginObjects()
{
    // The loaded query's list as it stands: it is not run here.
    TYClass_YQQuery* query = GetObjectQuery();
    if (!query) return QString();
    QStringList objects;
    query->GetObjectList(yqqrt_loc, objects);
    QString text;
    for (const QString& line : objects)
        text += line + PluginCRLF;
    return text;
}

// ---- "[Params]" text ---------------------------------------------------------------------------

QString TYOM_Elementar::GetPluginServerDBParams() const
{
    TYClass_Database* db = GetDatabase();
    if (!db) return QString();
    const TYClass_DatabaseSettings* settings = db->Settings();
    return IniLine(QStringLiteral("Database"), PluginDatabaseName(*db)) +
           IniLine(QStringLiteral("Username"), settings ? settings->GetUserName() : QString()) +
           IniLine(QStringLiteral("Password"), settings ? settings->GetPassword() : QString()) +
           IniLine(QStringLiteral("Owner"), settings ? settings->Schema() : QString());
}

QString TYOM_Elementar::GetPluginServerProjectParams()
{
    QString id = QStringLiteral("DB");
    if (const TYOM_Elementar* project = GetProjektKnoten()) id = project->PRJ_ID();
    QString text = IniLine(QStringLiteral("PRJID"), id);
    if (TYClass_YQQuery* query = GetObjectQuery())
        text += IniLine(QStringLiteral("QueryName"), query->QueryName());
    return text + PluginCRLF;
}

QString TYOM_Elementar::GetPluginObjectsSection()
{
    const QString objects = GetPluginObjects();
    if (objects.isEmpty()) return QString();
    return EncloseInBrackets(QStringLiteral("Objects"), false) + PluginCRLF + objects + PluginCRLF;
}

QString TYOM_Elementar::GetPluginDBPrjObjects()
{
    return GetPluginServerDBParams() + GetPluginServerProjectParams() + GetPluginObjectsSection();
}

QString TYOM_Elementar::GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                              const QString& PluginModul)
{
    QString text = EncloseInBrackets(QStringLiteral("Params"), false) + PluginCRLF;
    text += IniLine(QStringLiteral("Left"), QString::number(Left));
    text += IniLine(QStringLiteral("Top"), QString::number(Top));
    text += IniLine(QStringLiteral("PluginName"), PluginName);
    text += IniLine(QStringLiteral("Module"), PluginModul);
    text += IniLine(QStringLiteral("DBNode"), QString::number(PluginNodeID()));
    if (const TYClass_SolutionDesign* solution = QuarvoSolutionDesign()) {
        text += IniLine(QStringLiteral("SolutionName"), solution->SolutionName());
        text += IniLine(QStringLiteral("SolutionVersion"), solution->SolutionVersion());
    }
    text += GetPluginDBPrjObjects();
    TYClass_YQQuery* query = GetObjectQuery();
    TYClass_Database* db = GetDatabase();
    if (query && db && query->LastSQuerySysTemplate()) {
        const TYClass_DatabaseSettings* settings = db->Settings();
        text += query->LastSQueryPluginParams(settings ? settings->Schema() : QString()) + PluginCRLF;
    }
    return text;
}

// ---- JSON description --------------------------------------------------------------------------

QString TYOM_Elementar::CollectPluginNodeInfo()
{
    auto info = TY_Quarvo::CreateRoot<TYClass_PluginNodeInfo>();
    const QPoint position = TreeViewUI_ScreenPosition();
    info->SetScreenX(position.x());
    info->SetScreenY(position.y());
    info->SetNodeType(ClassName());
    info->SetINVID(INV_ID());
    if (TYClass_Database* db = GetDatabase()) {
        TYClass_PluginNodeInfo_DB* dbInfo = info->GetPluginNodeInfo_DB();
        dbInfo->SetName(db->DatabaseName());
        if (const TYClass_DatabaseSettings* settings = db->Settings()) {
            dbInfo->SetConnection(ConnectionWithout(settings->ConnectionString(), true));
            dbInfo->SetSchema(settings->Schema());
        }
    }
    if (const TYOM_Elementar* project = GetProjektKnoten())
        if (const TYClass_ProjectParams* params = project->GetProjectParams()) {
            info->GetPluginNodeInfo_Project()->SetProjectID(params->PrjID());
            info->GetPluginNodeInfo_Project()->SetName(params->PrjName());
        }
    if (TYClass_YQQuery* query = GetObjectQuery())
        info->GetPluginNodeInfo_Query()->SetName(query->QueryName());
    return info->SaveToJSONExportString();
}
