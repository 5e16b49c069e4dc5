// The import into the MOSN map-sheet projects on two SQLite databases of
// the test installation: "Geo" holds the external project, "Arch" the
// survey's projects "MB" + sheet.
#include "commands/customer/Meth_MOSN_ImportExtRun.h"
#include "commands/customer/Meth_WASK_GeothermieRun.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "data/database/DatabaseTestSupport.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "gis/kernel/TEGISFormatConverter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ProjectTest;

// Sets up the two ends of the import: Database() with project PrjID is the external side, Arch the
// destination with a single sheet project, MB0607. Helpers create boreholes on the one side and
// read back what reached the other.
class MOSNImport : public LocationCommands {
protected:
    void PrepareGeo() override
    {
        WriteCon(QStringLiteral("Arch"));
        // Both borehole types are defined with the same extra fields, so that conversion from the
        // first to the second has somewhere to put them.
        for (const char* type : {"MOSNSTV1", "MOSNSTV2"}) {
            AddType(QString::fromLatin1(type), QString::fromLatin1(type), true);
            // These are text fields of length 20, EPSG included. That lets a case store "0" or
            // "999999" and leaves the reading as a number to the run.
            for (const char* field : {"GA_IDENT", "TK25", "EPSG", "ORIGNAME"})
                Types->FindDefinitionsCoreStructure(QString::fromLatin1(type) + QStringLiteral("LOC"))
                    ->FieldDefs()
                    ->AddField(QString::fromLatin1(field), QStringLiteral("C"), 20, 0, 0, 0,
                               QString::fromLatin1(field));
        }
    }
    void SetUp() override
    {
        LocationCommands::SetUp();
        // Arch can be found by name only because PrepareGeo has written its connection.
        Arch = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                   ->FindDatabaseByName(QStringLiteral("Arch"));
        ASSERT_TRUE(Arch);
        Arch->TreeViewUI_ExpandNode(false);
        // Only sheet 0607 gets a project. The case that expects a missing target project, MB0608,
        // depends on that.
        ASSERT_TRUE(CreateProject(*Arch, QStringLiteral("MB0607")));
        // A point on sheet 0607 (row 6: 55 deg 18' to 24' N; column 7:
        // 6 deg 50' to 7 deg E) in zone 3.
        GeographicToGK(55.35, 6.92, 9.0, East, North);
        // Checks the fixture itself: 55.35 degrees is 55 deg 21' and 6.92 degrees is 6 deg 55.2',
        // both inside the sheet. Were the point elsewhere, the cases would fail for a reason that
        // has nothing to do with the import. Note that north comes first here, while
        // GeographicToGK fills east first.
        ASSERT_EQ(TK25SheetNumberFromGK(North, East), QStringLiteral("0607"));
    }
    // Creates an object in the external project, loads it, fills name, fields and coordinates and
    // saves it. The returned ID is what the protocol lines and the Deleted list are compared with.
    qint32 Borehole(const QString& Type, const QString& Name, const QString& Ident, const QString& Sheet,
                    const QString& EPSG, double X, double Y)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(Database(), Type, PrjID);
        auto object = TYClass_QuarvoObject::Database_Create(&Database());
        access->OBJECT_LoadData(Database(), *object, PrjID, id);
        object->GENDATA_SetLongName(Name);
        for (const auto& [field, value] : {std::pair{"GA_IDENT", Ident}, {"TK25", Sheet}, {"EPSG", EPSG}})
            object->GENDATA_SetFieldContent(QString::fromLatin1(field), value, false, true);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, X);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, Y);
        // The run loads the boreholes from the database, so values that were only set on this
        // object would not be seen.
        access->OBJECT_SaveData(Database(), *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    TMOSNImportResult Run()
    {
        return MOSN_RunImportExt(Protocol, Database(), PrjID, QStringLiteral("Extern"), Db(*Arch));
    }
    // The types of the survey's project's objects by long name.
    QStringList Arrived()
    {
        // Gives entries such as "B09=MOSNSTV2". Sorting by long name makes the list comparable
        // whatever order the objects were added in.
        QStringList out;
        QList<bool> present;
        Link(*Arch).ReadRowTexts(
            QStringLiteral("SELECT LONGNAME, LOCTYPE FROM %1 WHERE PRJ_ID = 'MB0607' ORDER BY LONGNAME")
                .arg(Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
            {}, {QStringLiteral("LONGNAME"), QStringLiteral("LOCTYPE")}, present,
            [&](const QStringList& T) { out << T.value(0) + u'=' + T.value(1).trimmed(); });
        return out;
    }
    int External()
    {
        // Counts the location rows still in the external project, which shows from the database,
        // not from the result, what was deleted.
        return Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = :P"),
                    {{QStringLiteral("P"), PrjID}});
    }
    // Compares whole protocol lines, so a changed prefix or padding fails as well as a changed
    // message.
    bool Has(const QString& Line) const { return Protocol.Lines().contains(Line); }

    TYOMDB_Database* Arch = nullptr;
    TPTO_Protokoll Protocol;
    double East = 0, North = 0;
};

