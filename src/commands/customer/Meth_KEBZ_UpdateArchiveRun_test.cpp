// The version list of the KEBZ update and the choice of its actions.
#include "commands/customer/Meth_KEBZ_UpdateArchiveRun.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/TPTO_Protokoll.h"

#include <gtest/gtest.h>

namespace {

TEST(KEBZVersions, BothSidesUpdateTheWorkingOnlyAppendsAndTheArchiveOnlyCannotBeChosen)
{
    const QList<TLayerVersion> versions = KEBZ_BuildVersionList(
        {QStringLiteral("SV02"), QStringLiteral("ERST"), QStringLiteral("ERST")},
        {QStringLiteral("ZZ01"), QStringLiteral("ERST"), QStringLiteral("AA01")}, [](const QString& Code) {
            return Code == QStringLiteral("ERST") ? QStringLiteral("Erstaufnahme") : QString();
        });
    struct Row {
        const char* Code;
        const char* Long;
        TLayerVersionAction Action;
        bool Selectable;
    } expected[] = {
        {"ERST", "Erstaufnahme", lvaction_update, true},
        {"SV02", "SV02", lvaction_append, true},
        {"AA01", "AA01", lvaction_none, false},
        {"ZZ01", "ZZ01", lvaction_none, false},
    };
    ASSERT_EQ(versions.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TLayerVersion& v = versions[qsizetype(i)];
        EXPECT_EQ(v.VersionCode, QLatin1String(expected[i].Code));
        EXPECT_EQ(v.VersionLong, QLatin1String(expected[i].Long));
        EXPECT_EQ(v.VersionAction, expected[i].Action) << expected[i].Code;
        EXPECT_EQ(v.CanSelect(), expected[i].Selectable) << expected[i].Code;
    }
}

TEST(KEBZVersions, OnlyTickedChoosableVersionsAreChosen)
{
    QList<TLayerVersion> versions = KEBZ_BuildVersionList({QStringLiteral("ERST"), QStringLiteral("SV02")},
                                                          {QStringLiteral("ERST"), QStringLiteral("SV09")});
    // A tick on the archive-only version does not count.
    EXPECT_EQ(KEBZ_SelectActions(versions, {false, true, true}), 1);
    EXPECT_EQ(versions[0].SelectedAction, lvaction_none);
    EXPECT_EQ(versions[1].SelectedAction, lvaction_append);
    EXPECT_EQ(versions[2].SelectedAction, lvaction_none);
    // No ticks: nothing to run (the window shows 9346).
    EXPECT_EQ(KEBZ_SelectActions(versions, {false, false, false}), 0);
    for (const TLayerVersion& v : versions)
        EXPECT_EQ(v.SelectedAction, lvaction_none);
    EXPECT_EQ(KEBZ_SelectActions(versions, {true, true}), 2);
    EXPECT_EQ(versions[0].SelectedAction, lvaction_update);
}

using namespace ProjectTest;

// Working "Geo" and archive "Arch" with SEP3 boreholes and the archive
// register "LOC_S3STAMM".
class KEBZUpdate : public LocationCommands {
protected:
    void PrepareGeo() override
    {
        WriteCon(QStringLiteral("Arch"));
        AddType(QStringLiteral("KWOBSEP3"), QStringLiteral("SEP3 borehole"), true);
        Types->FindDefinitionsCoreStructure(QStringLiteral("KWOBSEP3LOC"))
            ->FieldDefs()
            ->AddField(QStringLiteral("QUARVOGUID"), QStringLiteral("C"), 38, 0, 0, 0,
                       QStringLiteral("GUID"));
        AddTable(QStringLiteral("KWOBSEP3"), QStringLiteral("S3SCHTIT"), 18,
                 {"INTGRUPPE", "INTNEU", "INTBASIS"}, {"INTV"});
        AddTable(QStringLiteral("KWOBSEP3"), QStringLiteral("S3SCHDAT"), 19, {"INTGRUPPE"},
                 {"INTV", "DEPTH"});
    }
    void SetUp() override
    {
        LocationCommands::SetUp();
        Arch = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                   ->FindDatabaseByName(QStringLiteral("Arch"));
        ASSERT_TRUE(Arch);
        Arch->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(CreateProject(*Arch, PrjID));
        Link(*Arch).ExecuteSQL(
            QStringLiteral("CREATE TABLE ") + Register() +
            QStringLiteral(" (QUARVOGUID VARCHAR(38), PRJ_ID VARCHAR(20), LOCID INTEGER)"));
    }
    QString Register() { return Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3STAMM")); }
    // A SEP3 borehole of the database with its GUID and one layer per version.
    qint32 NewSEP3(TYOMDB_Database& Node, const QString& Guid, std::initializer_list<const char*> Groups)
    {
        TYClass_Database& db = Db(Node);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(db, QStringLiteral("KWOBSEP3"), PrjID);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&db);
        access->OBJECT_LoadData(db, *object, PrjID, id);
        object->GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), Guid, false, true);
        qint32 v = 0;
        for (const char* group : Groups) {
            ++v;
            int index = -1;
            TYClass_Table* layers = object->CATTABS_VersionNeeded(CatT_LayerDescription, v, index);
            TYClass_Table* titles = object->CATTABS_FindMasterTable(CatT_LayerDescription);
            EXPECT_TRUE(layers && titles);
            if (!layers || !titles) return id;
            titles->GetRecord(index)->SetValue(titles->FindFieldIndex(QStringLiteral("INTGRUPPE")),
                                               QString::fromLatin1(group));
            TYClass_Record* r = layers->AppendObjectRecord(false);
            r->SetValueInt(layers->FindFieldIndex(QStringLiteral("INTV")), v);
            r->SetValue(layers->FindFieldIndex(QStringLiteral("DEPTH")), QStringLiteral("1.5"));
            r->SetValue(layers->FindFieldIndex(QStringLiteral("INTGRUPPE")), QString::fromLatin1(group));
        }
        object->TTABS_UpdateSummaryTable(CatT_LayerDescription);
        access->OBJECT_SaveData(db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        if (&Node == Arch)
            Link(*Arch).ExecuteSQL(
                QStringLiteral("INSERT INTO ") + Register() +
                    QStringLiteral(" (QUARVOGUID, PRJ_ID, LOCID) VALUES (:G, :P, :L)"),
                {{QStringLiteral("G"), Guid}, {QStringLiteral("P"), PrjID}, {QStringLiteral("L"), id}});
        return id;
    }

