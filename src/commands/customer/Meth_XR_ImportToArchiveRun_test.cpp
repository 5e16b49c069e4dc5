// The XR import: SEP3 boreholes matched by GUID, the coordinates taken
// only with their box, and the target project of a new object asked once
// when kept. The working database is SQLite; the archive is a second SQLite
// file, or the database server of the suite (CustomerCommandsSystemsXR).
#include "commands/customer/Meth_XR_ImportToArchiveRun.h"

#include "commands/customer/ArchiveTestSupport.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "foundation/helpers/TQuarvoInvid.h"

#include <gtest/gtest.h>

namespace {

using namespace ProjectTest;
using namespace ArchiveTest;

// Geo is the working database and Arch the archive. Both hold a project with the same PrjID, so
// objects are told apart by their database, ID and GUID. Each test makes its objects with New,
// runs the import through Run and checks what it reads back.
class XRImport : public LocationCommands {
protected:
    // Virtual, so that a derived fixture can put the archive on another database system.
    virtual void PrepareArchive() { WriteCon(QStringLiteral("Arch")); }
    void PrepareGeo() override
    {
        AddTypeOver(*Types, QStringLiteral("KWOBSEP3"), QStringLiteral("SEP3 borehole"),
                    QStringLiteral("S3STAMM"));
        // The filters of the well design, one measuring point each.
        AddTable(QStringLiteral("KWOBSEP3"), QStringLiteral("S3ASBFI"), 8, {QStringLiteral("INVID")},
                 {QStringLiteral("INVZBEG"), QStringLiteral("INVZEND")})
            ->Description()
            ->SetTab_InvestigationType(QStringLiteral("GWM"));
        PrepareArchive();
    }
    void SetUp() override
    {
        LocationCommands::SetUp();
        // The base may have failed or skipped, which ends only its own SetUp; without this check
        // the lookup below would run on a fixture that is half set up.
        if (HasFatalFailure() || IsSkipped()) return;
        Arch = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                   ->FindDatabaseByName(QStringLiteral("Arch"));
        ASSERT_TRUE(Arch);
        Arch->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(CreateProject(*Arch, PrjID));
    }
    // Creates an empty object in the project, loads it, fills in name, GUID and coordinates, and
    // saves it. The GUID is taken as given, so a test can use the same one in both databases to
    // make a match, or one full of quotes. Returns the new object's ID within PrjID.
    qint32 New(TYOMDB_Database& Node, const QString& Type, const QString& Name, const QString& Guid, double X,
               double Y)
    {
        TYClass_Database& db = Db(Node);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(db, Type, PrjID);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&db);
        access->OBJECT_LoadData(db, *object, PrjID, id);
        object->GENDATA_SetLongName(Name);
        object->GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), Guid, false, true);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, X);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, Y);
        access->OBJECT_SaveData(db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    // Loads the object anew on each call, so the checks see what was stored and not what an
    // earlier load held.
    QuarvoPtr<TYClass_QuarvoObject> Archived(qint32 ID)
    {
        auto object = TYClass_QuarvoObject::Database_Create(&Db(*Arch));
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(Db(*Arch), *object, PrjID, ID);
        return object;
    }
    // Runs the import for working objects of PrjID. Each gets the name "O" and its ID, so object 7
    // is "O7"; this is the name the project question shows, not the long name given to New. The
    // time goes only into the protocol's heading, so an invalid one will do.
    TArchiveRunCount Run(const QList<qint32>& IDs, const TXRImportOptions& Options)
    {
        QList<TArchiveRunObject> objects;
        for (qint32 id : IDs)
            objects.append({PrjID, id, QStringLiteral("O%1").arg(id)});
        return XR_RunImportToArchive(Protocol, Database(), Db(*Arch), objects, Options, QDateTime());
    }
    // Counts the rows of the archive's register; tests compare it before and after a run to see
    // how many objects were added.
    int ArchiveObjects() { return Rows(*Arch, QStringLiteral("LOC_LOCREG")); }
    // The object's filters replaced: measuring points 1, 2, ... from the depths.
    void Filters(TYOMDB_Database& Node, qint32 ID, const QStringList& Tops)
    {
        TYClass_Database& db = Db(Node);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&db);
        access->OBJECT_LoadData(db, *object, PrjID, ID);
        TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("S3ASBFI"));
        ASSERT_TRUE(table);
        // Cleared first, so a second call replaces the earlier measuring points and the numbering
        // starts again at 1.
        table->ClearRecords();
        for (int i = 0; i < Tops.size(); ++i) {
            TYClass_Record* r = table->AppendObjectRecord(false);
            // The INVID is built from the project, this object's ID and the point number i + 1, so
            // two depths give points 1 and 2. As the ID is part of it, filters copied to another
            // object need renumbering.
            r->SetValue(table->FindFieldIndex(QStringLiteral("INVID")),
                        TQuarvoInvid(PrjID, ID, QStringLiteral("GWM"), i + 1).Text());
            r->SetValue(table->FindFieldIndex(QStringLiteral("INVZBEG")), Tops[i]);
        }
        access->OBJECT_SaveData(db, *object, SaveLOCOption(slo_CalcUpdateFlags));
    }
    // "INVID INVZBEG" of the archived object's filters, in order.
    QStringList ArchivedFilters(qint32 ID)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = Archived(ID);
        QStringList rows;
        // An object without the table gives an empty list.
        if (TYClass_Table* table = object->TABLES_FindTable(QStringLiteral("S3ASBFI")))
            for (int i = 0; i < table->GetRecordCount(); ++i)
                rows << table->GetRecord(i)->GetValue(table->FindFieldIndex(QStringLiteral("INVID"))) +
                            QLatin1Char(' ') +
                            table->GetRecord(i)->GetValue(table->FindFieldIndex(QStringLiteral("INVZBEG")));
        return rows;
    }

    TYOMDB_Database* Arch = nullptr;
    TPTO_Protokoll Protocol;
};

