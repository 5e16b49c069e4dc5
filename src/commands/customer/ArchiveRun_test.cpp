// The archive run and the VEKT archive update on two SQLite databases of
// the test installation: "Geo" as the working database, "Arch" as the
// archive with the customer's register "LOC_VEKTSTM".
#include "commands/customer/ArchiveMatch.h"
#include "commands/customer/ArchiveRun.h"
#include "commands/customer/Meth_VEKT_ImportExtDataRun.h"
#include "commands/customer/Meth_VEKT_MoveToArchiveRun.h"

#include "commands/customer/ArchiveTestSupport.h"
#include "commands/projects/LocationCommandsTestSupport.h"
#include "core/EQuarvoError.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "foundation/helpers/TPTO_Protokoll.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace ProjectTest;
using namespace ArchiveTest;

// Calls the matcher directly on a register in which DVIDNR 11 stands once and 22 twice, so each of
// the three results can be had from the same rows.
TEST_F(ArchiveUpdate, TheMatcherBindsTheKeyAndCountsNoneOneOrMany)
{
    const qint32 one = Archived(QStringLiteral("A1"), 11, QStringLiteral("a"));
    Archived(QStringLiteral("A2"), 22, QStringLiteral("b"));
    Archived(QStringLiteral("A3"), 22, QStringLiteral("c"));
    // The padded " 11 " has to match like "11", and 33 is a number no row has. The texts with OR
    // fail the conversion in number mode; in text mode the whole string is one value that equals
    // no DVIDNR.
    struct Case {
        const char* Key;
        TArchiveKeyMode Mode;
        TArchiveSearchResult Result;
        int Count;
    } cases[] = {
        {"11", akm_Number, FoundUnique, 1},        {" 11 ", akm_Number, FoundUnique, 1},
        {"22", akm_Number, FoundMultiple, 2},      {"33", akm_Number, FoundNot, 0},
        {"x' OR '1'='1", akm_Number, FoundNot, 0}, {"11 OR 1=1", akm_Number, FoundNot, 0},
        {"x' OR '1'='1", akm_Text, FoundNot, 0},
    };
    for (const Case& c : cases) {
        const TArchiveMatch m = ArchiveMatch(Link(*Arch), Register(), QStringLiteral("DVIDNR"),
                                             QString::fromLatin1(c.Key), c.Mode);
        EXPECT_EQ(m.Result, c.Result) << c.Key;
        EXPECT_EQ(m.Count, c.Count) << c.Key;
        // A unique hit has to name the very object archived first. For 22 the ObjectID is 0 again,
        // although the matcher had read the first row's keys before it met the second.
        if (c.Result == FoundUnique) {
            EXPECT_EQ(m.ProjectID, ArchPrj);
            EXPECT_EQ(m.ObjectID, one);
        } else {
            EXPECT_EQ(m.ObjectID, 0) << c.Key;
        }
    }
}

