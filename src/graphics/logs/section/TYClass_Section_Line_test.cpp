/*
 * Checks how a section line is built from objects, loaded from polylines and written to files. The
 * tests work on the fixture's Section and compare written files byte by byte in a temporary
 * folder, partly under a German locale. Loading by file name needs a parent that offers the
 * ungenerate import, so a small owner class plays that part and lets a test choose its vertices,
 * an error or a truncated result. The tests look at the points, their links to objects, the
 * position types, the section's limits and the dialogs shown.
 */
#include "core/EQuarvoError.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/document/element/IQuarvoGraphicImports.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/logs/section/SectionTestFixture_test.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>

namespace {

class SectionLine : public SectionTest {
protected:
    // Opened without text mode so that the CRLF line ends reach the comparison unchanged. If
    // opening fails the test is marked failed and the result is empty.
    QByteArray ReadAll(const QString& Name)
    {
        QFile f(Name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QString File(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
    // Belongs to the fixture object, so each test gets a folder of its own, removed when the test
    // ends.
    QTemporaryDir Dir;
};

// A user locale with a decimal comma changes nothing in the files.
class GermanLocale {
public:
    // Called with nullptr, setlocale only reports the current setting. The string is copied
    // because a later setlocale call may overwrite the buffer it returns.
    GermanLocale() : FOld(QLocale()), FOldC(std::setlocale(LC_NUMERIC, nullptr))
    {
        // Qt and the C library keep separate locales, so both are switched, and both are put back
        // in the destructor, for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    ~GermanLocale()
    {
        QLocale::setDefault(FOld);
        std::setlocale(LC_NUMERIC, FOldC.c_str());
    }

private:
    QLocale FOld;
    std::string FOldC;
};

// A section without a line gets one through its objects, in their order
// along the line from the first to the last, reaching beyond both ends.
TEST_F(SectionLine, ALineThroughTheObjectsTakesThemInTheirOrderAlongIt)
{
    // The first and the last object give the direction; the one added
    // last lies between the two added first.
    TYClass_SectionObject* first = AddObject(3500100, 5800100);
    TYClass_SectionObject* last = AddObject(3500400, 5800260);
    TYClass_SectionObject* nowhere = AddObject(0, 0);
    // Being last in the collection, this object sets the first direction, (150, 80) with length
    // 170. Along it the objects lie at 0, 340 and 170 from the first, so sorting moves this one to
    // the centre.
    TYClass_SectionObject* middle = AddObject(3500250, 5800180);
    ASSERT_TRUE(Section->LineThroughObjects(20));
    const std::vector<TYClass_SectionPoint*> points = Section->SectionPoints()->Points();
    ASSERT_EQ(points.size(), 5u);
    // The offset between the outer objects is (300, 160), with length 340. Going 20 beyond an end
    // therefore shifts it by about 17.65 in X and 9.41 in Y.
    const double ux = 300 / 340.0, uy = 160 / 340.0;
    const double expected[][2] = {{3500100 - 20 * ux, 5800100 - 20 * uy},
                                  {3500100, 5800100},
                                  {3500250, 5800180},
                                  {3500400, 5800260},
                                  {3500400 + 20 * ux, 5800260 + 20 * uy}};
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i]->XCoord(), expected[i][0], 1e-6) << i;
        EXPECT_NEAR(points[i]->YCoord(), expected[i][1], 1e-6) << i;
    }
    EXPECT_TRUE(points.front()->IsFree());
    EXPECT_TRUE(points[1]->IsLinkedTo(first->ProjectID(), first->LocationID()));
    EXPECT_TRUE(points[2]->IsLinkedTo(middle->ProjectID(), middle->LocationID()));
    EXPECT_TRUE(points[3]->IsLinkedTo(last->ProjectID(), last->LocationID()));
    // Measured from the preceding point: hypot(150, 80) is 170. Counted from the free start point
    // it would be 190.
    EXPECT_NEAR(points[2]->StartDistance, 170, 1e-6);
    for (TYClass_SectionObject* o : {first, middle, last})
        EXPECT_EQ(o->PositionType(), spt_direct);
    EXPECT_EQ(nowhere->PositionType(), spt_none) << "an object without coordinates is not placed";

    // A line there stays as it is.
    EXPECT_FALSE(Section->LineThroughObjects(20));
    // A second run must not add points to the five already there.
    EXPECT_EQ(Section->SectionPoints()->Count(), 5);
}

TEST_F(SectionLine, NoLineThroughFewerThanTwoPlacesAndOnePointForTwoObjectsAtOnePlace)
{
    AddObject(3500100, 5800100);
    AddObject(0, 0);
    // The object at (0, 0) is left out, which leaves one, and one is too few for a direction.
    EXPECT_FALSE(Section->LineThroughObjects(20));
    AddObject(3500100, 5800100);
    EXPECT_FALSE(Section->LineThroughObjects(20)) << "two objects at one place give no direction";
    EXPECT_EQ(Section->SectionPoints()->Count(), 0);
    AddObject(3500100, 5800300);
    ASSERT_TRUE(Section->LineThroughObjects(0));
    // With nothing added beyond the ends, the free points coincide with the outer places but are
    // still separate: free, shared, second place, free.
    EXPECT_EQ(Section->SectionPoints()->Count(), 4) << "both ends and one point per place";
}

TEST_F(SectionLine, LineFileIsOneUngenerateLineInASCIIWithCRLF)
{
    GermanLocale german;
    // The last X has more than five decimals, so it shows the rounding: -12.000004 is written as
    // -12.00000.
    SetLine({{3512345.5, 5601234.25}, {3512400, 5601300.125}, {-12.000004, 0.5}});
    Section->SectionPoints()->SaveAsUngenerateLin(File("line.lin"));
    // The first END closes the line and the second closes the file.
    EXPECT_EQ(ReadAll(File("line.lin")), QByteArray("1\r\n"
                                                    "3512345.50000 5601234.25000\r\n"
                                                    "3512400.00000 5601300.12500\r\n"
                                                    "-12.00000 0.50000\r\n"
                                                    "END\r\n"
                                                    "END\r\n"));
}

// The TIN points: running number, X, Y, the station in hundredths rounded.
TEST_F(SectionLine, TinFileCarriesTheStationInHundredths)
{
    GermanLocale german;
    // The section has no points yet, so the writer returns before it opens a file.
    Section->SaveSectionLineAsUngenerateTin(File("empty.tin"));
    EXPECT_FALSE(QFile::exists(File("empty.tin")));

    // The stations are 0, 0.0123 and 30.0163. In hundredths they are 0, 1.23 and 3001.63, which
    // round to 0, 1 and 3002.
    SetLine({{0, 0}, {0.0123, 0}, {0.0123, 30.004}});
    Section->SaveSectionLineAsUngenerateTin(File("line.tin"));
    EXPECT_EQ(ReadAll(File("line.tin")), QByteArray("1 0.00000 0.00000 0.00000\r\n"
                                                    "2 0.01230 0.00000 1.00000\r\n"
                                                    "3 0.01230 30.00400 3002.00000\r\n"
                                                    "END\r\n"));
}

TEST_F(SectionLine, FilesThatCannotBeWrittenRaiseAndLeaveNothing)
{
    // The line needs points here, because without them the TIN writer would return early and raise
    // nothing.
    SetLine({{0, 0}, {1, 1}});
    const QString missing = File("no/such/folder/line.lin");
    EXPECT_THROW(Section->SectionPoints()->SaveAsUngenerateLin(missing), EQuarvoError);
    EXPECT_THROW(Section->SaveSectionLineAsUngenerateTin(missing), EQuarvoError);
    EXPECT_FALSE(QFile::exists(missing));
}

// The line file read back as the ungenerate import reads it, and handed to
// the section as polylines, gives the same line; vertices on objects link.
TEST_F(SectionLine, AWrittenLineReadBackGivesTheSameLineAndLinksObjects)
{
    TYClass_SectionObject* object = AddObject(250.125, 80.5, QStringLiteral("PRJ002"), 17);
    // The fractions are exact in binary and fit into five decimals, so the values survive the trip
    // through text and can be compared with EXPECT_EQ.
    SetLine({{100, 50}, {250.125, 80.5}, {400.0625, 60}});
    Section->SectionPoints()->SaveAsUngenerateLin(File("line.lin"));

    QuarvoPtr<TYClass_QuarvoCollection> polylines = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    auto* polyline = polylines->AddClassToCollection<TYClass_DrawPolyLine>();
    // Splitting at the line feed leaves a carriage return on each line; trimmed() takes it off
    // before the fields are read.
    const QList<QByteArray> lines = ReadAll(File("line.lin")).split('\n');
    ASSERT_EQ(lines.value(0), "1\r");
    for (int i = 1; i < lines.size() && !lines[i].startsWith("END"); ++i) {
        const QList<QByteArray> fields = lines[i].trimmed().split(' ');
        ASSERT_EQ(fields.size(), 2);
        // The polyline's AddPoint takes X before Y, the reverse of the section points' AddPoint.
        polyline->PolyPoints()->AddPoint(0, 0, fields[0].toDouble(), fields[1].toDouble(), false);
    }

    Section->SectionPoints()->FreeAll();
    Section->LoadSectionLine(*polylines);
    const std::vector<TYClass_SectionPoint*> points = Section->SectionPoints()->Points();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0]->XCoord(), 100);
    EXPECT_EQ(points[2]->XCoord(), 400.0625);
    EXPECT_EQ(points[2]->YCoord(), 60);
    EXPECT_TRUE(points[0]->IsFree());
    EXPECT_TRUE(points[1]->IsLinkedTo(QStringLiteral("PRJ002"), 17));
    EXPECT_EQ(object->PositionType(), spt_direct);