// The archive on the system under test: the server of the suite, SQLite
// in the plain run.
class CustomerCommandsSystemsXR : public ArchiveOnServer<XRImport> {};

// The archived object starts as "Old" at 100, the working one as "New" at 200. Both boxes bring
// name and position. GenData alone brings the name but leaves X at 100, and Coordinates alone
// moves X to 200 but leaves the name "Old".
TEST_F(CustomerCommandsSystemsXR, TheCoordinatesComeOverOnlyWithTheirBox)
{
    struct Case {
        bool GenData, Coordinates;
        const char* Name;
        double X;
    } cases[] = {
        {true, true, "New", 200.0},
        {true, false, "New", 100.0},
        {false, true, "Old", 200.0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has its own GUID, {G1} to {G3}. With a shared one the second case would find
        // two archived objects and be refused.
        const QString guid = QStringLiteral("{G%1}").arg(++n);
        const qint32 archived =
            New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("Old"), guid, 100.0, 100.0);
        const qint32 working =
            New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("New"), guid, 200.0, 200.0);
        TXRImportOptions options;
        options.GenData = c.GenData;
        options.Coordinates = c.Coordinates;
        // The options have no project callback, so a missed match would save nothing; a count of 1
        // shows that the archived object was found.
        EXPECT_EQ(Run({working}, options).Saved, 1);
        QuarvoPtr<TYClass_QuarvoObject> object = Archived(archived);
        EXPECT_EQ(object->GENDATA_GetLongName(), QLatin1String(c.Name)) << n;
        EXPECT_DOUBLE_EQ(object->GENDATA_GetX(), c.X) << n;
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), guid);
    }
}