// Four working boreholes give four outcomes: one match for 11, two for 22, none for 33 and an
// empty key. The entries have to follow the order in which the IDs are passed, and only the first
// borehole may change its archived object.
TEST_F(ArchiveUpdate, EachBoreholeGetsTheEntryOfItsMatch)
{
    const qint32 a1 = Archived(QStringLiteral("Old 1"), 11, QStringLiteral("old"));
    const qint32 a2 = Archived(QStringLiteral("Old 2"), 22, QStringLiteral("old"));
    const qint32 a3 = Archived(QStringLiteral("Old 3"), 22, QStringLiteral("old"));
    const QStringList tables = VEKT_CustomerTables();
    // Only "VEKTST" in the working copy: the archive's other tables stay.
    const qint32 w1 = Borehole(*Geo, PrjID, QStringLiteral("New 1"), QStringLiteral("11"), {tables[0]},
                               QStringLiteral("new"));
    const qint32 w2 =
        Borehole(*Geo, PrjID, QStringLiteral("New 2"), QStringLiteral("22"), tables, QStringLiteral("new"));
    const qint32 w3 =
        Borehole(*Geo, PrjID, QStringLiteral("New 3"), QStringLiteral("33"), tables, QStringLiteral("new"));
    const qint32 w4 =
        Borehole(*Geo, PrjID, QStringLiteral("New 4"), QString(), tables, QStringLiteral("new"));
    // The three refused boreholes are visited but appear neither in Saved nor in Failed, since a
    // refusal writes its lines without raising.
    const TArchiveRunCount count = RunVEKT({w1, w2, w3, w4});
    EXPECT_EQ(count.Visited, 4);
    EXPECT_EQ(count.Saved, 1);
    EXPECT_EQ(count.Failed, 0);

    // The whole protocol is compared, underlines included: "Übernahme erfolgreich." has 22
    // characters and so gets 22 underscores, "Die DVIDNR ist leer!" gets 20. The date is formatted
    // with the machine's own locale here too, so the expected text follows that setting.
    const QStringList expected = {
        QStringLiteral("Aktualisierung von Stamm- und Schichtdaten am ") +
            QLocale().toString(QDateTime(QDate(2024, 5, 1), QTime(8, 0)), QLocale::ShortFormat),
        QStringLiteral("Ausgewählte Archivdatenbank: Arch"),
        QString(33, QLatin1Char('_')),  // as long as the line above
        QString(),
        QStringLiteral("DVIDNR: 11  (New 1)"),
        QStringLiteral("Übernahme erfolgreich."),
        QString(22, QLatin1Char('_')),
        QString(),
        QStringLiteral("DVIDNR: 22  (New 2)"),
        QStringLiteral("Es wurden 2 Bohrungen mit der angegebenen DVIDNR gefunden!"),
        QStringLiteral("Die Aktualisierung wird daher nicht durchgeführt!"),
        QString(49, QLatin1Char('_')),
        QString(),
        QStringLiteral("DVIDNR: 33  (New 3)"),
        QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"),
        QString(50, QLatin1Char('_')),  // at most 50
        QString(),
        QStringLiteral("DVIDNR:   (New 4)"),
        QStringLiteral("Die DVIDNR ist leer!"),
        QString(20, QLatin1Char('_')),
        QString(),
    };
    EXPECT_EQ(Protocol.Lines(), expected);

    EXPECT_EQ(ArchiveLongName(a1), QStringLiteral("New 1"));
    EXPECT_EQ(ArchiveText(tables[0], a1), QStringLiteral("new"));
    EXPECT_EQ(ArchiveText(tables[1], a1), QStringLiteral("old"));
    EXPECT_EQ(ArchiveText(tables[2], a1), QStringLiteral("old"));
    // Both objects with DVIDNR 22 must be untouched; a match that simply took the first row would
    // have changed one of them.
    for (qint32 id : {a2, a3}) {
        EXPECT_EQ(ArchiveText(tables[0], id), QStringLiteral("old"));
        EXPECT_NE(ArchiveLongName(id), QStringLiteral("New 2"));
    }
}

