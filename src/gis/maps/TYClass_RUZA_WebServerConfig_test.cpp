// The user's web map servers: ".srv" files (the type read without case, any
// other value WMTS, the comment left out, large or binary files refused),
// the validity of an entry, the list kept in the user settings, the
// "wms.lst" stream with its header, and downloads that bring no list.
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_RegistryValues.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "gis/maps/MapsTestFixture.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// The user settings in memory.
class TMemoryRegistry : public IQuarvoRegistryValues {
public:
    // The object installs itself as the registry values on construction and withdraws on
    // destruction, so stored settings last exactly as long as the local variable of the test. It
    // must stay alive during each call that loads or saves the settings.
    TMemoryRegistry() { SetQuarvoRegistryValues(this); }
    ~TMemoryRegistry() override { SetQuarvoRegistryValues(nullptr); }
    // Joins the three parts with '|' and lowers the whole, so lookups ignore case: ("Maps",
    // "List", "A") and ("maps", "LIST", "a") both give "maps|list|a".
    static QString Key(const QString& K, const QString& S, const QString& I)
    {
        return (K + QLatin1Char('|') + S + QLatin1Char('|') + I).toLower();
    }
    // A missing value comes back as nullopt and a stored empty text as a set optional, so a caller
    // can tell the two apart. ReadBinary has no such distinction and gives empty bytes in both
    // cases.
    std::optional<QString> ReadString(const QString& K, const QString& S, const QString& I) const override
    {
        const auto it = Texts.find(Key(K, S, I));
        return it == Texts.end() ? std::nullopt : std::optional<QString>(*it);
    }
    void WriteString(const QString& K, const QString& S, const QString& I, const QString& V) override
    {
        Texts[Key(K, S, I)] = V;
    }
    QByteArray ReadBinary(const QString& K, const QString& S, const QString& I) const override
    {
        return Bytes.value(Key(K, S, I));
    }
    void WriteBinary(const QString& K, const QString& S, const QString& I, const QByteArray& B) override
    {
        Bytes[Key(K, S, I)] = B;
    }
    // Stores one text per item with the index appended to P: with P "Item", a list of two becomes
    // "Item0" and "Item1".
    void WriteStringList(const QString& K, const QString& S, const QString& P, const QStringList& L) override
    {
        for (int i = 0; i < L.size(); ++i)
            WriteString(K, S, P + QString::number(i), L[i]);
    }
    void EraseSection(const QString&, const QString&) override {}
    QMap<QString, QString> Texts;
    QMap<QString, QByteArray> Bytes;
};

// SetUp registers the map classes before it creates Settings. The class registry is declared first
// among the members, so it is built before Settings and destroyed after it.
class WebServers : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        Settings = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
    }
    // The fetch hook is static and would outlast the test, while the lambda installed by one test
    // refers to that test's local variables. Taking it out here keeps a later test from calling
    // into them.
    void TearDown() override { TYClass_RUZA_WebServerSettings::SetFetch(nullptr); }
    TYClass_RUZA_WebServerConfig* Add(const QString& Name, TEGISLayerType Type, const QString& URL)
    {
        auto* entry = Settings->RUZA_WebServerConfigs()->AddClassToCollection<TYClass_RUZA_WebServerConfig>();
        entry->SetDisplayName(Name);
        entry->SetServerType(Type);
        entry->SetURL(URL);
        return entry;
    }
    // The file object closes on return, which brings the buffered bytes to the disk before the
    // caller opens the file again by the returned path.
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        const QString file = Dir.filePath(Name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return file;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_RUZA_WebServerSettings> Settings;
};

TEST_F(WebServers, ServerFilesReadTheTypeWithoutCaseAndAnythingElseAsWMTS)
{
    auto entry = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerConfig>();
    EXPECT_EQ(entry->ServerType(), lt_WMS) << "a new entry is a WMS";
    // The last two rows differ: "Type=" has the key without a value, while the empty line leaves
    // the key out altogether. Both must end as WMTS and not keep the type the entry had before.
    const std::pair<const char*, TEGISLayerType> cases[] = {{"Type=WMS", lt_WMS},   {"type=tms", lt_TMS},
                                                            {"Type=wmts", lt_WMTS}, {"Type=WFS", lt_WMTS},
                                                            {"Type=", lt_WMTS},     {"", lt_WMTS}};
    for (const auto& [line, type] : cases) {
        // The type goes back to WMS before each row, so a row that expects WMTS passes only if the
        // assignment itself sets it, not because the row before left it there.
        entry->SetServerType(lt_WMS);
        entry->AssignFromKeyValueList({QStringLiteral("DisplayName=Geo portal"),
                                       QStringLiteral("URL=https://h/wms?a=1"), QString::fromLatin1(line)});
        EXPECT_EQ(entry->ServerType(), type) << line;
        // The address has a '=' of its own in "a=1", so a line may be split at its first '=' only.
        EXPECT_EQ(entry->URL(), QStringLiteral("https://h/wms?a=1"));
    }
}