// Goes through three runs on one pair of objects. One working filter against two archived ones is
// refused, the same pair with Casing off takes over the rest, and two against two replaces the
// filters.
TEST_F(CustomerCommandsSystemsXR, TheWellDesignComesOverOnlyWithEveryArchivedMeasuringPoint)
{
    // Different IDs in the two databases, so that the renumbering shows.
    New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("Spare"), QStringLiteral("{X}"), 1, 1);
    const qint32 a =
        New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("Old"), QStringLiteral("{W}"), 1, 1);
    const qint32 w =
        New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("New"), QStringLiteral("{W}"), 1, 1);
    // The last check proves the renumbering only if the two IDs differ.
    ASSERT_NE(a, w);
    Filters(*Arch, a, {QStringLiteral("1.5"), QStringLiteral("2.5")});
    // Kept as text to compare with after both runs that must not touch the filters.
    const QStringList before = ArchivedFilters(a);
    Filters(*Geo, w, {QStringLiteral("7.5")});
    TXRImportOptions options;
    EXPECT_EQ(Run({w}, options).Saved, 0);
    // The list is searched for a whole line, so the two texts have to be joined with a space just
    // as the run writes them.
    EXPECT_TRUE(Protocol.Lines().contains(GetResString(9312) + QLatin1Char(' ') + GetResString(9313)));
    EXPECT_FALSE(Protocol.Lines().contains(GetResString(9222)));
    EXPECT_EQ(ArchivedFilters(a), before);
    // The general data was already changed in memory when the filters were refused, so the old
    // name shows that none of it was saved.
    EXPECT_EQ(Archived(a)->GENDATA_GetLongName(), QStringLiteral("Old")) << "left unsaved as a whole";

    // Unticked, the filters stay and the rest comes over.
    options.Casing = false;
    EXPECT_EQ(Run({w}, options).Saved, 1);
    EXPECT_EQ(ArchivedFilters(a), before);
    EXPECT_EQ(Archived(a)->GENDATA_GetLongName(), QStringLiteral("New"));

    options.Casing = true;
    Filters(*Geo, w, {QStringLiteral("7.5"), QStringLiteral("8.5")});
    EXPECT_EQ(Run({w}, options).Saved, 1);
    // The depths come from the working object, 7.5 and 8.5, while the INVIDs carry the archived
    // object's ID and not that of the working one.
    EXPECT_EQ(
        ArchivedFilters(a),
        (QStringList{TQuarvoInvid(PrjID, a, QStringLiteral("GWM"), 1).Text() + QStringLiteral(" 7.5"),
                     TQuarvoInvid(PrjID, a, QStringLiteral("GWM"), 2).Text() + QStringLiteral(" 8.5")}));
}

// Sends one object of a type that is not imported and two that the archive lacks. The first must
// be refused before any question; the first missing one asks for the project, and the second uses
// the kept answer.
TEST_F(CustomerCommandsSystemsXR, OtherTypesAreRefusedAndTheKeptTargetProjectIsAskedOnce)
{
    const qint32 other =
        New(*Geo, QStringLiteral("DEMO"), QStringLiteral("Demo"), QStringLiteral("{D}"), 1, 1);
    // The quotes in this GUID must reach the question unchanged and must not disturb the search.
    const qint32 quote =
        New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("Q"), QStringLiteral("{x' OR '1'='1}"), 1, 1);
    const qint32 second =
        New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("S"), QStringLiteral("{S}"), 1, 1);
    // Makes sure the archive is not empty, so that the two others are added because they do not
    // match and not for want of candidates.
    New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("A"), QStringLiteral("{A}"), 1, 1);
    const int before = ArchiveObjects();
    QStringList questions;
    TXRImportOptions options;
    options.SelectTargetProject = [&](const QString& Question, QString& Project, bool& Keep) {
        questions << Question;
        Project = PrjID;
        Keep = true;
        return true;
    };
    // The order of the IDs matters: the one question expected is about the second of them.
    const TArchiveRunCount count = Run({other, quote, second}, options);
    EXPECT_EQ(count.Saved, 2);
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], GetResStringFmt(9241, {TY_Variant(QStringLiteral("O%1").arg(quote)),
                                                   TY_Variant(QStringLiteral("{x' OR '1'='1}"))}));
    EXPECT_EQ(ArchiveObjects(), before + 2);
    EXPECT_TRUE(
        Protocol.Lines().contains(GetResStringFmt(9311, {TY_Variant(QStringLiteral("Demo location"))})));
    EXPECT_TRUE(Protocol.Lines().contains(GetResStringFmt(9240, {TY_Variant(QStringLiteral("{S}"))})));

    // Cancelling the question adds nothing and writes no success line.
    Protocol.Clear();
    // The project and its keep flag live inside one run, so this new run has to ask again in spite
    // of the earlier Keep.
    const qint32 third =
        New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("T"), QStringLiteral("{T}"), 1, 1);
    options.SelectTargetProject = [](const QString&, QString&, bool&) { return false; };
    EXPECT_EQ(Run({third}, options).Saved, 0);
    EXPECT_EQ(ArchiveObjects(), before + 2);
    EXPECT_FALSE(Protocol.Lines().contains(GetResStringFmt(9240, {TY_Variant(QStringLiteral("{T}"))})));
}

