// The version list of the KEBZ update and the choice of its actions.
#include "commands/customer/Meth_KEBZ_UpdateArchiveRun.h"

#include "commands/customer/ArchiveTestSupport.h"
#include "commands/projects/LocationCommandsTestSupport.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/TPTO_Protokoll.h"

#include <gtest/gtest.h>

namespace {

// The input is unsorted and names ERST twice, yet one ERST row is expected. The working codes come
// first in sorted order, followed by the sorted archive-only ones, AA01 before ZZ01.
TEST(KEBZVersions, BothSidesUpdateTheWorkingOnlyAppendsAndTheArchiveOnlyCannotBeChosen)
{
    const QList<TLayerVersion> versions = KEBZ_BuildVersionList(
        {QStringLiteral("SV02"), QStringLiteral("ERST"), QStringLiteral("ERST")},
        {QStringLiteral("ZZ01"), QStringLiteral("ERST"), QStringLiteral("AA01")}, [](const QString& Code) {
            // The empty text for every other code checks the fallback: SV02 gets "SV02" as its
            // long text.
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
    // Has to stop the test on a mismatch, as the loop below indexes versions by the expected rows.
    ASSERT_EQ(versions.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TLayerVersion& v = versions[qsizetype(i)];
        EXPECT_EQ(v.VersionCode, QLatin1String(expected[i].Code));
        EXPECT_EQ(v.VersionLong, QLatin1String(expected[i].Long));
        EXPECT_EQ(v.VersionAction, expected[i].Action) << expected[i].Code;
        EXPECT_EQ(v.CanSelect(), expected[i].Selectable) << expected[i].Code;
    }
}

// The list is ERST (update), SV02 (append) and SV09 (none). All calls work on the same list, so
// each one also shows that the choice of the previous call is replaced.
TEST(KEBZVersions, OnlyTickedChoosableVersionsAreChosen)
{
    QList<TLayerVersion> versions = KEBZ_BuildVersionList({QStringLiteral("ERST"), QStringLiteral("SV02")},
                                                          {QStringLiteral("ERST"), QStringLiteral("SV09")});
    // A tick on the archive-only version does not count.
    EXPECT_EQ(KEBZ_SelectActions(versions, {false, true, true}), 1);
    // ERST could be updated but has no tick, so its selected action is none.
    EXPECT_EQ(versions[0].SelectedAction, lvaction_none);
    EXPECT_EQ(versions[1].SelectedAction, lvaction_append);
    EXPECT_EQ(versions[2].SelectedAction, lvaction_none);
    // No ticks: nothing to run (the window shows 9346).
    EXPECT_EQ(KEBZ_SelectActions(versions, {false, false, false}), 0);
    // SV02 was selected by the first call and has to be reset here.
    for (const TLayerVersion& v : versions)
        EXPECT_EQ(v.SelectedAction, lvaction_none);
    // Two ticks for three versions: the absent third one counts as unticked, and both ticked
    // versions can be chosen.
    EXPECT_EQ(KEBZ_SelectActions(versions, {true, true}), 2);
    EXPECT_EQ(versions[0].SelectedAction, lvaction_update);
}

using namespace ProjectTest;
using namespace ArchiveTest;

// Working "Geo" (SQLite) and archive "Arch" with SEP3 boreholes, whose
// general data "LOC_S3STAMM" is the archive's register; the archive is a second SQLite file, or
// the database server of the suite (CustomerCommandsSystemsKEBZ).
class KEBZUpdate : public LocationCommands {
protected:
    // Called by PrepareGeo and virtual, so that a derived fixture can place the archive elsewhere.
    virtual void PrepareArchive() { WriteCon(QStringLiteral("Arch")); }
    void PrepareGeo() override
    {
        // The register "LOC_S3STAMM" is the general data of the SEP3 boreholes.
        AddTypeOver(*Types, QStringLiteral("KWOBSEP3"), QStringLiteral("SEP3 borehole"),
                    QStringLiteral("S3STAMM"));
        // The version number is field 2 of the title and layer tables, where
        // the version's take-over writes it.
        AddTable(QStringLiteral("KWOBSEP3"), QStringLiteral("S3SCHTIT"), 18,
                 {"INTV", "INTGRUPPE", "INTNEU", "INTBASIS"});
        // DEPTH is the value by which the tests recognise whose layers the archive holds after a
        // run.
        AddTable(QStringLiteral("KWOBSEP3"), QStringLiteral("S3SCHDAT"), 19, {"INTV", "INTGRUPPE"},
                 {"DEPTH"});
        PrepareArchive();
    }
    void SetUp() override
    {
        LocationCommands::SetUp();
        // A fatal failure or skip in the base SetUp returns from that function alone. Without this
        // check the code below would go on with a fixture that is not set up.
        if (HasFatalFailure() || IsSkipped()) return;
        Arch = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                   ->FindDatabaseByName(QStringLiteral("Arch"));
        ASSERT_TRUE(Arch);
        Arch->TreeViewUI_ExpandNode(false);
        // The archive needs a project under the same id, because NewSEP3 adds its boreholes to
        // PrjID in either database.
        ASSERT_TRUE(CreateProject(*Arch, PrjID));
    }
    // A SEP3 borehole of the database with its GUID and one layer per version.
    qint32 NewSEP3(TYOMDB_Database& Node, const QString& Guid, std::initializer_list<const char*> Groups,
                   const QString& Depth = QStringLiteral("1.5"))
    {
        TYClass_Database& db = Db(Node);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        // The borehole is first created, then loaded into an object, filled there and saved back.
        const qint32 id = access->OBJECT_NewToProject(db, QStringLiteral("KWOBSEP3"), PrjID);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&db);
        access->OBJECT_LoadData(db, *object, PrjID, id);
        object->GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), Guid, false, true);
        qint32 v = 0;
        for (const char* group : Groups) {
            // Versions are numbered from 1 in the order of Groups: {"ERST", "SV02"} makes ERST
            // version 1 and SV02 version 2.
            ++v;
            int index = -1;
            // Returns the layer table of version v and sets index to the version's record in the
            // title table, which is used below to enter the code.
            TYClass_Table* layers = object->CATTABS_VersionNeeded(CatT_LayerDescription, v, index);
            TYClass_Table* titles = object->CATTABS_FindMasterTable(CatT_LayerDescription);
            // An ASSERT needs a function returning void, so the failure is recorded here and the
            // next line leaves by hand before a null table is used.
            EXPECT_TRUE(layers && titles);
            if (!layers || !titles) return id;
            titles->GetRecord(index)->SetValue(titles->FindFieldIndex(QStringLiteral("INTGRUPPE")),
                                               QString::fromLatin1(group));
            TYClass_Record* r = layers->AppendObjectRecord(false);
            r->SetValueInt(layers->FindFieldIndex(QStringLiteral("INTV")), v);
            r->SetValue(layers->FindFieldIndex(QStringLiteral("DEPTH")), Depth);
            // The code stands in the layer as well as in the title record, and the version number
            // links the layer to its version.
            r->SetValue(layers->FindFieldIndex(QStringLiteral("INTGRUPPE")), QString::fromLatin1(group));
        }
        // The layers were appended to the versions' own tables; the summary table has to be
        // rebuilt from them before saving.
        object->TTABS_UpdateSummaryTable(CatT_LayerDescription);
        access->OBJECT_SaveData(db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }

    // "version depth" of the archived borehole's layers, by version.
    QStringList ArchivedLayers(qint32 ID)
    {
        // Reads the rows by SQL rather than through the object classes, so it shows what was
        // really stored. The ORDER BY gives the comparisons a fixed order.
        QStringList rows;
        QList<bool> present;
        Link(*Arch).ReadRowTexts(QStringLiteral("SELECT INTV, DEPTH FROM ") +
                                     Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3SCHDAT")) +
                                     QStringLiteral(" WHERE PRJ_ID = :P AND LOCID = :L ORDER BY INTV, DEPTH"),
                                 {{QStringLiteral("P"), PrjID}, {QStringLiteral("L"), ID}},
                                 {QStringLiteral("INTV"), QStringLiteral("DEPTH")}, present,
                                 [&](const QStringList& Texts) {
                                     // Passing through double removes differences in how a
                                     // database writes numbers: "1.50" and "1.5" both give "1.5",
                                     // so a row reads "1 1.5".
                                     rows << QString::number(Texts[0].toDouble()) + QLatin1Char(' ') +
                                                 QString::number(Texts[1].toDouble());
                                 });
        return rows;
    }
    // Taken before and after a run, equal checksums show that the rows of the archive's object
    // tables are unchanged.
    QString ArchiveRows() { return RowsChecksum(Link(*Arch), ArchiveObjectTables(*Types)); }

    TYOMDB_Database* Arch = nullptr;
    // Shared by all runs within one test, so a test that runs twice clears it before checking the
    // second run's lines.
    TPTO_Protokoll Protocol;
};

// The archive on the system under test: the server of the suite, SQLite
// in the plain run.
class CustomerCommandsSystemsKEBZ : public ArchiveOnServer<KEBZUpdate> {};

// The three working boreholes cover the three search results: G1 is in the archive once, G2 twice,
// and the third GUID, which contains quotes, not at all.
TEST_F(CustomerCommandsSystemsKEBZ, TheSearchMatchesByGuidAsTextAndAnUnchangedBoreholeIsNotSaved)
{
    const qint32 archived = NewSEP3(*Arch, QStringLiteral("G1"), {"ERST"});
    // Two archive boreholes share G2 and carry SV09, a code that must not appear among the
    // archive's versions since neither is a unique match.
    NewSEP3(*Arch, QStringLiteral("G2"), {"SV09"});
    NewSEP3(*Arch, QStringLiteral("G2"), {"SV09"});
    const QList<TSourceObject> objects = {
        {PrjID, NewSEP3(*Geo, QStringLiteral("G1"), {"ERST", "SV02"}), QStringLiteral("W1")},
        {PrjID, NewSEP3(*Geo, QStringLiteral("G2"), {"ERST"}), QStringLiteral("W2")},
        {PrjID, NewSEP3(*Geo, QStringLiteral("G3' OR '1'='1"), {"ERST"}), QStringLiteral("W3")},
    };
    const TKEBZSearch search = KEBZ_SearchArchive(Database(), Db(*Arch), objects);
    // The checks below index Sources, which keeps the order of objects.
    ASSERT_EQ(search.Sources.size(), 3);
    EXPECT_EQ(search.Sources[0].SearchResult, FoundUnique);
    EXPECT_EQ(search.Sources[0].ArchiveObjectID, archived);
    EXPECT_EQ(search.Sources[1].SearchResult, FoundMultiple);
    EXPECT_EQ(search.Sources[2].SearchResult, FoundNot);
    EXPECT_EQ(search.ArchiveObjectsFounded, 1);
    // ERST occurs in all three working boreholes and is listed once.
    EXPECT_EQ(search.SourceVersionCodes, (QStringList{QStringLiteral("ERST"), QStringLiteral("SV02")}));
    EXPECT_EQ(search.DestVersionCodes, QStringList{QStringLiteral("ERST")});

    QList<TLayerVersion> versions = KEBZ_BuildVersionList(search.SourceVersionCodes, search.DestVersionCodes);
    // The list is ERST (update) and SV02 (append), so the second tick chooses SV02.
    ASSERT_EQ(KEBZ_SelectActions(versions, {false, true}), 1);
    const QString before = Link(*Arch).YDO_FDC_ExecuteScalar(
        QStringLiteral("SELECT COUNT(*) FROM ") +
        Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3SCHDAT")));
    // The null date goes no further than the protocol's head line.
    const TKEBZUpdateCount count =
        KEBZ_RunUpdate(Protocol, Database(), Db(*Arch), search.Sources, versions, QDateTime());
    EXPECT_FALSE(count.Failed);
    // The types here carry no version descriptors, so the working borehole
    // lacks the chosen version: reported, and the unchanged borehole is not saved.
    EXPECT_EQ(count.Saved, 0);
    // W1 alone reaches the comparison. W2 and W3 are reported without being loaded and enter
    // neither count.
    EXPECT_EQ(count.Unchanged, 1);
    EXPECT_EQ(Link(*Arch).YDO_FDC_ExecuteScalar(
                  QStringLiteral("SELECT COUNT(*) FROM ") +
                  Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3SCHDAT"))),
              before);
    // One line is checked for each way a borehole can end here: the lacking version of W1, the
    // several matches of W2 and the missing match of W3.
    const QStringList& lines = Protocol.Lines();
    for (const QString& line :
         {QStringLiteral("QUARVOGUID: G1  (W1)"), QStringLiteral("SV02: ") + GetResString(9349),
          GetResStringFmt(9348, {TY_Variant(QStringLiteral("G2"))}),
          GetResStringFmt(9225, {TY_Variant(QStringLiteral("G3' OR '1'='1"))})})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

TEST_F(CustomerCommandsSystemsKEBZ, TheChosenVersionsAreReplacedOrAddedAndALackingOneIsReported)
{
    // Codes that name the version numbers ("0002": version 2), as the
    // update takes a version over by its code.
    const qint32 a1 = NewSEP3(*Arch, QStringLiteral("G1"), {"0001"});
    const qint32 a2 = NewSEP3(*Arch, QStringLiteral("G2"), {"0001"});
    // The depths tell the origin of a layer: archive layers have the default 1.5, those of the
    // working G1 have 7.5 and those of the working G2 have 2.5.
    const QList<TSourceObject> objects = {
        {PrjID, NewSEP3(*Geo, QStringLiteral("G1"), {"0001", "0002"}, QStringLiteral("7.5")),
         QStringLiteral("W1")},
        {PrjID, NewSEP3(*Geo, QStringLiteral("G2"), {"0001"}, QStringLiteral("2.5")), QStringLiteral("W2")},
    };
    const TKEBZSearch search = KEBZ_SearchArchive(Database(), Db(*Arch), objects);
    EXPECT_EQ(search.ArchiveObjectsFounded, 2);
    QList<TLayerVersion> versions = KEBZ_BuildVersionList(search.SourceVersionCodes, search.DestVersionCodes);
    ASSERT_EQ(versions.size(), 2);
    // 0001 is on both sides, while 0002 comes from the working G1 alone. The list covers both
    // boreholes together, so G2 is offered 0002 too.
    EXPECT_EQ(versions[0].VersionAction, lvaction_update);
    EXPECT_EQ(versions[1].VersionAction, lvaction_append);
    const QStringList old = {QStringLiteral("1 1.5")};
    ASSERT_EQ(ArchivedLayers(a1), old);

    // Only the added version: the second borehole lacks it and is not saved.
    ASSERT_EQ(KEBZ_SelectActions(versions, {false, true}), 1);
    TKEBZUpdateCount count = KEBZ_RunUpdate(Protocol, Database(), Db(*Arch), search.Sources, versions, {});
    EXPECT_FALSE(count.Failed);
    EXPECT_EQ(count.Saved, 1);
    EXPECT_EQ(count.Unchanged, 1);
    // Version 1 stays at 1.5 although the working one has 7.5, because it was not ticked; version
    // 2 arrives beside it.
    EXPECT_EQ(ArchivedLayers(a1), (QStringList{QStringLiteral("1 1.5"), QStringLiteral("2 7.5")}));
    EXPECT_EQ(ArchivedLayers(a2), old);
    // The lines follow the order of the sources: added for G1, then not found for G2.
    EXPECT_EQ(Protocol.Lines().filter(QStringLiteral("0002: ")),
              (QStringList{QStringLiteral("0002: ") + GetResString(9351),
                           QStringLiteral("0002: ") + GetResString(9349)}));

    // The update of the version both have replaces the archive's layers.
    Protocol.Clear();
    // The search is not repeated. The stored archive ids still apply, and the new ticks drop the
    // earlier choice of 0002.
    ASSERT_EQ(KEBZ_SelectActions(versions, {true, false}), 1);
    count = KEBZ_RunUpdate(Protocol, Database(), Db(*Arch), search.Sources, versions, {});
    EXPECT_FALSE(count.Failed);
    // Version 1 goes from 1.5 to 7.5, replaced rather than added to, and version 2 from the first
    // run is kept.
    EXPECT_EQ(ArchivedLayers(a1), (QStringList{QStringLiteral("1 7.5"), QStringLiteral("2 7.5")}));
    EXPECT_EQ(ArchivedLayers(a2), QStringList{QStringLiteral("1 2.5")});
    // Two equal lines, one for each borehole.
    EXPECT_EQ(Protocol.Lines().filter(QStringLiteral("0001: ")),
              (QStringList(2, QStringLiteral("0001: ") + GetResString(9350))));
}

TEST_F(CustomerCommandsSystemsKEBZ, AQuotedGuidFindsNothingAndChangesNoRow)
{
    // One archived borehole: a key read into the statement's text would match it.
    NewSEP3(*Arch, QStringLiteral("G1"), {"0001"});
    // Taken after the archive borehole is stored, so that its creation does not count as a change.
    const QString before = ArchiveRows();
    const TKEBZSearch search = KEBZ_SearchArchive(
        Database(), Db(*Arch),
        {{PrjID, NewSEP3(*Geo, QStringLiteral("x' OR '1'='1"), {"0001"}), QStringLiteral("W")}});
    ASSERT_EQ(search.Sources.size(), 1);
    EXPECT_EQ(search.Sources[0].SearchResult, FoundNot);
    EXPECT_EQ(search.ArchiveObjectsFounded, 0);
    // With no archive codes 0001 becomes an append and can be chosen. The run thus starts with a
    // selected version, and it is the search result that keeps it from writing.
    QList<TLayerVersion> versions = KEBZ_BuildVersionList(search.SourceVersionCodes, {});
    ASSERT_EQ(KEBZ_SelectActions(versions, {true}), 1);
    const TKEBZUpdateCount count =
        KEBZ_RunUpdate(Protocol, Database(), Db(*Arch), search.Sources, versions, {});
    EXPECT_EQ(count.Saved, 0);
    // Compares the contents, so an altered row would show even if the number of rows stayed the
    // same.
    EXPECT_EQ(ArchiveRows(), before);
}

}  // namespace
