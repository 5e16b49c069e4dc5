/*
 * Answers the system-data requests of plug-ins as JSON text. A request's lines go to
 * PLUGIN_ProduceSystemDataResult, which reads the kind, finds it in the table filled by the
 * constructor and calls the bound handler; the handler picks its further items with RequestValue
 * and writes the answer. Data comes from the program's global definitions, dictionaries, databases
 * and configurations, or from the node set with SetYOMClass, which has to be set before the kinds
 * that use it are asked for. Several handlers leave the answer untouched when their source is
 * absent, while others report the failure in an action result.
 */
#include "commands/plugins/THTTP_SystemHelper.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoJSONValue.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "data/database/YDO_ConnectionString.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QRegularExpression>

QUARVO_CLASS_IMPL(TYClass_SystemDataActionResult)
QUARVO_ITEMS_IMPL(TYClass_SystemDataActionResult)

QUARVO_EXPORT_PROPERTIES(
    TYClass_SystemDataActionResult,
    QuarvoExportValue<&TYClass_SystemDataActionResult::Success>("Success", TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_SystemDataActionResult::ResultMessage>("ResultMessage",
                                                                      TQuarvoExportKind::String));

void TYClass_SystemDataActionResult::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Replaces whatever the list held. The names are the ones declared with QUARVO_EXPORT_PROPERTIES
// above, so a new exported property has to be added in both places.
void TYClass_SystemDataActionResult::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Success"), QStringLiteral("ResultMessage")};
}

QString SystemDataActionResultJSON(bool Success, const QString& Message)
{
    // The record lives only for this call; the caller gets nothing but its JSON text.
    auto result = TY_Quarvo::CreateRoot<TYClass_SystemDataActionResult>();
    result->SetSuccess(Success);
    result->SetResultMessage(Message);
    return result->SaveToJSONExportString();
}

QString ConnectionWithoutLogin(const QString& Text)
{
    // The text is taken apart into its items rather than searched for words.
    // "Database=north;User_Name=geo;Password=x" becomes "Database=north". Items under names not in
    // this list stay in the text, so a further login name has to be added here.
    TYDO_ConnectionString connection(Text);
    for (QStringView name : {u"Password", u"PWD", u"User_Name", u"User ID", u"UID", u"User"})
        connection.Remove(name);
    return connection.Text();
}

namespace {

QString ObjectJSON(TY_Quarvo& Object)
{
    return Object.SaveToJSONExportString();
}

}  // namespace

// A kind with an empty platform list is offered nowhere.
bool THTTP_SystemHelper::TRequestKind::OfferedOn(TExecPlatform Platform) const
{
    return std::find(Platforms.begin(), Platforms.end(), Platform) != Platforms.end();
}

THTTP_SystemHelper::THTTP_SystemHelper()
{
    // Wraps a member function as a table handler. Only the member pointer is captured and the
    // helper comes in as Self at the call, so the entries hold no pointer to the object that built
    // them and a copied helper works on its own node.
    const auto bind = [](void (THTTP_SystemHelper::*Method)(const QStringList&, QString&)) -> THandler {
        return [Method](THTTP_SystemHelper& Self, const QStringList& Request, QString& Answer) {
            (Self.*Method)(Request, Answer);
        };
    };
    // The web side answers "ServerConfig" itself; plug-ins never get it.
    FRequests.push_back({QStringLiteral("ServerConfig"), {ep_WEB}, {}});
    FRequests.push_back(
        {QStringLiteral("ObjectTypeList"), {ep_WEB, ep_Plugin}, bind(&THTTP_SystemHelper::ObjectTypeList)});
    FRequests.push_back({QStringLiteral("ObjectTypeTables"),
                         {ep_WEB, ep_Plugin},
                         bind(&THTTP_SystemHelper::ObjectTypeTables)});
    FRequests.push_back(
        {QStringLiteral("Dictionary"), {ep_WEB, ep_Plugin}, bind(&THTTP_SystemHelper::Dictionary)});
    FRequests.push_back(
        {QStringLiteral("Databases"), {ep_WEB, ep_Plugin}, bind(&THTTP_SystemHelper::Databases)});
    // This kind changes a database instead of only reading data, and it is offered to plug-ins
    // alone. It works on the database of the node set with SetYOMClass.
    FRequests.push_back({QStringLiteral("DatabaseActionAddObjectType"),
                         {ep_Plugin},
                         bind(&THTTP_SystemHelper::DatabaseActionAddObjectType)});
    FRequests.push_back(
        {QStringLiteral("StartupInformation"), {ep_Plugin}, bind(&THTTP_SystemHelper::StartupInformation)});
    FRequests.push_back({QStringLiteral("UGLConfStandards"),
                         {ep_WEB, ep_Plugin},
                         bind(&THTTP_SystemHelper::UGLConfStandards)});
}