    // An empty collection clears the line and places nothing.
    Section->LoadSectionLine(*TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>());
    // Clearing happens before the search for a polyline, so the points go and the linked object
    // loses its placement.
    EXPECT_EQ(Section->SectionPoints()->Count(), 0);
    EXPECT_EQ(object->PositionType(), spt_none);
}

// A document with the ungenerate import role.
class TYTest_ImportingOwner : public TY_Quarvo, public IQuarvoGraphicImports {
    QUARVO_CLASS(TYTest_ImportingOwner, TY_Quarvo)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        // The section becomes child 1, the index Section() reads. As a child of this owner it
        // finds the import role through its parent.
        InitQuarvoClass<TYClass_Section>(1);
    }
    TYClass_Section* Section() const { return QuarvoCast<TYClass_Section>(GetChild(1)); }
    void OBJECTS_LoadUngenerateLin(TY_Quarvo* ElementList, const QString& FName, quint8 PolyLayer,
                                   TYLU_UngResult& UngResult) override
    {
        Q_UNUSED(PolyLayer);
        // Recorded before the possible error, so that failed attempts show up in the list as well.
        Files << FName;
        if (Fails) throw EQuarvoError::CreateResFmt(1686, {FName});
        auto* polyline = ElementList->AddClassToCollection<TYClass_DrawPolyLine>();
        for (const TSectionXY& p : Vertices) {
            polyline->PolyPoints()->AddPoint(0, 0, p.X, p.Y, false);
            UngResult.MinX = std::min(UngResult.MinX, p.X);
            UngResult.MaxX = std::max(UngResult.MaxX, p.X);
            UngResult.MinY = std::min(UngResult.MinY, p.Y);
            UngResult.MaxY = std::max(UngResult.MaxY, p.Y);
            ++UngResult.PntC;
        }
        UngResult.PolyC = 1;
        // Only the flag is set; the vertices are not cut, which keeps the truncation test short.
        UngResult.OverMaxPP = Truncated;
    }
    QStringList Files;
    std::vector<TSectionXY> Vertices;
    bool Fails = false;
    bool Truncated = false;
};
QUARVO_CLASS_IMPL(TYTest_ImportingOwner)

