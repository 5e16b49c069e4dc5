// Reading the settings of a database from an ini section, a ".CON" file and
// the user's registry.
#include "data/database/TYClass_DatabaseSettings.h"

#include "core/TQuarvoStream.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/users/UsersTestSupport.h"

namespace {

using DatabaseTest::DatabaseTestBase;
using UsersTest::ScopedInstallation;

// Each key stands for one case of the reader: [Geo] has both connection keys, options written as
// 1, true, 0 and an unreadable word, a DDL key in lower case, and two keys that go to the
// compatibility string. The document sections carry no database name, so a read of [Geo] takes
// them too. [DocumentTypes] lists PDF and JPG, but PDF alone has a section of its own, which
// leaves JPG to show the defaults of a type.
const char kExampleIni[] = "[Geo]\r\n"
                           "FireDACConnection=DriverID=PG;Server=h\r\n"
                           "ADOConnection=Provider=SQLOLEDB;Data Source=s\r\n"
                           "YOMGroup=North\r\n"
                           "Owner=GEO\r\n"
                           "AutoOpen=1\r\n"
                           "HideLocationTypes=true\r\n"
                           "HideEmptyLocationTypes=0\r\n"
                           "HideDBSysQueries=maybe\r\n"
                           "ddl_float=DOUBLE PRECISION\r\n"
                           "UniqueLocationID=1\r\n"
                           "SysQueryOwner=ADMIN\r\n"
                           "[OldAdo]\r\n"
                           "ADOConnection=Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.mdb\r\n"
                           "[Documents]\r\n"
                           "YOMHideEmptyAutoFolders=1\r\n"
                           "FolderStructureReadOnly=0\r\n"
                           "[DocumentLinks]\r\n"
                           "1=Location\r\n"
                           "2=Measurementpoint\r\n"
                           "[DocumentTypes]\r\n"
                           "1=PDF\r\n"
                           "2=JPG\r\n"
                           "[PDF]\r\n"
                           "Compression=TRUE\r\n"
                           "StoreInDB=TRUE\r\n"
                           "LinkToFile=FALSE\r\n"
                           "MaxDBDocSize=10240\r\n"
                           "[Location_DocumentTree]\r\n"
                           "1=0=Documents\r\n"
                           "2=1=Reports\r\n"
                           "3=1=Photos=$PHOTOS$\r\n";

// GoogleTest builds a new fixture object for each test, so the installation is constructed before
// the test body runs and destroyed after it.
class DatabaseSettingsRead : public DatabaseTestBase {
protected:
    ScopedInstallation installation;