// "A=1&B=2\r\nC=3" gives "A=1", "B=2" and "C=3". Empty items are dropped. Because "&" always
// separates, a value cannot contain one, and nothing is percent-decoded: "%41" stays as it is.
QStringList THTTP_SystemHelper::RequestLines(const QString& Text)
{
    QString text = Text;
    text.replace(QLatin1Char('&'), QLatin1Char('\n'));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The first matching line wins when a name occurs twice. Found tells a missing item from one with
// an empty value: "StandardID=" sets it to true and returns an empty text.
QString THTTP_SystemHelper::RequestValue(const QStringList& Request, const QString& Name, bool* Found)
{
    if (Found) *Found = false;
    for (const QString& line : Request) {
        // Only the first "=" separates, so "Name=a=b" has the value "a=b". Lines without "=" are
        // passed over, and spaces around the name are not trimmed.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).compare(Name, Qt::CaseInsensitive) != 0) continue;
        if (Found) *Found = true;
        QString value = line.mid(eq + 1);
        // Lines from RequestLines hold no "&" any more; this cut serves callers that pass lines
        // they made themselves.
        const qsizetype amp = value.indexOf(QLatin1Char('&'));
        return amp < 0 ? value : value.left(amp);
    }
    return QString();
}

bool THTTP_SystemHelper::SafeDictionaryDescriptor(const QString& Descriptor)
{
    // Compiled once and shared by later calls. "GEO_1" matches; "../GEO" fails at the dot and the
    // slash, and an empty descriptor fails because at least one character is required.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_$%]+$"));
    return allowed.match(Descriptor).hasMatch();
}

void THTTP_SystemHelper::PLUGIN_ProduceSystemDataResult(const QStringList& Request, QString& Answer)
{
    const QString kind = RequestValue(Request, QStringLiteral("RequestData"));
    if (kind.isEmpty()) return;
    for (const TRequestKind& entry : FRequests) {
        // The platform test also protects the call below: "ServerConfig" has an empty handler, and
        // calling an empty std::function throws. A kind refused here ends like an unknown one,
        // with the answer untouched.
        if (entry.Name.compare(kind, Qt::CaseInsensitive) != 0 || !entry.OfferedOn(ep_Plugin)) continue;
        entry.Handler(*this, Request, Answer);
        return;
    }
}

void THTTP_SystemHelper::ObjectTypeList(const QStringList& Request, QString& Answer)
{
    Q_UNUSED(Request);
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // Without definitions the answer stays empty, which differs from the empty list that existing
    // definitions without object types would give.
    if (!definitions) return;
    Answer = ObjectJSON(*definitions->ObjectTypes());
}

void THTTP_SystemHelper::ObjectTypeTables(const QStringList& Request, QString& Answer)
{
    const QString objectType = RequestValue(Request, QStringLiteral("ObjectType"));
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // A missing or empty object type leaves the answer empty. A type that has no core tables
    // passes this point and is answered with an empty list.
    if (objectType.isEmpty() || !definitions) return;
    auto tables = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    definitions->FindObjectTypeCoreStructures(objectType, *tables);
    Answer = ObjectJSON(*tables);
}

void THTTP_SystemHelper::Dictionary(const QStringList& Request, QString& Answer)
{
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!registration) return;
    const QString descriptor = RequestValue(Request, QStringLiteral("Dictionary"));
    // Without a descriptor the request asks for the registration itself, not for one dictionary.
    if (descriptor.isEmpty()) {
        Answer = ObjectJSON(*registration);
        return;
    }
    const QString unable = QStringLiteral("unable to load dictionary");
    // The descriptor becomes part of a file name: one that could leave the
    // system library folder is never looked up.
    if (!SafeDictionaryDescriptor(descriptor)) {
        Answer = SystemDataActionResultJSON(false, unable);
        return;
    }
    // A dictionary already in memory is exported and stays loaded, since other code may be using
    // it. Only one that this request loads itself is unloaded again.
    if (TYClass_Dictionary* loaded = registration->LoadedDictionary(descriptor)) {
        Answer = ObjectJSON(*loaded);
        return;
    }
    if (TYClass_Dictionary* dictionary = registration->LoadStreamDictionary(descriptor)) {
        // The export has to come before the unloading, because the pointer belongs to the
        // registration and must not be used after it.
        Answer = ObjectJSON(*dictionary);
        registration->UnLoadDictionary(descriptor);
        return;
    }
    Answer = SystemDataActionResultJSON(false, unable);
}