// Set between quotes in a statement, this GUID would close the literal and read as 'x' OR '1'='1',
// which is true for each row. Bound as text it equals no stored GUID. The braces of the GUID in
// the test before would have made that comparison false, so this one is needed as well.
TEST_F(CustomerCommandsSystemsXR, AQuotedGuidMatchesNoArchivedObjectAndChangesNoRow)
{
    // One archived object: a key read into the statement's text would match it.
    New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("A"), QStringLiteral("{A}"), 1, 1);
    // Taken after the archived object was made, so any difference later comes from the run.
    const QString before = RowsChecksum(Link(*Arch), ArchiveObjectTables(*Types));
    const qint32 quote =
        New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("Q"), QStringLiteral("x' OR '1'='1"), 1, 1);
    int questions = 0;
    TXRImportOptions options;
    // Counts the question and then cancels. The count proves that the search ended with "not
    // found", and the cancel keeps the object from being added.
    options.SelectTargetProject = [&](const QString&, QString&, bool&) {
        ++questions;
        return false;
    };
    EXPECT_EQ(Run({quote}, options).Saved, 0);
    EXPECT_EQ(questions, 1) << "not found, so a new object's project is asked";
    EXPECT_EQ(RowsChecksum(Link(*Arch), ArchiveObjectTables(*Types)), before);
}

// The documents: a matched object's by folder, name and type after its
// save (an older archived one replaced, a missing one added, by the boxes),
// an added object's with the add; with both boxes off none.
TEST_F(XRImport, TheDocumentsComeOverByTheirBoxes)
{
    TArchiveDocuments archive;
    TArchiveDocuments::Prepare(Database());
    TArchiveDocuments::Prepare(Db(*Arch));
    // Matched and Added list the documents expected afterwards as "name|content". With Update
    // alone "a" gets the working content, but "b" and the added object's "c" stay away, since both
    // would be new. With CopyNew alone "b" and "c" arrive and "a" keeps its old content.
    struct Case {
        bool Update, CopyNew;
        QStringList Matched, Added;
    } cases[] = {
        {true, true, {"a|a bytes", "b|b bytes"}, {"c|c bytes"}},
        {true, false, {"a|a bytes"}, {}},
        {false, true, {"a|old a bytes", "b|b bytes"}, {"c|c bytes"}},
        {false, false, {"a|old a bytes"}, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        // A new GUID for each case, so the matched pair of one case is not found again in the
        // next.
        const QString guid = QStringLiteral("{M%1}").arg(n);
        const qint32 archived = New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("A"), guid, 1, 1);
        const qint32 matched = New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("M"), guid, 1, 1);
        const qint32 added =
            New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("N"), QStringLiteral("{N%1}").arg(n), 1, 1);
        const QString archivedInvid = TArchiveDocuments::Invid(Db(*Arch), PrjID, archived);
        // The archived "a" is older than the working one.
        TArchiveDocuments::Add(Db(*Arch), PrjID, archivedInvid, QStringLiteral("old a"), 46000);
        // The document is stored as "old a" and then renamed. Its name now matches the working "a"
        // while its content still reads "old a bytes", so the check can tell which of the two
        // survived.
        Link(*Arch).ExecuteSQL(QStringLiteral("UPDATE ") +
                               Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA")) +
                               QStringLiteral(" SET ADC_NAME = 'a' WHERE ADC_NAME = 'old a'"));
        // Dated 46005 against 46000 in the archive, so the working document is the newer one and
        // may replace the other.
        TArchiveDocuments::Add(Database(), PrjID, TArchiveDocuments::Invid(Database(), PrjID, matched),
                               QStringLiteral("a"), 46005);
        TArchiveDocuments::Add(Database(), PrjID, TArchiveDocuments::Invid(Database(), PrjID, matched),
                               QStringLiteral("b"));
        TArchiveDocuments::Add(Database(), PrjID, TArchiveDocuments::Invid(Database(), PrjID, added),
                               QStringLiteral("c"));
        TXRImportOptions options;
        options.UpdateDocuments = c.Update;
        options.CopyNewDocuments = c.CopyNew;
        // Keep stays false here, which is enough because only one object of each run needs a
        // project.
        options.SelectTargetProject = [&](const QString&, QString& Project, bool&) {
            Project = PrjID;
            return true;
        };
        const int before = ArchiveObjects();
        EXPECT_EQ(Run({matched, added}, options).Saved, 2) << n;
        // Two objects are saved but only one is new. This has to hold before the highest ID below
        // can be taken for the copy.
        ASSERT_EQ(ArchiveObjects(), before + 1);
        // The run does not return the ID of an added object, so the highest one in the project is
        // taken, as the copy was the last object made there.
        const qint32 copy = Link(*Arch)
                                .YDO_FDC_ExecuteScalar(
                                    QStringLiteral("SELECT MAX(LOCID) FROM ") +
                                        Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                                        QStringLiteral(" WHERE PRJ_ID = :P"),
                                    {{QStringLiteral("P"), PrjID}})
                                .toInt();
        EXPECT_EQ(TArchiveDocuments::Read(Db(*Arch), PrjID, archivedInvid), c.Matched) << n;
        EXPECT_EQ(TArchiveDocuments::Read(Db(*Arch), PrjID, TArchiveDocuments::Invid(Db(*Arch), PrjID, copy)),
                  c.Added)
            << n;
    }
}