    // Returns the full path of the file just written, so the result can go straight into a
    // TExtIniFile or into a registry value that names the file.
    QString WriteIni(const QString& Name, const QByteArray& Text)
    {
        installation.Write(Name, Text);
        return installation.Q(Name);
    }
    // The stored form as one value to compare: equal bytes before and after a read show that no
    // stored property moved, without naming the properties one by one. State that is not stored,
    // such as UserRegistry, does not show up here.
    static QByteArray StreamBytes(TYClass_DatabaseSettings& Settings)
    {
        TQuarvoStream s;
        Settings.SaveQuarvoClassToStream(s);
        return s.Bytes();
    }
};

TEST_F(DatabaseSettingsRead, ASectionOfAnIniFileWithTheDocumentSettingsOfTheFile)
{
    const TExtIniFile ini(WriteIni(QStringLiteral("QUARVO.INI"), kExampleIni));
    auto s = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    // The type and the compatibility lines are set before the read to show what it replaces: the
    // type must change to FDC_DataBase, SysQueryOwner must be overwritten and Kept must survive.
    s->SetDatabaseType(ADO_DataBase);
    s->SetCompatibilityString(QStringLiteral("SysQueryOwner=OLD\r\nKept=1"));
    // The section is asked for as "geo" while the file says [Geo], so the lookup has to ignore
    // case.
    s->ReadFromConfigFile(ini, QStringLiteral("geo"));

    // The line is split at its first "=" alone: "FireDACConnection=DriverID=PG;Server=h" gives the
    // value "DriverID=PG;Server=h" with its own "=" signs intact.
    EXPECT_EQ(s->ConnectionString(), QStringLiteral("DriverID=PG;Server=h")) << "FireDAC before ADO";
    EXPECT_EQ(s->DatabaseType(), FDC_DataBase);
    EXPECT_EQ(s->YOMGroup(), QStringLiteral("North"));
    // The ini key of the schema is Owner, not Schema.
    EXPECT_EQ(s->Schema(), QStringLiteral("GEO"));
    EXPECT_TRUE(s->AutoOpen());
    EXPECT_TRUE(s->HideLocationTypes());
    // This option starts as true, so false proves that the 0 was read and not skipped.
    EXPECT_FALSE(s->HideEmptyLocationTypes());
    EXPECT_FALSE(s->HideDBSysQueries()) << "an unreadable value keeps the setting";
    EXPECT_TRUE(s->HideEmptyMesPointTypes()) << "a missing option keeps the setting";
    // One DDL key in the section is enough to switch the user-defined words on, and "ddl_float" is
    // found although it is in lower case.
    EXPECT_TRUE(s->DDL()->UserDefined());
    EXPECT_EQ(s->DDL()->UserDDLFLOAT(), QStringLiteral("DOUBLE PRECISION"));
    // The lines are merged by key: SysQueryOwner is replaced where it stood, Kept stays, and
    // UniqueLocationID is appended. Keys with a property of their own, such as Owner and AutoOpen,
    // do not appear.
    EXPECT_EQ(s->CompatibilityString(),
              QStringLiteral("SysQueryOwner=ADMIN\r\nKept=1\r\nUniqueLocationID=1"));

    const TYClass_DatabaseSettingsDocuments* docs = s->GetDocumentSettings();
    // The listed links replace the default set of four levels and are not added to it, so the bits
    // of the database and the project are gone.
    EXPECT_EQ(docs->ObjectNodes(), ADCNodeBit(adcn_Location) | ADCNodeBit(adcn_Measurementpoint));
    EXPECT_TRUE(docs->YOMHideEmptyAutoFolders());
    EXPECT_FALSE(docs->FolderStructureReadOnly());
    ASSERT_EQ(docs->DatabaseSettingsDocTypes()->Count(), 2);
    // Types are found by extension in any case. The result is null for an extension that is not
    // registered, as with TIF below, so callers have to check it before use.
    const IQuarvoDatabaseSettingsDocType* pdf = s->GetDocTypeIntf(QStringLiteral("pdf"));
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->GetZipType(), zo_compressedOnly);
    EXPECT_TRUE(pdf->GetAllowStoreDB());
    EXPECT_FALSE(pdf->GetAllowStoreLink());
    // [PDF] has no key for editing, so this keeps the default of a new type.
    EXPECT_TRUE(pdf->GetAllowEdit());
    EXPECT_EQ(pdf->GetMaxDBSize(), 10240u);
    const IQuarvoDatabaseSettingsDocType* jpg = s->GetDocTypeIntf(QStringLiteral("JPG"));
    ASSERT_NE(jpg, nullptr);
    // JPG is listed without a section of its own: the type is still added and keeps its defaults,
    // among them a limit of 2048 in place of the 10240 of PDF.
    EXPECT_EQ(jpg->GetZipType(), zo_Userdefined);
    EXPECT_TRUE(jpg->CanAdd());
    EXPECT_EQ(jpg->GetMaxDBSize(), 2048u);
    EXPECT_EQ(s->GetDocTypeIntf(QStringLiteral("TIF")), nullptr);
    ASSERT_NE(docs->GetDefTree(AdcTet_Location), nullptr);
    // The lines of a tree come back in file order with their leading number, since the list holds
    // "1=0=Documents" and not just the value behind the first "=".
    EXPECT_EQ(*docs->GetDefTree(AdcTet_Location),
              (QStringList{"1=0=Documents", "2=1=Reports", "3=1=Photos=$PHOTOS$"}));
    // A node type without a tree gives null, not an empty list.
    EXPECT_EQ(docs->GetDefTree(AdcTet_Project), nullptr);
    EXPECT_EQ(docs->GetDefTree(AdcTet_Unknown), nullptr);
    EXPECT_EQ(docs->GetDefTree(AdcTet_Folder), nullptr);

    // Reading the file again adds no second type and no second line.
    s->ReadFromConfigFile(ini, QStringLiteral("Geo"));
    // The pointer was fetched before the second read, so this also relies on the read filling the
    // same documents object instead of putting a new one in its place.
    EXPECT_EQ(docs->DatabaseSettingsDocTypes()->Count(), 2);
    EXPECT_EQ(s->CompatibilityString(),
              QStringLiteral("SysQueryOwner=ADMIN\r\nKept=1\r\nUniqueLocationID=1"));