TEST_F(MOSNImport, EachBoreholeIsCheckedAndTheGoodOnesMoveIntoTheirSheetsProject)
{
    const QString gk = QStringLiteral("31467");
    // The same point in UTM zone 32.
    TEGISFormatConverter converter;
    // With the same spot in another system, the last case can succeed only if the run converts
    // from the borehole's own EPSG code.
    const std::optional<QPointF> utm = converter.CoordConvert2D(31467, 25832, QPointF(East, North));
    ASSERT_TRUE(utm);
    // 7.08 degrees is 7 deg 4.8', just east of the sheet border at 7 degrees. The entered sheet
    // 0608 is therefore right and only its project is missing.
    double eastNext = 0, northNext = 0;
    GeographicToGK(55.35, 7.08, 9.0, eastNext, northNext);  // sheet 0608
    struct TCase {
        QString Type, Name, Ident, Sheet, EPSG;
        double X, Y;
        QString Text;
    };
    // The rejected cases follow the order of the checks in the run: each passes the earlier checks
    // and fails at the next one, or at another side of the same one. The last two are good. Their
    // position matters, since the expectations below use indexes 8 and 9.
    const QList<TCase> cases{
        {"DEMO", "B01", "", "0607", gk, East, North, "Aufschlusstyp ist nicht MOSN2 oder MOSN1"},
        {"MOSNSTV1", "B02", "GA7", "0607", gk, East, North, "Bohrung hat bereits GA_IDENT: GA7"},
        {"MOSNSTV1", "B03", "", "", gk, East, North, "TK25 ist nicht ausgefüllt."},
        {"MOSNSTV1", "B04", "", "0607", "0", East, North, "Koordinatensystem ist nicht ausgefüllt."},
        {"MOSNSTV1", "B05", "", "0607", "999999", East, North,
         "Das Koordinatensystem EPSG 999999 ist unbekannt."},
        // The sheet compared as text: "607" is not "0607".
        {"MOSNSTV1", "B06", "", "607", gk, East, North,
         "Koordinaten liegen nicht auf der eingegebenen TK25."},
        // Outside the sheets: an empty sheet text.
        {"MOSNSTV1", "B07", "", "0607", gk, 100, 100, "Koordinaten liegen nicht auf der eingegebenen TK25."},
        {"MOSNSTV1", "B08", "", "0608", gk, eastNext, northNext,
         "Koordinaten eventuell fehlerhaft, berechnete PRJID=MB0608"},
        {"MOSNSTV1", "B09", "", "0607", gk, East, North, "wurde importiert nach: MB0607"},
        {"MOSNSTV2", "B10", "", "0607", "25832", utm->x(), utm->y(), "wurde importiert nach: MB0607"},
    };
    // Runs parallel to cases, so ids[i] belongs to cases[i].
    QList<qint32> ids;
    for (const TCase& c : cases)
        ids << Borehole(c.Type, c.Name, c.Ident, c.Sheet, c.EPSG, c.X, c.Y);
    const TMOSNImportResult result = Run();
    EXPECT_FALSE(result.Failed) << Protocol.Lines().join(u'\n').toStdString();
    EXPECT_EQ(result.Rows, 10);
    EXPECT_EQ(result.Imported, 2);
    EXPECT_EQ(result.Rejected, 8);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        // The padding is applied to the ID part alone, before the type and text are joined on, and
        // repeats the run's own four-digit format.
        const QString line = cases[i].Name + QStringLiteral(" [%1][").arg(ids[i], 4, 10, QLatin1Char('0')) +
                             cases[i].Type + QStringLiteral("]: ") + cases[i].Text;
        EXPECT_TRUE(Has(line)) << line.toStdString() << "\n" << Protocol.Lines().join(u'\n').toStdString();
    }
    EXPECT_TRUE(Has(QStringLiteral("Import von \"[") + PrjID + QStringLiteral("] Extern\":")));
    EXPECT_TRUE(Has(QStringLiteral("Das Projekt enthält 10 Lokation(en).")));
    // B09 was captured as MOSNSTV1 and arrives as MOSNSTV2, while B10 keeps its type.
    EXPECT_EQ(Arrived(), (QStringList{QStringLiteral("B09=MOSNSTV2"), QStringLiteral("B10=MOSNSTV2")}));
    EXPECT_EQ(result.Deleted, (QList<qint32>{ids[8], ids[9]}));
    // Ten boreholes less the two that moved: the rejected ones are left where they were.
    EXPECT_EQ(External(), 8);
}

TEST_F(MOSNImport, AnEmptyProjectWritesTheCountAndTheHeadOnly)
{
    const TMOSNImportResult result = Run();
    EXPECT_EQ(result.Rows, 0);
    // The heading and what AddUnderEmptyLine writes below it take indexes 0 to 2, so the count
    // stands at 3, an empty line at 4 and the list heading at 5.
    EXPECT_EQ(Protocol.Lines().mid(3, 3), (QStringList{QStringLiteral("Das Projekt enthält 0 Lokation(en)."),
                                                       QString(), QStringLiteral("Einzelaufstellung:")}));
}