// A key containing a quote and an OR condition has to be handled as one value. It then matches no
// row, the entry reads like that of an unknown number, and the archive is the same before and
// after.
TEST_F(ArchiveUpdate, AnInjectedKeyMatchesNothingAndChangesNoRow)
{
    Archived(QStringLiteral("Old 1"), 11, QStringLiteral("old"));
    Archived(QStringLiteral("Old 2"), 22, QStringLiteral("old"));
    // Taken after both objects are archived and before the run, so a difference can only come from
    // the run.
    const QString before = ArchiveChecksum();
    const int rows = Rows(*Arch, QStringLiteral("LOC_VEKTSTM"));
    const qint32 w = Borehole(*Geo, PrjID, QStringLiteral("Evil"), QStringLiteral("x' OR '1'='1"),
                              VEKT_CustomerTables(), QStringLiteral("evil"));
    RunVEKT({w});
    EXPECT_TRUE(Has(QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!")));
    EXPECT_EQ(ArchiveChecksum(), before);
    EXPECT_EQ(Rows(*Arch, QStringLiteral("LOC_VEKTSTM")), rows);
}

// Three boreholes match and the save of the second is refused halfway. Its archived object must
// keep its general data and its three tables, which shows that the save is one unit, and the third
// must still be saved after it.
TEST_F(ArchiveUpdate, AFailingBoreholeStaysAsItWasWhileTheOthersAreSaved)
{
    const qint32 a1 = Archived(QStringLiteral("Old 1"), 11, QStringLiteral("old"));
    const qint32 a2 = Archived(QStringLiteral("Old 2"), 22, QStringLiteral("old"));
    const qint32 a3 = Archived(QStringLiteral("Old 3"), 33, QStringLiteral("old"));
    QList<qint32> working;
    for (int n : {11, 22, 33})
        working << Borehole(*Geo, PrjID, QStringLiteral("New %1").arg(n), QString::number(n),
                            VEKT_CustomerTables(), QStringLiteral("new"));
    // Long name and table texts are joined into one string, so a change in one of the four shows
    // in a single comparison.
    const QString before2 = ArchiveLongName(a2) + ArchiveText(QStringLiteral("VEKTST"), a2) +
                            ArchiveText(QStringLiteral("VEKTSD"), a2) +
                            ArchiveText(QStringLiteral("VEKTVHW"), a2);
    // The second borehole's layer table refuses the write, after its general
    // data went into the archive within the same unit.
    for (const char* event : {"INSERT", "UPDATE"})
        Link(*Arch).ExecuteSQL(
            QStringLiteral("CREATE TRIGGER FAULT_VEKTSD_%1 BEFORE %1 ON ").arg(QLatin1String(event)) +
            Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_VEKTSD")) +
            QStringLiteral(" WHEN NEW.LOCID = %1 BEGIN SELECT RAISE(ABORT, 'injected fault'); END").arg(a2));
    const TArchiveRunCount count = RunVEKT(working);
    EXPECT_EQ(count.Saved, 2);
    EXPECT_EQ(count.Failed, 1);
    EXPECT_EQ(ArchiveLongName(a1), QStringLiteral("New 11"));
    EXPECT_EQ(ArchiveLongName(a3), QStringLiteral("New 33"));
    EXPECT_EQ(ArchiveText(QStringLiteral("VEKTSD"), a3), QStringLiteral("new"));
    EXPECT_EQ(ArchiveLongName(a2) + ArchiveText(QStringLiteral("VEKTST"), a2) +
                  ArchiveText(QStringLiteral("VEKTSD"), a2) + ArchiveText(QStringLiteral("VEKTVHW"), a2),
              before2);
    // The second entry holds the error's lines, the newest first, and no success.
    const QStringList& lines = Protocol.Lines();
    // Finds the entry by its heading; the heading of the third borehole marks the end and also
    // proves that the run went on.
    const qsizetype start = lines.indexOf(QStringLiteral("DVIDNR: 22  (New 22)"));
    const qsizetype next = lines.indexOf(QStringLiteral("DVIDNR: 33  (New 33)"));
    ASSERT_GE(start, 0);
    ASSERT_GT(next, start);
    // Both headings are left out, but the underline and the empty line are included, so a size of
    // at least 3 means one error line or more.
    const QStringList entry = lines.mid(start + 1, next - start - 1);
    EXPECT_FALSE(entry.contains(QStringLiteral("Übernahme erfolgreich.")));
    ASSERT_GE(entry.size(), 3);
    bool fault = false;
    for (const QString& line : entry)
        fault = fault || line.contains(QStringLiteral("injected fault"));
    EXPECT_TRUE(fault) << entry.join(QLatin1Char('\n')).toStdString();
}

// Drives the run with small lambdas in place of real loads and saves. "one" raises, "skip" is
// turned away by the prepare, "two" answers that it saved nothing, and "three" saves and then has
// its follow-up raise.
TEST_F(ArchiveUpdate, ARaisingStepGetsItsLinesNewestFirstAndTheRunGoesOn)
{
    ArchiveRun run(Protocol, 9114);
    QStringList after;
    // The prepare writes the reason for its refusal itself; the run adds just the underline and
    // the empty line.
    run.SetPrepare([&](const TArchiveRunObject& Object) {
        if (Object.Name == QStringLiteral("skip")) Protocol.Add(QStringLiteral("left out"));
        return Object.Name != QStringLiteral("skip");
    });
    const TArchiveRunCount count = run.Run(
        {{ArchPrj, 1, QStringLiteral("one")},
         {ArchPrj, 2, QStringLiteral("skip")},
         {ArchPrj, 3, QStringLiteral("two")},
         {ArchPrj, 4, QStringLiteral("three")}},
        [&](const TArchiveRunObject& Object) {
            // The two lines are given in order and have to arrive reversed, so the underline is
            // measured on "first line", which comes last.
            if (Object.Name == QStringLiteral("one"))
                throw EQuarvoError::CreateList({QStringLiteral("first line"), QStringLiteral("second line")});
            Protocol.Add(Object.Name);
            return Object.Name == QStringLiteral("three");
        },
        [&](const TArchiveRunObject& Object) {
            after << Object.Name;
            // A plain std::runtime_error, in contrast to the program's own error thrown by the
            // step, so both kinds are shown to reach the protocol as text.
            throw std::runtime_error("after fault");
        });
    // "skip" and "two" are found in Visited alone. "three" counts in Saved and in AfterFailed,
    // because its failing follow-up does not take the save back.
    EXPECT_EQ(count.Visited, 4);
    EXPECT_EQ(count.Failed, 1);
    EXPECT_EQ(count.Saved, 1);
    EXPECT_EQ(count.AfterFailed, 1);
    // Only a step that saved has its follow-up.
    EXPECT_EQ(after, QStringList{QStringLiteral("three")});
    const QString line = QStringLiteral("_");
    // Each underline follows the last line written before it: 8 for "left out", 3 for "two", and
    // 11 for "after fault", which stands below "three" in the same entry.
    const QStringList expected = {QStringLiteral("second line"),
                                  QStringLiteral("first line"),
                                  line.repeated(10),
                                  QString(),
                                  QStringLiteral("left out"),
                                  line.repeated(8),
                                  QString(),
                                  QStringLiteral("two"),
                                  line.repeated(3),
                                  QString(),
                                  QStringLiteral("three"),
                                  QStringLiteral("after fault"),
                                  line.repeated(11),
                                  QString()};
    EXPECT_EQ(Protocol.Lines(), expected);
}

// Checks the move's tests of the archive number and the coordinates in one run. B1, B2 and B3 each
// break a different one and stay; B4 and B5 come close to a duplicate number without being one and
// move.
TEST_F(ArchiveMove, EachCheckRejectsOrMovesTheBorehole)
{
    Registered(Sheet, QStringLiteral("A-1"));
    Registered(QStringLiteral("TK3625"), QStringLiteral("A-2"));
    // Gives B5 something to hit: read as a condition, its number would be met by this row, while
    // as one bound value it differs from "x".
    Registered(Sheet, QStringLiteral("x"));
    struct Case {
        const char* Name;
        const char* Number;
        double X, Y;
        const char* Line;  // null: moved
    } cases[] = {
        {"B1", "", 3549843.70, 5804824.80, "Die Bohrung enthält keine Archivnummer!"},
        {"B2", "A-9", 3500000.0, 5900000.0,
         "Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"},
        {"B3", "A-1", 3549843.70, 5804824.80,
         "Die Archivnummer A-1 ist im Zielprojekt mit der Kennung TK3624 bereits vorhanden!"},
        {"B4", "A-2", 3549843.70, 5804824.80, nullptr},           // only in another project
        {"B5", "x' OR '1'='1", 3549843.70, 5804824.80, nullptr},  // bound: matches no "x"
    };
    // Filled in the order of cases, so ids[i] belongs to cases[i] in the checks below.
    QList<qint32> ids;
    for (const Case& c : cases)
        ids << Working(QString::fromLatin1(c.Name), QString::fromUtf8(c.Number), c.X, c.Y);
    // Counted after the three Registered calls, so the comparison at the end shows that the move
    // itself adds no row to the register.
    const int registerRows = Rows(*Arch, QStringLiteral("LOC_VEKTSTM"));
    const TVEKTMoveResult result = Move(ids);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const QStringList entry = Entry(QString::fromLatin1(c.Name));
        // The entry has to consist of exactly one line, either the refusal or the success, and the
        // ID has to be in Moved in the second case alone.
        if (c.Line) {
            EXPECT_EQ(entry, QStringList{QString::fromUtf8(c.Line)}) << c.Name;
            EXPECT_FALSE(result.Moved.contains(ids[qsizetype(i)])) << c.Name;
        } else {
            EXPECT_EQ(entry, QStringList{QStringLiteral("Übertragung erfolgreich.")}) << c.Name;
            EXPECT_TRUE(result.Moved.contains(ids[qsizetype(i)])) << c.Name;
        }
    }
    // Of five boreholes two moved, which leaves three in the working project and puts two into the
    // archive.
    EXPECT_EQ(WorkingRows(Sheet), 3);
    EXPECT_EQ(ArchiveRows(), 2);
    EXPECT_EQ(Rows(*Arch, QStringLiteral("LOC_DEMOLOC"), QStringLiteral("DVIDNR = '74' AND LONGNAME = 'B4'")),
              1);
    EXPECT_EQ(Rows(*Arch, QStringLiteral("LOC_VEKTSTM")), registerRows);
    // Two boreholes moved, yet their common project is listed once.
    EXPECT_EQ(result.Projects, QStringList{Sheet});
}

// Covers three ways for a project to fail: its sheet does not hold the point, its name has no
// sheet number, or the archive has no project of that name.
TEST_F(ArchiveMove, AProjectWithoutSheetOrTargetIsRejectedBeforeAnyCopy)
{
    // "AB0001" reads as sheet 1, on which the point does not lie; "ABCDEF" has no sheet.
    ASSERT_TRUE(CreateProject(*Geo, QStringLiteral("ABCDEF")));
    ASSERT_TRUE(CreateProject(*Geo, QStringLiteral("TK3724")));
    const qint32 a = Working(QStringLiteral("C1"), QStringLiteral("N1"), 3549843.70, 5804824.80, PrjID);
    const qint32 b =
        Working(QStringLiteral("C2"), QStringLiteral("N2"), 3549843.70, 5804824.80, QStringLiteral("ABCDEF"));
    // On sheet 3724, whose project the archive lacks.
    const qint32 c =
        Working(QStringLiteral("C3"), QStringLiteral("N3"), 3549843.70, 5794000.0, QStringLiteral("TK3724"));
    // The project is passed along with the IDs, so boreholes of three projects need three calls.
    // Their entries collect in one protocol and are looked up by name afterwards.
    Move({a}, PrjID);
    Move({b}, QStringLiteral("ABCDEF"));
    Move({c}, QStringLiteral("TK3724"));
    EXPECT_EQ(Entry(QStringLiteral("C1")),
              QStringList{QStringLiteral(
                  "Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!")});
    EXPECT_EQ(Entry(QStringLiteral("C2")),
              QStringList{
                  QStringLiteral("Die Bohrung stammt nicht aus einem Projekt mit einer TK25-Blattnummer!")});
    EXPECT_EQ(Entry(QStringLiteral("C3")),
              QStringList{QStringLiteral(
                  "In der Archivdatenbank konnte kein Zielprojekt mit der Kennung TK3724 gefunden werden!")});
    // LOC_LOCREG in the archive is still empty, so none of the three got as far as a copy.
    EXPECT_EQ(Rows(*Arch, QStringLiteral("LOC_LOCREG")), 0);
}

// First the copy succeeds and the delete raises, which leaves the borehole in both databases and
// out of Moved. Then the copy itself raises, which leaves the second borehole in the working
// database alone.
TEST_F(ArchiveMove, AFailedDeleteLeavesBothAndAFailedCopyLeavesTheArchiveAlone)
{
    const qint32 first = Working(QStringLiteral("D1"), QStringLiteral("N1"));
    // The trigger sits in the working database, so the copy into the archive goes through and just
    // the delete that follows is refused.
    Link(*Geo).ExecuteSQL(QStringLiteral("CREATE TRIGGER FAULT_DELETE BEFORE DELETE ON ") +
                          Link(*Geo).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                          QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'injected delete fault'); END"));
    TVEKTMoveResult result = Move({first});
    EXPECT_TRUE(result.Moved.isEmpty());
    EXPECT_EQ(result.Count.AfterFailed, 1);
    EXPECT_EQ(WorkingRows(Sheet), 1);
    EXPECT_EQ(ArchiveRows(), 1);
    const QStringList entry = Entry(QStringLiteral("D1"));
    ASSERT_GE(entry.size(), 3);
    // The success line stays because the archive's save stands; the failed delete is reported
    // below it in the same entry, with the error's own text after that.
    EXPECT_EQ(entry[0], QStringLiteral("Übertragung erfolgreich."));
    EXPECT_EQ(entry[1], QStringLiteral("Die Bohrung konnte in der Arbeitsdatenbank nicht gelöscht werden!"));
    EXPECT_TRUE(entry.join(QLatin1Char('\n')).contains(QStringLiteral("injected delete fault")));

    // With the trigger gone, a failure of D2 can no longer stem from the delete, and the emptied
    // protocol holds nothing of D1.
    Link(*Geo).ExecuteSQL(QStringLiteral("DROP TRIGGER FAULT_DELETE"));
    Protocol.Clear();
    const qint32 second = Working(QStringLiteral("D2"), QStringLiteral("N2"));
    Link(*Arch).ExecuteSQL(QStringLiteral("CREATE TRIGGER FAULT_COPY BEFORE INSERT ON ") +
                           Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC")) +
                           QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'injected copy fault'); END"));
    result = Move({second});
    EXPECT_EQ(result.Count.Failed, 1);
    EXPECT_TRUE(result.Moved.isEmpty());
    // Both boreholes are still here: D1 after its failed delete and D2 after its failed copy.
    EXPECT_EQ(WorkingRows(Sheet), 2);
    EXPECT_EQ(ArchiveRows(), 1);  // the first copy only
    EXPECT_FALSE(Entry(QStringLiteral("D2")).contains(QStringLiteral("Übertragung erfolgreich.")));
}

// The move carries the borehole's documents (its own and its measuring
// points') into the archive. The delete of the working borehole takes its
// documents along, so a copy that arrived without them leaves the working
// borehole where it is.
TEST_F(ArchiveMove, ABoreholesDocumentsMoveWithIt)
{
    const qint32 kept = Working(QStringLiteral("E1"), QStringLiteral("N1"));
    const qint32 moved = Working(QStringLiteral("E2"), QStringLiteral("N2"));
    TArchiveDocuments::Prepare(Database());
    const QString keptInvid = TArchiveDocuments::Invid(Database(), Sheet, kept);
    const QString movedInvid = TArchiveDocuments::Invid(Database(), Sheet, moved);
    // The first ten characters end with the location number, so another suffix behind them gives
    // the ID of a measuring point of the same borehole.
    const QString filter = movedInvid.left(10) + QStringLiteral("FIL001");
    TArchiveDocuments::Add(Database(), Sheet, keptInvid, QStringLiteral("kept"));
    TArchiveDocuments::Add(Database(), Sheet, movedInvid, QStringLiteral("report"));
    TArchiveDocuments::Add(Database(), Sheet, filter, QStringLiteral("filter"));

    // A program without the archive copies no documents: the working
    // borehole and its document stay.
    TVEKTMoveResult result = Move({kept});
    // The borehole itself was copied, which is why the failure is counted in AfterFailed and not
    // in Failed.
    EXPECT_TRUE(result.Moved.isEmpty());
    EXPECT_EQ(result.Count.AfterFailed, 1);
    EXPECT_TRUE(
        Entry(QStringLiteral("E1"))
            .contains(QStringLiteral("Die Bohrung konnte in der Arbeitsdatenbank nicht gelöscht werden!")));
    EXPECT_EQ(TArchiveDocuments::Read(Database(), Sheet, keptInvid),
              QStringList{QStringLiteral("kept|kept bytes")});

    // Created only now, because the first move has to run without it. It has to live through the
    // second move, which copies the documents.
    TArchiveDocuments archive;
    Protocol.Clear();
    result = Move({moved});
    EXPECT_EQ(result.Moved, QList<qint32>{moved}) << Protocol.Lines().join(QLatin1Char('\n')).toStdString();
    // The documents of the borehole and of its filter have both left the working database; the
    // filter's is easily missed because its ID differs after the tenth character.
    EXPECT_TRUE(TArchiveDocuments::Read(Database(), Sheet, movedInvid).isEmpty());
    EXPECT_TRUE(TArchiveDocuments::Read(Database(), Sheet, filter).isEmpty());
    // In the archive under the copy's own keys.
    const qint32 copy =
        Link(*Arch)
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT MAX(LOCID) FROM ") +
                                       Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                                       QStringLiteral(" WHERE PRJ_ID = :P"),
                                   {{QStringLiteral("P"), Sheet}})
            .toInt();
    const QString copyInvid = TArchiveDocuments::Invid(Archive(), Sheet, copy);
    EXPECT_EQ(TArchiveDocuments::Read(Archive(), Sheet, copyInvid),
              QStringList{QStringLiteral("report|report bytes")});
    // The measuring point keeps its suffix FIL001 behind the ten characters that belong to the
    // copy.
    EXPECT_EQ(TArchiveDocuments::Read(Archive(), Sheet, copyInvid.left(10) + QStringLiteral("FIL001")),
              QStringList{QStringLiteral("filter|filter bytes")});
}