TEST_F(WebServers, AnExportedEntryComesBackWithoutItsComment)
{
    TYClass_RUZA_WebServerConfig* entry =
        Add(QStringLiteral("Tiles"), lt_TMS, QStringLiteral("https://t/{z}/{x}/{y}.png"));
    // The comment is set so that its absence from the exported lines, and later from the imported
    // entry, proves something.
    entry->SetComment(QStringLiteral("night shift"));
    EXPECT_EQ(entry->ToKeyValueList(),
              (QStringList{QStringLiteral("DisplayName=Tiles"),
                           QStringLiteral("URL=https://t/{z}/{x}/{y}.png"), QStringLiteral("Type=TMS")}));
    // Export and import through the file dialogs of the user interface.
    const QString file = Dir.filePath(QStringLiteral("tiles.srv"));
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // The bridge is shared by the whole program, so its two dialog hooks are kept here and put
    // back after the import. The replacements refer to local variables and must not stay
    // installed.
    const auto saveBefore = bridge.UIOnGetSaveFileName;
    const auto openBefore = bridge.UIOnGetOpenFileName;
    QString proposed;
    // On entry Name holds the proposal of the exporter, which is recorded before it is replaced by
    // the path in the temporary folder. Returning true stands for a user who confirms the dialog.
    bridge.UIOnGetSaveFileName = [&](const QString& Filter, QString& Name, const QString&, bool) {
        EXPECT_EQ(Filter, QStringLiteral("Server Config (*.srv)|*.srv"));
        proposed = Name;
        Name = file;
        return true;
    };
    bridge.UIOnGetOpenFileName = [&](const QString&, QString& Name, const QString&) {
        Name = file;
        return true;
    };
    EXPECT_TRUE(entry->ExportQuarvoClass());
    EXPECT_EQ(proposed, QStringLiteral("Tiles.srv"));
    EXPECT_TRUE(Settings->RUZA_WebServerConfigs()->ImportQuarvoClass());
    bridge.UIOnGetSaveFileName = saveBefore;
    bridge.UIOnGetOpenFileName = openBefore;
    // The list holds the exported original at index 0 and the imported copy at index 1; the import
    // adds an entry and does not overwrite the one of the same name.
    ASSERT_EQ(Settings->RUZA_WebServerConfigs()->Count(), 2);
    const TYClass_RUZA_WebServerConfig* read = Settings->RUZA_WebServerConfigs()->Config(1);
    EXPECT_EQ(read->DisplayName(), QStringLiteral("Tiles"));
    EXPECT_EQ(read->ServerType(), lt_TMS);
    EXPECT_EQ(read->URL(), entry->URL());
    EXPECT_TRUE(read->Comment().isEmpty());
}

TEST_F(WebServers, LargeOrBinaryServerFilesAreRefused)
{
    auto entry = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerConfig>();
    // With the 12 characters of the key, the file has 1048576 + 12 = 1048588 bytes, just above 1
    // MiB.
    const QString large = Write(QStringLiteral("large.srv"), "DisplayName=" + QByteArray(1024 * 1024, 'a'));
    const QString binary =
        Write(QStringLiteral("binary.srv"), QByteArray("DisplayName=x\nURL=\x01\x02\x00z", 20));
    for (const QString& file : {large, binary}) {
        const QStringList lines = QuarvoErrorLinesOf([&] { entry->LoadFromServerFile(file); });
        EXPECT_FALSE(lines.isEmpty()) << file.toStdString();
        // Both files begin with a well-formed DisplayName key, so an empty name shows that the
        // file is refused before any line of it is assigned.
        EXPECT_TRUE(entry->DisplayName().isEmpty());
    }
}

