/*
 * Moves web map server entries between memory, files, the user settings and the update server. A
 * single entry converts itself to and from name=value lines, and the list adds an entry from such
 * a file. The settings root fills the list from the user settings or, with the user's consent,
 * from a downloaded object stream. Incoming data is read and checked before existing entries are
 * touched. A cancelled file dialog returns false, while unusable files and answers raise
 * EQuarvoError. Loading or downloading does not store anything: SaveToConfig is a separate call.
 */
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/units/TYClass_GUnitSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QUARVO_CLASS_IMPL(TYClass_RUZA_WebServerConfig)
QUARVO_ITEMS_IMPL(TYClass_RUZA_WebServerConfig)
QUARVO_CLASS_IMPL(TYClass_RUZA_WebServerConfigs)
QUARVO_ITEMS_IMPL(TYClass_RUZA_WebServerConfigs)
QUARVO_CLASS_IMPL(TYClass_RUZA_WebServerSettings)
QUARVO_ITEMS_IMPL(TYClass_RUZA_WebServerSettings)

namespace {

const QString kServerFilter = QStringLiteral("Server Config (*.srv)|*.srv");

// One fetch function shared by all settings objects, created on first use. While it is empty,
// DownloadServerList uses the program's HTTP client.
TYClass_RUZA_WebServerSettings::TFetch& FetchOverride()
{
    static TYClass_RUZA_WebServerSettings::TFetch fetch;
    return fetch;
}

// Uses the program's shared HTTP client, or a temporary one when there is none. A false answer
// from Get becomes an empty body, which LoadServerList then reports as an error.
QByteArray FetchWithProgramClient(const QString& URL, qint64 MaxBytes)
{
    std::unique_ptr<TQuarvoHTTP> local;
    TQuarvoHTTP* http = QuarvoHTTP();
    if (!http) {
        local = std::make_unique<TQuarvoHTTP>();
        http = local.get();
    }
    const qint64 before = http->HTTPHelper().MaxBodyBytes();
    http->HTTPHelper().SetMaxBodyBytes(MaxBytes);
    // The body limit belongs to the client that others use too, so the old value is put back on
    // every way out, including an exception from Get. The guard is declared after the temporary
    // client and so is destroyed first, while the client still exists.
    struct TRestore {
        TQuarvoHTTP* Http;
        qint64 Bytes;
        ~TRestore() { Http->HTTPHelper().SetMaxBodyBytes(Bytes); }
    } restore{http, before};
    TQuarvoStream stream;
    // A failed transfer (a status outside 200-299, the limit passed) raises.
    if (!http->Get(5562, URL, &stream)) return QByteArray();
    return stream.Bytes();
}

}  // namespace

// ---- One server -----------------------------------------------------------------------------

void TYClass_RUZA_WebServerConfig::InitProperties()
{
    inherited::InitProperties();
    // The 2 is the number of ServerType in the item table of the header. If the items are
    // renumbered, it has to change with them.
    if (InitItems(QItems).Created(2)) SetServerType(lt_WMS);
}

QString TYClass_RUZA_WebServerConfig::GetUserClassName() const
{
    return DisplayName().isEmpty() ? GetResString(1042) : DisplayName();
}

// One missing value is enough to fail. ValidInfo is written only on failure, and only emptiness is
// tested, so a name made of blanks passes.
bool TYClass_RUZA_WebServerConfig::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (!DisplayName().isEmpty() && !URL().isEmpty()) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 10811;
    ValidInfo.ErrorMessage = GetResString(10811);
    return false;
}

QStringList TYClass_RUZA_WebServerConfig::ToKeyValueList() const
{
    // Types other than TMS and WMTS are written as WMS. Reading works the other way round, where
    // an unknown type becomes WMTS.
    QString type = QStringLiteral("WMS");
    if (ServerType() == lt_TMS) type = QStringLiteral("TMS");
    if (ServerType() == lt_WMTS) type = QStringLiteral("WMTS");
    return {QStringLiteral("DisplayName=") + DisplayName(), QStringLiteral("URL=") + URL(),
            QStringLiteral("Type=") + type};
}

// Sets name, address and type in any case, so a missing key clears the name or address instead of
// keeping the old one. The comment is left as it is.
void TYClass_RUZA_WebServerConfig::AssignFromKeyValueList(const QStringList& AList)
{
    auto value = [&](const QString& Name) {
        for (const QString& line : AList) {
            // The first equals sign ends the key and the rest is the value, so "URL=x?map=a" gives
            // "x?map=a". The first matching line wins and letter case is ignored, but blanks are
            // not trimmed: "URL =x" has the key "URL " and is not found.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0 && line.left(eq).compare(Name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
        }
        return QString();
    };
    SetDisplayName(value(QStringLiteral("DisplayName")));
    SetURL(value(QStringLiteral("URL")));
    const QString type = value(QStringLiteral("Type"));
    if (type.compare(QLatin1String("WMS"), Qt::CaseInsensitive) == 0)
        SetServerType(lt_WMS);
    else if (type.compare(QLatin1String("TMS"), Qt::CaseInsensitive) == 0)
        SetServerType(lt_TMS);
    else
        SetServerType(lt_WMTS);
}