// The order of the cases counts. The first needs the register without ARNUM, the second drops it,
// and the third finds it gone already, which is why the drop is guarded by TableInDBExists.
TEST_F(ArchiveMove, AMissingRegisterOrFieldIsNamedBeforeAnyBorehole)
{
    const qint32 w = Working(QStringLiteral("F1"), QStringLiteral("N1"));
    // The register without ARNUM: the update runs, the move does not.
    Link(*Arch).ExecuteSQL(QStringLiteral("DROP TABLE ") + Register());
    Link(*Arch).ExecuteSQL(QStringLiteral("CREATE TABLE ") + Register() +
                           QStringLiteral(" (DVIDNR INTEGER, PRJ_ID VARCHAR(20), LOCID INTEGER)"));
    struct Case {
        bool Drop;  // the whole register
        bool MoveRun;
        const char* Line;
    } cases[] = {
        {false, true, "In der Tabelle LOC_VEKTSTM der Archivdatenbank fehlt das Feld ARNUM!"},
        {true, true, "In der Archivdatenbank fehlt die Tabelle LOC_VEKTSTM!"},
        {true, false, "In der Archivdatenbank fehlt die Tabelle LOC_VEKTSTM!"},
    };
    for (const Case& c : cases) {
        if (c.Drop && Link(*Arch).TableInDBExists(Register()))
            Link(*Arch).ExecuteSQL(QStringLiteral("DROP TABLE ") + Register());
        Protocol.Clear();
        // Taken after the case's own drop, so the comparison covers the run alone.
        const QString before = RowsChecksum(Link(*Arch), ArchiveObjectTables(*Types));
        const int visited = c.MoveRun ? Move({w}).Count.Visited : RunVEKT({w}).Visited;
        EXPECT_EQ(visited, 0) << c.Line;
        ASSERT_GE(Protocol.Lines().size(), 4);
        EXPECT_EQ(Protocol.Lines()[4], QString::fromUtf8(c.Line));
        EXPECT_EQ(RowsChecksum(Link(*Arch), ArchiveObjectTables(*Types)), before);
    }
    EXPECT_EQ(WorkingRows(Sheet), 1);
}