void THTTP_SystemHelper::Databases(const QStringList& Request, QString& Answer)
{
    Q_UNUSED(Request);
    TYClass_Databases* databases = QuarvoDatabases();
    TQuarvoJSONValue list(TQuarvoJSONValue::jvArray);
    // Without a database list the loop does not run, and the answer is still a valid object with
    // an empty list.
    for (int i = 0; databases && i < databases->Count(); ++i) {
        const TYClass_Database* database = databases->DatabaseAt(i);
        TYClass_DatabaseSettings* settings = database ? database->Settings() : nullptr;
        // A database without settings is left out, so a position in the answer need not equal the
        // index in the program's list.
        if (!settings) continue;
        TQuarvoJSONValue item(TQuarvoJSONValue::jvObject);
        item.AddMember(QStringLiteral("DisplayName"), TQuarvoJSONValue::String(database->DatabaseName()));
        item.AddMember(QStringLiteral("ConnectionString"),
                       TQuarvoJSONValue::String(ConnectionWithoutLogin(settings->ConnectionString())));
        item.AddMember(QStringLiteral("AutoOpen"), TQuarvoJSONValue::Boolean(settings->AutoOpen()));
        item.AddMember(QStringLiteral("HideLocationTypes"),
                       TQuarvoJSONValue::Boolean(settings->HideLocationTypes()));
        item.AddMember(QStringLiteral("HideEmptyLocationTypes"),
                       TQuarvoJSONValue::Boolean(settings->HideEmptyLocationTypes()));
        item.AddMember(QStringLiteral("HideMesPointTypes"),
                       TQuarvoJSONValue::Boolean(settings->HideMesPointTypes()));
        item.AddMember(QStringLiteral("HideEmptyMesPointTypes"),
                       TQuarvoJSONValue::Boolean(settings->HideEmptyMesPointTypes()));
        item.AddMember(QStringLiteral("YOMGroup"), TQuarvoJSONValue::String(settings->YOMGroup()));
        item.AddMember(QStringLiteral("Schema"), TQuarvoJSONValue::String(settings->Schema()));
        // The virtual-project management in its own export form: an object
        // of the properties it exports.
        TQuarvoJSONValue management(TQuarvoJSONValue::jvObject);
        // The export wraps the content in one member named after the class, and only the inner
        // value is wanted: {"Class": {...}} becomes {...}. If there is no management or its text
        // does not parse to a filled object, the empty object from above stays, so the member is
        // present in either case.
        if (TY_Quarvo* vpm = settings->VirtualProjectManagement()) {
            TQuarvoJSONValue parsed;
            if (TQuarvoJSONValue::Parse(vpm->SaveToJSONExportString().toUtf8(), parsed) &&
                parsed.IsObject() && !parsed.Members.empty())
                management = std::move(parsed.Members.front().Value);
        }
        item.AddMember(QStringLiteral("VirtualProjectManagement"), std::move(management));
        list.Append(std::move(item));
    }
    // Built by hand in the shape of the other exports: one outer member with a class-like name,
    // indented by four spaces.
    TQuarvoJSONValue root(TQuarvoJSONValue::jvObject);
    root.AddMember(QStringLiteral("TYClass_DatabaseSettingsList"), std::move(list));
    Answer = root.Serialize(4);
}

