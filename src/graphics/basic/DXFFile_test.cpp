// A DXF file with every kind of entity the export model writes, read back by
// an independent reader (ezdxf): it must read without repair and give the
// entity list the model holds.
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DXFFile : public ::testing::Test {
protected:
    // The two tables are program-wide, so each test creates them here and the destructor frees
    // them in the opposite order. The members are built before this body runs and destroyed after
    // the destructor's body.
    DXFFile()
    {
        CreateGraphicPalettes();
        InitializeACADColors(QString());
    }
    ~DXFFile() override
    {
        FreeACADColors();
        FreeGraphicPalettes();
    }
    // When the reader cannot be run, the check is skipped on a developer's machine but fails where
    // the environment variable CI is "true", so a missing reader cannot go unnoticed there. FAIL
    // and GTEST_SKIP return from this method only, not from the test, so a test should call it
    // last.
    void Check(const QString& File, const QByteArray& Expected)
    {
        bool skipped = false;
        const QString failure = DXFTest::CheckDXFFile(File, Expected, skipped);
        if (skipped) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << failure.toStdString();
            GTEST_SKIP() << failure.toStdString();
        }
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
    TestResourceTable Texts;
    DXFTest::TExportObject Export;
    QTemporaryDir Folder;
};

TEST_F(DXFFile, EveryEntityKindReadsBackWithoutRepair)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    // The style number appears as the line type in the expected entities: 1 is CONTINUOUS, 2 DASH
    // and 3 DOT, while 0 draws nothing. Pure red becomes colour number 1.
    line->SetStyle(2);
    line->SetColor(WinRGB(255, 0, 0));
    TY_Quarvo* target = Export.Target();
    // A site-plan coordinate keeps all its digits.
    line->GRFIO_AddLine(target, 1, 351234567, 5800000, 351235567, 5800500);
    // The y axis of the page points down and that of the drawing up, so each y changes its sign:
    // the corner (1000, 500) is expected at (1000, -500).
    auto points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    points->AddSimplePoint(0, 0);
    points->AddSimplePoint(1000, 0);
    points->AddSimplePoint(1000, 500);
    line->SetStyle(1);
    // The width of 25 is expected unchanged as line weight 25.
    line->SetWidthHMM(25);
    line->GRFIO_AddPolyline(target, 2, *points, true);
    // Without the extended pen no line weight is written, hence the null in the circle, arc and
    // ellipse that follow.
    line->SetExtendedPen(false);
    line->SetStyle(3);
    line->GRFIO_AddCircle(target, 2, 100, 200, 50);
    line->SetStyle(1);
    // Start point above the centre (90 degrees), end point below (270).
    line->GRFIO_AddArc(target, 1, 0, 0, 200, 200, 100, 20, 100, 180);
    // The bounding box from (0, 0) to (400, 100) gives the centre (200, -50), half the width as
    // major axis, 200, and the ratio 50 / 200 = 0.25.
    line->GRFIO_AddEllipse(target, 1, 0, 0, 400, 100);
    line->SetStyle(0);
    line->GRFIO_AddLine(target, 1, 0, 0, 10, 10);  // no line: not written
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    sign->SetVectorSign(QStringLiteral("QUARDEF"), 3, WinRGB(0, 0, 0), WinRGB(0, 255, 0), 0);
    // The tip lies at (500, 500) and the base 200 below it, reaching 100 to each side: (600, 700)
    // and (400, 700), with y negated in the file.
    GRFIO_AddDreieckHatch(*sign, target, 3, 500, 500, 100, 200, 3);
    sign->Colors()->SetTransparent(true);
    GRFIO_AddRectangleHatch(*sign, target, 3, 0, 0, 10, 10);  // transparent: not written
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontColor(WinRGB(0, 0, 255));
    // The Cyrillic letter checks that text beyond Latin-1 survives writing and reading.
    GRFIO_AddText(*font, target, 1, 300, 400, QStringLiteral("Clay Ж"));
    // A group is written as a block, and an INSERT entity at the origin places it in the drawing;
    // the line added to the group is therefore expected under "blocks" and not among the entities.
    auto* group = Export.List->AddClassToCollection<TYClass_GrfExpGroup>();
    group->SetBaseInfo(0, 0, 100, 100, 4, QStringLiteral("Log"));
    line->SetStyle(1);
    line->SetColor(WinRGB(0, 255, 255));
    line->GRFIO_AddLine(group, 4, 10, 20, 30, 40);
    Export.List->AddClassToCollection<TYClass_GrfExpGroup>();  // empty: not written

    const QString file = Folder.filePath(QStringLiteral("all.dxf"));
    DXFTest::WriteDXFFile(file, *Export.List, Export.World);
    // The text height follows from the font metrics, so the expected value is calculated from the
    // same call and not written as a constant.
    const double h = Export.World.ConToW(GetLineHighPixels(*font, &Export.World)) / 1.7;
    // The text's y moves by a third of its height, cut to a whole number: a height of 60 would
    // give 60 / 1.5 / 2 = 20 and the expected y of -420.
    const qint32 d = qint32(h / 1.5 / 2);
    // Handles run on in hexadecimal from 64 without a gap. The hatch has 69 directly after the
    // ellipse's 68, although a line of style 0 was added between them, so an object that is not
    // written uses up no handle.
    const QByteArray expected = QStringLiteral(R"({
      "entities": [
        {"type": "LINE", "handle": "64", "layer": "L1", "color": 1, "linetype": "DASH", "lineweight": 9,
         "points": [[351234567, -5800000], [351235567, -5800500]]},
        {"type": "LWPOLYLINE", "handle": "65", "layer": "L2", "color": 1, "linetype": "CONTINUOUS", "lineweight": 25,
         "points": [[0, 0], [1000, 0], [1000, -500]], "closed": true},
        {"type": "CIRCLE", "handle": "66", "layer": "L2", "color": 1, "linetype": "DOT", "lineweight": null,
         "points": [[100, -200]], "radius": 50},
        {"type": "ARC", "handle": "67", "layer": "L1", "color": 1, "linetype": "CONTINUOUS", "lineweight": null,
         "points": [[100, -100]], "radius": 100, "start_angle": 90, "end_angle": 270},
        {"type": "ELLIPSE", "handle": "68", "layer": "L1", "color": 1, "linetype": "CONTINUOUS", "lineweight": null,
         "points": [[200, -50]], "major_axis": [200, 0], "ratio": 0.25},
        {"type": "HATCH", "handle": "69", "layer": "L3", "color": 3, "linetype": null, "lineweight": null,
         "paths": 1, "points": [[500, -500], [600, -700], [400, -700]], "solid": true},
        {"type": "MTEXT", "handle": "6A", "layer": "L1", "color": 5, "linetype": null, "lineweight": null,
         "points": [[300, -%2]], "height": %1, "attachment": 1, "rotation": 0, "text": "Clay Ж"},
        {"type": "INSERT", "handle": "6B", "layer": "L4", "color": null, "linetype": null, "lineweight": null,
         "points": [[0, 0]], "block": "G1"}
      ],
      "blocks": {
        "G1": [{"type": "LINE", "handle": "6C", "layer": "L4", "color": 4, "linetype": "CONTINUOUS",
                "lineweight": null, "points": [[10, -20], [30, -40]]}]
      }
    })")
                                    .arg(h, 0, 'f', 3)
                                    .arg(400 + d)
                                    .toUtf8();
    Check(file, expected);
}

TEST_F(DXFFile, TheExportScaleDividesPageCoordinates)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    line->SetExtendedPen(false);
    line->GRFIO_AddLine(Export.Target(), 0, 1234, 0, 2000, 500);
    const QString file = Folder.filePath(QStringLiteral("mm.dxf"));
    // A scale of 10 divides the coordinates: 1234 becomes 123.4, 2000 becomes 200, and 500 becomes
    // -50 with the change of sign. The fraction must survive the division.
    DXFTest::WriteDXFFile(file, *Export.List, Export.World, {10, false});
    Check(file, R"({"entities": [{"type": "LINE", "handle": "64", "layer": "0", "color": 7,
                     "linetype": "CONTINUOUS", "lineweight": null, "points": [[123.4, 0], [200, -50]]}],
                   "blocks": {}})");
}

}  // namespace