// The archive on the database server under test (once more per server of
// the test set-up as quarvo_commands_customer_<system>), the working
// database SQLite.
const auto* const CustomerCommandsEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Puts a server behind the archive by overriding PrepareArchive, while the rest of ArchiveMove is
// used as it is. The tables are dropped before use as well as after, since a run that broke off
// may have left some behind.
class CustomerCommandsSystems : public ArchiveMove {
protected:
    void SetUp() override
    {
        // Read before the base's set-up because PrepareArchive and DropTables both connect with
        // it. An empty string skips the test before a connection is tried.
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        ArchiveMove::SetUp();
    }
    void TearDown() override
    {
        ArchiveMove::TearDown();
        // GoogleTest calls TearDown after a skipped SetUp too, so an empty connection string has
        // to be ruled out here again.
        if (!Connection.isEmpty()) DropTables();
    }
    void PrepareArchive() override
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        // Stores the connection under the name Arch within the installation's CONFIG folder, where
        // the archive's settings are kept by database name.
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Arch.CON")));
        // Leftover tables go before STRUCTURE_PrepareDatabase, so the structure is built anew
        // instead of on an earlier run's rows.
        DropTables();
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        db->STRUCTURE_PrepareDatabase();
        db->YDODatabase()->YDO_CloseDataBase();
    }
    // Gives a database object with its link and connection string set but not yet opened. The
    // caller owns it, and both callers open and close the connection themselves.
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        return db;
    }
    void DropTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        // Collects the register, the three prefixes combined with six structures (18 names) and
        // the system tables. A table the tests add to the archive has to be named here too, or it
        // stays on the server after the test.
        QStringList names{link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_VEKTSTM"))};
        for (const char* pool : {"LOC_", "DEF_", "HIS_"})
            for (const char* s : {"DEMOLOC", "WELLLOC", "HIDELOC", "VEKTST", "VEKTSD", "VEKTVHW"})
                names << link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(pool) + QString::fromLatin1(s));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        DatabaseTest::DropExistingTables(link, names);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    QString Connection;
};

