/*
 * Checks draw commands, signs and the CGM export on real objects built with CreateRoot under a
 * class registry that lives as long as each test. The cases cover the normal direction of lines,
 * the keyword lookup, the three lists per set after creation and after a trip through a stream,
 * and the exact text of exported symbols. AddCommand supplies the commands, and the expected
 * values spell out edge cases such as absent points and lists.
 */
#include "graphics/basic/TYClass_BasicSign.h"

#include "core/TQuarvoStream.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TWO_System.h"

#include <gtest/gtest.h>

namespace {

// Registry is a member, so it already exists when the constructor body registers the classes, and
// it stays until the test has ended.
class BasicSigns : public ::testing::Test {
protected:
    BasicSigns()
    {
        AddQuarvoGraphicsBasicClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry Registry;
};

// The points are appended in the order given, and their meaning depends on the type: two corners
// for a rectangle, but centre and radius for a circle. The list keeps the command; the returned
// pointer is for further calls on it.
TYClass_BasicDrawCommand* AddCommand(TYClass_BasicDrawCommands& List, TSymDrawType Type,
                                     std::initializer_list<std::pair<qint32, qint32>> Points)
{
    TYClass_BasicDrawCommand* c = List.AddCommand(Type);
    for (const auto& [x, y] : Points)
        c->Points()->AddPoint(x, y);
    return c;
}

TEST_F(BasicSigns, LinesAreTurnedIntoTheirNormalForm)
{
    const struct {
        QPoint from, to, normalFrom, normalTo;
    } cases[] = {
        {{10, 5}, {2, 5}, {2, 5}, {10, 5}},  // horizontal: left to right
        {{3, 9}, {3, 1}, {3, 1}, {3, 9}},    // vertical: top to bottom
        {{8, 9}, {2, 1}, {2, 1}, {8, 9}},    // otherwise the smaller y first
        {{2, 1}, {8, 9}, {2, 1}, {8, 9}},   {{2, 9}, {8, 1}, {8, 1}, {2, 9}},
        {{4, 4}, {4, 4}, {4, 4}, {4, 4}},
    };
    // All cases share this list, so the first case remains reachable below as command 0.
    auto list = TY_Quarvo::CreateRoot<TYClass_BasicDrawCommands>();
    for (const auto& c : cases) {
        TYClass_BasicDrawCommand* command =
            AddCommand(*list, SymLine, {{c.from.x(), c.from.y()}, {c.to.x(), c.to.y()}});
        // Turns the command in place; afterwards X1,Y1 and X2,Y2 are read as the start and the
        // end. The text after each check names the starting point, to tell which case failed.
        command->RotateLine();
        EXPECT_EQ(QPoint(command->X1(), command->Y1()), c.normalFrom) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(QPoint(command->X2(), command->Y2()), c.normalTo) << c.from.x() << "," << c.from.y();
    }
    // One point: nothing to turn; absent points read 0 and take nothing.
    TYClass_BasicDrawCommand* single = AddCommand(*list, SymLine, {{7, 3}});
    single->RotateLine();
    EXPECT_EQ(single->X1(), 7);
    EXPECT_EQ(single->X2(), 0);
    EXPECT_EQ(single->Y4(), 0);
    // Command 0 is the first case, already turned from 10,5 - 2,5 into 2,5 - 10,5, which is why x
    // of point 1 is 10 further down.
    TYClass_IntPoints2D* points = list->CommandAt(0)->Points();
    EXPECT_EQ(points->GetX(5), 0);
    EXPECT_EQ(points->GetY(-1), 0);
    // Writing beyond either end must neither add a point nor alter one, so the count stays 2.
    points->SetX(5, 1);
    points->SetY(-1, 1);
    EXPECT_EQ(points->Count(), 2);
    EXPECT_EQ(points->GetX(1), 10);
    EXPECT_EQ(list->CommandAt(0)->CommandType(), SymLine);
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_BasicDrawCommand>()->CommandType(), SymNull);
}

TEST_F(BasicSigns, CommandKeywordsIgnoreCase)
{
    // Index 0 stands for a word that is not a keyword. The blank at the end of "Ellipse " is
    // enough for that, so the lookup compares the whole word and does not trim it.
    const struct {
        const char* word;
        int index;
    } cases[] = {{"fullpolyline", 7}, {"FullPolyLine", 7}, {"Square", 0},  {"", 0},
                 {"ARC", 8},          {"FullCircle", 14},  {"Ellipse ", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DrawCommandKeywordIndex(QLatin1String(c.word)), c.index) << c.word;
}

TEST_F(BasicSigns, ASignHasThreeListsPerSetAfterCreationAndLoad)
{
    auto sign = TY_Quarvo::CreateRoot<TYClass_BasicSign>();
    EXPECT_EQ(sign->SignType(), SgnInvalid);
    EXPECT_EQ(sign->SignHWide(), 100);
    EXPECT_EQ(sign->SignVWide(), 100);
    EXPECT_EQ(sign->BKColor(), 0xFFFFFFu);
    EXPECT_EQ(sign->FillDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(sign->EmptyDrawCommandsSet()->Count(), 3);
    EXPECT_FALSE(sign->HasCommands());
    // Uses the last list of the set that HasCommands visits second, so the answer is true only if
    // the search goes through to its very end.
    AddCommand(*sign->GetCommands(2, false), SymCircle, {{5, 5}, {2, 0}});
    EXPECT_TRUE(sign->HasCommands());
    // One past the last index and one before the first: both must give null.
    EXPECT_EQ(sign->GetCommands(3, true), nullptr);
    EXPECT_EQ(sign->GetCommands(-1, false), nullptr);
    sign->DrawExt()->SetRect({1, 2, 3, 4});
    EXPECT_EQ(sign->DrawExt()->Rect(), (TIntRect{1, 2, 3, 4}));

    // A sign stored with one list per set.
    for (TYClass_BasicDrawCommandsSet* set : {sign->FillDrawCommandsSet(), sign->EmptyDrawCommandsSet()})
        while (set->Count() > 1)
            set->AtFree(set->Count() - 1);
    AddCommand(*sign->GetCommands(0, true), SymRectangle, {{0, 0}, {10, 10}});
    TQuarvoStream stream;
    sign->SaveQuarvoClassToStream(stream);
    // Saving leaves the position behind the written data, so loading has to start from the
    // beginning again.
    stream.SetPosition(0);
    // This sign has three lists per set from its creation. A count of exactly three after loading
    // shows that the single stored list was topped up and not added to the three.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_BasicSign>();
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->FillDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(loaded->EmptyDrawCommandsSet()->Count(), 3);
    // An assertion that ends the test, because the next line would otherwise follow a null
    // pointer. Variant 2 was not stored, so it must be present and empty.
    ASSERT_NE(loaded->GetCommands(2, true), nullptr);
    EXPECT_EQ(loaded->GetCommands(2, true)->Count(), 0);
    // The stored rectangle is still variant 0; X2 is the x of its second corner.
    EXPECT_EQ(loaded->GetCommands(0, true)->CommandAt(0)->X2(), 10);
}

TEST_F(BasicSigns, TheClearTextCGMOfASymbol)
{
    // Every expected text is this start, the drawing lines and the end below, so a change to the
    // frame is made here once.
    const QStringList frameStart{"BEGMF;", "BEGPIC \"Tree\";", "vdcext -10000 -10000 10000 10000;",
                                 "BEGPICBODY;", "linewidth 2;"};
    const QStringList frameEnd{"ENDPIC;", "ENDMF;"};
    auto symbol = TY_Quarvo::CreateRoot<TYClass_BasicSymbol>();
    symbol->SetSymbolName(QStringLiteral("Tree"));
    QStringList lines;
    symbol->CreateCGM(lines);
    // Without commands just the frame remains, with no INTSTYLE line.
    EXPECT_EQ(lines, frameStart + frameEnd);

    // A filled polyline of two points is a line, not a polygon.
    AddCommand(*symbol->FillDrawCommands(), SymPoly, {{0, 0}, {100, 100}});
    // CreateCGM appends to the list, so the lines of the previous export have to go first.
    lines.clear();
    symbol->CreateCGM(lines);
    EXPECT_EQ(lines,
              frameStart + QStringList({"INTSTYLE SOLID;", "LINE -10000 10000 10000 -10000;"}) + frameEnd);

    // Every kind, the outlines first; y points up in the CGM.
    auto full = TY_Quarvo::CreateRoot<TYClass_BasicSymbol>();
    full->SetSymbolName(QStringLiteral("Tree"));
    TYClass_BasicDrawCommands& outline = *full->EmptyDrawCommands();
    // Two corners spanning the whole box: the centre is 0,0 and the radii end at -10000,0 and
    // 0,10000.
    AddCommand(outline, SymEllipse, {{0, 0}, {100, 100}});
    AddCommand(outline, SymRectangle, {{10, 20}, {30, 40}});
    AddCommand(outline, SymLine, {{0, 50}, {100, 50}});
    AddCommand(outline, SymPoly, {{0, 0}, {100, 0}, {50, 100}});
    // For the arc, the chord and the pie the first two points are the box and the last two the
    // ends of the curve. Here 100,50 becomes 10000,0 and 50,0 becomes 0,10000, the points from
    // which the closing lines start.
    AddCommand(outline, SymArc, {{0, 0}, {100, 100}, {100, 50}, {50, 0}});
    AddCommand(outline, SymChord, {{0, 0}, {100, 100}, {100, 50}, {50, 0}});
    AddCommand(outline, SymPie, {{0, 0}, {100, 100}, {100, 50}, {50, 0}});
    AddCommand(outline, SymCircle, {{50, 50}, {25, 0}});
    // Neither the null command nor the polyline of a single point writes a line, so the expected
    // text goes from CIRCLE straight to INTSTYLE.
    AddCommand(outline, SymNull, {{1, 1}});
    AddCommand(outline, SymPoly, {{1, 1}});
    // The same three points as in the outline above, where they give two open lines; as a fill
    // they give one polygon.
    AddCommand(*full->FillDrawCommands(), SymPoly, {{0, 0}, {100, 0}, {50, 100}});
    // Read before the export and compared afterwards: building the export's coordinate system must
    // not leave a changed screen scale behind.
    const qint32 w2pix = W2Pix();
    lines.clear();
    full->CreateCGM(lines);
    EXPECT_EQ(W2Pix(), w2pix);
    EXPECT_EQ(lines, frameStart +
                         QStringList({
                             "ELLIPSE 0 0 -10000 0 0 10000;",
                             "RECT -8000 6000 -4000 2000;",
                             "LINE -10000 0 10000 0;",
                             "LINE -10000 10000 10000 10000;",
                             "LINE 10000 10000 0 -10000;",
                             "ARCCTR 0 0 0 -10000 -10000 0 10000;",
                             "ARCCTR 0 0 0 -10000 -10000 0 10000;",
                             "LINE 10000 0 0 10000;",
                             "ARCCTR 0 0 0 -10000 -10000 0 10000;",
                             "LINE 10000 0 0 0;",
                             "LINE 0 10000 0 0;",
                             "CIRCLE 0 0 5000;",
                             "INTSTYLE SOLID;",
                             "POLYGON -10000 10000 10000 10000 0 -10000;",
                         }) +
                         frameEnd);
}

}  // namespace