void TYClass_RUZA_WebServerConfig::SaveToServerFile(const QString& AFileName) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // keeps an existing file. Earlier write errors also make commit return false, which is why the
    // result of write is not tested.
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw EQuarvoError::CreateResFmt(1709, {AFileName});
    file.write((ToKeyValueList().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!file.commit()) throw EQuarvoError::CreateResFmt(1709, {AFileName});
}

void TYClass_RUZA_WebServerConfig::LoadFromServerFile(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.exists()) throw EQuarvoError::CreateResFmt(3692, {AFileName});
    // The limit itself is refused: 65535 bytes pass, 65536 do not.
    if (file.size() >= MaxServerFileSize || !file.open(QIODevice::ReadOnly))
        throw EQuarvoError::CreateResFmt(1686, {AFileName});
    const QByteArray bytes = file.read(MaxServerFileSize);
    // A server file is a few lines of text: bytes of another kind of file
    // are refused rather than read as names.
    for (const char c : bytes)
        if (c == 0 || (uchar(c) < 0x20 && c != '\n' && c != '\r' && c != '\t'))
            throw EQuarvoError::CreateResFmt(1686, {AFileName});
    QString text = QString::fromUtf8(bytes);
    // The file is opened without text mode, so Windows line ends are folded here. Otherwise each
    // value would keep a trailing carriage return.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    AssignFromKeyValueList(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

bool TYClass_RUZA_WebServerConfig::ExportQuarvoClass()
{
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetSaveFileName) return false;
    // The name goes into the dialog as the proposal and comes back as the chosen path.
    // GetUserClassName has a substitute text, so an entry without a name still gets a usable
    // proposal.
    QString file = GetUserClassName() + QStringLiteral(".srv");
    if (!bridge.UIOnGetSaveFileName(kServerFilter, file, QString(), false) || file.isEmpty()) return false;
    SaveToServerFile(file);
    return true;
}

// ---- The list -------------------------------------------------------------------------------

void TYClass_RUZA_WebServerConfigs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_WebServerConfigs::GetUserClassName() const
{
    return GetResString(3219);
}

void TYClass_RUZA_WebServerConfigs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited call comes first so that the settings below override its values.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_SpecialButtonSet;
    CollectionOptions.CollectionFrameButton = tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete |
                                              tcfbtn_Up | tcfbtn_Down | tcfbtn_Import | tcfbtn_Export;
    CollectionOptions.HintRes = 3256;
    // The list may become empty, and PrepareFromConfig answers an empty list with the offer to
    // download one.
    CollectionOptions.MinItemCount = 0;
}

bool TYClass_RUZA_WebServerConfigs::ImportQuarvoClass()
{
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetOpenFileName) return false;
    QString file;
    if (!bridge.UIOnGetOpenFileName(kServerFilter, file, QString()) || file.isEmpty()) return false;
    // Read first: a refused file adds no entry.
    QuarvoPtr<TYClass_RUZA_WebServerConfig> read = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerConfig>();
    read->LoadFromServerFile(file);
    // Only the three values a server file carries are copied, so the new entry's comment is not
    // set from the file.
    TYClass_RUZA_WebServerConfig* entry = AddClassToCollection<TYClass_RUZA_WebServerConfig>();
    entry->SetDisplayName(read->DisplayName());
    entry->SetURL(read->URL());
    entry->SetServerType(read->ServerType());
    return true;
}

// An index outside the list gives null instead of an error, so callers test the pointer.
TYClass_RUZA_WebServerConfig* TYClass_RUZA_WebServerConfigs::Config(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_RUZA_WebServerConfig>(At(Index)) : nullptr;
}

// The pointers are the list's own entries, not copies. Do not keep them across LoadServerList,
// which frees the entries.
std::vector<TYClass_RUZA_WebServerConfig*>
TYClass_RUZA_WebServerConfigs::ServersOfType(TEGISLayerType AType) const
{
    std::vector<TYClass_RUZA_WebServerConfig*> result;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_RUZA_WebServerConfig* config = Config(i); config && config->ServerType() == AType)
            result.push_back(config);
    return result;
}

// ---- The settings root ----------------------------------------------------------------------

void TYClass_RUZA_WebServerSettings::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_WebServerSettings::GetUserClassName() const
{
    return GetResString(1545);
}