// Repeats the central cases of both commands on the server, where keys are bound through another
// driver than SQLite's: a unique, a double and a non-numeric key for the update, a taken and a
// free number for the move.
TEST_F(CustomerCommandsSystems, TheUpdateAndTheMoveBindTheirKeysOnTheServer)
{
    const qint32 a1 = Archived(QStringLiteral("Old 1"), 11, QStringLiteral("old"));
    Archived(QStringLiteral("Old 2"), 22, QStringLiteral("old"));
    Archived(QStringLiteral("Old 3"), 22, QStringLiteral("old"));
    Registered(Sheet, QStringLiteral("A-1"));
    const qint32 w1 = Borehole(*Geo, PrjID, QStringLiteral("New 1"), QStringLiteral("11"),
                               VEKT_CustomerTables(), QStringLiteral("new"));
    const qint32 w2 = Borehole(*Geo, PrjID, QStringLiteral("New 2"), QStringLiteral("22"),
                               VEKT_CustomerTables(), QStringLiteral("new"));
    const qint32 w3 = Borehole(*Geo, PrjID, QStringLiteral("New 3"), QStringLiteral("x' OR '1'='1"),
                               VEKT_CustomerTables(), QStringLiteral("new"));
    const TArchiveRunCount count = RunVEKT({w1, w2, w3});
    EXPECT_EQ(count.Saved, 1);
    EXPECT_EQ(count.Failed, 0);
    EXPECT_EQ(ArchiveLongName(a1), QStringLiteral("New 1"));
    EXPECT_EQ(ArchiveText(QStringLiteral("VEKTSD"), a1), QStringLiteral("new"));
    EXPECT_TRUE(Has(QStringLiteral("Es wurden 2 Bohrungen mit der angegebenen DVIDNR gefunden!")));
    EXPECT_TRUE(Has(QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!")));

    Protocol.Clear();
    const qint32 refused = Working(QStringLiteral("M1"), QStringLiteral("A-1"));
    // Starts with the registered "A-1" but is a different text as a whole, so the duplicate check
    // lets it pass and the borehole moves.
    const qint32 moved = Working(QStringLiteral("M2"), QStringLiteral("A-1' OR '1'='1"));
    const TVEKTMoveResult result = Move({refused, moved});
    EXPECT_EQ(Entry(QStringLiteral("M1")),
              QStringList{QStringLiteral(
                  "Die Archivnummer A-1 ist im Zielprojekt mit der Kennung TK3624 bereits vorhanden!")});
    EXPECT_EQ(result.Moved, QList<qint32>{moved});
    // The one archive row is the copy of M2, and the one borehole left in the working project is
    // M1.
    EXPECT_EQ(ArchiveRows(), 1);
    EXPECT_EQ(WorkingRows(Sheet), 1);
}

}  // namespace