    TYOMDB_Database* Arch = nullptr;
    TPTO_Protokoll Protocol;
};

TEST_F(KEBZUpdate, TheSearchMatchesByGuidAsTextAndAnUnchangedBoreholeIsNotSaved)
{
    const qint32 archived = NewSEP3(*Arch, QStringLiteral("G1"), {"ERST"});
    NewSEP3(*Arch, QStringLiteral("G2"), {"SV09"});
    NewSEP3(*Arch, QStringLiteral("G2"), {"SV09"});
    const QList<TSourceObject> objects = {
        {PrjID, NewSEP3(*Geo, QStringLiteral("G1"), {"ERST", "SV02"}), QStringLiteral("W1")},
        {PrjID, NewSEP3(*Geo, QStringLiteral("G2"), {"ERST"}), QStringLiteral("W2")},
        {PrjID, NewSEP3(*Geo, QStringLiteral("G3' OR '1'='1"), {"ERST"}), QStringLiteral("W3")},
    };
    const TKEBZSearch search = KEBZ_SearchArchive(Database(), Db(*Arch), objects);
    ASSERT_EQ(search.Sources.size(), 3);
    EXPECT_EQ(search.Sources[0].SearchResult, FoundUnique);
    EXPECT_EQ(search.Sources[0].ArchiveObjectID, archived);
    EXPECT_EQ(search.Sources[1].SearchResult, FoundMultiple);
    EXPECT_EQ(search.Sources[2].SearchResult, FoundNot);
    EXPECT_EQ(search.ArchiveObjectsFounded, 1);
    EXPECT_EQ(search.SourceVersionCodes, (QStringList{QStringLiteral("ERST"), QStringLiteral("SV02")}));
    EXPECT_EQ(search.DestVersionCodes, QStringList{QStringLiteral("ERST")});

    QList<TLayerVersion> versions = KEBZ_BuildVersionList(search.SourceVersionCodes, search.DestVersionCodes);
    ASSERT_EQ(KEBZ_SelectActions(versions, {false, true}), 1);
    const QString before = Link(*Arch).YDO_FDC_ExecuteScalar(
        QStringLiteral("SELECT COUNT(*) FROM ") +
        Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3SCHDAT")));
    const TKEBZUpdateCount count =
        KEBZ_RunUpdate(Protocol, Database(), Db(*Arch), search.Sources, versions, QDateTime());
    EXPECT_FALSE(count.Failed);
    // The types here carry no version descriptors, so the working borehole
    // lacks the chosen version: reported, and the unchanged borehole is not saved.
    EXPECT_EQ(count.Saved, 0);
    EXPECT_EQ(count.Unchanged, 1);
    EXPECT_EQ(Link(*Arch).YDO_FDC_ExecuteScalar(
                  QStringLiteral("SELECT COUNT(*) FROM ") +
                  Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3SCHDAT"))),
              before);
    const QStringList& lines = Protocol.Lines();
    for (const QString& line :
         {QStringLiteral("QUARVOGUID: G1  (W1)"), QStringLiteral("SV02: ") + GetResString(9349),
          GetResStringFmt(9348, {TY_Variant(QStringLiteral("G2"))}),
          GetResStringFmt(9225, {TY_Variant(QStringLiteral("G3' OR '1'='1"))})})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

}  // namespace