TEST_F(SectionLine, ALineFileIsReadOnlyThroughTheGraphicsImport)
{
    SetLine({{1, 2}, {3, 4}});
    // The fixture's section finds no import among its parents, so the call returns before it
    // clears the two points.
    Section->LoadSectionLine(File("line.lin"));
    EXPECT_EQ(Section->SectionPoints()->Count(), 2);

    RecordingDialogs dialogs;
    QuarvoPtr<TYTest_ImportingOwner> owner = TY_Quarvo::CreateRoot<TYTest_ImportingOwner>();
    TYClass_Section* section = owner->Section();
    ASSERT_NE(section, nullptr);
    // One point, so that the test can see whether a failing import leaves the line alone.
    section->SectionPoints()->AddPoint(0, 0, -1, QString(), 9, 9);
    owner->Fails = true;
    try {
        section->LoadSectionLine(File("missing.lin"));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1686);
    }
    // The import raised before the old line was cleared, so its point is still there.
    EXPECT_EQ(section->SectionPoints()->Count(), 1);

    owner->Fails = false;
    owner->Vertices = {{10, -20}, {30, 40}, {50, 0}};
    section->LoadSectionLine(File("line.lin"));
    EXPECT_EQ(owner->Files, QStringList({File("missing.lin"), File("line.lin")}));
    EXPECT_EQ(section->SectionPoints()->Count(), 3);
    // The limits only widen: the smallest X in the file is 10, so the minimum stays at 0, while
    // 50, -20 and 40 replace the other three.
    EXPECT_EQ(section->MinSectionXCoord, 0);
    EXPECT_EQ(section->MaxSectionXCoord, 50);
    EXPECT_EQ(section->MinSectionYCoord, -20);
    EXPECT_EQ(section->MaxSectionYCoord, 40);
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    // A line cut at 8192 vertices is taken, and the user told once.
    owner->Truncated = true;
    section->LoadSectionLine(File("long.lin"));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(File("long.lin")));
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("8192")));
    EXPECT_EQ(section->SectionPoints()->Count(), 3);
}

}  // namespace