// Adds the measurement system to the import fixture, so the run's last stage has values to bring
// over.
class XRMeasurements : public XRImport {
protected:
    void PrepareGeo() override
    {
        XRImport::PrepareGeo();
        // Kept in a member because SetUp needs it again once both databases are open.
        System = InstallArchiveMeasurements();
    }
    void SetUp() override
    {
        XRImport::SetUp();
        if (HasFatalFailure()) return;
        // Working database and archive both need W01: the readings are written in one and read
        // back from the other.
        for (TYOMDB_Database* node : {Geo, Arch})
            ASSERT_TRUE(AddW01(Db(*node), *System));
    }
    void TearDown() override
    {
        // The base is torn down first, while the measurement classes it was set up with are still
        // installed.
        XRImport::TearDown();
        UninstallArchiveMeasurements();
    }
    QuarvoPtr<TYClass_MeasurementDescription> System;
};

// Runs the same pair three times: without the measurement box, with it, and with it once more. The
// readings are stored under the working object's INVIDs and must arrive under those of the
// archived one.
TEST_F(XRMeasurements, TheMeasurementValuesComeOverToTheArchivedMeasuringPoints)
{
    New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("Spare"), QStringLiteral("{X}"), 1, 1);
    const qint32 a =
        New(*Arch, QStringLiteral("KWOBSEP3"), QStringLiteral("Old"), QStringLiteral("{M}"), 1, 1);
    const qint32 w =
        New(*Geo, QStringLiteral("KWOBSEP3"), QStringLiteral("New"), QStringLiteral("{M}"), 1, 1);
    Filters(*Arch, a, {QStringLiteral("1.5"), QStringLiteral("2.5")});
    // As many filters as in the archive, since Casing is on by default and fewer would leave the
    // object unsaved and its measurements behind.
    Filters(*Geo, w, {QStringLiteral("1.5"), QStringLiteral("2.5")});
    for (int point : {1, 2})
        W01Reading(Database(), TQuarvoInvid(PrjID, w, QStringLiteral("GWM"), point).Text(),
                   QStringLiteral("7.2"));
    TXRImportOptions options;
    EXPECT_EQ(Run({w}, options).Saved, 1);
    // The object was saved in this run, so an empty result comes from the box being off and not
    // from a refusal.
    EXPECT_TRUE(W01Readings(Db(*Arch)).isEmpty()) << "only when asked for";
    options.MESImport = true;
    const TArchiveRunCount count = Run({w}, options);
    EXPECT_EQ(count.Saved, 1);
    // A failing measurement import leaves the save standing and Saved at 1, so it shows only in
    // this count; the protocol is printed to give the reason.
    EXPECT_EQ(count.AfterFailed, 0) << Protocol.Lines().join(QLatin1Char('\n')).toStdString();
    // Points 1 and 2 of the working object have become points 1 and 2 of the archived one: the
    // number stays and the object ID changes.
    EXPECT_EQ(W01Readings(Db(*Arch)), (QStringList{TQuarvoInvid(PrjID, a, QStringLiteral("GWM"), 1).Text(),
                                                   TQuarvoInvid(PrjID, a, QStringLiteral("GWM"), 2).Text()}));
    // Again: the records of that date are found, not added twice.
    Run({w}, options);
    EXPECT_EQ(W01Readings(Db(*Arch)).size(), 2);
}

}  // namespace