void THTTP_SystemHelper::DatabaseActionAddObjectType(const QStringList& Request, QString& Answer)
{
    TYOM_Elementar* node = YOMClass();
    TYClass_Database* database = node ? node->GetDatabase() : nullptr;
    if (!database) {
        Answer = SystemDataActionResultJSON(false, GetResString(7659));
        return;
    }
    // A closed database is reported and left closed; the request does not open it.
    if (!database->IsOpen()) {
        Answer = SystemDataActionResultJSON(false, GetResString(10490));
        return;
    }
    // Only EPlatformError is turned into a failure answer; other exceptions pass on to the caller.
    // The success answer is written last, so it appears only when both steps returned.
    try {
        database->STRUCTURE_PrepareDatabase();
        OBJECT_PrepareLinkedObjectTypes(*database, RequestValue(Request, QStringLiteral("ObjectTypeDesc")),
                                        nullptr, 0, 0, 2, QString());
        Answer = SystemDataActionResultJSON(true, GetResString(10403));
    } catch (const EPlatformError& e) {
        Answer = SystemDataActionResultJSON(false, e.Message());
    }
}

void THTTP_SystemHelper::StartupInformation(const QStringList& Request, QString& Answer)
{
    Q_UNUSED(Request);
    // Without a node the answer stays empty; no failure record is written.
    if (TYOM_Elementar* node = YOMClass()) Answer = node->CollectPluginNodeInfo();
}

void THTTP_SystemHelper::UGLConfStandards(const QStringList& Request, QString& Answer)
{
    const QString groundDesc = RequestValue(Request, QStringLiteral("GroundDesc"));
    // Made up front because one text serves every way of finding no configuration: no description
    // given, no definitions, an unknown structure, an object ground description, or no
    // configuration under that name.
    const QString notFound = GetResStringFmt(9365, {TY_Variant(groundDesc)});
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    const TYClass_TableStructure* structure = groundDesc.isEmpty() || !definitions
                                                  ? nullptr
                                                  : definitions->FindDefinitionsCoreStructure(groundDesc);
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    TYClass_UGL_Conf* conf = nullptr;
    if (structure && !structure->Description()->IsObjectGroundDescription() && configs)
        conf = configs->FindUGL(groundDesc);
    if (!conf) {
        Answer = SystemDataActionResultJSON(false, notFound);
        return;
    }
    bool withID = false;
    const QString standardID = RequestValue(Request, QStringLiteral("StandardID"), &withID);
    // Only a missing item asks for all standards. "StandardID=" counts as given, does not convert
    // to a number and ends in the failure below.
    if (!withID) {
        Answer = ObjectJSON(*conf->UGL_Conf_Standards());
        return;
    }
    bool ok = false;
    const uint id = standardID.trimmed().toUInt(&ok);
    // The range is checked before the narrowing: 70000 would otherwise become 4464 as a quint16
    // and could find an unrelated standard. Text that is no number, a number out of range and an
    // ID that does not exist share the same failure message.
    TYClass_UGL_Conf_Standard* standard = ok && id <= 0xFFFF ? conf->FindStandard(quint16(id)) : nullptr;
    if (standard)
        Answer = ObjectJSON(*standard);
    else
        Answer = SystemDataActionResultJSON(false, GetResStringFmt(9364, {TY_Variant(standardID)}));
}