// The same identifier and version serve LoadQuarvoClassFromStream as the expected values, so a
// change here also changes which streams are accepted.
void TYClass_RUZA_WebServerSettings::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    Idf.STM_ID = QStringLiteral("QuarvoWMSConfiguration");
    Idf.STM_SVHi = Idf.STM_LVHi = 1;
    Idf.STM_SVLo = Idf.STM_LVLo = 1;
}

void TYClass_RUZA_WebServerSettings::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // The check must come before the inherited load, which would otherwise start to fill this
    // object from a foreign stream.
    S.CheckStream(idf);
    inherited::LoadQuarvoClassFromStream(S);
}

void TYClass_RUZA_WebServerSettings::PrepareFromConfig()
{
    LoadFromUserRegistry(WebServerSettingsSection, WebServerSettingsIdent);
    // The question appears only when the stored list is empty, and any answer but Yes leaves it
    // empty. Errors of the download pass on to the caller. Unless SaveToConfig follows, the next
    // call finds the user settings empty and asks again.
    if (RUZA_WebServerConfigs()->Count() > 0) return;
    if (AskMessageDlgRes(11013, 3189, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) !=
        mrYes)
        return;
    DownloadServerList();
}

void TYClass_RUZA_WebServerSettings::SaveToConfig()
{
    SaveToUserRegistry(WebServerSettingsSection, WebServerSettingsIdent);
}

// An empty function brings back the program's HTTP client.
void TYClass_RUZA_WebServerSettings::SetFetch(TFetch Fetch)
{
    FetchOverride() = std::move(Fetch);
}

void TYClass_RUZA_WebServerSettings::DownloadServerList()
{
    const QString server = UnitCatalogueUpdateServer();
    if (server.isEmpty()) throw EQuarvoError::CreateResFmt(1686, {QStringLiteral("wms.lst")});
    QString address = server;
    // All trailing slashes go, so the path is joined with exactly one: "host//" becomes
    // "host/quarvo/wms.lst".
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    address += QStringLiteral("/quarvo/wms.lst");
    const TFetch& fetch = FetchOverride();
    // The limit is passed on so that the transfer can stop early. LoadServerList tests the size
    // again, because a function set from outside may ignore it and a body can be handed over
    // directly.
    const QByteArray body =
        fetch ? fetch(address, MaxListSize) : FetchWithProgramClient(address, MaxListSize);
    LoadServerList(body);
}

void TYClass_RUZA_WebServerSettings::LoadServerList(const QByteArray& Body)
{
    const QString name = QStringLiteral("wms.lst");
    if (Body.isEmpty())
        throw EQuarvoError::CreateList(
            {GetResStringFmt(1686, {name}), QStringLiteral("The server answered with an empty file.")});
    // Here the limit itself is still allowed: 4194304 bytes pass and one more is refused.
    if (Body.size() > MaxListSize)
        throw EQuarvoError::CreateList(
            {GetResStringFmt(1686, {name}), QStringLiteral("The file is too large.")});
    // Only the first 256 bytes are looked at, without leading blanks and in lower case. Any body
    // that then starts with "<" counts as a web page, so an error page gets a clear message
    // instead of a stream error.
    const QByteArray head = Body.left(256).trimmed().toLower();
    if (head.startsWith("<!doctype html") || head.startsWith("<html") || head.startsWith("<?xml") ||
        head.startsWith("<"))
        throw EQuarvoError::CreateList(
            {GetResStringFmt(1686, {name}),
             QStringLiteral("The server answered with a web page, not a server list.")});
    // The list is read into a copy: a damaged stream leaves this one whole.
    QuarvoPtr<TYClass_RUZA_WebServerSettings> read = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
    TQuarvoStream stream(Body);
    read->LoadQuarvoClassFromStream(stream);
    // Reached only after the whole stream was read. The downloaded list replaces the old one and
    // is not merged with it, so the user's own entries go too, and a valid stream without entries
    // leaves the list empty.
    RUZA_WebServerConfigs()->FreeAll();
    for (int i = 0; i < read->RUZA_WebServerConfigs()->Count(); ++i)
        if (const TYClass_RUZA_WebServerConfig* config = read->RUZA_WebServerConfigs()->Config(i)) {
            TYClass_RUZA_WebServerConfig* entry =
                RUZA_WebServerConfigs()->AddClassToCollection<TYClass_RUZA_WebServerConfig>();
            entry->SetDisplayName(config->DisplayName());
            entry->SetServerType(config->ServerType());
            entry->SetURL(config->URL());
            // Unlike a server file, the stream also carries the comment, so it is copied as well.
            entry->SetComment(config->Comment());
        }
}