TEST_F(WebServers, AnEntryNeedsANameAndAnAddress)
{
    TYClass_RUZA_WebServerConfig* entry = Add(QString(), lt_WMS, QStringLiteral("https://h/wms"));
    // An entry without a name shows a text of the resource table instead; once a name is set, that
    // name is shown.
    EXPECT_EQ(entry->GetUserClassName(), GetResString(1042));
    TTY_ValidInfo info;
    EXPECT_FALSE(entry->ClassIsValid(entry, info));
    EXPECT_EQ(info.ErrorNumber, 10811);
    entry->SetDisplayName(QStringLiteral("Portal"));
    // A second record is used so that the result of the valid entry is not mixed with the error
    // number left by the first check.
    TTY_ValidInfo valid;
    EXPECT_TRUE(entry->ClassIsValid(entry, valid));
    EXPECT_EQ(entry->GetUserClassName(), QStringLiteral("Portal"));
}

TEST_F(WebServers, TheListStreamCarriesItsHeaderAndComesBackWhole)
{
    Add(QStringLiteral("Portal"), lt_WMS, QStringLiteral("https://h/wms"))
        ->SetComment(QStringLiteral("kept"));
    Add(QStringLiteral("Tiles"), lt_TMS, QStringLiteral("https://t/{z}/{x}/{y}.png"));
    TQuarvoStream saved;
    Settings->SaveQuarvoClassToStream(saved);
    TSTMIdf idf;
    qint16 old = 0;
    Settings->GetStmIdf(old, idf);
    EXPECT_EQ(idf.STM_ID, QStringLiteral("QuarvoWMSConfiguration"));
    // The header is read through a stream of its own made from the saved bytes, so the check does
    // not depend on where writing left the position of the first stream.
    TQuarvoStream header(saved.Bytes());
    EXPECT_TRUE(header.HasCorrectHeader(idf));
    EXPECT_EQ(header.CheckStream(idf), quint16(0x0101)) << "version 1.1";

    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
    read->LoadServerList(saved.Bytes());
    ASSERT_EQ(read->RUZA_WebServerConfigs()->Count(), 2);
    // Unlike the key and value lines of a server file, the stream keeps the comment.
    EXPECT_EQ(read->RUZA_WebServerConfigs()->Config(0)->Comment(), QStringLiteral("kept"));
    EXPECT_EQ(read->RUZA_WebServerConfigs()->Config(1)->ServerType(), lt_TMS);
    EXPECT_EQ(read->RUZA_WebServerConfigs()->ServersOfType(lt_WMS).size(), 1u);
}

TEST_F(WebServers, ADownloadThatBringsNoListIsAClearErrorAndChangesNothing)
{
    Add(QStringLiteral("Mine"), lt_WMS, QStringLiteral("https://h/wms"));
    // Three answers that are no list: nothing at all, an error page in HTML, and binary data. The
    // last needs its explicit length, because the constructor would otherwise stop at the zero
    // byte after the first character.
    const QByteArray bodies[] = {QByteArray(),
                                 QByteArray("<!DOCTYPE html><html><body>Not found</body></html>"),
                                 QByteArray("\x16\x00garbage that is no stream", 26)};
    for (const QByteArray& body : bodies) {
        const QStringList lines = QuarvoErrorLinesOf([&] { Settings->LoadServerList(body); });
        EXPECT_FALSE(lines.isEmpty());
        // The entry added at the start must still be there after each refusal, so the old list may
        // not be emptied before the new bytes have proved readable.
        ASSERT_EQ(Settings->RUZA_WebServerConfigs()->Count(), 1);
        EXPECT_EQ(Settings->RUZA_WebServerConfigs()->Config(0)->DisplayName(), QStringLiteral("Mine"));
    }
    // One byte above the limit is the smallest size to be refused. The bytes are no list either,
    // so the test looks for "too large" to make sure that the size check answered and not the
    // format check.
    EXPECT_TRUE(
        QuarvoErrorLinesOf([&] { Settings->LoadServerList(QByteArray(Settings->MaxListSize + 1, 'x')); })
            .join(QLatin1Char('\n'))
            .contains(QStringLiteral("too large")));
}