    auto ado = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    // With ADOConnection as the sole connection key, the type follows that key. The DDL word of
    // [Geo] must not reach settings read from another section.
    ado->ReadFromConfigFile(ini, QStringLiteral("OldAdo"));
    EXPECT_EQ(ado->DatabaseType(), ADO_DataBase);
    EXPECT_EQ(ado->ConnectionString(), QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.mdb"));
    EXPECT_FALSE(ado->DDL()->UserDefined());
}

TEST_F(DatabaseSettingsRead, DocumentSectionsThatKeepOrSwitchOff)
{
    // Link entries count by their value, so the key "x" serves as well as a number and "project"
    // matches in lower case. The type " tif " is trimmed before it is registered and before its
    // section [TIF] is looked up.
    const TExtIniFile ini(WriteIni(QStringLiteral("docs.ini"),
                                   "[Geo]\r\nYOMGroup=G\r\n"
                                   "[DocumentLinks]\r\nx=project\r\n"
                                   "[DocumentTypes]\r\n1= tif \r\n2=\r\n"
                                   "[TIF]\r\nCompression=yes\r\nStoreInDB=1\r\nMaxDBDocSize=10.5\r\n"));
    auto s = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    s->ReadFromConfigFile(ini, QStringLiteral("Geo"));
    const TYClass_DatabaseSettingsDocuments* docs = s->DocumentSettings();
    EXPECT_EQ(docs->ObjectNodes(), ADCNodeBit(adcn_Project));
    ASSERT_EQ(docs->DatabaseSettingsDocTypes()->Count(), 1) << "an empty value adds no type";
    const IQuarvoDatabaseSettingsDocType* tif = s->GetDocTypeIntf(QStringLiteral("TIF"));
    ASSERT_NE(tif, nullptr);
    // Compression=yes is not TRUE, so the type keeps its default. The sections of document types
    // are stricter here than a database section, where AutoOpen=1 counts as true.
    EXPECT_EQ(tif->GetZipType(), zo_Userdefined);
    EXPECT_FALSE(tif->GetAllowStoreDB()) << "only TRUE is true";
    // "10.5" is no whole number; the limit stays at its default of 2048 and is not cut to 10.
    EXPECT_EQ(tif->GetMaxDBSize(), 2048u);
    EXPECT_TRUE(s->DDL()->UserWord(u"DDL_BLOB").isEmpty());

    // Without the sections of the documents, the four levels stay.
    const TExtIniFile plain(WriteIni(QStringLiteral("plain.ini"), "[Geo]\r\nOwner=O\r\n"));
    auto p = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    p->ReadFromConfigFile(plain, QStringLiteral("Geo"));
    EXPECT_EQ(p->DocumentSettings()->ObjectNodes(), ADCNodeBit(adcn_DataBase) | ADCNodeBit(adcn_Project) |
                                                        ADCNodeBit(adcn_Location) |
                                                        ADCNodeBit(adcn_Measurementpoint));
}

TEST_F(DatabaseSettingsRead, AMissingFileOrSectionChangesNothing)
{
    auto s = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    s->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=a.db"));
    // Taken after the connection string is set, so a read that reset the settings to their
    // defaults would show as a difference too.
    const QByteArray before = StreamBytes(*s);
    const TExtIniFile missing(installation.Q(QStringLiteral("none.ini")));
    s->ReadFromConfigFile(missing, QStringLiteral("Geo"));
    EXPECT_EQ(StreamBytes(*s), before);
    const TExtIniFile other(WriteIni(QStringLiteral("other.ini"), kExampleIni));
    s->ReadFromConfigFile(other, QStringLiteral("NoSuchDatabase"));
    EXPECT_EQ(StreamBytes(*s), before);
    // UserRegistry chooses the source: false looks for the system database's \".CON\" file, true
    // for the user's registry key. Both calls must return without raising when the name is
    // unknown.
    s->ReadIniParams(QStringLiteral("NoSuchDatabase"), false);
    s->UserRegistry = true;
    s->ReadIniParams(QStringLiteral("NoSuchDatabase"), false);
    EXPECT_EQ(StreamBytes(*s), before);
}

TEST_F(DatabaseSettingsRead, TheConFileOfASystemDatabaseWholeOrOnlyItsDDLWords)
{
    auto stored = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    stored->SetConnectionString(QStringLiteral("DriverID=FB;Database=/d/geo.fdb"));
    stored->DDL()->SetUserDefined(true);
    stored->DDL()->SetUserDDLMEMO(QStringLiteral("BLOB SUB_TYPE 1"));
    // The file is saved as "Geo.con" and asked for as "GEO" below, so the lookup has to compare
    // names without case and return the spelling found on disk.
    stored->SaveQuarvoClassToFile(installation.Q(QStringLiteral("CONFIG/Geo.con")));
    EXPECT_EQ(TYClass_DatabaseSettings::SystemConfigFileName(QStringLiteral("GEO")),
              installation.Q(QStringLiteral("CONFIG/Geo.con")))
        << "found in any case";
    // A database name is only a name: one that would lead out of the CONFIG folder, or back into
    // it by a path, gives an empty file name. Both slash styles are tried.
    for (const char* outside : {"../Geo", "..\\CONFIG\\Geo", ".."})
        EXPECT_TRUE(TYClass_DatabaseSettings::SystemConfigFileName(QString::fromLatin1(outside)).isEmpty())
            << outside;

    auto ddlOnly = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    ddlOnly->SetConnectionString(QStringLiteral("DriverID=PG;Server=keep"));
    // With true as second argument, the DDL words are taken from the file and the connection
    // string already set is left alone, although the file holds another one.
    ddlOnly->ReadIniParams(QStringLiteral("Geo"), true);
    EXPECT_EQ(ddlOnly->ConnectionString(), QStringLiteral("DriverID=PG;Server=keep"));
    EXPECT_TRUE(ddlOnly->DDL()->UserDefined());
    EXPECT_EQ(ddlOnly->DDL()->UserDDLMEMO(), QStringLiteral("BLOB SUB_TYPE 1"));

    auto whole = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    whole->ReadIniParams(QStringLiteral("Geo"), false);
    EXPECT_EQ(whole->ConnectionString(), QStringLiteral("DriverID=FB;Database=/d/geo.fdb"));
    // The flag selects where to read from; reading a system database's file leaves it false.
    EXPECT_FALSE(whole->UserRegistry);
}

TEST_F(DatabaseSettingsRead, TheRegistryKeyOfAUserDatabaseAndTheFileItNames)
{
    // The file offers a FireDAC connection, a group and a DDL word, while the registry key below
    // has just an ADO connection and the path of this file. That makes it visible which source
    // each value came from.
    const QString configFile = WriteIni(QStringLiteral("geo-user.ini"),
                                        "[Geo]\r\nFireDACConnection=DriverID=MySQL;Server=fromfile\r\n"
                                        "YOMGroup=Mine\r\nDDL_BLOB=MEDIUMBLOB\r\n");
    RegWriteString(QStringLiteral("Database"), QStringLiteral("Geo"), QStringLiteral("ADOConnection"),
                   QStringLiteral("Provider=SQLOLEDB;Data Source=s"));
    RegWriteString(QStringLiteral("Database"), QStringLiteral("Geo"), QStringLiteral("DBConfigFile"),
                   configFile);

    auto s = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    s->UserRegistry = true;
    s->ReadIniParams(QStringLiteral("Geo"), false);
    // The order of FireDAC before ADO holds within one source. Across sources the registry goes
    // first, so its ADO string beats the FireDAC string of the file, and the type follows it.
    EXPECT_EQ(s->ConnectionString(), QStringLiteral("Provider=SQLOLEDB;Data Source=s"))
        << "the registry's wins";
    EXPECT_EQ(s->DatabaseType(), ADO_DataBase);
    // What the registry key does not hold is filled from the file named by DBConfigFile.
    EXPECT_EQ(s->YOMGroup(), QStringLiteral("Mine"));
    EXPECT_EQ(s->DDL()->UserDDLBLOB(), QStringLiteral("MEDIUMBLOB"));

    // The ADOConnection written above is still in the key, so both now stand side by side and
    // FireDAC has to win. The braces around the whole value are removed on reading.
    RegWriteString(QStringLiteral("Database"), QStringLiteral("Geo"), QStringLiteral("FireDACConnection"),
                   QStringLiteral("{DriverID=PG;Server=reg}"));
    auto f = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    f->UserRegistry = true;
    // Set to the other type first, so that FDC_DataBase below must come from the read and not from
    // the default.
    f->SetDatabaseType(ADO_DataBase);
    f->ReadIniParams(QStringLiteral("Geo"), false);
    EXPECT_EQ(f->ConnectionString(), QStringLiteral("DriverID=PG;Server=reg"));
    EXPECT_EQ(f->DatabaseType(), FDC_DataBase);

    auto ddl = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    ddl->UserRegistry = true;
    // A read of the DDL words follows DBConfigFile as well, but leaves the connection string and
    // the group of both sources out.
    ddl->ReadIniParams(QStringLiteral("Geo"), true);
    EXPECT_TRUE(ddl->ConnectionString().isEmpty());
    EXPECT_TRUE(ddl->YOMGroup().isEmpty());
    EXPECT_TRUE(ddl->DDL()->UserDefined());
    EXPECT_EQ(ddl->DDL()->UserDDLBLOB(), QStringLiteral("MEDIUMBLOB"));
}

}  // namespace
