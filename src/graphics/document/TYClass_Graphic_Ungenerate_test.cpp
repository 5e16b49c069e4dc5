// The ungenerate polyline import: the lines of the text, the limits, the
// lines it cannot read, and the sign table read through the database layer
// (an SQLite table with the fields of the ".MDB" one: nothing here writes
// Access files).
#include "core/EQuarvoError.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "gis/TYClass_WorldPoints3D.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/Quarvo_UngenerateImport.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include <QBuffer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Feeds short texts to the line reader through a memory buffer and checks the polylines made, the
// counts, the bounds and the flags. A derived fixture writes a sign table with plain SQLite and
// reads it back through the database layer, so that its rows can be applied to polylines. The last
// test runs the document's own import on files in a temporary folder, including a missing text and
// a broken sign table.
class Ungenerate : public GraphicDocumentTest {
protected:
    // The reader creates its elements by class number 115, so without this registration it would
    // have no polyline class to use.
    Ungenerate() { RegisterQuarvoClass<TYClass_DrawPolyLine>(115); }
    // Starts a new list on each call, so Poly refers to the latest text and pointers from an
    // earlier read must not be kept. The elements go on layer 7, which the first test checks.
    TYLU_UngResult Read(const QByteArray& Text, const TUngenerateSignTable* Signs = nullptr)
    {
        QBuffer in;
        in.setData(Text);
        in.open(QIODevice::ReadOnly);
        TYLU_UngResult result;
        Polys = TY_Quarvo::CreateRoot<TYClass_GraphicObjects>();
        LoadUngenerateLines(in, *Polys, 7, Signs, result);
        return result;
    }
    TYClass_DrawPolyLine* Poly(int Index) const
    {
        return dynamic_cast<TYClass_DrawPolyLine*>(Polys->At(Index));
    }
    // The file is flushed and closed when the local QFile goes out of scope, so the path returned
    // can be opened at once.
    QString WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }
    QuarvoPtr<TYClass_GraphicObjects> Polys;
    QTemporaryDir Dir;
};

TEST_F(Ungenerate, PolylinesArePointsBetweenAnIDAndEnd)
{
    // The first polyline mixes the notations: a blank, a comma and exponents with D and E, where
    // 1.2D1 is 12 and -3E0 is -3. "2 0 0" has three fields and so is an ID, not a vertex. That
    // leaves 3 + 3 points, x from 0 to 12 and y from -3 to 21, and the extra END adds no third
    // polyline.
    const TYLU_UngResult r = Read("1\n10.5 20\n11,21\n1.2D1 -3E0\nEND\n2 0 0\n0 0\n1 1\n2 2\nEND\nEND\n");
    EXPECT_EQ(r.PolyC, 2);
    EXPECT_EQ(r.PntC, 6);
    EXPECT_FALSE(r.HasCoordErr);
    EXPECT_FALSE(r.OverMaxPP);
    EXPECT_DOUBLE_EQ(r.MinX, 0);
    EXPECT_DOUBLE_EQ(r.MaxX, 12);
    EXPECT_DOUBLE_EQ(r.MinY, -3);
    EXPECT_DOUBLE_EQ(r.MaxY, 21);
    ASSERT_EQ(Polys->Count(), 2);
    const TYClass_PolyPoints* points = Poly(0)->PolyPoints();
    ASSERT_EQ(points->Count(), 3);
    EXPECT_DOUBLE_EQ(points->PointAt(0)->RX(), 10.5);
    EXPECT_DOUBLE_EQ(points->PointAt(2)->RX(), 12);
    EXPECT_DOUBLE_EQ(points->PointAt(2)->RY(), -3);
    // On the layer, fixed, outlined in red without a sign table.
    EXPECT_EQ(Poly(1)->GetBasic()->Layer(), 7);
    EXPECT_TRUE(Poly(1)->GetBasic()->Style() & 32);
    EXPECT_EQ(Poly(1)->GetOutLine()->Color(), 255u);
}