TEST_F(WebServers, TheUserSettingsListAsksForTheDownloadOnlyWhenEmpty)
{
    TMemoryRegistry registryValues;
    RecordingDialogs dialogs;
    QStringList fetched;
    // Stands in for the network: it records the address, checks the size limit handed down, and
    // answers with the bytes of a real saved list of one entry.
    TYClass_RUZA_WebServerSettings::SetFetch([&](const QString& URL, qint64 MaxBytes) {
        fetched << URL;
        EXPECT_EQ(MaxBytes, TYClass_RUZA_WebServerSettings::MaxListSize);
        auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
        auto* entry = list->RUZA_WebServerConfigs()->AddClassToCollection<TYClass_RUZA_WebServerConfig>();
        entry->SetDisplayName(QStringLiteral("Downloaded"));
        entry->SetURL(QStringLiteral("https://d/wms"));
        TQuarvoStream s;
        list->SaveQuarvoClassToStream(s);
        return s.Bytes();
    });
    // The server address ends with a slash and the settings append "quarvo/wms.lst" to it, as the
    // recorded address below shows.
    SetUnitCatalogueUpdateServer(QStringLiteral("https://updates.example/"));
    // The answer has to be set before PrepareFromConfig, which asks the question while it runs.
    dialogs.Answer = mrYes;
    Settings->PrepareFromConfig();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].startsWith(GetResString(3189)));
    EXPECT_EQ(fetched, QStringList{QStringLiteral("https://updates.example/quarvo/wms.lst")});
    ASSERT_EQ(Settings->RUZA_WebServerConfigs()->Count(), 1);
    // Stores the downloaded list in the memory registry, from where the second settings object
    // reads it.
    Settings->SaveToConfig();

    // A new object starts with an empty list of its own, so the entry found in it can only have
    // come through the registry.
    auto again = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
    again->PrepareFromConfig();
    EXPECT_EQ(dialogs.Shown.size(), 1) << "a stored list asks nothing";
    ASSERT_EQ(again->RUZA_WebServerConfigs()->Count(), 1);
    EXPECT_EQ(again->RUZA_WebServerConfigs()->Config(0)->DisplayName(), QStringLiteral("Downloaded"));
    // The update server is a program-wide setting, so it is cleared for the tests that follow.
    SetUnitCatalogueUpdateServer(QString());
}

}  // namespace

namespace {

TEST_F(WebServers, TheListDownloadChecksTheAnswerOfTheUpdateServer)
{
    // A separate list produces the body of the good answer, so that "Served" is not in Settings
    // before the download.
    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
    auto* entry = list->RUZA_WebServerConfigs()->AddClassToCollection<TYClass_RUZA_WebServerConfig>();
    entry->SetDisplayName(QStringLiteral("Served"));
    entry->SetURL(QStringLiteral("https://s/wms"));
    TQuarvoStream body;
    list->SaveQuarvoClassToStream(body);
    const QByteArray listBytes = body.Bytes();
    // No fetch hook is set in this test, so the download goes over a real connection to the
    // loopback server. The handler holds its own copy of the list bytes.
    HTTPTest::LoopbackHTTPServer server([listBytes](const HTTPTest::Request& Request, QTcpSocket& Socket) {
        if (Request.Target.startsWith("/broken/"))
            HTTPTest::Respond(Socket, 500, "Internal Server Error", "oops");
        else if (Request.Target.startsWith("/portal/"))
            HTTPTest::Respond(Socket, 200, "OK", "<html><body>Maintenance</body></html>",
                              {"Content-Type: text/html"});
        else if (Request.Target == "/ok/quarvo/wms.lst")
            HTTPTest::Respond(Socket, 200, "OK", listBytes, {"Content-Type: application/octet-stream"});
        else
            HTTPTest::Respond(Socket, 404, "Not Found", "");
    });
    Add(QStringLiteral("Mine"), lt_WMS, QStringLiteral("https://h/wms"));
    // The first path fails by its status 500. The second answers 200 with an HTML page, so a check
    // of the status alone would let it through; the content has to be refused.
    for (const char* path : {"/broken", "/portal"}) {
        SetUnitCatalogueUpdateServer(server.URL(QString::fromLatin1(path)));
        EXPECT_FALSE(QuarvoErrorLinesOf([&] { Settings->DownloadServerList(); }).isEmpty()) << path;
        ASSERT_EQ(Settings->RUZA_WebServerConfigs()->Count(), 1);
        EXPECT_EQ(Settings->RUZA_WebServerConfigs()->Config(0)->DisplayName(), QStringLiteral("Mine"));
    }
    SetUnitCatalogueUpdateServer(server.URL(QStringLiteral("/ok")));
    Settings->DownloadServerList();
    // One entry named "Served" means that a good download replaces the list: "Mine" is gone, and
    // adding to the list would have given two.
    ASSERT_EQ(Settings->RUZA_WebServerConfigs()->Count(), 1);
    EXPECT_EQ(Settings->RUZA_WebServerConfigs()->Config(0)->DisplayName(), QStringLiteral("Served"));
    SetUnitCatalogueUpdateServer(QString());
}

}  // namespace