TEST_F(MOSNImport, AFaultInTheDeleteLeavesTheBoreholeInBothWithAProtocolLine)
{
    const qint32 id = Borehole(QStringLiteral("MOSNSTV1"), QStringLiteral("B1"), QString(),
                               QStringLiteral("0607"), QStringLiteral("31467"), East, North);
    // The trigger makes SQLite refuse a delete from the external location table. Adding to the
    // other database is not touched, so the run fails exactly between copy and delete.
    Link(*Geo).ExecuteSQL(
        QStringLiteral("CREATE TRIGGER NO_DELETE BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, "
                       "'locked'); END")
            .arg(Link(*Geo).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))));
    const TMOSNImportResult result = Run();
    EXPECT_TRUE(result.Failed);
    // The ID is recorded after the delete, so a refused delete leaves the list empty although the
    // copy exists.
    EXPECT_TRUE(result.Deleted.isEmpty());
    EXPECT_EQ(Arrived(), QStringList{QStringLiteral("B1=MOSNSTV2")});
    // Together with the arrival above, this shows the borehole in both databases and not lost.
    EXPECT_EQ(External(), 1);
    EXPECT_TRUE(Has(QStringLiteral("B1 [%1][MOSNSTV1]: konnte im externen Projekt nicht gelöscht werden.")
                        .arg(id, 4, 10, QLatin1Char('0'))))
        << Protocol.Lines().join(u'\n').toStdString();
}

// The geothermics export and recalculation over the same installation:
// "Geo" holds the survey's boreholes and the master-data rows the condition
// chooses from.
TEST_F(MOSNImport, TheGeothermicsExportCopiesTheChosenBoreholesIntoAnEmptyTarget)
{
    // The two boreholes differ in name only; the choice between them must come from the
    // master-data rows below.
    const qint32 b1 = Borehole(QStringLiteral("MOSNSTV2"), QStringLiteral("G1"), QString(),
                               QStringLiteral("0607"), QStringLiteral("31467"), East, North);
    const qint32 b2 = Borehole(QStringLiteral("MOSNSTV2"), QStringLiteral("G2"), QString(),
                               QStringLiteral("0607"), QStringLiteral("31467"), East, North);
    TYDOBASDatabase& geo = Link(*Geo);
    const QString master = geo.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_MOS2STAM"));
    geo.ExecuteSQL(
        QStringLiteral("CREATE TABLE ") + master +
        QStringLiteral(" (PRJ_ID VARCHAR(20), LOCID INTEGER, LONGNAME VARCHAR(40), GISGW NUMERIC(10,2))"));
    // With the condition over 0 and under 500, level 120 chooses G1 and level 900 leaves G2 out.
    for (const auto& [id, name, level] : {std::tuple{b1, "G1", 120}, std::tuple{b2, "G2", 900}})
        geo.ExecuteSQL(QStringLiteral("INSERT INTO ") + master +
                           QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, GISGW) VALUES (:P, :L, :N, :G)"),
                       {{QStringLiteral("P"), PrjID},
                        {QStringLiteral("L"), id},
                        {QStringLiteral("N"), QString::fromLatin1(name)},
                        {QStringLiteral("G"), level}});

    // Declared before the target database, so the database object is destroyed first and the
    // folder with its file afterwards.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("portal.db"));
    DatabaseTest::CreateSQLiteFile(path);
    QuarvoPtr<TYClass_Database> target = DatabaseTest::OpenTestDatabase(
        QStringLiteral("Portal"), QStringLiteral("DriverID=SQLite;Database=") + path);
    // The line break inside the condition is deliberate test data: a condition written over two
    // lines must work too.
    const TWASKRunCount count =
        WASK_ExportUsable(Database(), *target, QStringLiteral("(GISGW>0) AND \n(GISGW<500)"));
    EXPECT_EQ(count.Total, 1);
    EXPECT_EQ(count.Done, 1);
    EXPECT_TRUE(target->YDODatabase()->GetUniqueLocationID());
    QStringList names;
    QList<bool> present;
    target->YDODatabase()->ReadRowTexts(
        QStringLiteral("SELECT LONGNAME FROM ") +
            target->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")),
        {}, {QStringLiteral("LONGNAME")}, present, [&](const QStringList& T) { names << T.value(0); });
    EXPECT_EQ(names, QStringList{QStringLiteral("G1")});
    // A second export finds the target no longer empty.
    EXPECT_THROW(WASK_ExportUsable(Database(), *target, QStringLiteral("GISGW>0")), EQuarvoError);

    // The recalculation still finds both boreholes in the source, since the export copies and does
    // not move.
    const TWASKRunCount recalculated = WASK_RecalculateAll(Database());
    EXPECT_EQ(recalculated.Total, 2);
    EXPECT_EQ(recalculated.Done, 2);
    EXPECT_FALSE(recalculated.Cancelled);
}

}  // namespace