// Each bad line stands between two good vertices. Both must arrive in the same polyline, which
// shows that the bad line neither closes it nor adds a point.
TEST_F(Ungenerate, LinesThatCannotBeReadAreSkippedAndReported)
{
    struct TCase {
        const char* Name;
        QByteArray Bad;
    };
    const std::vector<TCase> cases = {
        {"a field that is no number", "1.2.3 4\n"},
        {"an exponent without digits", "1E 2\n"},
        {"an empty line", "\n"},
        {"blanks only", "   \t\n"},
        {"no number at all", "###\n"},
        {"an infinite value", "1e999 2\n"},
        {"an over-long line", QByteArray(5000, '1') + " 2\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TYLU_UngResult r = Read("1\n0 0\n" + c.Bad + "1 1\nEND\n");
        EXPECT_TRUE(r.HasCoordErr);
        EXPECT_EQ(r.PolyC, 1);
        EXPECT_EQ(r.PntC, 2);
        ASSERT_EQ(Polys->Count(), 1);
        EXPECT_EQ(Poly(0)->PolyPoints()->Count(), 2);
    }
    // A file of garbage alone opens no polyline.
    const TYLU_UngResult r = Read("abc\nx,y\n");
    EXPECT_TRUE(r.HasCoordErr);
    EXPECT_EQ(Polys->Count(), 0);
}

// The fields of a line as the format splits them.
TEST_F(Ungenerate, FieldsStartWithASignADigitOrAPoint)
{
    struct TCase {
        const char* Line;
        QStringList Fields;
    };
    // The cases show what the splitting changes: D becomes E and d becomes e so that the number
    // can be converted, a leading plus is dropped, and blanks, tabs, commas and semicolons
    // separate. A letter before a later field is skipped, as in "x4", but one at the start of the
    // line leaves no fields.
    const std::vector<TCase> cases = {
        {"1.5D3 2", {"1.5E3", "2"}},
        {"  12  34.5", {"12", "34.5"}},
        {"\t-1;+2", {"-1", "2"}},
        {"1,2", {"1", "2"}},
        {"+7 8", {"7", "8"}},
        {";3 x4", {"3", "4"}},
        {"1.5e-3 2d1", {"1.5e-3", "2e1"}},
        {"101 1.0 2.0 3.0", {"101", "1.0", "2.0", "3.0"}},
        // A line that begins with another character has none.
        {"x 1 2", {}},
        {"#1 2", {}},
        {"", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(UngenerateFields(QString::fromLatin1(c.Line)), c.Fields);
    }
}

// Three fields or more name the polyline (the others do not count): the
// sign table's row of that ID styles it.
TEST_F(Ungenerate, ThreeOrMoreFieldsAreTheID)
{
    TUngenerateSignTable signs;
    TUngenerateSignRow row;
    row.PolyID = 101;
    row.SignTab = QStringLiteral("BITMAP");
    row.SignID = 4;
    // Green, 65280, differs from the red 255 of a read without a table, so the check below can
    // tell that the row was applied.
    row.OutlPenCol = 0x00FF00;
    signs.insert(101, row);
    const TYLU_UngResult r = Read("101 1.0 2.0 3.0\n0 0\n1.5D3 1\nEND\n", &signs);
    EXPECT_FALSE(r.HasCoordErr);
    EXPECT_EQ(r.PolyC, 1);
    EXPECT_EQ(r.PntC, 2);
    EXPECT_DOUBLE_EQ(r.MaxX, 1500);
    ASSERT_EQ(Polys->Count(), 1);
    EXPECT_EQ(Poly(0)->GetOutLine()->Color(), 0x00FF00u);
}

// The vertices have x from 0 to 8999 and the first 8193 are kept, which end at x = 8192. MaxX
// being 8192 shows that dropped vertices do not widen the bounds either.
TEST_F(Ungenerate, APolylineKeepsAtMost8193Points)
{
    QByteArray text = "1\n";
    for (int i = 0; i < 9000; ++i)
        text += QByteArray::number(i) + " 0\n";
    text += "END\n";
    const TYLU_UngResult r = Read(text);
    EXPECT_TRUE(r.OverMaxPP);
    EXPECT_EQ(r.PntC, 8193);
    EXPECT_EQ(Poly(0)->PolyPoints()->Count(), 8193);
    EXPECT_DOUBLE_EQ(r.MaxX, 8192);
}

// An SQLite table of the sign table's fields, read through the layer.
class UngenerateSigns : public Ungenerate {
protected:
    // Writes the table through a plain Qt connection and reads it through the layer under test. An
    // error from the reading passes through to the caller, which the test of refused tables relies
    // on.
    TUngenerateSignTable ReadTable(const QString& Create, const QStringList& Inserts)
    {
        const QString file = Dir.filePath(QStringLiteral("signs.db"));
        {
            // The inner block ends the lives of the database and query objects before
            // removeDatabase, as Qt requires that no object still uses a connection when it is
            // removed.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ungsigns"));
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(Create));
            for (const QString& insert : Inserts)
                EXPECT_TRUE(q.exec(insert));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ungsigns"));
        std::unique_ptr<TYDOBASDatabase> link = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Signs"));
        link->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file, QString(), false);
        TUngenerateSignTable table = ReadUngenerateSignTable(*link, QStringLiteral("lines"));
        link->YDO_CloseDataBase();
        return table;
    }
    // The inserts name no columns, so their values depend on the order given here.
    static QString Create()
    {
        return QStringLiteral(
            "CREATE TABLE lines (POLYID INTEGER, SIGNTAB VARCHAR(8), SIGNID INTEGER, SIGNCOL "
            "INTEGER, BKCOL INTEGER, TRANSP INTEGER, SIGNPENW INTEGER, OUTLPENID INTEGER, "
            "OUTLPENCOL INTEGER, OUTLPENW INTEGER)");
    }
};

TEST_F(UngenerateSigns, EachClosedPolylineTakesTheRowOfItsID)
{
    // The rows are inserted as 2, 1, 3, 4 while the text has 1, 2, 3, 4, 9, so a match by position
    // instead of by ID would fail. Each row covers one case: two signs in one number, a brush in
    // lower case, a single library sign with its own background, and an empty library name.
    const TUngenerateSignTable table = ReadTable(
        Create(),
        {QStringLiteral("INSERT INTO lines VALUES (2, 'NOLIB', 131077, 32768, -1, 1, 3, 2, 65280, 1)"),
         QStringLiteral("INSERT INTO lines VALUES (1, 'bitmap', 4, 0, -1, 0, 0, 0, 0, 4)"),
         QStringLiteral("INSERT INTO lines VALUES (3, 'QUARDEF', 12, 0, 255, 0, 0, 0, 0, 0)"),
         QStringLiteral("INSERT INTO lines VALUES (4, '', 12, 0, 255, 0, 0, 0, 0, 0)")});
    ASSERT_EQ(table.size(), 4);
    Read("1\n0 0\nEND\n2\n0 0\nEND\n3\n0 0\nEND\n4\n0 0\nEND\n9\n0 0\nEND\n", &table);
    ASSERT_EQ(Polys->Count(), 5);

    const TYClass_GraphicSign* bitmap = Poly(0)->GetSignOutLine()->Sign();
    EXPECT_EQ(bitmap->SignDefs()->SignType(), FTYL_Brush);
    EXPECT_EQ(bitmap->SignDefs()->MainSign1()->Index(), 4);
    EXPECT_EQ(bitmap->Colors()->BackColor(), 16777215u);
    // The row's outline width 4 is stored one too high for the pen and arrives as 3.
    EXPECT_EQ(Poly(0)->GetOutLine()->Width(), 3);

    // Two signs in one number, the background of a library that is not loaded.
    const TYClass_GraphicSign* two = Poly(1)->GetSignOutLine()->Sign();
    EXPECT_EQ(two->SignDefs()->SignType(), FTYL_Vector);
    EXPECT_EQ(two->SignDefs()->SignTab(), QStringLiteral("NOLIB"));
    // 131077 is 2 * 65536 + 5: the low half gives the first sign, 5, and the high half the second,
    // 2.
    EXPECT_EQ(two->SignDefs()->MainSign1()->Index(), 5);
    EXPECT_EQ(two->SignDefs()->MainSign1()->Intensity(), 3);
    EXPECT_EQ(two->SignDefs()->MainSign2()->Index(), 2);
    EXPECT_EQ(two->SignDefs()->MainSign2()->Intensity(), 3);
    EXPECT_EQ(two->Colors()->BackColor(), 16777215u);
    EXPECT_EQ(two->Colors()->SignColor(), 32768u);
    EXPECT_TRUE(two->Colors()->Transparent());
    // The row's sign pen width 3 becomes 2, and its outline width 1 becomes 0.
    EXPECT_EQ(two->Colors()->PenWidth(), 2);
    EXPECT_EQ(Poly(1)->GetOutLine()->Style(), 2);
    EXPECT_EQ(Poly(1)->GetOutLine()->Color(), 65280u);
    EXPECT_EQ(Poly(1)->GetOutLine()->Width(), 0);

    const TYClass_GraphicSign* one = Poly(2)->GetSignOutLine()->Sign();
    EXPECT_EQ(one->SignDefs()->MainSign1()->Index(), 12);
    EXPECT_EQ(one->SignDefs()->MainSign1()->Intensity(), 1);
    // The row gives 255 itself, so the library is not asked for a background.
    EXPECT_EQ(one->Colors()->BackColor(), 255u);
    // An empty library and an ID without row leave the polyline as made.
    for (int i : {3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Poly(i)->GetSignOutLine()->Sign()->SignDefs()->SignTab(),
                  Poly(3)->GetSignOutLine()->Sign()->SignDefs()->SignTab());
        // A newly created polyline supplies the expected index, so the test does not depend on
        // what the default is; row 4 would have set 12.
        EXPECT_EQ(Poly(i)->GetSignOutLine()->Sign()->SignDefs()->MainSign1()->Index(),
                  TYClass_DrawPolyLine::Create<TYClass_DrawPolyLine>()
                      ->GetSignOutLine()
                      ->Sign()
                      ->SignDefs()
                      ->MainSign1()
                      ->Index());
    }
}

TEST_F(UngenerateSigns, ATableWithoutItsFieldsIsRefused)
{
    // The table has the first two fields but not SIGNID, so reading its single row must raise.
    EXPECT_THROW(ReadTable(QStringLiteral("CREATE TABLE lines (POLYID INTEGER, SIGNTAB VARCHAR(8))"),
                           {QStringLiteral("INSERT INTO lines VALUES (1, 'X')")}),
                 EQuarvoError);
    EXPECT_THROW(ReadTable(QStringLiteral("CREATE TABLE other (POLYID INTEGER)"), {}), EQuarvoError);
}

TEST_F(Ungenerate, TheFileAndItsSignTableMustOpen)
{
    TYLU_UngResult r;
    // Caught by hand instead of with EXPECT_THROW, because the error's number is checked too.
    try {
        Doc->OBJECTS_LoadUngenerateLin(nullptr, Dir.filePath(QStringLiteral("missing.lin")), 0, r);
        FAIL() << "a missing file raises";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.GDError(), 1686);
    }
    // A ".MDB" file beside the text that is no Access database.
    const QString lin = WriteFile(QStringLiteral("roads.lin"), "1\n0 0\n1 1\nEND\n");
    // The base name matches the text's, which is what makes the import pick this file up as the
    // sign table.
    const QString mdb = WriteFile(QStringLiteral("roads.MDB"), "not an Access file");
    try {
        Doc->OBJECTS_LoadUngenerateLin(nullptr, lin, 0, r);
        FAIL() << "a broken sign table raises";
    } catch (const EQuarvoError& E) {
        // The reason, then the line of 1044 naming the ".MDB" file.
        ASSERT_FALSE(E.Errors().isEmpty());
        EXPECT_EQ(E.Errors().last(), QStringLiteral("The file %1 could not be opened.").arg(mdb));
    }
    // The broken table was met before the text was read, so nothing has been added to the
    // document.
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
    // Without it the polylines go into the document's list.
    QFile::remove(mdb);
    // With the broken file gone the same text loads: the null list stands for the document's own,
    // and HasSignDefs stays false.
    Doc->OBJECTS_LoadUngenerateLin(nullptr, lin, 3, r);
    EXPECT_EQ(r.PolyC, 1);
    EXPECT_FALSE(r.HasSignDefs);
    ASSERT_EQ(Doc->GraphicObjects()->Count(), 1);
    // The import role the section line finds in its owner.
    EXPECT_NE(dynamic_cast<IQuarvoGraphicImports*>(Doc.get()), nullptr);
}

}  // namespace
